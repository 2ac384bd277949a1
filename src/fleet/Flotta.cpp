/*
 * The vehicle card window. It creates its own edits, combo boxes, check box and two buttons, then
 * describes the whole card in a CardFrameSetup and hands it to a CardFrame, which takes over the
 * controls. The setup covers the archive, the field bindings, the required fields, the Return
 * chain with its field rules, the layout sections, commands, hints, tab order, help text and
 * printed sheet. Most slots forward a CardAction to the frame or a move to the card. Trova, In
 * vendita and Esporta each open their own modal window. The constructor's order matters: the
 * controls must exist before the bindings copy their pointers, and panContainer must exist before
 * the frame is built on it.
 */
#include "fleet/Flotta.h"
#include "common/HelpTexts.h"
#include "common/dates.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/ui/CardFrame.h"
#include "common/ui/CardRegistry.h"
#include "common/ui/Modal.h"
#include "fleet/Disponibili.h"
#include "fleet/ExpFlotta.h"
#include "fleet/TrovaFlotta.h"
#include "validators/CodFisc.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

// Starts null. RegisterFleetWindows registers the card only once this points at a window.
TfrmFlotta* frmFlotta = nullptr;

// The items of the vehicle type combo, in this order; the header comment counts 19 of them.
const QStringList TfrmFlotta::kVeicoli = {
    QStringLiteral("Autobus"),        QStringLiteral("Autocarro"),  QStringLiteral("Autovettura"),
    QStringLiteral("Camper"),         QStringLiteral("Ciclomotore"), QStringLiteral("Furgoncino"),
    QStringLiteral("Furgone"),        QStringLiteral("Imbarcazione"), QStringLiteral("Mezzo agricolo"),
    QStringLiteral("Motocarro"),      QStringLiteral("Motociclo"),  QStringLiteral("Motoscafo"),
    QStringLiteral("Natante"),        QStringLiteral("Rimorchio"),  QStringLiteral("Roulotte"),
    QStringLiteral("Scooter"),        QStringLiteral("Trattore"),   QStringLiteral("Veicolo edile"),
    QStringLiteral("Yacht"),
};
// The items of the fuel combo. The fuels named in HelpParagraphs are the same six.
const QStringList TfrmFlotta::kAlimentazioni = {
    QStringLiteral("Benzina"), QStringLiteral("Diesel"), QStringLiteral("Elettricit\u00E0"),
    QStringLiteral("GPL"),     QStringLiteral("Ibrida"), QStringLiteral("Metano"),
};
// The items of the vehicle condition combo, in this order.
const QStringList TfrmFlotta::kStati = {
    QStringLiteral("Ottimo"),       QStringLiteral("Buono"),    QStringLiteral("Discreto"),
    QStringLiteral("Utilizzabile"), QStringLiteral("Precario"), QStringLiteral("Da rottamare"),
};

