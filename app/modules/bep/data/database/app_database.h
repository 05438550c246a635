#pragma once

#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

#include <memory>

namespace bep {

// Owns the module's SQLite database: opens it on first use, creates or
// upgrades the schema to version 6, adds columns an older file lacks and
// completes a catalogue that was never loaded whole. Stays open for the life
// of the process.
class AppDatabase : public QObject
{
    Q_OBJECT
public:
    static std::shared_ptr<AppDatabase> instance();

    // The open handle; opens on the first call. Throws VeritabaniHatasi when
    // the opening fails; the next call then tries again from the start.
    QSqlDatabase ac();

    bool acikMi() const { return m_acik; }
    // The file: "bep_database.db" in the user's documents folder (the
    // databases folder when there is none), unless another one was set. The
    // opening creates a missing documents folder, and uses the home folder
    // when that cannot be created.
    QString yol() const;
    // Another file (tests, benchmarks); closes the current one first.
    void setYol(const QString &yol);
    // Closes the connection; the next `ac` opens again (tests).
    void kapat();
    // How long a statement waits for a file another program holds locked
    // before the opening reports it busy (tests shorten it).
    void setMesgulBeklemesiMs(int ms) { m_mesgulBeklemesiMs = ms; }

    static QString dosyaAdi() { return QStringLiteral("bep_database.db"); }
    // Where earlier versions kept the file; moved to `yol` once, at open.
    static QString eskiYol();

Q_SIGNALS:
    // The database opened after an opening had failed: screens that showed
    // the failure load again.
    void hazir();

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
    // Moves a file of the earlier place to the documents folder when none is
    // there yet; returns the file to open (the old one when it cannot move).
    QString eskiYerdenTasi(const QString &yeniYol);
    // The file to open for `dosya`, its folder created: a default file whose
    // documents folder cannot be made goes to the home folder; otherwise a
    // VeritabaniHatasi says which folder could not be made.
    QString klasoruHazirla(const QString &dosya);
    // Opens the connection to `dosya` with the busy time-out.
    void baglan(const QString &dosya);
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
    QString m_dosya; // the file of the current opening
    bool m_acik = false;
    bool m_aciliyor = false;
    bool m_basarisiz = false; // the last opening failed
    int m_mesgulBeklemesiMs = 3000;
};

} // namespace bep
