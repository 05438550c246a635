/*
 * Builds the pieces that the student question-bank screens are put together from: chips, pictures,
 * a title bar, a solution video, an AI explanation sheet and a paged scroll list. The explanation
 * runs as a coroutine: aiAciklamaGoster() opens an AiSheet on its busy page and starts aciklama(),
 * which awaits the model's text and then moves the sheet to its failure or text page. SoruVideo
 * settles in its constructor whether it has a video id, and ac() launches the matching address.
 * SBLazyList keeps a factory and a count of built rows, and its scroll bar's signals ask for
 * further pages.
 */
#include "sorubankas_ogrenci_parcalari.h"

#include "core/guarded.h"
#include "platform/url_launcher.h"
#include "services/ai_exception.h"
#include "sorubankas_ai_helper.h"
#include "sorubankas_cevap.h"
#include "sorubankas_ui.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/blog_image.h"
#include "widgets/icons/glyphs.h"
#include "widgets/icons/icon_label.h"
#include "widgets/overlay/bottom_sheet.h"
#include "widgets/progress_spinner.h"
#include "widgets/wrap_label.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Keeps its child at 16:9 of its width (at most 560 wide).
class VideoKapak : public QWidget
{
public:
    VideoKapak(const QString &url, QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("videoKapak"));
        setCursor(Qt::PointingHandCursor);
        setMaximumWidth(560);
        m_image = new BlogImage({url, -1, -1, 640, nullptr, 12}, this);
        // The picture and the play badge both let mouse events through, so a click on either one
        // reaches the cover's own mouseReleaseEvent().
        m_image->setAttribute(Qt::WA_TransparentForMouseEvents);
        QSizePolicy p(QSizePolicy::Expanding, QSizePolicy::Preferred);
        p.setHeightForWidth(true);
        setSizePolicy(p);
        m_play = new QLabel(this);
        m_play->setFixedSize(60, 42);
        m_play->setAlignment(Qt::AlignCenter);
        m_play->setPixmap(Icons::pixmap(Fa::play, 20, Qt::white, devicePixelRatioF()));
        m_play->setStyleSheet(
            QStringLiteral("background: rgba(0, 0, 0, 170); border-radius: 12px;"));
        m_play->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    bool hasHeightForWidth() const override { return true; }
    // The width is capped before the ratio is applied: 320 gives 180, while 800 counts as 560 and
    // gives 315.
    int heightForWidth(int w) const override { return std::min(w, 560) * 9 / 16; }
    QSize sizeHint() const override { return {480, 270}; }
    std::function<void()> onTap;

protected:
    void resizeEvent(QResizeEvent *) override
    {
        // No layout manages the two children, so they are placed here on each resize: the picture
        // fills the cover and the badge sits in the middle, at (210, 114) for a cover of 480 by
        // 270.
        m_image->setGeometry(rect());
        m_play->move((width() - m_play->width()) / 2, (height() - m_play->height()) / 2);
        m_play->raise();
    }
    void mouseReleaseEvent(QMouseEvent *) override
    {
        if (onTap)
            onTap();
    }

private:
    BlogImage *m_image;
    QLabel *m_play;
};

