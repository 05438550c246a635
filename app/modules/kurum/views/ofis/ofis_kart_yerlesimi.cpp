#include "ofis_kart_delegate.h"
#include "ofis_kart_olculeri.h"

#include <algorithm>

namespace OfisKart {
using KartCizimi::chipWidth;
using KartCizimi::font;

namespace {
using Geometri = OfisKartDelegate::Geometri;

// Lines from `y` between `left` and `left + width`, their rects appended to
// `out`; the bottom of the last one.
int satirlariYerlestir(const QList<Ofis::Satir> &satirlar, int left, int width, int y, QList<QRect> &out)
{
    for (const Ofis::Satir &s : satirlar) {
        const int h = satirYuksekligi(s, width);
        if (s.ayracUstte && !out.isEmpty())
            y += kSatirAyracPayi;
        out.append(QRect(left, y, width, h));
        y += h + 3;
    }
    return y - 3;
}

// The card's chips in lines from `top`; the bottom of the last line.
int cipleriYerlestir(const Ofis::Kart &k, int left, int right, int top, QList<QRect> &out)
{
    QStringList metinler;
    for (const Ofis::Parca &c : k.cipler)
        metinler.append(c.metin);
    return KartCizimi::cipSatirlari(metinler, left, right, top, kOfisOlculer.cipH, kOfisOlculer.cipAralik, out);
}

// Each line of chips moved to have its middle at `orta`.
void cipleriOrtala(QList<QRect> &cipler, int orta)
{
    for (qsizetype i = 0; i < cipler.size();) {
        qsizetype j = i;
        while (j < cipler.size() && cipler[j].top() == cipler[i].top())
            ++j;
        const int kayma = orta - (cipler[i].left() + cipler[j - 1].right()) / 2;
        for (qsizetype n = i; n < j; ++n)
            cipler[n].translate(kayma, 0);
        i = j;
    }
}

// The width the foot buttons take side by side at their own widths.
int ayakGenisligi(const Ofis::Kart &k)
{
    int toplam = (int(k.altDugmeler.size()) - 1) * kAltAralik;
    for (const Ofis::KartEylemi &e : k.altDugmeler)
        toplam += altDugmeGenisligi(e);
    return toplam;
}

// A tile's foot buttons under `bottom` between `icSol` and `icSol + width`;
// the new bottom.
int ortaliAyakYerlestir(Geometri &g, const Ofis::Kart &k, int icSol, int width, int bottom)
{
    const int orta = icSol + width / 2;
    if (k.ayakIlkiGenis) {
        // The first across the width, the others sharing a row under it.
        int by = bottom + 10;
        g.altDugmeler.append(QRect(icSol, by, width, kAltDugmeH));
        const int n = int(k.altDugmeler.size()) - 1;
        if (n > 0) {
            by += kAltDugmeH + kAltAralik;
            const int w = std::max(24, (width - (n - 1) * kAltAralik) / n);
            for (int i = 0; i < n; ++i)
                g.altDugmeler.append(QRect(icSol + i * (w + kAltAralik), by, w, kAltDugmeH));
        }
        return by + kAltDugmeH;
    }
    // The foot buttons side by side in the middle, shared out evenly when they do not fit.
    const int n = int(k.altDugmeler.size());
    const int toplam = ayakGenisligi(k);
    const bool sigar = toplam <= width;
    const int esit = std::max(24, (width - (n - 1) * kAltAralik) / n);
    int bx = sigar ? orta - toplam / 2 : icSol;
    const int by = bottom + 10;
    for (const Ofis::KartEylemi &e : k.altDugmeler) {
        const int w = sigar ? altDugmeGenisligi(e) : esit;
        g.altDugmeler.append(QRect(bx, by, w, kAltDugmeH));
        bx += w + kAltAralik;
    }
    return by + kAltDugmeH;
}

// A tile's parts one under the other, each centred: the badge, the title on
// its lines, the lines and the chips.
Geometri ortaliGeometri(const QRect &row, const Ofis::Kart &k, int icSol, int icSag)
{
    const KartDelegate::Olculer &o = kOfisOlculer;
    Geometri g;
    const QRect kart = o.kart(row).adjusted(0, std::max(0, k.ustBosluk), 0, 0);
    const int ek = std::max(0, k.ekBoy);
    const int top = o.ust(kart) + ek / 2;
    const int width = std::max(40, icSag - icSol + 1);
    const int orta = icSol + width / 2;
    int bottom = top;
    if (k.yildiz > 0) {
        g.yildizlar = QRect(icSol, top, width, kYildizBoyu);
        bottom = g.yildizlar.bottom() + 1 + 6;
    }
    if (!k.rozet.isNull() || k.doluKare) {
        g.rozet = QRect(orta - o.onde / 2, bottom, o.onde, o.onde);
        bottom = g.rozet.bottom() + 1 + 10;
    }
    const int baslikH = int(baslikSatirlari(k, width).size()) * 20;
    g.baslik = QRect(icSol, bottom, width, std::max(kOfisBaslikH, baslikH));
    bottom = g.baslik.bottom() + 1;
    if (!k.satirlar.isEmpty())
        bottom = satirlariYerlestir(k.satirlar, icSol, width, bottom + 4, g.satirlar);
    if (!k.cipler.isEmpty()) {
        bottom = cipleriYerlestir(k, icSol, icSol + width, bottom + 8, g.cipler);
        cipleriOrtala(g.cipler, orta);
    }
    if (!k.altDugmeler.isEmpty())
        bottom = ortaliAyakYerlestir(g, k, icSol, width, bottom);
    g.kart = o.kapat(kart, bottom + ek - ek / 2);
    if (g.kart.height() < k.enAz)
        g.kart.setHeight(k.enAz);
    return g;
}

// The opened part of a card under `bottom`: the line above it, its lines and
// its bar; the new bottom.
int acilaniYerlestir(Geometri &g, const Ofis::Kart &k, int icSol, int icSag, int bottom)
{
    const bool payda = k.pay && k.payAcilinca;
    if (k.acilan.isEmpty() && !payda)
        return bottom;
    g.ayrac = QRect(icSol, bottom + 10, icSag - icSol + 1, 1);
    bottom = g.ayrac.bottom() + 1;
    if (!k.acilan.isEmpty())
        bottom = satirlariYerlestir(k.acilan, icSol, icSag - icSol + 1, bottom + 9, g.acilan);
    if (payda) {
        g.pay = QRect(icSol, bottom + 10, icSag - icSol + 1, kAcilanOranH);
        bottom = g.pay.bottom() + 1;
    }
    return bottom;
}

// A square tile: the badge at its top left, the button at its top right.
Geometri resimGeometrisi(const QRect &row, const Ofis::Kart &k)
{
    Geometri g;
    const QRect alan = row.adjusted(kResimKenar, kResimKenar, -kResimKenar, 0);
    g.kart = QRect(alan.topLeft(), QSize(alan.width(), alan.width()));
    if (!k.isaret.isEmpty()) {
        const int w = std::min(chipWidth(k.isaret, 10), std::max(0, g.kart.width() - 16));
        g.isaret = QRect(g.kart.left() + 8, g.kart.top() + 8, w, kOfisOlculer.cipH);
    }
    if (!k.dugme.isNull())
        g.dugme = QRect(g.kart.right() - 8 - kResimDugme + 1, g.kart.top() + 8, kResimDugme, kResimDugme);
    return g;
}

// A card laid out in rows: the leading column, the right-hand column, the
// title and lines between them, the band, the chips, the foot and the
// opened part; each step from where the one before it ended.
class KartYerlesimi
{
public:
    KartYerlesimi(const QRect &row, const Ofis::Kart &k)
        : m_k(k)
        , m_kart(kOfisOlculer.kart(row))
        , m_top(kOfisOlculer.ust(m_kart))
        , m_icSol(m_kart.left() + kOfisOlculer.ic + (k.serit.isValid() ? 4 : 0))
        , m_icSag(m_kart.right() - kOfisOlculer.ic)
    {}

