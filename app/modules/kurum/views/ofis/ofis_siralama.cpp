/*
 * Shows a row of sort chips and a direction button without deciding the sort itself: presses leave
 * as `secildi` and `yonIstendi`, and what is shown changes only through `goster`. The constructor
 * taking a declaration closes the circle, sending presses to the declared functions on the
 * controller and letting the controller's change signals call `goster` again. Both constructors
 * run `kur` and then `goster`, which gives the chips their first style and the line its height.
 */
#include "ofis_siralama.h"

#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/icons/icon_label.h"
#include "widgets/icons/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <utility>

// Here the owner connects the signals and calls `goster` with its own state; until then the
// direction reads "Azalan".
OfisSiralama::OfisSiralama(QList<Anahtar> anahtarlar, QColor renk, QWidget *parent)
    : QWidget(parent)
    , m_anahtarlar(std::move(anahtarlar))
    , m_renk(renk)
{
    kur();
    goster({}, false);
}

// Runs once, after the keys and the colour are set. `m_cipler` and `m_gorunumler` grow in step
// with `m_anahtarlar`, so one index serves all three; `goster` and `cip` rely on that.
void OfisSiralama::kur()
{
    setObjectName(QStringLiteral("siralama"));
    auto *kolon = new QVBoxLayout(this);
    kolon->setContentsMargins(0, 0, 0, 0);
    kolon->setSpacing(8);
    auto *ust = new QHBoxLayout;
    ust->setSpacing(6);
    ust->addWidget(new IconLabel(MaterialIcon::sort, 18, AppTheme::textGray(), this));
    auto *baslik = new QLabel(QStringLiteral("Sırala:"), this);
    baslik->setStyleSheet(QStringLiteral("font-size: 13px; font-weight: 600; color: %1;")
                              .arg(AppTheme::css(AppTheme::textDark())));
    ust->addWidget(baslik);
    ust->addStretch(1);
    m_yon = new QPushButton(this);
    m_yon->setObjectName(QStringLiteral("siralamaYonu"));
    m_yon->setCursor(Qt::PointingHandCursor);
    m_yon->setFlat(true);
    m_yon->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 14px; padding: 4px 12px;"
                                        " color: %2; font-size: 12px; font-weight: 600; background: %3; }")
                             .arg(AppTheme::css(withOpacity(m_renk, 0.4)), AppTheme::css(m_renk.darker(130)),
                                  AppTheme::css(withOpacity(m_renk, 0.08))));
    connect(m_yon, &QPushButton::clicked, this, &OfisSiralama::yonIstendi);
    ust->addWidget(m_yon);
    kolon->addLayout(ust);

    // The chips on one line that scrolls sideways where the row is narrow.
    m_kaydirma = new QScrollArea(this);
    m_kaydirma->setObjectName(QStringLiteral("siralamaKaydirma"));
    m_kaydirma->setFrameShape(QFrame::NoFrame);
    m_kaydirma->setWidgetResizable(true);
    m_kaydirma->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_kaydirma->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_kaydirma->setStyleSheet(QStringLiteral(
        "QScrollArea { background: transparent; }"
        " QScrollBar:horizontal { height: 6px; background: transparent; margin: 0; }"
        " QScrollBar::handle:horizontal { background: %1; border-radius: 3px; min-width: 24px; }"
        " QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0; }"
        " QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: none; }")
                                  .arg(AppTheme::css(withOpacity(AppTheme::textGray(), 0.35))));
    m_kaydirma->viewport()->setAutoFillBackground(false);
    auto *cipler = new QWidget(m_kaydirma);
    cipler->setObjectName(QStringLiteral("siralamaCipleri"));
    cipler->setAutoFillBackground(false);
    auto *satir = new QHBoxLayout(cipler);
    satir->setContentsMargins(0, 0, 0, 0);
    satir->setSpacing(8);
    for (const Anahtar &a : std::as_const(m_anahtarlar)) {
        auto *b = new QPushButton(a.etiket, cipler);
        b->setObjectName(QStringLiteral("sirala_") + a.kod);
        b->setCursor(Qt::PointingHandCursor);
        b->setCheckable(true);
        b->setIconSize(QSize(16, 16));
        const QString kod = a.kod;
        // A checkable button has already toggled itself when `clicked` arrives. Without the reset,
        // pressing the chosen chip would leave it unchecked although its key is still the chosen
        // one.
        connect(b, &QPushButton::clicked, this, [this, b, kod] {
            // The check follows the state shown, not the press.
            b->setChecked(kod == m_secili);
            Q_EMIT secildi(kod);
        });
        satir->addWidget(b);
        m_cipler.append(b);
        // `yok` equals no look that `goster` asks for, so its first call styles every chip.
        m_gorunumler.append(Cip::yok);
    }
    // Takes up the spare width, so the chips stay together at the start of the line.
    satir->addStretch(1);
    m_kaydirma->setWidget(cipler);
    kolon->addWidget(m_kaydirma);
}

namespace {
QList<OfisSiralama::Anahtar> siralamaAnahtarlari(const QList<Ofis::SiralamaAnahtari> &anahtarlar)
{
    QList<OfisSiralama::Anahtar> out;
    for (const Ofis::SiralamaAnahtari &a : anahtarlar)
        out.append({a.kod, a.etiket, a.ikon});
    return out;
}
} // namespace

