/*
 * Exercises the customer card window through CardWindowFixture. The fixture helpers treat line
 * edits and province combos alike, and read or seed Clienti.pro directly through CardArchive. The
 * tests cover field captions and lengths, and the rewriting rules applied on key release and on
 * leaving a field. Saves must write fixed-size records at known offsets, and the printed sheet and
 * PDF export are checked. Search and recontact lists must load whole cards, and the vehicle import
 * must go through the registry. Also covered are command buttons and their dialogs, pointer hints,
 * Return order, and the error shown when the archive cannot be opened.
 */
#include "CardWindowFixture.h"
#include "StandInCard.h"
#include "TestSupport.h"
#include "common/archive.h"
#include "common/ui/CardFrame.h"
#include "common/ui/CardRegistry.h"
#include "common/ui/CardWindow.h"
#include "common/ui/Guida.h"
#include "common/ui/LineList.h"
#include "common/ui/Modal.h"
#include "common/ui/PictureCommand.h"
#include "customers/Clienti.h"
#include "customers/Ricontatta.h"
#include "customers/TrovaClienti.h"
#include "validators/AllegaCartella.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <map>

namespace {
using Card = std::map<QString, QString>;

const QString kInserted = QString::fromUtf8("La scheda corrente è stata inserita in archivio.");
const QString kSaved = "Le modifiche apportate alla scheda corrente sono state salvate in archivio.";

// The 29 fields in record order: control, caption above it, record field, maximum length.
const struct {
    // The caption label and the "eff" widget are found by swapping this name's "txt" prefix for
    // "lbl" or "eff".
    const char* control;
    const char* caption;
    const char* field;
    // Also used in the save test to cut each seeded value to what the field holds.
    int maxLength;
} kFields[29] = {
    {"txtCliente", "Cognome e nome o ragione sociale:", "Cliente", 50},
    {"txtDataNasc", "Data di nascita:", "DataNasc", 30},
    {"txtComuneNasc", "Comune di nascita:", "ComuneNasc", 50},
    {"txtProvNasc", "Prov.", "ProvNasc", 2},
    {"txtSesso", "Sesso:", "Sesso", 1},
    {"txtRecapito", "Recapito preferenziale:", "Recapito", 50},
    {"txtIndirizzoRes", "Residente in Via / Piazza e numero civico:", "IndirizzoRes", 50},
    {"txtProvRes", "Prov.", "ProvRes", 2},
    {"txtComuneRes", "Comune di residenza:", "ComuneRes", 50},
    {"txtCapRes", "CAP:", "CapRes", 5},
    {"txtEstremi", "Modalità di pagamento:", "Estremi", 250},
    {"txtTelCasa", "Tel. casa:", "TelCasa", 30},
    {"txtTelUff", "Tel. ufficio:", "TelUff", 30},
    {"txtTelCel", "Tel. cellulare:", "TelCel", 30},
    {"txtFax", "Fax:", "Fax", 30},
    {"txtEmail", "E-mail:", "Email", 50},
    {"txtCodFisc", "Codice fiscale:", "CodiceFiscale", 16},
    {"txtCarta", "Carta di credito n.", "NumeroCarta", 30},
    {"txtScadeCarta", "Scadenza:", "ScadeCarta", 30},
    {"txtPartitaIva", "Partita IVA:", "NumeroPartitaIva", 11},
    {"txtIban", "IBAN:", "CodiceIban", 27},
    {"txtVeicolo", "Tipo veicolo:", "Veicolo", 50},
    {"txtMarca", "Marca e modello:", "Marca", 50},
    {"txtColore", "Colore:", "Colore", 50},
    {"txtImmatricolazione", "Data immatricolazione:", "Immatricolazione", 30},
    {"txtAlimentazione", "Alimentazione:", "Alimentazione", 50},
    {"txtTarga", "Targa:", "Targa", 30},
    {"txtQuestioni", "Questioni in sospeso:", "Questioni", 250},
    {"txtNote", "Note:", "Note", 250},
};

class ClientiWindow : public CardWindowFixture<TfrmClienti, &frmClienti> {
protected:
    QLineEdit* edit(const char* name) const { return w->findChild<QLineEdit*>(name); }
    QComboBox* combo(const char* name) const { return w->findChild<QComboBox*>(name); }
    QCheckBox* chk() const { return w->findChild<QCheckBox*>("chkRicontatta"); }
    QString position() const { return w->lblPosizione->text(); }
    // The text of a field control, edit or combo.
    QString text(const char* name) const { return edit(name) ? edit(name)->text() : combo(name)->currentText(); }
    // For a combo this sets the edited text and leaves the selected index alone.
    void setText(const char* name, const QString& t) const
    {
        if (QLineEdit* e = edit(name))
            e->setText(t);
        else
            combo(name)->setEditText(t);
    }
    // Commands belong to the card frame and are fetched from it by name.
    void click(const char* command) const { QTest::mouseClick(w->frame()->command(command), Qt::LeftButton); }

