// The analysis reports of the trial exam shown: the report frame, the
// student's history and the ticked exams.
#include "kurum_deneme_sinav_controller.h"

#include "ofis/ofis_bildirim.h"
#include "ofis/ofis_is.h"

#include "core/guarded.h"
#include "platform/print_service.h"
#include "services/api_services/ogrenci_api_service.h"
#include "core/user_notifier.h"
#include "services/pdf/pdf_error.h"
#include "services/pdf/pdf_file.h"
#include "services/sinav_analiz/ogrenci_analiz_pdf_service.h"
#include "services/sinav_analiz/toplu_analiz.h"
#include "widgets/icons/icons.h"

#include <QDir>

namespace {
// Shared by all controllers of the process; while it is empty the real service is used.
std::optional<KurumDenemeSinavController::RaporServisi> g_raporServisi;

// The real service is filled by position, so its order has to follow the struct's declaration. It
// names no `fontlar` or `pdf`; `topluYaz` has its own fallback for those two.
const KurumDenemeSinavController::RaporServisi &raporServisi()
{
    static const KurumDenemeSinavController::RaporServisi gercek{
        &OgrenciAnalizPdfService::generateAndShare,
        &OgrenciAnalizPdfService::generateAndPrint,
        &OgrenciAnalizPdfService::generateTop3AndShare,
        &OgrenciAnalizPdfService::generateMultiExamAndShare,
    };
    return g_raporServisi ? *g_raporServisi : gercek;
}

// Ids read leniently: an integer as it is, else its text as a decimal, else 0.
qint64 gevsekId(const Json &v)
{
    if (v.is_number_integer())
        return v.get<qint64>();
    bool ok = false;
    const qint64 id = json::toString(v).trimmed().toLongLong(&ok);
    return ok ? id : 0;
}

void uyar(const QString &metin)
{
    OfisBildirim::goster(Ofis::Bildirim::kontrol, OfisBildirim::Tur::uyari, metin);
}

// What a bulk step threw, as the snackbar says it.
QString topluHataMetni(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const PdfError &x) {
        return x.message();
    } catch (const std::exception &x) {
        return QString::fromUtf8(x.what());
    } catch (...) {
        return QStringLiteral("Bilinmeyen hata");
    }
}

// The bulk run's end: the files written and their folder, on light green.
void topluBildir(const QString &baslik, qsizetype n, const QString &klasor)
{
    UserNotifier::Snackbar s;
    s.kind = UserNotifier::Kind::success;
    s.title = baslik;
    s.message = QStringLiteral("%1 öğrenci raporu kaydedildi\n📁 %2").arg(n).arg(klasor);
    s.duration = std::chrono::milliseconds(5000);
    s.background = QColor(0xC8, 0xE6, 0xC9);
    s.foreground = QColor(0x2E, 0x7D, 0x32);
    s.icon = Icons::icon(MaterialIcon::downloadDone, s.foreground);
    s.iconTint = s.foreground;
    UserNotifier::show(s);
}
} // namespace

// An empty value brings the real service back.
void KurumDenemeSinavController::setRaporServisi(std::optional<RaporServisi> servis)
{
    g_raporServisi = std::move(servis);
}

// Copies the rows into one JSON array, so a report already running keeps its figures when
// `sonuclar` is loaded again.
Json KurumDenemeSinavController::tumSatirlar() const
{
    Json a = Json::array();
    for (const Json &r : sonuclar())
        a.push_back(r);
    return a;
}

