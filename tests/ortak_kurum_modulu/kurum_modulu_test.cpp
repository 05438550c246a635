#include "ortak_controllers/ortak_fixture.h"
#include "support/markup_check.h"
#include "support/recording_notifier.h"
#include "support/recording_platform.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "modules/ortak/views/kurum_modulu/kurum_belge_gonder_view.h"
#include "modules/ortak/views/kurum_modulu/kurum_belge_state.h"
#include "modules/ortak/views/kurum_modulu/kurum_duyuru_state.h"
#include "modules/ortak/views/kurum_modulu/kurum_duyurular_view.h"
#include "modules/ortak/views/kurum_modulu/kurum_etkinlikler_view.h"
#include "modules/ortak/views/kurum_modulu/kurum_iletisim_state.h"
#include "modules/ortak/views/kurum_modulu/kurum_iletisim_view.h"
#include "modules/ortak/views/kurum_modulu/kurum_kart_listesi.h"
#include "modules/ortak/views/kurum_modulu/kurum_modulu_hub_view.h"
#include "modules/ortak/views/kurum_modulu/kurum_sikayet_state.h"
#include "modules/ortak/views/kurum_modulu/kurum_sikayet_view.h"
#include "modules/ortak/views/kurum_modulu/kurum_toplantilar_view.h"
#include "modules/ortak/views/kurum_modulu/kurum_yemekhane_view.h"
#include "routes/app_pages.h"
#include "widgets/busy_button.h"
#include "widgets/icons/app_fonts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>

using namespace std::chrono_literals;

namespace {
const QString kBelge = QStringLiteral("kurum/kurum_yasam/kurum_belge.php");
const QString kKurumlar = QStringLiteral("kurum/kurum/kurumlar.php");
const QString kSikayet = QStringLiteral("kurum/kurum_iletisim/kurum_sikayet.php");
const QString kDuyuru = QStringLiteral("kurum/kurum/kurum_iletisim.php");
const QString kEtkinlik = QStringLiteral("kurum/kurum/kurum_etkinlik.php");
const QString kToplanti = QStringLiteral("kurum/kurum_personel/kurum_toplanti.php");
const QString kYemek = QStringLiteral("kurum/kurum_yasam/kurum_yemekhane.php");

KurumModuluArgs veli()
{
    return {5, QStringLiteral("veli"), 12, QStringLiteral("Hülya Arslan")};
}

void saveAtWidths(QWidget *page, const QString &name)
{
    if (qEnvironmentVariable("NUVELA_SCREENSHOTS").isEmpty())
        return;
    for (int width : {500, 900, 1400})
        TestSupport::saveScreenshot(page, name, width, 800);
}

Json duyuru(const Json &id, const char *baslik, const char *tarih, const Json &sabit = 0)
{
    return Json{{"id", id},
                {"baslik", baslik},
                {"icerik", "Veli toplantısı cuma günü saat 18.00'de yapılacaktır."},
                {"oncelik", "onemli"},
                {"sabitlenmis", sabit},
                {"yayin_tarihi", tarih}};
}
// The current row's value of a column.
template<typename T>
const T &fetch(const char *column)
{
    return *static_cast<T *>(QTest::qData(column, qMetaTypeId<T>()));
}
} // namespace

class KurumModuluTest : public QObject
{
    Q_OBJECT
    OrtakFixture f;

private Q_SLOTS:
    void initTestCase()
    {
        AppFonts::registerAll();
        UiAnimations::setEnabled(false);
    }
    void init() { f.setUpAll(); }
    void cleanup() { f.tearDownAll(); }