    int icSol() const { return m_icSol; }
    int icSag() const { return m_icSag; }

    // The tick box and the leading badge, photo or column of texts.
    void ondeYerlestir()
    {
        const KartDelegate::Olculer &o = kOfisOlculer;
        m_left = m_icSol;
        if (m_k.secilebilir) {
            m_g.secim = QRect(m_left, m_top + (o.onde - kSecimBoyu) / 2, kSecimBoyu, kSecimBoyu);
            m_left = m_g.secim.right() + 1 + 12;
        }
        if (m_k.doluKare && !m_k.ortali) {
            m_g.rozet = QRect(m_left, m_top, o.onde, o.onde);
            m_left = m_g.rozet.right() + 1 + 12;
            if (m_k.yildiz > 0) {
                m_g.yildizlar = QRect(m_left - 8, m_top, kYildizBoyu, o.onde);
                m_left = m_g.yildizlar.right() + 1 + 10;
            }
        } else if (m_k.kutu > 0) {
            m_g.rozet = QRect(m_left, m_top, m_k.kutu, kOfisKutuH);
            m_left = m_g.rozet.right() + 1 + 12;
        } else if (fotoluKart(m_k) || !m_k.rozet.isNull()) {
            m_g.rozet = o.ondeAlani(m_kart, m_left);
            m_left = m_g.rozet.right() + 1 + 12;
        }
    }

