/*
 * Keeps a day's roll call for the chosen branch and class, the list of absence records and a
 * monthly summary, and sends the changes made to them. The constructor registers the reads under
 * list names, and the load methods start them with the current selection as parameter. Writes
 * share one prepared Gonderim and load the roll call again once they succeed. m_hazirYoklama holds
 * the selection of the last roll call that arrived, and writes that start from roll call rows or
 * students are refused while it differs from the current selection. A selection must therefore be
 * stored before its load is started.
 */
#include "kurum_devamsizlik_controller.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "core/logging/dev_log.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "services/api_services/kurum_api_service.h"
#include "services/api_services/kurum_egitim_api_service.h"
#include "theme/renkler.h"
#include "widgets/icons/glyphs.h"

#include <QLocale>

namespace {
using Baglam = Ofis::Baglam;
const QString kKanal = QStringLiteral("Devamsizlik");
const QString kGecersizOgrenci = QStringLiteral("Öğrenci kimliği okunamadı.");
const QString kGecersizKayit = QStringLiteral("Kayıt kimliği okunamadı.");

// Describes a read that gets its parameters with each iste call, unlike the branch read, which
// needs only the institution. The source is the answer's data unless the caller says otherwise;
// the summary passes butun.
Ofis::Okuma
istenen(const QString &liste, Ofis::Okuma::Parametreli p, Ofis::Kaynak kaynak = Ofis::Kaynak::data)
{
    Ofis::Okuma o;
    o.liste = liste;
    o.parametreli = std::move(p);
    o.kaynak = kaynak;
    return o;
}

// yoklamaParametresi leaves sube_id and sinif_id out when nothing is chosen, so this is also asked
// for keys that are absent.
qint64 parametreUyesi(const Json &p, std::string_view anahtar)
{
    return json::intAt(p, anahtar);
}

// The context of a roll call or of the records: the day, then the branch and
// class only when chosen.
QString tarihOf(const Json &p)
{
    return json::stringAt(p, "tarih");
}


// The common base of the writes here. yenile is off because the callers start the reloads
// themselves, and only after checking that the institution is still the same. mesgul is off so
// that a single row's change does not raise it; the bulk add turns it on again.
Ofis::Gonderim devamsizlikGonderimi(Ofis::Yazma istek)
{
    Ofis::Gonderim g;
    g.istek = std::move(istek);
    g.yenile = false;
    g.mesgul = false;
    g.oturumYok = KurumDevamsizlikController::kOturumYok;
    g.basariBasligi = QStringLiteral("Başarılı ✅");
    g.retBasligi = QStringLiteral("Hata");
    return g;
}

// The sender of a record is the institution itself.
std::optional<QString> ekleyeniKoy(Json &govde)
{
    // Copied in the hazirla step and not where the body is built, because the callers put 0 in
    // both keys at that point.
    govde["ekleyen_id"] = json::intAt(govde, "kurum_id");
    return std::nullopt;
}
} // namespace

// Sick and late share one colour here, so only the icon and the label tell them apart. The same
// four codes stand in kayitDurumlari() and are compared in say(); a new status has to be added in
// all three.
const KodTablosu &KurumDevamsizlikController::yoklamaDurumlari()
{
    static const KodTablosu t = KodTablosu::kodunKendisi({{QStringLiteral("devamsiz"),
                                                           QStringLiteral("Devamsız"),
                                                           QColor(0xC5, 0x6C, 0x5B),
                                                           MaterialIcon::cancel},
                                                          {QStringLiteral("izinli"),
                                                           QStringLiteral("İzinli"),
                                                           QColor(0x6F, 0xA8, 0xB8),
                                                           MaterialIcon::eventBusy},
                                                          {QStringLiteral("hastalikli"),
                                                           QStringLiteral("Hastalıklı"),
                                                           QColor(0xE3, 0xA8, 0x57),
                                                           MaterialIcon::localHospital},
                                                          {QStringLiteral("gecikme"),
                                                           QStringLiteral("Geç Kaldı"),
                                                           QColor(0xE3, 0xA8, 0x57),
                                                           MaterialIcon::schedule}},
                                                         MaterialIcon::checkCircle,
                                                         QColor(0x99, 0xC4, 0x5B));
    return t;
}

