/*
 * Shows the student's absences as a summary card, a month chart and a detail card, all built from
 * DevamsizlikState. A change of loading flag, summary, monthly list or error queues one
 * yenidenKur(), which throws the old content away and reads the state afresh. The cards keep no
 * subscription of their own, so a new value reaches the screen only through that rebuild. The
 * constructor subscribes first, draws once without data and only then calls yukle().
 */
#include "ogrenci_devamsizliklar_view.h"

#include "modules/ortak/views/ogrenci_ui.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/app_shell.h"
#include "widgets/decorated_box.h"
#include "widgets/empty_state.h"
#include "widgets/icons/icons.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/progress_spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Adds word wrap to the shared label helper, since the sentences here are long. The captions in
// the summary cells switch it off again.
QLabel *yazi(const QString &t, int size, int weight, const QColor &color, QWidget *parent)
{
    QLabel *label = OgrenciUi::yazi(t, size, weight, color, parent);
    label->setWordWrap(true);
    return label;
}

using OgrenciUi::kart;
const QColor kKirmizi = QColor::fromRgba(0xFFE53935);
const QColor kAmber = QColor::fromRgba(0xFFFFA000);
const QColor kAcikMavi = QColor::fromRgba(0xFF29B6F6);
const QColor kYesil = QColor::fromRgba(0xFF2E7D32);

