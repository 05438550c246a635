#include "kurum_fixture.h"
#include "pdf/pdf_text.h"
#include "support/recording_print_service.h"
#include "support/recording_share_service.h"
#include "support/test_main.h"

#include "core/clock.h"
#include "core/paths.h"
#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/controllers/kurum_personel_cikarma_controller.h"
#include "modules/kurum/controllers/kurum_personel_egitim_controller.h"
#include "modules/kurum/controllers/kurum_personel_izin_controller.h"
#include "modules/kurum/controllers/kurum_personel_maas_controller.h"
#include "modules/kurum/controllers/kurum_personel_mesai_controller.h"
#include "modules/kurum/controllers/kurum_personel_performans_controller.h"
#include "modules/kurum/controllers/kurum_personel_sigorta_controller.h"
#include "modules/kurum/controllers/personel_module_controller.h"
#include "modules/kurum/controllers/kurum_personel_export_service.h"

#include <QCoroTimer>

// The personnel reports read back from the printed PDF: the frame (landscape,
// header and "Sayfa i / n" on every page, the Turkish letters in Roboto), the
// staff list with its summary, salaries with and without their module,
// insurance with "Eksik", training in sections, the generic report, the
// missing module and empty list, one report at a time and a failing printer.
class PersonelRaporlariTest : public QObject
{
    Q_OBJECT
    KurumFixture f;
    // init() answers this path with an empty list, as it does for KurumFixture::kStaff.
    static inline const QString kModul
        = QStringLiteral("kurum/kurum_personel/kurum_personel_modulu.php");

    // A printer that holds the dialog open until `acik` is cleared, or fails.
    class BekleyenYazici : public PrintService
    {
    public:
        // Constructing the object makes it the current printer; install() hands back the one
        // before it, which is kept for the destructor.
        BekleyenYazici()
            : m_onceki(PrintService::install(this))
        {}
        // Puts the earlier printer back, so the replacement lasts exactly as long as the test's
        // local variable.
        ~BekleyenYazici() override { PrintService::install(m_onceki); }
        // Stands in for the print dialog: notes the job name, waits while `acik` is true, then
        // throws or reports success. The PDF bytes are ignored, as tests with this printer look at
        // job names and notices alone.
        QCoro::Task<bool> printPdf(QByteArray, QString jobName) override
        {
            // Noted before the wait, so a test can tell from `isler` that a report has reached the
            // printer while the dialog is still open.
            isler << jobName;
            // Each pass suspends for 5 ms and gives control back to the event loop. A blocking
            // wait here would stop the test from ever clearing `acik`.
            while (acik) {
                QCoro::Task<> t = QCoro::sleepFor(std::chrono::milliseconds(5));
                co_await std::move(t);
            }
            // Looked at after the wait, so a test may choose the failure while the job is already
            // hanging.
            if (!hata.isEmpty())
                throw PrintError(hata);
            co_return true;
        }
        // False by default: without further setting the printer finishes at once.
        bool acik = false;
        // Text of the PrintError to throw; empty means the print succeeds.
        QString hata;
        // Job names in the order the jobs arrived, failed ones included.
        QStringList isler;

    private:
        PrintService *m_onceki;
    };

    // Builds one staff record. `aktif` is a Json and not a bool, so that a test can pass the
    // different forms a flag arrives in: true, "1" or 0.
    static Json kisi(qint64 id, const char *ad, Json aktif, const char *departman = "idari")
    {
        // The salary is the same for everyone unless a test overwrites it, which keeps totals easy
        // to work out: two active people give 2 × 32500.5 = 65001.
        return Json{{"id", id},
                    {"ad_soyad", ad},
                    {"pozisyon", "Öğretmen"},
                    {"departman", departman},
                    {"telefon", "05321112233"},
                    {"eposta", "kisi@okul.k12.tr"},
                    {"maas", 32500.5},
                    {"aktif", aktif},
                    {"ise_giris_tarihi", "2019-09-02"},
                    {"dogum_tarihi", "1988-03-14"}};
    }

