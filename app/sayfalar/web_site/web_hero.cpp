/*
 * Paints and lays out the site's hero area and its illustrations, mostly with QPainter instead of
 * image files. WebHero puts a text column beside HeroPhones and passes each window width to
 * applyWidth, which switches between a wide, left-aligned form and a narrow, centred one without
 * the phones. The drawings work on a fixed canvas, 470 by 600 for the phones and 460 by 300 for
 * the devices, and scale it down but never up. HeroStats measures its texts when the figure size
 * changes and derives its hints, cells and painting from those widths. The small painter helpers
 * set pen, brush and font without restoring them, so each drawing step sets what it needs.
 */
#include "web_hero.h"

#include "web_chrome.h"
#include "web_page_scaffold.h"
#include "web_sections.h"
#include "web_tokens.h"

#include <QBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
void toGiris()
{
    WebChrome::push(u"/giris"_s);
}

// fromRgba keeps the alpha byte; building a QColor straight from a QRgb would drop it and make the
// colour opaque.
QColor c(QRgb rgb)
{
    return QColor::fromRgba(rgb);
}

// Leaves the painter with no pen and this brush, so an outline or text drawn next must set its own
// pen.
void fillRounded(QPainter &p, const QRectF &box, double radius, const QBrush &brush)
{
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawRoundedRect(box, radius, radius);
}

// The gradient runs between the box's own corners in painter coordinates. Filling a different
// shape with it shows only the part of the blend that lies there.
QLinearGradient diagonal(const QRectF &box, QRgb from, QRgb to)
{
    QLinearGradient g(box.topLeft(), box.bottomRight());
    g.setColorAt(0, c(from));
    g.setColorAt(1, c(to));
    return g;
}

// Wraps inside the box and leaves font and pen changed. That is why shapes drawn after a text
// clear the pen first.
void text(QPainter &p,
          const QRectF &box,
          const QString &s,
          double size,
          int weight,
          QColor colour,
          Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    QFont font = W::body(size);
    font.setWeight(QFont::Weight(weight));
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, int(align) | Qt::TextWordWrap, s);
}

