/*
 * Checks IBANs: the text is rearranged, its letters are turned into digits and the result is
 * reduced modulo 97 in pieces, and a remainder of 1 passes. TfrmIban runs this check on its entry
 * once the entry is 27 characters long.
 */
#include "validators/Iban.h"
#include "common/text.h"
#include "common/ui/Modal.h"
#include <QLineEdit>

QString ChangeAlpha(const QString& s)
{
    QString r;
    r.reserve(s.size() * 2);
    for (QChar c : s) {
        if (c >= u'A' && c <= u'Z')
            r += QString::number(c.unicode() - u'A' + 10);
        else
            r += c;
    }
    return r;
}

int CalculateDigits(const QString& text)
{
    QString s = UpperCase(text);
    const int at = s.indexOf(QLatin1String("IBAN"));
    if (at >= 0) s.remove(at, 4);
    // The first four characters move to the end before letters become digits, so "IT60..." is read
    // last, as "182960".
    s = ChangeAlpha(s.mid(4) + s.left(4));

    QString piece = s.left(9);
    int next = piece.size();
    int r = 0;
    // Each round reduces at most nine digits, which toLongLong can hold, then refills the piece to
    // nine with the remainder in front: a remainder of 42 takes the next seven digits.
    for (;;) {
        if (!IsStrANumber(piece)) return 0;
        r = int(piece.toLongLong() % 97);
        if (next >= s.size()) break;
        const QString head = QString::number(r);
        const int take = 9 - int(head.size());
        piece = head + s.mid(next, take);
        next += take;
    }
    return r;
}

bool CheckIBAN(const QString& s)
{
    QString t = s;
    t.remove(QLatin1Char(' '));
    return CalculateDigits(t) == 1;
}

TfrmIban::TfrmIban(QWidget* parent)
    : TCheckDialog({QStringLiteral(" Controllo IBAN"), QSize(608, 270), QSize(545, 85),
                    QStringLiteral("Controllo IBAN"),
                    QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."), "txtIban", 27, false,
                    true},
                   parent),
      txtIban(entry())
{
    setObjectName(QStringLiteral("frmIban"));
}

void TfrmIban::btnControllaClick()
{
    const QString t = Trim(txtIban->text());
    // Trim cuts only the ends, so inner blanks count towards the 27 here, while CheckIBAN drops
    // them.
    if (t.size() != 27) {
        warnAndStay(QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."));
        return;
    }
    if (CheckIBAN(t))
        verdict(true, QStringLiteral("L'IBAN digitato è VALIDO."));
    else
        verdict(false, QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!"));
}

void OpenIbanCheck(QWidget* owner, const QString& iban)
{
    TfrmIban dialog(owner);
    dialog.txtIban->setText(Trim(iban));
    runModal(&dialog);
}
