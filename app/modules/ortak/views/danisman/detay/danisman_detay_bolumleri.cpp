/*
 * Builds the sections of a counsellor's detail page as separate Qt widgets, all filled from one
 * DanismanModel. The helpers in the unnamed namespace supply the labels, cards, chips and tiles,
 * and the DanismanDetayBolum functions put them together. Each section takes a parent that owns
 * the result; some return null when the model has nothing to show, so the page has to check before
 * adding them to a layout. Nothing keeps a reference to the model: click handlers copy the number,
 * address or id they need. Calls, mail and web links go to DanismanIletisimEylemi, while the
 * message button runs the caller's callback or opens the conversation here.
 */
#include "danisman_detay_bolumleri.h"

#include "modules/ortak/views/danisman/danisman_iletisim_eylemi.h"
#include "modules/ortak/views/danisman/danisman_ui.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/flow_layout.h"
#include "widgets/icons/icons.h"

#include "core/di.h"
#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "core/oturum.h"
#include "core/user_notifier.h"
#include "modules/ortak/controllers/mesajlasma_controller.h"
#include "modules/ortak/views/mesajlasma_sayfa_args.h"
#include "widgets/wrap_label.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Opens the conversation of the signed-in user with counsellor `hedefId`,
// starting it on the service when there is none yet.
void sohbetiAc(qint64 hedefId)
{
    // Needs a signed-in user with a positive id, because the id and role below name the messaging
    // controller and start it. Otherwise the user sees an error and nothing else happens.
    const std::optional<OturumKullanicisi> ben = Oturum::aktif();
    if (!ben || ben->id <= 0) {
        UserNotifier::error(QStringLiteral("Mesaj"),
                            QStringLiteral("Mesaj göndermek için giriş yapın"));
        return;
    }
    // The tag is made from role and id, so the lookup finds the controller belonging to this user.
    // A running one is reused as it is; init is called just for one created here, right after it
    // is registered, so a second tap does not initialise it again.
    const QString tag = MesajlasmaController::etiket(ben->rol, ben->id);
    std::shared_ptr<MesajlasmaController> c = Di::instance().find<MesajlasmaController>(tag);
    if (!c) {
        c = Di::instance().put(makeController<MesajlasmaController>(), tag);
        c->init(ben->id, std::nullopt, ben->rol);
    }
    // The controller and the id go in as parameters, not captures: a coroutine copies its
    // parameters into its own frame, while the captures of a temporary lambda would be gone once
    // this statement ends. The shared_ptr copy also keeps the controller alive across the
    // co_await.
    Guarded::start([](std::shared_ptr<MesajlasmaController> c, qint64 hedefId) -> QCoro::Task<> {
        const QString rol = QStringLiteral("danisman");
        const std::optional<qint64> id = co_await c->sohbetBaslatVeAc(hedefId, rol);
        // An empty result means no conversation could be opened or started, so the user is told
        // and no page is pushed.
        if (!id) {
            UserNotifier::error(QStringLiteral("Mesaj"), QStringLiteral("Sohbet başlatılamadı"));
            co_return;
        }
        // Looked up after the wait, not before it, so the page goes to the navigator that is
        // active by then. With none active, the conversation exists but no page opens.
        if (AppNavigator *nav = AppNavigator::active())
            nav->push(QStringLiteral("/mesajlasma/sohbet"),
                      QVariant::fromValue(MesajlasmaSayfaArgs{c, *id}));
    }(c, hedefId));
}


// Accent of the "Hakkında" header. The same blue starts the gradient of the message button in
// eylemler, where it is written out as text, so change both together.
const QColor kBrand(0xFF005DA9);

// Makes the plain label used throughout the sections. The font comes from setFont and the sheet
// sets no font property, so the two do not compete. Clearing background and border keeps rules of
// an enclosing widget's sheet from drawing a box around the text.
QLabel *text(const QString &t, int size, int weight, const QColor &color, QWidget *parent)
{
    auto *l = new QLabel(t, parent);
    l->setFont(AppTypography::font(size, weight));
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent; border: none;")
                         .arg(AppTheme::css(color)));
    return l;
}