// The report frame: busy while the call runs, what it throws said as "Hata"
// after the operation's prefix.
QCoro::Task<> KurumDenemeSinavController::rapor(QString anahtar, QString baslangic, QString basari, QString hataIzi,
                                                QString onek, std::function<QCoro::Task<>()> cagri)
{
    // A second press for a report still running is dropped. Reports with different keys may run
    // side by side, and `raporSayisi` counts them.
    if (m_raporlar.contains(anahtar))
        co_return;
    // Keeps the controller alive until the report ends, also for the calls that captured a bare
    // `this`.
    auto self = shared_from_this();
    m_raporlar.insert(anahtar);
    raporSayisi = int(m_raporlar.size());
    Mesgul busy = mesgul();
    iz(baslangic);
    QString hata;
    try {
        // A lambda coroutine reads its captures from the closure, not from its own frame. `cagri`
        // is a by-value parameter and so lives in this frame until the await is over.
        QCoro::Task<> is = cagri();
        co_await std::move(is);
    } catch (const PdfError &e) {
        hata = e.message();
    } catch (const PrintError &e) {
        hata = QString::fromStdString(e.what());
    }
    // The busy state and the key are given up on success and on a caught failure alike, and before
    // the closed check, so the same report can be started again.
    busy = Mesgul();
    m_raporlar.remove(anahtar);
    raporSayisi = int(m_raporlar.size());
    if (isClosed())
        co_return;
    // An empty `hata` means success. The success line is written only if the caller gave one.
    if (hata.isEmpty()) {
        if (!basari.isEmpty())
            iz(basari);
        co_return;
    }
    iz(hataIzi + hata);
    OfisBildirim::hata(onek + hata);
}

QCoro::Task<> KurumDenemeSinavController::generateOgrenciAnalizPdf(Json satir)
{
    // Without a chosen exam the service gets a null record.
    const Json sinav = selectedSinav() ? *selectedSinav() : Json();
    const Json tum = tumSatirlar();
    // Named before the await: a temporary closure in it is destroyed twice by this compiler.
    std::function<QCoro::Task<>()> cagri = [sinav, satir, tum]() -> QCoro::Task<> {
        QCoro::Task<QString> is = raporServisi().paylas(sinav, satir, tum);
        co_await std::move(is);
    };
    // The key holds the row's id, such as "analiz:7". Printing uses "yazdir:7", so sharing and
    // printing one row do not block each other.
    QCoro::Task<> is = rapor(QStringLiteral("analiz:%1").arg(json::toString(json::member(satir, "id"))),
                             QStringLiteral("📄 PDF analiz oluşturuluyor: ") + json::stringAt(satir, "ad_soyad"),
                             QStringLiteral("✅ PDF analiz oluşturuldu ve paylaşıldı"),
                             QStringLiteral("❌ PDF analiz hatası: "), QStringLiteral("PDF oluşturulamadı: "),
                             std::move(cagri));
    co_await std::move(is);
}

QCoro::Task<> KurumDenemeSinavController::printOgrenciAnalizPdf(Json satir)
{
    const Json sinav = selectedSinav() ? *selectedSinav() : Json();
    const Json tum = tumSatirlar();
    std::function<QCoro::Task<>()> cagri = [sinav, satir, tum]() -> QCoro::Task<> {
        QCoro::Task<bool> is = raporServisi().yazdir(sinav, satir, tum);
        co_await std::move(is);
    };
    // The empty success text means a finished print leaves no line in the console.
    QCoro::Task<> is = rapor(QStringLiteral("yazdir:%1").arg(json::toString(json::member(satir, "id"))),
                             QStringLiteral("🖨️ PDF analiz yazdırılıyor: ") + json::stringAt(satir, "ad_soyad"), {},
                             QStringLiteral("❌ PDF yazdırma hatası: "), QStringLiteral("PDF yazdırılamadı: "),
                             std::move(cagri));
    co_await std::move(is);
}

QCoro::Task<> KurumDenemeSinavController::generateIlk3AnalizPdf()
{
    // Checked before the frame starts, so with two results the user sees a warning and no busy
    // state.
    if (sonuclar().size() < 3) {
        uyar(QStringLiteral("İlk 3 raporu için en az 3 öğrenci sonucu gereklidir"));
        co_return;
    }
    const Json sinav = selectedSinav() ? *selectedSinav() : Json();
    const Json tum = tumSatirlar();
    std::function<QCoro::Task<>()> cagri = [sinav, tum]() -> QCoro::Task<> {
        QCoro::Task<QString> is = raporServisi().ilk3(sinav, tum);
        co_await std::move(is);
    };
    QCoro::Task<> is = rapor(QStringLiteral("ilk3"), QStringLiteral("📄 İlk 3 öğrenci PDF raporu oluşturuluyor"),
                             QStringLiteral("✅ İlk 3 PDF raporu oluşturuldu ve paylaşıldı"),
                             QStringLiteral("❌ İlk 3 PDF rapor hatası: "), QStringLiteral("PDF oluşturulamadı: "),
                             std::move(cagri));
    co_await std::move(is);
}

