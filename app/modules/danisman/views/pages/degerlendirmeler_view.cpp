/*
 * Builds a counsellor's review page from top to bottom in the constructor: rating card, category
 * tiles and quoted reviews. Only the three labels of the rating card follow the signed-in user,
 * through a subscription that calls updateOverview(); distribution, category scores and review
 * texts are constants in the code and stay as built. The text accessors return what those labels
 * show.
 */
#include "degerlendirmeler_view.h"

#include "core/di.h"
#include "core/json_bounds.h"
#include "modules/ortak/views/danisman/danisman_page.h"
#include "modules/danisman/controllers/danisman_auth_controller.h"
#include "theme/app_theme.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <cmath>

namespace {
struct Share
{
    QString level;
    // A fraction from 0 to 1; the constructor multiplies it by 100 for the bar and its percentage.
    double share;
    QRgb color;
};
struct Category
{
    QString name;
    double score;
    IconGlyph icon;
};
struct Review
{
    QString name;
    int stars;
    QString text;
    // Ready-made display text, not a date from which an age is computed.
    QString date;
};

// The five shares add up to 1 (0.60 + 0.25 + 0.10 + 0.03 + 0.02). Their order is the order of the
// rows, since the index becomes the grid row.
const QList<Share> kShares{{QStringLiteral("5"), 0.60, 0xFF66BB6A},
                           {QStringLiteral("4"), 0.25, 0xFFAED581},
                           {QStringLiteral("3"), 0.10, 0xFFFFD54F},
                           {QStringLiteral("2"), 0.03, 0xFFFFB74D},
                           {QStringLiteral("1"), 0.02, 0xFFEF5350}};

// The text has five characters whatever the argument: 4 gives ★★★★☆, zero or less gives five
// outlined stars and more than 5 gives five filled ones.
QString stars(int filled)
{
    QString text;
    for (int i = 0; i < 5; ++i)
        text += i < filled ? QStringLiteral("★") : QStringLiteral("☆");
    return text;
}
} // namespace

int DegerlendirmelerView::filledStarsFor(double rating)
{
    // The bounds match the five positions that stars() draws; half stars do not exist here, so a
    // fractional rating has to become a whole number.
    return int(json::clampedWhole(rating, 0, 5));
}

