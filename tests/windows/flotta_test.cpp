/*
 * Drives the fleet card window through FleetWindowFixture and checks it against kFields, a fixed
 * table of 30 rows that pairs each control with its caption, record field, byte offset and
 * capacity. The tests find widgets by object name, send keys and clicks, and compare the archive
 * file Flotta_Automezzi.pro byte by byte, where each card is one 3635-byte record. Messages the
 * window shows collect in the fixture's messages list and files it launches in opened, so each
 * test checks what the window said and opened. FlottaWindow adds helpers that read or write a
 * control whether it is a line edit or a combo, and that name the focused control.
 */
#include "FleetWindowFixture.h"
#include "PdfRead.h"
#include "StandInCard.h"
#include "TestSupport.h"
#include "common/archive.h"
#include "common/ui/CardFrame.h"
#include "common/ui/CardRegistry.h"
#include "common/ui/Modal.h"
#include "common/ui/PictureCommand.h"
#include "fleet/Disponibili.h"
#include "fleet/ExpFlotta.h"
#include "fleet/Flotta.h"
#include "fleet/TrovaFlotta.h"
#include "validators/AllegaCartella.h"
#include "validators/CodFisc.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
using Msg::Kind;

// Information text for a save that appends a new card; kChanged is the text for a save over a card
// that already has a position.
const QString kInserted = QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio.");
const QString kChanged = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
// Builds the warning for a blank required field: the common lead-in followed by the words that
// name the field, e.g. Required("la targa del veicolo.").
QString Required(const char* what)
{
    return QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare ") + QString::fromUtf8(what);
}

// The 30 fields in the Return chain: control, caption, record field, offset, capacity.
struct FieldRow {
    const char* control;
    const char* caption;
    const char* field;
    int offset, capacity;
};
// Each field is a length byte followed by capacity bytes, so every offset is the previous offset
// plus its capacity plus one: Veicolo at 0 with 50 gives Marca at 51, and Recapito at 1824 with 50
// gives 1875, where the for-sale flag sits, two bytes plus its length, before Note at 1878.
const FieldRow kFields[30] = {
    {"txtVeicolo", "Tipo veicolo:", "Veicolo", 0, 50},
    {"txtMarca", "Marca:", "Marca", 51, 50},
    {"txtModello", "Modello:", "Modello", 102, 50},
    {"txtColore", "Colore:", "Colore", 153, 50},
    {"txtAlimentazione", "Alimentazione:", "Alimentazione", 204, 50},
    {"txtTarga", "Targa:", "Targa", 255, 30},
    {"txtImpianti", "Impianti e accessori:", "Impianti", 286, 250},
    {"txtTelaio", "Telaio:", "Telaio", 537, 50},
    {"txtImmatricolazione", "Data immatricolazione:", "Immatricolazione", 588, 30},
    {"txtCilindrata", "Cilindrata:", "Cilindrata", 619, 30},
    {"txtCavalli", "Cavalli fiscali:", "Cavalli", 650, 30},
    {"txtDataAcq", "Data acquisto:", "DataAcq", 681, 30},
    {"txtPrezzoAcq", "Prezzo acquisto:", "PrezzoAcq", 712, 30},
    {"txtTelepass", "Apparato Telepass:", "Telepass", 743, 50},
    {"txtPosti", "Numero posti:", "Posti", 794, 30},
    {"txtPeso", "Peso massimo (in t):", "Peso", 825, 30},
    {"txtViacard", "Tessera Viacard:", "Viacard", 856, 50},
    {"txtLitro", "Km al litro:", "Litro", 907, 30},
    {"txtUso", "Destinazione ed uso:", "Uso", 938, 50},
    {"txtPneumatici", "Pneumatici:", "Pneumatici", 989, 120},
    {"txtAssi", "Numero assi:", "Assi", 1110, 30},
    {"txtAmbientale", "Compatibilità ambientale:", "Ambientale", 1141, 30},
    {"txtOfficina", "Estremi Libretto di circolazione e Certificato di proprietà:", "EstremiLibretto", 1172, 250},
    {"txtCompagnia", "Compagnia assicurazione:", "Compagnia", 1423, 50},
    {"txtIncidenti", "Incidenti subiti:", "Incidenti", 1474, 250},
    {"txtStato", "Stato veicolo:", "Stato", 1725, 30},
    {"txtConducente", "Proprietario o responsabile:", "Conducente", 1756, 50},
    {"txtCodFisc", "Codice fiscale:", "CodiceFiscale", 1807, 16},
    {"txtRecapito", "Recapito preferenziale:", "Recapito", 1824, 50},
    {"txtNote", "Note:", "Note", 1878, 250},
};

