/*
 * Loads one counsellor by id and shows the profile page, or an error page with a way back. The
 * constructor puts a loading view in a stack and starts the loadDanisman coroutine; its outcome
 * goes to showOutcome, which builds the content or error view and switches the stack to it.
 * Content entrance is driven by a single clock whose value in milliseconds is turned into margins
 * and opacities by applyProgress, while a separate looping pulse feeds the header. Scrolling and
 * resizing both lead to updatePinnedBar, which places the collapsed bar and back button over the
 * scroll area.
 */
#include "danisman_detay_view.h"

#include "danisman_detay_bolumleri.h"
#include "danisman_detay_header.h"

#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "services/api_services/danisman_api_service.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/icons/icons.h"
#include "widgets/progress_spinner.h"
#include "widgets/wrap_label.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <exception>

namespace {
constexpr int kPinned = 56;
constexpr int kClockMs = 2000;
const QColor kDetayBrand(0xFF005DA9);

// Clamps the input, so a step that has not begun gives the curve's start and a finished one its
// end. The output is not clamped: OutBack rises above 1 on its way.
double eased(QEasingCurve::Type type, double t)
{
    return QEasingCurve(type).valueForProgress(std::clamp(t, 0.0, 1.0));
}
} // namespace

// Empty when there is no active navigator or the route has no "id". An "id" that is present but
// blank is returned as it is and later fails number parsing, which leads to a different error
// text.
std::optional<QString> DanismanDetayView::routeId()
{
    AppNavigator *nav = AppNavigator::active();
    if (!nav)
        return std::nullopt;
    const auto params = nav->currentParameters();
    const auto it = params.constFind(QStringLiteral("id"));
    if (it == params.constEnd())
        return std::nullopt;
    return *it;
}

DanismanDetayView::DanismanDetayView(std::optional<QString> id, QWidget *parent)
    : DanismanDetayView(std::move(id), DanismanSayfaRolu{}, parent)
{}

DanismanDetayView::DanismanDetayView(std::optional<QString> id,
                                     DanismanSayfaRolu rol,
                                     QWidget *parent)
    : QWidget(parent)
    , m_rol(std::move(rol))
{
    setObjectName(QStringLiteral("danismanDetayView"));
    // The error view sets no background and the scroll area is transparent, so this fill is what
    // shows behind them.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, AppTheme::backgroundColor());
    setPalette(pal);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(this);
    column->addWidget(m_stack);
    m_stack->addWidget(buildLoadingView());

    // Goes 0, 1, 0 over four seconds without end. It may tick before the profile has loaded, hence
    // the check for a header. With animations off it never starts and the header keeps its pulse
    // of 0.
    m_pulse = new QVariantAnimation(this);
    m_pulse->setKeyValueAt(0, 0.0);
    m_pulse->setKeyValueAt(0.5, 1.0);
    m_pulse->setKeyValueAt(1, 0.0);
    m_pulse->setDuration(4000);
    m_pulse->setLoopCount(-1);
    connect(m_pulse, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        if (m_header)
            m_header->setPulse(v.toDouble());
    });
    if (UiAnimations::enabled())
        m_pulse->start();
    // The end value equals the duration and the default easing is linear, so the animated value is
    // simply the elapsed milliseconds.
    m_clock = new QVariantAnimation(this);
    m_clock->setStartValue(0.0);
    m_clock->setEndValue(double(kClockMs));
    m_clock->setDuration(kClockMs);
    connect(m_clock, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        applyProgress(v.toDouble());
    });

    // Must stay last. The coroutine runs at once up to its first wait, and a missing or malformed
    // id never waits, so showOutcome can run inside this constructor and needs the stack and the
    // clock.
    Guarded::start(loadDanisman(std::move(id)));
}

DanismanDetayView::~DanismanDetayView()
{
    // The QPointer held by loadDanisman is cleared only by the base class destructor; this flag
    // covers the time before that.
    m_closed = true;
}

