#pragma once

#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/presentation/layouts/bep_sayfasi.h"

class QComboBox;
class QVBoxLayout;

namespace bep {

// Offline mode and language, the palette, the log level of this run, the
// in-memory log tools and the about card.
class AyarlarSayfasi : public BepSayfasi
{
    Q_OBJECT
public:
    explicit AyarlarSayfasi(QWidget *parent = nullptr);
    LogLevel seviye() const { return m_seviye; }
    void seviyeSec(LogLevel seviye);
    static void testLoglariUret();

protected:
    void sinifDegisti() override;

private:
    void ciz();
    QWidget *temaSecici();

    LogLevel m_seviye;
    QVBoxLayout *m_col;
};

} // namespace bep
