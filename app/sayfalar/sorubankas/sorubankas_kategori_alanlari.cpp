/*
 * Shows a shared SoruKategoriSecimi as three combo boxes and sends the user's picks back to it.
 * The widget keeps no selection of its own: a pick calls the selection object, that object's
 * signals queue yenile, and yenile refills the boxes from it. Row 0 of each box is a placeholder,
 * so fill adds one to a list index and the pick handlers take it off again. The boxes put off
 * making their popup list and cache their size.
 */
#include "sorubankas_kategori_alanlari.h"

#include "core/guarded.h"
#include "sorubankas_kategori.h"
#include "sorubankas_ui.h"

#include <QAccessible>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QStyleOptionComboBox>
#include <QtMath>
#include <QVBoxLayout>

namespace {
// A drop-down whose popup list, eliding at the right, is made when it first
// opens or takes the focus (a key typed on it searches that list): made with
// the field, the popup's frame and list were built and styled at every visit.
// It is as wide as its minimum contents and an icon whatever its items, the
// size Qt gives for AdjustToMinimumContentsLengthWithIcon; that policy set
// makes the popup's frame with a list of its own at once.
class KategoriKutusu : public QComboBox
{
public:
    explicit KategoriKutusu(QWidget *parent)
        : QComboBox(parent)
    {
        // A screen reader reads the popup's list through the field.
        if (QAccessible::isActive())
            listeyiKur();
    }

    void showPopup() override
    {
        listeyiKur();
        QComboBox::showPopup();
    }

    QSize sizeHint() const override { return olcu(); }
    QSize minimumSizeHint() const override { return olcu(); }

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        listeyiKur();
        QComboBox::focusInEvent(event);
    }

    void changeEvent(QEvent *event) override
    {
        // The cached size rests on the font and the style, so either change drops it, before the
        // base class can ask for a size. The contents length enters it too but drops nothing, so
        // it has to be set before the first size request.
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            m_olcu = QSize();
        QComboBox::changeEvent(event);
    }

private:
    QSize olcu() const
    {
        if (!m_olcu.isValid()) {
            const QFontMetrics fm = fontMetrics();
            const QSize ikon = iconSize();
            // With an X of 9 px, 6 characters and a 16 px icon this is 6 * 9 + 16 + 4 = 74 px
            // wide; a font 17 px high gives 19 px, above the icon's 18.
            const QSize metin(minimumContentsLength() * fm.horizontalAdvance(u'X') + ikon.width() + 4,
                              qMax(qMax(qCeil(QFontMetricsF(fm).height()), 14) + 2, ikon.height() + 2));
            QStyleOptionComboBox option;
            initStyleOption(&option);
            m_olcu = style()->sizeFromContents(QStyle::CT_ComboBox, &option, metin, this);
        }
        return m_olcu;
    }

    void listeyiKur()
    {
        if (m_liste)
            return;
        // Raised before setView, so a call that comes in while the view is being set returns at
        // once.
        m_liste = true;
        setView(new QListView(this));
        view()->setTextElideMode(Qt::ElideRight);
    }

    bool m_liste = false;
    mutable QSize m_olcu;
};

QComboBox *combo(const QString &name, QWidget *parent)
{
    auto *c = new KategoriKutusu(parent);
    // The sheet before the popup is made: set over it, it styles the popup's tree again.
    c->setStyleSheet(
        QStringLiteral("QComboBox { background: %1; border: 1px solid %2; "
                       "border-radius: 10px; padding: 0 10px; color: %3; }"
                       "QComboBox:disabled { color: %4; }")
            .arg(SB::css(SB::kField), SB::css(SB::kLine), SB::css(SB::kText), SB::css(SB::kHint)));
    c->setObjectName(name);
    c->setAccessibleName(name);
    c->setMinimumHeight(38);
    c->setMinimumContentsLength(6);
    return c;
}

// T needs an id and an ad. A chosen id that is not in the list leaves index at 0, the placeholder;
// if an id occurs twice, the later row wins. While loading, entries still in the list follow the
// "Yükleniyor…" row.
template<typename T>
void fill(QComboBox *c,
          const QList<T> &list,
          const std::optional<T> &chosen,
          bool loading,
          const QString &empty)
{
    c->clear();
    c->addItem(loading ? QStringLiteral("Yükleniyor…") : empty);
    int index = 0;
    for (qsizetype i = 0; i < list.size(); ++i) {
        c->addItem(list[i].ad);
        c->setItemData(int(i + 1), list[i].ad, Qt::ToolTipRole);
        if (chosen && chosen->id == list[i].id)
            index = int(i + 1);
    }
    c->setCurrentIndex(index);
}
} // namespace

