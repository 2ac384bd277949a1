/*
 * Builds the warehouse article card window. The constructor creates the fields and buttons, then
 * describes them in a CardFrameSetup and hands it to a CardFrame, which runs the generic card
 * actions. The setup covers record bindings, the Return chain with its number rules, the sections,
 * commands, hints, tab order, help and printed sheet. The window's own code handles the price, VAT
 * and stock-value buttons, the stock and tyre dialogs, the web search, and the search, low-stock
 * and export dialogs. Save reaches prepareSave through the beforeSave hook, which checks and
 * completes the number fields with the same PriceMath computations the buttons use, before the
 * frame writes the card.
 */
#include "warehouse/Magazzino.h"
#include "common/dates.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/ui/CardFrame.h"
#include "common/ui/CardRegistry.h"
#include "common/ui/FieldConventions.h"
#include "common/ui/FieldText.h"
#include "common/ui/FocusSelection.h"
#include "common/ui/Modal.h"
#include "common/ui/OpenURL.h"
#include "common/ui/PictureCommand.h"
#include "common/ui/Widgets.h"
#include "warehouse/DatiPneumatici.h"
#include "warehouse/ExpMagazzino.h"
#include "warehouse/Giacenza.h"
#include "warehouse/PriceMath.h"
#include "warehouse/SchedaArticolo.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/TrovaMagazzino.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QUrl>

// Set elsewhere; RegisterWarehouseWindows does nothing while it is null.
TfrmMagazzino* frmMagazzino = nullptr;

// Computed once, during static initialisation, from the article archive's own file name.
const QString TfrmMagazzino::kFileName = ArticleArchive().fileName();
const QString TfrmMagazzino::kCodiceRequired =
    QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare il codice articolo.");
const QString TfrmMagazzino::kCalcolaInvalid = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo e l'aliquota IVA prima di premere il "
    "pulsante Calcola.");
const QString TfrmMagazzino::kScorporaInvalid = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo IVA inclusa e l'aliquota IVA prima di "
    "premere il pulsante Scorpora.");
const QString TfrmMagazzino::kValoreInvalid = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il costo e la giacenza prima di premere il "
    "pulsante Calcola valore.");
const QString TfrmMagazzino::kWebNeedsMarca = QStringLiteral(
    "Attenzione: per poter effettuare una ricerca sul Web \u00E8 necessario compilare il campo relativo alla marca "
    "dell'articolo.");
const QString TfrmMagazzino::kWebFailed = QStringLiteral(
    "Attenzione: il sistema non permette di collegarsi al motore di ricerca di Google.\n\r\n\rAccertarsi che la "
    "propria connessione a Internet funzioni correttamente.");
const QString TfrmMagazzino::kWebSearchAddress = QStringLiteral("https://www.google.com/search?q=");

namespace {
// The caller mode under which the card is registered; the search dialog and the supplier picker
// also receive it.
const QString kMode = QStringLiteral("magazzino");
// Texts of an empty money field and an empty whole-number field, shared by the new-card defaults
// and prepareSave.
const QString kZeroMoney = QStringLiteral("0,00");
const QString kZero = QStringLiteral("0");

// Whether a computed text fits the card field that receives it, which would cut it otherwise.
bool Fits(const QLineEdit* field, const QString& text) { return text.size() <= field->maxLength(); }

// Small widgets that stand right of a field: buttons or a unit caption, side by side.
QWidget* Beside(QWidget* parent, std::initializer_list<QWidget*> widgets)
{
    // The box is parented to the given parent, and its layout places the widgets in list order, 2
    // pixels apart with a 2-pixel gap on the left.
    auto* box = new QWidget(parent);
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(2, 0, 0, 0);
    h->setSpacing(2);
    for (QWidget* w : widgets) h->addWidget(w);
    return box;
}
}  // namespace