// The records' own palette for the same codes: "devamsiz" is C56C5B in the roll call and F44336
// here. durumColor() reads this table, not the roll call's.
const KodTablosu &KurumDevamsizlikController::kayitDurumlari()
{
    static const KodTablosu t = KodTablosu::kodunKendisi({{QStringLiteral("devamsiz"),
                                                           QStringLiteral("Devamsız"),
                                                           QColor(0xF4, 0x43, 0x36),
                                                           MaterialIcon::cancel},
                                                          {QStringLiteral("izinli"),
                                                           QStringLiteral("İzinli"),
                                                           QColor(0x21, 0x96, 0xF3),
                                                           MaterialIcon::eventBusy},
                                                          {QStringLiteral("hastalikli"),
                                                           QStringLiteral("Hastalıklı"),
                                                           QColor(0xFF, 0x98, 0x00),
                                                           MaterialIcon::localHospital},
                                                          {QStringLiteral("gecikme"),
                                                           QStringLiteral("Geç Kaldı"),
                                                           QColor(0xFF, 0xA0, 0x00),
                                                           MaterialIcon::schedule}},
                                                         Fa::circleQuestion,
                                                         QColor(0x9E, 0x9E, 0x9E));
    return t;
}

QColor KurumDevamsizlikController::durumColor(const QString &kod)
{
    return kayitDurumlari().renk(kod);
}

KurumDevamsizlikController::KurumDevamsizlikController()
{
    // The clock is read once, so the chosen day and the summary's month and year cannot fall on
    // two sides of midnight.
    const QDateTime simdi = Clock::now();
    seciliTarih = simdi;
    ozetAy = simdi.date().month();
    ozetYil = simdi.date().year();
    okumalar({{kSubeler,
               [](const Baglam &b) {
                   return KurumApiService::kurumSubeler(b.kurumId);
               }},
              istenen(kSiniflar,
                      [](const Baglam &b, const Json &p) {
                          // The parameter of this read is the bare branch id that loadSiniflar
                          // passes, not an object with keys as in the reads below.
                          return KurumApiService::kurumSiniflar(b.kurumId, json::toInt(p));
                      }),
              istenen(kYoklama,
                      [](const Baglam &b, const Json &p) {
                          return KurumEgitimApiService::sinifDevamsizlik(
                              b.kurumId,
                              tarihOf(p),
                              parametreUyesi(p, "sube_id"),
                              parametreUyesi(p, "sinif_id"));
                      }),
              istenen(kKayitlar,
                      [](const Baglam &b, const Json &p) {
                          return KurumEgitimApiService::devamsizlikListele(
                              b.kurumId,
                              tarihOf(p),
                              parametreUyesi(p, "sube_id"),
                              parametreUyesi(p, "sinif_id"));
                      }),
              istenen(
                  kOzet,
                  [](const Baglam &b, const Json &p) {
                      return KurumEgitimApiService::devamsizlikOzet(
                          b.kurumId, int(parametreUyesi(p, "ay")), int(parametreUyesi(p, "yil")));
                  },
                  Ofis::Kaynak::butun)},
             Sira::birlikte);
    // Counted again on each change of the list, which includes the single row replaced by
    // satiriGuncelle, so the totals move before the reload arrives.
    yoklamaListesi.subscribe(this, [this] { m_sayim = say(yoklamaListesi()); });
    // A tab chosen on the page is a change of mode.
    seciliSekme.subscribe(this, [this] {
        // changeViewMode sets the tab itself; without this flag that write would come back here
        // and start the same load twice. A tab index outside the list falls back to the first
        // mode.
        if (!m_sekmeEsleniyor)
            changeViewMode(modlar().value(seciliSekme(), modlar().front()));
    });
}

// Present is what remains after the four statuses, so a student who came late is not counted as
// present, while a row with no record or with an unknown code is. With 30 rows, 2 absent, 1
// excused, 1 sick and 3 late, mevcut is 30 - 2 - 1 - 1 - 3 = 23.
KurumDevamsizlikController::Sayim KurumDevamsizlikController::say(const Rows &satirlar)
{
    Sayim s;
    s.toplam = int(satirlar.size());
    for (const Json &r : satirlar) {
        const QString d = durum(r);
        s.devamsiz += d == u"devamsiz";
        s.izinli += d == u"izinli";
        s.hasta += d == u"hastalikli";
        s.gec += d == u"gecikme";
    }
    s.mevcut = s.toplam - s.devamsiz - s.izinli - s.hasta - s.gec;
    return s;
}

