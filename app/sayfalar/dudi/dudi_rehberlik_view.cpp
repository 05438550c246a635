/*
 * Shows guidance videos and documents behind a login, with a loading pane and two PDF pages, all
 * held in one stacked layout. The widgets read their state from DudiController, and the login,
 * tab, category and back controls write to it instead of changing panes themselves. Its change
 * signals form two groups: one runs refresh(), which picks the pane, the other runs
 * rebuildContent(), which recreates the content column. refresh() also opens PDF bytes when a PDF
 * page comes up, and calls rebuildContent() when the content page is entered or its toolbar is out
 * of date.
 */
#include "dudi_rehberlik_view.h"

#include "core/di.h"
#include "core/guarded.h"
#include "dudi_grid.h"
#include "dudi_ui.h"
#include "sayfalar/dudi/dudi_controller.h"
#include "pdf_bytes_view.h"
#include "platform/print_service.h"
#include "platform/share_service.h"
#include "platform/url_launcher.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "theme/app_theme.h"
#include "widgets/app_shell.h"
#include "widgets/blog_image.h"
#include "widgets/hover_card.h"
#include "widgets/icons/icon_label.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The tooltip also serves as the accessible name and, with a prefix, as the object name, for
// example "tool:Yenile". Changing the visible text therefore changes the name the button can be
// found by.
QToolButton *
toolButton(const IconGlyph &glyph, const QString &tooltip, const QColor &color, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("tool:") + tooltip);
    b->setIcon(Icons::icon(glyph, color));
    b->setIconSize(QSize(18, 18));
    b->setToolTip(tooltip);
    b->setAccessibleName(tooltip);
    b->setAutoRaise(true);
    return b;
}

// Builds the fallback first, then returns it alone if the URL is empty or not allowed by
// UrlLauncher; otherwise it is handed to BlogImage along with the URL. The fallback has no parent
// here, so the caller has to place the result in a layout or under a widget.
QWidget *thumbnail(const QString &url, const IconGlyph &fallbackGlyph, const QColor &fallbackColor)
{
    auto *fallback = new QWidget;
    fallback->setObjectName(QStringLiteral("thumbFallback"));
    fallback->setAttribute(Qt::WA_StyledBackground);
    // The id selector limits the grey to this widget, so the icon inside it does not get a
    // background of its own.
    fallback->setStyleSheet(QStringLiteral("#thumbFallback { background: #EEEEEE; }"));
    auto *l = new QVBoxLayout(fallback);
    l->addWidget(new IconLabel(fallbackGlyph, 28, fallbackColor, fallback), 0, Qt::AlignCenter);
    if (url.isEmpty() || !UrlLauncher::isAllowed(QUrl(url)))
        return fallback;
    return new BlogImage({url, -1, -1, 480, fallback});
}

QLabel *badge(const QString &text, const QColor &bg, QWidget *parent)
{
    auto *l = AtlasUi::label(text, 10, 700, Qt::white, parent);
    l->setStyleSheet(
        QStringLiteral("color: white; background: %1; border-radius: 6px; padding: 2px 6px;")
            .arg(AppTheme::css(bg)));
    return l;
}
} // namespace

