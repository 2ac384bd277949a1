#pragma once

class QCalendarWidget;

// Turning the calendar's page (the month arrows, the month and year menus, the keyboard) moves
// its selected date to the same day of the month shown, or to the month's last day when the
// month is shorter (31/01 -> 28/02), so the date the program reads is always one the user sees.
// Picking a day works as before.
void SelectDateOnPageTurn(QCalendarWidget* calendar);
