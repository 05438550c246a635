/*
 * Builds the statistics page from hand-painted bars and tiles and keeps it in step with its data.
 * yukle() shows the loading page, reads questions and levels, counts them and calls ciz(), which
 * drops the old scroll page and builds a new one. A tap on a level card runs back into
 * seviyeAcKapat(), which changes the set of open levels first and the card second, and starts a
 * course read when none is held. Cards are looked up by level id at the moment of use, since a
 * rebuild can replace them while a read is under way.
 */
#include "sorubankas_istatistik_view.h"

#include "core/guarded.h"
#include "core/navigation/ui_animations.h"
#include "services/api_services/akademi_api_service.h"
#include "services/api_services/soru_bankasi_api_service.h"
#include "sorubankas_ui.h"
#include "theme/app_typography.h"
#include "widgets/app_shell.h"
#include "widgets/elided_label.h"
#include "widgets/fade_rise.h"
#include "widgets/icons/glyphs.h"
#include "widgets/icons/icon_label.h"
#include "widgets/icons/icons.h"
#include "widgets/progress_spinner.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {
constexpr QRgb kPurple = 0xFF7C4DFF;
constexpr QRgb kOrange = 0xFFEF6C00;

// A rounded tile of `background` (style-sheet text) with the glyph centred.
QLabel *tile(const IconGlyph &glyph,
             int side,
             int glyphSize,
             const QColor &color,
             const QString &background,
             QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setFixedSize(side, side);
    l->setAlignment(Qt::AlignCenter);
    l->setPixmap(Icons::pixmap(glyph, glyphSize, color, l->devicePixelRatioF()));
    // The corner radius is 28 % of the side, printed without decimals: a side of 34 gives 9.52 and
    // so 10px, a side of 48 gives 13.44 and so 13px.
    l->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px;")
                         .arg(background)
                         .arg(side * 0.28, 0, 'f', 0));
    return l;
}

// A white block of the page named `name`, with its title when given.
QFrame *blok(const QString &name, QVBoxLayout **column, const QString &title)
{
    // Made without a parent, so the caller has to place it in a layout, which then takes it over.
    auto *card = new QFrame;
    card->setObjectName(name);
    // The rule is bound to the object name so that border and background stay on the block and do
    // not cascade to the widgets inside it.
    card->setStyleSheet(
        QStringLiteral("#%1 { background: white; border: 1px solid %2; border-radius: 16px; }")
            .arg(name, SB::css(SB::kLine)));
    *column = new QVBoxLayout(card);
    (*column)->setContentsMargins(16, 14, 16, 16);
    (*column)->setSpacing(10);
    if (!title.isEmpty())
        (*column)->addWidget(SB::heading(title, 15, card));
    return card;
}