// The position in this list is the tab index, and the first entry is the mode after a reset.
// Changing the order changes which tab opens which mode.
const QStringList &KurumDevamsizlikController::modlar()
{
    static const QStringList m{
        QStringLiteral("yoklama"), QStringLiteral("kayitlar"), QStringLiteral("ozet")};
    return m;
}

// Notifies only when a failed refresh leaves older rows on screen, where the failure would
// otherwise go unnoticed. With an empty list, or without an error text, nothing is shown from
// here.
void KurumDevamsizlikController::yenilemeHatasi(const QString &ad, bool ok)
{
    if (ok || isClosed())
        return;
    if (const QString h = okumaHatasi(ad); !h.isEmpty() && !liste(ad)().isEmpty())
        OfisBildirim::goster(Ofis::Bildirim::kontrol, OfisBildirim::Tur::hata, h);
}

void KurumDevamsizlikController::onInit()
{
    KurumListeController::onInit();
    arkaPlanda(loadYoklama());
}

// Clears what belongs to the former institution; the chosen day and the summary's period stay. The
// reload is queued, so it starts from the event loop after this call has returned and not in the
// middle of the reset.
void KurumDevamsizlikController::sifirla()
{
    KurumListeController::sifirla();
    seciliSubeId = std::nullopt;
    seciliSinifId = std::nullopt;
    viewMode = modlar().front();
    topluMod = false;
    kayitFiltresi = QString();
    // Makes yoklamaHazir() false, so no row of the former institution can be written until a new
    // roll call has arrived.
    m_hazirYoklama = Json();
    // A new institution starts on its own roll call.
    if (isInitialized() && !isClosed())
        QMetaObject::invokeMethod(
            this, [this] { arkaPlanda(loadYoklama()); }, Qt::QueuedConnection);
}

// Starts a task without waiting for it. The caller goes on at once and does not learn the result,
// so whatever the task reads from the fields must be set before this call.
void KurumDevamsizlikController::arkaPlanda(QCoro::Task<> is)
{
    Guarded::start(std::move(is));
}

// The day as the service receives it, without the time: any hour of 3 March 2025 gives
// "2025-03-03". Two choices within one day therefore count as the same selection.
QString KurumDevamsizlikController::formattedDate() const
{
    return seciliTarih().date().toString(QStringLiteral("yyyy-MM-dd"));
}

QString KurumDevamsizlikController::displayDate() const
{
    return QLocale(QLocale::Turkish, QLocale::Turkey)
        .toString(seciliTarih().date(), QStringLiteral("dd MMMM yyyy"));
}

// Serves both as the request's parameter and as the identity of a selection. A missing id and an
// id of 0 or below are both left out, so they compare equal. Day 2025-03-03 with branch 4 and no
// class gives {"tarih": "2025-03-03", "sube_id": 4}.
Json KurumDevamsizlikController::yoklamaParametresi() const
{
    Json p{{"tarih", json::toStd(formattedDate())}};
    if (seciliSubeId().value_or(0) > 0)
        p["sube_id"] = *seciliSubeId();
    if (seciliSinifId().value_or(0) > 0)
        p["sinif_id"] = *seciliSinifId();
    return p;
}

// Compares contents instead of keeping a flag, so a new day, branch or class makes it false at
// once, without any select method having to reset it. Null means that no roll call has arrived
// since the start or the last reset.
bool KurumDevamsizlikController::yoklamaHazir() const
{
    return !m_hazirYoklama.is_null() && m_hazirYoklama == yoklamaParametresi();
}

// The roll call is loaded in every mode, because the row writes depend on it being ready; the
// records are loaded only while they are shown.
void KurumDevamsizlikController::selectDate(QDateTime tarih)
{
    seciliTarih = std::move(tarih);
    Q_EMIT secimDegisti();
    arkaPlanda(loadYoklama());
    if (viewMode() == u"kayitlar")
        arkaPlanda(loadDevamsizlikKayitlari());
}

