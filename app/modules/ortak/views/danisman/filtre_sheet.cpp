/*
 * Builds a filter sheet from a Config once, in the constructor, and opens it there; afterwards
 * just the checked state of the chips changes. The choices stay with the caller: a chip click goes
 * out through set, and refresh then reads each section's choice back through value to decide which
 * chips look selected. The clear button does the same through clear, while the apply button calls
 * apply and closes the sheet. m_chips links a section index and a value to their button. The two
 * painted button classes share kutu and cokRenkli for their backgrounds.
 */
#include "filtre_sheet.h"

#include "modules/ortak/views/danisman/ilanlar/ilan_sayfa_parcalari.h"

#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/flow_layout.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace {
// Runs from the top-left to the bottom-right corner with evenly spaced stops: three colours land
// at 0, 0.5 and 1. A single colour is put at 0, which avoids dividing by zero.
QLinearGradient cokRenkli(const QRectF &r, const QList<QColor> &colors)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    for (int k = 0; k < colors.size(); ++k)
        g.setColorAt(colors.size() == 1 ? 0 : double(k) / (colors.size() - 1), colors.at(k));
    return g;
}

// A rounded box filled with `fill`, or plain: the page background with a
// divider-coloured border.
void kutu(QPainter &g, const QRectF &r, double radius, const std::optional<QBrush> &fill)
{
    // The painter is not saved and restored here, so antialiasing stays on for whatever the caller
    // draws next.
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    if (fill) {
        g.fillPath(p, *fill);
        return;
    }
    g.fillPath(p, AppTheme::backgroundColor());
    // The pen set here also outlives the call, so both buttons choose their own pen before drawing
    // text.
    g.setPen(QPen(AppTheme::dividerColor(), 1));
    g.drawPath(p);
}

// One chip of the sheet: filled with its gradient while selected.
class GradientChip : public QAbstractButton
{
public:
    GradientChip(const FiltreSheet::Chip &chip, QWidget *parent)
        : QAbstractButton(parent)
        , m_chip(chip)
    {
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setText(chip.label);
        setAccessibleName(chip.label);
        setFont(AppTypography::font(13, 500));
        const int iconW = chip.icon.isNull() ? 0 : 20;
        // The width is measured in the bold font of the selected state, so a chip keeps its size
        // and its label still fits when selected. A 40 px label with an icon gives 40 + 28 + 20 =
        // 88; paintEvent then starts the text at 35 and leaves it 42 px.
        setFixedSize(QFontMetrics(AppTypography::font(13, 700)).horizontalAdvance(chip.label) + 28
                         + iconW,
                     36);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        // Inset by one pixel so that the border, drawn centred on this rectangle, is not cut off
        // at the widget's edge.
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        const bool on = isChecked();
        kutu(g,
             r,
             12,
             on ? std::optional<QBrush>(cokRenkli(r, {m_chip.from, m_chip.to})) : std::nullopt);
        double x = r.left() + 14;
        if (!m_chip.icon.isNull()) {
            Icons::paint(g,
                         QRectF(x, r.top(), 14, r.height()),
                         m_chip.icon,
                         on ? QColor(Qt::white) : AppTheme::textGray(),
                         13);
            x += 20;
        }
        g.setFont(AppTypography::font(13, on ? 700 : 500));
        g.setPen(on ? QColor(Qt::white) : AppTheme::textBody());
        g.drawText(QRectF(x, r.top(), r.right() - x - 10, r.height()),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   m_chip.label);
    }

private:
    FiltreSheet::Chip m_chip;
};

