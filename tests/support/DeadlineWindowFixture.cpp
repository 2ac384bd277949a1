#include "DeadlineWindowFixture.h"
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
    ProgramFixture::TearDown();
}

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

void DeadlineWindowFixture::reshow()
{
    w->close();
    w->show();
    QApplication::setActiveWindow(w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
}
