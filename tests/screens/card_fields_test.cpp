/*
 * Checks, on the run's own screen, that card windows give each text field room for its usual value
 * and for the longest realistic one, that every hint fits the hint line, that the tyre dialog
 * opens each value at its start and moves through its fields by Return, and that a field too
 * narrow for its value shows the value in a tooltip. Room is measured by ShownWidth, which moves
 * the cursor across a value and reads how far it travelled, rather than by widget sizes. Cards are
 * opened with OpenCard and ShowCard. The tyre dialog is checked inside the handler given to
 * setModalHandler, which receives the dialog the card opens.
 */
#include "OpenCard.h"
#include "ShownTip.h"
#include "common/ui/Modal.h"
#include "TestSupport.h"
#include "customers/Clienti.h"
#include "deadlines/Scadenzario.h"
#include "fleet/Flotta.h"
#include "suppliers/Fornitori.h"
#include "warehouse/DatiPneumatici.h"
#include "warehouse/ExpMagazzino.h"
#include "warehouse/Magazzino.h"
#include "common/ui/FieldText.h"
#include "common/ui/LineEdit.h"
#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <memory>

// Every card field is wide enough for the value it usually holds, on the screen of the run.
namespace {

// The pixels of text the edit shows at once: moving the cursor from the start to the end of a
// text too long for it scrolls it, so the distance the cursor travels is the room.
int ShownWidth(QLineEdit* e, const QString& text)
{
    // For a text that fits, the cursor travels the text's full advance. For one that does not, the
    // end position scrolls the text, so the cursor stops near the right edge. A 300 px value in a
    // field showing 200 px therefore measures about 200 and fails the check. Each repaint lets the
    // edit update its scroll before the cursor rectangle is read.
    e->setText(text);
    e->setCursorPosition(0);
    e->repaint();
    const int start = e->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    e->setCursorPosition(int(text.size()));
    e->repaint();
    const int end = e->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    // Leaves the field showing its start again, as the tests after a measurement expect.
    e->setCursorPosition(0);
    return end - start;
}

// A field's object name and a value that field must show whole.
struct Typical {
    const char* field;
    const char* value;
};

const char* const kName = "Bianchi Giulia Niccol\u00F2 Ernesta";   // a person, 30 characters
const char* const kCompany = "Autoricambi Bianchi Giulia Srl";          // a company, 30 characters
const char* const kPhone = "+39 0543 1234567";
const char* const kFiscal = "BNCGLI80A41D704X";
const char* const kIban = "IT60X0542811101000000123456";
const char* const kCard = "4111111111111111111";
const char* const kTown = "San Giovanni in Persiceto";
const char* const kMail = "giulia.bianchi@autoricambi.it";
// The longest real ones of their kind: an Italian comune of 34 characters, a company of 50, a
// certified mail address.
const char* const kLongTown = "San Valentino in Abruzzo Citeriore";
const char* const kLongCompany = "Autoricambi e Accessori Bianchi Giulia & C. S.n.c.";
const char* const kLongMail = "amministrazione@pec.autoricambibianchi.it";
// Number and money fields are checked at their widest digits, "9" being among the widest of them.
const char* const kWhole = "999999999999999";  // a number field's 15 characters
const char* const kMoney = "9999999999,99";
const char* const kChassis = "WDD2050041F123456";
const char* const kPlate = "AB123CD";
const char* const kDate = "05/03/2024";

// A card window to open and the fields to check on it; a field may be listed more than once, with
// different values.
struct WindowCase {
    const char* name;
    std::function<std::shared_ptr<QWidget>()> make;
    std::vector<Typical> fields;
};

class CardFields : public ProgramFixture {};

}  // namespace

