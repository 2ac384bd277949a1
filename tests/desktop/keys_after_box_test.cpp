// Under a window manager: the keys a clerk types at once after closing a message box by Return
// reach the field that has the focus once the box is gone: after a required-field warning, after
// the save message, after a check dialog's verdict (the dialog closing with its box) and after a
// box shown straight after another. A Tab or a Return among them moves on as if typed slowly, and
// the keys after it follow the focus.
#include "Desktop.h"
#include "TestSupport.h"
#include "common/ui/Modal.h"
#include "common/ui/PictureCommand.h"
#include "suppliers/Fornitori.h"
#include "validators/CodFisc.h"
#include "warehouse/Magazzino.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

namespace {
// Acts as the user on the keyboard, through the X server, on each window once it is active: on
// the check dialog presses Return twice (to "Controlla", then on it); on each message box presses
// Return and then at once what that box's turn holds (xdotool's commands and keys after the
// Return's own: Typing, KeyNames). Past its time limit it closes whatever is still up, so that a
// fault cannot hang the test.
class User : public QObject {
public:
    // busyMs: the program is that long busy as the Return reaches a box, as on a loaded machine,
    // so that the keys after it come while the box is going away.
    explicit User(const QList<QStringList>& afterReturnByBox, int busyMs = 0) : m_after(afterReturnByBox), m_busyMs(busyMs)
    {
        if (m_busyMs > 0) qApp->installEventFilter(this);
        connect(&m_timer, &QTimer::timeout, this, &User::look);
        m_timer.start(10);
        m_clock.start();
    }
    ~User() override
    {
        if (m_keys.state() != QProcess::NotRunning) m_keys.waitForFinished(5000);
    }

    QStringList boxes;              // the texts of the boxes answered
    QList<QWidget*> boxParents;     // and the windows they were opened over
    bool timedOut = false;

private:
    // The busy moment, before the box sees its Return.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && e->spontaneous() && o->isWidgetType() && m_box &&
            static_cast<QWidget*>(o)->window() == m_box && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return)
            QThread::msleep(m_busyMs);
        return false;
    }

    void keys(const QStringList& args) { m_keys.start(QStringLiteral("xdotool"), args); }

    void look()
    {
        QWidget* top = QApplication::activeModalWidget();
        if (!top || CloseWhenLate(top, m_clock, timedOut)) return;
        if (!top->isActiveWindow() || m_keys.state() != QProcess::NotRunning) return;
        const QString zero = QStringLiteral("0");
        if (auto* box = qobject_cast<QMessageBox*>(top)) {
            if (box == m_box) return;
            m_box = box;
            boxes << box->text();
            boxParents << box->parentWidget();
            keys(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), zero, QStringLiteral("Return")} +
                 m_after.value(int(boxes.size()) - 1));
            return;
        }
        auto* dialog = qobject_cast<TfrmCodFisc*>(top);
        if (!dialog || dialog == m_dialog || QApplication::focusWidget() != dialog->txtCodFisc) return;
        m_dialog = dialog;
        keys({QStringLiteral("key"), QStringLiteral("--delay"), zero, QStringLiteral("Return"), QStringLiteral("Return")});
    }

    QList<QStringList> m_after;
    int m_busyMs;
    QTimer m_timer;
    QElapsedTimer m_clock;
    QProcess m_keys;
    QPointer<QMessageBox> m_box;
    QPointer<TfrmCodFisc> m_dialog;
};

// Letters typed after a box's Return, after the pause if one is given.
QStringList Typing(const QString& letters, const QString& pause = QString())
{
    QStringList args;
    if (letters.isEmpty()) return args;
    if (!pause.isEmpty()) args << QStringLiteral("sleep") << pause;
    return args << QStringLiteral("type") << QStringLiteral("--delay") << QStringLiteral("0") << letters;
}

