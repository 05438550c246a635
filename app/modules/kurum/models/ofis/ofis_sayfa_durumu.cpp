/*
 * Runs a declared page: it sends the reads with the chosen filters and day, keeps the replies as
 * named lists and maps, and sends forms and row actions. A changed filter or a day step empties
 * the lists and starts a load. Loads may overlap, so each takes a number from `m_nesil` and its
 * replies are stored only while that number is still the newest. Form sends and row actions both
 * end in `yaz`, which starts another load after a success.
 */
#include "ofis_sayfa_durumu.h"

#include "kod_tablosu.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "core/user_notifier.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"

#include <QPointer>

#include <algorithm>
#include <vector>

namespace Ofis {

namespace {
// `liste()` returns a reference, so an unknown name needs an empty list that outlives the call.
const QList<Json> kBosListe;

QCoro::Task<> sonucsuz(QCoro::Task<bool> is)
{
    co_await std::move(is);
}
const Json kBosHarita = Json::object();

QString neden(const ApiResponse &r)
{
    return r.message.isEmpty() ? QStringLiteral("Veriler yüklenemedi.") : r.message;
}

// The rows of a reply: a "data" (or member) that is not an array gives none.
QList<Json> satirlar(const Json &uye)
{
    QList<Json> out;
    if (!uye.is_array())
        return out;
    out.reserve(qsizetype(uye.size()));
    for (const Json &row : uye) {
        // Entries that are not objects are skipped, so the result can be shorter than the array:
        // [{...}, null, 5] gives one row.
        if (row.is_object())
            out.append(row);
    }
    return out;
}

} // namespace

std::optional<QString> Baglam::filtre(const QString &ad) const
{
    // An unset filter, an empty value and `kTumu` all give no value, so a request sees one case
    // for "not filtered".
    const QString v = secimler.value(ad, kTumu);
    if (v.isEmpty() || v == kTumu)
        return std::nullopt;
    return v;
}

QList<FiltreDegeri> filtreDegerleri(const KodTablosu &tablo)
{
    // `kTumu` stands first because the constructor starts each filter on its first value, so a
    // filter with these values begins unfiltered.
    QList<FiltreDegeri> out{{kTumu, kTumu, KodTablosu::kGri}};
    for (const QString &kod : tablo.kodlar())
        out.append({kod, tablo.etiket(kod), tablo.renk(kod)});
    return out;
}

QList<Secenek> secenekler(const KodTablosu &tablo)
{
    QList<Secenek> out;
    for (const QString &kod : tablo.kodlar())
        out.append({kod, tablo.etiket(kod)});
    return out;
}

QString yolDegeri(const Json &map, const QString &yol)
{
    // Walks by pointer, copying no subtree. With {"a":{"b":12}}, "a.b" moves to the inner object
    // and then to 12; "a" alone ends on an object and gives "0", as does a step that finds null.
    const Json *at = &map;
    for (const QString &part : yol.split(u'.')) {
        at = &json::member(*at, part.toStdString());
        if (at->is_null())
            return QStringLiteral("0");
    }
    if (at->is_object() || at->is_array())
        return QStringLiteral("0");
    return json::toString(*at, QStringLiteral("0"));
}

SayfaDurumu::SayfaDurumu(Sayfa sayfa, qint64 kurumId, QObject *parent)
    : QObject(parent)
    , m_sayfa(std::move(sayfa))
    , m_kurumId(kurumId)
{
    m_baglam.kurumId = kurumId;
    m_baglam.gun = Clock::now().date();
    for (const Filtre &f : m_sayfa.filtreler)
        m_baglam.secimler.insert(f.ad, f.degerler.isEmpty() ? kTumu : f.degerler.front().kod);
}

const QList<Json> &SayfaDurumu::liste(const QString &ad) const
{
    const auto it = m_listeler.constFind(ad);
    return it == m_listeler.cend() ? kBosListe : *it;
}

const Json &SayfaDurumu::harita(const QString &ad) const
{
    const auto it = m_haritalar.constFind(ad);
    return it == m_haritalar.cend() ? kBosHarita : *it;
}

QString SayfaDurumu::ozetDegeri(const OzetKart &kart) const
{
    if (!kart.liste.isEmpty()) {
        const QList<Json> &rows = liste(kart.liste);
        // With `say` only the matching rows count: 3 matches in 10 rows show "3", without it "10".
        return QString::number(kart.say ? std::count_if(rows.begin(), rows.end(), kart.say) : rows.size());
    }
    return yolDegeri(harita(kart.harita), kart.yol);
}

// Only the lists are emptied; the maps keep their figures until a reply replaces them.
void SayfaDurumu::bosalt()
{
    // Rows of another filter or day are not this context's rows.
    m_listeler.clear();
    Q_EMIT degisti();
}

void SayfaDurumu::sec(const QString &filtre, const QString &deger)
{
    // Choosing the value already set keeps the rows in place and only loads again.
    if (m_baglam.secimler.value(filtre) != deger) {
        m_baglam.secimler.insert(filtre, deger);
        bosalt();
    }
    Guarded::start(yukle());
}

void SayfaDurumu::ozetSec(const OzetKart &kart)
{
    if (kart.filtre.isEmpty())
        return;
    sec(kart.filtre, secim(kart.filtre) == kart.filtreDegeri ? kTumu : kart.filtreDegeri);
}

void SayfaDurumu::gunGit(int gun)
{
    m_baglam.gun = m_baglam.gun.addDays(gun);
    bosalt();
    Guarded::start(yukle());
}

void SayfaDurumu::bugun()
{
    m_baglam.gun = Clock::now().date();
    bosalt();
    Guarded::start(yukle());
}

QCoro::Task<> SayfaDurumu::yukle()
{
    QPointer<SayfaDurumu> self(this);
    // Two quick day steps may start loads 4 and 5. When 4 resumes it finds `m_nesil` at 5 and
    // leaves without touching the lists or `yukleniyor`, which now belong to load 5.
    const quint64 nesil = ++m_nesil;
    // Copied because the context can change while a reply is awaited; all reads of one load must
    // see the same filters and day.
    const Baglam baglam = m_baglam;
    const QList<Okuma> okumalar = m_sayfa.okumalar;
    yukleniyor = true;

    QList<ApiResponse> yanitlar;
    if (m_sayfa.birlikte) {
        std::vector<QCoro::Task<ApiResponse>> isler;
        for (const Okuma &o : okumalar) {
            const Istek istek = o.istek;
            isler.push_back(istek(baglam));
        }
        // QCoro tasks start when called, so these already run side by side. Awaiting them in
        // declared order keeps `yanitlar[i]` the reply to `okumalar[i]`, whichever arrives first.
        for (auto &is : isler) {
            ApiResponse r = co_await std::move(is);
            yanitlar.append(std::move(r));
        }
    } else {
        for (const Okuma &o : okumalar) {
            const Istek istek = o.istek;
            auto is = istek(baglam);
            ApiResponse r = co_await std::move(is);
            // Checked after each reply, so an overtaken load sends none of its remaining reads.
            if (!self || nesil != self->m_nesil)
                co_return;
            yanitlar.append(std::move(r));
        }
    }
    if (!self || nesil != m_nesil)
        co_return; // a newer load or a closed page

    QString ilkHata;
    for (qsizetype i = 0; i < okumalar.size(); ++i) {
        const Okuma &o = okumalar[i];
        const ApiResponse &r = yanitlar[i];
        // A failed read leaves its target as it was while the others still apply; only the first
        // failure's message is kept.
        if (!r.success) {
            if (ilkHata.isEmpty())
                ilkHata = neden(r);
            continue;
        }
        switch (o.kaynak) {
        case Kaynak::data:
            m_listeler.insert(o.hedef, satirlar(r.payload()));
            break;
        case Kaynak::uye:
            m_listeler.insert(o.hedef, satirlar(r.member(o.uye)));
            break;
        case Kaynak::butun:
            m_haritalar.insert(o.hedef, r.data && r.data->is_object() ? *r.data : kBosHarita);
            break;
        }
    }
    // `m_yuklendi` is set only by a load whose reads all succeeded. Until then a failure goes to
    // `hata`; afterwards it is only announced.
    if (ilkHata.isEmpty()) {
        m_yuklendi = true;
        hata = QString();
    } else if (!m_yuklendi) {
        hata = ilkHata;
    } else {
        bildir(QStringLiteral("Hata"), ilkHata);
    }
    Q_EMIT degisti();
    yukleniyor = false;
}

QCoro::Task<bool> SayfaDurumu::gonder(const QString &form, Json alanlar)
{
    // An unknown form name gives a default `Gonderim` without a request, which ends in false with
    // nothing sent or said.
    const Gonderim g = m_sayfa.formlar.value(form);
    if (!g.istek)
        co_return false;
    Json govde = Json::object();
    if (g.kurumId)
        govde["kurum_id"] = m_kurumId;
    for (auto it = alanlar.begin(); it != alanlar.end(); ++it)
        govde[it.key()] = it.value();
    const bool ok = co_await yaz(g.istek, std::move(govde), g.form.basari);
    co_return ok;
}

void SayfaDurumu::eylemSor(const QString &ad, const Json &satir)
{
    const SatirEylemi e = m_sayfa.satirEylemleri.value(ad);
    UserNotifier *n = UserNotifier::current();
    if (!e.soru || !n) {
        Guarded::start(sonucsuz(eylem(ad, satir)));
        return;
    }
    // The answer may come after the page has closed, so the callback checks `self` and holds its
    // own copies of the name and the row.
    QPointer<SayfaDurumu> self(this);
    n->confirm(QStringLiteral("Silinsin mi?"),
               e.soru(satir),
               QStringLiteral("Sil"),
               UserNotifier::Action::destructive,
               [self, ad, satir](bool evet) {
                   if (evet && self)
                       Guarded::start(sonucsuz(self->eylem(ad, satir)));
               });
}

QCoro::Task<bool> SayfaDurumu::eylem(const QString &ad, Json satir)
{
    const SatirEylemi e = m_sayfa.satirEylemleri.value(ad);
    if (!e.istek || !e.govde)
        co_return false;
    Json govde = e.govde(satir, m_kurumId);
    const bool ok = co_await yaz(e.istek, std::move(govde), e.basari);
    co_return ok;
}

QCoro::Task<bool> SayfaDurumu::yaz(const Yazma &istek, Json govde, QString basari)
{
    QPointer<SayfaDurumu> self(this);
    // A coroutine keeps a reference parameter only as a reference, so the callable is copied to
    // stay alive across the wait.
    const Yazma gonderen = istek;
    auto is = gonderen(govde);
    const ApiResponse r = co_await std::move(is);
    // With the page gone the caller still learns the result, but there is nothing left to announce
    // or reload.
    if (!self)
        co_return r.success;
    if (!r.success) {
        bildir(QStringLiteral("Hata"),
               r.message.isEmpty() ? QStringLiteral("İşlem tamamlanamadı.") : r.message);
        co_return false;
    }
    bildir(QStringLiteral("Başarılı"), basari);
    // Started, not awaited: the caller gets true once the write is confirmed, without waiting for
    // the new rows.
    Guarded::start(yukle());
    co_return true;
}

void SayfaDurumu::bildir(const QString &baslik, const QString &mesaj) const
{
    OfisBildirim::notr(baslik, mesaj, m_sayfa.bildirimUstte ? OfisBildirim::Yer::ust : OfisBildirim::Yer::alt);
}

} // namespace Ofis
