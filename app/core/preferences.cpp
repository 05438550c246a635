#include "preferences.h"

#include "logging/nv_logger.h"
#include "paths.h"

#include <QFile>
#include <QSettings>

Preferences &Preferences::instance()
{
    static Preferences prefs;
    return prefs;
}

Preferences::Preferences()
{
    open({});
}

Preferences::~Preferences() = default;

void Preferences::open(const QString &requested)
{
    const QString path = requested.isEmpty()
                             ? Paths::appSupport() + QStringLiteral("/preferences.ini")
                             : requested;
    m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    if (m_settings->status() == QSettings::FormatError) {
        m_settings.reset();
        const QString aside = path + QStringLiteral(".corrupt");
        QFile::remove(aside);
        QFile::rename(path, aside);
        NvLogger::I().warn(QStringLiteral("Ayarlar"),
                           QStringLiteral("Ayar dosyası okunamadı, yenisi oluşturuldu"),
                           Json{{"dosya", path.toStdString()}, {"yedek", aside.toStdString()}});
        m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    }
}

void Preferences::useFile(const QString &path)
{
    open(path);
}

QString Preferences::filePath() const
{
    return m_settings->fileName();
}

QVariant Preferences::value(const QString &key, const QVariant &fallback) const
{
    return m_settings->value(key, fallback);
}

bool Preferences::contains(const QString &key) const
{
    return m_settings->contains(key);
}

void Preferences::setValue(const QString &key, const QVariant &value)
{
    m_settings->setValue(key, value);
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        NvLogger::I().warn(QStringLiteral("Ayarlar"), QStringLiteral("Ayar kaydedilemedi"),
                           Json{{"anahtar", key.toStdString()}});
}

void Preferences::remove(const QString &key)
{
    m_settings->remove(key);
    m_settings->sync();
}

void Preferences::setAside(const QString &key)
{
    setValue(key + QStringLiteral("_bozuk"), text(key));
}

QString Preferences::text(const QString &key, const QString &fallback) const
{
    const QVariant v = value(key);
    return v.isValid() ? v.toString() : fallback;
}

bool Preferences::boolean(const QString &key, bool fallback) const
{
    const QVariant v = value(key);
    if (!v.isValid())
        return fallback;
    // INI stores booleans as text.
    const QString s = v.toString();
    if (s == QLatin1String("true"))
        return true;
    if (s == QLatin1String("false"))
        return false;
    return fallback;
}

qint64 Preferences::integer(const QString &key, qint64 fallback) const
{
    bool ok = false;
    const qint64 n = value(key).toLongLong(&ok);
    return ok ? n : fallback;
}

void Preferences::sync()
{
    m_settings->sync();
}

#include "settings_keys.h"

QString TextSetting::value() const
{
    const QString fromEnv = qEnvironmentVariable(env);
    if (!fromEnv.isEmpty())
        return fromEnv;
    return Preferences::instance().text(QString::fromLatin1(key), QString::fromUtf8(fallback));
}

void TextSetting::set(const QString &value) const
{
    Preferences::instance().setValue(QString::fromLatin1(key), value);
}
