/*
 * Builds the page on which a counsellor edits the profile, inside an AppShell route with a save
 * button in its bar. A stack holds a spinner and a scrolled form; rebuild() switches between them
 * and replaces the whole form whenever the auth controller's currentUser changes. The approval
 * banner, completion card and photo card are given a copy of that stored record, while the
 * personal, province and position cards are bound to fields of the profile controller. Parts that
 * change between rebuilds sit in RxBox widgets, which watch the controller's notifiers. Taps call
 * the controller, and the new values come back through the same notifiers.
 */
#include "danisman_profil_duzenle_view.h"

#include "danisman_profil_dialoglari.h"
#include "modules/danisman/controllers/danisman_auth_controller.h"
#include "modules/ortak/controllers/danisman_profile_controller.h"
#include "modules/ortak/views/danisman/danisman_page.h"
#include "modules/ortak/views/danisman/danisman_ui.h"
#include "modules/danisman/views/widgets/konum_secici_dialog.h"
#include "profil_duzenle_parcalari.h"
#include "profil_ui.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/app_shell.h"
#include "widgets/busy_button.h"
#include "widgets/flow_layout.h"
#include "widgets/progress_spinner.h"
#include "widgets/responsive/widget_breakpoints.h"
#include "widgets/rx_box.h"
#include "widgets/shell/avatar_circle.h"
#include "widgets/shell/tap_target.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace DuzenleUi;
using ProfilUi::Onay;

