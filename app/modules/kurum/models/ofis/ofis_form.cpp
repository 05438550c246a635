#include "ofis_form.h"

#include "kod_tablosu.h"

#include <algorithm>

#include "core/json_bounds.h"

#include "core/turkish_format.h"

#include <QFileInfo>
#include <QLocale>
#include <QTime>

#include <cmath>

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
    case AlanTuru::parola:
        return ham;
    default:
        return ham.trimmed();
    }
}

QString enAzMetni(const Alan &a)
{
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    const double n = *a.enAz;
    return n == std::floor(n) ? tr.toString(qint64(n)) : tr.toString(n, 'f', 2);
}

std::optional<QDate> gunOf(const QString &deger)
{
    const QDate d = QDate::fromString(deger.left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

const Alan *alanOf(const Form &form, const QString &anahtar)
{
    for (const Alan &a : form.alanlar) {
        if (a.anahtar == anahtar)
            return &a;
    }
    return nullptr;
}

// A text field's own rules: its length and, for digits-only texts, its characters.
QString metinKurali(const Alan &a, const QString &deger)
{
    if (a.enFazla > 0 && deger.size() > a.enFazla)
        return a.ad() + QStringLiteral(" en fazla %1 karakter olabilir").arg(a.enFazla);
    if (a.yalnizRakam && !rakamlar(deger))
        return a.ad() + QStringLiteral(" yalnızca rakamlardan oluşmalıdır");
    return {};
}

// A date within its own bounds and those of the fields that bound it.
QString tarihKurali(const Form &form, const Alan &a, const Girdi &g, QDate tarih)
{
    if ((a.enErken.isValid() && tarih < a.enErken) || (a.enGec.isValid() && tarih > a.enGec))
        return a.ad() + QStringLiteral(" geçerli bir tarih değil");
    if (const Alan *o = alanOf(form, a.enErkenAlan); o && o->gorunurMu(g)) {
        if (const auto sinir = gunOf(g.value(o->anahtar)); sinir && tarih < *sinir)
            return !a.enErkenMetni.isEmpty() ? a.enErkenMetni
                                             : a.ad() + QStringLiteral(", ") + o->ad()
                                                   + QStringLiteral(" ile aynı gün ya da sonrası olmalıdır");
    }
    if (const Alan *o = alanOf(form, a.enGecAlan); o && o->gorunurMu(g)) {
        if (const auto sinir = gunOf(g.value(o->anahtar)); sinir && tarih > *sinir)
            return a.ad() + QStringLiteral(", ") + o->ad()
                   + QStringLiteral(" ile aynı gün ya da öncesi olmalıdır");
    }
    return {};
}
// A row's member as the field shows it: a date as "yyyy-MM-dd" (with its
// " HH:mm"), a time as "HH:mm", a switch as "1" while on, an amount in the
// typed form ("1500,5"); nothing when the row lacks it.
std::optional<QString> satirMetni(const Alan &a, const Json &satir)
{
    const Json &v = json::member(satir, a.anahtar.toStdString());
    if (v.is_null() || v.is_object() || v.is_array())
        return std::nullopt;
    switch (a.tur) {
    case AlanTuru::anahtar: {
        const bool acik = v.is_boolean() ? v.get<bool>()
                                         : (v.is_number() ? v.get<double>() != 0 : json::toString(v) == u"1");
        return acik ? QStringLiteral("1") : QString();
    }
    case AlanTuru::tarih: {
        QString t = json::toString(v).trimmed();
        t.replace(u'T', u' ');
        return a.saatli ? t.left(16) : t.left(10);
    }
    case AlanTuru::saat:
        return json::toString(v).trimmed().left(5);
    case AlanTuru::tutar:
        if (v.is_number_float()) {
            const double d = v.get<double>();
            if (const auto whole = json::wholeOfReal(d); whole && double(*whole) == d)
                return QString::number(*whole);
            if (json::meaningfulReal(d))
                return QString::number(d, 'f', 2).replace(u'.', u',');
        }
        return json::toString(v); // beyond any amount: as sent, which the reader refuses
    default:
        return json::toString(v);
    }
}
} // namespace

bool maskeli(const QString &deger)
{
    return deger.contains(QChar(0x2022));
}

QList<Secenek> secenekleri(const Alan &alan)
{
    return alan.secenekKaynagi ? alan.secenekKaynagi() : alan.secenekler;
}

QList<Secenek> secenekleri(const Alan &alan, const QString &secili, const Json &satir)
{
    return secenekleri(alan, Girdi{}, secili, satir);
}

QList<Secenek> secenekleri(const Alan &alan, const Girdi &girdi)
{
    return alan.girdiSecenekleri ? alan.girdiSecenekleri(girdi) : secenekleri(alan);
}

QList<Secenek> secenekleri(const Alan &alan, const Girdi &girdi, const QString &secili, const Json &satir)
{
    QList<Secenek> out = secenekleri(alan, girdi);
    if (alan.eksikSecenek && !secili.isEmpty()
        && std::none_of(out.begin(), out.end(), [&](const Secenek &s) { return s.kod == secili; }))
        out.append({secili, alan.eksikSecenek(satir, secili)});
    return out;
}

QList<Secenek> secenekler(const KodTablosu &tablo)
{
    QList<Secenek> out;
    for (const QString &kod : tablo.kodlar())
        out.append({kod, tablo.etiket(kod)});
    return out;
}

QString acilmazsa(const Form &form)
{
    for (const Alan &a : form.alanlar) {
        if (!a.bosListeMetni.isEmpty() && secenekleri(a).isEmpty())
            return a.bosListeMetni;
    }
    return {};
}

void yildizlilarZorunlu(Form &form)
{
    for (Alan &a : form.alanlar) {
        if (a.etiket.trimmed().endsWith(u'*'))
            a.zorunlu = a.ad() + QStringLiteral(" zorunludur");
    }
}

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

QString kaydiracMetni(const Alan &a, double deger)
{
    const double en = a.enAz.value_or(0);
    const double adim = a.adim > 0 ? a.adim : 1;
    const int adimlar = std::max(0, int(std::lround((a.enCok - en) / adim)));
    const int i = std::clamp(int(std::lround((deger - en) / adim)), 0, adimlar);
    return QString::number(en + i * adim, 'f', std::max(0, a.basamak));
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
        if (baslangic.isEmpty() && a.tur == AlanTuru::secim && !a.bosBaslar) {
            const QList<Secenek> liste = secenekleri(a, g);
            if (!liste.isEmpty())
                baslangic = liste.front().kod;
        }
        if (form.satir.is_object()) {
            if (const auto deger = satirMetni(a, form.satir))
                baslangic = *deger;
        }
        g.insert(a.anahtar, baslangic);
    }
    if (form.acilis)
        form.acilis(g, form.satir);
    return g;
}

