/*
 * Builds the question bank screen from one input record, either with two tabs for questions and
 * assignments or as a single section. A read gathers the category filter, the difficulty code and
 * the search text, fills the list model and switches a stack between loading, list and empty. The
 * selection is a set of question ids kept on the view, apart from the rows, and is pushed to the
 * model when it or the rows change. Adding questions is left to SoruEkleYollari, which calls
 * sorulariYukle afterwards. After a wait, a QPointer shows whether the view still exists before a
 * member is touched.
 */
#include "sorubankas_editor_view.h"

#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "services/api_services/soru_bankasi_api_service.h"
#include "sorubankas_atama_view.h"
#include "sorubankas_atamalar_sayfasi.h"
#include "sorubankas_ekle_yollari.h"
#include "sorubankas_istatistik_cache.h"
#include "sorubankas_kategori_alanlari.h"
#include "sorubankas_marketplace_view.h"
#include "sorubankas_ogrenci_sayfalari.h"
#include "sorubankas_soru_kart.h"
#include "sorubankas_ui.h"
#include "widgets/app_shell.h"
#include "widgets/icon_tab_bar.h"
#include "widgets/overlay/confirm_dialog.h"

#include <QCoroSignal>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The round shape comes from editing the style text of a shared accent button: a radius of 23 is
// half of the minimum height of 46. The replacement matches the exact text "border-radius: 10px",
// so if SB::accentButton words its style differently, the button silently keeps its own corners.
QPushButton *fab(QWidget *parent)
{
    QPushButton *b = SB::accentButton(Fa::plus, QStringLiteral("Soru Ekle"), parent);
    b->setObjectName(QStringLiteral("soruEkleFab"));
    b->setMinimumHeight(46);
    b->setStyleSheet(b->styleSheet().replace(QStringLiteral("border-radius: 10px"),
                                             QStringLiteral("border-radius: 23px")));
    return b;
}
} // namespace

// The comparison is exact and case-sensitive. An unknown or empty code is no error: it ends at the
// last line as UserRole::kurum, as does the code "kurum" itself.
UserRole SorubankasEditorView::rolFromString(const QString &rol)
{
    if (rol == u"ogrenci")
        return UserRole::ogrenci;
    if (rol == u"veli")
        return UserRole::veli;
    if (rol == u"danisman")
        return UserRole::danisman;
    if (rol == u"ogretmen")
        return UserRole::ogretmen;
    if (rol == u"admin")
        return UserRole::admin;
    return UserRole::kurum;
}