    // Fills the staff controller that the exports read from. The departments are set too, because
    // records hold a code such as "idari" while reports print its name, "İdari İşler".
    std::shared_ptr<KurumPersonelController> personel(QList<Json> kisiler)
    {
        // The controller is settled first and given its rows afterwards, so its own load, answered
        // with an empty list, is not what the report sees.
        auto p = f.settled<KurumPersonelController>();
        p->departmanlar.set({Json{{"kod", "idari"}, {"ad", "İdari İşler"}},
                             Json{{"kod", "egitim"}, {"ad", "Eğitim"}}});
        p->personeller.set(std::move(kisiler));
        return p;
    }
    // Three people covering the active flag: true and "1" count as active, the number 0 as
    // passive. Two share the department "idari", and the second is in "egitim".
    std::shared_ptr<KurumPersonelController> ucKisi()
    {
        return personel({kisi(1, "Ayşe Çelik", true),
                         kisi(2, "Şükrü Öztürk", "1", "egitim"),
                         kisi(3, "İlker Ağaoğlu", 0)});
    }

    // The one report a run printed, read back; empty when none was.
    PdfText yazdir(RecordingPrintService &yazici, QCoro::Task<> rapor)
    {
        // Waits for the whole report, so the job list is final when it is counted below.
        f.run(std::move(rapor));
        // Anything but exactly one job yields an empty PdfText, with the last notice logged to
        // show why. Having no pages, it makes every iceriyor() check come out false, so a test
        // that expects a text to be absent also needs one that expects a text to be present.
        if (yazici.jobs().size() != 1) {
            qWarning() << "printed" << yazici.jobs().size() << "said" << f.notifier->last().title
                       << f.notifier->last().message;
            return {};
        }
        // To look at the pages: each report beside the screenshots.
        if (const QString klasor = qEnvironmentVariable("NUVELA_SCREENSHOTS"); !klasor.isEmpty()) {
            // Runs of non-word characters become one underscore, so "Personel Listesi" is saved as
            // Personel_Listesi.pdf. A later report with the same job name overwrites the file.
            QFile pdf(
                klasor + u'/'
                + QString(yazici.jobs().last().jobName)
                      .replace(QRegularExpression(QStringLiteral("\\W+")), QStringLiteral("_"))
                + QStringLiteral(".pdf"));
            if (pdf.open(QIODevice::WriteOnly))
                pdf.write(yazici.jobs().last().pdf);
        }
        return PdfText::read(yazici.jobs().last().pdf);
    }
    // Drops all whitespace, since the spacing and line breaks of text read from a PDF depend on
    // the layout. "Ayşe Çelik" becomes "AyşeÇelik", the form that PdfText::compact() is compared
    // with.
    static QString sikisik(const QString &s)
    {
        return QString(s).remove(QRegularExpression(QStringLiteral("\\s+")));
    }
    // Searches page by page, so a text that runs over a page break is not found. A whole table row
    // can be given as one string: its cells follow each other once the spaces are gone, which also
    // checks their order.
    static bool iceriyor(const PdfText &t, const QString &metin)
    {
        const QString aranan = sikisik(metin);
        for (int i = 0; i < t.pages.size(); ++i) {
            if (t.compact(i).contains(aranan))
                return true;
        }
        return false;
    }

private Q_SLOTS:
    void init()
    {
        f.setUpSignedIn(12);
        // Fixes the time that shows up in report headers ("14.03.2025 09:05") and in CSV file
        // names ("20250314_090500"), and from which expiry periods are counted.
        Clock::setSource([] { return QDateTime(QDate(2025, 3, 14), QTime(9, 5)); });
        const auto bos = [](const FakeService::Request &) {
            return FakeService::json(Json{{"success", true}, {"data", Json::array()}});
        };
        // Both addresses succeed with no rows; tests set the rows they need on the controllers
        // themselves.
        f.service->respond(KurumFixture::kStaff, bos);
        f.service->respond(kModul, bos);
    }
    void cleanup()
    {
        // Pending work ends while the controllers are still registered; the loop below then
        // removes them.
        f.finishLeftoverWork();
        // The unary plus turns each captureless lambda into a plain function pointer. Without it
        // every lambda has its own type and the braced list could not be deduced. The list covers
        // the module controllers whichever test ran, since one left behind would make the next
        // test's report find a module that should be missing.
        for (const auto &sil : {+[] { Di::instance().remove<KurumPersonelMaasController>(); },
                                +[] { Di::instance().remove<KurumPersonelMesaiController>(); },
                                +[] { Di::instance().remove<KurumPersonelSigortaController>(); },
                                +[] { Di::instance().remove<KurumPersonelCikarmaController>(); },
                                +[] { Di::instance().remove<KurumPersonelPerformansController>(); },
                                +[] { Di::instance().remove<KurumPersonelEgitimController>(); },
                                +[] { Di::instance().remove<KurumPersonelIzinController>(); },
                                +[] { Di::instance().remove<PersonelModuleController>(); },
                                +[] {
                                    Di::instance().remove<KurumPersonelController>();
                                }})
            sil();
        // Clears the fixed time, including the other date that summaryAndStaffDates() sets.
        Clock::setSource({});
        f.tearDownKurum();
    }