// Makes a selectable, wrapping block of longer text. It uses rich text because the 160% line
// height is set through HTML.
QLabel *paragraph(const QString &t, QWidget *parent)
{
    auto *l = new WrapLabel(parent);
    l->setTextFormat(Qt::RichText);
    // Escaping has to come before the line breaks are replaced, or the inserted <br> would be
    // escaped too and show up as text. For example "a<b", a newline and "c" become "a&lt;b<br>c",
    // so markup typed into a profile is shown literally.
    l->setText(QStringLiteral("<div style=\"line-height:160%\">%1</div>")
                   .arg(t.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"))));
    l->setFont(AppTypography::font(14, 400));
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent; border: none;")
                         .arg(AppTheme::css(AppTheme::textBody())));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// Makes a square icon on a 12% tint of its own colour, with glyph and corner sizes derived from
// `side` by integer division. A side of 32 gives a glyph of 12 and a radius of 10; 40 gives 16 and
// 12. The parent must not be null, since its pixel ratio is read here, once, to render the pixmap
// sharply.
QLabel *iconTile(const IconGlyph &glyph, const QColor &color, int side, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setFixedSize(side, side);
    l->setAlignment(Qt::AlignCenter);
    l->setPixmap(Icons::pixmap(glyph, side * 2 / 5, color, parent->devicePixelRatioF()));
    l->setStyleSheet(QStringLiteral("background: %1; border: none; border-radius: %2px;")
                         .arg(AppTheme::css(withOpacity(color, 0.12)))
                         .arg(side / 4 + 2));
    return l;
}

// Makes the rounded card that holds a section. `name` serves both as object name and as the id
// selector, so the border applies to this frame alone and not to the labels inside, which are
// QFrames as well. It therefore has to be usable as a style sheet id. The installed layout is a
// QVBoxLayout, and the sections rely on that when they cast card->layout().
QFrame *sectionCard(const QString &name, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid %3; "
                                        "border-radius: 18px; }")
                             .arg(name,
                                  AppTheme::css(AppTheme::cardColor()),
                                  AppTheme::css(AppTheme::dividerColor())));
    auto *v = new QVBoxLayout(frame);
    v->setContentsMargins(18, 16, 18, 18);
    v->setSpacing(12);
    return frame;
}

// Places a 32 px icon tile before a bold title. The title has the stretch, so the tile stays at
// the left edge and the text takes the rest of the row.
QWidget *
sectionHeader(const IconGlyph &glyph, const QString &title, const QColor &color, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(10);
    h->addWidget(iconTile(glyph, color, 32, row));
    h->addWidget(text(title, 16, 700, AppTheme::textDark(), row), 1);
    return row;
}

// A rounded chip: icon and text in white on a gradient, or in a colour on its tint.
class Chip : public QWidget
{
public:
    Chip(const QString &label,
         const IconGlyph &icon,
         DanismanUi::Gradient fill,
         bool solid,
         QWidget *parent)
        : QWidget(parent)
        , m_label(label)
        , m_icon(icon)
        , m_fill(fill)
        , m_solid(solid)
    {
        // The chip paints its label itself, so the accessible name is what lets a screen reader
        // read it.
        setAccessibleName(label);
        setObjectName(QStringLiteral("chip"));
    }
    QString label() const { return m_label; }
    // The 40 extra pixels cover what paintEvent reserves: 30 before the text for the icon and 6
    // after it, with 4 to spare. A label 60 px wide asks for 100, and painting then has 100 - 36 =
    // 64 px for it, so it is not shortened at its natural size. Change these numbers together.
    QSize sizeHint() const override
    {
        return QSize(QFontMetrics(AppTypography::font(12, 600)).horizontalAdvance(m_label) + 40,
                     30);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        g.setRenderHint(QPainter::Antialiasing);
        // The half pixel inset centres the 1 px outline on whole pixels and keeps it inside the
        // widget, where it would otherwise be cut off at the edges.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath path;
        path.addRoundedRect(r, 10, 10);
        // Icon and text use the first gradient colour unless the chip is solid, in which case they
        // turn white to stand out. The second colour is used for solid chips alone.
        QColor ink = m_fill.from;
        if (m_solid) {
            QLinearGradient lg(r.topLeft(), r.bottomRight());
            lg.setColorAt(0, m_fill.from);
            lg.setColorAt(1, m_fill.to);
            g.fillPath(path, lg);
            ink = Qt::white;
        } else {
            g.fillPath(path, withOpacity(m_fill.from, 0.08));
            g.setPen(QPen(withOpacity(m_fill.from, 0.2), 1));
            g.drawPath(path);
        }
        // Painted before the pen and font are set for the text, so the label does not depend on
        // whatever state the icon drawing leaves in the painter.
        Icons::paint(g, QRectF(10, 0, 14, height()), m_icon, ink, 12);
        g.setPen(ink);
        g.setFont(AppTypography::font(12, 600));
        g.drawText(QRect(30, 0, width() - 36, height()),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(g.font()).elidedText(m_label, Qt::ElideRight, width() - 36));
    }

private:
    QString m_label;
    IconGlyph m_icon;
    DanismanUi::Gradient m_fill;
    bool m_solid;
};

