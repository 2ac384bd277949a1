/*
 * Plays a sound file through a QMediaPlayer, which is created on the first real play with this
 * object as its parent. When a static test handler is set, play() gives the path to the handler
 * instead. That handler is shared by every instance.
 */
#include "common/SoundPlayer.h"
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace {
std::function<void(const QString&)>& handlerFn()
{
    static std::function<void(const QString&)> h;
    return h;
}
}  // namespace

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() { stop(); }

void SoundPlayer::setHandler(std::function<void(const QString&)> handler) { handlerFn() = std::move(handler); }

void SoundPlayer::play(const QString& path)
{
    if (handlerFn()) {
        handlerFn()(path);
        return;
    }
    // A path that is not a regular file plays nothing and creates no player.
    if (!QFileInfo(path).isFile()) return;
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        m_output = new QAudioOutput(this);
        m_player->setAudioOutput(m_output);
        // An unplayable file or a missing audio device: silence, never a message.
        connect(m_player, &QMediaPlayer::errorOccurred, m_player, &QMediaPlayer::stop);
    }
    // Stopping before the new source is set makes a sound that is already playing start again from
    // the beginning.
    m_player->stop();
    m_player->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    m_player->play();
}

void SoundPlayer::stop()
{
    if (m_player) m_player->stop();
}
