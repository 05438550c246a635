#include "ofis_parcalari.h"

#include "core/rx.h"
#include "theme/app_theme.h"
#include "widgets/icons/icons.h"
#include "widgets/progress_spinner.h"
#include "widgets/role_color_scheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QVBoxLayout>

namespace OfisParcalari {

QString dosyaAlaniStili(const QString &secici, int yaricap, const QString &ek)
{
    const QColor renk = RoleColorScheme::of(UserRole::kurum).primary;
    return QStringLiteral("%1 { background: %2; border: 2px dashed %3; border-radius: %4px; %5 }"
                          " %1:hover { background: %6; }")
        .arg(secici, AppTheme::css(AppTheme::cardColor()), AppTheme::css(withOpacity(renk, 0.45)),
             QString::number(yaricap), ek, AppTheme::css(withOpacity(renk, 0.06)));
}

QWidget *yukleniyor(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *col = new QVBoxLayout(page);
    col->addStretch(1);
    col->addWidget(new ProgressSpinner(36, RoleColorScheme::of(UserRole::kurum).primary, page), 0, Qt::AlignCenter);
    col->addStretch(1);
    return page;
}

namespace {
// Tabs that stretch across the bar keep their icon beside their label, the
// two in the tab's middle (the style puts the icon at the tab's left end).
class OfisSekmeCubugu : public QTabBar
{
public:
    OfisSekmeCubugu(QList<IconGlyph> ikonlar, QColor metin, QColor secili)
        : m_ikonlar(std::move(ikonlar))
        , m_metin(metin)
        , m_secili(secili)
    {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter p(this);
        QFont f = font();
        f.setPixelSize(14);
        f.setWeight(QFont::DemiBold);
        const QFontMetrics fm(f);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab opt;
            initStyleOption(&opt, i);
            const QString metin = opt.text;
            opt.text.clear();
            opt.icon = QIcon();
            p.drawControl(QStyle::CE_TabBarTab, opt);
            const bool ikonlu = i < m_ikonlar.size() && !m_ikonlar[i].isNull();
            const QSize ikon = ikonlu ? iconSize() : QSize();
            const int bosluk = opt.rect.width() - 24 - (ikonlu ? ikon.width() + kSekmeIkonAraligi : 0);
            const QString yazi = fm.elidedText(metin, Qt::ElideRight, std::max(0, bosluk));
            const auto [ikonAlani, metinAlani] = sekmeIcerigi(opt.rect.adjusted(0, 0, 0, -3), ikon,
                                                              fm.horizontalAdvance(yazi));
            const QColor renk = (opt.state & QStyle::State_Selected) ? m_secili : m_metin;
            if (ikonlu)
                Icons::paint(p, ikonAlani, m_ikonlar[i], renk, ikon.height());
            p.setFont(f);
            p.setPen(renk);
            p.drawText(metinAlani, Qt::AlignLeft | Qt::AlignVCenter, yazi);
        }
    }

private:
    QList<IconGlyph> m_ikonlar;
    QColor m_metin;
    QColor m_secili;
};
} // namespace

std::pair<QRect, QRect> sekmeIcerigi(const QRect &sekme, QSize ikon, int metinGenisligi)
{
    const int ara = ikon.isEmpty() ? 0 : kSekmeIkonAraligi;
    const int toplam = ikon.width() + ara + metinGenisligi;
    const int x = sekme.left() + std::max(0, (sekme.width() - toplam) / 2);
    const QRect ikonAlani = ikon.isEmpty() ? QRect()
                                           : QRect(QPoint(x, sekme.center().y() - ikon.height() / 2), ikon);
    const QRect metinAlani(x + ikon.width() + ara, sekme.top(), metinGenisligi, sekme.height());
    return {ikonAlani, metinAlani};
}

