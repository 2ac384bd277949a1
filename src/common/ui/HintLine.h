#pragma once
#include <QString>
#include <initializer_list>
#include <vector>

class QLabel;
class QWidget;

// The hint line of a window: what commands write into it while the pointer is over them, the
// backgrounds that empty it, and a long hint shown whole in a smaller size.

// A command and the hint it writes into the hint line while the pointer is over it.
struct CommandHint {
    QWidget* control;
    const char* hint;
};
// Picture commands get their hint and the hint line; buttons and check boxes show it on entering.
void InstallHints(QLabel* hintLine, const std::vector<CommandHint>& table);

// Moving the pointer over any of these widgets empties the hint line.
void ClearHintOver(QLabel* hintLine, std::initializer_list<QWidget*> backgrounds);
void ClearHintOver(QLabel* hintLine, QWidget* background);
// Moving the pointer over root or anything inside it that is only background empties the hint
// line: labels (field captions, the hint line itself), frames and plain panels. Commands, fields,
// buttons, lists and grids, and whatever lies inside them, are left as they are. Widgets added
// under root before it is first shown are included too.
void ClearHintOverBackgrounds(QLabel* hintLine, QWidget* root);
// A hint line too narrow for a text (a window narrower than a small desktop) shows it whole in
// a smaller size of its font, down to smallestPoints.
void ShrinkHintsToFit(QLabel* hintLine, int smallestPoints = 8);
// Writes hint into the hint line when the pointer enters w (for buttons and check boxes).
void ShowHintOver(QLabel* hintLine, QWidget* w, const QString& hint);
