#include "kesfet_kartlari.h"

#include "core/navigation/ui_animations.h"
#include "modules/danisman/views/danisman_glyphs.h"
#include "modules/danisman/views/pages/danisman_page.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/elided_label.h"
#include "widgets/flow_layout.h"

#include <QEasingCurve>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace KesfetIcerik {
namespace {
Gradyan g(QRgb from, QRgb to)
{
    return {QColor::fromRgb(from), QColor::fromRgb(to)};
}
} // namespace

const QList<TrendKonu> &trendKonular()
{
    static const QList<TrendKonu> list{
        {QStringLiteral("Sınav Stresi ile Başa Çıkma"), QStringLiteral("Eğitim"), Fa::graduationCap,
         g(0x667EEA, 0x764BA2)},
        {QStringLiteral("Çocuklarda Özgüven"), QStringLiteral("Çocuk Gelişimi"), Fa::child,
         g(0x11998E, 0x38EF7D)},
        {QStringLiteral("İş Hayatında Motivasyon"), QStringLiteral("Kariyer"), Fa::briefcase,
         g(0xF093FB, 0xF5576C)},
        {QStringLiteral("Aile İçi İletişim"), QStringLiteral("Aile"), DanismanGlyph::family,
         g(0x4FACFE, 0x00F2FE)},
    };
    return list;
}

const QList<Kategori> &kategoriler()
{
    static const QList<Kategori> list{
        {DanismanGlyph::brain, QStringLiteral("Psikoloji"), g(0x667EEA, 0x764BA2)},
        {Fa::graduationCap, QStringLiteral("Eğitim"), g(0x11998E, 0x38EF7D)},
        {Fa::briefcase, QStringLiteral("Kariyer"), g(0xF58220, 0xFF9800)},
        {DanismanGlyph::family, QStringLiteral("Aile"), g(0xA18CD1, 0xFBC2EB)},
        {Fa::child, QStringLiteral("Çocuk"), g(0x4FACFE, 0x00F2FE)},
        {Fa::heart, QStringLiteral("İlişki"), g(0xF5576C, 0xF093FB)},
    };
    return list;
}

const QList<PopulerDanisman> &populerDanismanlar()
{
    static const QList<PopulerDanisman> list{
        {QStringLiteral("Dr. Selin Akyürek"), QStringLiteral("Klinik Psikolog"), 4.7, 12, 85,
         g(0x667EEA, 0x764BA2),
         {QStringLiteral("Psikoloji"), QStringLiteral("Yetişkin"), QStringLiteral("Online")}},
        {QStringLiteral("Prof. Dr. Kemal Tunalı"), QStringLiteral("Eğitim Danışmanı"), 4.8, 18, 120,
         g(0x11998E, 0x38EF7D),
         {QStringLiteral("Eğitim"), QStringLiteral("Kariyer"), QStringLiteral("Yüz Yüze")}},
        {QStringLiteral("Uzm. Psk. Derya Karaman"), QStringLiteral("Aile Terapisti"), 4.9, 8, 65,
         g(0xF093FB, 0xF5576C),
         {QStringLiteral("Aile"), QStringLiteral("Çift Terapisi"), QStringLiteral("Online")}},
    };
    return list;
}

namespace {
struct EtiketGorunumu
{
    const char16_t *tag;
    IconGlyph icon;
    QRgb from;
    QRgb to;
};
const EtiketGorunumu kEtiketler[] = {
    {u"Psikoloji", DanismanGlyph::brain, 0x667EEA, 0x764BA2},
    {u"Eğitim", Fa::graduationCap, 0x11998E, 0x38EF7D},
    {u"Kariyer", Fa::briefcase, 0xF58220, 0xFF9800},
    {u"Aile", DanismanGlyph::family, 0xA18CD1, 0xFBC2EB},
    {u"Çocuk", Fa::child, 0x4FACFE, 0x00F2FE},
    {u"Online", Fa::video, 0x00897B, 0x4DB6AC},
    {u"Yüz Yüze", Fa::handshake, 0x5C6BC0, 0x7986CB},
    {u"Yetişkin", Fa::userTie, 0x283593, 0x7986CB},
    {u"Çift Terapisi", Fa::heart, 0xAD1457, 0xF48FB1},
};
const EtiketGorunumu *gorunum(const QString &tag)
{
    for (const EtiketGorunumu &e : kEtiketler)
        if (tag == QStringView(e.tag))
            return &e;
    return nullptr;
}
} // namespace