// A field's refusal under its own title.
static Okunan ret(const Alan &a, const QString &metin)
{
    return {std::nullopt, metin, a.retBasligi.isEmpty() ? QStringLiteral("Uyarı") : a.retBasligi};
}

// A number field's value, as `formAlaniOku` puts it.
static Okunan formSayisiOku(const Alan &a, const QString &deger, Json &govde)
{
    const std::string key = a.anahtar.toStdString();
    switch (a.tur) {
    case AlanTuru::tamSayi: {
        const std::optional<qint64> n = tamSayiOku(deger);
        if (!n)
            return {std::nullopt, a.ad() + QStringLiteral(" bir tam sayı olmalıdır")};
        if (a.enAz && double(*n) < *a.enAz)
            return {std::nullopt, a.ad() + QStringLiteral(" en az ") + enAzMetni(a) + QStringLiteral(" olmalıdır")};
        govde[key] = *n;
        break;
    }
    case AlanTuru::tutar: {
        const std::optional<double> d = tutarOku(deger);
        if (!d)
            return ret(a, a.retMetni.isEmpty() ? a.ad() + QStringLiteral(" okunamadı: \"") + deger
                                                      + QStringLiteral("\" bir tutar değil")
                                                : a.retMetni);
        if (a.enAz && *d < *a.enAz)
            return ret(a, a.retMetni.isEmpty() ? a.ad() + QStringLiteral(" en az ") + enAzMetni(a)
                                                      + QStringLiteral(" olmalıdır")
                                                : a.retMetni);
        govde[key] = *d;
        break;
    }
    case AlanTuru::kaydirac: {
        bool ok = false;
        const double d = deger.toDouble(&ok);
        if (!ok)
            return ret(a, a.ad() + QStringLiteral(" okunamadı"));
        const double v = kaydiracMetni(a, d).toDouble();
        if (a.basamak <= 0)
            govde[key] = qint64(std::llround(v));
        else
            govde[key] = v;
        break;
    }
    default:
        break;
    }
    return {Json(), {}};
}

