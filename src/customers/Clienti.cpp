/*
 * Builds the customer card window, in which each card holds one customer and one vehicle. The
 * constructor creates the edit fields, the two province combos, the check box and the check
 * buttons. It then fills one CardFrameSetup with the archive, the field bindings, the field chain
 * and rules, the sections, the commands, the hints, the tab order, the help text and the printed
 * sheet, and moves it into a CardFrame. From then on the frame and its CardWindow run the card,
 * and the window keeps its own slots for search, the recontact list, export, vehicle import,
 * e-mail and the four number checks. RegisterCustomerWindows publishes the card under the mode
 * "clienti", the same string the searches and the recontact list use to load cards.
 */
#include "customers/Clienti.h"
#include "common/HelpTexts.h"
#include "common/dates.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/ui/CardFrame.h"
#include "common/ui/CardRegistry.h"
#include "common/ui/Modal.h"
#include "common/ui/OpenURL.h"
#include "customers/ExpClienti.h"
#include "customers/Ricontatta.h"
#include "customers/TrovaClienti.h"
#include "validators/Carta.h"
#include "validators/CodFisc.h"
#include "validators/Iban.h"
#include "validators/PartitaIva.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

// Null until it is set outside this file; RegisterCustomerWindows tests it before it registers the
// card, so calling that function before the window exists registers only the picker.
TfrmClienti* frmClienti = nullptr;

// Used only as the warning paired with txtCliente in the setup's required list, the one required
// field of the card.
const QString TfrmClienti::kClienteRequired =
    QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare il nome del Cliente.");