// Runs `apply` from 0 to 1 over `ms` (at once with animations off).
void animate(QWidget *owner, int ms, QEasingCurve::Type curve, std::function<void(double)> apply)
{
    // The end state is applied directly, so nothing stays half grown when no animation runs.
    if (!UiAnimations::enabled() || ms <= 0) {
        apply(1.0);
        return;
    }
    // The owner is put in its start state before the clock runs. The progress fields begin at 1,
    // so a paint ahead of the first tick would otherwise show the figure fully grown.
    apply(0.0);
    auto *a = new QVariantAnimation(owner);
    a->setDuration(ms);
    a->setStartValue(0.0);
    a->setEndValue(1.0);
    a->setEasingCurve(curve);
    // The owner is both the parent and the context of the connection: `apply` captures the owner's
    // `this`, so animation and callback have to end with the widget.
    QObject::connect(a, &QVariantAnimation::valueChanged, owner, [apply](const QVariant &v) {
        apply(v.toDouble());
    });
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

// A bar filled to a fraction on a faint track of its colour, growing in.
class OranCubugu : public QWidget
{
public:
    OranCubugu(double oran, QRgb renk, int yukseklik, int ms, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_oran(std::clamp(oran, 0.0, 1.0))
        , m_renk(QColor::fromRgba(renk))
    {
        setObjectName(QStringLiteral("oranCubugu"));
        setFixedHeight(yukseklik);
        // The final fraction after clamping, not the animated one.
        setProperty("oran", m_oran);
        animate(this, ms, QEasingCurve::OutCubic, [this](double t) {
            m_ilerleme = t;
            update();
        });
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const double r = height() / 2.0;
        QColor track = m_renk;
        track.setAlphaF(0.12);
        p.setBrush(track);
        p.drawRoundedRect(QRectF(rect()), r, r);
        const double w = width() * m_oran * m_ilerleme;
        if (w > 0) {
            p.setBrush(m_renk);
            // A fill shorter than the bar is high is widened to that height, or its round ends
            // would collapse: at 200 px wide, 10 px high and 2 %, w is 4 and 10 is drawn. A
            // fraction of zero fails the test above, so just the track shows.
            p.drawRoundedRect(QRectF(0, 0, std::max(w, double(height())), height()), r, r);
        }
    }

private:
    double m_oran;
    QColor m_renk;
    double m_ilerleme = 1.0;
};

// One figure of the grid: a gradient tile with the icon, the value in the
// gradient's first colour and the label; it grows in from 70 %.
class IstatistikKart : public QWidget
{
public:
    IstatistikKart(QString deger,
                   QString etiket,
                   IconGlyph icon,
                   QRgb from,
                   QRgb to,
                   int sira,
                   QWidget *parent)
        : QWidget(parent)
        , m_deger(std::move(deger))
        , m_etiket(std::move(etiket))
        , m_icon(icon)
        , m_from(QColor::fromRgba(from))
        , m_to(QColor::fromRgba(to))
    {
        setObjectName(QStringLiteral("istatistikKart"));
        // The card paints its texts itself instead of holding labels, so assistive tools get label
        // and value from this name.
        setAccessibleName(m_etiket + QStringLiteral(": ") + m_deger);
        setProperty("deger", m_deger);
        setProperty("etiket", m_etiket);
        // All cards start together but each later one takes 90 ms more, from 500 ms for the first
        // to 950 ms for the sixth, so they settle one after another.
        animate(this, 500 + 90 * sira, QEasingCurve::OutBack, [this](double t) {
            m_ilerleme = t;
            update();
        });
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // OutBack runs past 1 before it settles. Opacity has to be clamped for that, while the
        // scale below takes the raw value and so swells briefly beyond full size.
        p.setOpacity(std::clamp(m_ilerleme, 0.0, 1.0));
        const QPointF c = QRectF(rect()).center();
        const double s = 0.7 + 0.3 * m_ilerleme;
        // Scales about the centre: the centre goes to the origin, the scale is applied, and the
        // centre goes back. Without the two moves the card would grow out of its top left corner.
        p.translate(c);
        p.scale(s, s);
        p.translate(-c);
        // Half a pixel inwards puts the 1 px border on pixel centres and keeps it inside the
        // widget.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(SB::color(SB::kLine), 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(box, 16, 16);

        // Padding and tile follow the height up to 16 and 40 px; a box 100 px high gets 14 and 34.
        const double pad = std::min(16.0, box.height() * 0.14);
        const double tile = std::min(40.0, box.height() * 0.34);
        const QRectF t(box.left() + pad, box.top() + pad, tile, tile);
        QLinearGradient g(t.topLeft(), t.bottomRight());
        g.setColorAt(0, m_from);
        g.setColorAt(1, m_to);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(t, 11, 11);
        Icons::paint(p, t, m_icon, Qt::white, tile * 0.5);

        // The texts are placed from the bottom up: the label rests on the padding and the value
        // sits right on the label, so neither depends on the size of the tile.
        const double bottom = box.bottom() - pad;
        QFont label = AppTypography::font(12, 500);
        const QFontMetricsF lm(label);
        // 22 % of the height, held between 18 and 28: a box 100 px high gives 22.
        QFont value = AppTypography::font(int(std::clamp(box.height() * 0.22, 18.0, 28.0)), 800);
        const QFontMetricsF vm(value);
        p.setFont(label);
        p.setPen(SB::color(SB::kSecondary));
        const QRectF lr(box.left() + pad, bottom - lm.height(), box.width() - 2 * pad, lm.height());
        p.drawText(lr,
                   Qt::AlignLeft | Qt::AlignVCenter,
                   lm.elidedText(m_etiket, Qt::ElideRight, lr.width()));
        p.setFont(value);
        p.setPen(m_from);
        const QRectF vr(lr.left(), lr.top() - vm.height(), lr.width(), vm.height());
        p.drawText(vr, Qt::AlignLeft | Qt::AlignVCenter, m_deger);
    }

private:
    QString m_deger;
    QString m_etiket;
    IconGlyph m_icon;
    QColor m_from;
    QColor m_to;
    double m_ilerleme = 1.0;
};
} // namespace

// The six figures in 2 or 3 columns at a fixed width-to-height ratio; the
// grid takes the height its rows need and does not scroll by itself.
class IstatistikIzgara : public QWidget
{
public:
    using QWidget::QWidget;

    void setSutun(int sutun)
    {
        // The page calls this on each resize, so an unchanged count must cost nothing.
        if (sutun == m_sutun)
            return;
        m_sutun = sutun;
        // The height for a width changes with the column count, so the surrounding layout is told
        // to ask again. yerlestir() then places the cards for the present width without waiting
        // for that.
        updateGeometry();
        yerlestir();
    }
    int sutun() const { return m_sutun; }
    // Takes the card over as a child. Its index in the list decides its cell, so the order of
    // calls is the reading order on screen.
    void ekle(QWidget *kart)
    {
        kart->setParent(this);
        m_kartlar.append(kart);
        yerlestir();
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override
    {
        // Rounds up: six cards need 3 rows of two or 2 rows of three.
        const int rows = int((m_kartlar.size() + m_sutun - 1) / m_sutun);
        return rows * kartYuksekligi(w) + std::max(0, rows - 1) * kGap;
    }
    QSize sizeHint() const override { return {600, heightForWidth(600)}; }
    QSize minimumSizeHint() const override { return {200, heightForWidth(200)}; }

protected:
    void resizeEvent(QResizeEvent *) override { yerlestir(); }

private:
    static constexpr int kGap = 12;
    double oran() const { return m_sutun == 2 ? 1.4 : 1.7; }
    int kartGenisligi(int w) const { return (w - (m_sutun - 1) * kGap) / m_sutun; }
    // heightForWidth() and yerlestir() both take the height from here, so the cards fit the height
    // that was asked for. At 600 px and three columns a card is (600 - 24) / 3 = 192 wide and 112
    // high, and two rows ask for 2 * 112 + 12 = 236.
    int kartYuksekligi(int w) const { return int(kartGenisligi(w) / oran()); }
    void yerlestir()
    {
        const int cw = kartGenisligi(width());
        const int ch = kartYuksekligi(width());
        for (int i = 0; i < m_kartlar.size(); ++i) {
            const int r = i / m_sutun;
            const int c = i % m_sutun;
            m_kartlar.at(i)->setGeometry(c * (cw + kGap), r * (ch + kGap), cw, ch);
        }
    }

    int m_sutun = 3;
    QList<QWidget *> m_kartlar;
};

// One level of the breakdown; a tap opens or closes its courses.
class SeviyeKart : public QFrame
{
public:
    SeviyeKart(const AkademiSeviye &seviye,
               const SoruIstatistikSayim &sayim,
               int enBuyuk,
               std::function<void()> onTap,
               QWidget *parent = nullptr)
        : QFrame(parent)
        , m_onTap(std::move(onTap))
        , m_sayim(sayim)
    {
        setObjectName(QStringLiteral("seviyeKart_") + QString::number(seviye.id));
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(seviye.ad);
        setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid %3; "
                                     "border-radius: 12px; }")
                          .arg(objectName(), SB::css(SB::kField), SB::css(SB::kLine)));
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(12, 10, 12, 10);
        column->setSpacing(8);
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        QLabel *icon = tile(
            MaterialIcon::layers, 34, 18, SB::color(kPurple), QStringLiteral("#EDE7F6"), this);
        row->addWidget(icon);
        auto *names = new QVBoxLayout;
        names->setSpacing(1);
        auto *name = new ElidedLabel(seviye.ad, this);
        name->setFont(AppTypography::font(14, 700));
        names->addWidget(name);
        const std::array<int, 3> z = sayim.seviyeZorluklari(seviye.id);
        QLabel *counts = SB::secondary(
            QStringLiteral("Kolay %1 · Orta %2 · Zor %3").arg(z[0]).arg(z[1]).arg(z[2]), this);
        counts->setObjectName(QStringLiteral("seviyeZorluk"));
        names->addWidget(counts);
        row->addLayout(names, 1);
        const int total = sayim.seviyeToplami(seviye.id);
        m_chip = new QLabel(this);
        m_chip->setObjectName(QStringLiteral("seviyeToplam"));
        m_chip->setProperty("toplam", total);
        m_chip->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 10px; "
                                             "padding: 3px 10px; font-weight: 700;")
                                  .arg(SB::css(SB::kAccentTint), SB::css(kPurple)));
        m_total = total;
        row->addWidget(m_chip);
        column->addLayout(row);
        // A level without questions gets no bar. Lengths are relative to the fullest level: with
        // 30 there and 12 here the bar is filled to 0.4.
        if (total > 0 && enBuyuk > 0)
            column->addWidget(new OranCubugu(double(total) / enBuyuk, kPurple, 6, 700, this));
        m_dersler = new QWidget(this);
        m_dersler->setObjectName(QStringLiteral("dersAlani"));
        m_derslerKolon = new QVBoxLayout(m_dersler);
        // The left margin of 44 is the icon's 34 plus the row's spacing of 10, so the courses line
        // up under the level's name.
        m_derslerKolon->setContentsMargins(44, 2, 0, 0);
        m_derslerKolon->setSpacing(8);
        column->addWidget(m_dersler);
        // Has to come last: it uses the chip, the course area and its column, and it writes the
        // chip's first text.
        setAcik(false, nullptr);
    }

    // Shows the course area (a spinner while `dersler` is not there yet).
    void setAcik(bool acik, const QList<AkademiDers> *dersler)
    {
        m_chip->setText(QString::number(m_total)
                        + (acik ? QStringLiteral("  ▲") : QStringLiteral("  ▼")));
        // What the area held goes first in every case, so a second call replaces the spinner or an
        // earlier list instead of adding to it.
        SB::clearLayout(m_derslerKolon);
        m_dersler->setVisible(acik);
        if (!acik)
            return;
        // A null pointer means that the courses are still being read; a list in which no course
        // has questions ends in the text further down. The list is read during this call and no
        // pointer to it is kept, so the caller may change it afterwards.
        if (!dersler) {
            auto *spin = new ProgressSpinner(18, SB::color(kPurple), m_dersler);
            spin->setObjectName(QStringLiteral("dersBekleniyor"));
            m_derslerKolon->addWidget(spin, 0, Qt::AlignLeft);
            return;
        }
        const QList<SoruIstatistikSayim::DersSatiri> rows = m_sayim.dersSirasi(*dersler);
        if (rows.isEmpty()) {
            QLabel *none = SB::secondary(QStringLiteral("Bu seviyede henüz soru yok."), m_dersler);
            none->setObjectName(QStringLiteral("dersYok"));
            m_derslerKolon->addWidget(none);
            return;
        }
        // The rows come largest first, so the first one sets the scale of the bars. It is above
        // zero because dersSirasi() leaves out courses without questions, which keeps the division
        // below defined.
        const int best = rows.constFirst().toplam;
        for (const SoruIstatistikSayim::DersSatiri &d : rows) {
            auto *line = new QWidget(m_dersler);
            line->setObjectName(QStringLiteral("dersSatiri"));
            auto *lc = new QVBoxLayout(line);
            lc->setContentsMargins(0, 0, 0, 0);
            lc->setSpacing(4);
            auto *top = new QHBoxLayout;
            top->setSpacing(8);
            top->addWidget(
                new IconLabel(MaterialIcon::menuBook, 15, SB::color(SB::kSecondary), line));
            top->addWidget(new ElidedLabel(d.ders.ad, line), 1);
            auto *n = new QLabel(QString::number(d.toplam) + QStringLiteral(" soru"), line);
            n->setObjectName(QStringLiteral("dersSayisi"));
            n->setStyleSheet(QStringLiteral("color: %1; font-weight: 700;").arg(SB::css(kPurple)));
            top->addWidget(n);
            lc->addLayout(top);
            lc->addWidget(new OranCubugu(double(d.toplam) / best, kPurple, 4, 500, line));
            m_derslerKolon->addWidget(line);
        }
    }

