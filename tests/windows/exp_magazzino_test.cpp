/*
 * Tests the warehouse export window against the kColumns table: the grid's titles, widths and
 * editable columns, the file written for an empty archive, and the file written for a card whose
 * every field holds its own name. ExpectedFile turns the table's titles and file widths, plus the
 * given rows, into the exact bytes ExpectedXls builds, and each test compares the written file
 * with them. withWindow runs the window modally and, through the modal handler, acts on it while
 * it is up and records the title and text of any help window it opens.
 */
#include "ExpectedXls.h"
#include "ExportGrid.h"
#include "TestSupport.h"
#include "common/archive.h"
#include "common/ui/Guida.h"
#include "common/ui/Modal.h"
#include "warehouse/ExpMagazzino.h"
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <set>

namespace {
// Grid header, grid width, exported title, exported width of columns 1 to 23.
struct Column {
    const char* header;
    // The width the setup must give the column; the grid may show it wider.
    int gridWidth;
    const char* title;  // Windows-1252
    // Width written for the column's header cell in the file.
    int fileWidth;
};
// Entry i describes grid column i + 1, since grid column 0 is the row number "N.".
const Column kColumns[23] = {
    {"Codice articolo", 150, "Codice articolo", 250},
    {"Tipologia", 150, "Tipologia", 250},
    {"Marca", 150, "Marca", 250},
    {"Modello", 150, "Modello", 250},
    {"Descrizione", 350, "Descrizione", 400},
    {"Accessori", 350, "Accessori", 400},
    {"Fornitore", 200, "Fornitore", 250},
    {"Recapito preferenziale", 250, "Recapito preferenziale", 250},
    {"Data acquisto", 100, "Data acquisto", 200},
    {"Estremi documento di acquisto", 350, "Estremi documento acquisto", 350},
    {"Modalità ordine merce", 250, "Modalit\xE0 ordine merce", 350},
    {"Giacenza", 100, "Giacenza", 200},
    {"Costo", 100, "Costo", 200},
    {"Valore", 100, "Valore", 200},
    {"Prezzo senza IVA", 100, "Prezzo senza IVA", 200},
    {"Perc. IVA", 100, "Perc. IVA", 150},
    {"Prezzo con IVA", 100, "Prezzo con IVA", 200},
    {"Collocazione in magazzino", 300, "Collocazione in magazzino", 350},
    {"Consumo pneumatici", 200, "Consumo pneumatici", 200},
    {"Aderenza pneumatici", 200, "Aderenza pneumatici", 200},
    {"Rumorosità pneumatici", 200, "Rumorosit\xE0 pneumatici", 200},
    {"Onde nere pneumatici", 200, "Onde nere pneumatici", 200},
    {"Note", 350, "Note", 400},
};

// The file as the export writes it: the fixed head, the 23 header cells, one row per given row.
QByteArray ExpectedFile(const std::vector<std::vector<QByteArray>>& rows)
{
    // Header cells keep the table's order, so the file's columns follow kColumns exactly.
    std::vector<XlsHeaderCell> header;
    for (const Column& c : kColumns) header.emplace_back(c.title, c.fileWidth);
    return ExpectedXls("Magazzino Autoricambi", header, rows);
}

class ExpMagazzino : public ProgramFixture {
protected:
    // Shows the window the way the card does and acts on it while it is up; a help window is read.
    void withWindow(const std::function<void(TfrmExpMagazzino&)>& act)
    {
        // Called for each dialog shown while runModal runs: the export window gets act, and a help
        // window is read into helpTitle and helpText so the test can check them after the window
        // has closed.
        setModalHandler([&](QDialog* d) {
            if (auto* w = qobject_cast<TfrmExpMagazzino*>(d)) {
                act(*w);
            } else if (auto* g = qobject_cast<TfrmGuida*>(d)) {
                helpTitle = g->lblTitolo->text();
                helpText = g->txtGuida->toPlainText();
            }
        });
        TfrmExpMagazzino w;
        runModal(&w);
        // Clears the handler, which captures act by reference, so it is not called after
        // withWindow returns.
        setModalHandler(nullptr);
    }
    static void clickExport(QWidget& w)
    {
        QTest::mouseClick(w.findChild<QWidget*>(QStringLiteral("cmdEsporta")), Qt::LeftButton);
    }
    QString helpTitle, helpText;
};
}  // namespace

