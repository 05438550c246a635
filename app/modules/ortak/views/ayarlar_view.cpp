/*
 * Builds a settings page of titled sections, with the parts that differ between roles taken from a
 * Rol value. The constructor lays everything out once through section, row and toggle, and rows
 * register under their titles in m_subtitles, m_actions and m_switches. Later steps of the
 * constructor, updateTheme and the lookup methods find widgets through these maps, so a title is
 * also a key, and a lookup must come after its row is made. Switches call setters on the shared
 * AyarlarController and follow its flags, while the theme row follows ThemeController.
 */
#include "ayarlar_view.h"

#include "core/di.h"
#include "core/navigation/app_navigator.h"
#include "core/settings/ayarlar_controller.h"
#include "core/shell_navigator/nv_nav.h"
#include "modules/ortak/views/danisman/danisman_page.h"
#include "theme/app_theme.h"
#include "theme/theme_controller.h"
#include "widgets/overlay/confirm_dialog.h"
#include "widgets/settings/password_change_dialog.h"
#include "widgets/shell/tap_target.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A settings row that reacts to taps anywhere on it.
class SettingRow : public TapTarget
{
public:
    // An empty action is allowed and gives a row that only informs.
    SettingRow(std::function<void()> action, QWidget *parent)
        : TapTarget(parent)
        , m_action(std::move(action))
    {
        setObjectName(QStringLiteral("settingRow"));
    }

protected:
    // The hover tint is painted here: a style sheet per row would restyle
    // every widget in it when the page is built.
    void paintEvent(QPaintEvent *) override { paintHoverTint(AppTheme::colors().sidebarHover, 12); }

    // Information rows, such as the phone number, get here with an empty function, and calling
    // that would throw.
    void onTap() override
    {
        if (m_action)
            m_action();
    }

private:
    std::function<void()> m_action;
};

} // namespace

// The controller comes from the container, so views that ask here share one set of settings; the
// factory serves the case where none is registered yet.
std::shared_ptr<AyarlarController> AyarlarView::ayarlar()
{
    return Di::instance().findOrPut<AyarlarController>(
        [] { return makeController<AyarlarController>(); });
}

namespace {
// Turns an empty value into "-". An empty subtitle would be hidden by row, leaving a contact row
// with no value at all.
QString ayarDegeriYaDaTire(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}
} // namespace

