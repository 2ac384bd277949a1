#pragma once
#include <QLabel>

// A one-line label whose text never makes its window wider: it shows as much of its text as its
// width allows, cut with an ellipsis at the end, and the whole text in its tooltip when it is cut.
// text() is always the whole text; it is shown as plain text.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // What the label shows of its text at its present width.
    QString shownText() const;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;
};
