/*
 * Lets the user put a printable test together: a pool list filled by a filtered fetch, the test
 * itself beside it or behind a tab, and two buttons that turn the test into a PDF. The test model
 * is the centre. Adding, removing and dragging change only that model, and its signals run
 * testDegisti, which copies the records to the navigation controller, refreshes the ticks in the
 * pool and then the counts, pages and buttons. A new view starts from the title and records the
 * controller holds. Fetching and PDF building are coroutines, so each checks that the view still
 * exists before touching it after a wait.
 */
#include "sorubankas_test_olusturucu_view.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "platform/file_dialogs.h"
#include "platform/print_service.h"
#include "services/api_services/soru_bankasi_api_service.h"
#include "services/pdf/pdf_error.h"
#include "services/pdf/pdf_file.h"
#include "sorubankas_kategori.h"
#include "sorubankas_kategori_alanlari.h"
#include "sorubankas_nav.h"
#include "sorubankas_test_pdf.h"
#include "sorubankas_ui.h"
#include "theme/app_typography.h"
#include "widgets/app_shell.h"

#include <QCoroFuture>
#include <QCoroSignal>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabBar>
#include <QVBoxLayout>
#include <QtConcurrentRun>

namespace {
// From this width on the two panels stand side by side: 699 still shows the tabs, 700 shows both
// panels.
constexpr int kWide = 700;
constexpr int kTestAra = 6;    // space under a card
constexpr int kTestDugme = 28; // add and remove buttons

QFont testMetinFont()
{
    return AppTypography::font(13);
}
QFont testAltFont()
{
    return AppTypography::font(12);
}
// Both delegates derive their fixed row height from this, so it must measure the same font that
// ikiSatirMetin draws with. A line spacing of 17 gives 34.
int ikiSatir()
{
    return QFontMetrics(testMetinFont()).lineSpacing() * 2;
}

// The card every row of the two lists stands on.
QRect testKarti(SBKartDelegate::Kart &kart, const QRect &row, QStyle::State state)
{
    // The gap belongs to the row, not to the card, so callers place icons and text from the
    // returned card; centring on the row would put them 3 pixels too low.
    const QRect card = row.adjusted(0, 0, 0, -kTestAra);
    kart.kutu(card,
              SB::color(SB::kCard),
              (state & QStyle::State_HasFocus) ? SB::color(SB::kAccent) : SB::color(SB::kLine),
              10);
    return card;
}

// The question text cut to two lines at the left of `r`; the height used.
int ikiSatirMetin(SBKartDelegate::Kart &kart, const QRect &r, const QString &text)
{
    return kart.metin(r,
                      SBKartDelegate::satirlar(text, testMetinFont(), r.width(), 2),
                      testMetinFont(),
                      SB::color(SB::kText));
}
} // namespace

// Answers only the "in the test" role here, after checking the row because testte is asked by
// plain row number. Other roles, and indexes out of range, go to the base class.
QVariant TestHavuzModel::data(const QModelIndex &index, int role) const
{
    if (role == TestteRole && index.isValid() && index.row() < size())
        return testte(index.row());
    return RecordListModel::data(index, role);
}

void TestHavuzModel::setTestte(const QSet<qint64> &ids)
{
    // The new set is stored before any signal goes out, so a view that reads the model during
    // dataChanged sees the new state, while the old set stays at hand for the comparison.
    const QSet<qint64> eski = std::exchange(m_testte, ids);
    for (int i = 0; i < size(); ++i) {
        const qint64 id = at(i).id;
        // Only rows whose membership flipped are announced. Going from {1, 2} to {2, 3} repaints
        // the rows of 1 and 3 and leaves 2 alone.
        if (eski.contains(id) != m_testte.contains(id))
            Q_EMIT dataChanged(index(i), index(i), {TestteRole});
    }
}

Qt::ItemFlags TestSoruModel::flags(const QModelIndex &index) const
{
    // The invalid index stands for the space outside the items. It alone takes drops, while the
    // rows can be dragged but not dropped on, so a question lands between others and never on one.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled
           | Qt::ItemNeverHasChildren;
}

