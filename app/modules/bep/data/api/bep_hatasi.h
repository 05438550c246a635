#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace bep {

// Failures of the module's data layer; `metin` is the text form shown to the user.
class BepHatasi : public std::exception
{
public:
    explicit BepHatasi(QString mesaj)
        : m_mesaj(std::move(mesaj))
        , m_utf8(m_mesaj.toUtf8())
    {}
    const QString &mesaj() const { return m_mesaj; }
    virtual QString metin() const { return m_mesaj; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_mesaj;
    QByteArray m_utf8;
};

// The facade's validation failure: "ApiHatasi(<message>)".
class ApiHatasi : public BepHatasi
{
public:
    using BepHatasi::BepHatasi;
    QString metin() const override { return u"ApiHatasi(" + mesaj() + u')'; }
};

// A failing statement, an unreadable file or a row that cannot be read.
class VeritabaniHatasi : public BepHatasi
{
public:
    // `sqliteKodu`: the SQLite result code of a failing statement, 0 when none.
    explicit VeritabaniHatasi(QString mesaj, int sqliteKodu = 0)
        : BepHatasi(std::move(mesaj))
        , m_sqliteKodu(sqliteKodu)
    {}
    // The primary result code (extended codes reduced), 0 when unknown.
    int sqliteKodu() const { return m_sqliteKodu & 0xFF; }
    // SQLITE_NOTADB: the file is no SQLite database at all.
    bool veritabaniDegil() const { return sqliteKodu() == 26; }

private:
    int m_sqliteKodu = 0;
};

// The text form of any caught failure.
QString hataMetni(std::exception_ptr hata);
QString hataMetni(const std::exception &hata);

} // namespace bep