// The number of different exams among the ticked rows picks the report. With exam 12 on screen,
// ticks on 12 alone give the ordinary report of the screen's data, 15 alone has that exam's
// results fetched first, and 12 with 15 give the combined report.
QCoro::Task<> KurumDenemeSinavController::generateMultiExamAnalizPdf(Json satir)
{
    const Rows secilen = getSelectedGecmisSonuclar();
    if (secilen.isEmpty()) {
        uyar(QStringLiteral("Lütfen en az bir sınav seçin"));
        co_return;
    }
    QSet<qint64> sinavlar;
    for (const Json &r : secilen)
        sinavlar.insert(gevsekId(json::member(r, "sinav_id")));
    // With no exam on screen this is -1, which differs from the 0 that `gevsekId` gives for an
    // unreadable id, so such a row is not taken for the exam shown.
    const qint64 gosterilen = selectedSinav() ? gevsekId(json::member(*selectedSinav(), "id")) : -1;
    const QString ad = json::stringAt(satir, "ad_soyad");
    if (sinavlar.size() == 1 && *sinavlar.begin() == gosterilen) {
        // The exam on screen: its record, the student's row and its rows.
        QCoro::Task<> is = generateOgrenciAnalizPdf(std::move(satir));
        co_await std::move(is);
        co_return;
    }
    if (sinavlar.size() == 1) {
        // Another exam: its own record and results, never the screen's exam with its row.
        const qint64 sinavId = *sinavlar.begin();
        const qint64 kurum = kurumId();
        const qint64 ogrenciId = gevsekId(json::member(satir, "ogrenci_id"));
        // Runs inside `rapor`, which holds the controller and catches the `PdfError` thrown here,
        // so a failed fetch reaches the user in the same way as a failed document.
        std::function<QCoro::Task<>()> cagri = [this, sinavId, kurum, ogrenciId, ad]() -> QCoro::Task<> {
                           QCoro::Task<ApiResponse> istek = ayar().sonuclar(sinavId, kurum);
                           const ApiResponse r = co_await std::move(istek);
                           const Json &data = r.payload();
                           if (!r.success || !data.is_array())
                               throw PdfError(r.message.isEmpty() ? KurumListeController::kBeklenmeyen : r.message);
                           Json kendi;
                           for (const Json &s : data) {
                               // The student id decides when there is one; the exact name is
                               // compared only when the row has no usable id. The first match is
                               // taken.
                               const bool ayni = ogrenciId > 0 ? gevsekId(json::member(s, "ogrenci_id")) == ogrenciId
                                                               : json::stringAt(s, "ad_soyad") == ad;
                               if (ayni) {
                                   kendi = s;
                                   break;
                               }
                           }
                           // `kendi` stays null when no row matched, and no document is made
                           // without the student's own row.
                           if (kendi.is_null())
                               throw PdfError(QStringLiteral("Öğrencinin bu sınavda sonucu bulunamadı"));
                           const Json &sinav = r.member("sinav");
                           const Json kayit = sinav.is_object() ? sinav : Json();
                           // `data` refers into `r`, which lives in this coroutine until the
                           // report is done.
                           QCoro::Task<QString> is = raporServisi().paylas(kayit, kendi, data);
                           co_await std::move(is);
                       };
        // The same key as in `generateOgrenciAnalizPdf`, so the two single-exam reports of one row
        // cannot run at the same time.
        QCoro::Task<> is = rapor(QStringLiteral("analiz:%1").arg(json::toString(json::member(satir, "id"))),
                                 QStringLiteral("📄 PDF analiz oluşturuluyor: ") + ad,
                                 QStringLiteral("✅ PDF analiz oluşturuldu ve paylaşıldı"),
                                 QStringLiteral("❌ PDF analiz hatası: "), QStringLiteral("PDF oluşturulamadı: "),
                                 std::move(cagri));
        co_await std::move(is);
        co_return;
    }
    Json satirlar = Json::array();
    for (const Json &r : secilen)
        satirlar.push_back(r);
    const QString ogrenci = ad.isEmpty() ? QStringLiteral("Öğrenci") : ad;
    const QString sinif = json::stringAt(satir, "sinif");
    const QString sube = json::stringAt(satir, "sube");
    std::function<QCoro::Task<>()> cagri = [ogrenci, satirlar, sinif, sube]() -> QCoro::Task<> {
        QCoro::Task<QString> is = raporServisi().coklu(ogrenci, satirlar, sinif, sube);
        co_await std::move(is);
    };
    // Counts exams, not rows: three ticked rows from two exams are logged as 2.
    QCoro::Task<> is = rapor(QStringLiteral("coklu:%1").arg(json::toString(json::member(satir, "id"))),
                             QStringLiteral("📄 Çoklu sınav PDF oluşturuluyor: %1 (%2 sınav)").arg(ad).arg(sinavlar.size()),
                             QStringLiteral("✅ Çoklu sınav PDF oluşturuldu"),
                             QStringLiteral("❌ Çoklu sınav PDF hatası: "), QStringLiteral("PDF oluşturulamadı: "),
                             std::move(cagri));
    co_await std::move(is);
}

