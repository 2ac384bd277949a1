/*
 * Checks the user guide PDF and the help texts behind it. It tests the text wrapping used for
 * layout, and that each registered help text appears under its title in registration order. It
 * also checks that the built guide names every title, that the help window opens it, and that
 * showing an unregistered help text fails the running test. GuideText flattens the PDF to
 * single-spaced words with the page feet removed, so paragraphs match across page breaks.
 */
#include "PdfRead.h"
#include "TestSupport.h"
#include "common/HelpTexts.h"
#include "common/report/Guide.h"
#include "common/report/TextMetrics.h"
#include "common/ui/Guida.h"
#include "common/ui/LinkLabel.h"
#include "common/ui/Modal.h"
#include "shell/Avvio.h"
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest-spi.h>

namespace {
// Collapsing every whitespace run to one space makes comparisons independent of where lines were
// wrapped.
QString Words(QString s) { return s.replace(QRegularExpression("\\s+"), " ").trimmed(); }
// The guide's text without the page feet, so that paragraphs read on across pages.
QString GuideText(const QString& path)
{
    QString t = PdfText(path);
    t.remove(QRegularExpression("Tarvelio 2\\.0 - Guida all'utilizzo del software - pagina \\d+ di \\d+"));
    return Words(t);
}

class Guide : public ProgramFixture {};
}  // namespace

TEST(GuideWrap, LinesFitAndKeepEveryWord)
{
    const report::FontStyle font{"Arial", 10, false};
    const QString text = "Il comando Duplica permette di tenere più schede per lo stesso Fornitore "
                         "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX fine.";
    // At 20 and 60 mm the run of Xs is wider than the line, so it must be split. The per-line
    // width check and the join check together prove splitting loses no character.
    for (double width : {20.0, 60.0, 185.0}) {
        SCOPED_TRACE(width);
        const QStringList lines = report::WrapText(font, text, width);
        ASSERT_FALSE(lines.isEmpty());
        // The 1e-9 allows for floating-point rounding in the width sums.
        for (const QString& l : lines) EXPECT_LE(report::TextWidthMm(font, l), width + 1e-9) << qPrintable(l);
        // Removing spaces makes the comparison ignore which spaces became line breaks.
        EXPECT_EQ(lines.join("").remove(' '), QString(text).remove(' '));
    }
    EXPECT_EQ(report::WrapText(font, "uno due", 185), QStringList{"uno due"});
    EXPECT_TRUE(report::WrapText(font, "   ", 185).isEmpty());
}

TEST_F(Guide, HoldsEveryHelpTextUnderItsTitleInGuideOrder)
{
    const std::vector<HelpText> topics = RegisteredHelp();
    ASSERT_FALSE(topics.empty());
    EXPECT_EQ(topics.front().title, kOverviewHelpTitle);
    std::vector<QString> titles;
    for (const HelpText& t : topics) titles.push_back(t.title);
    for (const char* t : {"Anagrafica Fornitori.", "Esportazione archivio Fornitori in Microsoft Excel."})
        EXPECT_NE(std::find(titles.begin(), titles.end(), QString(t)), titles.end()) << t;

    ASSERT_TRUE(WriteGuide(filePath("Guida.pdf")));
    const QString text = GuideText(filePath("Guida.pdf"));
    // at moves forward to each found title, so titles must appear in topic order. Each topic's
    // paragraphs are searched only from its own title on.
    int at = 0;
    for (const HelpText& t : topics) {
        SCOPED_TRACE(t.title.toStdString());
        const int title = text.indexOf(t.title, at);
        ASSERT_GE(title, 0);
        at = title;
        for (const QString& p : t.paragraphs) EXPECT_GE(text.indexOf(Words(p), at), 0) << qPrintable(p);
    }
    EXPECT_TRUE(PdfInfo(filePath("Guida.pdf")).contains("Guida all'utilizzo del software"));
}

TEST_F(Guide, TheBuildShipsTheCurrentGuideAndTheHelpWindowOpensIt)
{
    const QString built = QStringLiteral(TARVELIO_APP_DIR) + "/Guida.pdf";
    ASSERT_TRUE(QFile::exists(built));
    const QString text = GuideText(built);
    for (const HelpText& t : RegisteredHelp()) EXPECT_TRUE(text.contains(t.title)) << t.title.toStdString();

    TfrmGuida w;
    w.show();
    QTest::mouseClick(w.lnkWeb, Qt::LeftButton);
    // opened records what was handed to the system to open, with the path quoted.
    EXPECT_EQ(opened, QStringList{"\"" + folder() + "Guida.pdf\""});
}

TEST_F(Guide, AHelpTextMissingFromTheGuideFailsTheTestThatShowsIt)
{
    // Rejecting the dialog lets ShowHelp return without user input.
    setModalHandler([](QDialog* d) { d->reject(); });
    // An unregistered title must raise a nonfatal failure whose message contains this text.
    EXPECT_NONFATAL_FAILURE(ShowHelp(nullptr, "Argomento di prova.", {"Testo di prova."}),
                            "missing from the user guide");
    ShowHelp(nullptr, kOverviewHelp);  // registered: no failure
}
