#pragma once

#include <QString>
#include <QStringList>

// The share sheet. On the desktop it shows the shared file in its folder;
// tests install a recording one.
class ShareService
{
public:
    virtual ~ShareService() = default;
    // Offers `files` with `text`; the error text, empty on success.
    virtual QString share(const QStringList &files, const QString &text) = 0;

    // The installed service, else the desktop one.
    static ShareService &current();
    // The previous one is returned; nullptr goes back to the desktop service.
    static ShareService *install(ShareService *service);
};

class DesktopShareService : public ShareService
{
public:
    QString share(const QStringList &files, const QString &text) override;
};
