/*
 * Builds the developer documentation page: a hero, a column of titled section cards and a side
 * navigation that follows the scroll position. The helpers at the top each return a ready widget,
 * and a local lambda in the constructor wraps them into a card and records it in m_sections under
 * an id. Navigation links carry the same ids, so a click goes through goTo and sectionWidget to
 * the matching card. In the other direction, a move of the vertical scroll bar calls updateActive,
 * which picks the current section and marks its link. Ids used in links and cards must therefore
 * stay in step.
 */
#include "website_gelistirici_view.h"

#include "sayfalar/web_site/web_cards.h"
#include "sayfalar/web_site/web_sections.h"

#include "core/settings_keys.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {
constexpr QRgb kGelistiriciNavy = 0xFF003A6B;

// The style hint lets Qt choose a fixed-width font when no family of that name is installed. The
// size is cut to whole pixels, so 12.5 would give 12.
QFont mono(double size, int weight = 400)
{
    QFont font(u"monospace"_s);
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(int(size));
    font.setWeight(QFont::Weight(weight));
    return font;
}

// Makes a bordered, rounded panel whose style applies to the panel alone. The style sheet selects
// by object name, so child widgets do not pick up the border, and the counter gives each panel its
// own name (devBox1, devBox2 and so on). Renaming a returned panel would detach it from its style.
QWidget *box(QRgb fill, QRgb border, double radius, QWidget *parent = nullptr)
{
    auto *widget = new QWidget(parent);
    static int serial = 0;
    const QString name = u"devBox%1"_s.arg(++serial);
    widget->setObjectName(name);
    widget->setAttribute(Qt::WA_StyledBackground);
    // The first arg call fills the three text places in a single pass, and the second puts the
    // radius into the remaining %4.
    widget->setStyleSheet(u"#%1 { background: %2; border: 1px solid %3; border-radius: %4px; }"_s
                              .arg(name, W::css(fill), W::css(border))
                              .arg(radius));
    return widget;
}

