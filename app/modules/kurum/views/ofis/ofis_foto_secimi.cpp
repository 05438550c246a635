/*
 * Takes a picture from its source to an upload, and holds the sheet where that source is chosen.
 * `secVeGonder` waits for the picker and passes the path to `hazirlaVeGonder`, which scales the
 * picture and awaits the caller's send. The sheet does not call either of them: it reports source
 * and type through its callback and leaves the next step to its owner. The chosen type lives in
 * `m_tip`, which the chips are painted from.
 */
#include "ofis_foto_secimi.h"

#include "core/guarded.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/ortak/controllers/foto_hazirlama.h"
#include "theme/app_theme.h"
#include "widgets/flow_layout.h"
#include "widgets/icons/icons.h"
#include "widgets/role_color_scheme.h"
#include "widgets/wrap_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QColor kSeciliTip = QColor::fromRgba(0xFF99C45B);
}

QCoro::Task<> OfisFoto::secVeGonder(ProfilFotografi::Kaynak kaynak, int genislik, Gonder gonder)
{
    // No path means nothing was picked, and the coroutine ends without calling `gonder`.
    const std::optional<QString> yol = co_await ProfilFotografi::sec(kaynak);
    if (!yol)
        co_return;
    // A camera's picture goes once the send has read it.
    const ProfilFotografi::GeciciFoto cekilen(*yol);
    // Awaited rather than started and left, because `cekilen` lives in this coroutine's frame and
    // must outlast both the scaling and the send.
    co_await hazirlaVeGonder(*yol, genislik, std::move(gonder));
}

// Path and callback are taken by value: the coroutine suspends, and references to a caller's
// temporaries could be gone when it resumes. An empty `gonder` scales the picture and sends
// nothing, and the send's result is not looked at here.
QCoro::Task<> OfisFoto::hazirlaVeGonder(QString yol, int genislik, Gonder gonder)
{
    const std::optional<FotoHazirlama::Hazir> hazir = co_await FotoHazirlama::hazirla(yol, genislik, FotoHazirlama::kKalite);
    if (!hazir) {
        OfisBildirim::hata(QStringLiteral("Fotoğraf okunamadı"));
        co_return;
    }
    // The scaled copy lives until the send has read it.
    if (gonder)
        co_await gonder(hazir->yol);
}

