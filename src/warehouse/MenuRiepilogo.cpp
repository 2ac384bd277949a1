/*
 * Shows the inventory selection screen: a banner, a field for a type of goods, the Visualizza
 * button, an explanation, and the help and exit pictures, stacked in one centred column. Each show
 * the program requests clears the type field and focuses it. Pressing Visualizza shows a wait
 * message at once, and the click then opens the inventory dialog modally with this window as
 * parent.
 */
#include "warehouse/MenuRiepilogo.h"
#include "common/dates.h"
#include "common/ui/Modal.h"
#include "common/ui/PictureCommand.h"
#include "common/ui/Pictures.h"
#include "common/ui/Widgets.h"
#include "common/ui/FocusSelection.h"
#include "common/ui/TextStart.h"
#include "warehouse/Riepilogo.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

// Set elsewhere; this file only defines the pointer.
TfrmMenuRiepilogo* frmMenuRiepilogo = nullptr;

TfrmMenuRiepilogo::TfrmMenuRiepilogo(QWidget* parent) : StandingWindow(parent)
{
    SetProcessFormats();
    setObjectName(QStringLiteral("frmMenuRiepilogo"));
    setWindowTitle(QStringLiteral(" Tarvelio 2.0 - Inventario Merce"));
    resize(1016, 713);
    SetGradientBackground(this, QColor(0xAF, 0xC6, 0xDB), Qt::white);

    auto* banner = make<QLabel>(this, "imgTitolo");
    banner->setPixmap(ShellPictures::banner(QStringLiteral("Inventario Merce"), QString(), QSize(560, 58)));
    lblApri = make<QLabel>(this, "lblApri",
                           QStringLiteral("Indicare una tipologia di articoli e premere il pulsante Visualizza."));
    lblInformazioni = make<QLabel>(this, "lblInformazioni",
                                   QStringLiteral("Per ottenere l'inventario di tutti gli articoli in magazzino, premere "
                                                  "il pulsante Visualizza senza indicare alcuna tipologia."));
    lblInformazioni->setWordWrap(true);
    lblInformazioni->setAlignment(Qt::AlignCenter);
    lblInformazioni->setFixedWidth(720);
    QFont text = font();
    text.setPointSize(12);
    lblApri->setFont(text);
    lblInformazioni->setFont(text);
    // The label's width is fixed at 720, so its height for that width is the room the wrapped text
    // needs; the minimum keeps the layout from giving it less.
    lblInformazioni->setMinimumHeight(lblInformazioni->heightForWidth(lblInformazioni->width()));

    txtTipologia = make<QLineEdit>(this, "txtTipologia");
    KeepTextStartInSight(txtTipologia);
    txtTipologia->setFont(QFont(QStringLiteral("Verdana"), 22, QFont::Bold));
    txtTipologia->setFixedWidth(640);
    btnVisualizza = make<QPushButton>(this, "btnVisualizza", QStringLiteral("Visualizza"));
    btnVisualizza->setMinimumSize(160, 36);
    ClickOnReturn(btnVisualizza);

    lblAttendere = make<QLabel>(this, "lblAttendere", QStringLiteral("Caricamento inventario in corso. Attendere..."));
    QFont bold = text;
    bold.setBold(true);
    lblAttendere->setFont(bold);
    // Stays hidden until Visualizza is pressed.
    lblAttendere->hide();

    imgGuida = new PictureCommand(ShellPictures::help(QSize(48, 48)), QString(), nullptr, this);
    imgGuida->setObjectName(QStringLiteral("imgGuida"));
    imgEsci = new PictureCommand(ShellPictures::exitSign(QSize(48, 48)), QString(), nullptr, this);
    imgEsci->setObjectName(QStringLiteral("imgEsci"));

    auto* v = new QVBoxLayout(this);
    // A stretch of 1 above and 2 below sets the block above the window's middle, with the pictures
    // at the bottom right.
    v->addStretch(1);
    v->addWidget(banner, 0, Qt::AlignHCenter);
    v->addSpacing(24);
    v->addWidget(lblApri, 0, Qt::AlignHCenter);
    v->addWidget(txtTipologia, 0, Qt::AlignHCenter);
    v->addSpacing(12);
    v->addWidget(btnVisualizza, 0, Qt::AlignHCenter);
    v->addSpacing(12);
    v->addWidget(lblInformazioni, 0, Qt::AlignHCenter);
    v->addWidget(lblAttendere, 0, Qt::AlignHCenter);
    v->addStretch(2);
    auto* pictures = new QHBoxLayout;
    pictures->addStretch(1);
    pictures->addWidget(imgGuida);
    pictures->addWidget(imgEsci);
    v->addLayout(pictures);

    // pressed fires before clicked, so the wait text appears while the button is still held down.
    connect(btnVisualizza, &QPushButton::pressed, this, &TfrmMenuRiepilogo::btnVisualizzaMouseDown);
    connect(btnVisualizza, &QPushButton::clicked, this, &TfrmMenuRiepilogo::btnVisualizzaClick);
    connect(imgGuida, &PictureCommand::clicked, this, &TfrmMenuRiepilogo::imgGuidaClick);
    connect(imgEsci, &PictureCommand::clicked, this, &TfrmMenuRiepilogo::imgEsciClick);
}

void TfrmMenuRiepilogo::showEvent(QShowEvent* e)
{
    StandingWindow::showEvent(e);
    // Only a show the program requests resets the field, not one the window system makes when
    // restoring the window.
    if (!e->spontaneous()) FormShow();
}

void TfrmMenuRiepilogo::FormShow()
{
    txtTipologia->clear();
    FocusField(txtTipologia);
}

void TfrmMenuRiepilogo::btnVisualizzaMouseDown()
{
    lblAttendere->show();
    // Paints the label at once rather than on the next pass of the event loop, so it is visible
    // while the inventory dialog is built and run.
    lblAttendere->repaint();
}

void TfrmMenuRiepilogo::btnVisualizzaClick()
{
    // Repeated here so the wait text also shows for a click that was not preceded by pressed.
    btnVisualizzaMouseDown();
    TfrmRiepilogo w(this);
    // Blocks until the inventory dialog closes; the dialog lives on this slot's stack.
    runModal(&w);
}

void TfrmMenuRiepilogo::imgEsciClick() { close(); }

void TfrmMenuRiepilogo::imgGuidaClick() { ShowInventoryHelp(this); }