    void moneyAndLabels_data()
    {
        QTest::addColumn<Json>("deger");
        QTest::addColumn<QString>("metin");
        // A null value gives a dash, unlike the unreadable text further down, which counts as
        // zero.
        QTest::newRow("missing") << Json() << QStringLiteral("—");
        QTest::newRow("real") << Json(1234.5) << QStringLiteral("₺1.234,50");
        QTest::newRow("whole") << Json(1250000) << QStringLiteral("₺1.250.000,00");
        // The minus sign stands before the currency sign, not between it and the digits.
        QTest::newRow("negative") << Json(-250) << QStringLiteral("-₺250,00");
        // Numbers may arrive as text with a decimal point; they are parsed and then written the
        // Turkish way, with a point for thousands and a comma for decimals.
        QTest::newRow("text") << Json("1500.75") << QStringLiteral("₺1.500,75");
        QTest::newRow("unreadable") << Json("yok") << QStringLiteral("₺0,00");
        // Rounds to zero at two decimals, and the sign must go with it: "-₺0,00" would be wrong.
        QTest::newRow("tiny negative") << Json(-0.001) << QStringLiteral("₺0,00");
    }
    void moneyAndLabels()
    {
        QFETCH(Json, deger);
        QFETCH(QString, metin);
        QCOMPARE(KurumPersonelExportService::money(deger), metin);
    }

    void labelsAndNames()
    {
        QCOMPARE(KurumPersonelExportService::metrikLabel(QStringLiteral("buAyYilDonumu")),
                 QStringLiteral("Bu Ay Yıl Dönümü"));
        // An unknown key comes back unchanged, so it stays visible in the report.
        QCOMPARE(KurumPersonelExportService::metrikLabel(QStringLiteral("baska")),
                 QStringLiteral("baska"));
        // adById() is given no list and looks names up among the staff set here. An id that is not
        // there gives "#42", no id at all gives a dash.
        ucKisi();
        QCOMPARE(KurumPersonelExportService::adById(2), QStringLiteral("Şükrü Öztürk"));
        QCOMPARE(KurumPersonelExportService::adById(42), QStringLiteral("#42"));
        QCOMPARE(KurumPersonelExportService::adById(std::nullopt), QStringLiteral("—"));
        QCOMPARE(KurumPersonelExportService::dateTimeFmt(), QStringLiteral("14.03.2025 09:05"));
    }

    void staffListWithItsSummary()
    {
        // Has to exist before the export starts, because the export prints through whichever
        // service is installed.
        RecordingPrintService yazici;
        ucKisi();
        const PdfText t = yazdir(yazici, KurumPersonelExportService::exportPersonelListePdf());
        QCOMPARE(t.pages.size(), 1);
        QCOMPARE(yazici.jobs().last().jobName, QStringLiteral("Personel Listesi"));
        QCOMPARE(t.title, QString()); // no metadata
        // A4 on its side in PDF points: 297 mm / 25.4 × 72 = 841.89 wide and 210 mm / 25.4 × 72 =
        // 595.28 high, with less than one point of tolerance.
        QVERIFY(qAbs(t.pageSizes[0].width() - 841.89) < 1
                && qAbs(t.pageSizes[0].height() - 595.28) < 1);
        QVERIFY2(t.fonts.contains(QStringLiteral("Roboto-Bold")), qPrintable(t.fonts.join(u',')));
        // The salary estimate leaves out the passive person: 2 × 32.500,50 = 65.001,00, not three
        // times the salary. On a failure the message names the missing text.
        for (const char *s : {"Nuvela İK",
                              "14.03.2025 09:05",
                              "Sayfa 1 / 1",
                              "Toplam Personel: 3  •  Aktif: 2  •  Pasif: 1",
                              "Departman Sayısı: 2  •  Pozisyonsuz: 0",
                              "Toplam Aylık Maaş Tahmini: ₺65.001,00",
                              "Rapor Tarihi: 14.03.2025 09:05",
                              "Ad Soyad",
                              "E-posta",
                              "İdari İşler",
                              "kisi@okul.k12.tr",
                              "₺32.500,50"})
            QVERIFY2(iceriyor(t, QString::fromUtf8(s)), s);
        // "1" is active everywhere: in the count and in its row.
        QVERIFY(iceriyor(
            t,
            QStringLiteral(
                "Şükrü Öztürk Öğretmen Eğitim 05321112233 kisi@okul.k12.tr ₺32.500,50 Aktif")));
        // The flag is the number 0 here and must read as passive in the row, just as it does in
        // the count.
        QVERIFY(iceriyor(t,
                         QStringLiteral("İlker Ağaoğlu Öğretmen İdari İşler 05321112233 "
                                        "kisi@okul.k12.tr ₺32.500,50 Pasif")));
    }