// Content of the front phone, placed relative to the screen rectangle s. With the 270 by 540 phone
// used below, s is 250 by 520, and the card at the end stops at 436.
void mockApp(QPainter &p, const QRectF &s)
{
    text(p, {s.left() + 22, s.top() + 8, 60, 24}, u"9:41"_s, 11, 700, c(W::ink));
    text(p,
         {s.right() - 100, s.top() + 8, 84, 24},
         u"●●● ▼ 100%"_s,
         9,
         600,
         c(W::ink),
         Qt::AlignRight | Qt::AlignVCenter);
    const QRectF avatar(s.left() + 16, s.top() + 46, 40, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(diagonal(avatar, 0xFFF58220, 0xFFF9A825));
    p.drawEllipse(avatar);
    text(p,
         {avatar.right() + 10, avatar.top(), 180, 20},
         u"Hoş geldin, Ayşe"_s,
         12.5,
         800,
         c(W::ink));
    text(p,
         {avatar.right() + 10, avatar.top() + 20, 180, 18},
         u"Danışman Paneli"_s,
         11,
         400,
         c(W::mutedGrey));
    struct Tile
    {
        const char16_t *emoji, *label, *value;
        QRgb from, to;
    };
    const Tile tiles[] = {{u"📚", u"Ders Programı", u"5 blok", 0xFF005DA9, 0xFF30A9E0},
                          {u"🎯", u"Hedef Soru", u"130", 0xFFF58220, 0xFFF9A825},
                          {u"✅", u"Çözülen", u"95", 0xFF34A853, 0xFF06B6D4},
                          {u"📈", u"Başarı", u"%78", 0xFF30A9E0, 0xFF00AEEF}};
    // Two tiles share the width left by 16 at each side and 8 between: (250 - 32 - 8) / 2 = 105.
    const double tileW = (s.width() - 32 - 8) / 2;
    for (int i = 0; i < 4; ++i) {
        // i % 2 is the column and i / 2 the row. Rows are 86 apart, a 78 tile and an 8 gap, so the
        // fourth tile starts at x 129 and y 190 within the screen.
        const QRectF box(
            s.left() + 16 + (i % 2) * (tileW + 8), s.top() + 104 + (i / 2) * 86, tileW, 78);
        fillRounded(p, box, 16, diagonal(box, tiles[i].from, tiles[i].to));
        text(p,
             {box.left() + 12, box.top() + 8, 40, 22},
             QString::fromUtf16(tiles[i].emoji),
             14,
             400,
             Qt::white);
        text(p,
             {box.left() + 12, box.top() + 32, box.width() - 16, 16},
             QString::fromUtf16(tiles[i].label),
             9.5,
             600,
             QColor(255, 255, 255, 220));
        text(p,
             {box.left() + 12, box.top() + 48, box.width() - 16, 24},
             QString::fromUtf16(tiles[i].value),
             16,
             800,
             Qt::white);
    }
    const QRectF card(s.left() + 16, s.top() + 286, s.width() - 32, 150);
    fillRounded(p, card, 18, Qt::white);
    text(p, {card.left() + 16, card.top() + 12, 200, 22}, u"Bu Hafta"_s, 13, 800, c(W::ink));
    const std::pair<const char16_t *, QRgb> lines[] = {{u"Matematik · Çarpanlar", 0xFF005DA9},
                                                       {u"Türkçe · Sözcükte Anlam", 0xFFF58220},
                                                       {u"Fen · Mevsimler", 0xFF34A853}};
    for (int i = 0; i < 3; ++i) {
        const double y = card.top() + 50 + i * 30;
        p.setPen(Qt::NoPen);
        p.setBrush(c(lines[i].second));
        // The dot's centre is 9 below y, the middle of the 18 high text box beside it.
        p.drawEllipse(QPointF(card.left() + 20, y + 9), 4, 4);
        text(p,
             {card.left() + 32, y, card.width() - 40, 18},
             QString::fromUtf16(lines[i].first),
             11,
             500,
             c(W::bodyGrey));
    }
}

// Content of the back phone. It works in two passes: all bubbles are measured first, because the
// stack can be centred vertically only once its total height is known.
void sideChat(QPainter &p, const QRectF &s)
{
    const std::pair<const char16_t *, bool> bubbles[]
        = {{u"Bugün matematikten kaç soru çözdün?", false},
           {u"25 soru, 22 doğru ✅", true},
           {u"Süper! Yarın çalışmaya devam.", false}};
    QFont font = W::body(11);
    const QFontMetricsF metrics(font);
    QList<QRectF> boxes;
    double total = 0;
    for (const auto &[line, sent] : bubbles) {
        // Text wraps at 126, and 24 of padding brings the widest bubble to 150. Measuring uses the
        // same font and wrap flag as the drawing below, so the lines break alike.
        const QRectF bound = metrics.boundingRect(
            QRectF(0, 0, 126, 200), Qt::TextWordWrap, QString::fromUtf16(line));
        boxes.append(QRectF(0, 0, std::min(150.0, bound.width() + 24), bound.height() + 18));
        total += boxes.last().height() + 10;
    }
    // total counts a gap of 10 after every bubble, the last one included; that extra gap is taken
    // off before halving.
    double y = s.center().y() - (total - 10) / 2;
    for (int i = 0; i < 3; ++i) {
        QRectF box = boxes[i];
        const bool sent = bubbles[i].second;
        box.moveTopLeft({sent ? s.right() - 14 - box.width() : s.left() + 14, y});
        QPainterPath path;
        path.addRoundedRect(box, 18, 18);
        // Sent bubbles sit on the right and get the tight corner at bottom right, received ones on
        // the left at bottom left.
        const QRectF corner(sent ? box.right() - 18 : box.left(), box.bottom() - 18, 18, 18);
        QPainterPath tight;
        tight.addRoundedRect(corner, 6, 6);
        QPainterPath square;
        square.addRect(corner);
        // Uniting and then subtracting the square cuts the corner out of the bubble; the last
        // union puts a piece with radius 6 there. The other three outer corners keep their radius
        // of 18.
        path = path.united(square).subtracted(square).united(tight);
        p.setPen(Qt::NoPen);
        p.setBrush(sent ? QBrush(diagonal(box, 0xFF005DA9, 0xFF30A9E0)) : QBrush(Qt::white));
        p.drawPath(path);
        p.setFont(font);
        p.setPen(sent ? Qt::white : c(W::ink));
        p.drawText(
            box.adjusted(12, 9, -12, -9), Qt::TextWordWrap, QString::fromUtf16(bubbles[i].first));
        y += box.height() + 10;
    }
}

// Draws one tilted phone and lets content paint its screen. content gets the screen rectangle in
// the phone's own upright coordinates, so it needs to know nothing of angle or position. The save
// and restore pair keeps the rotation and the clip from reaching the next drawing.
void phone(QPainter &p,
           const QRectF &box,
           double angle,
           bool dark,
           void (*content)(QPainter &, const QRectF &))
{
    p.save();
    // Moving to the centre before rotating turns the phone around its middle; moving back by half
    // its size then puts its top left corner at 0, 0.
    p.translate(box.center());
    p.rotate(angle);
    p.translate(-box.width() / 2, -box.height() / 2);
    const QRectF body(0, 0, box.width(), box.height());
    // A soft shadow from six faint layers, largest first. Layer 6 lies 24 lower and is 12 wider at
    // each side, layer 1 lies 9 lower and is 2 wider; where they overlap the tint adds up, so it
    // darkens towards the body.
    for (int i = 6; i > 0; --i)
        fillRounded(p,
                    body.translated(0, 6 + i * 3).adjusted(-i * 2, -i, i * 2, i),
                    46 + i * 2,
                    QColor(14, 23, 48, 8));
    fillRounded(p, body, 46, c(0xFF1A1A1A));
    const QRectF screen = body.adjusted(10, 10, -10, -10);
    QPainterPath clip;
    clip.addRoundedRect(screen, 38, 38);
    // Holds the ground and the content inside the rounded screen. It must be set after the body,
    // which reaches beyond it.
    p.setClipPath(clip);
    QLinearGradient ground(screen.topLeft(), screen.bottomLeft());
    ground.setColorAt(0, c(dark ? 0xFF0A1530 : 0xFFE8F3FC));
    ground.setColorAt(1, c(dark ? 0xFF142048 : 0xFFFFFFFF));
    p.fillRect(screen, ground);
    content(p, screen);
    p.setClipping(false);
    // Drawn after the content so that it lies on top. On the 250 wide screen it spans 83 to 167,
    // just right of the clock's box, which ends at 82.
    fillRounded(p, {screen.center().x() - 42, screen.top() + 12, 84, 20}, 10, Qt::black);
    p.restore();
}

// Draws a 196 by 60 card whose top left corner is at, with a four layer shadow built like the
// phone's. The texts are 130 wide and start at 58, so they end 8 short of the card's edge.
void floatCard(QPainter &p,
               QPointF at,
               const QString &emoji,
               const QString &title,
               const QString &subtitle,
               QRgb from,
               QRgb to)
{
    const QRectF card(at, QSizeF(196, 60));
    for (int i = 4; i > 0; --i)
        fillRounded(
            p, card.translated(0, 4 + i * 2).adjusted(-i, -i, i, i), 16 + i, QColor(14, 23, 48, 8));
    p.setPen(QPen(c(W::line), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 16, 16);
    const QRectF tile(card.left() + 12, card.top() + 12, 36, 36);
    fillRounded(p, tile, 11, diagonal(tile, from, to));
    text(p, tile, emoji, 15, 400, Qt::white, Qt::AlignCenter);
    text(p, {tile.right() + 10, card.top() + 12, 130, 18}, title, 13, 700, c(W::ink));
    text(p, {tile.right() + 10, card.top() + 30, 130, 16}, subtitle, 11, 400, c(W::mutedGrey));
}
} // namespace

// ---- HeroPhones

HeroPhones::HeroPhones(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"heroPhones"_s);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

// Keeps the canvas ratio up to full size: 235 gives 300, and from 470 on it stays 600. Multiplying
// before dividing keeps the integer result exact to the pixel.
int HeroPhones::heightForWidth(int width) const
{
    return std::min(600, width * 600 / 470);
}

void HeroPhones::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The drawing depends on its scale only: painted once per scale with
    // room for the shadows and tilted phones around it, then copied centred.
    // Wide windows all show it at full size. Pinned: a resize never waits
    // for it to be painted again.
    const double scale = std::min({1.0, width() / 470.0, height() / 600.0});
    // In device-independent units and not scaled. The back phone, tilted by 8 degrees, reaches
    // about 24 past the canvas on the right, and its shadow further.
    const int room = 40;
    const QSize drawn(int(std::ceil(470 * scale)) + 2 * room,
                      int(std::ceil(600 * scale)) + 2 * room);
    // The offset centres the canvas, then steps back by room, since the picture starts that far
    // outside it. A 600 by 600 widget gives scale 1 and the point 25, -40.
    const QPoint at(int(std::lround((width() - 470 * scale) / 2)) - room,
                    int(std::lround((height() - 600 * scale) / 2)) - room);
    // Scale is the one input that varies, so it alone makes the key. Anything else the drawing
    // comes to depend on has to be added here, or a stale picture is shown.
    const QString key = u"heroPhones:"_s + QString::number(scale, 'f', 4);
    W::drawCached(
        painter,
        at,
        drawn,
        key,
        [scale](QPainter &p) {
            // The hints are set on the painter passed in, which is not the one created above for
            // the widget.
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.translate(room, room);
            p.scale(scale, scale);
            // Back to front: the chat phone, the front phone that overlaps it, then the cards over
            // both.
            phone(p, {246, 142, 224, 448}, 8, true, sideChat);
            phone(p, {130, 20, 270, 540}, -4, false, mockApp);
            floatCard(
                p, {0, 70}, u"🎓"_s, u"YÖKATLAS"_s, u"Üniversite Arama"_s, 0xFF005DA9, 0xFF30A9E0);
            floatCard(p,
                      {24, 600 - 120 - 60},
                      u"🔔"_s,
                      u"Ders Alarmı"_s,
                      u"17:00 — Türkçe"_s,
                      0xFFF58220,
                      0xFFF9A825);
        },
        true);
}

