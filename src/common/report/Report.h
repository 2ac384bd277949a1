#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QWidget;

// The card sheet of a card window: a title and 24 caption / value rows, values as shown.
struct CardSheet {
    QString title;
    QList<QPair<QString, QString>> rows;  // caption, value
};

// Card sheet commands of the card windows.
void PrintCardSheet(QWidget* owner, const CardSheet& sheet);    // the print dialog
void PreviewCardSheet(QWidget* owner, const CardSheet& sheet);  // the modal print preview
// Writes programFolder() + fileName, then asks whether to open it and opens it unless No;
// when the file cannot be written shows the error and asks nothing.
void ExportCardSheetPdf(const CardSheet& sheet, const QString& fileName);

// The list summary of the list and search windows: title and lines, through the print dialog.
void PrintListSummary(QWidget* owner, const QString& title, const QStringList& lines);
