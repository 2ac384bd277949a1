/*
 * Tests for the warehouse article window, driven the way a clerk would drive it: by clicks, typed
 * keys, Tab and Return, and dialogs answered through the fixture's modal handler. After each
 * action a test checks the messages the fixture collected, where the focus went, the texts of the
 * controls, and the archive, either as raw file bytes or as records read back. The local fixture
 * adds helpers that set and read controls by object name and that compare and then clear the
 * collected messages, so each check sees only what the last action produced.
 */
#include "ArticleWindowFixture.h"
#include "ArticleMessages.h"
#include "Cards.h"
#include "PdfRead.h"
#include "common/archive.h"
#include "common/ui/LineList.h"
#include "common/ui/PictureCommand.h"
#include "warehouse/Magazzino.h"
#include "common/HelpTexts.h"
#include "common/ui/Guida.h"
#include "common/ui/ListWindow.h"
#include "common/ui/Modal.h"
#include "suppliers/Fornitori.h"
#include "validators/AllegaCartella.h"
#include "warehouse/SchedaArticolo.h"
#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
using Msg::Kind;
using namespace ArticleMessages;

// Passed to RecordBytes with the field offsets, and compared against the whole file. It equals the
// last offset, 4551, plus that field's stride of 251, so a save that adds or loses bytes fails the
// comparison.
constexpr int kSize = 4802;
// Expected when a save overwrites the card already shown; a first save of a new card gives
// kInserted instead.
const QString kChanged = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// The warning a save gives when the code is empty after trimming.
const QString kRequired = QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare il codice articolo.");

// Every test starts from the fixture's window `w`; these helpers only read or poke its child
// controls.
class MagazzinoWindow : public ArticleWindowFixture {
protected:
    // This is whatever widget has the application's focus, so it can be outside `w`.
    QWidget* focused() const { return QApplication::focusWidget(); }
    // findChild searches all descendants and returns nullptr when no child has the name, which set
    // and text depend on.
    QLineEdit* edit(const QString& name) const { return w->findChild<QLineEdit*>(name); }
    QLabel* label(const QString& name) const { return w->findChild<QLabel*>(name); }
    // Control texts by name, edits and hidden labels alike.
    void set(const std::map<QString, QString>& texts)
    {
        // A std::map iterates in key order, so fields are set alphabetically rather than in the
        // order written. setText bypasses the key filters, which lets a test place texts such as
        // "1.500" that typing would refuse.
        for (const auto& [name, text] : texts) {
            if (QLineEdit* e = edit(name)) e->setText(text);
            else if (QLabel* l = label(name)) l->setText(text);
            else ADD_FAILURE() << "no control " << name.toStdString();
        }
    }
    QString text(const QString& name) const
    {
        if (QLineEdit* e = edit(name)) return e->text();
        if (QLabel* l = label(name)) return l->text();
        return QStringLiteral("<none>");
    }
    // Clicks at the widget's centre with the left button.
    void click(PictureCommand* c) { QTest::mouseClick(c, Qt::LeftButton); }
    // ASSERT_EQ returns from this helper only, not from the test. On a size mismatch the list is
    // therefore left uncleared, and the next expectMessages call sees the old messages too.
    void expectMessages(const std::vector<std::pair<Kind, QString>>& expected)
    {
        ASSERT_EQ(messages.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // Compares the kinds as name strings so that a failure prints readable kinds; the
            // streamed index shows which message differs.
            EXPECT_STREQ(KindName(messages[i].kind), KindName(expected[i].first)) << i;
            EXPECT_EQ(messages[i].text, expected[i].second) << i;
        }
        messages.clear();
    }
};
}  // namespace