// Fixture for the fleet window w; its helpers reach controls by object name so that rows of
// kFields can drive them.
class FlottaWindow : public FleetWindowFixture {
protected:
    QWidget* field(const char* name) const { return w->findChild<QWidget*>(QLatin1String(name)); }
    // Every control in kFields is a line edit or a combo, so anything that is not a line edit is
    // read as a combo's current text.
    static QString text(QWidget* c)
    {
        if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
        return static_cast<QComboBox*>(c)->currentText();
    }
    // Writes a combo's edit text instead of picking a list item, which lets a test enter values
    // that are not in the list.
    static void setText(QWidget* c, const QString& t)
    {
        if (auto* e = qobject_cast<QLineEdit*>(c)) e->setText(t);
        else static_cast<QComboBox*>(c)->setEditText(t);
    }
    // The widget that holds the keyboard focus, named as the card names it (a combo, not its edit).
    QString focusName() const
    {
        QWidget* f = w->focusWidget();
        // A focused editable combo passes the focus to its inner line edit, so the parent combo's
        // name is reported instead.
        if (f && qobject_cast<QComboBox*>(f->parentWidget())) f = f->parentWidget();
        return f ? f->objectName() : QString();
    }
    // Reads the whole archive file; tests compare it with an empty array when a save was refused.
    QByteArray archive() const { return readFile("Flotta_Automezzi.pro"); }
};
}  // namespace

// Checks the window as it opens: the title, the ready line, each field's maximum length and
// caption, and the three lists with their items and no selection.
TEST_F(FlottaWindow, FieldsWithTheirCaptionsLengthsAndLists)
{
    EXPECT_EQ(w->windowTitle(), " Tarvelio 2.0 - Parco Automezzi");
    EXPECT_EQ(w->panInfo->text(), "Pronto per archiviare una nuova scheda...");
    for (const FieldRow& r : kFields) {
        SCOPED_TRACE(r.control);
        QWidget* c = field(r.control);
        ASSERT_TRUE(c);
        QLineEdit* edit = qobject_cast<QLineEdit*>(c);
        // For a combo the length limit is set on its line edit.
        if (auto* combo = qobject_cast<QComboBox*>(c)) edit = combo->lineEdit();
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->maxLength(), r.capacity);
        // Captions are labels named lbl plus the control name without its txt prefix, e.g.
        // txtTarga gives lblTarga.
        auto* caption = w->findChild<QLabel*>("lbl" + QString(r.control).mid(3));
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->text(), QString::fromUtf8(r.caption));
    }
    EXPECT_EQ(w->chkDisponibile->text(), "Veicolo in vendita");

    const std::pair<QComboBox*, QStringList> lists[] = {
        {w->txtVeicolo, {"Autobus", "Autocarro", "Autovettura", "Camper", "Ciclomotore", "Furgoncino", "Furgone",
                         "Imbarcazione", "Mezzo agricolo", "Motocarro", "Motociclo", "Motoscafo", "Natante",
                         "Rimorchio", "Roulotte", "Scooter", "Trattore", "Veicolo edile", "Yacht"}},
        {w->txtAlimentazione, {"Benzina", "Diesel", QString::fromUtf8("Elettricità"), "GPL", "Ibrida", "Metano"}},
        {w->txtStato, {"Ottimo", "Buono", "Discreto", "Utilizzabile", "Precario", "Da rottamare"}},
    };
    for (const auto& [combo, items] : lists) {
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
        EXPECT_EQ(shown, items);
        // Index -1 with empty text: the window opens with nothing chosen in any list.
        EXPECT_EQ(combo->currentIndex(), -1);
        EXPECT_EQ(combo->currentText(), "");
    }
}

