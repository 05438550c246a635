#pragma once

#include "api_response.h"
#include "core/json.h"

#include <QCoroTask>
#include <QString>

#include <optional>

// Money data of the institution: income and expenses, the yearly summary,
// payroll, payment plans and collections, contracts, and spending with its
// monthly budget. Every call is one request; the reply is handed back
// unchanged. Optional filters are sent whenever given, also empty.
class KurumFinansApiService
{
public:
    using Task = QCoro::Task<ApiResponse>;
    using Filter = std::optional<QString>;

    // kurum_finans.php
    static Task finansalOzet(qint64 kurumId, int yil);
    static Task gelirlerGetir(qint64 kurumId, int ay, int yil, const Filter &kategori = {});
    static Task giderlerGetir(qint64 kurumId, int ay, int yil, const Filter &kategori = {});
    static Task bordrolariGetir(qint64 kurumId);
    static Task maasTanimlariGetir(qint64 kurumId);
    static Task odemelerGetir(qint64 kurumId);
    static Task sozlesmeIstatistik(qint64 kurumId);
    static Task sozlesmeler(qint64 kurumId, const Filter &durum = {}, const Filter &tip = {});
    static Task gelirEkle(const Json &map);
    static Task giderEkle(const Json &map);
    // `tablo` is "gelir" or "gider".
    static Task finansSil(const QString &tablo, qint64 id, qint64 kurumId);
    static Task odemeKaydet(const Json &map);
    static Task odemePlaniOlustur(const Json &map);
    static Task sozlesmeEkle(const Json &map);

    // kurum_harcama.php: writes name their action in the URL and the body.
    static Task harcamaIstatistik(qint64 kurumId, int ay, int yil);
    // `arama` is sent only when not empty; `siralama` always.
    static Task harcamaListele(qint64 kurumId,
                               int ay,
                               int yil,
                               const QString &siralama,
                               const QString &arama = {},
                               const Filter &kategori = {},
                               const Filter &durum = {});
    static Task harcamaEkle(const Json &map);
    static Task harcamaOnayla(const Json &map);
    static Task harcamaSil(qint64 kurumId, qint64 id);
    static Task harcamaButceAyarla(int ay, qint64 kurumId, int yil, double limitTutar);

    // kurum_odeme.php
    static Task odemeIstatistik(qint64 kurumId);
    static Task gecikenOdemeler(qint64 kurumId);
    static Task odemeListele(qint64 kurumId, const Filter &durum = {});
    static Task odemeAl(const Json &map);
};
