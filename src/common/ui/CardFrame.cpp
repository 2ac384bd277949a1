/*
 * Builds the common frame of a card window on a panel from a CardFrameSetup and ties it to a
 * CardWindow. The constructor makes the hint line and the position label, adds the hidden
 * attachment labels to the setup's bindings, creates and registers the CardWindow, installs the
 * field conventions, then builds the commands and the layout, and finally sets the hints and the
 * tab order. panInfo must exist before the commands, which write their hints into it, and the
 * commands before buildLayout, which places them. Standard commands go through run, and sheet
 * turns the on-screen field text into card-sheet rows.
 */
#include "common/ui/CardFrame.h"
#include "common/text.h"
#include "common/ui/CardRegistry.h"
#include "common/ui/Guida.h"
#include "common/ui/HintLine.h"
#include "common/ui/PictureCommand.h"
#include "common/ui/Widgets.h"
#include "common/ui/ComboText.h"
#include "common/ui/FieldText.h"
#include "common/ui/WholeTextTip.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

const QString CardFrame::kStartHint = QStringLiteral("Pronto per archiviare una nuova scheda...");

namespace {
// Record fields shown whole, with the widest value each is meant to hold: a fiscal code, a VAT
// number, a card number of 19 digits, an Italian IBAN, a chassis number, a plate, and the 15
// characters of the quantities and amounts.
const std::pair<const char*, const char*> kWholeValues[] = {
    {"CodiceFiscale", "MMMMMM00M00M000M"},
    {"NumeroPartitaIva", "00000000000"},
    {"NumeroCarta", "0000000000000000000"},
    {"CodiceIban", "IT00M0000000000000000000000"},
    {"Telaio", "WDD00000000000000"},
    {"Targa", "MM000MM"},
    {"QtaGiacenza", "000000000000000"},
    {"QtaSottoscorta", "000000000000000"},
    {"Costo", "000000000000000"},
    {"ValoreGiacenza", "000000000000000"},
    {"Prezzo", "000000000000000"},
    {"Prezzo_con_Iva", "000000000000000"},
    // Names, as long as the longest real ones of their kind: an Italian comune of 34 characters,
    // a company of 50.
    {"ComuneNasc", "San Valentino in Abruzzo Citeriore"},
    {"ComuneRes", "San Valentino in Abruzzo Citeriore"},
    {"Ditta", "Autoricambi e Accessori Bianchi Giulia & C. S.n.c."},
    {"Cliente", "Autoricambi e Accessori Bianchi Giulia & C. S.n.c."},
};

// Grey behind the sections; slate blue for the pictures and the hint line.
const QColor kSectionGrey(0xD6, 0xD6, 0xD6);
const QColor kSlateBlue(0x4A, 0x5D, 0x7E);

QFont frameFont(const char* family, int points, bool bold = false)
{
    QFont f{QString::fromLatin1(family)};
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

QFont fieldFont() { return frameFont("Verdana", 12, true); }
QFont captionFont() { return frameFont("Verdana", 9); }

// Without autoFillBackground, a plain widget does not paint its Window colour.
void fillBackground(QWidget* w, QColor c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// The colour of a command's picture by what it does.
QColor commandColour(CardAction a)
{
    // Every action not listed here, Own included, gets the blue.
    switch (a) {
    case CardAction::Save: return QColor(0x2E, 0x7D, 0x32);
    case CardAction::Help: return QColor(0x60, 0x6B, 0x78);
    case CardAction::Exit: return QColor(0xA0, 0x30, 0x30);
    default: return QColor(0x2F, 0x5F, 0x9E);
    }
}

// glyph is lettered onto the arrow's picture, and step is the CardWindow member that a click
// calls.
struct Arrow {
    const char* name;
    const char* glyph;
    const char* hint;
    void (CardWindow::*step)();
};
// The order matters: buildCommands and buildLayout take m_arrows[0..3] as first, previous, next
// and last.
const Arrow kArrows[] = {
    {"cmdPrimo", "|<", "Visualizza la prima scheda in archivio.", &CardWindow::first},
    {"cmdIndietro", "<", "Visualizza la scheda precedente in archivio.", &CardWindow::previous},
    {"cmdAvanti", ">", "Visualizza la scheda successiva in archivio.", &CardWindow::next},
    {"cmdUltimo", ">|", "Visualizza l'ultima scheda in archivio.", &CardWindow::last},
};

// Record fields of the attachment labels; the constructor prefixes "lbl" for the object names and
// pairs them by index with its six label members.
const char* const kAttachmentFields[] = {"File01", "File02", "File03", "Desc01", "Desc02", "Desc03"};
}  // namespace

// Split into a list on the first call only, then reused.
const QStringList& ProvinceCodes()
{
    static const QStringList codes = QStringLiteral(
        "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR CS CT CZ "
        "EE EN FC FE FG FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD ME MI MN MO MS MT NA "
        "NO NU OG OR OT PA PC PD PE PG PI PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI SO SP SR "
        "SS SV TA TE TN TO TP TR TS TV UD VA VB VC VE VI VR VT VV").split(QLatin1Char(' '));
    return codes;
}

// Plain text, so a stored value is never read as rich text.
QLabel* HiddenLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* l = make<QLabel>(parent, name, text);
    l->setTextFormat(Qt::PlainText);
    l->hide();
    return l;
}

QLineEdit* CardEdit(QWidget* parent, const char* name)
{
    auto* e = make<QLineEdit>(parent, name);
    e->setFont(fieldFont());
    return e;
}

QComboBox* CardCombo(QWidget* parent, const char* name, const QStringList& items)
{
    auto* c = make<QComboBox>(parent, name);
    // Editable, so a value that is not in the list can still be typed.
    c->setEditable(true);
    c->setFont(fieldFont());
    AddComboItems(c, items);
    c->setMaxVisibleItems(16);
    return c;
}

QComboBox* ProvinceCombo(QWidget* parent, const char* name) { return CardCombo(parent, name, ProvinceCodes()); }

QCheckBox* CardCheckBox(QWidget* parent, const char* name, const QString& caption)
{
    auto* c = make<QCheckBox>(parent, name, caption);
    c->setFont(captionFont());
    return c;
}

QPushButton* CheckButton(QWidget* parent, const char* name, const QString& glyph)
{
    auto* b = make<QPushButton>(parent, name);
    b->setIcon(QIcon(MakePicture(glyph, QSize(22, 22), QColor(0x2E, 0x7D, 0x32))));
    b->setIconSize(QSize(22, 22));
    b->setFixedSize(30, 30);
    // NoFocus keeps Tab moving through the fields and not onto these buttons.
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

CardFrame::CardFrame(QWidget* panel, CardFrameSetup setup) : QObject(panel), m_setup(std::move(setup)), m_panel(panel)
{
    panInfo = make<QLabel>(panel, "panInfo", kStartHint);
    panInfo->setTextFormat(Qt::PlainText);
    lblPosizione = make<QLabel>(panel, "lblPosizione");
    lblPosizione->setTextFormat(Qt::PlainText);

    // s refers into m_setup, so the position label and the attachment bindings added here are part
    // of the setup the CardWindow receives below.
    CardWindowSetup& s = m_setup.card;
    s.position = lblPosizione;
    if (m_setup.attachments) {
        // Addresses of the label members, in the order of kAttachmentFields.
        QLabel** labels[] = {&lblFile01, &lblFile02, &lblFile03, &lblDesc01, &lblDesc02, &lblDesc03};
        for (int i = 0; i < 6; ++i) {
            const QByteArray name = QByteArray("lbl") + kAttachmentFields[i];
            QLabel* l = HiddenLabel(panel, name.constData());
            *labels[i] = l;
            s.bindings.push_back({kAttachmentFields[i], l});
            // The labels are also emptied by Duplicate.
            s.duplicateClears.push_back(l);
        }
    }
    m_card = new CardWindow(this, m_setup.card);
    // An empty mode leaves the card unregistered.
    if (!m_setup.mode.isEmpty()) RegisterCard(m_setup.mode, m_card);

    // Installed before the layout, because cell wraps each field that has a convention in its
    // FieldHolder.
    InstallFieldConventions(m_setup.fields);
    buildCommands();
    buildLayout();

    InstallHints(panInfo, m_setup.hints);
    // The captions, the hint line itself and every other plain part of the panel.
    ClearHintOverBackgrounds(panInfo, m_panel);
    // Chains the list pairwise, each widget before the next; a list of 0 or 1 widgets sets
    // nothing.
    for (int i = 0; i + 1 < m_setup.tabOrder.size(); ++i)
        QWidget::setTabOrder(m_setup.tabOrder[i], m_setup.tabOrder[i + 1]);
}

void CardFrame::buildCommands()
{
    // The whole column letters at one size: the one at which its longest caption fits.
    const QSize size(150, 34);
    QStringList captions;
    for (const CardCommandRow& row : m_setup.commands) captions << row.caption;
    const int pixels = PictureTextPixels(captions, size);
    for (const CardCommandRow& row : m_setup.commands) {
        // Every column picture uses the one shared letter size, pixels.
        auto* c = new PictureCommand(MakePicture(row.caption, size, commandColour(row.action), Qt::white, pixels),
                                     QString::fromUtf8(row.hint), panInfo, m_panel);
        c->setObjectName(QLatin1String(row.name));
        // Own rows connect their own function; every other row goes through run, with its action
        // captured by value.
        if (row.action == CardAction::Own)
            connect(c, &PictureCommand::clicked, this, row.run);
        else
            connect(c, &PictureCommand::clicked, this, [this, a = row.action] { run(a); });
        m_commands.push_back(c);
    }
    for (const Arrow& a : kArrows) {
        auto* c = new PictureCommand(MakePicture(QLatin1String(a.glyph), QSize(40, 32), kSlateBlue),
                                     QString::fromUtf8(a.hint), panInfo, m_panel);
        c->setObjectName(QLatin1String(a.name));
        // The arrows call CardWindow members directly, with m_card as the receiver.
        connect(c, &PictureCommand::clicked, m_card, a.step);
        m_arrows.push_back(c);
    }
    // The named members follow the kArrows order.
    cmdPrimo = m_arrows[0];
    cmdIndietro = m_arrows[1];
    cmdAvanti = m_arrows[2];
    cmdUltimo = m_arrows[3];
}

PictureCommand* CardFrame::command(const char* name) const
{
    // Searches the column first and then the arrows, so if a name appears in both, the column's
    // command is returned.
    for (const auto* list : {&m_commands, &m_arrows})
        for (PictureCommand* c : *list)
            if (c->objectName() == QLatin1String(name)) return c;
    throw std::logic_error(std::string("card frame has no command ") + name);
}

void CardFrame::takeControls(CardFrameControls& window, std::initializer_list<CommandSlot> commands) const
{
    // Copies only the CardFrameControls part of the frame. Slots are then filled by name; an
    // unknown name throws after the controls have already been copied.
    window = *this;
    for (const auto& [slot, name] : commands) *slot = command(name);
}

void CardFrame::run(CardAction action)
{
    // The top-level window is the parent of the dialogs and the window that Exit closes.
    QWidget* window = m_panel->window();
    switch (action) {
    case CardAction::Own: break;
    case CardAction::New: m_card->newCard(); break;
    case CardAction::Duplicate: m_card->duplicate(); break;
    case CardAction::Save: m_card->save(); break;
    case CardAction::Attach: OpenPicker(QStringLiteral("AllegaCartella"), window, m_setup.mode); break;
    case CardAction::Print: PrintCardSheet(window, sheet()); break;
    case CardAction::Preview: PreviewCardSheet(window, sheet()); break;
    case CardAction::Pdf: ExportCardSheetPdf(sheet(), m_setup.sheetPdf); break;
    case CardAction::Help: ShowHelp(window, m_setup.helpTitle, m_setup.helpParagraphs); break;
    case CardAction::Exit: window->close(); break;
    }
}

CardSheet CardFrame::sheet() const
{
    CardSheet s;
    s.title = m_setup.sheetTitle;
    for (const CardSheetRow& row : m_setup.sheet) {
        QString value;
        // Field pieces read the card's current text, trimmed; text pieces are added as they are.
        // For example, fields holding " 12 " and "AB" with Text(" - ") between them give "12 -
        // AB".
        for (const SheetPiece& p : row.value) value += p.field ? Trim(m_card->fieldText(p.field)) : p.text;
        s.rows.append(qMakePair(row.caption, value));
    }
    return s;
}

QWidget* CardFrame::cell(const CardCell& c)
{
    // A field with conventions sits in its focus-rectangle holder.
    bool held = false;
    // The field is held when any convention names it.
    for (const FieldConvention& f : m_setup.fields) held = held || f.field == c.field;
    QWidget* shown = held ? FieldHolder(c.field) : c.field;
    // Codes and numbers whose whole value matters at a glance are never narrower than the value.
    for (const CardBinding& b : m_setup.card.bindings)
        if (b.control == c.field)
            for (const auto& [field, sample] : kWholeValues)
                if (qstrcmp(b.field, field) == 0)
                    c.field->setMinimumWidth(qMax(c.field->minimumWidth(), WholeTextWidth(c.field, QLatin1String(sample))));
    // The fixed width is the largest of the requested width, the minimum width and the minimum
    // size hint, so it never undoes the whole-value minimum above. For example, a width of 80 with
    // a minimum of 120 gives 120.
    if (c.width > 0) shown->setFixedWidth(std::max({c.width, shown->minimumWidth(), shown->minimumSizeHint().width()}));

    auto* box = new QWidget(m_panel);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    if (!c.caption.isEmpty()) {
        // The caption label is named after the field: "txtTarga" gives "lblTarga", and a name
        // without "txt" just gets "lbl" in front.
        QString capName = c.field->objectName();
        if (capName.startsWith(QLatin1String("txt"))) capName = capName.mid(3);
        auto* cap = make<QLabel>(box, ("lbl" + capName.toStdString()).c_str(), c.caption);
        cap->setFont(captionFont());
        cap->setContentsMargins(4, 0, 0, 0);
        v->addWidget(cap);
    }
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(shown, 1);
    if (c.extra) row->addWidget(c.extra);
    // A field with a bounded width gets a stretch after it, which takes the spare room and keeps
    // the field at the left.
    if (shown->maximumWidth() < QWIDGETSIZE_MAX) row->addStretch(1);
    v->addLayout(row);
    return box;
}

void CardFrame::buildLayout()
{
    // Collects every widget over which ClearHintOver is installed at the end of the layout.
    QList<QWidget*> backgrounds{m_panel->window(), m_panel};

    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    for (const CardSection& sec : m_setup.sections) {
        auto* frame = make<QFrame>(m_panel, sec.name);
        fillBackground(frame, kSectionGrey);
        auto* h = new QHBoxLayout(frame);
        h->setContentsMargins(6, 4, 6, 4);
        auto* pic = new QLabel(frame);
        pic->setObjectName(QLatin1String(sec.name) + QStringLiteral("Img"));
        fillBackground(pic, Qt::white);
        pic->setFixedWidth(56);
        pic->setAlignment(Qt::AlignCenter);
        pic->setPixmap(MakePicture(sec.glyph, QSize(40, 40), kSlateBlue));
        h->addWidget(pic);
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(4);
        g->setVerticalSpacing(0);
        h->addLayout(g, 1);
        // Each cell is placed with its own row, column and spans.
        for (const CardCell& c : sec.cells) g->addWidget(cell(c), c.row, c.column, c.rowSpan, c.columnSpan);
        // Stretch factor i applies to grid column i.
        for (std::size_t i = 0; i < sec.columnStretch.size(); ++i) g->setColumnStretch(int(i), sec.columnStretch[i]);
        left->addWidget(frame);
        backgrounds << frame << pic;
    }
    left->addStretch(1);

    // Command column, the attachment labels below it, the decorative picture.
    auto* commands = make<QFrame>(m_panel, "panComandi");
    fillBackground(commands, Qt::white);
    auto* cv = new QVBoxLayout(commands);
    cv->setContentsMargins(8, 8, 8, 8);
    cv->setSpacing(4);
    for (PictureCommand* c : m_commands) cv->addWidget(c, 0, Qt::AlignHCenter);
    // The attachment labels move into the command frame and stay hidden; when there are no
    // attachments, the null entries are skipped.
    for (QLabel* l : {lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03}) {
        if (!l) continue;
        l->setParent(commands);
        l->hide();
    }
    cv->addStretch(1);
    auto* picture = make<QLabel>(commands, "imgDecoro");
    picture->setPixmap(MakePicture(m_setup.decoration, QSize(150, 80), kSlateBlue));
    cv->addWidget(picture, 0, Qt::AlignHCenter);

    // Hint line at the bottom left, arrows at the bottom right.
    fillBackground(panInfo, kSlateBlue);
    panInfo->setFont(frameFont("Tahoma", 12));
    QPalette ip = panInfo->palette();
    ip.setColor(QPalette::WindowText, Qt::white);
    panInfo->setPalette(ip);
    panInfo->setContentsMargins(8, 0, 8, 0);
    panInfo->setFixedHeight(36);
    ShrinkHintsToFit(panInfo);

    auto* arrows = make<QFrame>(m_panel, "panFrecce");
    fillBackground(arrows, Qt::white);
    auto* ah = new QHBoxLayout(arrows);
    ah->setContentsMargins(4, 2, 4, 2);
    ah->setSpacing(2);
    lblPosizione->setFont(fieldFont());
    lblPosizione->setAlignment(Qt::AlignCenter);
    lblPosizione->setMinimumWidth(60);
    // The arrows, in kArrows order, sit on both sides of the position label, which takes the spare
    // width.
    ah->addWidget(m_arrows[0]);
    ah->addWidget(m_arrows[1]);
    ah->addWidget(lblPosizione, 1);
    ah->addWidget(m_arrows[2]);
    ah->addWidget(m_arrows[3]);

    auto* grid = new QGridLayout(m_panel);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(6);
    grid->addLayout(left, 0, 0);
    grid->addWidget(commands, 0, 1);
    grid->addWidget(panInfo, 1, 0);
    grid->addWidget(arrows, 1, 1);
    grid->setColumnStretch(0, 1);
    // Both right-hand frames share one fixed width, so the command column lines up with the arrow
    // bar, and column 0 takes all the extra width.
    commands->setFixedWidth(236);
    arrows->setFixedWidth(236);

    backgrounds << commands << arrows << lblPosizione << picture;
    for (QWidget* b : backgrounds) ClearHintOver(panInfo, b);
}

QWidget* CardPanel(QWidget* window, const char* name)
{
    SetGradientBackground(window, QColor(0x8B, 0xB2, 0xD3), Qt::white);
    auto* panel = make<QWidget>(window, name);
    // As wide as the window allows up to a small desktop's width, so that the fields have room
    // for their values; never narrower than the design.
    panel->setFixedHeight(692);
    panel->setMinimumWidth(995);
    panel->setMaximumWidth(kCardPanelWidest);
    // Reuses the window's grid layout when it has one, so every panel made for the same window
    // goes into cell 0,0, vertically centred.
    auto* outer = qobject_cast<QGridLayout*>(window->layout());
    if (!outer) {
        outer = new QGridLayout(window);
        outer->setContentsMargins(0, 0, 0, 0);
    }
    outer->addWidget(panel, 0, 0, Qt::AlignVCenter);
    return panel;
}
