#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

// The profile photo every role's account picks the same way.
namespace ProfilFotografi {

enum class Kaynak { galeri, kamera };

// Whether the machine has a camera to offer ("Kamera" only then).
bool kameraVar();

// Lets the user pick one image from the gallery or take one with the camera;
// none when cancelled, when the file is refused or when the picker failed
// (both said with "Hata").
QCoro::Task<std::optional<QString>> sec(Kaynak kaynak = Kaynak::galeri);

// A picture `sec` took with the camera is a file of its own in the temporary
// folder: it is removed once its upload has read it or it was dropped. A
// file picked from the gallery is the user's and stays.
void birak(const QString &yol);

// Lets the picked `yol` go (`birak`) when it goes out of scope, whichever
// way the upload that holds it ends.
class GeciciFoto
{
public:
    explicit GeciciFoto(QString yol)
        : m_yol(std::move(yol))
    {}
    ~GeciciFoto() { birak(m_yol); }
    GeciciFoto(const GeciciFoto &) = delete;
    GeciciFoto &operator=(const GeciciFoto &) = delete;

private:
    QString m_yol;
};

} // namespace ProfilFotografi
