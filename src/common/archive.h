#pragma once
#include "common/record.h"
#include <QString>
#include <functional>
#include <stdexcept>

// Any failure to open, create, position, read or write an archive.
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The message every window shows for an ArchiveError (the box type is the window's).
extern const QString kAccessError;

// A card archive in the program folder: fixed-size records, no header. Record numbers are
// 1-based, like the card position. Every operation opens the file (creating it empty when it
// does not exist), works and closes it; an existing file that cannot be opened for reading
// and writing is an ArchiveError and is never replaced.
class CardArchive {
public:
    CardArchive(const QString& fileName, const RecordLayout& layout);

    QString path() const { return m_path; }
    const RecordLayout& layout() const { return *m_layout; }

    void touch() const;                          // open-or-create, then close
    int count() const;                           // whole records; a trailing partial one is ignored
    CardRecord read(int number) const;           // 1..count()
    void write(int number, const CardRecord& r); // overwrite in place, 1..count()
    int append(const CardRecord& r);             // returns the new record's number
    // Every record in file order.
    void scan(const std::function<void(int number, const CardRecord&)>& visit) const;

private:
    QString m_path;
    const RecordLayout* m_layout;
};