TfrmMagazzino::TfrmMagazzino(QWidget* parent) : StandingWindow(parent)
{
    setObjectName(QStringLiteral("frmMagazzino"));
    setWindowTitle(QStringLiteral(" Tarvelio 2.0 - Magazzino Autoricambi"));
    resize(1016, 713);
    SetProcessFormats();
    // The controls must exist before the setup below refers to them by pointer.
    buildControls();
    QWidget* panel = CardPanel(this);

    CardFrameSetup f;
    f.mode = kMode;
    CardWindowSetup& s = f.card;
    // Card fields are read from and written to this archive.
    s.archive = ArticleArchive();
    // Each record field name is bound to the widget that shows it; the six labels at the end are
    // hidden and carry the tyre data and the folder pair, so they travel with the card without
    // being seen.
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
        {"Cartella", lblCartella},       {"CartellaDesc", lblCartellaDesc},
    };
    // A card without a code is not saved, and the frame shows kCodiceRequired for it.
    s.required = {{txtCodice, kCodiceRequired}};
    s.firstField = txtCodice;
    // Access errors are shown as a warning, including the ArchiveError that prepareSave throws for
    // a stock or threshold that is not a number.
    s.accessErrorKind = Msg::Kind::Warning;
    // Duplicate empties the folder pair, so the copy keeps the other data but not the folder
    // labels.
    s.duplicateClears = {lblCartella, lblCartellaDesc};
    // A new card starts with zero money in the four money fields and 0 in stock, threshold and VAT
    // rate, the same texts prepareSave puts into blank fields.
    s.newCardDefaults = [this] {
        for (QLineEdit* e : {txtCosto, txtValore, txtPrezzo, txtPrezzo_con_Iva}) e->setText(kZeroMoney);
        for (QLineEdit* e : {txtPercIva, txtGiacenza, txtSottoscorta}) e->setText(kZero);
    };
    // Runs before the card is written; a false result stops the save.
    s.beforeSave = [this] { return prepareSave(); };

    using namespace FieldRule;
    // Exit handlers that normalise a field's text when it is left: money fields as money, and
    // stock, threshold and rate as whole numbers.
    const auto money = MoneyNumberExit;
    const auto whole = WholeNumberExit;
    // Each entry gives the field, the field Return moves to, the input rule and the exit handler;
    // the chain follows the header's field order and wraps from txtNote back to txtCodice.
    f.fields = {
        {txtCodice, txtTipologia, None},        {txtTipologia, txtMarca, None},
        {txtMarca, txtModello, None},           {txtModello, txtDescrizione, None},
        {txtDescrizione, txtAccessori, None},   {txtAccessori, txtFornitore, None},
        {txtFornitore, txtRecapiti, None},      {txtRecapiti, txtData, None},
        {txtData, txtDocumento, None},          {txtDocumento, txtOrdine, None},
        {txtOrdine, txtGiacenza, None},         {txtGiacenza, txtSottoscorta, Digits, whole(txtGiacenza)},
        {txtSottoscorta, txtCosto, Digits, whole(txtSottoscorta)},
        {txtCosto, txtValore, Money, money(txtCosto)},
        {txtValore, txtPrezzo, Money, money(txtValore)},
        {txtPrezzo, txtPercIva, Money, money(txtPrezzo)},
        {txtPercIva, txtPrezzo_con_Iva, Digits, whole(txtPercIva)},
        {txtPrezzo_con_Iva, txtCollocazione, Money, money(txtPrezzo_con_Iva)},
        {txtCollocazione, txtNote, None},       {txtNote, txtCodice, None},
    };

    // Captions that stand to the right of the threshold and rate fields.
    auto* pezzi = new QLabel(QStringLiteral("pezzi rimasti."), this);
    auto* percento = new QLabel(QStringLiteral("%"), this);
    // Four sections, each with a name, a mark and its fields; the values after each caption place
    // the field in the section grid, and a widget given after them stands to the right of the
    // field.
    f.sections = {
        {"panSezione01", QStringLiteral("A"),
         {{txtCodice, QStringLiteral("Codice articolo:"), 0, 0, 1, 2},
          {btnPneumatici, QString(), 0, 2, 1, 1, nullptr, 170},
          {txtTipologia, QStringLiteral("Tipologia:"), 1, 0, 1, 3},
          {txtMarca, QStringLiteral("Marca:"), 2, 0},
          {txtModello, QStringLiteral("Modello:"), 2, 1, 1, 2},
          {txtDescrizione, QStringLiteral("Descrizione:"), 3, 0},
          {txtAccessori, QStringLiteral("Accessori:"), 3, 1, 1, 2}}},
        {"panSezione02", QStringLiteral("F"),
         {{txtFornitore, QStringLiteral("Fornitore:"), 0, 0, 1, 2},
          {txtRecapiti, QStringLiteral("Recapito preferenziale:"), 0, 2, 1, 1, impFornitore},
          {txtData, QStringLiteral("Data di acquisto:"), 1, 0},
          {txtDocumento, QStringLiteral("Estremi documento di acquisto:"), 1, 1},
          {txtOrdine, QStringLiteral("Modalit\u00E0 di ordine merce:"), 1, 2}}},
        {"panSezione03", QStringLiteral("\u20AC"),
         {{txtGiacenza, QStringLiteral("Giacenza:"), 0, 0, 1, 1, Beside(this, {btnAggiungi, btnSottrai}), 110},
          {txtSottoscorta, QStringLiteral("Avviso sottoscorta n."), 0, 1, 1, 1, pezzi, 110},
          {txtCosto, QStringLiteral("Costo:"), 0, 2, 1, 1, nullptr, 150},
          {txtValore, QStringLiteral("Valore (costo x giacenza):"), 1, 0, 1, 2, btnValore, 150},
          {txtPrezzo, QStringLiteral("Prezzo:"), 1, 2, 1, 1, nullptr, 150},
          {txtPercIva, QStringLiteral("Perc. IVA:"), 2, 0, 1, 1, percento, 60},
          {txtPrezzo_con_Iva, QStringLiteral("Prezzo con IVA:"), 2, 1, 1, 2, Beside(this, {btnCalcola, btnScorpora}), 150}}},
        {"panSezione04", QStringLiteral("N"),
         {{txtCollocazione, QStringLiteral("Collocazione in magazzino:"), 0, 0},
          {txtNote, QStringLiteral("Note:"), 1, 0}}},
    };

    // Turns a member function into a callable bound to this window, for the commands the frame
    // hands back with CardAction::Own.
    const auto own = [this](void (TfrmMagazzino::*slot)()) { return [this, slot] { (this->*slot)(); }; };
    // Commands appear in this order; those marked CardAction::Own call the window's slot, and the
    // frame runs the others itself.
    f.commands = {
        {"cmdNuovo", QStringLiteral("Nuovo"), "Prepara la schermata per la registrazione di una nuova scheda.", CardAction::New},
        {"cmdDuplica", QStringLiteral("Duplica"), "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.", CardAction::Duplicate},
        {"cmdFile", QStringLiteral("Allega file"), "Allega file alla scheda corrente.", CardAction::Attach},
        {"cmdSalva", QStringLiteral("Salva"), "Salva la scheda corrente in archivio.", CardAction::Save},
        {"cmdTrova", QStringLiteral("Trova"), "Trova una scheda in archivio.", CardAction::Own, own(&TfrmMagazzino::cmdTrovaClick)},
        {"cmdStampa", QStringLiteral("Stampa"), "Stampa la scheda corrente.", CardAction::Print},
        {"cmdPDF", QStringLiteral("PDF"), "Esporta la scheda in formato PDF.", CardAction::Pdf},
        {"cmdWeb", QStringLiteral("Cerca sul Web"), "Cerca sul Web, tramite Google, informazioni relative all'articolo corrente.", CardAction::Own, own(&TfrmMagazzino::cmdWebClick)},
        {"cmdSottoscorta", QStringLiteral("Sottoscorta"), "Visualizza l'elenco dei materiali in esaurimento.", CardAction::Own, own(&TfrmMagazzino::cmdSottoscortaClick)},
        {"cmdEsporta", QStringLiteral("Esporta archivio"), "Esporta le schede in archivio in un file di Microsoft Excel.", CardAction::Own, own(&TfrmMagazzino::cmdEsportaClick)},
        {"cmdGuida", QStringLiteral("Guida"), "Visualizza la pagina della guida sensibile al contesto.", CardAction::Help},
        {"cmdEsci", QStringLiteral("Esci"), "Esci da questa schermata di lavoro.", CardAction::Exit},
    };
    f.hints = {
        {impFornitore, "Importa i dati dall'archivio anagrafico dei Fornitori."},
        {btnAggiungi, "Aggiorna la giacenza aggiungendo una certa quantit\u00E0."},
        {btnSottrai, "Aggiorna la giacenza sottraendo una certa quantit\u00E0."},
        {btnValore, "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."},
        {btnCalcola, "Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota indicata."},
        {btnScorpora, "Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base all'aliquota IVA indicata."},
        {btnPneumatici, "Indica i dati relativi agli pneumatici."},
    };
    f.decoration = QStringLiteral("Magazzino");
    // Tab order runs through the fields and then the side buttons; the command pictures are not in
    // it.
    f.tabOrder = {txtCodice, txtTipologia, txtMarca, txtModello, txtDescrizione, txtAccessori, txtFornitore,
                  txtRecapiti, txtData, txtDocumento, txtOrdine, txtGiacenza, txtSottoscorta, txtCosto, txtValore,
                  txtPrezzo, txtPercIva, txtPrezzo_con_Iva, txtCollocazione, txtNote, btnAggiungi, btnSottrai,
                  btnValore, btnCalcola, btnScorpora, btnPneumatici};
    f.helpTitle = kMagazzinoHelp.title;
    f.helpParagraphs = kMagazzinoHelp.paragraphs;
    f.sheetTitle = kSchedaArticoloTitolo;
    f.sheet = ArticleSheetRows();
    f.sheetPdf = kSchedaArticoloPdf;

    // The frame takes the setup by move, so f must not be used after this line.
    m_frame = new CardFrame(panel, std::move(f));
    // Kept for loadCard, the navigation slots and RegisterWarehouseWindows.
    m_card = m_frame->card();
    // Each member pointer is paired with its command name from f.commands, so that after this call
    // cmdNuovo and the others refer to the frame's commands.
    m_frame->takeControls(*this, {{&cmdNuovo, "cmdNuovo"}, {&cmdDuplica, "cmdDuplica"}, {&cmdFile, "cmdFile"},
                                  {&cmdSalva, "cmdSalva"}, {&cmdTrova, "cmdTrova"}, {&cmdStampa, "cmdStampa"},
                                  {&cmdPDF, "cmdPDF"}, {&cmdWeb, "cmdWeb"}, {&cmdSottoscorta, "cmdSottoscorta"},
                                  {&cmdEsporta, "cmdEsporta"}, {&cmdGuida, "cmdGuida"}, {&cmdEsci, "cmdEsci"}});

    // The side buttons are wired here rather than through the frame; the supplier picture is a
    // PictureCommand with its own clicked signal.
    const std::pair<QPushButton*, void (TfrmMagazzino::*)()> buttons[] = {
        {btnAggiungi, &TfrmMagazzino::btnAggiungiClick}, {btnSottrai, &TfrmMagazzino::btnSottraiClick},
        {btnValore, &TfrmMagazzino::btnValoreClick},     {btnCalcola, &TfrmMagazzino::btnCalcolaClick},
        {btnScorpora, &TfrmMagazzino::btnScorporaClick}, {btnPneumatici, &TfrmMagazzino::btnPneumaticiClick},
    };
    for (const auto& [b, slot] : buttons) connect(b, &QPushButton::clicked, this, slot);
    connect(impFornitore, &PictureCommand::clicked, this, &TfrmMagazzino::impFornitoreClick);
}

