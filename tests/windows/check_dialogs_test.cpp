/*
 * Drives the four check dialogs: fiscal code, VAT number, credit card and IBAN. Make builds each
 * one from Which, and FieldName names its input field. The check helper shows a dialog, fills the
 * field and clicks "Controlla", while the fixture collects every message box in messages. A
 * verdict must close the dialog, and a length warning must keep it open with the focus in the
 * field. Other tests cover key filters, length limits, pasting, rewrites on key release and Return
 * handling. CheckOpeners intercepts the modal dialogs that the opener functions show, to see which
 * dialog, text and parent they use.
 */
#include "TestSupport.h"
#include "common/ui/Modal.h"
#include "validators/Carta.h"
#include "validators/CodFisc.h"
#include "validators/Iban.h"
#include "validators/PartitaIva.h"
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

namespace {
using Msg::Kind;

enum class Which { CodFisc, PartitaIva, Carta, Iban };

// The dialog is owned by the caller through the common base class. The final return is reached
// only for a value outside the four enumerators.
std::unique_ptr<TCheckDialog> Make(Which w, QWidget* parent = nullptr)
{
    switch (w) {
    case Which::CodFisc: return std::make_unique<TfrmCodFisc>(parent);
    case Which::PartitaIva: return std::make_unique<TfrmPartitaIva>(parent);
    case Which::Carta: return std::make_unique<TfrmCarta>(parent);
    case Which::Iban: return std::make_unique<TfrmIban>(parent);
    }
    return nullptr;
}

// These are object names looked up with findChild. The card dialog's field is "txtNumero", unlike
// the window fields named after their check.
const char* FieldName(Which w)
{
    switch (w) {
    case Which::CodFisc: return "txtCodFisc";
    case Which::PartitaIva: return "txtPartitaIva";
    case Which::Carta: return "txtNumero";
    case Which::Iban: return "txtIban";
    }
    return "";
}

// Types text key by key, letters outside ASCII included.
void Type(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        // keyClicks covers ASCII. Any other character goes out as a single key event whose key
        // code is its upper-case form and whose text is the character itself, so "à" arrives as
        // one keypress.
        if (c.unicode() < 128)
            QTest::keyClicks(w, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

QLineEdit* Field(QDialog* d, Which w) { return d->findChild<QLineEdit*>(QLatin1String(FieldName(w))); }

const QString kCfLength = QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString kCfValid = QStringLiteral("Il codice fiscale digitato è VALIDO.");
const QString kCfWrong = QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.");
const QString kPivaLength = QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
// The text stops after "Comune di ", and each case appends the office name and a full stop. For
// example, "00000000018" expects "...Comune di Torino.".
const QString kPivaValid = QStringLiteral(
    "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato rilasciato dall'Ufficio IVA del Comune di ");
const QString kPivaWrong = QStringLiteral(
    "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\nNon è quindi possibile fornire "
    "informazioni relative all'Ufficio IVA che lo ha rilasciato.");
const QString kCartaEmpty = QStringLiteral(
    "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.");
const QString kCartaWrong = QStringLiteral(
    "Attenzione: il numero digitato risulta ERRATO!\r\n\r\nNon è quindi possibile fornire informazioni relative "
    "al tipo di carta di credito.");
// The number is echoed exactly as the field held it, so "4111 1111 1111 1111" keeps its blanks in
// the message.
QString CartaValid(const QString& number, const QString& family)
{
    return QStringLiteral("Il numero di carta di credito ") + number
           + QStringLiteral(" risulta valido.\r\n\r\nLa carta di credito è del tipo ") + family + QStringLiteral(".");
}
const QString kIbanLength = QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
const QString kIbanValid = QStringLiteral("L'IBAN digitato è VALIDO.");
const QString kIbanWrong = QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!");

class CheckDialogs : public ProgramFixture {
protected:
    // Shows the dialog, puts text in the field (typed, or set as an opener does) and clicks
    // "Controlla".
    std::unique_ptr<TCheckDialog> check(Which w, const QString& text, bool typed)
    {
        auto d = Make(w);
        d->show();
        // Making the dialog active lets focus changes take effect, which the focusWidget checks in
        // the stay cases rely on.
        QApplication::setActiveWindow(d.get());
        QLineEdit* f = Field(d.get(), w);
        EXPECT_NE(f, nullptr);
        // Typing goes through the field's key filters, limits and key-release rewrites, while
        // setText bypasses them as an opener does. This is how inputs such as "0000000001A" or
        // over-long codes reach the check at all.
        if (typed)
            Type(f, text);
        else
            f->setText(text);
        auto* button = d->findChild<QPushButton*>(QStringLiteral("btnControlla"));
        // The button takes the focus before the click, as with a real click. The stay cases then
        // expect the dialog to have put the focus back into the field.
        button->setFocus();
        QTest::mouseClick(button, Qt::LeftButton);
        return d;
    }
};

struct VerdictCase {
    Which which;
    const char* input;  // UTF-8
    bool typed;
    Kind kind;
    QString text;
};

// Every input yields exactly one message of the expected kind and text, and hides the dialog.
// Lower-case input is accepted once key release raises it. "@" lies within the "0" to "Z" range,
// so it reaches the checksum instead of the length warning. An IBAN with "-" or an inner blank
// gets a wrong verdict rather than a length warning. A card number that passes but matches no
// family gets a third message of its own.
TEST_F(CheckDialogs, VerdictsAreExactAndCloseTheDialog)
{
    const VerdictCase cases[] = {
        {Which::CodFisc, "RSSMRA85T10A562S", true, Kind::Information, kCfValid},
        {Which::CodFisc, "rssmra80a01h501u", true, Kind::Information, kCfValid},
        {Which::CodFisc, "RSSMRA85T10A562T", true, Kind::Warning, kCfWrong},
        {Which::CodFisc, "RSSMRA85T10A5@2M", true, Kind::Information, kCfValid},
        {Which::PartitaIva, "00000000018", true, Kind::Information, kPivaValid + "Torino."},
        {Which::PartitaIva, "00000001206", true, Kind::Information, kPivaValid + "Bologna 2."},
        {Which::PartitaIva, "00000001011", true, Kind::Warning, kPivaWrong},
        {Which::PartitaIva, "00000000000", true, Kind::Information, kPivaValid + "."},
        {Which::PartitaIva, "00000000019", true, Kind::Warning, kPivaWrong},
        {Which::PartitaIva, "0000000001A", false, Kind::Warning, kPivaWrong},
        {Which::Carta, "4111111111111111", true, Kind::Information, CartaValid("4111111111111111", "Visa")},
        {Which::Carta, "5555555555554444", true, Kind::Information, CartaValid("5555555555554444", "MasterCard")},
        {Which::Carta, "6011111111111117", true, Kind::Information, CartaValid("6011111111111117", "Discover")},
        {Which::Carta, "378282246310005", true, Kind::Information, CartaValid("378282246310005", "American Express")},
        {Which::Carta, "30569309025904", true, Kind::Information,
         CartaValid("30569309025904", "Diner's Club / Carte Blanche")},
        {Which::Carta, "3530111333300000", true, Kind::Information, CartaValid("3530111333300000", "JCB")},
        {Which::Carta, "4111 1111 1111 1111", false, Kind::Information, CartaValid("4111 1111 1111 1111", "Visa")},
        {Which::Carta, "4111111111111112", true, Kind::Warning, kCartaWrong},
        {Which::Carta, "7111111111111114", true, Kind::Warning, kCartaWrong},
        {Which::Carta, "3212345678901239", true, Kind::Information,
         QStringLiteral("Il numero di carta di credito 3212345678901239 risulta valido.\r\n\r\n"
                        "Non è possibile stabilire il tipo di carta di credito.")},
        {Which::Iban, "IT60X0542811101000000123456", true, Kind::Information, kIbanValid},
        {Which::Iban, "it60x0542811101000000123456", true, Kind::Information, kIbanValid},
        {Which::Iban, "IT60X0542811101000000132456", true, Kind::Warning, kIbanWrong},
        {Which::Iban, "IBANIL620108000000099999999", true, Kind::Information, kIbanValid},
        {Which::Iban, "IT60X0542811101000000123-56", true, Kind::Warning, kIbanWrong},
        {Which::Iban, "IT60X0542811 01000000123456", false, Kind::Warning, kIbanWrong},
    };
    for (const VerdictCase& c : cases) {
        SCOPED_TRACE(c.input);
        // Clearing per case makes the size check count only this input's messages.
        messages.clear();
        auto d = check(c.which, QString::fromUtf8(c.input), c.typed);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, c.kind) << KindName(messages[0].kind);
        EXPECT_EQ(messages[0].text, c.text);
        EXPECT_FALSE(d->isVisible());
    }
}

struct StayCase {
    Which which;
    const char* input;
    bool typed;
    QString text;
};

// Short, long or out-of-range input gives a Warning with the length text. A blank field counts as
// empty, and the card's all-blank "   " gives the empty-number text. The 33-character spaced IBAN
// is set directly because typing it would stop at 27.
TEST_F(CheckDialogs, LengthWarningsKeepTheDialogOpenWithTheFocusInTheField)
{
    const StayCase cases[] = {
        {Which::CodFisc, "", true, kCfLength},
        {Which::CodFisc, "RSSMRA85T10A562", true, kCfLength},
        {Which::CodFisc, "RSSMRA85T10A562SS", false, kCfLength},
        {Which::CodFisc, "RSSMRA85T10A5-2S", true, kCfLength},   // a sign outside "0" to "Z"
        {Which::CodFisc, "RSSMRA85T10A5 2S", false, kCfLength},
        {Which::PartitaIva, "0000000001", true, kPivaLength},
        {Which::PartitaIva, "000000000018", false, kPivaLength},  // a 12-digit fiscal code sent here
        {Which::PartitaIva, "", true, kPivaLength},
        {Which::Carta, "", true, kCartaEmpty},
        {Which::Carta, "   ", false, kCartaEmpty},
        {Which::Iban, "", true, kIbanLength},
        {Which::Iban, "IT60X054281110100000012345", true, kIbanLength},
        {Which::Iban, "IT60 X054 2811 1010 0000 0123 456", false, kIbanLength},
    };
    for (const StayCase& c : cases) {
        SCOPED_TRACE(c.input);
        messages.clear();
        auto d = check(c.which, QString::fromUtf8(c.input), c.typed);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, Kind::Warning);
        EXPECT_EQ(messages[0].text, c.text);
        EXPECT_TRUE(d->isVisible());
        // After a length warning the dialog puts the focus back into the field, ready for
        // correction.
        EXPECT_EQ(d->focusWidget(), Field(d.get(), c.which));
    }
}

// Only digits get through: "12ab 3-4.x" leaves "1234" with the cursor at the end. Two Lefts put it
// between 2 and 3, Backspace removes 2 and Delete removes 3, leaving "14". Right and "9" then give
// "149". Tab is consumed without leaving the field, and no message appears.
TEST_F(CheckDialogs, DigitFieldsIgnoreEveryOtherKey)
{
    for (Which w : {Which::PartitaIva, Which::Carta}) {
        auto d = Make(w);
        d->show();
        QLineEdit* f = Field(d.get(), w);
        f->setFocus();
        QTest::keyClicks(f, QStringLiteral("12ab 3-4.x"));
        EXPECT_EQ(f->text(), "1234");
        QTest::keyClick(f, Qt::Key_Left);
        QTest::keyClick(f, Qt::Key_Left);
        QTest::keyClick(f, Qt::Key_Backspace);
        QTest::keyClick(f, Qt::Key_Delete);
        EXPECT_EQ(f->text(), "14");
        QTest::keyClick(f, Qt::Key_Right);
        QTest::keyClicks(f, QStringLiteral("9"));
        EXPECT_EQ(f->text(), "149");
        QTest::keyClick(f, Qt::Key_Tab);
        EXPECT_EQ(d->focusWidget(), f);
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(CheckDialogs, TypingStopsAtTheLimitButTheOpenersTextIsKept)
{
    struct Case {
        Which which;
        int limit;
    };
    // Limits per dialog: 16 for the fiscal code, 11 for the VAT number, 30 for the card and 27 for
    // the IBAN.
    for (const Case& c : {Case{Which::CodFisc, 16}, Case{Which::PartitaIva, 11}, Case{Which::Carta, 30},
                          Case{Which::Iban, 27}}) {
        auto d = Make(c.which);
        d->show();
        QLineEdit* f = Field(d.get(), c.which);
        QTest::keyClicks(f, QString(c.limit + 3, QLatin1Char('1')));
        EXPECT_EQ(f->text(), QString(c.limit, QLatin1Char('1'))) << FieldName(c.which);

        // Text set by the program may exceed the limit and is kept as is. A typed character is
        // refused until the text is shorter than the limit. With the fiscal code, 17 twos lose two
        // to Backspace, giving 15, so "3" is accepted and makes 16.
        const QString longer(c.limit + 1, QLatin1Char('2'));
        f->setText(longer);
        QTest::keyClick(f, Qt::Key_End);  // the program's text comes selected
        QTest::keyClicks(f, QStringLiteral("3"));
        EXPECT_EQ(f->text(), longer) << FieldName(c.which);
        QTest::keyClick(f, Qt::Key_Backspace);
        QTest::keyClick(f, Qt::Key_Backspace);
        QTest::keyClicks(f, QStringLiteral("3"));
        EXPECT_EQ(f->text(), QString(c.limit - 1, QLatin1Char('2')) + "3") << FieldName(c.which);
    }
}

// Blanks, tabs and line ends in pasted text are dropped before the limit applies, and IBAN text is
// upper-cased. Pasted into the VAT field, "IT 000 000 000 18" also loses its letters and becomes
// "00000000018".
TEST_F(CheckDialogs, PastedCodesLoseTheirBlanks)
{
    struct Case {
        Which which;
        const char* before;  // already in the field, cursor at its end
        const char* pasted;
        const char* after;
    };
    const Case cases[] = {
        {Which::Iban, "", "IT60 X054 2811 1010 0000 0123 456", "IT60X0542811101000000123456"},
        {Which::Iban, "", "\tit60 x054 2811 1010 0000 0123 456\n", "IT60X0542811101000000123456"},
        {Which::CodFisc, "", "  RSSMRA85T10A562S  ", "RSSMRA85T10A562S"},
        {Which::CodFisc, "RSSMRA", " 85T10 A562S ", "RSSMRA85T10A562S"},
        {Which::PartitaIva, "", "IT 000 000 000 18", "00000000018"},
        {Which::Carta, "", "4111 1111 1111 1111", "4111111111111111"},
        // Still too long without its blanks: refused, the field keeps what it had.
        {Which::CodFisc, "", "RSSMRA85T10A562SX", ""},
        {Which::Iban, "IT", "60 X054 2811 1010 0000 0123 4567", "IT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        auto d = Make(c.which);
        d->show();
        QApplication::setActiveWindow(d.get());
        QLineEdit* f = Field(d.get(), c.which);
        f->setText(QString::fromUtf8(c.before));
        // The cursor is moved to the end without selecting, so the paste appends to the text
        // already there.
        f->end(false);
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        QTest::keySequence(f, QKeySequence::Paste);
        EXPECT_EQ(f->text(), QString::fromUtf8(c.after));
        // The cursor is checked only when the paste changed the text. A refused paste leaves the
        // text as it was.
        if (QString::fromUtf8(c.after) != QString::fromUtf8(c.before)) {
            EXPECT_EQ(f->cursorPosition(), int(f->text().size()));
        }
    }
    // A blank typed on its own stays where it is typed.
    auto d = Make(Which::Iban);
    d->show();
    QLineEdit* f = Field(d.get(), Which::Iban);
    f->setText("IT60X");
    // The blank goes in between "IT60" and "X", so trimming the ends does not touch it.
    f->setCursorPosition(4);
    QTest::keyClick(f, Qt::Key_Space);
    EXPECT_EQ(f->text(), "IT60 X");
}

TEST_F(CheckDialogs, KeyReleaseTrimsAndUpperCases)
{
    // The fiscal code and IBAN fields trim and upper-case on every key release. In " it6 à", the
    // leading blank and the blank typed before "à" are gone before the next key, and "à" itself
    // stays lower-case. Even End, which types nothing, rewrites text that the program set.
    for (Which w : {Which::CodFisc, Which::Iban}) {
        auto d = Make(w);
        d->show();
        QLineEdit* f = Field(d.get(), w);
        // A blank typed at the end is gone at its key release, before the next key.
        Type(f, QString::fromUtf8(" it6 à"));
        EXPECT_EQ(f->text(), QString::fromUtf8("IT6à")) << FieldName(w);
        f->setText(QStringLiteral(" a b "));
        QTest::keyClick(f, Qt::Key_End);
        EXPECT_EQ(f->text(), QStringLiteral("A B")) << FieldName(w);
    }
    // The VAT field keeps what the opener put there until the check.
    auto d = Make(Which::PartitaIva);
    d->show();
    QLineEdit* f = Field(d.get(), Which::PartitaIva);
    f->setText(QStringLiteral(" 1 "));
    QTest::keyClick(f, Qt::Key_End);
    EXPECT_EQ(f->text(), " 1 ");
}

// In each dialog, Return in the field only moves the focus to "Controlla": no message appears and
// the dialog stays open. Return on the focused button then runs the check once.
TEST_F(CheckDialogs, ReturnMovesToControllaWithoutChecking)
{
    for (Which w : {Which::CodFisc, Which::PartitaIva, Which::Carta, Which::Iban}) {
        messages.clear();
        auto d = Make(w);
        d->show();
        QApplication::setActiveWindow(d.get());
        QLineEdit* f = Field(d.get(), w);
        f->setFocus();
        QTest::keyClick(f, Qt::Key_Return);
        auto* button = d->findChild<QPushButton*>(QStringLiteral("btnControlla"));
        EXPECT_EQ(d->focusWidget(), button) << FieldName(w);
        EXPECT_TRUE(messages.empty());
        EXPECT_TRUE(d->isVisible());
        // A second Return presses the focused "Controlla".
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_EQ(messages.size(), 1u) << FieldName(w);
    }
}

// Captions start with a blank. Each dialog has a fixed size, a title line and its two buttons,
// with the field in bold Courier New. Showing the dialog focuses the field, and "Chiudi" hides it
// without any message.
TEST_F(CheckDialogs, LookAndTexts)
{
    struct Case {
        Which which;
        const char* caption;
        QSize size;
        const char* title;
    };
    const Case cases[] = {
        {Which::CodFisc, " Controllo codice fiscale", {478, 254},
         "Immettere il codice fiscale e premere il pulsante di controllo."},
        {Which::PartitaIva, " Controllo partita IVA", {480, 254},
         "Immettere il numero di partita IVA e premere il pulsante di controllo."},
        {Which::Carta, " Controllo carta di credito", {519, 254},
         "Immettere il numero di carta di credito e premere il pulsante di controllo."},
        {Which::Iban, " Controllo IBAN", {608, 270}, "Immettere l'IBAN e premere il pulsante di controllo."},
    };
    for (const Case& c : cases) {
        auto d = Make(c.which);
        EXPECT_EQ(d->windowTitle(), c.caption);
        EXPECT_EQ(d->size(), c.size);
        EXPECT_EQ(d->lblTitolo->text(), c.title);
        EXPECT_EQ(d->btnControlla->text(), "Controlla");
        EXPECT_EQ(d->btnChiudi->text(), "Chiudi");
        QLineEdit* f = Field(d.get(), c.which);
        EXPECT_EQ(f->font().family(), "Courier New");
        EXPECT_TRUE(f->font().bold());
        d->show();
        EXPECT_EQ(d->focusWidget(), f);
        QTest::mouseClick(d->btnChiudi, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
        EXPECT_TRUE(messages.empty());
    }
}

struct Opened {
    QString className;
    QString field;
    QWidget* parent = nullptr;
};

// The handler records each dialog without running it. It notes the class name, the text of
// whichever check field the dialog has, and the parent.
class CheckOpeners : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        setModalHandler([this](QDialog* d) {
            Opened o;
            o.className = QString::fromLatin1(d->metaObject()->className());
            for (const char* name : {"txtCodFisc", "txtPartitaIva", "txtNumero", "txtIban"})
                if (auto* f = d->findChild<QLineEdit*>(QLatin1String(name))) o.field = f->text();
            o.parent = d->parentWidget();
            seen.push_back(o);
        });
    }
    // Passed to the openers as parent. Its lack of QDialog children at the end shows that each
    // opener deletes its dialog after use.
    QWidget owner;
    std::vector<Opened> seen;
};

// After trimming, a code made only of digits opens the VAT check: both the 11-digit "12345678903"
// and a 16-digit value go there. "1234567890 3" has an inner blank, so it is not all digits and
// goes to the fiscal-code dialog unchanged. Empty or blank input opens the fiscal-code dialog with
// an empty field.
TEST_F(CheckOpeners, FiscalCodeOfDigitsGoesToTheVatCheck)
{
    struct Case {
        const char* code;
        const char* dialog;
        const char* field;
    };
    const Case cases[] = {
        {"", "TfrmCodFisc", ""},
        {"  ", "TfrmCodFisc", ""},
        {" RSSMRA85T10A562S ", "TfrmCodFisc", "RSSMRA85T10A562S"},
        {"12345678903", "TfrmPartitaIva", "12345678903"},
        {" 1234567890123456", "TfrmPartitaIva", "1234567890123456"},
        {"1234567890 3", "TfrmCodFisc", "1234567890 3"},
    };
    for (const Case& c : cases) {
        seen.clear();
        OpenCodFiscCheck(&owner, QString::fromLatin1(c.code));
        ASSERT_EQ(seen.size(), 1u) << c.code;
        EXPECT_EQ(seen[0].className, c.dialog) << c.code;
        EXPECT_EQ(seen[0].field, c.field) << c.code;
        EXPECT_EQ(seen[0].parent, &owner);
    }
    EXPECT_TRUE(owner.findChildren<QDialog*>().isEmpty());  // freed after use
}

// Each of the other three openers passes the value with its outer blanks trimmed, and uses the
// given owner as parent.
TEST_F(CheckOpeners, EachCheckGetsTheTrimmedValue)
{
    OpenPartitaIvaCheck(&owner, " 00000000018 ");
    OpenCartaCheck(&owner, " 4111111111111111 ");
    OpenIbanCheck(&owner, " IT60X0542811101000000123456 ");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].className, "TfrmPartitaIva");
    EXPECT_EQ(seen[0].field, "00000000018");
    EXPECT_EQ(seen[1].className, "TfrmCarta");
    EXPECT_EQ(seen[1].field, "4111111111111111");
    EXPECT_EQ(seen[2].className, "TfrmIban");
    EXPECT_EQ(seen[2].field, "IT60X0542811101000000123456");
    for (const Opened& o : seen) EXPECT_EQ(o.parent, &owner);
    EXPECT_TRUE(owner.findChildren<QDialog*>().isEmpty());
}
}  // namespace
