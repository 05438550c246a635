/*
 * Draws the teacher's first page from the signed-in record and draws it again whenever currentUser
 * reports a change. rebuild throws the old content away and makes either a waiting screen or a
 * scroll area with header, figures, shortcuts and the portal card. The shortcuts switch the home's
 * page through the controller, while the portal card pushes a route of its own. m_content always
 * names the one widget in use, which is what the next rebuild removes.
 */
#include "ogretmen_dashboard_view.h"

#include "core/navigation/app_navigator.h"
#include "modules/ogretmen/controllers/ogretmen_auth_controller.h"
#include "services/dudi_service.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/decorated_box.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/progress_spinner.h"
#include "widgets/quick_action.h"
#include "widgets/responsive/widget_breakpoints.h"
#include "widgets/role_header.h"
#include "widgets/shell/tap_action.h"
#include "widgets/stat_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {
const QColor kPurple = QColor::fromRgba(0xFF6A1B9A);

// Plain text is forced because QLabel otherwise guesses the format and could render a text with
// tags as markup.
QLabel *text(const QString &t, int size, int weight, const QColor &color, QWidget *parent)
{
    auto *label = new QLabel(t, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(AppTypography::font(size, weight));
    label->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(AppTheme::css(color)));
    return label;
}

// The blue card that opens the ministry portal import.
QWidget *portalCard(QWidget *parent)
{
    // The navigator is looked up at the tap, not when the card is built, and without an active one
    // the tap does nothing.
    auto *tap = new TapAction(
        [] {
            if (AppNavigator *nav = AppNavigator::active())
                nav->push(QStringLiteral("/ogretmen/dudi"));
        },
        parent);
    tap->setObjectName(QStringLiteral("dudiKarti"));
    tap->setAccessibleName(QStringLiteral("DUDI EBA Verileri"));
    auto *outer = new QVBoxLayout(tap);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *box = new DecoratedBox(BoxDecoration{diagonalGradient({QColor::fromRgba(0xFF1565C0),
                                                                 QColor::fromRgba(0xFF42A5F5)}),
                                               16,
                                               {},
                                               0,
                                               {}},
                                 tap);
    // The box covers the whole tap area. Without this attribute it and its labels would be the
    // mouse targets instead of the TapAction beneath them.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    outer->addWidget(box);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(18, 16, 18, 16);
    row->setSpacing(14);
    auto *icon = new QLabel(box);
    icon->setFixedSize(44, 44);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(Icons::pixmap(Fa::download, 20, Qt::white, box->devicePixelRatioF()));
    icon->setStyleSheet(QStringLiteral("background: rgba(255,255,255,46); border-radius: 12px;"));
    row->addWidget(icon);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(3);
    texts->addWidget(text(QStringLiteral("DUDI EBA Verileri"), 16, 800, Qt::white, box));
    // Only the host of the service's base URL is shown, without scheme or path, so the text
    // follows the configured address.
    QLabel *line = text(QUrl(DudiService::baseUrl()).host()
                            + QStringLiteral(" verilerinizi görüntüleyin ve PDF olarak indirin"),
                        12,
                        500,
                        QColor(255, 255, 255, 225),
                        box);
    line->setObjectName(QStringLiteral("dudiKartiAlt"));
    line->setWordWrap(true);
    texts->addWidget(line);
    // The stretch gives the texts all the spare width and pushes the chevron to the right edge.
    row->addLayout(texts, 1);
    auto *chevron = new QLabel(box);
    chevron->setPixmap(Icons::pixmap(Fa::chevronRight, 14, Qt::white, box->devicePixelRatioF()));
    row->addWidget(chevron);
    return tap;
}
} // namespace

