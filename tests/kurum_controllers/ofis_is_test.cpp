#include "support/test_main.h"

#include "modules/kurum/controllers/ofis/ofis_is.h"

#include "core/guarded.h"

#include <QCoroTask>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <stdexcept>

// The back office's off-UI job: every item once on workers, never more at a
// time than asked, progress said on the UI thread, the first failure
// stopping the run where asked, cancel starting nothing more, and the event
// loop free while the steps run.
class OfisIsTest : public QObject
{
    Q_OBJECT

    static OfisIs::Sonuc bitir(OfisIs &is)
    {
        std::optional<OfisIs::Sonuc> sonuc;
        Guarded::start([](OfisIs *is, std::optional<OfisIs::Sonuc> *out) -> QCoro::Task<> {
            QCoro::Task<OfisIs::Sonuc> t = is->calistir();
            *out = co_await std::move(t);
        }(&is, &sonuc));
        if (!QTest::qWaitFor([&] { return sonuc.has_value(); }, 10000))
            qWarning("the job did not end");
        return sonuc.value_or(OfisIs::Sonuc{});
    }

private Q_SLOTS:
    void everyItemOnceOnWorkers_data()
    {
        QTest::addColumn<int>("toplam");
        QTest::addColumn<int>("enFazla");
        QTest::newRow("none") << 0 << 4;
        QTest::newRow("fewer than workers") << 2 << 4;
        QTest::newRow("many") << 40 << 4;
        QTest::newRow("one worker") << 7 << 1;
    }
    void everyItemOnceOnWorkers()
    {
        QFETCH(int, toplam);
        QFETCH(int, enFazla);
        QMutex kilit;
        QList<qsizetype> gorulen;
        QSet<QThread *> iplikler;
        std::atomic<int> suren{0};
        std::atomic<int> enCok{0};
        QThread *ana = QThread::currentThread();
        OfisIs is(toplam, [&](qsizetype i) {
            const int n = ++suren;
            for (int e = enCok; n > e && !enCok.compare_exchange_weak(e, n);) {
            }
            QThread::msleep(2);
            {
                QMutexLocker l(&kilit);
                gorulen.append(i);
                iplikler.insert(QThread::currentThread());
            }
            --suren;
        }, {.enFazla = enFazla});
        QList<qsizetype> ilerlemeler;
        connect(&is, &OfisIs::ilerledi, this, [&](qsizetype biten, qsizetype hepsi) {
            QCOMPARE(QThread::currentThread(), ana);
            QCOMPARE(hepsi, qsizetype(toplam));
            ilerlemeler.append(biten);
        });
        const OfisIs::Sonuc s = bitir(is);
        QCOMPARE(s.toplam, qsizetype(toplam));
        QCOMPARE(s.basarili, qsizetype(toplam));
        QVERIFY(s.ilkHata.isEmpty());
        QVERIFY(!s.iptalEdildi);
        std::sort(gorulen.begin(), gorulen.end());
        QList<qsizetype> beklenen;
        for (int i = 0; i < toplam; ++i)
            beklenen.append(i);
        QCOMPARE(gorulen, beklenen);
        QVERIFY(!iplikler.contains(ana));
        QVERIFY(enCok <= enFazla);
        QCOMPARE(ilerlemeler.size(), qsizetype(toplam));
        QCOMPARE(is.ilerleme(), QStringLiteral("%1 / %1").arg(toplam));
    }

    // Stopping at the first failure keeps what was done; without the option
    // every item runs and the first failure is still told.
    void firstFailure_data()
    {
        QTest::addColumn<bool>("dur");
        QTest::newRow("stops") << true;
        QTest::newRow("goes on") << false;
    }
    void firstFailure()
    {
        QFETCH(bool, dur);
        std::atomic<int> calisan{0};
        OfisIs is(200, [&](qsizetype i) {
            ++calisan;
            if (i == 3)
                throw std::runtime_error("bozuk");
            // Steps that take a while, so the other worker cannot run them
            // all while the failure is on its way (a throw is slow under the
            // sanitizers).
            QThread::msleep(2);
        }, {.enFazla = 2, .ilkHatadaDur = dur});
        const OfisIs::Sonuc s = bitir(is);
        QCOMPARE(s.ilkHata, QStringLiteral("bozuk"));
        QCOMPARE(s.basarisiz, qsizetype(1));
        QCOMPARE(s.basarili + s.basarisiz, qsizetype(calisan));
        if (dur)
            QVERIFY2(calisan < 200, qPrintable(QString::number(calisan)));
        else
            QCOMPARE(calisan, 200);
    }

    // Cancel lets the steps under way end and starts no other; the event
    // loop runs meanwhile (a timer fires while every worker is held).
    void cancelAndFreeLoop()
    {
        std::atomic<bool> tut{true};
        std::atomic<int> baslayan{0};
        OfisIs is(100, [&](qsizetype) {
            ++baslayan;
            while (tut)
                QThread::msleep(1);
        }, {.enFazla = 3});
        bool zamanlayici = false;
        std::optional<OfisIs::Sonuc> sonuc;
        Guarded::start([](OfisIs *is, std::optional<OfisIs::Sonuc> *out) -> QCoro::Task<> {
            QCoro::Task<OfisIs::Sonuc> t = is->calistir();
            *out = co_await std::move(t);
        }(&is, &sonuc));
        QTRY_COMPARE(baslayan.load(), 3);
        QTimer::singleShot(0, this, [&] { zamanlayici = true; });
        QTRY_VERIFY(zamanlayici);
        QVERIFY(is.suruyor());
        is.iptal();
        tut = false;
        QTRY_VERIFY(sonuc.has_value());
        QVERIFY(sonuc->iptalEdildi);
        QCOMPARE(sonuc->basarili, qsizetype(3));
        QCOMPARE(baslayan.load(), 3);
    }

    // Destroyed while it runs: it starts nothing more and waits for its workers.
    void destroyedWhileRunning()
    {
        std::atomic<int> biten{0};
        {
            OfisIs is(500, [&](qsizetype) {
                QThread::msleep(2);
                ++biten;
            }, {.enFazla = 4});
            is.baslat();
            QTRY_VERIFY(biten > 0);
        }
        // Its workers are joined: nothing runs on.
        QVERIFY(biten < 500);
    }
};

NUVELA_REGISTER_TEST(OfisIsTest);
#include "ofis_is_test.moc"
