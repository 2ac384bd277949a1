#pragma once
#include "validators/CheckDialog.h"
#include <array>

// One row of the VAT office table: three-digit office code and the office's name.
struct UfficioIVA {
    const char* code;
    const char* office;  // UTF-8
};
extern const std::array<UfficioIVA, 104> UfficiIVA;

// The office named by a three-digit code; empty when the code has no row.
QString UfficioIVAText(const QString& code);
// True when s is 11 digits whose last is the check digit of the first ten.
bool CheckPIVA(const QString& s);

// The VAT-number check dialog.
class TfrmPartitaIva : public TCheckDialog {
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget* parent = nullptr);
    QLineEdit* txtPartitaIva;
    void btnControllaClick() override;
};

// Opens the VAT-number check with the trimmed number, owned by owner while it is up.
void OpenPartitaIvaCheck(QWidget* owner, const QString& number);
