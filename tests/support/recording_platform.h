#pragma once

#include "platform/file_dialogs.h"
#include "platform/geolocation.h"
#include "platform/media_devices.h"
#include "platform/url_launcher.h"

#include <QList>
#include <QPointer>
#include <QUrl>

// Installs itself for its lifetime and records every link opened.
class RecordingUrlLauncher : public UrlLauncher
{
public:
    RecordingUrlLauncher();
    ~RecordingUrlLauncher() override;

    bool openUrl(const QUrl &url) override;

    // The next open reports failure, as when no handler takes the link.
    void failNext() { m_failNext = true; }
    const QList<QUrl> &opened() const { return m_opened; }

private:
    UrlLauncher *m_previous;
    QList<QUrl> m_opened;
    bool m_failNext = false;
};

// Installs itself for its lifetime; answers the pickers from queues a test
// fills (an empty answer means "cancelled") and records what was asked.
class RecordingFileDialogs : public FileDialogs
{
public:
    struct Request
    {
        QString title;
        QString pathOrFilter;
    };

    RecordingFileDialogs();
    ~RecordingFileDialogs() override;

    QStringList openFiles(const QString &title, const QString &filter, bool multiple) override;
    QString
    saveFile(const QString &title, const QString &suggestedPath, const QString &filter) override;

    void setNextOpen(const QStringList &paths) { m_openAnswers.append(paths); }
    void setNextSave(const QString &path) { m_saveAnswers.append(path); }
    const QList<Request> &openRequests() const { return m_openRequests; }
    // pathOrFilter holds the suggested path.
    const QList<Request> &saveRequests() const { return m_saveRequests; }

private:
    FileDialogs *m_previous;
    QList<QStringList> m_openAnswers;
    QStringList m_saveAnswers;
    QList<Request> m_openRequests;
    QList<Request> m_saveRequests;
};

// Installs itself for its lifetime; answers position asks with the next
// scripted result (none scripted: the service is off). `hold` keeps the
// answers back until `release`.
class RecordingGeolocation : public Geolocation
{
public:
    RecordingGeolocation();
    ~RecordingGeolocation() override;

    void currentPosition(std::chrono::milliseconds timeout, QObject *context, Done done) override;

    void setNext(const Result &result) { m_answers.append(result); }
    void setNextFix(double latitude, double longitude)
    {
        setNext(Result{latitude, longitude, Failure::none, {}});
    }
    void hold() { m_holding = true; }
    void release();
    int asked() const { return m_asked; }
    std::chrono::milliseconds lastTimeout() const { return m_lastTimeout; }

private:
    Geolocation *m_previous;
    QList<Result> m_answers;
    QList<std::pair<QPointer<QObject>, Done>> m_waiting;
    bool m_holding = false;
    int m_asked = 0;
    std::chrono::milliseconds m_lastTimeout{0};
};

// Capture devices and playback as a test sets them; installed while alive.
class FakeMediaDevices : public MediaDevices
{
public:
    bool mic = true;
    bool camera = true;
    bool playback = true;
    FakeMediaDevices() { m_previous = MediaDevices::install(this); }
    ~FakeMediaDevices() override { MediaDevices::install(m_previous); }
    bool hasMicrophone() const override { return mic; }
    bool hasCamera() const override { return camera; }
    bool canPlayMedia() const override { return playback; }
    // Answers with `photo` at once and counts the asks.
    Photo photo;
    int photosTaken = 0;
    void takePhoto(QObject *, PhotoDone done) override
    {
        ++photosTaken;
        done(photo);
    }

private:
    MediaDevices *m_previous;
};
