/*
 * Checks that every project include under src/ obeys a one-way layer table. Each .h and .cpp file
 * below a folder is read, and the first folder of each quoted include path is taken. That folder
 * must be listed among those its own folder may use. Allowed() builds the table once. The test
 * walks the tree with QDirIterator and counts the files it read, so a tree with too few files
 * fails as well.
 */
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>

// The folders of src/ depend one way: common uses nothing above it; validators use common;
// each subsystem uses common and validators; only the shell knows every subsystem. Subsystems
// reach each other's cards through writes by caller mode and field name.
namespace {
const std::map<QString, QStringList>& Allowed()
{
    // Every subsystem row starts from this shared list and adds only its own folder, so no
    // subsystem lists another.
    static const QStringList subsystemUses{"common", "validators"};
    static const std::map<QString, QStringList> table{
        {"common", {"common"}},
        {"validators", {"common", "validators"}},
        {"suppliers", subsystemUses + QStringList{"suppliers"}},
        {"warehouse", subsystemUses + QStringList{"warehouse"}},
        {"fleet", subsystemUses + QStringList{"fleet"}},
        {"customers", subsystemUses + QStringList{"customers"}},
        {"deadlines", subsystemUses + QStringList{"deadlines"}},
        {"shell", {"common", "validators", "suppliers", "warehouse", "fleet", "customers", "deadlines", "shell"}},
    };
    return table;
}

TEST(Dependencies, EveryProjectIncludeFollowsTheLayerTable)
{
    const QString src = QStringLiteral(TARVELIO_SOURCE_DIR "/src/");
    // Captures the text before the first slash of a quoted include; quoted includes without a
    // folder and angle-bracket includes do not match and are left unchecked.
    const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*"([^"/]+)/)"),
                                     QRegularExpression::MultilineOption);
    int files = 0;
    QDirIterator it(src, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(src.size());
        if (!relative.contains(QLatin1Char('/'))) continue;  // main.cpp
        const QString folder = relative.section(QLatin1Char('/'), 0, 0);
        const auto allowed = Allowed().find(folder);
        // A folder added under src/ fails here until it gets its own row in the table.
        ASSERT_NE(allowed, Allowed().end()) << "folder without a layer: " << folder.toStdString();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = include.globalMatch(text); m.hasNext();) {
            const QString used = m.next().captured(1);
            EXPECT_TRUE(allowed->second.contains(used))
                << relative.toStdString() << " includes " << used.toStdString() << "/";
        }
        ++files;
    }
    // A source path that finds few or no files would otherwise pass with nothing checked.
    EXPECT_GT(files, 50);
}
}  // namespace
