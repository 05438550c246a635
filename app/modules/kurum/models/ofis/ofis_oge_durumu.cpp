/*
 * Edits a form's item list in memory: items and their sub-texts are added, changed and removed by
 * id, then checked by `uyari` and written out by `json`. Both kinds of id come from the one
 * counter `m_sonId`, which only grows, so an id is not reused after a removal and 0 stays free to
 * mean none. A write to an id that is gone does nothing. Since `json` turns an unreadable number
 * into 0, `uyari` has to be asked first for the user to learn of it.
 */
#include "ofis_oge_durumu.h"

#include <optional>
#include <utility>

OgeDurumu::OgeDurumu(Ofis::Ogeler tanim)
    : m_tanim(std::move(tanim))
{}

// The pointer leads into `m_ogeler`, so it must not be kept across `ekle` or `sil`.
const OgeDurumu::Oge *OgeDurumu::bul(quint64 id) const
{
    const int i = sira(id);
    return i < 0 ? nullptr : &m_ogeler[i];
}

int OgeDurumu::sira(quint64 id) const
{
    for (int i = 0; i < m_ogeler.size(); ++i) {
        if (m_ogeler[i].id == id)
            return i;
    }
    return -1;
}

OgeDurumu::Oge *OgeDurumu::degisecek(quint64 id)
{
    const int i = sira(id);
    return i < 0 ? nullptr : &m_ogeler[i];
}

quint64 OgeDurumu::ekle()
{
    Oge o;
    o.id = ++m_sonId;
    o.tur = m_tanim.ilkTur;
    // One text per entry of `alanlar`, in the same order: `uyari` and `json` index `degerler` by
    // that place, so the two lists must stay equally long.
    for (const Ofis::OgeAlani &a : m_tanim.alanlar)
        o.degerler.append(a.baslangic);
    for (int i = 0; i < m_tanim.altEnAz; ++i)
        o.altlar.append(Alt{++m_sonId, {}});
    m_ogeler.append(std::move(o));
    return m_ogeler.last().id;
}

void OgeDurumu::sil(quint64 id)
{
    if (const int i = sira(id); i >= 0)
        m_ogeler.removeAt(i);
}

void OgeDurumu::metinYaz(quint64 id, const QString &metin)
{
    if (Oge *o = degisecek(id))
        o->metin = metin;
}

void OgeDurumu::turYaz(quint64 id, const QString &tur)
{
    if (Oge *o = degisecek(id))
        o->tur = tur;
}

void OgeDurumu::degerYaz(quint64 id, int alan, const QString &metin)
{
    if (Oge *o = degisecek(id); o && alan >= 0 && alan < o->degerler.size())
        o->degerler[alan] = metin;
}

quint64 OgeDurumu::altEkle(quint64 id)
{
    Oge *o = degisecek(id);
    if (!o)
        return 0;
    o->altlar.append(Alt{++m_sonId, {}});
    return o->altlar.last().id;
}

bool OgeDurumu::altSil(quint64 id, quint64 altId)
{
    Oge *o = degisecek(id);
    // With `altEnAz` 2, an item of three texts may lose one and then refuses the next.
    if (!o || !altSilinebilir(*o))
        return false;
    for (int i = 0; i < o->altlar.size(); ++i) {
        if (o->altlar[i].id == altId) {
            o->altlar.removeAt(i);
            return true;
        }
    }
    return false;
}

void OgeDurumu::altYaz(quint64 id, quint64 altId, const QString &metin)
{
    if (Oge *o = degisecek(id)) {
        for (Alt &a : o->altlar) {
            if (a.id == altId)
                a.metin = metin;
        }
    }
}

bool OgeDurumu::altlarGorunur(const Oge &oge) const
{
    return m_tanim.altliTurler.contains(oge.tur);
}

bool OgeDurumu::altSilinebilir(const Oge &oge) const
{
    return oge.altlar.size() > m_tanim.altEnAz;
}

namespace {
// Blank text counts as 0, so a number field left empty passes `uyari` and is sent as 0.0; none
// means `tutarOku` could not read the text.
std::optional<double> ogeSayisi(const QString &metin)
{
    return metin.trimmed().isEmpty() ? std::optional<double>(0.0) : Ofis::tutarOku(metin);
}
} // namespace

QString OgeDurumu::uyari() const
{
    for (int i = 0; i < m_ogeler.size(); ++i) {
        for (int k = 0; k < m_tanim.alanlar.size(); ++k) {
            const Ofis::OgeAlani &a = m_tanim.alanlar[k];
            const QString &deger = m_ogeler[i].degerler[k];
            // One `arg` call fills all three places at once, so a "%1" typed into the field is
            // shown as typed.
            if (a.sayi && !ogeSayisi(deger))
                return QStringLiteral("%1: %2 okunamadı: \"%3\" bir sayı değil")
                    .arg(m_tanim.ogeBasligi.arg(i + 1), a.etiket, deger);
        }
    }
    return {};
}

Json OgeDurumu::json() const
{
    Json out = Json::array();
    for (const Oge &o : m_ogeler) {
        Json altlar = Json::array();
        for (const Alt &a : o.altlar)
            altlar.push_back(a.metin.toStdString());
        Json j = Json::object();
        j[m_tanim.metinAnahtari] = o.metin.toStdString();
        if (!m_tanim.turAnahtari.empty())
            j[m_tanim.turAnahtari] = o.tur.toStdString();
        if (!m_tanim.altAnahtari.empty())
            j[m_tanim.altAnahtari] = std::move(altlar);
        for (int k = 0; k < m_tanim.alanlar.size(); ++k) {
            const Ofis::OgeAlani &a = m_tanim.alanlar[k];
            if (a.sayi)
                j[a.anahtar] = ogeSayisi(o.degerler[k]).value_or(0.0);
            else
                j[a.anahtar] = o.degerler[k].toStdString();
        }
        // Written last, so an extra member with the same name as one above replaces it.
        for (auto it = m_tanim.ekUyeler.begin(); it != m_tanim.ekUyeler.end(); ++it)
            j[it.key()] = it.value();
        out.push_back(std::move(j));
    }
    return out;
}
