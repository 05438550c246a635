/*
 * Fills the home page summary by running six queries one after another, with the progress visible
 * through Rx values. yenile() sends each query through adim(), which moves aktifAdim and marks the
 * finished step, while ilerleme() turns the same step flags into a fraction. The summary is
 * replaced only after the sixth query, so a failed load leaves the previous one in place.
 */
#include "dashboard_controller.h"

#include "core/guarded.h"
#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/data/api/bep_hatasi.h"
#include "modules/bep/data/database/app_database.h"
#include "modules/bep/data/services/bep_service.h"
#include "modules/bep/data/services/ogrenci_service.h"

using namespace Qt::StringLiterals;

namespace bep {

DashboardController::DashboardController(std::shared_ptr<OgrenciService> ogrenciService,
                                         std::shared_ptr<BepService> bepService)
    : m_ogrenciService(std::move(ogrenciService))
    , m_bepService(std::move(bepService))
{
    // The order is fixed: yenile() addresses these steps by index 0 to 5, so a title added,
    // removed or moved here needs the same change there.
    for (const char16_t *baslik :
         {u"Öğrenci sayısı hesaplanıyor", u"Toplam BEP sayısı", u"Aktif BEP sayısı", u"Taslak BEP sayısı",
          u"Tamamlanmış BEP sayısı", u"Son BEP kayıtları getiriliyor"})
        m_adimlar.push_back(std::make_unique<YuklemeAdimi>(QString::fromUtf16(baslik)));
}

void DashboardController::onInit()
{
    Guarded::start(yenile());
    connect(AppDatabase::instance().get(), &AppDatabase::hazir, this, [this] {
        Guarded::start(yenile());
    });
}

template<typename F>
auto DashboardController::adim(int indeks, F is) -> QCoro::Task<typename std::invoke_result_t<F>::value_type>
{
    aktifAdim = indeks;
    // If the query throws, the next line is skipped: the step stays unfinished and the exception
    // goes on to yenile().
    auto sonuc = co_await is();
    m_adimlar[size_t(indeks)]->tamam = true;
    co_return sonuc;
}

QCoro::Task<> DashboardController::yenile()
{
    yukleniyor = true;
    aktifAdim = 0;
    for (const auto &a : m_adimlar)
        a->tamam = false;
    try {
        DashboardOzeti yeni;
        yeni.ogrenciSayisi = co_await adim(0, [this] { return m_ogrenciService->sayi(); });
        yeni.toplamBep = co_await adim(1, [this] { return m_bepService->sayi(); });
        yeni.aktifBep = co_await adim(2, [this] { return m_bepService->sayi(BepDurum::aktif); });
        yeni.taslakBep = co_await adim(3, [this] { return m_bepService->sayi(BepDurum::taslak); });
        co_await adim(4, [this] { return m_bepService->sayi(BepDurum::tamamlandi); });
        QList<Bep> son = co_await adim(5, [this] { return m_bepService->listele(); });
        // mid() copes with a shorter list: three plans give three rows, twelve give the first
        // five.
        yeni.sonBepler = son.mid(0, 5);
        ozet = std::move(yeni);
        logger().info(u"DashboardController"_s, u"Anasayfa istatistikleri güncellendi"_s, LogKategori::controller);
    } catch (const std::exception &e) {
        logger().hata(u"DashboardController"_s, u"Anasayfa istatistikleri yüklenemedi"_s, hataMetni(e),
                      LogKategori::controller);
    }
    yukleniyor = false;
}

double DashboardController::ilerleme() const
{
    if (m_adimlar.empty())
        return 0.0;
    int tamam = 0;
    for (const auto &a : m_adimlar)
        tamam += a->tamam() ? 1 : 0;
    // Without the casts, integer division would give 0 for three of six steps instead of 0.5.
    return double(tamam) / double(m_adimlar.size());
}

} // namespace bep
