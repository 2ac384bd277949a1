/*
 * Returns the executable's folder with a trailing slash, unless setProgramFolder stored a
 * non-empty override, which takes its place. An empty folder clears the override.
 */
#include "common/ProgramFolder.h"
#include <QCoreApplication>
#include <QDir>

namespace {
QString& folderOverride()
{
    static QString f;
    return f;
}
QString withSeparator(QString f)
{
    if (!f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
    return f;
}
}

QString programFolder()
{
    if (!folderOverride().isEmpty()) return folderOverride();
    return withSeparator(QDir::cleanPath(QCoreApplication::applicationDirPath()));
}

void setProgramFolder(const QString& folder)
{
    // For example, "/tmp/x" is stored as "/tmp/x/".
    folderOverride() = folder.isEmpty() ? QString() : withSeparator(folder);
}
