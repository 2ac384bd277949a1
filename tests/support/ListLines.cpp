#include "ListLines.h"
#include <QListWidget>
#include <QTest>

QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

QString Padded(const QString& v, int width) { return (v + Blanks(width)).left(width); }

QStringList Lines(const QListWidget* l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
}

void DoubleClick(QListWidget* l, int row)
{
    const QPoint at = l->visualItemRect(l->item(row)).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
}
