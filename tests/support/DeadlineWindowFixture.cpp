#include "DeadlineWindowFixture.h"
#include "common/SoundPlayer.h"
#include "common/archive.h"
#include "deadlines/Scadenzario.h"
#include "deadlines/Scadenze.h"
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

void DeadlineWindowFixture::SetUp()
{
    ProgramFixture::SetUp();
    SoundPlayer::setHandler([this](const QString& path) { sounds << path; });
    m_saved = frmScadenzario;
    w = new TfrmScadenzario;
    frmScadenzario = w;
    w->show();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

void DeadlineWindowFixture::TearDown()
{
    frmScadenzario = m_saved;
    delete w;
    w = nullptr;
    SoundPlayer::setHandler(nullptr);
    ProgramFixture::TearDown();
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

void DeadlineWindowFixture::reshow()
{
    w->close();
    w->show();
    QApplication::setActiveWindow(w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
}