// ---- HeroChip

namespace {
QFont heroChipFont()
{
    QFont font = W::body(13);
    font.setWeight(QFont::DemiBold);
    return font;
}
} // namespace

// Lays the text out once. sizeHint reads the measured size and paintEvent draws the finished
// layout, so text, font and format must not change after this without a new layout pass.
HeroChip::HeroChip(QWidget *parent)
    : QWidget(parent)
    , m_text(u"●\u00A0\u00A0Türkiye'nin Eğitim Danışmanlığı Platformu"_s)
{
    setObjectName(u"heroChip"_s);
    // Skips the dot and the two no-break spaces, so a screen reader gets the words alone.
    setAccessibleName(m_text.mid(3));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_layout.setText(m_text);
    m_layout.setFont(heroChipFont());
    m_layout.setCacheEnabled(true);
    QTextCharFormat dot;
    dot.setForeground(QColor::fromRgba(W::green));
    // Only the first character, the dot, gets the green; the rest takes the painter's pen in
    // paintEvent.
    m_layout.setFormats({{0, 1, dot}});
    m_layout.beginLayout();
    QTextLine line = m_layout.createLine();
    // No line width is set, so the text stays on one unwrapped line. Its size is read after
    // endLayout, which completes the line.
    line.setPosition({});
    m_layout.endLayout();
    m_textSize = QSizeF(line.naturalTextWidth(), line.height());
}

