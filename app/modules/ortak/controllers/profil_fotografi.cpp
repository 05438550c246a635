#include "profil_fotografi.h"

#include "role_auth_controller.h"

#include "platform/file_dialogs.h"
#include "platform/media_devices.h"
#include "services/upload_check.h"

#include <QCoroFuture>
#include <QFile>
#include <QPromise>
#include <QSet>

#include <memory>

namespace ProfilFotografi {

namespace {
const QString kHata = QStringLiteral("Hata");

QCoro::Task<MediaDevices::Photo> cek(MediaDevices *kamera)
{
    auto promise = std::make_shared<QPromise<MediaDevices::Photo>>();
    QFuture<MediaDevices::Photo> cekilen = promise->future();
    promise->start();
    kamera->takePhoto(nullptr, [promise](const MediaDevices::Photo &photo) {
        promise->addResult(photo);
        promise->finish();
    });
    co_return co_await cekilen;
}

// The camera's pictures not yet let go.
QSet<QString> &kameraResimleri()
{
    static QSet<QString> yollar;
    return yollar;
}
} // namespace

void birak(const QString &yol)
{
    if (!yol.isEmpty() && kameraResimleri().remove(yol))
        QFile::remove(yol);
}

bool kameraVar()
{
    const MediaDevices *d = MediaDevices::current();
    return d && d->hasCamera();
}

QCoro::Task<std::optional<QString>> sec(Kaynak kaynak)
{
    QString path;
    if (kaynak == Kaynak::kamera) {
        MediaDevices *kamera = MediaDevices::current();
        if (!kamera || !kamera->hasCamera()) {
            RoleAuthController::showError(kHata, QStringLiteral("Kamera bulunamadı"));
            co_return std::nullopt;
        }
        const MediaDevices::Photo photo = co_await cek(kamera);
        if (!photo.error.isEmpty()) {
            RoleAuthController::showError(kHata, photo.error);
            co_return std::nullopt;
        }
        path = photo.path;
        if (!path.isEmpty())
            kameraResimleri().insert(path);
    } else {
        const QStringList files
            = FileDialogs::current()->openFiles(QStringLiteral("Profil Fotoğrafı Seçin"),
                                                QStringLiteral("Resim (*.jpg *.jpeg *.png *.webp)"),
                                                false);
        path = files.value(0);
    }
    if (path.isEmpty())
        co_return std::nullopt;
    if (const QString refusal = UploadCheck::refusal(path, true); !refusal.isEmpty()) {
        RoleAuthController::showError(kHata, refusal);
        birak(path);
        co_return std::nullopt;
    }
    co_return path;
}

} // namespace ProfilFotografi
