/*
 * Checks a credit-card number by its Luhn digit and names its family from the leading digits.
 * CheckCarta reduces the text to a result code. CardFamily turns a code from 1 to 4, with the
 * trimmed field, into a name. btnControllaClick on TfrmCarta joins the two into one verdict box.
 */
#include "validators/Carta.h"
#include "common/text.h"
#include "common/ui/Modal.h"
#include <QLineEdit>

int CheckCarta(const QString& text)
{
    QString d;
    // Only the digits among the first 20 characters count, so blanks and dashes are skipped, but a
    // digit past the 20th character is lost.
    for (QChar c : LeftStr(text, 20))
        if (c >= u'0' && c <= u'9') d += c;
    if (d.isEmpty()) return 0;
    const int n = d.size();
    int sum = 0;
    bool doubled = true;  // the digit left of the check digit, then every second one
    // For 4111 1111 1111 1111, positions 14, 12 and so on down to 2 each double 1 to 2, for 14.
    // Position 0 doubles 4 to 8, and the seven odd positions add 7. The sum of 29 gives check
    // digit 1, which matches, so the result is 4 - 2 = 2, Visa.
    for (int i = n - 2; i >= 0; --i) {
        int v = d[i].unicode() - u'0';
        if (doubled) {
            v *= 2;
            if (v >= 10) v -= 9;
        }
        sum += v;
        doubled = !doubled;
    }
    int c = 10 - sum % 10;
    if (c == 10) c = 0;
    if (d[n - 1].unicode() - u'0' != c) return 0;
    // A first digit outside 3 to 6 gives a value outside 1 to 4, which btnControllaClick reports
    // as wrong. A lone 0 passes the check and gives -2.
    return d[0].unicode() - u'0' - 2;
}

QString CardFamily(int r, const QString& trimmedField)
{
    switch (r) {
    case 1: {
        const QString two = LeftStr(trimmedField, 2);
        if (two == u"30" || two == u"36" || two == u"38") return QStringLiteral("Diner's Club / Carte Blanche");
        if (two == u"34" || two == u"37") return QStringLiteral("American Express");
        if (two == u"31" || two == u"33" || two == u"35") return QStringLiteral("JCB");
        return QString();
    }
    case 2: return QStringLiteral("Visa");
    case 3: return QStringLiteral("MasterCard");
    case 4: return QStringLiteral("Discover");
    default: return QString();
    }
}

TfrmCarta::TfrmCarta(QWidget* parent)
    : TCheckDialog({QStringLiteral(" Controllo carta di credito"), QSize(519, 254), QSize(457, 73),
                    QStringLiteral("Controllo carta di credito"),
                    QStringLiteral("Immettere il numero di carta di credito e premere il pulsante di controllo."),
                    "txtNumero", 30, true, true},
                   parent),
      txtNumero(entry())
{
    setObjectName(QStringLiteral("frmCarta"));
}

void TfrmCarta::btnControllaClick()
{
    const QString number = Trim(txtNumero->text());
    if (number.isEmpty()) {
        warnAndStay(QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo."));
        return;
    }
    const int r = CheckCarta(txtNumero->text());
    if (r >= 1 && r <= 4) {
        const QString family = CardFamily(r, number);
        if (!family.isEmpty())
            verdict(true, QStringLiteral("Il numero di carta di credito ") + number
                              + QStringLiteral(" risulta valido.\r\n\r\nLa carta di credito è del tipo ") + family
                              + QLatin1Char('.'));
        else  // passes the check digit, but its first digits name no family we know
            verdict(true, QStringLiteral("Il numero di carta di credito ") + number
                              + QStringLiteral(" risulta valido.\r\n\r\nNon è possibile stabilire il tipo di carta di credito."));
        return;
    }
    verdict(false, QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                                  "Non è quindi possibile fornire informazioni relative al tipo di carta di credito."));
}

void OpenCartaCheck(QWidget* owner, const QString& number)
{
    TfrmCarta dialog(owner);
    dialog.txtNumero->setText(Trim(number));
    runModal(&dialog);
}
