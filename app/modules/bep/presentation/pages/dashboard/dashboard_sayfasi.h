#pragma once

#include "modules/bep/presentation/layouts/bep_sayfasi.h"

#include <memory>

class QStackedWidget;
class QVBoxLayout;

namespace bep {

class DashboardController;
class NavigationController;

// The module's home: welcome, counts, quick actions and the newest plans;
// the loading steps (and the first run's catalogue load) while the first
// summary is computed.
class DashboardSayfasi : public BepSayfasi
{
    Q_OBJECT
public:
    explicit DashboardSayfasi(QWidget *parent = nullptr);
    // 0 progress view, 1 "Veri yüklenemedi", 2 summary.
    int gorunum() const;
    // Percentages rounded half away from zero.
    static int yuzde(double oran);
    // tr_TR grouping: 12000 reads 12.000.
    static QString sayiBicimi(qint64 sayi);

protected:
    void sinifDegisti() override;

private:
    void govdeyiYenile();
    QWidget *ozetGovdesi();
    QWidget *yuklemeGostergesi();

    std::shared_ptr<DashboardController> m_dash;
    std::shared_ptr<NavigationController> m_nav;
    QStackedWidget *m_yigin;
    QWidget *m_ozet = nullptr;
};

} // namespace bep
