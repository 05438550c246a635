#pragma once

#include "web_site_data.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class WebCard;

// Cards shown both by the landing page and by the content pages.
namespace WebCards {
// Module card: tinted emoji tile, title, description; border swapped for a
// shadow while hovered.
WebCard *feature(const WFeature &feature);
// Role card: gradient strip, emoji tile, title, description, three points.
// A tap runs `action` when one is given.
WebCard *role(const WRole &role, std::function<void()> action = {});
// Institution category: title and its modules as chips.
WebCard *kurumCategory(const WKurumCat &category, bool twoColumns);
// Quote card: stars, quote, avatar, name and subtitle.
WebCard *review(const QString &name, const QString &subtitle, QRgb color, const QString &text);
// Emoji tile, title and text on a white card (highlights, benefits).
WebCard *emojiCard(const QString &emoji,
                   QRgb from,
                   QRgb to,
                   int tile,
                   const QString &title,
                   double titleSize,
                   const QString &text,
                   double textSize);
// Package card with the price and period to show; the button pushes "/giris".
QWidget *plan(const WPlan &plan, const QString &price, const QString &period);
// A dot or number marker and a wrapping text, for bullet lists.
QWidget *bullet(QWidget *marker, QWidget *text, int gap);
} // namespace WebCards

// Feature-comparison grid: header row, rows of values, "✓" and "—" drawn as
// marks, one column optionally highlighted; scrolls sideways below its
// natural width.
class CompareTable : public QWidget
{
    Q_OBJECT
public:
    CompareTable(QStringList headers,
                 QList<QStringList> rows,
                 std::optional<int> highlight = {},
                 QWidget *parent = nullptr);

    // 220 + 120 per further column (700 for four columns).
    static int naturalWidth(int columns);
    bool scrollsSideways() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QStringList m_headers;
    class QScrollArea *m_scroll;
    QWidget *m_table;
};

// A rounded box on a tint or a diagonal gradient with a big emoji centred;
// its height follows the width by `aspect` (width / height) or is fixed.
class PictureTile : public QWidget
{
public:
    struct Look
    {
        QString emoji;
        QRgb from;
        QRgb to;
        QRgb emojiColor;
        double radius = 28;
        bool circles = false; // two translucent white circles
    };
    explicit PictureTile(Look look, QWidget *parent = nullptr);
    void setAspect(double aspect);
    void setFixedPictureHeight(int height);
    void setEmojiSize(double size);

    bool hasHeightForWidth() const override { return m_aspect > 0; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look;
    double m_aspect = 0;
    double m_emojiSize = 72;
};