QSize HeroChip::sizeHint() const
{
    // Border 1, padding 7 x 14 and the text's own 4 either side.
    return {int(std::ceil(m_textSize.width())) + 2 * 19,
            int(std::ceil(m_textSize.height())) + 2 * 8};
}

void HeroChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(W::line));
    // The border is no stroke: a full shape in the line colour is covered by a white one inset by
    // 1, with the radius 1 smaller, leaving an even ring.
    painter.drawRoundedRect(rect(), 16, 16);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 15, 15);
    painter.setPen(QColor::fromRgba(W::bodyGrey));
    // 19 is the side inset sizeHint reserves, so the two numbers must change together.
    m_layout.draw(&painter, {19, (height() - m_textSize.height()) / 2});
}

// ---- WebHero

WebHero::WebHero(QWidget *parent)
    : QWidget(parent)
    , m_outer(new QVBoxLayout(this))
{
    setObjectName(u"webHero"_s);
    auto *content = new QWidget(this);
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(48);
    QWidget *textColumn = webColumn(0, &m_text, content);
    auto *chip = new HeroChip(textColumn);
    m_chip = chip;
    m_text->addWidget(chip);
    m_text->addSpacing(18);
    m_headline = new GradientTitle({{u"Danışman, Öğrenci, Veli ve Kurum "_s, {}},
                                    {u"tek bir uygulamada"_s, W::headingStops()},
                                    {u" buluşuyor."_s, {}}},
                                   textColumn);
    m_headline->setObjectName(u"heroHeadline"_s);
    m_headline->setLineHeight(1.05);
    m_text->addWidget(m_headline);
    m_text->addSpacing(20);
    m_pitch = webText(u"Nuvela; ders programı, BEP, soru bankası, YÖKATLAS, deneme analizi, "
                      "mesajlaşma ve kurum yönetimini tek çatı altında toplar. 6 farklı rol için "
                      "özel olarak tasarlanmış akıllı bir eğitim ekosistemi."_s,
                      17,
                      W::bodyGrey,
                      textColumn);
    m_pitch->setObjectName(u"heroPitch"_s);
    auto *pitchRow = new QWidget(textColumn);
    m_pitchRow = new QHBoxLayout(pitchRow);
    m_pitchRow->setContentsMargins(0, 0, 0, 0);
    m_pitchRow->setSpacing(0);
    // applyWidth fetches item 0 as a spacer to resize it, so this stretch must stay first in the
    // row.
    m_pitchRow->addStretch(0);
    m_pitchRow->addWidget(m_pitch, 1);
    m_pitchRow->addStretch(0);
    m_pitch->setParent(pitchRow);
    // When the row is wider than 560 the surplus goes to the spacers at the sides, which is what
    // centres the pitch in the narrow form.
    m_pitch->setMaximumWidth(560);
    m_pitch->setMinimumWidth(200);
    m_pitch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_text->addWidget(pitchRow);
    m_text->addSpacing(32);
    m_buttons = new FlowRow(
        {new WebButton(u"Google Play"_s, toGiris, WBtnKind::primary, {.big = true}, u"▶"_s),
         new WebButton(u"App Store"_s, toGiris, WBtnKind::dark, {.big = true}, u""_s),
         new WebButton(
             u"Tanıtımı İzle"_s, [] {}, WBtnKind::outline, {.big = true}, u"⏵"_s)},
        12,
        Qt::AlignHCenter,
        textColumn);
    m_text->addWidget(m_buttons);
    m_text->addSpacing(48);
    m_stats = new HeroStats({{u"6"_s, u"Kullanıcı Rolü"_s},
                             {u"140+"_s, u"Hazır Ekran"_s},
                             {u"40+"_s, u"Kurum Modülü"_s},
                             {u"5"_s, u"Platform"_s}},
                            textColumn);
    m_stats->setMaximumWidth(560);
    m_text->addWidget(m_stats);
    m_text->addStretch(1);
    row->addWidget(textColumn, 105);
    m_phones = new HeroPhones(content);
    row->addWidget(m_phones, 100);
    m_outer->addWidget(centeredRow(content, 1240, this));
    // applyWidth uses the members set above, so the callback is registered last.
    onWindowWidth(this, [this](int w) { applyWidth(w); });
}

