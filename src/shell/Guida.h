#pragma once
#include <QString>
#include <QStringList>

class QWidget;

// Paragraphs joined by CR LF CR LF, nothing before the first or after the last.
QString JoinHelpParagraphs(const QStringList& paragraphs);
// Opens a fresh help window owned by owner with the title and paragraphs, modally, and frees it.
void ShowHelp(QWidget* owner, const QString& title, const QStringList& paragraphs);
