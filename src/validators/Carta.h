#pragma once
#include "validators/CheckDialog.h"

// Luhn check of the digits among the first 20 characters of text: 0 when not valid, otherwise
// the first digit minus 2 (1 for 3, 2 for 4, 3 for 5, 4 for 6).
int CheckCarta(const QString& text);

// The card family of a valid result r (1 to 4); for r = 1 it is chosen by the first two
// characters of the trimmed field. Empty when nothing matches.
QString CardFamily(int r, const QString& trimmedField);

// The credit-card check dialog.
class TfrmCarta : public TCheckDialog {
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget* parent = nullptr);
    QLineEdit* txtNumero;
    void btnControllaClick() override;
};

// Opens the credit-card check with the trimmed number, owned by owner while it is up.
void OpenCartaCheck(QWidget* owner, const QString& number);
