/*
 * Shows one appointment as a scrolling page: a gradient header, rows of facts, then either a join
 * button or a sentence on why there is nothing to join. The constructor stores the record and the
 * join callback, and govde() builds the widgets from that stored copy before AppShell frames them.
 * Texts are taken while building, so a later change to the record doesn't reach the page. Status
 * icons come from RandevuAksiyonlari.
 */
#include "randevu_detay_view.h"

#include "core/navigation/app_navigator.h"
#include "randevu_aksiyonlari.h"
#include "theme/app_theme.h"
#include "widgets/app_shell.h"
#include "widgets/icons/icon_label.h"
#include "widgets/wrap_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Joins a name and the display label of its role with a middle dot; the code in `rol` itself is
// not shown.
QString taraf(const QString &ad, const QString &rol)
{
    return ad + QStringLiteral(" · ") + RandevuEtiketleri::rol(rol);
}

QWidget *
bilgiSatiri(const IconGlyph &ikon, const char *anahtar, const QString &etiket, const QString &deger)
{
    auto *w = new QWidget;
    // The name doubles as the style sheet's id selector: "sure" gives bilgi_sure and the rule
    // #bilgi_sure, which limits the background to the row itself. `anahtar` must therefore be
    // plain ASCII without spaces, and different for each row.
    w->setObjectName(QStringLiteral("bilgi_") + QLatin1String(anahtar));
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(QStringLiteral("#%1 { background: %2; border-radius: 12px; }")
                         .arg(w->objectName(), AppTheme::css(AppTheme::surfaceColor())));
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(14, 12, 14, 12);
    l->setSpacing(12);
    l->addWidget(new IconLabel(ikon, 18, AppTheme::primary()), 0, Qt::AlignTop);
    auto *e = new QLabel(etiket);
    // A fixed label width makes the values of all rows start at the same x position.
    e->setFixedWidth(96);
    e->setStyleSheet(
        QStringLiteral("color: %1; font-weight: 600;").arg(AppTheme::css(AppTheme::textGray())));
    auto *d = new WrapLabel(deger);
    // The same name is used in every row, so a search for it has to start from the row, such as
    // bilgi_tur, and not from the page.
    d->setObjectName(QStringLiteral("deger"));
    d->setTextInteractionFlags(Qt::TextSelectableByMouse);
    d->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::textDark())));
    l->addWidget(e, 0, Qt::AlignTop);
    l->addWidget(d, 1);
    return w;
}
} // namespace

RandevuDetayView::RandevuDetayView(Randevu randevu, std::function<void()> onKatil, QWidget *parent)
    : QWidget(parent)
    , m_randevu(std::move(randevu))
    , m_onKatil(std::move(onKatil))
{
    setObjectName(QStringLiteral("randevuDetay"));
    // The configuration is filled by position, so the values must stay in the order in which
    // AppShell::Config declares its fields. govde() is called here and reads m_randevu and
    // m_onKatil, which are already set by the initialiser list.
    AppShell::fill(this,
                   {QStringLiteral("Randevu Detayı"),
                    {QStringLiteral("İletişim"), QStringLiteral("Randevular")},
                    UserRole::ogrenci,
                    govde(),
                    {},
                    nullptr,
                    true,
                    nullptr});
}

// The status is tested before the kind of meeting, so a cancelled meeting in person reports the
// cancellation and not that it lacks online access. The last two sentences remain for approved
// meetings and for unknown statuses. A reason is added only if there is one: "Dolu" as `redNedeni`
// gives "Bu randevu reddedildi. · Dolu".
QString RandevuDetayView::durumMesaji(const Randevu &r)
{
    if (r.durum == u"bekliyor")
        return QStringLiteral("Randevu hedef tarafından henüz onaylanmadı.");
    if (r.durum == u"reddedildi")
        return QStringLiteral("Bu randevu reddedildi.")
               + (r.redNedeni.isEmpty() ? QString() : QStringLiteral(" · ") + r.redNedeni);
    if (r.durum == u"iptal")
        return QStringLiteral("Bu randevu iptal edildi.")
               + (r.iptalNedeni.isEmpty() ? QString() : QStringLiteral(" · ") + r.iptalNedeni);
    if (r.durum == u"tamamlandi")
        return QStringLiteral("Bu randevu tamamlandı.");
    if (r.tur == u"yuzyuze")
        return QStringLiteral("Bu yüz yüze bir görüşme. Online katılım yok.");
    return QStringLiteral("Görüşme henüz başlamadı.");
}

