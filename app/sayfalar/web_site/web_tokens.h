#pragma once

#include "web_site_data.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QGradientStops>
#include <QHash>
#include <QLabel>
#include <QRgb>
#include <QTextLayout>
#include <QVariantAnimation>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QPainter;

// The web site's palette, text styles and fluid sizes.
namespace W {
inline constexpr QRgb brandBlue = 0xFF005DA9;
inline constexpr QRgb skyBlue = 0xFF30A9E0;
inline constexpr QRgb brightCyan = 0xFF00AEEF;
inline constexpr QRgb orange = 0xFFF58220;
inline constexpr QRgb green = 0xFF34A853;
inline constexpr QRgb ink = 0xFF2E2F2F;
inline constexpr QRgb bodyGrey = 0xFF4A4B4B;
inline constexpr QRgb mutedGrey = 0xFF6B6B6B;
inline constexpr QRgb line = 0xFFECE7E7;
inline constexpr QRgb hairline = 0xFFF2EEEE;
inline constexpr QRgb pageBackground = 0xFFF8F6F6;
inline constexpr QRgb tintedBand = 0xFFF3EFEF;
inline constexpr QRgb paleBlue = 0xFFF5FAFE;
inline constexpr QRgb footerNavy = 0xFF0E1730;
inline constexpr QRgb footerText = 0xFF9AA3B7;
inline constexpr QRgb footerBottom = 0xFF6F7892;
inline constexpr QRgb chatGreen = 0xFF25D366;

// Display face: weight 800 and tracking -0.02 em unless given.
QFont display(double size, int weight = 800, double trackingEm = -0.02);
QFont body(double size);
// width * percent / 100 kept between min and max.
double clampFont(double windowWidth, double min, double percent, double max);
double clampFont(const QWidget *widget, double min, double percent, double max);

// Brand blue to sky blue.
QGradientStops brandStops();
// Brand blue, sky blue, orange.
QGradientStops headingStops();
// Style sheet colour of `rgb` (with its alpha).
QString css(QRgb rgb);
// Draws what `paint` draws into a `size` pixmap at `at`; the pixmap is made
// once per key, size and pixel ratio and kept in the pixmap cache, so pages
// made again draw it without painting it again. A `pinned` drawing (a costly
// one) is kept among the last few pinned ones instead, out of reach of the
// cache's evictions.
void drawCached(QPainter &painter,
                QPoint at,
                QSize size,
                const QString &key,
                const std::function<void(QPainter &)> &paint,
                bool pinned = false);
} // namespace W

// Column counts by the window width: desktop from 980, tablet from 600.
namespace WBreak {
inline constexpr int kDesktop = 980;
inline constexpr int kTablet = 600;
int cols(double windowWidth, int desktop, int mobile, int tablet);
int cols(const QWidget *widget, int desktop, int mobile, int tablet);
} // namespace WBreak

// Turkish capitals for the eyebrows and column titles ("İletişim" -> "İLETİŞİM",
// "Fiyatlandırma" -> "FİYATLANDIRMA").
QString webUpper(const QString &text);

// A run of text parts that wrap as units, each part drawn in the base colour
// or filled with its own left-to-right gradient (only the glyphs show it).
class GradientTitle : public QWidget
{
public:
    struct Part
    {
        QString text;
        QGradientStops gradient; // empty: the base colour
    };
    GradientTitle(QList<Part> parts, QWidget *parent = nullptr);

    void setTitleFont(const QFont &font);
    void setColor(const QColor &color);
    void setLineHeight(double factor);
    void setAlignment(Qt::Alignment alignment);
    QString text() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Placed
    {
        int part;
        QString word;
        QPointF origin;
        double width;
    };
    QList<Placed> layoutFor(double width, double *height) const;
    void paintTitle(QPainter &painter) const;
    // Widths and heights per width of the parts in the current font and line
    // height, shared by every title showing the same.
    struct Measures;
    Measures &measures() const;
    QString measuresKey() const;

    QList<Part> m_parts;
    QFont m_font;
    QColor m_color{W::ink};
    double m_lineHeight = 1.12;
    Qt::Alignment m_alignment = Qt::AlignHCenter;
    mutable std::shared_ptr<Measures> m_measures;
};

