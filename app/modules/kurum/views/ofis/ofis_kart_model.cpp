#include "ofis_kart_model.h"

#include <QHash>

namespace {
// The same row of the service: by its id, else (rows without one) by its place.
bool ayniSatir(const OfisKartSatiri &a, const OfisKartSatiri &b)
{
    if (!a.veri || !b.veri)
        return !a.veri && !b.veri && a.grup == b.grup;
    const Json &x = *a.veri;
    const Json &y = *b.veri;
    const bool xId = x.is_object() && x.contains("id");
    const bool yId = y.is_object() && y.contains("id");
    if (xId != yId)
        return false;
    return !xId || x.at("id") == y.at("id");
}

bool ayniIcerik(const OfisKartSatiri &a, const OfisKartSatiri &b)
{
    if (!a.veri || !b.veri)
        return !a.veri && !b.veri && a.grup == b.grup && a.grupBaslik == b.grupBaslik
               && a.grupSayisi == b.grupSayisi && a.kapali == b.kapali;
    return a.veri == b.veri || *a.veri == *b.veri;
}

const Json kBos;
} // namespace

OfisKartModel::OfisKartModel(KartFn kart, QObject *parent)
    : RecordListModel<OfisKartSatiri>(parent)
    , m_kartFn(std::move(kart))
{}

void OfisKartModel::setRows(QList<Json> rows)
{
    // The list already shown (the page's own, shared): nothing to compare.
    if (!m_secilen && rows.size() == m_rows.size() && (rows.isEmpty() || rows.constData() == m_rows.constData()))
        return;
    // Kept alive while the rows kept still point into it.
    const QList<Json> onceki = std::exchange(m_rows, std::move(rows));
    m_secilen.reset();
    m_secilenKopya.reset();
    yeniden();
}

void OfisKartModel::setRows(QList<Json> kaynak, QList<qsizetype> secilen)
{
    secilen.removeIf([n = kaynak.size()](qsizetype i) { return i < 0 || i >= n; });
    if (m_secilen && *m_secilen == secilen && kaynak.constData() == m_rows.constData() && kaynak.size() == m_rows.size())
        return;
    const QList<Json> onceki = std::exchange(m_rows, std::move(kaynak));
    m_secilen = std::move(secilen);
    m_secilenKopya.reset();
    yeniden();
}

const QList<Json> &OfisKartModel::rows() const
{
    if (!m_secilen)
        return m_rows;
    if (!m_secilenKopya) {
        QList<Json> kopya;
        kopya.reserve(m_secilen->size());
        for (qsizetype i : *m_secilen)
            kopya.append(m_rows.at(i));
        m_secilenKopya = std::move(kopya);
    }
    return *m_secilenKopya;
}

void OfisKartModel::setSirali(SiraliKartFn kart)
{
    m_siraliFn = std::move(kart);
    yenile();
}

void OfisKartModel::setGrup(GrupFn grup)
{
    m_grupFn = std::move(grup);
    yeniden();
}

void OfisKartModel::grupAcKapa(int index)
{
    if (index < 0 || index >= rowCount() || !grupMu(index))
        return;
    const QString anahtar = at(index).grup;
    if (!m_kapali.remove(anahtar))
        m_kapali.insert(anahtar);
    yeniden();
}

const Json &OfisKartModel::row(int index) const
{
    const Json *veri = at(index).veri;
    return veri ? *veri : kBos;
}

