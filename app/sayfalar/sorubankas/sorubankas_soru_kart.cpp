/*
 * Shows questions as a scrolling list of drawn cards. The model holds the questions, the selected
 * ids and the user who decides what may be deleted; the delegate measures each card once, keeps
 * that layout by question id, and uses it for the size, the painting, the clicks and the tooltips.
 * Finished cards are also kept as pictures, so scrolling mostly copies them. A model reset makes
 * the view drop both caches, while a late statistic or a failed image has one card measured again.
 * The view also reports which rows are on screen, once per turn of the event loop.
 */
#include "sorubankas_soru_kart.h"

#include "sorubankas_istatistik_cache.h"
#include "sorubankas_kart_delegate.h"
#include "sorubankas_kaynak_badge.h"
#include "sorubankas_ui.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/clamped_label.h"
#include "widgets/icons/icons.h"
#include "widgets/network_image_cache.h"
#include "widgets/strip_copy.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStaticText>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

namespace {
// Measures shared by layout and painting, in logical pixels.
constexpr int kPad = 14;
constexpr int kCheck = 20;
constexpr int kButton = 32;
constexpr int kGap = 8;
constexpr int kBadgeH = 22;
constexpr int kImageH = 140;
// Passed to the image cache both when requesting and when finding an image, and compared when a
// load finishes. The three uses must stay equal, or a card would wait for an image kept under
// another width.
constexpr int kImageCache = 900;
constexpr int kOuter = 6; // space between cards

// The font functions serve both yerlesim(), which measures and wraps, and ciz(), which draws.
// Using another font in one of them would make text overrun its box.
QFont soruBadgeFont()
{
    return AppTypography::font(11, 600);
}
QFont titleFont()
{
    return AppTypography::font(14, 700);
}
QFont textFont()
{
    return AppTypography::font(13, 400);
}
QFont chipFont(bool bold = false)
{
    return AppTypography::font(12, bold ? 700 : 400);
}

QColor alpha(QColor c, double a)
{
    c.setAlphaF(a);
    return c;
}

QColor zorlukRengi(SoruZorluk z)
{
    switch (z) {
    case SoruZorluk::kolay:
        return QColor::fromRgba(0xFF2E7D32);
    case SoruZorluk::orta:
        return QColor::fromRgba(0xFFEF6C00);
    case SoruZorluk::zor:
        return QColor::fromRgba(0xFFC62828);
    }
    return {};
}

QColor yukleyenRengi(const QString &rol)
{
    if (rol == u"admin")
        return QColor::fromRgba(0xFF005DA9);
    if (rol == u"kurum")
        return QColor::fromRgba(0xFF558B2F);
    if (rol == u"danisman")
        return QColor::fromRgba(0xFF1565C0);
    if (rol == u"ogretmen")
        return QColor::fromRgba(0xFF6A1B9A);
    return QColor::fromRgba(0xFF757575);
}

// The lower bounds are inclusive: 70 is green, 69 and 40 are orange, 39 is red.
QColor oranRengi(int yuzde)
{
    if (yuzde >= 70)
        return QColor::fromRgba(0xFF2E7D32);
    if (yuzde >= 40)
        return QColor::fromRgba(0xFFEF6C00);
    return QColor::fromRgba(0xFFC62828);
}

// An address without a scheme, such as "resim.png", is refused, and "HTTPS" in capitals is
// accepted because the scheme is lowered first.
bool httpUrl(const QString &url)
{
    const QString scheme = QUrl(url).scheme().toLower();
    return scheme == u"http" || scheme == u"https";
}

// A text shaped once and drawn many times.
QStaticText statik(const QString &text)
{
    // Plain text is set explicitly because QStaticText otherwise guesses the format, and a
    // question containing "<b>" would be drawn as markup instead of as typed.
    QStaticText st(text);
    st.setTextFormat(Qt::PlainText);
    st.setPerformanceHint(QStaticText::AggressiveCaching);
    return st;
}

QList<QStaticText> statikler(const QStringList &lines)
{
    QList<QStaticText> out;
    out.reserve(lines.size());
    for (const QString &line : lines)
        out << statik(line);
    return out;
}

// Draws `st` left-aligned and centred in the height of `r`.
void ortala(QPainter *p, const QRect &r, const QStaticText &st, const QFontMetrics &fm)
{
    // In a row 22 high with a font height of 15 the text starts 3.5 pixels below the top.
    // drawStaticText() takes the top left corner, not the baseline.
    p->drawStaticText(QPointF(r.left(), r.top() + (r.height() - fm.height()) / 2.0), st);
}

// Filled by position in braces, so the order of the fields matters. The rectangle and the shaped
// text are left empty there and set when the chip is placed. An invalid border colour means no
// outline; `kaynak` marks the badge that SoruKaynakBadge draws itself.
struct Chip
{
    QRect rect;
    QString text;
    QColor fg;
    QColor fill;
    QColor border;
    IconGlyph icon;
    bool bold = false;
    bool kaynak = false;
    QStaticText st = {}; // `text`, shaped
};
} // namespace

