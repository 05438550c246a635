#include "kurum_toplu_bildirim_controller.h"

#include "kurum_toplu_bildirim_ortak.h"
#include "ofis/ofis_bildirim.h"

#include "core/sms_sayaci.h"
#include "services/api_services/kurum_iletisim_api_service.h"

// The provider settings: the catalogue, the credential editors with their
// masked keys, saving and the test messages.

namespace {
// A value of the settings as the text an editor shows.
QString smsAyarMetni(const Json &v)
{
    if (v.is_null())
        return QString();
    if (v.is_number_float()) {
        QString t = QString::number(v.get<double>(), 'f', 4);
        while (t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(u'.'))
            t.chop(1);
        return t;
    }
    return json::toString(v);
}
} // namespace

QCoro::Task<> KurumTopluBildirimController::providerListYukle()
{
    if (kurumId() <= 0)
        co_return;
    auto self = shared_from_this();
    const Nesil nesil = simdikiNesil();
    const ApiResponse r = co_await KurumIletisimApiService::smsProviderListesi(kurumId());
    if (!ayniKurum(nesil) || isClosed() || !r.success || !r.payload().is_array())
        co_return;
    Rows satirlar;
    for (const Json &p : r.payload())
        if (p.is_object() && !json::stringAt(p, "kod").isEmpty())
            satirlar.append(p);
    providerlar = std::move(satirlar);
    // A catalogue after the settings completes their form.
    if (m_ayarYuklendi)
        ayarFormCtrlGuncelle();
}

QCoro::Task<> KurumTopluBildirimController::smsAyarYukle()
{
    if (kurumId() <= 0)
        co_return;
    auto self = shared_from_this();
    const Nesil nesil = simdikiNesil();
    ayarYukleniyor = true;
    const ApiResponse r = co_await KurumIletisimApiService::smsAyarGetir(kurumId());
    if (!ayniKurum(nesil) || isClosed())
        co_return;
    if (r.success && r.payload().is_object()) {
        smsAyar = r.payload();
        m_ayarYuklendi = true;
        ayarFormCtrlGuncelle();
        genelAyarlariDoldur();
    }
    ayarYukleniyor = false;
}

Json KurumTopluBildirimController::seciliProvider() const
{
    const QString kod = json::stringAt(smsAyar(), "provider");
    for (const Json &p : providerlar())
        if (json::stringAt(p, "kod") == kod)
            return p;
    return Json();
}

QStringList KurumTopluBildirimController::maskeliAnahtarlar() const
{
    QStringList l;
    const Json provider = seciliProvider();
    for (const Json *kaynak : {&json::member(smsAyar(), "maskeli_alanlar"), &json::member(provider, "maskeli_alanlar")}) {
        if (!kaynak->is_array())
            continue;
        for (const Json &k : *kaynak)
            if (const QString t = json::toString(k); !t.isEmpty() && !l.contains(t))
                l.append(t);
    }
    return l;
}

void KurumTopluBildirimController::ayarFormCtrlGuncelle()
{
    // Editors a form still shows are kept alive by its own reference.
    providerAlanCtrls.clear();
    m_alanIlkMetinleri.clear();
    const Json p = seciliProvider();
    const Json &ayarlar = json::member(smsAyar(), "ayarlar");
    for (const Json &alan : json::member(p, "alanlar")) {
        const QString anahtar = json::stringAt(alan, "key");
        if (!alan.is_object() || anahtar.isEmpty() || providerAlanCtrls.contains(anahtar))
            continue;
        const QString metin = smsAyarMetni(json::member(ayarlar, anahtar.toStdString()));
        providerAlanCtrls.insert(anahtar, std::make_shared<Rx<QString>>(metin));
        m_alanIlkMetinleri.insert(anahtar, metin);
    }
    ayarFormuNesli = ayarFormuNesli() + 1;
}

void KurumTopluBildirimController::providerSec(const QString &kod)
{
    Json a = smsAyar();
    a["provider"] = kod.toStdString();
    smsAyar = std::move(a);
    ayarFormCtrlGuncelle();
}

