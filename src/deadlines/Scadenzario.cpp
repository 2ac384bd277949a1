/*
 * Implements the maintenance deadline window: a start panel and a hidden card panel. The card
 * panel's controls are described once in a CardFrameSetup and handed to CardFrame, which then runs
 * new, duplicate, save, print, help and exit. Before each save, checkCard validates the date, time
 * and required fields and composes the hidden Ora and DataScadenza labels. The global
 * frmScadenzario pointer lets other code read the year archive path held in lblFile and the start
 * panel's calendar. The remaining buttons open the searches, lists and exports modally over this
 * window.
 */
#include "deadlines/Scadenzario.h"
#include "common/dates.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/ui/CardFrame.h"
#include "common/ui/CardRegistry.h"
#include "common/ui/CardWindow.h"
#include "common/ui/FieldConventions.h"
#include "common/ui/Modal.h"
#include "common/ui/Msg.h"
#include "common/ui/PictureCommand.h"
#include "common/ui/Widgets.h"
#include "common/ui/ComboText.h"
#include "common/ui/FocusSelection.h"
#include "deadlines/Confermati.h"
#include "deadlines/DaConfermare.h"
#include "deadlines/ExpGiornaliere.h"
#include "deadlines/ExpImminenti.h"
#include "deadlines/ExpMensili.h"
#include "deadlines/ExpScadenzario.h"
#include "deadlines/NonConfermati.h"
#include "deadlines/Scadenze.h"
#include "deadlines/TrovaScadenzario.h"
#include "validators/CodFisc.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Global handle to the deadline window. OpenYearArchive, CalendarDate and RegisterDeadlineWindows
// each test it for null before use, so code elsewhere can run when the window does not exist.
TfrmScadenzario* frmScadenzario = nullptr;

namespace {
// Given to the card window as its insertedMessage.
const QString kSaved = QStringLiteral("La scheda corrente \u00E8 stata salvata in archivio.");
// Shown by checkCard when the month text is not one of the month names that MonthNumber
// recognises.
const QString kMonthWarning = QStringLiteral(
    "Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r"
    "Per poter salvare la scheda \u00E8 necessario indicare una data valida.");

// Builds the save warnings of checkCard: a fixed opening, then the missing item, then a closing
// full stop.
QString need(const char* what)
{
    return QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare ") + QString::fromUtf8(what) +
           QLatin1Char('.');
}

// A field that must be chosen from its list.
QString choose(const char* what)
{
    return QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario selezionare ") +
           QString::fromUtf8(what) + QStringLiteral(" dal menu a cascata.");
}

// Two-digit, zero-padded numbers for the combo lists: numbers(0, 3) gives 00, 01, 02, 03, and the
// list is empty when from exceeds to.
QStringList numbers(int from, int to)
{
    QStringList l;
    for (int i = from; i <= to; ++i) l << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return l;
}

// Builds a window of type W owned by owner as a local and runs it modally; the window is destroyed
// when this function returns.
template <class W>
void openModal(QWidget* owner)
{
    W w(owner);
    runModal(&w);
}
}  // namespace

