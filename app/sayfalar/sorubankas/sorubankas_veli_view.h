#pragma once

#include "core/json.h"
#include "models/soru/soru_models.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>

#include <optional>

class QComboBox;
class QStackedWidget;
class QVBoxLayout;
class SBLazyList;

// A child a parent may look at: display name and student id.
struct VeliCocuk
{
    QString ad;
    qint64 id = 0;
};

// The parent's report of one child's assignments and scores; it only reads.
class SorubankasVeliView : public QWidget
{
    Q_OBJECT
public:
    SorubankasVeliView(QList<VeliCocuk> cocuklar, bool standalone, QWidget *parent = nullptr);

    // The child list of a parent record's child (none when the id is not
    // above 0); an empty name reads "#<id>".
    static QList<VeliCocuk> cocukListesi(std::optional<qint64> cocukId, const QString &cocukAd);

    const std::optional<VeliCocuk> &secili() const { return m_secili; }
    void sec(int index);
    bool yukleniyor() const { return m_yukleniyor; }
    const QList<OgrenciAtama> &raporlar() const { return m_raporlar; }
    const Json &ozet() const { return m_ozet; }
    QComboBox *secici() const { return m_secici; }
    QCoro::Task<> yukle();

    static QWidget *raporKart(const OgrenciAtama &a, QWidget *parent = nullptr);

private:
    void ciz();

    QList<VeliCocuk> m_cocuklar;
    std::optional<VeliCocuk> m_secili;
    QList<OgrenciAtama> m_raporlar;
    Json m_ozet = Json::object();
    bool m_yukleniyor = false;
    quint64 m_okuma = 0;
    QComboBox *m_secici = nullptr;
    QWidget *m_ozetKart = nullptr;
    QVBoxLayout *m_column;
    QStackedWidget *m_stack;
    SBLazyList *m_liste;
};
