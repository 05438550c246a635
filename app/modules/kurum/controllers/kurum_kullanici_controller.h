#pragma once

#include "core/controller.h"
#include "core/json.h"
#include "core/rx.h"
#include "services/api_services/api_response.h"

#include <QColor>
#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

class KurumAuthController;
class QTimer;

// The signed-in institution's accounts: one row list per role as the
// service sends them, the student filters, groups, tags and statistics,
// the ticked students of bulk actions, the cache-first loads and the
// online poll, and the operations that change students.
class KurumKullaniciController : public Controller
{
    Q_OBJECT
public:
    using Rows = QList<Json>;

    struct EtiketBilgisi
    {
        QString ad;
        QColor renk;
        bool ozel = false; // a custom tag of the institution
    };
    struct Etiket
    {
        QString kod;
        EtiketBilgisi bilgi;
    };

    KurumKullaniciController();

    // The registered controller, or a new one registered for the whole run.
    static std::shared_ptr<KurumKullaniciController> bul();

    static inline const QString kOgrenci = QStringLiteral("ogrenci");
    static inline const QString kVeli = QStringLiteral("veli");
    static inline const QString kOgretmen = QStringLiteral("ogretmen");
    static inline const QString kDanisman = QStringLiteral("danisman");

    // Set while at least one request that holds a `Mesgul` is on its way.
    Rx<bool> yukleniyor{false};
    Rx<Rows> ogrenciler;
    Rx<Rows> veliler;
    Rx<Rows> ogretmenler;
    Rx<Rows> danismanlar;
    Rx<QString> aktifRol{kOgrenci};
    Rx<Rows> gruplar;
    Rx<Json> istatistikler{Json::object()};
    Rx<std::optional<QString>> seciliGrup;
    Rx<std::optional<QString>> seciliEtiket;
    Rx<QString> aramaMetni;
    Rx<QList<qint64>> seciliOgrenciler;
    Rx<Rows> veliSecenekleri;
    Rx<Rows> ozelEtiketler;

    // Institution id of the signed-in institution; 0 when none.
    qint64 kurumId() const;
    // The row list of a role code ("ogrenciler" for any code not a staff role).
    Rx<Rows> &rolListesi(const QString &rol);

    void toggleOgrenciSecim(qint64 id);
    void secimiTemizle();
    void filterByGrup(const std::optional<QString> &grup);
    void filterByEtiket(const std::optional<QString> &etiket);
    void searchOgrenci(const QString &text);
    // Clears the group, the tag and (unless kept) the search text, then reloads.
    void filtreleriTemizle(bool aramayiKoru = false);

    // The built-in tags in order, and the six colour codes.
    static const QList<Etiket> &etiketMap();
    static std::optional<EtiketBilgisi> yerlesikEtiket(const QString &kod);
    static const QList<std::pair<QString, QColor>> &renkMap();
    // The colour of a code; blue for an unknown one.
    static QColor renk(const QString &kod);
    // Built-in tags, then the institution's custom ones.
    QList<Etiket> tumEtiketler() const;
    // A custom tag's code from its name ("Burslu Öğrenci" -> "burslu_renci").
    static QString etiketKodu(const QString &ad);

    // Cache keys of the cache-first loads.
    static QString ogrenciListKey(qint64 kurumId,
                                  const std::optional<QString> &grup,
                                  const std::optional<QString> &etiket,
                                  const QString &arama);

    // Loads: cache first, then the change stamp; never fail, report nothing.
    QCoro::Task<> loadKullanicilar(std::optional<QString> rol = std::nullopt);
    QCoro::Task<> loadFiltrelenmisOgrenciler();
    QCoro::Task<> loadIstatistikler();
    QCoro::Task<> loadGruplar();
    QCoro::Task<> loadOzelEtiketler();
    QCoro::Task<> loadVeliler();

    // The 30 s online poll runs while at least one screen that shows the
    // lists is on screen, and never while no institution is signed in.
    void startOnlinePolling(const QObject *viewer);
    void stopOnlinePolling(const QObject *viewer);
    bool isPolling() const;
    void setPollInterval(std::chrono::milliseconds interval);
    // One poll cycle; a cycle asked for while one runs is skipped.
    QCoro::Task<> refreshOnlineDurumlar();

    // Student record operations; each reports in a snackbar.
    QCoro::Task<bool> ogrenciGuncelle(qint64 id, Json degisiklikler);
    QCoro::Task<bool> sifreGuncelle(qint64 id, QString sifre);
    QCoro::Task<bool> dersAta(qint64 id,
                              QString dersAdi,
                              std::optional<QString> baslangic,
                              std::optional<QString> bitis);
    QCoro::Task<bool> hedefAta(qint64 id,
                               QString tip,
                               QString ad,
                               std::optional<QString> bolum,
                               std::optional<double> puan,
                               std::optional<QString> notlar);
    QCoro::Task<bool> kullaniciSil(qint64 id);
    // The student form's body: a new student, or the student `id` changed.
    // On success reloads the list, the groups and the statistics.
    QCoro::Task<bool> ogrenciKaydet(Json govde, std::optional<qint64> id);
    // Uploads a checked image file as the student's photo; its address, or
    // none after a "Hata" snackbar.
    QCoro::Task<std::optional<QString>> ogrenciFotoYukleVeAl(qint64 ogrenciId, QString path);
    // A parent account made on the spot; after the parents reload, its row
    // (or its id and name when the list lacks it yet). None when refused or
    // when the reply names no new account (both shown as "Hata").
    QCoro::Task<std::optional<Json>> hizliVeliEkle(QString adSoyad,
                                                   std::optional<QString> email,
                                                   QString sifre,
                                                   std::optional<QString> telefon);

