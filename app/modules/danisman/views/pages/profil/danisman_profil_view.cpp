/*
 * Shows the signed-in counsellor's own profile for reading, as a mobile, tablet or desktop page,
 * or a spinner while there is no record. All changes meet in rebuild(): a new record or new
 * expertise areas force it, while resizing counts only when it leads to another layout.
 * watchProfile() picks up the profile controller from Di once it exists, and it has to run before
 * the content is built. The helper functions each build one card or tile from the record, and
 * buildTablet() and buildDesktop() arrange them. Taps leave the page through the navigator or the
 * two controllers.
 */
#include "danisman_profil_view.h"

#include "core/turkish_format.h"

#include "core/clock.h"
#include "core/di.h"
#include "core/navigation/app_navigator.h"
#include "danisman_mobile_profile.h"
#include "danisman_profil_dialoglari.h"
#include "modules/danisman/controllers/danisman_auth_controller.h"
#include "modules/ortak/controllers/danisman_profile_controller.h"
#include "modules/ortak/views/danisman/danisman_page.h"
#include "modules/ortak/views/danisman/danisman_ui.h"
#include "profil_ui.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/flow_layout.h"
#include "widgets/progress_spinner.h"
#include "widgets/responsive/widget_breakpoints.h"
#include "widgets/shell/avatar_circle.h"
#include "widgets/shell/tap_target.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace ProfilUi;

namespace {
QString css(const QColor &c)
{
    return AppTheme::css(c);
}

// The value of one information tile: one line, cut with an ellipsis, and
// selectable where the page allows it.
class TileValue : public QLabel
{
public:
    // Keeps the full text apart from the shown one, because the label's own text is replaced by a
    // cut version when space is short. The tooltip holds the full value.
    TileValue(const QString &text, QWidget *parent)
        : QLabel(parent)
        , m_full(text)
    {
        setObjectName(QStringLiteral("tileValue"));
        setToolTip(text);
        // With the Ignored policy the text's length does not count as a wished width, so a long
        // address cannot widen its tile, and setting a cut text does not start another round of
        // layout.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setMinimumWidth(40);
        QLabel::setText(text);
    }
    const QString &fullText() const { return m_full; }

protected:
    // Cuts from m_full each time and not from the text now shown, so a tile that gets wider again
    // shows more of the value, up to all of it.
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        QLabel::setText(fontMetrics().elidedText(m_full, Qt::ElideRight, width()));
    }

private:
    QString m_full;
};

// The colour banner of the profile card with the avatar over its edge.
class BannerAvatar : public QWidget
{
public:
    BannerAvatar(const QString &fotoUrl, QWidget *parent)
        : QWidget(parent)
    {
        // The band takes 100 px and the avatar hangs 52 px below it: half of the 96 px diameter
        // plus the 4 px ring. Changing the diameter or the ring means changing this height too.
        setFixedHeight(100 + 52);
        AvatarCircle::Style style;
        style.diameter = 96;
        style.fill = QColor(0x00, 0x5D, 0xA9);
        style.glyph = Fa::userSolid;
        style.icon = Qt::white;
        // The ring has the colour of the card, so it looks like a gap between the picture and the
        // band.
        style.ring = AppTheme::colors().card;
        style.ringWidth = 4;
        m_avatar = new AvatarCircle(fotoUrl, style, this);
        m_avatar->setObjectName(QStringLiteral("profilAvatar"));
    }

protected:
    // The avatar has no layout, so it is placed here: centred across, with its middle at y = 100,
    // the lower edge of the band.
    void resizeEvent(QResizeEvent *) override
    {
        const QSize s = m_avatar->sizeHint();
        m_avatar->setGeometry(
            (width() - s.width()) / 2, 100 - s.height() / 2, s.width(), s.height());
    }
    // Draws a band with round corners at the top and a straight lower edge. The rounded rectangle
    // is 116 px high, 16 more than the band, so its lower corners lie entirely below y = 100,
    // where the second rectangle cuts them off.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(0, 0, width(), 116), 16, 16);
        QPainterPath cut;
        cut.addRect(QRectF(0, 100, width(), 40));
        // Runs diagonally, from the top left corner of the band to its bottom right one.
        QLinearGradient g(0, 0, width(), 100);
        g.setColorAt(0, QColor(0x00, 0x5D, 0xA9));
        g.setColorAt(1, QColor(0x00, 0xAE, 0xEF));
        p.fillPath(path.subtracted(cut), g);
    }

