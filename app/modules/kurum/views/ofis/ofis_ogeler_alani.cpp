/*
 * Draws a column of cards, one per item of a state it holds by reference, so that state has to
 * outlive the widget. A change goes to the state first and the widgets follow: adding builds one
 * card, removing drops one, and both end by writing the numbered titles again, while typing only
 * writes through. Handlers carry ids rather than pointers, and the builders look the item up by
 * its id. The hashes, keyed by that id, lead to an item's card, title and box of texts, and have
 * to change together.
 */
#include "ofis_ogeler_alani.h"

#include "modules/kurum/models/ofis/ofis_oge_durumu.h"
#include "theme/app_theme.h"
#include "theme/renkler.h"
#include "widgets/icons/icons.h"
#include "widgets/role_color_scheme.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QToolButton *ogeDugmesi(IconGlyph ikon, QColor renk, const QString &ipucu, const QString &ad, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(ad);
    b->setIcon(Icons::icon(ikon, renk));
    b->setToolTip(ipucu);
    // The button shows an icon alone, so its hint is also what a screen reader speaks.
    b->setAccessibleName(ipucu);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoRaise(true);
    return b;
}
// Out of the editor at once, deleted once the click that removed it returns.
void birak(QWidget *w)
{
    // Losing its parent also takes the widget out of that parent's layout, which is why `sil` need
    // not remove the card from `m_liste`.
    w->hide();
    w->setParent(nullptr);
    w->deleteLater();
}
} // namespace

OfisOgelerAlani::OfisOgelerAlani(OgeDurumu &durum, QWidget *parent)
    : QWidget(parent)
    , m_durum(durum)
{
    setObjectName(QStringLiteral("ofisOgeler"));
    const Ofis::Ogeler &t = m_durum.tanim();
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(10);
    auto *ayrac = new QFrame(this);
    ayrac->setFrameShape(QFrame::HLine);
    ayrac->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::dividerColor())));
    col->addWidget(ayrac);
    auto *bas = new QHBoxLayout;
    auto *baslik = new QLabel(t.baslik, this);
    baslik->setObjectName(QStringLiteral("ogelerBasligi"));
    baslik->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 800;"));
    bas->addWidget(baslik, 1);
    auto *ekleDugmesi = new QPushButton(Icons::icon(MaterialIcon::add, RoleColorScheme::of(UserRole::kurum).primary),
                                        t.ekle, this);
    ekleDugmesi->setObjectName(QStringLiteral("ogeEkle"));
    ekleDugmesi->setFlat(true);
    ekleDugmesi->setCursor(Qt::PointingHandCursor);
    connect(ekleDugmesi, &QPushButton::clicked, this, &OfisOgelerAlani::ekle);
    bas->addWidget(ekleDugmesi);
    col->addLayout(bas);
    m_liste = new QVBoxLayout;
    m_liste->setSpacing(10);
    col->addLayout(m_liste);
    // Items already in the state get their cards here, in the state's order; `kartKur` only reads
    // the state, so the list stays unchanged while it is walked.
    for (const OgeDurumu::Oge &o : m_durum.ogeler())
        kartKur(o.id);
}

void OfisOgelerAlani::ekle()
{
    // The state makes the item and hands back its id, which is all the card needs.
    kartKur(m_durum.ekle());
}

void OfisOgelerAlani::sil(quint64 id)
{
    // The state drops the item before the titles are written, so the places have already closed
    // up: with three items, removing the second lets the third be titled 2.
    m_durum.sil(id);
    // An id without a card gives null here and nothing is released.
    if (QWidget *k = m_kartlar.take(id))
        birak(k);
    m_altAlanlari.remove(id);
    // Has to come before `numarala`, which walks this hash: a title left in it would point into
    // the deleted card.
    m_basliklar.remove(id);
    numarala();
}

void OfisOgelerAlani::kartKur(quint64 id)
{
    // The one null check for a new card: `ogeAlanlariKur` and `ogeTuruKur` use the item found by
    // this id without asking again.
    const OgeDurumu::Oge *o = m_durum.bul(id);
    if (!o)
        return;
    auto *kart = new QFrame(this);
    kart->setObjectName(QStringLiteral("oge"));
    kart->setStyleSheet(QStringLiteral("QFrame#oge { border: 1px solid %1; border-radius: 10px; background: %2; }")
                            .arg(AppTheme::css(AppTheme::dividerColor()), AppTheme::css(AppTheme::cardColor())));
    auto *v = new QVBoxLayout(kart);
    v->setContentsMargins(12, 10, 12, 12);
    v->setSpacing(6);
    QLabel *baslik = ogeBasligiKur(kart, v, id);
    ogeAlanlariKur(kart, v, id);
    // Without a key for the kind, an item has neither a kind box nor texts below it. No entry goes
    // into `m_altAlanlari`, and `altlariKur` returns at once for such an id.
    if (m_durum.tanim().turAnahtari.empty()) {
        m_kartlar.insert(id, kart);
        m_basliklar.insert(id, baslik);
        m_liste->addWidget(kart);
        numarala();
        return;
    }
    QWidget *altlar = ogeTuruKur(kart, v, id);
    // The hashes are filled before the last two calls, since `altlariKur` finds its box and
    // `numarala` its titles only through them.
    m_kartlar.insert(id, kart);
    m_altAlanlari.insert(id, altlar);
    m_basliklar.insert(id, baslik);
    m_liste->addWidget(kart);
    altlariKur(id);
    numarala();
}

