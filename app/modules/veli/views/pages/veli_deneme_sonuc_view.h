#pragma once

#include "core/json.h"

#include <QCoroTask>
#include <QWidget>

class QVBoxLayout;

// The linked child's trial-exam results (home page 8): a summary with the
// child's name, the count and the latest score, then one card per exam. A
// failed load keeps the cards shown and offers "Tekrar Dene".
class VeliDenemeSonucView : public QWidget
{
    Q_OBJECT
public:
    explicit VeliDenemeSonucView(QWidget *parent = nullptr);

    bool isLoading() const { return m_yukleniyor; }
    const QList<Json> &sonuclar() const { return m_sonuclar; }
    const QString &hataMesaji() const { return m_hata; }

    QCoro::Task<> yukle();

private:
    void render();
    QWidget *sonucKarti(const Json &sonuc, QWidget *parent);

    bool m_yukleniyor = true;
    QString m_hata;
    QList<Json> m_sonuclar;
    QString m_cocukAdi;
    int m_token = 0;
    QVBoxLayout *m_blocks = nullptr;
    QWidget *m_body = nullptr;
};
