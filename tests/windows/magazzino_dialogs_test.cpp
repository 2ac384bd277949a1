/*
 * Tests the two dialogs of the article card. The stock dialog opens from the add and subtract
 * buttons; the tyre-data dialog opens from its own button. withDialog clicks the opener and, while
 * the modal dialog is up, makes it active, waits for that, and runs the test body; the result of
 * WithModal is expected to be true. The stock tests trace starting values, totals, Apply against
 * Annulla, the key filters, the over-length rule, negative stocks and stocks with no digits. The
 * tyre tests check classes kept as typed, write-back on Apply only, the saved record, and the
 * cursor at the start of long names.
 */
#include "ArticleWindowFixture.h"
#include "ModalWindow.h"
#include "common/ui/Modal.h"
#include "common/ui/PictureCommand.h"
#include "warehouse/DatiPneumatici.h"
#include "warehouse/Giacenza.h"
#include "warehouse/Magazzino.h"
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
class MagazzinoDialogs : public ArticleWindowFixture {
protected:
    // Opens the dialog of T through the card's button and runs act while it is shown.
    template <class T>
    void withDialog(QPushButton* opener, const std::function<void(T*)>& act)
    {
        // The click runs inside WithModal, so act runs while the dialog is shown. Activation is
        // forced and waited for so key clicks reach the dialog's focus.
        EXPECT_TRUE(WithModal<T>([opener] { QTest::mouseClick(opener, Qt::LeftButton); }, [&act](T* dialog) {
            QApplication::setActiveWindow(dialog);
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
            act(dialog);
        }));
    }
};
}  // namespace

