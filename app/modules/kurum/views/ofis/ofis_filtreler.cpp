/*
 * Builds the page's filter rows, as chips or drop-downs, and is where a filter's choice is read
 * and changed. A press goes to sec(), which passes the value to the filter's own handler, to the
 * controller or to the page's local store. The updaters registered by each row then read
 * degerler() and secim() again and bring the widgets into line. The updaters keep references to
 * the entries of the page's filter list, so that list must stay in place and unchanged in size
 * once the rows are built.
 */
#include "ofis_filtreler.h"

#include "ofis_arama.h"
#include "ofis_parcalari.h"
#include "ofis_sayfa_baglami.h"
#include "ofis_sayfa_view.h"

#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "modules/kurum/views/kart/liste_parcalari.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "theme/renkler.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

using namespace Ofis;
using OfisParcalari::bosYanSatir;

void OfisFiltreler::satirlariKur(QWidget *body, QVBoxLayout *col)
{
    const Sayfa &s = m_b.s;
    QScrollArea *acilirSatir = nullptr; // the last drop-down's row
    for (const Filtre &f : s.filtreler) {
        // A filter an action's menu chooses has no row.
        if (std::any_of(s.eylemler.begin(), s.eylemler.end(), [&](const SayfaEylemi &e) { return e.filtre == f.ad; }))
            continue;
        // Several can share one row: after drop-down A, both B and C marked yanYana go into A's
        // row. A filter skipped above leaves acilirSatir as it was, so it does not part its
        // neighbours.
        if (f.acilir && f.yanYana && acilirSatir) {
            satirKur(body, f, acilirSatir);
            continue;
        }
        QWidget *satir = satirKur(body, f);
        // A chip row resets this to null, so a later drop-down marked yanYana starts a row of its
        // own.
        acilirSatir = f.acilir ? qobject_cast<QScrollArea *>(satir) : nullptr;
        col->addWidget(satir);
    }
}

QWidget *OfisFiltreler::satirKur(QWidget *parent, const Filtre &f, QScrollArea *yanina)
{
    QScrollArea *scroll = yanina;
    QWidget *row = yanina ? yanina->widget() : bosYanSatir(parent, 44, &scroll);
    // The cast holds because a row reused here got its QHBoxLayout from an earlier call of this
    // same method.
    auto *layout = yanina ? qobject_cast<QHBoxLayout *>(row->layout()) : new QHBoxLayout(row);
    if (!yanina) {
        layout->setContentsMargins(16, 0, 16, 0);
        layout->setSpacing(8);
    }
    if (f.acilir)
        return acilirKur(f, row, layout, scroll, yanina);
    return ciplerKur(f, row, layout, scroll);
}

