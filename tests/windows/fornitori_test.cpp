/*
 * Drives the supplier window through SupplierWindowFixture and checks the archive Fornitori.pro, a
 * file of 3643-byte records where each field is a length byte followed by its capacity.
 * recordBytes and simpleCard build expected records by hand, writeArchive seeds the file, and
 * expectMessages checks and then clears the messages the window showed, so each step sees only its
 * own. The tests cover key filtering and rewriting, the Return and Tab orders, save and load with
 * their byte layout, the arrows over full, empty and unreachable archives, duplication, the mail
 * button and the hint line.
 */
#include "Cards.h"
#include "SupplierWindowFixture.h"
#include "TestSupport.h"
#include "Unwritable.h"
#include "common/archive.h"
#include "common/ui/CardWindow.h"
#include "common/ui/PictureCommand.h"
#include "suppliers/Fornitori.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEnterEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMouseEvent>
#include <QTest>
#include <functional>

namespace {
using Msg::Kind;

const QString kFile = QStringLiteral("Fornitori.pro");
// One record: Desc03 at 3392 plus its 251 bytes ends at 3643.
constexpr int kSize = 3643;
const QString kInserted = QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio.");
const QString kChanged = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// Shown when an arrow finds no card in the archive.
const QString kEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString kRequired = QStringLiteral(
    "Attenzione: per salvare la scheda \u00E8 necessario indicare la denominazione della Ditta fornitrice.");
// Shown when Duplicate is pressed on a card that has no position.
const QString kDupWarning = QStringLiteral(
    "Attenzione: la duplicazione di una scheda pu\u00F2 avvenire soltanto dopo che questa \u00E8 stata inserita "
    "in archivio.");
const QString kDupReady = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
    "Al termine premere Salva per inserire la scheda in archivio.");
const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

// Bytes of one supplier record built by hand: (offset, stored bytes) pairs, the rest zero.
QByteArray recordBytes(const std::vector<std::pair<int, QByteArray>>& fields) { return RecordBytes(kSize, fields); }

// A card with the company name, the flag and one attachment.
QByteArray simpleCard(const QByteArray& ditta, const QByteArray& flag = "No", const QByteArray& file01 = {})
{
    // Offsets 0, 2134 and 2137 hold the company name, the recall flag and the first attachment;
    // the default No matches what an unchecked box saves.
    return recordBytes({{0, ditta}, {2134, flag}, {2137, file01}});
}

// Fixture for the supplier window w with file and focus helpers.
class FornitoriWindow : public SupplierWindowFixture {
protected:

    QWidget* focused() const { return QApplication::focusWidget(); }
    QByteArray archive() const { return readFile(kFile); }
    // Cards are joined end to end, since the archive is records with nothing between them.
    void writeArchive(const QList<QByteArray>& cards) const { writeFile(kFile, cards.join()); }
    bool archiveExists() const { return QFileInfo::exists(filePath(kFile)); }
    void pressReturn() { QTest::keyClick(focused(), Qt::Key_Return); }

    // Kinds are compared by name so a failure prints readable values; clearing afterwards lets the
    // next step start with no messages.
    void expectMessages(const std::vector<std::pair<Kind, QString>>& expected)
    {
        ASSERT_EQ(messages.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(KindName(messages[i].kind), KindName(expected[i].first)) << i;
            EXPECT_EQ(messages[i].text, expected[i].second) << i;
        }
        messages.clear();
    }

};
}  // namespace