QTabBar *sekmeCubugu(const QList<Ofis::Sekme> &sekmeler, bool bantUstunde)
{
    QList<IconGlyph> ikonlar;
    for (const Ofis::Sekme &t : sekmeler)
        ikonlar.append(t.ikon);
    const QColor birincil = RoleColorScheme::of(UserRole::kurum).primary;
    // On the header band: a faint white band, white labels at 70 % until chosen.
    const QColor metin = bantUstunde ? withOpacity(Qt::white, 0.70) : AppTheme::textGray();
    const QColor secili = bantUstunde ? QColor(Qt::white) : birincil;
    auto *bar = new OfisSekmeCubugu(ikonlar, metin, secili);
    bar->setObjectName(QStringLiteral("sekmeler"));
    bar->setExpanding(true);
    bar->setDrawBase(false);
    bar->setDocumentMode(true);
    for (const Ofis::Sekme &t : sekmeler)
        bar->addTab(Icons::icon(t.ikon, metin), t.baslik);
    bar->setStyleSheet(QStringLiteral("QTabBar { background: %3; }"
                                      "QTabBar::tab { background: transparent; color: %1; border: none;"
                                      " border-bottom: 3px solid transparent; padding: 10px 12px;"
                                      " font-size: 14px; font-weight: 600; }"
                                      "QTabBar::tab:selected { color: %2; border-bottom: 3px solid %2; }")
                           .arg(AppTheme::css(metin), AppTheme::css(secili),
                                bantUstunde ? AppTheme::css(withOpacity(Qt::white, 0.08)) : QStringLiteral("transparent")));
    return bar;
}

QPushButton *yuzenButon(const Ofis::YuzenButon &b)
{
    const QColor renk = b.renk.isValid() ? b.renk : RoleColorScheme::of(UserRole::kurum).primary;
    auto *button = new QPushButton(Icons::icon(b.ikon, Qt::white), b.etiket);
    button->setObjectName(QStringLiteral("yuzenButon"));
    button->setCursor(Qt::PointingHandCursor);
    button->setIconSize(QSize(18, 18));
    button->setMinimumHeight(48);
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none;"
                                         " border-radius: 16px; font-weight: 700; font-size: 14px;"
                                         " padding: 0 20px; }"
                                         "QPushButton:hover { background: %2; }")
                              .arg(AppTheme::css(renk), AppTheme::css(renk.lighter(110))));
    return button;
}

DetaySayfasi::DetaySayfasi(QWidget *window, const Ofis::Detay &detay,
                           std::function<void(const Ofis::DetayEylemi &)> eylem)
    : BottomSheet(window, 640, 110)
    , m_eylem(std::move(eylem))
{
    setObjectName(QStringLiteral("detaySayfasi"));
    panel()->setObjectName(QStringLiteral("detayPaneli"));
    panel()->setStyleSheet(QStringLiteral("#detayPaneli { background: %1; border-top-left-radius: 20px;"
                                          " border-top-right-radius: 20px; }")
                               .arg(AppTheme::css(AppTheme::cardColor())));
    auto *outer = new QVBoxLayout(panel());
    outer->setContentsMargins(0, 10, 0, 0);
    auto *tutamac = new QWidget;
    tutamac->setFixedSize(40, 4);
    tutamac->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px;")
                               .arg(AppTheme::css(withOpacity(AppTheme::textGray(), 0.35))));
    outer->addWidget(tutamac, 0, Qt::AlignHCenter);
    m_kaydirma = new QScrollArea;
    m_kaydirma->setWidgetResizable(true);
    m_kaydirma->setFrameShape(QFrame::NoFrame);
    m_kaydirma->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    m_kaydirma->viewport()->setAutoFillBackground(false);
    outer->addWidget(m_kaydirma, 1);
    kur(detay);
    if (detay.surukle)
        setDraggable(0.85, 0.5, 0.95);
}

void DetaySayfasi::goster(const Ofis::Detay &detay)
{
    kur(detay);
    place();
}

