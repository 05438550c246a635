/*
 * Shows the questions of one assignment one at a time, records the answers and closes with a
 * summary. SoruCozmeState holds the questions, the current index and the answers; its degisti
 * signal runs ciz(), so the click handlers change the state and leave the drawing to the signal.
 * An open answer is also live in the text field behind m_acik, and its text is written to the
 * state before the view moves on, finishes or goes away. Finishing is a coroutine that waits for
 * dialogs and for the state, and the view may be destroyed during any of these waits. The signal
 * bitti tells the owner to close the page, with true only after a completed assignment.
 */
#include "sorubankas_soru_coz_view.h"

#include "core/guarded.h"
#include "sorubankas_cevap.h"
#include "sorubankas_cozme_state.h"
#include "sorubankas_ogrenci_parcalari.h"
#include "sorubankas_secenek.h"
#include "sorubankas_ui.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/icons/glyphs.h"
#include "widgets/overlay/confirm_dialog.h"
#include "widgets/progress_spinner.h"
#include "widgets/wrap_label.h"

#include <QCoroSignal>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// A text field whose Enter (without Shift) submits.
class CevapAlani : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;
    // May stay empty; Enter is then swallowed without any effect.
    std::function<void()> onSubmit;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        // Key_Return is the main key and Key_Enter the one on the number pad, so both are tested.
        // Shift+Enter falls through to the base class and starts a new line.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            && !(e->modifiers() & Qt::ShiftModifier)) {
            if (onSubmit)
                onSubmit();
            // Returning before the base class sees the key keeps a line break out of the answer.
            return;
        }
        QPlainTextEdit::keyPressEvent(e);
    }
};

// "Tamamlandı 🎉": the summary rows and "Tamam".
class OzetDialog : public QDialog
{
public:
    OzetDialog(const QString &title, const QList<SoruCevap::OzetSatir> &rows, QWidget *parent)
        : QDialog(parent)
    {
        setObjectName(QStringLiteral("ozetDialog"));
        setWindowTitle(title);
        setModal(true);
        setMinimumWidth(300);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(22, 18, 22, 14);
        column->addWidget(SB::heading(title, 18, this));
        for (qsizetype i = 0; i < rows.size(); ++i) {
            // Sets the first three rows apart from the rest. With three rows or fewer no line is
            // drawn.
            if (i == 3) {
                auto *line = new QFrame(this);
                line->setFixedHeight(1);
                line->setStyleSheet(QStringLiteral("background: %1;").arg(SB::css(SB::kLine)));
                column->addWidget(line);
            }
            auto *row = new QHBoxLayout;
            row->addWidget(SB::secondary(rows[i].etiket, this));
            row->addStretch(1);
            QLabel *v = SB::heading(rows[i].deger, 15, this);
            // The row's label is part of the name, so a single value can be looked up by what it
            // shows.
            v->setObjectName(QStringLiteral("ozet_") + rows[i].etiket);
            v->setStyleSheet(QStringLiteral("color: %1;").arg(SB::css(rows[i].renk)));
            row->addWidget(v);
            column->addLayout(row);
        }
        auto *buttons = new QDialogButtonBox(this);
        QPushButton *ok = buttons->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole);
        ok->setObjectName(QStringLiteral("ozetTamam"));
        // accept() closes the dialog and emits finished(), the signal tamamla() is waiting for.
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        column->addWidget(buttons);
    }
};
} // namespace