void TfrmMagazzino::buildControls()
{
    // Each field member is filled through its address with a CardEdit that carries the member's
    // name as object name.
    for (auto [field, name] : std::initializer_list<std::pair<QLineEdit**, const char*>>{
             {&txtCodice, "txtCodice"}, {&txtTipologia, "txtTipologia"}, {&txtMarca, "txtMarca"},
             {&txtModello, "txtModello"}, {&txtDescrizione, "txtDescrizione"}, {&txtAccessori, "txtAccessori"},
             {&txtFornitore, "txtFornitore"}, {&txtRecapiti, "txtRecapiti"}, {&txtData, "txtData"},
             {&txtDocumento, "txtDocumento"}, {&txtOrdine, "txtOrdine"}, {&txtGiacenza, "txtGiacenza"},
             {&txtSottoscorta, "txtSottoscorta"}, {&txtCosto, "txtCosto"}, {&txtValore, "txtValore"},
             {&txtPrezzo, "txtPrezzo"}, {&txtPercIva, "txtPercIva"}, {&txtPrezzo_con_Iva, "txtPrezzo_con_Iva"},
             {&txtCollocazione, "txtCollocazione"}, {&txtNote, "txtNote"}})
        *field = CardEdit(this, name);
    // Whole-number fields are centred and money fields are right-aligned.
    for (QLineEdit* e : {txtGiacenza, txtSottoscorta, txtPercIva}) e->setAlignment(Qt::AlignCenter);
    for (QLineEdit* e : {txtCosto, txtValore, txtPrezzo, txtPrezzo_con_Iva}) e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // These labels only carry card data (tyre values and the folder pair) and are created hidden.
    for (auto [label, name] : std::initializer_list<std::pair<QLabel**, const char*>>{
             {&memConsumo, "memConsumo"}, {&memAderenza, "memAderenza"}, {&memRumore, "memRumore"},
             {&memOnde, "memOnde"}, {&lblCartella, "lblCartella"}, {&lblCartellaDesc, "lblCartellaDesc"}})
        *label = HiddenLabel(this, name);

    // A 30-pixel picture marked F, without a caption, for the supplier import.
    impFornitore = new PictureCommand(MakePicture(QStringLiteral("F"), QSize(30, 30), QColor(0x2E, 0x7D, 0x32)),
                                      QString(), nullptr, this);
    impFornitore->setObjectName(QStringLiteral("impFornitore"));
    // Each button gets its caption and object name, and ClickOnReturn is applied to it.
    for (auto [button, name, caption] : std::initializer_list<std::tuple<QPushButton**, const char*, const char*>>{
             {&btnAggiungi, "btnAggiungi", "+"}, {&btnSottrai, "btnSottrai", "-"},
             {&btnValore, "btnValore", "Calcola valore"}, {&btnCalcola, "btnCalcola", "Calcola"},
             {&btnScorpora, "btnScorpora", "Scorpora"}, {&btnPneumatici, "btnPneumatici", "Dati pneumatici"}}) {
        *button = make<QPushButton>(this, name, QString::fromUtf8(caption));
        ClickOnReturn(*button);
    }
    // The + and - buttons are kept narrow so the pair fits beside the stock field.
    for (QPushButton* b : {btnAggiungi, btnSottrai}) b->setFixedWidth(34);
}