    // The button and the right-hand column, its parts one under the other.
    void sagYerlestir()
    {
        m_right = m_icSag;
        if (!m_k.dugme.isNull() || !m_k.menu.isEmpty()) {
            m_g.dugme = kOfisOlculer.dugmeAlani(m_kart);
            m_right = m_g.dugme.left() - 10;
        }
        m_sagEnFazla = std::max(60, (m_right - m_left) / 3);
        m_sagY = m_top;
        if (!m_k.deger.isEmpty())
            m_g.deger = sagParca(m_k.deger, font(16, 800), kDegerH);
        if (!m_k.degerAlt.isEmpty())
            m_g.degerAlt = sagParca(m_k.degerAlt, font(11, 500), 16);
        if (!m_k.cip.isEmpty()) {
            const int w = std::min(chipWidth(m_k.cip, 10), m_sagEnFazla);
            m_g.cip = QRect(m_right - w + 1, m_sagY, w, kOfisOlculer.cipH);
            m_sagY = m_g.cip.bottom() + 1 + 5;
            m_sagGenislik = std::max(m_sagGenislik, w);
        }
        if (!m_k.sagMetin.isEmpty()) {
            if (m_g.cip.isNull() && m_g.deger.isNull())
                m_sagY += 2;
            m_g.sagMetin = sagParca(m_k.sagMetin, font(11, 500), 16);
        }
        if (m_sagGenislik > 0)
            m_right -= m_sagGenislik + 10;
        m_width = std::max(40, m_right - m_left);
    }

    // The title with its icon and mark.
    void baslikYerlestir()
    {
        int x = m_left;
        if (!m_k.baslikIkonu.isNull()) {
            m_g.baslikIkonu = QRect(x, m_top + 2, 18, kOfisBaslikH - 4);
            x = m_g.baslikIkonu.right() + 1 + 6;
        }
        const int isaretW = m_k.isaret.isEmpty() || m_k.isaretSatirda ? 0 : chipWidth(m_k.isaret, 10);
        const int baslikMax = std::max(20, m_left + m_width - x - (isaretW ? isaretW + 8 : 0));
        const int baslikW = std::min(baslikMax, MetinOlcusu::genislik(font(15, 700), m_k.baslik) + 2);
        m_g.baslik = QRect(x, m_top, baslikW, kOfisBaslikH);
        if (isaretW)
            m_g.isaret = QRect(m_g.baslik.right() + 1 + 8, m_top + 1, isaretW, kOfisBaslikH - 2);
        m_bottom = m_g.baslik.bottom() + 1;
    }

    // The mark right after the first line's parts, the line cut before it.
    void isaretiSatiraKoy()
    {
        QRect &ilk = m_g.satirlar.first();
        const int w = std::min(chipWidth(m_k.isaret, 10), std::max(0, ilk.width() / 2));
        const int x = std::min(ilk.left() + parcalarGenisligi(m_k.satirlar.first()) + 8, ilk.right() + 1 - w);
        const int h = kOfisSatirH;
        m_g.isaret = QRect(x, ilk.center().y() - h / 2, w, h);
        ilk.setRight(std::min(ilk.right(), x - 6));
    }

    // The lines, the band and the bar and chips under them.
    void govdeYerlestir()
    {
        // A band holds its first lines beside the badge; the rest go under it across the card.
        const bool bantli = m_k.bant.isValid();
        m_bantta = bantli ? std::clamp<qsizetype>(m_k.bantSatirlari, 0, m_k.satirlar.size()) : m_k.satirlar.size();
        if (m_bantta > 0)
            m_bottom = satirlariYerlestir(m_k.satirlar.mid(0, m_bantta), m_left, m_width, m_bottom + 4,
                                                    m_g.satirlar);
        if (m_k.isaretSatirda && !m_k.isaret.isEmpty() && !m_g.satirlar.isEmpty())
            isaretiSatiraKoy();
        int altSol = m_left;
        int altGenislik = m_width;
        if (bantli) {
            m_bottom = std::max({m_bottom, m_g.rozet.isNull() ? m_top : m_g.rozet.bottom() + 1, sagAlti(),
                                 m_g.dugme.isNull() ? m_top : m_g.dugme.bottom() + 1});
            m_g.bant = QRect(m_kart.left(), m_kart.top(), m_kart.width(), m_bottom + kOfisOlculer.ic - m_kart.top());
            m_bottom = m_g.bant.bottom() + 1 + 2;
            altSol = m_icSol;
            altGenislik = m_icSag - m_icSol + 1;
            if (m_bantta < m_k.satirlar.size())
                m_bottom = satirlariYerlestir(m_k.satirlar.mid(m_bantta), altSol, altGenislik,
                                                        m_bottom + 8, m_g.satirlar);
        }
        if (m_k.pay && !m_k.payAcilinca) {
            m_g.pay = QRect(altSol, m_bottom + 8, altGenislik, 6);
            m_bottom = m_g.pay.bottom() + 1;
        }
        if (!m_k.cipler.isEmpty())
            m_bottom = cipleriYerlestir(m_k, altSol, altSol + altGenislik, m_bottom + 8, m_g.cipler);
        m_bottom = std::max(m_bottom, m_g.rozet.isNull() ? m_top : m_g.rozet.bottom() + 1);
        m_bottom = std::max(m_bottom, sagAlti());
        if (!m_g.dugme.isNull())
            m_bottom = std::max(m_bottom, m_g.dugme.bottom() + 1);
    }