OfisFotoSayfasi::OfisFotoSayfasi(QWidget *window, const QString &baslik, const QString &satir, const KodTablosu *tipler,
                                 const QStringList &kodlar, Secildi sec, const QString &ilkTip)
    : BottomSheet(window, 560, 110)
    , m_sec(std::move(sec))
    , m_tip(ilkTip)
{
    setObjectName(QStringLiteral("fotoSayfasi"));
    panel()->setObjectName(QStringLiteral("fotoPaneli"));
    panel()->setStyleSheet(QStringLiteral("#fotoPaneli { background: %1; border-top-left-radius: 20px;"
                                          " border-top-right-radius: 20px; }")
                               .arg(AppTheme::css(AppTheme::cardColor())));
    auto *outer = new QVBoxLayout(panel());
    outer->setContentsMargins(0, 0, 0, 0);
    // The content sits in a widget of its own so that `panelHeight` can measure it apart from the
    // panel around it.
    m_icerik = new QWidget(panel());
    outer->addWidget(m_icerik);
    auto *col = new QVBoxLayout(m_icerik);
    col->setContentsMargins(20, 10, 20, 24);
    col->setSpacing(12);
    auto *tutamac = new QWidget(m_icerik);
    tutamac->setFixedSize(40, 4);
    tutamac->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px;")
                               .arg(AppTheme::css(withOpacity(AppTheme::textGray(), 0.35))));
    col->addWidget(tutamac, 0, Qt::AlignHCenter);
    auto *title = new QLabel(baslik, m_icerik);
    title->setObjectName(QStringLiteral("fotoSayfasiBasligi"));
    title->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 800; color: %1;").arg(AppTheme::css(AppTheme::textDark())));
    col->addWidget(title);
    if (!satir.isEmpty()) {
        auto *line = new WrapLabel(satir, m_icerik);
        line->setStyleSheet(QStringLiteral("font-size: 13px; color: %1;").arg(AppTheme::css(AppTheme::textGray())));
        col->addWidget(line);
    }
    // Without a table or codes there are no chips, and the callback then gets `ilkTip` unchanged
    // unless `tipSec` is called.
    if (tipler && !kodlar.isEmpty()) {
        auto *cipler = new QWidget(m_icerik);
        auto *flow = new FlowLayout(cipler, 8, 8);
        for (const QString &kod : kodlar) {
            auto *b = new QPushButton(tipler->etiket(kod), cipler);
            b->setObjectName(QStringLiteral("tip_") + kod);
            // `cipleriBoya` reads this property to match a chip with `m_tip`, so the label can
            // change without touching the choice.
            b->setProperty("kod", kod);
            b->setCursor(Qt::PointingHandCursor);
            // `kod` is captured by value, since the loop's reference does not outlive the
            // constructor's list.
            connect(b, &QPushButton::clicked, this, [this, kod] { tipSec(kod); });
            flow->addWidget(b);
            m_cipler << b;
        }
        col->addWidget(cipler);
        // Painted after the loop, once every chip is in `m_cipler`, so that `ilkTip` shows as
        // chosen from the start.
        cipleriBoya();
    }
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    const QColor renk = RoleColorScheme::of(UserRole::kurum).primary;
    const auto dugme = [&](const QString &metin, const IconGlyph &ikon, ProfilFotografi::Kaynak kaynak) {
        auto *b = new QPushButton(Icons::icon(ikon, renk), metin, m_icerik);
        // The object name is worked out from the visible text, so a new wording for "Kamera" has
        // to be changed here as well.
        b->setObjectName(metin == u"Kamera" ? QStringLiteral("kamera") : QStringLiteral("galeri"));
        b->setMinimumHeight(48);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 12px;"
                                        " font-size: 14px; font-weight: 700; }")
                             .arg(AppTheme::css(withOpacity(renk, 0.1)), AppTheme::css(renk)));
        connect(b, &QPushButton::clicked, this, [this, kaynak] {
            // Callback and type are copied before `close()`, so the call below reads no member of
            // a sheet that is already closing. The callback is then free to open something else
            // over the window.
            const Secildi sec = m_sec;
            const QString tip = m_tip;
            close();
            if (sec)
                sec(kaynak, tip);
        });
        row->addWidget(b, 1);
    };
    // Without a camera "Galeri" is the row's single button and its stretch gives it the full
    // width.
    if (ProfilFotografi::kameraVar())
        dugme(QStringLiteral("Kamera"), MaterialIcon::videocam, ProfilFotografi::Kaynak::kamera);
    dugme(QStringLiteral("Galeri"), MaterialIcon::image, ProfilFotografi::Kaynak::galeri);
    col->addLayout(row);
}

// The code is taken as it comes: one that matches no chip leaves all of them unselected and is
// still what the callback receives.
void OfisFotoSayfasi::tipSec(const QString &tip)
{
    m_tip = tip;
    cipleriBoya();
}

void OfisFotoSayfasi::cipleriBoya()
{
    // All chips are restyled on each change, which also clears the one chosen before.
    for (QPushButton *b : m_cipler) {
        const bool secili = b->property("kod").toString() == m_tip;
        b->setStyleSheet(secili ? QStringLiteral("QPushButton { background: %1; color: white; border: 1px solid %1;"
                                                 " border-radius: 16px; padding: 6px 14px; font-weight: 700; }")
                                      .arg(AppTheme::css(kSeciliTip))
                                : QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3;"
                                                 " border-radius: 16px; padding: 6px 14px; }")
                                      .arg(AppTheme::css(QColor(0xF1, 0xF1, 0xEE)), AppTheme::css(AppTheme::textDark()),
                                           AppTheme::css(withOpacity(AppTheme::textGray(), 0.4))));
    }
}

int OfisFotoSayfasi::panelHeight(int width, int available) const
{
    // Wrapped text and chips grow taller as the sheet narrows, so the height is asked for the
    // given width. `heightForWidth` returns -1 when the layout has no such dependence, and the
    // size hint is used instead. With 800 available the result stops at 720.
    const int h = m_icerik->heightForWidth(width);
    return std::min(h > 0 ? h : m_icerik->sizeHint().height(), int(available * 0.9));
}
