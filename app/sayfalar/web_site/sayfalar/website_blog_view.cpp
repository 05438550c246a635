/*
 * Builds the blog page: a hero, a featured card beside four small ones, a row of category chips,
 * the grid of posts and a newsletter box. The posts are a fixed list in the code, and the chosen
 * category is the one state that decides what the grid shows. A chip click sets the category and
 * rebuilds the grid, which also marks the matching chip. The constructor creates the chips and the
 * grid's layout first and rebuilds last, because rebuilding needs both. The newsletter button
 * hands a prepared mail to the launcher and reports the result in a note under the field.
 */
#include "website_blog_view.h"

#include "sayfalar/web_site/web_cards.h"
#include "sayfalar/web_site/web_sections.h"

#include "core/operator_contact.h"
#include "platform/url_launcher.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {
// One post of the grid. The colours are 0xAARRGGBB, and `category` must be spelled exactly like a
// chip label for that chip to find the post. `date` and `readingTime` are finished display text;
// nothing sorts or calculates with them.
struct WBlogPost
{
    QString category, emoji, title, excerpt;
    QRgb tint, accent;
    QString author, date, readingTime;
};

// Built on the first call and kept for the program's life, so the reference stays valid. The grid
// shows posts in this order, newest first, so a new post has to be put in its place by hand.
const QList<WBlogPost> &posts()
{
    static const QList<WBlogPost> list{
        {u"Tercih"_s,
         u"🎓"_s,
         u"Bölüm Seçerken Sorulması Gereken 12 Soru"_s,
         u"Sadece puana değil; kişiliğe, kariyer hedefine ve sektörel trendlere bakan bütünsel bir tercih süreci nasıl kurgulanır?"_s,
         0xFFE6F2FB,
         0xFF005DA9,
         u"Deniz Y."_s,
         u"18 May"_s,
         u"7 dk"_s},
        {u"Veli"_s,
         u"👨‍👩‍👧"_s,
         u"Sınav Yılında Aile İletişimi: 5 Pratik Kural"_s,
         u"Performans baskısı altındaki bir öğrencinin en büyük destekçisi aile. Etkili iletişim için psikologların önerdiği prensipler."_s,
         0xFFEAF6EE,
         0xFF34A853,
         u"Editör"_s,
         u"12 May"_s,
         u"6 dk"_s},
        {u"Danışman"_s,
         u"📈"_s,
         u"Öğrenci Portföyünüzü Dijital Hâle Getirin"_s,
         u"Excel tabloları artık yetmiyor. 2026’da öne çıkan dijital portföy araçları ve veriye dayalı danışmanlık."_s,
         0xFFFFF2E5,
         0xFFF58220,
         u"Deniz Y."_s,
         u"06 May"_s,
         u"9 dk"_s},
        {u"Kurum"_s,
         u"🏛️"_s,
         u"Okul Yönetiminde 40+ Modülün Avantajları"_s,
         u"Akademik takvimden mali işlere kadar tek panelde yönetim, kurumlara nasıl zaman kazandırıyor?"_s,
         0xFFFDECEE,
         0xFFEA4335,
         u"Editör"_s,
         u"28 Nis"_s,
         u"11 dk"_s},
        {u"Teknoloji"_s,
         u"🤖"_s,
         u"Yapay Zekâ Destekli Çalışma Planı"_s,
         u"Nuvela AI’nin önerdiği planlar, kişiselleştirilmiş öğrenme rotaları için nasıl bir yol haritası sunuyor?"_s,
         0xFFF2EBFA,
         0xFF7B61FF,
         u"Deniz Y."_s,
         u"21 Nis"_s,
         u"8 dk"_s},
        {u"Öğretmen"_s,
         u"📚"_s,
         u"Soru Bankası Yönetiminde Verimlilik"_s,
         u"Sınıfa görev atama, otomatik puanlama ve içerik etiketleme: öğretmenler için bir günlük çalışma akışı."_s,
         0xFFE8F8FC,
         0xFF00AEEF,
         u"Editör"_s,
         u"14 Nis"_s,
         u"7 dk"_s},
        {u"Öğrenci"_s,
         u"🎒"_s,
         u"Pomodoro 25–5: Sıkıldığım Şey Çalışmak mı, Yöntemim mi?"_s,
         u"Aynı tekniği yıllarca uygulamak motivasyonu düşürüyor olabilir. Alternatif odaklanma şablonları."_s,
         0xFFFFF7DB,
         0xFFC99700,
         u"Editör"_s,
         u"07 Nis"_s,
         u"5 dk"_s},
        {u"Rehberlik"_s,
         u"💬"_s,
         u"Online Görüşmelerde Profesyonellik"_s,
         u"Jitsi üzerinden yürütülen veli ve öğrenci görüşmelerinde dikkat edilmesi gereken 9 nokta."_s,
         0xFFEAF6EE,
         0xFF34A853,
         u"Deniz Y."_s,
         u"31 Mar"_s,
         u"6 dk"_s},
        {u"Mali"_s,
         u"💳"_s,
         u"Kurumlar İçin Tahsilat Otomasyonu"_s,
         u"Vadeli ödemelerin otomatik takibi, gecikme mesajları ve raporlama: Nuvela’nın mali modülü ne sunuyor?"_s,
         0xFFFFF2E5,
         0xFFF58220,
         u"Editör"_s,
         u"25 Mar"_s,
         u"7 dk"_s},
    };
    return list;
}

