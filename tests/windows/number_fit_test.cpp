// A computed or completed number longer than its field is refused by the operation that made
// it, never stored cut.
#include "ArticleWindowFixture.h"
#include "ArticleMessages.h"
#include "DeadlineWindowFixture.h"
#include "ModalWindow.h"
#include "Unwritable.h"
#include "UserInput.h"
#include "common/ui/Modal.h"
#include "common/ui/PictureCommand.h"
#include "warehouse/Giacenza.h"
#include "warehouse/Magazzino.h"
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>

namespace {
using Msg::Kind;
using namespace ArticleMessages;
using Texts = std::map<QString, QString>;

const QString kTotale = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente la giacenza attuale e la quantit\u00E0 da "
    "aggiungere o sottrarre.");

class ArticleNumbers : public ArticleWindowFixture {
protected:
    QLineEdit* edit(const QString& name) const { return w->findChild<QLineEdit*>(name); }
    // The article's number fields, by name.
    Texts numbers() const
    {
        Texts t;
        for (const char* name : {"txtGiacenza", "txtSottoscorta", "txtCosto", "txtValore", "txtPrezzo", "txtPercIva",
                                 "txtPrezzo_con_Iva"})
            t[name] = edit(name)->text();
        return t;
    }
    void set(const Texts& texts)
    {
        for (const auto& [name, text] : texts) edit(name)->setText(text);
    }
};
}  // namespace

TEST_F(ArticleNumbers, ComputationsRefuseAResultLongerThanItsFieldAndChangeNothing)
{
    const QString n15 = QStringLiteral("999999999999999");
    const struct {
        const char* what;
        QPushButton* TfrmMagazzino::*button;
        Texts before;
        Kind kind;
        QString warning;
    } cases[] = {
        {"Calcola valore, cost and stock of 15 nines", &TfrmMagazzino::btnValore,
         {{"txtCosto", n15}, {"txtGiacenza", n15}, {"txtValore", "3,00"}}, Kind::Warning, kValore},
        {"Calcola valore, 17 characters with the decimals", &TfrmMagazzino::btnValore,
         {{"txtCosto", "12345678,91"}, {"txtGiacenza", "1000000"}, {"txtValore", "3,00"}}, Kind::Warning, kValore},
        {"Calcola, 121999999999999,00", &TfrmMagazzino::btnCalcola,
         {{"txtPrezzo", "99999999999999"}, {"txtPercIva", "22"}, {"txtPrezzo_con_Iva", "5,00"}}, Kind::Warning,
         kCalcola},
        {"Calcola, 15 nines at 22 % (1220000000000000,00)", &TfrmMagazzino::btnCalcola,
         {{"txtPrezzo", n15}, {"txtPercIva", "22"}, {"txtPrezzo_con_Iva", "5,00"}}, Kind::Warning, kCalcola},
        {"Calcola, 15 nines and their decimals", &TfrmMagazzino::btnCalcola,
         {{"txtPrezzo", n15}, {"txtPercIva", "0"}, {"txtPrezzo_con_Iva", "5,00"}}, Kind::Warning, kCalcola},
        {"Scorpora, price with VAT of 15 nines", &TfrmMagazzino::btnScorpora,
         {{"txtPrezzo", "1,00"}, {"txtPercIva", "22"}, {"txtPrezzo_con_Iva", n15}}, Kind::Warning, kScorpora},
    };
    // A saved card, whose record must stay as it is.
    set({{"txtCodice", "ART1"}, {"txtCosto", "2,00"}, {"txtGiacenza", "3"}, {"txtPrezzo", "10,00"},
         {"txtPercIva", "22"}});
    QTest::mouseClick(w->cmdSalva, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, kInserted);
    const QByteArray saved = readFile(TfrmMagazzino::kFileName);
    ASSERT_FALSE(saved.isEmpty());
    const Texts savedNumbers = numbers();

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        set(savedNumbers);
        set(c.before);
        const Texts before = numbers();
        messages.clear();
        QTest::mouseClick(w->*c.button, Qt::LeftButton);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_STREQ(KindName(messages[0].kind), KindName(c.kind));
        EXPECT_EQ(messages[0].text, c.warning);
        EXPECT_EQ(numbers(), before);
        EXPECT_EQ(readFile(TfrmMagazzino::kFileName), saved);
    }
}

