#pragma once

#include "modules/bep/data/models/ogrenci.h"

#include <QCoroTask>
#include <QDate>
#include <QWidget>

class QComboBox;

namespace bep {

class BepOlusturState;

// Step 1: student, level, school year, status, dates and the educational
// performance texts.
class Adim1GenelBilgi : public QWidget
{
    Q_OBJECT
public:
    explicit Adim1GenelBilgi(BepOlusturState &taslak, QWidget *parent = nullptr);

    // The school year of a day (it starts in September) and the six offered.
    static QString onerilenEgitimYili(QDate bugun);
    static QStringList yilSecenekleri(QDate bugun, const QString &mevcut);
    // Every student (not the student list's filtered subset).
    const QList<Ogrenci> &ogrenciler() const { return m_ogrenciler; }

private:
    QCoro::Task<> ogrencileriYukle();
    void ogrenciListesiniCiz();
    void yillariCiz();

    BepOlusturState &m_taslak;
    QList<Ogrenci> m_ogrenciler;
    QComboBox *m_ogrenci;
    QComboBox *m_kademe;
    QComboBox *m_yil;
    QComboBox *m_durum;
};

} // namespace bep
