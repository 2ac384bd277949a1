/*
 * Tests the supplier export window end to end: grid layout and hints, the file built from
 * "Fornitori.pro", edits made in the grid, the user's answers to the two questions, failures while
 * writing, the help window, and opening from the supplier card. handleModals routes each shown
 * dialog. The export window goes to the test's action, and a help window has its title and text
 * recorded. Expected files come from ExpectedFile, which pairs the fixed header with the given
 * rows of 22 cells. messages, answers and opened belong to the fixture and record what the window
 * asked and opened.
 */
#include "Cards.h"
#include "ExpectedXls.h"
#include "FullDisk.h"
#include "ExportGrid.h"
#include "TestSupport.h"
#include "common/archive.h"
#include "common/ui/Modal.h"
#include "common/ui/Guida.h"
#include "suppliers/ExpFornitori.h"
#include "suppliers/Fornitori.h"
#include <QDir>
#include <QEnterEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QMouseEvent>
#include <QTest>
#include <map>
#include <set>
#include <sys/resource.h>

namespace {
// The question asked before exporting. The dialog texts must match exactly, line breaks included.
const QString kAsk = QString::fromUtf8(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti "
    "in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
// The question shown after a successful write. A yes leads to the file being opened.
const QString kDone = QString::fromUtf8(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
// Shown as a plain message when writing fails. Its breaks are \n\r pairs, unlike the other two
// texts.
const QString kError = QString::fromUtf8(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia "
    "già aperto.");

// The file as the export writes it: fixed pieces, header cells, one row per given row.
QByteArray ExpectedFile(const std::vector<std::vector<QByteArray>>& rows)
{
    // File titles and widths for the 22 exported columns. File widths can differ from the grid,
    // for example CAP is 100 in the grid and 150 here. Accented titles are spelled as single-byte
    // escapes, as the file stores them.
    static const std::vector<XlsHeaderCell> header = {
        {"Denominazione Ditta", 250}, {"Titolare o responsabile", 250}, {"Recapito preferenziale", 250},
        {"Indirizzo", 300}, {"Citt\xE0", 250}, {"CAP", 150}, {"Modalit\xE0 di pagamento", 250},
        {"Tel. casa", 250}, {"Tel. ufficio", 250}, {"Tel. cellulare", 250}, {"Fax", 250},
        {"E-mail", 250}, {"Codice fiscale", 250}, {"Partita IVA", 250}, {"Carta di credito n.", 300},
        {"Scadenza", 150}, {"IBAN", 300}, {"Articoli forniti", 300}, {"Offerte e sconti", 300},
        {"Modalit\xE0 di ordine merce", 300}, {"Questioni in sospeso", 300}, {"Note", 300}};
    return ExpectedXls("Riepilogo Fornitori", header, rows);
}

using Card = std::map<QString, QString>;

class ExpFornitori : public ProgramFixture {
protected:
    CardArchive archive() const { return CardArchive(QStringLiteral("Fornitori.pro"), FornitoreLayout()); }

    void addCards(const std::vector<Card>& cards)
    {
        CardArchive a = archive();
        for (const Card& c : cards) a.append(MakeRecord(FornitoreLayout(), c));
    }

    // Acts on the export window while it is up; a help window is read and closed.
    void handleModals(const std::function<void(TfrmExpFornitori&)>& act)
    {
        // act is captured by value because the handler outlives this call. In
        // OpenedFromTheSupplierCard it runs only after handleModals has returned.
        setModalHandler([this, act](QDialog* d) {
            if (auto* w = qobject_cast<TfrmExpFornitori*>(d)) {
                act(*w);
            } else if (auto* g = qobject_cast<TfrmGuida*>(d)) {
                helpTitle = g->lblTitolo->text();
                helpText = g->txtGuida->toPlainText();
            }
        });
    }
    // Shows the export window the way its opener does and acts on it while it is up.
    void withWindow(const std::function<void(TfrmExpFornitori&)>& act)
    {
        TfrmExpFornitori w;
        handleModals(act);
        runModal(&w);
        // Cleared so a later modal does not call act on a window that no longer exists.
        setModalHandler(nullptr);
    }
    QString helpTitle, helpText;

    static QTableView* grid(QWidget& w) { return w.findChild<QTableView*>(QStringLiteral("grdRecords")); }
    static QString cellText(QTableView* g, int row, int column)
    {
        return g->model()->index(row, column).data().toString();
    }
    static void clickExport(QWidget& w)
    {
        QTest::mouseClick(w.findChild<QWidget*>(QStringLiteral("cmdEsporta")), Qt::LeftButton);
    }

    // Just the kinds of the messages shown so far, in order, for comparing whole sequences.
    std::vector<Msg::Kind> kinds() const
    {
        std::vector<Msg::Kind> k;
        for (const ShownMessage& m : messages) k.push_back(m.kind);
        return k;
    }
};
}  // namespace

TEST_F(ExpFornitori, WindowAsDesigned)
{
    TfrmExpFornitori w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" Esporta archivio Fornitori in Microsoft Excel"));
    QTableView* g = grid(w);
    ASSERT_TRUE(g);
    QAbstractItemModel* m = g->model();
    ASSERT_EQ(m->columnCount(), 23);
    EXPECT_EQ(m->rowCount(), 10);
    EXPECT_TRUE(g->alternatingRowColors());
    // Both the first and the last of the ten rows are checked, so every empty row has the designed
    // height.
    EXPECT_EQ(g->rowHeight(0), 21);
    EXPECT_EQ(g->rowHeight(9), 21);