SoruKategoriAlanlari::SoruKategoriAlanlari(SoruKategoriSecimi *secim,
                                           Dizilim dizilim,
                                           bool zorunlu,
                                           QWidget *parent,
                                           const QString &etiketEki)
    : QWidget(parent)
    , m_secim(secim)
    , m_grid(new QGridLayout(this))
    , m_dizilim(dizilim)
{
    // A given etiketEki wins over zorunlu; without it a required field reads "Seviye *".
    const QString star = !etiketEki.isEmpty() ? etiketEki
                         : zorunlu            ? QStringLiteral(" *")
                                              : QString();
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(10);
    m_grid->setVerticalSpacing(10);
    // Each drop-down is made in its labelled box.
    const auto alan = [this](const QString &label, const QString &name, QComboBox *&field) {
        return SB::labelled(
            label,
            [&](QWidget *box) {
                // SB::labelled has to call this before it returns: the lambda holds its arguments
                // by reference, and the connections below use the field.
                field = combo(name, box);
                return field;
            },
            this);
    };
    QWidget *a = alan(QStringLiteral("Seviye") + star, QStringLiteral("seviyeAlani"), m_seviye);
    QWidget *b = alan(QStringLiteral("Ders") + star, QStringLiteral("dersAlani"), m_ders);
    QWidget *c = alan(QStringLiteral("Konu") + star, QStringLiteral("konuAlani"), m_konu);
    switch (dizilim) {
    case Dizilim::row:
        m_grid->addWidget(a, 0, 0);
        m_grid->addWidget(b, 0, 1);
        m_grid->addWidget(c, 0, 2);
        break;
    case Dizilim::column:
        m_grid->addWidget(a, 0, 0);
        m_grid->addWidget(b, 1, 0);
        m_grid->addWidget(c, 2, 0);
        break;
    // Cell (1, 1) stays free for setEk.
    case Dizilim::grid:
        m_grid->addWidget(a, 0, 0);
        m_grid->addWidget(b, 0, 1);
        m_grid->addWidget(c, 1, 0);
        break;
    }
    // Runs after the widgets are placed, as columnCount follows from them: 3 in a row, 1 in a
    // column, 2 in the grid.
    for (int col = 0; col < m_grid->columnCount(); ++col)
        m_grid->setColumnStretch(col, 1);

    // Row 2 of a box is list entry 1, and the placeholder is passed on as -1. Qt emits activated
    // for a user's choice only, also when the same row is picked again; the flag drops a pick that
    // arrives during a refill.
    const auto chosen = [this](auto pick) {
        return [this, pick](int index) {
            if (!m_yenileniyor)
                pick(index - 1);
        };
    };
    connect(m_seviye, &QComboBox::activated, this, chosen([this](int i) {
                Guarded::start(m_secim->seviyeSec(i));
            }));
    connect(m_ders, &QComboBox::activated, this, chosen([this](int i) {
                Guarded::start(m_secim->dersSec(i));
            }));
    connect(m_konu, &QComboBox::activated, this, chosen([this](int i) { m_secim->konuSec(i); }));

    // Queued, so yenile runs from the event loop and not in the middle of the code that changes a
    // value. The calls are not merged, but each rebuilds everything from the current values, so
    // repeats end in the same state.
    for (const RxSignal *s : {m_secim->seviyeler.notifier(),
                              m_secim->dersler.notifier(),
                              m_secim->konular.notifier(),
                              m_secim->seviye.notifier(),
                              m_secim->ders.notifier(),
                              m_secim->konu.notifier(),
                              m_secim->derslerYukleniyor.notifier(),
                              m_secim->konularYukleniyor.notifier(),
                              m_secim->kilitli.notifier()})
        connect(s, &RxSignal::changed, this, &SoruKategoriAlanlari::yenile, Qt::QueuedConnection);
    yenile();
}

// With the fields in a row the widget takes row 1 across 3 columns, in a column it takes row 3; in
// the grid each call uses the same cell beside the topic.
void SoruKategoriAlanlari::setEk(QWidget *widget)
{
    widget->setParent(this);
    if (m_dizilim == Dizilim::grid)
        m_grid->addWidget(widget, 1, 1, Qt::AlignBottom);
    else
        m_grid->addWidget(widget, m_grid->rowCount(), 0, 1, m_grid->columnCount());
}

void SoruKategoriAlanlari::yenile()
{
    m_yenileniyor = true;
    const SoruKategoriSecimi &s = *m_secim;
    fill(m_seviye, s.seviyeler(), s.seviye(), false, QStringLiteral("Seviye seçin"));
    fill(m_ders, s.dersler(), s.ders(), s.derslerYukleniyor(), QStringLiteral("Ders seçin"));
    fill(m_konu, s.konular(), s.konu(), s.konularYukleniyor(), QStringLiteral("Konu seçin"));
    const bool open = !s.kilitli();
    // The course needs a chosen level and the topic a chosen course, each with its own list
    // loaded. A lock closes all three.
    m_seviye->setEnabled(open);
    m_ders->setEnabled(open && s.seviye() && !s.derslerYukleniyor());
    m_konu->setEnabled(open && s.ders() && !s.konularYukleniyor());
    m_yenileniyor = false;
}
