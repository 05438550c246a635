#include "web_chrome.h"

#include "web_chrome_internal.h"
#include "web_sections.h"
#include "web_tokens.h"

#include "widgets/responsive/widget_breakpoints.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using WebChrome::detail::LogoTile;
using WebChrome::detail::rgba;
using WebChrome::detail::wordMark;

namespace {
// A text link that handles its own hover colour and click. It keeps its own FootLink, so it needs
// nothing from the footer after construction.
class FootLinkLabel : public QLabel
{
public:
    FootLinkLabel(const WebChrome::FootLink &link, QWidget *parent)
        : QLabel(link.label, parent)
        , m_link(link)
    {
        setFont(W::body(14));
        setWordWrap(true);
        setStyle(false);
        setObjectName(QStringLiteral("footLink"));
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(link.label);
    }
    const WebChrome::FootLink &link() const { return m_link; }

protected:
    void enterEvent(QEnterEvent *) override { setStyle(true); }
    void leaveEvent(QEvent *) override { setStyle(false); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        // The route wins when a link carries both: the url is used only if the route is empty.
        if (!m_link.route.isEmpty())
            WebChrome::push(m_link.route);
        else
            WebChrome::footLaunch(m_link.url);
    }

private:
    // A palette, not a style sheet: a hover repolishes nothing.
    void setStyle(bool hovered)
    {
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText, hovered ? QColor(Qt::white) : rgba(W::footerText));
        setPalette(colours);
    }
    WebChrome::FootLink m_link;
};
} // namespace

// The blocks are made as children of content but not placed here. m_brand starts as a child of the
// footer and moves under content when the grid takes it.
WebFooter::WebFooter(QWidget *parent)
    : QWidget(parent)
    , m_brand(new QWidget(this))
{
    setObjectName(QStringLiteral("webFooter"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 72, 24, 0);
    outer->setSpacing(0);
    auto *content = new QWidget;
    outer->addWidget(centeredRow(content, 1240, this));
    m_grid = new QGridLayout(content);
    m_grid->setContentsMargins(0, 0, 0, 48);

    auto *brandColumn = new QVBoxLayout(m_brand);
    brandColumn->setContentsMargins(0, 0, 0, 0);
    brandColumn->setSpacing(14);
    auto *brandRow = new QHBoxLayout;
    brandRow->setSpacing(10);
    brandRow->addWidget(new LogoTile(40, true, m_brand));
    brandRow->addWidget(wordMark(22, 0xFFFFFFFF, W::skyBlue, m_brand));
    brandRow->addStretch(1);
    brandColumn->addLayout(brandRow);
    QLabel *about
        = webText(QStringLiteral("Türkiye'nin eğitim danışmanlığı platformu. Danışman, öğrenci, "
                                 "veli, öğretmen, kurum ve admin için tek çatı."),
                  14,
                  W::footerText,
                  m_brand);
    brandColumn->addWidget(about);
    auto *badges = new QHBoxLayout;
    badges->setSpacing(8);
    for (const char *badge : {"IG", "X", "YT", "in"}) {
        auto *tile = new QLabel(QString::fromLatin1(badge), m_brand);
        tile->setFixedSize(38, 38);
        tile->setAlignment(Qt::AlignCenter);
        tile->setFont(W::display(12, 700, 0));
        tile->setStyleSheet(QStringLiteral(
            "color: white; background: rgba(255,255,255,0.08); border-radius: 10px;"));
        badges->addWidget(tile);
    }
    badges->addStretch(1);
    brandColumn->addLayout(badges);

    // Order matters: applyWidth places the blocks by their index in m_columns, so this loop sets
    // their order on screen.
    for (const WebChrome::FootColumn &column : WebChrome::footColumns()) {
        auto *block = new QWidget(content);
        auto *blockColumn = new QVBoxLayout(block);
        blockColumn->setContentsMargins(0, 0, 0, 0);
        blockColumn->setSpacing(10);
        QLabel *title = webText(webUpper(column.title), 13, 0xFFFFFFFF, block, 800);
        blockColumn->addWidget(title);
        blockColumn->addSpacing(4);
        for (const WebChrome::FootLink &link : column.links)
            blockColumn->addWidget(new FootLinkLabel(link, block));
        blockColumn->addStretch(1);
        m_columns.append(block);
    }
    auto *bottom = new QWidget(this);
    auto *bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(0, 18, 0, 18);
    QLabel *copyright
        = webText(QStringLiteral("© Nuvela. Tüm hakları saklıdır."), 13, W::footerBottom, bottom);
    copyright->setObjectName(QStringLiteral("footerCopyright"));
    copyright->setAlignment(Qt::AlignHCenter);
    bottomRow->addWidget(copyright, 1);
    bottom->setObjectName(QStringLiteral("footerBottom"));
    // A plain QWidget needs this attribute to paint its style sheet border. The #footerBottom
    // selector keeps that border off the label inside.
    bottom->setAttribute(Qt::WA_StyledBackground);
    bottom->setStyleSheet(
        QStringLiteral("#footerBottom { border-top: 1px solid rgba(255,255,255,0.08); }"));
    outer->addWidget(bottom);
    // First fill of the grid; it has to come after m_brand and m_columns are complete.
    applyWidth();
}

// Chooses the form from the window's width, not the footer's own: 759 stacks, 760 gives the row.
void WebFooter::applyWidth()
{
    const bool stacked = AppBreakpoints::windowWidth(this) < 760;
    // The count test lets the first call through even when m_stacked already holds the right
    // value; otherwise the grid would stay empty.
    if (stacked == m_stacked && m_grid->count() > 0)
        return;
    m_stacked = stacked;
    // takeAt hands over the layout item only. Deleting it leaves the widget alive under its
    // parent, ready to be added again.
    while (m_grid->count() > 0)
        delete m_grid->takeAt(0);
    // A grid keeps stretch and minimum widths after its items are gone, so the row's 36 gap and
    // stretches would linger in the stacked form.
    for (int c = 0; c < 6; ++c) {
        m_grid->setColumnStretch(c, 0);
        m_grid->setColumnMinimumWidth(c, 0);
    }
    if (stacked) {
        m_grid->setVerticalSpacing(28);
        m_grid->addWidget(m_brand, 0, 0);
        for (int i = 0; i < m_columns.size(); ++i)
            m_grid->addWidget(m_columns[i], i + 1, 0);
        m_grid->setColumnStretch(0, 1);
        // setFixedWidth sets minimum and maximum alike. This lifts the 300 limit, and the next
        // line must follow to drop the huge minimum it leaves.
        m_brand->setFixedWidth(QWIDGETSIZE_MAX);
        m_brand->setMinimumWidth(0);
    } else {
        m_grid->setHorizontalSpacing(0);
        m_brand->setFixedWidth(300);
        m_grid->addWidget(m_brand, 0, 0, Qt::AlignTop);
        // Column 1 stays empty as the gap after the brand, which is why link blocks start at
        // column 2 and share the remaining width equally.
        m_grid->setColumnMinimumWidth(1, 36);
        for (int i = 0; i < m_columns.size(); ++i) {
            m_grid->addWidget(m_columns[i], 0, i + 2, Qt::AlignTop);
            m_grid->setColumnStretch(i + 2, 1);
        }
    }
}

void WebFooter::resizeEvent(QResizeEvent *event)
{
    applyWidth();
    QWidget::resizeEvent(event);
}

bool WebFooter::event(QEvent *event)
{
    if (event->type() == QEvent::Show)
        applyWidth();
    return QWidget::event(event);
}

void WebFooter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), rgba(W::footerNavy));
}
