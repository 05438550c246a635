/*
 * Shows the institution's mock exams in one pane and the results of the chosen exam in another.
 * The state object holds the loaded JSON and the selection, and its observables call the two sync
 * methods, which copy the rows into the list models and pick the visible page of each stack. A
 * click or the refresh button only starts a load; what it brings comes back through those
 * observables. Two delegates paint the cards straight from the model rows, so their height
 * calculations must agree with their painting. The panes have to be built before the first sync,
 * because it writes to their widgets.
 */
#include "ogretmen_deneme_sonuc_view.h"

#include "core/guarded.h"
#include "models/model_json.h"
#include "modules/ogretmen/controllers/ogretmen_auth_controller.h"
#include "modules/ogretmen/controllers/ogretmen_deneme_sonuc_state.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/icons/icons.h"
#include "widgets/progress_spinner.h"
#include "widgets/width_relayout.h"

#include <QAbstractListModel>
#include <QBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QStackedLayout>
#include <QStyledItemDelegate>
#include <QToolButton>

namespace {
const QColor kPurple = QColor::fromRgba(0xFF7B1FA2);
// The view's width in pixels from which the panes stand side by side; 900 is already wide, 899
// still stacks them.
constexpr int kWideFrom = 900;

// Used by the exam cards, the result heading and the accessible text, so an exam is named alike in
// all three, with a general word as the fallback.
QString sinavAdi(const Json &sinav)
{
    return ModelJson::text(sinav, "sinav_adi", QStringLiteral("Sınav"));
}

// Plain text is forced because QLabel would otherwise guess the format, and an exam name or
// message containing tags would be rendered as markup.
QLabel *label(const QString &text, int size, int weight, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(AppTypography::font(size, weight));
    return l;
}

// Fills first and outlines second, so the line lies on top. An invalid pen colour or a width of 0
// leaves the outline out, which the tiles, tags and chips use. When an outline is drawn the
// painter keeps that pen, so callers set their own before drawing text.
void roundRect(QPainter &p,
               const QRectF &r,
               qreal radius,
               const QColor &fill,
               const QColor &pen,
               qreal penWidth)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    p.fillPath(path, fill);
    if (pen.isValid() && penWidth > 0) {
        p.setPen(QPen(pen, penWidth));
        p.drawPath(path);
    }
}
} // namespace

// The rows of a JSON array; a row's display text is its name.
class DenemeJsonModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override
    {
        // The list is flat: a valid parent is a row, and rows have no children.
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= int(m_rows.size()))
            return {};
        // The cards are painted from row(), not from this text; it serves screen readers and the
        // list's search by typing.
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
            const Json &row = m_rows.at(size_t(index.row()));
            // One model class serves both lists. A row with an exam name is an exam; one without
            // it is taken as a student's result and gives the student's name.
            return json::member(row, "sinav_adi").is_null() ? ModelJson::text(row, "ad_soyad")
                                                            : sinavAdi(row);
        }
        return {};
    }
    // Replaces all the rows in one reset, so indexes taken before it are no longer valid. Anything
    // but an array, such as null before the first load, leaves the list empty.
    void setRows(const Json &rows)
    {
        beginResetModel();
        m_rows.clear();
        if (rows.is_array())
            m_rows.assign(rows.begin(), rows.end());
        endResetModel();
    }
    // Needs a row that exists, since at() throws otherwise. The reference is good only until the
    // next setRows().
    const Json &row(int i) const { return m_rows.at(size_t(i)); }

private:
    // Copies of the array's elements, so the list does not depend on the state keeping its JSON
    // unchanged.
    std::vector<Json> m_rows;
};

namespace {
// An exam card: document tile, name, participants, date, score type tag and
// the institution's average.
class SinavDelegate : public QStyledItemDelegate
{
public:
    SinavDelegate(const DenemeJsonModel *model,
                  const OgretmenDenemeSonucState *state,
                  QObject *parent)
        : QStyledItemDelegate(parent)
        , m_model(model)
        , m_state(state)
    {}

