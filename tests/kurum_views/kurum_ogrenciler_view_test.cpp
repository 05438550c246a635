#include "ortak_controllers/ortak_fixture.h"
#include "services/memory_credential_store.h"
#include "support/recording_notifier.h"
#include "support/recording_platform.h"
#include "support/scenario_service.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/clock.h"
#include "core/di.h"
#include "core/navigation/ui_animations.h"
#include "models/model_json.h"
#include "modules/kurum/controllers/kurum_auth_controller.h"
#include "modules/kurum/controllers/kurum_kullanici_controller.h"
#include "modules/kurum/views/kullanici_yonetimi/kurum_ogrenciler_gelismis_view.h"
#include "modules/kurum/views/kullanici_yonetimi/ogrenci_csv_dialog.h"
#include "modules/kurum/views/kullanici_yonetimi/ogrenci_dialoglari.h"
#include "modules/kurum/views/kullanici_yonetimi/ogrenci_kart_delegate.h"
#include "modules/kurum/views/kullanici_yonetimi/ogrenci_karti.h"
#include "modules/kurum/views/kullanici_yonetimi/ogrenci_list_model.h"
#include "modules/kurum/views/kullanici_yonetimi/text_utils.h"
#include "services/cache_service.h"
#include "services/credential_store.h"
#include "widgets/busy_button.h"
#include "widgets/overlay/dialog_driver.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QPointer>
#include <QTest>

Q_DECLARE_METATYPE(Json)

// The student screen, its cards and dialogs against the scenario service.
class KurumOgrencilerViewTest : public QObject, OrtakFixture
{
    Q_OBJECT
    std::unique_ptr<RecordingNotifier> notifier;
    std::unique_ptr<ScenarioService> scenario;
    QDateTime now{QDate(2025, 12, 1), QTime(12, 0)};

    static const QString &kOgrenci()
    {
        static const QString path = QStringLiteral("kurum/kurum/kurum_ogrenci_yonetimi.php");
        return path;
    }
    void signIn()
    {
        auto auth = KurumAuthController::bul();
        auth->telefonController = QStringLiteral("2163450012");
        auth->sifreController = QStringLiteral("nuvela123");
        run(auth->login());
        QVERIFY(auth->currentKurum());
    }
    // Clicks the card of `row` where the delegate puts `alan`.
    static void click(KurumOgrencilerGelismisView &v, int row, OgrenciKartDelegate::Alan alan)
    {
        const QModelIndex index = v.model()->index(row);
        const QRect rect = v.list()->visualRect(index);
        const auto g = OgrenciKartDelegate::geometri(rect, v.model()->kart(row));
        const QRect target = alan == OgrenciKartDelegate::Alan::secim ? g.secim : g.menu;
        QTest::mouseClick(v.list()->viewport(), Qt::LeftButton, {}, target.center());
    }

private Q_SLOTS:
    void init()
    {
        setUpAll();
        UiAnimations::setEnabled(false);
        CacheService::init();
        CredentialStore::setInstance(std::make_unique<MemoryCredentialStore>());
        notifier = std::make_unique<RecordingNotifier>();
        Clock::setSource([this] { return now; });
        scenario = std::make_unique<ScenarioService>();
        QString error;
        QVERIFY2(scenario->load(QStringLiteral(NUVELA_SCENARIO_DIR), &error), qPrintable(error));
        scenario->attach(*service);
        signIn();
    }
    void cleanup()
    {
        scenario.reset();
        notifier.reset();
        CredentialStore::setInstance(nullptr);
        tearDownAll();
    }

