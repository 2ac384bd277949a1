/*
 * Tests the customer export window: the grid it fills from the customer archive and the
 * spreadsheet file it writes. Each test seeds "Clienti.pro" with cards, shows the window through
 * runModal, and does its work inside the modal handler while the window is up. Clicking cmdEsporta
 * writes "Clienti.xls". FileCells and HeaderWidths then split that file back into cells and header
 * widths with regular expressions. The grid has 26 columns, a row number followed by 25 fields.
 * The file has only the 25 fields.
 */
#include "ExportGrid.h"
#include "TestSupport.h"
#include "common/archive.h"
#include "common/ui/Modal.h"
#include "customers/ExpClienti.h"
#include <QFileInfo>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <map>
#include <set>

namespace {
using Card = std::map<QString, QString>;

// The cells of the written file, row by row (the header row first), as Windows-1252 bytes.
std::vector<std::vector<QByteArray>> FileCells(const QByteArray& file)
{
    // Each match of the lazy row pattern stops at the first closing tag, so cells of one row never
    // bleed into the next. Because the dot does not match line breaks here, a row is only found
    // when all its tags sit on one line.
    std::vector<std::vector<QByteArray>> rows;
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"));
    static const QRegularExpression cell(QStringLiteral("<td[^>]*>(.*?)</td>"));
    // Latin-1 maps each byte to exactly one character, so the later toLatin1 gives the written
    // bytes back unchanged. This lets single-byte accented letters be compared with byte literals.
    const QString text = QString::fromLatin1(file);
    for (auto r = row.globalMatch(text); r.hasNext();) {
        std::vector<QByteArray> cells;
        const QString inner = r.next().captured(1);
        for (auto c = cell.globalMatch(inner); c.hasNext();) cells.push_back(c.next().captured(1).toLatin1());
        rows.push_back(cells);
    }
    return rows;
}

// The width attribute of each header cell.
QStringList HeaderWidths(const QByteArray& file)
{
    QStringList out;
    static const QRegularExpression width(QStringLiteral("width=\"?(\\d+)"));
    // Only the text before the first closing row tag is searched, so only the header row's widths
    // are collected. The pattern accepts the number with or without an opening quote.
    const QString header = QString::fromLatin1(file).section(QStringLiteral("</tr>"), 0, 0);
    for (auto m = width.globalMatch(header); m.hasNext();) out << m.next().captured(1);
    return out;
}

class ExpClienti : public ProgramFixture {
protected:
    void addCards(const std::vector<Card>& cards)
    {
        // Fields a card does not name are left as a fresh record of the layout holds them.
        CardArchive a(QStringLiteral("Clienti.pro"), ClienteLayout());
        for (const Card& c : cards) {
            CardRecord r(ClienteLayout());
            for (const auto& [field, value] : c) r.setValue(field, value);
            a.append(r);
        }
    }
    // Shows the window as its opener does, acts on it, and exports unless told not to.
    void withWindow(const std::function<void(TfrmExpClienti&, QTableView*)>& act)
    {
        TfrmExpClienti w;
        // The handler runs once the dialog is shown. It captures the window by reference and finds
        // the grid by its object name.
        setModalHandler([&](QDialog*) { act(w, w.findChild<QTableView*>(QStringLiteral("grdRecords"))); });
        runModal(&w);
        // The handler is cleared so no later modal in the same test calls back into this window
        // once it is gone.
        setModalHandler(nullptr);
    }
    // Reads the model's display text, not what the view paints.
    static QString cell(QTableView* g, int row, int column) { return g->model()->index(row, column).data().toString(); }
    // Exports through the window's own button, so the confirmation flow of the export runs as a
    // user would trigger it.
    static void exportNow(TfrmExpClienti& w) { QTest::mouseClick(w.findChild<QWidget*>(QStringLiteral("cmdEsporta")), Qt::LeftButton); }
};
}  // namespace