// Keys pressed straight after a box's Return, in the same run: "a b Tab c d".
QStringList KeyNames(const QString& line) { return line.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// What one round typed where, and how many of its letters never came.
struct Round {
    QLineEdit* field;        // where the letters must arrive
    QLineEdit* other;        // a field that must stay as it was
    QString fieldBefore;
    QString otherBefore;
    QString letters;

    // Waits for the letters; the number of them missing from the field.
    int lost(QStringList& faults, const QString& what) const
    {
        const QString wanted = fieldBefore + letters;
        if (QTest::qWaitFor([&] { return field->text() == wanted; }, 1000) && other->text() == otherBefore) return 0;
        int missing = 0;
        for (QChar c : letters)
            if (field->text().indexOf(c, fieldBefore.size()) < 0) ++missing;
        faults << QStringLiteral("%1: %2 holds \"%3\" (typed \"%4\"), %5 holds \"%6\" (was \"%7\")")
                      .arg(what, field->objectName(), field->text(), letters, other->objectName(), other->text(), otherBefore);
        return missing;
    }
};

// Where the keys typed ahead in a round must end up: each watched field with the text it must
// hold. A typed character meant for a field that holds something else is lost when no watched
// field holds it, and misplaced when one does (another field, or its own in the wrong place or
// beside a text the keys should have replaced).
struct Placed {
    std::vector<std::pair<QLineEdit*, QString>> fields;

    // Waits for the fields; adds the round's lost and misplaced characters and, if any field is
    // wrong, a line saying how.
    void judge(const QString& typed, int& lost, int& misplaced, QStringList& faults, const QString& what) const
    {
        const auto right = [&] {
            for (const auto& [field, wanted] : fields)
                if (field->text() != wanted) return false;
            return true;
        };
        if (QTest::qWaitFor(right, 1000)) return;
        QStringList holds;
        for (const auto& [field, wanted] : fields) {
            holds << QStringLiteral("%1 \"%2\" (wanted \"%3\")").arg(field->objectName(), field->text(), wanted);
            if (field->text() == wanted) continue;
            for (QChar c : wanted) {
                if (!typed.contains(c)) continue;
                const bool somewhere = std::any_of(fields.begin(), fields.end(), [&](const auto& f) { return f.first->text().contains(c); });
                ++(somewhere ? misplaced : lost);
            }
        }
        faults << QStringLiteral("%1, typed \"%2\": %3").arg(what, typed, holds.join(QStringLiteral(", ")));
    }
};

// A way of typing ahead: so many keys for the field with the focus, a key that moves on, so many
// for the next field.
struct Ahead {
    const char* move;
    int first;
    int second;

    // The key names for these characters, and where they must land.
    QString keys(const QString& chars) const
    {
        QStringList names;
        for (QChar c : chars.left(first)) names << QString(c);
        names << QLatin1String(move);
        for (QChar c : chars.mid(first, second)) names << QString(c);
        return names.join(QLatin1Char(' '));
    }
    QString inFirst(const QString& chars) const { return chars.left(first); }
    QString inSecond(const QString& chars) const { return chars.mid(first, second); }
};
const Ahead kAheadWays[] = {{"Tab", 2, 2}, {"Return", 2, 2}, {"Tab", 2, 4}, {"Return", 2, 4}};
// How long the program is busy as the Return reaches the box: mostly long enough for every key
// after it to come while the box goes away, as on a loaded machine; sometimes not at all.
const int kBusyMs[] = {50, 20, 0};

// count different characters of set for round, so that each can be told where it went.
QString CharsFor(int round, int count, const QString& set)
{
    QString chars;
    for (int i = 0; i < count; ++i) chars += set[(round * count + i) % set.size()];
    return chars;
}
const QString kAlphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
const QString kDigits = QStringLiteral("123456789");  // no leading zero for a whole number to lose

// The counts of a test's rounds, over the letter and digit keys typed (a move shows in where the
// keys after it land).
void Report(const char* what, int lost, int misplaced, int keys, const QStringList& faults)
{
    std::printf("%s: keys lost %d, misplaced %d, of %d\n", what, lost, misplaced, keys);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(misplaced, 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

template <class W, W** Global>
class TypingCard : public DesktopCard<W, Global> {
protected:
    // Puts the focus in field by a click at the end of its text, once the card is active again: a
    // text field takes the cursor there, a number field selects its text.
    void focusIn(QLineEdit* field)
    {
        field->clearFocus();
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(field->width() - 3, field->height() / 2));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == field && this->card->isActiveWindow(); }, 5000));
    }
};

class KeysAfterBox : public TypingCard<TfrmFornitori, &frmFornitori> {
protected:
    static QString lettersOf(int round)
    {
        QString letters;
        for (int i = 0; i < kLetters; ++i) letters += QChar(u'a' + (round * kLetters + i) % 26);
        return letters;
    }

    static constexpr int kLetters = 3;
};

using ArticleKeysAfterBox = TypingCard<TfrmMagazzino, &frmMagazzino>;

