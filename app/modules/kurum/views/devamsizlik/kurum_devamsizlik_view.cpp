/*
 * Builds the attendance page as data: `sayfa` returns a `Sayfa` of filters, tabs, row actions and
 * callbacks, and the base view is constructed from it. Many of the callbacks read the controller's
 * `viewMode` to tell the roll call ("yoklama"), the stored records ("kayitlar") and the summary
 * ("ozet") apart; the summary is a page of its own from `ozetSayfasi`. The static functions turn
 * JSON rows into cards, sheets and bars. An action named in a card or status sheet is run by the
 * entry of the same key in `satirEylemleri`, so the two sides must change together. Bulk marking
 * is governed by the controller's `topluMod`.
 */
#include "kurum_devamsizlik_view.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "core/turkish_format.h"
#include "core/turkish_text.h"
#include "modules/kurum/controllers/kurum_devamsizlik_controller.h"
#include "modules/kurum/models/ofis/ofis_secim.h"
#include "modules/kurum/views/ofis/ofis_detay.h"
#include "modules/kurum/views/ofis/ofis_parcalari.h"
#include "theme/app_colors.h"
#include "theme/renkler.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace Ofis;

namespace {
using C = KurumDevamsizlikController;
const QColor kYesil(0x7A, 0xA3, 0x40);
const QColor kMevcut(0x99, 0xC4, 0x5B);
const QColor kKirmizi(0xC5, 0x6C, 0x5B);
const QColor kAmber(0xE3, 0xA8, 0x57);
const QColor kMavi(0x6F, 0xA8, 0xB8);
const QString kTumSubeler = QStringLiteral("Tüm Şubeler");
const QString kTumSiniflar = QStringLiteral("Tüm Sınıflar");

// The downcast is unchecked, so every callback here relies on the page being built over a
// `KurumDevamsizlikController`, as the constructor does with `C::bul()`.
C &dc(KurumListeController &c)
{
    return static_cast<C &>(c);
}

const C &dc(const KurumListeController &c)
{
    return static_cast<const C &>(c);
}

// The roll call's short card labels; the sheet says the long ones.
QString kisaEtiket(const QString &kod)
{
    if (kod == u"hastalikli")
        return QStringLiteral("Hasta");
    if (kod == u"gecikme")
        return QStringLiteral("Geç");
    return C::yoklamaDurumlari().etiket(kod);
}

// Codes outside the roll call's table get the "present" look in `ogrenciKarti` and `durumSayfasi`.
bool bilinen(const QString &kod)
{
    return C::yoklamaDurumlari().icerir(kod);
}

// The first key whose trimmed text is not empty wins: with `sinif_adi` "  " and `sinif` "8-A" the
// result is "8-A". When none has text the result is empty, and the caller picks its own
// placeholder or leaves the part out.
QString gosterilenAd(const Json &r, std::initializer_list<std::string_view> anahtarlar)
{
    for (std::string_view a : anahtarlar) {
        if (const QString t = json::stringAt(r, a).trimmed(); !t.isEmpty())
            return t;
    }
    return QString();
}

// A filter entry's label: `ad`, else `name`, else the branch's or class's own name.
QString devamFiltreEtiketi(const Json &r)
{
    const QString ad = gosterilenAd(r, {"ad", "name", "sube_adi", "sinif_adi"});
    return ad.isEmpty() ? QStringLiteral("-") : ad;
}

// The code must parse as a whole number above zero: "12" gives 12, while "0", "-3" and "abc" give
// no id, which the select callbacks pass on as no choice.
std::optional<qint64> secilenKimlik(const QString &kod)
{
    bool ok = false;
    const qint64 id = kod.toLongLong(&ok);
    return ok && id > 0 ? std::optional<qint64>(id) : std::nullopt;
}

// The way back from `secilenKimlik`: no id, zero or a negative id selects the `kTumu` entry.
QString secilenKod(const std::optional<qint64> &id)
{
    return id.value_or(0) > 0 ? QString::number(*id) : kTumu;
}

// The arguments are taken by value because the coroutine can outlive the sheet that started it;
// its copy of `c` keeps the controller alive until the request ends.
QCoro::Task<> topluGonder(std::shared_ptr<C> c, QList<qint64> ids, QString durum)
{
    QCoro::Task<bool> is = c->topluDevamsizlikEkle(std::move(ids), std::move(durum));
    if (co_await std::move(is))
        c->topluMod = false; // a refusal keeps the ticks for another try
}

// The ticked ids are copied when the sheet opens, so the chosen status goes to exactly those
// students even if the ticks change later. The sheet's callback holds the controller weakly and
// does nothing once it is gone.
void topluSayfaAc(KurumListeController &kc, QWidget *sayfa)
{
    auto *page = qobject_cast<OfisSayfaView *>(sayfa);
    OfisSecim *secim = page ? page->isaretliler() : nullptr;
    // Without a page of the expected type, or with nothing ticked, no sheet opens.
    if (!secim || secim->sayi() == 0)
        return;
    const std::weak_ptr<C> z = std::static_pointer_cast<C>(dc(kc).shared_from_this());
    const QList<qint64> ids = secim->secilenler();
    auto *sheet = new OfisParcalari::DetaySayfasi(sayfa->window(),
                                                  KurumDevamsizlikView::topluSayfasi(ids.size()),
                                                  [z, ids](const DetayEylemi &e) {
                                                      auto c = z.lock();
                                                      // An empty name is the "İptal" entry of
                                                      // `topluSayfasi`; any other name is a status code
                                                      // and is sent as it stands.
                                                      if (c && !e.ad.isEmpty())
                                                          Guarded::start(topluGonder(c, ids, e.ad));
                                                  });
    sheet->setObjectName(QStringLiteral("topluSayfa"));
    sheet->ac();
}

// `al` picks one figure out of the controller's counts, so the four cards of the strip differ only
// in look and in that function.
OzetKart
sayimKarti(QString etiket, QColor renk, IconGlyph ikon, std::function<int(const C::Sayim &)> al)
{
    OzetKart k;
    k.etiket = std::move(etiket);
    k.renk = renk;
    k.ikon = ikon;
    k.liste = C::kYoklama;
    k.renkli = true;
    k.hesap = [al = std::move(al)](const KurumListeController &c) {
        return QString::number(al(dc(c).sayim()));
    };
    // The card is hidden outside the roll call and while its list is empty, so no row of zeros
    // stands above a list without students.
    k.gorunur = [](KurumListeController &c) {
        return dc(c).viewMode() == u"yoklama" && !dc(c).yoklamaListesi().isEmpty();
    };
    return k;
}

double sayiOf(const Json &o, std::string_view a, std::string_view b = {})
{
    const Json &v = json::member(o, a);
    if (!v.is_null() || b.empty())
        return json::toDouble(v);
    return json::toDouble(json::member(o, b));
}

// `deger` receives the object that `genel` picks, not the whole summary. The card stays hidden
// until the controller has a summary.
OzetKart ozetKarti(QString etiket,
                   QColor renk,
                   IconGlyph ikon,
                   std::function<QString(const Json &genel)> deger)
{
    OzetKart k;
    k.etiket = std::move(etiket);
    k.renk = renk;
    k.ikon = ikon;
    k.harita = C::kOzet;
    k.hesap = [deger = std::move(deger)](const KurumListeController &c) {
        return deger(KurumDevamsizlikView::genel(dc(c).ozet()));
    };
    k.gorunur = [](KurumListeController &c) {
        return dc(c).ozetVar();
    };
    return k;
}

// `uye` only decides whether the section shows; `cubuklar` gets the whole summary and looks up its
// member itself. Both must therefore mean the same member, or a section could appear without bars.
Bolum cubukBolumu(QString baslik,
                  IconGlyph ikon,
                  std::string uye,
                  std::function<QList<Cubuk>(const Json &ozet)> cubuklar)
{
    Bolum b;
    b.baslik = std::move(baslik);
    b.ikon = ikon;
    b.harita = C::kOzet;
    b.bosMetin = QStringLiteral("Kayıt yok");
    b.renk = kYesil;
    b.cubuklar = [cubuklar = std::move(cubuklar)](const KurumListeController &c) {
        return cubuklar(dc(c).ozet());
    };
    // A section the reply lacks, or sends as another type, is left out with its title.
    b.gorunur = [uye](const KurumListeController &c) {
        const Json &v = json::member(dc(c).ozet(), uye);
        // The status spread is an object keyed by status code; the other two sections are arrays
        // of rows.
        return uye == "durum_dagilimi" ? v.is_object() : v.is_array();
    };
    return b;
}
} // namespace

