/*
 * Runs a searchable, tabbed list of test documents. The search field, category box and tab bar
 * only write to reactive values; a change in one of these triggers refresh(), which filters the
 * loaded tests anew and shows either the list or a placeholder. Clicks on a card come back from
 * the delegate as a row and an area, and are passed on to the file actions, the favourite toggle
 * or the delete dialog. Whatever changes the library ends in yukle(), which reads the tests again
 * and redraws.
 */
#include "danisman_psikolojik_testler_view.h"

#include "core/preferences.h"
#include "core/user_notifier.h"
#include "modules/ortak/views/danisman/danisman_ui.h"
#include "modules/danisman/services/psikolojik_test_service.h"
#include "psikolojik_test_kart_delegate.h"
#include "psikolojik_test_sayfalari.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/empty_state.h"
#include "widgets/overlay/confirm_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {
// The style sheets below spell the same colour as #6A1B9A, so a change here has to be made there
// too.
const QColor kTestlerPurple(0x6A, 0x1B, 0x9A);
// Placeholder texts, indexed by tab number; their order has to follow the order in which the tabs
// are added.
const QStringList kEmpty{QStringLiteral("Henüz test yok"),
                         QStringLiteral("Favori test yok"),
                         QStringLiteral("Test yok")};
} // namespace

