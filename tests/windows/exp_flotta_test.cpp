/*
 * Tests the fleet export window: its grid columns, the cells it composes from vehicle cards, and
 * the file it writes. kColumns fixes the 25 exported columns once. ExpectedFile builds the whole
 * expected file from it with XlsBytes, so the written file is compared byte for byte. The fixture
 * appends cards to "Flotta_Automezzi.pro" and runs the window modally. The test's actions run in
 * the modal handler.
 */
#include "ExportGrid.h"
#include "TestSupport.h"
#include "common/archive.h"
#include "common/ui/Modal.h"
#include "common/xls.h"
#include "fleet/ExpFlotta.h"
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <map>

namespace {
using Card = std::map<QString, QString>;

// The 25 exported columns: title, grid width, file width, editable in the grid.
struct Column {
    const char* title;
    int gridWidth, fileWidth;
    bool editable;
};
// Grid and file widths differ only for the registration-document column (250 against 300). Only
// the fiscal code and preferred contact columns are editable.
const Column kColumns[25] = {
    {"Tipo veicolo", 250, 250, false}, {"Marca e modello", 250, 250, false}, {"Colore", 250, 250, false},
    {"Alimentazione", 250, 250, false}, {"Targa", 250, 250, false}, {"Impianti e accessori", 300, 300, false},
    {"Telaio", 250, 250, false}, {"Data immatricolazione", 200, 200, false}, {"Cilindrata", 200, 200, false},
    {"Cavalli fiscali", 200, 200, false}, {"Acquisto", 250, 250, false}, {"Apparato Telepass", 250, 250, false},
    {"Numero posti", 150, 150, false}, {"Tessera Viacard", 250, 250, false},
    {"Destinazione ed uso", 250, 250, false}, {"Pneumatici", 250, 250, false},
    {"Compatibilità ambientale", 200, 200, false},
    {"Libretto circolazione e Certificato proprietà", 250, 300, false},
    {"Compagnia assicurazione", 250, 250, false}, {"Incidenti subiti", 300, 300, false},
    {"Stato veicolo", 250, 250, false}, {"Proprietario o responsabile", 250, 250, false},
    {"Codice fiscale", 200, 200, true}, {"Recapito preferenziale", 250, 250, true}, {"Note", 350, 350, false},
};

// The file the export must write for these rows of 25 cells.
QByteArray ExpectedFile(const std::vector<QStringList>& rows)
{
    // Every row passed in must hold 25 cells. Each cell goes through XlsText just as the file
    // columns go through their titles and file widths.
    std::vector<XlsColumn> columns;
    for (const Column& c : kColumns) columns.push_back({QString::fromUtf8(c.title), c.fileWidth});
    return XlsBytes("Flotta Automezzi", columns, int(rows.size()),
                    [&](int r, int c) { return XlsText(QStringView(rows[std::size_t(r)][c])); });
}

class ExpFlotta : public ProgramFixture {
protected:
    // A new archive object is opened on each call, so each append and read works on the file's
    // current state.
    static CardArchive archive() { return CardArchive("Flotta_Automezzi.pro", AutomezzoLayout()); }
    static void addCard(const Card& values)
    {
        CardRecord r(AutomezzoLayout());
        for (const auto& [f, v] : values) r.setValue(f, v);
        archive().append(r);
    }
    void withWindow(const std::function<void(TfrmExpFlotta&, QTableView*)>& act)
    {
        TfrmExpFlotta w;
        // If the dialog shown is not this window, the assertion leaves the handler early and act
        // never runs.
        setModalHandler([&](QDialog* d) {
            ASSERT_EQ(d, &w);
            act(w, w.findChild<QTableView*>("grdRecords"));
        });
        runModal(&w);
    }
    static QString cell(QTableView* g, int row, int column) { return g->model()->index(row, column).data().toString(); }
    static void clickExport(QWidget& w) { QTest::mouseClick(w.findChild<QWidget*>("cmdEsporta"), Qt::LeftButton); }
};
}  // namespace

TEST_F(ExpFlotta, GridColumnsAsDesigned)
{
    // The window is built but not shown. Its grid already holds the ten empty rows and the column
    // setup.
    TfrmExpFlotta w;
    EXPECT_EQ(w.windowTitle(), " Esporta archivio Parco Automezzi in Microsoft Excel");
    auto* g = w.findChild<QTableView*>("grdRecords");
    ASSERT_TRUE(g);
    QAbstractItemModel* m = g->model();
    ASSERT_EQ(m->columnCount(), 26);
    EXPECT_EQ(m->rowCount(), 10);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "N.");
    for (int c = 1; c <= 25; ++c) {
        SCOPED_TRACE(c);
        const Column& col = kColumns[c - 1];
        EXPECT_EQ(m->headerData(c, Qt::Horizontal).toString(), QString::fromUtf8(col.title));
        // setup().columns has no row-number entry, hence c - 1.
        EXPECT_EQ(w.setup().columns[std::size_t(c - 1)].gridWidth, col.gridWidth);
        // The shown width may exceed the designed width, but never fall below it.
        EXPECT_GE(ShownColumnWidth(g, c), col.gridWidth);  // wider where the title needs it
        EXPECT_EQ(bool(m->flags(m->index(0, c)) & Qt::ItemIsEditable), col.editable);
    }
}

