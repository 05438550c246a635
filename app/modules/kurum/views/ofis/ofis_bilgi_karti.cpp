/*
 * Shows a page section either as a single outlined button or as a card of information rows, link
 * chips and a paragraph. The constructor builds the fixed frame and ends in `guncelle`, which asks
 * the section's functions for the present content. While the content keeps its shape, `guncelle`
 * changes only the label texts; otherwise it replaces the whole inner widget. A null `m_kolon`
 * marks the button form, and the widget hides itself when it has nothing to show.
 */
#include "ofis_bilgi_karti.h"

#include "modules/kurum/views/kurum_ui.h"
#include "modules/kurum/views/ofis/ofis_parcalari.h"
#include "theme/app_theme.h"
#include "theme/kurum_design.h"
#include "widgets/decorated_box.h"
#include "widgets/flow_layout.h"
#include "widgets/icons/icons.h"
#include "widgets/role_color_scheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
QColor bilgiRengi()
{
    return RoleColorScheme::of(UserRole::kurum).primary;
}

// A row of the card; `deger` is its value's label.
QWidget *bilgiSatiriKur(const Ofis::BilgiSatiri &s, QWidget *parent, QLabel *&deger)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("bilgiSatiri"));
    row->setAccessibleName(s.etiket);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(12);
    // Held at the top, so that the icon stays beside the caption when the value wraps to a second
    // line.
    h->addWidget(KurumUi::iconPlate(s.ikon, bilgiRengi(), row, 34), 0, Qt::AlignTop);
    auto *v = new QVBoxLayout;
    v->setSpacing(2);
    v->addWidget(KurumUi::text(s.etiket, 11, 500, KurumUi::muted(), row));
    QLabel *d = KurumUi::wrappedText(s.deger, 14, 600, KurumUi::ink(), row);
    d->setObjectName(QStringLiteral("bilgiDegeri"));
    d->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // At most two lines.
    d->setMaximumHeight(d->fontMetrics().lineSpacing() * 2 + 2);
    v->addWidget(d);
    h->addLayout(v, 1);
    // Handed back so that `guncelle` can later change the value without making the row again.
    deger = d;
    return row;
}

// The same rows but for their values.
bool ayniSatirlar(const QList<Ofis::BilgiSatiri> &a, const QList<Ofis::BilgiSatiri> &b)
{
    // Given both ends of both lists, `std::equal` is false for different lengths as well. Values
    // are left out on purpose of the comparison: they can be changed in place.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Ofis::BilgiSatiri &x, const Ofis::BilgiSatiri &y) {
        return x.ikon == y.ikon && x.etiket == y.etiket;
    });
}

bool ayniCipler(const QList<Ofis::BaglantiCipi> &a, const QList<Ofis::BaglantiCipi> &b)
{
    // Compares the label, icon and colour that `baglantiCipiKur` draws from. Chips are not changed
    // in place, so a difference in any of them leads to a rebuild.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Ofis::BaglantiCipi &x, const Ofis::BaglantiCipi &y) {
        return x.etiket == y.etiket && x.ikon == y.ikon && x.renk == y.renk;
    });
}

QLabel *baglantiCipiKur(const Ofis::BaglantiCipi &c, QWidget *parent)
{
    auto *cip = new QLabel(parent);
    cip->setObjectName(QStringLiteral("baglantiCipi"));
    // Rich text lets the icon's font and the label's font share one QLabel. Both parts are
    // escaped, so a label such as "A & B" is not read as markup.
    cip->setTextFormat(Qt::RichText);
    cip->setText(QStringLiteral("<span style=\"font-family:'%1';\">%2</span>&nbsp; %3")
                     .arg(Icons::font(c.ikon.font, 14).family(), Icons::text(c.ikon).toHtmlEscaped(),
                          c.etiket.toHtmlEscaped()));
    cip->setAccessibleName(c.etiket);
    cip->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 14px; padding: 6px 12px;"
                                      " font-size: 13px; font-weight: 700; }")
                           .arg(AppTheme::css(c.renk), AppTheme::css(withOpacity(c.renk, 0.1))));
    return cip;
}
} // namespace

// Tells whether a section belongs to this widget: one of the three content functions or a button
// label is enough. A title alone is not.
bool OfisBilgiKarti::bilgiMi(const Ofis::Bolum &b)
{
    return b.bilgiSatirlari || b.cipler || b.metin || !b.dugme.etiket.isEmpty();
}

