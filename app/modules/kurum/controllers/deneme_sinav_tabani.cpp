/*
 * Holds the logic the trial-exam controllers share: listing exams, loading, sorting, searching and
 * summarising one exam's results, uploading a result PDF and deleting an exam. What differs
 * between them comes in through the settings object, as request functions and texts. Replies land
 * in the base class's lists and maps, and subscriptions made in the constructor carry them on into
 * the observable fields. Coroutines that touch members after an await hold the controller through
 * shared_from_this() and first check that it is still open; the upload also checks that the
 * institution is the same.
 */
#include "deneme_sinav_tabani.h"

#include "ofis/ofis_bildirim.h"

#include "core/guarded.h"
#include "core/turkish_text.h"
#include "core/user_notifier.h"
#include "platform/file_dialogs.h"
#include "services/api_services/api_base.h"
#include "services/pdf/pdf_metin.h"

#include <QDebug>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace std::chrono_literals;

namespace {
const QString kHata = QStringLiteral("Hata");

// A results reply of the wrong shape is a failed read.
QCoro::Task<ApiResponse> denetle(QCoro::Task<ApiResponse> istek)
{
    ApiResponse r = co_await std::move(istek);
    if (!r.success)
        co_return r;
    const Json &sinav = r.member("sinav");
    // A null exam is accepted; sonucYanitiGeldi() then leaves selectedSinav empty.
    if (!r.payload().is_array() || !(sinav.is_null() || sinav.is_object())) {
        r.success = false;
        r.message = KurumListeController::kBeklenmeyen;
    }
    co_return r;
}

// Sorting and searching share this lower-cased form, so both ignore letter case in the same way.
QString adAnahtari(const Json &satir)
{
    return TurkishText::simpleLower(json::stringAt(satir, "ad_soyad"));
}

// A null count reads as "0"; 12 stays "12" and 12.5 stays "12.5".
QString sayiMetni(const Json &v)
{
    if (v.is_number_integer())
        return QString::number(v.get<qint64>());
    if (v.is_number_float())
        return QString::number(v.get<double>());
    return v.is_null() ? QStringLiteral("0") : json::toString(v);
}

OfisBildirim::Stil yuklemeStili(std::chrono::milliseconds basariSuresi)
{
    OfisBildirim::Stil s = OfisBildirim::stil(Ofis::Bildirim::kontrol);
    s.basariSuresi = basariSuresi;
    return s;
}

// Drops the bool, so that a deletion can be started like the tasks without a result.
QCoro::Task<> sonucsuz(QCoro::Task<bool> is)
{
    co_await std::move(is);
}
} // namespace

DenemeSinavTabani::DenemeSinavTabani(DenemeSinavAyari ayar)
    : m_ayar(std::move(ayar))
{
    Okuma liste{kSinavlar, [this](const Ofis::Baglam &b) { return m_ayar.listele(b.kurumId); }};
    Okuma sonuc;
    sonuc.liste = kSonucYaniti;
    sonuc.kaynak = Kaynak::butun;
    // The parameter is the exam id that loadSonuclar() passes to iste(); the exam list needs no
    // parameter.
    sonuc.parametreli = [this](const Ofis::Baglam &b, const Json &p) {
        return denetle(m_ayar.sonuclar(json::toInt(p), b.kurumId));
    };
    okumalar({liste, sonuc});
    bildirimStili(Ofis::Bildirim::kontrol);
    // Rows reach the screen through this watch, not through loadSonuclar(), which just reports
    // success.
    harita(kSonucYaniti).subscribe(this, [this] { sonucYanitiGeldi(); });
    // A change of direction re-sorts by itself. A change of sortCriteria has no such watch here,
    // which is why changeSortCriteria() has to tell the two apart.
    sortAscending.subscribe(this, [this] { siralamayiUygula(); });
    uploadResult.subscribe(this, [this] {
        this->liste(kYuklemeRaporu) = uploadResult() ? Rows{*uploadResult()} : Rows();
    });
    // Joins two fields into one line: "PDF okunuyor..." with "Sayfa 3 / 10" gives "PDF okunuyor...
    // Sayfa 3 / 10". Both fields are watched, as either can change alone.
    const auto adim = [this] {
        yuklemeAdimi = okumaIlerlemesi().isEmpty() ? uploadStatus()
                                                  : uploadStatus() + u' ' + okumaIlerlemesi();
    };
    uploadStatus.subscribe(this, adim);
    okumaIlerlemesi.subscribe(this, adim);
}

