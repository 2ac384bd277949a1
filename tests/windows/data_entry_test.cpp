#include "ModalWindow.h"
#include "UserInput.h"
#include "common/ui/FieldText.h"
#include "common/ui/LineEdit.h"
#include "TestSupport.h"
#include "common/ui/CardFrame.h"
#include "common/ui/PictureCommand.h"
#include "customers/Clienti.h"
#include "deadlines/Scadenzario.h"
#include "fleet/Flotta.h"
#include "shell/Password.h"
#include "shell/Start.h"
#include "suppliers/Fornitori.h"
#include "validators/Carta.h"
#include "validators/PartitaIva.h"
#include "warehouse/DatiPneumatici.h"
#include "warehouse/Giacenza.h"
#include "warehouse/Magazzino.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>

namespace {
// The wheel rolled one notch down over the widget under the pointer at the centre of over, as
// the desktop delivers it.
void Roll(QWidget* over, int notches = -1)
{
    QWidget* window = over->window();
    const QPoint inWindow = over->mapTo(window, over->rect().center());
    QWidget* under = window->childAt(inWindow);
    if (!under) under = window;
    const QPoint local = under->mapFrom(window, inWindow);
    QWheelEvent e(local, under->mapToGlobal(local), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(under, &e);
}

class DataEntry : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        createWindows();
        frmPassword->hide();
    }
    // The deadline window on the card panel of 2024.
    void openDeadlines()
    {
        Activate(frmScadenzario);
        frmScadenzario->txtAnno->setText(QStringLiteral("2024"));
        QTest::mouseClick(frmScadenzario->btnApri, Qt::LeftButton);
        ASSERT_TRUE(frmScadenzario->panContainer->isVisible());
    }
};

enum class How {
    Click,           // a click into the field, then typing
    Return,          // Return in the field before it, then typing
    Tab,             // Tab from the field before it, then typing
    Program,         // the program's setFocus, then typing
    ClickHome,       // a click, Home, typing
    ClickShiftHome,  // a click, End, Shift+Home, typing
    ClickCtrlA,      // a click, Left, Ctrl+A, typing
    CtrlV,           // a click, then the text pasted with Ctrl+V
    ShiftInsert,     // ... with Shift+Insert
    Menu,            // ... with the context menu's paste
    Drop,            // the text dropped on the field
    InputMethod,     // a click, then the text committed by an input method
};

enum class Card { Article, Vehicle, Customer, Supplier, Deadline };

QWidget* WindowOf(Card c)
{
    switch (c) {
    case Card::Article: return frmMagazzino;
    case Card::Vehicle: return frmFlotta;
    case Card::Customer: return frmClienti;
    case Card::Supplier: return frmFornitori;
    case Card::Deadline: return frmScadenzario;
    }
    return nullptr;
}

struct EntryCase {
    Card window;
    const char* field;
    const char* start;
    const char* from;  // the field with the focus before
    How how;
    const char* input;
    const char* expected;
};
}  // namespace

