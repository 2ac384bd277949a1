#include "StandInCard.h"
#include "common/archive.h"
#include "common/record.h"
#include "common/ui/CardRegistry.h"
#include "common/ui/CardWindow.h"
#include "common/ui/FieldText.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {
// The yes/no flags of the five records.
bool IsFlag(const RecordLayout& l, int i)
{
    const QByteArray name(l.fieldName(i));
    return name == "DaRicontattare" || name == "Disponibile" || name == "AppDaConfermare" || name == "Effettuata";
}

CardWindowSetup Setup(QWidget* owner, QLabel* position, const ArchiveDescription& archive)
{
    const RecordLayout& layout = archive.layout();
    CardWindowSetup s;
    s.archive = archive;
    s.position = position;
    for (int i = 0; i < layout.fieldCount(); ++i) {
        QWidget* control = nullptr;
        if (IsFlag(layout, i)) control = new QCheckBox(owner);
        else control = new QLineEdit(owner);
        control->setObjectName(QLatin1String(layout.fieldName(i)));
        s.bindings.push_back({layout.fieldName(i), control});
    }
    // front() needs a layout with at least one field. The first bound control becomes the card's
    // first field.
    s.firstField = s.bindings.front().control;
    return s;
}
}  // namespace

StandInCard::StandInCard(const QString& mode, const ArchiveDescription& archive)
    : m_mode(mode), m_position(new QLabel(this))
{
    m_position->setObjectName(QStringLiteral("lblPosizione"));
    m_before = CardForMode(mode);
    m_card = new CardWindow(this, Setup(this, m_position, archive));
    RegisterCard(mode, m_card);
}

StandInCard::~StandInCard() { RegisterCard(m_mode, m_before); }

QString StandInCard::text(const char* field) const
{
    return FieldText(findChild<QWidget*>(QLatin1String(field)));
}

void StandInCard::setText(const char* field, const QString& text)
{
    SetFieldText(findChild<QWidget*>(QLatin1String(field)), text);
}