    // Tags, groups and bulk changes of the ticked students.
    QCoro::Task<bool> ozelEtiketOlustur(QString ad, QString renk);
    QCoro::Task<bool> grupOlustur(QString ad, QString renk, std::optional<QString> aciklama);
    QCoro::Task<bool> topluEtiketGuncelle(QString etiket);
    QCoro::Task<bool> topluGrupAta(QString grupAdi, QString renk);
    // The rows of an imported file in one request.
    QCoro::Task<bool> topluOgrenciEkle(Rows satirlar, QString dosyaAdi);

    // ---- staff roles: teachers, parents and counsellors ----

    // What the list of one staff role shows beside its rows.
    struct PersonelDurumu
    {
        Rx<QList<qint64>> secim; // ticked ids, in ticking order
        Rx<Rows> gruplar;
        Rx<Json> istatistik{Json::object()};
        Rx<Rows> ozelEtiketler;
        Rx<std::optional<QString>> grupFiltresi;
        Rx<std::optional<QString>> etiketFiltresi;
        Rx<QString> arama;
    };
    static bool isPersonelRol(const QString &rol);
    // The state of a staff role; nullptr for any other code.
    PersonelDurumu *personel(const QString &rol);
    // Every student of the institution, unfiltered (a parent's children).
    Rx<Rows> kurumOgrencileri;

    // "Öğretmen", "Veli", "Danışman"; any other code unchanged.
    static QString rolEtiketi(const QString &rol);
    static QString personelListKey(qint64 kurumId,
                                   const QString &rol,
                                   const std::optional<QString> &grup,
                                   const std::optional<QString> &etiket,
                                   const QString &arama);

    void togglePersonelSecim(const QString &rol, qint64 id);
    void personelSecimiTemizle(const QString &rol);
    // A staff list has at most one of the group and tag filters.
    void filterPersonelByGrup(const QString &rol, const std::optional<QString> &grup);
    void filterPersonelByEtiket(const QString &rol, const std::optional<QString> &etiket);
    void searchPersonel(const QString &rol, const QString &text);
    void personelFiltreleriTemizle(const QString &rol, bool aramayiKoru);

    QCoro::Task<> loadPersonelListesi(QString rol);
    QCoro::Task<> loadPersonelIstatistikler(QString rol);
    QCoro::Task<> loadPersonelGruplar(QString rol);
    QCoro::Task<> loadPersonelOzelEtiketler(QString rol);
    QCoro::Task<> loadKurumOgrencileri();
    // A user list's refresh (students for any code not a staff role): the
    // rows, the groups and the statistics.
    void listeyiYenile(const QString &rol);
    // What a user list loads once shown, without waiting: the role goes in
    // front, the refresh's loads, the custom tags, and what its forms pick from.
    void listeyiAc(const QString &rol);

    // One account of a staff role; each reports in a snackbar and reloads.
    QCoro::Task<bool> personelEkle(QString rol, Json istek);
    QCoro::Task<bool> personelGuncelle(QString rol, qint64 id, Json istek);
    QCoro::Task<bool> personelSil(QString rol, qint64 id);
    QCoro::Task<bool> personelSifreGuncelle(QString rol, qint64 id, QString sifre);
    // The role's photo upload; the new photo's address, or nothing.
    QCoro::Task<std::optional<QString>> personelFotoYukle(QString rol, qint64 id, QString path);

    // Tags, groups and bulk changes of the role's ticked accounts. A bulk
    // request of a role is sent once: another one waits for its reply.
    QCoro::Task<bool> personelOzelEtiketOlustur(QString ad, QString renk, QString rol);
    QCoro::Task<bool> personelOzelEtiketSil(QString rol, QString kod);
    QCoro::Task<bool>
    personelGrupOlustur(QString rol, QString ad, QString renk, std::optional<QString> aciklama);
    QCoro::Task<bool> personelTopluEtiketGuncelle(QString rol, QString etiket);
    QCoro::Task<bool> personelTopluGrupAta(QString rol, QString grupAdi, QString renk);
    QCoro::Task<bool> personelTopluSil(QString rol);
    QCoro::Task<bool> personelTopluEkle(QString rol, Rows satirlar);
    bool personelTopluSuruyor(const QString &rol) const { return m_topluSuruyor.contains(rol); }

