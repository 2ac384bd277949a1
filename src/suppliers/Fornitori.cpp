/*
 * Builds the supplier card window and hands its running to a CardFrame. The constructor first
 * creates the field widgets, then fills one CardFrameSetup with the record bindings, the required
 * field, the save hook, per-field rules and next-field chain, the section layout, the command
 * column, hints, tab order, help and print sheet, and gives it to the frame. Standard commands go
 * through the frame's run(); search, recontact list, export and the check buttons open modal
 * windows from this window's own slots. Other subsystems reach the card and the supplier search by
 * the mode name "fornitori" after RegisterSupplierWindows has run.
 */
#include "suppliers/Fornitori.h"
#include "common/HelpTexts.h"
#include "common/dates.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/ui/CardRegistry.h"
#include "common/ui/CardFrame.h"
#include "common/ui/Modal.h"
#include "common/ui/OpenURL.h"
#include "suppliers/ExpFornitori.h"
#include "suppliers/RicontattaFor.h"
#include "suppliers/SchedaFornitore.h"
#include "suppliers/TrovaFornitori.h"
#include "validators/Carta.h"
#include "validators/CodFisc.h"
#include "validators/Iban.h"
#include "validators/PartitaIva.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

// Null here and not set anywhere in this file; while it is null, RegisterSupplierWindows registers
// only the search picker.
TfrmFornitori* frmFornitori = nullptr;

// Computed during static initialization, so SupplierArchive() must be callable before main runs.
const QString TfrmFornitori::kFileName = SupplierArchive().fileName();
const QString TfrmFornitori::kDittaRequired = QStringLiteral(
    "Attenzione: per salvare la scheda \u00E8 necessario indicare la denominazione della Ditta fornitrice.");

namespace {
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

// Registered as entry 0 of the Suppliers chapter; the constructor copies its title and paragraphs
// into the frame setup.
const HelpText& kHelp = RegisterHelp(GuideChapter::Suppliers, 0, QStringLiteral("Anagrafica Fornitori."), helpParagraphs());

}  // namespace

