/*
 * Builds the one-column YKS page as data: an upload form, the last upload's report, the exam list
 * and the chosen exam's results, which the base view draws over the shared controller. The card
 * functions turn one JSON row into a card, and the page declaration ties them to the controller's
 * lists. Menu entries and taps carry text codes; the same codes key the row actions, which run the
 * controller's steps. The chosen exam lives in the controller's `selectedSinav`, which both the
 * tinted exam card and the heading of the results read.
 */
#include "kurum_deneme_sinav_view.h"

#include "modules/kurum/controllers/kurum_deneme_sinav_controller.h"
#include "modules/ortak/models/deneme_sonuc_kurallari.h"
#include "theme/renkler.h"

#include <QFileInfo>

using namespace Ofis;

namespace {
// QColor::fromRgb ignores the alpha byte, so these colours are opaque whatever their leading FF
// says; a translucent one needs its alpha given apart, as the card edges below do.
const QColor kVurgu = QColor::fromRgb(0xFF99C45B);
const QColor kAltin = QColor::fromRgb(0xFFFFD700);
const QColor kGumus = QColor::fromRgb(0xFFC0C0C0);
const QColor kBronz = QColor::fromRgb(0xFFCD7F32);
const QColor kSiraGri = QColor::fromRgb(0xFF8A8678);
// These codes join the parts of the page: the upload form is stored and opened under the first,
// and the others are put into a card's menu and looked up again among the row actions. A code used
// on a card needs an action inserted under the same text.
const QString kYukle = QStringLiteral("yukle");
const QString kSil = QStringLiteral("sil");
const QString kSonuclar = QStringLiteral("sonuclar");
const QString kPdfGoruntule = QStringLiteral("pdf_goruntule");
const QString kPdfIndir = QStringLiteral("pdf_indir");

QString tekOndalik(double v)
{
    return QString::number(v, 'f', 1);
}

// A rank value compared with 0 as a number; shown as its text, "-" when missing.
QString siraMetni(const Json &satir, const char *anahtar)
{
    const Json &v = json::member(satir, anahtar);
    return v.is_null() ? QStringLiteral("-") : json::toString(v);
}

// A count of the report as its text, "0" when missing.
QString sayiMetni(const Json &r, const char *anahtar)
{
    const Json &v = json::member(r, anahtar);
    return v.is_null() ? QStringLiteral("0") : json::toString(v);
}

// A row action that runs the controller's step on the exam's id.
std::function<QCoro::Task<bool>(const Json &)>
sinavIcin(std::weak_ptr<KurumDenemeSinavController> zayif, QCoro::Task<bool> (DenemeSinavTabani::*adim)(qint64))
{
    // The action holds the controller weakly and does nothing, answering false, once it is gone.
    // While the step runs, the locked `c` lives in the coroutine's frame and keeps the controller
    // alive. The id is read from `sinav` before the first suspension, so neither the row reference
    // nor the captures are touched after the wait. `c.get()` is needed because shared_ptr has no
    // `->*`.
    return [zayif, adim](const Json &sinav) -> QCoro::Task<bool> {
        const auto c = zayif.lock();
        if (!c)
            co_return false;
        QCoro::Task<bool> is = (c.get()->*adim)(satirId(sinav));
        co_return co_await std::move(is);
    };
}

// A row action that runs the controller's stored-PDF step on the exam row.
std::function<QCoro::Task<bool>(const Json &)>
pdfIcin(std::weak_ptr<KurumDenemeSinavController> zayif, QCoro::Task<> (DenemeSinavTabani::*adim)(Json))
{
    // Differs from the id actions in two ways: the step takes the whole row by value, so it owns
    // its copy while it waits, and it reports no result, so this answers true once it has
    // finished.
    return [zayif, adim](const Json &sinav) -> QCoro::Task<bool> {
        const auto c = zayif.lock();
        if (!c)
            co_return false;
        QCoro::Task<> is = (c.get()->*adim)(sinav);
        co_await std::move(is);
        co_return true;
    };
}

Form yuklemeFormu()
{
    Form f;
    f.baslik = QStringLiteral("Deneme Sınavı Yükle");
    f.onay = QStringLiteral("Yükle ve İşle");
    f.alanlar = {
        {.anahtar = QStringLiteral("sinav_adi"), .etiket = QStringLiteral("Sınav Adı"),
         .ipucu = QStringLiteral("Sınav Adı (boş bırakılırsa PDF'den alınır)"), .kirp = true},
        {.tur = AlanTuru::dosya, .anahtar = QStringLiteral("pdf"), .etiket = QStringLiteral("PDF Dosyası"),
         .ipucu = QStringLiteral("PDF dosyası seçmek için tıklayın"),
         .zorunlu = QStringLiteral("Lütfen bir PDF dosyası seçin"), .dosyaFiltresi = QStringLiteral("PDF (*.pdf)")},
    };
    // A name left empty comes from the picked file.
    f.degisince = [](Girdi &g, const QString &anahtar) {
        const QString ad = QStringLiteral("sinav_adi");
        // Runs for a change of any field but acts only when a file was picked while the name is
        // empty, so typed text is never replaced. Picking a second file also keeps the name taken
        // from the first, since the field is no longer empty by then. `fileName()` drops the
        // folders first.
        if (anahtar == u"pdf" && g.value(ad).isEmpty() && !g.value(anahtar).isEmpty())
            g[ad] = DenemeSinavTabani::dosyadanAd(QFileInfo(g.value(anahtar)).fileName());
    };
    return f;
}
} // namespace