// Return moves the focus through the 30 fields in table order and wraps to the first; Tab follows
// the same order but reaches the for-sale box after the notes.
TEST_F(FlottaWindow, ReturnWalksTheThirtyFieldsAndTabEndsOnTheForSaleBox)
{
    EXPECT_EQ(focusName(), "txtVeicolo");
    for (int i = 0; i < 30; ++i) {
        const char* name = kFields[i].control;
        SCOPED_TRACE(name);
        EXPECT_EQ(focusName(), name);
        // The focus rectangle named eff plus the control's suffix is visible while its field holds
        // the focus.
        EXPECT_TRUE(w->findChild<QWidget*>("eff" + QString(name).mid(3))->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // After 30 presses starting on txtVeicolo the chain has wrapped back to it.
    EXPECT_EQ(focusName(), "txtVeicolo");

    QStringList tabbed;
    // Starting on txtVeicolo, the first 29 Tab presses reach kFields[1] to kFields[29], so index
    // 28 is txtNote and index 29 the check box.
    for (int i = 0; i < 31; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        tabbed << focusName();
    }
    EXPECT_EQ(tabbed[28], "txtNote");
    EXPECT_EQ(tabbed[29], "chkDisponibile");
    for (int i = 0; i < 29; ++i) EXPECT_EQ(tabbed[i], kFields[i + 1].control);
}

// Required fields are checked in the order type, brand, model, plate; the first blank one gives
// the warning and takes the focus, and nothing reaches the file.
TEST_F(FlottaWindow, RequiredFieldsAreTestedInOrderAndTheFirstBlankOneStopsTheSave)
{
    // Each case fills only its listed controls on a new card: the second fills the model but not
    // the brand, so the brand warning wins although the plate is blank too, and the last case
    // shows that a plate made of blanks counts as blank.
    struct Case {
        std::map<const char*, const char*> filled;
        QString warning;
        const char* focus;
    } cases[] = {
        {{}, Required("il tipo di veicolo."), "txtVeicolo"},
        {{{"txtVeicolo", "Autovettura"}, {"txtModello", "Punto"}}, Required("la marca del veicolo."), "txtMarca"},
        {{{"txtVeicolo", "Autovettura"}, {"txtMarca", "Fiat"}, {"txtTarga", "AB123CD"}},
         Required("il modello del veicolo."), "txtModello"},
        {{{"txtVeicolo", "Autovettura"}, {"txtMarca", "Fiat"}, {"txtModello", "Punto"}, {"txtTarga", "   "}},
         Required("la targa del veicolo."), "txtTarga"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus);
        w->cmdNuovoClick();
        for (const auto& [name, value] : c.filled) setText(field(name), value);
        // Clearing first means only the messages of this save are counted.
        messages.clear();
        w->cmdSalvaClick();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, Kind::Warning);
        EXPECT_EQ(messages[0].text, c.warning);
        EXPECT_EQ(focusName(), c.focus);
        // An empty read shows the refused save wrote no archive.
        EXPECT_EQ(archive(), QByteArray());
        EXPECT_EQ(w->lblPosizione->text(), "");
    }
}

// Saves a card with every field filled, checks each length-prefixed value at its kFields offset,
// then saves again and checks the same record is rewritten in place.
TEST_F(FlottaWindow, SaveWritesEveryFieldAtItsOffsetAndOverwritesInPlace)
{
    // Typed: a vehicle type outside the list, a plate and a fiscal code in lower case with blanks.
    QTest::keyClicks(w->txtVeicolo, "Quad");
    // A blank typed at the end goes at the key release, so the plate never keeps one.
    QTest::keyClicks(w->txtTarga, "ab 123cd ");
    EXPECT_EQ(w->txtTarga->text(), "AB123CD");
    QTest::keyClicks(w->txtCodFisc, " rssmra80a01h501u ");
    // The fiscal code is treated like the plate: blanks vanish and letters turn upper case as they
    // are typed.
    EXPECT_EQ(w->txtCodFisc->text(), "RSSMRA80A01H501U");
    std::map<QString, QByteArray> expected{{"Veicolo", "Quad"}, {"Targa", "AB123CD"}, {"CodiceFiscale", "RSSMRA80A01H501U"}};
    // The three typed fields are already in expected; every other field gets its record name with
    // è, padded by blanks on both sides.
    for (const FieldRow& r : kFields) {
        if (expected.count(r.field)) continue;
        const QString value = QString("  %1 è  ").arg(r.field).left(r.capacity);
        setText(field(r.control), value);
        // Stored values are trimmed and Latin-1, one byte for è; the cut at capacity minus two
        // matches the two leading blanks that used part of the shown capacity, e.g. Posti is shown
        // as "  Posti è  " and stored as "Posti è".
        expected[r.field] = QString("%1 è").arg(r.field).left(r.capacity - 2).toLatin1();
    }
    // Km per litre keeps only digits, as the next test shows, so it gets a number in place of the
    // padded text.
    w->txtLitro->setText("125");
    expected["Litro"] = "125";
    w->chkDisponibile->setChecked(true);
    // Attachment labels are trimmed on save as well: the stored path has length 17, without the
    // blanks.
    w->lblFile01->setText(" /tmp/libretto.pdf ");
    w->lblDesc03->setText("Assicurazione");

    w->cmdSalvaClick();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, Kind::Information);
    EXPECT_EQ(messages[0].text, kInserted);
    // A first save appends the card as record 1 and shows that position.
    EXPECT_EQ(w->lblPosizione->text(), "1");
    // Saving keeps a typed type that is not in the list.
    EXPECT_EQ(w->txtVeicolo->currentText(), "Quad");

    const QByteArray bytes = archive();
    // Exactly one record: Desc03 at 3384 plus its 251 bytes ends at 3635.
    ASSERT_EQ(bytes.size(), 3635);
    for (const FieldRow& r : kFields) {
        const QByteArray& v = expected[r.field];
        // Each field starts with its length as a single byte, followed by the value.
        EXPECT_EQ(bytes.mid(r.offset, v.size() + 1), char(v.size()) + v) << r.field;
    }
    // The checked for-sale box is stored at 1875 as a two-character value after its length byte.
    EXPECT_EQ(bytes.mid(1875, 3), QByteArray("\x02\x53\xEC", 3));
    EXPECT_EQ(bytes.mid(2129, 18), QByteArray("\x11/tmp/libretto.pdf"));
    // The third attachment description, length 13, sits at 3384.
    EXPECT_EQ(bytes.mid(3384, 14), QByteArray("\x0D" "Assicurazione"));

    // The second save overwrites the card, with the box cleared.
    w->chkDisponibile->setChecked(false);
    // With a position shown, Save overwrites record 1 instead of appending, so the file keeps the
    // size of one record.
    w->cmdSalvaClick();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].text, kChanged);
    const QByteArray again = archive();
    ASSERT_EQ(again.size(), 3635);
    EXPECT_EQ(again.mid(1875, 3), QByteArray("\x02No"));
    // Every byte before the flag is unchanged by the second save.
    EXPECT_EQ(again.left(1875), bytes.left(1875));
}