// The province combo lists 112 codes from AG to VV and takes at most two characters; typed letters
// a-z turn upper case and blanks are dropped, and leaving the field trims and upper-cases text put
// there directly.
TEST_F(FornitoriWindow, ProvinceFieldTakesTwoCharactersTrimmedAndUpperCased)
{
    ASSERT_EQ(w->txtProvRes->count(), 112);
    EXPECT_EQ(w->txtProvRes->itemText(0), QStringLiteral("AG"));
    EXPECT_EQ(w->txtProvRes->itemText(111), QStringLiteral("VV"));
    EXPECT_EQ(w->txtProvRes->currentIndex(), -1);

    w->txtProvRes->setFocus();
    // A leading blank is dropped, so M becomes the first character.
    QTest::keyClick(w->txtProvRes, Qt::Key_Space);
    QTest::keyClick(w->txtProvRes, Qt::Key_M);
    EXPECT_EQ(w->txtProvRes->currentText(), QStringLiteral("M"));
    // The blank goes and x is refused by the two-character limit, leaving MI.
    QTest::keyClicks(w->txtProvRes, QStringLiteral("i x"));
    EXPECT_EQ(w->txtProvRes->currentText(), QStringLiteral("MI"));
    // Typing never adds items to the list.
    EXPECT_EQ(w->txtProvRes->count(), 112);

    // Only a-z fold; other letters stay as typed.
    w->txtProvRes->clearEditText();
    // è is outside a-z, so it stays lower case next to the folded A.
    QTest::sendKeyEvent(QTest::Click, w->txtProvRes, Qt::Key_Egrave, QStringLiteral("\u00E8"), Qt::NoModifier);
    QTest::keyClick(w->txtProvRes, Qt::Key_A);
    EXPECT_EQ(w->txtProvRes->currentText(), QStringLiteral("\u00E8A"));

    // Leaving the field rewrites it too; Return adds nothing to the list.
    w->txtProvRes->setEditText(QStringLiteral("r "));
    // Return trims r to R and moves to the city, the next field in the chain; the list keeps 112
    // items, so Return inserts nothing.
    pressReturn();
    EXPECT_EQ(focused(), w->txtComuneRes);
    EXPECT_EQ(w->txtProvRes->currentText(), QStringLiteral("R"));
    EXPECT_EQ(w->txtProvRes->count(), 112);
}

// Card number and VAT number refuse every key but digits and editing keys; Backspace, Delete, the
// arrows and Return still work.
TEST_F(FornitoriWindow, DigitFieldsIgnoreEverythingButDigitsAndEditingKeys)
{
    const std::pair<QLineEdit*, QWidget*> fields[] = {{w->txtCarta, w->txtScadeCarta}, {w->txtPartitaIva, w->txtIban}};
    for (const auto& [field, next] : fields) {
        SCOPED_TRACE(field->objectName().toStdString());
        field->setFocus();
        // Only 1, 2, 3 and 4 get through.
        QTest::keyClicks(field, QStringLiteral("12 ab-3,4.x"));
        EXPECT_EQ(field->text(), QStringLiteral("1234"));
        QTest::keyClick(field, Qt::Key_Backspace);
        EXPECT_EQ(field->text(), QStringLiteral("123"));
        QTest::keyClick(field, Qt::Key_Left);
        QTest::keyClick(field, Qt::Key_Left);
        // From 123 with the cursor moved two places left, Delete removes the 2, giving 13.
        QTest::keyClick(field, Qt::Key_Delete);
        EXPECT_EQ(field->text(), QStringLiteral("13"));
        QTest::keyClick(field, Qt::Key_Right);
        QTest::keyClick(field, Qt::Key_9);
        EXPECT_EQ(field->text(), QStringLiteral("139"));
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(focused(), next);
        EXPECT_EQ(field->text(), QStringLiteral("139"));
    }
    // The postal code and the telephone numbers take any character.
    w->txtCapRes->setFocus();
    QTest::keyClicks(w->txtCapRes, QStringLiteral("2a 1-"));
    EXPECT_EQ(w->txtCapRes->text(), QStringLiteral("2a 1-"));
}

TEST_F(FornitoriWindow, ReturnWalksTheFieldsAndComesBackFromNotesToCompanyName)
{
    // 24 entries: the last repeats txtDitta because Return on the notes wraps to the company name,
    // and the province comes before the city.
    const QList<QWidget*> chain = {
        w->txtDitta, w->txtTitolare, w->txtRecapito, w->txtIndirizzoRes, w->txtProvRes, w->txtComuneRes,
        w->txtCapRes, w->txtPagamento, w->txtTelCasa, w->txtTelUff, w->txtTelCel, w->txtFax, w->txtEmail,
        w->txtCodFisc, w->txtCarta, w->txtScadeCarta, w->txtPartitaIva, w->txtIban, w->txtArticoli,
        w->txtOfferte, w->txtOrdine, w->txtQuestioni, w->txtNote, w->txtDitta};
    w->txtDitta->setFocus();
    for (int i = 1; i < chain.size(); ++i) {
        pressReturn();
        ASSERT_EQ(focused(), chain[i]) << "after " << chain[i - 1]->objectName().toStdString();
    }
    // Return in a field that ends the chain never leaves the field by itself either.
    w->txtNote->setFocus();
    // The keypad Enter acts as Return.
    QTest::keyClick(w->txtNote, Qt::Key_Enter);
    EXPECT_EQ(focused(), w->txtDitta);
}

TEST_F(FornitoriWindow, TabFollowsTheRecordWithTheCheckBoxBeforeTheNotes)
{
    w->txtPartitaIva->setFocus();
    QTest::keyClick(w->txtPartitaIva, Qt::Key_Tab);  // the digit filter lets Tab through
    EXPECT_EQ(focused(), w->txtIban);
    // The check box sits between the questions and the notes in Tab order, though the Return chain
    // goes straight from one to the other.
    w->txtQuestioni->setFocus();
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused(), w->chkRicontatta);
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused(), w->txtNote);
}