// Each path that reaches the end has set either m_danisman or m_error. The id is taken by value so
// that it lives in the coroutine for as long as it runs.
QCoro::Task<> DanismanDetayView::loadDanisman(std::optional<QString> id)
{
    // The view can be destroyed during the network wait. After the wait, members may be touched
    // only once this pointer has been checked.
    QPointer<DanismanDetayView> self(this);
    if (!id) {
        m_error = QStringLiteral("Danışman ID bulunamadı");
    } else {
        bool ok = false;
        // The whole text must be a base 10 number: "42" gives 42, while "42a" and an empty text
        // are refused without a request.
        const qint64 number = id->toLongLong(&ok, 10);
        if (!ok) {
            m_error = QStringLiteral("Geçersiz danışman ID");
        } else {
            try {
                const ApiResponse r = co_await DanismanApiService::getDanisman(number);
                if (!self || self->m_closed)
                    co_return; // the page closed while waiting
                if (!r.success || !r.data || !r.data->is_object()) {
                    m_error
                        = r.message.isEmpty() ? QStringLiteral("Danışman bulunamadı") : r.message;
                } else {
                    // Uses the payload when it is an object, otherwise the whole data object, so
                    // both nested and flat replies are read.
                    const Json &member = r.payload();
                    m_danisman = DanismanModel::fromJson(member.is_object() ? member : *r.data);
                }
            } catch (const std::exception &e) {
                // A failed request also resumes after a wait, so the view is checked here too
                // before m_error is written.
                if (!self)
                    co_return;
                m_error = QStringLiteral("Bağlantı hatası: ") + QString::fromUtf8(e.what());
            }
        }
    }
    m_loading = false;
    showOutcome();
}

// A loaded model decides the outcome; the error text is used only without one. The loading view
// stays in the stack, hidden. Animations start last because they act on the widgets that
// buildContent has just stored.
void DanismanDetayView::showOutcome()
{
    QWidget *shown
        = m_danisman ? buildContent(*m_danisman) : buildErrorView(m_error.value_or(QString()));
    m_stack->addWidget(shown);
    m_stack->setCurrentWidget(shown);
    if (m_danisman)
        startAnimations();
}

QWidget *DanismanDetayView::buildLoadingView()
{
    auto *w = new QWidget(this);
    w->setObjectName(QStringLiteral("yukleniyor"));
    w->setAttribute(Qt::WA_StyledBackground);
    // The id selector limits the gradient to this widget; a bare declaration would also apply to
    // the spinner and label.
    w->setStyleSheet(QStringLiteral("#yukleniyor { background: qlineargradient(x1:0, y1:0, x2:0, "
                                    "y2:1, stop:0 #005DA9, stop:0.3 #00AEEF, stop:1 #E3F2FD); }"));
    auto *v = new QVBoxLayout(w);
    v->addStretch(1);
    v->addWidget(new ProgressSpinner(40, Qt::white, w), 0, Qt::AlignHCenter);
    v->addSpacing(16);
    auto *label = new QLabel(QStringLiteral("Profil yükleniyor..."), w);
    label->setFont(AppTypography::font(14, 500));
    label->setStyleSheet(QStringLiteral("color: rgba(255,255,255,0.85); background: transparent;"));
    v->addWidget(label, 0, Qt::AlignHCenter);
    v->addStretch(1);
    return w;
}

QWidget *DanismanDetayView::buildErrorView(const QString &text)
{
    auto *w = new QWidget(this);
    w->setObjectName(QStringLiteral("hataGorunumu"));
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(32, 32, 32, 32);
    // One part of stretch above and two below place the block a little above the middle.
    v->addStretch(1);
    auto *badge = new QLabel(w);
    // A radius of 44 on an 88 px square makes the badge a circle.
    badge->setFixedSize(88, 88);
    badge->setAlignment(Qt::AlignCenter);
    const QColor red(0xFFE53935);
    badge->setPixmap(Icons::pixmap(Fa::circleExclamation, 36, red, devicePixelRatioF()));
    badge->setStyleSheet(QStringLiteral("background: %1; border-radius: 44px;")
                             .arg(AppTheme::css(withOpacity(red, 0.12))));
    v->addWidget(badge, 0, Qt::AlignHCenter);
    v->addSpacing(18);
    auto *label = new WrapLabel(text, w);
    label->setObjectName(QStringLiteral("hataMetni"));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(AppTypography::font(15, 500));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::textGray())));
    v->addWidget(label);
    v->addSpacing(20);
    auto *back
        = new QPushButton(Icons::icon(Fa::arrowLeft, Qt::white), QStringLiteral("Geri Dön"), w);
    back->setObjectName(QStringLiteral("geriDon"));
    back->setMinimumHeight(44);
    back->setCursor(Qt::PointingHandCursor);
    back->setFont(AppTypography::font(14, 700));
    back->setStyleSheet(QStringLiteral("QPushButton { background: #005DA9; color: white; border: "
                                       "none; border-radius: 12px; padding: 0 22px; }"));
    connect(back, &QPushButton::clicked, this, &DanismanDetayView::close);
    v->addWidget(back, 0, Qt::AlignHCenter);
    v->addStretch(2);
    return w;
}