// The AI explanation: the request's progress, its failure or its text.
class AiSheet : public BottomSheet
{
public:
    explicit AiSheet(QWidget *window)
        : BottomSheet(window, 720, 90)
    {
        setObjectName(QStringLiteral("aiAciklamaSheet"));
        QWidget *sheet = panel();
        sheet->setObjectName(QStringLiteral("aiSheetPanel"));
        sheet->setStyleSheet(QStringLiteral("#aiSheetPanel { background: white; "
                                            "border-top-left-radius: 20px; "
                                            "border-top-right-radius: 20px; }"));
        auto *column = new QVBoxLayout(sheet);
        column->setContentsMargins(18, 10, 18, 16);
        auto *top = new QHBoxLayout;
        top->addStretch(1);
        auto *close = new SBCircleIconBtn(sheet);
        connect(close, &SBCircleIconBtn::clicked, this, [this] { this->close(); });
        top->addWidget(close);
        column->addLayout(top);
        // The order in which the pages are added fixes their indices: 0 is the spinner, 1 the
        // failure, 2 the text. hata(), metin() and panelHeight() use these numbers, so a page
        // added in between would shift them.
        m_stack = new QStackedWidget(sheet);
        auto *busy = new QWidget;
        auto *bl = new QVBoxLayout(busy);
        bl->addStretch(1);
        bl->addWidget(new ProgressSpinner(30, SB::color(SB::kAccent), busy), 0, Qt::AlignCenter);
        QLabel *thinking = SB::secondary(QStringLiteral("Claude düşünüyor…"), busy);
        thinking->setAlignment(Qt::AlignCenter);
        bl->addWidget(thinking);
        bl->addStretch(1);
        m_stack->addWidget(busy);
        m_hata = new WrapLabel;
        m_hata->setObjectName(QStringLiteral("aiHata"));
        m_hata->setTextFormat(Qt::PlainText);
        m_hata->setAlignment(Qt::AlignCenter);
        m_hata->setStyleSheet(QStringLiteral("color: #C62828;"));
        m_stack->addWidget(m_hata);
        auto *done = new QWidget;
        auto *dl = new QVBoxLayout(done);
        dl->setContentsMargins(0, 0, 0, 0);
        auto *head = new QHBoxLayout;
        head->addWidget(new IconLabel(Fa::wandMagicSparkles, 18, SB::color(SB::kAccent), done));
        head->addWidget(SB::heading(QStringLiteral("AI Açıklama"), 16, done));
        head->addStretch(1);
        dl->addLayout(head);
        auto *line = new QFrame(done);
        line->setFixedHeight(1);
        line->setStyleSheet(QStringLiteral("background: %1;").arg(SB::css(SB::kLine)));
        dl->addWidget(line);
        m_metin = new WrapLabel;
        m_metin->setObjectName(QStringLiteral("aiMetin"));
        // The model's answer is shown literally; with automatic format detection, tags in it could
        // be taken for rich text.
        m_metin->setTextFormat(Qt::PlainText);
        m_metin->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_metin->setFont(AppTypography::font(14, 400));
        m_metin->setStyleSheet(QStringLiteral("color: %1;").arg(SB::css(SB::kText)));
        m_metin->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        dl->addWidget(SB::scrollArea(m_metin, done), 1);
        m_stack->addWidget(done);
        column->addWidget(m_stack, 1);
        // The sheet opens last, when m_stack exists, because panelHeight() reads the current page
        // from it.
        open();
    }
    void hata(const QString &text)
    {
        m_hata->setText(QStringLiteral("Hata: ") + text);
        m_stack->setCurrentIndex(1);
    }
    void metin(const QString &text)
    {
        m_metin->setText(text);
        m_stack->setCurrentIndex(2);
    }

protected:
    int panelHeight(int, int available) const override
    {
        // The text page asks for 560, the spinner and the failure for 260, and neither may pass
        // 85% of the available height. With 600 available the limit is 510, which cuts the text
        // page to 510 and leaves the others at 260.
        return std::min(m_stack->currentIndex() == 2 ? 560 : 260, int(available * 0.85));
    }

private:
    QStackedWidget *m_stack;
    QLabel *m_hata;
    QLabel *m_metin;
};

// The question and the student's answer are taken by value, so they live in the coroutine's frame
// while the request is awaited. The sheet comes as a QPointer because the user may close it in the
// meantime.
QCoro::Task<> aciklama(QPointer<AiSheet> sheet, Soru soru, std::optional<QString> ogrenciCevap)
{
    QString text;
    QString error;
    // Both handlers turn a failure into text, so it ends up on the sheet instead of leaving the
    // coroutine with the spinner still showing.
    try {
        QCoro::Task<QString> call = SorubankasAi::aciklamaUret(
            soru.dogruCevap, ogrenciCevap, soru.secenekler, soru.soruMetni);
        text = co_await std::move(call);
    } catch (const AiException &e) {
        error = e.toString();
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
    }
    // The QPointer is null once the sheet has been destroyed; the result is then dropped without
    // touching any widget.
    if (!sheet)
        co_return;
    // An empty error string stands for success, so an empty answer also leads to the text page.
    if (!error.isEmpty())
        sheet->hata(error);
    else
        sheet->metin(text);
    // The wanted height depends on the page just chosen, so the size is worked out again after the
    // switch.
    sheet->adjustSize();
}
} // namespace

