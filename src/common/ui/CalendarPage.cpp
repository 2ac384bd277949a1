#include "common/ui/CalendarPage.h"
#include <QCalendarWidget>
#include <QDate>
#include <QObject>
#include <memory>

void SelectDateOnPageTurn(QCalendarWidget* calendar)
{
    // Selecting a date can turn the page again (a date clamped to the calendar's range); the
    // guard keeps that turn from starting another selection.
    auto busy = std::make_shared<bool>(false);
    QObject::connect(calendar, &QCalendarWidget::currentPageChanged, calendar, [calendar, busy](int year, int month) {
        if (*busy) return;
        const QDate selected = calendar->selectedDate();
        if (!selected.isValid() || (selected.year() == year && selected.month() == month)) return;
        const QDate first(year, month, 1);
        if (!first.isValid()) return;
        const QDate day(year, month, qMin(selected.day(), first.daysInMonth()));
        *busy = true;
        calendar->setSelectedDate(day);
        *busy = false;
    });
}
