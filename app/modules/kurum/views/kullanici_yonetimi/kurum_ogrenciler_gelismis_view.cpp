/*
 * Shows the students as a card list with statistics, filter chips and a floating button, and opens
 * the dialogs that act on them. The constructor builds the widgets and then subscribes to the
 * controller's values; a change there runs the matching refresh method, while user actions go to
 * the controller instead of straight to the widgets. m_model stands between the two and holds the
 * rows that card clicks and menus are resolved against. A row number holds only until the next
 * list change, so work that waits for the user keeps the student's id.
 */
#include "kurum_ogrenciler_gelismis_view.h"

#include "filtre_cipleri.h"
#include "liste_parcalari.h"
#include "ogrenci_csv_dialog.h"
#include "ogrenci_detay_sheet.h"
#include "ogrenci_dialoglari.h"
#include "ogrenci_form_dialog.h"
#include "ogrenci_form_secicileri.h"
#include "ogrenci_kart_delegate.h"
#include "ogrenci_list_model.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "models/model_json.h"
#include "modules/kurum/controllers/kurum_kullanici_controller.h"
#include "modules/kurum/views/kart/liste_parcalari.h"
#include "modules/kurum/views/kurum_ui.h"
#include "modules/ortak/views/ortak_gorsel.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/app_shell.h"
#include "widgets/busy_button.h"
#include "widgets/empty_state.h"
#include "widgets/flow_layout.h"
#include "widgets/network_image_cache.h"
#include "widgets/overlay/confirm_dialog.h"
#include "widgets/wrap_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
using ListeParcalari::filtreCip;
} // namespace

