#pragma once

#include <QColor>
#include <QWidget>

// Wrapped text of at most `maxLines` lines, the last one cut with an
// ellipsis when the text goes on; line height a multiple of the font size.
class ClampedLabel : public QWidget
{
    Q_OBJECT
public:
    ClampedLabel(const QString &text, int maxLines, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    void setColor(const QColor &color);
    void setLineHeight(double multiple);
    // The lines as drawn at `width`.
    QStringList lines(int width) const;
    // `text` in `font` wrapped at `width`: at most `maxLines` lines (no bound
    // when 0), the last one taking what is left cut with an ellipsis. Line
    // breaks in the text start new lines.
    static QStringList wrap(const QString &text, const QFont &font, int width, int maxLines);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    double lineStep() const;

    QString m_text;
    int m_maxLines;
    double m_lineHeight = 0;
    QColor m_color;
};
