/*
 * Shows a catalogue of staff reports as cards that export to PDF or copy CSV or JSON to the
 * clipboard, with a management summary above them. katalog binds each report to a controller's
 * list, doldur turns the catalogue into rows and totals, and sayfa maps a pressed card back to its
 * report by row id. CSV and JSON text is made on a worker from a copy of the rows, one copy at a
 * time across the program through the file's static state. Destroying the tab cancels the running
 * copy and export.
 */
#include "raporlama_tab.h"

#include "ik_analitik_tab.h"
#include "personel_sekme_ortak.h"

#include "core/clock.h"
#include "core/csv_writer.h"
#include "modules/kurum/controllers/kurum_personel_analitik_controller.h"
#include "modules/kurum/controllers/kurum_personel_bildirim_controller.h"
#include "modules/kurum/controllers/kurum_personel_cikarma_controller.h"
#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/controllers/kurum_personel_egitim_controller.h"
#include "modules/kurum/controllers/kurum_personel_export_service.h"
#include "modules/kurum/controllers/kurum_personel_izin_controller.h"
#include "modules/kurum/controllers/kurum_personel_maas_controller.h"
#include "modules/kurum/controllers/kurum_personel_mesai_controller.h"
#include "modules/kurum/controllers/kurum_personel_onboarding_controller.h"
#include "modules/kurum/controllers/kurum_personel_performans_controller.h"
#include "modules/kurum/controllers/kurum_personel_sigorta_controller.h"
#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "modules/kurum/controllers/ofis/ofis_is.h"
#include "platform/clipboard.h"

#include <QPointer>
#include <QRegularExpression>

#include <cmath>

using namespace Ofis;

namespace {

const QString kRaporlar = QStringLiteral("raporlar");
const QString kOzet = QStringLiteral("ozet");

// Static and not a member, so it holds across tab instances. KopyaKilidi sets and clears it.
bool s_kopyalaniyor = false;
// The copy under way, so leaving the tab stops it.
QPointer<OfisIs> s_kopya;
// Tells a deliberate stop from a failed job: the destructor sets it, isciyle reads it and
// KopyaKilidi resets it.
bool s_kopyaIptal = false;

// The reports' "✅ Kopyalandı": green text on pale green, at the bottom.
const OfisBildirim::Stil &kopyaStili()
{
    // Built on first use, not at program start, and then reused.
    static const OfisBildirim::Stil s = [] {
        OfisBildirim::Stil st = OfisBildirim::stil(Bildirim::notrAlt);
        st.basariBasligi = QStringLiteral("✅ Kopyalandı");
        st.basariZemin = QColor(0xE8, 0xF2, 0xD6);
        st.basariYazi = PersonelRenk::yesil;
        st.ustte = false;
        return st;
    }();
    return s;
}

// A report over a list of a controller (`al` gives it): a fresh copy of
// the rows on each call, none once the controller is gone.
template<class C, class Al>
RaporlamaTab::Rapor rapor(const char *baslik, IconGlyph ikon, const std::shared_ptr<C> &c, Al al,
                          QCoro::Task<> (*pdf)())
{
    RaporlamaTab::Rapor r;
    r.baslik = QString::fromUtf8(baslik);
    r.ikon = ikon;
    // al returns the controller's reactive list and the second call reads its rows. The result is
    // returned by value, so later changes to the list do not reach it.
    r.satirlar = [w = std::weak_ptr<C>(c), al]() -> QList<Json> {
        const auto k = w.lock();
        return k ? al(*k)() : QList<Json>();
    };
    // Without a PDF function r.pdf stays empty, and exportPdf then uses the generic table.
    if (pdf)
        r.pdf = [pdf] { return pdf(); };
    // Read from the controller right away, so c must not be null here, although the rows above
    // cope with a controller that goes later.
    r.degisim = al(*c).notifier();
    return r;
}

// The text of a value the summary map holds; "-" when it is missing.
QString haritaDegeri(const Json &ozet, const char *anahtar)
{
    const Json &v = json::member(ozet, anahtar);
    // Numbers keep the form degerMetni gives them, so 3.0 reads "3.0" here.
    return v.is_null() ? QStringLiteral("-") : RaporlamaTab::degerMetni(v);
}

// Half away from zero, no grouping.
QString yuvarlakTutar(double d)
{
    // The cast to an integer avoids the default format for doubles, which would write 1234567 as
    // 1.23457e+06. 1234.5 becomes 1235 and -2.5 becomes -3.
    return QString::number(static_cast<qint64>(std::round(d)));
}

// Runs `yap` on a worker; its text, or none when the copy was stopped.
QCoro::Task<std::optional<QString>> isciyle(std::function<QString()> yap)
{
    // Owned by both the worker's function and this coroutine, so the string exists for whichever
    // of them finishes last.
    auto metin = std::make_shared<QString>();
    // A job of a single item with at most one worker; the item's index is not needed.
    auto is = std::make_unique<OfisIs>(1, [yap, metin](qsizetype) { *metin = yap(); }, OfisIs::Ayar{.enFazla = 1});
    // Set before the wait, so the tab's destructor can reach the job while it runs.
    s_kopya = is.get();
    QCoro::Task<OfisIs::Sonuc> bekle = is->calistir();
    const OfisIs::Sonuc sonuc = co_await std::move(bekle);
    s_kopya = nullptr;
    // The text counts just when the job neither failed nor was stopped. A stop stays silent, while
    // a failure shows its first error here, so callers need not report it again.
    if (s_kopyaIptal || sonuc.basarisiz > 0) {
        if (!s_kopyaIptal)
            OfisBildirim::hata(sonuc.ilkHata);
        co_return std::nullopt;
    }
    co_return *metin;
}

// While one copy runs another starts nothing.
struct KopyaKilidi
{
    // tutuldu is decided before the flag is changed, so it records whether this very object took
    // the lock.
    KopyaKilidi()
        : tutuldu(!s_kopyalaniyor)
    {
        if (tutuldu) {
            s_kopyalaniyor = true;
            // A new copy starts without a stop request left by an earlier one.
            s_kopyaIptal = false;
        }
    }
    ~KopyaKilidi()
    {
        // An object that was refused must not release the lock held by the copy still running.
        if (tutuldu) {
            s_kopyalaniyor = false;
            s_kopyaIptal = false;
        }
    }
    bool tutuldu;
};

} // namespace