DegerlendirmelerView::DegerlendirmelerView(bool standalone, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("degerlendirmelerView"));
    const AppColors &colors = AppTheme::colors();
    // Created first because the later blocks go into its content widget and layout.
    m_page = new DanismanPage(standalone,
                              {QStringLiteral("Danışman"), QStringLiteral("İş")},
                              {Fa::star,
                               QStringLiteral("Değerlendirmeler"),
                               QStringLiteral("Danışanlarınızdan gelen geri bildirimler"),
                               QColor(0xFFA000),
                               QColor(0xFFCA28)},
                              this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_page);
    QWidget *content = m_page->content();
    QVBoxLayout *blocks = m_page->blocks();

    // Overview: rating and stars left, the distribution right, on every width.
    blocks->addSpacing(16);
    auto *overview = new QFrame(content);
    overview->setObjectName(QStringLiteral("reviewsOverview"));
    // The id selector keeps the gradient off the labels and bars inside the frame.
    overview->setStyleSheet(
        QStringLiteral("#reviewsOverview { border-radius: 20px; background: "
                       "qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #6A1B9A, "
                       "stop:1 #AB47BC); }"));
    auto *row = new QHBoxLayout(overview);
    row->setContentsMargins(24, 22, 24, 22);
    row->setSpacing(24);
    auto *left = new QVBoxLayout;
    left->setSpacing(6);
    // The rating, star and count labels start empty; updateOverview() fills them at the end of the
    // constructor.
    m_rating = DanismanPage::text({}, 44, 900, Qt::white, overview);
    m_rating->setObjectName(QStringLiteral("reviewsRating"));
    m_stars = DanismanPage::text({}, 18, 400, QColor(0xFFC107), overview);
    m_count = DanismanPage::text({}, 11, 600, Qt::white, overview);
    m_count->setObjectName(QStringLiteral("reviewsCount"));
    m_count->setStyleSheet(QStringLiteral("color: white; background: rgba(255,255,255,0.2); "
                                          "border-radius: 10px; padding: 4px 10px;"));
    // Maximum stops the layout from stretching the pill across the column: it stays no wider than
    // its text needs.
    m_count->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    left->addWidget(m_rating);
    left->addWidget(m_stars);
    left->addWidget(m_count);
    left->addStretch(1);
    row->addLayout(left);
    auto *bars = new QGridLayout;
    bars->setHorizontalSpacing(10);
    bars->setVerticalSpacing(8);
    for (int i = 0; i < kShares.size(); ++i) {
        const Share &s = kShares.at(i);
        auto *level = DanismanPage::text(s.level, 11, 700, Qt::white, overview);
        level->setFixedSize(22, 22);
        level->setAlignment(Qt::AlignCenter);
        level->setStyleSheet(QStringLiteral("color: white; background: rgba(255,255,255,0.2); "
                                            "border-radius: 6px;"));
        auto *bar = new QProgressBar(overview);
        bar->setRange(0, 100);
        // int() truncates, and the percentage label uses the same expression, so bar and number
        // agree: 0.25 becomes 25.
        bar->setValue(int(s.share * 100));
        // The number has its own grid column, so the bar's built-in text is off.
        bar->setTextVisible(false);
        bar->setFixedHeight(10);
        bar->setStyleSheet(
            QStringLiteral("QProgressBar { background: rgba(255,255,255,0.2); border: "
                           "none; border-radius: 5px; } QProgressBar::chunk { "
                           "background: %1; border-radius: 5px; }")
                .arg(QColor::fromRgba(s.color).name()));
        auto *percent = DanismanPage::text(
            QString::number(int(s.share * 100)) + QLatin1Char('%'), 11, 600, Qt::white, overview);
        percent->setFixedWidth(36);
        bars->addWidget(level, i, 0);
        bars->addWidget(bar, i, 1);
        bars->addWidget(percent, i, 2);
    }
    // The stretch gives the distribution the width that the rating column leaves.
    row->addLayout(bars, 1);
    blocks->addWidget(overview);

    // The four category tiles, one row on every width.
    blocks->addSpacing(24);
    const QList<Category> categories{{QStringLiteral("İletişim"), 4.8, Fa::comments},
                                     {QStringLiteral("Uzmanlık"), 4.9, Fa::graduationCap},
                                     {QStringLiteral("Dakiklik"), 4.7, Fa::clock},
                                     {QStringLiteral("Memnuniyet"), 4.8, Fa::faceSmile}};
    auto *tiles = new QHBoxLayout;
    tiles->setSpacing(12);
    for (const Category &c : categories) {
        QFrame *tile = DanismanPage::card(content, QStringLiteral("categoryTile"));
        auto *box = new QVBoxLayout(tile);
        box->setContentsMargins(10, 14, 10, 14);
        box->setSpacing(6);
        box->addWidget(DanismanPage::badge(c.icon, QColor(0x6A1B9A), QColor(0xAB47BC), 36, tile),
                       0,
                       Qt::AlignHCenter);
        // One decimal, with a point in any locale: 4.8 becomes "4.8" and 5 would become "5.0".
        auto *score = DanismanPage::text(
            QString::number(c.score, 'f', 1), 20, 800, colors.textPrimary, tile);
        score->setAlignment(Qt::AlignCenter);
        auto *name = DanismanPage::text(c.name, 11, 500, colors.textMuted, tile);
        name->setAlignment(Qt::AlignCenter);
        box->addWidget(score);
        box->addWidget(name);
        // Equal stretch for each tile, so the row's spare width is shared evenly.
        tiles->addWidget(tile, 1);
    }
    blocks->addLayout(tiles);

    blocks->addSpacing(24);
    blocks->addWidget(DanismanPage::text(
        QStringLiteral("Son Değerlendirmeler"), 17, 800, colors.textPrimary, content));
    blocks->addSpacing(12);
    const QList<Review> reviews{
        {QStringLiteral("Ayşe K."),
         5,
         QStringLiteral("Çok ilgili ve profesyonel bir danışman. Kesinlikle tavsiye ederim."),
         QStringLiteral("2 gün önce")},
        {QStringLiteral("Mehmet T."),
         5,
         QStringLiteral("Kariyer planlamasında çok yardımcı oldu. Teşekkürler!"),
         QStringLiteral("1 hafta önce")},
        {QStringLiteral("Selin D."),
         4,
         QStringLiteral("Faydalı bir görüşme oldu. Tekrar görüşmek isterim."),
         QStringLiteral("2 hafta önce")},
    };
    for (const Review &r : reviews) {
        QFrame *card = DanismanPage::card(content, QStringLiteral("reviewCard"));
        auto *box = new QVBoxLayout(card);
        box->setContentsMargins(16, 14, 16, 14);
        box->setSpacing(8);
        auto *head = new QHBoxLayout;
        head->setSpacing(10);
        // Takes the first character as it stands, without the trimming, upper-casing and "?" of
        // DanismanUi::initial(); names in the list must therefore start with a capital.
        auto *avatar = DanismanPage::text(r.name.left(1), 15, 800, Qt::white, card);
        avatar->setFixedSize(38, 38);
        avatar->setAlignment(Qt::AlignCenter);
        avatar->setStyleSheet(
            QStringLiteral("color: white; border-radius: 10px; background: "
                           "qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #6A1B9A, "
                           "stop:1 #AB47BC);"));
        head->addWidget(avatar);
        auto *who = new QVBoxLayout;
        who->setSpacing(0);
        who->addWidget(DanismanPage::text(r.name, 13, 700, colors.textPrimary, card));
        who->addWidget(DanismanPage::text(stars(r.stars), 13, 400, QColor(0xFFC107), card));
        head->addLayout(who, 1);
        auto *date = DanismanPage::text(r.date, 10, 600, colors.textMuted, card);
        date->setStyleSheet(
            QStringLiteral("color: %1; background: %2; border-radius: 8px; padding: "
                           "3px 8px;")
                .arg(AppTheme::css(colors.textMuted), AppTheme::css(colors.surfaceLow)));
        head->addWidget(date, 0, Qt::AlignTop);
        box->addLayout(head);
        auto *quote
            = DanismanPage::text(QStringLiteral("❝ ") + r.text, 13, 400, colors.textBody, card);
        // font() returns a const reference, so the italic flag is set on a copy and the copy is
        // given back.
        QFont italic = quote->font();
        italic.setItalic(true);
        quote->setFont(italic);
        // Wrapping lets a long quote grow the card downwards instead of widening the page.
        quote->setWordWrap(true);
        box->addWidget(quote);
        blocks->addWidget(card);
        blocks->addSpacing(10);
    }
    // Takes up spare height, so the blocks stay together at the top.
    blocks->addStretch(1);

    // Placed last, since updateOverview() writes to m_rating, m_stars and m_count, which must
    // exist. The direct call after it sets the first values; the subscription handles later
    // changes of the user.
    DanismanAuthController::bul()->currentUser.subscribe(this, [this] { updateOverview(); });
    updateOverview();
}

void DegerlendirmelerView::updateOverview()
{
    double rating = 0;
    qint64 count = 0;
    // A missing controller or user is no error: the zeros above remain, giving "0.0", five
    // outlined stars and "0 değerlendirme".
    if (auto auth = Di::instance().find<DanismanAuthController>();
        auth && auth->currentUser().has_value()) {
        rating = auth->currentUser()->rating;
        count = auth->currentUser()->degerlendirmeSayisi;
    }
    m_filled = filledStarsFor(rating);
    // Rounded to one decimal for display only; m_filled is derived from the unrounded rating, so
    // 4.96 reads "5.0" here.
    m_rating->setText(QString::number(rating, 'f', 1));
    m_stars->setText(stars(m_filled));
    m_count->setText(QString::number(count) + QStringLiteral(" değerlendirme"));
}

QString DegerlendirmelerView::ratingText() const
{
    // Reads the label itself, so the result includes the rounding of updateOverview().
    return m_rating->text();
}

QString DegerlendirmelerView::countText() const
{
    // Includes the word after the number, for example "12 değerlendirme".
    return m_count->text();
}
