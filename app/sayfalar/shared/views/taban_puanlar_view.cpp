/*
 * Builds the programme search page and keeps its widgets in step with one TabanPuanlarState. Input
 * handlers write filter values into that state or ask it to search, and the widgets are then
 * redrawn from the state instead of from the click. Its changed signal leads to refresh(), while
 * suggestion lists follow a signal and a refresh method of their own. The filter panel does not
 * exist until it is first opened, so code touching its widgets checks for null or runs only after
 * that. Detail, favourites and comparison pages are opened through PageRoutes, with records passed
 * as route arguments.
 */
#include "taban_puanlar_view.h"

#include "arama_karti_delegate.h"
#include "atlas_ui.h"
#include "core/navigation/ui_animations.h"
#include "core/user_notifier.h"
#include "page_routes.h"
#include "sayfalar/shared/models/taban_puanlar_state.h"
#include "services/favori_service.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/busy_button.h"
#include "widgets/icons/icon_label.h"
#include "widgets/responsive/widget_breakpoints.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

namespace {
using Options = QList<QPair<QString, QString>>; // value, label

// The first half of each pair is what a chip writes into the state, the second is what the user
// reads. They can differ: the language entry stores DIL but shows DİL, so labels can be reworded
// without touching the stored value.
const Options kPuanTurleri{{{}, QStringLiteral("Tümü")},
                           {QStringLiteral("SAY"), QStringLiteral("Sayısal (SAY)")},
                           {QStringLiteral("EA"), QStringLiteral("Eşit Ağırlık (EA)")},
                           {QStringLiteral("SÖZ"), QStringLiteral("Sözel (SÖZ)")},
                           {QStringLiteral("DIL"), QStringLiteral("Dil (DİL)")}};

// Makes options whose value and label are the same text, after a leading "Tümü" entry. Given
// Devlet and Vakıf it returns three pairs, the last being (Vakıf, Vakıf). Rewording such an option
// therefore also changes the value stored in the state.
Options plain(const QStringList &values)
{
    Options out{{{}, QStringLiteral("Tümü")}};
    for (const QString &v : values)
        out.append({v, v});
    return out;
}

// Sets only the font, cursor and height. The colours come from styleSegment(), which refresh()
// applies before the constructor ends.
QPushButton *segment(const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setCursor(Qt::PointingHandCursor);
    b->setFont(AppTypography::font(14, 600));
    b->setMinimumHeight(40);
    return b;
}

// Replaces the whole style sheet on each call, so nothing of the previous look survives when the
// choice moves to the other button.
void styleSegment(QPushButton *b, bool chosen)
{
    const AppColors &c = AppTheme::colors();
    b->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: none; "
                       "border-radius: 10px; }")
            .arg(chosen ? AppTheme::css(AtlasUi::blue()) : QStringLiteral("transparent"),
                 AppTheme::css(chosen ? QColor(Qt::white) : c.textMuted)));
}

QLineEdit *searchField(const QString &hint, const IconGlyph &glyph, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setPlaceholderText(hint);
    field->setClearButtonEnabled(true);
    field->addAction(Icons::icon(glyph, AppTheme::textGray()), QLineEdit::LeadingPosition);
    field->setStyleSheet(AtlasUi::inputStyle());
    field->setMinimumHeight(46);
    return field;
}

// Starts hidden and without a height; refreshSuggestions() sets both whenever the names change.
QListWidget *suggestionList(QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without this, clicking an entry would take the focus from the text field and start the
    // delayed hiding of the very list being clicked.
    list->setFocusPolicy(Qt::NoFocus);
    const AppColors &c = AppTheme::colors();
    list->setStyleSheet(
        QStringLiteral("QListWidget { background: %1; border: 1px solid %2; "
                       "border-radius: 12px; } QListWidget::item { padding: 8px; "
                       "border-bottom: 1px solid %2; color: %3; }")
            .arg(AppTheme::css(c.card), AppTheme::css(c.divider), AppTheme::css(c.textPrimary)));
    list->hide();
    return list;
}
} // namespace

// The text is split once, on the first call, and the static list stays valid for the rest of the
// run, so returning a reference is fine. Adjacent literals are joined before the split: each piece
// except the last must end in a comma, or two names would merge into one. The names serve as both
// label and value in the city box, so their spelling is what ends up in the state's sehir.
const QStringList &TabanPuanlarView::iller()
{
    static const QStringList names
        = QStringLiteral(
              "ADANA,ADIYAMAN,AFYONKARAHİSAR,AĞRI,AKSARAY,AMASYA,ANKARA,ANTALYA,ARDAHAN,ARTVİN,"
              "AYDIN,"
              "BALIKESİR,BARTIN,BATMAN,BAYBURT,BİLECİK,BİNGÖL,BİTLİS,BOLU,BURDUR,BURSA,ÇANAKKALE,"
              "ÇANKIRI,"
              "ÇORUM,DENİZLİ,DİYARBAKIR,DÜZCE,EDİRNE,ELAZIĞ,ERZİNCAN,ERZURUM,ESKİŞEHİR,GAZİANTEP,"
              "GİRESUN,"
              "GÜMÜŞHANE,HAKKARİ,HATAY,IĞDIR,ISPARTA,İSTANBUL,İZMİR,KAHRAMANMARAŞ,KARABÜK,KARAMAN,"
              "KARS,"
              "KASTAMONU,KAYSERİ,KIRIKKALE,KIRKLARELİ,KIRŞEHİR,KİLİS,KOCAELİ,KONYA,KÜTAHYA,MALATYA,"
              "MANİSA,"
              "MARDİN,MERSİN,MUĞLA,MUŞ,NEVŞEHİR,NİĞDE,ORDU,OSMANİYE,RİZE,SAKARYA,SAMSUN,ŞANLIURFA,"
              "SİİRT,"
              "SİNOP,ŞIRNAK,SİVAS,TEKİRDAĞ,TOKAT,TRABZON,TUNCELİ,UŞAK,VAN,YALOVA,YOZGAT,ZONGULDAK")
              .split(u',');
    return names;
}

