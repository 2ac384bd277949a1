#pragma once
#include <QByteArray>
#include <QString>

// Makes a folder refuse new files for the life of this object, as a folder of mode 555 does,
// while the files it holds stay writable: the folder gets mode 555 and its files mode 666. A
// process running as root, which the mode does not stop, acts meanwhile as an ordinary user
// (its effective user id, for every thread). ok() tells whether the folder really refuses new
// files now, so a test can skip where the system allows no such folder.
class NoNewFiles {
public:
    explicit NoNewFiles(const QString& folder);
    ~NoNewFiles();
    NoNewFiles(const NoNewFiles&) = delete;
    NoNewFiles& operator=(const NoNewFiles&) = delete;
    bool ok() const { return m_ok; }

private:
    QByteArray m_folder;
    unsigned m_mode = 0;
    bool m_chmod = false;
    bool m_switched = false;
    bool m_ok = false;
};
