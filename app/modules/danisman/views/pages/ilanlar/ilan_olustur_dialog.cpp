/*
 * Builds the form for a new listing and ties each input to a field of the shared controller, which
 * holds the typed values, the chosen kind, the error text and the busy flag. Input is written to
 * the controller as it changes, so publishing passes no data: it only awaits the controller's
 * result. The dialog accepts itself when the listing was stored; otherwise the error and busy
 * subscriptions update the open form. Inputs are found again by object name, and the kind chips
 * through a list of code and button pairs.
 */
#include "ilan_olustur_dialog.h"

#include "modules/ortak/views/danisman/ilanlar/ilan_gorunum.h"

#include "core/guarded.h"
#include "modules/ortak/controllers/danisman_ilan_controller.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/busy_button.h"
#include "widgets/flow_layout.h"
#include "widgets/wrap_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
QString inputStyle()
{
    return QStringLiteral(
               "QLineEdit, QPlainTextEdit { background: %1; color: %2; border: 1px solid "
               "%3; border-radius: 10px; padding: 8px 10px; } QLineEdit:focus, "
               "QPlainTextEdit:focus { border: 1.5px solid #005DA9; }")
        .arg(AppTheme::css(AppTheme::surfaceColor()),
             AppTheme::css(AppTheme::textDark()),
             AppTheme::css(AppTheme::dividerColor()));
}

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setFont(AppTypography::font(12, 600));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::textBody())));
    return l;
}

// Binds a line edit to one of the controller's text fields, both ways.
void bind(QLineEdit *edit, Rx<QString> &value, QObject *context)
{
    // The value is captured by reference, so it must outlive the edit's connections; here it
    // belongs to the controller that the dialog shares ownership of.
    edit->setText(value());
    // textEdited fires for typing only, not for setText, so a value written by the controller is
    // not sent back to it.
    QObject::connect(
        edit, &QLineEdit::textEdited, context, [&value](const QString &text) { value = text; });
    value.subscribe(context, [edit, &value] {
        // When the change came from typing, the edit already shows the text. Setting it again
        // would move the cursor to the end in the middle of a word.
        if (edit->text() != value())
            edit->setText(value());
    });
}
} // namespace

