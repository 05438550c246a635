/*
 * Shows the signed-in parent's record as a scrollable page with a head card, one row per detail
 * and a short menu. All content comes from rebuild(), which runs once in the constructor and again
 * after each change of currentUser. It replaces the whole content widget instead of updating
 * single labels, and refills m_values along with the rows, so valueOf() answers with what is on
 * screen. Navigation and sign-out are handed to other classes; nothing is edited here.
 */
#include "veli_profil_view.h"

#include "core/navigation/app_navigator.h"
#include "modules/veli/controllers/veli_auth_controller.h"
#include "modules/veli/views/veli_parcalari.h"
#include "modules/veli/views/veli_sayfa_rolu.h"
#include "theme/app_theme.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/profile_info_item.h"
#include "widgets/profile_menu_item.h"
#include "widgets/shell/avatar_circle.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {
namespace P = VeliParcalari;

// Keeps a row readable when the record has no value for it; text made only of spaces counts as a
// value.
QString orDash(const QString &value)
{
    return value.isEmpty() ? QStringLiteral("-") : value;
}

} // namespace

VeliProfilView::VeliProfilView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("veliProfilView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The zero timer moves the rebuild to the next turn of the event loop, after the code that
    // changed the record has returned. With this as its context, the timer is dropped if the view
    // is destroyed first.
    VeliAuthController::bul()->currentUser.subscribe(
        this, [this] { QTimer::singleShot(0, this, [this] { rebuild(); }); });
    rebuild();
}

// The key is the visible Turkish label, for example "Telefon". An unknown label gives an empty
// string, whereas a row without a value gives "-".
QString VeliProfilView::valueOf(const QString &label) const
{
    return m_values.value(label);
}

void VeliProfilView::rebuild()
{
    // The old content may hold the button whose click led here.
    if (m_content) {
        // deleteLater() leaves the widget alive until control returns to the event loop. Hiding it
        // at once keeps old and new content from sharing the layout meanwhile.
        m_content->hide();
        m_content->deleteLater();
    }
    // Cleared before the check for a user, so that after a sign-out valueOf() no longer returns
    // details of the previous record.
    m_values.clear();
    const std::optional<VeliModel> user = VeliAuthController::bul()->currentUser();
    if (!user) {
        // The waiting row is stored in m_content as well, so the next rebuild removes it like any
        // other content.
        m_content = P::yukleniyor(this, 240);
        layout()->addWidget(m_content);
        return;
    }
    const VeliModel &v = *user;
    const AppColors &colors = AppTheme::colors();
    QScrollArea *scroll = plainScrollArea(this);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 20, 16, 20);
    column->setSpacing(12);

    QFrame *head = P::card(content, QStringLiteral("profilBaslik"));
    auto *headColumn = new QVBoxLayout(head);
    headColumn->setContentsMargins(20, 22, 20, 20);
    headColumn->setSpacing(8);
    AvatarCircle::Style style;
    style.diameter = 88;
    style.fill = QColor::fromRgba(0xFFFFE0B2);
    style.icon = P::kTuruncu;
    style.glyph = Fa::userShield;
    headColumn->addWidget(new AvatarCircle(v.fotoUrl, style, head), 0, Qt::AlignHCenter);
    QLabel *name = P::text(v.adSoyad, 20, 800, colors.textPrimary, head);
    name->setObjectName(QStringLiteral("profilAdi"));
    headColumn->addWidget(name, 0, Qt::AlignHCenter);
    if (!v.cocukAdi.isEmpty()) {
        QLabel *line
            = P::text(v.cocukAdi + QStringLiteral("'ın velisi"), 13, 500, colors.textMuted, head);
        line->setObjectName(QStringLiteral("velisiSatiri"));
        headColumn->addWidget(line, 0, Qt::AlignHCenter);
    }
    auto *edit
        = new QPushButton(Icons::icon(Fa::pen, Qt::white), QStringLiteral("Profili Düzenle"), head);
    edit->setObjectName(QStringLiteral("profiliDuzenle"));
    edit->setCursor(Qt::PointingHandCursor);
    edit->setMinimumHeight(44);
    edit->setStyleSheet(
        QStringLiteral("QPushButton { background: #E65100; color: white; border: none; "
                       "border-radius: 12px; font-weight: 700; }"));
    connect(edit, &QPushButton::clicked, this, P::profilDuzenleyiciAc);
    headColumn->addWidget(edit);
    column->addWidget(head);

    // The labels double as keys of m_values and so have to be unique; a second row with the same
    // label would overwrite the first one's value.
    const struct
    {
        IconGlyph icon;
        const char *label;
        QString value;
    } rows[] = {{Fa::envelope, "E-posta", v.email},
                {Fa::phone, "Telefon", v.telefon},
                {Fa::idCard, "TC Kimlik", v.tcKimlik},
                {Fa::cakeCandles, "Doğum Tarihi", v.dogumTarihi},
                {Fa::peopleRoof, "Yakınlık", v.yakinlik},
                {Fa::briefcase, "Meslek", v.meslek},
                {Fa::child, "Çocuk", v.cocukAdi},
                {Fa::school, "Okul", v.cocukOkulu},
                {Fa::locationDot, "Konum", v.location()},
                {Fa::house, "Adres", v.adres}};
    for (const auto &r : rows) {
        // Labels such as "Doğum Tarihi" hold letters outside ASCII, so the bytes have to be read
        // as UTF-8.
        const QString label = QString::fromUtf8(r.label);
        m_values.insert(label, orDash(r.value));
        column->addWidget(new ProfileInfoItem(r.icon, label, orDash(r.value), content));
    }
    auto *divider = new QFrame(content);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(colors.divider)));
    column->addWidget(divider);
    column->addWidget(new ProfileMenuItem(Fa::userPen,
                                          QStringLiteral("Profili Düzenle"),
                                          P::kTuruncu,
                                          P::profilDuzenleyiciAc,
                                          content));
    column->addWidget(new ProfileMenuItem(
        Fa::gear,
        QStringLiteral("Ayarlar"),
        colors.textMuted,
        [] { VeliSayfaRolu::sekmeyeGit(VeliAuthController::kAyarlarTab); },
        content));
    // The sign-out waits for the next turn of the event loop, so the click handler of this menu
    // item has finished by then. The context is qApp and not the view, so the call still happens
    // if the page is gone in the meantime.
    column->addWidget(new ProfileMenuItem(
        Fa::rightFromBracket,
        QStringLiteral("Çıkış Yap"),
        colors.error,
        [] { QTimer::singleShot(0, qApp, [] { VeliAuthController::bul()->logout(); }); },
        content));
    column->addSpacing(100);
    column->addStretch(1);
    scroll->setWidget(content);
    m_content = scroll;
    layout()->addWidget(scroll);
}