namespace {
// The text of the warning tied to each required field. Callers pass the rest of the sentence,
// ending with its own full stop.
QString Required(const char* what)
{
    return QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare ") + QString::fromUtf8(what);
}

QStringList HelpParagraphs()
{
    return {
        QStringLiteral("Ogni scheda del Parco Automezzi registra il tipo di veicolo, la marca e il modello, i numeri "
                       "di targa e di telaio, la data di immatricolazione, il colore, l'alimentazione (benzina, "
                       "diesel, elettricit\u00E0, GPL, ibrida o metano), i cavalli fiscali, la cilindrata, la data "
                       "e il prezzo di acquisto, i km al litro, il numero di posti, il peso massimo in tonnellate, "
                       "il numero di assi, gli impianti e gli accessori, la destinazione e l'uso, i numeri "
                       "dell'apparato Telepass e della tessera Viacard, i pneumatici montati e la compatibilit\u00E0 "
                       "ambientale."),
        QStringLiteral("Si possono annotare gli estremi del libretto di circolazione e del certificato di "
                       "propriet\u00E0, gli incidenti subiti, la compagnia di assicurazione e lo stato attuale del "
                       "veicolo, oltre al proprietario o responsabile con il suo codice fiscale e il recapito "
                       "preferenziale."),
        QStringLiteral("A ogni scheda si possono allegare file di qualsiasi tipo, per esempio la scansione del "
                       "libretto di circolazione, del certificato di propriet\u00E0 e del contratto di "
                       "assicurazione."),
        QStringLiteral("Per inserire una nuova scheda premere Nuovo, compilare i campi e premere Salva; i campi Tipo "
                       "veicolo, Marca, Modello e Targa sono obbligatori. Alcuni dati del proprietario si possono "
                       "compilare rapidamente importandoli dall'archivio dei Clienti."),
        QStringLiteral("Per aggiornare una scheda richiamarla con la ricerca o con le frecce di scorrimento "
                       "(precedente, successiva, prima, ultima), apportare le modifiche e premere Salva."),
        QStringLiteral("Il pulsante Trova cerca con chiavi parziali (una o pi\u00F9 parole consecutive dei campi di "
                       "testo) e con uno o pi\u00F9 filtri contemporaneamente, per esempio tutti i veicoli di un "
                       "proprietario o quelli con determinate note; i risultati si possono stampare."),
        QStringLiteral("Una casella annota che il veicolo \u00E8 stato messo in vendita, e lo fa comparire "
                       "nell'elenco visualizzato dal pulsante In vendita."),
        QStringLiteral("Il pulsante Stampa stampa ogni scheda; l'intero archivio pu\u00F2 essere esportato in un "
                       "file di Microsoft Excel."),
    };
}

// Page 0 of the fleet chapter. Its title and paragraphs feed f.helpTitle and f.helpParagraphs.
const HelpText& kHelp = RegisterHelp(GuideChapter::Fleet, 0, QStringLiteral("Parco Automezzi."), HelpParagraphs());

// The card sheet: each value as it stands on screen, trimmed; rows 2 and 11 join two fields.
std::vector<CardSheetRow> SheetRows()
{
    // Only rows with a field name are listed. Use, weight, axles, the libretto details and the
    // for-sale flag are not printed on the sheet.
    std::vector<CardSheetRow> rows;
    // A null field name marks a row whose value is replaced below, after the loop.
    const std::pair<const char*, const char*> single[] = {
        {"Tipo veicolo:", "Veicolo"}, {"Marca e modello:", nullptr}, {"Colore:", "Colore"},
        {"Alimentazione:", "Alimentazione"}, {"Targa:", "Targa"}, {"Impianti e accessori:", "Impianti"},
        {"Telaio:", "Telaio"}, {"Data immatricolazione:", "Immatricolazione"}, {"Cilindrata:", "Cilindrata"},
        {"Cavalli fiscali:", "Cavalli"}, {"Data acquisto:", nullptr}, {"Apparato Telepass:", "Telepass"},
        {"Numero posti:", "Posti"}, {"Tessera Viacard:", "Viacard"}, {"Km al litro:", "Litro"},
        {"Pneumatici:", "Pneumatici"}, {"Compatibilit\u00E0 ambientale:", "Ambientale"},
        {"Compagnia assicurazione:", "Compagnia"}, {"Incidenti subiti:", "Incidenti"},
        {"Stato veicolo:", "Stato"}, {"Proprietario o responsabile:", "Conducente"},
        {"Codice fiscale:", "CodiceFiscale"}, {"Recapito preferenziale:", "Recapito"}, {"Note:", "Note"},
    };
    // Each row starts with a single Field value; the two null rows receive Field(nullptr) for the
    // moment.
    for (const auto& [caption, field] : single) rows.push_back({QString::fromUtf8(caption), {Field(field)}});
    // Index 1 is "Marca e modello", counted from zero. Adding a row above it would make these
    // assignments overwrite the wrong row.
    rows[1].value = {Field("Marca"), Text(QStringLiteral(" ")), Field("Modello")};
    // Index 10 is "Data acquisto". The date and the price are printed on one row, separated by "
    // -  Prezzo: ".
    rows[10].value = {Field("DataAcq"), Text(QStringLiteral("  -  Prezzo: ")), Field("PrezzoAcq")};
    return rows;
}
}  // namespace

