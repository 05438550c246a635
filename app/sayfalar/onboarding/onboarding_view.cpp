/*
 * Runs the onboarding pager: the introduction slides, then a permission page, stacked in one
 * widget with the skip button, next button and indicator floating above it. Buttons, swipes and
 * arrow keys all change page through goTo(), which moves m_index, the pager, the navigation bar
 * colour and the floating controls together. Permission answers arrive in callbacks that write
 * m_flags, and updateTiles() turns those flags into icons and labels. The first paint also queues
 * the move to the role chooser, so a view that has been shown once is already on its way out.
 */
#include "onboarding_view.h"

#include "core/navigation/app_navigator.h"
#include "core/preferences.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/decorated_box.h"
#include "widgets/icons/icon_label.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QColor kOrange = QColor::fromRgb(0xFFF58220);
const QColor kGreen = QColor::fromRgb(0xFF4CAF50);
// Same value as the last gradient stop in paintEvent(), so the navigation bar matches the colour
// the permission page ends in.
constexpr QRgb kPermissionNavBar = 0xFFBF360C;

// The four bars; the current one wide and glowing, none on the permission page.
class Indicator : public QWidget
{
public:
    // The view is both the parent and the source of the page state, so the raw pointer stays valid
    // for as long as this widget lives. Nothing is cached here; a page change only needs an
    // update().
    Indicator(const OnboardingView *view, QWidget *parent)
        : QWidget(parent)
        , m_view(view)
    {
        // Room for four wide bars, 136 pixels, which is more than is ever drawn for four slides.
        // The row is centred inside it, so the widget need not be resized or moved when the page
        // changes.
        setFixedSize(4 * 28 + 3 * 8, 16);
        // Lets presses and swipes that start on the bars through to the pager beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const int slides = m_view->totalPages();
        int total = 0;
        // Measures the row before drawing, as its width depends on the page. With four slides and
        // one current it is 28 + 3 · 8 plus three gaps of 8, 76 in all, so drawing starts at x =
        // 30. On the permission page no index matches, the row is 56 wide and starts at 40.
        for (int i = 0; i < slides; ++i)
            total += (i == m_view->currentIndex() ? 28 : 8) + (i ? 8 : 0);
        double x = (width() - total) / 2.0;
        for (int i = 0; i < slides; ++i) {
            const bool current = i == m_view->currentIndex();
            const double w = current ? 28 : 8;
            if (current) {
                // The glow goes down first, 2 pixels larger on each side, so that the solid bar
                // drawn next covers its middle and leaves a soft rim.
                p.setBrush(withOpacity(Qt::white, 0.3));
                p.drawRoundedRect(QRectF(x - 2, 2, w + 4, 12), 6, 6);
            }
            p.setBrush(current ? QColor(Qt::white) : withOpacity(Qt::white, 0.3));
            p.drawRoundedRect(QRectF(x, 4, w, 8), 4, 4);
            x += w + 8;
        }
    }

private:
    const OnboardingView *m_view;
};

QPushButton *pillButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: rgba(255, 255, 255, 0.2); color: white;"
                       " border: 1px solid rgba(255, 255, 255, 0.4); border-radius: 16px;"
                       " padding: 6px 16px; font-size: 14px; font-weight: 600; }"));
    return button;
}

// The next button: a white circle with the arrow in the slide's colour.
class NextButton : public QAbstractButton
{
public:
    explicit NextButton(QWidget *parent)
        : QAbstractButton(parent)
    {
        setFixedSize(60, 60);
        setCursor(Qt::PointingHandCursor);
        setToolTip(QStringLiteral("İleri"));
        setAccessibleName(QStringLiteral("İleri"));
    }
    void setArrowColor(const QColor &c)
    {
        m_color = c;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // Pulled in by one pixel so the smoothed edge of the circle is not cut off at the widget's
        // border.
        p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        Icons::paint(p, QRectF(rect()), Fa::arrowRight, m_color, 22);
    }

private:
    QColor m_color;
};
} // namespace