// A footer button: plain, or filled with a gradient.
class FooterButton : public QAbstractButton
{
public:
    // An empty gradient list selects the plain look; with colours the button is filled and its
    // icon and text turn white.
    FooterButton(const QString &text,
                 const IconGlyph &icon,
                 QList<QColor> gradient,
                 QWidget *parent)
        : QAbstractButton(parent)
        , m_icon(icon)
        , m_gradient(std::move(gradient))
    {
        setText(text);
        setAccessibleName(text);
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(48);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        const bool filled = !m_gradient.isEmpty();
        kutu(g, r, 14, filled ? std::optional<QBrush>(cokRenkli(r, m_gradient)) : std::nullopt);
        const QColor fg = filled ? QColor(Qt::white) : AppTheme::textBody();
        g.setFont(AppTypography::font(14, 700));
        const int tw = QFontMetrics(g.font()).horizontalAdvance(text());
        // Centres icon and text as one block, where 22 is the 16 px icon box plus a 6 px gap. On a
        // 300 px wide button with a 100 px text, the icon starts at 150 - 61 = 89 and the text at
        // 111.
        const double x = r.center().x() - (tw + 22) / 2.0;
        Icons::paint(g, QRectF(x, r.top(), 16, r.height()), m_icon, fg, 14);
        g.setPen(fg);
        g.drawText(
            QRectF(x + 22, r.top(), tw + 2, r.height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }

private:
    IconGlyph m_icon;
    QList<QColor> m_gradient;
};
} // namespace

// The base class is initialised before m_config, so maxWidth and backdropAlpha are read while
// config is still whole; the move comes after. The functions in config must be set, since calling
// an empty std::function throws, and value is already called from here once there are chips.
FiltreSheet::FiltreSheet(QWidget *window, Config config)
    : BottomSheet(window, config.maxWidth, config.backdropAlpha)
    , m_config(std::move(config))
{
    setObjectName(QStringLiteral("filtreSheet"));
    QWidget *sheet = panel();
    sheet->setObjectName(QStringLiteral("filtrePanel"));
    sheet->setStyleSheet(
        QStringLiteral("#filtrePanel { background: %1; border-top-left-radius: 28px; "
                       "border-top-right-radius: 28px; }")
            .arg(AppTheme::css(AppTheme::surfaceColor())));
    auto *col = new QVBoxLayout(sheet);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    auto *header = new QWidget(sheet);
    m_header = header;
    header->setObjectName(QStringLiteral("filtreBaslik"));
    header->setAttribute(Qt::WA_StyledBackground);
    QStringList stops;
    // The style sheet counterpart of cokRenkli, with the same even spacing and the same special
    // case for one colour. name() gives the colour without its alpha.
    for (int k = 0; k < m_config.gradient.size(); ++k)
        stops << QStringLiteral("stop:%1 %2")
                     .arg(m_config.gradient.size() == 1
                              ? 0.0
                              : double(k) / (m_config.gradient.size() - 1))
                     .arg(m_config.gradient.at(k).name());
    // The header covers the top of the panel, so it has to repeat the panel's 28 px corner radius
    // or its square corners would show.
    header->setStyleSheet(QStringLiteral("#filtreBaslik { border-top-left-radius: 28px; "
                                         "border-top-right-radius: 28px; background: "
                                         "qlineargradient(x1:0, y1:0, x2:1, y2:1, %1); }")
                              .arg(stops.join(u", ")));
    auto *hv = new QVBoxLayout(header);
    hv->setContentsMargins(20, 10, 16, 16);
    hv->setSpacing(10);
    auto *handle = new QWidget(header);
    handle->setFixedSize(40, 4);
    handle->setStyleSheet(QStringLiteral("background: rgba(255,255,255,0.5); border-radius: 2px;"));
    hv->addWidget(handle, 0, Qt::AlignHCenter);
    auto *hh = new QHBoxLayout;
    hh->setSpacing(12);
    auto *tile = new QLabel(header);
    tile->setFixedSize(44, 44);
    tile->setAlignment(Qt::AlignCenter);
    tile->setPixmap(Icons::pixmap(Fa::sliders, 20, Qt::white, devicePixelRatioF()));
    tile->setStyleSheet(QStringLiteral("background: rgba(255,255,255,0.2); border-radius: 12px;"));
    hh->addWidget(tile);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(IlanSayfa::label(m_config.title, 18, 700, Qt::white, header));
    titles->addWidget(
        IlanSayfa::label(m_config.subtitle, 12, 400, QColor(255, 255, 255, 220), header));
    hh->addLayout(titles, 1);
    auto *kapat = new QToolButton(header);
    kapat->setObjectName(QStringLiteral("sheetKapat"));
    kapat->setIcon(Icons::icon(Fa::xmark, Qt::white));
    kapat->setToolTip(QStringLiteral("Kapat"));
    kapat->setAccessibleName(QStringLiteral("Kapat"));
    kapat->setFixedSize(36, 36);
    kapat->setCursor(Qt::PointingHandCursor);
    kapat->setStyleSheet(QStringLiteral("QToolButton { background: rgba(255,255,255,0.2); "
                                        "border: none; border-radius: 18px; }"));
    connect(kapat, &QToolButton::clicked, this, &FiltreSheet::close);
    m_close = kapat;
    hh->addWidget(kapat);
    hv->addLayout(hh);
    col->addWidget(header);

    auto *scroll = new QScrollArea(sheet);
    scroll->setFrameShape(QFrame::NoFrame);
    // The body follows the viewport's width, which lets the chips wrap to it; a horizontal scroll
    // bar is therefore not needed.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    auto *body = new QWidget(scroll);
    m_body = body;
    body->setObjectName(QStringLiteral("filtreGovde"));
    body->setStyleSheet(QStringLiteral("#filtreGovde { background: transparent; }"));
    auto *bv = new QVBoxLayout(body);
    bv->setContentsMargins(20, 18, 20, 10);
    bv->setSpacing(18);
    for (int b = 0; b < m_config.bolumler.size(); ++b) {
        const Bolum &bolum = m_config.bolumler.at(b);
        auto *section = new QWidget(body);
        auto *sv = new QVBoxLayout(section);
        sv->setContentsMargins(0, 0, 0, 0);
        sv->setSpacing(10);
        auto *th = new QHBoxLayout;
        th->setSpacing(8);
        auto *ic = new QLabel(section);
        ic->setFixedSize(28, 28);
        ic->setAlignment(Qt::AlignCenter);
        // Without gradient colours the section icons fall back to the theme's primary colour.
        const QColor accent = m_config.gradient.value(0, AppTheme::primary());
        ic->setPixmap(Icons::pixmap(bolum.icon, 13, accent, devicePixelRatioF()));
        ic->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px;")
                              .arg(AppTheme::css(withOpacity(accent, 0.12))));
        th->addWidget(ic);
        th->addWidget(IlanSayfa::label(bolum.title, 14, 700, AppTheme::textDark(), section), 1);
        sv->addLayout(th);
        auto *chips = new QWidget(section);
        auto *flow = new FlowLayout(chips, 8);
        flow->setContentsMargins(0, 0, 0, 0);
        for (const Chip &c : bolum.chips) {
            auto *chip = new GradientChip(c, chips);
            chip->setObjectName(QStringLiteral("chip_") + c.label);
            flow->addWidget(chip);
            // Qt has already toggled the checkable chip when clicked arrives, so refresh must
            // follow set: clicking the chosen chip would otherwise leave it unchecked even if the
            // caller kept the choice. The section index and value are captured by copy because the
            // loop variables are gone by then.
            connect(chip, &QAbstractButton::clicked, this, [this, b, value = c.value] {
                m_config.set(b, value);
                refresh();
            });
            m_chips.append({b, c.value, chip});
        }
        sv->addWidget(chips);
        bv->addWidget(section);
    }
    // Takes up spare height, so that few sections stay at the top instead of spreading out.
    bv->addStretch(1);
    scroll->setWidget(body);
    // The scroll area alone stretches, so header and footer keep their height and stay in view
    // while the sections scroll.
    col->addWidget(scroll, 1);