// The labels serve both as chip text and as filter values. The first one, "Tümü", stands for no
// filter and is compared by its text in shownTitles, so renaming it here means renaming it there
// too.
const QStringList &chipLabels()
{
    static const QStringList labels{u"Tümü"_s,
                                    u"Eğitim"_s,
                                    u"Tercih"_s,
                                    u"Danışman"_s,
                                    u"Veli"_s,
                                    u"Öğrenci"_s,
                                    u"Öğretmen"_s,
                                    u"Kurum"_s,
                                    u"Teknoloji"_s,
                                    u"Rehberlik"_s,
                                    u"Mali"_s};
    return labels;
}

// A pill-shaped filter chip. It is checkable but belongs to no exclusive group; rebuild sets the
// checked state of every chip from the current category, which is what keeps at most one of them
// marked.
class Filter : public QAbstractButton
{
public:
    explicit Filter(const QString &label)
    {
        setText(label);
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setObjectName(u"blogFilter"_s);
    }
    QSize sizeHint() const override
    {
        // Measured with the same font that painting uses. 36 leaves 18 on either side of the text,
        // so a label 40 wide asks for 76.
        const QFontMetrics metrics(font13());
        return {metrics.horizontalAdvance(text()) + 36, metrics.height() + 16};
    }

protected:
    static QFont font13()
    {
        QFont font = W::body(13.5);
        font.setWeight(QFont::DemiBold);
        return font;
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Moved in by half a pixel so the 1 px border lies fully inside the widget and is not cut
        // at its edges.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // A checked chip has no border: the blue fill alone marks it.
        p.setPen(isChecked() ? QPen(Qt::NoPen) : QPen(QColor::fromRgba(W::line), 1));
        p.setBrush(isChecked() ? QColor::fromRgba(W::brandBlue) : QColor(Qt::white));
        p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
        p.setFont(font13());
        p.setPen(isChecked() ? QColor(Qt::white) : QColor::fromRgba(W::bodyGrey));
        p.drawText(box, Qt::AlignCenter, text());
    }
};

