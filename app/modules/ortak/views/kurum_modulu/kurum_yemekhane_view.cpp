/*
 * Shows the week's menu as a scrollable column of day cards. The list state loads the records, and
 * each change of its records or loading flag calls goster(). Once loading is over, that method
 * rebuilds the column with one gunKarti() per day; in either case it passes the loading and empty
 * flags to the stack. The static helpers turn loosely typed fields, such as a course given as
 * text, list or object, into display text.
 */
#include "kurum_yemekhane_view.h"

#include "kurum_kart_listesi.h"
#include "kurum_liste_sayfasi.h"
#include "kurum_liste_state.h"
#include "kurum_modulu_ortak.h"
#include "core/turkish_format.h"
#include "services/api_services/kurum_yemekhane_api_service.h"
#include "theme/app_theme.h"
#include "widgets/app_shell.h"
#include "widgets/icons/icon_label.h"
#include "widgets/wrap_label.h"

#include <QBoxLayout>
#include <QDate>
#include <QDateTime>
#include <QLabel>
#include <QScrollArea>

using namespace KurumModulu;

namespace {
// alan is the record key of a course and also ends the object name of its value label, as in
// yemek_corba.
struct Kalem
{
    QString etiket;
    const char *alan;
};
const QList<Kalem> &kalemler()
{
    static const QList<Kalem> list{
        {QStringLiteral("🍲 Çorba"), "corba"},
        {QStringLiteral("🍛 Ana Yemek"), "ana_yemek"},
        {QStringLiteral("🍚 Yan Yemek"), "yan_yemek"},
        {QStringLiteral("🥗 Salata"), "salata"},
        {QStringLiteral("🍰 Tatlı"), "tatli"},
        {QStringLiteral("🥤 İçecek"), "icecek"},
    };
    return list;
}
} // namespace

KurumYemekhaneView::KurumYemekhaneView(const KurumModuluArgs &args, QWidget *parent)
    : QWidget(parent)
    , m_state(new KurumListeState(
          args,
          [](const KurumModuluArgs &a) {
              return KurumYemekhaneApiService::getHaftalikMenu(a.kurumId);
          },
          QStringLiteral("Yemekhane"),
          {QStringLiteral("tarih")},
          this))
    , m_yigin(
          new KurumListeYigini(QStringLiteral("Bu hafta için menü tanımlanmamış"), Fa::utensils))
{
    setObjectName(QStringLiteral("kurumYemekhane"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        kurumCercevesi(QStringLiteral("Yemekhane"), m_yigin, [s = m_state] { s->yenile(); }));
    connect(m_yigin, &KurumListeYigini::yenileIstendi, this, [this] { m_state->yenile(); });
    m_state->kayitlar.subscribe(this, [this] { goster(); });
    m_state->yukleniyor.subscribe(this, [this] { goster(); });
    goster();
    m_state->yenile();
}

QString KurumYemekhaneView::gunAd(const QString &tarih)
{
    static const QStringList gunler{QStringLiteral("Pazartesi"),
                                    QStringLiteral("Salı"),
                                    QStringLiteral("Çarşamba"),
                                    QStringLiteral("Perşembe"),
                                    QStringLiteral("Cuma"),
                                    QStringLiteral("Cumartesi"),
                                    QStringLiteral("Pazar")};
    const QString text = tarih.trimmed();
    // The first ten characters hold the date in ISO form. For longer text this result is replaced
    // below, so a valid date followed by junk gives an empty name, not a weekday.
    QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    if (text.size() > 10) {
        const QDateTime stamp
            = QDateTime::fromString(QString(text).replace(u' ', u'T'), Qt::ISODate);
        date = stamp.isValid() ? stamp.date() : QDate();
    }
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so Friday, 5, reads index 4, "Cuma".
    return date.isValid() ? gunler.at(date.dayOfWeek() - 1) : QString();
}

QString KurumYemekhaneView::kalemListesi(const Json &value)
{
    if (value.is_array())
        return TurkishFormat::plainText(value);
    if (value.is_object()) {
        const QString ad = ilkMetin(value, {"ad", "name"});
        // The fallback is a null QString, so null here says that neither key held a value.
        if (!ad.isNull())
            return ad;
        QStringList items;
        // Empty values are left out, so no stray comma appears: "Pilav", "" and "Ayran" give
        // "Pilav, Ayran".
        for (const auto &[key, item] : value.items()) {
            const QString text = TurkishFormat::plainText(item);
            if (!text.isEmpty())
                items << text;
        }
        return items.join(QStringLiteral(", "));
    }
    if (value.is_string())
        return json::toString(value);
    // Numbers, booleans and null end here; gunKarti() drops a course with empty text.
    return {};
}

QString KurumYemekhaneView::kaloriMetni(const Json &day)
{
    // "0" doubles as the sign for no calorie chip in gunKarti(), for a stored 0 as well as for a
    // missing field.
    return metin(day, "toplam_kalori", QStringLiteral("0"));
}

void KurumYemekhaneView::goster()
{
    const QList<Json> &days = m_state->kayitlar();
    // While loading, no new content is built and only the stack's flags change; afterwards a whole
    // new scroll area is made, so cards of old and new records do not mix.
    if (!m_state->yukleniyor()) {
        auto *scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("yemekhaneGunleri"));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto *page = new QWidget;
        m_gunler = new QVBoxLayout(page);
        m_gunler->setContentsMargins(12, 12, 12, 12);
        m_gunler->setSpacing(12);
        for (const Json &day : days)
            m_gunler->addWidget(gunKarti(day));
        m_gunler->addStretch();
        scroll->setWidget(page);
        m_yigin->setIcerik(scroll);
    }
    m_yigin->durum(m_state->yukleniyor(), days.isEmpty());
}

