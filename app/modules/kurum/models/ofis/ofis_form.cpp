#include "ofis_form.h"

#include "core/turkish_format.h"

#include <QTime>

namespace Ofis {

namespace {
bool rakamlar(QStringView s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

bool bosMu(const Alan &a, const QString &deger)
{
    return a.tur == AlanTuru::anahtar ? false : deger.isEmpty();
}

QString metinOf(const Alan &a, const Girdi &g)
{
    const QString ham = g.value(a.anahtar);
    switch (a.tur) {
    case AlanTuru::metin:
    case AlanTuru::satirlar:
        return a.kirp ? ham.trimmed() : ham;
    default:
        return ham.trimmed();
    }
}
} // namespace

QString Alan::ad() const
{
    QString s = etiket.trimmed();
    if (s.endsWith(u'*'))
        s.chop(1);
    return s.trimmed();
}

std::optional<qint64> tamSayiOku(const QString &text)
{
    const QString s = text.trimmed();
    const QStringView rakam = s.startsWith(u'-') ? QStringView(s).mid(1) : QStringView(s);
    if (!rakamlar(rakam))
        return std::nullopt;
    bool ok = false;
    const qint64 n = s.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

std::optional<double> tutarOku(const QString &text)
{
    return TurkishFormat::readNumber(text);
}

Girdi ilkGirdi(const Form &form)
{
    Girdi g;
    for (const Alan &a : form.alanlar) {
        QString baslangic = a.baslangic;
        if (baslangic.isEmpty() && a.tur == AlanTuru::secim && !a.secenekler.isEmpty())
            baslangic = a.secenekler.front().kod;
        g.insert(a.anahtar, baslangic);
    }
    return g;
}

Okunan oku(const Form &form, const Girdi &girdi)
{
    Json govde = Json::object();
    for (const Alan &a : form.alanlar) {
        if (!a.gorunurMu(girdi))
            continue;
        const QString deger = metinOf(a, girdi);
        const std::string key = a.anahtar.toStdString();
        if (bosMu(a, deger)) {
            if (!a.zorunlu.isEmpty())
                return {std::nullopt, a.zorunlu};
            if (!a.varsayilan.is_null())
                govde[key] = a.varsayilan;
            else if (a.tur == AlanTuru::tamSayi || a.tur == AlanTuru::tutar)
                govde[key] = nullptr;
            else
                govde[key] = "";
            continue;
        }
        switch (a.tur) {
        case AlanTuru::metin:
        case AlanTuru::satirlar:
        case AlanTuru::secim:
            govde[key] = deger.toStdString();
            break;
        case AlanTuru::tamSayi: {
            const std::optional<qint64> n = tamSayiOku(deger);
            if (!n)
                return {std::nullopt, a.ad() + QStringLiteral(" bir tam sayı olmalıdır")};
            govde[key] = *n;
            break;
        }
        case AlanTuru::tutar: {
            const std::optional<double> d = tutarOku(deger);
            if (!d)
                return {std::nullopt,
                        a.ad() + QStringLiteral(" okunamadı: \"") + deger
                            + QStringLiteral("\" bir tutar değil")};
            govde[key] = *d;
            break;
        }
        case AlanTuru::tarih: {
            const QString gun = deger.left(10);
            const QDate tarih = QDate::fromString(gun, QStringLiteral("yyyy-MM-dd"));
            const QTime saat = a.saatli && deger.size() > 10
                                   ? QTime::fromString(deger.mid(11), QStringLiteral("HH:mm"))
                                   : QTime(0, 0);
            const bool aralikta = tarih.isValid()
                                  && (!a.enErken.isValid() || tarih >= a.enErken)
                                  && (!a.enGec.isValid() || tarih <= a.enGec);
            if (!aralikta || !saat.isValid())
                return {std::nullopt, a.ad() + QStringLiteral(" geçerli bir tarih değil")};
            govde[key] = deger.toStdString();
            break;
        }
        case AlanTuru::saat:
            if (!QTime::fromString(deger, QStringLiteral("HH:mm")).isValid())
                return {std::nullopt, a.ad() + QStringLiteral(" geçerli bir saat değil")};
            govde[key] = deger.toStdString();
            break;
        case AlanTuru::anahtar:
            govde[key] = deger == u"1";
            break;
        }
    }
    return {std::move(govde), {}};
}

} // namespace Ofis
