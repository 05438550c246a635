/*
 * Implements the media backend on Qt Multimedia. DesktopMediaBackend hands out players and
 * recorders that the caller owns, and one device checker that it keeps itself. A player turns Qt's
 * signals into the caller's event callbacks and Qt's states into the interface's own. A recorder
 * writes AAC audio in an MPEG-4 file, and its start and stop are coroutines that wait a limited
 * time for the state to change.
 */
#include "desktop_media_devices.h"
#include "platform/media_backend.h"

#include <QAudioInput>
#include <QAudioOutput>
#include <QMediaCaptureSession>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QMediaRecorder>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <qcorosignal.h>

using namespace std::chrono_literals;

namespace {
// Playback over one QMediaPlayer. The video sink is attached only when video was asked for, so an
// audio player delivers no frames.
class QtMediaPlayback : public MediaPlayback
{
public:
    explicit QtMediaPlayback(bool video)
    {
        m_player.setAudioOutput(&m_output);
        if (video)
            m_player.setVideoSink(&m_sink);
    }
    ~QtMediaPlayback() override
    {
        // Nothing reaches the caller once it lets go.
        QObject::disconnect(&m_player, nullptr, nullptr, nullptr);
        // Disconnected before stop(), which would otherwise send a state change to callbacks whose
        // owner may be half destroyed.
        QObject::disconnect(&m_sink, nullptr, nullptr, nullptr);
        m_player.stop();
    }

    // The handlers refer to m_events and not to a copy, so it must stay in place while they are
    // connected. Call this once per player, since each call adds another set of connections. A
    // callback left empty is skipped.
    void setEvents(Events events) override
    {
        m_events = std::move(events);
        const Events &e = m_events;
        QObject::connect(&m_player, &QMediaPlayer::positionChanged, [&e](qint64 ms) {
            if (e.position)
                e.position(ms);
        });
        QObject::connect(&m_player, &QMediaPlayer::durationChanged, [&e](qint64 ms) {
            if (e.duration)
                e.duration(ms);
        });
        QObject::connect(&m_player, &QMediaPlayer::playbackStateChanged,
                         [&e](QMediaPlayer::PlaybackState s) {
                             if (e.state)
                                 e.state(stateOf(s));
                         });
        QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged,
                         [&e](QMediaPlayer::MediaStatus s) {
                             if (e.status)
                                 e.status(statusOf(s));
                         });
        QObject::connect(&m_player, &QMediaPlayer::errorOccurred, [&e](QMediaPlayer::Error error) {
            if (error != QMediaPlayer::NoError && e.failed)
                e.failed();
        });
        QObject::connect(&m_player, &QMediaPlayer::metaDataChanged, [&e] {
            if (e.metaData)
                e.metaData();
        });
        QObject::connect(&m_sink, &QVideoSink::videoFrameChanged, [&e](const QVideoFrame &frame) {
            // Tested before toImage(), so frames are not converted when nobody wants them.
            if (!e.frame)
                return;
            const QImage image = frame.toImage();
            // A frame without a picture converts to a null image and is not passed on.
            if (!image.isNull())
                e.frame(image);
        });
    }
    void setSource(const QUrl &source) override { m_player.setSource(source); }
    QUrl source() const override { return m_player.source(); }
    void play() override { m_player.play(); }
    void pause() override { m_player.pause(); }
    void stop() override { m_player.stop(); }
    void setPosition(qint64 ms) override { m_player.setPosition(ms); }
    qint64 position() const override { return m_player.position(); }
    qint64 duration() const override { return m_player.duration(); }
    State state() const override { return stateOf(m_player.playbackState()); }
    bool isAvailable() const override { return m_player.isAvailable(); }

private:
    static State stateOf(QMediaPlayer::PlaybackState s)
    {
        switch (s) {
        case QMediaPlayer::PlayingState:
            return State::playing;
        case QMediaPlayer::PausedState:
            return State::paused;
        case QMediaPlayer::StoppedState:
            break;
        }
        return State::stopped;
    }
    // Loading, stalled and the remaining statuses are reported as `other`.
    static Status statusOf(QMediaPlayer::MediaStatus s)
    {
        switch (s) {
        case QMediaPlayer::LoadedMedia:
            return Status::loaded;
        case QMediaPlayer::BufferedMedia:
            return Status::buffered;
        case QMediaPlayer::EndOfMedia:
            return Status::endOfMedia;
        case QMediaPlayer::InvalidMedia:
            return Status::invalid;
        default:
            return Status::other;
        }
    }

