/*
 * Before each test, saves the global supplier window pointer and points it at a fresh window,
 * shown and active. Afterwards the pointer is restored and the window deleted.
 */
#include "SupplierWindowFixture.h"
#include "suppliers/Fornitori.h"
#include <QApplication>
#include <QTest>

void SupplierWindowFixture::SetUp()
{
    ProgramFixture::SetUp();
    m_saved = frmFornitori;
    w = new TfrmFornitori;
    frmFornitori = w;
    w->show();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

void SupplierWindowFixture::TearDown()
{
    frmFornitori = m_saved;
    delete w;
    w = nullptr;
    ProgramFixture::TearDown();
}