private:
    AvatarCircle *m_avatar;
};

// One row of the settings card: tinted icon, two lines of text and a chevron, with the whole area
// running the action. The action is called unchecked, so it must not be empty. A destructive row
// takes red for icon and title.
class SettingsTile : public TapTarget
{
public:
    SettingsTile(const IconGlyph &icon,
                 const QString &title,
                 const QString &subtitle,
                 std::function<void()> action,
                 bool isDestructive,
                 QWidget *parent)
        : TapTarget(parent)
        , m_action(std::move(action))
    {
        setObjectName(QStringLiteral("settingsTile"));
        // The rows share one object name, so the title property is what tells them apart.
        setProperty("baslik", title);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(title);
        const AppColors &colors = AppTheme::colors();
        const QColor tint = isDestructive ? DanismanUi::red() : AppTheme::primary();
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(8, 10, 8, 10);
        row->setSpacing(12);
        auto *badge = new QLabel(this);
        badge->setFixedSize(38, 38);
        badge->setAlignment(Qt::AlignCenter);
        badge->setPixmap(Icons::pixmap(icon, 16, tint, devicePixelRatioF()));
        badge->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px;")
                                 .arg(css(withOpacity(tint, 0.1))));
        row->addWidget(badge);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(1);
        texts->addWidget(DanismanPage::text(
            title, 14, 700, isDestructive ? DanismanUi::red() : colors.textPrimary, this));
        texts->addWidget(DanismanPage::text(subtitle, 12, 400, colors.textMuted, this));
        row->addLayout(texts, 1);
        auto *chevron = new QLabel(this);
        chevron->setPixmap(
            Icons::pixmap(Fa::chevronRight, 12, colors.textHint, devicePixelRatioF()));
        row->addWidget(chevron);
    }

protected:
    void onTap() override { m_action(); }
    // Paints just the hover tint; icon, texts and chevron are child widgets and draw themselves
    // above it.
    void paintEvent(QPaintEvent *) override { paintHoverTint(AppTheme::colors().surfaceLow, 10); }

private:
    std::function<void()> m_action;
};

// Returns a frame on which the callers install their own QVBoxLayout. DanismanPage::card must
// therefore not set one, since Qt refuses a second layout on the same widget.
QFrame *profilCard(QWidget *parent, const QString &name)
{
    QFrame *frame = DanismanPage::card(parent, name);
    return frame;
}

QLabel *title(const QString &text, QWidget *parent)
{
    auto *label = DanismanPage::text(text, 16, 800, AppTheme::colors().textPrimary, parent);
    label->setObjectName(QStringLiteral("bolumBasligi"));
    return label;
}

// Builds an icon with a label over a value. The order of the items is relied on elsewhere:
// emailTile() expects the text column as item 1 of the row and the label line as item 0 of that
// column. An empty value is shown as a dash, so callers can pass an empty string for missing data.
QWidget *
infoTile(const IconGlyph &icon, const QString &label, const QString &value, QWidget *parent)
{
    const AppColors &colors = AppTheme::colors();
    auto *tile = new QFrame(parent);
    tile->setObjectName(QStringLiteral("infoTile"));
    tile->setProperty("etiket", label);
    tile->setStyleSheet(QStringLiteral("#infoTile { background: %1; border-radius: 12px; }")
                            .arg(css(colors.surfaceLow)));
    auto *row = new QHBoxLayout(tile);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(8);
    auto *glyph = new QLabel(tile);
    glyph->setPixmap(Icons::pixmap(icon, 16, AppTheme::primary(), tile->devicePixelRatioF()));
    glyph->setStyleSheet(QStringLiteral("background: transparent;"));
    row->addWidget(glyph, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    // The label gets a line of its own with a stretch behind it, which leaves room for a mark
    // right after the label.
    auto *head = new QHBoxLayout;
    head->setSpacing(6);
    head->addWidget(DanismanPage::text(label, 11, 500, colors.textMuted, tile));
    head->addStretch(1);
    texts->addLayout(head);
    auto *v = new TileValue(value.isEmpty() ? QStringLiteral("-") : value, tile);
    // The font is taken from a label made by DanismanPage::text, so the value follows the same
    // size and weight rules as the other texts although TileValue is a class of its own.
    v->setFont(DanismanPage::text({}, 14, 600, colors.textPrimary, tile)->font());
    v->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(css(colors.textPrimary)));
    texts->addWidget(v);
    row->addLayout(texts, 1);
    return tile;
}