// Turns a Json value into plain text for cells and summary lines, calling itself for nested
// values. Strings inside lists and maps get no quotes, so the result is for reading and not for
// parsing: [1, {"a": null}] becomes "[1, {a: }]".
QString RaporlamaTab::degerMetni(const Json &d)
{
    // Null gives an empty text; haritaDegeri catches it earlier to show "-".
    if (d.is_null())
        return QString();
    if (d.is_string())
        return QString::fromStdString(d.get<std::string>());
    if (d.is_boolean())
        return d.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    // Unsigned values are read as such, because one above 9223372036854775807 would not fit the
    // signed type.
    if (d.is_number_integer())
        return d.is_number_unsigned() ? QString::number(d.get<quint64>()) : QString::number(d.get<qint64>());
    if (d.is_number_float()) {
        const double x = d.get<double>();
        // The shortest digits that read back as the same number, so 0.1 stays "0.1".
        QString s = QString::number(x, 'g', QLocale::FloatingPointShortest);
        // Keeps a whole float distinct from an integer: 3.0 prints as "3" and gets ".0". Text that
        // already has a point or an exponent is left alone, as are infinity and NaN.
        if (std::isfinite(x) && !s.contains(u'.') && !s.contains(u'e'))
            s += QStringLiteral(".0");
        return s;
    }
    QStringList parcalar;
    if (d.is_array()) {
        for (const Json &o : d)
            parcalar << degerMetni(o);
        return u'[' + parcalar.join(QStringLiteral(", ")) + u']';
    }
    // Whatever is neither a scalar nor an array is written as key and value pairs.
    for (auto it = d.begin(); it != d.end(); ++it)
        parcalar << QString::fromStdString(it.key()) + QStringLiteral(": ") + degerMetni(it.value());
    return u'{' + parcalar.join(QStringLiteral(", ")) + u'}';
}

