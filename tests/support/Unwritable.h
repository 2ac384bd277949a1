#pragma once
#include <QString>

// Makes a file or folder refuse writes for the life of this object: the immutable attribute
// (which stops root too), or the permission bits when the process is not root. ok() tells
// whether the path really refuses writes now, so a test can skip where the system allows
// neither.
class Unwritable {
public:
    explicit Unwritable(const QString& path);
    ~Unwritable();
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;
    bool ok() const { return m_ok; }

private:
    QString m_path;
    bool m_immutable = false;
    bool m_chmod = false;
    bool m_ok = false;
};