TEST_F(FornitoriWindow, FocusRectangleShowsWhileTheFieldHasTheFocus)
{
    // 23 rectangles, one for each field of the Return chain.
    const char* const names[] = {"effDitta", "effTitolare", "effRecapito", "effIndirizzoRes", "effProvRes",
                                 "effComuneRes", "effCapRes", "effPagamento", "effTelCasa", "effTelUff",
                                 "effTelCel", "effFax", "effEmail", "effCodFisc", "effCarta", "effScadeCarta",
                                 "effPartitaIva", "effIban", "effArticoli", "effOfferte", "effOrdine",
                                 "effQuestioni", "effNote"};
    for (const char* n : names) EXPECT_NE(w->findChild<QWidget*>(QLatin1String(n)), nullptr) << n;
    auto* effDitta = w->findChild<QWidget*>(QStringLiteral("effDitta"));
    auto* effTitolare = w->findChild<QWidget*>(QStringLiteral("effTitolare"));
    w->txtDitta->setFocus();
    EXPECT_TRUE(effDitta->isVisible());
    EXPECT_FALSE(effTitolare->isVisible());
    // Moving on with Return hides the old rectangle and shows the next one.
    pressReturn();
    EXPECT_FALSE(effDitta->isVisible());
    EXPECT_TRUE(effTitolare->isVisible());
}

// E-mail is trimmed, fiscal code and IBAN are also upper-cased while typed, and the company name
// is kept as typed, blanks included.
TEST_F(FornitoriWindow, KeyReleaseAndExitRewriting)
{
    // E-mail: trimmed as typed and on exit, never upper-cased.
    w->txtEmail->setFocus();
    // A blank typed at the end goes at its key release.
    QTest::keyClicks(w->txtEmail, QStringLiteral(" a b@x.IT "));
    // The blank between a and b was also at the end when typed, so it goes too.
    EXPECT_EQ(w->txtEmail->text(), QStringLiteral("ab@x.IT"));
    w->txtEmail->setText(QStringLiteral("  c@y.it "));
    pressReturn();
    // Text put in directly keeps its blanks until Return leaves the field.
    EXPECT_EQ(w->txtEmail->text(), QStringLiteral("c@y.it"));
    // Fiscal code and IBAN: trimmed and upper-cased as typed.
    w->txtCodFisc->setFocus();
    QTest::keyClicks(w->txtCodFisc, QStringLiteral(" rssmra"));
    EXPECT_EQ(w->txtCodFisc->text(), QStringLiteral("RSSMRA"));
    w->txtIban->setFocus();
    QTest::keyClicks(w->txtIban, QStringLiteral("it60x"));
    EXPECT_EQ(w->txtIban->text(), QStringLiteral("IT60X"));
    // Other fields keep what is typed.
    w->txtDitta->setFocus();
    QTest::keyClicks(w->txtDitta, QStringLiteral(" rossi "));
    pressReturn();
    // Return leaves the company name exactly as typed.
    EXPECT_EQ(w->txtDitta->text(), QStringLiteral(" rossi "));
}

TEST_F(FornitoriWindow, EditsRefuseTextLongerThanTheirField)
{
    // Limits that match the record layout, e.g. the holder's 120 takes it from offset 51 to the
    // contact at 172.
    const std::pair<QLineEdit*, int> caps[] = {{w->txtDitta, 50}, {w->txtTitolare, 120}, {w->txtCapRes, 5},
                                               {w->txtCodFisc, 16}, {w->txtPartitaIva, 11}, {w->txtIban, 27},
                                               {w->txtNote, 250}, {w->txtTelCasa, 30}};
    for (const auto& [e, cap] : caps) EXPECT_EQ(e->maxLength(), cap) << e->objectName().toStdString();
    // The province combo's edit takes two characters.
    EXPECT_EQ(w->txtProvRes->lineEdit()->maxLength(), 2);
}

// A company name made of blanks counts as missing: the save stops with the warning, moves the
// focus back and creates no file.
TEST_F(FornitoriWindow, BlankCompanyNameIsRequiredAndNothingIsWritten)
{
    w->txtDitta->setText(QStringLiteral("   "));
    w->txtNote->setText(QStringLiteral("nota"));
    w->txtNote->setFocus();
    w->cmdSalvaClick();
    expectMessages({{Kind::Warning, kRequired}});
    EXPECT_EQ(focused(), w->txtDitta);
    EXPECT_FALSE(archiveExists());
    EXPECT_EQ(w->lblPosizione->text(), QString());
}