QScrollArea *OfisFiltreler::acilirKur(const Filtre &f, QWidget *row, QHBoxLayout *layout, QScrollArea *scroll,
                                      QScrollArea *yanina)
{
    const QString ad = f.ad;
    // Beside the drop-down before it: both grow alike, with no stretch after them.
    const auto yer = std::find_if(m_b.s.filtreler.begin(), m_b.s.filtreler.end(),
                                  [&f](const Filtre &x) { return x.ad == f.ad; });
    // The first of a pair has to know in advance that another will join it, so it looks one filter
    // ahead and then leaves out the trailing stretch.
    const bool eslesik = yanina
                         || (yer != m_b.s.filtreler.end() && yer + 1 != m_b.s.filtreler.end() && (yer + 1)->yanYana
                             && (yer + 1)->acilir);
    // Needed where the look ahead missed the pair: with A, a filter without a row, then B beside
    // A, A ended its row with a stretch. takeAt() hands the item over, so it is deleted here.
    if (yanina && layout->count() > 0 && layout->itemAt(layout->count() - 1)->spacerItem())
        delete layout->takeAt(layout->count() - 1);
    if (!f.baslik.isEmpty()) {
        auto *etiket = new QLabel(f.baslik, row);
        etiket->setObjectName(QStringLiteral("filtreBasligi_") + f.ad);
        layout->addWidget(etiket);
    }
    auto *box = new QComboBox(row);
    box->setObjectName(QStringLiteral("filtre_") + f.ad);
    box->setAccessibleName(f.baslik.isEmpty() ? f.ad : f.baslik);
    // A row of the filter strip: the text fields' roomy padding would cut its text.
    box->setStyleSheet(QStringLiteral("QComboBox { padding: 4px 12px; font-size: 13px; border-radius: 10px; }"
                                      " QComboBox:focus { padding: 3px 11px; }"));
    box->setMinimumHeight(34);
    box->setMinimumWidth(120);
    if (eslesik) {
        box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        layout->addWidget(box, 1);
    } else {
        layout->addWidget(box);
        layout->addStretch(1);
    }
    // activated comes only from the user's choice, not from setCurrentIndex(), so the updater
    // below cannot choose a value by accident.
    QObject::connect(box, &QComboBox::activated, &m_b.sayfa, [this, ad, box](int i) { sec(ad, box->itemData(i).toString()); });
    m_b.guncelleyici([this, &f, box] {
        const QList<FiltreDegeri> values = degerler(f);
        // The items are rebuilt only if a code, a label or their number changed.
        bool ayni = values.size() == box->count();
        for (int i = 0; ayni && i < values.size(); ++i)
            ayni = box->itemData(i).toString() == values[i].kod
                   && box->itemText(i) == (values[i].etiket.isEmpty() ? values[i].kod : values[i].etiket);
        // Refilling moves the current index, to -1 on clear() and to 0 on the first item.
        // Listeners must not take that for a choice.
        const QSignalBlocker sessiz(box);
        if (!ayni) {
            box->clear();
            for (const FiltreDegeri &v : values)
                box->addItem(v.etiket.isEmpty() ? v.kod : v.etiket, v.kod);
        }
        // A chosen code missing from the values gives -1, and the box then shows no choice.
        box->setCurrentIndex(box->findData(secim(f.ad)));
        // Waits until loading is over, because values still to come may hold the chosen code.
        if (f.yoksaIlki && box->currentIndex() < 0 && !values.isEmpty() && !m_b.c->yukleniyor()) {
            // Chosen later: this runs while the page is being drawn.
            const QString ilk = values.front().kod;
            QMetaObject::invokeMethod(&m_b.sayfa, [this, ad = f.ad, ilk] {
                // Several redraws may queue this before it runs; the later ones then find the
                // value already chosen and do nothing.
                if (secim(ad) != ilk)
                    sec(ad, ilk);
            }, Qt::QueuedConnection);
        }
    });
    // A drop-down in a shared row hides only its box, since hiding the scroll area would take its
    // neighbours with it. The row's first filter hides the whole row.
    if (f.gorunur && yanina)
        m_b.guncelleyici([this, &f, box] { box->setVisible(f.gorunur(m_b.k())); });
    else if (f.gorunur)
        m_b.guncelleyici([this, &f, scroll] { scroll->setVisible(f.gorunur(m_b.k())); });
    return scroll;
}

namespace {
// Chips a row makes at once; a longer row makes the next ones as it is
// scrolled to its end, so a reply of thousands of values costs one part.
constexpr qsizetype kCipParcasi = 50;
} // namespace

