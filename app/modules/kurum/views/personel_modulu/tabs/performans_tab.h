#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KurumPersonelController;
class KurumPersonelPerformansController;

// Tab "Performans": the overall mean and its band, each staff member's mean,
// and a card per evaluation with its three scores, KPI shares and
// competencies decoded from the stored texts; the 360° evaluation form.
class PerformansTab : public OfisSayfaView
{
    Q_OBJECT
public:
    PerformansTab(std::shared_ptr<KurumPersonelPerformansController> performans,
                  std::shared_ptr<KurumPersonelController> personel,
                  QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(const std::shared_ptr<KurumPersonelPerformansController> &performans,
                             const std::shared_ptr<KurumPersonelController> &personel);
    // The lists "ozet" (one row), "kisiler" and "degerlendirmeler" (the
    // stored texts decoded into `yetkinlik` and `kpi`).
    static Json veri(const KurumPersonelPerformansController &performans, const KurumPersonelController &personel);
    static Ofis::Kart kart(const Json &satir);
    // A KPI's achieved share: achieved over target (a missing target 1),
    // within 0..1.5; 0 for a target not above 0.
    static double kpiOrani(const Json &kpi);
    // The form's preview of the overall score from its three sliders
    // (manager ×0.5, peer ×0.3, self ×0.2); the service computes the stored one.
    static double genelPuan(const Ofis::Girdi &girdi);
    // The period proposed for a new evaluation ("2026-Q2" in May 2026).
    static QString donemOnerisi(const QDate &gun);
};