DanismanPsikolojikTestlerView::DanismanPsikolojikTestlerView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("danismanPsikolojikTestlerView"));
    // A QWidget subclass does not paint a style sheet background by itself; without this attribute
    // the colour set next would not appear.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#danismanPsikolojikTestlerView { background: %1; }")
                      .arg(AppTheme::css(AppTheme::backgroundColor())));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 0);
    column->setSpacing(12);

    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("testBaslik"));
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(
        QStringLiteral("#testBaslik { border-radius: 16px; background: qlineargradient(x1:0, "
                       "y1:0, x2:1, y2:1, stop:0 #6A1B9A, stop:1 #AB47BC); }"));
    auto *headRow = new QHBoxLayout(header);
    headRow->setContentsMargins(18, 16, 18, 16);
    headRow->setSpacing(14);
    auto *tile = new QLabel(header);
    tile->setFixedSize(48, 48);
    tile->setAlignment(Qt::AlignCenter);
    tile->setPixmap(Icons::pixmap(Fa::brain, 24, Qt::white, devicePixelRatioF()));
    tile->setStyleSheet(
        QStringLiteral("background: rgba(255, 255, 255, 0.2); border-radius: 12px;"));
    headRow->addWidget(tile);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(
        AtlasUi::label(QStringLiteral("Psikolojik Testler"), 19, 700, Qt::white, header));
    auto *subtitle = AtlasUi::label(QStringLiteral("Test kütüphanesini yönetin, hızlıca açın"),
                                    13,
                                    400,
                                    QColor(255, 255, 255, 220),
                                    header);
    subtitle->setWordWrap(true);
    titles->addWidget(subtitle);
    headRow->addLayout(titles, 1);
    auto *add = new QPushButton(
        Icons::icon(Fa::plus, kTestlerPurple), QStringLiteral("Test Ekle"), header);
    add->setObjectName(QStringLiteral("testEkle"));
    add->setCursor(Qt::PointingHandCursor);
    add->setFont(AppTypography::font(13, 700));
    add->setStyleSheet(
        QStringLiteral("QPushButton { background: white; color: #6A1B9A; border-radius: 10px; "
                       "padding: 8px 14px; border: none; }"));
    connect(add, &QPushButton::clicked, this, &DanismanPsikolojikTestlerView::ekleDialog);
    headRow->addWidget(add);
    column->addWidget(header);

    auto *searchRow = new QHBoxLayout;
    searchRow->setSpacing(8);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("testAra"));
    m_search->setPlaceholderText(QStringLiteral("Test, kategori veya açıklama ara…"));
    m_search->addAction(Icons::icon(Fa::magnifyingGlass, AppTheme::textGray()),
                        QLineEdit::LeadingPosition);
    m_search->setStyleSheet(AtlasUi::inputStyle());
    // Only stores the text. The redraw comes from the signal connections at the end of the
    // constructor, as it does for the category and the tab.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) { arama = text; });
    searchRow->addWidget(m_search, 3);
    m_category = new QComboBox(this);
    m_category->setObjectName(QStringLiteral("kategoriFiltre"));
    // Has to stay the same text as the initial value of `kategori`. The box is filled before its
    // signal is connected, so the selection of this first entry is not reported and the two agree
    // only because the texts match.
    m_category->addItem(QStringLiteral("Tümü"));
    m_category->addItems(PsikolojikTestKutuphanesi::kategoriler());
    m_category->setStyleSheet(AtlasUi::inputStyle());
    m_category->setMinimumContentsLength(10);
    // Sizes the box for about ten characters instead of its longest category, so a long name
    // cannot squeeze the search field.
    m_category->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(m_category, &QComboBox::currentTextChanged, this, [this](const QString &text) {
        kategori = text;
    });
    searchRow->addWidget(m_category, 2);
    column->addLayout(searchRow);

    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("testSekmeleri"));
    m_tabs->setExpanding(true);
    m_tabs->setDrawBase(false);
    m_tabs->addTab(Icons::icon(Fa::list, kTestlerPurple), QStringLiteral("Tüm Testler"));
    m_tabs->addTab(Icons::icon(Fa::star, kTestlerPurple), QStringLiteral("Favoriler"));
    m_tabs->addTab(Icons::icon(Fa::fileLinesRegular, kTestlerPurple),
                   QStringLiteral("Eklediklerim"));
    m_tabs->setStyleSheet(
        QStringLiteral("QTabBar::tab { padding: 8px 12px; color: %1; border: none; "
                       "border-bottom: 2px solid transparent; } QTabBar::tab:selected { "
                       "color: #6A1B9A; border-bottom: 2px solid #6A1B9A; font-weight: 700; }")
            .arg(AppTheme::textGray().name()));
    // Connected after the tabs are added, because a QTabBar already reports a change when its
    // first tab arrives. The index goes straight into `sekme`, so the tab order carries meaning
    // for the filter and the placeholder texts.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) { sekme = index; });
    column->addWidget(m_tabs);

    m_content = new QStackedWidget(this);
    m_model = new PsikolojikTestListModel(this);
    m_list = new QListView(m_content);
    m_list->setObjectName(QStringLiteral("testListesi"));
    m_list->setModel(m_model);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    // Lets the view measure one item and use that size for the rest, which holds only as long as
    // the delegate gives each card the same size.
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_list->viewport()->setAutoFillBackground(false);
    auto *delegate = new PsikolojikTestKartDelegate(m_list);
    m_list->setItemDelegate(delegate);
    connect(delegate,
            &PsikolojikTestKartDelegate::tiklandi,
            this,
            [this](int row, PsikolojikTestKartDelegate::Alan alan) {
                // A copy, since yukle() hands the model new records while this handler is still
                // running.
                const PsikolojikTest t = m_model->test(row);
                switch (alan) {
                case PsikolojikTestKartDelegate::Alan::kart:
                    PsikolojikTestIslem::ac(t);
                    break;
                case PsikolojikTestKartDelegate::Alan::favori:
                    // A failed write is reported, but the reload below runs either way, so the
                    // star shows what the service returns and not what the click intended.
                    if (!PsikolojikTestService::favoriToggle(t.id))
                        UserNotifier::error(QStringLiteral("Hata"),
                                            QStringLiteral("Değişiklik kaydedilemedi. ")
                                                + Preferences::instance().writeFailedMessage());
                    yukle();
                    break;
                case PsikolojikTestKartDelegate::Alan::indir:
                    PsikolojikTestIslem::indir(t);
                    break;
                case PsikolojikTestKartDelegate::Alan::yazdir:
                    PsikolojikTestIslem::yazdir(t);
                    break;
                case PsikolojikTestKartDelegate::Alan::sil:
                    sil(t);
                    break;
                }
            });
    m_content->addWidget(m_list);
    m_empty = new EmptyState(kEmpty.first(), Fa::boxOpen, m_content);
    m_content->addWidget(m_empty);
    column->addWidget(m_content, 1);

    // Connected only now because refresh() uses the model, the stack and the placeholder, which
    // have to exist before a signal can arrive. A new filter value has to join this list, or
    // changing it will not redraw the page.
    for (const RxSignal *signal :
         {testler.notifier(), arama.notifier(), kategori.notifier(), sekme.notifier()})
        connect(signal, &RxSignal::changed, this, &DanismanPsikolojikTestlerView::refresh);
    // Fills the page for the first time; until then the list is empty.
    yukle();
}

