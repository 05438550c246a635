/*
 * Counts the audience, measures and prices the message as SMS, and carries a bulk send from the
 * first check to the cleared form. A send runs in a fixed order: the fields are checked, an
 * audience is made sure of, the question is asked, and only then is the body built and handed to
 * the base's gonder while timers move the progress bar. Each wait may see the institution change
 * or the controller close, so the generation taken at the start is compared again before going on.
 */
#include "kurum_toplu_bildirim_controller.h"

#include "kurum_toplu_bildirim_ortak.h"
#include "ofis/ofis_bildirim.h"
#include "toplu_bildirim_onay_sorusu.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "core/sms_sayaci.h"
#include "services/api_services/kurum_iletisim_api_service.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

// The compose tab: the audience and its count, the SMS length and cost, the
// bulk send and its progress.

QCoro::Task<> KurumTopluBildirimController::aliciSayiniHesapla()
{
    if (kurumId() <= 0) {
        qDebug().noquote() << QStringLiteral("⏭ [TopluBildirim] alıcı sayımı atlandı: kurum yok");
        co_return;
    }
    auto self = shared_from_this();
    // Copied before the wait, so the log names the audience that was asked for even if the choice
    // changes meanwhile.
    const QString hedef = hedefKitle();
    aliciSayisiYukleniyor = true;
    QCoro::Task<bool> is = iste(kAliciYaniti, Json(hedef.toStdString()));
    const bool ok = co_await std::move(is);
    if (isClosed())
        co_return;
    // On failure the earlier counts stay as they were.
    if (ok)
        aliciSayilari = TopluBildirimOrtak::sayilarOku(okunan(kAliciYaniti), TopluBildirimOrtak::kAliciAnahtarlari);
    // A newer count may still be under way when this one ends; the flag then stays up until that
    // one finishes.
    aliciSayisiYukleniyor = isteniyor(kAliciYaniti);
    qDebug().noquote() << QStringLiteral("👥 [TopluBildirim] alıcı sayısı: kurum_id=%1 hedef=%2 success=%3 toplam=%4")
                              .arg(kurumId())
                              .arg(hedef, ok ? QStringLiteral("true") : QStringLiteral("false"))
                              .arg(aliciSayilari().value(QStringLiteral("toplam")));
}

QString KurumTopluBildirimController::kanalAdi(const QString &kanal)
{
    if (kanal == u"sms")
        return QStringLiteral("SMS");
    if (kanal == u"eposta")
        return QStringLiteral("E-Posta");
    if (kanal == u"tumu")
        return QStringLiteral("Tümü");
    // The fallback for "bildirim" and also for a code not listed above.
    return QStringLiteral("Push Bildirim");
}

QString KurumTopluBildirimController::hedefLabel(const QString &kod)
{
    if (kod == u"ogrenci")
        return QStringLiteral("Öğrenciler");
    if (kod == u"veli")
        return QStringLiteral("Veliler");
    if (kod == u"ogretmen")
        return QStringLiteral("Öğretmenler");
    if (kod == u"personel")
        return QStringLiteral("Personel");
    if (kod == u"danisman")
        return QStringLiteral("Danışmanlar");
    // Covers "tumu", and any code without a name of its own.
    return QStringLiteral("Tüm Kullanıcılar");
}

int KurumTopluBildirimController::karakterSayisi() const
{
    // Counts UTF-16 units, not visible characters: an emoji outside the basic plane counts as 2.
    return int(mesajCtrl().size());
}

bool KurumTopluBildirimController::turkceSmsIcindeVar() const
{
    // This and the next three measure the current text anew on each call. Nothing is cached, so
    // the encoding, the limits and the part count agree as long as the text is unchanged.
    return SmsSayaci::olc(mesajCtrl()).unicode;
}

int KurumTopluBildirimController::smsSiniri() const
{
    return SmsSayaci::olc(mesajCtrl()).sinir;
}

int KurumTopluBildirimController::smsSiniriDevami() const
{
    return SmsSayaci::olc(mesajCtrl()).sinirDevami;
}

int KurumTopluBildirimController::smsParcaSayisi() const
{
    return SmsSayaci::olc(mesajCtrl()).parca;
}

double KurumTopluBildirimController::birimUcret() const
{
    const Json &u = json::member(smsAyar(), "birim_ucret");
    // A price missing from the settings, or null, gives the default; the same default is handed to
    // the conversion as its fallback.
    return u.is_null() ? SmsSayaci::kVarsayilanBirimUcret
                       : json::toDouble(u, SmsSayaci::kVarsayilanBirimUcret);
}

double KurumTopluBildirimController::tahminiMaliyet() const
{
    return SmsSayaci::maliyet(gonderimKanali(), aliciSayilari().value(QStringLiteral("toplam")),
                              smsParcaSayisi(), birimUcret());
}

