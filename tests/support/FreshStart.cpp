#include "FreshStart.h"
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QLocale>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
class Afresh : public ::testing::EmptyTestEventListener {
public:
    Afresh() : m_locale(QLocale()), m_pointer(QCursor::pos()) {}

    // Called once the fixture is gone, so whatever it owned is deleted already.
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        // What the test's last steps queued (an activation, a deferred delete) happens first.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (int guard = 0; QApplication::activePopupWidget() && guard < 16; ++guard)
            QApplication::activePopupWidget()->close();
        if (QWidget* g = QWidget::mouseGrabber()) g->releaseMouse();
        if (QWidget* g = QWidget::keyboardGrabber()) g->releaseKeyboard();
        // A window left shown would take the pointer's moves and the focus meant for the next
        // test's windows. Hidden, not closed: closing may ask the user something.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->hide();
        QCoreApplication::processEvents();
        // ... nor would a hidden window that the desktop left active keep the focus.
        if (QApplication::activeWindow()) QApplication::setActiveWindow(nullptr);
        QGuiApplication::clipboard()->clear();
        QLocale::setDefault(m_locale);
        QCursor::setPos(m_pointer);
        QCoreApplication::processEvents();
    }

private:
    const QLocale m_locale;
    const QPoint m_pointer;
};
}  // namespace

void StartEachTestAfresh() { ::testing::UnitTest::GetInstance()->listeners().Append(new Afresh); }
