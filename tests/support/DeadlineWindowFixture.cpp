/*
 * Wraps the shared card-window fixture for the deadline window, noting each sound path in sounds
 * instead of playing it; each helper opens the archive of a year afresh at
 * DeadlineArchivePath(year).
 */
#include "DeadlineWindowFixture.h"
#include "Cards.h"
#include "common/SoundPlayer.h"
#include "common/archive.h"
#include <QLineEdit>
#include <QPushButton>

void DeadlineWindowFixture::SetUp()
{
    // Installed before the window is created, so sounds played while it opens are noted too.
    SoundPlayer::setHandler([this](const QString& path) { sounds << path; });
    CardWindowFixture::SetUp();
}

void DeadlineWindowFixture::TearDown()
{
    CardWindowFixture::TearDown();
    // Cleared only after the window is gone, because the handler's lambda refers to this fixture.
    SoundPlayer::setHandler(nullptr);
}

namespace {
CardArchive Year(const QString& year) { return CardArchive::atPath(DeadlineArchivePath(year), ScadenzaLayout()); }
}  // namespace

int DeadlineWindowFixture::addCard(const QString& year, const std::map<QString, QString>& values)
{
    return Year(year).append(MakeRecord(ScadenzaLayout(), values));
}

CardRecord DeadlineWindowFixture::card(const QString& year, int number) { return Year(year).read(number); }

int DeadlineWindowFixture::cardCount(const QString& year) { return Year(year).count(); }

void DeadlineWindowFixture::openYear(const QString& year)
{
    w->txtAnno->setText(year);
    QTest::mouseClick(w->btnApri, Qt::LeftButton);
}