TEST_F(ExpMagazzino, WindowAsDesigned)
{
    TfrmExpMagazzino w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" Esporta archivio Magazzino Autoricambi in Microsoft Excel"));
    auto* g = w.findChild<QTableView*>(QStringLiteral("grdRecords"));
    ASSERT_TRUE(g);
    QAbstractItemModel* m = g->model();
    ASSERT_EQ(m->columnCount(), 24);
    EXPECT_EQ(m->rowCount(), 10);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("N."));
    EXPECT_EQ(ShownColumnWidth(g, 0), 60);
    // Only Accessori (6) and the four tyre columns (19 to 22) take edits in the grid; every other
    // column is read-only.
    const std::set<int> editable{6, 19, 20, 21, 22};
    for (int c = 1; c < 24; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(m->headerData(c, Qt::Horizontal).toString(), QString::fromUtf8(kColumns[c - 1].header));
        EXPECT_EQ(w.setup().columns[std::size_t(c - 1)].gridWidth, kColumns[c - 1].gridWidth);
        EXPECT_GE(ShownColumnWidth(g, c), kColumns[c - 1].gridWidth);  // wider where the title needs it
        EXPECT_EQ(bool(m->flags(m->index(0, c)) & Qt::ItemIsEditable), editable.count(c) == 1);
    }
}

TEST_F(ExpMagazzino, EmptyArchiveWritesTheHeaderAndTenEmptyRows)
{
    withWindow([&](TfrmExpMagazzino& w) { clickExport(w); });
    EXPECT_EQ(readFile(QStringLiteral("Magazzino.xls")),
              ExpectedFile(std::vector<std::vector<QByteArray>>(10, std::vector<QByteArray>(23))));
    // The exported file is opened exactly once, its path in double quotes.
    EXPECT_EQ(opened, QStringList{"\"" + filePath(QStringLiteral("Magazzino.xls")) + "\""});
}

TEST_F(ExpMagazzino, EveryFieldInItsColumnAndTheNumberInColumnZero)
{
    // Each exported field holds its own name (cut to its capacity), so a column that reads another
    // field shows.
    const char* fields[23] = {"Codice", "Tipologia", "Marca", "Modello", "Descrizione", "Accessori",
                              "Fornitore", "Recapiti", "DataAcq", "Documento", "Ordine", "QtaGiacenza",
                              "Costo", "ValoreGiacenza", "Prezzo", "PercIva", "Prezzo_con_Iva",
                              "Collocazione", "Consumo", "Aderenza", "Rumore", "Onde", "Note"};
    CardArchive archive(QStringLiteral("Magazzino.pro"), ArticoloLayout());
    CardRecord card(ArticoloLayout());
    for (const char* f : fields) card.setValue(QLatin1String(f), QLatin1String(f));
    // QtaSottoscorta and Cartella are filled as well, but the expected file has no cell for them,
    // so any column that exported them would fail the comparison.
    card.setValue("QtaSottoscorta", "QtaSottoscorta");
    card.setValue("Cartella", "Cartella");
    archive.append(card);
    // An empty second card gives the second row of 23 empty cells.
    archive.append(CardRecord(ArticoloLayout()));

    withWindow([&](TfrmExpMagazzino& w) {
        QAbstractItemModel* m = w.grid()->model();
        ASSERT_EQ(m->rowCount(), 2);
        EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("1"));
        EXPECT_EQ(m->index(1, 0).data().toString(), QStringLiteral("2"));
        clickExport(w);
        // Clicked while the window is still up, so the handler records the help window's title and
        // text.
        QTest::mouseClick(w.findChild<QWidget*>(QStringLiteral("cmdGuida")), Qt::LeftButton);
    });
    std::vector<QByteArray> first;
    for (const char* f : fields)
        first.push_back(QByteArray(f).left(ArticoloLayout().capacity(ArticoloLayout().indexOf(QLatin1String(f)))));
    // PercIva is cut to two characters, so at least one cell shows the cut in effect.
    EXPECT_EQ(first[15], "Pe");
    EXPECT_EQ(readFile(QStringLiteral("Magazzino.xls")), ExpectedFile({first, std::vector<QByteArray>(23)}));
    EXPECT_EQ(helpTitle, QStringLiteral("Esportazione archivio magazzino in Microsoft Excel."));
    EXPECT_TRUE(helpText.endsWith(QString::fromUtf8(
        "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome qualsiasi.")));
}
