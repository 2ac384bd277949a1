// What a field does with a key, an edit and a focus change runs in one declared order, and a
// field given the focus by its window shown anew selects its text as Tab would, while one given
// back after a box is as the clerk left it.
#include "DeadlineWindowFixture.h"
#include "SupplierWindowFixture.h"
#include "UserInput.h"
#include "common/ui/FieldConventions.h"
#include "common/ui/FieldSteps.h"
#include "common/ui/FocusSelection.h"
#include "common/ui/TextStart.h"
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

TEST(FieldSteps, RunInTheirDeclaredOrderWhicheverWasAddedFirst)
{
    QWidget window;
    auto* edit = new QLineEdit(&window);
    QStringList ran;
    const auto step = [&](const char* name, bool takes) {
        return [&ran, name, takes](QObject*, QEvent* e) {
            if (e->type() != QEvent::KeyPress) return false;
            ran << QLatin1String(name);
            return takes;
        };
    };
    // Added backwards, and two of one kind in the order they come.
    AddFieldStep(edit, FieldStep::Exit, step("exit", false));
    AddFieldStep(edit, FieldStep::EntryRule, step("entry", false));
    AddFieldStep(edit, FieldStep::KeyFilter, step("filter 1", false));
    AddFieldStep(edit, FieldStep::KeyFilter, step("filter 2", false));
    AddFieldStep(edit, FieldStep::OwnRule, step("own", false));
    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_EQ(ran, QStringList({"own", "filter 1", "filter 2", "entry", "exit"}));
    EXPECT_EQ(edit->text(), "a");

    // A step that takes the key ends it there: neither later steps nor the edit see it.
    ran.clear();
    AddFieldStep(edit, FieldStep::ReturnChain, step("takes", true));
    QTest::keyClick(edit, Qt::Key_B);
    EXPECT_EQ(ran, QStringList({"own", "takes"}));
    EXPECT_EQ(edit->text(), "a");
}

namespace {
// A window of two text fields that keep their start in sight, active, the cursor at the end of
// the one the clerk clicked into.
struct TwoFields {
    explicit TwoFields(bool inFirst)
    {
        second->move(0, 40);
        for (QLineEdit* e : {first, second}) KeepTextStartInSight(e);
        Activate(&window);
        QLineEdit* clicked = inFirst ? first : second;
        QTest::mouseClick(clicked, Qt::LeftButton);
        QTest::keyClick(clicked, Qt::Key_End);
    }
    QWidget window;
    QLineEdit* first = new QLineEdit(QStringLiteral("Ricambi Rossi"), &window);
    QLineEdit* second = new QLineEdit(QStringLiteral("Via Roma 1"), &window);
};
}  // namespace

// A step may add another one while it runs: the new one sees the events after, and the running
// step's own data stays whole (a step list grown under it would free it).
TEST(FieldSteps, AStepMayAddAStepWhileItRuns)
{
    QWidget window;
    auto* edit = new QLineEdit(&window);
    QStringList ran;
    for (int i = 0; i < 8; ++i) AddFieldStep(edit, FieldStep::Exit, [](QObject*, QEvent*) { return false; });
    const QString name = QStringLiteral("adding");
    bool added = false;
    AddFieldStep(edit, FieldStep::OwnRule, [&ran, &added, edit, name](QObject*, QEvent* e) {
        if (e->type() != QEvent::KeyPress) return false;
        if (!added) {
            added = true;
            for (int i = 0; i < 16; ++i)
                AddFieldStep(edit, FieldStep::KeyFilter, [&ran](QObject*, QEvent* ev) {
                    if (ev->type() == QEvent::KeyPress) ran << QStringLiteral("added");
                    return false;
                });
        }
        ran << name;
        return false;
    });
    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_EQ(ran, QStringList({"adding"}));
    ran.clear();
    QTest::keyClick(edit, Qt::Key_B);
    EXPECT_EQ(ran.size(), 17);
    EXPECT_EQ(ran.value(0), "adding");
    EXPECT_EQ(edit->text(), "ab");
}

// A field the program puts the focus in while its window is not active (a box still over it)
// comes selected from its start when the window's activation gives it the focus, also the very
// field that had the focus when the box came.
TEST(FieldFocusedByTheProgram, IsSelectedWhenItsWindowIsActiveAgain)
{
    for (const bool same : {true, false}) {
        SCOPED_TRACE(same ? "the field that had the focus" : "another field");
        TwoFields fields(true);
        QWidget box;
        Activate(&box);
        QLineEdit* target = same ? fields.first : fields.second;
        FocusField(target);
        EXPECT_FALSE(fields.window.isActiveWindow());
        box.hide();
        Activate(&fields.window);
        ASSERT_EQ(QApplication::focusWidget(), target);
        EXPECT_EQ(target->selectedText(), target->text());
        EXPECT_EQ(target->cursorPosition(), 0);
    }
}