// Chip i stands for value i, and yapilan covers a leading part of degerler. yap() lengthens that
// part, tazele() refreshes chips from a given index, and the updater and the scroll bar decide how
// far to go.
QScrollArea *OfisFiltreler::ciplerKur(const Filtre &f, QWidget *row, QHBoxLayout *layout, QScrollArea *scroll)
{
    const QColor renk = m_b.s.filtreRengi.isValid() ? m_b.s.filtreRengi : Renkler::gri;
    struct Cipler
    {
        QList<FiltreDegeri> degerler;
        QList<std::pair<AtlasChip *, QString>> yapilan; // the first of `degerler`
    };
    // Shared, because the updater and the scroll handler go on using it after this method returns.
    auto chips = std::make_shared<Cipler>();
    // The label stays first; the chips go in after it.
    const int ilk = f.baslik.isEmpty() ? 0 : 1;
    if (ilk) {
        auto *etiket = new QLabel(f.baslik, row);
        etiket->setObjectName(QStringLiteral("filtreBasligi_") + f.ad);
        layout->addWidget(etiket);
    }
    layout->addStretch(1);
    // The chips from `bas` on: their labels, which is chosen, their widths.
    const auto tazele = [this, &f, chips](qsizetype bas) {
        const QString secili = secim(f.ad);
        // The rows are fetched only for a filter whose labels carry counts.
        const QList<Json> satirlar = f.sayili ? m_b.c->liste(m_b.s.liste)() : QList<Json>();
        for (qsizetype i = bas; i < chips->yapilan.size(); ++i) {
            AtlasChip *chip = chips->yapilan[i].first;
            if (f.sayili)
                chip->setText(filtreEtiketi(f, chips->degerler[i], i, satirlar));
            chip->setSelected(chips->yapilan[i].second == secili);
            // Comes after setText(), as the hint depends on the text. The minimum keeps the row
            // from squeezing the chip.
            chip->setMinimumWidth(chip->sizeHint().width());
        }
    };
    // Chips for the values up to `n`.
    const auto yap = [this, &f, chips, row, layout, renk, ilk](qsizetype n) {
        // Only adds chips. With 120 values and 50 chips made, yap(100) makes those at 50 to 99; a
        // smaller n changes nothing.
        n = std::min(n, chips->degerler.size());
        while (chips->yapilan.size() < n) {
            const FiltreDegeri &v = chips->degerler[chips->yapilan.size()];
            AtlasChip *chip = ListeParcalari::filtreCip(v.etiket.isEmpty() ? v.kod : v.etiket,
                                                        v.renk.isValid() ? v.renk : renk, false, v.ikon, row);
            chip->setObjectName(QStringLiteral("filtre_") + f.ad + u'_' + v.kod);
            // As wide as its text, chosen or not.
            chip->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
            const QString ad = f.ad, kod = v.kod;
            QObject::connect(chip, &QPushButton::clicked, &m_b.sayfa, [this, ad, kod] { sec(ad, kod); });
            // Behind the label and before the stretch: with a label, the chip at 3 goes to layout
            // index 4. It must run before the append below, which changes the size used here.
            layout->insertWidget(ilk + int(chips->yapilan.size()), chip);
            chips->yapilan.append({chip, v.kod});
        }
    };
    // The chips are made again only when the filter's values change.
    m_b.guncelleyici([this, &f, chips, yap, tazele] {
        QList<FiltreDegeri> values = degerler(f);
        bool ayni = values.size() == chips->degerler.size();
        // Codes and their order decide; a different label under the same code keeps the chip.
        for (qsizetype i = 0; ayni && i < values.size(); ++i)
            ayni = chips->degerler[i].kod == values[i].kod;
        chips->degerler = std::move(values);
        if (!ayni) {
            // Later: the chip pressed may be among them.
            for (const auto &c : std::as_const(chips->yapilan)) {
                // Deletion waits for the event loop, so the old chips are hidden at once to free
                // their space for the new ones.
                c.first->hide();
                c.first->deleteLater();
            }
            chips->yapilan.clear();
        }
        // The chosen value's chip is always made.
        const QString secili = secim(f.ad);
        // Never fewer than are already made, so chips added by scrolling survive a redraw. With
        // 300 values and the chosen one at index 120, n becomes 121.
        qsizetype n = std::max(chips->yapilan.size(), kCipParcasi);
        for (qsizetype i = n; i < chips->degerler.size(); ++i) {
            if (chips->degerler[i].kod == secili) {
                n = i + 1;
                break;
            }
        }
        yap(n);
        tazele(0);
    });
    QObject::connect(scroll->horizontalScrollBar(), &QScrollBar::valueChanged, &m_b.sayfa,
                     [chips, scroll, yap, tazele](int deger) {
                         QScrollBar *bar = scroll->horizontalScrollBar();
                         // Starts one viewport width before the end: with a maximum of 2000 and a
                         // viewport of 400, chips are added from 1600 on.
                         if (chips->yapilan.size() >= chips->degerler.size()
                             || deger < bar->maximum() - scroll->viewport()->width())
                             return;
                         const qsizetype bas = chips->yapilan.size();
                         yap(bas + kCipParcasi);
                         tazele(bas);
                     });
    if (f.gorunur)
        m_b.guncelleyici([this, &f, scroll] { scroll->setVisible(f.gorunur(m_b.k())); });
    return scroll;
}