// Builds the whole frame once. Later only the strip's buttons and the content of m_alan are
// replaced; the other widgets are updated in place. The state is a child of the view and goes away
// with it.
SoruCozmeView::SoruCozmeView(qint64 atamaId, qint64 ogrenciId, QWidget *parent)
    : QWidget(parent)
    , m_state(new SoruCozmeState(atamaId, ogrenciId, this))
    , m_stack(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("soruCozmeView"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#soruCozmeView { background: #F8FAFC; }"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // Leaving through the header reports false. The text of an open field is not lost by this,
    // since the destructor still hands it over.
    SBParca::baslikCubugu(this, outer, &m_baslik, &m_ilerleme, [this] { Q_EMIT bitti(false); });
    m_baslik->setText(QStringLiteral("Atama"));
    outer->addWidget(m_stack, 1);

    // 0 loading, 1 no questions, 2 the questions.
    auto *loading = new QWidget;
    auto *ll = new QVBoxLayout(loading);
    ll->addWidget(new ProgressSpinner(32, AppTheme::primary(), loading), 0, Qt::AlignCenter);
    // ciz() selects the pages by number, so the order of the three addWidget() calls on the stack
    // must stay as it is.
    m_stack->addWidget(loading);
    auto *empty = new QLabel(QStringLiteral("Bu atamada soru yok"));
    empty->setObjectName(QStringLiteral("soruYok"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setStyleSheet(
        QStringLiteral("color: %1; font-size: 15px;").arg(SB::css(SB::kSecondary)));
    m_stack->addWidget(empty);

    auto *page = new QWidget;
    auto *pc = new QVBoxLayout(page);
    pc->setContentsMargins(0, 0, 0, 0);
    pc->setSpacing(0);
    auto *stripHost = new QWidget(page);
    m_serit = new QHBoxLayout(stripHost);
    m_serit->setContentsMargins(12, 10, 12, 10);
    m_serit->setSpacing(8);
    auto *stripScroll = new QScrollArea(page);
    stripScroll->setObjectName(QStringLiteral("cozSerit"));
    stripScroll->setWidget(stripHost);
    // The strip is still empty when it is put into the scroll area. Being resizable lets it grow
    // once seritCiz() adds the buttons.
    stripScroll->setWidgetResizable(true);
    stripScroll->setFrameShape(QFrame::NoFrame);
    stripScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The 40 px buttons and the margins of 10 px above and below them take 60 px of this height.
    stripScroll->setFixedHeight(62);
    pc->addWidget(stripScroll);
    m_alan = new QScrollArea(page);
    m_alan->setObjectName(QStringLiteral("cozAlan"));
    m_alan->setWidgetResizable(true);
    m_alan->setFrameShape(QFrame::NoFrame);
    // The text wraps to the width of the area, so scrolling is vertical only.
    m_alan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pc->addWidget(m_alan, 1);
    auto *bottom = new QWidget(page);
    bottom->setObjectName(QStringLiteral("cozAlt"));
    bottom->setAttribute(Qt::WA_StyledBackground);
    bottom->setStyleSheet(QStringLiteral("#cozAlt { background: white; border-top: 1px solid %1; }")
                              .arg(SB::css(SB::kLine)));
    auto *bl = new QHBoxLayout(bottom);
    bl->setContentsMargins(16, 10, 16, 10);
    m_onceki = SB::outlinedButton(Fa::chevronLeft, QStringLiteral("Önceki"), bottom);
    m_onceki->setObjectName(QStringLiteral("onceki"));
    // ciz() hides this button on the first question and "Sonraki" on the last one, which keeps the
    // requested index within the list.
    connect(m_onceki, &QPushButton::clicked, this, [this] { git(m_state->index() - 1); });
    bl->addWidget(m_onceki);
    bl->addStretch(1);
    m_sonraki = SB::accentButton(Fa::chevronRight, QStringLiteral("Sonraki"), bottom);
    m_sonraki->setObjectName(QStringLiteral("sonraki"));
    // Right-to-left order puts the icon after the text, so the arrow stands on the side it points
    // to.
    m_sonraki->setLayoutDirection(Qt::RightToLeft);
    connect(m_sonraki, &QPushButton::clicked, this, [this] { git(m_state->index() + 1); });
    bl->addWidget(m_sonraki);
    m_bitir = SB::accentButton(Fa::check, QStringLiteral("Bitir"), bottom);
    m_bitir->setObjectName(QStringLiteral("bitir"));
    // Recolours the accent button by replacing colour texts in its sheet. This works only for
    // colours written there in exactly the same form; anything else in the sheet stays as it was.
    m_bitir->setStyleSheet(m_bitir->styleSheet()
                               .replace(SB::css(SB::kAccent), SB::css(0xFF2E7D32))
                               .replace(QStringLiteral("#D8B4FE"), QStringLiteral("#A5D6A7")));
    connect(m_bitir, &QPushButton::clicked, this, [this] { Guarded::start(tamamla()); });
    bl->addWidget(m_bitir);
    pc->addWidget(bottom);
    m_stack->addWidget(page);

    // Connected before yukle() starts, so that no change during loading is missed. The direct
    // ciz() shows the current state without waiting for a first signal.
    connect(m_state, &SoruCozmeState::degisti, this, &SoruCozmeView::ciz);
    ciz();
    Guarded::start(m_state->yukle());
}

SoruCozmeView::~SoruCozmeView()
{
    // Leaving the page: a typed answer still goes to the service.
    if (m_acik && m_acikSoru)
        m_state->yaz(m_acikSoru, m_acik->toPlainText());
    // The typed text has to be in the state before the pending answers are sent. The state is
    // still alive at this point, because child objects are deleted by the base class destructor,
    // which runs after this body.
    m_state->bekleyenleriGonder();
}

// The previous and next buttons and the numbers in the strip all move through here, so that a
// typed answer is stored before the field is replaced.
void SoruCozmeView::git(int index)
{
    // The text is filed under m_acikSoru, the question the field was made for, and not under the
    // current index. The order matters: after the move ciz() drops the field.
    if (m_acik && m_acikSoru)
        m_state->yaz(m_acikSoru, m_acik->toPlainText());
    m_state->git(index);
}

// Brings the page in line with the state. It can run at any time and as often as needed, since it
// reads everything anew and keeps only m_cizilen, the index the question area was last built for.
void SoruCozmeView::ciz()
{
    m_baslik->setText(m_state->baslik());
    // Tested before the empty list: while loading, the list may be empty only because it has not
    // arrived, and the page would claim that there are no questions.
    if (m_state->yukleniyor()) {
        m_stack->setCurrentIndex(0);
        m_ilerleme->hide();
        return;
    }
    const auto &sorular = m_state->sorular();
    if (sorular.isEmpty()) {
        m_baslik->setText(QStringLiteral("Atama"));
        m_stack->setCurrentIndex(1);
        m_ilerleme->hide();
        return;
    }
    m_stack->setCurrentIndex(2);
    const int i = m_state->index();
    const int n = int(sorular.size());
    m_ilerleme->show();
    m_ilerleme->setRange(0, n);
    // The index starts at 0 and the bar at 1: the first of five questions shows 1 of 5, the last
    // one 5 of 5.
    m_ilerleme->setValue(i + 1);
    seritCiz();
    // The question area is built again for every change except while an
    // open answer is being typed into it (its cursor stays).
    if (m_cizilen != i || !m_acik) {
        // With an open field on question i this block is skipped, so typing does not replace the
        // field. A choice question leaves m_acik null and is built again on each change, which is
        // how a newly chosen option gets its colour.
        m_cizilen = i;
        // setWidget() would delete the old content at once, perhaps while a click on one of its
        // buttons is still being handled. Taking it out first lets deleteLater() wait until that
        // handler has returned.
        QWidget *old = m_alan->takeWidget();
        // Both are cleared before soruEkrani() runs, as it sets them only for questions with a
        // text field. Otherwise they would still refer to the field that is about to be deleted.
        m_acik = nullptr;
        m_acikSoru = 0;
        m_alan->setWidget(soruEkrani(sorular.at(i)));
        if (old)
            old->deleteLater();
    }
    // With a single question the first is also the last: both arrows are hidden and only "Bitir"
    // remains.
    const bool last = i == n - 1;
    m_onceki->setVisible(i > 0);
    m_sonraki->setVisible(!last);
    m_bitir->setVisible(last);
    // Disabled while the state is busy; tamamla() makes the same test itself before it begins.
    m_bitir->setEnabled(!m_state->mesgul());
    m_bitir->setIcon(Icons::icon(m_state->mesgul() ? Fa::hourglass : Fa::check, Qt::white));
}

void SoruCozmeView::seritCiz()
{
    SB::clearLayout(m_serit);
    const auto &sorular = m_state->sorular();
    for (int k = 0; k < sorular.size(); ++k) {
        // Answers are looked up by the question's id, while moving uses its position k.
        const qint64 id = sorular.at(k).soru.id;
        auto *b = new QPushButton(QString::number(k + 1));
        b->setObjectName(QStringLiteral("serit_") + QString::number(k + 1));
        b->setFixedSize(40, 40);
        b->setCursor(Qt::PointingHandCursor);
        b->setAccessibleName(QStringLiteral("Soru ") + QString::number(k + 1));
        QString style;
        // The current question comes first in the choice, so it has the primary colour whether
        // answered or not. The "cevapli" property below records the answer in both cases.
        if (k == m_state->index())
            style = QStringLiteral("background: %1; color: white; border: 2px solid %1;")
                        .arg(AppTheme::primary().name());
        else if (m_state->cevaplandi(id))
            style
                = QStringLiteral("background: #E8F5E9; color: #1B5E20; border: 2px solid #43A047;");
        else
            style
                = QStringLiteral("background: #F3F4F6; color: #374151; border: 2px solid #9CA3AF;");
        b->setProperty("cevapli", m_state->cevaplandi(id));
        // The size is the sheet's too: a sheet's own minimum would undo a
        // fixed size. 36 px inside a 2 px border: a 40 px circle.
        b->setStyleSheet(
            QStringLiteral("QPushButton { %1 border-radius: 20px; font-weight: 700; padding: 0; "
                           "min-width: 36px; max-width: 36px; min-height: 36px; "
                           "max-height: 36px; }")
                .arg(style));
        // k is copied into the handler, since the loop variable is gone by the time of the click.
        connect(b, &QPushButton::clicked, this, [this, k] { git(k); });
        m_serit->addWidget(b);
    }
    // The stretch collects the spare width at the end and keeps the buttons together at the start.
    // It is added anew each time because the layout was cleared above.
    m_serit->addStretch(1);
}

// Builds the widget for one question and fills it from the stored answer. For questions with a
// text field it also sets m_acik and m_acikSoru, which the caller must have cleared. The handlers
// do not touch the colours here; they pass the answer to the state, and the next ciz() builds the
// choices again.
QWidget *SoruCozmeView::soruEkrani(const AtamaSoru &as)
{
    const Soru &s = as.soru;
    const int n = int(m_state->sorular().size());
    // An empty string stands for no answer, which is also what the clear button stores.
    const QString cevap = m_state->cevap(s.id);
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("soruEkrani"));
    auto *outer = new QHBoxLayout(page);
    outer->setContentsMargins(16, 14, 16, 20);
    auto *inner = new QWidget(page);
    inner->setMaximumWidth(820);
    outer->addWidget(inner);
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    QLabel *pos
        = SB::secondary(QStringLiteral("Soru %1 / %2").arg(m_state->index() + 1).arg(n), inner);
    pos->setObjectName(QStringLiteral("soruSira"));
    column->addWidget(pos);
    if (s.baslik && !s.baslik->trimmed().isEmpty()) {
        QLabel *t = SB::heading(*s.baslik, 16, inner);
        t->setWordWrap(true);
        column->addWidget(t);
    }
    auto *metin = new WrapLabel(s.soruMetni, inner);
    metin->setObjectName(QStringLiteral("soruMetni"));
    // Plain text, so that a question containing "<" or "&" is shown as written and not read as
    // markup. The options below are treated the same way.
    metin->setTextFormat(Qt::PlainText);
    metin->setTextInteractionFlags(Qt::TextSelectableByMouse);
    metin->setFont(AppTypography::font(15, 500));
    metin->setStyleSheet(QStringLiteral("color: %1;").arg(SB::css(SB::kText)));
    column->addWidget(metin);
    // A missing address and one of blanks only both end up empty here, and no picture is added.
    const QString url = s.gorselUrl.value_or(QString()).trimmed();
    if (!url.isEmpty())
        column->addWidget(SBParca::gorsel(url, inner));

    const QColor primary = AppTheme::primary();
    switch (s.tip) {
    case SoruTip::coktanSecmeli: {
        // With no options the loop below adds no rows, so the notice takes their place and the
        // student can still move to the other questions.
        if (s.secenekler.isEmpty()) {
            QLabel *none = SB::secondary(
                QStringLiteral("Bu sorunun şıkları okunamadı; öğretmeninize bildirin."), inner);
            none->setObjectName(QStringLiteral("sikYok"));
            column->addWidget(none);
        }
        for (qsizetype k = 0; k < s.secenekler.size(); ++k) {
            // What is stored is the letter of the position, not the text of the option: the third
            // row stores "C". The comparison is exact, so a stored lower-case "c" would mark no
            // row.
            const QString harf = SoruSecenek::harf(k);
            const bool secili = cevap == harf;
            auto *row = new QPushButton(inner);
            row->setObjectName(QStringLiteral("secenek_") + harf);
            row->setCursor(Qt::PointingHandCursor);
            row->setCheckable(true);
            row->setChecked(secili);
            row->setAccessibleName(harf + QStringLiteral(") ") + s.secenekler.at(k));
            row->setStyleSheet(
                QStringLiteral("QPushButton { background: %1; border: %2px solid %3; "
                               "border-radius: 12px; text-align: left; padding: 0; }")
                    .arg(secili ? SBParca::tint(primary.rgba(), 22) : QStringLiteral("white"))
                    .arg(secili ? 2 : 1)
                    .arg(secili ? primary.name() : SB::css(SB::kLine)));
            // The button has no text of its own. The letter and a wrapping label sit in a layout
            // on top of it, since the text of a push button does not wrap.
            auto *rl = new QHBoxLayout(row);
            rl->setContentsMargins(12, 10, 12, 10);
            rl->setSpacing(12);
            auto *circle = new QLabel(harf, row);
            circle->setFixedSize(30, 30);
            circle->setAlignment(Qt::AlignCenter);
            // Mouse events pass through the circle, and likewise through the text, so that a click
            // on either reaches the button beneath.
            circle->setAttribute(Qt::WA_TransparentForMouseEvents);
            circle->setStyleSheet(
                QStringLiteral("background: %1; color: %2; border-radius: 15px; font-weight: 700;")
                    .arg(secili ? primary.name() : QStringLiteral("#F3F4F6"),
                         secili ? QStringLiteral("white") : SB::css(SB::kText)));
            rl->addWidget(circle);
            auto *text = new WrapLabel(s.secenekler.at(k), row);
            text->setTextFormat(Qt::PlainText);
            text->setAttribute(Qt::WA_TransparentForMouseEvents);
            text->setStyleSheet(
                QStringLiteral("color: %1; background: transparent;").arg(SB::css(SB::kText)));
            rl->addWidget(text, 1);
            row->setMinimumHeight(50);
            // The handler keeps a copy of the id and not the reference s, which points at data
            // held elsewhere.
            const qint64 id = s.id;
            connect(row, &QPushButton::clicked, this, [this, id, harf] {
                m_state->cevapVer(id, harf);
            });
            column->addWidget(row);
        }
        break;
    }
    case SoruTip::dogruYanlis: {
        auto *row = new QHBoxLayout;
        // The button shows the whole word while the state receives only "D" or "Y", so the
        // comparison with the stored answer uses the short form.
        for (const auto &[label, value] :
             {std::pair{QStringLiteral("Doğru"), QStringLiteral("D")},
              std::pair{QStringLiteral("Yanlış"), QStringLiteral("Y")}}) {
            const bool secili = cevap == value;
            auto *b = new QPushButton(label, inner);
            b->setObjectName(QStringLiteral("dy_") + value);
            b->setMinimumHeight(46);
            b->setCursor(Qt::PointingHandCursor);
            b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 1px "
                                            "solid %3; border-radius: 12px; font-weight: 700; }")
                                 .arg(secili ? primary.name() : QStringLiteral("white"),
                                      secili ? QStringLiteral("white") : SB::css(SB::kText),
                                      secili ? primary.name() : SB::css(SB::kLine)));
            const qint64 id = s.id;
            connect(b, &QPushButton::clicked, this, [this, id, value] {
                m_state->cevapVer(id, value);
            });
            row->addWidget(b, 1);
        }
        column->addLayout(row);
        break;
    }
    case SoruTip::acikUclu:
    case SoruTip::boslukDoldurma: {
        column->addWidget(SB::secondary(QStringLiteral("Cevabınız"), inner));
        auto *field = new CevapAlani(inner);
        field->setObjectName(QStringLiteral("acikCevap"));
        field->setAccessibleName(QStringLiteral("Cevabınız"));
        field->setPlaceholderText(QStringLiteral("Cevabınızı yazın; Enter ile kaydedin"));
        // Set before textChanged is connected, so that restoring a stored answer does not count as
        // typing.
        field->setPlainText(cevap);
        field->moveCursor(QTextCursor::End);
        const int line = field->fontMetrics().lineSpacing();
        // Two to six lines of text plus 16 px: with a line spacing of 20 px the field is between
        // 56 and 136 px high.
        field->setMinimumHeight(line * 2 + 16);
        field->setMaximumHeight(line * 6 + 16);
        field->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; border: 1px solid "
                                            "%1; border-radius: 10px; padding: 6px; }")
                                 .arg(SB::css(SB::kLine)));
        const qint64 id = s.id;
        // Each change of the text goes to the state through yaz(), while Enter goes through
        // cevapVer(). If either leads to ciz(), the field stays in place, because m_acik is set
        // and the index is unchanged.
        connect(field, &QPlainTextEdit::textChanged, this, [this, id, field] {
            m_state->yaz(id, field->toPlainText());
        });
        field->onSubmit = [this, id, field] {
            m_state->cevapVer(id, field->toPlainText());
        };
        // From now on git(), tamamla() and the destructor read the answer from this field, and
        // ciz() leaves it standing until the index changes or the answer is cleared.
        m_acik = field;
        m_acikSoru = id;
        column->addWidget(field);
        break;
    }
    }
    if (!cevap.isEmpty()) {
        QPushButton *clear = SB::textButton(Fa::xmark, QStringLiteral("Cevabı temizle"), inner);
        clear->setObjectName(QStringLiteral("cevabiTemizle"));
        const qint64 id = s.id;
        connect(clear, &QPushButton::clicked, this, [this, id] {
            // No index equals -1, so ciz() rebuilds the area even though a field is open. It has
            // to be set before cevapVer(), whose signal may run ciz() immediately. ciz() drops the
            // old field without storing its text, so the cleared answer does not come back.
            m_cizilen = -1; // the field is emptied too
            m_state->cevapVer(id, QString());
        });
        column->addWidget(clear, 0, Qt::AlignLeft);
    }
    column->addStretch(1);
    return page;
}