// Save without a position appends and shows the new record number; Save with one overwrites that
// record in place.
TEST_F(FornitoriWindow, SaveAppendsANewCardThenOverwritesItInPlace)
{
    QTest::keyClicks(w->txtDitta, QStringLiteral("Rossi"));
    w->cmdSalvaClick();
    expectMessages({{Kind::Information, kInserted}});
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral("1"));

    w->cmdNuovoClick();
    QTest::keyClicks(w->txtDitta, QStringLiteral("Bianchi"));
    w->cmdSalvaClick();
    expectMessages({{Kind::Information, kInserted}});
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral("2"));

    w->txtDitta->setText(QStringLiteral("Bianchi e figli"));
    w->cmdSalvaClick();
    expectMessages({{Kind::Information, kChanged}});
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral("2"));
    // Two records, the second rewritten with the new name and nothing appended.
    EXPECT_EQ(archive(), simpleCard("Rossi") + simpleCard("Bianchi e figli"));
}

// Fills every field and attachment, saves, and compares the whole file with a record built from
// the offsets; then empties one field and clears the box to show that every save rewrites every
// field.
TEST_F(FornitoriWindow, SavedBytesAreTheRecordLayout)
{
    struct FieldCase {
        QWidget* control;
        QString typed;
        int offset;
        QByteArray stored;
    };
    // 15 characters of folder plus 245 gives a 260-character path, longer than the 250 an
    // attachment holds.
    const QString path260 = QStringLiteral("/home/officina/") + QString(245, QLatin1Char('p'));
    const std::vector<FieldCase> cases = {
        {w->txtDitta, QStringLiteral("  Ricambi Caf\u00E8 Srl  "), 0, QByteArray("Ricambi Caf\xE8 Srl")},
        {w->txtTitolare, QStringLiteral("Mario Rossi"), 51, "Mario Rossi"},
        {w->txtRecapito, QStringLiteral("ufficio"), 172, "ufficio"},
        {w->txtIndirizzoRes, QStringLiteral("Via Roma 1"), 223, "Via Roma 1"},
        {w->txtProvRes, QStringLiteral("TO"), 274, "TO"},
        {w->txtComuneRes, QStringLiteral("Torino"), 277, "Torino"},
        {w->txtCapRes, QStringLiteral("10100"), 328, "10100"},
        {w->txtPagamento, QStringLiteral("30 gg \u20AC"), 334, QByteArray("30 gg \x80")},
        {w->txtTelCasa, QStringLiteral("011 1"), 585, "011 1"},
        {w->txtTelUff, QStringLiteral("011 2"), 616, "011 2"},
        {w->txtTelCel, QStringLiteral("333 3"), 647, "333 3"},
        {w->txtFax, QStringLiteral("011 4"), 678, "011 4"},
        {w->txtEmail, QStringLiteral("info@rossi.it"), 709, "info@rossi.it"},
        {w->txtCodFisc, QStringLiteral("RSSMRA80A01L219X"), 760, "RSSMRA80A01L219X"},
        {w->txtCarta, QStringLiteral("4111111111111111"), 777, "4111111111111111"},
        {w->txtScadeCarta, QStringLiteral("12/27"), 808, "12/27"},
        {w->txtPartitaIva, QStringLiteral("00000000018"), 839, "00000000018"},
        {w->txtIban, QStringLiteral("IT60X0542811101000000123456"), 851, "IT60X0542811101000000123456"},
        {w->txtArticoli, QStringLiteral("freni"), 879, "freni"},
        {w->txtOfferte, QStringLiteral("10%"), 1130, "10%"},
        {w->txtOrdine, QStringLiteral("e-mail"), 1381, "e-mail"},
        {w->txtQuestioni, QStringLiteral("reso"), 1632, "reso"},
        {w->txtNote, QStringLiteral("n"), 1883, "n"},
        {w->lblFile01, QStringLiteral(" ") + path260 + QStringLiteral(" "), 2137, path260.left(250).toLatin1()},
        {w->lblFile02, QStringLiteral("b.pdf"), 2388, "b.pdf"},
        {w->lblFile03, QStringLiteral("c.pdf"), 2639, "c.pdf"},
        {w->lblDesc01, QStringLiteral("contratto"), 2890, "contratto"},
        {w->lblDesc02, QStringLiteral("listino"), 3141, "listino"},
        {w->lblDesc03, QStringLiteral("  "), 3392, ""},
    };
    // Values are stored trimmed at one byte per character, so è and the euro sign each take a
    // single byte; the long path is cut to 250 after trimming, and a description of blanks stores
    // nothing.
    std::vector<std::pair<int, QByteArray>> expected;
    for (const FieldCase& c : cases) {
        // Combos get edit text and attachment labels get their text directly.
        if (auto* e = qobject_cast<QLineEdit*>(c.control)) e->setText(c.typed);
        else if (auto* cb = qobject_cast<QComboBox*>(c.control)) cb->setEditText(c.typed);
        else static_cast<QLabel*>(c.control)->setText(c.typed);
        expected.push_back({c.offset, c.stored});
    }
    w->chkRicontatta->setChecked(true);
    // The checked box is stored at 2134, between the notes and the first attachment.
    expected.push_back({2134, QByteArray("S\xEC")});
    w->cmdSalvaClick();
    expectMessages({{Kind::Information, kInserted}});
    EXPECT_EQ(archive(), recordBytes(expected));

    // Every field is written on every save: emptied fields and the flag go back to the file.
    w->txtTitolare->clear();
    w->chkRicontatta->setChecked(false);
    w->cmdSalvaClick();
    // expected[1] is the holder, now empty; the last entry is the flag, now No.
    expected[1].second.clear();
    expected.back().second = "No";
    EXPECT_EQ(archive(), recordBytes(expected));
}