// Asks relative to the hero, so the answer is right even while the hero itself is not on screen
// yet.
bool WebHero::showsPhones() const
{
    return m_phones->isVisibleTo(this);
}

// The single place where the hero changes form: 980 is wide, 979 is narrow.
void WebHero::applyWidth(int w)
{
    const bool wide = w >= 980;
    m_outer->setContentsMargins(24, wide ? 56 : 28, 24, wide ? 32 : 24);
    // A hidden widget takes no room in a box layout, so the text column gets the full row in the
    // narrow form.
    m_phones->setVisible(wide);
    const Qt::Alignment align = wide ? Qt::AlignLeft : Qt::AlignHCenter;
    m_headline->setAlignment(align);
    m_headline->setTitleFont(W::display(W::clampFont(w, 32, 5.2, 58), 900));
    m_pitch->setFont(W::body(W::clampFont(w, 16, 1.4, 19)));
    m_pitch->setAlignment(align);
    m_buttons->setRowAlignment(align);
    m_text->setAlignment(m_chip, align);
    // Left-aligned: the leading spacer takes nothing.
    m_pitchRow->itemAt(0)->spacerItem()->changeSize(
        0, 0, wide ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Minimum);
    // A layout does not notice changeSize on its spacer; without this the old position could
    // remain.
    m_pitchRow->invalidate();
    // With an alignment in the layout the figures get at most their sizeHint width instead of the
    // whole column. The call on m_stats below is separate and places the texts within their cells.
    m_text->setAlignment(m_stats, align);
    // Follows the window between two limits: 1000 gives 24, 1200 gives 28.8 and 1400, which would
    // be 33.6, gives 32.
    m_stats->setFigureSize(std::clamp(w * 0.024, 24.0, 32.0));
    m_stats->setAlignment(align);
}

// ---- HeroStats

namespace {
constexpr int kStatGap = 24;
constexpr double kStatLineHeight = 1.12;
} // namespace

HeroStats::HeroStats(QList<Figure> figures, QWidget *parent)
    : QWidget(parent)
    , m_figures(std::move(figures))
    , m_captionFont(W::body(13))
{
    setObjectName(u"heroStats"_s);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    QStringList spoken;
    for (const Figure &figure : std::as_const(m_figures))
        spoken.append(figure.value + QLatin1Char(' ') + figure.caption);
    setAccessibleName(spoken.join(u", "_s));
    // Gives the hints and cells real widths before the first applyWidth.
    setFigureSize(28);
}