// Carries the id of the first index as decimal text, 42 as "42", and not its row, so that
// dropEvent can look up where the question stands at the time of the drop. One index is enough
// because the list uses single selection. A null result means there is nothing to drag.
QMimeData *TestSoruModel::mimeData(const QModelIndexList &indexes) const
{
    if (indexes.isEmpty() || !indexes.first().isValid())
        return nullptr;
    auto *data = new QMimeData;
    data->setData(kMime, QByteArray::number(at(indexes.first().row()).id));
    return data;
}

// Accepts one top-level row at a time and refuses the rest with false. The destination is a gap
// counted before the move, as Qt defines it: in a list of four, 4 means after the last row.
bool TestSoruModel::moveRows(const QModelIndex &sourceParent,
                             int sourceRow,
                             int count,
                             const QModelIndex &destinationParent,
                             int destinationChild)
{
    if (sourceParent.isValid() || destinationParent.isValid() || count != 1)
        return false;
    return moveRecord(sourceRow, destinationChild);
}

// Scans from the top, since rows shift with each move or removal and no index by id is kept here.
// Returns -1 for an id not in the test, which callers use both to refuse duplicates and to reject
// stale drops.
int TestSoruModel::satir(qint64 id) const
{
    for (int i = 0; i < size(); ++i) {
        if (at(i).id == id)
            return i;
    }
    return -1;
}

QSet<qint64> TestSoruModel::idler() const
{
    QSet<qint64> out;
    for (const Soru &s : records())
        out.insert(s.id);
    return out;
}

TestHavuzDelegate::TestHavuzDelegate(QObject *parent)
    : SBKartDelegate(parent)
{
    // Adds up the offsets used in yerlestir: top margin, two text lines, gap, one small line,
    // bottom margin and the space under the card. Line spacings of 17 and 15 give 8 + 34 + 2 + 15
    // + 8 + 6 = 73. A change to the layout there has to be made here too, or text is cut off. Rows
    // with a one-line question keep the same height.
    setSabitYukseklik(8 + ikiSatir() + 2 + QFontMetrics(testAltFont()).lineSpacing() + 8
                      + kTestAra);
}

void TestHavuzDelegate::yerlestir(Kart &kart,
                                  const QModelIndex &index,
                                  const QRect &row,
                                  QStyle::State state) const
{
    // The cast is unchecked, so this delegate may only serve a view placed directly on a
    // TestHavuzModel; a proxy model in between would break it.
    const auto *model = static_cast<const TestHavuzModel *>(index.model());
    const Soru &s = model->at(index.row());
    const QRect card = testKarti(kart, row, state);
    const QRect dugme(
        card.right() - 8 - kTestDugme, card.center().y() - kTestDugme / 2, kTestDugme, kTestDugme);
    // The text runs from 12 pixels inside the card to 8 pixels before the button. On a card 300
    // wide starting at 0 the button begins at 263, which leaves 263 - 8 - 12 = 243 for the text.
    const QRect yazi(card.left() + 12, card.top() + 8, dugme.left() - 8 - card.left() - 12, 0);
    const int h = ikiSatirMetin(kart, yazi, s.soruMetni);
    const QFont alt = testAltFont();
    const QString altYazi
        = SoruTipKod::label(s.tip) + QStringLiteral(" · ") + SoruZorlukKod::label(s.zorluk);
    // Placed below the height really used, so the type and difficulty line moves up when the
    // question needs one line only.
    kart.metin(QRect(yazi.left(), yazi.top() + h + 2, yazi.width(), 0),
               {QFontMetrics(alt).elidedText(altYazi, Qt::ElideRight, yazi.width())},
               alt,
               SB::color(SB::kSecondary));
    // A question already in the test gets a tick with target 0 instead of ekle, so clicking the
    // tick does not ask for a second copy.
    if (model->testte(index.row())) {
        kart.ikon(dugme, Fa::check, QColor::fromRgba(0xFF2E7D32), 16, 0, QStringLiteral("Testte"));
    } else {
        kart.ikon(dugme,
                  Fa::circlePlus,
                  QColor::fromRgba(0xFF1E88E5),
                  20,
                  ekle,
                  QStringLiteral("Teste ekle"));
        kart.hedef = ekle; // Space on the card adds it
    }
}