SorubankasEditorView::SorubankasEditorView(Girdi girdi, QWidget *parent)
    : QWidget(parent)
    , m_girdi(std::move(girdi))
    , m_filtre(new SoruKategoriSecimi(this))
    , m_model(new SoruListModel(this))
    , m_istatistik(new SoruIstatistikCache(this))
    , m_yollar(new SoruEkleYollari(this))
{
    setObjectName(QStringLiteral("sorubankasEditor"));
    m_model->setKullanici(m_girdi.rol, m_girdi.kullaniciId);
    // No section means the tabbed form. In that case `s` falls back to sorular, but the branches
    // below test `tabs` first, so the fallback does not choose a layout.
    const std::optional<SoruBankasiSection> section = m_girdi.section;
    const bool tabs = !section;
    const SoruBankasiSection s = section.value_or(SoruBankasiSection::sorular);

    QString title = QStringLiteral("Soru Bankası");
    QStringList trail{QStringLiteral("Soru Bankası")};
    bool withFab = true;
    bool withAdd = true;
    // The tab bar has to exist before AppShell::fill, which receives it, while the stack it drives
    // is made later inside the shell's body. In the other branches m_tabs stays null, and
    // aktifSekme relies on that.
    if (tabs) {
        trail = {QStringLiteral("Akademik")};
        m_tabs = new IconTabBar;
        m_tabs->setObjectName(QStringLiteral("editorSekmeleri"));
        m_tabs->addTab(Icons::icon(Fa::bookOpen, Qt::white), QStringLiteral("Sorular"));
        m_tabs->addTab(Icons::icon(Fa::paperPlaneRegular, Qt::white), QStringLiteral("Atamalarım"));
        m_tabs->setExpanding(true);
        SB::styleAppBarTabs(m_tabs);
    } else if (s == SoruBankasiSection::atamalarim) {
        title = QStringLiteral("Atamalarım");
        withFab = false;
    } else if (s == SoruBankasiSection::ekle) {
        title = QStringLiteral("Soru Ekle");
        withFab = false;
        withAdd = false;
    } else {
        title = s == SoruBankasiSection::sorular ? QStringLiteral("Sorular")
                                                 : QStringLiteral("Soru Bankası");
    }

    QList<QWidget *> actions;
    // With a registered navigation controller the section opens through it; without one the
    // marketplace view opens by itself for the current owner. The controller is looked up at the
    // click, so one registered after this constructor is still found.
    const SBTopAction market{Fa::store, QStringLiteral("Marketplace"), [this] {
                                 if (auto nav = SoruBankasiNavController::registered())
                                     nav->open(SoruBankasiSection::marketplace);
                                 else
                                     SorubankasMarketplaceView::ac(sahip());
                             }};
    actions.append(market.appBarButton());
    const SBTopAction zirve{Fa::trophy, QStringLiteral("Zirve"), [] {
                                if (auto nav = SoruBankasiNavController::registered())
                                    nav->open(SoruBankasiSection::zirve);
                                else if (AppNavigator *app = AppNavigator::active())
                                    app->push(SoruOgrenciSayfalari::kZirve,
                                              QVariant::fromValue(SoruZirveArgs{}));
                            }};
    actions.append(zirve.appBarButton());
    if (withAdd) {
        const SBTopAction add{Fa::plus, QStringLiteral("Soru Ekle"), [this] {
                                  m_yollar->ekleMenuAc();
                              }};
        actions.append(add.appBarButton());
    }
    QPushButton *floating = nullptr;
    if (withFab) {
        floating = fab(nullptr);
        connect(floating, &QPushButton::clicked, this, [this] { m_yollar->ekleMenuAc(); });
    }
    AppShell *shell = AppShell::fill(this,
                                     {title,
                                      trail,
                                      rolFromString(m_girdi.rol),
                                      nullptr,
                                      actions,
                                      m_tabs,
                                      m_girdi.standalone,
                                      floating});
    // The body is made in the frame: a built tree moved in is styled again.
    QWidget *yer = shell->body();
    // Exactly one page goes into this layout: the tab stack, the assignments, the adding page or
    // the question list. A section that has no branch of its own, such as marketplace, gets the
    // question list.
    auto *icerik = new QVBoxLayout(yer);
    icerik->setContentsMargins(0, 0, 0, 0);
    icerik->setSpacing(0);
    if (tabs) {
        m_tabStack = new QStackedWidget(yer);
        m_tabStack->addWidget(sorularSayfasi(m_tabStack));
        m_atamalar = new SoruAtamalarSayfasi(m_girdi.rol, m_girdi.kullaniciId, m_tabStack);
        m_tabStack->addWidget(m_atamalar);
        icerik->addWidget(m_tabStack);
        // Connected before the start tab is chosen, so that setCurrentIndex(1) also moves the
        // stack. Made after that call, the connection would miss the change and leave "Atamalarım"
        // marked above the questions. The stack's pages must keep the order of the tabs.
        connect(m_tabs, &QTabBar::currentChanged, m_tabStack, &QStackedWidget::setCurrentIndex);
        if (m_girdi.atamalarTab)
            m_tabs->setCurrentIndex(1);
    } else if (s == SoruBankasiSection::atamalarim) {
        m_atamalar = new SoruAtamalarSayfasi(m_girdi.rol, m_girdi.kullaniciId, yer);
        icerik->addWidget(m_atamalar);
    } else if (s == SoruBankasiSection::ekle) {
        icerik->addWidget(m_yollar->ekleSayfasi());
    } else {
        icerik->addWidget(sorularSayfasi(yer));
    }

    // Only the filter's levels and, where that page exists, the assignments are requested here.
    // The questions are not read by this constructor, so the list page opens on its empty text
    // until a search, "Filtrele" or a difficulty chip calls sorulariYukle.
    Guarded::start(m_filtre->seviyeleriYukle());
    if (m_atamalar)
        Guarded::start(m_atamalar->yukle());
}

SorubankasEditorView::~SorubankasEditorView() = default;

// Gives -1 for a view that shows a single section, since it has no tab bar. Otherwise 0 is the
// questions and 1 the assignments.
int SorubankasEditorView::aktifSekme() const
{
    return m_tabs ? m_tabs->currentIndex() : -1;
}

