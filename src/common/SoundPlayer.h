#pragma once
#include <QObject>
#include <QString>
#include <functional>

class QAudioOutput;
class QMediaPlayer;

// Plays a sound file once, in the background. A missing or unplayable file gives no sound and
// no message.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Loads the file at path and plays it from the start.
    void play(const QString& path);
    // Stops the sound if one is playing.
    void stop();

    // For tests: when set, play() hands the path to the handler and nothing sounds.
    static void setHandler(std::function<void(const QString& path)> handler);

    // The player, once a file was loaded (none while a handler is set).
    QMediaPlayer* player() const { return m_player; }

private:
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_output = nullptr;
};