void DetaySayfasi::okunuyor()
{
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("detayOkunuyor"));
    auto *row = new QHBoxLayout(w);
    row->setContentsMargins(0, 12, 0, 12);
    row->addWidget(new ProgressSpinner(28, RoleColorScheme::of(UserRole::kurum).primary, w), 0, Qt::AlignCenter);
    durumKoy(w);
}

void DetaySayfasi::okunamadi(const QString &hata)
{
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("detayHatasi"));
    auto *col = new QVBoxLayout(w);
    col->setContentsMargins(0, 12, 0, 4);
    col->setSpacing(10);
    auto *metin = new QLabel(hata);
    metin->setObjectName(QStringLiteral("detayHataMetni"));
    metin->setWordWrap(true);
    metin->setAlignment(Qt::AlignCenter);
    metin->setStyleSheet(QStringLiteral("font-size: 14px; color: %1;").arg(AppTheme::css(AppTheme::colors().error)));
    col->addWidget(metin);
    const QColor renk = RoleColorScheme::of(UserRole::kurum).primary;
    auto *tekrar = new QPushButton(QStringLiteral("Tekrar Dene"));
    tekrar->setObjectName(QStringLiteral("detayTekrar"));
    tekrar->setCursor(Qt::PointingHandCursor);
    tekrar->setMinimumHeight(38);
    tekrar->setStyleSheet(QStringLiteral("QPushButton { background: transparent; color: %1; border: 1px solid %1;"
                                         " border-radius: 10px; font-weight: 600; padding: 0 18px; }")
                              .arg(AppTheme::css(renk)));
    connect(tekrar, &QPushButton::clicked, this, &DetaySayfasi::tekrarIstendi);
    col->addWidget(tekrar, 0, Qt::AlignHCenter);
    durumKoy(w);
}

