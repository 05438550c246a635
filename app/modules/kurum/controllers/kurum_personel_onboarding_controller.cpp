/*
 * Loads the institution's onboarding processes into one list and derives the views, counts and
 * warnings shown from it. The rows in progress and those near the end of probation are filtered by
 * two lambdas handed to window objects, which receive the list and a time. The static readers take
 * single fields from a process or task and tolerate missing or oddly typed values. Starting a
 * process and finishing a task both go out through gonder, with the request and its success text
 * packed in a Gonderim.
 */
#include "kurum_personel_onboarding_controller.h"

#include "services/api_services/kurum_personel_api_service.h"

namespace {
using Api = KurumPersonelApiService;
using Rows = QList<Json>;

// In seconds: 7 * 24 * 3600 = 604800. The LL suffix makes the whole product 64-bit.
constexpr qint64 kDenemePenceresi = 7LL * 24 * 3600;


bool devamEdiyor(const Json &s)
{
    return json::stringAt(s, "durum") == u"devam_ediyor";
}
} // namespace

KurumPersonelOnboardingController::KurumPersonelOnboardingController()
    : m_aktifler([](const Rows &s, const QDateTime &) {
          Rows out;
          for (const Json &r : s) {
              if (devamEdiyor(r))
                  out.append(r);
          }
          return out;
      })
    , m_deneme([](const Rows &s, const QDateTime &simdi) {
          // A row needs both the running state and a readable end. The test of bitis stands before
          // *bitis, so a process without a date is skipped and not dereferenced. The time comes in
          // as simdi, so all rows of one pass are measured against the same moment.
          Rows out;
          for (const Json &r : s) {
              const auto bitis = denemeBitisi(r);
              if (devamEdiyor(r) && bitis && PersonelAlt::pencerede(*bitis, simdi, kDenemePenceresi))
                  out.append(r);
          }
          return out;
      })
{
    okumalar({{.liste = QStringLiteral("surecler"),
               .istek = [](const Ofis::Baglam &b) { return Api::onboardingListesi(b.kurumId); },
               .onbellek = QStringLiteral("personel_onboarding")}});
}

int KurumPersonelOnboardingController::tamamlananSayisi() const
{
    return int(std::ranges::count_if(surecler(), [](const Json &s) {
        return json::stringAt(s, "durum") == u"tamamlandi";
    }));
}

Json KurumPersonelOnboardingController::gorevler(const Json &surec)
{
    const Json &g = json::member(surec, "gorevler");
    return g.is_array() ? g : Json::array();
}

// The type is tested before get<bool>, which would throw on another kind. A 1 or the text "true"
// therefore counts as not done.
bool KurumPersonelOnboardingController::gorevTamam(const Json &gorev)
{
    const Json &t = json::member(gorev, "tamamlandi");
    return t.is_boolean() && t.get<bool>();
}

double KurumPersonelOnboardingController::ilerleme(const Json &surec)
{
    const Json g = gorevler(surec);
    // Without this return the division would be 0/0. With 3 of 4 tasks done the result is 0.75.
    if (g.empty())
        return 0;
    const auto tamam = std::ranges::count_if(g, [](const Json &x) { return gorevTamam(x); });
    return double(tamam) / double(g.size());
}

std::optional<QDateTime> KurumPersonelOnboardingController::denemeBitisi(const Json &surec)
{
    return PersonelAlt::zamanOku(json::member(surec, "deneme_bitis"), false);
}

QCoro::Task<bool> KurumPersonelOnboardingController::baslat(qint64 personelId, std::optional<qint64> mentorId)
{
    Json b = Json::object();
    b["personel_id"] = personelId;
    // Without a mentor the key is left out of the body altogether, not sent as null.
    if (mentorId)
        b["mentor_personel_id"] = *mentorId;
    Gonderim g;
    g.istek = PersonelAlt::govdeIle(&Api::onboardingBaslat);
    g.basari = QStringLiteral("Onboarding başlatıldı");
    return gonder(std::move(b), std::move(g));
}

QCoro::Task<bool> KurumPersonelOnboardingController::gorevTamamla(qint64 surecId, int gorevIndex)
{
    Gonderim g;
    // The process id and task index travel in the capture, while kurum_id is read from the body
    // that gonder hands over; the body passed in below starts empty.
    g.istek = [surecId, gorevIndex](const Json &b) {
        return Api::onboardingGorevTamamla(json::intAt(b, "kurum_id"), surecId, gorevIndex);
    };
    g.basari = QStringLiteral("Görev tamamlandı");
    return gonder(Json::object(), std::move(g));
}

QList<PersonelUyari> KurumPersonelOnboardingController::uyariSatirlari() const
{
    // Each count is used twice, in the text and as the last field of its row, so both come from
    // one reading.
    const int aktif = int(aktifler().size());
    const int deneme = int(denemeYaklasanlar().size());
    return {
        {8, QStringLiteral("onboarding"), QStringLiteral("%1 aktif onboarding süreci devam ediyor").arg(aktif),
         MaterialIcon::flag, 11, aktif},
        {9, QStringLiteral("onboarding"), QStringLiteral("%1 personelin deneme süresi 7 gün içinde bitiyor").arg(deneme),
         MaterialIcon::hourglassEmpty, 11, deneme},
    };
}
