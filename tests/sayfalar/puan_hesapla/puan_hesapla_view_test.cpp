/*
 * Drives the score calculator page with simulated keys and clicks, then reads back what its cards
 * show. A test builds a PuanHesaplaView, picks an exam by its card or by sinavSec(), types right
 * and wrong counts through yaz() and presses the button, after which the result card and, for some
 * exams, the programme panel can be examined. That panel is fed by sahteAtlas, which is set as a
 * static loader for the whole class. Pointers to cards are fetched from the view again after a
 * change of screen.
 */
#include "support/test_main.h"

#include "core/navigation/ui_animations.h"
#include "routes/app_pages.h"
#include "sayfalar/puan_hesapla/puan_hesapla_view.h"
#include "sayfalar/puan_hesapla/widgets/bilgi_karti.h"
#include "sayfalar/puan_hesapla/widgets/ders_giris_karti.h"
#include "sayfalar/puan_hesapla/widgets/hesapla_buton_karti.h"
#include "sayfalar/puan_hesapla/widgets/kazanilabilecek_programlar.h"
#include "sayfalar/puan_hesapla/widgets/sinav_secim_ekrani.h"
#include "sayfalar/puan_hesapla/widgets/sinav_secim_parcalari.h"
#include "sayfalar/puan_hesapla/widgets/sonuc_karti.h"
#include "sayfalar/puan_hesapla/widgets/tyt_katki_karti.h"
#include "widgets/app_shell.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

namespace {
// Writes what the widget shows when NUVELA_SCREENSHOTS names a folder.
void screenshot(QWidget &w, const QString &name)
{
    // An unset variable reads as an empty string, so an ordinary run returns here and writes no
    // pictures.
    const QString dir = qEnvironmentVariable("NUVELA_SCREENSHOTS");
    if (dir.isEmpty())
        return;
    // save() does not create folders, so the path is made first, with any missing parents.
    QDir().mkpath(dir);
    QWidget *target = &w;
    // A scrolling page is photographed whole.
    if (auto *view = qobject_cast<PuanHesaplaView *>(&w); view && view->kaydirma()) {
        // The content widget reaches past the viewport, where a grab of the view itself stops.
        // Both pictures are written, this one with the suffix _tam.
        QWidget *content = view->kaydirma()->widget();
        content->grab().save(dir + u'/' + name + QStringLiteral("_tam.png"));
    }
    target->grab().save(dir + u'/' + name + QStringLiteral(".png"));
}

// Types as a user would, so that any validator and textEdited handler run, which setText() would
// bypass. The old content is selected first, so the first key replaces it.
void yaz(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    // keyClicks() sends nothing for an empty text and would leave the old content in place, so the
    // selection is deleted with Backspace instead.
    if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Backspace);
        return;
    }
    QTest::keyClicks(edit, text);
}

// Looks an exam up by id, so that a test need not know its place in the list. An unknown id gives
// -1, and the callers pass the result straight to sinavSec(), so the id has to exist.
int indexOf(const PuanHesaplaView &view, const QString &id)
{
    for (int i = 0; i < int(view.sinavlar().size()); ++i) {
        if (view.sinavlar()[size_t(i)]->id == id)
            return i;
    }
    return -1;
}