TfrmFornitori::TfrmFornitori(QWidget* parent) : StandingWindow(parent)
{
    setObjectName(QStringLiteral("frmFornitori"));
    setWindowTitle(QStringLiteral(" Tarvelio 2.0 - Anagrafica Fornitori"));
    resize(1016, 713);
    SetProcessFormats();
    // Must come first: the bindings, rules, sections, hints and tab order below all read the
    // widget pointers it sets.
    buildControls();
    // The panel is the parent handed to CardFrame below.
    panContainer = CardPanel(this);

    CardFrameSetup f;
    // The same mode string names this card for RegisterCard, for the supplier search opened by
    // Trova and for the recontact list's LoadCardByMode.
    f.mode = QStringLiteral("fornitori");
    CardWindowSetup& s = f.card;
    s.archive = SupplierArchive();
    // 24 pairs of record field and control; several field names differ from their control names
    // (CodiceFiscale goes with txtCodFisc, NumeroCarta with txtCarta), and the check box is bound
    // to DaRicontattare like the edits.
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
    };
    // The company name is the only required field, with kDittaRequired as its message.
    s.required = {{txtDitta, kDittaRequired}};
    s.firstField = txtDitta;
    s.accessErrorKind = Msg::Kind::Error;
    // A digit field without a digit (a sign or a comma read from the archive) is stored empty.
    s.beforeSave = [this] {
        for (QLineEdit* field : {txtCarta, txtPartitaIva})
            if (IsBlankNumber(field->text())) field->clear();
        // True in every case, so the hook tidies the two fields but never stops a save.
        return true;
    };

    using namespace FieldRule;
    // Each entry is a field, the field after it and its rules; the chain runs in record order and
    // txtNote leads back to txtDitta. The province is trimmed and upper-cased both on release and
    // on exit, the fiscal code and IBAN only on release, the e-mail is trimmed on both, and the
    // card and VAT numbers take the Digits rule.
    f.fields = {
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
    };

    // Five sections, each with its object name, a one-letter tag and its controls; each control
    // carries its caption and grid placement, and some also a widget placed with it: a check
    // button, the e-mail button or the recontact check box.
    f.sections = {
        {"panSezione01", QStringLiteral("D"),
         {{txtDitta, QStringLiteral("Denominazione Ditta:"), 0, 0, 1, 3},
          {txtTitolare, QStringLiteral("Titolare o responsabile:"), 0, 3, 1, 3},
          {txtRecapito, QStringLiteral("Recapito preferenziale:"), 1, 0, 1, 3},
          {txtIndirizzoRes, QStringLiteral("Via / Piazza e numero civico:"), 1, 3, 1, 3},
          {txtProvRes, QStringLiteral("Prov."), 2, 0, 1, 1, nullptr, 88},
          {txtComuneRes, QStringLiteral("Citt\u00E0:"), 2, 1, 1, 2},
          {txtCapRes, QStringLiteral("CAP:"), 2, 3, 1, 1, nullptr, 98},
          {txtPagamento, QStringLiteral("Modalit\u00E0 di pagamento:"), 2, 4, 1, 2}},
         {0, 1, 1, 0, 1, 1}},
        {"panSezione02", QStringLiteral("T"),
         {{txtTelCasa, QStringLiteral("Tel. casa:"), 0, 0},
          {txtTelUff, QStringLiteral("Tel. ufficio:"), 0, 1},
          {txtTelCel, QStringLiteral("Tel. cellulare:"), 0, 2},
          {txtFax, QStringLiteral("Fax:"), 0, 3},
          {txtEmail, QStringLiteral("E-mail:"), 1, 0, 1, 4, btnEmail}}},
        {"panSezione03", QStringLiteral("C"),
         {{txtCodFisc, QStringLiteral("Codice fiscale:"), 0, 0, 1, 1, btnCodFisc},
          {txtCarta, QStringLiteral("Carta di credito n."), 0, 1, 1, 1, btnCarta},
          {txtScadeCarta, QStringLiteral("Scadenza:"), 0, 2},
          {txtPartitaIva, QStringLiteral("Partita IVA:"), 1, 0, 1, 1, btnPartitaIva},
          {txtIban, QStringLiteral("IBAN:"), 1, 1, 1, 2, btnIban}}},
        {"panSezione04", QStringLiteral("A"),
         {{txtArticoli, QStringLiteral("Articoli forniti:"), 0, 0, 1, 2},
          {txtOfferte, QStringLiteral("Offerte e sconti:"), 1, 0},
          {txtOrdine, QStringLiteral("Modalit\u00E0 di ordine merce:"), 1, 1}}},
        {"panSezione05", QStringLiteral("N"),
         {{txtQuestioni, QStringLiteral("Questioni in sospeso:"), 0, 0, 1, 1, chkRicontatta},
          {txtNote, QStringLiteral("Note:"), 1, 0}}},
    };

    // Turns a member slot into a callable bound to this, for the commands whose action is
    // CardAction::Own.
    const auto own = [this](void (TfrmFornitori::*slot)()) { return [this, slot] { (this->*slot)(); }; };
    // The twelve commands top to bottom, each with object name, caption, hint and action; the
    // frame runs the standard actions itself, while Trova, Da ricontattare and Esporta call the
    // slots given with them. These object names are the ones passed to takeControls below.
    f.commands = {
        {"cmdNuovo", QStringLiteral("Nuovo"), "Prepara la schermata per la registrazione di una nuova scheda.", CardAction::New},
        {"cmdDuplica", QStringLiteral("Duplica"), "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.", CardAction::Duplicate},
        {"cmdFile", QStringLiteral("Allega file"), "Allega file alla scheda corrente.", CardAction::Attach},
        {"cmdSalva", QStringLiteral("Salva"), "Salva la scheda corrente in archivio.", CardAction::Save},
        {"cmdTrova", QStringLiteral("Trova"), "Trova una scheda in archivio.", CardAction::Own, own(&TfrmFornitori::cmdTrovaClick)},
        {"cmdAnteprima", QStringLiteral("Anteprima"), "Visualizza l'anteprima di stampa.", CardAction::Preview},
        {"cmdStampa", QStringLiteral("Stampa"), "Stampa la scheda corrente.", CardAction::Print},
        {"cmdPDF", QStringLiteral("PDF"), "Esporta la scheda in formato PDF.", CardAction::Pdf},
        {"cmdRicontatta", QStringLiteral("Da ricontattare"), "Visualizza l'elenco dei Fornitori da ricontattare.", CardAction::Own, own(&TfrmFornitori::cmdRicontattaClick)},
        {"cmdEsporta", QStringLiteral("Esporta"), "Esporta le schede in archivio in un file di Microsoft Excel.", CardAction::Own, own(&TfrmFornitori::cmdEsportaClick)},
        {"cmdGuida", QStringLiteral("Guida"), "Visualizza la pagina della guida sensibile al contesto.", CardAction::Help},
        {"cmdEsci", QStringLiteral("Esci"), "Esci da questa schermata di lavoro.", CardAction::Exit},
    };
    f.hints = {
        {btnCodFisc, "Controlla il codice fiscale."},
        {btnPartitaIva, "Controlla il numero di partita IVA."},
        {btnCarta, "Controlla il numero di carta di credito."},
        {btnIban, "Controlla l'IBAN."},
        {btnEmail, "Invia una e-mail all'indirizzo indicato."},
        {chkRicontatta, "Annota che il Fornitore \u00E8 da ricontattare per questioni in sospeso."},
    };
    f.decoration = QStringLiteral("Fornitori");
    // Tab order: record order, the check box between pending issues and notes.
    f.tabOrder = {txtDitta, txtTitolare, txtRecapito, txtIndirizzoRes, txtProvRes, txtComuneRes, txtCapRes,
                  txtPagamento, txtTelCasa, txtTelUff, txtTelCel, txtFax, txtEmail, txtCodFisc, txtCarta,
                  txtScadeCarta, txtPartitaIva, txtIban, txtArticoli, txtOfferte, txtOrdine, txtQuestioni,
                  chkRicontatta, txtNote};
    // Help texts come from kHelp; the sheet title, rows and PDF name come from SchedaFornitore.
    f.helpTitle = kHelp.title;
    f.helpParagraphs = kHelp.paragraphs;
    f.sheetTitle = kSchedaFornitoreTitolo;
    f.sheet = SupplierSheetRows();
    f.sheetPdf = kSchedaFornitorePdf;

    // f is moved into the frame and must not be read after this line; m_card is taken from the
    // frame, so every card call in this class goes through the frame's card.
    m_frame = new CardFrame(panContainer, std::move(f));
    m_card = m_frame->card();
    // buildControls does not create the commands; the frame gets the address of each command
    // member together with the name of its entry in f.commands.
    m_frame->takeControls(*this, {{&cmdNuovo, "cmdNuovo"}, {&cmdDuplica, "cmdDuplica"}, {&cmdFile, "cmdFile"},
                                  {&cmdSalva, "cmdSalva"}, {&cmdTrova, "cmdTrova"}, {&cmdAnteprima, "cmdAnteprima"},
                                  {&cmdStampa, "cmdStampa"}, {&cmdPDF, "cmdPDF"}, {&cmdRicontatta, "cmdRicontatta"},
                                  {&cmdEsporta, "cmdEsporta"}, {&cmdGuida, "cmdGuida"}, {&cmdEsci, "cmdEsci"}});

    // The check and e-mail buttons are not in the frame's command table, so they are connected
    // here straight to their slots.
    const std::pair<QPushButton*, void (TfrmFornitori::*)()> buttons[] = {
        {btnCodFisc, &TfrmFornitori::btnCodFiscClick},
        {btnPartitaIva, &TfrmFornitori::btnPartitaIvaClick},
        {btnCarta, &TfrmFornitori::btnCartaClick},
        {btnIban, &TfrmFornitori::btnIbanClick},
        {btnEmail, &TfrmFornitori::btnEmailClick},
    };
    for (const auto& [b, slot] : buttons) connect(b, &QPushButton::clicked, this, slot);
}

