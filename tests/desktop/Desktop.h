#pragma once
#include "TestSupport.h"
#include "common/ui/Modal.h"
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QString>
#include <QTest>

// The desktop of the desktop tests: an X server (Xvfb) and a window manager (openbox) of their
// own, started before the application and stopped after it. Empty when it runs; otherwise why
// it does not, for the tests to skip with.
const QString& DesktopMissing();

// A user who waits no longer than 15 s since clock started closes the modal window top and notes
// timedOut, so that a fault cannot hang a test; true when it did.
inline bool CloseWhenLate(QWidget* top, const QElapsedTimer& clock, bool& timedOut)
{
    if (clock.elapsed() <= 15000) return false;
    timedOut = true;
    if (auto* d = qobject_cast<QDialog*>(top)) d->reject();
    return true;
}

// A fresh card window of type W on the desktop, reachable through its process-wide pointer
// *Global and active, with the real message boxes and dialogs, shown and closed as the program
// does; skipped where there is no desktop. The pointer is put back at the end.
template <class W, W** Global>
class DesktopCard : public ProgramFixture {
protected:
    void SetUp() override
    {
        if (!DesktopMissing().isEmpty()) GTEST_SKIP() << "no desktop for this test: " << DesktopMissing().toStdString();
        ProgramFixture::SetUp();
        Msg::setHandler(nullptr);
        setModalHandler(nullptr);
        m_saved = *Global;
        card = new W;
        *Global = card;
        card->show();
        card->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(card, 10000));
    }
    void TearDown() override
    {
        if (!card) return;
        *Global = m_saved;
        delete card;
        card = nullptr;
        ProgramFixture::TearDown();
    }

    W* card = nullptr;

private:
    W* m_saved = nullptr;
};