// Plain text is set explicitly because one caller's text contains "<token>", which has to appear
// as written and not be read as a tag.
QWidget *lead(const QString &text)
{
    QLabel *label = webText(text, 15.5, W::bodyGrey);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The margins put 16 pixels above and 8 below, so a subheading sits nearer to the block it
// introduces than to the one before it.
QWidget *h3(const QString &text, QRgb colour = W::ink)
{
    QLabel *label = webText(text, 15, colour, nullptr, 700);
    label->setContentsMargins(0, 16, 0, 8);
    return label;
}

// Returns HTML, not plain text: the input is escaped here, so callers must pass it raw and show
// the result in a rich text label. The non-breaking spaces stand in for side padding, which Qt's
// rich text does not offer on a span.
QString inlineCode(const QString &text)
{
    return u"<span style=\"font-family:monospace; font-size:12.5px; color:#003A6B; "
           "background-color:#F3EFEF\">&nbsp;%1&nbsp;</span>"_s.arg(text.toHtmlEscaped());
}

// Each pair becomes one line: the first part bold, or as inline code when code is true, followed
// directly by the second. Nothing is inserted between the two, so callers put the separating space
// or dash into the texts themselves. Both parts are escaped here and should arrive as plain text.
QWidget *bullets(const QList<std::pair<QString, QString>> &pairs, bool code = false)
{
    QVBoxLayout *column = nullptr;
    QWidget *list = webColumn(8, &column);
    for (const auto &[label, value] : pairs) {
        auto *dot = new QLabel;
        // An 8 pixel square with a corner radius of 4 comes out as a circle.
        dot->setFixedSize(8, 8);
        dot->setStyleSheet(u"border-radius: 4px; background: qlineargradient(x1:0,y1:0,x2:1,y2:1,"
                           " stop:0 #005DA9, stop:1 #30A9E0);"_s);
        auto *holder = new QWidget;
        auto *holderColumn = new QVBoxLayout(holder);
        // The top margin lowers the dot towards the middle of the first text line, and the stretch
        // below keeps it there when the text wraps to more lines.
        holderColumn->setContentsMargins(0, 10, 0, 0);
        holderColumn->addWidget(dot);
        holderColumn->addStretch(1);
        const QString first
            = code ? inlineCode(label)
                   : u"<b style=\"color:#2E2F2F\">%1</b>"_s.arg(label.toHtmlEscaped());
        QLabel *text = webText(first + value.toHtmlEscaped(), 15.5, W::bodyGrey);
        text->setTextFormat(Qt::RichText);
        column->addWidget(WebCards::bullet(holder, text, 12));
    }
    return list;
}

// A dark code block: comment lines dimmed and italic, empty lines keep their height.
QWidget *codeBlock(const QString &text)
{
    QWidget *frame = box(0xFF0E1730, 0xFF1C2A4D, 12);
    frame->setObjectName(frame->objectName());
    auto *scroll = new QScrollArea(frame);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Clears the scroll area and the line container inside its viewport, so that the dark fill of
    // the frame shows behind the text.
    scroll->setStyleSheet(u"QScrollArea, QScrollArea > QWidget > QWidget { background: "
                          "transparent; }"_s);
    auto *lines = new QWidget;
    auto *column = new QVBoxLayout(lines);
    column->setContentsMargins(22, 18, 22, 18);
    column->setSpacing(0);
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        auto *label = new QLabel(line.isEmpty() ? u" "_s : line);
        label->setObjectName(u"codeLine"_s);
        label->setTextFormat(Qt::PlainText);
        // Leading spaces are ignored, so an indented # line counts as a comment too. A # later in
        // a line does not change its look.
        const bool comment = line.trimmed().startsWith(QLatin1Char('#'));
        QFont font = mono(13);
        font.setItalic(comment);
        label->setFont(font);
        label->setFixedHeight(22);
        label->setStyleSheet(
            u"color: %1; background: transparent;"_s.arg(comment ? u"#6F7892"_s : u"#E4E9F4"_s));
        // Keeps the result readable on the label as a property, apart from its colours.
        label->setProperty("dimmed", comment);
        column->addWidget(label);
    }
    scroll->setWidget(lines);
    // Lets the line container grow to the width of the frame. When the longest line needs more
    // than that, the container keeps its minimum width and the area scrolls sideways.
    scroll->setWidgetResizable(true);
    auto *frameColumn = new QVBoxLayout(frame);
    frameColumn->setContentsMargins(0, 0, 0, 0);
    frameColumn->addWidget(scroll);
    // The height can be fixed here because each line is exactly 22 pixels high. The token example
    // has 9 lines: 9 * 22 = 198, plus 36 for the margins gives 234, and 16 more gives 250. The
    // extra 16 leave room for a horizontal scroll bar. The lines must all have been added before
    // this is measured.
    frame->setFixedHeight(lines->sizeHint().height() + 16);
    auto *holder = new QWidget;
    auto *holderColumn = new QVBoxLayout(holder);
    holderColumn->setContentsMargins(0, 14, 0, 14);
    holderColumn->addWidget(frame);
    return holder;
}

// The comparison is exact and case-sensitive. GET has no branch of its own: it gets the final
// green, as would any unlisted method.
QColor methodColour(const QString &method)
{
    if (method == u"POST"_s)
        return QColor::fromRgba(0xFF005DA9);
    if (method == u"PUT"_s)
        return QColor::fromRgba(0xFFF58220);
    if (method == u"DELETE"_s)
        return QColor::fromRgba(0xFFE82B2F);
    return QColor::fromRgba(0xFF34A853);
}

QWidget *endpointRow(const QString &method, const QString &path, const QString &description)
{
    QWidget *row = box(0xFFFAFBFC, W::line, 12);
    row->setObjectName(row->objectName());
    // Stores the method on the row as a property, so it can be read without going through the
    // badge label.
    row->setProperty("method", method);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(12);
    auto *badge = new QLabel(method, row);
    badge->setObjectName(u"methodBadge"_s);
    // One width for all badges makes the paths start at the same position, whether the method is
    // GET or DELETE.
    badge->setFixedWidth(64);
    badge->setAlignment(Qt::AlignCenter);
    badge->setFont(W::display(12, 800, 0));
    badge->setStyleSheet(u"color: white; background: %1; border-radius: 8px; padding: 4px 0;"_s.arg(
        methodColour(method).name()));
    layout->addWidget(badge, 0, Qt::AlignTop);
    // Path and description are escaped and filled in together in one arg call, so a percent sign
    // followed by a digit in the path would not be taken for a place to fill.
    QLabel *text = webText(u"<span style=\"font-family:monospace; font-size:13.5px; "
                           "color:#2E2F2F\">%1</span><span style=\"font-family:monospace; "
                           "font-size:12px; color:#6B6B6B\">  — %2</span>"_s.arg(
                               path.toHtmlEscaped(), description.toHtmlEscaped()),
                           13.5,
                           W::ink,
                           row);
    text->setTextFormat(Qt::RichText);
    layout->addWidget(text, 1);
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    // The section card uses no spacing of its own after widgets that are not labels, so the gap of
    // 10 between rows is added here.
    column->setContentsMargins(0, 0, 0, 10);
    column->addWidget(row);
    return holder;
}

