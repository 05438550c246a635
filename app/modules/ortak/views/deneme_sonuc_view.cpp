/*
 * Shows exam results as painted cards under a refresh button, with a spinner page and an empty or
 * error page in the same stack. DenemeSonucState holds the rows; its changes lead to guncelle,
 * which picks the page and passes the rows through the list view into SonucModel. SonucDelegate
 * calls yerlestir in sizeHint to reserve a card's height and again in paint to place its parts, so
 * measuring and drawing must use the same fonts. Rows stay raw Json, and the DenemeSonucKurallari
 * functions turn them into text whenever a card is measured or drawn.
 */
#include "deneme_sonuc_view.h"

#include "modules/ortak/models/deneme_sonuc_kurallari.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/coalesced_update.h"
#include "widgets/icons/icon_label.h"
#include "widgets/icons/icons.h"
#include "widgets/progress_spinner.h"
#include "widgets/wrap_label.h"

#include <QAbstractListModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

namespace K = DenemeSonucKurallari;

namespace {
constexpr int kDis = 16;  // card padding
constexpr int kAra = 10;  // gap between cards
constexpr int kIkon = 44; // icon tile
constexpr int kChipH = 26;
constexpr int kChipAra = 6;

QFont baslikFont()
{
    return AppTypography::font(15, 700);
}
QFont altFont()
{
    return AppTypography::font(12, 400);
}
QFont puanFont()
{
    return AppTypography::font(22, 800);
}
QFont chipFont()
{
    return AppTypography::font(12, 600);
}

// A flat list over the raw rows. The delegate and the list view cast to this type without a check,
// so the view must keep this model.
class SonucModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;
    void set(const QList<Json> &rows)
    {
        // A full reset makes the view drop its old layout and ask for new card heights, which
        // differ from row to row.
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }
    const Json &row(int i) const { return m_rows.at(i); }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // The delegate draws from row(), so this text only serves callers that ask by role, such
        // as screen readers.
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return K::sinavAdi(m_rows.at(index.row()));
        return {};
    }

private:
    QList<Json> m_rows;
};

// Where everything of one card goes at a width.
struct Yerlesim
{
    QRectF kart;
    QRectF ikon;
    QRectF baslik;
    QString baslikMetni;
    QRectF altSatir;
    QRectF puan;
    QRectF net;
    QList<QPair<QRectF, QString>> chipler;
    QRectF sira;
    double yukseklik = 0;
};

// Measures a card from top to bottom, with its own corner at 0,0. `alt` is the y where the next
// block starts; a card without chips or without a rank line leaves it unchanged, so missing parts
// take no space.
Yerlesim yerlestir(const Json &row, double genislik)
{
    Yerlesim y;
    const double ic = genislik - 2 * kDis;
    const QFontMetricsF pm(puanFont());
    const QFontMetricsF am(altFont());
    const QString puan = K::puanMetni(row);
    const double sagW
        = std::max(pm.horizontalAdvance(puan), am.horizontalAdvance(K::netMetni(row))) + 4;
    const double x = kDis + kIkon + 12;
    // The title gets what the icon tile, the score column and two gaps of 12 leave, but at least
    // 60. At a card width of 600 with a score column of 60 that is 568 - 44 - 12 - 60 - 12 = 440.
    const double baslikW = std::max(60.0, ic - kIkon - 12 - sagW - 12);
    const QFontMetricsF bm(baslikFont());
    const QRectF iki(0, 0, baslikW, bm.lineSpacing() * 2);
    QString metin = K::sinavAdi(row);
    QRectF olcu = bm.boundingRect(QRectF(0, 0, baslikW, 1000), Qt::TextWordWrap, metin);
    // The 1 absorbs rounding in the measured height. A title over two lines is cut to the length
    // of two lines less 24, because word wrap leaves unused space at a line's end; a 440 wide
    // title is cut at 856. Its box is then held to two lines.
    if (olcu.height() > iki.height() + 1) {
        metin = bm.elidedText(metin, Qt::ElideRight, baslikW * 2 - 24);
        olcu = iki;
    }
    y.baslikMetni = metin;
    y.baslik = QRectF(x, kDis, baslikW, olcu.height());
    const bool altVar = !K::tarih(row).isEmpty() || !K::tur(row).isEmpty();
    // Without a date and a type this line has no height, but the gap of 4 above it stays.
    y.altSatir = QRectF(x, y.baslik.bottom() + 4, baslikW, altVar ? am.height() + 6 : 0);
    y.ikon = QRectF(kDis, kDis, kIkon, kIkon);
    y.puan = QRectF(genislik - kDis - sagW, kDis - 2, sagW, pm.height());
    y.net = QRectF(y.puan.left(), y.puan.bottom(), sagW, am.height());
    // The next block starts 12 below whichever of the icon, the text column and the score column
    // reaches lowest.
    double alt = std::max({y.ikon.bottom(), y.altSatir.bottom(), y.net.bottom()}) + 12;
    const QFontMetricsF cm(chipFont());
    double cx = kDis;
    double cy = alt;
    bool chipVar = false;
    for (const QString &chip : K::chipler(row)) {
        const double w = cm.horizontalAdvance(chip) + 20;
        // A chip that would pass the right padding moves to the next line, unless it is the first
        // on its line, which avoids an endless empty row. At width 300 the limit is 284: chips 100
        // wide start at 16 and 122, and the third would end at 328, so it goes back to 16, 32
        // lower.
        if (cx + w > genislik - kDis && cx > kDis) {
            cx = kDis;
            cy += kChipH + kChipAra;
        }
        // A chip wider than the card's inner width is clamped to it, while `cx` still advances by
        // the full width, so the chip after it wraps.
        y.chipler.append({QRectF(cx, cy, std::min(w, ic), kChipH), chip});
        cx += w + kChipAra;
        chipVar = true;
    }
    if (chipVar)
        alt = cy + kChipH + 12;
    if (const std::optional<QString> sira = K::siraSatiri(row)) {
        // The 40 and the 16 match the insets paint applies to this box: 32 on the left for the
        // trophy, 8 on the right, 8 above and 8 below. Change them together or the text is cut.
        const QRectF r = am.boundingRect(QRectF(0, 0, ic - 40, 1000), Qt::TextWordWrap, *sira);
        y.sira = QRectF(kDis, alt, ic, r.height() + 16);
        alt = y.sira.bottom() + 12;
    }
    // `alt` already holds a gap of 12, so 4 more makes the bottom padding equal to kDis.
    y.yukseklik = alt + 4;
    y.kart = QRectF(0, 0, genislik, y.yukseklik);
    return y;
}