// The boxes the rounds close: the save messages and the fiscal code's verdicts.
const QString kInserted = QString::fromUtf8("La scheda corrente è stata inserita in archivio.");
const QString kChanged = QString::fromUtf8("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kValid = QString::fromUtf8("Il codice fiscale digitato è VALIDO.");
const QString kWrong = QString::fromUtf8("Attenzione: il codice fiscale digitato è ERRATO.");
}  // namespace

// 60 rounds, 20 of each box, typing three letters each time: every one of the 180 keys counts.
TEST_F(KeysAfterBox, KeysTypedAtOnceAfterTheBoxReachTheField)
{
    enum class Box { Required, Saved, Verdict };
    // Mostly no pause at all between Return and the first letter, when the letters reach the
    // desktop before the program has even read the Return; a few short ones, when they come
    // while the box and the dialog are leaving the screen.
    const QString pauses[] = {QString(), QString(), QStringLiteral("0.003"), QString(), QStringLiteral("0.008"), QString()};
    constexpr int kRounds = 60;
    int lost = 0;
    QStringList faults;
    for (int round = 0; round < kRounds; ++round) {
        const Box kind = Box(round % 3);
        const QString pause = pauses[(round / 3) % 6];
        SCOPED_TRACE(round);
        // The letters go to the field with the focus once the box is gone: the required field
        // after its warning, else the one the clerk was in.
        const bool required = kind == Box::Required;
        if (required) card->txtDitta->clear();
        else if (card->txtDitta->text().isEmpty()) card->txtDitta->setText(QStringLiteral("Ricambi Rossi"));
        card->txtCodFisc->setText(round % 2 ? QStringLiteral("RSSMRA80A01H501U") : QStringLiteral("RSSMRA80A01H501A"));
        card->txtNote->setText(QStringLiteral("nota "));
        focusIn(card->txtNote);
        const Round r{required ? card->txtDitta : card->txtNote, required ? card->txtNote : card->txtDitta,
                      required ? QString() : QStringLiteral("nota "), required ? QStringLiteral("nota ") : card->txtDitta->text(),
                      lettersOf(round)};

        User user({Typing(r.letters, pause)});
        if (kind == Box::Verdict)
            QTest::mouseClick(card->btnCodFisc, Qt::LeftButton);  // returns once the dialog has closed
        else
            QTest::mouseClick(card->cmdSalva, Qt::LeftButton);  // returns once the box has closed
        ASSERT_FALSE(user.timedOut);
        ASSERT_EQ(user.boxes.size(), 1);
        switch (kind) {
        case Box::Required: EXPECT_EQ(user.boxes[0], TfrmFornitori::kDittaRequired); break;
        case Box::Saved: EXPECT_TRUE(user.boxes[0] == kInserted || user.boxes[0] == kChanged) << user.boxes[0].toStdString(); break;
        case Box::Verdict: EXPECT_EQ(user.boxes[0], round % 2 ? kValid : kWrong); break;
        }
        lost += r.lost(faults, QStringLiteral("round %1, pause '%2'").arg(round).arg(pause));
    }
    std::printf("keys lost after a box: %d of %d\n", lost, kRounds * kLetters);
    EXPECT_EQ(lost, 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// A box shown the moment another closes, before the desktop has made the card active again, is
// still opened over the card, which gets the keys typed after it.
TEST_F(KeysAfterBox, ABoxRightAfterAnotherIsOpenedOverTheCard)
{
    int lost = 0;
    QStringList faults;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        card->txtNote->setText(QStringLiteral("nota "));
        focusIn(card->txtNote);
        const Round r{card->txtNote, card->txtDitta, QStringLiteral("nota "), card->txtDitta->text(), lettersOf(round)};
        User user({QStringList(), Typing(r.letters)});
        Msg::plain(QStringLiteral("Primo avviso."));
        Msg::plain(QStringLiteral("Secondo avviso."));
        ASSERT_FALSE(user.timedOut);
        EXPECT_EQ(user.boxes, QStringList({"Primo avviso.", "Secondo avviso."}));
        EXPECT_EQ(user.boxParents, QList<QWidget*>({card, card}));
        lost += r.lost(faults, QStringLiteral("round %1").arg(round));
    }
    EXPECT_EQ(lost, 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// On the article card, keys typed at once after a box with a Tab or a Return among them: the
// letters before it go to the field with the focus, the ones after it to the next field. After
// the required-field warning the focus is on the code; after the save message it is back on the
// stock. The stock starts at "0", which its exit drops ahead of the digits, selected or not; the
// next field's text is selected as the focus comes, and replaced.
TEST_F(ArticleKeysAfterBox, KeysTypedAheadFollowTheFocus)
{
    constexpr int kRounds = 40;
    int lost = 0, misplaced = 0, keys = 0;
    QStringList faults;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const bool required = round % 2 == 0;
        const Ahead& way = kAheadWays[(round / 2) % std::size(kAheadWays)];
        // Texts with no character typed: the one that moves the focus selects the next field's.
        card->txtTipologia->setText(QStringLiteral("TIPO"));
        card->txtMarca->clear();
        card->txtNote->setText(QStringLiteral("NOTA"));
        card->txtGiacenza->setText(QStringLiteral("0"));
        card->txtSottoscorta->setText(QStringLiteral("0"));
        QString chars;
        Placed placed;
        if (required) {
            card->txtCodice->clear();
            focusIn(card->txtNote);
            chars = CharsFor(round, way.first + way.second, kAlphabet);
            placed.fields = {{card->txtCodice, way.inFirst(chars)}, {card->txtTipologia, way.inSecond(chars)},
                             {card->txtMarca, QString()}, {card->txtNote, QStringLiteral("NOTA")},
                             {card->txtGiacenza, QStringLiteral("0")}};
        } else {
            card->txtCodice->setText(QStringLiteral("ART"));
            focusIn(card->txtGiacenza);
            chars = CharsFor(round, way.first + way.second, kDigits);
            placed.fields = {{card->txtGiacenza, way.inFirst(chars)}, {card->txtSottoscorta, way.inSecond(chars)},
                             {card->txtCodice, QStringLiteral("ART")}, {card->txtTipologia, QStringLiteral("TIPO")},
                             {card->txtNote, QStringLiteral("NOTA")}};
        }
        const int busy = kBusyMs[(round / 8) % std::size(kBusyMs)];
        User user({KeyNames(way.keys(chars))}, busy);
        QTest::mouseClick(card->cmdSalva, Qt::LeftButton);  // returns once the box has closed
        ASSERT_FALSE(user.timedOut);
        ASSERT_EQ(user.boxes.size(), 1);
        if (required)
            EXPECT_EQ(user.boxes[0], TfrmMagazzino::kCodiceRequired);
        else
            EXPECT_TRUE(user.boxes[0] == kInserted || user.boxes[0] == kChanged) << user.boxes[0].toStdString();
        placed.judge(chars, lost, misplaced, faults, QStringLiteral("round %1, busy %2 ms, %3").arg(round).arg(busy).arg(way.keys(chars)));
        keys += int(chars.size());
    }
    Report("article card, keys typed ahead", lost, misplaced, keys, faults);
}

// On the supplier card, the same after a check dialog's verdict, the dialog closing with its box:
// the keys go on from the field the clerk was in, and replace the next field's text.
TEST_F(KeysAfterBox, KeysTypedAheadFollowTheFocusAfterAVerdict)
{
    constexpr int kRounds = 20;
    int lost = 0, misplaced = 0, keys = 0;
    QStringList faults;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const Ahead& way = kAheadWays[round % std::size(kAheadWays)];
        const bool valid = (round / 2) % 2 == 0;
        card->txtDitta->clear();
        card->txtTitolare->setText(QStringLiteral("TIT"));
        card->txtRecapito->clear();
        card->txtNote->setText(QStringLiteral("NOTA"));
        card->txtCodFisc->setText(valid ? QStringLiteral("RSSMRA80A01H501U") : QStringLiteral("RSSMRA80A01H501A"));
        focusIn(card->txtDitta);
        const QString chars = CharsFor(round, way.first + way.second, kAlphabet);
        const Placed placed{{{card->txtDitta, way.inFirst(chars)}, {card->txtTitolare, way.inSecond(chars)},
                             {card->txtRecapito, QString()}, {card->txtNote, QStringLiteral("NOTA")}}};
        const int busy = kBusyMs[(round / 4) % std::size(kBusyMs)];
        User user({KeyNames(way.keys(chars))}, busy);
        QTest::mouseClick(card->btnCodFisc, Qt::LeftButton);  // returns once the dialog has closed
        ASSERT_FALSE(user.timedOut);
        ASSERT_EQ(user.boxes.size(), 1);
        EXPECT_EQ(user.boxes[0], valid ? kValid : kWrong);
        placed.judge(chars, lost, misplaced, faults, QStringLiteral("round %1, busy %2 ms, %3").arg(round).arg(busy).arg(way.keys(chars)));
        keys += int(chars.size());
    }
    Report("supplier card after a verdict, keys typed ahead", lost, misplaced, keys, faults);
}