// The first row alone sets the columns and their order. After a first row with a and b, a row with
// just a gets an empty cell for b, and a key that appears first in a later row gets no column.
QString RaporlamaTab::csvMetni(const QList<Json> &satirlar)
{
    // No rows give no text at all, not even a header.
    if (satirlar.isEmpty())
        return QString();
    QStringList basliklar;
    // The raw keys are kept beside the headings, so the lookup in each row needs no conversion
    // back from QString.
    std::vector<std::string> anahtarlar;
    const Json &ilk = satirlar.first();
    if (ilk.is_object()) {
        for (auto it = ilk.begin(); it != ilk.end(); ++it) {
            anahtarlar.push_back(it.key());
            basliklar << QString::fromStdString(it.key());
        }
    }
    // The formula guard holds here too; a carriage return is quoted like a
    // line feed, so a spreadsheet keeps the row whole.
    const CsvWriter::Dialect d = CsvWriter::comma();
    QString out = CsvWriter::headerLine(basliklar, d);
    for (const Json &r : satirlar) {
        QStringList hucreler;
        hucreler.reserve(qsizetype(anahtarlar.size()));
        // Cells follow the header's key order, not the order within the row, which keeps the
        // columns aligned.
        for (const std::string &k : anahtarlar)
            hucreler << degerMetni(json::member(r, k));
        out += CsvWriter::line(hucreler, d);
    }
    return out;
}

QString RaporlamaTab::jsonMetni(const QList<Json> &satirlar)
{
    Json dizi = Json::array();
    for (const Json &r : satirlar)
        dizi.push_back(r);
    // Indented by two spaces, with Turkish letters left unescaped. The replace handler turns
    // invalid UTF-8 into the replacement character, where the default would throw. An empty list
    // gives "[]".
    return QString::fromStdString(dizi.dump(2, ' ', false, Json::error_handler_t::replace));
}

// The time is passed in, so the same arguments give the same text within one time zone. Missing
// map values show as "-", and a missing turnover as "-%".
QString RaporlamaTab::ozetRaporMetni(const Json &o, double net, double maliyet, const QDateTime &an)
{
    const QDateTime yerel = an.toLocalTime();
    QString tarih = yerel.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    // Both amounts keep two decimals, so 1234.5 is written as 1234.50 ₺; the boxes on the page
    // round to whole numbers instead.
    QStringList satirlar{
        QStringLiteral("═══ İK YÖNETİCİ ÖZET RAPORU ═══"),
        QStringLiteral("Tarih: ") + tarih,
        QStringLiteral("Aktif Personel: ") + haritaDegeri(o, "aktif"),
        QStringLiteral("Pasif/Ayrılan: ") + haritaDegeri(o, "pasif"),
        QStringLiteral("Turnover: ") + haritaDegeri(o, "turnover") + u'%',
        QStringLiteral("Ort. Performans: ") + haritaDegeri(o, "ort_performans"),
        QStringLiteral("Devamsızlık (yıllık gün): ") + haritaDegeri(o, "devamsizlik_gun"),
        QStringLiteral("Toplam Net Maaş: ") + QString::number(net, 'f', 2) + QStringLiteral(" ₺"),
        QStringLiteral("Toplam İşveren Maliyet: ") + QString::number(maliyet, 'f', 2) + QStringLiteral(" ₺"),
        QStringLiteral("Aktif Onboarding: ") + haritaDegeri(o, "aktif_onboarding"),
        QStringLiteral("Bekleyen Talep: ") + haritaDegeri(o, "bekleyen_talep"),
        QStringLiteral("Sertifika Dolacak (30g): ") + haritaDegeri(o, "sertifika_dolacak"),
        QStringLiteral("Sözleşme Yaklaşan (60g): ") + haritaDegeri(o, "sozlesme_yaklasan"),
    };
    return satirlar.join(u'\n') + u'\n';
}

bool RaporlamaTab::kopyaSuruyor()
{
    return s_kopyalaniyor;
}