TEST_F(DataEntry, EveryWayTextArrivesKeepsTheFieldsRule)
{
    const Card article = Card::Article, vehicle = Card::Vehicle, customer = Card::Customer, supplier = Card::Supplier,
               deadline = Card::Deadline;
    const EntryCase cases[] = {
        // Typing after the focus came, whichever way: the text typed replaces the number.
        {article, "txtPrezzo", "0,00", "txtNote", How::Click, "79,90", "79,90"},
        {article, "txtGiacenza", "0", "txtNote", How::Click, "80", "80"},
        {article, "txtCosto", "0,00", "txtSottoscorta", How::Return, "12,5", "12,5"},
        {article, "txtSottoscorta", "0", "txtGiacenza", How::Tab, "3", "3"},
        {article, "txtPercIva", "0", "txtNote", How::Program, "22", "22"},
        {article, "txtPrezzo", "0,00", "txtNote", How::Click, "7a,5 b", "7,5"},
        // The keys that insert nothing reach the field.
        {article, "txtPrezzo", "12,00", "txtNote", How::ClickHome, "1", "112,00"},
        {article, "txtPrezzo", "12,00", "txtNote", How::ClickShiftHome, "5", "5"},
        {article, "txtPrezzo", "12,00", "txtNote", How::ClickCtrlA, "7", "7"},
        // Pasted numbers: taken whole and trimmed, or refused whole.
        {article, "txtGiacenza", "15", "txtNote", How::CtrlV, "12,5", "15"},
        {article, "txtGiacenza", "15", "txtNote", How::CtrlV, " 40\t", "40"},
        {article, "txtCosto", "0,00", "txtNote", How::Menu, "79,90", "79,90"},
        {article, "txtCosto", "0,00", "txtNote", How::ShiftInsert, "1.234,50", "0,00"},
        {article, "txtCosto", "0,00", "txtNote", How::CtrlV, "12,5,0", "0,00"},
        {article, "txtPercIva", "22", "txtNote", How::CtrlV, "123", "22"},  // never cut to "12"
        {article, "txtCodice", "", "txtNote", How::CtrlV, "AB 12,5", "AB 12,5"},  // free text as before
        {vehicle, "txtLitro", "", "txtUso", How::Click, "12a", "12"},
        {vehicle, "txtLitro", "9", "txtUso", How::ShiftInsert, "12,5", "9"},
        {vehicle, "txtLitro", "9", "txtUso", How::Menu, "14", "14"},
        {customer, "txtPartitaIva", "", "txtNote", How::InputMethod, "01234567890", "01234567890"},
        {customer, "txtPartitaIva", "", "txtNote", How::CtrlV, "0123456789 0", ""},
        {customer, "txtCarta", "4111", "txtNote", How::Menu, "4111-1111", "4111"},
        {customer, "txtCarta", "", "txtNote", How::Drop, " 4111 ", "4111"},
        {supplier, "txtCarta", "", "txtDitta", How::Click, "41a 11", "4111"},
        {supplier, "txtPartitaIva", "", "txtDitta", How::Drop, "12,5", ""},
        {supplier, "txtPartitaIva", "", "txtDitta", How::InputMethod, "1x", ""},
        {supplier, "txtPartitaIva", "12345678901", "txtDitta", How::Click, "9", "9"},
        // The deadline card: the notice takes digits only, the pick fields their items only.
        {deadline, "txtAvviso", "", "txtNote", How::CtrlV, "2 giorni", ""},
        {deadline, "txtAvviso", "", "txtNote", How::Menu, " 2 ", "2"},
        {deadline, "txtAvviso", "5", "txtNote", How::Click, "15", "15"},
        {deadline, "txtCosto", "0,00", "txtNote", How::Click, "79", "79"},
        {deadline, "txtOreApp", "00", "txtNote", How::CtrlV, "25", "00"},
        {deadline, "txtOreApp", "00", "txtNote", How::ShiftInsert, "23", "23"},
        {deadline, "txtOreApp", "00", "txtNote", How::InputMethod, "7", "00"},
        {deadline, "txtMinutiApp", "00", "txtNote", How::Menu, "61", "00"},
        {deadline, "txtMinutiApp", "00", "txtNote", How::Menu, "45", "45"},
        {deadline, "txtMese", "", "txtNote", How::CtrlV, "marzo", ""},
        {deadline, "txtMese", "", "txtNote", How::CtrlV, "Marzo", "Marzo"},
        {deadline, "txtGiorno", "", "txtNote", How::Drop, "32", ""},
        {deadline, "txtGiorno", "", "txtNote", How::Drop, "07", "07"},
        {deadline, "txtGiorno", "", "txtNote", How::Click, "12", ""},  // typing stays refused
    };
    openDeadlines();
    QWidget* shown = nullptr;
    for (const EntryCase& c : cases) {
        QWidget* window = WindowOf(c.window);
        SCOPED_TRACE((window->objectName() + QLatin1Char('.') + QLatin1String(c.field) + QStringLiteral(" <- ") +
                      QString::fromUtf8(c.input))
                         .toStdString());
        if (window != shown) {
            if (shown) shown->hide();
            Activate(window);
            shown = window;
        }
        auto* field = window->findChild<QWidget*>(QLatin1String(c.field));
        auto* from = window->findChild<QWidget*>(QLatin1String(c.from));
        ASSERT_TRUE(field && from);
        QLineEdit* edit = LineEditOf(field);
        from->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), from);
        edit->setText(QString::fromUtf8(c.start));
        const QString input = QString::fromUtf8(c.input);
        QGuiApplication::clipboard()->setText(input);

        switch (c.how) {
        case How::Return:
        case How::Tab:
            Key(c.how == How::Return ? Qt::Key_Return : Qt::Key_Tab);
            break;
        case How::Program:
            field->setFocus();
            break;
        case How::Drop:
            Drop(edit, input);
            break;
        default:
            QTest::mouseClick(edit, Qt::LeftButton);
            break;
        }
        if (c.how != How::Drop) {
            EXPECT_EQ(QApplication::focusWidget(), field);
        }
        switch (c.how) {
        case How::ClickHome:
            Key(Qt::Key_Home);
            break;
        case How::ClickShiftHome:
            Key(Qt::Key_End);
            Key(Qt::Key_Home, Qt::ShiftModifier);
            break;
        case How::ClickCtrlA:
            Key(Qt::Key_Left);
            Key(Qt::Key_A, Qt::ControlModifier);
            break;
        case How::CtrlV:
            Key(Qt::Key_V, Qt::ControlModifier);
            break;
        case How::ShiftInsert:
            Key(Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case How::Menu:
            PasteByMenu(edit);
            break;
        case How::InputMethod:
            Commit(input);
            break;
        default:
            break;
        }
        switch (c.how) {
        case How::CtrlV:
        case How::ShiftInsert:
        case How::Menu:
        case How::Drop:
        case How::InputMethod:
            break;
        default:
            Type(input);
        }
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.expected));
    }
    EXPECT_TRUE(messages.empty());
}

