#pragma once

#include "ofis/kurum_liste_controller.h"
#include "personel_module_controller.h"

#include <QMap>

// Performance evaluations, cache-first under "personel_performans": the
// overall mean, the mean per staff member and the stored competency and KPI
// texts decoded once per change of the list.
class KurumPersonelPerformansController : public KurumListeController, public PersonelAltController
{
    Q_OBJECT
public:
    KurumPersonelPerformansController();
    static std::shared_ptr<KurumPersonelPerformansController> bul()
    {
        return bulVeyaKaydet<KurumPersonelPerformansController>();
    }

    static inline const QString kOnbellek = QStringLiteral("personel_performans");

    Rx<Rows> &degerlendirmeler = liste(QStringLiteral("degerlendirmeler"));

    // The mean `genel_puan` (a missing one counts 0); 0 with no rows.
    double ortalamaPuan() const;
    // Staff id (0 when missing) to the mean of its rows, in order of first appearance.
    QList<std::pair<qint64, double>> personelOrtalamalari() const;
    std::optional<double> personelOrtalamasi(qint64 personelId) const;

    // The five bands of a score.
    static QString bant(double puan);
    // A stored object or its JSON text; anything else an empty object.
    static Json haritaCoz(const Json &deger);
    // A stored array or its JSON text; anything else an empty array.
    static Json listeCoz(const Json &deger);

    QCoro::Task<bool> ekle(Json kayit);
    QCoro::Task<bool> sil(qint64 id);

    QList<const RxSignal *> degisimler() const override { return {degerlendirmeler.notifier()}; }
    QCoro::Task<> zorlaYukle() override { return yukle(true); }
    void detayaEkle(Json &detay, qint64 personelId) const override;

private:
    void hesapla() const;
    mutable Rows m_kaynak;
    mutable bool m_hazir = false;
    mutable double m_ortalama = 0;
    mutable QList<std::pair<qint64, double>> m_ortalamalar;
};