    // The foot and the opened part, and the card closed under them.
    Geometri kapat(bool acik)
    {
        // Foot buttons that show only once the card is opened go under its opened part.
        const bool ayakAcilinca = m_k.altDugmelerAcilinca;
        if (ayakAcilinca && acik)
            m_bottom = acilaniYerlestir(m_g, m_k, m_icSol, m_icSag, m_bottom);
        if (!m_k.altDugmeler.isEmpty() && (!ayakAcilinca || acik))
            ayakYerlestir();
        if (acik && !ayakAcilinca)
            m_bottom = acilaniYerlestir(m_g, m_k, m_icSol, m_icSag, m_bottom);
        m_g.kart = kOfisOlculer.kapat(m_kart, m_bottom);
        // A card that is all band (a chosen tile) ends with it.
        if (m_k.bant.isValid() && m_bantta == m_k.satirlar.size() && m_k.cipler.isEmpty()
            && m_k.altDugmeler.isEmpty() && m_g.acilan.isEmpty())
            m_g.kart = m_g.bant;
        return m_g;
    }

private:
    QRect sagParca(const QString &text, const QFont &f, int h)
    {
        const int w = std::min(MetinOlcusu::genislik(f, text) + 2, m_sagEnFazla);
        const QRect r(m_right - w + 1, m_sagY, w, h);
        m_sagY = r.bottom() + 1 + 3;
        m_sagGenislik = std::max(m_sagGenislik, w);
        return r;
    }

    // The bottom of the right-hand column.
    int sagAlti() const { return m_sagGenislik > 0 ? m_sagY - 3 : m_top; }

    // The foot: buttons of their own widths, shared out evenly when they do not fit.
    void ayakYerlestir()
    {
        const int avail = m_icSag - m_icSol + 1;
        const int n = int(m_k.altDugmeler.size());
        const int toplam = ayakGenisligi(m_k);
        const int esit = (avail - (n - 1) * kAltAralik) / n;
        int bx = m_icSol;
        const int by = m_bottom + 12;
        for (const Ofis::KartEylemi &e : m_k.altDugmeler) {
            const int w = toplam <= avail ? altDugmeGenisligi(e) : std::max(24, esit);
            m_g.altDugmeler.append(QRect(bx, by, w, kAltDugmeH));
            bx += w + kAltAralik;
        }
        m_bottom = by + kAltDugmeH;
    }

    const Ofis::Kart &m_k;
    Geometri m_g;
    const QRect m_kart;
    const int m_top;
    const int m_icSol;
    const int m_icSag;
    int m_left = 0;
    int m_right = 0;
    int m_width = 0;
    int m_bottom = 0;
    int m_sagEnFazla = 0;
    int m_sagGenislik = 0;
    int m_sagY = 0;
    qsizetype m_bantta = 0;
};
} // namespace
} // namespace OfisKart

OfisKartDelegate::Geometri OfisKartDelegate::geometri(const QRect &tamSatir, const Ofis::Kart &k, bool acik)
{
    // A card inset by its level (a tree's node), never past half the row.
    const QRect row = tamSatir.adjusted(std::clamp(k.girinti, 0, tamSatir.width() / 2), 0, 0, 0);
    if (!k.resim.isEmpty())
        return OfisKart::resimGeometrisi(row, k);
    OfisKart::KartYerlesimi y(row, k);
    y.ondeYerlestir();
    if (k.ortali)
        return OfisKart::ortaliGeometri(row, k, y.icSol(), y.icSag());
    y.sagYerlestir();
    y.baslikYerlestir();
    y.govdeYerlestir();
    return y.kapat(acik);
}
