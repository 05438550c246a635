/*
 * Takes the place of the installed ShareService for as long as the object lives and then puts back
 * the previous one, so nested instances must be destroyed in reverse order.
 */
#pragma once

#include "platform/share_service.h"

#include <QList>

// Records what was offered to the share sheet; answers with `failWith`.
class RecordingShareService : public ShareService
{
public:
    struct Shared
    {
        QStringList files;
        QString text;
    };
    RecordingShareService()
        : m_previous(ShareService::install(this))
    {}
    ~RecordingShareService() override { ShareService::install(m_previous); }

    QString share(const QStringList &files, const QString &text) override
    {
        // Stored before answering, so failed attempts are counted too.
        shared.append({files, text});
        return failWith;
    }

    QList<Shared> shared;
    QString failWith;

private:
    ShareService *m_previous;
};