    // The average line needs 18 pixels more, hence 92 instead of 74. paint() takes 10 off for the
    // margins: in an 82 pixel card the line runs from 58 to 74, and without it the tile ends at 56
    // in a card of 64.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const double ortalama = ModelJson::safeDoubleNullable(
                                    json::member(m_model->row(index.row()), "kurum_ortalama_puan"))
                                    .value_or(0);
        return {280, ortalama > 0 ? 92 : 74};
    }

    void
    paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const Json &sinav = m_model->row(index.row());
        const AppColors &c = AppTheme::colors();
        // The selection comes from the state and not from the list, whose own selection mode is
        // off. The view must therefore repaint the list when the chosen exam changes.
        const bool secili = m_state->isSecili(sinav);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // One pixel on each side leaves room for the outline; the other 8 at the bottom are the
        // gap to the next card.
        const QRectF card = QRectF(option.rect).adjusted(1, 1, -1, -9);
        QColor fill = c.card;
        if (secili) {
            fill = kPurple;
            fill.setAlphaF(0.08);
        }
        roundRect(
            *p, card, 12, secili ? fill : c.card, secili ? kPurple : c.divider, secili ? 1.5 : 1);
        QColor tile = kPurple;
        tile.setAlphaF(0.12);
        const QRectF tileRect(card.left() + 12, card.top() + 14, 42, 42);
        roundRect(*p, tileRect, 10, tile, {}, 0);
        Icons::paint(*p, tileRect, Fa::fileLines, kPurple, 18);
        const qreal x = tileRect.right() + 12;
        // Keeps 36 pixels free at the right for the arrow. In a rectangle 280 wide the card spans
        // 1 to 279, the text starts at 67 and gets 279 - 36 - 67 = 176 pixels.
        const qreal w = card.right() - 36 - x;
        p->setPen(c.textPrimary);
        p->setFont(AppTypography::font(14, 700));
        p->drawText(QRectF(x, card.top() + 12, w, 20),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    p->fontMetrics().elidedText(sinavAdi(sinav), Qt::ElideRight, int(w)));
        // Participants, date and the score type.
        p->setFont(AppTypography::font(11, 500));
        qreal ix = x;
        const qreal iy = card.top() + 38;
        // Draws an icon with its text and moves ix past both, so calls line up from left to right.
        // A text 40 wide moves it by 17 + 40 + 12 = 69. The width is measured with the painter's
        // current font, which must be set beforehand.
        const auto item = [&](const IconGlyph &icon, const QString &text) {
            Icons::paint(*p, QRectF(ix, iy, 14, 16), icon, c.textMuted, 11);
            ix += 17;
            const int tw = p->fontMetrics().horizontalAdvance(text);
            p->setPen(c.textMuted);
            p->drawText(QRectF(ix, iy, tw + 2, 16), Qt::AlignLeft | Qt::AlignVCenter, text);
            ix += tw + 12;
        };
        item(Fa::users,
             QString::number(ModelJson::safeInt(json::member(sinav, "toplam_katilimci")))
                 + QStringLiteral(" öğrenci"));
        item(Fa::calendar, ModelJson::text(sinav, "sinav_tarihi"));
        // The tag shows the score type, else the exam type, else a fixed default, so it is not
        // blank.
        QString tur = ModelJson::text(sinav, "puan_turu");
        if (tur.isEmpty())
            tur = ModelJson::text(sinav, "sinav_turu");
        if (tur.isEmpty())
            tur = QStringLiteral("AYT");
        p->setFont(AppTypography::font(10, 700));
        const int tagWidth = p->fontMetrics().horizontalAdvance(tur) + 12;
        // The tag is dropped when it would run into the arrow, which starts 30 pixels from the
        // card's right edge. With that edge at 279 the limit is 249: a 40 pixel tag at 200 fits,
        // one of 60 does not.
        if (ix + tagWidth < card.right() - 30) {
            QColor tagFill = kPurple;
            tagFill.setAlphaF(0.12);
            const QRectF tag(ix, iy, tagWidth, 16);
            roundRect(*p, tag, 6, tagFill, {}, 0);
            p->setPen(kPurple);
            p->drawText(tag, Qt::AlignCenter, tur);
        }
        const Json &ortalama = json::member(sinav, "kurum_ortalama_puan");
        // The type is tested first because get<double>() throws on null or text. An average of 0
        // counts as none.
        if (ortalama.is_number() && ortalama.get<double>() > 0) {
            Icons::paint(*p, QRectF(x, iy + 20, 14, 16), Fa::building, c.textMuted, 11);
            p->setFont(AppTypography::font(11, 500));
            p->setPen(c.textMuted);
            p->drawText(QRectF(x + 17, iy + 20, w, 16),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        QStringLiteral("Kurum Ort: ")
                            + QString::number(ortalama.get<double>(), 'f', 1));
        }
        Icons::paint(*p,
                     QRectF(card.right() - 30, card.top(), 20, card.height()),
                     Fa::chevronRight,
                     secili ? kPurple : c.textHint,
                     12);
        p->restore();
    }