// Adds the blocks from top to bottom, so the order of the code is the order on screen. m_ayarlar
// holds the controller for the view's life, which lets the handlers below use the raw pointer `a`.
AyarlarView::AyarlarView(bool standalone, Rol rol, QWidget *parent)
    : QWidget(parent)
    , m_rol(std::move(rol))
    , m_ayarlar(ayarlar())
{
    setObjectName(QStringLiteral("ayarlarView"));
    // Reads from m_rol because `rol` has been moved from. A QColor made from a plain 0xRRGGBB
    // number is opaque.
    m_page = new DanismanPage(standalone,
                              {m_rol.kokBaslik, QStringLiteral("Hesap")},
                              {Fa::gear,
                               QStringLiteral("Ayarlar"),
                               QStringLiteral("Hesap ve uygulama tercihlerinizi yönetin"),
                               QColor(0x78909C),
                               QColor(0x90A4AE)},
                              this,
                              m_rol.rol);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_page);
    QVBoxLayout *blocks = m_page->blocks();

    // iletisim is optional; without it both texts are empty and the rows show "-". The values are
    // read once, so later changes to them do not reach a page already built.
    const auto [phoneText, emailText]
        = m_rol.iletisim ? m_rol.iletisim() : std::pair<QString, QString>{};
    const QString phone = ayarDegeriYaDaTire(phoneText);
    const QString email = ayarDegeriYaDaTire(emailText);
    AyarlarController *a = m_ayarlar.get();

    // Makes a tap handler for one route. The inner lambda copies the string, since it runs long
    // after the constructor's locals are gone.
    const auto go = [](const QString &route) {
        return [route] {
            NvNav::go(route);
        };
    };
    // The spacing belongs to the optional card, so a role without one leaves no extra gap.
    if (m_rol.ustKart) {
        blocks->addSpacing(16);
        blocks->addWidget(m_rol.ustKart(m_page->content()));
    }
    blocks->addSpacing(20);
    // The phone and e-mail rows get an empty action, so they have no chevron and ignore taps.
    blocks->addWidget(section(QStringLiteral("Hesap Ayarları"),
                              Fa::user,
                              {row(Fa::userGear,
                                   QStringLiteral("Profil Bilgileri"),
                                   m_rol.profilAltBaslik,
                                   m_rol.profilAc),
                               row(Fa::lock,
                                   QStringLiteral("Şifre Değiştir"),
                                   QStringLiteral("Hesap şifrenizi güncelleyin"),
                                   [this] { PasswordChangeDialog::showFor(m_ayarlar, this); }),
                               row(Fa::phone, QStringLiteral("Telefon Numarası"), phone, {}),
                               row(Fa::envelope, QStringLiteral("E-posta Adresi"), email, {})}));
    // The role's builder supplies a single widget, which section places in a card as it does any
    // row.
    if (m_rol.ozelBolum) {
        blocks->addSpacing(20);
        blocks->addWidget(section(
            m_rol.ozelBolumBaslik, m_rol.ozelBolumIkon, {m_rol.ozelBolum(m_page->content())}));
    }
    blocks->addSpacing(20);
    // Each toggle gets the flag to show and the setter to call, so a change goes through the
    // controller instead of being written to the flag here.
    blocks->addWidget(section(QStringLiteral("Bildirim Ayarları"),
                              Fa::bell,
                              {toggle(Fa::bell,
                                      QStringLiteral("Push Bildirimler"),
                                      QStringLiteral("Uygulama bildirimleri"),
                                      a->pushBildirim,
                                      [a](bool on) { a->setPushBildirim(on); }),
                               toggle(Fa::envelope,
                                      QStringLiteral("E-posta Bildirimleri"),
                                      QStringLiteral("Önemli güncellemeler"),
                                      a->emailBildirim,
                                      [a](bool on) { a->setEmailBildirim(on); }),
                               toggle(Fa::commentDots,
                                      QStringLiteral("SMS Bildirimleri"),
                                      QStringLiteral("Randevu hatırlatmaları"),
                                      a->smsBildirim,
                                      [a](bool on) { a->setSmsBildirim(on); })}));
    if (m_rol.calismaHatirlatma) {
        QWidget *reminder = toggle(Fa::clock,
                                   QStringLiteral("Çalışma Hatırlatmaları"),
                                   QStringLiteral("Günlük çalışma bildirimi"),
                                   a->calismaHatirlatma,
                                   [a](bool on) { a->setCalismaHatirlatma(on); });
        // Climbs from the check box to its row and then to the card, which section made the row's
        // parent. This works only once the section above is built, and a changed SMS title here or
        // there would make the lookup return null.
        QWidget *sms = m_switches.value(QStringLiteral("SMS Bildirimleri"))->parentWidget();
        reminder->setParent(sms->parentWidget());
        sms->parentWidget()->layout()->addWidget(reminder);
    }
    blocks->addSpacing(20);
    // The section brings its own trailing space, so the gap before the next section is 20 whether
    // or not the role has extra rows.
    if (!m_rol.ekSatirlar.isEmpty()) {
        QList<QWidget *> rows;
        // as_const keeps the loop from detaching the implicitly shared list, which could copy it.
        for (const Rol::Satir &satir : std::as_const(m_rol.ekSatirlar))
            rows.append(row(satir.icon, satir.title, satir.subtitle, satir.action));
        blocks->addWidget(section(m_rol.ekBolum, Fa::graduationCap, rows));
        blocks->addSpacing(20);
    }

    // The theme row follows the theme controller.
    auto *theme = row(Fa::sun, QStringLiteral("Tema"), QString(), {});
    // row gives each badge the same name, so the search is limited to the theme row. The label is
    // kept for updateTheme to change its icon.
    m_themeIcon = theme->findChild<QLabel *>(QStringLiteral("rowIcon"));
    // Added by hand instead of through toggle, since its state comes from the theme mode and there
    // is no Rx<bool> flag to follow.
    auto *themeSwitch = new QCheckBox(theme);
    themeSwitch->setObjectName(QStringLiteral("settingSwitch"));
    themeSwitch->setAccessibleName(QStringLiteral("Tema"));
    theme->layout()->addWidget(themeSwitch);
    m_switches.insert(QStringLiteral("Tema"), themeSwitch);
    // toggleTheme flips the theme, so it is called only when the current one differs from the
    // wanted one: `on` with a dark theme flips nothing. updateTheme then sets the switch to the
    // theme really in force, even if nothing changed.
    connect(themeSwitch, &QCheckBox::toggled, this, [this, a](bool on) {
        const auto controller = Di::instance().find<ThemeController>();
        if (controller && controller->isDark() != on)
            a->toggleTheme();
        updateTheme();
    });
    // Also follows theme changes made outside this page. Without a ThemeController the row is
    // updated only by its own switch and by the call below.
    if (const auto controller = Di::instance().find<ThemeController>())
        controller->themeMode.subscribe(this, [this] { updateTheme(); });
    blocks->addWidget(
        section(QStringLiteral("Görünüm"),
                Fa::lightbulb,
                {theme,
                 row(Fa::circleInfo,
                     QStringLiteral("Dil"),
                     QStringLiteral("Türkçe"),
                     [a] { a->showLanguageInfo(); }),
                 row(Fa::newspaper, QStringLiteral("Yazı Boyutu"), QStringLiteral("Normal"), [a] {
                     a->showFontSizeInfo();
                 })}));
    // Needs the row, its switch and m_themeIcon in place. It fills in the subtitle that was
    // created empty and hidden.
    updateTheme();
    blocks->addSpacing(20);
    blocks->addWidget(section(QStringLiteral("Gizlilik & Güvenlik"),
                              Fa::shieldHalved,
                              {toggle(Fa::circleCheck,
                                      QStringLiteral("Çevrimiçi Durumu"),
                                      QStringLiteral("Profilde göster"),
                                      a->cevrimiciDurum,
                                      [a](bool on) { a->setCevrimiciDurum(on); }),
                               toggle(Fa::locationDot,
                                      QStringLiteral("Konum Paylaşımı"),
                                      m_rol.konumAltBaslik,
                                      a->konumPaylasimi,
                                      [a](bool on) { a->setKonumPaylasimi(on); }),
                               row(Fa::shield,
                                   QStringLiteral("Gizlilik Politikası"),
                                   {},
                                   go(QStringLiteral("/privacy-policy"))),
                               row(Fa::fileContract,
                                   QStringLiteral("Kullanım Koşulları"),
                                   {},
                                   go(QStringLiteral("/terms")))}));
    blocks->addSpacing(20);
    blocks->addWidget(section(QStringLiteral("Diğer"),
                              Fa::circleInfo,
                              {row(Fa::circleInfo,
                                   QStringLiteral("Hakkında"),
                                   QStringLiteral("Nuvela v1.0.0"),
                                   go(QStringLiteral("/about"))),
                               row(Fa::headset,
                                   QStringLiteral("Destek"),
                                   QStringLiteral("Yardım ve iletişim"),
                                   go(QStringLiteral("/contact")))}));
    // Adds to the "Diğer" card, found through its "Destek" row: the subtitle's parent is the row
    // and the row's parent is the card. That row must therefore exist under this exact title.
    if (m_rol.degerlendirPaylas) {
        QWidget *other = m_subtitles.value(QStringLiteral("Destek"))->parentWidget();
        QWidget *card = other->parentWidget();
        for (QWidget *extra : {row(Fa::starRegular,
                                   QStringLiteral("Uygulamayı Değerlendir"),
                                   QStringLiteral("Mağazada puan verin"),
                                   [a] { a->rateApp(); }),
                               row(Fa::shareNodes,
                                   QStringLiteral("Paylaş"),
                                   QStringLiteral("Arkadaşlarınıza önerin"),
                                   [a] { a->shareApp(); })}) {
            // row parents its result to the page content, so the new row is moved to the card
            // before it joins the card's layout.
            extra->setParent(card);
            card->layout()->addWidget(extra);
        }
    }
    // The role's rows go into the same card, after the rate and share rows when those are present.
    if (!m_rol.digerSatirlar.isEmpty()) {
        QWidget *card = m_subtitles.value(QStringLiteral("Destek"))->parentWidget()->parentWidget();
        for (const Rol::Satir &satir : std::as_const(m_rol.digerSatirlar)) {
            QWidget *extra = row(satir.icon, satir.title, satir.subtitle, satir.action);
            extra->setParent(card);
            card->layout()->addWidget(extra);
        }
    }
    blocks->addSpacing(24);
    // There are two ways to have no account: the role gives no function, or the function returns
    // an empty result. Either way the box and the space below it are left out.
    if (m_rol.hesap) {
        if (const auto account = m_rol.hesap()) {
            QFrame *box = DanismanPage::card(m_page->content(), QStringLiteral("hesapKutusu"));
            auto *line = new QHBoxLayout(box);
            line->setContentsMargins(16, 14, 16, 14);
            line->setSpacing(12);
            line->addWidget(DanismanPage::glyph(Fa::user, 18, AppTheme::colors().textMuted, box));
            auto *texts = new QVBoxLayout;
            texts->setSpacing(2);
            QLabel *name = DanismanPage::text(QStringLiteral("Hesap: ") + account->first,
                                              14,
                                              700,
                                              AppTheme::colors().textPrimary,
                                              box);
            name->setObjectName(QStringLiteral("hesapAdi"));
            texts->addWidget(name);
            // An empty registration text shows as "Kayıt: -".
            QLabel *since = DanismanPage::text(QStringLiteral("Kayıt: ") + ayarDegeriYaDaTire(account->second),
                                               12,
                                               400,
                                               AppTheme::colors().textMuted,
                                               box);
            since->setObjectName(QStringLiteral("hesapKayit"));
            texts->addWidget(since);
            line->addLayout(texts, 1);
            blocks->addWidget(box);
            blocks->addSpacing(16);
        }
    }

    // Chosen once for the theme in force at construction, with the lighter red on a dark theme.
    const QColor red = QColor::fromRgba(AppTheme::isDark() ? 0xFFEF5350 : 0xFFE53935);
    auto *logout = new QPushButton(QStringLiteral("Çıkış Yap"), m_page->content());
    logout->setObjectName(QStringLiteral("settingsLogout"));
    logout->setIcon(Icons::icon(Fa::arrowRight, Qt::white));
    logout->setCursor(Qt::PointingHandCursor);
    logout->setMinimumHeight(48);
    logout->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                       "border-radius: 14px; font-weight: 700; font-size: 15px; }")
            .arg(red.name()));
    // The click only opens the question; the role's cikis runs once that is accepted.
    connect(logout, &QPushButton::clicked, this, &AyarlarView::askLogout);
    blocks->addWidget(logout);
    // Only a role that supplies hesabiSil gets this button. The click calls the function directly,
    // so any question to the user has to come from there.
    if (m_rol.hesabiSil) {
        auto *remove = new QPushButton(QStringLiteral("Hesabımı Sil"), m_page->content());
        remove->setObjectName(QStringLiteral("hesabimiSil"));
        remove->setCursor(Qt::PointingHandCursor);
        remove->setFlat(true);
        remove->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; background: "
                                             "transparent; text-decoration: underline; "
                                             "padding: 12px; }")
                                  .arg(AppTheme::css(AppTheme::colors().textMuted)));
        connect(remove, &QPushButton::clicked, this, [action = m_rol.hesabiSil] { action(); });
        blocks->addWidget(remove, 0, Qt::AlignHCenter);
    }
    // Takes up spare height, so the blocks stay at the top of a tall window.
    blocks->addStretch(1);
}

