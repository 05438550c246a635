// The institution's profile page and its detail editor against the scenario
// service: the header and overview from the signed-in record on each side of
// 1024 px, the logo sheet, logout, and the one form shared by the tab and
// page 16.
#include "kurum_sayfa_fixture.h"
#include "support/recording_platform.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/controllers/kurum_detay_controller.h"
#include "modules/kurum/views/ofis/ofis_form_paneli.h"
#include "modules/kurum/views/ofis/ofis_modul_view.h"
#include "modules/kurum/views/kurum_sidebar_rows.h"
#include "modules/kurum/views/profile/kurum_detay_duzenle_view.h"
#include "modules/kurum/views/profile/kurum_galeri_view.h"
#include "modules/kurum/views/profile/kurum_ozellikler_view.h"
#include "modules/kurum/views/profile/kurum_profil_view.h"
#include "modules/kurum/views/ofis/ofis_foto_secimi.h"
#include "widgets/busy_button.h"
#include "widgets/elided_label.h"
#include "widgets/empty_state.h"
#include "widgets/shell/avatar_circle.h"
#include "widgets/shell/role_home_shell.h"
#include "widgets/stat_card.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>

// Drives the profile page, its detail editor and the signed-in home against a scripted service,
// reading results back from the widget tree by object name. Before each data row the fixture signs
// the scenario's institution in anew, and afterwards it takes everything down. A test then
// overlays fields on the signed-in record where it needs to, builds the page at a chosen width,
// acts on it, and compares labels, recorded requests, snackbars or the navigation stack. The
// controller found by KurumAuthController::bul() is the shared state: pages follow its
// currentKurum, so a test can change the record before or after the page is built. Results that
// arrive through the event loop are polled with the QTRY macros.
class KurumProfilTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
    static inline const QString kOzellik = QStringLiteral("kurum/kurum/kurum_ozellikler.php");

    // The signed-in record with `uyeler` put over it.
    static void kayit(const Json &uyeler)
    {
        auto auth = KurumAuthController::bul();
        Json j = auth->currentKurum()->toJson();
        // id and rating are copied over explicitly instead of being left to toJson(). They go in
        // before the overlay, so a row that names one of them, such as rating 4, still wins.
        j["id"] = auth->currentKurum()->id;
        j["rating"] = auth->currentKurum()->rating;
        for (auto it = uyeler.begin(); it != uyeler.end(); ++it)
            j[it.key()] = it.value();
        // The record is replaced as a whole, so a page that is already open sees one change and
        // not one for each field.
        auth->currentKurum = KurumModel::fromJson(j);
    }
    static QStringList metinler(QWidget *w, const QString &ad)
    {
        // findChildren() also returns hidden labels, so an empty result means that no such label
        // exists, not merely that none shows.
        QStringList out;
        for (QLabel *l : w->findChildren<QLabel *>(ad))
            out << l->text();
        return out;
    }
    // The overview's details card titled `baslik`.
    static QWidget *bilgiKarti(QWidget *w, const QString &baslik)
    {
        // The details cards share one object name; the accessible name is what tells them apart.
        for (QWidget *k : w->findChildren<QWidget *>(QStringLiteral("bilgiKarti"))) {
            if (k->accessibleName() == baslik)
                return k;
        }
        return nullptr;
    }
    // The paragraph of the card titled `baslik`; empty while it is hidden.
    static QString paragraf(QWidget *w, const QString &baslik)
    {
        QWidget *k = bilgiKarti(w, baslik);
        QLabel *l = k ? k->findChild<QLabel *>(QStringLiteral("bilgiMetni")) : nullptr;
        // Visibility is read from the card's parent, which is what gets hidden when there is no
        // text. isHidden() tells whether that widget itself was hidden, whatever its ancestors do.
        // Without a card, l is null and k is not dereferenced.
        return l && !k->parentWidget()->isHidden() ? l->text() : QString();
    }
    static std::unique_ptr<KurumProfilView> profil(int width)
    {
        // The size is set before show(), so the first layout is already made for the requested
        // width. The result of the wait is dropped; a page that did not show is caught by the
        // caller's own checks.
        auto page = std::make_unique<KurumProfilView>();
        page->resize(width, 900);
        page->show();
        (void)QTest::qWaitFor([&] { return page->isVisible(); });
        return page;
    }

