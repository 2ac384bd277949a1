#include "DeadlineWindowFixture.h"
#include "common/SoundPlayer.h"
#include "common/archive.h"
#include "deadlines/Scadenzario.h"
#include "deadlines/Scadenze.h"
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

void DeadlineWindowFixture::SetUp()
{
    // The window plays its alarm as it is shown.
    SoundPlayer::setHandler([this](const QString& path) { sounds << path; });
    CardWindowFixture::SetUp();
}

void DeadlineWindowFixture::TearDown()
{
    CardWindowFixture::TearDown();
    SoundPlayer::setHandler(nullptr);
}

int DeadlineWindowFixture::addCard(const QString& year, const std::map<QString, QString>& values)
{
    CardRecord r(ScadenzaLayout());
    for (const auto& [f, v] : values) r.setValue(f, v);
    return Scadenze::YearArchive(DeadlineArchivePath(year)).append(r);
}

CardRecord DeadlineWindowFixture::card(const QString& year, int number)
{
    return Scadenze::YearArchive(DeadlineArchivePath(year)).read(number);
}

int DeadlineWindowFixture::cardCount(const QString& year)
{
    return Scadenze::YearArchive(DeadlineArchivePath(year)).count();
}

void DeadlineWindowFixture::openYear(const QString& year)
{
    w->txtAnno->setText(year);
    QTest::mouseClick(w->btnApri, Qt::LeftButton);
}