    // Appends straight to the archive file, bypassing the window. The returned number is what
    // record() reads back, with the first card being 1.
    int addCard(const Card& values) const
    {
        CardRecord r(ClienteLayout());
        for (const auto& [f, v] : values) r.setValue(f, v);
        return CardArchive("Clienti.pro", ClienteLayout()).append(r);
    }
    CardRecord record(int number) const { return CardArchive("Clienti.pro", ClienteLayout()).read(number); }
};
}  // namespace

TEST_F(ClientiWindow, FieldsCarryTheirCaptionsAndMaximumLengths)
{
    EXPECT_EQ(w->windowTitle(), " Tarvelio 2.0 - Anagrafica Clienti");
    for (const auto& f : kFields) {
        SCOPED_TRACE(f.control);
        const QString name = f.control;
        QWidget* control = w->findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr);
        // A combo's length limit sits on its inner line edit.
        const int max = edit(f.control) ? edit(f.control)->maxLength() : combo(f.control)->lineEdit()->maxLength();
        EXPECT_EQ(max, f.maxLength);
        auto* caption = w->findChild<QLabel*>("lbl" + name.mid(3));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), QString::fromUtf8(f.caption));
        EXPECT_NE(w->findChild<QWidget*>("eff" + name.mid(3)), nullptr);
    }
    // The two province combos share one list of 112 entries, whose last entry is at index 111.
    EXPECT_EQ(combo("txtProvNasc")->count(), 112);
    EXPECT_EQ(combo("txtProvRes")->itemText(111), "VV");
    EXPECT_EQ(chk()->text(), "Da ricontattare");
}

TEST_F(ClientiWindow, KeyReleaseRewritesEachFieldByItsRule)
{
    const struct {
        const char* control;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"txtTarga", "ab 12", "AB 12"},           // upper-cased, the blank stays
        {"txtSesso", "f", "F"},
        {"txtCapRes", "ab 1c", "AB 1C"},
        {"txtCodFisc", " abc ", "ABC"},           // trimmed, then upper-cased
        {"txtIban", " it 60 x", "IT60X"},
        {"txtProvNasc", " mi ", "MI"},
        {"txtProvRes", "rm ", "RM"},
        {"txtEmail", " Mario@Rossi.it ", "Mario@Rossi.it"},  // trimmed, case kept
        {"txtCarta", "41a1-1 1", "41111"},        // digits only
        {"txtPartitaIva", "0x1.2", "012"},
        {"txtCliente", " rossi mario ", " rossi mario "},  // no rule
        {"txtMarca", "fiat ", "fiat "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        // The focus goes to the control first so that the key-release rule of the focused field
        // runs. Combos receive the keys through their line edit.
        QWidget* target = w->findChild<QWidget*>(c.control);
        target->setFocus();
        QTest::keyClicks(target, c.typed);
        EXPECT_EQ(text(c.control), c.shown);
    }
}

