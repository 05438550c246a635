/*
 * Builds one account list page for whichever role its configuration names and keeps it in step
 * with the shared controller. User actions travel one way: a click on a button, chip or card calls
 * the controller or opens a dialog. Changes come back through the controller's observable state,
 * whose subscriptions run the refresh and rebuild methods, which write to the model, the chips,
 * the selection bar and the stack. The widget holds no copy of the filters or the selection, so
 * both are read from the controller each time. The constructor builds the views first, then
 * subscribes, then draws once.
 */
#include "personel_yonetimi_template.h"

#include "filtre_cipleri.h"
#include "liste_parcalari.h"
#include "ogrenci_karti.h"
#include "personel_dialoglari.h"
#include "personel_form_dialog.h"
#include "personel_kart_delegate.h"
#include "personel_list_model.h"

#include "core/guarded.h"
#include "models/model_json.h"
#include "modules/kurum/controllers/kurum_kullanici_controller.h"
#include "modules/ortak/views/ortak_gorsel.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/app_shell.h"
#include "widgets/empty_state.h"
#include "widgets/network_image_cache.h"

#include "ogrenci_dialoglari.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The floating button's height.
constexpr int kFabYuksekligi = 44;
} // namespace

// The parameter is moved into m_konfig, so the body must read m_konfig and not konfig, which is
// left empty-handed after the move. The filter widget, the model and the stack have to exist
// before the subscriptions, because the refresh methods use them without null checks.
PersonelYonetimiTemplate::PersonelYonetimiTemplate(PersonelRolKonfig konfig,
                                                   bool isRoute,
                                                   QWidget *parent)
    : QWidget(parent)
    , m_konfig(std::move(konfig))
    , m_c(KurumKullaniciController::bul())
{
    setObjectName(QStringLiteral("personel_") + m_konfig.rol);
    auto *fab = new QPushButton(Icons::icon(MaterialIcon::personAdd, Qt::white),
                                QStringLiteral("Yeni Ekle"));
    fab->setObjectName(QStringLiteral("personelFab"));
    fab->setCursor(Qt::PointingHandCursor);
    // The radius of 22 is half the 44 px height, which gives the button fully round ends. Changing
    // kFabYuksekligi calls for changing the radius as well.
    fab->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                                      "border-radius: 22px; padding: 0 20px; min-height: %2px; "
                                      "font-weight: 700; }")
                           .arg(AppTheme::css(m_konfig.renk))
                           .arg(kFabYuksekligi));
    // No row means a new account; the edit entry of the card menu passes the existing record to
    // the same method.
    connect(fab, &QPushButton::clicked, this, [this] { showForm(std::nullopt); });

    QToolButton *ara = ikonButonu(Fa::magnifyingGlass, Qt::white, QStringLiteral("Ara"), 18);
    ara->setObjectName(QStringLiteral("personelAra"));
    connect(ara, &QToolButton::clicked, this, &PersonelYonetimiTemplate::showArama);
    QToolButton *yenile = ikonButonu(Fa::arrowsRotate, Qt::white, QStringLiteral("Yenile"), 18);
    yenile->setObjectName(QStringLiteral("personelYenile"));
    connect(yenile, &QToolButton::clicked, this, &PersonelYonetimiTemplate::refresh);
    QToolButton *menu = ikonButonu(MaterialIcon::moreVert, Qt::white, QStringLiteral("Diğer"), 20);
    menu->setObjectName(QStringLiteral("personelMenu"));
    // QToolButton::setMenu does not take ownership, so the menu is made a child of the button to
    // be deleted with it.
    auto *popup = new QMenu(menu);
    popup->addAction(
        QStringLiteral("CSV ile Toplu Ekle"), this, &PersonelYonetimiTemplate::showCsv);
    popup->addAction(
        QStringLiteral("Grup Yönetimi"), this, &PersonelYonetimiTemplate::showGrupYonet);
    popup->addAction(
        QStringLiteral("Özel Etiketler"), this, &PersonelYonetimiTemplate::showOzelEtiketler);
    menu->setMenu(popup);
    // Opens the menu as soon as the button is pressed; this button has no action of its own.
    menu->setPopupMode(QToolButton::InstantPopup);

    AppShell::Config config;
    config.title = m_konfig.baslik;
    config.breadcrumb = {QStringLiteral("Kurum"), QStringLiteral("Kullanıcılar")};
    config.role = UserRole::kurum;
    config.actions = {ara, yenile, menu};
    config.isRoute = isRoute;
    config.floatingActionButton = fab;
    AppShell *shell = AppShell::fill(this, config);
    // The body is made in the frame: a built tree moved in is styled again.
    QWidget *body = shell->body();
    // The shell must be filled before this point, since its body is the parent of everything built
    // below.
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(6);
    column->addWidget(buildIstatistikler(body));
    column->addWidget(buildFiltreler(body));

    // The model and the delegate come before the stack that receives them. The last argument of
    // the call reserves 44 + 24 = 68 px at the list's end: the button, the 16 px beneath it and 8
    // px of air above it.
    m_model = new PersonelListModel(m_konfig, this);
    m_delegate = new PersonelKartDelegate(this);
    // The floating "Yeni Ekle" (16 px from the bottom) leaves room under the last card.
    const ListeParcalari::Yigin yigin = ListeParcalari::listeYigini(
        body,
        QStringLiteral("personel"),
        m_model,
        m_delegate,
        m_konfig.renk,
        QStringLiteral("Henüz %1 yok\n\nSağ alttaki + ile yeni %2 ekleyin")
            .arg(m_konfig.kucukBaslik(), m_konfig.tekil()),
        m_konfig.ikon,
        kFabYuksekligi + 24);
    m_stack = yigin.yigin;
    m_list = yigin.list;
    connect(m_delegate,
            &PersonelKartDelegate::tiklandi,
            this,
            [this](int row, PersonelKartDelegate::Alan a, const QPoint &pos) {
                // The row number comes from the view while the model may be refilled at any
                // refresh, so it is checked before kart(row) or row(row) reads by index.
                if (row < 0 || row >= m_model->rowCount())
                    return;
                switch (a) {
                case PersonelKartDelegate::Alan::secim:
                    // Only the controller is told. The tick appears when its selection changes:
                    // the subscription runs refreshSecim, which hands the new ids to the model.
                    // Setting the tick here too would create a second source of truth.
                    m_c->togglePersonelSecim(m_konfig.rol, m_model->kart(row).id);
                    break;
                case PersonelKartDelegate::Alan::menu:
                    openMenu(row, pos);
                    break;
                // Every area apart from the tick box and the menu opens the details. The cases are
                // listed one by one, without a default, so that a compiler can warn when a new
                // area is added to the enum.
                case PersonelKartDelegate::Alan::avatar:
                case PersonelKartDelegate::Alan::kart:
                case PersonelKartDelegate::Alan::dugme: // the card has none
                case PersonelKartDelegate::Alan::alt:
                    showDetay(row);
                    break;
                }
            });
    // Pictures arrive after the cards were first painted, so a finished download asks for a
    // repaint. A scroll area paints its contents on the viewport, which is why the update goes
    // there and not to the list itself. With m_list as context the connection ends with the list.
    connect(&NetworkImageCache::instance(), &NetworkImageCache::finished, m_list, [this] {
        m_list->viewport()->update();
    });

    // The stretch of 1 gives the list all the height that the statistics and the filters leave.
    column->addWidget(m_stack, 1);

    // The state record belongs to the controller; m_c is a shared pointer held by this widget,
    // which keeps the controller alive as long as the page.
    KurumKullaniciController::PersonelDurumu *d = m_c->personel(m_konfig.rol);
    m_c->rolListesi(m_konfig.rol).subscribe(this, [this] { refreshRows(); });
    // The loading flag is not asked for by role, unlike the rows and the filters, so a load
    // started elsewhere through the same controller changes this page's state too.
    m_c->yukleniyor.subscribe(this, [this] { refreshState(); });
    // Five sources feed one handler because the chips are redrawn from the full set of values;
    // there is no partial update to choose between.
    for (const RxSignal *s : {d->gruplar.notifier(),
                              d->ozelEtiketler.notifier(),
                              d->grupFiltresi.notifier(),
                              d->etiketFiltresi.notifier(),
                              d->arama.notifier()})
        connect(s, &RxSignal::changed, this, [this] { rebuildChips(); });
    d->secim.subscribe(this, [this] { refreshSecim(); });
    // Draws what the controller holds now, so the page does not depend on a later change to show
    // it. A selection that already exists makes the bar appear here.
    refreshRows();
    rebuildChips();
    refreshSecim();
    // Registered last, when the page is complete: the callback opens the role's list, and its
    // results come in through the subscriptions above.
    ListeParcalari::listeEkrani(this, m_c, [this] { m_c->listeyiAc(m_konfig.rol); });
}