void KurumDevamsizlikController::selectSube(std::optional<qint64> subeId)
{
    seciliSubeId = subeId;
    // A class belongs to its branch, so the old one is dropped before loadYoklama builds its
    // parameter; otherwise the new branch would be asked for with the former branch's class. The
    // class list is emptied too, so it does not offer old classes while the new ones load.
    seciliSinifId = std::nullopt;
    siniflar = Rows();
    if (subeId.value_or(0) > 0)
        arkaPlanda(loadSiniflar(*subeId));
    Q_EMIT secimDegisti();
    arkaPlanda(loadYoklama());
    if (viewMode() == u"kayitlar")
        arkaPlanda(loadDevamsizlikKayitlari());
}

void KurumDevamsizlikController::selectSinif(std::optional<qint64> sinifId)
{
    seciliSinifId = sinifId;
    Q_EMIT secimDegisti();
    arkaPlanda(loadYoklama());
    if (viewMode() == u"kayitlar")
        arkaPlanda(loadDevamsizlikKayitlari());
}

// The record filter lasts only within the records and bulk selection only within the roll call;
// leaving the mode drops them. Choosing the current mode again still loads it.
void KurumDevamsizlikController::changeViewMode(const QString &mode)
{
    viewMode = mode;
    if (mode != u"kayitlar")
        kayitFiltresi = QString();
    if (mode != u"yoklama")
        topluMod = false;
    // A mode that is not in modlar() gives -1 and leaves the tab where it is; the chain below then
    // loads the roll call.
    if (const int i = int(modlar().indexOf(mode)); i >= 0 && i != seciliSekme()) {
        m_sekmeEsleniyor = true;
        seciliSekme = i;
        m_sekmeEsleniyor = false;
    }
    if (mode == u"kayitlar")
        arkaPlanda(loadDevamsizlikKayitlari());
    else if (mode == u"ozet")
        arkaPlanda(loadOzet());
    else
        arkaPlanda(loadYoklama());
}

// Sets both parts before the single load, so no request goes out with the new month and the old
// year.
void KurumDevamsizlikController::ozetDonemi(int ay, int yil)
{
    ozetAy = ay;
    ozetYil = yil;
    arkaPlanda(loadOzet());
}

QCoro::Task<> KurumDevamsizlikController::loadSubeler()
{
    return yenile({kSubeler});
}

QCoro::Task<> KurumDevamsizlikController::loadSiniflar(qint64 subeId)
{
    return Guarded::discardResult(iste(kSiniflar, subeId));
}

// Loads the roll call and, on success, records the selection it stands for, which is what opens
// the rows for writing.
QCoro::Task<> KurumDevamsizlikController::loadYoklama()
{
    if (kurumId() <= 0)
        co_return;
    // The task usually runs with nobody awaiting it, so it holds the controller itself until it
    // ends.
    auto self = shared_from_this();
    // Taken once before the wait, since the user may choose another day or class while the answer
    // is on its way.
    const Json p = yoklamaParametresi();
    Mesgul busy = mesgul();
    QCoro::Task<bool> is = iste(kYoklama, p);
    const bool ok = co_await std::move(is);
    if (isClosed())
        co_return;
    // Success alone is not enough: p must also still be the parameter held for this read. If class
    // 3 was asked for and then class 5, the end of the first load must not mark the roll call
    // ready for class 3.
    if (ok && istekParametresi(kYoklama) == p) {
        m_hazirYoklama = p;
        DevLog::write(
            kKanal, QStringLiteral("✅ Yoklama yüklendi: %1 öğrenci").arg(yoklamaListesi().size()));
    } else if (const QString h = okumaHatasi(kYoklama); !h.isEmpty()) {
        DevLog::write(kKanal, QStringLiteral("❌ Yoklama yüklenemedi: %1").arg(h));
        yenilemeHatasi(kYoklama, ok);
    }
}

