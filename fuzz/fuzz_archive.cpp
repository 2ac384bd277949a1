// Any file as a card archive of any of the five layouts (the first byte chooses the layout):
// the scan and every positioned read decode every field without reading outside the file.
#include "common/ProgramFolder.h"
#include "common/archive.h"
#include "common/record.h"
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    static const RecordLayout* const layouts[] = {&FornitoreLayout(), &ArticoloLayout(), &AutomezzoLayout(),
                                                  &ClienteLayout(), &ScadenzaLayout()};
    if (size == 0) return 0;
    const RecordLayout& layout = *layouts[data[0] % 5];
    const QString path = dir.filePath(QStringLiteral("archivio"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        f.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    }
    CardArchive archive = CardArchive::atPath(path, layout);
    qint64 chars = 0;
    int visited = 0;
    archive.scan([&](int, const CardRecord& r) {
        ++visited;
        for (int i = 0; i < layout.fieldCount(); ++i) chars += r.value(i).size();
    });
    if (visited != int((size - 1) / layout.size())) std::abort();
    auto handle = archive.open();
    for (int k = 1; k <= handle.count(); ++k) {
        const CardRecord r = handle.read(k);
        for (int i = 0; i < layout.fieldCount(); ++i)
            if (r.value(i).size() > layout.capacity(i)) std::abort();
    }
    return chars < 0;
}