OgretmenDashboardView::OgretmenDashboardView(QWidget *home, QWidget *parent)
    : QWidget(parent)
    , m_auth(OgretmenAuthController::bul())
    , m_home(home)
{
    setObjectName(QStringLiteral("ogretmenDashboardView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The rebuild waits for the next turn of the event loop. With `this` as the timer's context, a
    // pending call is dropped if the page is destroyed first.
    m_auth->currentUser.subscribe(this, [this] {
        // The old content may hold the control whose click led here.
        QTimer::singleShot(0, this, &OgretmenDashboardView::rebuild);
    });
    // The first content is built at once, so the page is not empty until the record changes.
    rebuild();
}

QString OgretmenDashboardView::bransKisaltmasi(const QString &brans)
{
    return brans.isEmpty() ? QStringLiteral("-") : brans.left(3);
}

void OgretmenDashboardView::rebuild()
{
    // deleteLater removes the widget only once control is back in the event loop. Hiding it first
    // takes it out of the layout's reckoning, so old and new content do not share the space
    // meanwhile.
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = nullptr;
    const std::optional<OgretmenModel> &user = m_auth->currentUser();
    // No record yet: this branch sets m_content too, so the later rebuild with a teacher replaces
    // the waiting screen like any other content.
    if (!user) {
        auto *centre = new QWidget(this);
        auto *v = new QVBoxLayout(centre);
        v->addStretch();
        v->addWidget(new ProgressSpinner(36, kPurple, centre), 0, Qt::AlignCenter);
        QLabel *wait = text(QStringLiteral("Kullanıcı yükleniyor..."),
                            13,
                            500,
                            AppTheme::colors().textMuted,
                            centre);
        wait->setAlignment(Qt::AlignCenter);
        v->addWidget(wait);
        v->addStretch();
        m_content = centre;
        layout()->addWidget(m_content);
        return;
    }
    const OgretmenModel &o = *user;
    const AppColors &colors = AppTheme::colors();
    QScrollArea *scroll = plainScrollArea(this);
    scroll->setObjectName(QStringLiteral("dashboardScroll"));
    // Created without a parent; setWidget at the end hands it to the scroll area, which then owns
    // it and everything built inside.
    auto *content = new QWidget;
    content->setAutoFillBackground(false);
    auto *blocks = new QVBoxLayout(content);
    blocks->setContentsMargins(0, 0, 0, 0);
    blocks->setSpacing(16);
    // "Matematik" at "Atatürk Lisesi" gives "Matematik Öğretmeni · Atatürk Lisesi"; without a
    // subject the school is left out as well.
    const QString subtitle = o.brans.isEmpty()
                                 ? QStringLiteral("Öğrencilerinizi takip edin")
                                 : o.brans + QStringLiteral(" Öğretmeni · ") + o.okulAdi;
    auto *header = new RoleHeader(o.adSoyad,
                                  QStringLiteral("Merhaba Öğretmen 👩‍🏫"),
                                  subtitle,
                                  UserRole::ogretmen,
                                  m_home,
                                  content);
    header->setObjectName(QStringLiteral("ogretmenHeader"));
    blocks->addWidget(header);
    // The width is read once per rebuild, so the margin belongs to the window's size at that
    // moment.
    const int margin = AppBreakpoints::isMobile(AppBreakpoints::windowWidth(this)) ? 16 : 28;
    auto *inner = new QVBoxLayout;
    inner->setContentsMargins(margin, 0, margin, 100);
    inner->setSpacing(16);

    auto *figures = new QHBoxLayout;
    figures->setSpacing(8);
    // Capturing by reference is fine here because the lambda is called only inside rebuild. The
    // label is also part of the object name, as in "figure_Sınıf", so a new label renames the
    // widget.
    const auto figure
        = [&](const QString &value, const QString &label, const IconGlyph &icon, QRgb rgb) {
              auto *stat = new StatCard(value, label, icon, QColor::fromRgba(rgb), content);
              stat->setObjectName(QStringLiteral("figure_") + label);
              figures->addWidget(stat, 1);
          };
    figure(
        QString::number(o.ogrenciSayisi), QStringLiteral("Öğrenci"), Fa::userGraduate, 0xFF6A1B9A);
    figure(QString::number(o.sinifAdedi), QStringLiteral("Sınıf"), Fa::chalkboard, 0xFF1565C0);
    figure(QString::number(o.deneyimYili), QStringLiteral("Yıl Tec."), Fa::award, 0xFFF58220);
    figure(bransKisaltmasi(o.brans), QStringLiteral("Branş"), Fa::bookOpen, 0xFF2E7D32);
    inner->addLayout(figures);

    inner->addWidget(text(QStringLiteral("Hızlı İşlemler"), 15, 700, colors.textPrimary, content));
    auto *actions = new QHBoxLayout;
    // The click handlers outlive this call and keep the plain pointer; the page's m_auth is what
    // holds the controller alive for them.
    OgretmenAuthController *auth = m_auth.get();
    using A = OgretmenAuthController;
    // The index is both the target page and part of the object name: kRandevuTab gives "quick_80"
    // and a call of changeTabDesktop(80).
    const auto quick = [&](const IconGlyph &icon, const QString &label, int index) {
        auto *button = new QuickAction(
            icon, label, [auth, index] { auth->changeTabDesktop(index); }, content);
        button->setObjectName(QStringLiteral("quick_%1").arg(index));
        actions->addWidget(button, 1, Qt::AlignHCenter);
    };
    quick(Fa::users, QStringLiteral("Öğrenciler"), A::kOgrencilerTab);
    quick(Fa::calendar, QStringLiteral("Randevular"), A::kRandevuTab);
    quick(Fa::chartLine, QStringLiteral("İstatistik"), A::kDenemeTab);
    quick(Fa::commentDots, QStringLiteral("Mesajlar"), A::kMesajlarTab);
    inner->addLayout(actions);
    inner->addWidget(portalCard(content));
    blocks->addLayout(inner);
    blocks->addStretch(1);
    scroll->setWidget(content);
    // Kept for the next rebuild, which has no other handle on the widget to remove.
    m_content = scroll;
    layout()->addWidget(m_content);
}
