#include "kurum_fixture.h"
#include "support/scenario_service.h"
#include "support/test_main.h"

#include "modules/kurum/controllers/kurum_deneme_sinav_controller.h"
#include "services/pdf/pdf_error.h"
#include "services/sinav_analiz/toplu_analiz.h"

#include "core/guarded.h"

#include <QDir>
#include <QMutex>
#include <QStandardPaths>
#include <QThread>

#include <atomic>

// The bulk reports of the exam shown: the folder and file names from outside
// text, one file per student written on workers with the count of files
// written, a second run in a new folder, a failure half-way stopping the run
// and keeping what was written, cancel, missing fonts, and no results.
class KurumTopluAnalizTest : public QObject
{
    Q_OBJECT
    KurumFixture f;
    std::unique_ptr<ScenarioService> scenario;

    QMutex kilit;
    QSet<QThread *> iplikler;
    std::atomic<int> cagri{0};
    std::atomic<int> bozukSira{-1}; // the report of this call number throws
    std::atomic<bool> tut{false};   // the reports wait while set
    bool fontYok = false;

    std::shared_ptr<KurumDenemeSinavController> shown()
    {
        auto c = KurumDenemeSinavController::bul();
        if (!QTest::qWaitFor([&] { return !c->yukleniyor() && !c->sinavlar().isEmpty(); }, 3000))
            qWarning("the first load is still running");
        f.run(c->loadSonuclar(1));
        f.finishLeftoverWork();
        f.notifier->clear();
        return c;
    }

    static QString taban() { return TopluAnaliz::tabanKlasor(); }
    // Only the folders these runs make are removed from the Downloads folder.
    static void klasorleriSil()
    {
        QDir d(taban());
        for (const QString &ad : d.entryList({QStringLiteral("TYT_Genel_Deneme_3_toplu_analiz*")}, QDir::Dirs))
            QDir(d.filePath(ad)).removeRecursively();
    }
    static QStringList dosyalar(const QString &klasor)
    {
        return QDir(klasor).entryList(QDir::Files, QDir::Name);
    }

private Q_SLOTS:
    void init()
    {
        klasorleriSil();
        f.setUpSignedIn(1);
        scenario = std::make_unique<ScenarioService>();
        QString error;
        QVERIFY2(scenario->load(QStringLiteral(NUVELA_SCENARIO_DIR), &error), qPrintable(error));
        scenario->attach(*f.service);
        cagri = 0;
        bozukSira = -1;
        tut = false;
        fontYok = false;
        iplikler.clear();
        KurumDenemeSinavController::RaporServisi servis;
        servis.pdf = [this](const Json &, const Json &sonuc, const Json &) -> QByteArray {
            const int n = cagri++;
            {
                QMutexLocker l(&kilit);
                iplikler.insert(QThread::currentThread());
            }
            while (tut)
                QThread::msleep(1);
            // The reports after a failing one take a while, as real ones do.
            if (bozukSira >= 0 && n > bozukSira)
                QThread::msleep(5);
            if (n == bozukSira)
                throw PdfError(QStringLiteral("bozuk belge"));
            return QByteArray("%PDF-1.4 ") + json::stringAt(sonuc, "ad_soyad").toUtf8();
        };
        servis.fontlar = [this] {
            if (fontYok)
                throw PdfError(QStringLiteral("Yazı tipi bulunamadı: Roboto"));
        };
        KurumDenemeSinavController::setRaporServisi(servis);
    }
    void cleanup()
    {
        KurumDenemeSinavController::setRaporServisi(std::nullopt);
        f.tearDownKurum();
        scenario.reset();
        klasorleriSil();
    }

    void names_data()
    {
        QTest::addColumn<QString>("sinav");
        QTest::addColumn<QString>("klasor");
        QTest::newRow("brackets and case") << "TYT Deneme 3 (Nisan)" << "TYT_Deneme_3_Nisan_toplu_analiz";
        QTest::newRow("turkish letters") << "Güz Şöleni Çalışma-1" << "Guz_Soleni_Calisma-1_toplu_analiz";
        QTest::newRow("slashes and dots") << "../../etc/x.y" << "etcxy_toplu_analiz";
        QTest::newRow("only symbols") << "?*." << "deneme_toplu_analiz";
        QTest::newRow("missing") << "" << "deneme_toplu_analiz";
    }
    void names()
    {
        QFETCH(QString, sinav);
        QFETCH(QString, klasor);
        const Json s = sinav.isEmpty() ? Json() : Json{{"sinav_adi", sinav.toStdString()}};
        QCOMPARE(TopluAnaliz::klasorAdi(s), klasor);
    }

    // Equal cleaned names never replace each other.
    void fileNames()
    {
        const QList<Json> rows{Json{{"ad_soyad", "Ömer Işık"}}, Json{{"ad_soyad", "omer isik"}}, Json::object(),
                               Json{{"ad_soyad", "Ömer  Işık"}}, Json{{"ad_soyad", "../a/b"}}, Json::object()};
        QCOMPARE(TopluAnaliz::dosyaAdlari(rows),
                 (QStringList{"omer_isik_analiz.pdf", "omer_isik_analiz_(1).pdf", "ogrenci_analiz.pdf",
                              "omer_isik_analiz_(2).pdf", "ab_analiz.pdf", "ogrenci_analiz_(1).pdf"}));
    }

