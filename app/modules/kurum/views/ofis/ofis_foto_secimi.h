#pragma once

#include "modules/ortak/controllers/profil_fotografi.h"
#include "widgets/overlay/bottom_sheet.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>

class KodTablosu;
class QPushButton;

// A picture for an upload, beside the form's file field: picked from the
// gallery or taken with the camera, scaled off the UI thread to the page's
// width at quality 85, and handed to the page's send as a file.
namespace OfisFoto {

// The send of a scaled picture's file (an upload of the controller).
using Gonder = std::function<QCoro::Task<bool>(QString yol)>;

// Picks one picture and sends it scaled; a cancelled picker sends nothing,
// one that fails says "Hata" (the picker's own), a picture that cannot be
// read says "Hata".
QCoro::Task<> secVeGonder(ProfilFotografi::Kaynak kaynak, int genislik, Gonder gonder);
// Scales the picture at `yol` (a dropped file) and sends it; one that cannot
// be read says "Hata". The scaled copy lives until the send has read it.
QCoro::Task<> hazirlaVeGonder(QString yol, int genislik, Gonder gonder);

} // namespace OfisFoto

// The sheet that starts a picture's upload: a title, a line or the type
// chips (`tipler`'s labels of `kodlar`, `ilkTip` chosen at each opening),
// and "Kamera" (only with a camera) and "Galeri" side by side. A button
// closes the sheet, then `sec` gets the source and the chosen type.
class OfisFotoSayfasi : public BottomSheet
{
    Q_OBJECT
public:
    using Secildi = std::function<void(ProfilFotografi::Kaynak kaynak, const QString &tip)>;

    OfisFotoSayfasi(QWidget *window, const QString &baslik, const QString &satir, const KodTablosu *tipler,
                    const QStringList &kodlar, Secildi sec, const QString &ilkTip = QStringLiteral("galeri"));
    void ac() { open(); }
    const QString &tip() const { return m_tip; }
    void tipSec(const QString &tip);

protected:
    int panelHeight(int width, int available) const override;

private:
    void cipleriBoya();

    Secildi m_sec;
    QString m_tip;
    QList<QPushButton *> m_cipler;
    QWidget *m_icerik = nullptr;
};
