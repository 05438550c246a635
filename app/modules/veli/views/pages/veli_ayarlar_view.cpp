/*
 * Supplies the parent's version of the shared settings page. veliRolu() fills an AyarlarView::Rol
 * with texts, flags and callbacks, and the base class receives it through the constructor. Two of
 * the callbacks build widgets: profilOzeti() makes the profile card, and tercihBolumu() the
 * absence notification form, which works on a VeliBildirimTercihleri object. That object holds the
 * state of reading and saving, and the form redraws itself from its signals. Contact and account
 * details come from the user as it was when the page was made.
 */
#include "veli_ayarlar_view.h"

#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "core/shell_navigator/nv_nav.h"
#include "modules/veli/controllers/veli_auth_controller.h"
#include "modules/veli/controllers/veli_bildirim_tercihleri.h"
#include "modules/veli/views/veli_parcalari.h"
#include "modules/veli/views/veli_sayfa_rolu.h"
#include "theme/app_theme.h"
#include "widgets/busy_button.h"
#include "widgets/shell/avatar_circle.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
namespace P = VeliParcalari;

// Ties a check box to an observable value in both directions. The value is captured by reference,
// so it has to live as long as the row.
QCheckBox *switchRow(QWidget *parent,
                     QVBoxLayout *column,
                     const QString &title,
                     const QString &subtitle,
                     Rx<bool> &value)
{
    auto *row = new QWidget(parent);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(10, 8, 12, 8);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(P::text(title, 14, 600, AppTheme::colors().textPrimary, row));
    texts->addWidget(P::text(subtitle, 12, 400, AppTheme::colors().textMuted, row));
    line->addLayout(texts, 1);
    auto *box = new QCheckBox(row);
    box->setObjectName(QStringLiteral("settingSwitch"));
    box->setAccessibleName(title);
    // Set before the signal is connected, so showing the initial value does not write it back.
    box->setChecked(value());
    QObject::connect(box, &QCheckBox::toggled, row, [&value](bool on) { value = on; });
    value.subscribe(box, [box, &value] {
        // Without the blocker, a change coming from the value would fire toggled() and be written
        // to the value again.
        const QSignalBlocker blocker(box);
        box->setChecked(value());
    });
    line->addWidget(box);
    column->addWidget(row);
    return box;
}

