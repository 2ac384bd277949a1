#include "warehouse/Giacenza.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/ui/FieldConventions.h"
#include "common/ui/Modal.h"
#include "common/ui/Msg.h"
#include "common/ui/WindowFrame.h"
#include "common/ui/Widgets.h"
#include "common/ui/FieldText.h"
#include "common/ui/FieldSteps.h"
#include "common/ui/FocusSelection.h"
#include "warehouse/Magazzino.h"
#include "warehouse/PriceMath.h"
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

const QString TfrmGiacenza::kAggiungere = QStringLiteral("Quantit\u00E0 da aggiungere:");
const QString TfrmGiacenza::kSottrarre = QStringLiteral("Quantit\u00E0 da sottrarre:");
const QString TfrmGiacenza::kTotaleInvalid = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente la giacenza attuale e la quantit\u00E0 da "
    "aggiungere o sottrarre.");

namespace {
// The card's stock field holds at most this many characters.
constexpr int kStockCapacity = 15;

bool KeepsText(const QKeyEvent* k)
{
    if (IsReturnKey(k)) return true;
    switch (k->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return InsertsNothing(k);
    }
}
}  // namespace

TfrmGiacenza::TfrmGiacenza(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGiacenza"));
    setWindowTitle(QStringLiteral(" Aggiornamento giacenza"));

    QFont bold = font();
    bold.setPointSize(12);
    bold.setBold(true);
    auto edit = [&](const char* name) {
        auto* e = make<QLineEdit>(this, name, QStringLiteral("0"));
        e->setFont(bold);
        e->setAlignment(Qt::AlignCenter);
        return e;
    };
    lblGiacenza = make<QLabel>(this, "lblGiacenza", QStringLiteral("Giacenza attuale:"));
    txtGiacenza = edit("txtGiacenza");
    lblAggiunta = make<QLabel>(this, "lblAggiunta", kAggiungere);
    txtAggiunta = edit("txtAggiunta");
    btnTotale = make<QPushButton>(this, "btnTotale", QStringLiteral("Calcola totale"));
    txtTotale = edit("txtTotale");
    txtTotale->setReadOnly(true);
    QPalette crimson = txtTotale->palette();
    crimson.setColor(QPalette::Text, QColor(0xDC, 0x14, 0x3C));
    txtTotale->setPalette(crimson);
    btnAggiorna = make<QPushButton>(this, "btnAggiorna", QStringLiteral("Applica e chiudi"));
    btnChiudi = make<QPushButton>(this, "btnChiudi", QStringLiteral("Annulla"));
    for (QPushButton* b : {btnTotale, btnAggiorna, btnChiudi}) ClickOnReturn(b);

    auto* g = new QGridLayout(this);
    g->setContentsMargins(16, 16, 16, 16);
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(10);
    g->addWidget(lblGiacenza, 0, 0);
    g->addWidget(txtGiacenza, 0, 1);
    g->addWidget(lblAggiunta, 1, 0);
    g->addWidget(txtAggiunta, 1, 1);
    g->addWidget(btnTotale, 2, 0);
    g->addWidget(txtTotale, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnAggiorna);
    buttons->addWidget(btnChiudi);
    g->addLayout(buttons, 3, 0, 1, 2);

    setTabOrder(txtGiacenza, txtAggiunta);
    setTabOrder(txtAggiunta, btnTotale);
    setTabOrder(btnTotale, txtTotale);
    setTabOrder(txtTotale, btnAggiorna);
    setTabOrder(btnAggiorna, btnChiudi);
    // Return moves on, the digit filter, the entry guard and the whole-number exit, with the
    // over-length rule before them all: it sees every key, even one the filters swallow.
    InstallFieldRules({txtGiacenza, txtAggiunta, FieldRule::Digits, WholeNumberExit(txtGiacenza)});
    InstallFieldRules({txtAggiunta, btnTotale, FieldRule::Digits, WholeNumberExit(txtAggiunta)});
    for (QLineEdit* e : {txtGiacenza, txtAggiunta}) AddFieldStep(e, FieldStep::OwnRule, [e](QObject*, QEvent* ev) {
        // A field that has run past the card's capacity starts again with the next key.
        if (ev->type() == QEvent::KeyPress && !KeepsText(static_cast<QKeyEvent*>(ev)) && !Trim(e->text()).isEmpty() &&
            e->text().size() > kStockCapacity)
            e->clear();
        return false;
    });

    connect(btnTotale, &QPushButton::clicked, this, &TfrmGiacenza::btnTotaleClick);
    connect(btnAggiorna, &QPushButton::clicked, this, &TfrmGiacenza::btnAggiornaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmGiacenza::btnChiudiClick);

    SetFixedFrame(this, 420, 200);
    CentreOnShow(this);
}

void TfrmGiacenza::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    // The user came for the quantity; the focus selects its "0", so typing replaces it.
    FocusField(txtAggiunta);
}

TfrmGiacenza::Total TfrmGiacenza::total()
{
    const QString mode = Trim(lblAggiunta->text());
    const StockChange change = mode == kAggiungere ? StockChange::Add
                               : mode == kSottrarre ? StockChange::Subtract
                                                    : StockChange::None;
    QString stock = txtGiacenza->text(), quantity = txtAggiunta->text(), sum = txtTotale->text();
    const WholeFit fit = StockTotal(stock, quantity, sum, change, kStockCapacity);
    // A total beyond 64 bits, or one that the card's stock field would cut, is refused whole:
    // the fields stay as they were, for the user to correct.
    if (fit == WholeFit::TooLarge || fit == WholeFit::TooLong) {
        Msg::warning(kTotaleInvalid);
        FocusField(txtAggiunta);
        return Total::Refused;
    }
    txtGiacenza->setText(stock);
    txtAggiunta->setText(quantity);
    txtTotale->setText(sum);
    return fit == WholeFit::Ok ? Total::Done : Total::Failed;
}

void TfrmGiacenza::btnTotaleClick() { total(); }

void TfrmGiacenza::btnAggiornaClick()
{
    // A total that fails leaves the card's stock alone; one refused as too large or too long
    // for it also keeps the dialog open.
    const Total t = total();
    if (t == Total::Refused) return;
    if (t == Total::Done && frmMagazzino) SetFieldText(frmMagazzino->txtGiacenza, Trim(txtTotale->text()));
    accept();
}

void TfrmGiacenza::btnChiudiClick() { reject(); }

void OpenGiacenza(QWidget* owner, QLineEdit* cardStock, bool add)
{
    if (IsBlankNumber(cardStock->text())) cardStock->setText(QStringLiteral("0"));
    TfrmGiacenza dialog(owner);
    dialog.lblAggiunta->setText(add ? TfrmGiacenza::kAggiungere : TfrmGiacenza::kSottrarre);
    const QString stock = Trim(cardStock->text());
    dialog.txtGiacenza->setText(stock);
    dialog.txtAggiunta->setText(QStringLiteral("0"));
    dialog.txtTotale->setText(stock);
    runModal(&dialog);
}