TEST_F(CardFields, EveryFieldShowsItsTypicalValueWhole)
{
    const WindowCase windows[] = {
        {"frmFornitori", [] { return OpenCard<TfrmFornitori, &frmFornitori>(); },
         {{"txtDitta", kCompany}, {"txtDitta", kLongCompany}, {"txtTitolare", kName}, {"txtRecapito", kPhone},
          {"txtProvRes", "FC"}, {"txtComuneRes", kTown}, {"txtComuneRes", kLongTown}, {"txtCapRes", "47121"},
          {"txtTelCasa", kPhone}, {"txtTelUff", kPhone}, {"txtTelCel", kPhone}, {"txtFax", kPhone},
          {"txtEmail", kMail}, {"txtEmail", kLongMail}, {"txtCodFisc", kFiscal}, {"txtCarta", kCard},
          {"txtScadeCarta", "12/2026"}, {"txtPartitaIva", "01234567890"}, {"txtIban", kIban}}},
        {"frmMagazzino", [] { return OpenCard<TfrmMagazzino, &frmMagazzino>(); },
         {{"txtCodice", "0 986 494 633 BOSCH"}, {"txtTipologia", "Pneumatici invernali"},
          {"txtMarca", "Magneti Marelli"}, {"txtModello", "Classe C 220 d SW"},
          {"txtFornitore", kCompany}, {"txtFornitore", kLongCompany}, {"txtRecapiti", kPhone},
          {"txtData", kDate},
          {"txtDocumento", "Fattura n. 1234/2024"}, {"txtGiacenza", kWhole}, {"txtSottoscorta", kWhole},
          {"txtCosto", kMoney}, {"txtValore", kMoney}, {"txtPrezzo", kMoney}, {"txtPercIva", "22"},
          {"txtPrezzo_con_Iva", kMoney}, {"txtCosto", kWhole}, {"txtValore", kWhole}, {"txtPrezzo", kWhole},
          {"txtPrezzo_con_Iva", kWhole}}},
        {"frmFlotta", [] { return OpenCard<TfrmFlotta, &frmFlotta>(); },
         {{"txtVeicolo", "Autovettura"}, {"txtMarca", "Mercedes-Benz"}, {"txtModello", "Classe C 220 d SW"},
          {"txtColore", "Grigio metallizzato"}, {"txtAlimentazione", "Gasolio"}, {"txtTarga", kPlate},
          {"txtTelaio", kChassis}, {"txtImmatricolazione", kDate}, {"txtCilindrata", "2143"},
          {"txtCavalli", "20"}, {"txtDataAcq", kDate}, {"txtPrezzoAcq", "45000,00"},
          {"txtTelepass", "123456789012"}, {"txtPosti", "5"}, {"txtPeso", "2,5"},
          {"txtViacard", "1234 5678 9012 3456"}, {"txtLitro", "18"}, {"txtUso", "Trasporto persone"},
          {"txtAssi", "2"}, {"txtAmbientale", "Euro 6d"}, {"txtCompagnia", "Assicurazioni Generali S.p.A."},
          {"txtCompagnia", kLongCompany}, {"txtStato", "Ottimo"}, {"txtConducente", kName},
          {"txtConducente", kLongCompany}, {"txtCodFisc", kFiscal}, {"txtRecapito", kPhone}}},
        {"frmClienti", [] { return OpenCard<TfrmClienti, &frmClienti>(); },
         {{"txtCliente", kName}, {"txtCliente", kCompany}, {"txtCliente", kLongCompany}, {"txtDataNasc", kDate},
          {"txtComuneNasc", kTown}, {"txtComuneNasc", kLongTown}, {"txtProvNasc", "BO"}, {"txtSesso", "F"},
          {"txtRecapito", kPhone}, {"txtProvRes", "FC"}, {"txtComuneRes", kTown}, {"txtComuneRes", kLongTown},
          {"txtCapRes", "47121"}, {"txtTelCasa", kPhone}, {"txtTelUff", kPhone}, {"txtTelCel", kPhone},
          {"txtFax", kPhone}, {"txtEmail", kMail}, {"txtEmail", kLongMail}, {"txtCodFisc", kFiscal},
          {"txtCarta", kCard}, {"txtScadeCarta", "12/2026"}, {"txtPartitaIva", "01234567890"}, {"txtIban", kIban},
          {"txtVeicolo", "Autovettura"}, {"txtMarca", "Mercedes-Benz Classe C 220 d"},
          {"txtColore", "Grigio metallizzato"}, {"txtImmatricolazione", kDate}, {"txtAlimentazione", "Gasolio"},
          {"txtTarga", kPlate}}},
        {"frmScadenzario",
         [] { return OpenCard<TfrmScadenzario, &frmScadenzario>(); },
         {{"txtGiorno", "31"}, {"txtMese", "settembre"}, {"txtOreApp", "23"}, {"txtMinutiApp", "45"},
          {"txtAvviso", "999"}, {"txtConducente", kName}, {"txtConducente", kLongCompany}, {"txtCodFisc", kFiscal},
          {"txtRecapito", kPhone},
          {"txtVeicolo", "Autovettura"}, {"txtMarca", "Mercedes-Benz"}, {"txtModello", "Classe C 220 d SW"},
          {"txtColore", "Grigio metallizzato"}, {"txtAlimentazione", "Gasolio"}, {"txtTarga", kPlate},
          {"txtManutenzione", "Tagliando e cambio olio motore"}, {"txtCosto", kMoney},
          {"txtContatto", kName}}},
    };
    for (const WindowCase& wc : windows) {
        SCOPED_TRACE(wc.name);
        const std::shared_ptr<QWidget> w = wc.make();
        ASSERT_TRUE(ShowCard(w.get(), true));
        // Lets the window settle its geometry before checking that its frame lies inside the
        // primary screen's available area.
        QApplication::processEvents();
        EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(w->frameGeometry()));
        for (const Typical& t : wc.fields) {
            auto* control = w->findChild<QWidget*>(QLatin1String(t.field));
            ASSERT_TRUE(control) << t.field;
            // A control may be a composite widget; the measurement needs the QLineEdit that shows
            // its text.
            QLineEdit* e = LineEditOf(control);
            ASSERT_TRUE(e) << t.field;
            // The needed widths are measured in the edit's own font, so the font is pinned as
            // well: Verdana, bold, 12 points.
            EXPECT_EQ(e->font().family(), QStringLiteral("Verdana")) << t.field;
            EXPECT_TRUE(e->font().bold()) << t.field;
            EXPECT_EQ(e->font().pointSize(), 12) << t.field;
            const QString value = QString::fromUtf8(t.value);
            const int needed = e->fontMetrics().horizontalAdvance(value);
            // One pixel of tolerance allows for rounding of the cursor rectangle centres.
            EXPECT_GE(ShownWidth(e, value), needed - 1) << t.field << " \"" << t.value << "\" needs " << needed
                                                       << " px, the field is " << e->width() << " px";
        }
    }
}

