#include "kurum_sayfa_fixture.h"
#include "support/recording_platform.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/controllers/kurum_deneme_sinav_controller.h"
#include "modules/kurum/views/deneme_sinavlari/deneme_pdf_sayfasi.h"
#include "modules/kurum/views/deneme_sinavlari/kurum_deneme_sinav_view.h"
#include "sayfalar/dudi/pdf_bytes_view.h"
#include "support/recording_share_service.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "widgets/busy_button.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWheelEvent>

// The trial-exam upload page against the scenario: the exams, their cards
// and menus, the results of a tapped exam, the upload's report, and the
// cards of the results.
class KurumDenemeSinavViewTest : public QObject
{
    Q_OBJECT
    KurumSayfaFixture f;

    // The page holds several card lists of one type, so they are told apart by object name. A
    // wrong name gives null, which the tests dereference unchecked.
    static OfisKartListesi *liste(QWidget &w, const char *ad)
    {
        return w.findChild<OfisKartListesi *>(QString::fromLatin1(ad));
    }

private Q_SLOTS:
    void init() { f.setUpSignedIn(); }
    void cleanup() { f.tearDownPages(); }

    void showsTheExamsAndTheTappedExamsResults()
    {
        // Declared before the page, so it is destroyed after it and is in place whenever the page
        // asks for a file.
        RecordingFileDialogs dialogs;
        KurumDenemeSinavView page;
        page.resize(900, 900);
        page.show();
        auto c = KurumDenemeSinavController::bul();
        OfisKartListesi *sinavlar = liste(page, "bolum_sinavlar");
        // The exams arrive asynchronously; cards and menus can be read by row only once all four
        // are in the model.
        QVERIFY(QTest::qWaitFor([&] { return sinavlar->model()->rowCount() == 4; }, 3000));
        QCOMPARE(sinavlar->kartModeli()->kart(0).baslik, QStringLiteral("TYT Kurum Geneli Deneme 5"));
        // the PDF entries only where the exam has a stored file
        const auto menu = [&](int row) {
            QStringList out;
            for (const auto &e : sinavlar->kartModeli()->kart(row).menu)
                out << e.etiket;
            return out;
        };
        QCOMPARE(menu(0), (QStringList{"Sonuçları Gör", "PDF Görüntüle", "PDF İndir", "Sil"}));
        QCOMPARE(sinavlar->kartModeli()->kart(1).baslik, QStringLiteral("TYT Genel Deneme 4"));
        QCOMPARE(menu(1), (QStringList{"Sonuçları Gör", "Sil"}));
        // isVisibleTo() asks whether the section itself is hidden within the page, whatever the
        // state of the window on screen.
        QVERIFY(!liste(page, "bolum_sonuclar")->isVisibleTo(&page));
        // Emits the list's signal with a row number in place of a mouse click, so the test does
        // not depend on where the card is laid out.
        Q_EMIT sinavlar->dokunuldu(2); // "TYT Genel Deneme 3"
        QVERIFY(QTest::qWaitFor([&] { return c->sonuclar().size() == 24; }, 3000));
        QVERIFY(liste(page, "bolum_sonuclar")->isVisibleTo(&page));
        // A valid ground colour is the mark of the chosen exam; the other cards carry an invalid
        // colour, which means no tint.
        QCOMPARE(sinavlar->kartModeli()->kart(2).zemin.isValid(), true); // the chosen exam is tinted
        QCOMPARE(sinavlar->kartModeli()->kart(0).zemin.isValid(), false);
        const Ofis::Kart first = liste(page, "bolum_sonuclar")->kartModeli()->kart(0);
        // The first order is by score with the highest on top: 474.50 stands in place 1, shown
        // with two decimals.
        QCOMPARE(first.baslik, QStringLiteral("Ömer Turan"));
        QCOMPARE(first.kutuUst, QStringLiteral("1"));
        QCOMPARE(first.deger, QStringLiteral("474.50"));
        QVERIFY(!first.cipler.isEmpty());
        for (int w : {500, 900, 1400})
            TestSupport::saveScreenshot(&page, QStringLiteral("kurum_deneme_sinav_%1").arg(w), w, 1100);

        // The upload fills its report box and lists the new exam.
        dialogs.setNextOpen({QStringLiteral(NUVELA_SCENARIO_DIR "/uploads/denemeler/tyt-genel-deneme-3.pdf")});
        QVERIFY(!liste(page, "bolum_yuklemeRaporu")->isVisibleTo(&page));
        auto *pick = page.findChild<QPushButton *>(QStringLiteral("alan_pdf"));
        auto *name = page.findChild<QLineEdit *>(QStringLiteral("alan_sinav_adi"));
        pick->click();
        // Picking the file proposes its name without the ending as the exam's name, so the form
        // can be sent without typing.
        QCOMPARE(name->text(), QStringLiteral("tyt-genel-deneme-3"));
        QVERIFY(pick->text().startsWith(QStringLiteral("tyt-genel-deneme-3.pdf")));
        auto *send = page.findChild<BusyButton *>(QStringLiteral("onay"));
        send->click();
        // Checked straight after the click without waiting, so the button has to turn busy within
        // the click itself and not when the upload gets going.
        QVERIFY(send->isBusy()); // from the press to the reply
        QVERIFY(QTest::qWaitFor([&] { return c->uploadResult().has_value(); }, 10000));
        QVERIFY(liste(page, "bolum_yuklemeRaporu")->isVisibleTo(&page));
        QCOMPARE(liste(page, "bolum_yuklemeRaporu")->kartModeli()->kart(0).baslik, QStringLiteral("✓ tyt-genel-deneme-3"));
        // The list grows from 4 to 5 by itself, so a finished upload has to load the exams again.
        QVERIFY(QTest::qWaitFor([&] { return sinavlar->model()->rowCount() == 5; }, 3000));
        // After a success the form goes back to its start: no name, and the prompt in place of the
        // file's name.
        QTRY_VERIFY(name->text().isEmpty());
        QCOMPARE(pick->text(), QStringLiteral("PDF dosyası seçmek için tıklayın"));
        TestSupport::saveScreenshot(&page, QStringLiteral("kurum_deneme_sinav_yuklendi"), 900, 1100);
    }

