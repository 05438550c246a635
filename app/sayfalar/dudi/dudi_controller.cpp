#include "dudi_controller.h"

#include "core/paths.h"
#include "core/user_notifier.h"

#include <QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>
#include <QtConcurrentRun>

#include <utility>

DudiController::DudiController() = default;

QString DudiController::pdfFilePath()
{
    return QDir(Paths::documents()).filePath(QStringLiteral("dudi_rehberlik.pdf"));
}

void DudiController::showError(const QString &message)
{
    errorMessage = message;
    UserNotifier::Snackbar bar;
    bar.kind = UserNotifier::Kind::error;
    bar.title = QStringLiteral("Hata");
    bar.message = message;
    bar.duration = std::chrono::milliseconds(4000);
    bar.background = QColor::fromRgba(0xFFFFEBEE);
    bar.foreground = QColor::fromRgba(0xFFB71C1C);
    UserNotifier::show(bar);
}

QCoro::Task<> DudiController::login()
{
    // One sign-in at a time: an Enter pressed meanwhile sends nothing.
    if (isLoading())
        co_return;
    const QString id = tcKimlik().trimmed();
    const QString password = sifre().trimmed();
    if (id.isEmpty() || password.isEmpty()) {
        showError(QStringLiteral("TC Kimlik No ve şifre boş bırakılamaz"));
        co_return;
    }
    if (id.size() != 11) {
        showError(QStringLiteral("TC Kimlik No 11 haneli olmalıdır"));
        co_return;
    }
    auto self = sharedAs<DudiController>();
    const quint64 oturum = m_oturum;
    isLoading = true;
    errorMessage = QString();
    statusMessage = QStringLiteral("Giriş yapılıyor...");
    const DudiResponse response = co_await m_portal.login(id, password);
    if (oturum != m_oturum)
        co_return;
    if (response.success) {
        isLoggedIn = true;
        statusMessage = QStringLiteral("Giriş başarılı! Rehberlik verileri çekiliyor...");
        co_await fetchGuidanceData();
    } else {
        showError(response.message);
        statusMessage = QString();
    }
    isLoading = false;
}

QCoro::Task<> DudiController::fetchGuidanceData()
{
    auto self = sharedAs<DudiController>();
    const quint64 oturum = m_oturum;
    isLoading = true;
    statusMessage = QStringLiteral("Rehberlik verileri çekiliyor...");
    const DudiResponse response = co_await m_portal.fetchGuidancePage();
    if (oturum != m_oturum)
        co_return;
    if (response.success && response.html) {
        const DudiGuidanceData data = DudiService::parseGuidancePage(*response.html);
        guidanceData = data;
        hasData = true;
        statusMessage = QStringLiteral("%1 video, %2 döküman bulundu!")
                            .arg(data.videos.size())
                            .arg(data.documents.size());
        co_await generatePdf();
        if (oturum == m_oturum)
            isLoading = false;
        co_return;
    }
    showError(response.message);
    if (response.message.contains(QStringLiteral("Oturum")))
        isLoggedIn = false;
    isLoading = false;
}

QCoro::Task<> DudiController::generatePdf()
{
    if (!guidanceData())
        co_return;
    auto self = sharedAs<DudiController>();
    const quint64 oturum = m_oturum;
    statusMessage = QStringLiteral("PDF oluşturuluyor...");
    // Laid out and written on a worker; the window stays responsive.
    // The settings are read here: the worker touches none.
    QFuture<std::pair<QByteArray, QString>> building = QtConcurrent::run(
        [data = *guidanceData(),
         path = pdfFilePath(),
         host = QUrl(DudiService::baseUrl()).host()]() -> std::pair<QByteArray, QString> {
            try {
                const QByteArray bytes = DudiService::generatePdf(data, host);
                QDir().mkpath(QFileInfo(path).absolutePath());
                QSaveFile file(path);
                if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()
                    || !file.commit())
                    return {{}, file.errorString()};
                return {bytes, {}};
            } catch (const std::exception &e) {
                return {{}, QString::fromUtf8(e.what())};
            }
        });
    const std::pair<QByteArray, QString> built = co_await building;
    // Signed out meanwhile: nothing of the session is shown again.
    if (oturum != m_oturum)
        co_return;
    if (!built.second.isEmpty()) {
        showError(QStringLiteral("PDF oluşturulurken hata: ") + built.second);
        co_return;
    }
    pdfBytes = built.first;
    pdfPath = pdfFilePath();
    pdfReady = true;
    statusMessage = QStringLiteral("PDF hazır!");
}

QCoro::Task<> DudiController::refreshData()
{
    if (isLoggedIn())
        co_await fetchGuidanceData();
}

QCoro::Task<> DudiController::openDocumentPdf(DudiDocument document)
{
    auto self = sharedAs<DudiController>();
    isDocLoading = true;
    docTitle = document.title;
    statusMessage = document.title + QStringLiteral(" indiriliyor...");
    const std::optional<QByteArray> bytes = co_await m_portal.downloadPdf(document.viewUrl);
    // A later tap may have asked for another document meanwhile.
    if (docTitle() == document.title) {
        if (!bytes) {
            showError(QStringLiteral("PDF indirilemedi"));
        } else if (!bytes->startsWith("%PDF-")) {
            // A page in place of the file (or any other kind of file) is not shown.
            showError(QStringLiteral("İndirilen belge bir PDF dosyası değil"));
        } else {
            docPdfBytes = *bytes;
            displayMode = QStringLiteral("pdf-viewer");
        }
    }
    isDocLoading = false;
}

void DudiController::closePdfViewer()
{
    displayMode = QStringLiteral("content");
    docPdfBytes = std::nullopt;
    docTitle = QString();
}

void DudiController::logout()
{
    ++m_oturum;
    isLoading = false;
    isLoggedIn = false;
    hasData = false;
    pdfReady = false;
    guidanceData = std::nullopt;
    pdfBytes = std::nullopt;
    docPdfBytes = std::nullopt;
    pdfPath = QString();
    docTitle = QString();
    errorMessage = QString();
    statusMessage = QString();
    displayMode = QStringLiteral("content");
}

void DudiController::forgetSession()
{
    logout();
    tcKimlik = QString();
    sifre = QString();
    isLoading = false;
    isDocLoading = false;
    obscurePassword = true;
    m_portal.logout();
    m_portal = DudiService();
}

void DudiController::togglePasswordVisibility()
{
    obscurePassword = !obscurePassword();
}
