/*
 * Drives the two controllers through a fake service and checks what they send, what they hold
 * afterwards and what they tell the user. A test takes its controller from settled(), fills form
 * fields, runs the returned coroutine with f.run(), then reads the service's request log and the
 * notifier's last text. The table of changes goes through change(), which turns a row's name into
 * one controller call, so names in the tables and branches there must match. Reloads can outlast
 * the change that starts them, so finishLeftoverWork() comes before requests are counted.
 */
#include "kurum_fixture.h"
#include "support/json_metatype.h"
#include "support/test_main.h"

#include "modules/kurum/controllers/kurum_sinif_duzeyi_controller.h"
#include "modules/kurum/controllers/kurum_sube_controller.h"

#include <chrono>

namespace {
// Both endpoints take actions named sube_ekle, sube_guncelle and sube_sil, but with different
// keys, so an action is identified by its path and name together.
const QString kSube = QStringLiteral("kurum/kurum/kurum_subeler.php");
const QString kDuzey = QStringLiteral("kurum/kurum/kurum_sinif_yonetimi.php");

// Reads the action from the query string first and falls back to the JSON body, so one helper
// serves requests that carry it in either place.
QString action(const FakeService::Request &r)
{
    const QString q = r.queryValue(QStringLiteral("action"));
    return q.isEmpty() ? json::stringAt(r.json, "action") : q;
}

// Turns row ids into text for comparison: a numeric 2 and a "2" both come out as "2". List order
// is kept, so callers also check the order of the rows.
QStringList ids(const KurumOfisController::Rows &rows)
{
    QStringList out;
    for (const Json &r : rows)
        out << json::toString(json::member(r, "id"));
    return out;
}
} // namespace

// The branch and class controller and the class level controller against
// the fake service: every change's body in order, the required names, the
// reads on demand, the reloads each change starts and the reset on a change
// of institution.
class KurumSubeControllersTest : public QObject
{
    Q_OBJECT
    KurumFixture f;

    // Tests rely on two things here: the controller's first load has finished, so scripted rows
    // are already in its lists, and the request log starts empty, so exact request counts hold. A
    // reply meant for a later call is therefore queued after this, or the first load could take
    // it.
    template<typename T>
    std::shared_ptr<T> settled()
    {
        return f.settled<T>();
    }

    // Collects the actions sent to one endpoint, reads and changes alike. Requests to the other
    // endpoint are left out.
    QStringList sentActions(const QString &path) const
    {
        QStringList out;
        for (const auto &r : f.service->requests()) {
            if (r.path.endsWith(path))
                out << action(r);
        }
        // Sorting makes the comparison independent of the order in which reloads go out.
        // Duplicates stay in the list, so a reload sent twice still fails the test.
        out.sort();
        return out;
    }

