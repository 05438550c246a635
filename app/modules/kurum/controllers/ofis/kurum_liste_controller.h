#pragma once

#include "kurum_ofis_controller.h"

#include <QHash>
#include <QSet>

#include <map>
#include <memory>

// A back-office controller configured by data: its reads (`Ofis::Okuma`)
// fill named lists, maps and values, run together or in turn, over a context
// of chosen filters, a day and a tab; its writes are "send, report, reload"
// steps. A named controller is a thin subclass that declares its reads and
// exposes its lists under the names its screens use; a record page that owns
// its state holds an unregistered one (`sayfaIcin`).
class KurumListeController : public KurumOfisController
{
    Q_OBJECT
public:
    using Okuma = Ofis::Okuma;
    using Kaynak = Ofis::Kaynak;
    using Eksik = Ofis::Eksik;
    using Sira = Ofis::Sira;
    using Deger = Ofis::Deger;

    // An unregistered controller of a record page's reads and filters.
    static std::shared_ptr<KurumListeController> sayfaIcin(const Ofis::Sayfa &sayfa);

    // A named list; made empty on first use.
    Rx<Rows> &liste(const QString &ad);
    Rx<qint64> &tam(const QString &ad);
    Rx<double> &reel(const QString &ad);
    // A map read whole (Kaynak::butun); an empty object until then.
    Rx<Json> &harita(const QString &ad);

    // The message of a first load (or the first in a new context) of which
    // every read failed; empty once a read succeeded. A failed reload keeps
    // the rows and says "Hata".
    Rx<QString> hata;
    // The failure of each list or map whose last read failed; a read that
    // succeeds clears its own.
    Rx<QHash<QString, QString>> okumaHatalari;
    QString okumaHatasi(const QString &ad) const { return okumaHatalari().value(ad); }
    // The tab shown (pages with tabs); choosing one loads nothing.
    Rx<int> seciliSekme{0};

    QCoro::Task<> load() override { return yukle(false); }
    // A forced load asks the service whatever the cache holds.
    QCoro::Task<> yukle(bool zorla);

    // The context the reads are given: the institution, filters and day.
    Ofis::Baglam baglam() const;
    QString secim(const QString &filtre) const { return m_secimler.value(filtre, Ofis::kTumu); }
    QDate gun() const { return m_gun; }
    // Chooses a filter value (the chosen one too) and loads again; another
    // value empties the context's lists first.
    virtual void sec(const QString &filtre, const QString &deger);
    void gunGit(int gun);
    void bugun();
    // The filters' first values, chosen at the start and after a reset.
    void filtreler(const QList<Ofis::Filtre> &filtreler);
    // Where a failed reload says "Hata".
    void bildirimStili(Ofis::Bildirim stil) { m_bildirim = stil; }
    Ofis::Bildirim bildirimStili() const { return m_bildirim; }

    // A row action: once per row at a time; asked first when it declares a
    // question (`cevap` gets whether it was sent).
    QCoro::Task<bool> eylem(Ofis::SatirEylemi e, Json satir);
    void eylemSor(const Ofis::SatirEylemi &e, const Json &satir);
    bool gidiyor(const Json &satir) const;
    // A form's fields sent through its handler or the page's send, kurum_id first.
    QCoro::Task<bool> formGonder(Ofis::SayfaFormu f, Json alanlar);

Q_SIGNALS:
    // A filter, the day or the tab changed.
    void secimDegisti();
    // A row action started or ended.
    void eylemDurumu();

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

    // The lists keep only the rows of one context (a day, a folder): those
    // named (none named: all) are emptied now, the next load counts as a
    // first one, and only a load started after this fills them.
    void baglamDegisti(const QStringList &listeler = {});

private:
    // Empty on success, else the failure's text.
    QCoro::Task<QString> oku(Okuma okuma, Nesil nesil, bool zorla, Ofis::Baglam b);
    QString uygula(const Okuma &okuma, const ApiResponse &r);
    void hataKoy(const QString &ad, const QString &metin);
    void sonuc(const QStringList &hatalar, qsizetype okumaSayisi);

    QList<Okuma> m_okumalar;
    Sira m_sira = Sira::sirayla;
    bool m_yuklendi = false;
    QHash<QString, QString> m_secimler;
    QHash<QString, QString> m_ilkSecimler;
    QDate m_gun;
    Ofis::Bildirim m_bildirim = Ofis::Bildirim::kontrol;
    QSet<QString> m_gidenler;
    std::map<QString, std::unique_ptr<Rx<Rows>>> m_listeler;
    std::map<QString, std::unique_ptr<Rx<qint64>>> m_tamlar;
    std::map<QString, std::unique_ptr<Rx<double>>> m_reeller;
    std::map<QString, std::unique_ptr<Rx<Json>>> m_haritalar;
};
