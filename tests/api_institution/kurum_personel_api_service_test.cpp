/*
 * Checks the requests that KurumPersonelApiService sends and how it reads the reply to a photo
 * upload, by running its operations against the fake service in ApiFixture. Reads are table rows,
 * each holding a deferred call with the path and the exact query it must produce. Writes pass
 * through sent(), which clears the recorded requests before the call, and are compared as compact
 * JSON text, so the order of keys counts as much as their values. The photo test scripts a reply
 * first, then checks both the ApiResponse and the multipart request that went out.
 */
#include "api_services/service_call.h"
#include "support/test_main.h"

#include "services/api_services/kurum_personel_api_service.h"

#include <QFile>
#include <QTemporaryDir>

using PersonelApi = KurumPersonelApiService;

namespace {
// Replies are scripted by the path below the API root, so this has to be exactly the path the
// upload uses; otherwise photoUpload's reply is never served.
const QString kFoto = QStringLiteral("kurum/kurum_personel/kurum_personel_foto_yukle.php");
}

class KurumPersonelApiServiceTest : public QObject
{
    Q_OBJECT
    ApiFixture f;
    // Lives as long as the test object, so the file written by photo() is still there while the
    // upload reads it.
    QTemporaryDir m_dir;

    // A task can only be moved, hence the std::move. The request comes back by value and stays
    // usable after later calls have cleared the service's record.
    FakeService::Request sent(QCoro::Task<ApiResponse> task) { return sentBy(f, std::move(task)); }

    // Writes the file anew on each call and returns its path. The dotless ı in the name is outside
    // Latin-1, so the check on the file name in photoUpload() also covers its encoding.
    QString photo()
    {
        const QString path = m_dir.filePath(QStringLiteral("vesikalık.jpg"));
        QFile file(path);
        // The j ends the hex escape, so six bytes are written: two raw ones and the letters jpeg.
        // The QFile destructor flushes and closes them before the upload opens the path.
        if (file.open(QIODevice::WriteOnly))
            file.write("\xff\xd8jpeg");
        return path;
    }

private Q_SLOTS:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    // QtTest runs this once, before init() of the first row. A task starts as soon as it is
    // created, so rows hold lambdas and the request goes out only when the row runs.
    void queryShapes_data()
    {
        addReadColumns();

        QTest::newRow("module names the action first; year before month")
            << ServiceCall([] { return PersonelApi::mesaiAylikTum(6, 2025, 3); })
            << "kurum/kurum_personel/kurum_personel_modulu.php"
            << "action=mesai_aylik_tum&kurum_id=6&yil=2025&ay=3";
        // The arguments come month first, (6, 3, 2025), while the query has yil=2025 before ay=3.
        // Swapped integers would compile unnoticed; only the exact text shows them.
        QTest::newRow("payrolls: year before month")
            << ServiceCall([] { return PersonelApi::bordroListesi(6, 3, 2025); })
            << "kurum/kurum_personel/kurum_personel_modulu.php"
            << "action=bordro_liste&kurum_id=6&yil=2025&ay=3";
        // A null marker leaves since out altogether instead of sending it empty.
        QTest::newRow("staff without change marker")
            << ServiceCall([] { return PersonelApi::personelListesi(6, QString()); })
            << "kurum/kurum_personel/kurum_personel.php"
            << "kurum_id=6&action=liste";
        // The space becomes %20 and the colons %3A, while the hyphens of the date stay as they
        // are.
        QTest::newRow("staff changed since")
            << ServiceCall([] {
                   return PersonelApi::personelListesi(6, QStringLiteral("2025-03-07 10:00:00"));
               })
            << "kurum/kurum_personel/kurum_personel.php"
            << "kurum_id=6&action=liste&since=2025-03-07%2010%3A00%3A00";
        // Three null filters drop three keys: grup_adi, etiket and arama.
        QTest::newRow("members: empty filters left out")
            << ServiceCall([] {
                   return PersonelApi::kurumPersonelListesi(
                       6, QStringLiteral("ogretmen"), QString(), QString(), QString());
               })
            << "kurum/kurum/kurum_personel_yonetimi.php"
            << "kurum_id=6&rol=ogretmen&action=personel_listesi";
        // Optional filters follow the fixed keys in a set order. Non-ASCII text is encoded as
        // UTF-8 bytes, so Ö becomes %C3%96 and ğ becomes %C4%9F.
        QTest::newRow("members: every filter")
            << ServiceCall([] {
                   return PersonelApi::kurumPersonelListesi(6,
                                                            QStringLiteral("veli"),
                                                            QStringLiteral("Öğle Grubu"),
                                                            QStringLiteral("yeni"),
                                                            QStringLiteral("Ali"));
               })
            << "kurum/kurum/kurum_personel_yonetimi.php"
            << "kurum_id=6&rol=veli&action=personel_listesi&grup_adi=%C3%96%C4%9Fle%20Grubu&etiket="
               "yeni&arama=Ali";
        QTest::newRow("member statistics name the action first")
            << ServiceCall([] {
                   return PersonelApi::kurumPersonelIstatistikler(6, QStringLiteral("danisman"));
               })
            << "kurum/kurum/kurum_personel_yonetimi.php"
            << "action=istatistikler&kurum_id=6&rol=danisman";
        // The caller passes only the institution; hafta=true and tablo=nobetler are added by the
        // service.
        QTest::newRow("duty roster") << ServiceCall([] { return PersonelApi::nobetlerGetir(6); })
                                     << "kurum/kurum/kurum_personel.php"
                                     << "kurum_id=6&action=listele&hafta=true&tablo=nobetler";
    }
    // The prefix is empty because the rows already carry their paths from the API root.
    void queryShapes() { verifyRead(f, QString()); }

