#include "ListLines.h"
#include "common/ui/LineList.h"
#include <QTest>

QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

QString Padded(const QString& v, int width) { return (v + Blanks(width)).left(width); }

QStringList Lines(const LineList* l) { return l->lines(); }

void DoubleClick(LineList* l, int row)
{
    const QPoint at = l->rowRect(row).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
}