TfrmFlotta::TfrmFlotta(QWidget* parent) : StandingWindow(parent)
{
    setObjectName(QStringLiteral("frmFlotta"));
    setWindowTitle(QStringLiteral(" Tarvelio 2.0 - Parco Automezzi"));
    resize(1016, 713);
    SetProcessFormats();
    // Must run before the bindings, required list, field chain and sections, because they all copy
    // these control pointers.
    buildControls();
    // The frame is built inside this panel below, so the panel must exist first.
    panContainer = CardPanel(this);

    CardFrameSetup f;
    // The caller mode shared with the vehicle search: a pick made in mode "flotta" loads the card
    // back into this window.
    f.mode = QStringLiteral("flotta");
    CardWindowSetup& s = f.card;
    s.archive = VehicleArchive();
    // Pairs each record field name with its control. The names need not match: "EstremiLibretto"
    // is bound to txtOfficina. The check box stores the "Disponibile" flag that the for-sale list
    // filters on.
    s.bindings = {
        {"Veicolo", txtVeicolo},         {"Marca", txtMarca},
        {"Modello", txtModello},         {"Colore", txtColore},
        {"Alimentazione", txtAlimentazione}, {"Targa", txtTarga},
        {"Impianti", txtImpianti},       {"Telaio", txtTelaio},
        {"Immatricolazione", txtImmatricolazione}, {"Cilindrata", txtCilindrata},
        {"Cavalli", txtCavalli},         {"DataAcq", txtDataAcq},
        {"PrezzoAcq", txtPrezzoAcq},     {"Telepass", txtTelepass},
        {"Posti", txtPosti},             {"Peso", txtPeso},
        {"Viacard", txtViacard},         {"Litro", txtLitro},
        {"Uso", txtUso},                 {"Pneumatici", txtPneumatici},
        {"Assi", txtAssi},               {"Ambientale", txtAmbientale},
        {"EstremiLibretto", txtOfficina}, {"Compagnia", txtCompagnia},
        {"Incidenti", txtIncidenti},     {"Stato", txtStato},
        {"Conducente", txtConducente},   {"CodiceFiscale", txtCodFisc},
        {"Recapito", txtRecapito},       {"Disponibile", chkDisponibile},
        {"Note", txtNote},
    };
    // The four fields that must be filled in before a save, each with its own warning text.
    s.required = {
        {txtVeicolo, Required("il tipo di veicolo.")},
        {txtMarca, Required("la marca del veicolo.")},
        {txtModello, Required("il modello del veicolo.")},
        {txtTarga, Required("la targa del veicolo.")},
    };
    s.firstField = txtVeicolo;
    // Sets the message kind used for archive access errors.
    s.accessErrorKind = Msg::Kind::Error;
    // Km per litre without a digit (a sign or a comma read from the archive) is stored empty.
    s.beforeSave = [this] {
        if (IsBlankNumber(txtLitro->text())) txtLitro->clear();
        return true;
    };

    using namespace FieldRule;
    // Km per litre: anything but digits becomes "0" on leaving; an empty field stays empty.
    auto litroExit = [this] {
        // Attached below as the exit action of txtLitro, so it runs when focus leaves the field,
        // on top of its Digits rule.
        if (!txtLitro->text().isEmpty() && !IsStrANumber(txtLitro->text())) txtLitro->setText(QStringLiteral("0"));
    };
    // Each entry names the field, the field that Return moves to, its rules and an optional exit
    // action. The chain wraps from Note back to Tipo veicolo, and leaves out the check box. Plate
    // and fiscal code are trimmed and uppercased on release.
    f.fields = {
        {txtVeicolo, txtMarca, None},           {txtMarca, txtModello, None},
        {txtModello, txtColore, None},          {txtColore, txtAlimentazione, None},
        {txtAlimentazione, txtTarga, None},     {txtTarga, txtImpianti, TrimOnRelease | UpperOnRelease},
        {txtImpianti, txtTelaio, None},         {txtTelaio, txtImmatricolazione, None},
        {txtImmatricolazione, txtCilindrata, None}, {txtCilindrata, txtCavalli, None},
        {txtCavalli, txtDataAcq, None},         {txtDataAcq, txtPrezzoAcq, None},
        {txtPrezzoAcq, txtTelepass, None},      {txtTelepass, txtPosti, None},
        {txtPosti, txtPeso, None},              {txtPeso, txtViacard, None},
        {txtViacard, txtLitro, None},           {txtLitro, txtUso, Digits, litroExit},
        {txtUso, txtPneumatici, None},          {txtPneumatici, txtAssi, None},
        {txtAssi, txtAmbientale, None},         {txtAmbientale, txtOfficina, None},
        {txtOfficina, txtCompagnia, None},      {txtCompagnia, txtIncidenti, None},
        {txtIncidenti, txtStato, None},         {txtStato, txtConducente, None},
        {txtConducente, txtCodFisc, None},      {txtCodFisc, txtRecapito, TrimOnRelease | UpperOnRelease},
        {txtRecapito, txtNote, None},           {txtNote, txtVeicolo, None},
    };

    // Four sections: vehicle data, owner, notes, for sale. Each item gives a control, its caption
    // and numbers for its grid place. The owner and fiscal code items also carry the import and
    // check buttons. The check box has an empty caption because its own text labels it.
    f.sections = {
        {"panSezione01", QStringLiteral("A"),
         {{txtVeicolo, QStringLiteral("Tipo veicolo:"), 0, 0},
          {txtMarca, QStringLiteral("Marca:"), 0, 1},
          {txtModello, QStringLiteral("Modello:"), 0, 2},
          {txtColore, QStringLiteral("Colore:"), 0, 3},
          {txtAlimentazione, QStringLiteral("Alimentazione:"), 1, 0},
          {txtTarga, QStringLiteral("Targa:"), 1, 1},
          {txtImpianti, QStringLiteral("Impianti e accessori:"), 1, 2, 1, 2},
          {txtTelaio, QStringLiteral("Telaio:"), 2, 0},
          {txtImmatricolazione, QStringLiteral("Data immatricolazione:"), 2, 1},
          {txtCilindrata, QStringLiteral("Cilindrata:"), 2, 2},
          {txtCavalli, QStringLiteral("Cavalli fiscali:"), 2, 3},
          {txtDataAcq, QStringLiteral("Data acquisto:"), 3, 0},
          {txtPrezzoAcq, QStringLiteral("Prezzo acquisto:"), 3, 1},
          {txtTelepass, QStringLiteral("Apparato Telepass:"), 3, 2},
          {txtPosti, QStringLiteral("Numero posti:"), 3, 3},
          {txtPeso, QStringLiteral("Peso massimo (in t):"), 4, 0},
          {txtViacard, QStringLiteral("Tessera Viacard:"), 4, 1},
          {txtLitro, QStringLiteral("Km al litro:"), 4, 2},
          {txtUso, QStringLiteral("Destinazione ed uso:"), 4, 3},
          {txtPneumatici, QStringLiteral("Pneumatici:"), 5, 0, 1, 2},
          {txtAssi, QStringLiteral("Numero assi:"), 5, 2},
          {txtAmbientale, QStringLiteral("Compatibilit\u00E0 ambientale:"), 5, 3},
          {txtOfficina, QStringLiteral("Estremi Libretto di circolazione e Certificato di propriet\u00E0:"), 6, 0, 1, 2},
          {txtCompagnia, QStringLiteral("Compagnia assicurazione:"), 6, 2, 1, 2},
          {txtIncidenti, QStringLiteral("Incidenti subiti:"), 7, 0, 1, 3},
          {txtStato, QStringLiteral("Stato veicolo:"), 7, 3}}},
        {"panSezione02", QStringLiteral("P"),
         {{txtConducente, QStringLiteral("Proprietario o responsabile:"), 0, 0, 1, 2, impAutomezzo},
          {txtCodFisc, QStringLiteral("Codice fiscale:"), 0, 2, 1, 1, btnCodFisc},
          {txtRecapito, QStringLiteral("Recapito preferenziale:"), 0, 3}},
         {1, 1, 1, 1}},
        {"panSezione03", QStringLiteral("N"), {{txtNote, QStringLiteral("Note:"), 0, 0}}},
        {"panSezione04", QStringLiteral("V"), {{chkDisponibile, QString(), 0, 0}}},
    };

    // Wraps a member slot into a callable bound to this window, so that an Own command can call
    // it.
    const auto own = [this](void (TfrmFlotta::*slot)()) { return [this, slot] { (this->*slot)(); }; };
    // The frame runs the built-in actions itself. The three Own entries call this window's slots
    // instead: Trova, In vendita and Esporta.
    f.commands = {
        {"cmdNuovo", QStringLiteral("Nuovo"), "Prepara la schermata per la registrazione di una nuova scheda.", CardAction::New},
        {"cmdDuplica", QStringLiteral("Duplica"), "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.", CardAction::Duplicate},
        {"cmdAllega", QStringLiteral("Allega file"), "Allega file alla scheda corrente.", CardAction::Attach},
        {"cmdSalva", QStringLiteral("Salva"), "Salva la scheda corrente in archivio.", CardAction::Save},
        {"cmdTrova", QStringLiteral("Trova"), "Trova una scheda in archivio.", CardAction::Own, own(&TfrmFlotta::cmdTrovaClick)},
        {"cmdAnteprima", QStringLiteral("Anteprima"), "Visualizza l'anteprima di stampa.", CardAction::Preview},
        {"cmdStampa", QStringLiteral("Stampa"), "Stampa la scheda corrente.", CardAction::Print},
        {"cmdPDF", QStringLiteral("PDF"), "Esporta la scheda in formato PDF.", CardAction::Pdf},
        {"cmdDisponibili", QStringLiteral("In vendita"), "Visualizza il riepilogo dei veicoli in vendita.", CardAction::Own, own(&TfrmFlotta::cmdDisponibiliClick)},
        {"cmdEsporta", QStringLiteral("Esporta"), "Esporta le schede in archivio in un file di Microsoft Excel.", CardAction::Own, own(&TfrmFlotta::cmdEsportaClick)},
        {"cmdGuida", QStringLiteral("Guida"), "Visualizza la pagina della guida sensibile al contesto.", CardAction::Help},
        {"cmdEsci", QStringLiteral("Esci"), "Esci da questa schermata di lavoro.", CardAction::Exit},
    };
    f.hints = {
        {btnCodFisc, "Controlla il codice fiscale."},
        {impAutomezzo, "Importa i dati del proprietario del veicolo dall'archivio anagrafico dei Clienti."},
        {chkDisponibile, "Spunta questa casella per annotare che il veicolo \u00E8 stato messo in vendita."},
    };
    f.decoration = QStringLiteral("Automezzi");
    // Unlike the Return chain, the tab order reaches the for-sale check box, as its last stop.
    f.tabOrder = {txtVeicolo, txtMarca, txtModello, txtColore, txtAlimentazione, txtTarga, txtImpianti, txtTelaio,
                  txtImmatricolazione, txtCilindrata, txtCavalli, txtDataAcq, txtPrezzoAcq, txtTelepass, txtPosti,
                  txtPeso, txtViacard, txtLitro, txtUso, txtPneumatici, txtAssi, txtAmbientale, txtOfficina,
                  txtCompagnia, txtIncidenti, txtStato, txtConducente, txtCodFisc, txtRecapito, txtNote,
                  chkDisponibile};
    f.helpTitle = kHelp.title;
    f.helpParagraphs = kHelp.paragraphs;
    f.sheetTitle = QStringLiteral("SCHEDA AUTOMEZZO");
    f.sheet = SheetRows();
    f.sheetPdf = QStringLiteral("Automezzo.pdf");

    // f is moved into the frame and must not be used after this line.
    m_frame = new CardFrame(panContainer, std::move(f));
    // Kept so that the navigation slots and card() can reach the card without going through the
    // frame.
    m_card = m_frame->card();
    // Passes this window as the source of the frame's own controls; the list given is empty.
    m_frame->takeControls(*this, {});

    // The two field buttons are not frame commands, so they are connected here by hand.
    connect(btnCodFisc, &QPushButton::clicked, this, &TfrmFlotta::btnCodFiscClick);
    connect(impAutomezzo, &QPushButton::clicked, this, &TfrmFlotta::impAutomezzoClick);
}