PersonelYonetimiTemplate::~PersonelYonetimiTemplate() = default;

// Starts a reload and returns; nothing is redrawn here, as the new rows arrive through the list
// subscription.
void PersonelYonetimiTemplate::refresh()
{
    m_c->listeyiYenile(m_konfig.rol);
}

QWidget *PersonelYonetimiTemplate::buildIstatistikler(QWidget *parent)
{
    // Turns a statistic's name into its key for this role: with the role code r, "iyi" becomes
    // "iyi_r". The result is a list so that a figure can carry more than one key. Toplam does so,
    // with "toplam_r" first and the plain "toplam" after it.
    const auto keys = [rol = m_konfig.rol](const char *name) {
        return QStringList{QString::fromLatin1(name) + u'_' + rol};
    };
    return ListeParcalari::istatistikBandi({{QStringLiteral("Toplam"),
                                             QStringLiteral("toplam"),
                                             m_konfig.renk,
                                             m_konfig.ikon,
                                             keys("toplam") << QStringLiteral("toplam")},
                                            {QStringLiteral("İyi"),
                                             QStringLiteral("iyi"),
                                             QColor(0xFF4CAF50),
                                             Fa::faceSmile,
                                             keys("iyi")},
                                            {QStringLiteral("Takipte"),
                                             QStringLiteral("takipte"),
                                             QColor(0xFFFF9800),
                                             Fa::eye,
                                             keys("takipte")},
                                            {QStringLiteral("Riskli"),
                                             QStringLiteral("riskli"),
                                             QColor(0xFFF44336),
                                             MaterialIcon::warning,
                                             keys("riskli")},
                                            {QStringLiteral("Yeni"),
                                             QStringLiteral("yeni"),
                                             QColor(0xFF9C27B0),
                                             MaterialIcon::autoAwesome,
                                             keys("yeni")},
                                            {QStringLiteral("Online"),
                                             QStringLiteral("online"),
                                             QColor(0xFF2196F3),
                                             MaterialIcon::public_,
                                             keys("online")}},
                                           m_c->personel(m_konfig.rol)->istatistik,
                                           parent);
}