// The state is created in the initialiser list because buildContent() connects widgets directly to
// it. As a child of the view it lives as long as the page, which the chips' pointers into its
// fields rely on.
TabanPuanlarView::TabanPuanlarView(bool embedded, QWidget *parent)
    : QWidget(parent)
    , m_embedded(embedded)
    , m_state(new TabanPuanlarState(this))
{
    setObjectName(QStringLiteral("tabanPuanlarView"));
    AtlasUi::framePage(
        this, AtlasUi::scrollPage(buildContent()), QStringLiteral("Taban Puanlar"), embedded);

    // Connected after the widgets exist, since both slots dereference them, and before loading
    // starts, so a signal sent during the load is not missed.
    connect(m_state, &TabanPuanlarState::changed, this, &TabanPuanlarView::refresh);
    connect(m_state,
            &TabanPuanlarState::suggestionsChanged,
            this,
            &TabanPuanlarView::refreshSuggestions);
    m_state->oneriListeleriniYukle();
    // The zero delay puts the first search off until control is back in the event loop, after
    // construction. With m_state as context, the call is dropped if the page is destroyed first.
    QTimer::singleShot(0, m_state, [s = m_state] { s->ara(); });
    // Gives the page its first look without waiting for a signal. No search has finished yet, so
    // the spinner is what shows.
    refresh();
}

TabanPuanlarView::~TabanPuanlarView() = default;

