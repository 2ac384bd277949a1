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
