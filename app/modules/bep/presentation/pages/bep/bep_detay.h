#pragma once

#include "modules/bep/presentation/layouts/bep_sayfasi.h"
#include "modules/bep/presentation/widgets/katalog_sozlugu.h"

#include <QCoroTask>

#include <memory>
#include <optional>

class QStackedWidget;

namespace bep {

class BepController;
struct BepAyrintisi;

// One stored plan, read-only, section by section.
class BepDetay : public BepSayfasi
{
    Q_OBJECT
public:
    explicit BepDetay(QWidget *parent = nullptr);
    ~BepDetay() override;
    // 0 spinner, 1 "BEP bulunamadı", 2 the plan.
    int gorunum() const;
    // The plan this page shows; other pages never change it.
    std::optional<qint64> bepId() const;

private:
    QCoro::Task<> yukle(qint64 id);
    void ciz();
    QWidget *icerik();

    std::shared_ptr<BepController> m_bepler;
    KatalogSozlugu m_katalog;
    std::unique_ptr<BepAyrintisi> m_ayrinti;
    bool m_yukleniyor = false;
    QStackedWidget *m_yigin;
    QWidget *m_icerik = nullptr;
};

} // namespace bep