// Typed keys other than digits are dropped; text put in another way stays until the field is left,
// when anything that is neither empty nor all digits becomes 0.
TEST_F(FlottaWindow, KmPerLitreTakesDigitsAndBecomesZeroWhenLeftWithAnythingElse)
{
    w->txtLitro->setFocus();
    QTest::keyClicks(w->txtLitro, "12,5 km");
    EXPECT_EQ(w->txtLitro->text(), "125");
    struct Case {
        const char* pasted;
        const char* left;
    } cases[] = {{"12,5", "0"}, {"", ""}, {"18", "18"}, {" 18", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        w->txtLitro->setFocus();
        w->txtLitro->setText(c.pasted);
        QTest::keyClick(w->txtLitro, Qt::Key_Return);
        // Return moves to txtUso, the next field in the chain, and the check after it shows
        // leaving the field rewrote its text.
        EXPECT_EQ(focusName(), "txtUso");
        EXPECT_EQ(w->txtLitro->text(), c.left);
    }
}

// Loading cards: a type outside the list is shown as typed, a list value shows as text without
// selecting its item, and a flag other than the two known values leaves the box as the previous
// card set it.
TEST_F(FlottaWindow, LoadKeepsTypedTypesAndLeavesTheBoxForAnUnknownFlag)
{
    addCard({{"Veicolo", "Quad"}, {"Marca", "Polaris"}, {"Disponibile", "Sì"}, {"Stato", "Buono"}});
    addCard({{"Veicolo", "Autovettura"}, {"Marca", "Fiat"}, {"Disponibile", "forse"}});
    addCard({{"Veicolo", "Scooter"}, {"Marca", "Piaggio"}, {"Disponibile", "No"}});
    w->cmdPrimoClick();
    EXPECT_EQ(w->txtVeicolo->currentText(), "Quad");
    EXPECT_EQ(w->txtStato->currentText(), "Buono");
    // Stato shows Buono as edit text while no item is selected.
    EXPECT_EQ(w->txtStato->currentIndex(), -1);
    EXPECT_TRUE(w->chkDisponibile->isChecked());
    w->cmdAvantiClick();
    EXPECT_EQ(w->txtMarca->text(), "Fiat");
    // forse is neither known value, so the box keeps the check left by card 1.
    EXPECT_TRUE(w->chkDisponibile->isChecked());
    // Saving that card writes the box as it stands.
    w->txtModello->setText("Uno");
    w->txtTarga->setText("X");
    // Model and plate are filled because they are required; the save writes the box, still
    // checked, into card 2.
    w->cmdSalvaClick();
    EXPECT_EQ(card(2).value("Disponibile"), QString::fromUtf8("Sì"));
    w->cmdAvantiClick();
    EXPECT_FALSE(w->chkDisponibile->isChecked());

    // New card and showing the window again clear the lists' selection and set no default.
    for (bool reshow : {false, true}) {
        w->txtAlimentazione->setCurrentIndex(1);
        w->txtVeicolo->setCurrentIndex(2);
        w->chkDisponibile->setChecked(true);
        if (reshow) {
            w->hide();
            w->show();
        } else {
            w->cmdNuovoClick();
        }
        for (QComboBox* c : {w->txtVeicolo, w->txtAlimentazione, w->txtStato}) {
            EXPECT_EQ(c->currentIndex(), -1);
            EXPECT_EQ(c->currentText(), "");
        }
        EXPECT_FALSE(w->chkDisponibile->isChecked());
        EXPECT_EQ(w->lblPosizione->text(), "");
        EXPECT_EQ(focusName(), "txtVeicolo");
    }
}

// The printable sheet has 24 captioned rows; row 2 joins brand and model with one blank and row 11
// joins purchase date and price with a fixed separator, each part trimmed, so empty parts give " "
// and "  -  Prezzo: ".
TEST_F(FlottaWindow, SheetJoinsBrandWithModelAndPurchaseDateWithPrice)
{
    struct Case {
        std::map<const char*, const char*> shown;
        QString row2, row11;
    } cases[] = {
        {{}, " ", "  -  Prezzo: "},
        {{{"txtMarca", " Fiat "}, {"txtModello", "Punto"}, {"txtDataAcq", "01/02/2020"}, {"txtPrezzoAcq", " 5.000 "}},
         "Fiat Punto", "01/02/2020  -  Prezzo: 5.000"},
    };
    const char* captions[24] = {"Tipo veicolo:", "Marca e modello:", "Colore:", "Alimentazione:", "Targa:",
                                "Impianti e accessori:", "Telaio:", "Data immatricolazione:", "Cilindrata:",
                                "Cavalli fiscali:", "Data acquisto:", "Apparato Telepass:", "Numero posti:",
                                "Tessera Viacard:", "Km al litro:", "Pneumatici:", "Compatibilità ambientale:",
                                "Compagnia assicurazione:", "Incidenti subiti:", "Stato veicolo:",
                                "Proprietario o responsabile:", "Codice fiscale:", "Recapito preferenziale:", "Note:"};
    for (const Case& c : cases) {
        w->cmdNuovoClick();
        for (const auto& [name, value] : c.shown) setText(field(name), value);
        // The sheet is built from what the card shows, not from the archive.
        const CardSheet sheet = w->frame()->sheet();
        EXPECT_EQ(sheet.title, "SCHEDA AUTOMEZZO");
        ASSERT_EQ(sheet.rows.size(), 24);
        for (int i = 0; i < 24; ++i) EXPECT_EQ(sheet.rows[i].first, QString::fromUtf8(captions[i])) << i;
        EXPECT_EQ(sheet.rows[1].second, c.row2);
        EXPECT_EQ(sheet.rows[10].second, c.row11);
    }
    w->txtLitro->setText("14");
    w->txtNote->setText("nota sulla scheda");
    // Export writes Automezzo.pdf in the test folder; the open question is answered yes, so the
    // file is opened with its path in quotes.
    w->cmdPDFClick();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QString::fromUtf8("L'esportazione della scheda in PDF è terminata con successo."
                                                  "\r\n\r\nSi vuole aprire il file?"));
    EXPECT_EQ(opened, QStringList{"\"" + filePath("Automezzo.pdf") + "\""});
    // The PDF text holds the second case's brand and model because that card is still the one
    // shown.
    const QString pdf = PdfText(filePath("Automezzo.pdf"));
    for (const char* s : {"SCHEDA AUTOMEZZO", "Fiat Punto", "nota sulla scheda", "Km al litro:"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(s))) << s;
}

