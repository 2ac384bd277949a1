#pragma once
#include "common/ui/ElidedLabel.h"
#include <QDialog>
#include <QStringList>

class CardArchive;
class CardRecord;
class PictureCommand;
class QLabel;
class QLineEdit;
class LineList;
class QPushButton;

// The inventory of the warehouse, every article or those of one type, with the total value of
// the goods listed. Created per use by the selection window and shown maximised.
class TfrmRiepilogo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRiepilogo(QWidget* parent = nullptr);

    // What a reading of the archive gives.
    struct Inventory {
        QString header;                     // the trimmed type, or the all-articles text
        QStringList lines;                  // in file order
        QString runningTotal = QStringLiteral("0,00");  // the sum so far, as the total label shows it
        bool complete = false;              // the whole archive was read
    };
    // The articles of the type as typed: every card when its trimmed text is empty, else the
    // cards whose type contains it (A-Z folded, blanks kept). A value that is not a number is
    // listed and left out of the sum; a failed read ends the reading.
    static Inventory Read(const CardArchive& archive, const QString& typed);
    static QString Line(const CardRecord& r);
    // "€ " + the total rounded to 4 decimals and completed to money text.
    static QString TotalText(const QString& runningTotal);
    // The list's point size: 12, or the largest below it at which a line of the widest code,
    // brand and model, cost and stock, with a value up to "€ 99999999,99", shows whole in a list
    // whose rows are this wide.
    static int PointSizeFor(int rowWidth);

    QLabel* imgLogo;
    QLabel* lblTipologia;
    ElidedLabel* titTipologia;  // the typology, cut to the window's width, whole in its tooltip
    QLineEdit* txtTrova;
    QPushButton* btnTrova;
    LineList* lstRecords;
    QLabel* infValore;
    QLabel* lblTotale;
    QLabel* panInfo;
    QPushButton* btnStampa;
    QPushButton* btnEsci;
    PictureCommand* imgGuida;

    QStringList lines() const;  // in list order

public slots:
    void FormShow();
    void btnTrovaClick();
    void btnStampaClick();
    void btnEsciClick();
    void imgGuidaClick();

public:
    // FormClose: empties the list and hides the selection window's wait label.
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The width the list's rows have in sight.
    int rowWidth() const;

    bool m_shown = false;
};

// The help of both inventory windows.
void ShowInventoryHelp(QWidget* owner);
