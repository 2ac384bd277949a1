/*
 * Makes a path refuse writes, first by setting the Linux immutable attribute through the FS_IOC
 * flag ioctls, otherwise, for a non-root process, by dropping its write bits. The destructor
 * undoes whichever of the two was done. ok() is true only when a real write attempt then fails.
 */
#include "Unwritable.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool setImmutable(const QString& path, bool on)
{
    // O_NONBLOCK keeps the open from blocking on special files, and read-only access is enough for
    // the flag ioctls.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // Only the immutable bit changes; every other attribute flag of the file is written back
        // as read.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

bool refusesWrites(const QString& path)
{
    if (QFileInfo(path).isDir()) {
        QFile probe(QDir(path).filePath(QStringLiteral(".probe")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.close();
            probe.remove();
            return false;
        }
        return true;
    }
    QFile f(path);
    return !f.open(QIODevice::ReadWrite);
}
}

Unwritable::Unwritable(const QString& path) : m_path(path)
{
    m_immutable = setImmutable(path, true);
    if (!m_immutable && ::geteuid() != 0) {
        const mode_t mode = QFileInfo(path).isDir() ? 0555 : 0444;
        m_chmod = ::chmod(QFile::encodeName(path).constData(), mode) == 0;
    }
    m_ok = (m_immutable || m_chmod) && refusesWrites(path);
}

Unwritable::~Unwritable()
{
    if (m_immutable) setImmutable(m_path, false);
    if (m_chmod) {
        // The earlier mode is not recorded, so restoring sets 0755 for a folder or 0644 for a
        // file.
        const mode_t mode = QFileInfo(m_path).isDir() ? 0755 : 0644;
        ::chmod(QFile::encodeName(m_path).constData(), mode);
    }
}