// Leaves the title empty; `numarala` writes it once the card is registered.
QLabel *OfisOgelerAlani::ogeBasligiKur(QWidget *kart, QVBoxLayout *v, quint64 id)
{
    auto *bas = new QHBoxLayout;
    auto *baslik = new QLabel(kart);
    baslik->setObjectName(QStringLiteral("ogeBasligi"));
    baslik->setStyleSheet(QStringLiteral("font-weight: 700;"));
    bas->addWidget(baslik, 1);
    auto *sil = ogeDugmesi(MaterialIcon::delete_, Renkler::kirmizi, QStringLiteral("Sil"), QStringLiteral("ogeSil"), kart);
    // `this->` is needed because the local button `sil` hides the method of that name.
    connect(sil, &QToolButton::clicked, this, [this, id] { this->sil(id); });
    bas->addWidget(sil);
    v->addLayout(bas);
    return baslik;
}

void OfisOgelerAlani::ogeAlanlariKur(QWidget *kart, QVBoxLayout *v, quint64 id)
{
    const OgeDurumu::Oge *o = m_durum.bul(id);
    const Ofis::Ogeler &t = m_durum.tanim();
    auto *metinEtiketi = new QLabel(t.metinEtiketi, kart);
    metinEtiketi->setObjectName(QStringLiteral("alanEtiketi"));
    v->addWidget(metinEtiketi);
    auto *metin = new QLineEdit(o->metin, kart);
    metin->setObjectName(QStringLiteral("ogeMetni"));
    metinEtiketi->setBuddy(metin);
    // Connected after the box got its first text, so building a card writes nothing back into the
    // state.
    connect(metin, &QLineEdit::textChanged, this, [this, id](const QString &s) { m_durum.metinYaz(id, s); });
    v->addWidget(metin);
    if (!t.alanlar.isEmpty()) {
        auto *sira = new QHBoxLayout;
        sira->setSpacing(8);
        for (int k = 0; k < t.alanlar.size(); ++k) {
            auto *sutun = new QVBoxLayout;
            sutun->setSpacing(4);
            auto *etiket = new QLabel(t.alanlar[k].etiket, kart);
            etiket->setObjectName(QStringLiteral("alanEtiketi"));
            sutun->addWidget(etiket);
            // `value(k)` gives an empty text where the item has no value for this field yet.
            auto *e = new QLineEdit(o->degerler.value(k), kart);
            e->setObjectName(QStringLiteral("ogeAlani_") + QString::fromStdString(t.alanlar[k].anahtar));
            // Only a hint to on-screen keyboards, not a validator: whatever is typed still reaches
            // `degerYaz` as text.
            if (t.alanlar[k].sayi)
                e->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
            etiket->setBuddy(e);
            // `k` is the field's place in the declaration and also its place among the item's
            // values, so both have to keep the same order.
            connect(e, &QLineEdit::textChanged, this, [this, id, k](const QString &s) { m_durum.degerYaz(id, k, s); });
            sutun->addWidget(e);
            sira->addLayout(sutun, 1);
        }
        v->addLayout(sira);
    }
}

// Returns the box for the texts still empty; the caller registers it and then fills it through
// `altlariKur`.
QWidget *OfisOgelerAlani::ogeTuruKur(QWidget *kart, QVBoxLayout *v, quint64 id)
{
    const OgeDurumu::Oge *o = m_durum.bul(id);
    const Ofis::Ogeler &t = m_durum.tanim();
    auto *turEtiketi = new QLabel(t.turEtiketi, kart);
    turEtiketi->setObjectName(QStringLiteral("alanEtiketi"));
    v->addWidget(turEtiketi);
    auto *tur = new QComboBox(kart);
    tur->setObjectName(QStringLiteral("ogeTuru"));
    // The combo box does not own a delegate set on it, so the delegate is made its child and goes
    // with it. This kind of delegate lets style sheets reach the rows of the popup.
    tur->setItemDelegate(new QStyledItemDelegate(tur));
    // The row shows the label, or the code where there is no label; the code travels as the row's
    // data and is what the state gets.
    for (const Ofis::Secenek &s : t.turler)
        tur->addItem(s.etiket.isEmpty() ? s.kod : s.etiket, s.kod);
    // `findData` gives -1 for a kind that is not among the choices, and the box then shows the
    // first one.
    tur->setCurrentIndex(std::max(0, tur->findData(o->tur)));
    turEtiketi->setBuddy(tur);
    // Connected after the first index is set: the box of texts is not in `m_altAlanlari` yet, and
    // showing the current kind is not a change to write.
    connect(tur, &QComboBox::currentIndexChanged, this, [this, id, tur](int i) {
        if (i < 0)
            return;
        m_durum.turYaz(id, tur->itemData(i).toString());
        altlariKur(id);
    });
    v->addWidget(tur);
    auto *altlar = new QWidget(kart);
    altlar->setObjectName(QStringLiteral("ogeAltlari"));
    new QVBoxLayout(altlar);
    altlar->layout()->setContentsMargins(0, 4, 0, 0);
    altlar->layout()->setSpacing(6);
    v->addWidget(altlar);
    return altlar;
}