namespace {
// The help page's paragraphs, in display order; they are passed once to RegisterHelp below.
QStringList helpParagraphs()
{
    return {
        QStringLiteral("L'archivio dei Clienti velocizza la compilazione delle schede dello scadenzario delle "
                       "manutenzioni e del parco automezzi, che possono importarne i dati, ed \u00E8 anche una "
                       "rubrica completa, con l'invio di e-mail e il controllo di codice fiscale, partita IVA, "
                       "numero di carta di credito e IBAN."),
        QStringLiteral("Ogni scheda registra cognome e nome, data e luogo di nascita, l'indirizzo di residenza, "
                       "le modalit\u00E0 di pagamento preferite, i numeri di telefono di casa, dell'ufficio e del "
                       "cellulare, il fax, l'indirizzo e-mail, il recapito preferenziale, il codice fiscale, la "
                       "partita IVA, la carta di credito con la sua scadenza e l'IBAN bancario."),
        QStringLiteral("La scheda registra inoltre il veicolo del Cliente (tipo, marca e modello, colore, data di "
                       "immatricolazione, alimentazione e targa); nel campo Note si pu\u00F2 annotare qualsiasi "
                       "altra informazione."),
        QStringLiteral("Per inserire una scheda premere Nuovo, compilare i campi e premere Salva; per "
                       "modificarne una, visualizzarla con le frecce di scorrimento o con la ricerca, apportare "
                       "le modifiche e premere Salva."),
        QStringLiteral("Le questioni in sospeso si annotano nel campo apposito; spuntando la casella \"Da "
                       "ricontattare\" la scheda entra nell'elenco dei Clienti con questioni in sospeso da "
                       "richiamare (per esempio quando il problema \u00E8 risolto o ci sono novit\u00E0), che si "
                       "apre con il comando Da ricontattare."),
        QStringLiteral("Il comando Duplica permette di tenere pi\u00F9 schede per lo stesso Cliente, per esempio "
                       "una per ogni veicolo, cos\u00EC da richiamare il veicolo giusto quando si compila lo "
                       "scadenzario: visualizzare la scheda gi\u00E0 salvata, premere Duplica, inserire i nuovi "
                       "dati e premere Salva."),
        QStringLiteral("La ricerca combina uno o pi\u00F9 filtri contemporaneamente: per esempio tutti i Clienti "
                       "con un certo tipo di veicolo, oppure quelli con determinate questioni in sospeso e una "
                       "certa parola nelle Note."),
        QStringLiteral("Il comando Allega file collega alla scheda fino a tre file di qualsiasi tipo (per esempio "
                       "la scansione di un documento di identit\u00E0), ciascuno con la sua descrizione, e li "
                       "apre in qualsiasi momento con il pulsante Apri."),
        QStringLiteral("I pulsanti di controllo verificano il codice fiscale, il numero di carta di credito, "
                       "l'IBAN e la partita IVA (una partita IVA valida indica anche l'ufficio provinciale che "
                       "l'ha rilasciata); il pulsante accanto all'E-mail avvia il programma di posta del "
                       "computer con il destinatario gi\u00E0 compilato."),
        QStringLiteral("Ogni scheda pu\u00F2 essere stampata o salvata in formato PDF, e l'intero archivio "
                       "pu\u00F2 essere esportato in un file di Microsoft Excel."),
    };
}

// Registered at namespace scope, so the chapter exists before any window is built; position 0 of
// the Customers chapter, while the export window registers position 2. The constructor copies the
// title and paragraphs from this reference.
const HelpText& kHelp = RegisterHelp(GuideChapter::Customers, 0, QStringLiteral("Anagrafica Clienti."), helpParagraphs());

// The rows of the printed and PDF sheet: a caption, then pieces that are archive fields (Field) or
// literal text (Text). For example "Comune di nascita:" prints the birth town, a blank and the
// province. CapRes and DaRicontattare are bound on screen but have no row here.
std::vector<CardSheetRow> sheetRows()
{
    // Captions are decoded as UTF-8, so non-ASCII captions such as "Modalità pagamento:" depend on
    // the source file staying UTF-8.
    const auto row = [](const char* caption, std::vector<SheetPiece> value) {
        return CardSheetRow{QString::fromUtf8(caption), std::move(value)};
    };
    return {
        row("Cognome e nome:", {Field("Cliente")}),
        row("Data di nascita:", {Field("DataNasc")}),
        row("Comune di nascita:", {Field("ComuneNasc"), Text(QStringLiteral(" ")), Field("ProvNasc")}),
        row("Sesso:", {Field("Sesso")}),
        row("Recapito preferenziale:", {Field("Recapito")}),
        row("Indirizzo di residenza:", {Field("IndirizzoRes")}),
        row("Comune di residenza:", {Field("ComuneRes"), Text(QStringLiteral(" ")), Field("ProvRes")}),
        row("Modalità pagamento:", {Field("Estremi")}),
        row("Tel. casa:", {Field("TelCasa")}),
        row("Tel. ufficio:", {Field("TelUff")}),
        row("Tel. cellulare:", {Field("TelCel")}),
        row("Fax:", {Field("Fax")}),
        row("E-mail:", {Field("Email")}),
        row("Codice fiscale:", {Field("CodiceFiscale")}),
        row("Partita IVA:", {Field("NumeroPartitaIva")}),
        row("Carta di credito:", {Text(QStringLiteral("N. ")), Field("NumeroCarta"),
                                  Text(QStringLiteral("  -  Scadenza: ")), Field("ScadeCarta")}),
        row("IBAN:", {Field("CodiceIban")}),
        row("Tipo veicolo:", {Field("Veicolo")}),
        row("Marca e modello:", {Field("Marca"), Text(QStringLiteral("  -  Colore: ")), Field("Colore")}),
        row("Targa:", {Field("Targa")}),
        row("Data immatricolazione:", {Field("Immatricolazione")}),
        row("Alimentazione:", {Field("Alimentazione")}),
        row("Questioni in sospeso:", {Field("Questioni")}),
        row("Note:", {Field("Note")}),
    };
}
}  // namespace

