#pragma once
#include "common/ui/ExportWindow.h"
#include <functional>

class CardRecord;

// The deadline exports: the cards of one yearly archive in a grid, all of them in file order,
// or those a test takes, sorted by their code (month, day, hour, minutes) with their
// file-order numbers.
class EsportaScadenze : public ExportWindow {
    Q_OBJECT
public:
    // Columns 1 to 19 (the yearly export) or 1 to 20 with the code (the filtered ones).
    static std::vector<ExportColumn> Columns(bool withCode);
    // The help of the imminent, daily and monthly exports.
    static QString PeriodHelpTitle();
    static QStringList PeriodHelpParagraphs();

protected:
    using Take = ExportFilter;
    // source: the path of the archive, asked when the grid is filled; take: none for all cards.
    EsportaScadenze(ExportSetup setup, std::function<QString()> source, Take take, QWidget* parent);

    void fillGrid() override;

private:
    std::function<QString()> m_source;
    Take m_take;
};

// The calendar date of the deadline window's start panel (today when the window is absent).
QDate CalendarDate();