// Each command opens its window with the card window as parent; the handler records which window
// came up with the value it received, then rejects it.
TEST_F(FlottaWindow, CommandsOpenTheirWindowsOverTheCard)
{
    RegisterAttachmentDialog();
    w->lblFile01->setText(" /tmp/libretto.pdf ");
    w->txtCodFisc->setText("RSSMRA80A01H501U");
    QStringList shown;
    setModalHandler([&](QDialog* d) {
        EXPECT_EQ(d->parentWidget(), w);
        // The search window receives the mode flotta, the same mode the owner import uses.
        if (auto* s = qobject_cast<TfrmTrovaFlotta*>(d)) shown << "TrovaFlotta " + s->lblMemory->text();
        else if (qobject_cast<TfrmDisponibili*>(d)) shown << "Disponibili";
        else if (qobject_cast<TfrmExpFlotta*>(d)) shown << "ExpFlotta";
        else if (auto* a = qobject_cast<TfrmAllegaCartella*>(d)) shown << "Allega " + a->lblMemory->text() + " " + a->txtFile01->text();
        else if (auto* c = qobject_cast<TfrmCodFisc*>(d)) shown << "CodFisc " + c->txtCodFisc->text();
        else shown << d->metaObject()->className();
        d->reject();
    });
    // Commands are reached as pictures on the card frame by their names.
    for (const char* name : {"cmdTrova", "cmdDisponibili", "cmdEsporta", "cmdAllega"})
        QTest::mouseClick(w->frame()->command(name), Qt::LeftButton);
    w->btnCodFisc->click();
    EXPECT_EQ(shown, (QStringList{"TrovaFlotta flotta", "Disponibili", "ExpFlotta", "Allega flotta /tmp/libretto.pdf",
                                  "CodFisc RSSMRA80A01H501U"}));
}