// Only the number fields select on entering; a field whose window comes back keeps the cursor.
TEST_F(DataEntry, ANumberFieldSelectsWhenItGetsTheFocusNotWhenItsWindowComesBack)
{
    Activate(frmMagazzino);
    QLineEdit* prezzo = frmMagazzino->txtPrezzo;
    prezzo->setText(QStringLiteral("12,00"));
    // The hand moves a little while the button is down: the selection stays whole.
    QTest::mousePress(prezzo, Qt::LeftButton, Qt::NoModifier, QPoint(prezzo->width() / 2, prezzo->height() / 2));
    QTest::mouseMove(prezzo, QPoint(2, 1));
    QTest::mouseRelease(prezzo, Qt::LeftButton, Qt::NoModifier, QPoint(2, 1));
    EXPECT_EQ(prezzo->selectedText(), QStringLiteral("12,00"));
    // A second click into the field that has the focus puts the cursor where it lands.
    QTest::mouseClick(prezzo, Qt::LeftButton, Qt::NoModifier, QPoint(prezzo->width() - 4, prezzo->height() / 2));
    EXPECT_FALSE(prezzo->hasSelectedText());
    QTest::keyClick(prezzo, Qt::Key_Left);
    const int cursor = prezzo->cursorPosition();
    QWidget other;
    Activate(&other);
    Activate(frmMagazzino);
    EXPECT_EQ(QApplication::focusWidget(), prezzo);
    EXPECT_FALSE(prezzo->hasSelectedText());
    EXPECT_EQ(prezzo->cursorPosition(), cursor);

    // A text field still puts the cursor where the click lands.
    QLineEdit* codice = frmMagazzino->txtCodice;
    codice->setText(QStringLiteral("ABC"));
    QTest::mouseClick(codice, Qt::LeftButton);
    EXPECT_FALSE(codice->hasSelectedText());
}

