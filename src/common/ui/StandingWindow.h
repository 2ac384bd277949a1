#pragma once
#include <QWidget>

// A window that lives for the whole run and is shown and hidden. The windows that the start
// screen opens go back to it when they are closed in any way.
class StandingWindow : public QWidget {
    Q_OBJECT
public:
    explicit StandingWindow(QWidget* parent = nullptr) : QWidget(parent) {}

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // Work a window does before it returns to the start screen.
    virtual void beforeClose() {}
};

// The start screen that StandingWindow returns to.
void setStartScreen(QWidget* startScreen);
QWidget* startScreen();
// Shows w and hides the start screen.
void OpenFromStartScreen(QWidget* w);
// Shows the start screen and hides w.
void ReturnToStartScreen(QWidget* w);
