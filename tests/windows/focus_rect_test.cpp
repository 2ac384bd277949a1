#include "common/ui/FocusRect.h"
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// A field whose holder goes (a panel rebuilt, its window deleted) while it has the focus loses
// the focus after its rectangle has gone.
TEST(FocusRect, FieldDeletedWithItsHolderWhileItHasTheFocus)
{
    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    QWidget* holder = WithFocusRect(field, QStringLiteral("effProva"));
    auto* rect = holder->findChild<QWidget*>(QStringLiteral("effProva"));
    ASSERT_TRUE(rect);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field);
    EXPECT_TRUE(rect->isVisible());
    delete holder;
    EXPECT_NE(QApplication::focusWidget(), field);
    other->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), other);
}