private:
    // Neither pointer is owned; the view creates both objects and has to keep them as long as the
    // list paints.
    const DenemeJsonModel *m_model;
    const OgretmenDenemeSonucState *m_state;
};

// A result card: the position badge, name and branch, score and net, the
// subject chips (wrapped) and the ranking line.
class SonucDelegate : public QStyledItemDelegate
{
public:
    explicit SonucDelegate(const DenemeJsonModel *model, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_model(model)
    {}

    // Shared by the height calculation and the painting, each adding 6 pixels between chip rows.
    static constexpr int kChipHeight = 22;

    // Chip rows at a card width.
    static QList<QList<QRectF>> chipRows(const QStringList &chips, qreal left, qreal width)
    {
        // Must be the font paint() uses for the chips, or the measured widths would not fit the
        // drawn text.
        const QFontMetrics fm(AppTypography::font(11, 600));
        // Begins with one empty row so that last() is valid from the first chip on. Callers skip
        // this function when there are no chips, as the empty row would still count as a line.
        QList<QList<QRectF>> rows(1);
        qreal x = left;
        for (const QString &chip : chips) {
            const qreal w = fm.horizontalAdvance(chip) + 16;
            // A chip moves to a new row when it would pass the right edge, except at the start of
            // a row: one wider than the whole card stays there and leaves no empty row before it.
            // At width 200, chips of 90, 80 and 60 start at 0 and 96, and the third, which would
            // end at 242, wraps to 0.
            if (x > left && x + w > left + width) {
                rows.append(QList<QRectF>());
                x = left;
            }
            // The rectangles all lie at height 0; paint() shifts each row down to its place.
            rows.last().append(QRectF(x, 0, w, kChipHeight));
            x += w + 6;
        }
        return rows;
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const auto s = OgretmenDenemeSonucState::satir(m_model->row(index.row()));
        const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
        // The height depends on how the chips wrap, so the real viewport width is needed; 600
        // stands in when no view is given.
        const int width = view ? view->viewport()->width() : 600;
        int h = 16 + 44;
        // The width is 32 less than the viewport, while paint() wraps at 30 less. The estimate is
        // the narrower one, so it may reserve a row too many but not one too few.
        if (!s.dersler.isEmpty())
            h += int(chipRows(s.dersler, 0, width - 32).size()) * (kChipHeight + 6) + 4;
        if (!s.siralama.isEmpty())
            h += 22;
        return {width, h + 12 + 6};
    }

    void
    paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const auto s = OgretmenDenemeSonucState::satir(m_model->row(index.row()));
        const AppColors &c = AppTheme::colors();
        // The place is simply the row number, so it relies on the order of the loaded results;
        // equal scores get different numbers.
        const int position = index.row() + 1;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF card = QRectF(option.rect).adjusted(1, 1, -1, -7);
        roundRect(*p, card, 12, c.card, c.divider, 1);
        // Grey is the default; only the first three places get a colour of their own.
        QColor badge = QColor::fromRgba(0xFF90A4AE);
        if (position == 1)
            badge = QColor::fromRgba(0xFFFFB300);
        else if (position == 2)
            badge = QColor::fromRgba(0xFFB0BEC5);
        else if (position == 3)
            badge = QColor::fromRgba(0xFFCD7F32);
        const QRectF badgeRect(card.left() + 14, card.top() + 14, 36, 36);
        roundRect(*p, badgeRect, 10, badge, {}, 0);
        p->setPen(Qt::white);
        p->setFont(AppTypography::font(13, 800));
        p->drawText(badgeRect, Qt::AlignCenter, QString::number(position));
        const qreal x = badgeRect.right() + 12;
        const qreal right = card.right() - 14;
        p->setFont(AppTypography::font(14, 800));
        const QString puan = QString::number(s.puan, 'f', 2);
        // Measured while the score's bold font is still set, because the name's width below
        // depends on it.
        const qreal scoreWidth = p->fontMetrics().horizontalAdvance(puan) + 4;
        p->setPen(kPurple);
        p->drawText(
            QRectF(right - 110, card.top() + 12, 110, 20), Qt::AlignRight | Qt::AlignVCenter, puan);
        p->setFont(AppTypography::font(11, 500));
        p->setPen(c.textMuted);
        p->drawText(QRectF(right - 110, card.top() + 32, 110, 18),
                    Qt::AlignRight | Qt::AlignVCenter,
                    QString::number(s.net, 'f', 1) + QStringLiteral(" net"));
        // The name ends 12 pixels before the score column, which counts as at least 70 wide so
        // that the net line beneath has room as well. In a card from 1 to 599, with a score 50
        // wide, the name gets 585 - 70 - 12 - 63 = 440 pixels.
        const qreal nameWidth = right - qMax<qreal>(scoreWidth, 70) - 12 - x;
        p->setFont(AppTypography::font(14, 700));
        p->setPen(c.textPrimary);
        p->drawText(QRectF(x, card.top() + 12, nameWidth, 20),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    p->fontMetrics().elidedText(s.adSoyad, Qt::ElideRight, int(nameWidth)));
        if (!s.sube.isEmpty()) {
            p->setFont(AppTypography::font(11, 500));
            p->setPen(c.textMuted);
            p->drawText(QRectF(x, card.top() + 32, nameWidth, 18),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        p->fontMetrics().elidedText(s.sube, Qt::ElideRight, int(nameWidth)));
        }
        // The chips start here; without any, the ranking line moves up into their place.
        qreal y = card.top() + 60;
        if (!s.dersler.isEmpty()) {
            const auto rows = chipRows(s.dersler, card.left() + 14, card.width() - 28);
            p->setFont(AppTypography::font(11, 600));
            // Counts on across the rows. chipRows() returns one rectangle per chip in the same
            // order, so the index stays within the list of texts.
            int i = 0;
            QColor chipFill = kPurple;
            chipFill.setAlphaF(0.08);
            for (const QList<QRectF> &row : rows) {
                for (const QRectF &r : row) {
                    const QRectF chip = r.translated(0, y);
                    roundRect(*p, chip, 8, chipFill, {}, 0);
                    p->setPen(c.textBody);
                    p->drawText(chip, Qt::AlignCenter, s.dersler.at(i++));
                }
                // This step and the 4 pixels after the last row must equal what sizeHint() adds,
                // or the ranking line would leave the card.
                y += kChipHeight + 6;
            }
            y += 4;
        }
        if (!s.siralama.isEmpty()) {
            Icons::paint(*p, QRectF(card.left() + 14, y, 16, 18), Fa::trophy, kPurple, 11);
            p->setFont(AppTypography::font(11, 500));
            p->setPen(c.textMuted);
            // 48 is the 34 pixels before the text plus the 14 pixel margin at the right.
            const qreal w = card.width() - 48;
            p->drawText(QRectF(card.left() + 34, y, w, 18),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        p->fontMetrics().elidedText(s.siralama, Qt::ElideRight, int(w)));
        }
        p->restore();
    }

private:
    const DenemeJsonModel *m_model;
};

