/*
 * Builds the AI chat page once in the constructor and from then on keeps it in step with a shared
 * KurumAiController. The builder methods create the header, the no-key page, the suggestion chips
 * and the composer, and store the widgets that change later. Subscriptions on the controller's
 * values lead to syncStatus() and syncChat(), which read the controller afresh and write those
 * widgets. In the other direction typed text goes into the controller's input, while the send
 * button, Enter and the chips start its sending tasks. The builders must run before either sync
 * method, because both use the stored widget pointers.
 */
#include "kurum_ai_view.h"

#include "ai_chat_list.h"

#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "modules/ortak/controllers/kurum_ai_controller.h"
#include "theme/app_typography.h"
#include "widgets/app_shell.h"
#include "widgets/decorated_box.h"
#include "widgets/icons/icon_label.h"
#include "widgets/icons/icons.h"
#include "widgets/progress_spinner.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
const QColor kAiGreen = QColor::fromRgba(0xFF00695C);
const QColor kLeaf = QColor::fromRgba(0xFF99C45B);
// The status dot is amber while no key is set and kLeaf once there is one.
const QColor kAmber = QColor::fromRgba(0xFFE3A857);
// The message box's border and padding above and below its lines.
constexpr int kInputBorder = 1;
constexpr int kInputPadding = 6;

QLabel *label(const QString &text, int size, int weight, const QColor &colour, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    // Text such as a provider or model name is shown letter for letter, not read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setFont(AppTypography::font(size, weight));
    // name() gives #RRGGBB and drops the alpha, so only opaque colours come out as passed in.
    l->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    return l;
}

QToolButton *tileButton(const IconGlyph &icon, const QString &tip, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setIcon(Icons::icon(icon, QColor::fromRgba(0xFF6B7770)));
    b->setIconSize(QSize(18, 18));
    b->setFixedSize(36, 36);
    b->setToolTip(tip);
    // The button shows only an icon, so the tip also serves as its name for screen readers.
    b->setAccessibleName(tip);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(
        QStringLiteral("QToolButton { background: #F1F4EF; border: none; border-radius: "
                       "10px; } QToolButton:hover { background: #E4EAE2; }"));
    return b;
}

QWidget *emblem(int side, QWidget *parent)
{
    auto *tile = new DecoratedBox(
        BoxDecoration{diagonalGradient({kAiGreen, kLeaf}), side / 3.5, {}, 0, {}}, parent);
    tile->setFixedSize(side, side);
    auto *row = new QHBoxLayout(tile);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(
        new IconLabel(MaterialIcon::autoAwesome, side * 0.5, Qt::white, tile), 0, Qt::AlignCenter);
    return tile;
}
} // namespace

// Built on the first call and shared afterwards. The order is tied to the icons in
// suggestionsBar(), and a chip sends its text word for word as the prompt.
const QStringList &KurumAiView::suggestions()
{
    static const QStringList list{QStringLiteral("Bu ay öğrenci başarımızı nasıl artırırız?"),
                                  QStringLiteral("LGS deneme takvimi öner"),
                                  QStringLiteral("Veli ödeme hatırlatma metni yaz"),
                                  QStringLiteral("Sınav kaygısı için rehberlik notu hazırla")};
    return list;
}

