#include "common/ui/HintLine.h"
#include "common/ui/PictureCommand.h"
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTabBar>

void InstallHints(QLabel* hintLine, const std::vector<CommandHint>& table)
{
    for (const CommandHint& row : table) {
        const QString hint = QString::fromUtf8(row.hint);
        if (auto* p = qobject_cast<PictureCommand*>(row.control)) {
            p->setHintLine(hintLine);
            p->setHint(hint);
        } else
            ShowHintOver(hintLine, row.control, hint);
    }
}

namespace {
// A command's hint on entering (gone with the pointer when it leaves), or, with no text, the
// background that empties the line when the pointer really moves over it. A window that appears
// under a still pointer gets an Enter but no move, so the start hint stays.
class HintFilter : public QObject {
public:
    HintFilter(QLabel* line, QString text, QObject* parent) : QObject(parent), m_line(line), m_text(std::move(text)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!m_line) return QObject::eventFilter(o, e);
        if (m_text.isEmpty()) {
            if (e->type() == QEvent::MouseMove && directlyOver(o, static_cast<QMouseEvent*>(e))) m_line->clear();
        } else if (e->type() == QEvent::Enter) {
            m_line->setText(m_text);
        } else if (e->type() == QEvent::Leave && m_line->text() == m_text) {
            m_line->clear();  // a command's hint goes with the pointer
        }
        return QObject::eventFilter(o, e);
    }

private:
    // A move that a child passed up (a caption, a field) is not a move over the background.
    static bool directlyOver(QObject* o, const QMouseEvent* m)
    {
        auto* w = qobject_cast<QWidget*>(o);
        return w && !w->childAt(m->position().toPoint());
    }

    QPointer<QLabel> m_line;
    QString m_text;
};
}

const char* const kHintRole = "tarvelioHintRole";  // "command" or "background"

void ClearHintOver(QLabel* hintLine, QWidget* background)
{
    if (background->property(kHintRole).toString() == QLatin1String("background")) return;
    background->setProperty(kHintRole, QStringLiteral("background"));
    background->setMouseTracking(true);
    background->installEventFilter(new HintFilter(hintLine, QString(), background));
}

namespace {
// A control the user works with, or one that shows a hint of its own.
bool isControl(const QWidget* w)
{
    return qobject_cast<const PictureCommand*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QCalendarWidget*>(w) || qobject_cast<const QScrollBar*>(w) ||
           qobject_cast<const QTabBar*>(w) || w->property(kHintRole).toString() == QLatin1String("command");
}

bool isBackground(const QWidget* w, const QWidget* root)
{
    for (const QWidget* p = w; p && p != root; p = p->parentWidget())
        if (isControl(p)) return false;
    if (isControl(root)) return false;
    const QMetaObject* m = w->metaObject();
    return m == &QWidget::staticMetaObject || m == &QFrame::staticMetaObject || m == &QLabel::staticMetaObject;
}

void clearOverAll(QLabel* hintLine, QWidget* root)
{
    if (isBackground(root, root)) ClearHintOver(hintLine, root);
    for (QWidget* w : root->findChildren<QWidget*>())
        if (w->window() == root->window() && isBackground(w, root)) ClearHintOver(hintLine, w);
}

// Takes in, when root is first shown, what its window added under it after the frame was made.
class LateBackgrounds : public QObject {
public:
    LateBackgrounds(QLabel* line, QWidget* root) : QObject(root), m_line(line), m_root(root) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_root && e->type() == QEvent::Show && m_line) {
            clearOverAll(m_line, m_root);
            m_root->removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(o, e);
    }

private:
    QPointer<QLabel> m_line;
    QWidget* m_root;
};
}  // namespace

void ClearHintOverBackgrounds(QLabel* hintLine, QWidget* root)
{
    clearOverAll(hintLine, root);
    root->installEventFilter(new LateBackgrounds(hintLine, root));
}

void ClearHintOver(QLabel* hintLine, std::initializer_list<QWidget*> backgrounds)
{
    for (QWidget* w : backgrounds) ClearHintOver(hintLine, w);
}

void ShowHintOver(QLabel* hintLine, QWidget* w, const QString& hint)
{
    w->setProperty(kHintRole, QStringLiteral("command"));
    w->installEventFilter(new HintFilter(hintLine, hint, w));
}

namespace {
// The line's font, made smaller down to smallestPoints until text fits its width.
QFont FittingHintFont(const QLabel* hintLine, const QString& text, int smallestPoints)
{
    QFont f = hintLine->font();
    const int room = hintLine->contentsRect().width() - 2 * hintLine->margin();
    while (f.pointSize() > smallestPoints && QFontMetrics(f).horizontalAdvance(text) > room)
        f.setPointSize(f.pointSize() - 1);
    return f;
}

class ShrinkingHint : public QObject {
public:
    ShrinkingHint(QLabel* line, int smallest) : QObject(line), m_line(line), m_smallest(smallest) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != m_line || e->type() != QEvent::Paint) return QObject::eventFilter(o, e);
        const QString text = m_line->text();
        const QFont f = FittingHintFont(m_line, text, m_smallest);
        if (f == m_line->font()) return QObject::eventFilter(o, e);  // fits: the label paints itself
        QPainter p(m_line);
        p.setFont(f);
        p.setPen(m_line->palette().color(QPalette::WindowText));
        const int m = m_line->margin();
        p.drawText(m_line->contentsRect().adjusted(m, m, -m, -m), int(m_line->alignment()), text);
        return true;
    }

private:
    QLabel* m_line;
    int m_smallest;
};
}  // namespace

void ShrinkHintsToFit(QLabel* hintLine, int smallestPoints)
{
    hintLine->installEventFilter(new ShrinkingHint(hintLine, smallestPoints));
}