// Builds the form from top to bottom, with header and buttons outside the scroll area so that they
// stay in view. Fields are filled from the controller first, so values it already holds appear
// when the dialog opens.
IlanOlusturDialog::IlanOlusturDialog(std::shared_ptr<DanismanIlanController> controller,
                                     QWidget *parent)
    : QDialog(parent)
    , m_controller(std::move(controller))
{
    setObjectName(QStringLiteral("ilanOlusturDialog"));
    setWindowTitle(QStringLiteral("Yeni İlan Oluştur"));
    setModal(true);
    // Accepting or rejecting also deletes the dialog, so code that runs later must not hold a raw
    // pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    // At most 560 wide, and 48 less than the parent's window when that is smaller: a 400 px window
    // gives 352, a 1000 px window 560. Without a parent the width is 560.
    resize(std::min(parent ? parent->window()->width() - 48 : 560, 560), 640);
    setStyleSheet(QStringLiteral("#ilanOlusturDialog { background: %1; }")
                      .arg(AppTheme::css(AppTheme::surfaceColor())));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(22, 20, 22, 18);
    column->setSpacing(14);
    auto *head = new QHBoxLayout;
    head->setSpacing(10);
    auto *icon = new QLabel(this);
    icon->setPixmap(Icons::pixmap(Fa::plus, 18, QColor(0x00, 0x5D, 0xA9), devicePixelRatioF()));
    head->addWidget(icon);
    auto *title = new QLabel(QStringLiteral("Yeni İlan Oluştur"), this);
    title->setFont(AppTypography::font(18, 700));
    title->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::textDark())));
    head->addWidget(title, 1);
    column->addLayout(head);

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    // Without this the viewport paints its own background over the dialog's surface colour.
    scroll->viewport()->setAutoFillBackground(false);
    auto *body = new QWidget(scroll);
    body->setObjectName(QStringLiteral("ilanFormu"));
    // Set on the body, the input style reaches the line edits and the description below it. The
    // background rule is tied to the object name so that it does not clear the inputs as well.
    body->setStyleSheet(inputStyle() + QStringLiteral(" #ilanFormu { background: transparent; }"));
    auto *form = new QVBoxLayout(body);
    form->setContentsMargins(0, 0, 6, 0);
    form->setSpacing(10);

    auto *baslik = lineField(QStringLiteral("baslik"),
                             QStringLiteral("Başlık *"),
                             QStringLiteral("Örn: Online Kariyer Danışmanlığı"),
                             false,
                             body);
    bind(baslik, m_controller->baslikController, this);
    form->addWidget(caption(QStringLiteral("Başlık *"), body));
    form->addWidget(baslik);

    form->addWidget(caption(QStringLiteral("Açıklama"), body));
    m_aciklama = new QPlainTextEdit(body);
    m_aciklama->setObjectName(QStringLiteral("aciklama"));
    m_aciklama->setPlaceholderText(QStringLiteral("İlanınızı detaylı açıklayın..."));
    // Room for three text lines plus 24 px for padding and border: with a line spacing of 16 that
    // is 72 px.
    m_aciklama->setFixedHeight(QFontMetrics(m_aciklama->font()).lineSpacing() * 3 + 24);
    // Tab leaves the field instead of inserting a tab character, as in the line edits around it.
    m_aciklama->setTabChangesFocus(true);
    // The description is read once, before the connection is made, so this first fill is not
    // written back. Afterwards text flows only from the form to the controller.
    m_aciklama->setPlainText(m_controller->aciklamaController());
    connect(m_aciklama, &QPlainTextEdit::textChanged, this, [this] {
        m_controller->aciklamaController = m_aciklama->toPlainText();
    });
    form->addWidget(m_aciklama);

    form->addWidget(caption(QStringLiteral("İlan Tipi"), body));
    auto *chips = new QWidget(body);
    auto *flow = new FlowLayout(chips, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const IlanTipleri::Tip &t : IlanTipleri::hepsi()) {
        auto *chip = new QPushButton(t.etiket, chips);
        chip->setObjectName(QStringLiteral("tip_") + t.kod);
        chip->setCheckable(true);
        chip->setCursor(Qt::PointingHandCursor);
        const IlanGorunum::Tip look = IlanGorunum::tip(t.kod, 0, IlanGorunum::Kip::kendi);
        chip->setIcon(Icons::icon(look.icon, look.from));
        // Measured in the bold weight that a checked chip uses, so selecting one does not cut its
        // label or shift the row. The 56 px leave room for icon, padding and border: a 60 px label
        // gives at least 116.
        chip->setMinimumWidth(QFontMetrics(AppTypography::font(13, 700)).horizontalAdvance(t.etiket)
                              + 56);
        chip->setStyleSheet(
            QStringLiteral(
                "QPushButton { background: transparent; color: %1; border: 1px solid %2; "
                "border-radius: 14px; padding: 6px 12px; } QPushButton:checked { "
                "background: %3; color: white; border-color: %3; font-weight: 700; }")
                .arg(AppTheme::css(AppTheme::textBody()),
                     AppTheme::css(AppTheme::dividerColor()),
                     look.from.name()));
        // The code is copied into the lambda, which runs long after the loop's reference has gone.
        // The click only stores the choice; the look follows from the subscription below.
        connect(chip, &QPushButton::clicked, this, [this, kod = t.kod] {
            m_controller->selectedIlanTipi = kod;
        });
        flow->addWidget(chip);
        m_chips.append({t.kod, chip});
    }
    form->addWidget(chips);
    // Subscribed after the loop, since refreshChips walks the filled list; the direct call then
    // shows the kind already selected in the controller.
    m_controller->selectedIlanTipi.subscribe(this, [this] { refreshChips(); });
    refreshChips();

    // Places two captioned fields side by side at equal width. It captures the constructor's
    // locals by reference, so it may be used only while the constructor runs.
    const auto pair = [&](QLineEdit *a, const QString &la, QLineEdit *b, const QString &lb) {
        auto *grid = new QHBoxLayout;
        grid->setSpacing(10);
        auto *left = new QVBoxLayout;
        left->setSpacing(6);
        left->addWidget(caption(la, body));
        left->addWidget(a);
        auto *right = new QVBoxLayout;
        right->setSpacing(6);
        right->addWidget(caption(lb, body));
        right->addWidget(b);
        grid->addLayout(left, 1);
        grid->addLayout(right, 1);
        form->addLayout(grid);
    };
    auto *fiyat = lineField(
        QStringLiteral("fiyat"), QStringLiteral("Fiyat (₺) *"), QStringLiteral("250"), true, body);
    bind(fiyat, m_controller->fiyatController, this);
    auto *sure = lineField(
        QStringLiteral("sure"), QStringLiteral("Süre (dk)"), QStringLiteral("60"), true, body);
    bind(sure, m_controller->sureController, this);
    pair(fiyat, QStringLiteral("Fiyat (₺) *"), sure, QStringLiteral("Süre (dk)"));

    auto *kategori = lineField(QStringLiteral("kategori"),
                               QStringLiteral("Kategori"),
                               QStringLiteral("Örn: Psikoloji"),
                               false,
                               body);
    bind(kategori, m_controller->kategoriController, this);
    form->addWidget(caption(QStringLiteral("Kategori"), body));
    form->addWidget(kategori);

    auto *sehir = lineField(QStringLiteral("sehir"),
                            QStringLiteral("Şehir"),
                            QStringLiteral("Örn: İstanbul"),
                            false,
                            body);
    bind(sehir, m_controller->sehirController, this);
    auto *katilimci = lineField(QStringLiteral("maxKatilimci"),
                                QStringLiteral("Max Katılımcı"),
                                QStringLiteral("1"),
                                true,
                                body);
    bind(katilimci, m_controller->maxKatilimciController, this);
    pair(sehir, QStringLiteral("Şehir"), katilimci, QStringLiteral("Max Katılımcı"));
    form->addStretch(1);
    scroll->setWidget(body);
    column->addWidget(scroll, 1);

    m_error = new WrapLabel(this);
    m_error->setObjectName(QStringLiteral("formHatasi"));
    m_error->setTextFormat(Qt::PlainText);
    m_error->setFont(AppTypography::font(13, 600));
    m_error->setStyleSheet(
        QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::colors().error)));
    const auto showError = [this] {
        m_error->setText(m_controller->createError());
        m_error->setVisible(!m_controller->createError().isEmpty());
    };
    // The controller outlives the dialog, so an error from an earlier attempt is cleared before
    // the label is first shown.
    m_controller->createError = QString();
    showError();
    m_controller->createError.subscribe(this, showError);
    column->addWidget(m_error);

    auto *actions = new QHBoxLayout;
    actions->addStretch(1);
    auto *cancel = new QPushButton(QStringLiteral("İptal"), this);
    cancel->setObjectName(QStringLiteral("iptal"));
    cancel->setCursor(Qt::PointingHandCursor);
    cancel->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; color: %1; border: "
                       "none; padding: 8px 14px; font-weight: 600; }")
            .arg(AppTheme::css(AppTheme::textGray())));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    actions->addWidget(cancel);
    m_publish = new BusyButton(Icons::icon(Fa::check, Qt::white), QStringLiteral("Yayınla"), this);
    m_publish->setObjectName(QStringLiteral("yayinla"));
    m_publish->setSolidColor(QColor(0x00, 0x5D, 0xA9), 42);
    // Enter in a line edit therefore publishes, the same as clicking the button.
    m_publish->setDefault(true);
    connect(m_publish, &QPushButton::clicked, this, [this] {
        // A second click or Enter while a request is running is dropped, so one form does not send
        // the listing twice.
        if (m_controller->isCreating())
            return;
        // The form stays open with what was typed until the listing is stored.
        Guarded::start([](QPointer<IlanOlusturDialog> dialog,
                          std::shared_ptr<DanismanIlanController> c) -> QCoro::Task<> {
            // Dialog and controller are passed as parameters, which live in the coroutine's frame;
            // captures would be lost with the temporary lambda at the first suspension. The shared
            // pointer keeps the controller alive until the reply.
            const bool stored = co_await c->createIlan();
            // The user may have closed the dialog during the wait, which deletes it; the QPointer
            // is then null and nothing is accepted.
            if (dialog && stored)
                dialog->accept();
        }(this, m_controller));
    });
    // Follows later changes of the flag, while the direct call below sets the state for a request
    // already running.
    m_controller->isCreating.subscribe(this,
                                       [this] { m_publish->setBusy(m_controller->isCreating()); });
    m_publish->setBusy(m_controller->isCreating());
    actions->addWidget(m_publish);
    column->addLayout(actions);
    baslik->setFocus();
}