KurumAiView::KurumAiView(QWidget *parent)
    : QWidget(parent)
    , m_controller(KurumAiController::bul())
{
    setObjectName(QStringLiteral("nuvela_ai"));
    // The frame first, the page made in its body: a built tree moved in is styled again.
    AppShell *shell = AppShell::fill(this,
                                     {QStringLiteral("Nuvela AI"),
                                      {QStringLiteral("Kurum"), QStringLiteral("Yapay Zeka")},
                                      UserRole::kurum,
                                      nullptr});
    QWidget *body = shell->body();
    body->setObjectName(QStringLiteral("aiBody"));
    // Auto fill paints the palette's Window colour, so the page colour needs both this switch and
    // the palette change below.
    body->setAutoFillBackground(true);
    QPalette palette = body->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(0xFFF5F7F2));
    body->setPalette(palette);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header(body));
    m_chatStack = new QStackedWidget(body);
    m_chatStack->setObjectName(QStringLiteral("aiChatStack"));
    m_list = new AiChatList(m_chatStack);
    // The order of adding fixes the page numbers syncChat() uses: 0 is the list, 1 the no-key
    // page.
    m_chatStack->addWidget(m_list);
    m_chatStack->addWidget(noKeyState(m_chatStack));
    // The only row with a stretch factor: spare height goes to the conversation, while the header,
    // chips and composer keep theirs.
    column->addWidget(m_chatStack, 1);
    column->addWidget(suggestionsBar(body));
    column->addWidget(composer(body));

    KurumAiController &c = *m_controller;
    // The handlers take no value from the subscription but read all they need from the controller,
    // so one handler can serve several subscriptions.
    const auto status = [this] {
        syncStatus();
    };
    c.hasKey.subscribe(this, status);
    c.provider.subscribe(this, status);
    c.model.subscribe(this, status);
    const auto chat = [this] {
        syncChat();
    };
    c.messages.subscribe(this, chat);
    // The key is watched twice: here for the visible page and the chips, above for the dot.
    c.hasKey.subscribe(this, chat);
    c.isSending.subscribe(this, chat);
    connect(&c, &KurumAiController::scrollToEndRequested, m_list, [this] {
        // The zero timer waits for the next turn of the event loop, when the code that asked for
        // the scroll has finished. With m_list as its context, the call is dropped if the list is
        // gone by then.
        QTimer::singleShot(0, m_list, [this] { m_list->scrollToEndAnimated(); });
    });
    // The first fill, from what the controller holds now. It is shared, so it may already have a
    // conversation when this page is made.
    syncStatus();
    syncChat();
    m_list->scrollToEndOnceSized();
}