namespace {
QString duzenleCss(const QColor &c)
{
    return AppTheme::css(c);
}

// The colour for finished things: a full completion bar, filled chips, a set position and the GPS
// button share it.
QColor done()
{
    return DanismanUi::green();
}

// A widget whose whole area runs an action on a click, Enter or Space.
class Tappable : public TapTarget
{
public:
    // The action is called without a check, so it must not be an empty std::function. StrongFocus
    // lets the widget take focus by Tab as well as by click, which the keyboard use depends on.
    Tappable(std::function<void()> action, QWidget *parent)
        : TapTarget(parent)
        , m_action(std::move(action))
    {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void onTap() override { m_action(); }

private:
    std::function<void()> m_action;
};

// Fixed notation with five places, rounded and padded: 41.0082 gives 41.00820 and 28.978359 gives
// 28.97836. QString::number writes a point whatever the locale, so the comma put between two
// coordinates stays unambiguous.
QString fiveDecimals(double v)
{
    return QString::number(v, 'f', 5);
}
} // namespace

// Builds the frame that stays for the life of the view: save button, stack, scroll area and shell.
// The cards are left to rebuild(), so a new record replaces them without touching the frame.
DanismanProfilDuzenleView::DanismanProfilDuzenleView(QWidget *parent)
    : QWidget(parent)
    , m_controller(DanismanProfileController::bul())
    , m_auth(DanismanAuthController::bul())
{
    setObjectName(QStringLiteral("danismanProfilDuzenleView"));
    DanismanProfilDialoglari::bagla(m_controller);

    m_save = new QPushButton(QStringLiteral("Kaydet"));
    m_save->setObjectName(QStringLiteral("kaydetButton"));
    m_save->setCursor(Qt::PointingHandCursor);
    // The minimum size keeps the button from shrinking when updateSave() empties its text.
    m_save->setMinimumSize(84, 34);
    m_save->setStyleSheet(
        QStringLiteral("QPushButton { background: rgba(255,255,255,50); color: white; "
                       "border: none; border-radius: 10px; padding: 4px 14px; "
                       "font-weight: 800; font-size: 14px; }"));
    // The spinner has to be a child of the button, because updateSave() finds it there by type and
    // uses the result without a null check.
    auto *spinner = new ProgressSpinner(18, Qt::white, m_save);
    spinner->setObjectName(QStringLiteral("kaydetSpinner"));
    auto *spinRow = new QHBoxLayout(m_save);
    spinRow->setContentsMargins(0, 0, 0, 0);
    spinRow->addWidget(spinner, 0, Qt::AlignCenter);
    // The lambdas take a plain pointer, so they add no owner; m_controller keeps the object alive
    // for as long as this view holds it.
    DanismanProfileController *c = m_controller.get();
    // A click that still arrives during a running save is dropped here, in addition to the button
    // being disabled.
    connect(m_save, &QPushButton::clicked, this, [c] {
        if (!c->isSaving())
            c->saveProfile();
    });
    // The direct call after subscribing sets the first state: it hides the spinner, or shows it if
    // a save is already running when the page opens.
    c->isSaving.subscribe(this, [this] { updateSave(); });
    updateSave();

    auto *body = new QWidget;
    // The order of the two addWidget calls fixes the page numbers that rebuild() uses: 0 is the
    // spinner and 1 is the scroll area with the form.
    m_stack = new QStackedLayout(body);
    auto *loading = new QWidget(body);
    auto *center = new QVBoxLayout(loading);
    center->addWidget(new ProgressSpinner(40, DanismanUi::blue(), loading), 0, Qt::AlignCenter);
    m_stack->addWidget(loading);
    m_scroll = new QScrollArea(body);
    m_scroll->setObjectName(QStringLiteral("duzenleScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The form follows the width of the viewport, so labels wrap and the margins from
    // updateMargins() take effect instead of a horizontal scroll.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The selector reaches the viewport and the form inside it as well; otherwise their own
    // backgrounds would cover that of the shell.
    m_scroll->setStyleSheet(QStringLiteral(
        "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    m_stack->addWidget(m_scroll);

    AppShell::Config config;
    config.title = QStringLiteral("Profili Düzenle");
    config.breadcrumb = {QStringLiteral("Danışman"), QStringLiteral("Hesap")};
    config.role = UserRole::danisman;
    config.isRoute = true;
    // The save button and the body were created without a parent and reach the shell through this
    // config, so it has to be filled in before AppShell is constructed.
    config.actions = {m_save};
    config.body = body;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new AppShell(config, this));

    // This comes last because rebuild() uses m_scroll and m_stack, which must exist by then.
    m_auth->currentUser.subscribe(this, [this] { rebuild(); });
    rebuild();
}

// Runs once from the constructor and again on a change of isSaving. During a save the text is
// emptied to make room for the centred spinner and the button is disabled; afterwards both are put
// back.
void DanismanProfilDuzenleView::updateSave()
{
    const bool saving = m_controller->isSaving();
    m_save->setText(saving ? QString() : QStringLiteral("Kaydet"));
    m_save->setEnabled(!saving);
    m_save->findChild<ProgressSpinner *>()->setVisible(saving);
}

// The margins depend on the current width, so they are set again on a resize and on showing,
// before the base class handles the event.
bool DanismanProfilDuzenleView::event(QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        updateMargins();
    return QWidget::event(event);
}

// Centres the column by growing its side margins. A view 1200 px wide gets (1200 - 800) / 2 = 200
// on each side; at 840 px the formula gives 20, so the minimum of 28 wins. On a 375 px mobile page
// the result is negative and the margin stays 16.
void DanismanProfilDuzenleView::updateMargins()
{
    // There is no column while nobody is signed in, yet resize events still arrive.
    if (!m_blocks)
        return;
    const int m = AppBreakpoints::isMobile(this) ? 16 : 28;
    const int side = std::max(m, (width() - 800) / 2);
    m_blocks->setContentsMargins(side, m, side, m);
    // m_ekSatir is a QPointer and becomes null by itself when the form that owns the row is
    // deleted, so rebuild() does not have to reset it.
    if (m_ekSatir)
        m_ekSatir->setDirection(AppBreakpoints::isMobile(this) ? QBoxLayout::TopToBottom
                                                               : QBoxLayout::LeftToRight);
}

// Throws the form away and builds it anew from the current record, keeping the scroll position. It
// runs from the constructor and on a change of currentUser. Input survives because it is held in
// the controller and not in the widgets.
void DanismanProfilDuzenleView::rebuild()
{
    const std::optional<DanismanModel> user = m_auth->currentUser();
    // Read before the old form is taken out, since the scroll range collapses without a widget.
    const int scrolled = m_scroll->verticalScrollBar()->value();
    if (m_form) {
        // takeWidget() hands the old form back to this code; setWidget() would otherwise delete it
        // on the spot. With deleteLater() it lives until control returns to the event loop, so a
        // handler of one of its own controls can still finish when it caused this rebuild.
        m_scroll->takeWidget();
        m_form->hide();
        m_form->deleteLater();
        // Both pointers are cleared at once, because the branch below may return without a new
        // form, and then form() and updateMargins() have to see null.
        m_form = nullptr;
        m_blocks = nullptr;
    }
    // Without a record the spinner page is shown, and the function returns before any block could
    // dereference user.
    if (!user) {
        m_stack->setCurrentIndex(0);
        return;
    }
    // A column at most 800 px wide, centred (see updateMargins).
    m_form = new QWidget;
    m_form->setObjectName(QStringLiteral("duzenleFormu"));
    QWidget *columnBox = m_form;
    m_blocks = new QVBoxLayout(m_form);
    m_blocks->setSpacing(16);

    // The order of these calls is the order on the page. The values that a block takes from *user
    // are fixed at this point and change only with the next rebuild.
    m_blocks->addWidget(onayBanner(*user, columnBox));
    m_blocks->addWidget(tamamlanmaCard(*user, columnBox));
    m_blocks->addWidget(profilFotoCard(*user, columnBox));
    m_blocks->addWidget(kisiselBilgilerCard(columnBox));
    m_blocks->addWidget(ilIlceCard(columnBox));
    m_blocks->addWidget(konumCard(columnBox));
    m_blocks->addWidget(hakkindaCard(columnBox));
    m_blocks->addWidget(ekBilgilerCard(columnBox));
    m_blocks->addWidget(belgelerCard(*user, columnBox));
    m_blocks->addWidget(uzmanlikAlanlariCard(columnBox));
    // The stretch takes up spare height, so on a tall window the cards keep their natural size at
    // the top.
    m_blocks->addStretch(1);
    // Set after the layout is filled, as QScrollArea expects the widget's layout to be in place.
    // From here the scroll area owns the form.
    m_scroll->setWidget(m_form);
    m_stack->setCurrentIndex(1);
    // The new layout still has default margins, and replacing the form does not resize this view,
    // so no event would set them.
    updateMargins();
    // The scroll range is recalculated only after the new form has been laid out; a value set now
    // would be clamped to the old range. Waiting one turn of the event loop avoids that. With
    // m_scroll as context the call is dropped if the area is deleted first, and a shorter form
    // clamps the value to its end.
    QTimer::singleShot(0, m_scroll, [scroll = m_scroll, scrolled] {
        scroll->verticalScrollBar()->setValue(scrolled);
    });
}

// Turns the stored approval state into one Onay value, from which colour, icon and text all
// follow, so the three cannot disagree.
QWidget *DanismanProfilDuzenleView::onayBanner(const DanismanModel &u, QWidget *parent)
{
    const Onay onay = ProfilUi::onayOf(u.onayDurumu);
    const QColor color = ProfilUi::renk(onay);
    QString text;
    switch (onay) {
    case Onay::onaylandi:
        text = QStringLiteral("Profiliniz onaylanmıştır ✅");
        break;
    case Onay::reddedildi:
        // The reason is added only if there is a note: a note of Belge eksik gives "Profiliniz
        // reddedildi. Neden: Belge eksik", and an empty one leaves just the first sentence.
        text = QStringLiteral("Profiliniz reddedildi. ")
               + (u.onayNotu.isEmpty() ? QString() : QStringLiteral("Neden: ") + u.onayNotu);
        break;
    case Onay::bekliyor:
        // Waiting has two meanings here: with complete documents the counsellor waits for the
        // admin, without them there is still something to upload.
        text = u.belgelerTamamlandi
                   ? QStringLiteral("Belgeleriniz tamamlandı. Admin onayı bekleniyor...")
                   : QStringLiteral("Profilinizi tamamlayın ve belgelerinizi yükleyin.");
        break;
    }
    auto *banner = new QFrame(parent);
    banner->setObjectName(QStringLiteral("onayBanner"));
    // The selector names the object, so background and border apply to the banner alone and are
    // not inherited by its labels. A changed object name has to be changed here too.
    banner->setStyleSheet(
        QStringLiteral("#onayBanner { background: %1; border: 1px solid %2; "
                       "border-radius: 14px; }")
            .arg(duzenleCss(withOpacity(color, 0.1)), duzenleCss(withOpacity(color, 0.35))));
    auto *row = new QHBoxLayout(banner);
    row->setContentsMargins(16, 14, 16, 14);
    row->setSpacing(12);
    auto *icon = new QLabel(banner);
    icon->setPixmap(Icons::pixmap(ProfilUi::ikon(onay), 22, color, devicePixelRatioF()));
    row->addWidget(icon, 0, Qt::AlignTop);
    // On the light theme the waiting colour is too faint for text on its own 10 % tint.
    // darker(150) divides its brightness by 1.5, so 240 becomes 160; the icon and the border keep
    // the plain colour.
    const QColor ink = onay == Onay::bekliyor && !AppTheme::isDark() ? color.darker(150) : color;
    auto *label = DanismanPage::text(text, 14, 700, ink, banner);
    label->setObjectName(QStringLiteral("onayMetni"));
    label->setWordWrap(true);
    row->addWidget(label, 1);
    return banner;
}

// Shows how much of the stored record is complete, as a number, a bar and one chip per item. With
// a ratio of 0.8333 the text is 83%, the bar stands at 833 of 1000 and both are blue; they turn
// green from 1.0 on.
QWidget *DanismanProfilDuzenleView::tamamlanmaCard(const DanismanModel &u, QWidget *parent)
{
    QFrame *frame = card(parent, QStringLiteral("tamamlanmaKarti"));
    // The cast relies on card() having given the frame a QVBoxLayout. The other cards of this page
    // do the same, so a different layout there would break them all.
    auto *column = static_cast<QVBoxLayout *>(frame->layout());
    const double ratio = u.profilTamamlanmaYuzdesi();
    // The conversion cuts off and does not round, so 0.996 still reads 99% and does not claim a
    // finished profile.
    const int percent = int(ratio * 100);
    auto *head = new QHBoxLayout;
    head->addWidget(
        DanismanPage::text(
            QStringLiteral("Profil Tamamlanma"), 16, 800, AppTheme::colors().textPrimary, frame),
        1);
    const QColor barColor = ratio >= 1.0 ? done() : DanismanUi::blue();
    auto *value = DanismanPage::text(QString::number(percent) + u'%', 16, 800, barColor, frame);
    value->setObjectName(QStringLiteral("tamamlanmaYuzdesi"));
    head->addWidget(value);
    column->addLayout(head);
    auto *bar = new QProgressBar(frame);
    bar->setObjectName(QStringLiteral("tamamlanmaCubugu"));
    bar->setRange(0, 1000);
    // QProgressBar ignores a value outside its range, so a ratio above 1.0 is capped to keep the
    // bar full.
    bar->setValue(int(std::min(ratio, 1.0) * 1000));
    bar->setTextVisible(false);
    bar->setFixedHeight(8);
    bar->setProperty("renk", barColor.name());
    bar->setStyleSheet(
        QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 4px; }"
                       "QProgressBar::chunk { background: %2; border-radius: 4px; }")
            .arg(duzenleCss(withOpacity(barColor, 0.15)), duzenleCss(barColor)));
    column->addWidget(bar);
    // An item counts as present when its string is not empty. The percentage comes from the model
    // and not from this list, so a new item here changes the chips but not the number.
    const std::pair<QString, QString> items[] = {{QStringLiteral("Fotoğraf"), u.fotoUrl},
                                                 {QStringLiteral("Hakkında"), u.hakkinda},
                                                 {QStringLiteral("Eğitim"), u.egitimBilgileri},
                                                 {QStringLiteral("Adli Sicil"), u.adliSicilKaydi},
                                                 {QStringLiteral("Mezuniyet"), u.mezuniyetBelgesi},
                                                 {QStringLiteral("IBAN"), u.iban}};
    auto *wrap = new QWidget(frame);
    wrap->setObjectName(QStringLiteral("tamamlanmaCipleri"));
    auto *flowLayout = new FlowLayout(wrap, 6);
    flowLayout->setContentsMargins(0, 0, 0, 0);
    for (const auto &[name, field] : items) {
        const bool filled = !field.isEmpty();
        QFrame *chip = ProfilUi::cip(
            filled ? Fa::circleCheck : Fa::circle, name, filled ? done() : DanismanUi::red(), wrap);
        chip->setProperty("dolu", filled);
        flowLayout->addWidget(chip);
    }
    column->addWidget(wrap);
    return frame;
}

// Places the avatar and its badge by hand inside one tappable box, so that a tap anywhere on the
// picture opens the photo choice.
QWidget *DanismanProfilDuzenleView::profilFotoCard(const DanismanModel &u, QWidget *parent)
{
    QFrame *frame = card(parent, QStringLiteral("profilFotoKarti"));
    auto *column = static_cast<QVBoxLayout *>(frame->layout());
    column->addWidget(sectionTitle(Fa::camera, QStringLiteral("Profil Fotoğrafı"), frame));
    DanismanProfileController *c = m_controller.get();
    auto *avatarBox = new Tappable([c] { c->pickProfilePhoto(); }, frame);
    avatarBox->setObjectName(QStringLiteral("fotoSec"));
    avatarBox->setAccessibleName(QStringLiteral("Profil Fotoğrafı Seçin"));
    avatarBox->setToolTip(QStringLiteral("Fotoğraf yüklemek için dokunun"));
    // The 112 px avatar is moved to (2, 2), which leaves 2 px free on each side: 2 + 112 + 2 =
    // 116.
    avatarBox->setFixedSize(116, 116);
    AvatarCircle::Style style;
    style.diameter = 112;
    style.fill = withOpacity(DanismanUi::blue(), 0.1);
    style.glyph = Fa::userSolid;
    style.icon = DanismanUi::blue();
    auto *avatar = new AvatarCircle(u.fotoUrl, style, avatarBox);
    avatar->setObjectName(QStringLiteral("fotoAvatar"));
    // Mouse events pass through the avatar to the box below, which holds the tap action. The badge
    // needs the same attribute.
    avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    avatar->move(2, 2);
    // The builder runs again when a watched value changes, so it must create a complete new badge
    // under p and return it.
    auto *badge = new RxBox(
        [c](QWidget *p) -> QWidget * {
            auto *b = new QLabel(p);
            b->setObjectName(QStringLiteral("fotoRozeti"));
            b->setFixedSize(34, 34);
            b->setAlignment(Qt::AlignCenter);
            // A radius of 17 is half of the 34 px side, which makes the label a circle.
            b->setStyleSheet(
                QStringLiteral("background: %1; border: 2px solid white; border-radius: 17px;")
                    .arg(duzenleCss(DanismanUi::blue())));
            // The uploading flag alone does not tell which file is on its way, so the type is
            // checked as well; an upload of another type leaves the camera icon in place.
            if (c->isUploading() && c->uploadingType() == u"profil_foto") {
                auto *spin = new ProgressSpinner(16, Qt::white, b);
                spin->setObjectName(QStringLiteral("fotoYukleniyor"));
                auto *l = new QHBoxLayout(b);
                l->setContentsMargins(0, 0, 0, 0);
                l->addWidget(spin, 0, Qt::AlignCenter);
            } else {
                b->setPixmap(Icons::pixmap(Fa::camera, 14, Qt::white, b->devicePixelRatioF()));
            }
            return b;
        },
        avatarBox);
    // The builder reads both values, so both are watched; with one missing, the badge could keep
    // an outdated state.
    badge->watch(c->isUploading.notifier())->watch(c->uploadingType.notifier());
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    // 80 + 34 = 114 lines the badge up with the lower right edge of the avatar, which also ends at
    // 114.
    badge->setGeometry(80, 80, 34, 34);
    column->addWidget(avatarBox, 0, Qt::AlignHCenter);
    auto *caption = help(QStringLiteral("Fotoğraf yüklemek için dokunun"), frame);
    caption->setWordWrap(false);
    column->addWidget(caption, 0, Qt::AlignHCenter);
    // The progress display uses the same condition as the badge, so the two appear for the same
    // upload.
    column->addWidget(uploadProgress(
        c,
        [c] { return c->isUploading() && c->uploadingType() == u"profil_foto"; },
        QStringLiteral("fotoIlerleme"),
        frame));
    return frame;
}

// Name and IBAN are bound straight to the controller's fields. Gender and birth date are drawn
// from the controller's values, and a tap changes those values and not the widgets.
QWidget *DanismanProfilDuzenleView::kisiselBilgilerCard(QWidget *parent)
{
    QFrame *frame = card(parent, QStringLiteral("kisiselBilgilerKarti"));
    auto *column = static_cast<QVBoxLayout *>(frame->layout());
    DanismanProfileController *c = m_controller.get();
    column->addWidget(sectionTitle(Fa::user, QStringLiteral("Kişisel Bilgiler"), frame));
    column->addWidget(formField(c->adSoyadController,
                                QStringLiteral("Ad Soyad"),
                                Fa::user,
                                {},
                                QStringLiteral("adSoyadAlani"),
                                frame));
    column->addWidget(formField(c->ibanController,
                                QStringLiteral("IBAN"),
                                Fa::moneyBill,
                                QStringLiteral("TR00 0000 0000 0000 0000 0000 00"),
                                QStringLiteral("ibanAlani"),
                                frame));
    column->addWidget(label(QStringLiteral("Cinsiyet"), frame));
    auto *gender = new RxBox(
        [c](QWidget *p) -> QWidget * {
            auto *row = new QWidget(p);
            auto *line = new QHBoxLayout(row);
            line->setContentsMargins(0, 0, 0, 0);
            line->setSpacing(8);
            // Each pair holds the shown text and the stored code. The codes are plain ASCII, but
            // the shown text is UTF-8 and has to go through fromUtf8, or the dotless i of Kadın
            // would be garbled. If the stored code matches none of them, no button is highlighted.
            const std::pair<const char *, const char *> choices[]
                = {{"Erkek", "erkek"}, {"Kadın", "kadin"}, {"Belirtilmemiş", "belirtilmemis"}};
            for (const auto &[shown, code] : choices) {
                const QString codeText = QString::fromLatin1(code);
                const bool selected = c->cinsiyet() == codeText;
                auto *b = new QPushButton(QString::fromUtf8(shown), row);
                b->setObjectName(QStringLiteral("cinsiyetSecimi"));
                b->setProperty("kod", codeText);
                b->setCheckable(true);
                b->setChecked(selected);
                b->setCursor(Qt::PointingHandCursor);
                b->setMinimumHeight(40);
                const AppColors &colors = AppTheme::colors();
                // The style is picked from selected while building and has no checked rule, so the
                // highlight moves when setCinsiyet() changes the value and the row is built again.
                b->setStyleSheet(
                    selected
                        ? QStringLiteral("QPushButton { background: %1; color: white; border: "
                                         "none; border-radius: 10px; font-weight: 700; }")
                              .arg(duzenleCss(DanismanUi::blue()))
                        : QStringLiteral("QPushButton { background: %1; color: %2; border: 1px "
                                         "solid %3; border-radius: 10px; font-weight: 600; }")
                              .arg(duzenleCss(colors.inputFill),
                                   duzenleCss(colors.textBody),
                                   duzenleCss(colors.inputBorder)));
                QObject::connect(
                    b, &QPushButton::clicked, b, [c, codeText] { c->setCinsiyet(codeText); });
                line->addWidget(b, 1);
            }
            return row;
        },
        frame);
    gender->watch(c->cinsiyet.notifier());
    column->addWidget(gender);
    column->addWidget(label(QStringLiteral("Doğum Tarihi"), frame));
    auto *date = new RxBox(
        [c](QWidget *p) -> QWidget * {
            auto *box = new Tappable([c] { c->pickDogumTarihi(); }, p);
            box->setObjectName(QStringLiteral("dogumTarihiKutusu"));
            box->setAccessibleName(QStringLiteral("Doğum Tarihi"));
            // A subclass of QWidget paints a stylesheet background only with this attribute.
            box->setAttribute(Qt::WA_StyledBackground);
            const AppColors &colors = AppTheme::colors();
            box->setStyleSheet(
                QStringLiteral("#dogumTarihiKutusu { background: %1; border: 1px solid %2; "
                               "border-radius: 10px; }")
                    .arg(duzenleCss(colors.inputFill), duzenleCss(colors.inputBorder)));
            auto *row = new QHBoxLayout(box);
            row->setContentsMargins(12, 10, 12, 10);
            auto *icon = new QLabel(box);
            icon->setPixmap(
                Icons::pixmap(Fa::calendar, 16, DanismanUi::blue(), box->devicePixelRatioF()));
            row->addWidget(icon);
            // The date is optional. Without one the box shows the prompt in the hint colour at
            // weight 400, with one the formatted date at weight 600.
            const auto d = c->dogumTarihi();
            auto *text = DanismanPage::text(d ? ProfilUi::tarihMetni(*d)
                                              : QStringLiteral("Doğum tarihi seçin"),
                                            14,
                                            d ? 600 : 400,
                                            d ? colors.textPrimary : colors.textHint,
                                            box);
            text->setObjectName(QStringLiteral("dogumTarihiMetni"));
            row->addWidget(text, 1);
            return box;
        },
        frame);
    date->watch(c->dogumTarihi.notifier());
    column->addWidget(date);
    return frame;
}

// Both fields edit the controller's text directly, so a value that the controller fills in and one
// typed by hand end up in the same place. The row stays side by side on a narrow page as well.
QWidget *DanismanProfilDuzenleView::ilIlceCard(QWidget *parent)
{
    QFrame *frame = card(parent, QStringLiteral("ilIlceKarti"));
    auto *column = static_cast<QVBoxLayout *>(frame->layout());
    DanismanProfileController *c = m_controller.get();
    column->addWidget(sectionTitle(Fa::locationDot, QStringLiteral("İl / İlçe"), frame));
    column->addWidget(
        help(QStringLiteral("Konum seçtiğinizde il ve ilçe otomatik doldurulur. İsterseniz "
                            "elle de düzenleyebilirsiniz."),
             frame));
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(formField(c->sehirController,
                             QStringLiteral("İl"),
                             Fa::locationDot,
                             QStringLiteral("Örn: İstanbul"),
                             QStringLiteral("ilAlani"),
                             frame));
    row->addWidget(formField(c->ilceController,
                             QStringLiteral("İlçe"),
                             Fa::locationDot,
                             QStringLiteral("Örn: Kadıköy"),
                             QStringLiteral("ilceAlani"),
                             frame));
    column->addLayout(row);
    return frame;
}

// Shows whether a map position is set and offers the ways to change it: GPS, the map dialog and
// removal. The status and the buttons are built together in one RxBox, so they always describe the
// same state.
QWidget *DanismanProfilDuzenleView::konumCard(QWidget *parent)
{
    QFrame *frame = card(parent, QStringLiteral("konumKarti"));
    auto *column = static_cast<QVBoxLayout *>(frame->layout());
    DanismanProfileController *c = m_controller.get();
    column->addWidget(sectionTitle(Fa::mapLocationDot, QStringLiteral("Harita Konumu"), frame));
    column->addWidget(help(QStringLiteral("Haritada görünmek için konumunuzu belirleyin. Bu sayede "
                                          "danışanlar sizi haritada bulabilir."),
                           frame));
    auto *state = new RxBox(
        [this, c](QWidget *p) -> QWidget * {
            auto *box = new QWidget(p);
            auto *v = new QVBoxLayout(box);
            v->setContentsMargins(0, 0, 0, 0);
            v->setSpacing(10);
            // Both coordinates must be present and non-zero. A zero in either one counts as not
            // set, so 41.0 with 0 shows "Konum Belirlenmedi". The presence checks come first
            // because the values are dereferenced after them.
            const bool set = c->enlem() && c->boylam() && *c->enlem() != 0 && *c->boylam() != 0;
            const AppColors &colors = AppTheme::colors();
            auto *status = new QFrame(box);
            status->setObjectName(QStringLiteral("konumDurumu"));
            status->setStyleSheet(
                set ? QStringLiteral("#konumDurumu { background: %1; border: 1px solid %2; "
                                     "border-radius: 12px; }")
                          .arg(duzenleCss(withOpacity(done(), 0.1)),
                               duzenleCss(withOpacity(done(), 0.4)))
                    : QStringLiteral("#konumDurumu { background: %1; border: 1px solid %2; "
                                     "border-radius: 12px; }")
                          .arg(duzenleCss(colors.surfaceLow), duzenleCss(colors.divider)));
            auto *sv = new QVBoxLayout(status);
            sv->setContentsMargins(14, 12, 14, 12);
            sv->setSpacing(2);
            auto *title = DanismanPage::text(set ? QStringLiteral("Konum Belirlendi ✓")
                                                 : QStringLiteral("Konum Belirlenmedi"),
                                             14,
                                             700,
                                             set ? done() : colors.textPrimary,
                                             status);
            title->setObjectName(QStringLiteral("konumBasligi"));
            sv->addWidget(title);
            auto *line = DanismanPage::text(
                set ? fiveDecimals(*c->enlem()) + QStringLiteral(", ") + fiveDecimals(*c->boylam())
                    : QStringLiteral("Haritada görünmek için konum ekleyin"),
                13,
                500,
                colors.textMuted,
                status);
            line->setObjectName(QStringLiteral("konumSatiri"));
            sv->addWidget(line);
            v->addWidget(status);

            auto *gps = new BusyButton(
                Icons::icon(Fa::crosshairs, Qt::white), QStringLiteral("GPS'den Konumumu Al"), box);
            gps->setObjectName(QStringLiteral("gpsButton"));
            gps->setSolidColor(done(), 42);
            // Each rebuild creates a new button, so the busy state is applied again from the
            // controller and cannot be lost.
            gps->setBusy(c->isGettingLocation(), QStringLiteral("Konum Alınıyor..."));
            QObject::connect(gps, &QPushButton::clicked, gps, [c] { c->getCurrentLocation(); });
            v->addWidget(gps);
            auto *row = new QHBoxLayout;
            row->setSpacing(10);
            auto *pick = solidButton(set ? QStringLiteral("Haritadan Değiştir")
                                         : QStringLiteral("Haritadan Seç"),
                                     Fa::mapRegular,
                                     DanismanUi::blue(),
                                     box);
            pick->setObjectName(QStringLiteral("haritadanSecButton"));
            // Goes through the public method, so the button and a direct call of haritadanSec() do
            // the same thing.
            QObject::connect(
                pick, &QPushButton::clicked, this, &DanismanProfilDuzenleView::haritadanSec);
            row->addWidget(pick, 1);
            // Removal is offered only while there is a position to remove.
            if (set) {
                auto *remove = outlinedButton(QStringLiteral("Kaldır"), DanismanUi::red(), box);
                remove->setObjectName(QStringLiteral("konumKaldirButton"));
                QObject::connect(remove, &QPushButton::clicked, remove, [c] { c->clearKonum(); });
                row->addWidget(remove);
            }
            v->addLayout(row);
            return box;
        },
        frame);
    // One watch for each value the builder reads. Latitude and longitude notify separately, so the
    // builder may run with only one of them present; it then shows the unset state.
    state->watch(c->enlem.notifier())
        ->watch(c->boylam.notifier())
        ->watch(c->isGettingLocation.notifier());
    column->addWidget(state);
    return frame;
}

// Opens the map dialog at the current position, which may be empty, and stores the chosen point in
// the controller. The RxBox in konumCard() then updates the status without any further call.
void DanismanProfilDuzenleView::haritadanSec()
{
    auto *dialog = new KonumSeciciDialog(m_controller->enlem(), m_controller->boylam(), window());
    // The dialog frees itself after closing. Its result is therefore read inside the finished
    // handler, while the object still exists.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The weak pointer keeps the handler from prolonging the controller's life while the dialog is
    // open.
    const std::weak_ptr<DanismanProfileController> weak = m_controller;
    connect(dialog, &QDialog::finished, this, [dialog, weak] {
        const auto point = dialog->sonuc();
        const auto c = weak.lock();
        // Without a chosen point nothing is stored, so cancelling leaves the earlier position as
        // it was.
        if (point && c)
            c->setKonum(point->lat, point->lon);
    });
    // open() returns at once and does not wait for an answer, so the handler has to be connected
    // before it.
    dialog->open();
}