    auto *footer = new QWidget(sheet);
    m_footer = footer;
    auto *fh = new QHBoxLayout(footer);
    fh->setContentsMargins(20, 10, 20, 20);
    fh->setSpacing(10);
    m_clear = new FooterButton(QStringLiteral("Temizle"), Fa::rotateLeft, {}, footer);
    m_clear->setObjectName(QStringLiteral("sheetTemizle"));
    // Clearing leaves the sheet open and shows the caller's state after the reset; nothing is
    // applied until the other button is pressed.
    connect(m_clear, &QAbstractButton::clicked, this, [this] {
        m_config.clear();
        refresh();
    });
    fh->addWidget(m_clear, 2);
    // The stretch factors share the row 2 to 3: of 350 px left for the buttons, this one gets 210
    // and the clear button 140.
    m_apply = new FooterButton(
        QStringLiteral("Filtreleri Uygula"), Fa::check, m_config.gradient, footer);
    m_apply->setObjectName(QStringLiteral("sheetUygula"));
    connect(m_apply, &QAbstractButton::clicked, this, [this] {
        m_config.apply();
        close();
    });
    fh->addWidget(m_apply, 3);
    col->addWidget(footer);

    // Has to run after the chips are registered and before the sheet opens, so that it appears
    // with the caller's current choices marked.
    refresh();
    open();
}

// Checks each chip whose value equals its section's current one, so two chips with the same value
// in a section would light up together. setChecked does not emit clicked, hence this cannot call
// set again.
void FiltreSheet::refresh()
{
    for (const auto &[b, value, chip] : m_chips)
        chip->setChecked(m_config.value(b) == value);
}

// Returns the first chip registered for this section and value, or null when there is none.
QAbstractButton *FiltreSheet::chip(int bolum, const QString &value) const
{
    for (const auto &[b, v, chip] : m_chips)
        if (b == bolum && v == value)
            return chip;
    return nullptr;
}

// Asks for the height the content needs at this width, as the chips wrap into more rows on a
// narrow sheet, but takes at most 90% of what is available. Parts adding up to 576 get 576 out of
// 800, but 540 out of 600, and then the sections scroll.
int FiltreSheet::panelHeight(int width, int available) const
{
    const int wanted = m_header->sizeHint().height() + m_body->heightForWidth(width)
                       + m_footer->sizeHint().height() + 8;
    return std::min(wanted, int(available * 0.9));
}