// Fills the member pointers that applyProgress and updatePinnedBar work on, and registers each
// card for the entrance. The header scrolls with the cards; the bar and back button are children
// of the page itself, outside its layout.
QWidget *DanismanDetayView::buildContent(const DanismanModel &d)
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("icerik"));
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(page);
    m_scroll->setObjectName(QStringLiteral("detayKaydirma"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { "
                                           "background: transparent; }"));
    pageLayout->addWidget(m_scroll);
    // Created without a parent; setWidget below hands it to the scroll area, which then owns it.
    auto *body = new QWidget;
    auto *v = new QVBoxLayout(body);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    m_header = new DanismanDetayHeader(d, body);
    v->addWidget(m_header);

    m_column = new QWidget(body);
    m_columnLayout = new QVBoxLayout(m_column);
    m_columnLayout->setContentsMargins(16, 16, 16, 40);
    m_columnLayout->setSpacing(0);
    QWidget *stats = DanismanDetayBolum::istatistikler(d, m_column);
    // Wraps a card in a holder, so the entrance can change the holder's margins and opacity and
    // leave the card's own alone. The gap is added before the null check, so a card that is left
    // out keeps its space: without the first card, 16 + 12 = 28 px separate the strip from the
    // next one.
    const auto add = [this](QWidget *w, int durationMs, int gapBefore) {
        if (gapBefore > 0)
            m_columnLayout->addSpacing(gapBefore);
        if (!w)
            return;
        auto *holder = new QWidget(m_column);
        auto *hv = new QVBoxLayout(holder);
        hv->setContentsMargins(0, 0, 0, 0);
        hv->addWidget(w);
        auto *effect = new QGraphicsOpacityEffect(holder);
        holder->setGraphicsEffect(effect);
        m_entrances.append({holder, effect, durationMs});
        m_columnLayout->addWidget(holder);
    };
    // Duration 0 marks the statistics strip, which applyProgress times separately from the cards.
    add(stats, 0, 0);
    add(DanismanDetayBolum::hakkinda(d, m_column), 600, 16);
    add(DanismanDetayBolum::iletisim(d, m_column), 700, 12);
    add(DanismanDetayBolum::uzmanliklar(d, m_column), 800, 12);
    add(DanismanDetayBolum::detayliBilgiler(d, m_column), 900, 12);
    add(DanismanDetayBolum::hizmetTurleri(d, m_column), 1000, 12);
    // Stays empty when the role has no mesajAc, and eylemler then uses its own default for the
    // button.
    std::function<void()> onMessage;
    if (m_rol.mesajAc)
        onMessage = [this, d] {
            // The profile goes first; the role's messages open over what is left.
            const auto mesajAc = m_rol.mesajAc;
            // Both values are copied to locals before close(), because leaving the page may
            // destroy this view and the running lambda with it. After close() nothing may be read
            // from either.
            const DanismanModel kim = d;
            close();
            mesajAc(kim);
        };
    add(DanismanDetayBolum::eylemler(d, m_column, onMessage), 1100, 16);
    m_columnLayout->addStretch(1);
    v->addWidget(m_column, 1);
    m_scroll->setWidget(body);

    // The collapsed bar and the back button stay above the scrolling column.
    m_pinnedBar = new QWidget(page);
    m_pinnedBar->setObjectName(QStringLiteral("sabitBar"));
    m_pinnedBar->setAttribute(Qt::WA_StyledBackground);
    m_pinnedBar->setStyleSheet(QStringLiteral("#sabitBar { background: #005DA9; }"));
    m_pinnedBar->hide();
    m_back = new QToolButton(page);
    m_back->setObjectName(QStringLiteral("geri"));
    m_back->setFixedSize(40, 40);
    m_back->setIcon(Icons::icon(Fa::arrowLeft, Qt::white));
    m_back->setIconSize(QSize(16, 16));
    m_back->setToolTip(QStringLiteral("Geri"));
    m_back->setAccessibleName(QStringLiteral("Geri"));
    m_back->setCursor(Qt::PointingHandCursor);
    m_back->setStyleSheet(QStringLiteral("QToolButton { background: rgba(255,255,255,0.22); "
                                         "border: none; border-radius: 12px; }"));
    connect(m_back, &QToolButton::clicked, this, &DanismanDetayView::close);
    connect(m_scroll->verticalScrollBar(),
            &QScrollBar::valueChanged,
            this,
            &DanismanDetayView::updatePinnedBar);
    // The page is not in the stack yet and has no final size, so the first placement waits for the
    // event loop. Passing this as context drops the call if the view is destroyed first.
    QTimer::singleShot(0, this, [this] { updatePinnedBar(); });
    return page;
}