    void headerAndPageCountOnEveryPage()
    {
        RecordingPrintService yazici;
        QList<Json> kisiler;
        // Enough rows to fill more than three pages, so that there are middle pages as well as a
        // first and a last one.
        for (int i = 1; i <= 200; ++i)
            kisiler << kisi(i, "Görkem Işık", true);
        personel(kisiler);
        const PdfText t = yazdir(yazici, KurumPersonelExportService::exportPersonelListePdf());
        QVERIFY(t.pages.size() > 3);
        // The total is taken from the PDF itself, so the test does not depend on how many rows fit
        // on a page.
        const QString n = QString::number(t.pages.size());
        for (int i = 0; i < t.pages.size(); ++i) {
            QVERIFY(t.compact(i).contains(sikisik(QStringLiteral("Nuvela İK"))));
            QVERIFY(t.compact(i).contains(QStringLiteral("PersonelListesi")));
            QVERIFY(t.compact(i).contains(QStringLiteral("AdSoyad"))); // the repeated header row
            // The index starts at 0 and the printed number at 1: on the first of five pages this
            // looks for "Sayfa1/5".
            QVERIFY2(t.compact(i).contains(QStringLiteral("Sayfa%1/%2").arg(i + 1).arg(n)),
                     qPrintable(t.compact(i)));
        }
    }

    // The general summary's plain values (a whole salary total keeps ".0"),
    // calendar years in the anniversary list against whole years of
    // seniority (equal seniority in list order), active staff by position
    // (equal counts in list order).
    void summaryAndStaffDates()
    {
        RecordingPrintService yazici;
        // Replaces the time set in init(). New Year's Day is one day after the first person's
        // start date, where calendar years and completed years differ most.
        Clock::setSource([] { return QDateTime(QDate(2025, 1, 1), QTime(8, 0)); });
        Json yeni = kisi(1, "Can Er", true);
        yeni["ise_giris_tarihi"] = "2024-12-31";
        Json eski = kisi(2, "Nur Ak", true);
        // The active salaries add up to 32500.5 + 10000 = 42500.5; the third person is passive and
        // does not count.
        eski["maas"] = 10000;
        eski["pozisyon"] = "Müdür";
        Json tarihsiz = kisi(3, "Efe Su", false);
        // Text that is no date: the anniversary list must leave this person out, while the
        // seniority list still shows them.
        tarihsiz["ise_giris_tarihi"] = "bilinmiyor";
        personel({yeni, eski, tarihsiz});
        const PdfText ozet = yazdir(yazici, KurumPersonelExportService::exportGenelOzetPdf());
        QVERIFY(iceriyor(ozet, QStringLiteral("İK Genel Özet Raporu")));
        QVERIFY(iceriyor(
            ozet,
            QStringLiteral("Metrik Değer Toplam Personel 3 Aktif Personel 2 Pasif Personel 1")));
        // A bare number, without the currency sign and separators that the staff list uses.
        QVERIFY(iceriyor(ozet, QStringLiteral("Toplam Aylık Maaş 42500.5")));
        QVERIFY(iceriyor(ozet, QStringLiteral("Rapor Tarihi: 01.01.2025 08:00")));

        // yazdir() accepts a recorder with exactly one job, so each further report gets a new one.
        RecordingPrintService ikinci;
        const PdfText yil = yazdir(ikinci, KurumPersonelExportService::exportYilDonumuPdf());
        // The difference of the year numbers: 2025 − 2024 = 1, although only a day has passed, and
        // 2025 − 2019 = 6.
        QVERIFY(iceriyor(yil, QStringLiteral("Can Er 2024-12-31 1 yıl Nur Ak 2019-09-02 6 yıl")));
        QVERIFY(!iceriyor(yil, QStringLiteral("Efe Su")));

        RecordingPrintService ucuncu;
        const PdfText kidem = yazdir(ucuncu, KurumPersonelExportService::exportKidemPdf());
        // Completed years: from 2019-09-02 to 2025-01-01 the sixth is not yet full, so 5, and a
        // single day gives 0.
        QVERIFY(iceriyor(kidem, QStringLiteral("Nur Ak 2019-09-02 5 yıl")));
        QVERIFY(iceriyor(kidem, QStringLiteral("Can Er 2024-12-31 0 yıl")));
        // Also fails if Efe Su is missing, as indexOf() then returns -1. Can Er is known to be
        // present from the check above.
        QVERIFY(kidem.compact(0).indexOf(QStringLiteral("CanEr"))
                < kidem.compact(0).indexOf(QStringLiteral("EfeSu")));

        RecordingPrintService dorduncu;
        const PdfText poz = yazdir(dorduncu, KurumPersonelExportService::exportPozisyonPdf());
        // Efe Su is an "Öğretmen" too but passive, so the count for that position is 1 and not 2.
        QVERIFY(iceriyor(poz, QStringLiteral("Öğretmen 1 Müdür 1")));
        QVERIFY(iceriyor(poz, QStringLiteral("Farklı Pozisyon: 2")));
    }

