#pragma once

#include "modules/bep/presentation/layouts/bep_sayfasi.h"

#include <memory>

class QListView;
class QStackedWidget;

namespace bep {

class BepController;
class BepListeModeli;
struct Bep;

namespace ui {
class Chip;
}

// All stored plans with the status filter, detail, delete and the wizard.
class BepListesi : public BepSayfasi
{
    Q_OBJECT
public:
    explicit BepListesi(QWidget *parent = nullptr);
    // 0 spinner, 1 empty state, 2 list.
    int gorunum() const;
    BepListeModeli *model() const { return m_model; }
    // Asks first: the plan goes with its goals, members, services and evaluations.
    void silOnay(const Bep &bep);

protected:
    void sinifDegisti() override;

private:
    void yenile();
    // The list, its empty state or the loading one.
    void yiginiSec();
    void filtreyiYenile();
    std::shared_ptr<BepController> m_bepler;
    BepListeModeli *m_model;
    QStackedWidget *m_yigin;
    QListView *m_liste;
    QList<ui::Chip *> m_chipler;
    QWidget *m_fab;
};

// Asks whether to delete a plan, naming what goes with it; true when confirmed.
bool bepSilmeOnayi(QWidget *parent, const Bep &bep);

} // namespace bep