// Pill button: primary (brand gradient), dark, or outline. Rises by 6 % of
// its height while hovered.
class WebButton : public QAbstractButton
{
public:
    struct Flags
    {
        bool big = false;
        bool small = false;
        bool fullWidth = false;
    };
    WebButton(const QString &label,
              std::function<void()> action,
              WBtnKind kind,
              Flags flags,
              QString icon = {},
              QWidget *parent = nullptr);

    WBtnKind kind() const { return m_kind; }
    double labelSize() const;
    QMargins padding() const;
    bool isHovered() const { return m_hovered; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void paintButton(QPainter &painter) const;
    QSize measure() const;
    WBtnKind m_kind;
    Flags m_flags;
    QString m_icon;
    bool m_hovered = false;
    double m_lift = 0;
    QVariantAnimation m_animation;
};

// Small capitals pill over a heading, optionally with a pulsing green dot.
class Eyebrow : public QWidget
{
public:
    Eyebrow(const QString &text, bool pulsingDot = false, QWidget *parent = nullptr);
    Eyebrow(const QString &text,
            QColor color,
            QColor background,
            bool pulsingDot,
            QWidget *parent = nullptr);

    QString shownText() const { return m_text; }
    QSize sizeHint() const override;
    double dotOpacity() const { return m_dotOpacity; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QColor m_color;
    QColor m_background;
    bool m_dot;
    double m_dotOpacity = 1;
    QVariantAnimation *m_pulse = nullptr;
};

// A soft blurred disc of colour; decoration that ignores the pointer.
class Blob : public QWidget
{
public:
    Blob(double diameter, QColor color, double blur, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    double m_blur;
};

// Paints a blob of `diameter` centred at `centre` (its fade reaches `blur` further).
void paintBlob(class QPainter &painter, QPointF centre, double diameter, QColor color, double blur);

// Eyebrow, a title whose highlighted part is gradient text, optional subtitle.
class SectionHead : public QWidget
{
public:
    struct Texts
    {
        QString eyebrow;
        QString lead;
        QString highlight;
        QString tail;
        QString subtitle;
    };
    explicit SectionHead(Texts texts, QWidget *parent = nullptr);

    GradientTitle *title() const { return m_title; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void applyWidth();
    GradientTitle *m_title;
};

// The section title parts: lead, highlighted part (heading gradient), tail.
QList<GradientTitle::Part> titleParts(const QString &lead,
                                      const QString &highlight,
                                      const QString &tail = {},
                                      const QGradientStops &gradient = W::headingStops());

// A label whose size hints and heights per width are kept for its text,
// font, format and margins, shared by every label showing the same: layouts
// ask the same widths many times a frame, and pages made again ask them anew.
// Plain text is painted from a layout kept the same way.
class WebLabel : public QLabel
{
public:
    using QLabel::QLabel;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Measures;
    struct Painted;
    // The measures of what the label shows now; null when a style sheet on
    // the label or above it may change them.
    Measures *measures() const;
    mutable std::shared_ptr<Measures> m_measures;
    mutable QString m_text;
    mutable QFont m_font;
    mutable std::array<int, 12> m_state{};
};

// Word-wrapped plain text with a few runs in their own weight and colour
// (a bold phrase in a sentence), painted from a layout kept per width:
// far lighter than a rich-text label.
class WebSpanText : public QWidget
{
public:
    struct Span
    {
        QString text;
        int weight = 400; // 400 and 0 colour: the base look
        QRgb color = 0;
    };
    WebSpanText(QList<Span> spans, double size, QRgb color, QWidget *parent = nullptr);

    void setAlignment(Qt::Alignment alignment);
    QString text() const { return m_text; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Laid;
    // Layouts per width and size hints, shared by every text showing the
    // same runs in the same font: pages made again measure nothing anew.
    struct Measures;
    const Laid &laidAt(int width) const;
    QString m_text;
    QList<QTextLayout::FormatRange> m_formats;
    QColor m_color;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    std::shared_ptr<Measures> m_measures;
};

// A label in the body style.
QLabel *
webText(const QString &text, double size, QRgb color, QWidget *parent = nullptr, int weight = 400);
// The same for one of the site's own texts that carries its markup (bold
// runs, coloured ticks); outside text goes through webText, as written.
QLabel *webRichText(
    const QString &html, double size, QRgb color, QWidget *parent = nullptr, int weight = 400);