// Built on the first call and shared afterwards. The key ties everything together: it indexes
// m_flags, m_tileIcons and m_tileTrailing and ends up in the row's object name, so it must be
// unique. The list order is the order of the rows on the page.
const QList<OnboardingView::Tile> &OnboardingView::tiles()
{
    using P = Permissions::Permission;
    static const QList<Tile> list = {
        {QStringLiteral("camera"),
         QStringLiteral("Kamera"),
         QStringLiteral("Görüntülü görüşme ve fotoğraf"),
         P::camera,
         Fa::camera},
        {QStringLiteral("microphone"),
         QStringLiteral("Mikrofon"),
         QStringLiteral("Sesli ve görüntülü görüşme"),
         P::microphone,
         Fa::microphone},
        {QStringLiteral("location"),
         QStringLiteral("Konum"),
         QStringLiteral("Yakınımdaki danışmanlar"),
         P::locationWhenInUse,
         Fa::locationDot},
        {QStringLiteral("notifications"),
         QStringLiteral("Bildirimler"),
         QStringLiteral("Randevu ve mesaj hatırlatmaları"),
         P::notifications,
         Fa::bell},
        {QStringLiteral("storage"),
         QStringLiteral("Galeri"),
         QStringLiteral("Fotoğraf ve belge paylaşımı"),
         P::photos,
         Fa::images},
    };
    return list;
}

OnboardingView::OnboardingView(QWidget *parent)
    : QWidget(parent)
    , m_pages(OnboardingPage::all())
{
    setObjectName(QStringLiteral("onboardingView"));
    // Arrow keys reach keyPressEvent() only while the view has focus; this policy lets it take
    // focus by click as well as by Tab.
    setFocusPolicy(Qt::StrongFocus);
    for (const Tile &tile : tiles())
        m_flags.insert(tile.key, false);
    m_pager = new QStackedWidget(this);
    for (const OnboardingPage &page : std::as_const(m_pages))
        m_pager->addWidget(new OnboardingSlide(page, m_pager));
    // Must be added after the slides: its pager index then equals totalPages(), which is what
    // onPermissionPage() tests.
    m_pager->addWidget(permissionPage());

    m_skip = pillButton(QStringLiteral("Atla"), this);
    m_skip->setObjectName(QStringLiteral("onboardingSkip"));
    connect(m_skip, &QAbstractButton::clicked, this, &OnboardingView::skip);
    auto *next = new NextButton(this);
    next->setObjectName(QStringLiteral("onboardingNext"));
    // Stored as the base class, since NextButton is known only in this file. updateControls()
    // casts it back, so nothing but a NextButton may be assigned here.
    m_next = next;
    connect(m_next, &QAbstractButton::clicked, this, &OnboardingView::next);
    m_indicator = new Indicator(this, this);
    m_indicator->setObjectName(QStringLiteral("onboardingIndicator"));
    // Both calls come last because they use what was built above: updateControls() dereferences
    // the two buttons and the indicator, and updateTiles() looks up the labels that
    // permissionPage() registered.
    updateControls();
    updateTiles();
}

// Out-of-range targets are clamped, so callers may step past either end. With four slides the
// range is 0 to 4: next() on page 4 asks for 5, gets 4 and returns without touching anything.
void OnboardingView::goTo(int index)
{
    index = qBound(0, index, pageCount() - 1);
    if (index == m_index)
        return;
    m_index = index;
    m_pager->setCurrentIndex(index);
    // The permission page has no entry in m_pages, so its index must not be looked up there; it
    // takes the constant instead.
    AppTheme::updateNavBarColor(index < totalPages() ? m_pages.at(index).dark
                                                     : QColor::fromRgba(kPermissionNavBar));
    updateControls();
}

// Stops at the last slide, not at the permission page. The skip and next buttons are both hidden
// there, and a left swipe or the right arrow key leads on.
void OnboardingView::skip()
{
    goTo(totalPages() - 1);
}

void OnboardingView::next()
{
    goTo(m_index + 1);
}

