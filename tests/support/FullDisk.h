#pragma once
#include <QString>
#include <sys/resource.h>

// Makes a folder a full disk for the life of this object. When the process may mount one, a
// small tmpfs is mounted over the folder (hiding what it held until the end) and fill() takes
// all its free space, so writes fail with "no space". Elsewhere fill() sets the process's file
// size limit to zero, so every write that grows a file fails (the process set-up keeps the
// signal from ending the process). Either way,
// files written before fill() stay readable.
class FullDisk {
public:
    explicit FullDisk(const QString& folder);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void fill();
    bool mounted() const { return m_mounted; }

private:
    QString m_folder;
    bool m_mounted = false;
    bool m_limited = false;
    rlimit m_saved{};
};
