// The reports tab: the reports' plain text of values, the CSV and JSON
// copies and the text report as texts; then the tab over the scenario: its
// 22 cards with live counts, the summary boxes and "Kopyala", the copies
// through the clipboard with their snackbars, a card's PDF, one copy at a
// time, a big generic report with progress that is cancelled by leaving the
// tab, and the tab at three widths.
#include "kurum_sayfa_fixture.h"
#include "personel_sekme.h"
#include "support/recording_clipboard.h"
#include "support/recording_print_service.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "modules/kurum/controllers/kurum_personel_analitik_controller.h"
#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/controllers/kurum_personel_export_service.h"
#include "modules/kurum/controllers/kurum_personel_mesai_controller.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/personel_modulu/tabs/ik_analitik_tab.h"
#include "modules/kurum/views/personel_modulu/tabs/raporlama_tab.h"

#include <QLabel>
#include <QSignalSpy>

namespace {
// Finds a card's model row by its title, or -1 when no card has it. Tests keep the result across
// changes to the lists, which alter a card's count but not its place.
int kartSirasi(const OfisSayfaView &tab, const QString &baslik)
{
    for (int i = 0; i < tab.model()->rowCount(); ++i) {
        if (json::stringAt(tab.model()->row(i), "baslik") == baslik)
            return i;
    }
    return -1;
}
} // namespace

// The first tests call RaporlamaTab's static text functions directly, with no page open. The later
// ones open the tab and check what reaches the clipboard and the printer, partly against those
// same functions. The running flags, kopyaSuruyor and calisiyor, are static and so not tied to one
// tab, which is why tests wait for them to fall before going on.
class PersonelRaporlamaTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT

    static RaporlamaTab *raporlamaAc(QWidget &home)
    {
        // Ready means all 22 cards are in and the summary boxes are visible. The boxes are looked
        // up on every check and may be null, since they need not exist yet when the cards do.
        return personelSekmesi<RaporlamaTab>(home, 14, [](const RaporlamaTab &t) {
            const auto *ozet = t.findChild<QWidget *>(QStringLiteral("ozetKutulari"));
            return t.model()->rowCount() == 22 && ozet && ozet->isVisible();
        });
    }

