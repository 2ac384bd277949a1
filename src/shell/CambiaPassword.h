#pragma once
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The password change window, reached from the login window and returning to it.
class TfrmCambiaPassword : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget* parent = nullptr);

    QLineEdit* txtPasswordOld;
    QLineEdit* txtPasswordNew;
    QLineEdit* txtConferma;
    QPushButton* cmdOK;
    QPushButton* cmdEsci;
    QLabel* lblMemory;

public slots:
    void cmdOKClick();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void updateOK();
};

extern TfrmCambiaPassword* frmCambiaPassword;
