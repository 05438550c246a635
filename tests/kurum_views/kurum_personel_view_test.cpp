#include "ortak_controllers/ortak_fixture.h"
#include "services/memory_credential_store.h"
#include "support/json_metatype.h"
#include "support/recording_notifier.h"
#include "support/scenario_service.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/clock.h"
#include "core/navigation/ui_animations.h"
#include "models/model_json.h"
#include "modules/kurum/controllers/kurum_auth_controller.h"
#include "modules/kurum/controllers/kurum_kullanici_controller.h"
#include "modules/kurum/views/kullanici_yonetimi/filtre_cipleri.h"
#include "modules/kurum/views/kullanici_yonetimi/kurum_kullanici_yonetimi_view.h"
#include "modules/kurum/views/kullanici_yonetimi/kurum_ogrenciler_gelismis_view.h"
#include "modules/kurum/views/kullanici_yonetimi/kurum_personel_sayfalari.h"
#include "modules/kurum/views/kullanici_yonetimi/ogrenci_dialoglari.h"
#include "modules/kurum/views/kullanici_yonetimi/personel_dialoglari.h"
#include "modules/kurum/views/kullanici_yonetimi/personel_form_dialog.h"
#include "modules/kurum/views/kullanici_yonetimi/personel_kart_delegate.h"
#include "modules/kurum/views/kullanici_yonetimi/personel_karti.h"
#include "modules/kurum/views/kullanici_yonetimi/personel_list_model.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "services/cache_service.h"
#include "services/credential_store.h"
#include "widgets/busy_button.h"
#include "widgets/shell/tap_target.h"
#include "widgets/stat_card.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

Q_DECLARE_METATYPE(FiltreCipleri::Durum)

// The staff lists, their cards, dialogs and form, and the four-tab
// user-management page against the scenario service.
class KurumPersonelViewTest : public QObject, OrtakFixture
{
    Q_OBJECT
    std::unique_ptr<RecordingNotifier> notifier;
    std::unique_ptr<ScenarioService> scenario;
    static inline const QString kStaff = QStringLiteral("kurum/kurum/kurum_personel_yonetimi.php");

    void signIn()
    {
        auto auth = KurumAuthController::bul();
        auth->telefonController = QStringLiteral("2163450012");
        auth->sifreController = QStringLiteral("nuvela123");
        run(auth->login());
        QVERIFY(auth->currentKurum());
    }
    QList<FakeService::Request> sent(const QString &action) const
    {
        QList<FakeService::Request> out;
        for (const auto &r : service->requests()) {
            if (r.path.endsWith(kStaff) && json::stringAt(r.json, "action") == action)
                out.append(r);
        }
        return out;
    }
    static QStringList texts(const QList<OgrenciKarti::Cip> &chips)
    {
        QStringList out;
        for (const auto &c : chips)
            out << c.text;
        return out;
    }
    void settle()
    {
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(5);
        }
    }

