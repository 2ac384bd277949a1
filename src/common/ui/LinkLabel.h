#pragma once
#include <QColor>
#include <QLabel>

// An underlined text that acts like a web link: hand cursor, pressed / released / clicked.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, QWidget* parent);
    void setColour(QColor c);
    QColor colour() const;

signals:
    void pressed();
    void released();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// Link colours: dark blue at rest, orange while the button is held.
inline const QColor kLinkColour{0x00, 0x00, 0x8B};
inline const QColor kLinkPressedColour{0xFF, 0xA5, 0x00};