namespace SBParca {

// Only the red, green and blue of `rgb` are used; its own alpha is replaced. For example,
// 0xFFE64A19 with alpha 40 gives "rgba(230, 74, 25, 40)".
QString tint(QRgb rgb, int alpha)
{
    const QColor c = QColor::fromRgba(rgb);
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue())
        .arg(alpha);
}

QLabel *chip(const QString &text, QRgb foreground, QRgb background, QWidget *parent, bool bold)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(AppTypography::font(12, bold ? 700 : 600));
    l->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 9px; "
                                    "padding: 2px 8px;")
                         .arg(SB::css(foreground), SB::css(background)));
    // Maximum keeps a layout from stretching the chip wider than its text and padding need.
    l->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return l;
}

QWidget *gorsel(const QString &url, QWidget *parent, int fixedHeight, bool hideOnFailure)
{
    auto *image = new BlogImage({url, -1, fixedHeight, 900, nullptr, 10}, parent);
    image->setObjectName(QStringLiteral("soruGorsel"));
    // Zero or a negative value means no fixed height; the picture then gets just a lower bound of
    // 100, so it holds some room before it has loaded.
    if (fixedHeight > 0)
        image->setFixedHeight(fixedHeight);
    else
        image->setMinimumHeight(100);
    if (hideOnFailure) {
        // The image is also the connection's context object, so the captured pointer is not used
        // after the image is gone.
        QObject::connect(image, &BlogImage::stateChanged, image, [image](BlogImage::State s) {
            if (s == BlogImage::State::failed)
                image->hide();
        });
    }
    return image;
}

// `title` and `progress` are out-parameters and must not be null. The caller gets both widgets
// without a title text or a progress range set and fills them in itself. Two items are appended to
// `column`, the bar first and the progress under it, so call this before adding the page's
// content.
void baslikCubugu(QWidget *page,
                  QVBoxLayout *column,
                  QLabel **title,
                  QProgressBar **progress,
                  std::function<void()> onBack)
{
    auto *top = new QWidget(page);
    top->setObjectName(QStringLiteral("cozBaslikCubugu"));
    top->setAttribute(Qt::WA_StyledBackground);
    top->setStyleSheet(
        QStringLiteral("#cozBaslikCubugu { background: %1; }").arg(AppTheme::primary().name()));
    auto *row = new QHBoxLayout(top);
    row->setContentsMargins(8, 8, 16, 8);
    auto *back = new QPushButton(Icons::icon(Fa::arrowLeft, Qt::white), QString(), top);
    back->setObjectName(QStringLiteral("cozGeri"));
    back->setFlat(true);
    back->setToolTip(QStringLiteral("Geri"));
    back->setAccessibleName(QStringLiteral("Geri"));
    back->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 6px; }"));
    // With `page` as the context object the callback is disconnected when the page is destroyed.
    QObject::connect(back, &QPushButton::clicked, page, std::move(onBack));
    row->addWidget(back);
    *title = new QLabel(top);
    (*title)->setObjectName(QStringLiteral("cozBaslik"));
    (*title)->setTextFormat(Qt::PlainText);
    (*title)->setFont(AppTypography::font(17, 700));
    (*title)->setStyleSheet(QStringLiteral("color: white;"));
    row->addWidget(*title, 1);
    column->addWidget(top);
    *progress = new QProgressBar(page);
    (*progress)->setObjectName(QStringLiteral("cozIlerleme"));
    (*progress)->setTextVisible(false);
    (*progress)->setFixedHeight(4);
    (*progress)->setStyleSheet(
        QStringLiteral("QProgressBar { background: #E5E7EB; border: none; border-radius: 2px; }"
                       "QProgressBar::chunk { background: #22C55E; border-radius: 2px; }"));
    column->addWidget(*progress);
}

} // namespace SBParca