QWidget *KurumAiView::header(QWidget *parent)
{
    auto *bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("aiHeader"));
    bar->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the background and border on the bar itself; a rule without it would
    // reach the child widgets too.
    bar->setStyleSheet(
        QStringLiteral("#aiHeader { background: white; border-bottom: 1px solid #E6EAE3; }"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(12);
    row->addWidget(emblem(40, bar));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(
        label(QStringLiteral("Nuvela AI"), 16, 800, QColor::fromRgba(0xFF1F2A24), bar));
    auto *statusRow = new QHBoxLayout;
    statusRow->setSpacing(6);
    // A radius of 4 on an 8 pixel square makes a circle. Amber is only the starting colour, as
    // syncStatus() sets the real one before the constructor returns.
    m_dot = new DecoratedBox(BoxDecoration{kAmber, 4, {}, 0, {}}, bar);
    m_dot->setObjectName(QStringLiteral("aiStatusDot"));
    m_dot->setFixedSize(8, 8);
    statusRow->addWidget(m_dot);
    m_status = label(QString(), 12, 500, QColor::fromRgba(0xFF6B7770), bar);
    m_status->setObjectName(QStringLiteral("aiStatus"));
    // Ignored takes the text's width out of the layout, so a long model name is cut off instead of
    // widening the page. The full text stays readable in the tooltip set by syncStatus().
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusRow->addWidget(m_status, 1);
    texts->addLayout(statusRow);
    row->addLayout(texts, 1);
    QToolButton *clear = tileButton(MaterialIcon::refresh, QStringLiteral("Sohbeti temizle"), bar);
    clear->setObjectName(QStringLiteral("aiClear"));
    // No widget is touched here: what clearChat() changes in the controller comes back through the
    // subscriptions.
    connect(clear, &QToolButton::clicked, this, [this] { m_controller->clearChat(); });
    row->addWidget(clear);
    QToolButton *settings = tileButton(MaterialIcon::tune, QStringLiteral("AI Ayarları"), bar);
    settings->setObjectName(QStringLiteral("aiSettings"));
    connect(settings, &QToolButton::clicked, this, &KurumAiView::openSettings);
    row->addWidget(settings);
    return bar;
}

// Stores no member, since nothing on this page changes later; syncChat() shows or hides it as a
// whole.
QWidget *KurumAiView::noKeyState(QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QStringLiteral("aiNoKey"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    // This stretch of 1 and the 2 at the end share the spare height, so the block sits above the
    // middle: of 300 spare pixels, 100 go above it and 200 below.
    column->addStretch(1);
    auto *circle
        = new DecoratedBox(BoxDecoration{QColor::fromRgba(0xFFE6F2EA), 36, {}, 0, {}}, page);
    circle->setFixedSize(72, 72);
    auto *inner = new QHBoxLayout(circle);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(new IconLabel(MaterialIcon::keyOff, 32, kAiGreen, circle), 0, Qt::AlignCenter);
    column->addWidget(circle, 0, Qt::AlignHCenter);
    QLabel *title = label(
        QStringLiteral("API Anahtarı Gerekli"), 18, 800, QColor::fromRgba(0xFF1F2A24), page);
    title->setAlignment(Qt::AlignHCenter);
    column->addWidget(title);
    QLabel *text = label(QStringLiteral("AI ile sohbete başlamak için bir sağlayıcı seçip API "
                                        "anahtarınızı girin.\nGemini, Groq ve OpenRouter ÜCRETSİZ "
                                        "kullanılabilir."),
                         13,
                         400,
                         QColor::fromRgba(0xFF6B7770),
                         page);
    text->setAlignment(Qt::AlignHCenter);
    text->setWordWrap(true);
    column->addWidget(text);
    auto *open = new QPushButton(
        Icons::icon(MaterialIcon::tune, Qt::white), QStringLiteral("AI Ayarlarını Aç"), page);
    open->setObjectName(QStringLiteral("aiOpenSettings"));
    open->setCursor(Qt::PointingHandCursor);
    open->setFont(AppTypography::font(14, 700));
    open->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background: #00695C; border: none;"
                       " border-radius: 12px; padding: 10px 18px; }"
                       " QPushButton:hover { background: #00796B; }"));
    connect(open, &QPushButton::clicked, this, &KurumAiView::openSettings);
    column->addWidget(open, 0, Qt::AlignHCenter);
    column->addStretch(2);
    return page;
}