// The order below matters. panContainer must exist before buildCardControls parents the controls
// to it, and the controls must exist before the bindings, field rules and sections below take
// their pointers.
TfrmScadenzario::TfrmScadenzario(QWidget* parent) : StandingWindow(parent)
{
    setObjectName(QStringLiteral("frmScadenzario"));
    setWindowTitle(QStringLiteral(" Tarvelio 2.0 - Scadenzario Manutenzioni"));
    resize(1016, 713);
    SetProcessFormats();
    buildStartPanel();
    panContainer = CardPanel(this);
    // The card panel starts hidden behind the start panel.
    panContainer->hide();
    buildCardControls();

    CardFrameSetup f;
    f.mode = QStringLiteral("scadenzario");
    f.attachments = false;
    CardWindowSetup& s = f.card;
    // The year archive, whose path is read from lblFile each time it is needed.
    s.archive = OpenYearArchive();
    // Maps each archive field to its widget; Ora and DataScadenza go to hidden labels that
    // checkCard fills from the combos.
    s.bindings = {
        {"Giorno", txtGiorno},          {"Mese", txtMese},
        {"Anno", lblAnno, nullptr, true}, {"DataScadenza", lblData, nullptr, true},
        {"OreApp", txtOreApp},          {"MinutiApp", txtMinutiApp},
        {"Ora", lblOra, nullptr, true}, {"Avviso", txtAvviso},
        {"Conducente", txtConducente},  {"CodiceFiscale", txtCodFisc},
        {"Recapito", txtRecapito},      {"Veicolo", txtVeicolo},
        {"Marca", txtMarca},            {"Modello", txtModello},
        {"Colore", txtColore},          {"Alimentazione", txtAlimentazione},
        {"Targa", txtTarga},            {"Manutenzione", txtManutenzione},
        {"Dettagli", txtDettagli},      {"Ricambi", txtOfficina},
        {"Costo", txtCosto},            {"Contatto", txtContatto},
        {"Note", txtNote},              {"AppDaConfermare", chkDaConfermare},
        {"Effettuata", chkEffettuata},
    };
    s.firstField = txtGiorno;
    s.accessErrorKind = Msg::Kind::Error;
    s.insertedMessage = kSaved;
    // A new card starts at 00:00 with a zero cost.
    s.newCardDefaults = [this] { setTime00(); txtCosto->setText(QStringLiteral("0,00")); };
    // checkCard runs before each save; it warns about the first failing field and moves the focus
    // there.
    s.beforeSave = [this] { return checkCard(); };
    // A duplicate keeps everything but the date and time. Day and month are emptied, the time
    // returns to 00:00, and the four combos lose their list selection, so the copy needs a new
    // date before checkCard accepts it.
    s.onDuplicate = [this] {
        txtGiorno->setEditText(QString());
        txtMese->setEditText(QString());
        setTime00();
        for (QComboBox* c : {txtGiorno, txtMese, txtOreApp, txtMinutiApp}) ClearComboSelection(c);
    };

    using namespace FieldRule;
    // Each PickOnly combo gets an exit action that calls KeepOnlyListedText on that same combo.
    const auto pick = [](QComboBox* c) { return [c] { KeepOnlyListedText(c); }; };
    // Each entry gives a field, the field that follows it, its input rule and an optional exit
    // action; the chain visits every field once and wraps from txtNote back to txtGiorno.
    f.fields = {
        {txtGiorno, txtMese, PickOnly, pick(txtGiorno)},
        {txtMese, txtOreApp, PickOnly, pick(txtMese)},
        {txtOreApp, txtMinutiApp, PickOnly, pick(txtOreApp)},
        {txtMinutiApp, txtAvviso, PickOnly, pick(txtMinutiApp)},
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
        {txtCosto, txtContatto, Money, MoneyNumberExit(txtCosto)},
        {txtContatto, txtNote, None},
        {txtNote, txtGiorno, None},
    };
    // The date and the time under their group captions; the notice between its two labels.
    const auto label = [this](const QString& t, bool bold = false) {
        // Captions in Verdana 9, bold on request, parented to the card panel so they live as long
        // as it does.
        auto* l = new QLabel(t, panContainer);
        QFont font(QStringLiteral("Verdana"), 9);
        font.setBold(bold);
        l->setFont(font);
        return l;
    };
    lblAnno->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    // Right-aligned against txtAvviso in the next column; the trailing label after txtAvviso
    // completes the phrase.
    QLabel* avvisa = label(QStringLiteral("Avvisa n."));
    avvisa->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Four sections, each with a one-letter key. In the date section, the bold captions fill row 0
    // above day, month, year, hours and minutes in row 1, and the notice spans four columns of row
    // 2.
    f.sections = {
        {"panSezione01", QStringLiteral("D"),
         {{label(QStringLiteral(" Data scadenza: "), true), QString(), 0, 0, 1, 3},
          {label(QStringLiteral(" Ora appuntamento: "), true), QString(), 0, 3, 1, 2},
          {txtGiorno, QStringLiteral("Giorno:"), 1, 0, 1, 1, nullptr, 80},
          {txtMese, QStringLiteral("Mese:"), 1, 1, 1, 1, nullptr, 160},
          {lblAnno, QString(), 1, 2},
          {txtOreApp, QStringLiteral("Ore:"), 1, 3, 1, 1, label(QStringLiteral(":")), 80},
          {txtMinutiApp, QStringLiteral("Minuti:"), 1, 4, 1, 1, nullptr, 80},
          {avvisa, QString(), 2, 0},
          {txtAvviso, QString(), 2, 1, 1, 4, label(QStringLiteral("giorni prima della scadenza.")), 70}}},
        {"panSezione02", QStringLiteral("P"),
         {{txtConducente, QStringLiteral("Proprietario o responsabile:"), 0, 0},
          {txtRecapito, QStringLiteral("Recapito preferenziale:"), 0, 1},
          {txtCodFisc, QStringLiteral("Codice fiscale:"), 1, 0, 1, 1, btnCodFisc}}},
        {"panSezione03", QStringLiteral("V"),
         {{txtVeicolo, QStringLiteral("Tipo veicolo:"), 0, 0},
          {txtMarca, QStringLiteral("Marca:"), 0, 1},
          {txtModello, QStringLiteral("Modello:"), 0, 2},
          {txtColore, QStringLiteral("Colore:"), 1, 0},
          {txtAlimentazione, QStringLiteral("Alimentazione:"), 1, 1},
          {txtTarga, QStringLiteral("Targa:"), 1, 2}}},
        {"panSezione04", QStringLiteral("M"),
         {{txtManutenzione, QStringLiteral("Tipo manutenzione:"), 0, 0, 1, 2},
          {txtCosto, QStringLiteral("Costo intervento:"), 0, 2},
          {txtDettagli, QStringLiteral("Dettagli intervento:"), 1, 0, 1, 3},
          {txtOfficina, QStringLiteral("Ricambi sostituiti:"), 2, 0, 1, 3},
          {txtContatto, QStringLiteral("Meccanico esecutore:"), 3, 0},
          {chkDaConfermare, QString(), 3, 1},
          {chkEffettuata, QString(), 3, 2},
          {txtNote, QStringLiteral("Note:"), 4, 0, 1, 3}}},
    };
    // Turns a member slot into a callable bound to this window, for the commands handled here
    // rather than by the frame.
    const auto own = [this](void (TfrmScadenzario::*slot)()) { return [this, slot] { (this->*slot)(); }; };
    // CardAction::Own commands call the slot given with them; the others run the frame's own
    // action.
    f.commands = {
        {"cmdNuovo", QStringLiteral("Nuovo"), "Prepara la schermata per la registrazione di una nuova scheda.",
         CardAction::New},
        {"cmdDuplica", QStringLiteral("Duplica"),
         "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.",
         CardAction::Duplicate},
        {"cmdImporta", QStringLiteral("Importa dati"), "Importa i dati dalla Flotta Automezzi.", CardAction::Own,
         own(&TfrmScadenzario::cmdImportaClick)},
        {"cmdSalva", QStringLiteral("Salva"), "Salva la scheda corrente in archivio.", CardAction::Save},
        {"cmdTrova", QStringLiteral("Trova"), "Trova una scheda in archivio.", CardAction::Own,
         own(&TfrmScadenzario::cmdTrovaClick)},
        {"cmdStampa", QStringLiteral("Stampa"), "Stampa la scheda corrente.", CardAction::Print},
        {"cmdEsporta", QStringLiteral("Esporta archivio"),
         "Esporta le schede in archivio in un file di Microsoft Excel.", CardAction::Own,
         own(&TfrmScadenzario::cmdEsportaClick)},
        {"cmdDaConfermare", QStringLiteral("Da confermare"),
         "Visualizza l'elenco degli appuntamenti in attesa di conferma.", CardAction::Own,
         own(&TfrmScadenzario::cmdDaConfermareClick)},
        {"cmdDaEffettuare", QStringLiteral("Da effettuare"),
         "Visualizza il riepilogo delle manutenzioni da effettuare, sia scadute che non.", CardAction::Own,
         own(&TfrmScadenzario::cmdDaEffettuareClick)},
        {"cmdEffettuate", QStringLiteral("Effettuate"), "Visualizza il riepilogo storico delle manutenzioni effettuate.",
         CardAction::Own, own(&TfrmScadenzario::cmdEffettuateClick)},
        {"cmdGuida", QStringLiteral("Guida"), "Visualizza la pagina della guida sensibile al contesto.",
         CardAction::Help},
        {"cmdEsci", QStringLiteral("Esci"), "Esci da questa schermata di lavoro.", CardAction::Exit},
    };
    f.hints = {
        {btnCodFisc, "Controlla il codice fiscale."},
        {chkDaConfermare, "Spunta questa casella per annotare che l'appuntamento \u00E8 in attesa di conferma."},
        {chkEffettuata, "Spunta questa casella per annotare che la manutenzione \u00E8 stata effettuata."},
    };
    // Tab order follows the grid: cost comes right after the maintenance type, and the two check
    // boxes come before the notes.
    f.tabOrder = {txtGiorno, txtMese, txtOreApp, txtMinutiApp, txtAvviso, txtConducente, txtCodFisc,
                  txtRecapito, txtVeicolo, txtMarca, txtModello, txtColore, txtAlimentazione, txtTarga,
                  txtManutenzione, txtCosto, txtDettagli, txtOfficina, txtContatto, chkDaConfermare,
                  chkEffettuata, txtNote};
    f.decoration = QStringLiteral("Scadenzario");
    f.helpTitle = ScadenzarioHelpTitle();
    f.helpParagraphs = ScadenzarioHelpParagraphs();
    f.sheetTitle = QStringLiteral("SCHEDA SCADENZA MANUTENZIONE");
    const QString blank = QStringLiteral(" ");
    // The printed rows: the date prints as day, month and year joined by spaces, the time as
    // hours:minutes, and four blank rows close the sheet.
    f.sheet = {
        {QStringLiteral("Data scadenza:"), {Field("Giorno"), Text(blank), Field("Mese"), Text(blank), Field("Anno")}},
        {QStringLiteral("Ora appuntamento:"), {Field("OreApp"), Text(QStringLiteral(":")), Field("MinutiApp")}},
        {QStringLiteral("Giorni preavviso:"), {Field("Avviso")}},
        {QStringLiteral("Proprietario o responsabile:"), {Field("Conducente")}},
        {QStringLiteral("Codice fiscale:"), {Field("CodiceFiscale")}},
        {QStringLiteral("Recapito preferenziale:"), {Field("Recapito")}},
        {QStringLiteral("Tipo veicolo:"), {Field("Veicolo")}},
        {QStringLiteral("Marca:"), {Field("Marca")}},
        {QStringLiteral("Modello:"), {Field("Modello")}},
        {QStringLiteral("Colore:"), {Field("Colore")}},
        {QStringLiteral("Alimentazione:"), {Field("Alimentazione")}},
        {QStringLiteral("Targa:"), {Field("Targa")}},
        {QStringLiteral("Tipo manutenzione:"), {Field("Manutenzione")}},
        {QStringLiteral("Dettagli intervento:"), {Field("Dettagli")}},
        {QStringLiteral("Ricambi sostituiti:"), {Field("Ricambi")}},
        {QStringLiteral("Costo intervento:"), {Field("Costo")}},
        {QStringLiteral("Meccanico esecutore:"), {Field("Contatto")}},
        {QStringLiteral("Note:"), {Field("Note")}},
        {QStringLiteral("Appuntamento da confermare:"), {Field("AppDaConfermare")}},
        {QStringLiteral("Manutenzione effettuata:"), {Field("Effettuata")}},
        {blank, {Text(blank)}}, {blank, {Text(blank)}}, {blank, {Text(blank)}}, {blank, {Text(blank)}},
    };
    // f is moved into the frame and is not used after this point.
    m_frame = new CardFrame(panContainer, std::move(f));
    m_card = m_frame->card();
    // Pairs each command-button member with its command name from f.commands.
    m_frame->takeControls(*this, {{&cmdNuovo, "cmdNuovo"}, {&cmdDuplica, "cmdDuplica"}, {&cmdImporta, "cmdImporta"},
                                  {&cmdSalva, "cmdSalva"}, {&cmdTrova, "cmdTrova"}, {&cmdStampa, "cmdStampa"},
                                  {&cmdEsporta, "cmdEsporta"}, {&cmdDaConfermare, "cmdDaConfermare"},
                                  {&cmdDaEffettuare, "cmdDaEffettuare"}, {&cmdEffettuate, "cmdEffettuate"},
                                  {&cmdGuida, "cmdGuida"}, {&cmdEsci, "cmdEsci"}});
    // The deadline lists pass this name to LoadCardByMode and the search receives it in lblMemory,
    // so their picks reach this card.
    RegisterCard(QStringLiteral("Scadenzario"), m_card);
    connect(btnCodFisc, &QPushButton::clicked, this, &TfrmScadenzario::btnCodFiscClick);
}