// New card empties every edit, the province, the box and the attachments, clears the position and
// focuses the company name, but leaves the file untouched.
TEST_F(FornitoriWindow, NewCardEmptiesEverythingWithoutTouchingTheFile)
{
    writeArchive({simpleCard("Rossi", "S\xEC", "a.pdf")});
    w->cmdPrimoClick();
    w->txtProvRes->setCurrentIndex(3);
    ASSERT_TRUE(w->chkRicontatta->isChecked());
    w->txtNote->setFocus();
    w->cmdNuovoClick();
    EXPECT_TRUE(messages.empty());
    for (QLineEdit* e : w->findChildren<QLineEdit*>()) EXPECT_EQ(e->text(), QString()) << e->objectName().toStdString();
    EXPECT_EQ(w->txtProvRes->currentIndex(), -1);
    EXPECT_FALSE(w->chkRicontatta->isChecked());
    EXPECT_EQ(w->lblFile01->text(), QString());
    EXPECT_EQ(w->lblPosizione->text(), QString());
    EXPECT_EQ(focused(), w->txtDitta);
    EXPECT_EQ(archive(), simpleCard("Rossi", "S\xEC", "a.pdf"));
}

// Showing the window again discards the card on screen and its position.
TEST_F(FornitoriWindow, ShowingTheWindowStartsANewCard)
{
    w->txtDitta->setText(QStringLiteral("Rossi"));
    w->lblPosizione->setText(QStringLiteral("4"));
    w->hide();
    w->show();
    EXPECT_EQ(w->txtDitta->text(), QString());
    EXPECT_EQ(w->lblPosizione->text(), QString());
}

TEST_F(FornitoriWindow, CardLoadTrimsValuesAndReadsTheFlag)
{
    // Blanks around a stored value, an unknown province code, a length byte over the capacity.
    QByteArray first = recordBytes({{0, "  Rossi "}, {274, "ZZ"}, {2134, "S\xEC"}, {2890, " desc "}});
    // A length byte of 200 is over the province's capacity of 2; the loaded value still shows only
    // ZZ.
    first[274] = char(200);
    // The second card's flag is neither of the two known values.
    writeArchive({first, simpleCard("Bianchi", "??"), simpleCard("Verdi", "No")});
    w->cmdPrimoClick();
    EXPECT_EQ(w->txtDitta->text(), QStringLiteral("Rossi"));
    EXPECT_EQ(w->txtProvRes->currentText(), QStringLiteral("ZZ"));
    EXPECT_EQ(w->lblDesc01->text(), QStringLiteral("desc"));
    EXPECT_TRUE(w->chkRicontatta->isChecked());
    // A flag that is neither "Sì" nor "No" leaves the box as it was.
    w->cmdAvantiClick();
    EXPECT_EQ(w->txtDitta->text(), QStringLiteral("Bianchi"));
    EXPECT_TRUE(w->chkRicontatta->isChecked());
    w->cmdAvantiClick();
    EXPECT_FALSE(w->chkRicontatta->isChecked());
    EXPECT_TRUE(messages.empty());
}

