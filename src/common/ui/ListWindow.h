#pragma once
#include "common/archive.h"
#include <QDialog>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class CardRecord;
class ListLineFormat;
class LineList;
class QLabel;
class QLineEdit;
class QPushButton;

// The list box "lstRecords" of the list windows: one line selected at a time, nothing elided
// or wrapped.
LineList* MakeListBox(QWidget* parent);
// The list box of the list windows: lines sorted once without regard to the case of A-Z, one row
// each in "Courier New" of the point size, black, 1400 pixels wide; both scroll bars shown.
void ShowListLines(LineList* list, QStringList lines, int pointSize);
// Find-next in a list box that is not empty: with no selection, the first item is selected
// first; the line found is selected and scrolled to (FindNext of listline.h).
void FindNextInList(LineList* list, const QString& typed, QString& lastKey);
// The message of find-next on an empty list.
extern const QString kEmptyList;
// The two instruction lines above the find-next edit.
QStringList FindNextInstructions();

// A criterion of a search window: its edit, the caption above it and the field it searches.
struct SearchCriterion {
    const char* edit;   // "txtDitta"; its focus rectangle is "eff" + the name without "txt"
    QString caption;
    const char* field;  // field of the record layout
};

// What a list window is made of, besides its line, filter and pick.
struct ListWindowSetup {
    QString caption;
    std::optional<ArchiveDescription> archive;  // the archive listed
    QString printTitle;
    std::vector<SearchCriterion> criteria;  // a search window; none: a list window, filled when shown
    bool callerMode = false;                // the window serves several callers (hidden lblMemory)
    bool pick = true;                       // a double click loads the chosen card
    int itemPointSize = 11;
    QString* findKey = nullptr;  // the remembered key of find-next (UltimaChiave of the window's unit)
    std::function<bool(const CardRecord&)> listed;  // the fixed test of a list window; none: every card
    const ListLineFormat* line = nullptr;           // the card's list line; none: the window builds it
    QString countLabel;  // a search window's count label, %1 the number of cards listed
    QString banner;      // the title on the banner picture above the panels; empty: none
};

// The list and search windows: a sorted list of fixed-width lines, one per card, with find-next
// on the remembered key, print of the list summary and the pick by double click. A search window
// first shows its criteria panel and switches, one way, to the list after the search; a list
// window lists the cards that pass its test when it is shown.
//
// A window's setup gives its line format, its test (list windows) and the remembered key of its
// own unit; the window supplies its count text (search windows) and what a pick writes in each
// caller mode.
class ListWindow : public QDialog {
    Q_OBJECT
public:
    // Search windows only (null in list windows).
    QWidget* panAvvio = nullptr;
    QPushButton* btnCerca = nullptr;
    QPushButton* btnAnnulla = nullptr;
    QLabel* lblConta = nullptr;
    QLabel* lblAttendere = nullptr;
    QLabel* lblTrovate = nullptr;
    // Windows with caller modes only.
    QLabel* lblMemory = nullptr;
    // Windows with a banner only.
    QLabel* imgLogo = nullptr;
    // Every window.
    QWidget* panContainer = nullptr;
    LineList* lstRecords = nullptr;
    QLineEdit* txtTrova = nullptr;
    QPushButton* btnTrova = nullptr;
    QPushButton* btnStampa = nullptr;
    QPushButton* btnChiudi = nullptr;

    bool isSearchWindow() const { return panAvvio != nullptr; }
    const std::vector<QLineEdit*>& criteria() const { return m_criteria; }
    QStringList lines() const;  // in list order
    int selectedRow() const;    // -1 when nothing is selected

public slots:
    void btnCercaMouseDown();
    void btnCercaClick();
    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();

protected:
    ListWindow(const ListWindowSetup& setup, QWidget* parent);

    // The archive the window lists: the setup's.
    CardArchive archive() const;
    // The card's list line (by default from the setup's line format).
    virtual QString listLine(const CardRecord& r) const;
    // Whether the card's list line, trimmed, is trimmedLine; with the setup's line format, told
    // without building the line.
    bool showsLine(const CardRecord& r, QStringView trimmedLine) const;
    // The fixed test of a list window (by default the setup's); an exception ends the fill,
    // keeping the lines listed so far.
    virtual bool listed(const CardRecord& r) const { return !m_setup.listed || m_setup.listed(r); }
    // The count label of a search window for the number of listed cards (by default the setup's).
    virtual QString countText(int items) const;
    // Writes a picked card: mode is the trimmed caller mode (empty in windows without one);
    // number is the card's 1-based record number. Called for every card whose line equals the
    // chosen one, in file order.
    virtual void pick(const QString& mode, const CardRecord& r, int number) = 0;
    // UltimaChiave of the window's unit: the setup's findKey.
    QString& lastKey();
    // The list summary print.
    void printList();

    const ListWindowSetup& setup() const { return m_setup; }

    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

public:
    // Every close: empties the list and hides the wait label.
    void done(int r) override;
    // The first show opens the window on its screen wide enough for the line up to its last
    // column and a good part of that (at most the screen's available width); it can be resized
    // and maximised.
    void setVisible(bool visible) override;
    // Where the last column of the list line starts, in characters.
    int lastColumnStart() const;

protected:
    // Hands lines to the list: sorted once, then one row each in the list style.
    void showLines(QStringList lines);

private:
    void buildCriteriaPanel(QWidget* host);
    void buildResultPanel(QWidget* host);
    void fill();
    void placeOnScreen();

    ListWindowSetup m_setup;
    std::vector<QLineEdit*> m_criteria;
    bool m_shown = false;
    bool m_placed = false;
};
