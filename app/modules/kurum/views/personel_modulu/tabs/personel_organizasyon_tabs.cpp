/*
 * Builds the department and position pages from the personnel controller's lists. In both tabs
 * satirlar computes plain Json rows, kart turns one row into a card, and sayfa joins the two with
 * an add form and the row actions; the constructor hands that page to OfisSayfaView. A row carries
 * what its card shows, so kart needs no controller object, just the static colour lookup by
 * department code. The button names that kart sets must match the keys of satirEylemleri in sayfa.
 * Forms and delete actions hold the controller weakly and report false once it is gone.
 */
#include "personel_organizasyon_tabs.h"
#include "personel_sekme_ortak.h"

#include "core/turkish_format.h"
#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/views/personel_modulu/widgets/personel_secici.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "theme/app_colors.h"
#include "theme/renkler.h"

#include <cmath>

using namespace Ofis;

namespace {
// Shared by the add button and the form's confirm button of both tabs.
const QColor kOrgYesil = Renkler::finansKoyuYesil;

// A linear search where the first match wins.
int sayiBul(const QList<std::pair<QString, int>> &sayilar, const QString &ad)
{
    for (const auto &[k, n] : sayilar) {
        if (k == ad)
            return n;
    }
    // A name without an entry counts as 0, so departments and positions nobody holds still get a
    // number.
    return 0;
}

// The controller's write on a form's field, the dialog kept open for a blank one.
std::function<QCoro::Task<bool>(Json)> adIle(const std::shared_ptr<KurumPersonelController> &c,
                                             std::function<QCoro::Task<bool>(KurumPersonelController &, Json)> yaz)
{
    // The weak pointer keeps the page's form from holding the controller alive. The locked pointer
    // then stays in the coroutine's frame until the write has ended, so the reference given to yaz
    // remains valid across its suspensions.
    return [w = std::weak_ptr(c), yaz = std::move(yaz)](Json govde) -> QCoro::Task<bool> {
        const auto c = w.lock();
        if (!c)
            co_return false;
        co_return co_await yaz(*c, std::move(govde));
    };
}
} // namespace

// The order follows tumDepartmanlar, which may name codes that have no record in departmanlar;
// such a code still gets a row.
QList<Json> DepartmanlarTab::satirlar(const KurumPersonelController &c)
{
    const auto sayilar = c.departmanBazliSayilar();
    // The denominator of the shares computed below.
    const int toplam = c.aktifSayisi();
    QList<Json> out;
    for (const QString &kod : c.tumDepartmanlar()) {
        // Stays null when no record carries the code; the id and the varsayilan flag below both
        // depend on that.
        Json kayit;
        for (const Json &d : c.departmanlar()) {
            if (json::stringAt(d, "kod") == kod) {
                kayit = d;
                break;
            }
        }
        const int n = sayiBul(sayilar, kod);
        Json r = Json::object();
        // Id 0 marks a department without a record.
        r["id"] = kayit.is_null() ? 0 : satirId(kayit);
        r["kod"] = kod.toStdString();
        r["ad"] = c.depText(kod).toStdString();
        r["sayi"] = n;
        // Without active staff the share is 0 instead of a division by zero. With 3 of 12 people
        // it is 0.25, which the card shows as 25%.
        r["pay"] = toplam < 1 ? 0.0 : double(n) / toplam;
        // A code without a record counts as built in; otherwise the record's own flag decides.
        // kart gives the delete button to rows where this is false.
        r["varsayilan"] = kayit.is_null() || Bayrak::dogruVeyaBir(json::member(kayit, "varsayilan"));
        out.append(r);
    }
    return out;
}

// Reads just the keys that satirlar writes, so a key renamed there must be renamed here too.
Kart DepartmanlarTab::kart(const Json &r)
{
    Kart k;
    const QString kod = json::stringAt(r, "kod");
    const QColor renk = KurumPersonelController::depRenk(kod);
    k.rozet = MaterialIcon::accountTree;
    k.rozetRenk = renk;
    k.plaka = true;
    k.baslik = json::stringAt(r, "ad");
    // An exact comparison with a boolean: a missing key or a number 1 would not match. satirlar
    // stores a real bool here.
    const bool varsayilan = json::member(r, "varsayilan") == Json(true);
    if (varsayilan) {
        k.isaret = QStringLiteral("Varsayılan");
        k.isaretRenk = PersonelRenk::gri;
    }
    const double pay = json::doubleAt(r, "pay");
    k.pay = pay;
    k.payRenk = renk;
    k.deger = QString::number(json::intAt(r, "sayi"));
    // Each share is rounded on its own, so the percentages need not add up to 100: three
    // departments with a third each show 33%, 33% and 33%. The last percent sign has no digit
    // after it, so arg leaves it in the text.
    k.degerAlt = QStringLiteral("%1%").arg(std::lround(pay * 100));
    // Built-in departments get no button, and with it no way to the "sil" action from their card.
    if (!varsayilan) {
        k.dugme = MaterialIcon::delete_;
        k.dugmeRenk = Renkler::kiremit;
        k.dugmeIpucu = QStringLiteral("Departmanı sil");
        k.dugmeEylemi = QStringLiteral("sil");
    }
    return k;
}