TestSoruDelegate::TestSoruDelegate(QObject *parent)
    : SBKartDelegate(parent)
{
    // Margins of 10 above and below two text lines, plus the space under the card: with a line
    // spacing of 17 that is 10 + 34 + 10 + 6 = 60.
    setSabitYukseklik(10 + ikiSatir() + 10 + kTestAra);
}

void TestSoruDelegate::yerlestir(Kart &kart,
                                 const QModelIndex &index,
                                 const QRect &row,
                                 QStyle::State state) const
{
    const Soru &s = static_cast<const TestSoruModel *>(index.model())->at(index.row());
    const QRect card = testKarti(kart, row, state);
    // The circle shows the position in the test, counted from 1. It comes from the row and not
    // from the question, so a moved question takes the number of its new place.
    const QRect daire(card.left() + 10, card.center().y() - 13, 26, 26);
    kart.daire(daire,
               SB::color(SB::kAccentTint),
               QString::number(index.row() + 1),
               AppTypography::font(12, 700),
               SB::color(SB::kAccent));
    // The grip is laid out before the remove button because the button is measured from its left
    // edge. It has target 0 and serves as a hint; what makes a row draggable is the flag set in
    // TestSoruModel::flags.
    const QRect tutamak(card.right() - 8 - 16, card.center().y() - 10, 16, 20);
    kart.ikon(tutamak,
              Fa::gripVertical,
              SB::color(SB::kHint),
              14,
              0,
              QStringLiteral("Sıralamak için tutup sürükleyin"));
    const QRect dugme(tutamak.left() - 4 - kTestDugme,
                      card.center().y() - kTestDugme / 2,
                      kTestDugme,
                      kTestDugme);
    kart.ikon(dugme,
              Fa::circleMinus,
              QColor::fromRgba(0xFFE53935),
              20,
              cikar,
              QStringLiteral("Testten çıkar"));
    // QRect::right() is the last pixel inside the rectangle, so adding 11 leaves a gap of 10. With
    // the card at 0 the circle covers 10 to 35 and the text starts at 46.
    const int x = daire.right() + 11;
    const QRect yazi(x, card.top() + 10, dugme.left() - 6 - x, 0);
    // Measured before drawing so that a short question can be centred in the two-line space: one
    // line of 17 is shifted down by (34 - 17) / 2 = 8. Font, width and line limit have to match
    // ikiSatirMetin, or the shift no longer fits what is drawn.
    const int h = SBKartDelegate::satirlar(s.soruMetni, testMetinFont(), yazi.width(), 2).size()
                  * QFontMetrics(testMetinFont()).lineSpacing();
    ikiSatirMetin(kart, yazi.translated(0, (ikiSatir() - h) / 2), s.soruMetni);
}

// Turns a point into the gap where a dropped question goes. Over row 2 the upper half gives 2 and
// the lower half 3; a point on no row gives the row count, which is the end of the list.
int TestSoruListesi::hedefSatir(const QPoint &point) const
{
    const QModelIndex index = indexAt(point);
    if (!index.isValid())
        return model()->rowCount();
    return point.y() < visualRect(index).center().y() ? index.row() : index.row() + 1;
}

void TestSoruListesi::dragEnterEvent(QDragEnterEvent *event)
{
    if (!event->mimeData()->hasFormat(TestSoruModel::kMime)) {
        event->ignore();
        return;
    }
    QListView::dragEnterEvent(event);
    // Accepted after the base class has set up its drag state, so that a refusal there does not
    // stand for a drag that carries the test's own format.
    event->acceptProposedAction();
}

