/*
 * Makes a folder refuse new files while its files stay writable, and puts the folder's mode back
 * on destruction. The constructor records the folder's permission bits, gives its files mode 666
 * and the folder mode 555, and switches a root process to an ordinary effective user. It then
 * tries to create a probe file, and sets m_ok only when that creation fails.
 */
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
    struct stat st {};
    if (::stat(m_folder.constData(), &st) != 0) return;
    m_mode = st.st_mode & 07777;
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        ::chmod(QFile::encodeName(f.absoluteFilePath()).constData(), 0666);
    if (::chmod(m_folder.constData(), 0555) != 0) return;
    m_chmod = true;
    if (::geteuid() == 0) {
        if (::seteuid(kOrdinaryUser) != 0) return;
        m_switched = true;
    }
    // The folder must still be readable, or the test would see another fault.
    if (::faccessat(AT_FDCWD, m_folder.constData(), R_OK | X_OK, AT_EACCESS) != 0) return;
    const QByteArray probe = m_folder + "/.probe";
    // O_EXCL makes the probe fail rather than open a file already there. A created probe means the
    // folder still takes new files, so the probe is removed and ok() stays false.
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
    if (m_chmod) ::chmod(m_folder.constData(), m_mode);
}