// Each step sets a marker name x and a start position, clicks an arrow and checks the shown card
// and position; x stays wherever the click does nothing.
TEST_F(FornitoriWindow, ArrowsOverAnArchive)
{
    writeArchive({simpleCard("A"), simpleCard("B"), simpleCard("C")});
    struct Step {
        void (TfrmFornitori::*click)();
        const char* startPosition;
        const char* ditta;     // company name shown after the click
        const char* position;  // position after the click
    };
    const Step steps[] = {
        {&TfrmFornitori::cmdAvantiClick, "", "A", "1"},   // Next on a new card shows card 1
        {&TfrmFornitori::cmdIndietroClick, "", "A", "1"}, // Previous on a new card too
        {&TfrmFornitori::cmdIndietroClick, "1", "x", "1"},// Previous on card 1 does nothing
        {&TfrmFornitori::cmdAvantiClick, "1", "B", "2"},
        {&TfrmFornitori::cmdAvantiClick, "3", "x", "3"},  // Next on the last card does nothing
        {&TfrmFornitori::cmdIndietroClick, "3", "B", "2"},
        {&TfrmFornitori::cmdUltimoClick, "", "C", "3"},
        {&TfrmFornitori::cmdPrimoClick, "2", "A", "1"},
    };
    for (const Step& s : steps) {
        w->txtDitta->setText(QStringLiteral("x"));
        w->lblPosizione->setText(QLatin1String(s.startPosition));
        // std::invoke calls the member-function pointer on w.
        std::invoke(s.click, w);
        EXPECT_EQ(w->txtDitta->text(), QLatin1String(s.ditta)) << s.startPosition;
        EXPECT_EQ(w->lblPosizione->text(), QLatin1String(s.position)) << s.startPosition;
    }
    EXPECT_TRUE(messages.empty());
}

// On an empty archive every arrow keeps the card and shows the empty-archive message, except that
// Next also empties the position and Previous on position 1 returns before opening the file.
TEST_F(FornitoriWindow, ArrowsOverAnEmptyArchive)
{
    struct Step {
        void (TfrmFornitori::*click)();
        const char* startPosition;
        const char* position;  // after the click
        bool message;
    };
    const Step steps[] = {
        {&TfrmFornitori::cmdPrimoClick, "2", "2", true},
        {&TfrmFornitori::cmdUltimoClick, "2", "2", true},
        {&TfrmFornitori::cmdAvantiClick, "2", "", true},     // Next empties the position
        {&TfrmFornitori::cmdIndietroClick, "2", "2", true},  // Previous keeps it
        {&TfrmFornitori::cmdIndietroClick, "1", "1", false}, // position 1 is tested first
    };
    for (const Step& s : steps) {
        w->txtDitta->setText(QStringLiteral("x"));
        w->lblPosizione->setText(QLatin1String(s.startPosition));
        std::invoke(s.click, w);
        EXPECT_EQ(w->txtDitta->text(), QStringLiteral("x"));
        EXPECT_EQ(w->lblPosizione->text(), QLatin1String(s.position));
        if (s.message) expectMessages({{Kind::Information, kEmpty}});
        else expectMessages({});
    }
    // The first arrow created the missing archive, empty.
    EXPECT_TRUE(archiveExists());
    EXPECT_EQ(archive().size(), 0);
}

// Duplicate needs a saved card: with no position it only warns. With one it keeps every field but
// the three attachments and their descriptions, clears the position and focuses the company name,
// so the next Save appends a copy.
TEST_F(FornitoriWindow, DuplicateKeepsTheCardButItsAttachmentsAndSaveAppendsTheCopy)
{
    w->cmdDuplicaClick();
    expectMessages({{Kind::Warning, kDupWarning}});

    const QByteArray original = recordBytes({{0, "Rossi"}, {274, "MI"}, {2134, "S\xEC"}, {1883, "nota"},
                                            {2137, "a.pdf"}, {2639, "c.pdf"}, {2890, "contratto"}});
    writeArchive({simpleCard("Prima"), original});
    w->cmdUltimoClick();
    w->txtNote->setFocus();
    w->cmdDuplicaClick();
    expectMessages({{Kind::Information, kDupReady}});
    EXPECT_EQ(w->lblPosizione->text(), QString());
    EXPECT_EQ(focused(), w->txtDitta);
    EXPECT_EQ(w->txtDitta->text(), QStringLiteral("Rossi"));
    EXPECT_EQ(w->txtProvRes->currentText(), QStringLiteral("MI"));
    EXPECT_EQ(w->txtNote->text(), QStringLiteral("nota"));
    EXPECT_TRUE(w->chkRicontatta->isChecked());
    for (QLabel* l : {w->lblFile01, w->lblFile02, w->lblFile03, w->lblDesc01, w->lblDesc02, w->lblDesc03})
        EXPECT_EQ(l->text(), QString()) << l->objectName().toStdString();

    w->cmdSalvaClick();
    expectMessages({{Kind::Information, kInserted}});
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral("3"));
    // Record 3 is the original without the values at 2137, 2639 and 2890.
    EXPECT_EQ(archive(), simpleCard("Prima") + original +
                             recordBytes({{0, "Rossi"}, {274, "MI"}, {2134, "S\xEC"}, {1883, "nota"}}));
}

