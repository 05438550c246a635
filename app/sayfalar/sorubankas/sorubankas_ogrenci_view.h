#pragma once

#include "core/json.h"
#include "models/soru/soru_models.h"

#include <QCoroTask>
#include <QFrame>
#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;
class SBLazyList;

// The deadlines of the next days over the student's assignments.
class YaklasanSinavlarBanner : public QWidget
{
    Q_OBJECT
public:
    explicit YaklasanSinavlarBanner(qint64 ogrenciId, QWidget *parent = nullptr);
    const QList<Json> &kayitlar() const { return m_kayitlar; }
    void setKayitlar(QList<Json> kayitlar);

private:
    QCoro::Task<> yukle();
    qint64 m_ogrenciId;
    QList<Json> m_kayitlar;
    QVBoxLayout *m_column;
    QPointer<QFrame> m_kutu;
};

// The student's own question bank: assignments, practice, the wrong-answer
// notebook and favourites. Every request names `ogrenciId`, which the role
// page takes from the signed-in student.
class SorubankasOgrenciView : public QWidget
{
    Q_OBJECT
public:
    SorubankasOgrenciView(qint64 ogrenciId, bool standalone, QWidget *parent = nullptr);

    qint64 ogrenciId() const { return m_ogrenciId; }
    bool yukleniyor() const { return m_yukleniyor; }
    const QList<OgrenciAtama> &atamalar() const { return m_atamalar; }
    QTabBar *sekmeler() const { return m_tabs; }
    QCoro::Task<> yukle();
    // Opens the solving page of an assignment; reloads after a completion.
    void atamaAc(qint64 atamaId);

    // The card's lines, public for tests.
    static QWidget *atamaKart(const OgrenciAtama &atama, QWidget *parent = nullptr);

private:
    void ciz();
    QWidget *odevlerTab();
    QWidget *soruListesi(const QList<Soru> &sorular, const QString &bos, const QString &ad);

    qint64 m_ogrenciId;
    bool m_yukleniyor = true;
    quint64 m_okuma = 0;
    QList<OgrenciAtama> m_atamalar;
    QList<Soru> m_yanlislar;
    QList<Soru> m_favoriler;
    QTabBar *m_tabs;
    QStackedWidget *m_body;
};
