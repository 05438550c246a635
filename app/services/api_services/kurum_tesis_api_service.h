/*
 * Declares a purely static interface, so callers need no object and no state is kept between
 * calls. Reads take the institution id as a typed parameter, and most writes take a Json map whose
 * content the caller is responsible for. Filter separates a value that was not given from one that
 * is empty, which a plain QString parameter would leave to convention. Each method returns a task
 * that yields an ApiResponse, and the caller awaits it to get the outcome.
 */
#pragma once

#include "api_response.h"
#include "core/json.h"

#include <QCoroTask>
#include <QString>

#include <optional>

// Facilities and operations of the institution back office: facilities and
// laboratories, documents, inventory, meetings, vehicles, shuttles,
// maintenance, cleaning, security, cafeteria and canteen, sports, library,
// visitors and staff performance. Every call is one request; the reply is
// handed back unchanged. Optional filters are sent whenever given, also empty.
class KurumTesisApiService
{
public:
    using Task = QCoro::Task<ApiResponse>;
    using Filter = std::optional<QString>;

    // kurum_tesisler.php
    static Task tesisListele(qint64 kurumId);
    static Task lablarGetir(qint64 kurumId);
    // The date has no default, so the caller must choose a day; the same goes for the other reads
    // that take tarih.
    static Task labRezervasyonGetir(qint64 kurumId, const QString &tarih);
    // Put the record's fields in the map but leave out action, which the method supplies. The same
    // applies to the other map parameters.
    static Task tesisKaydet(const Json &map);
    static Task labEkle(const Json &map);
    static Task labRezervasyonEkle(const Json &map);

    // kurum_kurumsal.php
    static Task
    belgelerGetir(qint64 kurumId, const Filter &klasorId = {}, const Filter &arama = {});
    // Unfiltered read from kurum_kurumsal.php; use envanterListele to narrow by category, status
    // or text.
    static Task envanterGetir(qint64 kurumId);
    static Task toplantilarGetir(qint64 kurumId);
    // Both action and modul are supplied by the method, so the map needs neither.
    static Task belgeEkle(const Json &map);
    static Task envanterEkle(const Json &map);
    static Task toplantiEkle(const Json &map);

    // kurum_dijital.php
    static Task dijitalKaynaklar(qint64 kurumId);
    static Task dijitalKaynakEkle(const Json &map);
    static Task dijitalKaynakSil(qint64 kurumId, qint64 id);

    // kurum_envanter.php
    static Task envanterIstatistik(qint64 kurumId);
    static Task envanterKategoriler(qint64 kurumId);
    // The filters are all of one type, so the compiler will not notice swapped arguments. To
    // filter by durum alone, pass {} for kategori first; passing an empty string instead would
    // send an empty kategori.
    static Task envanterListele(qint64 kurumId,
                                const Filter &kategori = {},
                                const Filter &durum = {},
                                const Filter &arama = {});

    // kurum_toplanti.php
    static Task toplantiIstatistik(qint64 kurumId);
    static Task toplantiOdalar(qint64 kurumId);
    static Task toplantiListele(qint64 kurumId, const Filter &durum = {});
    // Takes the id of a single meeting, and both arguments are required.
    static Task toplantiDetay(qint64 kurumId, qint64 toplantiId);

    // kurum_belge.php
    static Task belgeIstatistik(qint64 kurumId);
    // Leave ustKlasor out to name no parent folder; an empty string still sends the key.
    static Task belgeKlasorlerGetir(qint64 kurumId, const Filter &ustKlasor = {});
    static Task belgeKlasorEkle(const Json &map);

    // kurum_arac.php
    static Task aracIstatistik(qint64 kurumId);
    static Task aracListele(qint64 kurumId, const Filter &durum = {});
    // The only vehicle write here, so there is no separate call for adding and for changing.
    static Task aracKaydet(const Json &map);

    // kurum_servis.php
    static Task servislerGetir(qint64 kurumId);
    // The vehicle id is text because it is a Filter, unlike the qint64 ids elsewhere in this
    // class.
    static Task servisOgrenciGetir(qint64 kurumId, const Filter &aracId = {});
    static Task servisEkle(const Json &map);
    static Task servisOgrenciEkle(const Json &map);