// Ten columns, one per month of the school year, bars scaled to the largest.
class AySeridi : public QWidget
{
public:
    // Holds its own copy of the months, so painting does not depend on the state. A new list means
    // a new widget.
    AySeridi(QList<std::optional<int>> aylar, QWidget *parent)
        : QWidget(parent)
        , m_aylar(std::move(aylar))
    {
        setFixedHeight(90);
        setObjectName(QStringLiteral("aySeridi"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const AppColors &c = AppTheme::colors();
        // Starting at 1 keeps the division below defined when no month has an absence.
        int enBuyuk = 1;
        for (const auto &a : m_aylar)
            enBuyuk = std::max(enBuyuk, a.value_or(0));
        // Kept as a double so that ten columns fill the width exactly; with integers, 405 pixels
        // would leave 5 unused.
        const double w = width() / 10.0;
        const QFont font = AppTypography::font(11, 700);
        p.setFont(font);
        const int yaziH = 16;
        // The bars' base line, above the month names: with the fixed height of 90 it is 90 - 16 -
        // 6 = 68.
        const double taban = height() - yaziH - 6;
        for (int i = 0; i < 10; ++i) {
            // value() gives an empty optional for an index past the end, so a list shorter than
            // ten is fine. A month without data is drawn like a month with 0.
            const int n = m_aylar.value(i).value_or(0);
            // Bars scale to the largest month within 60 pixels, which is 68 - 8. With a largest
            // value of 10, a month of 10 is 60 high and one of 5 is 30. A month of 1 would be 6
            // and is raised to 8 to stay visible, while an empty month gets a stub of 4.
            const double h = n > 0 ? std::max(8.0, (taban - 8) * n / enBuyuk) : 4.0;
            QColor renk = n > 0 ? kKirmizi : c.textHint;
            if (n == 0)
                renk.setAlphaF(0.6);
            // The bar takes the middle half of its column. At a width of 400 a column is 40 wide,
            // so the bar starts 10 in and is 20 wide.
            const QRectF bar(i * w + w * 0.25, taban - h, w * 0.5, h);
            // Without a pen the bar has no outline, but text is drawn with the pen, so one is set
            // again before each drawText.
            p.setPen(Qt::NoPen);
            p.setBrush(renk);
            p.drawRoundedRect(bar, 3, 3);
            if (n > 0) {
                p.setPen(c.textPrimary);
                p.drawText(
                    QRectF(i * w, bar.top() - 16, w, 14), Qt::AlignCenter, QString::number(n));
            }
            p.setPen(c.textMuted);
            p.drawText(QRectF(i * w, height() - yaziH, w, yaziH),
                       Qt::AlignCenter,
                       DevamsizlikState::ayKisaAdi(i));
        }
    }

private:
    QList<std::optional<int>> m_aylar;
};
} // namespace

OgrenciDevamsizliklarView::OgrenciDevamsizliklarView(bool standalone,
                                                     DevamsizlikState::Kaynak kaynak,
                                                     QWidget *parent)
    : QWidget(parent)
    , m_state(new DevamsizlikState(std::move(kaynak), this))
{
    setObjectName(QStringLiteral("ogrenciDevamsizliklarView"));
    QScrollArea *scroll = plainScrollArea();
    auto *content = new QWidget;
    m_icerik = new QVBoxLayout(content);
    m_icerik->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(content);
    // Standalone, the shell supplies the title, the breadcrumb and the frame around the scroll
    // area. As a tab, the home already surrounds the page, so a bare column is enough.
    if (standalone) {
        AppShell::Config config;
        config.title = QStringLiteral("Devamsızlıklar");
        config.breadcrumb = {QStringLiteral("Öğrenci"), QStringLiteral("Akademik")};
        config.role = UserRole::ogrenci;
        config.body = scroll;
        AppShell::fill(this, config);
    } else {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        scroll->setParent(this);
        column->addWidget(scroll);
    }
    // Several notifiers can fire during one load; the flag folds them into a single rebuild. With
    // this as its context the timer does not fire once the page is gone.
    const auto sirala = [this] {
        if (m_kurulacak)
            return;
        m_kurulacak = true;
        QTimer::singleShot(0, this, [this] {
            // Cleared before the rebuild, so a change that arrives while the content is being
            // built queues another one instead of being lost.
            m_kurulacak = false;
            yenidenKur();
        });
    };
    m_state->yukleniyor.subscribe(this, sirala);
    m_state->ozet.subscribe(this, sirala);
    m_state->aylik.subscribe(this, sirala);
    m_state->hata.subscribe(this, sirala);
    // The page has content before any data arrives, with dashes in the summary. Loading starts
    // last, when the subscriptions are in place to see its changes.
    yenidenKur();
    m_state->yukle();
}

void OgrenciDevamsizliklarView::yenidenKur()
{
    // Rebuilt after the event that asked for it, never from inside the old content.
    delete m_govde;
    m_govde = nullptr;
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("devamsizlikIcerik"));
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(16, 16, 16, 60);
    v->setSpacing(14);
    v->addWidget(ozetKart(w));
    // The error is added between the cards and does not replace them. Its retry calls yukle(), and
    // the notifiers bring the page up to date.
    if (!m_state->hata().isEmpty()) {
        EmptyState *hata = EmptyState::failure(
            m_state->hata(), [this] { m_state->yukle(); }, w);
        hata->setObjectName(QStringLiteral("devamsizlikHata"));
        v->addWidget(hata);
    }
    // Without a source there are no months to draw, and the detail card explains why.
    if (m_state->kaynakVar())
        v->addWidget(aylikKart(w));
    v->addWidget(detayKart(w));
    v->addStretch(1);
    m_icerik->addWidget(w);
    // A widget added to a layout whose parent is already visible is otherwise shown only later,
    // from the event loop. Showing it here avoids a moment with an empty page.
    w->show();
    m_govde = w;
}