// Moving the focus to txtNote triggers the exit rules. Because the text is set without keys, only
// an exit rule can change it, which is why the fiscal code's " x " stays.
TEST_F(ClientiWindow, LeavingAProvinceOrTheEmailRewritesIt)
{
    const std::pair<const char*, const char*> cases[] = {
        {"txtProvNasc", "f "}, {"txtProvRes", " b"}, {"txtEmail", "  a@b.it "}, {"txtCodFisc", " x "}};
    const char* expected[] = {"F", "B", "a@b.it", " x "};  // the fiscal code has no exit rule
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].first);
        QWidget* field = w->findChild<QWidget*>(cases[i].first);
        field->setFocus();
        setText(cases[i].first, cases[i].second);
        edit("txtNote")->setFocus();
        EXPECT_EQ(text(cases[i].first), expected[i]);
    }
}

TEST_F(ClientiWindow, ShowingKeepsTheProvinceSelectionNewClearsIt)
{
    for (const char* name : {"txtProvNasc", "txtProvRes"}) {
        SCOPED_TRACE(name);
        QComboBox* c = combo(name);
        c->setCurrentIndex(c->findText("MI"));
        edit("txtCliente")->setText("Rossi");
        // Showing the window again clears the fields and the combo's shown text but keeps its
        // selected index.
        reshow();
        EXPECT_EQ(c->currentIndex(), c->findText("MI"));
        EXPECT_EQ(c->currentText(), "");
        EXPECT_EQ(edit("txtCliente")->text(), "");

        c->setEditText("XY");
        // "cmdNuovo" also drops the combo selection to -1 and puts the focus on the name field.
        click("cmdNuovo");
        EXPECT_EQ(c->currentIndex(), -1);
        EXPECT_EQ(c->currentText(), "");
        EXPECT_EQ(w->focusWidget(), edit("txtCliente"));
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(ClientiWindow, SaveWritesTheRecordAtItsOffsetsWithoutRewritingTheControls)
{
    // A blank name saves nothing.
    edit("txtCliente")->setText("   ");
    click("cmdSalva");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, Msg::Kind::Warning);
    EXPECT_EQ(messages[0].text, QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il nome del Cliente."));
    EXPECT_EQ(readFile("Clienti.pro"), QByteArray());
    messages.clear();

    // Each control gets its own field name, cut to its maximum length: "ProvNasc" becomes "Pr",
    // "Sesso" becomes "S" and "CapRes" becomes "CapRe". This makes every field recognisable at its
    // offset in the file.
    for (const auto& f : kFields) setText(f.control, QString(f.field).left(f.maxLength));
    // The name is saved trimmed, but the control keeps its blanks.
    setText("txtCliente", "  Rossi Mario  ");
    setText("txtMarca", QString::fromUtf8("Citroën C3"));
    chk()->setChecked(true);
    w->lblDesc03->setText(" ultima descrizione ");
    click("cmdSalva");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, Msg::Kind::Information);
    EXPECT_EQ(messages[0].text, kInserted);
    EXPECT_EQ(position(), "1");
    EXPECT_EQ(text("txtCliente"), "  Rossi Mario  ");

    const QByteArray file = readFile("Clienti.pro");
    // One record takes 3122 bytes, the same stride the search test uses to compare the records
    // around the second one.
    ASSERT_EQ(file.size(), 3122);
    // Each stored text starts with a count byte equal to its length: 0x0B for the 11 characters of
    // the trimmed "Rossi Mario", 0x0A for the 10 of "Citroën C3", stored one byte per character.
    // The flag stored at 1613 is checked again after the second save.
    const struct {
        int offset;
        QByteArray bytes;
    } at[] = {
        {0, QByteArray("\x0BRossi Mario")},
        {51, QByteArray("\x08") + "DataNasc"},
        {133, QByteArray("\x02Pr")},
        {136, QByteArray("\x01S")},
        {240, QByteArray("\x02Pr")},
        {294, QByteArray("\x05") + "CapRe"},
        {726, QByteArray("\x0D") + "CodiceFiscale"},
        {896, QByteArray("\x0A") + "Citro\xEBn C3"},
        {1080, QByteArray("\x05") + "Targa"},
        {1362, QByteArray("\x04") + "Note"},
        {1613, QByteArray("\x02S\xEC")},
        {1616, QByteArray(1, '\0')},
        {2871, QByteArray("\x12ultima descrizione")},
    };
    for (const auto& a : at) EXPECT_EQ(file.mid(a.offset, a.bytes.size()), a.bytes) << a.offset;

    // The second save overwrites the same record; the flag cleared reads "No".
    chk()->setChecked(false);
    click("cmdSalva");
    EXPECT_EQ(messages.back().text, kSaved);
    EXPECT_EQ(position(), "1");
    const QByteArray again = readFile("Clienti.pro");
    ASSERT_EQ(again.size(), 3122);
    EXPECT_EQ(again.mid(1613, 3), QByteArray("\x02No"));
}

TEST_F(ClientiWindow, CardSheetComposesItsRowsFromTheTrimmedParts)
{
    // An empty card still prints its separators: rows 3 and 7 join a town and a province with a
    // blank, row 16 holds the card number and expiry, and row 19 joins the make with the colour.
    const QStringList blank = [] {
        QStringList v(24);
        v[2] = v[6] = " ";
        v[15] = "N.   -  Scadenza: ";
        v[18] = "  -  Colore: ";
        return v;
    }();
    const QStringList captions = {"Cognome e nome:", "Data di nascita:", "Comune di nascita:", "Sesso:",
                                  "Recapito preferenziale:", "Indirizzo di residenza:", "Comune di residenza:",
                                  QString::fromUtf8("Modalità pagamento:"), "Tel. casa:", "Tel. ufficio:",
                                  "Tel. cellulare:", "Fax:", "E-mail:", "Codice fiscale:", "Partita IVA:",
                                  "Carta di credito:", "IBAN:", "Tipo veicolo:", "Marca e modello:", "Targa:",
                                  "Data immatricolazione:", "Alimentazione:", "Questioni in sospeso:", "Note:"};
    CardSheet sheet = w->frame()->sheet();
    EXPECT_EQ(sheet.title, "SCHEDA ANAGRAFICA CLIENTE");
    ASSERT_EQ(sheet.rows.size(), 24);
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(sheet.rows[i].first, captions[i]) << i + 1;
        EXPECT_EQ(sheet.rows[i].second, blank[i]) << i + 1;
    }

    // A card on screen, saved or not: parts trimmed, the postal code not printed.
    setText("txtComuneNasc", " Londra ");
    setText("txtComuneRes", "Cesena");
    setText("txtProvRes", "FC");
    setText("txtCapRes", "47521");
    setText("txtCarta", "4111");
    setText("txtScadeCarta", " 12/26 ");
    setText("txtColore", "Rosso");
    setText("txtNote", "  nota  ");
    sheet = w->frame()->sheet();
    EXPECT_EQ(sheet.rows[2].second, "Londra ");
    EXPECT_EQ(sheet.rows[6].second, "Cesena FC");
    EXPECT_EQ(sheet.rows[15].second, "N. 4111  -  Scadenza: 12/26");
    EXPECT_EQ(sheet.rows[18].second, "  -  Colore: Rosso");
    EXPECT_EQ(sheet.rows[23].second, "nota");
    for (const auto& row : sheet.rows) EXPECT_FALSE(row.second.contains("47521"));

    // Answering No still writes the PDF but opens nothing.
    answers = {false};
    click("cmdPDF");
    EXPECT_FALSE(readFile("Cliente.pdf").isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    // Any answer but No opens the file, its path in double quotes.
    messages.clear();
    answers = {true};
    click("cmdPDF");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, Msg::Kind::Confirmation);
    EXPECT_EQ(messages[0].text, QString::fromUtf8("L'esportazione della scheda in PDF è terminata con successo."
                                                  "\r\n\r\nSi vuole aprire il file?"));
    EXPECT_EQ(opened, QStringList{"\"" + filePath("Cliente.pdf") + "\""});
}

