#pragma once

#include "modules/bep/presentation/widgets/bep_ui.h"
#include "modules/bep/presentation/widgets/gradient_card.h"

class QLabel;

namespace bep {

// A count on a gradient card: icon tile with a rising-trend mark, the value
// in large white figures and the caption under it.
class IstatistikKart : public GradientCard
{
    Q_OBJECT
public:
    IstatistikKart(const QString &baslik,
                   const QString &deger,
                   const IconGlyph &ikon,
                   ui::Gradyan gradyan,
                   QWidget *parent = nullptr);
    QString deger() const;

private:
    QLabel *m_deger;
};

} // namespace bep
