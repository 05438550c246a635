/*
 * Draws a live board: a bar with two counts above one line for each entry, in the order the list
 * arrives. Showing the view starts the polling in YarisState and hiding it stops the timer;
 * degisti() leads to ciz(), which redraws from the state's list. Lines belong to places and not to
 * students, so line i shows whoever stands at i in the latest list, and goster() has to refresh
 * everything that can differ between two students.
 */
#include "sorubankas_yaris_view.h"

#include "core/turkish_text.h"
#include "sorubankas_ui.h"
#include "sorubankas_yaris_state.h"
#include "theme/app_typography.h"
#include "widgets/app_shell.h"
#include "widgets/elided_label.h"
#include "widgets/icons/glyphs.h"
#include "widgets/icons/icon_label.h"
#include "widgets/progress_spinner.h"
#include "widgets/shell/avatar_circle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {
// Adds icon, text label and a gap to the row and returns the label still empty; setOzet() fills it
// on each draw. Only the exact text "Yarışan" gives the name yarisan, any other label gives
// tamamlayan.
QLabel *ozet(const IconGlyph &icon, const QString &label, QWidget *parent, QHBoxLayout *row)
{
    row->addWidget(new IconLabel(icon, 15, QColor(255, 255, 255, 220), parent));
    auto *l = new QLabel(parent);
    l->setObjectName(label == u"Yarışan" ? QStringLiteral("yarisan")
                                         : QStringLiteral("tamamlayan"));
    l->setTextFormat(Qt::RichText);
    l->setStyleSheet(QStringLiteral("color: white;"));
    row->addWidget(l);
    row->addSpacing(16);
    return l;
}

// The label is shown as rich text, hence the escaping. The bare number is also kept in the
// property "deger", where it can be read without taking the markup apart.
void setOzet(QLabel *l, const QString &label, int value)
{
    l->setText(label.toHtmlEscaped() + QStringLiteral(": <b>") + QString::number(value)
               + QStringLiteral("</b>"));
    l->setProperty("deger", value);
}
} // namespace

// One line of the board, updated in place on every poll.
class YarisSatiri : public QFrame
{
public:
    // Sets up the fixed parts only; texts, colours and the avatar come with the first goster().
    explicit YarisSatiri(QWidget *parent)
        : QFrame(parent)
    {
        setObjectName(QStringLiteral("yarisKart"));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(12, 8, 14, 8);
        row->setSpacing(10);
        m_place = new QLabel(this);
        m_place->setObjectName(QStringLiteral("yarisSira"));
        m_place->setMinimumWidth(30);
        m_place->setAlignment(Qt::AlignCenter);
        row->addWidget(m_place);
        AvatarCircle::Style style;
        style.diameter = 36;
        style.fill = QColor::fromRgba(0xFF5E35B1);
        m_avatarStyle = style;
        // An empty layout holds the avatar's place between the place number and the name, so an
        // avatar made or replaced later still lands there.
        m_avatarHost = new QHBoxLayout;
        m_avatarHost->setContentsMargins(0, 0, 0, 0);
        row->addLayout(m_avatarHost);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(1);
        m_name = new ElidedLabel(QString(), this);
        m_name->setFont(AppTypography::font(14, 700));
        texts->addWidget(m_name);
        m_state = new QLabel(this);
        m_state->setObjectName(QStringLiteral("yarisDurum"));
        texts->addWidget(m_state);
        row->addLayout(texts, 1);
        auto *right = new QVBoxLayout;
        right->setSpacing(1);
        m_puan = new QLabel(this);
        m_puan->setObjectName(QStringLiteral("yarisPuan"));
        m_puan->setAlignment(Qt::AlignRight);
        m_puan->setStyleSheet(QStringLiteral("color: #FF8F00; font-weight: 800; font-size: 15px;"));
        right->addWidget(m_puan);
        m_dogru = new QLabel(this);
        m_dogru->setAlignment(Qt::AlignRight);
        m_dogru->setStyleSheet(QStringLiteral("color: #43A047; font-size: 12px;"));
        right->addWidget(m_dogru);
        row->addLayout(right);
    }

