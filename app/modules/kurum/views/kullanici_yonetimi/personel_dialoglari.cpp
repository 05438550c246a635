#include "personel_dialoglari.h"

#include "csv_onizleme_model.h"
#include "ogrenci_dialoglari.h"
#include "personel_form_dialog.h"
#include "personel_karti.h"
#include "text_utils.h"

#include "core/guarded.h"
#include "core/settings_keys.h"
#include "models/model_json.h"
#include "modules/kurum/controllers/kurum_kullanici_controller.h"
#include "platform/file_dialogs.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/busy_button.h"
#include "widgets/flow_layout.h"
#include "widgets/icons/icons.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace PersonelDialoglari {

namespace {
using KullaniciMetin::tCase;
using Personel = KurumKullaniciController::PersonelDurumu;

QCoro::Task<bool> hazir(bool value)
{
    co_return value;
}

struct Alan
{
    const char *key;
    const char *etiket;
    IconGlyph ikon;
};

// The detail sheet's fields in the order of its lines.
const Alan kAlanlar[] = {
    {"telefon", "Telefon", Fa::phone},
    {"email", "E-posta", Fa::envelope},
    {"", "Şehir/İlçe", Fa::locationDot},
    {"adres", "Adres", Fa::house},
    {"dogum_tarihi", "Doğum Tarihi", Fa::cakeCandles},
    {"cinsiyet", "Cinsiyet", Fa::venusMars},
    {"tc_kimlik", "TC Kimlik", Fa::idCard},
    {"unvan", "Ünvan", Fa::idBadge},
    {"kademe", "Kademe", MaterialIcon::layers},
    {"brans", "Branş", Fa::school},
    {"okul_adi", "Görev Okulu", Fa::building},
    {"mezun_oldugu_okul", "Mezun Olduğu Okul", Fa::buildingColumns},
    {"ise_baslama_tarihi", "İşe Başlama", Fa::clockRotateLeft},
    {"deneyim_yili", "Deneyim (Yıl)", Fa::award},
    {"maas", "Maaş", Fa::moneyBill},
    {"iban", "IBAN", Fa::addressCard},
    {"aylik_kazanc", "Aylık Kazanç", Fa::turkishLiraSign},
    {"seans_ucreti", "Seans Ücreti", Fa::moneyBillWave},
    {"calisma_saatleri", "Çalışma Saatleri", Fa::clock},
    {"uzmanlik_alanlari", "Uzmanlık Alanları", Fa::brain},
    {"egitim_bilgileri", "Eğitim Bilgileri", Fa::bookOpen},
    {"hakkinda", "Hakkında", Fa::circleInfo},
    {"diller", "Diller", Fa::language},
    {"web_sitesi", "Web Sitesi", Fa::globe},
    {"danisman_tipi", "Danışman Tipi", Fa::briefcase},
    {"rating", "Puan", Fa::star},
    {"aktif_danisan_sayisi", "Aktif Danışan", Fa::users},
    {"tamamlanan_seans", "Tamamlanan Seans", Fa::circleCheck},
    {"degerlendirme_sayisi", "Değerlendirme Sayısı", Fa::comments},
    {"ogrenci_sayisi", "Öğrenci Sayısı", MaterialIcon::group},
    {"sinif_sayisi", "Sınıf Sayısı", MaterialIcon::class_},
    {"yakinlik", "Yakınlık", MaterialIcon::familyRestroom},
    {"meslek", "Meslek", Fa::briefcase},
    {"iletisim_tercihi", "İletişim Tercihi", MaterialIcon::contactPhone},
    {"cocuk_adi", "Çocuklar", Fa::child},
    {"aktif_seans", "Aktif Seans", Fa::calendarCheck},
    {"grup_adi", "Grup", Fa::folderOpen},
    {"etiket", "Etiket", Fa::tag},
    {"onay_durumu", "Onay Durumu", MaterialIcon::verified},
    {"son_giris", "Son Giriş", Fa::rightToBracket},
    {"kayit_tarihi", "Kayıt Tarihi", Fa::calendar},
    {"notlar", "Notlar", Fa::noteSticky},
    {"bilgi_notu", "Bilgi Notu", Fa::circleInfo},
};

bool hamAnahtar(const QString &key)
{
    static const QStringList raw{"email",
                                 "tc_kimlik",
                                 "iban",
                                 "web_sitesi",
                                 "telefon",
                                 "dogum_tarihi",
                                 "ise_baslama_tarihi",
                                 "son_giris",
                                 "kayit_tarihi",
                                 "maas",
                                 "aylik_kazanc",
                                 "seans_ucreti",
                                 "rating",
                                 "aktif_danisan_sayisi",
                                 "tamamlanan_seans",
                                 "degerlendirme_sayisi",
                                 "ogrenci_sayisi",
                                 "sinif_sayisi",
                                 "aktif_seans",
                                 "deneyim_yili",
                                 "calisma_saatleri"};
    return raw.contains(key);
}

QLabel *metin(const QString &text, int size = 13, int weight = 400, const QColor &color = {})
{
    auto *l = new QLabel(text);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("font-size: %1px; font-weight: %2; color: %3;")
                         .arg(size)
                         .arg(weight)
                         .arg(AppTheme::css(color.isValid() ? color : AppTheme::textDark())));
    return l;
}

