/*
 * Builds the dialogs of the staff pages: detail sheet, password, deletion, bulk group and tag,
 * group and tag management, CSV import and search. The functions that build a dialog return it
 * without showing it, so the caller sets its deletion and opens it, as the buttons here do for
 * follow-up dialogs. Role and ids are copied into the callbacks, since those run long after the
 * building function has returned. Operations go through the controller, and lists that can change
 * while a dialog is open are refilled by subscribing to the controller's state.
 */
#include "personel_dialoglari.h"

#include "ogrenci_dialoglari.h"
#include "personel_form_dialog.h"
#include "personel_karti.h"
#include "text_utils.h"

#include "core/guarded.h"
#include "core/settings_keys.h"
#include "models/model_json.h"
#include "modules/kurum/controllers/kurum_kullanici_controller.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/busy_button.h"
#include "widgets/flow_layout.h"
#include "widgets/icons/icons.h"
#include "widgets/wrap_label.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace PersonelDialoglari {

namespace {
using KullaniciMetin::tCase;
using Personel = KurumKullaniciController::PersonelDurumu;

// Wraps a value that is already known into a task, for callbacks that must return a
// QCoro::Task<bool> but have nothing to wait for, such as the file choice in csv.
QCoro::Task<bool> hazir(bool value)
{
    co_return value;
}

// One line of the detail sheet. The label is also how detay finds the icon again, so two entries
// must not share one.
struct Alan
{
    // The field of the row; empty marks the line that tumAlanlar joins from "sehir" and "ilce".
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

// Keys whose values are shown as they came, because title case would spoil an address, an IBAN or
// a date. A new entry of kAlanlar with such a value has to be listed here as well, otherwise
// tumAlanlar passes it through tCase.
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

// An invalid colour, which is the default, stands for the theme's dark text. It is resolved here
// because the style sheet needs a real colour.
QLabel *metin(const QString &text, int size = 13, int weight = 400, const QColor &color = {})
{
    auto *l = new WrapLabel(text);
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

// The disabled state keeps the button's own colour at 40 % opacity, so it still shows which action
// it belongs to.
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
    // Works by replacing text in the style sheet of renkliButon. The radius there must stay
    // written exactly as "border-radius: 10px", or the replacement finds nothing and the chip
    // keeps the button's corners.
    b->setStyleSheet(b->styleSheet().replace(QStringLiteral("border-radius: 10px"),
                                             QStringLiteral("border-radius: 16px")));
    return b;
}

// A dialog whose work is in its body: the icon and title over it, "Kapat" under it.
OgrenciIslemDialog *
kapatmaliDialog(const QString &baslik, const IconGlyph &icon, const QColor &renk, QWidget *parent)
{
    // The empty text is the label of the confirm button, which this kind of dialog does not offer.
    auto *d = new OgrenciIslemDialog(baslik, QString(), parent);
    d->setMinimumWidth(400);
    d->setBaslikIkonu(icon, renk);
    d->setSadeceKapat();
    return d;
}

// A dialog of chips as tall as its rows need at its width (before it is
// shown: the width it opens with), not at the width of the widest chip.
void chipBoyunaGore(QDialog *d)
{
    QLayout *l = d->layout();
    // The layout must be up to date before it is measured, since the chips may have been added or
    // deleted just now.
    l->activate();
    // A visible dialog keeps the width it has, so a refill changes only its height. Before that
    // the larger of minimum and hint counts: with a minimum of 400 and a hint of 330 the height is
    // worked out for 400.
    const int w = d->isVisible() ? d->width() : std::max(d->minimumWidth(), d->sizeHint().width());
    d->resize(w, l->totalHeightForWidth(w));
}

// Starts an operation without waiting; the controller lives until it ends.
QCoro::Task<> bekle(Ctrl c, QCoro::Task<bool> task)
{
    co_await std::move(task);
    Q_UNUSED(c);
}

// A chip that closes `d` and starts `islem`.
void secimCipi(const Ctrl &c,
               QDialog *d,
               QLayout *flow,
               const QString &ad,
               const QColor &renk,
               const IconGlyph &icon,
               const QString &name,
               std::function<QCoro::Task<bool>()> islem)
{
    QPushButton *b = doluCip(ad, renk, icon);
    b->setObjectName(name);
    // With `d` as the context the connection ends together with the dialog. The dialog closes
    // first and the operation starts after it, so a slow answer does not hold the dialog open and
    // a failure does not bring it back.
    QObject::connect(b, &QPushButton::clicked, d, [c, d, islem = std::move(islem)] {
        d->accept();
        Guarded::start(bekle(c, islem()));
    });
    flow->addWidget(b);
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
    // Lets the host follow the width of the view; without it the rows would stay at their own size
    // hint.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFixedHeight(200);
    govde->addWidget(scroll);
    return layout;
}

// Empties a layout for a refill. The widgets are deleted at once, so no pointer to a former row
// may be used afterwards.
void temizle(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        // takeAt hands the item over to the caller, so both it and its widget are deleted here. A
        // stretch has no widget, and deleting null does nothing.
        delete item->widget();
        delete item;
    }
}

// A row without a colour gets "mavi", the same colour the picker of the creation dialog starts
// with.
QString renkKodu(const Json &row, std::string_view key)
{
    const Json &v = json::member(row, key);
    return v.is_null() ? QStringLiteral("mavi") : json::toString(v);
}
} // namespace

