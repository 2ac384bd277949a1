#pragma once
#include "common/ui/ExportWindow.h"
#include <QDate>
#include <functional>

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
    // The setup of an export over a period: the columns with the code and the period help.
    static ExportSetup PeriodSetup(QString caption, QString fileName, QString worksheet);
    // The yearly export of the archive open in the deadline window.
    EsportaScadenze(ExportSetup setup, QWidget* parent);
    // A filtered export: the archive at the path that source gives when the grid is filled, the
    // cards that take accepts, sorted by the code.
    EsportaScadenze(ExportSetup setup, std::function<QString()> source, ExportFilter take, QWidget* parent);
};

// The calendar date of the deadline window's start panel (today when the window is absent).
QDate CalendarDate();