KurumDevamsizlikView::KurumDevamsizlikView(QWidget *parent)
    : OfisSayfaView(C::bul(), sayfa(C::bul()), parent)
{
    setObjectName(QStringLiteral("devamsizlikSayfasi"));
}

// The full name is tried first, then first name and surname joined by a space. Trimming the joined
// text keeps a lone surname from starting with that space.
QString KurumDevamsizlikView::ogrenciAdi(const Json &r)
{
    QString ad = json::stringAt(r, "ad_soyad").trimmed();
    if (ad.isEmpty())
        ad = QString(json::stringAt(r, "ad") + u' ' + json::stringAt(r, "soyad")).trimmed();
    return ad.isEmpty() ? QStringLiteral("İsimsiz Öğrenci") : ad;
}

// Takes the first two words, not the first and the last: "Ayşe Nur Kaya" gives the letters of
// "Ayşe" and "Nur". Repeated spaces make no empty words, and a blank name gives "?".
QString KurumDevamsizlikView::basHarfler(const QString &ad)
{
    const QStringList parcalar = ad.trimmed().split(u' ', Qt::SkipEmptyParts);
    if (parcalar.isEmpty())
        return QStringLiteral("?");
    QString out = TurkishFormat::firstLetter(parcalar[0]);
    if (parcalar.size() > 1)
        out += TurkishFormat::firstLetter(parcalar[1]);
    return out;
}

