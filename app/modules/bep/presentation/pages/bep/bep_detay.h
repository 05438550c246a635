#pragma once

#include "modules/bep/presentation/layouts/bep_sayfasi.h"
#include "modules/bep/presentation/widgets/katalog_sozlugu.h"

#include <QCoroTask>

#include <memory>

class QStackedWidget;

namespace bep {

class BepController;

// One stored plan, read-only, section by section.
class BepDetay : public BepSayfasi
{
    Q_OBJECT
public:
    explicit BepDetay(QWidget *parent = nullptr);
    // 0 spinner, 1 "BEP bulunamadı", 2 the plan.
    int gorunum() const;

private:
    QCoro::Task<> yukle(qint64 id);
    void ciz();
    QWidget *icerik();

    std::shared_ptr<BepController> m_bepler;
    KatalogSozlugu m_katalog;
    QStackedWidget *m_yigin;
    QWidget *m_icerik = nullptr;
};

} // namespace bep