// Each entry pairs a title and icon with the list it reads and its PDF function. The order
// matters: doldur numbers the cards by position and the card actions find the report by that
// number.
QList<RaporlamaTab::Rapor> RaporlamaTab::katalog()
{
    using S = KurumPersonelExportService;
    const auto p = KurumPersonelController::bul();
    const auto iz = KurumPersonelIzinController::bul();
    const auto me = KurumPersonelMesaiController::bul();
    const auto ma = KurumPersonelMaasController::bul();
    const auto si = KurumPersonelSigortaController::bul();
    const auto ci = KurumPersonelCikarmaController::bul();
    const auto pe = KurumPersonelPerformansController::bul();
    const auto eg = KurumPersonelEgitimController::bul();
    const auto on = KurumPersonelOnboardingController::bul();
    const auto bi = KurumPersonelBildirimController::bul();
    // The lambdas return a reference to the reactive list itself, since rapor needs both its rows
    // and its notifier. The entries from "Departman Özeti" on all read the staff list: their
    // count, CSV and JSON are those of the staff, and just the PDF differs.
    return {
        rapor("Personel Listesi", MaterialIcon::people, p, [](auto &k) -> auto & { return k.personeller; }, &S::exportPersonelListePdf),
        rapor("İzin Listesi", MaterialIcon::beachAccess, iz, [](auto &k) -> auto & { return k.izinler; }, &S::exportIzinPdf),
        rapor("Mesai Kayıtları", MaterialIcon::accessTime, me, [](auto &k) -> auto & { return k.mesaiKayitlari; },
              &S::exportMesaiPdf),
        rapor("Vardiyalar", MaterialIcon::eventRepeat, me, [](auto &k) -> auto & { return k.vardiyalar; }, nullptr),
        rapor("Maaş Ayarları", MaterialIcon::payments, ma, [](auto &k) -> auto & { return k.maasAyarlari; }, &S::exportMaasPdf),
        rapor("Bordrolar", MaterialIcon::receiptLong, ma, [](auto &k) -> auto & { return k.bordrolar; }, &S::exportMaasPdf),
        rapor("Sigorta Kayıtları", MaterialIcon::healthAndSafety, si, [](auto &k) -> auto & { return k.sigortalar; },
              &S::exportSigortaPdf),
        rapor("İşten Çıkarma", MaterialIcon::exitToApp, ci, [](auto &k) -> auto & { return k.cikarmalar; },
              &S::exportCikarmaPdf),
        rapor("Performans Değerlendirme", MaterialIcon::trendingUp, pe,
              [](auto &k) -> auto & { return k.degerlendirmeler; }, &S::exportPerformansPdf),
        rapor("Eğitim Katalog", MaterialIcon::school, eg, [](auto &k) -> auto & { return k.egitimler; }, &S::exportEgitimPdf),
        rapor("Eğitim Atamaları", MaterialIcon::assignment, eg, [](auto &k) -> auto & { return k.atamalar; },
              &S::exportEgitimPdf),
        rapor("Sertifikalar", MaterialIcon::workspacePremium, eg, [](auto &k) -> auto & { return k.sertifikalar; },
              &S::exportEgitimPdf),
        rapor("Sözleşmeler", MaterialIcon::assignmentInd, eg, [](auto &k) -> auto & { return k.sozlesmeler; },
              &S::exportEgitimPdf),
        rapor("Onboarding", MaterialIcon::flag, on, [](auto &k) -> auto & { return k.surecler; }, &S::exportOnboardingPdf),
        rapor("Bildirimler", MaterialIcon::notifications, bi, [](auto &k) -> auto & { return k.bildirimler; },
              &S::exportBildirimTalepPdf),
        rapor("Talepler", MaterialIcon::mail, bi, [](auto &k) -> auto & { return k.talepler; }, &S::exportBildirimTalepPdf),
        rapor("Departman Özeti", MaterialIcon::accountTree, p, [](auto &k) -> auto & { return k.personeller; }, &S::exportDepartmanPdf),
        rapor("Pozisyon Özeti", MaterialIcon::work, p, [](auto &k) -> auto & { return k.personeller; }, &S::exportPozisyonPdf),
        rapor("Kıdem & Yıllık İzin", MaterialIcon::timeline, p, [](auto &k) -> auto & { return k.personeller; }, &S::exportKidemPdf),
        rapor("Doğum Günleri", MaterialIcon::cake, p, [](auto &k) -> auto & { return k.personeller; }, &S::exportDogumGunuPdf),
        rapor("İş Yıl Dönümleri", MaterialIcon::celebration, p, [](auto &k) -> auto & { return k.personeller; }, &S::exportYilDonumuPdf),
        rapor("İK Genel Özet", MaterialIcon::summarize, p, [](auto &k) -> auto & { return k.personeller; }, &S::exportGenelOzetPdf),
    };
}