    void argumentsFromMap_data()
    {
        QTest::addColumn<QVariantMap>("map");
        QTest::addColumn<qlonglong>("kurumId");
        QTest::addColumn<QString>("role");
        QTest::addColumn<qlonglong>("kullaniciId");
        QTest::addColumn<QString>("ad");
        QTest::newRow("empty") << QVariantMap{} << 0LL << "diger" << 0LL << "";
        QTest::newRow("full") << KurumModuluArgs{5, "ogrenci", 9, "Zeynep"}.toMap() << 5LL
                              << "ogrenci" << 9LL << "Zeynep";
        QTest::newRow("role as number")
            << QVariantMap{{"kurumId", 3}, {"role", 7}} << 3LL << "7" << 0LL << "";
        QTest::newRow("null values") << QVariantMap{{"kurumId", QVariant()}, {"role", QVariant()}}
                                     << 0LL << "diger" << 0LL << "";
        QTest::newRow("id not a number") << QVariantMap{{"kurumId", "abc"}, {"kullaniciId", "12"}}
                                         << 0LL << "diger" << 12LL << "";
    }
    void argumentsFromMap()
    {
        QFETCH(QVariantMap, map);
        const KurumModuluArgs args = KurumModuluArgs::fromMap(map);
        QCOMPARE(args.kurumId, fetch<qlonglong>("kurumId"));
        QCOMPARE(args.role, fetch<QString>("role"));
        QCOMPARE(args.kullaniciId, fetch<qlonglong>("kullaniciId"));
        QCOMPARE(args.kullaniciAd, fetch<QString>("ad"));
        QCOMPARE(KurumModuluArgs::fromMap(args.toMap()), args);
        QCOMPARE(args.toMap().keys(),
                 (QStringList{"kullaniciAd", "kullaniciId", "kurumId", "role"}));
    }

    void hubTilesOpenTheirPagesWithTheMembersArguments_data()
    {
        QTest::addColumn<QString>("role");
        QTest::newRow("veli") << "veli";
        QTest::newRow("ogrenci") << "ogrenci";
        QTest::newRow("danisman") << "danisman";
    }
    void hubTilesOpenTheirPagesWithTheMembersArguments()
    {
        QFETCH(QString, role);
        QList<RouteEntry> table;
        table.append({QStringLiteral("/"), [] { return new QWidget; }, {}, RouteTransition::fade});
        for (const KurumModulu::Sayfa &s : KurumModulu::sayfalar())
            table.append({s.rota, [] { return new QWidget; }, {}, RouteTransition::slide});
        AppNavigator nav(table);
        nav.push(QStringLiteral("/"));
        const KurumModuluArgs args{5, role, 9, QStringLiteral("Ayşe Yılmaz")};
        KurumModuluHubView hub(args);
        hub.resize(900, 900);
        hub.show();
        const auto tiles = hub.findChildren<KurumHubKarosu *>();
        QStringList titles;
        for (const KurumHubKarosu *t : tiles)
            titles << t->sayfa().baslik;
        QCOMPARE(titles,
                 (QStringList{"Kurum İletişim",
                              "Şikayet & Öneri",
                              "Yemekhane",
                              "Belge Gönder",
                              "Duyurular",
                              "Etkinlikler",
                              "Toplantılar"}));
        QVERIFY(hub.mesaj().isEmpty());
        // Two columns of tiles, square up to their greatest height: wide
        // windows get wider tiles, not taller ones.
        QCOMPARE(tiles[0]->y(), tiles[1]->y());
        QVERIFY(tiles[2]->y() > tiles[0]->y());
        QVERIFY(tiles[0]->width() > KurumHubKarosu::kMaxHeight);
        QCOMPARE(tiles[0]->height(), KurumHubKarosu::kMaxHeight);
        hub.resize(360, 900);
        QTRY_VERIFY(tiles[0]->width() < KurumHubKarosu::kMaxHeight);
        QCOMPARE(tiles[0]->width(), tiles[0]->height());
        hub.resize(900, 900);
        QTRY_COMPARE(tiles[0]->height(), KurumHubKarosu::kMaxHeight);

        QTest::mouseClick(tiles[4], Qt::LeftButton);
        QCOMPARE(nav.currentName(), QStringLiteral("/kurum-modulu/duyurular"));
        const QVariantMap sent = nav.currentArguments().toMap();
        QCOMPARE(sent,
                 (QVariantMap{{"kurumId", 5LL},
                              {"role", role},
                              {"kullaniciId", 9LL},
                              {"kullaniciAd", QStringLiteral("Ayşe Yılmaz")}}));
        saveAtWidths(&hub, QStringLiteral("kurum_hub_") + role);
    }

