// The personnel module inside the institution home: the tab chosen last
// across both home entries, rail or chips by the window, the header's PDF
// printing each tab's report, the reports desk as the last tab,
// and the staff list tab over the scenario: its rows per institution,
// the search across Turkish letters, the status filter, its confirmations
// and sends.
#include "kurum_sayfa_fixture.h"
#include "pdf/pdf_text.h"
#include "personel_sekme.h"
#include "support/recording_print_service.h"
#include "support/recording_share_service.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/controllers/personel_module_controller.h"
#include "modules/kurum/views/ofis/ofis_arama.h"
#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_modul_view.h"
#include "modules/kurum/views/personel_modulu/tabs/personel_listesi_tab.h"
#include "modules/kurum/views/personel_modulu/tabs/raporlama_tab.h"
#include "widgets/empty_state.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace {
// requestsTo() matches a path together with an action name. In this suite only the aktif_pasif
// action is expected at the second path; the other sends go to the first.
const QString kPersonel = QStringLiteral("kurum/kurum_personel/kurum_personel.php");
const QString kModul = QStringLiteral("kurum/kurum_personel/kurum_personel_modulu.php");
} // namespace

// Each test runs the same way: init() signs in, openHome() builds the home at a window width,
// modul() waits for the module, listeyiAc() or ekleFormu() goes one step deeper, and the checks
// read what the fixture recorded: service requests, questions and snackbars of the notifier, print
// jobs. The helpers answer null instead of failing, so a slot has to QVERIFY their result before
// using it. QObject stays first in the base list because moc requires that; the fixture is a
// private base.
class PersonelModuluTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT

    // The module the home shows, once it is built and shown.
    static OfisModulView *modul(QWidget &home)
    {
        // The lambda assigns m on every poll, so after a successful wait it holds the view that
        // ended it. When the wait times out the result is null, not a view that is still hidden.
        OfisModulView *m = nullptr;
        const bool shown = QTest::qWaitFor([&] { return (m = gorunenModul(home)) != nullptr; });
        return shown ? m : nullptr;
    }
    // The staff list tab of the module shown, loaded.
    PersonelListesiTab *listeyiAc(OfisModulView *m)
    {
        // A null module passes straight through, so calls can be nested as listeyiAc(modul(*home))
        // and checked once at the end. QVERIFY cannot stand here, since it leaves the function
        // with a plain return and this one returns a value.
        if (!m)
            return nullptr;
        m->sekmeDugmesi(1)->click();
        auto *tab = qobject_cast<PersonelListesiTab *>(m->govde());
        // Both conditions are needed: not loading alone could hold before the first request
        // starts, and rows alone could hold during a reload. An institution without staff would
        // therefore time out and give null, so this helper suits only scenarios with at least one
        // person.
        if (tab && !QTest::qWaitFor([&] { return !tab->controller()->yukleniyor() && tab->model()->rowCount() > 0; }))
            return nullptr;
        return tab;
    }
    // The add form of the staff list, shown; none when it did not open.
    static OfisFormDialog *ekleFormu(PersonelListesiTab *tab)
    {
        if (!tab)
            return nullptr;
        // The form is looked up under the tab's window, not under the tab. The object has to exist
        // as soon as formAc() returns, because findChild runs once; only its becoming visible is
        // waited for.
        tab->formAc(QStringLiteral("ekle"));
        auto *d = tab->window()->findChild<OfisFormDialog *>();
        return d && QTest::qWaitFor([d] { return d->isVisible(); }) ? d : nullptr;
    }
    static QToolButton *pdfDugmesi(OfisModulView &m)
    {
        // The tooltip is the only mark used to find the button, so a change to that text must be
        // made here as well.
        for (QToolButton *b : m.findChildren<QToolButton *>()) {
            if (b->toolTip() == u"Bu sekmeyi PDF olarak indir")
                return b;
        }
        return nullptr;
    }
    static QStringList adlar(const PersonelListesiTab &tab)
    {
        // Names come in the model's row order, so comparing this list with an expected one checks
        // the order as well as the content.
        QStringList out;
        for (int i = 0; i < tab.model()->rowCount(); ++i)
            out << json::stringAt(tab.model()->row(i), "ad_soyad");
        return out;
    }
    static int satiri(const PersonelListesiTab &tab, const QString &ad)
    {
        // Position in adlar() equals the model row, because that list has one entry per row. The
        // name must match exactly; an unknown one gives -1.
        return int(adlar(tab).indexOf(ad));
    }

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around every data row, not once per test function, so
    // each row starts from a fresh sign-in and no row may count on what an earlier one left.
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    void bothEntriesOpenTheTabChosenLast_data()
    {
        QTest::addColumn<int>("ilk");
        QTest::addColumn<int>("sonra");
        // Both orders are run, so the remembered tab is shown to belong to the module and not to
        // the entry it was chosen under.
        QTest::newRow("28 then 29") << 28 << 29;
        QTest::newRow("29 then 28") << 29 << 28;
    }
    void bothEntriesOpenTheTabChosenLast()
    {
        QFETCH(int, ilk);
        QFETCH(int, sonra);
        auto home = openHome(ilk, 1400);
        OfisModulView *m = modul(*home);
        QVERIFY(m);
        QCOMPARE(m->sekme(), 0); // first use: the dashboard
        m->sekmeDugmesi(3)->click();
        // The choice is read from the controller, not the view, since the view may be gone by the
        // time the second entry is opened.
        QCOMPARE(PersonelModuleController::bul()->seciliTab(), 3);
        // Another page of the home, then the other entry.
        QPointer<OfisModulView> eski = m;
        KurumAuthController::bul()->changeTabDesktop(43);
        // Leaving the page may delete the old view or merely hide it; the QPointer turns null in
        // the first case, so either outcome ends the wait. Without this wait modul() below could
        // still find the outgoing view and the test would prove nothing about the new one.
        QTRY_VERIFY(!eski || !eski->isVisible());
        KurumAuthController::bul()->changeTabDesktop(sonra);
        m = modul(*home);
        QVERIFY(m);
        QCOMPARE(m->sekme(), 3);
        QCOMPARE(m->altBaslik(), QStringLiteral("Pozisyonlar"));
    }

    void railFromAWindowOf1100_data()
    {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<bool>("rayda");
        // The two rows sit on either side of the limit: 1099 still gives chips, 1100 already gives
        // the rail, so the limit itself counts as wide.
        QTest::newRow("1099") << 1099 << false;
        QTest::newRow("1100") << 1100 << true;
    }
    void railFromAWindowOf1100()
    {
        QFETCH(int, genislik);
        QFETCH(bool, rayda);
        auto home = openHome(28, genislik);
        OfisModulView *m = modul(*home);
        QVERIFY(m);
        QCOMPARE(m->rayda(), rayda);
    }

    void headerPdfPrintsTheTabsReport_data()
    {
        QTest::addColumn<int>("sekme");
        QTest::addColumn<QString>("rapor");
        // Tabs 0, 12 and 14 expect this same summary, so the name is written once.
        const QString ozet = QStringLiteral("İK Genel Özet Raporu");
        const QList<std::pair<int, QString>> tablo{
            {0, ozet},
            {1, QStringLiteral("Personel Listesi")},
            {2, QStringLiteral("Departman Raporu")},
            {3, QStringLiteral("Pozisyon Raporu")},
            {4, QStringLiteral("İzin Raporu")},
            {5, QStringLiteral("Mesai Raporu")},
            {6, QStringLiteral("Maaş & Bordro Raporu")},
            {7, QStringLiteral("Sigorta Raporu")},
            {8, QStringLiteral("İşten Çıkarma Raporu")},
            {9, QStringLiteral("Performans Raporu")},
            {10, QStringLiteral("Eğitim & Belgeler Raporu")},
            {11, QStringLiteral("Onboarding Raporu")},
            {12, ozet},
            {13, QStringLiteral("Bildirim & Talep Raporu")},
            {14, ozet},
        };
        // The tab index becomes the row name, so a failure tells which tab printed the wrong
        // report.
        for (const auto &[sekme, rapor] : tablo)
            QTest::addRow("%d", sekme) << sekme << rapor;
    }
    void headerPdfPrintsTheTabsReport()
    {
        QFETCH(int, sekme);
        QFETCH(QString, rapor);
        // Declared before home and so destroyed after it: the page never outlives the service that
        // records its jobs. The other tests that print keep the same order.
        RecordingPrintService yazici;
        auto home = openHome(28, 1400);
        OfisModulView *m = modul(*home);
        QVERIFY(m);
        m->sekmeDugmesi(sekme)->click();
        // Choosing a tab may start requests of its own. They have to be finished before the count
        // is taken, or a late one would look as if the report had sent it.
        settle();
        const auto once = service->requests().size();
        pdfDugmesi(*m)->click();
        QTRY_COMPARE(yazici.jobs().size(), 1);
        QCOMPARE(yazici.jobs().first().jobName, rapor);
        // The job name alone would also pass with an empty document, so the bytes are checked for
        // the PDF signature.
        QVERIFY(yazici.jobs().first().pdf.startsWith("%PDF-"));
        QCOMPARE(service->requests().size(), once); // a report sends nothing
    }

    // The export menu above "Personel Ekle": its entries, a report printed
    // and the staff file shared with this institution's staff.
    void staffListExportMenu()
    {
        RecordingPrintService yazici;
        RecordingShareService paylasim;
        auto home = openHome(28, 1400);
        PersonelListesiTab *tab = listeyiAc(modul(*home));
        QVERIFY(tab);
        auto *b = tab->findChild<QToolButton *>(QStringLiteral("yuzenMenu"));
        QVERIFY(b && b->isVisible());
        QCOMPARE(b->toolTip(), QStringLiteral("Dışa Aktar"));
        QStringList metinler;
        QHash<QString, QAction *> girdi;
        for (QAction *a : b->menu()->actions()) {
            // A separator is recorded as "|", so the comparison below covers the grouping too. Qt
            // menus write a literal ampersand as "&&"; it is folded back here so that the expected
            // texts read as they do on screen.
            metinler << (a->isSeparator() ? QStringLiteral("|")
                                          : a->text().replace(QStringLiteral("&&"), QStringLiteral("&")));
            // Both separators land on the same key and the later one replaces the earlier. That
            // does no harm, as only report entries are looked up.
            girdi.insert(metinler.last(), a);
        }
        QCOMPARE(metinler, (QStringList{QStringLiteral("📄 Personel Listesi (PDF)"),
                                        QStringLiteral("📊 Personel Listesi (CSV)"), QStringLiteral("|"),
                                        QStringLiteral("💰 Maaş & Bordro (PDF)"), QStringLiteral("🛡️ Sigorta (PDF)"),
                                        QStringLiteral("🏖️ İzin Raporu (PDF)"), QStringLiteral("🏖️ İzin Raporu (CSV)"),
                                        QStringLiteral("📈 Performans (PDF)"), QStringLiteral("|"),
                                        QStringLiteral("📑 İK Genel Özet (PDF)")}));
        // value() would give a null action for an unknown text; the full comparison of the menu
        // above has already shown that this key exists.
        girdi.value(QStringLiteral("💰 Maaş & Bordro (PDF)"))->trigger();
        QTRY_COMPARE(yazici.jobs().size(), 1);
        QCOMPARE(yazici.jobs().first().jobName, QStringLiteral("Maaş & Bordro Raporu"));
        girdi.value(QStringLiteral("📊 Personel Listesi (CSV)"))->trigger();
        QTRY_COMPARE(paylasim.shared.size(), 1);
        const QString csv = QString::fromUtf8(paylasim.shared.first().contents.value(0));
        const QStringList ad = adlar(*tab);
        // One line break more than there are names: the 12 people of the first institution give
        // 13. A line break inside a field would upset this count.
        QCOMPARE(csv.count(u'\n'), ad.size() + 1);
        // The quotes are part of the search, so the name must fill a whole field and not merely
        // occur inside a longer one.
        for (const QString &a : ad)
            QVERIFY2(csv.contains(u'"' + a + u'"'), qPrintable(a));
    }

    // The last tab is the reports desk (its header PDF prints the summary, above).
    void reportsTabIsBuilt()
    {
        auto home = openHome(28, 1400);
        OfisModulView *m = modul(*home);
        QVERIFY(m);
        m->sekmeDugmesi(14)->click();
        QVERIFY(qobject_cast<RaporlamaTab *>(m->govde()));
        QVERIFY(!qobject_cast<EmptyState *>(m->govde()));
    }

    void refreshAllAsksEveryList()
    {
        auto home = openHome(28, 1400);
        // The requests made while the home opens must be over before the counts are taken,
        // otherwise they could pass for the refresh.
        settle();
        const auto liste = requestsTo(kPersonel, QStringLiteral("liste")).size();
        const auto izin = requestsTo(kPersonel, QStringLiteral("izinler")).size();
        QVERIFY(modul(*home));
        for (QToolButton *b : modul(*home)->findChildren<QToolButton *>()) {
            if (b->toolTip() == u"Tümünü yenile")
                b->click();
        }
        // Only growth is asked for, not an exact number, so a refresh may request a list more than
        // once. Leave is checked beside staff to show that the refresh reaches beyond a single
        // list.
        QTRY_VERIFY(requestsTo(kPersonel, QStringLiteral("liste")).size() > liste);
        QTRY_VERIFY(requestsTo(kPersonel, QStringLiteral("izinler")).size() > izin);
    }

    void staffListSearchesAndFilters_data()
    {
        QTest::addColumn<QString>("aranan");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QStringList>("gorunen");
        // Ordinary case folding does not turn İ into a plain i, so "ilker" finds "İlker" only when
        // the search follows the Turkish letters.
        QTest::newRow("lower case İ") << QStringLiteral("ilker") << QString() << QStringList{QStringLiteral("İlker Işık")};
        QTest::newRow("lower case Ç") << QStringLiteral("çelik") << QString() << QStringList{QStringLiteral("Ayşe Çelik")};
        // This row and the next match nothing in the person's name, so they show that the search
        // reads other fields of the row as well.
        QTest::newRow("phone") << QStringLiteral("0022") << QString() << QStringList{QStringLiteral("Derya Kurt")};
        QTest::newRow("position") << QStringLiteral("fizik") << QString() << QStringList{QStringLiteral("Gül Tan")};
        QTest::newRow("passive") << QString() << QStringLiteral("pasif") << QStringList{QStringLiteral("Derya Kurt")};
        // Text and status are set together here, and a row has to meet both to stay.
        QTest::newRow("active text 1 and a search") << QStringLiteral("ayşe") << QStringLiteral("aktif")
                                                    << QStringList{QStringLiteral("Ayşe Çelik")};
        QTest::newRow("nothing") << QStringLiteral("zzz") << QString() << QStringList{};
    }
    void staffListSearchesAndFilters()
    {
        QFETCH(QString, aranan);
        QFETCH(QString, durum);
        QFETCH(QStringList, gorunen);
        auto home = openHome(28, 1400);
        PersonelListesiTab *tab = listeyiAc(modul(*home));
        QVERIFY(tab);
        // Checked before any filter is set, so a shorter list later on is the work of the filter
        // and not of a list that loaded incompletely.
        QCOMPARE(tab->model()->rowCount(), 12); // the first institution's only
        if (!durum.isEmpty())
            tab->filtreSec(QStringLiteral("durum"), durum);
        if (!aranan.isEmpty()) {
            QVERIFY(tab->arama());
            // Typed key by key, Turkish letters too.
            for (const QChar ch : aranan) {
                // The character travels as the event's text with an unknown key code.
                // QTest::keyClicks would pass each character through Latin-1, which has no ş, so
                // "ayşe" could not be typed that way.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
                QCoreApplication::sendEvent(tab->arama(), &press);
            }
        }
        // Waits for the list to reach the expected names, since filtering need not be finished
        // when the last key event returns. For the "nothing" row this means waiting until the list
        // is empty.
        QTRY_COMPARE(adlar(*tab), gorunen);
    }

    // The staff report of each institution holds its staff alone.
    void staffReportPerInstitution_data()
    {
        QTest::addColumn<bool>("ikinci");
        QTest::newRow("Bilgi Koleji") << false;
        QTest::newRow("Ufuk Fen Lisesi") << true;
    }
    void staffReportPerInstitution()
    {
        QFETCH(bool, ikinci);
        // init() has already signed in to the first institution. The switch has to come before
        // openHome(), so that the pages load their data under the second one.
        if (ikinci)
            signInSecond();
        RecordingPrintService yazici;
        auto home = openHome(28, 1400);
        OfisModulView *m = modul(*home);
        PersonelListesiTab *tab = listeyiAc(m);
        QVERIFY(tab);
        pdfDugmesi(*m)->click();
        QTRY_COMPARE(yazici.jobs().size(), 1);
        // The extracted text is compared without spaces, so whatever is searched for must be
        // written without them too: 12 staff are looked up as "ToplamPersonel:12".
        const PdfText t = PdfText::read(yazici.jobs().first().pdf);
        QString metin;
        for (int i = 0; i < t.pages.size(); ++i)
            metin += t.compact(i);
        QVERIFY(metin.contains(QStringLiteral("ToplamPersonel:%1").arg(tab->model()->rowCount())));
        // The loop variable is a copy because remove() changes it in place: "Gül Tan" becomes
        // "GülTan", the form it has in the compacted text.
        for (QString ad : adlar(*tab))
            QVERIFY2(metin.contains(ad.remove(u' ')), qPrintable(ad));
    }

    void theSecondInstitutionSeesOnlyItsStaff()
    {
        signInSecond();
        auto home = openHome(28, 1400);
        PersonelListesiTab *tab = listeyiAc(modul(*home));
        QVERIFY(tab);
        // An exact list, so one person of the first institution slipping in would fail it, as
        // would a changed order.
        QCOMPARE(adlar(*tab), (QStringList{QStringLiteral("Serkan Uçar"), QStringLiteral("Nihan Er"),
                                           QStringLiteral("Tolga Bay")}));
    }

    void menuEntriesAskAndSend_data()
    {
        QTest::addColumn<QString>("eylem");
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("istek");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("soru");
        QTest::addColumn<bool>("evet");
        const QString sifre = QStringLiteral("\"Gül Tan\" için yeni rastgele şifre üretilip SMS + e-posta ile gönderilsin mi?");
        const QString gonder = QStringLiteral("\"Gül Tan\" için giriş bilgileri SMS + e-posta ile gönderilsin mi?");
        const QString sil = QStringLiteral("\"Gül Tan\" adlı personel silinsin mi?");
        // Each action that asks is run with both answers: yes must send one request, no must send
        // none.
        for (bool evet : {true, false}) {
            const char *s = evet ? "yes" : "no";
            QTest::addRow("reset %s", s) << QStringLiteral("sifre") << kPersonel << QStringLiteral("sifre_sifirla")
                                       << QStringLiteral("Şifreyi Sıfırla") << sifre << evet;
            QTest::addRow("login details %s", s) << QStringLiteral("gonder") << kPersonel
                                               << QStringLiteral("kredensiyel_gonder")
                                               << QStringLiteral("Giriş Bilgilerini Gönder") << gonder << evet;
            QTest::addRow("delete %s", s) << QStringLiteral("sil") << kPersonel << QStringLiteral("sil")
                                        << QStringLiteral("Personeli Sil") << sil << evet;
        }
        // An empty question means that no dialog may appear; evet is true here only so that the
        // checks below expect one request.
        QTest::newRow("activation, one press") << QStringLiteral("aktif_pasif") << kModul
                                               << QStringLiteral("aktif_pasif") << QString() << QString() << true;
    }
    void menuEntriesAskAndSend()
    {
        QFETCH(QString, eylem);
        QFETCH(QString, yol);
        QFETCH(QString, istek);
        QFETCH(QString, baslik);
        QFETCH(QString, soru);
        QFETCH(bool, evet);
        auto home = openHome(28, 1400);
        PersonelListesiTab *tab = listeyiAc(modul(*home));
        QVERIFY(tab);
        // Messages from opening the page are dropped, so what is counted below comes from the
        // action alone.
        notifier->clear();
        // The answer has to be in place before the action runs, as the question is asked during
        // it. Where no question is expected none is prepared.
        if (!soru.isEmpty())
            notifier->setNextAnswer(evet);
        tab->satirEylemiIste(satiri(*tab, QStringLiteral("Gül Tan")), eylem);
        settle();
        if (soru.isEmpty()) {
            QVERIFY(notifier->asked().isEmpty());
        } else {
            QCOMPARE(notifier->asked().size(), 1);
            QCOMPARE(notifier->asked().first().title, baslik);
            QCOMPARE(notifier->asked().first().message, soru);
        }
        const auto sent = requestsTo(yol, istek);
        QCOMPARE(sent.size(), evet ? 1 : 0);
        if (evet) {
            const Json &g = sent.first().json;
            // The person may be named under either key, depending on the action. A key that is
            // left out counts as 0, so 10 + 0 and 0 + 10 both give Gül Tan's id of 10 and one
            // check serves every row.
            QCOMPARE(json::toInt(json::member(g, "id")) + json::toInt(json::member(g, "personel_id")), 10);
            QTRY_VERIFY(!notifier->snackbars().isEmpty());
            // No password is ever said.
            for (const auto &s : notifier->snackbars())
                QVERIFY2(!s.message.contains(u"sifre"), qPrintable(s.message));
        }
    }

    // The add form refuses with the Part's "Uyarı" texts and sends nothing;
    // accepted, the body keeps the Part's keys, blanks go as none, and the
    // password is never said.
    void addFormChecksAndSends_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<QString>("maas");
        // The expected snackbar as "title|message", or just its beginning; empty means the form is
        // accepted.
        QTest::addColumn<QString>("ret");
        QTest::newRow("no name") << QStringLiteral("  ") << QStringLiteral("abcd") << QString()
                                 << QStringLiteral("Uyarı|Ad Soyad zorunludur");
        QTest::newRow("no password") << QStringLiteral("Yeni Kişi") << QString() << QString()
                                     << QStringLiteral("Uyarı|Şifre belirlemelisiniz");
        QTest::newRow("blanks only") << QStringLiteral("Yeni Kişi") << QStringLiteral("   ") << QString()
                                     << QStringLiteral("Uyarı|Şifre belirlemelisiniz");
        // Five characters as typed but three after trimming, so this row shows that the length is
        // measured without the surrounding spaces.
        QTest::newRow("three letters") << QStringLiteral("Yeni Kişi") << QStringLiteral(" abc ") << QString()
                                       << QStringLiteral("Uyarı|Şifre en az 4 karakter olmalı");
        // Only the title is fixed for this row; the comparison below cuts the real text to the
        // length of the expected one, here five characters.
        QTest::newRow("salary unreadable") << QStringLiteral("Yeni Kişi") << QStringLiteral("gizli1")
                                           << QStringLiteral("on bin") << QStringLiteral("Uyarı");
        // The salary is written the Turkish way, with a point for thousands and a comma for
        // decimals: "12.500,50" must arrive as 12500.5. Name and password carry spaces that must
        // be gone from the request.
        QTest::newRow("accepted") << QStringLiteral(" Yeni Kişi ") << QStringLiteral(" gizli1 ")
                                  << QStringLiteral("12.500,50") << QString();
    }
    void addFormChecksAndSends()
    {
        QFETCH(QString, ad);
        QFETCH(QString, sifre);
        QFETCH(QString, maas);
        QFETCH(QString, ret);
        auto home = openHome(28, 1400);
        // The dialog may delete itself once accepted, so it is held by a QPointer and the checks
        // after onayla() allow for null.
        QPointer<OfisFormDialog> d = ekleFormu(listeyiAc(modul(*home)));
        QVERIFY(d);
        QCOMPARE(d->form().baslik, QStringLiteral("Personel Ekle"));
        // The department is preset and never touched in this test, yet the request further down
        // must carry it.
        QCOMPARE(d->girdi().value(QStringLiteral("departman")), QStringLiteral("idari"));
        d->setDeger(QStringLiteral("ad_soyad"), ad);
        d->setDeger(QStringLiteral("sifre"), sifre);
        d->setDeger(QStringLiteral("maas"), maas);
        notifier->clear();
        d->onayla();
        settle();
        // Taken once, after things have settled, and used by both outcomes: it must be empty on a
        // refusal and hold one request on acceptance.
        const auto sent = requestsTo(kPersonel, QStringLiteral("ekle"));
        if (!ret.isEmpty()) {
            QCOMPARE(lastSnackbar().left(ret.size()), ret);
            QVERIFY(sent.isEmpty());
            // A refusal keeps the form open with the input exactly as typed, so the "no name" row
            // still finds its two spaces and not a trimmed text.
            QVERIFY(d && d->isVisible());
            QCOMPARE(d->girdi().value(QStringLiteral("ad_soyad")), ad);
            return;
        }
        QTRY_VERIFY(!d || !d->isVisible());
        QCOMPARE(sent.size(), 1);
        const Json &g = sent.first().json;
        QCOMPARE(json::stringAt(g, "ad_soyad"), QStringLiteral("Yeni Kişi"));
        QCOMPARE(json::stringAt(g, "sifre"), QStringLiteral("gizli1"));
        QCOMPARE(json::doubleAt(g, "maas"), 12500.5);
        QCOMPARE(json::stringAt(g, "departman"), QStringLiteral("idari"));
        // The key must be present and hold null. Leaving it out would fail the first half, sending
        // an empty string the second.
        QVERIFY(json::has(g, "telefon") && json::member(g, "telefon").is_null());
        QCOMPARE(json::stringAt(g, "tc_kimlik"), QString());
        QCOMPARE(json::intAt(g, "portal_aktif"), 1);
        QTRY_VERIFY(!notifier->snackbars().isEmpty());
        for (const auto &sn : notifier->snackbars())
            QVERIFY2(!sn.message.contains(u"gizli1"), qPrintable(sn.message));
        // The module and its tab are fetched again instead of being kept from before the form. The
        // new name may appear only after the list has been reloaded, hence the wait.
        auto *tab = qobject_cast<PersonelListesiTab *>(modul(*home)->govde());
        QVERIFY(tab);
        QTRY_VERIFY(adlar(*tab).contains(QStringLiteral("Yeni Kişi")));
    }

    // The position offers the chosen department's names only, is cleared
    // when the new department has not its name, and the button beside it
    // adds a position to the department and chooses it.
    void positionFollowsTheDepartment()
    {
        auto home = openHome(28, 1400);
        QPointer<OfisFormDialog> d = ekleFormu(listeyiAc(modul(*home)));
        QVERIFY(d);
        auto *box = d->findChild<QComboBox *>(QStringLiteral("alan_pozisyon"));
        auto *not_ = d->findChild<QLabel *>(QStringLiteral("secenekNotu"));
        QVERIFY(box && not_);
        // Reads the box afresh on each call. The same box is used throughout, so changing the
        // department has to replace its entries and not the widget.
        const auto secenekler = [box] {
            QStringList out;
            for (int i = 0; i < box->count(); ++i)
                out.append(box->itemText(i));
            return out;
        };
        QCOMPARE(secenekler().first(), QStringLiteral("— Seçiniz —"));
        QVERIFY(secenekler().contains(QStringLiteral("Öğrenci İşleri")));
        QVERIFY(!secenekler().contains(QStringLiteral("Matematik Öğretmeni")));
        // The placeholder is an entry of the box but not a position, so it is taken off: a box of
        // 6 entries must read "5 pozisyon kayıtlı".
        QCOMPARE(not_->text(), QStringLiteral("%1 pozisyon kayıtlı").arg(box->count() - 1));
        d->setDeger(QStringLiteral("departman"), QStringLiteral("egitim"));
        QVERIFY(secenekler().contains(QStringLiteral("Matematik Öğretmeni")));
        QVERIFY(!secenekler().contains(QStringLiteral("Öğrenci İşleri")));
        d->setDeger(QStringLiteral("pozisyon"), QStringLiteral("Matematik Öğretmeni"));
        QCOMPARE(d->girdi().value(QStringLiteral("pozisyon")), QStringLiteral("Matematik Öğretmeni"));
        // The teacher's position does not exist in this department. Value and display are checked
        // apart, because an empty value with the old name still showing would mislead the user.
        d->setDeger(QStringLiteral("departman"), QStringLiteral("yonetim"));
        QCOMPARE(d->girdi().value(QStringLiteral("pozisyon")), QString());
        QCOMPARE(box->currentText(), QStringLiteral("— Seçiniz —"));

        auto *ekle = d->findChild<QToolButton *>(QStringLiteral("yanDugme"));
        QVERIFY(ekle);
        QCOMPARE(ekle->toolTip(), QStringLiteral("Bu departmana yeni pozisyon ekle"));
        ekle->click();
        QPointer<OfisFormDialog> yeni;
        // The second form is a child of the first, and findChild looks only at descendants, so it
        // cannot return d itself. The assignment is repeated on each try until the form exists and
        // is visible.
        QTRY_VERIFY((yeni = d->findChild<OfisFormDialog *>()) && yeni->isVisible());
        QVERIFY(yeni->form().baslik.startsWith(QStringLiteral("Yeni Pozisyon — ")));
        QCOMPARE(yeni->findChild<QPushButton *>(QStringLiteral("iptal"))->text(), QStringLiteral("Vazgeç"));
        yeni->setDeger(QStringLiteral("pozisyon"), QStringLiteral(" Servis Müdürü "));
        yeni->onayla();
        QTRY_VERIFY(!yeni || !yeni->isVisible());
        const auto sent = requestsTo(kPersonel, QStringLiteral("pozisyon_ekle"));
        QCOMPARE(sent.size(), 1);
        // The small form is given only a name here; the department comes from the choice made in
        // the form behind it.
        QCOMPARE(json::stringAt(sent.first().json, "departman"), QStringLiteral("yonetim"));
        QCOMPARE(json::stringAt(sent.first().json, "pozisyon"), QStringLiteral("Servis Müdürü"));
        // The new position is chosen in the first form only once the addition has gone through, so
        // the value is waited for; the box must then show it as well, and the first form must
        // still be open.
        QTRY_COMPARE(d->girdi().value(QStringLiteral("pozisyon")), QStringLiteral("Servis Müdürü"));
        QCOMPARE(box->currentText(), QStringLiteral("Servis Müdürü"));
        QVERIFY(d->isVisible());
    }

    // The edit form opens on the row without its password and sends none
    // while it stays empty; a short new one is refused.
    void editFormKeepsThePassword_data()
    {
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<QString>("ret");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("short") << QStringLiteral("ab") << QStringLiteral("Uyarı|Yeni şifre en az 4 karakter olmalı");
        QTest::newRow("new") << QStringLiteral("yeni123") << QString();
    }
    void editFormKeepsThePassword()
    {
        QFETCH(QString, sifre);
        QFETCH(QString, ret);
        auto home = openHome(28, 1400);
        PersonelListesiTab *tab = listeyiAc(modul(*home));
        QVERIFY(tab);
        tab->satirEylemiIste(satiri(*tab, QStringLiteral("Gül Tan")), QStringLiteral("duzenle"));
        // As in ekleFormu(), the dialog must exist right after the action, and only its visibility
        // is waited for.
        QPointer<OfisFormDialog> d = tab->window()->findChild<OfisFormDialog *>();
        QVERIFY(d);
        QTRY_VERIFY(d->isVisible());
        QCOMPARE(d->form().onay, QStringLiteral("Güncelle"));
        QCOMPARE(d->girdi().value(QStringLiteral("ad_soyad")), QStringLiteral("Gül Tan"));
        // The field opens blank, which is what lets an empty password mean "leave it as it is"
        // when the form is sent.
        QCOMPARE(d->girdi().value(QStringLiteral("sifre")), QString());
        d->setDeger(QStringLiteral("sifre"), sifre);
        // The phone is changed in every row, so there is a real edit to recognise in the request
        // even when the password stays empty.
        d->setDeger(QStringLiteral("telefon"), QStringLiteral("5559998877"));
        d->onayla();
        settle();
        const auto sent = requestsTo(kPersonel, QStringLiteral("guncelle"));
        if (!ret.isEmpty()) {
            QCOMPARE(lastSnackbar(), ret);
            QVERIFY(sent.isEmpty());
            return;
        }
        QTRY_VERIFY(!d || !d->isVisible());
        QCOMPARE(sent.size(), 1);
        const Json &g = sent.first().json;
        QCOMPARE(json::intAt(g, "id"), 10);
        QCOMPARE(json::stringAt(g, "telefon"), QStringLiteral("5559998877"));
        // The key itself must be missing when nothing was typed: empty gives no "sifre" at all,
        // "yeni123" gives one. An empty string under the key would fail this check.
        QCOMPARE(json::has(g, "sifre"), !sifre.isEmpty());
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Başarılı ✅|Personel güncellendi"));
    }

    void theDialogFitsAWindowOf500()
    {
        auto home = openHome(28, 500);
        PersonelListesiTab *tab = listeyiAc(modul(*home));
        QVERIFY(tab);
        tab->formAc(QStringLiteral("ekle"));
        auto *d = tab->window()->findChild<OfisFormDialog *>();
        QVERIFY(d);
        QTRY_VERIFY(d->isVisible());
        // The width is read only after the layout has come to rest, since a dialog can still
        // change size just after it is shown.
        settle();
        QVERIFY2(d->width() <= 500, qPrintable(QString::number(d->width())));
        TestSupport::saveScreenshot(d, QStringLiteral("personel_formu_500"));
    }

    void rendersAtThreeWidths_data()
    {
        QTest::addColumn<int>("genislik");
        // 500 and 900 lie below the rail limit of 1100 and 1400 above it, so both layouts are
        // rendered.
        QTest::newRow("500") << 500;
        QTest::newRow("900") << 900;
        QTest::newRow("1400") << 1400;
    }
    void rendersAtThreeWidths()
    {
        QFETCH(int, genislik);
        auto home = openHome(28, genislik);
        PersonelListesiTab *tab = listeyiAc(modul(*home));
        QVERIFY(tab);
        settle();
        // The picture is saved before the last check, so it is there to look at even when that
        // check fails.
        TestSupport::saveScreenshot(home.get(), QStringLiteral("personel_listesi"), genislik, 900);
        QCOMPARE(modul(*home)->rayda(), genislik >= 1100); // shown, so found
    }
};

// A class with Q_OBJECT defined in a .cpp file needs its generated .moc included after the class,
// as the next line does; without it the meta-object code would be missing at link time.
NUVELA_REGISTER_TEST(PersonelModuluTest);
#include "personel_modulu_test.moc"
