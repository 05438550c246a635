/*
 * Supplies the LGS variant of a shared trial-exam base: a settings object is filled with service
 * calls, texts and feature switches, then handed to the base constructor. The controller adds no
 * state of its own; its two static functions turn an upload's reply into text, one for success and
 * one for refusal. Because the settings are built before the object exists, everything placed in
 * them works without an instance.
 */
#include "kurum_lgs_deneme_sinav_controller.h"

#include <QDebug>

using namespace std::chrono_literals;

namespace {
// A count as its text, 0 when missing.
QString lgsSayi(const Json &veri, std::string_view anahtar)
{
    const Json &v = json::member(veri, anahtar);
    // Checked before the number test so that a missing count still gives a complete sentence with
    // 0 in it.
    if (v.is_null())
        return QStringLiteral("0");
    // The default number format drops a zero fraction, so a count sent as 12.0 reads "12".
    if (v.is_number_float())
        return QString::number(v.get<double>());
    return json::toString(v);
}

// Anything but an array counts as 0, so the debug line can be written even when the reply lacks
// one of the lists.
qsizetype listeBoyu(const Json &v)
{
    return v.is_array() ? qsizetype(v.size()) : 0;
}

// The callbacks capture nothing and take their ids as arguments, so the settings may be copied or
// outlive this call without dangling.
DenemeSinavAyari lgsAyari()
{
    DenemeSinavAyari a;
    a.listele = [](qint64 kurumId) { return KurumEgitimApiService::lgsDenemeListele(kurumId); };
    a.sonuclar = [](qint64 sinavId, qint64 kurumId) {
        return KurumEgitimApiService::lgsDenemeSonuclari(sinavId, kurumId);
    };
    a.sil = [](qint64 kurumId, qint64 sinavId) { return KurumEgitimApiService::lgsDenemeSil(kurumId, sinavId); };
    // The PDF arrives by value and is moved on, so its content is not copied again on the way to
    // the service.
    a.yukle = [](KurumEgitimApiService::SonucPdf pdf) {
        return KurumEgitimApiService::lgsDenemeYukle(std::move(pdf));
    };
    a.pdfKlasoru = QStringLiteral("uploads/lgs_denemeler/");
    a.iz = QStringLiteral("LGSDenemeSinav");
    a.varsayilanBaslik = QStringLiteral("LGS Deneme Sınavı");
    a.indirmeAdi = QStringLiteral("lgs_deneme");
    a.pdfSayfasi = QStringLiteral("/kurum/lgs-deneme-pdf");
    a.yuklemeBasarisi = &KurumLgsDenemeSinavController::yuklemeBasarisi;
    a.yuklemeHatasi = &KurumLgsDenemeSinavController::yuklemeHatasi;
    a.yuklemeHataSuresi = 8s;
    a.silmeSorusu = QStringLiteral("Bu LGS sınavı ve tüm sonuçları silinecek. Emin misiniz?");
    a.silindi = QStringLiteral("LGS sınavı ve sonuçları silindi");
    a.metinYok = QStringLiteral("PDF dosyasından metin çıkarılamadı.");
    a.siralamaEtiketleri = false;
    a.indirme = false;
    a.gecmis = false;
    a.raporlar = false;
    return a;
}
} // namespace

KurumLgsDenemeSinavController::KurumLgsDenemeSinavController()
    : DenemeSinavTabani(lgsAyari())
{}

// With toplam_ogrenci 30 and yeni_ogrenci 4 the text is "30 öğrenci sonucu yüklendi (4 yeni
// öğrenci)". Both values go in through one arg call, so a percent sign in the first is not taken
// for a placeholder.
QString KurumLgsDenemeSinavController::yuklemeBasarisi(const Json &veri)
{
    return QStringLiteral("%1 öğrenci sonucu yüklendi (%2 yeni öğrenci)")
        .arg(lgsSayi(veri, "toplam_ogrenci"), lgsSayi(veri, "yeni_ogrenci"));
}

QString KurumLgsDenemeSinavController::yuklemeHatasi(const ApiResponse &r)
{
    const Json &debug = json::member(r.payload(), "debug");
    // Tested before the status, so a reply with a debug object gets the format text even at 500.
    if (debug.is_object()) {
        const Json &anchor = json::member(debug, "sube_anchor");
        const QString anchorMetni = anchor.is_null() ? QStringLiteral("yok") : json::toString(anchor);
        // What the reader found stays out of the log: its counts only.
        qDebug().noquote() << QStringLiteral("LGSDenemeSinav: ⚠️ PDF parse debug: sube_anchor=%1, freq_top5=%2 öğe, "
                                             "ornek_satirlar=%3 satır")
                                  .arg(anchorMetni)
                                  .arg(listeBoyu(json::member(debug, "freq_top5")))
                                  .arg(listeBoyu(json::member(debug, "ornek_satirlar")));
        return QStringLiteral("PDF formatı tanınamadı.\nAnchor: %1\nLütfen LGS sonuç raporu PDF'i yüklediğinizden "
                              "emin olun.")
            .arg(anchorMetni);
    }
    // The client's own fallback ("Bir hata oluştu (HTTP 500)") is no message of the service.
    const Json &mesaj = r.member("message");
    // Looks at the payload's own message, not r.message, which may hold the client's fallback and
    // would hide the friendlier text for a 500 below.
    const bool mesajVar = !mesaj.is_null() && !json::toString(mesaj).isEmpty();
    if (r.statusCode == 500)
        return !mesajVar ? QStringLiteral("Sunucu hatası oluştu. PDF dosyası çok büyük olabilir veya "
                                                    "sunucu geçici olarak yanıt vermiyor.")
                                   : QStringLiteral("Sunucu hatası (500): ") + r.message;
    return r.message;
}