// Lays out the whole page in one column. Parts that depend on the state are all created here, and
// refresh() later shows or hides them; a hidden widget takes no room in the layout. It must run
// once, before anything calls refresh().
QWidget *TabanPuanlarView::buildContent()
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    // Desktop subtitle with the favourites button.
    m_desktopSubtitle = new QWidget(content);
    auto *sub = new QHBoxLayout(m_desktopSubtitle);
    sub->setContentsMargins(0, 0, 0, 0);
    sub->addWidget(AtlasUi::titleRow(Fa::magnifyingGlass,
                                     QStringLiteral("Program Arama"),
                                     AtlasUi::blue(),
                                     m_desktopSubtitle,
                                     18),
                   1);
    auto *favorites = new AtlasSquareButton(
        Fa::heartSolid, 40, QStringLiteral("Favorilerim"), m_desktopSubtitle);
    favorites->setObjectName(QStringLiteral("favoritesButton"));
    connect(
        favorites, &QPushButton::clicked, this, [] { PageRoutes::push(PageRoutes::favoriler); });
    sub->addWidget(favorites);
    column->addWidget(m_desktopSubtitle);

    // Programme kind.
    auto *kinds = AtlasUi::card(content, 12);
    auto *kindRow = new QHBoxLayout(kinds);
    kindRow->setContentsMargins(4, 4, 4, 4);
    kindRow->setSpacing(4);
    m_lisansButton = segment(QStringLiteral("Lisans"), kinds);
    m_lisansButton->setObjectName(QStringLiteral("lisansButton"));
    m_onlisansButton = segment(QStringLiteral("Önlisans"), kinds);
    m_onlisansButton->setObjectName(QStringLiteral("onlisansButton"));
    kindRow->addWidget(m_lisansButton);
    kindRow->addWidget(m_onlisansButton);
    // The buttons do not restyle themselves. refresh() picks the highlighted one from the state's
    // onlisans flag, so the look follows the state and not the click.
    connect(m_lisansButton, &QPushButton::clicked, this, [this] { m_state->setOnlisans(false); });
    connect(m_onlisansButton, &QPushButton::clicked, this, [this] { m_state->setOnlisans(true); });
    column->addWidget(kinds);

    column->addWidget(buildSearchArea());
    // The filter panel is built when it is first opened: most searches never
    // open it, and its chips and lists would slow every opening of the page.
    m_filterHolder = new QWidget(content);
    // The empty holder keeps the panel's place between the search area and the result bar, so
    // toggleFilters() can add the panel later without working out a layout index.
    m_filterHolder->setObjectName(QStringLiteral("filterHolder"));
    (new QVBoxLayout(m_filterHolder))->setContentsMargins(0, 0, 0, 0);
    m_filterHolder->hide();
    column->addWidget(m_filterHolder);

    // Result bar.
    m_resultBar = AtlasUi::card(content, 12);
    auto *resultRow = new QHBoxLayout(m_resultBar);
    resultRow->setContentsMargins(12, 10, 12, 10);
    m_resultCount = AtlasUi::label({}, 13, 700, AtlasUi::cyan(), m_resultBar);
    m_resultCount->setObjectName(QStringLiteral("resultCount"));
    m_resultCount->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 10px; "
                                                "padding: 4px 10px;")
                                     .arg(AppTheme::css(AtlasUi::cyan()),
                                          AppTheme::css(withOpacity(AtlasUi::cyan(), 0.12))));
    m_pageText = AtlasUi::label({}, 13, 600, AppTheme::textGray(), m_resultBar);
    m_pageText->setObjectName(QStringLiteral("pageText"));
    resultRow->addWidget(m_resultCount);
    resultRow->addStretch();
    resultRow->addWidget(m_pageText);
    column->addWidget(m_resultBar);

    // Comparison bar.
    m_compareBar = new DecoratedBox(
        BoxDecoration{horizontalGradient({AtlasUi::orange(), QColor::fromRgba(0xFFFFB300)}), 12},
        content);
    m_compareBar->setObjectName(QStringLiteral("compareBar"));
    auto *cmpRow = new QHBoxLayout(m_compareBar);
    cmpRow->setContentsMargins(14, 8, 10, 8);
    cmpRow->addWidget(new IconLabel(Fa::scaleBalanced, 16, Qt::white, m_compareBar));
    m_compareCount = AtlasUi::label({}, 14, 700, Qt::white, m_compareBar);
    m_compareCount->setObjectName(QStringLiteral("compareCount"));
    cmpRow->addWidget(m_compareCount, 1);
    auto *clear = AtlasUi::textButton(QStringLiteral("Temizle"), Qt::white, {}, m_compareBar);
    clear->setObjectName(QStringLiteral("compareClear"));
    connect(clear, &QPushButton::clicked, m_state, &TabanPuanlarState::secimiTemizle);
    cmpRow->addWidget(clear);
    m_compareButton = new QPushButton(QStringLiteral("Karşılaştır"), m_compareBar);
    m_compareButton->setObjectName(QStringLiteral("compareButton"));
    m_compareButton->setCursor(Qt::PointingHandCursor);
    m_compareButton->setFont(AppTypography::font(13, 700));
    // The disabled look appears when exactly one programme is chosen: the bar shows from one
    // programme, but the button works only from two.
    m_compareButton->setStyleSheet(
        QStringLiteral("QPushButton { background: white; color: %1; border: none; border-radius: "
                       "10px; padding: 7px "
                       "14px; } QPushButton:disabled { background: rgba(255,255,255,0.5); color: "
                       "rgba(0,0,0,0.35); }")
            .arg(AppTheme::css(AtlasUi::orange())));
    connect(m_compareButton, &QPushButton::clicked, this, &TabanPuanlarView::openComparison);
    cmpRow->addWidget(m_compareButton);
    column->addWidget(m_compareBar);

    // Content states.
    m_loading = AtlasUi::spinner(content);
    column->addWidget(m_loading);
    m_errorView = new QWidget(content);
    m_errorView->setObjectName(QStringLiteral("errorView"));
    auto *err = new QVBoxLayout(m_errorView);
    err->setContentsMargins(16, 32, 16, 32);
    err->setSpacing(10);
    err->addWidget(new IconLabel(Fa::triangleExclamation, 48, AtlasUi::red(), m_errorView),
                   0,
                   Qt::AlignHCenter);
    m_errorText = AtlasUi::label({}, 14, 500, AppTheme::textBody(), m_errorView);
    m_errorText->setObjectName(QStringLiteral("errorText"));
    m_errorText->setAlignment(Qt::AlignCenter);
    m_errorText->setWordWrap(true);
    err->addWidget(m_errorText);
    auto *retry = AtlasUi::filledButton(
        QStringLiteral("Tekrar Dene"), AtlasUi::blue(), Fa::rotateRight, m_errorView);
    retry->setObjectName(QStringLiteral("retryButton"));
    // Repeats the search with whatever filters the state holds now, including those changed since
    // the failure.
    connect(retry, &QPushButton::clicked, this, [this] { m_state->ara(); });
    err->addWidget(retry, 0, Qt::AlignHCenter);
    column->addWidget(m_errorView);
    m_emptyView = AtlasUi::emptyView(Fa::magnifyingGlass,
                                     QStringLiteral("Sonuç bulunamadı"),
                                     QStringLiteral("Filtreleri değiştirmeyi deneyin"),
                                     {},
                                     content);
    column->addWidget(m_emptyView);

    // The view owns the model and the list owns the delegate. The delegate reports clicks as row
    // numbers, which the handlers below turn into programmes through this same model, so rows and
    // records stay matched.
    m_model = new ProgramListModel(this);
    m_results = new QListView(content);
    m_results->setObjectName(QStringLiteral("resultList"));
    m_results->setModel(m_model);
    m_delegate = new AramaKartiDelegate(m_model, m_results);
    m_results->setItemDelegate(m_delegate);
    m_results->setFrameShape(QFrame::NoFrame);
    // The list must not scroll by itself. refresh() fixes its height to the sum of its cards, and
    // the surrounding page does the scrolling.
    m_results->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_results->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Card height is computed per programme, and uniform sizes would let the list reuse one row's
    // height for all of them.
    m_results->setUniformItemSizes(false);
    // Choosing for comparison goes through compareClicked and the state, and comes back to the
    // cards with setSelected(), so the list's own selection is not used.
    m_results->setSelectionMode(QAbstractItemView::NoSelection);
    m_results->setMouseTracking(true);
    m_results->viewport()->setAutoFillBackground(false);
    m_results->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    connect(m_delegate, &AramaKartiDelegate::cardClicked, this, [this](int row) {
        // The variant holds a copy of the record, so the opened page does not depend on this
        // model, which may be refilled by another search. Storing it needs the metatype
        // declaration in page_routes.h.
        PageRoutes::push(PageRoutes::programDetay, QVariant::fromValue(m_model->program(row)));
    });
    connect(m_delegate, &AramaKartiDelegate::compareClicked, this, [this](int row) {
        m_state->secimDegistir(m_model->program(row));
    });
    connect(m_delegate, &AramaKartiDelegate::favoriteClicked, this, [this](int row) {
        // A false result is reported to the user with the service's error text. The hearts are
        // refreshed in both cases, so a failed change is redrawn as well.
        if (!FavoriService::favoriToggle(m_model->program(row)))
            UserNotifier::error(QStringLiteral("Favoriler"), FavoriService::kayitHatasi());
        m_model->refreshFavorites();
    });
    column->addWidget(m_results);

    m_pageStrip = new QWidget(content);
    m_pageStrip->setObjectName(QStringLiteral("pageStrip"));
    new QHBoxLayout(m_pageStrip);
    column->addWidget(m_pageStrip);
    column->addSpacing(32);
    // Takes up spare height, so a page with few results keeps its widgets at the top instead of
    // spreading them out.
    column->addStretch();
    return content;
}