void OnboardingView::updateControls()
{
    m_skip->setVisible(!isLastPage());
    // With four slides the button shows on pages 0 to 2.
    m_next->setVisible(m_index < totalPages() - 1);
    // On the permission page the arrow keeps its former colour, as there is no slide to take one
    // from and the button is hidden.
    if (m_index < totalPages())
        static_cast<NextButton *>(m_next)->setArrowColor(m_pages.at(m_index).primary);
    m_indicator->update();
}

// Builds the page without a parent; the pager adopts it in the constructor. Along the way it
// registers each row's icon and state label under the tile key, while their content is left to
// updateTiles().
QWidget *OnboardingView::permissionPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("permissionPage"));
    auto *scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area and its viewport must stay unpainted, because the gradient behind this page
    // is drawn by the view's own paintEvent().
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    // The deep bottom margin lets the last button scroll clear of the indicator, which floats over
    // the lower edge.
    column->setContentsMargins(24, 48, 24, 110);
    column->setSpacing(14);
    auto *key = new DecoratedBox(
        BoxDecoration{withOpacity(Qt::white, 0.2), 45, QColor(Qt::white), 2, {}}, content);
    key->setFixedSize(90, 90);
    auto *keyLayout = new QVBoxLayout(key);
    keyLayout->addWidget(new IconLabel(Fa::key, 36, Qt::white, key), 0, Qt::AlignCenter);
    column->addWidget(key, 0, Qt::AlignHCenter);
    auto *title = new QLabel(QStringLiteral("Uygulama İzinleri"), content);
    title->setFont(AppTypography::font(28, 800));
    title->setAlignment(Qt::AlignHCenter);
    title->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    column->addWidget(title);
    auto *text = new QLabel(
        QStringLiteral("Daha iyi bir deneyim için aşağıdaki\nizinlere ihtiyacımız var"), content);
    text->setFont(AppTypography::font(15));
    text->setAlignment(Qt::AlignHCenter);
    text->setStyleSheet(
        QStringLiteral("color: rgba(255, 255, 255, 0.9); background: transparent;"));
    column->addWidget(text);

    // The decoration is passed as a function, so the surface colour is read when that function
    // runs and not fixed here.
    auto *card = new DecoratedBox(
        [] {
            return BoxDecoration{AppTheme::surfaceColor(), 20, {}, 0, {}};
        },
        content);
    card->setMaximumWidth(560);
    auto *cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(8, 8, 8, 8);
    cardColumn->setSpacing(0);
    bool first = true;
    for (const Tile &tile : tiles()) {
        // Puts a line before each row but the first, so five tiles get four lines.
        if (!first) {
            auto *line = new QFrame(card);
            line->setFrameShape(QFrame::HLine);
            cardColumn->addWidget(line);
        }
        first = false;
        auto *row = new QPushButton(card);
        row->setObjectName(QStringLiteral("permissionTile_") + tile.key);
        row->setCursor(Qt::PointingHandCursor);
        row->setAccessibleName(tile.title);
        row->setStyleSheet(
            QStringLiteral("QPushButton { background: transparent; border: none; padding: 0;"
                           " border-radius: 12px; } QPushButton:hover { background: %1; }")
                .arg(AppTheme::css(AppTheme::colors().hoverOverlay)));
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(12, 10, 12, 10);
        rowLayout->setSpacing(12);
        auto *iconBox = new IconLabel(tile.icon, 18, kOrange, row);
        iconBox->setBox(QSize(44, 44));
        m_tileIcons.insert(tile.key, iconBox);
        rowLayout->addWidget(iconBox);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto *tileTitle = new QLabel(tile.title, row);
        tileTitle->setFont(AppTypography::font(15, 600));
        tileTitle->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                                     .arg(AppTheme::css(AppTheme::textDark())));
        texts->addWidget(tileTitle);
        auto *subtitle = new QLabel(tile.subtitle, row);
        subtitle->setFont(AppTypography::font(12));
        subtitle->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                                    .arg(AppTheme::css(AppTheme::textGray())));
        texts->addWidget(subtitle);
        rowLayout->addLayout(texts, 1);
        auto *trailing = new QLabel(row);
        trailing->setObjectName(QStringLiteral("permissionState"));
        m_tileTrailing.insert(tile.key, trailing);
        rowLayout->addWidget(trailing);
        // The labels would otherwise be hit in place of the button, so clicks are made to fall
        // through to the row. This has to follow the creation of the last child, as findChildren()
        // returns only what exists by then.
        for (QWidget *w : row->findChildren<QWidget *>())
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Copied so that the click handler, which runs long after the loop, does not depend on the
        // loop variable.
        const QString tileKey = tile.key;
        const Permissions::Permission permission = tile.permission;
        connect(row, &QPushButton::clicked, this, [this, tileKey, permission] {
            requestPermission(tileKey, permission);
        });
        cardColumn->addWidget(row);
    }
    column->addWidget(card, 0, Qt::AlignHCenter);
    column->addSpacing(6);
    auto *all = new QPushButton(QStringLiteral("Tümüne İzin Ver"), content);
    all->setObjectName(QStringLiteral("allowAll"));
    all->setCursor(Qt::PointingHandCursor);
    all->setMaximumWidth(560);
    all->setStyleSheet(
        QStringLiteral("QPushButton { background: rgba(255, 255, 255, 0.2); color: white;"
                       " border: 1px solid white; }"));
    connect(all, &QPushButton::clicked, this, &OnboardingView::requestAllPermissions);
    column->addWidget(all);
    column->setAlignment(all, Qt::AlignHCenter);
    auto *start = new QPushButton(Icons::icon(Fa::rocket, QColor::fromRgb(0xFFE65100)),
                                  QStringLiteral("Hadi Başlayalım!"),
                                  content);
    start->setObjectName(QStringLiteral("startButton"));
    start->setCursor(Qt::PointingHandCursor);
    start->setMaximumWidth(560);
    start->setStyleSheet(QStringLiteral("QPushButton { background: white; color: #E65100; }"));
    connect(start, &QPushButton::clicked, this, &OnboardingView::finishOnboarding);
    column->addWidget(start);
    column->setAlignment(start, Qt::AlignHCenter);
    for (QPushButton *b : {all, start})
        b->setMinimumWidth(qMin(560, 320));
    column->addStretch(1);
    // Done once the content has its layout and children; the scroll area takes ownership of it.
    scroll->setWidget(content);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    return page;
}