// Declared values come first and win over a loaded row with the same code. Rows with an empty or
// repeated code are left out.
QList<FiltreDegeri> OfisFiltreler::degerler(const Filtre &f) const
{
    QList<FiltreDegeri> out = f.degerler;
    if (f.degerListesi.isEmpty())
        return out;
    // The codes already given, so that a long list is read once.
    QSet<QString> verilen;
    for (const FiltreDegeri &v : std::as_const(out))
        verilen.insert(v.kod);
    for (const Json &r : m_b.c->liste(f.degerListesi)()) {
        const QString kod = json::stringAt(r, f.kodAnahtari);
        if (kod.isEmpty() || verilen.contains(kod))
            continue;
        verilen.insert(kod);
        out.append({kod, f.degerEtiketi ? f.degerEtiketi(r) : json::stringAt(r, f.etiketAnahtari, kod), {}});
    }
    return out;
}

// The pointer leads into the page's own list, so it must not outlive that list. An unknown name
// gives null.
const Filtre *OfisFiltreler::filtre(const QString &ad) const
{
    for (const Filtre &f : m_b.s.filtreler) {
        if (f.ad == ad)
            return &f;
    }
    return nullptr;
}

// Looks in the order sec() writes: the filter's own function, then the controller for unknown or
// non-local filters, then the page's state or m_yereller.
QString OfisFiltreler::secim(const QString &ad) const
{
    const Filtre *f = filtre(ad);
    if (f && f->secili)
        return f->secili(m_b.k());
    if (!f || !f->yerel)
        return m_b.c->secim(ad);
    // The default is the first declared value; values from a loaded list do not count, so a filter
    // with none declared starts at kTumu.
    const QString ilk = f->degerler.isEmpty() ? kTumu : f->degerler.front().kod;
    if (f->yerelDeger) {
        const QString v = f->yerelDeger(m_b.k())();
        return v.isEmpty() ? ilk : v;
    }
    return m_yereller.value(ad, ilk);
}

void OfisFiltreler::sec(const QString &ad, const QString &kod)
{
    const Filtre *f = filtre(ad);
    if (f && f->secince) {
        f->secince(m_b.k(), kod);
        m_b.goster();
        return;
    }
    if (!f || !f->yerel) {
        m_b.c->sec(ad, kod);
        return;
    }
    const QString ilk = f->degerler.isEmpty() ? kTumu : f->degerler.front().kod;
    // Pressing the chosen value again can release it: with a as default and b chosen, pressing b
    // once more gives a.
    const QString yeni = f->tekrarBirakir && kod == secim(ad) ? ilk : kod;
    // The page's state holds the default as an empty string, which secim() turns back into the
    // first value.
    if (f->yerelDeger)
        f->yerelDeger(m_b.k()) = yeni == ilk ? QString() : yeni;
    else
        m_yereller.insert(ad, yeni);
    // The rows are narrowed before the page is drawn, so the drawing sees the new choice.
    m_b.arama->suz();
    m_b.goster();
}
