// Under a window manager, on the X server's own pixels: a window whose panels replace each other
// shows the panel it holds and nothing of the one it held before. The deadline window opened
// again from the start screen after its card panel was used shows its start panel alone; a search
// window shows its result panel alone after the search.
#include "Desktop.h"
#include "ModalWindow.h"
#include "TestSupport.h"
#include "common/SoundPlayer.h"
#include "common/ui/PictureCommand.h"
#include "common/ui/StandingWindow.h"
#include "deadlines/Scadenzario.h"
#include "deadlines/TrovaScadenzario.h"
#include "shell/Avvio.h"
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QStyleHints>
#include <QTest>
#include <functional>

namespace {
// What the X server shows in the global rectangle r.
QImage OnScreen(const QRect& r)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, r.x(), r.y(), r.width(), r.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// What the window paints now, all of it.
QImage Painted(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The window's own background over its whole area, with no control on it.
QImage Background(QWidget* w)
{
    QImage image(w->size(), QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(image.rect(), w->palette().brush(QPalette::Window));
    return image;
}

// The pixels of region (w's coordinates) where the screen does not show what expected (an image
// of w's whole area) holds.
int PixelsOff(QWidget* w, const QImage& expected, const QRegion& region)
{
    const QImage shown = OnScreen(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
    if (shown.size() != expected.size()) return w->width() * w->height();
    int off = 0;
    for (const QRect& r : region)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb a = shown.pixel(x, y), b = expected.pixel(x, y);
                if (qAbs(qRed(a) - qRed(b)) > 2 || qAbs(qGreen(a) - qGreen(b)) > 2 || qAbs(qBlue(a) - qBlue(b)) > 2)
                    ++off;
            }
    return off;
}

// Waits for the screen to show over region what expected holds (by default, what the window
// paints once its pending layout is done); the pixels still off after the wait.
int PixelsOffAfterWait(QWidget* w, const QRegion& region, const std::function<QImage()>& expected = {})
{
    int off = 0;
    const bool settled = QTest::qWaitFor(
        [&] { return (off = PixelsOff(w, expected ? expected() : Painted(w), region)) == 0; }, 5000);
    return settled ? 0 : off;
}

// Clicks through the X server at the middle of w, as the mouse does.
void ClickOnScreen(QWidget* w)
{
    const QPoint c = w->mapToGlobal(w->rect().center());
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(c.x()),
                                                  QString::number(c.y()), QStringLiteral("click"), QStringLiteral("1")});
}

// The deadline window and the start screen that opens it, as the program has them; the sounds
// are not played.
class PanelRepaint : public ProgramFixture {
protected:
    void SetUp() override
    {
        if (!DesktopMissing().isEmpty()) GTEST_SKIP() << "no desktop for this test: " << DesktopMissing().toStdString();
        ProgramFixture::SetUp();
        SoundPlayer::setHandler([](const QString&) {});
        // A steady text cursor: the screen and the window's own painting then agree pixel for pixel.
        m_flash = QGuiApplication::styleHints()->cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        m_savedWindow = frmScadenzario;
        m_savedStart = startScreen();
        w = new TfrmScadenzario;
        frmScadenzario = w;
        start = new TfrmAvvio;
        setStartScreen(start);
        start->showMaximized();
        openFromStart();
    }
    void TearDown() override
    {
        if (!w) return;
        frmScadenzario = m_savedWindow;
        setStartScreen(m_savedStart);
        delete w;
        w = nullptr;
        delete start;
        QApplication::setCursorFlashTime(m_flash);
        SoundPlayer::setHandler(nullptr);
        ProgramFixture::TearDown();
    }