    void titleCase_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("blanks and capitals") << "  fen   LİSESİ "
                                             << "Fen Lisesi";
        QTest::newRow("dotted i") << "istanbul"
                                  << "İstanbul";
        QTest::newRow("dotless I") << "IŞIK"
                                   << "Işık";
        QTest::newRow("dotted capital") << "İZMİR"
                                        << "İzmir";
        QTest::newRow("dotless small") << "ılgın"
                                       << "Ilgın";
        QTest::newRow("phone") << "0532 123-45 67"
                               << "0532 123-45 67";
        QTest::newRow("iban groups") << "TR33 0006 1005"
                                     << "TR33 0006 1005";
        QTest::newRow("e-mail") << " Ali.Veli@Ornek.com "
                                << "Ali.Veli@Ornek.com";
        QTest::newRow("web") << "http://ORNEK.com"
                             << "http://ORNEK.com";
        QTest::newRow("Http is text") << "Http://ORNEK"
                                      << "Http://ornek";
        QTest::newRow("one letter") << "i"
                                    << "İ";
    }
    void titleCase()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(KullaniciMetin::tCase(in), out);
        QCOMPARE(KullaniciMetin::tCase(Json(42)), QStringLiteral("42"));
        QCOMPARE(KullaniciMetin::tCase(Json()), QString());
    }

    void phoneForms_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("ten digits") << "5321234567"
                                    << "532 123 45 67";
        QTest::newRow("brackets and hyphen") << "(532) 123-4567"
                                             << "532 123 45 67";
        QTest::newRow("grouped") << "532 123 45 67"
                                 << "532 123 45 67";
        QTest::newRow("leading zero kept as typed") << "0532 123 45 67"
                                                    << "0532 123 45 67";
        QTest::newRow("country code kept as typed") << "+90 532 123 4567"
                                                    << "+90 532 123 4567";
        QTest::newRow("short") << "12345"
                               << "12345";
    }
    void phoneForms()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(KullaniciMetin::formatTelefon(in), out);
    }

    void lastSeen_data()
    {
        QTest::addColumn<Json>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << Json() << "Çevrimdışı";
        QTest::newRow("null text") << Json("null") << "Çevrimdışı";
        QTest::newRow("unreadable") << Json("dün akşam") << "Çevrimdışı";
        QTest::newRow("future") << Json("2025-12-01 12:05:00") << "Az önce";
        QTest::newRow("90 s") << Json("2025-12-01T11:58:30") << "1 dk önce";
        QTest::newRow("3 h") << Json("2025-12-01 09:00:00") << "3 sa önce";
        QTest::newRow("25 h") << Json("2025-11-30 11:00:00") << "Dün";
        QTest::newRow("47 h") << Json("2025-11-29 13:00:00") << "Dün";
        QTest::newRow("48 h") << Json("2025-11-29 12:00:00") << "2 gün önce";
        QTest::newRow("8 days") << Json("2025-11-23 12:00:00") << "23.11.25";
    }
    void lastSeen()
    {
        QFETCH(Json, value);
        QFETCH(QString, text);
        QCOMPARE(KullaniciMetin::sonGorulmeKisa(value, now), text);
    }

    void cardFromRow_data()
    {
        QTest::addColumn<Json>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("classLine");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("chips");
        QTest::newRow("null name") << Json{{"id", 1}, {"ad_soyad", nullptr}} << "İsimsiz"
                                   << "İ"
                                   << ""
                                   << "Yeni" << QStringList{};
        QTest::newRow("empty name, custom tag")
            << Json{{"id", 1}, {"ad_soyad", ""}, {"etiket", "burslu"}} << ""
            << "?"
            << ""
            << "burslu" << QStringList{};
        QTest::newRow("class and branch")
            << Json{{"id", 1}, {"ad_soyad", "ALİ"}, {"sinif", 10}, {"sinif_subesi_adi", "a"}}
            << "Ali"
            << "A"
            << "10 • A Şubesi"
            << "Yeni" << QStringList{};
        QTest::newRow("three parents")
            << Json{{"id", 1},
                    {"ad_soyad", "x"},
                    {"etiket", "iyi"},
                    {"veliler",
                     Json::array({Json{{"ad_soyad", "AYŞE KAYA"}, {"telefon", "5321234567"}},
                                  Json{{"ad_soyad", "B"}},
                                  Json{{"ad_soyad", "C"}}})}}
            << "X"
            << "X"
            << ""
            << "İyi" << QStringList{"Ayşe Kaya +2"};
        QTest::newRow("one parent with phone, null parent name ignored")
            << Json{{"id", 1},
                    {"ad_soyad", "x"},
                    {"veli_adi", "Derya"},
                    {"veli_telefon", "5321234567"}}
            << "X"
            << "X"
            << ""
            << "Yeni" << QStringList{"Derya · 532 123 45 67"};
        QTest::newRow("no parent when its name is null")
            << Json{{"id", 1}, {"ad_soyad", "x"}, {"veli_adi", "null"}} << "X"
            << "X"
            << ""
            << "Yeni" << QStringList{};
        QTest::newRow("long note, grade and status")
            << Json{{"id", 1},
                    {"ad_soyad", "x"},
                    {"obp_puani", 88.5},
                    {"anne_baba_durumu", "ayri"},
                    {"bilgi_notu", std::string(41, 'n')}}
            << "X"
            << "X"
            << ""
            << "Yeni" << QStringList{"OBP 88.5", "Anne-Baba Ayrı", QString(40, u'n') + u'…'};
    }
    void cardFromRow()
    {
        QFETCH(Json, row);
        QFETCH(QString, name);
        QFETCH(QString, initial);
        QFETCH(QString, classLine);
        QFETCH(QString, tag);
        QFETCH(QStringList, chips);
        const OgrenciKarti k = OgrenciKarti::from(row, now);
        QCOMPARE(k.ad, name);
        QCOMPARE(k.bas, initial);
        QCOMPARE(k.sinifSatiri, classLine);
        QCOMPARE(k.etiketAdi, tag);
        QStringList texts;
        for (const auto &c : k.cipler)
            texts.append(c.text);
        QCOMPARE(texts, chips);
    }

    void onlineOnlyWhenExactlyTrue()
    {
        for (const Json &value : {Json(1), Json("1"), Json("true")})
            QVERIFY(!OgrenciKarti::from(Json{{"id", 1}, {"is_online", value}}, now).online);
        QCOMPARE(OgrenciKarti::from(Json{{"id", 1}, {"is_online", true}}, now).sonGorulme,
                 QStringLiteral("Çevrimiçi"));
    }

    // The cards of the scenario's students; ticking one turns the floating
    // button into the bulk button; the bulk tag dialog says how many and
    // sends once.
    void screenShowsStudentsAndBulkTags()
    {
        KurumOgrencilerGelismisView view(true);
        view.resize(900, 800);
        view.show();
        QVERIFY(waitUntil([&] { return view.model()->rowCount() == 9; }));
        for (int width : {500, 900, 1400})
            TestSupport::saveScreenshot(&view, QStringLiteral("kurum_ogrenciler"), width, 900);
        QCOMPARE(view.fab()->text(), QStringLiteral("Öğrenci Ekle"));

        click(view, 0, OgrenciKartDelegate::Alan::secim);
        click(view, 3, OgrenciKartDelegate::Alan::secim);
        QCOMPARE(view.fab()->text(), QStringLiteral("Toplu İşlem (2)"));
        QVERIFY(!view.fab()->isHidden());
        TestSupport::saveScreenshot(&view, QStringLiteral("kurum_ogrenciler_secili"), 900, 900);

        auto c = KurumKullaniciController::bul();
        // A ticked student the filter hides is counted in the confirmation.
        c->filterByEtiket(QStringLiteral("iyi"));
        QVERIFY(waitUntil([&] { return view.model()->rowCount() == 1; }));
        QCOMPARE(c->seciliOgrenciler().size(), 2);

        auto *dialog = OgrenciDialoglari::etiket(c, std::nullopt, QString(), &view);
        dialog->show();
        bool summarised = false;
        for (QLabel *label : dialog->findChildren<QLabel *>())
            summarised
                |= label->text()
                   == QStringLiteral("2 öğrenci seçili (1 tanesi şu anki filtrede görünmüyor)");
        QVERIFY(summarised);
        dialog->findChild<QPushButton *>(QStringLiteral("etiket_riskli"))->click();
        TestSupport::saveScreenshot(dialog, QStringLiteral("kurum_ogrenci_toplu_etiket"));
        service->clear();
        dialog->onayButonu()->click();
        QVERIFY(dialog->onayButonu()->isBusy());
        dialog->gonder(); // a second press while busy sends nothing
        QVERIFY(waitUntil([&] { return !dialog->isVisible(); }));
        QCOMPARE(actions(kOgrenci(), QStringLiteral("etiket_guncelle")).size(), 1);
        QCOMPARE(notifier->last().message, QStringLiteral("2 öğrenci için etiket güncellendi"));
        QVERIFY(c->seciliOgrenciler().isEmpty());
        delete dialog;
    }

    void passwordDialogRefusesShortPasswords()
    {
        KurumOgrencilerGelismisView view(true);
        view.show();
        QVERIFY(waitUntil([&] { return view.model()->rowCount() > 0; }));
        auto c = KurumKullaniciController::bul();
        auto *d = OgrenciDialoglari::sifre(c, 101, QStringLiteral("Mert Kaya"), &view);
        d->show();
        auto *field = d->findChild<QLineEdit *>(QStringLiteral("yeniSifre"));
        field->setText(QStringLiteral("  abc  "));
        service->clear();
        d->gonder();
        QCOMPARE(notifier->last().message, QStringLiteral("Şifre en az 4 karakter olmalı"));
        QVERIFY(d->isVisible());
        QCOMPARE(service->requests().size(), 0);
        field->setText(QStringLiteral(" abcd "));
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(waitUntil([&] { return !d->isVisible(); }));
        const auto sent = actions(QStringLiteral("kurum/kurum/kurum_kullanici_yonetimi.php"),
                                  QStringLiteral("sifre_guncelle"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(json::stringAt(sent[0].json, "yeni_sifre"), QStringLiteral("abcd"));
        delete d;
    }

    // The form checks before it sends, sends once while busy, and an edit
    // sends an emptied phone as cleared.
    void studentFormAddsAndEdits()
    {
        KurumOgrencilerGelismisView view(true);
        view.resize(900, 800);
        view.show();
        QVERIFY(waitUntil([&] { return view.model()->rowCount() == 9; }));
        view.fab()->click();
        // The dialog deletes itself once it closes.
        QPointer<OgrenciIslemDialog> d
            = view.findChild<OgrenciIslemDialog *>(QStringLiteral("ogrenciFormu"));
        QVERIFY(d);
        for (int width : {500, 900, 1400})
            TestSupport::saveScreenshot(d, QStringLiteral("kurum_ogrenci_formu"), width, 760);
        d->findChild<QLineEdit *>(QStringLiteral("adSoyad"))->setText(QStringLiteral(" Ela Su "));
        service->clear();
        d->gonder();
        QCOMPARE(notifier->last().message, QStringLiteral("Şifre en az 4 karakter olmalı"));
        QCOMPARE(actions(kOgrenci(), QStringLiteral("ogrenci_ekle")).size(), 0);
        d->findChild<QLineEdit *>(QStringLiteral("sifre"))->setText(QStringLiteral("abcd"));
        // The class takes the institution's class level of its name and offers its branches.
        auto *kademe = d->findChild<QComboBox *>(QStringLiteral("kademe"));
        auto *sinif = d->findChild<QComboBox *>(QStringLiteral("sinif"));
        auto *sube = d->findChild<QComboBox *>(QStringLiteral("sube"));
        kademe->setCurrentIndex(kademe->findData(QStringLiteral("lise")));
        sinif->setCurrentIndex(sinif->findData(QStringLiteral("9. Sınıf")));
        QVERIFY(waitUntil([&] { return sube->count() == 3; })); // none, A, B
        sube->setCurrentIndex(sube->findText(QStringLiteral("B")));
        d->gonder();
        d->gonder(); // a second press while busy sends nothing
        QVERIFY(waitUntil([&] { return !d || !d->isVisible(); }));
        const auto added = actions(kOgrenci(), QStringLiteral("ogrenci_ekle"));
        QCOMPARE(added.size(), 1);
        QCOMPARE(json::stringAt(added[0].json, "ad_soyad"), QStringLiteral("Ela Su"));
        QVERIFY(!json::has(added[0].json, "telefon"));
        QCOMPARE(json::intAt(added[0].json, "sinif_duzeyi_id"), 1);
        QCOMPARE(json::intAt(added[0].json, "sinif_subesi_id"), 12);
        QCOMPARE(json::stringAt(added[0].json, "sinif"), QStringLiteral("9. Sınıf"));
        QCOMPARE(notifier->last().message, QStringLiteral("Öğrenci eklendi"));

        view.handleOgrenciMenu(0, QStringLiteral("duzenle"));
        d = view.findChild<OgrenciIslemDialog *>(QStringLiteral("ogrenciFormu"));
        QVERIFY(d && d->isVisible());
        auto *ad = d->findChild<QLineEdit *>(QStringLiteral("adSoyad"));
        QCOMPARE(ad->text(), ModelJson::text(view.model()->row(0), "ad_soyad"));
        d->findChild<QLineEdit *>(QStringLiteral("telefon"))->clear();
        service->clear();
        d->gonder();
        QVERIFY(waitUntil([&] { return !d || !d->isVisible(); }));
        const auto edited = actions(kOgrenci(), QStringLiteral("ogrenci_guncelle"));
        QCOMPARE(edited.size(), 1);
        QVERIFY(json::has(edited[0].json, "telefon"));
        QVERIFY(json::member(edited[0].json, "telefon").is_null());
        QVERIFY(!json::has(edited[0].json, "sifre"));
        QCOMPARE(notifier->last().message, QStringLiteral("Öğrenci güncellendi"));
    }

    void deleteAsksFirstAndReloads()
    {
        KurumOgrencilerGelismisView view(true);
        view.show();
        QVERIFY(waitUntil([&] { return view.model()->rowCount() == 9; }));
        int row = -1;
        for (int r = 0; r < view.model()->rowCount(); ++r) {
            if (view.model()->kart(r).id == 104)
                row = r;
        }
        QVERIFY(row >= 0);
        service->clear();
        view.handleOgrenciMenu(row, QStringLiteral("sil"));
        auto *d = view.findChild<OgrenciIslemDialog *>(QStringLiteral("ogrenciSilDialog"));
        QVERIFY(d);
        QCOMPARE(service->requests().size(), 0); // nothing before the answer
        d->onayButonu()->click();
        QVERIFY(waitUntil([&] { return view.model()->rowCount() == 8; }, 5000));
        QCOMPARE(notifier->last().title, QStringLiteral("Silindi"));
    }

    // Nothing is sent before "Ekle"; then the kept rows go in one request
    // and the list shows them.
    void csvImportConfirmsAndSendsOnce()
    {
        KurumOgrencilerGelismisView view(true);
        view.show();
        QVERIFY(waitUntil([&] { return view.model()->rowCount() == 9; }));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("yeni_ogrenciler.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("ad_soyad;sifre;telefon;etiket\r\nSelin Koç;abcd;05321112233;iyi\r\n"
                   "Baran Uç;12;;\r\nNil Su;efgh;;\r\n");
        file.close();
        RecordingFileDialogs pickers;
        pickers.setNextOpen({path});
        service->clear();
        OgrenciCsvDialog *d = OgrenciCsvDialog::ac(KurumKullaniciController::bul(), &view);
        QVERIFY(d);
        QCOMPARE(d->findChild<QLabel *>(QStringLiteral("csvSayisi"))->text(),
                 QStringLiteral("2 öğrenci eklenecek. Devam edilsin mi?"));
        QVERIFY(d->findChild<QPlainTextEdit *>(QStringLiteral("csvHatalari"))
                    ->toPlainText()
                    .contains(QStringLiteral("Satır 3: şifre en az 4 karakter olmalı")));
        TestSupport::saveScreenshot(d, QStringLiteral("kurum_ogrenci_csv_onay"));
        QCOMPARE(service->requests().size(), 0);
        d->onayButonu()->click();
        d->gonder();
        QVERIFY(waitUntil([&] { return view.model()->rowCount() == 11; }, 5000));
        const auto sent = actions(kOgrenci(), QStringLiteral("toplu_ogrenci_ekle"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(json::listAt(sent[0].json, "ogrenciler").size(), size_t(2));
        QCOMPARE(json::stringAt(sent[0].json, "dosya_adi"), QStringLiteral("yeni_ogrenciler.csv"));
        QCOMPARE(json::stringAt(json::listAt(sent[0].json, "ogrenciler")[0], "telefon"),
                 QStringLiteral("05321112233"));
        QCOMPARE(notifier->last().title, QStringLiteral("Tamamlandı ✅"));
        QCOMPARE(notifier->last().message, QStringLiteral("2 öğrenci eklendi"));
    }

    void csvWithAWrongHeaderOpensNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("liste.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("isim,sifre\nAli,abcd\n");
        file.close();
        RecordingFileDialogs pickers;
        pickers.setNextOpen({path});
        QWidget parent;
        service->clear();
        QVERIFY(!OgrenciCsvDialog::ac(KurumKullaniciController::bul(), &parent));
        QCOMPARE(notifier->last().message,
                 QStringLiteral("CSV başlık satırında \"ad_soyad\" sütunu yok."));
        QCOMPARE(service->requests().size(), 0);
    }

    void cardsFollowTheWidth()
    {
        KurumOgrencilerGelismisView view(true);
        view.resize(500, 900);
        view.show();
        QVERIFY(waitUntil([&] { return view.model()->rowCount() == 9; }));
        int row = -1;
        for (int r = 0; r < view.model()->rowCount(); ++r) {
            if (view.model()->kart(r).id == 101)
                row = r;
        }
        const auto height = [&] {
            return view.list()->visualRect(view.model()->index(row)).height();
        };
        const int narrow = height();
        view.resize(1400, 900);
        QVERIFY(waitUntil([&] { return height() < narrow; }));
        const QRect rect = view.list()->visualRect(view.model()->index(row));
        QCOMPARE(rect.height(),
                 OgrenciKartDelegate::geometri(rect, view.model()->kart(row)).kart.height() + 10);
    }

    // A dialog closed while its request is in flight: the late reply
    // touches nothing that is gone, and the next page works.
    void dialogDroppedWhileItsRequestRuns()
    {
        auto c = KurumKullaniciController::bul();
        FakeService::Reply slow = FakeService::json(Json{{"success", true}});
        slow.delay = std::chrono::milliseconds(400);
        service->enqueue(QStringLiteral("kurum/kurum/kurum_ogrenci_yonetimi.php"), slow);
        auto *page = new KurumOgrencilerGelismisView(true);
        page->show();
        auto *d = OgrenciDialoglari::dersAta(c, 101, QStringLiteral("Mert Koç"), page);
        d->show();
        d->findChild<QLineEdit *>(QStringLiteral("dersAdi"))->setText(QStringLiteral("Fizik"));
        d->gonder();
        QVERIFY(d->onayButonu()->isBusy());
        delete page; // takes the dialog with it
        QTest::qWait(600);
        QCOMPARE(notifier->last().message, QStringLiteral("Ders atandı"));
        KurumOgrencilerGelismisView next(true);
        next.show();
        QVERIFY(waitUntil([&] { return next.model()->rowCount() == 9; }));
    }

    void emptyListShowsTheEmptyState()
    {
        service->script(kOgrenci(), data(Json::array()));
        KurumOgrencilerGelismisView view(false);
        view.resize(900, 700);
        view.show();
        auto *empty = view.findChild<QWidget *>(QStringLiteral("ogrenciBos"));
        QVERIFY(waitUntil([&] { return empty->isVisible(); }));
        TestSupport::saveScreenshot(&view, QStringLiteral("kurum_ogrenciler_bos"), 900, 700);
    }
};

NUVELA_REGISTER_TEST(KurumOgrencilerViewTest);
#include "kurum_ogrenciler_view_test.moc"