namespace {
// Whether the label shows text on one line, whole, in its own font.
bool FitsLine(const QLabel* line, const QString& text)
{
    // The room is the contents width minus the margin on both sides and the indent: a 600 px
    // contents rect with margin 2 and indent 0 leaves 596 px.
    const int room = line->contentsRect().width() - 2 * line->margin() - line->indent();
    return line->fontMetrics().horizontalAdvance(text) <= room;
}

// Every hint a window writes into its hint line: the pointer entering each of its widgets.
QStringList HintsOf(QWidget* window, QLabel* line)
{
    // Clearing the line before each enter event means a widget that writes no hint leaves it empty
    // and adds nothing. Repeated hints are kept once. The leave event ends each hover before the
    // next widget is entered.
    QStringList hints;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!c->isVisible()) continue;
        line->clear();
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(c, &enter);
        if (!line->text().isEmpty() && !hints.contains(line->text())) hints << line->text();
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(c, &leave);
    }
    return hints;
}
}  // namespace

TEST_F(CardFields, EveryHintFitsItsLine)
{
    // atLeast is a lower bound, so a window whose hints stop being written fails even if the few
    // that remain fit.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<QWidget>()> make;
        int atLeast;  // hints the window has
    };
    const Case windows[] = {
        {"frmFornitori", [] { return OpenCard<TfrmFornitori, &frmFornitori>(); }, 22},
        {"frmMagazzino", [] { return OpenCard<TfrmMagazzino, &frmMagazzino>(); }, 23},
        {"frmFlotta", [] { return OpenCard<TfrmFlotta, &frmFlotta>(); }, 19},
        {"frmClienti", [] { return OpenCard<TfrmClienti, &frmClienti>(); }, 23},
        {"frmScadenzario",
         [] { return OpenCard<TfrmScadenzario, &frmScadenzario>(); },
         19},
        {"frmExpMagazzino", [] { return std::make_shared<TfrmExpMagazzino>(); }, 3},
    };
    for (const Case& c : windows) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<QWidget> w = c.make();
        ASSERT_TRUE(ShowCard(w.get(), true));
        auto* line = w->findChild<QLabel*>(QStringLiteral("panInfo"));
        ASSERT_TRUE(line);
        // The text the line opens with must fit as well, not only the hints.
        const QString start = line->text();
        EXPECT_TRUE(FitsLine(line, start)) << start.toStdString();
        const QStringList hints = HintsOf(w.get(), line);
        EXPECT_GE(hints.size(), c.atLeast);
        for (const QString& hint : hints)
            EXPECT_TRUE(FitsLine(line, hint)) << hint.toStdString() << ": " << line->fontMetrics().horizontalAdvance(hint)
                                              << " px on a line of " << line->contentsRect().width();
    }
}

