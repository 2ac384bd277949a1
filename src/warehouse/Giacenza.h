#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The stock update dialog: adds a quantity to the article card's stock, or subtracts it. Its
// mode is the caption of lblAggiunta; "Applica e chiudi" writes the total into the card's
// stock field, "Annulla" writes nothing.
class TfrmGiacenza : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGiacenza(QWidget* parent = nullptr);

    static const QString kAggiungere;  // "Quantità da aggiungere:"
    static const QString kSottrarre;   // "Quantità da sottrarre:"
    static const QString kTotaleInvalid;  // a total that the card's stock field cannot hold

    QLabel* lblGiacenza;
    QLineEdit* txtGiacenza;
    QLabel* lblAggiunta;
    QLineEdit* txtAggiunta;
    QPushButton* btnTotale;
    QLineEdit* txtTotale;
    QPushButton* btnAggiorna;
    QPushButton* btnChiudi;

public slots:
    void btnTotaleClick();
    void btnAggiornaClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    enum class Total { Done, Failed, Refused };
    Total total();
};

// Opens the dialog on the card's stock: a stock without a digit (blank, "-") first becomes "0"
// on the card; the dialog starts with that stock, quantity 0 and that stock as total.
void OpenGiacenza(QWidget* owner, QLineEdit* cardStock, bool add);