// Works out the visible tests from the four reactive values on each call and stores nothing. Tab 1
// narrows the result to favourites, and the search text and category apply on top of that.
QList<PsikolojikTest> DanismanPsikolojikTestlerView::gosterilen() const
{
    using Sekme = PsikolojikTestKutuphanesi::Sekme;
    return PsikolojikTestKutuphanesi::filtreli(
        testler(), arama(), kategori(), sekme() == 1 ? Sekme::favoriler : Sekme::tum);
}

// Call this after anything that changes the stored tests. The direct refresh() redraws even if the
// assignment does not announce a change.
void DanismanPsikolojikTestlerView::yukle()
{
    testler = PsikolojikTestService::tumu();
    refresh();
}

// Brings the model and the visible stack page in line with the current filters. The model is
// updated in both cases, so it holds no old rows behind the placeholder.
void DanismanPsikolojikTestlerView::refresh()
{
    const QList<PsikolojikTest> shown = gosterilen();
    m_model->setRecords(shown);
    if (shown.isEmpty()) {
        // The placeholder is rebuilt because its text depends on the tab: an empty result on tab 1
        // reads "Favori test yok". Deleting the widget also takes it out of the stack, so the new
        // one has to be added and made current again.
        delete m_empty;
        m_empty = new EmptyState(kEmpty.value(sekme()), Fa::boxOpen, m_content);
        // Adding a page does not bring it to the front; the next call does.
        m_content->addWidget(m_empty);
        m_content->setCurrentWidget(m_empty);
    } else {
        m_content->setCurrentWidget(m_list);
    }
}

// Returns as soon as the dialog is shown. The dialog deletes itself on closing, and the list is
// reloaded only if it reports an added test.
void DanismanPsikolojikTestlerView::ekleDialog()
{
    auto *dialog = new PsikolojikTestEkleDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(
        dialog, &PsikolojikTestEkleDialog::eklendi, this, &DanismanPsikolojikTestlerView::yukle);
    dialog->open();
}

// Asks first and deletes only once the dialog is accepted; cancelling leaves everything as it was.
void DanismanPsikolojikTestlerView::sil(const PsikolojikTest &test)
{
    auto *dialog = new ConfirmDialog(QStringLiteral("Sil?"),
                                     test.ad + QStringLiteral(" silinsin mi?"),
                                     QStringLiteral("Sil"),
                                     this,
                                     QStringLiteral("Vazgeç"),
                                     DanismanUi::red());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // `test` is captured by value because open() returns at once, and the caller's object may be
    // gone by the time the user answers. The card click, for one, passes a local variable.
    connect(dialog, &QDialog::accepted, this, [this, test] {
        // The result is an error text, or empty on success. The list is reloaded in both cases.
        if (const auto error = PsikolojikTestKutuphanesi::sil(test))
            UserNotifier::error(QStringLiteral("Hata"), *error);
        yukle();
    });
    dialog->open();
}
