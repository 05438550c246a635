/*
 * Shows the admin's settings page: a card of setting rows and, below it, the list of invitation
 * codes with a button that creates new ones. The controller holds the codes and the busy flags;
 * the view subscribes to them and rebuilds the list whenever the codes or their loading flag
 * change. Showing the page starts a fetch, and the button starts the creation of a code. A new
 * code is reported by a signal, which opens a dialog for copying it.
 */
#include "admin_ayarlar_view.h"

#include "core/guarded.h"
#include "modules/admin/controllers/admin_auth_controller.h"
#include "modules/admin/views/admin_ui.h"
#include "modules/ortak/views/ortak_gorsel.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/busy_button.h"
#include "widgets/decorated_box.h"
#include "widgets/layout_items.h"
#include "widgets/progress_spinner.h"
#include "widgets/shell/tap_target.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// A divider one pixel high. Its colour is given as a function, so it is looked up when the box
// asks for it and not fixed here.
QWidget *line(QWidget *parent)
{
    auto *l = new DecoratedBox(
        [] {
            return BoxDecoration{AppTheme::dividerColor(), 0, {}, 0, {}};
        },
        parent);
    l->setFixedHeight(1);
    return l;
}

// One settings row: icon tile, title, subtitle and chevron.
class SettingsTile : public TapTarget
{
public:
    // An empty onTap is allowed and marks a setting that cannot be used yet: the row keeps its
    // look but gets the arrow cursor and an explanatory tooltip.
    SettingsTile(const IconGlyph &icon,
                 const QString &title,
                 const QString &subtitle,
                 std::function<void()> onTap,
                 bool destructive,
                 QWidget *parent)
        : TapTarget(parent)
        , m_onTap(std::move(onTap))
    {
        setAccessibleName(title);
        // The body has to test the member, because the parameter of the same purpose was moved
        // from in the initialiser list.
        setCursor(m_onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
        if (!m_onTap)
            setToolTip(QStringLiteral("Bu ayar henüz kullanılamıyor"));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(16, 12, 16, 12);
        row->setSpacing(14);
        const QColor accent = destructive ? AdminUi::kirmizi() : AdminUi::mavi();
        row->addWidget(AdminUi::ikonKutusu(icon, accent, 40, 18, this));
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        // The label takes its colour as a function, not as a value, so the accent computed above
        // cannot be passed and the two cases are written out.
        QLabel *t = destructive ? AdminUi::metin(title, 15, 600, &AdminUi::kirmizi, this)
                                : AdminUi::metin(title, 15, 600, &AppTheme::textDark, this);
        texts->addWidget(t);
        texts->addWidget(AdminUi::metin(subtitle, 12, 400, &AppTheme::textGray, this));
        row->addLayout(texts, 1);
        auto *chevron = new QLabel(this);
        chevron->setPixmap(
            Icons::pixmap(Fa::chevronRight, 14, AppTheme::textLight(), devicePixelRatioF()));
        row->addWidget(chevron);
    }

protected:
    // The test is needed because calling an empty std::function throws, and rows without an action
    // can still be tapped.
    void onTap() override
    {
        if (m_onTap)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
};
} // namespace

// The widgets are created before the subscriptions, because the callbacks use m_generate and
// m_codes. The codes are not requested here; that happens when the page is shown.
AdminAyarlarView::AdminAyarlarView(QWidget *parent)
    : QWidget(parent)
    , m_auth(AdminAuthController::bul())
{
    setObjectName(QStringLiteral("adminAyarlar"));
    QVBoxLayout *column = AdminUi::kaydirilanSayfa(this);
    // The helper returns the layout of the scrolled content. Its parent widget is the one that the
    // labels and the button below must belong to.
    QWidget *content = column->parentWidget();
    column->setSpacing(16);
    column->addWidget(AdminUi::baslik(QStringLiteral("Ayarlar"), {}, content));
    column->addWidget(settingsCard());

    auto *head = new QHBoxLayout;
    head->addWidget(
        AdminUi::metin(QStringLiteral("Davet Kodları"), 18, 700, &AppTheme::textDark, content), 1);
    m_generate
        = new BusyButton(Icons::icon(Fa::plus, Qt::white), QStringLiteral("Kod Oluştur"), content);
    m_generate->setObjectName(QStringLiteral("kodOlustur"));
    m_generate->setSolidColor(AdminUi::mavi(), 40);
    connect(m_generate, &QPushButton::clicked, this, [this] {
        Guarded::start(m_auth->generateReferralCode());
    });
    head->addWidget(m_generate);
    column->addLayout(head);
    column->addWidget(
        AdminUi::metin(QStringLiteral("Oluşturduğunuz davet kodlarını paylaşarak yeni admin kaydı "
                                      "yapılmasını sağlayabilirsiniz. Her kod tek kullanımlıktır."),
                       13,
                       400,
                       &AppTheme::textGray,
                       content));
    // The codes have a layout of their own, so fillCodes() can empty it without touching the rest
    // of the page.
    m_codes = new QVBoxLayout;
    column->addLayout(m_codes);
    column->addStretch(1);

    const auto sync = [this] {
        m_generate->setBusy(m_auth->isGeneratingReferralCode());
    };
    m_auth->isGeneratingReferralCode.subscribe(this, sync);
    // Called once by hand so that the button starts in the right state, even if a code is already
    // being generated when the page is built.
    sync();
    // The list and its loading flag change separately. Both lead to a full rebuild from the
    // current values, so it does not matter which one changes first.
    m_auth->referralCodes.subscribe(this, [this] { fillCodes(); });
    m_auth->isLoadingReferralCodes.subscribe(this, [this] { fillCodes(); });
    // With the view as context the connection ends when the view is destroyed, so no dialog is
    // opened on a dead parent.
    connect(m_auth.get(),
            &AdminAuthController::referralCodeGenerated,
            this,
            [this](const QString &kod) { kodDialogu(this, kod); });
    fillCodes();
}

// Qt can also send a show event when a minimised window is restored, so one view may fetch many
// times. With the view as its context, the timer's call is dropped if the view is destroyed first.
void AdminAyarlarView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Every showing refreshes the list, after the frame that shows the page.
    QTimer::singleShot(0, this, [this] { Guarded::start(m_auth->fetchReferralCodes()); });
}

