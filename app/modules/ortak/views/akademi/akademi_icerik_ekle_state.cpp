/*
 * Runs a form that adds a video or PDF entry: it loads the choices, uploads a file and saves the
 * entry through AkademiApiService. Choices go downwards, from seviyeSec() to dersSec() to
 * konuSec(), and loading a list clears what was chosen below it. The Rx fields hold what the
 * methods share, and kaydet() builds its request from them. The object may be deleted during a
 * co_await, so methods that go on using it check a QPointer first.
 */
#include "akademi_icerik_ekle_state.h"

#include "akademi_bildirim.h"
#include "platform/file_dialogs.h"
#include "services/api_services/akademi_api_service.h"

#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QSet>

#include <algorithm>

using namespace std::chrono_literals;

// The name decides whether a level already exists, so renaming an entry makes seviyeleriYukle()
// create a new level. The number is sent along as sira, the sort key; gaps are harmless, as 20
// simply sorts after 16.
const QList<AkademiIcerikEkleState::StandartSeviye> &AkademiIcerikEkleState::standartSeviyeler()
{
    static const QList<StandartSeviye> list{
        {QStringLiteral("Ana Sınıfı"), 1},
        {QStringLiteral("1. Sınıf"), 2},
        {QStringLiteral("2. Sınıf"), 3},
        {QStringLiteral("3. Sınıf"), 4},
        {QStringLiteral("4. Sınıf"), 5},
        {QStringLiteral("5. Sınıf"), 6},
        {QStringLiteral("6. Sınıf"), 7},
        {QStringLiteral("7. Sınıf"), 8},
        {QStringLiteral("8. Sınıf (LGS)"), 9},
        {QStringLiteral("9. Sınıf"), 10},
        {QStringLiteral("10. Sınıf"), 11},
        {QStringLiteral("11. Sınıf"), 12},
        {QStringLiteral("12. Sınıf (YKS)"), 13},
        {QStringLiteral("TYT"), 14},
        {QStringLiteral("AYT"), 15},
        {QStringLiteral("YDT"), 16},
        {QStringLiteral("KPSS"), 20},
        {QStringLiteral("ALES"), 21},
        {QStringLiteral("DGS"), 22},
        {QStringLiteral("YDS / YÖKDİL"), 23},
        {QStringLiteral("Diğer"), 99},
    };
    return list;
}

// Loads nothing by itself. seviyelerYukleniyor starts as true and stays so until seviyeleriYukle()
// has been called and has finished.
AkademiIcerikEkleState::AkademiIcerikEkleState(AkademiTip tip,
                                               AkademiYukleyenRol rol,
                                               qint64 yukleyenId,
                                               QString yukleyenAd,
                                               Kapat onKapat,
                                               QObject *parent)
    : QObject(parent)
    , m_tip(tip)
    , m_rol(rol)
    , m_yukleyenId(yukleyenId)
    , m_yukleyenAd(std::move(yukleyenAd))
    , m_kapat(std::move(onKapat))
{}

// Reads the levels, creates the standard ones that are absent by name, reads again if it created
// some, and publishes the sorted list.
QCoro::Task<> AkademiIcerikEkleState::seviyeleriYukle()
{
    QPointer<AkademiIcerikEkleState> self(this);
    QList<AkademiSeviye> list = co_await AkademiApiService::seviyeler();
    if (!self)
        co_return;
    QSet<QString> names;
    // Both sides are trimmed and lowercased, so an existing " tyt " counts as "TYT" and is not
    // created again.
    for (const AkademiSeviye &s : list)
        names.insert(s.ad.trimmed().toLower());
    QList<StandartSeviye> eksik;
    for (const StandartSeviye &s : standartSeviyeler()) {
        if (!names.contains(s.ad.trimmed().toLower()))
            eksik.append(s);
    }
    if (!eksik.isEmpty()) {
        for (const StandartSeviye &s : eksik) {
            const std::optional<qint64> id
                = co_await AkademiApiService::seviyeOlustur(s.ad, s.sira);
            if (!self)
                co_return;
            // The first failure ends the run. The form gets the list from the first read and stops
            // loading; levels created before the failure are found by name on the next run.
            if (!id) {
                seviyeler = std::move(list);
                seviyelerYukleniyor = false;
                AkademiBildirim::goster(
                    QStringLiteral("Akademi yüklenemedi"),
                    QStringLiteral("Sunucu hatası: seviyeler şu an oluşturulamıyor. Lütfen daha "
                                   "sonra tekrar dene."),
                    QColor(0xE53935),
                    4000ms);
                co_return;
            }
        }
        // Creating a level returns only an id, so the full records come from a second read.
        list = co_await AkademiApiService::seviyeler();
        if (!self)
            co_return;
    }
    // Levels with the same sira keep the order the service gave them.
    std::stable_sort(list.begin(), list.end(), [](const AkademiSeviye &a, const AkademiSeviye &b) {
        return a.sira < b.sira;
    });
    seviyeler = std::move(list);
    seviyelerYukleniyor = false;
}