void TestSoruListesi::dropEvent(QDropEvent *event)
{
    const QByteArray id = event->mimeData()->data(TestSoruModel::kMime);
    const auto *test = static_cast<const TestSoruModel *>(model());
    // The source row is looked up by id at drop time. Data without an id, or an id no longer in
    // the test, gives -1 and the drop is ignored.
    const int eski = id.isEmpty() ? -1 : test->satir(id.toLongLong());
    if (eski < 0) {
        event->ignore();
        return;
    }
    // The move is the model's; the drag removes nothing.
    event->setDropAction(Qt::MoveAction);
    event->accept();
    // Both numbers describe the list before the move: dragging the first question below the third
    // sends 0 and 3. The view's tasi does the actual move.
    Q_EMIT tasindi(eski, hedefSatir(event->position().toPoint()));
    // The base dropEvent is not called, so its closing work is done here. Without it the list
    // would stay in its dragging state and could keep scrolling or show a stale drop marker.
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
}

SorubankasTestOlusturucuView::SorubankasTestOlusturucuView(bool route, QWidget *parent)
    : QWidget(parent)
    , m_filtre(new SoruKategoriSecimi(this))
    , m_havuz(new TestHavuzModel(this))
    , m_test(new TestSoruModel(this))
{
    setObjectName(QStringLiteral("testOlusturucuView"));
    const auto nav = SoruBankasiNavController::to();
    // Loaded before the model's signals are connected further down. Otherwise testDegisti would
    // run here, while the buttons and stacks it updates do not exist yet.
    m_test->setRecords(nav->testSorulari());
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(16, 12, 16, 0);
    column->setSpacing(10);
    m_baslik = new QLineEdit(nav->testBasligi(), body);
    m_baslik->setObjectName(QStringLiteral("testBasligi"));
    m_baslik->setAccessibleName(QStringLiteral("Test başlığı"));
    m_baslik->setMaxLength(120);
    m_baslik->setMinimumHeight(38);
    m_baslik->setStyleSheet(
        SB::sheet(QStringLiteral("QLineEdit { background: #FAFBFC; border: 1px solid "
                                 "#E6E8EB; border-radius: 10px; padding: 0 10px; }")));
    // Each edit goes straight to the controller, so the title needs no saving step when the view
    // closes. Connected after the stored title is set, so filling the field does not write it
    // back.
    connect(m_baslik, &QLineEdit::textChanged, this, [](const QString &text) {
        SoruBankasiNavController::to()->testBasligi = text;
    });
    auto *titleBox = new QVBoxLayout;
    titleBox->setSpacing(4);
    titleBox->addWidget(SB::secondary(QStringLiteral("Test başlığı"), body));
    titleBox->addWidget(m_baslik);
    column->addLayout(titleBox);
    m_sekmeler = new QTabBar(body);
    m_sekmeler->setObjectName(QStringLiteral("testSekmeleri"));
    m_sekmeler->addTab(QString());
    m_sekmeler->addTab(QString());
    m_sekmeler->setExpanding(true);
    // Connected after both tabs are added, because QTabBar emits currentChanged for the first tab,
    // and yerlesim would then use panels that have not been created.
    connect(m_sekmeler, &QTabBar::currentChanged, this, [this] { yerlesim(); });
    column->addWidget(m_sekmeler);
    m_havuzPanel = havuzPanel();
    m_testPanel = testPanel();
    auto *middle = new QHBoxLayout;
    middle->setSpacing(12);
    middle->addWidget(m_havuzPanel, 1);
    auto *divider = new QFrame(body);
    divider->setObjectName(QStringLiteral("testAyrac"));
    divider->setFixedWidth(1);
    divider->setStyleSheet(SB::sheet(QStringLiteral("background: #E6E8EB;")));
    middle->addWidget(divider);
    middle->addWidget(m_testPanel, 1);
    column->addLayout(middle, 1);

    auto *bottom = new QFrame(body);
    bottom->setObjectName(QStringLiteral("testAlt"));
    bottom->setStyleSheet(SB::sheet(
        QStringLiteral("#testAlt { background: white; border-top: 1px solid #E6E8EB; }")));
    auto *row = new QHBoxLayout(bottom);
    row->setContentsMargins(0, 10, 0, 12);
    m_soruPdf = SB::outlinedButton(Fa::filePdfRegular, QStringLiteral("Soru PDF"), bottom);
    m_soruPdf->setObjectName(QStringLiteral("soruPdf"));
    m_cevapPdf = SB::accentButton(Fa::book, QStringLiteral("Cevap Anahtarlı PDF"), bottom);
    m_cevapPdf->setObjectName(QStringLiteral("cevapPdf"));
    connect(m_soruPdf, &QPushButton::clicked, this, [this] { Guarded::start(pdfOlustur(false)); });
    connect(m_cevapPdf, &QPushButton::clicked, this, [this] { Guarded::start(pdfOlustur(true)); });
    row->addWidget(m_soruPdf, 1);
    row->addWidget(m_cevapPdf, 1);
    column->addWidget(bottom);
    m_yanyana = divider;

    AppShell::fill(this,
                   {QStringLiteral("Test Oluşturucu"),
                    {QStringLiteral("Soru Bankası")},
                    UserRole::kurum,
                    body,
                    {},
                    nullptr,
                    route,
                    nullptr});
    Guarded::start(m_filtre->seviyeleriYukle());
    // What the test holds decides the ticks, the tab count and the buttons.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_test, signal, this, &SorubankasTestOlusturucuView::testDegisti);
    // rowsMoved has other parameters than the two signals above, so its pointer type does not fit
    // into that list and it is connected on its own. It is needed because the controller keeps the
    // order too.
    connect(
        m_test, &QAbstractItemModel::rowsMoved, this, &SorubankasTestOlusturucuView::testDegisti);
    connect(
        m_test, &QAbstractItemModel::modelReset, this, &SorubankasTestOlusturucuView::testDegisti);
    // A new pool changes neither the test nor the ticks' source, so the counts and pages are
    // refreshed without going through testDegisti.
    connect(m_havuz,
            &QAbstractItemModel::modelReset,
            this,
            &SorubankasTestOlusturucuView::durumuGoster);
    durumuGoster();
    yerlesim();
}

