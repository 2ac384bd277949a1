#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>

// Today and now, for alarms, footers and the calendar. Tests fix them with setClock.
void setClock(std::function<QDateTime()> clock);
QDateTime Now();
QDate Today();

// The process-wide formats: short date "dd/mm/yyyy" and the decimal comma.
void SetProcessFormats();

QString DateText(const QDate& d);      // dd/mm/yyyy
QString TimeText(const QTime& t);      // hh:mm:ss

// Reads exactly "dd/mm/yyyy" (two-digit day and month, four-digit year) into a date that exists:
// 31/04/2024, 29/02/2023 and year 0000 are not dates, 29/02/2024 is. False otherwise.
bool ParseDate(const QString& text, QDate& date);
bool IsDate(const QString& text);
