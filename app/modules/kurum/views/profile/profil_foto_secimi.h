#pragma once

#include "modules/ortak/controllers/profil_fotografi.h"
#include "widgets/overlay/bottom_sheet.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class KurumDetayController;
class QPushButton;

namespace ProfilFotoSecimi {

// Picks one image, scales it off the UI thread to `genislik` at quality 85
// and uploads it as `tip`; a cancelled picker does nothing, one that fails
// or an image that cannot be read says "Hata".
QCoro::Task<> yukle(std::shared_ptr<KurumDetayController> c, ProfilFotografi::Kaynak kaynak, QString tip,
                    int genislik);
// Scales the picture at `yol` and uploads it as `tip` (a dropped file).
QCoro::Task<> dosyaYukle(std::shared_ptr<KurumDetayController> c, QString yol, QString tip, int genislik);

// The sheet that starts a photo upload: a title, a line or the type chips
// (one chosen, "galeri" at each opening), and "Kamera" (only with a camera)
// and "Galeri" side by side. A button closes the sheet, then `sec` gets the
// source and the chosen type.
class FotoSayfasi : public BottomSheet
{
    Q_OBJECT
public:
    using Secildi = std::function<void(ProfilFotografi::Kaynak kaynak, const QString &tip)>;

    FotoSayfasi(QWidget *window, const QString &baslik, const QString &satir, const QStringList &tipler,
                Secildi sec);
    void ac() { open(); }
    const QString &tip() const { return m_tip; }
    void tipSec(const QString &tip);

protected:
    int panelHeight(int width, int available) const override;

private:
    void cipleriBoya();

    Secildi m_sec;
    QString m_tip = QStringLiteral("galeri");
    QList<QPushButton *> m_cipler;
    QWidget *m_icerik = nullptr;
};

} // namespace ProfilFotoSecimi