void TfrmMagazzino::showEvent(QShowEvent* e)
{
    StandingWindow::showEvent(e);
    // Each time the window is shown (not when the system restores it) it starts on a new card.
    if (!e->spontaneous()) cmdNuovoClick();
}

void TfrmMagazzino::loadCard(const CardRecord& r, int number) { m_card->loadCard(r, number); }
CardSheet TfrmMagazzino::sheet() const { return m_frame->sheet(); }

// These slots run the frame's generic actions, the same ones its command pictures trigger; the
// navigation slots go straight to the card window.
void TfrmMagazzino::cmdNuovoClick() { m_frame->run(CardAction::New); }
void TfrmMagazzino::cmdDuplicaClick() { m_frame->run(CardAction::Duplicate); }
void TfrmMagazzino::cmdSalvaClick() { m_frame->run(CardAction::Save); }
void TfrmMagazzino::cmdPrimoClick() { m_card->first(); }
void TfrmMagazzino::cmdIndietroClick() { m_card->previous(); }
void TfrmMagazzino::cmdAvantiClick() { m_card->next(); }
void TfrmMagazzino::cmdUltimoClick() { m_card->last(); }
void TfrmMagazzino::cmdFileClick() { m_frame->run(CardAction::Attach); }
void TfrmMagazzino::cmdStampaClick() { m_frame->run(CardAction::Print); }
void TfrmMagazzino::cmdPDFClick() { m_frame->run(CardAction::Pdf); }
void TfrmMagazzino::cmdGuidaClick() { m_frame->run(CardAction::Help); }
void TfrmMagazzino::cmdEsciClick() { m_frame->run(CardAction::Exit); }

