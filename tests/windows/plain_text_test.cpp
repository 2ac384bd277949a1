#include "ShownTip.h"
#include "TestSupport.h"
#include "common/ui/Msg.h"
#include "common/ui/PathField.h"
#include "common/ui/PlainTip.h"
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

// A user's value shows as typed wherever a tooltip or a message box shows it.
namespace {
class PlainText : public ProgramFixture {};

// The lines a tooltip text shows, blanks kept.
QStringList ShownLines(const QString& tipText)
{
    QTextDocument doc;
    doc.setHtml(tipText);
    static const QRegularExpression lineEnd(QStringLiteral("[\n\u2028\u2029]"));
    return doc.toRawText().split(lineEnd);
}
}  // namespace

TEST_F(PlainText, TipLinesKeepTheValueAndBreakAtBlanksWhereTheyCan)
{
    const QFont font = QToolTip::font();
    const QFontMetrics fm(font);
    struct Case {
        const char* value;
        const char* room;  // a line as wide as the room for one
        QStringList lines;
    };
    const Case cases[] = {
        {"Consegnare al banco", "Consegnare al", {"Consegnare al ", "banco"}},
        // Blanks kept where they are, those at a break left at the end of its line.
        {"  due  spazi   e tre", "  due  spazi", {"  due  spazi   ", "e tre"}},
        {"fine con spazi   ", "fine con spazi   ", {"fine con spazi   "}},
        // A word wider than a line fills it; a word that fits a line goes to the next whole.
        {"WWWWWWWWWW", "WWWW", {"WWWW", "WWWW", "WW"}},
        {"ab WWWWWWWWWW cd", "WWWW", {"ab ", "WWWW", "WWWW", "WW cd"}},
        // Markup and entities are characters like any other; line ends are kept.
        {"<b>x</b> &amp; <img src=\"a.png\">", "<b>x</b> &amp; <img src=\"a.png\">",
         {"<b>x</b> &amp; <img src=\"a.png\">"}},
        {"uno\ndue\r\n\ntre", "uno", {"uno", "due", "", "tre"}},
    };
    for (const Case& c : cases) {
        const QString value = QString::fromUtf8(c.value);
        SCOPED_TRACE(value.toStdString());
        const int room = fm.horizontalAdvance(QString::fromUtf8(c.room));
        const QStringList lines = ShownLines(PlainTipText(value, font, room));
        EXPECT_EQ(lines, c.lines);
        // Blanks before a break take no room; those at the end show.
        for (int i = 0; i < lines.size(); ++i) {
            QString line = lines[i];
            while (i + 1 < lines.size() && line.endsWith(QLatin1Char(' '))) line.chop(1);
            EXPECT_LE(fm.horizontalAdvance(line), room) << line.toStdString();
        }
    }
}

TEST_F(PlainText, APathShowsInItsTooltipAsItIs)
{
    QLineEdit field;
    ShowPathEnd(&field);
    field.resize(120, 24);
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    const QString path = QStringLiteral("/home/officina/<b>Fatture</b> & ricevute/<img src=\"a.png\">.pdf");
    field.setText(path);
    EXPECT_EQ(field.toolTip(), path);
    EXPECT_TRUE(ShowsAsTyped(TipOver(&field, QPoint(5, 5)), path));
    field.clear();
    EXPECT_FALSE(TipOver(&field, QPoint(5, 5)).shown);
    QToolTip::hideText();
}

TEST_F(PlainText, AMessageShowsAUsersValueAsTyped)
{
    Msg::setHandler(nullptr);  // the real box
    const QString text = QStringLiteral("Attenzione: la data <b>31</b>/<i>02</i>/2024 non esiste.\r\n\r\nRiprovare.");
    QString shown;
    bool rich = true;
    bool seen = false;
    // Whatever is up is closed, so that a fault fails the test instead of leaving the box open.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* box = qobject_cast<QMessageBox*>(modal);
        const QLabel* label = box ? box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")) : nullptr;
        if (label) {
            seen = true;
            shown = label->text();
            const Qt::TextFormat format = label->textFormat();
            rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(shown));
        }
        if (modal) modal->close();
    });
    Msg::plain(text);
    ASSERT_TRUE(seen) << "no message box with its text label";
    EXPECT_EQ(shown, text);
    EXPECT_FALSE(rich);
}
