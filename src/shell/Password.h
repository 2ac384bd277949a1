#pragma once
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The login window: the main window and the first one shown.
class TfrmPassword : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget* parent = nullptr);

    QLineEdit* txtPassword;
    QPushButton* cmdOK;
    QPushButton* cmdEsci;
    QPushButton* btnCambiaPassword;
    QLabel* lblMemory;

    // Back from the password change window: empty field and scratch label, shown, field focused.
    void ShowAfterPasswordChange();

public slots:
    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void updateOK();
};

extern TfrmPassword* frmPassword;