QCoro::Task<> KurumDenemeSinavController::generateTopluAnalizPdf()
{
    if (sonuclar().isEmpty()) {
        uyar(QStringLiteral("Henüz sonuç yüklenmedi"));
        co_return;
    }
    std::function<QCoro::Task<>()> cagri = [this]() -> QCoro::Task<> {
        QCoro::Task<> is = topluYaz();
        co_await std::move(is);
    };
    // No success text is passed, because `topluYaz` writes its own line with the number of files
    // and the folder.
    QCoro::Task<> is = rapor(QStringLiteral("toplu"),
                             QStringLiteral("📄 Toplu PDF oluşturuluyor: %1 öğrenci").arg(sonuclar().size()), {},
                             QStringLiteral("❌ Toplu PDF hatası: "), QStringLiteral("Toplu PDF oluşturulamadı: "),
                             std::move(cagri));
    co_await std::move(is);
}

// Writes one document per result row on worker threads. It is started through `rapor`, which keeps
// the controller alive during the await and reports the error thrown at the end.
QCoro::Task<> KurumDenemeSinavController::topluYaz()
{
    // The exam, the rows and the full list are copied here, so the workers do not touch the
    // controller and a reload on screen does not change a run under way.
    const Json sinav = selectedSinav() ? *selectedSinav() : Json();
    const Rows satirlar = sonuclar();
    const Json tum = tumSatirlar();
    const RaporServisi &servis = raporServisi();
    // The fonts once on this thread; the workers only read them.
    if (servis.fontlar)
        servis.fontlar();
    else
        OgrenciAnalizPdfService::loadFonts();
    const QString klasor = TopluAnaliz::yeniKlasor(TopluAnaliz::tabanKlasor(), TopluAnaliz::klasorAdi(sinav));
    using Pdf = std::function<QByteArray(const Json &, const Json &, const Json &)>;
    // Held by value, so the workers no longer depend on `g_raporServisi` once the run has started.
    const Pdf pdf = servis.pdf ? servis.pdf : Pdf(&OgrenciAnalizPdfService::buildPdf);
    // Names and rows share one index: `adlar[i]` belongs to `satirlar[i]`, so neither list may be
    // filtered or sorted on its own.
    const QStringList adlar = TopluAnaliz::dosyaAdlari(satirlar);
    // The closure owns its copies and is not mutable, so `adlar[i]` and `satirlar[i]` are const
    // reads that do not detach the lists while several workers use them.
    OfisIs::Adim adim = [pdf, sinav, satirlar, tum, adlar, klasor](qsizetype i) {
        // Written and dropped at once, so memory holds a few documents at most.
        PdfFile::saveUnique(klasor, adlar[i], pdf(sinav, satirlar[i], tum));
    };
    // At most four steps run at once, and the first failure stops the run. The controller is the
    // parent, so the job is deleted with it if it has not gone before.
    auto *is = new OfisIs(satirlar.size(), std::move(adim), {.enFazla = 4, .ilkHatadaDur = true}, this);
    is->hataMetni = &topluHataMetni;
    // Kept so that `topluAnalizIptal` can reach the running job.
    m_toplu = is;
    // The current text is copied once, then each change is passed on, so the page can watch the
    // controller and need not know the job.
    topluIlerleme = is->ilerleme();
    is->ilerleme.subscribe(is, [this, is] { topluIlerleme = is->ilerleme(); });
    QCoro::Task<OfisIs::Sonuc> bekle = is->calistir();
    const OfisIs::Sonuc sonuc = co_await std::move(bekle);
    // The deletion waits for the event loop, so code of the job that is still on the stack can
    // return first.
    is->deleteLater();
    topluIlerleme = QString();
    // A run that wrote nothing leaves no empty folder behind.
    if (sonuc.basarili == 0)
        QDir().rmdir(klasor);
    // Files written before the failure stay in their folder, but the user gets the error in place
    // of the success message. The progress text has already been cleared by then.
    if (!sonuc.ilkHata.isEmpty())
        throw PdfError(sonuc.ilkHata);
    if (isClosed())
        co_return;
    iz(QStringLiteral("✅ %1 öğrenci için toplu PDF kaydedildi: %2").arg(sonuc.basarili).arg(klasor));
    // A stopped run without an error still ends here: its title says it was stopped, and the count
    // covers the files written up to then.
    topluBildir(sonuc.iptalEdildi ? QStringLiteral("Toplu PDF Durduruldu") : QStringLiteral("Toplu PDF İndirildi ✅"),
                sonuc.basarili, klasor);
}