DudiRehberlikView::DudiRehberlikView(Frame frame, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("dudiRehberlikView"));
    // Has to be set before the builders below run, because they read it at once and capture its
    // raw pointer in their lambdas.
    m_controller
        = Di::instance().findOrPut<DudiController>([] { return makeController<DudiController>(); });

    auto *body = new QWidget;
    m_stack = new QStackedLayout(body);
    m_login = buildLoginForm();
    m_loading = new QWidget;
    auto *loading = new QVBoxLayout(m_loading);
    loading->addStretch();
    loading->addWidget(AtlasUi::spinner(m_loading));
    auto *status = AtlasUi::label({}, 14, 500, AppTheme::textGray(), m_loading);
    // refresh() looks the label up by this name and uses the result directly, so the two strings
    // must stay the same.
    status->setObjectName(QStringLiteral("statusText"));
    status->setAlignment(Qt::AlignCenter);
    loading->addWidget(status);
    loading->addStretch();
    m_content = buildContent();
    // One builder makes both PDF pages; the flag selects the document page or the summary page.
    m_document = buildPdfPage(false);
    m_summary = buildPdfPage(true);
    // A stacked layout shows the first widget added to it, so the login form is current until
    // refresh() chooses a pane.
    for (QWidget *w : {m_login, m_loading, m_content, m_document, m_summary})
        m_stack->addWidget(w);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (frame == Frame::appBar) {
        AppShell::Config config;
        config.title = QStringLiteral("DUDI Rehberlik");
        config.role = UserRole::ogrenci;
        config.body = body;
        layout->addWidget(new AppShell(config, this));
    } else {
        layout->addWidget(body);
    }

    DudiController &c = *m_controller;
    // These values decide which pane is shown, what the status text says or whether the content
    // toolbar is out of date. refresh() is cheap when nothing relevant has changed, so it can be
    // attached to all of them.
    for (const RxSignal *signal : {c.isLoading.notifier(),
                                   c.isLoggedIn.notifier(),
                                   c.hasData.notifier(),
                                   c.pdfReady.notifier(),
                                   c.errorMessage.notifier(),
                                   c.statusMessage.notifier(),
                                   c.displayMode.notifier(),
                                   c.docPdfBytes.notifier(),
                                   c.pdfBytes.notifier(),
                                   c.obscurePassword.notifier()})
        connect(signal, &RxSignal::changed, this, &DudiRehberlikView::refresh);
    // These values change what is inside the content column, not which pane is up, so they rebuild
    // it directly.
    for (const RxSignal *signal :
         {c.guidanceData.notifier(), c.selectedTab.notifier(), c.selectedCategory.notifier()})
        connect(signal, &RxSignal::changed, this, &DudiRehberlikView::rebuildContent);
    // Fills the column once up front, so that it is never an empty page; refresh() then selects
    // the pane from the state the controller already holds.
    rebuildContent();
    refresh();
}

// Read from the stack itself, so it names the pane really shown and not the one the controller's
// state calls for. Anything that is not one of the four compared panes is the content page.
QString DudiRehberlikView::currentViewName() const
{
    QWidget *w = m_stack->currentWidget();
    return w == m_login      ? QStringLiteral("login")
           : w == m_loading  ? QStringLiteral("loading")
           : w == m_document ? QStringLiteral("document")
           : w == m_summary  ? QStringLiteral("summary")
                             : QStringLiteral("content");
}

