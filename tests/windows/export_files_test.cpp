// The eight export windows and the file each writes: cell texts as typed, whatever they hold, and
// a grid that does not hold the whole archive is never written over an export.
#include "Cards.h"
#include "DeadlineWindowFixture.h"
#include "ModalWindow.h"
#include "common/archive.h"
#include "common/cp1252.h"
#include "common/ui/ExportWindow.h"
#include "customers/ExpClienti.h"
#include "deadlines/ExpGiornaliere.h"
#include "deadlines/ExpImminenti.h"
#include "deadlines/ExpMensili.h"
#include "deadlines/ExpScadenzario.h"
#include "fleet/ExpFlotta.h"
#include "suppliers/ExpFornitori.h"
#include "warehouse/ExpMagazzino.h"
#include <QCalendarWidget>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>
#include <QUrl>
#include <memory>
#include <unistd.h>

namespace {
// Texts a clerk may well type into a note, each a trap for a file written as markup.
const char* const kHostile[] = {
    "Cliente dal 2015 & socio <VIP>",
    "Verricello <Warn 2500> e portapacchi",
    "<<urgente>>",
    "&euro 5 &lt;10",
    "nota</td></tr></table>",
    "03051030",
    "Fattura \"42\" dell'anno",
    "<b>grassetto</b> & <!-- nota",
};

struct Export {
    const char* name;
    std::function<ExportWindow*()> make;
    const RecordLayout& layout;
    QString archive;  // in the program folder
    CardValues fixed; // what the window's selection needs
};

// A deadline due today (05/03/2024, the fixture's clock and calendar) at 08:00, two days' notice.
const CardValues kToday = {{"DataScadenza", "05/03/2024"}, {"Giorno", "05"}, {"Mese", "Marzo"}, {"Anno", "2024"},
                           {"OreApp", "08"}, {"MinutiApp", "00"}, {"Avviso", "2"}};

const std::vector<Export>& Exports()
{
    static const std::vector<Export> e = {
        {"fornitori", [] { return new TfrmExpFornitori; }, FornitoreLayout(), "Fornitori.pro", {}},
        {"magazzino", [] { return new TfrmExpMagazzino; }, ArticoloLayout(), "Magazzino.pro", {}},
        {"flotta", [] { return new TfrmExpFlotta; }, AutomezzoLayout(), "Flotta_Automezzi.pro", {}},
        {"clienti", [] { return new TfrmExpClienti; }, ClienteLayout(), "Clienti.pro", {}},
        {"scadenzario", [] { return new TfrmExpScadenzario; }, ScadenzaLayout(), "2024.sca", kToday},
        {"imminenti", [] { return new TfrmExpImminenti; }, ScadenzaLayout(), "2024.sca", kToday},
        {"giornaliere", [] { return new TfrmExpGiornaliere; }, ScadenzaLayout(), "2024.sca", kToday},
        {"mensili", [] { return new TfrmExpMensili; }, ScadenzaLayout(), "2024.sca", kToday},
    };
    return e;
}

// A card whose every field holds one of the hostile texts (cut to its capacity), but for the fixed ones.
CardRecord HostileCard(const Export& x)
{
    CardValues v = x.fixed;
    for (int f = 0; f < x.layout.fieldCount(); ++f) {
        const QString name = QLatin1String(x.layout.fieldName(f));
        if (!v.count(name))
            v[name] = QString::fromUtf8(kHostile[std::size_t(f) % std::size(kHostile)]).left(x.layout.capacity(f));
    }
    return MakeRecord(x.layout, v);
}

// A cell of the file as the writer must put it: Windows-1252, markup characters as entities.
QByteArray Escaped(const QString& text)
{
    return ToCp1252(text).replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;");
}

// The rows of a CSV text (comma separated, double quotes around fields that need them).
std::vector<QStringList> ParseCsv(const QString& text)
{
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row << field;
            field.clear();
        } else if (c == QLatin1Char('\n')) {
            row << field;
            field.clear();
            rows.push_back(row);
            row.clear();
        } else if (c != QLatin1Char('\r')) {
            field += c;
        }
    }
    if (!field.isEmpty() || !row.isEmpty()) rows.push_back(row << field);
    return rows;
}

class ExportFiles : public DeadlineWindowFixture {
protected:
    void SetUp() override
    {
        DeadlineWindowFixture::SetUp();
        w->calAppuntamenti->setSelectedDate(QDate(2024, 3, 5));
        openYear("2024");
        messages.clear();
    }
    void TearDown() override
    {
        setScanChunkHook(nullptr);
        DeadlineWindowFixture::TearDown();
    }

    void addCards(const Export& x, int n)
    {
        CardArchive a = CardArchive::atPath(filePath(x.archive), x.layout);
        const CardRecord r = HostileCard(x);
        for (int i = 0; i < n; ++i) a.append(r);
    }
    // Opens the window as its opener does and acts on it while it is up.
    void with(const Export& x, const std::function<void(ExportWindow*, QAbstractItemModel*)>& act)
    {
        std::unique_ptr<ExportWindow> e(x.make());
        EXPECT_TRUE(WithModal<ExportWindow>([&] { runModal(e.get()); },
                                            [&](ExportWindow* shown) { act(shown, shown->grid()->model()); }));
    }
    // The grid's cells of row r, columns 1 to the last.
    static QStringList gridRow(QAbstractItemModel* m, int r)
    {
        QStringList cells;
        for (int c = 1; c < m->columnCount(); ++c) cells << m->index(r, c).data().toString();
        return cells;
    }
};
}  // namespace

