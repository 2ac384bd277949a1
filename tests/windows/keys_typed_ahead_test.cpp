// Keys typed ahead while a box closes, held and typed again into the window it was opened over:
// each goes to the control with the focus when it arrives, as if typed slowly.
#include "ArticleWindowFixture.h"
#include "ModalWindow.h"
#include "SupplierWindowFixture.h"
#include "UserInput.h"
#include "common/ui/KeysPastClose.h"
#include "warehouse/Giacenza.h"
#include "warehouse/Magazzino.h"
#include <QApplication>
#include <QDialog>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <vector>

namespace {
struct Stroke {
    int key;
    Qt::KeyboardModifiers mods;
    QString text;
};

// "Tab", "Backtab", "Return" or a single letter or digit.
Stroke StrokeOf(const QString& name)
{
    if (name == QLatin1String("Tab")) return {Qt::Key_Tab, Qt::NoModifier, QString()};
    if (name == QLatin1String("Backtab")) return {Qt::Key_Backtab, Qt::ShiftModifier, QString()};
    if (name == QLatin1String("Return")) return {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")};
    return {int(name.at(0).toUpper().unicode()), Qt::NoModifier, name};
}

// A key sent to a box that has closed, opened over window.
void Offer(HeldKeys& keys, QWidget* window, QEvent::Type type, const QString& name)
{
    const Stroke s = StrokeOf(name);
    QKeyEvent e(type, s.key, s.mods, s.text);
    EXPECT_TRUE(keys.offer(e, true, window)) << name.toStdString();
}

// The keys of a line such as "a b Tab c d", each pressed and released, sent to a box opened over
// window that has closed.
void HoldTyped(HeldKeys& keys, QWidget* window, const QString& line)
{
    for (const QString& name : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        Offer(keys, window, QEvent::KeyPress, name);
        Offer(keys, window, QEvent::KeyRelease, name);
    }
}

using Field = QLineEdit* TfrmMagazzino::*;
using FieldTexts = std::vector<std::pair<Field, QString>>;

// The text given for field, else fallback.
QString TextOf(const FieldTexts& texts, Field field, const QString& fallback = QString())
{
    for (const auto& [f, text] : texts)
        if (f == field) return text;
    return fallback;
}

class KeysTypedAhead : public ArticleWindowFixture {
protected:
    // The fields watched, as a case starts.
    void preset()
    {
        for (const auto& [field, text] : kPreset) (w->*field)->setText(text);
    }
    // A click at the end of the field: a text field takes the cursor there, a number field
    // selects its text.
    void focusIn(Field field)
    {
        QLineEdit* e = w->*field;
        e->clearFocus();
        QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, QPoint(e->width() - 3, e->height() / 2));
        ASSERT_EQ(QApplication::focusWidget(), e);
    }
    // Every watched field holds its preset text but those named.
    void expectFields(const FieldTexts& changed) const
    {
        for (const auto& [field, preset] : kPreset)
            EXPECT_EQ((w->*field)->text(), TextOf(changed, field, preset)) << (w->*field)->objectName().toStdString();
    }

    // A field the focus comes to by Tab or Return selects its text: the keys after replace it.
    inline static const FieldTexts kPreset = {
        {&TfrmMagazzino::txtCodice, QString()},         {&TfrmMagazzino::txtTipologia, QStringLiteral("TIPO")},
        {&TfrmMagazzino::txtMarca, QString()},          {&TfrmMagazzino::txtGiacenza, QStringLiteral("7")},
        {&TfrmMagazzino::txtSottoscorta, QStringLiteral("5")}, {&TfrmMagazzino::txtNote, QStringLiteral("NOTA")},
    };
};

class HeldRelease : public SupplierWindowFixture {};

// As a case starts: a window of two whole-number fields holding "7" and "5", shown but not
// active, with the focus in the first; and another window, active.
class KeysTypedAheadInactive : public ::testing::Test {
protected:
    explicit KeysTypedAheadInactive(Qt::WindowFlags flags = {}) : window(nullptr, flags)
    {
        auto* layout = new QVBoxLayout(&window);
        for (QLineEdit* f : {first, second}) {
            f->setValidator(new QIntValidator(0, 9999, f));
            layout->addWidget(f);
        }
    }
    void SetUp() override
    {
        window.show();
        Activate(&elsewhere);
        first->setFocus();
        ASSERT_FALSE(window.isActiveWindow());
        ASSERT_EQ(window.focusWidget(), first);
    }
    void expectFields(const QString& inFirst, const QString& inSecond) const
    {
        EXPECT_EQ(first->text(), inFirst);
        EXPECT_EQ(second->text(), inSecond);
    }

