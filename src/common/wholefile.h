#pragma once
#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

// A file written whole. The bytes go to a temporary file in the same folder, which replaces the
// old file only once every byte has reached the disk; any failure leaves the old file as it was.
// It is never written in place: where no temporary file can be made beside it (the folder
// refuses new files), open() fails and the old file keeps every byte.
//
// QSaveFile::commit() alone is not enough: it flushes its buffer while closing and syncs the file,
// ignores a failure of either and renames the short file over the old one. commit() here flushes
// and syncs first, and checks both.
class WholeFile {
public:
    explicit WholeFile(const QString& path);
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    bool open();
    // The device to write to between open() and commit().
    QIODevice* device() { return &m_file; }
    bool write(QByteArrayView bytes);
    // Replaces the old file when every write succeeded; otherwise discards what was written and
    // returns false. Leaving without commit() discards too.
    bool commit();

private:
    QSaveFile m_file;
    bool m_failed = false;
};

// Writes bytes as the whole of the file at path; false when anything failed.
bool WriteWholeFile(const QString& path, QByteArrayView bytes);

// Waits until the bytes written through the open file fd are on the disk; false when they are not.
bool SyncData(int fd);
