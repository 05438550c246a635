/*
 * Lets the user search a page's rows and fills the page's card model with those that match.
 * `OfisArama` is the field and emits `ara`; `OfisAramaDizini` keeps one lower-cased text per
 * loaded row; `OfisSayfaAramasi` ties both to the page. A search goes to the page's own callback,
 * to a controller parameter, or is matched here against the index. When the list changes,
 * `satirlariKoy` picks the rows, indexes them and calls `suz`, which narrows them by text and
 * local filters. Index and rows are matched by position, so they must be replaced together.
 */
#include "ofis_arama.h"

#include "ofis_filtreler.h"
#include "ofis_kart_model.h"
#include "ofis_sayfa_baglami.h"
#include "ofis_sayfa_kartlari.h"
#include "ofis_sayfa_view.h"

#include "core/turkish_format.h"
#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "modules/kurum/models/ofis/ofis_secim.h"
#include "core/turkish_text.h"
#include "theme/renkler.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/debounced_search.h"
#include "widgets/icons/icons.h"

#include <QHBoxLayout>
#include <QPainter>

#include <algorithm>

// The icon with its count in a bubble on its top right corner.
class OfisArama::Rozet : public QWidget
{
public:
    Rozet(IconGlyph ikon, QColor renk, QWidget *parent)
        : QWidget(parent)
        , m_ikon(ikon)
        , m_renk(renk.isValid() ? renk : AppTheme::textGray())
    {
        setObjectName(QStringLiteral("aramaRozeti"));
        // Clicks on the badge go through to the field below it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFixedSize(40, 34);
    }
    void setSayi(qint64 n)
    {
        m_metin = TurkishFormat::count(n);
        setAccessibleName(m_metin);
        update();
    }
    const QString &metin() const { return m_metin; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.drawPixmap(QPoint(6, 8), Icons::pixmap(m_ikon, 22, m_renk, devicePixelRatioF()));
        QFont f = font();
        f.setPixelSize(10);
        f.setBold(true);
        p.setFont(f);
        // At least 16 wide, the bubble's height, so that one digit sits in a circle; a text 20 px
        // wide gives 28. The bubble grows leftwards from the right edge.
        const int w = std::max(16, QFontMetrics(f).horizontalAdvance(m_metin) + 8);
        const QRectF bubble(width() - w, 0, w, 16);
        p.setPen(Qt::NoPen);
        p.setBrush(Renkler::kirmizi);
        p.drawRoundedRect(bubble, 8, 8);
        p.setPen(Qt::white);
        p.drawText(bubble, Qt::AlignCenter, m_metin);
    }

private:
    IconGlyph m_ikon;
    QColor m_renk;
    QString m_metin = QStringLiteral("0");
};

// Either the pause in typing or Enter triggers `ara`, by `arama.tetik`. `m_gecikme` exists in the
// first case only, and `m_rozet` only when a badge is declared, so the other methods test both for
// null.
OfisArama::OfisArama(const Ofis::Arama &arama, QWidget *parent)
    : QLineEdit(parent)
{
    setObjectName(QStringLiteral("aramaAlani"));
    setPlaceholderText(arama.ipucu);
    setAccessibleName(arama.ipucu);
    setClearButtonEnabled(true);
    addAction(Icons::icon(MaterialIcon::search, AppTheme::textGray()), QLineEdit::LeadingPosition);
    // Its look is the application sheet's (`OfisArama`): a sheet of its own
    // would be parsed and its field styled apart on every page made.
    setMinimumHeight(42);
    if (!arama.rozet.isEmpty()) {
        m_rozet = new Rozet(arama.rozetIkonu, arama.rozetRengi, this);
        // Typed text stops short of the badge: 40 px of badge and 4 px of air.
        setTextMargins(0, 0, m_rozet->width() + 4, 0);
    }
    if (arama.tetik == Ofis::AramaTetigi::yazarken) {
        m_gecikme = new DebouncedSearch(this, std::chrono::milliseconds(arama.gecikme));
        connect(m_gecikme, &DebouncedSearch::search, this, &OfisArama::ara);
    } else {
        connect(this, &QLineEdit::returnPressed, this, [this] { Q_EMIT ara(text()); });
        // Emptied, by the clear button or by hand: everything again.
        connect(this, &QLineEdit::textEdited, this, [this](const QString &t) {
            // `setText` does not raise `textEdited`, so a text put in by the page's code starts no
            // search on this path.
            if (t.isEmpty())
                Q_EMIT ara(t);
        });
    }
}