QWidget *KurumAiView::suggestionsBar(QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setObjectName(QStringLiteral("aiSuggestions"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The strip fills a wide viewport. When the chips need more room than that, it keeps its
    // minimum width and scrolls sideways.
    scroll->setWidgetResizable(true);
    scroll->setFixedHeight(56);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    auto *strip = new QWidget(scroll->viewport());
    strip->setAutoFillBackground(false);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(8);
    // Each icon belongs to the suggestion with the same index. The loop runs over suggestions()
    // and reads icons[i], so a suggestion added there needs its icon added here.
    const IconGlyph icons[] = {MaterialIcon::barChart,
                               MaterialIcon::calendarMonth,
                               MaterialIcon::payments,
                               MaterialIcon::psychology};
    for (int i = 0; i < suggestions().size(); ++i) {
        const QString text = suggestions().at(i);
        auto *chip = new QPushButton(Icons::icon(icons[i], kAiGreen), text, strip);
        chip->setObjectName(QStringLiteral("aiSuggestion"));
        chip->setCursor(Qt::PointingHandCursor);
        chip->setFont(AppTypography::font(13, 600));
        chip->setStyleSheet(
            QStringLiteral("QPushButton { color: #00695C; background: #E6F2EA;"
                           " border: none; border-radius: 16px; padding: 7px 14px; }"
                           " QPushButton:hover { background: #D5EADC; }"));
        // The text is captured by value because the loop variable is gone by the time of a click.
        // It goes straight to the controller, without passing through the message box.
        connect(chip, &QPushButton::clicked, this, [this, text] {
            Guarded::start(m_controller->sendPrompt(text));
        });
        row->addWidget(chip);
    }
    // Takes up the spare width, so the chips stay at the left in their natural size.
    row->addStretch(1);
    scroll->setWidget(strip);
    // The scroll area is kept rather than the strip: hiding it takes the whole 56 pixel row out of
    // the column, and the conversation gets the space.
    m_suggestions = scroll;
    return scroll;
}

QWidget *KurumAiView::composer(QWidget *parent)
{
    auto *bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("aiComposer"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(
        QStringLiteral("#aiComposer { background: white; border-top: 1px solid #E6EAE3; }"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(10);
    m_input = new QPlainTextEdit(bar);
    m_input->setObjectName(QStringLiteral("aiInput"));
    m_input->setPlaceholderText(QStringLiteral("Nuvela AI'a sorun…"));
    m_input->setAccessibleName(QStringLiteral("Nuvela AI'a sorun"));
    m_input->setFont(AppTypography::font(14));
    // Tab moves the focus on instead of writing a tab into the message.
    m_input->setTabChangesFocus(true);
    // Border and padding come from the constants fitInput() adds up. Numbers written straight into
    // the sheet could drift away from the computed height.
    m_input->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #F5F7F2; border: %1px solid "
                                          "#E1E6DE; border-radius: 16px; padding: %2px 10px; }"
                                          " QPlainTextEdit:focus { border-color: #00695C; }")
                               .arg(kInputBorder)
                               .arg(kInputPadding));
    fitInput();
    m_input->installEventFilter(this);
    KurumAiController *c = m_controller.get();
    // Set before textChanged is connected, so restoring a draft does not write it back to the
    // controller.
    m_input->setPlainText(c->input());
    connect(m_input, &QPlainTextEdit::textChanged, this, [this] {
        m_controller->input = m_input->toPlainText();
        fitInput();
    });
    // The comparison ends the round trip: typing "a" stores "a", this handler finds both sides
    // equal and stops. Without it setPlainText() could run on a key press, and that call puts the
    // cursor back at the start and clears the undo history.
    c->input.subscribe(m_input, [this] {
        if (m_input->toPlainText() != m_controller->input())
            m_input->setPlainText(m_controller->input());
    });
    row->addWidget(m_input, 1);

    // Page 0 is the button and page 1 the spinner, chosen in syncChat(). The fixed size keeps the
    // row from moving when they change places.
    auto *send = new QStackedWidget(bar);
    send->setObjectName(QStringLiteral("aiSend"));
    send->setFixedSize(44, 44);
    auto *button = new QToolButton(send);
    button->setObjectName(QStringLiteral("aiSendButton"));
    button->setIcon(Icons::icon(MaterialIcon::send, Qt::white));
    button->setIconSize(QSize(20, 20));
    button->setToolTip(QStringLiteral("Gönder"));
    button->setAccessibleName(QStringLiteral("Gönder"));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QToolButton { background: #00695C; border: none; "
                                         "border-radius: 22px; } QToolButton:hover { background: "
                                         "#00796B; }"));
    connect(button, &QToolButton::clicked, this, [this] {
        Guarded::start(m_controller->sendCurrent());
    });
    auto *busy = new DecoratedBox(BoxDecoration{QColor::fromRgba(0xFFB0B8B3), 22, {}, 0, {}}, send);
    auto *busyRow = new QHBoxLayout(busy);
    busyRow->setContentsMargins(0, 0, 0, 0);
    busyRow->addWidget(new ProgressSpinner(18, Qt::white, busy), 0, Qt::AlignCenter);
    send->addWidget(button);
    send->addWidget(busy);
    m_send = send;
    // Keeps the button level with the last line while the box grows upwards.
    row->addWidget(send, 0, Qt::AlignBottom);
    return bar;
}

void KurumAiView::fitInput()
{
    // The document of a QPlainTextEdit gives its height in lines, wrapped ones included, not in
    // pixels. An empty text still gets one line through the clamp.
    const int docLines = int(m_input->document()->size().height());
    const int lines = std::clamp(docLines, 1, 5);
    // Seven lines give a box of five with a scroll bar. Up to five the bar is off, so it takes no
    // width from the text.
    m_input->setVerticalScrollBarPolicy(docLines > 5 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // The font the sheet gave; the document's margins, the padding and the
    // border around the lines.
    const int margin = int(std::ceil(m_input->document()->documentMargin()));
    // With a line spacing of 20, a document margin of 4 and three lines this gives 3 * 20 + 2 * (4
    // + 6 + 1) + 2 = 84 pixels.
    m_input->setFixedHeight(lines * m_input->fontMetrics().lineSpacing() + 2 * (margin + kInputPadding + kInputBorder) + 2);
}

// Watches the message box only. Font events refit the box and are then passed on, whereas an Enter
// that sends is swallowed here.
bool KurumAiView::eventFilter(QObject *watched, QEvent *event)
{
    // The sheet's font comes with the polish.
    if (watched == m_input && (event->type() == QEvent::FontChange || event->type() == QEvent::Polish))
        fitInput();
    // Enter sends, Shift+Enter starts a new line.
    if (watched == m_input && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !(key->modifiers() & Qt::ShiftModifier)) {
            Guarded::start(m_controller->sendCurrent());
            // Returning true keeps the key from the editor, which would otherwise add a line break
            // to the text. Shift+Enter falls through to the base class and reaches the editor.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void KurumAiView::syncStatus()
{
    const KurumAiController &c = *m_controller;
    // m_dot is declared as a plain QWidget, but header() makes it a DecoratedBox, and the static
    // cast relies on that. The same goes for m_send, which composer() makes a QStackedWidget.
    static_cast<DecoratedBox *>(m_dot)->setDecoration(
        BoxDecoration{c.hasKey() ? kLeaf : kAmber, 4, {}, 0, {}});
    const QString text = c.providerName() + QStringLiteral(" · ") + c.model();
    m_status->setToolTip(text);
    m_status->setText(text);
}

void KurumAiView::syncChat()
{
    const KurumAiController &c = *m_controller;
    // A conversation stays readable after the key is removed: without a key, three messages still
    // show the list, while one or none shows the no-key page.
    const bool showList = c.hasKey() || c.messages().size() > 1;
    m_chatStack->setCurrentIndex(showList ? 0 : 1);
    m_list->chatModel()->setMessages(c.messages(), c.isSending());
    // Up to one message counts as a fresh conversation. The chips need a key as well, so they do
    // not appear under the no-key page.
    m_suggestions->setVisible(c.hasKey() && c.messages().size() <= 1);
    static_cast<QStackedWidget *>(m_send)->setCurrentIndex(c.isSending() ? 1 : 0);
}

void KurumAiView::openSettings()
{
    // With no active navigator a click on the settings button does nothing.
    AppNavigator *nav = AppNavigator::active();
    if (!nav)
        return;
    // The status is read again once the settings page has closed.
    const std::weak_ptr<KurumAiController> weak = m_controller;
    // The callback can run after this view is gone, so it captures no this. The weak pointer also
    // avoids keeping the controller alive just for the callback. Changes that refreshSettings()
    // makes to the key, provider or model reach the header through the constructor's
    // subscriptions.
    nav->push(QStringLiteral("/kurum/ai-ayarlar"), {}, [weak](const QVariant &) {
        if (const auto c = weak.lock())
            Guarded::start(c->refreshSettings());
    });
}