// Lays the codes out in a grid with the headings in row 0 and error i in row i + 1, so the sixth
// entry, 500, lands in row 6.
QWidget *errorTable()
{
    QWidget *frame = box(0xFFFFFFFF, W::line, 14);
    auto *grid = new QGridLayout(frame);
    // One pixel on each side keeps the cell backgrounds off the border of the frame.
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(0);
    const std::tuple<QString, QString, QString> errors[] = {
        {u"400"_s, u"Bad Request"_s, u"Geçersiz istek gövdesi veya eksik alan"_s},
        {u"401"_s, u"Unauthorized"_s, u"Token eksik, hatalı veya süresi dolmuş"_s},
        {u"403"_s, u"Forbidden"_s, u"İlgili kaynak için rol yetkiniz yok"_s},
        {u"404"_s, u"Not Found"_s, u"Belirtilen kaynak bulunamadı"_s},
        {u"429"_s, u"Too Many Requests"_s, u"Rate limit aşıldı (60 ist./dk)"_s},
        {u"500"_s, u"Server Error"_s, u"Beklenmedik sunucu hatası"_s},
    };
    // The text is taken as HTML, so callers escape or format it first. The cell style is appended
    // to the label's existing style sheet, because setting it alone would discard what webText had
    // put there.
    auto cell = [grid](const QString &html, int row, int column, bool header, bool last) {
        QLabel *label = webText(
            html, 14, header ? kGelistiriciNavy : W::bodyGrey, nullptr, header ? 700 : 400);
        label->setTextFormat(Qt::RichText);
        label->setContentsMargins(14, 14, 14, 14);
        label->setStyleSheet(label->styleSheet()
                             + u" background: %1; border-bottom: %2;"_s.arg(
                                 header ? u"#F5FAFE"_s : u"transparent"_s,
                                 last ? u"none"_s : u"1px solid #F2EEEE"_s));
        grid->addWidget(label, row, column);
    };
    cell(u"Kod"_s, 0, 0, true, false);
    cell(u"Anlamı"_s, 0, 1, true, false);
    cell(u"Açıklama"_s, 0, 2, true, false);
    // The bound 6 and the last index 5 follow the length of the array above, so adding or removing
    // an error means changing both. The last row has no bottom line because the frame's border
    // already closes the table there.
    for (int i = 0; i < 6; ++i) {
        const auto &[code, reason, description] = errors[i];
        const bool last = i == 5;
        cell(inlineCode(code), i + 1, 0, false, last);
        cell(u"<b style=\"color:#2E2F2F\">%1</b>"_s.arg(reason), i + 1, 1, false, last);
        cell(description.toHtmlEscaped(), i + 1, 2, false, last);
    }
    // Column 0 has no stretch and stays about as wide as its codes need, while the other two share
    // the spare width 12 to 22, giving the description the larger part.
    grid->setColumnStretch(1, 12);
    grid->setColumnStretch(2, 22);
    return frame;
}

// The texts sit in their own column with stretch 1, so they take the width left beside the 40
// pixel emoji tile.
QWidget *techCard(const QString &emoji, const QString &role, const QString &name, QRgb tint)
{
    QWidget *card = box(0xFFFAFBFC, W::line, 12);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(16, 14, 16, 14);
    row->setSpacing(12);
    auto *tile = new EmojiTile(emoji, 40, tint, card);
    row->addWidget(tile);
    QVBoxLayout *texts = nullptr;
    QWidget *column = webColumn(2, &texts, card);
    texts->addWidget(webText(role, 11.5, W::mutedGrey, column, 600));
    texts->addWidget(webText(name, 14, W::ink, column, 700));
    row->addWidget(column, 1);
    return card;
}

