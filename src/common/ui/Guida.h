#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>

struct HelpText;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class LinkLabel;
class PictureCommand;

// Paragraphs joined by CR LF CR LF, nothing before the first or after the last.
QString JoinHelpParagraphs(const QStringList& paragraphs);
// Opens a fresh help window owned by owner with the title and paragraphs, modally, and frees it.
void ShowHelp(QWidget* owner, const QString& title, const QStringList& paragraphs);
void ShowHelp(QWidget* owner, const HelpText& text);

// The help window: a topic title and its text, and the link to the PDF user guide.
class TfrmGuida : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget* parent = nullptr);

    QLabel* lblTitolo;
    QPlainTextEdit* txtGuida;
    QPushButton* btnChiudi;
    PictureCommand* imgPDF;
    LinkLabel* lnkWeb;

public slots:
    void lnkWebClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    static constexpr int kTitleWidth = 625;
    // The title takes the lines it needs; the text box fills the rest down to its bottom edge.
    void placeTitle();
};
