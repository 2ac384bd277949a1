#pragma once
#include <QDialog>
#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class PictureCommand;

// The attachment dialog: up to three files of a card, each a path and a description. The
// caller mode in lblMemory ("fornitori", "magazzino", "flotta" or "clienti") names the card
// window that "Applica e chiudi" writes into, by record field name.
class TfrmAllegaCartella : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget* parent = nullptr);

    QLabel* lblRigo01;
    QLabel* lblRigo02;
    QLabel* lblRigo03;
    QLineEdit* txtFile01;
    QLineEdit* txtFile02;
    QLineEdit* txtFile03;
    QLineEdit* txtDesc01;
    QLineEdit* txtDesc02;
    QLineEdit* txtDesc03;
    PictureCommand* imgCancella01;
    PictureCommand* imgCancella02;
    PictureCommand* imgCancella03;
    QPushButton* btnSfoglia01;
    QPushButton* btnSfoglia02;
    QPushButton* btnSfoglia03;
    QPushButton* btnApri01;
    QPushButton* btnApri02;
    QPushButton* btnApri03;
    QPushButton* btnApplica;
    QPushButton* btnAnnulla;
    QLabel* lblMemory;

    // Slot handlers; slot is 1, 2 or 3.
    void btnSfogliaClick(int slot);
    void btnApriClick(int slot);
    void imgCancellaClick(int slot);
    void btnApplicaClick();
    void btnAnnullaClick();

    // The system's file-open dialog: returns the chosen full path, or an empty text when the
    // user cancels; throws when the dialog itself fails. Tests replace it.
    using FileChooser = std::function<QString(QWidget* parent, const QString& title, const QString& filter)>;
    static void setFileChooser(FileChooser chooser);

private:
    struct Slot {
        QLineEdit* file;
        QLineEdit* desc;
        QPushButton* apri;
    };
    Slot slotAt(int slot) const;
};

// Opens the attachment dialog over a card window: the mode word, and the trimmed attachment
// fields File01..03 / Desc01..03 of the card registered for that mode into the dialog's fields.
void OpenAllegaCartella(QWidget* cardWindow, const QString& mode);

// Registers the attachment dialog as "AllegaCartella", the name the card frame opens it by.
void RegisterAttachmentDialog();
