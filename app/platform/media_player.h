#pragma once

#include "media_backend.h"

#include <QObject>

#include <memory>

// Where the media module is loaded: at the first call, from beside the
// module holding the program; null (the reason logged) when it is missing,
// and the machine then plays and records nothing.
namespace MediaModule {
MediaBackend *backend();
}

// A player of the media module as a QObject of the program: its events are
// signals, so several users can follow one player.
class MediaPlayer : public QObject
{
    Q_OBJECT
public:
    using State = MediaPlayback::State;
    using Status = MediaPlayback::Status;

    // Null when the media module is missing.
    static MediaPlayer *create(QObject *parent, bool video = false);

    void setSource(const QUrl &source) { m_playback->setSource(source); }
    QUrl source() const { return m_playback->source(); }
    void play() { m_playback->play(); }
    void pause() { m_playback->pause(); }
    void stop() { m_playback->stop(); }
    void setPosition(qint64 ms) { m_playback->setPosition(ms); }
    qint64 position() const { return m_playback->position(); }
    qint64 duration() const { return m_playback->duration(); }
    State playbackState() const { return m_playback->state(); }
    bool isAvailable() const { return m_playback->isAvailable(); }

Q_SIGNALS:
    void positionChanged(qint64 ms);
    void durationChanged(qint64 ms);
    void playbackStateChanged(MediaPlayer::State state);
    void mediaStatusChanged(MediaPlayer::Status status);
    void failed();
    void metaDataChanged();
    void frameChanged(const QImage &frame);

private:
    MediaPlayer(std::unique_ptr<MediaPlayback> playback, QObject *parent);

    std::unique_ptr<MediaPlayback> m_playback;
};