// Uses the roll call's selection, so both lists stand for the same day, branch and class. The
// closed check after the wait is made inside yenilemeHatasi.
QCoro::Task<> KurumDevamsizlikController::loadDevamsizlikKayitlari()
{
    if (kurumId() <= 0)
        co_return;
    auto self = shared_from_this();
    Mesgul busy = mesgul();
    QCoro::Task<bool> is = iste(kKayitlar, yoklamaParametresi());
    const bool ok = co_await std::move(is);
    yenilemeHatasi(kKayitlar, ok);
}

// A failure is only logged here; unlike the two lists, it does not go through yenilemeHatasi.
QCoro::Task<> KurumDevamsizlikController::loadOzet()
{
    if (kurumId() <= 0)
        co_return;
    auto self = shared_from_this();
    Mesgul busy = mesgul();
    QCoro::Task<bool> is = iste(kOzet, Json{{"ay", ozetAy()}, {"yil", ozetYil()}});
    const bool ok = co_await std::move(is);
    if (isClosed())
        co_return;
    if (ok)
        DevLog::write(kKanal, QStringLiteral("✅ Özet yüklendi"));
    else if (const QString h = okumaHatasi(kOzet); !h.isEmpty())
        DevLog::write(kKanal, QStringLiteral("❌ Özet yüklenemedi: %1").arg(h));
}

// Hands back the load itself instead of starting it in the background, so the caller can wait for
// its end.
QCoro::Task<> KurumDevamsizlikController::gosterileniYenile()
{
    if (viewMode() == u"kayitlar")
        return loadDevamsizlikKayitlari();
    if (viewMode() == u"ozet")
        return loadOzet();
    return loadYoklama();
}

qint64 KurumDevamsizlikController::ogrenciId(const Json &satir)
{
    return Ofis::satirId(satir);
}

// A row whose "devamsizlik" is missing or not an object gives a shared null, so callers need to
// test only is_null(). Otherwise the reference points into satir and must not be used after the
// row is moved or changed.
const Json &KurumDevamsizlikController::kayit(const Json &satir)
{
    static const Json yok;
    const Json &k = json::member(satir, "devamsizlik");
    return k.is_object() ? k : yok;
}

qint64 KurumDevamsizlikController::kayitId(const Json &satir)
{
    return Ofis::satirId(kayit(satir));
}

// An empty text means that the student has no record, which say() counts as present.
QString KurumDevamsizlikController::durum(const Json &satir)
{
    const Json &k = kayit(satir);
    return k.is_null() ? QString() : json::stringAt(k, "durum");
}

void KurumDevamsizlikController::satiriGuncelle(qint64 ogrenci, const Json &yeniKayit)
{
    // Changes a copy and assigns it back, so the list's subscribers run and the totals follow. If
    // the student is no longer in the list, nothing is assigned.
    Rows rows = yoklamaListesi();
    for (Json &r : rows) {
        if (ogrenciId(r) == ogrenci) {
            r["devamsizlik"] = yeniKayit;
            // rows is given away while the loop still runs over it, so the method has to return
            // right after.
            yoklamaListesi = std::move(rows);
            return;
        }
    }
}

// The common path for adding, changing and removing one row's record. An empty yeniDurum means
// removal: the row gets a null record, which kayit() reads as none.
QCoro::Task<bool>
KurumDevamsizlikController::tekDegisim(Json satir, Json govde, Ofis::Yazma istek, QString yeniDurum)
{
    auto self = shared_from_this();
    const Nesil nesil = simdikiNesil();
    const qint64 ogrenci = ogrenciId(satir);
    const qint64 eskiKayit = kayitId(satir);
    // Shared with the answer handler, which may replace it while this task waits. It starts as the
    // existing id: changing record 41 with no id in the answer keeps 41, while an add answered
    // with 87 puts 87 in the row, so a second tap can change or delete it before the reload ends.
    auto yeniKayit = std::make_shared<qint64>(eskiKayit);
    Ofis::Gonderim g = devamsizlikGonderimi(std::move(istek));
    g.sessiz = true;
    // Only the body of an add carries this key; changes and removals go out without a sender.
    if (govde.contains("ekleyen_id"))
        g.hazirla = ekleyeniKoy;
    g.yanit = [yeniKayit](const ApiResponse &r, const Json &) {
        if (const qint64 id = KurumOfisController::yeniId(r); id > 0)
            *yeniKayit = id;
        return QString();
    };
    QCoro::Task<bool> is = gonder(std::move(govde), std::move(g));
    const bool ok = co_await std::move(is);
    // If the institution changed during the wait, the write still counts as done and ok is
    // returned, but the list now belongs to another institution and is left alone.
    if (!ok || !ayniKurum(nesil) || isClosed())
        co_return ok;
    // The row shows its confirmed status at once; the roll call follows.
    satiriGuncelle(ogrenci,
                   yeniDurum.isEmpty() ? Json()
                                       : Json{{"id", *yeniKayit}, {"durum", json::toStd(yeniDurum)}});
    arkaPlanda(loadYoklama());
    co_return true;
}

