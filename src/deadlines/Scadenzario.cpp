#include "deadlines/Scadenzario.h"
#include "common/dates.h"
#include "common/text.h"
#include "common/ui/CardRegistry.h"
#include "common/ui/CardWindow.h"
#include "common/ui/FieldConventions.h"
#include "common/ui/Modal.h"
#include "common/ui/Msg.h"
#include "common/ui/PictureCommand.h"
#include "common/ui/Widgets.h"
#include "deadlines/Confermati.h"
#include "deadlines/DaConfermare.h"
#include "deadlines/ExpGiornaliere.h"
#include "deadlines/ExpImminenti.h"
#include "deadlines/ExpMensili.h"
#include "deadlines/ExpScadenzario.h"
#include "deadlines/NonConfermati.h"
#include "deadlines/SchedaScadenza.h"
#include "deadlines/Scadenze.h"
#include "deadlines/TrovaScadenzario.h"
#include "common/ui/Guida.h"
#include "validators/CodFisc.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmScadenzario* frmScadenzario = nullptr;

namespace {
const QString kSaved = QStringLiteral("La scheda corrente \u00E8 stata salvata in archivio.");
const QString kMonthWarning = QStringLiteral(
    "Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r"
    "Per poter salvare la scheda \u00E8 necessario indicare una data valida.");

QString need(const char* what)
{
    return QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare ") + QString::fromUtf8(what) +
           QLatin1Char('.');
}

QStringList numbers(int from, int to)
{
    QStringList l;
    for (int i = from; i <= to; ++i) l << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return l;
}

// Takes the list selection from a combo edit and keeps its text.
void dropSelection(QComboBox* c)
{
    const QString t = c->currentText();
    c->setCurrentIndex(-1);
    c->setEditText(t);
}

template <class W>
void openModal(QWidget* owner)
{
    W w(owner);
    runModal(&w);
}
}  // namespace