// A contact row: icon tile, caption, value; tappable ones show the value in
// their accent colour with an arrow (or the "Doğrulanmış" pill).
class ContactTile : public QAbstractButton
{
public:
    ContactTile(const IconGlyph &icon,
                const QColor &accent,
                const QString &caption,
                const QString &value,
                bool tappable,
                bool verified,
                QWidget *parent)
        : QAbstractButton(parent)
        , m_icon(icon)
        , m_accent(accent)
        , m_caption(caption)
        , m_verified(verified)
    {
        // The value is stored as the button's own text instead of in a field; paintEvent reads it
        // back through text(), which inside this class is the QAbstractButton method and not the
        // label helper above.
        setText(value);
        // Being enabled is what makes a row tappable. A disabled button emits no clicked signal,
        // so a handler may be connected even when the row shows a placeholder, and paintEvent uses
        // the same state to choose hover tint, arrow and value colour.
        setEnabled(tappable);
        setObjectName(QStringLiteral("iletisim_") + caption);
        setAccessibleName(caption + QStringLiteral(": ") + value);
        if (tappable)
            setCursor(Qt::PointingHandCursor);
        setMinimumHeight(52);
    }
    QSize sizeHint() const override { return QSize(240, 52); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        g.setRenderHint(QPainter::Antialiasing);
        if (underMouse() && isEnabled()) {
            QPainterPath hover;
            hover.addRoundedRect(QRectF(rect()), 12, 12);
            g.fillPath(hover, withOpacity(m_accent, 0.05));
        }
        // The tile is centred vertically: at the minimum height of 52 it runs from 6 to 46. Its
        // right edge is at 42, so the texts below start at 42 + 12 = 54.
        const QRectF tile(2, (height() - 40) / 2.0, 40, 40);
        QPainterPath p;
        p.addRoundedRect(tile, 12, 12);
        g.fillPath(p, withOpacity(m_accent, 0.12));
        Icons::paint(g, tile, m_icon, m_accent, 16);
        // `right` marks where the texts must stop. It starts 4 px from the edge and moves left
        // past the pill or the arrow, whichever is drawn, so the value is shortened before it can
        // run underneath.
        int right = width() - 4;
        // The pill takes the place of the arrow, so a verified row that is tappable shows no
        // arrow, though its value keeps the accent colour.
        if (m_verified) {
            const QString pill = QStringLiteral("Doğrulanmış");
            const QFont f = AppTypography::font(10, 700);
            // The 30 extra pixels hold the check icon and the padding: the text starts 22 px into
            // the pill and stops 6 px before its end, which leaves 2 px spare.
            const int w = QFontMetrics(f).horizontalAdvance(pill) + 30;
            const QRectF box(right - w, height() / 2.0 - 11, w, 22);
            QPainterPath pp;
            pp.addRoundedRect(box, 11, 11);
            const QColor green = DanismanUi::green();
            g.fillPath(pp, withOpacity(green, 0.14));
            Icons::paint(
                g, QRectF(box.left() + 6, box.top(), 14, box.height()), Fa::circleCheck, green, 10);
            g.setPen(green);
            g.setFont(f);
            g.drawText(box.adjusted(22, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, pill);
            right = int(box.left()) - 8;
        } else if (isEnabled()) {
            Icons::paint(
                g, QRectF(right - 16, 0, 16, height()), Fa::upRightFromSquare, m_accent, 12);
            // The arrow takes 16 px and 8 px stay free beside it. In a row 240 wide, `right` goes
            // from 236 to 212, leaving 212 - 54 = 158 px for the value.
            right -= 24;
        }
        const int left = int(tile.right()) + 12;
        g.setFont(AppTypography::font(11, 500));
        g.setPen(AppTheme::textGray());
        // Caption and value sit around the vertical middle. At a height of 52 the caption covers 8
        // to 24 and the value 25 to 45, so the two lines do not overlap.
        g.drawText(QRect(left, height() / 2 - 18, right - left, 16),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   m_caption);
        const QFont vf = AppTypography::font(14, 600);
        g.setFont(vf);
        g.setPen(isEnabled() ? m_accent : AppTheme::textDark());
        g.drawText(QRect(left, height() / 2 - 1, right - left, 20),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(vf).elidedText(text(), Qt::ElideRight, right - left));
    }
    // Entering and leaving have to trigger a repaint, because the hover tint depends on
    // underMouse() at the time of painting.
    void enterEvent(QEnterEvent *) override { update(); }
    void leaveEvent(QEvent *) override { update(); }

private:
    IconGlyph m_icon;
    QColor m_accent;
    QString m_caption;
    bool m_verified;
};

// Makes a tinted tile with an icon, a small caption and a bold value that may wrap. The caption
// also becomes part of the object name, as in "bilgi_Cinsiyet", so rewording it changes the name
// by which the tile can be found.
QWidget *infoTile(const IconGlyph &icon,
                  const QColor &color,
                  const QString &caption,
                  const QString &value,
                  QWidget *parent)
{
    auto *tile = new QFrame(parent);
    tile->setObjectName(QStringLiteral("bilgi_") + caption);
    // The leading dot limits the rule to widgets whose class is exactly QFrame. QLabel derives
    // from QFrame, so without the dot the rule would match the labels inside the tile too.
    tile->setStyleSheet(
        QStringLiteral(".QFrame { background: %1; border-radius: 14px; border: none; }")
            .arg(AppTheme::css(withOpacity(color, 0.06))));
    auto *h = new QHBoxLayout(tile);
    h->setContentsMargins(12, 10, 12, 10);
    h->setSpacing(10);
    h->addWidget(iconTile(icon, color, 34, tile));
    auto *v = new QVBoxLayout;
    v->setSpacing(2);
    v->addWidget(text(caption, 11, 500, AppTheme::textGray(), tile));
    auto *val = text(value, 14, 700, AppTheme::textDark(), tile);
    val->setObjectName(QStringLiteral("deger"));
    val->setWordWrap(true);
    v->addWidget(val);
    h->addLayout(v, 1);
    return tile;
}

// Makes a transparent container whose chips wrap onto new lines. Callers add the chips through the
// widget's layout() and should make the container their parent.
QWidget *chipFlow(QWidget *parent, int spacing)
{
    auto *w = new QWidget(parent);
    w->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    auto *flow = new FlowLayout(w, spacing);
    flow->setContentsMargins(0, 0, 0, 0);
    return w;
}

// Shows one kind of service as on or off. When active, the box, border and caption take the first
// colour and the icon is white on the gradient; when inactive, all of these turn grey and
// `colours` is not used.
QWidget *serviceBadge(const IconGlyph &icon,
                      const QString &caption,
                      bool active,
                      DanismanUi::Gradient colours,
                      QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setObjectName(QStringLiteral("hizmet_") + caption);
    const QColor tone = active ? colours.from : AppTheme::textGray();
    // The dotted selector again keeps the border off the labels inside, which are QFrame
    // subclasses.
    box->setStyleSheet(
        QStringLiteral(".QFrame { background: %1; border: 1px solid %2; "
                       "border-radius: 14px; }")
            .arg(AppTheme::css(withOpacity(tone, 0.06)), AppTheme::css(withOpacity(tone, 0.18))));
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(12, 14, 12, 14);
    v->setSpacing(8);
    auto *tile = new QLabel(box);
    tile->setFixedSize(44, 44);
    tile->setAlignment(Qt::AlignCenter);
    tile->setPixmap(Icons::pixmap(
        icon, 18, active ? QColor(Qt::white) : AppTheme::textGray(), box->devicePixelRatioF()));
    tile->setStyleSheet(
        active ? QStringLiteral("border: none; border-radius: 13px; background: "
                                "qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 %1, stop:1 %2);")
                     .arg(colours.from.name(), colours.to.name())
               : QStringLiteral("border: none; border-radius: 13px; background: %1;")
                     .arg(AppTheme::css(withOpacity(AppTheme::textGray(), 0.15))));
    v->addWidget(tile, 0, Qt::AlignHCenter);
    auto *label = text(caption, 13, 700, tone, box);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    v->addWidget(label);
    // The state pill has its own colours, green for "Aktif" and red for "Pasif", so an inactive
    // service still stands out in an otherwise grey box.
    const QColor pillColour = active ? DanismanUi::green() : DanismanUi::red();
    auto *pill = text(
        active ? QStringLiteral("Aktif") : QStringLiteral("Pasif"), 11, 700, pillColour, box);
    pill->setObjectName(QStringLiteral("durum"));
    pill->setAlignment(Qt::AlignCenter);
    pill->setStyleSheet(pill->styleSheet()
                        + QStringLiteral("QLabel { background: %1; border-radius: 10px; padding: "
                                         "2px 12px; }")
                              .arg(AppTheme::css(withOpacity(pillColour, 0.14))));
    v->addWidget(pill, 0, Qt::AlignHCenter);
    return box;
}
} // namespace