KurumOgrencilerGelismisView::KurumOgrencilerGelismisView(bool isRoute, QWidget *parent)
    : QWidget(parent)
    , m_c(KurumKullaniciController::bul())
{
    setObjectName(QStringLiteral("kurumOgrencilerView"));
    // Made without a parent: the frame takes it in through config.floatingActionButton, and
    // refreshFab() later reaches the frame as its parent.
    m_fabHost = new QWidget;
    auto *fabLayout = new QHBoxLayout(m_fabHost);
    fabLayout->setContentsMargins(0, 0, 0, 0);
    // Its look is in the application's sheet, under its name: a sheet of its
    // own was styled again as the button moved into the frame.
    m_fab = new QPushButton(m_fabHost);
    m_fab->setObjectName(QStringLiteral("ogrenciFab"));
    fabLayout->addWidget(m_fab);
    m_fab->setCursor(Qt::PointingHandCursor);
    m_fab->setIcon(Icons::icon(MaterialIcon::checklist, Qt::white));
    // The selection is read at the moment of the click, so one connection serves both uses of the
    // button; refreshFab() keeps the label in step with it.
    connect(m_fab, &QPushButton::clicked, this, [this] {
        if (m_c->seciliOgrenciler().isEmpty())
            showOgrenciFormu(std::nullopt);
        else
            showTopluIslemDialog();
    });

    QToolButton *ara
        = ikonButonu(Fa::magnifyingGlass, Qt::white, QStringLiteral("Öğrenci Ara"), 18);
    ara->setObjectName(QStringLiteral("ogrenciAra"));
    connect(ara, &QToolButton::clicked, this, &KurumOgrencilerGelismisView::showAramaDialog);
    QToolButton *yenile = ikonButonu(Fa::arrowsRotate, Qt::white, QStringLiteral("Yenile"), 18);
    yenile->setObjectName(QStringLiteral("ogrenciYenile"));
    connect(yenile, &QToolButton::clicked, this, &KurumOgrencilerGelismisView::refresh);
    QToolButton *menu = ikonButonu(MaterialIcon::moreVert, Qt::white, QStringLiteral("Diğer"), 20);
    menu->setObjectName(QStringLiteral("ogrenciMenu"));
    // The menu is a child of the button because setMenu() does not take ownership of it.
    auto *popup = new QMenu(menu);
    popup->addAction(
        QStringLiteral("CSV ile Toplu Ekle"), this, [this] { OgrenciCsvDialog::ac(m_c, this); });
    popup->addAction(
        QStringLiteral("Grup Yönetimi"), this, &KurumOgrencilerGelismisView::showGrupYonetDialog);
    popup->addAction(QStringLiteral("Gelişmiş Filtreler"),
                     this,
                     &KurumOgrencilerGelismisView::showFiltrelerDialog);
    menu->setMenu(popup);
    // A click opens the menu directly; the button has no action of its own.
    menu->setPopupMode(QToolButton::InstantPopup);

    AppShell::Config config;
    config.title = QStringLiteral("Öğrenciler");
    config.breadcrumb = {QStringLiteral("Kurum"), QStringLiteral("Kullanıcılar")};
    config.role = UserRole::kurum;
    config.actions = {ara, yenile, menu};
    config.isRoute = isRoute;
    config.floatingActionButton = m_fabHost;
    AppShell *shell = AppShell::fill(this, config);
    // The body is made in the frame: a built tree moved in is styled again.
    QWidget *body = shell->body();
    body->setObjectName(QStringLiteral("ogrencilerBody"));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(6);
    column->addWidget(buildIstatistikler(body));
    column->addWidget(buildFiltreler(body));

    // Model and delegate belong to this view, since an item view takes ownership of neither.
    m_model = new OgrenciListModel(this);
    m_delegate = new OgrenciKartDelegate(this);
    const ListeParcalari::Yigin yigin = ListeParcalari::listeYigini(
        body,
        QStringLiteral("ogrenci"),
        m_model,
        m_delegate,
        KurumUi::leaf(),
        QStringLiteral("Öğrenci Listesi Boş\n\nKurumunuza henüz kayıtlı öğrenci "
                       "bulunmuyor.\nYeni öğrenci ekleyerek başlayın."),
        MaterialIcon::school);
    m_stack = yigin.yigin;
    m_list = yigin.list;
    connect(m_delegate,
            &OgrenciKartDelegate::tiklandi,
            this,
            [this](int row, OgrenciKartDelegate::Alan a, const QPoint &pos) {
                onCard(row, int(a), pos);
            });
    // A loaded photo changes nothing in the model, so no row would be repainted by itself; the
    // whole viewport is asked to. With m_list as context the connection to the shared cache ends
    // with the list.
    connect(&NetworkImageCache::instance(), &NetworkImageCache::finished, m_list, [this] {
        m_list->viewport()->update();
    });

    column->addWidget(m_stack, 1);

    // Subscribed only after the widgets are made: refreshRows() needs m_model and m_stack,
    // rebuildChips() needs m_filtre and refreshFab() needs the button's host.
    m_c->ogrenciler.subscribe(this, [this] { refreshRows(); });
    m_c->yukleniyor.subscribe(this, [this] { refreshState(); });
    m_c->gruplar.subscribe(this, [this] { rebuildChips(); });
    m_c->seciliGrup.subscribe(this, [this] { rebuildChips(); });
    m_c->seciliEtiket.subscribe(this, [this] { rebuildChips(); });
    m_c->aramaMetni.subscribe(this, [this] { rebuildChips(); });
    // The ticks live in the controller. The model gets a copy for drawing, and the button changes
    // its label with the number of them.
    m_c->seciliOgrenciler.subscribe(this, [this] {
        m_model->setSecili(m_c->seciliOgrenciler());
        refreshFab();
    });
    // Puts in the values as they stand now; the subscriptions above take care of later changes.
    m_model->setSecili(m_c->seciliOgrenciler());
    refreshRows();
    rebuildChips();
    refreshFab();
    ListeParcalari::listeEkrani(
        this, m_c, [this] { m_c->listeyiAc(KurumKullaniciController::kOgrenci); });
}

KurumOgrencilerGelismisView::~KurumOgrencilerGelismisView() = default;

QWidget *KurumOgrencilerGelismisView::buildIstatistikler(QWidget *parent)
{
    // The statistics go in as the observable itself, not as a value read with (), which is why
    // this view has no subscription of its own for them.
    return ListeParcalari::istatistikBandi({{QStringLiteral("Toplam"),
                                             QStringLiteral("Toplam"),
                                             QColor(0xFF2196F3),
                                             MaterialIcon::school,
                                             {QStringLiteral("toplam_ogrenci")}},
                                            {QStringLiteral("İyi"),
                                             QStringLiteral("İyi"),
                                             QColor(0xFF4CAF50),
                                             Fa::faceSmile,
                                             {QStringLiteral("iyi_ogrenci")}},
                                            {QStringLiteral("Takipte"),
                                             QStringLiteral("Takipte"),
                                             QColor(0xFFFF9800),
                                             Fa::eye,
                                             {QStringLiteral("takipte_ogrenci")}},
                                            {QStringLiteral("Riskli"),
                                             QStringLiteral("Riskli"),
                                             QColor(0xFFF44336),
                                             MaterialIcon::warning,
                                             {QStringLiteral("riskli_ogrenci")}},
                                            {QStringLiteral("Online"),
                                             QStringLiteral("Online"),
                                             QColor(0xFF9C27B0),
                                             MaterialIcon::public_,
                                             {QStringLiteral("online_ogrenci")}}},
                                           m_c->istatistikler,
                                           parent);
}