// An answering atlas: three programmes around any score.
QFuture<std::optional<YilProgramlari>> sahteAtlas(const QString &, int yil, double puan)
{
    YilProgramlari y;
    for (int i = 0; i < 3; ++i) {
        YokatlasProgram p;
        // The code is distinct by year and row: 2023 gives 20230, 20231 and 20232. The target copy
        // made below shares the code of its row.
        p.yopKodu = QString::number(yil * 10 + i);
        p.uniAdi = QStringLiteral("ORTA DOĞU TEKNİK ÜNİVERSİTESİ");
        p.fakulte = QStringLiteral("Mühendislik Fakültesi");
        p.programAdi = QStringLiteral("Bilgisayar Mühendisliği (İngilizce)");
        p.sehirAdi = QStringLiteral("ANKARA");
        // The middle row differs in kind and has a fee text, so the list holds both filled and
        // empty values of ucretBurs.
        p.universiteTuru = i == 1 ? QStringLiteral("Vakıf") : QStringLiteral("Devlet");
        p.ucretBurs = i == 1 ? QStringLiteral("%50 İndirimli") : QString();
        p.ogretimTuru = QStringLiteral("Örgün");
        const QString yilText = QString::number(yil);
        // Base scores fall below the asked score in steps of 12: for 400 they are 398, 386 and
        // 374. The values are keyed by the year as text.
        p.taban = YillikVeri({{yilText, QString::number(puan - 2 - i * 12, 'f', 5)}});
        p.tbs = YillikVeri({{yilText, QStringLiteral("12345")}});
        p.kontenjan = YillikVeri({{yilText, QStringLiteral("80")}});
        y.kazanilabilir.append(p);
        YokatlasProgram h = p;
        // Targets lie above the score in steps of 13: for 400 they are 404.5, 417.5 and 430.5. The
        // other fields stay those of the copied row.
        h.taban = YillikVeri({{yilText, QString::number(puan + 4.5 + i * 13, 'f', 5)}});
        y.hedef.append(h);
    }
    // The total is far larger than the three rows delivered, so a count taken from the list length
    // would differ from it. For the targets the two agree.
    y.kazanilabilirSayisi = 312;
    y.hedefSayisi = 3;
    // The future is already finished, so the answer needs neither network nor thread.
    return QtFuture::makeReadyFuture(std::optional<YilProgramlari>(y));
}
} // namespace

