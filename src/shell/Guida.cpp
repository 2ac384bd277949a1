/*
 * Joins help paragraphs with one blank line (CR LF CR LF) between each, forming a single text.
 */
#include "shell/Guida.h"
#include <QWidget>

QString JoinHelpParagraphs(const QStringList& paragraphs)
{
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

void ShowHelp(QWidget* owner, const QString& title, const QStringList& paragraphs)
{
    // Placeholder until the help window exists.
    Q_UNUSED(owner);
    Q_UNUSED(title);
    Q_UNUSED(paragraphs);
}
