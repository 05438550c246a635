/*
 * Declares the question bank calls together with the records they take and return. The caller
 * fills an input record and gives it by value to a coroutine, which turns its fields into request
 * keys. Result records hold parsed models, with plain Json for the parts that are passed through
 * unparsed. The functions are static and keep no state between calls.
 */
#pragma once

#include "core/json.h"
#include "models/soru/soru_models.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Question filters; 0 ids and empty texts send nothing.
struct SoruBankasiFiltre
{
    qint64 seviyeId = 0;
    qint64 dersId = 0;
    qint64 konuId = 0;
    // Sent by liste alone; marketplace and rastgeleHavuz ignore it.
    QString zorluk;
    // Sent by liste and marketplace, ignored by rastgeleHavuz.
    QString q;
};

// The question bank on the service. Unlike the other services each call
// reads the reply itself and returns ready values; a failed call gives the
// operation's empty result (an empty list, false, none or an empty record).
class SoruBankasiApiService
{
public:
    struct SoruSayfasi
    {
        QList<Soru> sorular;
        // The number named by the reply, independent of the length of sorular; 0 when it names no
        // integer.
        qint64 toplam = 0;
    };
    struct CevapSonucu
    {
        double alinanPuan = 0;
        // None when the service gave null or no integer, so an unset value isn't the same as a
        // stored 0.
        std::optional<qint64> dogru;
        bool kaydedildi = false; // the service took the answer
    };
    struct OgrenciRaporu
    {
        Json ozet = Json::object();
        QList<OgrenciAtama> raporlar;
    };
    // A failed call leaves all three parts empty, which looks the same as a reply that carries
    // none of them.
    struct AtamaDetay
    {
        std::optional<SoruAtama> atama;
        std::optional<OgrenciAtama> ogrenciAtama;
        QList<AtamaSoru> sorular;
    };

    using SoruFiltre = SoruBankasiFiltre;

    // Unset optionals are left out of the request, which differs from setting them to empty text.
    // The plain fields are sent whatever they hold, so a forgotten seviyeId goes out as 0.
    struct YeniSoru
    {
        qint64 seviyeId = 0;
        qint64 dersId = 0;
        qint64 konuId = 0;
        std::optional<QString> baslik;
        QString soruMetni;
        std::optional<QString> gorselUrl;
        SoruTip tip = SoruTip::coktanSecmeli;
        SoruZorluk zorluk = SoruZorluk::orta;
        QStringList secenekler;
        std::optional<QString> dogruCevap;
        std::optional<QString> cozumMetni;
        std::optional<QString> cozumVideoUrl;
        std::optional<QString> etiketler;
        QString yukleyenRol;
        qint64 yukleyenId = 0;
        QString yukleyenAd;
        SoruKaynak kaynak = SoruKaynak::manuel;
    };

    struct YeniAtama
    {
        QString baslik;
        std::optional<QString> aciklama;
        QString atayanRol;
        qint64 atayanId = 0;
        QString atayanAd;
        // May be in any time zone; it is converted to the machine's local time and sent to the
        // second.
        std::optional<QDateTime> sonTarih;
        int sureDakika = 0;
        bool karistir = false;
        bool cevaplariGoster = false;
        // The order counts: the position in the list is sent as the question's sira.
        QList<qint64> soruIds;
        QList<qint64> ogrenciIds;
    };

    // Questions.
    static QCoro::Task<SoruSayfasi> liste(int limit, SoruFiltre filtre = {});
    // A present value may be 0, meaning stored without an id in the reply, so test has_value and
    // then the number before using it as an id.
    static QCoro::Task<std::optional<qint64>> ekle(YeniSoru soru);
    // The same, telling a reply that never came (the question may have been
    // stored) from a refusal.
    struct EklemeSonucu
    {
        std::optional<qint64> id;
        // Meaningful beside an absent id: true then means the outcome is open, false that the call
        // was refused or gave an unreadable id.
        bool yanitYok = false;
    };
    static QCoro::Task<EklemeSonucu> ekleSonucu(YeniSoru soru);
    static QCoro::Task<bool> sil(qint64 id);
    static QCoro::Task<std::optional<QString>> gorselYukle(QString filePath);
    static QCoro::Task<std::optional<Json>> soruIstatistik(qint64 soruId);
    static QCoro::Task<QList<Soru>> marketplace(SoruFiltre filtre = {});
    // yukleyenAd comes before yukleyenRol, with the id between them. Both are QString, so swapping
    // them compiles and sends the name as the role.
    static QCoro::Task<std::optional<qint64>> kutuphaneyeEkle(qint64 kaynakSoruId,
                                                              QString yukleyenAd,
                                                              qint64 yukleyenId,
                                                              QString yukleyenRol);
    static QCoro::Task<QList<Soru>>
    rastgeleHavuz(int adet, qint64 ogrenciId, SoruFiltre filtre = {});

    // Assignments and solving.
    static QCoro::Task<std::optional<qint64>> atamaOlustur(YeniAtama atama);
    static QCoro::Task<QList<SoruAtama>> atamalar(qint64 id, QString rol);
    static QCoro::Task<bool> atamaSil(qint64 id);
    static QCoro::Task<QList<Json>> ogrenciListesi(qint64 id, QString rol, QString q = {});
    static QCoro::Task<QList<OgrenciAtama>> ogrenciAtamalari(qint64 ogrenciId);
    static QCoro::Task<AtamaDetay> ogrenciAtamaDetay(qint64 atamaId, qint64 ogrenciId);
    // Test kaydedildi before reading the other fields of the result.
    static QCoro::Task<CevapSonucu>
    cevapKaydet(qint64 atamaId, QString cevap, qint64 ogrenciId, qint64 soruId);
    static QCoro::Task<std::optional<Json>> atamaTamamla(qint64 atamaId, qint64 ogrenciId);
    static QCoro::Task<QList<Json>> yarisCanli(qint64 atamaId);
    // The same, telling a failed poll (none) from an empty race.
    static QCoro::Task<std::optional<QList<Json>>> yarisCanliOku(qint64 atamaId);

    // Practice, favourites and reports.
    static QCoro::Task<QList<Soru>> favoriler(qint64 ogrenciId);
    static QCoro::Task<QList<Soru>> yanlisDefteri(qint64 ogrenciId);
    static QCoro::Task<bool> favoriToggle(qint64 ogrenciId, qint64 soruId);
    static QCoro::Task<bool> favoriKontrol(qint64 ogrenciId, qint64 soruId);
    // limit comes first and the student's id second; both are integers, so the reverse order
    // compiles.
    static QCoro::Task<QList<Json>> cevapGecmisi(int limit, qint64 ogrenciId);
    static QCoro::Task<QList<Json>> heatmap(qint64 ogrenciId);
    static QCoro::Task<OgrenciRaporu> ogrenciRapor(qint64 ogrenciId);
    // A kurumId that is unset, 0 or negative asks without a kurum_id filter.
    static QCoro::Task<QList<Json>> zirve(std::optional<qint64> kurumId, QString periyot);
    static QCoro::Task<QList<Json>> yaklasanSinavlar(qint64 ogrenciId);
};
