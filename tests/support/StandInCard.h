#pragma once
#include "common/ui/CardRegistry.h"
#include <QPointer>
#include <QString>
#include <QWidget>

class CardWindow;
class QLabel;
class ArchiveDescription;

// A card window of another subsystem as a picker sees it: every field of the record bound to an
// edit named after the field (a yes/no flag to a check box), its own position label, and the
// card registered under a caller mode while it lives (the card registered before comes back
// after). Picks into it are checked by field name.
class StandInCard : public QWidget {
public:
    StandInCard(const QString& mode, const ArchiveDescription& archive);
    ~StandInCard() override;

    QString text(const char* field) const;
    void setText(const char* field, const QString& text);
    QLabel* position() const { return m_position; }
    CardWindow* card() const { return m_card; }

private:
    QString m_mode;
    QLabel* m_position;
    CardWindow* m_card;
    QPointer<CardWindow> m_before;
};

// A search of another subsystem stood in for by open while this lives; the one registered
// before comes back after.
class StandInPicker {
public:
    StandInPicker(const QString& name, PickerOpener open) : m_name(name), m_before(RegisterPicker(name, std::move(open))) {}
    ~StandInPicker() { RegisterPicker(m_name, m_before); }
    StandInPicker(const StandInPicker&) = delete;
    StandInPicker& operator=(const StandInPicker&) = delete;

private:
    QString m_name;
    PickerOpener m_before;
};
