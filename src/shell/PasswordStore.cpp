/*
 * Reads and writes the scrambled access password as one INI value in the program folder,
 * converting through Latin-1 so each character is one byte. The set-up creates the first store
 * through createIfMissing, which writes a temporary file beside the target and renames it into
 * place.
 */
#include "shell/PasswordStore.h"
#include "common/ProgramFolder.h"
#include "common/ini.h"
#include "common/wholefile.h"
#include "shell/Crypt.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace PasswordStore {
namespace {
const QString kFileName = QStringLiteral("unins000.dll");
const QByteArray kSection = QByteArrayLiteral("Accesso");
const QByteArray kKey = QByteArrayLiteral("Valore");
}

const QString kFirstAccessPassword = QStringLiteral("GIRASOLEBIANCO");

QString path() { return programFolder() + kFileName; }

QString read() { return QString::fromLatin1(IniReadFileValue(path(), kSection, kKey)); }

void write(const QString& value) { IniWriteFileValue(path(), kSection, kKey, value.toLatin1()); }

bool createIfMissing(const QString& folder)
{
    const QString target = QDir(folder).filePath(kFileName);
    // exists() reports a dangling symbolic link as missing, so links are checked separately and
    // left alone.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) return false;
    // Created in the same folder, so the rename below stays within one file system.
    QTemporaryFile tmp(QDir(folder).filePath(QStringLiteral("unins000.XXXXXX")));
    if (!tmp.open()) throw IniFileError("cannot write in " + folder.toStdString());
    const QByteArray text =
        IniWriteValue(QByteArray(), kSection, kKey, TCrypt::Encripta(kFirstAccessPassword).toLatin1());
    if (tmp.write(text) != text.size() || !tmp.flush() || !SyncData(tmp.handle()))
        throw IniFileError("cannot write " + target.toStdString());
    // Owner can read and write; group and others can only read.
    tmp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                       QFileDevice::ReadOther);
    tmp.close();
    // Renaming never replaces an existing file, so a store that appeared meanwhile is kept.
    if (!tmp.rename(target)) {
        if (QFileInfo::exists(target)) return false;
        throw IniFileError("cannot write " + target.toStdString());
    }
    // After the rename the file is the store, so the temporary object must not delete it when
    // destroyed.
    tmp.setAutoRemove(false);
    return true;
}
}  // namespace PasswordStore