// Matches the stored value exactly, in lower case. An empty string, another spelling or "Erkek"
// with a capital all give "Belirtilmemiş".
QString DanismanDetayBolum::cinsiyetEtiketi(const QString &cinsiyet)
{
    if (cinsiyet == u"erkek")
        return QStringLiteral("Erkek");
    if (cinsiyet == u"kadin")
        return QStringLiteral("Kadın");
    return QStringLiteral("Belirtilmemiş");
}

// Turns the stored birth date into Turkish display text: "1990-05-03" becomes "03 Mayıs 1990". A
// missing or blank value gives "Belirtilmemiş".
QString DanismanDetayBolum::dogumTarihiMetni(const std::optional<QString> &dogumTarihi)
{
    if (!dogumTarihi || dogumTarihi->trimmed().isEmpty())
        return QStringLiteral("Belirtilmemiş");
    const QString t = dogumTarihi->trimmed();
    QDate date = QDate::fromString(t, Qt::ISODate);
    // Second attempt for text that does not read as a plain date: it is parsed as a date and time,
    // and the time is dropped. A space at index 10, right after a ten-character date, is changed
    // to the "T" of the ISO form. The size check comes first so that at(10) stays within the
    // string.
    if (!date.isValid()) {
        QString iso = t;
        if (iso.size() > 10 && iso.at(10) == u' ')
            iso[10] = u'T';
        date = QDateTime::fromString(iso, Qt::ISODateWithMs).date();
    }
    // Text that neither attempt can read is returned just as it was stored, so the page shows the
    // original value instead of hiding it.
    if (!date.isValid())
        return *dogumTarihi;
    // The locale is fixed, so the month name is Turkish whatever language the system uses.
    return QLocale(QLocale::Turkish, QLocale::Turkey)
        .toString(date, QStringLiteral("dd MMMM yyyy"));
}