SoruVideo::SoruVideo(const QString &adres, QWidget *parent)
    : QWidget(parent)
    , m_adres(adres.trimmed())
    , m_id(SoruCevap::videoId(adres))
{
    setObjectName(QStringLiteral("soruVideo"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 4);
    // Whether an id was found decides more than the look: hasHeightForWidth() and the address
    // opened by ac() depend on m_id as well.
    if (m_id) {
        auto *kapak = new VideoKapak(SoruCevap::videoKapak(*m_id), this);
        kapak->setToolTip(QStringLiteral("Çözüm videosunu tarayıcıda aç"));
        kapak->setAccessibleName(QStringLiteral("Çözüm videosu"));
        // The cover is a child of this widget, so the captured `this` outlives it.
        kapak->onTap = [this] {
            ac();
        };
        column->addWidget(kapak);
        QLabel *note = SB::secondary(QStringLiteral("Video tarayıcınızda açılır."), this);
        note->setFont(AppTypography::font(11, 400));
        column->addWidget(note);
    } else {
        QPushButton *open = SB::outlinedButton(
            MaterialIcon::openInNew, QStringLiteral("Çözüm videosunu aç"), this);
        open->setObjectName(QStringLiteral("videoAc"));
        connect(open, &QPushButton::clicked, this, [this] { ac(); });
        column->addWidget(open, 0, Qt::AlignLeft);
    }
}

int SoruVideo::heightForWidth(int width) const
{
    // Matters just for the cover, since hasHeightForWidth() is false without an id. The 30 beyond
    // the 16:9 height is the room left for the column's margins and the note: a width of 400 gives
    // 225 + 30 = 255.
    return std::min(width, 560) * 9 / 16 + 30;
}

bool SoruVideo::ac()
{
    // With an id the address is built from that id, not taken from the question; otherwise the
    // trimmed address is tried as it stands.
    const QString target = m_id ? SoruCevap::videoSayfasi(*m_id) : m_adres;
    if (UrlLauncher::launch(target, UrlLauncher::Schemes::web))
        return true;
    SB::snackError(QStringLiteral("Hata"), QStringLiteral("Bu video bağlantısı açılamıyor."));
    return false;
}

void aiAciklamaGoster(QWidget *from, const Soru &soru, std::optional<QString> ogrenciCevap)
{
    QPointer<AiSheet> sheet = new AiSheet(from->window());
    // The coroutine gets its own copy of `soru`, so the caller's object need not outlive this
    // call.
    Guarded::start(aciklama(sheet, soru, std::move(ogrenciCevap)));
}

SBLazyList::SBLazyList(QWidget *parent, int pageSize)
    : QWidget(parent)
    , m_pageSize(pageSize)
{
    auto *host = new QWidget;
    host->setObjectName(QStringLiteral("lazyHost"));
    m_column = new QVBoxLayout(host);
    m_column->setContentsMargins(16, 12, 16, 16);
    m_column->setSpacing(10);
    m_column->addStretch(1);
    m_scroll = SB::scrollArea(host, this);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_scroll);
    QScrollBar *bar = m_scroll->verticalScrollBar();
    // More rows are due when less than one viewport height is left below the visible part. With a
    // maximum of 2000 and a viewport of 600 that is so from a scroll value of 1401 on.
    const auto near = [this, bar] {
        if (m_built < m_count && bar->maximum() - bar->value() < m_scroll->viewport()->height())
            buildMore();
    };
    connect(bar, &QScrollBar::valueChanged, this, near);
    // New rows or a resize change the range without necessarily moving the value, so this signal
    // is needed too. A page that still leaves too little below the view thus leads to the next
    // one, until m_built reaches m_count.
    connect(bar, &QScrollBar::rangeChanged, this, near);
}

void SBLazyList::reset(int count, Factory factory, QWidget *header, QWidget *empty)
{
    // This also takes out the trailing stretch, which is why it is added again further down.
    SB::clearLayout(m_column);
    m_factory = std::move(factory);
    m_count = count;
    m_built = 0;
    if (header)
        m_column->addWidget(header);
    if (count == 0 && empty)
        m_column->addWidget(empty, 1);
    // The stretch has to be the last item when buildMore() runs, because rows are inserted just
    // before it. It also keeps a short list at the top.
    m_column->addStretch(1);
    buildMore();
}

// Builds at most one page and calls the factory in ascending order, once for each index after a
// reset. With 70 rows and pages of 30, m_built goes 30, 60, 70; a further call does nothing.
void SBLazyList::buildMore()
{
    const int end = std::min(m_count, m_built + m_pageSize);
    for (; m_built < end; ++m_built)
        m_column->insertWidget(m_column->count() - 1, m_factory(m_built));
}