// Creates every card control on panContainer. The combos get their lists here: days 01 to 31, the
// month items, hours 00 to 23 and minutes 00 to 59.
void TfrmScadenzario::buildCardControls()
{
    QWidget* p = panContainer;
    txtGiorno = CardCombo(p, "txtGiorno", numbers(1, 31));
    txtMese = CardCombo(p, "txtMese", Scadenze::MonthItems());
    // The year shows in large bold plain text; ANNO is its initial text, and checkCard appends its
    // trimmed text to the date.
    lblAnno = make<QLabel>(p, "lblAnno", QStringLiteral("ANNO"));
    lblAnno->setTextFormat(Qt::PlainText);
    QFont yearFont(QStringLiteral("Verdana"), 20);
    yearFont.setBold(true);
    lblAnno->setFont(yearFont);
    lblData = HiddenLabel(p, "lblData");
    txtOreApp = CardCombo(p, "txtOreApp", numbers(0, 23));
    txtMinutiApp = CardCombo(p, "txtMinutiApp", numbers(0, 59));
    // Runs after both time combos exist, since it writes into both.
    setTime00();
    lblOra = HiddenLabel(p, "lblOra");
    txtAvviso = CardEdit(p, "txtAvviso");
    txtAvviso->setAlignment(Qt::AlignCenter);
    txtConducente = CardEdit(p, "txtConducente");
    txtCodFisc = CardEdit(p, "txtCodFisc");
    txtRecapito = CardEdit(p, "txtRecapito");
    txtVeicolo = CardEdit(p, "txtVeicolo");
    txtMarca = CardEdit(p, "txtMarca");
    txtModello = CardEdit(p, "txtModello");
    txtColore = CardEdit(p, "txtColore");
    txtAlimentazione = CardEdit(p, "txtAlimentazione");
    txtTarga = CardEdit(p, "txtTarga");
    txtManutenzione = CardEdit(p, "txtManutenzione");
    txtDettagli = CardEdit(p, "txtDettagli");
    txtOfficina = CardEdit(p, "txtOfficina");
    txtCosto = CardEdit(p, "txtCosto");
    txtCosto->setText(QStringLiteral("0,00"));
    txtContatto = CardEdit(p, "txtContatto");
    txtNote = CardEdit(p, "txtNote");
    chkDaConfermare = CardCheckBox(p, "chkDaConfermare", QStringLiteral("Appuntamento da confermare"));
    chkEffettuata = CardCheckBox(p, "chkEffettuata", QStringLiteral("Manutenzione effettuata"));
    btnCodFisc = CheckButton(p, "btnCodFisc", QStringLiteral("?"));
    // Holds the year archive path that archivePath, and through it OpenYearArchive, reads;
    // FilePath is its initial text.
    lblFile = HiddenLabel(p, "lblFile", QStringLiteral("FilePath"));
}

