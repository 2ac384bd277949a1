#pragma once
#include <QLabel>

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