// Wraps `rows` in a titled box and returns it for the caller to place. The rows become children of
// the card in list order; the constructor depends on this when it climbs from a row to its card to
// append more.
QWidget *
AyarlarView::section(const QString &title, const IconGlyph &icon, const QList<QWidget *> &rows)
{
    const AppColors &colors = AppTheme::colors();
    auto *box = new QWidget(m_page->content());
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto *head = new QHBoxLayout;
    head->setSpacing(8);
    auto *bar = new QWidget(box);
    bar->setFixedSize(3, 18);
    bar->setStyleSheet(QStringLiteral("background: #005DA9; border-radius: 1px;"));
    head->addWidget(bar);
    head->addWidget(DanismanPage::badge(icon, QColor(0x005DA9), QColor(0x00AEEF), 26, box));
    head->addWidget(DanismanPage::text(title, 15, 700, colors.textPrimary, box), 1);
    column->addLayout(head);
    QFrame *card = DanismanPage::card(box, QStringLiteral("settingsCard"));
    auto *list = new QVBoxLayout(card);
    list->setContentsMargins(6, 6, 6, 6);
    list->setSpacing(0);
    for (QWidget *r : rows) {
        // setParent hides a widget that is already showing. The sections are built before the page
        // is on screen, so the rows appear together with it.
        r->setParent(card);
        list->addWidget(r);
    }
    column->addWidget(card);
    return box;
}