// The first three rows are given an empty action and are therefore shown as not yet available;
// only sign-out does something. The card has no parent until the constructor adds it to the page's
// column.
QWidget *AdminAyarlarView::settingsCard()
{
    DecoratedBox *card = AdminUi::kart(nullptr, 16);
    card->setObjectName(QStringLiteral("ayarlarKarti"));
    auto *column = new QVBoxLayout(card);
    // No side margins, so the dividers run from edge to edge; the rows bring their own 16 px.
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(0);
    column->addWidget(new SettingsTile(Fa::userPen,
                                       QStringLiteral("Profil Bilgileri"),
                                       QStringLiteral("Admin profil bilgilerinizi düzenleyin"),
                                       {},
                                       false,
                                       card));
    column->addWidget(line(card));
    column->addWidget(new SettingsTile(Fa::key,
                                       QStringLiteral("Şifre Değiştir"),
                                       QStringLiteral("Giriş şifrenizi değiştirin"),
                                       {},
                                       false,
                                       card));
    column->addWidget(line(card));
    column->addWidget(new SettingsTile(Fa::bell,
                                       QStringLiteral("Bildirim Ayarları"),
                                       QStringLiteral("Bildirim tercihlerini yönetin"),
                                       {},
                                       false,
                                       card));
    column->addWidget(line(card));
    // The action captures a copy of the shared pointer instead of the view, so signing out does
    // not depend on the view's members.
    auto *logout = new SettingsTile(
        Fa::rightFromBracket,
        QStringLiteral("Çıkış Yap"),
        QStringLiteral("Hesabınızdan çıkış yapın"),
        [auth = m_auth] { Guarded::start(auth->logout()); },
        true,
        card);
    logout->setObjectName(QStringLiteral("cikisYap"));
    column->addWidget(logout);
    return card;
}

