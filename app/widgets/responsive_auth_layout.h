#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

// The common body of the login, registration and password-reset pages, in a
// narrow, a medium and a wide variant chosen by the width this widget is
// given (not the window's): 1024 and up wide, 600 and up medium.
class ResponsiveAuthLayout : public QWidget
{
    Q_OBJECT
public:
    enum class Variant { narrow, medium, wide };

    struct Config
    {
        QWidget *form = nullptr;
        QString image; // an asset path, "assets/images/1.png"
        QString title;
        QString subtitle; // may hold line breaks
        QList<QColor> gradient; // two or more
        QWidget *footer = nullptr;
    };

    explicit ResponsiveAuthLayout(Config config, QWidget *parent = nullptr);

    static Variant variantFor(int width);
    Variant variant() const { return m_variant; }
    QWidget *form() const { return m_form; }
    QWidget *footer() const { return m_footer; }
    // The card the form stands on (narrow and medium), or nullptr (wide).
    QWidget *formCard() const;
    // The gradient box around the footer (wide), or nullptr.
    QWidget *footerBox() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void build(Variant variant);
    void fitHeroImage();
    QWidget *buildStacked(bool medium);
    QWidget *buildWide();
    struct HeroStyle;
    void addHero(class QVBoxLayout *column, QWidget *parent, const HeroStyle &style);

    Config m_config;
    QPointer<QWidget> m_form;
    QPointer<QWidget> m_footer;
    QWidget *m_content = nullptr;
    QPointer<QWidget> m_card;
    QPointer<QWidget> m_footerBox;
    Variant m_variant = Variant::narrow;
    QPointer<QWidget> m_heroImage;
};