Sayfa DepartmanlarTab::sayfa(const std::shared_ptr<KurumPersonelController> &c)
{
    Sayfa s = PersonelSekme::sayfa("Departmanlar", false);
    s.liste = QStringLiteral("departmanlar");
    // Counts and shares are computed from the staff, so the staff list is named here beside the
    // page's own list.
    s.hesapListeleri = {QStringLiteral("personeller")};
    // The page passes its controller as the base type. The cast holds because the constructor
    // gives OfisSayfaView a KurumPersonelController; a page built over another controller type
    // must not reuse this function.
    s.satirHesabi = [](KurumListeController &kc) { return satirlar(static_cast<KurumPersonelController &>(kc)); };
    s.kart = &kart;
    s.yuzen = {QStringLiteral("Departman Ekle"), MaterialIcon::add, kOrgYesil, QStringLiteral("ekle")};
    Form f;
    f.baslik = QStringLiteral("Yeni Departman");
    f.onay = QStringLiteral("Ekle");
    f.onayRengi = kOrgYesil;
    f.alanlar = {{.anahtar = QStringLiteral("ad"), .etiket = QStringLiteral("Departman adı"),
                  .ipucu = QStringLiteral("Örn: İnsan Kaynakları, Bilgi İşlem..."), .kirp = true}};
    s.formlar.insert(QStringLiteral("ekle"),
                     {f, {}, adIle(c, [](KurumPersonelController &c, Json g) -> QCoro::Task<bool> {
                          const QString ad = json::stringAt(g, "ad").trimmed();
                          // The blank check comes first, so an empty name ends in false without a
                          // call to the controller.
                          co_return !ad.isEmpty() && co_await c.departmanEkle(ad);
                      })});
    SatirEylemi sil;
    // Deletion goes by the department's code and not by a record id, so the action does not ask
    // for one.
    sil.idGerekir = false;
    sil.soru = {QStringLiteral("Departmanı Sil"),
                [](const Json &r) {
                    return QStringLiteral("\"%1\" departmanı silinsin mi?\n\nBu departmana atanmış aktif personel "
                                          "varsa silinemez.")
                        .arg(json::stringAt(r, "ad"));
                },
                QStringLiteral("Sil"), true};
    sil.calistir = [w = std::weak_ptr(c)](const Json &r) -> QCoro::Task<bool> {
        const auto c = w.lock();
        // The && stops at a null pointer: with the controller gone the result is false and nothing
        // is deleted.
        co_return c && co_await c->departmanSil(json::stringAt(r, "kod"));
    };
    // The key is the name kart puts into dugmeEylemi.
    s.satirEylemleri = {{QStringLiteral("sil"), sil}};
    s.bosIkon = MaterialIcon::accountTree;
    return s;
}

// The pointer is copied and not moved, because both base arguments read it and C++ leaves their
// evaluation order open.
DepartmanlarTab::DepartmanlarTab(std::shared_ptr<KurumPersonelController> c, QWidget *parent)
    : OfisSayfaView(c, sayfa(c), parent)
{
    setObjectName(QStringLiteral("departmanlarTab"));
}

// Departments form the outer loop, so the rows of one department stay together.
QList<Json> PozisyonlarTab::satirlar(const KurumPersonelController &c)
{
    // Keyed by position name alone: the same title in two departments shows the same total in
    // both.
    const auto sayilar = c.pozisyonBazliSayilar();
    QList<Json> out;
    for (const QString &kod : c.tumDepartmanlar()) {
        const QStringList adlar = c.departmanPozisyonlari(kod);
        if (adlar.isEmpty()) {
            // The placeholder keeps a department without positions on the page, since groups are
            // derived from rows. It has no "pozisyon" or "sayi", so readers must check "bos"
            // first.
            out.append(Json{{"id", 0}, {"departman", kod.toStdString()}, {"bos", true}});
            continue;
        }
        for (const QString &ad : adlar) {
            // Remains 0 when no record matches, which marks a position that exists just through
            // the staff who carry it.
            qint64 id = 0;
            for (const Json &p : c.pozisyonlar()) {
                // Both fields must match, as the same title may also be defined under another
                // department.
                if (json::stringAt(p, "departman") == kod && json::stringAt(p, "pozisyon") == ad) {
                    id = satirId(p);
                    break;
                }
            }
            out.append(Json{{"id", id},
                            {"departman", kod.toStdString()},
                            {"pozisyon", ad.toStdString()},
                            {"sayi", sayiBul(sayilar, ad)}});
        }
    }
    return out;
}

