#include "ders_programim_state.h"

#include "core/clock.h"
#include "modules/ortak/models/ogrenci_dashboard_kurallari.h"
#include "services/ders_programi_service.h"

#include <algorithm>
#include <cmath>

namespace K = OgrenciDashboardKurallari;

DersProgramimState::DersProgramimState(OgrenciId ogrenciId, QObject *parent)
    : QObject(parent)
    , seciliGun(Clock::now().date().dayOfWeek())
    , m_ogrenciId(std::move(ogrenciId))
{
    m_seciliTarih = gunDanTarih(seciliGun());
}

QDate DersProgramimState::gunDanTarih(int gun)
{
    const QDate today = Clock::now().date();
    return today.addDays(gun - today.dayOfWeek());
}

bool DersProgramimState::bugun() const
{
    return m_seciliTarih == Clock::now().date();
}

void DersProgramimState::yukle()
{
    const qint64 id = ogrenciId();
    if (id <= 0)
        return;
    yukleniyor = true;
    program = DersProgramiService::getirByOgrenci(id);
    gunTakipYukle();
    yukleniyor = false;
}

void DersProgramimState::gunTakipYukle()
{
    const qint64 id = ogrenciId();
    if (id <= 0)
        return;
    gunTakipleri = K::takipHaritasi(
        DersProgramiService::takipGun(id, QDateTime(m_seciliTarih, QTime(0, 0))));
}

void DersProgramimState::gunSec(int gun)
{
    if (gun < 1 || gun > 7)
        return;
    m_seciliTarih = gunDanTarih(gun);
    seciliGun = gun;
    gunTakipYukle();
}

QList<DersBlok> DersProgramimState::gunBloklari() const
{
    return program() ? K::bugununBloklari(*program(), seciliGun()) : QList<DersBlok>{};
}

int DersProgramimState::blokSayisi(int gun) const
{
    if (!program())
        return 0;
    return int(std::count_if(program()->bloklar.cbegin(),
                             program()->bloklar.cend(),
                             [gun](const DersBlok &b) { return b.gun == gun; }));
}

DersProgramimState::Ilerleme DersProgramimState::gunIlerleme() const
{
    Ilerleme i;
    const QList<DersBlok> bloklar = gunBloklari();
    const QMap<QString, DersTakip> &takipler = gunTakipleri();
    i.blok = int(bloklar.size());
    i.tamamlanan = K::tamamlanan(bloklar, takipler);
    i.oran = i.blok > 0 ? double(i.tamamlanan) / i.blok : 0.0;
    for (const DersBlok &b : bloklar) {
        i.hedef += b.hedefSoru;
        const auto it = takipler.constFind(b.id);
        if (it != takipler.cend())
            i.cozulen += it->cozulen;
    }
    if (i.hedef > 0)
        i.yuzde = int(std::clamp(std::round(double(i.cozulen) / i.hedef * 100.0), 0.0, 999.0));
    return i;
}

int DersProgramimState::sayiOku(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

std::optional<QString> DersProgramimState::girdiSorunu(int cozulen, int dogru, int yanlis, int bos)
{
    if (cozulen < 0 || dogru < 0 || yanlis < 0 || bos < 0)
        return QStringLiteral("Soru sayıları negatif olamaz");
    if (qint64(dogru) + yanlis + bos > cozulen)
        return QStringLiteral("Doğru + Yanlış + Boş, Çözülen sayısını geçemez");
    return std::nullopt;
}

std::optional<QString> DersProgramimState::kaydet(const DersBlok &blok,
                                                  const QDate &tarih,
                                                  const Girdi &girdi,
                                                  bool tamamla)
{
    const qint64 id = ogrenciId();
    if (id <= 0)
        return QStringLiteral("Oturum açık değil");
    DersTakip t;
    t.cozulen = sayiOku(girdi.cozulen);
    t.dogru = sayiOku(girdi.dogru);
    t.yanlis = sayiOku(girdi.yanlis);
    t.bos = sayiOku(girdi.bos);
    if (const std::optional<QString> sorun = girdiSorunu(t.cozulen, t.dogru, t.yanlis, t.bos))
        return sorun;
    t.ogrenciId = id;
    t.blokId = blok.id;
    t.tarih = tarih;
    t.tamamlandi = tamamla;
    t.hedefSoru = blok.hedefSoru;
    t.ders = blok.ders;
    t.konu = blok.konu;
    t.renk = blok.renk;
    DersProgramiService::takipKaydet(t);
    if (tarih == m_seciliTarih)
        gunTakipleri.update([&](QMap<QString, DersTakip> &m) { m.insert(blok.id, t); });
    return std::nullopt;
}

void DersProgramimState::sil(const DersBlok &blok, const QDate &tarih)
{
    const qint64 id = ogrenciId();
    if (id <= 0)
        return;
    DersProgramiService::takipSil(id, blok.id, QDateTime(tarih, QTime(0, 0)));
    if (tarih == m_seciliTarih)
        gunTakipleri.update([&](QMap<QString, DersTakip> &m) { m.remove(blok.id); });
}