// Sets m_filtre, which rebuildChips and secimCubugu rely on, so it has to run before either. The
// chips only report a choice: the controller stores it, and the changed filter comes back through
// rebuildChips.
QWidget *PersonelYonetimiTemplate::buildFiltreler(QWidget *parent)
{
    m_filtre = new FiltreCipleri(m_konfig.renk, QStringLiteral("Filtre: "), parent);
    // This signal and the next reach the same controller call and differ only in its last flag, so
    // keep true and false with their own signals.
    connect(m_filtre, &FiltreCipleri::tumuSecildi, this, [this] {
        m_c->personelFiltreleriTemizle(m_konfig.rol, true);
    });
    connect(m_filtre, &FiltreCipleri::temizleSecildi, this, [this] {
        m_c->personelFiltreleriTemizle(m_konfig.rol, false);
    });
    connect(m_filtre, &FiltreCipleri::grupSecildi, this, [this](const QString &ad) {
        m_c->filterPersonelByGrup(m_konfig.rol, ad);
    });
    connect(m_filtre, &FiltreCipleri::etiketSecildi, this, [this](const QString &kod) {
        m_c->filterPersonelByEtiket(m_konfig.rol, kod);
    });
    return m_filtre;
}

// The bar over the ticked rows, made with the first tick: hidden until then.
void PersonelYonetimiTemplate::secimCubugu()
{
    // The bar is appended to the filter widget's own column, so showing or hiding it moves the
    // list below without touching the page layout. The method must run only once; refreshSecim
    // ensures this by testing m_secimBar, which is set here.
    QVBoxLayout *column = m_filtre->kolon();
    auto *barHost = new QWidget(m_filtre);
    m_secimBar = new QWidget(barHost);
    m_secimBar->setObjectName(QStringLiteral("secimBar"));
    m_secimBar->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the background on the bar alone; a rule without a selector would pass
    // down to the label and the buttons inside it.
    m_secimBar->setStyleSheet(QStringLiteral("#secimBar { background: %1; border-radius: 10px; }")
                                  .arg(AppTheme::css(withOpacity(m_konfig.renk, 0.10))));
    auto *bar = new QHBoxLayout(m_secimBar);
    bar->setContentsMargins(12, 4, 8, 4);
    auto *tick = new QLabel(m_secimBar);
    tick->setPixmap(Icons::pixmap(Fa::listCheck, 16, m_konfig.renk));
    bar->addWidget(tick);
    m_secimText = new QLabel(m_secimBar);
    m_secimText->setObjectName(QStringLiteral("secimSayisi"));
    m_secimText->setStyleSheet(
        QStringLiteral("font-weight: 700; color: %1;").arg(AppTheme::css(m_konfig.renk)));
    bar->addWidget(m_secimText, 1);
    // Makes one button at the bar's right end, in the order of the calls below. The tip is read as
    // UTF-8 because it holds Turkish letters, while the object name is plain Latin-1. The action
    // is bound to this widget, so it is dropped when the page goes.
    const auto buton = [&](const IconGlyph &icon,
                           const QColor &color,
                           const char *tip,
                           const char *name,
                           auto run) {
        QToolButton *b = ikonButonu(icon, color, QString::fromUtf8(tip), 18, m_secimBar);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QToolButton::clicked, this, run);
        bar->addWidget(b);
    };
    buton(Fa::tag, m_konfig.renk, "Etiket Ata", "secimEtiket", [this] { showTopluEtiket(); });
    buton(Fa::folderOpen, m_konfig.renk, "Gruba Ata", "secimGrup", [this] { showTopluGrup(); });
    buton(Fa::trashCan, QColor(0xFFF44336), "Sil", "secimSil", [this] { showTopluSil(); });
    // Clears the selection in the controller; the bar hides when the empty list comes back to
    // refreshSecim.
    buton(Fa::xmark, AppTheme::textGray(), "İptal", "secimIptal", [this] {
        m_c->personelSecimiTemizle(m_konfig.rol);
    });
    auto *barLayout = new QHBoxLayout(barHost);
    barLayout->setContentsMargins(12, 0, 12, 0);
    barLayout->addWidget(m_secimBar);
    column->addWidget(barHost);
    // Remembers the outer widget, as that is the one refreshSecim shows and hides. Hiding just the
    // inner bar would leave the host in the column and with it the column's spacing.
    m_secimBar->setProperty("host", QVariant::fromValue<QObject *>(barHost));
}