private Q_SLOTS:
    void init()
    {
        setUpAll();
        UiAnimations::setEnabled(false);
        CacheService::init();
        CredentialStore::setInstance(std::make_unique<MemoryCredentialStore>());
        notifier = std::make_unique<RecordingNotifier>();
        // Later than every stamp of the scenario, so that a change moves the newest one.
        Clock::setSource([] { return QDateTime(QDate(2026, 3, 2), QTime(9, 0)); });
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

    // A kept card is copied while nothing it shows changed, and drawn again
    // with the new look once its record, width or tick changed.
    void keptCardFollowsItsRow_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("drawnAgain");
        QTest::newRow("nothing") << QStringLiteral("nothing") << false;
        QTest::newRow("same record again") << QStringLiteral("same") << false;
        QTest::newRow("name") << QStringLiteral("name") << true;
        QTest::newRow("tag") << QStringLiteral("tag") << true;
        QTest::newRow("width") << QStringLiteral("width") << true;
        QTest::newRow("tick") << QStringLiteral("tick") << true;
    }
    void keptCardFollowsItsRow()
    {
        QFETCH(QString, change);
        QFETCH(bool, drawnAgain);
        const Json row{{"id", 7},
                       {"ad_soyad", "Ayşe Yılmaz"},
                       {"telefon", "05321234567"},
                       {"brans", "Fizik"},
                       {"etiket", "iyi"}};
        PersonelListModel model(PersonelRolKonfig::ogretmen());
        model.setRows({row});
        PersonelKartDelegate delegate;
        QImage shown(1000, 200, QImage::Format_ARGB32_Premultiplied);
        int width = 900;
        const auto paint = [&] {
            shown.fill(Qt::transparent);
            QPainter p(&shown);
            QStyleOptionViewItem option;
            option.rect = QRect(0, 0, width, 160);
            delegate.paint(&p, option, model.index(0));
            return shown.copy();
        };
        const QImage before = paint();
        QCOMPARE(delegate.cizimSayisi(), 1);
        Json changed = row;
        if (change == QLatin1String("same"))
            model.setRows({row});
        else if (change == QLatin1String("name"))
            changed["ad_soyad"] = "Ayşe Kaya";
        else if (change == QLatin1String("tag"))
            changed["etiket"] = "riskli";
        else if (change == QLatin1String("width"))
            width = 700;
        else if (change == QLatin1String("tick"))
            model.setSecili({7});
        if (changed != row)
            model.setRows({changed});
        const QImage after = paint();
        QCOMPARE(delegate.cizimSayisi(), drawnAgain ? 2 : 1);
        QCOMPARE(after != before, drawnAgain);
    }

    // What the role's record makes of a row: the subtitle and the chips.
    void roleRecords_data()
    {
        QTest::addColumn<QString>("rol");
        QTest::addColumn<Json>("row");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QStringList>("chips");
        QTest::newRow("teacher without own keys")
            << "ogretmen" << Json{{"id", 1}} << "Öğretmen" << QStringList{};
        QTest::newRow("teacher school only, unknown level, zero salary")
            << "ogretmen"
            << Json{{"okul_adi", "fen lisesi"},
                    {"kademe", "tum_kademeler"},
                    {"maas", "0.00"},
                    {"deneyim_yili", 3.0},
                    {"sehir", "ankara"},
                    {"ilce", "çankaya"}}
            << "Fen Lisesi" << QStringList{"tum_kademeler", "Fen Lisesi", "Çankaya/Ankara"};
        QTest::newRow("teacher branch and school, counts")
            << "ogretmen"
            << Json{{"brans", "matematik"},
                    {"okul_adi", "Fen Lisesi"},
                    {"ogrenci_sayisi", "12"},
                    {"maas", "0.0"},
                    {"onay_durumu", "onaylandi"}}
            << "Matematik • Fen Lisesi"
            << QStringList{"Matematik", "Fen Lisesi", "12 Öğrenci", "0.0₺"};
        QTest::newRow("parent with two children")
            << "veli" << Json{{"cocuk_sayisi", 2}, {"iletisim_tercihi", "posta"}} << "2 Çocuk"
            << QStringList{"Posta"};
        QTest::newRow("parent relation and job")
            << "veli"
            << Json{{"yakinlik", "anne"},
                    {"meslek", "mühendis"},
                    {"cinsiyet", "kadin"},
                    {"iletisim_tercihi", "whatsapp"},
                    {"onay_durumu", "beklemede"},
                    {"grup_adi", "aile birliği"}}
            << "Anne • Mühendis"
            << QStringList{"Kadın", "Mühendis", "Anne", "WhatsApp", "Beklemede", "Aile Birliği"};
        QTest::newRow("counsellor defaults")
            << "danisman" << Json{{"kademe", "bilinmez"}} << "Rehber Öğretmen" << QStringList{};
        QTest::newRow("counsellor title, level, rating and meeting flags")
            << "danisman"
            << Json{{"unvan", "klinik psikolog"},
                    {"kademe", "tum_kademeler"},
                    {"rating", 3.96},
                    {"online_gorusme", 1},
                    {"yuzyuze_gorusme", "1"},
                    {"cinsiyet", "belirtilmemis"},
                    {"uzmanlik_alanlari", Json::array({"aile", "ergen", "sınav"})}}
            << "Klinik Psikolog • Tüm Kademeler" << QStringList{"4.0", "Online", "Aile, Ergen"};
    }
    void roleRecords()
    {
        QFETCH(QString, rol);
        QFETCH(Json, row);
        QFETCH(QString, subtitle);
        QFETCH(QStringList, chips);
        const PersonelRolKonfig k = PersonelRolKonfig::of(rol);
        QCOMPARE(k.rol, rol);
        const PersonelKarti kart = PersonelKarti::from(row, k);
        QCOMPARE(kart.altBaslik, subtitle);
        QCOMPARE(texts(kart.cipler), chips);
        // Asked twice, the chips are the same.
        QCOMPARE(texts(k.cipler(row)), chips);
    }

    void emptyLabels_data()
    {
        QTest::addColumn<QString>("rol");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("singular");
        QTest::newRow("ogretmen") << "ogretmen"
                                  << "öğretmenler"
                                  << "öğretmen";
        QTest::newRow("veli") << "veli"
                              << "veliler"
                              << "veli";
        QTest::newRow("danisman") << "danisman"
                                  << "danışmanlar"
                                  << "danışman";
    }
    void emptyLabels()
    {
        QFETCH(QString, rol);
        QFETCH(QString, lower);
        QFETCH(QString, singular);
        const PersonelRolKonfig k = PersonelRolKonfig::of(rol);
        QCOMPARE(k.kucukBaslik(), lower);
        QCOMPARE(k.tekil(), singular);
    }

    void detailLines()
    {
        const Json row{{"maas", "0.00"},
                       {"deneyim_yili", 0},
                       {"kayit_tarihi", "2024-09-01T08:30:00"},
                       {"dogum_tarihi", "1990-04-05"},
                       {"ilce", "Kadıköy"},
                       {"etiket", "takipte"},
                       {"email", "Ali@Okul.com"},
                       {"seans_ucreti", "0.000"}};
        QStringList lines;
        for (const auto &s : PersonelDialoglari::tumAlanlar(row))
            lines << s.etiket + u'=' + s.deger;
        QCOMPARE(lines,
                 (QStringList{"E-posta=Ali@Okul.com",
                              "Şehir/İlçe=Kadıköy",
                              "Doğum Tarihi=1990-04-05",
                              "Seans Ücreti=0.000",
                              "Etiket=Takipte",
                              "Kayıt Tarihi=2024-09-01"}));
    }

    // Each staff list shows its role's rows, statistics and groups, and
    // keeps its own ticks; the pages are drawn at three widths.
    void staffListsAgainstTheScenario_data()
    {
        QTest::addColumn<QString>("rol");
        QTest::addColumn<int>("rows");
        QTest::newRow("ogretmen") << "ogretmen" << 3;
        QTest::newRow("veli") << "veli" << 3;
        QTest::newRow("danisman") << "danisman" << 1;
    }
    void staffListsAgainstTheScenario()
    {
        QFETCH(QString, rol);
        QFETCH(int, rows);
        std::unique_ptr<PersonelYonetimiTemplate> page;
        if (rol == QLatin1String("veli"))
            page = std::make_unique<KurumVelilerView>();
        else if (rol == QLatin1String("danisman"))
            page = std::make_unique<KurumDanismanlarView>(false);
        else
            page = std::make_unique<KurumOgretmenlerView>();
        page->resize(900, 800);
        page->show();
        QTRY_COMPARE(page->model()->rowCount(), rows);
        auto c = KurumKullaniciController::bul();
        auto *toplam = page->findChild<StatCard *>(QStringLiteral("istatistik_toplam"));
        QVERIFY(toplam);
        QTRY_COMPARE(toplam->value(), QString::number(rows));
        QVERIFY(page->findChild<QWidget *>(QStringLiteral("cip_tumu")));
        for (int width : {500, 900, 1400}) {
            page->resize(width, 800);
            settle();
            TestSupport::saveScreenshot(page.get(),
                                        QStringLiteral("personel_%1_%2").arg(rol).arg(width));
        }
        c->togglePersonelSecim(rol, page->model()->kart(0).id);
        auto *count = page->findChild<QLabel *>(QStringLiteral("secimSayisi"));
        QCOMPARE(count->text(), QStringLiteral("1 seçili"));
        QVERIFY(count->isVisibleTo(page.get()));
        // Another role's ticks are its own.
        const QString other
            = rol == QLatin1String("veli") ? QStringLiteral("ogretmen") : QStringLiteral("veli");
        QVERIFY(c->personel(other)->secim().isEmpty());
        c->personelSecimiTemizle(rol);
    }

    void filterChipsNarrowTheList()
    {
        KurumOgretmenlerView page;
        page.resize(900, 800);
        page.show();
        QTRY_COMPARE(page.model()->rowCount(), 3);
        QAbstractButton *grup = nullptr;
        QTRY_VERIFY(
            (grup = page.findChild<QAbstractButton *>(QStringLiteral("cip_grup_Fen Zümresi"))));
        grup->click();
        QTRY_COMPARE(page.model()->rowCount(), 1);
        auto *filtre = page.findChild<QLabel *>(QStringLiteral("filtreAktif"));
        QCOMPARE(filtre->text(), QStringLiteral("Filtre: Fen Zümresi"));
        page.findChild<QAbstractButton *>(QStringLiteral("filtreTemizle"))->click();
        QTRY_COMPARE(page.model()->rowCount(), 3);
    }

    // Group, tag and search go to the service as typed (Turkish letters
    // untouched), each combination shows its own answer, and "Temizle"
    // brings the whole list back.
    void filterResultsFollowTheService_data()
    {
        QTest::addColumn<QString>("grup");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<QString>("arama");
        QTest::addColumn<QList<qint64>>("ids");
        const QString none;
        QTest::newRow("nothing") << none << none << none << QList<qint64>{1, 2, 3};
        QTest::newRow("group") << "Fen Zümresi" << none << none << QList<qint64>{3};
        QTest::newRow("built-in tag") << none << "iyi" << none << QList<qint64>{2};
        QTest::newRow("custom tag") << none << "zumre_baskani" << none << QList<qint64>{1};
        QTest::newRow("dotless small letters") << none << none << "kılıç" << QList<qint64>{3};
        QTest::newRow("dotless in the name only") << none << none << "Aydın" << QList<qint64>{2};
        QTest::newRow("dotted capital") << none << none << "İ" << QList<qint64>{1, 2, 3};
        QTest::newRow("group and search") << "Fen Zümresi" << none << "ahmet" << QList<qint64>{3};
        QTest::newRow("group and search, none left")
            << "Sözel Zümre" << none << "ahmet" << QList<qint64>{};
        QTest::newRow("tag and search") << none << "iyi"
                                        << "selin" << QList<qint64>{2};
    }
    void filterResultsFollowTheService()
    {
        QFETCH(QString, grup);
        QFETCH(QString, etiket);
        QFETCH(QString, arama);
        QFETCH(QList<qint64>, ids);
        const QString rol = QStringLiteral("ogretmen");
        KurumOgretmenlerView page;
        page.resize(900, 800);
        page.show();
        QTRY_COMPARE(page.model()->rowCount(), 3);
        auto c = KurumKullaniciController::bul();
        if (!grup.isEmpty())
            c->filterPersonelByGrup(rol, grup);
        if (!etiket.isEmpty())
            c->filterPersonelByEtiket(rol, etiket);
        if (!arama.isEmpty())
            c->searchPersonel(rol, arama);
        const auto shown = [&] {
            QList<qint64> out;
            for (int i = 0; i < page.model()->rowCount(); ++i)
                out << page.model()->kart(i).id;
            return out;
        };
        // One list request carried the three values exactly as typed.
        const auto sent = [&] {
            for (const auto &r : service->requests()) {
                const auto value = [&r](const char *key) {
                    for (const auto &[k, v] : r.query) {
                        if (k == QLatin1String(key))
                            return v;
                    }
                    return QString();
                };
                if (value("action") == QLatin1String("personel_listesi")
                    && value("grup_adi") == grup && value("etiket") == etiket
                    && value("arama") == arama)
                    return true;
            }
            return false;
        };
        QTRY_VERIFY(sent());
        QTRY_COMPARE(shown(), ids);
        if (ids.isEmpty())
            QTRY_VERIFY(page.findChild<QWidget *>(QStringLiteral("personelBos"))->isVisible());
        auto *temizle = page.findChild<QAbstractButton *>(QStringLiteral("filtreTemizle"));
        QCOMPARE(temizle->isVisibleTo(&page),
                 !grup.isEmpty() || !etiket.isEmpty() || !arama.isEmpty());
        c->personelFiltreleriTemizle(rol, false);
        QTRY_COMPARE(shown(), (QList<qint64>{1, 2, 3}));
        QVERIFY(!temizle->isVisibleTo(&page));
        QCOMPARE(page.findChild<AtlasChip *>(QStringLiteral("cip_tumu"))->isSelected(), true);
    }

    // The student and staff lists share one wiring: statistics read from
    // the service's map (a staff total falls back to "toplam"), and the
    // online poll runs only while a list is on screen.
    void listWiring_data()
    {
        QTest::addColumn<QString>("rol");
        QTest::addColumn<Json>("stats");
        QTest::addColumn<QStringList>("cards"); // object name after "istatistik_"
        QTest::addColumn<QStringList>("values");
        QTest::newRow("teacher") << "ogretmen"
                                 << Json{{"toplam_ogretmen", 12},
                                         {"toplam", 99},
                                         {"iyi_ogretmen", "7"},
                                         {"riskli_ogretmen", "x"}}
                                 << QStringList{"toplam", "iyi", "riskli", "online"}
                                 << QStringList{"12", "7", "0", "0"};
        QTest::newRow("teacher total from the plain key")
            << "ogretmen" << Json{{"toplam", 99}} << QStringList{"toplam"} << QStringList{"99"};
        QTest::newRow("student") << "ogrenci"
                                 << Json{{"toplam_ogrenci", "15"},
                                         {"online_ogrenci", 3},
                                         {"iyi_ogrenci", nullptr}}
                                 << QStringList{"Toplam", "Online", "İyi"}
                                 << QStringList{"15", "3", "0"};
    }
    void listWiring()
    {
        QFETCH(QString, rol);
        QFETCH(Json, stats);
        QFETCH(QStringList, cards);
        QFETCH(QStringList, values);
        auto c = KurumKullaniciController::bul();
        std::unique_ptr<QWidget> page;
        if (rol == QLatin1String("ogrenci"))
            page = std::make_unique<KurumOgrencilerGelismisView>(false);
        else
            page = std::make_unique<KurumOgretmenlerView>();
        QVERIFY(!c->isPolling());
        page->resize(900, 800);
        page->show();
        QVERIFY(c->isPolling());
        settle();
        if (rol == QLatin1String("ogrenci"))
            c->istatistikler = stats;
        else
            c->personel(rol)->istatistik = stats;
        for (qsizetype i = 0; i < cards.size(); ++i) {
            auto *card = page->findChild<StatCard *>(QStringLiteral("istatistik_") + cards[i]);
            QVERIFY2(card, qPrintable(cards[i]));
            QCOMPARE(card->value(), values[i]);
        }
        page->hide();
        QVERIFY(!c->isPolling());
        page->show();
        QVERIFY(c->isPolling());
        page.reset();
        QVERIFY(!c->isPolling());
    }

    // The one filter band of the student and staff lists: which chips it
    // builds, which is selected, and the filter line under them.
    void filterBand_data()
    {
        QTest::addColumn<FiltreCipleri::Durum>("durum");
        QTest::addColumn<QStringList>("chips");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("line"); // empty: hidden
        const QList<Json> gruplar{Json{{"grup_adi", "Fen"}, {"uye_sayisi", 4}},
                                  Json{{"grup_adi", "Sayısal"}, {"ogrenci_sayisi", "7"}},
                                  Json{{"grup_renk", "mor"}}};
        const QList<Json> ozel{Json{{"etiket_kodu", "nobetci"}, {"etiket_adi", "Nöbetçi"}},
                               Json{{"etiket_adi", "Kodsuz"}}};
        const QStringList fixed{QStringLiteral("cip_etiket_iyi"),
                                QStringLiteral("cip_etiket_takipte"),
                                QStringLiteral("cip_etiket_riskli"),
                                QStringLiteral("cip_etiket_yeni"),
                                QStringLiteral("cip_etiket_ozel")};
        const QStringList base = QStringList{QStringLiteral("cip_tumu"),
                                             QStringLiteral("cip_grup_Fen"),
                                             QStringLiteral("cip_grup_Sayısal")}
                                 + fixed;
        QTest::newRow("nothing set, no custom tags")
            << FiltreCipleri::Durum{{}, {}, {}, gruplar, {}} << base << "cip_tumu"
            << "";
        QTest::newRow("group set")
            << FiltreCipleri::Durum{QStringLiteral("Fen"), {}, {}, gruplar, ozel}
            << base + QStringList{QStringLiteral("cip_ozel_nobetci")} << "cip_grup_Fen"
            << "Filtre: Fen";
        QTest::newRow("custom tag set")
            << FiltreCipleri::Durum{{}, QStringLiteral("nobetci"), {}, {}, ozel}
            << QStringList{QStringLiteral("cip_tumu")} + fixed
                   + QStringList{QStringLiteral("cip_ozel_nobetci")}
            << "cip_ozel_nobetci"
            << "Filtre: nobetci";
        QTest::newRow("search only keeps Tümü selected")
            << FiltreCipleri::Durum{{}, {}, QStringLiteral("ali"), {}, {}}
            << QStringList{QStringLiteral("cip_tumu")} + fixed << "cip_tumu"
            << "Filtre: ali";
    }
    void filterBand()
    {
        QFETCH(FiltreCipleri::Durum, durum);
        QFETCH(QStringList, chips);
        QFETCH(QString, selected);
        QFETCH(QString, line);
        FiltreCipleri band(QColor(0xFF2196F3), QStringLiteral("Filtre: "));
        band.resize(900, 120);
        band.show();
        band.goster(durum);
        QStringList names;
        for (AtlasChip *chip : band.findChildren<AtlasChip *>()) {
            names << chip->objectName();
            QCOMPARE(chip->isSelected(), chip->objectName() == selected);
        }
        QCOMPARE(names, chips);
        if (!durum.gruplar.isEmpty()) {
            QCOMPARE(band.findChild<AtlasChip *>(QStringLiteral("cip_grup_Fen"))->text(),
                     QStringLiteral("Fen (4)"));
            QCOMPARE(band.findChild<AtlasChip *>(QStringLiteral("cip_grup_Sayısal"))->text(),
                     QStringLiteral("Sayısal (7)"));
        }
        auto *text = band.findChild<QLabel *>(QStringLiteral("filtreAktif"));
        QCOMPARE(text->isVisibleTo(&band), !line.isEmpty());
        if (!line.isEmpty())
            QCOMPARE(text->text(), line);
        QSignalSpy tag(&band, &FiltreCipleri::etiketSecildi);
        band.findChild<AtlasChip *>(QStringLiteral("cip_etiket_riskli"))->click();
        QCOMPARE(tag.size(), 1);
        QCOMPARE(tag[0][0].toString(), QStringLiteral("riskli"));
    }

    // The student screen offers no custom tag chips and names its line its own way.
    void studentScreenUsesTheSameBand()
    {
        auto c = KurumKullaniciController::bul();
        c->ozelEtiketler = KurumKullaniciController::Rows{
            Json{{"etiket_kodu", "burslu"}, {"etiket_adi", "Burslu"}}};
        KurumOgrencilerGelismisView page(false);
        page.resize(900, 800);
        page.show();
        QVERIFY(page.findChild<AtlasChip *>(QStringLiteral("cip_etiket_yeni")));
        QVERIFY(!page.findChild<AtlasChip *>(QStringLiteral("cip_ozel_burslu")));
        page.findChild<AtlasChip *>(QStringLiteral("cip_etiket_takipte"))->click();
        QCOMPARE(c->seciliEtiket(), std::optional<QString>(QStringLiteral("takipte")));
        auto *text = page.findChild<QLabel *>(QStringLiteral("filtreAktif"));
        QTRY_VERIFY(text->isVisibleTo(&page));
        QCOMPARE(text->text(), QStringLiteral("Filtre aktif: takipte"));
        page.findChild<QAbstractButton *>(QStringLiteral("filtreTemizle"))->click();
        QVERIFY(!c->seciliEtiket());
    }

    // A bulk tag goes out once for the ticked ids, even when pressed twice.
    void bulkTagIsSentOnce()
    {
        KurumOgretmenlerView page;
        page.show();
        QTRY_COMPARE(page.model()->rowCount(), 3);
        auto c = KurumKullaniciController::bul();
        c->togglePersonelSecim(QStringLiteral("ogretmen"), 2);
        c->togglePersonelSecim(QStringLiteral("ogretmen"), 1);
        service->clear();
        auto first
            = c->personelTopluEtiketGuncelle(QStringLiteral("ogretmen"), QStringLiteral("riskli"));
        auto second
            = c->personelTopluEtiketGuncelle(QStringLiteral("ogretmen"), QStringLiteral("riskli"));
        QVERIFY(run(std::move(first)));
        QVERIFY(!run(std::move(second)));
        const auto requests = sent(QStringLiteral("etiket_guncelle"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(json::dumpString(json::member(requests[0].json, "ids")), QStringLiteral("[2,1]"));
        QCOMPARE(json::stringAt(requests[0].json, "rol"), QStringLiteral("ogretmen"));
        QCOMPARE(notifier->last().message, QStringLiteral("2 öğretmen için etiket güncellendi"));
        QVERIFY(c->personel(QStringLiteral("ogretmen"))->secim().isEmpty());
    }

    // The form: a new parent with a child, then the same parent edited.
    void formAddsThenEdits()
    {
        KurumVelilerView page;
        page.resize(900, 800);
        page.show();
        auto c = KurumKullaniciController::bul();
        QTRY_VERIFY(!c->kurumOgrencileri().isEmpty());
        QTRY_COMPARE(page.model()->rowCount(), 3);
        QPointer<OgrenciIslemDialog> form
            = PersonelFormDialog::ac(c, page.konfig(), std::nullopt, &page);
        form->open();
        settle();
        TestSupport::saveScreenshot(form, QStringLiteral("personel_form_veli_yeni"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Yeni Veli"));
        form->findChild<QLineEdit *>(QStringLiteral("alan_ad_soyad"))
            ->setText(QStringLiteral(" Derya Koç "));
        form->findChild<QLineEdit *>(QStringLiteral("alan_sifre"))->setText(QStringLiteral("ab"));
        service->clear();
        form->gonder();
        QCOMPARE(notifier->last().message, QStringLiteral("Şifre en az 4 karakter olmalı"));
        QVERIFY(sent(QStringLiteral("personel_ekle")).isEmpty());
        form->findChild<QLineEdit *>(QStringLiteral("alan_sifre"))->setText(QStringLiteral("abcd"));
        QTest::keyClicks(form->findChild<QLineEdit *>(QStringLiteral("alan_telefon")),
                         QStringLiteral("0532x"));
        auto *children = form->findChild<QListWidget *>(QStringLiteral("cocukListesi"));
        QVERIFY(children && children->count() > 0);
        children->item(0)->setCheckState(Qt::Checked);
        form->gonder();
        QTRY_VERIFY(!form || !form->isVisible());
        const auto added = sent(QStringLiteral("personel_ekle"));
        QCOMPARE(added.size(), 1);
        const Json &body = added[0].json;
        QCOMPARE(json::stringAt(body, "ad_soyad"), QStringLiteral("Derya Koç"));
        QCOMPARE(json::stringAt(body, "telefon"), QStringLiteral("0532"));
        QCOMPARE(json::stringAt(body, "iletisim_tercihi"), QStringLiteral("telefon"));
        QCOMPARE(json::member(body, "ogrenci_ids").size(), size_t(1));
        QVERIFY(notifier->last().message.startsWith(QStringLiteral("Veli eklendi")));

        // Edit: the row fills the form once; a phone emptied is sent as cleared.
        QTRY_COMPARE(page.model()->rowCount(), 4);
        int row = -1;
        for (int r = 0; r < page.model()->rowCount(); ++r) {
            if (ModelJson::text(page.model()->row(r), "ad_soyad") == QStringLiteral("Derya Koç"))
                row = r;
        }
        QVERIFY(row >= 0);
        QPointer<OgrenciIslemDialog> edit
            = PersonelFormDialog::ac(c, page.konfig(), page.model()->row(row), &page);
        edit->open();
        QCOMPARE(edit->windowTitle(), QStringLiteral("Veli Düzenle"));
        auto *tel = edit->findChild<QLineEdit *>(QStringLiteral("alan_telefon"));
        QCOMPARE(tel->text(), QStringLiteral("0532"));
        tel->clear();
        service->clear();
        edit->gonder();
        QTRY_COMPARE(sent(QStringLiteral("personel_guncelle")).size(), 1);
        const Json update = sent(QStringLiteral("personel_guncelle"))[0].json;
        QVERIFY(json::member(update, "telefon").is_null() && update.contains("telefon"));
        QVERIFY(!update.contains("sifre"));
    }

    void counsellorFormShowsDefaultsOfARowWithout()
    {
        KurumDanismanlarView page(false);
        page.show();
        auto c = KurumKullaniciController::bul();
        const Json row{{"id", 1}, {"ad_soyad", "Elif Yıldırım"}};
        QPointer<OgrenciIslemDialog> form = PersonelFormDialog::ac(c, page.konfig(), row, &page);
        form->open();
        settle();
        TestSupport::saveScreenshot(form, QStringLiteral("personel_form_danisman_duzenle"));
        auto *online = form->findChild<QCheckBox *>(QStringLiteral("alan_online_gorusme"));
        QVERIFY(online && online->isChecked());
        service->clear();
        form->gonder();
        QTRY_COMPARE(sent(QStringLiteral("personel_guncelle")).size(), 1);
        const Json body = sent(QStringLiteral("personel_guncelle"))[0].json;
        QVERIFY(!body.contains("online_gorusme"));
        QVERIFY(!body.contains("unvan"));
    }

    // The form's bar: the role's colour, the mode's icon and a close that
    // cancels; a tap on the photo previews it only when there is one.
    void formHeaderAndPhotoPreview_data()
    {
        QTest::addColumn<QString>("rol");
        QTest::addColumn<QString>("foto");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("new teacher") << "ogretmen"
                                     << ""
                                     << "Yeni Öğretmen";
        QTest::newRow("parent with photo") << "veli"
                                           << "http://127.0.0.1:1/v.png"
                                           << "Veli Düzenle";
        QTest::newRow("counsellor, text null") << "danisman"
                                               << "null"
                                               << "Danışman Düzenle";
    }
    void formHeaderAndPhotoPreview()
    {
        QFETCH(QString, rol);
        QFETCH(QString, foto);
        QFETCH(QString, baslik);
        std::unique_ptr<QWidget> page;
        if (rol == QLatin1String("veli"))
            page = std::make_unique<KurumVelilerView>();
        else if (rol == QLatin1String("danisman"))
            page = std::make_unique<KurumDanismanlarView>(false);
        else
            page = std::make_unique<KurumOgretmenlerView>();
        page->resize(900, 800);
        page->show();
        auto c = KurumKullaniciController::bul();
        const PersonelRolKonfig &k = PersonelRolKonfig::of(rol);
        std::optional<Json> row;
        if (!baslik.startsWith(QLatin1String("Yeni")))
            row = Json{{"id", 7}, {"ad_soyad", "Deniz Ak"}, {"foto_url", foto.toStdString()}};
        QPointer<OgrenciIslemDialog> form = PersonelFormDialog::ac(c, k, row, page.get());
        form->open();
        settle();
        QCOMPARE(form->findChild<QLabel *>(QStringLiteral("dialogBaslik"))->text(), baslik);
        auto *bar = form->findChild<QWidget *>(QStringLiteral("baslikCubugu"));
        QVERIFY(bar && bar->isVisible());
        QCOMPARE(bar->grab().toImage().pixelColor(4, 4), k.renk);
        QVERIFY(bar->isAncestorOf(form->findChild<QLabel *>(QStringLiteral("dialogBaslik"))));
        for (int width : {500, 900, 1400}) {
            form->resize(std::min(600, width - 32), 680);
            settle();
            TestSupport::saveScreenshot(
                form, QStringLiteral("personel_form_baslik_%1_%2").arg(rol).arg(width));
        }
        // The footer: two buttons of one width; save follows the busy flag.
        QPushButton *iptal = form->iptalButonu();
        BusyButton *kaydet = form->onayButonu();
        QCOMPARE(kaydet->text(), row ? QStringLiteral("Kaydet") : QStringLiteral("Ekle"));
        QVERIFY(!kaydet->icon().isNull());
        QVERIFY(qAbs(iptal->width() - kaydet->width()) <= 1);
        QVERIFY(kaydet->width() > form->width() / 3);
        QVERIFY(!form->mask().isEmpty());
        QVERIFY(!form->mask().contains(QPoint(1, 1)));
        c->yukleniyor = true;
        QVERIFY(kaydet->isBusy());
        c->yukleniyor = false;
        QVERIFY(!kaydet->isBusy());

        auto *tap = form->findChild<TapTarget *>(QStringLiteral("fotoDokun"));
        QVERIFY(tap);
        QTest::mouseClick(tap, Qt::LeftButton);
        QDialog *preview = form->findChild<QDialog *>(QStringLiteral("fotoOnizleme"));
        const bool photo = !foto.isEmpty() && foto != QLatin1String("null");
        QCOMPARE(preview != nullptr, photo);
        if (preview) {
            QCOMPARE(preview->findChild<QLabel *>(QStringLiteral("fotoYazisi"))->text(),
                     QStringLiteral("Deniz Ak"));
            preview->accept();
        }
        QCOMPARE(form->findChild<QLabel *>(QStringLiteral("fotoAciklama"))->text(),
                 !row    ? QStringLiteral("Önce kaydet, sonra foto ekle")
                 : photo ? QStringLiteral("Fotoğrafa dokun: önizle • Kamera: değiştir")
                         : QStringLiteral("Profil fotoğrafı ekle"));
        form->findChild<QToolButton *>(QStringLiteral("baslikKapat"))->click();
        QTRY_VERIFY(!form || !form->isVisible());
    }

    // The four tabs: the header follows the tab's list; a tab opens its screen once.
    void fourTabs()
    {
        KurumKullaniciYonetimiView page;
        page.resize(900, 800);
        page.show();
        auto *count = page.findChild<QLabel *>(QStringLiteral("kullaniciSayisi"));
        QCOMPARE(page.tabBar()->count(), 4);
        QCOMPARE(page.tabBar()->tabText(3), QStringLiteral("Danışmanlar"));
        QVERIFY(count->text().endsWith(QStringLiteral(" öğrenciler listeleniyor")));
        QVERIFY(page.page(0) && page.page(0)->objectName() == QLatin1String("emb_ogrenci"));
        QVERIFY(!page.page(1));
        page.setCurrentTab(1);
        QCOMPARE(page.page(1)->objectName(), QStringLiteral("emb_veli"));
        QTRY_COMPARE(count->text(), QStringLiteral("3 veliler listeleniyor"));
        QCOMPARE(KurumKullaniciController::bul()->aktifRol(), QStringLiteral("veli"));
        page.setCurrentTab(2);
        QTRY_COMPARE(count->text(), QStringLiteral("3 öğretmenler listeleniyor"));
        for (int width : {500, 900, 1400}) {
            page.resize(width, 800);
            settle();
            TestSupport::saveScreenshot(&page, QStringLiteral("kullanici_yonetimi_%1").arg(width));
        }
        // The selected tab again loads nothing.
        service->clear();
        page.setCurrentTab(2);
        settle();
        QCOMPARE(service->requests().size(), 0);
    }
};

NUVELA_REGISTER_TEST(KurumPersonelViewTest);
#include "kurum_personel_view_test.moc"