    QWidget window;
    QLineEdit* first = new QLineEdit(QStringLiteral("7"), &window);
    QLineEdit* second = new QLineEdit(QStringLiteral("5"), &window);
    QWidget elsewhere;
};

// The same window, which cannot take the focus: it is never active.
class KeysTypedAheadNeverActive : public KeysTypedAheadInactive {
protected:
    KeysTypedAheadNeverActive() : KeysTypedAheadInactive(Qt::Window | Qt::WindowDoesNotAcceptFocus) {}
};

struct AheadCase {
    const char* keys;
    Field start;
    FieldTexts changed;
};
}  // namespace

TEST_F(KeysTypedAhead, EachKeyGoesToTheControlWithTheFocusWhenItArrives)
{
    const AheadCase cases[] = {
        {"a b Tab c d", &TfrmMagazzino::txtCodice, {{&TfrmMagazzino::txtCodice, "ab"}, {&TfrmMagazzino::txtTipologia, "cd"}}},
        {"a b Return c d", &TfrmMagazzino::txtCodice, {{&TfrmMagazzino::txtCodice, "ab"}, {&TfrmMagazzino::txtTipologia, "cd"}}},
        {"a b Tab c d Return e f", &TfrmMagazzino::txtCodice,
         {{&TfrmMagazzino::txtCodice, "ab"}, {&TfrmMagazzino::txtTipologia, "cd"}, {&TfrmMagazzino::txtMarca, "ef"}}},
        {"a Tab Tab Backtab b", &TfrmMagazzino::txtCodice, {{&TfrmMagazzino::txtCodice, "a"}, {&TfrmMagazzino::txtTipologia, "b"}}},
        // The stock selects its text as the focus comes, so the digits replace it.
        {"1 2 Return 3 4", &TfrmMagazzino::txtGiacenza, {{&TfrmMagazzino::txtGiacenza, "12"}, {&TfrmMagazzino::txtSottoscorta, "34"}}},
        {"1 2 Tab 3 4", &TfrmMagazzino::txtGiacenza, {{&TfrmMagazzino::txtGiacenza, "12"}, {&TfrmMagazzino::txtSottoscorta, "34"}}},
    };
    for (const AheadCase& c : cases) {
        SCOPED_TRACE(c.keys);
        preset();
        focusIn(c.start);
        HeldKeys keys;
        HoldTyped(keys, w, QString::fromLatin1(c.keys));
        EXPECT_EQ((w->*c.start)->text(), TextOf(kPreset, c.start)) << "typed before the window is back";
        keys.deliver();
        expectFields(c.changed);
    }
}

// A Return that reaches a focused button presses it; the stock dialog it opens takes none of the
// keys typed before it showed, nor does the card after it: they are dropped.
TEST_F(KeysTypedAhead, AReturnPressesTheFocusedButtonAndTheKeysAfterItsDialogAreDropped)
{
    preset();
    focusIn(&TfrmMagazzino::txtNote);
    HeldKeys keys;
    HoldTyped(keys, w, QStringLiteral("x Tab Return 5 Backtab 6"));
    QString quantity;
    EXPECT_TRUE(WithModal<TfrmGiacenza>([&] { keys.deliver(); },
                                        [&](TfrmGiacenza* d) {
                                            quantity = d->txtAggiunta->text();
                                            d->reject();
                                        }));
    EXPECT_EQ(quantity, "0");
    expectFields({{&TfrmMagazzino::txtNote, "NOTAx"}});
}

// A modal window up when the keys come back takes none of them, nor does the card under it.
TEST_F(KeysTypedAhead, AnotherModalWindowUpTakesNoneOfThem)
{
    preset();
    focusIn(&TfrmMagazzino::txtCodice);
    HeldKeys keys;
    HoldTyped(keys, w, QStringLiteral("a b"));
    QDialog second(w);
    auto* edit = new QLineEdit(&second);
    second.setModal(true);
    Activate(&second);
    edit->setFocus();
    keys.deliver();
    EXPECT_EQ(edit->text(), "");
    expectFields({});
}

// A window hidden or gone by the time the keys come back takes none of them, nor does any other.
TEST_F(KeysTypedAhead, KeysForAWindowHiddenOrGoneAreDropped)
{
    preset();
    focusIn(&TfrmMagazzino::txtCodice);
    {
        HeldKeys keys;
        HoldTyped(keys, w, QStringLiteral("a b"));
        w->hide();
        keys.deliver();
        expectFields({});
        w->show();
    }
    Activate(w);
    preset();
    focusIn(&TfrmMagazzino::txtCodice);
    auto* other = new QWidget;
    auto* edit = new QLineEdit(other);
    other->show();
    edit->setFocus();
    HeldKeys keys;
    HoldTyped(keys, other, QStringLiteral("a b"));
    delete other;
    Activate(w);
    keys.deliver();
    expectFields({});
}