QWidget *KurumOgrencilerGelismisView::buildFiltreler(QWidget *parent)
{
    // No click changes the band directly: it goes to the controller, and the changed values come
    // back through the subscriptions to rebuildChips().
    m_filtre = new FiltreCipleri(KurumUi::leaf(), QStringLiteral("Filtre aktif: "), parent);
    // "Tümü" and "Temizle" reach the same method with different arguments, so they need separate
    // connections.
    connect(m_filtre, &FiltreCipleri::tumuSecildi, this, [this] { m_c->filtreleriTemizle(true); });
    connect(m_filtre, &FiltreCipleri::temizleSecildi, this, [this] { m_c->filtreleriTemizle(); });
    connect(m_filtre, &FiltreCipleri::grupSecildi, this, [this](const QString &ad) {
        m_c->filterByGrup(ad);
    });
    connect(m_filtre, &FiltreCipleri::etiketSecildi, this, [this](const QString &kod) {
        m_c->filterByEtiket(kod);
    });
    return m_filtre;
}

// Custom tags are offered in the filters sheet only.
void KurumOgrencilerGelismisView::rebuildChips()
{
    // Filled by position, so the order must match FiltreCipleri::Durum: group, tag, search text,
    // groups, custom tags. Four controller values lead here, and goster() works out whether the
    // chips have to be built again or only their selection moves.
    m_filtre->goster(
        {m_c->seciliGrup(), m_c->seciliEtiket(), m_c->aramaMetni(), m_c->gruplar(), {}});
}

void KurumOgrencilerGelismisView::refreshRows()
{
    // The time is read once, so all rows are set against the same moment.
    m_model->setRows(m_c->ogrenciler(), Clock::now());
    // Must follow setRows(), as the state depends on the new row count.
    refreshState();
}

void KurumOgrencilerGelismisView::refreshState()
{
    // Loading and row count are passed together because either can change alone: a reload may
    // start with rows still shown, and an empty reply leaves the count at 0.
    ListeParcalari::yiginDurumu(m_stack, m_c->yukleniyor(), m_model->rowCount());
}

void KurumOgrencilerGelismisView::refreshFab()
{
    const qsizetype n = m_c->seciliOgrenciler().size();
    // With nothing ticked the button adds a student.
    m_fab->setText(n > 0 ? QStringLiteral("Toplu İşlem (%1)").arg(n)
                         : QStringLiteral("Öğrenci Ekle"));
    m_fab->setIcon(
        Icons::icon(n > 0 ? MaterialIcon::checklist : MaterialIcon::personAdd, Qt::white));
    // The frame places its button when it resizes; a new label moves it here.
    m_fabHost->adjustSize();
    // The position is counted back from the host's new size, so adjustSize() has to come first. In
    // a frame 800 wide, a host 180 wide goes to x = 800 - 180 - 16 = 604. Before the host has a
    // parent there is nothing to place it in.
    if (QWidget *frame = m_fabHost->parentWidget()) {
        m_fabHost->move(frame->width() - m_fabHost->width() - 16,
                        frame->height() - m_fabHost->height() - 16);
    }
}

void KurumOgrencilerGelismisView::refresh()
{
    m_c->listeyiYenile(KurumKullaniciController::kOgrenci);
}

