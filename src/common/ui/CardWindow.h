#pragma once
#include "common/archive.h"
#include "common/record.h"
#include "common/ui/Msg.h"
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QWidget;

// One record field and the control that shows it: a QLineEdit, an editable QComboBox (by its
// text only), a QCheckBox (a yes/no flag "S\u00EC"/"No") or a hidden QLabel (attachments). Any
// other control plugs in by naming the QString property that holds its value (a non-editable
// combo's "currentText", a widget of the window's own with a text property).
struct CardBinding {
    const char* field;
    QWidget* control;
    const char* property = nullptr;
    bool keepOnNew = false;  // New card leaves it as it is (the deadline card's year and date)
};

// A field that Save needs filled, and the warning when it is blank.
struct RequiredField {
    QWidget* control;
    QString warning;
};

struct CardWindowSetup {
    // The archive every operation opens (its path is taken anew each time).
    std::optional<ArchiveDescription> archive;
    std::vector<CardBinding> bindings;
    std::vector<RequiredField> required;
    QWidget* firstField = nullptr;      // focus after New card and Duplicate
    QLabel* position = nullptr;         // lblPosizione: the 1-based number shown, or empty
    Msg::Kind accessErrorKind = Msg::Kind::Error;
    std::vector<QWidget*> duplicateClears;  // emptied by Duplicate (the attachment labels)
    QString insertedMessage = QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio.");
    std::function<void()> newCardDefaults;  // run by New card after emptying every control

    // Run after a card is loaded (arrows, picks, whole-card loads by caller mode).
    std::function<void()> afterLoad;
    // Run by Save after the required fields, before the archive is opened; false stops the save.
    // An ArchiveError raised inside it shows the access message.
    std::function<bool()> beforeSave;
    // Run by Duplicate once the archive has proved reachable, before the focus moves and the
    // message; an ArchiveError raised inside it shows the access message.
    std::function<void()> onDuplicate;
};

// The archive side of a card window: card load, record fill, New card, First, Previous, Next,
// Last, Save and Duplicate with their rules and messages, all driven by the binding table.
class CardWindow : public QObject {
    Q_OBJECT
public:
    // Also sets the maximum length of every bound edit and combo edit to its capacity.
    CardWindow(QObject* owner, CardWindowSetup setup);

    // Record -> controls (trimmed), then the card position := number.
    void loadCard(const CardRecord& r, int number);
    // Controls -> a fresh record (trimmed, cut to each capacity; flags "Sì"/"No"; a number field
    // without a digit empty).
    CardRecord fillRecord() const;

    // Empties every control and the position, then focuses the first field. A window whose
    // show event keeps the combo selections passes false.
    void newCard(bool clearComboSelection = true);
    void first();
    void previous();
    void next();
    void last();
    void save();
    void duplicate();

    // The control bound to a record field; a field that is not bound throws std::logic_error.
    QWidget* control(const char* field) const;
    // Writes text into the control bound to field (a check box takes "S\u00EC" as checked).
    void writeField(const char* field, const QString& text);
    QString fieldText(const char* field) const;

    QString position() const;
    const CardWindowSetup& setup() const { return m_setup; }
    const RecordLayout& layout() const { return m_setup.archive->layout(); }
    CardArchive archive() const { return m_setup.archive->archive(); }

    static const QString kEmptyArchive;
    static const QString kChangesSaved;
    static const QString kDuplicateNeedsSavedCard;
    static const QString kDuplicateReady;

private:
    // First or Last: the record pick(count) of a non-empty archive.
    void showEnd(int (*pick)(int count));
    void setPosition(const QString& p);
    void accessError() const;
    // Runs op; an archive failure becomes the access message.
    void guarded(const std::function<void()>& op);
    const CardBinding& binding(const char* field) const;
    static QString read(const CardBinding& b);
    static void write(const CardBinding& b, const QString& v);

    CardWindowSetup m_setup;
    std::vector<int> m_fieldIndex;  // record field of each binding
};
