/*
 * Shows recent log records as coloured cards, or a placeholder when there are none. Each change of
 * the LogController's kayitlar runs yenile(), which filters the records, hands them to the model
 * and picks the page of the stack. The list view then asks the delegate for the height and the
 * painting of each card. The delegate and the view share that one model. Closing is left to the
 * host, which is told through kapatIstendi().
 */
#include "notification_drawer.h"

#include "core/di.h"
#include "modules/bep/core/logger/log_controller.h"
#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/presentation/widgets/bep_ikon.h"
#include "modules/bep/presentation/widgets/bep_ui.h"
#include "modules/bep/presentation/widgets/log_kayit_modeli.h"
#include "widgets/icons/icon_label.h"

#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QPainter>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace bep {

namespace {
// The close button is wired signal to signal, so a click re-emits the drawer's own kapatIstendi()
// and nothing is hidden here.
class BildirimBaslik : public QWidget
{
public:
    explicit BildirimBaslik(NotificationDrawer *cekmece)
    {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(16, 18, 10, 18);
        row->addWidget(new IconLabel(MaterialIcon::notificationsActive, 22, Qt::white));
        row->addWidget(ui::etiket(u"Bildirimler"_s, 17, 700, Qt::white), 1);
        auto *kapat = new ui::IkonButon(MaterialIcon::close, u"Kapat"_s);
        QObject::connect(
            kapat, &QAbstractButton::clicked, cekmece, &NotificationDrawer::kapatIstendi);
        row->addWidget(kapat);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), AppColors::appBarGradient());
    }
};

struct Gorunum
{
    IconGlyph ikon;
    QColor renk;
};

// Success takes the default branch. Debug and info would too, but yenile() drops them before they
// can become cards.
Gorunum gorunum(LogLevel seviye)
{
    switch (seviye) {
    case LogLevel::error:
    case LogLevel::critical:
        return {MaterialIcon::error, AppColors::kirmizi()};
    case LogLevel::warning:
        return {MaterialIcon::warning, AppColors::amber()};
    default:
        return {MaterialIcon::checkCircle, AppColors::yesil()};
    }
}

class BildirimDelegesi : public QStyledItemDelegate
{
public:
    explicit BildirimDelegesi(LogKayitModeli *model, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_model(model)
    {}

    // Has to measure with the font that paint() uses for the message. The 48 on top of the text
    // height covers the gaps outside the card (8), the space above the message (10) and the footer
    // zone (26), with 4 to spare: text 34 high makes a row of 82.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const LogKayit &k = m_model->kayit(index.row());
        const QFontMetrics fm(ui::yazi(13, 500));
        const int metinGen = option.rect.width() - 24 - 44;
        // The lower bound of 40 keeps the wrap width positive when the view is very narrow or has
        // no width yet.
        const QRect r
            = fm.boundingRect(QRect(0, 0, qMax(40, metinGen), 2000), Qt::TextWordWrap, k.mesaj);
        return {option.rect.width(), r.height() + 48};
    }

    void
    paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The row number goes straight to m_model, so the view must show this same model with no
        // sorting or filtering proxy between them.
        const LogKayit &k = m_model->kayit(index.row());
        const Gorunum g = gorunum(k.seviye);
        // The view passes one painter from row to row; without save() and restore() the pen, font
        // and render hint would leak into the next card.
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF kart = QRectF(option.rect).adjusted(12, 4, -12, -4);
        QColor zemin = g.renk;
        zemin.setAlphaF(0.08f);
        QColor kenar = g.renk;
        kenar.setAlphaF(0.35f);
        p->setPen(QPen(kenar, 1));
        p->setBrush(zemin);
        p->drawRoundedRect(kart, 12, 12);
        Icons::paint(*p, QRectF(kart.left() + 8, kart.top() + 10, 28, 24), g.ikon, g.renk, 22);
        const QRectF metin = kart.adjusted(44, 10, -10, -26);
        p->setPen(AppColors::koyuMetin());
        p->setFont(ui::yazi(13, 500));
        p->drawText(metin, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, k.mesaj);
        p->setPen(AppColors::sonukMetin());
        p->setFont(ui::yazi(11));
        // The locale is fixed to Turkish so that month names do not follow the system language.
        const QString alt
            = logKategoriEtiketi(k.kategori) + u" • "
              + QLocale(QLocale::Turkish, QLocale::Turkey).toString(k.zaman, u"dd MMM HH:mm:ss"_s);
        // The footer starts 2 below the message area and ends 6 above the card's lower edge.
        p->drawText(QRectF(metin.left(), kart.bottom() - 24, metin.width(), 18),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    alt);
        p->restore();
    }

