#pragma once
#include "common/report/Report.h"
#include "common/ui/CardWindow.h"
#include "common/ui/FieldConventions.h"
#include "common/ui/HintLine.h"
#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class PictureCommand;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What a command of the column does. The standard ones are wired by the frame itself.
enum class CardAction {
    Own,        // the row's own action
    New,        // New card
    Duplicate,  // Duplicate
    Save,       // Save
    Attach,     // the attachment dialog in the frame's caller mode
    Print,      // the card sheet through the print dialog
    Preview,    // the card sheet in the print preview
    Pdf,        // the card sheet as the frame's PDF file
    Help,       // the help window with the frame's title and paragraphs
    Exit,       // closes the window
};

// One picture command of the column, top to bottom.
struct CardCommandRow {
    const char* name;       // "cmdNuovo"
    QString caption;        // the lettering of its picture
    const char* hint;       // written into the hint line while the pointer is over it
    CardAction action = CardAction::Own;
    std::function<void()> run = {};  // for CardAction::Own
};

// A captioned cell of a section: the caption above the field (in its focus-rectangle holder when
// it has one), optionally a small widget right of it (a check button), at a grid position.
struct CardCell {
    QWidget* field;
    QString caption;  // empty: no caption
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    QWidget* extra = nullptr;
    int width = 0;  // fixed width of the field; 0 stretches
};

// A grey section down the left: a picture and a grid of cells.
struct CardSection {
    const char* name;  // "panSezione01"
    QString glyph;     // lettering of its picture
    std::vector<CardCell> cells;
    std::vector<int> columnStretch = {};  // stretch factor of each grid column; none: Qt shares the width
};

// A piece of a card-sheet value: a record field's trimmed text as it stands on screen, or a
// literal text.
struct SheetPiece {
    const char* field = nullptr;
    QString text;
};
inline SheetPiece Field(const char* field) { return SheetPiece{field, QString()}; }
inline SheetPiece Text(const QString& text) { return SheetPiece{nullptr, text}; }

// A card-sheet row: a caption and a value joined from its pieces.
struct CardSheetRow {
    QString caption;
    std::vector<SheetPiece> value;
};

struct CardFrameSetup {
    // The archive side. The frame fills in the position label and, with attachments, the six
    // hidden labels (bound to File01..03, Desc01..03 and emptied by Duplicate).
    CardWindowSetup card;
    QString mode;              // caller mode: the registry's name of this card, and the attachment mode
    bool attachments = true;
    std::vector<FieldConvention> fields;  // installed before the sections are laid out
    std::vector<CardSection> sections;
    std::vector<CardCommandRow> commands;
    std::vector<CommandHint> hints;       // buttons and check boxes of the sections
    QString decoration;                   // lettering of the picture under the commands
    QList<QWidget*> tabOrder;

    QString helpTitle;
    QStringList helpParagraphs;
    QString sheetTitle;
    std::vector<CardSheetRow> sheet;
    QString sheetPdf;  // file name in the program folder
};

// The controls that the frame makes, under the names every card window has. A card window
// inherits them and receives them from its frame (takeControls), so that w->lblPosizione,
// w->panInfo, w->lblFile01 or w->cmdPrimo work as on a window of its own.
struct CardFrameControls {
    QLabel* panInfo = nullptr;
    QLabel* lblPosizione = nullptr;
    // The six hidden attachment labels (null without attachments).
    QLabel* lblFile01 = nullptr;
    QLabel* lblFile02 = nullptr;
    QLabel* lblFile03 = nullptr;
    QLabel* lblDesc01 = nullptr;
    QLabel* lblDesc02 = nullptr;
    QLabel* lblDesc03 = nullptr;
    // Arrow bar.
    PictureCommand* cmdPrimo = nullptr;
    PictureCommand* cmdIndietro = nullptr;
    PictureCommand* cmdAvanti = nullptr;
    PictureCommand* cmdUltimo = nullptr;
};

// The frame of a card window, built on a panel: grey sections of captioned cells down the left,
// the picture-command column with a decorative picture on the right, the hint line panInfo at
// the bottom left and the arrow bar (cmdPrimo, cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo)
// at the bottom right. It owns the card window binding, wires the standard commands and the
// arrows, and registers the card under its caller mode.
class CardFrame : public QObject, public CardFrameControls {
    Q_OBJECT
public:
    CardFrame(QWidget* panel, CardFrameSetup setup);

    CardWindow* card() const { return m_card; }
    QWidget* panel() const { return m_panel; }

    // A command of the column or of the arrow bar; a name the frame does not have throws
    // std::logic_error.
    PictureCommand* command(const char* name) const;
    // Hands the window the frame's controls and its column's commands by name:
    // takeControls(*this, {{&cmdNuovo, "cmdNuovo"}, ...}).
    using CommandSlot = std::pair<PictureCommand**, const char*>;
    void takeControls(CardFrameControls& window, std::initializer_list<CommandSlot> commands) const;
    // Runs a standard action, as its command does.
    void run(CardAction action);
    // The card sheet of the card as it stands on screen.
    CardSheet sheet() const;

    static const QString kStartHint;  // "Pronto per archiviare una nuova scheda..."

private:
    void buildCommands();
    void buildLayout();
    QWidget* cell(const CardCell& c);

    CardFrameSetup m_setup;
    QWidget* m_panel;
    CardWindow* m_card = nullptr;
    std::vector<PictureCommand*> m_commands;
    std::vector<PictureCommand*> m_arrows;
};

// The centred panel of a card window over its gradient background, 692 high and from 995 to
// kCardPanelWidest wide as the window allows; panels made for one window share its place (the
// deadline window's start and card panels).
inline constexpr int kCardPanelWidest = 1366;
QWidget* CardPanel(QWidget* window, const char* name = "panContainer");

// The controls of a card, in the frame's fonts.
QLineEdit* CardEdit(QWidget* parent, const char* name);
QComboBox* CardCombo(QWidget* parent, const char* name, const QStringList& items = {});
// An editable combo of the 112 province codes; any two characters can be typed as well.
QComboBox* ProvinceCombo(QWidget* parent, const char* name);
QCheckBox* CardCheckBox(QWidget* parent, const char* name, const QString& caption);
// A hidden label that holds a value of the card as plain text.
QLabel* HiddenLabel(QWidget* parent, const char* name, const QString& text = QString());
// A small square button with a picture of our own (the checks, the e-mail).
QPushButton* CheckButton(QWidget* parent, const char* name, const QString& glyph);
// The province codes in their list order.
const QStringList& ProvinceCodes();