// Passes both active filters, the search text and the available groups and tags in one go. The
// order of the braces must match the fields that goster expects.
void PersonelYonetimiTemplate::rebuildChips()
{
    const KurumKullaniciController::PersonelDurumu *d = m_c->personel(m_konfig.rol);
    m_filtre->goster(
        {d->grupFiltresi(), d->etiketFiltresi(), d->arama(), d->gruplar(), d->ozelEtiketler()});
}

void PersonelYonetimiTemplate::refreshRows()
{
    // The rows go in first, since refreshState decides by the model's row count and would
    // otherwise judge the old list.
    m_model->setRows(m_c->rolListesi(m_konfig.rol)());
    refreshState();
}

// Runs after new rows and after each change of the loading flag, because the page shown in the
// stack depends on both.
void PersonelYonetimiTemplate::refreshState()
{
    ListeParcalari::yiginDurumu(m_stack, m_c->yukleniyor(), m_model->rowCount());
}

void PersonelYonetimiTemplate::refreshSecim()
{
    const QList<qint64> &ids = m_c->personel(m_konfig.rol)->secim();
    // The model is updated before the early return below, so clearing the last tick reaches the
    // cards even when no bar was ever made.
    m_model->setSecili(ids);
    // While nothing has been ticked there is no bar to build or hide. Once built it stays and is
    // only shown or hidden: three ids give "3 seçili", and an empty list hides the host.
    if (!m_secimBar) {
        if (ids.isEmpty())
            return;
        secimCubugu();
    }
    m_secimText->setText(QString::number(ids.size()) + QStringLiteral(" seçili"));
    if (auto *host = qobject_cast<QWidget *>(m_secimBar->property("host").value<QObject *>()))
        host->setVisible(!ids.isEmpty());
}