    void moduleBodiesEndWithActionAndInstitution()
    {
        QCOMPARE(text(sent(PersonelApi::bildirimOtomatik(6)).json),
                 text(Json{{"action", "bildirim_otomatik"}, {"kurum_id", 6}}));
        // The map brings its own kurum_id 1 and action x. Both are dropped and the service's
        // values appended, so the body ends with vardiya_ekle and 6; overwriting them in place
        // would leave kurum_id in front and fail the text comparison.
        const Json map = {{"kurum_id", 1}, {"action", "x"}, {"personel_id", 4}, {"gun", "pzt"}};
        QCOMPARE(
            text(sent(PersonelApi::vardiyaEkle(6, map)).json),
            text(Json{
                {"personel_id", 4}, {"gun", "pzt"}, {"action", "vardiya_ekle"}, {"kurum_id", 6}}));
        // cevaplayan is not among the arguments; the service fills it in itself.
        QCOMPARE(text(sent(PersonelApi::talepCevapla(
                               6, 3, QStringLiteral("Uygun"), QStringLiteral("onaylandi")))
                          .json),
                 text(Json{{"id", 3},
                           {"cevap", "Uygun"},
                           {"durum", "onaylandi"},
                           {"cevaplayan", "Yönetim"},
                           {"action", "talep_cevapla"},
                           {"kurum_id", 6}}));
    }

    void memberWritesEndWithServiceKeys()
    {
        // The form's rol admin and id 1 must lose to the arguments ogretmen and 20. Of the form
        // only ad_soyad survives, in front of the four service keys.
        const Json form = {{"ad_soyad", "Ayşe"}, {"rol", "admin"}, {"id", 1}};
        QCOMPARE(
            text(sent(PersonelApi::kurumPersonelGuncelle(form, 20, 6, QStringLiteral("ogretmen")))
                     .json),
            text(Json{{"ad_soyad", "Ayşe"},
                      {"action", "personel_guncelle"},
                      {"kurum_id", 6},
                      {"rol", "ogretmen"},
                      {"id", 20}}));
        QCOMPARE(
            text(
                sent(PersonelApi::kurumPersonelGrupOlustur(
                         6, QStringLiteral("veli"), QStringLiteral("A"), QStringLiteral("#00ff00")))
                    .json),
            text(Json{{"action", "grup_olustur"},
                      {"kurum_id", 6},
                      {"rol", "veli"},
                      {"grup_adi", "A"},
                      {"grup_renk", "#00ff00"}}));
        // The ids travel as one JSON array of numbers, [3,4], in a single request.
        QCOMPARE(
            text(sent(PersonelApi::kurumPersonelTopluSil({3, 4}, 6, QStringLiteral("veli"))).json),
            text(Json{{"action", "toplu_personel_sil"},
                      {"kurum_id", 6},
                      {"rol", "veli"},
                      {"ids", {3, 4}}}));
    }