// The code " ART1 " is stored trimmed, and the first save puts the card at position 1.
TEST_F(MagazzinoWindow, SaveNormalisesRecomputesAndStoresEveryFieldAtItsOffset)
{
    set({{"txtCodice", " ART1 "}, {"txtTipologia", "Filtri"}, {"txtMarca", "Bosch"}, {"txtModello", "F 026"},
         {"txtAccessori", "guarnizione"}, {"txtDescrizione", "filtro olio"}, {"txtFornitore", "Rossi Srl"},
         {"txtRecapiti", "02 555"}, {"txtData", "05/03/2024"}, {"txtDocumento", "fatt. 12"},
         {"txtOrdine", "telefono"}, {"txtGiacenza", "007"}, {"txtSottoscorta", ""}, {"txtCosto", "1,5"},
         {"txtValore", "99"}, {"txtPrezzo", "10"}, {"txtPercIva", ""}, {"txtPrezzo_con_Iva", ""},
         {"txtCollocazione", "scaffale B"}, {"txtNote", "ok"}, {"memConsumo", "C"}, {"memAderenza", "B"},
         {"memRumore", "72"}, {"memOnde", "2"}, {"lblFile01", "/doc/a.pdf"}, {"lblFile02", "/doc/b.pdf"},
         {"lblFile03", "/doc/c.pdf"}, {"lblDesc01", "uno"}, {"lblDesc02", "due"}, {"lblDesc03", "tre"},
         {"lblCartella", "/doc"}, {"lblCartellaDesc", "cartella"}});
    // A single Salva both rewrites the number fields on screen and writes the record, so the
    // screen checks and the byte checks below see the same values.
    click(w->cmdSalva);
    expectMessages({{Kind::Information, kInserted}});
    EXPECT_EQ(w->lblPosizione->text(), "1");
    // Stock 007 -> 7, blank threshold and rate -> 0, price with VAT and value recomputed.
    EXPECT_EQ(w->txtGiacenza->text(), "7");
    EXPECT_EQ(w->txtSottoscorta->text(), "0");
    EXPECT_EQ(w->txtPercIva->text(), "0");
    // A blank rate becomes 0, so the price with VAT is 10 × 1,00 = 10,00.
    EXPECT_EQ(w->txtPrezzo_con_Iva->text(), "10,00");
    // The typed value "99" is discarded: the value is the cost times the stock, 1,5 × 7 = 10,50.
    EXPECT_EQ(w->txtValore->text(), "10,50");
    // Each offset is the previous one plus that field's capacity plus one. For example the code
    // holds 30, so the type starts at 31; the notes hold 250 and are followed 251 bytes later. The
    // byte order here differs from the Return order tested below, since the accessories come
    // before the description.
    EXPECT_EQ(readFile(TfrmMagazzino::kFileName),
              RecordBytes(kSize, {{0, "ART1"}, {31, "Filtri"}, {282, "Bosch"}, {533, "F 026"}, {784, "guarnizione"},
                                  {1035, "filtro olio"}, {1286, "Rossi Srl"}, {1537, "02 555"}, {1588, "05/03/2024"},
                                  {1639, "1,5"}, {1655, "10,50"}, {1671, "fatt. 12"}, {1922, "telefono"}, {2173, "10"},
                                  {2189, "0"}, {2192, "10,00"}, {2208, "scaffale B"}, {2459, "7"}, {2475, "0"},
                                  {2491, "C"}, {2504, "B"}, {2517, "72"}, {2530, "2"}, {2543, "ok"},
                                  {2794, "/doc/a.pdf"}, {3045, "/doc/b.pdf"}, {3296, "/doc/c.pdf"}, {3547, "uno"},
                                  {3798, "due"}, {4049, "tre"}, {4300, "/doc"}, {4551, "cartella"}}));

    // A second save overwrites the same record.
    w->txtNote->setText("rivisto");
    // With lblPosizione now at 1, this save replaces record 1 instead of appending a second one.
    click(w->cmdSalva);
    expectMessages({{Kind::Information, kChanged}});
    EXPECT_EQ(articleCount(), 1);
    EXPECT_EQ(article(1).value("Note"), "rivisto");
}