void TfrmFlotta::buildControls()
{
    // The table holds the addresses of the member pointers, so each pass of the loop fills in one
    // member. This covers the 27 plain edits; the combos and check box follow.
    for (auto [field, name] : std::initializer_list<std::pair<QLineEdit**, const char*>>{
             {&txtMarca, "txtMarca"}, {&txtModello, "txtModello"}, {&txtColore, "txtColore"},
             {&txtTarga, "txtTarga"}, {&txtImpianti, "txtImpianti"}, {&txtTelaio, "txtTelaio"},
             {&txtImmatricolazione, "txtImmatricolazione"}, {&txtCilindrata, "txtCilindrata"},
             {&txtCavalli, "txtCavalli"}, {&txtDataAcq, "txtDataAcq"}, {&txtPrezzoAcq, "txtPrezzoAcq"},
             {&txtTelepass, "txtTelepass"}, {&txtPosti, "txtPosti"}, {&txtPeso, "txtPeso"},
             {&txtViacard, "txtViacard"}, {&txtLitro, "txtLitro"}, {&txtUso, "txtUso"},
             {&txtPneumatici, "txtPneumatici"}, {&txtAssi, "txtAssi"}, {&txtAmbientale, "txtAmbientale"},
             {&txtOfficina, "txtOfficina"}, {&txtCompagnia, "txtCompagnia"}, {&txtIncidenti, "txtIncidenti"},
             {&txtConducente, "txtConducente"}, {&txtCodFisc, "txtCodFisc"}, {&txtRecapito, "txtRecapito"},
             {&txtNote, "txtNote"}})
        *field = CardEdit(this, name);
    // The three combo boxes take their items from the static lists above.
    txtVeicolo = CardCombo(this, "txtVeicolo", kVeicoli);
    txtAlimentazione = CardCombo(this, "txtAlimentazione", kAlimentazioni);
    txtStato = CardCombo(this, "txtStato", kStati);
    chkDisponibile = CardCheckBox(this, "chkDisponibile", QStringLiteral("Veicolo in vendita"));
    // Its click imports the owner from the customer archive.
    impAutomezzo = CheckButton(this, "impAutomezzo", QStringLiteral("C"));
    btnCodFisc = CheckButton(this, "btnCodFisc", QStringLiteral("?"));
}