QWidget *OgrenciDevamsizliklarView::ozetKart(QWidget *parent)
{
    auto *box = new DecoratedBox(BoxDecoration{diagonalGradient({QColor::fromRgba(0xFF0D47A1),
                                                                 QColor::fromRgba(0xFF00ACC1)}),
                                               16,
                                               {},
                                               0,
                                               {}},
                                 parent);
    box->setObjectName(QStringLiteral("devamsizlikOzet"));
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(16, 16, 16, 16);
    v->setSpacing(14);
    auto *head = new QHBoxLayout;
    head->setSpacing(12);
    auto *ikon = new QLabel(box);
    ikon->setFixedSize(44, 44);
    ikon->setAlignment(Qt::AlignCenter);
    ikon->setPixmap(Icons::pixmap(Fa::calendarXmark, 20, Qt::white, box->devicePixelRatioF()));
    ikon->setStyleSheet(QStringLiteral("background: rgba(255,255,255,46); border-radius: 12px;"));
    head->addWidget(ikon);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(yazi(QStringLiteral("Devamsızlık Özeti"), 17, 800, Qt::white, box));
    texts->addWidget(yazi(QStringLiteral("Bu dönemki devamsızlık durumun"),
                          12,
                          500,
                          QColor(255, 255, 255, 210),
                          box));
    head->addLayout(texts, 1);
    // The spinner needs no stopping: the rebuild that follows the change of the loading flag
    // leaves it out.
    if (m_state->yukleniyor())
        head->addWidget(new ProgressSpinner(20, Qt::white, box));
    v->addLayout(head);
    auto *cells = new QHBoxLayout;
    cells->setSpacing(8);
    const std::optional<DevamsizlikOzeti> &o = m_state->ozet();
    // Captures by reference, which is fine because it is called only within this method. It must
    // not be stored or connected to a signal.
    const auto hucre = [&](const IconGlyph &icon,
                           std::optional<int> value,
                           const QString &label,
                           const QColor &renk,
                           const QString &name) {
        // The background is passed as a function that reads the theme when called. The label
        // colours below are read once, while the cell is built.
        auto *cell = new DecoratedBox(
            [renk] {
                const AppColors &c = AppTheme::colors();
                return BoxDecoration{c.card, 12, {}, 0, {}};
            },
            box);
        cell->setObjectName(name);
        auto *row = new QHBoxLayout(cell);
        row->setContentsMargins(0, 0, 8, 0);
        auto *edge = new QWidget(cell);
        edge->setFixedWidth(3);
        edge->setStyleSheet(QStringLiteral("background: %1;").arg(AppTheme::css(renk)));
        row->addWidget(edge);
        auto *cv = new QVBoxLayout;
        cv->setContentsMargins(6, 10, 0, 10);
        cv->setSpacing(2);
        auto *i = new QLabel(cell);
        i->setPixmap(Icons::pixmap(icon, 13, renk, cell->devicePixelRatioF()));
        cv->addWidget(i);
        // Unknown counts read "—", never 0.
        QLabel *val = yazi(value ? QString::number(*value) : QStringLiteral("—"),
                           20,
                           800,
                           AppTheme::colors().textPrimary,
                           cell);
        val->setObjectName(QStringLiteral("deger"));
        cv->addWidget(val);
        QLabel *l = yazi(label, 11, 500, AppTheme::colors().textMuted, cell);
        // The cells are a third of the card's width, and a wrapped caption would make one of them
        // taller than its neighbours.
        l->setWordWrap(false);
        cv->addWidget(l);
        row->addLayout(cv, 1);
        cells->addWidget(cell, 1);
    };
    hucre(Fa::calendarXmark,
          o ? std::optional<int>(o->toplam) : std::nullopt,
          QStringLiteral("Toplam Gün"),
          kKirmizi,
          QStringLiteral("hucreToplam"));
    // This cell reads izinli, the same field that the detail card's sentence calls "izinli".
    hucre(Fa::fileLines,
          o ? std::optional<int>(o->izinli) : std::nullopt,
          QStringLiteral("Mazeretli"),
          kAmber,
          QStringLiteral("hucreMazeretli"));
    hucre(Fa::clock,
          o ? std::optional<int>(o->gecikme) : std::nullopt,
          QStringLiteral("Geç Kalma"),
          kAcikMavi,
          QStringLiteral("hucreGecikme"));
    v->addLayout(cells);
    return box;
}

QWidget *OgrenciDevamsizliklarView::aylikKart(QWidget *parent)
{
    DecoratedBox *box = kart(parent, QStringLiteral("aylikKart"));
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(16, 14, 16, 14);
    v->setSpacing(10);
    auto *head = new QHBoxLayout;
    auto *ikon = new QLabel(box);
    ikon->setPixmap(Icons::pixmap(
        Fa::chartBar, 14, QColor::fromRgba(AppTheme::kBrandBlue), box->devicePixelRatioF()));
    head->addWidget(ikon);
    head->addWidget(
        yazi(QStringLiteral("Aylık Dağılım"), 15, 800, AppTheme::colors().textPrimary, box), 1);
    v->addLayout(head);
    v->addWidget(new AySeridi(m_state->aylik(), box));
    const QList<std::optional<int>> &aylar = m_state->aylik();
    // none_of is true for an empty list as well, so having no months counts as having no absences.
    const bool hic = std::none_of(
        aylar.cbegin(), aylar.cend(), [](const auto &a) { return a.value_or(0) > 0; });
    // The summary must be there too. Otherwise the note would claim an empty record while the data
    // is still loading or after a failed load.
    if (hic && m_state->ozet()) {
        QLabel *bos = yazi(QStringLiteral("Henüz devamsızlık kaydı yok"),
                           12,
                           500,
                           AppTheme::colors().textMuted,
                           box);
        QFont f = bos->font();
        f.setItalic(true);
        bos->setFont(f);
        bos->setAlignment(Qt::AlignCenter);
        v->addWidget(bos);
    }
    return box;
}