// A row without a record leads to an add, a row with one to a change of that record by its id.
QCoro::Task<bool> KurumDevamsizlikController::durumDegistir(Json satir, QString yeniDurum)
{
    // Read before satir is moved into tekDegisim.
    const qint64 ogrenci = ogrenciId(satir);
    // With no institution this check is passed over, so the write goes on to gonder, which carries
    // the kOturumYok text for that case.
    if (kurumId() > 0 && !yoklamaHazir())
        co_return false; // the roll call of another context is on its way
    if (kayit(satir).is_null()) {
        if (ogrenci <= 0) {
            OfisBildirim::goster(
                Ofis::Bildirim::kontrol, OfisBildirim::Tur::hata, kGecersizOgrenci);
            co_return false;
        }
        // The day comes from the current selection and not from the row, so the check above is
        // what keeps a row of one day from being written to another.
        Json govde{{"kurum_id", 0},
                   {"ogrenci_id", ogrenci},
                   {"tarih", json::toStd(formattedDate())},
                   {"durum", json::toStd(yeniDurum)},
                   {"ekleyen_id", 0}};
        QCoro::Task<bool> is = tekDegisim(
            std::move(satir),
            std::move(govde),
            [](const Json &b) { return KurumEgitimApiService::devamsizlikEkle(b); },
            yeniDurum);
        co_return co_await std::move(is);
    }
    const qint64 id = kayitId(satir);
    if (id <= 0) {
        OfisBildirim::goster(Ofis::Bildirim::kontrol, OfisBildirim::Tur::hata, kGecersizKayit);
        co_return false;
    }
    Json govde{{"kurum_id", 0}, {"id", id}, {"durum", json::toStd(yeniDurum)}};
    QCoro::Task<bool> is = tekDegisim(
        std::move(satir),
        std::move(govde),
        [](const Json &b) { return KurumEgitimApiService::devamsizlikGuncelle(b); },
        yeniDurum);
    const bool ok = co_await std::move(is);
    if (ok)
        DevLog::write(
            kKanal,
            QStringLiteral("✅ Durum güncellendi: id=%1, yeniDurum=%2").arg(id).arg(yeniDurum));
    co_return ok;
}

// Any existing record is removed, whatever its status: a tap on an excused student deletes the
// excuse and does not turn it into an absence. Without a record the student is marked "devamsiz".
QCoro::Task<bool> KurumDevamsizlikController::toggleDevamsizlik(Json satir)
{
    const qint64 ogrenci = ogrenciId(satir);
    if (kayit(satir).is_null()) {
        QCoro::Task<bool> is = durumDegistir(std::move(satir), QStringLiteral("devamsiz"));
        const bool ok = co_await std::move(is);
        if (ok)
            DevLog::write(
                kKanal,
                QStringLiteral("✅ Devamsızlık eklendi: ogrenci=%1, durum=devamsiz").arg(ogrenci));
        co_return ok;
    }
    // Needed only on the removal path, since durumDegistir makes the same check for the add.
    if (kurumId() > 0 && !yoklamaHazir())
        co_return false;
    const qint64 id = kayitId(satir);
    if (id <= 0) {
        OfisBildirim::goster(Ofis::Bildirim::kontrol, OfisBildirim::Tur::hata, kGecersizKayit);
        co_return false;
    }
    QCoro::Task<bool> is = tekDegisim(
        std::move(satir),
        Json{{"kurum_id", 0}, {"id", id}},
        [](const Json &b) {
            return KurumEgitimApiService::devamsizlikSil(json::intAt(b, "kurum_id"),
                                                         json::intAt(b, "id"));
        },
        QString());
    const bool ok = co_await std::move(is);
    if (ok)
        DevLog::write(kKanal, QStringLiteral("✅ Devamsızlık kaldırıldı: ogrenci=%1").arg(ogrenci));
    co_return ok;
}

