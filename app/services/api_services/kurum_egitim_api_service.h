#pragma once

#include "api_response.h"
#include "core/json.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// Education data of the institution: trial exams and their result PDFs,
// attendance, timetable, grades, homework, the exam calendar, curriculum,
// education plans, student tracking, online exams and analysis, and the
// administration of its students. Every call is one request; the reply is
// handed back unchanged.
class KurumEgitimApiService
{
public:
    using Task = QCoro::Task<ApiResponse>;
    using Filter = std::optional<QString>;

    // A picked result PDF with the text read out of it.
    struct SonucPdf
    {
        qint64 kurumId = 0;
        QString sinavAdi;
        QString filePath;
        QString fileName;
        QString pdfText; // sent only when not empty
    };

    // Filters of the student list, each sent only when given.
    struct OgrenciFiltre
    {
        Filter grupAdi;
        Filter etiket;
        Filter arama;
        std::optional<qint64> limit;
    };

    // Trial exams, general and LGS.
    static Task denemeSinavlariListele(qint64 kurumId);
    static Task denemeSinavSonuclari(qint64 sinavId, std::optional<qint64> kurumId = {});
    static Task denemeSinaviSil(qint64 kurumId, qint64 sinavId);
    static Task denemeSinaviYukle(SonucPdf pdf);
    static Task lgsDenemeListele(qint64 kurumId);
    static Task lgsDenemeSonuclari(qint64 sinavId, qint64 kurumId);
    static Task lgsDenemeSil(qint64 kurumId, qint64 sinavId);
    static Task lgsDenemeYukle(SonucPdf pdf);

    // Attendance; branch and class ids are sent only when above 0.
    static Task
    sinifDevamsizlik(qint64 kurumId, const QString &tarih, qint64 subeId = 0, qint64 sinifId = 0);
    static Task
    devamsizlikListele(qint64 kurumId, const QString &tarih, qint64 subeId = 0, qint64 sinifId = 0);
    static Task devamsizlikOzet(qint64 kurumId, int ay, int yil);
    static Task devamsizlikEkle(const Json &map);
    static Task devamsizlikGuncelle(const Json &map);
    static Task devamsizlikSil(qint64 kurumId, qint64 id);
    static Task topluDevamsizlikEkle(const Json &map);

    // Timetable, grades, homework and exam calendar.
    static Task dersProgramiGetir(qint64 kurumId, const QString &gun);
    static Task dersProgramiKaydet(const Json &map);
    static Task dersProgramiSil(qint64 id, qint64 kurumId);
    static Task notlarGetir(qint64 kurumId);
    static Task notEkle(const Json &map);
    static Task odevlerGetir(qint64 kurumId);
    static Task odevEkle(const Json &map);
    static Task odevSil(qint64 id, qint64 kurumId);
    static Task sinavTakvimiGetir(qint64 kurumId);
    static Task sinavEkle(const Json &map);
    static Task sinavSil(qint64 id, qint64 kurumId);

    // Curriculum and education plans.
    static Task mufredatGetir(qint64 kurumId);
    static Task mufredatEkle(const Json &map);
    static Task mufredatIslenme(qint64 id, qint64 kurumId, bool islendi);
    static Task egitimPlanIstatistik(qint64 kurumId);
    static Task
    egitimPlanlar(qint64 kurumId, std::optional<qint64> sinifId = {}, const Filter &donem = {});
    static Task egitimPlanDetay(qint64 planId);
    static Task egitimKonuGuncelle(const Json &map);

    // Student tracking.
    static Task sertifikalarGetir(qint64 kurumId);
    static Task saglikKayitlariGetir(qint64 kurumId);
    static Task rehberlikGetir(qint64 kurumId);
    static Task portfolyolarGetir(qint64 kurumId);
    static Task saglikGetirFiltreli(qint64 kurumId, const Filter &arama = {});
    static Task rehberlikGetirFiltreli(qint64 kurumId, const Filter &tip = {});
    static Task portfolyoGetirFiltreli(qint64 kurumId, const Filter &tur = {});
    static Task sertifikaEkle(const Json &map);
    static Task saglikKayitEkle(const Json &map);
    static Task rehberlikEkle(const Json &map);
    static Task rehberlikTamamla(const Json &map);
    static Task portfolyoEkle(const Json &map);

    // Online exams and exam analysis.
    static Task onlineSinavlarGetir(qint64 kurumId);
    static Task soruBankasiGetir(qint64 kurumId);
    static Task onlineSinavOlustur(const Json &map);
    static Task soruEkle(const Json &map);
    static Task sinavGenelAnalizGetir(qint64 kurumId);
    static Task sinavTrendAnaliz(qint64 kurumId);
    static Task sinavBasariliOgrenciler(qint64 kurumId);
    static Task sinavRiskliOgrenciler(qint64 kurumId);
    static Task sinavOgrenciAnaliz(qint64 kurumId, qint64 ogrenciId);

    // Student administration.
    static Task kurumOgrenciListesi(qint64 kurumId, const OgrenciFiltre &filtre = {});
    static Task kurumOgrenciDetay(qint64 kurumId, qint64 ogrenciId);
    static Task kurumOgrenciIstatistikler(qint64 kurumId);
    static Task kurumOgrenciOnlineDurumlar(qint64 kurumId);
    static Task kurumOgrenciEkle(const Json &map);
    // The student form, with the institution and student written over it.
    static Task kurumOgrenciGuncelle(qint64 kurumId, qint64 ogrenciId, const Json &map);
    static Task kurumDersAta(const Json &map);
    static Task kurumHedefAta(const Json &map);
    static Task kurumOzelEtiketListesi(qint64 kurumId);
    static Task kurumOzelEtiketOlustur(qint64 kurumId,
                                       const QString &etiketKodu,
                                       const QString &etiketAdi,
                                       const QString &renk);
    static Task kurumOgrenciGruplar(qint64 kurumId);
    // No description is sent as null.
    static Task kurumGrupOlustur(qint64 kurumId,
                                 const QString &grupAdi,
                                 const QString &grupRenk,
                                 const std::optional<QString> &aciklama);
    static Task kurumTopluEtiketGuncelle(qint64 kurumId,
                                         const QList<qint64> &ogrenciIds,
                                         const QString &etiket);
    static Task kurumTopluGrupAta(qint64 kurumId,
                                  const QList<qint64> &ogrenciIds,
                                  const QString &grupAdi,
                                  const QString &grupRenk);
    static Task
    kurumTopluOgrenciEkle(qint64 kurumId, const Json &ogrenciler, const QString &dosyaAdi);
};
