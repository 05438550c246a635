/*
 * Drives the back-office pages, their form dialog and the home around them against a fake service,
 * and checks what a user sees and what goes out. A test scripts replies with service->respond,
 * builds a page, often from a changed copy of KurumAracView::sayfa(), opens it, waits until its
 * controller has stopped loading, then reads the model, the widgets, the recorded requests and the
 * notifier. Replies have to be scripted before the page opens, since opening it starts the first
 * load. The application's style sheet and the animation switch are shared by the whole process, so
 * a test that changes one for its own check puts it back.
 */
#include "kurum_sayfa_fixture.h"
#include "support/home_test_support.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/guarded.h"
#include "core/navigation/ui_animations.h"
#include "modules/kurum/models/ofis/ofis_secim.h"
#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_kart_delegate.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_detay.h"
#include "modules/kurum/views/ofis/ofis_parcalari.h"
#include "modules/kurum/controllers/kurum_finans_rapor_controller.h"
#include "modules/kurum/controllers/kurum_sinif_duzeyi_controller.h"
#include "modules/kurum/views/pages/kurum_finans_rapor_view.h"
#include "modules/kurum/views/pages/kurum_sinav_analiz_view.h"
#include "modules/kurum/views/pages/kurum_sinif_duzeyleri_view.h"
#include "modules/kurum/views/pages/kurum_yemekhane_view.h"
#include "modules/kurum/views/pages/kurum_arac_view.h"
#include "modules/kurum/views/pages/kurum_belgeler_view.h"
#include "modules/kurum/views/pages/kurum_ders_programi_view.h"
#include "modules/kurum/views/pages/kurum_dijital_view.h"
#include "modules/kurum/views/pages/kurum_duyurular_view.h"
#include "modules/kurum/views/pages/kurum_etkinlikler_view.h"
#include "modules/kurum/views/pages/kurum_kariyer_view.h"
#include "modules/kurum/views/pages/kurum_odevler_view.h"
#include "modules/kurum/views/pages/kurum_toplantilar_view.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "theme/app_theme.h"
#include "theme/renkler.h"
#include "widgets/app_shell.h"
#include "widgets/busy_button.h"
#include "widgets/day_stepper.h"
#include "widgets/decorated_box.h"
#include "widgets/empty_state.h"
#include "widgets/shell/role_home_shell.h"

#include <QApplication>
#include <QCoroTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Ofis;
using namespace KurumYonetim;
using namespace std::chrono_literals;

// QTest::addColumn needs the type known to Qt's meta-type system, and addBodies carries whole
// forms as test data. The macro has to stand at global scope, outside the namespaces below.
Q_DECLARE_METATYPE(Ofis::Form)

namespace {
// The back-office page shown in `w`; null while none is.
OfisSayfaView *gorunenSayfa(QWidget *w)
{
    // The search goes through the whole subtree, and the home may hold more than one page, so
    // being a child is not enough: the first one on screen is taken. Callers poll this inside
    // QTRY_VERIFY, where null means "not shown yet".
    for (OfisSayfaView *v : w->findChildren<OfisSayfaView *>()) {
        if (v->isVisible())
            return v;
    }
    return nullptr;
}

// Counts the restyles of each widget while it is installed.
struct StyleChanges : QObject
{
    // The address is just a key and is not followed. A deleted widget leaves its entry behind, and
    // a later object could get the same address, so the counts are read while the measured widgets
    // are still alive.
    QHash<const QObject *, int> counts;
    // Installed on qApp, the filter sees the events of the application's widgets, also those made
    // after it was installed. That is what lets the tests count restyles during a constructor.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::StyleChange)
            ++counts[o];
        // False passes the event on. Swallowing it would stop the restyle that is being counted
        // and change the result.
        return false;
    }
    // The widget under `root` (of the class `T`) styled most often, and how often.
    template<typename T = QWidget>
    std::pair<QString, int> most(const QWidget *root) const
    {
        // With no restyle under `root` the result is an empty name and 0, which passes the upper
        // limits the tests set.
        std::pair<QString, int> out{QString(), 0};
        // findChildren gives descendants, so `root` itself is not counted. The comparison is
        // strict: of two widgets styled twice, the one found first is named. value() gives 0 for a
        // widget without an entry and adds none, so the method can stay const.
        for (const T *w : root->findChildren<T *>()) {
            if (counts.value(w) > out.second)
                out = {QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName(), counts.value(w)};
        }
        return out;
    }
};

// A page whose reads take a member of the reply: the member, its file, and
// what it shows from a load (its rows or figures).
struct UyeOkuyanSayfa
{
    // The endpoint whose reply the tests replace. Two entries may share one, as the class levels
    // do, when the page reads two members from it.
    QString yol;
    // The member that gets a value of the wrong shape. It is a std::string because it is used
    // directly as a key of the reply.
    std::string uye;
    bool liste = false; // the member is read as a list; else as an object
    // Makes a new page on each call, so a data row does not inherit what an earlier row loaded.
    std::function<std::unique_ptr<QWidget>()> yap;
    // May give null while the page has not set up its controller yet; the tests therefore ask for
    // it again on each poll until it is there.
    std::function<KurumListeController *(QWidget &)> controller;
    // Gives the shown data as one Json value, so the state before and after a reload can be
    // compared as text whatever the page's kind.
    std::function<Json(KurumListeController &)> gorunen;
};

// The cast is not checked at run time, so this is for entries whose `yap` makes an OfisSayfaView.
// The class level entries ignore the widget and take their controller from
// KurumSinifDuzeyiController::bul().
OfisSayfaView &ofisSayfasi(QWidget &w)
{
    return static_cast<OfisSayfaView &>(w);
}

// The position in this list is the test data: unreadableMemberIsAFailure names the entries 0 to 4
// in this order, and successWithoutData uses 0, 1, 2 and 4. A new entry belongs at the end, or
// those rows move to another page.
const QList<UyeOkuyanSayfa> &uyeOkuyanSayfalar()
{
    static const QList<UyeOkuyanSayfa> l{
        {QStringLiteral("kurum/kurum/kurum_yemekhane.php"), "data", false,
         [] { return std::make_unique<KurumYemekhaneView>(); },
         [](QWidget &w) { return ofisSayfasi(w).controller(); },
         [](KurumListeController &c) { return Json(c.liste(QStringLiteral("gunlukMenu"))()); }},
        {QStringLiteral("kurum/kurum/kurum_sinav_analiz.php"), "genel", false,
         [] { return std::make_unique<KurumSinavAnalizView>(); },
         [](QWidget &w) { return ofisSayfasi(w).controller(); },
         [](KurumListeController &c) {
             // The figures and the class rows are joined in one object, so a reload that loses
             // either of them changes the text that is compared.
             return Json{{"genel", c.harita(QStringLiteral("genel"))()},
                         {"siniflar", Json(c.liste(QStringLiteral("siniflar"))())}};
         }},
        {QStringLiteral("kurum/kurum/kurum_sinif_yonetimi.php"), "data", false,
         [] { return std::make_unique<KurumSinifDuzeyleriView>(); },
         [](QWidget &) -> KurumListeController * { return KurumSinifDuzeyiController::bul().get(); },
         [](KurumListeController &c) { return Json(c.liste(KurumSinifDuzeyiController::kDuzeyListesi)()); }},
        {QStringLiteral("kurum/kurum/kurum_sinif_yonetimi.php"), "duzeyler", true,
         [] { return std::make_unique<KurumSinifDuzeyleriView>(); },
         [](QWidget &) -> KurumListeController * { return KurumSinifDuzeyiController::bul().get(); },
         [](KurumListeController &c) { return Json(c.liste(KurumSinifDuzeyiController::kDuzeyListesi)()); }},
        {QStringLiteral("kurum/kurum_finans/kurum_finans.php"), "data", false,
         [] { return std::make_unique<KurumFinansRaporView>(); },
         [](QWidget &w) { return ofisSayfasi(w).controller(); },
         [](KurumListeController &c) { return c.harita(QStringLiteral("ozet"))(); }},
    };
    return l;
}

// `metin` shown in `page`: its failure state, or a section's or a summary's failure line.
bool hataGorunur(const QWidget &page, const QString &metin)
{
    // The first pass looks at the failure state that takes the place of the content, the second at
    // labels, where a section writes its own failure line. isVisibleTo(&page) asks whether the
    // widget would show if the page did, so the page's own window state plays no part. The text
    // has to match whole, not in part.
    for (const EmptyState *e : page.findChildren<EmptyState *>(QStringLiteral("errorState"))) {
        if (e->isVisibleTo(&page) && e->message() == metin)
            return true;
    }
    for (const QLabel *l : page.findChildren<QLabel *>()) {
        if (l->isVisibleTo(&page) && l->text() == metin)
            return true;
    }
    return false;
}
} // namespace