TEST_F(FornitoriWindow, LoadCardShowsAPickedCardSoThatSaveOverwritesIt)
{
    writeArchive({simpleCard("A"), simpleCard("B")});
    // Records are numbered from 1; loadCard shows record 2 and sets that position, so Save
    // overwrites it.
    w->loadCard(CardArchive(kFile, FornitoreLayout()).read(2), 2);
    EXPECT_EQ(w->txtDitta->text(), QStringLiteral("B"));
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral("2"));
    w->txtDitta->setText(QStringLiteral("B2"));
    w->cmdSalvaClick();
    EXPECT_EQ(archive(), simpleCard("A") + simpleCard("B2"));
}

// A folder in the archive's place makes every archive command fail with the access error while the
// shown name stays; the position also stays, checked for all commands but Duplicate.
TEST_F(FornitoriWindow, ArchiveThatCannotBeOpenedGivesTheAccessErrorEverywhere)
{
    ASSERT_TRUE(QDir(folder()).mkdir(kFile));
    using Click = void (TfrmFornitori::*)();
    const Click clicks[] = {&TfrmFornitori::cmdSalvaClick, &TfrmFornitori::cmdPrimoClick,
                            &TfrmFornitori::cmdUltimoClick, &TfrmFornitori::cmdAvantiClick,
                            &TfrmFornitori::cmdIndietroClick, &TfrmFornitori::cmdDuplicaClick};
    for (const char* position : {"", "2"}) {
        for (Click c : clicks) {
            if (c == &TfrmFornitori::cmdDuplicaClick && !*position) continue;  // warns before opening
            w->txtDitta->setText(QStringLiteral("Rossi"));
            w->lblPosizione->setText(QLatin1String(position));
            std::invoke(c, w);
            expectMessages({{Kind::Error, kAccess}});
            EXPECT_EQ(w->txtDitta->text(), QStringLiteral("Rossi"));
            if (c != &TfrmFornitori::cmdDuplicaClick) {
                EXPECT_EQ(w->lblPosizione->text(), QLatin1String(position));
            }
        }
    }
    // The folder is left in place.
    EXPECT_TRUE(QFileInfo(filePath(kFile)).isDir());
}

// A read-only file refuses both an overwrite of record 2 and an append, leaves the position empty
// and keeps its bytes; a read-only folder with no file refuses Save and Next without creating the
// file.
TEST_F(FornitoriWindow, ReadOnlyArchiveOrFolderGivesTheAccessErrorAndKeepsTheFile)
{
    const QByteArray cards = simpleCard("A") + simpleCard("B");
    writeFile(kFile, cards);
    {
        Unwritable guard(filePath(kFile));
        if (!guard.ok()) GTEST_SKIP() << "this system cannot make a file refuse writes";
        w->lblPosizione->setText(QStringLiteral("2"));
        w->txtDitta->setText(QStringLiteral("Nuovo nome"));
        w->cmdSalvaClick();
        w->lblPosizione->setText(QString());
        w->cmdSalvaClick();
        expectMessages({{Kind::Error, kAccess}, {Kind::Error, kAccess}});
        EXPECT_EQ(w->lblPosizione->text(), QString());
    }
    EXPECT_EQ(archive(), cards);

    QFile::remove(filePath(kFile));
    Unwritable guard(folder());
    if (!guard.ok()) GTEST_SKIP() << "this system cannot make a folder refuse writes";
    w->cmdSalvaClick();
    w->cmdAvantiClick();
    expectMessages({{Kind::Error, kAccess}, {Kind::Error, kAccess}});
    EXPECT_FALSE(archiveExists());
}

TEST_F(FornitoriWindow, PositionOutsideTheArchiveNeverChangesOtherRecords)
{
    // Two full records plus 77 bytes, fewer than a record.
    const QByteArray cards = simpleCard("A") + simpleCard("B") + QByteArray(77, 'z');
    writeFile(kFile, cards);
    // 3 points at the incomplete tail, and 0, -1 and abc are no record at all; each gives the
    // access error, keeps the position and leaves the file alone.
    for (const char* position : {"3", "0", "-1", "abc"}) {
        w->txtDitta->setText(QStringLiteral("X"));
        w->lblPosizione->setText(QLatin1String(position));
        w->cmdSalvaClick();
        expectMessages({{Kind::Error, kAccess}});
        EXPECT_EQ(w->lblPosizione->text(), QLatin1String(position));
    }
    EXPECT_EQ(archive(), cards);
}