    // One file per student, made on workers; the count is of files written;
    // a second run goes to a new folder.
    void oneFilePerStudent()
    {
        auto c = shown();
        // Two students of one name.
        Json ikiz = c->sonuclar().front();
        ikiz["id"] = 999;
        c->sonuclar = c->sonuclar() + QList<Json>{ikiz};
        const qsizetype n = c->sonuclar().size();
        f.run(c->generateTopluAnalizPdf());
        const QString klasor = taban() + QStringLiteral("/TYT_Genel_Deneme_3_toplu_analiz");
        QCOMPARE(dosyalar(klasor).size(), n);
        QVERIFY(dosyalar(klasor).contains(QStringLiteral("omer_turan_analiz_(1).pdf")));
        QVERIFY(!iplikler.contains(QThread::currentThread()));
        QCOMPARE(f.notifier->last().title, QStringLiteral("Toplu PDF İndirildi ✅"));
        QCOMPARE(f.notifier->last().message, QStringLiteral("%1 öğrenci raporu kaydedildi\n📁 %2").arg(n).arg(klasor));
        QVERIFY(c->topluIlerleme().isEmpty());
        QVERIFY(!c->yukleniyor());

        f.notifier->clear();
        f.run(c->generateTopluAnalizPdf());
        QCOMPARE(dosyalar(klasor + QStringLiteral("_(1)")).size(), n);
        QCOMPARE(dosyalar(klasor).size(), n);
    }

    // A failure half-way stops the run; the files written stay and none is half-written.
    void failureStopsTheRun()
    {
        auto c = shown();
        bozukSira = 5;
        f.run(c->generateTopluAnalizPdf());
        const QString klasor = taban() + QStringLiteral("/TYT_Genel_Deneme_3_toplu_analiz");
        const QStringList yazilan = dosyalar(klasor);
        QCOMPARE(yazilan.size(), qsizetype(cagri - 1));
        QVERIFY(cagri < c->sonuclar().size());
        QCOMPARE(f.notifier->last().title, QStringLiteral("Hata"));
        QCOMPARE(f.notifier->last().message, QStringLiteral("Toplu PDF oluşturulamadı: bozuk belge"));
        QVERIFY(!c->yukleniyor());
    }

    // Cancel: the reports under way end, no other starts, the snackbar counts
    // what was written; the page's loop runs meanwhile and a second press
    // starts nothing.
    void cancel()
    {
        auto c = shown();
        tut = true;
        bool bitti = false;
        Guarded::start([](std::shared_ptr<KurumDenemeSinavController> c, bool *bitti) -> QCoro::Task<> {
            QCoro::Task<> t = c->generateTopluAnalizPdf();
            co_await std::move(t);
            *bitti = true;
        }(c, &bitti));
        QTRY_COMPARE(cagri.load(), 4);
        QCOMPARE(c->topluIlerleme(), QStringLiteral("0 / %1").arg(c->sonuclar().size()));
        QVERIFY(c->yukleniyor());
        f.run(c->generateTopluAnalizPdf());
        QCOMPARE(cagri.load(), 4);
        c->topluAnalizIptal();
        tut = false;
        QTRY_VERIFY(bitti);
        QCOMPARE(cagri.load(), 4);
        QCOMPARE(dosyalar(taban() + QStringLiteral("/TYT_Genel_Deneme_3_toplu_analiz")).size(), 4);
        QCOMPARE(f.notifier->last().title, QStringLiteral("Toplu PDF Durduruldu"));
        QVERIFY(f.notifier->last().message.startsWith(QStringLiteral("4 öğrenci raporu kaydedildi\n📁 ")));
    }

    void refused_data()
    {
        QTest::addColumn<bool>("sonucYok");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("no results") << true << "Uyarı" << "Henüz sonuç yüklenmedi";
        QTest::newRow("missing font") << false << "Hata" << "Toplu PDF oluşturulamadı: Yazı tipi bulunamadı: Roboto";
    }
    void refused()
    {
        QFETCH(bool, sonucYok);
        QFETCH(QString, baslik);
        QFETCH(QString, mesaj);
        auto c = shown();
        if (sonucYok)
            c->sonuclar = DenemeSinavTabani::Rows();
        fontYok = !sonucYok;
        f.run(c->generateTopluAnalizPdf());
        QCOMPARE(cagri.load(), 0);
        QVERIFY(!QDir(taban() + QStringLiteral("/TYT_Genel_Deneme_3_toplu_analiz")).exists());
        QCOMPARE(f.notifier->last().title, baslik);
        QCOMPARE(f.notifier->last().message, mesaj);
    }
};

NUVELA_REGISTER_TEST(KurumTopluAnalizTest);
#include "kurum_toplu_analiz_test.moc"