protected:
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        // The release still arrives here when the pointer was dragged off the card after the
        // press, so its position is tested before it counts as a tap.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && m_onTap)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
    // Refers to the count given to the constructor and is read each time courses are laid out, so
    // it must not be bound to a temporary.
    const SoruIstatistikSayim &m_sayim;
    QLabel *m_chip;
    int m_total = 0;
    QWidget *m_dersler;
    QVBoxLayout *m_derslerKolon;
};

SorubankasIstatistikView::SorubankasIstatistikView(QWidget *parent)
    : QWidget(parent)
    , m_stack(new QStackedWidget)
{
    setObjectName(QStringLiteral("sorubankasIstatistikView"));
    auto *loading = new SBLoading(QStringLiteral("İstatistikler hesaplanıyor…"));
    loading->setObjectName(QStringLiteral("istatistikYukleniyor"));
    // Added first and so at index 0, which yukle() switches to.
    m_stack->addWidget(loading);
    const SBTopAction refresh{Fa::rotateRight, QStringLiteral("Yenile"), [this] {
                                  Guarded::start(yukle());
                              }};
    QToolButton *yenile = refresh.appBarButton();
    yenile->setObjectName(QStringLiteral("istatistikYenile"));
    AppShell::fill(this,
                   {QStringLiteral("İstatistikler"),
                    {QStringLiteral("Soru Bankası")},
                    UserRole::kurum,
                    m_stack,
                    {yenile},
                    nullptr,
                    false,
                    nullptr});
    // Comes after the stack is filled and placed, because the coroutine runs at once up to its
    // first wait and already switches pages on the way.
    Guarded::start(yukle());
}