TEST_F(ClientiWindow, SearchAndRecontactListLoadTheWholeCardSoThatSaveOverwritesIt)
{
    addCard({{"Cliente", "Bianchi"}});
    // Only this card carries kFlagYes, and it stores values that the list must load into every
    // kind of control: a long text, provinces, the flag, a file and a description.
    addCard({{"Cliente", "Rossi Mario"}, {"Recapito", "cellulare del figlio maggiore, dopo le diciotto"}, {"ProvNasc", "XY"}, {"ProvRes", "FC"}, {"DaRicontattare", kFlagYes},
             {"Questioni", "preventivo"}, {"File01", "/tmp/patente.pdf"}, {"Desc03", "patente"}, {"Targa", "AB 123"},
             {"Note", "nota"}});
    // A flag that is neither kFlagYes nor kFlagNo, used below to show that loading it leaves the
    // check box as it was.
    addCard({{"Cliente", "Verdi"}, {"DaRicontattare", "?"}});
    const QByteArray before = readFile("Clienti.pro");

    setModalHandler([&](QDialog* d) {
        auto* s = qobject_cast<TfrmTrovaClienti*>(d);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->parentWidget(), w);
        EXPECT_EQ(s->lblMemory->text(), "clienti");
        s->findChild<QLineEdit*>("txtCliente")->setText("rossi");
        // The search for "rossi" matches "Rossi Mario" regardless of case, and double-clicking the
        // row loads the card into the owning window.
        s->btnCercaClick();
        ASSERT_EQ(s->lstRecords->count(), 1);
        s->lstRecords->setCurrentRow(0);
        s->lstRecordsDblClick();
    });
    click("cmdTrova");
    EXPECT_EQ(text("txtCliente"), "Rossi Mario");
    EXPECT_EQ(text("txtProvNasc"), "XY");
    EXPECT_EQ(text("txtProvRes"), "FC");
    EXPECT_EQ(text("txtTarga"), "AB 123");
    // Long values are shown from their start, with the cursor at 0.
    EXPECT_EQ(edit("txtRecapito")->cursorPosition(), 0);  // a long value shows its start
    EXPECT_EQ(combo("txtProvRes")->lineEdit()->cursorPosition(), 0);
    EXPECT_TRUE(chk()->isChecked());
    EXPECT_EQ(w->lblFile01->text(), "/tmp/patente.pdf");
    EXPECT_EQ(w->lblDesc03->text(), "patente");
    EXPECT_EQ(position(), "2");

    setText("txtNote", "nota cambiata");
    click("cmdSalva");
    const QByteArray after = readFile("Clienti.pro");
    // Saving after the search rewrites only record 2: the first and third records stay
    // byte-for-byte the same, and the file does not grow.
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.left(3122), before.left(3122));
    EXPECT_EQ(after.mid(2 * 3122), before.mid(2 * 3122));
    EXPECT_EQ(record(2).value("Note"), "nota cambiata");

    // The recontact list loads the same way; a flag other than "Sì" or "No" leaves the box.
    click("cmdNuovo");
    chk()->setChecked(true);
    CardForMode("clienti")->loadCard(record(3), 3);
    EXPECT_TRUE(chk()->isChecked());
    setModalHandler([&](QDialog* d) {
        auto* l = qobject_cast<TfrmRicontatta*>(d);
        ASSERT_NE(l, nullptr);
        // Only the card flagged kFlagYes is listed, so the "?" card of Verdi is left out.
        ASSERT_EQ(l->lstRecords->count(), 1);
        l->lstRecords->setCurrentRow(0);
        l->lstRecordsDblClick();
    });
    click("cmdRicontatta");
    EXPECT_EQ(text("txtCliente"), "Rossi Mario");
    EXPECT_EQ(text("txtQuestioni"), "preventivo");
    EXPECT_EQ(position(), "2");
}