TEST_F(ArticleNumbers, SaveRefusedForANumberThatDoesNotFitShowsItsComputationsWarning)
{
    const QString n15 = QStringLiteral("999999999999999");
    // Card 1 is saved as the clerk typed it; card 2 holds numbers an older version wrote in
    // exponent form.
    addArticle({{"Codice", "ART1"}, {"QtaGiacenza", "3"}, {"QtaSottoscorta", "1"}, {"Costo", "2,00"},
                {"ValoreGiacenza", "6,00"}, {"Prezzo", "10,00"}, {"PercIva", "22"}, {"Prezzo_con_Iva", "12,20"}});
    addArticle({{"Codice", "ART2"}, {"QtaGiacenza", "2E15"}, {"QtaSottoscorta", "1"}, {"Costo", "0,00"},
                {"ValoreGiacenza", "0,00"}, {"Prezzo", "0,00"}, {"PercIva", "0"}, {"Prezzo_con_Iva", "0,00"}});
    addArticle({{"Codice", "ART3"}, {"QtaGiacenza", "5"}, {"QtaSottoscorta", "1E15"}, {"Costo", "0,00"},
                {"ValoreGiacenza", "0,00"}, {"Prezzo", "0,00"}, {"PercIva", "0"}, {"Prezzo_con_Iva", "0,00"}});
    const QByteArray archive = readFile(TfrmMagazzino::kFileName);

    const struct {
        const char* what;
        PictureCommand* TfrmMagazzino::*arrow;  // the card to load
        int arrows;                        // ... and how many times "Avanti" after it
        std::vector<std::pair<QLineEdit* TfrmMagazzino::*, QString>> typed;
        QString warning;
        QLineEdit* TfrmMagazzino::*focus;
    } cases[] = {
        {"price of 15 nines at 22 %", &TfrmMagazzino::cmdPrimo, 0,
         {{&TfrmMagazzino::txtPrezzo, n15}, {&TfrmMagazzino::txtPercIva, "22"}}, kCalcola,
         &TfrmMagazzino::txtPrezzo_con_Iva},
        {"cost and stock of 15 nines", &TfrmMagazzino::cmdPrimo, 0,
         {{&TfrmMagazzino::txtCosto, n15}, {&TfrmMagazzino::txtGiacenza, n15}}, kValore, &TfrmMagazzino::txtValore},
        {"stock 2E15 from the archive", &TfrmMagazzino::cmdPrimo, 1, {}, kValore, &TfrmMagazzino::txtGiacenza},
        {"threshold 1E15 from the archive", &TfrmMagazzino::cmdUltimo, 0, {}, kValore, &TfrmMagazzino::txtSottoscorta},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTest::mouseClick(w->*c.arrow, Qt::LeftButton);
        for (int i = 0; i < c.arrows; ++i) QTest::mouseClick(w->cmdAvanti, Qt::LeftButton);
        for (const auto& [field, text] : c.typed) {
            (w->*field)->setFocus();
            QTest::keyClicks(w->*field, text);
            EXPECT_EQ((w->*field)->text(), text);
        }
        const Texts before = numbers();
        messages.clear();
        QTest::mouseClick(w->cmdSalva, Qt::LeftButton);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_STREQ(KindName(messages[0].kind), "warning");
        EXPECT_EQ(messages[0].text, c.warning);
        EXPECT_EQ(QApplication::focusWidget(), w->*c.focus);
        EXPECT_EQ(numbers(), before);
        EXPECT_EQ(readFile(TfrmMagazzino::kFileName), archive);
    }
}

