/*
 * Helpers the personnel tabs use to set up their pages and keep them filled. sayfa and karoluSayfa
 * give the common page settings, and besle copies a computed Json into a list controller's map and
 * lists. It runs through izle, which fills once at once and again after changes, with bursts
 * merged by CoalescedUpdate.
 */
#include "personel_sekme_ortak.h"

#include "core/rx.h"
#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "widgets/coalesced_update.h"

namespace PersonelSekme {

Ofis::Sayfa sayfa(const char *baslik, bool zeminsiz)
{
    Ofis::Sayfa s;
    s.baslik = QString::fromUtf8(baslik);
    s.cerceve = false;
    s.zeminsiz = zeminsiz;
    return s;
}

Ofis::Sayfa karoluSayfa(const char *baslik, std::function<Ofis::Kart(const Json &)> kart)
{
    // Takes the default of sayfa, so tile pages also go without a background.
    Ofis::Sayfa s = sayfa(baslik);
    s.ustKayar = true;
    s.liste = QStringLiteral("satirlar");
    s.kart = std::move(kart);
    s.ozetSutunu = 3;
    return s;
}

QList<Json> aktifSatirlar(const KurumPersonelController &personel)
{
    QList<Json> out;
    for (const Json &p : personel.personeller()) {
        // Inactive staff are left out before a row is built.
        if (!Bayrak::etkin(p))
            continue;
        Json r = Json::object();
        r["id"] = Ofis::satirId(p);
        r["ad_soyad"] = json::member(p, "ad_soyad");
        r["pozisyon"] = json::member(p, "pozisyon");
        r["departman"] = json::member(p, "departman");
        out.append(std::move(r));
    }
    return out;
}

Ofis::OzetKart stat(const char *etiket, const char *yol, IconGlyph ikon, QColor renk)
{
    Ofis::OzetKart k;
    k.etiket = QString::fromUtf8(etiket);
    k.renk = renk;
    k.ikon = ikon;
    k.yol = QString::fromLatin1(yol);
    k.harita = QStringLiteral("ozet");
    return k;
}

QString saat(double s)
{
    return QString::number(s, 'f', 1);
}

QList<Json> satirlar(const Json &veri, const char *ad)
{
    QList<Json> out;
    // A null value iterates as empty, so a missing list gives no rows.
    for (const Json &r : json::member(veri, ad))
        out.append(r);
    return out;
}

void izle(QObject *sayfa, const QList<const RxSignal *> &degisimler, std::function<void()> doldur)
{
    // The callback is copied, not moved, because it is called directly below as well.
    auto *tazele = new CoalescedUpdate(sayfa, doldur);
    for (const RxSignal *d : degisimler)
        QObject::connect(d, &RxSignal::changed, sayfa, tazele->requester());
    // The first fill does not wait for a change.
    doldur();
}

void besle(QObject *sayfa,
           KurumListeController &hedef,
           const QList<const RxSignal *> &degisimler,
           std::function<Json()> veri,
           std::initializer_list<const char *> listeler)
{
    // Copied because the initializer list's backing array ends with the call, while the lambda
    // runs later. The names themselves remain bare pointers and must outlive the page, as literals
    // do.
    const QList<const char *> adlar(listeler);
    izle(sayfa, degisimler, [&hedef, veri = std::move(veri), adlar] {
        const Json v = veri();
        if (v.is_null())
            return;
        // A value without an "ozet" object keeps the old map, whereas the lists below are replaced
        // even when empty.
        if (const Json &ozet = json::member(v, "ozet"); ozet.is_object())
            hedef.harita(QStringLiteral("ozet")) = ozet;
        for (const char *ad : adlar)
            hedef.liste(QString::fromLatin1(ad)) = satirlar(v, ad);
    });
}

std::function<QCoro::Task<>(KurumListeController &)> yukleme(std::weak_ptr<KurumListeController> w)
{
    // Loads the captured controller, not the one passed in.
    return [w = std::move(w)](KurumListeController &) -> QCoro::Task<> {
        if (const auto c = w.lock())
            co_await c->load();
    };
}

} // namespace PersonelSekme