// Sets the edit text rather than a list index, so both combos show 00 with no item selected.
void TfrmScadenzario::setTime00()
{
    txtOreApp->setEditText(QStringLiteral("00"));
    txtMinutiApp->setEditText(QStringLiteral("00"));
}

// Returns false at the first failing check, in the order listed, after a warning and a focus move,
// so an empty day is reported before a one-digit day. Only when every check passes does it compose
// lblOra and lblData, which the bindings store as Ora and DataScadenza.
bool TfrmScadenzario::checkCard()
{
    // Clears the list selection of the four combos before their text is read, as onDuplicate also
    // does.
    for (QComboBox* c : {txtGiorno, txtMese, txtOreApp, txtMinutiApp}) ClearComboSelection(c);
    // A cost without a digit ("," or a lone "-") is saved as an empty one.
    if (IsBlankNumber(txtCosto->text())) txtCosto->setText(QStringLiteral("0,00"));

    // The texts are trimmed, so a day typed as 5 has size 1 and fails the two-digit check.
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
        // Hour, minutes and notice hold what their lists and filters allow, however it came in.
        {!IsListedText(txtOreApp, ore), txtOreApp, choose("l'ora dell'appuntamento")},
        {!IsListedText(txtMinutiApp, minuti), txtMinutiApp, choose("i minuti dell'ora dell'appuntamento")},
        {Trim(txtAvviso->text()).isEmpty(), txtAvviso, need("i giorni di preavviso")},
        {!IsStrANumber(Trim(txtAvviso->text())), txtAvviso, need("i giorni di preavviso usando soltanto cifre")},
        {Trim(txtVeicolo->text()).isEmpty(), txtVeicolo, need("il tipo di veicolo")},
        {Trim(txtMarca->text()).isEmpty(), txtMarca, need("la marca del veicolo")},
        {Trim(txtModello->text()).isEmpty(), txtModello, need("il modello del veicolo")},
        {Trim(txtTarga->text()).isEmpty(), txtTarga, need("il numero di targa del veicolo")},
        {Trim(txtManutenzione->text()).isEmpty(), txtManutenzione, need("il tipo di manutenzione da effettuare")},
    };
    for (const auto& c : checks) {
        if (!c.fails) continue;
        Msg::warning(c.warning);
        FocusField(c.field);
        return false;
    }
    // For example, hours 09 and minutes 30 give 09:30.
    lblOra->setText(ore + QLatin1Char(':') + minuti);
    // Empty when the month text is not a known month name; that case gets its own warning.
    const QString month = Scadenze::MonthNumber(mese);
    if (month.isEmpty()) {
        Msg::warning(kMonthWarning);
        FocusField(txtMese);
        return false;
    }
    // Joins the day, the month number and the year label as day/month/year. A day of 31 in a
    // 30-day month gives a text that IsDate rejects, and the focus goes to the day.
    lblData->setText(giorno + QLatin1Char('/') + month + QLatin1Char('/') + Trim(lblAnno->text()));
    if (!IsDate(Trim(lblData->text()))) {
        Msg::plain(QStringLiteral("Attenzione: la data ") + Trim(lblData->text()) +
                   QStringLiteral(" non esiste.\n\r\n\rPer poter salvare la scheda \u00E8 necessario indicare una "
                                  "data valida."));
        FocusField(txtGiorno);
        return false;
    }
    return true;
}

