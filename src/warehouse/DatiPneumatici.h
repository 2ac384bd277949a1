#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The tyre data dialog: brand, model and the four tyre label values of the article card.
// "Applica e chiudi" writes them into the card (they reach the archive with its Save);
// "Annulla" writes nothing.
class TfrmDatiPneumatici : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDatiPneumatici(QWidget* parent = nullptr);

    QLineEdit* txtMarca;
    QLineEdit* txtModello;
    QComboBox* txtConsumo;
    QComboBox* txtAderenza;
    QLineEdit* txtRumore;
    QComboBox* txtOnde;
    QLabel* lblIstruzioni;
    QPushButton* btnApplica;
    QPushButton* btnAnnulla;

public slots:
    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    void showEvent(QShowEvent* e) override;
};

// Opens the dialog on the card's brand, model and tyre labels.
void OpenDatiPneumatici(QWidget* owner);
