#include "validators/CodFisc.h"
#include "common/text.h"
#include "common/ui/Modal.h"
#include "validators/PartitaIva.h"
#include <QLineEdit>

//                                       0  1  2  3  4  5   6   7   8   9  :  ;  <  =  >  ?  @
const std::array<int, 43> CFDispari = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 0, 0, 0, 0, 0, 0, 0,
                                       // A  B  C  D  E  F   G   H   I   J  K  L  M   N   O  P  Q  R
                                       1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6, 8,
                                       // S  T   U   V   W   X   Y   Z
                                       12, 14, 16, 10, 22, 25, 24, 23};

//                                    0  1  2  3  4  5  6  7  8  9  :  ;  <  =  >  ?  @
const std::array<int, 43> CFPari = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0, 0, 0,
                                    // A  B  C  D  E  F  G  H  I  J  K   L   M   N   O   P   Q   R
                                    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17,
                                    // S  T   U   V   W   X   Y   Z
                                    18, 19, 20, 21, 22, 23, 24, 25};

bool IsFiscalCodeChar(QChar c) { return c >= u'0' && c <= u'Z'; }

bool CheckCF(const QString& code)
{
    if (code.size() != 16) return false;
    for (QChar c : code)
        if (!IsFiscalCodeChar(c)) return false;
    int sum = 0;
    for (int i = 0; i < 15; ++i) {
        const int index = code[i].unicode() - u'0';
        // Position i + 1: odd positions use the odd table.
        sum += (i % 2 == 0) ? CFDispari[index] : CFPari[index];
    }
    return code[15] == QChar(u'A' + sum % 26);
}

TfrmCodFisc::TfrmCodFisc(QWidget* parent)
    : TCheckDialog({QStringLiteral(" Controllo codice fiscale"), QSize(478, 254), QSize(421, 73),
                    QStringLiteral("Controllo codice fiscale"),
                    QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."),
                    "txtCodFisc", 16, false, true},
                   parent),
      txtCodFisc(entry())
{
    setObjectName(QStringLiteral("frmCodFisc"));
}

void TfrmCodFisc::btnControllaClick()
{
    const QString code = UpperCase(txtCodFisc->text());
    bool wellFormed = code.size() == 16;
    for (QChar c : code)
        if (!IsFiscalCodeChar(c)) wellFormed = false;
    if (!wellFormed) {
        warnAndStay(QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."));
        return;
    }
    if (CheckCF(code))
        verdict(true, QStringLiteral("Il codice fiscale digitato è VALIDO."));
    else
        verdict(false, QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."));
}

void OpenCodFiscCheck(QWidget* owner, const QString& code)
{
    const QString c = Trim(code);
    if (IsStrANumber(c)) {
        OpenPartitaIvaCheck(owner, c);
        return;
    }
    TfrmCodFisc dialog(owner);
    dialog.txtCodFisc->setText(c);
    runModal(&dialog);
}