TEST_F(ArticleNumbers, SaveThatTheArchiveRefusesStillShowsTheAccessWarning)
{
    addArticle({{"Codice", "ART0"}});
    Unwritable lock(filePath(TfrmMagazzino::kFileName));
    if (!lock.ok()) GTEST_SKIP() << "the system lets every file be written";
    set({{"txtCodice", "ART1"}, {"txtGiacenza", "3"}, {"txtPrezzo", "10,00"}, {"txtPercIva", "22"}});
    QTest::mouseClick(w->cmdSalva, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_STREQ(KindName(messages[0].kind), "warning");
    EXPECT_EQ(messages[0].text, kAccess);
}

TEST_F(ArticleNumbers, ResultsThatFitAreComputedAndSavedAsBefore)
{
    // 15 characters exactly: computed, shown and stored whole.
    set({{"txtCodice", "ART1"}, {"txtCosto", "999999999999,99"}, {"txtGiacenza", "1"}, {"txtPrezzo", "99999999999,99"},
         {"txtPercIva", "0"}});
    QTest::mouseClick(w->btnValore, Qt::LeftButton);
    EXPECT_EQ(w->txtValore->text(), "999999999999,99");
    QTest::mouseClick(w->btnCalcola, Qt::LeftButton);
    EXPECT_EQ(w->txtPrezzo_con_Iva->text(), "99999999999,99");
    QTest::mouseClick(w->cmdSalva, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, kInserted);
    EXPECT_EQ(article(1).value("ValoreGiacenza"), "999999999999,99");
    EXPECT_EQ(article(1).value("Prezzo_con_Iva"), "99999999999,99");

    // A typed number whose two decimals would not fit keeps its value, as it was stored before.
    const struct {
        QLineEdit* TfrmMagazzino::*field;
        const char* typed;
        const char* after;
    } exits[] = {
        {&TfrmMagazzino::txtCosto, "999999999999999", "999999999999999"},
        {&TfrmMagazzino::txtCosto, "099999999999999", "99999999999999"},
        {&TfrmMagazzino::txtPrezzo, "9999999999999,5", "9999999999999,5"},
        {&TfrmMagazzino::txtValore, "99999999999,5", "99999999999,50"},
        {&TfrmMagazzino::txtGiacenza, "999999999999999", "999999999999999"},
    };
    for (const auto& e : exits) {
        QLineEdit* field = w->*e.field;
        SCOPED_TRACE(field->objectName().toStdString());
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, QString::fromLatin1(e.typed));
        QTest::keyClick(field, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), field);
        EXPECT_EQ(field->text(), e.after);
    }
}