// Picks icon, colour and texts from four cases, and their order matters: the missing source comes
// first, then the missing summary, and only after that is o dereferenced. The icon and colour set
// at the start serve the first two cases.
QWidget *OgrenciDevamsizliklarView::detayKart(QWidget *parent)
{
    DecoratedBox *box = kart(parent, QStringLiteral("devamsizlikDetay"));
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(28, 28, 28, 28);
    v->setSpacing(10);
    const std::optional<DevamsizlikOzeti> &o = m_state->ozet();
    IconGlyph icon = Fa::circleInfo;
    QColor renk = QColor::fromRgba(AppTheme::kBrandBlue);
    QString baslik;
    QString alt;
    if (!m_state->kaynakVar()) {
        baslik = QStringLiteral("Devamsızlık bilgisi bu hesapta görüntülenemiyor");
        alt = QStringLiteral("Devamsızlık kayıtlarını kurumun tutar; kayıtların öğrenci hesabına "
                             "henüz açılmadı. Velin, veli panelinden takip edebilir.");
    } else if (!o) {
        // Without a summary, the loading flag alone separates "still loading" from "could not be
        // fetched".
        baslik = m_state->yukleniyor() ? QStringLiteral("Devamsızlık bilgisi yükleniyor")
                                       : QStringLiteral("Devamsızlık bilgisi alınamadı");
        alt = QStringLiteral("Kurumun bu yıl için kayıt girdikçe burada görünecek.");
    } else if (o->toplam == 0 && o->gecikme == 0) {
        // Both counts have to be 0 for the congratulation. With no absent days but 2 late arrivals
        // the last case applies, and its title reads "Bu dönem 0 gün devamsızlık".
        icon = Fa::check;
        renk = kYesil;
        baslik = QStringLiteral("Tebrikler! Devamsızlığın yok");
        alt = QStringLiteral("Kurumun bu yıl için kayıt girdikçe burada görünecek.");
    } else {
        icon = Fa::calendarXmark;
        renk = kKirmizi;
        // The title gives toplam alone and the line below splits it up. With toplam 5, devamsiz 3,
        // izinli 2 and gecikme 1 it reads "3 gün devamsız, 2 gün izinli, 1 geç kalma."
        baslik = QStringLiteral("Bu dönem %1 gün devamsızlık").arg(o->toplam);
        alt = QStringLiteral("%1 gün devamsız, %2 gün izinli, %3 geç kalma.")
                  .arg(o->devamsiz)
                  .arg(o->izinli)
                  .arg(o->gecikme);
    }
    auto *circle = new QLabel(box);
    circle->setFixedSize(70, 70);
    circle->setAlignment(Qt::AlignCenter);
    circle->setPixmap(Icons::pixmap(icon, 28, renk, box->devicePixelRatioF()));
    // The circle behind the icon uses the case's colour at 10% opacity, so it follows whichever
    // case was chosen. Its radius of 35 is half of the fixed 70 pixel size.
    QColor tint = renk;
    tint.setAlphaF(0.10);
    circle->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 35px;").arg(AppTheme::css(tint)));
    v->addWidget(circle, 0, Qt::AlignHCenter);
    QLabel *t = yazi(baslik, 15, 800, AppTheme::colors().textPrimary, box);
    t->setObjectName(QStringLiteral("detayBaslik"));
    t->setAlignment(Qt::AlignCenter);
    v->addWidget(t);
    QLabel *a = yazi(alt, 12, 400, AppTheme::colors().textMuted, box);
    a->setObjectName(QStringLiteral("detayAlt"));
    a->setAlignment(Qt::AlignCenter);
    v->addWidget(a);
    return box;
}
