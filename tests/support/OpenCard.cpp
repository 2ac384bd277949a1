/*
 * Shows a card window. For the deadline window it also types the year 2024 and clicks Apri, and
 * reports success only if the card panel then shows.
 */
#include "OpenCard.h"
#include "deadlines/Scadenzario.h"
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

bool ShowCard(QWidget* w, bool maximised)
{
    if (maximised)
        w->showMaximized();
    else
        w->show();
    if (!QTest::qWaitForWindowExposed(w)) return false;
    if (auto* d = qobject_cast<TfrmScadenzario*>(w)) {
        d->txtAnno->setText(QStringLiteral("2024"));
        QTest::mouseClick(d->btnApri, Qt::LeftButton);
        return d->panContainer->isVisible();
    }
    return true;
}
