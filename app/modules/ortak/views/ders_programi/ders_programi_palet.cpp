/*
 * Builds the topic palette: level chips, the subjects of the chosen level, and the topics of the
 * chosen subject as chips that can be dragged onto a day. The choice is kept in
 * DersProgramiDurumu: a click calls paletDuzeySec or paletDersSec, and subscriptions rebuild the
 * parts that depend on the changed value. Each rebuild empties its container and fills it again
 * from the state, so it needs only the layouts made in the constructor. A KonuChip holds a block
 * template and starts its drag through BlokSurukle, with the same payload format as a placed
 * block.
 */
#include "ders_programi_palet.h"

#include "modules/ortak/views/danisman/danisman_ui.h"
#include "ders_programi_hafta.h"
#include "modules/ortak/services/ders_programi_durumu.h"
#include "modules/ortak/services/duzey_katalog.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/flow_layout.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>

namespace {
QLabel *note(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("paletNotu"));
    label->setFont(AppTypography::font(12, 500));
    label->setStyleSheet(
        QStringLiteral("color: %1; padding: 6px 2px;").arg(AppTheme::textGray().name()));
    return label;
}

void clear(QWidget *box)
{
    // The box must already have a layout. The layout itself stays, and the rebuild methods go on
    // to fill it.
    AtlasUi::clearLayout(box->layout());
}
} // namespace

// The template is made once from the three names and never updated; another subject or level gets
// new chips from rebuildTopics.
KonuChip::KonuChip(const QString &konu, const QString &ders, const QString &duzey, QWidget *parent)
    : QWidget(parent)
    , m_sablon(DersProgramiDurumu::sablon(ders, konu, duzey))
{
    setObjectName(QStringLiteral("konuChip"));
    setCursor(Qt::OpenHandCursor);
    setToolTip(QStringLiteral("Sürükleyip bir güne bırakın"));
    setAccessibleName(ders + QStringLiteral(" · ") + konu);
    setFixedHeight(44);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize KonuChip::sizeHint() const
{
    return QSize(240, 44);
}

void KonuChip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The colour number is read as in blokRengi, with the alpha in the top byte.
    const QColor c = QColor::fromRgba(QRgb(quint32(m_sablon.renk)));
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    p.fillPath(path, withOpacity(c, AppTheme::isDark() ? 0.22 : 0.10));
    p.setPen(QPen(withOpacity(c, 0.35), 1));
    p.drawPath(path);
    p.fillRect(QRectF(6, 8, 3, height() - 16), c);
    // Leaves 16 on the left for the colour bar and 30 on the right for the grip, so a chip 240
    // wide has 194 for text.
    const int textW = width() - 16 - 30;
    const QFont ders = AppTypography::font(11, 700);
    p.setFont(ders);
    p.setPen(c);
    p.drawText(QRect(16, 5, textW, 15),
               Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(ders).elidedText(m_sablon.ders, Qt::ElideRight, textW));
    const QFont konu = AppTypography::font(13, 600);
    p.setFont(konu);
    p.setPen(AppTheme::textDark());
    p.drawText(QRect(16, 21, textW, 18),
               Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(konu).elidedText(m_sablon.konu, Qt::ElideRight, textW));
    Icons::paint(
        p, QRectF(width() - 28, 0, 20, height()), Fa::gripVertical, withOpacity(c, 0.7), 14);
}

void KonuChip::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_pressAt = event->position().toPoint();
    }
}

void KonuChip::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed
        || (event->position().toPoint() - m_pressAt).manhattanLength()
               < QApplication::startDragDistance())
        return;
    // Reset before the blocking call, so that the finished drag leaves no press behind from which
    // the next move could start another.
    m_pressed = false;
    // The picture is 240 wide however far the layout has stretched the chip: one 320 wide is
    // scaled by 0.75, and a grab at x = 100 holds the picture at 75.
    BlokSurukle::baslat(this, m_sablon, m_pressAt, 240);
}

void KonuChip::mouseReleaseEvent(QMouseEvent *)
{
    // A press released without a drag does nothing, as a topic has no tap action.
    m_pressed = false;
}