class SonucDelegate : public QStyledItemDelegate
{
public:
    SonucDelegate(DenemeSonucListesi::Gorunum g, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_g(std::move(g))
    {}

    QSize sizeHint(const QStyleOptionViewItem &opt, const QModelIndex &index) const override
    {
        const auto *m = static_cast<const SonucModel *>(index.model());
        const int w = opt.widget ? opt.widget->width() - 4 : 600;
        // Rounded up so that a fraction of a pixel is not lost, then the gap below the card is
        // added: 131.2 gives 132 + 10 = 142. paint leaves those 10 empty, which separates the
        // cards.
        return QSize(w, int(std::ceil(yerlestir(m->row(index.row()), w).yukseklik)) + kAra);
    }

    void
    paint(QPainter *p, const QStyleOptionViewItem &opt, const QModelIndex &index) const override
    {
        const auto *m = static_cast<const SonucModel *>(index.model());
        const Json &row = m->row(index.row());
        // Laid out again for the width of the row being drawn, because the title and the chips
        // wrap by it.
        const Yerlesim y = yerlestir(row, opt.rect.width());
        const AppColors &c = AppTheme::colors();
        // The painter is shared by all rows, so the shift to this row's corner and the pens and
        // fonts set below must be undone at the end.
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->translate(opt.rect.topLeft());
        BoxPainter::paint(
            *p,
            y.kart,
            BoxDecoration{c.card, 14, c.divider, 1, {BoxShadow{c.cardShadow, {0, 1}, 4, 0}}});
        QColor zemin = m_g.vurgu;
        zemin.setAlphaF(0.12);
        p->setPen(Qt::NoPen);
        p->setBrush(zemin);
        p->drawRoundedRect(y.ikon, 12, 12);
        Icons::paint(*p, y.ikon, Fa::fileLinesRegular, m_g.vurgu, 20);
        p->setFont(baslikFont());
        p->setPen(c.textPrimary);
        p->drawText(y.baslik, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, y.baslikMetni);
        const QFontMetricsF am(altFont());
        // `ax` is the running left edge of this line. A date 60 wide moves it by 16 + 60 + 10 = 86
        // before the type tag; without a date the tag starts at the left edge.
        double ax = y.altSatir.left();
        p->setFont(altFont());
        if (const QString t = K::tarih(row); !t.isEmpty()) {
            Icons::paint(*p,
                         QRectF(ax, y.altSatir.top(), 12, y.altSatir.height()),
                         Fa::calendar,
                         c.textMuted,
                         11);
            ax += 16;
            p->setPen(c.textMuted);
            p->drawText(
                QRectF(ax, y.altSatir.top(), am.horizontalAdvance(t) + 2, y.altSatir.height()),
                Qt::AlignVCenter,
                t);
            ax += am.horizontalAdvance(t) + 10;
        }
        if (const QString t = K::tur(row); !t.isEmpty()) {
            const QRectF tag(
                ax, y.altSatir.top() + 1, am.horizontalAdvance(t) + 14, y.altSatir.height() - 2);
            p->setPen(Qt::NoPen);
            p->setBrush(zemin);
            p->drawRoundedRect(tag, 6, 6);
            p->setPen(m_g.vurgu);
            p->drawText(tag, Qt::AlignCenter, t);
        }
        p->setFont(puanFont());
        p->setPen(m_g.vurgu);
        p->drawText(y.puan, Qt::AlignRight | Qt::AlignVCenter, K::puanMetni(row));
        p->setFont(altFont());
        p->setPen(c.textMuted);
        p->drawText(y.net, Qt::AlignRight | Qt::AlignVCenter, K::netMetni(row));
        p->setFont(chipFont());
        for (const auto &[r, metin] : y.chipler) {
            p->setPen(Qt::NoPen);
            p->setBrush(c.surfaceLow);
            p->drawRoundedRect(r, kChipH / 2.0, kChipH / 2.0);
            p->setPen(c.textBody);
            p->drawText(r, Qt::AlignCenter, metin);
        }
        // yerlestir reserved y.sira under the same condition. The flag only drops the tint, so the
        // text position and the card height are equal either way.
        if (const std::optional<QString> sira = K::siraSatiri(row)) {
            if (m_g.renkliSiraKutusu) {
                QColor kutu = m_g.vurgu;
                kutu.setAlphaF(0.08);
                p->setPen(Qt::NoPen);
                p->setBrush(kutu);
                p->drawRoundedRect(y.sira, 8, 8);
            }
            Icons::paint(*p,
                         QRectF(y.sira.left() + 8, y.sira.top(), 16, y.sira.height()),
                         Fa::trophy,
                         m_g.vurgu,
                         12);
            p->setFont(altFont());
            p->setPen(c.textBody);
            p->drawText(y.sira.adjusted(32, 8, -8, -8), Qt::TextWordWrap | Qt::AlignVCenter, *sira);
        }
        p->restore();
    }

private:
    DenemeSonucListesi::Gorunum m_g;
};
} // namespace