// Does nothing when there is no bulk job to stop.
void KurumDenemeSinavController::topluAnalizIptal()
{
    if (m_toplu)
        m_toplu->iptal();
}

// Loads the student's earlier results into `gecmisSonuclar`. The old rows and ticks are cleared
// before the request, so one student's history is not shown under another's name while waiting.
QCoro::Task<> KurumDenemeSinavController::fetchOgrenciGecmisi(Json satir)
{
    auto self = shared_from_this();
    // Taken before the await and compared after it, so a reply that arrives after a change of
    // institution is dropped.
    const Nesil nesil = simdikiNesil();
    isLoadingGecmis = true;
    gecmisSonuclar = Rows();
    selectedGecmisSinavlar = QSet<qint64>();
    m_adaslar = false;
    const qint64 ogrenciId = gevsekId(json::member(satir, "ogrenci_id"));
    const QString ad = json::stringAt(satir, "ad_soyad");
    iz(QStringLiteral("📋 Öğrenci geçmişi yükleniyor: ogrenci_id=%1, ad_soyad=%2").arg(ogrenciId).arg(ad));
    // `gevsekId` gives 0 for a missing or unreadable id, and such a row is looked up by name
    // within the institution.
    const bool adla = ogrenciId < 1;
    // With neither id nor name there is nothing to ask for; the busy flag set above has to be
    // taken back here.
    if (adla && ad.isEmpty()) {
        isLoadingGecmis = false;
        co_return;
    }
    QCoro::Task<ApiResponse> istek = adla ? OgrenciApiService::ogrenciDenemeGecmisiByName(ad, kurumId())
                                          : OgrenciApiService::ogrenciDenemeGecmisi(ogrenciId);
    const ApiResponse r = co_await std::move(istek);
    if (!ayniKurum(nesil) || isClosed())
        co_return;
    isLoadingGecmis = false;
    const Json &data = r.payload();
    if (!r.success || !data.is_array()) {
        // A reply of the wrong shape counts as no history.
        iz(QStringLiteral("❌ Geçmiş yüklenemedi: ") + r.message);
        co_return;
    }
    Rows satirlar;
    QSet<qint64> ogrenciler;
    for (const Json &s : data) {
        if (!s.is_object())
            continue;
        satirlar.append(s);
        ogrenciler.insert(gevsekId(json::member(s, "ogrenci_id")));
    }
    // A search by name can bring in namesakes. Rows with student ids 5 and 9 set the flag; a
    // search by id leaves it off.
    m_adaslar = adla && ogrenciler.size() > 1;
    gecmisSonuclar = satirlar;
    // The exam shown starts ticked only when the history has it.
    if (selectedSinav()) {
        const qint64 id = gevsekId(json::member(*selectedSinav(), "id"));
        for (const Json &s : satirlar) {
            if (gevsekId(json::member(s, "sinav_id")) == id) {
                selectedGecmisSinavlar = QSet<qint64>{id};
                break;
            }
        }
    }
    iz(QStringLiteral("✅ %1 geçmiş sınav sonucu bulundu").arg(satirlar.size()));
}