// Held keys go at once to a window that is active, once the program is through with what it is
// doing; to one that is not, at its activation, not at another window's.
TEST_F(KeysTypedAhead, TheyGoOnceTheirWindowIsActive)
{
    preset();
    focusIn(&TfrmMagazzino::txtCodice);
    {
        HeldKeys keys;
        HoldTyped(keys, w, QStringLiteral("a b"));
        expectFields({});
        QCoreApplication::processEvents();
        EXPECT_TRUE(keys.isEmpty());
        expectFields({{&TfrmMagazzino::txtCodice, "ab"}});
    }
    preset();
    QWidget elsewhere;
    Activate(&elsewhere);
    HeldKeys keys;
    HoldTyped(keys, w, QStringLiteral("a b Tab c d"));
    QWidget another;
    Activate(&another);
    QCoreApplication::processEvents();
    EXPECT_FALSE(keys.isEmpty());
    expectFields({});
    Activate(w);
    EXPECT_TRUE(QTest::qWaitFor([&] { return keys.isEmpty(); }, 5000));
    expectFields({{&TfrmMagazzino::txtCodice, "ab"}, {&TfrmMagazzino::txtTipologia, "cd"}});
}

// Keys held for a window not activated by the longest wait make the program ask for its
// activation, which types them as if typed slowly: the stock selects its text as the focus comes.
TEST_F(KeysTypedAhead, WithoutAnActivationTheProgramAsksForOne)
{
    preset();
    focusIn(&TfrmMagazzino::txtGiacenza);
    QWidget elsewhere;
    Activate(&elsewhere);
    HeldKeys keys;
    keys.setLongestWait(20);
    HoldTyped(keys, w, QStringLiteral("1 2 Tab 3 4"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(keys.isEmpty());
    expectFields({});
    EXPECT_TRUE(QTest::qWaitFor([&] { return keys.isEmpty(); }, 5000));
    EXPECT_TRUE(w->isActiveWindow());
    expectFields({{&TfrmMagazzino::txtGiacenza, "12"}, {&TfrmMagazzino::txtSottoscorta, "34"}});
}

// Keys held for a window that never becomes active are dropped after the waits, none typed: in
// it a Tab would move the focus without the fields' exit and entry steps.
TEST_F(KeysTypedAheadNeverActive, TheKeysAreDropped)
{
    HeldKeys keys;
    keys.setLongestWait(20);
    HoldTyped(keys, &window, QStringLiteral("1 2 Tab 3 4"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return keys.isEmpty(); }, 5000));
    EXPECT_FALSE(window.isActiveWindow());
    expectFields(QStringLiteral("7"), QStringLiteral("5"));
}

// A key that takes the activation away from the window drops the keys after it.
TEST_F(KeysTypedAheadInactive, AKeyThatMakesAnotherWindowActiveDropsTheRest)
{
    Activate(&window);
    first->setFocus();
    QObject::connect(first, &QLineEdit::returnPressed, [this] { QApplication::setActiveWindow(&elsewhere); });
    HeldKeys keys;
    HoldTyped(keys, &window, QStringLiteral("1 Return 2 Tab 3"));
    keys.deliver();
    EXPECT_TRUE(elsewhere.isActiveWindow());
    expectFields(QStringLiteral("71"), QStringLiteral("5"));
}

// A release goes where its press went, though the focus has moved on meanwhile: the fiscal code
// rewrites itself in capitals on release, and its Return moves to the card number.
TEST_F(HeldRelease, GoesWithItsPress)
{
    w->txtCodFisc->clear();
    w->txtCarta->clear();
    w->txtCodFisc->setFocus();
    HeldKeys keys;
    for (const auto& [type, name] : std::initializer_list<std::pair<QEvent::Type, const char*>>{
             {QEvent::KeyPress, "r"},
             {QEvent::KeyPress, "Return"},
             {QEvent::KeyRelease, "r"},
             {QEvent::KeyRelease, "Return"},
             {QEvent::KeyPress, "4"},
             {QEvent::KeyRelease, "4"}})
        Offer(keys, w, type, QString::fromLatin1(name));
    keys.deliver();
    EXPECT_EQ(w->txtCodFisc->text(), "R");
    EXPECT_EQ(w->txtCarta->text(), "4");
}