TEST_F(DataEntry, TheStockDialogStartsInItsQuantityAndEscClosesItWritingNothing)
{
    Activate(frmMagazzino);
    frmMagazzino->txtGiacenza->setText(QStringLiteral("8"));
    const auto open = [] { QTest::mouseClick(frmMagazzino->btnAggiungi, Qt::LeftButton); };
    const auto activate = [](TfrmGiacenza* d) {
        QApplication::setActiveWindow(d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
    };
    EXPECT_TRUE(WithModal<TfrmGiacenza>(open, [&](TfrmGiacenza* d) {
        activate(d);
        EXPECT_EQ(QApplication::focusWidget(), d->txtAggiunta);
        EXPECT_EQ(d->txtAggiunta->selectedText(), QStringLiteral("0"));
        Type(QStringLiteral("5"));
        EXPECT_EQ(d->txtAggiunta->text(), QStringLiteral("5"));
        // The current stock: a click selects it, typing replaces it; a pasted non-number is refused.
        QTest::mouseClick(d->txtGiacenza, Qt::LeftButton);
        Type(QStringLiteral("80"));
        EXPECT_EQ(d->txtGiacenza->text(), QStringLiteral("80"));
        QGuiApplication::clipboard()->setText(QStringLiteral("1,5"));
        Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(d->txtGiacenza->text(), QStringLiteral("80"));
        Key(Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
    }));
    EXPECT_EQ(frmMagazzino->txtGiacenza->text(), QStringLiteral("8"));

    // Esc also closes it from a field past the card's capacity, which the next key would empty.
    EXPECT_TRUE(WithModal<TfrmGiacenza>(open, [&](TfrmGiacenza* d) {
        activate(d);
        Type(QStringLiteral("1234567890123456"));
        EXPECT_EQ(d->txtAggiunta->text(), QStringLiteral("1234567890123456"));
        Key(Qt::Key_Home);
        EXPECT_EQ(d->txtAggiunta->text(), QStringLiteral("1234567890123456"));
        Key(Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
    }));
    EXPECT_EQ(frmMagazzino->txtGiacenza->text(), QStringLiteral("8"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(DataEntry, TheWheelChangesNoComboWithoutTheFocus)
{
    openDeadlines();
    int combos = 0;
    const auto check = [&](QWidget* window) {
        Activate(window);
        QLineEdit* elsewhere = nullptr;
        for (QLineEdit* e : window->findChildren<QLineEdit*>())
            if (e->isVisible() && !qobject_cast<QComboBox*>(e->parentWidget()) && !e->isReadOnly()) elsewhere = e;
        ASSERT_NE(elsewhere, nullptr);
        for (QComboBox* c : window->findChildren<QComboBox*>()) {
            if (!c->isVisible()) continue;
            SCOPED_TRACE((window->objectName() + QLatin1Char('.') + c->objectName()).toStdString());
            ++combos;
            c->setCurrentIndex(1);
            const QString before = c->currentText();
            elsewhere->setFocus();
            Roll(c);
            Roll(c, 1);
            EXPECT_EQ(c->currentText(), before);
            EXPECT_EQ(QApplication::focusWidget(), elsewhere);
            // With the focus, the wheel picks the next item as usual.
            c->setFocus();
            Roll(c);
            EXPECT_NE(c->currentText(), before);
        }
    };
    for (QWidget* window : {static_cast<QWidget*>(frmFornitori), static_cast<QWidget*>(frmFlotta),
                            static_cast<QWidget*>(frmClienti), static_cast<QWidget*>(frmScadenzario)})
        check(window);
    // The tyre dialog, made at each use.
    Activate(frmMagazzino);
    EXPECT_TRUE(WithModal<TfrmDatiPneumatici>([] { QTest::mouseClick(frmMagazzino->btnPneumatici, Qt::LeftButton); },
                                              [&](TfrmDatiPneumatici* d) { check(d); }));
    EXPECT_EQ(combos, 1 + 3 + 2 + 4 + 3);
}

// Over a combo without the focus, the wheel scrolls what lies behind it.
TEST_F(DataEntry, TheWheelOverAnUnfocusedComboScrollsThePageBehindIt)
{
    QScrollArea area;
    auto* page = new QWidget;
    auto* lay = new QVBoxLayout(page);
    auto* edit = new QLineEdit(page);
    QComboBox* combo = ProvinceCombo(page, "txtProvRes");
    combo->setCurrentIndex(3);
    lay->addWidget(edit);
    lay->addWidget(combo);
    lay->addSpacing(2000);
    area.setWidget(page);
    area.resize(300, 200);
    Activate(&area);
    edit->setFocus();
    Roll(combo);
    EXPECT_GT(area.verticalScrollBar()->value(), 0);
    EXPECT_EQ(combo->currentIndex(), 3);
    EXPECT_EQ(QApplication::focusWidget(), edit);
}

TEST_F(DataEntry, TheYearIsSelectedSoThatTypingReplacesIt)
{
    Activate(frmScadenzario);
    QLineEdit* year = frmScadenzario->txtAnno;
    EXPECT_EQ(QApplication::focusWidget(), year);
    EXPECT_EQ(year->selectedText(), QStringLiteral("2024"));
    Type(QStringLiteral("2025"));
    EXPECT_EQ(year->text(), QStringLiteral("2025"));

    // Back from Apri, or by a click: selected again.
    frmScadenzario->btnApri->setFocus();
    QTest::mouseClick(year, Qt::LeftButton);
    EXPECT_EQ(year->selectedText(), QStringLiteral("2025"));
    Type(QStringLiteral("2023"));
    QTest::keyClick(year, Qt::Key_Return);
    QTest::keyClick(frmScadenzario->btnApri, Qt::Key_Return);
    EXPECT_EQ(frmScadenzario->lblAnno->text(), QStringLiteral("2023"));

    // Shown again: the current year, selected.
    frmScadenzario->close();
    Activate(frmScadenzario);
    EXPECT_EQ(year->selectedText(), QStringLiteral("2024"));
    EXPECT_TRUE(messages.empty());
}

// The check dialogs' number fields select too; what they clean from a paste stays their own.
TEST_F(DataEntry, TheCheckDialogsNumberIsSelectedWhenTheFieldGetsTheFocus)
{
    const std::pair<std::function<QWidget*()>, const char*> dialogs[] = {
        {[] { return new TfrmPartitaIva; }, "txtPartitaIva"},
        {[] { return new TfrmCarta; }, "txtNumero"},
    };
    for (const auto& [make, name] : dialogs) {
        SCOPED_TRACE(name);
        std::unique_ptr<QWidget> d(make());
        Activate(d.get());
        auto* entry = d->findChild<QLineEdit*>(name);
        ASSERT_NE(entry, nullptr);
        entry->setText(QStringLiteral("12345678901"));
        d->findChild<QPushButton*>(QStringLiteral("btnControlla"))->setFocus();
        QTest::mouseClick(entry, Qt::LeftButton);
        EXPECT_EQ(entry->selectedText(), QStringLiteral("12345678901"));
        Type(QStringLiteral("0"));
        EXPECT_EQ(entry->text(), QStringLiteral("0"));
    }
}