namespace {
using SupplierFieldFocus = SupplierWindowFixture;
using DeadlineFieldFocus = DeadlineWindowFixture;
}  // namespace

// The year shown again with the window takes a new year typed over it.
TEST_F(DeadlineFieldFocus, TheYearShownAgainIsSelected)
{
    EXPECT_EQ(QApplication::focusWidget(), w->txtAnno);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QTest::keyClick(w->txtAnno, Qt::Key_End);
        reshow();
        ASSERT_EQ(QApplication::focusWidget(), w->txtAnno);
        EXPECT_EQ(w->txtAnno->selectedText(), "2024");
        Type("2025");
        EXPECT_EQ(w->txtAnno->text(), "2025");
    }
}

// When only its window's activation goes and comes back (a box, another program), a field is as
// the clerk left it, a number field too.
TEST_F(SupplierFieldFocus, AFieldGivenBackIsAsLeft)
{
    for (QLineEdit* e : {w->txtDitta, w->txtCarta}) {
        SCOPED_TRACE(e->objectName().toStdString());
        e->setText(e == w->txtCarta ? "4111111111111111" : "Ricambi Rossi");
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClick(e, Qt::Key_End);
        QTest::keyClick(e, Qt::Key_Left);
        const int cursor = e->cursorPosition();

        QWidget other;
        Activate(&other);
        Activate(w);
        ASSERT_EQ(QApplication::focusWidget(), e);
        EXPECT_FALSE(e->hasSelectedText());
        EXPECT_EQ(e->cursorPosition(), cursor);
        other.hide();
    }
}

// A text field that keeps its start in sight, in a window hidden and shown again with the focus
// in it: its text comes selected from the start, as Tab would leave it.
TEST(FieldShownAnew, IsSelectedFromItsStart)
{
    TwoFields fields(false);
    QWidget& window = fields.window;
    QLineEdit* second = fields.second;
    ASSERT_FALSE(second->hasSelectedText());
    window.hide();
    Activate(&window);
    ASSERT_EQ(QApplication::focusWidget(), second);
    EXPECT_EQ(second->selectedText(), second->text());
    EXPECT_EQ(second->cursorPosition(), 0);
}

// An input method's commit that names a place past the end of the text goes at its end, one
// before its start at its start: no blanks fill the gap, in a number or a text field, and a
// refused one changes nothing.
TEST_F(SupplierFieldFocus, AnInputMethodCommitNeverLeavesBlanks)
{
    const struct Case {
        QLineEdit* TfrmFornitori::*field;
        const char* commit;
        int replacementStart;
        int replacementLength;
        const char* after;
    } cases[] = {
        {&TfrmFornitori::txtCarta, "5", 6, 0, "12345"},
        {&TfrmFornitori::txtCarta, "5", 40, 3, "12345"},
        {&TfrmFornitori::txtCarta, "9", -1, 1, "1239"},  // over the last digit
        {&TfrmFornitori::txtCarta, "9", -9, 1, "9234"},  // before the start: over the first
        {&TfrmFornitori::txtCarta, "a", 6, 0, "1234"},
        {&TfrmFornitori::txtNote, "5", 6, 0, "12345"},
        {&TfrmFornitori::txtNote, "xy", 40, 3, "1234xy"},
        {&TfrmFornitori::txtNote, "9", -1, 1, "1239"},
        {&TfrmFornitori::txtNote, "a", -9, 0, "a1234"},
        {&TfrmFornitori::txtNote, "a", -9, 2, "a34"},
    };
    for (const Case& c : cases) {
        QLineEdit* field = w->*c.field;
        SCOPED_TRACE(field->objectName().toStdString() + " " + c.commit + std::to_string(c.replacementStart));
        field->setFocus();
        field->setText("1234");
        QTest::keyClick(field, Qt::Key_End);
        QInputMethodEvent e;
        e.setCommitString(QString::fromUtf8(c.commit), c.replacementStart, c.replacementLength);
        QApplication::sendEvent(field, &e);
        EXPECT_EQ(field->text(), QString::fromUtf8(c.after));
    }
}