void OfisOgelerAlani::altlariKur(quint64 id)
{
    QWidget *alan = m_altAlanlari.value(id);
    const OgeDurumu::Oge *o = m_durum.bul(id);
    if (!alan || !o)
        return;
    auto *lay = static_cast<QVBoxLayout *>(alan->layout());
    // Empties the box whole instead of patching rows. The layout item is ours to delete once
    // taken, but its widget is not part of it and goes through `birak`, since the click being
    // handled may come from a button in one of these rows.
    while (QLayoutItem *it = lay->takeAt(0)) {
        if (QWidget *w = it->widget())
            birak(w);
        delete it;
    }
    // Decided after the old rows are gone, so a kind without texts leaves an empty, hidden box.
    // The texts in the state are not touched here.
    const bool gorunur = m_durum.altlarGorunur(*o);
    alan->setVisible(gorunur);
    if (!gorunur)
        return;
    const Ofis::Ogeler &t = m_durum.tanim();
    auto *baslik = new QLabel(t.altBaslik, alan);
    baslik->setObjectName(QStringLiteral("altBasligi"));
    baslik->setStyleSheet(QStringLiteral("font-size: 12px; color: %1;").arg(AppTheme::css(AppTheme::textGray())));
    lay->addWidget(baslik);
    // Asked once per redraw and used for all rows; as adding or removing a text redraws them all,
    // the remove buttons appear and vanish together.
    const bool silinir = m_durum.altSilinebilir(*o);
    for (int i = 0; i < o->altlar.size(); ++i) {
        // The row is tied to the text's own id, and `i` only numbers the placeholder: the row at 0
        // reads as 1.
        const quint64 altId = o->altlar[i].id;
        auto *sira = new QWidget(alan);
        sira->setObjectName(QStringLiteral("altSatiri"));
        auto *h = new QHBoxLayout(sira);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(4);
        auto *e = new QLineEdit(o->altlar[i].metin, sira);
        e->setObjectName(QStringLiteral("altMetni"));
        e->setPlaceholderText(t.altIpucu.arg(i + 1));
        connect(e, &QLineEdit::textChanged, this,
                [this, id, altId](const QString &s) { m_durum.altYaz(id, altId, s); });
        h->addWidget(e, 1);
        if (silinir) {
            auto *sil = ogeDugmesi(MaterialIcon::close, AppTheme::textGray(), QStringLiteral("Kaldır"),
                                   QStringLiteral("altSil"), sira);
            connect(sil, &QToolButton::clicked, this, [this, id, altId] {
                // When the state refuses, the rows stay as they are.
                if (m_durum.altSil(id, altId))
                    altlariKur(id);
            });
            h->addWidget(sil);
        }
        lay->addWidget(sira);
    }
    auto *ekle = new QPushButton(t.altEkle, alan);
    ekle->setObjectName(QStringLiteral("altEkle"));
    ekle->setFlat(true);
    ekle->setCursor(Qt::PointingHandCursor);
    ekle->setStyleSheet(QStringLiteral("text-align: left; color: %1;")
                            .arg(AppTheme::css(RoleColorScheme::of(UserRole::kurum).primary)));
    connect(ekle, &QPushButton::clicked, this, [this, id] {
        if (m_durum.altEkle(id))
            altlariKur(id);
    });
    lay->addWidget(ekle, 0, Qt::AlignLeft);
}

// Writes all titles again, not just those after a removed item. The hash has no order, which does
// not matter because each title asks for its own place; place 0 is shown as 1.
void OfisOgelerAlani::numarala()
{
    const QString bicim = m_durum.tanim().ogeBasligi;
    for (auto it = m_basliklar.cbegin(); it != m_basliklar.cend(); ++it)
        it.value()->setText(bicim.arg(m_durum.sira(it.key()) + 1));
}