IconGlyph etiketIkonu(const QString &tag)
{
    const EtiketGorunumu *e = gorunum(tag);
    return e ? e->icon : Fa::tag;
}

Gradyan etiketGradyani(const QString &tag)
{
    const EtiketGorunumu *e = gorunum(tag);
    return e ? g(e->from, e->to) : g(0x607D8B, 0x90A4AE);
}
} // namespace KesfetIcerik

using namespace KesfetIcerik;

namespace {
void gradientTile(QPainter &p, const QRectF &r, const Gradyan &gradient, double radius,
                  const IconGlyph &icon, double iconSize)
{
    BoxDecoration box;
    box.fill = diagonalGradient({gradient.from, gradient.to});
    box.radius = radius;
    BoxPainter::paint(p, r, box);
    Icons::paint(p, r, icon, Qt::white, iconSize);
}

void cardFrame(QPainter &p, const QRectF &r, const Gradyan &gradient, double borderWidth,
               const QColor &border, double shadowBlur)
{
    BoxDecoration box;
    box.fill = AppTheme::cardColor();
    box.radius = 16;
    box.borderColor = border;
    box.borderWidth = borderWidth;
    box.shadows = {{AppTheme::cardShadow(), {0, 2}, shadowBlur, 0}};
    BoxPainter::paint(p, r, box);
    // The gradient bar along the left edge, inside the rounded corners.
    p.save();
    p.setClipPath(BoxPainter::roundedPath(r, 16));
    QLinearGradient bar(r.topLeft(), r.bottomLeft());
    bar.setColorAt(0, gradient.from);
    bar.setColorAt(1, gradient.to);
    p.fillRect(QRectF(r.left(), r.top(), 4, r.height()), bar);
    p.restore();
}

constexpr int kShadowRoom = 4;
} // namespace

AnimatedCardItem::AnimatedCardItem(int position, QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_position(position)
    , m_child(child)
    , m_controller(new QVariantAnimation(this))
{
    m_child->setParent(this);
    m_child->installEventFilter(this);
    setSizePolicy(m_child->sizePolicy());
    m_controller->setStartValue(0.0);
    m_controller->setEndValue(1.0);
    m_controller->setDuration(400);
    connect(m_controller, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { apply(v.toDouble()); });
    if (!UiAnimations::enabled()) {
        m_progress = 1;
        m_started = true;
    } else {
        m_opacity = new QGraphicsOpacityEffect(this);
        m_opacity->setOpacity(0);
        setGraphicsEffect(m_opacity);
    }
}

void AnimatedCardItem::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    QTimer::singleShot(m_position * 50, this, [this] {
        if (isVisible())
            m_controller->start();
        else
            apply(1);
    });
}

void AnimatedCardItem::apply(double t)
{
    m_progress = t;
    if (m_opacity) {
        m_opacity->setOpacity(QEasingCurve(QEasingCurve::OutQuad).valueForProgress(t));
        if (t >= 1) {
            setGraphicsEffect(nullptr); // plain painting once in
            m_opacity = nullptr;
        }
    }
    const double rise = 1 - QEasingCurve(QEasingCurve::OutCubic).valueForProgress(t);
    m_child->setGeometry(0, int(std::round(0.08 * height() * rise)), width(), height());
}

QSize AnimatedCardItem::sizeHint() const
{
    return m_child->sizeHint();
}

QSize AnimatedCardItem::minimumSizeHint() const
{
    return m_child->minimumSizeHint();
}

bool AnimatedCardItem::hasHeightForWidth() const
{
    return m_child->hasHeightForWidth();
}

int AnimatedCardItem::heightForWidth(int width) const
{
    return m_child->heightForWidth(width);
}

void AnimatedCardItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    apply(m_progress);
}

bool AnimatedCardItem::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_child && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QWidget::eventFilter(watched, event);
}

TrendKarti::TrendKarti(const TrendKonu &konu, QWidget *parent)
    : QWidget(parent)
    , m_konu(konu)
{
    setObjectName(QStringLiteral("trendKarti"));
    setAccessibleName(konu.title);
    setFixedSize(200 + 2 * kShadowRoom, 120);
}

