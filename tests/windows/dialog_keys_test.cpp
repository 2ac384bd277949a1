/*
 * Checks two dialog behaviours under the shared program fixture. One test builds each dialog
 * fresh, shows and activates it, optionally types into a named line edit, then sends Esc to
 * whatever holds the focus and expects the dialog hidden, with no messages recorded by the
 * fixture. The other shows the supplier exporter and a supplier card, captures each picture
 * command as drawn, and scans its middle band for white pixels. It requires some white and none
 * near the left or right edge.
 */
#include "OpenCard.h"
#include "Shown.h"
#include "TestSupport.h"
#include "common/ui/PictureCommand.h"
#include "shell/CambiaPassword.h"
#include "common/ui/Guida.h"
#include "shell/Splash.h"
#include "suppliers/ExpFornitori.h"
#include "suppliers/Fornitori.h"
#include "suppliers/RicontattaFor.h"
#include "suppliers/TrovaFornitori.h"
#include "validators/AllegaCartella.h"
#include "validators/Carta.h"
#include "validators/CodFisc.h"
#include "validators/Iban.h"
#include "validators/PartitaIva.h"
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {
class DialogKeys : public ProgramFixture {};

// Each case makes its own dialog; field and text are either both set or both null.
struct EscCase {
    const char* name;
    std::function<QWidget*()> make;
    const char* field;  // typed into before Esc, or null
    const char* text;
};
}  // namespace

TEST_F(DialogKeys, EscClosesEveryDialogWithCancelOrClose)
{
    const EscCase cases[] = {
        {"fiscal code", [] { return new TfrmCodFisc; }, "txtCodFisc", "rssmra"},
        {"VAT number", [] { return new TfrmPartitaIva; }, "txtPartitaIva", "0000"},
        {"card number", [] { return new TfrmCarta; }, "txtNumero", "4111"},
        {"IBAN", [] { return new TfrmIban; }, "txtIban", "IT60"},
        {"help", [] { return new TfrmGuida; }, nullptr, nullptr},
        {"about", [] { return new TfrmSplash; }, nullptr, nullptr},
        {"attachments", [] { return new TfrmAllegaCartella; }, "txtDesc01", "contratto"},
        {"supplier search", [] { return new TfrmTrovaFornitori; }, "txtDitta", "ros"},
        {"suppliers to recontact", [] { return new TfrmRicontattaFor; }, "txtTrova", "ros"},
        {"supplier export", [] { return new TfrmExpFornitori; }, nullptr, nullptr},
        {"password change", [] { return new TfrmCambiaPassword; }, "txtPasswordOld", "vecchia"},
    };
    for (const EscCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The unique_ptr deletes each dialog at the end of its iteration, so no case sees a window
        // left over from another.
        std::unique_ptr<QWidget> w(c.make());
        w->show();
        QApplication::setActiveWindow(w.get());
        QWidget* target = w.get();
        // Typing first checks that Esc still closes the dialog after a field has taken keys, not
        // only when it is untouched.
        if (c.field) {
            target = w->findChild<QLineEdit*>(c.field);
            ASSERT_NE(target, nullptr);
            target->setFocus();
            QTest::keyClicks(target, c.text);
        } else if (w->focusWidget()) {
            target = w->focusWidget();
        }
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible());
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(DialogKeys, CommandCaptionsFitTheirPictures)
{
    // Each caption shows white on its coloured tile, as the window shows it: in the tile's middle
    // rows, and nowhere touching its left or right side.
    TfrmExpFornitori exporter;
    const auto card = OpenCard<TfrmFornitori, &frmFornitori>();
    const std::pair<QWidget*, std::vector<const char*>> windows[] = {
        {&exporter, {"cmdEsporta", "cmdGuida", "cmdEsci"}},
        {card.get(),
         {"cmdNuovo", "cmdDuplica", "cmdFile", "cmdSalva", "cmdTrova", "cmdAnteprima", "cmdStampa", "cmdPDF",
          "cmdRicontatta", "cmdEsporta", "cmdGuida", "cmdEsci"}},
    };
    for (const auto& [window, names] : windows) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        for (const char* name : names) {
            SCOPED_TRACE(name);
            auto* command = window->findChild<PictureCommand*>(QLatin1String(name));
            ASSERT_TRUE(command);
            const QImage shown = ShownImage(command);
            ASSERT_FALSE(shown.isNull());
            // A pixel counts as white when all three channels exceed 200. Rows run from height/4
            // up to but not including 3*height/4, e.g. rows 8 to 23 of a 32-pixel tile, and the
            // outermost column on each side is skipped.
            int white = 0, whiteAtSides = 0;
            for (int y = shown.height() / 4; y < shown.height() * 3 / 4; ++y)
                for (int x = 1; x < shown.width() - 1; ++x) {
                    const QColor c = shown.pixelColor(x, y);
                    if (c.red() <= 200 || c.green() <= 200 || c.blue() <= 200) continue;
                    ++white;
                    // With width 32, x stops at 30, so columns 1 to 3 and 28 to 30 count as
                    // touching a side.
                    if (x <= 3 || x >= shown.width() - 4) ++whiteAtSides;
                }
            EXPECT_GT(white, 0);
            EXPECT_EQ(whiteAtSides, 0);
        }
        // Hiding before the next window leaves only one window under test on screen.
        window->hide();
    }
}