// The fields write each edit into the controller, which is why login() is called without
// arguments. Later changes in the controller come back through subscriptions on the password
// field, the error label and the button.
QWidget *DudiRehberlikView::buildLoginForm()
{
    auto *content = new QWidget;
    auto *outer = new QHBoxLayout(content);
    outer->setContentsMargins(16, 24, 16, 24);
    auto *form = new QWidget(content);
    form->setMaximumWidth(520);
    outer->addWidget(form);
    auto *column = new QVBoxLayout(form);
    column->setSpacing(14);

    auto *header = new DecoratedBox(
        BoxDecoration{horizontalGradient({AtlasUi::blue(), AtlasUi::cyan()}), 18}, form);
    auto *h = new QVBoxLayout(header);
    h->setContentsMargins(20, 22, 20, 22);
    h->addWidget(new IconLabel(Fa::graduationCap, 36, Qt::white, header), 0, Qt::AlignHCenter);
    auto *t = AtlasUi::label(QStringLiteral("DUDI Rehberlik"), 22, 800, Qt::white, header);
    t->setAlignment(Qt::AlignCenter);
    h->addWidget(t);
    // Takes just the host from the service's base URL, so the subtitle follows the configured
    // address without showing its scheme or path.
    auto *sub = AtlasUi::label(QUrl(DudiService::baseUrl()).host()
                                   + QStringLiteral(" rehberlik içeriklerini çekin"),
                               13,
                               500,
                               QColor(255, 255, 255, 220),
                               header);
    sub->setAlignment(Qt::AlignCenter);
    sub->setWordWrap(true);
    h->addWidget(sub);
    column->addWidget(header);

    DudiController *c = m_controller.get();
    auto *tc = new QLineEdit(form);
    tc->setObjectName(QStringLiteral("tcField"));
    tc->setPlaceholderText(QStringLiteral("11 haneli TC kimlik"));
    // The line edit enforces the length itself, while the input hint on the next line merely
    // suggests a keyboard on devices that show one.
    tc->setMaxLength(11);
    tc->setInputMethodHints(Qt::ImhDigitsOnly);
    tc->addAction(Icons::icon(Fa::idCard, AppTheme::textGray()), QLineEdit::LeadingPosition);
    // The text is filled in before textChanged is connected, so restoring the stored value does
    // not write it back to the controller. The password field below keeps the same order.
    tc->setText(c->tcKimlik());
    connect(tc, &QLineEdit::textChanged, this, [c](const QString &v) { c->tcKimlik = v; });
    auto *password = new QLineEdit(form);
    password->setObjectName(QStringLiteral("passwordField"));
    password->setPlaceholderText(QStringLiteral("DUDI EBA şifreniz"));
    password->addAction(Icons::icon(Fa::lock, AppTheme::textGray()), QLineEdit::LeadingPosition);
    password->setText(c->sifre());
    connect(password, &QLineEdit::textChanged, this, [c](const QString &v) { c->sifre = v; });
    QAction *eye = password->addAction(QIcon(), QLineEdit::TrailingPosition);
    eye->setObjectName(QStringLiteral("eyeAction"));
    eye->setToolTip(QStringLiteral("Şifreyi göster"));
    connect(eye, &QAction::triggered, this, [c] { c->togglePasswordVisibility(); });
    // Sets the echo mode and the icon from the same flag, so they cannot disagree. It is called
    // once for the starting state and again through the subscription; the eye action itself only
    // toggles the flag.
    const auto syncEye = [password, eye, c] {
        password->setEchoMode(c->obscurePassword() ? QLineEdit::Password : QLineEdit::Normal);
        eye->setIcon(Icons::icon(c->obscurePassword() ? Fa::eyeSlashRegular : Fa::eyeRegular,
                                 AppTheme::textGray()));
    };
    syncEye();
    c->obscurePassword.subscribe(password, syncEye);
    // Both fields get the same style and height here, each below its own label, in the order of
    // this list.
    for (auto [label, field] : {std::pair{QStringLiteral("TC Kimlik No"), tc},
                                std::pair{QStringLiteral("Şifre"), password}}) {
        field->setStyleSheet(AtlasUi::inputStyle());
        field->setMinimumHeight(46);
        column->addWidget(AtlasUi::label(label, 13, 700, AppTheme::textDark(), form));
        column->addWidget(field);
    }

    auto *error = AtlasUi::label({}, 13, 600, QColor::fromRgba(0xFFB71C1C), form);
    error->setObjectName(QStringLiteral("loginError"));
    error->setWordWrap(true);
    error->setStyleSheet(
        QStringLiteral("color: #B71C1C; background: #FFEBEE; border-radius: 10px; padding: 10px;"));
    column->addWidget(error);
    // The subscription handles later changes, and the two lines after it apply the present
    // message. An empty message hides the label, since its padding and background would otherwise
    // leave a coloured strip in the form.
    c->errorMessage.subscribe(error, [error, c] {
        error->setText(c->errorMessage());
        error->setVisible(!c->errorMessage().isEmpty());
    });
    error->setVisible(!c->errorMessage().isEmpty());
    error->setText(c->errorMessage());

    auto *submit = AtlasUi::filledButton(
        QStringLiteral("Giriş Yap ve Verileri Çek"), AtlasUi::blue(), Fa::rightToBracket, form);
    submit->setObjectName(QStringLiteral("loginButton"));
    submit->setFixedHeight(52);
    // Shared by the button and by the Return key in both fields, so the three ways of submitting
    // cannot drift apart. login() gives a task, and Guarded::start() runs it from a slot that
    // cannot await it.
    const auto run = [c] {
        Guarded::start(c->login());
    };
    connect(submit, &QPushButton::clicked, this, run);
    connect(password, &QLineEdit::returnPressed, this, run);
    connect(tc, &QLineEdit::returnPressed, this, run);
    // While loading, the button is disabled and its text is swapped for an ellipsis; the original
    // text has to be repeated here to bring it back.
    c->isLoading.subscribe(submit, [submit, c] {
        submit->setEnabled(!c->isLoading());
        submit->setText(c->isLoading() ? QStringLiteral("…")
                                       : QStringLiteral("Giriş Yap ve Verileri Çek"));
    });
    column->addWidget(submit);

    auto *info = AtlasUi::card(form);
    auto *il = new QVBoxLayout(info);
    il->setContentsMargins(14, 12, 14, 12);
    il->addWidget(AtlasUi::titleRow(
        Fa::circleInfo, QStringLiteral("Bilgilendirme"), AtlasUi::blue(), info, 14));
    // The lines are plain char literals with bullets and Turkish letters, hence the explicit
    // fromUtf8() in the loop.
    for (const char *line : {"• DUDI EBA hesabınızla giriş yapın",
                             "• Rehberlik videoları ve dökümanları çekilecek",
                             "• Dökümanları PDF olarak görüntüleyebilirsiniz",
                             "• Videoları izleyebilir, PDF'leri paylaşabilirsiniz"}) {
        auto *l = AtlasUi::label(QString::fromUtf8(line), 13, 400, AppTheme::textBody(), info);
        l->setWordWrap(true);
        il->addWidget(l);
    }
    column->addWidget(info);
    column->addStretch();
    return AtlasUi::scrollPage(content);
}