void DenemeSinavTabani::onInit()
{
    Guarded::start(loadSinavlar());
}

void DenemeSinavTabani::iz(const QString &metin) const
{
    qDebug().noquote() << m_ayar.iz + QStringLiteral(": ") + metin;
}

QCoro::Task<> DenemeSinavTabani::loadSinavlar()
{
    return yukle(true);
}

QCoro::Task<bool> DenemeSinavTabani::loadSonuclar(qint64 sinavId)
{
    iz(QStringLiteral("📋 Sonuçlar yükleniyor: sinav_id=%1").arg(sinavId));
    auto self = shared_from_this();
    Mesgul busy = mesgul();
    QCoro::Task<bool> is = iste(kSonucYaniti, Json(sinavId));
    const bool ok = co_await std::move(is);
    if (!ok && !isClosed()) {
        const QString h = okumaHatasi(kSonucYaniti);
        // A read can end without success and without an error text; then nothing is shown.
        if (!h.isEmpty()) {
            iz(QStringLiteral("❌ Sonuçlar yüklenemedi: ") + h);
            OfisBildirim::hata(h);
        }
    }
    co_return ok;
}

// Only an applied reply fills the map; emptying it for another exam keeps
// what is shown until that exam's reply comes.
void DenemeSinavTabani::sonucYanitiGeldi()
{
    const Json &yanit = harita(kSonucYaniti)();
    const Json &data = json::member(yanit, "data");
    if (!data.is_array())
        return;
    const Json &sinav = json::member(yanit, "sinav");
    selectedSinav = sinav.is_object() ? std::optional<Json>(sinav) : std::nullopt;
    Rows satirlar;
    satirlar.reserve(qsizetype(data.size()));
    for (const Json &s : data) {
        // Entries that are not objects are dropped here, so the sorting, search and statistics
        // work on objects.
        if (s.is_object())
            satirlar.append(s);
    }
    // Sorted before the assignment, so watchers of the list get the rows once and in the chosen
    // order.
    sonuclar = sirala(std::move(satirlar), sortCriteria(), sortAscending());
    iz(QStringLiteral("✅ %1 sonuç yüklendi").arg(sonuclar().size()));
}

// Missing, non-numeric and non-finite values all count as 0.0, and so does a number sent as text,
// such as "45.5". NaN in particular must not get through: it compares false with everything and
// would break the ordering std::sort relies on.
double DenemeSinavTabani::sayi(const Json &satir, std::string_view anahtar)
{
    const Json &v = json::member(satir, anahtar);
    if (!v.is_number() || v.is_boolean())
        return 0.0;
    const double d = v.get<double>();
    return std::isfinite(d) ? d : 0.0;
}