private Q_SLOTS:
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    void degerMetni_data()
    {
        // The "json" column holds JSON source that the test parses, so each row also fixes the
        // type: 1500 is read as a whole number and 1500.0 as a real.
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("metin");
        QTest::newRow("text") << R"("Yılmaz, Ali")" << "Yılmaz, Ali";
        QTest::newRow("whole") << "1500" << "1500";
        QTest::newRow("negative whole") << "-3" << "-3";
        QTest::newRow("real keeps a decimal") << "1500.0" << "1500.0";
        // The shortest digits that read back as the same number, not the longer expansion of the
        // stored binary value.
        QTest::newRow("real shortest") << "0.1" << "0.1";
        QTest::newRow("true") << "true" << "true";
        QTest::newRow("false") << "false" << "false";
        QTest::newRow("null") << "null" << "";
        QTest::newRow("list") << "[1, 2]" << "[1, 2]";
        // Not JSON: keys and texts inside a map lose their quotes, and nested values follow the
        // same rules.
        QTest::newRow("map") << R"({"a": 1, "b": [true]})" << "{a: 1, b: [true]}";
    }
    void degerMetni()
    {
        QFETCH(QString, json);
        QFETCH(QString, metin);
        QCOMPARE(RaporlamaTab::degerMetni(Json::parse(json.toStdString())), metin);
    }

    // Quoting only where a comma, a quote or a line break asks; the header as
    // it is; a later row's extra key is left out; the formula guard on text,
    // not on numbers.
    void csvMetni()
    {
        // The columns come from the first row, which is why "fazla" in the second has no place.
        // The third row lacks "not" and has a null "tutar"; both become empty cells, giving
        // "Şükrü,,".
        const QList<Json> satirlar{
            Json{{"ad", "Yılmaz, Ali"}, {"not", "dedi \"evet\""}, {"tutar", -250}},
            Json{{"ad", "Ayşe\nÇelik"}, {"not", "=HYPERLINK(1)"}, {"tutar", 12.5}, {"fazla", "x"}},
            Json{{"ad", "Şükrü"}, {"tutar", nullptr}},
        };
        // Inner quotes are doubled and the cell wrapped, so dedi "evet" becomes "dedi ""evet""".
        // The text starting with = gets an apostrophe in front, while -250 stays bare because it
        // is a number, although it starts with a sign. Each line, the last included, ends in a
        // line feed.
        QCOMPARE(RaporlamaTab::csvMetni(satirlar),
                 QStringLiteral("ad,not,tutar\n"
                                "\"Yılmaz, Ali\",\"dedi \"\"evet\"\"\",-250\n"
                                "\"Ayşe\nÇelik\",'=HYPERLINK(1),12.5\n"
                                "Şükrü,,\n"));
        // Without a first row there are no columns, so even the header is missing.
        QCOMPARE(RaporlamaTab::csvMetni({}), QString());
    }

    void jsonMetni()
    {
        // Covers the edge cases of the layout: two-space indents, empty lists and maps kept on one
        // line, Turkish letters left unescaped and no line feed at the end.
        const QList<Json> satirlar{Json{{"ad", "Şükrü"}, {"liste", Json::array()}}, Json{{"b", Json::object()}, {"x", 1}}};
        QCOMPARE(RaporlamaTab::jsonMetni(satirlar),
                 QStringLiteral("[\n  {\n    \"ad\": \"Şükrü\",\n    \"liste\": []\n  },\n  {\n    \"b\": {},\n"
                                "    \"x\": 1\n  }\n]"));
        QCOMPARE(RaporlamaTab::jsonMetni({}), QStringLiteral("[]"));
    }

    // Thirteen lines at a fixed clock: a missing key says "-", the average
    // as it was sent, the totals with two decimals.
    void ozetRaporMetni()
    {
        // The average is given as text on purpose: "4.256" must come out unrounded, though the
        // tab's summary box shows two decimals. No key is given for the contracts line, so that
        // line ends in "-".
        const Json ozet{{"aktif", 11}, {"pasif", 1}, {"turnover", 8.3}, {"ort_performans", "4.256"},
                        {"devamsizlik_gun", 6}, {"aktif_onboarding", 2}, {"bekleyen_talep", 1},
                        {"sertifika_dolacak", 1}};
        // The time is passed in rather than read from the clock, so the whole text can be
        // compared. Single digits are padded and the milliseconds kept: 09:05:07.123.
        const QDateTime an(QDate(2025, 3, 4), QTime(9, 5, 7, 123));
        const QString metin = RaporlamaTab::ozetRaporMetni(ozet, 12345.678, 250, an);
        QCOMPARE(metin,
                 QStringLiteral("═══ İK YÖNETİCİ ÖZET RAPORU ═══\n"
                                "Tarih: 2025-03-04 09:05:07.123\n"
                                "Aktif Personel: 11\n"
                                "Pasif/Ayrılan: 1\n"
                                "Turnover: 8.3%\n"
                                "Ort. Performans: 4.256\n"
                                "Devamsızlık (yıllık gün): 6\n"
                                "Toplam Net Maaş: 12345.68 ₺\n"
                                "Toplam İşveren Maliyet: 250.00 ₺\n"
                                "Aktif Onboarding: 2\n"
                                "Bekleyen Talep: 1\n"
                                "Sertifika Dolacak (30g): 1\n"
                                "Sözleşme Yaklaşan (60g): -\n"));
    }

    // The 22 cards with the rows of their lists; the summary's boxes; the
    // copies on the clipboard once each with their snackbars.
    void cardsSummaryAndCopies()
    {
        // Keeps every copied text in order, so the size of texts() counts the copies made so far.
        // Declared before the home, it is destroyed after it.
        RecordingClipboard pano;
        auto home = openHome(28, 1400);
        RaporlamaTab *tab = raporlamaAc(*home);
        QVERIFY(tab);
        const auto p = KurumPersonelController::bul();
        const int liste = kartSirasi(*tab, QStringLiteral("Personel Listesi"));
        QCOMPARE(liste, 0);
        QCOMPARE(json::intAt(tab->model()->row(liste), "sayi"), qint64(p->personeller().size()));
        QCOMPARE(json::stringAt(tab->model()->row(21), "baslik"), QStringLiteral("İK Genel Özet"));

        // A count follows its list.
        const auto m = KurumPersonelMesaiController::bul();
        const int vardiya = kartSirasi(*tab, QStringLiteral("Vardiyalar"));
        // The list is emptied only after loading has ended; otherwise a late answer could fill it
        // again and the count would not stay 0.
        QTRY_VERIFY(!m->yukleniyor());
        m->vardiyalar.set({});
        QTRY_COMPARE(json::intAt(tab->model()->row(vardiya), "sayi"), qint64(0));

        QStringList degerler;
        // The boxes share one object name and are told apart by their order: index 0 is the active
        // staff and index 2 the average performance.
        for (auto *l : tab->findChildren<QLabel *>(QStringLiteral("ozetKutusuDegeri")))
            degerler << l->text();
        const Json &a = KurumPersonelAnalitikController::bul()->analitik();
        QCOMPARE(degerler.size(), qsizetype(8));
        QCOMPARE(degerler.value(0), RaporlamaTab::degerMetni(json::member(a, "aktif")));
        // The average can be missing, and then the box shows "-" instead of a number.
        const auto perf = IkAnalitikTab::reelYaDaYok(json::member(a, "ort_performans"));
        QCOMPARE(degerler.value(2), perf ? QString::number(*perf, 'f', 2) : QStringLiteral("-"));

        auto *kopyala = tab->findChild<QAbstractButton *>(QStringLiteral("ozetKopyala"));
        QVERIFY(kopyala);
        kopyala->click();
        QTRY_COMPARE(pano.texts().size(), qsizetype(1));
        QVERIFY(pano.text().startsWith(QStringLiteral("═══ İK YÖNETİCİ ÖZET RAPORU ═══\nTarih: ")));
        // The report's thirteen lines each end in a line feed, as in the fixed-clock test. The
        // date varies here, so only the start and the line count are checked.
        QCOMPARE(pano.text().count(u'\n'), qsizetype(13));
        QCOMPARE(notifier->last().title, QStringLiteral("✅ Kopyalandı"));
        QCOMPARE(notifier->last().message, QStringLiteral("Yönetici özet raporu panoya kopyalandı"));

        tab->satirEylemiIste(liste, QStringLiteral("csv"));
        QTRY_COMPARE(pano.texts().size(), qsizetype(2));
        QCOMPARE(notifier->last().message, QStringLiteral("Personel Listesi (%1 satır) CSV").arg(p->personeller().size()));
        // The copy holds the whole staff list, in the same text that csvMetni gives for it.
        QCOMPARE(pano.text(), RaporlamaTab::csvMetni(p->personeller()));
        // A summary's copy is the staff rows.
        tab->satirEylemiIste(kartSirasi(*tab, QStringLiteral("Departman Özeti")), QStringLiteral("csv"));
        QTRY_COMPARE(pano.texts().size(), qsizetype(3));
        // Index 1 is the staff list's CSV copied just before, so the two cards must give identical
        // text.
        QCOMPARE(pano.texts()[2], pano.texts()[1]);

        // An empty list: "Boş" for CSV, "[]" for JSON.
        notifier->clear();
        tab->satirEylemiIste(vardiya, QStringLiteral("csv"));
        QTRY_VERIFY(!notifier->snackbars().isEmpty());
        QCOMPARE(notifier->last().title, QStringLiteral("Boş"));
        QCOMPARE(notifier->last().message, QStringLiteral("Vardiyalar için veri yok"));
        // Still three: an empty CSV must not overwrite what the clipboard holds.
        QCOMPARE(pano.texts().size(), qsizetype(3));
        // JSON treats the same empty list differently, since "[]" is a complete document and worth
        // copying.
        tab->satirEylemiIste(vardiya, QStringLiteral("json"));
        QTRY_COMPARE(pano.texts().size(), qsizetype(4));
        QCOMPARE(pano.text(), QStringLiteral("[]"));
        QCOMPARE(notifier->last().message, QStringLiteral("Vardiyalar (0 satır) JSON"));

        // One copy at a time: a second press while one runs starts nothing.
        tab->satirEylemiIste(liste, QStringLiteral("json"));
        // Pressed before control returns to the event loop, while the first copy is still running.
        // It is dropped, not queued, so the count ends at 5 rather than 6.
        tab->satirEylemiIste(kartSirasi(*tab, QStringLiteral("Talepler")), QStringLiteral("json"));
        QTRY_VERIFY(!RaporlamaTab::kopyaSuruyor());
        // A wrongly queued second copy would come after the flag has fallen, so a little more time
        // is given for it to show.
        QTest::qWait(50);
        QCOMPARE(pano.texts().size(), qsizetype(5));
        QVERIFY(pano.text().startsWith(QStringLiteral("[\n  {\n")));
    }

    // A card's PDF runs its report; a card without one prints the generic
    // report of its rows; an empty one says "Boş".
    void cardPdf()
    {
        RecordingPrintService yazici;
        auto home = openHome(28, 1400);
        RaporlamaTab *tab = raporlamaAc(*home);
        QVERIFY(tab);
        tab->satirEylemiIste(kartSirasi(*tab, QStringLiteral("Sigorta Kayıtları")), QStringLiteral("pdf"));
        QTRY_COMPARE(yazici.jobs().size(), qsizetype(1));
        // A card with its own report prints under that report's name, "Sigorta Raporu", not under
        // the card's title. The generic report further down uses the title, "Vardiyalar".
        QCOMPARE(yazici.jobs()[0].jobName, QStringLiteral("Sigorta Raporu"));
        QVERIFY(yazici.jobs()[0].pdf.startsWith("%PDF"));
        // A recorded job does not by itself mean the export has ended, so the next press waits
        // until the service is idle.
        QTRY_VERIFY(!KurumPersonelExportService::calisiyor());
        const int vardiya = kartSirasi(*tab, QStringLiteral("Vardiyalar"));
        // The generic report needs rows, so this part runs only when the scenario's shifts are not
        // empty.
        if (json::intAt(tab->model()->row(vardiya), "sayi") > 0) {
            tab->satirEylemiIste(vardiya, QStringLiteral("pdf"));
            QTRY_COMPARE(yazici.jobs().size(), qsizetype(2));
            QCOMPARE(yazici.jobs()[1].jobName, QStringLiteral("Vardiyalar"));
            QTRY_VERIFY(!KurumPersonelExportService::calisiyor());
        }
        QTRY_VERIFY(!KurumPersonelMesaiController::bul()->yukleniyor());
        KurumPersonelMesaiController::bul()->vardiyalar.set({});
        // One or two jobs may exist by now, depending on the shifts above, so the number is
        // remembered instead of written out.
        const qsizetype once = yazici.jobs().size();
        tab->satirEylemiIste(vardiya, QStringLiteral("pdf"));
        QTRY_COMPARE(notifier->last().title, QStringLiteral("Boş"));
        QCOMPARE(notifier->last().message, QStringLiteral("Vardiyalar için veri yok"));
        QCOMPARE(yazici.jobs().size(), once);
    }

    // A big generic report shows its progress; leaving the module stops it
    // and nothing is printed afterwards.
    void bigReportCancelledByLeaving()
    {
        RecordingPrintService yazici;
        auto home = openHome(28, 1400);
        RaporlamaTab *tab = raporlamaAc(*home);
        QVERIFY(tab);
        QList<Json> satirlar;
        // 20000 rows keep the report running long enough for the page to be closed in the middle
        // of it. The staff ids repeat from 0 to 199, and 08:00 to 17:00 is 9 x 60 = 540 minutes.
        for (int i = 0; i < 20000; ++i)
            satirlar.append(Json{{"id", i}, {"personel_id", i % 200}, {"giris", "2025-03-04 08:00:00"},
                                 {"cikis", "2025-03-04 17:00:00"}, {"dakika", 540}});
        KurumPersonelMesaiController::bul()->mesaiKayitlari.set(satirlar);
        // The spy is set up before the start, or the first progress change could be missed.
        QSignalSpy ilerleme(KurumPersonelExportService::ilerleme().notifier(), &RxSignal::changed);
        // Started without waiting for the end. The running flag must already be set when this
        // returns, as the next check shows.
        Guarded::start(KurumPersonelExportService::exportGenericPdf(satirlar, QStringLiteral("Mesai Kayıtları")));
        QVERIFY(KurumPersonelExportService::calisiyor());
        QTRY_VERIFY(tab->findChild<QWidget *>(QStringLiteral("raporIptal")) &&
                    tab->findChild<QWidget *>(QStringLiteral("raporIptal"))->isVisible());
        // Destroys the page and the tab with it, which is what has to stop the report. The tab
        // pointer dangles from here on, so the remaining checks use only the static service, the
        // spy and the printer.
        home.reset();
        // Stopping need not be immediate. The 120 seconds are an upper limit; the wait ends as
        // soon as the flag falls.
        QTRY_VERIFY_WITH_TIMEOUT(!KurumPersonelExportService::calisiyor(), 120000);
        QVERIFY(ilerleme.size() >= 1);
        QCOMPARE(yazici.jobs().size(), qsizetype(0));
        // The progress text must be cleared after a stop too, or a tab opened later would show a
        // report that no longer runs.
        QCOMPARE(KurumPersonelExportService::ilerleme()(), QString());
    }

    // The same report left to run reaches the print dialog; the cancel
    // button stops a second one.
    void bigReportRunsAndCancels()
    {
        // No page is opened here: the export service works without the tab, and iptal is called
        // directly instead of through the button.
        RecordingPrintService yazici;
        QList<Json> satirlar;
        for (int i = 0; i < 3000; ++i)
            satirlar.append(Json{{"id", i}, {"ad", "Ayşe Çelik"}, {"dakika", 540}});
        Guarded::start(KurumPersonelExportService::exportGenericPdf(satirlar, QStringLiteral("Mesai Kayıtları")));
        QTRY_COMPARE_WITH_TIMEOUT(yazici.jobs().size(), qsizetype(1), 120000);
        QTRY_VERIFY(!KurumPersonelExportService::calisiyor());
        Guarded::start(KurumPersonelExportService::exportGenericPdf(satirlar, QStringLiteral("Mesai Kayıtları")));
        // Called right after the start, before the event loop gets another turn, so the report is
        // stopped at its very beginning.
        KurumPersonelExportService::iptal();
        QTRY_VERIFY(!KurumPersonelExportService::calisiyor());
        // The one job is from the first run; the stopped report added none.
        QCOMPARE(yazici.jobs().size(), qsizetype(1));
    }

    void screenshots_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("500") << 500;
        QTest::newRow("900") << 900;
        QTest::newRow("1400") << 1400;
    }
    void screenshots()
    {
        QFETCH(int, width);
        auto home = openHome(28, width);
        RaporlamaTab *tab = raporlamaAc(*home);
        QVERIFY(tab);
        // Lets pending updates finish, so the picture shows the final layout.
        settle();
        TestSupport::saveScreenshot(home.get(), QStringLiteral("personel_raporlama"), width, 900);
    }
};

NUVELA_REGISTER_TEST(PersonelRaporlamaTest);
#include "personel_raporlama_test.moc"
