#pragma once
#include <QDialog>
#include <QString>

class QPushButton;
class LinkLabel;
class PictureCommand;

// The maker's web site, opened bare (without quotes) from the start screen and the about window.
extern const QString kMakerWebAddress;

// The about window, opened modally from the start screen.
class TfrmSplash : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* parent = nullptr);

    QPushButton* btnChiudi;
    PictureCommand* imgWeb;
    LinkLabel* lnkWeb;

public slots:
    void lnkWebClick();

protected:
    void showEvent(QShowEvent* e) override;
};
