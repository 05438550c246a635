#include "randevu_controller.h"

#include "core/di.h"
#include "core/guarded.h"
#include "core/user_notifier.h"
#include "services/api_services/randevu_api_service.h"
#include "services/nv_cache.h"

namespace {
const QString kGelen = QStringLiteral("randevu_gelen");
const QString kGiden = QStringLiteral("randevu_giden");

QList<Randevu> kayitlar(const QList<Json> &rows)
{
    QList<Randevu> out;
    out.reserve(rows.size());
    for (const Json &r : rows)
        out.append(Randevu::fromJson(r));
    return out;
}

void bilgi(const QString &baslik, const QString &mesaj)
{
    UserNotifier::show({UserNotifier::Kind::info, baslik, mesaj});
}

void hata(const QString &mesaj)
{
    UserNotifier::error(QStringLiteral("Hata"),
                        mesaj.isEmpty() ? QStringLiteral("İşlem başarısız") : mesaj);
}

std::optional<QString> verildiyse(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}
} // namespace

// What one changing operation logs and shows.
struct RandevuController::Degisiklik
{
    QString bilgiMesaji;
    Json baglam;
    QString baslik;
    QString mesaj;
    QString uyariMesaji;
};

RandevuController::RandevuController() = default;

std::shared_ptr<RandevuController> RandevuController::bul()
{
    return Di::instance().findOrPut<RandevuController>(
        [] { return makeController<RandevuController>(); });
}

std::shared_ptr<RandevuController> RandevuController::kayitli()
{
    return Di::instance().find<RandevuController>();
}

void RandevuController::init(const QString &ad, qint64 id, const QString &rol)
{
    const bool degisti = rol != m_rol || id != m_id;
    m_ad = ad;
    m_id = id;
    m_rol = rol;
    if (!degisti)
        return;
    gelenler.set({});
    gidenler.set({});
    cachetenYukle();
    Guarded::start(yenile());
}

void RandevuController::cachetenYukle()
{
    if (!bagli())
        return;
    const QList<Json> gelen = NvCache::getList(kGelen, m_rol, m_id);
    if (!gelen.isEmpty())
        gelenler = kayitlar(gelen);
    const QList<Json> giden = NvCache::getList(kGiden, m_rol, m_id);
    if (!giden.isEmpty())
        gidenler = kayitlar(giden);
}

QCoro::Task<> RandevuController::yenile()
{
    if (!bagli())
        co_return;
    auto self = sharedAs<RandevuController>();
    yukleniyor = gelenler->isEmpty() && gidenler->isEmpty();
    const QString rol = m_rol;
    const qint64 id = m_id;
    const QString gelenSince = NvCache::lastUpdatedAt(kGelen, rol, id).value_or(QString());
    const QString gidenSince = NvCache::lastUpdatedAt(kGiden, rol, id).value_or(QString());

    auto gelenIstegi = RandevuApiService::liste(id, QStringLiteral("gelen"), rol, {}, gelenSince);
    auto gidenIstegi = RandevuApiService::liste(id, QStringLiteral("giden"), rol, {}, gidenSince);
    const ApiResponse gelen = co_await std::move(gelenIstegi);
    const ApiResponse giden = co_await std::move(gidenIstegi);

    const auto uygula
        = [&](const ApiResponse &cevap, const QString &tur, Rx<QList<Randevu>> &liste) {
              if (!cevap.success || !cevap.payload().is_array())
                  return;
              QList<Json> degisen;
              for (const Json &e : cevap.payload()) {
                  if (e.is_object())
                      degisen.append(e);
              }
              if (!degisen.isEmpty())
                  NvCache::upsertMany(tur, rol, id, degisen);
              // The list shown is the bound user's, also after a rebind meanwhile.
              if (bagli())
                  liste = kayitlar(NvCache::getList(tur, m_rol, m_id));
          };
    uygula(gelen, kGelen, gelenler);
    uygula(giden, kGiden, gidenler);
    yukleniyor = false;
}

QCoro::Task<bool> RandevuController::degistir(qint64 randevuId,
                                              Degisiklik d,
                                              std::function<QCoro::Task<ApiResponse>()> istek)
{
    if (islemde(randevuId))
        co_return false;
    auto self = sharedAs<RandevuController>();
    islemdekiler.update([&](QSet<qint64> &s) { s.insert(randevuId); });
    const ApiResponse cevap = co_await istek();
    islemdekiler.update([&](QSet<qint64> &s) { s.remove(randevuId); });
    if (!cevap.success) {
        m_log.warn(d.uyariMesaji, Json{{"id", randevuId}, {"mesaj", cevap.message.toStdString()}});
        hata(cevap.message);
        co_return false;
    }
    m_log.info(d.bilgiMesaji, d.baglam);
    bilgi(d.baslik, d.mesaj);
    Guarded::start(yenile());
    co_return true;
}