    // The result cards show their place in the order chosen: a sort change
    // numbers them again; choosing an exam of no results moves the tint and
    // empties the results section.
    void placesFollowTheSortAndTheTintTheChoice()
    {
        KurumDenemeSinavView page;
        page.resize(900, 900);
        page.show();
        auto c = KurumDenemeSinavController::bul();
        OfisKartListesi *sinavlar = liste(page, "bolum_sinavlar");
        OfisKartListesi *sonuclar = liste(page, "bolum_sonuclar");
        QVERIFY(QTest::qWaitFor([&] { return sinavlar->model()->rowCount() == 4; }, 3000));
        Q_EMIT sinavlar->dokunuldu(2);
        QVERIFY(QTest::qWaitFor([&] { return sonuclar->model()->rowCount() == 24; }, 3000));
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("bolumSayisi"))->text(), QStringLiteral("24 öğrenci"));
        // Remembered before the order is turned, so that the same student can be looked for at the
        // other end of the list.
        const QString ilk = sonuclar->kartModeli()->kart(0).baslik;
        // Naming the key already in use turns the direction round. The best of 24 moves from row 0
        // to row 23 and is numbered 24.
        c->changeSortCriteria(QStringLiteral("puan")); // the same key: lowest first
        QCOMPARE(sonuclar->kartModeli()->kart(0).kutuUst, QStringLiteral("1"));
        QCOMPARE(sonuclar->kartModeli()->kart(23).kutuUst, QStringLiteral("24"));
        QCOMPARE(sonuclar->kartModeli()->kart(23).baslik, ilk);
        // The grey of a place beyond the third: the badge follows the place now shown, so the top
        // scorer loses the gold when listed last.
        QCOMPARE(sonuclar->kartModeli()->kart(23).rozetRenk, QColor::fromRgb(0xFF8A8678));

        Q_EMIT sinavlar->dokunuldu(1); // "TYT Genel Deneme 4": no results
        // The tint is what tells that the choice has been taken up, as this exam brings no rows to
        // wait for.
        QVERIFY(QTest::qWaitFor([&] { return sinavlar->kartModeli()->kart(1).zemin.isValid(); }, 3000));
        QVERIFY(!sinavlar->kartModeli()->kart(2).zemin.isValid());
        QTRY_VERIFY(!sonuclar->isVisibleTo(&page));
    }

    // "Sil" of an exam's menu asks "Sınavı Sil" first: "Vazgeç" sends
    // nothing, "Sil" sends the exam's id with the institution and the list
    // loads again without it.
    void deleteAsksThenSends()
    {
        KurumDenemeSinavView page;
        page.resize(900, 900);
        page.show();
        OfisKartListesi *sinavlar = liste(page, "bolum_sinavlar");
        QVERIFY(QTest::qWaitFor([&] { return sinavlar->model()->rowCount() == 4; }, 3000));
        const QString path = QStringLiteral("deneme_sinavlari.php");
        // Counts anew at each call, so the same lambda shows 0 after the refusal and 1 after the
        // consent.
        const auto silmeler = [&] { return f.requestsTo(path, QStringLiteral("sil")).size(); };
        // The answer has to be set before the signal, because the question is answered by the
        // recording notifier and no dialog waits for the test.
        f.notifier->setNextAnswer(false);
        Q_EMIT sinavlar->eylemIstendi(3, QStringLiteral("sil"));
        // Gives a request sent in spite of the refusal time to be recorded; without it the count
        // of 0 could be read too early.
        KurumSayfaFixture::settle();
        // value(0) gives a default entry when nothing was asked, so a missing question fails the
        // comparison and does not read past the end.
        QCOMPARE(f.notifier->asked().value(0).title, QStringLiteral("Sınavı Sil"));
        QCOMPARE(f.notifier->asked().value(0).message, QStringLiteral("Bu sınav ve tüm sonuçları silinecek. Emin misiniz?"));
        QCOMPARE(silmeler(), 0);
        f.notifier->setNextAnswer(true);
        Q_EMIT sinavlar->eylemIstendi(3, QStringLiteral("sil"));
        QVERIFY(QTest::qWaitFor([&] { return sinavlar->model()->rowCount() == 3; }, 3000));
        QCOMPARE(silmeler(), 1);
        QCOMPARE(f.lastSnackbar(), QStringLiteral("Silindi|Sınav ve sonuçları silindi"));
    }

    // A file the upload refuses (scanned pages, no PDF) says why before
    // anything is sent; the file and the name stay for a retry.
    void refusedFileKeepsTheForm_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("scanned") << QStringLiteral("taranmis-sonuc.pdf");
        QTest::newRow("not a pdf") << QStringLiteral("bozuk-dosya.pdf");
    }
    void refusedFileKeepsTheForm()
    {
        QFETCH(QString, file);
        RecordingFileDialogs dialogs;
        KurumDenemeSinavView page;
        page.resize(900, 900);
        page.show();
        // The page's own reads have to be over before the requests are counted, or a late one
        // would look like part of the upload.
        QVERIFY(QTest::qWaitFor([&] { return liste(page, "bolum_sinavlar")->model()->rowCount() == 4; }, 3000));
        dialogs.setNextOpen({QStringLiteral(NUVELA_SCENARIO_DIR "/uploads/denemeler/") + file});
        page.findChild<QPushButton *>(QStringLiteral("alan_pdf"))->click();
        const qsizetype istekler = f.requestsTo(QStringLiteral("deneme_sinavlari.php")).size();
        auto *send = page.findChild<BusyButton *>(QStringLiteral("onay"));
        send->click();
        // The button must come free again after a refusal too; one left busy would block the
        // retry.
        QVERIFY(QTest::qWaitFor([&] { return !send->isBusy(); }, 10000));
        QCOMPARE(f.notifier->last().title, QStringLiteral("Hata"));
        QVERIFY(!f.notifier->last().message.isEmpty());
        QCOMPARE(f.requestsTo(QStringLiteral("deneme_sinavlari.php")).size(), istekler);
        // completeBaseName() drops only the last ending: "taranmis-sonuc.pdf" leaves
        // "taranmis-sonuc".
        QCOMPARE(page.findChild<QLineEdit *>(QStringLiteral("alan_sinav_adi"))->text(), QFileInfo(file).completeBaseName());
        QVERIFY(page.findChild<QPushButton *>(QStringLiteral("alan_pdf"))->text().startsWith(file));
    }

    void resultCardMarksThePlaces_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("gold") << 1 << QColor::fromRgb(0xFFFFD700);
        QTest::newRow("silver") << 2 << QColor::fromRgb(0xFFC0C0C0);
        QTest::newRow("bronze") << 3 << QColor::fromRgb(0xFFCD7F32);
        QTest::newRow("grey") << 4 << QColor::fromRgb(0xFF8A8678);
    }
    // The place is passed in by the caller and is not taken from the record: the same row, with
    // siralama_sinif 2, gets gold, silver, bronze or grey by the place alone.
    void resultCardMarksThePlaces()
    {
        QFETCH(int, place);
        QFETCH(QColor, colour);
        const Json row = json::parse(QByteArrayView(
            R"({"ad_soyad":"Ece","puan":"300","toplam_net":61.25,"siralama_sinif":2,"tyt_mat_net":"12.5","tyt_mat_dogru":14,"tyt_mat_yanlis":6})"));
        const Ofis::Kart k = KurumDenemeSinavView::sonucKarti(row, place);
        QCOMPARE(k.rozetRenk, colour);
        QCOMPARE(k.deger, QStringLiteral("0.00")); // a score as text counts as 0
        // The total net is shown with one decimal, so 61.25 becomes 61.3.
        QCOMPARE(k.degerAlt, QStringLiteral("61.3 net"));
        // Right and wrong answers first, the net in brackets. The net comes as text here and is
        // still shown, unlike the score, which has to be a number.
        QCOMPARE(k.cipler.value(0).metin, QStringLiteral("Mat: 14/6 (12.5)"));
        // Ranks missing from the record show "-", so the line keeps its four parts whatever was
        // sent.
        QCOMPARE(k.satirlar.back().parcalar.front().metin,
                 QStringLiteral("Sıra — Sınıf: 2 | Şube: - | Kurum: - | Genel: -"));
    }

    // "PDF Görüntüle" of an exam card fetches the stored file and pushes the viewer.
    void menuOpensTheStoredPdf()
    {
        KurumDenemeSinavView page;
        page.resize(900, 900);
        page.show();
        // Gives the navigator a known page first, so the viewer's name seen below can only come
        // from a later push.
        f.navigator().replaceAll(QStringLiteral("/kurum/home"));
        OfisKartListesi *sinavlar = liste(page, "bolum_sinavlar");
        QVERIFY(QTest::qWaitFor([&] { return sinavlar->model()->rowCount() == 4; }, 3000));
        Q_EMIT sinavlar->eylemIstendi(2, QStringLiteral("pdf_goruntule"));
        QTRY_COMPARE(f.navigator().currentName(), QStringLiteral("/kurum/deneme-pdf"));
        // The viewer works from a file on disk, so the fetched PDF must still exist when its page
        // is up.
        QVERIFY(QFileInfo::exists(KurumDenemeSinavController::bul()->sonAcilanPdf()));
    }

    // One page at a time: the counter after opening, arrows, Page Down, the
    // wheel and the bar's buttons turn whole pages within the document.
    void viewerTurnsPages()
    {
        RecordingShareService share;
        // The empty title makes the viewer fall back on the one of its settings, "Deneme Sınavı",
        // which the heading and the share text below both show.
        DenemePdfSayfasi viewer(QStringLiteral(NUVELA_SCENARIO_DIR "/uploads/denemeler/tyt-genel-deneme-3.pdf"),
                                QString(), DenemePdfSayfasi::denemeAyari());
        viewer.resize(500, 800);
        viewer.show();
        auto *counter = viewer.findChild<QLabel *>(QStringLiteral("sayac"));
        QVERIFY(!counter->isVisible()); // none before the document has loaded
        QTRY_COMPARE(viewer.totalPages(), 2);
        QCOMPARE(counter->text(), QStringLiteral("1 / 2"));
        QVERIFY(counter->isVisible());
        QCOMPARE(viewer.findChild<QLabel *>(QStringLiteral("baslik"))->text(), QStringLiteral("Deneme Sınavı"));
        auto *view = viewer.findChild<PdfBytesView *>();
        // The keys go to the inner view, because that is where they have to be turned into page
        // changes.
        QWidget *pdf = view->findChild<QWidget *>(QStringLiteral("pdfView"));
        QTest::keyClick(pdf, Qt::Key_PageDown);
        QTRY_COMPARE(counter->text(), QStringLiteral("2 / 2"));
        QTest::keyClick(pdf, Qt::Key_Right); // held at the last page
        // Pages count from 1, so 2 is the last of this document, and a further step forward
        // changes nothing.
        QCOMPARE(viewer.currentPage(), 2);
        QTest::keyClick(pdf, Qt::Key_Up);
        QTRY_COMPARE(viewer.currentPage(), 1);
        auto *next = viewer.findChild<QToolButton *>(QStringLiteral("sonraki"));
        QVERIFY(next->isEnabled());
        next->click();
        QTRY_COMPARE(viewer.currentPage(), 2);
        QVERIFY(!next->isEnabled());
        // A scroll area gets its wheel events through its viewport. The cast holds as long as the
        // widget named "pdfView" is a scroll area.
        QWidget *port = static_cast<QAbstractScrollArea *>(pdf)->viewport();
        // An angle of 120 is one notch of a usual wheel, and a positive one turns away from the
        // user: one notch up goes back one page.
        QWheelEvent up(QPointF(50, 50), port->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, 120), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(port, &up);
        QTRY_COMPARE(viewer.currentPage(), 1);
        for (int width : {500, 900, 1400})
            TestSupport::saveScreenshot(&viewer, QStringLiteral("kurum_deneme_pdf"), width, 800);

        // share offers the file with the title; a failure says "Hata" with its text
        viewer.findChild<QToolButton *>(QStringLiteral("paylas"))->click();
        QCOMPARE(share.texts(), QStringList{QStringLiteral("Deneme Sınavı")});
        share.failWith = QStringLiteral("Paylaşım açılamadı");
        // Called directly this time. The failure text is set beforehand and has to reach the user
        // unchanged as the message.
        viewer.paylas();
        QCOMPARE(f.notifier->last().title, QStringLiteral("Hata"));
        QCOMPARE(f.notifier->last().message, QStringLiteral("Paylaşım açılamadı"));
    }

    // A file that is no PDF: the body says so and the page stays.
    void viewerReportsAnUnreadableFile()
    {
        DenemePdfSayfasi viewer(QStringLiteral(NUVELA_SCENARIO_DIR "/uploads/denemeler/bozuk-dosya.pdf"),
                                QStringLiteral("Bozuk"), DenemePdfSayfasi::lgsAyari());
        viewer.resize(900, 700);
        viewer.show();
        // The file is read after the viewer is shown, so the error is waited for. It is shown
        // inside the page, and with no pages the counter stays hidden.
        QTRY_VERIFY(!viewer.hataMetni().isEmpty());
        QCOMPARE(viewer.totalPages(), 0);
        QVERIFY(!viewer.findChild<QLabel *>(QStringLiteral("sayac"))->isVisible());
        QVERIFY(viewer.findChild<QToolButton *>(QStringLiteral("paylas"))->toolTip().isEmpty());
        TestSupport::saveScreenshot(&viewer, QStringLiteral("kurum_deneme_pdf_hata"), 900, 700);
    }
};

NUVELA_REGISTER_TEST(KurumDenemeSinavViewTest);
#include "kurum_deneme_sinav_view_test.moc"