// Both suggestion lists sit in the column under their field instead of floating over the page.
// Showing or hiding one therefore moves everything below it, which is why hideSuggestionsLater()
// is careful about its timing.
QWidget *TabanPuanlarView::buildSearchArea()
{
    auto *area = new QWidget;
    auto *column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    m_programField = searchField(QStringLiteral("Program adı ara (ör: bilgisayar, tıp, hukuk...)"),
                                 Fa::magnifyingGlass,
                                 area);
    m_programField->setObjectName(QStringLiteral("programField"));
    row->addWidget(m_programField, 1);
    m_filterButton
        = new AtlasSquareButton(Fa::sliders, 48, QStringLiteral("Detaylı Filtreler"), area);
    m_filterButton->setObjectName(QStringLiteral("filterButton"));
    connect(m_filterButton, &QPushButton::clicked, this, &TabanPuanlarView::toggleFilters);
    row->addWidget(m_filterButton);
    column->addLayout(row);
    m_programSuggestions = suggestionList(area);
    m_programSuggestions->setObjectName(QStringLiteral("programSuggestions"));
    column->addWidget(m_programSuggestions);

    m_uniField = searchField(QStringLiteral("Üniversite adı ara (ör: boğaziçi, odtü, itü...)"),
                             Fa::buildingColumns,
                             area);
    m_uniField->setObjectName(QStringLiteral("uniField"));
    column->addWidget(m_uniField);
    m_uniSuggestions = suggestionList(area);
    m_uniSuggestions->setObjectName(QStringLiteral("uniSuggestions"));
    column->addWidget(m_uniSuggestions);

    m_searchButton = new BusyButton(
        Icons::icon(Fa::magnifyingGlass, Qt::white), QStringLiteral("Program Ara"), area);
    AtlasUi::styleFilled(m_searchButton, AtlasUi::blue());
    m_searchButton->setObjectName(QStringLiteral("searchButton"));
    m_searchButton->setMinimumHeight(46);
    connect(m_searchButton, &QPushButton::clicked, this, [this] { m_state->ara(); });
    column->addWidget(m_searchButton);

    for (QLineEdit *field : {m_programField, m_uniField}) {
        // Sends the field's events through eventFilter() below, which deals with loss of focus and
        // the Escape key.
        field->installEventFilter(this);
        connect(field, &QLineEdit::returnPressed, this, [this] { m_state->ara(); });
    }
    // textEdited is sent for the user's edits but not for setText(), so filling the field from a
    // picked suggestion does not ask for new suggestions.
    connect(
        m_programField, &QLineEdit::textEdited, m_state, &TabanPuanlarState::programMetniDegisti);
    connect(
        m_uniField, &QLineEdit::textEdited, m_state, &TabanPuanlarState::universiteMetniDegisti);
    // The clear button empties the field and hides its suggestions, without searching.
    connect(m_programField, &QLineEdit::textChanged, this, [this](const QString &t) {
        // textChanged also fires for changes made in code, so this covers the clear() calls of the
        // reset button too. Text that is not empty is ignored here, because typing and
        // pickSuggestion() each store it their own way.
        if (t.isEmpty()) {
            m_state->programMetni.clear();
            m_state->programOnerileriniGizle();
        }
    });
    connect(m_uniField, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (t.isEmpty()) {
            m_state->universiteMetni.clear();
            m_state->universiteOnerileriniGizle();
        }
    });
    connect(m_programSuggestions, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // text() returns a copy, so the name stays valid during the call even if the list is
        // refilled and the clicked item deleted.
        pickSuggestion(m_programSuggestions, m_programField, item->text());
    });
    connect(m_uniSuggestions, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        pickSuggestion(m_uniSuggestions, m_uniField, item->text());
    });
    return area;
}