Rx<QString> &KurumTopluBildirimController::genelAyarCtrl(const QString &anahtar, const QString &ilk)
{
    auto it = genelAyarCtrls.find(anahtar);
    if (it == genelAyarCtrls.end()) {
        it = genelAyarCtrls.insert(anahtar, std::make_shared<Rx<QString>>(ilk));
        // What reads goes into the settings at once, so the estimates follow it.
        Rx<QString> *ed = it->get();
        ed->subscribe(this, [this, ed, anahtar] {
            Json a = smsAyar();
            const QString t = ed->get().trimmed();
            if (anahtar == u"gonderici_adi")
                a["gonderici_adi"] = ed->get().toStdString();
            else if (anahtar == u"gunluk_limit") {
                const std::optional<qint64> n = t.isEmpty() ? std::optional<qint64>(0) : Ofis::tamSayiOku(t);
                if (!n || *n < 0)
                    return;
                a["gunluk_limit"] = *n;
            } else if (anahtar == u"birim_ucret") {
                const std::optional<double> u = t.isEmpty() ? std::optional<double>(SmsSayaci::kVarsayilanBirimUcret)
                                                            : Ofis::tutarOku(t);
                if (!u || *u < 0)
                    return;
                a["birim_ucret"] = *u;
            } else if (anahtar == u"aktif" || anahtar == u"email_aktif")
                a[anahtar.toStdString()] = ed->get() == u"1" ? 1 : 0;
            else
                return;
            smsAyar = std::move(a);
        });
    } else if ((*it)->get().isEmpty() && !ilk.isEmpty())
        **it = ilk;
    return **it;
}

// The general fields refilled from the loaded settings where they are empty.
void KurumTopluBildirimController::genelAyarlariDoldur()
{
    const Json &a = smsAyar();
    genelAyarCtrl(QStringLiteral("gonderici_adi"), json::stringAt(a, "gonderici_adi"));
    const QString limit = smsAyarMetni(json::member(a, "gunluk_limit"));
    genelAyarCtrl(QStringLiteral("gunluk_limit"), limit.isEmpty() ? QStringLiteral("0") : limit);
    const QString ucret = smsAyarMetni(json::member(a, "birim_ucret"));
    genelAyarCtrl(QStringLiteral("birim_ucret"), ucret.isEmpty() ? QStringLiteral("0.09") : ucret);
}

std::variant<Json, QString> KurumTopluBildirimController::kaydedilecekAyarlar() const
{
    Json out = Json::object();
    const Json p = seciliProvider();
    if (p.is_null())
        return out;
    const QStringList maskeli = maskeliAnahtarlar();
    for (const Json &alan : json::member(p, "alanlar")) {
        const QString anahtar = json::stringAt(alan, "key");
        const auto ed = providerAlanCtrls.constFind(anahtar);
        if (anahtar.isEmpty() || ed == providerAlanCtrls.constEnd())
            continue; // no editor: the stored value stays
        const QString metin = (*ed)->get();
        const bool isaretli = metin.contains(kMaskeIsareti);
        if (maskeli.contains(anahtar) && metin == m_alanIlkMetinleri.value(anahtar) && isaretli)
            continue; // left as it came: the service keeps the secret
        if (isaretli) {
            QString ad = json::stringAt(alan, "label");
            if (ad.isEmpty())
                ad = anahtar;
            return QStringLiteral("\"%1\" alanı maskeli karakter (•) içeriyor; değeri yeniden yazın.").arg(ad);
        }
        out[anahtar.toStdString()] = metin.toStdString();
    }
    return out;
}

std::optional<QString> KurumTopluBildirimController::genelAyarlariOku(Json &ayar) const
{
    const auto metin = [this](const char *anahtar) {
        const auto it = genelAyarCtrls.constFind(QString::fromLatin1(anahtar));
        return it == genelAyarCtrls.constEnd() ? std::optional<QString>() : std::optional<QString>((*it)->get());
    };
    if (const auto ad = metin("gonderici_adi"))
        ayar["gonderici_adi"] = ad->toStdString();
    if (const auto limit = metin("gunluk_limit")) {
        const QString t = limit->trimmed();
        const std::optional<qint64> n = t.isEmpty() ? std::optional<qint64>(0) : Ofis::tamSayiOku(t);
        if (!n || *n < 0)
            return QStringLiteral("Günlük SMS limiti 0 veya daha büyük bir tam sayı olmalı.");
        ayar["gunluk_limit"] = *n;
    }
    if (const auto ucret = metin("birim_ucret")) {
        const QString t = ucret->trimmed();
        const std::optional<double> u = t.isEmpty() ? std::optional<double>(SmsSayaci::kVarsayilanBirimUcret)
                                                    : Ofis::tutarOku(t);
        if (!u || *u < 0)
            return QStringLiteral("SMS birim ücreti okunamadı: \"%1\"").arg(t);
        ayar["birim_ucret"] = *u;
    }
    return std::nullopt;
}

