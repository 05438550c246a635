#include "liste_parcalari.h"

#include "models/model_json.h"
#include "modules/kurum/controllers/kurum_kullanici_controller.h"
#include "widgets/empty_state.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/progress_spinner.h"
#include "widgets/stat_card.h"
#include "widgets/width_relayout.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QListView>
#include <QVBoxLayout>

#include <QScrollArea>
#include <QStackedWidget>

namespace ListeParcalari {

QScrollArea *istatistikBandi(const QList<Istatistik> &kartlar, const Rx<Json> &harita, QWidget *parent)
{
    // The row goes in empty: its cards are made in it.
    auto *row = new QWidget;
    QScrollArea *band = sidewaysScrollArea(row, 118, parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 0, 12, 0);
    layout->setSpacing(10);
    QList<std::pair<StatCard *, QStringList>> cards;
    for (const Istatistik &k : kartlar) {
        auto *card = new StatCard(QStringLiteral("0"), k.label, k.icon, k.color, row);
        card->setObjectName(QStringLiteral("istatistik_") + k.name);
        card->setMinimumWidth(84);
        cards.append({card, k.keys});
        layout->addWidget(card, 1);
    }
    const auto show = [cards, &harita] {
        const Json &stats = harita();
        for (const auto &[card, keys] : cards) {
            Json value;
            for (const QString &key : keys) {
                value = json::member(stats, key.toStdString());
                if (!value.is_null())
                    break;
            }
            card->setValue(QString::number(ModelJson::safeInt(value)));
        }
    };
    harita.subscribe(band, show);
    show();
    return band;
}

namespace {
// Polls while the page is shown; the page is only a key to the controller.
class OnlineIzleyici : public QObject
{
public:
    OnlineIzleyici(QWidget *page, std::shared_ptr<KurumKullaniciController> c)
        : QObject(page)
        , m_page(page)
        , m_c(std::move(c))
    {
        page->installEventFilter(this);
    }
    ~OnlineIzleyici() override { m_c->stopOnlinePolling(m_page); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_page && event->type() == QEvent::Show)
            m_c->startOnlinePolling(m_page);
        else if (watched == m_page && event->type() == QEvent::Hide)
            m_c->stopOnlinePolling(m_page);
        return false;
    }

private:
    const QObject *m_page;
    std::shared_ptr<KurumKullaniciController> m_c;
};
} // namespace

void listeEkrani(QWidget *page,
                 std::shared_ptr<KurumKullaniciController> c,
                 std::function<void()> yukle)
{
    new OnlineIzleyici(page, std::move(c));
    QMetaObject::invokeMethod(page, std::move(yukle), Qt::QueuedConnection);
}

namespace {
// A list stack's loading and empty states, each made in the stack when it
// is first shown: made with the list, both were polished at every visit,
// mostly one of cached rows.
class YiginDurumlari : public QObject
{
public:
    YiginDurumlari(QStackedWidget *yigin, const QString &ad, const QColor &spinner, const QString &bos, const IconGlyph &bosIkon)
        : QObject(yigin)
        , m_yigin(yigin)
        , m_ad(ad)
        , m_spinner(spinner)
        , m_bos(bos)
        , m_bosIkon(bosIkon)
    {
        setObjectName(kimlik());
    }

    // The name the stack's helper goes by, found again by it.
    static QString kimlik() { return QStringLiteral("listeDurumlari"); }

    QWidget *yukleniyor()
    {
        if (!m_yukleniyor) {
            m_yukleniyor = new QWidget(m_yigin);
            auto *layout = new QVBoxLayout(m_yukleniyor);
            layout->addWidget(new ProgressSpinner(32, m_spinner, m_yukleniyor), 0, Qt::AlignCenter);
            m_yigin->addWidget(m_yukleniyor);
        }
        return m_yukleniyor;
    }

    QWidget *bos()
    {
        if (!m_bosDurumu) {
            m_bosDurumu = new EmptyState(m_bos, m_bosIkon, m_yigin);
            m_bosDurumu->setObjectName(m_ad + QStringLiteral("Bos"));
            m_yigin->addWidget(m_bosDurumu);
        }
        return m_bosDurumu;
    }

private:
    QStackedWidget *m_yigin;
    QString m_ad;
    QColor m_spinner;
    QString m_bos;
    IconGlyph m_bosIkon;
    QWidget *m_yukleniyor = nullptr;
    QWidget *m_bosDurumu = nullptr;
};
} // namespace

Yigin listeYigini(QWidget *parent,
                  const QString &ad,
                  QAbstractItemModel *model,
                  QAbstractItemDelegate *delegate,
                  const QColor &spinner,
                  const QString &bos,
                  const IconGlyph &bosIkon,
                  int altOda)
{
    auto *yigin = new QStackedWidget(parent);
    QListView *list = nullptr;
    if (altOda > 0) {
        auto *tutucu = new QWidget(yigin);
        tutucu->setObjectName(QStringLiteral("listeTutucu"));
        auto *kolon = new QVBoxLayout(tutucu);
        kolon->setContentsMargins(0, 0, 0, altOda);
        list = new QListView(tutucu);
        kolon->addWidget(list);
        yigin->addWidget(tutucu);
    } else {
        list = new QListView(yigin);
        yigin->addWidget(list);
    }
    list->setFrameShape(QFrame::NoFrame);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setResizeMode(QListView::Adjust);
    // Long lists are laid out a screenful at a time, so the first cards paint at once.
    list->setLayoutMode(QListView::Batched);
    list->setBatchSize(60);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setMouseTracking(true);
    // Nothing fills the list or its viewport: the page shows between the
    // cards without a sheet of the list's own, which styled its bars again.
    list->viewport()->setAutoFillBackground(false);
    WidthRelayout::follow(list);
    list->setObjectName(ad + QStringLiteral("Listesi"));
    list->setModel(model);
    list->setItemDelegate(delegate);
    new YiginDurumlari(yigin, ad, spinner, bos, bosIkon);
    return {yigin, list};
}

void yiginDurumu(QStackedWidget *yigin, bool yukleniyor, int satirlar)
{
    if (satirlar > 0) {
        yigin->setCurrentIndex(0);
        return;
    }
    // Not a Q_OBJECT: found by its name, never by its type.
    auto *durumlar = static_cast<YiginDurumlari *>(
        yigin->findChild<QObject *>(YiginDurumlari::kimlik(), Qt::FindDirectChildrenOnly));
    yigin->setCurrentWidget(yukleniyor ? durumlar->yukleniyor() : durumlar->bos());
}

} // namespace ListeParcalari
