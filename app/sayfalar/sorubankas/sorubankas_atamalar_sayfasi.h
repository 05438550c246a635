#pragma once

#include "models/soru/soru_models.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>

class QStackedWidget;
class QVBoxLayout;

// "Atamalarım": the user's assignments with their completion, watched and
// deleted from here.
class SoruAtamalarSayfasi : public QWidget
{
    Q_OBJECT
public:
    SoruAtamalarSayfasi(QString rol, qint64 kullaniciId, QWidget *parent = nullptr);

    const QList<SoruAtama> &atamalar() const { return m_atamalar; }
    QCoro::Task<> yukle();
    QCoro::Task<> sil(SoruAtama atama);

    // "%<p>" of finished ÷ students, halves away from zero, within 0 and 100;
    // 0 without students. The bar's value is the same share out of 1000.
    static double oran(const SoruAtama &atama);
    static QString yuzde(const SoruAtama &atama);
    static int ilerleme(const SoruAtama &atama);

private:
    void ciz();

    QString m_rol;
    qint64 m_kullaniciId;
    QList<SoruAtama> m_atamalar;
    quint64 m_okuma = 0;
    QStackedWidget *m_stack;
    QVBoxLayout *m_liste;
};
