#include "preferences.h"

#include "logging/nv_logger.h"
#include "paths.h"
#include "pending_notices.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

#include <chrono>
#include <optional>
#include <utility>

namespace {
const QString kTag = QStringLiteral("Ayarlar");

// The file's bytes; none when it is missing or cannot be read.
std::optional<QByteArray> readBytes(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// True when the file holds one line for each of `keys` keys and ends with a
// whole line. The INI writer puts every key on a line of its own, so a write
// cut short by a full disk misses its last line or a part of it (QSettings
// does not see such a write fail).
bool holdsKeys(const QString &path, qsizetype keys)
{
    const std::optional<QByteArray> data = readBytes(path);
    if (!data)
        return keys == 0 && !QFileInfo::exists(path);
    if (data->isEmpty())
        return keys == 0;
    if (!data->endsWith('\n'))
        return false;
    qsizetype lines = 0;
    for (const QByteArray &line : data->split('\n')) {
        const QByteArray t = line.trimmed();
        if (!t.isEmpty() && !t.startsWith('[') && !t.startsWith(';'))
            ++lines;
    }
    return lines == keys;
}

// Puts back the bytes the file held before (none: it did not exist).
void restore(const QString &path, const std::optional<QByteArray> &before)
{
    if (readBytes(path) == before)
        return;
    if (!before) {
        QFile::remove(path);
        return;
    }
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly) && out.write(*before) == before->size() && out.commit()
        && readBytes(path) == before)
        return;
    NvLogger::I().error(kTag,
                        QStringLiteral("Ayar dosyası eski haline getirilemedi"),
                        Json{{"dosya", path.toStdString()}});
}

// Sets the file aside as "<path>.corrupt-<n>", n the next free number, so no
// earlier copy is ever written over; when the newest copy already holds the
// same bytes, that copy is the answer. `move` moves the file instead of
// copying it. Empty when nothing could be set aside.
QString setAsideCopy(const QString &path, bool move)
{
    const QString stem = path + QStringLiteral(".corrupt-");
    int last = 0;
    while (QFileInfo::exists(stem + QString::number(last + 1)))
        ++last;
    if (last > 0) {
        const std::optional<QByteArray> current = readBytes(path);
        if (current && readBytes(stem + QString::number(last)) == current) {
            if (move)
                QFile::remove(path);
            return stem + QString::number(last);
        }
    }
    const QString target = stem + QString::number(last + 1);
    const bool done = move ? QFile::rename(path, target) : QFile::copy(path, target);
    return done ? target : QString();
}

using Values = QList<std::pair<QString, QVariant>>;

Values valuesOf(const QSettings &settings)
{
    Values out;
    for (const QString &key : settings.allKeys())
        out.append({key, settings.value(key)});
    return out;
}

void tellUser(const QString &message)
{
    UserNotifier::Snackbar s;
    s.kind = UserNotifier::Kind::warning;
    s.title = QStringLiteral("Ayarlar");
    s.message = message;
    s.duration = std::chrono::seconds(10);
    PendingNotices::show(s);
}
} // namespace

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
    m_setAside.clear();
    m_settings.reset();
    QString message;
    if (QFileInfo::exists(path) && !readBytes(path)) {
        // Nothing of it can be read (QSettings would show it as empty and
        // write over it): it is moved aside and a new file begins.
        m_setAside = setAsideCopy(path, true);
        message = m_setAside.isEmpty()
                      ? QStringLiteral("Kayıtlı ayarlar okunamadı ve dosya kenara alınamadı; "
                                       "değişiklikler kaydedilemeyebilir: %1")
                            .arg(path)
                      : QStringLiteral("Kayıtlı ayarlar okunamadı; yeni ayarlarla devam ediliyor. "
                                       "Eski dosya: %1")
                            .arg(m_setAside);
    }
    m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    if (message.isEmpty() && m_settings->status() == QSettings::FormatError) {
        // The readable lines are kept: the file is copied aside, then written
        // anew with only them.
        m_setAside = setAsideCopy(path, false);
        if (!m_setAside.isEmpty()) {
            const Values kept = valuesOf(*m_settings);
            m_settings.reset();
            QFile::remove(path);
            m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
            for (const auto &[key, value] : kept)
                m_settings->setValue(key, value);
            m_settings->sync();
        }
        message = m_setAside.isEmpty()
                      ? QStringLiteral("Kayıtlı ayarların bir kısmı okunamadı ve dosyanın kopyası "
                                       "alınamadı: %1")
                            .arg(path)
                      : QStringLiteral("Kayıtlı ayarların bir kısmı okunamadı; okunabilenler "
                                       "korundu. Dosyanın kopyası: %1")
                            .arg(m_setAside);
    }
    if (message.isEmpty())
        return;
    NvLogger::I().warn(kTag,
                       QStringLiteral("Ayar dosyası okunamadı"),
                       Json{{"dosya", path.toStdString()}, {"yedek", m_setAside.toStdString()}});
    tellUser(message);
}

void Preferences::useFile(const QString &path)
{
    open(path);
}

QString Preferences::filePath() const
{
    return m_settings->fileName();
}

QString Preferences::writeFailedMessage() const
{
    return QStringLiteral("Disk dolu olabilir ya da ayar dosyası yazılamıyor: %1").arg(filePath());
}

QVariant Preferences::value(const QString &key, const QVariant &fallback) const
{
    return m_settings->value(key, fallback);
}

bool Preferences::contains(const QString &key) const
{
    return m_settings->contains(key);
}

// A new QSettings on the file (QSettings keeps an error for good); what is
// pending is written first when the file takes it. `before`, when given, is
// what the file must hold: a write that left it short is undone. When the
// file cannot be read (its folder went away), `held` stays in memory, to be
// written once the file can be.
void Preferences::reopen(const QList<std::pair<QString, QVariant>> &held,
                         const std::optional<QByteArray> *before)
{
    const QString path = m_settings->fileName();
    m_settings.reset();
    if (before && readBytes(path) != *before && !holdsKeys(path, held.size()))
        restore(path, *before);
    m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    if (!readBytes(path)) {
        for (const auto &[key, value] : held)
            m_settings->setValue(key, value);
    }
}

// QSettings does not see a write cut short, so every change is checked on
// the file itself. A change the file did not take is undone: the store
// holds what it held before and the file gets its old bytes back.
bool Preferences::commit(const QString &key, const std::function<void(QSettings &)> &change)
{
    if (m_settings->status() != QSettings::NoError)
        reopen(valuesOf(*m_settings));
    const QString path = m_settings->fileName();
    const std::optional<QByteArray> before = readBytes(path);
    const Values held = valuesOf(*m_settings);
    const bool had = m_settings->contains(key);
    const QVariant previous = m_settings->value(key);
    change(*m_settings);
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError && holdsKeys(path, m_settings->allKeys().size()))
        return true;

    if (had)
        m_settings->setValue(key, previous);
    else
        m_settings->remove(key);
    reopen(held, &before);
    NvLogger::I().warn(kTag,
                       QStringLiteral("Ayar kaydedilemedi"),
                       Json{{"anahtar", key.toStdString()}, {"dosya", path.toStdString()}});
    return false;
}

bool Preferences::setValue(const QString &key, const QVariant &value)
{
    return commit(key, [&](QSettings &s) { s.setValue(key, value); });
}

bool Preferences::remove(const QString &key)
{
    return commit(key, [&](QSettings &s) { s.remove(key); });
}

bool Preferences::setAside(const QString &key)
{
    return setValue(key + QStringLiteral("_bozuk"), text(key));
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