// One filled field's value put into `govde` under its key; a refusal comes
// back as `oku` returns it, a success with an empty body.
static Okunan formAlaniOku(const Form &form, const Alan &a, const Girdi &girdi, const QString &deger, Json &govde)
{
    const std::string key = a.anahtar.toStdString();
    switch (a.tur) {
    case AlanTuru::metin:
    case AlanTuru::satirlar:
    case AlanTuru::parola:
        if (const QString kural = metinKurali(a, deger); !kural.isEmpty())
            return {std::nullopt, kural};
        govde[key] = deger.toStdString();
        break;
    case AlanTuru::secim:
        govde[key] = deger.toStdString();
        break;
    case AlanTuru::tarih: {
        const std::optional<QDate> tarih = gunOf(deger);
        const QTime saat = a.saatli && deger.size() > 10
                               ? QTime::fromString(deger.mid(11), QStringLiteral("HH:mm"))
                               : QTime(0, 0);
        if (!tarih || !saat.isValid())
            return {std::nullopt, a.ad() + QStringLiteral(" geçerli bir tarih değil")};
        if (const QString kural = tarihKurali(form, a, girdi, *tarih); !kural.isEmpty())
            return {std::nullopt, kural};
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
    case AlanTuru::isaretler: {
        Json kodlar = Json::array();
        for (const QString &kod : deger.split(u',', Qt::SkipEmptyParts)) {
            if (const std::optional<qint64> n = tamSayiOku(kod))
                kodlar.push_back(*n);
        }
        govde[key] = std::move(kodlar);
        break;
    }
    case AlanTuru::tamSayi:
    case AlanTuru::tutar:
    case AlanTuru::kaydirac:
        return formSayisiOku(a, deger, govde);
    case AlanTuru::dosya:
        if (!QFileInfo(deger).isFile())
            return ret(a, a.ad() + QStringLiteral(" bulunamadı: ") + QFileInfo(deger).fileName());
        govde[key] = deger.toStdString();
        break;
    }
    return {Json(), {}};
}

Okunan oku(const Form &form, const Girdi &girdi, const Girdi &acilan)
{
    Json govde = Json::object();
    for (const Alan &a : form.alanlar) {
        if (!a.gorunurMu(girdi))
            continue;
        const QString deger = metinOf(a, girdi);
        const std::string key = a.anahtar.toStdString();
        if (a.tur == AlanTuru::parola && maskeli(deger) && acilan.contains(a.anahtar)
            && deger == acilan.value(a.anahtar))
            continue;
        if (bosMu(a, deger)) {
            if (!a.zorunlu.isEmpty())
                return ret(a, a.zorunlu);
            if (a.tur == AlanTuru::isaretler)
                govde[key] = Json::array();
            else if (a.varsayilan)
                govde[key] = *a.varsayilan;
            else if (a.tur == AlanTuru::tamSayi || a.tur == AlanTuru::tutar)
                govde[key] = nullptr;
            else
                govde[key] = "";
            continue;
        }
        if (Okunan r = formAlaniOku(form, a, girdi, deger, govde); !r.govde)
            return r;
    }
    if (form.denetle) {
        if (const QString uyari = form.denetle(girdi); !uyari.isEmpty())
            return {std::nullopt, uyari, form.denetleBasligi.isEmpty() ? QStringLiteral("Uyarı") : form.denetleBasligi};
    }
    return {std::move(govde), {}};
}

std::function<QString(const Girdi &)> sifirdanBuyuk(QString anahtar, QString metin)
{
    return [anahtar = std::move(anahtar), metin = std::move(metin)](const Girdi &g) {
        const std::optional<double> v = tutarOku(g.value(anahtar));
        return v && *v > 0 ? QString() : metin;
    };
}

} // namespace Ofis