QCoro::Task<> AkademiIcerikEkleState::seviyeSec(qint64 id)
{
    for (const AkademiSeviye &s : seviyeler()) {
        if (s.id == id) {
            seviye = s;
            // The wait happens inside the loop, and seviyeler may be replaced meanwhile. Returning
            // right afterwards means the loop does not go on over an old list.
            co_await dersleriYukle(id);
            co_return;
        }
    }
}

QCoro::Task<> AkademiIcerikEkleState::dersleriYukle(qint64 seviyeId)
{
    QPointer<AkademiIcerikEkleState> self(this);
    // Each read takes a number. If level A gets 5 and level B then gets 6, the late answer for A
    // finds 5 != 6 and is dropped; B's read publishes its list and clears the loading flag.
    const quint64 okuma = ++m_dersOkuma;
    // Also outdates a topic read still under way for a course of the previous level.
    ++m_konuOkuma;
    derslerYukleniyor = true;
    // Cleared before the wait, so that kaydet() cannot pair the new level with an old course or
    // topic while the list loads.
    dersler = QList<AkademiDers>();
    ders = std::nullopt;
    konular = QList<AkademiKonu>();
    konu = std::nullopt;
    QList<AkademiDers> list = co_await AkademiApiService::dersler(seviyeId);
    if (!self || okuma != m_dersOkuma)
        co_return;
    dersler = std::move(list);
    derslerYukleniyor = false;
}

// Looks the id up in the loaded list; an id that is not there changes nothing.
QCoro::Task<> AkademiIcerikEkleState::dersSec(qint64 id)
{
    for (const AkademiDers &d : dersler()) {
        if (d.id == id) {
            ders = d;
            co_await konulariYukle(id);
            co_return;
        }
    }
}

QCoro::Task<> AkademiIcerikEkleState::konulariYukle(qint64 dersId)
{
    QPointer<AkademiIcerikEkleState> self(this);
    const quint64 okuma = ++m_konuOkuma;
    konularYukleniyor = true;
    konular = QList<AkademiKonu>();
    konu = std::nullopt;
    QList<AkademiKonu> list = co_await AkademiApiService::konular(dersId);
    if (!self || okuma != m_konuOkuma)
        co_return;
    konular = std::move(list);
    konularYukleniyor = false;
}

void AkademiIcerikEkleState::konuSec(qint64 id)
{
    for (const AkademiKonu &k : konular()) {
        if (k.id == id) {
            konu = k;
            return;
        }
    }
}

QCoro::Task<> AkademiIcerikEkleState::yeniDersOlustur()
{
    // Copied before the wait, because seviye can change while the course is being created.
    const std::optional<AkademiSeviye> secili = seviye();
    const QString ad = yeniDersAdi().trimmed();
    if (!secili || ad.isEmpty())
        co_return;
    QPointer<AkademiIcerikEkleState> self(this);
    const std::optional<qint64> id = co_await AkademiApiService::dersOlustur(ad, secili->id);
    if (!self)
        co_return;
    if (!id) {
        AkademiBildirim::hata(QStringLiteral("Ders oluşturulamadı"));
        co_return;
    }
    // Emptied only after success, so a failed attempt keeps the typed name for another try.
    yeniDersAdi = QString();
    co_await dersleriYukle(secili->id);
    if (!self)
        co_return;
    // dersSec() searches dersler, so the reload has to come first for the new course to be found.
    // Selecting it loads its topics as well.
    co_await dersSec(*id);
}