// Builds one row and records its subtitle label and action under `title`. Titles must be unique
// across the page, those from the role included: a second row with the same title replaces the
// first one's entries, and lookups then reach only the newer row.
QWidget *AyarlarView::row(const IconGlyph &icon,
                          const QString &title,
                          const QString &subtitle,
                          std::function<void()> action)
{
    const AppColors &colors = AppTheme::colors();
    auto *r = new SettingRow(action, m_page->content());
    r->setAccessibleName(title);
    auto *line = new QHBoxLayout(r);
    line->setContentsMargins(10, 10, 12, 10);
    line->setSpacing(12);
    QLabel *badge = DanismanPage::badge(icon, QColor(0x005DA9), QColor(0x00AEEF), 36, r);
    badge->setObjectName(QStringLiteral("rowIcon"));
    line->addWidget(badge);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(DanismanPage::text(title, 14, 600, colors.textPrimary, r));
    // The label is created even for an empty subtitle and merely hidden, so each row has an entry
    // in m_subtitles and the text can be filled in later, as the theme row does.
    auto *sub = DanismanPage::text(subtitle, 12, 400, colors.textMuted, r);
    sub->setVisible(!subtitle.isEmpty());
    texts->addWidget(sub);
    line->addLayout(texts, 1);
    m_subtitles.insert(title, sub);
    // The action is kept twice: in the SettingRow for taps and in this map for tapRow.
    m_actions.insert(title, action);
    // The chevron marks rows that react to a tap. The device pixel ratio is passed along so the
    // icon can be drawn for the screen's density.
    if (action) {
        auto *chevron = new QLabel(r);
        chevron->setPixmap(
            Icons::pixmap(Fa::chevronRight, 12, colors.textHint, devicePixelRatioF()));
        line->addWidget(chevron);
    }
    return r;
}