QCoro::Task<> RaporlamaTab::exportPdf(Rapor r)
{
    // A report's own PDF function builds its content itself; r.satirlar is not read on this path.
    if (r.pdf) {
        QCoro::Task<> is = r.pdf();
        co_await std::move(is);
        co_return;
    }
    // Reports without one, such as "Vardiyalar", are exported as a generic table of their current
    // rows under their title.
    QCoro::Task<> is = KurumPersonelExportService::exportGenericPdf(r.satirlar(), r.baslik);
    co_await std::move(is);
}

namespace {
// A copy of the report's rows as `metni` writes them, made on a worker and
// put on the clipboard once; only the CSV says "Boş" for no rows.
QCoro::Task<> kopyala(RaporlamaTab::Rapor r, bool csv)
{
    // Lives in the coroutine's frame, so the lock is held across the wait and released at
    // whichever co_return ends the copy.
    const KopyaKilidi kilit;
    if (!kilit.tutuldu)
        co_return;
    // Taken before the worker starts. The worker reads this copy and never the controller, whose
    // lists may change meanwhile.
    const QList<Json> satirlar = r.satirlar();
    // JSON goes on without rows and copies "[]".
    if (csv && satirlar.isEmpty()) {
        OfisBildirim::notr(QStringLiteral("Boş"), r.baslik + QStringLiteral(" için veri yok"), OfisBildirim::Yer::alt);
        co_return;
    }
    QCoro::Task<std::optional<QString>> is = isciyle([satirlar, csv] {
        return csv ? RaporlamaTab::csvMetni(satirlar) : RaporlamaTab::jsonMetni(satirlar);
    });
    const std::optional<QString> metin = co_await std::move(is);
    // Stopped or failed: the clipboard keeps its content, and isciyle has already shown any error.
    if (!metin)
        co_return;
    Clipboard::current().setText(*metin);
    // The count is that of the copied rows, even if the controller's list has changed since.
    OfisBildirim::goster(kopyaStili(), OfisBildirim::Tur::basari,
                         QStringLiteral("%1 (%2 satır) %3")
                             .arg(r.baslik)
                             .arg(satirlar.size())
                             .arg(csv ? QStringLiteral("CSV") : QStringLiteral("JSON")));
}
} // namespace

// A plain function that passes on the task of kopyala. copyCsv, copyJson and exportPdf share one
// signature, so sayfa can register them as card actions through the same function pointer type.
QCoro::Task<> RaporlamaTab::copyCsv(Rapor r)
{
    return kopyala(std::move(r), true);
}

QCoro::Task<> RaporlamaTab::copyJson(Rapor r)
{
    return kopyala(std::move(r), false);
}

// Takes neither the worker nor the copy lock: the text is a few lines, made in place, so this
// works while a CSV or JSON copy is running.
QCoro::Task<> RaporlamaTab::copyOzetRapor(Json ozet, double toplamNet, double toplamMaliyet)
{
    Clipboard::current().setText(ozetRaporMetni(ozet, toplamNet, toplamMaliyet, Clock::now()));
    OfisBildirim::goster(kopyaStili(), OfisBildirim::Tur::basari, QStringLiteral("Yönetici özet raporu panoya kopyalandı"));
    co_return;
}