QWidget *KurumYemekhaneView::gunKarti(const Json &day) const
{
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("yemekGunu"));
    // The selector names the card because QLabel is a QFrame too: a bare QFrame rule would give
    // the labels inside the same background.
    card->setStyleSheet(QStringLiteral("QFrame#yemekGunu { background: %1; border-radius: 14px; }")
                            .arg(AppTheme::css(AppTheme::surfaceColor())));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *band = new QFrame;
    band->setObjectName(QStringLiteral("yemekGunBasligi"));
    // The band covers the card's upper edge, so it needs the same 14 px radius on its top corners;
    // square ones would hide the card's rounding.
    band->setStyleSheet(QStringLiteral(
        "QFrame#yemekGunBasligi { border-top-left-radius: 14px; border-top-right-radius: 14px;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #E65100, stop:1 #FF8F00); }"
        "QLabel { color: white; background: transparent; }"));
    auto *row = new QHBoxLayout(band);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(8);
    row->addWidget(new IconLabel(Fa::calendarDay, 14, Qt::white));
    auto *baslik
        = new QLabel(gunAd(metin(day, "tarih")) + QStringLiteral(" · ") + metin(day, "tarih"));
    baslik->setObjectName(QStringLiteral("yemekGunAdi"));
    baslik->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14px;"));
    row->addWidget(baslik, 1);
    const QString kalori = kaloriMetni(day);
    if (kalori != u"0") {
        auto *chip = new QLabel(kalori + QStringLiteral(" kcal"));
        chip->setObjectName(QStringLiteral("yemekKalori"));
        chip->setStyleSheet(QStringLiteral("background: rgba(255,255,255,51); border-radius: 8px;"
                                           " padding: 2px 8px; font-size: 11px;"));
        row->addWidget(chip);
    }
    column->addWidget(band);

    auto *body = new QWidget;
    auto *grid = new QVBoxLayout(body);
    grid->setContentsMargins(12, 8, 12, 8);
    grid->setSpacing(0);
    for (const Kalem &k : kalemler()) {
        // A course without text gets no line; a day with none shows just its band.
        const QString text = kalemListesi(json::member(day, k.alan));
        if (text.isEmpty())
            continue;
        auto *line = new QHBoxLayout;
        line->setContentsMargins(0, 4, 0, 4);
        auto *label = new QLabel(k.etiket);
        // The fixed width lines the values up in one column, and top alignment keeps the name
        // beside the first line of a wrapped value.
        label->setFixedWidth(110);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; font-size: 11px;")
                                 .arg(AppTheme::css(AppTheme::textGray())));
        auto *value = new WrapLabel(text);
        value->setObjectName(QStringLiteral("yemek_") + QString::fromLatin1(k.alan));
        value->setStyleSheet(QStringLiteral("color: %1; font-weight: 600; font-size: 13px;")
                                 .arg(AppTheme::css(AppTheme::textDark())));
        line->addWidget(label);
        line->addWidget(value, 1);
        grid->addLayout(line);
    }
    column->addWidget(body);
    return card;
}
