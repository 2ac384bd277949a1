#pragma once
#include <QDialog>
#include <QSize>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// The common frame of the four check dialogs: banner, title line, one entry field and the
// buttons "Controlla" and "Chiudi". Return in the field moves the focus to "Controlla"; the
// field limits what the user can type (not what the opener puts there), may take digits only
// and may be rewritten trimmed and upper-cased on every key release.
class TCheckDialog : public QDialog {
    Q_OBJECT
public:
    QLabel* imgLogo = nullptr;
    QLabel* lblTitolo = nullptr;
    QPushButton* btnControlla = nullptr;
    QPushButton* btnChiudi = nullptr;

    // Runs the check of the dialog.
    virtual void btnControllaClick() = 0;
    void btnChiudiClick();

protected:
    struct Setup {
        QString caption;
        QSize clientSize;
        QSize logoSize;
        QString logoText;
        QString title;
        const char* fieldName;
        int typedLimit;
        bool digitsOnly;
        bool rewriteOnRelease;
    };
    TCheckDialog(const Setup& setup, QWidget* parent);

    QLineEdit* entry() const { return m_entry; }
    // A warning that keeps the dialog open, with the focus back in the field.
    void warnAndStay(const QString& text);
    // A verdict box, after which the dialog closes.
    void verdict(bool valid, const QString& text);

    void showEvent(QShowEvent* e) override;

private:
    QLineEdit* m_entry = nullptr;
};

// Limits what the user types or pastes into an edit to limit characters, without cutting a
// longer text that the program put there (the user can still shorten it). A piece pasted in at
// once loses its blanks first (with digitsOnly, everything but its digits).
void LimitTypedLength(QLineEdit* edit, int limit, bool digitsOnly = false);