TEST_F(ClientiWindow, VehicleImportWritesOnlyTheVehicleAndKeepsThePosition)
{
    addCard({{"Cliente", "Rossi"}, {"Veicolo", "Moto"}});
    CardForMode("clienti")->loadCard(record(1), 1);
    setText("txtTelCel", "333 non salvato");
    QWidget* parent = nullptr;
    QString mode;
    // The vehicle search as the fleet registers it, writing a brand and model of 101 characters.
    {
        const StandInPicker search("TrovaFlotta", [&](QWidget* p, const QString& m) {
            parent = p;
            mode = m;
            // The 101-character make and model later saves as its first 50 characters, the field's
            // maximum.
            const std::pair<const char*, QString> vehicle[] = {
                {"Veicolo", "Autovettura"}, {"Marca", QString(50, 'M') + " " + QString(50, 'm')}, {"Colore", "Blu"},
                {"Immatricolazione", "2019"}, {"Alimentazione", "Ibrida"}, {"Targa", "GH 456 IJ"}};
            for (const auto& [field, value] : vehicle) WriteCardField(m, field, value);
        });
        QTest::mouseClick(w->impAutomezzo, Qt::LeftButton);
    }
    EXPECT_EQ(parent, w);
    EXPECT_EQ(mode, "clienti");
    EXPECT_EQ(text("txtVeicolo"), "Autovettura");
    EXPECT_EQ(text("txtTarga"), "GH 456 IJ");
    // Only vehicle fields change: the unsaved phone number, the name and the position are kept.
    // The following save therefore overwrites record 1 instead of appending.
    EXPECT_EQ(text("txtTelCel"), "333 non salvato");
    EXPECT_EQ(text("txtCliente"), "Rossi");
    EXPECT_EQ(position(), "1");

    click("cmdSalva");
    EXPECT_EQ(record(1).value("Marca"), QString(50, 'M'));
    EXPECT_EQ(record(1).value("Alimentazione"), "Ibrida");
    EXPECT_EQ(CardArchive("Clienti.pro", ClienteLayout()).count(), 1);
}

