#pragma once

#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "ofis/kurum_liste_controller.h"

#include <QDateTime>

#include <optional>

// The institution's daily attendance: the roll call of a day (all students,
// or one branch and class) with each student's record, single and bulk
// marks, the day's records and the summary of a month. Branches are a
// read of their own; classes, the roll call, the records and the summary
// are asked on demand with their context, so only the newest reply fills
// them and a new context empties them first.
class KurumDevamsizlikController : public KurumListeController
{
    Q_OBJECT
public:
    KurumDevamsizlikController();
    static std::shared_ptr<KurumDevamsizlikController> bul()
    {
        return bulVeyaKaydet<KurumDevamsizlikController>();
    }

    static inline const QString kSubeler = QStringLiteral("subeler");
    static inline const QString kSiniflar = QStringLiteral("siniflar");
    static inline const QString kYoklama = QStringLiteral("yoklamaListesi");
    static inline const QString kKayitlar = QStringLiteral("devamsizlikKayitlari");
    static inline const QString kOzet = QStringLiteral("ozet");
    static inline const QString kOturumYok
        = QStringLiteral("Oturum bulunamadı, lütfen tekrar giriş yapın.");
    static inline const QString kSecimYok = QStringLiteral("Lütfen en az bir öğrenci seçin");

    // The roll call's and the summary's palette, and the record cards' one.
    static const KodTablosu &yoklamaDurumlari();
    static const KodTablosu &kayitDurumlari();
    static QColor durumColor(const QString &kod);

    Rx<Rows> &subeler = liste(kSubeler);
    Rx<Rows> &siniflar = liste(kSiniflar);
    Rx<Rows> &yoklamaListesi = liste(kYoklama);
    Rx<Rows> &devamsizlikKayitlari = liste(kKayitlar);
    // The whole reply of the summary; an empty object while there is none.
    Rx<Json> &ozet = harita(kOzet);

    Rx<QDateTime> seciliTarih;
    Rx<std::optional<qint64>> seciliSubeId;
    Rx<std::optional<qint64>> seciliSinifId;
    Rx<int> ozetAy;
    Rx<int> ozetYil;
    Rx<QString> viewMode{QStringLiteral("yoklama")};
    // The page's own state: the roll call's bulk mode and the records' status chip.
    Rx<bool> topluMod{false};
    Rx<QString> kayitFiltresi;

    // The roll call's counts by status, worked out once per change of the list.
    struct Sayim
    {
        int toplam = 0, mevcut = 0, devamsiz = 0, izinli = 0, hasta = 0, gec = 0;
    };
    static Sayim say(const Rows &satirlar);
    const Sayim &sayim() const { return m_sayim; }

    // The modes in the order of the page's tabs.
    static const QStringList &modlar();

    QString formattedDate() const;
    QString displayDate() const;
    // Whether the roll call shown is the one of the chosen day, branch and
    // class (marking waits for it).
    bool yoklamaHazir() const;
    bool ozetVar() const { return ozet().is_object() && !ozet().empty(); }

    void selectDate(QDateTime tarih);
    void selectSube(std::optional<qint64> subeId);
    void selectSinif(std::optional<qint64> sinifId);
    void changeViewMode(const QString &mode);
    // The month of the summary, which loads it.
    void ozetDonemi(int ay, int yil);

    QCoro::Task<> loadSubeler();
    QCoro::Task<> loadSiniflar(qint64 subeId);
    QCoro::Task<> loadYoklama();
    QCoro::Task<> loadDevamsizlikKayitlari();
    QCoro::Task<> loadOzet();
    // The list of the mode shown, asked again.
    QCoro::Task<> gosterileniYenile();

    QCoro::Task<bool> toggleDevamsizlik(Json satir);
    QCoro::Task<bool> durumDegistir(Json satir, QString durum);
    QCoro::Task<bool> topluDevamsizlikEkle(QList<qint64> ogrenciIds, QString durum);
    QCoro::Task<bool> devamsizlikSil(qint64 id);

    // A roll-call row's student id and record id, read leniently (0 when unreadable).
    static qint64 ogrenciId(const Json &satir);
    static qint64 kayitId(const Json &satir);
    // The record of a roll-call row; null unless it is an object.
    static const Json &kayit(const Json &satir);
    // The row's status code; empty when it has no record.
    static QString durum(const Json &satir);

protected:
    void onInit() override;
    void sifirla() override;

private:
    Json yoklamaParametresi() const;
    QCoro::Task<bool> tekDegisim(Json satir, Json govde, Ofis::Yazma istek, QString durum);
    // The changed row shown with its new record at once.
    void satiriGuncelle(qint64 ogrenciId, const Json &kayit);
    void arkaPlanda(QCoro::Task<> is);

    // A failed reload of rows already shown says so.
    void yenilemeHatasi(const QString &liste, bool ok);

    Json m_hazirYoklama; // the parameter of the roll call shown
    Sayim m_sayim;
    bool m_sekmeEsleniyor = false;
};