bool OfisArama::bekliyor() const
{
    return m_gecikme && m_gecikme->isPending();
}

void OfisArama::setRozetSayisi(qint64 sayi)
{
    if (m_rozet)
        m_rozet->setSayi(sayi);
}

QString OfisArama::rozetMetni() const
{
    return m_rozet ? m_rozet->metin() : QString();
}

void OfisArama::resizeEvent(QResizeEvent *e)
{
    // The badge lies over the field outside any layout, so it is placed again at each resize: 8 px
    // from the right edge and centred, 4 px from the top in a field 42 px high.
    QLineEdit::resizeEvent(e);
    if (m_rozet)
        m_rozet->move(width() - m_rozet->width() - 8, (height() - m_rozet->height()) / 2);
}

// Entry i of the index belongs to row i of `satirlar`, rows without any text included, so no row
// may be skipped here.
void OfisAramaDizini::kur(const QList<Json> &satirlar, const QList<std::string> &alanlar)
{
    m_metinler.clear();
    m_metinler.reserve(satirlar.size());
    for (const Json &r : satirlar) {
        // One blank between members, as a card shows "Ford Transit".
        QString metin;
        for (const std::string &a : alanlar) {
            metin += json::stringAt(r, a);
            metin += u' ';
        }
        m_metinler.append(TurkishText::simpleLower(metin));
    }
}

bool OfisAramaDizini::uyar(qsizetype i, const QString &aranan) const
{
    // An empty search matches before the position is looked at. `suz` relies on this when the
    // controller does the searching and no index was made. `aranan` must have gone through
    // `kucuk`, as the comparison itself folds no case.
    return aranan.isEmpty() || (i >= 0 && i < m_metinler.size() && m_metinler.at(i).contains(aranan));
}

QString OfisAramaDizini::kucuk(const QString &metin)
{
    return TurkishText::simpleLower(metin.trimmed());
}

namespace {
// The ids above 0 of `satirlar`, in order.
QList<qint64> aramaSatirKimlikleri(const QList<Json> &satirlar)
{
    QList<qint64> ids;
    for (const Json &r : satirlar) {
        // A row without a positive id gives no entry, so it cannot keep a tick.
        if (const qint64 id = Ofis::satirId(r); id > 0)
            ids.append(id);
    }
    return ids;
}
} // namespace

using namespace Ofis;

// Makes the field and wires it to the page; `satirlariKoy` and `suz` work without it having been
// called, `m_arama` then being null.
QWidget *OfisSayfaAramasi::kur(QWidget *parent)
{
    auto *wrap = new QWidget(parent);
    auto *row = new QHBoxLayout(wrap);
    row->setContentsMargins(16, 0, 16, 0);
    m_arama = new OfisArama(m_b.s.arama, wrap);
    row->addWidget(m_arama);
    if (m_b.s.arama.gorunur)
        m_b.guncelleyici([this, wrap] { wrap->setVisible(m_b.s.arama.gorunur(m_b.k())); });
    if (!m_b.s.arama.rozet.isEmpty()) {
        const QString tam = m_b.s.arama.rozet;
        const auto guncelle = [this, tam] { m_arama->setRozetSayisi(m_b.c->tam(tam)()); };
        m_b.c->tam(tam).subscribe(m_arama, guncelle);
        // Called once by hand, so that the badge starts from the present total and not from "0".
        guncelle();
    }
    if (m_b.s.arama.metin) {
        m_arama->setText(m_b.s.arama.metin(m_b.k()));
        m_b.guncelleyici([this] {
            // Set only when different: `setText` moves the cursor to the end and drops the undo
            // history, which would disturb someone typing.
            if (const QString t = m_b.s.arama.metin(m_b.k()); t != m_arama->text())
                m_arama->setText(t);
        });
    }
    // The first way declared wins: callback, then controller parameter, then the local index. The
    // callback gets the text untrimmed.
    QObject::connect(m_arama, &OfisArama::ara, &m_b.sayfa, [this](const QString &metin) {
        if (m_b.s.arama.arayinca) {
            m_b.s.arama.arayinca(m_b.k(), metin);
            return;
        }
        if (!m_b.s.arama.parametre.isEmpty()) {
            m_b.c->sec(m_b.s.arama.parametre, m_b.s.arama.yazildigiGibi ? metin : metin.trimmed());
            return;
        }
        const QString aranan = OfisAramaDizini::kucuk(metin);
        // Compared after trimming and lower-casing, so going from "Ford" to "Ford " filters
        // nothing again.
        if (aranan == m_aranan)
            return;
        m_aranan = aranan;
        suz();
        m_b.goster();
    });
    return wrap;
}

