/*
 * Sends widgets the events that a user's keyboard, mouse, drag or input method would produce,
 * through QTest or QApplication::sendEvent, so the program's own handlers run as they do for real
 * input. The key, text and commit helpers target whichever widget has focus, so a test must focus
 * the right field first.
 */
#include "UserInput.h"
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

void Activate(QWidget* w)
{
    w->show();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
void Key(int key, Qt::KeyboardModifiers mods)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), mods);
}

void KeypadDecimal(const QString& text)
{
    // Any text other than "," sends the period. KeypadModifier lets handlers tell the key apart
    // from the main keyboard's.
    const int key = text == QLatin1String(",") ? Qt::Key_Comma : Qt::Key_Period;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeypadModifier);
}

// The context menu of the field as a right click opens it, and its paste command.
void PasteByMenu(QLineEdit* edit)
{
    const QPoint at = edit->rect().center();
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &e);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
        ADD_FAILURE() << "no context menu";
        return;
    }
    QAction* paste = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().section(QLatin1Char('\t'), 0, 0) == QCoreApplication::translate("QLineEdit", "&Paste")) paste = a;
    if (!paste || !paste->isEnabled()) {
        ADD_FAILURE() << "no paste command";
        menu->close();
        return;
    }
    paste->trigger();
    menu->close();
}

// Text dragged from another program and dropped in the middle of the field.
void Drop(QLineEdit* edit, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPoint at = edit->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    // A field that refuses the drag enter gets no drop, as with a real drag.
    if (!enter.isAccepted()) return;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drop);
}

// Text that an input method commits into the focused field.
void Commit(const QString& text)
{
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(QApplication::focusWidget(), &e);
}

