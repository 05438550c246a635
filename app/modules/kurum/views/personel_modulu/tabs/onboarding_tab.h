#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KurumPersonelController;
class KurumPersonelOnboardingController;

// Tab "Onboarding": three counts, a card per process with its progress, its
// probation line and its tasks (an open one ticked after a question), and the
// start form with the new staff member and an optional mentor.
class OnboardingTab : public OfisSayfaView
{
    Q_OBJECT
public:
    OnboardingTab(std::shared_ptr<KurumPersonelOnboardingController> c,
                  std::shared_ptr<KurumPersonelController> personel, QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(const std::shared_ptr<KurumPersonelOnboardingController> &c,
                             const std::shared_ptr<KurumPersonelController> &personel);
    static Ofis::Kart kart(const Json &surec);
    // "Deneme bitiş: … (n gün kaldı)" and its colour; none when it does not show.
    static std::optional<std::pair<QString, QColor>> denemeSatiri(const Json &surec);
    // The most tasks a card offers to tick.
    static constexpr int kEnFazlaGorev = 12;
};
