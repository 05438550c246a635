/*
 * Builds the page where an institution picks an AI provider and a model and enters the provider's
 * API key. The choices live in a shared KurumAiSettingsState: taps and typing write to it, and its
 * subscriptions redraw the part of the page that depends on the changed value. Provider cards,
 * model rows and the key card are thrown away and built again from that state, while a changed key
 * only updates the existing field. A spinner page stands in front for as long as the state reports
 * loading.
 */
#include "kurum_ai_settings_view.h"

#include "widgets/busy_button.h"

#include "core/guarded.h"
#include "modules/kurum/controllers/kurum_ai_settings_state.h"
#include "platform/url_launcher.h"
#include "services/ai_service.h"
#include "theme/app_typography.h"
#include "widgets/app_shell.h"
#include "widgets/decorated_box.h"
#include "widgets/icons/icon_label.h"
#include "widgets/icons/icons.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/progress_spinner.h"
#include "widgets/shell/tap_action.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The values are 0xAARRGGBB, and fromRgba keeps the alpha byte that fromRgb would ignore. The
// style sheets of the save and "Anahtar Al" buttons spell the same green as #00695C, so a change
// of kSettingsGreen has to be repeated there.
const QColor kSettingsGreen = QColor::fromRgba(0xFF00695C);
const QColor kSettingsLeaf = QColor::fromRgba(0xFF99C45B);
const QColor kTeal = QColor::fromRgba(0xFF6FA8B8);
const QColor kInk = QColor::fromRgba(0xFF1F2A24);
const QColor kMuted = QColor::fromRgba(0xFF6B7770);

struct Look
{
    IconGlyph icon;
    QColor colour;
};

// Gives a provider its icon and brand tint. The switch has no default label, so a compiler that
// warns about unhandled enumerators can point out one added later; openrouter leaves the switch
// and takes the hub look below it.
Look lookOf(AiProvider p)
{
    switch (p) {
    case AiProvider::anthropic:
        return {MaterialIcon::autoAwesome, QColor::fromRgba(0xFFD97757)};
    case AiProvider::gemini:
        return {MaterialIcon::diamond, QColor::fromRgba(0xFF4285F4)};
    case AiProvider::groq:
        return {MaterialIcon::bolt, QColor::fromRgba(0xFFF55036)};
    case AiProvider::openrouter:
        break;
    }
    return {MaterialIcon::hub, QColor::fromRgba(0xFF6E59A5)};
}

// Makes the text label used across the page. Plain text format stops Qt from reading a catalogue
// text with angle brackets as markup. The colour is set through a style sheet, so a caller that
// sets another sheet must state the colour again, as badge does.
QLabel *
settingsLabel(const QString &text, int size, int weight, const QColor &colour, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(AppTypography::font(size, weight));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name(QColor::HexArgb)));
    return l;
}

QLabel *badge(const QString &text, const QColor &colour, QWidget *parent)
{
    QLabel *b = settingsLabel(text, 9, 800, colour, parent);
    QColor fill = colour;
    fill.setAlphaF(0.15);
    // This sheet replaces the one from settingsLabel, hence the repeated colour. The fill needs
    // HexArgb because the plain name() drops alpha: for kTeal at 0.15 the text is #6fa8b8 and the
    // background #266fa8b8.
    b->setStyleSheet(
        QStringLiteral("color: %1; background: %2; border-radius: 4px; padding: 2px 6px;")
            .arg(colour.name(), fill.name(QColor::HexArgb)));
    return b;
}

QWidget *sectionTitle(const IconGlyph &icon, const QString &text, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(new IconLabel(icon, 16, kMuted, row));
    // QString::toUpper ignores the locale, so a dotted "i" would become "I" and not the Turkish
    // "İ". The three titles passed in hold no dotted small i, and their "ı" turns into "I"
    // correctly; check this when adding a title.
    QLabel *l = settingsLabel(text.toUpper(), 11, 700, kMuted, row);
    QFont f = l->font();
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    l->setFont(f);
    layout->addWidget(l, 1);
    return row;
}

// Takes the shared pointer by value so that the coroutine frame owns a share of the state. If the
// view is closed while save() is suspended, the state stays alive until the save has finished.
QCoro::Task<> saveTask(std::shared_ptr<KurumAiSettingsState> state)
{
    co_await state->save();
}