// Puts two tiles side by side and replaces their size policy. In a box 612 px wide, 12 px go to
// the gap and each tile gets 300, even if one holds a long address and the other a dash.
QWidget *pair(QWidget *left, QWidget *right, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    // Halves of the width, whatever the tiles hold.
    for (QWidget *tile : {left, right}) {
        tile->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row->addWidget(tile, 1);
    }
    return box;
}

// Shows a heading with the full, wrapped text below it, for values too long for a one-line tile.
// It draws the heading even for an empty text, so the callers test for that first.
QWidget *textBlock(const QString &heading, const QString &text, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("metinBlogu"));
    box->setProperty("baslik", heading);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(6);
    column->addWidget(DanismanPage::text(heading, 14, 700, AppTheme::colors().textPrimary, box));
    auto *body = DanismanPage::text(text, 14, 400, AppTheme::colors().textBody, box);
    body->setWordWrap(true);
    column->addWidget(body);
    return box;
}

QPushButton *editButton(QWidget *parent)
{
    auto *b = new QPushButton(
        Icons::icon(Fa::pen, Qt::white), QStringLiteral("Profili Düzenle"), parent);
    b->setObjectName(QStringLiteral("profiliDuzenleButton"));
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(44);
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                                    "border-radius: 12px; font-weight: 700; font-size: 14px; }")
                         .arg(css(DanismanUi::blue())));
    // The target is a static method, so the button needs no pointer to the view.
    QObject::connect(b, &QPushButton::clicked, b, [] { DanismanProfilView::profiliDuzenle(); });
    return b;
}

QWidget *miniStat(const QString &value, const QString &label, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("miniStat"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto *v = DanismanPage::text(value, 18, 800, AppTheme::colors().textPrimary, box);
    v->setObjectName(QStringLiteral("miniStatDeger"));
    column->addWidget(v, 0, Qt::AlignHCenter);
    column->addWidget(
        DanismanPage::text(label, 12, 500, AppTheme::colors().textMuted, box), 0, Qt::AlignHCenter);
    return box;
}

// Only the width is fixed; the height comes from the row in which the line stands.
QFrame *vline(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFixedWidth(1);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(css(AppTheme::colors().divider)));
    return line;
}
} // namespace

