#pragma once

#include "modules/bep/data/models/bep.h"
#include "modules/bep/presentation/layouts/bep_sayfasi.h"

#include <QByteArray>
#include <QCoroTask>

#include <memory>
#include <optional>

class QListView;
class QStackedWidget;

namespace bep {

class BepController;
class BepListeModeli;

// Plans as cards; each prints its EK-1 form through the print dialog or
// saves it as a PDF file.
class RaporlarSayfasi : public BepSayfasi
{
    Q_OBJECT
public:
    explicit RaporlarSayfasi(QWidget *parent = nullptr);
    BepListeModeli *model() const { return m_model; }
    bool bosMu() const;

    // The form of that plan, built from its own stored rows; nothing when
    // its student no longer exists. Failures reach the caller.
    static QCoro::Task<std::optional<QByteArray>> pdfUret(Bep bep);
    static QString dosyaAdi(const Bep &bep);
    QCoro::Task<> yazdir(Bep bep);
    QCoro::Task<> kaydet(Bep bep);

private:
    void yenile();
    std::shared_ptr<BepController> m_bepler;
    BepListeModeli *m_model;
    QStackedWidget *m_yigin;
    QListView *m_liste;
};

} // namespace bep