DenemeSinavTabani::Rows DenemeSinavTabani::sirala(Rows satirlar, const QString &anahtar, bool artan)
{
    if (anahtar == u"ad_soyad") {
        // The lower-cased names are built once per row instead of in each comparison, and are
        // sorted together with the row's index.
        std::vector<std::pair<QString, qsizetype>> anahtarlar;
        anahtarlar.reserve(size_t(satirlar.size()));
        for (qsizetype i = 0; i < satirlar.size(); ++i)
            anahtarlar.emplace_back(adAnahtari(satirlar[i]), i);
        std::stable_sort(anahtarlar.begin(), anahtarlar.end(), [artan](const auto &a, const auto &b) {
            // Descending swaps the operands instead of negating the comparison: a negated "less"
            // is true for equal names, which std::stable_sort does not allow. Equal names keep
            // their order in both directions.
            return artan ? a.first < b.first : b.first < a.first;
        });
        Rows out;
        out.reserve(satirlar.size());
        // Each index occurs once, so no row is read after it has been moved away.
        for (const auto &[ad, i] : anahtarlar)
            out.append(std::move(satirlar[i]));
        return out;
    }
    // Any other key is taken as a numeric field. If no row has it, all of them compare as 0 and
    // the order stays as it was.
    const std::string k = anahtar.toStdString();
    std::stable_sort(satirlar.begin(), satirlar.end(), [&k, artan](const Json &a, const Json &b) {
        return artan ? sayi(a, k) < sayi(b, k) : sayi(b, k) < sayi(a, k);
    });
    return satirlar;
}

void DenemeSinavTabani::siralamayiUygula()
{
    // An empty list is not assigned again, which spares its watchers a change without content.
    if (!sonuclar().isEmpty())
        sonuclar = sirala(sonuclar(), sortCriteria(), sortAscending());
}

// Choosing the current key flips the direction; a new key starts descending. From "puan"
// descending, "toplam_net" sorts descending, and choosing it again sorts ascending.
void DenemeSinavTabani::changeSortCriteria(const QString &anahtar)
{
    if (anahtar == sortCriteria()) {
        sortAscending = !sortAscending(); // the watch re-sorts
        return;
    }
    // The key must be stored before the direction changes, because the watch on sortAscending
    // sorts with it at once. If the direction is descending already, that watch has nothing to
    // react to and the sort is called directly.
    sortCriteria = anahtar;
    if (sortAscending())
        sortAscending = false;
    else
        siralamayiUygula();
}

const QStringList &DenemeSinavTabani::siralamaAnahtarlari()
{
    static const QStringList k{QStringLiteral("puan"),           QStringLiteral("toplam_net"),
                               QStringLiteral("ad_soyad"),       QStringLiteral("tyt_turkce_net"),
                               QStringLiteral("tyt_mat_net"),    QStringLiteral("tyt_fen_net")};
    return k;
}

// Knows more keys than siralamaAnahtarlari() offers; an unknown key is returned as its own label.
QString DenemeSinavTabani::getSortLabel(const QString &anahtar)
{
    static const QHash<QString, QString> etiketler{
        {QStringLiteral("puan"), QStringLiteral("Puan")},
        {QStringLiteral("toplam_net"), QStringLiteral("Toplam Net")},
        {QStringLiteral("ad_soyad"), QStringLiteral("İsim")},
        {QStringLiteral("tyt_turkce_net"), QStringLiteral("Türkçe Net")},
        {QStringLiteral("tyt_mat_net"), QStringLiteral("Matematik Net")},
        {QStringLiteral("tyt_fen_net"), QStringLiteral("Fen Net")},
        {QStringLiteral("tyt_sosyal_net"), QStringLiteral("Sosyal Net")},
        {QStringLiteral("ayt_matematik_net"), QStringLiteral("AYT Mat Net")},
        {QStringLiteral("ayt_edebiyat_net"), QStringLiteral("Edebiyat Net")},
    };
    return etiketler.value(anahtar, anahtar);
}

DenemeSinavTabani::Rows DenemeSinavTabani::searchSonuclar(const QString &sorgu) const
{
    return ara(sonuclar(), sorgu);
}

