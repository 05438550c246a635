#pragma once

#include "platform/file_dialogs.h"
#include "platform/media_devices.h"
#include "platform/url_launcher.h"

#include <QList>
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

private:
    MediaDevices *m_previous;
};