TEST_F(ExpClienti, GridColumnsAndFileTitlesAsDesigned)
{
    // Each entry gives the grid title and width, then the file title and width. Column 0 is the
    // row number and has no file counterpart (nullptr). The two sides can differ: "Data di
    // nascita" is 120 wide in the grid and 200 in the file. The birth-place title is also
    // shortened in the file.
    const struct {
        const char* grid;
        int gridWidth;
        const char* file;
        int fileWidth;
    } columns[26] = {
        {"N.", 60, nullptr, 0},
        {"Cognome e nome Cliente", 250, "Cognome e nome Cliente", 250},
        {"Data di nascita", 120, "Data di nascita", 200},
        {"Comune / Stato estero di nascita", 250, "Comune di nascita", 250},
        {"Recapito preferenziale", 200, "Recapito preferenziale", 250},
        {"Indirizzo di residenza", 250, "Indirizzo di residenza", 300},
        {"Comune di residenza", 250, "Comune di residenza", 250},
        {"Modalità di pagamento", 250, "Modalit\xE0 di pagamento", 250},
        {"Tel. casa", 200, "Tel. casa", 250},
        {"Tel. ufficio", 200, "Tel. ufficio", 250},
        {"Tel. cellulare", 200, "Tel. cellulare", 250},
        {"Fax", 200, "Fax", 250},
        {"E-mail", 250, "E-mail", 250},
        {"Codice fiscale", 150, "Codice fiscale", 250},
        {"Partita IVA", 150, "Partita IVA", 250},
        {"Carta di credito n.", 250, "Carta di credito n.", 300},
        {"Scadenza", 160, "Scadenza", 150},
        {"IBAN", 250, "IBAN", 300},
        {"Tipo veicolo", 250, "Tipo veicolo", 250},
        {"Marca e modello", 250, "Marca e modello", 250},
        {"Colore", 250, "Colore", 250},
        {"Data immatricolazione", 200, "Anno immatricolazione", 200},
        {"Alimentazione", 250, "Alimentazione", 250},
        {"Targa", 150, "Targa", 200},
        {"Questioni in sospeso", 300, "Questioni in sospeso", 300},
        {"Note", 350, "Note", 300},
    };
    // These are grid column indices, counted with the row-number column as 0.
    const std::set<int> editable{6, 14, 16, 17, 18, 19, 21, 24, 25};
    withWindow([&](TfrmExpClienti& w, QTableView* g) {
        EXPECT_EQ(w.windowTitle(), " Esporta archivio Clienti in Microsoft Excel");
        QAbstractItemModel* m = g->model();
        // This is an assertion so the loop below never reads past the model's columns.
        ASSERT_EQ(m->columnCount(), 26);
        // Even with no cards, the grid shows ten empty rows.
        EXPECT_EQ(m->rowCount(), 10);
        for (int c = 0; c < 26; ++c) {
            SCOPED_TRACE(c);
            EXPECT_EQ(m->headerData(c, Qt::Horizontal).toString(), QString::fromUtf8(columns[c].grid));
            if (c > 0) {
                // setup().columns leaves out the row-number column, hence the c - 1 offset.
                EXPECT_EQ(w.setup().columns[std::size_t(c - 1)].gridWidth, columns[c].gridWidth);
            }
            EXPECT_GE(ShownColumnWidth(g, c), columns[c].gridWidth);  // wider where the title needs it
            // Only row 0 is checked. The editable set decides which columns must accept edits.
            EXPECT_EQ(bool(m->flags(m->index(0, c)) & Qt::ItemIsEditable), editable.count(c) == 1);
        }
        exportNow(w);
    });
    // An empty archive: the header and ten rows of empty cells.
    const QByteArray file = readFile("Clienti.xls");
    EXPECT_TRUE(file.contains("<x:Name>Riepilogo Clienti</x:Name>"));
    const auto rows = FileCells(file);
    // 11 rows are the header plus the ten empty rows, matching the grid.
    ASSERT_EQ(rows.size(), 11u);
    ASSERT_EQ(rows[0].size(), 25u);
    QStringList widths;
    for (int c = 1; c < 26; ++c) {
        // File column c - 1 holds grid column c, because the file has no row-number column.
        EXPECT_EQ(rows[0][std::size_t(c - 1)], QByteArray(columns[c].file)) << c;
        widths << QString::number(columns[c].fileWidth);
    }
    EXPECT_EQ(HeaderWidths(file), widths);
    // Each data row must be exactly 25 empty cells.
    for (std::size_t r = 1; r < rows.size(); ++r) EXPECT_EQ(rows[r], std::vector<QByteArray>(25)) << r;
    // No cards were added, yet the archive file exists after the window has run.
    EXPECT_TRUE(QFileInfo::exists(filePath("Clienti.pro")));
}