// A small role chip as the card shows it.
QLabel *cip(const OgrenciKarti::Cip &c)
{
    auto *l = new QLabel(c.text);
    l->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid %3; "
                                    "border-radius: 8px; padding: 2px 8px; font-size: 11px; "
                                    "font-weight: 600; }")
                         .arg(AppTheme::css(c.color),
                              AppTheme::css(withOpacity(c.color, 0.12)),
                              AppTheme::css(withOpacity(c.color, 0.30))));
    return l;
}

QPushButton *renkliButon(const QString &text, const QColor &color, const IconGlyph &icon = {})
{
    auto *b = new QPushButton(text);
    if (!icon.isNull())
        b->setIcon(Icons::icon(icon, Qt::white));
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                                    "border-radius: 10px; padding: 8px 16px; font-weight: 600; }"
                                    "QPushButton:disabled { background: %2; }")
                         .arg(AppTheme::css(color), AppTheme::css(withOpacity(color, 0.4))));
    return b;
}

// A filled chip of a tag or group that a tap chooses.
QPushButton *doluCip(const QString &text, const QColor &color, const IconGlyph &icon)
{
    QPushButton *b = renkliButon(text, color, icon);
    b->setStyleSheet(b->styleSheet().replace(QStringLiteral("border-radius: 10px"),
                                             QStringLiteral("border-radius: 16px")));
    return b;
}

QDialog *baslikliDialog(const QString &baslik,
                        const IconGlyph &icon,
                        const QColor &renk,
                        QWidget *parent,
                        QVBoxLayout **govde)
{
    auto *d = new QDialog(parent);
    d->setWindowTitle(baslik);
    d->setMinimumWidth(400);
    auto *kolon = new QVBoxLayout(d);
    kolon->setContentsMargins(20, 18, 20, 16);
    kolon->setSpacing(12);
    auto *row = new QHBoxLayout;
    auto *ikon = new QLabel;
    ikon->setPixmap(Icons::pixmap(icon, 20, renk));
    row->addWidget(ikon);
    QLabel *title = metin(baslik, 17, 700);
    title->setObjectName(QStringLiteral("dialogBaslik"));
    row->addWidget(title, 1);
    kolon->addLayout(row);
    *govde = new QVBoxLayout;
    (*govde)->setSpacing(8);
    kolon->addLayout(*govde);
    return d;
}

void kapatButonu(QDialog *d, QVBoxLayout *kolon)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    auto *kapat = new QPushButton(QStringLiteral("Kapat"));
    kapat->setObjectName(QStringLiteral("kapatButonu"));
    kapat->setAutoDefault(false);
    QObject::connect(kapat, &QPushButton::clicked, d, &QDialog::reject);
    row->addWidget(kapat);
    static_cast<QVBoxLayout *>(d->layout())->addLayout(row);
    Q_UNUSED(kolon);
}

// A scrolling list of about 200 that the dialog refills when `fill` is called.
QVBoxLayout *liste(QVBoxLayout *govde, const char *name)
{
    auto *host = new QWidget;
    host->setObjectName(QString::fromLatin1(name));
    auto *layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto *scroll = new QScrollArea;
    scroll->setWidget(host);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFixedHeight(200);
    govde->addWidget(scroll);
    return layout;
}

void temizle(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

QString renkKodu(const Json &row, std::string_view key)
{
    const Json &v = json::member(row, key);
    return v.is_null() ? QStringLiteral("mavi") : json::toString(v);
}
} // namespace

