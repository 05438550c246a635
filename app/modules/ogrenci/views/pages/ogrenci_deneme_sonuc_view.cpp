/*
 * Wraps the shared trial results view with the student's texts and colour and puts it into the
 * page frame.
 */
#include "ogrenci_deneme_sonuc_view.h"

#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"
#include "modules/ortak/views/ogrenci_ui.h"
#include "modules/ortak/views/deneme_sonuc_view.h"
#include "widgets/app_shell.h"

#include <QVBoxLayout>

OgrenciDenemeSonucView::OgrenciDenemeSonucView(bool standalone,
                                               DenemeSonucState::Kaynak kaynak,
                                               QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ogrenciDenemeSonucView"));
    // A source passed by the caller wins. Otherwise the signed-in student's id supplies one, and
    // with nobody signed in the source stays empty and is handed on like that.
    if (!kaynak) {
        if (const auto &user = OgrenciAuthController::bul()->currentUser())
            kaynak = DenemeSonucState::ogrenci(user->id);
    }
    DenemeSonucView::Config config;
    config.kaynak = std::move(kaynak);
    config.bosBaslik = QStringLiteral("Henüz deneme sınavı sonucunuz yok");
    config.bosAciklama
        = QStringLiteral("Kurumunuz deneme sınavı yüklediğinde burada görüntülenecek");
    config.gorunum = {QColor::fromRgba(0xFF2E7D32), true};
    m_govde = new DenemeSonucView(std::move(config));
    OgrenciUi::sayfaCercevesi(this, m_govde, standalone, QStringLiteral("Deneme Sonuçlarım"));
}
