/*
 * Fetches one student's record and lays it out as a scrolling, read-only sheet. goster() asks the
 * service, and a successful reply with data goes on to sheet(), which builds the header, the
 * labelled rows, the note and the card lists from top to bottom. Text rows without a value are
 * left out, while names inside the lists fall back to a dash. The helpers in the unnamed namespace
 * each build one widget or text and keep no state between calls.
 */
#include "ogrenci_detay_sheet.h"

#include "ogrenci_dialoglari.h"
#include "ogrenci_karti.h"

#include "core/guarded.h"
#include "modules/kurum/controllers/kurum_kullanici_controller.h"
#include "modules/kurum/views/kurum_ui.h"
#include "services/api_services/kurum_egitim_api_service.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/flow_layout.h"
#include "widgets/icons/icons.h"
#include "widgets/shell/avatar_circle.h"
#include "widgets/wrap_label.h"

#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace OgrenciDetay {

namespace {
const QColor kGri(0x9E9E9E);

// A pill with an icon and a text in one colour, over a 15 % tint of that colour. The style rule
// selects by object name, so the background stays on the pill and does not cascade to the labels
// inside. The text label gets the same name plus "Metni": "detayOnline" holds "detayOnlineMetni".
QWidget *cip(const IconGlyph &icon, const QString &text, const QColor &color, const char *name)
{
    auto *box = new QWidget;
    box->setObjectName(QString::fromLatin1(name));
    // Makes Qt draw the stylesheet background on this bare container widget.
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(
        QStringLiteral("#%1 { background: %2; border-radius: 12px; }")
            .arg(QString::fromLatin1(name), AppTheme::css(withOpacity(color, 0.15))));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(8, 3, 10, 3);
    row->setSpacing(5);
    auto *i = new QLabel;
    i->setPixmap(Icons::pixmap(icon, 13, color));
    row->addWidget(i);
    auto *t = new QLabel(text);
    t->setObjectName(QString::fromLatin1(name) + QStringLiteral("Metni"));
    t->setStyleSheet(
        QStringLiteral("color: %1; font-weight: 600; font-size: 12px;").arg(AppTheme::css(color)));
    row->addWidget(t);
    return box;
}

// One labelled row; none when the value is absent.
void satir(
    QVBoxLayout *g, const IconGlyph &icon, const QString &label, QWidget *value, const char *name)
{
    // The row is added whatever it holds, so callers decide beforehand whether there is a value;
    // metinSatiri() does that for text.
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("detay_") + QLatin1String(name));
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 2, 0, 2);
    h->setSpacing(10);
    auto *i = new QLabel;
    i->setPixmap(Icons::pixmap(icon, 16, AppTheme::textGray()));
    // Each row has its own layout, so the fixed widths of the icon (20) and the label (120) are
    // what lines the values up from row to row.
    i->setFixedWidth(20);
    h->addWidget(i, 0, Qt::AlignTop);
    auto *l = new QLabel(label);
    l->setFixedWidth(120);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::textGray())));
    h->addWidget(l, 0, Qt::AlignTop);
    h->addWidget(value, 1);
    g->addWidget(row);
}

// A text row that adds nothing for an empty value, so callers can pass the result of deger()
// without testing it. The value wraps, and can be selected with the mouse for copying.
void metinSatiri(QVBoxLayout *g,
                 const IconGlyph &icon,
                 const QString &label,
                 const QString &value,
                 const char *name)
{
    if (value.isEmpty())
        return;
    auto *v = new WrapLabel(value);
    v->setObjectName(QStringLiteral("deger_") + QLatin1String(name));
    v->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->setStyleSheet(QStringLiteral("font-weight: 600;"));
    satir(g, icon, label, v, name);
}

QLabel *baslik(const QString &text)
{
    auto *l = new QLabel(text);
    l->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 700; margin-top: 6px;"));
    return l;
}