// Rebuilds the whole code area with one of three results. Loading with no codes gives a spinner,
// no codes after loading gives a notice, and otherwise there is one row per code. A refresh with
// three codes already present keeps them on screen instead of flashing the spinner.
void AdminAyarlarView::fillCodes()
{
    // Has to come first: the new content is appended below, so without it each call would leave
    // another card or spinner behind.
    LayoutItems::clear(m_codes);
    if (m_auth->isLoadingReferralCodes() && m_auth->referralCodes().isEmpty()) {
        m_codes->addWidget(new ProgressSpinner(28, AdminUi::mavi()), 0, Qt::AlignHCenter);
        return;
    }
    DecoratedBox *card = AdminUi::kart(nullptr, 16);
    card->setObjectName(QStringLiteral("davetKodlari"));
    auto *column = new QVBoxLayout(card);
    // Read only during this call. The rows take what they need from each entry, so nothing refers
    // to the list afterwards.
    const auto &codes = m_auth->referralCodes();
    if (codes.isEmpty()) {
        column->setContentsMargins(24, 28, 24, 28);
        column->setSpacing(10);
        auto *icon = new QLabel(card);
        icon->setPixmap(Icons::pixmap(Fa::tag, 40, AppTheme::textLight(), devicePixelRatioF()));
        column->addWidget(icon, 0, Qt::AlignHCenter);
        QLabel *t = AdminUi::metin(
            QStringLiteral("Henüz davet kodu oluşturmadınız"), 15, 600, &AppTheme::textDark, card);
        t->setAlignment(Qt::AlignHCenter);
        column->addWidget(t);
        QLabel *s = AdminUi::metin(
            QStringLiteral("\"Kod Oluştur\" butonuna tıklayarak yeni bir davet kodu oluşturun."),
            13,
            400,
            &AppTheme::textGray,
            card);
        s->setAlignment(Qt::AlignHCenter);
        column->addWidget(s);
    } else {
        column->setContentsMargins(0, 4, 0, 4);
        column->setSpacing(0);
        for (int i = 0; i < codes.size(); ++i) {
            // A divider goes before every row but the first, so three codes get two lines and the
            // card does not begin or end with one.
            if (i > 0)
                column->addWidget(line(card));
            column->addWidget(codeRow(codes.at(i)));
        }
    }
    m_codes->addWidget(card);
}

// Builds the row of one invitation code. Whether the code has been used decides the object name,
// the icon, the colours, the strike-out, the detail lines and the copy button.
QWidget *AdminAyarlarView::codeRow(const Json &row)
{
    const QString kod = json::stringAt(row, "kod");
    const bool used = AdminAuthController::kodKullanildi(row);
    auto *box = new QWidget;
    box->setObjectName(used ? QStringLiteral("kullanilmisKod") : QStringLiteral("aktifKod"));
    // This local layout hides the line() function above for the rest of the method, so a divider
    // cannot be made here by that name.
    auto *line = new QHBoxLayout(box);
    line->setContentsMargins(16, 12, 12, 12);
    line->setSpacing(14);
    line->addWidget(AdminUi::ikonKutusu(
        used ? Fa::circleCheck : Fa::tag, used ? AdminUi::gri() : AdminUi::yesil(), 40, 18, box));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *code = new QLabel(kod, box);
    code->setObjectName(QStringLiteral("kod"));
    QFont f = AppTypography::font(16, 800, 4);
    f.setStrikeOut(used);
    code->setFont(f);
    code->setStyleSheet(
        QStringLiteral("color: %1;").arg(used ? AdminUi::gri().name() : AdminUi::mavi().name()));
    // The text can be selected with the mouse even for a used code, which has no copy button.
    code->setTextInteractionFlags(Qt::TextSelectableByMouse);
    texts->addWidget(code);
    // Appends one small line below the code, so the order of the calls is the order on screen. The
    // green variant is also the bolder one, with weight 600 against 400.
    const auto small = [&](const QString &text, bool green) {
        QLabel *l = green ? AdminUi::metin(text, 12, 600, &AdminUi::yesil, box)
                          : AdminUi::metin(text, 12, 400, &AppTheme::textGray, box);
        texts->addWidget(l);
    };
    if (!used) {
        small(QStringLiteral("Kullanılmadı — Aktif"), true);
        small(QStringLiteral("Oluşturuldu: ") + json::stringAt(row, "olusturma_tarihi"), false);
    } else {
        // The line with the user's name is left out when the name is empty, so no label stands
        // without a value.
        const QString kullanan = json::stringAt(row, "kullanan_admin_adi");
        if (!kullanan.isEmpty())
            small(QStringLiteral("Kullanan: ") + kullanan, false);
        // A used code without a date of use falls back to its creation date, so the row still
        // shows a date line.
        const Json &kullanilma = json::member(row, "kullanilma_tarihi");
        small(!kullanilma.is_null()
                  ? QStringLiteral("Kullanıldı: ") + json::toString(kullanilma)
                  : QStringLiteral("Oluşturuldu: ") + json::stringAt(row, "olusturma_tarihi"),
              false);
    }
    line->addLayout(texts, 1);
    // Only an unused code is offered for copying, since each code works once.
    if (!used) {
        QToolButton *copy
            = ikonButonu(Fa::copy, AdminUi::mavi(), QStringLiteral("Kopyala"), 18, box);
        copy->setObjectName(QStringLiteral("kopyala"));
        // The code is captured by value because the click comes after this method has returned.
        // With the row as context, the connection disappears when fillCodes() clears the list.
        connect(copy, &QToolButton::clicked, box, [kod] {
            QGuiApplication::clipboard()->setText(kod);
            RoleAuthController::showSuccess(QStringLiteral("Kopyalandı 📋"),
                                            kod + QStringLiteral(" panoya kopyalandı"),
                                            std::chrono::milliseconds(2000));
        });
        line->addWidget(copy);
    }
    return box;
}