    // Shows entry k at the zero-based place sira. It runs for every line on every poll, so the
    // costly parts, style sheets and avatar, are skipped when nothing about them changed.
    void goster(int sira, const Json &k)
    {
        const bool bitti = json::stringAt(k, "durum") == u"tamamlandi";
        // Places 0, 1 and 2 each have their own look; everything from the fourth place on shares
        // tier 3.
        const int tier = std::min(sira, 3);
        // Tier and finish make the key: an unfinished first place gives "00", a finished sixth
        // place "31". Moving from sixth to seventh keeps "31", so no style sheet is set again.
        const QString look = QString::number(tier) + (bitti ? u'1' : u'0');
        if (look != m_look) {
            // Style sheets only when the place tier or the finish changes.
            m_look = look;
            // Has entries for tiers 0 to 2 only, so it may be indexed only behind the tier < 3
            // test. These tints are drawn at alpha 40, the grey of the other places fully opaque.
            static constexpr QRgb kTints[] = {0xFFFFC107, 0xFF9E9E9E, 0xFFCD7F32};
            const QColor tint
                = tier < 3 ? QColor::fromRgba(kTints[tier]) : QColor(0xF3, 0xF4, 0xF6);
            setStyleSheet(
                QStringLiteral("#yarisKart { background: rgba(%1, %2, %3, %4); border: %5; "
                               "border-radius: 14px; }")
                    .arg(tint.red())
                    .arg(tint.green())
                    .arg(tint.blue())
                    .arg(tier < 3 ? 40 : 255)
                    .arg(bitti ? QStringLiteral("2px solid #43A047")
                               : QStringLiteral("1px solid #E5E7EB")));
            m_place->setStyleSheet(
                QStringLiteral("font-size: %1px; font-weight: 800; color: #374151;")
                    .arg(tier < 3 ? 22 : 16));
            m_state->setStyleSheet(bitti ? QStringLiteral("color: #2E7D32; font-size: 12px;")
                                         : QStringLiteral("color: #6B7280; font-size: 12px;"));
        }
        m_place->setText(SorubankasYarisView::siraMetni(sira));
        const QString name = json::stringAt(k, "ogrenci_ad");
        const QString photo = json::stringAt(k, "foto_url");
        const QString letter
            = name.isEmpty() ? QStringLiteral("?") : TurkishText::upper(name.left(1));
        // A new avatar is made only for another photo or letter. The letter last used is kept in
        // the property "harf" for this comparison.
        if (!m_avatar || m_avatar->photoUrl() != photo
            || m_avatar->property("harf").toString() != letter) {
            // Deleting a widget also takes it out of its layout, so the host never holds two
            // avatars. On the first call the pointer is null and the delete does nothing.
            delete m_avatar;
            m_avatarStyle.letter = letter;
            m_avatar = new AvatarCircle(photo, m_avatarStyle, this);
            m_avatar->setProperty("harf", letter);
            m_avatarHost->addWidget(m_avatar);
        }
        m_name->setText(name);
        m_state->setText(bitti ? QStringLiteral("✓ Bitirdi")
                               : QString::number(json::intAt(k, "cevaplanan"))
                                     + QStringLiteral(" soru cevapladı"));
        // Rounded to whole points, halves away from zero: 12.5 reads "13 P".
        m_puan->setText(QString::number(std::llround(json::doubleAt(k, "alinan_puan")))
                        + QStringLiteral(" P"));
        m_dogru->setText(QString::number(json::intAt(k, "dogru")) + QStringLiteral(" ✓"));
    }

private:
    // Starts empty, which no two-character key equals, so the first goster() always sets the style
    // sheets.
    QString m_look;
    QLabel *m_place;
    AvatarCircle::Style m_avatarStyle;
    QHBoxLayout *m_avatarHost;
    AvatarCircle *m_avatar = nullptr;
    ElidedLabel *m_name;
    QLabel *m_state;
    QLabel *m_puan;
    QLabel *m_dogru;
};

