/*
 * Builds the about window: the maker's banner, a globe picture and a link label that both open the
 * maker's web site, and a Chiudi button. Pressing either the globe or the link shows the link in
 * its pressed colour, and releasing restores it, so the two behave as one control.
 */
#include "shell/Splash.h"
#include "common/ui/PictureCommand.h"
#include "common/ui/Widgets.h"
#include "common/ui/LinkLabel.h"
#include "common/ui/OpenURL.h"
#include "common/ui/Pictures.h"
#include "common/ui/WindowFrame.h"
#include <QLabel>
#include <QPushButton>

const QString kMakerWebAddress = QStringLiteral("https://www.tarvelio.it");

TfrmSplash::TfrmSplash(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral(" Tarvelio 2.0 - Copyright \u00A9 Drellan"));
    SetFixedFrame(this, 661, 467);
    SetGradientBackground(this, Qt::white, QColor(0x35, 0x25, 0x25));

    auto* imgLogo = make<QLabel>(this, "imgLogo");
    imgLogo->setPixmap(ShellPictures::makerBanner(QSize(625, 380)));
    imgLogo->setGeometry(18, 14, 625, 380);

    // Built directly rather than with make, so its object name is set on the next line.
    imgWeb = new PictureCommand(ShellPictures::globe(QSize(28, 28)), QString(), nullptr, this);
    imgWeb->setObjectName(QStringLiteral("imgWeb"));
    imgWeb->move(18, 418);
    lnkWeb = make<LinkLabel>(this, "lnkWeb", kMakerWebAddress);
    lnkWeb->setGeometry(54, 418, 330, 28);

    btnChiudi = make<QPushButton>(this, "btnChiudi", QStringLiteral("Chiudi"));
    btnChiudi->setGeometry(523, 414, 120, 34);

    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::close);
    connect(lnkWeb, &LinkLabel::clicked, this, &TfrmSplash::lnkWebClick);
    connect(imgWeb, &PictureCommand::clicked, this, &TfrmSplash::lnkWebClick);
    connect(lnkWeb, &LinkLabel::pressed, this, [this] { lnkWeb->setColour(kLinkPressedColour); });
    connect(lnkWeb, &LinkLabel::released, this, [this] { lnkWeb->setColour(kLinkColour); });
    connect(imgWeb, &PictureCommand::pressed, this, [this] { lnkWeb->setColour(kLinkPressedColour); });
    connect(imgWeb, &PictureCommand::released, this, [this] { lnkWeb->setColour(kLinkColour); });
}

void TfrmSplash::showEvent(QShowEvent* e)
{
    CentreWindow(this, true);
    QDialog::showEvent(e);
    // Chiudi takes the focus on every showing.
    btnChiudi->setFocus();
}

void TfrmSplash::lnkWebClick()
{
    // Restores the normal link colour before opening the site.
    lnkWeb->setColour(kLinkColour);
    TMisc::Open(kMakerWebAddress);
}