DersProgramiPalet::DersProgramiPalet(DersProgramiDurumu &durum, bool narrow, QWidget *parent)
    : QWidget(parent)
    , m_durum(durum)
    , m_narrow(narrow)
{
    setObjectName(QStringLiteral("konuPaleti"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);
    auto *head = new QHBoxLayout;
    auto *title = new QLabel(QStringLiteral("Konu Paleti"), this);
    title->setFont(AppTypography::font(15, 700));
    title->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::textDark().name()));
    head->addWidget(title);
    head->addStretch();
    auto *hint = new QLabel(QStringLiteral("Sürükle → Bırak"), this);
    hint->setFont(AppTypography::font(11, 600));
    hint->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::textGray().name()));
    head->addWidget(hint);
    column->addLayout(head);

    // Made without a parent, because setWidget below hands it to the scroll area; m_topics is
    // treated the same way.
    m_levels = new QWidget;
    auto *levelRow = new QHBoxLayout(m_levels);
    levelRow->setContentsMargins(0, 0, 0, 4);
    levelRow->setSpacing(6);
    auto *levelScroll = new QScrollArea(this);
    levelScroll->setObjectName(QStringLiteral("duzeyler"));
    levelScroll->setWidget(m_levels);
    levelScroll->setWidgetResizable(true);
    levelScroll->setFrameShape(QFrame::NoFrame);
    levelScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    levelScroll->setFixedHeight(44);
    // The second selector reaches through the viewport to the content widget, so neither of them
    // covers the panel painted in paintEvent.
    levelScroll->setStyleSheet(QStringLiteral(
        "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    column->addWidget(levelScroll);

    m_subjects = new QWidget(this);
    m_subjects->setObjectName(QStringLiteral("dersler"));
    new FlowLayout(m_subjects, 6);
    column->addWidget(m_subjects);

    m_topics = new QWidget;
    m_topics->setObjectName(QStringLiteral("konular"));
    auto *topicColumn = new QVBoxLayout(m_topics);
    topicColumn->setContentsMargins(0, 0, 4, 0);
    topicColumn->setSpacing(6);
    m_topicScroll = new QScrollArea(this);
    m_topicScroll->setWidget(m_topics);
    m_topicScroll->setWidgetResizable(true);
    m_topicScroll->setFrameShape(QFrame::NoFrame);
    m_topicScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_topicScroll->setStyleSheet(QStringLiteral(
        "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    // Narrow: at most 220 high, scrolling inside that height.
    if (narrow)
        m_topicScroll->setFixedHeight(220);
    m_topicScroll->verticalScrollBar()->setStyleSheet(AppTheme::scrollBarStyleSheet(
        Qt::transparent, AppTheme::dividerColor(), AppTheme::textLight(), AppTheme::textGray()));
    // In the wide form the topics take the height left over; in the narrow form the height is
    // fixed, so they get no stretch.
    column->addWidget(m_topicScroll, narrow ? 0 : 1);

    // Each subscription rebuilds just what depends on its value. The student's level affects the
    // list of levels, the palette level affects all three parts, and the subject affects the
    // topics and also the subject chips, whose selected look is set only when they are created.
    durum.ogrenciDuzey.subscribe(this, [this] { rebuildLevels(); });
    durum.paletDuzey.subscribe(this, [this] {
        rebuildLevels();
        rebuildSubjects();
        rebuildTopics();
    });
    durum.paletDers.subscribe(this, [this] {
        rebuildSubjects();
        rebuildTopics();
    });
    // The first fill from the present state; it needs the three containers and m_topicScroll to
    // exist.
    rebuildLevels();
    rebuildSubjects();
    rebuildTopics();
}

QList<KonuChip *> DersProgramiPalet::konular() const
{
    return m_topics->findChildren<KonuChip *>();
}

void DersProgramiPalet::rebuildLevels()
{
    clear(m_levels);
    for (const QString &level : m_durum.paletDuzeyleri()) {
        auto *chip = new AtlasChip(level, level == m_durum.paletDuzey(), m_levels);
        chip->setObjectName(QStringLiteral("duzeyChip"));
        // level is captured by value, since the loop's reference is gone by the time of a click.
        // The handler changes only the state; the new selection shows after the rebuild.
        connect(chip, &QPushButton::clicked, this, [this, level] { m_durum.paletDuzeySec(level); });
        m_levels->layout()->addWidget(chip);
    }
    // The cast relies on the constructor having given m_levels a QHBoxLayout. The stretch goes in
    // after the chips, so it keeps them to the left.
    static_cast<QHBoxLayout *>(m_levels->layout())->addStretch();
}

void DersProgramiPalet::rebuildSubjects()
{
    clear(m_subjects);
    const QString level = m_durum.paletDuzey();
    const QStringList subjects = DuzeyKatalog::dersAdlari(level);
    // A level for which the catalogue lists no subjects gets the same note as no level at all.
    if (level.isEmpty() || subjects.isEmpty()) {
        m_subjects->layout()->addWidget(note(QStringLiteral("Önce bir düzey seçin"), m_subjects));
        return;
    }
    for (const QString &subject : subjects) {
        auto *chip = new AtlasChip(subject, subject == m_durum.paletDers(), m_subjects);
        chip->setObjectName(QStringLiteral("dersChip"));
        connect(
            chip, &QPushButton::clicked, this, [this, subject] { m_durum.paletDersSec(subject); });
        m_subjects->layout()->addWidget(chip);
    }
}

void DersProgramiPalet::rebuildTopics()
{
    auto *column = static_cast<QVBoxLayout *>(m_topics->layout());
    // The old topics go before any early return, so none of an earlier level remain when the list
    // is hidden. The column pointer stays usable, as only the layout's contents are cleared.
    clear(m_topics);
    const QString level = m_durum.paletDuzey();
    // Without a level the whole topic area disappears, and the note in the subject row tells the
    // user what to do.
    m_topicScroll->setVisible(!level.isEmpty());
    if (level.isEmpty())
        return;
    // The narrow form needs only 40 for the single note, and goes back to 220 once a subject is
    // chosen.
    if (m_narrow)
        m_topicScroll->setFixedHeight(m_durum.paletDers().isEmpty() ? 40 : 220);
    if (m_durum.paletDers().isEmpty()) {
        column->addWidget(note(QStringLiteral("Bir ders seçin"), m_topics));
    } else {
        // Level and subject go into each chip along with the topic, so a dropped template needs
        // nothing more from the palette.
        for (const QString &topic : DuzeyKatalog::konular(level, m_durum.paletDers()))
            column->addWidget(new KonuChip(topic, m_durum.paletDers(), level, m_topics));
    }
    // Keeps a short list at the top instead of spreading it over the height of the area.
    column->addStretch();
}

void DersProgramiPalet::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // Inset by half a pixel so that the one pixel border is drawn sharp and not cut off at the
    // widget's edge.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    p.fillPath(path, AppTheme::surfaceColor());
    p.setPen(QPen(AppTheme::dividerColor(), 1));
    p.drawPath(path);
}
