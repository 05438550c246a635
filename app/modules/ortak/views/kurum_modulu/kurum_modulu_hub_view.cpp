/*
 * Chooses between the tile hub and a message page, then lets each tile open its route. The
 * constructor settles the arguments once; tiles are built only when they are usable, and a click
 * sends them on as a map. The tiles paint themselves and report a click or key through secildi(),
 * leaving navigation to the hub.
 */
#include "kurum_modulu_hub_view.h"

#include "core/navigation/app_navigator.h"
#include "kurum_liste_sayfasi.h"
#include "modules/ortak/views/ortak_gorsel.h"
#include "theme/app_theme.h"
#include "widgets/app_shell.h"
#include "widgets/icons/icon_label.h"
#include "widgets/wrap_label.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QToolButton>

using namespace KurumModulu;

KurumModuluHubView::KurumModuluHubView(std::optional<KurumModuluArgs> args,
                                       const QVariant &routeArguments,
                                       QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("kurumModuluHub"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Arguments passed directly win over the route's. Both failing cases below return before
    // m_args is set, so args() stays empty on a message page and no tile exists that could read
    // it.
    if (!args)
        args = KurumModuluArgs::fromRoute(routeArguments);
    if (!args) {
        layout->addWidget(mesajSayfasi(kBilgiYok));
        return;
    }
    if (args->kurumId <= 0) {
        layout->addWidget(mesajSayfasi(kKurumYok));
        return;
    }
    m_args = args;
    layout->addWidget(kurumCercevesi(QStringLiteral("Kurum Modülü"), hub()));
}

QWidget *KurumModuluHubView::mesajSayfasi(const QString &text)
{
    m_mesaj = text;
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("kurumModuluMesaj"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("kurumModuluMesajBar"));
    bar->setFixedHeight(56);
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("QWidget#kurumModuluMesajBar { background: #005DA9; }"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 0, 16, 0);
    AppNavigator *nav = AppNavigator::active();
    // The arrow appears only when there is a page to go back to at the time of building.
    if (nav && nav->canBack()) {
        QToolButton *back = ikonButonu(Fa::arrowLeft, Qt::white, QStringLiteral("Geri"), 18);
        // The navigator is looked up again at the click, so the button does not hold a pointer
        // that may have gone stale.
        connect(back, &QToolButton::clicked, back, [] {
            if (AppNavigator *n = AppNavigator::active())
                n->back();
        });
        row->addWidget(back);
    }
    auto *title = new QLabel(QStringLiteral("Kurum Modülü"));
    title->setStyleSheet(QStringLiteral("color: white; font-size: 18px; font-weight: 600;"));
    row->addWidget(title, 1);
    column->addWidget(bar);

    column->addStretch();
    column->addWidget(
        new IconLabel(Fa::circleExclamation, 64, QColor(0xFFC107)), 0, Qt::AlignCenter);
    column->addSpacing(16);
    auto *message = new WrapLabel(text);
    message->setObjectName(QStringLiteral("kurumModuluMesajMetni"));
    message->setAlignment(Qt::AlignCenter);
    message->setStyleSheet(QStringLiteral("color: %1; font-size: 15px; padding: 0 24px;")
                               .arg(AppTheme::css(AppTheme::textDark())));
    column->addWidget(message);
    column->addStretch();
    return page;
}

QWidget *KurumModuluHubView::hub()
{
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *page = new QWidget;
    auto *centre = new QHBoxLayout(page);
    centre->setContentsMargins(0, 0, 0, 0);
    // Wide windows keep the tiles at a readable size.
    auto *content = new QWidget;
    // At full width the margins and the gap leave each column (640 - 32 - 12) / 2 = 298 px, which
    // heightForWidth() turns into tiles 180 px high.
    content->setMaximumWidth(640);
    centre->addWidget(content);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);

    auto *header = new QFrame;
    header->setObjectName(QStringLiteral("kurumHubBaslik"));
    // The gradient is tied to the object name because QLabel is a QFrame too: a plain QFrame rule
    // would paint it behind each label as well.
    header->setStyleSheet(QStringLiteral(
        "QFrame#kurumHubBaslik { border-radius: 16px;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1A5276, stop:1 #2E86C1); }"
        "QLabel { background: transparent; color: white; }"));
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(18, 18, 18, 18);
    row->setSpacing(14);
    auto *iconBox = new QLabel;
    iconBox->setFixedSize(48, 48);
    iconBox->setStyleSheet(
        QStringLiteral("background: rgba(255,255,255,51); border-radius: 12px;"));
    auto *iconLayout = new QVBoxLayout(iconBox);
    iconLayout->setContentsMargins(0, 0, 0, 0);
    iconLayout->addWidget(new IconLabel(Fa::school, 22, Qt::white), 0, Qt::AlignCenter);
    row->addWidget(iconBox);
    auto *texts = new QVBoxLayout;
    auto *title = new QLabel(QStringLiteral("Kurumum"));
    title->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold;"));
    auto *line
        = new QLabel(QStringLiteral("Bağlı olduğunuz kurumla ilgili tüm bilgi ve hizmetler"));
    line->setWordWrap(true);
    line->setStyleSheet(QStringLiteral("color: rgba(255,255,255,220); font-size: 12px;"));
    texts->addWidget(title);
    texts->addWidget(line);
    row->addLayout(texts, 1);
    column->addWidget(header);

    auto *grid = new QGridLayout;
    grid->setSpacing(12);
    const QList<Sayfa> &tiles = sayfalar();
    for (int i = 0; i < tiles.size(); ++i) {
        auto *tile = new KurumHubKarosu(tiles[i]);
        // Named after the last part of the route, so a route ending in "/belge" gives
        // "hubKaro_belge". Two routes with the same ending would share a name.
        tile->setObjectName(QStringLiteral("hubKaro_") + tiles[i].rota.section(u'/', -1));
        // The route is copied into the handler, while the arguments are read from m_args at the
        // click. Reading them without a test is fine here because hub() runs only after m_args is
        // set.
        connect(tile, &KurumHubKarosu::secildi, this, [this, rota = tiles[i].rota] {
            if (AppNavigator *nav = AppNavigator::active())
                nav->push(rota, m_args->toMap());
        });
        // Fills row by row in two columns: tile 5 lands in row 2, column 1, and tile 6 starts row
        // 3.
        grid->addWidget(tile, i / 2, i % 2);
    }
    // Equal stretch keeps both columns the same width whatever their tiles ask for.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);
    column->addStretch();
    scroll->setWidget(page);
    return scroll;
}