// A status from the table sets the colour, chip, background and border. Without one the student
// counts as present, with the chip "Mevcut" and no tinted background. `toplu` and `hazir` decide
// only whether the card opens its sheet.
Kart KurumDevamsizlikView::ogrenciKarti(const Json &r, bool toplu, bool hazir)
{
    const QString kod = C::durum(r);
    const bool durumlu = bilinen(kod);
    const QColor renk = durumlu ? C::yoklamaDurumlari().renk(kod) : kMevcut;
    Kart k;
    k.id = C::ogrenciId(r);
    const QString ad = ogrenciAdi(r);
    k.baslik = ad;
    // The raw fields are tested because `ogrenciAdi` has already put its placeholder into `ad`,
    // and "İsimsiz Öğrenci" would otherwise yield initials of its own.
    k.basHarfler = json::stringAt(r, "ad_soyad").trimmed().isEmpty()
                           && json::stringAt(r, "ad").trimmed().isEmpty()
                           && json::stringAt(r, "soyad").trimmed().isEmpty()
                       ? QStringLiteral("?")
                       : basHarfler(ad);
    k.fotoRenk = renk;
    Satir alt;
    const QString sinif = gosterilenAd(r, {"sinif_adi", "sinif"});
    if (!sinif.isEmpty())
        alt.parcalar.append({MaterialIcon::class_, sinif, {}});
    const QString numara = gosterilenAd(r, {"numara", "okul_no"});
    if (!numara.isEmpty())
        alt.parcalar.append({MaterialIcon::badge, numara, {}});
    // The line is added only when it has a part, so a student without class and number gets no
    // blank row.
    if (!alt.parcalar.isEmpty())
        k.satirlar.append(alt);
    k.cip = durumlu ? kisaEtiket(kod) : QStringLiteral("Mevcut");
    k.cipRenk = renk;
    if (durumlu) {
        k.zemin = renk;
        k.kenar = withOpacity(renk, 0.2);
    }
    // Marking waits for the roll call of the day shown.
    k.acilir = !toplu && hazir;
    return k;
}

// Offers each status of the table as an action named "durum_" plus its code, and "mevcut" for
// taking the record away. These names are the keys under which `sayfa` registers the row actions.
Detay KurumDevamsizlikView::durumSayfasi(const Json &r)
{
    const QString kod = C::durum(r);
    const KodTablosu &t = C::yoklamaDurumlari();
    Detay d;
    const QString ad = ogrenciAdi(r);
    // This compares with the placeholder of `ogrenciAdi`, so the two texts must stay the same.
    d.baslik = ad == u"İsimsiz Öğrenci" ? QStringLiteral("Öğrenci") : ad;
    // Being present needs both an empty code and no record; a record with an empty code still goes
    // through the "Durum: " branch.
    d.altBaslik = kod.isEmpty() && C::kayit(r).is_null()
                      ? QStringLiteral("Şu an mevcut")
                      : QStringLiteral("Durum: ") + t.etiket(kod);
    d.rozet = bilinen(kod) ? t.ikon(kod) : IconGlyph(MaterialIcon::checkCircle);
    d.rozetRenk = bilinen(kod) ? t.renk(kod) : kMevcut;
    d.satirlar.append({MaterialIcon::checklist, QStringLiteral("Durum Seç"), {}});
    // The third value marks the student's current status among the choices.
    for (const QString &k : t.kodlar())
        d.eylemler.append({t.etiket(k), t.ikon(k), k == kod, QStringLiteral("durum_") + k, {}});
    // Only a student who has a record can have it removed, so a present student does not see this
    // entry.
    if (!C::kayit(r).is_null())
        d.eylemler.append({QStringLiteral("Mevcut (kaydı kaldır)"),
                           MaterialIcon::checkCircle,
                           false,
                           QStringLiteral("mevcut"),
                           {}});
    return d;
}

// The action names here are bare codes without the "durum_" prefix, because `topluSayfaAc` hands
// them to the controller directly instead of through the row actions. "İptal" has an empty name,
// which that function ignores.
Detay KurumDevamsizlikView::topluSayfasi(qsizetype n)
{
    const KodTablosu &t = C::yoklamaDurumlari();
    Detay d;
    d.baslik = QStringLiteral("%1 öğrenci için işlem").arg(n);
    d.rozet = MaterialIcon::doneAll;
    d.rozetRenk = kYesil;
    for (const QString &k : t.kodlar())
        d.eylemler.append({t.etiket(k) + QStringLiteral(" İşaretle"), t.ikon(k), false, k, {}});
    d.eylemler.append({QStringLiteral("İptal"), MaterialIcon::close, false, QString(), {}});
    return d;
}

// "2026-12-14" becomes "14 Ara", in Turkish whatever the system's locale. Text that cannot be read
// as a date is returned unchanged, so it still shows on the card.
QString KurumDevamsizlikView::kayitTarihi(const QString &tarih)
{
    const std::optional<QDateTime> t = TurkishFormat::readIsoDateTime(tarih.trimmed());
    if (!t)
        return tarih;
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(t->date(), QStringLiteral("dd MMM"));
}