QCoro::Task<bool> KurumDevamsizlikController::topluDevamsizlikEkle(QList<qint64> ogrenciIds,
                                                                   QString yeniDurum)
{
    if (ogrenciIds.isEmpty()) {
        OfisBildirim::goster(Ofis::Bildirim::kontrol, OfisBildirim::Tur::hata, kSecimYok);
        co_return false;
    }
    // One unreadable id rejects the whole selection before anything is sent, so a bulk add is not
    // sent for just part of the chosen students.
    if (std::any_of(ogrenciIds.begin(), ogrenciIds.end(), [](qint64 id) { return id <= 0; })) {
        OfisBildirim::goster(Ofis::Bildirim::kontrol, OfisBildirim::Tur::hata, kGecersizOgrenci);
        co_return false;
    }
    if (kurumId() > 0 && !yoklamaHazir())
        co_return false;
    auto self = shared_from_this();
    const Nesil nesil = simdikiNesil();
    Json ids = Json::array();
    for (qint64 id : ogrenciIds)
        ids.push_back(id);
    Json govde{{"kurum_id", 0},
               {"ogrenci_ids", std::move(ids)},
               {"tarih", json::toStd(formattedDate())},
               {"durum", json::toStd(yeniDurum)},
               {"ekleyen_id", 0}};
    Ofis::Gonderim g = devamsizlikGonderimi(
        [](const Json &b) { return KurumEgitimApiService::topluDevamsizlikEkle(b); });
    g.mesgul = true;
    g.hazirla = ekleyeniKoy;
    // Builds the message from the service's counts: 12 added and 3 skipped gives "12 kayıt
    // eklendi, 3 mevcut kayıt atlandı"; with none skipped the second part is left out.
    g.yanit = [](const ApiResponse &r, const Json &) {
        const qint64 eklenen = json::toInt(r.member("eklenen"));
        const qint64 atlanan = json::toInt(r.member("atlanan"));
        QString metin = QStringLiteral("%1 kayıt eklendi").arg(eklenen);
        if (atlanan > 0)
            metin += QStringLiteral(", %1 mevcut kayıt atlandı").arg(atlanan);
        return metin;
    };
    QCoro::Task<bool> is = gonder(std::move(govde), std::move(g));
    const bool ok = co_await std::move(is);
    // No row is changed locally here, because the answer is read only for counts and not for which
    // students were skipped; the reload brings the real state.
    if (ok && ayniKurum(nesil) && !isClosed())
        arkaPlanda(loadYoklama());
    co_return ok;
}

// Deletes by the record's own id, which does not depend on the chosen day or class, so the roll
// call need not be ready.
QCoro::Task<bool> KurumDevamsizlikController::devamsizlikSil(qint64 id)
{
    if (id <= 0) {
        OfisBildirim::goster(Ofis::Bildirim::kontrol, OfisBildirim::Tur::hata, kGecersizKayit);
        co_return false;
    }
    auto self = shared_from_this();
    const Nesil nesil = simdikiNesil();
    Ofis::Gonderim g = devamsizlikGonderimi([](const Json &b) {
        return KurumEgitimApiService::devamsizlikSil(json::intAt(b, "kurum_id"),
                                                     json::intAt(b, "id"));
    });
    g.basari = QStringLiteral("Devamsızlık kaydı silindi");
    QCoro::Task<bool> is = gonder(Json{{"kurum_id", 0}, {"id", id}}, std::move(g));
    const bool ok = co_await std::move(is);
    if (ok && ayniKurum(nesil) && !isClosed()) {
        // The deleted record may stand in both lists, so both are read again, whichever mode is
        // shown.
        arkaPlanda(loadYoklama());
        arkaPlanda(loadDevamsizlikKayitlari());
    }
    co_return ok;
}
