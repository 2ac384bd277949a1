#pragma once
#include "validators/CheckDialog.h"
#include <array>

// Values of the characters "0" to "Z" (in code order) at the odd and even positions of an
// Italian fiscal code; ":" to "@" are worth 0 in both.
extern const std::array<int, 43> CFDispari;
extern const std::array<int, 43> CFPari;

// True when c has an entry in the two tables ("0" to "Z").
bool IsFiscalCodeChar(QChar c);
// True when the 16th character of code is the check letter of its first 15. A code that is not
// 16 characters long, or holds a character without an entry in the tables, is false.
bool CheckCF(const QString& code);

// The fiscal-code check dialog.
class TfrmCodFisc : public TCheckDialog {
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget* parent = nullptr);
    QLineEdit* txtCodFisc;
    void btnControllaClick() override;
};

// The fiscal-code picture of a card: an empty or non-numeric code opens the fiscal-code check,
// a code of digits only the VAT-number check. The dialog is owned by owner while it is up.
void OpenCodFiscCheck(QWidget* owner, const QString& code);