// One measured card, with rectangles relative to its own top left corner, so it stays valid
// wherever the card scrolls. A null `sil` or `gorsel` means the card has no such part, and users
// of these two test for that first.
struct SoruKartDelegate::Yerlesim
{
    // A copy, so the card can be measured again by id alone, without asking the model.
    Soru soru; // as laid out
    int genislik = 0;
    bool silinebilir = false;
    QRect kart;
    QRect secim;
    QRect benzer;
    QRect sil;
    QList<Chip> rozetler;
    QRect baslikRect;
    QList<QStaticText> baslik;
    QRect metinRect;
    QList<QStaticText> metin;
    QRect gorsel;
    QString gorselUrl;
    QList<Chip> etiketler;
    QList<Chip> secenekler;
    int yukseklik = 0;
    quint64 surum = 0; // tells this layout from the card's earlier ones
};

// A finished picture of a card together with what it was drawn from. If one of these values
// differs from the current one, paint() draws the card again.
struct SoruKartDelegate::Resim
{
    quint64 surum = 0;
    bool secili = false;
    bool koyu = false;
    qreal dpr = 1;
    qint64 gorsel = 0; // the image drawn, 0 for none
    QPixmap pm;
};

SoruListModel::SoruListModel(QObject *parent)
    : QAbstractListModel(parent)
{}

// A flat list: a valid parent is a question, and questions have no children.
int SoruListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_sorular.size());
}

QVariant SoruListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_sorular.size())
        return {};
    const Soru &s = m_sorular.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return s.soruMetni;
    case Qt::AccessibleTextRole:
        return s.soruMetni;
    case SeciliRole:
        return m_secili.contains(s.id);
    case SilinebilirRole:
        return silinebilir(s);
    default:
        return {};
    }
}

// The reset reaches SoruListView::reset(), which forgets the old layouts. The map from id to row
// is rebuilt inside the reset, so no one sees it out of step with the list. If an id occurs twice,
// the later row wins.
void SoruListModel::setSorular(QList<Soru> sorular)
{
    beginResetModel();
    m_sorular = std::move(sorular);
    m_satir.clear();
    for (qsizetype i = 0; i < m_sorular.size(); ++i)
        m_satir.insert(m_sorular[i].id, int(i));
    endResetModel();
}

// Announces the change for the whole list, not just the rows that differ. That is cheap here,
// because the view's dataChanged() repaints without a new layout.
void SoruListModel::setSecili(const QSet<qint64> &secili)
{
    m_secili = secili;
    if (!m_sorular.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_sorular.size()) - 1), {SeciliRole});
}

// Sends no signal: the new rights show when the view next asks for SilinebilirRole, and kart()
// measures a card again if the answer has changed.
void SoruListModel::setKullanici(const QString &rol, qint64 id)
{
    m_rol = rol;
    m_kullaniciId = id;
}

// For roles other than admin and kurum, id and role must both match: the ogretmen with id 7 cannot
// delete a question of the danisman with id 7. The test for an id above 0 keeps an unset user from
// matching questions whose uploader id is 0.
bool SoruListModel::silinebilir(const Soru &s) const
{
    if (m_rol == u"admin" || m_rol == u"kurum")
        return true;
    return m_kullaniciId > 0 && s.yukleyenId == m_kullaniciId && s.yukleyenRol == m_rol;
}

// An id that is not in the list is ignored.
void SoruListModel::yenile(qint64 soruId)
{
    const int row = satir(soruId);
    if (row >= 0)
        Q_EMIT dataChanged(index(row), index(row));
}