void OfisSayfaAramasi::satirlariKoy()
{
    m_gosterilen = m_b.gosterilenListe();
    // A tab with groups of its own groups its rows; the others the page's way.
    if (const int i = m_b.seciliSekme(); i >= 0 && i != m_grupSekmesi
        && std::any_of(m_b.s.sekmeler.begin(), m_b.s.sekmeler.end(), [](const Sekme &t) { return bool(t.grup); })) {
        m_grupSekmesi = i;
        // A tab without a grouping of its own goes back to the page's, so the last tab's grouping
        // does not linger.
        m_b.kartlar->model()->setGrup(m_b.s.sekmeler[i].grup ? m_b.s.sekmeler[i].grup : m_b.s.grup);
    }
    // No list name gives no rows; the page's main list may be worked out by `satirHesabi`; any
    // other list comes from the controller.
    m_kaynak = m_gosterilen.isEmpty() ? QList<Json>{}
               : m_b.s.satirHesabi && m_gosterilen == m_b.s.liste ? m_b.s.satirHesabi(m_b.k())
                                         : m_b.c->liste(m_gosterilen)();
    // The tab narrows the rows before they are indexed; done later, the positions in `m_dizin`
    // would no longer fit `m_kaynak`.
    if (const int i = m_b.seciliSekme(); i >= 0 && m_b.s.sekmeler[i].satirlar)
        m_kaynak = m_b.s.sekmeler[i].satirlar(m_kaynak);
    if (m_arama && m_b.s.arama.parametre.isEmpty())
        m_dizin.kur(m_kaynak, m_b.s.arama.alanlar);
    suz();
    // Ticks stay only on rows still there.
    if (m_b.secim)
        m_b.secim->yalnizca(aramaSatirKimlikleri(m_kaynak));
}

void OfisSayfaAramasi::suz()
{
    QList<const Filtre *> yereller;
    for (const Filtre &f : m_b.s.filtreler) {
        // A local filter left at `kTumu` lets every row through, so it is not collected.
        if (f.yerel && m_b.filtreler->secim(f.ad) != kTumu)
            yereller.append(&f);
    }
    if (m_aranan.isEmpty() && yereller.isEmpty()) {
        m_b.kartlar->model()->setRows(m_kaynak);
        return;
    }
    // The rows that match, by their place: none is copied.
    QList<qsizetype> secilen;
    for (qsizetype i = 0; i < m_kaynak.size(); ++i) {
        const Json &r = m_kaynak.at(i);
        // Text and filters must all agree. With no filter chosen `all_of` is true and the text
        // alone decides.
        if (m_dizin.uyar(i, m_aranan)
            && std::all_of(yereller.begin(), yereller.end(), [&](const Filtre *f) { return f->yerel(r, m_b.filtreler->secim(f->ad)); }))
            secilen.append(i);
    }
    m_b.kartlar->model()->setRows(m_kaynak, std::move(secilen));
}