    void hubWithoutUsableArgumentsExplains_data()
    {
        QTest::addColumn<QVariant>("route");
        QTest::addColumn<QString>("message");
        QTest::newRow("no map") << QVariant() << KurumModuluHubView::kBilgiYok;
        QTest::newRow("text") << QVariant(QStringLiteral("5")) << KurumModuluHubView::kBilgiYok;
        QTest::newRow("no institution")
            << QVariant(QVariantMap{{"role", "veli"}}) << KurumModuluHubView::kKurumYok;
        QTest::newRow("negative") << QVariant(QVariantMap{{"kurumId", -2}})
                                  << KurumModuluHubView::kKurumYok;
    }
    void hubWithoutUsableArgumentsExplains()
    {
        QFETCH(QVariant, route);
        QFETCH(QString, message);
        KurumModuluHubView hub(std::nullopt, route);
        QCOMPARE(hub.mesaj(), message);
        QVERIFY(hub.findChildren<KurumHubKarosu *>().isEmpty());
        QCOMPARE(hub.findChild<QLabel *>(QStringLiteral("kurumModuluMesajMetni"))->text(), message);
        if (route.isNull())
            saveAtWidths(&hub, QStringLiteral("kurum_hub_mesaj"));
        QCOMPARE(f.service->requests().size(), 0);
    }

    void everyPageHasItsRoute()
    {
        QStringList names;
        for (const RouteEntry &e : AppPages::pages())
            names << e.name;
        QVERIFY(names.contains(KurumModulu::hubRota));
        for (const KurumModulu::Sayfa &s : KurumModulu::sayfalar())
            QVERIFY2(names.contains(s.rota), qPrintable(s.rota));
    }

    void announcementsMergeBothAudiences()
    {
        f.service->respond(kDuyuru, [](const FakeService::Request &r) {
            if (r.queryValue("hedef_kitle") == u"tumu")
                return OrtakFixture::data(
                    Json::array({duyuru(7, "Tümü yedi", "2025-03-01 09:00:00"),
                                 duyuru(3, "Geçen yıl sabit", "2024-01-10 09:00:00", 1),
                                 duyuru(4, "Metin bir", "2025-03-05 09:00:00", "1"),
                                 42}));
            return OrtakFixture::data(
                Json::array({duyuru("7", "Veli yedi", "2025-03-09 09:00:00"),
                             duyuru(nullptr, "Kimliksiz", "2025-03-09"),
                             duyuru(9, "Veli dokuz", "2025-02-01 10:00:00")}));
        });
        KurumDuyurularView page(veli());
        QVERIFY(f.waitUntil([&] { return !page.state().yukleniyor(); }));
        QStringList audiences;
        for (const auto &r : f.service->requests())
            audiences << r.queryValue("hedef_kitle");
        audiences.sort(); // both go out at once
        QCOMPARE(audiences, (QStringList{"tumu", "veli"}));
        QStringList titles;
        for (const Json &r : page.state().kayitlar())
            titles << json::stringAt(r, "baslik");
        // Pinned first; "1" as text does not pin; id 7 once, as "tumu" gave it.
        QCOMPARE(titles, (QStringList{"Geçen yıl sabit", "Metin bir", "Tümü yedi", "Veli dokuz"}));
        const KurumKart pinned = KurumDuyurularView::kart(page.state().kayitlar().first());
        QVERIFY(!pinned.onIkon.isNull());
        QCOMPARE(pinned.rozet, QStringLiteral("ONEMLI"));
        QCOMPARE(pinned.sagUst, QStringLiteral("2024-01-10"));
        saveAtWidths(&page, QStringLiteral("kurum_duyurular"));
    }

    void counsellorAsksOnlyForEverybody()
    {
        f.service->script(kDuyuru, FakeService::json({{"success", false}}));
        KurumDuyurularView page({5, "danisman", 3, "Elif"});
        QVERIFY(f.waitUntil([&] { return !page.state().yukleniyor(); }));
        QCOMPARE(f.service->requests().size(), 1);
        QCOMPARE(f.service->requests().first().queryValue("hedef_kitle"), QStringLiteral("tumu"));
        QVERIFY(page.state().kayitlar().isEmpty());
        QCOMPARE(page.liste()->currentWidget()->objectName(), QStringLiteral("kurumListeBos"));
    }