    const std::pair<const char*, int> columns[23] = {
        {"N.", 60}, {"Denominazione Ditta", 250}, {"Titolare o responsabile", 250},
        {"Recapito preferenziale", 200}, {"Indirizzo", 250}, {"Città", 250}, {"CAP", 100},
        {"Modalità di pagamento", 250}, {"Tel. casa", 200}, {"Tel. ufficio", 200}, {"Tel. cellulare", 200},
        {"Fax", 200}, {"E-mail", 250}, {"Codice fiscale", 150}, {"Partita IVA", 150},
        {"Carta di credito n.", 250}, {"Scadenza", 160}, {"IBAN", 250}, {"Articoli forniti", 300},
        {"Offerte e sconti", 300}, {"Modalità di ordine merce", 250}, {"Questioni in sospeso", 300},
        {"Note", 350}};
    // Grid indices with the row number at 0: Città (5) and CAP (6) are editable, Denominazione (1)
    // is not.
    const std::set<int> editable{5, 6, 14, 16, 17, 18, 19, 21, 22};
    for (int c = 0; c < 23; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(m->headerData(c, Qt::Horizontal).toString(), QString::fromUtf8(columns[c].first));
        if (c > 0) {
            EXPECT_EQ(w.setup().columns[std::size_t(c - 1)].gridWidth, columns[c].second);
        }
        EXPECT_GE(ShownColumnWidth(g, c), columns[c].second);  // wider where the title needs it
        // The first and last empty rows must both be blank and share the column's editability.
        for (int r : {0, 9}) {
            EXPECT_EQ(cellText(g, r, c), QString());
            EXPECT_EQ(bool(m->flags(m->index(r, c)) & Qt::ItemIsEditable), editable.count(c) == 1);
        }
    }

