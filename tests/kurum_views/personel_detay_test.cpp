// The staff detail sheet over the scenario: a tap on a staff card opens it
// draggable at 85 %, first with the row's values, then with the record read
// by id and the module's parts (leave, seniority, the later parts as not
// recorded); a failed read keeps the row's values and says so; a sheet
// closed while the read is held back is left alone. The card's photo entry.
#include "kurum_sayfa_fixture.h"
#include "personel_sekme.h"
#include "support/recording_platform.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/controllers/kurum_personel_not_controller.h"

#include "modules/kurum/controllers/kurum_personel_izin_controller.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_modul_view.h"
#include "modules/kurum/views/ofis/ofis_detay.h"
#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/personel_modulu/tabs/personel_listesi_tab.h"
#include "modules/kurum/views/personel_modulu/widgets/personel_detay_sheet.h"

#include <QAbstractButton>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QLabel>
#include <QPointer>

namespace {
const QString kDetayYolu = QStringLiteral("kurum/kurum_personel/kurum_personel.php");
} // namespace

class PersonelDetayTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT

    static PersonelListesiTab *listeyiAc(QWidget &home) { return personelSekmesi<PersonelListesiTab>(home, 1); }
    static int satiri(const PersonelListesiTab &tab, const QString &ad)
    {
        for (int i = 0; i < tab.model()->rowCount(); ++i) {
            if (json::stringAt(tab.model()->row(i), "ad_soyad") == ad)
                return i;
        }
        return -1;
    }
    static QStringList metinler(const QWidget *w)
    {
        QStringList out;
        for (const QLabel *l : w->findChildren<QLabel *>())
            out << l->text();
        return out;
    }
    static bool iceriyor(const QWidget *w, const QString &metin)
    {
        const QStringList m = metinler(w);
        return std::any_of(m.begin(), m.end(), [&](const QString &s) { return s.contains(metin); });
    }

    // The detail sheet open now (one of an earlier row may still be on its way out).
    static OfisParcalari::DetaySayfasi *acikSayfa(QWidget &tab)
    {
        OfisParcalari::DetaySayfasi *acik = nullptr;
        const bool var = QTest::qWaitFor([&] {
            for (auto *s : tab.window()->findChildren<OfisParcalari::DetaySayfasi *>())
                if (s->isVisible())
                    acik = s;
            return acik != nullptr;
        });
        return var ? acik : nullptr;
    }

    // The sheet's "Not Ekle" pressed, its form as it shows; null when none does.
    static QPointer<OfisFormDialog> notFormu(OfisParcalari::DetaySayfasi &sheet)
    {
        // The sheet may be drawn again as the lists it follows arrive.
        QAbstractButton *ekle = nullptr;
        const bool var = QTest::qWaitFor([&] {
            for (auto *b : sheet.findChildren<QAbstractButton *>())
                if (b->text() == u"Not Ekle" && b->isVisible())
                    ekle = b;
            return ekle != nullptr;
        }, 15000);
        if (!var)
            return {};
        ekle->click();
        QPointer<OfisFormDialog> out;
        const bool acildi = QTest::qWaitFor([&] {
            for (auto *d : sheet.window()->findChildren<OfisFormDialog *>())
                if (d->isVisible())
                    out = d;
            return bool(out);
        }, 15000);
        return acildi ? out : QPointer<OfisFormDialog>();
    }

