#include "common/ui/FieldConventions.h"
#include "common/text.h"
#include "common/ui/FocusRect.h"
#include "common/ui/PictureCommand.h"
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {
QLineEdit* editOf(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e;
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
    return nullptr;
}

// Rewrites the text only when it changes, keeping the cursor where it can.
void rewrite(QWidget* field, bool upper)
{
    QLineEdit* e = editOf(field);
    if (!e) return;
    QString t = Trim(e->text());
    if (upper) t = UpperCase(t);
    if (t == e->text()) return;
    const int cursor = e->cursorPosition();
    e->setText(t);
    e->setCursorPosition(qMin(cursor, int(t.size())));
}

bool isReturn(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

bool DigitKeyPasses(const QKeyEvent* k, bool money, bool tabPasses)
{
    switch (k->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return tabPasses;
    default:
        break;
    }
    const QString t = k->text();
    if (t.size() != 1) return false;
    const QChar c = t[0];
    return (c >= u'0' && c <= u'9') || (money && c == u',');
}

namespace {

class FieldFilter : public QObject {
public:
    FieldFilter(QWidget* field, QWidget* next, unsigned rules)
        : QObject(field), m_field(field), m_next(next), m_rules(rules)
    {
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != m_field) return false;
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            if (isReturn(k->key())) {
                if (m_next) m_next->setFocus(Qt::TabFocusReason);
                return true;
            }
            if ((m_rules & (FieldRule::Digits | FieldRule::Money)) &&
                !DigitKeyPasses(k, m_rules & FieldRule::Money))
                return true;
            break;
        }
        case QEvent::KeyRelease:
            if (m_rules & (FieldRule::TrimOnRelease | FieldRule::UpperOnRelease))
                rewrite(m_field, m_rules & FieldRule::UpperOnRelease);
            break;
        case QEvent::FocusOut:
            if (m_rules & (FieldRule::TrimOnExit | FieldRule::UpperOnExit))
                rewrite(m_field, m_rules & FieldRule::UpperOnExit);
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget* m_field;
    QWidget* m_next;
    unsigned m_rules;
};
}

QString FocusRectName(const QString& fieldName)
{
    QString base = fieldName;
    if (base.startsWith(QLatin1String("txt"))) base = base.mid(3);
    return QStringLiteral("eff") + base;
}

void InstallFieldConventions(const std::vector<FieldConvention>& table)
{
    for (const FieldConvention& row : table) {
        if (auto* c = qobject_cast<QComboBox*>(row.field)) {
            // A combo edit keeps its list as it is: typed text is neither added nor completed.
            c->setInsertPolicy(QComboBox::NoInsert);
            c->setCompleter(nullptr);
        }
        WithFocusRect(row.field, FocusRectName(row.field->objectName()));
        row.field->installEventFilter(new FieldFilter(row.field, row.next, row.rules));
    }
}

QWidget* FieldHolder(QWidget* field) { return field->parentWidget(); }

void InstallHints(QLabel* hintLine, const std::vector<CommandHint>& table)
{
    for (const CommandHint& row : table) {
        const QString hint = QString::fromUtf8(row.hint);
        if (auto* p = qobject_cast<PictureCommand*>(row.control))
            p->setHint(hint);
        else
            ShowHintOver(hintLine, row.control, hint);
    }
}

QString FieldText(const QWidget* control)
{
    if (auto* e = qobject_cast<const QLineEdit*>(control)) return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(control)) return c->currentText();
    if (auto* l = qobject_cast<const QLabel*>(control)) return l->text();
    return QString();
}

void SetFieldText(QWidget* control, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(control))
        e->setText(text);
    else if (auto* c = qobject_cast<QComboBox*>(control))
        c->setEditText(text);
    else if (auto* l = qobject_cast<QLabel*>(control))
        l->setText(text);
}
