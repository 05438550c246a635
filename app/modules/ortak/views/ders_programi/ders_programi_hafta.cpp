/*
 * Draws the weekly timetable and moves blocks around it by drag and drop. HaftaTablosu stacks
 * seven GunSatiri rows, and each row builds its BlokChip widgets from the blocks that the shared
 * DersProgramiDurumu gives for its day. A drag travels as JSON mime data: baslat packs the block,
 * the row under the pointer decodes it, asks the state whether it fits and hands it over on the
 * drop. Rows never edit a chip in place; changes go to the state, and the subscription on its
 * bloklar leads back to rebuild. Taps and drops that still need a slot leave as signals, which the
 * table passes on.
 */
#include "ders_programi_hafta.h"

#include "modules/ortak/views/danisman/danisman_ui.h"
#include "modules/ortak/services/ders_programi_durumu.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/flow_layout.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>

namespace {
QColor blokRengi(const DersBlok &b)
{
    // renk is cut to 32 bits and read as alpha, red, green, blue from the top byte down, so
    // 0xFF0000FF is opaque blue and a top byte of 0 would be invisible.
    return QColor::fromRgba(QRgb(quint32(b.renk)));
}
} // namespace

QMimeData *BlokSurukle::mimeData(const DersBlok &blok)
{
    // The result has no parent, so the caller owns it; in baslat, QDrag::setMimeData takes it
    // over.
    auto *mime = new QMimeData;
    mime->setData(kMime, json::dump(blok.toJson()));
    return mime;
}

std::optional<DersBlok> BlokSurukle::oku(const QMimeData *mime)
{
    // A null pointer or a drag of another format ends here, before any parsing, so callers can
    // pass whatever an event carries.
    if (!mime || !mime->hasFormat(kMime))
        return std::nullopt;
    // The view points into the temporary array that data() returns. That array lives until the end
    // of this statement; a view kept in a variable of its own would dangle.
    return DersBlok::fromJson(json::parse(QByteArrayView(mime->data(kMime))));
}

void BlokSurukle::baslat(QWidget *source, const DersBlok &blok, const QPoint &grab, int width)
{
    // The source can be deleted while exec runs, for instance a chip whose row is rebuilt by its
    // own drop, so it is touched afterwards only through this pointer.
    QPointer<QWidget> guard(source);
    const qreal dpr = source->devicePixelRatioF();
    // Grabbed before the dimming effect is set, otherwise the picture would carry the 40 % opacity
    // as well.
    QPixmap shot = source->grab();
    double scale = 1;
    if (width > 0 && source->width() > 0) {
        // width counts logical pixels. A source 480 wide with width 240 gives a scale of 0.5, so a
        // grab at x = 100 becomes a hot spot at 50. On a screen with ratio 2 the shot is scaled to
        // 480 device pixels and marked with ratio 2, which shows it 240 wide.
        scale = double(width) / source->width();
        shot = shot.scaledToWidth(int(width * dpr), Qt::SmoothTransformation);
        shot.setDevicePixelRatio(dpr);
    }
    // size() counts device pixels, so the new pixmap needs the same ratio before it is painted on;
    // without it the shot would cover only part of the picture on a dense screen.
    QPixmap picture(shot.size());
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to the drag.
        QPainter p(&picture);
        p.setOpacity(0.85);
        p.drawPixmap(0, 0, shot);
    }
    auto *drag = new QDrag(source);
    drag->setMimeData(mimeData(blok));
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(int(grab.x() * scale), int(grab.y() * scale)));
    // The widget takes ownership of the effect, and setting a null effect at the end deletes it.
    auto *dim = new QGraphicsOpacityEffect(source);
    dim->setOpacity(0.4);
    source->setGraphicsEffect(dim);
    // Blocks in an event loop of its own until the drag ends, so the drop, the state change and
    // the rebuild of the rows all happen inside this call. The result is not used: the receiving
    // row applies the move, not the source.
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    if (guard)
        guard->setGraphicsEffect(nullptr);
}

BlokChip::BlokChip(const DersBlok &blok, QWidget *parent)
    : QWidget(parent)
    , m_blok(blok)
{
    setObjectName(QStringLiteral("blokChip"));
    setCursor(Qt::OpenHandCursor);
    setToolTip(blok.ders + QStringLiteral(" · ") + blok.konu);
    setAttribute(Qt::WA_Hover);
}

QSize BlokChip::sizeHint() const
{
    const QFontMetrics big(AppTypography::font(12, 700));
    const QFontMetrics small(AppTypography::font(11, 500));
    // The slot line gets 60 more than its text, as the target badge is painted beside it. A widest
    // line of 100 gives 146, raised to 150; one of 180 gives 226; one of 300 is held at 260 and
    // the long texts are elided when painted.
    const int text = std::max({big.horizontalAdvance(m_blok.ders),
                               small.horizontalAdvance(m_blok.konu),
                               small.horizontalAdvance(m_blok.saat) + 60});
    return QSize(std::clamp(text + 46, 150, 260), 58);
}