QList<Satir> tumAlanlar(const Json &row)
{
    QList<Satir> out;
    for (const Alan &a : kAlanlar) {
        const QString key = QString::fromLatin1(a.key);
        const QString etiket = QString::fromUtf8(a.etiket);
        if (key.isEmpty()) {
            QStringList parts;
            for (const char *k : {"sehir", "ilce"}) {
                const Json &v = json::member(row, k);
                if (!v.is_null() && !json::toString(v).trimmed().isEmpty())
                    parts << json::toString(v);
            }
            if (!parts.isEmpty())
                out.append(
                    {QStringLiteral("sehir_ilce"), etiket, parts.join(QStringLiteral(" / "))});
            continue;
        }
        const Json &v = json::member(row, a.key);
        if (v.is_null())
            continue;
        QString text = key == QLatin1String("uzmanlik_alanlari") || key == QLatin1String("diller")
                           ? PersonelFormu::listeAlani(row, a.key)
                           : json::toString(v);
        if (text == QLatin1String("null") || text.trimmed().isEmpty() || text == QLatin1String("0")
            || text == QLatin1String("0.0") || text == QLatin1String("0.00"))
            continue;
        if (text.contains(u'T')
            && (key.endsWith(QLatin1String("_tarihi")) || key == QLatin1String("son_giris")
                || key == QLatin1String("kayit_tarihi")))
            text = text.section(u'T', 0, 0);
        if (!hamAnahtar(key))
            text = tCase(text);
        if (!text.isEmpty())
            out.append({key, etiket, text});
    }
    return out;
}

QDialog *detay(const Ctrl &c, const PersonelRolKonfig &k, const Json &row, QWidget *parent)
{
    const PersonelKarti kart = PersonelKarti::from(row, k);
    auto *d = new QDialog(parent);
    d->setObjectName(QStringLiteral("personelDetay"));
    d->setWindowTitle(kart.ad);
    d->setMinimumWidth(420);
    if (parent && parent->window())
        d->setMaximumHeight(int(parent->window()->height() * 0.85));
    auto *kolon = new QVBoxLayout(d);
    kolon->setContentsMargins(20, 18, 20, 16);
    auto *head = new QHBoxLayout;
    auto *avatar = new QLabel(kart.bas.toUpper());
    avatar->setFixedSize(56, 56);
    avatar->setAlignment(Qt::AlignCenter);
    avatar->setStyleSheet(
        QStringLiteral("background: %1; color: %2; border-radius: 28px; "
                       "font-size: 22px; font-weight: 700;")
            .arg(AppTheme::css(withOpacity(k.renk, 0.15)), AppTheme::css(k.renk)));
    head->addWidget(avatar);
    auto *names = new QVBoxLayout;
    QLabel *ad = metin(kart.ad, 18, 700);
    ad->setObjectName(QStringLiteral("detayAd"));
    names->addWidget(ad);
    names->addWidget(metin(kart.altBaslik, 13, 400, AppTheme::textGray()));
    head->addLayout(names, 1);
    kolon->addLayout(head);

    auto *body = new QWidget;
    auto *lines = new QVBoxLayout(body);
    lines->setContentsMargins(0, 8, 0, 8);
    if (!kart.cipler.isEmpty()) {
        auto *chips = new QWidget;
        auto *flow = new FlowLayout(chips, 6);
        flow->setContentsMargins(0, 0, 0, 0);
        for (const OgrenciKarti::Cip &cp : kart.cipler)
            flow->addWidget(cip(cp));
        lines->addWidget(chips);
    }
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    int r = 0;
    for (const Satir &s : tumAlanlar(row)) {
        IconGlyph icon;
        for (const Alan &a : kAlanlar) {
            if (QString::fromUtf8(a.etiket) == s.etiket)
                icon = a.ikon;
        }
        auto *ikon = new QLabel;
        ikon->setPixmap(Icons::pixmap(icon, 14, k.renk));
        grid->addWidget(ikon, r, 0, Qt::AlignTop);
        QLabel *label = metin(s.etiket, 12, 500, AppTheme::textGray());
        label->setFixedWidth(130);
        grid->addWidget(label, r, 1, Qt::AlignTop);
        QLabel *value = metin(s.deger, 13, 500);
        value->setObjectName(QStringLiteral("detay_") + s.key);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(value, r, 2);
        ++r;
    }
    grid->setColumnStretch(2, 1);
    lines->addLayout(grid);
    lines->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setWidget(body);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    kolon->addWidget(scroll, 1);

    auto *buttons = new QHBoxLayout;
    QPushButton *duzenle = renkliButon(QStringLiteral("Düzenle"), k.renk, Fa::penToSquare);
    duzenle->setObjectName(QStringLiteral("detayDuzenle"));
    QPushButton *sifreB = renkliButon(QStringLiteral("Şifre"), AppTheme::textGray(), Fa::key);
    sifreB->setObjectName(QStringLiteral("detaySifre"));
    buttons->addWidget(duzenle, 1);
    buttons->addWidget(sifreB, 1);
    kolon->addLayout(buttons);
    QPointer<QWidget> owner(parent);
    QObject::connect(duzenle, &QPushButton::clicked, d, [d, c, k, row, owner] {
        d->accept();
        if (QDialog *f = PersonelFormDialog::ac(c, k, row, owner)) {
            f->setAttribute(Qt::WA_DeleteOnClose);
            f->open();
        }
    });
    QObject::connect(sifreB, &QPushButton::clicked, d, [d, c, k, row, owner] {
        d->accept();
        OgrenciIslemDialog *s = sifre(c, k, row, owner);
        s->setAttribute(Qt::WA_DeleteOnClose);
        s->open();
    });
    return d;
}