// Joins the rating, rounded to one decimal, with the number of reviews: 4.66 from 12 reviews gives
// "4.7 (12)". QString::number ignores the locale, so the separator is a point.
QString DanismanDetayBolum::puanMetni(const DanismanModel &d)
{
    return QString::number(d.rating, 'f', 1) + QStringLiteral(" (")
           + QString::number(d.degerlendirmeSayisi) + u')';
}

// Lays out four figures side by side in one strip. Every cell has the same stretch, so the strip's
// width is shared out between them, and the zero spacing leaves the dividers as the sole
// separation.
QWidget *DanismanDetayBolum::istatistikler(const DanismanModel &d, QWidget *parent)
{
    auto *strip = new QFrame(parent);
    strip->setObjectName(QStringLiteral("istatistikler"));
    strip->setStyleSheet(
        QStringLiteral("#istatistikler { background: %1; border: 1px solid %2; "
                       "border-radius: 18px; }")
            .arg(AppTheme::css(AppTheme::cardColor()), AppTheme::css(AppTheme::dividerColor())));
    auto *h = new QHBoxLayout(strip);
    h->setContentsMargins(8, 14, 8, 14);
    h->setSpacing(0);
    // The table sets both the order and the look of the cells; a new figure needs just one more
    // row. A fee of zero or less is shown as a dash, not as a price.
    const std::tuple<IconGlyph, QColor, QString, QString> cells[] = {
        {Fa::users,
         QColor(0xFF1E88E5),
         QString::number(d.aktifDanisanSayisi),
         QStringLiteral("Danışan")},
        {Fa::calendarCheck,
         QColor(0xFF43A047),
         QString::number(d.tamamlananSeans),
         QStringLiteral("Seans")},
        {Fa::medal,
         QColor(0xFF8E24AA),
         QString::number(d.deneyimYili) + QStringLiteral(" Yıl"),
         QStringLiteral("Deneyim")},
        {Fa::turkishLiraSign,
         QColor(0xFFFB8C00),
         d.seansUcreti > 0 ? DanismanUi::ucret(d.seansUcreti, false) : QStringLiteral("—"),
         QStringLiteral("Ücret")},
    };
    // A divider goes in before each cell but the first, so four cells get three dividers and none
    // ends up at the outer edges.
    bool first = true;
    for (const auto &[icon, color, value, caption] : cells) {
        if (!first) {
            auto *divider = new QWidget(strip);
            divider->setFixedSize(1, 45);
            divider->setStyleSheet(
                QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
                               "transparent, stop:0.5 %1, stop:1 transparent);")
                    .arg(AppTheme::css(AppTheme::dividerColor())));
            h->addWidget(divider, 0, Qt::AlignVCenter);
        }
        first = false;
        auto *cell = new QWidget(strip);
        cell->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
        auto *v = new QVBoxLayout(cell);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(4);
        v->addWidget(iconTile(icon, color, 36, cell), 0, Qt::AlignHCenter);
        auto *val = text(value, 18, 800, AppTheme::textDark(), cell);
        val->setObjectName(QStringLiteral("istatistik_") + caption);
        val->setAlignment(Qt::AlignCenter);
        v->addWidget(val);
        auto *cap = text(caption, 11, 500, AppTheme::textGray(), cell);
        cap->setAlignment(Qt::AlignCenter);
        v->addWidget(cap);
        h->addWidget(cell, 1);
    }
    return strip;
}