// Shown once, in the controller's state: the chips are styled and measured once.
OfisSiralama::OfisSiralama(const Ofis::Siralama &s, std::shared_ptr<KurumListeController> c, QWidget *parent)
    : QWidget(parent)
    , m_anahtarlar(siralamaAnahtarlari(s.anahtarlar))
    , m_renk(s.renk)
{
    kur();
    // The handlers hold the controller weakly, so this row does not keep it alive; once it is
    // gone, presses and refreshes do nothing.
    const std::weak_ptr<KurumListeController> zayif = c;
    connect(this, &OfisSiralama::secildi, this, [zayif, sec = s.sec](const QString &kod) {
        if (const auto c = zayif.lock(); c && sec)
            sec(*c, kod);
    });
    connect(this, &OfisSiralama::yonIstendi, this, [zayif, yon = s.yonDegistir] {
        if (const auto c = zayif.lock(); c && yon)
            yon(*c);
    });
    // The declaration is only borrowed for the constructor, so its functions are copied into the
    // handlers. Without `secili` the chosen key is empty, and without `artan` the direction is
    // shown as descending.
    const auto yenile = [this, zayif, secili = s.secili, artan = s.artan] {
        if (const auto c = zayif.lock())
            goster(secili ? secili(*c) : QString(), artan && artan(*c));
    };
    if (s.tazele && c) {
        // Any of the declared signals shows the whole state again; null entries are skipped, and
        // the connections end with this widget.
        for (const RxSignal *degisim : s.tazele(*c)) {
            if (degisim)
                connect(degisim, &RxSignal::changed, this, yenile);
        }
    }
    // `goster` has to run even without a controller, since it writes the direction's text and the
    // chips' styles.
    if (c)
        yenile();
    else
        goster({}, false);
}

// Returns the first chip in declared order if a key occurs twice, and null for an unknown key.
QPushButton *OfisSiralama::cip(const QString &kod) const
{
    for (qsizetype i = 0; i < m_anahtarlar.size(); ++i) {
        if (m_anahtarlar[i].kod == kod)
            return m_cipler[i];
    }
    return nullptr;
}

void OfisSiralama::goster(const QString &secili, bool artan)
{
    m_secili = secili;
    // The empty optional differs from both true and false, so the first call writes the button
    // even when it starts as descending. After that it is touched only when the direction flips.
    if (std::exchange(m_artan, artan) != artan) {
        m_yon->setText(artan ? QStringLiteral("Artan") : QStringLiteral("Azalan"));
        m_yon->setIcon(Icons::icon(artan ? MaterialIcon::arrowUpward : MaterialIcon::arrowDownward, m_renk.darker(130)));
    }
    const QString dolu = QStringLiteral(
        "QPushButton { border: none; border-radius: 16px; padding: 6px 14px; color: white; font-size: 13px;"
        " font-weight: 700; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %1, stop:1 %2); }");
    const QString bos = QStringLiteral(
        "QPushButton { border: 1px solid %1; border-radius: 16px; padding: 6px 14px; color: %2; font-size: 13px;"
        " font-weight: 500; background: white; }");
    for (qsizetype i = 0; i < m_anahtarlar.size(); ++i) {
        QPushButton *b = m_cipler[i];
        const Anahtar &a = m_anahtarlar[i];
        const bool bu = a.kod == secili;
        b->setChecked(bu);
        // A chip restyled only when its look changes.
        const Cip gorunum = bu ? (artan ? Cip::artan : Cip::azalan) : Cip::bos;
        // The direction is part of the chosen chip's look: flipping it restyles that one chip,
        // while choosing another key restyles the old chip and the new one.
        if (std::exchange(m_gorunumler[i], gorunum) == gorunum)
            continue;
        if (bu) {
            b->setStyleSheet(dolu.arg(AppTheme::css(m_renk), AppTheme::css(m_renk.lighter(125))));
            // Built from the declared label each time, so arrows do not pile up on the text.
            b->setText(a.etiket + (artan ? QStringLiteral(" ↑") : QStringLiteral(" ↓")));
        } else {
            b->setStyleSheet(bos.arg(AppTheme::css(withOpacity(AppTheme::textGray(), 0.3)),
                                     AppTheme::css(AppTheme::textDark())));
            b->setText(a.etiket);
        }
        b->setIcon(a.ikon.isNull() ? QIcon() : Icons::icon(a.ikon, bu ? QColor(Qt::white) : AppTheme::textGray()));
    }
    // Padding, weight and the arrow change a chip's size hint, so the line is measured after the
    // styling.
    cipBoyu();
}

void OfisSiralama::cipBoyu()
{
    // As tall as a chip, and its scroll bar where the line does not fit.
    int h = 0;
    for (const QPushButton *b : std::as_const(m_cipler))
        h = std::max(h, b->sizeHint().height());
    const QWidget *cipler = m_kaydirma->widget();
    // Compares the line's natural width with the room there is, so the answer changes with the
    // widget's width as well as with the chips' texts.
    const bool tasar = cipler && cipler->sizeHint().width() > m_kaydirma->viewport()->width();
    // The bar is styled 6 high and gets 8 here, which keeps it clear of the chips. Chips 32 high
    // give a line of 32 when they fit and 40 when they do not.
    m_kaydirma->setFixedHeight(h + (tasar ? 8 : 0));
}

// A new width can bring the overflow or end it. A change of height alone leaves that test as it
// was, so a resize caused by the new height settles at once.
void OfisSiralama::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    cipBoyu();
}