void TfrmFlotta::showEvent(QShowEvent* e)
{
    // The base handler runs first; a new card is then prepared only for a show the program itself
    // asked for.
    StandingWindow::showEvent(e);
    // Each time the window is shown (not when the system restores it) it starts on a new card.
    if (!e->spontaneous()) cmdNuovoClick();
}

// These slots run the same CardAction that the frame's buttons run, so the card can also be driven
// by slot name.
void TfrmFlotta::cmdNuovoClick() { m_frame->run(CardAction::New); }
void TfrmFlotta::cmdAllegaClick() { m_frame->run(CardAction::Attach); }
void TfrmFlotta::cmdSalvaClick() { m_frame->run(CardAction::Save); }
void TfrmFlotta::cmdAnteprimaClick() { m_frame->run(CardAction::Preview); }
void TfrmFlotta::cmdStampaClick() { m_frame->run(CardAction::Print); }
void TfrmFlotta::cmdPDFClick() { m_frame->run(CardAction::Pdf); }
void TfrmFlotta::cmdGuidaClick() { m_frame->run(CardAction::Help); }
void TfrmFlotta::cmdEsciClick() { m_frame->run(CardAction::Exit); }
// The arrows move the card directly, without going through the frame.
void TfrmFlotta::cmdPrimoClick() { m_card->first(); }
void TfrmFlotta::cmdIndietroClick() { m_card->previous(); }
void TfrmFlotta::cmdAvantiClick() { m_card->next(); }
void TfrmFlotta::cmdUltimoClick() { m_card->last(); }