// Puts a check box at the end of a row and ties it to `flag` in both directions: the user's change
// calls `set`, and a change of the flag updates the box. `flag` is captured by reference, so it
// must be a lasting object; a temporary would leave the callback with a dangling reference.
QWidget *AyarlarView::toggle(const IconGlyph &icon,
                             const QString &title,
                             const QString &subtitle,
                             const Rx<bool> &flag,
                             std::function<void(bool)> set)
{
    QWidget *r = row(icon, title, subtitle, {});
    auto *box = new QCheckBox(r);
    box->setObjectName(QStringLiteral("settingSwitch"));
    box->setAccessibleName(title);
    // Set before toggled is connected, so the starting state is not reported as a change by the
    // user.
    box->setChecked(flag());
    r->layout()->addWidget(box);
    connect(box, &QCheckBox::toggled, this, [set](bool on) { set(on); });
    flag.subscribe(box, [box, &flag] {
        // Without the blocker, setChecked would emit toggled and pass the value just received to
        // `set` once more.
        const QSignalBlocker blocker(box);
        box->setChecked(flag());
    });
    m_switches.insert(title, box);
    // Replaces the empty action stored by row, so tapRow flips the switch. box->toggle emits
    // toggled and so runs `set` just as a click on the box does.
    m_actions.insert(title, [box] { box->toggle(); });
    return r;
}