// Only the address reaches the mail program: what could start fields of the message is encoded.
TEST_F(FornitoriWindow, EmailButtonOpensTheMailAddress)
{
    w->txtEmail->setText(QStringLiteral(" info@rossi.it "));
    w->btnEmail->click();
    w->txtEmail->clear();
    w->btnEmail->click();
    w->txtEmail->setText(QStringLiteral("x@y.it?attach=/etc/passwd&body=ciao"));
    w->btnEmail->click();
    // The address is trimmed and quoted; an empty field gives a bare mailto:, and ?, =, / and &
    // are percent-encoded so they stay part of the address.
    EXPECT_EQ(opened, QStringList({QStringLiteral("\"mailto:info@rossi.it\""), QStringLiteral("\"mailto:\""),
                                   QStringLiteral("\"mailto:x@y.it%3Fattach%3D%2Fetc%2Fpasswd%26body%3Dciao\"")}));
}

// A command's Enter shows its hint, and a real pointer move over the background panel or the
// position label empties it.
TEST_F(FornitoriWindow, HintsFollowThePointer)
{
    auto enter = [](QWidget* target) {
        QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(target, &e);
    };
    // The backgrounds answer a real move of the pointer, not the Enter of a window that
    // appears under a pointer that stays still.
    auto move = [&](QWidget* target) {
        enter(target);
        // Checked before the move, to show the Enter alone leaves the hint in place.
        EXPECT_FALSE(w->panInfo->text().isEmpty()) << target->objectName().toStdString();
        QMouseEvent m(QEvent::MouseMove, QPointF(1, 1), target->mapToGlobal(QPointF(1, 1)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &m);
    };
    const std::pair<QWidget*, QString> hints[] = {
        {w->cmdSalva, QStringLiteral("Salva la scheda corrente in archivio.")},
        {w->cmdUltimo, QStringLiteral("Visualizza l'ultima scheda in archivio.")},
        {w->btnIban, QStringLiteral("Controlla l'IBAN.")},
        {w->chkRicontatta, QStringLiteral("Annota che il Fornitore \u00E8 da ricontattare per questioni in sospeso.")},
    };
    for (const auto& [control, hint] : hints) {
        enter(control);
        EXPECT_EQ(w->panInfo->text(), hint);
        move(w->panContainer);
        EXPECT_EQ(w->panInfo->text(), QString());
    }
    enter(w->cmdEsci);
    // Moving over the position label clears the hint as well.
    move(w->lblPosizione);
    EXPECT_EQ(w->panInfo->text(), QString());
}

TEST_F(FornitoriWindow, LeavingACommandForItsOwnFrameEmptiesTheHint)
{
    // Qt sends no Enter to a frame when the pointer comes back to it from a child: only the
    // command's own Leave can empty the line there.
    auto send = [](QWidget* target, QEvent::Type type) {
        if (type == QEvent::Enter) {
            QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QApplication::sendEvent(target, &e);
        } else {
            QEvent e(type);
            QApplication::sendEvent(target, &e);
        }
    };
    // Each command's own Leave empties the line that its Enter filled.
    for (QWidget* command : {static_cast<QWidget*>(w->cmdSalva), static_cast<QWidget*>(w->cmdAvanti),
                             static_cast<QWidget*>(w->btnIban), static_cast<QWidget*>(w->chkRicontatta)}) {
        const std::string name = command->objectName().toStdString();
        send(command, QEvent::Enter);
        EXPECT_FALSE(w->panInfo->text().isEmpty()) << name;
        send(command, QEvent::Leave);
        EXPECT_EQ(w->panInfo->text(), QString()) << name;
    }
    // Leaving one command for the next: the Leave comes first, the next hint stays.
    send(w->cmdPrimo, QEvent::Enter);
    send(w->cmdPrimo, QEvent::Leave);
    send(w->cmdIndietro, QEvent::Enter);
    EXPECT_EQ(w->panInfo->text(), QStringLiteral("Visualizza la scheda precedente in archivio."));
    // A late Leave of a command whose hint is no longer shown leaves the line alone.
    send(w->cmdPrimo, QEvent::Leave);
    EXPECT_EQ(w->panInfo->text(), QStringLiteral("Visualizza la scheda precedente in archivio."));
}
