#include "warehouse/Magazzino.h"
#include "common/dates.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/ui/CardRegistry.h"
#include "common/ui/CardWindow.h"
#include "common/ui/FieldConventions.h"
#include "common/ui/Guida.h"
#include "common/ui/Modal.h"
#include "common/ui/OpenURL.h"
#include "common/ui/PictureCommand.h"
#include "common/ui/Widgets.h"
#include "validators/AllegaCartella.h"
#include "warehouse/DatiPneumatici.h"
#include "warehouse/Giacenza.h"
#include "warehouse/PriceMath.h"
#include "warehouse/SchedaArticolo.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/TrovaMagazzino.h"
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QUrl>
#include <QVBoxLayout>

TfrmMagazzino* frmMagazzino = nullptr;

const QString TfrmMagazzino::kFileName = QStringLiteral("Magazzino.pro");
const QString TfrmMagazzino::kCodiceRequired =
    QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare il codice articolo.");
const QString TfrmMagazzino::kCalcolaInvalid = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo e l'aliquota IVA prima di premere il "
    "pulsante Calcola.");
const QString TfrmMagazzino::kScorporaInvalid = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo IVA inclusa e l'aliquota IVA prima di "
    "premere il pulsante Scorpora.");
const QString TfrmMagazzino::kWebNeedsMarca = QStringLiteral(
    "Attenzione: per poter effettuare una ricerca sul Web \u00E8 necessario compilare il campo relativo alla marca "
    "dell'articolo.");
const QString TfrmMagazzino::kWebFailed = QStringLiteral(
    "Attenzione: il sistema non permette di collegarsi al motore di ricerca di Google.\n\r\n\rAccertarsi che la "
    "propria connessione a Internet funzioni correttamente.");
const QString TfrmMagazzino::kWebSearchAddress = QStringLiteral("https://www.google.com/search?q=");

namespace {
const QString kMode = QStringLiteral("magazzino");
const QString kZeroMoney = QStringLiteral("0,00");
const QString kZero = QStringLiteral("0");

// Leaving a number field rewrites it: money to four decimals, whole numbers to whole.
class NumberExit : public QObject {
public:
    NumberExit(QLineEdit* field, QString (*rewrite)(const QString&)) : QObject(field), m_rewrite(rewrite)
    {
        field->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut) {
            const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
            auto* field = static_cast<QLineEdit*>(o);
            if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) field->setText(m_rewrite(field->text()));
        }
        return false;
    }

private:
    QString (*m_rewrite)(const QString&);
};
}  // namespace

