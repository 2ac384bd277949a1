#pragma once
#include "common/report/Report.h"
#include "common/report/ReportTemplate.h"
#include <QList>

// A filled template laid out as pages of drawing items, ready for any renderer. Item rectangles
// are in millimetres from the top-left corner of the page's printable area; texts are already
// cut to their cells.
namespace report {

struct ReportPage {
    QList<ReportObject> items;

    const ReportObject* find(const QString& name) const;
    QList<const ReportObject*> findAll(const QString& name) const;
};

struct ReportDocument {
    QString name;
    PageSetup page;
    QList<ReportPage> pages;
};

// Fill steps of the card sheet: portrait page, title, captions and values by object name, the
// values as given (a window trims the parts of its rows itself, so a row composed of parts
// keeps its blanks), footer with the date and time of now.
void FillCardSheet(CardSheetTemplate& t, const CardSheet& sheet);
ReportDocument PrepareCardSheet(const CardSheetTemplate& t);
ReportDocument LayoutCardSheet(const CardSheet& sheet);          // fill and prepare

// Fill steps of the list summary: title, the lines in order, the body's height from the lines.
void FillListSummary(ListSummaryTemplate& t, const QString& title, const QStringList& lines);
ReportDocument PrepareListSummary(const ListSummaryTemplate& t);
ReportDocument LayoutListSummary(const QString& title, const QStringList& lines);

// The footer of the card sheet at the given moment.
QString CardSheetFooter(const QDateTime& when);

}  // namespace report
