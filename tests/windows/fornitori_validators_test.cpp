/*
 * Drives the supplier card window through its check buttons and its attachment dialog, and checks
 * both what each dialog reports and what the card keeps afterwards. The fixture reads and writes
 * the six attachment labels in one fixed order, so a test can set the card's state and compare it
 * as a single list. Each modal dialog is answered by a handler registered with setModalHandler
 * before the click that opens it. The collected messages hold the texts the window shows. The
 * attachment test then saves the record and reads the file back at fixed field offsets.
 */
#include "SupplierWindowFixture.h"
#include "TestSupport.h"
#include "common/ui/Modal.h"
#include "common/ui/PictureCommand.h"
#include "suppliers/Fornitori.h"
#include "validators/AllegaCartella.h"
#include "validators/CheckDialog.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// The real supplier window with its check buttons and attachments.
class FornitoriChecks : public SupplierWindowFixture {
protected:
    // The order is path then description for slots 1 to 3, the same order setLabels uses and the
    // tests' expected lists follow.
    QStringList labels() const
    {
        return {w->lblFile01->text(), w->lblDesc01->text(), w->lblFile02->text(),
                w->lblDesc02->text(), w->lblFile03->text(), w->lblDesc03->text()};
    }
    void setLabels(const QStringList& v)
    {
        QLabel* l[] = {w->lblFile01, w->lblDesc01, w->lblFile02, w->lblDesc02, w->lblFile03, w->lblDesc03};
        // The list must hold at least six strings; indexing a shorter list goes out of range.
        for (int i = 0; i < 6; ++i) l[i]->setText(v[i]);
    }
};

TEST_F(FornitoriChecks, EachCheckButtonGivesItsVerdict)
{
    // Field and button are pointers to members, so one loop can drive every check through the same
    // window w.
    struct Case {
        QLineEdit* TfrmFornitori::*field;
        QPushButton* TfrmFornitori::*button;
        const char* value;
        const char* dialog;
        QString verdict;
    };
    // The first two rows share the fiscal-code field and button but expect different dialogs: a
    // 16-character code opens TfrmCodFisc, while an 11-digit number opens TfrmPartitaIva.
    const Case cases[] = {
        {&TfrmFornitori::txtCodFisc, &TfrmFornitori::btnCodFisc, "RSSMRA85T10A562S", "TfrmCodFisc",
         QStringLiteral("Il codice fiscale digitato è VALIDO.")},
        {&TfrmFornitori::txtCodFisc, &TfrmFornitori::btnCodFisc, "00000000018", "TfrmPartitaIva",
         QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato rilasciato "
                        "dall'Ufficio IVA del Comune di Torino.")},
        {&TfrmFornitori::txtPartitaIva, &TfrmFornitori::btnPartitaIva, "00000001206", "TfrmPartitaIva",
         QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato rilasciato "
                        "dall'Ufficio IVA del Comune di Bologna 2.")},
        {&TfrmFornitori::txtCarta, &TfrmFornitori::btnCarta, "4111111111111111", "TfrmCarta",
         QStringLiteral("Il numero di carta di credito 4111111111111111 risulta valido.\r\n\r\n"
                        "La carta di credito è del tipo Visa.")},
        {&TfrmFornitori::txtIban, &TfrmFornitori::btnIban, "IT60X0542811101000000132456", "TfrmIban",
         QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // This is cleared per case so the size check below counts only this case's verdict.
        messages.clear();
        QString shown;
        QWidget* parent = nullptr;
        // The handler records the dialog's class and parent, presses its check button, and expects
        // the dialog already closed, so a single click yields the verdict.
        setModalHandler([&](QDialog* d) {
            shown = QString::fromLatin1(d->metaObject()->className());
            parent = d->parentWidget();
            QTest::mouseClick(static_cast<TCheckDialog*>(d)->btnControlla, Qt::LeftButton);
            EXPECT_FALSE(d->isVisible());
        });
        (w->*c.field)->setText(QString::fromLatin1(c.value));
        QTest::mouseClick(w->*c.button, Qt::LeftButton);
        EXPECT_EQ(shown, c.dialog);
        EXPECT_EQ(parent, w);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.verdict);
        EXPECT_EQ((w->*c.field)->text(), c.value);  // nothing comes back into the card
    }
}