// Creates a line edit without placing it in a layout. The name becomes the object name that
// field() searches for, so it has to be unique among the form's line edits. The label goes to
// assistive tools, because the visible caption is a separate widget.
QLineEdit *IlanOlusturDialog::lineField(
    const QString &name, const QString &label, const QString &hint, bool numeric, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAccessibleName(label);
    edit->setPlaceholderText(hint);
    // Only a hint for on-screen keyboards, not a validator: letters can still be typed or pasted,
    // so the controller may receive text that is not a number.
    if (numeric)
        edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return edit;
}

// Searches all descendants by object name and returns null when no line edit matches. "aciklama"
// also gives null, because the description is a QPlainTextEdit.
QLineEdit *IlanOlusturDialog::field(const QString &name) const
{
    return findChild<QLineEdit *>(name);
}

// Returns null for a code that has no chip, so callers have to check.
QAbstractButton *IlanOlusturDialog::kindChip(const QString &kod) const
{
    for (const auto &[k, chip] : m_chips)
        if (k == kod)
            return chip;
    return nullptr;
}

// Derives each chip's state from the controller's selected code, so a change made by the
// controller shows just like a click. A code that matches no chip leaves them all unchecked. The
// icon turns white on the filled chip, where its own colour would vanish into the background.
void IlanOlusturDialog::refreshChips()
{
    for (const auto &[kod, chip] : m_chips) {
        const bool on = kod == m_controller->selectedIlanTipi();
        const IlanGorunum::Tip look = IlanGorunum::tip(kod, 0, IlanGorunum::Kip::kendi);
        chip->setChecked(on);
        chip->setIcon(Icons::icon(look.icon, on ? QColor(Qt::white) : look.from));
    }
}