// Redraws all rows from m_flags, so it can be called after any change without knowing which tile
// was affected.
void OnboardingView::updateTiles()
{
    for (const Tile &tile : tiles()) {
        const bool on = m_flags.value(tile.key);
        const QColor colour
            = on ? (AppTheme::isDark() ? QColor::fromRgb(0xFF66BB6A) : kGreen) : kOrange;
        // The hash holds plain QWidget pointers; the cast is valid because permissionPage() stores
        // only IconLabel objects in it. An unknown key yields null and is passed over.
        if (auto *icon = static_cast<IconLabel *>(m_tileIcons.value(tile.key)))
            icon->setColor(colour);
        auto *trailing = static_cast<QLabel *>(m_tileTrailing.value(tile.key));
        if (!trailing)
            continue;
        if (on) {
            // A QLabel shows either text or a pixmap, and setting one clears the other. The old
            // content is therefore emptied first and the new one set second, here and in the other
            // branch; swapped, the emptying call would wipe the new content.
            trailing->setText(QString());
            trailing->setPixmap(Icons::pixmap(Fa::circleCheck, 22, colour, devicePixelRatioF()));
            trailing->setStyleSheet(QStringLiteral("background: transparent;"));
            trailing->setAccessibleName(QStringLiteral("İzin verildi"));
        } else {
            trailing->setPixmap(QPixmap());
            trailing->setText(QStringLiteral("İzin Ver"));
            trailing->setFont(AppTypography::font(12, 600));
            trailing->setStyleSheet(
                QStringLiteral("color: white; border-radius: 10px; padding: 4px 10px;"
                               " background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
                               " stop:0 #005DA9, stop:1 #00AEEF);"));
            trailing->setAccessibleName(QStringLiteral("İzin Ver"));
        }
    }
}

