#pragma once

#include <QSet>
#include <QSqlDatabase>
#include <QString>

#include <memory>

namespace bep {

// Owns the module's SQLite database: opens it on first use, creates or
// upgrades the schema to version 6, adds columns an older file lacks and
// completes a short catalogue. Stays open for the life of the process.
class AppDatabase
{
public:
    static std::shared_ptr<AppDatabase> instance();

    // The open handle; opens on the first call. Throws VeritabaniHatasi when
    // the opening fails; the next call then tries again from the start.
    QSqlDatabase ac();

    bool acikMi() const { return m_acik; }
    QString yol() const;
    // Another file (tests, benchmarks); closes the current one first.
    void setYol(const QString &yol);
    // Closes the connection; the next `ac` opens again (tests).
    void kapat();

    static QString dosyaAdi() { return QStringLiteral("bep_database.db"); }

private:
    AppDatabase() = default;
    void baslat();
    void onConfigure();
    void onCreate(int surum);
    void onUpgrade(int eski, int yeni);
    void semaSenkronize();
    // Goal rows saved before the plan kept its goal texts take them from the
    // catalogue while it still holds them, so a later catalogue change
    // leaves the plan readable.
    void metinleriTamamla();
    void otomatikYenidenSeed();
    // A file that is not a database of this module is moved aside (never
    // deleted) and a new one is started.
    void bozukDosyayiAyir(const QString &neden);
    // What the integrity check found wrong; empty for a sound file.
    QString hasarBul();
    QSet<QString> kolonlar(const QString &tablo);
    void ekle(const QString &tablo, const QString &kolon, const QString &tur,
              const QString &defaultDeger = {});
    void alterEkle(const QString &komut);

    QSqlDatabase m_db;
    QString m_yol;
    bool m_acik = false;
    bool m_aciliyor = false;
};

} // namespace bep