// Copies the picked name into both the field and the state. The state has to be written by hand
// because setText() does not trigger the textEdited connection. The field pointer decides which of
// the two state texts is replaced.
void TabanPuanlarView::pickSuggestion(QListWidget *list, QLineEdit *field, const QString &name)
{
    field->setText(name);
    field->setCursorPosition(int(name.size()));
    if (field == m_programField)
        m_state->programMetni = name;
    else
        m_state->universiteMetni = name;
    list->hide();
    // Comes after the state has the full name; searching earlier would use the fragment typed so
    // far.
    m_state->ara();
}

// Acts only on events of the two search fields and passes the rest to the base class. Loss of
// focus is merely noted and the event goes on, so the field still handles it as usual.
bool TabanPuanlarView::eventFilter(QObject *watched, QEvent *event)
{
    const bool field = watched == m_programField || watched == m_uniField;
    const bool program = watched == m_programField;
    // The wait gives a click that moved the focus time to reach its target before the list closes
    // and the layout shifts.
    if (event->type() == QEvent::FocusOut && field)
        hideSuggestionsLater(program, 200);
    // Escape is consumed only while this field's own list is marked as shown. Otherwise the key
    // travels on, so a surrounding window can still react to it.
    if (event->type() == QEvent::KeyPress && field
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
        && (program ? m_state->programOnerileriGoster() : m_state->universiteOnerileriGoster())) {
        program ? m_state->programOnerileriniGizle() : m_state->universiteOnerileriniGizle();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Hides one field's suggestions after a delay, and starts itself again every 30 ms for as long as
// a mouse button is down. If focus is lost at 0 ms and the button is held until 340 ms, the checks
// at 200, 230, 260, 290 and 320 ms put it off, and the one at about 350 ms hides the list.
void TabanPuanlarView::hideSuggestionsLater(bool program, int delayMs)
{
    // The pointer turns null when the view is destroyed, and the timer is dropped together with
    // its context m_state, so a late timeout does not reach a page that is gone.
    QPointer<TabanPuanlarView> self(this);
    QTimer::singleShot(delayMs, m_state, [self, program] {
        if (!self)
            return;
        // Closing the list moves everything under it: not while a press that
        // took the focus away (on "Program Ara", say) is still held.
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            self->hideSuggestionsLater(program, 30);
            return;
        }
        program ? self->m_state->programOnerileriniGizle()
                : self->m_state->universiteOnerileriniGizle();
    });
}

// Builds a single-choice group bound to one string field of the state. target is kept by the click
// handlers and by m_chips, so it must outlive the chips. The options are only read during the
// call, because each handler copies its own value.
QWidget *TabanPuanlarView::chipGroup(const QList<QPair<QString, QString>> &options, QString *target)
{
    auto *box = new QWidget;
    auto *flow = new QGridLayout(box);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->setHorizontalSpacing(6);
    flow->setVerticalSpacing(6);
    // Chips wrap over rows of three on narrow widths, five otherwise.
    const int perRow = 3;
    int i = 0;
    for (const auto &[value, text] : options) {
        auto *chip = new AtlasChip(text, *target == value, box);
        chip->setObjectName(QStringLiteral("chip:") + text);
        // Only the stored filter changes here; no search starts until the user asks for one.
        // refresh() does not restyle chips, so refreshFilterChips() has to be called as well.
        connect(chip, &QPushButton::clicked, this, [this, target, value] {
            *target = value;
            refreshFilterChips();
            refresh();
        });
        // All groups share this one list. The target stored beside each chip tells
        // refreshFilterChips() which state field to compare with the chip's chipValue property.
        m_chips.append({chip, target});
        chip->setProperty("chipValue", value);
        // Division gives the row and the remainder the column: with three per row, the chip with
        // index 4 lands in row 1, column 1.
        flow->addWidget(chip, i / perRow, i % perRow, Qt::AlignLeft);
        ++i;
    }
    // This is the column just past the last chip. Its stretch absorbs the spare width, so the
    // chips stay packed to the left.
    flow->setColumnStretch(perRow, 1);
    return box;
}

// Takes over a body built elsewhere by making it a child of the section. Hiding or deleting the
// section then carries the caption and the body along, as refresh() does with the score type.
QWidget *TabanPuanlarView::filterSection(const QString &caption, QWidget *body)
{
    auto *section = new QWidget;
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(6);
    column->addWidget(AtlasUi::label(caption, 13, 700, AppTheme::textDark(), section));
    body->setParent(section);
    column->addWidget(body);
    return section;
}

// Runs once, on the first opening. It fills the members for the score type section, city box and
// rank fields, which have no widgets before that. It does not select the city already held by the
// state; toggleFilters() calls refreshFilterChips() for that.
QWidget *TabanPuanlarView::buildFilterPanel()
{
    auto *panel = AtlasUi::card(nullptr, 14);
    panel->setObjectName(QStringLiteral("filterPanel"));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(14, 12, 14, 14);
    column->setSpacing(8);

    auto *header = new QHBoxLayout;
    header->addWidget(
        AtlasUi::titleRow(
            Fa::filter, QStringLiteral("Detaylı Filtreler"), AtlasUi::blue(), panel, 14),
        1);
    auto *reset = AtlasUi::textButton(QStringLiteral("Sıfırla"), AtlasUi::red(), {}, panel);
    reset->setObjectName(QStringLiteral("resetButton"));
    // Clearing the fields first lets their textChanged handlers empty the matching state texts,
    // then the state resets its filters. The chips and the city box are brought in line last,
    // since they are read from the state's new values.
    connect(reset, &QPushButton::clicked, this, [this] {
        m_programField->clear();
        m_uniField->clear();
        m_minField->clear();
        m_maxField->clear();
        m_state->filtreleriSifirla();
        refreshFilterChips();
    });
    header->addWidget(reset);
    column->addLayout(header);

    // The section is remembered because refresh() hides it while önlisans is chosen.
    m_puanTuruSection
        = filterSection(QStringLiteral("Puan Türü"), chipGroup(kPuanTurleri, &m_state->puanTuru));
    column->addWidget(m_puanTuruSection);

    m_cityBox = new QComboBox;
    m_cityBox->setObjectName(QStringLiteral("cityBox"));
    m_cityBox->setStyleSheet(AtlasUi::inputStyle());
    // This must stay at index 0, the entry refreshFilterChips() falls back to when the stored city
    // matches no item.
    m_cityBox->addItem(QStringLiteral("Tüm Şehirler"), QString());
    for (const QString &il : iller())
        m_cityBox->addItem(il, il);
    m_cityBox->setMaxVisibleItems(14);
    // activated reports only choices made by the user. refreshFilterChips() can therefore call
    // setCurrentIndex() without writing back to the state or starting another refresh.
    connect(m_cityBox, &QComboBox::activated, this, [this](int index) {
        m_state->sehir = m_cityBox->itemData(index).toString();
        refresh();
    });
    column->addWidget(filterSection(QStringLiteral("Şehir"), m_cityBox));
    column->addWidget(filterSection(QStringLiteral("Üniversite Türü"),
                                    chipGroup(plain({QStringLiteral("Devlet"),
                                                     QStringLiteral("Vakıf"),
                                                     QStringLiteral("KKTC"),
                                                     QStringLiteral("Yurt Dışı")}),
                                              &m_state->universiteTuru)));
    column->addWidget(filterSection(QStringLiteral("Ücret Durumu"),
                                    chipGroup(plain({QStringLiteral("Ücretsiz"),
                                                     QStringLiteral("Ücretli"),
                                                     QStringLiteral("Burslu"),
                                                     QStringLiteral("%50 İndirimli"),
                                                     QStringLiteral("%25 İndirimli"),
                                                     QStringLiteral("İÖ-Ücretli"),
                                                     QStringLiteral("AÖ-Ücretli"),
                                                     QStringLiteral("UÖ-Ücretli")}),
                                              &m_state->ucretBurs)));
    column->addWidget(filterSection(QStringLiteral("Öğretim Türü"),
                                    chipGroup(plain({QStringLiteral("Örgün"),
                                                     QStringLiteral("İkinci"),
                                                     QStringLiteral("Açıköğretim"),
                                                     QStringLiteral("Uzaktan")}),
                                              &m_state->ogretimTuru)));

    auto *range = new QWidget;
    auto *rangeRow = new QHBoxLayout(range);
    rangeRow->setContentsMargins(0, 0, 0, 0);
    m_minField = new QLineEdit(range);
    m_minField->setObjectName(QStringLiteral("minField"));
    m_minField->setPlaceholderText(QStringLiteral("Min sıralama"));
    m_maxField = new QLineEdit(range);
    m_maxField->setObjectName(QStringLiteral("maxField"));
    m_maxField->setPlaceholderText(QStringLiteral("Max sıralama"));
    for (QLineEdit *f : {m_minField, m_maxField}) {
        f->setStyleSheet(AtlasUi::inputStyle());
        f->setInputMethodHints(Qt::ImhDigitsOnly);
        connect(f, &QLineEdit::returnPressed, this, [this] { m_state->ara(); });
    }
    // textChanged, unlike textEdited, also reports the reset button's clear(), so the state's
    // range text is emptied along with the field.
    connect(m_minField, &QLineEdit::textChanged, this, [this](const QString &t) {
        m_state->minSiraMetni = t;
    });
    connect(m_maxField, &QLineEdit::textChanged, this, [this](const QString &t) {
        m_state->maxSiraMetni = t;
    });
    rangeRow->addWidget(m_minField, 1);
    rangeRow->addWidget(AtlasUi::label(QStringLiteral("—"), 14, 400, AppTheme::textGray(), range));
    rangeRow->addWidget(m_maxField, 1);
    column->addWidget(filterSection(QStringLiteral("Başarı Sırası Aralığı"), range));
    return panel;
}

// Flips the open flag, building the panel if this is the first call, and animates only the
// opening. Closing hides the panel at once but keeps it, so its fields and chips are still there
// next time.
void TabanPuanlarView::toggleFilters()
{
    m_filtersOpen = !m_filtersOpen;
    if (!m_filterPanel) {
        m_filterPanel = buildFilterPanel();
        m_filterHolder->layout()->addWidget(m_filterPanel);
        // From here on the holder stays visible, and only the panel inside it is shown or hidden.
        m_filterHolder->show();
        refreshFilterChips();
    }
    if (!m_filtersOpen) {
        m_filterPanel->hide();
    } else {
        m_filterPanel->show();
        const int target = m_filterPanel->sizeHint().height();
        if (UiAnimations::enabled()) {
            // Raising the maximum height from 0 to the preferred height makes the layout unfold
            // the panel and push the results down gradually. The animation belongs to the panel
            // and deletes itself when it stops.
            auto *grow = new QPropertyAnimation(m_filterPanel, "maximumHeight", m_filterPanel);
            grow->setDuration(UiAnimations::duration(300));
            grow->setEasingCurve(QEasingCurve::InOutCubic);
            grow->setStartValue(0);
            grow->setEndValue(target);
            // Lifts the cap when the growth ends. Otherwise the panel would stay clamped to the
            // height measured at the start and could not grow when the score type section
            // reappears.
            connect(grow, &QPropertyAnimation::finished, m_filterPanel, [panel = m_filterPanel] {
                panel->setMaximumHeight(QWIDGETSIZE_MAX);
            });
            grow->start(QAbstractAnimation::DeleteWhenStopped);
        }
    }
    // The filter button's fill depends on the open flag, which is not part of the state and so has
    // to be redrawn from here.
    refresh();
}

// Marks as chosen the chips whose value equals their group's state field. Before the panel is
// built there are no chips and no city box, so the call does nothing.
void TabanPuanlarView::refreshFilterChips()
{
    for (const auto &[chip, target] : m_chips)
        chip->setSelected(chip->property("chipValue").toString() == *target);
    if (!m_cityBox)
        return;
    // findData() returns -1 for a city that is not in the list, and the box then falls back to its
    // first entry.
    const int city = m_cityBox->findData(m_state->sehir);
    m_cityBox->setCurrentIndex(city < 0 ? 0 : city);
}

// Rebuilds both lists on each signal, whichever field it concerned, so neither needs to track what
// changed.
void TabanPuanlarView::refreshSuggestions()
{
    const auto fill = [](QListWidget *list,
                         const QStringList &names,
                         bool shown,
                         const IconGlyph &glyph,
                         const QColor &color) {
        list->clear();
        for (const QString &name : names) {
            auto *item = new QListWidgetItem(Icons::icon(glyph, color), name, list);
            item->setToolTip(name);
        }
        list->setVisible(shown && !names.isEmpty());
        // Allows 38 pixels per name plus 4, up to 260. Three names give 118; seven would need 270,
        // so the list stops at 260 and scrolls.
        list->setFixedHeight(qMin(260, int(names.size()) * 38 + 4));
    };
    fill(m_programSuggestions,
         m_state->programOnerileri(),
         m_state->programOnerileriGoster(),
         Fa::graduationCap,
         AtlasUi::blue());
    fill(m_uniSuggestions,
         m_state->universiteOnerileri(),
         m_state->universiteOnerileriGoster(),
         Fa::buildingColumns,
         AtlasUi::orange());
}

// Redraws everything that depends on the state, apart from the suggestions and the filter panel's
// choices. It changes no state and can be repeated freely, so handlers call it after any small
// change.
void TabanPuanlarView::refresh()
{
    const TabanPuanlarState &s = *m_state;
    m_desktopSubtitle->setVisible(AppBreakpoints::isDesktop(this));
    styleSegment(m_lisansButton, !s.onlisans);
    styleSegment(m_onlisansButton, s.onlisans);
    // Null until the filter panel has been opened once.
    if (m_puanTuruSection)
        m_puanTuruSection->setVisible(!s.onlisans);
    // The fill means open or filtering, the dot means filtering only. With the panel closed, an
    // active filter is thus still visible on the button.
    m_filterButton->setFilled(m_filtersOpen || s.filtreAktif());
    m_filterButton->setDot(s.filtreAktif());

    const bool loading = s.yukleniyor();
    m_searchButton->setBusy(loading, QStringLiteral("Aranıyor..."));

    m_resultBar->setVisible(s.arandi());
    m_resultCount->setText(QStringLiteral("%1 program bulundu").arg(s.toplam()));
    m_pageText->setVisible(!s.sonuclar().isEmpty());
    // Pages are counted from 0 in the state and from 1 on screen: index 0 of 5 pages reads "Sayfa
    // 1/5".
    m_pageText->setText(
        QStringLiteral("Sayfa %1/%2").arg(s.mevcutSayfa() + 1).arg(s.sayfaSayisi()));

    m_compareBar->setVisible(s.secimSayisi() > 0);
    m_compareCount->setText(QStringLiteral("%1 program seçildi").arg(s.secimSayisi()));
    m_compareButton->setEnabled(s.secimSayisi() >= 2);

    // The time before the first finished search counts as loading, so the page does not open with
    // a message that nothing was found.
    const bool showLoading = loading || !s.arandi();
    m_loading->setVisible(showLoading);
    m_errorView->setVisible(!showLoading && s.hata().has_value());
    // No error and an error without text both become an empty string here and take the general
    // message, so the optional is dereferenced only when it holds a value.
    m_errorText->setText(s.hata().value_or(QString()).isEmpty() ? QStringLiteral("Bir hata oluştu")
                                                                : *s.hata());
    const bool empty = !showLoading && !s.hata() && s.sonuclar().isEmpty();
    m_emptyView->setVisible(empty);
    const bool showResults = !showLoading && !s.hata() && !s.sonuclar().isEmpty();

    QSet<QString> codes;
    for (const YokatlasProgram &p : s.secilenler())
        codes.insert(p.yopKodu);
    // refresh() also runs for chip clicks and resizing of the panel, when the results are the
    // same. Comparing revisions avoids refilling the model each time; results that change without
    // a new revision would not appear.
    if (m_shownRevision != s.revizyon()) {
        m_shownRevision = s.revizyon();
        m_model->setPrograms(s.sonuclar());
    }
    // Applied on every call and after setPrograms(), so the marks go onto the rows now in the
    // model even when only the selection changed.
    m_model->setSelected(codes);
    int height = 0;
    for (const YokatlasProgram &p : s.sonuclar())
        height += AramaKartiDelegate::heightFor(p);
    // Three cards of 100, 120 and 100 pixels would make the list 320 high, leaving nothing to
    // scroll inside it. The sum uses the delegate's own heightFor(), so it must agree with the
    // size the delegate gives each row.
    m_results->setFixedHeight(height);
    m_results->setVisible(showResults);
    refreshPageStrip();
}

// Builds the page buttons anew on each refresh, because their number, labels and highlight all
// depend on the current page. The strip is hidden when there is a single page or no results.
void TabanPuanlarView::refreshPageStrip()
{
    // The cast relies on buildContent() having given the strip a QHBoxLayout; another layout type
    // there would break it.
    auto *row = static_cast<QHBoxLayout *>(m_pageStrip->layout());
    // Done before the early return, so a strip that gets hidden does not keep buttons of an
    // earlier search.
    AtlasUi::clearLayout(row);
    const int pages = m_state->sayfaSayisi();
    const int current = m_state->mevcutSayfa();
    const bool shown = pages > 1 && !m_state->sonuclar().isEmpty();
    m_pageStrip->setVisible(shown);
    if (!shown)
        return;
    const AppColors &c = AppTheme::colors();
    row->addStretch();
    // Captures by reference, which works because it is only called within this method. The click
    // handlers below outlive the method and so copy their page number.
    const auto square = [&](const QString &text, bool currentPage) {
        auto *b = new QPushButton(text, m_pageStrip);
        b->setFixedSize(38, 38);
        b->setCursor(Qt::PointingHandCursor);
        b->setFont(AppTypography::font(13, currentPage ? 700 : 500));
        b->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; "
                           "border-radius: 10px; } QPushButton:disabled { color: %4; }")
                .arg(AppTheme::css(currentPage ? AtlasUi::blue() : c.card),
                     AppTheme::css(currentPage ? QColor(Qt::white) : c.textBody),
                     AppTheme::css(currentPage ? AtlasUi::blue() : c.borderStrong),
                     AppTheme::css(c.textHint)));
        row->addWidget(b);
        return b;
    };
    QPushButton *back = square({}, false);
    back->setObjectName(QStringLiteral("pageBack"));
    back->setIcon(Icons::icon(Fa::chevronLeft, c.textBody));
    back->setToolTip(QStringLiteral("Önceki sayfa"));
    // Together with the matching check on the next button, this keeps the requested index between
    // 0 and pages - 1. With 5 pages, back is off at index 0 and next at index 4.
    back->setEnabled(current > 0);
    connect(
        back, &QPushButton::clicked, this, [this, current] { m_state->sayfayaGit(current - 1); });
    // The state decides which pages get a square. page stays zero-based for the jump, while the
    // label and object name add one: index 0 becomes "1" and "page:1".
    for (int page : TabanPuanlarState::sayfaKareleri(current, pages)) {
        QPushButton *b = square(QString::number(page + 1), page == current);
        b->setObjectName(QStringLiteral("page:%1").arg(page + 1));
        connect(b, &QPushButton::clicked, this, [this, page] { m_state->sayfayaGit(page); });
    }
    QPushButton *next = square({}, false);
    next->setObjectName(QStringLiteral("pageNext"));
    next->setIcon(Icons::icon(Fa::chevronRight, c.textBody));
    next->setToolTip(QStringLiteral("Sonraki sayfa"));
    next->setEnabled(current < pages - 1);
    connect(
        next, &QPushButton::clicked, this, [this, current] { m_state->sayfayaGit(current + 1); });
    row->addStretch();
}

// Sends a copy of the chosen programmes as the route argument. The receiving page has to ask for
// the same type, since value<T>() gives a default T when the variant cannot be converted.
void TabanPuanlarView::openComparison()
{
    PageRoutes::push(PageRoutes::karsilastirma, QVariant::fromValue(m_state->secilenler()));
}

// A resize does not change the state and so sends no changed signal. The subtitle, the one part of
// refresh() that depends on the desktop check, is therefore updated here.
void TabanPuanlarView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_desktopSubtitle->setVisible(AppBreakpoints::isDesktop(this));
}