// Shows the biography and the education text in one card. It returns null when both are empty, so
// the caller must test the result; when just one is filled, the other's paragraph is left out.
QWidget *DanismanDetayBolum::hakkinda(const DanismanModel &d, QWidget *parent)
{
    if (d.hakkinda.isEmpty() && d.egitimBilgileri.isEmpty())
        return nullptr;
    QFrame *card = sectionCard(QStringLiteral("bolumHakkinda"), parent);
    // This cast is valid because sectionCard installs a QVBoxLayout. If that helper changes its
    // layout type, every section that casts like this has to change with it.
    auto *v = static_cast<QVBoxLayout *>(card->layout());
    v->addWidget(sectionHeader(Fa::idBadge, QStringLiteral("Hakkında"), kBrand, card));
    if (!d.hakkinda.isEmpty())
        v->addWidget(paragraph(d.hakkinda, card));
    if (!d.egitimBilgileri.isEmpty()) {
        v->addWidget(sectionHeader(
            Fa::graduationCap, QStringLiteral("Eğitim Bilgileri"), QColor(0xFF7B1FA2), card));
        v->addWidget(paragraph(d.egitimBilgileri, card));
    }
    return card;
}

// Lists the ways to reach the counsellor and always returns a card. Phone, mail and location keep
// their rows even without a value and then read "Belirtilmemiş"; the website and the working hours
// appear only when filled in.
QWidget *DanismanDetayBolum::iletisim(const DanismanModel &d, QWidget *parent)
{
    QFrame *card = sectionCard(QStringLiteral("bolumIletisim"), parent);
    auto *v = static_cast<QVBoxLayout *>(card->layout());
    v->setSpacing(6);
    v->addWidget(sectionHeader(
        Fa::addressCard, QStringLiteral("İletişim Bilgileri"), QColor(0xFF00897B), card));
    const QString none = QStringLiteral("Belirtilmemiş");
    auto *phone = new ContactTile(Fa::phone,
                                  QColor(0xFF43A047),
                                  QStringLiteral("Telefon"),
                                  d.telefon.isEmpty() ? none : d.telefon,
                                  !d.telefon.isEmpty(),
                                  false,
                                  card);
    // The number is copied into the handler because `d` is just a reference and may be gone when
    // the user taps. The tile is also the context object, so the connection ends when the tile is
    // destroyed. An empty number leaves the tile disabled, and this does not run.
    QObject::connect(phone, &QAbstractButton::clicked, phone, [t = d.telefon] {
        DanismanIletisimEylemi::ara(t);
    });
    v->addWidget(phone);
    // The one row that can carry the "Doğrulanmış" pill, which follows the account's
    // hesapDogrulama flag.
    auto *mail = new ContactTile(Fa::envelope,
                                 QColor(0xFFFB8C00),
                                 QStringLiteral("E-posta"),
                                 d.email.isEmpty() ? none : d.email,
                                 !d.email.isEmpty(),
                                 d.hesapDogrulama,
                                 card);
    QObject::connect(mail, &QAbstractButton::clicked, mail, [e = d.email] {
        DanismanIletisimEylemi::eposta(e);
    });
    v->addWidget(mail);
    const QString location = d.location();
    // Information only: the row is not tappable, so it needs no handler and its value is painted
    // in the dark text colour without an arrow.
    v->addWidget(new ContactTile(Fa::locationDot,
                                 QColor(0xFFE53935),
                                 QStringLiteral("Konum"),
                                 location.isEmpty() ? none : location,
                                 false,
                                 false,
                                 card));
    if (!d.webSitesi.isEmpty()) {
        auto *web = new ContactTile(Fa::globe,
                                    QColor(0xFF1E88E5),
                                    QStringLiteral("Web Sitesi"),
                                    d.webSitesi,
                                    true,
                                    false,
                                    card);
        QObject::connect(web, &QAbstractButton::clicked, web, [w = d.webSitesi] {
            DanismanIletisimEylemi::web(w);
        });
        v->addWidget(web);
    }
    if (!d.calismaSaatleri.isEmpty())
        v->addWidget(new ContactTile(Fa::clock,
                                     QColor(0xFF5E35B1),
                                     QStringLiteral("Çalışma Saatleri"),
                                     d.calismaSaatleri,
                                     false,
                                     false,
                                     card));
    return card;
}