QCoro::Task<bool> RandevuController::onayla(qint64 randevuId)
{
    return degistir(randevuId,
                    {QStringLiteral("Randevu onaylandı"),
                     Json{{"id", randevuId}},
                     QStringLiteral("Onaylandı"),
                     QStringLiteral("Karşı tarafa bildirildi."),
                     QStringLiteral("Randevu onaylanamadı")},
                    [randevuId, rol = m_rol, id = m_id] {
                        return RandevuApiService::onayla(randevuId, rol, id);
                    });
}

QCoro::Task<bool> RandevuController::reddet(qint64 randevuId, QString neden)
{
    return degistir(randevuId,
                    {QStringLiteral("Randevu reddedildi"),
                     Json{{"id", randevuId}, {"neden", neden.toStdString()}},
                     QStringLiteral("Reddedildi"),
                     {},
                     QStringLiteral("Randevu reddedilemedi")},
                    [randevuId, neden, rol = m_rol, id = m_id] {
                        return RandevuApiService::reddet(randevuId, rol, id, neden);
                    });
}

QCoro::Task<bool> RandevuController::iptal(qint64 randevuId, QString neden)
{
    return degistir(randevuId,
                    {QStringLiteral("Randevu iptal edildi"),
                     Json{{"id", randevuId}, {"neden", neden.toStdString()}},
                     QStringLiteral("İptal Edildi"),
                     {},
                     QStringLiteral("Randevu iptal edilemedi")},
                    [randevuId, neden, rol = m_rol, id = m_id] {
                        return RandevuApiService::iptal(randevuId, rol, id, neden);
                    });
}

QCoro::Task<bool> RandevuController::tamamla(qint64 randevuId)
{
    return degistir(randevuId,
                    {QStringLiteral("Randevu tamamlandı"),
                     Json{{"id", randevuId}},
                     QStringLiteral("Tamamlandı"),
                     {},
                     QStringLiteral("Randevu tamamlanamadı")},
                    [randevuId, rol = m_rol, id = m_id] {
                        return RandevuApiService::tamamla(randevuId, rol, id);
                    });
}

QCoro::Task<bool> RandevuController::degerlendir(qint64 randevuId, QString yorum, double puan)
{
    return degistir(randevuId,
                    {QStringLiteral("Randevu değerlendirildi"),
                     Json{{"id", randevuId}, {"puan", puan}},
                     QStringLiteral("Teşekkürler"),
                     QStringLiteral("Değerlendirmeniz kaydedildi."),
                     QStringLiteral("Randevu değerlendirme başarısız")},
                    [randevuId, yorum, puan, rol = m_rol, id = m_id] {
                        return RandevuApiService::degerlendir(randevuId, rol, id, puan, yorum);
                    });
}

QCoro::Task<bool> RandevuController::olustur(RandevuTalebi t)
{
    if (!bagli() || olusturuluyor())
        co_return false;
    auto self = sharedAs<RandevuController>();
    olusturuluyor = true;
    const ApiResponse cevap = co_await RandevuApiService::olustur(m_rol,
                                                                  m_id,
                                                                  t.hedefRol,
                                                                  t.hedefId,
                                                                  t.tarih,
                                                                  t.baslangicSaati,
                                                                  t.sureDakika,
                                                                  t.tur,
                                                                  verildiyse(t.konu),
                                                                  verildiyse(t.mesaj),
                                                                  verildiyse(t.adres));
    olusturuluyor = false;
    if (!cevap.success) {
        m_log.warn(QStringLiteral("Randevu oluşturulamadı"),
                   Json{{"mesaj", cevap.message.toStdString()}});
        hata(cevap.message);
        co_return false;
    }
    m_log.info(
        QStringLiteral("Randevu oluşturuldu"),
        Json{{"hedef", QString(t.hedefRol + u'#' + QString::number(t.hedefId)).toStdString()},
             {"tarih", t.tarih.toStdString()},
             {"saat", t.baslangicSaati.toStdString()}});
    // The service says what it did (and whom it told).
    bilgi(QStringLiteral("Randevu Oluşturuldu"), cevap.message);
    Guarded::start(yenile());
    co_return true;
}

QCoro::Task<std::optional<Randevu>> RandevuController::kisaKodIleAc(QString kisaKod)
{
    auto self = sharedAs<RandevuController>();
    const ApiResponse cevap = co_await RandevuApiService::detayKisaKod(kisaKod);
    if (!cevap.success || !cevap.payload().is_object())
        co_return std::nullopt;
    co_return Randevu::fromJson(cevap.payload());
}