// A row matches when the query occurs anywhere in its name, sinif or sube, ignoring case. Matches
// keep their order, and an empty query returns the rows unchanged.
DenemeSinavTabani::Rows DenemeSinavTabani::ara(const Rows &satirlar, const QString &sorgu)
{
    if (sorgu.isEmpty())
        return satirlar;
    const QString q = TurkishText::simpleLower(sorgu);
    Rows out;
    for (const Json &s : satirlar) {
        if (adAnahtari(s).contains(q)
            || TurkishText::simpleLower(json::stringAt(s, "sinif")).contains(q)
            || TurkishText::simpleLower(json::stringAt(s, "sube")).contains(q))
            out.append(s);
    }
    return out;
}

// The median of an even count is the mean of the two middle scores.
Json DenemeSinavTabani::istatistik(const Rows &satirlar)
{
    // Leaves before the divisions by the count and before front() and back(), none of which is
    // allowed on an empty list.
    if (satirlar.isEmpty())
        return Json::object();
    std::vector<double> puanlar, netler;
    puanlar.reserve(size_t(satirlar.size()));
    netler.reserve(size_t(satirlar.size()));
    double puanToplam = 0, netToplam = 0;
    for (const Json &s : satirlar) {
        // A missing score enters as 0 and so counts in the mean, the minimum and the median.
        puanlar.push_back(sayi(s, "puan"));
        netler.push_back(sayi(s, "toplam_net"));
        puanToplam += puanlar.back();
        netToplam += netler.back();
    }
    // Sorted for the median, and so that front() and back() are the lowest and highest values
    // further down.
    std::sort(puanlar.begin(), puanlar.end());
    std::sort(netler.begin(), netler.end());
    const size_t n = puanlar.size();
    // 40, 50, 70 and 100 give (50 + 70) / 2 = 60; 40, 50 and 70 give the element at index 1, which
    // is 50.
    const double medyan = n % 2 ? puanlar[n / 2] : (puanlar[n / 2 - 1] + puanlar[n / 2]) / 2.0;
    return Json{{"ogrenci_sayisi", qint64(n)},
                {"ort_puan", puanToplam / double(n)},
                {"ort_net", netToplam / double(n)},
                {"max_puan", puanlar.back()},
                {"min_puan", puanlar.front()},
                {"max_net", netler.back()},
                {"min_net", netler.front()},
                {"medyan_puan", medyan}};
}

void DenemeSinavTabani::pickPdfFile()
{
    FileDialogs *d = FileDialogs::current();
    if (!d)
        return;
    const QStringList yollar = d->openFiles(QStringLiteral("PDF Dosyası Seçin"),
                                            QStringLiteral("PDF (*.pdf)"), false);
    // A cancelled dialog leaves the earlier selection as it was.
    if (yollar.isEmpty() || yollar.front().isEmpty())
        return;
    dosyaSecildi(yollar.front());
    // A title that is already there is kept; just an empty one is filled from the file name.
    if (sinavAdiController().isEmpty())
        sinavAdiController = dosyadanAd(selectedFileName());
}

void DenemeSinavTabani::dosyaSecildi(const QString &yol)
{
    const QFileInfo info(yol);
    selectedFileName = info.fileName();
    selectedFilePath = info.absoluteFilePath();
}

// "deneme_sinavi_3.pdf" becomes "deneme sinavi 3".
QString DenemeSinavTabani::dosyadanAd(const QString &dosyaAdi)
{
    QString ad = dosyaAdi;
    ad.remove(QStringLiteral(".pdf"));
    ad.replace(u'_', u' ');
    return ad;
}

// Puts the form's file and title into the fields pickPdfFile() fills and then takes the same
// upload path. The running check comes first, so a refused second submit leaves the current
// selection alone.
QCoro::Task<bool> DenemeSinavTabani::formdanYukle(Json govde)
{
    if (isUploading())
        co_return false;
    const QString yol = json::stringAt(govde, "pdf");
    // Clearing the path makes yuklemeYap() ask for a file instead of sending one chosen earlier.
    if (yol.isEmpty())
        selectedFilePath = QString();
    else
        dosyaSecildi(yol);
    sinavAdiController = json::stringAt(govde, "sinav_adi");
    QCoro::Task<bool> is = yuklemeYap();
    co_return co_await std::move(is);
}