// The outer layout is created first, because rebuild() puts its content into layout(). The forced
// call at the end builds the first page without waiting for a change of the record.
DanismanProfilView::DanismanProfilView(QWidget *parent)
    : QWidget(parent)
    , m_auth(DanismanAuthController::bul())
{
    setObjectName(QStringLiteral("danismanProfilView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_auth->currentUser.subscribe(this, [this] { rebuild(true); });
    rebuild(true);
}

// Opens the editor as a new route on top of this page. Without an active navigator the tap has no
// effect.
void DanismanProfilView::profiliDuzenle()
{
    if (AppNavigator *nav = AppNavigator::active())
        nav->push(QStringLiteral("/danisman/profil-duzenle"));
}

// Starts the e-mail verification. If the record has no address, the field is emptied and a dialog
// asks for one; otherwise a code is requested at once for the stored address. Without a profile
// controller nothing happens.
void DanismanProfilView::emailDogrula(const DanismanModel &user,
                                      const std::shared_ptr<DanismanProfileController> &profile,
                                      QWidget *context)
{
    if (!profile)
        return;
    if (user.email.isEmpty()) {
        profile->emailController = QString();
        DanismanProfilDialoglari::emailAdresi(profile, context);
        return;
    }
    // sendEmailCode() takes no argument, so the address has to be in the controller's field before
    // the call.
    profile->emailController = user.email;
    profile->sendEmailCode();
}

// Looks the profile controller up again on each call, since it may be registered after this view
// was built or be replaced later. The result may be null, and the page is then shown without the
// parts that need the controller.
void DanismanProfilView::watchProfile()
{
    const auto found = Di::instance().find<DanismanProfileController>();
    // Leaving early for the same controller matters: rebuild() comes here often, and each pass
    // would otherwise add another subscription.
    if (found == m_profile)
        return;
    m_profile = found;
    if (!m_profile)
        return;
    DanismanProfilDialoglari::bagla(m_profile);
    // The areas arrive after the first look-up has created the controller.
    m_profile->uzmanliklar.subscribe(this, [this, watched = m_profile.get()] {
        // The subscription to an earlier controller is not cancelled here, so a late notice from
        // it is recognised by its address and ignored. The captured pointer is only compared and
        // never dereferenced.
        if (m_profile.get() == watched)
            rebuild(true);
    });
}

// A new size, first showing or another parent can change the device type. The call is not forced,
// so a resize within the same layout costs no more than the comparison.
bool DanismanProfilView::event(QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show
        || event->type() == QEvent::ParentChange)
        rebuild(false);
    return QWidget::event(event);
}

// Chooses the layout and replaces the content. With force the content is refreshed even if the
// layout stays, which a changed record needs; without it, only a different layout leads to work.
// Dragging a window within the tablet range therefore keeps the existing widgets.
void DanismanProfilView::rebuild(bool force)
{
    const std::optional<DanismanModel> user = m_auth->currentUser();
    // Stays at loading without a record, whatever the width, so signing out leads back to the
    // spinner.
    Layout wanted = Layout::loading;
    if (user) {
        const DeviceType type = AppBreakpoints::of(this);
        wanted = type == DeviceType::mobile   ? Layout::mobile
                 : type == DeviceType::tablet ? Layout::tablet
                                              : Layout::desktop;
    }
    // m_built is tested as well, because m_layout says nothing before the first build.
    if (!force && m_built && wanted == m_layout)
        return;
    // The narrow view keeps its state (and does not replay its entrance)
    // when only the record changes.
    if (m_built && wanted == Layout::mobile && m_layout == Layout::mobile) {
        if (auto *mobile = qobject_cast<DanismanMobileProfile *>(m_content)) {
            // The controller is looked up before setUser(), so that the kept mobile page receives
            // the current one along with the new record.
            watchProfile();
            mobile->setUser(*user, m_profile);
            return;
        }
    }
    // Stored before the content is created, so a resize that arrives in between finds the same
    // layout and returns at the check above.
    m_built = true;
    m_layout = wanted;
    // Has to come before the switch, because the pages are built with m_profile.
    if (user)
        watchProfile();
    // Deleting a widget also takes it out of its layout, so the outer layout never holds an old
    // and a new page together. On the first run there is nothing to delete.
    delete m_content;
    // Each layout other than loading was chosen only with a record present, so those branches
    // dereference user without another check.
    switch (wanted) {
    case Layout::loading: {
        m_content = new QWidget(this);
        auto *box = new QVBoxLayout(m_content);
        box->addWidget(new ProgressSpinner(40, DanismanUi::blue(), m_content), 0, Qt::AlignCenter);
        break;
    }
    case Layout::mobile:
        m_content = new DanismanMobileProfile(*user, m_auth, m_profile, this);
        break;
    case Layout::tablet:
        m_content = buildTablet(*user);
        break;
    case Layout::desktop:
        m_content = buildDesktop(*user);
        break;
    }
    layout()->addWidget(m_content);
}

namespace {
using ProfilePtr = std::shared_ptr<DanismanProfileController>;

// The summary card: banner with avatar, name, place, rating, three figures and the edit button. It
// shows the record as it was at build time.
QWidget *profileCard(const DanismanModel &u, QWidget *parent)
{
    const AppColors &colors = AppTheme::colors();
    QFrame *frame = profilCard(parent, QStringLiteral("profilKarti"));
    auto *column = new QVBoxLayout(frame);
    // No margin at the top and the sides, so the banner reaches the edges of the card. The rows
    // with figures and the button bring their own 20 px instead.
    column->setContentsMargins(0, 0, 0, 20);
    column->setSpacing(8);
    column->addWidget(new BannerAvatar(u.fotoUrl, frame));
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(6);
    // Equal stretches before and after keep name and badge centred as one group, whether or not
    // the badge is there.
    nameRow->addStretch(1);
    auto *name = DanismanPage::text(u.adSoyad, 20, 800, colors.textPrimary, frame);
    name->setObjectName(QStringLiteral("profilAdi"));
    name->setWordWrap(true);
    name->setAlignment(Qt::AlignCenter);
    nameRow->addWidget(name);
    if (u.hesapDogrulama) {
        auto *badge = new QLabel(frame);
        badge->setObjectName(QStringLiteral("dogrulanmisRozet"));
        badge->setPixmap(Icons::pixmap(
            MaterialIcon::verified, 20, AppTheme::primary(), frame->devicePixelRatioF()));
        nameRow->addWidget(badge);
    }
    nameRow->addStretch(1);
    column->addLayout(nameRow);
    // The whole line depends on the city; without one no pin is left standing alone.
    if (!u.sehir.isEmpty()) {
        auto *place = new QHBoxLayout;
        place->setSpacing(6);
        place->addStretch(1);
        auto *pin = new QLabel(frame);
        pin->setPixmap(
            Icons::pixmap(Fa::locationDot, 13, colors.textMuted, frame->devicePixelRatioF()));
        place->addWidget(pin);
        auto *where = DanismanPage::text(u.location(), 13, 500, colors.textMuted, frame);
        where->setObjectName(QStringLiteral("konumSatiri"));
        place->addWidget(where);
        place->addStretch(1);
        column->addLayout(place);
    }
    column->addWidget(
        puanSatiri(u.rating, u.degerlendirmeSayisi, colors.textBody, frame), 0, Qt::AlignHCenter);
    auto *stats = new QHBoxLayout;
    stats->setContentsMargins(20, 10, 20, 6);
    // The three figures share the width equally through stretch 1, while the lines between them
    // have no stretch and keep their single pixel.
    stats->addWidget(
        miniStat(QString::number(u.aktifDanisanSayisi), QStringLiteral("Danışan"), frame), 1);
    stats->addWidget(vline(frame));
    stats->addWidget(miniStat(QString::number(u.tamamlananSeans), QStringLiteral("Seans"), frame),
                     1);
    stats->addWidget(vline(frame));
    stats->addWidget(miniStat(QString::number(u.deneyimYili) + QStringLiteral(" Yıl"),
                              QStringLiteral("Deneyim"),
                              frame),
                     1);
    column->addLayout(stats);
    auto *edit = new QHBoxLayout;
    edit->setContentsMargins(20, 6, 20, 0);
    edit->addWidget(editButton(frame));
    column->addLayout(edit);
    return frame;
}

// Colour, icon and label come from the same Onay value, so they always fit together. The label is
// also kept as a property of the pill.
QWidget *approvalPill(const DanismanModel &u, QWidget *parent)
{
    const Onay onay = onayOf(u.onayDurumu);
    const QColor color = renk(onay);
    auto *pill = new QFrame(parent);
    pill->setObjectName(QStringLiteral("onayDurumu"));
    pill->setProperty("etiket", etiket(onay));
    pill->setStyleSheet(QStringLiteral("#onayDurumu { background: %1; border-radius: 14px; }")
                            .arg(css(withOpacity(color, 0.14))));
    auto *row = new QHBoxLayout(pill);
    row->setContentsMargins(12, 6, 14, 6);
    row->setSpacing(6);
    auto *icon = new QLabel(pill);
    icon->setPixmap(Icons::pixmap(ikon(onay), 15, color, pill->devicePixelRatioF()));
    row->addWidget(icon);
    row->addWidget(DanismanPage::text(etiket(onay), 13, 700, color, pill));
    return pill;
}

// Takes a finished information tile and extends it: a verified account gets a mark behind the
// label, an unverified one a button beside the text.
QWidget *emailTile(const DanismanModel &u, const ProfilePtr &profile, QWidget *parent)
{
    QWidget *tile = infoTile(Fa::envelope, QStringLiteral("E-posta"), u.email, parent);
    tile->setObjectName(QStringLiteral("emailTile"));
    // The style made by infoTile() is bound to the old object name and no longer matches after the
    // renaming, so the same look is set again under the new name.
    tile->setStyleSheet(QStringLiteral("#emailTile { background: %1; border-radius: 12px; }")
                            .arg(css(AppTheme::colors().surfaceLow)));
    // Item 1 of the row is the text column and its item 0 the label line. These positions follow
    // the order in infoTile(); adding something before them there makes the casts below wrong.
    auto *texts = tile->layout()->itemAt(1)->layout();
    auto *head = static_cast<QHBoxLayout *>(texts->itemAt(0)->layout());
    if (u.hesapDogrulama) {
        // Position 1 lies between the label and the stretch, so the mark stands directly after the
        // label and not at the right edge.
        head->insertWidget(1, dogrulanmisEtiketi(tile));
    } else if (profile) {
        QPushButton *verify = dogrulaButonu(tile);
        // The button outlives the reference it was built from, since the record is a local copy in
        // rebuild(). The handler therefore keeps a copy of its own.
        const DanismanModel user = u;
        QObject::connect(verify, &QPushButton::clicked, tile, [user, profile, tile] {
            DanismanProfilView::emailDogrula(user, profile, tile);
        });
        static_cast<QHBoxLayout *>(tile->layout())->addWidget(verify, 0, Qt::AlignVCenter);
    }
    return tile;
}

// The main data card. The paired tiles for contact, place, registration, gender and birth date are
// always there and show a dash for missing values; texts, web site with working hours, and
// languages appear only when filled.
QWidget *infoSection(const DanismanModel &u, const ProfilePtr &profile, QWidget *parent)
{
    QFrame *frame = profilCard(parent, QStringLiteral("bilgiKarti"));
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(22, 20, 22, 22);
    column->setSpacing(12);
    auto *pillRow = new QHBoxLayout;
    pillRow->addWidget(approvalPill(u, frame));
    pillRow->addStretch(1);
    column->addLayout(pillRow);
    column->addWidget(title(QStringLiteral("Kişisel Bilgiler"), frame));
    column->addWidget(pair(emailTile(u, profile, frame),
                           infoTile(Fa::phone, QStringLiteral("Telefon"), u.telefon, frame),
                           frame));
    column->addWidget(
        pair(infoTile(Fa::locationDot, QStringLiteral("İl / İlçe"), u.location(), frame),
             infoTile(Fa::clock,
                      QStringLiteral("Kayıt Tarihi"),
                      u.kayitTarihi ? TurkishFormat::serviceDate(*u.kayitTarihi) : QString(),
                      frame),
             frame));
    if (!u.hakkinda.isEmpty())
        column->addWidget(textBlock(QStringLiteral("Hakkında"), u.hakkinda, frame));
    if (!u.egitimBilgileri.isEmpty())
        column->addWidget(textBlock(QStringLiteral("Eğitim Bilgileri"), u.egitimBilgileri, frame));
    // A missing date becomes an empty string, which the tile shows as a dash.
    const QString dogum = u.dogumTarihi ? tarihMetni(*u.dogumTarihi) : QString();
    column->addWidget(
        pair(infoTile(Fa::venusMars, QStringLiteral("Cinsiyet"), cinsiyetMetni(u.cinsiyet), frame),
             infoTile(Fa::cakeCandles, QStringLiteral("Doğum Tarihi"), dogum, frame),
             frame));
    // One filled value is enough to show the pair: with a web site but no working hours, the
    // second tile holds a dash and the row keeps its two halves.
    if (!u.webSitesi.isEmpty() || !u.calismaSaatleri.isEmpty())
        column->addWidget(
            pair(infoTile(Fa::globe, QStringLiteral("Web Sitesi"), u.webSitesi, frame),
                 infoTile(Fa::clock, QStringLiteral("Çalışma Saatleri"), u.calismaSaatleri, frame),
                 frame));
    if (!u.diller.isEmpty()) {
        column->addWidget(DanismanPage::text(
            QStringLiteral("Konuşulan Diller"), 14, 700, AppTheme::colors().textPrimary, frame));
        auto *chips = new QWidget(frame);
        chips->setObjectName(QStringLiteral("dilCipleri"));
        auto *flow = new FlowLayout(chips, 8);
        flow->setContentsMargins(0, 0, 0, 0);
        // The flow layout starts a new row when the chips no longer fit, so the number of
        // languages does not widen the card.
        for (const QString &dil : u.diller)
            flow->addWidget(cip(Fa::language, dil, AppTheme::primary(), chips));
        column->addWidget(chips);
    }
    return frame;
}

// Nothing (nullptr) when there is no chip to show.
QWidget *expertiseSection(const DanismanModel &u, const ProfilePtr &profile, QWidget *parent)
{
    // Without a profile controller both lists are empty and the chips can come only from the areas
    // in the record. A later change of the controller's list rebuilds the page, see
    // watchProfile().
    const QList<UzmanlikCipi> chips
        = uzmanlikCipleri(profile ? profile->onayliUzmanliklar() : QList<DanismanUzmanlikModel>{},
                          profile ? profile->bekleyenUzmanliklar() : QList<DanismanUzmanlikModel>{},
                          u.uzmanlikAlanlari);
    // Both callers test for this null and then add no card, which avoids a heading with nothing
    // below it.
    if (chips.isEmpty())
        return nullptr;
    QFrame *frame = profilCard(parent, QStringLiteral("uzmanlikKarti"));
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(22, 20, 22, 22);
    column->setSpacing(12);
    column->addWidget(title(QStringLiteral("Uzmanlık Alanları"), frame));
    column->addWidget(uzmanlikCipKutusu(chips, false, frame));
    return frame;
}

// Three settings rows and the sign-out row. The first three share one action and lead to the same
// tab.
QWidget *settingsSection(const std::shared_ptr<DanismanAuthController> &auth, QWidget *parent)
{
    QFrame *frame = profilCard(parent, QStringLiteral("ayarlarKarti"));
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(0);
    // The tiles hold a weak pointer, so they do not keep the auth controller alive. If it is gone
    // by the time of a tap, the tap does nothing.
    const std::weak_ptr<DanismanAuthController> weak = auth;
    const auto settings = [weak] {
        if (const auto a = weak.lock())
            a->changeTab(10, true);
    };
    // The texts are plain UTF-8 literals and have to be read with fromUtf8 below, as they contain
    // Turkish letters.
    const struct
    {
        IconGlyph icon;
        const char *title;
        const char *subtitle;
    } rows[] = {{Fa::gear, "Ayarlar", "Hesap ayarlarını yönet"},
                {Fa::shield, "Güvenlik", "Şifre ve güvenlik"},
                {Fa::bell, "Bildirimler", "Bildirim tercihlerini ayarla"}};
    for (const auto &r : rows) {
        column->addWidget(new SettingsTile(r.icon,
                                           QString::fromUtf8(r.title),
                                           QString::fromUtf8(r.subtitle),
                                           settings,
                                           false,
                                           frame));
        // A line follows each of the three rows and so also separates them from the sign-out row,
        // which has none after it.
        auto *line = new QFrame(frame);
        line->setFixedHeight(1);
        line->setStyleSheet(QStringLiteral("background: %1;").arg(css(AppTheme::colors().divider)));
        column->addWidget(line);
    }
    column->addWidget(new SettingsTile(
        Fa::rightFromBracket,
        QStringLiteral("Çıkış Yap"),
        QStringLiteral("Hesabından çıkış yap"),
        [weak] {
            if (const auto a = weak.lock())
                a->logout();
        },
        true,
        frame));
    return frame;
}

QWidget *footer(QWidget *parent)
{
    const AppColors &colors = AppTheme::colors();
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("profilFooter"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(
        QStringLiteral("#profilFooter { border-top: 1px solid %1; }").arg(css(colors.divider)));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 14, 0, 4);
    row->setSpacing(18);
    row->addWidget(
        DanismanPage::text(
            QStringLiteral("© %1 Nuvela. Tüm hakları saklıdır.").arg(Clock::now().date().year()),
            12,
            400,
            colors.textMuted,
            box),
        1);
    for (const QString &link :
         {QStringLiteral("Gizlilik Politikası"), QStringLiteral("Yardım Merkezi")}) {
        auto *label = DanismanPage::text(link, 12, 600, AppTheme::primary(), box);
        label->setCursor(Qt::PointingHandCursor);
        row->addWidget(label);
    }
    return box;
}

// Gives back two things: the scroll area as the result and the column to be filled through blocks,
// which must not be null. The page widget itself is reached with scroll->widget().
QScrollArea *scrolling(QWidget *owner, QVBoxLayout **blocks)
{
    auto *scroll = new QScrollArea(owner);
    scroll->setObjectName(QStringLiteral("profilScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral(
        "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto *content = new QWidget;
    *blocks = new QVBoxLayout(content);
    // Chosen once at build time. That is enough, because a change of layout builds a new scroll
    // area.
    const int m = AppBreakpoints::isMobile(owner) ? 16 : 28;
    (*blocks)->setContentsMargins(m, m, m, m);
    (*blocks)->setSpacing(20);
    // Comes after the layout has been set, as QScrollArea requires. The area then owns the page
    // widget, which was created without a parent.
    scroll->setWidget(content);
    return scroll;
}
} // namespace

// The summary card stands on the left at a fixed 340 px, and the other cards share a column that
// takes the remaining width. The labels are made selectable at the end, when all of them exist.
QWidget *DanismanProfilView::buildDesktop(const DanismanModel &user)
{
    QVBoxLayout *blocks = nullptr;
    QScrollArea *scroll = scrolling(this, &blocks);
    QWidget *content = scroll->widget();
    auto *row = new QHBoxLayout;
    row->setSpacing(20);
    QWidget *profile = profileCard(user, content);
    profile->setFixedWidth(340);
    row->addWidget(profile, 0, Qt::AlignTop);
    auto *side = new QVBoxLayout;
    side->setSpacing(20);
    side->addWidget(infoSection(user, m_profile, content));
    // The section may be null when there are no chips, and addWidget() must not be given that.
    if (QWidget *expertise = expertiseSection(user, m_profile, content))
        side->addWidget(expertise);
    side->addWidget(settingsSection(m_auth, content));
    side->addStretch(1);
    row->addLayout(side, 1);
    blocks->addLayout(row);
    // Pushes the footer to the bottom of a tall window; on a long page the stretch shrinks to
    // nothing and the footer follows the cards.
    blocks->addStretch(1);
    blocks->addWidget(footer(content));
    // The whole desktop page can be selected and copied.
    for (QLabel *label : content->findChildren<QLabel *>())
        if (!label->text().isEmpty())
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return scroll;
}

// The summary card takes the full width, with data and settings below it in two equal columns and
// the expertise areas last. Unlike the desktop page it has no footer.
QWidget *DanismanProfilView::buildTablet(const DanismanModel &user)
{
    QVBoxLayout *blocks = nullptr;
    QScrollArea *scroll = scrolling(this, &blocks);
    QWidget *content = scroll->widget();
    blocks->addWidget(profileCard(user, content));
    auto *row = new QHBoxLayout;
    row->setSpacing(20);
    // Aligned to the top, so the shorter of the two cards keeps its own height and is not
    // stretched to match the other.
    row->addWidget(infoSection(user, m_profile, content), 1, Qt::AlignTop);
    row->addWidget(settingsSection(m_auth, content), 1, Qt::AlignTop);
    blocks->addLayout(row);
    if (QWidget *expertise = expertiseSection(user, m_profile, content))
        blocks->addWidget(expertise);
    // These 100 px stay free below the last card even when the page scrolls, whereas the stretch
    // after them only takes height that is left over.
    blocks->addSpacing(100);
    blocks->addStretch(1);
    return scroll;
}
