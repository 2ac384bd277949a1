#include "DeadlineWindowFixture.h"
#include "common/archive.h"
#include "deadlines/Scadenzario.h"
#include "deadlines/Scadenze.h"
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

int DeadlineWindowFixture::addCard(const QString& year, const std::map<QString, QString>& values)
{
    CardRecord r(ScadenzaLayout());
    for (const auto& [f, v] : values) r.setValue(f, v);
    return Scadenze::YearArchive(Scadenze::YearPath(year)).append(r);
}

CardRecord DeadlineWindowFixture::card(const QString& year, int number)
{
    return Scadenze::YearArchive(Scadenze::YearPath(year)).read(number);
}

int DeadlineWindowFixture::cardCount(const QString& year)
{
    return Scadenze::YearArchive(Scadenze::YearPath(year)).count();
}

void DeadlineWindowFixture::openYear(const QString& year)
{
    w->txtAnno->setText(year);
    QTest::mouseClick(w->btnApri, Qt::LeftButton);
}