QWidget *RandevuDetayView::govde()
{
    const Randevu &r = m_randevu;
    auto *scroll = new QScrollArea;
    // The content follows the width of the viewport, so long values wrap and the page scrolls
    // vertically.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *icerik = new QWidget;
    icerik->setObjectName(QStringLiteral("randevuDetayGovde"));
    // Selected by id so that the transparent background is not inherited by the rows and buttons
    // inside.
    icerik->setStyleSheet(QStringLiteral("#randevuDetayGovde { background: transparent; }"));
    scroll->setWidget(icerik);
    auto *kolon = new QVBoxLayout(icerik);
    kolon->setContentsMargins(16, 16, 16, 24);
    kolon->setSpacing(10);

    auto *ust = new QWidget;
    ust->setObjectName(QStringLiteral("randevuBaslik"));
    ust->setAttribute(Qt::WA_StyledBackground);
    ust->setStyleSheet(QStringLiteral("#randevuBaslik { border-radius: 16px; background: "
                                      "qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #667EEA,"
                                      " stop:1 #764BA2); }"));
    auto *ul = new QVBoxLayout(ust);
    ul->setContentsMargins(20, 18, 20, 18);
    ul->setSpacing(6);
    auto *marka = new QLabel(QStringLiteral("NUVELA · Randevu"));
    marka->setStyleSheet(QStringLiteral("color: rgba(255,255,255,0.8); font-size: 11px;"
                                        " font-weight: 700; letter-spacing: 2px;"));
    // A meeting without a subject gets the general title "Görüşme", so the header never has an
    // empty line.
    auto *konu = new WrapLabel(r.konu.isEmpty() ? QStringLiteral("Görüşme") : r.konu);
    konu->setObjectName(QStringLiteral("konu"));
    konu->setStyleSheet(QStringLiteral("color: white; font-size: 22px; font-weight: 800;"));
    auto *zaman = new QLabel(r.tarih + QStringLiteral(" · ") + r.saatKisa());
    zaman->setObjectName(QStringLiteral("zaman"));
    zaman->setStyleSheet(QStringLiteral("color: rgba(255,255,255,0.9); font-size: 14px;"));
    ul->addWidget(marka);
    ul->addWidget(konu);
    ul->addWidget(zaman);
    kolon->addWidget(ust);

    kolon->addWidget(bilgiSatiri(MaterialIcon::person,
                                 "talepEden",
                                 QStringLiteral("Talep Eden"),
                                 taraf(r.talepEdenAd, r.talepEdenRol)));
    kolon->addWidget(bilgiSatiri(
        MaterialIcon::group, "hedef", QStringLiteral("Hedef"), taraf(r.hedefAd, r.hedefRol)));
    kolon->addWidget(bilgiSatiri(MaterialIcon::timer,
                                 "sure",
                                 QStringLiteral("Süre"),
                                 QStringLiteral("%1 dk").arg(r.sureDakika)));
    kolon->addWidget(bilgiSatiri(r.online() ? MaterialIcon::videocam : Fa::handshake,
                                 "tur",
                                 QStringLiteral("Tür"),
                                 RandevuEtiketleri::tur(r.tur)));
    // Takes the icon from the same function as other views of the status, so a change there
    // changes this row too.
    kolon->addWidget(bilgiSatiri(RandevuAksiyonlari::durumIkonu(r.durum),
                                 "durum",
                                 QStringLiteral("Durum"),
                                 RandevuEtiketleri::durum(r.durum)));
    // Message and address are optional, and an empty one gets no row at all.
    if (!r.mesaj.isEmpty())
        kolon->addWidget(
            bilgiSatiri(MaterialIcon::message, "mesaj", QStringLiteral("Mesaj"), r.mesaj));
    if (!r.adres.isEmpty())
        kolon->addWidget(
            bilgiSatiri(MaterialIcon::place, "adres", QStringLiteral("Adres"), r.adres));

    kolon->addSpacing(6);
    // The same condition under which RandevuAksiyonlari::icin offers `katil`; change both
    // together. All other cases get the sentence from durumMesaji, including an approved meeting
    // in person.
    if (r.durum == u"onaylandi" && r.online()) {
        // m_katil is assigned only in this branch, so code using it must allow for a page without
        // the button.
        m_katil = new QPushButton(Icons::icon(MaterialIcon::videocam, Qt::white),
                                  QStringLiteral("Görüşmeye Katıl"));
        m_katil->setObjectName(QStringLiteral("katilButonu"));
        m_katil->setCursor(Qt::PointingHandCursor);
        m_katil->setMinimumHeight(46);
        // Without a callback the button stays visible but disabled, in the paler colour of the
        // :disabled rule. The click handler tests the callback again because calling an empty
        // std::function throws.
        m_katil->setEnabled(bool(m_onKatil));
        m_katil->setStyleSheet(QStringLiteral(
            "QPushButton { background: #11998E; color: white; border: none; border-radius: 12px;"
            " font-weight: 700; font-size: 15px; }"
            "QPushButton:disabled { background: #9FD6D0; }"));
        connect(m_katil, &QPushButton::clicked, this, [this] {
            if (m_onKatil)
                m_onKatil();
        });
        kolon->addWidget(m_katil);
    } else {
        auto *panel = new WrapLabel(durumMesaji(r));
        panel->setObjectName(QStringLiteral("durumMesaji"));
        panel->setStyleSheet(QStringLiteral("background: #FFF4E0; color: #8A5A00; border: 1px solid"
                                            " #FFD48A; border-radius: 12px; padding: 12px 14px;"));
        kolon->addWidget(panel);
    }
    auto *tum = new QPushButton(Icons::icon(MaterialIcon::list, AppTheme::primary()),
                                QStringLiteral("Tüm Randevularım"));
    tum->setObjectName(QStringLiteral("tumRandevularButonu"));
    tum->setCursor(Qt::PointingHandCursor);
    tum->setMinimumHeight(44);
    // %1 stands twice in the sheet, and the single arg call replaces both, so text and border
    // share the primary colour.
    tum->setStyleSheet(QStringLiteral("QPushButton { background: transparent; color: %1;"
                                      " border: 1.5px solid %1; border-radius: 12px;"
                                      " font-weight: 600; }")
                           .arg(AppTheme::css(AppTheme::primary())));
    // Goes back through the active navigator and opens no list page of its own, so the user lands
    // wherever the navigator's history leads. With no active navigator the click does nothing.
    connect(tum, &QPushButton::clicked, this, [] {
        if (AppNavigator *nav = AppNavigator::active())
            nav->back();
    });
    kolon->addWidget(tum);
    // Takes up the spare height, which keeps the rows together at the top of a tall window.
    kolon->addStretch();
    return scroll;
}