// Static, so it works on the catalogue it is given and not on the tab; rows and totals reach the
// page later through the controller that doldur fills.
Sayfa RaporlamaTab::sayfa(const QList<Rapor> &katalog)
{
    Sayfa s = PersonelSekme::sayfa("Raporlama");
    s.ustKayar = true;
    s.liste = kRaporlar;
    s.izgara = 240;
    s.alanKenari = 6;
    s.kart = [](const Json &r) {
        Kart k;
        k.id = satirId(r);
        k.ortali = true;
        k.plaka = true;
        // The row holds just the icon's code point, as doldur stores it, so the font is set again
        // here. A report icon from another font would show a wrong glyph.
        k.rozet = IconGlyph{IconFont::material, char32_t(json::intAt(r, "ikon"))};
        k.rozetRenk = PersonelRenk::yesil;
        k.baslik = json::stringAt(r, "baslik");
        k.baslikSatiri = 2;
        k.satirlar = {{{{{}, QStringLiteral("%1 kayıt").arg(json::intAt(r, "sayi")), PersonelRenk::gri}}}};
        k.ayakIlkiGenis = true;
        // The last value of each button names an entry in satirEylemleri below.
        k.altDugmeler = {{QStringLiteral("PDF"), MaterialIcon::pictureAsPdf, PersonelRenk::yesil, QStringLiteral("pdf")},
                         {QStringLiteral("CSV"), {}, PersonelRenk::yesil, QStringLiteral("csv")},
                         {QStringLiteral("JSON"), {}, PersonelRenk::yesil, QStringLiteral("json")}};
        return k;
    };

    // The management summary, while the analytics have a map.
    Bolum ozet;
    ozet.baslik = QStringLiteral("İK Yönetici Özet Raporu");
    ozet.ikon = MaterialIcon::summarize;
    ozet.renk = PersonelRenk::yesil;
    ozet.isDugmesi = {.etiket = QStringLiteral("Kopyala"),
                      .ikon = MaterialIcon::copyAll,
                      .renk = PersonelRenk::yesil,
                      .ad = QStringLiteral("ozetKopyala"),
                      .cizgili = true};
    ozet.isDugmesi.calistir = [](KurumListeController &c) -> QCoro::Task<bool> {
        // Reads the totals that doldur stored, so the copied text matches the figures on the page.
        const Json o = c.harita(kOzet)();
        QCoro::Task<> is = copyOzetRapor(json::member(o, "analitik"), json::doubleAt(o, "toplamNet"),
                                         json::doubleAt(o, "toplamMaliyet"));
        co_await std::move(is);
        co_return true;
    };
    ozet.kutular = [](KurumListeController &c) -> std::optional<QList<OzetKutusu>> {
        const Json &o = c.harita(kOzet)();
        const Json &a = json::member(o, "analitik");
        // doldur adds "analitik" just when the analytics have data. Without it there are no boxes,
        // rather than a row of dashes.
        if (!a.is_object() || a.empty())
            return std::nullopt;
        // An empty result means there is no average to show, which becomes "-" and not 0.00.
        const std::optional<double> perf = IkAnalitikTab::reelYaDaYok(json::member(a, "ort_performans"));
        return QList<OzetKutusu>{
            {QStringLiteral("Aktif Personel"), haritaDegeri(a, "aktif"), PersonelRenk::acikYesil},
            {QStringLiteral("Turnover"), haritaDegeri(a, "turnover") + u'%', PersonelRenk::amber},
            {QStringLiteral("Ort. Performans"), perf ? QString::number(*perf, 'f', 2) : QStringLiteral("-"),
             PersonelRenk::mavi},
            {QStringLiteral("Devamsızlık (gün)"), haritaDegeri(a, "devamsizlik_gun"), PersonelRenk::kirmizi},
            {QStringLiteral("Toplam Net Maaş"), yuvarlakTutar(json::doubleAt(o, "toplamNet")) + QStringLiteral(" ₺"),
             PersonelRenk::acikYesil},
            {QStringLiteral("İşveren Maliyet"), yuvarlakTutar(json::doubleAt(o, "toplamMaliyet")) + QStringLiteral(" ₺"),
             PersonelRenk::amber},
            {QStringLiteral("Aktif Onboarding"), haritaDegeri(a, "aktif_onboarding"), PersonelRenk::yesil},
            {QStringLiteral("Bekleyen Talep"), haritaDegeri(a, "bekleyen_talep"), PersonelRenk::mavi}};
    };
    // doldur replaces this map as a whole, so its one notifier covers every box.
    ozet.degisimler = [](KurumListeController &c) {
        return QList<const RxSignal *>{c.harita(kOzet).notifier()};
    };

    Bolum bilgi;
    bilgi.ikon = MaterialIcon::infoOutline;
    bilgi.metin = [](const KurumListeController &) {
        return QStringLiteral("Raporlar PDF olarak indirilebilir veya CSV / JSON olarak panoya kopyalanır.");
    };

    Bolum kisayol;
    kisayol.esitDugmeler = true;
    // These two call the export service directly, so they depend neither on the catalogue's order
    // nor on row ids.
    kisayol.dugmeler = {{.etiket = QStringLiteral("İK Genel Özet PDF"),
                         .ikon = MaterialIcon::summarize,
                         .renk = PersonelRenk::yesil,
                         .ad = QStringLiteral("genelOzetPdf"),
                         .calistir = [](KurumListeController &) -> QCoro::Task<bool> {
                             QCoro::Task<> is = KurumPersonelExportService::exportGenelOzetPdf();
                             co_await std::move(is);
                             co_return true;
                         }},
                        {.etiket = QStringLiteral("Personel Listesi PDF"),
                         .ikon = MaterialIcon::people,
                         .renk = PersonelRenk::yesil,
                         .ad = QStringLiteral("personelListesiPdf"),
                         .calistir = [](KurumListeController &) -> QCoro::Task<bool> {
                             QCoro::Task<> is = KurumPersonelExportService::exportPersonelListePdf();
                             co_await std::move(is);
                             co_return true;
                         },
                         .cizgili = true}};

    // A report under way: its rows made, and a press stops it.
    Bolum ilerleme;
    ilerleme.canliSatir = [](KurumListeController &) {
        // The progress is a text, and an empty one means no report is being made. The cancel
        // button below relies on the same rule.
        const QString metin = KurumPersonelExportService::ilerleme()();
        CanliSatir cs;
        if (metin.isEmpty())
            return cs;
        // Finds a part such as "3 / 12" anywhere in the text; static, so the pattern is compiled
        // once.
        static const QRegularExpression kesir(QStringLiteral("(\\d+) / (\\d+)"));
        const QRegularExpressionMatch m = kesir.match(metin);
        // The total, or 0 when the text holds no such fraction.
        const double n = m.hasMatch() ? m.captured(2).toDouble() : 0;
        cs.parcalar = {{QStringLiteral("Rapor hazırlanıyor: ") + metin, PersonelRenk::koyu, true, false,
                        QStringLiteral("raporIlerleme")}};
        // "3 / 12" gives 0.25. A text without a fraction, or with a total of 0, gives 0 and avoids
        // the division.
        cs.oran = n > 0 ? m.captured(1).toDouble() / n : 0.0;
        cs.zemin = PersonelRenk::yesil;
        return cs;
    };
    ilerleme.degisimler = [](KurumListeController &) {
        return QList<const RxSignal *>{KurumPersonelExportService::ilerleme().notifier()};
    };
    Bolum iptal;
    iptal.dugmeler = {{.etiket = QStringLiteral("İptal"),
                       .ikon = MaterialIcon::close,
                       .renk = PersonelRenk::kirmizi,
                       .ad = QStringLiteral("raporIptal"),
                       .calistir = [](KurumListeController &) -> QCoro::Task<bool> {
                           KurumPersonelExportService::iptal();
                           co_return true;
                       },
                       .cizgili = true}};
    // Follows the same text as the progress line, so the two appear and vanish together.
    iptal.gorunur = [](const KurumListeController &) { return !KurumPersonelExportService::ilerleme()().isEmpty(); };
    // Without the progress signal the visibility would not be worked out again when a report
    // starts or ends.
    iptal.degisimler = ilerleme.degisimler;

    s.bolumler = {ozet, bilgi, kisayol, ilerleme, iptal};
    // The card actions by the report's place in the catalogue.
    const auto eylem = [katalog](QCoro::Task<> (*is)(Rapor)) {
        SatirEylemi e;
        e.calistir = [katalog, is](const Json &satir) -> QCoro::Task<bool> {
            // Row ids start at 1, so id 1 is the first report. A row without an id gives -1 and is
            // turned away by the range check.
            const qsizetype i = satirId(satir) - 1;
            if (i < 0 || i >= katalog.size())
                co_return false;
            // The report is copied into the task's parameter, so the task owns what it works on.
            QCoro::Task<> t = is(katalog[i]);
            co_await std::move(t);
            co_return true;
        };
        return e;
    };
    s.satirEylemleri.insert(QStringLiteral("pdf"), eylem(&exportPdf));
    s.satirEylemleri.insert(QStringLiteral("csv"), eylem(&copyCsv));
    s.satirEylemleri.insert(QStringLiteral("json"), eylem(&copyJson));
    // The tab fills its rows itself through izle and doldur, so the page has no loading state and
    // nothing to load.
    s.yukleniyor = [](const KurumListeController &) { return false; };
    s.yukle = [](KurumListeController &) -> QCoro::Task<> { co_return; };
    return s;
}

