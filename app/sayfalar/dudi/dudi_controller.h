#pragma once

#include "core/controller.h"
#include "core/rx.h"
#include "services/dudi_service.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <optional>

// The ministry guidance portal session: the sign-in fields, the fetched
// guidance data, the summary PDF and what the guidance screen shows. The ID
// and password live only in the two fields and go only to the portal.
class DudiController : public Controller
{
    Q_OBJECT
public:
    DudiController();

    Rx<QString> tcKimlik;
    Rx<QString> sifre;
    Rx<bool> isLoading{false};
    Rx<bool> isLoggedIn{false};
    Rx<bool> hasData{false};
    Rx<bool> pdfReady{false};
    Rx<bool> obscurePassword{true};
    Rx<QString> errorMessage;
    Rx<QString> statusMessage;
    Rx<std::optional<DudiGuidanceData>> guidanceData;
    Rx<std::optional<QByteArray>> pdfBytes;
    Rx<QString> pdfPath;
    Rx<QString> selectedTab{QStringLiteral("videos")};
    Rx<QString> selectedCategory{QStringLiteral("educational")};
    Rx<std::optional<QByteArray>> docPdfBytes;
    Rx<QString> docTitle;
    Rx<bool> isDocLoading{false};
    Rx<QString> displayMode{QStringLiteral("content")};

    QCoro::Task<> login();
    QCoro::Task<> fetchGuidanceData();
    QCoro::Task<> refreshData();
    QCoro::Task<> openDocumentPdf(DudiDocument document);
    void closePdfViewer();
    void logout();
    // The user signed out of the application: the form, the data and the
    // portal session (its cookies) are dropped, with a new portal client.
    void forgetSession();
    void togglePasswordVisibility();

    // The summary PDF's file: <documents>/dudi_rehberlik.pdf.
    static QString pdfFilePath();

private:
    // The summary PDF of the fetched data, built and saved off the UI thread.
    QCoro::Task<> generatePdf();
    void showError(const QString &message);

    DudiService m_portal;
    // Raised by logout: replies and a PDF of the session before drop.
    quint64 m_oturum = 0;
};