Kart PozisyonlarTab::kart(const Json &r)
{
    Kart k;
    const QColor renk = KurumPersonelController::depRenk(json::stringAt(r, "departman"));
    // The placeholder returns early with its text alone: no badge, count or button, since there is
    // nothing to remove.
    if (json::member(r, "bos") == Json(true)) {
        k.baslik = QStringLiteral("Bu departmanda henüz pozisyon yok");
        k.baslikRenk = PersonelRenk::gri;
        return k;
    }
    k.rozet = MaterialIcon::workOutline;
    k.rozetRenk = renk;
    k.plaka = true;
    k.baslik = json::stringAt(r, "pozisyon");
    k.baslikRenk = renk;
    k.cip = QString::number(json::intAt(r, "sayi"));
    k.cipRenk = renk;
    k.dugme = MaterialIcon::close;
    k.dugmeRenk = withOpacity(renk, 0.7);
    k.dugmeIpucu = QStringLiteral("Pozisyonu kaldır");
    // A record id above 0 leads to the delete action. With id 0 there is no record to remove, so
    // the button runs "turemis", which explains this instead.
    k.dugmeEylemi = satirId(r) > 0 ? QStringLiteral("sil") : QStringLiteral("turemis");
    return k;
}

Sayfa PozisyonlarTab::sayfa(const std::shared_ptr<KurumPersonelController> &c)
{
    Sayfa s = PersonelSekme::sayfa("Pozisyonlar", false);
    s.liste = QStringLiteral("pozisyonlar");
    // Staff changes alter the counts and the derived positions, and department changes alter the
    // groups, so both lists are named.
    s.hesapListeleri = {QStringLiteral("personeller"), QStringLiteral("departmanlar")};
    s.satirHesabi = [](KurumListeController &kc) { return satirlar(static_cast<KurumPersonelController &>(kc)); };
    const KurumPersonelController *kc = c.get();
    s.kart = &kart;
    // Rows are grouped by department code, while the header shows the code's display text.
    s.grup = [kc](const Json &r) {
        const QString kod = json::stringAt(r, "departman");
        Grup g{kod, kc->depText(kod), false, QStringLiteral("pozisyon")};
        // The placeholder is a row but not a position, so the header's count is set to 0
        // explicitly.
        if (json::member(r, "bos") == Json(true))
            g.sayi = 0;
        return g;
    };
    s.yuzen = {QStringLiteral("Yeni Pozisyon"), MaterialIcon::add, kOrgYesil, QStringLiteral("ekle")};
    Form f;
    f.baslik = QStringLiteral("Yeni Pozisyon");
    f.onay = QStringLiteral("Ekle");
    f.onayRengi = kOrgYesil;
    // Shared by the form's department choices and the delete action, neither of which should keep
    // the controller alive.
    const std::weak_ptr<KurumPersonelController> w = c;
    f.alanlar = {
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("departman"), .etiket = QStringLiteral("Departman"),
         .secenekKaynagi = PersonelSecici::departmanKaynagi(w)},
        {.anahtar = QStringLiteral("pozisyon"), .etiket = QStringLiteral("Pozisyon adı"),
         .ipucu = QStringLiteral("Örn: Müdür Yardımcısı, Şoför, Aşçıbaşı..."), .kirp = true},
    };
    s.formlar.insert(QStringLiteral("ekle"),
                     {f, {}, adIle(c, [](KurumPersonelController &c, Json g) -> QCoro::Task<bool> {
                          const QString ad = json::stringAt(g, "pozisyon").trimmed();
                          const QString dep = json::stringAt(g, "departman");
                          // Both values are checked before the write; a missing department or a
                          // blank name gives false without reaching the controller.
                          co_return !ad.isEmpty() && !dep.isEmpty() && co_await c.pozisyonEkle(dep, ad);
                      })});
    SatirEylemi sil;
    sil.soru = {QStringLiteral("Pozisyonu Sil"),
                [](const Json &r) {
                    return QStringLiteral("\"%1\" pozisyonu listeden kaldırılsın mı?\n(Mevcut personellerin "
                                          "pozisyon bilgisi etkilenmez.)")
                        .arg(json::stringAt(r, "pozisyon"));
                },
                QStringLiteral("Sil"), true};
    sil.calistir = [w](const Json &r) -> QCoro::Task<bool> {
        const auto c = w.lock();
        // Removal goes by record id, unlike the department tab's, which is why kart offers this
        // action just for ids above 0.
        co_return c && co_await c->pozisyonSil(satirId(r));
    };
    SatirEylemi turemis;
    // These rows have id 0, so the action must be allowed without an id.
    turemis.idGerekir = false;
    turemis.calistir = [](const Json &) -> QCoro::Task<bool> {
        OfisBildirim::goster(Bildirim::kontrol, OfisBildirim::Tur::bilgi,
                             QStringLiteral("Bu pozisyon henüz tanımlı değil; mevcut personellerden türemiş."));
        // Nothing was changed, so the action reports false after its message.
        co_return false;
    };
    s.satirEylemleri = {{QStringLiteral("sil"), sil}, {QStringLiteral("turemis"), turemis}};
    s.bosIkon = MaterialIcon::workOutline;
    return s;
}

// As in the department tab, c is copied because both base arguments use it.
PozisyonlarTab::PozisyonlarTab(std::shared_ptr<KurumPersonelController> c, QWidget *parent)
    : OfisSayfaView(c, sayfa(c), parent)
{
    setObjectName(QStringLiteral("pozisyonlarTab"));
}