void TrendKarti::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(kShadowRoom, kShadowRoom, -kShadowRoom, -kShadowRoom);
    cardFrame(p, r, m_konu.gradient, 0.8, AppTheme::dividerColor(), 6);
    const QRectF tile(r.left() + 16, r.top() + 12, 36, 36);
    gradientTile(p, tile, m_konu.gradient, 10, m_konu.icon, 16);
    // Category pill at the right.
    const QFont pillFont = AppTypography::font(10, 700);
    const double pillW = QFontMetricsF(pillFont).horizontalAdvance(m_konu.cat) + 16;
    const QRectF pill(r.right() - 12 - pillW, r.top() + 18, pillW, 22);
    QColor tint = m_konu.gradient.from;
    tint.setAlphaF(0.12);
    p.setPen(Qt::NoPen);
    p.setBrush(tint);
    p.drawRoundedRect(pill, 11, 11);
    p.setFont(pillFont);
    p.setPen(m_konu.gradient.from);
    p.drawText(pill, Qt::AlignCenter, m_konu.cat);
    // Title: at most two lines.
    const QFont titleFont = AppTypography::font(13, 700);
    p.setFont(titleFont);
    p.setPen(AppTheme::textDark());
    const QFontMetricsF fm(titleFont);
    const double line = 13 * 1.3;
    const QRectF text(r.left() + 16, r.bottom() - 12 - 2 * line, r.width() - 28, 2 * line);
    QString first = m_konu.title;
    QString second;
    if (fm.horizontalAdvance(first) > text.width()) {
        const QStringList words = m_konu.title.split(QLatin1Char(' '));
        first.clear();
        int i = 0;
        for (; i < words.size(); ++i) {
            const QString next = first.isEmpty() ? words.at(i) : first + u' ' + words.at(i);
            if (fm.horizontalAdvance(next) > text.width() && !first.isEmpty())
                break;
            first = next;
        }
        second = fm.elidedText(words.mid(i).join(QLatin1Char(' ')), Qt::ElideRight, text.width());
    }
    p.drawText(QRectF(text.left(), text.top(), text.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
               second.isEmpty() ? QString() : first);
    p.drawText(QRectF(text.left(), text.top() + line, text.width(), line),
               Qt::AlignLeft | Qt::AlignVCenter, second.isEmpty() ? first : second);
}

KategoriKutusu::KategoriKutusu(const Kategori &kategori, QWidget *parent)
    : QWidget(parent)
    , m_kategori(kategori)
{
    setObjectName(QStringLiteral("kategoriKutusu"));
    setAccessibleName(kategori.label);
    setFixedSize(80, 80);
}

void KategoriKutusu::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    BoxDecoration box;
    box.fill = AppTheme::cardColor();
    box.radius = 14;
    box.borderColor = AppTheme::dividerColor();
    box.borderWidth = 0.8;
    BoxPainter::paint(p, QRectF(rect()).adjusted(1, 1, -1, -1), box);
    gradientTile(p, QRectF(21, 10, 38, 38), m_kategori.gradient, 11, m_kategori.icon, 17);
    p.setFont(AppTypography::font(11, 700));
    p.setPen(AppTheme::textDark());
    p.drawText(QRectF(2, 52, 76, 20), Qt::AlignCenter, m_kategori.label);
}

namespace {
// The 48 px avatar: a ring of the card's gradient around a person-in-a-tie.
class KartAvatari : public QWidget
{
public:
    KartAvatari(const Gradyan &gradient, QWidget *parent)
        : QWidget(parent)
        , m_gradient(gradient)
    {
        setFixedSize(48, 48);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient ring(0, 0, 48, 48);
        ring.setColorAt(0, m_gradient.from);
        ring.setColorAt(1, m_gradient.to);
        p.setPen(Qt::NoPen);
        p.setBrush(ring);
        p.drawEllipse(QRectF(0, 0, 48, 48));
        p.setBrush(AppTheme::cardColor());
        p.drawEllipse(QRectF(2.5, 2.5, 43, 43));
        Icons::paint(p, QRectF(0, 0, 48, 48), Fa::userTie, m_gradient.from, 20);
    }

private:
    Gradyan m_gradient;
};

// The small square with the chevron that turns with the card's openness.
class KartOku : public QWidget
{
public:
    KartOku(const PopulerKart *card, const Gradyan &gradient, QWidget *parent)
        : QWidget(parent)
        , m_card(card)
        , m_gradient(gradient)
    {
        setObjectName(QStringLiteral("kartOku"));
        setFixedSize(28, 28);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double open = m_card->openness();
        QColor tint = open > 0.5 ? m_gradient.from : AppTheme::textGray();
        tint.setAlphaF(0.1);
        p.setPen(Qt::NoPen);
        p.setBrush(tint);
        p.drawRoundedRect(QRectF(rect()), 8, 8);
        p.translate(14, 14);
        p.rotate(180 * open);
        p.translate(-14, -14);
        Icons::paint(p, QRectF(rect()), DanismanGlyph::chevronDown,
                     open > 0.5 ? m_gradient.from : AppTheme::textGray(), 11);
    }

private:
    const PopulerKart *m_card;
    Gradyan m_gradient;
};

QString birOndalik(double value)
{
    return QString::number(value, 'f', 1);
}

QWidget *figure(const IconGlyph &icon, const Gradyan &gradient, const QString &value,
                const QString &label, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("kartRakami"));
    box->setProperty("etiket", label);
    box->setProperty("deger", value);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto *tile = DanismanPage::badge(icon, gradient.from, gradient.to, 26, box);
    column->addWidget(tile, 0, Qt::AlignHCenter);
    auto *v = DanismanPage::text(value, 14, 800, AppTheme::textDark(), box);
    v->setAlignment(Qt::AlignCenter);
    column->addWidget(v);
    auto *l = DanismanPage::text(label, 10, 500, AppTheme::textGray(), box);
    l->setAlignment(Qt::AlignCenter);
    column->addWidget(l);
    return box;
}
} // namespace

