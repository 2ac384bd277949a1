// Where the program puts the focus (a command, a warning, a dialog as it shows), what the clerk
// types next replaces the field's text; a field given back after a box is as the clerk left it.
#include "ModalWindow.h"
#include "TestSupport.h"
#include "UserInput.h"
#include "common/ui/CardWindow.h"
#include "common/ui/FieldText.h"
#include "common/ui/LineEdit.h"
#include "common/ui/PictureCommand.h"
#include "customers/Clienti.h"
#include "fleet/Flotta.h"
#include "suppliers/Fornitori.h"
#include "validators/CodFisc.h"
#include "validators/Iban.h"
#include "validators/PartitaIva.h"
#include "warehouse/DatiPneumatici.h"
#include "warehouse/Magazzino.h"
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {
// A click at the end of the field's text, into a field that had no focus: a text field takes
// the cursor there, a number field selects its text.
void ClickAtEnd(QWidget* field)
{
    QLineEdit* e = LineEditOf(field);
    field->clearFocus();
    QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, QPoint(e->width() - 3, e->height() / 2));
    ASSERT_EQ(QApplication::focusWidget(), field);
}

// The real message boxes, answered as the clerk does: once a box is up and active, its text is
// noted, with whether window was active meanwhile, and Return closes it. A box still up after a
// few seconds is closed all the same and noted as timed out, so that a fault cannot hang a test.
class Clerk : public QObject {
public:
    explicit Clerk(QWidget* window) : m_window(window)
    {
        Msg::setHandler(nullptr);
        connect(&m_timer, &QTimer::timeout, this, &Clerk::look);
        m_timer.start(5);
    }

    QStringList boxes;
    bool windowActiveUnderABox = false;
    bool timedOut = false;

private:
    void look()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            m_up.invalidate();
            return;
        }
        if (!m_up.isValid()) m_up.start();
        if (!box->isActiveWindow() && m_up.elapsed() < 5000) return;
        timedOut = timedOut || !box->isActiveWindow();
        boxes << box->text();
        windowActiveUnderABox = windowActiveUnderABox || (m_window && m_window->isActiveWindow());
        m_up.invalidate();
        QWidget* to = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClick(to, Qt::Key_Return);
        if (box->isVisible()) box->done(QMessageBox::Ok);
    }

    QPointer<QWidget> m_window;
    QTimer m_timer;
    QElapsedTimer m_up;
};

// Waits until window is active again after a box, its focus on field.
void ExpectBackIn(QWidget* window, QWidget* field)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow() && QApplication::focusWidget() == field; }, 5000));
}

class ProgramFocus : public ProgramFixture {};

// One archive's card window, shown and active, reachable through its process-wide pointer.
template <class W, W** Global>
class StandingCard {
public:
    StandingCard() : m_saved(*Global), w(new W)
    {
        *Global = w.get();
        Activate(w.get());
    }
    ~StandingCard() { *Global = m_saved; }
    W* window() const { return w.get(); }

private:
    W* m_saved;
    std::unique_ptr<W> w;
};

struct DuplicaCase {
    const char* window;
    std::function<void(const std::function<void(QWidget*, CardWindow*)>&)> withCard;
    const char* first;   // the card's first field, where Duplica puts the focus
    const char* other;   // another field the clerk may be in
    const char* value;
    const char* typed;
};

template <class W, W** Global>
void WithCard(const std::function<void(QWidget*, CardWindow*)>& act)
{
    StandingCard<W, Global> card;
    act(card.window(), card.window()->card());
}
}  // namespace

