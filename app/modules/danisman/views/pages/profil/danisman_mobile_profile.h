#pragma once

#include "modules/ortak/models/danisman_model.h"

#include <QGraphicsEffect>
#include <QPointer>
#include <QWidget>

#include <memory>

class DanismanAuthController;
class DanismanProfileController;
class QVariantAnimation;
class QVBoxLayout;

// Fades, scales and shifts a widget as it enters.
class EntranceEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    using QGraphicsEffect::QGraphicsEffect;
    void setState(double opacity, double scale = 1.0, double dy = 0.0);
    double opacity() const { return m_opacity; }

protected:
    void draw(QPainter *painter) override;

private:
    double m_opacity = 1.0;
    double m_scale = 1.0;
    double m_dy = 0.0;
};

// The narrow layout of the counsellor's profile: an animated header, the
// statistics, the edit button and the cards, which rise into place once.
class DanismanMobileProfile : public QWidget
{
    Q_OBJECT
public:
    DanismanMobileProfile(const DanismanModel &user,
                          std::shared_ptr<DanismanAuthController> auth,
                          std::shared_ptr<DanismanProfileController> profile,
                          QWidget *parent = nullptr);
    ~DanismanMobileProfile() override;

    // A changed record: the cards are drawn anew without replaying the entrance.
    void setUser(const DanismanModel &user, std::shared_ptr<DanismanProfileController> profile);
    double pulse() const { return m_pulseValue; }

private:
    void build(bool animate);
    void applyHeader();
    void applyStats();
    void applyContent();
    QWidget *animatedItem(QWidget *card, int delayMs, bool animate);
    QWidget *header(QWidget *parent);
    QWidget *stats(QWidget *parent);
    QWidget *infoSection(QWidget *parent);
    QWidget *expertiseSection(QWidget *parent);
    QWidget *menu(QWidget *parent);

    DanismanModel m_user;
    std::shared_ptr<DanismanAuthController> m_auth;
    std::shared_ptr<DanismanProfileController> m_profile;
    QWidget *m_body = nullptr;
    QVBoxLayout *m_column = nullptr;
    QVariantAnimation *m_headerAnimController = nullptr;
    QVariantAnimation *m_statsAnimController = nullptr;
    QVariantAnimation *m_contentAnimController = nullptr;
    QVariantAnimation *m_pulseController = nullptr;
    double m_pulseValue = 0.0;
    QPointer<EntranceEffect> m_headerEffect;
    QPointer<EntranceEffect> m_statsEffect;
    QPointer<EntranceEffect> m_contentEffect;
    QPointer<QWidget> m_bigCircle;
};