QCoro::Task<> SorubankasIstatistikView::yukle()
{
    // The page can be destroyed during a wait. After one, no member may be touched until `self`
    // has been tested.
    QPointer<SorubankasIstatistikView> self(this);
    // Each read takes the next number. If read 2 starts while read 1 is waiting, read 1 finds
    // m_okuma at 2 and leaves without storing or drawing, so a late answer cannot replace a newer
    // one.
    const quint64 okuma = ++m_okuma;
    m_yukleniyor = true;
    m_stack->setCurrentIndex(0);
    // Both calls are made before either is awaited, so the two reads overlap instead of running
    // one after the other.
    QCoro::Task<SoruBankasiApiService::SoruSayfasi> sorular = SoruBankasiApiService::liste(10000);
    QCoro::Task<QList<AkademiSeviye>> seviyeler = AkademiApiService::seviyeler();
    // The answers stay in locals until the test below, since assigning to a member here could
    // write into a destroyed page.
    SoruBankasiApiService::SoruSayfasi sayfa = co_await std::move(sorular);
    QList<AkademiSeviye> levels = co_await std::move(seviyeler);
    if (!self || okuma != m_okuma)
        co_return;
    // The count needs the new questions in place, and ciz() needs the count and the levels. m_acik
    // and m_dersler are left as they are, so open levels stay open over a refresh and courses
    // already held are shown again.
    m_sorular = std::move(sayfa.sorular);
    m_seviyeler = std::move(levels);
    m_sayim = SoruIstatistikSayim::say(m_sorular);
    m_yukleniyor = false;
    ciz();
}