TEST_F(ArticleNumbers, StockDialogRefusesATotalTheCardCannotHold)
{
    const struct {
        const char* what;
        bool add;
        const char* stock;
        const char* quantity;
        const char* quantityLeft;  // as the field's exit leaves it
        bool typed = false;        // typed by keys, else set as a text the field already holds
    } cases[] = {
        {"15 nines + 12", true, "999999999999999", "12", "12"},
        {"15 nines + 12,3456789 (pasted)", true, "999999999999999", "12,3456789", "12"},
        {"below -99999999999999", false, "-99999999999999", "1", "1"},
        {"15 nines + 15 nines", true, "999999999999999", "999999999999999", "999999999999999", true},
        {"15 nines - 16 digits", false, "999999999999999", "1234567890123456", "1234567890123456", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w->txtGiacenza->setText(c.stock);
        EXPECT_TRUE(WithModal<TfrmGiacenza>(
            [&] { QTest::mouseClick(c.add ? w->btnAggiungi : w->btnSottrai, Qt::LeftButton); },
            [&](TfrmGiacenza* d) {
                QApplication::setActiveWindow(d);
                ASSERT_TRUE(QTest::qWaitForWindowActive(d));
                d->txtAggiunta->setFocus();
                if (c.typed) QTest::keyClicks(d->txtAggiunta, QString::fromLatin1(c.quantity));  // over its "0"
                else d->txtAggiunta->setText(c.quantity);
                ASSERT_EQ(d->txtAggiunta->text(), c.quantity);
                for (QPushButton* b : {d->btnTotale, d->btnAggiorna}) {
                    messages.clear();
                    QTest::mouseClick(b, Qt::LeftButton);
                    ASSERT_EQ(messages.size(), 1u);
                    EXPECT_STREQ(KindName(messages[0].kind), "warning");
                    EXPECT_EQ(messages[0].text, kTotale);
                    EXPECT_EQ(d->txtGiacenza->text(), c.stock);
                    EXPECT_EQ(d->txtAggiunta->text(), c.quantityLeft);
                    EXPECT_EQ(d->txtTotale->text(), c.stock);
                    EXPECT_EQ(QApplication::focusWidget(), d->txtAggiunta);
                    EXPECT_TRUE(d->isVisible());  // open, for the user to correct
                }
                QTest::mouseClick(d->btnChiudi, Qt::LeftButton);
            }));
        EXPECT_EQ(w->txtGiacenza->text(), c.stock);
    }
    EXPECT_EQ(readFile(TfrmMagazzino::kFileName), QByteArray());

    // The largest total that fits is written.
    messages.clear();
    w->txtGiacenza->setText("999999999999998");
    EXPECT_TRUE(WithModal<TfrmGiacenza>([&] { QTest::mouseClick(w->btnAggiungi, Qt::LeftButton); },
                                        [&](TfrmGiacenza* d) {
                                            d->txtAggiunta->setText("1");
                                            QTest::mouseClick(d->btnAggiorna, Qt::LeftButton);
                                            EXPECT_FALSE(d->isVisible());
                                        }));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(w->txtGiacenza->text(), "999999999999999");
}


TEST_F(ArticleNumbers, StockDialogTakesPastedAndDroppedQuantitiesByTheDigitRule)
{
    enum How { Paste, Drop };
    const struct {
        How how;
        const char* arriving;
        const char* start;  // the quantity's text before, selected for a paste
        const char* arrived;
        const char* left;   // as the field's exit leaves it
        const char* total;  // null: refused with the warning, the dialog open
    } cases[] = {
        {Paste, "1234567890123456", "0", "1234567890123456", "1234567890123456", nullptr},
        {Paste, "12345678901234567890", "0", "12345678901234567890", "12345678901234567890", nullptr},
        {Paste, " 42 ", "0", "42", "42", "50"},
        {Paste, "12,5", "0", "0", "0", "8"},
        {Paste, "1,23456789012346E15", "0", "0", "0", "8"},
        {Drop, "1234567890123456", "", "1234567890123456", "1234567890123456", nullptr},
        {Drop, "1,5", "", "", "0", "8"},
    };
    w->txtGiacenza->setText("8");
    EXPECT_TRUE(WithModal<TfrmGiacenza>(
        [&] { QTest::mouseClick(w->btnAggiungi, Qt::LeftButton); },
        [&](TfrmGiacenza* d) {
            QApplication::setActiveWindow(d);
            ASSERT_TRUE(QTest::qWaitForWindowActive(d));
            for (const auto& c : cases) {
                SCOPED_TRACE(c.arriving);
                d->txtAggiunta->setFocus();
                QTest::keyClick(d->txtAggiunta, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(d->txtAggiunta, Qt::Key_Delete);
                QTest::keyClicks(d->txtAggiunta, QString::fromLatin1(c.start));
                QTest::keyClick(d->txtAggiunta, Qt::Key_A, Qt::ControlModifier);
                if (c.how == Paste) {
                    QGuiApplication::clipboard()->setText(QString::fromLatin1(c.arriving));
                    QTest::keyClick(d->txtAggiunta, Qt::Key_V, Qt::ControlModifier);
                } else {
                    ::Drop(d->txtAggiunta, QString::fromLatin1(c.arriving));
                }
                EXPECT_EQ(d->txtAggiunta->text(), c.arrived);
                QTest::keyClick(d->txtAggiunta, Qt::Key_Tab);
                EXPECT_EQ(d->txtAggiunta->text(), c.left);
                messages.clear();
                QTest::mouseClick(d->btnTotale, Qt::LeftButton);
                EXPECT_EQ(d->txtGiacenza->text(), "8");
                if (c.total) {
                    EXPECT_TRUE(messages.empty());
                    EXPECT_EQ(d->txtTotale->text(), c.total);
                } else {
                    ASSERT_EQ(messages.size(), 1u);
                    EXPECT_EQ(messages[0].text, kTotale);
                    EXPECT_EQ(d->txtAggiunta->text(), c.left);
                }
                EXPECT_TRUE(d->isVisible());
            }
            QTest::mouseClick(d->btnChiudi, Qt::LeftButton);
        }));
    EXPECT_EQ(w->txtGiacenza->text(), "8");
}

namespace {
using DeadlineCost = DeadlineWindowFixture;
}

TEST_F(DeadlineCost, CostExitNeverCutsTheCompletedText)
{
    openYear("2024");
    const struct {
        const char* typed;
        const char* after;
    } cases[] = {
        {"999999999999999", "999999999999999"},   // ",00" would not fit: the number stays whole
        {"099999999999999", "99999999999999"},    // not "99999999999999," cut from ",00"
        {"9999999999999,5", "9999999999999,5"},
        {"999999999999,5", "999999999999,50"},
        {"79", "79,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        w->txtCosto->setFocus();
        w->txtCosto->clear();
        QTest::keyClicks(w->txtCosto, QString::fromLatin1(c.typed));
        QTest::keyClick(w->txtCosto, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), w->txtCosto);
        EXPECT_EQ(w->txtCosto->text(), c.after);
    }
}
