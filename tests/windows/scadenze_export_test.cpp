/*
 * Checks the export windows opened from the deadline window: the yearly export of the open
 * archive, the day, month and imminent exports, their grids, and the spreadsheet file each one
 * writes. DeadlineExports.with runs a window command under WithModal and hands the test the
 * ExportWindow and its grid model while the window is open. column reads one grid column as text.
 * exportFile clears messages, answers the two questions an export asks and returns the bytes of
 * the file written.
 */
#include "DeadlineWindowFixture.h"
#include "ModalWindow.h"
#include "TestSupport.h"
#include "common/ui/Modal.h"
#include "deadlines/EsportaScadenze.h"
#include "deadlines/ExpGiornaliere.h"
#include "deadlines/ExpImminenti.h"
#include "deadlines/ExpMensili.h"
#include "deadlines/ExpScadenzario.h"
#include "deadlines/Scadenzario.h"
#include <QCalendarWidget>
#include <QFile>
#include <QTableView>
#include <QTest>

namespace {
class DeadlineExports : public DeadlineWindowFixture {
protected:
    // Opens an export from its command and runs act on its grid while it is up.
    void with(void (TfrmScadenzario::*command)(), const std::function<void(ExportWindow*, QAbstractItemModel*)>& act)
    {
        // The test fails if WithModal does not report success; act runs on the export window from
        // inside its modal.
        EXPECT_TRUE(WithModal<ExportWindow>([this, command] { (w->*command)(); },
                                            [&act](ExportWindow* e) { act(e, e->grid()->model()); }));
    }
    static QStringList column(QAbstractItemModel* m, int c)
    {
        QStringList out;
        for (int r = 0; r < m->rowCount(); ++r) out << m->index(r, c).data().toString();
        return out;
    }
    // Exports the grid, answering yes to the export and no to opening the file.
    QByteArray exportFile(ExportWindow* e)
    {
        answers = {true, false};
        messages.clear();
        e->cmdEsportaClick();
        // The path comes from the window's own setup, so the test reads whichever file the export
        // wrote.
        return readFile(e->setup().fileName);
    }
};
}  // namespace

TEST_F(DeadlineExports, YearlyExportIsTheOpenYearInFileOrder)
{
    // The later-dated card comes first in the file, and the open year's archive is 2023, so the
    // 2024 card must not appear.
    addCard("2023", {{"DataScadenza", "20/05/2023"}, {"Targa", "SECONDA"}});
    addCard("2023", {{"DataScadenza", "01/01/2023"}, {"Targa", "TERZA"}, {"Costo", "12,50"}, {"Note", "n"}});
    addCard("2024", {{"DataScadenza", "01/01/2024"}, {"Targa", "ALTRO"}});
    openYear("2023");
    with(&TfrmScadenzario::cmdEsportaClick, [&](ExportWindow* e, QAbstractItemModel* m) {
        EXPECT_EQ(e->windowTitle(), " Esporta archivio Scadenzario Manutenzioni");
        ASSERT_EQ(m->columnCount(), 20);
        EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "Data scadenza");
        EXPECT_EQ(m->headerData(19, Qt::Horizontal).toString(), "Note");
        // In the yearly grid, only columns 14 to 18 accept edits.
        for (int c = 1; c < 20; ++c)
            EXPECT_EQ(bool(m->flags(m->index(0, c)) & Qt::ItemIsEditable), c >= 14 && c <= 18) << c;
        // Column 0 numbers the rows in file order, and the rows stay in that order, not in date
        // order.
        EXPECT_EQ(column(m, 0), (QStringList{"1", "2"}));
        EXPECT_EQ(column(m, 11), (QStringList{"SECONDA", "TERZA"}));
        EXPECT_EQ(m->index(1, 15).data().toString(), "12,50");

        const QByteArray file = exportFile(e);
        // Three rows: the header and the two cards.
        EXPECT_EQ(file.count("<tr>"), 3);
        EXPECT_TRUE(file.contains("<x:Name>Scadenzario Manutenzioni</x:Name>"));
        for (const char* header : {"width=200>Codice fiscale<", "width=200>Costo intervento<",
                                   "width=250>Appuntamento da confermare<", "width=250>Manutenzione effettuata<",
                                   "width=300>Note<"})
            EXPECT_TRUE(file.contains(header)) << header;
        // The yearly export has 20 columns and no Codice univoco column.
        EXPECT_FALSE(file.contains("Codice univoco"));
    });
}