QSize BlokChip::minimumSizeHint() const
{
    return QSize(120, 58);
}

QRect BlokChip::crossRect() const
{
    // Both the painting and the click test use this rectangle, so the cross and its hit area move
    // together. A chip 150 wide has it from x = 126 to 145.
    return QRect(width() - 24, 4, 20, 20);
}

void BlokChip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = blokRengi(m_blok);
    // The half pixel inset puts the one pixel outline on whole pixels and keeps it inside the
    // widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(r, 10, 10);
    p.fillPath(path, withOpacity(c, AppTheme::isDark() ? 0.22 : 0.12));
    p.setPen(QPen(withOpacity(c, 0.45), 1));
    p.drawPath(path);
    p.fillRect(QRectF(6, 8, 3, height() - 16), c);

    const int left = 16;
    const int right = width() - 28;
    QFont slotFont = AppTypography::font(11, 700);
    p.setFont(slotFont);
    p.setPen(c);
    const QString saat = m_blok.saat;
    p.drawText(QRect(left, 6, right - left, 16), Qt::AlignLeft | Qt::AlignVCenter, saat);
    if (m_blok.hedefSoru > 0) {
        // The badge follows the measured slot text: a slot 60 wide puts it at x = 16 + 60 + 6 =
        // 82. A target of 0 draws no badge.
        const int x = left + QFontMetrics(slotFont).horizontalAdvance(saat) + 6;
        const QString badge = QStringLiteral("🎯 %1").arg(m_blok.hedefSoru);
        const QFont bf = AppTypography::font(10, 700);
        const int w = QFontMetrics(bf).horizontalAdvance(badge) + 10;
        QPainterPath pill;
        pill.addRoundedRect(QRectF(x, 6, w, 16), 8, 8);
        p.fillPath(pill, withOpacity(c, 0.2));
        p.setFont(bf);
        p.drawText(QRect(x, 6, w, 16), Qt::AlignCenter, badge);
    }
    const QFont ders = AppTypography::font(12, 700);
    p.setFont(ders);
    p.setPen(AppTheme::textDark());
    // The two lower lines start about where the cross ends, so they may run further right than the
    // slot line: at width 150 they get 126 pixels against 106.
    p.drawText(QRect(left, 23, right - left + 20, 16),
               Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(ders).elidedText(m_blok.ders, Qt::ElideRight, right - left + 20));
    const QFont konu = AppTypography::font(11, 500);
    p.setFont(konu);
    p.setPen(AppTheme::textGray());
    p.drawText(QRect(left, 39, width() - left - 8, 15),
               Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(konu).elidedText(m_blok.konu, Qt::ElideRight, width() - left - 8));
    Icons::paint(p, crossRect(), Fa::xmark, AppTheme::textGray(), 11);
}

void BlokChip::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressed = true;
    m_pressAt = event->position().toPoint();
}

void BlokChip::mouseMoveEvent(QMouseEvent *event)
{
    // The distance is the sum of both axes: with a drag distance of 10, moving 6 across and 4 down
    // is enough. Anything shorter stays a tap.
    if (!m_pressed
        || (event->position().toPoint() - m_pressAt).manhattanLength()
               < QApplication::startDragDistance())
        return;
    // Cleared before baslat blocks, because the press has turned into a drag and a later release
    // must not count as a tap.
    m_pressed = false;
    BlokSurukle::baslat(this, m_blok, m_pressAt);
}

void BlokChip::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed || event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    // A copy, so that the reference the signals carry does not point into this chip, which a
    // handler may cause to be replaced.
    const QString id = m_blok.id;
    // The release point decides between removing and opening, not the point of the press.
    if (crossRect().contains(event->position().toPoint()))
        Q_EMIT removed(id);
    else
        Q_EMIT tapped(id);
}