QWidget *sdkCard(const QString &name, const QString &version, QRgb badgeColour)
{
    auto *card
        = new WebCard({.radius = 12, .lift = 0.02, .padding = 14, .hoverBorder = W::brandBlue});
    card->setObjectName(u"sdkCard"_s);
    // The badge shows the first two characters in capitals: PHP gives PH, Node.js gives NO and Qt
    // / C++ gives QT.
    auto *badge = new QLabel(name.size() < 2 ? name.toUpper() : name.left(2).toUpper());
    badge->setFixedSize(38, 38);
    badge->setAlignment(Qt::AlignCenter);
    badge->setFont(W::display(13, 800, 0));
    badge->setStyleSheet(
        u"color: white; background: %1; border-radius: 10px;"_s.arg(W::css(badgeColour)));
    QVBoxLayout *texts = nullptr;
    QWidget *column = webColumn(2, &texts);
    texts->addWidget(webText(name, 14, W::ink, column, 700));
    texts->addWidget(webText(version, 12, W::mutedGrey, column));
    QWidget *row = WebCards::bullet(badge, column, 12);
    // Centres the badge against the two text lines, in place of the alignment the bullet row came
    // with. This works because the badge sits directly in the row's layout.
    row->layout()->setAlignment(badge, Qt::AlignVCenter);
    card->column()->addWidget(row);
    return card;
}
} // namespace