void DetaySayfasi::durumKoy(QWidget *durum)
{
    // Later: the state may go from inside its own button's click.
    while (QLayoutItem *eski = m_durum->takeAt(0)) {
        if (QWidget *w = eski->widget()) {
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete eski;
    }
    m_durum->addWidget(durum);
    place();
}

void DetaySayfasi::kur(const Ofis::Detay &detay)
{
    m_icerik = new QWidget;
    m_icerik->setAutoFillBackground(false);
    auto *col = new QVBoxLayout(m_icerik);
    col->setContentsMargins(24, 14, 24, 20);
    col->setSpacing(8);
    auto *title = new QLabel(detay.baslik);
    title->setObjectName(QStringLiteral("detayBasligi"));
    title->setWordWrap(true);
    title->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: 800; color: %1;")
                             .arg(AppTheme::css(AppTheme::textDark())));
    col->addWidget(title);
    if (!detay.rozet.isNull()) {
        auto *rozet = new QLabel;
        rozet->setObjectName(QStringLiteral("detayRozeti"));
        rozet->setFixedSize(72, 72);
        rozet->setAlignment(Qt::AlignCenter);
        rozet->setPixmap(Icons::pixmap(detay.rozet, 36, detay.rozetRenk, devicePixelRatioF()));
        rozet->setStyleSheet(QStringLiteral("background: %1; border-radius: 36px;")
                                 .arg(AppTheme::css(withOpacity(detay.rozetRenk, 0.20))));
        col->addSpacing(6);
        col->addWidget(rozet, 0, Qt::AlignHCenter);
    }
    if (!detay.altBaslik.trimmed().isEmpty()) {
        auto *sub = new QLabel(detay.altBaslik);
        sub->setObjectName(QStringLiteral("detayAltBasligi"));
        sub->setWordWrap(true);
        sub->setStyleSheet(detay.altBaslikKalin
                               ? QStringLiteral("font-size: 18px; font-weight: 700; color: %1;")
                                     .arg(AppTheme::css(AppTheme::textDark()))
                               : QStringLiteral("font-size: 14px; color: %1;").arg(AppTheme::css(AppTheme::textGray())));
        col->addWidget(sub);
    }
    col->addSpacing(6);
    for (qsizetype i = 0; i < detay.satirlar.size(); ++i) {
        const Ofis::Parca &p = detay.satirlar[i];
        if (i == detay.ayracOnce) {
            auto *ayrac = new QFrame;
            ayrac->setObjectName(QStringLiteral("detayAyraci"));
            ayrac->setFixedHeight(1);
            ayrac->setStyleSheet(QStringLiteral("background: %1;").arg(AppTheme::css(withOpacity(AppTheme::textGray(), 0.2))));
            col->addWidget(ayrac);
        }
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        auto *icon = new QLabel;
        icon->setPixmap(Icons::pixmap(p.ikon, 18, AppTheme::textGray(), devicePixelRatioF()));
        icon->setFixedWidth(22);
        auto *text = new QLabel(p.metin);
        text->setObjectName(QStringLiteral("detaySatiri"));
        text->setWordWrap(true);
        // A line given a colour of its own (an amount, a state) stands out in it.
        text->setStyleSheet(p.renk.isValid()
                                ? QStringLiteral("font-size: 14px; font-weight: 700; color: %1;").arg(AppTheme::css(p.renk))
                                : QStringLiteral("font-size: 14px; color: %1;").arg(AppTheme::css(AppTheme::textBody())));
        row->addWidget(icon, 0, Qt::AlignTop);
        row->addWidget(text, 1);
        col->addLayout(row);
    }
    m_durum = new QVBoxLayout;
    m_durum->setContentsMargins(0, 0, 0, 0);
    col->addLayout(m_durum);
    if (!detay.eylemler.isEmpty()) {
        col->addSpacing(12);
        auto *buttons = new QHBoxLayout;
        buttons->setSpacing(12);
        const QColor renk = RoleColorScheme::of(UserRole::kurum).primary;
        for (const Ofis::DetayEylemi &e : detay.eylemler) {
            auto *b = new QPushButton(Icons::icon(e.ikon, e.dolu ? QColor(Qt::white) : renk), e.etiket);
            b->setObjectName(QStringLiteral("detayEylemi"));
            b->setCursor(Qt::PointingHandCursor);
            b->setMinimumHeight(42);
            b->setStyleSheet(e.dolu ? QStringLiteral("QPushButton { background: %1; color: white; border: none;"
                                                     " border-radius: 10px; font-weight: 600; }")
                                          .arg(AppTheme::css(renk))
                                    : QStringLiteral("QPushButton { background: transparent; color: %1;"
                                                     " border: 1px solid %1; border-radius: 10px;"
                                                     " font-weight: 600; }")
                                          .arg(AppTheme::css(renk)));
            connect(b, &QPushButton::clicked, this, [this, e] {
                close();
                if (m_eylem)
                    m_eylem(e);
            });
            buttons->addWidget(b, 1);
        }
        col->addLayout(buttons);
    }
    if (QWidget *eski = m_kaydirma->takeWidget())
        eski->deleteLater();
    m_kaydirma->setWidget(m_icerik);
}

int DetaySayfasi::panelHeight(int width, int available) const
{
    const int content = m_icerik->heightForWidth(width);
    const int natural = (content > 0 ? content : m_icerik->sizeHint().height()) + 24;
    return std::min(natural, int(available * 0.9));
}

DetaySayfasi *canliDetay(QWidget *window, std::function<Ofis::Detay()> detay,
                         const QList<const RxSignal *> &degisimler)
{
    auto *sheet = new DetaySayfasi(window, detay(), {});
    for (const RxSignal *degisim : degisimler)
        QObject::connect(degisim, &RxSignal::changed, sheet, [sheet, detay] { sheet->goster(detay()); });
    sheet->ac();
    return sheet;
}

} // namespace OfisParcalari