GunSatiri::GunSatiri(int gun, DersProgramiDurumu &durum, QWidget *parent)
    : QWidget(parent)
    , m_gun(gun)
    , m_durum(durum)
{
    setObjectName(QStringLiteral("gunSatiri%1").arg(gun));
    setAcceptDrops(true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(8);
    auto *head = new QHBoxLayout;
    head->setSpacing(8);
    auto *badge = new QLabel(DersProgramiDurumu::gunKisa(gun), this);
    badge->setFont(AppTypography::font(11, 700));
    badge->setAlignment(Qt::AlignCenter);
    badge->setFixedSize(38, 22);
    badge->setStyleSheet(
        QStringLiteral("QLabel { background: %1; color: white; border-radius: 6px; }")
            .arg(DanismanUi::blue().name()));
    head->addWidget(badge);
    auto *name = new QLabel(DersProgramiDurumu::gunAdi(gun), this);
    name->setFont(AppTypography::font(14, 700));
    name->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::textDark().name()));
    head->addWidget(name);
    head->addStretch();
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("gunSayisi"));
    m_count->setFont(AppTypography::font(12, 600));
    m_count->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::textGray().name()));
    head->addWidget(m_count);
    column->addLayout(head);
    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("gunIpucu"));
    QFont italic = AppTypography::font(12, 400);
    italic.setItalic(true);
    m_hint->setFont(italic);
    m_hint->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::textLight().name()));
    column->addWidget(m_hint);
    m_chips = new QWidget(this);
    // The layout installs itself on m_chips; rebuild later reaches it through m_chips->layout().
    new FlowLayout(m_chips, 8);
    column->addWidget(m_chips);
    // Has to stay below the creation of m_count, m_hint and m_chips, since rebuild uses all three.
    // The direct call after it fills the row from the present state.
    durum.bloklar.subscribe(this, [this] { rebuild(); });
    rebuild();
}

QList<BlokChip *> GunSatiri::chips() const
{
    // Direct children only, so a chip that rebuild has detached no longer counts, even while it
    // waits for its deletion.
    return m_chips->findChildren<BlokChip *>(Qt::FindDirectChildrenOnly);
}

void GunSatiri::rebuild()
{
    const QList<DersBlok> blocks = m_durum.gununBloklari(m_gun);
    // Another day's change leaves this row as it is.
    QByteArray shown;
    // The joined JSON serves as a fingerprint of the day: a changed field in it or another order
    // of the blocks makes the row rebuild.
    for (const DersBlok &b : blocks)
        shown += json::dump(b.toJson());
    if (!m_shown.isNull() && shown == m_shown)
        return;
    // A null m_shown means the row was never built. An empty day leaves shown null, so it is
    // stored as an empty but non-null array; otherwise each change on another day would rebuild
    // the empty row again.
    m_shown = shown.isNull() ? QByteArray("") : shown;
    m_count->setText(QStringLiteral("%1 ders").arg(blocks.size()));
    // The chip of a running drag may be the one replaced: it goes later.
    for (BlokChip *chip : chips()) {
        chip->hide();
        // Detaching takes the chip out of chips() at once, while the object lives on until the
        // event loop deletes it. It is hidden first because a widget without a parent is a window.
        chip->setParent(nullptr);
        chip->deleteLater();
    }
    for (const DersBlok &b : blocks) {
        auto *chip = new BlokChip(b, m_chips);
        connect(chip, &BlokChip::tapped, this, &GunSatiri::blokTiklandi);
        // The cross only tells the state; the chip itself goes when the changed blocks bring the
        // row back to rebuild.
        connect(chip, &BlokChip::removed, this, [this](const QString &id) { m_durum.blokSil(id); });
        m_chips->layout()->addWidget(chip);
        chip->show();
    }
    m_chips->setVisible(!blocks.isEmpty());
    m_hint->setVisible(blocks.isEmpty());
    // setHover skips a hidden hint, so its text may be out of date when the day becomes empty and
    // is set again from the current hover.
    m_hint->setText(m_hover == Hover::accepts ? QStringLiteral("Buraya bırak")
                                              : QStringLiteral("Sürükleyip bırakın"));
}

void GunSatiri::setHover(Hover hover)
{
    if (m_hover == hover)
        return;
    m_hover = hover;
    // Only an empty day shows the hint; a hidden label is left alone so
    // that hovering costs one repaint of the row and no layout.
    if (m_hint->isVisible())
        m_hint->setText(hover == Hover::accepts ? QStringLiteral("Buraya bırak")
                                                : QStringLiteral("Sürükleyip bırakın"));
    update();
}

void GunSatiri::dragEnterEvent(QDragEnterEvent *event)
{
    const auto blok = BlokSurukle::oku(event->mimeData());
    if (!blok)
        return event->ignore();
    // The state is asked once, on entry; the move and drop handlers rely on the answer kept in
    // m_hover.
    setHover(m_durum.kabulEder(m_gun, *blok) ? Hover::accepts : Hover::refuses);
    // Accepted even when the block is refused: a widget that ignores the enter event gets no move
    // or leave events, and the red tint would stay. The refusal itself follows in dragMoveEvent.
    event->acceptProposedAction();
}

void GunSatiri::dragMoveEvent(QDragMoveEvent *event)
{
    if (m_hover == Hover::accepts)
        event->acceptProposedAction();
    else
        event->ignore();
}