    void documentUploadWithoutAddressSavesNothing()
    {
        RecordingNotifier notifier;
        QTemporaryDir dir;
        const QString path = dir.filePath("Rapor.PDF");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4 test");
        file.close();
        f.service->script(kBelge, OrtakFixture::data(Json::array()));
        f.service->script(kKurumlar,
                          FakeService::json({{"success", true}, {"message", "Yüklendi"}}));
        KurumBelgeState state(veli());
        f.run(state.yukle());
        state.dosyaSecildi(path);
        QCOMPARE(state.ad(), QStringLiteral("Rapor.PDF"));
        f.run(state.gonder());
        QCOMPARE(f.actions(kBelge, "yukle").size(), 0);
        QCOMPARE(notifier.last().title, QStringLiteral("Hata"));
        QCOMPARE(notifier.last().message, KurumBelgeState::kAdresYok);
        QVERIFY(notifier.last().atTop);
        QVERIFY(!state.gonderiliyor());
        QCOMPARE(state.dosyaYolu(), path); // the form keeps its contents
    }

    void documentUploadThenRecord()
    {
        RecordingNotifier notifier;
        RecordingFileDialogs dialogs;
        QTemporaryDir dir;
        const QString path = dir.filePath("Rapor.PDF");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(2048, 'x'));
        file.close();
        dialogs.setNextOpen({path});
        f.service->script(kBelge, OrtakFixture::data(Json::array()));
        FakeService::Reply slow = FakeService::json(
            {{"success", true}, {"dosya_url", "https://cdn.example/belge/rapor.pdf"}});
        slow.delay = 150ms;
        f.service->script(kKurumlar, slow);
        KurumBelgeGonderView page(veli());
        page.resize(900, 800);
        page.show();
        QVERIFY(f.waitUntil([&] { return !page.state().yukleniyor(); }));
        page.findChild<QPushButton *>("belgeDosyaSec")->click();
        QCOMPARE(page.findChild<QLineEdit *>("belgeAdi")->text(), QStringLiteral("Rapor.PDF"));
        QVERIFY(dialogs.openRequests().first().pathOrFilter.contains("*.docx"));
        page.belge().kategori = QStringLiteral("rapor");
        auto *gonder = page.findChild<BusyButton *>("belgeGonder");
        QTest::mouseClick(gonder, Qt::LeftButton);
        QVERIFY(gonder->isBusy());
        QTest::mouseClick(gonder, Qt::LeftButton); // busy: nothing more is sent
        QVERIFY(f.waitUntil([&] { return !f.actions(kBelge, "yukle").isEmpty(); }));
        QVERIFY(f.waitUntil([&] { return !page.belge().gonderiliyor(); }));
        QCOMPARE(f.service->count(kKurumlar), 1);
        FakeService::Request upload;
        for (const auto &r : f.service->requests()) {
            if (r.path.endsWith(kKurumlar))
                upload = r;
        }
        QVERIFY(upload.part("action"));
        QCOMPARE(upload.part("action")->body, QByteArray("belge_yukle"));
        QCOMPARE(upload.part("kurum_id")->body, QByteArray("5"));
        QCOMPARE(upload.part("upload_type")->body, QByteArray("belge"));
        QCOMPARE(upload.part("file")->fileName, QStringLiteral("Rapor.PDF"));
        const Json body = f.actions(kBelge, "yukle").first().json;
        QCOMPARE(json::stringAt(body, "dosya_url"),
                 QStringLiteral("https://cdn.example/belge/rapor.pdf"));
        QCOMPARE(json::stringAt(body, "dosya_tipi"), QStringLiteral("pdf"));
        QCOMPARE(json::intAt(body, "dosya_boyutu"), 2048);
        QCOMPARE(json::stringAt(body, "kategori"), QStringLiteral("rapor"));
        QCOMPARE(json::stringAt(body, "yukleyen"), QStringLiteral("veli#12 Hülya Arslan"));
        QCOMPARE(json::stringAt(body, "erisim_seviyesi"), QStringLiteral("herkes"));
        QCOMPARE(notifier.last().title, QStringLiteral("Başarılı"));
        QVERIFY(page.belge().ad().isEmpty());
        QVERIFY(page.belge().dosyaYolu().isEmpty());
        QCOMPARE(page.belge().kategori(), QStringLiteral("rapor"));
        QVERIFY(f.waitUntil([&] { return f.actions(kBelge, "listele").size() == 2; }));
    }

    void documentTypes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::newRow("upper") << "Rapor.PDF"
                               << "pdf";
        QTest::newRow("two dots") << "karne.2024.Docx"
                                  << "docx";
        QTest::newRow("no dot") << "DILEKCE"
                                << "dilekce";
    }
    void documentTypes()
    {
        QFETCH(QString, name);
        QCOMPARE(KurumBelgeState::dosyaTipi(name), fetch<QString>("type"));
    }

    void documentCheckedBeforeSending()
    {
        RecordingNotifier notifier;
        KurumBelgeState state(veli());
        f.run(state.gonder());
        QCOMPARE(notifier.last().message, QStringLiteral("Önce dosya seçiniz"));
        QCOMPARE(notifier.last().title, QStringLiteral("Uyarı"));
        state.dosyaYolu = QStringLiteral("/tmp/x.pdf");
        state.ad = QStringLiteral("   ");
        f.run(state.gonder());
        QCOMPARE(notifier.last().message, QStringLiteral("Belge adı girin"));
        QCOMPARE(f.service->count(kKurumlar), 0);
    }

    void anonymousComplaintCarriesNoName_data()
    {
        QTest::addColumn<bool>("anonim");
        QTest::newRow("anonymous") << true;
        QTest::newRow("named") << false;
    }
    void anonymousComplaintCarriesNoName()
    {
        QFETCH(bool, anonim);
        RecordingNotifier notifier;
        f.service->respond(kSikayet, [](const FakeService::Request &r) {
            if (r.method == "GET")
                return OrtakFixture::data(Json::array());
            return FakeService::json({{"success", true}, {"message", "Mesajınız iletildi"}});
        });
        KurumSikayetView page(veli());
        KurumSikayetState &s = page.state();
        s.anonim = anonim;
        s.kategori = QStringLiteral("oneri");
        s.konu = QStringLiteral("  Servis saati  ");
        s.mesaj = QStringLiteral("Servis sabah biraz erken geliyor.");
        page.findChild<QPushButton *>("sikayetGonder")->click();
        QVERIFY(f.waitUntil([&] { return !f.actions(kSikayet, "gonder").isEmpty(); }));
        QVERIFY(f.waitUntil([&] { return s.sekme() == 1; }));
        const Json body = f.actions(kSikayet, "gonder").first().json;
        QCOMPARE(json::has(body, "gonderen_ad"), !anonim);
        QCOMPARE(json::intAt(body, "gonderen_id"), 12);
        QCOMPARE(json::stringAt(body, "gonderen_rol"), QStringLiteral("veli"));
        QVERIFY(json::member(body, "anonim") == Json(anonim ? 1 : 0));
        QCOMPARE(json::stringAt(body, "konu"), QStringLiteral("Servis saati"));
        QCOMPARE(json::stringAt(body, "kategori"), QStringLiteral("oneri"));
        QCOMPARE(s.anonim(), anonim);
        QVERIFY(s.konu().isEmpty());
        QCOMPARE(notifier.last().message, QStringLiteral("Mesajınız iletildi"));
        QVERIFY(f.waitUntil([&] { return f.actions(kSikayet, "benim_liste").size() == 2; }));
    }

    void complaintFieldRules_data()
    {
        QTest::addColumn<QString>("konu");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("konuHatasi");
        QTest::addColumn<QString>("mesajHatasi");
        QTest::newRow("nine letters") << "Konu"
                                      << "  abcdefghi  "
                                      << ""
                                      << "En az 10 karakter";
        QTest::newRow("ten letters") << "Konu"
                                     << "abcdefghij"
                                     << ""
                                     << "";
        QTest::newRow("blank subject") << "   "
                                       << "abcdefghijk"
                                       << "Konu zorunlu"
                                       << "";
    }
    void complaintFieldRules()
    {
        QFETCH(QString, konu);
        QFETCH(QString, mesaj);
        f.service->script(kSikayet, OrtakFixture::data(Json::array()));
        KurumSikayetState s(veli());
        s.konu = konu;
        s.mesaj = mesaj;
        f.run(s.gonder());
        QCOMPARE(s.konuHatasi(), fetch<QString>("konuHatasi"));
        QCOMPARE(s.mesajHatasi(), fetch<QString>("mesajHatasi"));
        const bool valid = s.konuHatasi().isEmpty() && s.mesajHatasi().isEmpty();
        QCOMPARE(f.actions(kSikayet, "gonder").size(), valid ? 1 : 0);
    }

    void complaintHistoryCards()
    {
        const KurumKart cevap = KurumSikayetView::kart(Json{{"durum", "cevaplandi"},
                                                            {"kategori", "sikayet"},
                                                            {"konu", "Yemek"},
                                                            {"yanit", "İlgileniyoruz."},
                                                            {"created_at", "2025-03-01 10:00:00"}});
        QCOMPARE(cevap.rozet, QStringLiteral("CEVAPLANDI"));
        QCOMPARE(cevap.etiket, QStringLiteral("SIKAYET"));
        QCOMPARE(cevap.sagUst, QStringLiteral("2025-03-01"));
        QVERIFY(cevap.yanit);
        const KurumKart bilinmeyen
            = KurumSikayetView::kart(Json{{"durum", "arsiv"}, {"yanit", ""}});
        QCOMPARE(bilinmeyen.rozet, QStringLiteral("YENİ"));
        QVERIFY(!bilinmeyen.yanit);
    }

    void complaintPageLooks()
    {
        f.service->script(
            kSikayet,
            OrtakFixture::data(Json::array(
                {Json{{"durum", "inceleniyor"},
                      {"kategori", "talep"},
                      {"konu", "Kütüphane saatleri"},
                      {"mesaj", "Kütüphanenin hafta sonu da açık olmasını rica ederiz."},
                      {"created_at", "2025-03-02 11:00:00"}},
                 Json{{"durum", "cevaplandi"},
                      {"kategori", "oneri"},
                      {"konu", "Servis"},
                      {"mesaj", "Servis güzergahına bizim sokağın da eklenmesi."},
                      {"yanit", "Önümüzdeki dönem güzergaha eklenecektir."},
                      {"created_at", "2025-02-20 09:30:00"}}})));
        KurumSikayetView page(veli());
        QVERIFY(f.waitUntil([&] { return !page.state().yukleniyor(); }));
        saveAtWidths(&page, QStringLiteral("kurum_sikayet_form"));
        page.state().sekme = 1;
        saveAtWidths(&page, QStringLiteral("kurum_sikayet_gecmis"));
    }

    void contactRows_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("links");
        QTest::newRow("under data")
            << R"({"success":true,"data":{"kurum_adi":"Bilgi Koleji","telefon":"0216 345 00 12",
                  "email":"info@bilgi.k12.tr","web":"bilgi.k12.tr","adres":"Moda Cd. 5 Kadıköy","fax":"0216 345 00 13"}})"
            << QStringList{"Telefon", "E-posta", "Web", "Adres", "Faks"}
            << QStringList{"tel:02163450012",
                           "mailto:info@bilgi.k12.tr",
                           "https://bilgi.k12.tr",
                           "https://www.google.com/maps/search/"
                           "?api=1&query=Moda%20Cd.%205%20Kad%C4%B1k%C3%B6y",
                           ""};
        QTest::newRow("record itself")
            << R"({"success":true,"ad":"Kurum A","website":"http://a.k12.tr","web":"b"})"
            << QStringList{"Web"} << QStringList{"http://a.k12.tr"};
    }
    void contactRows()
    {
        QFETCH(QString, reply);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, links);
        RecordingUrlLauncher launcher;
        f.service->script(kKurumlar, FakeService::json(json::parse(reply)));
        KurumIletisimView page(veli());
        QVERIFY(f.waitUntil([&] { return !page.state().yukleniyor(); }));
        QCOMPARE(f.service->last().queryValue("id"), QStringLiteral("5"));
        const Json record = *page.state().kayit();
        QStringList gotLabels, gotLinks;
        for (const auto &s : KurumIletisimState::satirlar(record)) {
            gotLabels << s.etiket;
            gotLinks << s.link;
        }
        QCOMPARE(gotLabels, labels);
        QCOMPARE(gotLinks, links);
        auto *row = page.findChild<QWidget *>(QStringLiteral("iletisim_") + labels.first());
        QVERIFY(row);
        QTest::mouseClick(row, Qt::LeftButton);
        QCOMPARE(launcher.opened().size(), links.first().isEmpty() ? 0 : 1);
        if (QTest::currentDataTag() == QByteArray("under data"))
            saveAtWidths(&page, QStringLiteral("kurum_iletisim"));
    }

    void contactFailureShowsTheMessage()
    {
        f.service->script(
            kKurumlar,
            FakeService::json({{"success", false}, {"message", "Kurum bulunamadı"}}, 404));
        KurumIletisimView page(veli());
        QVERIFY(f.waitUntil([&] { return !page.state().yukleniyor(); }));
        QCOMPARE(page.findChild<QLabel *>("iletisimHata")->text(),
                 QStringLiteral("Kurum bulunamadı"));
    }

    void cafeteriaCourseTexts_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("list") << R"(["Mercimek","Ezogelin"])"
                              << "Mercimek, Ezogelin";
        QTest::newRow("name only") << R"({"name":"Pilav"})"
                                   << "Pilav";
        QTest::newRow("neither") << R"({"kalori":120,"x":null,"y":"","z":"Ayran"})"
                                 << "120, Ayran";
        QTest::newRow("numbers as read") << R"([120.0, "Ayran", null, 2.5])"
                                         << "120, Ayran, 2.5";
        QTest::newRow("a real among values") << R"({"kalori":350.0,"z":"Pilav"})"
                                             << "350, Pilav";
        QTest::newRow("text") << R"("Sütlaç")"
                              << "Sütlaç";
        QTest::newRow("number") << "5"
                                << "";
        QTest::newRow("null") << "null"
                              << "";
    }
    void cafeteriaCourseTexts()
    {
        QFETCH(QString, value);
        QCOMPARE(KurumYemekhaneView::kalemListesi(json::parse(value)), fetch<QString>("text"));
    }

    void cafeteriaDays()
    {
        QCOMPARE(KurumYemekhaneView::gunAd("2025-03-09"), QStringLiteral("Pazar"));
        QCOMPARE(KurumYemekhaneView::gunAd("2025-03-10 12:00:00"), QStringLiteral("Pazartesi"));
        QCOMPARE(KurumYemekhaneView::gunAd("10 Mart"), QString());
        QCOMPARE(KurumYemekhaneView::kaloriMetni(Json{{"toplam_kalori", "0.0"}}),
                 QStringLiteral("0.0"));
        QCOMPARE(KurumYemekhaneView::kaloriMetni(Json::object()), QStringLiteral("0"));
        f.service->script(kYemek,
                          OrtakFixture::data(Json::array(
                              {Json{{"tarih", "2025-03-10"},
                                    {"corba", "Mercimek Çorbası"},
                                    {"ana_yemek", Json::array({"Izgara Köfte", "Piyaz"})},
                                    {"salata", Json{{"ad", "Çoban Salata"}}},
                                    {"tatli", "Sütlaç"},
                                    {"icecek", "Ayran"},
                                    {"toplam_kalori", 650}},
                               Json{{"tarih", "2025-03-11"},
                                    {"corba", "<img src=file:///etc/hosts>Ezogelin"},
                                    {"notlar", "<b>kalın</b><img src=x>"}}})));
        KurumYemekhaneView page(veli());
        QVERIFY(f.waitUntil([&] { return !page.state().yukleniyor(); }));
        const auto days = page.findChildren<QLabel *>("yemekGunAdi");
        QCOMPARE(days.size(), 2);
        QCOMPARE(days.first()->text(), QStringLiteral("Pazartesi · 2025-03-10"));
        QCOMPARE(page.findChildren<QLabel *>("yemekKalori").size(), 1);
        QCOMPARE(page.findChildren<QLabel *>("yemek_tatli").size(), 1);
        // The menu's texts come from the institution: shown as written.
        QVERIFY2(TestSupport::labelsRenderingMarkup(&page).isEmpty(),
                 qPrintable(TestSupport::labelsRenderingMarkup(&page).join(u'\n')));
        saveAtWidths(&page, QStringLiteral("kurum_yemekhane"));
    }

    void eventAndMeetingCards()
    {
        const KurumKart spor
            = KurumEtkinliklerView::kart(Json{{"etkinlik_turu", "spor"}, {"durum", "iptal"}});
        QCOMPARE(spor.ikon, (Fa::futbol));
        QCOMPARE(spor.vurgu, KurumModulu::kirmizi());
        QCOMPARE(KurumEtkinliklerView::kart(Json{{"etkinlik_turu", "piknik"}}).ikon,
                 Fa::calendarSolid);

        QCOMPARE(KurumToplantilarView::kart(Json{{"konu", "Karne"}}).baslik,
                 QStringLiteral("Karne"));
        const KurumKart bos = KurumToplantilarView::kart(Json{{"oda_adi", ""}, {"konum", ""}});
        QCOMPARE(bos.baslik, QStringLiteral("Toplantı"));
        QVERIFY(bos.alt.isEmpty() && !bos.sagAlt);
        const KurumKart yer = KurumToplantilarView::kart(Json{{"oda_adi", ""}, {"konum", "Salon"}});
        QCOMPARE(yer.alt.first().metin, QStringLiteral("Salon"));
        QCOMPARE(yer.sagAlt->metin, QStringLiteral("0 kişi"));
        QCOMPARE(yer.sagBaslik, QStringLiteral("PLANLI"));
    }

    void listPagesLook()
    {
        f.service->script(
            kEtkinlik,
            OrtakFixture::data(Json::array(
                {Json{{"etkinlik_turu", "gezi"},
                      {"baslik", "Anıtkabir Gezisi"},
                      {"aciklama",
                       "8. sınıflar için günübirlik Ankara gezisi. Öğle yemeği dahildir."},
                      {"baslangic_tarihi", "2025-04-12 07:30:00"},
                      {"konum", "Okul önü"}},
                 Json{{"etkinlik_turu", "spor"},
                      {"durum", "iptal"},
                      {"baslik", "Voleybol Turnuvası"},
                      {"baslangic_tarihi", "2025-04-20 10:00:00"}}})));
        f.service->script(
            kToplanti,
            OrtakFixture::data(Json::array(
                {Json{{"baslik", "Veli Toplantısı"},
                      {"tarih", "2025-04-03"},
                      {"baslangic_saati", "18:00"},
                      {"aciklama", "Dönem sonu değerlendirmesi yapılacaktır."},
                      {"oda_adi", "Konferans Salonu"},
                      {"katilimci_sayisi", 42}},
                 Json{{"konu", "Zümre"}, {"durum", "tamamlandi"}, {"tarih", "2025-03-01"}}})));
        f.service->script(
            kBelge,
            OrtakFixture::data(Json::array({Json{{"ad", "Okul Yönetmeliği"},
                                                 {"kategori", "genel"},
                                                 {"dosya_tipi", "pdf"},
                                                 {"created_at", "2025-02-11 08:00:00"}}})));
        KurumEtkinliklerView events(veli());
        KurumToplantilarView meetings(veli());
        KurumBelgeGonderView documents(veli());
        QVERIFY(f.waitUntil([&] {
            return !events.state().yukleniyor() && !meetings.state().yukleniyor()
                   && !documents.state().yukleniyor();
        }));
        QCOMPARE(events.liste()->model().rowCount(), 2);
        QCOMPARE(meetings.liste()->model().rowCount(), 2);
        saveAtWidths(&events, QStringLiteral("kurum_etkinlikler"));
        saveAtWidths(&meetings, QStringLiteral("kurum_toplantilar"));
        saveAtWidths(&documents, QStringLiteral("kurum_belge"));
    }

    void missingFieldsAreLogged()
    {
        f.service->script(
            kToplanti,
            OrtakFixture::data(Json::array({Json{{"baslik", "A"}}, Json{{"tarih", "x"}}})));
        KurumToplantilarView page(veli());
        QVERIFY(f.waitUntil([&] { return !page.state().yukleniyor(); }));
        QCOMPARE(page.liste()->model().rowCount(), 2);
        const auto logged = f.logged(QStringLiteral("Eksik alanlı kayıtlar"));
        QCOMPARE(logged.size(), 1);
        const Json eksik = json::member(*logged.first().context, "eksik");
        QCOMPARE(json::intAt(eksik, "tarih"), 1);
        QCOMPARE(json::intAt(eksik, "baslangic_saati"), 2);
    }

    void closedPageDropsALateReply()
    {
        FakeService::Reply late = OrtakFixture::data(Json::array({Json{{"baslik", "Geç"}}}));
        late.delay = 200ms;
        f.service->script(kEtkinlik, late);
        f.service->script(kSikayet, late);
        auto *events = new KurumEtkinliklerView(veli());
        auto *complaints = new KurumSikayetView(veli());
        QVERIFY(f.waitUntil([&] { return f.service->requests().size() == 2; }));
        delete events;
        delete complaints;
        QTest::qWait(350);
        KurumEtkinliklerView next(veli());
        QVERIFY(f.waitUntil([&] { return !next.state().yukleniyor(); }));
        QCOMPARE(next.state().kayitlar().size(), 1);
    }
};

NUVELA_REGISTER_TEST(KurumModuluTest);
#include "kurum_modulu_test.moc"