// One entry per exam, in the order of first appearance: rows of exams 12, 15 and 12 give 12 and
// 15. The details come from the first row of each exam, and rows without a readable id share a
// single entry under 0.
QList<Json> KurumDenemeSinavController::getUniqueSinavlar() const
{
    QList<Json> out;
    QSet<qint64> gorulen;
    for (const Json &r : gecmisSonuclar()) {
        const qint64 id = gevsekId(json::member(r, "sinav_id"));
        if (gorulen.contains(id))
            continue;
        gorulen.insert(id);
        QString tur = json::stringAt(r, "sinav_puan_turu");
        // The exam's own score type is preferred; the row's `puan_turu` is used when that is
        // empty.
        if (tur.isEmpty())
            tur = json::stringAt(r, "puan_turu");
        out.append(Json{{"sinav_id", id},
                        {"sinav_adi", json::stringAt(r, "sinav_adi").toStdString()},
                        {"sinav_tarihi", json::stringAt(r, "sinav_tarihi").toStdString()},
                        {"sinav_turu", json::stringAt(r, "sinav_turu").toStdString()},
                        {"sinav_puan_turu", tur.toStdString()}});
    }
    return out;
}

void KurumDenemeSinavController::toggleGecmisSinav(qint64 sinavId)
{
    QSet<qint64> s = selectedGecmisSinavlar();
    // `remove` returns false when the id was not ticked, and that is the case in which it is
    // added.
    if (!s.remove(sinavId))
        s.insert(sinavId);
    selectedGecmisSinavlar = s;
}

// Ticks are kept by exam, so several rows of one exam give one id.
void KurumDenemeSinavController::selectAllGecmisSinavlar()
{
    QSet<qint64> s;
    for (const Json &r : gecmisSonuclar())
        s.insert(gevsekId(json::member(r, "sinav_id")));
    selectedGecmisSinavlar = s;
}

void KurumDenemeSinavController::deselectAllGecmisSinavlar()
{
    selectedGecmisSinavlar = QSet<qint64>();
}

// Keeps the order of the history. A ticked exam brings in each of its rows, and without ticks the
// result is empty, which `generateMultiExamAnalizPdf` answers with a warning.
DenemeSinavTabani::Rows KurumDenemeSinavController::getSelectedGecmisSonuclar() const
{
    Rows out;
    const QSet<qint64> &s = selectedGecmisSinavlar();
    for (const Json &r : gecmisSonuclar()) {
        if (s.contains(gevsekId(json::member(r, "sinav_id"))))
            out.append(r);
    }
    return out;
}

void KurumDenemeSinavController::sifirla()
{
    DenemeSinavTabani::sifirla();
    m_adaslar = false;
    // Another institution's reports are not made on.
    topluAnalizIptal();
}
