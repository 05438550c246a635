#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: one Qt application in a private home folder.
namespace FuzzSupport {

// Once per process: a private HOME (the program's folders and boxes live
// there), the Qt application and the preferences file.
void init();
// The private folder made by init().
QString workDir();

// Reads a fuzz input front to back; nothing is left once it ran out.
class Input
{
public:
    Input(const uint8_t *data, size_t size)
        : m_data(reinterpret_cast<const char *>(data))
        , m_size(qsizetype(size))
    {}
    bool atEnd() const { return m_at >= m_size; }
    quint8 byte() { return atEnd() ? 0 : quint8(m_data[m_at++]); }
    // The bytes up to the next `separator` (not included), or the rest.
    QByteArray until(char separator);
    QByteArray rest();

private:
    const char *m_data;
    qsizetype m_size;
    qsizetype m_at = 0;
};

// The bytes of a database file: with an even first byte the rest of the
// input as it is, with an odd one `sound` changed at the places the rest
// names (each change: two bytes of offset, one byte of value).
QByteArray fileBytes(Input &in, const QByteArray &sound);
// Writes `bytes` to `path` (folders made), replacing what was there.
void writeFile(const QString &path, const QByteArray &bytes);

} // namespace FuzzSupport
