#include "kurum_toplu_bildirim_controller.h"

#include "core/guarded.h"
#include "services/api_services/kurum_iletisim_api_service.h"

// The message's placeholders and templates: the institution's own ones are
// added and removed through the service.

void KurumTopluBildirimController::placeholderEkle(const QString &yer)
{
    QString metin = mesajCtrl();
    const Secim s = mesajSecimi();
    int imlec = 0;
    if (s.bas < 0 || s.son < 0 || s.bas > metin.size() || s.son > metin.size()) {
        metin += yer;
        imlec = int(metin.size());
    } else {
        const int bas = std::min(s.bas, s.son), son = std::max(s.bas, s.son);
        metin.replace(bas, son - bas, yer);
        imlec = bas + int(yer.size());
    }
    mesajCtrl = metin;
    mesajSecimi = Secim{imlec, imlec};
}

void KurumTopluBildirimController::sablonSec(const QString &baslik, const QString &mesaj)
{
    baslikCtrl = baslik;
    mesajCtrl = mesaj;
    mesajSecimi = Secim{};
    aktifSekme = 0;
}

QCoro::Task<> KurumTopluBildirimController::ozelSablonYukle()
{
    if (kurumId() <= 0)
        co_return;
    auto self = shared_from_this();
    sablonYukleniyor = true;
    QCoro::Task<> is = yenile({kOzelSablonlar});
    co_await std::move(is);
    sablonYukleniyor = false;
}

QCoro::Task<bool> KurumTopluBildirimController::ozelSablonEkle(QString baslik, QString kategori, QString mesaj)
{
    if (baslik.trimmed().isEmpty() || mesaj.trimmed().isEmpty()) {
        hataGoster(QStringLiteral("Başlık ve mesaj zorunlu"));
        co_return false;
    }
    auto self = shared_from_this();
    Json govde{{"kurum_id", kurumId()},
               {"baslik", baslik.toStdString()},
               {"mesaj", mesaj.toStdString()},
               {"kategori", kategori.toStdString()},
               {"hedef_kitle", hedefKitle().toStdString()},
               {"kanal", gonderimKanali().toStdString()}};
    QCoro::Task<bool> is = gonder(std::move(govde), gonderim([](const Json &g) {
        return KurumIletisimApiService::mesajSablonEkle(g);
    }, QStringLiteral("Şablon eklendi")));
    const bool ok = co_await std::move(is);
    if (ok)
        Guarded::start(ozelSablonYukle());
    co_return ok;
}

QCoro::Task<bool> KurumTopluBildirimController::ozelSablonSil(qint64 id)
{
    auto self = shared_from_this();
    QCoro::Task<bool> is = gonder(Json{{"id", id}, {"kurum_id", kurumId()}}, gonderim([](const Json &g) {
        return KurumIletisimApiService::mesajSablonSil(json::intAt(g, "id"), json::intAt(g, "kurum_id"));
    }, QStringLiteral("Şablon silindi")));
    const bool ok = co_await std::move(is);
    if (ok)
        Guarded::start(ozelSablonYukle());
    co_return ok;
}