private Q_SLOTS:
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    void opensDraggableWithTheRowThenTheRecord()
    {
        auto home = openHome(28, 1400);
        PersonelListesiTab *tab = listeyiAc(*home);
        QVERIFY(tab);
        // The detail counts the leave list as it stands when it is worked out.
        QTRY_VERIFY(!KurumPersonelIzinController::bul()->izinler().isEmpty());
        // The notes are in before the sheet reads its record.
        const auto notlar = KurumPersonelNotController::bul();
        QTRY_COMPARE(notlar->personelNotlari(3).size(), 2);
        tab->detayAc(satiri(*tab, QStringLiteral("İlker Işık")));
        auto *sheet = acikSayfa(*tab);
        QVERIFY(sheet);
        QVERIFY(sheet->isDraggable());
        QCOMPARE(sheet->heightShare(), 0.85);
        QVERIFY(iceriyor(sheet, QStringLiteral("İlker Işık")));
        QVERIFY(iceriyor(sheet, QStringLiteral("Matematik Öğretmeni • Eğitim")));
        QTRY_VERIFY_WITH_TIMEOUT(iceriyor(sheet, QStringLiteral("İzin Özet (1)")), 15000);
        QVERIFY(iceriyor(sheet, QStringLiteral("Kıdem 2 yıl")));
        QVERIFY(iceriyor(sheet, QStringLiteral("Yıllık İzin Hakkı: 14 gün")));
        QVERIFY(iceriyor(sheet, QStringLiteral("İzinli")));
        // The salary setting over the record's own pay.
        QVERIFY(iceriyor(sheet, QStringLiteral("Brüt: 60.0K ₺")));
        QVERIFY(iceriyor(sheet, QStringLiteral("Net: 48.0K ₺")));
        QVERIFY(iceriyor(sheet, QStringLiteral("Notlar (2)")));
        const auto sent = requestsTo(kDetayYolu, QStringLiteral("detay"));
        QCOMPARE(sent.size(), 1);
        settle();
        TestSupport::saveScreenshot(home.get(), QStringLiteral("personel_detay"), 1400, 900);
        // Nothing secret is shown.
        for (const QString &m : metinler(sheet))
            QVERIFY2(!m.contains(u"sifre"), qPrintable(m));
    }

    // The service refusing or answering HTML: the row's values stay and the
    // sheet says the record could not be read, with "Tekrar Dene".
    void aFailedReadKeepsTheRow_data()
    {
        QTest::addColumn<bool>("html");
        QTest::newRow("refused") << false;
        QTest::newRow("html") << true;
    }
    void aFailedReadKeepsTheRow()
    {
        QFETCH(bool, html);
        auto home = openHome(28, 1400);
        PersonelListesiTab *tab = listeyiAc(*home);
        QVERIFY(tab);
        // The detail counts the leave list as it stands when it is worked out.
        QTRY_VERIFY(!KurumPersonelIzinController::bul()->izinler().isEmpty());
        FakeService::Reply r = FakeService::json(Json{{"success", false}, {"message", "Personel bulunamadı"}});
        if (html)
            r.body = QByteArrayLiteral("<html>hata</html>");
        service->enqueue(kDetayYolu, r);
        tab->detayAc(satiri(*tab, QStringLiteral("Gül Tan")));
        auto *sheet = acikSayfa(*tab);
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->findChild<QWidget *>(QStringLiteral("detayHatasi")));
        QVERIFY(iceriyor(sheet, QStringLiteral("Gül Tan")));
        QVERIFY(iceriyor(sheet, QStringLiteral("Fizik Öğretmeni • Eğitim")));
        QVERIFY(sheet->findChild<QAbstractButton *>(QStringLiteral("detayTekrar")));
    }

    // Closed while its read is held back, the sheet is gone and the reply
    // touches nothing; the next one opens as usual.
    void closedWhileTheReadIsHeldBack()
    {
        auto home = openHome(28, 1400);
        PersonelListesiTab *tab = listeyiAc(*home);
        QVERIFY(tab);
        // The detail counts the leave list as it stands when it is worked out.
        QTRY_VERIFY(!KurumPersonelIzinController::bul()->izinler().isEmpty());
        FakeService::Reply gec = FakeService::json(Json{{"success", true}, {"data", Json{{"id", 10}}}});
        gec.heldAs = QStringLiteral("detay");
        service->enqueue(kDetayYolu, gec);
        tab->detayAc(satiri(*tab, QStringLiteral("Gül Tan")));
        QPointer<OfisParcalari::DetaySayfasi> sheet = acikSayfa(*tab);
        QVERIFY(sheet);
        QTRY_COMPARE(service->heldCount(QStringLiteral("detay")), 1);
        sheet->close();
        QTRY_VERIFY(!sheet);
        service->release(QStringLiteral("detay"));
        settle();
        tab->detayAc(satiri(*tab, QStringLiteral("İlker Işık")));
        auto *yeni = acikSayfa(*tab);
        QVERIFY(yeni);
        QTRY_VERIFY_WITH_TIMEOUT(iceriyor(yeni, QStringLiteral("İzin Özet (1)")), 15000);
    }

    // The leave list arriving after the sheet was worked out shows in it:
    // the sheet follows the lists it counts while it is open.
    void followsTheLeaveListArrivingLater()
    {
        service->respond(kDetayYolu, [this](const FakeService::Request &r) {
            FakeService::Reply reply = scenario->answer(r);
            if (r.queryValue(QStringLiteral("action")) == u"izinler")
                reply.heldAs = QStringLiteral("izin");
            return reply;
        });
        auto home = openHome(28, 1400);
        PersonelListesiTab *tab = listeyiAc(*home);
        QVERIFY(tab);
        QTRY_VERIFY(service->heldCount(QStringLiteral("izin")) > 0);
        QVERIFY(KurumPersonelIzinController::bul()->izinler().isEmpty());
        tab->detayAc(satiri(*tab, QStringLiteral("İlker Işık")));
        auto *sheet = acikSayfa(*tab);
        QVERIFY(sheet);
        QTRY_VERIFY_WITH_TIMEOUT(iceriyor(sheet, QStringLiteral("Notlar (2)")), 15000);
        QVERIFY(iceriyor(sheet, QStringLiteral("İzin Özet (0)")));
        QVERIFY(!iceriyor(sheet, QStringLiteral("İzinli")));
        service->respond(kDetayYolu, [this](const FakeService::Request &r) { return scenario->answer(r); });
        service->release(QStringLiteral("izin"));
        QTRY_VERIFY(iceriyor(sheet, QStringLiteral("İzin Özet (1)")));
        QVERIFY(iceriyor(sheet, QStringLiteral("İzinli")));
        QVERIFY(sheet->isVisible());
    }

    // "Not Ekle" opens its form over the sheet, which stays: an empty title
    // is refused with the Part's words and nothing is sent; a note sent in
    // the Part's key order shows in the open sheet once the notes reload.
    void aNoteAddedShowsInTheOpenSheet()
    {
        auto home = openHome(28, 1400);
        PersonelListesiTab *tab = listeyiAc(*home);
        QVERIFY(tab);
        QTRY_COMPARE(KurumPersonelNotController::bul()->personelNotlari(3).size(), 2);
        tab->detayAc(satiri(*tab, QStringLiteral("İlker Işık")));
        auto *sheet = acikSayfa(*tab);
        QVERIFY(sheet);
        QTRY_VERIFY_WITH_TIMEOUT(iceriyor(sheet, QStringLiteral("Notlar (2)")), 15000);
        QPointer<OfisFormDialog> dialog = notFormu(*sheet);
        QVERIFY(dialog);
        QVERIFY(sheet->isVisible());
        QCOMPARE(dialog->girdi().value(QStringLiteral("kategori")), QStringLiteral("genel"));
        dialog->setDeger(QStringLiteral("baslik"), QStringLiteral("   "));
        dialog->onayla();
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Başlık zorunludur"));
        QVERIFY(requestsTo(QStringLiteral("kurum_personel_modulu.php"), QStringLiteral("not_ekle")).isEmpty());
        dialog->setDeger(QStringLiteral("baslik"), QStringLiteral(" Veli görüşmesi "));
        dialog->setDeger(QStringLiteral("icerik"), QStringLiteral("Sınıf düzeni konuşuldu"));
        dialog->setDeger(QStringLiteral("kategori"), QStringLiteral("performans"));
        dialog->setDeger(QStringLiteral("onemli"), QStringLiteral("1"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        const auto sent = requestsTo(QStringLiteral("kurum_personel_modulu.php"), QStringLiteral("not_ekle"));
        QCOMPARE(sent.size(), 1);
        QStringList anahtarlar;
        for (auto it = sent.first().json.begin(); it != sent.first().json.end(); ++it)
            anahtarlar << QString::fromStdString(it.key());
        QCOMPARE(anahtarlar, (QStringList{"personel_id", "baslik", "icerik", "kategori", "onemli", "action", "kurum_id"}));
        QCOMPARE(json::intAt(sent.first().json, "personel_id"), 3);
        QCOMPARE(json::stringAt(sent.first().json, "baslik"), QStringLiteral("Veli görüşmesi"));
        QVERIFY(json::member(sent.first().json, "onemli") == Json(true));
        QTRY_VERIFY(iceriyor(sheet, QStringLiteral("Notlar (3)")));
        QVERIFY(iceriyor(sheet, QStringLiteral("Veli görüşmesi")));
        settle();
        TestSupport::saveScreenshot(home.get(), QStringLiteral("personel_detay_not"), 1400, 900);
    }

    // The note form and its sheet closed while the add is held back: the
    // late reply touches neither; the note is there the next time.
    void noteDroppedWhileHeld()
    {
        const QString modul = QStringLiteral("kurum/kurum_personel/kurum_personel_modulu.php");
        service->respond(modul, [this](const FakeService::Request &r) {
            FakeService::Reply reply = scenario->answer(r);
            if (json::stringAt(r.json, "action") == u"not_ekle")
                reply.heldAs = QStringLiteral("not");
            return reply;
        });
        auto home = openHome(28, 1400);
        PersonelListesiTab *tab = listeyiAc(*home);
        QVERIFY(tab);
        QTRY_COMPARE(KurumPersonelNotController::bul()->personelNotlari(3).size(), 2);
        tab->detayAc(satiri(*tab, QStringLiteral("İlker Işık")));
        QPointer<OfisParcalari::DetaySayfasi> sheet = acikSayfa(*tab);
        QVERIFY(sheet);
        QPointer<OfisFormDialog> dialog = notFormu(*sheet);
        QVERIFY(dialog);
        dialog->setDeger(QStringLiteral("baslik"), QStringLiteral("Geç gelen"));
        dialog->onayla();
        QTRY_COMPARE(service->heldCount(QStringLiteral("not")), 1);
        dialog->reject();
        sheet->close();
        QTRY_VERIFY(!dialog && !sheet);
        service->respond(modul, [this](const FakeService::Request &r) { return scenario->answer(r); });
        service->release(QStringLiteral("not"));
        QTRY_COMPARE(KurumPersonelNotController::bul()->personelNotlari(3).size(), 3);
        tab->detayAc(satiri(*tab, QStringLiteral("İlker Işık")));
        auto *yeni = acikSayfa(*tab);
        QVERIFY(yeni);
        QTRY_VERIFY_WITH_TIMEOUT(iceriyor(yeni, QStringLiteral("Notlar (3)")), 15000);
    }

    // The card menu's photo entry: without a camera the gallery opens at
    // once; the picked picture is uploaded for the row's id and the card
    // shows it; a file that is no picture is refused and nothing is sent.
    void photoFromTheGallery_data()
    {
        QTest::addColumn<bool>("resim");
        QTest::newRow("picture") << true;
        QTest::newRow("not a picture") << false;
    }
    void photoFromTheGallery()
    {
        QFETCH(bool, resim);
        QTemporaryDir dir;
        const QString yol = dir.filePath(resim ? QStringLiteral("foto.png") : QStringLiteral("sahte.jpg"));
        if (resim) {
            QImage image(QSize(40, 30), QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            QVERIFY(image.save(yol, "PNG"));
        } else {
            QFile f(yol);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("resim değil");
        }
        RecordingFileDialogs dialogs;
        FakeMediaDevices devices;
        devices.camera = false;
        dialogs.setNextOpen({yol});
        auto home = openHome(28, 1400);
        PersonelListesiTab *tab = listeyiAc(*home);
        QVERIFY(tab);
        // The detail counts the leave list as it stands when it is worked out.
        QTRY_VERIFY(!KurumPersonelIzinController::bul()->izinler().isEmpty());
        notifier->clear();
        tab->satirEylemiIste(satiri(*tab, QStringLiteral("Gül Tan")), QStringLiteral("foto"));
        const QString yukleme = QStringLiteral("kurum/kurum_personel/kurum_personel_foto_yukle.php");
        if (!resim) {
            QTRY_COMPARE(notifier->last().title, QStringLiteral("Hata"));
            settle();
            QVERIFY(requestsTo(yukleme).isEmpty());
            return;
        }
        QTRY_COMPARE(requestsTo(yukleme).size(), 1);
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Başarılı ✅|Profil fotoğrafı güncellendi"));
        QTRY_VERIFY(!json::stringAt(tab->model()->row(satiri(*tab, QStringLiteral("Gül Tan"))), "foto_url").isEmpty());
        QCOMPARE(dialogs.openRequests().size(), 1);
    }

    void moneyForms_data()
    {
        QTest::addColumn<Json>("deger");
        QTest::addColumn<QString>("metin");
        QTest::newRow("none") << Json() << QStringLiteral("—");
        QTest::newRow("millions") << Json(2500000) << QStringLiteral("2.5M ₺");
        QTest::newRow("thousands") << Json(23000) << QStringLiteral("23.0K ₺");
        QTest::newRow("below") << Json(850) << QStringLiteral("850 ₺");
        QTest::newRow("text number") << Json("12500") << QStringLiteral("12.5K ₺");
        QTest::newRow("text no number") << Json("yok") << QStringLiteral("0 ₺");
    }
    void moneyForms()
    {
        QFETCH(Json, deger);
        QFETCH(QString, metin);
        QCOMPARE(PersonelDetaySheet::para(deger), metin);
    }
};

NUVELA_REGISTER_TEST(PersonelDetayTest);
#include "personel_detay_test.moc"