// The state object is a child of the view and is destroyed with it. Nothing is polled from here;
// that begins when the view is shown.
SorubankasYarisView::SorubankasYarisView(qint64 atamaId,
                                         const QString &baslik,
                                         std::chrono::milliseconds aralik,
                                         QWidget *parent)
    : QWidget(parent)
    , m_state(new YarisState(atamaId, aralik, this))
    , m_stack(new QStackedWidget)
{
    setObjectName(QStringLiteral("sorubankasYarisView"));
    // Becomes page 0 and the board added further down page 1; ciz() selects them by these numbers.
    m_stack->addWidget(SB::loadingPage());

    auto *page = new QWidget;
    auto *pc = new QVBoxLayout(page);
    pc->setContentsMargins(0, 0, 0, 0);
    pc->setSpacing(0);
    auto *bar = new QFrame(page);
    bar->setObjectName(QStringLiteral("yarisOzet"));
    bar->setStyleSheet(QStringLiteral("#yarisOzet { background: #311B92; }"));
    auto *br = new QHBoxLayout(bar);
    br->setContentsMargins(16, 10, 16, 10);
    m_yarisan = ozet(Fa::users, QStringLiteral("Yarışan"), bar, br);
    m_tamamlayan = ozet(Fa::circleCheck, QStringLiteral("Tamamlayan"), bar, br);
    br->addStretch(1);
    br->addWidget(new ProgressSpinner(14, QColor::fromRgba(0xFFFFC107), bar));
    auto *live = new QLabel(QStringLiteral("CANLI"), bar);
    live->setStyleSheet(QStringLiteral("color: #FFC107; font-weight: 800; letter-spacing: 1px;"));
    br->addWidget(live);
    pc->addWidget(bar);
    // The board: one line per student, updated in place on every poll.
    m_tahta = new QWidget;
    m_tahta->setObjectName(QStringLiteral("yarisTahta"));
    m_tahtaColumn = new QVBoxLayout(m_tahta);
    m_tahtaColumn->setContentsMargins(16, 12, 16, 16);
    m_tahtaColumn->setSpacing(8);
    // Stays in the column for the whole life of the board; ciz() only shows or hides it.
    m_bos = new QLabel(QStringLiteral("Henüz yarışçı yok"), m_tahta);
    m_bos->setObjectName(QStringLiteral("yarisBos"));
    m_bos->setAlignment(Qt::AlignCenter);
    m_bos->setStyleSheet(
        QStringLiteral("color: %1; font-size: 15px; padding: 40px;").arg(SB::css(SB::kSecondary)));
    m_tahtaColumn->addWidget(m_bos);
    // The stretch has to remain the last item: it keeps a short board at the top, and ciz() counts
    // on it when inserting lines.
    m_tahtaColumn->addStretch(1);
    pc->addWidget(SB::scrollArea(m_tahta, page), 1);
    m_stack->addWidget(page);

    AppShell::fill(this,
                   {baslik,
                    {QStringLiteral("Soru Bankası"), QStringLiteral("Yarış")},
                    UserRole::kurum,
                    m_stack,
                    {},
                    nullptr,
                    true,
                    nullptr});
    connect(m_state, &YarisState::degisti, this, &SorubankasYarisView::ciz);
    // The state starts out as loading, so this first draw selects the spinner page.
    ciz();
}

void SorubankasYarisView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // start() polls at once, so a view shown again does not wait a full interval for new
    // standings. With the timer already running the call does nothing.
    m_state->start();
}

void SorubankasYarisView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Ends the ticks but not a poll under way; its reply is still stored and drawn while the view
    // is hidden.
    m_state->stop();
}

// Turns the zero-based place into what is displayed: medals for 0 to 2, then the counted place, so
// 3 gives "4".
QString SorubankasYarisView::siraMetni(int sira)
{
    switch (sira) {
    case 0:
        return QStringLiteral("🥇");
    case 1:
        return QStringLiteral("🥈");
    case 2:
        return QStringLiteral("🥉");
    default:
        return QString::number(sira + 1);
    }
}

void SorubankasYarisView::ciz()
{
    // Also true again after a change of assignment. The old lines are left as they are, hidden
    // behind the spinner page, and reused by the next draw.
    if (m_state->yukleniyor()) {
        m_stack->setCurrentIndex(0);
        return;
    }
    m_stack->setCurrentIndex(1);
    const QList<Json> &list = m_state->kayitlar();
    setOzet(m_yarisan, QStringLiteral("Yarışan"), int(list.size()));
    setOzet(m_tamamlayan, QStringLiteral("Tamamlayan"), m_state->tamamlayan());
    m_bos->setVisible(list.isEmpty());
    // Lines are kept and updated in place; only a change of count adds or
    // removes some.
    while (m_satirlar.size() > list.size())
        delete m_satirlar.takeLast();
    for (int i = 0; i < list.size(); ++i) {
        // Lines are added one at a time in step with i, so i never exceeds the number of lines and
        // at(i) below is valid.
        if (i == m_satirlar.size()) {
            auto *line = new YarisSatiri(m_tahta);
            // Inserts just before the stretch. With the empty text, three lines and the stretch
            // the count is 5, so the new line goes in at 4, after the third.
            m_tahtaColumn->insertWidget(m_tahtaColumn->count() - 1, line);
            m_satirlar.append(line);
        }
        m_satirlar.at(i)->goster(i, list.at(i));
    }
}

// Makes a single line outside the board. It is not in m_satirlar, so polls do not update it, and
// it belongs to the given parent or, without one, to the caller.
QWidget *SorubankasYarisView::kart(int sira, const Json &k, QWidget *parent)
{
    auto *line = new YarisSatiri(parent);
    line->goster(sira, k);
    return line;
}