// A bordered card with a bold title over a grey, wrapping subtitle, used for both the targets and
// the lessons. The border rule is tied to the object name; without it the labels inside would get
// a border too, as stylesheets cascade to children.
QWidget *kart(const IconGlyph &icon, const QString &title, const QString &subtitle)
{
    auto *box = new QFrame;
    box->setObjectName(QStringLiteral("detayKart"));
    box->setStyleSheet(QStringLiteral("#detayKart { border: 1px solid %1; border-radius: 10px; }")
                           .arg(AppTheme::css(withOpacity(AppTheme::textGray(), 0.25))));
    auto *h = new QHBoxLayout(box);
    h->setContentsMargins(10, 8, 10, 8);
    auto *i = new QLabel;
    i->setPixmap(Icons::pixmap(icon, 18, KurumUi::leaf()));
    h->addWidget(i);
    auto *v = new QVBoxLayout;
    v->setSpacing(1);
    auto *t = new QLabel(title);
    t->setStyleSheet(QStringLiteral("font-weight: 600;"));
    v->addWidget(t);
    auto *s = new WrapLabel(subtitle);
    s->setStyleSheet(
        QStringLiteral("color: %1; font-size: 12px;").arg(AppTheme::css(AppTheme::textGray())));
    v->addWidget(s);
    h->addLayout(v, 1);
    return box;
}

// Only a JSON null becomes the dash. Unlike deger(), an empty string or the text "null" is passed
// on as it is.
QString yaDaTire(const Json &o, std::string_view key)
{
    const Json &v = json::member(o, key);
    return v.is_null() ? QStringLiteral("-") : json::toString(v);
}
} // namespace

QString deger(const Json &kayit, std::string_view key)
{
    const Json &v = json::member(kayit, key);
    if (v.is_null())
        return {};
    // A string that spells "null" is treated like a missing value, so the word never shows up as a
    // student's data. The comparison is case-sensitive.
    const QString text = json::toString(v);
    return text == QLatin1String("null") ? QString() : text;
}

