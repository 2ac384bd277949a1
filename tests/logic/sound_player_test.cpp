/*
 * Tests SoundPlayer with the fixture's temporary files. A test handler replaces real playback, a
 * missing or broken file stays quiet, and the program's own alarm MP3 must load with a duration
 * between one and three seconds.
 */
#include "TestSupport.h"
#include "common/SoundPlayer.h"
#include <QDeadlineTimer>
#include <QFile>
#include <QMediaPlayer>
#include <QTest>

namespace {
// The alarm sound as the program folder gets it.
QString ShippedSound() { return QStringLiteral(TARVELIO_SOURCE_DIR "/resources/program/Avviso.mp3"); }

class Sound : public ProgramFixture {};
}  // namespace

TEST_F(Sound, HandlerReceivesThePathAndNothingSounds)
{
    QStringList played;
    // The handler records each path instead of playing it; it is cleared before the checks so that
    // later tests play normally.
    SoundPlayer::setHandler([&](const QString& path) { played << path; });
    SoundPlayer s;
    s.play(filePath("Avviso.mp3"));
    SoundPlayer::setHandler(nullptr);
    EXPECT_EQ(played, QStringList{filePath("Avviso.mp3")});
    EXPECT_EQ(s.player(), nullptr);
}

TEST_F(Sound, MissingOrUnplayableFileIsSilent)
{
    writeFile("Rotto.mp3", QByteArray(4000, '\x5A'));
    SoundPlayer s;
    s.play(filePath("Avviso.mp3"));  // missing
    EXPECT_EQ(s.player(), nullptr);
    s.play(filePath("Rotto.mp3"));
    // A file that exists gets a player even when it is not valid audio; the fixture's message list
    // must still stay empty.
    ASSERT_NE(s.player(), nullptr);
    QTest::qWait(300);
    s.stop();
    EXPECT_TRUE(messages.empty());
    EXPECT_NE(s.player()->playbackState(), QMediaPlayer::PlayingState);
}

TEST_F(Sound, ShippedAlarmLoadsAsMp3)
{
    // Proves that the installed media backend decodes the program's own MP3.
    ASSERT_TRUE(QFile::exists(ShippedSound()));
    SoundPlayer s;
    s.play(ShippedSound());
    ASSERT_NE(s.player(), nullptr);
    QMediaPlayer* p = s.player();
    // Polls every 20 ms, for at most 10 seconds, until the backend leaves the no-media and loading
    // states.
    QDeadlineTimer deadline(10000);
    while ((p->mediaStatus() == QMediaPlayer::NoMedia || p->mediaStatus() == QMediaPlayer::LoadingMedia) &&
           !deadline.hasExpired())
        QTest::qWait(20);
    EXPECT_NE(p->mediaStatus(), QMediaPlayer::InvalidMedia) << p->errorString().toStdString();
    EXPECT_GT(p->duration(), 1000);
    EXPECT_LT(p->duration(), 3000);
    s.stop();
}