    // Clicks the start screen's deadline tile and waits for the window, maximised by the
    // window manager (as wide as the screen, the title bar above it).
    void openFromStart()
    {
        ASSERT_TRUE(QTest::qWaitForWindowActive(start, 10000));
        ClickOnScreen(start->findChild<PictureCommand*>(QStringLiteral("btnScadenzario")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->isVisible(); }, 5000));
        ASSERT_TRUE(QTest::qWaitForWindowActive(w, 10000));
        const QSize room = w->screen()->availableGeometry().size();
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->width() == room.width() && w->height() > room.height() * 9 / 10; }, 5000))
            << "window " << w->width() << "x" << w->height();
        // No pointer over a control: no hint or tooltip comes and goes while the screen is read.
        QCursor::setPos(w->mapToGlobal(QPoint(w->width() - 1, w->height() - 1)));
    }

    // Closes the window with its Esci and waits, as a user who opens it again a moment later,
    // for the window manager to let go of it: openbox then gives it back its normal size, so
    // that opened again it comes through that size before it is maximised.
    void closeWindow()
    {
        const QSize maximised = w->size();
        QTest::mouseClick(w->cmdEsci, Qt::LeftButton);
        ASSERT_FALSE(w->isVisible());
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->size() != maximised; }, 5000))
            << "the window manager kept the closed window at its maximised size";
    }

    void openYear(const QString& year)
    {
        w->txtAnno->setText(year);
        QTest::mouseClick(w->btnApri, Qt::LeftButton);
        ASSERT_TRUE(w->panContainer->isVisible());
    }

    TfrmScadenzario* w = nullptr;
    TfrmAvvio* start = nullptr;

private:
    TfrmScadenzario* m_savedWindow = nullptr;
    QWidget* m_savedStart = nullptr;
    int m_flash = 0;
};
}  // namespace

TEST_F(PanelRepaint, DeadlineWindowOpenedAgainShowsItsStartPanelAlone)
{
    SCOPED_TRACE(QGuiApplication::primaryScreen()->geometry().width());
    ASSERT_LT(w->panAvvio->geometry().right(), w->width() - 100) << "the start panel is narrower than the window";
    // Whether the window manager maximises the window before its first painting or after it
    // comes with the timing: the fault showed in about half the openings. Several are tried.
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        openYear(QStringLiteral("2024"));
        ASSERT_EQ(PixelsOffAfterWait(w, QRegion(w->rect())), 0) << "the card panel on the screen";
        // Part of the card panel's command column lies beside the start panel: a screen that
        // kept it would show it there.
        const QRect nuovo(w->cmdNuovo->mapTo(w, QPoint(0, 0)), w->cmdNuovo->size());
        ASSERT_GT(nuovo.right(), w->panAvvio->geometry().right());

        closeWindow();
        openFromStart();
        ASSERT_TRUE(w->panAvvio->isVisible());
        ASSERT_FALSE(w->panContainer->isVisible());
        // Around the start panel: the window's background and nothing else.
        const QRegion around = QRegion(w->rect()) - w->panAvvio->geometry();
        ASSERT_EQ(PixelsOffAfterWait(w, around, [&] { return Background(w); }), 0)
            << "pixels around the start panel that are not the window's background";
        // And the start panel as the window paints it.
        ASSERT_EQ(PixelsOffAfterWait(w, QRegion(w->rect())), 0);
    }
}

TEST_F(PanelRepaint, SearchWindowShowsItsResultPanelAloneAfterTheSearch)
{
    openYear(QStringLiteral("2024"));
    bool searched = false;
    EXPECT_TRUE(WithModal<TfrmTrovaScadenzario>([&] { QTest::mouseClick(w->cmdTrova, Qt::LeftButton); },
                                                 [&](TfrmTrovaScadenzario* d) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d, 10000));
        ASSERT_EQ(PixelsOffAfterWait(d, QRegion(d->rect())), 0) << "the criteria panel on the screen";
        QTest::mouseClick(d->btnCerca, Qt::LeftButton);
        ASSERT_TRUE(d->panContainer->isVisible());
        ASSERT_FALSE(d->panAvvio->isVisible());
        searched = true;
        EXPECT_EQ(PixelsOffAfterWait(d, QRegion(d->rect())), 0) << "the result panel on the screen";
    }));
    EXPECT_TRUE(searched);
}
