#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace bep {

// Route names of the module.
namespace Rotalar {
inline const QString anasayfa = QStringLiteral("/bep");
inline const QString ogrenciler = QStringLiteral("/bep/ogrenciler");
inline const QString ogrenciDetay = QStringLiteral("/bep/ogrenciler/detay");
inline const QString ogrenciForm = QStringLiteral("/bep/ogrenciler/form");
inline const QString bepler = QStringLiteral("/bep/bepler");
inline const QString bepDetay = QStringLiteral("/bep/bepler/detay");
inline const QString bepOlustur = QStringLiteral("/bep/bepler/olustur");
inline const QString amaclar = QStringLiteral("/bep/amaclar");
inline const QString degerlendirme = QStringLiteral("/bep/degerlendirme");
inline const QString raporlar = QStringLiteral("/bep/raporlar");
inline const QString loglar = QStringLiteral("/bep/loglar");
inline const QString ayarlar = QStringLiteral("/bep/ayarlar");
} // namespace Rotalar

// One route of the module: its name, the class name of the page it shows and
// the binding that runs when it is entered. The host's route table makes the
// page from `sayfa` and runs `binding` before it.
struct BepRota
{
    QString ad;
    QString sayfa;
    std::function<void()> binding;
};

class AppPages
{
public:
    AppPages() = delete;
    // The twelve routes, built once.
    static const QList<BepRota> &sayfalar();
};

} // namespace bep