// Before the file: defaults, whole stock and threshold, then "Calcola" and "Calcola valore",
// since a picture command takes no focus and no field exit has run. A number field without a
// digit ("," or a lone "-") takes the default of an empty one. A stock or threshold that is not
// a number ends the save with the access warning. A stock, threshold, price with VAT or value
// that its field cannot hold stops the save with the warning of the computation that made it,
// the focus on that field, before any of them is written.
bool TfrmMagazzino::prepareSave()
{
    // Blank number fields receive the same defaults as a new card before anything is read.
    const std::pair<QLineEdit*, const QString&> defaults[] = {
        {txtGiacenza, kZero}, {txtSottoscorta, kZero}, {txtPercIva, kZero}, {txtCosto, kZeroMoney},
        {txtValore, kZeroMoney}, {txtPrezzo, kZeroMoney}, {txtPrezzo_con_Iva, kZeroMoney},
    };
    for (const auto& [field, value] : defaults)
        if (IsBlankNumber(field->text())) field->setText(value);
    // Shows the warning, puts focus on the offending field and ends the save.
    const auto refuse = [](QLineEdit* field, const QString& warning) {
        Msg::warning(warning);
        FocusField(field);
        return false;
    };
    // Stock and threshold are normalised on copies and written back only after every check below
    // has passed, so a refused save leaves the fields as typed.
    QString stock = txtGiacenza->text(), threshold = txtSottoscorta->text();
    // Whole numbers of pieces, as the value's computation reads the stock.
    for (const auto& [field, text] : {std::pair(txtGiacenza, &stock), std::pair(txtSottoscorta, &threshold)}) {
        // For a field capacity of 5, "123456" reads as a whole number, but its six digits exceed
        // the field and give TooLong.
        switch (NormaliseWholeAtSave(*text, field->maxLength())) {
        case WholeFit::Ok:
            break;
        case WholeFit::NotANumber:
            // Thrown rather than refused, so the save ends through the frame's access-error path.
            throw ArchiveError("stock or threshold is not a number");
        case WholeFit::TooLarge:
        case WholeFit::TooLong:
            return refuse(field, kValoreInvalid);
        }
    }
    // A dry run on copies: only a VAT-inclusive price that would not fit stops the save here. A
    // price or rate that does not parse is left to btnCalcolaClick below, which warns and resets
    // the three fields while the save goes on.
    PriceTexts prices{txtPrezzo->text(), txtPercIva->text(), txtPrezzo_con_Iva->text()};
    if (CalcolaPrezzoConIva(prices) && !Fits(txtPrezzo_con_Iva, prices.prezzoConIva))
        return refuse(txtPrezzo_con_Iva, kCalcolaInvalid);
    // Uses the normalised stock copy, the same text that is written to txtGiacenza before
    // btnValoreClick reads it.
    StockValueTexts value{txtCosto->text(), stock, txtValore->text()};
    if (CalcolaValore(value) && !Fits(txtValore, value.valore)) return refuse(txtValore, kValoreInvalid);
    RewriteText(txtGiacenza, stock);
    RewriteText(txtSottoscorta, threshold);
    // Only now are the fields rewritten, first the price with VAT and then the value from cost and
    // stock, so the buttons' own length checks see results already checked above.
    btnCalcolaClick();
    btnValoreClick();
    return true;
}