// Prepares only the scroll page and an empty column. Both outlive every rebuild; rebuildContent()
// replaces just what is inside the column.
QWidget *DudiRehberlikView::buildContent()
{
    auto *content = new QWidget;
    m_contentColumn = new QVBoxLayout(content);
    m_contentColumn->setContentsMargins(16, 12, 16, 16);
    m_contentColumn->setSpacing(10);
    return AtlasUi::scrollPage(content);
}

// Clears the column and creates the toolbar, category bar, tabs and tiles anew from the
// controller's current values. Widgets inside the column are not kept from one call to the next,
// so pointers to them should not be held elsewhere; m_grid is set again on both paths at the end.
void DudiRehberlikView::rebuildContent()
{
    DudiController *c = m_controller.get();
    AtlasUi::clearLayout(m_contentColumn);
    QWidget *parent = m_contentColumn->parentWidget();
    const std::optional<DudiGuidanceData> &data = c->guidanceData();

    auto *toolbar = new QHBoxLayout;
    // Counts both kinds whatever tab is selected: 4 videos and 7 documents give "11 İçerik" on
    // either tab. Without data it is 0.
    const qsizetype n = data ? data->videos.size() + data->documents.size() : 0;
    auto *count
        = AtlasUi::label(QStringLiteral("%1 İçerik").arg(n), 15, 800, AppTheme::textDark(), parent);
    count->setObjectName(QStringLiteral("contentCount"));
    toolbar->addWidget(count);
    toolbar->addStretch();
    QToolButton *refresh
        = toolButton(Fa::rotateRight, QStringLiteral("Yenile"), AppTheme::textBody(), parent);
    // A snapshot taken at build time. When isLoading changes, refresh() notices the difference
    // from m_shownLoading and rebuilds the column, which updates this button.
    refresh->setEnabled(!c->isLoading());
    connect(refresh, &QToolButton::clicked, this, [c] { Guarded::start(c->refreshData()); });
    toolbar->addWidget(refresh);
    // The summary actions exist only while a summary PDF is ready. Since they are created or left
    // out here, a change of pdfReady needs a rebuild, which refresh() triggers.
    if (c->pdfReady()) {
        QToolButton *pdf = toolButton(
            Fa::filePdf, QStringLiteral("PDF Özet"), QColor::fromRgba(DudiUi::kRed), parent);
        // Only sets the mode; refresh() answers to "pdf" by opening the summary bytes and showing
        // that page.
        connect(pdf, &QToolButton::clicked, this, [c] { c->displayMode = QStringLiteral("pdf"); });
        toolbar->addWidget(pdf);
        QToolButton *share
            = toolButton(Fa::shareNodes, QStringLiteral("Paylaş"), AppTheme::textBody(), parent);
        connect(share, &QToolButton::clicked, this, &DudiRehberlikView::sharePdf);
        toolbar->addWidget(share);
        QToolButton *print
            = toolButton(Fa::print, QStringLiteral("Yazdır"), AppTheme::textBody(), parent);
        connect(print, &QToolButton::clicked, this, &DudiRehberlikView::printPdf);
        toolbar->addWidget(print);
    }
    QToolButton *out = toolButton(
        Fa::rightFromBracket, QStringLiteral("Çıkış"), QColor::fromRgba(DudiUi::kRed), parent);
    connect(out, &QToolButton::clicked, this, [c] { c->logout(); });
    toolbar->addWidget(out);
    m_contentColumn->addLayout(toolbar);

    if (data && !data->categories.isEmpty()) {
        auto *chipsHost = new QWidget;
        auto *chips = new QHBoxLayout(chipsHost);
        chips->setContentsMargins(0, 0, 0, 0);
        chips->setSpacing(6);
        for (const DudiCategory &cat : data->categories) {
            // The count is text and may be empty, in which case the brackets are left out. A title
            // "A" with count "12" becomes "A (12)".
            const QString text = cat.count.isEmpty()
                                     ? cat.title
                                     : cat.title + QStringLiteral(" (") + cat.count + u')';
            auto *chip = new AtlasChip(text, cat.id == c->selectedCategory(), chipsHost);
            chip->setObjectName(QStringLiteral("category:") + cat.id);
            // The id is copied into the lambda because the loop's reference to the category ends
            // long before a click arrives.
            connect(chip, &QPushButton::clicked, this, [c, id = cat.id] {
                c->selectedCategory = id;
                c->selectedCategory.refresh();
            });
            chips->addWidget(chip);
        }
        chips->addStretch();
        // Puts the chips in a scroll area of fixed height, so many categories scroll sideways
        // instead of widening the whole page. setWidget() makes the area the owner of chipsHost.
        auto *bar = new QScrollArea(parent);
        bar->setObjectName(QStringLiteral("categoryBar"));
        bar->setFixedHeight(56);
        bar->setFrameShape(QFrame::NoFrame);
        bar->setWidgetResizable(true);
        bar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        bar->setWidget(chipsHost);
        bar->setStyleSheet(QStringLiteral(
            "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
        m_contentColumn->addWidget(bar);
    }

    auto *filters = new QHBoxLayout;
    // The first string of each entry is the value stored in selectedTab and part of the object
    // name, as in "tab:videos"; the second is the visible label. The value must match the
    // comparison made when the tiles are built.
    for (const auto &[value, label, glyph] :
         {std::tuple{QStringLiteral("videos"), QStringLiteral("Videolar"), Fa::play},
          std::tuple{QStringLiteral("documents"), QStringLiteral("Dökümanlar"), Fa::fileRegular}}) {
        auto *chip = new AtlasChip(label, c->selectedTab() == value, parent, glyph);
        chip->setObjectName(QStringLiteral("tab:") + value);
        // The expanding policy and the equal stretch below give both chips half of the row each.
        chip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(chip, &QPushButton::clicked, this, [c, v = value] { c->selectedTab = v; });
        filters->addWidget(chip, 1);
    }
    m_contentColumn->addLayout(filters);

    // Only this exact value selects videos; any other one lists the documents.
    const bool videos = c->selectedTab() == u"videos";
    // Stays empty both when there is no data yet and when the chosen list has no entries, so both
    // cases end in the empty view below.
    QList<QWidget *> tiles;
    if (data && videos) {
        for (const DudiVideo &v : data->videos) {
            auto *inner = new QWidget;
            auto *col = new QVBoxLayout(inner);
            col->setContentsMargins(0, 0, 0, 6);
            col->setSpacing(4);
            // The play symbol sits over the middle of the thumbnail.
            auto *media = new QWidget(inner);
            auto *stack = new QGridLayout(media);
            stack->setContentsMargins(0, 0, 0, 0);
            stack->addWidget(
                thumbnail(v.thumbnailUrl, Fa::video, QColor::fromRgba(0xFF9E9E9E)), 0, 0);
            // Shares grid cell 0,0 with the thumbnail and is added after it, so it is painted on
            // top. A radius of 20 on a 40 by 40 label makes the dark background a circle.
            auto *play = new QLabel(media);
            play->setFixedSize(40, 40);
            // Rendering at the screen's pixel ratio keeps the symbol sharp on high density
            // displays.
            play->setPixmap(Icons::pixmap(Fa::play, 16, Qt::white, devicePixelRatioF()));
            play->setAlignment(Qt::AlignCenter);
            play->setStyleSheet(
                QStringLiteral("background: rgba(0,0,0,0.45); border-radius: 20px;"));
            stack->addWidget(play, 0, 0, Qt::AlignCenter);
            col->addWidget(media, 1);
            // With neither a new mark nor a duration the row is left out, which leaves its height
            // to the thumbnail.
            if (v.isNew || !v.duration.isEmpty()) {
                auto *badges = new QHBoxLayout;
                if (v.isNew)
                    badges->addWidget(
                        badge(QStringLiteral("Yeni"), QColor::fromRgba(DudiUi::kRed), inner));
                badges->addStretch();
                if (!v.duration.isEmpty())
                    badges->addWidget(badge(v.duration, QColor(0, 0, 0, 180), inner));
                col->addLayout(badges);
            }
            auto *title = AtlasUi::label(v.title, 13, 700, AppTheme::textDark(), inner);
            title->setWordWrap(true);
            // Limits the wrapped title to two lines plus 2 pixels of slack: a line spacing of 17
            // gives 36. Longer titles are cut off, so one long title cannot squeeze the thumbnail.
            title->setMaximumHeight(QFontMetrics(title->font()).lineSpacing() * 2 + 2);
            col->addWidget(title);
            if (!v.tooltip.isEmpty())
                col->addWidget(AtlasUi::label(v.tooltip, 11, 400, AppTheme::textGray(), inner));
            HoverCard::Config config;
            config.padding = QMargins(0, 0, 0, 0);
            // The address is copied, so the tap does not depend on the data that was current
            // during the build. A video without an address does nothing when tapped.
            config.onTap = [url = v.videoUrl] {
                if (!url.isEmpty())
                    UrlLauncher::launch(url);
            };
            auto *card = new HoverCard(inner, config);
            card->setObjectName(QStringLiteral("videoCard"));
            tiles.append(card);
        }
    } else if (data) {
        // Document tiles are laid out like video tiles, except that the badge row is always there
        // because of its fixed "PDF" mark, and the tooltip may wrap to two lines.
        for (const DudiDocument &d : data->documents) {
            auto *inner = new QWidget;
            auto *col = new QVBoxLayout(inner);
            col->setContentsMargins(0, 0, 0, 6);
            col->setSpacing(4);
            QWidget *thumb = thumbnail(d.thumbnailUrl, Fa::filePdf, QColor::fromRgba(DudiUi::kRed));
            thumb->setParent(inner);
            col->addWidget(thumb, 1);
            auto *badges = new QHBoxLayout;
            if (d.isNew)
                badges->addWidget(
                    badge(QStringLiteral("Yeni"), QColor::fromRgba(DudiUi::kRed), inner));
            badges->addStretch();
            badges->addWidget(badge(QStringLiteral("PDF"), QColor::fromRgba(DudiUi::kRed), inner));
            col->addLayout(badges);
            auto *title = AtlasUi::label(d.title, 13, 700, AppTheme::textDark(), inner);
            title->setWordWrap(true);
            title->setMaximumHeight(QFontMetrics(title->font()).lineSpacing() * 2 + 2);
            col->addWidget(title);
            if (!d.tooltip.isEmpty()) {
                auto *tip = AtlasUi::label(d.tooltip, 11, 400, AppTheme::textGray(), inner);
                tip->setWordWrap(true);
                tip->setMaximumHeight(QFontMetrics(tip->font()).lineSpacing() * 2 + 2);
                col->addWidget(tip);
            }
            HoverCard::Config config;
            config.padding = QMargins(0, 0, 0, 0);
            // Holds its own copy of the document, since guidanceData may be replaced before the
            // tap. The tap only starts the task; the page itself comes up through refresh() once
            // displayMode is "pdf-viewer".
            config.onTap = [c, d] {
                Guarded::start(c->openDocumentPdf(d));
            };
            auto *card = new HoverCard(inner, config);
            card->setObjectName(QStringLiteral("documentCard"));
            tiles.append(card);
        }
    }
    if (tiles.isEmpty()) {
        m_contentColumn->addWidget(AtlasUi::emptyView(videos ? Fa::video : Fa::fileRegular,
                                                      videos ? QStringLiteral("Video bulunamadı")
                                                             : QStringLiteral("Döküman bulunamadı"),
                                                      {},
                                                      {},
                                                      parent));
        // The grid of an earlier build went away with the cleared column, so the pointer is reset
        // here; code that uses m_grid has to allow for null.
        m_grid = nullptr;
    } else {
        // The grid is given the column rule as a function rather than a fixed number, and
        // kMaxTileHeight puts an upper limit on the height of its cells.
        m_grid = new DudiGrid(&DudiRehberlikView::sutunSayisi, 0.75, 10, 10, parent);
        m_grid->setObjectName(QStringLiteral("contentGrid"));
        m_grid->setMaxCellHeight(kMaxTileHeight);
        m_grid->setTiles(tiles);
        m_contentColumn->addWidget(m_grid);
    }
    // Takes up the spare height, so a short list stays at the top of the page.
    m_contentColumn->addStretch();
}

// The flag decides the object names, the back action, the title and which member receives the
// viewer. Share and print appear on the summary page alone, as both work on the summary PDF.
QWidget *DudiRehberlikView::buildPdfPage(bool summary)
{
    DudiController *c = m_controller.get();
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *bar = new QWidget(page);
    bar->setFixedHeight(52);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 0, 8, 0);
    auto *back = new AtlasSquareButton(Fa::arrowLeft, 36, QStringLiteral("Geri"), bar);
    back->setObjectName(summary ? QStringLiteral("summaryBack") : QStringLiteral("documentBack"));
    // Leaving the summary only changes the mode, and refresh() falls back to the content page for
    // any mode that is not one of the two PDF modes. Leaving a document goes through the
    // controller instead.
    connect(back, &QPushButton::clicked, this, [c, summary] {
        if (summary)
            c->displayMode = QStringLiteral("content");
        else
            c->closePdfViewer();
    });
    row->addWidget(back);
    auto *title = AtlasUi::label(summary ? QStringLiteral("Rehberlik PDF Özet") : QString(),
                                 15,
                                 700,
                                 AppTheme::textDark(),
                                 bar);
    title->setObjectName(QStringLiteral("pdfTitle"));
    row->addWidget(title, 1);
    if (summary) {
        QToolButton *share
            = toolButton(Fa::shareNodes, QStringLiteral("Paylaş"), AppTheme::textBody(), bar);
        connect(share, &QToolButton::clicked, this, &DudiRehberlikView::sharePdf);
        row->addWidget(share);
        QToolButton *print
            = toolButton(Fa::print, QStringLiteral("Yazdır"), AppTheme::textBody(), bar);
        connect(print, &QToolButton::clicked, this, &DudiRehberlikView::printPdf);
        row->addWidget(print);
    } else {
        // The document title starts out empty and follows docTitle, because one page serves all
        // documents. The summary keeps its fixed title.
        c->docTitle.subscribe(title, [title, c] { title->setText(c->docTitle()); });
    }
    column->addWidget(bar);
    // The conditional below yields the member itself, so a single assignment stores the viewer in
    // m_summaryPages or m_documentPages, through which refresh() later opens the bytes.
    auto *pages = new PdfBytesView(AppTheme::backgroundColor(), page);
    (summary ? m_summaryPages : m_documentPages) = pages;
    column->addWidget(pages, 1);
    return page;
}

// Turns the controller's state into one pane. The checks are ordered: no login outranks
// everything, missing data outranks the mode. A logged in user without data therefore sees the
// loading pane even if displayMode is "pdf".
void DudiRehberlikView::refresh()
{
    DudiController *c = m_controller.get();
    m_loading->findChild<QLabel *>(QStringLiteral("statusText"))->setText(c->statusMessage());
    QWidget *target = nullptr;
    if (!c->isLoggedIn())
        target = m_login;
    else if (!c->hasData())
        target = m_loading;
    else if (c->displayMode() == u"pdf-viewer")
        target = m_document;
    else if (c->displayMode() == u"pdf")
        target = m_summary;
    else
        target = m_content;
    // Each viewer opens the bytes it shows when it comes up.
    if (target == m_document && m_stack->currentWidget() != m_document && c->docPdfBytes()) {
        // Reached only when the stack is about to switch to the document page. Signals that arrive
        // while it is already shown do not reopen the file, so the reading position is kept. A
        // failure is shown inside the viewer, with the back button still at hand.
        if (const auto error = m_documentPages->open(*c->docPdfBytes()))
            m_documentPages->showError(QStringLiteral("PDF yüklenemedi: ") + *error);
    }
    // The same rule for the summary page, using its own bytes and viewer.
    if (target == m_summary && m_stack->currentWidget() != m_summary && c->pdfBytes()) {
        if (const auto error = m_summaryPages->open(*c->pdfBytes()))
            m_summaryPages->showError(QStringLiteral("PDF yüklenemedi: ") + *error);
    }
    // Compares with the values the toolbar was last built from. Without this check, every change
    // of the status text would recreate all tiles.
    const bool toolbarChanged
        = c->pdfReady() != m_shownPdfReady || c->isLoading() != m_shownLoading;
    // Rebuilds on entering the content page or when its toolbar is out of date. While another pane
    // is the target nothing is rebuilt, since coming back does it anyway.
    if (target == m_content && (m_stack->currentWidget() != m_content || toolbarChanged)) {
        m_shownPdfReady = c->pdfReady();
        m_shownLoading = c->isLoading();
        rebuildContent();
    }
    // Must stay last: the conditions above compare the target with the pane still on screen to
    // detect a switch.
    m_stack->setCurrentWidget(target);
}

// Prints the summary bytes from memory. Without bytes or without a current print service it does
// nothing.
void DudiRehberlikView::printPdf()
{
    const std::optional<QByteArray> &bytes = m_controller->pdfBytes();
    if (!bytes)
        return;
    if (PrintService *printer = PrintService::current()) {
        // The lambda captures nothing and takes the printer and the bytes as parameters on
        // purpose. Parameters are copied into the coroutine's frame and survive its suspension,
        // whereas captures would vanish with the temporary lambda while printing is still being
        // awaited.
        Guarded::start([](PrintService *p, QByteArray pdf) -> QCoro::Task<> {
            // Caught inside the task, because the error appears after printPdf() here has already
            // returned to its caller.
            try {
                co_await p->printPdf(pdf, QStringLiteral("DUDI Rehberlik"));
            } catch (const PrintError &e) {
                DudiUi::error(QStringLiteral("Hata"), QString::fromStdString(e.what()));
            }
        }(printer, *bytes));
    }
}

void DudiRehberlikView::sharePdf()
{
    // Sharing needs the file on disk, not the bytes in memory, so an empty path means there is
    // nothing to offer and the call ends quietly.
    if (!m_controller->pdfPath().isEmpty())
        ShareService::current().share({m_controller->pdfPath()},
                                      QStringLiteral("DUDI Rehberlik Verileri"));
}