QWidget *SorubankasEditorView::sorularSayfasi(QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QStringLiteral("sorularSayfasi"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(16, 14, 16, 0);
    column->setSpacing(10);
    column->addWidget(filtreCubugu(page));
    column->addWidget(seciliBari(page));

    // The pages are addressed by number in durumuGoster, so the order in which they are added
    // matters: 0 is loading, 1 the list and 2 the empty text.
    m_durum = new QStackedWidget(page);
    m_durum->addWidget(new SBLoading(QStringLiteral("Sorular yükleniyor…"), m_durum));
    m_liste = new SoruListView(m_durum);
    m_delegate = new SoruKartDelegate(m_istatistik, m_liste);
    m_liste->setModel(m_model);
    m_liste->setItemDelegate(m_delegate);
    // Answer figures are read for the cards in view only.
    m_liste->setGorunenIstegi(
        [this](const QModelIndex &index) { m_istatistik->oran(m_model->soru(index.row()).id); });
    m_durum->addWidget(m_liste);
    QPushButton *add = SB::accentButton(Fa::plus, QStringLiteral("Soru Ekle"));
    add->setObjectName(QStringLiteral("bosSoruEkle"));
    connect(add, &QPushButton::clicked, this, [this] { m_yollar->ekleMenuAc(); });
    m_durum->addWidget(
        new SBEmptyState(Fa::bookOpenReader,
                         QStringLiteral("Henüz soru yok"),
                         QStringLiteral("Filtreyle banka içinde arayın veya yeni soru ekleyin.\n"
                                        "CSV/PDF içe aktarımı da kullanabilirsiniz."),
                         add,
                         m_durum));
    column->addWidget(m_durum, 1);

    // Card heights can change in bursts. Starting a running QTimer begins its 30 ms again, so ten
    // changes that come 5 ms apart lead to one relayout, 30 ms after the last of them, instead of
    // ten.
    auto *relayout = new QTimer(this);
    relayout->setSingleShot(true);
    relayout->setInterval(30);
    connect(relayout, &QTimer::timeout, m_liste, &SoruListView::yenidenYerlestir);
    connect(m_delegate, &SoruKartDelegate::yukseklikDegisti, relayout, qOverload<>(&QTimer::start));
    // Closes the loop of the answer figures: a card in view asks the cache for its rate, and when
    // the cache reports a result the model refreshes, so the cards can be painted with it.
    connect(m_istatistik, &SoruIstatistikCache::hazir, m_model, &SoruListModel::yenile);
    connect(
        m_delegate, &SoruKartDelegate::secimDegisti, this, &SorubankasEditorView::secimDegistir);
    connect(m_delegate, &SoruKartDelegate::silIstendi, this, [this](qint64 id) {
        Guarded::start(sil(id));
    });
    // The delegate reports an id, not a row, since rows shift when the list is read again. The row
    // is looked up at the moment of the request, and an id that has left the list is ignored.
    connect(m_delegate, &SoruKartDelegate::benzerIstendi, this, [this](qint64 id) {
        const int row = m_model->satir(id);
        if (row >= 0)
            Guarded::start(m_yollar->benzerSoruUret(m_model->soru(row)));
    });
    connect(m_delegate, &SoruKartDelegate::gorselIstendi, this, [this](const QString &url) {
        m_yollar->gorselBuyut(url);
    });
    // Called last, when all three pages are in the stack. With no rows and no read running it
    // picks the empty page; otherwise the stack would stay on its first page, the loading one.
    durumuGoster();
    return page;
}

QWidget *SorubankasEditorView::filtreCubugu(QWidget *parent)
{
    QFrame *bar = SB::card(parent);
    bar->setObjectName(QStringLiteral("filtreCubugu"));
    // The card's style rule is bound to the object name sbCard. As the name was just changed, the
    // selector has to be changed with it, or the rule would no longer match this frame.
    bar->setStyleSheet(
        bar->styleSheet().replace(QStringLiteral("#sbCard"), QStringLiteral("#filtreCubugu")));
    auto *column = new QVBoxLayout(bar);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(10);
    column->addWidget(
        new SoruKategoriAlanlari(m_filtre, SoruKategoriAlanlari::Dizilim::row, false, bar));
    auto *search = new QHBoxLayout;
    search->setSpacing(10);
    // The search field alone is made apart: made in place, it draws its hint clipped.
    m_arama = new SBSearchField(QStringLiteral("Soru metni ara…"));
    connect(m_arama, &SBSearchField::submitted, this, [this] { Guarded::start(sorulariYukle()); });
    search->addWidget(m_arama, 1);
    QPushButton *filtrele = SB::accentButton(Fa::filter, QStringLiteral("Filtrele"), bar);
    filtrele->setObjectName(QStringLiteral("filtrele"));
    connect(filtrele, &QPushButton::clicked, this, [this] { Guarded::start(sorulariYukle()); });
    search->addWidget(filtrele);
    column->addLayout(search);
    auto *chips = new QHBoxLayout;
    chips->setSpacing(8);
    const struct
    {
        const char *label;
        const char *kod;
        IconGlyph icon;
    } kChips[] = {{"Tümü", "", {}},
                  {"Kolay", "kolay", Fa::seedling},
                  {"Orta", "orta", Fa::scaleBalanced},
                  {"Zor", "zor", Fa::fire}};
    // The code is stored as a property on the chip, and zorlukSec compares against that property
    // to mark the chosen one. The click handler keeps its own QString copy, because the loop
    // variable and the array are gone by the time a chip is clicked.
    for (const auto &c : kChips) {
        auto *chip = new SBFilterChip(QString::fromUtf8(c.label), c.icon, bar);
        chip->setProperty("kod", QString::fromLatin1(c.kod));
        connect(chip, &SBFilterChip::clicked, this, [this, kod = QString::fromLatin1(c.kod)] {
            zorlukSec(kod);
        });
        chips->addWidget(chip);
        m_chips << chip;
    }
    chips->addStretch(1);
    column->addLayout(chips);
    for (SBFilterChip *chip : std::as_const(m_chips))
        chip->setSelected(chip->property("kod").toString() == m_zorluk);
    return bar;
}

// The counter label must be made before seciliYenile runs at the end, because that method checks
// only the bar for null and then writes to the label. That call also hides the bar while nothing
// is selected.
QWidget *SorubankasEditorView::seciliBari(QWidget *parent)
{
    m_seciliBar = new QFrame(parent);
    m_seciliBar->setObjectName(QStringLiteral("seciliBar"));
    m_seciliBar->setStyleSheet(
        SB::sheet(QStringLiteral("#seciliBar { background: #F3E8FF; border-radius: 12px; }")));
    auto *row = new QHBoxLayout(m_seciliBar);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(10);
    m_seciliSayi = new QLabel(m_seciliBar);
    m_seciliSayi->setObjectName(QStringLiteral("seciliSayi"));
    m_seciliSayi->setAlignment(Qt::AlignCenter);
    m_seciliSayi->setMinimumSize(30, 30);
    m_seciliSayi->setStyleSheet(QStringLiteral("background: #A435F0; color: white; border-radius: "
                                               "8px; font-weight: 700; padding: 0 6px;"));
    row->addWidget(m_seciliSayi);
    row->addWidget(SB::heading(QStringLiteral("soru seçildi"), 14, m_seciliBar), 1);
    QPushButton *temizle = SB::textButton(Fa::eraser, QStringLiteral("Temizle"), m_seciliBar);
    temizle->setObjectName(QStringLiteral("temizle"));
    connect(temizle, &QPushButton::clicked, this, &SorubankasEditorView::secimiTemizle);
    row->addWidget(temizle);
    QPushButton *ata
        = SB::accentButton(Fa::paperPlaneRegular, QStringLiteral("Öğrencilere Ata"), m_seciliBar);
    ata->setObjectName(QStringLiteral("ogrencilereAta"));
    connect(ata, &QPushButton::clicked, this, &SorubankasEditorView::ogrencilereAta);
    row->addWidget(ata);
    seciliYenile();
    return m_seciliBar;
}

// The one place where a changed selection reaches the screen: the bar's visibility, its count and
// the marks in the model. The bar is null in sections without a question list, while the model
// exists in each of them.
void SorubankasEditorView::seciliYenile()
{
    if (m_seciliBar) {
        m_seciliBar->setVisible(!m_secili.isEmpty());
        m_seciliSayi->setText(QString::number(m_secili.size()));
    }
    m_model->setSecili(m_secili);
}

void SorubankasEditorView::durumuGoster()
{
    if (!m_durum)
        return;
    // Loading wins over the row count, so old rows are hidden during a new read. With no read
    // running, 3 rows give page 1 and 0 rows give page 2.
    m_durum->setCurrentIndex(m_yukleniyor ? 0 : m_model->rowCount() > 0 ? 1 : 2);
}

// Reads up to 100 questions for the filter as it stands at the call. Several reads may overlap,
// for example two quick chip clicks, and the answer to the latest one is the one that reaches the
// list.
QCoro::Task<> SorubankasEditorView::sorulariYukle()
{
    SoruBankasiFiltre f;
    const SoruKategori k = m_filtre->secim();
    f.seviyeId = k.seviyeId();
    f.dersId = k.dersId();
    f.konuId = k.konuId();
    f.zorluk = m_zorluk;
    f.q = m_arama ? m_arama->text().trimmed() : QString();
    // Each read takes a number. If read 1 is waiting when read 2 starts, m_okuma becomes 2; the
    // answer to read 1 then finds 1 != 2 and leaves. It does not clear m_yukleniyor on the way
    // out, because read 2 still owns the loading state.
    const quint64 okuma = ++m_okuma;
    m_yukleniyor = true;
    durumuGoster();
    QPointer<SorubankasEditorView> self(this);
    QCoro::Task<SoruBankasiApiService::SoruSayfasi> call = SoruBankasiApiService::liste(100, f);
    SoruBankasiApiService::SoruSayfasi sayfa = co_await std::move(call);
    // `self` must be tested first: m_okuma is a member, and reading it after the view has been
    // destroyed would touch freed memory.
    if (!self || okuma != m_okuma)
        co_return;
    m_model->setSorular(std::move(sayfa.sorular));
    // The selection survives a new read, so the marks are given to the model again after its rows
    // were replaced. Ids outside the new rows stay in m_secili and count in the bar.
    m_model->setSecili(m_secili);
    m_yukleniyor = false;
    durumuGoster();
}

void SorubankasEditorView::secimDegistir(qint64 soruId)
{
    // QSet::remove returns whether the id was there. One call thus covers both directions: a
    // selected question is taken out, and one that was not selected goes in.
    if (!m_secili.remove(soruId))
        m_secili.insert(soruId);
    seciliYenile();
}

void SorubankasEditorView::secimiTemizle()
{
    m_secili.clear();
    seciliYenile();
}

void SorubankasEditorView::zorlukSec(const QString &kod)
{
    // Stored before the read is started, because sorulariYukle takes the difficulty from m_zorluk
    // and not from the chips.
    m_zorluk = kod;
    for (SBFilterChip *chip : std::as_const(m_chips))
        chip->setSelected(chip->property("kod").toString() == kod);
    Guarded::start(sorulariYukle());
}

void SorubankasEditorView::ogrencilereAta()
{
    // Takes the selected questions in list order and as copies. The selection may hold ids from an
    // earlier filter; with 5 ids selected and 2 of them in the current list, 2 questions are sent
    // and the message names 2.
    QList<Soru> sorular;
    for (const Soru &s : m_model->sorular()) {
        if (m_secili.contains(s.id))
            sorular << s;
    }
    if (sorular.isEmpty()) {
        SB::snackInfo(QStringLiteral("Eksik"), QStringLiteral("Listede seçili soru yok"));
        return;
    }
    const int n = int(sorular.size());
    QPointer<SorubankasEditorView> self(this);
    SorubankasAtamaView::ac(
        {m_girdi.rol, m_girdi.kullaniciId, m_girdi.kullaniciAd, sorular}, [self, n](bool basarili) {
            // The assignment view can end after this one is gone, hence the QPointer. A result of
            // false keeps the selection, so the user can try again without picking the questions
            // anew.
            if (!self || !basarili)
                return;
            self->secimiTemizle();
            if (self->m_atamalar)
                Guarded::start(self->m_atamalar->yukle());
            showSBSnack(QString::number(n) + QStringLiteral(" soru öğrencilere gönderildi."),
                        QStringLiteral("Atama başarılı"));
        });
}

// Asks first, deletes on the server and then reads the list again. The id is carried through the
// waits rather than the row, which a read in between could have moved.
QCoro::Task<> SorubankasEditorView::sil(qint64 soruId)
{
    const int row = m_model->satir(soruId);
    // The row is checked before the model is asked for its question, since satir gives a negative
    // number for an id that is not listed. A question the model does not allow to be deleted ends
    // here without a message.
    if (row < 0 || !m_model->silinebilir(m_model->soru(row)))
        co_return;
    QPointer<SorubankasEditorView> self(this);
    QPointer<ConfirmDialog> dialog = new ConfirmDialog(QStringLiteral("Soru silinsin mi?"),
                                                       QString(),
                                                       QStringLiteral("Sil"),
                                                       window(),
                                                       QStringLiteral("İptal"),
                                                       QColor::fromRgba(0xFFE53935));
    // Deleted after its answer: deleted on close, it would drop the
    // queued resumption of this coroutine.
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (dialog)
        dialog->deleteLater();
    if (!self || result != QDialog::Accepted)
        co_return;
    const bool silindi = co_await SoruBankasiApiService::sil(soruId);
    if (!self)
        co_return;
    if (silindi)
        SB::snackSuccess(QStringLiteral("Silindi"), QStringLiteral("Soru silindi"));
    else
        SB::snackError(QStringLiteral("Hata"), QStringLiteral("Soru silinemedi"));
    // Runs after a failed deletion too, so the list shows what the server holds in either case.
    co_await sorulariYukle();
}