void TfrmMagazzino::applyPrices(bool (*compute)(PriceTexts&), const QString& warning)
{
    // Works on copies of the three price texts, which compute changes in place.
    PriceTexts t{txtPrezzo->text(), txtPercIva->text(), txtPrezzo_con_Iva->text()};
    // For example, price 100 and rate 22 give a VAT of 22 and a price with VAT of 122, rounded to
    // two decimals and written as money text.
    const bool ok = compute(t);
    if (ok && !(Fits(txtPrezzo, t.prezzo) && Fits(txtPercIva, t.percIva) && Fits(txtPrezzo_con_Iva, t.prezzoConIva))) {
        // A result longer than its field is refused whole: every field stays as it was.
        Msg::warning(warning);
        FocusField(txtPrezzo_con_Iva);
        return;
    }
    // A failed computation has already reset the copies to zero money and rate 0, and these are
    // written back after the warning.
    if (!ok) Msg::warning(warning);
    RewriteText(txtPrezzo, t.prezzo);
    RewriteText(txtPercIva, t.percIva);
    RewriteText(txtPrezzo_con_Iva, t.prezzoConIva);
    // Focus moves to the price with VAT only after the fields have been rewritten.
    if (!ok) FocusField(txtPrezzo_con_Iva);
}

// Calcola adds VAT to the price and Scorpora takes it out of the price with VAT; both share the
// refusal and reset rules of applyPrices.
void TfrmMagazzino::btnCalcolaClick() { applyPrices(&CalcolaPrezzoConIva, kCalcolaInvalid); }
void TfrmMagazzino::btnScorporaClick() { applyPrices(&ScorporaIva, kScorporaInvalid); }