QCoro::Task<> AkademiIcerikEkleState::yeniKonuOlustur()
{
    const std::optional<AkademiDers> secili = ders();
    const QString ad = yeniKonuAdi().trimmed();
    if (!secili || ad.isEmpty())
        co_return;
    QPointer<AkademiIcerikEkleState> self(this);
    const std::optional<qint64> id = co_await AkademiApiService::konuOlustur(ad, secili->id);
    if (!self)
        co_return;
    if (!id) {
        AkademiBildirim::hata(QStringLiteral("Konu oluşturulamadı"));
        co_return;
    }
    yeniKonuAdi = QString();
    co_await konulariYukle(secili->id);
    if (!self)
        co_return;
    // As with a new course, the topic can be selected only once the reloaded list contains it.
    konuSec(*id);
}

QCoro::Task<> AkademiIcerikEkleState::dosyaSec()
{
    // Keeps the picker closed during an upload. dosyaYukle() checks again because it can also be
    // called directly with a path.
    if (yukleniyor())
        co_return;
    const bool video = m_tip == AkademiTip::video;
    const QStringList paths = FileDialogs::current()->openFiles(
        video ? QStringLiteral("Video seç") : QStringLiteral("PDF seç"),
        video ? QStringLiteral("Video (*.mp4 *.webm *.mov *.m4v)") : QStringLiteral("PDF (*.pdf)"),
        false);
    if (paths.isEmpty() || paths.first().isEmpty())
        co_return;
    co_await dosyaYukle(paths.first());
}

// The path is taken by value, so the coroutine owns it across the wait; a reference could outlive
// the caller's string.
QCoro::Task<> AkademiIcerikEkleState::dosyaYukle(QString path)
{
    if (yukleniyor())
        co_return;
    const QFileInfo file(path);
    const qint64 sinir = m_tip == AkademiTip::video ? kVideoSiniri : kPdfSiniri;
    // A file of exactly the limit passes: a PDF may have 52428800 bytes, shown as 50 MB in the
    // message, but not one more.
    if (file.size() > sinir) {
        AkademiBildirim::hata(QStringLiteral("Dosya çok büyük: en fazla %1 MB yüklenebilir.")
                                  .arg(sinir / (1024 * 1024)));
        co_return;
    }
    QPointer<AkademiIcerikEkleState> self(this);
    yukleniyor = true;
    ilerleme = -1;
    // Named, not a temporary of the co_await expression.
    ApiUploadProgress progress = [self](qint64 sent, qint64 total) {
        // 5 MB sent of 20 gives 0.25. With an unknown total the value stays at -1, and once the
        // object is gone the call does nothing.
        if (self && total > 0)
            self->ilerleme = double(sent) / double(total);
    };
    const QString fileName = file.fileName();
    const AkademiApiService::YuklemeSonucu sonuc
        = co_await AkademiApiService::dosyaYukle(fileName, path, m_tip, progress);
    if (!self)
        co_return;
    // The link, size and name of an earlier successful upload are left as they were.
    if (!sonuc.url) {
        yukleniyor = false;
        AkademiBildirim::hata(QStringLiteral("Dosya yüklenemedi"));
        co_return;
    }
    yuklenenLink = sonuc.url;
    yuklenenBoyut = sonuc.boyut;
    yuklenenAd = file.fileName();
    // Cleared last, so whoever reacts to it finds the link, size and name already in place.
    yukleniyor = false;
}