TEST_F(CardFields, TyreDialogShowsItsValuesWholeFromTheirStart)
{
    const std::shared_ptr<TfrmMagazzino> card = OpenCard<TfrmMagazzino, &frmMagazzino>();
    ASSERT_TRUE(ShowCard(card.get(), true));
    // A brand and a model far longer than their fields, so a field that opened at the end of its
    // value would show something other than its start.
    const QString brand = QStringLiteral("Bridgestone Italia Sales S.r.l. - Divisione pneumatici vettura e trasporto");
    const QString model = QStringLiteral("Turanza All Season 6 Enliten 205/55 R16 94V XL con protezione cerchio");
    card->txtMarca->setText(brand);
    card->txtModello->setText(model);
    // Tyre label values up to their twelve characters.
    card->memConsumo->setText(QStringLiteral("B (classe 2)"));
    card->memAderenza->setText(QStringLiteral("A (classe 1)"));
    card->memRumore->setText(QString::fromUtf8("71,5 ± 1,0"));
    card->memOnde->setText(QStringLiteral("2 (71,5 dB)"));

    bool seen = false;
    // ASSERT failures inside this lambda return only from the lambda. reject at its end closes the
    // dialog, so the click below returns.
    setModalHandler([&](QDialog* d) {
        seen = true;
        auto* dialog = qobject_cast<TfrmDatiPneumatici*>(d);
        ASSERT_TRUE(dialog);
        QApplication::processEvents();
        EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(dialog->frameGeometry()));
        const std::pair<QWidget*, QString> values[] = {
            {dialog->txtMarca, brand},
            {dialog->txtModello, model},
            {dialog->txtConsumo, card->memConsumo->text()},
            {dialog->txtAderenza, card->memAderenza->text()},
            {dialog->txtRumore, card->memRumore->text()},
            {dialog->txtOnde, card->memOnde->text()},
        };
        // Each field opens on the start of its value, the one with the focus too.
        EXPECT_TRUE(dialog->txtMarca->hasFocus());
        for (const auto& [field, value] : values) {
            SCOPED_TRACE(field->objectName().toStdString());
            QLineEdit* e = LineEditOf(field);
            ASSERT_TRUE(e);
            EXPECT_EQ(e->text(), value);
            EXPECT_EQ(e->cursorPosition(), 0);
        }
        // The four tyre values show whole: those it opened with, every item of the lists, and any
        // twelve characters.
        const QString twelve(12, QLatin1Char('M'));
        for (const auto& [field, value] : values) {
            if (field == dialog->txtMarca || field == dialog->txtModello) continue;
            SCOPED_TRACE(field->objectName().toStdString());
            QLineEdit* e = LineEditOf(field);
            QStringList shown{value, twelve};
            // For a combo box, every item in its list must fit too.
            if (auto* c = qobject_cast<QComboBox*>(field)) {
                EXPECT_GT(c->count(), 0);
                for (int i = 0; i < c->count(); ++i) shown << c->itemText(i);
            }
            for (const QString& v : shown) {
                const int needed = e->fontMetrics().horizontalAdvance(v);
                EXPECT_GE(ShownWidth(e, v), needed - 1) << v.toStdString() << " needs " << needed << " px";
            }
        }
        // Moving through the fields by Return shows each one's start.
        for (const auto& [field, value] : values) {
            SCOPED_TRACE(field->objectName().toStdString());
            LineEditOf(field)->setText(value);
        }
        // Each Return moves the focus on; the field that receives it must show its start with the
        // whole text selected.
        for (int i = 0; i < 6; ++i) {
            QWidget* now = QApplication::focusWidget();
            ASSERT_TRUE(now);
            QTest::keyClick(now, Qt::Key_Return);
            QLineEdit* e = LineEditOf(QApplication::focusWidget());
            ASSERT_TRUE(e);
            EXPECT_EQ(e->cursorPosition(), 0) << e->objectName().toStdString();
            EXPECT_EQ(e->selectedText(), e->text()) << e->objectName().toStdString();
        }
        dialog->reject();
    });
    QTest::mouseClick(card->btnPneumatici, Qt::LeftButton);
    // seen proves the click opened the dialog and the checks in the handler ran.
    EXPECT_TRUE(seen);
}

