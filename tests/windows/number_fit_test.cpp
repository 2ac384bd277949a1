// A computed or completed number longer than its field is refused by the operation that made
// it, never stored cut.
#include "ArticleWindowFixture.h"
#include "ArticleMessages.h"
#include "DeadlineWindowFixture.h"
#include "ModalWindow.h"
#include "common/ui/Modal.h"
#include "common/ui/PictureCommand.h"
#include "warehouse/Giacenza.h"
#include "warehouse/Magazzino.h"
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>

namespace {
using Msg::Kind;
using namespace ArticleMessages;
using Texts = std::map<QString, QString>;

const QString kValore = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il costo e la giacenza prima di premere il "
    "pulsante Calcola valore.");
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
        QPushButton* TfrmMagazzino::*button;  // null: the save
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
        {"Calcola, 15 nines and their decimals", &TfrmMagazzino::btnCalcola,
         {{"txtPrezzo", n15}, {"txtPercIva", "0"}, {"txtPrezzo_con_Iva", "5,00"}}, Kind::Warning, kCalcola},
        {"Scorpora, price with VAT of 15 nines", &TfrmMagazzino::btnScorpora,
         {{"txtPrezzo", "1,00"}, {"txtPercIva", "22"}, {"txtPrezzo_con_Iva", n15}}, Kind::Warning, kScorpora},
        {"save, value too long", nullptr,
         {{"txtCosto", n15}, {"txtGiacenza", n15}, {"txtValore", "3,00"}}, Kind::Warning, kAccess},
        {"save, price with VAT too long", nullptr,
         {{"txtPrezzo", n15}, {"txtPercIva", "0"}, {"txtPrezzo_con_Iva", "5,00"}}, Kind::Warning, kAccess},
        {"save, whole stock too long (read from the archive)", nullptr,
         {{"txtGiacenza", "-1,5E14"}}, Kind::Warning, kAccess},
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
        if (c.button) QTest::mouseClick(w->*c.button, Qt::LeftButton);
        else QTest::mouseClick(w->cmdSalva, Qt::LeftButton);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_STREQ(KindName(messages[0].kind), KindName(c.kind));
        EXPECT_EQ(messages[0].text, c.warning);
        EXPECT_EQ(numbers(), before);
        EXPECT_EQ(readFile(TfrmMagazzino::kFileName), saved);
    }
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
    } cases[] = {
        {"15 nines + 12", true, "999999999999999", "12", "12"},
        {"15 nines + 12,3456789 (pasted)", true, "999999999999999", "12,3456789", "12"},
        {"below -99999999999999", false, "-99999999999999", "1", "1"},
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
                d->txtAggiunta->setText(c.quantity);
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
