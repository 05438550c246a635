/*
 * Builds a bottom sheet of filter chips whose selected state comes from the owner's hooks. The
 * constructor lays out header, scrolling sections and footer, fills m_chips, then calls refresh()
 * and opens the sheet. A chip click goes to Hooks::set, and refresh() then asks Hooks::value which
 * chips to check, so the sheet shows what the owner accepted. All four hooks must be callable,
 * value already during construction, and whatever they capture has to outlive the sheet.
 */
#include "danisman_filtre_sheet.h"

#include "modules/danisman/views/pages/danisman_ui.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/flow_layout.h"
#include "widgets/icons/icons.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct ChipData
{
    QString label;
    // Passed to Hooks::set and compared with Hooks::value; this, not the label, identifies the
    // choice within its section.
    QString value;
    IconGlyph icon;
    // Both ends carry full alpha, as QColor::fromRgba() keeps the alpha byte: 0xFF607D8B is
    // opaque, 0x00607D8B would be invisible.
    QRgb from;
    QRgb to;
};

constexpr QRgb kGreyFrom = 0xFF607D8B;
constexpr QRgb kGreyTo = 0xFF90A4AE;

// One selectable chip: filled with its gradient when selected.
class GradientChip : public QAbstractButton
{
public:
    GradientChip(const ChipData &data, QWidget *parent)
        : QAbstractButton(parent)
        , m_data(data)
    {
        setText(data.label);
        setCheckable(true);
        // Qt must not enforce a single choice here; refresh() decides which chip of a section is
        // checked.
        setAutoExclusive(false);
        setCursor(Qt::PointingHandCursor);
        // "Tümü" occurs in three sections, so this name does not single out a chip; chip()
        // searches by section and value instead.
        setObjectName(QStringLiteral("chip_") + data.label);
        setAccessibleName(data.label);
    }
    QSize sizeHint() const override
    {
        // Measured in the bold weight of the checked state, so selecting a chip does not clip its
        // label. A 50 px label with an icon gives 50 + 28 + 20 = 98; paintEvent() starts the text
        // at 34 and keeps 10 on the right, leaving 54.
        const QFontMetrics fm(AppTypography::font(13, 700));
        return QSize(fm.horizontalAdvance(m_data.label) + 28 + (m_data.icon.isNull() ? 0 : 20), 36);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        g.setRenderHint(QPainter::Antialiasing);
        // The inset keeps the outline inside the widget and leaves a strip below for the shadow,
        // which is shifted down by 1.5.
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -2);
        QPainterPath path;
        path.addRoundedRect(r, 12, 12);
        const bool on = isChecked();
        if (on) {
            QPainterPath shadow;
            shadow.addRoundedRect(r.translated(0, 1.5), 12, 12);
            g.fillPath(shadow, withOpacity(QColor::fromRgba(m_data.from), 0.25));
            QLinearGradient lg(r.topLeft(), r.bottomRight());
            lg.setColorAt(0, QColor::fromRgba(m_data.from));
            lg.setColorAt(1, QColor::fromRgba(m_data.to));
            g.fillPath(path, lg);
        } else {
            g.fillPath(path, AppTheme::backgroundColor());
            g.setPen(QPen(AppTheme::dividerColor(), 1));
            g.drawPath(path);
        }
        const QColor ink = on ? QColor(Qt::white) : AppTheme::textGray();
        int x = 14;
        // With an icon the text moves from 14 to 34: 14 px for the icon and a gap of 6.
        if (!m_data.icon.isNull()) {
            Icons::paint(g, QRectF(x, 0, 14, height()), m_data.icon, ink, 13);
            x += 20;
        }
        g.setFont(AppTypography::font(13, on ? 700 : 500));
        g.setPen(on ? QColor(Qt::white) : AppTheme::textBody());
        g.drawText(QRect(x, 0, width() - x - 10, height() - 1),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   m_data.label);
    }

private:
    ChipData m_data;
};

QList<ChipData> chipsOf(DanismanFiltreSheet::Bolum bolum)
{
    using B = DanismanFiltreSheet::Bolum;
    switch (bolum) {
    // The neutral category is the word "Tümü" itself, whereas the meeting and approval sections
    // use an empty value; the owner's hooks must return exactly these strings for the chip to
    // light up.
    case B::kategori:
        return {{"Tümü", "Tümü", {}, 0xFF005DA9, 0xFF00AEEF},
                {"Eğitim", "Eğitim", Fa::graduationCap, 0xFF7B1FA2, 0xFFAB47BC},
                {"Kariyer", "Kariyer", Fa::briefcase, 0xFFE65100, 0xFFFF8F00},
                {"Psikoloji", "Psikoloji", Fa::brain, 0xFFAD1457, 0xFFE91E63},
                {"Aile", "Aile", Fa::peopleRoof, 0xFF2E7D32, 0xFF66BB6A},
                {"Çocuk", "Çocuk", Fa::child, 0xFF00838F, 0xFF26C6DA}};
    case B::gorusme:
        return {{"Tümü", "", {}, kGreyFrom, kGreyTo},
                {"Online", "online", Fa::video, 0xFF00897B, 0xFF4DB6AC},
                {"Yüz Yüze", "yuzyuze", Fa::handshake, 0xFF3949AB, 0xFF7986CB}};
    case B::onay:
        return {{"Tümü", "", {}, kGreyFrom, kGreyTo},
                {"Onaylı", "onaylandi", Fa::check, 0xFF2E7D32, 0xFF66BB6A},
                {"Beklemede", "beklemede", Fa::clock, 0xFFE65100, 0xFFFFA726}};
    case B::siralama:
        return {{"Varsayılan", "varsayilan", {}, kGreyFrom, kGreyTo},
                {"Puana Göre", "puan", Fa::star, 0xFFFF8F00, 0xFFFFCA28},
                {"Deneyime Göre", "deneyim", Fa::medal, 0xFF3949AB, 0xFF7986CB},
                {"Ücrete Göre", "ucret", Fa::moneyBill, 0xFF2E7D32, 0xFF66BB6A}};
    }
    // Reached only by a value outside the enum; the section then has no chips.
    return {};
}