qint64 AkademiIcerikEkleState::dakika(const QString &text)
{
    const QString t = text.trimmed();
    // Only digits pass: " 45 " gives 45, while "1.5", "-3" and an empty field give 0.
    if (t.isEmpty() || !std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.isDigit(); }))
        return 0;
    bool ok = false;
    const qint64 value = t.toLongLong(&ok);
    // Digits alone can still exceed qint64, as twenty nines do, and that gives 0 too.
    return ok ? value : 0;
}

// Checks the fields from top to bottom and stops at the first gap with a message, so nothing is
// sent until the request is complete.
QCoro::Task<> AkademiIcerikEkleState::kaydet()
{
    if (kaydediliyor())
        co_return;
    if (!seviye() || !ders() || !konu()) {
        AkademiBildirim::eksik(QStringLiteral("Seviye, ders ve konu seçmelisin."));
        co_return;
    }
    const QString baslikMetni = baslik().trimmed();
    if (baslikMetni.isEmpty()) {
        AkademiBildirim::eksik(QStringLiteral("Başlık gerekli."));
        co_return;
    }
    AkademiApiService::YeniIcerik yeni;
    yeni.konuId = konu()->id;
    yeni.tip = m_tip;
    yeni.baslik = baslikMetni;
    // A blank description leaves the field unset instead of sending an empty string.
    if (const QString a = aciklama().trimmed(); !a.isEmpty())
        yeni.aciklama = a;
    yeni.yukleyenRol = m_rol;
    yeni.yukleyenId = m_yukleyenId;
    yeni.yukleyenAd = m_yukleyenAd;
    if (m_tip == AkademiTip::video) {
        yeni.videoKaynak = kaynak();
        // Only the chosen source is sent: a file uploaded before switching to YouTube stays out of
        // the request.
        if (kaynak() == AkademiVideoKaynak::youtube) {
            const QString link = youtubeUrl().trimmed();
            if (link.isEmpty()) {
                AkademiBildirim::eksik(QStringLiteral("YouTube linki gerekli."));
                co_return;
            }
            yeni.youtubeUrl = link;
        } else {
            if (!yuklenenLink()) {
                AkademiBildirim::eksik(QStringLiteral("Önce bir video dosyası yükle."));
                co_return;
            }
            yeni.dosyaUrl = yuklenenLink();
            yeni.dosyaBoyutu = yuklenenBoyut();
        }
        const qint64 dk = dakika(sureDakika());
        // Catches a typed 0 as well as text dakika() could not read. A valid 45 is sent as 2700
        // seconds.
        if (dk < 1) {
            AkademiBildirim::eksik(
                QStringLiteral("Video süresini dakika cinsinden girin (0'dan büyük)."));
            co_return;
        }
        yeni.sureSaniye = dk * 60;
    } else {
        if (!yuklenenLink()) {
            AkademiBildirim::eksik(QStringLiteral("Önce bir PDF dosyası yükle."));
            co_return;
        }
        yeni.pdfUrl = yuklenenLink();
        yeni.dosyaBoyutu = yuklenenBoyut();
    }
    QPointer<AkademiIcerikEkleState> self(this);
    // Set after the last check, so the early returns above cannot leave the form marked as saving.
    kaydediliyor = true;
    const std::optional<qint64> id = co_await AkademiApiService::icerikOlustur(yeni);
    if (!self)
        co_return;
    kaydediliyor = false;
    if (!id) {
        AkademiBildirim::hata(QStringLiteral("İçerik kaydedilemedi."));
        co_return;
    }
    const bool video = m_tip == AkademiTip::video;
    // Closing may delete this page and its state: nothing of them is used after.
    const Kapat kapat = m_kapat;
    // The local copy keeps the function alive while it runs, even if the call destroys m_kapat. An
    // empty callback is skipped, and the message below still appears.
    if (kapat)
        kapat(true);
    QColor green(0x4CAF50);
    green.setAlphaF(0.92f);
    AkademiBildirim::goster(QStringLiteral("Başarılı"),
                            video ? QStringLiteral("Video eklendi.")
                                  : QStringLiteral("PDF eklendi."),
                            green);
}