void SorubankasIstatistikView::seviyeAcKapat(qint64 seviyeId)
{
    // remove() reports whether the level was in the set, so one call both tests for an open level
    // and closes it.
    if (m_acik.remove(seviyeId)) {
        if (SeviyeKart *k = m_kartlar.value(seviyeId))
            k->setAcik(false, nullptr);
        return;
    }
    m_acik.insert(seviyeId);
    const auto it = m_dersler.constFind(seviyeId);
    // A level whose courses are held gets them directly; the others show the spinner.
    if (SeviyeKart *k = m_kartlar.value(seviyeId))
        k->setAcik(true, it == m_dersler.cend() ? nullptr : &it.value());
    // The read starts after the card has its spinner, so the answer replaces the spinner and not
    // the other way round.
    if (it == m_dersler.cend())
        Guarded::start(dersleriYukle(seviyeId));
}

QCoro::Task<> SorubankasIstatistikView::dersleriYukle(qint64 seviyeId)
{
    QPointer<SorubankasIstatistikView> self(this);
    QCoro::Task<QList<AkademiDers>> call = AkademiApiService::dersler(seviyeId);
    QList<AkademiDers> dersler = co_await std::move(call);
    // As in yukle(), the wait may have outlived the page.
    if (!self)
        co_return;
    // Stored even if the level was closed in the meantime, so opening it again needs no further
    // read.
    const auto it = m_dersler.insert(seviyeId, std::move(dersler));
    // The card is looked up after the wait because ciz() may have replaced it, and a pointer from
    // before would dangle. A closed level is left alone, or the late answer would open it again.
    if (SeviyeKart *k = m_kartlar.value(seviyeId); k && m_acik.contains(seviyeId))
        k->setAcik(true, &it.value());
}