// Shows the fields of expertise as solid gradient chips, or returns null when the list is empty,
// so the caller must check.
QWidget *DanismanDetayBolum::uzmanliklar(const DanismanModel &d, QWidget *parent)
{
    if (d.uzmanlikAlanlari.isEmpty())
        return nullptr;
    QFrame *card = sectionCard(QStringLiteral("bolumUzmanlik"), parent);
    auto *v = static_cast<QVBoxLayout *>(card->layout());
    v->addWidget(sectionHeader(
        Fa::listCheck, QStringLiteral("Uzmanlık Alanları"), QColor(0xFFAD1457), card));
    QWidget *flow = chipFlow(card, 8);
    // The palette is picked by position, not by name, so the same field can get another colour
    // when the order of the list changes.
    for (qsizetype i = 0; i < d.uzmanlikAlanlari.size(); ++i)
        flow->layout()->addWidget(new Chip(d.uzmanlikAlanlari.at(i),
                                           Fa::circleCheck,
                                           DanismanUi::konumPaleti(int(i)),
                                           true,
                                           flow));
    v->addWidget(flow);
    return card;
}

// Shows gender and birth date side by side, then the languages if there are any. The card is
// always returned, since both tiles have a fallback text for missing values.
QWidget *DanismanDetayBolum::detayliBilgiler(const DanismanModel &d, QWidget *parent)
{
    QFrame *card = sectionCard(QStringLiteral("bolumDetay"), parent);
    auto *v = static_cast<QVBoxLayout *>(card->layout());
    v->addWidget(sectionHeader(
        Fa::circleInfo, QStringLiteral("Detaylı Bilgiler"), QColor(0xFF3949AB), card));
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(infoTile(Fa::venusMars,
                            QColor(0xFF8E24AA),
                            QStringLiteral("Cinsiyet"),
                            cinsiyetEtiketi(d.cinsiyet),
                            card),
                   1);
    row->addWidget(infoTile(Fa::cakeCandles,
                            QColor(0xFFF4511E),
                            QStringLiteral("Doğum Tarihi"),
                            dogumTarihiMetni(d.dogumTarihi),
                            card),
                   1);
    v->addLayout(row);
    if (!d.diller.isEmpty()) {
        v->addWidget(sectionHeader(
            Fa::language, QStringLiteral("Konuşulan Diller"), QColor(0xFF00897B), card));
        auto *w = new QWidget(card);
        w->setObjectName(QStringLiteral("diller"));
        w->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
        auto *flow = new FlowLayout(w, 8);
        flow->setContentsMargins(0, 0, 0, 0);
        // These chips are not solid, so just the first colour is painted, as text, outline and
        // tint; the second is there to complete the gradient argument.
        for (const QString &dil : d.diller)
            flow->addWidget(
                new Chip(dil, Fa::language, {QColor(0xFF00897B), QColor(0xFF4DB6AC)}, false, w));
        v->addWidget(w);
    }
    return card;
}