WebsiteGelistiriciView::WebsiteGelistiriciView(QWidget *parent)
    : WebPageScaffold(std::nullopt, {}, {}, parent)
{
    setObjectName(u"websiteGelistiriciView"_s);
    // Read once and built into the texts, so the introduction and the cURL example show the same
    // address. A later change of the setting does not reach a page that already exists.
    const QString base = SettingsKeys::developerApiBaseUrl.value();
    QList<QWidget *> sections;
    sections.append(new PageHero(
        {u"Developer Docs · v1"_s,
         u"Geliştirici"_s,
         u"Belgeleri"_s,
         u"Nuvela REST API’si, webhook altyapısı ve SDK dokümantasyonu. Kendi sistemlerinizle "
         "entegrasyon için ihtiyacınız olan her şey burada."_s},
        {new WebButton(u"API’yi Keşfet"_s,
                       [this] { goTo(u"endpoints"_s); },
                       WBtnKind::primary,
                       {.big = true}),
         new WebButton(
             u"GitHub Örnekleri"_s,
             [] { WebChrome::footLaunch(SettingsKeys::codeHostingUrl.value()); },
             WBtnKind::outline,
             {.big = true},
             u"</>"_s)}));

    QVBoxLayout *cards = nullptr;
    QWidget *cardColumn = webColumn(0, &cards);
    // Turns an id, a title and a list of widgets into one section card, adds it to the column and
    // records it in m_sections. The order of the calls is both the order on the page and the order
    // of that list. The id is also stored as a property on the card. Capturing by reference works
    // because the lambda is used only while the constructor runs.
    auto card = [&](const QString &id, const QString &title, const QList<QWidget *> &children) {
        auto *panel = new WebCard({.radius = 28, .lift = 0, .shadowAtRest = true, .padding = 40});
        panel->setObjectName(u"devSection"_s);
        panel->setProperty("sectionId", id);
        panel->column()->setContentsMargins(42, 38, 42, 38);
        panel->column()->setSpacing(0);
        QLabel *heading = webText(title, 22, kGelistiriciNavy, panel, 800);
        // The title size follows the window width between 20 and 24: a width of 900 gives 900 *
        // 0.024 = 21.6, widths below about 834 stay at 20, and from 1000 on it is 24.
        onWindowWidth(heading, [heading](int w) {
            heading->setFont(W::display(std::clamp(w * 0.024, 20.0, 24.0)));
        });
        panel->column()->addWidget(heading);
        panel->column()->addSpacing(14);
        for (QWidget *child : children) {
            child->setParent(panel);
            panel->column()->addWidget(child);
            // Only labels, such as the lead texts and subheadings, get 14 pixels after them. Code
            // blocks and endpoint rows bring their own margins through their holder widgets.
            panel->column()->addSpacing(child->inherits("QLabel") ? 14 : 0);
        }
        cards->addWidget(panel);
        cards->addSpacing(42);
        m_sections.append({id, panel});
    };

    card(u"tanitim"_s,
         u"👋 Tanıtım"_s,
         {lead(u"Nuvela API; öğrenci, danışman, kurum, soru bankası, BEP ve mesajlaşma verilerine "
               "programatik erişim sağlar. Tüm endpoint’ler HTTPS üzerinden yayındır; JSON gövde "
               "formatı kullanılır."_s),
          bullets({{u"Base URL: "_s, base},
                   {u"Format: "_s, u"application/json; charset=utf-8"_s},
                   {u"Rate Limit: "_s, u"60 istek/dakika (token başına)"_s},
                   {u"Zaman Damgaları: "_s, u"ISO-8601, UTC"_s}})});

    const std::tuple<QString, QString, QString, QRgb> techs[] = {
        {u"📱"_s, u"İstemci"_s, u"Qt 6 (C++)"_s, 0xFFE6F2FB},
        {u"🔥"_s, u"Backend"_s, u"Firebase"_s, 0xFFFFF2E5},
        {u"🐘"_s, u"Web API"_s, u"PHP 8.2"_s, 0xFFEAF6EE},
        {u"🗄️"_s, u"Veritabanı"_s, u"MySQL 8"_s, 0xFFF2EBFA},
        {u"🎥"_s, u"RTC"_s, u"Jitsi Meet"_s, 0xFFFDECEE},
        {u"⚡"_s, u"Önbellek"_s, u"Redis"_s, 0xFFFFF7DB},
    };
    QList<QWidget *> techCards;
    for (const auto &[emoji, role, name, tint] : techs)
        techCards.append(techCard(emoji, role, name, tint));
    auto *techGrid = new RowsGrid(techCards, {3, 2, 2}, 14);
    onWindowWidth(techGrid, [](int) {});
    card(u"stack"_s,
         u"🧱 Teknoloji Yığını"_s,
         {lead(u"Nuvela’nın altyapısında kullanılan başlıca teknolojiler:"_s), techGrid});

    // The callout is assembled ahead of its section because the card lambda takes finished
    // widgets. It has no parent until the lambda adopts it.
    auto *callout = box(0xFFE8F4FE, 0xFFB7DEFA, 14);
    auto *calloutRow = new QHBoxLayout(callout);
    calloutRow->setContentsMargins(22, 18, 22, 18);
    calloutRow->setSpacing(14);
    calloutRow->addWidget(webText(u"ⓘ"_s, 18, 0xFF0B3D6B, callout), 0, Qt::AlignTop);
    calloutRow->addWidget(webText(u"client_secret değerini asla istemci tarafı kodda saklamayın; "
                                  "backend’den proxy edin."_s,
                                  14.5,
                                  0xFF0B3D6B,
                                  callout),
                          1);
    card(u"auth"_s,
         u"🔐 Kimlik Doğrulama"_s,
         {lead(u"Tüm istekler Authorization: Bearer <token> başlığı gerektirir. Token, geliştirici "
               "panelinden 60 dakika geçerli kısa ömürlü ya da 12 ay geçerli uzun ömürlü (kurum) "
               "olarak oluşturulabilir."_s),
          codeBlock(u"# Token alma\nPOST /v1/auth/token\nContent-Type: application/json\n\n{\n"
                    "  \"client_id\": \"nv_xxxxxxxxxxxx\",\n  \"client_secret\": "
                    "\"xxxxxxxxxxxxxxxxxxxxxxxx\",\n  \"grant_type\": \"client_credentials\"\n}"_s),
          callout});

    const std::tuple<QString, QString, QString> endpoints[] = {
        {u"GET"_s, u"/api/v1/students"_s, u"Öğrenci listesi"_s},
        {u"GET"_s, u"/api/v1/students/{id}"_s, u"Tek öğrenci detayı"_s},
        {u"POST"_s, u"/api/v1/students"_s, u"Yeni öğrenci oluştur"_s},
        {u"PUT"_s, u"/api/v1/students/{id}"_s, u"Öğrenci güncelle"_s},
        {u"DELETE"_s, u"/api/v1/students/{id}"_s, u"Öğrenci sil"_s},
        {u"POST"_s, u"/api/v1/bep/generate"_s, u"BEP otomatik üret"_s},
        {u"GET"_s, u"/api/v1/questions"_s, u"Soru bankası filtrele"_s},
        {u"POST"_s, u"/api/v1/messages"_s, u"Mesaj gönder"_s},
        {u"POST"_s, u"/api/v1/webhooks"_s, u"Webhook kaydet"_s},
    };
    // The lead text goes in first and the rows are appended, so the card receives one list in
    // display order.
    QList<QWidget *> endpointChildren{lead(u"En çok kullanılan endpoint’ler:"_s)};
    for (const auto &[method, path, description] : endpoints)
        endpointChildren.append(endpointRow(method, path, description));
    card(u"endpoints"_s, u"📡 Endpoint Listesi"_s, endpointChildren);

    card(u"ornekler"_s,
         u"💡 Örnek İstekler"_s,
         {lead(u"Aşağıda en yaygın senaryolar için örnek cURL ve JSON yanıtları yer alır."_s),
          h3(u"Öğrenci listesi al"_s),
          codeBlock(u"curl -X GET \"%1/students?limit=20\" \\\n  -H \"Authorization: Bearer "
                    "$TOKEN\" \\\n  -H \"Accept: application/json\""_s.arg(base)),
          h3(u"Başarılı yanıt (200)"_s),
          codeBlock(u"{\n  \"data\": [\n    {\n      \"id\": 10421,\n      \"name\": \"Ece "
                    "Demir\",\n      \"grade\": \"12-SAY\",\n      \"consultant_id\": 42,\n      "
                    "\"created_at\": \"2026-05-14T08:42:11Z\"\n    }\n  ],\n  \"meta\": { "
                    "\"total\": 128, \"page\": 1 }\n}"_s)});

    card(u"hata"_s,
         u"⚠️ Hata Kodları"_s,
         {lead(u"API yanıtları standart HTTP durum kodlarını kullanır."_s), errorTable()});

    // The last argument of bullets switches the event names to inline code, and their descriptions
    // start with the dash that separates the two.
    card(u"webhooks"_s,
         u"🪝 Webhooks"_s,
         {lead(u"Sisteminizdeki belirli olaylarda Nuvela’nın belirttiğiniz URL’ye POST isteği "
               "göndermesini sağlayabilirsiniz. Olay listesinden seçtiklerinize abone olun."_s),
          bullets({{u"student.created"_s, u" — Yeni öğrenci kaydı"_s},
                   {u"bep.completed"_s, u" — BEP dönem sonu raporu hazır"_s},
                   {u"payment.received"_s, u" — Tahsilat alındı"_s},
                   {u"message.received"_s, u" — Mesaj alındı"_s}},
                  true),
          codeBlock(u"# Örnek webhook payload\n{\n  \"event\": \"student.created\",\n  \"id\": "
                    "\"evt_01H...\",\n  \"created_at\": \"2026-05-18T14:02:31Z\",\n  \"data\": { "
                    "\"student_id\": 10522 }\n}"_s)});

    card(u"sdk"_s,
         u"📦 SDK & Kütüphaneler"_s,
         {lead(u"Resmi SDK’larımızı kullanarak entegrasyonu hızlandırabilirsiniz:"_s),
          new RowsGrid({sdkCard(u"PHP"_s, u"v1.4.0"_s, 0xFF777BB4),
                        sdkCard(u"Node.js"_s, u"v1.3.2"_s, 0xFF3C873A),
                        sdkCard(u"Python"_s, u"v1.2.0"_s, 0xFF306998),
                        sdkCard(u"Qt / C++"_s, u"v0.9.1"_s, 0xFF0468D7)},
                       {2, 1, 1},
                       14)});

    card(u"changelog"_s,
         u"📋 Sürüm Notları"_s,
         {lead(u"Son güncellemeler ve geriye dönük uyumluluk notları."_s),
          h3(u"v1.4.0 — 12 Mayıs 2026"_s, kGelistiriciNavy),
          bullets(
              {{u"BEP otomatik üretim endpoint’i eklendi: "_s, u"POST /api/v1/bep/generate"_s},
               {u"Webhook hata yeniden deneme stratejisi "_s, u"(3 deneme, exponential backoff)"_s},
               {u"Rate limit başlıkları yanıtlara eklendi "_s, u"(X-RateLimit-*)"_s}}),
          h3(u"v1.3.0 — 18 Mart 2026"_s, kGelistiriciNavy),
          bullets({{u"Soru bankası filtreleme: "_s, u"konu, zorluk, kaynak parametreleri"_s},
                   {u"Yeni mesajlaşma endpoint’i: "_s, u"POST /api/v1/messages"_s}})});

    // Side navigation
    auto *nav = new WebCard({.radius = 20, .lift = 0, .shadowAtRest = true, .padding = 18});
    nav->setObjectName(u"devNav"_s);
    nav->column()->setSpacing(2);
    // The first text in each pair must equal an id passed to the card lambda above. A link with an
    // unknown id would still be shown, but clicking it would do nothing, because goTo finds no
    // widget.
    const std::pair<QString, QList<std::pair<QString, QString>>> groups[] = {
        {u"Başlangıç"_s,
         {{u"tanitim"_s, u"Tanıtım"_s},
          {u"stack"_s, u"Teknoloji Yığını"_s},
          {u"auth"_s, u"Kimlik Doğrulama"_s}}},
        {u"API Referansı"_s,
         {{u"endpoints"_s, u"Endpoint Listesi"_s},
          {u"ornekler"_s, u"Örnek İstekler"_s},
          {u"hata"_s, u"Hata Kodları"_s}}},
        {u"Geliştirme"_s,
         {{u"webhooks"_s, u"Webhooks"_s},
          {u"sdk"_s, u"SDK & Kütüphaneler"_s},
          {u"changelog"_s, u"Sürüm Notları"_s}}},
    };
    bool firstGroup = true;
    for (const auto &[group, links] : groups) {
        // The gap goes before each group except the first, so the panel does not start with extra
        // space.
        if (!firstGroup)
            nav->column()->addSpacing(12);
        firstGroup = false;
        QLabel *title = webText(webUpper(group), 11, W::mutedGrey, nav, 800);
        QFont font = title->font();
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.6);
        title->setFont(font);
        nav->column()->addWidget(title);
        for (const auto &[id, label] : links) {
            // The label is passed on escaped, so "SDK & Kütüphaneler" arrives with its ampersand
            // written as an entity. The id is copied into the click handler, since the loop
            // variable does not outlive the loop.
            auto *link = new SideNavLink(
                label.toHtmlEscaped(), [this, id] { goTo(id); }, nav);
            link->setActive(id == m_active);
            nav->column()->addWidget(link);
            // The list keeps the id beside each link so that updateActive can set the mark again
            // after scrolling.
            m_links.append({id, link});
        }
    }
    nav->column()->addStretch(1);
    m_nav = nav;

    auto *body = new QWidget;
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(36);
    nav->setFixedWidth(260);
    row->addWidget(nav, 0, Qt::AlignTop);
    row->addWidget(cardColumn, 1);
    // From a window width of 1024 the navigation is shown; at 1023 it is hidden. A hidden widget
    // takes no room in the layout, so the section column then gets the full width.
    onWindowWidth(body, [nav](int w) { nav->setVisible(w >= 1024); });
    sections.append(new SectionWrap(body, {.top = 60}));
    setSections(sections);
    // Connected last, when the sections and links that updateActive reads have been filled. Both
    // dragging and the scrolling started by goTo move this bar, so the two update the mark in the
    // same way.
    connect(scrollArea()->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        updateActive();
    });
}

