#include "TestSupport.h"
#include "customers/Clienti.h"
#include "deadlines/Scadenzario.h"
#include "fleet/Flotta.h"
#include "shell/Start.h"
#include "suppliers/Fornitori.h"
#include "warehouse/Magazzino.h"
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

namespace {
// The archives hold Windows-1252: a character outside it would be stored as "?".
class StorableText : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        createWindows();
    }
    static void type(QLineEdit* edit, const QString& text)
    {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
        }
    }
    static void paste(QLineEdit* edit, const QString& text)
    {
        QApplication::clipboard()->setText(text);
        edit->paste();
    }
};
}

// Every editable field of every card window refuses such characters, typed or pasted.
TEST_F(StorableText, EveryCardFieldRefusesWhatTheArchiveCannotHold)
{
    const QString refused[] = {QString::fromUtf8("Ł"), QString::fromUtf8("東"), QString::fromUtf8("\xF0\x9F\x9A\x97")};
    int fields = 0;
    for (QWidget* card : std::initializer_list<QWidget*>{frmFornitori, frmMagazzino, frmFlotta, frmClienti, frmScadenzario}) {
        for (QLineEdit* edit : card->findChildren<QLineEdit*>()) {
            // The deadline card's year chooses which yearly archive is open: it is stored nowhere.
            if (edit->isReadOnly() || edit->objectName() == QLatin1String("txtAnno")) continue;
            ++fields;
            const QString name = card->objectName() + QLatin1Char('.') +
                                 (edit->objectName().isEmpty() ? edit->parentWidget()->objectName() : edit->objectName());
            SCOPED_TRACE(name.toStdString());
            edit->setText(QStringLiteral("1"));
            edit->end(false);
            for (const QString& c : refused) {
                type(edit, c);
                paste(edit, QString::fromUtf8("Łódź") + c);
                EXPECT_EQ(edit->text(), QStringLiteral("1"));
            }
        }
    }
    EXPECT_GT(fields, 40);
}

// The euro sign and the accented letters are Windows-1252: they pass, typed and pasted.
TEST_F(StorableText, WindowsCharactersPass)
{
    QLineEdit* edit = frmFornitori->txtDitta;
    edit->clear();
    type(edit, QString::fromUtf8("Forlì €"));
    paste(edit, QString::fromUtf8(" Œuvre – «Città»"));
    EXPECT_EQ(edit->text(), QString::fromUtf8("Forlì € Œuvre – «Città»"));
}