// Each export of a card full of markup writes its cells as entities, one row for the card; the
// desktop's spreadsheet program reads back every cell as the grid shows it, in its column.
TEST_F(ExportFiles, EveryCellReadsBackAsTyped)
{
    std::map<QString, QStringList> grids;  // file name -> the card's row in the grid
    QStringList files;
    for (const Export& x : Exports()) {
        SCOPED_TRACE(x.name);
        QFile::remove(filePath(x.archive));
        addCards(x, 1);
        with(x, [&](ExportWindow* e, QAbstractItemModel* m) {
            ASSERT_EQ(m->rowCount(), 1);
            const QStringList cells = gridRow(m, 0);
            int whole = 0;
            for (const char* h : kHostile) whole += cells.contains(QString::fromUtf8(h));
            EXPECT_GE(whole, 3) << "the card's texts should reach the grid";

            answers = {true, false};
            e->cmdEsportaClick();
            const QByteArray file = readFile(e->setup().fileName);
            QByteArray row = "<tr>";
            for (const QString& cell : cells)
                row += "<td class=\"txt\" style=\"text-align: left;\">" + Escaped(cell.trimmed()) + "</td>";
            row += "</tr>";
            EXPECT_TRUE(file.contains(row)) << file.constData();
            EXPECT_EQ(file.count("<tr>"), 2);
            EXPECT_EQ(file.count("<table"), 1);
            EXPECT_FALSE(file.contains("<b>"));
            grids[e->setup().fileName] = cells;
            files << filePath(e->setup().fileName);
        });
    }
    ASSERT_EQ(files.size(), 8);

    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
    const QString out = filePath("csv");
    QDir().mkpath(out);
    QProcess lo;
    lo.start(soffice, QStringList{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(filePath("profilo")).toString(),
                                  "--headless", "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76", "--outdir", out} +
                          files);
    ASSERT_TRUE(lo.waitForFinished(100000)) << "LibreOffice did not finish";
    for (const auto& [name, cells] : grids) {
        SCOPED_TRACE(name.toStdString());
        QFile csv(QDir(out).filePath(QFileInfo(name).completeBaseName() + ".csv"));
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << lo.readAllStandardError().constData();
        const std::vector<QStringList> rows = ParseCsv(QString::fromUtf8(csv.readAll()));
        ASSERT_EQ(rows.size(), 2u);  // the titles and the card
        QStringList expected;
        // An HTML reader folds a run of blanks into one.
        for (const QString& c : cells) expected << c.simplified();
        EXPECT_EQ(rows[1], expected);
    }
}

// An archive that cannot be read, or that shrinks while the grid is filled: the fill stays
// silent and shows no row it did not read, and "Esporta" gives the access error, leaving the
// export written before exactly as it was.
TEST_F(ExportFiles, GridWithoutTheWholeArchiveIsNeverExported)
{
    for (const Export& x : Exports()) {
        SCOPED_TRACE(x.name);
        QFile::remove(filePath(x.archive));
        addCards(x, 200);
        // A good export first.
        QByteArray good;
        with(x, [&](ExportWindow* e, QAbstractItemModel* m) {
            EXPECT_EQ(m->rowCount(), 200);
            answers = {true, false};
            e->cmdEsportaClick();
            good = readFile(e->setup().fileName);
        });
        ASSERT_EQ(good.count("<tr>"), 201);
        messages.clear();
        // "Esporta" gives the access error alone and leaves the good export as it was.
        auto refusedExport = [&](ExportWindow* e) {
            e->cmdEsportaClick();
            EXPECT_EQ(readFile(e->setup().fileName), good);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].kind, Msg::Kind::Plain);
            EXPECT_EQ(messages[0].text, kAccessError);
            messages.clear();
        };

        // The archive loses cards after the first chunk was read.
        const qint64 keep = 10 * x.layout.size();
        setScanChunkHook([&] { ASSERT_EQ(::truncate(QFile::encodeName(filePath(x.archive)).constData(), keep), 0); });
        with(x, [&](ExportWindow* e, QAbstractItemModel* m) {
            setScanChunkHook(nullptr);
            EXPECT_GT(m->rowCount(), 10);
            EXPECT_LT(m->rowCount(), 200);
            for (int r = 0; r < m->rowCount(); ++r)
                ASSERT_FALSE(m->index(r, 0).data().toString().isEmpty()) << "blank row " << r;
            EXPECT_TRUE(messages.empty());
            refusedExport(e);
        });

        // A folder in place of the archive.
        ASSERT_TRUE(QFile::remove(filePath(x.archive)));
        ASSERT_TRUE(QDir().mkdir(filePath(x.archive)));
        with(x, [&](ExportWindow* e, QAbstractItemModel* m) {
            EXPECT_EQ(m->rowCount(), ExportWindow::kDesignRows);
            EXPECT_TRUE(messages.empty());
            refusedExport(e);
        });
        EXPECT_TRUE(opened.isEmpty());
        ASSERT_TRUE(QDir().rmdir(filePath(x.archive)));
    }
}
