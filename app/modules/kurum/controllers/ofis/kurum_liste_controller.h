#pragma once

#include "kurum_ofis_controller.h"

#include <map>
#include <memory>

// A back-office controller configured by data: its reads fill named lists
// and values, run together or in turn, and its writes are "send, report,
// reload" steps. A named controller is a thin subclass that declares its
// reads and exposes its lists under the names its screens use.
class KurumListeController : public KurumOfisController
{
    Q_OBJECT
public:
    // Where a read's rows come from.
    enum class Kaynak { data, yanit, uye };
    // What a successful reply without usable rows does to the list.
    enum class Eksik { korunur, bosaltilir };
    enum class Sira { sirayla, birlikte };
    // A member of the reply object read into a named value.
    struct Deger
    {
        std::string anahtar;
        QString ad;
    };
    struct Okuma
    {
        QString liste; // the list it fills; empty: values only
        std::function<QCoro::Task<ApiResponse>(qint64 kurumId)> istek;
        Kaynak kaynak = Kaynak::data;
        std::string uye; // with Kaynak::uye
        Eksik eksik = Eksik::korunur;
        QList<Deger> tamSayilar;
        QList<Deger> reelSayilar;
        // Cache-first: the stored copy shows at once and the service is
        // asked unless it was fetched less than 60 s ago and is not empty.
        QString onbellek;
    };

    // A named list; made empty on first use.
    Rx<Rows> &liste(const QString &ad);
    Rx<qint64> &tam(const QString &ad);
    Rx<double> &reel(const QString &ad);

    // The message of a first load (or the first in a new context) of which
    // every read failed; empty once a read succeeded. A failed reload keeps
    // the rows and leaves it empty.
    Rx<QString> hata;

    QCoro::Task<> load() override { return yukle(false); }
    // A forced load asks the service whatever the cache holds.
    QCoro::Task<> yukle(bool zorla);

protected:
    void okumalar(QList<Okuma> okumalar, Sira sira = Sira::sirayla);
    void sifirla() override;
    void yazimdanSonra() override;

    // A free-text date of the body: missing or empty passes, else it must be
    // "yyyy-MM-dd", optionally with a time; the refusal names the field.
    static std::optional<QString>
    tarihDenetle(const Json &govde, std::string_view anahtar, const QString &ad);
    // A typed number of the body ("85,5", "85.5", 85) becomes a real; what
    // cannot be read, or nothing, refuses.
    static std::optional<QString>
    reeleCevir(Json &govde, std::string_view anahtar, const QString &ad);

    // The list keeps only the rows of one context (a day, a folder): it is
    // emptied now and only a load started after this fills it.
    void baglamDegisti();

private:
    // Empty on success, else the failure's text.
    QCoro::Task<QString> oku(Okuma okuma, Nesil nesil, bool zorla);
    void uygula(const Okuma &okuma, const ApiResponse &r);
    void sonuc(const QStringList &hatalar, qsizetype okumaSayisi);

    QList<Okuma> m_okumalar;
    Sira m_sira = Sira::sirayla;
    bool m_yuklendi = false;
    std::map<QString, std::unique_ptr<Rx<Rows>>> m_listeler;
    std::map<QString, std::unique_ptr<Rx<qint64>>> m_tamlar;
    std::map<QString, std::unique_ptr<Rx<double>>> m_reeller;
};
