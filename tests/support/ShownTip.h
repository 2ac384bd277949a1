#pragma once
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

class QWidget;

// The tooltip on the screen, read from the window that shows it, as its label takes its text.
struct ShownTip {
    bool shown = false;
    QStringList lines;   // its lines as they show, blanks kept (a no-break space as a blank)
    QStringList styled;  // what of it shows other than as plain text: bold, a link, an image, ...
    QRect geometry;      // the tip's window
    QRect screen;        // the screen it shows on
    int widestLine = 0;  // pixels of its widest line
    int room = 0;        // pixels the window has for a line
    // Its lines joined: the value a tip wrapped over lines shows.
    QString text() const { return lines.join(QString()); }
};

// The tooltip shown now.
ShownTip CurrentTip();
// The tooltip w shows with the pointer resting at `at` (w's coordinates), any earlier one gone.
ShownTip TipOver(QWidget* w, QPoint at);

// Whether the tip shows value as typed: the same characters (a no-break space as a blank), none
// of them styled, every line whole within the tip, and the tip within its screen.
::testing::AssertionResult ShowsAsTyped(const ShownTip& tip, const QString& value);