// The owner import runs the customer search, which writes the picked customer under the mode
// flotta; the window fills owner, fiscal code and address from it and keeps its position, so Save
// overwrites card 1.
TEST_F(FlottaWindow, OwnerImportFillsTheThreeOwnerFieldsAndKeepsThePosition)
{
    addCard({{"Veicolo", "Autovettura"}, {"Marca", "Fiat"}, {"Modello", "Punto"}, {"Targa", "AB123CD"},
             {"Conducente", "Vecchio"}, {"Note", "resta"}});
    w->cmdPrimoClick();
    // The customer search, as it writes a picked customer in mode "flotta".
    QString openedMode;
    {
        // StandInPicker puts this lambda in place of the TrovaClienti window for this block only.
        const StandInPicker search("TrovaClienti", [&](QWidget* parent, const QString& mode) {
            EXPECT_EQ(parent, w);
            openedMode = mode;
            WriteCardField(mode, "Conducente", "Mario Rossi");
            WriteCardField(mode, "CodiceFiscale", "RSSMRA80A01H501U");
            WriteCardField(mode, "Recapito", "333 1234567");
        });
        w->impAutomezzo->click();
    }
    EXPECT_EQ(openedMode, "flotta");
    EXPECT_EQ(w->txtConducente->text(), "Mario Rossi");
    EXPECT_EQ(w->txtCodFisc->text(), "RSSMRA80A01H501U");
    EXPECT_EQ(w->txtRecapito->text(), "333 1234567");
    EXPECT_EQ(w->lblPosizione->text(), "1");
    w->cmdSalvaClick();
    // Still a single record: the save replaced card 1 instead of appending.
    EXPECT_EQ(archive().size(), 3635);
    EXPECT_EQ(card(1).value("Conducente"), "Mario Rossi");
    // Fields the import does not touch keep their loaded values.
    EXPECT_EQ(card(1).value("Note"), "resta");
}