// The trimmed lblFile text, which OpenYearArchive reads through the global pointer.
QString TfrmScadenzario::archivePath() const { return Trim(lblFile->text()); }
CardSheet TfrmScadenzario::sheet() const { return m_frame->sheet(); }
void TfrmScadenzario::loadCard(const CardRecord& r, int number) { m_card->loadCard(r, number); }

// These buttons run the same CardAction as the frame commands of the same names, so both routes
// behave alike.
void TfrmScadenzario::cmdNuovoClick() { m_frame->run(CardAction::New); }
void TfrmScadenzario::cmdDuplicaClick() { m_frame->run(CardAction::Duplicate); }
void TfrmScadenzario::cmdSalvaClick() { m_frame->run(CardAction::Save); }
// Record navigation goes straight to the card window.
void TfrmScadenzario::cmdPrimoClick() { m_card->first(); }
void TfrmScadenzario::cmdIndietroClick() { m_card->previous(); }
void TfrmScadenzario::cmdAvantiClick() { m_card->next(); }
void TfrmScadenzario::cmdUltimoClick() { m_card->last(); }
void TfrmScadenzario::cmdEsciClick() { close(); }
void TfrmScadenzario::imgGuidaClick() { m_frame->run(CardAction::Help); }
void TfrmScadenzario::cmdStampaClick() { m_frame->run(CardAction::Print); }
// Checks the trimmed fiscal code in its own window.
void TfrmScadenzario::btnCodFiscClick() { OpenCodFiscCheck(this, Trim(txtCodFisc->text())); }

