#pragma once

#include "core/rx.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <QCoroTask>

#include <atomic>
#include <functional>
#include <memory>

// Long work over many items off the UI thread (one report per student): each
// item's step runs on a worker, at most `enFazla` at a time; the UI thread
// hears of every item done ("3 / 120" in `ilerleme`) and of the end. A step
// fails by throwing; `iptal` starts no further item and lets those under way
// finish. Destroyed while it runs, it cancels and waits for its workers.
class OfisIs : public QObject
{
    Q_OBJECT
public:
    struct Ayar
    {
        int enFazla = 4;
        // The first failed item starts no further one (those done are kept).
        bool ilkHatadaDur = false;
    };
    struct Sonuc
    {
        qsizetype toplam = 0;
        qsizetype basarili = 0; // items whose step returned
        qsizetype basarisiz = 0;
        bool iptalEdildi = false;
        QString ilkHata; // the first failure's text; empty: none
    };
    // Runs on a worker with the item's index; what it throws fails the item
    // (a std::exception's text, or the text `hataMetni` makes of it).
    using Adim = std::function<void(qsizetype i)>;

    OfisIs(qsizetype toplam, Adim adim, Ayar ayar, QObject *parent = nullptr);
    ~OfisIs() override;

    // Starts the workers once; the result comes with `bitti` (and `sonuc`).
    void baslat();
    // Awaits the end (starting it when not started).
    QCoro::Task<Sonuc> calistir();
    void iptal();
    bool suruyor() const { return m_basladi && !m_bitti; }
    const Sonuc &sonuc() const { return m_sonuc; }

    // The text of what a step threw; unset: a std::exception's what().
    std::function<QString(std::exception_ptr)> hataMetni;

    Rx<QString> ilerleme; // "<done> / <all>"

Q_SIGNALS:
    void ilerledi(qsizetype biten, qsizetype toplam);
    void bitti();

private:
    struct Ortak;
    void isciCalistir();
    void birBitti(bool basarili, const QString &hata);

    std::shared_ptr<Ortak> m_ortak;
    Adim m_adim;
    Ayar m_ayar;
    QThreadPool m_havuz;
    Sonuc m_sonuc;
    qsizetype m_biten = 0;
    int m_isciler = 0;
    bool m_basladi = false;
    bool m_bitti = false;
};
