#pragma once

#include "kurum_ofis_controller.h"

#include <QHash>
#include <QSet>

#include <map>
#include <memory>
#include <vector>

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

    // Said when a success carries data of the wrong type.
    static inline const QString kBeklenmeyen = QStringLiteral("Sunucudan beklenmeyen bir yanıt geldi.");

    // An unregistered controller of a record page's reads and filters.
    static std::shared_ptr<KurumListeController> sayfaIcin(const Ofis::Sayfa &sayfa);

    // A named list; made empty on first use.
    Rx<Rows> &liste(const QString &ad);
    Rx<qint64> &tam(const QString &ad);
    Rx<double> &reel(const QString &ad);
    // A map read whole (Kaynak::butun); an empty object until then.
    Rx<Json> &harita(const QString &ad);
    // The map's value as it stands; an empty object before it is read.
    const Json &haritaDegeri(const QString &ad) const;

    // The message of a first load (or the first in a new context) of which
    // every read failed; empty once a read succeeded. A failed reload keeps
    // the rows and says "Hata".
    Rx<QString> hata;
    // The failure of each list or map whose last read failed; a read that
    // succeeds clears its own.
    Rx<QHash<QString, QString>> okumaHatalari;
    QString okumaHatasi(const QString &ad) const { return okumaHatalari().value(ad); }
    // That failure while the list or map holds nothing: a failed reload
    // keeps what it holds, and that is shown.
    QString bosHatasi(const QString &ad) const;
    // The tab shown (pages with tabs); choosing one loads nothing.
    Rx<int> seciliSekme{0};

    QCoro::Task<> load() override { return yukle(false); }
    // A forced load asks the service whatever the cache holds.
    QCoro::Task<> yukle(bool zorla);
    // Asks the service again for the named lists only (reads on demand are
    // asked with `iste`). `arkada`: without the busy state and without a
    // notice of a failure (lists no page waits on).
    QCoro::Task<> yenile(QStringList listeler, bool arkada = false);

    // Asks the on-demand read (`Okuma::parametreli`) that fills `liste` with
    // `parametre`; another parameter than the last empties the list first.
    // Each such list has its own generation, busy flag and failure
    // (`okumaHatasi`): only the newest ask's reply applies, and a sign-out
    // while one is held back changes nothing. True on an applied success.
    QCoro::Task<bool> iste(QString liste, Json parametre);
    bool isteniyor(const QString &liste) const { return m_istenenler.contains(liste); }
    // The parameter `liste` was last asked with; null before.
    Json istekParametresi(const QString &liste) const { return m_parametreler.value(liste); }
    // What fills `liste`: the map of a whole-reply read, else its rows as a JSON list.
    Json okunan(const QString &liste);
    // The context name of the day for `Okuma::bagli`.
    static inline const QString kGunBagi = QStringLiteral("gun");

    // The context the reads are given: the institution, filters and day.
    Ofis::Baglam baglam() const;
    QString secim(const QString &filtre) const { return m_secimler.value(filtre, Ofis::kTumu); }
    QDate gun() const { return m_gun; }
    // Chooses a filter value (the chosen one too) and loads again; another
    // value empties the context's lists first.
    virtual void sec(const QString &filtre, const QString &deger);
    void gunGit(int gun);
    // Shows `gun` (a day, or the first day of a month or year the page steps
    // by) and loads again; the day shown loads again.
    virtual void gunSec(QDate gun);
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
    // An on-demand read of `liste` was asked, or its reply applied.
    void istekDurumu(const QString &liste);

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
    // first one, and only a read asked after this fills them; the reads of
    // other lists still apply.
    void baglamDegisti(const QStringList &listeler = {});

private:
    // The reads given the context part `bag` (a filter's name or kGunBagi).
    QList<int> baglamOkumalari(const QString &bag) const;
    // A change of the context part `bag`: its lists are emptied and its reads asked again.
    void baglamSecildi(const QString &bag);
    // Asks the page reads among `hangileri`; the page's result follows only
    // when they all applied and no newer load started.
    QCoro::Task<> okut(bool zorla, QList<int> hangileri, bool arkada = false);
    // Read `i` asked again from now on: older replies of it stop counting.
    quint64 yeniNesil(int i);
    void bosalt(const QString &ad);
    // Empty on success, else the failure's text; none when the reply no
    // longer counts (a newer ask of the same read, another institution).
    QCoro::Task<std::optional<QString>>
    oku(int i, quint64 okumaNesli, Nesil nesil, bool zorla, Ofis::Baglam b, Json parametre);
    // The cached read: the stored copy at once, the delta step or the whole read.
    QCoro::Task<std::optional<QString>>
    onbellektenOku(Okuma o, QString ad, std::function<bool()> gecerli, bool zorla, Ofis::Baglam b);
    QString uygula(const Okuma &okuma, ApiResponse &r);
    void hataKoy(const QString &ad, const QString &metin);
    // The failure (or none) of every list and map read `o` fills.
    void hatalariKoy(const Okuma &o, const QString &metin);
    void sonuc(const QStringList &hatalar, qsizetype okumaSayisi);
    // `o`'s stored copy is there and fetched within its freshness window.
    bool ilkTaze(const Okuma &o, const Ofis::Baglam &b) const;
    // `o`'s stored copy, when it has one, shown in its list.
    QCoro::Task<> kayitliGoster(Okuma o, Ofis::Baglam b);
    // The stored rows of `ad` for list `liste`: a long text (a year of
    // records) is decoded on a worker, and when it holds the rows shown
    // those are given back, not a second copy.
    QCoro::Task<Rows> kayitliSatirlar(QString liste, qint64 kurumId, QString ad);

    QList<Okuma> m_okumalar;
    std::vector<quint64> m_okumaNesilleri; // one per read
    QSet<QString> m_istenenler;            // on-demand lists being asked
    QHash<QString, Json> m_parametreler;
    quint64 m_baglamNesli = 0; // a context change: older loads report nothing
    Sira m_sira = Sira::sirayla;
    bool m_yuklendi = false;
    QHash<QString, QString> m_secimler;
    QHash<QString, QString> m_ilkSecimler;
    // The lists filters draw their values from: kept over a change of context.
    QStringList m_degerListeleri;
    QDate m_gun;
    Ofis::Bildirim m_bildirim = Ofis::Bildirim::kontrol;
    QSet<QString> m_gidenler;
    std::map<QString, std::unique_ptr<Rx<Rows>>> m_listeler;
    std::map<QString, std::unique_ptr<Rx<qint64>>> m_tamlar;
    std::map<QString, std::unique_ptr<Rx<double>>> m_reeller;
    std::map<QString, std::unique_ptr<Rx<Json>>> m_haritalar;
};