TfrmMagazzino::TfrmMagazzino(QWidget* parent) : StandingWindow(parent)
{
    setObjectName(QStringLiteral("frmMagazzino"));
    setWindowTitle(QStringLiteral(" Tarvelio 2.0 - Magazzino Autoricambi"));
    resize(1016, 713);
    SetProcessFormats();
    buildControls();

    CardWindowSetup s;
    s.layout = &ArticoloLayout();
    s.archive = [] { return CardArchive(kFileName, ArticoloLayout()); };
    s.bindings = {
        {"Codice", txtCodice},           {"Tipologia", txtTipologia},     {"Marca", txtMarca},
        {"Modello", txtModello},         {"Accessori", txtAccessori},     {"Descrizione", txtDescrizione},
        {"Fornitore", txtFornitore},     {"Recapiti", txtRecapiti},       {"DataAcq", txtData},
        {"Costo", txtCosto},             {"ValoreGiacenza", txtValore},   {"Documento", txtDocumento},
        {"Ordine", txtOrdine},           {"Prezzo", txtPrezzo},           {"PercIva", txtPercIva},
        {"Prezzo_con_Iva", txtPrezzo_con_Iva}, {"Collocazione", txtCollocazione},
        {"QtaGiacenza", txtGiacenza},    {"QtaSottoscorta", txtSottoscorta},
        {"Consumo", memConsumo},         {"Aderenza", memAderenza},       {"Rumore", memRumore},
        {"Onde", memOnde},               {"Note", txtNote},
        {"File01", lblFile01},           {"File02", lblFile02},           {"File03", lblFile03},
        {"Desc01", lblDesc01},           {"Desc02", lblDesc02},           {"Desc03", lblDesc03},
        {"Cartella", lblCartella},       {"CartellaDesc", lblCartellaDesc},
    };
    s.required = {{txtCodice, kCodiceRequired}};
    s.firstField = txtCodice;
    s.position = lblPosizione;
    s.accessErrorKind = Msg::Kind::Warning;
    s.duplicateClears = {lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03, lblCartella, lblCartellaDesc};
    s.newCardDefaults = [this] {
        for (QLineEdit* e : {txtCosto, txtValore, txtPrezzo, txtPrezzo_con_Iva}) e->setText(kZeroMoney);
        for (QLineEdit* e : {txtPercIva, txtGiacenza, txtSottoscorta}) e->setText(kZero);
    };
    m_card = new CardWindow(this, std::move(s));
    RegisterCard(kMode, m_card);

    using namespace FieldRule;
    InstallFieldConventions({
        {txtCodice, txtTipologia, None},        {txtTipologia, txtMarca, None},
        {txtMarca, txtModello, None},           {txtModello, txtDescrizione, None},
        {txtDescrizione, txtAccessori, None},   {txtAccessori, txtFornitore, None},
        {txtFornitore, txtRecapiti, None},      {txtRecapiti, txtData, None},
        {txtData, txtDocumento, None},          {txtDocumento, txtOrdine, None},
        {txtOrdine, txtGiacenza, None},         {txtGiacenza, txtSottoscorta, Digits},
        {txtSottoscorta, txtCosto, Digits},     {txtCosto, txtValore, Money},
        {txtValore, txtPrezzo, Money},          {txtPrezzo, txtPercIva, Money},
        {txtPercIva, txtPrezzo_con_Iva, Digits}, {txtPrezzo_con_Iva, txtCollocazione, Money},
        {txtCollocazione, txtNote, None},       {txtNote, txtCodice, None},
    });
    for (QLineEdit* e : {txtCosto, txtValore, txtPrezzo, txtPrezzo_con_Iva}) new NumberExit(e, &MoneyExit);
    for (QLineEdit* e : {txtGiacenza, txtSottoscorta, txtPercIva}) new NumberExit(e, &WholeExit);

    buildLayout();

    InstallHints(panInfo, {
        {cmdNuovo, "Prepara la schermata per la registrazione di una nuova scheda."},
        {cmdDuplica, "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {cmdFile, "Allega file alla scheda corrente."},
        {cmdSalva, "Salva la scheda corrente in archivio."},
        {cmdTrova, "Trova una scheda in archivio."},
        {cmdStampa, "Stampa la scheda corrente."},
        {cmdPDF, "Esporta la scheda in formato PDF."},
        {cmdWeb, "Cerca sul Web, tramite Google, informazioni relative all'articolo corrente."},
        {cmdSottoscorta, "Visualizza l'elenco dei materiali in esaurimento."},
        {cmdEsporta, "Esporta le schede in archivio in un file di Microsoft Excel."},
        {cmdGuida, "Visualizza la pagina della guida sensibile al contesto."},
        {cmdEsci, "Esci da questa schermata di lavoro."},
        {cmdPrimo, "Visualizza la prima scheda in archivio."},
        {cmdIndietro, "Visualizza la scheda precedente in archivio."},
        {cmdAvanti, "Visualizza la scheda successiva in archivio."},
        {cmdUltimo, "Visualizza l'ultima scheda in archivio."},
        {impFornitore, "Importa i dati dall'archivio anagrafico dei Fornitori."},
        {btnAggiungi, "Aggiorna la giacenza aggiungendo una certa quantit\u00E0."},
        {btnSottrai, "Aggiorna la giacenza sottraendo una certa quantit\u00E0."},
        {btnValore, "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."},
        {btnCalcola, "Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota indicata."},
        {btnScorpora, "Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base all'aliquota IVA indicata."},
        {btnPneumatici, "Indica i dati relativi agli pneumatici."},
    });

    connectCommands();
}

void TfrmMagazzino::buildControls()
{
    QFont fieldFont(QStringLiteral("Verdana"));
    fieldFont.setPointSize(12);
    fieldFont.setBold(true);
    auto edit = [&](const char* name, Qt::Alignment align = Qt::AlignLeft) {
        auto* e = make<QLineEdit>(this, name);
        e->setFont(fieldFont);
        e->setAlignment(align | Qt::AlignVCenter);
        return e;
    };
    txtCodice = edit("txtCodice");
    txtTipologia = edit("txtTipologia");
    txtMarca = edit("txtMarca");
    txtModello = edit("txtModello");
    txtDescrizione = edit("txtDescrizione");
    txtAccessori = edit("txtAccessori");
    txtFornitore = edit("txtFornitore");
    txtRecapiti = edit("txtRecapiti");
    txtData = edit("txtData");
    txtDocumento = edit("txtDocumento");
    txtOrdine = edit("txtOrdine");
    txtGiacenza = edit("txtGiacenza", Qt::AlignHCenter);
    txtSottoscorta = edit("txtSottoscorta", Qt::AlignHCenter);
    txtCosto = edit("txtCosto", Qt::AlignRight);
    txtValore = edit("txtValore", Qt::AlignRight);
    txtPrezzo = edit("txtPrezzo", Qt::AlignRight);
    txtPercIva = edit("txtPercIva", Qt::AlignHCenter);
    txtPrezzo_con_Iva = edit("txtPrezzo_con_Iva", Qt::AlignRight);
    txtCollocazione = edit("txtCollocazione");
    txtNote = edit("txtNote");

    auto hidden = [this](const char* name) {
        auto* l = make<QLabel>(this, name);
        l->setTextFormat(Qt::PlainText);
        l->hide();
        return l;
    };
    memConsumo = hidden("memConsumo");
    memAderenza = hidden("memAderenza");
    memRumore = hidden("memRumore");
    memOnde = hidden("memOnde");
    lblFile01 = hidden("lblFile01");
    lblFile02 = hidden("lblFile02");
    lblFile03 = hidden("lblFile03");
    lblDesc01 = hidden("lblDesc01");
    lblDesc02 = hidden("lblDesc02");
    lblDesc03 = hidden("lblDesc03");
    lblCartella = hidden("lblCartella");
    lblCartellaDesc = hidden("lblCartellaDesc");

    panInfo = make<QLabel>(this, "panInfo", QStringLiteral("Pronto per archiviare una nuova scheda..."));
    panInfo->setTextFormat(Qt::PlainText);
    lblPosizione = make<QLabel>(this, "lblPosizione");
    lblPosizione->setTextFormat(Qt::PlainText);

    auto command = [this](const char* name, const QString& caption, QColor color, QSize size = QSize(150, 34)) {
        auto* c = new PictureCommand(MakePicture(caption, size, color), QString(), panInfo, this);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    const QColor blue(0x2F, 0x5F, 0x9E), green(0x2E, 0x7D, 0x32), grey(0x60, 0x6B, 0x78), slate(0x4A, 0x5D, 0x7E);
    cmdNuovo = command("cmdNuovo", QStringLiteral("Nuovo"), blue);
    cmdDuplica = command("cmdDuplica", QStringLiteral("Duplica"), blue);
    cmdFile = command("cmdFile", QStringLiteral("Allega file"), blue);
    cmdSalva = command("cmdSalva", QStringLiteral("Salva"), green);
    cmdTrova = command("cmdTrova", QStringLiteral("Trova"), blue);
    cmdStampa = command("cmdStampa", QStringLiteral("Stampa"), blue);
    cmdPDF = command("cmdPDF", QStringLiteral("PDF"), blue);
    cmdWeb = command("cmdWeb", QStringLiteral("Cerca sul Web"), blue);
    cmdSottoscorta = command("cmdSottoscorta", QStringLiteral("Sottoscorta"), blue);
    cmdEsporta = command("cmdEsporta", QStringLiteral("Esporta archivio"), blue);
    cmdGuida = command("cmdGuida", QStringLiteral("Guida"), grey);
    cmdEsci = command("cmdEsci", QStringLiteral("Esci"), QColor(0xA0, 0x30, 0x30));
    cmdPrimo = command("cmdPrimo", QStringLiteral("|<"), slate, QSize(40, 32));
    cmdIndietro = command("cmdIndietro", QStringLiteral("<"), slate, QSize(40, 32));
    cmdAvanti = command("cmdAvanti", QStringLiteral(">"), slate, QSize(40, 32));
    cmdUltimo = command("cmdUltimo", QStringLiteral(">|"), slate, QSize(40, 32));
    impFornitore = command("impFornitore", QStringLiteral("F"), green, QSize(30, 30));

    auto button = [this](const char* name, const QString& caption) {
        auto* b = make<QPushButton>(this, name, caption);
        ClickOnReturn(b);
        return b;
    };
    btnAggiungi = button("btnAggiungi", QStringLiteral("+"));
    btnSottrai = button("btnSottrai", QStringLiteral("-"));
    btnValore = button("btnValore", QStringLiteral("Calcola valore"));
    btnCalcola = button("btnCalcola", QStringLiteral("Calcola"));
    btnScorpora = button("btnScorpora", QStringLiteral("Scorpora"));
    btnPneumatici = button("btnPneumatici", QStringLiteral("Dati pneumatici"));
    for (QPushButton* b : {btnAggiungi, btnSottrai}) b->setFixedWidth(34);
}

void TfrmMagazzino::buildLayout()
{
    // TODO frame: sections, command column and arrow bar of the shared card frame.
    auto* grid = new QGridLayout(this);
    int row = 0;
    auto cell = [&](QWidget* field, const char* caption, std::initializer_list<QWidget*> extras = {}) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
        grid->addWidget(FieldHolder(field), row, 1);
        int col = 2;
        for (QWidget* x : extras) grid->addWidget(x, row, col++);
        ++row;
    };
    cell(txtCodice, "Codice articolo:", {btnPneumatici});
    cell(txtTipologia, "Tipologia:");
    cell(txtMarca, "Marca:");
    cell(txtModello, "Modello:");
    cell(txtDescrizione, "Descrizione:");
    cell(txtAccessori, "Accessori:");
    cell(txtFornitore, "Fornitore:");
    cell(txtRecapiti, "Recapito preferenziale:", {impFornitore});
    cell(txtData, "Data di acquisto:");
    cell(txtDocumento, "Estremi documento di acquisto:");
    cell(txtOrdine, "Modalità di ordine merce:");
    cell(txtGiacenza, "Giacenza:", {btnAggiungi, btnSottrai});
    cell(txtSottoscorta, "Avviso sottoscorta n.");
    cell(txtCosto, "Costo:");
    cell(txtValore, "Valore (costo x giacenza):", {btnValore});
    cell(txtPrezzo, "Prezzo:");
    cell(txtPercIva, "Perc. IVA:");
    cell(txtPrezzo_con_Iva, "Prezzo con IVA:", {btnCalcola, btnScorpora});
    cell(txtCollocazione, "Collocazione in magazzino:");
    cell(txtNote, "Note:");
    auto* commands = new QVBoxLayout;
    for (QWidget* c : {cmdNuovo, cmdDuplica, cmdFile, cmdSalva, cmdTrova, cmdStampa, cmdPDF, cmdWeb, cmdSottoscorta,
                       cmdEsporta, cmdGuida, cmdEsci})
        commands->addWidget(c);
    grid->addLayout(commands, 0, 5, row, 1);
    auto* arrows = new QHBoxLayout;
    for (QWidget* c : {static_cast<QWidget*>(cmdPrimo), static_cast<QWidget*>(cmdIndietro), static_cast<QWidget*>(lblPosizione),
                       static_cast<QWidget*>(cmdAvanti), static_cast<QWidget*>(cmdUltimo)})
        arrows->addWidget(c);
    grid->addWidget(panInfo, row, 0, 1, 5);
    grid->addLayout(arrows, row, 5);

    const QList<QWidget*> order = {txtCodice, txtTipologia, txtMarca, txtModello, txtDescrizione, txtAccessori,
                                   txtFornitore, txtRecapiti, txtData, txtDocumento, txtOrdine, txtGiacenza,
                                   txtSottoscorta, txtCosto, txtValore, txtPrezzo, txtPercIva, txtPrezzo_con_Iva,
                                   txtCollocazione, txtNote, btnAggiungi, btnSottrai, btnValore, btnCalcola,
                                   btnScorpora, btnPneumatici};
    for (int i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

void TfrmMagazzino::connectCommands()
{
    const std::pair<PictureCommand*, void (TfrmMagazzino::*)()> pictures[] = {
        {cmdNuovo, &TfrmMagazzino::cmdNuovoClick},     {cmdDuplica, &TfrmMagazzino::cmdDuplicaClick},
        {cmdFile, &TfrmMagazzino::cmdFileClick},       {cmdSalva, &TfrmMagazzino::cmdSalvaClick},
        {cmdTrova, &TfrmMagazzino::cmdTrovaClick},     {cmdStampa, &TfrmMagazzino::cmdStampaClick},
        {cmdPDF, &TfrmMagazzino::cmdPDFClick},         {cmdWeb, &TfrmMagazzino::cmdWebClick},
        {cmdSottoscorta, &TfrmMagazzino::cmdSottoscortaClick}, {cmdEsporta, &TfrmMagazzino::cmdEsportaClick},
        {cmdGuida, &TfrmMagazzino::cmdGuidaClick},     {cmdEsci, &TfrmMagazzino::cmdEsciClick},
        {cmdPrimo, &TfrmMagazzino::cmdPrimoClick},     {cmdIndietro, &TfrmMagazzino::cmdIndietroClick},
        {cmdAvanti, &TfrmMagazzino::cmdAvantiClick},   {cmdUltimo, &TfrmMagazzino::cmdUltimoClick},
        {impFornitore, &TfrmMagazzino::impFornitoreClick},
    };
    for (const auto& [c, slot] : pictures) connect(c, &PictureCommand::clicked, this, slot);
    const std::pair<QPushButton*, void (TfrmMagazzino::*)()> buttons[] = {
        {btnAggiungi, &TfrmMagazzino::btnAggiungiClick}, {btnSottrai, &TfrmMagazzino::btnSottraiClick},
        {btnValore, &TfrmMagazzino::btnValoreClick},     {btnCalcola, &TfrmMagazzino::btnCalcolaClick},
        {btnScorpora, &TfrmMagazzino::btnScorporaClick}, {btnPneumatici, &TfrmMagazzino::btnPneumaticiClick},
    };
    for (const auto& [b, slot] : buttons) connect(b, &QPushButton::clicked, this, slot);
}

void TfrmMagazzino::showEvent(QShowEvent* e)
{
    StandingWindow::showEvent(e);
    // Each time the window is shown (not when the system restores it) it starts on a new card.
    if (!e->spontaneous()) cmdNuovoClick();
}

void TfrmMagazzino::loadCard(const CardRecord& r, int number) { m_card->loadCard(r, number); }

void TfrmMagazzino::cmdNuovoClick() { m_card->newCard(); }
void TfrmMagazzino::cmdDuplicaClick() { m_card->duplicate(); }
void TfrmMagazzino::cmdPrimoClick() { m_card->first(); }
void TfrmMagazzino::cmdIndietroClick() { m_card->previous(); }
void TfrmMagazzino::cmdAvantiClick() { m_card->next(); }
void TfrmMagazzino::cmdUltimoClick() { m_card->last(); }
void TfrmMagazzino::cmdEsciClick() { close(); }

bool TfrmMagazzino::prepareSave()
{
    if (Trim(txtCodice->text()).isEmpty()) {
        Msg::warning(kCodiceRequired);
        txtCodice->setFocus();
        return false;
    }
    const std::pair<QLineEdit*, const QString&> defaults[] = {
        {txtGiacenza, kZero}, {txtSottoscorta, kZero}, {txtPercIva, kZero}, {txtCosto, kZeroMoney},
        {txtValore, kZeroMoney}, {txtPrezzo, kZeroMoney}, {txtPrezzo_con_Iva, kZeroMoney},
    };
    for (const auto& [field, value] : defaults)
        if (Trim(field->text()).isEmpty()) field->setText(value);
    QString stock = txtGiacenza->text(), threshold = txtSottoscorta->text();
    if (!NormaliseStockAtSave(stock, threshold)) {
        Msg::warning(kAccessError);
        return false;
    }
    txtGiacenza->setText(stock);
    txtSottoscorta->setText(threshold);
    // A picture command takes no focus, so no field exit has run: the save recomputes.
    btnCalcolaClick();
    btnValoreClick();
    return true;
}

void TfrmMagazzino::cmdSalvaClick()
{
    if (prepareSave()) m_card->save();
}

void TfrmMagazzino::btnCalcolaClick()
{
    PriceTexts t{txtPrezzo->text(), txtPercIva->text(), txtPrezzo_con_Iva->text()};
    const bool ok = CalcolaPrezzoConIva(t);
    if (!ok) Msg::warning(kCalcolaInvalid);
    txtPrezzo->setText(t.prezzo);
    txtPercIva->setText(t.percIva);
    txtPrezzo_con_Iva->setText(t.prezzoConIva);
    if (!ok) txtPrezzo_con_Iva->setFocus();
}

void TfrmMagazzino::btnScorporaClick()
{
    PriceTexts t{txtPrezzo->text(), txtPercIva->text(), txtPrezzo_con_Iva->text()};
    const bool ok = ScorporaIva(t);
    if (!ok) Msg::warning(kScorporaInvalid);
    txtPrezzo->setText(t.prezzo);
    txtPercIva->setText(t.percIva);
    txtPrezzo_con_Iva->setText(t.prezzoConIva);
    if (!ok) txtPrezzo_con_Iva->setFocus();
}

void TfrmMagazzino::btnValoreClick()
{
    StockValueTexts t{txtCosto->text(), txtGiacenza->text(), txtValore->text()};
    CalcolaValore(t);
    txtCosto->setText(t.costo);
    txtGiacenza->setText(t.giacenza);
    txtValore->setText(t.valore);
}

void TfrmMagazzino::btnAggiungiClick() { OpenGiacenza(this, txtGiacenza, true); }
void TfrmMagazzino::btnSottraiClick() { OpenGiacenza(this, txtGiacenza, false); }
void TfrmMagazzino::btnPneumaticiClick() { OpenDatiPneumatici(this); }

void TfrmMagazzino::cmdWebClick()
{
    const QString marca = Trim(txtMarca->text());
    if (marca.isEmpty()) {
        Msg::warning(kWebNeedsMarca);
        txtMarca->setFocus();
        return;
    }
    // The query is encoded, so "&" or "#" in a brand or model cannot cut or change it.
    const QString query = marca + QLatin1Char(' ') + Trim(txtModello->text());
    try {
        TMisc::Open(QLatin1Char('"') + kWebSearchAddress + QString::fromLatin1(QUrl::toPercentEncoding(query))
                    + QLatin1Char('"'));
    } catch (const std::exception&) {
        Msg::warning(kWebFailed);
    }
}

void TfrmMagazzino::cmdTrovaClick()
{
    TfrmTrovaMagazzino w(this);
    w.lblMemory->setText(kMode);
    runModal(&w);
}

void TfrmMagazzino::cmdSottoscortaClick()
{
    TfrmSottoscorta w(this);
    runModal(&w);
}

// The article export window comes with the inventory.
void TfrmMagazzino::cmdEsportaClick() {}

void TfrmMagazzino::impFornitoreClick() { OpenPicker(QStringLiteral("TrovaFornitori"), this, kMode); }

void TfrmMagazzino::cmdFileClick() { OpenAllegaCartella(this, kMode); }
void TfrmMagazzino::cmdStampaClick() { PrintCardSheet(this, ArticleCardSheet(*this)); }
void TfrmMagazzino::cmdPDFClick() { ExportCardSheetPdf(ArticleCardSheet(*this), kSchedaArticoloPdf); }
void TfrmMagazzino::cmdGuidaClick() { ShowHelp(this, kMagazzinoHelpTitle, MagazzinoHelpParagraphs()); }

void RegisterWarehouseWindows()
{
    if (frmMagazzino) RegisterCard(kMode, frmMagazzino->card());
}