// The back-office pages on the kit: their forms' bodies, cards, failure
// state, the form dialog's one send, and how they look.
class OfisSayfalariTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
    static inline const QString kArac = QStringLiteral("kurum/kurum/kurum_arac.php");

    // Starts from an explicit object and sets the keys one by one, so a single pair, or none,
    // still gives an object and not a list. A key given twice keeps its last value.
    static Json arac(std::initializer_list<std::pair<const char *, Json>> keys)
    {
        Json r = Json::object();
        for (const auto &[k, v] : keys)
            r[k] = v;
        return r;
    }

    // Rows for every page's endpoint, so the pictures show filled pages.
    void ornekSatirlar()
    {
        // Wraps rows in the success reply the list endpoints give. The responders below take it by
        // copy, because they run when a page loads, long after this method has returned.
        const auto data = [](Json rows) { return FakeService::json(Json{{"success", true}, {"data", rows}}); };
        // The figures are given for `istatistik`, and every other action gets the rows with
        // success. A `kaydet` therefore succeeds too, which vehicleAddRoundTrip counts on for its
        // message and its reload.
        service->respond(kArac, [data](const FakeService::Request &r) {
            if (r.queryValue(QStringLiteral("action")) == u"istatistik")
                return FakeService::json(Json{{"success", true}, {"genel", {{"toplam", 4}, {"aktif", 2}, {"bakim_gerekli", 1}}}});
            // Other tests lean on these four rows. One of the four is `aktif`, so the summary's
            // share is 0.25, neither empty nor full. One has a driver to search for, one has
            // neither `tip` nor `km`, and `hurda` is a status the card shows as it stands.
            return data(Json::array({
                {{"id", 1}, {"plaka", "34 NVL 043"}, {"marka", "Ford"}, {"model", "Transit"}, {"tip", "minibus"},
                 {"durum", "aktif"}, {"km", 84250}, {"sofor_adi", "Hasan Yılmaz"}},
                {{"id", 2}, {"plaka", "06 OKL 12"}, {"marka", "Mercedes"}, {"model", "Sprinter"}, {"tip", "otobus"},
                 {"durum", "serviste"}, {"km", 152300}},
                {{"id", 3}, {"plaka", "35 AB 7788"}, {"marka", "Renault"}, {"model", "Clio"}, {"durum", "arizali"}},
                {{"id", 4}, {"plaka", "16 KMY 90"}, {"marka", "Isuzu"}, {"model", "NPR"}, {"tip", "kamyon"},
                 {"durum", "hurda"}, {"km", 310000}},
            }));
        });
        // homeworkCardMenu depends on the order: the first row is the one whose deletion is
        // refused, and the second, with id 2, is the one deleted. The third has no due date.
        service->respond(QStringLiteral("kurum/kurum/kurum_odevler.php"), [data](const FakeService::Request &) {
            return data(Json::array({
                {{"id", 1}, {"baslik", "Kesirlerle işlemler"}, {"ders_adi", "Matematik"},
                 {"son_teslim_tarihi", "2026-02-27"}, {"ogretmen_adi", "Ayşe Kaya"}},
                {{"id", 2}, {"baslik", "Deney raporu"}, {"ders_adi", "Fen Bilimleri"},
                 {"son_teslim_tarihi", "2026-03-06"}, {"oncelik", "acil"}},
                {{"id", 3}, {"baslik", "Kitap özeti"}, {"ders_adi", "Türkçe"}},
            }));
        });
        // Meetings and documents share this endpoint and are told apart by the `modul` query
        // value; whatever is not `toplantilar` gets the documents.
        service->respond(QStringLiteral("kurum/kurum/kurum_kurumsal.php"), [data](const FakeService::Request &r) {
            if (r.queryValue(QStringLiteral("modul")) == u"toplantilar")
                return data(Json::array({
                    {{"id", 1}, {"baslik", "Dönem başı öğretmenler kurulu"}, {"toplanti_turu", "kurul"},
                     {"tarih", "2026-03-10"}, {"saat", "14:00"}, {"durum", "planli"},
                     {"gundem", "Ders programları, sınav takvimi ve rehberlik planının görüşülmesi"}},
                    {{"id", 2}, {"baslik", "Matematik zümresi"}, {"toplanti_turu", "zumre"}, {"tarih", "2026-02-20"},
                     {"durum", "tamamlandi"}},
                    {{"id", 3}, {"baslik", "Veli bilgilendirme"}, {"toplanti_turu", "veli"}, {"tarih", "2026-03-15"},
                     {"durum", "iptal"}},
                }));
            return data(Json::array({
                {{"id", 1}, {"belge_adi", "Öğrenci belgesi - Ali Demir"}, {"kategori", "kayit_belgesi"},
                 {"ilgili_kisi_tipi", "ogrenci"}, {"ilgili_kisi_adi", "Ali Demir"}, {"dosya_tipi", "application/pdf"},
                 {"olusturma_tarihi", "2026-02-14 10:20:00"}},
                {{"id", 2}, {"belge_adi", "Okul krokisi"}, {"kategori", "plan"}, {"ilgili_kisi_tipi", "kurum"},
                 {"dosya_tipi", "image/png"}, {"olusturma_tarihi", "2026-01-05"}},
            }));
        });
        // The second id is a text and its neighbours' are numbers, so the page is fed both forms
        // of an id in one list.
        service->respond(QStringLiteral("kurum/kurum/kurum_dijital.php"), [data](const FakeService::Request &) {
            return data(Json::array({
                {{"id", 1}, {"baslik", "Hücre bölünmesi"}, {"ders", "Biyoloji"}, {"sinif_seviye", "9"}, {"kategori", "video"}},
                {{"id", "2"}, {"baslik", "Türev özet"}, {"ders", "Matematik"}, {"sinif_seviye", "12"}, {"kategori", "pdf"}},
                {{"id", 3}, {"baslik", "Osmanlı kuruluş"}, {"ders", "Tarih"}, {"sinif_seviye", "10"}, {"kategori", "sunu"}},
            }));
        });
        // Events and announcements share this endpoint as well, here told apart by `tablo`. The
        // last announcement has no priority, view count or date, so the pictures include a card
        // with those parts absent.
        service->respond(QStringLiteral("kurum/kurum/kurum_iletisim.php"), [data](const FakeService::Request &r) {
            if (r.queryValue(QStringLiteral("tablo")) == u"etkinlikler")
                return data(Json::array({
                    {{"id", 1}, {"baslik", "Bahar şenliği"}, {"etkinlik_turu", "kultur"},
                     {"baslangic_tarihi", "2026-04-20 10:30:00"}, {"konum", "Okul bahçesi"}},
                    {{"id", 2}, {"baslik", "Mezuniyet töreni"}, {"etkinlik_turu", "mezuniyet"},
                     {"baslangic_tarihi", "2025-06-12"}, {"durum", "tamamlandi"}},
                }));
            return data(Json::array({
                {{"id", 1}, {"baslik", "Veli toplantısı ertelendi"}, {"icerik", "Cuma günü yapılacak veli toplantısı hava koşulları nedeniyle gelecek haftaya ertelenmiştir. Yeni tarih ayrıca duyurulacaktır."},
                 {"hedef_kitle", "veli"}, {"oncelik", "acil"}, {"goruntuleme_sayisi", 128}, {"yayin_tarihi", "2026-03-01 08:00:00"}},
                {{"id", 2}, {"baslik", "Kütüphane saatleri"}, {"icerik", "Kütüphane hafta içi 08.00-18.00 arası açıktır."},
                 {"hedef_kitle", "ogrenci"}, {"oncelik", "onemli"}, {"goruntuleme_sayisi", 56}, {"yayin_tarihi", "2026-02-25"}},
                {{"id", 3}, {"baslik", "Bayram tatili"}, {"icerik", "Tüm personele iyi bayramlar."}, {"hedef_kitle", "tumu"}},
            }));
        });
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each of its data rows, so a row
    // does not depend on the one before it.
    void init() { setUpSignedIn(); }
    // Runs after the test function has returned, also when a failed check returned early. Pages
    // and dialogs that are locals of the test are already destroyed by then.
    void cleanup() { tearDownPages(); }

    // What each page's add dialog gives on, in the key order of its page.
    void addBodies_data()
    {
        // A row holds a copy of the page's own declared form, so the test follows the form the
        // page really opens instead of a second description of it.
        QTest::addColumn<Form>("form");
        QTest::addColumn<QStringList>("typed"); // key=value
        QTest::addColumn<QString>("body");
        // The year is typed as text and leaves as the number 2019, while the other values stay
        // texts.
        QTest::newRow("vehicle") << KurumAracView::sayfa().formlar.value(QStringLiteral("ekle")).form
                                 << QStringList{"plaka=34 ABC 12", "marka=Ford", "model=Transit",
                                                "model_yili=2019", "tip=minibus"}
                                 << R"({"plaka":"34 ABC 12","marka":"Ford","model":"Transit","model_yili":2019,"tip":"minibus"})";
        // A year nobody touched goes out as null, not as 0 or an empty text, and the kind falls to
        // its first value, `binek`. The plate's two spaces count as filled in and are sent as
        // typed, unlike the homework title in the next row.
        QTest::newRow("vehicle untouched year") << KurumAracView::sayfa().formlar.value(QStringLiteral("ekle")).form
                                                << QStringList{"plaka=  "}
                                                << R"({"plaka":"  ","marka":"","model":"","model_yili":null,"tip":"binek"})";
        // The title is typed with a space at each end and leaves without them.
        QTest::newRow("homework") << KurumOdevlerView::sayfa(nullptr).formlar.value(QStringLiteral("ekle")).form
                                  << QStringList{"baslik= Kesirler ", "ders_adi=Matematik",
                                                 "son_teslim_tarihi=2026-03-09", "ogretmen_adi=Ayşe Kaya"}
                                  << R"({"baslik":"Kesirler","ders_adi":"Matematik","son_teslim_tarihi":"2026-03-09","ogretmen_adi":"Ayşe Kaya"})";
        // A date left empty is an empty text here, unlike the vehicle's year, which is null. The
        // keys are sent even though nothing was typed for them.
        QTest::newRow("homework without due date") << KurumOdevlerView::sayfa(nullptr).formlar.value(QStringLiteral("ekle")).form
                                                   << QStringList{"baslik=Okuma"}
                                                   << R"({"baslik":"Okuma","ders_adi":"","son_teslim_tarihi":"","ogretmen_adi":""})";
        // With nothing typed the form still sends: it has no required field to stop it, and both
        // choices go out with their starting values.
        QTest::newRow("documents untouched") << KurumBelgelerView::sayfa(nullptr).formlar.value(QStringLiteral("ekle")).form << QStringList{}
                                             << R"({"belge_adi":"","kategori":"kayit_belgesi","ilgili_kisi_adi":"","ilgili_kisi_tipi":"kurum"})";
        // The address is trimmed like a title, and a choice that was set replaces the starting
        // one.
        QTest::newRow("digital resource") << KurumDijitalView::sayfa(nullptr).formlar.value(QStringLiteral("ekle")).form
                                          << QStringList{"baslik=Hücre", "ders=Biyoloji", "url= https://x.test/v ",
                                                         "kategori=sunu"}
                                          << R"({"baslik":"Hücre","ders":"Biyoloji","url":"https://x.test/v","kategori":"sunu"})";
        // The audience and the priority leave with their starting values, `tumu` and `normal`, so
        // an announcement is not sent with either of them blank.
        QTest::newRow("announcement untouched") << KurumDuyurularView::sayfa(nullptr).formlar.value(QStringLiteral("ekle")).form << QStringList{}
                                                << R"({"baslik":"","icerik":"","hedef_kitle":"tumu","oncelik":"normal"})";
        // The kind of event was not typed, yet it is sent as `diger`. It comes last because the
        // order is the form's, not the order of typing.
        QTest::newRow("event") << KurumEtkinliklerView::sayfa(nullptr).formlar.value(QStringLiteral("ekle")).form
                               << QStringList{"baslik=Bahar Şenliği", "aciklama=Bahçede",
                                              "baslangic_tarihi=2026-04-20 10:30", "konum=Okul bahçesi"}
                               << R"({"baslik":"Bahar Şenliği","aciklama":"Bahçede","baslangic_tarihi":"2026-04-20 10:30","konum":"Okul bahçesi","etkinlik_turu":"diger"})";
        // The place lies between the typed values and was left empty; it keeps its position in the
        // body as an empty text.
        QTest::newRow("meeting") << KurumToplantilarView::sayfa(nullptr).formlar.value(QStringLiteral("ekle")).form
                                 << QStringList{"baslik=Zümre", "toplanti_turu=zumre", "tarih=2026-03-12",
                                                "gundem=Sınav takvimi"}
                                 << R"({"baslik":"Zümre","toplanti_turu":"zumre","tarih":"2026-03-12","konum":"","gundem":"Sınav takvimi"})";
    }
    void addBodies()
    {
        QFETCH(Form, form);
        QFETCH(QStringList, typed);
        QFETCH(QString, body);
        // Declared before the dialog, because the sender writes to them by reference: locals are
        // destroyed in reverse order, so the dialog goes first.
        Json sent;
        int sends = 0;
        OfisFormDialog d(form, [&](Json g) -> QCoro::Task<bool> {
            sent = std::move(g);
            ++sends;
            co_return true;
        });
        // The pair is split at its first "=", so a value may hold another one. Spaces are kept:
        // "baslik= Kesirler " gives the key "baslik" and the value " Kesirler ", which leaves any
        // trimming to the dialog.
        for (const QString &pair : typed) {
            const qsizetype at = pair.indexOf(u'=');
            d.setDeger(pair.left(at), pair.mid(at + 1));
        }
        // The press starts a coroutine; settle lets the event loop run so the send can finish
        // before it is checked.
        d.onayla();
        settle(3);
        // Checked before the body: a dialog that refused the input would leave `sent` null, and
        // the text comparison would then hide the real reason.
        QCOMPARE(sends, 1);
        // Compared as text, so the order of the keys counts as well as their values.
        QCOMPARE(json::dumpString(sent), body);
    }

    // The confirm button is busy from the press to the reply: a second press
    // sends nothing; a refusal keeps the dialog and its input, a success closes it.
    void oneSendAndHonestConfirm()
    {
        Form form = KurumAracView::sayfa().formlar.value(QStringLiteral("ekle")).form;
        // Empty means the service has not answered yet. The test fills it when it wants the
        // pending send to end.
        std::optional<bool> reply;
        int sends = 0;
        OfisFormDialog d(form, [&](Json) -> QCoro::Task<bool> {
            ++sends;
            // Stands in for a slow service. Each co_await gives control back to the event loop
            // until the timer fires, so the test can go on pressing buttons while the send is
            // pending.
            while (!reply) {
                QTimer tick;
                tick.start(10ms);
                co_await tick;
            }
            // Takes the answer and empties the optional in one step. If it stayed set, the second
            // send would end at once with the first one's refusal instead of waiting for its own
            // answer.
            co_return *std::exchange(reply, std::nullopt);
        });
        d.show();
        // The empty plate is caught inside the dialog: the warning is shown and the sender is not
        // called at all.
        d.onayla();
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Plaka zorunludur"));
        QCOMPARE(sends, 0);
        d.setDeger(QStringLiteral("plaka"), QStringLiteral("34 ABC 12"));
        // Three triggers come before any reply: two clicks and a direct call. The direct call
        // matters because it does not go through the button, so a disabled button alone would not
        // hold it back.
        QTest::mouseClick(d.onayDugmesi(), Qt::LeftButton);
        QTest::mouseClick(d.onayDugmesi(), Qt::LeftButton);
        d.onayla();
        settle(3);
        QCOMPARE(sends, 1);
        QVERIFY(d.onayDugmesi()->isBusy());
        reply = false; // refused
        QVERIFY(QTest::qWaitFor([&] { return !d.onayDugmesi()->isBusy(); }));
        QVERIFY(d.isVisible());
        QCOMPARE(d.findChild<QLineEdit *>(QStringLiteral("alan_plaka"))->text(), QStringLiteral("34 ABC 12"));
        // The key goes to the dialog itself and not to a field, after the refusal has freed the
        // button. A second send shows that a refusal does not lock the form.
        QTest::keyClick(&d, Qt::Key_Return); // Enter confirms
        settle(3);
        QCOMPARE(sends, 2);
        reply = true;
        QVERIFY(QTest::qWaitFor([&] { return !d.isVisible(); }));
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    // The path bar: hidden while the path is empty, then "Geri", the root and
    // each step; a press goes to its step, "Geri" to the one before the last.
    void pathBarFollowsItsSteps()
    {
        ornekSatirlar();
        Sayfa s = KurumAracView::sayfa();
        // The hook inside the page's copy of the declaration and the test share one list, so the
        // test can change the path after the page has been built.
        auto adimlar = std::make_shared<QStringList>();
        QList<qsizetype> gidilen;
        s.yolCubugu.adimlar = [adimlar](const KurumListeController &) { return *adimlar; };
        // Records the target and leaves the steps alone. The path is therefore the same at each of
        // the four presses further down.
        s.yolCubugu.git = [&gidilen](KurumListeController &, qsizetype hedef) { gidilen << hedef; };
        OfisSayfaView page(s);
        QVERIFY(ac(page));
        auto *bar = page.findChild<QWidget *>(QStringLiteral("yolCubugu"));
        QVERIFY(bar && !bar->isVisible());
        *adimlar = {QStringLiteral("Muhasebe"), QStringLiteral("Denetimler")};
        // The plain list has no signal of its own, so the controller's is emitted by hand to make
        // the bar read its steps again.
        Q_EMIT page.controller()->secimDegisti();
        settle();
        QVERIFY(bar->isVisible());
        QStringList metinler;
        for (QToolButton *b : bar->findChildren<QToolButton *>())
            metinler << b->text();
        QCOMPARE(metinler, (QStringList{"Geri", "Ana Klasör", "Muhasebe", "Denetimler"}));
        // Finds the button by its text at each press instead of keeping a pointer, so it does not
        // matter whether the bar makes its buttons anew.
        const auto bas = [bar](const QString &metin) {
            for (QToolButton *b : bar->findChildren<QToolButton *>()) {
                if (b->text() == metin)
                    b->click();
            }
        };
        bas(QStringLiteral("Muhasebe"));
        bas(QStringLiteral("Geri"));
        bas(QStringLiteral("Ana Klasör"));
        bas(QStringLiteral("Denetimler"));
        // The steps count from 0 and the root is -1. "Muhasebe" gives 0; "Geri" goes to the one
        // before the last of two steps, again 0; "Ana Klasör" gives -1 and "Denetimler" gives 1.
        QCOMPARE(gidilen, (QList<qsizetype>{0, 0, -1, 1}));
        adimlar->clear();
        Q_EMIT page.controller()->secimDegisti();
        settle();
        QVERIFY(!bar->isVisible());
    }

    // A form opens whole, with the cursor in its first field, so typing fills
    // it and Enter confirms; "İptal" is not the button that stands out.
    // A declared month grid stands over the list area, which keeps its
    // declared height; a form opening takes its start from the context (the
    // day stepped to).
    void monthGridAndContextStart()
    {
        ornekSatirlar();
        Sayfa s = KurumAracView::sayfa();
        s.gunAdimi = GunAdimi::ay;
        s.ayIzgarasi = {.liste = s.liste};
        s.alanBoyu = 150;
        SayfaFormu &ekle = s.formlar[QStringLiteral("ekle")];
        // The plate is an ordinary text field used as a window on the context: what the hook
        // writes there can be read back from the dialog's input.
        ekle.baglamdan = [](Girdi &g, const Baglam &b) { g[QStringLiteral("plaka")] = b.gunMetni(); };
        OfisSayfaView page(s);
        QVERIFY(ac(page));
        settle();
        auto *cizim = page.findChild<QWidget *>(QStringLiteral("ayIzgarasi"));
        auto *alan = page.findChild<QStackedWidget *>(QStringLiteral("listeAlani"));
        QVERIFY(cizim && alan);
        QVERIFY(cizim->isVisible());
        QCOMPARE(alan->height(), 150);
        // The two widgets may have different parents, so their positions are mapped to the page
        // before they are compared.
        QVERIFY(cizim->mapTo(&page, QPoint()).y() < alan->mapTo(&page, QPoint()).y());
        page.formAc(QStringLiteral("ekle"));
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        // This is the day the test clock stands at, the same "today" that homeworkMarks measures
        // its due dates against.
        QCOMPARE(dialog->girdi().value(QStringLiteral("plaka")), QStringLiteral("2026-03-02"));
        dialog->reject();
        // The pointer turns null when the dialog is really destroyed. Waiting for that keeps the
        // next search from finding the old dialog.
        QTRY_VERIFY(!dialog);
        // The day is changed before the form opens, because the hook runs at opening. The second
        // dialog starts on 1 May, which shows that the start is not kept from the first.
        page.controller()->gunSec(QDate(2026, 5, 1));
        page.formAc(QStringLiteral("ekle"));
        dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        QCOMPARE(dialog->girdi().value(QStringLiteral("plaka")), QStringLiteral("2026-05-01"));
        dialog->reject();
    }

    // Ticks that show only in a bulk mode, a tap that ticks, the selection's
    // button; a day stepper over state of the page's own, bounded, with "Bugün".
    void bulkTicksAndOwnDay()
    {
        ornekSatirlar();
        Sayfa s = KurumAracView::sayfa();
        // The page's hooks hold references to these locals, so they are declared before the page
        // and outlive it.
        Rx<bool> toplu{false};
        Rx<QDate> gun{QDate(2020, 1, 2)};
        int basildi = 0;
        s.secim = true;
        s.secimAcik = [&toplu](KurumListeController &) -> const Rx<bool> & { return toplu; };
        // Adds the number of ticked rows and not just 1, so the result of 1 shows both that the
        // handler ran once and that it saw the ticked row through the page it was given.
        s.secimDugmesi = {QStringLiteral("İşlem"), {}, {}, {}, {}, [&basildi](KurumListeController &, QWidget *sayfa) {
                              basildi += int(qobject_cast<OfisSayfaView *>(sayfa)->isaretliler()->sayi());
                          }, {}};
        s.gunAdimi = GunAdimi::secici;
        s.gunBugun = true;
        s.gunIlk = QDate(2020, 1, 1);
        s.gunSon = QDate(2030, 1, 1);
        // With a reader and a writer given, the stepper works on `gun` instead of the controller's
        // day. The last check of this test makes sure that the controller's day stayed where it
        // was.
        s.gunDegeri = [&gun](const KurumListeController &) { return gun(); };
        s.gunSecince = [&gun](KurumListeController &, QDate d) { gun = d; };
        // Names the signals after which the page reads its hooks again. Without this the stepper
        // would not learn of the day set directly on `gun` near the end.
        s.tazele = [&gun](KurumListeController &) { return QList<const RxSignal *>{gun.notifier()}; };
        OfisSayfaView page(s);
        QVERIFY(ac(page));
        settle();
        auto *bar = page.findChild<QWidget *>(QStringLiteral("secimCubugu"));
        auto *liste = page.findChild<OfisKartListesi *>();
        QVERIFY(bar && liste);
        QVERIFY(!bar->isVisible());
        // Ticks are declared for the page, but a card does not offer one until the mode is on.
        QVERIFY(!page.model()->kart(0).secilebilir);
        toplu = true;
        settle(3);
        QVERIFY(bar->isVisible());
        QVERIFY(page.model()->kart(0).secilebilir);
        auto *dugme = bar->findChild<QPushButton *>(QStringLiteral("secimDugmesi"));
        // The bar is there as soon as the mode is on, but its button stays disabled while nothing
        // is ticked.
        QVERIFY(dugme && !dugme->isEnabled());
        // The rectangle is read after the mode has settled, since the cards are then drawn with
        // their ticks. The click lands in the middle of the card, not on the tick itself.
        const QRect kart = liste->visualRect(page.model()->index(0));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, kart.center());
        QTRY_COMPARE(page.isaretliler()->sayi(), 1);
        QVERIFY(dugme->isEnabled());
        dugme->click();
        QCOMPARE(basildi, 1);
        // Leaving the mode also drops the ticks, so a row ticked earlier cannot come back selected
        // and unseen when the mode is next turned on.
        toplu = false;
        settle(3);
        QCOMPARE(page.isaretliler()->sayi(), 0);
        QVERIFY(!bar->isVisible());

        auto *adim = page.findChild<DayStepper *>(QStringLiteral("gunAdimi"));
        QVERIFY(adim && adim->findChild<QToolButton *>(QStringLiteral("dayToday")));
        QCOMPARE(adim->date(), QDate(2020, 1, 2));
        // From 2 January the first step reaches the bound, 1 January 2020. The second would pass
        // it and changes nothing.
        adim->step(-1);
        adim->step(-1);
        QCOMPARE(gun(), QDate(2020, 1, 1));
        gun = QDate(2025, 6, 1);
        settle(3);
        QCOMPARE(adim->date(), QDate(2025, 6, 1));
        QCOMPARE(page.controller()->baglam().gun, Clock::now().date()); // the page's own day is not touched
    }

    // A year stepper before the month one: a year step keeps the month, a
    // month step across the new year moves the year's text, and both stop
    // at the bounds.
    void yearBesideTheMonth()
    {
        ornekSatirlar();
        Sayfa s = KurumAracView::sayfa();
        // December is chosen so that one month step crosses the new year, the case in which the
        // month stepper has to move the year's text too.
        Rx<QDate> ay{QDate(2025, 12, 1)};
        int secimler = 0;
        s.gunAdimi = GunAdimi::ay;
        s.gunYilAdimi = true;
        s.gunIlk = QDate(2024, 1, 1);
        s.gunSon = QDate(2026, 12, 31);
        s.gunDegeri = [&ay](const KurumListeController &) { return ay(); };
        s.gunSecince = [&ay, &secimler](KurumListeController &, QDate d) {
            // Counts the calls, so that a year step which set the date in two moves, year and then
            // month, would be noticed even if it ended on the right date.
            ++secimler;
            ay = d;
        };
        s.tazele = [&ay](KurumListeController &) { return QList<const RxSignal *>{ay.notifier()}; };
        OfisSayfaView page(s);
        QVERIFY(ac(page));
        settle();
        auto *yil = page.findChild<DayStepper *>(QStringLiteral("yilAdimi"));
        auto *adim = page.findChild<DayStepper *>(QStringLiteral("gunAdimi"));
        QVERIFY(yil && adim);
        QCOMPARE(yil->mode(), DayStepper::Mode::year);
        QVERIFY(yil->mapTo(&page, QPoint()).x() < adim->mapTo(&page, QPoint()).x());
        QCOMPARE(yil->text(), QStringLiteral("2025"));
        // 1 December 2025 becomes 1 December 2024. One more step would give December 2023, which
        // lies before the lower bound of 1 January 2024, so the date stays.
        yil->step(-1);
        QCOMPARE(ay(), QDate(2024, 12, 1));
        QCOMPARE(secimler, 1);
        yil->step(-1); // before the first bound: nothing
        QCOMPARE(ay(), QDate(2024, 12, 1));
        // One month on from December 2024 is January 2025. The year stepper has to show 2025 again
        // although nobody pressed it.
        adim->step(1);
        settle(3);
        QCOMPARE(ay(), QDate(2025, 1, 1));
        QCOMPARE(yil->text(), QStringLiteral("2025"));
        // Set from outside both steppers: the notifier given in `tazele` is what brings them to
        // the new date.
        ay = QDate(2026, 3, 1);
        settle(3);
        QCOMPARE(yil->text(), QStringLiteral("2026"));
        QCOMPARE(adim->date(), QDate(2026, 3, 1));
    }

    // The summary in a titled card: the title, the text at its right and
    // the bar follow the rows; the figures stand inside the card.
    void summaryInATitledCard()
    {
        ornekSatirlar();
        Sayfa s = KurumAracView::sayfa();
        // The first figure counts the rows its `say` accepts; the second gives no `say`. Both take
        // their rows from the page's own list.
        s.ozet = {{.etiket = QStringLiteral("Aktif"), .renk = Renkler::yesil, .ikon = MaterialIcon::checkCircle,
                   .liste = s.liste, .say = [](const Json &r) { return json::stringAt(r, "durum") == u"aktif"; }},
                  {.etiket = QStringLiteral("Hepsi"), .renk = Renkler::mavi, .ikon = MaterialIcon::list, .liste = s.liste}};
        s.ozetBasligi.ikon = MaterialIcon::insertChart;
        s.ozetBasligi.baslik = QStringLiteral("Anlık Durum");
        s.ozetBasligi.sag = [](const KurumListeController &c) {
            // The hook receives a const controller, while `liste` is called on one that is not
            // const, hence the cast. The rows are just read here.
            return QStringLiteral("%1 araç").arg(const_cast<KurumListeController &>(c).liste(QStringLiteral("araclar"))().size());
        };
        s.ozetBasligi.oran = [](const KurumListeController &c) {
            const auto &rows = const_cast<KurumListeController &>(c).liste(QStringLiteral("araclar"))();
            const auto aktif = std::count_if(rows.begin(), rows.end(), [](const Json &r) {
                return json::stringAt(r, "durum") == u"aktif";
            });
            // The hook may run before the rows have come, and an empty list would mean dividing 0
            // by 0; the share is then 0.
            return rows.isEmpty() ? 0.0 : double(aktif) / double(rows.size());
        };
        OfisSayfaView page(s);
        QVERIFY(ac(page));
        QTRY_VERIFY(page.model()->rowCount() > 0);
        settle();
        auto *kart = page.findChild<QWidget *>(QStringLiteral("ozetBasligiKarti"));
        QVERIFY(kart && kart->isVisible());
        QCOMPARE(kart->findChild<QLabel *>(QStringLiteral("ozetBasligi"))->text(), QStringLiteral("Anlık Durum"));
        const auto n = page.controller()->liste(QStringLiteral("araclar"))().size();
        QCOMPARE(kart->findChild<QLabel *>(QStringLiteral("ozetBasligiSag"))->text(), QStringLiteral("%1 araç").arg(n));
        auto *oran = kart->findChild<QProgressBar *>(QStringLiteral("ozetBasligiOrani"));
        QVERIFY(oran);
        // The bar works in thousandths, as it holds whole numbers: one active vehicle of four is
        // 0.25 and gives 250. The value is worked out from the same hook the page uses, so the
        // check holds if the sample rows change.
        QCOMPARE(oran->value(), int(std::lround(1000.0 * s.ozetBasligi.oran(*page.controller()))));
        // Rules out a bar that stands at one of its ends, which an unset or a clamped value would
        // also give.
        QVERIFY(oran->value() > 0 && oran->value() < 1000);
        QVERIFY(kart->findChild<QWidget *>(QStringLiteral("ozet_Aktif")));
        QVERIFY(kart->findChild<QWidget *>(QStringLiteral("ozet_Hepsi")));
    }

    // A change of tab lays the former list over the new one, fading out and
    // then gone; with animations off the tabs switch at once.
    void tabsCrossFade()
    {
        ornekSatirlar();
        Sayfa s = KurumAracView::sayfa();
        // Both tabs show the same list, so the change of tab is the one thing that differs and no
        // second load gets in the way.
        s.sekmeler = {Sekme{QStringLiteral("Bir"), MaterialIcon::list, s.liste},
                      Sekme{QStringLiteral("İki"), MaterialIcon::list, s.liste}};
        s.sekmeGecisi = 250;
        OfisSayfaView page(s);
        QVERIFY(ac(page));
        settle();
        // The animations are off at this point: the assignment switches the tab at once, and no
        // fading layer is left to be found.
        page.controller()->seciliSekme = 1;
        QVERIFY(!page.findChild<QWidget *>(QStringLiteral("sekmeGecisi")));
        UiAnimations::setEnabled(true);
        // Turns the animations off again however the test ends. A failed check returns early, and
        // later tests would otherwise run with animations on.
        const auto kapat = qScopeGuard([] { UiAnimations::setEnabled(false); });
        page.controller()->seciliSekme = 0;
        // A QPointer, since the layer deletes itself when it has faded; the last check waits for
        // the pointer to become null.
        QPointer<QWidget> gecis = page.findChild<QWidget *>(QStringLiteral("sekmeGecisi"));
        QVERIFY(gecis && gecis->isVisible());
        auto *alan = page.findChild<QStackedWidget *>(QStringLiteral("listeAlani"));
        QCOMPARE(gecis->geometry(), alan->geometry());
        // The layer covers the new list while it fades. Without this attribute it would take the
        // clicks meant for the rows under it.
        QVERIFY(gecis->testAttribute(Qt::WA_TransparentForMouseEvents));
        QTRY_VERIFY(!gecis);
    }

    // A form's title worked out as it opens, from its row: a page form
    // (no row) and a row's form.
    void titleFromTheRow()
    {
        ornekSatirlar();
        Sayfa s = KurumAracView::sayfa();
        SayfaFormu &ekle = s.formlar[QStringLiteral("ekle")];
        // Counts how often the title is worked out. The numbers 1 and 2 in the expected titles
        // show that it happens once for each opening, not again while the dialog is being built.
        int acilis = 0;
        ekle.form.baslikMetni = [&acilis](const Json &satir) {
            return QStringLiteral("Araç %1 (%2)").arg(satir.is_null() ? QStringLiteral("yeni") : json::stringAt(satir, "plaka"))
                .arg(++acilis);
        };
        // The row's action takes the same form, with the same title hook, so the counter runs on
        // from the page form to the row's form.
        SatirEylemi duzenle;
        duzenle.form = ekle.form;
        duzenle.gonderim = ekle.gonderim;
        s.satirEylemleri.insert(QStringLiteral("duzenle"), duzenle);
        OfisSayfaView page(s);
        QVERIFY(ac(page));
        page.formAc(QStringLiteral("ekle"));
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        QCOMPARE(dialog->form().baslik, QStringLiteral("Araç yeni (1)"));
        dialog->reject();
        QTRY_VERIFY(!dialog);
        // Opens the form for the first row. The hook now gets that row instead of null, so the
        // title has its plate in place of "yeni".
        page.satirEylemiIste(0, QStringLiteral("duzenle"));
        QVERIFY((dialog = bekle<OfisFormDialog>(&page)));
        QCOMPARE(dialog->form().baslik,
                 QStringLiteral("Araç %1 (2)").arg(json::stringAt(page.model()->row(0), "plaka")));
        dialog->reject();
    }

    // A live detail sheet draws its detail again on each change it follows,
    // and stops with the sheet.
    void liveDetailSheet()
    {
        QWidget window;
        window.resize(700, 600);
        window.show();
        Rx<int> sayac{1};
        int cizim = 0;
        QPointer<OfisParcalari::DetaySayfasi> sheet = OfisParcalari::canliDetay(
            &window,
            [&] {
                ++cizim;
                return Detay{.baslik = QStringLiteral("Özet %1").arg(sayac())};
            },
            {sayac.notifier()});
        const auto baslikVar = [&sheet](const QString &metin) {
            for (QLabel *l : sheet->findChildren<QLabel *>())
                if (l->text() == metin)
                    return true;
            return false;
        };
        QVERIFY(sheet && sheet->isVisible());
        QVERIFY(baslikVar(QStringLiteral("Özet 1")));
        // The check follows with no wait between: the sheet is drawn again inside the assignment
        // itself.
        sayac = 2;
        QVERIFY(baslikVar(QStringLiteral("Özet 2")));
        // One drawing when the sheet opened and one for the change. A third would mean the sheet
        // follows its source twice.
        QCOMPARE(cizim, 2);
        sheet->close();
        QTRY_VERIFY(!sheet);
        // The sheet has to have dropped its connection with its end; otherwise this change would
        // draw once more, for a sheet that no longer exists.
        sayac = 3;
        QCOMPARE(cizim, 2);
    }

    // The summary row stands above the search field, or under the search
    // field and the filters where the page says so.
    void summaryUnderTheFilters_data()
    {
        QTest::addColumn<bool>("altta");
        QTest::newRow("above") << false;
        QTest::newRow("under") << true;
    }
    void summaryUnderTheFilters()
    {
        QFETCH(bool, altta);
        ornekSatirlar();
        Sayfa s = KurumAracView::sayfa();
        s.ozetAltta = altta;
        OfisSayfaView page(s);
        QVERIFY(ac(page));
        settle();
        // Guards the test itself: without a summary, a search field and filters in the vehicles
        // page's declaration, the comparison of positions would say nothing.
        QVERIFY(!s.ozet.isEmpty() && !s.arama.ipucu.isEmpty() && !s.filtreler.isEmpty());
        // Heights are compared in the page's coordinates, as y() alone counts from each widget's
        // own parent.
        const auto y = [&page](const QWidget *w) { return w->mapTo(&page, QPoint()).y(); };
        const QWidget *ozet = page.findChild<QWidget *>(QStringLiteral("ozet_") + s.ozet.front().etiket);
        QVERIFY(ozet && page.arama());
        QCOMPARE(y(ozet) > y(page.arama()), altta);
    }

    // A summary tile drawn on its colour: a light tint of it with its
    // outline; otherwise the card's own white without one.
    void summaryTileTint_data()
    {
        QTest::addColumn<bool>("renkli");
        QTest::newRow("tinted") << true;
        QTest::newRow("plain") << false;
    }
    void summaryTileTint()
    {
        QFETCH(bool, renkli);
        ornekSatirlar();
        Sayfa s = KurumAracView::sayfa();
        s.ozet.front().renkli = renkli;
        OfisSayfaView page(s);
        QVERIFY(ac(page));
        const auto *kart = page.findChild<DecoratedBox *>(QStringLiteral("ozet_") + s.ozet.front().etiket);
        QVERIFY(kart);
        const BoxDecoration &d = kart->decoration();
        QCOMPARE(d.hasBorder(), renkli);
        if (renkli) {
            QCOMPARE(d.borderColor, s.ozet.front().renk);
            // rgb() leaves the alpha out, so this compares the hue alone; how light the tint is
            // follows in the next check.
            QCOMPARE(d.fill.color().rgb(), s.ozet.front().renk.rgb());
            // The alpha is compared with some room, because a colour holds it in whole steps: 0.1
            // of 255 is 25.5, and rounded to 26 it reads back as 0.102.
            QVERIFY(qAbs(d.fill.color().alphaF() - 0.1) < 0.01);
        }
    }

    void formOpensReadyToType()
    {
        AppTheme::apply(AppTheme::lightTheme());
        Form form = KurumAracView::sayfa().formlar.value(QStringLiteral("ekle")).form;
        int sends = 0;
        // Answers with a refusal, so the dialog stays open after Enter and its widgets are still
        // there when the test ends.
        OfisFormDialog d(form, [&](Json) -> QCoro::Task<bool> {
            ++sends;
            co_return false;
        });
        d.show();
        // Keyboard focus belongs to the active window; asked earlier, focusWidget() could still be
        // null.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QCOMPARE(focus->objectName(), QStringLiteral("alan_plaka"));
        QTest::keyClicks(focus, QStringLiteral("34 ABC 12"));
        QCOMPARE(d.girdi().value(QStringLiteral("plaka")), QStringLiteral("34 ABC 12"));
        QVERIFY(d.findChild<QPushButton *>(QStringLiteral("iptal"))->isFlat());
        // The few fields show whole, without scrolling.
        for (auto *scroll : d.findChildren<QScrollArea *>())
            QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
        // The fields stand on the dialog's own surface, not on a grey box.
        const QImage shot = d.grab().toImage();
        auto *area = d.findChild<QScrollArea *>();
        QVERIFY(area);
        // A point 2 px in from the right edge of the scroll area and 2 px down, where no field is
        // drawn. Its colour is compared with a pixel near the dialog's corner, so a background of
        // the scroll area's own would show as a difference.
        const QPoint gap = area->viewport()->mapTo(&d, QPoint(area->viewport()->width() - 2, 2));
        QCOMPARE(shot.pixelColor(gap).rgb(), shot.pixelColor(4, 4).rgb());
        // The key goes to the field and not to the dialog, which checks that a line being typed in
        // passes Enter on as the confirmation.
        QTest::keyClick(focus, Qt::Key_Return);
        QTRY_COMPARE(sends, 1);
    }

    // A vehicle without status is active; an unknown status is grey and shown
    // as it stands; without km the card has no odometer text and the sheet says "-".
    void vehicleFallbacks()
    {
        const Sayfa s = KurumAracView::sayfa();
        // The row has a plate and nothing else, so the chip, its colour and the missing odometer
        // text all come from the fallbacks.
        const Kart bos = s.kart(arac({{"plaka", "34 A 1"}}));
        QCOMPARE(bos.cip, QStringLiteral("Aktif"));
        QCOMPARE(bos.rozetRenk, QColor(0xFF4CAF50));
        QVERIFY(bos.sagMetin.isEmpty());
        // `hurda` is not among the statuses the card knows: its own text goes on the chip in grey.
        // The kind is known and chooses the bus icon independently of the status.
        const Kart garip = s.kart(arac({{"plaka", "34 A 2"}, {"durum", "hurda"}, {"km", 120500}, {"tip", "otobus"}}));
        QCOMPARE(garip.cip, QStringLiteral("hurda"));
        QCOMPARE(garip.cipRenk, QColor(0xFF9E9E9E));
        QCOMPARE(garip.sagMetin, QStringLiteral("120500 km"));
        QCOMPARE(garip.rozet, MaterialIcon::directionsBus);
        // Even a row without any member gives a card with a title, not an empty line.
        QCOMPARE(s.kart(Json::object()).baslik, QStringLiteral("-"));
        const Detay d = s.detay(arac({{"marka", "Ford"}}));
        QCOMPARE(d.baslik, QStringLiteral("-"));
        QStringList rows;
        for (const Parca &p : d.satirlar)
            rows << p.metin;
        QCOMPARE(rows, (QStringList{QStringLiteral("Model Yılı: -"), QStringLiteral("Kilometre: - km")}));
        // The make and the model are joined with a space; with no model the space after "Ford"
        // stays.
        QCOMPARE(d.altBaslik, QStringLiteral("Ford "));
    }

    void homeworkMarks_data()
    {
        QTest::addColumn<QString>("due");
        QTest::addColumn<QString>("priority");
        QTest::addColumn<QColor>("stripe");
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<bool>("redDate");
        QTest::addColumn<QString>("mark");
        // Red is for overdue, orange for urgent, amber for the rest. These are the outcomes
        // homeworkMarks expects on the card's stripe.
        const QColor red(0xFFE53935), orange(0xFFFB8C00), amber(0xFFE3A857);
        QTest::newRow("due yesterday") << "2026-03-01" << "" << red << "2026-03-01" << true << "";
        // The clock stands on 2026-03-02. A homework due that same day is not overdue yet; the day
        // before it is.
        QTest::newRow("due today is due until its end") << "2026-03-02" << "" << amber << "2026-03-02" << false << "";
        QTest::newRow("due tomorrow") << "2026-03-03" << "" << amber << "2026-03-03" << false << "";
        QTest::newRow("urgent") << "2026-03-05" << "acil" << orange << "2026-03-05" << false << "ACİL";
        // Overdue wins over urgent in the stripe's colour, but the "ACİL" mark stays, so neither
        // fact is lost.
        QTest::newRow("urgent and overdue") << "2026-02-20" << "acil" << red << "2026-02-20" << true << "ACİL";
        QTest::newRow("no due date") << "" << "" << amber << "Süresiz" << false << "";
        // A text that is no date is shown as it stands and is not taken as overdue.
        QTest::newRow("not a date") << "yarın" << "" << amber << "yarın" << false << "";
    }
    void homeworkMarks()
    {
        QFETCH(QString, due);
        QFETCH(QString, priority);
        QFETCH(QColor, stripe);
        QFETCH(QString, dateText);
        QFETCH(bool, redDate);
        QFETCH(QString, mark);
        Json row{{"id", 3}, {"baslik", "Kesirler"}, {"ders_adi", "Matematik"}};
        // An empty column leaves the key out of the row altogether, so the card is tested on a
        // missing member and not on an empty text.
        if (!due.isEmpty())
            row["son_teslim_tarihi"] = due.toStdString();
        if (!priority.isEmpty())
            row["oncelik"] = priority.toStdString();
        const Kart k = KurumOdevlerView::kart(row);
        QCOMPARE(k.serit, stripe);
        QCOMPARE(k.isaret, mark);
        // The date is the second part of the card's first line; a change in the order of the parts
        // has to be followed here.
        const Parca &date = k.satirlar.front().parcalar.at(1);
        QCOMPARE(date.metin, dateText);
        // Both sides are truth values, so this also fails when a date that is not overdue is drawn
        // red.
        QCOMPARE(date.renk == QColor(0xFFE53935), redDate);
    }

    // The homework card's "⋮" opens its menu; its red "Sil", the Delete key and
    // the swipe's action all ask the one question naming the homework, and a
    // yes sends the deletion once.
    void homeworkCardMenu()
    {
        ornekSatirlar();
        KurumOdevlerView page;
        page.resize(900, 800);
        auto *list = page.findChild<OfisKartListesi *>(QStringLiteral("kartListesi"));
        QVERIFY(list);
        QVERIFY(openPage(page, [&] { return list->model()->rowCount() == 3; }));
        // The rows can be in the model before the view has laid them out. The click point is
        // worked out from the row's rectangle, so a real height is waited for.
        QTRY_VERIFY(list->visualRect(list->model()->index(0, 0)).height() > 40);
        OfisKartModel *m = list->kartModeli();
        const QRect satir = list->visualRect(m->index(0));
        // The "⋮" is painted by the delegate and is no widget to be found by name. Its place comes
        // from the same geometry the delegate gives for the card.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, OfisKartDelegate::geometri(satir, m->kart(0)).dugme.center());
        auto *menu = list->findChild<QMenu *>(QStringLiteral("kartMenusu"));
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().front()->text(), QStringLiteral("Sil"));
        QCOMPARE(m->kart(0).menu.front().renk, Renkler::kirmizi600);
        QCOMPARE(m->kart(0).menu.front().eylem, QStringLiteral("sil"));
        TestSupport::saveScreenshot(&page, QStringLiteral("ofis_odev_menusu"), 900, 800);
        // The answer is set before the action runs, since the question is asked as a result of it.
        notifier->setNextAnswer(false);
        menu->actions().front()->trigger();
        // Triggering an action from code does not close its menu as a click would, so it is closed
        // by hand before the next steps.
        menu->close();
        settle();
        QCOMPARE(notifier->asked().size(), 1);
        QCOMPARE(notifier->asked().first().title, QStringLiteral("Silinsin mi?"));
        QCOMPARE(notifier->asked().first().message, QStringLiteral("\"Kesirlerle işlemler\" ödevi silinecek."));
        QCOMPARE(notifier->asked().first().confirmLabel, QStringLiteral("Sil"));
        // After a "no" no deletion may have gone out. That also makes the single request counted
        // below surely the one from the Delete key.
        QVERIFY(actions(QStringLiteral("kurum/kurum/kurum_odevler.php"), QStringLiteral("sil")).isEmpty());
        notifier->setNextAnswer(true);
        // The key acts on the current row, so the second one is made current first; the id 2 in
        // the request shows it was that row and not the first.
        list->setCurrentIndex(m->index(1));
        QTest::keyClick(list, Qt::Key_Delete);
        QTRY_COMPARE(actions(QStringLiteral("kurum/kurum/kurum_odevler.php"), QStringLiteral("sil")).size(), 1);
        QCOMPARE(notifier->asked().size(), 2);
        QCOMPARE(notifier->asked().last().message, QStringLiteral("\"Deney raporu\" ödevi silinecek."));
        QCOMPARE(json::intAt(actions(QStringLiteral("kurum/kurum/kurum_odevler.php"), QStringLiteral("sil")).front().json, "id"), 2);
    }

    // A reply the page cannot read (its member a text, a number or the
    // other shape; HTML at 500; JSON cut short) is a failure on the pages
    // that read a member of the reply: a first load shows the failure, a
    // reload keeps what was shown and says "Hata".
    void unreadableMemberIsAFailure_data()
    {
        QTest::addColumn<int>("sayfa");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<bool>("yeniden");
        const QStringList adlar{"Yemekhane", "Sınav Analizi", "Sınıf Düzeyleri (data)", "Sınıf Düzeyleri (duzeyler)",
                                "Finansal Özet"};
        // Five entries, five kinds of broken reply, and each as a first load and as a reload: 50
        // rows. The names follow the order of uyeOkuyanSayfalar, since `i` is the index into it.
        for (int i = 0; i < adlar.size(); ++i) {
            for (const char *tur : {"text", "number", "other shape", "html 500", "malformed"}) {
                QTest::addRow("%s, %s, first load", qPrintable(adlar[i]), tur) << i << QString::fromLatin1(tur) << false;
                QTest::addRow("%s, %s, reload", qPrintable(adlar[i]), tur) << i << QString::fromLatin1(tur) << true;
            }
        }
    }
    void unreadableMemberIsAFailure()
    {
        QFETCH(int, sayfa);
        QFETCH(QString, tur);
        QFETCH(bool, yeniden);
        const UyeOkuyanSayfa &p = uyeOkuyanSayfalar().at(sayfa);
        // Makes the broken reply. The HTML one fails by its status too, the malformed one claims
        // 200 and JSON but stops inside an array, and the others are well formed and say success,
        // with one member of the wrong type.
        const auto bozuk = [&p, tur] {
            if (tur == u"html 500")
                return FakeService::Reply{500, {{"Content-Type", "text/html"}}, "<html>Sunucu hatası</html>"};
            if (tur == u"malformed")
                return FakeService::Reply{200, {{"Content-Type", "application/json"}}, R"({"success": true, "data": [)"};
            // "Other shape" depends on the entry: where a list is read an object is sent, and
            // where an object is read a list is sent.
            Json v = tur == u"text"     ? Json("metin")
                     : tur == u"number" ? Json(42)
                     : p.liste          ? Json{{"ad", "x"}}
                                        : Json::array({Json{{"ad", "x"}}});
            return FakeService::json(Json{{"success", true}, {p.uye, v}});
        };
        // A first load is broken from the start. For a reload the service first answers properly,
        // so there is something on the page to keep.
        bool bozukMu = !yeniden;
        // The flag is read at each request through the reference, so turning it later changes the
        // replies without a new responder.
        service->respond(p.yol, [&](const FakeService::Request &r) { return bozukMu ? bozuk() : scenario->answer(r); });
        const std::unique_ptr<QWidget> page = p.yap();
        page->resize(1200, 900);
        KurumListeController *c = nullptr;
        // Not loading is also true before the first load has begun, so the wait asks for the
        // institution's id as well.
        QVERIFY(openPage(*page, [&] { return (c = p.controller(*page)) && c->kurumId() > 0 && !c->yukleniyor(); }));
        settle();
        if (!yeniden) {
            // A failure is kept either for the controller as a whole or for one of its reads. The
            // whole one is taken first, then the first read that has a message.
            QString metin = c->hata();
            for (auto it = c->okumaHatalari().cbegin(); metin.isEmpty() && it != c->okumaHatalari().cend(); ++it)
                metin = it.value();
            QVERIFY2(!metin.isEmpty(), qPrintable(json::dumpString(p.gorunen(*c))));
            QTRY_VERIFY2(hataGorunur(*page, metin), qPrintable(metin));
            return;
        }
        const Json once = p.gorunen(*c);
        // Without this the comparison after the reload could pass on a page that was empty both
        // times.
        QVERIFY(!once.empty());
        bozukMu = true;
        // Cleared just before the reload, so the "Hata" checked below cannot come from the first
        // load.
        notifier->clear();
        run(c->yukle(true));
        settle();
        QCOMPARE(json::dumpString(p.gorunen(*c)), json::dumpString(once));
        QCOMPARE(notifier->last().title, QStringLiteral("Hata"));
        const auto *hata = page->findChild<EmptyState *>(QStringLiteral("errorState"));
        // The failure state may not have been made at all when nothing failed at first, so a
        // missing one is as good as a hidden one.
        QVERIFY(!hata || !hata->isVisibleTo(page.get()));
    }

    // A reload answered with success and no "data": each page keeps or
    // empties what it shows as it decides (the week's menus and the trend
    // empty, the class levels and the yearly summary stay), and says nothing.
    void successWithoutData_data()
    {
        QTest::addColumn<int>("sayfa");
        QTest::addColumn<QString>("liste");
        QTest::addColumn<bool>("korunur");
        // The last column says whether the data stays: false expects an empty list after the
        // reload, true the same text as before. Entry 3 is left out because it is the same page as
        // entry 2.
        QTest::newRow("Yemekhane, week") << 0 << "haftalikMenuler" << false;
        QTest::newRow("Sınav Analizi, trend") << 1 << "trend" << false;
        QTest::newRow("Sınıf Düzeyleri") << 2 << KurumSinifDuzeyiController::kDuzeyListesi << true;
        QTest::newRow("Finansal Özet") << 4 << "ozet" << true;
    }
    void successWithoutData()
    {
        QFETCH(int, sayfa);
        QFETCH(QString, liste);
        QFETCH(bool, korunur);
        const UyeOkuyanSayfa &p = uyeOkuyanSayfalar().at(sayfa);
        const std::unique_ptr<QWidget> page = p.yap();
        page->resize(1200, 900);
        KurumListeController *c = nullptr;
        // Waits until the list has something in it; an empty start could not tell "kept" from
        // "emptied".
        QVERIFY(openPage(*page, [&] { return (c = p.controller(*page)) && !c->yukleniyor() && !c->okunan(liste).empty(); }));
        settle();
        const Json once = c->okunan(liste);
        // Replaces the responder after the first load, so the success without data is met by the
        // reload alone.
        service->respond(p.yol, [](const FakeService::Request &) { return FakeService::json(Json{{"success", true}}); });
        notifier->clear();
        run(c->yukle(true));
        settle();
        QCOMPARE(json::dumpString(c->okunan(liste)), korunur ? json::dumpString(once) : json::dumpString(Json::array()));
        QVERIFY(c->okumaHatalari().isEmpty());
        // The notifier was cleared before the reload, so an empty title means that nothing was
        // said during it.
        QVERIFY(notifier->last().title.isEmpty());
    }

    // A first load that fails is the failure state with the reply's message;
    // "Tekrar Dene" loads again and shows the rows.
    void failureStateAndRetry()
    {
        bool down = true;
        // `down` is read at each request, so the same responder fails the first load and serves
        // the retry.
        service->respond(kArac, [&down](const FakeService::Request &r) {
            if (down)
                return FakeService::json(Json{{"success", false}, {"message", "Sunucu bakımda"}});
            if (r.queryValue(QStringLiteral("action")) == u"listele")
                return FakeService::json(Json{{"success", true}, {"data", Json::array({{{"plaka", "34 A 1"}}})}});
            return FakeService::json(Json{{"success", true}});
        });
        KurumAracView page;
        page.resize(900, 700);
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor(); }));
        auto *stack = page.findChild<QStackedWidget *>();
        auto *failure = page.findChild<EmptyState *>(QStringLiteral("errorState"));
        QVERIFY(failure && failure->isVisible());
        QCOMPARE(failure->message(), QStringLiteral("Sunucu bakımda"));
        QVERIFY(stack);
        down = false;
        QTest::mouseClick(failure->actionButton(), Qt::LeftButton);
        // Waits for both, because the failure state may go as soon as the reload starts, before
        // its row has arrived.
        QVERIFY(QTest::qWaitFor([&] { return !failure->isVisible() && !page.controller()->yukleniyor(); }));
        auto *list = page.findChild<QListView *>(QStringLiteral("kartListesi"));
        QVERIFY(list->isVisible());
        QCOMPARE(list->model()->rowCount(), 1);
    }

    // The vehicle page's add goes out with kurum_id first and reloads.
    void vehicleAddRoundTrip()
    {
        ornekSatirlar();
        KurumAracView page;
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor(); }));
        // Opening the page has already listed once, so the reload after the add is seen as a
        // growth from this number.
        const auto before = requestsTo(kArac, QStringLiteral("listele")).size();
        page.formAc(QStringLiteral("ekle"));
        auto *dialog = page.window()->findChild<OfisFormDialog *>();
        QVERIFY(dialog);
        dialog->setDeger(QStringLiteral("plaka"), QStringLiteral("06 NV 43"));
        dialog->setDeger(QStringLiteral("model_yili"), QStringLiteral("2021"));
        dialog->onayla();
        // The list is asked for again after the save has been answered, so when this wait ends the
        // save is already among the recorded requests.
        QVERIFY(QTest::qWaitFor(
            [&] { return requestsTo(kArac, QStringLiteral("listele")).size() > before; }));
        const auto sent = requestsTo(kArac, QStringLiteral("kaydet"));
        QCOMPARE(sent.size(), 1);
        // The institution's id comes first, then the form's keys in the form's order, and the
        // action last. Fields left alone are sent too: empty texts for make and model, `binek` for
        // the kind.
        QCOMPARE(json::dumpString(sent.front().json),
                 QStringLiteral(R"({"kurum_id":%1,"plaka":"06 NV 43","marka":"","model":"","model_yili":2021,"tip":"binek","action":"kaydet"})")
                     .arg(page.controller()->kurumId()));
        QCOMPARE(lastSnackbar(), QStringLiteral("Başarılı|Araç eklendi"));
    }

    // Under an application style sheet a widget is styled again, with its
    // whole subtree, each time it gets a parent: the form was built apart and
    // put together step by step, so each field was restyled five times or
    // more, which made a long form slow to open. Each widget is made in its
    // final parent now.
    void formWidgetsStyledOnce()
    {
        StyleChanges changes;
        Form f;
        // One field each of several kinds, since each kind builds its own widgets and any of them
        // could be made outside its final parent. One of them stands beside its neighbour, which
        // takes another layout.
        f.alanlar = {
            {.anahtar = QStringLiteral("ad"), .etiket = QStringLiteral("Ad")},
            {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("not"), .etiket = QStringLiteral("Not")},
            {.tur = AlanTuru::tamSayi, .anahtar = QStringLiteral("adet"), .etiket = QStringLiteral("Adet")},
            {.tur = AlanTuru::tutar, .anahtar = QStringLiteral("ucret"), .etiket = QStringLiteral("Ücret"),
             .yanYana = true},
            {.tur = AlanTuru::secim, .anahtar = QStringLiteral("tip"), .etiket = QStringLiteral("Tip"),
             .secenekler = {{QStringLiteral("a"), {}}, {QStringLiteral("b"), {}}}},
            {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("gun"), .etiket = QStringLiteral("Gün"),
             .saatli = true},
            {.tur = AlanTuru::saat, .anahtar = QStringLiteral("saat"), .etiket = QStringLiteral("Saat")},
            {.tur = AlanTuru::anahtar, .anahtar = QStringLiteral("aktif"), .etiket = QStringLiteral("Aktif")},
        };
        const QString before = qApp->styleSheet();
        // An empty rule changes no look, but it puts the application under a style sheet, the
        // condition in which attaching a widget styles it again.
        qApp->setStyleSheet(QStringLiteral("QLabel { }"));
        // Installed after the sheet is set, so the restyle caused by the sheet itself is not
        // counted.
        qApp->installEventFilter(&changes);
        auto dialog = std::make_unique<OfisFormDialog>(f, OfisFormDialog::Gonderen{});
        qApp->removeEventFilter(&changes);
        // Read before the dialog is destroyed: the search goes through its live children.
        const auto [which, most] = changes.most(dialog.get());
        dialog.reset();
        qApp->setStyleSheet(before);
        // Checked after the old sheet is back. A failed check returns at once, and earlier it
        // would leave the test's sheet on the application.
        QVERIFY2(most <= 2, qPrintable(QStringLiteral("%1 styled %2 times").arg(which).arg(most)));
    }

    // The same for a page: its day chips, summary cards and filter chips
    // were built apart and attached several levels up, each carrying a sheet
    // of its own, so the timetable's chips were styled eight times and the
    // summary cards' labels eleven before the page was in the home (the
    // buttons and labels are what a restyle costs most on). Now each is
    // styled when made, when given a sheet of its own, and in the home.
    void pageWidgetsStyledOnce_data()
    {
        QTest::addColumn<QString>("page");
        for (const char *page : {"timetable", "vehicles", "homework"})
            QTest::addRow("%s", page) << QString::fromLatin1(page);
    }
    void pageWidgetsStyledOnce()
    {
        QFETCH(QString, page);
        // Holds functions and not pages, so just the page under test is built, and it is built
        // while the counter is installed.
        const QHash<QString, std::function<QWidget *()>> make{
            {QStringLiteral("timetable"), [] { return new KurumDersProgramiView; }},
            {QStringLiteral("vehicles"), [] { return new KurumAracView; }},
            {QStringLiteral("homework"), [] { return new KurumOdevlerView; }},
        };
        StyleChanges changes;
        QWidget home; // where the home puts a page it has built
        const QString before = qApp->styleSheet();
        if (before.isEmpty())
            qApp->setStyleSheet(QStringLiteral("QLabel { }"));
        qApp->installEventFilter(&changes);
        QWidget *w = make.value(page)();
        // The move into the home is part of what is measured: under a style sheet it styles the
        // whole subtree once more.
        w->setParent(&home);
        qApp->removeEventFilter(&changes);
        // Buttons and labels are counted apart, so a failure names the worst of each. The counts
        // are taken before `w` is deleted.
        const auto [button, buttons] = changes.most<QPushButton>(w);
        const auto [label, labels] = changes.most<QLabel>(w);
        delete w;
        qApp->setStyleSheet(before);
        QVERIFY2(buttons <= 3, qPrintable(QStringLiteral("%1 styled %2 times").arg(button).arg(buttons)));
        QVERIFY2(labels <= 3, qPrintable(QStringLiteral("%1 styled %2 times").arg(label).arg(labels)));
    }

    // A page the home switches to is made where it stands: built apart and
    // moved in, every widget it had styled was styled again with its whole
    // subtree on the way.
    void pagesSwitchedInAreNotStyledAgain_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("vehicles") << 43;
        QTest::newRow("timetable") << 20;
        QTest::newRow("tracking") << 56;
        QTest::newRow("dashboard") << 0;
        QTest::newRow("profile") << 3;
        QTest::newRow("features") << 18;
        QTest::newRow("question bank") << 61;
        QTest::newRow("students") << 5;
        QTest::newRow("counsellors") << 6;
        QTest::newRow("parents") << 11;
        QTest::newRow("teachers") << 19;
    }
    void pagesSwitchedInAreNotStyledAgain()
    {
        QFETCH(int, index);
        AppTheme::apply(AppTheme::lightTheme());
        ornekSatirlar();
        // The home opens on a page that is not among the rows, so each row is a real switch and
        // not a second look at the page already shown.
        const auto home = openHome(44, 1400, 800);
        QTRY_VERIFY(home->shell()->layout() == RoleHomeShell::Layout::wide);
        StyleChanges changes;
        // Installed once the home is up and laid out, so what is counted belongs to the switch.
        qApp->installEventFilter(&changes);
        KurumAuthController::bul()->changeTabDesktop(index);
        QWidget *page = home->shell()->currentPage();
        QVERIFY(page);
        QTRY_VERIFY(page->isVisible());
        qApp->removeEventFilter(&changes);
        // The floating button is made apart and handed to the page's frame.
        changes.counts.remove(page->findChild<QPushButton *>(QStringLiteral("yuzenButon")));
        // A sheet of a widget's own, or of one it sits in, styles it again
        // when it is set: that is the sheet's cost, not the move's.
        for (const QWidget *w : page->findChildren<QWidget *>()) {
            // Walks from the widget up to the page, the page itself not included. A sheet found on
            // the way takes the widget out of the count; a sheet on the page does not, so the page
            // cannot excuse its whole content.
            for (const QWidget *p = w; p && p != page; p = p->parentWidget()) {
                if (!p->styleSheet().isEmpty()) {
                    changes.counts.remove(w);
                    break;
                }
            }
        }
        // Under the application's sheet a widget made in place is styled
        // when made and when first shown; moved in, a third time.
        const auto [which, most] = changes.most(page);
        QVERIFY2(most <= 2, qPrintable(QStringLiteral("%1 styled %2 times").arg(which).arg(most)));
    }

    // The profile's logout button is as high whether the home opens on the
    // profile or is switched to it, on either side of 1024 px: its height no
    // longer hangs on when its own sheet is read against its polish.
    void profileLogoutKeepsItsHeight_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1400;
        QTest::newRow("narrow") << 900;
    }
    void profileLogoutKeepsItsHeight()
    {
        QFETCH(int, width);
        AppTheme::apply(AppTheme::lightTheme());
        ornekSatirlar();
        // Measures in a home of its own, which is gone on return, so the two ways to the page do
        // not share state. It gives -1 when the page or the button does not appear and -2 when the
        // button does not reach its own height, and both fail the check against 55.
        const auto yukseklik = [&](bool gecis) {
            const auto home = openHome(gecis ? 44 : 3, width, 800);
            const auto sayfa = [&] { return home->shell()->currentPage(); };
            if (gecis) {
                if (!QTest::qWaitFor([&] { return sayfa() && sayfa()->isVisible(); }))
                    return -1;
                KurumAuthController::bul()->changeTabDesktop(3);
            }
            // The profile shown, not the page before it.
            QPushButton *cikis = nullptr;
            // The button is looked up again on each poll, as the profile may not exist yet; until
            // the profile is on screen the result stays null.
            const bool gorundu = QTest::qWaitFor([&] {
                const QWidget *profil = home->findChild<QWidget *>(QStringLiteral("kurumProfil"));
                cikis = profil && profil->isVisible() ? profil->findChild<QPushButton *>(QStringLiteral("bolumDugmesi")) : nullptr;
                return cikis && cikis->isVisible();
            });
            if (!gorundu)
                return -1;
            // Once the page's layout has given it its own height.
            return QTest::qWaitFor([&] { return cikis->height() == cikis->sizeHint().height(); }, 2000) ? cikis->height()
                                                                                                       : -2;
        };
        const int acilista = yukseklik(false);
        // The first measurement is held to a fixed number. Comparing the two alone would also pass
        // if both failed with the same -1.
        QCOMPARE(acilista, 55);
        QCOMPARE(yukseklik(true), acilista);
    }

    void vehiclesInsideTheHome_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("500") << 500;
        QTest::newRow("900") << 900;
        QTest::newRow("1400") << 1400;
    }
    // Inside the home the vehicles page stands under the home's header
    // alone, its actions in the row above the body, its own bar never built.
    void vehiclesInsideTheHome()
    {
        QFETCH(int, width);
        ornekSatirlar();
        const auto home = openHome(43, width, 800);
        QTRY_VERIFY(home->shell()->layout() != RoleHomeShell::Layout::none);
        KurumAracView *page = nullptr;
        QTRY_VERIFY((page = home->findChild<KurumAracView *>()) && page->isVisible());
        QTRY_VERIFY(!page->controller()->yukleniyor());
        auto *frame = page->findChild<AppShell *>();
        QVERIFY(frame && frame->isInShell());
        // Counted over the whole home: a bar of the page's own would make it two.
        QCOMPARE(HomeTestSupport::shownHeaders(home.get()).size(), 1);
        QCOMPARE(frame->findChild<AppGradientAppBar *>(), nullptr);
        QVERIFY(frame->actionRow() && frame->actionRow()->isVisible());
        TestSupport::saveScreenshot(home.get(), QStringLiteral("ofis_arac_home"), width, 800);
    }

    // The vehicles page searches the loaded vehicles by plate, make, model
    // and driver, capitals alike, without asking the service.
    void vehicleSearch_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("plakalar");
        QTest::newRow("plate") << "34 nvl" << QStringList{QStringLiteral("34 NVL 043")};
        QTest::newRow("driver") << "HASAN" << QStringList{QStringLiteral("34 NVL 043")};
        // The words stand in two different fields, the make and the model, so the search has to
        // look across them.
        QTest::newRow("make and model") << "mercedes sprinter" << QStringList{QStringLiteral("06 OKL 12")};
        // In Turkish the small letter of "I" is dotless, so lowering just one side by Turkish
        // rules would miss "Isuzu"; the typed capitals have to find it.
        QTest::newRow("capital I") << "ISUZU" << QStringList{QStringLiteral("16 KMY 90")};
        QTest::newRow("none") << "tesla" << QStringList{};
    }
    void vehicleSearch()
    {
        QFETCH(QString, metin);
        QFETCH(QStringList, plakalar);
        ornekSatirlar();
        KurumAracView page;
        page.resize(900, 800);
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor() && page.model()->rowCount() == 4; }));
        const auto before = requestsTo(kArac).size();
        QTest::keyClicks(page.arama(), metin);
        QStringList shown;
        QVERIFY(QTest::qWaitFor([&] {
            // The list is collected afresh on each poll, since the rows may follow the typing with
            // a delay and go through narrower and wider results on the way.
            shown.clear();
            for (int i = 0; i < page.model()->rowCount(); ++i)
                shown << page.model()->kart(i).baslik;
            return shown == plakalar;
        }));
        // The same number of requests as before the typing shows that the search worked on the
        // loaded rows.
        QCOMPARE(requestsTo(kArac).size(), before);
        if (plakalar.isEmpty()) {
            auto *bos = page.findChild<EmptyState *>(QStringLiteral("bosDurum"));
            QVERIFY(bos && bos->isVisible());
            QCOMPARE(bos->message(), QStringLiteral("Araç bulunamadı"));
        }
    }

    // F5 on the record page asks the service again; the search keeps its
    // text and narrows the new rows.
    void vehiclesF5AsksAgain()
    {
        ornekSatirlar();
        KurumAracView page;
        page.resize(900, 800);
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor() && page.model()->rowCount() == 4; }));
        QTest::keyClicks(page.arama(), QStringLiteral("ford"));
        QTRY_COMPARE(page.model()->rowCount(), 1);
        const auto before = requestsTo(kArac, QStringLiteral("listele")).size();
        QTest::keyClick(&page, Qt::Key_F5);
        // A new request proves that F5 reached the service. The wait for the end of the load
        // follows, so the row checked below is from the new reply.
        QTRY_VERIFY(requestsTo(kArac, QStringLiteral("listele")).size() > before);
        QTRY_VERIFY(!page.controller()->yukleniyor());
        QCOMPARE(page.arama()->text(), QStringLiteral("ford"));
        QCOMPARE(page.model()->rowCount(), 1);
        QCOMPARE(page.model()->kart(0).baslik, QStringLiteral("34 NVL 043"));
        for (const int width : {500, 900, 1400})
            TestSupport::saveScreenshot(&page, QStringLiteral("ofis_arac_arama"), width, 800);
    }

    // A controller page inside the home gives its actions to the row above
    // the body; its "Yenile" there asks the service again.
    void controllerPageActionsInsideTheHome()
    {
        ornekSatirlar();
        const auto home = openHome(25, 900, 800);
        KurumDuyurularView *page = nullptr;
        QTRY_VERIFY((page = home->findChild<KurumDuyurularView *>()) && page->isVisible());
        QTRY_VERIFY(!page->controller()->yukleniyor());
        auto *frame = page->findChild<AppShell *>();
        QVERIFY(frame && frame->isInShell());
        QWidget *row = frame->actionRow();
        QVERIFY(row && row->isVisible());
        auto *yenile = row->findChild<QToolButton *>(QStringLiteral("yenileDugmesi"));
        QVERIFY(yenile && yenile->isVisible());
        // Counted once the page has finished loading, so growth after this comes from the press.
        const auto before = requestsTo(QStringLiteral("kurum/kurum/kurum_iletisim.php")).size();
        yenile->click();
        QTRY_VERIFY(requestsTo(QStringLiteral("kurum/kurum/kurum_iletisim.php")).size() > before);
    }

    // A list page in the home answers F5 and, where it lists rows, offers
    // "Yenile" (a plain page without a header card in a row at its top):
    // each asks the service again. The profile answers F5 alone.
    void listPagesRefresh_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("yenileVar");
        QTest::newRow("branches") << 13 << "kurum/kurum/kurum_subeler.php" << true;
        QTest::newRow("facilities") << 41 << "kurum/kurum/kurum_tesisler.php" << true;
        QTest::newRow("profile") << 3 << "kurum/kurum/kurumlar.php" << false;
    }
    void listPagesRefresh()
    {
        QFETCH(int, index);
        QFETCH(QString, path);
        QFETCH(bool, yenileVar);
        const auto home = openHome(index, 900, 800);
        OfisSayfaView *page = nullptr;
        QTRY_VERIFY((page = gorunenSayfa(home.get())));
        QTRY_VERIFY(!page->controller()->yukleniyor());
        // Lets requests that are still under way go out before they are counted; otherwise one of
        // them could pass for the answer to F5.
        settle(5);
        auto before = requestsTo(path).size();
        QTest::keyClick(page, Qt::Key_F5);
        QTRY_VERIFY(requestsTo(path).size() > before);
        QTRY_VERIFY(!page->controller()->yukleniyor());
        auto *yenile = page->findChild<QToolButton *>(QStringLiteral("yenileDugmesi"));
        // Covers both ways of having no button: not made at all, or made and hidden.
        QCOMPARE(yenile != nullptr && yenile->isVisible(), yenileVar);
        if (!yenileVar)
            return;
        settle(5);
        // Counted again, since F5 has raised the number and the button has to add to it by itself.
        before = requestsTo(path).size();
        yenile->click();
        QTRY_VERIFY(requestsTo(path).size() > before);
    }

    // A page shown again in the home asks the service again; its rows stay
    // on screen meanwhile, and a reload that fails says "Hata".
    void shownAgainAsksAgain_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("path");
        QTest::newRow("documents") << 36 << "kurum/kurum/kurum_kurumsal.php";
        QTest::newRow("meetings") << 37 << "kurum/kurum/kurum_kurumsal.php";
        QTest::newRow("digital resources") << 49 << "kurum/kurum/kurum_dijital.php";
        QTest::newRow("career") << 52 << "kurum/kurum/kurum_kariyer.php";
    }
    void shownAgainAsksAgain()
    {
        QFETCH(int, index);
        QFETCH(QString, path);
        ornekSatirlar();
        const auto home = openHome(index, 900, 800);
        OfisSayfaView *page = nullptr;
        QTRY_VERIFY((page = home->findChild<OfisSayfaView *>()) && page->isVisible());
        QTRY_VERIFY(!page->controller()->yukleniyor() && page->model()->rowCount() > 0);
        const int rows = page->model()->rowCount();

        // From here on the endpoint fails. Rows seen after the return can therefore not come from
        // a new reply; they are the ones kept.
        service->respond(path, [](const FakeService::Request &) {
            return FakeService::json(Json{{"success", false}, {"message", "Sunucu bakımda"}}, 503);
        });
        auto auth = KurumAuthController::bul();
        // Leaving the page may hide it or destroy it. The guarded pointer lets the wait below
        // accept either.
        const QPointer<OfisSayfaView> first(page);
        auth->changeTabDesktop(0);
        QTRY_VERIFY(!first || !first->isVisible());
        settle();
        const auto before = requestsTo(path).size();
        const auto shown = notifier->snackbars().size();

        auth->changeTabDesktop(index);
        // Looked up anew, because the page shown on return need not be the object that was there
        // before.
        const auto shownPage = [&] {
            for (OfisSayfaView *p : home->findChildren<OfisSayfaView *>()) {
                if (p->isVisible())
                    return p;
            }
            return static_cast<OfisSayfaView *>(nullptr);
        };
        QTRY_VERIFY((page = shownPage()));
        QTRY_VERIFY(requestsTo(path).size() > before);
        // Checked as soon as the request has gone out, and again after the failure, so the rows
        // may vanish neither during the load nor at its end.
        QCOMPARE(page->model()->rowCount(), rows);
        QTRY_VERIFY(!page->controller()->yukleniyor());
        // The number of messages has to grow first; the last message alone could be an older one.
        QTRY_VERIFY(notifier->snackbars().size() > shown);
        QCOMPARE(lastSnackbar(), QStringLiteral("Hata|Sunucu bakımda"));
        QCOMPARE(page->model()->rowCount(), rows);
        auto *failure = page->findChild<EmptyState *>(QStringLiteral("errorState"));
        QVERIFY(!failure || !failure->isVisible());
    }

    // The vehicles page's filter chips, in the home under the application's
    // theme, write in the kit's 12 px as the other chip rows do.
    void filterChipsTakeTheKitsFont()
    {
        AppTheme::apply(AppTheme::lightTheme());
        ornekSatirlar();
        const auto home = openHome(43, 900, 800);
        KurumAracView *page = nullptr;
        QTRY_VERIFY((page = home->findChild<KurumAracView *>()) && page->isVisible());
        QTRY_VERIFY(!page->controller()->yukleniyor());
        const QList<AtlasChip *> chips = page->findChildren<AtlasChip *>();
        QVERIFY(chips.size() >= 4);
        for (AtlasChip *chip : chips) {
            // The sheet's font reaches a widget when it is polished, and a chip that has not been
            // shown may still be waiting for that.
            chip->ensurePolished();
            QCOMPARE(chip->font().pixelSize(), 12);
        }
        // A chosen chip is drawn in another state, so its size is checked again: the rule for that
        // state must not bring a font size of its own.
        chips.at(1)->click();
        QTRY_VERIFY(chips.at(1)->isSelected());
        QCOMPARE(chips.at(1)->font().pixelSize(), 12);
    }

    void screenshots()
    {
        ornekSatirlar();
        const QList<std::pair<QString, std::function<QWidget *()>>> pages = {
            {QStringLiteral("ofis_arac"), [] { return new KurumAracView; }},
            {QStringLiteral("ofis_odevler"), [] { return new KurumOdevlerView; }},
            {QStringLiteral("ofis_belgeler"), [] { return new KurumBelgelerView; }},
            {QStringLiteral("ofis_dijital"), [] { return new KurumDijitalView; }},
            {QStringLiteral("ofis_duyurular"), [] { return new KurumDuyurularView; }},
            {QStringLiteral("ofis_etkinlikler"), [] { return new KurumEtkinliklerView; }},
            {QStringLiteral("ofis_toplantilar"), [] { return new KurumToplantilarView; }},
        };
        for (const auto &[name, make] : pages) {
            // These pages have no parent, so the pointer owns each one and destroys it before the
            // next is made.
            std::unique_ptr<QWidget> page(make());
            page->show();
            settle(40);
            for (const int width : {500, 900, 1400})
                TestSupport::saveScreenshot(page.get(), name, width, 800);
        }
        Form f = KurumAracView::sayfa().formlar.value(QStringLiteral("ekle")).form;
        // The sender is left empty because the dialog is shown for its picture and not confirmed.
        OfisFormDialog d(f, {});
        d.show();
        settle(5);
        TestSupport::saveScreenshot(&d, QStringLiteral("ofis_arac_formu"));
    }
};

// The class is declared in a .cpp, so its generated meta-object code has to be included in the
// same file, after the class; without that include the test would not link.
NUVELA_REGISTER_TEST(OfisSayfalariTest);
#include "ofis_sayfalari_test.moc"