PopulerKart::PopulerKart(const PopulerDanisman &danisman, QWidget *parent)
    : QWidget(parent)
    , m_danisman(danisman)
    , m_anim(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("populerKart"));
    setAccessibleName(danisman.name);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    m_row = new QWidget(this);
    m_row->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *row = new QHBoxLayout(m_row);
    row->setContentsMargins(18, 12, 14, 12);
    row->setSpacing(12);
    row->addWidget(new KartAvatari(danisman.gradient, m_row));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *name = new ElidedLabel(danisman.name, m_row);
    name->setObjectName(QStringLiteral("kartAdi"));
    name->setFont(AppTypography::font(15, 800));
    name->setColor(AppTheme::textDark());
    texts->addWidget(name);
    auto *spec = new ElidedLabel(danisman.spec, m_row);
    spec->setObjectName(QStringLiteral("kartUzmanlik"));
    spec->setFont(AppTypography::font(12, 600));
    spec->setColor(danisman.gradient.from);
    texts->addWidget(spec);
    row->addLayout(texts, 1);
    auto *rating = new QLabel(m_row);
    rating->setObjectName(QStringLiteral("kartPuan"));
    rating->setTextFormat(Qt::RichText);
    rating->setText(QStringLiteral("<span style=\"font-family:'%1'; color:#FFA000;\">%2</span> %3")
                        .arg(Icons::font(IconFont::faSolid, 10).family(),
                             Icons::text(DanismanGlyph::star), birOndalik(danisman.rating)));
    rating->setFont(AppTypography::font(12, 800));
    rating->setStyleSheet(QStringLiteral("QLabel { color: %1; background: rgba(255, 160, 0, 30); "
                                         "border-radius: 10px; padding: 3px 8px; }")
                              .arg(AppTheme::css(AppTheme::textDark())));
    row->addWidget(rating);
    row->addWidget(new KartOku(this, danisman.gradient, m_row));

    m_details = buildDetails();
    m_detailsOpacity = new QGraphicsOpacityEffect(m_details);
    m_details->setGraphicsEffect(m_detailsOpacity);
    m_details->hide();

    m_anim->setDuration(300);
    connect(m_anim, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { apply(v.toDouble()); });
    apply(0);
}