    // Hints: each command writes its own, the grid and the window empty the line.
    auto* info = w.findChild<QLabel*>(QStringLiteral("panInfo"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
    auto enter = [](QWidget* target) {
        // An enter event alone is enough for a button to write its hint, with no real pointer
        // involved.
        QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(target, &e);
    };
    const std::pair<const char*, const char*> hints[3] = {
        {"cmdEsporta", "Esporta l'archivio in formato Microsoft Excel."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questo ambiente di lavoro."}};
    for (const auto& [name, hint] : hints) {
        enter(w.findChild<QWidget*>(QLatin1String(name)));
        EXPECT_EQ(info->text(), QString::fromUtf8(hint));
        // The grid empties it when the pointer moves over it.
        QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), g->viewport()->mapToGlobal(QPointF(1, 1)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(g->viewport(), &move);
        EXPECT_EQ(info->text(), QString());
    }
}

TEST_F(ExpFornitori, ArchiveExportedOneRowPerCardAsWritten)
{
    // The first card fills every field with characters that need care in the file: &, <, > and
    // quotes, the euro sign and accents. Sex, the recontact flag and attachments reach no column.
    addCards({
        {{"Ditta", "Ricambi Rossi S.r.l."}, {"Titolare", "Mario Rossi"}, {"Recapito", "Ufficio"},
         {"IndirizzoRes", "Via Roma 1"}, {"ProvRes", "FC"}, {"ComuneRes", "Forlì"}, {"CapRes", "47121"},
         {"Pagamento", "Bonifico 30 gg"}, {"TelCasa", "0543 111111"}, {"TelUff", "0543 222222"},
         {"TelCel", "333 1234567"}, {"Fax", "0543 333333"}, {"Email", "info@rossi.it"},
         {"CodiceFiscale", "RSSMRA80A01D704X"}, {"NumeroCarta", "4111111111111111"}, {"ScadeCarta", "12/26"},
         {"NumeroPartitaIva", "01234567890"}, {"CodiceIban", "IT60X0542811101000000123456"},
         {"Articoli", "Filtri & cinghie"}, {"Offerte", "Sconto 10% > 100 €"}, {"Ordine", "Telefono"},
         {"Questioni", "Fattura \"42\""}, {"Note", "<b>urgente</b>"}, {"DaRicontattare", "Sì"},
         {"File01", "/tmp/contratto.pdf"}, {"Desc01", "Contratto"}},
        {{"Ditta", "Bianchi"}, {"ComuneRes", "Roma"}},
        {{"Ditta", "Verdi"}, {"ProvRes", "MI"}},
        {{"Ditta", "Neri"}},
    });
    // Blanks around a stored value (written by hand into the record) are not exported.
    {
        // Overwrites the first 12 bytes of record 2 so the stored name carries two blanks on each
        // side. The export must drop them.
        CardArchive a = archive();
        QByteArray bytes = a.read(2).bytes();
        bytes.replace(0, 12, QByteArray("\x0B  Bianchi  ", 12));
        a.write(2, CardRecord(FornitoreLayout(), bytes));
    }
    const QByteArray empty;
    // The file escapes &, < and > as entities but leaves the double quotes. The euro sign and
    // accented letters become single bytes. The town and province cell is trimmed, so a lone
    // "Roma" or "MI" has no joining blank.
    const QByteArray expected = ExpectedFile({
        {"Ricambi Rossi S.r.l.", "Mario Rossi", "Ufficio", "Via Roma 1", "Forl\xEC FC", "47121", "Bonifico 30 gg",
         "0543 111111", "0543 222222", "333 1234567", "0543 333333", "info@rossi.it", "RSSMRA80A01D704X",
         "01234567890", "4111111111111111", "12/26", "IT60X0542811101000000123456", "Filtri &amp; cinghie",
         "Sconto 10% &gt; 100 \x80", "Telefono", "Fattura \"42\"", "&lt;b&gt;urgente&lt;/b&gt;"},
        {"Bianchi", empty, empty, empty, "Roma", empty, empty, empty, empty, empty, empty, empty, empty, empty,
         empty, empty, empty, empty, empty, empty, empty, empty},
        {"Verdi", empty, empty, empty, "MI", empty, empty, empty, empty, empty, empty, empty, empty, empty, empty,
         empty, empty, empty, empty, empty, empty, empty},
        {"Neri", empty, empty, empty, empty, empty, empty, empty, empty, empty, empty, empty, empty, empty, empty,
         empty, empty, empty, empty, empty, empty, empty},
    });

    withWindow([&](TfrmExpFornitori& w) {
        QTableView* g = grid(w);
        ASSERT_EQ(g->model()->rowCount(), 4);
        // Row numbers run 1 to 4 in the grid's first column.
        for (int r = 0; r < 4; ++r) EXPECT_EQ(cellText(g, r, 0), QString::number(r + 1));
        clickExport(w);
    });

    EXPECT_EQ(readFile(QStringLiteral("Fornitori.xls")), expected);
    // Exactly two confirmations: the question before writing and the offer to open the file.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].kind, Msg::Kind::Confirmation);
    EXPECT_EQ(messages[0].text, kAsk);
    EXPECT_EQ(messages[1].kind, Msg::Kind::Confirmation);
    EXPECT_EQ(messages[1].text, kDone);
    EXPECT_EQ(opened, QStringList{"\"" + filePath(QStringLiteral("Fornitori.xls")) + "\""});
}

TEST_F(ExpFornitori, EmptyArchiveGivesTenEmptyRows)
{
    withWindow([&](TfrmExpFornitori& w) { clickExport(w); });
    // With no cards, the file still gets ten rows, each of 22 empty cells.
    const std::vector<std::vector<QByteArray>> rows(10, std::vector<QByteArray>(22));
    EXPECT_EQ(readFile(QStringLiteral("Fornitori.xls")), ExpectedFile(rows));
    EXPECT_TRUE(QFileInfo::exists(filePath(QStringLiteral("Fornitori.pro"))));  // created empty
}

TEST_F(ExpFornitori, ArchiveThatCannotBeReadLeavesTheGridSilently)
{
    // A folder with the archive's name makes reading fail.
    ASSERT_TRUE(QDir().mkdir(filePath(QStringLiteral("Fornitori.pro"))));
    withWindow([&](TfrmExpFornitori& w) {
        // The grid keeps its ten empty rows and no message is shown.
        EXPECT_EQ(grid(w)->model()->rowCount(), 10);
        EXPECT_TRUE(messages.empty());
    });
}

TEST_F(ExpFornitori, EditedCellReachesTheFileNotTheArchive)
{
    addCards({{{"Ditta", "Rossi"}, {"Note", "vecchia nota"}, {"CapRes", "00100"}}});
    // A snapshot of the stored record, to prove the edits never reach the archive.
    const QByteArray stored = archive().read(1).bytes();

    withWindow([&](TfrmExpFornitori& w) {
        QTableView* g = grid(w);
        QAbstractItemModel* m = g->model();
        // A read-only column opens no editor and takes no text.
        g->setCurrentIndex(m->index(0, 1));
        g->edit(g->currentIndex());
        EXPECT_FALSE(g->indexWidget(g->currentIndex()));
        EXPECT_FALSE(m->setData(m->index(0, 1), QStringLiteral("altra ditta")));
        EXPECT_EQ(cellText(g, 0, 1), QStringLiteral("Rossi"));
        // The note is edited and confirmed; the postal code is still being typed when exporting.
        for (const auto& [column, text] : {std::pair{22, "nota corretta"}, std::pair{6, "40100"}}) {
            g->setCurrentIndex(m->index(0, column));
            g->edit(g->currentIndex());
            auto* editor = qobject_cast<QLineEdit*>(g->indexWidget(g->currentIndex()));
            ASSERT_TRUE(editor);
            editor->selectAll();
            QTest::keyClicks(editor, QLatin1String(text));
            if (column == 22) QTest::keyClick(editor, Qt::Key_Return);
        }
        EXPECT_EQ(cellText(g, 0, 22), QStringLiteral("nota corretta"));
        clickExport(w);
    });

    // File index is grid column minus one, so CAP is 5 and Note is 21. The uncommitted CAP still
    // reaches the file.
    std::vector<QByteArray> row(22);
    row[0] = "Rossi";
    row[5] = "40100";
    row[21] = "nota corretta";
    EXPECT_EQ(readFile(QStringLiteral("Fornitori.xls")), ExpectedFile({row}));
    EXPECT_EQ(archive().read(1).bytes(), stored);
}

TEST_F(ExpFornitori, AnswersDecideWritingAndOpening)
{
    addCards({{{"Ditta", "Rossi"}}});
    // No at the first question: nothing written, an existing file unchanged.
    answers = {false};
    withWindow([&](TfrmExpFornitori& w) { clickExport(w); });
    EXPECT_FALSE(QFileInfo::exists(filePath(QStringLiteral("Fornitori.xls"))));
    writeFile(QStringLiteral("Fornitori.xls"), "file di prima");
    answers = {false};
    withWindow([&](TfrmExpFornitori& w) { clickExport(w); });
    EXPECT_EQ(readFile(QStringLiteral("Fornitori.xls")), QByteArray("file di prima"));
    // Two messages in total, one question per run: nothing else was asked.
    EXPECT_EQ(messages.size(), 2u);

    // Yes, then No at the second: written, not opened.
    messages.clear();
    // Yes to writing, then no to opening. The file is written and opened stays empty.
    answers = {true, false};
    withWindow([&](TfrmExpFornitori& w) { clickExport(w); });
    std::vector<QByteArray> row(22);
    row[0] = "Rossi";
    EXPECT_EQ(readFile(QStringLiteral("Fornitori.xls")), ExpectedFile({row}));
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ExpFornitori, TargetThatCannotBeWrittenGivesThePlainError)
{
    addCards({{{"Ditta", "Rossi"}}});
    const QString target = filePath(QStringLiteral("Fornitori.xls"));

    // A folder where the file should be.
    ASSERT_TRUE(QDir().mkdir(target));
    withWindow([&](TfrmExpFornitori& w) { clickExport(w); });
    ASSERT_EQ(kinds(), (std::vector<Msg::Kind>{Msg::Kind::Confirmation, Msg::Kind::Plain}));
    EXPECT_EQ(messages[1].text, kError);
    EXPECT_TRUE(QFileInfo(target).isDir());
    EXPECT_TRUE(opened.isEmpty());
    // The directory is removed so the second case starts from a writable target.
    ASSERT_TRUE(QDir().rmdir(target));

    // The disk refuses the file halfway through: the existing file stays whole.
    addCards(std::vector<Card>(200, Card{{"Ditta", "Fornitore con un nome piuttosto lungo"}}));
    writeFile(QStringLiteral("Fornitori.xls"), "file di prima");
    messages.clear();
    withWindow([&](TfrmExpFornitori& w) {
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        small.rlim_cur = 64 * 1024;
        // The limit is lowered only around the click.
        setrlimit(RLIMIT_FSIZE, &small);
        clickExport(w);
        // The old limit is restored so later file writes in the test are not cut short.
        setrlimit(RLIMIT_FSIZE, &old);
    });
    ASSERT_EQ(kinds(), (std::vector<Msg::Kind>{Msg::Kind::Confirmation, Msg::Kind::Plain}));
    EXPECT_EQ(messages[1].text, kError);
    EXPECT_EQ(readFile(QStringLiteral("Fornitori.xls")), QByteArray("file di prima"));
    // Only the two files remain, hidden ones included, so the failed write leaves no stray file
    // behind.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"Fornitori.pro", "Fornitori.xls"}));
}

// A small export fits in the write buffer and fails only when flushed: still the error.
TEST_F(ExpFornitori, SmallExportOnAFullDiskKeepsTheOldFile)
{
    // FullDisk works on the test folder. fill is called only after the archive and old file are
    // written, so only the export runs into the full disk.
    FullDisk disk(folder());
    addCards({{{"Ditta", "Rossi"}}});
    writeFile(QStringLiteral("Fornitori.xls"), "file di prima");
    disk.fill();
    withWindow([&](TfrmExpFornitori& w) { clickExport(w); });
    ASSERT_EQ(kinds(), (std::vector<Msg::Kind>{Msg::Kind::Confirmation, Msg::Kind::Plain}));
    EXPECT_EQ(messages[1].text, kError);
    EXPECT_EQ(readFile(QStringLiteral("Fornitori.xls")), QByteArray("file di prima"));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ExpFornitori, HelpAndExit)
{
    withWindow([&](TfrmExpFornitori& w) {
        // The help button shows the help dialog modally, and the handler records its title and
        // text. The export window stays up.
        QTest::mouseClick(w.findChild<QWidget*>(QStringLiteral("cmdGuida")), Qt::LeftButton);
        EXPECT_TRUE(w.isVisible());
        // The exit button closes the window.
        QTest::mouseClick(w.findChild<QWidget*>(QStringLiteral("cmdEsci")), Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(helpTitle, QStringLiteral("Esportazione archivio Fornitori in Microsoft Excel."));
    // The help text must have exactly three non-empty paragraphs separated by blank lines.
    const QStringList paragraphs = helpText.split(QStringLiteral("\n\n"));
    EXPECT_EQ(paragraphs.size(), 3);
    for (const QString& p : paragraphs) EXPECT_FALSE(p.trimmed().isEmpty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(ExpFornitori, OpenedFromTheSupplierCard)
{
    TfrmFornitori card;
    // The card window is made visible through this global for the duration of the test.
    frmFornitori = &card;
    card.show();
    QTest::keyClicks(card.txtDitta, QStringLiteral("Ricambi Rossi"));
    // Saving the typed name puts one card in the archive. messages is then cleared so only the
    // export's messages count.
    card.cmdSalvaClick();
    messages.clear();

    QWidget* parent = nullptr;
    // The handler is set before clicking, because the card's button is what shows the export
    // window modally.
    handleModals([&](TfrmExpFornitori& w) {
        parent = w.parentWidget();
        EXPECT_EQ(grid(w)->model()->rowCount(), 1);
        clickExport(w);
    });
    QTest::mouseClick(card.findChild<QWidget*>(QStringLiteral("cmdEsporta")), Qt::LeftButton);
    setModalHandler(nullptr);
    // Reset so later tests do not see a pointer to this stack window.
    frmFornitori = nullptr;

    // The export window is opened with the supplier card as its parent.
    EXPECT_EQ(parent, &card);
    std::vector<QByteArray> row(22);
    row[0] = "Ricambi Rossi";
    EXPECT_EQ(readFile(QStringLiteral("Fornitori.xls")), ExpectedFile({row}));
    // After use no export window is left among the card's children.
    EXPECT_TRUE(card.findChildren<TfrmExpFornitori*>().isEmpty());  // freed after use
}