// Duplica puts the focus in the first field: the new code or name typed at once replaces the
// old one, whether the clerk was in another field or in that one, its cursor at the end.
TEST_F(ProgramFocus, DuplicaThenTypingReplacesTheFirstField)
{
    const DuplicaCase cases[] = {
        {"suppliers", WithCard<TfrmFornitori, &frmFornitori>, "Ditta", "Note", "FERRO SRL", "BIANCHI"},
        {"articles", WithCard<TfrmMagazzino, &frmMagazzino>, "Codice", "Note", "A2", "ab"},
        {"vehicles (a combo edit)", WithCard<TfrmFlotta, &frmFlotta>, "Veicolo", "Note", "AUTOVETTURA", "FURGONE"},
        {"customers", WithCard<TfrmClienti, &frmClienti>, "Cliente", "Note", "ROSSI MARIO", "VERDI"},
    };
    for (const DuplicaCase& c : cases) {
        for (const char* from : {c.other, c.first}) {
            SCOPED_TRACE(std::string(c.window) + ", from " + from);
            c.withCard([&](QWidget* window, CardWindow* card) {
                card->writeField(c.first, QString::fromUtf8(c.value));
                window->findChild<QLabel*>(QStringLiteral("lblPosizione"))->setText(QStringLiteral("1"));  // a saved card
                ClickAtEnd(card->control(from));
                messages.clear();
                card->duplicate();
                ASSERT_EQ(messages.size(), 1u);
                EXPECT_EQ(messages[0].text, CardWindow::kDuplicateReady);
                EXPECT_EQ(QApplication::focusWidget(), card->control(c.first));
                Type(QString::fromUtf8(c.typed));
                EXPECT_EQ(card->fieldText(c.first), QString::fromUtf8(c.typed));
            });
        }
    }
}

struct LengthCase {
    const char* dialog;
    std::function<std::unique_ptr<TCheckDialog>()> make;
    const char* field;
    const char* shortCode;
    const char* code;
    QString warning;
};