void TfrmFornitori::buildControls()
{
    // Creates the 22 line edits by object name; the province is a combo and the recontact flag a
    // check box, so they are built apart, followed by the four check buttons marked "?" and the
    // e-mail button marked "@".
    for (auto [field, name] : std::initializer_list<std::pair<QLineEdit**, const char*>>{
             {&txtDitta, "txtDitta"}, {&txtTitolare, "txtTitolare"}, {&txtRecapito, "txtRecapito"},
             {&txtIndirizzoRes, "txtIndirizzoRes"}, {&txtComuneRes, "txtComuneRes"}, {&txtCapRes, "txtCapRes"},
             {&txtPagamento, "txtPagamento"}, {&txtTelCasa, "txtTelCasa"}, {&txtTelUff, "txtTelUff"},
             {&txtTelCel, "txtTelCel"}, {&txtFax, "txtFax"}, {&txtEmail, "txtEmail"},
             {&txtCodFisc, "txtCodFisc"}, {&txtCarta, "txtCarta"}, {&txtScadeCarta, "txtScadeCarta"},
             {&txtPartitaIva, "txtPartitaIva"}, {&txtIban, "txtIban"}, {&txtArticoli, "txtArticoli"},
             {&txtOfferte, "txtOfferte"}, {&txtOrdine, "txtOrdine"}, {&txtQuestioni, "txtQuestioni"},
             {&txtNote, "txtNote"}})
        *field = CardEdit(this, name);
    txtProvRes = ProvinceCombo(this, "txtProvRes");
    chkRicontatta = CardCheckBox(this, "chkRicontatta", QStringLiteral("Da ricontattare"));
    btnCodFisc = CheckButton(this, "btnCodFisc", QStringLiteral("?"));
    btnPartitaIva = CheckButton(this, "btnPartitaIva", QStringLiteral("?"));
    btnCarta = CheckButton(this, "btnCarta", QStringLiteral("?"));
    btnIban = CheckButton(this, "btnIban", QStringLiteral("?"));
    btnEmail = CheckButton(this, "btnEmail", QStringLiteral("@"));
}

