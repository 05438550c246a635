/*
 * Sends service calls through a shared fixture to a fake HTTP service and compares what arrives
 * with the expected method, path, query, body or form parts. The two data functions only store
 * calls as lambdas, and their matching test slots run one row at a time, so nothing is sent while
 * the tables are being built. The fixture is set up before and torn down after each row, which
 * lets a test read the last recorded request as its own. Two further tests check that a caller's
 * map survives a call and that a failed connection comes back as false.
 */
#include "api_fixture.h"
#include "service_call.h"
#include "support/test_main.h"

#include "services/api_services/admin_api_service.h"
#include "services/api_services/bildirim_api_service.h"
#include "services/api_services/danisman_api_service.h"
#include "services/api_services/ders_bildirim_api_service.h"
#include "services/api_services/kurum_api_service.h"
#include "services/api_services/kurum_belge_api_service.h"
#include "services/api_services/kurum_sikayet_api_service.h"
#include "services/api_services/kurum_toplanti_api_service.h"
#include "services/api_services/kurum_yemekhane_api_service.h"
#include "services/api_services/ogrenci_api_service.h"
#include "services/api_services/ogretmen_api_service.h"
#include "services/api_services/randevu_api_service.h"
#include "services/api_services/veli_api_service.h"

#include <QTemporaryDir>

#include <functional>

using Call = ServiceCall;
using UploadCall = std::function<QCoro::Task<ApiResponse>(QString)>;
// QTest::addColumn and QFETCH need the type known to Qt's metatype system. The macro specialises a
// Qt template, so it must stay outside the anonymous namespace below. Call needs no such line: it
// is an alias of ServiceCall, which service_call.h already declares.
Q_DECLARE_METATYPE(UploadCall)

namespace {
// JSON written with single quotes, for readable tables.
QString requestText(const char *text)
{
    // Turns {'id':8} into {"id":8}. Every apostrophe is replaced, so a value in these tables
    // cannot itself contain one.
    return QString::fromUtf8(text).replace(QLatin1Char('\''), QLatin1Char('"'));
}
} // namespace

// The requests whose shape is easy to get wrong: query order, keys sent only
// when given, DELETE with a body, fixed values and the caller's maps.
class ServiceRequestsTest : public QObject
{
    Q_OBJECT
    ApiFixture f;

private Q_SLOTS:
    // QTest calls this before each data row, not once per table. The check in requestShape for
    // exactly one request counts on starting from an empty record.
    void init() { f.setUp(); }
    // Also runs after a failed check, because QCOMPARE and QVERIFY just return from the test slot.
    void cleanup() { f.tearDown(); }