    void salaryWithAndWithoutItsModule_data()
    {
        QTest::addColumn<bool>("modul");
        QTest::newRow("with") << true;
        QTest::newRow("without") << false;
    }
    void salaryWithAndWithoutItsModule()
    {
        QFETCH(bool, modul);
        RecordingPrintService yazici;
        ucKisi();
        // Without this block the salary controller is never created in the test, and the report
        // has to manage with the staff records. With it, person 1 alone has a setting, so both
        // kinds of row appear in one report.
        if (modul) {
            auto m = f.settled<KurumPersonelMaasController>();
            m->maasAyarlari.set({Json{{"personel_id", 1},
                                      {"brut_maas", 40000},
                                      {"net_maas", 31000.25},
                                      {"isveren_maliyet", 47000}}});
        }
        const PdfText t = yazdir(yazici, KurumPersonelExportService::exportMaasPdf());
        QVERIFY(iceriyor(t, QStringLiteral("Maaş & Bordro Raporu")));
        QVERIFY(!iceriyor(t, QStringLiteral("İlker"))); // not active
        QVERIFY(iceriyor(t, QStringLiteral("Rapor Tarihi: 14.03.2025 09:05")));
        // The payroll total must be there with the module and absent without it; one comparison
        // covers both runs.
        QCOMPARE(iceriyor(t, QStringLiteral("Toplam Brüt Bordro: ")), modul);
        // The gross pay of the setting, 40.000, takes the place of the 32.500,50 in the staff
        // record. Without the module that figure is shown as gross, with dashes for net pay and
        // employer cost.
        if (modul)
            QVERIFY(
                iceriyor(t,
                         QStringLiteral(
                             "Ayşe Çelik Öğretmen İdari İşler ₺40.000,00 ₺31.000,25 ₺47.000,00")));
        else
            QVERIFY(iceriyor(t, QStringLiteral("Ayşe Çelik Öğretmen İdari İşler ₺32.500,50 — —")));
        // Without a setting the staff record's salary stands as gross.
        QVERIFY(iceriyor(t, QStringLiteral("Şükrü Öztürk Öğretmen Eğitim ₺32.500,50 — —")));
    }

    void insuranceWithMissingRecords()
    {
        RecordingPrintService yazici;
        ucKisi();
        auto s = f.settled<KurumPersonelSigortaController>();
        // Two records for the same person: the later one is printed and the earlier one must leave
        // no trace. Person 2 has none and gets dashes with "Eksik".
        s->sigortalar.set({Json{{"personel_id", 1}, {"sgk_no", "111"}, {"sigorta_turu", "4a"}},
                           Json{{"personel_id", 1},
                                {"sgk_no", "12345678901"},
                                {"ise_giris_tarihi", "2019-09-02"},
                                {"sigorta_tipi", "4b"},
                                {"prim_gun", 30}}});
        const PdfText t = yazdir(yazici, KurumPersonelExportService::exportSigortaPdf());
        QVERIFY(iceriyor(t, QStringLiteral("Ayşe Çelik 12345678901 2019-09-02 4b 30 Kayıtlı")));
        QVERIFY(iceriyor(t, QStringLiteral("Şükrü Öztürk — — — — Eksik")));
        // The search runs over text without spaces, and the phone number of kisi() contains "111"
        // as well. Printing phone numbers in this report would make the check fail.
        QVERIFY(!iceriyor(t, QStringLiteral("111")));
    }

