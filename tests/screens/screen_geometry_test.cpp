#include "ShownTip.h"
#include "TestSupport.h"
#include "common/archive.h"
#include "common/record.h"
#include "common/report/Report.h"
#include "common/ui/LineList.h"
#include "common/ui/Modal.h"
#include "suppliers/ExpFornitori.h"
#include "suppliers/RicontattaFor.h"
#include "suppliers/TrovaFornitori.h"
#include "warehouse/MenuRiepilogo.h"
#include "warehouse/Riepilogo.h"
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QGuiApplication>
#include <QPushButton>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolTip>

// Run once per screen size (ctest sets the offscreen screen and TARVELIO_SCREEN to match).
namespace {

QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

class OnScreen : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        const QString wanted = qEnvironmentVariable("TARVELIO_SCREEN");
        const QSize s = QGuiApplication::primaryScreen()->geometry().size();
        ASSERT_EQ(QString("%1x%2").arg(s.width()).arg(s.height()), wanted) << "offscreen screen not set";
    }
};

// Width of n characters of the list font.
int Chars(int n) { return QFontMetrics(QFont("Courier New", 11)).horizontalAdvance(QString(n, 'M')); }

}  // namespace

TEST_F(OnScreen, ListWindowsOpenWideEnoughForTheirLastColumn)
{
    // The recontact list's reason to call and the search's notes start at character 91.
    TfrmRicontattaFor list;
    TfrmTrovaFornitori search;
    for (ListWindow* w : std::initializer_list<ListWindow*>{&list, &search}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_EQ(w->lastColumnStart(), 91);
        w->show();
        if (w->isSearchWindow()) QTest::mouseClick(w->btnCerca, Qt::LeftButton);
        ASSERT_TRUE(w->lstRecords->isVisible());
        const QRect area = Available();
        EXPECT_TRUE(area.contains(w->frameGeometry())) << w->frameGeometry().width() << " on " << area.width();
        // The whole start of the line and part of its last column; all of 60 characters of it
        // where the screen has room.
        const int shown = w->lstRecords->viewport()->width();
        EXPECT_GE(shown, Chars(91 + 20));
        if (Chars(91 + 60) + 120 <= area.width()) {
            EXPECT_GE(shown, Chars(91 + 60));
        }
        EXPECT_EQ(w->lstRecords->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

        // Resizable and maximisable.
        EXPECT_NE(w->minimumSize(), w->maximumSize());
        EXPECT_TRUE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
        w->showMaximized();
        QTRY_VERIFY(w->frameGeometry().width() >= area.width() - 4);
        w->close();
    }
}

TEST_F(OnScreen, ExportGridKeepsNumberAndFirstColumnWhileScrollingSideways)
{
    CardArchive a("Fornitori.pro", FornitoreLayout());
    for (int i = 1; i <= 80; ++i) {
        CardRecord r(FornitoreLayout());
        r.setValue("Ditta", QString("Ditta %1").arg(i));
        a.append(r);
    }
    TfrmExpFornitori w;
    w.show();
    auto* grid = w.findChild<QTableView*>("grdRecords");
    auto* fixed = w.findChild<QTableView*>("grdRecordsFisse");
    ASSERT_TRUE(grid && fixed);
    ASSERT_TRUE(fixed->isVisible());
    EXPECT_EQ(fixed->model(), grid->model());
    EXPECT_EQ(fixed->selectionModel(), grid->selectionModel());
    for (int c = 0; c < grid->model()->columnCount(); ++c) EXPECT_EQ(fixed->isColumnHidden(c), c >= 2) << c;

    const QRect before = fixed->geometry();
    EXPECT_LE(before.left(), grid->frameWidth());
    EXPECT_GE(before.width(), 60 + 250);
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    EXPECT_GT(grid->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(fixed->geometry(), before);
    EXPECT_EQ(fixed->horizontalScrollBar()->value(), 0);
    // The fixed columns show the same rows as the grid beside them.
    const int y = grid->viewport()->height() / 2;
    EXPECT_GT(grid->rowAt(y), 0);
    EXPECT_EQ(fixed->rowAt(y), grid->rowAt(y));
    EXPECT_EQ(fixed->indexAt(QPoint(70, y)).data().toString(), QString("Ditta %1").arg(grid->rowAt(y) + 1));

    // Moving left from a scrolled column brings the column before it into sight beside the fixed
    // ones, never under them.
    grid->setCurrentIndex(grid->model()->index(0, 3));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Left);
    EXPECT_EQ(grid->currentIndex().column(), 2);
    EXPECT_EQ(grid->columnViewportPosition(2), 0);
    EXPECT_GE(grid->viewport()->geometry().left(), fixed->geometry().right());
}

TEST_F(OnScreen, InventoryShowsTheWholeValueOfItsWidestLine)
{
    // Every padded piece full and the largest value the inventory is made for.
    CardArchive a("Magazzino.pro", ArticoloLayout());
    CardRecord r(ArticoloLayout());
    r.setValue("Codice", QString(30, 'C'));
    r.setValue("Marca", QString(19, 'M'));
    r.setValue("Modello", QString(20, 'N'));
    r.setValue("Costo", "999999999,99");
    r.setValue("QtaGiacenza", "999999999999");
    r.setValue("ValoreGiacenza", "99999999,99");
    a.append(r);

    TfrmRiepilogo w;
    w.show();
    const QRect area = Available();
    QTRY_VERIFY(w.frameGeometry().width() >= area.width() - 4);
    EXPECT_LE(w.frameGeometry().width(), area.width() + 4) << w.frameGeometry().width();
    ASSERT_EQ(w.lines().size(), 1);
    const QString line = w.lines().first();
    EXPECT_TRUE(line.endsWith(QString::fromUtf8("  Valore: € 99999999,99")));
    EXPECT_EQ(line.size(), 131 + 11);

    // Courier New, at 12 points where the screen has room for it, else at the largest size that
    // shows the line whole.
    const QFont f = w.lstRecords->font();
    EXPECT_EQ(f.family(), QString("Courier New"));
    const int room = w.lstRecords->viewport()->width();
    auto needs = [&line](int points) { return QFontMetrics(QFont("Courier New", points)).horizontalAdvance(line) + 8; };
    EXPECT_LE(needs(f.pointSize()), room) << f.pointSize();
    if (f.pointSize() < 12) {
        EXPECT_GT(needs(f.pointSize() + 1), room);
    }
    if (needs(12) + 120 <= area.width()) {
        EXPECT_EQ(f.pointSize(), 12);
    }
    EXPECT_GE(f.pointSize(), 10);
    // The row starts in sight: nothing to scroll to see the value.
    EXPECT_EQ(w.lstRecords->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(w.lstRecords->rowRect(0).left(), 0);
    w.close();
}

TEST_F(OnScreen, InventoryStaysOnTheScreenWithTheLongestTypology)
{
    // A typology as long as the article card takes, chosen in the selection window; the value
    // of 15 characters makes the line longer than the list is wide.
    QString typology;
    while (typology.size() < 250) typology += QStringLiteral("Pneumatici invernali ricostruiti ");
    typology = typology.left(249) + QLatin1Char('Z');
    CardArchive a("Magazzino.pro", ArticoloLayout());
    CardRecord r(ArticoloLayout());
    r.setValue("Tipologia", typology);
    r.setValue("Codice", QString(30, 'C'));
    r.setValue("Marca", QString(19, 'M'));
    r.setValue("Modello", QString(20, 'N'));
    r.setValue("Costo", "999999999999,99");
    r.setValue("QtaGiacenza", "1");
    r.setValue("ValoreGiacenza", "999999999999,99");
    a.append(r);

    TfrmMenuRiepilogo menu;
    TfrmMenuRiepilogo* const saved = frmMenuRiepilogo;
    frmMenuRiepilogo = &menu;
    menu.show();
    menu.txtTipologia->setText(typology);
    bool shown = false;
    setModalHandler([&](QDialog* d) {
        auto* w = qobject_cast<TfrmRiepilogo*>(d);
        ASSERT_NE(w, nullptr);
        shown = true;
        const QRect area = Available();
        QTRY_VERIFY(w->frameGeometry().width() >= area.width() - 4);
        QCoreApplication::processEvents();  // the layout takes the typology and the lines
        // Maximised: the offscreen screen lays the client area over the whole screen, the frame's
        // margins just beyond it.
        EXPECT_TRUE(area.adjusted(0, 0, 4, 4).contains(w->frameGeometry()))
            << w->frameGeometry().width() << "x" << w->frameGeometry().height();
        // Nor can a window manager make it larger: the least size its layout asks for fits too.
        EXPECT_LE(w->minimumSize().width(), area.width());
        EXPECT_LE(w->minimumSize().height(), area.height());
        ASSERT_EQ(w->lines().size(), 1);
        // The total and the commands whole inside the window.
        for (QWidget* part : std::initializer_list<QWidget*>{w->titTipologia, w->txtTrova, w->btnTrova, w->lstRecords,
                                                             w->infValore, w->lblTotale, w->btnStampa, w->btnEsci}) {
            SCOPED_TRACE(part->objectName().toStdString());
            EXPECT_TRUE(part->isVisible());
            EXPECT_TRUE(w->rect().contains(QRect(part->mapTo(w, QPoint(0, 0)), part->size())));
        }
        EXPECT_TRUE(w->lblTotale->text().endsWith(QStringLiteral("99,99"))) << w->lblTotale->text().toStdString();
        // The typology: its start in the title line, cut with an ellipsis, and whole in its tooltip.
        EXPECT_EQ(w->titTipologia->text(), typology);
        const QString title = w->titTipologia->shownText();
        EXPECT_TRUE(title.endsWith(QChar(0x2026))) << title.toStdString();
        EXPECT_TRUE(typology.startsWith(title.chopped(1))) << title.toStdString();
        EXPECT_GE(title.size(), 40);
        EXPECT_LE(w->titTipologia->fontMetrics().horizontalAdvance(title), w->titTipologia->contentsRect().width());
        EXPECT_TRUE(ShowsAsTyped(TipOver(w->titTipologia, QPoint(5, 5)), typology));
        QToolTip::hideText();
        // A row wider than the list scrolls sideways inside it, as far as the end of its value.
        LineList* list = w->lstRecords;
        EXPECT_GE(list->rowSize().width(), QFontMetrics(list->font()).horizontalAdvance(w->lines().first()));
        QScrollBar* sideways = list->horizontalScrollBar();
        QTRY_VERIFY(sideways->maximum() >= list->rowSize().width() - list->viewport()->width());
        sideways->setValue(sideways->maximum());
        EXPECT_LE(list->rowRect(0).right(), list->viewport()->width());
    });
    QTest::mouseClick(menu.btnVisualizza, Qt::LeftButton);
    EXPECT_TRUE(shown);
    frmMenuRiepilogo = saved;
}

TEST_F(OnScreen, PreviewOpensReadableWithAVisibleClose)
{
    bool seen = false;
    setModalHandler([&](QDialog* d) {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(d);
        ASSERT_NE(dialog, nullptr);
        seen = true;
        const QRect area = Available();
        EXPECT_TRUE(dialog->isMaximized() || (dialog->width() >= area.width() * 8 / 10 &&
                                              dialog->height() >= area.height() * 8 / 10));
        QTRY_VERIFY(dialog->frameGeometry().width() >= area.width() * 8 / 10);
        auto* preview = dialog->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->zoomMode(), QPrintPreviewWidget::FitToWidth);
        auto* close = dialog->findChild<QAction*>("actChiudi");
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->text(), QString("Chiudi"));
        auto* bar = dialog->findChild<QToolBar*>();
        ASSERT_NE(bar, nullptr);
        QWidget* button = bar->widgetForAction(close);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
    });
    CardSheet sheet{"SCHEDA ANAGRAFICA FORNITORE", {{"Denominazione Ditta:", "Rossi Srl"}}};
    PreviewCardSheet(nullptr, sheet);
    EXPECT_TRUE(seen);
}
