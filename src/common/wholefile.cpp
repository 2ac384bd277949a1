#include "common/wholefile.h"
#include <cerrno>
#include <unistd.h>

bool SyncData(int fd)
{
    int r;
    do r = ::fdatasync(fd);
    while (r != 0 && errno == EINTR);
    return r == 0;
}

WholeFile::WholeFile(const QString& path) : m_file(path)
{
    m_file.setDirectWriteFallback(false);  // a write that stops part-way must not leave half a file
}

bool WholeFile::open() { return m_file.open(QIODevice::WriteOnly); }

bool WholeFile::write(QByteArrayView bytes)
{
    if (m_failed || m_file.write(bytes.data(), bytes.size()) != bytes.size()) m_failed = true;
    return !m_failed;
}

bool WholeFile::commit()
{
    if (!m_file.isOpen()) return false;
    if (m_failed || !m_file.flush() || m_file.error() != QFileDevice::NoError || !SyncData(m_file.handle())) {
        m_file.cancelWriting();
        m_file.commit();  // with the writing cancelled this only discards the temporary file
        return false;
    }
    return m_file.commit();
}

bool WriteWholeFile(const QString& path, QByteArrayView bytes)
{
    WholeFile file(path);
    return file.open() && file.write(bytes) && file.commit();
}
