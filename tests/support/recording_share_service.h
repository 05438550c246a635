#pragma once

#include "platform/share_service.h"

#include <QFile>
#include <QList>

// Installs itself for its lifetime and records what was offered to the share
// sheet, with each file's bytes as they were at that moment (a temporary file
// may be replaced later); answers with `failWith`.
class RecordingShareService : public ShareService
{
public:
    struct Shared
    {
        QStringList files;
        QString text;
        QList<QByteArray> contents; // per file; empty when it could not be read
    };
    RecordingShareService()
        : m_previous(ShareService::install(this))
    {}
    ~RecordingShareService() override { ShareService::install(m_previous); }

    QString share(const QStringList &files, const QString &text) override
    {
        Shared s{files, text, {}};
        for (const QString &path : files) {
            QFile f(path);
            s.contents.append(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
        }
        shared.append(s);
        return failWith;
    }

    QStringList texts() const
    {
        QStringList out;
        for (const Shared &s : shared)
            out.append(s.text);
        return out;
    }

    QList<Shared> shared;
    QString failWith;

private:
    ShareService *m_previous;
};
