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

    auto *loading = new QWidget(yigin);
    auto *loadingLayout = new QVBoxLayout(loading);
    loadingLayout->addWidget(new ProgressSpinner(32, spinner, loading), 0, Qt::AlignCenter);
    yigin->addWidget(loading);
    auto *empty = new EmptyState(bos, bosIkon, yigin);
    empty->setObjectName(ad + QStringLiteral("Bos"));
    yigin->addWidget(empty);
    return {yigin, list, empty};
}

void yiginDurumu(QStackedWidget *yigin, bool yukleniyor, int satirlar)
{
    yigin->setCurrentIndex(satirlar > 0 ? 0 : yukleniyor ? 1 : 2);
}

} // namespace ListeParcalari
