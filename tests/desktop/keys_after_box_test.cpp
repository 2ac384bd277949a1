// Under a window manager: the keys a clerk types at once after closing a message box by Return
// reach the field that has the focus once the box is gone: after a required-field warning, after
// the save message, after a check dialog's verdict (the dialog closing with its box) and after a
// box shown straight after another.
#include "Desktop.h"
#include "TestSupport.h"
#include "common/ui/Modal.h"
#include "common/ui/PictureCommand.h"
#include "suppliers/Fornitori.h"
#include "validators/CodFisc.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {
// Acts as the user on the keyboard, through the X server, on each window once it is active: on
// the check dialog presses Return twice (to "Controlla", then on it); on each message box presses
// Return and then, with no pause unless one is given, types that box's letters. Past its time
// limit it closes whatever is still up, so that a fault cannot hang the test.
class User : public QObject {
public:
    User(const QStringList& lettersByBox, const QString& pause) : m_letters(lettersByBox), m_pause(pause)
    {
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
            QStringList args{QStringLiteral("key"), QStringLiteral("--delay"), zero, QStringLiteral("Return")};
            const QString letters = m_letters.value(int(boxes.size()) - 1);
            if (!letters.isEmpty()) {
                if (!m_pause.isEmpty()) args << QStringLiteral("sleep") << m_pause;
                args << QStringLiteral("type") << QStringLiteral("--delay") << zero << letters;
            }
            keys(args);
            return;
        }
        auto* dialog = qobject_cast<TfrmCodFisc*>(top);
        if (!dialog || dialog == m_dialog || QApplication::focusWidget() != dialog->txtCodFisc) return;
        m_dialog = dialog;
        keys({QStringLiteral("key"), QStringLiteral("--delay"), zero, QStringLiteral("Return"), QStringLiteral("Return")});
    }

    QStringList m_letters;
    QString m_pause;
    QTimer m_timer;
    QElapsedTimer m_clock;
    QProcess m_keys;
    QPointer<QMessageBox> m_box;
    QPointer<TfrmCodFisc> m_dialog;
};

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

class KeysAfterBox : public DesktopCard<TfrmFornitori, &frmFornitori> {
protected:
    // Puts the focus in field, as a click there would, once the card is active again.
    void focusIn(QLineEdit* field)
    {
        field->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == field && card->isActiveWindow(); }, 5000));
    }

    static QString lettersOf(int round)
    {
        QString letters;
        for (int i = 0; i < kLetters; ++i) letters += QChar(u'a' + (round * kLetters + i) % 26);
        return letters;
    }

    static constexpr int kLetters = 3;
};
}  // namespace

// 60 rounds, 20 of each box, typing three letters each time: every one of the 180 keys counts.
TEST_F(KeysAfterBox, KeysTypedAtOnceAfterTheBoxReachTheField)
{
    enum class Box { Required, Saved, Verdict };
    const QString kInserted = QString::fromUtf8("La scheda corrente è stata inserita in archivio.");
    const QString kChanged = QString::fromUtf8("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    const QString kValid = QString::fromUtf8("Il codice fiscale digitato è VALIDO.");
    const QString kWrong = QString::fromUtf8("Attenzione: il codice fiscale digitato è ERRATO.");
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

        User user({r.letters}, pause);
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
        User user({QString(), r.letters}, QString());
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
