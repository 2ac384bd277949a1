#include "suppliers/Fornitori.h"
#include "common/dates.h"
#include "common/text.h"
#include "common/ui/CardRegistry.h"
#include "common/ui/CardWindow.h"
#include "common/ui/FieldConventions.h"
#include "common/ui/Modal.h"
#include "common/ui/PictureCommand.h"
#include "common/ui/Widgets.h"
#include "common/ui/Guida.h"
#include "common/ui/OpenURL.h"
#include "suppliers/ExpFornitori.h"
#include "suppliers/RicontattaFor.h"
#include "suppliers/SchedaFornitore.h"
#include "suppliers/TrovaFornitori.h"
#include "validators/AllegaCartella.h"
#include "validators/Carta.h"
#include "validators/CodFisc.h"
#include "validators/Iban.h"
#include "validators/PartitaIva.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmFornitori* frmFornitori = nullptr;

const QString TfrmFornitori::kFileName = QStringLiteral("Fornitori.pro");
const QString TfrmFornitori::kDittaRequired = QStringLiteral(
    "Attenzione: per salvare la scheda \u00E8 necessario indicare la denominazione della Ditta fornitrice.");

namespace {
const char* const kProvinces =
    "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR CS CT CZ "
    "EE EN FC FE FG FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD ME MI MN MO MS MT NA "
    "NO NU OG OR OT PA PC PD PE PG PI PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI SO SP SR "
    "SS SV TA TE TN TO TP TR TS TV UD VA VB VC VE VI VR VT VV";

const QColor kSectionGrey(0xD6, 0xD6, 0xD6);
const QColor kSlateBlue(0x4A, 0x5D, 0x7E);

QStringList helpParagraphs()
{
    return {
        QStringLiteral("L'archivio dei Fornitori velocizza la compilazione delle schede degli articoli di "
                       "magazzino, che possono importarne i dati del fornitore, ed \u00E8 anche una rubrica "
                       "completa, con l'invio di e-mail e il controllo di codice fiscale, partita IVA, numero "
                       "di carta di credito e IBAN."),
        QStringLiteral("Ogni scheda registra la denominazione della Ditta, il titolare o responsabile, "
                       "l'indirizzo, le modalit\u00E0 di pagamento concordate, i numeri di telefono di casa, "
                       "dell'ufficio e del cellulare, il fax, l'indirizzo e-mail, il recapito preferenziale, "
                       "il codice fiscale, la partita IVA, la carta di credito con la sua scadenza e l'IBAN "
                       "bancario."),
        QStringLiteral("La scheda registra inoltre gli articoli acquistati abitualmente dal Fornitore, gli "
                       "sconti concessi e le modalit\u00E0 di ordine della merce; nel campo Note si pu\u00F2 "
                       "annotare qualsiasi altra informazione."),
        QStringLiteral("Per inserire una scheda premere Nuovo, compilare i campi e premere Salva; per "
                       "modificarne una, visualizzarla con le frecce di scorrimento o con la ricerca, "
                       "apportare le modifiche e premere Salva."),
        QStringLiteral("Le questioni in sospeso si annotano nel campo apposito; spuntando la casella \"Da "
                       "ricontattare\" la scheda entra nell'elenco dei Fornitori da ricontattare, che si apre "
                       "con il comando Da ricontattare."),
        QStringLiteral("Il comando Duplica permette di tenere pi\u00F9 schede per lo stesso Fornitore (per "
                       "esempio una per ogni categoria di prodotti): visualizzare la scheda gi\u00E0 salvata, "
                       "premere Duplica, inserire i nuovi dati e premere Salva."),
        QStringLiteral("La ricerca combina uno o pi\u00F9 filtri contemporaneamente: per esempio tutti i "
                       "Fornitori di un certo tipo di articolo, oppure quelli con determinate questioni in "
                       "sospeso e una certa parola nelle Note."),
        QStringLiteral("Il comando Allega file collega alla scheda fino a tre file di qualsiasi tipo (per "
                       "esempio il contratto di fornitura firmato), ciascuno con la sua descrizione, e li apre "
                       "con il pulsante Apri."),
        QStringLiteral("I pulsanti di controllo verificano il codice fiscale, il numero di carta di credito, "
                       "l'IBAN e la partita IVA (una partita IVA valida indica anche l'ufficio provinciale che "
                       "l'ha rilasciata); il pulsante dell'e-mail avvia il programma di posta con l'indirizzo "
                       "gi\u00E0 compilato."),
        QStringLiteral("Ogni scheda pu\u00F2 essere stampata o salvata in formato PDF, e l'intero archivio "
                       "pu\u00F2 essere esportato in un file di foglio elettronico."),
    };
}

QFont fieldFont()
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(12);
    f.setBold(true);
    return f;
}