private Q_SLOTS:
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // The avatar's address, the type chip and the location line.
    void header_data()
    {
        QTest::addColumn<Json>("uyeler");
        QTest::addColumn<QString>("avatar");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("konum");
        const QString logo = QStringLiteral("https://cdn.example/logo.png");
        const QString foto = QStringLiteral("https://cdn.example/foto.png");
        QTest::newRow("logo wins") << Json{{"logo_url", logo.toStdString()}, {"foto_url", foto.toStdString()}} << logo
                                   << "Okul" << "Kadıköy, İstanbul";
        // An empty logo_url counts as no logo, so the photo takes its place. The rows below name
        // neither address and expect an empty one, which relies on the scenario's record having no
        // logo and no photo.
        QTest::newRow("photo alone") << Json{{"logo_url", ""}, {"foto_url", foto.toStdString()}} << foto << "Okul"
                                     << "Kadıköy, İstanbul";
        QTest::newRow("neither, a course") << Json{{"kurum_turu", "kurs"}} << "" << "Kurs" << "Kadıköy, İstanbul";
        // A missing type and an unknown one differ: null falls back to "Okul", while a value that
        // is not recognised gives the neutral "Kurum".
        QTest::newRow("type missing") << Json{{"kurum_turu", nullptr}} << "" << "Okul" << "Kadıköy, İstanbul";
        QTest::newRow("unknown type") << Json{{"kurum_turu", "akademi"}} << "" << "Kurum" << "Kadıköy, İstanbul";
        // A district alone gives no location text at all, not "Kadıköy" by itself.
        QTest::newRow("district without city") << Json{{"sehir", ""}, {"ilce", "Kadıköy"}} << "" << "Okul" << "";
    }
    void header()
    {
        QFETCH(Json, uyeler);
        QFETCH(QString, avatar);
        QFETCH(QString, tur);
        QFETCH(QString, konum);
        Json j = uyeler;
        // The comma joins both assignments under the if. City and district are filled in together
        // only where the row names no city; the last row names an empty one, which therefore
        // survives.
        if (!j.contains("sehir"))
            j["sehir"] = "İstanbul", j["ilce"] = "Kadıköy";
        kayit(j);
        auto page = profil(900);
        QCOMPARE(page->findChild<AvatarCircle *>(QStringLiteral("kimlikFotografi"))->photoUrl(), avatar);
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("kimlikCipi"))->text(), tur);
        auto *yer = page->findChild<ElidedLabel *>(QStringLiteral("kimlikKonumu"));
        QCOMPARE(yer->text(), konum);
        // The line's container is hidden along with an empty text, so nothing is left standing in
        // the header.
        QCOMPARE(yer->parentWidget()->isHidden(), konum.isEmpty());
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("kimlikAdi"))->text(), QStringLiteral("Bilgi Koleji Kadıköy Kampüsü"));
    }

    // Exactly 1024 is narrow: no rating and completeness cards, two stat
    // cards a row, one column; one more pixel is wide.
    void layoutAroundTheBreak_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wide");
        QTest::newRow("1024") << 1024 << false;
        QTest::newRow("1025") << 1025 << true;
    }
    void layoutAroundTheBreak()
    {
        QFETCH(int, width);
        QFETCH(bool, wide);
        kayit(Json{{"rating", 4}});
        auto page = profil(width);
        QCOMPARE(page->genis(), wide);
        const QStringList kucuk = metinler(page.get(), QStringLiteral("kimlikKartiDegeri"));
        if (wide) {
            // int() cuts off and does not round: in double arithmetic a share of 0.29 times 100 is
            // slightly below 29 and gives 28. The page has to cut the same way for the texts to
            // match.
            const int yuzde = int(KurumAuthController::bul()->currentKurum()->profilTamamlanmaYuzdesi() * 100);
            QCOMPARE(kucuk, (QStringList{QStringLiteral("4.0"), QStringLiteral("%") + QString::number(yuzde)}));
        } else {
            // Narrow, the two cards must not exist at all; hidden ones would still be found here.
            QVERIFY(kucuk.isEmpty());
        }
        // The overview laid out for this width (one made before it goes later).
        QGridLayout *grid = nullptr;
        // The macro evaluates the lambda again on each try, until an overview grid is visible.
        // Visibility is the filter because a grid made for an earlier width may still be among the
        // children.
        QTRY_VERIFY([&] {
            for (QWidget *w : page->findChildren<QWidget *>(QStringLiteral("ozetIzgarasi"))) {
                if (w->isVisible())
                    grid = qobject_cast<QGridLayout *>(w->layout());
            }
            return grid != nullptr;
        }());
        // Runs the pending deleteLater() calls now. Otherwise the lookups by name below could find
        // the cards and the logout button of a discarded overview.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int row = -1, col = -1, span = 0;
        // Item 2 is the third card: two to a row put it in row 1, a wide row still has it in row
        // 0. The spans are not needed, so both are written to the same variable.
        grid->getItemPosition(2, &row, &col, &span, &span);
        QCOMPARE(row, wide ? 0 : 1); // the third card
        QWidget *iletisim = bilgiKarti(page.get(), QStringLiteral("İletişim Bilgileri"));
        auto *cikis = page->findChild<QPushButton *>(QStringLiteral("bolumDugmesi"));
        QTRY_VERIFY(iletisim->isVisible());
        // Wide: the logout stands in the right column beside the contacts.
        QCOMPARE(cikis->mapTo(page.get(), QPoint()).x() > iletisim->mapTo(page.get(), QPoint()).x() + 100, wide);
        QTRY_COMPARE(page->findChild<QWidget *>(QStringLiteral("modulBasligi"))->mapTo(page.get(), QPoint()).x(),
                     wide ? 32 : 16);
    }

    // Cards and sections shown only where the record fills them.
    void overviewSections_data()
    {
        QTest::addColumn<Json>("uyeler");
        QTest::addColumn<QStringList>("sayilar");
        QTest::addColumn<int>("iletisimSatiri");
        QTest::addColumn<QString>("hakkinda");
        QTest::addColumn<QString>("slogan");
        QTest::addColumn<QStringList>("sosyal");
        const QStringList uc{QStringLiteral("Öğrenci"), QStringLiteral("Danışman"), QStringLiteral("Öğretmen")};
        // The overlay lies over a filled record, so each optional field has to be emptied by name.
        // For the stat cards a capacity of 0 and a null founding year count as not given.
        const Json bos{{"telefon", ""}, {"email", ""}, {"web_sitesi", ""}, {"adres", ""}, {"yetkili_ad_soyad", ""},
                       {"vergi_no", ""}, {"akreditasyon", ""}, {"tanitim_yazisi", ""}, {"hakkinda", ""}, {"slogan", ""},
                       {"instagram", ""}, {"facebook", ""}, {"twitter", ""}, {"youtube", ""}, {"linkedin", ""},
                       {"ogrenci_kapasitesi", 0}, {"kurulus_yili", nullptr}, {"egitim_dili", ""}};
        Json yalnizHakkinda = bos;
        // With tanitim_yazisi empty the "Hakkında" card falls back to this text. The "filled" row
        // sets both fields and expects tanitim_yazisi to win.
        yalnizHakkinda["hakkinda"] = "Eski metin";
        yalnizHakkinda["twitter"] = "@bilgi";
        Json ikisi = bos;
        ikisi["hakkinda"] = "Eski metin";
        ikisi["tanitim_yazisi"] = "Yeni tanıtım";
        ikisi["slogan"] = "Merak";
        ikisi["telefon"] = "2163450012";
        // Phone and tax number are the two contact rows that "filled" expects; the other contact
        // fields stay empty from bos.
        ikisi["vergi_no"] = "1234567890";
        ikisi["ogrenci_kapasitesi"] = 900;
        ikisi["kurulus_yili"] = 1998;
        ikisi["egitim_dili"] = "İngilizce";
        ikisi["instagram"] = "@a";
        ikisi["linkedin"] = "x";
        QTest::newRow("all empty") << bos << uc << 0 << "" << "" << QStringList{};
        QTest::newRow("about only, one network")
            << yalnizHakkinda << uc << 0 << "Eski metin" << "" << QStringList{QStringLiteral("X")};
        QTest::newRow("filled")
            << ikisi
            << (uc + QStringList{QStringLiteral("Kapasite"), QStringLiteral("Kuruluş"), QStringLiteral("Eğitim Dili")})
            << 2 << "Yeni tanıtım" << "\"Merak\"" << QStringList{QStringLiteral("Instagram"), QStringLiteral("LinkedIn")};
    }
    void overviewSections()
    {
        QFETCH(Json, uyeler);
        QFETCH(QStringList, sayilar);
        QFETCH(int, iletisimSatiri);
        QFETCH(QString, hakkinda);
        QFETCH(QString, slogan);
        QFETCH(QStringList, sosyal);
        kayit(uyeler);
        auto page = profil(900);
        QStringList kartlar;
        for (StatCard *c : page->findChildren<StatCard *>()) {
            // isHidden() leaves out just the cards that were hidden themselves, so the result does
            // not depend on whether the overview has been painted yet. The order of the labels is
            // compared too.
            if (c->objectName().startsWith(u"ozet_") && !c->isHidden())
                kartlar << c->findChild<QLabel *>(QStringLiteral("statLabel"))->text();
        }
        QCOMPARE(kartlar, sayilar);
        QCOMPARE(bilgiKarti(page.get(), QStringLiteral("İletişim Bilgileri"))->findChildren<QWidget *>(QStringLiteral("bilgiSatiri")).size(),
                 iletisimSatiri);
        QCOMPARE(bilgiKarti(page.get(), QStringLiteral("İletişim Bilgileri"))->parentWidget()->isHidden(), iletisimSatiri == 0);
        QCOMPARE(paragraf(page.get(), QStringLiteral("Hakkında")), hakkinda);
        QCOMPARE(paragraf(page.get(), QStringLiteral("Slogan")), slogan);
        QStringList agl;
        for (QLabel *l : bilgiKarti(page.get(), QStringLiteral("Sosyal Medya"))->findChildren<QLabel *>(QStringLiteral("baglantiCipi")))
            agl << l->accessibleName();
        QCOMPARE(agl, sosyal);
        QCOMPARE(bilgiKarti(page.get(), QStringLiteral("Sosyal Medya"))->parentWidget()->isHidden(), sosyal.isEmpty());
        // The logout section stays even when every other optional section is empty, so an
        // institution with a bare record can still sign out.
        QVERIFY(!page->findChild<QPushButton *>(QStringLiteral("bolumDugmesi"))->parentWidget()->isHidden());
    }

    void withoutRecord()
    {
        auto page = profil(900);
        // The record goes while the page is open. The header is compared straight away and so has
        // to follow at once; the empty state is waited for.
        KurumAuthController::bul()->currentKurum = std::nullopt;
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("kimlikAdi"))->text(), QStringLiteral("Kurum"));
        QVERIFY(page->findChild<QLabel *>(QStringLiteral("kimlikCipi"))->isHidden());
        auto *bos = page->findChild<EmptyState *>(QStringLiteral("bosDurum"));
        QTRY_VERIFY(bos->isVisible());
        QCOMPARE(bos->message(), QStringLiteral("Kullanıcı bilgisi bulunamadı"));
        // isVisible() is used here, not isHidden(): it is also false when an ancestor is hidden,
        // so it holds whether the button or the overview around it was put away.
        QVERIFY(!page->findChild<QPushButton *>(QStringLiteral("bolumDugmesi"))->isVisible());
        for (StatCard *c : page->findChildren<StatCard *>())
            QVERIFY2(!c->isVisible(), qPrintable(c->objectName()));
        QVERIFY(page->findChild<AvatarCircle *>(QStringLiteral("kimlikFotografi"))->photoUrl().isEmpty());
    }

    // Signed out and in as the other institution on the open page: the
    // header and the overview show only the new record.
    void otherInstitutionOnTheOpenPage()
    {
        auto page = profil(900);
        auto auth = KurumAuthController::bul();
        // signInSecond() would run logout and login back to back. Here the empty state is waited
        // for in between, so the second record has to bring the overview back from it.
        QCoro::waitFor(auth->logout());
        QTRY_VERIFY(page->findChild<EmptyState *>(QStringLiteral("bosDurum"))->isVisible());
        auth->telefonController = QStringLiteral("3124560021");
        auth->sifreController = QStringLiteral("nuvela123");
        run(auth->login());
        QCOMPARE(auth->currentKurum()->kurumAdi, QStringLiteral("Ufuk Fen Lisesi Çankaya"));
        settle();
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("kimlikAdi"))->text(), QStringLiteral("Ufuk Fen Lisesi Çankaya"));
        QTRY_VERIFY(!page->findChild<EmptyState *>(QStringLiteral("bosDurum"))->isVisible());
        QStringList degerler;
        for (QLabel *l : bilgiKarti(page.get(), QStringLiteral("İletişim Bilgileri"))->findChildren<QLabel *>(QStringLiteral("bilgiDegeri")))
            degerler << l->text();
        QVERIFY2(degerler.contains(auth->currentKurum()->telefon), qPrintable(degerler.join(u';')));
        // This is the first institution's phone number; finding it would mean that rows of the old
        // record were left beside the new ones.
        QVERIFY(!degerler.contains(QStringLiteral("2163450012")));
    }

    // "İptal" keeps the institution signed in; "Çıkış Yap" goes to the role choice.
    void logout_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("cancelled") << false;
        QTest::newRow("confirmed") << true;
    }
    void logout()
    {
        QFETCH(bool, confirm);
        // The stack needs a known start: the cancelled case expects it unchanged, the confirmed
        // case expects it replaced by the role choice.
        navigator().replaceAll(QStringLiteral("/kurum/home"));
        auto page = profil(900);
        // The answer has to be set before the click, because the question is answered from it
        // while the click is being handled.
        notifier->setNextAnswer(confirm);
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("bolumDugmesi")), Qt::LeftButton);
        // The question is asked first, a sign-out in the destructive colour.
        QCOMPARE(notifier->asked().size(), 1);
        const RecordingNotifier::Question soru = notifier->asked().first();
        QCOMPARE(soru.title, QStringLiteral("Çıkış Yap"));
        QCOMPARE(soru.message, QStringLiteral("Kurumsal hesabınızdan çıkış yapmak istediğinize emin misiniz?"));
        QCOMPARE(soru.confirmLabel, QStringLiteral("Çıkış Yap"));
        QCOMPARE(soru.action, UserNotifier::Action::destructive);
        if (confirm) {
            QTRY_COMPARE(navigator().stackNames(), QStringList{QStringLiteral("/role-selection")});
            QVERIFY(!KurumAuthController::bul()->currentKurum());
        } else {
            // Nothing is expected to happen, so there is no condition to poll. Queued work gets
            // time to run first, so that a logout started by mistake would show in the checks.
            settle();
            QVERIFY(KurumAuthController::bul()->currentKurum());
            QCOMPARE(navigator().stackNames(), QStringList{QStringLiteral("/kurum/home")});
        }
    }

    // "Kamera" only with a camera; the library's image goes up as the logo,
    // scaled, and the re-read record's logo shows in the header.
    void logoSheet_data()
    {
        QTest::addColumn<bool>("camera");
        QTest::newRow("no camera") << false;
        QTest::newRow("camera") << true;
    }
    void logoSheet()
    {
        QFETCH(bool, camera);
        // The two fakes are declared before the page and are therefore destroyed after it, so they
        // outlive everything that may use them.
        FakeMediaDevices devices;
        devices.camera = camera;
        RecordingFileDialogs dialogs;
        QTemporaryDir dir;
        const QString yol = dir.filePath(QStringLiteral("logo.png"));
        // Wider than the 1024 px limit, so the upload has to be scaled down; an image of 1024 px
        // or less would pass without any scaling.
        QImage img(1600, 400, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        QVERIFY(img.save(yol, "PNG"));
        dialogs.setNextOpen({yol});
        auto page = profil(900);
        QTest::mouseClick(page->findChild<QToolButton *>(QStringLiteral("kimlikFotoDugmesi")), Qt::LeftButton);
        // A QPointer turns null when its widget is deleted, which is how the test below sees that
        // the sheet closed and was destroyed.
        QPointer<OfisFotoSayfasi> sheet = bekle<OfisFotoSayfasi>(page.get());
        QVERIFY(sheet);
        // Without a camera the button must be absent; findChild() would find a hidden or disabled
        // one.
        QCOMPARE(bool(sheet->findChild<QPushButton *>(QStringLiteral("kamera"))), camera);
        service->clear();
        QTest::mouseClick(sheet->findChild<QPushButton *>(QStringLiteral("galeri")), Qt::LeftButton);
        QTRY_VERIFY(!sheet);
        // The scenario keeps the upload as the institution's logo; the re-read record shows it.
        QTRY_VERIFY2(page->findChild<AvatarCircle *>(QStringLiteral("kimlikFotografi"))->photoUrl().contains(QStringLiteral("/nuvela/uploads/kurum/")),
                     qPrintable(page->findChild<AvatarCircle *>(QStringLiteral("kimlikFotografi"))->photoUrl()));
        FakeService::Request up;
        // The same path also takes requests without a multipart body, such as the JSON save
        // detay_guncelle, so the upload is recognised by having parts.
        for (const auto &r : requestsTo(kOzellik)) {
            if (!r.parts.isEmpty())
                up = r;
        }
        // QVERIFY leaves the test when the part is missing, so the file's body is read further
        // down only if there is one.
        QVERIFY(up.part("file"));
        QCOMPARE(QString::fromUtf8(up.part("foto_tipi")->body), QStringLiteral("logo"));
        // Scaled to 1024 px before it went.
        QImage gonderilen;
        QVERIFY(gonderilen.loadFromData(up.part("file")->body));
        QCOMPARE(gonderilen.width(), 1024);
        QCOMPARE(lastSnackbar(), QStringLiteral("Başarılı ✅|Fotoğraf yüklendi"));
    }

    // The tab and page 16 show one set of texts; the page saves them with
    // the success text and the header follows the returned record.
    void detailSharedAndSaved()
    {
        auto page = profil(1100);
        page->sekmeSec(1);
        auto *sekme = page->findChild<KurumDetayDuzenleView *>(QStringLiteral("duzenleSekmesi"));
        QVERIFY(sekme);
        auto *slogan = sekme->findChild<QLineEdit *>(QStringLiteral("alan_slogan"));
        QCOMPARE(slogan->text(), QStringLiteral("Merakla öğrenen, güvenle büyüyen"));
        slogan->clear();
        // Typed key by key, so the text takes the way of a user's input through the field and not
        // just a setText().
        QTest::keyClicks(slogan, QStringLiteral("Yeni slogan"));
        // Built after the typing and before any save, so the new slogan can reach it only through
        // state that it shares with the tab.
        KurumDetayDuzenleView sayfa;
        sayfa.resize(900, 800);
        sayfa.show();
        auto *sayfaSlogani = sayfa.findChild<QLineEdit *>(QStringLiteral("alan_slogan"));
        QCOMPARE(sayfaSlogani->text(), QStringLiteral("Yeni slogan"));
        // Typing on the page shows in the tab.
        auto *yil = sayfa.findChild<QLineEdit *>(QStringLiteral("alan_kurulus_yili"));
        yil->clear();
        // 1800 is not accepted as a founding year. The save still goes out, but without
        // kurulus_yili, and a warning naming the field follows the success message.
        QTest::keyClicks(yil, QStringLiteral("1800"));
        QCOMPARE(sekme->findChild<QLineEdit *>(QStringLiteral("alan_kurulus_yili"))->text(), QStringLiteral("1800"));
        QCOMPARE(sayfa.form()->form().alanlar.at(1).etiket, QStringLiteral("Kısa Açıklama"));
        service->clear();
        QTest::mouseClick(sayfa.form()->onayDugmesi(), Qt::LeftButton);
        // Both buttons are locked while it runs.
        QVERIFY(sekme->form()->onayDugmesi()->isBusy());
        QTRY_VERIFY(!sayfa.form()->onayDugmesi()->isBusy());
        const QList<FakeService::Request> sent = requestsTo(kOzellik, QStringLiteral("detay_guncelle"));
        // Two editors are open on the one form, yet a single click must send a single request.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(json::stringAt(sent.first().json, "slogan"), QStringLiteral("Yeni slogan"));
        QVERIFY(!sent.first().json.contains("kurulus_yili"));
        const QStringList said = [this] {
            QStringList out;
            for (const auto &s : notifier->snackbars())
                out << s.title + u'|' + s.message;
            return out;
        }();
        // The success text may stand anywhere among the snackbars, but the warning about the year
        // has to be the last, so that it is what the user is left with.
        QVERIFY2(said.contains(QStringLiteral("Başarılı ✅|Kurum bilgileri güncellendi")), qPrintable(said.join(u';')));
        QVERIFY2(said.last().startsWith(QStringLiteral("Uyarı|")) && said.last().contains(QStringLiteral("Kuruluş Yılı")),
                 qPrintable(said.join(u';')));
        page->sekmeSec(0);
        QTRY_COMPARE(paragraf(page.get(), QStringLiteral("Slogan")), QStringLiteral("\"Yeni slogan\""));
        // What was typed stays.
        QCOMPARE(yil->text(), QStringLiteral("1800"));
    }

    // "Kısa Açıklama" stops at 500 characters and counts them.
    void shortTextLimit()
    {
        KurumDetayDuzenleView sayfa;
        sayfa.show();
        auto *kisa = sayfa.findChild<QPlainTextEdit *>(QStringLiteral("alan_kisa_aciklama"));
        // setPlainText() bypasses the keyboard, so the limit has to act on the text itself: of 501
        // characters 500 stay. The counter and the controller's copy must both hold the cut text.
        kisa->setPlainText(QString(501, u'a'));
        QCOMPARE(kisa->toPlainText().size(), 500);
        QCOMPARE(sayfa.findChild<QLabel *>(QStringLiteral("sayac_kisa_aciklama"))->text(), QStringLiteral("500/500"));
        QCOMPARE(sayfa.controller()->kisaAciklamaCtrl().size(), 500);
    }

    // A save the service refuses says "Hata" and keeps the texts.
    void detailRefused()
    {
        KurumDetayDuzenleView sayfa;
        sayfa.show();
        // The refusal is queued for a coming request, so the first load has to be over by then; a
        // load request on the same path could otherwise take the reply meant for the save.
        settle(); // the lists' first load
        service->enqueue(kOzellik, FakeService::json(Json{{"success", false}, {"message", "Kayıt kilitli"}}));
        auto *web = sayfa.findChild<QLineEdit *>(QStringLiteral("alan_web_sitesi"));
        web->setText(QStringLiteral("https://yeni.example"));
        QTest::mouseClick(sayfa.form()->onayDugmesi(), Qt::LeftButton);
        QTRY_VERIFY(!sayfa.form()->onayDugmesi()->isBusy());
        QCOMPARE(lastSnackbar(), QStringLiteral("Hata|Kayıt kilitli"));
        QCOMPARE(web->text(), QStringLiteral("https://yeni.example"));
        // After a refusal the button must be usable again, so that the kept texts can be sent once
        // more.
        QVERIFY(sayfa.form()->onayDugmesi()->isEnabled());
    }

    // The sidebar's rows after "Profil", and the four pages opened in the
    // home, wide (sidebar) and narrow (drawer, under its header).
    void homeOpensTheProfilePages_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("width");
        for (int width : {500, 1400}) {
            // These are desktop page numbers. Each pairs with both widths, giving row names such
            // as "16 at 500".
            for (int index : {3, 16, 17, 18})
                QTest::addRow("%d at %d", index, width) << index << width;
        }
    }
    void homeOpensTheProfilePages()
    {
        QFETCH(int, index);
        QFETCH(int, width);
        auto auth = KurumAuthController::bul();
        QStringList etiketler;
        for (const RoleSidebar::Row &r : KurumSidebarRows::rows(*auth))
            etiketler << r.label;
        const qsizetype profil = etiketler.indexOf(QStringLiteral("Profil"));
        // Without a "Profil" row indexOf() gives -1 and mid(-1, 4) returns at most three rows, so
        // the comparison fails instead of matching by chance.
        QCOMPARE(etiketler.mid(profil, 4), (QStringList{QStringLiteral("Profil"), QStringLiteral("Detay Düzenle"),
                                                        QStringLiteral("Galeri"), QStringLiteral("Özellikler")}));
        // The home opens on page 0 and is switched afterwards, so the pages are reached by a
        // change of tab in a running home.
        auto home = openHome(0, width);
        // Narrow, the profile is the bottom bar's fifth place.
        if (index == 3 && width < 1024)
            auth->changeTab(4);
        else
            auth->changeTabDesktop(index);
        // Takes any view type and treats null as not visible, so QTRY_VERIFY, which repeats the
        // lookup on each try, also waits for a page that has not been made yet.
        const auto gorunur = [&](auto *w) { return w && w->isVisible(); };
        switch (index) {
        case 3:
            QTRY_VERIFY(gorunur(home->findChild<KurumProfilView *>()));
            break;
        case 16:
            // The type alone would not do: the profile page holds a KurumDetayDuzenleView as well,
            // named "duzenleSekmesi". The object name picks the separate page.
            QTRY_VERIFY(gorunur(home->findChild<KurumDetayDuzenleView *>(QStringLiteral("kurumDetayDuzenle"))));
            break;
        case 17:
            QTRY_VERIFY(gorunur(home->findChild<KurumGaleriView *>(QStringLiteral("kurumGaleri"))));
            break;
        default:
            QTRY_VERIFY(gorunur(home->findChild<KurumOzelliklerView *>(QStringLiteral("kurumOzellikler"))));
        }
    }

    // Switched to in a home on either side of 1024 px, the overview is made
    // once, for the home's width, and stays when the page is shown.
    void overviewMadeOnceInTheHome_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1400;
        // The sidebar takes part of the 1100 px, yet the page must count as wide, because the
        // home's width decides.
        QTest::newRow("just wide") << 1100;
    }
    void overviewMadeOnceInTheHome()
    {
        QFETCH(int, width);
        // Starts on another page, so that the switch to 3 is what brings the profile up.
        auto home = openHome(44, width);
        QTRY_VERIFY(home->shell()->layout() == RoleHomeShell::Layout::wide);
        KurumAuthController::bul()->changeTabDesktop(3);
        auto *page = qobject_cast<KurumProfilView *>(home->shell()->currentPage());
        QVERIFY(page);
        QVERIFY(page->genis());
        // Kept from before the page is shown. If showing it replaced the overview, this pointer
        // would turn null or differ from the current body.
        const QPointer<QWidget> govde = page->modul()->govde();
        QVERIFY(govde);
        QTRY_VERIFY(govde->isVisible());
        // A replaced body may only be waiting in deleteLater(); running those deletions makes the
        // next check reliable.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(govde);
        QCOMPARE(page->modul()->govde(), govde.data());
        // One overview gives exactly these two titles; a second one left beside it would repeat
        // them.
        QCOMPARE(metinler(page, QStringLiteral("kimlikKartiBasligi")),
                 (QStringList{QStringLiteral("Puan"), QStringLiteral("Profil")}));
        QTRY_COMPARE(page->findChild<QWidget *>(QStringLiteral("modulBasligi"))->mapTo(page, QPoint()).x(), 32);
    }

    void screenshots()
    {
        // Saves pictures and compares nothing, so a normal run skips it unless the variable is
        // set.
        if (qEnvironmentVariableIsEmpty("NUVELA_SCREENSHOTS"))
            QSKIP("NUVELA_SCREENSHOTS not set");
        for (int width : {500, 900, 1400}) {
            // New views for each width, so no layout is carried over from the previous size.
            KurumProfilView page;
            TestSupport::saveScreenshot(&page, QStringLiteral("kurum_profil"), width, 1100);
            page.sekmeSec(1);
            TestSupport::saveScreenshot(&page, QStringLiteral("kurum_profil_duzenle"), width, 1100);
            KurumDetayDuzenleView duzenle;
            TestSupport::saveScreenshot(&duzenle, QStringLiteral("kurum_detay_duzenle"), width, 1100);
        }
    }
};

// The moc include has to stay below the class: Q_OBJECT is used in a .cpp here, and its generated
// code needs the full class definition.
NUVELA_REGISTER_TEST(KurumProfilTest);
#include "kurum_profil_test.moc"