QWidget *whiteCard(QWidget *parent)
{
    return new DecoratedBox(BoxDecoration{Qt::white, 14, QColor::fromRgba(0xFFE6EAE3), 1, {}},
                            parent);
}
} // namespace

// Builds the fixed frame once, then subscribes, draws the current state and calls init() last, so
// that whatever init() changes finds both the widgets and the subscriptions in place. Widgets
// created without a parent here get one when a layout, the stack or the scroll area takes them.
KurumAiSettingsView::KurumAiSettingsView(QWidget *parent)
    : QWidget(parent)
    , m_state(makeController<KurumAiSettingsState>())
{
    setObjectName(QStringLiteral("kurumAiSettingsView"));
    m_stack = new QStackedWidget;
    auto *loading = new QWidget;
    auto *loadingRow = new QVBoxLayout(loading);
    loadingRow->addWidget(new ProgressSpinner(32, kSettingsGreen, loading), 0, Qt::AlignCenter);
    // The spinner becomes page 0 and the scroll area added further down page 1. The loading
    // subscription switches by these numbers, so the order of the two addWidget calls matters.
    m_stack->addWidget(loading);

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("aiSettingsContent"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 24);
    column->setSpacing(12);
    column->addWidget(sectionTitle(MaterialIcon::cloud, QStringLiteral("Sağlayıcı Seç"), content));
    m_providers = new QWidget(content);
    m_grid = new QGridLayout(m_providers);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(10);
    column->addWidget(m_providers);
    column->addWidget(sectionTitle(MaterialIcon::psychology, QStringLiteral("Model Seç"), content));
    m_modelCard = whiteCard(content);
    m_modelCard->setObjectName(QStringLiteral("aiModels"));
    m_models = new QVBoxLayout(m_modelCard);
    m_models->setContentsMargins(0, 4, 0, 4);
    m_models->setSpacing(0);
    column->addWidget(m_modelCard);
    column->addWidget(sectionTitle(MaterialIcon::key, QStringLiteral("API Anahtarı"), content));
    m_keyCard = whiteCard(content);
    m_keyCard->setObjectName(QStringLiteral("aiKeyCard"));
    column->addWidget(m_keyCard);
    rebuildKeyCard();

    auto *save = new BusyButton(
        Icons::icon(MaterialIcon::check, Qt::white), QStringLiteral("Kaydet ve Aktif Et"), content);
    save->setObjectName(QStringLiteral("aiSave"));
    save->setCursor(Qt::PointingHandCursor);
    save->setFont(AppTypography::font(15, 700));
    save->setMinimumHeight(48);
    save->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background: #00695C; border: none;"
                       " border-radius: 12px; } QPushButton:hover { background: "
                       "#00796B; } QPushButton:disabled { background: #5E9A90; }"));
    // Run once by hand for the starting value and then on changes of saving, so the button's busy
    // look follows the state and not the click.
    const auto syncSave = [this, save] {
        save->setBusy(m_state->saving(), QStringLiteral("Kaydediliyor…"));
    };
    syncSave();
    m_state->saving.subscribe(save, syncSave);
    connect(save, &QPushButton::clicked, this, [this] { Guarded::start(saveTask(m_state)); });
    column->addWidget(save);
    m_save = save;

    // Both colours are kTeal with a lower alpha byte: 0x1F is about 12 percent for the fill and
    // 0x4D about 30 percent for the border.
    auto *privacy = new DecoratedBox(
        BoxDecoration{QColor::fromRgba(0x1F6FA8B8), 12, QColor::fromRgba(0x4D6FA8B8), 1, {}},
        content);
    auto *privacyRow = new QHBoxLayout(privacy);
    privacyRow->setContentsMargins(12, 10, 12, 10);
    privacyRow->addWidget(new IconLabel(MaterialIcon::lock, 16, kTeal, privacy), 0, Qt::AlignTop);
    QLabel *note
        = settingsLabel(QStringLiteral("API anahtarlarınız yalnızca bu cihazda saklanır. Nuvela "
                                       "sunucularına gönderilmez."),
                        12,
                        500,
                        QColor::fromRgba(0xFF3E6C78),
                        privacy);
    note->setWordWrap(true);
    privacyRow->addWidget(note, 1);
    column->addWidget(privacy);
    column->addStretch(1);
    QScrollArea *scroll = plainScrollArea();
    scroll->setWidget(content);
    m_stack->addWidget(scroll);

    auto *body = new QWidget;
    // A plain child widget does not paint a background of its own; without this flag the Window
    // colour set in the palette would have no effect.
    body->setAutoFillBackground(true);
    QPalette palette = body->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(0xFFF5F7F2));
    body->setPalette(palette);
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->addWidget(m_stack);
    AppShell::fill(this,
                   {QStringLiteral("AI Ayarları"),
                    {QStringLiteral("Kurum"), QStringLiteral("Yapay Zeka")},
                    UserRole::kurum,
                    body});

    KurumAiSettingsState &s = *m_state;
    s.loading.subscribe(this, [this] { m_stack->setCurrentIndex(m_state->loading() ? 0 : 1); });
    // Cards, rows and buttons are built again after the tap that changed
    // them has returned (the tapped one is among them).
    const auto later = [this](void (KurumAiSettingsView::*rebuild)()) {
        return [this, rebuild] {
            // The zero timer fires on a later pass of the event loop, when the click handler has
            // left the stack. The view is the timer's context object, so a rebuild still queued
            // when the view is destroyed is dropped. Several changes in one handler queue several
            // rebuilds; that is harmless, since each one clears its part and reads the state
            // afresh.
            QTimer::singleShot(0, this, rebuild);
        };
    };
    // The provider decides the highlighted card, the model list and the key card's texts, so all
    // three parts are redrawn. The other subscriptions redraw only the part that shows their
    // value.
    s.provider.subscribe(this, later(&KurumAiSettingsView::rebuildAll));
    s.keyPresent.subscribe(this, later(&KurumAiSettingsView::rebuildProviders));
    s.model.subscribe(this, later(&KurumAiSettingsView::rebuildModels));
    // The key is synced in place and at once. Rebuilding the card here would destroy the line edit
    // in the middle of typing, and with it the focus and the cursor.
    s.key.subscribe(this, [this] { syncKey(); });
    s.keyHidden.subscribe(this, later(&KurumAiSettingsView::rebuildKeyCard));
    rebuildAll();
    m_stack->setCurrentIndex(s.loading() ? 0 : 1);
    s.init();
}