// The usual way in, with the full catalogue; the other constructor takes any list of reports.
RaporlamaTab::RaporlamaTab(QWidget *parent)
    : RaporlamaTab(katalog(), parent)
{}

// The base class is initialised before the members, so sayfa(k) reads the list before it is moved
// into m_katalog. From there on k is empty and m_katalog must be used.
RaporlamaTab::RaporlamaTab(QList<Rapor> k, QWidget *parent)
    : OfisSayfaView(sayfa(k), parent)
    , m_katalog(std::move(k))
{
    setObjectName(QStringLiteral("raporlamaTab"));
    const auto analitik = KurumPersonelAnalitikController::bul();
    const auto maas = KurumPersonelMaasController::bul();
    // The sources of the summary are listed first, since they must be watched even when no report
    // in the catalogue reads them.
    QList<const RxSignal *> degisimler{analitik->analitik.notifier(), maas->bordrolar.notifier()};
    for (const Rapor &r : m_katalog) {
        // Several reports share one list, the staff list above all, so each signal is connected
        // once.
        if (r.degisim && !degisimler.contains(r.degisim))
            degisimler.append(r.degisim);
    }
    // Calls doldur at once as well, so m_katalog and the page's controller must be ready by this
    // line.
    PersonelSekme::izle(this, degisimler, [this] { doldur(); });
}