// Asks whether the navigation would be visible once the page is, so the answer depends on its own
// hidden state even while the page has not been shown yet.
bool WebsiteGelistiriciView::hasSideNav() const
{
    return m_nav->isVisibleTo(this);
}

// Searches the recorded sections in page order and returns the first match, or null for an unknown
// id, which goTo checks for.
QWidget *WebsiteGelistiriciView::sectionWidget(const QString &id) const
{
    for (const auto &[key, widget] : m_sections) {
        if (key == id)
            return widget;
    }
    return nullptr;
}

// Does not touch the active link itself; the mark changes through updateActive as the scroll bar
// moves. An unknown id leaves the page where it is.
void WebsiteGelistiriciView::goTo(const QString &id, int durationMs)
{
    if (QWidget *target = sectionWidget(id))
        scrollArea()->scrollToSection(target, durationMs, 0.02);
}

// Runs for each change of the scroll value, so it returns early while the section is still the
// same and restyles the links only when it changes. Comparing every id with the new one marks the
// current link and clears the previous one in the same pass.
void WebsiteGelistiriciView::updateActive()
{
    const QString candidate = lastSectionAbove(m_sections, 180, u"tanitim"_s);
    if (candidate == m_active)
        return;
    m_active = candidate;
    // The const view keeps the loop from detaching, and so copying, the list if its data happens
    // to be shared.
    for (const auto &[id, link] : std::as_const(m_links))
        link->setActive(id == m_active);
}