TEST_F(DeadlineExports, FilteredExportsReadTheirOwnYearAndTest)
{
    const QString yes = QStringLiteral("S\u00EC");
    // Open year 2024; calendar on 12/03/2023; today 05/03/2024.
    addCard("2023", {{"DataScadenza", "12/03/2023"}, {"Mese", "MARZO"}, {"Anno", "2023"}, {"Targa", "GIORNO"}});
    addCard("2023", {{"DataScadenza", "20/03/2023"}, {"Mese", "marzo"}, {"Anno", "2023"}, {"Targa", "MESE"}});
    addCard("2023", {{"DataScadenza", "12/03/2022"}, {"Mese", "Marzo"}, {"Anno", "2022"}, {"Targa", "ANNO22"}});
    addCard("2023", {{"DataScadenza", "12/04/2023"}, {"Mese", "Aprile"}, {"Anno", "2023"}, {"Targa", "APRILE"}});
    // APERTO has the calendar's day but sits in the open year's archive; the day and month exports
    // read the calendar year's archive, so they skip it.
    addCard("2024", {{"DataScadenza", "12/03/2023"}, {"Mese", "Marzo"}, {"Anno", "2024"}, {"Targa", "APERTO"}});
    addCard("2024", {{"DataScadenza", "06/03/2024"}, {"Avviso", "2"}, {"Effettuata", yes}, {"Targa", "IMM1"},
                     {"Giorno", "06"}, {"OreApp", "08"}, {"MinutiApp", "00"}});
    // ROTTA has an impossible date and SCADUTA is already past, so the imminent export leaves both
    // out; IMM1 is kept although it is marked done.
    addCard("2024", {{"DataScadenza", "31/02/2024"}, {"Avviso", "2"}, {"Targa", "ROTTA"}});
    addCard("2024", {{"DataScadenza", "05/03/2024"}, {"Avviso", "0"}, {"Targa", "IMM2"},
                     {"Giorno", "05"}, {"OreApp", "17"}, {"MinutiApp", "00"}});
    addCard("2024", {{"DataScadenza", "04/03/2024"}, {"Avviso", "9"}, {"Targa", "SCADUTA"}});
    w->calAppuntamenti->setSelectedDate(QDate(2023, 3, 12));
    openYear("2024");

    struct Case {
        void (TfrmScadenzario::*command)();
        QString caption;
        QString sheet;
        QStringList plates;
    } cases[] = {
        {&TfrmScadenzario::btnGiornoClick, " Scadenze del giorno", "Scadenze del giorno", {"GIORNO"}},
        {&TfrmScadenzario::btnMeseClick, " Scadenze del mese", "Scadenze del mese", {"GIORNO", "MESE"}},
        {&TfrmScadenzario::btnOKClick, " Scadenze imminenti", "Scadenze imminenti", {"IMM2", "IMM1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        with(c.command, [&](ExportWindow* e, QAbstractItemModel* m) {
            EXPECT_EQ(e->windowTitle(), c.caption);
            // The filtered exports add column 20, Codice univoco, which can be edited.
            ASSERT_EQ(m->columnCount(), 21);
            EXPECT_EQ(m->headerData(20, Qt::Horizontal).toString(), "Codice univoco");
            EXPECT_TRUE(m->flags(m->index(0, 20)) & Qt::ItemIsEditable);
            EXPECT_EQ(column(m, 11), c.plates);
            const QByteArray file = exportFile(e);
            EXPECT_TRUE(file.contains("<x:Name>" + c.sheet.toLatin1() + "</x:Name>"));
            EXPECT_TRUE(file.contains("width=150>Codice univoco<"));
        });
    }
}