QWidget *SorubankasTestOlusturucuView::havuzPanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("havuzPanel"));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *alanlar
        = new SoruKategoriAlanlari(m_filtre, SoruKategoriAlanlari::Dizilim::grid, false, panel);
    QPushButton *getir = SB::accentButton(Fa::magnifyingGlass, QStringLiteral("Getir"));
    getir->setObjectName(QStringLiteral("getir"));
    connect(getir, &QPushButton::clicked, this, [this] { Guarded::start(havuzYukle()); });
    alanlar->setEk(getir);
    column->addWidget(alanlar);
    m_havuzStack = new QStackedWidget(panel);
    // The order in which pages are added is fixed by durumuGoster, which picks them by number: 0
    // loading, 1 empty, 2 the list.
    m_havuzStack->addWidget(new SBLoading(QStringLiteral("Yükleniyor…")));
    QLabel *empty = SB::secondary(QStringLiteral("Havuz boş — filtre seçin"));
    empty->setAlignment(Qt::AlignCenter);
    m_havuzStack->addWidget(empty);
    auto *delegate = new TestHavuzDelegate(this);
    m_havuzListe = delegate->liste(m_havuz, QStringLiteral("havuzListesi"), panel);
    m_havuzListe->setAccessibleName(QStringLiteral("Havuz"));
    // Reacts to the ekle target only, and checks the row against the current pool before reading
    // the record from it.
    connect(delegate, &SBKartDelegate::tiklandi, this, [this](int row, int hedef) {
        if (hedef == TestHavuzDelegate::ekle && row < m_havuz->size())
            havuzdanEkle(m_havuz->at(row));
    });
    m_havuzStack->addWidget(m_havuzListe);
    column->addWidget(m_havuzStack, 1);
    return panel;
}