void SorubankasIstatistikView::ciz()
{
    // The old page leaves the stack now and is deleted once control is back in the event loop. Its
    // level cards go with it, so the hash of card pointers has to be emptied before new ones are
    // entered.
    if (m_scroll) {
        m_stack->removeWidget(m_scroll);
        m_scroll->deleteLater();
    }
    m_kartlar.clear();
    auto *host = new QWidget;
    host->setObjectName(QStringLiteral("istatistikGovde"));
    // From here on m_column, and below it m_scroll and m_izgara, point into the new page; the old
    // objects die with the old page.
    m_column = new QVBoxLayout(host);
    m_column->setSpacing(16);
    m_scroll = SB::scrollArea(host);
    m_scroll->setObjectName(QStringLiteral("istatistikKaydirma"));

    m_izgara = new IstatistikIzgara;
    m_izgara->setObjectName(QStringLiteral("istatistikIzgara"));
    struct Tanim
    {
        int deger;
        const char *etiket;
        IconGlyph icon;
        QRgb from;
        QRgb to;
    };
    const SoruIstatistikSayim &s = m_sayim;
    // One entry for each card in reading order. The labels are UTF-8 literals with letters outside
    // ASCII, hence fromUtf8() below.
    const Tanim tanimlar[] = {
        {s.toplam, "Toplam Soru", MaterialIcon::quiz, 0xFF667EEA, 0xFF764BA2},
        {s.zorlukSayisi(SoruZorluk::kolay), "Kolay", Fa::seedling, 0xFF11998E, 0xFF38EF7D},
        {s.zorlukSayisi(SoruZorluk::orta),
         "Orta",
         MaterialIcon::trendingUp,
         0xFFF58220,
         0xFFFFB300},
        {s.zorlukSayisi(SoruZorluk::zor), "Zor", Fa::fire, 0xFFE53935, 0xFFFF6F00},
        {s.gorselli, "Görselli", MaterialIcon::image, 0xFF4FACFE, 0xFF00F2FE},
        {s.coktanSecmeli, "Çoktan Seçmeli", MaterialIcon::checklist, 0xFF7C4DFF, 0xFFB388FF},
    };
    int sira = 0;
    for (const Tanim &t : tanimlar) {
        m_izgara->ekle(new IstatistikKart(QString::number(t.deger),
                                          QString::fromUtf8(t.etiket),
                                          t.icon,
                                          t.from,
                                          t.to,
                                          sira++,
                                          m_izgara));
    }

    QList<QWidget *> blocks{baslikKarti(), m_izgara};
    // Without questions this block is left out, which also keeps zorlukKarti() from dividing by
    // zero.
    if (m_sayim.toplam > 0)
        blocks.append(zorlukKarti());
    if (!m_seviyeler.isEmpty())
        blocks.append(seviyeKarti());
    // Each block gets 100 ms more than the one above it: 0, 100, 200 and 300 when all four are
    // shown.
    int delay = 0;
    for (QWidget *block : std::as_const(blocks)) {
        m_column->addWidget(new FadeRise(block, {delay, 450, 24, false, 0}));
        delay += 100;
    }
    // Takes the spare height, so that short content stays at the top instead of being spread out.
    m_column->addStretch(1);
    m_stack->addWidget(m_scroll);
    m_stack->setCurrentWidget(m_scroll);
    // The new column and grid have seen no resize yet, so margins and column count are applied by
    // hand.
    yerlestir();
}

QWidget *SorubankasIstatistikView::baslikKarti()
{
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("istatistikBaslik"));
    card->setStyleSheet(QStringLiteral("#istatistikBaslik { background: white; border: 1px solid "
                                       "%1; border-radius: 16px; }")
                            .arg(SB::css(SB::kLine)));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(16, 14, 16, 14);
    row->setSpacing(14);
    QLabel *icon = tile(MaterialIcon::insertChart,
                        48,
                        24,
                        Qt::white,
                        QStringLiteral("qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #667EEA, "
                                       "stop:1 #764BA2)"),
                        card);
    // Keeps the tile beside the title when the text next to it wraps to more lines.
    row->addWidget(icon, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(3);
    texts->addWidget(SB::heading(QStringLiteral("Soru Bankası İstatistikleri"), 17, card));
    QLabel *line = SB::secondary(
        QStringLiteral("Hangi düzeyde kaç soru var, dağılım nasıl — bir bakışta gör."), card);
    line->setWordWrap(true);
    texts->addWidget(line);
    row->addLayout(texts, 1);
    return card;
}