void KurumOgrencilerGelismisView::onCard(int row, int alan, const QPoint &globalPos)
{
    // The row comes in from a signal, so it is checked against the present model before kart(row)
    // is read.
    if (row < 0 || row >= m_model->rowCount())
        return;
    switch (OgrenciKartDelegate::Alan(alan)) {
    case OgrenciKartDelegate::Alan::secim:
        // The card is not ticked here: the controller's selection changes, and its subscription
        // passes the new set to the model.
        m_c->toggleOgrenciSecim(m_model->kart(row).id);
        break;
    case OgrenciKartDelegate::Alan::menu:
        openMenu(row, globalPos);
        break;
    case OgrenciKartDelegate::Alan::avatar:
        // A photo opens its preview and stops here; an avatar without one falls through and opens
        // the details like the rest of the card.
        if (const OgrenciKarti &k = m_model->kart(row); !k.fotoUrl.isEmpty()) {
            OgrenciDialoglari::fotoOnizleme(this, k.fotoUrl, k.ad);
            break;
        }
        [[fallthrough]];
    case OgrenciKartDelegate::Alan::kart:
    case OgrenciKartDelegate::Alan::dugme: // the card has none
    case OgrenciKartDelegate::Alan::alt:
        // The details run as a coroutine that this plain method starts and does not wait for.
        Guarded::start(OgrenciDetay::goster(m_c, m_model->kart(row).id, window()));
        break;
    }
}

void KurumOgrencilerGelismisView::openMenu(int row, const QPoint &globalPos)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ogrenciSatirMenusu"));
    // popup() returns while the menu is still open, so the menu has to delete itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The list may be loaded again while the menu is open, and row 5 may then be another student.
    // The entries therefore keep the id and look for its row when they are chosen.
    const qint64 id = m_model->kart(row).id;
    const std::pair<const char *, const char *> entries[] = {
        {"Düzenle", "duzenle"},
        {"Grup Değiştir", "grup"},
        {"Etiket Değiştir", "etiket"},
        {"Hedef Ata", "hedef"},
        {"Ders Ata", "ders"},
        {"Şifre Değiştir", "sifre"},
    };
    for (const auto &[label, value] : entries) {
        const QString v = QString::fromLatin1(value);
        menu->addAction(QString::fromUtf8(label), this, [this, id, v] {
            // The return ends the search at the first match, before the handler's effects could
            // matter to the loop. If the student has left the list meanwhile, nothing happens.
            for (int r = 0; r < m_model->rowCount(); ++r) {
                if (m_model->kart(r).id == id)
                    return handleOgrenciMenu(r, v);
            }
        });
    }
    menu->addSeparator();
    QAction *sil = menu->addAction(Icons::icon(MaterialIcon::delete_, KurumUi::brick()),
                                   QStringLiteral("Sil"));
    connect(sil, &QAction::triggered, this, [this, id] {
        for (int r = 0; r < m_model->rowCount(); ++r) {
            if (m_model->kart(r).id == id)
                return handleOgrenciMenu(r, QStringLiteral("sil"));
        }
    });
    menu->popup(globalPos);
}

// `value` is one of the keys given out in openMenu(). Editing and deleting open their dialogs
// through their own methods and return; the other keys leave a dialog in `d`, which is opened at
// the end. An unknown key leaves `d` null and does nothing.
void KurumOgrencilerGelismisView::handleOgrenciMenu(int row, const QString &value)
{
    // Both are references into the model and hold only while its rows stand, so they are for use
    // within this call and not for keeping in a callback.
    const OgrenciKarti &k = m_model->kart(row);
    const Json &r = m_model->row(row);
    OgrenciIslemDialog *d = nullptr;
    if (value == QLatin1String("duzenle")) {
        showOgrenciFormu(r);
        return;
    }
    if (value == QLatin1String("grup")) {
        // A given student makes this the dialog for that one; showTopluIslemDialog() passes
        // std::nullopt for the ticked ones instead.
        d = OgrenciDialoglari::grup(
            m_c,
            OgrenciGrup{
                k.id, k.ad, ModelJson::text(r, "grup_adi"), ModelJson::text(r, "grup_renk")},
            this);
    } else if (value == QLatin1String("etiket")) {
        d = OgrenciDialoglari::etiket(m_c, k.id, k.ad, this);
    } else if (value == QLatin1String("hedef")) {
        d = OgrenciDialoglari::hedefAta(m_c, k.id, k.ad, this);
    } else if (value == QLatin1String("ders")) {
        d = OgrenciDialoglari::dersAta(m_c, k.id, k.ad, this);
    } else if (value == QLatin1String("sifre")) {
        d = OgrenciDialoglari::sifre(m_c, k.id, k.ad, this);
    } else if (value == QLatin1String("sil")) {
        confirmDelete(row);
        return;
    }
    if (!d)
        return;
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
}

void KurumOgrencilerGelismisView::showOgrenciFormu(const std::optional<Json> &row)
{
    // Without a row the form is for a new student, as the floating button asks; with one it is for
    // editing that student.
    OgrenciIslemDialog *d = OgrenciDialoglari::ogrenciFormu(m_c, row, this);
    // open() does not wait for the dialog to close and the pointer is not kept, so the dialog has
    // to delete itself.
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
}