// A code one character short, typed or handed in by the card: Return to "Controlla", Return on
// it, the length warning (a real box, so the dialog loses and regains its activation) closed by
// Return. The warning puts the focus back in the code, selected from its start: the code typed
// anew replaces it; End and the missing character complete it.
TEST_F(ProgramFocus, AfterALengthWarningTheCodeTypedReplacesTheOldOne)
{
    const LengthCase cases[] = {
        {"fiscal code", [] { return std::make_unique<TfrmCodFisc>(); }, "txtCodFisc", "RSSMRA85T10A562",
         "RSSMRA85T10A562S", QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.")},
        {"VAT number", [] { return std::make_unique<TfrmPartitaIva>(); }, "txtPartitaIva", "0000000001", "00000000018",
         QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.")},
        {"IBAN", [] { return std::make_unique<TfrmIban>(); }, "txtIban", "IT60X054281110100000012345",
         "IT60X0542811101000000123456",
         QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.")},
    };
    for (const LengthCase& c : cases) {
        for (const bool handedIn : {false, true}) {
            for (const bool complete : {false, true}) {
                SCOPED_TRACE(std::string(c.dialog) + (handedIn ? ", handed in" : ", typed") +
                             (complete ? ", completed" : ", typed anew"));
                const std::unique_ptr<TCheckDialog> d = c.make();
                auto* field = d->findChild<QLineEdit*>(QLatin1String(c.field));
                ASSERT_NE(field, nullptr);
                const QString shortCode = QString::fromLatin1(c.shortCode);
                if (handedIn) field->setText(shortCode);
                Activate(d.get());
                ASSERT_EQ(QApplication::focusWidget(), field);
                if (!handedIn) Type(shortCode);
                Clerk clerk(d.get());
                Key(Qt::Key_Return);
                ASSERT_EQ(QApplication::focusWidget(), d->btnControlla);
                Key(Qt::Key_Return);
                EXPECT_FALSE(clerk.timedOut);
                EXPECT_EQ(clerk.boxes, QStringList{c.warning});
                EXPECT_FALSE(clerk.windowActiveUnderABox);
                ExpectBackIn(d.get(), field);
                EXPECT_EQ(field->selectedText(), shortCode);
                EXPECT_EQ(field->cursorPosition(), 0);
                const QString code = QString::fromLatin1(c.code);
                if (complete) {
                    Key(Qt::Key_End);
                    Type(code.right(1));
                } else {
                    Type(code);
                }
                EXPECT_EQ(field->text(), code);
            }
        }
    }
}

// The tyre dialog opens on the brand, selected from its start: typing replaces it, and Tab
// takes the model the same way.
TEST_F(ProgramFocus, TheTyreDialogOpensWithTheBrandSelected)
{
    StandingCard<TfrmMagazzino, &frmMagazzino> card;
    TfrmMagazzino* w = card.window();
    w->txtMarca->setText(QStringLiteral("MICHELIN"));
    w->txtModello->setText(QStringLiteral("PRIMACY 4"));
    EXPECT_TRUE(WithModal<TfrmDatiPneumatici>([&] { w->btnPneumaticiClick(); },
                                              [&](TfrmDatiPneumatici* d) {
                                                  Activate(d);
                                                  ASSERT_EQ(QApplication::focusWidget(), d->txtMarca);
                                                  EXPECT_EQ(d->txtMarca->selectedText(), "MICHELIN");
                                                  EXPECT_EQ(d->txtMarca->cursorPosition(), 0);
                                                  Type(QStringLiteral("PIRELLI"));
                                                  Key(Qt::Key_Tab);
                                                  Type(QStringLiteral("P ZERO"));
                                                  EXPECT_EQ(d->txtMarca->text(), "PIRELLI");
                                                  EXPECT_EQ(d->txtModello->text(), "P ZERO");
                                                  d->reject();
                                              }));
}

// After the save message (a real box) the field is given back as the clerk left it: the next
// letters go on at the cursor. A warning that puts the focus back in the field the clerk was in
// selects it all the same, though the box still covered the window when it did.
TEST_F(ProgramFocus, AFieldGivenBackIsAsLeftOneTheWarningFocusesIsSelected)
{
    {
        StandingCard<TfrmFornitori, &frmFornitori> card;
        TfrmFornitori* w = card.window();
        w->txtDitta->setText(QStringLiteral("Ricambi Rossi"));
        w->txtNote->setText(QStringLiteral("nota "));
        ClickAtEnd(w->txtNote);
        Clerk clerk(w);
        QTest::mouseClick(w->cmdSalva, Qt::LeftButton);
        EXPECT_FALSE(clerk.timedOut);
        ASSERT_EQ(clerk.boxes.size(), 1);
        EXPECT_FALSE(clerk.windowActiveUnderABox);
        ExpectBackIn(w, w->txtNote);
        EXPECT_FALSE(w->txtNote->hasSelectedText());
        Type(QStringLiteral("x"));
        EXPECT_EQ(w->txtNote->text(), "nota x");
    }
    {
        // A price with VAT that its field cannot hold stops the save, the focus on that field.
        StandingCard<TfrmMagazzino, &frmMagazzino> card;
        TfrmMagazzino* w = card.window();
        w->txtCodice->setText(QStringLiteral("A1"));
        w->txtPrezzo->setText(QStringLiteral("999999999999,99"));
        w->txtPercIva->setText(QStringLiteral("22"));
        w->txtPrezzo_con_Iva->setText(QStringLiteral("5,00"));
        ClickAtEnd(w->txtPrezzo_con_Iva);
        Key(Qt::Key_End);
        Clerk clerk(w);
        w->cmdSalvaClick();
        EXPECT_FALSE(clerk.timedOut);
        EXPECT_EQ(clerk.boxes, QStringList{TfrmMagazzino::kCalcolaInvalid});
        ExpectBackIn(w, w->txtPrezzo_con_Iva);
        EXPECT_EQ(w->txtPrezzo_con_Iva->selectedText(), "5,00");
        Type(QStringLiteral("6"));
        EXPECT_EQ(w->txtPrezzo_con_Iva->text(), "6");
    }
}