TEST_F(MagazzinoWindow, SaveStopsBeforeTheFileOnItsChecks)
{
    // When focus is nullptr the focus is not checked. `after` lists texts that must stay exactly
    // as typed, which proves the save stopped before it normalised "007".
    struct Case {
        const char* what;
        std::map<QString, QString> fields;
        std::pair<Kind, QString> message;
        QWidget* focus;
        std::map<QString, QString> after;
    } cases[] = {
        {"blank code", {{"txtCodice", "   "}, {"txtGiacenza", "007"}}, {Kind::Warning, kRequired}, w->txtCodice,
         {{"txtGiacenza", "007"}}},
        // A stock or threshold that is not a number (pasted, or read from the archive).
        {"stock not a number", {{"txtCodice", "A"}, {"txtGiacenza", "1.500"}, {"txtSottoscorta", "007"}},
         {Kind::Warning, kAccess}, nullptr, {{"txtGiacenza", "1.500"}, {"txtSottoscorta", "007"}}},
        {"threshold not a number", {{"txtCodice", "A"}, {"txtGiacenza", "007"}, {"txtSottoscorta", "x"}},
         {Kind::Warning, kAccess}, nullptr, {{"txtGiacenza", "007"}, {"txtSottoscorta", "x"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new card, so the previous case's fields and position cannot leak
        // into it.
        click(w->cmdNuovo);
        // The focus starts away from the code, so that the blank-code warning's move to txtCodice
        // can be seen.
        w->txtNote->setFocus();
        set(c.fields);
        click(w->cmdSalva);
        expectMessages({c.message});
        if (c.focus) {
            EXPECT_EQ(focused(), c.focus);
        }
        for (const auto& [name, value] : c.after) EXPECT_EQ(text(name), value) << name.toStdString();
        // An empty file and an empty position show that no record was written.
        EXPECT_EQ(readFile(TfrmMagazzino::kFileName), QByteArray());
        EXPECT_EQ(w->lblPosizione->text(), "");
    }
}

// This test checks that a failed computation does not stop the save.
TEST_F(MagazzinoWindow, SaveGoesOnAfterAFailedComputation)
{
    // A price that is not a number: the warning of "Calcola", its resets, and the card is saved.
    set({{"txtCodice", "A"}, {"txtPrezzo", "1,,5"}, {"txtPercIva", "22"}, {"txtGiacenza", "4"}, {"txtCosto", "2"}});
    click(w->cmdSalva);
    // The warning from the computation comes first, and the save's confirmation follows it in the
    // same click.
    expectMessages({{Kind::Warning, kCalcola}, {Kind::Information, kInserted}});
    CardRecord saved = article(1);
    EXPECT_EQ(saved.value("Prezzo"), "0,00");
    EXPECT_EQ(saved.value("PercIva"), "0");
    EXPECT_EQ(saved.value("Prezzo_con_Iva"), "0,00");
    // The value is still computed from the valid cost and stock: 2 × 4 = 8,00.
    EXPECT_EQ(saved.value("ValoreGiacenza"), "8,00");

    // A typo in the cost loses the cost and the value, never a valid stock.
    set({{"txtCosto", "1,,5"}, {"txtGiacenza", "12"}});
    click(w->cmdSalva);
    // A bad cost gives no warning, unlike a bad price. The cost and the value drop to 0,00 while
    // the typed stock of 12 is still stored.
    expectMessages({{Kind::Information, kChanged}});
    saved = article(1);
    EXPECT_EQ(saved.value("QtaGiacenza"), "12");
    EXPECT_EQ(saved.value("Costo"), "0,00");
    EXPECT_EQ(saved.value("ValoreGiacenza"), "0,00");
}

TEST_F(MagazzinoWindow, ButtonsComputeWithTheirMessagesAndFocus)
{
    // An empty warning means the click must produce no message at all. A non-empty one must be a
    // single Warning with the focus on the price with VAT.
    struct Case {
        const char* what;
        QPushButton* button;
        std::map<QString, QString> before;
        std::map<QString, QString> after;
        QString warning;
    } cases[] = {
        {"Calcola", w->btnCalcola, {{"txtPrezzo", "19,99"}, {"txtPercIva", "22"}, {"txtPrezzo_con_Iva", "1"}},
         {{"txtPrezzo", "19,99"}, {"txtPercIva", "22"}, {"txtPrezzo_con_Iva", "24,39"}}, {}},
        {"Calcola, blanks", w->btnCalcola, {{"txtPrezzo", ""}, {"txtPercIva", ""}, {"txtPrezzo_con_Iva", ""}},
         {{"txtPrezzo", "0,00"}, {"txtPercIva", "0"}, {"txtPrezzo_con_Iva", "0,00"}}, {}},
        {"Calcola, old price with VAT not a number", w->btnCalcola,
         {{"txtPrezzo", "10"}, {"txtPercIva", "22"}, {"txtPrezzo_con_Iva", "12.20"}},
         {{"txtPrezzo", "0,00"}, {"txtPercIva", "0"}, {"txtPrezzo_con_Iva", "0,00"}}, kCalcola},
        {"Scorpora", w->btnScorpora, {{"txtPrezzo", "5"}, {"txtPercIva", "02"}, {"txtPrezzo_con_Iva", "122"}},
         {{"txtPrezzo", "119,61"}, {"txtPercIva", "2"}, {"txtPrezzo_con_Iva", "122"}}, {}},
        {"Scorpora, rate not a number", w->btnScorpora,
         {{"txtPrezzo", "5"}, {"txtPercIva", "2x"}, {"txtPrezzo_con_Iva", "122"}},
         {{"txtPrezzo", "0,00"}, {"txtPercIva", "0"}, {"txtPrezzo_con_Iva", "0,00"}}, kScorpora},
        {"Calcola valore", w->btnValore, {{"txtCosto", "19,99"}, {"txtGiacenza", "7"}, {"txtValore", ""}},
         {{"txtCosto", "19,99"}, {"txtGiacenza", "7"}, {"txtValore", "139,93"}}, {}},
        {"Calcola valore, cost not a number", w->btnValore,
         {{"txtCosto", "1,,5"}, {"txtGiacenza", "7"}, {"txtValore", "3"}},
         {{"txtCosto", "0,00"}, {"txtGiacenza", "7"}, {"txtValore", "0,00"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The focus is placed on the code before each click, so that a warning's move to
        // txtPrezzo_con_Iva is a real change.
        w->txtCodice->setFocus();
        set(c.before);
        QTest::mouseClick(c.button, Qt::LeftButton);
        for (const auto& [name, value] : c.after) EXPECT_EQ(text(name), value) << name.toStdString();
        if (c.warning.isEmpty()) {
            expectMessages({});
        } else {
            expectMessages({{Kind::Warning, c.warning}});
            EXPECT_EQ(focused(), w->txtPrezzo_con_Iva);
        }
    }
}

TEST_F(MagazzinoWindow, NumberFieldsAreRewrittenWhenTheFocusLeavesThem)
{
    struct Case {
        QLineEdit* field;
        const char* typed;
        const char* after;
    } cases[] = {
        {w->txtCosto, "1,23456", "1,2346"}, {w->txtCosto, "007", "7,00"},   {w->txtValore, "1,99999", "2,00"},
        {w->txtPrezzo, "0,00004", "0,00"},  {w->txtPrezzo_con_Iva, "", "0,00"},
        {w->txtGiacenza, "007", "7"},       {w->txtSottoscorta, "", "0"},    {w->txtPercIva, "22", "22"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field->objectName().toStdString() + " " + c.typed);
        c.field->setFocus();
        c.field->clear();
        QTest::keyClicks(c.field, QString::fromUtf8(c.typed));
        // Tab moves the focus on, and that focus loss is what triggers the rewrite checked next.
        QTest::keyClick(c.field, Qt::Key_Tab);
        EXPECT_NE(focused(), c.field);
        EXPECT_EQ(c.field->text(), c.after);
    }
    // Money fields let "," pass, whole-number fields do not; neither takes letters, dots or signs.
    w->txtCosto->setFocus();
    w->txtCosto->clear();
    // The filter drops the letter, the dot and the minus. The comma survives only in the money
    // field, so the cost reads "12,5" and the stock reads "125".
    QTest::keyClicks(w->txtCosto, "1a.-2,5");
    EXPECT_EQ(w->txtCosto->text(), "12,5");
    w->txtGiacenza->setFocus();
    w->txtGiacenza->clear();
    QTest::keyClicks(w->txtGiacenza, "1a.-2,5");
    EXPECT_EQ(w->txtGiacenza->text(), "125");

    // A picture command takes no focus: clicking one runs no exit.
    w->txtCosto->setFocus();
    w->txtCosto->setText("3");
    // The brand is left as the fixture had it, so cmdWeb warns. That warning is what moves the
    // focus here, not the click itself.
    click(w->cmdWeb);
    EXPECT_EQ(focused(), w->txtMarca);  // the web search's warning put the focus on the brand
    messages.clear();
    w->txtGiacenza->setFocus();
    w->txtGiacenza->setText("0042");
    // With the archive empty, cmdPrimo only reports, and "0042" stays unrewritten because the
    // stock never lost the focus to a click.
    click(w->cmdPrimo);
    expectMessages({{Kind::Information, QStringLiteral("L'archivio non contiene nessuna scheda.")}});
    EXPECT_EQ(w->txtGiacenza->text(), "0042");
}

TEST_F(MagazzinoWindow, ReturnFollowsTheWindowsOrderNotTheRecords)
{
    // The chain ends back at txtCodice, so Return from the notes wraps around. The description
    // comes before the accessories here, the reverse of the record's order.
    const QList<QWidget*> chain = {w->txtCodice, w->txtTipologia, w->txtMarca, w->txtModello, w->txtDescrizione,
                                   w->txtAccessori, w->txtFornitore, w->txtRecapiti, w->txtData, w->txtDocumento,
                                   w->txtOrdine, w->txtGiacenza, w->txtSottoscorta, w->txtCosto, w->txtValore,
                                   w->txtPrezzo, w->txtPercIva, w->txtPrezzo_con_Iva, w->txtCollocazione,
                                   w->txtNote, w->txtCodice};
    w->txtCodice->setFocus();
    for (int i = 1; i < chain.size(); ++i) {
        QTest::keyClick(focused(), Qt::Key_Return);
        ASSERT_EQ(focused(), chain[i]) << "after " << chain[i - 1]->objectName().toStdString();
        QString eff = chain[i]->objectName();
        // QString::replace changes eff in place, so "txtPrezzo_con_Iva" becomes
        // "effPrezzo_con_Iva". That companion widget must be visible while its field has the
        // focus.
        EXPECT_TRUE(w->findChild<QWidget*>(eff.replace("txt", "eff"))->isVisible());
    }
    // These limits are the strides of the byte offsets in the first test, less one.
    const std::pair<QLineEdit*, int> capacities[] = {{w->txtCodice, 30}, {w->txtRecapiti, 50}, {w->txtData, 50},
                                                     {w->txtGiacenza, 15}, {w->txtPercIva, 2}, {w->txtNote, 250}};
    for (const auto& [field, capacity] : capacities) EXPECT_EQ(field->maxLength(), capacity);
}

TEST_F(MagazzinoWindow, NewCardDuplicateAndLoad)
{
    // New card: zero numbers, everything else empty.
    set({{"txtCodice", "X"}, {"memOnde", "3"}, {"lblCartella", "/c"}, {"lblFile01", "/f"}, {"txtCosto", "9"}});
    // A stale position is set so that the new card is seen to clear it.
    w->lblPosizione->setText("4");
    click(w->cmdNuovo);
    const std::map<QString, QString> fresh = {
        {"txtCodice", ""},     {"txtCosto", "0,00"}, {"txtValore", "0,00"},      {"txtPrezzo", "0,00"},
        {"txtPercIva", "0"},   {"txtGiacenza", "0"}, {"txtSottoscorta", "0"},    {"txtPrezzo_con_Iva", "0,00"},
        {"memOnde", ""},       {"lblCartella", ""},  {"lblFile01", ""},          {"lblPosizione", ""}};
    for (const auto& [name, value] : fresh) EXPECT_EQ(text(name), value) << name.toStdString();
    EXPECT_EQ(focused(), w->txtCodice);

    // Loading puts every stored value, trimmed and not reformatted; Duplicate then keeps the tyre
    // data and clears the attachments and the folder pair.
    addArticle({{"Codice", "A1"}, {"QtaGiacenza", "007"}, {"Costo", "1,5"}, {"Consumo", "C"}, {"Onde", "2"},
                {"File02", "/f2"}, {"Desc03", "d3"}, {"Cartella", "/c"}, {"CartellaDesc", "cd"}, {"Note", "n"}});
    click(w->cmdPrimo);
    // txtValore is empty because the stored record holds no value, and loading fills no default
    // for it.
    const std::map<QString, QString> loaded = {
        {"txtCodice", "A1"}, {"txtGiacenza", "007"}, {"txtCosto", "1,5"}, {"txtValore", ""}, {"memConsumo", "C"},
        {"memOnde", "2"},    {"lblFile02", "/f2"},   {"lblDesc03", "d3"},  {"lblCartella", "/c"},
        {"lblCartellaDesc", "cd"}, {"txtNote", "n"}, {"lblPosizione", "1"}};
    for (const auto& [name, value] : loaded) EXPECT_EQ(text(name), value) << name.toStdString();
    click(w->cmdDuplica);
    expectMessages({{Kind::Information, QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda "
                                                      "corrente.\n\r\n\rAl termine premere Salva per inserire la "
                                                      "scheda in archivio.")}});
    // Clearing the position makes the next Salva append a copy rather than overwrite the card it
    // came from.
    const std::map<QString, QString> duplicated = {
        {"txtCodice", "A1"}, {"memConsumo", "C"}, {"memOnde", "2"},        {"lblFile02", ""}, {"lblDesc03", ""},
        {"lblCartella", ""}, {"lblCartellaDesc", ""}, {"lblPosizione", ""}};
    for (const auto& [name, value] : duplicated) EXPECT_EQ(text(name), value) << name.toStdString();
}

TEST_F(MagazzinoWindow, WebSearchEncodesBrandAndModel)
{
    const QString address = TfrmMagazzino::kWebSearchAddress;
    struct Case {
        const char* marca;
        const char* modello;
        QString target;
    } cases[] = {
        {"Bosch", "S4", "\"" + address + "Bosch%20S4\""},
        {" Pirelli ", "", "\"" + address + "Pirelli%20\""},
        {"K&N", "33-2304 #2", "\"" + address + "K%26N%2033-2304%20%232\""},
        {"Citt\u00E0", "a+b", "\"" + address + "Citt%C3%A0%20a%2Bb\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marca);
        opened.clear();
        set({{"txtMarca", QString::fromUtf8(c.marca)}, {"txtModello", QString::fromUtf8(c.modello)}});
        click(w->cmdWeb);
        EXPECT_EQ(opened, QStringList{c.target});
        expectMessages({});
    }
    // A blank brand after trimming opens nothing. It warns and moves the focus to the brand, even
    // when a model is given.
    opened.clear();
    set({{"txtMarca", "  "}, {"txtModello", "S4"}});
    click(w->cmdWeb);
    expectMessages({{Kind::Warning, TfrmMagazzino::kWebNeedsMarca}});
    EXPECT_EQ(focused(), w->txtMarca);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(address.endsWith("/search?q="));
}

TEST_F(MagazzinoWindow, CardSheetRowsFollowTheSheetsOwnOrder)
{
    set({{"txtCodice", " A1 "}, {"txtGiacenza", "5"}, {"txtCosto", "2,00"}, {"txtValore", "10,00"},
         {"txtSottoscorta", "1"}, {"memConsumo", "C"}, {"memOnde", "2"}, {"txtNote", "n"}});
    // Only the listed rows are checked. The code appears trimmed and the blank rate as "0", but
    // the blank noise stays empty, because the sheet reads the controls without a save normalising
    // them.
    const CardSheet sheet = w->sheet();
    EXPECT_EQ(sheet.title, "SCHEDA ARTICOLO");
    ASSERT_EQ(sheet.rows.size(), 24);
    const std::pair<int, QPair<QString, QString>> rows[] = {
        {0, {"Codice articolo:", "A1"}},           {11, {"Giacenza:", "5"}},
        {12, {"Costo:", "2,00"}},                  {13, {"Valore (costo x giacenza):", "10,00"}},
        {14, {"Preavviso sottoscorta:", "1"}},     {16, {"Aliquota IVA:", "0"}},
        {19, {"Consumo pneumatici:", "C"}},        {21, {QString::fromUtf8("Rumorosità pneumatici:"), ""}},
        {22, {"Onde nere pneumatici:", "2"}},      {23, {"Note:", "n"}}};
    for (const auto& [i, row] : rows) EXPECT_EQ(sheet.rows[i], row) << i;

    // Answering No to the confirmation still leaves the PDF on disk; only opening it is skipped.
    answers = {false};
    click(w->cmdPDF);
    expectMessages({{Kind::Confirmation, QString::fromUtf8("L'esportazione della scheda in PDF è terminata con "
                                                           "successo.\r\n\r\nSi vuole aprire il file?")}});
    EXPECT_TRUE(readFile("Articolo.pdf").startsWith("%PDF"));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(MagazzinoWindow, SupplierPickerAndAttachmentsWriteOnlyTheirFields)
{
    RegisterSupplierWindows();
    CardRecord supplier(FornitoreLayout());
    supplier.setValue("Ditta", "Rossi Srl");
    supplier.setValue("Recapito", "02 555");
    supplier.setValue("Ordine", "via e-mail");
    CardArchive("Fornitori.pro", FornitoreLayout()).append(supplier);
    addArticle({{"Codice", "A"}});
    // Record 2 already has an old supplier, a folder and one attachment, so the test can show what
    // the dialogs keep.
    addArticle({{"Codice", "B"}, {"Fornitore", "vecchio"}, {"Cartella", "/c"}, {"File01", "/old"}});
    click(w->cmdUltimo);
    ASSERT_EQ(w->lblPosizione->text(), "2");

    bool picked = false;
    // The handler runs inside the modal call. `picked` proves that it ran, because an ASSERT
    // inside the lambda would only leave the lambda.
    setModalHandler([&](QDialog* d) {
        auto* s = qobject_cast<ListWindow*>(d);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->lblMemory->text(), "magazzino");
        s->btnCercaClick();
        s->lstRecords->setCurrentRow(0);
        s->lstRecordsDblClick();
        picked = true;
    });
    click(w->impFornitore);
    ASSERT_TRUE(picked);
    EXPECT_EQ(w->txtFornitore->text(), "Rossi Srl");
    EXPECT_EQ(w->txtRecapiti->text(), "02 555");
    EXPECT_EQ(w->txtOrdine->text(), "via e-mail");
    // Only the three supplier fields change; the code and the position of the card shown stay as
    // they were.
    EXPECT_EQ(w->txtCodice->text(), "B");
    EXPECT_EQ(w->lblPosizione->text(), "2");

    setModalHandler([&](QDialog* d) {
        auto* a = qobject_cast<TfrmAllegaCartella*>(d);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->lblMemory->text(), "magazzino");
        EXPECT_EQ(a->txtFile01->text(), "/old");
        // The surrounding spaces are trimmed on the way back, and the attachment that was not
        // touched keeps its old path.
        a->txtFile02->setText(" /new ");
        a->txtDesc02->setText("nuovo");
        a->btnApplicaClick();
    });
    click(w->cmdFile);
    EXPECT_EQ(w->lblFile01->text(), "/old");
    EXPECT_EQ(w->lblFile02->text(), "/new");
    EXPECT_EQ(w->lblDesc02->text(), "nuovo");
    EXPECT_EQ(w->lblCartella->text(), "/c");

    click(w->cmdSalva);
    // The save overwrites record 2 rather than appending, so the count stays at 2.
    EXPECT_EQ(articleCount(), 2);
    EXPECT_EQ(article(2).value("Fornitore"), "Rossi Srl");
    EXPECT_EQ(article(2).value("File02"), "/new");
    EXPECT_EQ(article(2).value("Cartella"), "/c");
}

TEST_F(MagazzinoWindow, CommandsAndButtonsWriteTheirHints)
{
    const std::pair<QWidget*, const char*> hints[] = {
        {w->impFornitore, "Importa i dati dall'archivio anagrafico dei Fornitori."},
        {w->cmdWeb, "Cerca sul Web, tramite Google, informazioni relative all'articolo corrente."},
        {w->cmdSottoscorta, "Visualizza l'elenco dei materiali in esaurimento."},
        {w->btnAggiungi, "Aggiorna la giacenza aggiungendo una certa quantità."},
        {w->btnSottrai, "Aggiorna la giacenza sottraendo una certa quantità."},
        {w->btnValore, "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."},
        {w->btnCalcola, "Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota indicata."},
        {w->btnScorpora, "Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base all'aliquota IVA indicata."},
        {w->btnPneumatici, "Indica i dati relativi agli pneumatici."},
    };
    for (const auto& [target, hint] : hints) {
        // Entering is simulated by sending the enter event straight to the widget, with no real
        // mouse movement, and each widget must then write its own hint in panInfo.
        QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(target, &e);
        EXPECT_EQ(w->panInfo->text(), QString::fromUtf8(hint)) << target->objectName().toStdString();
    }
    // No preview command may exist on this window.
    EXPECT_EQ(w->findChild<QWidget*>("cmdAnteprima"), nullptr);
}

TEST_F(MagazzinoWindow, HelpShowsTheCardsTextWhichTheGuideHoldsToo)
{
    QString title, text;
    setModalHandler([&](QDialog* d) {
        auto* g = qobject_cast<TfrmGuida*>(d);
        ASSERT_NE(g, nullptr);
        title = g->lblTitolo->text();
        text = g->txtGuida->toPlainText();
    });
    click(w->cmdGuida);
    EXPECT_EQ(title, "Applicazione Magazzino Autoricambi.");
    // The guide's paragraphs are separated by a blank line. The count must match the twelve
    // paragraphs of kMagazzinoHelp, which is also checked to be registered under the dialog's
    // title.
    const QStringList paragraphs = text.split("\n\n");
    EXPECT_EQ(paragraphs.size(), 12);
    EXPECT_TRUE(IsRegisteredHelp(title, kMagazzinoHelp.paragraphs));
    EXPECT_EQ(kMagazzinoHelp.paragraphs.size(), 12);
}