// Draws a stored record. The labels and icons come from `kayitDurumlari`, a different table from
// the roll call's `yoklamaDurumlari`.
Kart KurumDevamsizlikView::kayitKarti(const Json &r)
{
    const QString ham = json::stringAt(r, "durum");
    // A record without a status is drawn as an absence.
    const QString kod = ham.isEmpty() ? QStringLiteral("devamsiz") : ham;
    const KodTablosu &t = C::kayitDurumlari();
    Kart k;
    k.id = satirId(r);
    k.serit = C::durumColor(kod);
    k.rozet = t.ikon(kod);
    k.rozetRenk = C::durumColor(kod);
    k.plaka = true;
    const QString ad = gosterilenAd(r, {"ad_soyad", "ogrenci_adi", "ad"});
    k.baslik = ad.isEmpty() ? QStringLiteral("İsimsiz") : ad;
    Satir alt;
    if (const QString sinif = gosterilenAd(r, {"sinif_adi", "sinif"}); !sinif.isEmpty())
        alt.parcalar.append({MaterialIcon::class_, sinif, {}});
    // The blank test trims, but the untrimmed text is passed on; `kayitTarihi` trims it again
    // before reading.
    if (const QString tarih = json::stringAt(r, "tarih"); !tarih.trimmed().isEmpty())
        alt.parcalar.append({MaterialIcon::calendarToday, kayitTarihi(tarih), {}});
    if (!alt.parcalar.isEmpty())
        k.satirlar.append(alt);
    if (const QString not_ = json::stringAt(r, "aciklama").trimmed(); !not_.isEmpty())
        k.satirlar.append({{{{}, not_, {}}}});
    k.cip = t.etiket(kod);
    k.cipRenk = C::durumColor(kod);
    // This is the key of the delete action that `sayfa` registers.
    k.silEylemi = QStringLiteral("sil");
    return k;
}

// Replies may nest the overall figures under `genel` or keep them at the top level; in the second
// case the summary itself is returned. The result is a reference that may point into `ozet`, so it
// must not outlive the argument.
const Json &KurumDevamsizlikView::genel(const Json &ozet)
{
    const Json &g = json::member(ozet, "genel");
    return g.is_object() ? g : ozet;
}

// The shares are of the sum over the table's codes, so a code the table lacks enters neither the
// sum nor the bars. Counts of 6, 3 and 1 with the rest zero give the shares 0.6, 0.3 and 0.1. A
// code without a count still gets its bar.
QList<Cubuk> KurumDevamsizlikView::durumDagilimi(const Json &ozet)
{
    const Json &d = json::member(ozet, "durum_dagilimi");
    if (!d.is_object())
        return {};
    const KodTablosu &t = C::yoklamaDurumlari();
    // The sum has to be complete before the first share can be worked out, hence two passes.
    // Negative counts are taken as zero in both.
    double toplam = 0;
    for (const QString &k : t.kodlar())
        toplam += std::max(0.0, json::doubleAt(d, k.toStdString()));
    QList<Cubuk> out;
    for (const QString &k : t.kodlar()) {
        const double n = std::max(0.0, json::doubleAt(d, k.toStdString()));
        // With no records at all every share is zero instead of a division by zero.
        const double pay = toplam > 0 ? n / toplam : 0.0;
        out.append({t.etiket(k),
                    QStringLiteral("%1 · %2").arg(TurkishFormat::plainText(Json(n)),
                                                  TurkishFormat::percentBefore(pay * 100)),
                    pay,
                    t.renk(k)});
    }
    return out;
}

// The ranks follow the order of the reply; nothing is sorted here. Bars are scaled to the largest
// count in the list, not to a total.
QList<Cubuk> KurumDevamsizlikView::enCokDevamsiz(const Json &ozet)
{
    const Json &l = json::member(ozet, "en_cok_devamsiz");
    if (!l.is_array())
        return {};
    // The largest count is searched for over all rows, since the first row is not assumed to hold
    // it. Starting at zero keeps negative counts out.
    double enFazla = 0;
    for (const Json &r : l)
        enFazla = std::max(enFazla, sayiOf(r, "devamsizlik_sayisi", "sayi"));
    QList<Cubuk> out;
    int sira = 0;
    for (const Json &r : l) {
        if (!r.is_object())
            continue;
        // The rank rises only for rows that are objects, so a skipped entry leaves no gap in the
        // numbering.
        ++sira;
        const QString ad = gosterilenAd(r, {"ad_soyad", "ogrenci_adi", "ad"});
        const QString sinif = gosterilenAd(r, {"sinif_adi", "sinif"});
        const double n = std::max(0.0, sayiOf(r, "devamsizlik_sayisi", "sayi"));
        QString etiket
            = QStringLiteral("%1. %2").arg(sira).arg(ad.isEmpty() ? QStringLiteral("İsimsiz") : ad);
        if (!sinif.isEmpty())
            etiket += QStringLiteral(" (%1)").arg(sinif);
        // The first three ranks have a colour each, and the rest share the red.
        const QColor renk = sira == 1   ? kAmber
                            : sira == 2 ? QColor(0xB0, 0xAB, 0x9C)
                            : sira == 3 ? QColor(0xCD, 0x7F, 0x32)
                                        : kKirmizi;
        out.append({etiket,
                    TurkishFormat::plainText(Json(n)) + QStringLiteral(" gün"),
                    cubukPayi(n, enFazla),
                    renk});
    }
    return out;
}