    // kurum_bakim.php
    static Task bakimIstatistik(qint64 kurumId);
    static Task bakimTeknisyenler(qint64 kurumId);
    static Task
    bakimTalepleri(qint64 kurumId, const Filter &durum = {}, const Filter &oncelik = {});
    static Task bakimTalepEkle(const Json &map);
    static Task bakimTalepTamamla(const Json &map);
    // Assigns through a map as well; bakimTeknisyenler lists the technicians to choose from.
    static Task bakimAtama(const Json &map);

    // kurum_temizlik.php
    static Task temizlikPersonel(qint64 kurumId);
    static Task temizlikBolumler(qint64 kurumId);
    // Date before status: the required argument comes first so that durum can be left out.
    static Task temizlikGorevler(qint64 kurumId, const QString &tarih, const Filter &durum = {});
    static Task temizlikGorevEkle(const Json &map);
    static Task temizlikGorevTamamla(const Json &map);

    // kurum_guvenlik.php
    static Task guvenlikIstatistik(qint64 kurumId);
    static Task guvenlikAlarmlar(qint64 kurumId);
    static Task guvenlikGirisCikis(qint64 kurumId, const QString &tarih);
    static Task guvenlikOlaylar(qint64 kurumId);
    static Task guvenlikKameralar(qint64 kurumId);
    static Task guvenlikOlayKaydet(const Json &map);
    static Task guvenlikAlarmKapat(const Json &map);

    // kurum_yemekhane.php
    static Task yemekhaneIstatistik(qint64 kurumId);
    static Task yemekhaneStok(qint64 kurumId);
    static Task yemekhaneYemekler(qint64 kurumId);
    static Task yemekhaneMenuler(qint64 kurumId, const Filter &hafta = {});
    // Equivalent to yemekhaneMenuler with no week given.
    static Task yemekhaneHaftalikMenu(qint64 kurumId);
    // Despite its name it takes no filter from the caller; the one extra parameter is fixed in the
    // method.
    static Task gunlukMenuGetirFiltreli(qint64 kurumId);
    static Task kantinUrunler(qint64 kurumId);
    static Task yemekhaneMenuEkle(const Json &map);
    static Task kantinUrunEkle(const Json &map);

    // kurum_spor.php
    static Task sporIstatistik(qint64 kurumId);
    static Task sporMusabakalar(qint64 kurumId);
    static Task sporTakimlar(qint64 kurumId);
    static Task sporTesisler(qint64 kurumId);
    static Task sporTesisEkle(const Json &map);

    // kurum_kutuphane.php
    static Task
    kutuphanekitaplar(qint64 kurumId, const Filter &arama = {}, const Filter &kategori = {});
    static Task kutuphaneOdunc(qint64 kurumId);
    static Task kutuphaneKitapEkle(const Json &map);
    static Task kutuphaneOduncVer(const Json &map);
    static Task kutuphaneIade(const Json &map);
    // {"kurum_id", "id"}: the book removed from the catalogue.
    static Task kutuphaneKitapSil(const Json &map);

    // kurum_ziyaretci.php
    static Task ziyaretciIstatistik(qint64 kurumId);
    static Task ziyaretciAktif(qint64 kurumId);
    static Task ziyaretciler(qint64 kurumId, const QString &tarih);
    static Task ziyaretciGiris(const Json &map);
    // Counterpart of ziyaretciGiris; the map must identify the visit being ended.
    static Task ziyaretciCikis(const Json &map);

    // kurum_performans.php
    static Task performansIstatistik(qint64 kurumId);
    static Task performansPersonelGetir(qint64 kurumId, const QString &donem);
    static Task performansOgretmenlerGetir(qint64 kurumId, const QString &donem);
    // The period is required and comes first, so the teacher can be omitted.
    static Task performansOgretmenDetayGetir(qint64 kurumId,
                                             const QString &donem,
                                             const Filter &ogretmenId = {});
};