    // Members are destroyed in reverse order, so the player goes first, while the output and sink
    // it points to still exist.
    Events m_events;
    QAudioOutput m_output;
    QVideoSink m_sink;
    QMediaPlayer m_player;
};

class QtMediaRecorder : public MediaRecorder
{
public:
    QtMediaRecorder()
    {
        m_session.setAudioInput(&m_input);
        m_session.setRecorder(&m_recorder);
        QMediaFormat format(QMediaFormat::MPEG4);
        format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
        m_recorder.setMediaFormat(format);
        // 96000 bits a second are 12000 bytes, so a minute of sound takes about 720 kB.
        m_recorder.setAudioBitRate(96000);
        m_recorder.setAudioSampleRate(44100);
        m_recorder.setAudioChannelCount(2);
        m_recorder.setEncodingMode(QMediaRecorder::ConstantBitRateEncoding);
    }

    bool canRecord() override
    {
        // Checks that the container and codec set in the constructor can be encoded here, beyond a
        // recorder merely being present.
        return m_recorder.isAvailable()
               && m_recorder.mediaFormat().isSupported(QMediaFormat::Encode);
    }
    QCoro::Task<bool> start(QString path) override
    {
        m_recorder.setOutputLocation(QUrl::fromLocalFile(path));
        m_recorder.record();
        // Waits only if recording has neither begun nor failed, as no further state change may
        // come in those cases and the full 3 s would pass.
        if (m_recorder.recorderState() != QMediaRecorder::RecordingState
            && m_recorder.error() == QMediaRecorder::NoError)
            co_await qCoro(&m_recorder, &QMediaRecorder::recorderStateChanged, 3s);
        // The state is read again because the wait also ends on timeout; false then means
        // recording did not start.
        co_return m_recorder.recorderState() == QMediaRecorder::RecordingState;
    }
    QCoro::Task<std::optional<QString>> stop() override
    {
        // A recorder that is already stopped skips the wait, which would only run into its limit.
        if (m_recorder.recorderState() != QMediaRecorder::StoppedState) {
            m_recorder.stop();
            if (m_recorder.recorderState() != QMediaRecorder::StoppedState)
                co_await qCoro(&m_recorder, &QMediaRecorder::recorderStateChanged, 3s);
        }
        // The location the recorder really used, which can differ from the requested path; an
        // empty one becomes nullopt.
        const QString path = m_recorder.actualLocation().toLocalFile();
        co_return path.isEmpty() ? std::nullopt : std::optional(path);
    }

private:
    QMediaCaptureSession m_session;
    QAudioInput m_input;
    QMediaRecorder m_recorder;
};

class DesktopMediaBackend : public MediaBackend
{
public:
    MediaDevices &devices() override { return m_devices; }
    std::unique_ptr<MediaPlayback> player(bool video) override
    {
        return std::make_unique<QtMediaPlayback>(video);
    }
    std::unique_ptr<MediaRecorder> recorder() override { return std::make_unique<QtMediaRecorder>(); }

private:
    DesktopMediaDevices m_devices;
};
} // namespace

MediaBackend *nuvela_media_backend()
{
    // Made at the first call and kept by the module, so callers must not delete it.
    static DesktopMediaBackend backend;
    return &backend;
}
