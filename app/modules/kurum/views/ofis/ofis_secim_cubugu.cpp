/*
 * Builds the bar for ticking rows and running the declared bulk button, and gathers the ticked
 * rows for the page. The ticks live in the shared `m_b.secim`, not in the checkbox: a click
 * changes that set, its `degisti` signal runs one closure, and the closure rewrites the checkbox,
 * the count, the button and the bar's visibility from it. The same closure goes to
 * `m_b.guncelleyici`, because the rows shown count as much as the ticks do.
 */
#include "ofis_secim_cubugu.h"

#include "ofis_kart_model.h"
#include "ofis_parcalari.h"
#include "ofis_sayfa_baglami.h"
#include "ofis_sayfa_kartlari.h"
#include "ofis_sayfa_view.h"

#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "modules/kurum/models/ofis/ofis_secim.h"
#include "theme/app_theme.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Ofis;

QWidget *OfisSecimCubugu::kur(QWidget *parent)
{
    auto *bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("secimCubugu"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(12);
    auto *hepsi = new QCheckBox(QStringLiteral("Tümünü Seç"), bar);
    hepsi->setObjectName(QStringLiteral("hepsiniSec"));
    row->addWidget(hepsi);
    row->addStretch(1);
    auto *sayi = new QLabel(bar);
    sayi->setObjectName(QStringLiteral("secimSayisi"));
    sayi->setStyleSheet(QStringLiteral("font-size: 13px; font-weight: 600; color: %1;").arg(AppTheme::css(AppTheme::textGray())));
    row->addWidget(sayi);
    QPushButton *dugme = nullptr;
    if (!m_b.s.secimDugmesi.etiket.isEmpty()) {
        dugme = OfisParcalari::yuzenButon(m_b.s.secimDugmesi, bar);
        OfisParcalari::yuzenButonBoya(dugme, m_b.s.secimDugmesi);
        dugme->setObjectName(QStringLiteral("secimDugmesi"));
        row->addWidget(dugme);
        QObject::connect(dugme, &QPushButton::clicked, &m_b.sayfa, [this] {
            if (m_b.s.secimDugmesi.calistir && m_b.secim->sayi() > 0)
                m_b.s.secimDugmesi.calistir(m_b.k(), &m_b.sayfa);
        });
    }
    if (m_b.s.secimAcik) {
        // Bulk mode off takes the ticks away; on or off, the cards change.
        m_b.s.secimAcik(m_b.k()).subscribe(bar, [this] {
            // The first call gives the observable, the second pair of parentheses reads its
            // present value.
            if (!m_b.s.secimAcik(m_b.k())())
                m_b.secim->temizle();
            m_b.kartlar->model()->yenile();
            m_b.goster();
        });
    }
    // The ids of the rows shown, read in place.
    const auto kimlikler = [this] {
        QList<qint64> ids;
        for (qsizetype i = 0; i < m_b.kartlar->model()->satirSayisi(); ++i) {
            // A row without a positive id is left out, so "select all" neither ticks it nor counts
            // it.
            if (const qint64 id = satirId(m_b.kartlar->model()->verilen(i)); id > 0)
                ids.append(id);
        }
        return ids;
    };
    // Ticks every row shown, or clears the ticks when all are.
    QObject::connect(hepsi, &QCheckBox::clicked, &m_b.sayfa, [this, kimlikler] {
        const QList<qint64> ids = kimlikler();
        if (m_b.secim->hepsiSecili(ids))
            m_b.secim->temizle();
        else
            m_b.secim->hepsiniSec(ids);
    });
    const auto guncelle = [this, bar, hepsi, sayi, kimlikler, dugme] {
        const QList<qint64> ids = kimlikler();
        bar->setVisible(!ids.isEmpty() && (!m_b.s.secimAcik || m_b.s.secimAcik(m_b.k())()));
        if (dugme)
            dugme->setEnabled(m_b.secim->sayi() > 0);
        // The click has already flipped the box by itself; this sets it to what the ticks say.
        hepsi->setChecked(m_b.secim->hepsiSecili(ids));
        if (m_b.s.hepsiMetni)
            hepsi->setText(m_b.s.hepsiMetni(ids.size()));
        const qsizetype n = m_b.secim->sayi();
        sayi->setText(m_b.s.secimMetni ? m_b.s.secimMetni(n) : QStringLiteral("%1 seçildi").arg(n));
    };
    QObject::connect(m_b.secim, &OfisSecim::degisti, bar, guncelle);
    m_b.guncelleyici(guncelle);
    return bar;
}

QList<Json> OfisSecimCubugu::seciliSatirlar() const
{
    QList<Json> satirlar;
    if (!m_b.secim)
        return satirlar;
    // Pointers into the model's own rows, good only while the model is left alone, as it is until
    // the return. Of two rows with one id the later wins.
    QHash<qint64, const Json *> satirOf;
    for (qsizetype i = 0; i < m_b.kartlar->model()->satirSayisi(); ++i)
        satirOf.insert(satirId(m_b.kartlar->model()->verilen(i)), &m_b.kartlar->model()->verilen(i));
    // A tick whose row is no longer shown finds null and is skipped: rows 5, 8, 3 shown and ticks
    // 3, 9, 5 give rows 3, 5.
    for (qint64 id : m_b.secim->secilenler()) {
        if (const Json *r = satirOf.value(id))
            satirlar.append(*r);
    }
    return satirlar;
}
