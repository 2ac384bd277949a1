/*
 * Checks the field rules on two price edits. Each entry of the installed list pairs a field with
 * the field Return moves to and a rule: Money keeps digits and the comma, Digits keeps digits
 * only.
 */
#include "common/ui/FieldConventions.h"
#include "common/ui/Widgets.h"
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

// The money filter of the price fields: the digit filter that also lets "," pass.
TEST(FieldConventions, MoneyFilterTakesDigitsAndTheComma)
{
    QWidget w;
    auto* txtCosto = make<QLineEdit>(&w, "txtCosto");
    auto* txtPrezzo = make<QLineEdit>(&w, "txtPrezzo");
    InstallFieldConventions({{txtCosto, txtPrezzo, FieldRule::Money}, {txtPrezzo, txtCosto, FieldRule::Digits}});
    auto* lay = new QVBoxLayout(&w);
    lay->addWidget(FieldHolder(txtCosto));
    lay->addWidget(FieldHolder(txtPrezzo));
    EXPECT_NE(w.findChild<QWidget*>(QStringLiteral("effCosto")), nullptr);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    txtCosto->setFocus();
    // Of "12,5 0.a-" only the space, the dot, the letter and the minus are refused, so the field
    // keeps "12,50".
    QTest::keyClicks(txtCosto, QStringLiteral("12,5 0.a-"));
    EXPECT_EQ(txtCosto->text(), QStringLiteral("12,50"));
    QTest::keyClick(txtCosto, Qt::Key_Return);
    // Return on txtCosto moves the focus to txtPrezzo, the second member of its entry.
    EXPECT_EQ(QApplication::focusWidget(), txtPrezzo);
    QTest::keyClicks(txtPrezzo, QStringLiteral("1,5"));
    // Under the Digits rule the comma of "1,5" is refused as well.
    EXPECT_EQ(txtPrezzo->text(), QStringLiteral("15"));
}
