/*
 * Shows help topics in a fixed-size modal window. ShowHelp first warns when the text is not
 * registered for the PDF guide, then fills a TfrmGuida's title and text and runs it modally. The
 * dialog places its banner, title, read-only text box, PDF link and close button at fixed
 * positions. placeTitle sizes the title to its wrapped lines and gives the text box the rest, and
 * it runs again on each show. The PDF link and its picture share one click handler, and both
 * recolour the link while pressed.
 */
#include "common/ui/Guida.h"
#include "common/HelpTexts.h"
#include "common/ProgramFolder.h"
#include "common/ui/Modal.h"
#include "common/ui/PictureCommand.h"
#include "common/ui/Widgets.h"
#include "common/ui/LinkLabel.h"
#include "common/ui/OpenURL.h"
#include "common/ui/Pictures.h"
#include "common/ui/WindowFrame.h"
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

QString JoinHelpParagraphs(const QStringList& paragraphs)
{
    // Example: {"A","B"} gives "A\r\n\r\nB"; one paragraph comes back unchanged, and an empty list
    // gives an empty string.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

void ShowHelp(QWidget* owner, const QString& title, const QStringList& paragraphs)
{
    // Every help text belongs in the PDF guide too (RegisterHelp in the window's file).
    if (!IsRegisteredHelp(title, paragraphs))
        qWarning("Help text missing from the user guide: %s", qPrintable(title));
    // The dialog lives on the stack, so it is destroyed when ShowHelp returns after the modal run.
    TfrmGuida frm(owner);
    frm.lblTitolo->setText(title);
    frm.txtGuida->setPlainText(JoinHelpParagraphs(paragraphs));
    runModal(&frm);
}

void ShowHelp(QWidget* owner, const HelpText& text) { ShowHelp(owner, text.title, text.paragraphs); }

TfrmGuida::TfrmGuida(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGuida"));
    setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));
    SetFixedFrame(this, 670, 572);
    SetGradientBackground(this, Qt::white, QColor(0xBF, 0xD8, 0xEF));

    auto* panLogo = make<QWidget>(this, "panLogo");
    panLogo->setGeometry(0, 0, 670, 82);
    panLogo->setAutoFillBackground(true);
    QPalette white = panLogo->palette();
    white.setColor(QPalette::Window, Qt::white);
    panLogo->setPalette(white);
    auto* imgLogo = make<QLabel>(panLogo, "imgLogo");
    imgLogo->setPixmap(ShellPictures::banner(QStringLiteral("Tarvelio 2.0"), QStringLiteral("Guida all'utilizzo del software"), QSize(620, 70)));
    imgLogo->setGeometry(25, 6, 620, 70);

    lblTitolo = make<QLabel>(this, "lblTitolo", QStringLiteral("Argomento della guida."));
    QFont title(QStringLiteral("Arial"));
    title.setPointSize(16);
    title.setBold(true);
    lblTitolo->setFont(title);
    lblTitolo->setStyleSheet(QStringLiteral("color: #DC143C;"));
    // A title longer than the line wraps, and the text box below gives up the room.
    lblTitolo->setWordWrap(true);
    lblTitolo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    txtGuida = make<QPlainTextEdit>(this, "txtGuida");
    txtGuida->setReadOnly(true);
    QFont body(QStringLiteral("Verdana"));
    body.setPointSize(12);
    body.setBold(true);
    txtGuida->setFont(body);
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtGuida->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    txtGuida->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    placeTitle();

    imgPDF = new PictureCommand(ShellPictures::pdf(QSize(28, 32)), QString(), nullptr, this);
    imgPDF->setObjectName(QStringLiteral("imgPDF"));
    imgPDF->move(22, 508);
    lnkWeb = make<LinkLabel>(this, "lnkWeb", QStringLiteral("Visualizza guida in formato PDF"));
    lnkWeb->setGeometry(58, 510, 360, 28);

    btnChiudi = make<QPushButton>(this, "btnChiudi", QStringLiteral("Chiudi"));
    btnChiudi->setGeometry(527, 506, 120, 34);

    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::close);
    connect(lnkWeb, &LinkLabel::clicked, this, &TfrmGuida::lnkWebClick);
    // The picture and the link open the same guide, and the link's pressed colour follows a press
    // on either.
    connect(imgPDF, &PictureCommand::clicked, this, &TfrmGuida::lnkWebClick);
    connect(lnkWeb, &LinkLabel::pressed, this, [this] { lnkWeb->setColour(kLinkPressedColour); });
    connect(lnkWeb, &LinkLabel::released, this, [this] { lnkWeb->setColour(kLinkColour); });
    connect(imgPDF, &PictureCommand::pressed, this, [this] { lnkWeb->setColour(kLinkPressedColour); });
    connect(imgPDF, &PictureCommand::released, this, [this] { lnkWeb->setColour(kLinkColour); });
}

void TfrmGuida::placeTitle()
{
    const int top = 90;
    const int bottom = 484;  // the text box's bottom edge
    // heightForWidth counts the wrapped lines at kTitleWidth; a short or empty title still gets 32
    // pixels.
    const int height = qMax(32, lblTitolo->heightForWidth(kTitleWidth));
    lblTitolo->setGeometry(22, top, kTitleWidth, height);
    // Example: a 50-pixel title puts the text box at 148, which leaves it 336 pixels tall down to
    // 484.
    const int textTop = top + height + 8;
    txtGuida->setGeometry(22, textTop, kTitleWidth, bottom - textTop);
}

void TfrmGuida::showEvent(QShowEvent* e)
{
    // Placed again here because ShowHelp sets the title only after the constructor has run.
    placeTitle();
    CentreWindow(this);
    QDialog::showEvent(e);
    // Set after the base show, so the close button holds the focus when the window opens.
    btnChiudi->setFocus();
}

void TfrmGuida::lnkWebClick()
{
    lnkWeb->setColour(kLinkColour);
    // The quotes keep a folder path with spaces as one argument; programFolder() is joined
    // straight to the file name, so it must end with a separator.
    TMisc::Open(QStringLiteral("\"") + programFolder() + QStringLiteral("Guida.pdf\""));
}
