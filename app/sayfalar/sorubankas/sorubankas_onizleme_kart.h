#pragma once

#include "models/soru/soru_models.h"

#include <QCoroTask>
#include <QFrame>

#include <functional>

class QToolButton;

// One question of the wrong-answer notebook or the favourites: the text, the
// correct option marked, the solution, a favourite star and "AI'ya Sor".
class SoruOnizlemeKart : public QFrame
{
    Q_OBJECT
public:
    SoruOnizlemeKart(Soru soru,
                     qint64 ogrenciId,
                     std::function<void()> degisti,
                     QWidget *parent = nullptr);

    bool favori() const { return m_favori; }
    bool biliniyor() const { return m_biliniyor; }
    QToolButton *yildiz() const { return m_yildiz; }
    QCoro::Task<> favoriDegistir();

private:
    QCoro::Task<> favoriKontrol();
    void yildizCiz();

    Soru m_soru;
    qint64 m_ogrenciId;
    std::function<void()> m_degisti;
    bool m_favori = false;
    bool m_biliniyor = false;
    QToolButton *m_yildiz;
};