QWidget *PopulerKart::buildDetails()
{
    auto *box = new QWidget(this);
    box->setObjectName(QStringLiteral("kartDetay"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(18, 0, 14, 14);
    column->setSpacing(10);
    auto *divider = new QFrame(box);
    divider->setFixedHeight(1);
    divider->setStyleSheet(
        QStringLiteral("background: %1; border: none;").arg(AppTheme::css(AppTheme::dividerColor())));
    column->addWidget(divider);

    auto *figures = new QFrame(box);
    figures->setObjectName(QStringLiteral("kartRakamlari"));
    figures->setStyleSheet(QStringLiteral("#kartRakamlari { background: %1; border-radius: 12px; }")
                               .arg(AppTheme::css(AppTheme::colors().background)));
    auto *figureRow = new QHBoxLayout(figures);
    figureRow->setContentsMargins(8, 10, 8, 10);
    const auto separator = [&] {
        auto *line = new QFrame(figures);
        line->setFixedWidth(1);
        line->setStyleSheet(QStringLiteral("background: %1; border: none;")
                                .arg(AppTheme::css(AppTheme::dividerColor())));
        figureRow->addWidget(line);
    };
    figureRow->addWidget(figure(DanismanGlyph::star, {QColor(0xFFFFA000), QColor(0xFFFFD54F)},
                                birOndalik(m_danisman.rating), QStringLiteral("Puan"), figures),
                         1);
    separator();
    figureRow->addWidget(figure(Fa::briefcase, m_danisman.gradient, QString::number(m_danisman.exp),
                                QStringLiteral("Yıl"), figures),
                         1);
    separator();
    figureRow->addWidget(figure(DanismanGlyph::checkDouble, {QColor(0xFF2E7D32), QColor(0xFF66BB6A)},
                                QString::number(m_danisman.seans), QStringLiteral("Seans"), figures),
                         1);
    column->addWidget(figures);

    auto *tags = new QWidget(box);
    auto *flow = new FlowLayout(tags, 6);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const QString &tag : m_danisman.tags) {
        const Gradyan gradient = etiketGradyani(tag);
        auto *chip = new QLabel(tags);
        chip->setObjectName(QStringLiteral("etiketCipi"));
        chip->setProperty("etiket", tag);
        chip->setTextFormat(Qt::RichText);
        const IconGlyph icon = etiketIkonu(tag);
        chip->setText(QStringLiteral("<span style=\"font-family:'%1';\">%2</span>&nbsp; %3")
                          .arg(Icons::font(icon.font, 10).family(), Icons::text(icon), tag));
        chip->setFont(AppTypography::font(11, 600));
        QColor tint = gradient.from;
        tint.setAlphaF(0.12);
        chip->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 10px; "
                                           "padding: 4px 10px; }")
                                .arg(AppTheme::css(gradient.from), AppTheme::css(tint)));
        flow->addWidget(chip);
    }
    column->addWidget(tags);

    auto *button = new QPushButton(Icons::icon(Fa::circleInfo, Qt::white),
                                   QStringLiteral("Profili İncele"), box);
    button->setObjectName(QStringLiteral("profiliInceleButton"));
    button->setFixedHeight(40);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(AppTypography::font(13, 700));
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: white; border: none; border-radius: 12px; "
                       "background: qlineargradient(x1:0,y1:0,x2:1,y2:0, stop:0 %1, stop:1 %2); }"
                       "QPushButton:pressed { background: %1; }")
            .arg(m_danisman.gradient.from.name(), m_danisman.gradient.to.name()));
    column->addWidget(button);
    return box;
}

int PopulerKart::detailsHeight() const
{
    const int w = std::max(1, width() - 2 * kShadowRoom);
    return m_details->layout()->hasHeightForWidth() ? m_details->layout()->heightForWidth(w)
                                                    : m_details->sizeHint().height();
}

void PopulerKart::setExpanded(bool expanded)
{
    if (m_expanded == expanded)
        return;
    m_expanded = expanded;
    m_anim->stop();
    const double target = expanded ? 1.0 : 0.0;
    if (const int ms = UiAnimations::duration(300)) {
        m_anim->setStartValue(m_open);
        m_anim->setEndValue(target);
        m_anim->setDuration(ms);
        m_anim->start();
    } else {
        apply(target);
    }
}

void PopulerKart::apply(double open)
{
    m_open = open;
    const double eased = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(open);
    m_details->setVisible(open > 0);
    m_detailsOpacity->setOpacity(open);
    const int h = collapsedHeight() + int(std::round(eased * detailsHeight())) + 2 * kShadowRoom;
    setFixedHeight(h);
    resizeEvent(nullptr);
    update();
    for (QWidget *w : m_row->findChildren<QWidget *>(QStringLiteral("kartOku")))
        w->update();
}

QSize PopulerKart::sizeHint() const
{
    return {360, height()};
}

QSize PopulerKart::minimumSizeHint() const
{
    return {240, height()};
}

void PopulerKart::resizeEvent(QResizeEvent *event)
{
    if (event)
        QWidget::resizeEvent(event);
    const int w = width() - 2 * kShadowRoom;
    m_row->setGeometry(kShadowRoom, kShadowRoom, w, collapsedHeight());
    m_details->setGeometry(kShadowRoom, kShadowRoom + collapsedHeight(), w, detailsHeight());
}

void PopulerKart::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
}

void PopulerKart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(kShadowRoom, kShadowRoom, -kShadowRoom, -kShadowRoom);
    const double open = m_open;
    QColor border = open > 0.5 ? m_danisman.gradient.from : AppTheme::dividerColor();
    cardFrame(p, r, m_danisman.gradient, 0.8 + 0.4 * open, border, 4 + 6 * open);
}