// Each test slot builds its own view, so entries and results do not carry over. What the slots
// share is static: the animation switch and the programme loader.
class PuanHesaplaViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Off for the whole class; resultReplaysOnEveryCalculation() turns it on for itself and
        // off again at its end.
        UiAnimations::setEnabled(false);
        KazanilabilecekProgramlar::setYukleyici(&sahteAtlas);
    }
    // The loader is static and would outlive this class, so the fake one is taken out for whatever
    // runs later in the same process.
    void cleanupTestCase() { KazanilabilecekProgramlar::setYukleyici({}); }

    void routeFramesThePage()
    {
        const auto &pages = AppPages::pages();
        const auto it = std::find_if(pages.begin(), pages.end(), [](const RouteEntry &e) {
            return e.name == u"/puan-hesaplama";
        });
        QVERIFY(it != pages.end());
        QCOMPARE(it->transition, RouteTransition::slide);
        // The route's factory hands back a bare pointer to a page without a parent here, so the
        // unique_ptr deletes it, also when a failed check returns early.
        std::unique_ptr<QWidget> page(it->page());
        auto *view = qobject_cast<PuanHesaplaView *>(page.get());
        QVERIFY(view && !view->gomulu());
        auto *shell = view->findChild<AppShell *>();
        QVERIFY(shell);
        QCOMPARE(shell->title(), QStringLiteral("Puan Hesapla"));
        QCOMPARE(shell->role(), UserRole::ogrenci);

        // Embedded in another page, the view brings no shell of its own but still starts with the
        // exam selection.
        PuanHesaplaView embedded(true);
        QVERIFY(!embedded.findChild<AppShell *>());
        QVERIFY(embedded.secimEkrani());
    }

    void gradeUnlocksTheYksCards()
    {
        PuanHesaplaView view(true);
        view.resize(500, 900);
        view.show();
        SinavSecimEkrani *secim = view.secimEkrani();
        // Cards 0 and 1 need the grade, while card 5, the LGS, is open from the start.
        QVERIFY(secim->kart(0)->kilitli());
        QVERIFY(!secim->kart(5)->kilitli());

        // A locked card tells why and stays.
        QTest::mouseClick(secim->kart(1), Qt::LeftButton);
        QVERIFY(!view.sinavSecildi());
        QCOMPARE(secim->obpHata(), QStringLiteral("Bu sınavı seçmek için OBP girmelisiniz"));

        // The nearest whole numbers outside the range. Neither may unlock a card or count as an
        // entered grade on the page.
        for (const char *bad : {"49", "101"}) {
            yaz(secim->obpAlani(), QLatin1String(bad));
            QCOMPARE(secim->obpHata(), QStringLiteral("OBP 50 ile 100 arasında olmalıdır"));
            QVERIFY(secim->kart(0)->kilitli());
            QVERIFY(!view.obpGirildi());
        }
        // Letters never reach the field.
        yaz(secim->obpAlani(), QStringLiteral("8a5"));
        // The keys arrive one by one: 8 is taken, a is refused and 5 is appended, which leaves 85.
        QCOMPARE(secim->obpAlani()->text(), QStringLiteral("85"));
        // Both limits belong to the range, and a leading zero is accepted.
        for (const char *good : {"50", "100", "050"}) {
            yaz(secim->obpAlani(), QLatin1String(good));
            QVERIFY(secim->obpGecerli());
            QVERIFY(!secim->obpHata());
        }
        // Rests on the loop's last entry: "050" is read as the number 50.
        QCOMPARE(view.obp(), 50.0);
        QVERIFY(!secim->kart(0)->kilitli());

        // Clearing locks again; the page keeps its grade and shows it next time.
        yaz(secim->obpAlani(), QString());
        QVERIFY(secim->kart(0)->kilitli());
        QVERIFY(!secim->obpHata());
        // The field is empty at this point, so this also shows that the LGS opens without a grade.
        QTest::mouseClick(secim->kart(5), Qt::LeftButton);
        QVERIFY(view.sinavSecildi());
        QCOMPARE(view.aktifSinav().id, QStringLiteral("lgs"));
        view.sinavSecimeGeriDon();
        // The page kept 50 as a number, so the field comes back as "50" and not as the "050" that
        // was typed.
        QCOMPARE(view.secimEkrani()->obpAlani()->text(), QStringLiteral("50"));
        QVERIFY(!view.secimEkrani()->kart(0)->kilitli());
    }

    void cardWidths_data()
    {
        QTest::addColumn<double>("available");
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<double>("width");
        // Cards stand 12 apart: (480 - 12) / 2 is 234 for two in a row, and (520 - 24) / 3 is
        // about 165.3 for three.
        QTest::newRow("480 two per row") << 480.0 << false << 234.0;
        QTest::newRow("520 three per row") << 520.0 << false << (520.0 - 24) / 3;
        // Two in a row would leave (200 - 12) / 2 = 94, so the lower limit of 150 takes over.
        QTest::newRow("narrow floor") << 200.0 << false << 150.0;
        // Even three in a row would give (900 - 24) / 3 = 292, so the desktop limit of 260 holds.
        QTest::newRow("wide cap") << 900.0 << true << 260.0;
    }
    void cardWidths()
    {
        QFETCH(double, available);
        QFETCH(bool, desktop);
        QFETCH(double, width);
        // A static function of plain numbers, so no screen has to be built or laid out for it.
        QCOMPARE(SinavSecimEkrani::kartGenisligi(available, desktop), width);
    }

    void entryCorrectsAndValidates()
    {
        PuanHesaplaView view(true);
        view.resize(500, 900);
        view.show();
        view.sinavSec(indexOf(view, QStringLiteral("lgs")));
        DersGirisKarti *kart = view.girisKarti();
        QCOMPARE(kart->satirSayisi(), 6);
        DersSatiri *row = kart->satir(0); // Türkçe, 20 questions
        QPushButton *button = view.hesaplaKarti()->buton();

        // A count above the 20 questions is cut to 20 while typing, and the cursor has to stay
        // behind the last digit for typing to go on.
        yaz(row->dogruAlani(), QStringLiteral("45"));
        QCOMPARE(row->dogruAlani()->text(), QStringLiteral("20"));
        QCOMPARE(row->dogruAlani()->cursorPosition(), 2);
        // A negative count is raised to 0 instead of being marked as an error.
        yaz(row->yanlisAlani(), QStringLiteral("-3"));
        QCOMPARE(row->yanlisAlani()->text(), QStringLiteral("0"));

        // Each count fits by itself, but 15 + 9 = 24 exceeds 20. Either could be the wrong one, so
        // both fields carry the message.
        yaz(row->dogruAlani(), QStringLiteral("15"));
        yaz(row->yanlisAlani(), QStringLiteral("9"));
        QCOMPARE(row->dogruHataMetni(), QStringLiteral("D+Y > 20"));
        QCOMPARE(row->yanlisHataMetni(), QStringLiteral("D+Y > 20"));
        QVERIFY(kart->uyariGorunur());
        QVERIFY(!button->isEnabled());
        QVERIFY(view.hesaplaKarti()->hataIpucuGorunur());
        // 15 + 5 is exactly 20, which is still allowed, so the warning goes and the button
        // returns.
        yaz(row->yanlisAlani(), QStringLiteral("5"));
        QVERIFY(!kart->uyariGorunur());
        QVERIFY(button->isEnabled());

        // A result stays while later input is wrong, and the button is off.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(view.sonuc());
        // Letters do reach this field, unlike the grade field, and are reported. The error belongs
        // to the one field, so its neighbour stays unmarked.
        yaz(kart->satir(1)->dogruAlani(), QStringLiteral("on"));
        QCOMPARE(kart->satir(1)->dogruHataMetni(), QStringLiteral("Geçersiz sayı"));
        QVERIFY(kart->satir(1)->yanlisHataMetni().isEmpty());
        QVERIFY(!button->isEnabled());
        QVERIFY(view.sonuc());
        // Called directly because a disabled button swallows clicks. The kept total is that of the
        // first row: 15 - 5 / 4 = 13.75.
        view.puanHesapla(); // ignored while invalid
        QCOMPARE(view.sonuc()->toplamNet, 13.75);
        yaz(kart->satir(1)->dogruAlani(), QStringLiteral("7,5"));
        // Counts are whole numbers, so a decimal comma is an error and is not rounded.
        QCOMPARE(kart->satir(1)->dogruHataMetni(), QStringLiteral("Geçersiz sayı"));

        // Net texts: "-" for nothing, one decimal with a half going up.
        yaz(kart->satir(1)->dogruAlani(), QStringLiteral("1"));
        yaz(kart->satir(1)->yanlisAlani(), QStringLiteral("4"));
        // 1 - 4 / 4 is 0, and a zero net is shown like an empty row.
        QCOMPARE(kart->satir(1)->netMetni(), QStringLiteral("-"));
        yaz(kart->satir(1)->dogruAlani(), QStringLiteral("10"));
        yaz(kart->satir(1)->yanlisAlani(), QStringLiteral("3"));
        // 10 - 3 / 4 is 9.25, shown as 9.3; with one wrong answer it is 9.75, shown as 9.8.
        QCOMPARE(kart->satir(1)->netMetni(), QStringLiteral("9.3"));
        yaz(kart->satir(1)->yanlisAlani(), QStringLiteral("1"));
        QCOMPARE(kart->satir(1)->netMetni(), QStringLiteral("9.8"));
        // The total adds the exact nets, 13.75 + 9.75 = 23.5. Adding the rounded texts 13.8 and
        // 9.8 would give 23.6.
        QCOMPARE(view.hesaplaKarti()->toplamNetMetni(), QStringLiteral("23.5"));

        // Clearing empties this exam and drops the result.
        QTest::mouseClick(kart->findChild<QPushButton *>(QStringLiteral("temizleButonu")),
                          Qt::LeftButton);
        QVERIFY(!view.sonuc());
        QCOMPARE(row->dogruAlani()->text(), QString());
        QCOMPARE(row->netMetni(), QStringLiteral("-"));
    }

    void tytContributionFlow()
    {
        PuanHesaplaView view(true);
        view.resize(900, 1000);
        view.show();
        // Card 1 is locked until a valid grade is typed, so the click below depends on this line.
        yaz(view.secimEkrani()->obpAlani(), QStringLiteral("85"));
        QTest::mouseClick(view.secimEkrani()->kart(1), Qt::LeftButton);
        QCOMPARE(view.aktifSinav().id, QStringLiteral("ayt_say"));
        QCOMPARE(view.hesaplaKarti()->tytOzeti(), QStringLiteral("TYT netleri girilmedi"));
        QCOMPARE(view.tytKarti()->durumMetni(), QStringLiteral("TYT netleri henüz girilmedi"));
        QCOMPARE(view.tytKarti()->govde(), QStringLiteral("bos"));
        QTest::mouseClick(view.hesaplaKarti()->buton(), Qt::LeftButton);
        // A missing TYT does not block the calculation: a result appears, flagged as incomplete,
        // and the first pill says so.
        QVERIFY(view.sonuc()->tytEksik);
        QCOMPARE(view.sonucKarti()->hapMetinleri().first(),
                 QStringLiteral("TYT netleri girilmedi — tam puan için TYT'yi doldurun"));
        QVERIFY(view.programlarPaneli());

        // TYT nets typed on TYT feed AYT-SAY afterwards.
        view.sinavSecimeGeriDon();
        // Going back to the selection drops the result, while the typed nets are kept, as the next
        // steps rely on.
        QVERIFY(!view.sonuc());
        QTest::mouseClick(view.secimEkrani()->kart(0), Qt::LeftButton);
        // TYT cannot contribute to itself, so its own page has no contribution card.
        QVERIFY(!view.tytKarti());
        // 30 right and 10 wrong give 30 - 10 / 4 = 27.5, the net that the AYT page shows below.
        yaz(view.girisKarti()->satir(0)->dogruAlani(), QStringLiteral("30"));
        yaz(view.girisKarti()->satir(0)->yanlisAlani(), QStringLiteral("10"));
        view.sinavSecimeGeriDon();
        QTest::mouseClick(view.secimEkrani()->kart(1), Qt::LeftButton);
        QCOMPARE(view.hesaplaKarti()->tytOzeti(), QStringLiteral("TYT dahil (27.5 net)"));
        QCOMPARE(view.tytKarti()->govde(), QStringLiteral("detay"));
        QCOMPARE(view.tytKarti()->durumMetni(),
                 QStringLiteral("TYT netleri AYT-SAY puanına dahil"));
        QTest::mouseClick(view.hesaplaKarti()->buton(), Qt::LeftButton);
        // 1.32 * 27.5 is 36.3, which the pill shows with one decimal and a plus sign.
        QCOMPARE(*view.sonuc()->tytKatkisi, 1.32 * 27.5);
        QCOMPARE(view.sonucKarti()->hapMetinleri().first(),
                 QStringLiteral("TYT Katkısı: +36.3 puan"));
        screenshot(view, QStringLiteral("puan_hesapla_ayt_900"));

        // The switch drops the result; the next score has no contribution.
        QTest::mouseClick(view.tytKarti()->anahtar(), Qt::LeftButton);
        QVERIFY(!view.tytDahil());
        QVERIFY(!view.sonuc());
        QVERIFY(!view.programlarPaneli());
        QCOMPARE(view.tytKarti()->durumMetni(), QStringLiteral("AYT-SAY puanına dahil edilmiyor"));
        QCOMPARE(view.hesaplaKarti()->tytOzeti(), QStringLiteral("TYT katkısı kapalı"));
        QTest::mouseClick(view.hesaplaKarti()->buton(), Qt::LeftButton);
        // The flag is set here although the nets are filled in: a contribution switched off counts
        // as missing too, and the optional stays empty.
        QVERIFY(view.sonuc()->tytEksik);
        QVERIFY(!view.sonuc()->tytKatkisi);
    }

    void otherExamsShowNoProgrammes()
    {
        PuanHesaplaView view(true);
        view.resize(500, 900);
        view.show();
        for (const char *id : {"lgs", "kpss", "dgs", "ales"}) {
            view.sinavSec(indexOf(view, QLatin1String(id)));
            // Pressed with no counts typed: empty fields are valid and still give a result.
            QTest::mouseClick(view.hesaplaKarti()->buton(), Qt::LeftButton);
            QVERIFY(view.sonuc());
            QVERIFY(!view.programlarPaneli());
            QVERIFY(!view.tytKarti());
            // The whole list is compared, so an extra pill about TYT would fail here.
            QCOMPARE(view.sonucKarti()->hapMetinleri(),
                     QStringList{QStringLiteral("Bu hesaplama tahminidir, kesin sonuç değildir.")});
            view.sinavSecimeGeriDon();
        }
    }

    void resultReplaysOnEveryCalculation()
    {
        UiAnimations::setEnabled(true);
        PuanHesaplaView view(true);
        view.resize(500, 900);
        view.show();
        view.sinavSec(indexOf(view, QStringLiteral("kpss")));
        QTest::mouseClick(view.hesaplaKarti()->buton(), Qt::LeftButton);
        QVERIFY(view.sonucKarti()->animasyonSuruyor());
        // Runs the event loop until the first animation ends; otherwise the check after the second
        // press could pass on the first one still running.
        QTRY_VERIFY(!view.sonucKarti()->animasyonSuruyor());
        // The input is unchanged, so the replay has to come from the press itself and not from a
        // new score.
        QTest::mouseClick(view.hesaplaKarti()->buton(), Qt::LeftButton);
        QVERIFY(view.sonucKarti()->animasyonSuruyor());
        UiAnimations::setEnabled(false);
    }

    void threeLayouts_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("layoutValue");
        // The enum travels as an int, which a data column takes without registering a type.
        QTest::newRow("500") << 500 << int(DeviceType::mobile);
        QTest::newRow("900") << 900 << int(DeviceType::tablet);
        QTest::newRow("1400") << 1400 << int(DeviceType::desktop);
    }
    void threeLayouts()
    {
        QFETCH(int, width);
        QFETCH(int, layoutValue);
        const DeviceType layout = DeviceType(layoutValue);
        PuanHesaplaView view(false);
        view.resize(width, 1000);
        view.show();
        QCOMPARE(view.yerlesim(), layout);
        screenshot(view, QStringLiteral("puan_hesapla_secim_%1").arg(width));

        yaz(view.secimEkrani()->obpAlani(), QStringLiteral("85"));
        view.sinavSec(0);
        DersGirisKarti *kart = view.girisKarti();
        // Right and wrong counts per row, split at the slash below. The nets are 27.5, 22, 10.5
        // and 13.75.
        const QStringList girisler{"30/10", "23/4", "11/2", "14/1"};
        for (int i = 0; i < girisler.size(); ++i) {
            yaz(kart->satir(i)->dogruAlani(), girisler[i].section(u'/', 0, 0));
            yaz(kart->satir(i)->yanlisAlani(), girisler[i].section(u'/', 1, 1));
        }
        QTest::mouseClick(view.hesaplaKarti()->buton(), Qt::LeftButton);
        QVERIFY(view.sonuc());
        // The panel may take in even a finished future through the event loop, so the test waits
        // for the 2023 list before taking pictures.
        QTRY_VERIFY(!view.programlarPaneli()->yukleniyor(2023));
        // Every card keeps inside the page.
        for (QWidget *w : {static_cast<QWidget *>(view.girisKarti()),
                           static_cast<QWidget *>(view.hesaplaKarti()),
                           static_cast<QWidget *>(view.sonucKarti()),
                           static_cast<QWidget *>(view.programlarPaneli())}) {
            QVERIFY(w->isVisibleTo(&view));
            QVERIFY(w->width() <= width);
        }
        // From tablet width on, the button card stands in a column to the right of the entries; on
        // mobile the two share a left edge.
        if (layout != DeviceType::mobile)
            QVERIFY(view.hesaplaKarti()->x() > view.girisKarti()->x());
        else
            QCOMPARE(view.hesaplaKarti()->x(), view.girisKarti()->x());
        screenshot(view, QStringLiteral("puan_hesapla_sonuc_%1").arg(width));
        view.programlarPaneli()->setMod(1);
        screenshot(view, QStringLiteral("puan_hesapla_hedef_%1").arg(width));

        // A change of width class keeps the entries and the result.
        const std::optional<HesapSonuc> once = view.sonuc();
        // Mobile goes to 1400 and the two wider layouts go to 500, so each row crosses into
        // another width class.
        view.resize(layout == DeviceType::mobile ? 1400 : 500, 1000);
        QVERIFY(view.yerlesim() != layout);
        QVERIFY(view.sonuc());
        QCOMPARE(view.sonuc()->puan, once->puan);
        // The entry card is asked from the view again and not through the earlier pointer, since
        // the layout has changed in between.
        QCOMPARE(view.girisKarti()->satir(0)->dogruAlani()->text(), QStringLiteral("30"));
        QVERIFY(view.programlarPaneli());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// after it.
NUVELA_REGISTER_TEST(PuanHesaplaViewTest);
#include "puan_hesapla_view_test.moc"