RaporlamaTab::~RaporlamaTab()
{
    // Nothing built for this tab goes on once it is gone.
    KurumPersonelExportService::iptal();
    // Set just when a copy is running, so no stop request is left behind for a later one. The
    // stopped copy then ends without text or message, and its lock clears the flag.
    s_kopyaIptal = s_kopyalaniyor;
    // The job pointer is null before the worker starts and after it ends, while the flag covers
    // the whole copy.
    if (s_kopya)
        s_kopya->iptal();
}

// Rebuilds all cards and the summary on each call, so repeated calls are harmless. It runs from
// the constructor and after changes of the watched signals.
void RaporlamaTab::doldur()
{
    QList<Json> satirlar;
    satirlar.reserve(m_katalog.size());
    for (qsizetype i = 0; i < m_katalog.size(); ++i) {
        const Rapor &r = m_katalog[i];
        // The id is the position plus 1, which the card actions turn back into an index.
        satirlar.append(Json{{"id", i + 1},
                             {"baslik", r.baslik.toStdString()},
                             {"ikon", int(r.ikon.code)},
                             {"sayi", r.satirlar().size()}});
    }
    // Replaces the whole list the page shows; the key is the one sayfa sets as its list.
    controller()->liste(kRaporlar) = std::move(satirlar);
    Json ozet = Json::object();
    // Left out when there is no analysis, which is what hides the summary boxes. The totals below
    // are stored either way.
    if (const auto a = KurumPersonelAnalitikController::bul(); a->analitikVar())
        ozet["analitik"] = a->analitik();
    const auto m = KurumPersonelMaasController::bul();
    ozet["toplamNet"] = m->toplamNet();
    ozet["toplamMaliyet"] = m->toplamMaliyet();
    // Assigned once when complete, so the boxes never read a half-filled map.
    controller()->harita(kOzet) = std::move(ozet);
}