QString KurumTopluBildirimController::zamanMetni(const QDateTime &an)
{
    // MM is the month and mm the minute, both padded: 9 March 2025, five past eight, gives
    // "2025-03-09 08:05:00".
    return an.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Reads the fields as they are now, so it has to be called after the audience is counted; called
// earlier it could name 0 recipients.
QString KurumTopluBildirimController::onaySorusu() const
{
    const qint64 toplam = aliciSayilari().value(QStringLiteral("toplam"));
    QString metin = QStringLiteral("Hedef: %1\nAlıcı: %2\nKanal: %3")
                        .arg(hedefLabel(hedefKitle()))
                        .arg(toplam)
                        .arg(kanalAdi(gonderimKanali()));
    // The cost line appears only when the chosen channel involves SMS; for the others the estimate
    // would mean nothing.
    if (SmsSayaci::smsKanali(gonderimKanali()))
        metin += QStringLiteral("\nTahmini SMS maliyeti: %1 (%2 SMS)").arg(TopluBildirimOrtak::tutarMetni(tahminiMaliyet())).arg(smsParcaSayisi());
    if (const auto &z = zamanlamaTarihi())
        metin += QStringLiteral("\nZaman: %1").arg(z->toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    return metin + QStringLiteral("\n\nGönderilsin mi?");
}

// Stops at the first failure and tells the user of that one alone. The moment comes in as a
// parameter, so the check and the body use the same copy even if the field changes in between.
bool KurumTopluBildirimController::topluGonderilebilir(const std::optional<QDateTime> &zaman) const
{
    if (mesajCtrl().trimmed().isEmpty()) {
        hataGoster(QStringLiteral("Mesaj içeriği boş olamaz"));
        return false;
    }
    if (kurumId() <= 0) {
        hataGoster(QStringLiteral("Kurum bilgisi alınamadı (kurum_id=%1)").arg(kurumId()));
        return false;
    }
    // A moment equal to now is refused as well; the schedule must lie strictly ahead.
    if (zaman && *zaman <= Clock::now()) {
        OfisBildirim::goster(Ofis::Bildirim::merkez, OfisBildirim::Tur::uyari,
                             QStringLiteral("Zamanlanan an geçmişte kaldı; ileri bir an seçin."));
        return false;
    }
    return true;
}

// With no count yet the audience is counted first; none there: said, and false.
QCoro::Task<bool> KurumTopluBildirimController::topluAliciVar(Nesil nesil)
{
    // A known total above zero is enough, and no request is made.
    if (aliciSayilari().value(QStringLiteral("toplam")) > 0)
        co_return true;
    QCoro::Task<> sayim = aliciSayiniHesapla();
    co_await std::move(sayim);
    // If the institution changed during the count, the numbers are not about this send; it ends
    // without a message.
    if (!ayniKurum(nesil) || isClosed())
        co_return false;
    const QHash<QString, qint64> &s = aliciSayilari();
    if (s.value(QStringLiteral("toplam")) > 0)
        co_return true;
    hataGoster(QStringLiteral("Seçilen hedef kitlede kayıtlı alıcı bulunamadı.\nHedef: %1\n"
                              "Öğrenci:%2 Veli:%3 Öğretmen:%4 Danışman:%5")
                   .arg(hedefLabel(hedefKitle()))
                   .arg(s.value(QStringLiteral("ogrenci")))
                   .arg(s.value(QStringLiteral("veli")))
                   .arg(s.value(QStringLiteral("ogretmen")))
                   .arg(s.value(QStringLiteral("danisman"))));
    co_return false;
}

// The composition as confirmed: the question named these.
Json KurumTopluBildirimController::topluGovde(const std::optional<QDateTime> &zaman) const
{
    // The same name goes out twice, as the institution's name and as the creator, so it is read
    // once.
    const QString kurumAdiMetni = kurumAdi();
    Json govde{{"kurum_id", kurumId()},
               {"kurum_adi", kurumAdiMetni.toStdString()},
               {"baslik", baslikCtrl().trimmed().toStdString()},
               {"mesaj", mesajCtrl().trimmed().toStdString()},
               {"hedef_kitle", hedefKitle().toStdString()},
               {"kanal", gonderimKanali().toStdString()},
               {"oncelik", secilenOncelik().toStdString()},
               {"olusturan", kurumAdiMetni.toStdString()},
               {"gercek_gonder", true}};
    // The key is present only for a scheduled send; an immediate one goes without it.
    if (zaman)
        govde["zamanlama"] = zamanMetni(*zaman).toStdString();
    return govde;
}

Ofis::Gonderim KurumTopluBildirimController::hataTutanGonderim(Ofis::Yazma istek)
{
    // Emptied before each send, so an earlier refusal cannot show up in the progress line of this
    // one.
    m_sonGonderimHatasi.clear();
    return gonderim(
        [this, istek = std::move(istek)](const Json &b) -> TopluBildirimOrtak::Yanit {
            // The reply is passed on unchanged; only a refusal's message is kept aside, for gonder
            // to read once the write has ended.
            ApiResponse r = co_await istek(b);
            if (!r.success)
                m_sonGonderimHatasi = r.message;
            co_return r;
        },
        QString());
}

QCoro::Task<bool> KurumTopluBildirimController::gonder()
{
    // gonderiliyor covers the write itself, m_soruluyor the time before it, while counting and
    // asking. Without the second flag, a second press during the question would open another one.
    if (gonderiliyor() || m_soruluyor)
        co_return false;
    const std::optional<QDateTime> zaman = zamanlamaTarihi();
    if (!topluGonderilebilir(zaman))
        co_return false;
    auto self = shared_from_this();
    const Nesil nesil = simdikiNesil();
    // Raised before the first wait and lowered on both ways out below; a path that left it up
    // would block every later send.
    m_soruluyor = true;
    if (!co_await topluAliciVar(nesil)) {
        m_soruluyor = false;
        co_return false;
    }
    const bool evet = co_await TopluBildirimOnaySorusu(
        zaman ? QStringLiteral("Bildirim Zamanlansın mı?") : QStringLiteral("Toplu Bildirim Gönderilsin mi?"),
        onaySorusu(), zaman ? QStringLiteral("Zamanla") : QStringLiteral("Gönder"));
    m_soruluyor = false;
    // The question can stay open for long, so everything it may have outlived is checked again,
    // including another write begun in the meantime.
    if (!evet || !ayniKurum(nesil) || isClosed() || gonderiliyor())
        co_return false;

    Json govde = topluGovde(zaman);
    qDebug().noquote() << QStringLiteral("📤 [TopluBildirim] gönderiliyor: kurum_id=%1 hedef=%2 kanal=%3 toplam=%4")
                              .arg(kurumId())
                              .arg(hedefKitle(), gonderimKanali())
                              .arg(aliciSayilari().value(QStringLiteral("toplam")));
    // Clears what the previous send left, whose bar stands at 1 and is marked finished.
    ilerlemeOrani = 0;
    ilerlemeMesaji = QStringLiteral("Gönderiliyor...");
    gonderimBitti = false;
    Ofis::Gonderim g = hataTutanGonderim(&KurumIletisimApiService::topluBildirimGonder);
    // Runs only to word the reply. With 48 delivered and 2 failed of 50 it gives "Gönderildi: 48
    // başarılı / 2 hatalı (Toplam: 50)"; a scheduled send names its moment instead, as the counts
    // say little yet.
    g.yanit = [this, zaman](const ApiResponse &r, const Json &) {
        const qint64 ok = json::toInt(r.member("basari")), hata = json::toInt(r.member("hata"));
        ilerlemeMesaji = QStringLiteral("Tamamlandı: %1 başarılı").arg(ok);
        if (zaman)
            return QStringLiteral("Bildirim %1 için zamanlandı").arg(zaman->toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        return QStringLiteral("Gönderildi: %1 başarılı / %2 hatalı (Toplam: %3)")
            .arg(ok)
            .arg(hata)
            .arg(json::toInt(r.member("alici_sayisi")));
    };
    // The task starts running here, before it is awaited, so the timers set on the next line run
    // alongside the request.
    QCoro::Task<bool> is = gonder(std::move(govde), std::move(g));
    ilerlemeBaslat(gonderiliyor);
    const bool ok = co_await std::move(is);
    if (!ayniKurum(nesil) || isClosed())
        co_return false;
    // The bar is completed on refusal too; the message beside it tells the two apart. The form is
    // cleared only on success, so a refused text can be sent again without retyping.
    ilerlemeOrani = 1;
    gonderimBitti = true;
    if (!ok) {
        ilerlemeMesaji = TopluBildirimOrtak::hataIlerlemesi(m_sonGonderimHatasi);
        co_return false;
    }
    mesajCtrl = QString();
    baslikCtrl = QString();
    // The old positions point into text that is now gone, so the selection goes with it.
    mesajSecimi = Secim{};
    zamanlamaTarihi = std::nullopt;
    Guarded::start(gecmisYukle());
    Guarded::start(istatistikYukle());
    co_return true;
}

// The steps are estimates by time, not reports from the service. Delays all count from this call:
// with the defaults, a send that takes one second shows 0.15 at 300 ms and 0.40 at 800 ms, then
// gonder sets 1.
void KurumTopluBildirimController::ilerlemeBaslat(const Rx<bool> &bayrak)
{
    const QPointer<KurumTopluBildirimController> bu(this);
    for (size_t i = 0; i < ilerlemeGecikmeleri.size(); ++i) {
        // The flag is captured by reference, so it must be a member of this controller or live as
        // long; bu is tested first, before the flag is read. Once the flag is down, the remaining
        // ticks do nothing and cannot pull a finished bar back.
        QTimer::singleShot(ilerlemeGecikmeleri[i], this, [bu, i, &bayrak] {
            if (bu && !bu->isClosed() && bayrak())
                bu->ilerlemeOrani = kIlerlemeAdimlari[i];
        });
    }
}