// Measures every figure and caption again for the new size and fills m_minimum and m_preferred, on
// which the hints and cellWidths rest. Setting m_figureFont anywhere else would leave those widths
// out of date.
void HeroStats::setFigureSize(double pixelSize)
{
    const QFont font = W::display(pixelSize, 800, -0.02);
    // An unchanged font costs nothing, so this may be called on every width change. The empty
    // check forces the first measuring.
    if (font == m_figureFont && font.letterSpacing() == m_figureFont.letterSpacing()
        && !m_minimum.isEmpty())
        return;
    m_figureFont = font;
    const QFontMetricsF figure(m_figureFont);
    const QFontMetricsF caption(m_captionFont);
    // The same few figures at a few sizes on every visit: each measured once.
    static QHash<QString, int> measured;
    // Shared by all instances and dropped whole once it has grown past 512 entries; the texts are
    // then simply measured again.
    if (measured.size() > 512)
        measured.clear();
    auto advance = [](const QFontMetricsF &metrics, const QFont &font, const QString &s) {
        // The font is part of the key, as the same text has another width at another size.
        const QString key = font.key() + QLatin1Char('|') + s;
        auto it = measured.constFind(key);
        if (it == measured.constEnd())
            it = measured.insert(key, int(std::ceil(metrics.horizontalAdvance(s))));
        return it.value();
    };
    m_minimum.clear();
    m_preferred.clear();
    for (const Figure &f : std::as_const(m_figures)) {
        // A figure is one word; its caption stays on one line.
        const int figureWidth = advance(figure, m_figureFont, f.value) + 2;
        const int captionWidth = advance(caption, m_captionFont, f.caption);
        // The wider of the two texts sets the cell. A figure of 40.3 becomes 41 + 2 = 43; over a
        // caption of 88.1, rounded up to 89, the cell needs 89.
        m_minimum.append(std::max(figureWidth, captionWidth));
        m_preferred.append(std::max(figureWidth, captionWidth));
    }
    updateGeometry();
    update();
}

void HeroStats::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

// Line height comes from the pixel size, not from the font's metrics: 28 gives 31.36, rounded up
// to 32. It relies on a font sized in pixels, as pixelSize() is -1 for one sized in points.
int HeroStats::figureHeight() const
{
    return int(std::ceil(m_figureFont.pixelSize() * kStatLineHeight));
}

int HeroStats::captionHeight() const
{
    // As a one-line label measures it; the caption font never changes.
    static const int height
        = QFontMetrics(W::body(13)).boundingRect(QRect(0, 0, 2000, 2000), 0, u"Xg"_s).height();
    Q_ASSERT(m_captionFont == W::body(13));
    return height;
}

// The width plays no part because neither line wraps: figure, a gap of 2, caption.
int HeroStats::heightForWidth(int) const
{
    return figureHeight() + 2 + captionHeight();
}

QSize HeroStats::sizeHint() const
{
    // Gaps lie between cells only, so four figures have 3 x 24 = 72. The max keeps an empty list
    // from giving a negative width.
    int width = kStatGap * std::max(0, int(m_preferred.size()) - 1);
    for (int w : m_preferred)
        width += w;
    return {width, heightForWidth(width)};
}

QSize HeroStats::minimumSizeHint() const
{
    int width = kStatGap * std::max(0, int(m_minimum.size()) - 1);
    for (int w : m_minimum)
        width += w;
    return {width, heightForWidth(width)};
}

// Example: width 472 and minimums 60, 60, 60 and 150 leave 400 after the gaps, a share of 100. The
// last cell keeps 150, and the others split 250 into 83, 84 and 83. If even the minimums do not
// fit, every cell keeps its own and the sum exceeds width.
QList<int> HeroStats::cellWidths(int width) const
{
    // Equal shares; a cell that needs more keeps what it needs and the
    // others share the rest, as a box layout of equal stretch does.
    const int count = int(m_minimum.size());
    QList<int> widths(count, 0);
    QList<bool> done(count, false);
    int left = width - kStatGap * std::max(0, count - 1);
    int open = count;
    bool again = true;
    // Each time a cell is fixed the share of the others shrinks, which can push another below its
    // minimum, hence the repeat. Every further pass has closed at least one cell, so the loop
    // ends, and open > 0 prevents a division by zero.
    while (again && open > 0) {
        again = false;
        const double share = double(left) / open;
        for (int i = 0; i < count; ++i) {
            if (!done[i] && share < m_minimum[i]) {
                widths[i] = m_minimum[i];
                done[i] = true;
                left -= m_minimum[i];
                --open;
                again = true;
            }
        }
    }
    double carried = 0;
    for (int i = 0; i < count; ++i) {
        if (done[i] || open == 0)
            continue;
        // Carries the rounding remainder to the next cell, so the whole widths add up to left and
        // no pixel is lost at the right edge.
        carried += double(left) / open;
        widths[i] = int(std::lround(carried));
        carried -= widths[i];
    }
    return widths;
}

