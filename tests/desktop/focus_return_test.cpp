// Under a window manager: after a check dialog closes, by the user or by itself after its
// verdict box, the card window is active again and the keys typed reach the field that had the
// focus.
#include "Desktop.h"
#include "TestSupport.h"
#include "common/ui/Modal.h"
#include "customers/Clienti.h"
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

namespace {
const QString kValid = QStringLiteral("RSSMRA80A01H501U");
const QString kWrong = QStringLiteral("RSSMRA80A01H501A");

enum class Close { ByValidVerdict, ByWrongVerdict, ByEsc, ByEscAfterWarning };

// Acts as the user, on the keyboard through the X server, on each window once it is active
// with the focus in it: types the code into the check dialog and presses Return twice (to
// "Controlla", then on it), or Esc to close it; presses Return for OK on a message box. Past its
// time limit it closes whatever is still up, so that a fault cannot hang the test.
class User : public QObject {
public:
    explicit User(Close how) : m_how(how)
    {
        connect(&m_timer, &QTimer::timeout, this, &User::look);
        connect(&m_keys, &QProcess::finished, this, &User::next);
        m_timer.start(20);
        m_clock.start();
    }
    ~User() override
    {
        disconnect(&m_keys, nullptr, this, nullptr);
        if (m_keys.state() != QProcess::NotRunning) m_keys.waitForFinished(5000);
    }

    QStringList boxes;           // the texts of the boxes answered
    bool backInDialog = false;   // the dialog was active again, focus in its field, after a box
    bool timedOut = false;

private:
    // Runs xdotool with each list of arguments in turn.
    void keys(const QList<QStringList>& runs)
    {
        m_runs = runs;
        next();
    }
    void next()
    {
        if (!m_runs.isEmpty()) m_keys.start(QStringLiteral("xdotool"), m_runs.takeFirst());
    }

    void look()
    {
        QWidget* top = QApplication::activeModalWidget();
        if (!top || CloseWhenLate(top, m_clock, timedOut)) return;
        // As a user, who acts on the window in front once the last keys are gone.
        if (!top->isActiveWindow() || m_keys.state() != QProcess::NotRunning || !m_runs.isEmpty()) return;
        if (auto* box = qobject_cast<QMessageBox*>(top)) {
            if (box == m_box) return;
            m_box = box;
            boxes << box->text();
            keys({{QStringLiteral("key"), QStringLiteral("Return")}});
            return;
        }
        auto* dialog = qobject_cast<TfrmCodFisc*>(top);
        if (!dialog || QApplication::focusWidget() != dialog->findChild<QLineEdit*>(QStringLiteral("txtCodFisc")))
            return;
        if (dialog != m_dialog) {
            m_dialog = dialog;
            if (m_how == Close::ByEsc) {
                keys({{QStringLiteral("key"), QStringLiteral("Escape")}});
                return;
            }
            const QString code = m_how == Close::ByValidVerdict ? kValid
                                 : m_how == Close::ByWrongVerdict ? kWrong
                                                                  : QStringLiteral("ABC");
            keys({{QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), code},
                  {QStringLiteral("key"), QStringLiteral("Return"), QStringLiteral("Return")}});
        } else if (m_how == Close::ByEscAfterWarning && !boxes.isEmpty() && !backInDialog) {
            backInDialog = true;
            keys({{QStringLiteral("key"), QStringLiteral("Escape")}});
        }
    }

    Close m_how;
    QTimer m_timer;
    QElapsedTimer m_clock;
    QProcess m_keys;
    QList<QStringList> m_runs;
    QPointer<QMessageBox> m_box;
    QPointer<TfrmCodFisc> m_dialog;
};

class DesktopFocus : public DesktopCard<TfrmClienti, &frmClienti> {
protected:
    // Types through the X server, as the keyboard does: the keys go to the window the window
    // manager made active.
    static void typeOnKeyboard(const QString& text)
    {
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
        EXPECT_TRUE(xdotool.waitForFinished(10000));
    }
};
}  // namespace

TEST_F(DesktopFocus, CardWindowIsActiveWithItsFieldFocusedAfterTheCheckDialogCloses)
{
    QLineEdit* field = card->txtCliente;
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == field; }, 5000));
    // The fault came and went with the timing of the window manager, in about one try out of
    // three of a dialog closing itself: that way is tried most.
    const Close ways[] = {Close::ByValidVerdict, Close::ByWrongVerdict, Close::ByValidVerdict,
                          Close::ByWrongVerdict, Close::ByEsc,          Close::ByEscAfterWarning};
    QString typed;
    for (int round = 0; round < 24; ++round) {
        const Close how = ways[round % 6];
        SCOPED_TRACE(round);
        User user(how);
        QTest::mouseClick(card->btnCodFisc, Qt::LeftButton);  // returns once the dialog has closed
        ASSERT_FALSE(user.timedOut);
        switch (how) {
        case Close::ByValidVerdict: EXPECT_EQ(user.boxes, QStringList{QString::fromUtf8("Il codice fiscale digitato è VALIDO.")}); break;
        case Close::ByWrongVerdict: EXPECT_EQ(user.boxes, QStringList{QString::fromUtf8("Attenzione: il codice fiscale digitato è ERRATO.")}); break;
        case Close::ByEsc: EXPECT_TRUE(user.boxes.isEmpty()); break;
        case Close::ByEscAfterWarning:
            EXPECT_EQ(user.boxes, QStringList{"Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."});
            EXPECT_TRUE(user.backInDialog);
            break;
        }
        // The first round that fails ends the test: the next would only wait out its time.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == card; }, 5000))
            << "active window: " << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == field; }, 5000));
        typed += QChar(u'a' + round);
        typeOnKeyboard(typed.right(1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return field->text() == typed; }, 5000))
            << "the field holds " << field->text().toStdString() << ", typed " << typed.toStdString();
    }
}