void OnboardingView::requestPermission(const QString &key, Permissions::Permission permission)
{
    // The answer may come after the view has been replaced and deleted, so the callback holds a
    // guarded pointer and drops the result when it is null.
    QPointer<OnboardingView> self(this);
    Permissions::current().request(permission, [self, key](Permissions::Status status) {
        if (!self)
            return;
        self->m_flags[key]
            = status == Permissions::Status::granted || status == Permissions::Status::limited;
        self->updateTiles();
    });
}

void OnboardingView::requestAllPermissions()
{
    QPointer<OnboardingView> self(this);
    QList<Permissions::Permission> asked;
    for (const Tile &tile : tiles())
        asked.append(tile.permission);
    Permissions::current().requestAll(asked, [self](const Permissions::Statuses &statuses) {
        if (!self)
            return;
        // A permission absent from the reply reads as denied, which clears its flag.
        for (const Tile &tile : tiles())
            self->m_flags[tile.key] = statuses.value(tile.permission, Permissions::Status::denied)
                                      == Permissions::Status::granted;
        self->updateTiles();
    });
}

void OnboardingView::finishOnboarding()
{
    // Stored before navigating, so completion is remembered even when no navigator is active.
    Preferences::instance().setValue(QStringLiteral("onboarding_completed"), true);
    // Replaces the colour that goTo() set for the permission page.
    AppTheme::updateNavBarColor(QColor::fromRgb(0xFF0077C8));
    if (auto *navigator = AppNavigator::active())
        navigator->replaceAll(QStringLiteral("/role-selection"));
}

void OnboardingView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Only this page shows the view's own background; the slides paint theirs themselves.
    if (onPermissionPage()) {
        QLinearGradient g(0, 0, width(), height());
        g.setColorAt(0, kOrange);
        g.setColorAt(0.6, QColor::fromRgb(0xFFFF9800));
        g.setColorAt(1, QColor::fromRgb(0xFFBF360C));
        p.fillRect(rect(), g);
    }
    if (m_handedOver)
        return;
    // Set before the timer is queued, so later paints do not queue a second move. The zero timer
    // waits until this paint is over, since swapping pages inside it would alter widgets being
    // drawn. With the view as context, the call is dropped if the view dies first.
    m_handedOver = true;
    // Nothing leads here on purpose: after the first frame the role chooser takes over.
    QTimer::singleShot(0, this, [] {
        if (auto *navigator = AppNavigator::active())
            navigator->replaceAll(QStringLiteral("/role-selection"));
    });
}

// The floating controls belong to no layout, so they are placed by hand on each resize and raised
// above the pager, which fills the whole area. In a 400 × 800 view the next button lands at (316,
// 676) and the indicator at (132, 760).
void OnboardingView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_pager->setGeometry(rect());
    // Comes before the move, which needs the final width to align the button to the right.
    m_skip->adjustSize();
    m_skip->move(width() - m_skip->width() - 20, 20);
    m_skip->raise();
    m_next->move(width() - m_next->width() - 24, height() - m_next->height() - 64);
    m_next->raise();
    m_indicator->move((width() - m_indicator->width()) / 2, height() - 40);
    m_indicator->raise();
}

void OnboardingView::mousePressEvent(QMouseEvent *event)
{
    m_pressAt = event->position().toPoint();
    QWidget::mousePressEvent(event);
}

void OnboardingView::mouseReleaseEvent(QMouseEvent *event)
{
    // Only the horizontal distance between press and release counts, with 60 pixels as the
    // threshold. Pressing at x = 300 and releasing at 230 gives -70 and moves forward; shorter
    // drags do nothing.
    const int dx = event->position().toPoint().x() - m_pressAt.x();
    if (dx <= -60)
        next();
    else if (dx >= 60)
        goTo(m_index - 1);
    QWidget::mouseReleaseEvent(event);
}

void OnboardingView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Right)
        next();
    else if (event->key() == Qt::Key_Left)
        goTo(m_index - 1);
    else
        QWidget::keyPressEvent(event);
}