QCoro::Task<bool> KurumTopluBildirimController::smsAyarKaydet()
{
    auto self = shared_from_this();
    Json ayar = smsAyar();
    if (const std::optional<QString> ret = genelAyarlariOku(ayar)) {
        OfisBildirim::goster(Ofis::Bildirim::merkez, OfisBildirim::Tur::uyari, *ret);
        co_return false;
    }
    std::variant<Json, QString> ayarlar = kaydedilecekAyarlar();
    if (const QString *ret = std::get_if<QString>(&ayarlar)) {
        OfisBildirim::goster(Ofis::Bildirim::merkez, OfisBildirim::Tur::uyari, *ret);
        co_return false;
    }
    Json govde{{"kurum_id", kurumId()},
               {"provider", json::member(ayar, "provider")},
               {"ayarlar", std::get<Json>(ayarlar)},
               {"gonderici_adi", json::member(ayar, "gonderici_adi")},
               {"gunluk_limit", json::member(ayar, "gunluk_limit")},
               {"aktif", json::member(ayar, "aktif")},
               {"email_aktif", json::member(ayar, "email_aktif")},
               {"birim_ucret", json::member(ayar, "birim_ucret")}};
    QCoro::Task<bool> is = gonder(std::move(govde), gonderim([](const Json &g) {
        return KurumIletisimApiService::smsAyarKaydet(g);
    }, QStringLiteral("Ayarlar kaydedildi")));
    const bool ok = co_await std::move(is);
    if (ok && !isClosed()) {
        smsAyar = ayar;
        co_await smsAyarYukle();
    }
    co_return ok;
}

QCoro::Task<bool> KurumTopluBildirimController::testGonder(Ofis::Yazma istek, Json govde, QString basariMetni)
{
    auto self = shared_from_this();
    QCoro::Task<bool> is = gonder(std::move(govde), gonderim([istek](const Json &g) -> TopluBildirimOrtak::Yanit {
        TopluBildirimOrtak::Yanit t = istek(g);
        ApiResponse r = co_await std::move(t);
        if (!r.success)
            r.message = QStringLiteral("Test başarısız: ") + r.message;
        co_return r;
    }, std::move(basariMetni)));
    co_return co_await std::move(is);
}

QCoro::Task<bool> KurumTopluBildirimController::smsTest(QString telefon)
{
    if (telefon.trimmed().isEmpty()) {
        hataGoster(QStringLiteral("Telefon zorunlu"));
        co_return false;
    }
    auto self = shared_from_this();
    QCoro::Task<bool> is = testGonder([](const Json &g) {
        return KurumIletisimApiService::smsTest(json::intAt(g, "kurum_id"), json::stringAt(g, "telefon"));
    }, Json{{"kurum_id", kurumId()}, {"telefon", telefon.toStdString()}}, QStringLiteral("Test SMS gönderildi"));
    co_return co_await std::move(is);
}

QCoro::Task<bool> KurumTopluBildirimController::emailTest(QString email)
{
    if (email.trimmed().isEmpty()) {
        hataGoster(QStringLiteral("E-posta zorunlu"));
        co_return false;
    }
    auto self = shared_from_this();
    QCoro::Task<bool> is = testGonder([](const Json &g) {
        return KurumIletisimApiService::emailTest(json::intAt(g, "kurum_id"), json::stringAt(g, "email"));
    }, Json{{"kurum_id", kurumId()}, {"email", email.toStdString()}}, QStringLiteral("Test e-posta gönderildi"));
    co_return co_await std::move(is);
}
