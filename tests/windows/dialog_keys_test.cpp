#include "TestSupport.h"
#include "common/ui/Widgets.h"
#include "shell/CambiaPassword.h"
#include "common/ui/Guida.h"
#include "shell/Splash.h"
#include "suppliers/ExpFornitori.h"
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

namespace {
class DialogKeys : public ProgramFixture {};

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
        std::unique_ptr<QWidget> w(c.make());
        w->show();
        QApplication::setActiveWindow(w.get());
        QWidget* target = w.get();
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
    // The caption is white on a coloured tile: no white may touch the tile's left or right edge.
    for (const char* caption : {"XLS", "PDF", "Esci", "Nuovo", "Duplica", "Salva", "?"}) {
        SCOPED_TRACE(caption);
        const QImage img = MakePicture(caption, QSize(64, 64), QColor(0x1E, 0x7B, 0x45)).toImage();
        int whiteAtEdges = 0;
        for (int y = 8; y < img.height() - 8; ++y)
            for (int x : {1, 2, 3, img.width() - 4, img.width() - 3, img.width() - 2}) {
                const QColor c = img.pixelColor(x, y);
                if (c.alpha() > 128 && c.red() > 200 && c.green() > 200 && c.blue() > 200) ++whiteAtEdges;
            }
        EXPECT_EQ(whiteAtEdges, 0);
    }
}