// Brings the theme row's switch, subtitle and icon in line with the theme in force. The
// ThemeController decides when there is one, otherwise AppTheme.
void AyarlarView::updateTheme()
{
    const auto controller = Di::instance().find<ThemeController>();
    const bool dark = controller ? controller->isDark() : AppTheme::isDark();
    // value gives null for an unknown title, so each part is updated only if it exists.
    if (QCheckBox *box = m_switches.value(QStringLiteral("Tema"))) {
        // Keeps this update from running the switch's handler, which would call updateTheme again.
        const QSignalBlocker blocker(box);
        box->setChecked(dark);
    }
    if (QLabel *sub = m_subtitles.value(QStringLiteral("Tema"))) {
        sub->setText(dark ? QStringLiteral("Koyu Mod") : QStringLiteral("Açık Mod"));
        // row hid this label because it was created with an empty subtitle.
        sub->setVisible(true);
    }
    if (m_themeIcon)
        DanismanPage::setBadgeIcon(
            m_themeIcon, dark ? Fa::moon : Fa::sun, QColor(0x005DA9), QColor(0x00AEEF));
}

// Gives an empty string both for an unknown title and for a hidden subtitle. isHidden looks at the
// label's own state, so the text is returned even while the page is not on screen, where isVisible
// would be false.
QString AyarlarView::subtitleOf(const QString &title) const
{
    const QLabel *sub = m_subtitles.value(title);
    return sub && !sub->isHidden() ? sub->text() : QString();
}

// Null for a title that has no switch.
QCheckBox *AyarlarView::switchOf(const QString &title) const
{
    return m_switches.value(title);
}

// Runs a row's action by title, without a pointer event; for toggle rows that means flipping the
// switch. Unknown titles and information rows yield an empty function, and nothing happens.
void AyarlarView::tapRow(const QString &title)
{
    if (const auto action = m_actions.value(title))
        action();
}

// open does not wait for the answer, so logging out has to happen in the accepted handler and not
// after this call.
void AyarlarView::askLogout()
{
    auto *dialog = new ConfirmDialog(QStringLiteral("Çıkış Yap"),
                                     QStringLiteral("Hesabınızdan çıkış yapmak istediğinize emin "
                                                    "misiniz?"),
                                     QStringLiteral("Çıkış Yap"),
                                     this,
                                     QStringLiteral("İptal"),
                                     QColor::fromRgba(0xFFE53935));
    dialog->setObjectName(QStringLiteral("logoutDialog"));
    // Each click on logout makes a new dialog, so a closed one must delete itself or they would
    // pile up under the view.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The handler holds its own copy of cikis. If the role gave none, accepting just closes the
    // dialog.
    connect(dialog, &QDialog::accepted, this, [cikis = m_rol.cikis] {
        if (cikis)
            cikis();
    });
    dialog->open();
}