QWidget *SorubankasTestOlusturucuView::testPanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("testPanel"));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    m_testStack = new QStackedWidget(panel);
    QLabel *empty = SB::secondary(
        QStringLiteral("Sol panelden + ile soru ekleyin\nSıralamak için tutup sürükleyin"));
    empty->setAlignment(Qt::AlignCenter);
    // Page 0 is the hint and page 1 the list; durumuGoster relies on these numbers.
    m_testStack->addWidget(empty);
    auto *delegate = new TestSoruDelegate(this);
    m_testListe = new TestSoruListesi(panel);
    m_testListe->setObjectName(QStringLiteral("testListesi"));
    m_testListe->setAccessibleName(QStringLiteral("Test"));
    delegate->ayarla(m_testListe, m_test);
    // Single selection matches mimeData, which carries one id. With more rows selected a drag
    // would move just the first.
    m_testListe->setSelectionMode(QAbstractItemView::SingleSelection);
    // InternalMove keeps drops to drags that start in this same list; questions enter the test
    // through the pool's add button.
    m_testListe->setDragDropMode(QAbstractItemView::InternalMove);
    m_testListe->setDefaultDropAction(Qt::MoveAction);
    connect(delegate, &SBKartDelegate::tiklandi, this, [this](int row, int hedef) {
        if (hedef == TestSoruDelegate::cikar)
            cikar(row);
    });
    connect(m_testListe, &TestSoruListesi::tasindi, this, &SorubankasTestOlusturucuView::tasi);
    m_testStack->addWidget(m_testListe);
    column->addWidget(m_testStack, 1);
    return panel;
}

QString SorubankasTestOlusturucuView::baslik() const
{
    return m_baslik->text();
}

void SorubankasTestOlusturucuView::setBaslik(const QString &baslik)
{
    m_baslik->setText(baslik);
}

void SorubankasTestOlusturucuView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool genis = event->size().width() >= kWide;
    // The panels are arranged again only when the width crosses the limit: 650 to 690 changes
    // nothing, 690 to 710 does.
    if (genis != m_genis) {
        m_genis = genis;
        yerlesim();
    }
}

// Wide shows both panels with the divider and ignores the tabs; narrow shows the panel of the
// current tab. The tab index is left untouched while wide, so narrowing the window brings back the
// tab chosen before.
void SorubankasTestOlusturucuView::yerlesim()
{
    m_genis = width() >= kWide;
    m_sekmeler->setVisible(!m_genis);
    m_yanyana->setVisible(m_genis);
    m_havuzPanel->setVisible(m_genis || m_sekmeler->currentIndex() == 0);
    m_testPanel->setVisible(m_genis || m_sekmeler->currentIndex() == 1);
}

// Runs after each insert, removal, move or reset of the test. Code that changes the test model
// therefore need not update the controller, ticks or buttons itself.
void SorubankasTestOlusturucuView::testDegisti()
{
    SoruBankasiNavController::to()->testSorulari = m_test->records();
    m_havuz->setTestte(m_test->idler());
    durumuGoster();
}

void SorubankasTestOlusturucuView::durumuGoster()
{
    m_sekmeler->setTabText(0, QStringLiteral("Havuz (%1)").arg(m_havuz->size()));
    m_sekmeler->setTabText(1, QStringLiteral("Test (%1)").arg(m_test->size()));
    // Loading wins over the content, so a pool that already has questions is hidden while a new
    // fetch runs. After that an empty pool shows its hint and a filled one the list.
    m_havuzStack->setCurrentIndex(m_yukleniyor ? 0 : m_havuz->isEmpty() ? 1 : 2);
    m_testStack->setCurrentIndex(m_test->isEmpty() ? 0 : 1);
    // Both PDF buttons need at least one question and no PDF being built.
    const bool dolu = !m_test->isEmpty() && !m_pdfCalisiyor;
    m_soruPdf->setEnabled(dolu);
    m_cevapPdf->setEnabled(dolu);
}