OgrenciIslemDialog *
sifre(const Ctrl &c, const PersonelRolKonfig &k, const Json &row, QWidget *parent)
{
    auto *d = new OgrenciIslemDialog(QStringLiteral("Şifre Değiştir — ")
                                         + ModelJson::text(row, "ad_soyad"),
                                     QStringLiteral("Güncelle"),
                                     parent);
    d->setObjectName(QStringLiteral("personelSifre"));
    QLineEdit *alan = OgrenciDialoglari::alan(d->govde(), QStringLiteral("Yeni Şifre"));
    alan->setObjectName(QStringLiteral("yeniSifre"));
    alan->setEchoMode(QLineEdit::Password);
    alan->addAction(Icons::icon(Fa::lock, AppTheme::textGray()), QLineEdit::LeadingPosition);
    QObject::connect(alan, &QLineEdit::returnPressed, d, &OgrenciIslemDialog::gonder);
    const qint64 id = ModelJson::integer(row, "id");
    const QString rol = k.rol;
    d->setIslem(
        [alan]() -> std::optional<QString> {
            if (alan->text().trimmed().size() < 4)
                return QStringLiteral("En az 4 karakter olmalı");
            return std::nullopt;
        },
        [c, rol, id, alan]() -> QCoro::Task<bool> {
            const QString yeni = alan->text().trimmed();
            co_await c->personelSifreGuncelle(rol, id, yeni);
            // Closed whatever the answer: the snackbar reports it.
            co_return true;
        });
    return d;
}

OgrenciIslemDialog *sil(const Ctrl &c, const PersonelRolKonfig &k, const Json &row, QWidget *parent)
{
    auto *d = new OgrenciIslemDialog(QStringLiteral("Silme Onayı"), QStringLiteral("Sil"), parent);
    d->setObjectName(QStringLiteral("personelSil"));
    d->govde()->addWidget(
        metin(ModelJson::text(row, "ad_soyad") + QStringLiteral(" silinecek. Emin misiniz?")));
    d->onayButonu()->setSolidColor(QColor(0xFFF44336), 38);
    const qint64 id = ModelJson::integer(row, "id");
    const QString rol = k.rol;
    d->setIslem({}, [c, rol, id] { return c->personelSil(rol, id); });
    return d;
}

OgrenciIslemDialog *topluSil(const Ctrl &c, const PersonelRolKonfig &k, QWidget *parent)
{
    const qsizetype n = c->personel(k.rol)->secim().size();
    if (n == 0)
        return nullptr;
    auto *d = new OgrenciIslemDialog(QStringLiteral("Toplu Silme"), QStringLiteral("Sil"), parent);
    d->setObjectName(QStringLiteral("personelTopluSil"));
    d->govde()->addWidget(
        metin(QString::number(n) + QStringLiteral(" kayıt silinecek. Emin misiniz?")));
    d->onayButonu()->setSolidColor(QColor(0xFFF44336), 38);
    const QString rol = k.rol;
    d->setIslem({}, [c, rol] { return c->personelTopluSil(rol); });
    return d;
}