// The setup both lists share: transparent, without a frame and scrolling by pixels, because cards
// are tall and would jump if scrolled one by one.
QListView *cardList(QWidget *parent)
{
    auto *list = new QListView(parent);
    list->setFrameShape(QFrame::NoFrame);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Result cards change height when their chips wrap differently, so the items have to be laid
    // out again when the width changes.
    list->setResizeMode(QListView::Adjust);
    WidthRelayout::follow(list);
    // Only the list's own selection is off; clicks are still reported, and the chosen exam is kept
    // in the state.
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setMouseTracking(true);
    list->viewport()->setAutoFillBackground(false);
    list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    return list;
}

// Centres a widget between two equal stretches. The layout makes the box the child's parent, so
// the child may be passed in without one.
QWidget *centred(QWidget *child, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *v = new QVBoxLayout(box);
    v->addStretch();
    v->addWidget(child, 0, Qt::AlignHCenter);
    v->addStretch();
    return box;
}
} // namespace

OgretmenDenemeSonucView::OgretmenDenemeSonucView(QWidget *parent)
    : QWidget(parent)
    , m_auth(OgretmenAuthController::bul())
    , m_state(new OgretmenDenemeSonucState(this))
{
    setObjectName(QStringLiteral("ogretmenDenemeSonucView"));
    m_sinavModel = new DenemeJsonModel(this);
    m_sonucModel = new DenemeJsonModel(this);
    // The direction is only a start value; resizeEvent() sets it from the actual width.
    m_panes = new QBoxLayout(QBoxLayout::TopToBottom, this);
    m_panes->setContentsMargins(20, 16, 20, 16);
    m_panes->setSpacing(16);
    // The stretch factors 2 and 3 share the space between exams and results in either direction.
    m_panes->addWidget(buildSinavPane(), 2);
    m_sonucPane = buildSonucPane();
    m_panes->addWidget(m_sonucPane, 3);
    // Several observables lead to the same sync method, which reads the whole state anew each
    // time, so the order in which they fire does not matter.
    m_state->sinavlarYukleniyor.subscribe(this, [this] { syncSinavlar(); });
    m_state->sinavlar.subscribe(this, [this] { syncSinavlar(); });
    m_state->hataMesaji.subscribe(this, [this] { syncSinavlar(); });
    // The exam rows do not change with the selection, so the model reports nothing and the list
    // has to be repainted by hand to move the highlight.
    m_state->seciliSinav.subscribe(this, [this] {
        m_sinavList->viewport()->update();
        syncSonuclar();
    });
    m_state->sonuclar.subscribe(this, [this] { syncSonuclar(); });
    m_state->sonuclarYukleniyor.subscribe(this, [this] { syncSonuclar(); });
    // Brings both panes in line with the starting state, which also hides the result pane, before
    // the first load begins.
    syncSinavlar();
    syncSonuclar();
    yenile();
}