QList<OfisKartSatiri> OfisKartModel::satirlar() const
{
    QList<OfisKartSatiri> out;
    const qsizetype n = std::min(satirSayisi(), Ofis::kEnFazlaSatir);
    if (!m_grupFn) {
        out.resize(n);
        for (qsizetype i = 0; i < n; ++i) {
            out[i].veri = &verilen(i);
            out[i].yer = int(i);
        }
        return out;
    }
    // The groups in the order they first come, each with its rows in order.
    QList<std::pair<Ofis::Grup, QList<std::pair<const Json *, int>>>> gruplar;
    QHash<QString, qsizetype> yer;
    for (qsizetype i = 0; i < n; ++i) {
        const Json &r = verilen(i);
        const Ofis::Grup g = m_grupFn(r);
        auto it = yer.constFind(g.anahtar);
        if (it == yer.constEnd()) {
            it = yer.insert(g.anahtar, gruplar.size());
            gruplar.append({g, {}});
            if (!m_gorulen.contains(g.anahtar)) {
                m_gorulen.insert(g.anahtar);
                if (g.kapali)
                    m_kapali.insert(g.anahtar);
            }
        }
        gruplar[*it].second.append({&r, int(i)});
    }
    out.reserve(n + gruplar.size());
    for (const auto &[g, satirlar] : gruplar) {
        OfisKartSatiri baslik;
        baslik.grup = g.anahtar;
        baslik.grupBaslik = g.baslik;
        baslik.grupSayisi = g.sayi.value_or(int(satirlar.size()));
        baslik.grupBirim = g.birim;
        baslik.kapali = m_kapali.contains(g.anahtar);
        out.append(baslik);
        if (baslik.kapali)
            continue;
        for (const auto &[r, i] : satirlar) {
            OfisKartSatiri s;
            s.veri = r;
            s.yer = i;
            out.append(s);
        }
    }
    return out;
}

namespace {
// What a shown row had measured, kept across a change of the rows.
struct OlculenSatir
{
    const Json *veri;
    int sira; // its place, from 1
    int genislik;
    int yukseklik;
    std::optional<Ofis::Kart> kart;
};

QByteArray satirAnahtari(const Json &r)
{
    return r.is_object() && r.contains("id") ? QByteArray::fromStdString(r.at("id").dump()) : QByteArray();
}
} // namespace

void OfisKartModel::setSiraliBoy(std::function<int(int sira)> bicim)
{
    m_siraliBoy = std::move(bicim);
}

void OfisKartModel::yeniden()
{
    Q_EMIT yenilenecek();
    // A row that only moved (a new order) keeps its card and height where
    // they cannot have changed: the same content, and for ranked cards a
    // place of the same shape, so a reorder measures nothing again.
    const bool sirali = bool(m_siraliFn);
    // The same list narrowed or widened again: its rows keep theirs by address (below).
    const bool ayniListe = !m_siraliFn && m_olcuListesi.constData() == m_rows.constData()
                           && m_olcuListesi.size() == m_rows.size();
    QHash<QByteArray, OlculenSatir> olculen;
    if (!ayniListe && (!sirali || (m_siraliBoy && !m_grupFn)) && size() > 1) {
        olculen.reserve(size());
        for (qsizetype i = 0; i < size(); ++i) {
            const OfisKartSatiri &s = at(int(i));
            if (!s.veri || s.yukseklik < 0)
                continue;
            const QByteArray anahtar = satirAnahtari(*s.veri);
            if (!anahtar.isEmpty())
                olculen.insert(anahtar, {s.veri, int(i) + 1, s.genislik, s.yukseklik,
                                         sirali ? std::nullopt : s.kart});
        }
    }
    QList<OfisKartSatiri> yeni = satirlar();
    // A row shown before that comes again (the same row of the same list,
    // as a search narrows or widens it) keeps its card and height; numbered
    // cards are made anew, their place may have moved. The list the cache
    // is keyed on is held, so its rows' addresses stay its own.
    if (!ayniListe) {
        m_olculer.clear();
        m_olcuListesi = m_siraliFn ? QList<Json>() : m_rows;
    }
    if (ayniListe)
        olculeriGeriVer(yeni);
    QList<std::pair<const Json *, int>> veriler(yeni.size());
    for (qsizetype i = 0; i < yeni.size(); ++i)
        veriler[i] = {yeni[i].veri, yeni[i].yer};
    const qsizetype onceSayi = size();
    const bool degisti = mergeRecords(std::move(yeni), ayniSatir, ayniIcerik);
    for (qsizetype i = 0; i < size(); ++i)
        std::tie(at(int(i)).veri, at(int(i)).yer) = veriler[i];
    if (!olculen.isEmpty()) {
        for (qsizetype i = 0; i < size(); ++i) {
            const OfisKartSatiri &s = at(int(i));
            if (!s.veri || s.yukseklik >= 0)
                continue;
            const auto it = olculen.constFind(satirAnahtari(*s.veri));
            if (it == olculen.constEnd() || !(it->veri == s.veri || *it->veri == *s.veri))
                continue;
            if (sirali && m_siraliBoy(it->sira) != m_siraliBoy(int(i) + 1))
                continue;
            s.genislik = it->genislik;
            s.yukseklik = it->yukseklik;
            if (!sirali)
                s.kart = it->kart;
        }
    }
    // A row kept in another place shows its new place.
    if (m_siraliFn) {
        for (const OfisKartSatiri &s : records())
            s.kart.reset();
    }
    // Rows replaced in place may have another height: the list lays out
    // again, from the heights it knows, keeping its place.
    if (degisti && onceSayi == size()) {
        Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::NoLayoutChangeHint);
        Q_EMIT layoutChanged({}, QAbstractItemModel::NoLayoutChangeHint);
    }
    Q_EMIT yenilendi();
}