QDialog *topluGrup(const Ctrl &c, const PersonelRolKonfig &k, QWidget *parent)
{
    QVBoxLayout *govde = nullptr;
    QDialog *d
        = baslikliDialog(QStringLiteral("Toplu Gruba Ata"), Fa::folderOpen, k.renk, parent, &govde);
    d->setObjectName(QStringLiteral("personelTopluGrup"));
    auto *host = new QWidget;
    auto *flow = new FlowLayout(host, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    govde->addWidget(host);
    QPointer<QWidget> owner(parent);
    const QString rol = k.rol;
    const auto fill = [d, flow, c, k, rol, owner] {
        temizle(flow);
        const KurumKullaniciController::Rows &gruplar = c->personel(rol)->gruplar();
        for (const Json &g : gruplar) {
            const QString ad = ModelJson::text(g, "grup_adi");
            const QString renk = renkKodu(g, "grup_renk");
            QPushButton *b = doluCip(ad, KurumKullaniciController::renk(renk), Fa::folderOpen);
            b->setObjectName(QStringLiteral("grup_") + ad);
            QObject::connect(b, &QPushButton::clicked, d, [d, c, rol, ad, renk] {
                d->accept();
                Guarded::start([](Ctrl c, QString rol, QString ad, QString renk) -> QCoro::Task<> {
                    co_await c->personelTopluGrupAta(rol, ad, renk);
                }(c, rol, ad, renk));
            });
            flow->addWidget(b);
        }
        if (gruplar.isEmpty()) {
            flow->addWidget(metin(QStringLiteral("Henüz grup yok"), 14, 500, AppTheme::textGray()));
            QPushButton *yeni = renkliButon(QStringLiteral("Grup Oluştur"), k.renk, Fa::plus);
            yeni->setObjectName(QStringLiteral("grupOlusturAc"));
            QObject::connect(yeni, &QPushButton::clicked, d, [d, c, k, owner] {
                d->accept();
                if (QDialog *g = grupYonet(c, k, owner)) {
                    g->setAttribute(Qt::WA_DeleteOnClose);
                    g->open();
                }
            });
            flow->addWidget(yeni);
        }
    };
    fill();
    c->personel(rol)->gruplar.subscribe(d, fill);
    kapatButonu(d, govde);
    return d;
}

QDialog *topluEtiket(const Ctrl &c, const PersonelRolKonfig &k, QWidget *parent)
{
    QVBoxLayout *govde = nullptr;
    QDialog *d
        = baslikliDialog(QStringLiteral("Toplu Etiket Ata"), Fa::tag, k.renk, parent, &govde);
    d->setObjectName(QStringLiteral("personelTopluEtiket"));
    auto *host = new QWidget;
    auto *flow = new FlowLayout(host, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    govde->addWidget(host);
    const QString rol = k.rol;
    const auto secenek
        = [&](const QString &kod, const QString &ad, const QColor &renk, const IconGlyph &icon) {
              QPushButton *b = doluCip(ad, renk, icon);
              b->setObjectName(QStringLiteral("etiket_") + kod);
              QObject::connect(b, &QPushButton::clicked, d, [d, c, rol, kod] {
                  d->accept();
                  Guarded::start([](Ctrl c, QString rol, QString kod) -> QCoro::Task<> {
                      co_await c->personelTopluEtiketGuncelle(rol, kod);
                  }(c, rol, kod));
              });
              flow->addWidget(b);
          };
    for (const KurumKullaniciController::Etiket &e : KurumKullaniciController::etiketMap())
        secenek(e.kod, e.bilgi.ad, e.bilgi.renk, OgrenciKarti::etiketIconu(e.kod));
    for (const Json &t : c->personel(rol)->ozelEtiketler()) {
        const QString kod = ModelJson::text(t, "etiket_kodu");
        if (!kod.isEmpty())
            secenek(kod,
                    ModelJson::text(t, "etiket_adi"),
                    KurumKullaniciController::renk(renkKodu(t, "renk")),
                    Fa::tag);
    }
    kapatButonu(d, govde);
    return d;
}

QDialog *grupYonet(const Ctrl &c, const PersonelRolKonfig &k, QWidget *parent)
{
    QVBoxLayout *govde = nullptr;
    QDialog *d
        = baslikliDialog(QStringLiteral("Grup Yönetimi"), Fa::folderOpen, k.renk, parent, &govde);
    d->setObjectName(QStringLiteral("personelGrupYonet"));
    QLineEdit *ad = OgrenciDialoglari::alan(govde, QStringLiteral("Yeni Grup Adı"));
    ad->setObjectName(QStringLiteral("grupAdi"));
    QLineEdit *aciklama = OgrenciDialoglari::alan(govde, QStringLiteral("Açıklama (opsiyonel)"));
    aciklama->setObjectName(QStringLiteral("grupAciklama"));
    auto *renk = new RenkSecici(QStringLiteral("mavi"));
    govde->addWidget(renk);
    auto *olustur
        = new BusyButton(Icons::icon(Fa::plus, Qt::white), QStringLiteral("Grup Oluştur"));
    olustur->setObjectName(QStringLiteral("grupOlustur"));
    olustur->setSolidColor(k.renk, 38);
    govde->addWidget(olustur);
    QVBoxLayout *list = liste(govde, "grupListesi");
    const QString rol = k.rol;
    const auto fill = [list, c, rol] {
        temizle(list);
        for (const Json &g : c->personel(rol)->gruplar()) {
            auto *row = new QWidget;
            auto *h = new QHBoxLayout(row);
            h->setContentsMargins(4, 2, 4, 2);
            auto *dot = new QLabel;
            dot->setFixedSize(12, 12);
            dot->setStyleSheet(
                QStringLiteral("background: %1; border-radius: 6px;")
                    .arg(AppTheme::css(KurumKullaniciController::renk(renkKodu(g, "grup_renk")))));
            h->addWidget(dot);
            auto *v = new QVBoxLayout;
            v->addWidget(metin(ModelJson::text(g, "grup_adi"), 13, 600));
            v->addWidget(metin(QString::number(ModelJson::safeInt(json::member(g, "uye_sayisi")))
                                   + QStringLiteral(" üye"),
                               11,
                               400,
                               AppTheme::textGray()));
            h->addLayout(v, 1);
            list->addWidget(row);
        }
        list->addStretch();
    };
    fill();
    c->personel(rol)->gruplar.subscribe(d, fill);
    QObject::connect(olustur, &QPushButton::clicked, d, [c, rol, ad, aciklama, renk, olustur] {
        const QString name = ad->text().trimmed();
        if (name.isEmpty() || olustur->isBusy())
            return;
        const QString desc = aciklama->text().trimmed();
        const std::optional<QString> acik
            = desc.isEmpty() ? std::nullopt : std::optional<QString>(desc);
        olustur->setBusy(true);
        QPointer<BusyButton> guard(olustur);
        Guarded::start([](Ctrl c,
                          QString rol,
                          QString name,
                          QString renkKod,
                          std::optional<QString> acik,
                          QPointer<BusyButton> guard,
                          QPointer<QLineEdit> ad,
                          QPointer<QLineEdit> aciklama) -> QCoro::Task<> {
            co_await c->personelGrupOlustur(rol, name, renkKod, acik);
            if (!guard)
                co_return;
            guard->setBusy(false);
            ad->clear();
            aciklama->clear();
        }(c, rol, name, renk->secili(), acik, guard, ad, aciklama));
    });
    kapatButonu(d, govde);
    return d;
}

QDialog *ozelEtiketler(const Ctrl &c, const PersonelRolKonfig &k, QWidget *parent)
{
    QVBoxLayout *govde = nullptr;
    QDialog *d = baslikliDialog(QStringLiteral("Özel Etiketler"), Fa::tag, k.renk, parent, &govde);
    d->setObjectName(QStringLiteral("personelOzelEtiketler"));
    QLineEdit *ad = OgrenciDialoglari::alan(govde, QStringLiteral("Yeni Etiket Adı"));
    ad->setObjectName(QStringLiteral("etiketAdi"));
    auto *renk = new RenkSecici(QStringLiteral("mavi"));
    govde->addWidget(renk);
    auto *olustur
        = new BusyButton(Icons::icon(Fa::plus, Qt::white), QStringLiteral("Etiket Oluştur"));
    olustur->setObjectName(QStringLiteral("etiketOlustur"));
    olustur->setSolidColor(k.renk, 38);
    govde->addWidget(olustur);
    QVBoxLayout *list = liste(govde, "etiketListesi");
    const QString rol = k.rol;
    const auto fill = [list, c, rol] {
        temizle(list);
        for (const Json &t : c->personel(rol)->ozelEtiketler()) {
            const QString kod = ModelJson::text(t, "etiket_kodu");
            auto *row = new QWidget;
            auto *h = new QHBoxLayout(row);
            h->setContentsMargins(4, 2, 4, 2);
            auto *ikon = new QLabel;
            const Json &r = json::member(t, "renk");
            ikon->setPixmap(Icons::pixmap(Fa::tag,
                                          14,
                                          r.is_null()
                                              ? AppTheme::textGray()
                                              : KurumKullaniciController::renk(json::toString(r))));
            h->addWidget(ikon);
            h->addWidget(metin(ModelJson::text(t, "etiket_adi"), 13, 600), 1);
            auto *sil = new QToolButton;
            sil->setObjectName(QStringLiteral("etiketSil_") + kod);
            sil->setIcon(Icons::icon(Fa::trashCan, QColor(0xFFF44336)));
            sil->setToolTip(QStringLiteral("Sil"));
            sil->setAccessibleName(QStringLiteral("Sil"));
            sil->setAutoRaise(true);
            QObject::connect(sil, &QToolButton::clicked, row, [c, rol, kod] {
                Guarded::start([](Ctrl c, QString rol, QString kod) -> QCoro::Task<> {
                    co_await c->personelOzelEtiketSil(rol, kod);
                }(c, rol, kod));
            });
            h->addWidget(sil);
            list->addWidget(row);
        }
        list->addStretch();
    };
    fill();
    c->personel(rol)->ozelEtiketler.subscribe(d, fill);
    QObject::connect(olustur, &QPushButton::clicked, d, [c, rol, ad, renk, olustur] {
        const QString name = ad->text().trimmed();
        if (name.isEmpty() || olustur->isBusy())
            return;
        olustur->setBusy(true);
        Guarded::start([](Ctrl c,
                          QString rol,
                          QString name,
                          QString renkKod,
                          QPointer<BusyButton> guard,
                          QPointer<QLineEdit> ad) -> QCoro::Task<> {
            const bool ok = co_await c->personelOzelEtiketOlustur(name, renkKod, rol);
            if (!guard)
                co_return;
            guard->setBusy(false);
            if (ok)
                ad->clear();
        }(c, rol, name, renk->secili(), QPointer<BusyButton>(olustur), QPointer<QLineEdit>(ad)));
    });
    kapatButonu(d, govde);
    return d;
}

OgrenciIslemDialog *
csvOnay(const Ctrl &c, const PersonelRolKonfig &k, KayitCsv::Sonuc sonuc, QWidget *parent)
{
    auto *d = new OgrenciIslemDialog(
        QStringLiteral("CSV Yükleme Onayı"), QStringLiteral("Ekle"), parent);
    d->setObjectName(QStringLiteral("personelCsvOnay"));
    d->setMinimumSize(560, 440);
    QLabel *count = metin(QString::number(sonuc.kayitlar.size()) + u' '
                              + KurumKullaniciController::rolEtiketi(k.rol).toLower()
                              + QStringLiteral(" eklenecek. Devam edilsin mi?"),
                          13,
                          600);
    count->setObjectName(QStringLiteral("csvSayisi"));
    d->govde()->addWidget(count);
    auto *table = new QTableView;
    table->setObjectName(QStringLiteral("csvOnizleme"));
    table->setModel(new CsvOnizlemeModel(sonuc.kayitlar, k.tanim->csvKolonlari, table));
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setDefaultSectionSize(26);
    table->horizontalHeader()->setDefaultSectionSize(110);
    d->govde()->addWidget(table, 1);
    if (!sonuc.hatalar.isEmpty()) {
        d->govde()->addWidget(
            metin(QStringLiteral("Gönderilmeyecek %1 satır:").arg(sonuc.hatalar.size()),
                  13,
                  600,
                  QColor(0xFFC62828)));
        auto *list = new QPlainTextEdit(sonuc.hatalar.join(u'\n'));
        list->setObjectName(QStringLiteral("csvHatalari"));
        list->setReadOnly(true);
        list->setMaximumHeight(96);
        d->govde()->addWidget(list);
    }
    const QList<Json> rows = sonuc.kayitlar;
    const QString rol = k.rol;
    d->setIslem({}, [c, rol, rows] { return c->personelTopluEkle(rol, rows); });
    return d;
}

QDialog *csv(const Ctrl &c, const PersonelRolKonfig &k, QWidget *parent)
{
    QVBoxLayout *govde = nullptr;
    QDialog *d = baslikliDialog(
        QStringLiteral("CSV ile Toplu Ekle"), Fa::fileArrowUp, k.renk, parent, &govde);
    d->setObjectName(QStringLiteral("personelCsv"));
    d->setMinimumWidth(480);
    const auto kutu = [&](const QString &text, const char *name) {
        QLabel *l = metin(text, 12, 500);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->setStyleSheet(QStringLiteral("QLabel { font-family: monospace; font-size: 12px; "
                                        "background: %1; border-radius: 8px; padding: 8px; }")
                             .arg(AppTheme::css(withOpacity(k.renk, 0.08))));
        govde->addWidget(l);
    };
    govde->addWidget(metin(QStringLiteral("CSV başlıkları:"), 13, 600));
    kutu(k.tanim->csvKolonlari.join(u','), "csvKolonlari");
    govde->addWidget(metin(QStringLiteral("Örnek:"), 13, 600));
    kutu(k.tanim->csvOrnek, "csvOrnek");
    const QString varsayilan = SettingsKeys::personelVarsayilanSifre.value();
    govde->addWidget(
        metin(varsayilan.isEmpty()
                  ? QStringLiteral("Şifre boş ise kurumun varsayılan şifresi varsayılır.")
                  : QStringLiteral("Şifre boş ise \"%1\" varsayılır.").arg(varsayilan),
              12,
              500,
              QColor(0xFFEF6C00)));
    govde->addWidget(metin(QStringLiteral("Yalnız yukarıdaki sütunlar okunur; başlık satırı ve "
                                          "\",\" ya da \";\" ayırıcısı kendiliğinden tanınır."),
                           11,
                           400,
                           AppTheme::textGray()));
    auto *row = new QHBoxLayout;
    row->addStretch();
    auto *iptal = new QPushButton(QStringLiteral("İptal"));
    iptal->setAutoDefault(false);
    iptal->setFlat(true);
    QObject::connect(iptal, &QPushButton::clicked, d, &QDialog::reject);
    QPushButton *sec = renkliButon(QStringLiteral("Dosya Seç"), k.renk, Fa::upload);
    sec->setObjectName(QStringLiteral("csvDosyaSec"));
    row->addWidget(iptal);
    row->addWidget(sec);
    static_cast<QVBoxLayout *>(d->layout())->addLayout(row);
    QPointer<QWidget> owner(parent);
    QObject::connect(sec, &QPushButton::clicked, d, [d, c, k, owner] {
        const QStringList picked = FileDialogs::current()->openFiles(
            QStringLiteral("CSV Dosyası Seç"), QStringLiteral("CSV (*.csv)"), false);
        if (picked.isEmpty())
            return;
        QFile file(picked.first());
        if (file.size() > KayitCsv::kMaxBytes) {
            OgrenciDialoglari::hataGoster(QStringLiteral("CSV dosyası çok büyük (en fazla 5 MB)."));
            return;
        }
        if (!file.open(QIODevice::ReadOnly)) {
            OgrenciDialoglari::hataGoster(QStringLiteral("Dosya okunamadı"));
            return;
        }
        const QByteArray bytes = file.read(KayitCsv::kMaxBytes + 1);
        if (bytes.trimmed().isEmpty()) {
            OgrenciDialoglari::hataGoster(QStringLiteral("Dosya okunamadı"));
            return;
        }
        KayitCsv::Sonuc sonuc = KayitCsv::oku(bytes, PersonelFormu::csvKurallari(*k.tanim));
        if (sonuc.hata) {
            OgrenciDialoglari::hataGoster(*sonuc.hata);
            return;
        }
        d->accept();
        OgrenciIslemDialog *onay = csvOnay(c, k, std::move(sonuc), owner);
        onay->setAttribute(Qt::WA_DeleteOnClose);
        onay->open();
    });
    return d;
}

OgrenciIslemDialog *arama(const Ctrl &c, const PersonelRolKonfig &k, QWidget *parent)
{
    auto *d = new OgrenciIslemDialog(QStringLiteral("Ara"), QStringLiteral("Ara"), parent);
    d->setObjectName(QStringLiteral("personelArama"));
    QLineEdit *alan = OgrenciDialoglari::alan(
        d->govde(), QString(), QStringLiteral("Ad soyad, telefon, email..."));
    alan->setObjectName(QStringLiteral("aramaAlani"));
    alan->setText(c->personel(k.rol)->arama());
    QObject::connect(alan, &QLineEdit::returnPressed, d, &OgrenciIslemDialog::gonder);
    auto *temizleB = new QPushButton(QStringLiteral("Temizle"));
    temizleB->setObjectName(QStringLiteral("aramaTemizle"));
    d->govde()->addWidget(temizleB, 0, Qt::AlignLeft);
    const QString rol = k.rol;
    QObject::connect(temizleB, &QPushButton::clicked, d, [d, c, rol] {
        c->searchPersonel(rol, QString());
        d->accept();
    });
    d->setIslem({}, [c, rol, alan] {
        c->searchPersonel(rol, alan->text());
        return hazir(true);
    });
    QMetaObject::invokeMethod(
        alan, [alan] { alan->setFocus(); }, Qt::QueuedConnection);
    return d;
}

} // namespace PersonelDialoglari
