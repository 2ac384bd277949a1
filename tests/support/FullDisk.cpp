/*
 * Makes a folder run out of space: as root the constructor mounts a one-megabyte tmpfs over it
 * that fill() fills, otherwise fill() lowers the file size limit to zero; the destructor undoes
 * whichever was done.
 */
#include "FullDisk.h"
#include <QByteArray>
#include <QFile>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

FullDisk::FullDisk(const QString& folder) : m_folder(folder)
{
    // When not root the mount is skipped, leaving m_mounted false.
    m_mounted = ::geteuid() == 0 &&
                ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=1m,mode=0755") == 0;
}

FullDisk::~FullDisk()
{
    if (m_limited) ::setrlimit(RLIMIT_FSIZE, &m_saved);
    // A detached unmount succeeds even while files on the tmpfs are still open.
    if (m_mounted) ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

void FullDisk::fill()
{
    if (m_mounted) {
        const QByteArray path = QFile::encodeName(m_folder + QStringLiteral("/.filler"));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        static const char block[4096] = {};
        // Whole pages are written until a write fails or writes nothing.
        while (fd >= 0 && ::write(fd, block, sizeof block) > 0) {
        }
        // The last partial page too, so not a single byte fits.
        while (fd >= 0 && ::write(fd, block, 1) > 0) {
        }
        if (fd >= 0) ::close(fd);
        return;
    }
    // A second call changes nothing, so m_saved keeps the limit from before the first.
    if (m_limited) return;
    ::getrlimit(RLIMIT_FSIZE, &m_saved);
    rlimit none = m_saved;
    none.rlim_cur = 0;
    m_limited = ::setrlimit(RLIMIT_FSIZE, &none) == 0;
}