TfrmScadenzario::TfrmScadenzario(QWidget* parent) : StandingWindow(parent)
{
    setObjectName(QStringLiteral("frmScadenzario"));
    setWindowTitle(QStringLiteral(" Tarvelio 2.0 - Scadenzario Manutenzioni"));
    resize(1016, 713);
    SetProcessFormats();
    SetGradientBackground(this, QColor(0x8B, 0xB2, 0xD3), Qt::white);
    buildStartPanel();
    buildCardControls();

    CardWindowSetup s;
    s.archive = DeadlineArchive([this] { return archivePath(); });
    s.bindings = {
        {"Giorno", txtGiorno},         {"Mese", txtMese},
        {"Anno", lblAnno},             {"DataScadenza", lblData},
        {"OreApp", txtOreApp},         {"MinutiApp", txtMinutiApp},
        {"Ora", lblOra},               {"Avviso", txtAvviso},
        {"Conducente", txtConducente}, {"CodiceFiscale", txtCodFisc},
        {"Recapito", txtRecapito},     {"Veicolo", txtVeicolo},
        {"Marca", txtMarca},           {"Modello", txtModello},
        {"Colore", txtColore},         {"Alimentazione", txtAlimentazione},
        {"Targa", txtTarga},           {"Manutenzione", txtManutenzione},
        {"Dettagli", txtDettagli},     {"Ricambi", txtOfficina},
        {"Costo", txtCosto},           {"Contatto", txtContatto},
        {"Note", txtNote},             {"AppDaConfermare", chkDaConfermare},
        {"Effettuata", chkEffettuata},
    };
    s.firstField = txtGiorno;
    s.position = lblPosizione;
    s.accessErrorKind = Msg::Kind::Error;
    s.insertedMessage = kSaved;
    s.duplicateClears = {txtGiorno, txtMese};
    s.newCardDefaults = [this] {
        txtOreApp->setEditText(QStringLiteral("00"));
        txtMinutiApp->setEditText(QStringLiteral("00"));
        txtCosto->setText(QStringLiteral("0,00"));
    };
    m_card = new CardWindow(this, std::move(s));

    using namespace FieldRule;
    InstallFieldConventions({
        {txtGiorno, txtMese, None},
        {txtMese, txtOreApp, None},
        {txtOreApp, txtMinutiApp, None},
        {txtMinutiApp, txtAvviso, None},
        {txtAvviso, txtConducente, Digits},
        {txtConducente, txtCodFisc, None},
        {txtCodFisc, txtRecapito, TrimOnRelease | UpperOnRelease},
        {txtRecapito, txtVeicolo, None},
        {txtVeicolo, txtMarca, None},
        {txtMarca, txtModello, None},
        {txtModello, txtColore, None},
        {txtColore, txtAlimentazione, None},
        {txtAlimentazione, txtTarga, None},
        {txtTarga, txtManutenzione, TrimOnRelease | UpperOnRelease},
        {txtManutenzione, txtDettagli, None},
        {txtDettagli, txtOfficina, None},
        {txtOfficina, txtCosto, None},
        {txtCosto, txtContatto, Money},
        {txtContatto, txtNote, None},
        {txtNote, txtGiorno, None},
    });
    buildCardPanel();

    InstallHints(panInfo, {
        {cmdNuovo, "Prepara la schermata per la registrazione di una nuova scheda."},
        {cmdDuplica, "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {cmdImporta, "Importa i dati dalla Flotta Automezzi."},
        {cmdSalva, "Salva la scheda corrente in archivio."},
        {cmdTrova, "Trova una scheda in archivio."},
        {cmdStampa, "Stampa la scheda corrente."},
        {cmdEsporta, "Esporta le schede in archivio in un file di Microsoft Excel."},
        {cmdDaConfermare, "Visualizza l'elenco degli appuntamenti in attesa di conferma."},
        {cmdDaEffettuare, "Visualizza il riepilogo delle manutenzioni da effettuare, sia scadute che non."},
        {cmdEffettuate, "Visualizza il riepilogo storico delle manutenzioni effettuate."},
        {cmdGuida, "Visualizza la pagina della guida sensibile al contesto."},
        {cmdEsci, "Esci da questa schermata di lavoro."},
        {cmdPrimo, "Visualizza la prima scheda in archivio."},
        {cmdIndietro, "Visualizza la scheda precedente in archivio."},
        {cmdAvanti, "Visualizza la scheda successiva in archivio."},
        {cmdUltimo, "Visualizza l'ultima scheda in archivio."},
        {btnCodFisc, "Controlla il codice fiscale."},
        {chkDaConfermare, "Spunta questa casella per annotare che l'appuntamento \u00E8 in attesa di conferma."},
        {chkEffettuata, "Spunta questa casella per annotare che la manutenzione \u00E8 stata effettuata."},
    });
    connectCommands();
}

void TfrmScadenzario::buildCardControls()
{
    panContainer = make<QWidget>(this, "panContainer");
    panContainer->setFixedSize(995, 692);
    panContainer->hide();
    QWidget* p = panContainer;
    QFont fieldFont(QStringLiteral("Verdana"), 12);
    fieldFont.setBold(true);
    auto edit = [&](const char* name) {
        auto* e = make<QLineEdit>(p, name);
        e->setFont(fieldFont);
        return e;
    };
    auto combo = [&](const char* name, const QStringList& items) {
        auto* c = make<QComboBox>(p, name);
        c->setEditable(true);
        c->setFont(fieldFont);
        c->addItems(items);
        c->setMaxVisibleItems(16);
        return c;
    };
    auto hidden = [&](const char* name, const QString& design) {
        auto* l = make<QLabel>(p, name, design);
        l->setTextFormat(Qt::PlainText);
        l->hide();
        return l;
    };
    txtGiorno = combo("txtGiorno", numbers(1, 31));
    txtMese = combo("txtMese", Scadenze::MonthItems());
    lblAnno = make<QLabel>(p, "lblAnno", QStringLiteral("ANNO"));
    lblAnno->setTextFormat(Qt::PlainText);
    QFont yearFont(QStringLiteral("Verdana"), 20);
    yearFont.setBold(true);
    lblAnno->setFont(yearFont);
    lblData = hidden("lblData", QString());
    txtOreApp = combo("txtOreApp", numbers(0, 23));
    txtMinutiApp = combo("txtMinutiApp", numbers(0, 59));
    lblOra = hidden("lblOra", QString());
    txtAvviso = edit("txtAvviso");
    txtAvviso->setAlignment(Qt::AlignCenter);
    txtConducente = edit("txtConducente");
    txtCodFisc = edit("txtCodFisc");
    txtRecapito = edit("txtRecapito");
    txtVeicolo = edit("txtVeicolo");
    txtMarca = edit("txtMarca");
    txtModello = edit("txtModello");
    txtColore = edit("txtColore");
    txtAlimentazione = edit("txtAlimentazione");
    txtTarga = edit("txtTarga");
    txtManutenzione = edit("txtManutenzione");
    txtDettagli = edit("txtDettagli");
    txtOfficina = edit("txtOfficina");
    txtCosto = edit("txtCosto");
    txtCosto->setText(QStringLiteral("0,00"));
    txtContatto = edit("txtContatto");
    txtNote = edit("txtNote");
    chkDaConfermare = make<QCheckBox>(p, "chkDaConfermare", QStringLiteral("Appuntamento da confermare"));
    chkEffettuata = make<QCheckBox>(p, "chkEffettuata", QStringLiteral("Manutenzione effettuata"));
    lblFile = hidden("lblFile", QStringLiteral("FilePath"));
    lblPosizione = make<QLabel>(p, "lblPosizione");
    lblPosizione->setTextFormat(Qt::PlainText);
    panInfo = make<QLabel>(p, "panInfo", QStringLiteral("Pronto per archiviare una nuova scheda..."));
    panInfo->setTextFormat(Qt::PlainText);

    auto command = [&](const char* name, const QString& caption, QColor color, QSize size = QSize(150, 34)) {
        auto* c = new PictureCommand(MakePicture(caption, size, color), QString(), panInfo, p);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    const QColor blue(0x2F, 0x5F, 0x9E), green(0x2E, 0x7D, 0x32), grey(0x60, 0x6B, 0x78), slate(0x4A, 0x5D, 0x7E);
    cmdNuovo = command("cmdNuovo", QStringLiteral("Nuovo"), blue);
    cmdDuplica = command("cmdDuplica", QStringLiteral("Duplica"), blue);
    cmdImporta = command("cmdImporta", QStringLiteral("Importa dati"), blue);
    cmdSalva = command("cmdSalva", QStringLiteral("Salva"), green);
    cmdTrova = command("cmdTrova", QStringLiteral("Trova"), blue);
    cmdStampa = command("cmdStampa", QStringLiteral("Stampa"), blue);
    cmdEsporta = command("cmdEsporta", QStringLiteral("Esporta archivio"), blue);
    cmdDaConfermare = command("cmdDaConfermare", QStringLiteral("Da confermare"), blue);
    cmdDaEffettuare = command("cmdDaEffettuare", QStringLiteral("Da effettuare"), blue);
    cmdEffettuate = command("cmdEffettuate", QStringLiteral("Effettuate"), blue);
    cmdGuida = command("cmdGuida", QStringLiteral("Guida"), grey);
    cmdEsci = command("cmdEsci", QStringLiteral("Esci"), QColor(0xA0, 0x30, 0x30));
    cmdPrimo = command("cmdPrimo", QStringLiteral("|<"), slate, QSize(40, 32));
    cmdIndietro = command("cmdIndietro", QStringLiteral("<"), slate, QSize(40, 32));
    cmdAvanti = command("cmdAvanti", QStringLiteral(">"), slate, QSize(40, 32));
    cmdUltimo = command("cmdUltimo", QStringLiteral(">|"), slate, QSize(40, 32));
    btnCodFisc = make<QPushButton>(p, "btnCodFisc");
    btnCodFisc->setIcon(QIcon(MakePicture(QStringLiteral("?"), QSize(22, 22), green)));
    btnCodFisc->setFixedSize(30, 30);
    btnCodFisc->setFocusPolicy(Qt::NoFocus);
}

void TfrmScadenzario::buildCardPanel()
{
    // TODO frame: sections, command column and arrow bar of the shared card frame.
    auto* grid = new QGridLayout(panContainer);
    int row = 0;
    auto cell = [&](const QString& caption, QWidget* field, int col) {
        grid->addWidget(new QLabel(caption, panContainer), row, col);
        grid->addWidget(FieldHolder(field), row + 1, col);
    };
    cell(QStringLiteral("Giorno:"), txtGiorno, 0);
    cell(QStringLiteral("Mese:"), txtMese, 1);
    grid->addWidget(lblAnno, 1, 2);
    cell(QStringLiteral("Ore:"), txtOreApp, 3);
    cell(QStringLiteral("Minuti:"), txtMinutiApp, 4);
    row += 2;
    const std::pair<const char*, QLineEdit*> fields[] = {
        {"Avvisa n.", txtAvviso},               {"Proprietario o responsabile:", txtConducente},
        {"Codice fiscale:", txtCodFisc},         {"Recapito preferenziale:", txtRecapito},
        {"Tipo veicolo:", txtVeicolo},           {"Marca:", txtMarca},
        {"Modello:", txtModello},                {"Colore:", txtColore},
        {"Alimentazione:", txtAlimentazione},    {"Targa:", txtTarga},
        {"Tipo manutenzione:", txtManutenzione}, {"Dettagli intervento:", txtDettagli},
        {"Ricambi sostituiti:", txtOfficina},    {"Costo intervento:", txtCosto},
        {"Meccanico esecutore:", txtContatto},   {"Note:", txtNote},
    };
    int col = 0;
    for (const auto& [caption, field] : fields) {
        cell(QString::fromUtf8(caption), field, col);
        col = (col + 1) % 3;
        if (col == 0) row += 2;
    }
    row += 2;
    grid->addWidget(chkDaConfermare, row, 0);
    grid->addWidget(chkEffettuata, row, 1);
    grid->addWidget(btnCodFisc, row, 2);
    auto* commands = new QVBoxLayout;
    for (QWidget* c : {cmdNuovo, cmdDuplica, cmdImporta, cmdSalva, cmdTrova, cmdStampa, cmdEsporta, cmdDaConfermare,
                       cmdDaEffettuare, cmdEffettuate, cmdGuida, cmdEsci})
        commands->addWidget(c);
    auto* arrows = new QHBoxLayout;
    for (QWidget* c : {static_cast<QWidget*>(cmdPrimo), static_cast<QWidget*>(cmdIndietro),
                       static_cast<QWidget*>(lblPosizione), static_cast<QWidget*>(cmdAvanti),
                       static_cast<QWidget*>(cmdUltimo)})
        arrows->addWidget(c);
    commands->addLayout(arrows);
    grid->addLayout(commands, 0, 5, row + 1, 1);
    grid->addWidget(panInfo, row + 1, 0, 1, 6);

    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panAvvio, 0, 0, Qt::AlignCenter);
    outer->addWidget(panContainer, 0, 0, Qt::AlignCenter);
}

void TfrmScadenzario::connectCommands()
{
    const std::pair<PictureCommand*, void (TfrmScadenzario::*)()> pictures[] = {
        {cmdNuovo, &TfrmScadenzario::cmdNuovoClick},
        {cmdDuplica, &TfrmScadenzario::cmdDuplicaClick},
        {cmdImporta, &TfrmScadenzario::cmdImportaClick},
        {cmdSalva, &TfrmScadenzario::cmdSalvaClick},
        {cmdTrova, &TfrmScadenzario::cmdTrovaClick},
        {cmdStampa, &TfrmScadenzario::cmdStampaClick},
        {cmdEsporta, &TfrmScadenzario::cmdEsportaClick},
        {cmdDaConfermare, &TfrmScadenzario::cmdDaConfermareClick},
        {cmdDaEffettuare, &TfrmScadenzario::cmdDaEffettuareClick},
        {cmdEffettuate, &TfrmScadenzario::cmdEffettuateClick},
        {cmdGuida, &TfrmScadenzario::imgGuidaClick},
        {cmdEsci, &TfrmScadenzario::cmdEsciClick},
        {cmdPrimo, &TfrmScadenzario::cmdPrimoClick},
        {cmdIndietro, &TfrmScadenzario::cmdIndietroClick},
        {cmdAvanti, &TfrmScadenzario::cmdAvantiClick},
        {cmdUltimo, &TfrmScadenzario::cmdUltimoClick},
    };
    for (const auto& [c, slot] : pictures) connect(c, &PictureCommand::clicked, this, slot);
    connect(btnCodFisc, &QPushButton::clicked, this, &TfrmScadenzario::btnCodFiscClick);
}

QString TfrmScadenzario::archivePath() const { return Trim(lblFile->text()); }

void TfrmScadenzario::loadCard(const CardRecord& r, int number) { m_card->loadCard(r, number); }

void TfrmScadenzario::cmdNuovoClick()
{
    // The year, date and time labels stay as they are.
    const QString anno = lblAnno->text(), data = lblData->text(), ora = lblOra->text();
    m_card->newCard();
    lblAnno->setText(anno);
    lblData->setText(data);
    lblOra->setText(ora);
}

void TfrmScadenzario::cmdDuplicaClick()
{
    for (QComboBox* c : {txtGiorno, txtMese, txtOreApp, txtMinutiApp}) dropSelection(c);
    const bool saved = !Trim(lblPosizione->text()).isEmpty();
    m_card->duplicate();
    if (saved) {
        txtOreApp->setEditText(QStringLiteral("00"));
        txtMinutiApp->setEditText(QStringLiteral("00"));
    }
}

void TfrmScadenzario::cmdSalvaClick()
{
    for (QComboBox* c : {txtGiorno, txtMese, txtOreApp, txtMinutiApp}) dropSelection(c);
    if (Trim(txtCosto->text()).isEmpty()) txtCosto->setText(QStringLiteral("0,00"));

    const QString giorno = Trim(txtGiorno->currentText()), mese = Trim(txtMese->currentText());
    const QString ore = Trim(txtOreApp->currentText()), minuti = Trim(txtMinutiApp->currentText());
    const struct {
        bool fails;
        QWidget* field;
        QString warning;
    } checks[] = {
        {giorno.isEmpty(), txtGiorno, need("il giorno della scadenza")},
        {giorno.size() < 2, txtGiorno, need("il giorno della scadenza usando due cifre")},
        {mese.isEmpty(), txtMese, need("il mese della scadenza")},
        {ore.isEmpty(), txtOreApp, need("l'ora dell'appuntamento")},
        {minuti.isEmpty(), txtMinutiApp, need("i minuti dell'ora dell'appuntamento")},
        {ore.size() < 2, txtOreApp, need("l'ora dell'appuntamento usando due cifre")},
        {minuti.size() < 2, txtMinutiApp, need("i minuti dell'ora dell'appuntamento usando due cifre")},
        {Trim(txtAvviso->text()).isEmpty(), txtAvviso, need("i giorni di preavviso")},
        {Trim(txtVeicolo->text()).isEmpty(), txtVeicolo, need("il tipo di veicolo")},
        {Trim(txtMarca->text()).isEmpty(), txtMarca, need("la marca del veicolo")},
        {Trim(txtModello->text()).isEmpty(), txtModello, need("il modello del veicolo")},
        {Trim(txtTarga->text()).isEmpty(), txtTarga, need("il numero di targa del veicolo")},
        {Trim(txtManutenzione->text()).isEmpty(), txtManutenzione, need("il tipo di manutenzione da effettuare")},
    };
    for (const auto& c : checks) {
        if (!c.fails) continue;
        Msg::warning(c.warning);
        c.field->setFocus();
        return;
    }
    lblOra->setText(ore + QLatin1Char(':') + minuti);
    const QString month = Scadenze::MonthNumber(mese);
    if (month.isEmpty()) {
        Msg::warning(kMonthWarning);
        txtMese->setFocus();
        return;
    }
    lblData->setText(giorno + QLatin1Char('/') + month + QLatin1Char('/') + Trim(lblAnno->text()));
    if (!IsDate(lblData->text())) {
        Msg::plain(QStringLiteral("Attenzione: la data ") + Trim(lblData->text()) +
                   QStringLiteral(" non esiste.\n\r\n\rPer poter salvare la scheda \u00E8 necessario indicare una "
                                  "data valida."));
        txtGiorno->setFocus();
        return;
    }
    m_card->save();
}

void TfrmScadenzario::cmdPrimoClick() { m_card->first(); }
void TfrmScadenzario::cmdIndietroClick() { m_card->previous(); }
void TfrmScadenzario::cmdAvantiClick() { m_card->next(); }
void TfrmScadenzario::cmdUltimoClick() { m_card->last(); }
void TfrmScadenzario::cmdEsciClick() { close(); }
void TfrmScadenzario::imgGuidaClick() { ShowHelp(this, ScadenzarioHelpTitle(), ScadenzarioHelpParagraphs()); }
void TfrmScadenzario::cmdStampaClick() { PrintCardSheet(this, DeadlineCardSheet(*this)); }
void TfrmScadenzario::btnCodFiscClick() { OpenCodFiscCheck(this, Trim(txtCodFisc->text())); }

// The vehicle search writes the vehicle and its owner into this card.
void TfrmScadenzario::cmdImportaClick() { OpenPicker(QStringLiteral("TrovaFlotta"), this, QStringLiteral("scadenzario")); }

void TfrmScadenzario::cmdTrovaClick()
{
    TfrmTrovaScadenzario w(this);
    w.lblMemory->setText(QStringLiteral("Scadenzario"));
    runModal(&w);
}

void RegisterDeadlineWindows()
{
    if (!frmScadenzario) return;
    RegisterCard(QStringLiteral("scadenzario"), frmScadenzario->card());
    RegisterCard(QStringLiteral("Scadenzario"), frmScadenzario->card());
}

void TfrmScadenzario::cmdEsportaClick() { openModal<TfrmExpScadenzario>(this); }
// The lists: appointments to confirm, jobs still to do, jobs done.
void TfrmScadenzario::cmdDaConfermareClick() { openModal<TfrmDaConfermare>(this); }
void TfrmScadenzario::cmdDaEffettuareClick() { openModal<TfrmConfermati>(this); }
void TfrmScadenzario::cmdEffettuateClick() { openModal<TfrmNonConfermati>(this); }
// The exports of the start panel: imminent, of the calendar's day, of its month.
void TfrmScadenzario::btnOKClick() { openModal<TfrmExpImminenti>(this); }
void TfrmScadenzario::btnGiornoClick() { openModal<TfrmExpGiornaliere>(this); }
void TfrmScadenzario::btnMeseClick() { openModal<TfrmExpMensili>(this); }