    void staffFormMailIsRenamed_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("body");
        QTest::newRow("eposta only")
            << R"({"ad_soyad":"A","eposta":"a@b.tr","kurum_id":6})"
            << R"({"ad_soyad":"A","kurum_id":6,"email":"a@b.tr","action":"ekle"})";
        QTest::newRow("both kept") << R"({"eposta":"a@b.tr","email":"c@d.tr"})"
                                   << R"({"eposta":"a@b.tr","email":"c@d.tr","action":"ekle"})";
    }
    void staffFormMailIsRenamed()
    {
        QFETCH(QString, form);
        QFETCH(QString, body);
        QCOMPARE(text(sent(PersonelApi::personelEkle(json::parse(form))).json),
                 text(json::parse(body)));
    }

    void photoUpload_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("statusCode");
        QTest::addColumn<QString>("data"); // empty: none

        // The address found under file_url is repeated as foto_url in front of the reply's own
        // fields, which keep their order.
        QTest::newRow("file_url only")
            << R"({"success":true,"file_url":"https://x/u/a.jpg"})" << true
            << "Fotoğraf güncellendi" << 200
            << R"({"foto_url":"https://x/u/a.jpg","success":true,"file_url":"https://x/u/a.jpg"})";
        // foto_url wins over url even though url comes earlier in the reply.
        QTest::newRow("foto_url first")
            << R"({"success":true,"url":"https://x/2","foto_url":"https://x/1"})" << true
            << "Fotoğraf güncellendi" << 200
            << R"({"foto_url":"https://x/1","success":true,"url":"https://x/2"})";
        // A success without an address is turned into a failure: the reply's text tamam is
        // replaced, the status becomes 0 and no data is handed on.
        QTest::newRow("no address") << R"({"success":true,"message":"tamam"})" << false
                                    << "Yükleme yanıtında URL yok" << 0 << QString();
        // A refusal from the service passes through with its message, status 200 and body, with no
        // foto_url added.
        QTest::newRow("failure unchanged")
            << R"({"success":false,"message":"Dosya büyük"})" << false << "Dosya büyük" << 200
            << R"({"success":false,"message":"Dosya büyük"})";
    }
    void photoUpload()
    {
        QFETCH(QString, reply);
        QFETCH(bool, success);
        QFETCH(QString, message);
        QFETCH(int, statusCode);
        QFETCH(QString, data);
        f.service->script(kFoto, FakeService::json(json::parse(reply)));

        const ApiResponse r = f.run(PersonelApi::personelFotoYukle(photo(), 6, 31));
        QCOMPARE(r.success, success);
        QCOMPARE(r.message, message);
        QCOMPARE(r.statusCode, statusCode);
        QCOMPARE(r.data.has_value(), !data.isEmpty());
        if (r.data)
            QCOMPARE(text(*r.data), text(json::parse(data)));

        // The request is checked for failing rows too, since what is sent does not depend on the
        // reply. The ids arrive as text, as multipart fields have no number type.
        const FakeService::Request req = f.service->last();
        QCOMPARE(req.part("upload_type")->body, QByteArray("profil_foto"));
        QCOMPARE(req.part("kurum_id")->body, QByteArray("6"));
        QCOMPARE(req.part("personel_id")->body, QByteArray("31"));
        QCOMPARE(req.part("file")->fileName, QStringLiteral("vesikalık.jpg"));
    }
};

// The Q_OBJECT class is defined in a .cpp, so the .moc include that follows is needed for it to
// link.
NUVELA_REGISTER_TEST(KurumPersonelApiServiceTest);
#include "kurum_personel_api_service_test.moc"
