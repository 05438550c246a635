/*
 * Offers a choice of photo source by calling `secildi` at once or from a popup menu that outlives
 * the call.
 */
#include "foto_kaynagi.h"

#include "widgets/icons/icons.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace FotoKaynagi {

QMenu *sor(QWidget *yakin, std::function<void(ProfilFotografi::Kaynak)> secildi)
{
    using ProfilFotografi::Kaynak;
    // Here the callback runs before `sor` returns, so the caller's state must be ready beforehand.
    if (!ProfilFotografi::kameraVar()) {
        secildi(Kaynak::galeri);
        return nullptr;
    }
    auto *menu = new QMenu(yakin);
    menu->setObjectName(QStringLiteral("fotoKaynagi"));
    // The menu deletes itself on closing, so the returned pointer holds only while it is open.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSection(QStringLiteral("Fotoğraf Kaynağı"));
    const QColor renk = yakin->palette().color(QPalette::Text);
    // `yakin` is the connection's context: once it is destroyed, the callback can no longer run.
    QObject::connect(menu->addAction(Icons::icon(Fa::images, renk), QStringLiteral("Galeriden Seç")),
                     &QAction::triggered, yakin, [secildi] { secildi(Kaynak::galeri); });
    QObject::connect(menu->addAction(Icons::icon(Fa::camera, renk), QStringLiteral("Kameradan Çek")),
                     &QAction::triggered, yakin, [secildi] { secildi(Kaynak::kamera); });
    menu->popup(yakin->mapToGlobal(QPoint(0, yakin->height())));
    return menu;
}

} // namespace FotoKaynagi
