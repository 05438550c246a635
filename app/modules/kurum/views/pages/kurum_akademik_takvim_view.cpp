#include "kurum_akademik_takvim_view.h"

#include "core/clock.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_iletisim_api_service.h"
#include "theme/app_theme.h"
#include "theme/renkler.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

using namespace Ofis;

namespace {
const QString kTakvimKayitlari = QStringLiteral("kayitlar");
const QString kTakvimDiger = QStringLiteral("diger");
constexpr int kTakvimNoktasi = 3;
// The start date's range: a year back, two years ahead.
constexpr int kTakvimGeriGun = -365;
constexpr int kTakvimIleriGun = 730;

std::optional<QDate> baslangicGunu(const Json &kayit)
{
    // A date alone, or a date and a time.
    const QDate d = QDate::fromString(json::stringAt(kayit, "baslangic_tarihi").left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

Kart takvimKarti(const Json &r)
{
    const QString tur = KurumAkademikTakvimView::turu(r);
    const QColor renk = KurumAkademikTakvimView::turler().renk(tur);
    const QString baslangic = json::stringAt(r, "baslangic_tarihi");
    const QString bitis = json::stringAt(r, "bitis_tarihi");
    Kart k;
    k.baslik = json::stringAt(r, "baslik");
    const QString tarihler = bitis.isEmpty() || bitis == baslangic ? baslangic : QStringLiteral("%1 - %2").arg(baslangic, bitis);
    k.satirlar = {{{{{}, tarihler, {}}}}};
    k.cip = KurumAkademikTakvimView::turler().etiket(tur);
    k.cipRenk = renk;
    k.cipDolu = true;
    k.serit = renk;
    k.zemin = renk;
    return k;
}

// The month grid, painted in one widget: the weekday headings, the blanks
// before day 1 and the month's days, with today's cell marked and up to
// three dots per day. The days are grouped once per reply or month.
class AkademikTakvimIzgarasi : public QWidget
{
public:
    AkademikTakvimIzgarasi(KurumListeController &c, QWidget *parent)
        : QWidget(parent)
        , m_c(c)
    {
        setObjectName(QStringLiteral("takvimIzgarasi"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setAccessibleName(QStringLiteral("Ay takvimi"));
        c.liste(kTakvimKayitlari).subscribe(this, [this] { hesapla(); });
        connect(&c, &KurumListeController::secimDegisti, this, [this] { hesapla(); });
        hesapla();
    }

    const KurumAkademikTakvimView::Ay &ay() const { return m_ay; }
    QDate gosterilen() const { return m_gosterilen; }

    QSize sizeHint() const override { return {7 * 64, satirlar() * 52}; }
    QSize minimumSizeHint() const override { return {7 * 36, satirlar() * 30}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const int rows = satirlar();
        const QRectF alan = QRectF(rect()).adjusted(16, 4, -16, -4);
        // Cells a little wider than high, as large as the space allows.
        const qreal h = std::min(alan.height() / rows, alan.width() / 7 / 1.2);
        const qreal w = std::min(alan.width() / 7, h * 1.2);
        const qreal x0 = alan.left() + (alan.width() - 7 * w) / 2;
        const qreal y0 = alan.top();
        const auto hucre = [&](int i) { return QRectF(x0 + (i % 7) * w, y0 + (i / 7) * h, w, h).adjusted(2, 2, -2, -2); };

        static const char *const basliklar[] = {"Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"};
        QFont kalin = font();
        kalin.setBold(true);
        p.setPen(AppTheme::textDark());
        p.setFont(kalin);
        for (int i = 0; i < 7; ++i)
            p.drawText(hucre(i), Qt::AlignCenter, QString::fromUtf8(basliklar[i]));

        const QColor mavi = Renkler::mavi;
        for (int g = 0; g < m_ay.gunler.size(); ++g) {
            const KurumAkademikTakvimView::Gun &gun = m_ay.gunler[g];
            const QRectF r = hucre(7 + m_ay.bosluk + g);
            if (gun.bugun) {
                p.setPen(QPen(mavi, 2));
                p.setBrush(QColor(mavi.red(), mavi.green(), mavi.blue(), 30));
                p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 8, 8);
            } else if (gun.kayit > 0) {
                p.setPen(Qt::NoPen);
                QColor gri = AppTheme::textGray();
                gri.setAlpha(36);
                p.setBrush(gri);
                p.drawRoundedRect(r, 8, 8);
            }
            const qreal nokta = std::clamp(h / 9, 4.0, 7.0);
            QRectF sayi = r;
            if (!gun.noktalar.isEmpty())
                sayi.setBottom(r.center().y() + nokta / 2);
            p.setFont(gun.bugun ? kalin : font());
            p.setPen(AppTheme::textDark());
            p.drawText(sayi, Qt::AlignCenter, QString::number(gun.gun));
            const qreal toplam = gun.noktalar.size() * nokta + (gun.noktalar.size() - 1) * 3;
            qreal x = r.center().x() - toplam / 2;
            const qreal y = sayi.bottom() + 3;
            p.setPen(Qt::NoPen);
            for (const QColor &renk : gun.noktalar) {
                p.setBrush(renk);
                p.drawEllipse(QRectF(x, y, nokta, nokta));
                x += nokta + 3;
            }
        }
    }

private:
    int satirlar() const { return (m_ay.hucreSayisi() + 6) / 7; }

    void hesapla()
    {
        m_gosterilen = m_c.baglam().gun;
        m_ay = KurumAkademikTakvimView::ayIzgarasi(m_gosterilen, m_c.liste(kTakvimKayitlari)(), Clock::now().date());
        updateGeometry();
        update();
    }

    KurumListeController &m_c;
    QDate m_gosterilen;
    KurumAkademikTakvimView::Ay m_ay;
};

QList<Secenek> takvimTurleri()
{
    return secenekler(KurumAkademikTakvimView::turler());
}

Form takvimFormu()
{
    const QDate bugun = Clock::now().date();
    Form f;
    f.baslik = QStringLiteral("Takvim Kaydı Ekle");
    f.onay = QStringLiteral("Ekle");
    f.alanlar = {
        {.anahtar = QStringLiteral("baslik"), .etiket = QStringLiteral("Başlık*")},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("tur"), .etiket = QStringLiteral("Tür"),
         .baslangic = QStringLiteral("etkinlik"), .secenekler = takvimTurleri()},
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("baslangic_tarihi"), .etiket = QStringLiteral("Başlangıç Tarihi"),
         .zorunlu = QStringLiteral("Başlangıç Tarihi zorunludur"), .enErken = bugun.addDays(kTakvimGeriGun),
         .enGec = bugun.addDays(kTakvimIleriGun)},
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("bitis_tarihi"),
         .etiket = QStringLiteral("Bitiş Tarihi (opsiyonel)"), .enGec = bugun.addDays(kTakvimIleriGun),
         .enErkenAlan = QStringLiteral("baslangic_tarihi"), .erkenIzler = true},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("aciklama"), .etiket = QStringLiteral("Açıklama"), .satir = 2},
    };
    yildizlilarZorunlu(f);
    return f;
}
} // namespace