void TfrmMagazzino::btnValoreClick()
{
    // Cost and stock come straight from the fields: cost 2.5 and stock 4, for example, give a
    // value of 10 in money form.
    StockValueTexts t{txtCosto->text(), txtGiacenza->text(), txtValore->text()};
    if (CalcolaValore(t) && !Fits(txtValore, t.valore)) {
        // A value longer than its field is refused: every field stays as it was.
        Msg::warning(kValoreInvalid);
        return;
    }
    // Reached on success and also on a failed parse. In that case CalcolaValore has reset only the
    // unreadable cost or stock and set the value to zero money, and these texts are written
    // without a warning.
    RewriteText(txtCosto, t.costo);
    RewriteText(txtGiacenza, t.giacenza);
    RewriteText(txtValore, t.valore);
}

// The stock dialog edits txtGiacenza, adding with true from Aggiungi and subtracting with false
// from Sottrai.
void TfrmMagazzino::btnAggiungiClick() { OpenGiacenza(this, txtGiacenza, true); }
void TfrmMagazzino::btnSottraiClick() { OpenGiacenza(this, txtGiacenza, false); }
void TfrmMagazzino::btnPneumaticiClick() { OpenDatiPneumatici(this); }

void TfrmMagazzino::cmdWebClick()
{
    // Only the brand is required; an empty model leaves a trailing space in the query before
    // encoding.
    const QString marca = Trim(txtMarca->text());
    if (marca.isEmpty()) {
        Msg::warning(kWebNeedsMarca);
        FocusField(txtMarca);
        return;
    }
    // The query is encoded, so "&" or "#" in a brand or model cannot cut or change it.
    const QString query = marca + QLatin1Char(' ') + Trim(txtModello->text());
    try {
        // The encoded query follows the search address, and the whole address is wrapped in double
        // quotes before TMisc::Open receives it.
        TMisc::Open(QLatin1Char('"') + kWebSearchAddress + QString::fromLatin1(QUrl::toPercentEncoding(query))
                    + QLatin1Char('"'));
    } catch (const ProgramError&) {
        Msg::warning(kWebFailed);
    }
}

void TfrmMagazzino::cmdTrovaClick()
{
    // The dialog lives on this slot's stack with the window as parent, and is destroyed when the
    // slot returns.
    TfrmTrovaMagazzino w(this);
    // The search dialog receives the caller mode in its lblMemory label.
    w.lblMemory->setText(kMode);
    runModal(&w);
}

void TfrmMagazzino::cmdSottoscortaClick()
{
    TfrmSottoscorta w(this);
    runModal(&w);
}

void TfrmMagazzino::cmdEsportaClick()
{
    TfrmExpMagazzino w(this);
    runModal(&w);
}

// The supplier picker is opened by name, with this window and the caller mode.
void TfrmMagazzino::impFornitoreClick() { OpenPicker(QStringLiteral("TrovaFornitori"), this, kMode); }

void RegisterWarehouseWindows()
{
    // Does nothing until frmMagazzino exists; otherwise its card window is registered under the
    // mode text.
    if (frmMagazzino) RegisterCard(kMode, frmMagazzino->card());
}
