#include "ListLines.h"
#include "common/ui/LineList.h"
#include <QPointer>
#include <QTest>

QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

QString Padded(const QString& v, int width) { return (v + Blanks(width)).left(width); }

QStringList Lines(const LineList* l) { return l->lines(); }

void DoubleClick(LineList* l, int row)
{
    const QPoint at = l->rowRect(row).center();
    const QPointer<QWidget> v = l->viewport();
    QTest::mouseClick(v, Qt::LeftButton, {}, at);
    QTest::mouseDClick(v, Qt::LeftButton, {}, at);
    // The button comes up again, or every later move of the test is a drag.
    if (v) QTest::mouseRelease(v, Qt::LeftButton, {}, at);
}