const KodTablosu &KurumAkademikTakvimView::turler()
{
    static const KodTablosu t = KodTablosu::kodunKendisi(
        {
            {QStringLiteral("donem_baslangici"), QStringLiteral("Dönem Başlangıcı"), QColor(0x4C, 0xAF, 0x50), {}},
            {QStringLiteral("donem_sonu"), QStringLiteral("Dönem Sonu"), QColor(0xF4, 0x43, 0x36), {}},
            {QStringLiteral("tatil"), QStringLiteral("Tatil"), QColor(0x21, 0x96, 0xF3), {}},
            {QStringLiteral("sinav"), QStringLiteral("Sınav Dönemi"), QColor(0xFF, 0x98, 0x00), {}},
            {QStringLiteral("kayit"), QStringLiteral("Kayıt Dönemi"), QColor(0x9C, 0x27, 0xB0), {}},
            {QStringLiteral("etkinlik"), QStringLiteral("Etkinlik"), QColor(0x00, 0x96, 0x88), {}},
            {kTakvimDiger, QStringLiteral("Diğer"), QColor(0x9E, 0x9E, 0x9E), {}},
        },
        {}, QColor(0x9E, 0x9E, 0x9E));
    return t;
}

QString KurumAkademikTakvimView::turu(const Json &kayit)
{
    const QString tur = json::stringAt(kayit, "tur");
    return tur.isEmpty() ? kTakvimDiger : tur;
}