// A field too narrow for its value shows it in its tooltip as typed: markup and all, wrapped to
// the screen.
TEST_F(CardFields, AFieldTooNarrowForItsTextShowsItWholeInItsTooltip)
{
    const std::shared_ptr<TfrmClienti> w = OpenCard<TfrmClienti, &frmClienti>();
    ASSERT_TRUE(ShowCard(w.get(), true));
    // The tooltip checks need the card to be the active window.
    QApplication::setActiveWindow(w.get());
    auto* name = w->findChild<QLineEdit*>(QStringLiteral("txtCliente"));
    auto* notes = w->findChild<QLineEdit*>(QStringLiteral("txtNote"));
    auto* town = w->findChild<QLineEdit*>(QStringLiteral("txtComuneNasc"));
    ASSERT_TRUE(name && notes && town);
    // A picture beside the archives, that a note naming it must not show.
    const QString photo = filePath(QStringLiteral("foto.png"));
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(photo));
    const QString call = QStringLiteral("Chiede un preventivo per la sostituzione della frizione e del volano bimassa; "
                                        "richiamare dopo le 18 sul cellulare, il numero di casa non risponde mai. ");
    struct Case {
        QLineEdit* field;
        QString value;
        bool tip;
    };
    // The long town and the long company fit and get no tooltip. The same company in capitals, the
    // 250-character notes, notes with markup or an image, and a word with nowhere to break all
    // need one.
    const Case cases[] = {
        {town, QString::fromUtf8(kLongTown), false},
        {name, QString::fromUtf8(kLongCompany), false},
        // A company written in capitals is wider than the card has room for.
        {name, QString::fromUtf8(kLongCompany).toUpper(), true},
        {notes, call.repeated(2).left(250), true},
        {notes, (QStringLiteral("<b>Consegnare</b> al banco  &amp;  non in officina: ") + call).left(250), true},
        {notes, QStringLiteral("<img src=\"%1\"> <a href=\"x\">foto</a> ").arg(photo) + call, true},
        // One word without blanks nor any other place to break it, wider than the screen.
        {notes, QStringLiteral("CODICEFORNITORE0986494633BOSCH").repeated(9).left(250), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        // setText cuts a value down to maxLength, so each value must be no longer than the field
        // allows for the tooltip to be compared against it whole.
        ASSERT_LE(c.value.size(), c.field->maxLength());
        c.field->setText(c.value);
        // Cursor at 0 so the field shows the start of its value when the tooltip is asked for.
        c.field->setCursorPosition(0);
        const ShownTip tip = TipOver(c.field, c.field->rect().center());
        EXPECT_EQ(tip.shown, c.tip);
        if (c.tip) {
            EXPECT_TRUE(ShowsAsTyped(tip, c.value));
        }
    }
    // Hides the last tooltip so it does not carry over into later tests.
    QToolTip::hideText();
}
