#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <deque>
#include <functional>
#include <optional>

namespace bep {

// The module's own log levels (not the application-wide ones).
enum class LogLevel { debug, info, success, warning, error, critical };

enum class LogKategori {
    sistem,
    veritabani,
    api,
    servis,
    controller,
    arayuz,
    yonlendirme,
    guvenlik,
    performans,
    bep,
    ogrenci,
    amac,
    rapor
};

int logLevelDegeri(LogLevel level);
QString logLevelAdi(LogLevel level);
// Six characters, padded with blanks.
QString logLevelEtiketi(LogLevel level);
QString logLevelIkonu(LogLevel level);
QString logKategoriAdi(LogKategori kategori);
QString logKategoriEtiketi(LogKategori kategori);

// One log record; immutable once built.
struct LogKayit
{
    QDateTime zaman;
    LogLevel seviye = LogLevel::info;
    LogKategori kategori = LogKategori::sistem;
    QString kaynak;
    QString mesaj;
    QVariantMap veri;
    std::optional<QString> hata; // text form of the error object
    QString stackTrace;
    quint64 sira = 0; // write order, from 1; tells a snapshot's records from later ones

    QString formatli() const;
    QString parmakIzi() const;
    static QString kisaVeri(const QVariantMap &veri);
};

// The module's process-wide logger: folds repeats within 3 s, keeps the
// newest 500 records and announces each stored record on the next turn of the
// event loop (`yeniKayit`).
class AppLogger : public QObject
{
    Q_OBJECT
public:
    static AppLogger &instance();

    void debug(const QString &kaynak, const QString &mesaj, LogKategori kategori);
    void info(const QString &kaynak, const QString &mesaj, LogKategori kategori);
    void basarili(const QString &kaynak, const QString &mesaj, LogKategori kategori,
                  const QVariantMap &veri = {});
    void uyari(const QString &kaynak, const QString &mesaj, LogKategori kategori);
    void hata(const QString &kaynak, const QString &mesaj, const QString &hata,
              LogKategori kategori, const QString &stackTrace = {});
    void kritik(const QString &kaynak, const QString &mesaj, const QString &hata,
                LogKategori kategori, const QString &stackTrace = {});

    QList<LogKayit> kayitlar() const;
    void temizle();

    LogLevel minimumSeviye() const { return m_minimum; }
    void setMinimumSeviye(LogLevel level) { m_minimum = level; }

    static constexpr int halkaKapasitesi = 500;
    static constexpr qint64 tekrarPenceresiUs = 3'000'000;

    // Where each stored line goes besides the ring: name "BEP", level value x 200.
    using PlatformLog = std::function<void(const QString &ad, int seviye, const QString &satir,
                                           const QString &hata, const QString &stackTrace)>;
    // An empty function restores the default: the developer log channel
    // (DevLog) under "BEP", never the application's own log.
    void setPlatformLog(PlatformLog sink);
    // Ring, repeat table, minimum level and platform log back to the start (tests).
    void resetForTests();
    int tekrarTablosuBoyutu() const { return int(m_tekrarlar.size()); }

Q_SIGNALS:
    void yeniKayit(const bep::LogKayit &kayit);

private:
    AppLogger();
    void yaz(LogLevel seviye, LogKategori kategori, const QString &kaynak, const QString &mesaj,
             const QVariantMap &veri, const std::optional<QString> &hata, const QString &st);

    struct TekrarBilgisi
    {
        qint64 ilkUs = 0;
        qint64 sonUs = 0;
    };

    LogLevel m_minimum = LogLevel::debug;
    std::deque<LogKayit> m_halka;
    quint64 m_sonSira = 0;
    QHash<QString, TekrarBilgisi> m_tekrarlar;
    PlatformLog m_platform;
};

// The module-level `logger`.
inline AppLogger &logger()
{
    return AppLogger::instance();
}

} // namespace bep
