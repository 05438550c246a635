#include "calisma_istatistik_state.h"

#include "core/clock.h"
#include "services/ders_programi_service.h"

#include <algorithm>
#include <cmath>

CalismaIstatistikState::CalismaIstatistikState(OgrenciId ogrenciId, QObject *parent)
    : QObject(parent)
    , m_ogrenciId(std::move(ogrenciId))
{}

void CalismaIstatistikState::donemSec(Donem d)
{
    donem = d;
    yukle();
}

void CalismaIstatistikState::yukle()
{
    const qint64 id = ogrenciId();
    if (id <= 0)
        return;
    yukleniyor = true;
    const std::optional<DersProgrami> program = DersProgramiService::getirByOgrenci(id);
    const QDateTime simdi = Clock::now();
    const QDate ilkGun = simdi.date().addDays(-gunOncesi(donem()));
    const QList<DersTakip> kayitlar
        = DersProgramiService::takipAraligi(QDateTime(ilkGun, QTime(0, 0)), simdi, id);
    ozet = DersTakipOzet::hesapla(kayitlar, beklenenBlokSayisi(program, ilkGun, simdi));
    yukleniyor = false;
}

bool CalismaIstatistikState::bosMu() const
{
    return !ozet() || (ozet()->beklenenBlok == 0 && ozet()->toplamCozulen == 0);
}

QString CalismaIstatistikState::etiket(Donem d)
{
    switch (d) {
    case Donem::gun:
        return QStringLiteral("Bugün");
    case Donem::hafta:
        return QStringLiteral("Bu Hafta");
    case Donem::ay:
        return QStringLiteral("Bu Ay");
    case Donem::ucAy:
        return QStringLiteral("3 Aylık");
    case Donem::altiAy:
        return QStringLiteral("6 Aylık");
    case Donem::yil:
        break;
    }
    return QStringLiteral("1 Yıllık");
}

int CalismaIstatistikState::gunOncesi(Donem d)
{
    switch (d) {
    case Donem::gun:
        return 0;
    case Donem::hafta:
        return 6;
    case Donem::ay:
        return 29;
    case Donem::ucAy:
        return 89;
    case Donem::altiAy:
        return 179;
    case Donem::yil:
        break;
    }
    return 364;
}

int CalismaIstatistikState::beklenenBlokSayisi(const std::optional<DersProgrami> &program,
                                               const QDate &ilkGun,
                                               const QDateTime &simdi)
{
    if (!program)
        return 0;
    const qint64 gunler = QDateTime(ilkGun, QTime(0, 0)).msecsTo(simdi) / (24LL * 3600 * 1000);
    return int(std::round(double(gunler + 1) / 7.0 * double(program->bloklar.size())));
}

double CalismaIstatistikState::dogruluk(int dogru, int cozulen)
{
    return cozulen > 0 ? std::clamp(double(dogru) / cozulen, 0.0, 1.0) : 0.0;
}

double CalismaIstatistikState::hedefOrani(int cozulen, int hedef)
{
    return hedef > 0 ? std::clamp(double(cozulen) / hedef, 0.0, 1.0) : 0.0;
}

double CalismaIstatistikState::tamamlanmaOrani(int tamamlanan, int beklenen)
{
    return beklenen > 0 ? double(tamamlanan) / beklenen : 0.0;
}

QString CalismaIstatistikState::netMetni(double net)
{
    return QString::number(std::round(net * 10.0) / 10.0, 'f', 1);
}

QString CalismaIstatistikState::yuzdeMetni(double oran)
{
    return QString::number(qRound64(oran * 100.0)) + u'%';
}

QString CalismaIstatistikState::hedefMesaji(int toplamHedef, double oran)
{
    if (toplamHedef == 0)
        return QStringLiteral("Bu dönem için hedef belirtilmemiş.");
    if (oran >= 1.0)
        return QStringLiteral("Hedefini aştın! Süper performans 🚀");
    if (oran >= 0.85)
        return QStringLiteral("Mükemmel! Hedefe çok yakınsın.");
    if (oran >= 0.6)
        return QStringLiteral("İyi gidiyorsun, son düzlüğe odaklan.");
    if (oran >= 0.3)
        return QStringLiteral("Tempoyu artırman gerekiyor.");
    return QStringLiteral("Daha çok soru çözmelisin — hedefin uzağındasın.");
}