// Stores the typed text, asks about blanks, lets the state complete the assignment and shows the
// summary. The guard self is taken before the first wait and tested after each one, before any
// member is used.
QCoro::Task<> SoruCozmeView::tamamla()
{
    QPointer<SoruCozmeView> self(this);
    if (m_state->mesgul())
        co_return;
    // Done before counting: the text in the open field must be in the state, or the question could
    // be counted as blank.
    if (m_acik && m_acikSoru)
        m_state->yaz(m_acikSoru, m_acik->toPlainText());
    const int bos = m_state->bosSayisi();
    if (bos > 0) {
        // The main window is the dialog's parent and can delete it during the wait, hence the
        // guarded pointer here and for the summary.
        QPointer<ConfirmDialog> dialog = new ConfirmDialog(
            QStringLiteral("Eksik cevap var"),
            QString::number(bos)
                + QStringLiteral(" soruyu boş bırakacaksınız. Yine de bitirelim mi?"),
            QStringLiteral("Bitir"),
            window(),
            QStringLiteral("Vazgeç"),
            SB::color(SB::kAccent));
        dialog->setObjectName(QStringLiteral("eksikCevapDialog"));
        // Deleted after the answer: a dialog deleted on close would drop the
        // queued resumption of this coroutine.
        dialog->open();
        // finished() carries the dialog's result. Only Accepted goes on; a refusal ends here with
        // the page and its answers unchanged.
        const int result = co_await qCoro(dialog.data(), &QDialog::finished);
        if (dialog)
            dialog->deleteLater();
        if (!self || result != QDialog::Accepted)
            co_return;
    }
    QCoro::Task<SoruCozmeState::Tamamlama> call = m_state->tamamla();
    const SoruCozmeState::Tamamlama sonuc = co_await std::move(call);
    // The state is a child of the view, so once the view is gone the state must not be used
    // either.
    if (!self)
        co_return;
    switch (sonuc.sonuc) {
    // Silent, because a completion is already under way.
    case SoruCozmeState::Sonuc::zatenSuruyor:
        co_return;
    case SoruCozmeState::Sonuc::kaydedilemedi:
        // This failure and the next one leave the page open and do not emit bitti, so the student
        // can press "Bitir" again.
        SB::snackError(QStringLiteral("Hata"),
                       QStringLiteral("Bazı cevaplar kaydedilemedi. Bağlantınızı kontrol edip "
                                      "yeniden deneyin; cevaplarınız bu sayfada duruyor."));
        co_return;
    case SoruCozmeState::Sonuc::tamamlanamadi:
        SB::snackError(QStringLiteral("Hata"), QStringLiteral("Tamamlanamadı"));
        co_return;
    case SoruCozmeState::Sonuc::tamamlandi:
        break;
    }
    QPointer<OzetDialog> ozet = new OzetDialog(
        QStringLiteral("Tamamlandı 🎉"), SoruCevap::tamamlamaOzeti(sonuc.ozet), window());
    ozet->open();
    // The signal has to wait until the summary is closed, as its receiver leaves this page.
    co_await qCoro(ozet.data(), &QDialog::finished);
    if (ozet)
        ozet->deleteLater();
    // The view may have gone while the summary was open; then there is nobody left to report for.
    if (self)
        Q_EMIT bitti(true);
}
