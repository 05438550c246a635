/*
 * Turns the wizard's draft into the plan and the goal, member and service rows that a save stores,
 * and keeps the ticked goals consistent while the user edits. Ticks live in three linked maps:
 * lesson to long goals, long goal to short goals, and short goal to settings. uzunIsaretle and
 * kisaIsaretle update these maps together, and amacSatirlari later walks them to build one row per
 * ticked short goal. The row builders only read the draft, so they can be called repeatedly.
 */
#include "bep_olustur_state.h"

#include "core/clock.h"

namespace bep {

namespace {
// A chosen day becomes midnight at its start, and an unset date stays unset.
std::optional<QDateTime> zaman(const std::optional<QDate> &d)
{
    return d ? std::optional<QDateTime>(QDateTime(*d, QTime(0, 0))) : std::nullopt;
}
QString kirpik(const QString &s)
{
    return s.trimmed();
}
// Trimmed and never null: columns that must hold a text get an empty one.
QString bosDegil(const QString &s)
{
    const QString t = s.trimmed();
    return t.isNull() ? QString::fromUtf16(u"") : t;
}
} // namespace

QList<const RxSignal *> BepOlusturState::duzenlenenler() const
{
    // BepOlustur connects to each of these to notice unsaved edits, so a new editable field must
    // be added here or its changes go unnoticed. The lists of lessons, long goals and short goals
    // are left out because filling them is not an edit.
    return {ogrenciId.notifier(),
            kademe.notifier(),
            egitimYili.notifier(),
            baslamaTarihi.notifier(),
            bitisTarihi.notifier(),
            egitimOrtamiDuzenlemeleri.notifier(),
            durum.notifier(),
            notlar.notifier(),
            egitselPerformans.notifier(),
            davranisProblemi.notifier(),
            destekHizmetleri.notifier(),
            aileBilgilendirmeSikligi.notifier(),
            aileBilgilendirmeYontemi.notifier(),
            aileEgitimiYapilacak.notifier(),
            aileEgitimiYontemi.notifier(),
            digerKararlar.notifier(),
            sonrakiToplantiTarihi.notifier(),
            genelDegerlendirme.notifier(),
            seciliUzunlar.notifier(),
            seciliKisalar.notifier(),
            konfigler.notifier(),
            uyeler.notifier()};
}

Bep BepOlusturState::plan() const
{
    Bep b;
    // A missing student becomes 0, so the caller has to check for one first, as BepOlustur::kaydet
    // does.
    b.ogrenciId = ogrenciId().value_or(0);
    b.kademe = kademe();
    b.durum = durum();
    b.baslamaTarihi = zaman(baslamaTarihi());
    b.bitisTarihi = zaman(bitisTarihi());
    b.aileEgitimiYapilacak = aileEgitimiYapilacak();
    b.sonrakiToplantiTarihi = zaman(sonrakiToplantiTarihi());
    b.egitimYili = egitimYili().trimmed();
    // Blank texts are stored as none (a null text).
    b.egitimOrtamiDuzenlemeleri = kirpik(egitimOrtamiDuzenlemeleri());
    b.notlar = kirpik(notlar());
    b.egitselPerformans = kirpik(egitselPerformans());
    b.davranisProblemi = kirpik(davranisProblemi());
    b.aileBilgilendirmeSikligi = kirpik(aileBilgilendirmeSikligi());
    b.aileBilgilendirmeYontemi = kirpik(aileBilgilendirmeYontemi());
    b.aileEgitimiYontemi = kirpik(aileEgitimiYontemi());
    b.genelDegerlendirme = kirpik(genelDegerlendirme());
    for (QString *s : {&b.egitimOrtamiDuzenlemeleri,
                       &b.notlar,
                       &b.egitselPerformans,
                       &b.davranisProblemi,
                       &b.aileBilgilendirmeSikligi,
                       &b.aileBilgilendirmeYontemi,
                       &b.aileEgitimiYontemi,
                       &b.genelDegerlendirme})
        if (s->isEmpty())
            *s = QString();
    // Blank decisions are dropped and the others joined with line breaks, so "A", " " and "B"
    // become two lines. Kept entries are not trimmed, and an empty list leaves the field at its
    // default.
    if (!digerKararlar().isEmpty()) {
        QStringList dolu;
        for (const QString &k : digerKararlar())
            if (!k.trimmed().isEmpty())
                dolu.append(k);
        b.digerKararlar = dolu.isEmpty() ? QStringLiteral("") : dolu.join(u'\n');
    }
    b.olusturmaTarihi = Clock::now();
    return b;
}

std::optional<qint64> BepOlusturState::uzununDersi(qint64 uzunId) const
{
    const auto &u = uzunlar();
    // bul cannot return null for a key taken from anahtarlar, since the map adds and removes the
    // key and its value together. uzunBul relies on the same rule.
    for (qint64 ders : u.anahtarlar())
        for (const UzunDonemAmac &a : *u.bul(ders))
            if (a.id == uzunId)
                return ders;
    return std::nullopt;
}

// The result points into the list held by uzunlar, so it must not be kept across a change to that
// field. Null means that no lesson lists the goal.
const UzunDonemAmac *BepOlusturState::uzunBul(qint64 uzunId) const
{
    const auto &u = uzunlar();
    for (qint64 ders : u.anahtarlar())
        for (const UzunDonemAmac &a : *u.bul(ders))
            if (a.id == uzunId)
                return &a;
    return nullptr;
}

QList<BepAmac> BepOlusturState::amacSatirlari() const
{
    QList<BepAmac> satirlar;
    const auto &secili = seciliKisalar();
    // Rows follow the order in which long goals were first ticked, then the tick order of their
    // short goals. If goal 7 holds 21 and 20 and goal 9 holds none, the result is two rows, 21
    // then 20, and goal 9 leaves no trace.
    for (qint64 uzun : secili.anahtarlar()) {
        const std::optional<qint64> ders = uzununDersi(uzun);
        // Without a known lesson the row could not name one, so the long goal is skipped with all
        // its short goals.
        if (!ders)
            continue;
        for (qint64 kisa : *secili.bul(uzun)) {
            BepAmac a;
            a.dersId = *ders;
            a.uzunDonemAmacId = uzun;
            a.kisaDonemAmacId = kisa;
            // A short goal without settings still gets its row, with these fields left at their
            // defaults.
            if (const AmacKonfig *k = konfigler().bul(kisa)) {
                a.olcut = k->olcut.value_or(QString());
                a.ogretimYontemleri = k->ogretimYontemleri;
                a.materyaller = k->materyaller;
                a.baslamaTarihi = zaman(k->baslamaTarihi);
                a.bitisTarihi = zaman(k->bitisTarihi);
                a.degerlendirmeYontemleri = k->degerlendirmeYontemleri;
                a.degerlendirmeTarihi = zaman(k->degerlendirmeTarihi);
                a.performans = k->performans.value_or(QString());
            }
            satirlar.append(a);
        }
    }
    return satirlar;
}

QList<BepUyesi> BepOlusturState::uyeSatirlari() const
{
    QList<BepUyesi> satirlar;
    for (int i = 0; i < uyeler().size(); ++i) {
        const BepUyeTaslak &u = uyeler().at(i);
        // The title alone decides whether a member is kept; a name without a title is dropped.
        if (u.unvan.trimmed().isEmpty())
            continue;
        BepUyesi r;
        r.unvan = u.unvan.trimmed();
        r.adSoyad = bosDegil(u.adSoyad);
        // The position in the draft is stored, not the row count, so skipped entries leave gaps:
        // if the second of three is blank, the rows get 0 and 2. The order is still right.
        r.sira = i;
        satirlar.append(r);
    }
    return satirlar;
}

QList<BepDestekHizmeti> BepOlusturState::hizmetSatirlari() const
{
    QList<BepDestekHizmeti> satirlar;
    for (int i = 0; i < destekHizmetleri().size(); ++i) {
        const DestekHizmetiTaslak &h = destekHizmetleri().at(i);
        // Either a service type or a lesson is enough to keep the row, but weekly hours or a
        // responsible person alone are not.
        if (h.hizmetTuru.trimmed().isEmpty() && h.alanDers.trimmed().isEmpty())
            continue;
        BepDestekHizmeti r;
        r.hizmetTuru = bosDegil(h.hizmetTuru);
        r.alanDers = bosDegil(h.alanDers);
        r.haftalikSure = h.haftalikSure.trimmed().isEmpty() ? QString() : h.haftalikSure.trimmed();
        r.sorumlu = h.sorumlu.trimmed().isEmpty() ? QString() : h.sorumlu.trimmed();
        r.sira = i;
        satirlar.append(r);
    }
    return satirlar;
}

void BepOlusturState::uzunIsaretle(qint64 dersId, qint64 uzunId, bool isaretli)
{
    seciliUzunlar.update([&](SiraliHarita<QList<qint64>> &s) {
        QList<qint64> &liste = s[dersId];
        // Removing before appending prevents duplicates; ticking a goal again moves it to the end
        // of its lesson's list. Unticking the last goal leaves the lesson's key with an empty
        // list.
        liste.removeAll(uzunId);
        if (isaretli)
            liste.append(uzunId);
    });
    if (isaretli) {
        // The bare s[uzunId] is there for its side effect: it adds the goal with an empty list and
        // so fixes its place in the key order. An existing entry keeps its short goals.
        if (!seciliKisalar().icerir(uzunId))
            seciliKisalar.update([&](SiraliHarita<QList<qint64>> &s) { s[uzunId]; });
        return;
    }
    // The ids are copied before the entry is deleted, because they are still needed to remove the
    // settings. Unticking goal 7 with short goals 20 and 21 removes key 7 and the settings of
    // both.
    const QList<qint64> kisalar
        = seciliKisalar().bul(uzunId) ? *seciliKisalar().bul(uzunId) : QList<qint64>{};
    seciliKisalar.update([&](SiraliHarita<QList<qint64>> &s) { s.sil(uzunId); });
    konfigler.update([&](SiraliHarita<AmacKonfig> &k) {
        for (qint64 id : kisalar)
            k.sil(id);
    });
}

void BepOlusturState::kisaIsaretle(qint64 uzunId, qint64 kisaId, bool isaretli)
{
    seciliKisalar.update([&](SiraliHarita<QList<qint64>> &s) {
        // Creates the long goal's entry if it is missing, but does not tick the long goal itself
        // in seciliUzunlar.
        QList<qint64> &liste = s[uzunId];
        liste.removeAll(kisaId);
        if (isaretli)
            liste.append(kisaId);
    });
    konfigler.update([&](SiraliHarita<AmacKonfig> &k) {
        if (isaretli) {
            // Ticking again must not reset settings already entered. Unticking does delete them,
            // so a goal ticked later starts blank.
            if (!k.icerir(kisaId))
                k[kisaId] = AmacKonfig{};
        } else {
            k.sil(kisaId);
        }
    });
}

} // namespace bep
