#include "profil_fotografi.h"

#include "role_auth_controller.h"

#include "platform/file_dialogs.h"
#include "services/upload_check.h"

namespace ProfilFotografi {

std::optional<QString> sec()
{
    const QStringList files
        = FileDialogs::current()->openFiles(QStringLiteral("Profil Fotoğrafı Seçin"),
                                            QStringLiteral("Resim (*.jpg *.jpeg *.png *.webp)"),
                                            false);
    if (files.isEmpty())
        return std::nullopt;
    const QString path = files.first();
    if (const QString refusal = UploadCheck::refusal(path, true); !refusal.isEmpty()) {
        RoleAuthController::showError(QStringLiteral("Hata"), refusal);
        return std::nullopt;
    }
    return path;
}

} // namespace ProfilFotografi