TEST_F(DeadlineExports, EmptyFileKeepsTheDesignRowsAndNoneTakenGivesNoRows)
{
    // No card exists for that year. The day export creates its archive and shows ten empty design
    // rows.
    w->calAppuntamenti->setSelectedDate(QDate(2030, 1, 1));
    with(&TfrmScadenzario::btnGiornoClick, [&](ExportWindow* e, QAbstractItemModel* m) {
        EXPECT_EQ(m->rowCount(), 10);
        EXPECT_EQ(column(m, 0), QStringList(10, QString()));
        // Eleven rows: the header plus the ten blank ones.
        EXPECT_EQ(exportFile(e).count("<tr>"), 11);
    });
    EXPECT_TRUE(QFile::exists(filePath("2030.sca")));

    // Once the file holds a card, even one for another day, the grid has no rows and the file
    // holds only its header.
    addCard("2030", {{"DataScadenza", "02/01/2030"}});
    with(&TfrmScadenzario::btnGiornoClick, [&](ExportWindow* e, QAbstractItemModel* m) {
        EXPECT_EQ(m->rowCount(), 0);
        EXPECT_EQ(exportFile(e).count("<tr>"), 1);
    });
}

TEST_F(DeadlineExports, SortedByTheCodeKeepingTheFileOrderNumbers)
{
    // Every card falls in one month with 30 days' notice; only day, time and plate vary.
    const auto at = [](const char* giorno, const char* ore, const char* minuti, const char* plate) {
        return std::map<QString, QString>{{"DataScadenza", QString(giorno) + "/03/2024"}, {"Giorno", giorno},
                                          {"Mese", "Marzo"}, {"Anno", "2024"}, {"OreApp", ore},
                                          {"MinutiApp", minuti}, {"Targa", plate}, {"Avviso", "30"}};
    };
    // File positions 1 to 4, in the order added.
    addCard("2024", at("10", "14", "05", "A"));
    addCard("2024", at("10", "09", "30", "B"));
    addCard("2024", at("11", "18", "00", "OTHERDAY"));
    addCard("2024", at("09", "07", "00", "EARLIER"));
    w->calAppuntamenti->setSelectedDate(QDate(2024, 3, 10));
    // The code is month, day, hour and minutes, two digits each: 03101405 is day 10 at 14:05. Rows
    // are sorted by that code, while column 0 keeps each card's file position, so B (position 2,
    // 09:30) comes before A (position 1, 14:05). With 30 days' notice, all four cards fall inside
    // the imminent window.
    const struct {
        void (TfrmScadenzario::*command)();
        QStringList plates, numbers, codes;
    } cases[] = {
        {&TfrmScadenzario::btnGiornoClick, {"B", "A"}, {"2", "1"}, {"03100930", "03101405"}},
        {&TfrmScadenzario::btnMeseClick,
         {"EARLIER", "B", "A", "OTHERDAY"},
         {"4", "2", "1", "3"},
         {"03090700", "03100930", "03101405", "03111800"}},
        {&TfrmScadenzario::btnOKClick,
         {"EARLIER", "B", "A", "OTHERDAY"},
         {"4", "2", "1", "3"},
         {"03090700", "03100930", "03101405", "03111800"}},
    };
    for (const auto& c : cases) {
        with(c.command, [&](ExportWindow* e, QAbstractItemModel* m) {
            SCOPED_TRACE(e->windowTitle().toStdString());
            EXPECT_EQ(column(m, 11), c.plates);
            EXPECT_EQ(column(m, 0), c.numbers);
            EXPECT_EQ(column(m, 20), c.codes);
            const QByteArray file = exportFile(e);
            // The file keeps the grid's order: the first code comes before the last.
            EXPECT_LT(file.indexOf(">" + c.codes.front().toLatin1() + "<"), file.indexOf(">" + c.codes.back().toLatin1() + "<"));
        });
    }
}
