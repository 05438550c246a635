#include "ofis_bildirim.h"

#include "core/user_notifier.h"
#include "theme/renkler.h"
#include "widgets/icons/icons.h"

namespace OfisBildirim {

namespace {
using namespace std::chrono_literals;

Stil renkli(QString basari, std::chrono::milliseconds basariSuresi, std::chrono::milliseconds hataSuresi, int kose)
{
    Stil s;
    s.basariBasligi = std::move(basari);
    s.basariZemin = Renkler::yesilZemin;
    s.basariYazi = Renkler::yesilYazi;
    s.hataZemin = Renkler::kirmiziZemin;
    s.hataYazi = Renkler::kirmiziYazi;
    s.basariSuresi = basariSuresi;
    s.hataSuresi = hataSuresi;
    s.kose = kose;
    return s;
}

Stil notrStili(bool ustte)
{
    Stil s;
    s.notrZemin = Renkler::notrZemin;
    s.notrYazi = Renkler::notrYazi;
    s.basariZemin = s.hataZemin = s.notrZemin;
    s.basariYazi = s.hataYazi = s.notrYazi;
    s.ustte = ustte;
    return s;
}

Stil merkezStili()
{
    Stil s = notrStili(false);
    s.basariBasligi = QStringLiteral("Başarılı");
    s.basariIkonu = Fa::circleCheck;
    s.basariIkonRengi = Renkler::yesil;
    s.hataIkonu = MaterialIcon::error;
    s.hataIkonRengi = Renkler::kirmizi;
    return s;
}

UserNotifier::Kind turu(const QString &baslik)
{
    if (baslik == QLatin1String("Hata"))
        return UserNotifier::Kind::error;
    if (baslik == QLatin1String("Uyarı"))
        return UserNotifier::Kind::warning;
    if (baslik == QLatin1String("Başarılı"))
        return UserNotifier::Kind::success;
    return UserNotifier::Kind::info;
}
} // namespace

const Stil &stil(Ofis::Bildirim ad)
{
    static const Stil kontrol = renkli(QStringLiteral("Başarılı ✅"), 3s, 3s, 12);
    static const Stil finans = renkli(QStringLiteral("Başarılı ✓"), 2s, 4s, 10);
    static const Stil alt = notrStili(false);
    static const Stil ust = notrStili(true);
    static const Stil merkez = merkezStili();
    switch (ad) {
    case Ofis::Bildirim::merkez:
        return merkez;
    case Ofis::Bildirim::kontrol:
        return kontrol;
    case Ofis::Bildirim::finans:
        return finans;
    case Ofis::Bildirim::notrUst:
        return ust;
    case Ofis::Bildirim::notrAlt:
        break;
    }
    return alt;
}

Stil stil(const Ofis::Gonderim &g)
{
    Stil s = stil(g.bildirim);
    if (!g.basariBasligi.isEmpty())
        s.basariBasligi = g.basariBasligi;
    if (g.basariSuresi > 0ms)
        s.basariSuresi = g.basariSuresi;
    if (!g.retBasligi.isEmpty())
        s.hataBasligi = g.retBasligi;
    return s;
}

void goster(Ofis::Bildirim ad, Tur tur, const QString &mesaj)
{
    goster(stil(ad), tur, mesaj);
}

void goster(const Stil &s, Tur tur, const QString &mesaj)
{
    UserNotifier::Snackbar b;
    b.message = mesaj;
    b.atTop = s.ustte;
    b.cornerRadius = s.kose;
    switch (tur) {
    case Tur::basari:
        b.kind = UserNotifier::Kind::success;
        b.title = s.basariBasligi;
        b.duration = s.basariSuresi;
        b.background = s.basariZemin;
        b.foreground = s.basariYazi;
        if (s.basariIkonu)
            b.icon = Icons::icon(*s.basariIkonu, s.basariIkonRengi);
        break;
    case Tur::hata:
        b.kind = UserNotifier::Kind::error;
        b.title = s.hataBasligi;
        b.duration = s.hataSuresi;
        b.background = s.hataZemin;
        b.foreground = s.hataYazi;
        if (s.hataIkonu)
            b.icon = Icons::icon(*s.hataIkonu, s.hataIkonRengi);
        break;
    case Tur::uyari:
        b.kind = UserNotifier::Kind::warning;
        b.title = s.uyariBasligi;
        b.duration = 3s;
        b.background = Renkler::turuncuZemin;
        b.foreground = Renkler::turuncuYazi;
        break;
    case Tur::bilgi:
        b.kind = UserNotifier::Kind::info;
        b.title = QStringLiteral("Bilgi");
        b.duration = 3s;
        b.background = s.notrZemin.isValid() ? s.notrZemin : Renkler::notrZemin;
        b.foreground = s.notrYazi.isValid() ? s.notrYazi : Renkler::notrYazi;
        break;
    }
    UserNotifier::show(b);
}

void uyari(const QString &mesaj, Yer yer, const QString &baslik)
{
    Stil s = stil(notrStil(yer));
    if (!baslik.isEmpty())
        s.uyariBasligi = baslik;
    goster(s, Tur::uyari, mesaj);
}

void silindi(const QString &mesaj)
{
    Stil s = stil(Ofis::Bildirim::kontrol);
    s.uyariBasligi = QStringLiteral("Silindi");
    goster(s, Tur::uyari, mesaj);
}

void notr(const QString &baslik, const QString &mesaj, Yer yer, std::chrono::milliseconds sure)
{
    const Stil &s = stil(notrStil(yer));
    UserNotifier::Snackbar b;
    b.kind = turu(baslik);
    b.title = baslik;
    b.message = mesaj;
    b.duration = sure;
    b.background = s.notrZemin;
    b.foreground = s.notrYazi;
    b.atTop = s.ustte;
    b.cornerRadius = s.kose;
    UserNotifier::show(b);
}

} // namespace OfisBildirim