// The vehicle search writes the vehicle and its owner into this card.
void TfrmScadenzario::cmdImportaClick() { OpenPicker(QStringLiteral("TrovaFlotta"), this, QStringLiteral("scadenzario")); }

// The search gets Scadenzario as its caller mode, the name this card is registered under.
void TfrmScadenzario::cmdTrovaClick()
{
    TfrmTrovaScadenzario w(this);
    w.lblMemory->setText(QStringLiteral("Scadenzario"));
    runModal(&w);
}

// The lists: appointments to confirm, jobs still to do, jobs done.
void TfrmScadenzario::cmdDaConfermareClick() { openModal<TfrmDaConfermare>(this); }
// TfrmConfermati lists the cards with Effettuata at no, the jobs still to do; TfrmNonConfermati
// lists those at yes.
void TfrmScadenzario::cmdDaEffettuareClick() { openModal<TfrmConfermati>(this); }
void TfrmScadenzario::cmdEffettuateClick() { openModal<TfrmNonConfermati>(this); }
void TfrmScadenzario::cmdEsportaClick() { openModal<TfrmExpScadenzario>(this); }
// The exports of the start panel: imminent, of the calendar's day, of its month.
void TfrmScadenzario::btnOKClick() { openModal<TfrmExpImminenti>(this); }
// The daily and monthly exports read this window's calendar through CalendarDate.
void TfrmScadenzario::btnGiornoClick() { openModal<TfrmExpGiornaliere>(this); }
void TfrmScadenzario::btnMeseClick() { openModal<TfrmExpMensili>(this); }

// The path lambda runs at each use, so it follows lblFile as it is at that moment; it gives an
// empty path when the window is absent.
ArchiveDescription OpenYearArchive()
{
    return DeadlineArchive([] { return frmScadenzario ? frmScadenzario->archivePath() : QString(); });
}

// Registers the card under the lowercase mode that the frame and the vehicle import use, and under
// the capitalised name that the lists and the search use; does nothing when the window is absent.
void RegisterDeadlineWindows()
{
    if (!frmScadenzario) return;
    RegisterCard(QStringLiteral("scadenzario"), frmScadenzario->card());
    RegisterCard(QStringLiteral("Scadenzario"), frmScadenzario->card());
}