void KurumAiSettingsView::rebuildAll()
{
    rebuildProviders();
    rebuildModels();
    rebuildKeyCard();
}

void KurumAiSettingsView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeCards();
}

// Lays the cards out in two columns when the provider area is wider than 640 pixels, else in one.
// It runs on each resize of the view and after the cards are rebuilt, and returns early when the
// column count is the same and the grid already holds all the cards.
void KurumAiSettingsView::placeCards()
{
    const int columns = m_providers->width() > 640 ? 2 : 1;
    if (columns == m_columns && m_grid->count() == m_cards.size())
        return;
    m_columns = columns;
    for (QWidget *card : std::as_const(m_cards))
        m_grid->removeWidget(card);
    // Cards fill the grid row by row: with two columns, card 3 lands in row 1, column 1; with one
    // column it lands in row 3, column 0.
    for (int i = 0; i < m_cards.size(); ++i)
        m_grid->addWidget(m_cards.at(i), i / columns, i % columns);
    // Column 1 must get its stretch reset to 0 when the layout falls back to one column, or the
    // empty column would go on claiming half the width.
    for (int c = 0; c < 2; ++c)
        m_grid->setColumnStretch(c, c < columns ? 1 : 0);
}

void KurumAiSettingsView::rebuildProviders()
{
    // The cards are deleted immediately and not with deleteLater, so this must not run inside a
    // card's own tap handler. The subscriptions therefore reach it through the zero timer.
    qDeleteAll(m_cards);
    m_cards.clear();
    const KurumAiSettingsState &s = *m_state;
    for (const AiProviderInfo &info : AiCatalog::all()) {
        const AiProvider p = info.provider;
        const bool selected = s.provider() == p;
        const Look look = lookOf(p);
        // The provider is captured by value, because the tap comes long after this turn of the
        // loop has ended. The tap only asks the state to change; the new highlight appears when
        // the provider subscription rebuilds the cards.
        auto *card
            = new TapAction([this, p] { Guarded::start(m_state->selectProvider(p)); }, m_providers);
        card->setObjectName(QStringLiteral("aiProvider_") + aiProviderName(p));
        card->setAccessibleName(info.name);
        auto *box = new DecoratedBox(
            selected ? BoxDecoration{QColor::fromRgba(0xFFEEF6F0), 14, kSettingsLeaf, 1.5, {}}
                     : BoxDecoration{Qt::white, 14, QColor::fromRgba(0xFFE6EAE3), 1, {}},
            card);
        auto *outer = new QHBoxLayout(card);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(box);
        auto *row = new QHBoxLayout(box);
        row->setContentsMargins(14, 12, 14, 12);
        row->setSpacing(12);
        QColor tint = look.colour;
        tint.setAlphaF(0.12);
        auto *tile = new DecoratedBox(BoxDecoration{tint, 10, {}, 0, {}}, box);
        tile->setFixedSize(40, 40);
        auto *tileRow = new QHBoxLayout(tile);
        tileRow->setContentsMargins(0, 0, 0, 0);
        tileRow->addWidget(new IconLabel(look.icon, 20, look.colour, tile), 0, Qt::AlignCenter);
        row->addWidget(tile, 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(3);
        auto *nameRow = new QHBoxLayout;
        nameRow->setSpacing(6);
        QLabel *name = settingsLabel(info.name, 14, 700, kInk, box);
        nameRow->addWidget(name);
        // A card gets at most one of these badges, and the built-in key wins: a free provider that
        // also has a built-in key shows only "KURULU".
        if (AiService::hasBuiltInKey(p))
            nameRow->addWidget(badge(QStringLiteral("KURULU"), kTeal, box));
        else if (info.isFree)
            nameRow->addWidget(badge(QStringLiteral("ÜCRETSİZ"), kSettingsLeaf, box));
        nameRow->addStretch(1);
        texts->addLayout(nameRow);
        QLabel *description = settingsLabel(info.description, 12, 400, kMuted, box);
        description->setWordWrap(true);
        texts->addWidget(description);
        const bool present = s.hasKey(p);
        auto *keyRow = new QHBoxLayout;
        keyRow->setSpacing(6);
        keyRow->addWidget(
            new IconLabel(present ? MaterialIcon::checkCircle : MaterialIcon::radioUnchecked,
                          14,
                          present ? kSettingsLeaf : QColor::fromRgba(0xFFB0B8B3),
                          box));
        QLabel *keyText = settingsLabel(present ? QStringLiteral("Anahtar tanımlı")
                                                : QStringLiteral("Anahtar yok"),
                                        12,
                                        600,
                                        present ? kSettingsGreen : kMuted,
                                        box);
        keyText->setObjectName(QStringLiteral("aiKeyState"));
        keyRow->addWidget(keyText, 1);
        texts->addLayout(keyRow);
        row->addLayout(texts, 1);
        if (selected)
            row->addWidget(
                new IconLabel(MaterialIcon::checkCircle, 20, kSettingsGreen, box), 0, Qt::AlignTop);
        m_cards.append(card);
    }
    // placeCards works with 1 or 2 columns, so 0 never matches and the early return cannot skip
    // the new cards, even when the width has not changed.
    m_columns = 0;
    placeCards();
}

void KurumAiSettingsView::rebuildModels()
{
    // takeAt hands over the layout item, and deleting an item does not delete its widget, so both
    // are deleted. As with the cards, a tapped row is among them, which is why this runs only
    // after the tap has returned.
    while (QLayoutItem *item = m_models->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const KurumAiSettingsState &s = *m_state;
    const QList<AiModel> &models = AiCatalog::info(s.provider()).models;
    for (int i = 0; i < models.size(); ++i) {
        const AiModel &model = models.at(i);
        // The mark follows the model id held by the state. If that id is not in this provider's
        // list, no row is marked.
        const bool selected = model.id == s.model();
        // The id is copied into the handler, so the row does not depend on the loop's reference to
        // the catalogue entry.
        auto *row = new TapAction([this, id = model.id] { m_state->selectModel(id); }, m_modelCard);
        row->setObjectName(QStringLiteral("aiModel"));
        row->setAccessibleName(model.label);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(14, 10, 14, 10);
        layout->setSpacing(12);
        layout->addWidget(
            new IconLabel(selected ? MaterialIcon::radioChecked : MaterialIcon::radioUnchecked,
                          18,
                          selected ? kSettingsGreen : QColor::fromRgba(0xFFB0B8B3),
                          row),
            0,
            Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto *head = new QHBoxLayout;
        head->setSpacing(6);
        head->addWidget(settingsLabel(model.label, 14, selected ? 700 : 600, kInk, row));
        if (model.isFree)
            head->addWidget(badge(QStringLiteral("FREE"), kSettingsLeaf, row));
        head->addStretch(1);
        texts->addLayout(head);
        QLabel *description = settingsLabel(model.description, 12, 400, kMuted, row);
        description->setWordWrap(true);
        texts->addWidget(description);
        QLabel *id = settingsLabel(model.id, 11, 400, QColor::fromRgba(0xFF9AA39E), row);
        // Overrides the font that settingsLabel has set; the colour stays, since it comes from the
        // style sheet.
        id->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 9));
        texts->addWidget(id);
        layout->addLayout(texts, 1);
        m_models->addWidget(row);
        // Lines go only between rows: three models get two lines, and the last row has none below
        // it.
        if (i + 1 < models.size()) {
            auto *line = new QFrame(m_modelCard);
            line->setFixedHeight(1);
            line->setStyleSheet(QStringLiteral("background: #EEF1EC;"));
            m_models->addWidget(line);
        }
    }
}

void KurumAiSettingsView::rebuildKeyCard()
{
    // Empties the card before refilling it. The widgets are children of the card and not of the
    // layouts, so deleting a layout alone would leave them on screen; the inner loop removes those
    // of the nested rows. It goes one level deep, which is enough while the rows hold widgets
    // directly; a row with a further layout inside would need more.
    if (QLayout *old = m_keyCard->layout()) {
        while (QLayoutItem *item = old->takeAt(0)) {
            if (item->layout()) {
                while (QLayoutItem *inner = item->layout()->takeAt(0)) {
                    delete inner->widget();
                    delete inner;
                }
            }
            delete item->widget();
            delete item;
        }
        // The old layout has to go before the new one is made, because Qt refuses a second layout
        // on a widget that already has one.
        delete old;
    }
    // Both pointed at widgets just deleted. syncKey tests them for null, so clearing them keeps it
    // from touching freed memory until the new ones are stored.
    m_keyField = nullptr;
    m_deleteKey = nullptr;
    const KurumAiSettingsState &s = *m_state;
    const AiProvider p = s.provider();
    const AiProviderInfo &info = AiCatalog::info(p);
    // A built-in key makes the user's own key optional. This flag switches four texts together:
    // the title, the note in place of the key format, the field's placeholder and the label of the
    // delete button.
    const bool builtIn = AiService::hasBuiltInKey(p);
    auto *column = new QVBoxLayout(m_keyCard);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(10);
    auto *head = new QHBoxLayout;
    head->addWidget(settingsLabel(info.shortName
                                      + (builtIn ? QStringLiteral(" API Anahtarı (opsiyonel)")
                                                 : QStringLiteral(" API Anahtarı")),
                                  14,
                                  700,
                                  kInk,
                                  m_keyCard),
                    1);
    auto *get = new QPushButton(Icons::icon(MaterialIcon::openInNew, kSettingsGreen),
                                QStringLiteral("Anahtar Al"),
                                m_keyCard);
    get->setObjectName(QStringLiteral("aiGetKey"));
    get->setCursor(Qt::PointingHandCursor);
    get->setFlat(true);
    get->setStyleSheet(
        QStringLiteral("QPushButton { color: #00695C; border: none; font-weight: 600; }"));
    const QString keyUrl = info.keyUrl;
    connect(get, &QPushButton::clicked, get, [keyUrl] { UrlLauncher::launch(keyUrl); });
    head->addWidget(get);
    column->addLayout(head);
    if (builtIn) {
        auto *noteRow = new QHBoxLayout;
        noteRow->addWidget(
            new IconLabel(MaterialIcon::verified, 14, kTeal, m_keyCard), 0, Qt::AlignTop);
        QLabel *note = settingsLabel(
            QStringLiteral("Bu sağlayıcının uygulamada kurulu bir anahtarı var. Boş "
                           "bırakırsanız kurulu anahtar kullanılır."),
            12,
            500,
            kTeal,
            m_keyCard);
        note->setWordWrap(true);
        noteRow->addWidget(note, 1);
        column->addLayout(noteRow);
    } else {
        column->addWidget(settingsLabel(QStringLiteral("Anahtar formatı: ") + info.keyPrefix
                                            + QStringLiteral("…"),
                                        12,
                                        500,
                                        kMuted,
                                        m_keyCard));
    }
    auto *fieldRow = new QHBoxLayout;
    fieldRow->setSpacing(6);
    auto *field = new QLineEdit(m_keyCard);
    field->setObjectName(QStringLiteral("aiKeyField"));
    field->setAccessibleName(QStringLiteral("API anahtarı"));
    field->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10));
    field->setMinimumHeight(40);
    field->setEchoMode(s.keyHidden() ? QLineEdit::Password : QLineEdit::Normal);
    field->setPlaceholderText(builtIn ? QStringLiteral("(boş bırak — kurulu anahtar kullanılır)")
                                      : info.keyPrefix + QStringLiteral("…"));
    field->setStyleSheet(
        QStringLiteral("QLineEdit { background: #F3F5F2; border: 1px solid #E1E6DE;"
                       " border-radius: 10px; padding: 0 10px; }"));
    // A rebuild loses no typed text, because textEdited below has passed each edit to the state,
    // from which the new field is filled. textEdited fires for user edits only, so neither this
    // setText nor the one in syncKey is sent back to the state.
    field->setText(s.key());
    connect(field, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_state->setKey(text);
    });
    fieldRow->addWidget(field, 1);
    auto *eye = new QToolButton(m_keyCard);
    eye->setObjectName(QStringLiteral("aiKeyEye"));
    // The icon shows the present state and the tooltip names what a click will do: a hidden key
    // has the crossed-out eye and "Anahtarı göster".
    eye->setIcon(Icons::icon(s.keyHidden() ? MaterialIcon::visibilityOff : MaterialIcon::visibility,
                             kMuted));
    eye->setToolTip(s.keyHidden() ? QStringLiteral("Anahtarı göster")
                                  : QStringLiteral("Anahtarı gizle"));
    eye->setAccessibleName(eye->toolTip());
    eye->setAutoRaise(true);
    // Assigning keyHidden sets off its subscription, which rebuilds the whole card, this button
    // included. The new echo mode, icon and tooltip come from that rebuild and are not set here.
    connect(
        eye, &QToolButton::clicked, this, [this] { m_state->keyHidden = !m_state->keyHidden(); });
    fieldRow->addWidget(eye);
    column->addLayout(fieldRow);
    m_keyField = field;
    {
        auto *remove = new QPushButton(
            Icons::icon(MaterialIcon::deleteOutline, QColor::fromRgba(0xFFC62828)),
            builtIn ? QStringLiteral("Kullanıcı anahtarını sil (kurulu anahtara dön)")
                    : QStringLiteral("Bu sağlayıcının anahtarını sil"),
            m_keyCard);
        remove->setObjectName(QStringLiteral("aiDeleteKey"));
        remove->setCursor(Qt::PointingHandCursor);
        remove->setFlat(true);
        remove->setStyleSheet(
            QStringLiteral("QPushButton { color: #C62828; border: none; text-align: left; }"));
        connect(
            remove, &QPushButton::clicked, this, [this] { Guarded::start(m_state->deleteKey()); });
        column->addWidget(remove, 0, Qt::AlignLeft);
        m_deleteKey = remove;
    }
    // The field already holds the key at this point; the call is needed to give the new delete
    // button its first visibility.
    syncKey();
}

// Brings the field and the delete button in line with the state's key. It runs after typing as
// well as after changes from elsewhere, such as loading or a switch of provider.
void KurumAiSettingsView::syncKey()
{
    const QString key = m_state->key();
    // While the user types, the state's key equals the field's text and nothing is written.
    // Calling setText anyway would move the cursor to the end at each keystroke.
    if (m_keyField && m_keyField->text() != key) {
        const int cursor = m_keyField->cursorPosition();
        m_keyField->setText(key);
        // The old position is capped at the new length: a cursor at 10 goes to 4 when the new key
        // has 4 characters, and to 0 when it is empty.
        m_keyField->setCursorPosition(std::min<int>(cursor, int(key.size())));
    }
    // A key of blanks only counts as no key here, so there is nothing to offer for deletion.
    if (m_deleteKey)
        m_deleteKey->setVisible(!key.trimmed().isEmpty());
}