qint64 KurumDenemeSinavView::sinavId(const Json &sinav)
{
    return satirId(sinav);
}

Kart KurumDenemeSinavView::sinavKarti(const Json &s, qint64 seciliId)
{
    Kart k;
    k.id = sinavId(s);
    k.baslik = DenemeSinavTabani::sinavAdi(s);
    k.rozet = MaterialIcon::quiz;
    k.rozetRenk = kVurgu;
    k.plaka = true;
    // The tag falls back in order: `puan_turu`, then `sinav_turu`, then the fixed text "AYT" when
    // both are empty.
    QString tur = json::stringAt(s, "puan_turu");
    if (tur.isEmpty())
        tur = json::stringAt(s, "sinav_turu");
    k.isaret = tur.isEmpty() ? QStringLiteral("AYT") : tur;
    k.isaretRenk = kVurgu;
    k.satirlar.append({{{MaterialIcon::people, DenemeSinavTabani::katilimciMetni(s), {}},
                        {MaterialIcon::calendarToday, json::stringAt(s, "sinav_tarihi"), {}}}});
    const double kurum = json::doubleAt(s, "kurum_ortalama_puan");
    const double genel = json::doubleAt(s, "genel_ortalama_puan");
    // An average of 0 or a missing one counts as not known. With an institution average of 61.27
    // and no general one the line reads only "Kurum Ort: 61.3"; with neither, no empty line is
    // added.
    if (kurum > 0 || genel > 0) {
        Satir ort;
        if (kurum > 0)
            ort.parcalar.append({{}, QStringLiteral("Kurum Ort: ") + tekOndalik(kurum), {}});
        if (genel > 0)
            ort.parcalar.append({{}, QStringLiteral("Genel Ort: ") + tekOndalik(genel), {}});
        k.satirlar.append(ort);
    }
    k.menu.append({QStringLiteral("Sonuçları Gör"), MaterialIcon::assessment, {}, kSonuclar});
    if (!json::stringAt(s, "pdf_dosya").isEmpty()) {
        k.menu.append({QStringLiteral("PDF Görüntüle"), MaterialIcon::pictureAsPdf, {}, kPdfGoruntule});
        k.menu.append({QStringLiteral("PDF İndir"), MaterialIcon::download, {}, kPdfIndir});
    }
    k.menu.append({QStringLiteral("Sil"), MaterialIcon::deleteOutline, Renkler::kirmizi600, kSil});
    k.dugme = MaterialIcon::moreVert;
    k.dugmeIpucu = QStringLiteral("Seçenekler");
    k.silEylemi = kSil;
    // The caller passes 0 when no exam is chosen, so the test for an id above 0 keeps a row
    // without a usable id from being tinted as if it were the chosen one. The edge's alpha of 77
    // out of 255 is about 30 percent.
    if (k.id > 0 && k.id == seciliId) {
        k.zemin = kVurgu;
        k.kenar = QColor(kVurgu.red(), kVurgu.green(), kVurgu.blue(), 77);
        k.kenarKalinligi = 1.5;
    }
    return k;
}