void DenemeSinavTabani::clearSelection()
{
    selectedFileName = QString();
    selectedFilePath = QString();
    sinavAdiController = QString();
}

// Merely raises the flag shared with the reader; yuklemeYap() tidies up once the read returns as
// cancelled. Before the first upload there is no flag to raise.
void DenemeSinavTabani::okumayiIptalEt()
{
    if (m_okumaIptal)
        m_okumaIptal->store(true);
}

// 30 results with 2 new students and "TYT" give "30 öğrenci sonucu yüklendi (2 yeni öğrenci) —
// TYT". The second line appears when at least one sube or sinif was created.
QString DenemeSinavTabani::yuklemeMetni(const Json &veri)
{
    QString metin = QStringLiteral("%1 öğrenci sonucu yüklendi (%2 yeni öğrenci) — %3")
                        .arg(sayiMetni(json::member(veri, "toplam_ogrenci")),
                             sayiMetni(json::member(veri, "yeni_ogrenci")),
                             json::stringAt(veri, "puan_turu"));
    const double sube = sayi(veri, "sube_olusturulan");
    const double sinif = sayi(veri, "sinif_olusturulan");
    if (sube > 0 || sinif > 0)
        metin += QStringLiteral("\n%1 şube, %2 sınıf oluşturuldu")
                     .arg(sayiMetni(json::member(veri, "sube_olusturulan")),
                          sayiMetni(json::member(veri, "sinif_olusturulan")));
    return metin;
}

QCoro::Task<> DenemeSinavTabani::uploadPdf()
{
    co_await yuklemeYap();
}