DenemeSonucListesi::DenemeSonucListesi(Gorunum gorunum, QWidget *parent)
    : QListView(parent)
{
    setObjectName(QStringLiteral("denemeSonucListesi"));
    // A view does not take ownership of its model or delegate; having the list as parent is what
    // frees them.
    setModel(new SonucModel(this));
    setItemDelegate(new SonucDelegate(std::move(gorunum), this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setResizeMode(QListView::Adjust);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    // Together with the transparent style this lets the page's background show between the cards.
    viewport()->setAutoFillBackground(false);
}

void DenemeSonucListesi::setSonuclar(const QList<Json> &rows)
{
    static_cast<SonucModel *>(model())->set(rows);
}

int DenemeSonucListesi::satirSayisi() const
{
    return model()->rowCount();
}

// The first five entries keep their places even when a text is empty, so the net line is at index
// 4 and chips start at 5. The title is the full one, not the version shortened for drawing. `row`
// must be below satirSayisi().
QStringList DenemeSonucListesi::kartMetinleri(int row) const
{
    const Json &r = static_cast<const SonucModel *>(model())->row(row);
    QStringList list{K::sinavAdi(r), K::tarih(r), K::tur(r), K::puanMetni(r), K::netMetni(r)};
    list += K::chipler(r);
    if (const auto sira = K::siraSatiri(r))
        list.append(*sira);
    return list;
}

void DenemeSonucListesi::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    // Heights follow the width (chips wrap).
    scheduleDelayedItemsLayout();
}

// m_state is built from m_config.kaynak, so m_config has to be declared before it; the `config`
// parameter is already moved from by then.
DenemeSonucView::DenemeSonucView(Config config, QWidget *parent)
    : QWidget(parent)
    , m_config(std::move(config))
    , m_state(new DenemeSonucState(m_config.kaynak, this))
{
    setObjectName(QStringLiteral("denemeSonucView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 8);
    column->setSpacing(10);
    auto *bar = new QHBoxLayout;
    bar->addStretch();
    const AppColors &c = AppTheme::colors();
    auto *yenileBtn = new QPushButton(
        Icons::icon(Fa::arrowsRotate, c.textMuted), QStringLiteral("Yenile"), this);
    yenileBtn->setObjectName(QStringLiteral("denemeSonucYenile"));
    yenileBtn->setCursor(Qt::PointingHandCursor);
    yenileBtn->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none;"
                                            " color: %1; padding: 6px 10px; border-radius: 8px; }"
                                            "QPushButton:hover { background: %2; }")
                                 .arg(AppTheme::css(c.textMuted), AppTheme::css(c.hoverOverlay)));
    connect(yenileBtn, &QPushButton::clicked, this, &DenemeSonucView::yenile);
    bar->addWidget(yenileBtn);
    column->addLayout(bar);
    m_ustKutu = new QVBoxLayout;
    m_ustKutu->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_ustKutu);

    // guncelle selects pages by index, so the order of adding matters: 0 is the spinner, 1 the
    // empty or error page, 2 the list.
    m_yigin = new QStackedWidget(this);
    auto *spin = new QWidget;
    auto *sv = new QVBoxLayout(spin);
    sv->addStretch();
    sv->addWidget(new ProgressSpinner(32, m_config.gorunum.vurgu, spin), 0, Qt::AlignCenter);
    sv->addStretch();
    m_yigin->addWidget(spin);
    auto *bos = new QWidget;
    bos->setObjectName(QStringLiteral("denemeSonucBos"));
    auto *bv = new QVBoxLayout(bos);
    bv->setSpacing(10);
    bv->addStretch();
    QColor soluk = m_config.gorunum.vurgu;
    soluk.setAlphaF(0.45);
    bv->addWidget(new IconLabel(Fa::fileLinesRegular, 56, soluk, bos), 0, Qt::AlignCenter);
    m_bosBaslik = new WrapLabel(bos);
    m_bosBaslik->setObjectName(QStringLiteral("denemeSonucBosBaslik"));
    m_bosBaslik->setAlignment(Qt::AlignCenter);
    m_bosBaslik->setFont(AppTypography::font(16, 700));
    m_bosBaslik->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(AppTheme::css(c.textPrimary)));
    bv->addWidget(m_bosBaslik);
    auto *aciklama = new WrapLabel(m_config.bosAciklama, bos);
    aciklama->setObjectName(QStringLiteral("denemeSonucBosAciklama"));
    aciklama->setAlignment(Qt::AlignCenter);
    aciklama->setFont(AppTypography::font(13));
    aciklama->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(AppTheme::css(c.textMuted)));
    bv->addWidget(aciklama);
    bv->addStretch();
    m_yigin->addWidget(bos);
    m_liste = new DenemeSonucListesi(m_config.gorunum);
    m_yigin->addWidget(m_liste);
    column->addWidget(m_yigin, 1);

    // guncelle reads the whole state afresh, so it does not matter which of the three values
    // changed, and one shared requester serves them all.
    auto *guncelleme = new CoalescedUpdate(this, [this] { guncelle(); });
    const auto sirala = guncelleme->requester();
    m_state->yukleniyor.subscribe(this, sirala);
    m_state->sonuclar.subscribe(this, sirala);
    m_state->hataMesaji.subscribe(this, sirala);
    addRefreshShortcut(this, [this] { yenile(); });
    // Sets the first page by hand before the load starts, without waiting for a change to be
    // reported.
    guncelle();
    m_state->yukle();
}

void DenemeSonucView::yenile()
{
    m_state->yukle();
}

void DenemeSonucView::guncelle()
{
    // The summary is cleared on every pass, whichever page follows, or old ones would pile up
    // above the cards. Deleting a layout item does not delete its widget, so both are deleted;
    // takeAt returns null once the layout is empty.
    while (QLayoutItem *item = m_ustKutu->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (m_state->yukleniyor()) {
        m_yigin->setCurrentIndex(0);
        return;
    }
    const QList<Json> &rows = m_state->sonuclar();
    // A failed load also ends here when no rows are held, with its message in place of the
    // heading. If there are rows, the cards are shown and the message is not.
    if (rows.isEmpty()) {
        m_bosBaslik->setText(m_state->hataMesaji().isEmpty() ? m_config.bosBaslik
                                                             : m_state->hataMesaji());
        m_yigin->setCurrentIndex(1);
        return;
    }
    if (m_config.ust)
        m_ustKutu->addWidget(m_config.ust(*m_state));
    m_liste->setSonuclar(rows);
    m_yigin->setCurrentIndex(2);
}
