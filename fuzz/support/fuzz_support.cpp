/*
 * Gives fuzz targets a private place to run in and cuts one raw input into pieces. init() comes
 * first: workDir() answers with an empty path until it has run. An Input is a cursor over bytes it
 * does not own; byte(), until() and rest() move the same position, so the order of calls decides
 * which bytes each one gets.
 */
#include "fuzz_support.h"

#include "core/preferences.h"
#include "services/pdf/pdf_metadata.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {
QTemporaryDir *g_home = nullptr;
} // namespace

void FuzzSupport::init()
{
    if (g_home)
        return;
    g_home = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/nuvela-fuzz-XXXXXX"));
    const QByteArray home = g_home->path().toUtf8();
    // Set before the application object and the preferences exist, so that the paths looked up
    // below fall inside the private folder.
    qputenv("HOME", home);
    qputenv("XDG_DATA_HOME", home + "/data");
    qputenv("XDG_CONFIG_HOME", home + "/config");
    qputenv("XDG_CACHE_HOME", home + "/cache");
    qputenv("XDG_RUNTIME_DIR", home + "/run");
    qputenv("QT_LOGGING_RULES", "*=false");
    QDir(g_home->path()).mkpath(QStringLiteral("run"));
    // QCoreApplication keeps referring to argc and argv, so both must outlive this call.
    static int argc = 1;
    static char name[] = "nuvela-fuzz";
    static char *argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
    // AppDataLocation contains the application name, so the name is set before the path is asked
    // for.
    QCoreApplication::setApplicationName(QStringLiteral("nuvela"));
    const QString support = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(support);
    Preferences::instance().useFile(support + QStringLiteral("/preferences.ini"));
}

QString FuzzSupport::workDir()
{
    return g_home ? g_home->path() : QString();
}

QByteArray FuzzSupport::Input::until(char separator)
{
    if (atEnd())
        return {};
    const char *begin = m_data + m_at;
    const void *found = memchr(begin, separator, size_t(m_size - m_at));
    const qsizetype n = found ? static_cast<const char *>(found) - begin : m_size - m_at;
    // With a comma as separator, "ab,cd" gives "ab" and moves on by 3, past the comma; "ab" alone
    // gives "ab" and moves to the end.
    m_at += n + (found ? 1 : 0);
    return QByteArray(begin, n);
}

QByteArray FuzzSupport::Input::rest()
{
    const QByteArray out = atEnd() ? QByteArray() : QByteArray(m_data + m_at, m_size - m_at);
    m_at = m_size;
    return out;
}

QByteArray FuzzSupport::fileBytes(Input &in, const QByteArray &sound)
{
    // An empty `sound` also ends here, as the modulo below would divide by zero.
    if ((in.byte() & 1) == 0 || sound.isEmpty())
        return in.rest();
    QByteArray out = sound;
    while (!in.atEnd()) {
        const int offset = (in.byte() << 8) | in.byte();
        // Offsets wrap: 250 in a 100-byte file changes byte 50. A change cut short by the end of
        // the input reads its missing bytes as 0.
        out[offset % out.size()] = char(in.byte());
    }
    return out;
}

void FuzzSupport::writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("fuzz: cannot write %s", qPrintable(path));
}

// The fuzz build leaves out qpdf, whose headers clang 14 cannot compile in
// C++20 (see fuzz/CMakeLists.txt). No target writes a PDF; should one reach
// the metadata step, the document passes through unchanged.
QByteArray PdfMetadata::apply(const QByteArray &pdf, const PdfDocumentInfo &)
{
    return pdf;
}
