/*
 * Builds the page shell that the admin sign-in and sign-up views pour their forms into, and cleans
 * up the invitation code while it is typed. fill() nests its layers from the outside in:
 * background, scroll area, centred column, then the column's own rows. A small event filter keeps
 * the margins in step with the scroll area's width. The validator works apart from the frame and
 * is stateful, because it has to remember the last code it accepted.
 */
#include "admin_auth_frame.h"

#include "core/navigation/app_navigator.h"
#include "core/responsive/app_breakpoints.h"
#include "modules/admin/controllers/admin_kayit_kurallari.h"
#include "modules/admin/views/admin_ui.h"
#include "modules/ortak/views/auth/auth_form_parts.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/decorated_box.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Keeps the outer margin at 24 px on narrow windows and 48 px otherwise.
class MarginWatcher : public QObject
{
public:
    // Parented to the area, so the watcher goes away with it and the caller need not keep the
    // pointer.
    MarginWatcher(QWidget *area, QVBoxLayout *layout)
        : QObject(area)
        , m_layout(layout)
    {
        area->installEventFilter(this);
    }

protected:
    // Returns false so the area still handles its own resize. The cast holds because the filter is
    // installed on one object only, the widget given to the constructor.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            const int m
                = AppBreakpoints::isMobile(static_cast<QWidget *>(watched)->width()) ? 24 : 48;
            m_layout->setContentsMargins(m, m, m, m);
        }
        return false;
    }

private:
    QVBoxLayout *m_layout;
};
} // namespace

namespace AdminAuthFrame {

QWidget *label(const QString &text, QWidget *parent)
{
    return AdminUi::metin(text, 13, 600, &AppTheme::textDark, parent);
}

// The page must not have a layout yet, since a widget takes only one. parts.form may come without
// a parent: adding it to the card's layout reparents it.
void fill(QWidget *page, Parts parts)
{
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    page->setAutoFillBackground(true);
    auto *background = new DecoratedBox(
        [] {
            return BoxDecoration{AppTheme::backgroundColor(), 0, {}, 0, {}};
        },
        page);
    outer->addWidget(background);
    auto *holder = new QVBoxLayout(background);
    holder->setContentsMargins(0, 0, 0, 0);

    auto *content = new QWidget;
    auto *centre = new QVBoxLayout(content);
    centre->addStretch(1);
    // The column takes the width it is given, up to 440 px, centred.
    auto *column = new QWidget(content);
    column->setMaximumWidth(440);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    // Stretch 100 against 1 and 1 gives the column nearly all the width until it reaches its
    // maximum. At 340 px it gets about 333; at 600 px it stops at 440 and the two sides share the
    // other 160.
    row->addWidget(column, 100);
    row->addStretch(1);
    centre->addLayout(row);
    centre->addStretch(1);

    auto *v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(16);
    auto *badge = new DecoratedBox(
        BoxDecoration{
            diagonalGradient({QColor::fromRgba(0xFF0B1F44), AdminUi::mavi()}), 22, {}, 0, {}},
        column);
    badge->setFixedSize(80, 80);
    auto *badgeRow = new QHBoxLayout(badge);
    auto *icon = new QLabel(badge);
    icon->setPixmap(Icons::pixmap(parts.badge, 36, Qt::white, page->devicePixelRatioF()));
    badgeRow->addWidget(icon, 0, Qt::AlignCenter);
    v->addWidget(badge, 0, Qt::AlignHCenter);
    QLabel *title = AdminUi::metin(parts.title, 28, 800, &AppTheme::textDark, column);
    title->setAlignment(Qt::AlignHCenter);
    title->setObjectName(QStringLiteral("authTitle"));
    v->addWidget(title);
    QLabel *subtitle = AdminUi::metin(parts.subtitle, 15, 400, &AppTheme::textGray, column);
    subtitle->setAlignment(Qt::AlignHCenter);
    v->addWidget(subtitle);

    DecoratedBox *card = AdminUi::kart(column, 20);
    auto *cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(24, 24, 24, 24);
    cardColumn->addWidget(parts.form);
    v->addWidget(card);

    auto *linkRow = new QHBoxLayout;
    linkRow->addStretch(1);
    linkRow->addWidget(AdminUi::metin(parts.linkPrompt, 14, 400, &AppTheme::textGray, column));
    QPushButton *link = AuthFormParts::linkButton(parts.linkLabel, parts.onLink, column);
    link->setObjectName(QStringLiteral("authLink"));
    linkRow->addWidget(link);
    linkRow->addStretch(1);
    v->addLayout(linkRow);

    auto *back = new QPushButton(QStringLiteral("Rol Seçimine Dön"), column);
    back->setObjectName(QStringLiteral("roleSelectionBack"));
    back->setIcon(Icons::icon(Fa::arrowLeft, AppTheme::textGray()));
    back->setFlat(true);
    back->setCursor(Qt::PointingHandCursor);
    back->setFont(AppTypography::font(14, 500));
    back->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: "
                                       "none; padding: 8px; }")
                            .arg(AppTheme::css(AppTheme::textGray())));
    // The navigator is looked up at the click, not when the page is built, and without an active
    // one the click does nothing.
    QObject::connect(back, &QPushButton::clicked, back, [] {
        if (AppNavigator *nav = AppNavigator::active())
            nav->back();
    });
    v->addWidget(back, 0, Qt::AlignHCenter);

    QScrollArea *area = AdminUi::sayfa(content, background);
    holder->addWidget(area);
    // The margins are first set by the area's first resize event; until then the layout has its
    // default ones.
    new MarginWatcher(area, centre);
}

} // namespace AdminAuthFrame

// Rewrites the text in place instead of refusing single characters: "ab-1" with the cursor at 4
// becomes "AB1" with the cursor at 3. Short and empty codes are Acceptable too, so completeness is
// not checked here.
QValidator::State DavetKoduValidator::validate(QString &input, int &pos) const
{
    QString kept;
    int before = 0; // kept characters before the cursor
    for (int i = 0; i < input.size(); ++i) {
        // Characters go through the rule one at a time, so that each dropped one can be left out
        // of the cursor count.
        const QString one = AdminKayitKurallari::davetKodu(input.mid(i, 1));
        if (one.isEmpty())
            continue;
        kept += one;
        if (i < pos)
            ++before;
    }
    // A full field takes nothing more; a longer paste keeps its first six.
    // The line edit's text already holds the edit here, so the last kept code
    // tells whether the field was full.
    if (kept.size() > 6) {
        // With "ABC123" in the field, a seventh character is refused and the text stays. With an
        // empty field, a pasted "ABC1234" is cut to "ABC123".
        if (m_kept.size() >= 6)
            return Invalid;
        kept.truncate(6);
    }
    input = kept;
    // After a cut the count can exceed the text: pasting eight valid characters leaves before at
    // 8, and the cursor goes to 6.
    pos = qMin(before, int(kept.size()));
    // This is the state of one field, so each line edit needs its own validator.
    m_kept = kept;
    return Acceptable;
}
