#pragma once
#include <QLabel>
#include <initializer_list>

// A picture that acts as a command: hand cursor, clicked() on a click, and its hint written
// into the window's hint line while the pointer is over it. Qt tells a frame nothing when the
// pointer comes back to it from a child, so a command empties the line itself on leaving.
class PictureCommand : public QLabel {
    Q_OBJECT
public:
    PictureCommand(const QPixmap& picture, const QString& hint, QLabel* hintLine, QWidget* parent);
    QString hint() const { return m_hint; }
    void setHint(const QString& h) { m_hint = h; }
    // The line the hint goes into (a command made before its window's hint line).
    void setHintLine(QLabel* line) { m_hintLine = line; }

signals:
    void clicked();
    void pressed();
    void released();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    QString m_hint;
    QLabel* m_hintLine;
};

// Moving the pointer over any of these widgets empties the hint line.
void ClearHintOver(QLabel* hintLine, std::initializer_list<QWidget*> backgrounds);
void ClearHintOver(QLabel* hintLine, QWidget* background);
// Moving the pointer over root or anything inside it that is only background empties the hint
// line: labels (field captions, the hint line itself), frames and plain panels. Commands, fields,
// buttons, lists and grids, and whatever lies inside them, are left as they are. Widgets added
// under root before it is first shown are included too.
void ClearHintOverBackgrounds(QLabel* hintLine, QWidget* root);
// A hint line too narrow for a text (a window narrower than a small desktop) shows it whole in
// a smaller size of its font, down to smallestPoints; FittingHintFont is the font it uses.
void ShrinkHintsToFit(QLabel* hintLine, int smallestPoints = 8);
QFont FittingHintFont(const QLabel* hintLine, const QString& text, int smallestPoints = 8);
// Writes hint into the hint line when the pointer enters w (for buttons and check boxes).
void ShowHintOver(QLabel* hintLine, QWidget* w, const QString& hint);
