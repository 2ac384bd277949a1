#pragma once
#include "validators/CheckDialog.h"

// Every letter A-Z replaced by its number, A by "10" up to Z by "35".
QString ChangeAlpha(const QString& s);
// The remainder modulo 97 of the rearranged number (ISO 7064 MOD 97-10), computed in pieces of
// at most 9 digits; 0 when the text cannot be turned into digits.
int CalculateDigits(const QString& s);
// True when the text, without its blanks, leaves the remainder 1.
bool CheckIBAN(const QString& s);

// The IBAN check dialog.
class TfrmIban : public TCheckDialog {
    Q_OBJECT
public:
    explicit TfrmIban(QWidget* parent = nullptr);
    QLineEdit* txtIban;
    void btnControllaClick() override;
};

// Opens the IBAN check with the trimmed IBAN, owned by owner while it is up.
void OpenIbanCheck(QWidget* owner, const QString& iban);