QWidget *SorubankasIstatistikView::zorlukKarti()
{
    QVBoxLayout *column = nullptr;
    QFrame *card
        = blok(QStringLiteral("zorlukDagilimi"), &column, QStringLiteral("Zorluk Dağılımı"));
    // The colours equal the first gradient colours of the matching cards in ciz(); change them
    // together, so that a difficulty keeps one colour on the page.
    const std::pair<SoruZorluk, std::pair<const char *, QRgb>> rows[] = {
        {SoruZorluk::kolay, {"Kolay", 0xFF11998E}},
        {SoruZorluk::orta, {"Orta", 0xFFF58220}},
        {SoruZorluk::zor, {"Zor", 0xFFE53935}},
    };
    for (const auto &[z, meta] : rows) {
        const int n = m_sayim.zorlukSayisi(z);
        auto *top = new QHBoxLayout;
        top->addWidget(new QLabel(QString::fromUtf8(meta.first), card), 1);
        auto *value = new QLabel(SoruIstatistikSayim::dagilimMetni(n, m_sayim.toplam), card);
        value->setObjectName(QStringLiteral("dagilim_") + QString::fromUtf8(meta.first));
        value->setStyleSheet(
            QStringLiteral("color: %1; font-weight: 700;").arg(SB::css(meta.second)));
        top->addWidget(value);
        column->addLayout(top);
        // The bar takes the exact share while the text beside it is rounded: 1 of 3 fills a third
        // and reads "1 · %33".
        column->addWidget(new OranCubugu(double(n) / m_sayim.toplam, meta.second, 10, 800, card));
    }
    return card;
}

QWidget *SorubankasIstatistikView::seviyeKarti()
{
    QVBoxLayout *column = nullptr;
    QFrame *card = blok(
        QStringLiteral("seviyeDagilimi"), &column, QStringLiteral("Düzey Bazında Soru Sayıları"));
    // One scale for all the cards, so that their bars can be compared. It is 0 when no listed
    // level has questions, and the cards then leave the bar out.
    const int enBuyuk = m_sayim.enBuyukSeviye(m_seviyeler);
    for (const AkademiSeviye &s : std::as_const(m_seviyeler)) {
        // Copied for the callback, because `s` refers into m_seviyeler, which a later read
        // replaces.
        const qint64 id = s.id;
        auto *k = new SeviyeKart(
            s, m_sayim, enBuyuk, [this, id] { seviyeAcKapat(id); }, card);
        // Restores the open state after a rebuild. A level whose courses are still on their way
        // gets the spinner, and dersleriYukle() finds this new card by its id when they arrive.
        if (m_acik.contains(id)) {
            const auto it = m_dersler.constFind(id);
            k->setAcik(true, it == m_dersler.cend() ? nullptr : &it.value());
        }
        m_kartlar.insert(id, k);
        column->addWidget(k);
    }
    // Questions with level 0 are counted in no card above, so this note accounts for them.
    if (m_sayim.seviyesiz > 0) {
        auto *note = new QFrame(card);
        note->setObjectName(QStringLiteral("seviyesizNot"));
        note->setStyleSheet(
            QStringLiteral("#seviyesizNot { background: #FFF3E0; border-radius: 10px; }"));
        auto *row = new QHBoxLayout(note);
        row->setContentsMargins(12, 8, 12, 8);
        row->addWidget(new IconLabel(Fa::triangleExclamation, 15, SB::color(kOrange), note));
        auto *text = new QLabel(QStringLiteral("Seviyesiz / etiketsiz soru: ")
                                    + QString::number(m_sayim.seviyesiz),
                                note);
        text->setObjectName(QStringLiteral("seviyesizMetin"));
        text->setStyleSheet(QStringLiteral("color: %1; font-weight: 600;").arg(SB::css(kOrange)));
        row->addWidget(text, 1);
        column->addWidget(note);
    }
    return card;
}

void SorubankasIstatistikView::yerlestir()
{
    // A resize can come before the first ciz(), when there is no column yet.
    if (!m_column)
        return;
    // The same limit as in sutunSayisi(): at 699 px there are 16 px margins and two columns, at
    // 700 px 24 px and three.
    const int margin = width() < 700 ? 16 : 24;
    m_column->setContentsMargins(margin, margin, margin, margin);
    if (m_izgara)
        m_izgara->setSutun(sutunSayisi(width()));
}

void SorubankasIstatistikView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    yerlestir();
}