QCoro::Task<> SorubankasTestOlusturucuView::havuzYukle()
{
    SoruBankasiFiltre f;
    const SoruKategori k = m_filtre->secim();
    f.seviyeId = k.seviyeId();
    f.dersId = k.dersId();
    f.konuId = k.konuId();
    // Numbers the fetches so that only the latest one counts. After two quick presses the calls
    // hold 1 and 2; the answer to 1 finds 2 in m_okuma and is dropped, whichever arrives first.
    const quint64 okuma = ++m_okuma;
    m_yukleniyor = true;
    durumuGoster();
    QPointer<SorubankasTestOlusturucuView> self(this);
    QCoro::Task<SoruBankasiApiService::SoruSayfasi> call = SoruBankasiApiService::liste(200, f);
    SoruBankasiApiService::SoruSayfasi sayfa = co_await std::move(call);
    // The pointer is tested first because m_okuma belongs to the view, which may have been
    // destroyed during the wait.
    if (!self || okuma != m_okuma)
        co_return;
    // Has to be cleared before setRecords: the model reset runs durumuGoster, which would
    // otherwise stay on the loading page.
    m_yukleniyor = false;
    // Set ahead of the records so that the new rows have their ticks the first time they are
    // painted.
    m_havuz->setTestte(m_test->idler());
    m_havuz->setRecords(std::move(sayfa.sorular));
}

void SorubankasTestOlusturucuView::havuzdanEkle(const Soru &soru)
{
    // The pool can still show a question that is in the test, so duplicates are refused here by
    // id. Later lookups by id rely on each question being listed once.
    if (m_test->satir(soru.id) >= 0) {
        SB::snackInfo(QStringLiteral("Zaten var"), QStringLiteral("Bu soru testte mevcut"));
        return;
    }
    m_test->appendRecords({soru});
}

void SorubankasTestOlusturucuView::tasi(int eski, int yeni)
{
    if (eski < 0 || eski >= m_test->size())
        return;
    // The target is a gap, so the size itself is valid and means the end. With 5 questions a
    // target of 9 becomes 5 and -1 becomes 0.
    m_test->moveRecord(eski, std::clamp(yeni, 0, int(m_test->size())));
}

void SorubankasTestOlusturucuView::cikar(int index)
{
    m_test->removeRecordAt(index);
}