void TfrmFlotta::cmdDuplicaClick() { m_frame->run(CardAction::Duplicate); }

// Opens the search in mode "flotta", so the picked card loads back into this window.
void TfrmFlotta::cmdTrovaClick() { OpenVehicleSearch(this, QStringLiteral("flotta")); }

void TfrmFlotta::cmdDisponibiliClick()
{
    // The window lives on the stack; runModal returns when it closes, and it is destroyed at the
    // end of this scope.
    TfrmDisponibili w(this);
    runModal(&w);
}

void TfrmFlotta::cmdEsportaClick()
{
    // The same modal pattern as the for-sale list, for the export window.
    TfrmExpFlotta w(this);
    runModal(&w);
}

// Fiscal code check (a code of digits only goes to the VAT number check).
void TfrmFlotta::btnCodFiscClick() { OpenCodFiscCheck(this, Trim(txtCodFisc->text())); }

// The owner's name, fiscal code and contact from the customer archive.
void TfrmFlotta::impAutomezzoClick() { OpenPicker(QStringLiteral("TrovaClienti"), this, QStringLiteral("flotta")); }

void RegisterFleetWindows()
{
    // Registers the card only when the standing window exists; the picker below is registered
    // either way.
    if (frmFlotta) RegisterCard(QStringLiteral("flotta"), frmFlotta->card());
    RegisterPicker(QStringLiteral("TrovaFlotta"), OpenVehicleSearch);
}
