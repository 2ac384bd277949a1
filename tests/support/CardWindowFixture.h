#pragma once
#include "TestSupport.h"
#include <QApplication>
#include <QTest>

// A fresh standing card window of type W, shown, active and reachable through its process-wide
// pointer *Global, in a temporary program folder; the pointer is put back at the end. Every card
// window's tests use it: using MagazzinoFixture = CardWindowFixture<TfrmMagazzino, &frmMagazzino>;
template <class W, W** Global>
class CardWindowFixture : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        m_saved = *Global;
        w = new W;
        *Global = w;
        w->show();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    void TearDown() override
    {
        *Global = m_saved;
        delete w;
        w = nullptr;
        ProgramFixture::TearDown();
    }

    // Shows the window again as the start screen does, after closing it.
    void reshow()
    {
        w->close();
        w->show();
        QApplication::setActiveWindow(w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }

    W* w = nullptr;

private:
    W* m_saved = nullptr;
};