QColor KurumDevamsizlikView::sinifBandi(double oran)
{
    return oran > 0.20 ? kKirmizi : oran > 0.10 ? kAmber : kMevcut;
}

// Each bar is a class's absent students over all its students: 6 of 24 gives 0.25, a quarter-long
// red bar. With 30 of 24 the text still says 125 percent, but the bar is clamped to its full
// length.
QList<Cubuk> KurumDevamsizlikView::sinifOzeti(const Json &ozet)
{
    const Json &l = json::member(ozet, "sinif_ozeti");
    if (!l.is_array())
        return {};
    QList<Cubuk> out;
    for (const Json &r : l) {
        if (!r.is_object())
            continue;
        const QString ad = gosterilenAd(r, {"sinif_adi", "sinif"});
        const double ogrenci = std::max(0.0, sayiOf(r, "toplam_ogrenci", "ogrenci_sayisi"));
        const double devamsiz = std::max(0.0, sayiOf(r, "devamsiz_sayisi", "devamsiz"));
        // A class with no students gets a rate of zero, which also avoids the division.
        const double oran = ogrenci > 0 ? devamsiz / ogrenci : 0.0;
        out.append({QStringLiteral("%1 · %2 / %3 öğrenci")
                        .arg(ad.isEmpty() ? QStringLiteral("Bilinmiyor") : ad,
                             TurkishFormat::plainText(Json(devamsiz)),
                             TurkishFormat::plainText(Json(ogrenci))),
                    TurkishFormat::percentBefore(oran * 100),
                    std::clamp(oran, 0.0, 1.0),
                    sinifBandi(oran)});
    }
    return out;
}

// Builds the summary tab's own page, which steps by month and year where the outer page steps by
// day. Its callbacks reach the controller through their argument, so none of them captures `c`.
Sayfa KurumDevamsizlikView::ozetSayfasi(ControllerPtr c)
{
    Sayfa s = Ofis::sekmeGovdesi();
    s.liste = C::kOzet;
    s.filtreRengi = kYesil;
    s.gunAdimi = GunAdimi::ay;
    s.gunYilAdimi = true;
    // The chosen month is represented by its first day, which exists in every month.
    s.gunDegeri = [](const KurumListeController &k) {
        return QDate(dc(k).ozetYil(), dc(k).ozetAy(), 1);
    };
    // Month and year go to the controller in one call, with the month first.
    s.gunSecince = [](KurumListeController &k, QDate gun) {
        dc(k).ozetDonemi(gun.month(), gun.year());
    };
    s.tazele = [](KurumListeController &k) {
        return QList<const RxSignal *>{dc(k).ozetAy.notifier(), dc(k).ozetYil.notifier()};
    };
    // Shown, it asks unless the mode's change asked already.
    s.yukle = [](KurumListeController &k) -> QCoro::Task<> {
        if (!k.isteniyor(C::kOzet))
            co_await dc(k).loadOzet();
    };
    // The spinner needs a request under way and no summary yet; during a reload the earlier
    // summary stays visible.
    s.yukleniyor = [](const KurumListeController &k) {
        return k.isteniyor(C::kOzet) && !dc(k).ozetVar();
    };
    // The large header figure and the "Devamsızlık Oranı" card share this function, so both fall
    // back to the second key in the same way and show the same rate.
    const auto oran = [](const Json &g) {
        return sayiOf(g, "devamsizlik_orani", "ort_devamsizlik");
    };
    s.ust.ikon = MaterialIcon::analytics;
    s.ust.baslik = QStringLiteral("GENEL DEVAMSIZLIK");
    s.ust.renk = kYesil;
    // A dash stands in until a summary is there, so a missing rate does not look like zero.
    s.ust.buyuk = [oran](KurumListeController &k) {
        return dc(k).ozetVar() ? TurkishFormat::percentBefore(oran(genel(dc(k).ozet())), 1)
                               : QStringLiteral("—");
    };
    s.ust.metin = [](KurumListeController &k) {
        return dc(k).ozetVar() ? QStringLiteral("Dönem ortalaması")
                               : QStringLiteral("Özet yükleniyor");
    };
    // The rates in these cards are passed to `percentBefore` as they come, while the bar functions
    // multiply their fractions by 100 first. The month's count falls back to `toplam` when its own
    // key is null.
    s.ozet = {
        ozetKarti(QStringLiteral("Bugün"),
                  kKirmizi,
                  MaterialIcon::today,
                  [](const Json &g) {
                      return TurkishFormat::plainText(Json(sayiOf(g, "bugun_devamsiz")));
                  }),
        ozetKarti(QStringLiteral("Bu Ay"),
                  kAmber,
                  MaterialIcon::calendarMonth,
                  [](const Json &g) {
                      return TurkishFormat::plainText(Json(sayiOf(g, "bu_ay_devamsiz", "toplam")));
                  }),
        ozetKarti(QStringLiteral("Devamsızlık Oranı"),
                  kMavi,
                  MaterialIcon::trendingUp,
                  [oran](const Json &g) { return TurkishFormat::percentBefore(oran(g), 1); }),
        ozetKarti(
            QStringLiteral("Özürlü Oranı"), kMevcut, MaterialIcon::verified, [](const Json &g) {
                return TurkishFormat::percentBefore(sayiOf(g, "ozurlu_orani"), 1);
            })};
    s.ozetSutunu = 2;
    s.ozetAltta = true; // the month first, its figures under it
    Bolum dagilim = cubukBolumu(
        QStringLiteral("Durum Dağılımı"), MaterialIcon::barChart, "durum_dagilimi", &durumDagilimi);
    // The total in the title repeats the sum of `durumDagilimi`, with the same codes and the same
    // cut at zero, so it agrees with the bars below it.
    dagilim.baslikMetni = [](KurumListeController &k) {
        const Json &d = json::member(dc(k).ozet(), "durum_dagilimi");
        double toplam = 0;
        for (const QString &kod : C::yoklamaDurumlari().kodlar())
            toplam += std::max(0.0, json::doubleAt(d, kod.toStdString()));
        return QStringLiteral("Durum Dağılımı · Toplam Kayıt %1")
            .arg(TurkishFormat::plainText(Json(toplam)));
    };
    s.bolumler = {
        dagilim,
        cubukBolumu(QStringLiteral("En Fazla Devamsızlık"),
                    MaterialIcon::emojiEvents,
                    "en_cok_devamsiz",
                    &enCokDevamsiz),
        cubukBolumu(
            QStringLiteral("Sınıf Bazlı Özet"), MaterialIcon::class_, "sinif_ozeti", &sinifOzeti)};
    Q_UNUSED(c);
    return s;
}