QList<QRect> HeroStats::cells() const
{
    QList<QRect> boxes;
    int x = 0;
    for (int w : cellWidths(width())) {
        boxes.append(QRect(x, 0, w, height()));
        x += w + kStatGap;
    }
    return boxes;
}

// Gives each figure's own extent, not its cell's. paintEvent starts the text and stretches the
// gradient by these boxes, and they match cells() index by index.
QList<QRectF> HeroStats::figureBoxes() const
{
    const QFontMetricsF metrics(m_figureFont);
    const QList<QRect> boxes = cells();
    QList<QRectF> figures;
    for (int i = 0; i < boxes.size(); ++i) {
        const double advance = metrics.horizontalAdvance(m_figures[i].value);
        double x = boxes[i].left();
        if (m_alignment & Qt::AlignHCenter)
            x += std::max(0.0, (boxes[i].width() - advance) / 2);
        figures.append(QRectF(x, 0, advance, m_figureFont.pixelSize() * kStatLineHeight));
    }
    return figures;
}

void HeroStats::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFontMetricsF metrics(m_figureFont);
    const double lineHeight = m_figureFont.pixelSize() * kStatLineHeight;
    const double baseline = (lineHeight - metrics.height()) / 2 + metrics.ascent();
    const QList<QRect> boxes = cells();
    const QList<QRectF> figures = figureBoxes();
    const int captionTop = figureHeight() + 2;
    for (int i = 0; i < boxes.size(); ++i) {
        const QRectF &box = figures[i];
        QLinearGradient gradient(box.left(),
                                 box.center().y() - box.height() * 0.1,
                                 box.right(),
                                 box.center().y() + box.height() * 0.1);
        gradient.setColorAt(0, c(0xFF005DA9));
        gradient.setColorAt(1, c(0xFF30A9E0));
        painter.setFont(m_figureFont);
        // Text is drawn with the pen, so a pen holding the gradient as its brush colours the
        // glyphs.
        painter.setPen(QPen(QBrush(gradient), 0));
        painter.drawText(QPointF(box.left(), baseline), m_figures[i].value);
        painter.setFont(m_captionFont);
        painter.setPen(c(W::mutedGrey));
        const QRect caption(boxes[i].left(), captionTop, boxes[i].width(), captionHeight());
        // Only the horizontal part of the alignment is passed on, which keeps the caption at the
        // top of its box in both forms.
        painter.drawText(
            caption, int(m_alignment & Qt::AlignHorizontal_Mask), m_figures[i].caption);
    }
}

// Children paint after their parent, so the ground and colour blobs stay behind the content.
// Positions follow the width, and the last one lies 40 below the lower edge.
void WebHero::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(W::pageBackground));
    paintBlob(painter, {width() * 0.12, 60.0}, 420, QColor(48, 169, 224, 46), 80);
    paintBlob(painter, {width() * 0.9, 120.0}, 380, QColor(245, 130, 32, 36), 80);
    paintBlob(painter, {width() * 0.55, height() + 40.0}, 360, QColor(52, 168, 83, 30), 80);
}

// ---- DevicesArt

DevicesArt::DevicesArt(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"devicesArt"_s);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

// Same rule as the phones with another canvas: 230 gives 150, and from 460 on it stays 300.
int DevicesArt::heightForWidth(int width) const
{
    return std::min(300, width * 300 / 460);
}