QString tarih(const QString &text)
{
    // Only the first ten characters are parsed, so a timestamp works as well:
    // "2008-05-14T00:00:00" gives "14.05.2008". Text that is no real date, such as "2008-02-30",
    // comes back whole.
    const QDate d = QDate::fromString(text.left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : text;
}

QString anneBaba(const QString &kod)
{
    // The keys are plain ASCII and compared as Latin-1; the texts hold Turkish letters and must be
    // read as UTF-8.
    static const std::pair<const char *, const char *> table[] = {
        {"birlikte", "Anne-Baba Birlikte"},
        {"ayri", "Anne-Baba Ayrı"},
        {"anne_yok", "Anne Yok"},
        {"baba_yok", "Baba Yok"},
    };
    if (kod.isEmpty())
        return {};
    for (const auto &[k, text] : table) {
        if (kod == QLatin1String(k))
            return QString::fromUtf8(text);
    }
    // A code outside the table still gives a text, so sheet() shows its row with the question
    // icon. Only an empty code hides the row.
    return QStringLiteral("Belirtilmedi");
}

// Only builds the sheet; the caller opens it. A record with no members still gives a usable sheet:
// "?" in the avatar, "-" as the name, the "yeni" tag and "Offline".
OgrenciSheet *sheet(const Json &kayit, QWidget *window)
{
    // The sheet may take at most 85 % of the available height, and a longer body scrolls; see
    // OgrenciSheet::panelHeight().
    auto *sheet = new OgrenciSheet(window, 0.85);
    sheet->setObjectName(QStringLiteral("ogrenciDetay"));
    QVBoxLayout *g = sheet->govde();

    // Header: the avatar with the initial, the name, the tag and online chips.
    const QString ad = deger(kayit, "ad_soyad");
    auto *header = new QHBoxLayout;
    header->setSpacing(14);
    AvatarCircle::Style style;
    style.diameter = 56;
    style.fill = QColor(0x99C45B);
    style.letter = ad.isEmpty() ? QStringLiteral("?") : ad.left(1).toUpper();
    auto *avatar = new AvatarCircle(QString(), style);
    avatar->setObjectName(QStringLiteral("detayAvatar"));
    header->addWidget(avatar);
    auto *col = new QVBoxLayout;
    col->setSpacing(6);
    auto *name = new WrapLabel(ad.isEmpty() ? QStringLiteral("-") : ad);
    name->setObjectName(QStringLiteral("detayAd"));
    name->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 700;"));
    col->addWidget(name);
    auto *chips = new QHBoxLayout;
    chips->setSpacing(6);
    QString kod = deger(kayit, "etiket");
    // A student without a tag counts as "yeni". A code that is not built in is shown as it is, in
    // grey with the general tag icon, because the record carries no name or colour for it here.
    kod = kod.isEmpty() ? QStringLiteral("yeni") : kod;
    if (const auto tag = KurumKullaniciController::yerlesikEtiket(kod))
        chips->addWidget(cip(OgrenciKarti::etiketIconu(kod), tag->ad, tag->renk, "detayEtiket"));
    else
        chips->addWidget(cip(Fa::tag, kod, kGri, "detayEtiket"));
    // Only a JSON true counts as online. The type is tested first because get<bool>() throws on
    // any other type, such as null or 1.
    const bool online = json::member(kayit, "is_online").is_boolean()
                        && json::member(kayit, "is_online").get<bool>();
    chips->addWidget(
        online
            ? cip(MaterialIcon::public_, QStringLiteral("Online"), QColor(0x4CAF50), "detayOnline")
            : cip(MaterialIcon::cloudOff, QStringLiteral("Offline"), kGri, "detayOnline"));
    // Takes up the rest of the line, so the chips keep their own width at the left.
    chips->addStretch();
    col->addLayout(chips);
    header->addLayout(col, 1);
    g->addLayout(header);
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(
        QStringLiteral("color: %1;").arg(AppTheme::css(withOpacity(AppTheme::textGray(), 0.25))));
    g->addWidget(line);

    metinSatiri(
        g, MaterialIcon::phone, QStringLiteral("Telefon"), deger(kayit, "telefon"), "telefon");
    metinSatiri(g, MaterialIcon::mail, QStringLiteral("E-posta"), deger(kayit, "email"), "email");
    metinSatiri(g, MaterialIcon::school, QStringLiteral("Okul"), deger(kayit, "okul_adi"), "okul");
    metinSatiri(g, MaterialIcon::class_, QStringLiteral("Sınıf"), deger(kayit, "sinif"), "sinif");
    if (const QString d = deger(kayit, "dogum_gunu"); !d.isEmpty())
        metinSatiri(g, Fa::cakeCandles, QStringLiteral("Doğum Günü"), tarih(d), "dogum");

    // Guardians come in two forms: a list, or a single name with a phone number. The list wins,
    // and the single pair is read only when the list is empty.
    const Json veliler = json::listAt(kayit, "veliler");
    if (!veliler.empty()) {
        auto *box = new QWidget;
        auto *flow = new FlowLayout(box, 6);
        flow->setContentsMargins(0, 0, 0, 0);
        // Numbers the labels in list order, "detayVeli0", "detayVeli1" and so on, whichever
        // guardian is the primary one.
        int n = 0;
        for (const Json &v : veliler) {
            const bool birincil = json::member(v, "birincil").is_boolean()
                                  && json::member(v, "birincil").get<bool>();
            QString text = yaDaTire(v, "ad_soyad");
            if (const QString tel = deger(v, "telefon"); !tel.isEmpty())
                text += QStringLiteral("  •  ") + tel;
            // The primary guardian stands out by a violet colour and a star; the others are
            // blue-grey. Text, border and background all derive from this one colour.
            const QColor renk = birincil ? QColor(0x673AB7) : QColor(0x607D8B);
            auto *c = new QLabel((birincil ? QStringLiteral("★ ") : QString()) + text);
            c->setObjectName(QStringLiteral("detayVeli%1").arg(n++));
            c->setStyleSheet(
                QStringLiteral("background: %1; border: 1px solid %2; border-radius: 12px; "
                               "padding: 3px 10px; color: %3;")
                    .arg(AppTheme::css(withOpacity(renk, 0.12)),
                         AppTheme::css(withOpacity(renk, 0.3)),
                         AppTheme::css(renk)));
            flow->addWidget(c);
        }
        satir(g, MaterialIcon::familyRestroom, QStringLiteral("Veliler"), box, "veliler");
    } else if (const QString veli = deger(kayit, "veli_adi"); !veli.isEmpty()) {
        // The phone is only an addition to the name: a phone without a name shows no row at all.
        const Json &tel = json::member(kayit, "veli_telefon");
        metinSatiri(g,
                    MaterialIcon::familyRestroom,
                    QStringLiteral("Veli"),
                    tel.is_null() ? veli : veli + QStringLiteral(" • ") + json::toString(tel),
                    "veli");
    }

    metinSatiri(g, MaterialIcon::folder, QStringLiteral("Grup"), deger(kayit, "grup_adi"), "grup");
    metinSatiri(g,
                Fa::buildingColumns,
                QStringLiteral("Hedef Üniversite"),
                deger(kayit, "hedef_universite"),
                "hedefUni");
    metinSatiri(g,
                MaterialIcon::book,
                QStringLiteral("Hedef Bölüm"),
                deger(kayit, "hedef_bolum"),
                "hedefBolum");
    metinSatiri(g,
                MaterialIcon::apartment,
                QStringLiteral("Hedef Lise"),
                deger(kayit, "hedef_lise"),
                "hedefLise");
    metinSatiri(g,
                MaterialIcon::accessTime,
                QStringLiteral("Son Giriş"),
                deger(kayit, "son_giris"),
                "sonGiris");
    // The raw code is kept beside its text because the icon is chosen by the code, not by the text
    // shown.
    const QString durum = deger(kayit, "anne_baba_durumu");
    if (const QString text = anneBaba(durum); !text.isEmpty()) {
        const IconGlyph icon
            = durum == QLatin1String("birlikte") ? Fa::heartSolid
              : durum == QLatin1String("ayri")   ? Fa::heartCrack
              : durum == QLatin1String("anne_yok") || durum == QLatin1String("baba_yok")
                  ? Fa::userSlash
                  : Fa::question;
        metinSatiri(g, icon, QStringLiteral("Anne-Baba"), text, "anneBaba");
    }

    // The note gets an amber box of its own instead of a labelled row, so a long text has the full
    // width to wrap in.
    if (const QString not_ = deger(kayit, "bilgi_notu"); !not_.isEmpty()) {
        auto *box = new QFrame;
        box->setObjectName(QStringLiteral("detayBilgiNotu"));
        const QColor amber(0xFFC107);
        box->setStyleSheet(QStringLiteral("#detayBilgiNotu { background: %1; border: 1px solid %2; "
                                          "border-radius: 10px; }")
                               .arg(AppTheme::css(withOpacity(amber, 0.1)),
                                    AppTheme::css(withOpacity(amber, 0.4))));
        auto *v = new QVBoxLayout(box);
        auto *t = new QLabel(QStringLiteral("Bilgi Notu"));
        t->setStyleSheet(QStringLiteral("font-weight: 700;"));
        auto *h = new QHBoxLayout;
        auto *i = new QLabel;
        i->setPixmap(Icons::pixmap(MaterialIcon::editNote, 18, QColor(0xF57F17)));
        h->addWidget(i);
        h->addWidget(t, 1);
        v->addLayout(h);
        auto *body = new WrapLabel(not_);
        v->addWidget(body);
        g->addWidget(box);
    }

    const Json hedefler = json::listAt(kayit, "hedefler");
    if (!hedefler.empty()) {
        g->addWidget(baslik(QStringLiteral("Hedefler")));
        for (const Json &h : hedefler) {
            QString alt = json::stringAt(h, "bolum_program");
            if (const Json &p = json::member(h, "hedef_puan"); !p.is_null())
                alt += QStringLiteral(" • Puan: ") + json::toString(p);
            // Only the type "lise" gets the school building; any other type, and a missing one,
            // gets the university icon.
            g->addWidget(kart(json::stringAt(h, "hedef_tipi") == QLatin1String("lise")
                                  ? MaterialIcon::apartment
                                  : Fa::buildingColumns,
                              yaDaTire(h, "hedef_adi"),
                              alt));
        }
    }
    const Json dersler = json::listAt(kayit, "dersler");
    if (!dersler.empty()) {
        g->addWidget(baslik(QStringLiteral("Atanan Dersler")));
        for (const Json &d : dersler) {
            // A lesson may have no teacher yet; the card then says so instead of leaving the
            // subtitle out.
            const Json &ogretmen = json::member(d, "ogretmen_adi");
            g->addWidget(kart(MaterialIcon::menuBook,
                              yaDaTire(d, "ders_adi"),
                              ogretmen.is_null() ? QStringLiteral("Öğretmen atanmamış")
                                                 : json::toString(ogretmen)));
        }
    }
    // Takes any spare height, so a short record stays at the top instead of spreading its rows.
    g->addStretch();
    return sheet;
}

// The controller is taken by value: the shared pointer lives in the coroutine's frame and keeps
// the controller alive while the reply is awaited.
QCoro::Task<> goster(std::shared_ptr<KurumKullaniciController> c, qint64 id, QWidget *window)
{
    // The window can be destroyed during the wait. The pointer is then null and the coroutine ends
    // without a sheet or an error message.
    QPointer<QWidget> guard(window);
    const ApiResponse r = co_await KurumEgitimApiService::kurumOgrenciDetay(c->kurumId(), id);
    if (!guard)
        co_return;
    if (!r.success || !r.data) {
        OgrenciDialoglari::hataGoster(r.message);
        co_return;
    }
    // A payload of another type than an object is replaced by an empty one, so sheet() can look up
    // members and shows its placeholders.
    sheet(r.payload().is_object() ? r.payload() : Json::object(), window)->ac();
}

} // namespace OgrenciDetay
