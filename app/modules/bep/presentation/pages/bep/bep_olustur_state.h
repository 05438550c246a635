#pragma once

#include "core/rx.h"
#include "modules/bep/data/models/bep.h"
#include "modules/bep/data/models/bep_amac.h"
#include "modules/bep/data/models/ders.h"

#include <QDate>
#include <QHash>
#include <QList>

#include <optional>

namespace bep {

// A map that keeps the order in which keys were first put.
template<typename V>
class SiraliHarita
{
public:
    bool icerir(qint64 k) const { return m_degerler.contains(k); }
    const QList<qint64> &anahtarlar() const { return m_anahtarlar; }
    V &operator[](qint64 k)
    {
        if (!m_degerler.contains(k))
            m_anahtarlar.append(k);
        return m_degerler[k];
    }
    const V *bul(qint64 k) const
    {
        const auto it = m_degerler.constFind(k);
        return it == m_degerler.cend() ? nullptr : &*it;
    }
    void sil(qint64 k)
    {
        m_anahtarlar.removeAll(k);
        m_degerler.remove(k);
    }
    bool bosMu() const { return m_anahtarlar.isEmpty(); }

private:
    QList<qint64> m_anahtarlar;
    QHash<qint64, V> m_degerler;
};

// The settings of one ticked short-term goal.
struct AmacKonfig
{
    std::optional<QString> olcut;
    QStringList ogretimYontemleri;
    QStringList materyaller;
    std::optional<QDate> baslamaTarihi;
    std::optional<QDate> bitisTarihi;
    QStringList degerlendirmeYontemleri;
    std::optional<QDate> degerlendirmeTarihi;
    std::optional<QString> performans;
};

struct BepUyeTaslak
{
    QString unvan;
    QString adSoyad;
};

struct DestekHizmetiTaslak
{
    QString hizmetTuru;
    QString alanDers;
    QString haftalikSure;
    QString sorumlu;
};

// The plan wizard's in-memory draft, shared by its six steps; never stored.
class BepOlusturState
{
public:
    Rx<std::optional<qint64>> ogrenciId;
    Rx<Kademe> kademe{Kademe::ilkogretim};
    Rx<QString> egitimYili;
    Rx<std::optional<QDate>> baslamaTarihi;
    Rx<std::optional<QDate>> bitisTarihi;
    Rx<QString> egitimOrtamiDuzenlemeleri;
    Rx<BepDurum> durum{BepDurum::taslak};
    Rx<QString> notlar;
    Rx<QString> egitselPerformans;
    Rx<QString> davranisProblemi;
    Rx<QList<DestekHizmetiTaslak>> destekHizmetleri;
    Rx<QString> aileBilgilendirmeSikligi;
    Rx<QString> aileBilgilendirmeYontemi;
    Rx<bool> aileEgitimiYapilacak{false};
    Rx<QString> aileEgitimiYontemi;
    Rx<QStringList> digerKararlar;
    Rx<std::optional<QDate>> sonrakiToplantiTarihi;
    Rx<QString> genelDegerlendirme;
    Rx<SiraliHarita<QList<qint64>>> seciliUzunlar; // lesson -> ticked long goals
    Rx<SiraliHarita<QList<qint64>>> seciliKisalar; // long goal -> ticked short goals, tick order
    Rx<SiraliHarita<AmacKonfig>> konfigler;        // short goal -> its settings
    Rx<QList<BepUyeTaslak>> uyeler;
    Rx<QList<Ders>> dersler;
    Rx<SiraliHarita<QList<UzunDonemAmac>>> uzunlar;
    Rx<SiraliHarita<QList<KisaDonemAmac>>> kisalar;

    // The user-editable fields (for change tracking).
    QList<const RxSignal *> duzenlenenler() const;

    // What the save stores.
    Bep plan() const;
    QList<BepAmac> amacSatirlari() const;
    QList<BepUyesi> uyeSatirlari() const;
    QList<BepDestekHizmeti> hizmetSatirlari() const;

    // Ticking in step 2, keeping the draft's invariants.
    void uzunIsaretle(qint64 dersId, qint64 uzunId, bool isaretli);
    void kisaIsaretle(qint64 uzunId, qint64 kisaId, bool isaretli);

    // The lesson that holds a long goal among the loaded ones.
    std::optional<qint64> uzununDersi(qint64 uzunId) const;
    const UzunDonemAmac *uzunBul(qint64 uzunId) const;
};

} // namespace bep