// The absence choices: switches, the save button and the read's state.
QWidget *tercihBolumu(VeliBildirimTercihleri *t, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("devamsizlikTercihleri"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 6);
    column->setSpacing(4);
    QWidget *spinner = P::yukleniyor(box, 60);
    column->addWidget(spinner);
    auto *form = new QWidget(box);
    auto *formColumn = new QVBoxLayout(form);
    formColumn->setContentsMargins(0, 0, 0, 0);
    formColumn->setSpacing(4);
    switchRow(form,
              formColumn,
              QStringLiteral("Devamsızlık SMS"),
              QStringLiteral("Çocuğunuz okula gelmediğinde SMS gelsin"),
              t->devamsizlikSms);
    switchRow(form,
              formColumn,
              QStringLiteral("Devamsızlık Push"),
              QStringLiteral("Devamsızlıkta anlık bildirim alın"),
              t->devamsizlikPush);
    auto *error = new QWidget(form);
    auto *errorLine = new QVBoxLayout(error);
    errorLine->setContentsMargins(10, 4, 10, 4);
    formColumn->addWidget(error);
    auto *save = new BusyButton(
        Icons::icon(Fa::floppyDisk, Qt::white), QStringLiteral("Tercihleri Kaydet"), form);
    save->setObjectName(QStringLiteral("tercihleriKaydet"));
    save->setSolidColor(P::kTuruncu);
    QObject::connect(save, &QPushButton::clicked, form, [t] { Guarded::start(t->kaydet()); });
    auto *saveRow = new QHBoxLayout;
    saveRow->setContentsMargins(10, 6, 10, 0);
    saveRow->addWidget(save);
    formColumn->addLayout(saveRow);
    column->addWidget(form);

    // Redraws the whole state from `t` on each call instead of following single changes, so it
    // does not matter which signal fires first. The pointers are captured by value, as the lambda
    // outlives this function.
    const auto sync = [=] {
        // Spinner and form are shown in turn: while the choices are being read, the switches
        // cannot be reached.
        spinner->setVisible(t->yukleniyor());
        form->setVisible(!t->yukleniyor());
        save->setBusy(t->kaydediliyor());
        save->setEnabled(t->kaydedilebilir());
        // takeAt() hands over only the layout item, so the widget needs its own delete. Without
        // this loop every further call would add another error row below the last.
        while (QLayoutItem *item = errorLine->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        error->setVisible(!t->hata().isEmpty());
        if (!t->hata().isEmpty())
            errorLine->addWidget(P::hataSatiri(
                t->hata() + QStringLiteral(". Tercihler okunmadan kaydedilemez."),
                [t] { Guarded::start(t->yukle()); },
                error));
    };
    // `okundu` is not read in sync() directly, but a change of it asks kaydedilebilir() again and
    // so refreshes the save button. With `box` as context the connections end together with the
    // section.
    for (const RxSignal *signal : {t->yukleniyor.notifier(),
                                   t->kaydediliyor.notifier(),
                                   t->hata.notifier(),
                                   t->okundu.notifier()})
        QObject::connect(signal, &RxSignal::changed, box, sync);
    // The signals report later changes only; this call sets the first state.
    sync();
    return box;
}

// Builds the card from a copy of the user, so name, contact lines and child are filled once.
// Without a user the name falls back to "Veli" and the other lines are left out.
QWidget *profilOzeti(const std::shared_ptr<VeliAuthController> &auth, QWidget *parent)
{
    QFrame *box = P::gradyanKutu(
        QStringLiteral("profilOzeti"), QColor(0x005DA9), QColor(0x00AEEF), 18, parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(18, 16, 18, 16);
    column->setSpacing(10);
    const std::optional<VeliModel> user = auth->currentUser();
    auto *row = new QHBoxLayout;
    row->setSpacing(14);
    auto *avatarBox = new QWidget(box);
    // The box is a little larger than the circle of 60, which leaves room for the badge. The badge
    // is 22 wide and stands at 42, so it ends exactly at the lower right corner: 42 + 22 = 64.
    avatarBox->setFixedSize(64, 64);
    AvatarCircle::Style style;
    style.diameter = 60;
    style.fill = QColor(255, 255, 255, 60);
    style.glyph = Fa::user;
    new AvatarCircle(user ? user->fotoUrl : QString(), style, avatarBox);
    auto *badge = new QPushButton(avatarBox);
    badge->setObjectName(QStringLiteral("fotoRozeti"));
    badge->setFixedSize(22, 22);
    badge->move(42, 42);
    badge->setCursor(Qt::PointingHandCursor);
    badge->setIcon(Icons::icon(Fa::camera, QColor::fromRgba(0xFF005DA9)));
    // A radius of 11 is half the badge's size and makes it round; the two have to change together.
    badge->setStyleSheet(
        QStringLiteral("QPushButton { background: white; border-radius: 11px; border: none; }"));
    // The shared pointer is copied into the handler, so the controller stays alive as long as the
    // badge can be clicked. A click during a running upload starts no second one.
    QObject::connect(badge, &QPushButton::clicked, badge, [auth] {
        if (!auth->isUploadingPhoto())
            Guarded::start(auth->pickAndUploadPhoto());
    });
    auth->isUploadingPhoto.subscribe(
        badge, [badge, auth] { badge->setEnabled(!auth->isUploadingPhoto()); });
    row->addWidget(avatarBox);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(3);
    QLabel *name = P::text(user ? user->adSoyad : QStringLiteral("Veli"), 17, 800, Qt::white, box);
    name->setObjectName(QStringLiteral("ozetAdi"));
    texts->addWidget(name);
    if (user && !user->email.isEmpty())
        texts->addWidget(P::text(user->email, 12, 500, QColor(255, 255, 255, 220), box));
    if (user && !user->telefon.isEmpty())
        texts->addWidget(P::text(user->telefon, 12, 500, QColor(255, 255, 255, 220), box));
    row->addLayout(texts, 1);
    column->addLayout(row);
    // The strip depends on the child's name alone. With class "8" the label reads "Ece • 8", and
    // without a class just "Ece".
    if (user && !user->cocukAdi.isEmpty()) {
        auto *child = new QFrame(box);
        child->setObjectName(QStringLiteral("ozetCocuk"));
        child->setStyleSheet(QStringLiteral(
            "#ozetCocuk { background: rgba(255,255,255,0.16); border-radius: 12px; }"));
        auto *line = new QHBoxLayout(child);
        line->setContentsMargins(12, 8, 8, 8);
        auto *i = new QLabel(child);
        i->setPixmap(Icons::pixmap(Fa::child, 14, Qt::white, child->devicePixelRatioF()));
        line->addWidget(i);
        const QString label = user->cocukSinifi.isEmpty()
                                  ? user->cocukAdi
                                  : user->cocukAdi + QStringLiteral(" • ") + user->cocukSinifi;
        line->addWidget(P::text(label, 13, 600, Qt::white, child), 1);
        auto *edit = new QPushButton(QStringLiteral("Düzenle"), child);
        edit->setObjectName(QStringLiteral("ozetDuzenle"));
        edit->setIcon(Icons::icon(Fa::pen, Qt::white));
        edit->setCursor(Qt::PointingHandCursor);
        edit->setStyleSheet(QStringLiteral("QPushButton { color: white; border: none; background: "
                                           "transparent; font-size: 12px; font-weight: 700; "
                                           "padding: 2px 4px; }"));
        QObject::connect(edit, &QPushButton::clicked, edit, P::profilDuzenleyiciAc);
        line->addWidget(edit);
        column->addWidget(child);
    }
    return box;
}

// Runs before the base class is constructed, so it is a free function and cannot touch the page.
// The callbacks therefore capture the controller or a copy of the user, not the page.
AyarlarView::Rol veliRolu()
{
    const auto auth = VeliAuthController::bul();
    const std::optional<VeliModel> user = auth->currentUser();
    AyarlarView::Rol rol;
    rol.rol = UserRole::veli;
    rol.kokBaslik = QStringLiteral("Veli");
    rol.profilAltBaslik = QStringLiteral("Ad, soyad, iletişim ve yakınlık bilgileri");
    rol.profilAc = P::profilDuzenleyiciAc;
    // Answers from the captured copy: phone first, then email, and two empty strings without a
    // user.
    rol.iletisim = [user] {
        return user ? std::pair{user->telefon, user->email} : std::pair<QString, QString>{};
    };
    rol.calismaHatirlatma = true;
    rol.konumAltBaslik = QStringLiteral("Yakındaki danışmanlara görünür");
    rol.degerlendirPaylas = true;
    rol.ustKart = [auth](QWidget *parent) {
        return profilOzeti(auth, parent);
    };
    rol.ozelBolumBaslik = QStringLiteral("Çocuk Devamsızlık Bildirimleri");
    rol.ozelBolumIkon = Fa::calendarXmark;
    rol.ozelBolum = [auth](QWidget *parent) {
        // The order matters here. `t` starts under the parent, because the section that will own
        // it does not exist yet. Moving it under the section makes both go away together, so the
        // form's lambdas do not outlive it. The read starts last, when the form already listens to
        // its changes.
        auto *t = new VeliBildirimTercihleri(auth, parent);
        QWidget *section = tercihBolumu(t, parent);
        t->setParent(section);
        Guarded::start(t->yukle());
        return section;
    };
    rol.digerSatirlar
        = {{Fa::robot,
            QStringLiteral("Nuvela AI"),
            QStringLiteral("Yapay zeka destekli rehberlik asistanı"),
            [] {
                VeliSayfaRolu::sekmeyeGit(VeliAuthController::kAiTab);
            }},
           {Fa::circleQuestion, QStringLiteral("SSS"), QStringLiteral("Sıkça sorulan sorular"), [] {
                NvNav::go(QStringLiteral("/faq"));
            }}};
    // An empty result stands for no user at all; a user without a registration date still gives a
    // pair, with an empty second text.
    rol.hesap = [user]() -> std::optional<std::pair<QString, QString>> {
        if (!user)
            return std::nullopt;
        return std::pair{user->adSoyad, user->kayitTarihi.value_or(QString())};
    };
    // Signing out replaces the page this runs from: after the click.
    rol.cikis = [] {
        // The application object is the context, so the pending call does not depend on this page
        // still existing. The controller is looked up only when the call runs.
        QTimer::singleShot(0, qApp, [] { VeliAuthController::bul()->logout(); });
    };
    return rol;
}
} // namespace

// The base class is constructed before m_tercihler, so findChild() sees what the base constructor
// has built. It searches at every depth and finds the object that `ozelBolum` placed under its
// section; the pointer is null if that callback has not run by then. The section stays the owner.
VeliAyarlarView::VeliAyarlarView(QWidget *parent)
    : AyarlarView(false, veliRolu(), parent)
    , m_tercihler(findChild<VeliBildirimTercihleri *>())
{
    setObjectName(QStringLiteral("veliAyarlarView"));
}