void GunSatiri::dragLeaveEvent(QDragLeaveEvent *)
{
    setHover(Hover::none);
}

void GunSatiri::dropEvent(QDropEvent *event)
{
    const auto blok = BlokSurukle::oku(event->mimeData());
    // Read before the next line resets the hover, which would lose the answer.
    const bool accepted = m_hover == Hover::accepts;
    setHover(Hover::none);
    if (!blok || !accepted)
        return event->ignore();
    event->acceptProposedAction();
    // Either the state has dealt with the drop, or it answers saatSor and the row only passes the
    // template on. This runs inside the exec call of the drag, so a handler of yeniBlok starts
    // while the source is still dimmed.
    if (m_durum.birak(m_gun, *blok) == DersProgramiDurumu::Birakma::saatSor)
        Q_EMIT yeniBlok(m_gun, *blok);
}

void GunSatiri::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = AppTheme::isDark() ? QColor(0x16, 0x16, 0x22) : QColor(0xEE, 0xF2, 0xF6);
    QColor border = AppTheme::dividerColor();
    double width = 1;
    if (m_hover == Hover::accepts) {
        fill = withOpacity(DanismanUi::blue(), 0.08);
        border = DanismanUi::blue();
        width = 2;
    } else if (m_hover == Hover::refuses) {
        fill = withOpacity(DanismanUi::red(), 0.08);
        border = DanismanUi::red();
        width = 2;
    }
    QPainterPath path;
    // Inset by a full pixel so that the two pixel hover border also stays inside the row.
    path.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 12, 12);
    p.fillPath(path, fill);
    p.setPen(QPen(border, width));
    p.drawPath(path);
}

HaftaTablosu::HaftaTablosu(DersProgramiDurumu &durum, bool scrolls, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("haftaTablosu"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto *head = new QHBoxLayout;
    auto *icon = new QLabel(this);
    icon->setPixmap(Icons::pixmap(Fa::calendarWeek, 16, DanismanUi::blue(), devicePixelRatioF()));
    head->addWidget(icon);
    auto *title = new QLabel(QStringLiteral("Haftalık Program"), this);
    title->setFont(AppTypography::font(16, 700));
    title->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::textDark().name()));
    head->addWidget(title);
    head->addStretch();
    auto *count = new QLabel(this);
    count->setObjectName(QStringLiteral("toplamBlok"));
    count->setFont(AppTypography::font(12, 700));
    count->setStyleSheet(
        QStringLiteral(
            "QLabel { color: %1; background: %2; border-radius: 10px; padding: 3px 10px; }")
            .arg(DanismanUi::blue().name(), AppTheme::css(withOpacity(DanismanUi::blue(), 0.12))));
    head->addWidget(count);
    column->addLayout(head);
    // durum is captured by reference here and kept as a reference in the rows, so the state has to
    // outlive the table.
    const auto updateCount = [count, &durum] {
        count->setText(QStringLiteral("%1 blok").arg(durum.bloklar().size()));
    };
    durum.bloklar.subscribe(count, updateCount);
    updateCount();

    // Created without a parent; either the scroll area or this widget adopts it further down.
    auto *rows = new QWidget;
    auto *rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins(0, 0, scrolls ? 6 : 0, 0);
    rowsLayout->setSpacing(8);
    // The rows are appended in day order, so day gun sits at index gun - 1, which satir() relies
    // on; a day outside 1 to 7 gives null there.
    for (int gun = 1; gun <= 7; ++gun) {
        auto *row = new GunSatiri(gun, durum, rows);
        connect(row, &GunSatiri::yeniBlok, this, &HaftaTablosu::yeniBlok);
        connect(row, &GunSatiri::blokTiklandi, this, &HaftaTablosu::blokTiklandi);
        rowsLayout->addWidget(row);
        m_rows.append(row);
    }
    if (scrolls) {
        // The stretch takes the spare height, so the rows keep their own when the view is taller
        // than the week.
        rowsLayout->addStretch();
        auto *scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("haftaScroll"));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidget(rows);
        scroll->verticalScrollBar()->setStyleSheet(
            AppTheme::scrollBarStyleSheet(Qt::transparent,
                                          AppTheme::dividerColor(),
                                          AppTheme::textLight(),
                                          AppTheme::textGray()));
        scroll->viewport()->setAutoFillBackground(false);
        // Must follow setWidget, which turns the background filling of its widget on; set earlier
        // it would be undone and the page behind would be covered.
        rows->setAutoFillBackground(false);
        column->addWidget(scroll, 1);
    } else {
        rows->setParent(this);
        column->addWidget(rows);
    }
}
