#include "kurum_iletisim_view.h"

#include "core/guarded.h"
#include "kurum_iletisim_state.h"
#include "kurum_liste_sayfasi.h"
#include "kurum_modulu_ortak.h"
#include "theme/app_theme.h"
#include "widgets/app_shell.h"
#include "widgets/hover_card.h"
#include "widgets/icons/icon_label.h"
#include "widgets/progress_spinner.h"
#include "widgets/wrap_label.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>

using namespace KurumModulu;

namespace {
QColor iletisimSaydam(QColor c, double a)
{
    c.setAlphaF(float(a));
    return c;
}

QWidget *
ikonKutusu(const IconGlyph &ikon, const QColor &renk, const QColor &zemin, int kutu, int boyut)
{
    auto *box = new QLabel;
    box->setFixedSize(kutu, kutu);
    box->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 10px;").arg(AppTheme::css(zemin)));
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new IconLabel(ikon, boyut, renk), 0, Qt::AlignCenter);
    return box;
}

QWidget *satir(const KurumIletisimState::Satir &s)
{
    const QColor vurgu = s.vurgu.isValid() ? s.vurgu : AppTheme::textGray();
    auto *inner = new QWidget;
    auto *row = new QHBoxLayout(inner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(ikonKutusu(s.ikon, vurgu, iletisimSaydam(vurgu, 0.12), 42, 18));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *label = new QLabel(s.etiket);
    label->setStyleSheet(QStringLiteral("color: %1; font-size: 11px; font-weight: 600;")
                             .arg(AppTheme::css(AppTheme::textGray())));
    auto *value = new WrapLabel(s.deger);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    value->setStyleSheet(QStringLiteral("color: %1; font-size: 14px; font-weight: bold;")
                             .arg(AppTheme::css(AppTheme::textDark())));
    texts->addWidget(label);
    texts->addWidget(value);
    row->addLayout(texts, 1);
    HoverCard::Config config;
    config.borderRadius = 14;
    config.color = AppTheme::surfaceColor();
    config.hoverScale = 1.0;
    config.padding = QMargins(14, 12, 14, 12);
    if (!s.link.isEmpty()) {
        row->addWidget(new IconLabel(Fa::arrowUpRightFromSquare, 14, vurgu));
        config.onTap = [link = s.link] {
            KurumIletisimState::ac(link);
        };
    }
    auto *card = new HoverCard(inner, config);
    card->setObjectName(QStringLiteral("iletisim_") + s.etiket);
    card->setToolTip(s.link.isEmpty() ? QString() : s.link);
    card->setAccessibleName(s.etiket + QStringLiteral(": ") + s.deger);
    return card;
}
} // namespace

KurumIletisimView::KurumIletisimView(const KurumModuluArgs &args, QWidget *parent)
    : QWidget(parent)
    , m_state(new KurumIletisimState(args, this))
    , m_yigin(new QStackedWidget)
{
    setObjectName(QStringLiteral("kurumIletisim"));
    auto *yukleme = new QWidget;
    auto *yuklemeLayout = new QVBoxLayout(yukleme);
    yuklemeLayout->addWidget(new ProgressSpinner(32, AppTheme::primary()), 0, Qt::AlignCenter);
    m_yigin->addWidget(yukleme);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(kurumCercevesi(QStringLiteral("Kurum İletişim"), m_yigin));
    m_state->yukleniyor.subscribe(this, [this] { goster(); });
    Guarded::start(m_state->yukle());
}

void KurumIletisimView::goster()
{
    if (m_state->yukleniyor())
        return;
    QWidget *page = nullptr;
    if (!m_state->kayit()) {
        auto *label = new WrapLabel(m_state->hata());
        label->setObjectName(QStringLiteral("iletisimHata"));
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(
            QStringLiteral("color: %1; padding: 24px;").arg(AppTheme::css(kirmizi())));
        page = label;
    } else {
        page = icerik();
    }
    m_yigin->addWidget(page);
    m_yigin->setCurrentWidget(page);
}

QWidget *KurumIletisimView::icerik() const
{
    const Json &record = *m_state->kayit();
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("iletisimIcerik"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);

    auto *header = new QFrame;
    header->setObjectName(QStringLiteral("iletisimBaslik"));
    header->setStyleSheet(QStringLiteral(
        "QFrame#iletisimBaslik { border-radius: 16px;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1565C0, stop:1 #42A5F5); }"
        "QLabel { background: transparent; }"));
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(18, 18, 18, 18);
    row->setSpacing(14);
    row->addWidget(ikonKutusu(Fa::school, Qt::white, QColor(255, 255, 255, 51), 56, 24));
    auto *names = new QVBoxLayout;
    auto *ad = new WrapLabel(KurumIletisimState::ad(record));
    ad->setObjectName(QStringLiteral("iletisimKurumAdi"));
    ad->setStyleSheet(QStringLiteral("color: white; font-size: 18px; font-weight: bold;"));
    names->addWidget(ad);
    const QString sehir = metin(record, "sehir");
    if (!sehir.isEmpty()) {
        auto *city = new QLabel(sehir);
        city->setStyleSheet(QStringLiteral("color: rgba(255,255,255,178); font-size: 12px;"));
        names->addWidget(city);
    }
    row->addLayout(names, 1);
    column->addWidget(header);
    column->addSpacing(6);
    for (const KurumIletisimState::Satir &s : KurumIletisimState::satirlar(record))
        column->addWidget(satir(s));
    column->addStretch();
    scroll->setWidget(page);
    return scroll;
}