TEST_F(ExpFlotta, CardsExportedWithComposedColumnsAndEditedCells)
{
    // Each field is given its own name in lower case, so every cell shows which field fed it.
    Card full;
    const char* fields[] = {"Veicolo", "Colore", "Alimentazione", "Targa", "Impianti", "Telaio", "Immatricolazione",
                            "Cilindrata", "Cavalli", "Telepass", "Posti", "Viacard", "Uso", "Pneumatici",
                            "Ambientale", "EstremiLibretto", "Compagnia", "Incidenti", "Stato", "Conducente",
                            "CodiceFiscale", "Recapito", "Note", "Peso", "Litro", "Assi", "File01", "Desc01"};
    for (const char* f : fields) full[f] = QString(f).toLower();
    // Brand and model are joined with a space, and purchase date and price are composed into one
    // cell. Peso, Litro, Assi, the attachment fields and Disponibile reach no column.
    full["Marca"] = "Fiat";
    full["Modello"] = "Ducato";
    full["DataAcq"] = "01/03/2021";
    full["PrezzoAcq"] = "18.500,00 €";
    full["Disponibile"] = "Sì";
    addCard(full);
    addCard({{"Veicolo", "Scooter"}, {"CodiceFiscale", "RSSMRA80A01H501X"}});

    // Expected grid cells for columns 1 to 25, in kColumns order.
    QStringList first = {"veicolo", "Fiat Ducato", "colore", "alimentazione", "targa", "impianti", "telaio",
                         "immatricolazione", "cilindrata", "cavalli", "Data: 01/03/2021  Prezzo: 18.500,00 €",
                         "telepass", "posti", "viacard", "uso", "pneumatici", "ambientale", "estremilibretto",
                         "compagnia", "incidenti", "stato", "conducente", "codicefiscale", "recapito", "note"};
    // An empty brand and model still give the joining space. The empty purchase gives "Data: " +
    // "" + "  Prezzo: " + "", which is three blanks between the labels and one trailing blank.
    QStringList second(25);
    second[0] = "Scooter";
    second[1] = " ";
    second[10] = "Data:   Prezzo: ";
    // The fiscal code is file index 22, which is grid column 23.
    second[22] = "RSSMRA80A01H501X";

    withWindow([&](TfrmExpFlotta& w, QTableView* g) {
        ASSERT_EQ(g->model()->rowCount(), 2);
        for (int c = 1; c <= 25; ++c) {
            EXPECT_EQ(cell(g, 0, c), first[c - 1]) << c;
            EXPECT_EQ(cell(g, 1, c), second[c - 1]) << c;
        }
        EXPECT_EQ(cell(g, 1, 0), "2");
        // The fiscal code is corrected by hand in the grid.
        g->setCurrentIndex(g->model()->index(1, 23));
        g->edit(g->currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(g->indexWidget(g->currentIndex()));
        ASSERT_TRUE(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "RSSMRA80A01H501U");
        // Return commits the editor's text to the model before the export reads it.
        QTest::keyClick(editor, Qt::Key_Return);
        clickExport(w);
    });

    // The file carries the corrected code while the grid's other cells stay as read.
    second[22] = "RSSMRA80A01H501U";
    // The file holds the cells trimmed: the empty purchase keeps its two labels and three blanks.
    EXPECT_EQ(readFile("Flotta_Automezzi.xls"), ExpectedFile({first, second}));
    // The raw bytes confirm the trailing blank after "Prezzo:" is gone.
    EXPECT_TRUE(readFile("Flotta_Automezzi.xls").contains(">Data:   Prezzo:</td>"));
    // Records are read from 1, so 2 is the scooter. The grid edit never reaches the archive.
    EXPECT_EQ(archive().read(2).value("CodiceFiscale"), "RSSMRA80A01H501X");
    ASSERT_EQ(messages.size(), 2u);
    // The written file is handed on for opening as its quoted full path.
    EXPECT_EQ(opened, QStringList{"\"" + filePath("Flotta_Automezzi.xls") + "\""});
}