OgretmenDenemeSonucView::~OgretmenDenemeSonucView() = default;

// Serves both the first load and the refresh button. With nobody signed in it starts nothing and
// the pane stays as it is.
void OgretmenDenemeSonucView::yenile()
{
    const auto &user = m_auth->currentUser();
    if (user)
        Guarded::start(m_state->loadSinavlar(user->id));
}

QWidget *OgretmenDenemeSonucView::buildSinavPane()
{
    const AppColors &c = AppTheme::colors();
    auto *pane = new QWidget(this);
    auto *column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto *head = new QHBoxLayout;
    auto *title = label(QStringLiteral("Deneme Sınavları"), 16, 800, pane);
    title->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(c.textPrimary)));
    head->addWidget(title);
    head->addStretch();
    m_sinavCount = label({}, 12, 600, pane);
    m_sinavCount->setObjectName(QStringLiteral("sinavSayisi"));
    m_sinavCount->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(c.textMuted)));
    head->addWidget(m_sinavCount);
    auto *refresh = new QToolButton(pane);
    refresh->setObjectName(QStringLiteral("denemeYenile"));
    refresh->setToolTip(QStringLiteral("Yenile"));
    refresh->setAccessibleName(QStringLiteral("Yenile"));
    refresh->setIcon(Icons::icon(Fa::arrowsRotate, kPurple));
    refresh->setAutoRaise(true);
    refresh->setCursor(Qt::PointingHandCursor);
    connect(refresh, &QToolButton::clicked, this, &OgretmenDenemeSonucView::yenile);
    head->addWidget(refresh);
    column->addLayout(head);

    auto *stackHost = new QWidget(pane);
    // The order of the pages is fixed: 0 the spinner, 1 the empty message, 2 the list.
    // syncSinavlar() chooses by these numbers.
    m_sinavStack = new QStackedLayout(stackHost);
    m_sinavStack->addWidget(centred(new ProgressSpinner(32, kPurple), stackHost));
    auto *empty = new QWidget(stackHost);
    auto *ev = new QVBoxLayout(empty);
    ev->addStretch();
    auto *icon = new QLabel(empty);
    icon->setPixmap(Icons::icon(Fa::fileLines, c.textHint).pixmap(48, 48));
    icon->setAlignment(Qt::AlignCenter);
    ev->addWidget(icon);
    // Holds either the text for an empty list or the error message; syncSinavlar() decides which.
    m_bosMesaj = label({}, 14, 600, empty);
    m_bosMesaj->setObjectName(QStringLiteral("denemeBosMesaj"));
    m_bosMesaj->setAlignment(Qt::AlignCenter);
    m_bosMesaj->setWordWrap(true);
    m_bosMesaj->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(c.textMuted)));
    ev->addWidget(m_bosMesaj);
    auto *hint = label(
        QStringLiteral("Kurum yöneticiniz deneme sınavı yüklediğinde burada görüntülenecek"),
        12,
        500,
        empty);
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(c.textHint)));
    ev->addWidget(hint);
    ev->addStretch();
    m_sinavStack->addWidget(empty);
    m_sinavList = cardList(stackHost);
    m_sinavList->setObjectName(QStringLiteral("sinavListesi"));
    m_sinavList->setModel(m_sinavModel);
    // A view does not take ownership of its delegate, so the list is also passed as its parent to
    // have it deleted along with it.
    m_sinavList->setItemDelegate(new SinavDelegate(m_sinavModel, m_state, m_sinavList));
    m_sinavList->setCursor(Qt::PointingHandCursor);
    // The handler changes no widget itself; heading, rows and highlight follow from the state's
    // observables.
    connect(m_sinavList, &QListView::clicked, this, [this](const QModelIndex &index) {
        Guarded::start(m_state->loadSonuclar(m_sinavModel->row(index.row())));
    });
    m_sinavStack->addWidget(m_sinavList);
    column->addWidget(stackHost, 1);
    return pane;
}