// The statistics cache is optional; without it cards carry no solve rate badge.
SoruKartDelegate::SoruKartDelegate(SoruIstatistikCache *istatistik, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_istatistik(istatistik)
{
    // An image that cannot be loaded leaves its card: only those cards
    // are laid out again.
    connect(&NetworkImageCache::instance(),
            &NetworkImageCache::finished,
            this,
            [this](const QString &url, int width, bool ok) {
                // A successful load needs no new layout, since the space for the image was
                // reserved when the card was first measured.
                if (width != kImageCache || ok)
                    return;
                // The ids are collected first because yenidenOlc() removes and inserts entries in
                // m_kartlar, which must not happen while iterating over it.
                QList<qint64> ids;
                for (auto it = m_kartlar.cbegin(); it != m_kartlar.cend(); ++it) {
                    if (!it->gorsel.isNull() && it->gorselUrl == url.trimmed())
                        ids << it.key();
                }
                for (qint64 id : std::as_const(ids))
                    yenidenOlc(id);
            });
    // When the statistic of a question arrives, its card is measured again, because the added
    // badge may wrap to a new row and make the card taller.
    if (m_istatistik)
        connect(m_istatistik, &SoruIstatistikCache::hazir, this, &SoruKartDelegate::yenidenOlc);
}

// Defined here because the cached structures are complete types in this place, and deleting them
// needs that.
SoruKartDelegate::~SoruKartDelegate() = default;

void SoruKartDelegate::unut()
{
    m_kartlar.clear();
    m_resimler.clear();
}

// Measures a card again from its stored question, and asks for a new list layout when the height
// has changed. With the same height no signal goes out, but the new layout has a higher `surum`,
// so the old picture is not used again. An id without a layout is left for its first measuring.
void SoruKartDelegate::yenidenOlc(qint64 soruId)
{
    const auto found = m_kartlar.find(soruId);
    if (found == m_kartlar.end())
        return;
    // Moved out before the erase, because kart() below takes the question by reference and inserts
    // into the same map; a reference into the erased entry would dangle.
    const Yerlesim eski = std::move(*found);
    m_kartlar.erase(found);
    if (kart(eski.soru, eski.silinebilir, eski.genislik).yukseklik != eski.yukseklik)
        Q_EMIT yukseklikDegisti();
}

// Returns the kept layout or makes a new one. It is matched on id, width and deletability, not on
// the question's text, so new content under a known id needs unut() first. Use the reference at
// once: a later call may replace what it refers to.
const SoruKartDelegate::Yerlesim &
SoruKartDelegate::kart(const Soru &s, bool silinebilir, int width) const
{
    auto found = s.id > 0 ? m_kartlar.find(s.id) : m_kartlar.end();
    if (found != m_kartlar.end() && found->genislik == width && found->silinebilir == silinebilir)
        return *found;
    // The height of 10000 is just room to work in; yerlesim() sets the real bottom edge from the
    // content.
    Yerlesim y = yerlesim(s, silinebilir, QRect(0, 0, width, 10000));
    y.surum = ++m_surum;
    y.soru = s;
    y.genislik = width;
    y.silinebilir = silinebilir;
    // Questions without an id cannot be told apart by key, so they share one slot that the next
    // such card overwrites.
    if (s.id <= 0) {
        m_gecici = std::make_unique<Yerlesim>(std::move(y));
        return *m_gecici;
    }
    return *m_kartlar.insert(s.id, std::move(y));
}

const SoruKartDelegate::Yerlesim &SoruKartDelegate::kart(const QStyleOptionViewItem &option,
                                                         const QModelIndex &index) const
{
    // The cast requires the view to sit directly on a SoruListModel; a proxy model in between
    // would break it.
    const Soru &s = static_cast<const SoruListModel *>(index.model())->soru(index.row());
    // The view lays cards out at its viewport's width.
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    // Cards are laid out no narrower than 320, even in a viewport of 250. Outside a view the width
    // of the option counts, and 600 if it has none.
    const int width = view ? std::max(320, view->viewport()->width())
                           : (option.rect.width() > 0 ? option.rect.width() : 600);
    return kart(s, index.data(SoruListModel::SilinebilirRole).toBool(), width);
}

// For 75 and 12 this gives "%75 · 12 çözen".
QString SoruKartDelegate::istatistikMetni(int yuzde, qint64 toplam)
{
    return QStringLiteral("%") + QString::number(yuzde) + QStringLiteral(" · ")
           + QString::number(toplam) + QStringLiteral(" çözen");
}

// Blank pieces are dropped: "turev, , klasik" gives two tags.
QStringList SoruKartDelegate::etiketler(const std::optional<QString> &etiketler)
{
    QStringList out;
    for (const QString &piece : etiketler.value_or(QString()).split(u',')) {
        const QString t = piece.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

// A role without a label of its own is shown as it is stored.
QString SoruKartDelegate::yukleyenEtiketi(const QString &rol)
{
    if (rol == u"admin")
        return QStringLiteral("Admin");
    if (rol == u"kurum")
        return QStringLiteral("Kurum");
    if (rol == u"danisman")
        return QStringLiteral("Danışman");
    if (rol == u"ogretmen")
        return QStringLiteral("Öğretmen");
    return rol;
}

// Places the parts from top to bottom, with `top` as the running edge. For a width of 600 the card
// spans 2 to 597, the text column starts at 2 + 14 + 20 + 10 = 46, right of the check box, and
// ends at 597 - 14 - 32 - 8 = 543, left of the buttons, so it is 497 wide.
SoruKartDelegate::Yerlesim
SoruKartDelegate::yerlesim(const Soru &s, bool silinebilir, const QRect &rect) const
{
    Yerlesim y;
    // Three pixels are left free above and below, so two neighbouring cards stand kOuter apart.
    y.kart = rect.adjusted(2, kOuter / 2, -2, -kOuter / 2);
    const int left = y.kart.left() + kPad + kCheck + 10;
    const int right = y.kart.right() - kPad - kButton - kGap;
    const int width = std::max(40, right - left);
    y.secim = QRect(y.kart.left() + kPad, y.kart.top() + kPad + 1, kCheck, kCheck);
    // QRect::right() is the last pixel inside, hence the + 1: with a right edge of 597 the button
    // covers 552 to 583, exactly kPad from the edge.
    y.benzer
        = QRect(y.kart.right() - kPad - kButton + 1, y.kart.top() + kPad - 4, kButton, kButton);
    if (silinebilir)
        y.sil = y.benzer.translated(0, kButton + 4);

    int top = y.kart.top() + kPad;
    // Badges, wrapping.
    const QFontMetrics bfm(soruBadgeFont());
    int x = left;
    int rowTop = top;
    // With the column from 46 to 543, a badge 100 wide at x 450 would end at 550, so it moves to x
    // 46, 28 pixels lower. The first test keeps a badge that is wider than the column from leaving
    // an empty row above it.
    const auto place = [&](Chip c, int w) {
        if (x > left && x + w > left + width) {
            x = left;
            rowTop += kBadgeH + 6;
        }
        // The source badge is 18 high in a row of 22; the offset of 2 centres it.
        c.rect = QRect(x, rowTop + (c.kaynak ? 2 : 0), w, c.kaynak ? 18 : kBadgeH);
        c.st = statik(c.text);
        y.rozetler << c;
        x += w + 6;
    };
    const QColor blue = QColor::fromRgba(0xFF1565C0);
    const QString tip = SoruTipKod::label(s.tip);
    place({{}, tip, blue, alpha(blue, 0.15), {}, {}, false, false},
          bfm.horizontalAdvance(tip) + 16);
    const QColor zc = zorlukRengi(s.zorluk);
    const QString zorluk = SoruZorlukKod::label(s.zorluk);
    place({{}, zorluk, zc, alpha(zc, 0.15), {}, {}, false, false},
          bfm.horizontalAdvance(zorluk) + 16);
    Chip kaynak;
    kaynak.kaynak = true;
    kaynak.text = SoruKaynakKod::kod(s.olusturmaKaynak);
    place(kaynak, SoruKaynakBadge::width(s.olusturmaKaynak, 18));
    const QColor uc = yukleyenRengi(s.yukleyenRol);
    QString yukleyen = yukleyenEtiketi(s.yukleyenRol);
    if (!s.yukleyenAd.value_or(QString()).isEmpty())
        yukleyen += QStringLiteral(" · ") + *s.yukleyenAd;
    // The name is cut so that the badge fits the column: a width of 497 allows 457 of text, and
    // the 34 added below make at most 491. Those 34 are 8 on each side plus 18 for the icon, as
    // ciz() draws them.
    yukleyen = bfm.elidedText(yukleyen, Qt::ElideRight, std::max(60, width - 40));
    place({{}, yukleyen, uc, alpha(uc, 0.12), alpha(uc, 0.40), Fa::userSolid, false, false},
          bfm.horizontalAdvance(yukleyen) + 34);
    if (m_istatistik) {
        // Shows a rate that is already known. Otherwise the card is laid out without it and
        // measured again when the cache reports the question.
        if (const auto oran = m_istatistik->bilinen(s.id)) {
            const QString t = istatistikMetni(oran->yuzde, oran->toplam);
            const QColor oc = oranRengi(oran->yuzde);
            place({{}, t, oc, alpha(oc, 0.12), {}, Fa::chartBar, false, false},
                  bfm.horizontalAdvance(t) + 34);
        }
    }
    top = rowTop + kBadgeH + 10;

    const QString baslik = s.baslik.value_or(QString()).trimmed();
    if (!baslik.isEmpty()) {
        // At most two lines. The number of lines really needed sets the height, so a short title
        // takes one.
        y.baslik = statikler(ClampedLabel::wrap(baslik, titleFont(), width, 2));
        const int h = QFontMetrics(titleFont()).lineSpacing() * int(y.baslik.size());
        y.baslikRect = QRect(left, top, width, h);
        top += h + 4;
    }
    y.metin = statikler(ClampedLabel::wrap(s.soruMetni, textFont(), width, 3));
    if (!y.metin.isEmpty()) {
        const int h = QFontMetrics(textFont()).lineSpacing() * int(y.metin.size());
        y.metinRect = QRect(left, top, width, h);
        top += h + 8;
    }
    const QString url = s.gorselUrl.value_or(QString()).trimmed();
    if (!url.isEmpty() && httpUrl(url)) {
        QPixmap pm;
        // Any status but failed reserves the full image height, so a picture that arrives later
        // does not move the cards below it. The pixmap is not used here; paint() looks it up
        // itself.
        if (NetworkImageCache::instance().request(url, kImageCache, &pm)
            != NetworkImageCache::Status::failed) {
            y.gorsel = QRect(left, top, width, kImageH);
            y.gorselUrl = url;
            top += kImageH + 8;
        }
    }
    const QFontMetrics cfm(chipFont());
    // Wraps chips like the badges, but also caps each at the column width and shortens its text.
    // The width adds 18 while the text may use all but 16, so a chip that fits has 2 pixels to
    // spare and is not shortened by accident. An empty list takes no space.
    const auto flow = [&](QList<Chip> &into, QList<Chip> chips) {
        int cx = left;
        int ctop = top;
        for (Chip &c : chips) {
            const int w
                = std::min(width, QFontMetrics(chipFont(c.bold)).horizontalAdvance(c.text) + 18);
            if (cx > left && cx + w > left + width) {
                cx = left;
                ctop += 26 + 6;
            }
            c.rect = QRect(cx, ctop, w, 26);
            c.text = QFontMetrics(chipFont(c.bold)).elidedText(c.text, Qt::ElideRight, w - 16);
            c.st = statik(c.text);
            into << c;
            cx += w + 6;
        }
        if (!chips.isEmpty())
            top = ctop + 26 + 8;
    };
    QList<Chip> tags;
    const QColor grey = QColor::fromRgba(0xFF6B7280);
    for (const QString &t : etiketler(s.etiketler))
        tags << Chip{{}, u'#' + t, grey, QColor::fromRgba(0xFFF3F4F6), {}, {}, false, false};
    flow(y.etiketler, tags);
    if (s.tip == SoruTip::coktanSecmeli && !s.secenekler.isEmpty()) {
        QList<Chip> options;
        // Trimmed and in capitals, so a stored " b " marks the second option as correct.
        const QString dogru = s.dogruCevap.value_or(QString()).trimmed().toUpper();
        for (qsizetype i = 0; i < s.secenekler.size(); ++i) {
            const QString letter(QChar(u'A' + char16_t(i % 26)));
            const bool correct = letter == dogru;
            options << Chip{{},
                            letter + QStringLiteral(") ") + s.secenekler[i],
                            correct ? QColor::fromRgba(0xFF1B5E20) : SB::color(SB::kText),
                            correct ? QColor::fromRgba(0xFFE8F5E9) : SB::color(SB::kField),
                            correct ? QColor() : SB::color(SB::kLine),
                            {},
                            correct,
                            false};
        }
        flow(y.secenekler, options);
    }
    // The card must at least enclose its buttons: with a delete button ending at 80 the bottom is
    // 94 or lower, even if the text is a single line. The 8 taken off `top` is the gap that the
    // last block left below itself.
    const int minBottom = (silinebilir ? y.sil.bottom() : y.benzer.bottom()) + kPad;
    const int bottom = std::max(top - 8 + kPad, minBottom);
    y.kart.setBottom(bottom);
    // Both edges are inclusive, hence the + 1: a bottom of 94 gives 94 + 3 + 1 = 98, which
    // includes the lower half of the gap between cards.
    y.yukseklik = bottom - rect.top() + kOuter / 2 + 1;
    return y;
}

// The layout made here is kept, so a later paint or click at the same width does not measure
// again.
QSize SoruKartDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const Yerlesim &y = kart(option, index);
    return {y.genislik, y.yukseklik};
}

// Copies the kept picture of the card if it still matches, otherwise draws a new one and keeps it.
void SoruKartDelegate::paint(QPainter *p,
                             const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    // Selection is read at each paint and is not part of the layout, so selecting a card changes
    // its picture but not its measures.
    const bool secili = index.data(SoruListModel::SeciliRole).toBool();
    const Yerlesim &y = kart(option, index);
    QPixmap gorsel;
    // The image's key is compared below, so a card drawn before its image arrived is drawn again
    // once the image is found.
    if (!y.gorsel.isNull())
        NetworkImageCache::instance().find(y.gorselUrl, kImageCache, &gorsel);
    const qreal dpr = p->device()->devicePixelRatio();
    const bool koyu = AppTheme::isDark();
    // Cards without an id have no key to keep a picture under, so they are drawn directly. The
    // layout starts at 0,0 and needs the painter moved to the card's place.
    if (y.soru.id <= 0) {
        p->save();
        p->translate(option.rect.topLeft());
        ciz(p, y, secili, gorsel);
        p->restore();
        return;
    }
    if (const Resim *r = m_resimler.object(y.soru.id);
        r && r->surum == y.surum && r->secili == secili && r->koyu == koyu && r->dpr == dpr
        && r->gorsel == gorsel.cacheKey()) {
        StripCopy::draw(*p, option.rect.topLeft(), r->pm);
        return;
    }
    // Drawn once into a picture of the card: a scroll only copies it.
    const QPixmap pm
        = SBKartDelegate::resim(QSize(y.genislik, y.yukseklik), dpr, [&](QPainter *painter) {
              ciz(painter, y, secili, gorsel);
          });
    // The cache owns the new entry and may delete it at once if it is too large, so the local
    // pixmap is drawn below instead of the one in the entry.
    m_resimler.insert(y.soru.id,
                      new Resim{y.surum, secili, koyu, dpr, gorsel.cacheKey(), pm},
                      SBKartDelegate::kb(pm));
    StripCopy::draw(*p, option.rect.topLeft(), pm);
}

// Draws the whole card at the painter's origin, from the layout and the two values passed in.
// Since the result may be kept as a picture, anything else that changes its look must become part
// of the test in paint().
void SoruKartDelegate::ciz(QPainter *p, const Yerlesim &y, bool secili, const QPixmap &gorsel) const
{
    const Soru &s = y.soru;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // Shadow, then the card.
    const QRectF card = QRectF(y.kart).adjusted(0.5, 0.5, -0.5, -0.5);
    // The shadow shows only below the card: filled there alone.
    p->save();
    // The strip starts 16 pixels above the card's lower edge and ends 4 below it, which covers the
    // rounded corners and the shadow's offset of 2.
    p->setClipRect(QRectF(card.left() - 1, card.bottom() - 16, card.width() + 2, 20),
                   Qt::IntersectClip);
    p->setPen(Qt::NoPen);
    p->setBrush(secili ? alpha(SB::color(SB::kAccent), 0.18) : QColor(0, 0, 0, 10));
    p->drawRoundedRect(card.translated(0, 2), 14, 14);
    p->restore();
    SBKartDelegate::kutuCiz(p,
                            card,
                            14,
                            SB::color(SB::kCard),
                            secili ? SB::color(SB::kAccent) : SB::color(SB::kLine),
                            secili ? 1.5 : 1);

    // Check box.
    p->setPen(QPen(secili ? SB::color(SB::kAccent) : SB::color(SB::kHint), 1.5));
    p->setBrush(secili ? SB::color(SB::kAccent) : SB::color(SB::kCard));
    p->drawRoundedRect(QRectF(y.secim).adjusted(1, 1, -1, -1), 4, 4);
    if (secili)
        Icons::paint(*p, y.secim, Fa::check, Qt::white, 12);

    // Buttons.
    const auto button = [&](const QRect &r, const IconGlyph &g, const QColor &c) {
        SBKartDelegate::kutuCiz(p,
                                QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5),
                                8,
                                SB::color(SB::kField),
                                SB::color(SB::kLine));
        Icons::paint(*p, r, g, c, 14);
    };
    button(y.benzer, Fa::wandMagicSparkles, SB::color(0xFF7C3AED));
    if (!y.sil.isNull())
        button(y.sil, Fa::trashCanRegular, QColor::fromRgba(0xFFE53935));

    // Badges.
    p->setFont(soruBadgeFont());
    const QFontMetrics badgeFm(p->font());
    for (const Chip &c : y.rozetler) {
        if (c.kaynak) {
            SoruKaynakBadge::paint(*p, c.rect.topLeft(), s.olusturmaKaynak, 18);
            continue;
        }
        p->setPen(c.border.isValid() ? QPen(c.border, 1) : Qt::NoPen);
        p->setBrush(c.fill);
        p->drawRoundedRect(QRectF(c.rect).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        // The same 8 and 18 that the badge width was calculated with.
        int tx = c.rect.left() + 8;
        if (!c.icon.isNull()) {
            Icons::paint(*p, QRect(tx, c.rect.top(), 12, c.rect.height()), c.icon, c.fg, 11);
            tx += 18;
        }
        p->setPen(c.fg);
        ortala(p, QRect(tx, c.rect.top(), c.rect.right() - tx, c.rect.height()), c.st, badgeFm);
    }
    // Title and text.
    p->setPen(SB::color(SB::kText));
    // The line height must equal the one in yerlesim(), which set the rectangle to the line
    // spacing times the number of lines.
    const auto lines = [&](const QRect &r, const QList<QStaticText> &ls, const QFont &f) {
        p->setFont(f);
        const QFontMetrics fm(f);
        const int h = fm.lineSpacing();
        for (qsizetype i = 0; i < ls.size(); ++i)
            ortala(p, QRect(r.left(), r.top() + int(i) * h, r.width(), h), ls[i], fm);
    };
    lines(y.baslikRect, y.baslik, titleFont());
    p->setPen(QColor::fromRgba(0xFF374151));
    lines(y.metinRect, y.metin, textFont());
    // Image.
    if (!y.gorsel.isNull()) {
        // The empty field is drawn in any case, so the reserved space is visible while the image
        // is loading.
        p->setPen(Qt::NoPen);
        p->setBrush(SB::color(SB::kField));
        p->drawRoundedRect(QRectF(y.gorsel), 10, 10);
        if (!gorsel.isNull()) {
            // The image is fitted whole and centred: 900 x 600 in a field of 497 x 140 becomes 210
            // x 140 with 143 pixels free on the left.
            const QSize fit = gorsel.size().scaled(y.gorsel.size(), Qt::KeepAspectRatio);
            const QRect target(y.gorsel.left() + (y.gorsel.width() - fit.width()) / 2,
                               y.gorsel.top() + (y.gorsel.height() - fit.height()) / 2,
                               fit.width(),
                               fit.height());
            p->drawPixmap(target, gorsel);
        }
    }
    // Tags and options.
    for (const QList<Chip> *group : {&y.etiketler, &y.secenekler}) {
        for (const Chip &c : *group) {
            SBKartDelegate::kutuCiz(
                p, QRectF(c.rect).adjusted(0.5, 0.5, -0.5, -0.5), 8, c.fill, c.border);
            // Set for each chip because the correct option is bold and was measured in bold.
            p->setFont(chipFont(c.bold));
            p->setPen(c.fg);
            ortala(p, c.rect.adjusted(8, 0, -8, 0), c.st, QFontMetrics(p->font()));
        }
    }
    p->restore();
}

// Tells which part of a card a point hits. The special parts are tested before the card itself,
// which is the answer for the rest of its surface. The free strip between cards gives `yok`. The
// check box reacts 6 pixels around its edge, so its 20 pixels become a target of 32.
SoruKartDelegate::Hedef SoruKartDelegate::hedef(const Soru &s,
                                                bool silinebilir,
                                                const QRect &rect,
                                                const QPoint &at) const
{
    const Yerlesim &y = kart(s, silinebilir, rect.width());
    const QPoint point = at - rect.topLeft();
    if (!y.kart.contains(point))
        return Hedef::yok;
    if (y.benzer.contains(point))
        return Hedef::benzer;
    if (!y.sil.isNull() && y.sil.contains(point))
        return Hedef::sil;
    if (y.secim.adjusted(-6, -6, 6, 6).contains(point))
        return Hedef::secim;
    if (!y.gorsel.isNull() && y.gorsel.contains(point))
        return Hedef::gorsel;
    return Hedef::kart;
}

// Turns clicks and the space key into signals and changes nothing in the model itself. Returning
// false passes the event back to the view.
bool SoruKartDelegate::editorEvent(QEvent *event,
                                   QAbstractItemModel *model,
                                   const QStyleOptionViewItem &option,
                                   const QModelIndex &index)
{
    Q_UNUSED(model)
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Space) {
            Q_EMIT secimDegisti(
                static_cast<const SoruListModel *>(index.model())->soru(index.row()).id);
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    // Refers into the model's list. A slot may replace that list, so each case returns right after
    // its signal without reading the question again.
    const Soru &s = static_cast<const SoruListModel *>(index.model())->soru(index.row());
    const bool sil = index.data(SoruListModel::SilinebilirRole).toBool();
    switch (hedef(s, sil, option.rect, mouse->position().toPoint())) {
    case Hedef::yok:
        return false;
    case Hedef::benzer:
        Q_EMIT benzerIstendi(s.id);
        return true;
    case Hedef::sil:
        Q_EMIT silIstendi(s.id);
        return true;
    case Hedef::gorsel:
        Q_EMIT gorselIstendi(s.gorselUrl.value_or(QString()));
        return true;
    // The free surface of the card toggles the selection just like the check box.
    case Hedef::kart:
    case Hedef::secim:
        Q_EMIT secimDegisti(s.id);
        return true;
    }
    return false;
}

// Has a text for the two buttons and the source badge, found with the same rectangles that were
// drawn. For other places the base class decides.
bool SoruKartDelegate::helpEvent(QHelpEvent *event,
                                 QAbstractItemView *view,
                                 const QStyleOptionViewItem &option,
                                 const QModelIndex &index)
{
    const Yerlesim &y = kart(option, index);
    const QPoint pos = event->pos() - option.rect.topLeft();
    QString tip;
    if (y.benzer.contains(pos))
        tip = QStringLiteral("Benzer soru üret");
    else if (!y.sil.isNull() && y.sil.contains(pos))
        tip = QStringLiteral("Sil");
    for (const Chip &c : y.rozetler) {
        if (c.kaynak && c.rect.contains(pos))
            tip = QStringLiteral("Kaynak: ") + SoruKaynakBadge::bilgi(y.soru.olusturmaKaynak).label;
    }
    if (tip.isEmpty())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QToolTip::showText(event->globalPos(), tip, view);
    return true;
}

SoruListView::SoruListView(QWidget *parent)
    : QListView(parent)
{
    setObjectName(QStringLiteral("soruListesi"));
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Large lists are laid out 50 rows at a time, so the window stays responsive while the
    // remaining cards are being measured.
    setLayoutMode(QListView::Batched);
    setBatchSize(50);
    setResizeMode(QListView::Adjust);
    // The selection is kept as a set of ids in the model and drawn by the delegate, so the view's
    // own selection is switched off.
    setSelectionMode(QAbstractItemView::NoSelection);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    setSpacing(0);
    setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    viewport()->setAutoFillBackground(false);
}

// The layout is delayed, so several height changes in one turn lead to a single pass.
void SoruListView::yenidenYerlestir()
{
    scheduleDelayedItemsLayout();
}

// Sets what is called for each visible row. The timer and the scroll connection are made on the
// first call alone; later calls replace the function and ask again for the rows now in view.
void SoruListView::setGorunenIstegi(std::function<void(const QModelIndex &)> istek)
{
    m_gorunenIstegi = std::move(istek);
    if (!m_gorunenZamanlayici) {
        // Scrolls, resizes and layouts of one turn ask once.
        m_gorunenZamanlayici = new QTimer(this);
        m_gorunenZamanlayici->setSingleShot(true);
        // Fires when control returns to the event loop. Starting it again before that merely
        // restarts it.
        m_gorunenZamanlayici->setInterval(0);
        connect(m_gorunenZamanlayici, &QTimer::timeout, this, &SoruListView::gorunenleriIste);
        connect(verticalScrollBar(),
                &QScrollBar::valueChanged,
                m_gorunenZamanlayici,
                qOverload<>(&QTimer::start));
    }
    m_gorunenZamanlayici->start();
}

// Qt calls this after a layout, when rows may have moved into view without a scroll or a resize.
void SoruListView::updateGeometries()
{
    QListView::updateGeometries();
    if (m_gorunenZamanlayici)
        m_gorunenZamanlayici->start();
}

void SoruListView::dataChanged(const QModelIndex &topLeft,
                               const QModelIndex &bottomRight,
                               const QList<int> &roles)
{
    // QListView would lay every row out again; a change of height comes
    // from the delegate instead.
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

void SoruListView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    // A list that flows downwards lays out only for a change of height;
    // cards wrap to the width, so a new width lays them out too.
    if (viewport()->width() != m_genislik) {
        // Remembered so that a change of height alone does not have the cards laid out again from
        // here.
        m_genislik = viewport()->width();
        scheduleDelayedItemsLayout();
    }
    if (m_gorunenZamanlayici)
        m_gorunenZamanlayici->start();
}

// Requests that fell due while the list was hidden were dropped by gorunenleriIste(), so they are
// made again here.
void SoruListView::showEvent(QShowEvent *event)
{
    QListView::showEvent(event);
    if (m_gorunenZamanlayici)
        m_gorunenZamanlayici->start();
}

// The caches are emptied before the base class resets, so the next layout measures the new
// questions instead of finding old cards under the same ids.
void SoruListView::reset()
{
    if (auto *kartlar = qobject_cast<SoruKartDelegate *>(itemDelegate()))
        kartlar->unut();
    QListView::reset();
}

// Visible rows lie next to each other, so the search ends at the first hidden row after a visible
// one: with rows 12 to 15 on screen it passes 0 to 11, reports four and stops at 16. Rows without
// a valid rectangle are skipped as not visible.
void SoruListView::gorunenleriIste()
{
    if (!m_gorunenIstegi || !model() || !isVisible())
        return;
    const QRect area = viewport()->rect();
    bool seen = false;
    for (int row = 0; row < model()->rowCount(); ++row) {
        const QModelIndex index = model()->index(row, 0);
        const QRect rect = visualRect(index);
        if (rect.isValid() && rect.intersects(area)) {
            seen = true;
            m_gorunenIstegi(index);
        } else if (seen) {
            break; // the cards below the view
        }
    }
}