// Walks kAlanlar in order and keeps a line only when the row has something to show for it, so one
// table serves all roles. The result holds key, label and finished text.
QList<Satir> tumAlanlar(const Json &row)
{
    QList<Satir> out;
    for (const Alan &a : kAlanlar) {
        const QString key = QString::fromLatin1(a.key);
        const QString etiket = QString::fromUtf8(a.etiket);
        if (key.isEmpty()) {
            // Either part may be missing: both give "sehir / ilce", one alone gives just its text
            // without the slash.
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
        // These two fields can hold several entries and are turned into one text by the form's own
        // helper, so sheet and form read them alike.
        QString text = key == QLatin1String("uzmanlik_alanlari") || key == QLatin1String("diller")
                           ? PersonelFormu::listeAlani(row, a.key)
                           : json::toString(v);
        // Zero is treated as not filled in, so a counter of 0 or an amount of "0.00" gives no line
        // at all.
        if (text == QLatin1String("null") || text.trimmed().isEmpty() || text == QLatin1String("0")
            || text == QLatin1String("0.0") || text == QLatin1String("0.00"))
            continue;
        // Keeps only the day of a timestamp: "2024-03-05T10:20:00" becomes "2024-03-05". The test
        // on the key is needed because a capital T can occur in other texts.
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

// Shows one staff member. Head and chips come from PersonelKarti, the lines under them from
// tumAlanlar, and the two buttons close the sheet and open the form or the password dialog for the
// same row.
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
    // A fixed 56 x 56 with a radius of 28 gives a circle; size and radius have to change together.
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
        // Satir carries no icon, so the icon is looked up through the label. For a label missing
        // from the table the icon would stay empty.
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
        // Lets a phone number or an IBAN be marked and copied from the sheet.
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(value, r, 2);
        ++r;
    }
    // Only the value column grows, so icons and labels keep their place when the dialog gets
    // wider.
    grid->setColumnStretch(2, 1);
    lines->addLayout(grid);
    // Takes up the spare height, so a few lines stay together at the top.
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
    // The parent can be destroyed while the sheet is open. The QPointer then turns null and the
    // next dialog opens without a parent, where a plain pointer would dangle.
    QPointer<QWidget> owner(parent);
    // k and row are captured as copies, because the references given to detay need not exist any
    // more at the time of the click. The form therefore starts from the row as the sheet showed
    // it.
    QObject::connect(duzenle, &QPushButton::clicked, d, [d, c, k, row, owner] {
        d->accept();
        // The form may come back as null, and then nothing is opened.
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
    // Only the id and the role go into the callback, so it does not depend on the row staying
    // alive.
    const qint64 id = ModelJson::integer(row, "id");
    const QString rol = k.rol;
    OgrenciIslemDialog *d = OgrenciDialoglari::sifreDialogu(
        ModelJson::text(row, "ad_soyad"),
        QStringLiteral("Yeni Şifre"),
        QStringLiteral("Güncelle"),
        QStringLiteral("En az 4 karakter olmalı"),
        [c, rol, id](QString yeni) -> QCoro::Task<bool> {
            co_await c->personelSifreGuncelle(rol, id, yeni);
            // Closed whatever the answer: the snackbar reports it.
            co_return true;
        },
        parent);
    d->setObjectName(QStringLiteral("personelSifre"));
    return d;
}

// Asks before one record is deleted. The name is used only for the question; the deletion itself
// goes by role and id.
OgrenciIslemDialog *sil(const Ctrl &c, const PersonelRolKonfig &k, const Json &row, QWidget *parent)
{
    const qint64 id = ModelJson::integer(row, "id");
    const QString rol = k.rol;
    OgrenciIslemDialog *d = OgrenciDialoglari::silmeOnayi(
        QStringLiteral("Silme Onayı"),
        ModelJson::text(row, "ad_soyad") + QStringLiteral(" silinecek. Emin misiniz?"),
        QColor(0xFFF44336),
        [c, rol, id] { return c->personelSil(rol, id); },
        parent);
    d->setObjectName(QStringLiteral("personelSil"));
    return d;
}

// Returns null when nothing is selected, so the caller must test the result before using it.
OgrenciIslemDialog *topluSil(const Ctrl &c, const PersonelRolKonfig &k, QWidget *parent)
{
    const qsizetype n = c->personel(k.rol)->secim().size();
    if (n == 0)
        return nullptr;
    const QString rol = k.rol;
    // The number in the question is fixed when the dialog is built, while the deletion is given
    // only the role and no list of ids.
    OgrenciIslemDialog *d = OgrenciDialoglari::silmeOnayi(
        QStringLiteral("Toplu Silme"),
        QString::number(n) + QStringLiteral(" kayıt silinecek. Emin misiniz?"),
        QColor(0xFFF44336),
        [c, rol] { return c->personelTopluSil(rol); },
        parent);
    d->setObjectName(QStringLiteral("personelTopluSil"));
    return d;
}

// Offers the role's groups as chips; a tap assigns the chosen group to the selection and closes
// the dialog. Without any group it offers the way to the group dialog instead.
QDialog *topluGrup(const Ctrl &c, const PersonelRolKonfig &k, QWidget *parent)
{
    OgrenciIslemDialog *d
        = kapatmaliDialog(QStringLiteral("Toplu Gruba Ata"), Fa::folderOpen, k.renk, parent);
    d->setObjectName(QStringLiteral("personelTopluGrup"));
    auto *host = new QWidget;
    auto *flow = new FlowLayout(host, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    d->govde()->addWidget(host);
    QPointer<QWidget> owner(parent);
    const QString rol = k.rol;
    // Everything is captured by value, since the subscription below calls this again after
    // topluGrup has returned.
    const auto fill = [d, flow, c, k, rol, owner] {
        // Each run starts from an empty layout, otherwise a change of the groups would add the
        // chips a second time.
        temizle(flow);
        const KurumKullaniciController::Rows &gruplar = c->personel(rol)->gruplar();
        for (const Json &g : gruplar) {
            const QString ad = ModelJson::text(g, "grup_adi");
            const QString renk = renkKodu(g, "grup_renk");
            secimCipi(c,
                      d,
                      flow,
                      ad,
                      KurumKullaniciController::renk(renk),
                      Fa::folderOpen,
                      QStringLiteral("grup_") + ad,
                      [c, rol, ad, renk] { return c->personelTopluGrupAta(rol, ad, renk); });
        }
        if (gruplar.isEmpty()) {
            flow->addWidget(metin(QStringLiteral("Henüz grup yok"), 14, 500, AppTheme::textGray()));
            QPushButton *yeni = renkliButon(QStringLiteral("Grup Oluştur"), k.renk, Fa::plus);
            yeni->setObjectName(QStringLiteral("grupOlusturAc"));
            // This dialog closes first and the group dialog opens on the same owner, as a child of
            // this one would go away with it.
            QObject::connect(yeni, &QPushButton::clicked, d, [d, c, k, owner] {
                d->accept();
                if (QDialog *g = grupYonet(c, k, owner)) {
                    g->setAttribute(Qt::WA_DeleteOnClose);
                    g->open();
                }
            });
            flow->addWidget(yeni);
        }
        // Needed after each fill, because another number of chips wraps into another number of
        // rows.
        chipBoyunaGore(d);
    };
    // The first call shows the groups known now; the subscription takes care of later changes.
    fill();
    c->personel(rol)->gruplar.subscribe(d, fill);
    return d;
}

// Offers the built-in tags first and the role's own ones after them. The tags are read once while
// building, so unlike in topluGrup a later change of the list does not appear here.
QDialog *topluEtiket(const Ctrl &c, const PersonelRolKonfig &k, QWidget *parent)
{
    OgrenciIslemDialog *d
        = kapatmaliDialog(QStringLiteral("Toplu Etiket Ata"), Fa::tag, k.renk, parent);
    d->setObjectName(QStringLiteral("personelTopluEtiket"));
    auto *host = new QWidget;
    auto *flow = new FlowLayout(host, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    d->govde()->addWidget(host);
    const QString rol = k.rol;
    const auto secenek
        = [&](const QString &kod, const QString &ad, const QColor &renk, const IconGlyph &icon) {
              secimCipi(c, d, flow, ad, renk, icon, QStringLiteral("etiket_") + kod, [c, rol, kod] {
                  return c->personelTopluEtiketGuncelle(rol, kod);
              });
          };
    for (const KurumKullaniciController::Etiket &e : KurumKullaniciController::etiketMap())
        secenek(e.kod, e.bilgi.ad, e.bilgi.renk, OgrenciKarti::etiketIconu(e.kod));
    for (const Json &t : c->personel(rol)->ozelEtiketler()) {
        const QString kod = ModelJson::text(t, "etiket_kodu");
        // A tag is assigned by its code, so one without a code could not be applied and gets no
        // chip.
        if (!kod.isEmpty())
            secenek(kod,
                    ModelJson::text(t, "etiket_adi"),
                    KurumKullaniciController::renk(renkKodu(t, "renk")),
                    Fa::tag);
    }
    chipBoyunaGore(d);
    return d;
}

namespace {
// A dialog that creates a group or a tag of the role and lists the ones there are.
struct Olusturma
{
    QString baslik;
    IconGlyph ikon;
    // Object name of the dialog; adAlani, butonAdi and listeAdi name its parts in the same way.
    const char *dialogAdi;
    QString adEtiketi;
    const char *adAlani;
    QString aciklamaEtiketi; // empty: no description field
    QString buton;
    const char *butonAdi;
    const char *listeAdi;
    // Points to a member of Personel, not to a list: the role's state is put in only when the
    // dialog is built, so the same code can read gruplar or ozelEtiketler.
    Rx<KurumKullaniciController::Rows> Personel::*liste;
    // Makes the widget of one row; the list layout takes it over, and temizle deletes it at the
    // next refill.
    std::function<QWidget *(const Json &)> satir;
    // (name, colour code, description or none)
    std::function<QCoro::Task<bool>(QString, QString, std::optional<QString>)> olustur;
};

// Builds the common form: name, optional description, colour and button, with the live list under
// them. Creating does not touch the list directly; it is refilled when the controller's rows
// change.
OgrenciIslemDialog *
olusturmaDialogu(const Ctrl &c, const PersonelRolKonfig &k, Olusturma o, QWidget *parent)
{
    OgrenciIslemDialog *d = kapatmaliDialog(o.baslik, o.ikon, k.renk, parent);
    d->setObjectName(QString::fromLatin1(o.dialogAdi));
    QLineEdit *ad = OgrenciDialoglari::alan(d->govde(), o.adEtiketi);
    ad->setObjectName(QString::fromLatin1(o.adAlani));
    // Stays null for a dialog without a description, which is why each later use tests it.
    QLineEdit *aciklama = nullptr;
    if (!o.aciklamaEtiketi.isEmpty()) {
        aciklama = OgrenciDialoglari::alan(d->govde(), o.aciklamaEtiketi);
        aciklama->setObjectName(QStringLiteral("grupAciklama"));
    }
    auto *renk = new RenkSecici(QStringLiteral("mavi"));
    d->govde()->addWidget(renk);
    auto *olustur = new BusyButton(Icons::icon(Fa::plus, Qt::white), o.buton);
    olustur->setObjectName(QString::fromLatin1(o.butonAdi));
    olustur->setSolidColor(k.renk, 38);
    d->govde()->addWidget(olustur);
    QVBoxLayout *list = liste(d->govde(), o.listeAdi);
    Rx<KurumKullaniciController::Rows> &rows = c->personel(k.rol)->*o.liste;
    // `rows` is a reference into the controller's state, so the callback also holds c, which keeps
    // the controller alive as long as it is subscribed.
    const auto fill = [c, list, &rows, satir = o.satir] {
        temizle(list);
        for (const Json &row : rows())
            list->addWidget(satir(row));
        // Keeps a short list at the top; temizle takes the stretch away again with the rows.
        list->addStretch();
    };
    fill();
    rows.subscribe(d, fill);
    QObject::connect(
        olustur, &QPushButton::clicked, d, [c, ad, aciklama, renk, olustur, islem = o.olustur] {
            const QString name = ad->text().trimmed();
            // Blank names are ignored without a message, and a second click while the first
            // request runs is dropped.
            if (name.isEmpty() || olustur->isBusy())
                return;
            const QString desc = aciklama ? aciklama->text().trimmed() : QString();
            // Set before the task is created, so the button is already locked while the request
            // starts.
            olustur->setBusy(true);
            // The lambda has no captures and gets everything as parameters: those are copied into
            // the coroutine's frame, whereas captures would be gone with the temporary lambda at
            // the first wait.
            Guarded::start([](Ctrl c,
                              QCoro::Task<bool> task,
                              QPointer<BusyButton> guard,
                              QPointer<QLineEdit> ad,
                              QPointer<QLineEdit> aciklama)
                               -> QCoro::Task<> {
                const bool ok = co_await std::move(task);
                Q_UNUSED(c);
                // The dialog may have been closed and deleted during the wait. Its widgets are
                // held by QPointer, and a null button means there is nothing left to update.
                if (!guard)
                    co_return;
                guard->setBusy(false);
                // A refused name stays for another try.
                if (ok && ad)
                    ad->clear();
                if (ok && aciklama)
                    aciklama->clear();
            }(c,
                               islem(name,
                                     renk->secili(),
                                     desc.isEmpty() ? std::nullopt : std::optional<QString>(desc)),
                               olustur,
                               ad,
                               aciklama));
        });
    return d;
}

// A line of a list: a leading mark, the name over an optional grey line, an optional button.
QWidget *listeSatiri(QWidget *isaret, const QString &ad, const QString &alt, QWidget *sag)
{
    auto *row = new QWidget;
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(4, 2, 4, 2);
    h->addWidget(isaret);
    auto *v = new QVBoxLayout;
    v->addWidget(metin(ad, 13, 600));
    if (!alt.isEmpty())
        v->addWidget(metin(alt, 11, 400, AppTheme::textGray()));
    // The stretch gives the texts the spare width and pushes the button to the right edge.
    h->addLayout(v, 1);
    if (sag)
        h->addWidget(sag);
    return row;
}
} // namespace

// The group version of the creation dialog: it has a description field, and its rows show the
// colour and the number of members but no button.
QDialog *grupYonet(const Ctrl &c, const PersonelRolKonfig &k, QWidget *parent)
{
    const QString rol = k.rol;
    return olusturmaDialogu(
        c,
        k,
        {QStringLiteral("Grup Yönetimi"),
         Fa::folderOpen,
         "personelGrupYonet",
         QStringLiteral("Yeni Grup Adı"),
         "grupAdi",
         QStringLiteral("Açıklama (opsiyonel)"),
         QStringLiteral("Grup Oluştur"),
         "grupOlustur",
         "grupListesi",
         &Personel::gruplar,
         [](const Json &g) {
             auto *dot = new QLabel;
             // A 12 px square with a radius of 6 is drawn as a round dot.
             dot->setFixedSize(12, 12);
             dot->setStyleSheet(
                 QStringLiteral("background: %1; border-radius: 6px;")
                     .arg(AppTheme::css(KurumKullaniciController::renk(renkKodu(g, "grup_renk")))));
             return listeSatiri(dot,
                                ModelJson::text(g, "grup_adi"),
                                QString::number(ModelJson::safeInt(json::member(g, "uye_sayisi")))
                                    + QStringLiteral(" üye"),
                                nullptr);
         },
         [c, rol](QString ad, QString renk, std::optional<QString> aciklama) {
             return c->personelGrupOlustur(rol, ad, renk, aciklama);
         }},
        parent);
}

// The tag version: the empty description label leaves that field out, and each row gets a button
// that deletes the tag.
QDialog *ozelEtiketler(const Ctrl &c, const PersonelRolKonfig &k, QWidget *parent)
{
    const QString rol = k.rol;
    return olusturmaDialogu(
        c,
        k,
        {QStringLiteral("Özel Etiketler"),
         Fa::tag,
         "personelOzelEtiketler",
         QStringLiteral("Yeni Etiket Adı"),
         "etiketAdi",
         QString(),
         QStringLiteral("Etiket Oluştur"),
         "etiketOlustur",
         "etiketListesi",
         &Personel::ozelEtiketler,
         [c, rol](const Json &t) {
             const QString kod = ModelJson::text(t, "etiket_kodu");
             auto *ikon = new QLabel;
             // A tag without a colour is drawn grey here, unlike through renkKodu, which would
             // show it in "mavi".
             const Json &r = json::member(t, "renk");
             ikon->setPixmap(
                 Icons::pixmap(Fa::tag,
                               14,
                               r.is_null() ? AppTheme::textGray()
                                           : KurumKullaniciController::renk(json::toString(r))));
             auto *sil = new QToolButton;
             sil->setObjectName(QStringLiteral("etiketSil_") + kod);
             sil->setIcon(Icons::icon(Fa::trashCan, QColor(0xFFF44336)));
             sil->setToolTip(QStringLiteral("Sil"));
             sil->setAccessibleName(QStringLiteral("Sil"));
             sil->setAutoRaise(true);
             // The button is its own context, as it lives only until the next refill. The row is
             // not removed here; it goes when the role's tag list changes.
             QObject::connect(sil, &QToolButton::clicked, sil, [c, rol, kod] {
                 Guarded::start(bekle(c, c->personelOzelEtiketSil(rol, kod)));
             });
             return listeSatiri(ikon, ModelJson::text(t, "etiket_adi"), QString(), sil);
         },
         [c, rol](QString ad, QString renk, std::optional<QString>) {
             return c->personelOzelEtiketOlustur(ad, renk, rol);
         }},
        parent);
}

// The step between reading a CSV file and sending it: shows the number of records, a preview by
// the role's columns and the errors found while reading. Nothing is added until it is confirmed.
OgrenciIslemDialog *
csvOnay(const Ctrl &c, const PersonelRolKonfig &k, KayitCsv::Sonuc sonuc, QWidget *parent)
{
    auto *d = new OgrenciIslemDialog(
        QStringLiteral("CSV Yükleme Onayı"), QStringLiteral("Ekle"), parent);
    d->setObjectName(QStringLiteral("personelCsvOnay"));
    d->onayButonu()->setSolidColor(k.renk, 38);
    d->setMinimumSize(560, 440);
    OgrenciDialoglari::csvOnizleme(d,
                                   QString::number(sonuc.kayitlar.size()) + u' '
                                       + KurumKullaniciController::rolEtiketi(k.rol).toLower()
                                       + QStringLiteral(" eklenecek. Devam edilsin mi?"),
                                   sonuc.kayitlar,
                                   k.tanim->csvKolonlari,
                                   sonuc.hatalar);
    // Copied for the callback, because `sonuc` ends with this function while the confirmation
    // comes later.
    const QList<Json> rows = sonuc.kayitlar;
    const QString rol = k.rol;
    d->setIslem({}, [c, rol, rows] { return c->personelTopluEkle(rol, rows); });
    return d;
}

// Explains the expected columns, lets the user choose a file and passes what was read on to
// csvOnay. k.tanim is a pointer and only the pointer is copied into the callback, so the
// definition must outlive the dialog.
QDialog *csv(const Ctrl &c, const PersonelRolKonfig &k, QWidget *parent)
{
    auto *d = new OgrenciIslemDialog(
        QStringLiteral("CSV ile Toplu Ekle"), QStringLiteral("Dosya Seç"), parent);
    d->setObjectName(QStringLiteral("personelCsv"));
    d->setMinimumWidth(480);
    d->setBaslikIkonu(Fa::fileArrowUp, k.renk);
    d->setOnayRengi(k.renk, Fa::upload);
    d->onayButonu()->setObjectName(QStringLiteral("csvDosyaSec"));
    QVBoxLayout *govde = d->govde();
    // A tinted box in a fixed-width font whose text can be selected, so that header and example
    // can be copied into a file.
    const auto kutu = [&](const QString &text, const char *name) {
        QLabel *l = metin(text, 12, 500);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Replaces the whole style sheet set by metin, so size, font and background have to be
        // given here again.
        l->setStyleSheet(QStringLiteral("QLabel { font-family: monospace; font-size: 12px; "
                                        "background: %1; border-radius: 8px; padding: 8px; }")
                             .arg(AppTheme::css(withOpacity(k.renk, 0.08))));
        govde->addWidget(l);
    };
    govde->addWidget(metin(QStringLiteral("CSV başlıkları:"), 13, 600));
    kutu(k.tanim->csvKolonlari.join(u','), "csvKolonlari");
    govde->addWidget(metin(QStringLiteral("Örnek:"), 13, 600));
    kutu(k.tanim->csvOrnek, "csvOrnek");
    // Read when the dialog is built. An empty setting leads to the general sentence, so no empty
    // pair of quotes is shown.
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
    QPointer<QWidget> owner(parent);
    // The dialog closes once a file was read; its confirmation asks before anything is sent.
    d->setIslem({}, [c, k, owner] {
        const std::optional<OgrenciDialoglari::CsvDosyasi> dosya
            = OgrenciDialoglari::csvDosyasiSec(KayitCsv::kMaxBytes);
        if (!dosya)
            return hazir(false);
        if (dosya->bytes.trimmed().isEmpty()) {
            OgrenciDialoglari::hataGoster(QStringLiteral("Dosya okunamadı"));
            return hazir(false);
        }
        KayitCsv::Sonuc sonuc = KayitCsv::oku(dosya->bytes, PersonelFormu::csvKurallari(*k.tanim));
        // `hata` means that the file as a whole could not be used and stops here. The list
        // `hatalar` does not stop the import; csvOnay shows it beside the records.
        if (sonuc.hata) {
            OgrenciDialoglari::hataGoster(*sonuc.hata);
            return hazir(false);
        }
        // Opened on the owner rather than on this dialog, which closes as soon as true is
        // returned.
        OgrenciIslemDialog *onay = csvOnay(c, k, std::move(sonuc), owner);
        onay->setAttribute(Qt::WA_DeleteOnClose);
        onay->open();
        return hazir(true);
    });
    return d;
}

// Starts with the role's current search text, so a search can be refined instead of typed again.
OgrenciIslemDialog *arama(const Ctrl &c, const PersonelRolKonfig &k, QWidget *parent)
{
    const QString rol = k.rol;
    OgrenciIslemDialog *d = OgrenciDialoglari::aramaDialogu(
        QStringLiteral("Ara"),
        QStringLiteral("Ad soyad, telefon, email..."),
        c->personel(rol)->arama(),
        [c, rol](const QString &text) { c->searchPersonel(rol, text); },
        parent);
    d->setObjectName(QStringLiteral("personelArama"));
    auto *temizleB = new QPushButton(QStringLiteral("Temizle"));
    temizleB->setObjectName(QStringLiteral("aramaTemizle"));
    d->govde()->addWidget(temizleB, 0, Qt::AlignLeft);
    // An empty search text removes the filter; the dialog then closes as after a search.
    QObject::connect(temizleB, &QPushButton::clicked, d, [d, c, rol] {
        c->searchPersonel(rol, QString());
        d->accept();
    });
    return d;
}

} // namespace PersonelDialoglari