QWidget *OgretmenDenemeSonucView::buildSonucPane()
{
    const AppColors &c = AppTheme::colors();
    auto *pane = new QWidget(this);
    pane->setObjectName(QStringLiteral("sonucBolumu"));
    auto *column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto *head = new QHBoxLayout;
    m_sonucBaslik = label({}, 15, 800, pane);
    m_sonucBaslik->setObjectName(QStringLiteral("sonucBaslik"));
    m_sonucBaslik->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(c.textPrimary)));
    // The horizontal size hint is ignored so that a long exam name cannot force the pane wider; it
    // is cut off instead.
    m_sonucBaslik->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    head->addWidget(m_sonucBaslik, 1);
    m_sonucCount = label({}, 12, 600, pane);
    m_sonucCount->setObjectName(QStringLiteral("sonucSayisi"));
    m_sonucCount->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(c.textMuted)));
    head->addWidget(m_sonucCount);
    column->addLayout(head);
    auto *stackHost = new QWidget(pane);
    // Uses the same page order as the exam stack: spinner, no result, list.
    m_sonucStack = new QStackedLayout(stackHost);
    m_sonucStack->addWidget(centred(new ProgressSpinner(32, kPurple), stackHost));
    auto *none = label(QStringLiteral("Sonuç bulunamadı"), 13, 500, stackHost);
    none->setObjectName(QStringLiteral("sonucYok"));
    none->setAlignment(Qt::AlignCenter);
    none->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(c.textMuted)));
    m_sonucStack->addWidget(none);
    m_sonucList = cardList(stackHost);
    m_sonucList->setObjectName(QStringLiteral("sonucListesi"));
    m_sonucList->setModel(m_sonucModel);
    m_sonucList->setItemDelegate(new SonucDelegate(m_sonucModel, m_sonucList));
    m_sonucStack->addWidget(m_sonucList);
    column->addWidget(stackHost, 1);
    return pane;
}