// Shows both kinds of meeting, whether offered or not, so a service that is missing is visible as
// "Pasif". The fee box is added below them only for a fee above zero; istatistikler shows a dash
// in that case.
QWidget *DanismanDetayBolum::hizmetTurleri(const DanismanModel &d, QWidget *parent)
{
    QFrame *card = sectionCard(QStringLiteral("bolumHizmet"), parent);
    auto *v = static_cast<QVBoxLayout *>(card->layout());
    v->addWidget(
        sectionHeader(Fa::briefcase, QStringLiteral("Hizmet Türleri"), QColor(0xFF1E88E5), card));
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(serviceBadge(Fa::video,
                                QStringLiteral("Online Görüşme"),
                                d.onlineGorusme,
                                {QColor(0xFF1E88E5), QColor(0xFF42A5F5)},
                                card),
                   1);
    row->addWidget(serviceBadge(Fa::handshake,
                                QStringLiteral("Yüz Yüze Görüşme"),
                                d.yuzyuzeGorusme,
                                {QColor(0xFF8E24AA), QColor(0xFFBA68C8)},
                                card),
                   1);
    v->addLayout(row);
    if (d.seansUcreti > 0) {
        auto *fee = new QFrame(card);
        fee->setObjectName(QStringLiteral("ucretKutusu"));
        const QColor green(0xFF2E7D32);
        fee->setStyleSheet(QStringLiteral("#ucretKutusu { background: %1; border: 1px solid %2; "
                                          "border-radius: 14px; }")
                               .arg(AppTheme::css(withOpacity(green, 0.06)),
                                    AppTheme::css(withOpacity(green, 0.2))));
        auto *h = new QHBoxLayout(fee);
        h->setContentsMargins(14, 12, 14, 12);
        h->setSpacing(12);
        h->addWidget(iconTile(Fa::turkishLiraSign, green, 40, fee));
        auto *texts = new QVBoxLayout;
        texts->setSpacing(0);
        texts->addWidget(text(QStringLiteral("Seans Ücreti"), 12, 500, AppTheme::textGray(), fee));
        auto *amount = text(DanismanUi::ucret(d.seansUcreti), 20, 800, green, fee);
        amount->setObjectName(QStringLiteral("ucret"));
        texts->addWidget(amount);
        h->addLayout(texts, 1);
        auto *pill = text(QStringLiteral("Seans Başına"), 11, 700, green, fee);
        pill->setStyleSheet(pill->styleSheet()
                            + QStringLiteral("QLabel { background: %1; border-radius: 10px; "
                                             "padding: 3px 10px; }")
                                  .arg(AppTheme::css(withOpacity(green, 0.14))));
        h->addWidget(pill);
        v->addWidget(fee);
    }
    return card;
}

// Builds the row with the wide message button and the round call and WhatsApp buttons. `onMessage`
// may be empty. If it is given, it is copied and run on a later click, so whatever it refers to
// has to live at least as long as the row.
QWidget *DanismanDetayBolum::eylemler(const DanismanModel &d,
                                      QWidget *parent,
                                      std::function<void()> onMessage)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("eylemler"));
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(12);
    auto *message
        = new QPushButton(Icons::icon(Fa::message, Qt::white), QStringLiteral("Mesaj Gönder"), row);
    message->setObjectName(QStringLiteral("mesajGonder"));
    message->setFixedHeight(52);
    message->setCursor(Qt::PointingHandCursor);
    message->setFont(AppTypography::font(15, 700));
    message->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; border: none; border-radius: 16px; background: "
        "qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #005DA9, stop:1 #00AEEF); }"));
    // A callback replaces the default entirely: sohbetiAc runs only when none was passed. It gets
    // a copy of the counsellor's id, so the model need not outlive this call.
    QObject::connect(
        message, &QPushButton::clicked, message, [onMessage, hedefId = d.id] {
            if (onMessage)
                onMessage();
            else
                sohbetiAc(hedefId);
        });
    h->addWidget(message, 1);
    // Shared recipe for the round buttons: the radius of 26 is half the fixed side of 52, which
    // makes a circle, so resize both together. The tooltip text doubles as the accessible name,
    // because the button shows just an icon.
    const auto round = [row](const QString &name,
                             const IconGlyph &icon,
                             const QString &tip,
                             const char *from,
                             const char *to) {
        auto *b = new QToolButton(row);
        b->setObjectName(name);
        b->setFixedSize(52, 52);
        b->setIcon(Icons::icon(icon, Qt::white));
        b->setIconSize(QSize(20, 20));
        b->setToolTip(tip);
        b->setAccessibleName(tip);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 26px; "
                                        "background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
                                        "stop:0 %1, stop:1 %2); }")
                             .arg(QLatin1String(from), QLatin1String(to)));
        return b;
    };
    auto *phone
        = round(QStringLiteral("ara"), Fa::phone, QStringLiteral("Ara"), "#2E7D32", "#66BB6A");
    QObject::connect(
        phone, &QToolButton::clicked, phone, [t = d.telefon] { DanismanIletisimEylemi::ara(t); });
    h->addWidget(phone);
    auto *wa = round(
        QStringLiteral("whatsapp"), Fa::whatsapp, QStringLiteral("WhatsApp"), "#128C7E", "#25D366");
    // Uses the same telephone number as the call button, copied for the same reason as in
    // iletisim; the model has no separate field for it here.
    QObject::connect(
        wa, &QToolButton::clicked, wa, [t = d.telefon] { DanismanIletisimEylemi::whatsapp(t); });
    h->addWidget(wa);
    return row;
}