Kart KurumDenemeSinavView::sonucKarti(const Json &r, int sira)
{
    Kart k;
    k.id = satirId(r);
    const QColor renk = sira == 1 ? kAltin : sira == 2 ? kGumus : sira == 3 ? kBronz : kSiraGri;
    k.kutu = 40;
    k.kutuUst = QString::number(sira);
    k.rozetRenk = renk;
    k.plaka = true;
    k.baslik = json::stringAt(r, "ad_soyad");
    Satir alt;
    const QString sube = json::stringAt(r, "sube");
    if (!sube.isEmpty())
        alt.parcalar.append({{}, sube, {}});
    if (DenemeSinavTabani::sayi(r, "siralama_genel") > 0)
        alt.parcalar.append({{}, QStringLiteral("Genel: ") + siraMetni(r, "siralama_genel"), {}});
    if (!alt.parcalar.isEmpty())
        k.satirlar.append(alt);
    // The score is rounded to two decimals and the net to one: 345.678 and 61.27 show as "345.68"
    // and "61.3 net".
    k.deger = QString::number(DenemeSinavTabani::sayi(r, "puan"), 'f', 2);
    k.degerRenk = kVurgu.darker(140);
    k.degerAlt = tekOndalik(DenemeSinavTabani::sayi(r, "toplam_net")) + QStringLiteral(" net");
    for (const QString &c : DenemeSonucKurallari::chipler(r))
        k.cipler.append({{}, c, kVurgu.darker(130)});
    // A class or an institution rank above 0 brings the whole line; a branch or general rank alone
    // does not. Missing ranks then show as "-": class 3, institution 12 and general 450 without a
    // branch rank give "Sınıf: 3 | Şube: - | Kurum: 12 | Genel: 450".
    if (DenemeSinavTabani::sayi(r, "siralama_sinif") > 0 || DenemeSinavTabani::sayi(r, "siralama_kurum") > 0)
        k.satirlar.append({{{{},
                             QStringLiteral("Sıra — Sınıf: %1 | Şube: %2 | Kurum: %3 | Genel: %4")
                                 .arg(siraMetni(r, "siralama_sinif"), siraMetni(r, "siralama_sube"),
                                      siraMetni(r, "siralama_kurum"), siraMetni(r, "siralama_genel")),
                             {}}}});
    return k;
}

Kart KurumDenemeSinavView::yuklemeKarti(const Json &r)
{
    Kart k;
    const QString ad = json::stringAt(r, "sinav_adi");
    k.baslik = QStringLiteral("✓ ") + (ad.isEmpty() ? QStringLiteral("Sınav") : ad);
    k.zemin = kVurgu;
    k.kenar = QColor(kVurgu.red(), kVurgu.green(), kVurgu.blue(), 77);
    // Adds one line of two parts, the label and then the value in its own colour. The order of the
    // calls below is the order on the card.
    const auto ekle = [&](const QString &etiket, const QString &deger) {
        k.satirlar.append({{{{}, etiket + QStringLiteral(": "), {}}, {{}, deger, Renkler::finansKoyuYazi}}});
    };
    ekle(QStringLiteral("Toplam Öğrenci"), sayiMetni(r, "toplam_ogrenci"));
    ekle(QStringLiteral("Yeni Oluşturulan"), sayiMetni(r, "yeni_ogrenci"));
    ekle(QStringLiteral("Mevcut Öğrenci"), sayiMetni(r, "mevcut_ogrenci"));
    // The three counts above are shown even at 0, while created branches and classes get a line
    // only when there were some.
    if (json::doubleAt(r, "sube_olusturulan") > 0)
        ekle(QStringLiteral("Şube Oluşturuldu"), sayiMetni(r, "sube_olusturulan"));
    if (json::doubleAt(r, "sinif_olusturulan") > 0)
        ekle(QStringLiteral("Sınıf Oluşturuldu"), sayiMetni(r, "sinif_olusturulan"));
    if (json::has(r, "puan_turu"))
        ekle(QStringLiteral("Puan Türü"), json::stringAt(r, "puan_turu"));
    if (json::has(r, "sinav_tarihi"))
        ekle(QStringLiteral("Sınav Tarihi"), json::stringAt(r, "sinav_tarihi"));
    // This asks for the `katilim` object itself, so a general participation of 0 still gets its
    // line.
    if (json::has(r, "katilim"))
        ekle(QStringLiteral("Genel Katılım"), sayiMetni(json::member(r, "katilim"), "genel"));
    return k;
}