void KurumOgrencilerGelismisView::confirmDelete(int row)
{
    const OgrenciKarti &k = m_model->kart(row);
    // The reply can come after the rows were replaced, so the callback works on copies of the id
    // and the controller pointer and uses neither `k` nor `this`.
    const qint64 id = k.id;
    auto c = m_c;
    // The list and the statistics are asked again once the reply is in, whatever it said.
    OgrenciIslemDialog *d = OgrenciDialoglari::silmeOnayi(
        QStringLiteral("Silme Onayı"),
        ModelJson::text(m_model->row(row), "ad_soyad") + QStringLiteral(" silinsin mi?"),
        KurumUi::brick(),
        [c, id]() -> QCoro::Task<bool> {
            const bool ok = co_await c->kullaniciSil(id);
            // Both reloads are started and not awaited: the dialog gets its answer without waiting
            // for them.
            Guarded::start(c->loadFiltrelenmisOgrenciler());
            Guarded::start(c->loadIstatistikler());
            co_return ok;
        },
        this);
    d->setObjectName(QStringLiteral("ogrenciSilDialog"));
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
}

void KurumOgrencilerGelismisView::showAramaDialog()
{
    auto c = m_c;
    // Opens with the search in force, so that it can be refined or emptied. The callback needs
    // only the controller; the list and the chips follow through their subscriptions.
    OgrenciIslemDialog *d = OgrenciDialoglari::aramaDialogu(
        QStringLiteral("Öğrenci Ara"),
        QStringLiteral("İsim, okul, telefon..."),
        m_c->aramaMetni(),
        [c](const QString &text) { c->searchOgrenci(text); },
        this);
    d->setObjectName(QStringLiteral("aramaDialog"));
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
}

void KurumOgrencilerGelismisView::showFiltrelerDialog()
{
    auto *d = new QDialog(this);
    d->setObjectName(QStringLiteral("filtrelerDialog"));
    d->setWindowTitle(QStringLiteral("Gelişmiş Filtreler"));
    d->setMinimumWidth(420);
    auto *column = new QVBoxLayout(d);
    column->setContentsMargins(20, 18, 20, 16);
    auto *title = new QLabel(QStringLiteral("Gelişmiş Filtreler"));
    title->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 700;"));
    column->addWidget(title);
    column->addWidget(new QLabel(QStringLiteral("Etiket")));
    auto *tags = new QWidget;
    auto *tagFlow = new FlowLayout(tags, 8);
    tagFlow->setContentsMargins(0, 0, 0, 0);
    for (const KurumKullaniciController::Etiket &e : m_c->tumEtiketler()) {
        // The chips here are made unselected, so the sheet does not mark the filter in force; the
        // band on the page does that.
        AtlasChip *chip = filtreCip(e.bilgi.ad,
                                    e.bilgi.renk,
                                    false,
                                    OgrenciKarti::etiketIconu(e.bilgi.ozel ? QString() : e.kod));
        chip->setObjectName(QStringLiteral("filtre_etiket_") + e.kod);
        const QString kod = e.kod;
        // A choice takes effect at once and closes the sheet, so one opening sets one filter.
        // `kod` is copied because the click comes after the loop has ended.
        connect(chip, &QPushButton::clicked, d, [this, d, kod] {
            m_c->filterByEtiket(kod);
            d->accept();
        });
        tagFlow->addWidget(chip);
    }
    // Added once it is filled; addWidget() makes the container, and with it its chips, part of the
    // dialog.
    column->addWidget(tags);
    column->addWidget(new QLabel(QStringLiteral("Grup")));
    auto *groups = new QWidget;
    auto *groupFlow = new FlowLayout(groups, 8);
    groupFlow->setContentsMargins(0, 0, 0, 0);
    for (const Json &g : m_c->gruplar()) {
        const QString ad = ModelJson::text(g, "grup_adi");
        AtlasChip *chip = filtreCip(QStringLiteral("%1 (%2)").arg(ad).arg(
                                        ModelJson::safeInt(json::member(g, "ogrenci_sayisi"))),
                                    KurumKullaniciController::renk(ModelJson::text(g, "grup_renk")),
                                    false);
        // `ad` is copied for the same reason as the tag's code: `g` does not outlive the loop.
        connect(chip, &QPushButton::clicked, d, [this, d, ad] {
            m_c->filterByGrup(ad);
            d->accept();
        });
        groupFlow->addWidget(chip);
    }
    column->addWidget(groups);
    auto *temizle = new QPushButton(QStringLiteral("Tüm filtreleri temizle"));
    temizle->setObjectName(QStringLiteral("tumFiltreleriTemizle"));
    connect(temizle, &QPushButton::clicked, d, [this, d] {
        m_c->filtreleriTemizle();
        d->accept();
    });
    column->addWidget(temizle, 0, Qt::AlignCenter);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
}