// A path fills its room whole (a longer one is refused at choice); a longer description is cut.
TEST_F(FornitoriChecks, AttachmentsAreAppliedTrimmedAndSavedWithinTheRecord)
{
    // "/srv/" plus 245 characters gives a 250-character path, which exactly fills a path field.
    // The 260-character description is longer than that room.
    const QString longPath = QStringLiteral("/srv/") + QString(245, QLatin1Char('p'));
    const QString longDesc = QString(260, QLatin1Char('d'));
    // The chooser is replaced, so Sfoglia on slot 2 returns longPath without opening a real file
    // dialog.
    TfrmAllegaCartella::setFileChooser([&](QWidget*, const QString&, const QString&) { return longPath; });
    // The spaces around the first path check that the dialog receives it trimmed.
    setLabels({" /a/contratto.pdf ", "Contratto", "", "", "", ""});
    setModalHandler([&](QDialog* d) {
        auto* a = qobject_cast<TfrmAllegaCartella*>(d);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->lblMemory->text(), "fornitori");
        EXPECT_EQ(a->txtFile01->text(), "/a/contratto.pdf");
        EXPECT_EQ(a->txtDesc01->text(), "Contratto");
        QTest::mouseClick(a->btnSfoglia02, Qt::LeftButton);
        // Surrounding spaces are trimmed on Applica. The card keeps all 260 characters, and only
        // the saved record cuts them.
        a->txtDesc02->setText(QStringLiteral("  ") + longDesc + QStringLiteral("  "));
        a->txtDesc03->setText(QStringLiteral("  Foto del banco  "));
        QTest::mouseClick(a->btnApplica, Qt::LeftButton);
    });
    QTest::mouseClick(w->cmdFile, Qt::LeftButton);
    setModalHandler(nullptr);
    // Slot 3 ends with a description but no path.
    EXPECT_EQ(labels(), QStringList({"/a/contratto.pdf", "Contratto", longPath, longDesc, "", "Foto del banco"}));

    w->txtDitta->setText(QStringLiteral("Rossi Ricambi"));
    messages.clear();
    w->cmdSalvaClick();
    const QByteArray bytes = readFile("Fornitori.pro");
    // The record file has a fixed size, so any change to the field layout shows up here.
    ASSERT_EQ(bytes.size(), 3643);
    // Each field is one length byte followed by that many Latin-1 characters. Offsets step by 251
    // (2137, 2388, ...), which is one length byte plus 250 characters of room.
    auto field = [&](int offset) {
        const int n = static_cast<unsigned char>(bytes[offset]);
        return QString::fromLatin1(bytes.mid(offset + 1, n));
    };
    EXPECT_EQ(field(2137), "/a/contratto.pdf");    // File01
    EXPECT_EQ(field(2388), longPath);             // File02, 250 characters
    EXPECT_EQ(field(2639), "");                   // File03
    EXPECT_EQ(field(2890), "Contratto");          // Desc01
    EXPECT_EQ(field(3141), longDesc.left(250));   // Desc02
    EXPECT_EQ(field(3392), "Foto del banco");     // Desc03
}

// Annulla must discard both a cleared path and an edited description.
TEST_F(FornitoriChecks, CancelKeepsTheCardsAttachments)
{
    const QStringList old{"/a/contratto.pdf", "Contratto", "/b/listino.xls", "Listino", "", ""};
    setLabels(old);
    setModalHandler([&](QDialog* d) {
        auto* a = qobject_cast<TfrmAllegaCartella*>(d);
        ASSERT_NE(a, nullptr);
        QTest::mouseClick(a->imgCancella01, Qt::LeftButton);
        a->txtDesc02->setText(QStringLiteral("altro"));
        QTest::mouseClick(a->btnAnnulla, Qt::LeftButton);
    });
    // This calls the slot directly instead of clicking cmdFile, reaching the same dialog.
    w->cmdFileClick();
    EXPECT_EQ(labels(), old);

    // Clearing a path keeps its description in the card.
    setModalHandler([&](QDialog* d) {
        auto* a = qobject_cast<TfrmAllegaCartella*>(d);
        QTest::mouseClick(a->imgCancella02, Qt::LeftButton);
        QTest::mouseClick(a->btnApplica, Qt::LeftButton);
    });
    w->cmdFileClick();
    EXPECT_EQ(labels(), QStringList({"/a/contratto.pdf", "Contratto", "", "Listino", "", ""}));
    // No dialog remains as a child of the window after either Annulla or Applica closes it.
    EXPECT_TRUE(w->findChildren<QDialog*>().isEmpty());
}
}  // namespace