    // QTest pairs this with requestShape by name and runs it before init, when the fixture is not
    // yet set up. Rows must therefore hold calls to make later, never a task already started.
    void requestShape_data()
    {
        // Each row streams its values in this column order and with these exact types. That is why
        // lambdas are wrapped in Call and methods in QByteArray, while a plain string literal is
        // taken as QString.
        QTest::addColumn<Call>("call");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query"); // raw, as it arrives
        QTest::addColumn<QString>("body");  // compact JSON; empty: no body

        // Carries its own action so that the rows using it prove the service's value wins. Those
        // lambdas capture it by value because they run after this function has returned.
        const Json callerMap = {{"action", "baska"}, {"kurum_id", 3}, {"ad", "Ali"}};

        QTest::newRow("getDanismanlar defaults")
            << Call([] { return DanismanApiService::getDanismanlar(); }) << QByteArray("GET")
            << "danisman/danismanlar.php"
            << "sayfa=1&limit=20" << QString();
        // An empty search that is passed still sends "arama=", whereas the row above passes none
        // and sends no key. The institution id 0 is left out altogether.
        QTest::newRow("getDanismanlar empty search, no institution")
            << Call([] { return DanismanApiService::getDanismanlar(10, QString(), 0, true); })
            << QByteArray("GET") << "danisman/danismanlar.php"
            << "sayfa=1&limit=10&arama=&sadece_onayli=1" << QString();
        QTest::newRow("getDanismanRandevular action second")
            << Call([] { return DanismanApiService::getDanismanRandevular(4, "bugun", 2); })
            << QByteArray("GET") << "danisman/danisman_dashboard.php"
            << "danisman_id=4&action=randevular&filtre=bugun&sayfa=2&limit=20" << QString();
        // Here the empty category is dropped, unlike the empty search of getDanismanlar. Whether
        // an empty value is sent depends on the operation.
        QTest::newRow("getDanismanIlanlari empty category")
            << Call(
                   [] { return DanismanApiService::getDanismanIlanlari(20, "is", "", "psikolog"); })
            << QByteArray("GET") << "danisman/danisman_ilanlari.php"
            << "sayfa=1&limit=20&ilan_tipi=is&arama=psikolog" << QString();
        QTest::newRow("danismanIlanSil is a DELETE with a body")
            << Call([] { return DanismanApiService::danismanIlanSil(8, 4); })
            << QByteArray("DELETE") << "danisman/danisman_ilanlari.php" << QString()
            << requestText("{'id':8,'danisman_id':4}");
        QTest::newRow("danismanMesajlar first load")
            << Call([] { return DanismanApiService::danismanMesajlar(4, 9); }) << QByteArray("GET")
            << "danisman/danisman_mesajlar.php"
            << "action=messages&danisman_id=4&karsi_taraf_id=9&sayfa=1&limit=50" << QString();
        // The map has action first with "baska", yet the body must have it last with
        // "randevu_ekle". Bodies are compared as text, so overwriting the value in its old
        // position would fail too.
        QTest::newRow("danismanRandevuEkle sets action over the map")
            << Call([callerMap] { return DanismanApiService::danismanRandevuEkle(callerMap); })
            << QByteArray("POST") << "danisman/danisman_dashboard.php" << QString()
            << requestText("{'kurum_id':3,'ad':'Ali','action':'randevu_ekle'}");
        // Letters outside ASCII travel as percent-encoded UTF-8, so "ş" becomes %C5%9F, and a
        // space becomes %20 rather than a plus sign.
        QTest::newRow("ogrenciDenemeGecmisiByName encoded")
            << Call([] { return OgrenciApiService::ogrenciDenemeGecmisiByName("Ayşe Şen", 5); })
            << QByteArray("GET") << "sinav/deneme_sinavlari.php"
            << "action=ogrenci_gecmisi&ad_soyad=Ay%C5%9Fe%20%C5%9Een&kurum_id=5" << QString();
        // The flags must be JSON true and false, not 1 and 0 or quoted text.
        QTest::newRow("veliBildirimTercihleriSet booleans")
            << Call([] { return VeliApiService::veliBildirimTercihleriSet(1, 2, true, false); })
            << QByteArray("POST") << "veli/veli_devamsizlik.php" << QString()
            << requestText("{'action':'bildirim_tercih_set','veli_id':1,'ogrenci_id':2,"
                           "'devamsizlik_sms':true,'devamsizlik_push':false}");
        QTest::newRow("ogretmenKurumSinavlari")
            << Call([] { return OgretmenApiService::ogretmenKurumSinavlari(6); })
            << QByteArray("GET") << "sinav/deneme_sinavlari.php"
            << "action=ogretmen_kurum_sinavlari&ogretmen_id=6" << QString();
        QTest::newRow("adminKullanicilar without search")
            << Call([] { return AdminApiService::adminKullanicilar("veli", ""); })
            << QByteArray("GET") << "auth/adminler.php"
            << "action=kullanicilar&rol=veli&sayfa=1&limit=50" << QString();
        QTest::newRow("adminRegister sets action over the map")
            << Call([callerMap] { return AdminApiService::adminRegister(callerMap); })
            << QByteArray("POST") << "auth/davet_kodlari.php" << QString()
            << requestText("{'kurum_id':3,'ad':'Ali','action':'register'}");
        // The query order differs from the argument order: id, box and role go in, while rol, id
        // and kutu come out. Status and since are absent when not given.
        QTest::newRow("randevu liste defaults")
            << Call([] { return RandevuApiService::liste(7, "gelen", "veli"); })
            << QByteArray("GET") << "ortak/randevular.php"
            << "rol=veli&id=7&kutu=gelen" << QString();
        // The colons of the time must be escaped as well, so "10:00:00" arrives as 10%3A00%3A00.
        QTest::newRow("randevu liste with changes since")
            << Call([] {
                   return RandevuApiService::liste(
                       7, "tumu", "veli", "onaylandi", "2025-01-02 10:00:00");
               })
            << QByteArray("GET") << "ortak/randevular.php"
            << "rol=veli&id=7&kutu=tumu&durum=onaylandi&since=2025-01-02%2010%3A00%3A00"
            << QString();
        QTest::newRow("detayKisaKod encoded")
            << Call([] { return RandevuApiService::detayKisaKod("a/b c"); }) << QByteArray("GET")
            << "ortak/randevular.php"
            << "kisa_kod=a%2Fb%20c" << QString();
        // The last argument is the subject. Passing an empty one counts as given and sends
        // 'konu':'', while optional values after it that are not passed leave no key.
        QTest::newRow("randevu olustur, empty subject only")
            << Call([] {
                   return RandevuApiService::olustur(
                       "veli", 1, "danisman", 2, "2025-03-01", "10:00", 45, "online", QString());
               })
            << QByteArray("POST") << "ortak/randevular.php" << QString()
            << requestText(
                   "{'action':'olustur','talep_eden_rol':'veli','talep_eden_id':1,'hedef_rol':"
                   "'danisman','hedef_id':2,'tarih':'2025-03-01','baslangic_saati':'10:00',"
                   "'sure_dakika':45,'tur':'online','konu':''}");
        QTest::newRow("randevu degerlendir")
            << Call([] { return RandevuApiService::degerlendir(5, "veli", 1, 4.5, "iyi"); })
            << QByteArray("POST") << "ortak/randevular.php" << QString()
            << requestText(
                   "{'action':'degerlendir','id':5,'yapan_rol':'veli','yapan_id':1,'puan':4.5,"
                   "'yorum':'iyi'}");
        QTest::newRow("bildirim sayac action first")
            << Call([] { return BildirimApiService::sayac("ogrenci", 3); }) << QByteArray("GET")
            << "ortak/bildirimler.php"
            << "action=sayac&rol=ogrenci&id=3" << QString();
        QTest::newRow("hepsiniOku without category")
            << Call([] { return BildirimApiService::hepsiniOku("ogrenci", 3); })
            << QByteArray("POST") << "ortak/bildirimler.php" << QString()
            << requestText("{'action':'hepsini_oku','rol':'ogrenci','id':3}");
        // The action goes in the query and the data in the body, unlike the other POST rows, which
        // carry action in the body. The access level 'herkes' is not passed here, so it is the
        // default.
        QTest::newRow("belgeKaydet action in the query")
            << Call([] {
                   return KurumBelgeApiService::belgeKaydet(
                       2, "Yönetmelik", "", "u", "pdf", 1024, "genel", "Müdür");
               })
            << QByteArray("POST") << "kurum/kurum_yasam/kurum_belge.php"
            << "action=yukle"
            << requestText(
                   "{'kurum_id':2,'ad':'Yönetmelik','aciklama':'','dosya_url':'u','dosya_tipi':"
                   "'pdf','dosya_boyutu':1024,'kategori':'genel','yukleyen':'Müdür',"
                   "'erisim_seviyesi':'herkes'}");
        QTest::newRow("benimSikayetlerim")
            << Call([] { return KurumSikayetApiService::benimSikayetlerim(2, "veli", 8); })
            << QByteArray("GET") << "kurum/kurum_iletisim/kurum_sikayet.php"
            << "action=benim_liste&kurum_id=2&rol=veli&gonderen_id=8" << QString();
        QTest::newRow("getHaftalikMenu")
            << Call([] { return KurumYemekhaneApiService::getHaftalikMenu(2); })
            << QByteArray("GET") << "kurum/kurum_yasam/kurum_yemekhane.php"
            << "action=haftalik_menu&kurum_id=2" << QString();
        QTest::newRow("toplantiListele")
            << Call([] { return KurumToplantiApiService::toplantiListele(2); }) << QByteArray("GET")
            << "kurum/kurum_personel/kurum_toplanti.php"
            << "action=listele&kurum_id=2" << QString();
        QTest::newRow("siniflar sends no branch")
            << Call([] { return KurumApiService::siniflar(2); }) << QByteArray("GET")
            << "kurum/kurum/kurum_subeler.php"
            << "action=siniflar&kurum_id=2" << QString();
        // aktif=all is sent although the call does not mention it, and since comes before rol even
        // when both are given.
        QTest::newRow("kurumKullanicilariDelta marker encoded")
            << Call([] {
                   return KurumApiService::kurumKullanicilariDelta(
                       2, "2025-03-14 09:26:53", "veli");
               })
            << QByteArray("GET") << "kurum/kurum/kurum_kullanici_yonetimi.php"
            << "action=kurum_kullanicilari&kurum_id=2&aktif=all&since=2025-03-14%2009%3A26%3A53&"
               "rol=veli"
            << QString();
        // Contact details that are not given leave no key at all, rather than an empty string or
        // null.
        QTest::newRow("kurumHizliVeliEkle without phone and e-mail")
            << Call([] { return KurumApiService::kurumHizliVeliEkle(2, "Ali Veli", "s3cret"); })
            << QByteArray("POST") << "kurum/kurum/kurum_kullanici_yonetimi.php" << QString()
            << requestText(
                   "{'action':'kullanici_ekle','rol':'veli','kurum_id':2,'ad_soyad':'Ali Veli',"
                   "'sifre':'s3cret'}");
        // The call passes no role; the service itself fixes it to 'ogrenci'.
        QTest::newRow("kurumKullaniciSil is for students")
            << Call([] { return KurumApiService::kurumKullaniciSil(2, 11); }) << QByteArray("POST")
            << "kurum/kurum/kurum_kullanici_yonetimi.php" << QString()
            << requestText(
                   "{'action':'kullanici_sil','kurum_id':2,'kullanici_id':11,'rol':'ogrenci'}");
        // A missing category is sent as an explicit null, in contrast to the omitted keys of
        // kurumHizliVeliEkle.
        QTest::newRow("kurumSinifDuzeyEkle without category")
            << Call([] {
                   return KurumApiService::kurumSinifDuzeyEkle(2, "9. Sınıf", std::nullopt, 1);
               })
            << QByteArray("POST") << "kurum/kurum/kurum_sinif_yonetimi.php" << QString()
            << requestText(
                   "{'action':'duzey_ekle','kurum_id':2,'ad':'9. Sınıf','kategori':null,'sira':1}");
        QTest::newRow("kurumTopluOgrenciSubeAta ids as array")
            << Call([] {
                   return KurumApiService::kurumTopluOgrenciSubeAta(2, {4, 5}, 7);
               })
            << QByteArray("POST") << "kurum/kurum/kurum_subeler.php" << QString()
            << requestText("{'action':'toplu_ogrenci_sube_ata','kurum_id':2,'ogrenci_ids':[4,5],'"
                           "sube_id':7}");
        QTest::newRow("kurumOgretmenSubeCikar names only the branch")
            << Call([] { return KurumApiService::kurumOgretmenSubeCikar(2, 7); })
            << QByteArray("POST") << "kurum/kurum/kurum_subeler.php" << QString()
            << requestText("{'action':'ogretmen_sube_cikar','kurum_id':2,'sube_id':7}");
        // The empty deger inside the array element must be kept, and aktif stays a boolean.
        QTest::newRow("kurumOzelliklerTopluGuncelle")
            << Call([] {
                   return KurumApiService::kurumOzelliklerTopluGuncelle(2, {{"servis", "", true}});
               })
            << QByteArray("POST") << "kurum/kurum/kurum_ozellikler.php" << QString()
            << requestText(
                   "{'action':'toplu_ozellik_guncelle','kurum_id':2,'ozellikler':[{'ozellik_kodu':"
                   "'servis','deger':'','aktif':true}]}");
        QTest::newRow("getKurumlar first page only")
            << Call([] { return KurumApiService::getKurumlar(); }) << QByteArray("GET")
            << "kurum/kurum/kurumlar.php"
            << "sayfa=1&limit=20" << QString();
    }