void TfrmFornitori::showEvent(QShowEvent* e)
{
    StandingWindow::showEvent(e);
    // Each time the window is shown (not when the system restores it) it starts on a new card.
    if (!e->spontaneous()) cmdNuovoClick();
}

// Loads through m_card, the same card that RegisterSupplierWindows registers under "fornitori".
void TfrmFornitori::loadCard(const CardRecord& r, int number) { m_card->loadCard(r, number); }

// Each of these slots runs the same CardAction as its entry in f.commands.
void TfrmFornitori::cmdNuovoClick() { m_frame->run(CardAction::New); }
void TfrmFornitori::cmdDuplicaClick() { m_frame->run(CardAction::Duplicate); }
void TfrmFornitori::cmdSalvaClick() { m_frame->run(CardAction::Save); }
// The four moves have no entry in the command table and go straight to the card window.
void TfrmFornitori::cmdPrimoClick() { m_card->first(); }
void TfrmFornitori::cmdIndietroClick() { m_card->previous(); }
void TfrmFornitori::cmdAvantiClick() { m_card->next(); }
void TfrmFornitori::cmdUltimoClick() { m_card->last(); }
void TfrmFornitori::cmdEsciClick() { m_frame->run(CardAction::Exit); }
void TfrmFornitori::cmdGuidaClick() { m_frame->run(CardAction::Help); }

void TfrmFornitori::btnEmailClick()
{
    // The address is trimmed but not checked, so an empty field still opens a mail target.
    TMisc::Open(MailtoTarget(Trim(txtEmail->text())));
}

// Search window in supplier mode.
void TfrmFornitori::cmdTrovaClick() { OpenSupplierSearch(this, QStringLiteral("fornitori")); }

void OpenSupplierSearch(QWidget* parent, const QString& mode)
{
    // The search is a local, so it is destroyed when runModal returns and this function ends.
    TfrmTrovaFornitori w(parent);
    // Written before the search runs, so the mode is in place for the whole modal session.
    w.lblMemory->setText(mode);
    runModal(&w);
}

void RegisterSupplierWindows()
{
    // The card is registered only when frmFornitori exists; the picker is registered on every
    // call.
    if (frmFornitori) RegisterCard(QStringLiteral("fornitori"), frmFornitori->card());
    RegisterPicker(QStringLiteral("TrovaFornitori"), OpenSupplierSearch);
}

// Suppliers to recontact.
void TfrmFornitori::cmdRicontattaClick()
{
    // A local modal window like the search; its picks load through the "fornitori" registration.
    TfrmRicontattaFor w(this);
    runModal(&w);
}

// Spreadsheet export.
void TfrmFornitori::cmdEsportaClick()
{
    // Built fresh each time, with its column list made again by its constructor.
    TfrmExpFornitori frm(this);
    runModal(&frm);
}

// Attachment dialog: the six hidden labels go in trimmed and come back through "Applica e chiudi".
void TfrmFornitori::cmdFileClick() { m_frame->run(CardAction::Attach); }

// Card sheet print, preview and PDF.
void TfrmFornitori::cmdStampaClick() { m_frame->run(CardAction::Print); }
void TfrmFornitori::cmdAnteprimaClick() { m_frame->run(CardAction::Preview); }
void TfrmFornitori::cmdPDFClick() { m_frame->run(CardAction::Pdf); }

// Fiscal code check (a code of digits only goes to the VAT number check).
void TfrmFornitori::btnCodFiscClick() { OpenCodFiscCheck(this, Trim(txtCodFisc->text())); }

// VAT number check.
void TfrmFornitori::btnPartitaIvaClick() { OpenPartitaIvaCheck(this, Trim(txtPartitaIva->text())); }

// Credit card check.
void TfrmFornitori::btnCartaClick() { OpenCartaCheck(this, Trim(txtCarta->text())); }

// IBAN check.
void TfrmFornitori::btnIbanClick() { OpenIbanCheck(this, Trim(txtIban->text())); }
