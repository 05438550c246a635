#include "ofis_parcalari.h"

#include "theme/app_theme.h"
#include "widgets/icons/icons.h"
#include "widgets/progress_spinner.h"
#include "widgets/role_color_scheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QVBoxLayout>

namespace OfisParcalari {

QWidget *yukleniyor(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *col = new QVBoxLayout(page);
    col->addStretch(1);
    col->addWidget(new ProgressSpinner(36, RoleColorScheme::of(UserRole::kurum).primary, page), 0, Qt::AlignCenter);
    col->addStretch(1);
    return page;
}

QTabBar *sekmeCubugu(const QList<Ofis::Sekme> &sekmeler, bool bantUstunde)
{
    auto *bar = new QTabBar;
    bar->setObjectName(QStringLiteral("sekmeler"));
    bar->setExpanding(true);
    bar->setDrawBase(false);
    bar->setDocumentMode(true);
    const QColor birincil = RoleColorScheme::of(UserRole::kurum).primary;
    const QColor metin = bantUstunde ? QColor(255, 255, 255, 190) : AppTheme::textGray();
    const QColor secili = bantUstunde ? QColor(Qt::white) : birincil;
    for (const Ofis::Sekme &t : sekmeler)
        bar->addTab(Icons::icon(t.ikon, metin), t.baslik);
    bar->setStyleSheet(QStringLiteral("QTabBar { background: transparent; }"
                                      "QTabBar::tab { background: transparent; color: %1; border: none;"
                                      " border-bottom: 3px solid transparent; padding: 10px 12px;"
                                      " font-size: 14px; font-weight: 600; }"
                                      "QTabBar::tab:selected { color: %2; border-bottom: 3px solid %2; }")
                           .arg(AppTheme::css(metin), AppTheme::css(secili)));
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

    m_icerik = new QWidget;
    auto *col = new QVBoxLayout(m_icerik);
    col->setContentsMargins(24, 14, 24, 20);
    col->setSpacing(8);
    auto *title = new QLabel(detay.baslik);
    title->setObjectName(QStringLiteral("detayBasligi"));
    title->setWordWrap(true);
    title->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: 800; color: %1;")
                             .arg(AppTheme::css(AppTheme::textDark())));
    col->addWidget(title);
    if (!detay.altBaslik.trimmed().isEmpty()) {
        auto *sub = new QLabel(detay.altBaslik);
        sub->setObjectName(QStringLiteral("detayAltBasligi"));
        sub->setWordWrap(true);
        sub->setStyleSheet(QStringLiteral("font-size: 14px; color: %1;").arg(AppTheme::css(AppTheme::textGray())));
        col->addWidget(sub);
    }
    col->addSpacing(6);
    for (const Ofis::Parca &p : detay.satirlar) {
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        auto *icon = new QLabel;
        icon->setPixmap(Icons::pixmap(p.ikon, 18, AppTheme::textGray(), devicePixelRatioF()));
        icon->setFixedWidth(22);
        auto *text = new QLabel(p.metin);
        text->setObjectName(QStringLiteral("detaySatiri"));
        text->setWordWrap(true);
        text->setStyleSheet(QStringLiteral("font-size: 14px; color: %1;").arg(AppTheme::css(AppTheme::textBody())));
        row->addWidget(icon, 0, Qt::AlignTop);
        row->addWidget(text, 1);
        col->addLayout(row);
    }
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
            connect(b, &QPushButton::clicked, this, [this, e, eylem] {
                close();
                if (eylem)
                    eylem(e);
            });
            buttons->addWidget(b, 1);
        }
        col->addLayout(buttons);
    }
    auto *scroll = new QScrollArea;
    scroll->setWidget(m_icerik);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    m_icerik->setAutoFillBackground(false);
    outer->addWidget(scroll, 1);
}

int DetaySayfasi::panelHeight(int width, int available) const
{
    const int content = m_icerik->heightForWidth(width);
    const int natural = (content > 0 ? content : m_icerik->sizeHint().height()) + 24;
    return std::min(natural, int(available * 0.9));
}

} // namespace OfisParcalari
