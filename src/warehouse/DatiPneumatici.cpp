/*
 * Edits the tyre data of the open article card. The opener copies brand, model and the four label
 * values from frmMagazzino into the dialog, the user changes them, and "Applica e chiudi" writes
 * the trimmed texts back before closing. Three label values are editable combo boxes that offer
 * fixed classes yet keep whatever is typed; noise is a plain field. When frmMagazzino is null,
 * nothing is copied in either direction, and the dialog still opens and closes.
 */
#include "warehouse/DatiPneumatici.h"
#include "common/text.h"
#include "common/ui/FieldConventions.h"
#include "common/ui/Modal.h"
#include "common/ui/WindowFrame.h"
#include "common/ui/Widgets.h"
#include "common/ui/ComboText.h"
#include "common/ui/FieldText.h"
#include "common/ui/TextStart.h"
#include "common/ui/WholeTextTip.h"
#include "common/ui/FocusSelection.h"
#include "warehouse/Magazzino.h"
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

namespace {
// The longest text any of the four label values may hold; it also sizes their common field width.
constexpr int kTyreCapacity = 12;
// Brand and model capacity, far wider than their fields can show, hence their tooltips.
constexpr int kNameCapacity = 250;

QString ComboText(const QComboBox* c) { return c->currentText(); }
}  // namespace

TfrmDatiPneumatici::TfrmDatiPneumatici(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDatiPneumatici"));
    setWindowTitle(QStringLiteral(" Dati pneumatici"));

    QFont fieldFont(QStringLiteral("Verdana"));
    fieldFont.setPointSize(12);
    fieldFont.setBold(true);
    auto edit = [&](const char* name, int capacity) {
        auto* e = make<QLineEdit>(this, name);
        e->setFont(fieldFont);
        e->setMaxLength(capacity);
        return e;
    };
    auto combo = [&](const char* name, const QStringList& items) {
        auto* c = make<QComboBox>(this, name);
        c->setEditable(true);
        c->setFont(fieldFont);
        // NoInsert keeps a typed value out of the item list, so Return does not add it as a new
        // class.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);  // a typed value stays as typed
        AddComboItems(c, items);
        // The limit goes on the inner line edit, where typing happens; QComboBox itself has no
        // maximum length.
        c->lineEdit()->setMaxLength(kTyreCapacity);
        return c;
    };
    const QStringList classes = {"A", "B", "C", "D", "E", "F", "G"};
    txtMarca = edit("txtMarca", kNameCapacity);
    txtModello = edit("txtModello", kNameCapacity);
    txtConsumo = combo("txtConsumo", classes);
    txtAderenza = combo("txtAderenza", classes);
    txtRumore = edit("txtRumore", kTyreCapacity);
    txtRumore->setAlignment(Qt::AlignCenter);
    txtOnde = combo("txtOnde", {"1", "2", "3"});

    lblIstruzioni = make<QLabel>(this, "lblIstruzioni",
        QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche."));
    lblIstruzioni->setWordWrap(true);
    btnApplica = make<QPushButton>(this, "btnApplica", QStringLiteral("Applica e chiudi"));
    btnAnnulla = make<QPushButton>(this, "btnAnnulla", QStringLiteral("Annulla"));
    for (QPushButton* b : {btnApplica, btnAnnulla}) ClickOnReturn(b);

    // Each pair names a field and the one after it; the last pair leads from txtOnde back to
    // txtMarca, closing the chain. No field gets a character rule.
    InstallFieldConventions({
        {txtMarca, txtModello, FieldRule::None},
        {txtModello, txtConsumo, FieldRule::None},
        {txtConsumo, txtAderenza, FieldRule::None},
        {txtAderenza, txtRumore, FieldRule::None},
        {txtRumore, txtOnde, FieldRule::None},
        {txtOnde, txtMarca, FieldRule::None},
    });

    auto* g = new QGridLayout(this);
    g->setContentsMargins(16, 12, 16, 12);
    g->setVerticalSpacing(6);
    auto* section = make<QLabel>(this, "imgSezione");
    section->setPixmap(MakePicture(QStringLiteral("Pneumatici"), QSize(160, 48), QColor(0x33, 0x33, 0x33)));
    // Row 0 holds the section picture across all four columns; field rows start at 1.
    g->addWidget(section, 0, 0, 1, 4);
    const QColor iconColor(0x2E, 0x7D, 0x32);
    struct Row {
        QWidget* field;
        const char* caption;
        const char* icon;
        const char* glyph;
    } rows[] = {
        {txtMarca, "Marca:", nullptr, nullptr},
        {txtModello, "Modello:", nullptr, nullptr},
        {txtConsumo, "Consumo:", "icoConsumo", "km"},
        {txtAderenza, "Aderenza:", "icoAderenza", "\u2614"},
        {txtRumore, "Rumorosit\u00E0:", "icoRumore", "dB"},
        {txtOnde, "Onde nere:", "icoOnde", ")))"},
    };
    int line = 1;
    for (const Row& r : rows) {
        g->addWidget(new QLabel(QString::fromUtf8(r.caption), this), line, 0);
        // Fields with an icon keep their own width in column 1, with the icon in column 3; brand
        // and model span columns 1 to 3.
        if (r.icon)
            g->addWidget(FieldHolder(r.field), line, 1, Qt::AlignLeft);
        else
            g->addWidget(FieldHolder(r.field), line, 1, 1, 3);
        // Noise alone gets a unit caption in column 2, between its field and its icon.
        if (r.field == txtRumore) g->addWidget(new QLabel(QStringLiteral("dB"), this), line, 2);
        if (r.icon) {
            auto* icon = make<QLabel>(this, r.icon);
            icon->setPixmap(MakePicture(QString::fromUtf8(r.glyph), QSize(32, 32), iconColor));
            g->addWidget(icon, line, 3);
        }
        ++line;
    }
    // A tyre value takes up to twelve characters: its field shows twelve of the widest letter
    // whole, and every item of its list. The four stand in one column, equally wide.
    const QString longest(kTyreCapacity, QLatin1Char('W'));
    const QList<QWidget*> values = {txtConsumo, txtAderenza, txtRumore, txtOnde};
    int width = 0;
    for (QWidget* f : values) {
        width = std::max(width, WholeTextWidth(f, longest));
        if (auto* c = qobject_cast<QComboBox*>(f))
            for (int i = 0; i < c->count(); ++i) width = std::max(width, WholeTextWidth(c, c->itemText(i)));
    }
    for (QWidget* f : values) f->setFixedWidth(width);
    g->addWidget(lblIstruzioni, line++, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnApplica);
    buttons->addWidget(btnAnnulla);
    g->addLayout(buttons, line, 0, 1, 4);
    // Column 2 takes all spare width, so the icons in column 3 sit at the right edge while the
    // value fields keep their fixed width in column 1.
    g->setColumnStretch(2, 1);

    // Every field shows the beginning of its text when it takes the focus and when it is left;
    // brand and model, too narrow for their longest values, show them whole in their tooltips.
    for (QWidget* f : {static_cast<QWidget*>(txtMarca), static_cast<QWidget*>(txtModello)}) {
        KeepTextStartInSight(f);
        ShowWholeTextInTip(f);
    }
    for (QWidget* f : values) KeepTextStartInSight(f);

    const QList<QWidget*> order = {txtMarca, txtModello, txtConsumo, txtAderenza, txtRumore, txtOnde, btnApplica, btnAnnulla};
    // Tab runs through the eight widgets in list order, with seven setTabOrder calls in all.
    for (int i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);

    connect(btnApplica, &QPushButton::clicked, this, &TfrmDatiPneumatici::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmDatiPneumatici::btnAnnullaClick);
    SetFixedFrame(this, 520, 400);
}

void TfrmDatiPneumatici::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for instance on restore; only the
    // program's own show resets selection, position and focus.
    if (e->spontaneous()) return;
    // No class is selected in the lists; the texts the opener wrote stay.
    for (QComboBox* c : {txtConsumo, txtAderenza, txtOnde}) ClearComboSelection(c);
    CentreWindow(this, true);
    FocusField(txtMarca);
}

