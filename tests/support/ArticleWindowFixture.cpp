/*
 * Sets up one article card window per test and reaches the article archive directly: each helper
 * opens a fresh CardArchive on the window's file with the article layout.
 */
#include "ArticleWindowFixture.h"
#include "Cards.h"
#include "common/archive.h"
#include "warehouse/Magazzino.h"
#include <QApplication>
#include <QTest>

void ArticleWindowFixture::SetUp()
{
    ProgramFixture::SetUp();
    m_saved = frmMagazzino;
    w = new TfrmMagazzino;
    frmMagazzino = w;
    w->show();
    QApplication::setActiveWindow(w);
    // The test stops here if the window never becomes active, since its typing and clicks would go
    // elsewhere.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

void ArticleWindowFixture::TearDown()
{
    // The global pointer is put back before the window is deleted, so it never points at freed
    // memory.
    frmMagazzino = m_saved;
    delete w;
    w = nullptr;
    ProgramFixture::TearDown();
}

int ArticleWindowFixture::addArticle(const std::map<QString, QString>& values)
{
    return CardArchive(TfrmMagazzino::kFileName, ArticoloLayout()).append(MakeRecord(ArticoloLayout(), values));
}

CardRecord ArticleWindowFixture::article(int number) const
{
    return CardArchive(TfrmMagazzino::kFileName, ArticoloLayout()).read(number);
}

int ArticleWindowFixture::articleCount() const { return CardArchive(TfrmMagazzino::kFileName, ArticoloLayout()).count(); }