    void terminationsWithTheirSummary()
    {
        RecordingPrintService yazici;
        ucKisi();
        auto c = f.settled<KurumPersonelCikarmaController>();
        // The second record belongs to an id that is not among the staff and has no dates. It is
        // still listed, as "#77" with dashes, and counts towards the total of 2.
        c->cikarmalar.set({Json{{"personel_id", 1},
                                {"cikis_tipi", "istifa"},
                                {"cikis_tarihi", "2025-03-01"},
                                {"bekleme_bitis", "2025-08-28"},
                                {"tazminat", 12500.5},
                                {"durum", "beklemede"}},
                           Json{{"personel_id", 77}, {"cikis_tipi", "fesih"}}});
        const PdfText t = yazdir(yazici, KurumPersonelExportService::exportCikarmaPdf());
        QVERIFY(iceriyor(t, QStringLiteral("İşten Çıkarma Raporu")));
        QVERIFY(iceriyor(t, QStringLiteral("Ayşe Çelik istifa 2025-03-01 2025-08-28 ₺12.500,50 beklemede")));
        QVERIFY(iceriyor(t, QStringLiteral("#77 fesih — —")));
        QVERIFY(iceriyor(t, QStringLiteral("Toplam: 2")));
        QVERIFY(iceriyor(t, QStringLiteral("30 gün içinde dolacak: ")));
    }

    void performanceMeansAndCounts()
    {
        RecordingPrintService yazici;
        ucKisi();
        auto p = f.settled<KurumPersonelPerformansController>();
        p->degerlendirmeler.set({Json{{"personel_id", 1}, {"genel_puan", 4.5}},
                                 Json{{"personel_id", 1}, {"genel_puan", 3.5}}});
        const PdfText t = yazdir(yazici, KurumPersonelExportService::exportPerformansPdf());
        QVERIFY(iceriyor(t, QStringLiteral("Performans Raporu")));
        // The mean of the two scores with two decimals, (4.5 + 3.5) / 2 = 4.00, followed by their
        // number. Someone without a score gets a dash, not 0.00, and the count 0.
        QVERIFY(iceriyor(t, QStringLiteral("Ayşe Çelik İdari İşler 4.00 2")));
        QVERIFY(iceriyor(t, QStringLiteral("Şükrü Öztürk Eğitim — 0")));
        QVERIFY(!iceriyor(t, QStringLiteral("İlker"))); // not active
    }

    void trainingInSections()
    {
        RecordingPrintService yazici;
        ucKisi();
        auto e = f.settled<KurumPersonelEgitimController>();
        e->egitimler.set({Json{
            {"ad", "İlk Yardım"}, {"kategori", "sağlık"}, {"sure_saat", 16}, {"zorunlu", 1}}});
        // The catalogue entry above has no id, and the assignment prints its training as the plain
        // number 7.
        e->atamalar.set({Json{{"personel_id", 2},
                              {"egitim_id", 7},
                              {"son_tarih", "2025-04-01"},
                              {"durum", "atandi"}}});
        // Measured from 2025-03-14, the first certificate runs out in 6 days and falls in the
        // 30-day count. The second ran out in 2024, so it counts as expired and not as expiring
        // soon. Its owner, 9, is not on the staff and appears as "#9".
        e->sertifikalar.set({Json{{"personel_id", 1},
                                  {"ad", "İSG"},
                                  {"veren_kurum", "Bakanlık"},
                                  {"gecerlilik_tarihi", "2025-03-20"}},
                             Json{{"personel_id", 9},
                                  {"ad", "Eski"},
                                  {"veren_kurum", "X"},
                                  {"gecerlilik_tarihi", "2024-01-01"}}});
        const PdfText t = yazdir(yazici, KurumPersonelExportService::exportEgitimPdf());
        // A heading and its first row are searched as one string, which ties the row to its
        // section. The contracts heading must appear even though no contract was set.
        for (const char *s : {"Ad / Personel Detay 1 Detay 2 Durum",
                              "── EĞİTİM KATALOG ── İlk Yardım sağlık 16 saat Zorunlu",
                              "── ATAMALAR ── Şükrü Öztürk 7 2025-04-01 atandi",
                              "── SERTİFİKALAR ── Ayşe Çelik İSG Bakanlık 2025-03-20 #9 Eski",
                              "── SÖZLEŞMELER ──",
                              "Eğitim: 1  •  Atama: 1",
                              "Sertifika: 2  •  30g içinde dolacak: 1",
                              "Sözleşme: 0  •  60g içinde dolacak: 0",
                              "Süresi dolmuş sertifika: 1"})
            QVERIFY2(iceriyor(t, QString::fromUtf8(s)), s);
    }

