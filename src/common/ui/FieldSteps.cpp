#include "common/ui/FieldSteps.h"
#include "common/ui/FieldText.h"
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace {
struct Step {
    FieldStep kind;
    StepSees sees;
    FieldStepHandler handler;
};

// The one filter of a field: it runs the field's steps in their order.
class FieldGuard : public QObject {
public:
    explicit FieldGuard(QWidget* field) : QObject(field), m_field(field)
    {
        field->installEventFilter(this);
        QLineEdit* edit = LineEditOf(field);
        if (edit && edit != field) {
            m_edit = edit;
            edit->installEventFilter(this);
        }
    }

    void add(Step step)
    {
        // After every step of its kind or of an earlier kind.
        auto at = std::upper_bound(m_steps.begin(), m_steps.end(), step.kind,
                                   [](FieldStep kind, const Step& s) { return kind < s.kind; });
        m_steps.insert(at, std::move(step));
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != m_field && o != m_edit) return false;
        const bool ofEdit = o != m_field;
        for (std::size_t i = 0; i < m_steps.size(); ++i) {
            const Step& s = m_steps[i];
            if (ofEdit && s.sees != StepSees::ComboEditToo) continue;
            if (s.handler(o, e)) return true;
        }
        return false;
    }

private:
    // Compared with the objects events are for, also while those are being destroyed.
    QPointer<QObject> m_field;
    QPointer<QObject> m_edit;
    std::vector<Step> m_steps;
};

FieldGuard* GuardOf(QWidget* field)
{
    for (QObject* c : field->children())
        if (auto* g = dynamic_cast<FieldGuard*>(c)) return g;
    return new FieldGuard(field);
}
}  // namespace

void AddFieldStep(QWidget* field, FieldStep step, FieldStepHandler handler, StepSees sees)
{
    GuardOf(field)->add(Step{step, sees, std::move(handler)});
}

void AddFieldStep(QWidget* field, FieldStep step, QObject* handler, StepSees sees)
{
    AddFieldStep(
        field, step, [object = QPointer<QObject>(handler)](QObject* o, QEvent* e) { return object && object->eventFilter(o, e); },
        sees);
}
