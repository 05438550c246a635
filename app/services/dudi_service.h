#pragma once

#include "dudi_guidance_data.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <chrono>
#include <optional>

struct WebReply;

struct DudiResponse
{
    bool success = false;
    QString message;
    std::optional<QString> html;
};

// Client of the ministry's guidance portal: form login with the anti-forgery
// token, session cookies in memory, the teacher guidance page and document
// downloads. Cookies go only to the portal's own origin. Nothing of the
// credentials is kept, written or logged.
class DudiService
{
public:
    DudiService() = default;

    QCoro::Task<DudiResponse> login(QString tcKimlik, QString sifre);
    QCoro::Task<DudiResponse> fetchGuidancePage();
    QCoro::Task<std::optional<QByteArray>> downloadPdf(QString url);
    // Ends the session: the cookies are dropped.
    void logout();

    static DudiGuidanceData parseGuidancePage(const QString &html);
    // The summary PDF; throws when it cannot be built.
    static QByteArray generatePdf(const DudiGuidanceData &data);
    // The same with the portal's host given, so that a worker reads no setting.
    static QByteArray generatePdf(const DudiGuidanceData &data, const QString &host);

    // Request header form "a=1; b=2".
    const QString &cookies() const { return m_cookies; }
    // The portal's address without a trailing slash.
    static QString baseUrl();

    static void setTimeoutsForTests(std::chrono::milliseconds page, std::chrono::milliseconds download);

private:
    void updateCookies(const WebReply &reply);

    QString m_cookies;
};