QWidget *sectionTitle(const IconGlyph &icon, const QString &title, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 6, 0, 0);
    h->setSpacing(8);
    auto *badge = new QLabel(row);
    badge->setFixedSize(26, 26);
    badge->setAlignment(Qt::AlignCenter);
    // Rendered at the widget's pixel ratio, so the glyph stays sharp on scaled displays.
    badge->setPixmap(Icons::pixmap(icon, 12, DanismanUi::blue(), row->devicePixelRatioF()));
    badge->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px;")
                             .arg(AppTheme::css(withOpacity(DanismanUi::blue(), 0.10))));
    h->addWidget(badge);
    auto *label = new QLabel(title, row);
    label->setFont(AppTypography::font(14, 700));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::textDark())));
    h->addWidget(label, 1);
    return row;
}
} // namespace

DanismanFiltreSheet::DanismanFiltreSheet(QWidget *window, Hooks hooks)
    : BottomSheet(window, 720, 90)
    , m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("filtreSheet"));
    QWidget *sheet = panel();
    sheet->setObjectName(QStringLiteral("filtrePanel"));
    // The id selector confines background and rounding to the panel; a bare rule would also apply
    // to the child widgets.
    sheet->setStyleSheet(QStringLiteral("#filtrePanel { background: %1; border-top-left-radius: "
                                        "24px; border-top-right-radius: 24px; }")
                             .arg(AppTheme::css(AppTheme::surfaceColor())));
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Header band
    auto *band = new QWidget(sheet);
    band->setObjectName(QStringLiteral("filtreBaslik"));
    band->setAttribute(Qt::WA_StyledBackground);
    band->setStyleSheet(QStringLiteral(
        "#filtreBaslik { border-top-left-radius: 24px; border-top-right-radius: 24px; background: "
        "qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #005DA9, stop:0.5 #00AEEF, stop:1 "
        "#4FC3F7); } QLabel { background: transparent; color: white; }"));
    auto *bandColumn = new QVBoxLayout(band);
    bandColumn->setContentsMargins(20, 10, 16, 16);
    auto *handle = new QWidget(band);
    handle->setFixedSize(40, 4);
    handle->setStyleSheet(QStringLiteral("background: rgba(255,255,255,0.5); border-radius: 2px;"));
    bandColumn->addWidget(handle, 0, Qt::AlignHCenter);
    auto *bandRow = new QHBoxLayout;
    bandRow->setSpacing(12);
    auto *icon = new QLabel(band);
    icon->setFixedSize(40, 40);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(Icons::pixmap(Fa::sliders, 16, Qt::white, devicePixelRatioF()));
    icon->setStyleSheet(QStringLiteral("background: rgba(255,255,255,0.2); border-radius: 12px;"));
    bandRow->addWidget(icon);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *title = new QLabel(QStringLiteral("Detaylı Filtre"), band);
    title->setFont(AppTypography::font(18, 800));
    texts->addWidget(title);
    auto *subtitle = new QLabel(QStringLiteral("Aradığınız danışmanı hızla bulun"), band);
    subtitle->setFont(AppTypography::font(12, 400));
    texts->addWidget(subtitle);
    bandRow->addLayout(texts, 1);
    auto *closeButton = new QToolButton(band);
    closeButton->setObjectName(QStringLiteral("filtreKapat"));
    closeButton->setFixedSize(34, 34);
    closeButton->setIcon(Icons::icon(Fa::xmark, Qt::white));
    closeButton->setToolTip(QStringLiteral("Kapat"));
    closeButton->setAccessibleName(QStringLiteral("Kapat"));
    closeButton->setCursor(Qt::PointingHandCursor);
    closeButton->setStyleSheet(
        QStringLiteral("QToolButton { background: rgba(255,255,255,0.2); border: none; "
                       "border-radius: 17px; }"));
    // Closing this way calls no hook: choices made so far have already gone through Hooks::set,
    // but Hooks::apply is not run.
    connect(closeButton, &QToolButton::clicked, this, &DanismanFiltreSheet::close);
    bandRow->addWidget(closeButton);
    bandColumn->addLayout(bandRow);
    column->addWidget(band);

    // Sections
    auto *scroll = new QScrollArea(sheet);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { "
                                         "background: transparent; }"));
    // Created without a parent because setWidget() below takes ownership.
    auto *body = new QWidget;
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(20, 14, 20, 8);
    bodyColumn->setSpacing(10);
    const std::tuple<Bolum, IconGlyph, QString> sections[] = {
        {Bolum::kategori, Fa::tag, QStringLiteral("Kategori")},
        {Bolum::gorusme, Fa::video, QStringLiteral("Görüşme Tipi")},
        {Bolum::onay, Fa::circleCheck, QStringLiteral("Onay Durumu")},
        {Bolum::siralama, Fa::sort, QStringLiteral("Sıralama")},
    };
    for (const auto &[bolum, glyph, text] : sections) {
        bodyColumn->addWidget(sectionTitle(glyph, text, body));
        auto *chips = new QWidget(body);
        auto *flow = new FlowLayout(chips, 8);
        flow->setContentsMargins(0, 0, 0, 0);
        for (const ChipData &data : chipsOf(bolum)) {
            auto *chip = new GradientChip(data, chips);
            // refresh() and chip() read the value back from this property, so the name must match
            // in all three places.
            chip->setProperty("value", data.value);
            flow->addWidget(chip);
            m_chips.append({bolum, chip});
            // Copies, since the lambda outlives the loop: data refers into the temporary list, and
            // a structured binding cannot be captured by a lambda before C++20.
            const Bolum b = bolum;
            const QString value = data.value;
            // Uses clicked rather than toggled: setChecked() in refresh() emits toggled but not
            // clicked, so no loop arises. Qt has already flipped the chip by then; clicking the
            // selected "online" unchecks it, and refresh() checks it again if the owner still
            // reports "online".
            connect(chip, &QAbstractButton::clicked, this, [this, b, value] {
                m_hooks.set(b, value);
                refresh();
            });
        }
        bodyColumn->addWidget(chips);
    }
    scroll->setWidget(body);
    column->addWidget(scroll, 1);

    // Footer
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(20, 10, 20, 18);
    footer->setSpacing(12);
    auto *clear = new QPushButton(
        Icons::icon(Fa::rotateLeft, AppTheme::textBody()), QStringLiteral("Temizle"), sheet);
    clear->setObjectName(QStringLiteral("filtreTemizle"));
    clear->setMinimumHeight(48);
    clear->setCursor(Qt::PointingHandCursor);
    clear->setFont(AppTypography::font(14, 600));
    clear->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; color: %1; border: "
                       "1.5px solid %2; border-radius: 14px; }")
            .arg(AppTheme::css(AppTheme::textBody()), AppTheme::css(AppTheme::dividerColor())));
    connect(clear, &QPushButton::clicked, this, [this] {
        // The sheet stays open; refresh() shows whatever values the owner has after clearing.
        m_hooks.clear();
        refresh();
    });
    footer->addWidget(clear, 2);
    auto *apply = new QPushButton(
        Icons::icon(Fa::check, Qt::white), QStringLiteral("Filtreleri Uygula"), sheet);
    apply->setObjectName(QStringLiteral("filtreUygula"));
    apply->setMinimumHeight(48);
    apply->setCursor(Qt::PointingHandCursor);
    apply->setFont(AppTypography::font(14, 700));
    apply->setDefault(true);
    apply->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; border: none; border-radius: 14px; background: "
        "qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #005DA9, stop:1 #00AEEF); }"));
    connect(apply, &QPushButton::clicked, this, [this] {
        // Applied first, so the owner's hook runs before the sheet starts to close.
        m_hooks.apply();
        close();
    });
    footer->addWidget(apply, 3);
    column->addLayout(footer);

    // Needs the finished m_chips; done before open() so that the sheet appears with the current
    // choices.
    refresh();
    open();
}

void DanismanFiltreSheet::refresh()
{
    // The hook is asked once per chip. A value that no chip carries leaves its section without a
    // selection, for example "reddedildi" under the approval state.
    for (const auto &[bolum, chip] : m_chips)
        chip->setChecked(chip->property("value").toString() == m_hooks.value(bolum));
}

QAbstractButton *DanismanFiltreSheet::chip(Bolum bolum, const QString &value) const
{
    // The section is compared too, because an empty value occurs in two of them. Callers must
    // handle nullptr when nothing matches.
    for (const auto &[b, chip] : m_chips)
        if (b == bolum && chip->property("value").toString() == value)
            return chip;
    return nullptr;
}

int DanismanFiltreSheet::panelHeight(int, int available) const
{
    // Content height plus 40, but at most the available height minus 24: with 800 available, a
    // hint of 500 gives 540 and a hint of 900 gives 776. The scroll area, the only stretching row,
    // absorbs the shortage.
    return std::min(panel()->sizeHint().height() + 40, available - 24);
}
