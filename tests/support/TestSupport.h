#pragma once
#include "common/ui/Msg.h"
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <ostream>
#include <gtest/gtest.h>
#include <vector>

// One shown message box.
struct ShownMessage {
    Msg::Kind kind;
    QString text;
};

// Points the program folder at a fresh temporary folder, records every message box (answering
// from a queue, true when empty), records every opened target instead of starting programs, and
// fixes the clock at 05/03/2024 10:20:30. Everything is put back at the end of the test.
class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString folder() const;              // with trailing separator
    QString filePath(const QString& name) const { return folder() + name; }
    QByteArray readFile(const QString& name) const;
    void writeFile(const QString& name, const QByteArray& bytes) const;

    std::vector<ShownMessage> messages;
    std::deque<bool> answers;            // next answers to message boxes
    QStringList opened;                  // targets handed to TMisc::Open
    QDateTime clock{QDate(2024, 3, 5), QTime(10, 20, 30)};

private:
    QTemporaryDir m_dir;
};

// Failures print a QString as its text.
void PrintTo(const QString& s, std::ostream* os);

// Stream helper so failures print the kind.
const char* KindName(Msg::Kind k);