// Shows a freshly created code in large type, with buttons to copy it or to close. The method
// returns at once and does not wait for an answer, so the dialog is made on the heap and has to
// clean up after itself.
void AdminAyarlarView::kodDialogu(QWidget *parent, const QString &kod)
{
    auto *dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("davetKoduDialog"));
    // Deletes the dialog once it is closed by either button. Without this, every generated code
    // would leave a hidden dialog behind until the parent is destroyed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QStringLiteral("Davet Kodu Oluşturuldu"));
    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 22, 24, 18);
    column->setSpacing(14);
    auto *head = new QHBoxLayout;
    auto *check = new QLabel(dialog);
    check->setPixmap(
        Icons::pixmap(Fa::circleCheck, 22, AdminUi::yesil(), dialog->devicePixelRatioF()));
    head->addWidget(check);
    head->addWidget(
        AdminUi::metin(
            QStringLiteral("Davet Kodu Oluşturuldu"), 18, 700, &AppTheme::textDark, dialog),
        1);
    column->addLayout(head);
    column->addWidget(
        AdminUi::metin(QStringLiteral("Bu kodu paylaşarak yeni admin kaydı yapılmasını "
                                      "sağlayabilirsiniz. Kod tek kullanımlıktır."),
                       14,
                       400,
                       &AppTheme::textGray,
                       dialog));
    auto *box = new DecoratedBox(BoxDecoration{AdminUi::tint(AdminUi::mavi(), 0.08), 14, {}, 0, {}},
                                 dialog);
    auto *boxColumn = new QVBoxLayout(box);
    boxColumn->setContentsMargins(16, 18, 16, 14);
    auto *code = new QLabel(kod, box);
    code->setObjectName(QStringLiteral("yeniKod"));
    code->setAlignment(Qt::AlignHCenter);
    code->setFont(AppTypography::font(36, 900, 8));
    code->setStyleSheet(QStringLiteral("color: %1;").arg(AdminUi::mavi().name()));
    code->setTextInteractionFlags(Qt::TextSelectableByMouse);
    boxColumn->addWidget(code);
    QLabel *caption
        = AdminUi::metin(QStringLiteral("Davet Kodu"), 12, 500, &AppTheme::textGray, box);
    caption->setAlignment(Qt::AlignHCenter);
    boxColumn->addWidget(caption);
    column->addWidget(box);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *close = new QPushButton(QStringLiteral("Kapat"), dialog);
    close->setObjectName(QStringLiteral("kapat"));
    close->setFlat(true);
    // Closing by this button ends in reject(), as the Escape key does, and leaves the clipboard
    // untouched.
    connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
    buttons->addWidget(close);
    QPushButton *copy
        = AdminUi::buton(QStringLiteral("Kopyala"), Fa::copy, AdminUi::mavi(), true, dialog);
    copy->setObjectName(QStringLiteral("kopyala"));
    // The code is copied into the handler, since the parameter is only a reference that need not
    // outlive this call. accept() closes the dialog, but its deletion waits for the event loop, so
    // the rest of the handler still runs.
    connect(copy, &QPushButton::clicked, dialog, [dialog, kod] {
        QGuiApplication::clipboard()->setText(kod);
        dialog->accept();
        RoleAuthController::showSuccess(QStringLiteral("Kopyalandı 📋"),
                                        QStringLiteral("Davet kodu panoya kopyalandı"));
    });
    buttons->addWidget(copy);
    column->addLayout(buttons);
    // open() makes the dialog modal to its window and returns immediately, unlike exec(), so no
    // nested event loop runs inside the controller's signal.
    dialog->open();
}