TEST_F(ClientiWindow, CustomerSearchIsThePickerOfTheVehicleCard)
{
    QString shownMode;
    QWidget* parent = nullptr;
    setModalHandler([&](QDialog* d) {
        auto* s = qobject_cast<TfrmTrovaClienti*>(d);
        ASSERT_NE(s, nullptr);
        shownMode = s->lblMemory->text();
        parent = s->parentWidget();
    });
    QWidget vehicleCard;
    // The customer search opens for another card with that card's mode and parent, while the
    // customer window stays the card for "clienti".
    EXPECT_TRUE(OpenPicker("TrovaClienti", &vehicleCard, "flotta"));
    EXPECT_EQ(shownMode, "flotta");
    EXPECT_EQ(parent, &vehicleCard);
    EXPECT_EQ(CardForMode("clienti"), w->card());
}

TEST_F(ClientiWindow, CommandsOpenTheirWindowsWithTheFieldsTrimmed)
{
    setText("txtEmail", "mario@rossi.it");
    setText("txtCodFisc", "01234567890");
    setText("txtCarta", "4111");
    setText("txtPartitaIva", "02345678901");
    setText("txtIban", "IT60X0542811101000000123456");
    w->lblFile02->setText(" /tmp/b.pdf ");
    QStringList shown;
    QString helpTitle, helpText;
    // Each intercepted dialog is logged by class name, plus the text the test can read from it,
    // and then rejected.
    setModalHandler([&](QDialog* d) {
        shown << d->metaObject()->className();
        if (auto* a = qobject_cast<TfrmAllegaCartella*>(d)) {
            shown << a->lblMemory->text() << a->txtFile02->text();
        } else if (auto* g = qobject_cast<TfrmGuida*>(d)) {
            helpTitle = g->lblTitolo->text();
            helpText = g->txtGuida->toPlainText();
        } else if (auto* e = d->findChild<QLineEdit*>("txtPartitaIva")) {
            shown << e->text();
        } else if (auto* i = d->findChild<QLineEdit*>("txtIban")) {
            shown << i->text();
        }
        d->reject();
    });
    QTest::mouseClick(w->btnEmail, Qt::LeftButton);
    QTest::mouseClick(w->btnCodFisc, Qt::LeftButton);
    QTest::mouseClick(w->btnCarta, Qt::LeftButton);
    QTest::mouseClick(w->btnPartitaIva, Qt::LeftButton);
    QTest::mouseClick(w->btnIban, Qt::LeftButton);
    click("cmdFile");
    click("cmdGuida");
    click("cmdEsporta");
    EXPECT_EQ(opened, QStringList{"\"mailto:mario@rossi.it\""});
    // An 11-digit fiscal code opens the VAT check, matching the opener rule above. The card dialog
    // adds no text, since its field is named "txtNumero". The e-mail button opens a quoted
    // "mailto:" address and shows no dialog.
    EXPECT_EQ(shown, (QStringList{"TfrmPartitaIva", "01234567890", "TfrmCarta", "TfrmPartitaIva", "02345678901",
                                  "TfrmIban", "IT60X0542811101000000123456", "TfrmAllegaCartella", "clienti",
                                  "/tmp/b.pdf", "TfrmGuida", "TfrmExpClienti"}));
    EXPECT_EQ(helpTitle, "Anagrafica Clienti.");
    // The help text is ten paragraphs separated by blank lines.
    EXPECT_EQ(helpText.split("\n\n").size(), 10);
}

