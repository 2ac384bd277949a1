#pragma once
#include "common/ui/StandingWindow.h"

class PictureCommand;
class QLabel;
class QLineEdit;
class QPushButton;

// The inventory selection: the user types a type of goods (or nothing, for every article) and
// asks for the inventory. Standing window reached from the start screen.
class TfrmMenuRiepilogo : public StandingWindow {
    Q_OBJECT
public:
    explicit TfrmMenuRiepilogo(QWidget* parent = nullptr);

    QLabel* lblApri;
    QLabel* lblInformazioni;
    QLineEdit* txtTipologia;
    QPushButton* btnVisualizza;
    QLabel* lblAttendere;
    PictureCommand* imgGuida;
    PictureCommand* imgEsci;

public slots:
    void FormShow();
    void btnVisualizzaMouseDown();
    void btnVisualizzaClick();
    void imgEsciClick();
    void imgGuidaClick();

protected:
    void showEvent(QShowEvent* e) override;
};

extern TfrmMenuRiepilogo* frmMenuRiepilogo;