    // A change by its name, with its forms filled as a user would.
    QCoro::Task<bool> change(const QString &name)
    {
        // The level controller also has subeEkle, subeGuncelle and subeSil, for sections of a
        // level. The table calls those "bolum..." to keep them apart from the branch controller's
        // methods of the same name.
        if (name.startsWith(u"duzey") || name.startsWith(u"bolum") || name == u"varsayilan") {
            auto d = settled<KurumSinifDuzeyiController>();
            // The spaces around the name are there to be trimmed: the expected body holds "9.
            // Sınıf".
            d->duzeyAdController = QStringLiteral(" 9. Sınıf ");
            // A name ending in "Bos" leaves the optional fields blank. A category of two spaces
            // must go out as null, not as text.
            d->duzeyKategoriController = name.endsWith(u"Bos") ? QStringLiteral("  ") : QStringLiteral("Lise");
            d->duzeySiraController = name.endsWith(u"Bos") ? QStringLiteral("") : QStringLiteral("9");
            d->subeAdController = QStringLiteral("A");
            d->subeSiraController = name.endsWith(u"Bos") ? QStringLiteral("") : QStringLiteral("2");
            // A prefix match, so duzeyEkle and duzeyEkleBos reach the same call and differ just in
            // the fields filled above. Names without a "Bos" variant are matched whole.
            if (name.startsWith(u"duzeyEkle"))
                return d->duzeyEkle();
            if (name.startsWith(u"duzeyGuncelle"))
                return d->duzeyGuncelle(4);
            if (name == u"duzeySil")
                return d->duzeySil(4);
            if (name.startsWith(u"bolumEkle"))
                return d->subeEkle(4);
            if (name.startsWith(u"bolumGuncelle"))
                return d->subeGuncelle(8);
            if (name == u"bolumSil")
                return d->subeSil(8);
            // Reached by "varsayilan", and by any other name that passed the outer test but
            // matched no branch.
            return d->varsayilanlariOlustur();
        }
        auto c = settled<KurumSubeController>();
        c->subeAdiController = QStringLiteral("  Sayısal ");
        c->sinifSeviyesiController = name.endsWith(u"Bos") ? QString() : QStringLiteral("11");
        c->aciklamaController = name.endsWith(u"Bos") ? QString() : QStringLiteral(" Fen ");
        // No selected teacher is std::nullopt in the form and 0 in the body's ogretmen_id.
        c->seciliOgretmenId = name.endsWith(u"Bos") ? std::nullopt : std::optional<qint64>(31);
        // The class form is filled the same way for all names. Its teacher, 32, differs from the
        // branch form's 31, so a body built from the wrong form's selection shows up.
        c->sinifAdiController = QStringLiteral("11-A");
        c->sinifAciklamaController = QStringLiteral("");
        c->seciliSinifOgretmenId = std::optional<qint64>(32);
        if (name.startsWith(u"subeEkle"))
            return c->subeEkle();
        if (name == u"subeGuncelle")
            return c->subeGuncelle(5);
        if (name == u"subeSil")
            return c->subeSil(5);
        if (name == u"sinifEkle")
            return c->sinifEkle(5);
        // The class id comes first and the branch id second; the body must show sinif_id 6 and
        // sube_id 5, which catches swapped arguments.
        if (name == u"sinifGuncelle")
            return c->sinifGuncelle(6, 5);
        // The branch id 5 is passed to the call but is not part of the expected body, which names
        // the class alone.
        if (name == u"sinifSil")
            return c->sinifSil(6, 5);
        // The ids are deliberately out of numeric order: the body must carry [41,40,43] as given,
        // neither sorted nor regrouped.
        if (name == u"topluSube")
            return c->topluOgrenciSubeAta({41, 40, 43}, 5);
        if (name == u"topluSinif")
            return c->topluOgrenciSinifAta({43, 41}, 6, 5);
        // An empty selection is not stopped by the controller: the request still goes out with an
        // empty ogrenci_ids array and counts as a success.
        if (name == u"topluBos")
            return c->topluOgrenciSubeAta({}, 5);
        if (name == u"subeCikar")
            return c->ogrenciSubeCikar(41, 5);
        // Class 6 and branch 5 are arguments only; the body identifies the student by ogrenci_id
        // 41 and holds neither of them.
        if (name == u"sinifCikar")
            return c->ogrenciSinifCikar(41, 6, 5);
        if (name == u"ogretmenAta")
            return c->ogretmenSubeAta(31, 5);
        // The default for names not matched above. The table's "ogretmenCikar" arrives here, so a
        // misspelt name would also run this call and fail on its body.
        return c->ogretmenSubeCikar(5);
    }

private Q_SLOTS:
    // Qt Test runs init() and cleanup() around each data row, so rows do not share requests or
    // form contents. The 12 given here is the kurum_id expected in the bodies below.
    void init() { f.setUpSignedIn(12); }
    void cleanup() { f.tearDownKurum(); }