// A card painted on a gradient with a translucent white blob.
class Featured : public QWidget
{
public:
    Featured()
    {
        setObjectName(u"blogFeatured"_s);
        setMinimumHeight(380);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(40, 40, 40, 40);
        QLabel *pill = webText(u"⭐ Öne Çıkan · Eğitim"_s, 12.5, 0xFFFFFFFF, this, 700);
        pill->setWordWrap(false);
        pill->setStyleSheet(u"color: white; background: rgba(255,255,255,46); border-radius: "
                            "14px; padding: 6px 12px;"_s);
        // Left alignment keeps the pill at its own width; without it the layout would stretch its
        // background across the card.
        column->addWidget(pill, 0, Qt::AlignLeft);
        // Takes up the spare height, so the pill stays at the top and the title, text and author
        // line sit at the bottom.
        column->addStretch(1);
        QLabel *title = webText(u"YKS 2026 İçin Hazırlık Stratejisi: Verimli Bir Yıl İçin 10 "
                                "Madde"_s,
                                28,
                                0xFFFFFFFF,
                                this,
                                800);
        title->setFont(W::display(28));
        column->addWidget(title);
        column->addSpacing(12);
        column->addWidget(webText(u"Sınava 12 ay kala kurulan doğru rutin, ortalamayı 30 net "
                                  "üzerinden tetikleyebiliyor. İşte danışmanların ortak "
                                  "önerileriyle hazırlanan rehber."_s,
                                  15.5,
                                  0xD9FFFFFF,
                                  this));
        column->addSpacing(22);
        column->addWidget(
            webRichText(u"<b>Deniz Yılmaz</b> &nbsp;·&nbsp; 14 Mayıs 2026 &nbsp;·&nbsp; "
                        "8 dk okuma"_s,
                        13,
                        0xCCFFFFFF,
                        this));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 28, 28);
        QLinearGradient fill(0, 0, width(), height());
        fill.setColorAt(0, QColor::fromRgba(W::brandBlue));
        fill.setColorAt(1, QColor::fromRgba(W::brightCyan));
        p.fillPath(shape, fill);
        // Must come before the blob: its centre lies near the corner and its disc reaches past the
        // card, so the clip keeps it within the rounded outline.
        p.setClipPath(shape);
        // The circle of 300 hangs 80 over the right edge and 100 over the bottom one: on a card of
        // 600 by 380 its centre is (530, 330). An alpha of 46 of 255 makes it about 18 % white at
        // the centre.
        paintBlob(
            p, {width() + 80 - 150.0, height() + 100 - 150.0}, 300, QColor(255, 255, 255, 46), 50);
    }
};

// A small card with a picture tile on the left and a title over one meta line on the right. `meta`
// is shown as given, with reading time and date already joined.
QWidget *
miniCard(const QString &emoji, const QString &title, const QString &meta, QRgb tint, QRgb accent)
{
    auto *card
        = new WebCard({.radius = 20, .lift = 0.03, .padding = 16, .hoverBorder = 0xFFD9E7F3});
    card->setObjectName(u"blogMini"_s);
    auto *tile = new PictureTile({emoji, tint, tint, accent, 16}, card);
    tile->setFixedSize(86, 86);
    tile->setEmojiSize(38);
    QVBoxLayout *texts = nullptr;
    QWidget *column = webColumn(6, &texts);
    texts->addWidget(webText(title, 15.5, W::ink, column, 700));
    texts->addWidget(webText(meta, 12.5, W::mutedGrey, column, 600));
    // Keeps both lines at the top when the tile beside them is taller than the text.
    texts->addStretch(1);
    QWidget *row = WebCards::bullet(tile, column, 16);
    card->column()->addWidget(row);
    return card;
}