    void requestShape()
    {
        QFETCH(Call, call);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QString, query);
        QFETCH(QString, body);
        f.run(call());
        // Checked before the request is read, so a call that sends nothing, or sends twice, fails
        // here instead of being judged by its last request.
        QCOMPARE(f.service->requests().size(), 1);
        const auto &r = f.service->last();
        QCOMPARE(r.method, method);
        QCOMPARE(r.path, QStringLiteral("/nuvela/api/") + path);
        // Raw text comparison makes order and escaping count: "id=7&rol=veli" would not match
        // "rol=veli&id=7".
        QCOMPARE(r.rawQuery, query);
        // An empty column demands a truly empty body, so even a stray "{}" fails.
        if (body.isEmpty())
            QVERIFY(r.body.isEmpty());
        else
            QCOMPARE(QString::fromUtf8(r.body), body);
    }

    // The service adds action to the data it sends. The caller's map must still hold only ad
    // afterwards, so that it can be reused.
    void callerMapIsNotChanged()
    {
        const Json map = {{"ad", "Ali"}};
        f.run(DanismanApiService::danismanRandevuEkle(map));
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // argument.
        QVERIFY(map == (Json{{"ad", "Ali"}}));
    }

    // The calls take the file path as a parameter because uploads() creates the file only when a
    // row runs.
    void uploads_data()
    {
        QTest::addColumn<UploadCall>("call");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("fields"); // name=value, in order
        QTest::addColumn<QByteArray>("filePart");
        QTest::addColumn<QString>("fileName");
        // The name passed, sertifika.pdf, must replace the name on disk, veri.bin. The file part
        // is called "sertifika" here, not "file" as in the other rows.
        QTest::newRow("certificate")
            << UploadCall([](QString p) {
                   return DanismanApiService::danismanUzmanlikEkle(
                       4, "Aile danışmanlığı", p, "sertifika.pdf");
               })
            << "danisman/danisman_uzmanlik.php" << QString()
            << QStringList{"danisman_id=4", "uzmanlik_adi=Aile danışmanlığı"}
            << QByteArray("sertifika") << "sertifika.pdf";
        // With no name passed, the upload uses the file's own name on disk.
        QTest::newRow("student photo under the root")
            << UploadCall([](QString p) { return OgrenciApiService::ogrenciFotoYukle(5, p); })
            << "ogrenci_belge_yukle.php" << QString()
            << QStringList{"ogrenci_id=5", "upload_type=profil_foto"} << QByteArray("file")
            << "veri.bin";
        // The action travels as a form field after the others, and the query stays empty.
        QTest::newRow("institution document")
            << UploadCall([](QString p) {
                   return KurumBelgeApiService::belgeUpload(2, p, "yonetmelik.pdf");
               })
            << "kurum/kurum/kurumlar.php" << QString()
            << QStringList{"kurum_id=2", "upload_type=belge", "action=belge_yukle"}
            << QByteArray("file") << "yonetmelik.pdf";
        // Title and description are not passed, yet both are sent as empty fields.
        QTest::newRow("institution photo")
            << UploadCall(
                   [](QString p) { return KurumApiService::kurumFotografYukle(2, "kapak", p); })
            << "kurum/kurum/kurum_ozellikler.php" << QString()
            << QStringList{"kurum_id=2", "foto_tipi=kapak", "baslik=", "aciklama="}
            << QByteArray("file") << "veri.bin";
    }

    void uploads()
    {
        QFETCH(UploadCall, call);
        QFETCH(QString, path);
        QFETCH(QString, query);
        QFETCH(QStringList, fields);
        QFETCH(QByteArray, filePart);
        QFETCH(QString, fileName);
        // Removes the directory and its file when the slot ends, so it has to outlive the upload.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("veri.bin"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("icerik");
        // Flushes the buffered bytes to disk; the service opens the file by path and could
        // otherwise read it empty.
        out.close();
        f.run(call(file));
        const auto &r = f.service->last();
        QCOMPARE(r.path, QStringLiteral("/nuvela/api/") + path);
        QCOMPARE(r.rawQuery, query);
        QStringList got;
        // Parts without a file name are the text fields. Each is rebuilt as name=value, for
        // example "ogrenci_id=5", to match the fields column.
        for (const auto &p : r.parts) {
            if (p.fileName.isEmpty())
                got.append(QString::fromUtf8(p.name + "=" + p.body));
        }
        QCOMPARE(got, fields); // text fields come in the order the call lists them
        // Returns from the slot if the part is missing, so the two lines below never dereference
        // an absent part.
        QVERIFY(r.part(filePart));
        QCOMPARE(r.part(filePart)->fileName, fileName);
        QCOMPARE(r.part(filePart)->body, QByteArray("icerik"));
    }

    void programGuncellendiIsFalseOnAnyFailure()
    {
        f.service->script(QStringLiteral("ortak/ders_bildirim.php"),
                          FakeService::json({{"success", true}}));
        QVERIFY(f.run(DersBildirimApiService::programGuncellendi(3)));
        QVERIFY(f.service->last().json
                == (Json{{"action", "program_guncellendi"}, {"ogrenci_id", 3}}));
        // Points the services at a port where nothing listens, so the next call gets no HTTP
        // answer at all. This must follow the successful call, which needs the fake service's
        // address.
        qputenv("NUVELA_API_BASE_URL",
                QStringLiteral("http://127.0.0.1:%1").arg(FakeService::closedPort()).toUtf8());
        // The same call that was true above must now give false, so a lost connection reaches the
        // caller as a plain result.
        QVERIFY(!f.run(DersBildirimApiService::programGuncellendi(3)));
    }
};

// QTest finds the slots through the class's meta-object. As the Q_OBJECT class is defined in a
// .cpp file, its generated .moc must be included after the definition, as done below.
NUVELA_REGISTER_TEST(ServiceRequestsTest);
#include "service_requests_test.moc"