    void genericReportAndEmptyList()
    {
        RecordingPrintService yazici;
        ucKisi();
        const PdfText t
            = yazdir(yazici,
                     KurumPersonelExportService::exportGenericPdf(
                         {Json{{"tarih", "2025-03-01"}, {"dakika", 480}, {"not", Json::object()}},
                          Json{{"tarih", "2025-03-02"}, {"yeni", "görünmez"}}},
                         QStringLiteral("Mesai Kayıtları")));
        QVERIFY(iceriyor(t, QStringLiteral("Mesai Kayıtları")));
        // The columns are the keys of the first row, in the order they were written. The second
        // row lacks "dakika" and "not", and its extra key "yeni" gets no column, so its value is
        // never printed. An empty object prints as {}.
        QVERIFY(iceriyor(t, QStringLiteral("tarih dakika not 2025-03-01 480 {} 2025-03-02")));
        QVERIFY(iceriyor(t, QStringLiteral("Toplam Kayıt: 2")));
        QVERIFY(!iceriyor(t, QStringLiteral("görünmez")));

        // Makes sure the notice checked below comes from the empty report.
        f.notifier->clear();
        f.run(KurumPersonelExportService::exportGenericPdf({}, QStringLiteral("Vardiyalar")));
        // Still the one job from before: an empty list tells the user so and prints nothing.
        QCOMPARE(yazici.jobs().size(), 1);
        QCOMPARE(f.notifier->last().title, QStringLiteral("Boş"));
        QCOMPARE(f.notifier->last().message, QStringLiteral("Vardiyalar için veri yok"));
    }

    void staffAndLeaveCsvFiles()
    {
        RecordingShareService paylasim;
        // Three values that need care in a CSV: quotes inside a field, a text starting with "=",
        // and a negative number kept as text.
        Json tirnak = kisi(1, "Ali \"Baba\" Kaya", true);
        tirnak["telefon"] = "=HYPERLINK(\"x\")";
        tirnak["pozisyon"] = "-5";
        personel({tirnak});
        // Exported twice under the same fixed clock, so both files would get the same name.
        f.run(KurumPersonelExportService::exportPersonelListeCsv());
        f.run(KurumPersonelExportService::exportPersonelListeCsv());
        QCOMPARE(paylasim.shared.size(), 2);
        const QString yol = paylasim.shared[0].files.value(0);
        QCOMPARE(paylasim.shared[0].text, QStringLiteral("Nuvela — personel_listesi"));
        QVERIFY2(yol.startsWith(Paths::appSupport() + u'/'), qPrintable(yol));
        QVERIFY(yol.endsWith(QStringLiteral("/nuvela_personel_listesi_20250314_090500.csv")));
        // The second in the same second keeps the first.
        QVERIFY(
            paylasim.shared[1].files.value(0).endsWith(QStringLiteral("_20250314_090500_(1).csv")));
        // The file is still on disk after sharing and after the second export.
        QVERIFY(QFileInfo::exists(yol));
        const QByteArray csv = paylasim.shared[0].contents.value(0);
        // The file starts with the three bytes of the UTF-8 byte order mark, by which spreadsheet
        // programs recognise the encoding of the Turkish letters.
        QVERIFY(csv.startsWith(
            "\xEF\xBB\xBF\"Ad "
            "Soyad\",\"Pozisyon\",\"Departman\",\"Telefon\",\"E-posta\",\"Maaş\",\"Durum\"\n"));
        // Section 1 is the first row after the header. Inner quotes are doubled, and the text
        // starting with "=" gets an apostrophe in front so that a spreadsheet does not run it as a
        // formula. "-5" stays as it is.
        QCOMPARE(QString::fromUtf8(csv).section(u'\n', 1, 1),
                 QStringLiteral(
                     "\"Ali \"\"Baba\"\" Kaya\",\"-5\",\"İdari İşler\",\"'=HYPERLINK(\"\"x\"\")\","
                     "\"kisi@okul.k12.tr\",\"₺32.500,50\",\"Aktif\""));

        auto izin = f.settled<KurumPersonelIzinController>();
        izin->izinler.set({Json{{"personel_adi", "Ayşe"},
                                {"izin_turu", "yillik"},
                                {"baslangic_tarihi", "2025-03-10"},
                                {"bitis_tarihi", "2025-03-12"},
                                {"durum", "onaylandi"}}});
        // The recorder still notes the file before it fails, so both the contents and the error
        // notice can be checked from one run.
        paylasim.failWith = QStringLiteral("Paylaşım açılamadı");
        f.notifier->clear();
        f.run(KurumPersonelExportService::exportIzinCsv());
        QCOMPARE(paylasim.shared.size(), 3);
        // The record has nothing for the fifth column, which comes out as "0" and is not worked
        // out from the two dates.
        QCOMPARE(QString::fromUtf8(paylasim.shared[2].contents.value(0)).section(u'\n', 1, 1),
                 QStringLiteral(
                     "\"Ayşe\",\"yillik\",\"2025-03-10\",\"2025-03-12\",\"0\",\"onaylandi\""));
        QCOMPARE(f.notifier->last().title, QStringLiteral("Hata"));
        QCOMPARE(f.notifier->last().message,
                 QStringLiteral("CSV dışa aktarma başarısız: Paylaşım açılamadı"));
    }