void DanismanDetayView::startAnimations()
{
    // Jumps straight to the final state, which also removes the opacity effects.
    if (!UiAnimations::enabled()) {
        applyProgress(kClockMs);
        return;
    }
    // Applies the starting state before the clock's first tick, so the finished layout does not
    // flash up.
    applyProgress(0);
    m_clock->start();
}

// Computes the whole entrance from the elapsed time alone, so any value can be applied directly.
// At 600 ms the content step is 0.5: its fade is 0.75, the slide is 5 px, and a 1000 ms card has t
// = 0.936, giving opacity 0.70 and an offset of 1 px.
void DanismanDetayView::applyProgress(double ms)
{
    // Header from 0 (800 ms), content from 300 ms (600 ms), strip from 500 ms
    // (700 ms); each card from the start over its own duration.
    const double header = ms / 800.0;
    if (m_header)
        m_header->setEntrance(0.8 + 0.2 * eased(QEasingCurve::OutBack, header),
                              eased(QEasingCurve::OutQuad, header));
    const double content = (ms - 300) / 600.0;
    const double contentFade = eased(QEasingCurve::OutQuad, content);
    const double slide = 40 * (1 - eased(QEasingCurve::OutCubic, content));
    const double statsFade = eased(QEasingCurve::OutQuad, (ms - 500) / 700.0);
    // What the top margin gains the bottom one loses: 56 and 0 at the start, 16 and 40 at the end.
    // The sum stays 56, so the slide does not change the column's height.
    if (m_columnLayout)
        m_columnLayout->setContentsMargins(16, 16 + int(slide), 16, std::max(0, 40 - int(slide)));
    for (const Entrance &e : std::as_const(m_entrances)) {
        double opacity = contentFade;
        int offset = 0;
        // The strip fades by two factors and gets no offset of its own. The branch also keeps its
        // duration of 0 out of the division below.
        if (e.durationMs == 0) {
            opacity *= statsFade;
        } else {
            const double t = eased(QEasingCurve::OutCubic, ms / e.durationMs);
            opacity *= t;
            offset = int((1 - t) * 20);
        }
        e.effect->setOpacity(std::clamp(opacity, 0.0, 1.0));
        e.widget->setContentsMargins(0, offset, 0, 0);
        if (ms >= kClockMs)
            e.widget->setGraphicsEffect(nullptr); // done: draw directly
    }
    // Removing an effect deletes it, so the stored effect pointers are now dangling. The list has
    // to be emptied in the same call, after the loop; later calls then move only the header and
    // margins.
    if (ms >= kClockMs)
        m_entrances.clear();
}

void DanismanDetayView::updatePinnedBar()
{
    // Resizes also arrive while loading or on the error page, where no scroll area, bar or button
    // exists.
    if (!m_scroll)
        return;
    // 320 - 56 = 264: the bar appears when just the last 56 px of the header, its own height, are
    // still in view.
    const int threshold = DanismanDetayHeader::kHeight - kPinned;
    m_pinnedBar->setGeometry(0, 0, width(), kPinned);
    m_pinnedBar->setVisible(m_scroll->verticalScrollBar()->value() >= threshold);
    m_pinnedBar->raise();
    // A 40 px button at y = 8 is centred in the 56 px bar. It is raised after the bar, which would
    // otherwise cover it.
    m_back->move(12, 8);
    m_back->raise();
}

void DanismanDetayView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The bar is in no layout, so its width has to follow the view by hand.
    updatePinnedBar();
}

// Hides QWidget::close and goes back in the navigator instead of closing a window. Without an
// active navigator it does nothing.
void DanismanDetayView::close()
{
    if (AppNavigator *nav = AppNavigator::active())
        nav->back();
}