void OgretmenDenemeSonucView::syncSinavlar()
{
    const Json &sinavlar = m_state->sinavlar();
    // Anything but an array counts as 0, matching what setRows() makes of it, so the count and the
    // list agree.
    const int n = sinavlar.is_array() ? int(sinavlar.size()) : 0;
    m_sinavModel->setRows(sinavlar);
    m_sinavCount->setText(n > 0 ? QString::number(n) + QStringLiteral(" sınav") : QString());
    // The message lies on the empty page, so an error shows only while there are no exams to list.
    m_bosMesaj->setText(m_state->hataMesaji().isEmpty()
                            ? QStringLiteral("Kurumunuzda henüz deneme sınavı yok")
                            : m_state->hataMesaji());
    // Loading comes first: the spinner covers the list even when rows from an earlier load are
    // still there.
    if (m_state->sinavlarYukleniyor())
        m_sinavStack->setCurrentIndex(0);
    else
        m_sinavStack->setCurrentIndex(n > 0 ? 2 : 1);
}

void OgretmenDenemeSonucView::syncSonuclar()
{
    const std::optional<Json> &secili = m_state->seciliSinav();
    // The pane is hidden until an exam is chosen, which leaves the whole view to the exam list.
    // The early return also protects the heading below, which reads the chosen exam.
    m_sonucPane->setVisible(secili.has_value());
    if (!secili)
        return;
    const Json &sonuclar = m_state->sonuclar();
    const int n = sonuclar.is_array() ? int(sonuclar.size()) : 0;
    m_sonucModel->setRows(sonuclar);
    m_sonucBaslik->setText(sinavAdi(*secili) + QStringLiteral(" — Sonuçlar"));
    // Unlike the exam count, this one is written for 0 too.
    m_sonucCount->setText(QString::number(n) + QStringLiteral(" öğrenci"));
    if (m_state->sonuclarYukleniyor())
        m_sonucStack->setCurrentIndex(0);
    else
        m_sonucStack->setCurrentIndex(n > 0 ? 2 : 1);
}

void OgretmenDenemeSonucView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Side by side on wide pages, one above the other on narrow ones.
    const auto direction = width() >= kWideFrom ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // A resize sends many events, so the layout is touched only when the width crosses the limit.
    if (m_panes->direction() != direction)
        m_panes->setDirection(direction);
}
