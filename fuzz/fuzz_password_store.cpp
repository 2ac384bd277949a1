// Any file as the password store: reading it and unscrambling the stored value either gives a
// text or the error the login window reports, never a crash; a text scrambled and stored reads
// back the same.
#include "common/ProgramFolder.h"
#include "common/ini.h"
#include "shell/Crypt.h"
#include "shell/PasswordStore.h"
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    static const bool set = (setProgramFolder(dir.path() + QLatin1Char('/')), true);
    (void)set;
    {
        QFile f(PasswordStore::path());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    try {
        const QString stored = PasswordStore::read();
        const QString text = TCrypt::Desencripta(stored);
        // Scrambling keeps the low 8 bits of each character.
        QString low;
        for (QChar c : text) low += QChar(c.unicode() & 0xFF);
        if (TCrypt::Desencripta(TCrypt::Encripta(low)) != low) std::abort();
        PasswordStore::write(TCrypt::Encripta(low));
        if (PasswordStore::read() != TCrypt::Encripta(low)) std::abort();
    } catch (const IniFileError&) {
    } catch (const CryptConversionError&) {
    }
    return 0;
}