    void missingModuleSaysSo_data()
    {
        QTest::addColumn<QString>("rapor");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("mesai") << QStringLiteral("Mesai Raporu")
                               << QStringLiteral("Mesai modülü yok");
        QTest::newRow("cikarma") << QStringLiteral("İşten Çıkarma Raporu")
                                 << QStringLiteral("Çıkarma modülü yok");
        QTest::newRow("egitim") << QStringLiteral("Eğitim & Belgeler Raporu")
                                << QStringLiteral("Eğitim modülü yok");
        QTest::newRow("onboarding")
            << QStringLiteral("Onboarding Raporu") << QStringLiteral("Onboarding modülü yok");
        QTest::newRow("bildirim") << QStringLiteral("Bildirim & Talep Raporu")
                                  << QStringLiteral("Bildirim modülü yok");
    }
    void missingModuleSaysSo()
    {
        QFETCH(QString, rapor);
        QFETCH(QString, baslik);
        RecordingPrintService yazici;
        ucKisi();
        // sekmeRaporu() finds the report for a title and raporla() runs it. Only the staff
        // controller was set up, so the report stops with a notice that has a title and an empty
        // message.
        f.run(KurumPersonelExportService::raporla(KurumPersonelExportService::sekmeRaporu(rapor)));
        QCOMPARE(yazici.jobs().size(), 0);
        QCOMPARE(f.notifier->last().title, baslik);
        QCOMPARE(f.notifier->last().message, QString());
    }

    void oneReportAtATimeAndAFailingPrinter()
    {
        BekleyenYazici yazici;
        yazici.acik = true;
        ucKisi();
        // A QCoro task starts running when it is called. The handle is kept so that the report can
        // be waited for later, while the dialog stays open in the meantime.
        QCoro::Task<> ilk = KurumPersonelExportService::exportPozisyonPdf();
        // Keeps the event loop turning until the report has reached the printer; only then is it
        // certain to be under way.
        QTRY_COMPARE(yazici.isler.size(), 1);
        QVERIFY(KurumPersonelExportService::calisiyor());
        // Returns although the dialog is still open, and the job list keeps its single entry.
        f.run(KurumPersonelExportService::exportIzinPdf()); // starts nothing
        QCOMPARE(yazici.isler, QStringList{QStringLiteral("Pozisyon Raporu")});
        // Set before the dialog is released, as printPdf() reads it on leaving its loop.
        yazici.hata = QStringLiteral("Yazıcı bulunamadı");
        yazici.acik = false;
        // The PrintError must end up as a notice and not escape from the report.
        f.run(std::move(ilk));
        // The busy state has to be cleared after a failure too, or no further report could start.
        QVERIFY(!KurumPersonelExportService::calisiyor());
        QCOMPARE(f.notifier->last().title, QStringLiteral("Hata"));
        QCOMPARE(f.notifier->last().message, QStringLiteral("Yazıcı bulunamadı"));
        // The program goes on: the next press prints.
        yazici.hata.clear();
        f.run(KurumPersonelExportService::exportIzinPdf());
        QCOMPARE(yazici.isler.size(), 2);
    }
};

// Q_OBJECT is used in a .cpp here, so the code that moc generates for the class has to be included
// below, after the complete class.
NUVELA_REGISTER_TEST(PersonelRaporlariTest);
#include "personel_raporlari_test.moc"
