#include "TestSupport.h"
#include "common/archive.h"
#include "common/ui/CardWindow.h"
#include "suppliers/Fornitori.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
class FornitoriWindow : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        w = new TfrmFornitori;
        frmFornitori = w;
        w->show();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    void TearDown() override
    {
        frmFornitori = nullptr;
        delete w;
        ProgramFixture::TearDown();
    }
    TfrmFornitori* w = nullptr;
};
}

TEST_F(FornitoriWindow, Smoke)
{
    QTest::keyClicks(w->txtDitta, "Rossi Ricambi");
    w->cmdSalvaClick();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio."));
    EXPECT_EQ(w->lblPosizione->text(), "1");
    EXPECT_EQ(readFile("Fornitori.pro").size(), 3643);
}