QString KurumAkademikTakvimView::renkKodu(const QString &tur)
{
    const QColor c = turler().renk(tur);
    return QStringLiteral("#%1%2%3")
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.blue(), 2, 16, QLatin1Char('0'));
}

KurumAkademikTakvimView::Ay KurumAkademikTakvimView::ayIzgarasi(QDate ay, const QList<Json> &kayitlar, QDate bugun)
{
    Ay out;
    const QDate ilk(ay.year(), ay.month(), 1);
    if (!ilk.isValid())
        return out;
    out.bosluk = ilk.dayOfWeek() - 1;
    const bool buAy = bugun.year() == ilk.year() && bugun.month() == ilk.month();
    for (int d = 1; d <= ilk.daysInMonth(); ++d)
        out.gunler.append({.gun = d, .bugun = buAy && bugun.day() == d});
    // Only an entry that starts in this month and year marks its day.
    for (const Json &r : kayitlar) {
        const std::optional<QDate> d = baslangicGunu(r);
        if (!d || d->year() != ilk.year() || d->month() != ilk.month())
            continue;
        Gun &g = out.gunler[d->day() - 1];
        ++g.kayit;
        if (g.noktalar.size() < kTakvimNoktasi)
            g.noktalar.append(turler().renk(turu(r)));
    }
    return out;
}

Sayfa KurumAkademikTakvimView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Akademik Takvim");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Akademik")};
    s.bildirimUstte = true;
    s.liste = kTakvimKayitlari;
    s.okumalar = {{.liste = s.liste,
                   .istek = [](const Baglam &b) {
                       return KurumIletisimApiService::akademikTakvimGetir(b.kurumId, b.gun.year(), b.gun.month());
                   },
                   .eksik = Eksik::bosaltilir}};
    s.gunAdimi = GunAdimi::ay;
    s.gunAdimiOrtali = true;
    s.kart = takvimKarti;
    s.cizim = [](KurumListeController &c, QWidget *parent) -> QWidget * { return new AkademikTakvimIzgarasi(c, parent); };
    s.alanBoyu = 200;
    s.eylemler = {{.ikon = MaterialIcon::add, .ipucu = QStringLiteral("Takvim Kaydı Ekle"), .form = QStringLiteral("ekle")}};
    SayfaFormu ekle{takvimFormu(),
                    {.istek = [](const Json &g) { return KurumIletisimApiService::akademikTakvimEkle(g); },
                     // No end goes out as null; the type's colour follows.
                     .hazirla = [](Json &govde) -> std::optional<QString> {
                         if (json::stringAt(govde, "bitis_tarihi").isEmpty())
                             govde["bitis_tarihi"] = nullptr;
                         govde["renk"] = renkKodu(json::stringAt(govde, "tur")).toStdString();
                         return std::nullopt;
                     },
                     .sessiz = true},
                    {}};
    // The start offered is the calendar's day (today, or the first day of the
    // month shown), within the range its picker allows.
    ekle.baglamdan = [](Girdi &g, const Baglam &b) {
        const QDate bugun = Clock::now().date();
        const QDate gun = std::clamp(b.gun, bugun.addDays(kTakvimGeriGun), bugun.addDays(kTakvimIleriGun));
        g[QStringLiteral("baslangic_tarihi")] = gun.toString(QStringLiteral("yyyy-MM-dd"));
    };
    s.formlar.insert(QStringLiteral("ekle"), ekle);
    s.bosMetin = QStringLiteral("Bu ayda etkinlik yok");
    s.bosIkon = MaterialIcon::event;
    return s;
}

KurumAkademikTakvimView::KurumAkademikTakvimView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumAkademikTakvimView"));
}