// Works in two stages: the PDF's text is read here, then text and file go to the server together.
// True comes back only when the server's reply was accepted; the other outcomes give false, with a
// message unless the upload was cancelled, already running or overtaken by a sign-out.
QCoro::Task<bool> DenemeSinavTabani::yuklemeYap()
{
    const QString yol = selectedFilePath();
    if (yol.isEmpty()) {
        OfisBildirim::hata(QStringLiteral("Lütfen bir PDF dosyası seçin"));
        co_return false;
    }
    if (isUploading())
        co_return false;
    const qint64 kurum = kurumId();
    if (kurum <= 0) {
        OfisBildirim::hata(kOturumYok);
        co_return false;
    }
    auto self = shared_from_this();
    const Nesil nesil = simdikiNesil();
    // Title and file name are copied before the first await, so edits to the form during the
    // upload do not change what is sent.
    const QString ad = sinavAdiController().trimmed();
    const QString dosyaAdi = selectedFileName();
    Mesgul yazim(this, true);
    isUploading = true;
    uploadStatus = QStringLiteral("PDF okunuyor...");
    uploadResult = std::nullopt;
    okumaIlerlemesi = QString();
    iz(QStringLiteral("📤 PDF yükleniyor: %1 | kurum=%2").arg(dosyaAdi).arg(kurum));
    const auto bitir = [this] {
        isUploading = false;
        uploadStatus = QString();
        okumaIlerlemesi = QString();
    };

    // A new flag for each upload, so an earlier cancellation cannot stop this one.
    m_okumaIptal = std::make_shared<std::atomic_bool>(false);
    QPointer<QObject> baglam(this);
    QCoro::Task<PdfMetin::Sonuc> okuma = PdfMetin::oku(yol, baglam, [this](int i, int n) {
        okumaIlerlemesi = QStringLiteral("Sayfa %1 / %2").arg(i).arg(n);
    }, m_okumaIptal);
    const PdfMetin::Sonuc metin = co_await std::move(okuma);
    // Leaves without bitir() on purpose of order: sifirla() clears the same fields, and a late
    // reset here could wipe the progress of an upload begun by the next institution.
    if (!ayniKurum(nesil) || isClosed())
        co_return false;
    if (metin.iptal) {
        bitir();
        co_return false;
    }
    if (!metin.hata.isEmpty()) {
        bitir();
        iz(QStringLiteral("⚠️ PDF metin çıkarma hatası: ") + metin.hata);
        OfisBildirim::hata(metin.hata);
        co_return false;
    }
    iz(QStringLiteral("📄 PDF metin çıkarıldı: %1 karakter, %2 satır, %3 sayfa")
           .arg(metin.metin.size())
           .arg(metin.metin.count(u'\n') + 1)
           .arg(metin.sayfa));
    // The extracted text is part of the request, so a PDF that yields nothing but white space
    // stops before the server is asked.
    if (metin.metin.trimmed().isEmpty()) {
        bitir();
        iz(QStringLiteral("❌ PDF'den metin çıkarılamadı"));
        OfisBildirim::hata(m_ayar.metinYok);
        co_return false;
    }

    uploadStatus = QStringLiteral("Sunucuya yükleniyor...");
    KurumEgitimApiService::SonucPdf pdf{kurum, ad, yol, dosyaAdi, metin.metin};
    QCoro::Task<ApiResponse> istek = m_ayar.yukle(std::move(pdf));
    const ApiResponse r = co_await std::move(istek);
    if (!ayniKurum(nesil) || isClosed())
        co_return false;
    // The upload state and then the busy token are released before any message, so the form can be
    // used again while the message shows.
    bitir();
    yazim = Mesgul();
    iz(QStringLiteral("📥 Yükleme yanıtı: success=%1 | status=%2")
           .arg(r.success ? QStringLiteral("true") : QStringLiteral("false"))
           .arg(r.statusCode));
    const Json &veri = r.payload();
    if (!r.success || !veri.is_object()) {
        QString mesaj = !r.success && m_ayar.yuklemeHatasi ? m_ayar.yuklemeHatasi(r) : r.message;
        // Reached with success set when the payload is not an object; the reply's own message
        // would then describe a success, so the general text replaces it.
        if (r.success || mesaj.isEmpty())
            mesaj = KurumListeController::kBeklenmeyen;
        iz(QStringLiteral("❌ PDF yükleme başarısız: ") + mesaj);
        OfisBildirim::Stil stil = OfisBildirim::stil(Ofis::Bildirim::kontrol);
        // Zero or less keeps the style's own duration.
        if (m_ayar.yuklemeHataSuresi.count() > 0)
            stil.hataSuresi = m_ayar.yuklemeHataSuresi;
        OfisBildirim::goster(stil, OfisBildirim::Tur::hata, mesaj);
        co_return false;
    }
    uploadResult = veri;
    // The form is emptied after a success only; after a failure file and title stay for another
    // try.
    clearSelection();
    // Started without waiting, so the success message does not depend on the list being read
    // again.
    Guarded::start(loadSinavlar());
    OfisBildirim::goster(yuklemeStili(5s), OfisBildirim::Tur::basari,
                         m_ayar.yuklemeBasarisi ? m_ayar.yuklemeBasarisi(veri) : yuklemeMetni(veri));
    iz(QStringLiteral("✅ PDF yükleme başarılı"));
    co_return true;
}

void DenemeSinavTabani::sinavSil(qint64 sinavId)
{
    UserNotifier *n = UserNotifier::current();
    if (!n)
        return;
    // The question can outlive the controller. The weak pointer does not keep it alive, and an
    // answer that comes too late does nothing.
    const std::weak_ptr<Controller> zayif = weak_from_this();
    n->confirm(QStringLiteral("Sınavı Sil"),
               m_ayar.silmeSorusu,
               QStringLiteral("Sil"), UserNotifier::Action::destructive, [zayif, sinavId](bool evet) {
                   if (!evet)
                       return;
                   if (auto c = std::static_pointer_cast<DenemeSinavTabani>(zayif.lock()))
                       Guarded::start(sonucsuz(c->sinaviSil(sinavId)));
               });
}