QFont captionFont()
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(9);
    return f;
}

void fillBackground(QWidget* w, QColor c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// A small square button of our own picture for the checks and the e-mail.
QPushButton* makeCheckButton(QWidget* parent, const char* name, const QString& glyph)
{
    auto* b = make<QPushButton>(parent, name);
    b->setIcon(QIcon(MakePicture(glyph, QSize(22, 22), QColor(0x2E, 0x7D, 0x32))));
    b->setIconSize(QSize(22, 22));
    b->setFixedSize(30, 30);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}
}  // namespace

TfrmFornitori::TfrmFornitori(QWidget* parent) : StandingWindow(parent)
{
    setObjectName(QStringLiteral("frmFornitori"));
    setWindowTitle(QStringLiteral(" Tarvelio 2.0 - Anagrafica Fornitori"));
    resize(1016, 713);
    SetProcessFormats();
    buildControls();

    CardWindowSetup s;
    s.layout = &FornitoreLayout();
    s.archive = [] { return CardArchive(kFileName, FornitoreLayout()); };
    s.bindings = {
        {"Ditta", txtDitta},           {"Titolare", txtTitolare},
        {"Recapito", txtRecapito},     {"IndirizzoRes", txtIndirizzoRes},
        {"ProvRes", txtProvRes},       {"ComuneRes", txtComuneRes},
        {"CapRes", txtCapRes},         {"Pagamento", txtPagamento},
        {"TelCasa", txtTelCasa},       {"TelUff", txtTelUff},
        {"TelCel", txtTelCel},         {"Fax", txtFax},
        {"Email", txtEmail},           {"CodiceFiscale", txtCodFisc},
        {"NumeroCarta", txtCarta},     {"ScadeCarta", txtScadeCarta},
        {"NumeroPartitaIva", txtPartitaIva}, {"CodiceIban", txtIban},
        {"Articoli", txtArticoli},     {"Offerte", txtOfferte},
        {"Ordine", txtOrdine},         {"Questioni", txtQuestioni},
        {"Note", txtNote},             {"DaRicontattare", chkRicontatta},
        {"File01", lblFile01},         {"File02", lblFile02},
        {"File03", lblFile03},         {"Desc01", lblDesc01},
        {"Desc02", lblDesc02},         {"Desc03", lblDesc03},
    };
    s.required = {{txtDitta, kDittaRequired}};
    s.firstField = txtDitta;
    s.position = lblPosizione;
    s.accessErrorKind = Msg::Kind::Error;
    s.duplicateClears = {lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03};
    m_card = new CardWindow(this, std::move(s));
    RegisterCard(QStringLiteral("fornitori"), m_card);

    using namespace FieldRule;
    InstallFieldConventions({
        {txtDitta, txtTitolare, None},
        {txtTitolare, txtRecapito, None},
        {txtRecapito, txtIndirizzoRes, None},
        {txtIndirizzoRes, txtProvRes, None},
        {txtProvRes, txtComuneRes, TrimOnRelease | UpperOnRelease | TrimOnExit | UpperOnExit},
        {txtComuneRes, txtCapRes, None},
        {txtCapRes, txtPagamento, None},
        {txtPagamento, txtTelCasa, None},
        {txtTelCasa, txtTelUff, None},
        {txtTelUff, txtTelCel, None},
        {txtTelCel, txtFax, None},
        {txtFax, txtEmail, None},
        {txtEmail, txtCodFisc, TrimOnRelease | TrimOnExit},
        {txtCodFisc, txtCarta, TrimOnRelease | UpperOnRelease},
        {txtCarta, txtScadeCarta, Digits},
        {txtScadeCarta, txtPartitaIva, None},
        {txtPartitaIva, txtIban, Digits},
        {txtIban, txtArticoli, TrimOnRelease | UpperOnRelease},
        {txtArticoli, txtOfferte, None},
        {txtOfferte, txtOrdine, None},
        {txtOrdine, txtQuestioni, None},
        {txtQuestioni, txtNote, None},
        {txtNote, txtDitta, None},
    });

    buildLayout();

    InstallHints(panInfo, {
        {cmdNuovo, "Prepara la schermata per la registrazione di una nuova scheda."},
        {cmdDuplica, "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {cmdFile, "Allega file alla scheda corrente."},
        {cmdSalva, "Salva la scheda corrente in archivio."},
        {cmdTrova, "Trova una scheda in archivio."},
        {cmdAnteprima, "Visualizza l'anteprima di stampa."},
        {cmdStampa, "Stampa la scheda corrente."},
        {cmdPDF, "Esporta la scheda in formato PDF."},
        {cmdRicontatta, "Visualizza l'elenco dei Fornitori da ricontattare."},
        {cmdEsporta, "Esporta le schede in archivio in un file di Microsoft Excel."},
        {cmdGuida, "Visualizza la pagina della guida sensibile al contesto."},
        {cmdEsci, "Esci da questa schermata di lavoro."},
        {cmdPrimo, "Visualizza la prima scheda in archivio."},
        {cmdIndietro, "Visualizza la scheda precedente in archivio."},
        {cmdAvanti, "Visualizza la scheda successiva in archivio."},
        {cmdUltimo, "Visualizza l'ultima scheda in archivio."},
        {btnCodFisc, "Controlla il codice fiscale."},
        {btnPartitaIva, "Controlla il numero di partita IVA."},
        {btnCarta, "Controlla il numero di carta di credito."},
        {btnIban, "Controlla l'IBAN."},
        {btnEmail, "Invia una e-mail all'indirizzo indicato."},
        {chkRicontatta, "Annota che il Fornitore \u00E8 da ricontattare per questioni in sospeso."},
    });

    connectCommands();
}

void TfrmFornitori::buildControls()
{
    auto edit = [this](const char* name) {
        auto* e = make<QLineEdit>(this, name);
        e->setFont(fieldFont());
        return e;
    };
    txtDitta = edit("txtDitta");
    txtTitolare = edit("txtTitolare");
    txtRecapito = edit("txtRecapito");
    txtIndirizzoRes = edit("txtIndirizzoRes");
    txtProvRes = make<QComboBox>(this, "txtProvRes");
    txtProvRes->setEditable(true);
    txtProvRes->setFont(fieldFont());
    txtProvRes->addItems(QString::fromLatin1(kProvinces).split(QLatin1Char(' ')));
    txtProvRes->setMaxVisibleItems(16);
    txtComuneRes = edit("txtComuneRes");
    txtCapRes = edit("txtCapRes");
    txtPagamento = edit("txtPagamento");
    txtTelCasa = edit("txtTelCasa");
    txtTelUff = edit("txtTelUff");
    txtTelCel = edit("txtTelCel");
    txtFax = edit("txtFax");
    txtEmail = edit("txtEmail");
    txtCodFisc = edit("txtCodFisc");
    txtCarta = edit("txtCarta");
    txtScadeCarta = edit("txtScadeCarta");
    txtPartitaIva = edit("txtPartitaIva");
    txtIban = edit("txtIban");
    txtArticoli = edit("txtArticoli");
    txtOfferte = edit("txtOfferte");
    txtOrdine = edit("txtOrdine");
    txtQuestioni = edit("txtQuestioni");
    txtNote = edit("txtNote");
    chkRicontatta = make<QCheckBox>(this, "chkRicontatta", QStringLiteral("Da ricontattare"));
    chkRicontatta->setFont(captionFont());

    auto hidden = [this](const char* name) {
        auto* l = make<QLabel>(this, name);
        l->setTextFormat(Qt::PlainText);
        l->hide();
        return l;
    };
    lblFile01 = hidden("lblFile01");
    lblFile02 = hidden("lblFile02");
    lblFile03 = hidden("lblFile03");
    lblDesc01 = hidden("lblDesc01");
    lblDesc02 = hidden("lblDesc02");
    lblDesc03 = hidden("lblDesc03");

    panInfo = make<QLabel>(this, "panInfo", QStringLiteral("Pronto per archiviare una nuova scheda..."));
    panInfo->setTextFormat(Qt::PlainText);
    lblPosizione = make<QLabel>(this, "lblPosizione");
    lblPosizione->setTextFormat(Qt::PlainText);

    auto command = [this](const char* name, const QString& caption, QColor color) {
        auto* c = new PictureCommand(MakePicture(caption, QSize(150, 34), color), QString(), panInfo, this);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    const QColor blue(0x2F, 0x5F, 0x9E), green(0x2E, 0x7D, 0x32), grey(0x60, 0x6B, 0x78);
    cmdNuovo = command("cmdNuovo", QStringLiteral("Nuovo"), blue);
    cmdDuplica = command("cmdDuplica", QStringLiteral("Duplica"), blue);
    cmdFile = command("cmdFile", QStringLiteral("Allega file"), blue);
    cmdSalva = command("cmdSalva", QStringLiteral("Salva"), green);
    cmdTrova = command("cmdTrova", QStringLiteral("Trova"), blue);
    cmdAnteprima = command("cmdAnteprima", QStringLiteral("Anteprima"), blue);
    cmdStampa = command("cmdStampa", QStringLiteral("Stampa"), blue);
    cmdPDF = command("cmdPDF", QStringLiteral("PDF"), blue);
    cmdRicontatta = command("cmdRicontatta", QStringLiteral("Da ricontattare"), blue);
    cmdEsporta = command("cmdEsporta", QStringLiteral("Esporta"), blue);
    cmdGuida = command("cmdGuida", QStringLiteral("Guida"), grey);
    cmdEsci = command("cmdEsci", QStringLiteral("Esci"), QColor(0xA0, 0x30, 0x30));

    auto arrow = [this](const char* name, const QString& glyph) {
        auto* c = new PictureCommand(MakePicture(glyph, QSize(40, 32), kSlateBlue), QString(), panInfo, this);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    cmdPrimo = arrow("cmdPrimo", QStringLiteral("|<"));
    cmdIndietro = arrow("cmdIndietro", QStringLiteral("<"));
    cmdAvanti = arrow("cmdAvanti", QStringLiteral(">"));
    cmdUltimo = arrow("cmdUltimo", QStringLiteral(">|"));

    btnCodFisc = makeCheckButton(this, "btnCodFisc", QStringLiteral("?"));
    btnPartitaIva = makeCheckButton(this, "btnPartitaIva", QStringLiteral("?"));
    btnCarta = makeCheckButton(this, "btnCarta", QStringLiteral("?"));
    btnIban = makeCheckButton(this, "btnIban", QStringLiteral("?"));
    btnEmail = makeCheckButton(this, "btnEmail", QStringLiteral("@"));
}

void TfrmFornitori::buildLayout()
{
    SetGradientBackground(this, QColor(0x8B, 0xB2, 0xD3), Qt::white);

    panContainer = make<QWidget>(this, "panContainer");
    panContainer->setFixedSize(995, 692);
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panContainer, 0, 0, Qt::AlignCenter);

    // A caption above a field (the field sits in its focus-rectangle holder).
    auto cell = [](QWidget* field, const QString& caption, QWidget* extra = nullptr) {
        auto* box = new QWidget(field->window());
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        QString capName = field->objectName();
        if (capName.startsWith(QLatin1String("txt"))) capName = capName.mid(3);
        auto* cap = make<QLabel>(box, ("lbl" + capName.toStdString()).c_str(), caption);
        cap->setFont(captionFont());
        cap->setContentsMargins(4, 0, 0, 0);
        v->addWidget(cap);
        auto* row = new QHBoxLayout;
        row->setSpacing(2);
        row->addWidget(FieldHolder(field), 1);
        if (extra) row->addWidget(extra);
        if (FieldHolder(field)->maximumWidth() < QWIDGETSIZE_MAX) row->addStretch(1);
        v->addLayout(row);
        return box;
    };

    QList<QWidget*> backgrounds;
    auto section = [&](const char* name, const QString& glyph) {
        auto* frame = make<QFrame>(panContainer, name);
        fillBackground(frame, kSectionGrey);
        auto* h = new QHBoxLayout(frame);
        h->setContentsMargins(6, 4, 6, 4);
        auto* pic = new QLabel(frame);
        pic->setObjectName(QLatin1String(name) + QStringLiteral("Img"));
        fillBackground(pic, Qt::white);
        pic->setFixedWidth(56);
        pic->setAlignment(Qt::AlignCenter);
        pic->setPixmap(MakePicture(glyph, QSize(40, 40), kSlateBlue));
        h->addWidget(pic);
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(4);
        g->setVerticalSpacing(0);
        h->addLayout(g, 1);
        backgrounds << frame << pic;
        return std::make_pair(frame, g);
    };

    FieldHolder(txtProvRes)->setFixedWidth(88);
    FieldHolder(txtCapRes)->setFixedWidth(98);
    auto [sec1, g1] = section("panSezione01", QStringLiteral("D"));
    g1->addWidget(cell(txtDitta, QStringLiteral("Denominazione Ditta:")), 0, 0, 1, 3);
    g1->addWidget(cell(txtTitolare, QStringLiteral("Titolare o responsabile:")), 0, 3, 1, 3);
    g1->addWidget(cell(txtRecapito, QStringLiteral("Recapito preferenziale:")), 1, 0, 1, 3);
    g1->addWidget(cell(txtIndirizzoRes, QStringLiteral("Via / Piazza e numero civico:")), 1, 3, 1, 3);
    g1->addWidget(cell(txtProvRes, QStringLiteral("Prov.")), 2, 0);
    g1->addWidget(cell(txtComuneRes, QStringLiteral("Citt\u00E0:")), 2, 1, 1, 2);
    g1->addWidget(cell(txtCapRes, QStringLiteral("CAP:")), 2, 3);
    g1->addWidget(cell(txtPagamento, QStringLiteral("Modalit\u00E0 di pagamento:")), 2, 4, 1, 2);

    auto [sec2, g2] = section("panSezione02", QStringLiteral("T"));
    g2->addWidget(cell(txtTelCasa, QStringLiteral("Tel. casa:")), 0, 0);
    g2->addWidget(cell(txtTelUff, QStringLiteral("Tel. ufficio:")), 0, 1);
    g2->addWidget(cell(txtTelCel, QStringLiteral("Tel. cellulare:")), 0, 2);
    g2->addWidget(cell(txtFax, QStringLiteral("Fax:")), 0, 3);
    g2->addWidget(cell(txtEmail, QStringLiteral("E-mail:"), btnEmail), 1, 0, 1, 4);

    auto [sec3, g3] = section("panSezione03", QStringLiteral("C"));
    g3->addWidget(cell(txtCodFisc, QStringLiteral("Codice fiscale:"), btnCodFisc), 0, 0);
    g3->addWidget(cell(txtCarta, QStringLiteral("Carta di credito n."), btnCarta), 0, 1);
    g3->addWidget(cell(txtScadeCarta, QStringLiteral("Scadenza:")), 0, 2);
    g3->addWidget(cell(txtPartitaIva, QStringLiteral("Partita IVA:"), btnPartitaIva), 1, 0);
    g3->addWidget(cell(txtIban, QStringLiteral("IBAN:"), btnIban), 1, 1, 1, 2);

    auto [sec4, g4] = section("panSezione04", QStringLiteral("A"));
    g4->addWidget(cell(txtArticoli, QStringLiteral("Articoli forniti:")), 0, 0, 1, 2);
    g4->addWidget(cell(txtOfferte, QStringLiteral("Offerte e sconti:")), 1, 0);
    g4->addWidget(cell(txtOrdine, QStringLiteral("Modalit\u00E0 di ordine merce:")), 1, 1);

    auto [sec5, g5] = section("panSezione05", QStringLiteral("N"));
    g5->addWidget(cell(txtQuestioni, QStringLiteral("Questioni in sospeso:"), chkRicontatta), 0, 0);
    g5->addWidget(cell(txtNote, QStringLiteral("Note:")), 1, 0);

    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    for (QFrame* f : {sec1, sec2, sec3, sec4, sec5}) left->addWidget(f);
    left->addStretch(1);

    // Command column, the attachment labels below it, the decorative picture.
    auto* commands = make<QFrame>(panContainer, "panComandi");
    fillBackground(commands, Qt::white);
    auto* cv = new QVBoxLayout(commands);
    cv->setContentsMargins(8, 8, 8, 8);
    cv->setSpacing(4);
    for (QWidget* c : {cmdNuovo, cmdDuplica, cmdFile, cmdSalva, cmdTrova, cmdAnteprima, cmdStampa, cmdPDF,
                       cmdRicontatta, cmdEsporta, cmdGuida, cmdEsci})
        cv->addWidget(c, 0, Qt::AlignHCenter);
    for (QWidget* l : {lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03}) {
        l->setParent(commands);
        l->hide();
    }
    cv->addStretch(1);
    auto* picture = make<QLabel>(commands, "imgDecoro");
    picture->setPixmap(MakePicture(QStringLiteral("Fornitori"), QSize(150, 80), kSlateBlue));
    cv->addWidget(picture, 0, Qt::AlignHCenter);

    // Hint line at the bottom left, arrows at the bottom right.
    panInfo->setParent(panContainer);
    fillBackground(panInfo, kSlateBlue);
    QFont infoFont(QStringLiteral("Tahoma"));
    infoFont.setPointSize(12);
    panInfo->setFont(infoFont);
    QPalette ip = panInfo->palette();
    ip.setColor(QPalette::WindowText, Qt::white);
    panInfo->setPalette(ip);
    panInfo->setContentsMargins(8, 0, 8, 0);
    panInfo->setFixedHeight(36);

    auto* arrows = make<QFrame>(panContainer, "panFrecce");
    fillBackground(arrows, Qt::white);
    auto* ah = new QHBoxLayout(arrows);
    ah->setContentsMargins(4, 2, 4, 2);
    ah->setSpacing(2);
    QFont posFont(QStringLiteral("Verdana"));
    posFont.setPointSize(12);
    posFont.setBold(true);
    lblPosizione->setFont(posFont);
    lblPosizione->setAlignment(Qt::AlignCenter);
    lblPosizione->setMinimumWidth(60);
    ah->addWidget(cmdPrimo);
    ah->addWidget(cmdIndietro);
    ah->addWidget(lblPosizione, 1);
    ah->addWidget(cmdAvanti);
    ah->addWidget(cmdUltimo);

    auto* grid = new QGridLayout(panContainer);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(6);
    grid->addLayout(left, 0, 0);
    grid->addWidget(commands, 0, 1);
    grid->addWidget(panInfo, 1, 0);
    grid->addWidget(arrows, 1, 1);
    grid->setColumnStretch(0, 1);
    commands->setFixedWidth(236);
    arrows->setFixedWidth(236);

    ClearHintOver(panInfo, {this, panContainer, commands, arrows, lblPosizione, picture});
    for (QWidget* b : backgrounds) ClearHintOver(panInfo, b);

    // Tab order: record order, the check box between pending issues and notes.
    const QList<QWidget*> order = {txtDitta, txtTitolare, txtRecapito, txtIndirizzoRes, txtProvRes,
                                   txtComuneRes, txtCapRes, txtPagamento, txtTelCasa, txtTelUff,
                                   txtTelCel, txtFax, txtEmail, txtCodFisc, txtCarta, txtScadeCarta,
                                   txtPartitaIva, txtIban, txtArticoli, txtOfferte, txtOrdine,
                                   txtQuestioni, chkRicontatta, txtNote};
    for (int i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

void TfrmFornitori::connectCommands()
{
    const std::pair<PictureCommand*, void (TfrmFornitori::*)()> pictures[] = {
        {cmdNuovo, &TfrmFornitori::cmdNuovoClick},
        {cmdDuplica, &TfrmFornitori::cmdDuplicaClick},
        {cmdFile, &TfrmFornitori::cmdFileClick},
        {cmdSalva, &TfrmFornitori::cmdSalvaClick},
        {cmdTrova, &TfrmFornitori::cmdTrovaClick},
        {cmdAnteprima, &TfrmFornitori::cmdAnteprimaClick},
        {cmdStampa, &TfrmFornitori::cmdStampaClick},
        {cmdPDF, &TfrmFornitori::cmdPDFClick},
        {cmdRicontatta, &TfrmFornitori::cmdRicontattaClick},
        {cmdEsporta, &TfrmFornitori::cmdEsportaClick},
        {cmdGuida, &TfrmFornitori::cmdGuidaClick},
        {cmdEsci, &TfrmFornitori::cmdEsciClick},
        {cmdPrimo, &TfrmFornitori::cmdPrimoClick},
        {cmdIndietro, &TfrmFornitori::cmdIndietroClick},
        {cmdAvanti, &TfrmFornitori::cmdAvantiClick},
        {cmdUltimo, &TfrmFornitori::cmdUltimoClick},
    };
    for (const auto& [c, slot] : pictures) connect(c, &PictureCommand::clicked, this, slot);

    const std::pair<QPushButton*, void (TfrmFornitori::*)()> buttons[] = {
        {btnCodFisc, &TfrmFornitori::btnCodFiscClick},
        {btnPartitaIva, &TfrmFornitori::btnPartitaIvaClick},
        {btnCarta, &TfrmFornitori::btnCartaClick},
        {btnIban, &TfrmFornitori::btnIbanClick},
        {btnEmail, &TfrmFornitori::btnEmailClick},
    };
    for (const auto& [b, slot] : buttons) connect(b, &QPushButton::clicked, this, slot);
}

void TfrmFornitori::showEvent(QShowEvent* e)
{
    StandingWindow::showEvent(e);
    // Each time the window is shown (not when the system restores it) it starts on a new card.
    if (!e->spontaneous()) cmdNuovoClick();
}

void TfrmFornitori::loadCard(const CardRecord& r, int number) { m_card->loadCard(r, number); }

void TfrmFornitori::cmdNuovoClick() { m_card->newCard(); }
void TfrmFornitori::cmdDuplicaClick() { m_card->duplicate(); }
void TfrmFornitori::cmdSalvaClick() { m_card->save(); }
void TfrmFornitori::cmdPrimoClick() { m_card->first(); }
void TfrmFornitori::cmdIndietroClick() { m_card->previous(); }
void TfrmFornitori::cmdAvantiClick() { m_card->next(); }
void TfrmFornitori::cmdUltimoClick() { m_card->last(); }
void TfrmFornitori::cmdEsciClick() { close(); }

void TfrmFornitori::cmdGuidaClick()
{
    ShowHelp(this, QStringLiteral("Anagrafica Fornitori."), helpParagraphs());
}

void TfrmFornitori::btnEmailClick()
{
    TMisc::Open(QStringLiteral("\"mailto:") + Trim(txtEmail->text()) + QStringLiteral("\""));
}

// Search window in supplier mode.
void TfrmFornitori::cmdTrovaClick() { OpenSupplierSearch(this, QStringLiteral("fornitori")); }

void OpenSupplierSearch(QWidget* parent, const QString& mode)
{
    TfrmTrovaFornitori w(parent);
    w.lblMemory->setText(mode);
    runModal(&w);
}

void RegisterSupplierWindows()
{
    if (frmFornitori) RegisterCard(QStringLiteral("fornitori"), frmFornitori->card());
    RegisterPicker(QStringLiteral("TrovaFornitori"), OpenSupplierSearch);
}

// Suppliers to recontact.
void TfrmFornitori::cmdRicontattaClick()
{
    auto* w = new TfrmRicontattaFor(this);
    runModal(w);
    delete w;
}

// Spreadsheet export.
void TfrmFornitori::cmdEsportaClick()
{
    auto* frm = new TfrmExpFornitori(this);
    runModal(frm);
    delete frm;
}

// Attachment dialog: the six hidden labels go in trimmed and come back through "Applica e chiudi".
void TfrmFornitori::cmdFileClick() { OpenAllegaCartella(this, QStringLiteral("fornitori")); }

// Card sheet print.
void TfrmFornitori::cmdStampaClick() { PrintCardSheet(this, SupplierCardSheet(*this)); }

// Card sheet preview.
void TfrmFornitori::cmdAnteprimaClick() { PreviewCardSheet(this, SupplierCardSheet(*this)); }

// Card sheet as PDF.
void TfrmFornitori::cmdPDFClick() { ExportCardSheetPdf(SupplierCardSheet(*this), kSchedaFornitorePdf); }

// Fiscal code check (a code of digits only goes to the VAT number check).
void TfrmFornitori::btnCodFiscClick() { OpenCodFiscCheck(this, Trim(txtCodFisc->text())); }

// VAT number check.
void TfrmFornitori::btnPartitaIvaClick() { OpenPartitaIvaCheck(this, Trim(txtPartitaIva->text())); }

// Credit card check.
void TfrmFornitori::btnCartaClick() { OpenCartaCheck(this, Trim(txtCarta->text())); }

// IBAN check.
void TfrmFornitori::btnIbanClick() { OpenIbanCheck(this, Trim(txtIban->text())); }
