#include "kurum_liste_controller.h"

#include "core/guarded.h"
#include "core/turkish_format.h"
#include "services/cache_service.h"

#include <cmath>
#include <vector>

namespace {
KurumOfisController::Rows nesneler(const Json &dizi)
{
    KurumOfisController::Rows out;
    out.reserve(qsizetype(dizi.size()));
    for (const Json &e : dizi) {
        if (e.is_object())
            out.append(e);
    }
    return out;
}

double sonlu(double v)
{
    return std::isfinite(v) ? v : 0.0;
}
} // namespace

Rx<KurumOfisController::Rows> &KurumListeController::liste(const QString &ad)
{
    auto &slot = m_listeler[ad];
    if (!slot)
        slot = std::make_unique<Rx<Rows>>();
    return *slot;
}

Rx<qint64> &KurumListeController::tam(const QString &ad)
{
    auto &slot = m_tamlar[ad];
    if (!slot)
        slot = std::make_unique<Rx<qint64>>(0);
    return *slot;
}

Rx<double> &KurumListeController::reel(const QString &ad)
{
    auto &slot = m_reeller[ad];
    if (!slot)
        slot = std::make_unique<Rx<double>>(0.0);
    return *slot;
}

void KurumListeController::okumalar(QList<Okuma> okumalar, Sira sira)
{
    m_okumalar = std::move(okumalar);
    m_sira = sira;
    for (const Okuma &o : m_okumalar) {
        if (!o.liste.isEmpty())
            liste(o.liste);
        for (const Deger &d : o.tamSayilar)
            tam(d.ad);
        for (const Deger &d : o.reelSayilar)
            reel(d.ad);
    }
}

void KurumListeController::sifirla()
{
    m_yuklendi = false;
    hata = QString();
    for (auto &[ad, l] : m_listeler)
        l->set({});
    for (auto &[ad, t] : m_tamlar)
        t->set(0);
    for (auto &[ad, r] : m_reeller)
        r->set(0.0);
}

void KurumListeController::baglamDegisti()
{
    yuklemeBaslat();
    m_yuklendi = false;
    hata = QString();
    for (auto &[ad, l] : m_listeler)
        l->set({});
}

void KurumListeController::yazimdanSonra()
{
    Guarded::start(yukle(true));
}

QCoro::Task<> KurumListeController::yukle(bool zorla)
{
    if (kurumId() <= 0)
        co_return;
    auto self = shared_from_this();
    const Nesil nesil = yuklemeBaslat();
    Mesgul busy = mesgul();
    const QList<Okuma> okumalar = m_okumalar;
    QStringList hatalar;
    if (m_sira == Sira::sirayla) {
        for (const Okuma &o : okumalar) {
            const QString h = co_await oku(o, nesil, zorla);
            if (!guncel(nesil) || isClosed())
                co_return;
            if (!h.isEmpty())
                hatalar.append(h);
        }
    } else {
        std::vector<QCoro::Task<QString>> isler;
        isler.reserve(size_t(okumalar.size()));
        for (const Okuma &o : okumalar)
            isler.push_back(oku(o, nesil, zorla));
        for (QCoro::Task<QString> &is : isler) {
            const QString h = co_await std::move(is);
            if (!h.isEmpty())
                hatalar.append(h);
        }
        if (!guncel(nesil) || isClosed())
            co_return;
    }
    sonuc(hatalar, okumalar.size());
}

void KurumListeController::sonuc(const QStringList &hatalar, qsizetype okumaSayisi)
{
    if (hatalar.size() < okumaSayisi) {
        m_yuklendi = true;
        hata = QString();
    } else if (!m_yuklendi && !hatalar.isEmpty()) {
        hata = hatalar.first();
    }
}

QCoro::Task<QString> KurumListeController::oku(Okuma o, Nesil nesil, bool zorla)
{
    const qint64 id = kurumId();
    const bool onbellekli = !o.onbellek.isEmpty() && !o.liste.isEmpty();
    if (onbellekli) {
        const Rows kayitli = CacheService::getList(id, o.onbellek);
        if (!kayitli.isEmpty())
            liste(o.liste).set(kayitli);
        if (!zorla && !kayitli.isEmpty() && CacheService::isFresh(id, o.onbellek))
            co_return QString();
    }
    QCoro::Task<ApiResponse> istek = o.istek(id);
    const ApiResponse r = co_await std::move(istek);
    if (!guncel(nesil) || isClosed())
        co_return QString();
    uygula(o, r);
    if (r.success && onbellekli) {
        CacheService::setList(id, o.onbellek, liste(o.liste)());
        CacheService::markFetch(id, o.onbellek);
    }
    if (r.success)
        co_return QString();
    co_return r.message.isEmpty() ? QStringLiteral("Veriler yüklenemedi.") : r.message;
}

void KurumListeController::uygula(const Okuma &o, const ApiResponse &r)
{
    if (!r.success)
        return;
    static const Json kYok;
    const Json &kaynak = o.kaynak == Kaynak::data  ? r.payload()
                         : o.kaynak == Kaynak::uye ? r.member(o.uye)
                         : r.data                  ? *r.data
                                                   : kYok;
    if (!o.liste.isEmpty()) {
        if (kaynak.is_array())
            liste(o.liste).set(nesneler(kaynak));
        else if (o.eksik == Eksik::bosaltilir)
            liste(o.liste).set({});
    }
    for (const Deger &d : o.tamSayilar)
        tam(d.ad).set(json::toInt(r.member(d.anahtar)));
    for (const Deger &d : o.reelSayilar)
        reel(d.ad).set(sonlu(json::toDouble(r.member(d.anahtar))));
}

std::optional<QString>
KurumListeController::tarihDenetle(const Json &govde, std::string_view anahtar, const QString &ad)
{
    const QString metin = json::toString(json::member(govde, anahtar)).trimmed();
    if (metin.isEmpty() || TurkishFormat::readIsoDateTime(metin))
        return std::nullopt;
    return ad + QStringLiteral(" geçerli bir tarih olmalı (YYYY-AA-GG, ör. 2025-03-14)");
}

std::optional<QString>
KurumListeController::reeleCevir(Json &govde, std::string_view anahtar, const QString &ad)
{
    const Json &v = json::member(govde, anahtar);
    std::optional<double> sayi;
    if (v.is_number() && !v.is_boolean())
        sayi = v.get<double>();
    else if (v.is_string())
        sayi = TurkishFormat::readNumber(QString::fromStdString(v.get<std::string>()));
    if (!sayi || !std::isfinite(*sayi))
        return ad + QStringLiteral(" bir sayı olmalı (ör. 85 veya 85,5)");
    govde[std::string(anahtar)] = *sayi;
    return std::nullopt;
}