// The widgets must exist before the setup is filled, because the bindings, field chain, sections
// and tab order all hold their pointers. The frame is built only after the setup is complete, and
// the button connections come last.
TfrmClienti::TfrmClienti(QWidget* parent) : StandingWindow(parent)
{
    setObjectName(QStringLiteral("frmClienti"));
    setWindowTitle(QStringLiteral(" Tarvelio 2.0 - Anagrafica Clienti"));
    resize(1016, 713);
    SetProcessFormats();

    // Creates a named line edit on this window; fields without a member pointer are reached
    // afterwards only through the bindings and by their object names.
    const auto e = [this](const char* name) { return CardEdit(this, name); };
    txtCliente = e("txtCliente");
    QLineEdit* txtDataNasc = e("txtDataNasc");
    QLineEdit* txtComuneNasc = e("txtComuneNasc");
    // The province fields are combos, not line edits, and both get the same province rule mask
    // further down.
    txtProvNasc = ProvinceCombo(this, "txtProvNasc");
    QLineEdit* txtSesso = e("txtSesso");
    QLineEdit* txtRecapito = e("txtRecapito");
    QLineEdit* txtIndirizzoRes = e("txtIndirizzoRes");
    txtProvRes = ProvinceCombo(this, "txtProvRes");
    QLineEdit* txtComuneRes = e("txtComuneRes");
    QLineEdit* txtCapRes = e("txtCapRes");
    QLineEdit* txtEstremi = e("txtEstremi");
    QLineEdit* txtTelCasa = e("txtTelCasa");
    QLineEdit* txtTelUff = e("txtTelUff");
    QLineEdit* txtTelCel = e("txtTelCel");
    QLineEdit* txtFax = e("txtFax");
    txtEmail = e("txtEmail");
    txtCodFisc = e("txtCodFisc");
    txtCarta = e("txtCarta");
    QLineEdit* txtScadeCarta = e("txtScadeCarta");
    txtPartitaIva = e("txtPartitaIva");
    txtIban = e("txtIban");
    QLineEdit* txtVeicolo = e("txtVeicolo");
    QLineEdit* txtMarca = e("txtMarca");
    QLineEdit* txtColore = e("txtColore");
    QLineEdit* txtImmatricolazione = e("txtImmatricolazione");
    QLineEdit* txtAlimentazione = e("txtAlimentazione");
    QLineEdit* txtTarga = e("txtTarga");
    QLineEdit* txtQuestioni = e("txtQuestioni");
    QLineEdit* txtNote = e("txtNote");
    QCheckBox* chkRicontatta = CardCheckBox(this, "chkRicontatta", QStringLiteral("Da ricontattare"));
    QFont ricontatta = chkRicontatta->font();  // the captions' Verdana, in bold
    ricontatta.setBold(true);
    chkRicontatta->setFont(ricontatta);
    txtDataNasc->setAlignment(Qt::AlignCenter);
    txtSesso->setAlignment(Qt::AlignCenter);
    // Small buttons with one-glyph captions; each is placed beside its field as the extra widget
    // of a cell and is wired to its slot at the end of the constructor.
    btnEmail = CheckButton(this, "btnEmail", QStringLiteral("@"));
    btnCodFisc = CheckButton(this, "btnCodFisc", QStringLiteral("?"));
    btnCarta = CheckButton(this, "btnCarta", QStringLiteral("?"));
    btnPartitaIva = CheckButton(this, "btnPartitaIva", QStringLiteral("?"));
    btnIban = CheckButton(this, "btnIban", QStringLiteral("?"));
    impAutomezzo = CheckButton(this, "impAutomezzo", QStringLiteral("A"));

    CardFrameSetup f;
    // "clienti" is the mode string shared with OpenCustomerSearch, OpenPicker, LoadCardByMode and
    // RegisterCard; changing it here alone would break those links.
    f.mode = QStringLiteral("clienti");
    CardWindowSetup& s = f.card;
    // The same archive is given to the recontact list and to the export window, so all three read
    // the same records.
    s.archive = CustomerArchive();
    // Archive field names mapped to widgets. The same names are used by sheetRows, by the export
    // columns and by the recontact filter ("DaRicontattare"), so renaming a field means changing
    // all of them.
    s.bindings = {
        {"Cliente", txtCliente},         {"DataNasc", txtDataNasc},       {"ComuneNasc", txtComuneNasc},
        {"ProvNasc", txtProvNasc},       {"Sesso", txtSesso},             {"Recapito", txtRecapito},
        {"IndirizzoRes", txtIndirizzoRes}, {"ProvRes", txtProvRes},       {"ComuneRes", txtComuneRes},
        {"CapRes", txtCapRes},           {"Estremi", txtEstremi},         {"TelCasa", txtTelCasa},
        {"TelUff", txtTelUff},           {"TelCel", txtTelCel},           {"Fax", txtFax},
        {"Email", txtEmail},             {"CodiceFiscale", txtCodFisc},   {"NumeroCarta", txtCarta},
        {"ScadeCarta", txtScadeCarta},   {"NumeroPartitaIva", txtPartitaIva}, {"CodiceIban", txtIban},
        {"Veicolo", txtVeicolo},         {"Marca", txtMarca},             {"Colore", txtColore},
        {"Immatricolazione", txtImmatricolazione}, {"Alimentazione", txtAlimentazione},
        {"Targa", txtTarga},             {"Questioni", txtQuestioni},     {"Note", txtNote},
        {"DaRicontattare", chkRicontatta},
    };
    // txtCliente is the only required field; kClienteRequired is its warning.
    s.required = {{txtCliente, kClienteRequired}};
    s.firstField = txtCliente;
    s.accessErrorKind = Msg::Kind::Error;
    // A digit field without a digit (a sign or a comma read from the archive) is stored empty.
    s.beforeSave = [this] {
        for (QLineEdit* field : {txtCarta, txtPartitaIva})
            if (IsBlankNumber(field->text())) field->clear();
        // The hook returns true in every case; it only clears the two digit fields.
        return true;
    };

    using namespace FieldRule;
    // One mask that combines the trim and upper flags for both key release and leaving the field;
    // both province combos share it.
    const unsigned province = TrimOnRelease | UpperOnRelease | TrimOnExit | UpperOnExit;
    // Each entry gives a field, the field after it and its rule. The chain follows record order
    // and wraps from txtNote back to txtCliente. chkRicontatta is in the tab order but not in this
    // chain. The two Digits fields are the same two that beforeSave cleans.
    f.fields = {
        {txtCliente, txtDataNasc, None},          {txtDataNasc, txtComuneNasc, None},
        {txtComuneNasc, txtProvNasc, None},       {txtProvNasc, txtSesso, province},
        {txtSesso, txtRecapito, UpperNoTrimOnRelease}, {txtRecapito, txtIndirizzoRes, None},
        {txtIndirizzoRes, txtProvRes, None},      {txtProvRes, txtComuneRes, province},
        {txtComuneRes, txtCapRes, None},          {txtCapRes, txtEstremi, UpperNoTrimOnRelease},
        {txtEstremi, txtTelCasa, None},           {txtTelCasa, txtTelUff, None},
        {txtTelUff, txtTelCel, None},             {txtTelCel, txtFax, None},
        {txtFax, txtEmail, None},                 {txtEmail, txtCodFisc, TrimOnRelease | TrimOnExit},
        {txtCodFisc, txtCarta, TrimOnRelease | UpperOnRelease}, {txtCarta, txtScadeCarta, Digits},
        {txtScadeCarta, txtPartitaIva, None},     {txtPartitaIva, txtIban, Digits},
        {txtIban, txtVeicolo, TrimOnRelease | UpperOnRelease}, {txtVeicolo, txtMarca, None},
        {txtMarca, txtColore, None},              {txtColore, txtImmatricolazione, None},
        {txtImmatricolazione, txtAlimentazione, None}, {txtAlimentazione, txtTarga, None},
        {txtTarga, txtQuestioni, UpperNoTrimOnRelease}, {txtQuestioni, txtNote, None},
        {txtNote, txtCliente, None},
    };

    // Row span is always 1. The column span defaults to 1, the extra widget (a check button or the
    // check box) to none, and the width to 0; only the province combos (88), Sesso (70) and CapRes
    // (98) pass a width.
    const auto c = [](QWidget* field, const char* caption, int row, int column, int columnSpan = 1,
                      QWidget* extra = nullptr, int width = 0) {
        return CardCell{field, QString::fromUtf8(caption), row, column, 1, columnSpan, extra, width};
    };
    // In the first panel each row spans exactly twelve grid columns (for example 0-4, 5-7, 8-10
    // and 11 in row 0), and its trailing list has twelve entries, one for each of those columns 0
    // to 11. The other panels give no such list.
    f.sections = {
        {"panSezione01", QStringLiteral("C"),
         {c(txtCliente, "Cognome e nome o ragione sociale:", 0, 0, 5), c(txtDataNasc, "Data di nascita:", 0, 5, 3),
          c(txtComuneNasc, "Comune di nascita:", 0, 8, 3), c(txtProvNasc, "Prov.", 0, 11, 1, nullptr, 88),
          c(txtSesso, "Sesso:", 1, 0, 1, nullptr, 70), c(txtRecapito, "Recapito preferenziale:", 1, 1, 5),
          c(txtIndirizzoRes, "Residente in Via / Piazza e numero civico:", 1, 6, 5),
          c(txtProvRes, "Prov.", 1, 11, 1, nullptr, 88), c(txtComuneRes, "Comune di residenza:", 2, 0, 5),
          c(txtCapRes, "CAP:", 2, 5, 2, nullptr, 98), c(txtEstremi, "Modalità di pagamento:", 2, 7, 5)},
         {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
        {"panSezione02", QStringLiteral("T"),
         {c(txtTelCasa, "Tel. casa:", 0, 0), c(txtTelUff, "Tel. ufficio:", 0, 1), c(txtTelCel, "Tel. cellulare:", 0, 2),
          c(txtFax, "Fax:", 1, 0), c(txtEmail, "E-mail:", 1, 1, 2, btnEmail)}},
        {"panSezione03", QStringLiteral("F"),
         {c(txtCodFisc, "Codice fiscale:", 0, 0, 1, btnCodFisc), c(txtCarta, "Carta di credito n.", 0, 1, 1, btnCarta),
          c(txtScadeCarta, "Scadenza:", 0, 2), c(txtPartitaIva, "Partita IVA:", 1, 0, 1, btnPartitaIva),
          c(txtIban, "IBAN:", 1, 1, 2, btnIban)}},
        {"panSezione04", QStringLiteral("V"),
         {c(txtVeicolo, "Tipo veicolo:", 0, 0), c(txtMarca, "Marca e modello:", 0, 1), c(txtColore, "Colore:", 0, 2),
          c(txtImmatricolazione, "Data immatricolazione:", 1, 0), c(txtAlimentazione, "Alimentazione:", 1, 1),
          c(txtTarga, "Targa:", 1, 2, 1, impAutomezzo)}},
        {"panSezione05", QStringLiteral("N"),
         {c(txtQuestioni, "Questioni in sospeso:", 0, 0, 1, chkRicontatta), c(txtNote, "Note:", 1, 0)}},
    };

    // Turns a member-function pointer into a callable bound to this window; only the
    // CardAction::Own commands carry one.
    const auto own = [this](void (TfrmClienti::*slot)()) { return [this, slot] { (this->*slot)(); }; };
    // Built-in actions (New, Duplicate, Attach, Save, Preview, Print, Pdf, Help, Exit) are carried
    // out by the frame; Trova, Da ricontattare and Esporta call this window's own slots through
    // own().
    f.commands = {
        {"cmdNuovo", QStringLiteral("Nuovo"), "Prepara la schermata per la registrazione di una nuova scheda.", CardAction::New},
        {"cmdDuplica", QStringLiteral("Duplica"), "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.", CardAction::Duplicate},
        {"cmdFile", QStringLiteral("Allega file"), "Allega file alla scheda corrente.", CardAction::Attach},
        {"cmdSalva", QStringLiteral("Salva"), "Salva la scheda corrente in archivio.", CardAction::Save},
        {"cmdTrova", QStringLiteral("Trova"), "Trova una scheda in archivio.", CardAction::Own, own(&TfrmClienti::cmdTrovaClick)},
        {"cmdAnteprima", QStringLiteral("Anteprima"), "Visualizza l'anteprima di stampa.", CardAction::Preview},
        {"cmdStampa", QStringLiteral("Stampa"), "Stampa la scheda corrente.", CardAction::Print},
        {"cmdPDF", QStringLiteral("PDF"), "Esporta la scheda in formato PDF.", CardAction::Pdf},
        {"cmdRicontatta", QStringLiteral("Da ricontattare"), "Visualizza l'elenco dei Clienti da ricontattare.", CardAction::Own, own(&TfrmClienti::cmdRicontattaClick)},
        {"cmdEsporta", QStringLiteral("Esporta"), "Esporta le schede in archivio in un file di Microsoft Excel.", CardAction::Own, own(&TfrmClienti::cmdEsportaClick)},
        {"cmdGuida", QStringLiteral("Guida"), "Visualizza la pagina della guida sensibile al contesto.", CardAction::Help},
        {"cmdEsci", QStringLiteral("Esci"), "Esci da questa schermata di lavoro.", CardAction::Exit},
    };
    // Hints for the controls that are not fields: the check buttons, the vehicle import button and
    // the recontact check box.
    f.hints = {
        {btnEmail, "Invia una e-mail all'indirizzo indicato."},
        {btnCodFisc, "Controlla il codice fiscale."},
        {btnCarta, "Controlla il numero di carta di credito."},
        {btnPartitaIva, "Controlla il numero di partita IVA."},
        {btnIban, "Controlla l'IBAN."},
        {impAutomezzo, "Importa i dati dal parco automezzi."},
        {chkRicontatta, "Annota che il Cliente \u00E8 da ricontattare per questioni in sospeso."},
    };
    f.decoration = QStringLiteral("Clienti");
    // Tab order: record order, the check box between pending issues and notes.
    f.tabOrder = {txtCliente, txtDataNasc, txtComuneNasc, txtProvNasc, txtSesso, txtRecapito, txtIndirizzoRes,
                  txtProvRes, txtComuneRes, txtCapRes, txtEstremi, txtTelCasa, txtTelUff, txtTelCel, txtFax,
                  txtEmail, txtCodFisc, txtCarta, txtScadeCarta, txtPartitaIva, txtIban, txtVeicolo, txtMarca,
                  txtColore, txtImmatricolazione, txtAlimentazione, txtTarga, txtQuestioni, chkRicontatta, txtNote};
    // Title and paragraphs come from the registration above, so the window's help and the guide
    // chapter show the same text.
    f.helpTitle = kHelp.title;
    f.helpParagraphs = kHelp.paragraphs;
    f.sheetTitle = QStringLiteral("SCHEDA ANAGRAFICA CLIENTE");
    f.sheet = sheetRows();
    f.sheetPdf = QStringLiteral("Cliente.pdf");

    // The setup is moved into the frame and must not be used afterwards. This window is also the
    // CardFrameControls whose own controls the frame takes over in takeControls.
    m_frame = new CardFrame(CardPanel(this), std::move(f));
    m_card = m_frame->card();
    m_frame->takeControls(*this, {});

    // Pairs each check or import button with its slot; clicked's bool argument is dropped because
    // the slots take none.
    const std::pair<QPushButton*, void (TfrmClienti::*)()> buttons[] = {
        {btnEmail, &TfrmClienti::btnEmailClick},         {btnCodFisc, &TfrmClienti::btnCodFiscClick},
        {btnCarta, &TfrmClienti::btnCartaClick},         {btnPartitaIva, &TfrmClienti::btnPartitaIvaClick},
        {btnIban, &TfrmClienti::btnIbanClick},           {impAutomezzo, &TfrmClienti::impAutomezzoClick},
    };
    for (const auto& [b, slot] : buttons) connect(b, &QPushButton::clicked, this, slot);
}

// The base handler runs first.
void TfrmClienti::showEvent(QShowEvent* e)
{
    StandingWindow::showEvent(e);
    // Each time the window is shown it starts on a blank card; the province lists keep their
    // selected item, which only New clears.
    if (!e->spontaneous()) m_card->newCard(false);
}

// The search opens in mode "clienti", so a record picked there is loaded into this card.
void TfrmClienti::cmdTrovaClick() { OpenCustomerSearch(this, QStringLiteral("clienti")); }

// The list window lives on the stack, so it exists only while runModal runs; the same holds for
// the export window below.
void TfrmClienti::cmdRicontattaClick()
{
    TfrmRicontatta w(this);
    runModal(&w);
}

void TfrmClienti::cmdEsportaClick()
{
    TfrmExpClienti w(this);
    runModal(&w);
}

// The vehicle search writes the six vehicle fields of the card on screen.
void TfrmClienti::impAutomezzoClick() { OpenPicker(QStringLiteral("TrovaFlotta"), this, QStringLiteral("clienti")); }

// The address is trimmed before it goes into the mail target, so blanks around it do not reach the
// mail program.
void TfrmClienti::btnEmailClick()
{
    TMisc::Open(MailtoTarget(Trim(txtEmail->text())));
}

// Fiscal code check (a code of digits only goes to the VAT number check).
void TfrmClienti::btnCodFiscClick() { OpenCodFiscCheck(this, Trim(txtCodFisc->text())); }
// Like the fiscal code check, each number check gets the trimmed field text and this window as its
// parent.
void TfrmClienti::btnPartitaIvaClick() { OpenPartitaIvaCheck(this, Trim(txtPartitaIva->text())); }
void TfrmClienti::btnCartaClick() { OpenCartaCheck(this, Trim(txtCarta->text())); }
void TfrmClienti::btnIbanClick() { OpenIbanCheck(this, Trim(txtIban->text())); }

// The search picker is registered even when frmClienti is still null; it is the same function
// cmdTrovaClick opens.
void RegisterCustomerWindows()
{
    if (frmClienti) RegisterCard(QStringLiteral("clienti"), frmClienti->card());
    RegisterPicker(QStringLiteral("TrovaClienti"), OpenCustomerSearch);
}