void DevicesArt::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double scale = std::min({1.0, width() / 460.0, height() / 300.0});
    // Centres the scaled canvas; all numbers below are canvas units. This drawing is not cached
    // and runs on every paint.
    p.translate((width() - 460 * scale) / 2, (height() - 300 * scale) / 2);
    p.scale(scale, scale);
    // Laptop
    const QRectF lid(40, 20, 360, 220);
    // Laptop, tablet and phone are drawn in this order because each overlaps the one before it on
    // the right.
    fillRounded(p, lid, 16, c(0xFF1A1A1A));
    const QRectF screen = lid.adjusted(10, 10, -10, -10);
    fillRounded(p, screen, 10, diagonal(screen, 0xFF005DA9, 0xFF30A9E0));
    const double bars[] = {0.6, 0.8, 0.5};
    for (int i = 0; i < 3; ++i)
        fillRounded(p,
                    {screen.left() + 20, screen.top() + 22 + i * 20, 320 * bars[i] * 0.9, 10},
                    5,
                    QColor(255, 255, 255, i == 0 ? 230 : 140));
    fillRounded(p,
                {screen.left() + 20, screen.top() + 96, screen.width() - 40, 90},
                10,
                QColor(255, 255, 255, 60));
    fillRounded(p, {10, 240, 420, 16}, 8, c(0xFF2B2F3A));
    // Tablet
    const QRectF tablet(300, 110, 120, 170);
    fillRounded(p, tablet, 16, c(0xFF1A1A1A));
    // The gradient spans the whole tablet while the fill is inset by 7, so the screen shows the
    // blend without its outermost ends.
    fillRounded(p, tablet.adjusted(7, 7, -7, -7), 10, diagonal(tablet, 0xFFF58220, 0xFFF9A825));
    // Phone
    const QRectF phone(380, 160, 70, 130);
    fillRounded(p, phone, 14, c(0xFF1A1A1A));
    fillRounded(p, phone.adjusted(5, 5, -5, -5), 10, diagonal(phone, 0xFF34A853, 0xFF06B6D4));
}

// ---- ScreenPicture

ScreenPicture::ScreenPicture(const QString &image, const QString &title, int index, QWidget *parent)
    : QWidget(parent)
    , m_path(image)
    , m_title(title)
    , m_index(index)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

// Shows the picture at m_path or, if it cannot be loaded, a sketch with the title. The clip rounds
// the corners of both.
void ScreenPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), 20, 20);
    p.setClipPath(clip);
    // Scaled once per size, not on every paint.
    if (m_scaledFor != size()) {
        const QPixmap picture(m_path);
        // Recorded even when loading fails, so a missing image is not read again on every paint
        // but only after a size change.
        m_scaledFor = size();
        m_scaled = picture.isNull() ? QPixmap()
                                    : picture.scaled(size(),
                                                     Qt::KeepAspectRatioByExpanding,
                                                     Qt::SmoothTransformation);
    }
    if (!m_scaled.isNull()) {
        // The scaled picture covers the widget and may exceed it on one axis, so an offset can be
        // negative: 800 by 400 in a 200 by 200 widget becomes 400 by 200, drawn at x -100, and the
        // clip cuts both sides evenly.
        p.drawPixmap(
            (width() - m_scaled.width()) / 2, (height() - m_scaled.height()) / 2, m_scaled);
        return;
    }
    static const std::pair<QRgb, QRgb> tones[] = {{0xFFF58220, 0xFFF9A825},
                                                  {0xFF005DA9, 0xFF30A9E0},
                                                  {0xFF34A853, 0xFF06B6D4},
                                                  {0xFF7B61FF, 0xFFA78BFA},
                                                  {0xFFEA4335, 0xFFFB7185}};
    // Indexes past the table wrap around, 5 using the first pair again. m_index must not be
    // negative, since % would then give a negative position.
    const auto [from, to] = tones[m_index % 5];
    const QRectF box = rect();
    p.fillRect(box, diagonal(box, from, to));
    // A sketched screen: window, sidebar and rows.
    const QRectF window = box.adjusted(
        box.width() * 0.1, box.height() * 0.14, -box.width() * 0.1, -box.height() * 0.14);
    fillRounded(p, window, 12, QColor(255, 255, 255, 235));
    fillRounded(p,
                {window.left(), window.top(), window.width() * 0.26, window.height()},
                12,
                QColor(14, 23, 48, 18));
    // Rows start at 0.32 of the window's width and shorten from 0.58 to 0.34 of it, so the longest
    // ends at 0.90, inside the window.
    for (int i = 0; i < 4; ++i)
        fillRounded(p,
                    {window.left() + window.width() * 0.32,
                     window.top() + 16 + i * 22.0,
                     window.width() * (0.58 - i * 0.08),
                     10},
                    5,
                    c(i == 0 ? from : W::line));
    text(p,
         window.adjusted(window.width() * 0.32, 0, -10, -12),
         m_title,
         12,
         800,
         c(W::ink),
         Qt::AlignLeft | Qt::AlignBottom);
}
