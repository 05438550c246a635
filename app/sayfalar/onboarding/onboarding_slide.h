#pragma once

#include "widgets/icons/icons.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QVariantAnimation>
#include <QWidget>

// One introduction slide of the onboarding.
struct OnboardingPage
{
    struct Feature
    {
        IconGlyph icon;
        QString label;
    };
    QString image;
    IconGlyph icon;
    QString title;
    QString description;
    QColor primary;
    QColor light;
    QColor dark;
    QList<Feature> features;
    QString roleLabel;

    static QList<OnboardingPage> all();
};

// A slide: role chip, pulsing illustration (the icon when the picture is
// missing), title, description and three features on the slide's colours.
class OnboardingSlide : public QWidget
{
    Q_OBJECT
public:
    explicit OnboardingSlide(const OnboardingPage &page, QWidget *parent = nullptr);
    bool showsImage() const { return !m_image.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    OnboardingPage m_page;
    QPixmap m_image;
    QWidget *m_illustration = nullptr;
    QVariantAnimation m_pulse;
    double m_pulseValue = 0;
};