// The row must be valid, which the click handler has checked. popup() returns at once, so the
// entries run after this method has ended; that is why find is captured by value and carries the
// id instead of the row.
void PersonelYonetimiTemplate::openMenu(int row, const QPoint &globalPos)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("personelSatirMenusu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const qint64 id = m_model->kart(row).id;
    // The row is looked up again when an entry is chosen: the list may have changed.
    const auto find = [this, id] {
        // A card opened at row 3 may sit at row 0 after a reload; the search by id then gives 0.
        // If the account has left the list the result is -1 and the chosen entry does nothing.
        for (int r = 0; r < m_model->rowCount(); ++r) {
            if (m_model->kart(r).id == id)
                return r;
        }
        return -1;
    };
    menu->addAction(Icons::icon(Fa::penToSquare, AppTheme::textDark()),
                    QStringLiteral("Düzenle"),
                    this,
                    [this, find] {
                        if (const int r = find(); r >= 0)
                            showForm(m_model->row(r));
                    });
    menu->addAction(Icons::icon(Fa::key, AppTheme::textDark()),
                    QStringLiteral("Şifre Değiştir"),
                    this,
                    [this, find] {
                        if (const int r = find(); r >= 0)
                            showSifre(r);
                    });
    menu->addSeparator();
    menu->addAction(
        Icons::icon(Fa::trashCan, QColor(0xFFF44336)), QStringLiteral("Sil"), this, [this, find] {
            if (const int r = find(); r >= 0)
                showSil(r);
        });
    menu->popup(globalPos);
}

namespace {
// The common way to show a dialog: null is accepted and ignored, and the dialog deletes itself on
// closing, so no caller keeps a pointer. open() is window-modal and does not block, so code after
// a call runs while the dialog is still on screen.
void ac(QDialog *d)
{
    if (!d)
        return;
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
}
} // namespace

// Without a row the form adds an account, with one it edits that record.
void PersonelYonetimiTemplate::showForm(const std::optional<Json> &row)
{
    ac(PersonelFormDialog::ac(m_c, m_konfig, row, this));
}

// The row is read unchecked here and in showSifre and showSil, so callers must pass an index below
// the model's row count. The dialog is given the record, not the index, which a later refresh
// could shift.
void PersonelYonetimiTemplate::showDetay(int row)
{
    QDialog *d = PersonelDialoglari::detay(m_c, m_konfig, m_model->row(row), this);
    ac(d);
}

void PersonelYonetimiTemplate::showSifre(int row)
{
    ac(PersonelDialoglari::sifre(m_c, m_konfig, m_model->row(row), this));
}

void PersonelYonetimiTemplate::showSil(int row)
{
    ac(PersonelDialoglari::sil(m_c, m_konfig, m_model->row(row), this));
}

// The bulk dialogs receive no ids, only the controller and the role, since the selection is kept
// in the controller.
void PersonelYonetimiTemplate::showTopluSil()
{
    ac(PersonelDialoglari::topluSil(m_c, m_konfig, this));
}

void PersonelYonetimiTemplate::showTopluGrup()
{
    ac(PersonelDialoglari::topluGrup(m_c, m_konfig, this));
}

void PersonelYonetimiTemplate::showTopluEtiket()
{
    ac(PersonelDialoglari::topluEtiket(m_c, m_konfig, this));
}

void PersonelYonetimiTemplate::showGrupYonet()
{
    ac(PersonelDialoglari::grupYonet(m_c, m_konfig, this));
}

void PersonelYonetimiTemplate::showOzelEtiketler()
{
    ac(PersonelDialoglari::ozelEtiketler(m_c, m_konfig, this));
}

void PersonelYonetimiTemplate::showCsv()
{
    ac(PersonelDialoglari::csv(m_c, m_konfig, this));
}

void PersonelYonetimiTemplate::showArama()
{
    ac(PersonelDialoglari::arama(m_c, m_konfig, this));
}
