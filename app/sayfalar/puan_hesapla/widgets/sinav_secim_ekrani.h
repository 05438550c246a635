#pragma once

#include "sayfalar/puan_hesapla/models/sinav_turu.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class ObpGirisAlani;
class SinavKarti;
class KategoriBaslik;

// First step of the calculator: the diploma grade and the exam cards by category.
class SinavSecimEkrani : public QWidget
{
    Q_OBJECT
public:
    SinavSecimEkrani(const SinavListesi &sinavlar,
                     bool masaustu,
                     double obp,
                     bool obpGirildi,
                     QWidget *parent = nullptr);

    bool obpGecerli() const { return m_obpGecerli; }
    const std::optional<QString> &obpHata() const { return m_obpHata; }
    QLineEdit *obpAlani() const;
    // The card of the exam at `index` of the list.
    SinavKarti *kart(int index) const;

    // Card width for an available width (both variants).
    static double kartGenisligi(double available, bool masaustu);

Q_SIGNALS:
    void sinavSecildi(int index);
    void obpDegisti(double obp);

private:
    void obpDegistiMetin(const QString &text);
    void sinavSec(int index);
    void durumuYenile();

    const SinavListesi &m_sinavlar;
    bool m_masaustu;
    bool m_obpGecerli;
    std::optional<QString> m_obpHata;
    ObpGirisAlani *m_obp = nullptr;
    KategoriBaslik *m_yksBaslik = nullptr;
    QList<SinavKarti *> m_kartlar;
};