    // Each change sends its keys in order and says its text; the reloads it
    // starts are those of its row.
    void changeBodies_data()
    {
        // The values streamed into a row must follow this column order and these types; the test
        // fetches them by the same names.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("success");
        QTest::addColumn<QStringList>("reloads");
        const QString b = kSube, d = kDuzey;
        // Expected reloads are written in alphabetical order because sentActions() sorts what it
        // finds. A new row has to do the same: "sube_ogrencileri" comes before "subeler", since an
        // underscore sorts before a lowercase letter.
        const QStringList subeOgretmen{QStringLiteral("kurum_ogretmenleri"), QStringLiteral("subeler")};
        // Bodies are compared as dumped text, so key order and value types count as well as
        // values. Here "action" comes last, while the delete and assignment bodies put it first.
        QTest::newRow("branch add") << "subeEkle" << b
            << R"({"kurum_id":12,"sube_adi":"Sayısal","sinif_seviyesi":"11","ogretmen_id":31,"aciklama":"Fen","action":"sube_ekle"})"
            << "Şube başarıyla eklendi" << subeOgretmen;
        QTest::newRow("branch add: no teacher, empty texts") << "subeEkleBos" << b
            << R"({"kurum_id":12,"sube_adi":"Sayısal","sinif_seviyesi":"","ogretmen_id":0,"aciklama":"","action":"sube_ekle"})"
            << "Şube başarıyla eklendi" << subeOgretmen;
        QTest::newRow("branch update") << "subeGuncelle" << b
            << R"({"kurum_id":12,"sube_id":5,"sube_adi":"Sayısal","sinif_seviyesi":"11","ogretmen_id":31,"aciklama":"Fen","action":"sube_guncelle"})"
            << "Şube güncellendi" << subeOgretmen;
        QTest::newRow("branch delete") << "subeSil" << b << R"({"action":"sube_sil","kurum_id":12,"sube_id":5})"
                                       << "Şube silindi" << subeOgretmen;
        QTest::newRow("class add") << "sinifEkle" << b
            << R"({"kurum_id":12,"sube_id":5,"sinif_adi":"11-A","ogretmen_id":32,"aciklama":"","action":"sinif_ekle"})"
            << "Sınıf başarıyla eklendi" << QStringList{"siniflar", "subeler"};
        QTest::newRow("class update") << "sinifGuncelle" << b
            << R"({"kurum_id":12,"sinif_id":6,"sube_id":5,"sinif_adi":"11-A","ogretmen_id":32,"aciklama":"","action":"sinif_guncelle"})"
            << "Sınıf güncellendi" << QStringList{"siniflar", "subeler"};
        QTest::newRow("class delete") << "sinifSil" << b << R"({"action":"sinif_sil","kurum_id":12,"sinif_id":6})"
                                      << "Sınıf silindi" << QStringList{"siniflar", "subeler"};
        QTest::newRow("bulk into a branch: the order of the ticks") << "topluSube" << b
            << R"({"action":"toplu_ogrenci_sube_ata","kurum_id":12,"ogrenci_ids":[41,40,43],"sube_id":5})"
            << "Öğrenciler atandı" << QStringList{"sube_ogrencileri", "subeler", "subesiz_ogrenciler"};
        QTest::newRow("bulk of none") << "topluBos" << b
            << R"({"action":"toplu_ogrenci_sube_ata","kurum_id":12,"ogrenci_ids":[],"sube_id":5})"
            << "Öğrenciler atandı" << QStringList{"sube_ogrencileri", "subeler", "subesiz_ogrenciler"};
        QTest::newRow("bulk into a class") << "topluSinif" << b
            << R"({"action":"toplu_ogrenci_sinif_ata","kurum_id":12,"ogrenci_ids":[43,41],"sinif_id":6})"
            << "Öğrenciler sınıfa atandı"
            << QStringList{"sinif_ogrencileri", "siniflar", "sinifsiz_ogrenciler", "subeler"};
        QTest::newRow("out of a branch") << "subeCikar" << b
            << R"({"action":"ogrenci_sube_cikar","kurum_id":12,"ogrenci_id":41})"
            << "Öğrenci şubeden çıkarıldı" << QStringList{"sube_ogrencileri", "subeler", "subesiz_ogrenciler"};
        // Compared with the bulk placement into a class, "subeler" is absent from the expected
        // list, so a reload of the branches here would fail the row.
        QTest::newRow("out of a class: the branches stay") << "sinifCikar" << b
            << R"({"action":"ogrenci_sinif_cikar","kurum_id":12,"ogrenci_id":41})"
            << "Öğrenci sınıftan çıkarıldı" << QStringList{"sinif_ogrencileri", "siniflar", "sinifsiz_ogrenciler"};
        QTest::newRow("teacher in") << "ogretmenAta" << b
            << R"({"action":"ogretmen_sube_ata","kurum_id":12,"ogretmen_id":31,"sube_id":5})"
            << "Öğretmen şubeye atandı" << subeOgretmen;
        QTest::newRow("teacher out") << "ogretmenCikar" << b
            << R"({"action":"ogretmen_sube_cikar","kurum_id":12,"sube_id":5})"
            << "Öğretmen şubeden çıkarıldı" << subeOgretmen;
        // Changes on the level endpoint expect a single reload, "tumu", whose one reply brings
        // levels and sections together.
        const QStringList tumu{QStringLiteral("tumu")};
        // The order field is typed as text and sent as a number: "9" becomes 9. The branch form's
        // sinif_seviyesi, by contrast, stays text and goes out as "11".
        QTest::newRow("level add") << "duzeyEkle" << d
            << R"({"action":"duzey_ekle","kurum_id":12,"ad":"9. Sınıf","kategori":"Lise","sira":9})" << "Düzey eklendi" << tumu;
        QTest::newRow("level add: no order is 999, no category null") << "duzeyEkleBos" << d
            << R"({"action":"duzey_ekle","kurum_id":12,"ad":"9. Sınıf","kategori":null,"sira":999})" << "Düzey eklendi" << tumu;
        QTest::newRow("level update") << "duzeyGuncelle" << d
            << R"({"action":"duzey_guncelle","kurum_id":12,"id":4,"ad":"9. Sınıf","kategori":"Lise","sira":9})" << "Güncellendi" << tumu;
        // The fallback for a blank order depends on the call: adding a level sends 999, while
        // updating one sends 0. Sharing one default between the two would break one of these rows.
        QTest::newRow("level update: no order is 0") << "duzeyGuncelleBos" << d
            << R"({"action":"duzey_guncelle","kurum_id":12,"id":4,"ad":"9. Sınıf","kategori":null,"sira":0})" << "Güncellendi" << tumu;
        QTest::newRow("level delete") << "duzeySil" << d << R"({"action":"duzey_sil","kurum_id":12,"id":4})" << "Silindi" << tumu;
        QTest::newRow("section add") << "bolumEkle" << d
            << R"({"action":"sube_ekle","kurum_id":12,"sinif_duzeyi_id":4,"ad":"A","sira":2})" << "Şube eklendi" << tumu;
        QTest::newRow("section add: no order is 0") << "bolumEkleBos" << d
            << R"({"action":"sube_ekle","kurum_id":12,"sinif_duzeyi_id":4,"ad":"A","sira":0})" << "Şube eklendi" << tumu;
        QTest::newRow("section update") << "bolumGuncelle" << d
            << R"({"action":"sube_guncelle","kurum_id":12,"id":8,"ad":"A","sira":2})" << "Güncellendi" << tumu;
        QTest::newRow("section delete") << "bolumSil" << d << R"({"action":"sube_sil","kurum_id":12,"id":8})" << "Silindi" << tumu;
        QTest::newRow("default levels") << "varsayilan" << d
            << R"({"action":"varsayilan_duzeyleri_olustur","kurum_id":12})" << "Varsayılanlar oluşturuldu" << tumu;
    }
    void changeBodies()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QFETCH(QString, body);
        QFETCH(QString, success);
        QFETCH(QStringList, reloads);
        // The task is kept in a variable and then moved into run(), which hands its bool result to
        // QVERIFY.
        QCoro::Task<bool> is = change(name);
        QVERIFY(f.run(std::move(is)));
        // Without this wait the reloads might not be in the log yet, and the comparison of reads
        // at the end would depend on timing.
        f.finishLeftoverWork();
        QList<FakeService::Request> posts;
        for (const auto &r : f.service->requests()) {
            if (r.method == "POST")
                posts << r;
        }
        // Exactly one POST over both endpoints: a change must not be sent twice, and its reloads
        // must not be POSTs.
        QCOMPARE(posts.size(), 1);
        // The body alone cannot settle this, as {"action":"sube_sil",...} exists on both
        // endpoints.
        QVERIFY(posts.first().path.endsWith(path));
        QCOMPARE(json::dumpString(posts.first().json), body);
        // The helper joins title and message with "|", so one comparison covers both parts of the
        // snackbar.
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Başarılı ✅|") + success);
        QStringList gets = sentActions(path);
        // Takes the change's own action out, leaving the reads. For "level delete" the sorted list
        // is duzey_sil, tumu, and tumu remains. A reload sharing the change's action name would be
        // removed too, so the expected lists contain none.
        gets.removeAll(json::stringAt(json::parse(body), "action"));
        QCOMPARE(gets, reloads);
    }

    // A reply's own message is said after a bulk placement or a removal.
    void replysMessageIsSaid_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("bulk into a branch") << "topluSube" << kSube;
        QTest::newRow("bulk into a class") << "topluSinif" << kSube;
        QTest::newRow("level delete") << "duzeySil" << kDuzey;
        QTest::newRow("default levels") << "varsayilan" << kDuzey;
    }
    void replysMessageIsSaid()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QCoro::Task<bool> is = change(name);
        // Queued after change() has settled the controller, so the first load does not use up this
        // reply. Its text must replace the fixed success text that changeBodies() expects when the
        // reply has no message.
        f.service->enqueue(path, FakeService::json(Json{{"success", true}, {"message", "İşlem tamam: 3"}}));
        QVERIFY(f.run(std::move(is)));
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Başarılı ✅|İşlem tamam: 3"));
        f.finishLeftoverWork();
    }

    // A blank name is named and nothing goes out; the form keeps what was typed.
    void requiredNames_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("text");
        QTest::newRow("branch") << 0 << "Şube adı zorunludur";
        QTest::newRow("class") << 1 << "Sınıf adı zorunludur";
        QTest::newRow("level") << 2 << "Düzey adı zorunlu";
        QTest::newRow("section") << 3 << "Şube adı zorunlu";
    }
    void requiredNames()
    {
        // An index selects the call because the four belong to two controllers and take different
        // arguments.
        QFETCH(int, which);
        QFETCH(QString, text);
        auto c = settled<KurumSubeController>();
        auto d = settled<KurumSinifDuzeyiController>();
        // Spaces and a tab rather than an empty string, so the check has to look at the trimmed
        // name.
        const QString blank = QStringLiteral(" \t ");
        c->subeAdiController = blank;
        // This text and the section's order below are markers: reading them back unchanged shows
        // that the refusal did not clear the forms.
        c->aciklamaController = QStringLiteral("kalsın");
        c->sinifAdiController = blank;
        d->duzeyAdController = blank;
        d->subeAdController = blank;
        d->subeSiraController = QStringLiteral("3");
        // The conditional operator evaluates one branch, so a single change is started per row
        // even though both forms are blank.
        QCoro::Task<bool> is = which == 0 ? c->subeEkle()
                             : which == 1 ? c->sinifEkle(5)
                             : which == 2 ? d->duzeyEkle()
                                          : d->subeEkle(4);
        QVERIFY(!f.run(std::move(is)));
        QCOMPARE(f.service->requests().size(), 0);
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|") + text);
        QCOMPARE(c->aciklamaController(), QStringLiteral("kalsın"));
        QCOMPARE(d->subeSiraController(), QStringLiteral("3"));
    }

    // Without an institution nothing is asked or sent, and a change says so.
    void nothingSentWithoutAnInstitution()
    {
        auto c = settled<KurumSubeController>();
        auto d = settled<KurumSinifDuzeyiController>();
        f.run(f.controller()->logout());
        // The log and the snackbars are emptied after the logout, so the counts below cover just
        // the calls that follow.
        f.service->clear();
        f.notifier->clear();
        f.run(c->loadSubeler());
        f.run(c->loadSiniflar(5));
        f.run(d->yukle());
        // Names are typed after the logout because logging out empties the forms. A blank name
        // would also return false and send nothing, which would hide the check for an institution.
        c->subeAdiController = QStringLiteral("Sayısal");
        QVERIFY(!f.run(c->subeEkle()));
        d->duzeyAdController = QStringLiteral("9");
        QVERIFY(!f.run(d->duzeyEkle()));
        QVERIFY(!f.run(c->ogretmenSubeCikar(5)));
        QCOMPARE(f.service->requests().size(), 0);
        // This is the text of the last call, the teacher removal, which has no required name and
        // so can fail here for the institution alone.
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|") + KurumOfisController::kOturumYok);
    }

    // The classes of two branches asked in turn: the second's rows stay,
    // whichever reply comes last; another branch never shows the first's.
    void newestBranchWins()
    {
        auto c = settled<KurumSubeController>();
        // Set after settled(), so the first load does not go through these delays. The reply's row
        // id is ten times the branch id: branch 1 gives 10 after 400 ms, branch 2 gives 20 after
        // 20 ms.
        f.service->respond(kSube, [](const FakeService::Request &r) {
            const qint64 sube = r.queryValue(QStringLiteral("sube_id")).toLongLong();
            auto reply = KurumFixture::data(Json::array({Json{{"id", sube * 10}, {"sube_id", sube}}}));
            reply.delay = std::chrono::milliseconds(sube == 1 ? 400 : 20);
            return reply;
        });
        QCoro::Task<> first = c->loadSiniflar(1);
        // Waits until the first request has really gone out; otherwise the two reads might not
        // overlap in the intended order.
        QTRY_COMPARE(f.service->requests().size(), 1);
        QCoro::Task<> second = c->loadSiniflar(2);
        // With both replies outstanding the list is empty but marked as being read, which lets a
        // page tell "loading" from "no classes".
        QVERIFY(c->siniflar().isEmpty());
        QVERIFY(c->isteniyor(KurumSubeController::kSiniflar));
        f.run(std::move(second));
        QCOMPARE(ids(c->siniflar()), QStringList{"20"});
        // Branch 1's reply arrives last and must be dropped: the list still holds "20", not "10",
        // and the reading mark is off.
        f.run(std::move(first));
        QCOMPARE(ids(c->siniflar()), QStringList{"20"});
        QVERIFY(!c->isteniyor(KurumSubeController::kSiniflar));
    }

    // A failed read is told apart from an empty one, and keeps no other list's rows.
    void failureAndEmptinessApart()
    {
        auto c = settled<KurumSubeController>();
        f.service->enqueue(kSube, FakeService::json(Json{{"success", false}, {"message", "Sunucu meşgul"}}));
        f.run(c->loadSubesizOgrenciler());
        QCOMPARE(c->okumaHatasi(KurumSubeController::kSubesizOgrenciler), QStringLiteral("Sunucu meşgul"));
        // A successful empty list must also clear the error left by the refusal before it;
        // otherwise the page would go on showing a failure.
        f.service->enqueue(kSube, KurumFixture::data(Json::array()));
        f.run(c->loadSubesizOgrenciler());
        QVERIFY(c->okumaHatasi(KurumSubeController::kSubesizOgrenciler).isEmpty());
        QVERIFY(c->subesizOgrenciler().isEmpty());
        // Success is claimed but "data" is text instead of a list. This must count as a failure,
        // not as an empty list.
        f.service->enqueue(kSube, FakeService::json(Json{{"success", true}, {"data", "yok"}}));
        f.run(c->loadSubesizOgrenciler());
        QVERIFY(!c->okumaHatasi(KurumSubeController::kSubesizOgrenciler).isEmpty());
    }

    // A refused change keeps the form and reloads nothing.
    void refusalKeepsTheForm()
    {
        auto c = settled<KurumSubeController>();
        c->subeAdiController = QStringLiteral("Sayısal");
        c->seciliOgretmenId = std::optional<qint64>(31);
        f.service->enqueue(kSube, FakeService::json(Json{{"success", false}, {"message", "Bu ad kullanılıyor"}}));
        QVERIFY(!f.run(c->subeEkle()));
        // Gives a wrongly started reload time to reach the log before the count below, where the
        // one request allowed is the refused change itself.
        f.finishLeftoverWork();
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|Bu ad kullanılıyor"));
        QCOMPARE(c->subeAdiController(), QStringLiteral("Sayısal"));
        QCOMPARE(c->seciliOgretmenId(), std::optional<qint64>(31));
        QCOMPARE(f.service->requests().size(), 1);
    }

    // The branch form from a row: missing values give empty text, an id as text is read.
    void branchFormFromARow()
    {
        auto c = settled<KurumSubeController>();
        c->fillForm(Json{{"sube_adi", "Eşit Ağırlık"}, {"ogretmen_id", "31"}});
        QCOMPARE(c->subeAdiController(), QStringLiteral("Eşit Ağırlık"));
        QVERIFY(c->sinifSeviyesiController().isEmpty());
        QCOMPARE(c->seciliOgretmenId(), std::optional<qint64>(31));
        // The second fill runs over the first one's values: a null teacher must clear the 31
        // selected before, and the numeric level 10 must become the text "10".
        c->fillForm(Json{{"sube_adi", "B"}, {"ogretmen_id", nullptr}, {"sinif_seviyesi", 10}});
        QCOMPARE(c->sinifSeviyesiController(), QStringLiteral("10"));
        QCOMPARE(c->seciliOgretmenId(), std::nullopt);
    }

    // The levels come from the reply's top, or from inside "data"; a member
    // that is not a list is a failure and no list shown before is lost.
    void levelsFromTheOneReply_data()
    {
        QTest::addColumn<Json>("reply");
        QTest::addColumn<QStringList>("levels");
        QTest::addColumn<QStringList>("sections");
        QTest::addColumn<bool>("failed");
        QTest::newRow("top level") << Json{{"success", true},
                                           {"duzeyler", Json::array({Json{{"id", 2}}, Json{{"id", 3}}})},
                                           {"subeler", Json::array({Json{{"id", 9}}})}}
                                   << QStringList{"2", "3"} << QStringList{"9"} << false;
        QTest::newRow("inside data") << Json{{"success", true},
                                             {"data", Json{{"duzeyler", Json::array({Json{{"id", 4}}})},
                                                           {"subeler", Json::array()}}}}
                                     << QStringList{"4"} << QStringList{} << false;
        // A missing section list leaves the old sections (7) in place, while the empty level list
        // that did arrive replaces the old levels. The two members are handled separately.
        QTest::newRow("sections missing: kept") << Json{{"success", true}, {"duzeyler", Json::array()}}
                                                << QStringList{} << QStringList{"7"} << false;
        // The section list in this reply is valid and empty, yet section 7 stays: a bad level list
        // rejects the whole reply, so levels and sections do not come from different replies.
        QTest::newRow("levels not a list") << Json{{"success", true}, {"duzeyler", "yok"}, {"subeler", Json::array()}}
                                           << QStringList{"1"} << QStringList{"7"} << true;
        QTest::newRow("refused") << Json{{"success", false}, {"message", "Yetkisiz"}} << QStringList{"1"}
                                 << QStringList{"7"} << true;
    }
    void levelsFromTheOneReply()
    {
        QFETCH(Json, reply);
        QFETCH(QStringList, levels);
        QFETCH(QStringList, sections);
        QFETCH(bool, failed);
        // Scripted before settled(), so the first load fills the lists with level 1 and section 7.
        // These are the old rows that the "kept" and failure cases expect to find again.
        f.service->script(kDuzey,
                          FakeService::json(Json{{"success", true},
                                                 {"duzeyler", Json::array({Json{{"id", 1}, {"ad", "9. Sınıf"}}})},
                                                 {"subeler", Json::array({Json{{"id", 7}, {"sinif_duzeyi_id", 1}}})}}));
        auto d = settled<KurumSinifDuzeyiController>();
        QCOMPARE(ids(d->duzeyler()), QStringList{"1"});
        f.service->script(kDuzey, FakeService::json(reply));
        f.run(d->yukle());
        QCOMPARE(ids(d->duzeyler()), levels);
        QCOMPARE(ids(d->subeler()), sections);
        // A snackbar appears exactly when the read failed, so a successful reload must stay
        // silent.
        QCOMPARE(f.notifier->snackbars().isEmpty(), !failed);
        if (failed)
            QVERIFY(f.lastSnackbarText().startsWith(u"Hata|"));
    }

    // The selected level is found again by id (as a number or its digits)
    // after each reload; deleting it clears it, deleting another keeps it.
    void selectedLevelFollowsTheReloads()
    {
        // One id is a number and the other is text on purpose: the selection below holds the
        // number 2 and has to match the row whose id is "2".
        Json duzeyler = Json::array({Json{{"id", 1}, {"ad", "9"}}, Json{{"id", "2"}, {"ad", "10"}}});
        // The list is captured by reference, so edits made to it later in the test show up in the
        // next "tumu" reply. Other actions get a bare success.
        f.service->respond(kDuzey, [&duzeyler](const FakeService::Request &r) {
            if (action(r) != u"tumu")
                return FakeService::json(Json{{"success", true}});
            return FakeService::json(Json{{"success", true}, {"duzeyler", duzeyler}, {"subeler", Json::array()}});
        });
        auto d = settled<KurumSinifDuzeyiController>();
        // The old name "eski" shows whether the selection is refreshed: after the reload it must
        // read "10", taken from the new row.
        d->seciliDuzey = Json{{"id", 2}, {"ad", "eski"}};
        f.run(d->yukle());
        QVERIFY(d->seciliDuzey());
        QCOMPARE(json::stringAt(*d->seciliDuzey(), "ad"), QStringLiteral("10"));
        duzeyler[1]["ad"] = "10 Fen";
        // Deletes level 1, which is not selected. The fake still lists it afterwards; what matters
        // is that the selection survives and picks up the new name "10 Fen".
        QVERIFY(f.run(d->duzeySil(1)));
        QCOMPARE(json::stringAt(*d->seciliDuzey(), "ad"), QStringLiteral("10 Fen"));
        // The argument is an array index, not an id: position 1 holds the level whose id is "2".
        duzeyler.erase(1);
        QVERIFY(f.run(d->duzeySil(2)));
        QVERIFY(!d->seciliDuzey());
    }

    // The sections of a level, ids compared leniently, in the list's order.
    void sectionsOfALevel_data()
    {
        QTest::addColumn<qint64>("level");
        QTest::addColumn<QStringList>("sections");
        QTest::newRow("numbers and digits") << qint64(4) << QStringList{"1", "3"};
        QTest::newRow("none") << qint64(5) << QStringList{};
        // Level 0 must not match the row with id 9, which has no sinif_duzeyi_id at all: a missing
        // level is not to be read as zero.
        QTest::newRow("no level") << qint64(0) << QStringList{};
    }
    void sectionsOfALevel()
    {
        QFETCH(qint64, level);
        QFETCH(QStringList, sections);
        const KurumOfisController::Rows subeler{Json{{"id", 1}, {"sinif_duzeyi_id", 4}},
                                                Json{{"id", 2}, {"sinif_duzeyi_id", 6}},
                                                Json{{"id", 3}, {"sinif_duzeyi_id", "4"}},
                                                Json{{"id", 9}}};
        // For level 4, row 1 matches by number and row 3 by the text "4", giving 1 then 3. The
        // function takes its rows as an argument, so no controller or request is needed.
        QCOMPARE(ids(KurumSinifDuzeyiController::subelerByDuzey(subeler, level)), sections);
    }

    // Another institution sees none of the first one's rows, forms or selection.
    void resetOnAChangeOfInstitution()
    {
        // Set before settled(), so the first load already fills the branches. The same row answers
        // any action on this endpoint, including the class read below.
        f.service->respond(kSube, [](const FakeService::Request &) {
            return KurumFixture::data(Json::array({Json{{"id", 3}}}));
        });
        f.service->script(kDuzey, FakeService::json(Json{{"success", true},
                                                         {"duzeyler", Json::array({Json{{"id", 1}}})},
                                                         {"subeler", Json::array({Json{{"id", 7}}})}}));
        auto c = settled<KurumSubeController>();
        auto d = settled<KurumSinifDuzeyiController>();
        f.run(c->loadSiniflar(3));
        // Proves that the lists hold rows before the logout; without this the emptiness checks
        // afterwards could pass on lists that were never filled.
        QCOMPARE(c->subeler().size(), 1);
        QCOMPARE(c->siniflar().size(), 1);
        c->subeAdiController = QStringLiteral("Yarım");
        c->seciliSinifOgretmenId = std::optional<qint64>(4);
        d->seciliDuzey = Json{{"id", 1}};
        d->subeAdController = QStringLiteral("B");
        // Logging out serves as the change of institution. Both controllers are still held here,
        // so the checks below see the same objects being reset, not new ones.
        f.run(f.controller()->logout());
        QVERIFY(c->subeler().isEmpty());
        QVERIFY(c->siniflar().isEmpty());
        QVERIFY(c->subeAdiController().isEmpty());
        QVERIFY(!c->seciliSinifOgretmenId());
        QVERIFY(d->duzeyler().isEmpty());
        QVERIFY(d->subeler().isEmpty());
        QVERIFY(!d->seciliDuzey());
        QVERIFY(d->subeAdController().isEmpty());
    }
};

// Registers the class with the test runner. As the Q_OBJECT class is defined in a .cpp file, its
// .moc include has to follow the class definition, or the meta-object code is missing at link
// time.
NUVELA_REGISTER_TEST(KurumSubeControllersTest);
#include "kurum_sube_controllers_test.moc"
