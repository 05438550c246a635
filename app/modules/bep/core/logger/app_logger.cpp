/*
 * Takes the module's log calls, drops repeats and passes each remaining record on to three places:
 * the ring that kayitlar() copies, the yeniKayit signal and the platform log. The level methods,
 * debug() to kritik(), only fill in a level and go through yaz(), which holds the whole path. The
 * tables at the top turn levels and categories into text for formatli() and parmakIzi().
 */
#include "app_logger.h"

#include "core/clock.h"
#include "core/logging/dev_log.h"

#include <QPointer>

namespace bep {

namespace {
struct SeviyeBilgisi
{
    const char16_t *ad;
    const char16_t *etiket;
    const char16_t *ikon;
};

// Indexed by int(LogLevel): rows must stay in enum order and each level needs one, since nothing
// checks the index. The labels are padded to equal length so that log lines align.
const SeviyeBilgisi seviyeler[] = {
    {u"debug", u"AYIKLA", u"🔍"},  {u"info", u"BİLGİ ", u"ℹ️"},
    {u"success", u"BAŞARI", u"✅"}, {u"warning", u"UYARI ", u"⚠️"},
    {u"error", u"HATA  ", u"❌"},   {u"critical", u"KRİTİK", u"🛑"},
};

struct KategoriBilgisi
{
    const char16_t *ad;
    const char16_t *etiket;
};

// Same rule for LogKategori: a category added to the enum needs its row at the same position.
const KategoriBilgisi kategoriler[] = {
    {u"sistem", u"SİSTEM"},         {u"veritabani", u"VERİTABANI"}, {u"api", u"API"},
    {u"servis", u"SERVİS"},         {u"controller", u"CONTROLLER"}, {u"arayuz", u"ARAYÜZ"},
    {u"yonlendirme", u"YÖNLENDİRME"}, {u"guvenlik", u"GÜVENLİK"},   {u"performans", u"PERFORMANS"},
    {u"bep", u"BEP"},               {u"ogrenci", u"ÖĞRENCİ"},       {u"amac", u"AMAÇ"},
    {u"rapor", u"RAPOR"},
};

// The developer log channel: the module's records never reach the
// application's own log (file, viewer) through Qt's message handler.
void varsayilanPlatformLog(const QString &ad, int seviye, const QString &satir, const QString &hata,
                           const QString &stackTrace)
{
    QString metin = satir;
    if (!hata.isEmpty())
        metin += u"\n  hata: " + hata;
    if (!stackTrace.isEmpty())
        metin += u"\n" + stackTrace;
    DevLog::write(ad, metin, seviye);
}
} // namespace

int logLevelDegeri(LogLevel level) { return int(level); }
QString logLevelAdi(LogLevel level) { return QString::fromUtf16(seviyeler[int(level)].ad); }
QString logLevelEtiketi(LogLevel level) { return QString::fromUtf16(seviyeler[int(level)].etiket); }
QString logLevelIkonu(LogLevel level) { return QString::fromUtf16(seviyeler[int(level)].ikon); }
QString logKategoriAdi(LogKategori k) { return QString::fromUtf16(kategoriler[int(k)].ad); }
QString logKategoriEtiketi(LogKategori k) { return QString::fromUtf16(kategoriler[int(k)].etiket); }

QString LogKayit::kisaVeri(const QVariantMap &veri)
{
    QStringList parcalar;
    // QVariantMap iterates in key order, so the text does not depend on insertion order: b=2
    // inserted before a=1 gives {a: 1, b: 2}.
    for (auto it = veri.cbegin(); it != veri.cend(); ++it)
        parcalar << it.key() + u": " + it.value().toString();
    const QString metin = u'{' + parcalar.join(u", ") + u'}';
    if (metin.size() <= 200)
        return metin;
    return metin.left(200) + u'…';
}

QString LogKayit::formatli() const
{
    QString satir = u'[' + zaman.time().toString(QStringLiteral("HH:mm:ss.zzz")) + u"] "
                    + logLevelIkonu(seviye) + u' ' + logLevelEtiketi(seviye) + u' ' + u'['
                    + logKategoriEtiketi(kategori) + u"] (" + kaynak + u") " + mesaj;
    if (!veri.isEmpty())
        satir += u" | veri=" + kisaVeri(veri);
    if (hata)
        satir += u" | hata=" + *hata;
    return satir;
}

// Records with equal fingerprints count as repeats in yaz(). Time, veri and stack trace are left
// out, so records that differ only in these fold into one.
QString LogKayit::parmakIzi() const
{
    return logLevelAdi(seviye) + u'|' + logKategoriAdi(kategori) + u'|' + kaynak + u'|' + mesaj
           + u'|' + hata.value_or(QString());
}

AppLogger &AppLogger::instance()
{
    // Allocated once and not deleted, so code that logs during static destruction still finds the
    // logger.
    static AppLogger *theLogger = new AppLogger;
    return *theLogger;
}

AppLogger::AppLogger()
{
    qRegisterMetaType<bep::LogKayit>();
}

void AppLogger::debug(const QString &kaynak, const QString &mesaj, LogKategori kategori)
{
    yaz(LogLevel::debug, kategori, kaynak, mesaj, {}, std::nullopt, {});
}

void AppLogger::info(const QString &kaynak, const QString &mesaj, LogKategori kategori)
{
    yaz(LogLevel::info, kategori, kaynak, mesaj, {}, std::nullopt, {});
}

void AppLogger::basarili(const QString &kaynak, const QString &mesaj, LogKategori kategori,
                         const QVariantMap &veri)
{
    yaz(LogLevel::success, kategori, kaynak, mesaj, veri, std::nullopt, {});
}

void AppLogger::uyari(const QString &kaynak, const QString &mesaj, LogKategori kategori)
{
    yaz(LogLevel::warning, kategori, kaynak, mesaj, {}, std::nullopt, {});
}

void AppLogger::hata(const QString &kaynak, const QString &mesaj, const QString &hata,
                     LogKategori kategori, const QString &stackTrace)
{
    yaz(LogLevel::error, kategori, kaynak, mesaj, {}, hata, stackTrace);
}

void AppLogger::kritik(const QString &kaynak, const QString &mesaj, const QString &hata,
                       LogKategori kategori, const QString &stackTrace)
{
    yaz(LogLevel::critical, kategori, kaynak, mesaj, {}, hata, stackTrace);
}

void AppLogger::yaz(LogLevel seviye, LogKategori kategori, const QString &kaynak,
                    const QString &mesaj, const QVariantMap &veri,
                    const std::optional<QString> &hata, const QString &st)
{
    if (logLevelDegeri(seviye) < logLevelDegeri(m_minimum))
        return;
    const qint64 simdiUs = Clock::nowMicros();
    LogKayit kayit{Clock::now(), seviye, kategori, kaynak, mesaj, veri, hata, st};
    const QString iz = kayit.parmakIzi();

    auto it = m_tekrarlar.find(iz);
    // The window runs from the stored record, not from the last repeat: with the same text at 0, 2
    // and 4 s, the first is stored, the second dropped and the third stored again. A steady repeat
    // thus still shows up about every 3 s. sonUs serves only the pruning below.
    if (it != m_tekrarlar.end() && simdiUs - it->ilkUs <= tekrarPenceresiUs) {
        it->sonUs = simdiUs;
        return;
    }
    m_tekrarlar.insert(iz, TekrarBilgisi{simdiUs, simdiUs});

    kayit.sira = ++m_sonSira;
    m_halka.push_back(kayit);
    while (m_halka.size() > size_t(halkaKapasitesi))
        m_halka.pop_front();

    // Queued with a copy of the record, so slots run from the event loop and not inside the
    // logging call; a slot that logs is not nested in this one.
    QMetaObject::invokeMethod(
        this, [this, kayit] { Q_EMIT yeniKayit(kayit); }, Qt::QueuedConnection);
    const QString hataMetni = hata.value_or(QString());
    if (m_platform)
        m_platform(QStringLiteral("BEP"), logLevelDegeri(seviye) * 200, kayit.formatli(), hataMetni, st);
    else
        varsayilanPlatformLog(QStringLiteral("BEP"), logLevelDegeri(seviye) * 200, kayit.formatli(),
                              hataMetni, st);

    // Thins the repeat table: past 256 entries, those last seen more than 12 s ago (4 x 3 s) go.
    // Younger entries are kept, so folding is not affected and the table may stay above 256 for a
    // while.
    if (m_tekrarlar.size() > 256) {
        const qint64 sinir = simdiUs - 4 * tekrarPenceresiUs;
        for (auto p = m_tekrarlar.begin(); p != m_tekrarlar.end();) {
            if (p->sonUs < sinir)
                p = m_tekrarlar.erase(p);
            else
                ++p;
        }
    }
}

QList<LogKayit> AppLogger::kayitlar() const
{
    return QList<LogKayit>(m_halka.begin(), m_halka.end());
}

// m_sonSira is left as it is: LogController skips numbers it has already seen, so restarting from
// 1 would hide new records from it.
void AppLogger::temizle()
{
    m_halka.clear();
    m_tekrarlar.clear();
}

void AppLogger::setPlatformLog(PlatformLog sink)
{
    m_platform = std::move(sink);
}

void AppLogger::resetForTests()
{
    temizle();
    m_minimum = LogLevel::debug;
    m_platform = {};
}

} // namespace bep
