/*
 * Builds the plain widgets that student pages are put together from, and sets a finished page body
 * into its frame. The builders return a widget owned by the given parent and leave placing it to
 * the caller. The empty state gets its two texts from the same label builder pages can call
 * directly. sayfaCercevesi is the last step: it takes the finished body and either lets AppShell
 * fill the page or lays the body out edge to edge.
 */
#include "ogrenci_ui.h"

#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/app_shell.h"
#include "widgets/decorated_box.h"
#include "widgets/progress_spinner.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

namespace OgrenciUi {

QLabel *yazi(const QString &text, int size, int weight, const QColor &color, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(AppTypography::font(size, weight));
    label->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(AppTheme::css(color)));
    return label;
}

DecoratedBox *kart(QWidget *parent, const QString &name)
{
    auto *box = new DecoratedBox(
        [] {
            const AppColors &c = AppTheme::colors();
            return BoxDecoration{c.card, 16, c.divider, 1, {}};
        },
        parent);
    box->setObjectName(name);
    return box;
}

QProgressBar *
cubuk(double oran, const QColor &renk, const QColor &zemin, QWidget *parent, int height)
{
    auto *b = new QProgressBar(parent);
    // A range of 1000 steps shows tenths of a percent: 0.5 becomes 500, while 1.7 is clamped to
    // 1.0 and fills the bar.
    b->setRange(0, 1000);
    b->setValue(int(std::clamp(oran, 0.0, 1.0) * 1000));
    b->setTextVisible(false);
    b->setFixedHeight(height);
    const int r = height / 2;
    // The two-string arg call fills %1 and %2 together and leaves %3 for the radius. At the
    // default height of 8 the radius is 4, which makes the ends fully round.
    b->setStyleSheet(QStringLiteral("QProgressBar { border: none; border-radius: %3px; "
                                    "background: %1; } QProgressBar::chunk { border-radius: "
                                    "%3px; background: %2; }")
                         .arg(AppTheme::css(zemin), AppTheme::css(renk))
                         .arg(r));
    return b;
}

QWidget *yukleniyor(const QColor &renk, QWidget *parent)
{
    auto *w = new QWidget(parent);
    auto *v = new QVBoxLayout(w);
    v->addWidget(new ProgressSpinner(36, renk, w), 0, Qt::AlignCenter);
    return w;
}

QWidget *bosDurum(const IconGlyph &icon,
                  const QString &baslik,
                  const QString &aciklama,
                  const QString &name,
                  QWidget *parent)
{
    auto *w = new QWidget(parent);
    w->setObjectName(name);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(24, 24, 24, 24);
    // One part of the spare height goes above the group and two below, so it sits higher than the
    // middle: of 300 spare pixels, 100 are above and 200 below.
    v->addStretch(1);
    auto *ikon = new QLabel(w);
    ikon->setPixmap(Icons::pixmap(icon, 52, AppTheme::colors().textHint, w->devicePixelRatioF()));
    v->addWidget(ikon, 0, Qt::AlignHCenter);
    QLabel *t1 = yazi(baslik, 16, 700, AppTheme::colors().textPrimary, w);
    t1->setAlignment(Qt::AlignCenter);
    t1->setWordWrap(true);
    v->addWidget(t1);
    QLabel *t2 = yazi(aciklama, 13, 400, AppTheme::colors().textMuted, w);
    t2->setAlignment(Qt::AlignCenter);
    t2->setWordWrap(true);
    v->addWidget(t2);
    v->addStretch(2);
    return w;
}

void sayfaCercevesi(QWidget *page, QWidget *body, bool standalone, const QString &title)
{
    if (standalone) {
        AppShell::Config config;
        config.title = title;
        config.breadcrumb = {QStringLiteral("Öğrenci"), QStringLiteral("Akademik")};
        config.role = UserRole::ogrenci;
        config.body = body;
        AppShell::fill(page, config);
        return;
    }
    // The layout is installed on `page` itself, so `page` must not have a layout yet.
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    body->setParent(page);
    column->addWidget(body);
}

} // namespace OgrenciUi