    // A top-level member of a reply, else the member of its data.
    static const Json &yanitUyesi(const ApiResponse &r, std::string_view key);
    // The id of a row when it is a JSON integer; polling and merging match only those.
    static std::optional<qint64> integerId(const Json &row);

protected:
    void onInit() override;
    void onClose() override;

private:
    // Holds the busy flag for one request: the flag falls when the last holder
    // goes. A change of institution starts the count afresh, so a holder of
    // the old one lowers nothing.
    class Mesgul
    {
    public:
        explicit Mesgul(KurumKullaniciController *c);
        ~Mesgul();
        Mesgul(const Mesgul &) = delete;
        Mesgul &operator=(const Mesgul &) = delete;

    private:
        KurumKullaniciController *m_c;
        quint64 m_generation;
    };
    int m_mesgulSayisi = 0;

    // The elements of a reply list that are objects.
    static Rows objectRows(const Json &list);
    using Fetch = std::function<QCoro::Task<ApiResponse>()>;
    // A payload as decoded once. A list's objects are rows that every list
    // applied from it shares (rows are copied only when changed in place).
    struct Yuk
    {
        bool liste = false;
        Rows rows; // the objects of a list
        Json json; // any other payload
    };
    static std::shared_ptr<const Yuk> cozumle(Json payload);
    // Stores a fetched payload under its cache key and keeps it decoded.
    std::shared_ptr<const Yuk> sakla(const QString &key, Json payload);
    // Stores a fetched reply under `key` and its change stamp under `markerKey`.
    std::shared_ptr<const Yuk> yanitiSakla(const QString &key,
                                           const QString &markerKey,
                                           const ApiResponse &r,
                                           const std::optional<QString> &stamp);
    // Keeps `yuk`, decoded from `text`, as the copy of `key`.
    std::shared_ptr<const Yuk>
    tut(const QString &key, const QString &text, std::shared_ptr<const Yuk> yuk);
    // Cached copies longer than this (a few hundred rows) are decoded on a worker.
    static constexpr qsizetype kWorkerDecodeChars = 64 * 1024;
    using Apply = std::function<void(const Yuk &)>;
    // Stores a reply list's objects in `target()`; anything but a list is ignored.
    static Apply rowsInto(std::function<Rx<Rows> &()> target);

    // True while the role's page filters its list by group, tag or search.
    bool filtreli(const QString &rol);
    // The whole list of a staff role, shown unless the page filters it.
    void tumListeyiGoster(const QString &rol, const Rows &rows);
    QCoro::Task<> deltaSync(QString rol);
    // The changes since `local` merged into the cached copy of a staff list.
    QCoro::Task<> deltaBirlestir(
        qint64 kurumId, QString rol, QString local, QString server, qint64 count, quint64 token);
    QCoro::Task<bool> fullFetchAndCache(qint64 kurumId, QString rol);
    QCoro::Task<bool>
    cacheFirstFetch(QString key, Fetch fetch, QString label, QString metaRol, Apply apply);
    static QCoro::Task<std::optional<QString>> userRoleMeta(qint64 kurumId, QString rol);
    QCoro::Task<> refreshRole(qint64 kurumId, QString rol);
    QCoro::Task<> plainLoad(QCoro::Task<ApiResponse> request, Rx<Rows> &target);
    // The frame of every bulk request: sent once per role (a second one while
    // the first runs sends nothing and answers none), the busy flag raised
    // meanwhile; none also when the institution changed before the reply.
    QCoro::Task<std::optional<ApiResponse>>
    topluGonder(QString rol, std::function<QCoro::Task<ApiResponse>()> send);
    // A change of every ticked account of a role (students included): the
    // ticks emptied and the lists reloaded on success, the ids the reply
    // names as failed listed by name.
    using TopluGonder = std::function<QCoro::Task<ApiResponse>(qint64, const QList<qint64> &)>;
    struct TopluDegisiklik
    {
        TopluGonder send;
        QString done;                 // after the count and the role: " gruba atandı"
        std::function<void()> yenile; // the reloads after success
        bool bildirim = false;        // add the reply's notice counts
        bool duzHata = false;         // a refusal in the plain look instead of red
        int saniye = 3;               // how long the success shows
    };
    QCoro::Task<bool> topluDegisiklik(QString rol, TopluDegisiklik islem);
    Rx<QList<qint64>> *secimRx(const QString &rol);
    void resetPersonel();
    std::map<QString, std::unique_ptr<PersonelDurumu>> m_personel;
    QSet<QString> m_topluSuruyor; // roles with a bulk request on its way
    void institutionChanged();
    void resetLists();
    void updatePollTimer();

    std::shared_ptr<KurumAuthController> m_auth;
    qint64 m_seenKurum = 0;
    QTimer *m_pollTimer = nullptr;
    QSet<const QObject *> m_viewers;
    bool m_polling = false;
    // Every load of a list carries a token; only the newest reply applies.
    QHash<QString, quint64> m_tokens;
    // Raised when the institution changes, so that replies for the old one drop.
    quint64 m_generation = 0;
    // The last few cached copies as decoded, each with the text it came from:
    // a filter switched back to shows its list without decoding it again.
    struct CozulmusKopya
    {
        QString text;
        std::shared_ptr<const Yuk> yuk;
    };
    QHash<QString, CozulmusKopya> m_cozulmus;
};