// Entering a command or the box shows its hint in panInfo; an archive path that is a folder makes
// a navigation command fail with the access error.
TEST_F(FlottaWindow, HintsAndTheErrorBoxOfTheArchive)
{
    // A synthetic Enter event is enough to show a hint.
    auto enter = [](QWidget* target) {
        QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(target, &e);
    };
    const std::pair<const char*, const char*> hints[] = {
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdAllega", "Allega file alla scheda corrente."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdPDF", "Esporta la scheda in formato PDF."},
        {"cmdDisponibili", "Visualizza il riepilogo dei veicoli in vendita."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"impAutomezzo", "Importa i dati del proprietario del veicolo dall'archivio anagrafico dei Clienti."},
        {"chkDisponibile", "Spunta questa casella per annotare che il veicolo è stato messo in vendita."},
    };
    for (const auto& [name, hint] : hints) {
        enter(w->findChild<QWidget*>(name));
        EXPECT_EQ(w->panInfo->text(), QString::fromUtf8(hint)) << name;
    }

    // A folder with the archive's name cannot be opened as a file.
    ASSERT_TRUE(QDir().mkdir(filePath("Flotta_Automezzi.pro")));
    w->cmdUltimoClick();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, Kind::Error);
    EXPECT_EQ(messages[0].text, kAccess);
}