QCoro::Task<> SorubankasTestOlusturucuView::pdfOlustur(bool cevapli)
{
    if (m_test->isEmpty()) {
        SB::snackInfo(QStringLiteral("Boş"), QStringLiteral("Önce teste soru ekleyin"));
        co_return;
    }
    // The buttons are disabled while a PDF is built, but a direct call can still get here; a
    // second build is dropped silently.
    if (m_pdfCalisiyor)
        co_return;
    QPointer<SorubankasTestOlusturucuView> self(this);
    // Title and questions are copied before the work starts. The worker thread then uses its own
    // values and never reads the view or its model, and later edits do not change the PDF or its
    // file name.
    const QString baslik = m_baslik->text();
    const QList<Soru> sorular = m_test->records();
    m_pdfCalisiyor = true;
    durumuGoster();
    // The dialog deletes itself when closed, which can happen before the PDF is ready. The
    // QPointer then turns null, and closing the dialog does not stop the build.
    QPointer<SBProgressDialog> progress
        = new SBProgressDialog(QStringLiteral("PDF hazırlanıyor…"), window());
    progress->setAttribute(Qt::WA_DeleteOnClose);
    progress->open();
    QFuture<std::pair<QByteArray, QString>> building
        = QtConcurrent::run([baslik, sorular, cevapli] {
              // Errors are turned into a result on the worker thread: empty bytes plus a message.
              // The code after the wait tells failure from success by the bytes alone.
              try {
                  return std::pair<QByteArray, QString>(
                      SoruTestPdf::olustur(baslik, sorular, cevapli), QString());
              } catch (const PdfError &e) {
                  return std::pair<QByteArray, QString>(QByteArray(), e.message());
              } catch (const std::exception &e) {
                  return std::pair<QByteArray, QString>(QByteArray(), QString::fromUtf8(e.what()));
              }
          });
    const std::pair<QByteArray, QString> built = co_await building;
    // Closed before the view is checked, because the dialog is a child of the window and can
    // outlive the view; returning first would leave it open.
    if (progress)
        progress->done(QDialog::Accepted);
    if (!self)
        co_return;
    // Reset before the result is examined, so the buttons come back after a failed build as well.
    // The delivery sheet below is not covered by this flag.
    m_pdfCalisiyor = false;
    durumuGoster();
    if (built.first.isEmpty()) {
        SB::snackError(QStringLiteral("Hata"), built.second);
        co_return;
    }
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    auto *sheet = new SBBottomSheet(window(), QStringLiteral("PDF hazır"), body);
    // The value serves twice: it completes the button's object name, as in teslim_share, and it is
    // the answer compared after the wait. "save" has no comparison of its own and is handled by
    // the last branch.
    const struct
    {
        IconGlyph icon;
        const char *label;
        const char *value;
    } kChoices[] = {{Fa::print, "Paylaş / Yazdır", "share"},
                    {Fa::floppyDiskSolid, "Farklı Kaydet", "saveAs"},
                    {Fa::download, "Cihaza Kaydet", "save"}};
    for (const auto &c : kChoices) {
        QPushButton *b = SB::outlinedButton(c.icon, QString::fromUtf8(c.label), body);
        b->setObjectName(QStringLiteral("teslim_") + QLatin1String(c.value));
        connect(b, &QPushButton::clicked, sheet, [sheet, v = QString::fromLatin1(c.value)] {
            sheet->finishWith(v);
        });
        column->addWidget(b);
    }
    sheet->show();
    const QVariant choice = co_await qCoro(sheet, &SBBottomSheet::chosen);
    // An invalid variant means that nothing was chosen, and the finished PDF is dropped without a
    // message.
    if (!self || !choice.isValid())
        co_return;
    const QString secim = choice.toString();
    try {
        if (secim == u"share") {
            QCoro::Task<bool> print = PrintService::current()->printPdf(
                built.first, SoruTestPdf::paylasimAdi(baslik, cevapli));
            // Awaited inside the try block so that a PrintError thrown while printing reaches the
            // handler below.
            co_await std::move(print);
        } else if (secim == u"saveAs") {
            const QString folder
                = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            const QString path = FileDialogs::current()->saveFile(
                QStringLiteral("PDF'i kaydet"),
                QDir(folder).filePath(SoruTestPdf::paylasimAdi(baslik, cevapli)),
                QStringLiteral("PDF (*.pdf)"));
            // No path means no file was picked, so it ends without an error or a success message.
            if (path.isEmpty())
                co_return;
            const QFileInfo info(path);
            // The message shows the path that saveUnique returns, not the one picked in the
            // dialog, since the name written may differ.
            const QString written
                = PdfFile::saveUnique(info.absolutePath(), info.fileName(), built.first);
            SB::snackSuccess(QStringLiteral("Kaydedildi"), written, 5000);
        } else {
            const QString folder
                = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            // Saves without asking, in the documents folder, under a name that takes in the
            // current time in milliseconds.
            const QString written = PdfFile::saveUnique(
                folder,
                SoruTestPdf::kayitAdi(baslik, cevapli, Clock::now().toMSecsSinceEpoch()),
                built.first);
            SB::snackSuccess(QStringLiteral("Kaydedildi"), written, 5000);
        }
    } catch (const PdfError &e) {
        SB::snackError(QStringLiteral("Hata"), e.message());
    } catch (const PrintError &e) {
        SB::snackError(QStringLiteral("Hata"), QString::fromUtf8(e.what()));
    }
}

// Opens the page through the active navigator and hands over the callback for when the page
// closes. With no active navigator nothing opens and the callback is not run; an empty callback is
// allowed.
void SorubankasTestOlusturucuView::ac(std::function<void()> closed)
{
    if (AppNavigator *nav = AppNavigator::active())
        nav->push(QStringLiteral("/soru-bankasi/test-olustur"),
                  {},
                  [closed = std::move(closed)](const QVariant &) {
                      if (closed)
                          closed();
                  });
}