// Builds one card of the grid: a picture header with the category pill on it, then title, excerpt
// and a meta line. The card itself has neither padding nor spacing so that the header reaches its
// edges; the body brings its own margins.
QWidget *postCard(const WBlogPost &post)
{
    auto *card = new WebCard({.radius = 20, .lift = 0.04, .padding = 0, .hoverBorder = 0xFFD9E7F3});
    card->setObjectName(u"blogPost"_s);
    card->setProperty("title", post.title);
    card->column()->setSpacing(0);
    auto *header = new PictureTile({post.emoji, post.tint, post.tint, post.accent, 20}, card);
    header->setFixedPictureHeight(180);
    header->setEmojiSize(56);
    QLabel *pill = webText(webUpper(post.category), 11.5, W::brandBlue, header, 700);
    pill->setWordWrap(false);
    pill->setObjectName(u"blogCategoryPill"_s);
    pill->setStyleSheet(u"color: #005DA9; background: rgba(255,255,255,240); border-radius: 11px; "
                        "padding: 4px 10px;"_s);
    // The pill lies on the header without a layout, so it has to be sized and placed by hand. This
    // comes after the style sheet because the padding and font set before it count towards the
    // size.
    pill->adjustSize();
    pill->move(14, 14);
    card->column()->addWidget(header);
    QVBoxLayout *texts = nullptr;
    QWidget *body = webColumn(8, &texts, card);
    texts->setContentsMargins(22, 22, 22, 20);
    texts->addWidget(webText(post.title, 17, W::ink, body, 800));
    texts->addWidget(webText(post.excerpt, 14, W::bodyGrey, body));
    // Together with the stretch given to the body below, this pushes the meta line to the bottom,
    // so cards of equal height in a row line up even when their excerpts differ in length.
    texts->addStretch(1);
    texts->addSpacing(6);
    // The values land in rich text, so they are escaped first; a "<" in a name would otherwise be
    // read as markup. Passing all three to one arg call keeps a "%" followed by a digit in one
    // value from being replaced by the next.
    QLabel *meta
        = webRichText(u"<b style=\"color:#2E2F2F\">%1</b> &nbsp;·&nbsp; %2 &nbsp;·&nbsp; %3"_s.arg(
                          post.author.toHtmlEscaped(),
                          post.date.toHtmlEscaped(),
                          post.readingTime.toHtmlEscaped()),
                      12.5,
                      W::mutedGrey,
                      body,
                      600);
    // Appended to the present style sheet, because setStyleSheet replaces the whole text and would
    // drop what was set before.
    meta->setStyleSheet(meta->styleSheet()
                        + u" border-top: 1px solid #F2EEEE; padding-top: 12px;"_s);
    texts->addWidget(meta);
    card->column()->addWidget(body, 1);
    return card;
}

// The light yellow newsletter box.
class NewsletterBox : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient fill(0, 0, width(), height());
        fill.setColorAt(0, QColor::fromRgba(0xFFFFF7DB));
        fill.setColorAt(1, QColor::fromRgba(0xFFFFE8B0));
        p.setPen(QPen(QColor::fromRgba(0xFFF5D960), 1));
        p.setBrush(fill);
        // The half pixel inset keeps the 1 px border inside the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 28, 28);
    }
};
} // namespace