QCoro::Task<bool> DenemeSinavTabani::sinaviSil(qint64 sinavId)
{
    iz(QStringLiteral("🗑️ Sınav siliniyor: sinav_id=%1").arg(sinavId));
    auto self = shared_from_this();
    Gonderim g;
    // The body built below holds just sinav_id; kurum_id is read from the body gonder() hands to
    // this function.
    g.istek = [this](const Json &b) {
        return m_ayar.sil(json::intAt(b, "kurum_id"), json::intAt(b, "sinav_id"));
    };
    g.basari = m_ayar.silindi;
    g.basariBasligi = QStringLiteral("Silindi");
    QCoro::Task<bool> is = gonder(Json{{"sinav_id", sinavId}}, g);
    const bool ok = co_await std::move(is);
    if (ok && !isClosed()) {
        iz(QStringLiteral("✅ Sınav silindi: sinav_id=%1").arg(sinavId));
        // Any successful deletion empties the shown results, whichever exam they belong to.
        sonuclar = Rows();
        selectedSinav = std::nullopt;
    }
    co_return ok;
}

// Accepts a relative path and nothing else: a backslash, a leading slash, an empty part, "." or
// ".." gives no address, so "a/../b.pdf" is refused. "2/deneme 1.pdf" becomes "2/deneme%201.pdf"
// behind the configured folder.
std::optional<QString> DenemeSinavTabani::getPdfUrl(const Json &sinav) const
{
    const QString dosya = json::stringAt(sinav, "pdf_dosya");
    if (dosya.isEmpty() || dosya.contains(u'\\') || dosya.startsWith(u'/'))
        return std::nullopt;
    const QStringList parcalar = dosya.split(u'/');
    QStringList kodlu;
    for (const QString &p : parcalar) {
        if (p.isEmpty() || p == u".." || p == u".")
            return std::nullopt;
        // Encoded part by part, since encoding the whole path would turn its slashes into %2F.
        kodlu.append(QString::fromLatin1(QUrl::toPercentEncoding(p)));
    }
    return ApiBase::endpoint(m_ayar.pdfKlasoru + kodlu.join(u'/'));
}

QString DenemeSinavTabani::baslik(const Json &sinav) const
{
    const QString ad = json::stringAt(sinav, "sinav_adi");
    return ad.isEmpty() ? m_ayar.varsayilanBaslik : ad;
}

void DenemeSinavTabani::sifirla()
{
    // Asks a running PDF read to stop; the upload coroutine waiting for it then ends at its own
    // checks.
    okumayiIptalEt();
    KurumListeController::sifirla();
    isUploading = false;
    uploadStatus = QString();
    okumaIlerlemesi = QString();
    sonuclar = Rows();
    selectedSinav = std::nullopt;
    uploadResult = std::nullopt;
    clearSelection();
    // The rows are already empty here, so the watch on sortAscending finds nothing to sort.
    sortCriteria = QStringLiteral("puan");
    sortAscending = false;
    gecmisSonuclar = Rows();
    selectedGecmisSinavlar = QSet<qint64>();
    isLoadingGecmis = false;
}

// Falls back to a fixed word, where baslik() takes the one from the settings.
QString DenemeSinavTabani::sinavAdi(const Json &sinav)
{
    const QString ad = json::stringAt(sinav, "sinav_adi");
    return ad.isEmpty() ? QStringLiteral("Sınav") : ad;
}

// A null count shows as "0 öğrenci".
QString DenemeSinavTabani::katilimciMetni(const Json &sinav)
{
    const Json &katilimci = json::member(sinav, "toplam_katilimci");
    return QStringLiteral("%1 öğrenci").arg(katilimci.is_null() ? QStringLiteral("0") : json::toString(katilimci));
}