void KurumOgrencilerGelismisView::showTopluIslemDialog()
{
    // The count below assumes at least one ticked student, so with none the dialog does not open
    // at all.
    if (m_c->seciliOgrenciler().isEmpty())
        return;
    auto *d = new QDialog(this);
    d->setObjectName(QStringLiteral("topluIslemDialog"));
    d->setWindowTitle(QStringLiteral("Toplu İşlem"));
    d->setMinimumWidth(360);
    auto *column = new QVBoxLayout(d);
    column->setContentsMargins(20, 18, 20, 16);
    // Count and summary are read once. open() makes the dialog modal to its window, so no card
    // behind it can be ticked by hand while they are shown.
    auto *title = new QLabel(
        QStringLiteral("Toplu İşlem (%1 öğrenci)").arg(m_c->seciliOgrenciler().size()));
    title->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 700;"));
    column->addWidget(title);
    auto *ozet = new WrapLabel(OgrenciDialoglari::secimOzeti(*m_c));
    column->addWidget(ozet);
    // Captures by reference, which holds because it is called only before this method returns. The
    // click handler inside it runs later and therefore copies `d` and `run`.
    const auto entry = [&](const IconGlyph &icon,
                           const QString &text,
                           const QColor &color,
                           const char *name,
                           auto run) {
        auto *b = new QPushButton(Icons::icon(icon, color), text);
        b->setObjectName(QString::fromLatin1(name));
        // The hover shade is the entry's own colour at 8 percent opacity, so a red entry gets a
        // reddish one.
        b->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 10px 12px; "
                                        "color: %1; background: transparent; border: none; "
                                        "border-radius: 10px; }"
                                        "QPushButton:hover { background: %2; }")
                             .arg(AppTheme::css(color), AppTheme::css(withOpacity(color, 0.08))));
        // The dialog closes first, so the one opened by `run` does not stack on it. Deletion on
        // close waits for the event loop, which keeps `run` alive until it is done.
        connect(b, &QPushButton::clicked, d, [d, run] {
            d->accept();
            run();
        });
        column->addWidget(b);
    };
    auto c = m_c;
    // Turns null when the view is destroyed. The entries that open a further dialog need the view
    // as its parent and check for that first.
    QPointer<KurumOgrencilerGelismisView> self(this);
    entry(MaterialIcon::folder,
          QStringLiteral("Gruba Ata"),
          AppTheme::textDark(),
          "topluGrup",
          [self, c] {
              if (!self)
                  return;
              // std::nullopt in place of a student means the ticked ones, which is why no id is
              // passed.
              auto *g = OgrenciDialoglari::grup(c, std::nullopt, self);
              g->setAttribute(Qt::WA_DeleteOnClose);
              g->open();
          });
    entry(
        Fa::tag, QStringLiteral("Etiket Güncelle"), AppTheme::textDark(), "topluEtiket", [self, c] {
            if (!self)
                return;
            // Like the group entry, but the name has a parameter of its own here and stays empty,
            // as no single student is meant.
            auto *e = OgrenciDialoglari::etiket(c, std::nullopt, QString(), self);
            e->setAttribute(Qt::WA_DeleteOnClose);
            e->open();
        });
    // Needs the controller alone, so there is no check of `self`. The emptied selection comes back
    // through its subscription, which clears the ticks and turns the button back to adding a
    // student.
    entry(MaterialIcon::cancel,
          QStringLiteral("Seçimi Temizle"),
          KurumUi::brick(),
          "secimiTemizle",
          [c] { c->secimiTemizle(); });
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
}

void KurumOgrencilerGelismisView::showGrupYonetDialog()
{
    // Nothing is refreshed from here: when m_c->gruplar changes, its subscription rebuilds the
    // chips.
    auto *d = OgrenciDialoglari::grupOlustur(m_c, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
}