// Declares the outer page with its three tabs. The card and row-action callbacks capture the
// controller weakly through `z` and cope with its absence; most others receive it as an argument.
// The summary tab's callback holds the shared pointer itself.
Sayfa KurumDevamsizlikView::sayfa(ControllerPtr c)
{
    const std::weak_ptr<C> z = c;
    Sayfa d;
    d.baslik = QStringLiteral("Devamsızlık");
    d.iz = {QStringLiteral("Kurum"), QStringLiteral("Akademik")};
    d.duzen = Duzen::sekmeli;
    d.filtreRengi = kYesil;
    d.gunAdimi = GunAdimi::secici;
    // The date button "14 Ara, Paz" over the whole day "14 Aralık 2026".
    d.gunBicimi = QStringLiteral("dd MMM, ddd");
    d.gunAltBicimi = QStringLiteral("dd MMMM yyyy");
    d.gunBugun = true;
    d.gunIlk = QDate(2020, 1, 1);
    // The last selectable day is worked out once, when the page is built, as 365 days from then.
    d.gunSon = Clock::now().date().addDays(365);
    d.gunDegeri = [](const KurumListeController &k) {
        return dc(k).seciliTarih().date();
    };
    d.gunSecince = [](KurumListeController &k, QDate gun) {
        // "Bugün" takes the time of day too; a step keeps the time shown.
        const QDateTime simdi = Clock::now();
        dc(k).selectDate(gun == simdi.date() ? simdi : QDateTime(gun, dc(k).seciliTarih().time()));
    };
    // The day step is hidden on the summary, which brings its own month step.
    d.gunAdimiGorunur = [](KurumListeController &k) {
        return dc(k).viewMode() != u"ozet";
    };

    Filtre sube;
    sube.ad = QStringLiteral("sube");
    sube.acilir = true;
    // The fixed `kTumu` entry is what `secilenKod` selects when no branch is chosen; the other
    // entries come from the controller's list.
    sube.degerler = {{kTumu, kTumSubeler, {}}};
    sube.degerListesi = C::kSubeler;
    sube.degerEtiketi = &devamFiltreEtiketi;
    sube.secili = [](const KurumListeController &k) {
        return secilenKod(dc(k).seciliSubeId());
    };
    sube.secince = [](KurumListeController &k, const QString &kod) {
        dc(k).selectSube(secilenKimlik(kod));
    };
    // No branches, no bar: neither drop-down.
    sube.gorunur = [](KurumListeController &k) {
        return !dc(k).subeler().isEmpty() && dc(k).viewMode() != u"ozet";
    };
    // The class filter starts as a copy of the branch filter and keeps its drop-down form and
    // label function. Whatever is set on `sube` above this line carries over unless it is replaced
    // below.
    Filtre sinif = sube;
    sinif.ad = QStringLiteral("sinif");
    sinif.yanYana = true; // of equal width, right of the branches
    sinif.degerler = {{kTumu, kTumSiniflar, {}}};
    sinif.degerListesi = C::kSiniflar;
    sinif.secili = [](const KurumListeController &k) {
        return secilenKod(dc(k).seciliSinifId());
    };
    sinif.secince = [](KurumListeController &k, const QString &kod) {
        dc(k).selectSinif(secilenKimlik(kod));
    };
    // The class drop-down also needs classes to choose from, so it can be hidden while the
    // branches show.
    sinif.gorunur = [](KurumListeController &k) {
        return !dc(k).subeler().isEmpty() && !dc(k).siniflar().isEmpty()
               && dc(k).viewMode() != u"ozet";
    };
    Filtre durum;
    durum.ad = QStringLiteral("durum");
    durum.degerler = filtreDegerleri(C::kayitDurumlari());
    // Roll-call rows carry their status inside their record: the chips are the records'.
    durum.yerel = [](const Json &r, const QString &kod) {
        // A row with a `devamsizlik` member passes under every chip, so a filter left on by the
        // records tab does not empty the roll call.
        return kod == kTumu || r.contains("devamsizlik") || json::stringAt(r, "durum") == kod;
    };
    // The chosen chip lives in the controller's `kayitFiltresi`, which `bosMetni` below reads to
    // word the empty state.
    durum.yerelDeger = [](KurumListeController &k) -> Rx<QString> & {
        return dc(k).kayitFiltresi;
    };
    durum.gorunur = [](KurumListeController &k) {
        return dc(k).viewMode() == u"kayitlar";
    };
    d.filtreler = {sube, sinif, durum};

    d.arama.ipucu = QStringLiteral("Öğrenci ara…");
    d.arama.alanlar = {"ad_soyad"};
    d.arama.eslesmeYok
        = QStringLiteral("Öğrenci bulunamadı\nSınıf seçin veya arama kriterini değiştirin.");
    d.arama.gorunur = [](KurumListeController &k) {
        return dc(k).viewMode() == u"yoklama";
    };

    // The live strip: present of all over its bar, the four statuses under it.
    d.ozetBasligi.ikon = MaterialIcon::insertChart;
    d.ozetBasligi.baslik = QStringLiteral("Anlık Durum");
    d.ozetBasligi.renk = kMevcut;
    d.ozetBasligi.sag = [](const KurumListeController &k) {
        const C::Sayim &s = dc(k).sayim();
        return QStringLiteral("%1/%2 mevcut").arg(s.mevcut).arg(s.toplam);
    };
    d.ozetBasligi.oran = [](const KurumListeController &k) {
        const C::Sayim &s = dc(k).sayim();
        // The cast to double keeps the division from being a whole-number one: 18 of 24 gives
        // 0.75. An empty roll call gives zero.
        return s.toplam > 0 ? double(s.mevcut) / s.toplam : 0.0;
    };
    d.ozet
        = {sayimKarti(QStringLiteral("Devamsız"),
                      kKirmizi,
                      MaterialIcon::cancel,
                      [](const C::Sayim &s) { return s.devamsiz; }),
           sayimKarti(QStringLiteral("İzinli"),
                      kMavi,
                      MaterialIcon::eventBusy,
                      [](const C::Sayim &s) { return s.izinli; }),
           sayimKarti(QStringLiteral("Hasta"),
                      kAmber,
                      MaterialIcon::localHospital,
                      [](const C::Sayim &s) { return s.hasta; }),
           sayimKarti(QStringLiteral("Geç"), kAmber, MaterialIcon::schedule, [](const C::Sayim &s) {
               return s.gec;
           })};

    Sekme yoklama{QStringLiteral("Yoklama"), MaterialIcon::checklist, C::kYoklama};
    // Bulk mode and readiness are read each time a card is made, not when the page is built. If
    // the controller is gone both are false, and the card does not open.
    yoklama.kart = [z](const Json &r) {
        auto k = z.lock();
        return ogrenciKarti(r, k && k->topluMod(), k && k->yoklamaHazir());
    };
    Sekme kayitlar{QStringLiteral("Kayıtlar"), MaterialIcon::list, C::kKayitlar};
    kayitlar.kart = &kayitKarti;
    // This tab has no list of its own; its content is the page that the callback returns.
    Sekme ozet{QStringLiteral("Özet"), MaterialIcon::barChart, QString()};
    ozet.sayfa = [c] {
        return ozetSayfasi(c);
    };
    d.sekmeler = {yoklama, kayitlar, ozet};
    d.sekmeGecisi = 250;
    d.kart = yoklama.kart;
    d.detay = &durumSayfasi;
    d.bosMetni = [](KurumListeController &k) {
        if (dc(k).viewMode() != u"kayitlar")
            return QStringLiteral(
                "Öğrenci bulunamadı\nSınıf seçin veya arama kriterini değiştirin.");
        // An empty filter is treated like `kTumu`: the message then names the date as the reason,
        // and otherwise the filter.
        return dc(k).kayitFiltresi().isEmpty() || dc(k).kayitFiltresi() == kTumu
                   ? QStringLiteral("Kayıt yok\nBu tarihte devamsızlık kaydı bulunmuyor.")
                   : QStringLiteral("Kayıt yok\nBu filtreye göre kayıt bulunamadı.");
    };
    d.bosIkon = MaterialIcon::people;

    // Registers one action for each roll-call status, under the same "durum_" keys that
    // `durumSayfasi` offers.
    for (const QString &kod : C::yoklamaDurumlari().kodlar()) {
        SatirEylemi e;
        e.idGerekir = false; // the controller refuses a student it cannot name
        e.calistir = [z, kod](const Json &r) -> QCoro::Task<bool> {
            // The locked pointer lives in the coroutine, so the controller stays alive until the
            // awaited change ends. A controller already gone counts as a failure.
            auto k = z.lock();
            if (!k)
                co_return false;
            QCoro::Task<bool> is = k->durumDegistir(r, kod);
            co_return co_await std::move(is);
        };
        d.satirEylemleri.insert(QStringLiteral("durum_") + kod, e);
    }
    // Runs for the "mevcut" entry, which the status sheet offers only when the student has a
    // record for the toggle to remove.
    SatirEylemi kaldir;
    kaldir.idGerekir = false;
    kaldir.calistir = [z](const Json &r) -> QCoro::Task<bool> {
        auto k = z.lock();
        if (!k)
            co_return false;
        QCoro::Task<bool> is = k->toggleDevamsizlik(r);
        co_return co_await std::move(is);
    };
    d.satirEylemleri.insert(QStringLiteral("mevcut"), kaldir);
    // Unlike the marking actions, which get the whole row, deletion works by the record's id. The
    // row is used only to put the student's name into the question.
    SatirEylemi sil = silme(
        [z](qint64 id) -> QCoro::Task<bool> {
            auto k = z.lock();
            if (!k)
                co_return false;
            QCoro::Task<bool> is = k->devamsizlikSil(id);
            co_return co_await std::move(is);
        },
        [](const Json &r) {
            return QStringLiteral("%1 için devamsızlık kaydı silinecek. Emin misiniz?")
                .arg(gosterilenAd(r, {"ad_soyad", "ogrenci_adi", "ad"}));
        });
    sil.soru.baslik = QStringLiteral("Kaydı Sil");
    d.satirEylemleri.insert(QStringLiteral("sil"), sil);

    d.secim = true;
    d.secimMetni = [](qsizetype n) {
        return QStringLiteral("%1 öğrenci seçildi").arg(n);
    };
    d.secimAcik = [](KurumListeController &k) -> const Rx<bool> & {
        return dc(k).topluMod;
    };
    // A long press outside bulk mode starts it with that student.
    d.secimiBaslat = [](KurumListeController &k) {
        if (dc(k).topluMod() || dc(k).viewMode() != u"yoklama")
            return false;
        dc(k).topluMod = true;
        return true;
    };
    // The button opens the bulk sheet through `topluSayfaAc`, which reads the ticks from the page.
    d.secimDugmesi
        = {QStringLiteral("İşlem"), MaterialIcon::doneAll, kYesil, {}, {}, &topluSayfaAc, {}};
    SayfaEylemi toplu;
    toplu.ikon = MaterialIcon::checklist;
    toplu.ipucu = QStringLiteral("Toplu işlem");
    toplu.calistir = [](KurumListeController &k, QWidget *) {
        dc(k).topluMod = !dc(k).topluMod();
    };
    // Bulk marking applies to roll-call rows, so the action is closed in the other two modes.
    toplu.kapali = [](const KurumListeController &k) {
        return dc(k).viewMode() != u"yoklama";
    };
    d.eylemler = {toplu};

    d.yuzen
        = {QStringLiteral("Yenile"),
           MaterialIcon::refresh,
           kYesil,
           {},
           [](KurumListeController &k) { return dc(k).viewMode() != u"ozet"; },
           [](KurumListeController &k, QWidget *) { Guarded::start(dc(k).gosterileniYenile()); },
           {}};
    // Loads what the current mode shows; a mode that is neither the records nor the summary counts
    // as the roll call.
    d.yukle = [](KurumListeController &k) -> QCoro::Task<> {
        const C &x = dc(k);
        const QString liste = x.viewMode() == u"kayitlar" ? C::kKayitlar
                              : x.viewMode() == u"ozet"   ? C::kOzet
                                                          : C::kYoklama;
        if (k.isteniyor(liste))
            co_return; // the first load of the controller, or a mode's, is on its way
        // The branches are started but not awaited, so this load ends with the shown list and does
        // not wait for the filter's entries.
        Guarded::start(dc(k).loadSubeler());
        co_await dc(k).gosterileniYenile();
    };
    // The spinner stands for the list only on a first load or a new context.
    d.yukleniyor = [](const KurumListeController &k) {
        const C &x = dc(k);
        if (x.viewMode() == u"kayitlar")
            return k.isteniyor(C::kKayitlar) && x.devamsizlikKayitlari().isEmpty();
        if (x.viewMode() == u"ozet")
            return k.isteniyor(C::kOzet) && !x.ozetVar();
        return k.isteniyor(C::kYoklama) && x.yoklamaListesi().isEmpty();
    };
    // The signals of the state that shapes the page. The branch and class lists are among them
    // because their being empty decides whether the drop-downs show.
    d.tazele = [](KurumListeController &k) {
        C &x = dc(k);
        return QList<const RxSignal *>{x.seciliTarih.notifier(),
                                       x.viewMode.notifier(),
                                       x.kayitFiltresi.notifier(),
                                       x.seciliSubeId.notifier(),
                                       x.seciliSinifId.notifier(),
                                       x.siniflar.notifier(),
                                       x.subeler.notifier()};
    };
    return d;
}