KurumHubKarosu::KurumHubKarosu(const Sayfa &sayfa, QWidget *parent)
    : QWidget(parent)
    , m_sayfa(sayfa)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(sayfa.baslik);
    setToolTip(sayfa.altBaslik);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Goes with the heightForWidth() override: a tile 140 px wide becomes 140 px high, one 298 px
    // wide stops at 180.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void KurumHubKarosu::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const AppColors &pal = AppTheme::colors();
    // One px is left for the border and three at the bottom for the shadow, which moves down by up
    // to 3 px on hover. A larger shift needs a larger margin, or the widget's edge cuts the shadow
    // off.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -3);
    QPainterPath shape;
    shape.addRoundedRect(box, 16, 16);
    p.fillPath(shape.translated(0, m_hover ? 3 : 2), saydam(pal.cardShadow, m_hover ? 0.9 : 0.5));
    p.fillPath(shape, pal.surface);
    p.setPen(QPen(saydam(m_sayfa.baslangic, hasFocus() || m_hover ? 0.6 : 0.25), 1));
    p.drawPath(shape);

    // The padding grows with the tile but not below 12 px: a box 200 px wide gets 18, one 120 px
    // wide would get 10.8 and so gets 12.
    const double pad = std::max(12.0, box.width() * 0.09);
    const QRectF square(box.left() + pad, box.top() + pad, 44, 44);
    QLinearGradient gradient(square.topLeft(), square.bottomRight());
    gradient.setColorAt(0, m_sayfa.baslangic);
    gradient.setColorAt(1, m_sayfa.bitis);
    QPainterPath squarePath;
    squarePath.addRoundedRect(square, 12, 12);
    p.fillPath(squarePath, gradient);
    Icons::paint(p, square, m_sayfa.ikon, Qt::white, 20);

    QFont small = font();
    small.setPixelSize(12);
    const QFontMetrics smallMetrics(small);
    const double textWidth = box.width() - 2 * pad;
    // The subtitle in at most two lines, cut with an ellipsis.
    QStringList lines;
    QString rest = m_sayfa.altBaslik;
    while (!rest.isEmpty() && lines.size() < 2) {
        // The second line takes all that is left and is elided, which ends the loop; a text that
        // fits on the first line ends it too.
        if (lines.size() == 1 || smallMetrics.horizontalAdvance(rest) <= textWidth) {
            lines << smallMetrics.elidedText(rest, Qt::ElideRight, int(textWidth));
            break;
        }
        // Steps back from space to space until the part before the cut fits. If "aaa bbb" fits but
        // "aaa bbb ccc" does not, the cut goes from 11 to 7 and "ccc" is left for the second line.
        qsizetype cut = rest.size();
        while (cut > 0 && smallMetrics.horizontalAdvance(rest.left(cut)) > textWidth)
            cut = rest.lastIndexOf(u' ', cut - 1);
        if (cut <= 0)
            cut = rest.size();
        lines << rest.left(cut).trimmed();
        rest = rest.mid(cut).trimmed();
    }
    // The text is anchored to the bottom, and y is the top of the first subtitle line. With two
    // lines of 15 px, a box bottom at 177 and padding of 14, y is 133. The title sits 4 px above
    // it, so a longer subtitle pushes the title up.
    double y = box.bottom() - pad - lines.size() * smallMetrics.height();
    QFont bold = font();
    bold.setPixelSize(14);
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(pal.textPrimary);
    const QFontMetrics boldMetrics(bold);
    p.drawText(
        QRectF(box.left() + pad, y - boldMetrics.height() - 4, textWidth, boldMetrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter,
        boldMetrics.elidedText(m_sayfa.baslik, Qt::ElideRight, int(textWidth)));
    p.setFont(small);
    p.setPen(pal.textMuted);
    for (const QString &line : lines) {
        p.drawText(QRectF(box.left() + pad, y, textWidth, smallMetrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   line);
        y += smallMetrics.height();
    }
}

void KurumHubKarosu::enterEvent(QEnterEvent *)
{
    // The flag only selects the stronger shadow and border in paintEvent(), so a repaint has to be
    // requested with each change.
    m_hover = true;
    update();
}

void KurumHubKarosu::leaveEvent(QEvent *)
{
    m_hover = false;
    update();
}

void KurumHubKarosu::mouseReleaseEvent(QMouseEvent *event)
{
    // The release must still be over the tile, so dragging off it before letting go cancels the
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT secildi();
}

void KurumHubKarosu::keyPressEvent(QKeyEvent *event)
{
    // Return is the main key and Enter the one on the keypad. Other keys go to the base class,
    // which lets a parent handle them.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || event->key() == Qt::Key_Space) {
        Q_EMIT secildi();
        return;
    }
    QWidget::keyPressEvent(event);
}