TEST_F(ExpClienti, TownAndProvinceJoinedInTheGridTrimmedInTheFile)
{
    // Three cards cover every field filled, only the birth town and residence province, and
    // nothing but the name.
    addCards({
        {{"Cliente", "Rossi Mario"}, {"DataNasc", "01/02/1970"}, {"ComuneNasc", "Forlì"}, {"ProvNasc", "FC"},
         {"Sesso", "M"}, {"Recapito", "cellulare"}, {"IndirizzoRes", "Via Roma 1"}, {"ComuneRes", "Cesena"},
         {"ProvRes", "FC"}, {"CapRes", "47521"}, {"Estremi", "Bonifico"}, {"TelCasa", "0547 1"},
         {"TelUff", "0547 2"}, {"TelCel", "333 3"}, {"Fax", "0547 4"}, {"Email", "m@rossi.it"},
         {"CodiceFiscale", "RSSMRA70B01D704X"}, {"NumeroCarta", "4111"}, {"ScadeCarta", "12/26"},
         {"NumeroPartitaIva", "01234567890"}, {"CodiceIban", "IT60X"}, {"Veicolo", "Autovettura"},
         {"Marca", "Fiat Panda"}, {"Colore", "Rosso"}, {"Immatricolazione", "2015"}, {"Alimentazione", "Benzina"},
         {"Targa", "AB123CD"}, {"Questioni", "fattura"}, {"Note", "nota"}, {"DaRicontattare", "Sì"},
         {"File01", "/tmp/doc.pdf"}},
        {{"Cliente", "Smith John"}, {"ComuneNasc", "Londra"}, {"ProvRes", "RM"}},
        {{"Cliente", "Senza luoghi"}},
    });
    withWindow([&](TfrmExpClienti& w, QTableView* g) {
        ASSERT_EQ(g->model()->rowCount(), 3);
        // Grid column 3 joins the birth town and province with one space.
        EXPECT_EQ(cell(g, 0, 3), "Forlì FC");
        // The space is kept when a part is empty. "Londra" with no province shows "Londra ", and a
        // lone province shows " RM".
        EXPECT_EQ(cell(g, 1, 3), "Londra ");
        EXPECT_EQ(cell(g, 1, 6), " RM");
        // With both parts empty, the cell is just the joining space.
        EXPECT_EQ(cell(g, 2, 3), " ");
        EXPECT_EQ(cell(g, 2, 6), " ");
        // Row numbers start at 1, so the third card shows "3".
        EXPECT_EQ(cell(g, 2, 0), "3");
        exportNow(w);
    });
    const auto rows = FileCells(readFile("Clienti.xls"));
    // 4 rows are the header plus three cards. Once the archive has cards, no empty rows are added
    // to reach ten.
    ASSERT_EQ(rows.size(), 4u);
    // The file copies the grid cells trimmed and in file-column order. Partita IVA comes before
    // the card number, as in the column table.
    const std::vector<QByteArray> full = {
        "Rossi Mario", "01/02/1970", "Forl\xEC FC", "cellulare", "Via Roma 1", "Cesena FC", "Bonifico", "0547 1",
        "0547 2", "333 3", "0547 4", "m@rossi.it", "RSSMRA70B01D704X", "01234567890", "4111", "12/26", "IT60X",
        "Autovettura", "Fiat Panda", "Rosso", "2015", "Benzina", "AB123CD", "fattura", "nota"};
    EXPECT_EQ(rows[1], full);  // no sex, postal code, flag or attachments
    // Index 2 is the birth-place column and index 5 the residence-town column. Their "Londra " and
    // " RM" lose the joining space in the file.
    std::vector<QByteArray> smith(25), blank(25);
    smith[0] = "Smith John";
    smith[2] = "Londra";
    smith[5] = "RM";
    blank[0] = "Senza luoghi";
    EXPECT_EQ(rows[2], smith);
    // The lone spaces of this card's place cells are trimmed to nothing, so only the name remains.
    EXPECT_EQ(rows[3], blank);
}