TEST_F(ClientiWindow, HintsFollowThePointer)
{
    const std::pair<const char*, const char*> hints[] = {
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdFile", "Allega file alla scheda corrente."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdPDF", "Esporta la scheda in formato PDF."},
        {"cmdRicontatta", "Visualizza l'elenco dei Clienti da ricontattare."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"btnCarta", "Controlla il numero di carta di credito."},
        {"btnPartitaIva", "Controlla il numero di partita IVA."},
        {"btnIban", "Controlla l'IBAN."},
        {"impAutomezzo", "Importa i dati dal parco automezzi."},
        {"chkRicontatta", "Annota che il Cliente è da ricontattare per questioni in sospeso."},
    };
    for (const auto& [name, hint] : hints) {
        QWidget* control = w->findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name;
        // A synthetic pointer-enter event on each control must put that control's hint in panInfo.
        QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(control, &e);
        EXPECT_EQ(w->panInfo->text(), QString::fromUtf8(hint)) << name;
    }
}

TEST_F(ClientiWindow, ReturnWalksTheRecordOrderAndTabStopsAtTheCheckBox)
{
    edit("txtCliente")->setFocus();
    // Return moves through the fields in record order. After txtNote, i % 29 wraps to 0, so the
    // walk ends back on txtCliente.
    for (int i = 1; i <= 29; ++i) {
        const char* expected = kFields[i % 29].control;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), w->findChild<QWidget*>(expected)) << "after " << kFields[i - 1].control;
    }
    edit("txtQuestioni")->setFocus();
    // The check box is a Tab stop between txtQuestioni and txtNote, but Return skips it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), chk());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), edit("txtNote"));
}

TEST_F(ClientiWindow, AnArchiveThatCannotBeOpenedGivesTheErrorBox)
{
    // A directory with the archive's name makes it impossible to open. Both the save and the move
    // to the first card give the error box, and the position stays empty.
    ASSERT_TRUE(QDir().mkdir(filePath("Clienti.pro")));
    edit("txtCliente")->setText("Rossi");
    click("cmdSalva");
    click("cmdPrimo");
    ASSERT_EQ(messages.size(), 2u);
    for (const ShownMessage& m : messages) {
        EXPECT_EQ(m.kind, Msg::Kind::Error);
        EXPECT_EQ(m.text, kAccessError);
    }
    EXPECT_EQ(position(), "");
}