TEST_F(MagazzinoDialogs, StockDialogAddsSubtractsAndWritesOnlyOnApply)
{
    // Each case gives the card's stock, add or subtract, the quantity, whether Calcola totale is
    // pressed, Apply or Annulla, the expected total and the card's stock afterwards.
    enum Action { Apply, Cancel };
    struct Case {
        const char* what;
        const char* stock;
        bool add;
        const char* quantity;
        bool pressTotal;
        Action action;
        const char* total;
        const char* cardAfter;
    } cases[] = {
        {"10 + 5, without Calcola totale", "10", true, "5", false, Apply, "15", "15"},
        {"3 - 5 goes below zero", "3", false, "5", true, Apply, "-2", "-2"},
        {"Annulla after Calcola totale", "10", true, "5", true, Cancel, "15", "10"},
        {"blank stock", "  ", true, "4", true, Apply, "4", "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w->txtGiacenza->setText(c.stock);
        withDialog<TfrmGiacenza>(c.add ? w->btnAggiungi : w->btnSottrai, [&](TfrmGiacenza* d) {
            EXPECT_EQ(d->windowTitle(), " Aggiornamento giacenza");
            EXPECT_EQ(d->lblAggiunta->text(), c.add ? QString::fromUtf8("Quantità da aggiungere:")
                                                    : QString::fromUtf8("Quantità da sottrarre:"));
            // A blank stock is "0" on the card at once.
            const QString start = QString::fromUtf8(c.stock).trimmed().isEmpty() ? "0" : c.stock;
            EXPECT_EQ(w->txtGiacenza->text(), start);
            EXPECT_EQ(d->txtGiacenza->text(), start);
            EXPECT_EQ(d->txtAggiunta->text(), "0");
            EXPECT_EQ(d->txtTotale->text(), start);
            EXPECT_TRUE(d->txtTotale->isReadOnly());
            d->txtAggiunta->setText(c.quantity);
            if (c.pressTotal) QTest::mouseClick(d->btnTotale, Qt::LeftButton);
            QTest::mouseClick(c.action == Apply ? d->btnAggiorna : d->btnChiudi, Qt::LeftButton);
            // Without Calcola totale, Apply computes the total itself (10 + 5 gives 15). Annulla
            // never changes the field on its own.
            EXPECT_EQ(d->txtTotale->text(), c.pressTotal || c.action == Apply ? QString(c.total) : QString(c.stock));
            EXPECT_FALSE(d->isVisible());
        });
        EXPECT_EQ(w->txtGiacenza->text(), c.cardAfter);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(MagazzinoDialogs, StockDialogFieldRules)
{
    w->txtGiacenza->setText("8");
    withDialog<TfrmGiacenza>(w->btnAggiungi, [&](TfrmGiacenza* d) {
        // Return walks stock -> quantity -> "Calcola totale"; leaving a field makes it whole.
        d->txtGiacenza->setFocus();
        // Return on the stock moves the focus to the quantity.
        QTest::keyClick(d->txtGiacenza, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), d->txtAggiunta);
        d->txtAggiunta->clear();
        // The letter and the dot are filtered out, leaving "007". Leaving with Return turns it
        // into the whole number "7".
        QTest::keyClicks(d->txtAggiunta, "0a0.7");
        EXPECT_EQ(d->txtAggiunta->text(), "007");
        QTest::keyClick(d->txtAggiunta, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), d->btnTotale);
        EXPECT_EQ(d->txtAggiunta->text(), "7");

        // Past the card's capacity the next key starts the field again: the 17th digit stays alone.
        d->txtAggiunta->setFocus();
        d->txtAggiunta->clear();
        // All sixteen digits are accepted. The next digit, 9, replaces them.
        QTest::keyClicks(d->txtAggiunta, "1234567890123456");
        EXPECT_EQ(d->txtAggiunta->text(), "1234567890123456");
        QTest::keyClick(d->txtAggiunta, Qt::Key_9);
        EXPECT_EQ(d->txtAggiunta->text(), "9");
        EXPECT_EQ(d->txtGiacenza->text(), "8");

        // A total that fails (a pasted number with a dot) resets the three fields, and Apply
        // then leaves the card's stock alone.
        d->txtGiacenza->setText("1.5");
        QTest::mouseClick(d->btnAggiorna, Qt::LeftButton);
        EXPECT_EQ(d->txtGiacenza->text(), "0");
        EXPECT_EQ(d->txtAggiunta->text(), "0");
        EXPECT_EQ(d->txtTotale->text(), "0");
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(w->txtGiacenza->text(), "8");
}

// The over-length rule sees every key before the filters do: past the card's capacity a digit
// starts a new text, and a key the filters swallow (a letter, the keypad's decimal key) still
// empties the field first; the editing keys keep it.
TEST_F(MagazzinoDialogs, StockDialogOverLengthRuleComesBeforeTheFilters)
{
    const QString sixteen = QStringLiteral("1234567890123456");
    // Each case gives the starting text, the key with its modifiers, and the text expected
    // afterwards.
    const struct Case {
        const char* what;
        const char* text;
        int key;
        Qt::KeyboardModifiers mods;
        const char* after;
    } cases[] = {
        {"a digit", "1234567890123456", Qt::Key_7, Qt::NoModifier, "7"},
        {"a letter", "1234567890123456", Qt::Key_A, Qt::NoModifier, ""},
        {"a blank", "1234567890123456", Qt::Key_Space, Qt::NoModifier, ""},
        {"the keypad's decimal key", "1234567890123456", Qt::Key_Period, Qt::KeypadModifier, ""},
        {"the keypad's decimal key as a comma", "1234567890123456", Qt::Key_Comma, Qt::KeypadModifier, ""},
        {"Backspace", "1234567890123456", Qt::Key_Backspace, Qt::NoModifier, "123456789012345"},
        {"Delete", "1234567890123456", Qt::Key_Delete, Qt::NoModifier, "1234567890123456"},
        {"Left", "1234567890123456", Qt::Key_Left, Qt::NoModifier, "1234567890123456"},
        {"Right", "1234567890123456", Qt::Key_Right, Qt::NoModifier, "1234567890123456"},
        {"Return", "1234567890123456", Qt::Key_Return, Qt::NoModifier, "1234567890123456"},
        {"a letter at the capacity", "123456789012345", Qt::Key_A, Qt::NoModifier, "123456789012345"},
        {"a digit at the capacity", "123456789012345", Qt::Key_7, Qt::NoModifier, "1234567890123457"},
    };
    w->txtGiacenza->setText("8");
    withDialog<TfrmGiacenza>(w->btnAggiungi, [&](TfrmGiacenza* d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            d->txtAggiunta->setFocus();
            d->txtAggiunta->setText(QString::fromUtf8(c.text));
            QTest::keyClick(d->txtAggiunta, Qt::Key_End);  // the cursor at the end, nothing selected
            QTest::keyClick(d->txtAggiunta, Qt::Key(c.key), c.mods);
            EXPECT_EQ(d->txtAggiunta->text(), QString::fromUtf8(c.after));
            // The over-length rule acts only on the quantity; the stock stays "8" in every case.
            EXPECT_EQ(d->txtGiacenza->text(), "8");
        }
        QTest::mouseClick(d->btnChiudi, Qt::LeftButton);
    });
    EXPECT_EQ(w->txtGiacenza->text(), "8");
    EXPECT_TRUE(messages.empty());
}

// A stock the dialog made negative stays a number the clerk can go on typing into, on the card
// and in the dialog.
TEST_F(MagazzinoDialogs, ANegativeStockStaysEditable)
{
    w->txtGiacenza->setText("3");
    withDialog<TfrmGiacenza>(w->btnSottrai, [&](TfrmGiacenza* d) {
        d->txtAggiunta->setFocus();
        // 3 minus 6 gives -3, written to the card by Apply.
        QTest::keyClicks(d->txtAggiunta, "6");
        QTest::mouseClick(d->btnAggiorna, Qt::LeftButton);
    });
    EXPECT_EQ(w->txtGiacenza->text(), "-3");
    withDialog<TfrmGiacenza>(w->btnAggiungi, [&](TfrmGiacenza* d) {
        d->txtGiacenza->setFocus();
        QTest::keyClick(d->txtGiacenza, Qt::Key_End);
        // A digit after the minus is accepted. A digit typed before the minus, or a second minus,
        // is refused.
        QTest::keyClicks(d->txtGiacenza, "0");
        EXPECT_EQ(d->txtGiacenza->text(), "-30");
        QTest::keyClick(d->txtGiacenza, Qt::Key_Home);
        QTest::keyClicks(d->txtGiacenza, "5-");  // nothing before the minus, no second minus
        EXPECT_EQ(d->txtGiacenza->text(), "-30");
        QTest::mouseClick(d->btnChiudi, Qt::LeftButton);
    });
    w->txtGiacenza->setFocus();
    QTest::keyClick(w->txtGiacenza, Qt::Key_End);
    // The card's own stock field also accepts digits after a minus.
    QTest::keyClicks(w->txtGiacenza, "1");
    EXPECT_EQ(w->txtGiacenza->text(), "-31");
    EXPECT_TRUE(messages.empty());
}

// A stock left without its digits, on the card or in the dialog, counts as an empty one: the
// total starts from 0 and reaches the card, silently.
TEST_F(MagazzinoDialogs, StockDialogCountsAStockWithoutDigitsAsEmpty)
{
    const struct {
        const char* what;
        const char* card;         // the card's stock before the dialog opens
        const char* dialogStock;  // what the dialog's stock is edited to, or null
        bool add;
        const char* cardAfter;
    } cases[] = {
        {"card stock \"-\"", "-", nullptr, false, "-4"},
        {"dialog stock \"-\"", "8", "-", true, "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w->txtGiacenza->setText(c.card);
        withDialog<TfrmGiacenza>(c.add ? w->btnAggiungi : w->btnSottrai, [&](TfrmGiacenza* d) {
            if (c.dialogStock) {
                d->txtGiacenza->setText("-3");  // as a subtraction leaves it
                d->txtGiacenza->setFocus();
                // With the cursor at the end of "-3", Backspace leaves just "-".
                d->txtGiacenza->end(false);
                QTest::keyClick(d->txtGiacenza, Qt::Key_Backspace);
                ASSERT_EQ(d->txtGiacenza->text(), c.dialogStock);
            } else {
                EXPECT_EQ(d->txtGiacenza->text(), "0");
            }
            d->txtAggiunta->setText("4");
            QTest::mouseClick(d->btnTotale, Qt::LeftButton);
            // Calcola totale turns the stock without digits into "0" before adding or subtracting.
            EXPECT_EQ(d->txtGiacenza->text(), "0");
            EXPECT_EQ(d->txtTotale->text(), c.cardAfter);
            QTest::mouseClick(d->btnAggiorna, Qt::LeftButton);
            EXPECT_FALSE(d->isVisible());
        });
        EXPECT_EQ(w->txtGiacenza->text(), c.cardAfter);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(MagazzinoDialogs, TyreDialogKeepsItsClassesAndWritesBackOnApplyOnly)
{
    w->txtMarca->setText("Pirelli");
    w->txtModello->setText("P7");
    w->memConsumo->setText("B");
    w->memAderenza->setText("x");
    w->memRumore->setText("70");
    w->memOnde->setText("2");
    withDialog<TfrmDatiPneumatici>(w->btnPneumatici, [&](TfrmDatiPneumatici* d) {
        EXPECT_EQ(d->windowTitle(), " Dati pneumatici");
        EXPECT_EQ(d->txtMarca->text(), "Pirelli");
        EXPECT_EQ(d->txtModello->text(), "P7");
        // The card's classes are shown as edit text that matches no item of the list, so each
        // index is -1.
        const std::pair<QComboBox*, const char*> combos[] = {{d->txtConsumo, "B"}, {d->txtAderenza, "x"}, {d->txtOnde, "2"}};
        for (const auto& [combo, value] : combos) {
            EXPECT_EQ(combo->currentText(), value);
            EXPECT_EQ(combo->currentIndex(), -1);
        }
        EXPECT_EQ(d->txtConsumo->count(), 7);
        EXPECT_EQ(d->txtOnde->count(), 3);
        EXPECT_EQ(d->txtRumore->text(), "70");
        EXPECT_EQ(QApplication::focusWidget(), d->txtMarca);
        QTest::keyClick(d->txtMarca, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), d->txtModello);
        // Annulla leaves the card's fields as they were.
        QTest::mouseClick(d->btnAnnulla, Qt::LeftButton);
    });
    EXPECT_EQ(w->memConsumo->text(), "B");
    EXPECT_EQ(w->txtMarca->text(), "Pirelli");

    withDialog<TfrmDatiPneumatici>(w->btnPneumatici, [&](TfrmDatiPneumatici* d) {
        // Surrounding blanks are dropped on Apply, giving "Michelin" on the card, as " 72 " gives
        // "72".
        d->txtMarca->setText(" Michelin ");
        d->txtConsumo->setCurrentIndex(2);  // "C" from the list
        d->txtAderenza->setFocus();
        d->txtAderenza->clearEditText();
        QTest::keyClicks(d->txtAderenza, "b");  // a lower-case class stays as typed
        d->txtRumore->setText(" 72 ");
        // A cleared class is written back empty.
        d->txtOnde->clearEditText();
        QTest::mouseClick(d->btnApplica, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(w->txtMarca->text(), "Michelin");
    EXPECT_EQ(w->txtModello->text(), "P7");
    EXPECT_EQ(w->memConsumo->text(), "C");
    EXPECT_EQ(w->memAderenza->text(), "b");
    EXPECT_EQ(w->memRumore->text(), "72");
    EXPECT_EQ(w->memOnde->text(), "");

    // With a code set, Salva stores the card as article 1, carrying the values just applied.
    w->txtCodice->setText("P1");
    QTest::mouseClick(w->cmdSalva, Qt::LeftButton);
    const CardRecord saved = article(1);
    EXPECT_EQ(saved.value("Consumo"), "C");
    EXPECT_EQ(saved.value("Rumore"), "72");
    EXPECT_EQ(saved.value("Marca"), "Michelin");
}

TEST_F(MagazzinoDialogs, TyreDialogShowsTheStartOfLongNamesBothWays)
{
    // Three repeats make a model far wider than its field.
    const QString model = QStringLiteral("Modello con una denominazione molto lunga ").repeated(3).trimmed();
    w->txtModello->setText(model);
    withDialog<TfrmDatiPneumatici>(w->btnPneumatici, [&](TfrmDatiPneumatici* d) {
        EXPECT_EQ(d->txtModello->cursorPosition(), 0);
        d->txtModello->setFocus(Qt::TabFocusReason);
        // The cursor is moved to the end before Return, to show that leaving the field puts it
        // back at 0.
        d->txtModello->end(false);
        QTest::keyClick(d->txtModello, Qt::Key_Return);
        EXPECT_EQ(d->txtModello->cursorPosition(), 0);
        QTest::mouseClick(d->btnApplica, Qt::LeftButton);
    });
    EXPECT_EQ(w->txtModello->text(), model);
    // The card's field also shows the start of the name after Apply.
    EXPECT_EQ(w->txtModello->cursorPosition(), 0);
}