private:
    LogKayitModeli *m_model;
};
} // namespace

// A width of 1280 gives 360; a width of 390 gives 331, the fraction being dropped.
int NotificationDrawer::genislik(int ekranGenisligi)
{
    return ekranGenisligi >= 1024 ? 360 : int(ekranGenisligi * 0.85);
}

NotificationDrawer::NotificationDrawer(QWidget *parent)
    : QWidget(parent)
    , m_loglar(Di::instance().find<LogController>())
    , m_model(new LogKayitModeli(this))
    , m_yigin(new QStackedWidget)
{
    setObjectName(u"notificationDrawer"_s);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    col->addWidget(new BildirimBaslik(this));

    auto *bos = new QWidget;
    auto *bCol = new QVBoxLayout(bos);
    bCol->addStretch();
    auto *bIkon = new IconLabel(MaterialIcon::notificationsOff, 44, AppColors::sonukMetin());
    bCol->addWidget(bIkon, 0, Qt::AlignHCenter);
    auto *bMetin = ui::etiket(u"Henüz bildirim yok"_s, 14, 500, AppColors::sonukMetin());
    bMetin->setObjectName(u"bildirimYok"_s);
    bCol->addWidget(bMetin, 0, Qt::AlignHCenter);
    bCol->addStretch();
    // The placeholder must be added first: yenile() counts on it being page 0 and the list page 1.
    m_yigin->addWidget(bos);

    auto *liste = new QListView;
    liste->setObjectName(u"bildirimListesi"_s);
    liste->setModel(m_model);
    // A view does not take ownership of its delegate, so the list is made its parent to have it
    // deleted along with it.
    liste->setItemDelegate(new BildirimDelegesi(m_model, liste));
    liste->setFrameShape(QFrame::NoFrame);
    liste->setSelectionMode(QAbstractItemView::NoSelection);
    liste->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Card heights depend on how the message wraps at the current width, so the list is laid out
    // again on resize and sizes are not treated as uniform.
    liste->setResizeMode(QListView::Adjust);
    liste->setUniformItemSizes(false);
    liste->setSpacing(0);
    m_yigin->addWidget(liste);
    col->addWidget(m_yigin, 1);

    if (m_loglar)
        m_loglar->kayitlar.subscribe(this, [this] { yenile(); });
    yenile();
}

bool NotificationDrawer::bosMu() const
{
    return m_model->rowCount() == 0;
}

// Takes matching records from the front of the log and stops at enFazla, so the log has to hold
// the newest first. With 45 matches the last 5 are left out. With no controller the list stays
// empty and the placeholder shows.
void NotificationDrawer::yenile()
{
    QList<LogKayit> secilen;
    if (m_loglar) {
        for (const LogKayit &k : m_loglar->kayitlar()) {
            if (k.seviye == LogLevel::debug || k.seviye == LogLevel::info)
                continue;
            secilen.append(k);
            if (secilen.size() == enFazla)
                break;
        }
    }
    m_model->setKayitlar(std::move(secilen));
    // The count comes from the model because secilen has just been moved from.
    m_yigin->setCurrentIndex(m_model->rowCount() ? 1 : 0);
}

} // namespace bep