Sayfa KurumDenemeSinavView::sayfa(std::shared_ptr<KurumDenemeSinavController> c)
{
    Sayfa s;
    s.baslik = QStringLiteral("YKS Deneme");
    s.iz = {QStringLiteral("Kurum")};
    s.duzen = Duzen::kolon;

    SayfaFormu yukleme;
    yukleme.form = yuklemeFormu();
    yukleme.aciklama = QStringLiteral("PDF formatındaki sonuç raporunu yükleyin");
    yukleme.onayIkonu = MaterialIcon::uploadFile;
    yukleme.ekle = [c](Json govde) { return c->formdanYukle(std::move(govde)); };
    // The return type is spelled out because a lambda would otherwise return a copy of the value
    // instead of a reference to the controller's own. The captured shared pointer keeps that value
    // alive for as long as the form holds this function.
    yukleme.ilerleme = [c](KurumListeController &) -> const Rx<QString> & { return c->yuklemeAdimi; };
    s.formlar.insert(kYukle, yukleme);
    s.sayfaFormu = kYukle;

    Bolum rapor;
    rapor.liste = DenemeSinavTabani::kYuklemeRaporu;
    rapor.kart = &KurumDenemeSinavView::yuklemeKarti;

    Bolum sinavlar;
    sinavlar.baslik = QStringLiteral("Deneme Sınavları");
    sinavlar.liste = DenemeSinavTabani::kSinavlar;
    sinavlar.bosMetin = QStringLiteral("Henüz deneme sınavı yüklenmemiş\nYukarıdan PDF yükleyerek başlayın");
    // Shared by the cards, the heading and the row actions below, so that none of them keeps the
    // controller alive. Once it is gone the cards are drawn untinted and the heading falls back to
    // "Sonuçlar".
    const std::weak_ptr<KurumDenemeSinavController> zayif = c;
    sinavlar.kart = [zayif](const Json &sinav) {
        const auto c = zayif.lock();
        const std::optional<Json> secili = c ? c->selectedSinav() : std::nullopt;
        return sinavKarti(sinav, secili ? sinavId(*secili) : 0);
    };
    // The tint depends on the chosen exam, which is not part of the rows, so the section names
    // that signal as a further reason to refresh.
    sinavlar.tazele = [c](KurumListeController &) { return c->selectedSinav.notifier(); };
    sinavlar.dokunma = kSonuclar;

    Bolum sonuclar;
    sonuclar.liste = DenemeSinavTabani::kSonuclar;
    sonuclar.siraliKart = &KurumDenemeSinavView::sonucKarti;
    sonuclar.baslikMetni = [zayif](KurumListeController &) {
        const auto c = zayif.lock();
        const std::optional<Json> secili = c ? c->selectedSinav() : std::nullopt;
        const QString ad = secili ? json::stringAt(*secili, "sinav_adi") : QString();
        return ad.isEmpty() ? QStringLiteral("Sonuçlar") : ad + QStringLiteral(" — Sonuçlar");
    };
    sonuclar.sayi = [](qsizetype n) { return QStringLiteral("%1 öğrenci").arg(n); };
    s.bolumler = {rapor, sinavlar, sonuclar};

    SatirEylemi sonucGor;
    // Tapping an exam card and choosing this menu entry share one code, so both load the results
    // through this action.
    sonucGor.calistir = sinavIcin(zayif, &DenemeSinavTabani::loadSonuclar);
    sonucGor.menu = QStringLiteral("Sonuçları Gör");
    s.satirEylemleri.insert(kSonuclar, sonucGor);
    SatirEylemi goruntule;
    goruntule.calistir = pdfIcin(zayif, &DenemeSinavTabani::openPdf);
    goruntule.menu = QStringLiteral("PDF Görüntüle");
    s.satirEylemleri.insert(kPdfGoruntule, goruntule);
    SatirEylemi indir;
    indir.calistir = pdfIcin(zayif, &DenemeSinavTabani::downloadPdf);
    indir.menu = QStringLiteral("PDF İndir");
    s.satirEylemleri.insert(kPdfIndir, indir);
    SatirEylemi sil;
    sil.soru = {QStringLiteral("Sınavı Sil"),
                [](const Json &) { return QStringLiteral("Bu sınav ve tüm sonuçları silinecek. Emin misiniz?"); }};
    sil.calistir = sinavIcin(zayif, &DenemeSinavTabani::sinaviSil);
    sil.menu = QStringLiteral("Sil");
    s.satirEylemleri.insert(kSil, sil);
    return s;
}

// `sayfa` is static, so it can build the page as an argument before the base class is constructed.
KurumDenemeSinavView::KurumDenemeSinavView(QWidget *parent)
    : OfisSayfaView(KurumDenemeSinavController::bul(), sayfa(KurumDenemeSinavController::bul()), parent)
{
    setObjectName(QStringLiteral("kurumDenemeSinavView"));
}
