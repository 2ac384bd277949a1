#include "NoNewFiles.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr uid_t kOrdinaryUser = 65534;  // "nobody"
}

NoNewFiles::NoNewFiles(const QString& folder) : m_folder(QFile::encodeName(QDir(folder).absolutePath()))
{
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        ::chmod(QFile::encodeName(f.absoluteFilePath()).constData(), 0666);
    if (::chmod(m_folder.constData(), 0555) != 0) return;
    if (::geteuid() == 0) {
        if (::seteuid(kOrdinaryUser) != 0) return;
        m_switched = true;
    }
    const QByteArray probe = m_folder + "/.probe";
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.constData());
        return;
    }
    m_ok = true;
}

NoNewFiles::~NoNewFiles()
{
    if (m_switched && ::seteuid(0) != 0) std::abort();  // a test must never go on as another user
    ::chmod(m_folder.constData(), 0700);
}
