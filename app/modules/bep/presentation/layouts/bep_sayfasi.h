#pragma once

#include "modules/bep/presentation/layouts/adaptive_scaffold.h"

#include <QWidget>

namespace bep {

// Base of the module's pages: the page is its scaffold; a page whose body
// depends on the width class rebuilds it in `sinifDegisti`.
class BepSayfasi : public QWidget
{
    Q_OBJECT
public:
    explicit BepSayfasi(QWidget *parent = nullptr);
    AdaptiveScaffold *iskele() const { return m_iskele; }
    DeviceType sinif() const { return Breakpoints::of(width()); }

protected:
    void iskeleKur(const AdaptiveScaffold::Config &config);
    virtual void sinifDegisti() {}
    void resizeEvent(QResizeEvent *event) override;

private:
    AdaptiveScaffold *m_iskele = nullptr;
    std::optional<DeviceType> m_sinif;
};

} // namespace bep