WebsiteBlogView::WebsiteBlogView(QWidget *parent)
    : WebPageScaffold(std::nullopt, {}, {}, parent)
{
    setObjectName(u"websiteBlogView"_s);
    QList<QWidget *> sections;
    sections.append(new PageHero(
        {u"Nuvela Blog"_s,
         u"Eğitimin Dijital"_s,
         u"Geleceğine Dair"_s,
         u"Danışmanlar, öğretmenler ve kurum yöneticilerinin günlük pratiğinden örnekler, "
         "veriye dayalı analizler ve sınav stratejileri."_s},
        {}));

    QVBoxLayout *column = nullptr;
    QWidget *body = webColumn(0, &column);
    auto *top = new QWidget(body);
    auto *topRow = new QBoxLayout(QBoxLayout::LeftToRight, top);
    topRow->setContentsMargins(0, 0, 0, 0);
    topRow->setSpacing(28);
    // The stretches 13 and 10 share the width: with 948 in all, 28 go to the gap and the other 920
    // split into about 520 and 400, as far as the minimum sizes allow.
    topRow->addWidget(new Featured, 13);
    QVBoxLayout *minis = nullptr;
    QWidget *miniColumn = webColumn(14, &minis, top);
    minis->addWidget(miniCard(u"📊"_s,
                              u"Deneme Sonuçlarını Doğru Okumak"_s,
                              u"5 dk · 09 May 2026"_s,
                              0xFFE6F2FB,
                              0xFF005DA9));
    minis->addWidget(miniCard(u"📝"_s,
                              u"BEP Hedefleri Nasıl Yazılır?"_s,
                              u"6 dk · 02 May 2026"_s,
                              0xFFFFF2E5,
                              0xFFF58220));
    minis->addWidget(miniCard(u"🎯"_s,
                              u"Tercih Robotları Gerçekten İşe Yarıyor mu?"_s,
                              u"4 dk · 28 Nis 2026"_s,
                              0xFFEAF6EE,
                              0xFF34A853));
    minis->addWidget(miniCard(u"🧠"_s,
                              u"Konsantrasyonu Bozan 7 Alışkanlık"_s,
                              u"3 dk · 22 Nis 2026"_s,
                              0xFFF2EBFA,
                              0xFF7B61FF));
    topRow->addWidget(miniColumn, 10);
    // From 760 on, the featured card and the small cards stand side by side; at 759 they are
    // stacked.
    onWindowWidth(top, [topRow](int w) {
        topRow->setDirection(w >= 760 ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    });
    column->addWidget(top);
    column->addSpacing(42);
    for (const QString &label : chipLabels()) {
        auto *chip = new Filter(label);
        // The label is captured by value, since the loop variable is gone when the click comes.
        // setChecked does not emit clicked, so the rebuild that follows cannot call itself again
        // through the chips.
        connect(chip, &QAbstractButton::clicked, this, [this, label] { setCategory(label); });
        m_chips.append(chip);
    }
    // Needs the finished chip list, so it comes after the loop.
    column->addWidget(new FlowRow(m_chips, 8, Qt::AlignHCenter, body));
    column->addSpacing(26);
    // m_grid receives the layout of this empty column. It holds nothing until the rebuild at the
    // end of the constructor.
    QWidget *grid = webColumn(0, &m_grid, body);
    column->addWidget(grid);
    column->addSpacing(72);

    auto *box = new NewsletterBox;
    box->setObjectName(u"blogNewsletter"_s);
    auto *boxRow = new QBoxLayout(QBoxLayout::LeftToRight, box);
    boxRow->setContentsMargins(40, 40, 40, 40);
    boxRow->setSpacing(28);
    QVBoxLayout *texts = nullptr;
    QWidget *textColumn = webColumn(8, &texts, box);
    QLabel *title = webText(u"Aylık Rehber Bülteni"_s, 24, 0xFF5B4A00, textColumn, 800);
    title->setFont(W::display(24));
    QLabel *text = webText(u"Eğitim danışmanlığında yeni çıkan içerikleri ve ürün güncellemelerini "
                           "kaçırmayın. Spam yok, istediğiniz an çıkış yapabilirsiniz."_s,
                           15,
                           0xFF7A6500,
                           textColumn);
    texts->addWidget(title);
    texts->addWidget(text);
    QVBoxLayout *formColumn = nullptr;
    QWidget *form = webColumn(8, &formColumn, box);
    auto *pill = new QWidget(form);
    pill->setObjectName(u"newsletterPill"_s);
    // Lets a plain QWidget paint the background from its style sheet. The id selector below limits
    // the white, rounded look to the pill, so the field and the button inside do not inherit it.
    pill->setAttribute(Qt::WA_StyledBackground);
    pill->setStyleSheet(u"#newsletterPill { background: white; border-radius: 26px; }"_s);
    auto *pillRow = new QHBoxLayout(pill);
    pillRow->setContentsMargins(16, 6, 6, 6);
    m_email = new QLineEdit(pill);
    m_email->setObjectName(u"newsletterEmail"_s);
    m_email->setPlaceholderText(u"ornek@eposta.com"_s);
    m_email->setFrame(false);
    m_email->setStyleSheet(u"background: transparent; color: #2E2F2F; font-size: 14.5px;"_s);
    // The stretch gives the field the whole width that the button leaves over.
    pillRow->addWidget(m_email, 1);
    pillRow->addWidget(new WebButton(
        u"Abone Ol"_s, [this] { subscribe(); }, WBtnKind::primary, {}, {}, pill));
    formColumn->addWidget(pill);
    // Empty until the first press of the button; subscribe fills it.
    m_note = webText({}, 13, 0xFF5B4A00, form);
    m_note->setObjectName(u"newsletterNote"_s);
    formColumn->addWidget(m_note);
    boxRow->addWidget(textColumn, 13);
    boxRow->addWidget(form, 10);
    // The captures are by value because this runs long after the constructor's local pointers are
    // gone. The padding has its own limit: at 700 the box is already stacked with a gap of 22 but
    // still has a padding of 40, which drops to 24 below 600.
    onWindowWidth(box, [=](int w) {
        const bool wide = w >= 760;
        boxRow->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        boxRow->setSpacing(wide ? 28 : 22);
        title->setAlignment(wide ? Qt::AlignLeft : Qt::AlignHCenter);
        text->setAlignment(wide ? Qt::AlignLeft : Qt::AlignHCenter);
        const int pad = w >= 600 ? 40 : 24;
        boxRow->setContentsMargins(pad, pad, pad, pad);
        // Side by side, the form is centred against the taller text. Stacked, the empty alignment
        // lets it fill its cell again.
        boxRow->setAlignment(form, wide ? Qt::AlignVCenter : Qt::Alignment());
    });
    column->addWidget(box);
    sections.append(new SectionWrap(body, {.top = 60}));
    setSections(sections);
    // Fills the grid and marks the chip for the starting category; it reads m_chips and m_grid, so
    // both must be set by now.
    rebuild();
}

// Takes any text. One that is no chip label leaves every chip unmarked and, unless a post has that
// category, the grid empty.
void WebsiteBlogView::setCategory(const QString &category)
{
    m_category = category;
    rebuild();
}

// The titles for the current category in list order. The comparison is exact, including upper and
// lower case: "Rehberlik" gives one title and "Tümü" all nine.
QStringList WebsiteBlogView::shownTitles() const
{
    QStringList titles;
    for (const WBlogPost &post : posts()) {
        if (m_category == u"Tümü"_s || post.category == m_category)
            titles.append(post.title);
    }
    return titles;
}

// Brings the chips and the grid in line with m_category. The old grid is deleted and a new one
// built, so nothing may keep a pointer to a card across a category change.
void WebsiteBlogView::rebuild()
{
    // A click has already toggled its chip when this runs, so pressing the marked chip would
    // unmark it; setting every chip from the category puts that right. The cast holds because the
    // constructor adds only Filter objects to m_chips.
    for (QWidget *chip : std::as_const(m_chips))
        static_cast<QAbstractButton *>(chip)->setChecked(
            static_cast<QAbstractButton *>(chip)->text() == m_category);
    // takeAt hands the item over to the caller, and deleting the item does not delete its widget,
    // so both are deleted. The chips are not in this layout, so the one whose click led here stays
    // alive.
    while (QLayoutItem *item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Posts are matched by title, which makes the title their key: two posts with the same title
    // would both appear as soon as one of them fits the category.
    const QStringList titles = shownTitles();
    QList<QWidget *> cards;
    for (const WBlogPost &post : posts()) {
        if (titles.contains(post.title))
            cards.append(postCard(post));
    }
    // A label without posts, such as "Eğitim", adds no grid and leaves the space empty.
    if (!cards.isEmpty())
        m_grid->addWidget(new RowsGrid(cards, {3, 2, 1}, 22));
}

// The page sends nothing itself: it opens a mail to the operator in the user's mail program, and
// the user has to send it there.
void WebsiteBlogView::subscribe()
{
    const QString to = OperatorContact::fromSettings().email;
    const QString address = m_email->text().trimmed();
    const QString link = OperatorContact::mailtoUrl(
        to,
        u"Aylık Rehber Bülteni aboneliği"_s,
        u"Aylık Rehber Bülteni'ne abone olmak istiyorum.\nE-posta: %1"_s.arg(address));
    // An empty link skips the launch and counts as not opened, just like a launch that fails.
    const bool opened
        = !link.isEmpty() && UrlLauncher::launch(link, UrlLauncher::Schemes::webMailPhone);
    // Each press replaces the note. When nothing opened, it names the operator's address so the
    // user can write there by hand.
    m_note->setText(opened ? u"E-posta uygulamanız abonelik isteğinizle açıldı; göndermek için "
                             "oradan onaylayın."_s
                           : u"Bülten aboneliği buradan henüz alınamıyor. Abone olmak için %1 "
                             "adresine yazabilirsiniz."_s.arg(to));
}