// The same list again: each row takes the card and height its address had.
void OfisKartModel::olculeriGeriVer(QList<OfisKartSatiri> &yeni)
{
    for (const OfisKartSatiri &o : records()) {
        if (o.veri && (o.kart || o.yukseklik >= 0))
            m_olculer.insert(o.veri, {o.kart, o.genislik, o.yukseklik});
    }
    for (OfisKartSatiri &s : yeni) {
        const auto it = s.veri ? m_olculer.constFind(s.veri) : m_olculer.constEnd();
        if (it == m_olculer.constEnd())
            continue;
        s.kart = it->kart;
        s.genislik = it->genislik;
        s.yukseklik = it->yukseklik;
    }
}

void OfisKartModel::yenile()
{
    if (isEmpty())
        return;
    // Same rows in the same places: only their cards and heights are new.
    m_olculer.clear();
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::NoLayoutChangeHint);
    for (const OfisKartSatiri &s : records()) {
        s.kart.reset();
        s.yukseklik = -1;
    }
    Q_EMIT layoutChanged({}, QAbstractItemModel::NoLayoutChangeHint);
}

const Ofis::Kart &OfisKartModel::kartOf(const OfisKartSatiri &satir) const
{
    if (!satir.kart && !satir.veri) {
        // A header: its title, its count and whether it is folded.
        Ofis::Kart k;
        k.baslik = satir.grupBaslik;
        k.sagMetin = satir.grupBirim.isEmpty() ? QString::number(satir.grupSayisi)
                                               : QStringLiteral("%1 %2").arg(satir.grupSayisi).arg(satir.grupBirim);
        k.dugme = satir.kapali ? MaterialIcon::chevronRight : MaterialIcon::expandMore;
        satir.kart = k;
    }
    if (!satir.kart && m_siraliFn)
        satir.kart = m_siraliFn(*satir.veri, satir.yer + 1);
    if (!satir.kart)
        satir.kart = m_kartFn ? m_kartFn(*satir.veri) : Ofis::Kart{};
    return *satir.kart;
}

int OfisKartModel::yukseklik(int i, int width, const std::function<int()> &olc) const
{
    const OfisKartSatiri &s = at(i);
    if (s.genislik != width || s.yukseklik < 0) {
        s.genislik = width;
        s.yukseklik = olc();
    }
    return s.yukseklik;
}

bool OfisKartModel::acik(int index) const
{
    const Ofis::Kart &k = kart(index);
    return !k.acilan.isEmpty() && m_acik.contains(k.id);
}

void OfisKartModel::satirlariYenile(const std::function<bool(const Json &satir)> &hangi)
{
    QList<const OfisKartSatiri *> secilen;
    for (const OfisKartSatiri &s : records()) {
        if (s.veri && hangi(*s.veri))
            secilen.append(&s);
    }
    if (secilen.isEmpty())
        return;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::NoLayoutChangeHint);
    for (const OfisKartSatiri *s : std::as_const(secilen)) {
        m_olculer.remove(s->veri);
        s->kart.reset();
        s->yukseklik = -1;
    }
    Q_EMIT layoutChanged({}, QAbstractItemModel::NoLayoutChangeHint);
}

void OfisKartModel::acKapa(int index)
{
    const Ofis::Kart &k = kart(index);
    if (k.acilan.isEmpty())
        return;
    if (!m_acik.remove(k.id))
        m_acik.insert(k.id);
    Q_EMIT yenilenecek();
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::NoLayoutChangeHint);
    at(index).yukseklik = -1;
    Q_EMIT layoutChanged({}, QAbstractItemModel::NoLayoutChangeHint);
    Q_EMIT yenilendi();
}
