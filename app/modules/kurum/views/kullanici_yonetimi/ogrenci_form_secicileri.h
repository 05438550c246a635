#pragma once

#include "core/json.h"
#include "core/settings_keys.h"
#include "modules/ortak/controllers/profil_fotografi.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AvatarCircle;
class KurumKullaniciController;
class OgrenciIslemDialog;
class QHBoxLayout;
class QLabel;
class QToolButton;
class FlowLayout;

namespace OgrenciFormSecicileri {
// The password a quick-added parent starts with; empty means the user types one.
inline constexpr TextSetting hizliVeliSifresi{
    "kurum_hizli_veli_sifresi", "", "NUVELA_KURUM_HIZLI_VELI_SIFRESI"};
} // namespace OgrenciFormSecicileri

// The parents of the student on the form: a chip per chosen parent (the
// first one in the parents' list order marked " (Birincil)"), the parent
// list with its ticks and the quick parent add.
class VeliSecici : public QWidget
{
    Q_OBJECT
public:
    VeliSecici(std::shared_ptr<KurumKullaniciController> c,
               QList<qint64> ids,
               QWidget *parent = nullptr);

    const QList<qint64> &ids() const { return m_ids; }
    bool secili(qint64 id) const { return m_ids.contains(id); }
    void ekle(qint64 id);
    void cikar(qint64 id);

    // The searchable parent list; ticks take effect at once.
    void listeyiAc();
    // The quick parent add; the new parent is chosen.
    OgrenciIslemDialog *hizliEkle();

Q_SIGNALS:
    void degisti();

private:
    void yenile();

    std::shared_ptr<KurumKullaniciController> m_c;
    QList<qint64> m_ids;
    FlowLayout *m_cipler;
    QWidget *m_ciplerKutu;
    QLabel *m_bos;
};

// The student's photo: a round avatar (a tap previews it), a camera button
// that uploads a new one at once for a saved student, and for a saved
// student with a photo a remove button. Adding a student, the camera only
// says to save first.
class FotoSecici : public QWidget
{
    Q_OBJECT
public:
    FotoSecici(std::shared_ptr<KurumKullaniciController> c,
               std::optional<qint64> ogrenciId,
               const QString &fotoUrl,
               std::function<QString()> ad,
               QWidget *parent = nullptr);

    const QString &fotoUrl() const { return m_url; }
    // Uploads the image at `path` (already checked) for the saved student.
    QCoro::Task<> yukle(QString path);
    void kaldirSor();

Q_SIGNALS:
    void mesgul(bool busy);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QCoro::Task<> kaldir();
    // The photo picked from `kaynak`, then uploaded.
    QCoro::Task<> secVeYukle(ProfilFotografi::Kaynak kaynak);
    void yenile();

    std::shared_ptr<KurumKullaniciController> m_c;
    std::optional<qint64> m_id;
    QString m_url;
    std::function<QString()> m_ad;
    AvatarCircle *m_avatar;
    QToolButton *m_kamera;
    QToolButton *m_sil;
    QLabel *m_not;
};

namespace OgrenciDialoglari {
// The photo at `url` fitted into a dark dialog with its caption; the wheel
// zooms, dragging pans.
void fotoOnizleme(QWidget *parent, const QString &url, const QString &caption);
} // namespace OgrenciDialoglari
