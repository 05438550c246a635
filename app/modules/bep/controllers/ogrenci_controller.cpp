/*
 * Keeps the student list in step with the database and the search text, and tells the user how
 * saves and deletes ended. Changes of arama restart a timer whose timeout reloads the list as a
 * search; onInit(), the database's hazir signal and kaydet() ask for a full reload. Two lists are
 * kept: ogrenciler is what the search shows, while m_tumu holds every student so that
 * listedenGetir() works under an active search.
 */
#include "ogrenci_controller.h"

#include "core/guarded.h"
#include "core/user_notifier.h"
#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/data/api/bep_hatasi.h"
#include "modules/bep/data/database/app_database.h"
#include "modules/bep/data/services/ogrenci_service.h"

using namespace Qt::StringLiterals;

namespace bep {

namespace {
const QString kOgrenciKaynak = u"OgrenciController"_s;
constexpr auto kOgrenciKat = LogKategori::controller;

void bildir(UserNotifier::Kind tur,
            const QString &baslik,
            const QString &mesaj,
            const char *renk,
            int sureMs)
{
    UserNotifier::Snackbar s;
    s.kind = tur;
    s.title = baslik;
    s.message = mesaj;
    s.duration = std::chrono::milliseconds(sureMs);
    s.background = QColor(QLatin1StringView(renk));
    s.foreground = Qt::white;
    UserNotifier::show(s);
}
} // namespace

OgrenciController::OgrenciController(std::shared_ptr<OgrenciService> service)
    : m_service(std::move(service))
{
    // Single shot, restarted on each change: three letters typed 100 ms apart give one reload, 300
    // ms after the third.
    m_aramaZamanlayici.setSingleShot(true);
    m_aramaZamanlayici.setInterval(std::chrono::milliseconds(300));
    connect(&m_aramaZamanlayici, &QTimer::timeout, this, [this] { Guarded::start(yukle(true)); });
}

void OgrenciController::onInit()
{
    Guarded::start(yukle());
    connect(AppDatabase::instance().get(), &AppDatabase::hazir, this, [this] {
        Guarded::start(yukle());
    });
    arama.subscribe(this, [this] { m_aramaZamanlayici.start(); });
}

QCoro::Task<> OgrenciController::yukle()
{
    return yukle(false);
}

QCoro::Task<> OgrenciController::yukle(bool aramadan)
{
    yukleniyor = true;
    hata = std::nullopt;
    logger().info(kOgrenciKaynak, u"Öğrenci listesi yükleniyor"_s, kOgrenciKat);
    // A search only filters: the whole list of the last load stands for the
    // empty search and for names, as every change of a student here loads
    // it again.
    const bool tumuGecerli = aramadan && m_tumuYuklendi;
    // Cleared until this load succeeds, so that after a failed load, or during a running one, the
    // next load reads the whole list from the database again.
    m_tumuYuklendi = false;
    try {
        const QString aranan = arama();
        const bool bos = aranan.trimmed().isEmpty();
        QList<Ogrenci> liste;
        // An empty search after a good load reuses m_tumu without a query, and a search with text
        // then costs one. A full load under an active search costs two, one for each list.
        if (bos && tumuGecerli)
            liste = m_tumu;
        else
            liste = co_await m_service->listele(aranan);
        // Names are looked up in the whole list, never in the search result.
        if (bos)
            m_tumu = liste;
        else if (!tumuGecerli)
            m_tumu = co_await m_service->listele();
        m_tumuYuklendi = true;
        // Counts the list shown, not all students, and is read before liste is moved away.
        toplam = int(liste.size());
        ogrenciler = std::move(liste);
    } catch (const std::exception &e) {
        logger().hata(kOgrenciKaynak, u"Öğrenci listesi yüklenemedi"_s, hataMetni(e), kOgrenciKat);
        hata = u"Öğrenciler yüklenirken hata oluştu"_s;
    }
    yukleniyor = false;
}

std::optional<Ogrenci> OgrenciController::listedenGetir(qint64 id) const
{
    for (const QList<Ogrenci> *liste : {&ogrenciler(), &m_tumu})
        for (const Ogrenci &o : *liste)
            if (o.id == id)
                return o;
    return std::nullopt;
}

QCoro::Task<std::optional<Ogrenci>> OgrenciController::getir(qint64 id)
{
    co_return co_await m_service->detay(id);
}

QCoro::Task<std::optional<qint64>> OgrenciController::kaydet(Ogrenci ogrenci)
{
    qint64 id = 0;
    try {
        id = co_await m_service->kaydet(ogrenci);
    } catch (const std::exception &e) {
        logger().hata(kOgrenciKaynak, u"Öğrenci kaydedilemedi"_s, hataMetni(e), kOgrenciKat);
        bildir(UserNotifier::Kind::error, u"Kayıt başarısız"_s, hataMetni(e), "#D64545", 4000);
        co_return std::nullopt;
    }
    // yukle() handles its own std::exception, so a failed reload still ends in the success message
    // and the returned id: the save itself has gone through.
    co_await yukle();
    bildir(UserNotifier::Kind::success,
           ogrenci.id ? u"Öğrenci güncellendi"_s : u"Öğrenci başarıyla eklendi"_s,
           ogrenci.adSoyad + u"  •  " + kademe::etiket(ogrenci.kademe),
           "#2EAD66",
           3000);
    co_return id;
}

QCoro::Task<> OgrenciController::sil(qint64 id)
{
    try {
        co_await m_service->sil(id);
    } catch (const std::exception &e) {
        logger().hata(kOgrenciKaynak, u"Öğrenci silinemedi"_s, hataMetni(e), kOgrenciKat);
        bildir(UserNotifier::Kind::error, u"Silme başarısız"_s, hataMetni(e), "#D64545", 4000);
        co_return;
    }
    // No reload here: the row is taken out of both lists by hand. Left in m_tumu, the deleted
    // student would still be found by listedenGetir() and would come back when the search is
    // emptied.
    ogrenciler.update([id](QList<Ogrenci> &liste) {
        liste.removeIf([id](const Ogrenci &o) { return o.id == id; });
    });
    m_tumu.removeIf([id](const Ogrenci &o) { return o.id == id; });
    toplam = int(ogrenciler().size());
    bildir(UserNotifier::Kind::info,
           u"Öğrenci silindi"_s,
           u"Kayıt başarıyla kaldırıldı"_s,
           "#003282",
           3000);
}

} // namespace bep