OfisBilgiKarti::OfisBilgiKarti(const Ofis::Bolum &b, KurumListeController &c, QWidget *parent)
    : QWidget(parent)
    , m_b(b)
    , m_c(c)
{
    setObjectName(QStringLiteral("bilgiKartiYeri"));
    auto *wrap = new QHBoxLayout(this);
    // With the column's spacing, 16 px between cards.
    wrap->setContentsMargins(16, 5, 16, 5);
    // A button label takes precedence: title, rows, chips and paragraph are then not used. The
    // early return leaves `m_kolon` null, which `guncelle` relies on.
    if (!m_b.dugme.etiket.isEmpty()) {
        const QColor renk = m_b.dugme.renk.isValid() ? m_b.dugme.renk : bilgiRengi();
        auto *d = new QPushButton(Icons::icon(m_b.dugme.ikon, renk), m_b.dugme.etiket, this);
        d->setObjectName(QStringLiteral("bolumDugmesi"));
        d->setMinimumHeight(48);
        d->setCursor(Qt::PointingHandCursor);
        // Its padding is its own: the theme's padding for buttons with a sheet
        // of their own would make it 48 px or 55 px by when it was polished.
        d->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: 1.5px solid %1;"
                                        " border-radius: 12px; padding: 16px 32px; font-size: 14px; font-weight: 700; }"
                                        " QPushButton:hover { background: %2; }")
                             .arg(AppTheme::css(renk), AppTheme::css(withOpacity(renk, 0.06))));
        // The window is looked up at the click, since the widget may not yet sit in its final
        // window while it is being built.
        connect(d, &QPushButton::clicked, this, [this] { OfisParcalari::yuzenIsi(m_b.dugme, m_c, window()); });
        wrap->addWidget(d);
        m_kart = d;
        guncelle();
        return;
    }
    auto *box = new DecoratedBox(m_b.vurgulu ? KurumDesign::accentCard() : KurumDesign::card(true, 16), this);
    box->setObjectName(QStringLiteral("bilgiKarti"));
    box->setAccessibleName(m_b.baslik);
    wrap->addWidget(box);
    m_kart = box;
    m_kolon = new QVBoxLayout(box);
    m_kolon->setContentsMargins(18, 16, 18, 16);
    m_kolon->setSpacing(m_b.vurgulu ? 6 : 12);
    if (!m_b.baslik.isEmpty()) {
        QLabel *t = m_b.vurgulu ? KurumUi::text(m_b.baslik, 12, 600, KurumUi::muted(), box)
                                : KurumUi::text(m_b.baslik, 15, 800, KurumUi::ink(), box);
        t->setObjectName(QStringLiteral("bilgiKartiBasligi"));
        m_kolon->addWidget(t);
    }
    // Runs last, as it adds the content to `m_kolon` below the title.
    guncelle();
}

void OfisBilgiKarti::guncelle()
{
    if (!m_kolon) {
        // A button without a `goster` condition stays visible.
        OfisParcalari::gorunurlukKoy(this, !m_b.dugme.goster || m_b.dugme.goster(m_c));
        return;
    }
    QList<Ofis::BilgiSatiri> satirlar;
    if (m_b.bilgiSatirlari) {
        // Rows with a blank value are left out. A value that becomes blank therefore shortens the
        // list, which counts as a new shape and rebuilds the content.
        for (const Ofis::BilgiSatiri &s : m_b.bilgiSatirlari(m_c))
            if (!s.deger.trimmed().isEmpty())
                satirlar.append(s);
    }
    const QList<Ofis::BaglantiCipi> cipler = m_b.cipler ? m_b.cipler(m_c) : QList<Ofis::BaglantiCipi>{};
    const QString metin = m_b.metin ? m_b.metin(m_c) : QString();
    // The same rows, chips and paragraph: only the words change.
    if (m_icerik && ayniSatirlar(satirlar, m_satirlar) && ayniCipler(cipler, m_cipler) && metin.isEmpty() != m_metinVar) {
        // `m_degerler[i]` is the label of row i; the lengths agree, because the labels were made
        // from a list that has just compared equal.
        for (qsizetype i = 0; i < satirlar.size(); ++i)
            if (m_degerler[i]->text() != satirlar[i].deger)
                m_degerler[i]->setText(satirlar[i].deger);
        if (m_metin && m_metin->text() != metin)
            m_metin->setText(metin);
        // Visibility needs no update here: rows, chips and paragraph are each present or absent as
        // before.
        return;
    }
    // Kept for the next comparison, which looks at icons and captions only, so the values in this
    // copy may grow old.
    m_satirlar = satirlar;
    m_cipler = cipler;
    // Stores presence, while the test above asks for emptiness, so `!=` there means "unchanged": a
    // paragraph before and now gives false != true.
    m_metinVar = !metin.isEmpty();
    // These pointers lead to labels inside `m_icerik`, so they are dropped before it is deleted.
    m_degerler.clear();
    m_metin = nullptr;
    // Nothing inside takes a press, so the old rows go at once.
    delete m_icerik;
    // One container holds all the changing content; deleting it removes rows, chips and paragraph
    // together and leaves the title alone.
    m_icerik = new QWidget(m_kart);
    auto *col = new QVBoxLayout(m_icerik);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(12);
    for (const Ofis::BilgiSatiri &s : std::as_const(satirlar)) {
        QLabel *deger = nullptr;
        col->addWidget(bilgiSatiriKur(s, m_icerik, deger));
        // Appended in the order of `satirlar`, on which the in-place update depends.
        m_degerler.append(deger);
    }
    if (!cipler.isEmpty()) {
        auto *satir = new QWidget(m_icerik);
        satir->setObjectName(QStringLiteral("baglantiCipleri"));
        auto *flow = new FlowLayout(satir, 8, 8);
        flow->setContentsMargins(0, 0, 0, 0);
        for (const Ofis::BaglantiCipi &c : cipler)
            flow->addWidget(baglantiCipiKur(c, satir));
        col->addWidget(satir);
    }
    if (!metin.isEmpty()) {
        QLabel *t = m_b.vurgulu ? KurumUi::wrappedText(metin, 15, 600, bilgiRengi(), m_icerik)
                                : KurumUi::wrappedText(metin, 14, 400, KurumUi::ink(), m_icerik);
        t->setObjectName(QStringLiteral("bilgiMetni"));
        if (m_b.vurgulu) {
            QFont f = t->font();
            f.setItalic(true);
            t->setFont(f);
        }
        col->addWidget(t);
        m_metin = t;
    }
    m_kolon->addWidget(m_icerik);
    // A title does not keep the card visible: without rows, chips and paragraph the whole widget
    // is hidden.
    OfisParcalari::gorunurlukKoy(this, !satirlar.isEmpty() || !cipler.isEmpty() || !metin.isEmpty());
}
