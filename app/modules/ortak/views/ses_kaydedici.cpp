#include "ses_kaydedici.h"

#include "platform/media_devices.h"

#include <QAudioInput>
#include <QMediaCaptureSession>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QTimer>
#include <QUrl>

#include <qcorosignal.h>

using namespace std::chrono_literals;

namespace {
class QtSesKaydedici : public SesKaydedici
{
public:
    QtSesKaydedici()
    {
        m_session.setAudioInput(&m_input);
        m_session.setRecorder(&m_recorder);
        QMediaFormat format(QMediaFormat::MPEG4);
        format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
        m_recorder.setMediaFormat(format);
        m_recorder.setAudioBitRate(96000);
        m_recorder.setAudioSampleRate(44100);
        m_recorder.setAudioChannelCount(2);
        m_recorder.setEncodingMode(QMediaRecorder::ConstantBitRateEncoding);
    }

    bool izinVar() override
    {
        const MediaDevices *d = MediaDevices::current();
        return d && d->hasMicrophone();
    }
    bool kaydedebilir() override
    {
        return m_recorder.isAvailable()
               && m_recorder.mediaFormat().isSupported(QMediaFormat::Encode);
    }
    QCoro::Task<bool> basla(QString path) override
    {
        m_recorder.setOutputLocation(QUrl::fromLocalFile(path));
        m_recorder.record();
        if (m_recorder.recorderState() != QMediaRecorder::RecordingState
            && m_recorder.error() == QMediaRecorder::NoError)
            co_await qCoro(&m_recorder, &QMediaRecorder::recorderStateChanged, 3s);
        co_return m_recorder.recorderState() == QMediaRecorder::RecordingState;
    }
    QCoro::Task<std::optional<QString>> durdur() override
    {
        if (m_recorder.recorderState() != QMediaRecorder::StoppedState) {
            m_recorder.stop();
            if (m_recorder.recorderState() != QMediaRecorder::StoppedState)
                co_await qCoro(&m_recorder, &QMediaRecorder::recorderStateChanged, 3s);
        }
        const QString path = m_recorder.actualLocation().toLocalFile();
        co_return path.isEmpty() ? std::nullopt : std::optional(path);
    }

private:
    QMediaCaptureSession m_session;
    QAudioInput m_input;
    QMediaRecorder m_recorder;
};
} // namespace

std::unique_ptr<SesKaydedici> SesKaydedici::varsayilan()
{
    return std::make_unique<QtSesKaydedici>();
}
