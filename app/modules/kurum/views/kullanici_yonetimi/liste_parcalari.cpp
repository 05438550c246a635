#include "liste_parcalari.h"

#include "sayfalar/shared/views/atlas_ui.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/stat_card.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QListView>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <QScrollArea>
#include <QScrollBar>

namespace ListeParcalari {

QScrollArea *yanKaydirma(QWidget *content, int height)
{
    auto *scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedHeight(height);
    scroll->setStyleSheet(
        QStringLiteral("QScrollArea { background: transparent; }"
                       "QScrollBar:horizontal { height: 6px; background: transparent; }"
                       "QScrollBar::handle:horizontal { background: %1; "
                       "border-radius: 3px; min-width: 24px; }"
                       "QScrollBar::add-line, QScrollBar::sub-line { width: 0; }")
            .arg(AppTheme::css(withOpacity(AppTheme::textGray(), 0.35))));
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return scroll;
}

AtlasChip *filtreCip(const QString &text, const QColor &color, bool selected, const IconGlyph &icon)
{
    auto *chip = new AtlasChip(text, selected, nullptr, icon);
    chip->setAccent(color);
    chip->setTinted(true);
    return chip;
}

QScrollArea *istatistikBandi(const QList<Istatistik> &kartlar, QList<StatCard *> &out)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 0, 12, 0);
    layout->setSpacing(10);
    for (const Istatistik &k : kartlar) {
        auto *card = new StatCard(QStringLiteral("0"), k.label, k.icon, k.color);
        card->setObjectName(QStringLiteral("istatistik_") + k.name);
        card->setMinimumWidth(84);
        out.append(card);
        layout->addWidget(card, 1);
    }
    return yanKaydirma(row, 118);
}

namespace {
class Yerlestirici : public QObject
{
public:
    explicit Yerlestirici(QListView *list)
        : QObject(list)
        , m_list(list)
    {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            const auto *resize = static_cast<QResizeEvent *>(event);
            // Once the view has taken its new size.
            if (resize->size().width() != resize->oldSize().width())
                QTimer::singleShot(0, m_list, [list = m_list] { list->doItemsLayout(); });
        }
        return false;
    }

private:
    QListView *m_list;
};
} // namespace

void genislikteYerlestir(QListView *list)
{
    list->viewport()->installEventFilter(new Yerlestirici(list));
}

} // namespace ListeParcalari
