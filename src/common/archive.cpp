#include "common/archive.h"
#include "common/ProgramFolder.h"
#include <QFile>
#include <QFileInfo>
#include <memory>

const QString kAccessError = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

namespace {
std::unique_ptr<QFile> openOrCreate(const QString& path)
{
    auto f = std::make_unique<QFile>(path);
    // ReadWrite never truncates an existing file, and creates a missing one.
    if (QFileInfo(path).isDir() || !f->open(QIODevice::ReadWrite))
        throw ArchiveError("cannot open " + path.toStdString());
    return f;
}
}

CardArchive::CardArchive(const QString& fileName, const RecordLayout& layout)
    : m_path(programFolder() + fileName), m_layout(&layout)
{
}

void CardArchive::touch() const { openOrCreate(m_path); }

int CardArchive::count() const
{
    auto f = openOrCreate(m_path);
    return int(f->size() / m_layout->size());
}

CardRecord CardArchive::read(int number) const
{
    auto f = openOrCreate(m_path);
    const qint64 size = m_layout->size();
    if (number < 1 || number > f->size() / size) throw ArchiveError("no such record");
    if (!f->seek((number - 1) * size)) throw ArchiveError("seek failed");
    QByteArray bytes = f->read(size);
    if (bytes.size() != size) throw ArchiveError("short read");
    return CardRecord(*m_layout, std::move(bytes));
}

void CardArchive::write(int number, const CardRecord& r)
{
    auto f = openOrCreate(m_path);
    const qint64 size = m_layout->size();
    if (number < 1 || number > f->size() / size) throw ArchiveError("no such record");
    if (!f->seek((number - 1) * size) || f->write(r.bytes()) != size || !f->flush())
        throw ArchiveError("write failed");
}

int CardArchive::append(const CardRecord& r)
{
    auto f = openOrCreate(m_path);
    const qint64 size = m_layout->size();
    const qint64 n = f->size() / size;
    // A trailing partial record is overwritten by the new one.
    if (!f->seek(n * size) || f->write(r.bytes()) != size || !f->flush())
        throw ArchiveError("append failed");
    return int(n + 1);
}

void CardArchive::scan(const std::function<void(int, const CardRecord&)>& visit) const
{
    auto f = openOrCreate(m_path);
    const qint64 size = m_layout->size();
    const qint64 n = f->size() / size;
    for (qint64 k = 0; k < n; ++k) {
        QByteArray bytes = f->read(size);
        if (bytes.size() != size) throw ArchiveError("short read");
        visit(int(k + 1), CardRecord(*m_layout, std::move(bytes)));
    }
}