void TfrmDatiPneumatici::btnApplicaClick()
{
    // frmMagazzino is the card window; brand and model go through SetFieldText, the label values
    // straight into its mem fields, each one trimmed.
    if (frmMagazzino) {
        SetFieldText(frmMagazzino->txtMarca, Trim(txtMarca->text()));
        SetFieldText(frmMagazzino->txtModello, Trim(txtModello->text()));
        frmMagazzino->memConsumo->setText(Trim(ComboText(txtConsumo)));
        frmMagazzino->memAderenza->setText(Trim(ComboText(txtAderenza)));
        frmMagazzino->memRumore->setText(Trim(txtRumore->text()));
        frmMagazzino->memOnde->setText(Trim(ComboText(txtOnde)));
    }
    // Accept is reached with or without a card, so closing never depends on the write.
    accept();
}

void TfrmDatiPneumatici::btnAnnullaClick() { reject(); }

void OpenDatiPneumatici(QWidget* owner)
{
    TfrmDatiPneumatici dialog(owner);
    // The fields are filled before runModal shows the dialog, so showEvent finds these texts in
    // place.
    if (frmMagazzino) {
        SetFieldText(dialog.txtMarca, Trim(frmMagazzino->txtMarca->text()));
        SetFieldText(dialog.txtModello, Trim(frmMagazzino->txtModello->text()));
        SetFieldText(dialog.txtConsumo, Trim(frmMagazzino->memConsumo->text()));
        SetFieldText(dialog.txtAderenza, Trim(frmMagazzino->memAderenza->text()));
        SetFieldText(dialog.txtRumore, Trim(frmMagazzino->memRumore->text()));
        SetFieldText(dialog.txtOnde, Trim(frmMagazzino->memOnde->text()));
    }
    runModal(&dialog);
}
