#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A private folder with the module's database file and a small catalogue.
class BepOrtam
{
public:
    BepOrtam();
    ~BepOrtam();

    QString yol(const QString &ad) const { return m_dir.filePath(ad); }
    QString dbYolu() const { return yol(QStringLiteral("bep_database.db")); }
    // Writes a catalogue: `dersSayisi` lessons in "ilkogretim" (named "Ders 0".."Ders n-1"),
    // each with two long-term goals and each of those with two short-term goals.
    void katalogYaz(int dersSayisi);
    void katalogMetniYaz(const QByteArray &metin);
    // A connection of its own to the database file, for checks behind the module's back.
    QSqlDatabase dogrudan();
    qint64 sayi(const QString &sql);
    QStringList satirMetinleri(const QString &sql);

private:
    QTemporaryDir m_dir;
};

#include <QCoreApplication>
#include <QCoroTask>

#include <exception>
#include <optional>

// The result of a task, or its failure rethrown; spins the event loop while
// the task is still running.
template<typename T>
T bekle(QCoro::Task<T> task)
{
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> sonuc{};
    std::exception_ptr hata;
    bool bitti = false;
    auto sarici = [&]() -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>)
                co_await std::move(task);
            else
                sonuc = co_await std::move(task);
        } catch (...) {
            hata = std::current_exception();
        }
        bitti = true;
    };
    auto calisan = sarici();
    while (!bitti)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (hata)
        std::rethrow_exception(hata);
    if constexpr (!std::is_void_v<T>)
        return std::move(*sonuc);
}
