/*
 * Builds the pop-ups of the timetable builder: slot choice and question target for a new block,
 * the editor of a placed block, and the student chooser. The two new-block dialogs change nothing
 * themselves; they close and hand their result on by signal. The block editor and the student
 * chooser write straight into the DersProgramiDurumu they were given. That object is held by
 * reference, so it must outlive the dialog. Both slot dialogs subscribe to its bloklar and redraw
 * their chips from it, while the student chooser redraws from its own loading, failure and search
 * state.
 */
#include "ders_programi_dialoglar.h"

#include "core/user_notifier.h"
#include "modules/ortak/views/danisman/danisman_ui.h"
#include "modules/ortak/services/ders_programi_durumu.h"
#include "modules/ortak/services/duzey_katalog.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "services/api_services/kurum_egitim_api_service.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/empty_state.h"
#include "widgets/flow_layout.h"
#include "widgets/progress_spinner.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// The selected test comes first, so a slot that is both used and selected shows blue, not red.
// That is the case of a block's own slot.
QColor saatRengi(bool dolu, bool secili)
{
    if (secili)
        return DanismanUi::blue();
    return dolu ? DanismanUi::red() : DanismanUi::green();
}

QLabel *text(const QString &t, int size, int weight, const QColor &color, QWidget *parent)
{
    return AtlasUi::label(t, size, weight, color, parent);
}

// "Müsait", "Dolu", "Seçili" side by side.
QWidget *lejant(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    const auto item = [&](const QColor &color, const QString &label) {
        auto *square = new QLabel(box);
        square->setFixedSize(12, 12);
        square->setStyleSheet(
            QStringLiteral("background: %1; border: 1px solid %2; border-radius: 3px;")
                .arg(AppTheme::css(withOpacity(color, 0.15)), color.name()));
        row->addWidget(square);
        row->addWidget(text(label, 12, 500, AppTheme::textBody(), box));
    };
    // These are the same three colours that saatRengi() returns, so a change to one has to be made
    // in the other or the legend no longer explains the chips.
    item(DanismanUi::green(), QStringLiteral("Müsait"));
    item(DanismanUi::red(), QStringLiteral("Dolu"));
    item(DanismanUi::blue(), QStringLiteral("Seçili"));
    row->addStretch();
    return box;
}

// A push button inside a QDialog is auto-default, so Enter in a line edit would click one of them.
// The search goes through nested children but finds only buttons that exist and sit under the
// dialog at the time of the call, so it has to run again after new ones are created.
void noDefaultButtons(QDialog *dialog)
{
    for (QPushButton *b : dialog->findChildren<QPushButton *>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

QPushButton *dialogButton(const QString &label, bool filled, const QColor &color, QWidget *parent)
{
    return filled ? AtlasUi::filledButton(label, color, {}, parent)
                  : AtlasUi::textButton(label, color, {}, parent);
}
} // namespace

// The look and the enabled state are worked out once from the two flags. A chip has no setters, so
// a changed slot needs a new chip, which is why the dialogs rebuild their grids instead of
// updating them.
SaatChip::SaatChip(const QString &saat, bool dolu, bool secili, QWidget *parent)
    : QPushButton(saat, parent)
    , m_saat(saat)
    , m_dolu(dolu)
    , m_secili(secili)
{
    setObjectName(QStringLiteral("saatChip"));
    const QColor c = saatRengi(dolu, secili);
    // Used and selected together stays clickable; only a slot used by something else is locked.
    // The colour, cursor, icon and fading below follow from the same rule.
    const bool disabled = dolu && !secili;
    setEnabled(!disabled);
    setCursor(disabled ? Qt::ForbiddenCursor : Qt::PointingHandCursor);
    setIcon(Icons::icon(secili ? Fa::check : (disabled ? Fa::lock : Fa::circleCheckRegular),
                        secili ? QColor(Qt::white) : c));
    setFont(AppTypography::font(13, 600));
    setMinimumHeight(38);
    const QColor fill = secili ? c : withOpacity(c, 0.12);
    const QColor fg = secili ? QColor(Qt::white) : c;
    // A disabled chip is never the selected one, so its fill is the 0.12 tint, and fading
    // multiplies that: 0.55 * 0.12 gives about 0.066. Passing 0.55 alone would make the locked
    // chip stronger than a free one. Text and border start opaque and take 0.55 directly.
    setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; "
                                 "border-radius: 10px; padding: 6px 10px; text-align: left; }")
                      .arg(AppTheme::css(disabled ? withOpacity(fill, 0.55 * fill.alphaF()) : fill),
                           AppTheme::css(disabled ? withOpacity(fg, 0.55) : fg),
                           AppTheme::css(disabled ? withOpacity(c, 0.55) : c)));
}

SaatSecDialog::SaatSecDialog(int gun, DersProgramiDurumu &durum, QWidget *parent)
    : QDialog(parent)
    , m_gun(gun)
    , m_durum(durum)
{
    setObjectName(QStringLiteral("saatSecDialog"));
    setWindowTitle(DersProgramiDurumu::gunAdi(gun) + QStringLiteral(" - Saat Seç"));
    setFixedWidth(380);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 18);
    column->setSpacing(12);
    column->addWidget(text(windowTitle(), 17, 700, AppTheme::textDark(), this));
    column->addWidget(lejant(this));
    m_chips = new QWidget(this);
    // The layout installs itself on m_chips, which is what makes the static_cast to QGridLayout in
    // rebuild() valid.
    new QGridLayout(m_chips);
    m_chips->layout()->setContentsMargins(0, 0, 0, 0);
    m_chips->layout()->setSpacing(8);
    column->addWidget(m_chips);
    // Keeps the grid current if the blocks change while the dialog is open; the direct call after
    // it does the first fill. m_chips and its layout must exist before either.
    durum.bloklar.subscribe(this, [this] { rebuild(); });
    rebuild();
}

QList<SaatChip *> SaatSecDialog::chips() const
{
    // Looked up afresh on each call because rebuild() replaces the chips; a list taken earlier
    // should not be kept across a change of the blocks.
    return m_chips->findChildren<SaatChip *>();
}

void SaatSecDialog::rebuild()
{
    AtlasUi::clearLayout(m_chips->layout());
    auto *grid = static_cast<QGridLayout *>(m_chips->layout());
    // The used slots are read once per rebuild for the whole day, then each slot is only looked up
    // in the set.
    const QSet<QString> used = m_durum.doluSaatler(m_gun);
    const QStringList &slots_ = DersProgramiDurumu::saatDilimleri();
    for (int i = 0; i < slots_.size(); ++i) {
        // A new block has no slot yet, so no chip is ever marked selected here: a slot is either
        // free or locked.
        auto *chip = new SaatChip(slots_[i], used.contains(slots_[i]), false, m_chips);
        // The slot text is captured by value because the click comes long after the loop has
        // ended. The dialog is accepted before the signal goes out, so a receiver that opens
        // another dialog does not stack it on this one.
        connect(chip, &QPushButton::clicked, this, [this, saat = slots_[i]] {
            accept();
            Q_EMIT secildi(saat);
        });
        // Two chips to a row, filled left to right: index 5 lands in row 5 / 2 = 2, column 5 % 2 =
        // 1.
        grid->addWidget(chip, i / 2, i % 2);
    }
}

// Only the two bottom buttons emit hedef(). Closing the dialog in another way sends no signal,
// which differs from hedef(0), the answer for a block without a target.
HedefSoruDialog::HedefSoruDialog(const QString &ders, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("hedefSoruDialog"));
    setWindowTitle(ders + QStringLiteral(" · Hedef Soru"));
    setFixedWidth(360);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 18);
    column->setSpacing(12);
    auto *head = new QHBoxLayout;
    auto *icon = new QLabel(this);
    icon->setPixmap(Icons::pixmap(Fa::bullseye, 18, DanismanUi::blue(), devicePixelRatioF()));
    head->addWidget(icon);
    head->addWidget(text(windowTitle(), 17, 700, AppTheme::textDark(), this), 1);
    column->addLayout(head);
    auto *info
        = text(QStringLiteral("Bu blokta öğrencinin çözmesini hedeflediğiniz soru sayısını girin."),
               13,
               400,
               AppTheme::textBody(),
               this);
    info->setWordWrap(true);
    column->addWidget(info);
    auto *fieldRow = new QHBoxLayout;
    fieldRow->addStretch();
    m_field = new QLineEdit(QStringLiteral("20"), this);
    m_field->setObjectName(QStringLiteral("hedefAlani"));
    m_field->setAlignment(Qt::AlignCenter);
    m_field->setFont(AppTypography::font(26, 700));
    m_field->setFixedWidth(120);
    // This is only a hint for on-screen keyboards and does not stop other text from being typed or
    // pasted, so the field's content still has to go through hedefOku().
    m_field->setInputMethodHints(Qt::ImhDigitsOnly);
    m_field->setStyleSheet(AtlasUi::inputStyle());
    fieldRow->addWidget(m_field);
    fieldRow->addWidget(text(QStringLiteral("soru"), 15, 600, AppTheme::textGray(), this));
    fieldRow->addStretch();
    column->addLayout(fieldRow);
    auto *quick = new QHBoxLayout;
    quick->addStretch();
    for (int n : {10, 20, 30, 50}) {
        auto *b = new AtlasChip(QString::number(n), false, this);
        b->setObjectName(QStringLiteral("hizliHedef%1").arg(n));
        // A quick chip only fills in the field and leaves the dialog open, so the number can still
        // be changed before it is confirmed.
        connect(
            b, &QPushButton::clicked, this, [this, n] { m_field->setText(QString::number(n)); });
        quick->addWidget(b);
    }
    quick->addStretch();
    column->addLayout(quick);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *none = dialogButton(QStringLiteral("Hedefsiz Ekle"), false, AppTheme::textGray(), this);
    none->setObjectName(QStringLiteral("hedefsizEkle"));
    // Whatever stands in the field is ignored here, including the preset 20; the result is 0.
    connect(none, &QPushButton::clicked, this, [this] {
        accept();
        Q_EMIT hedef(0);
    });
    buttons->addWidget(none);
    auto *ok = dialogButton(QStringLiteral("Tamam"), true, DanismanUi::blue(), this);
    ok->setObjectName(QStringLiteral("tamam"));
    connect(ok, &QPushButton::clicked, this, [this] {
        const int value = DersProgramiDurumu::hedefOku(m_field->text());
        accept();
        Q_EMIT hedef(value);
    });
    buttons->addWidget(ok);
    column->addLayout(buttons);
    // Enter in the field ends nothing: only the two buttons give a result.
    noDefaultButtons(this);
    // With the preset text selected and focused, the first typed digit replaces 20 rather than
    // being added to it.
    m_field->selectAll();
    m_field->setFocus();
}

// m_blok is a copy taken when the dialog opens. Changes are sent to the state by the block's id,
// and the chips keep marking the day and slot the block had at that moment.
BlokDuzenleDialog::BlokDuzenleDialog(const DersBlok &blok,
                                     DersProgramiDurumu &durum,
                                     QWidget *parent)
    : QDialog(parent)
    , m_blok(blok)
    , m_durum(durum)
{
    setObjectName(QStringLiteral("blokDuzenleDialog"));
    setWindowTitle(blok.ders + QStringLiteral(" - ") + blok.konu);
    setFixedWidth(380);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Created without a parent because the scroll area takes ownership in setWidget() further
    // down. Until then its buttons are not under the dialog, so noDefaultButtons() has to come
    // after that step.
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(20, 18, 20, 18);
    column->setSpacing(12);
    auto *title = text(windowTitle(), 17, 700, AppTheme::textDark(), content);
    title->setWordWrap(true);
    column->addWidget(title);
    column->addWidget(
        text(DersProgramiDurumu::gunAdi(blok.gun), 13, 600, AppTheme::textGray(), content));
    column->addWidget(lejant(content));
    m_chips = new QWidget(content);
    new QGridLayout(m_chips);
    m_chips->layout()->setContentsMargins(0, 0, 0, 0);
    m_chips->layout()->setSpacing(8);
    column->addWidget(m_chips);
    auto *target = new QHBoxLayout;
    auto *icon = new QLabel(content);
    icon->setPixmap(Icons::pixmap(Fa::bullseye, 16, DanismanUi::blue(), devicePixelRatioF()));
    target->addWidget(icon);
    target->addWidget(text(QStringLiteral("Hedef Soru:"), 14, 600, AppTheme::textDark(), content));
    m_hedef = new QLineEdit(QString::number(blok.hedefSoru), content);
    m_hedef->setObjectName(QStringLiteral("hedefAlani"));
    m_hedef->setAlignment(Qt::AlignCenter);
    m_hedef->setFixedWidth(80);
    m_hedef->setStyleSheet(AtlasUi::inputStyle());
    m_hedef->setCursorPosition(int(m_hedef->text().size()));
    m_hedef->setToolTip(QStringLiteral("Enter ile uygulanır"));
    // Enter applies the target and leaves the dialog open. It is the only place that writes the
    // target: choosing a slot or deleting closes the dialog without reading this field.
    connect(m_hedef, &QLineEdit::returnPressed, this, [this] {
        m_durum.blokHedefDegistir(m_blok.id, DersProgramiDurumu::hedefOku(m_hedef->text()));
    });
    target->addWidget(m_hedef);
    target->addStretch();
    column->addLayout(target);
    auto *remove
        = AtlasUi::filledButton(QStringLiteral("Sil"), DanismanUi::red(), Fa::trashCan, content);
    remove->setObjectName(QStringLiteral("blokSil"));
    connect(remove, &QPushButton::clicked, this, [this] {
        m_durum.blokSil(m_blok.id);
        accept();
    });
    column->addWidget(remove);
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    noDefaultButtons(this);
    durum.bloklar.subscribe(this, [this] { rebuild(); });
    rebuild();
    // Measured after rebuild() so that the chips count towards the height. A content hint of 480
    // gives 484, while 700 is capped at 560 and the rest scrolls.
    resize(380, std::min(560, content->sizeHint().height() + 4));
}

QList<SaatChip *> BlokDuzenleDialog::chips() const
{
    return m_chips->findChildren<SaatChip *>();
}

void BlokDuzenleDialog::rebuild()
{
    AtlasUi::clearLayout(m_chips->layout());
    auto *grid = static_cast<QGridLayout *>(m_chips->layout());
    // The block's own id goes along with the day, unlike in the dialog for new blocks, where there
    // is no block to name yet.
    const QSet<QString> used = m_durum.doluSaatler(m_blok.gun, m_blok.id);
    const QStringList &slots_ = DersProgramiDurumu::saatDilimleri();
    for (int i = 0; i < slots_.size(); ++i) {
        const QString saat = slots_[i];
        // With the block in slot A, another block in B and nothing in C, A comes out blue, B red
        // and locked, C green. Clicking A is allowed and sets the same slot again.
        auto *chip = new SaatChip(saat, used.contains(saat), saat == m_blok.saat, m_chips);
        connect(chip, &QPushButton::clicked, this, [this, saat] {
            m_durum.blokSaatDegistir(m_blok.id, saat);
            accept();
        });
        grid->addWidget(chip, i / 2, i % 2);
    }
    // The chips just made are auto-default again. Without this call, Enter in the target field
    // could also click a chip, moving the block and closing the dialog.
    noDefaultButtons(this);
}

OgrenciSecDialog::OgrenciSecDialog(DersProgramiDurumu &durum, QWidget *parent)
    : QDialog(parent)
    , m_durum(durum)
{
    setObjectName(QStringLiteral("ogrenciSecDialog"));
    setWindowTitle(QStringLiteral("Öğrenci Seç"));
    setFixedWidth(460);
    if (const auto d = durum.danisman())
        m_kurumId = d->kurumId;
    // An absent id, zero and negative values all count as no institution; the dialog then offers
    // only the typed form and never requests a list.
    const bool hasInstitution = m_kurumId && *m_kurumId >= 1;

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 16);
    column->setSpacing(12);
    column->addWidget(text(windowTitle(), 18, 700, AppTheme::textDark(), this));
    m_stack = new QStackedWidget(this);
    column->addWidget(m_stack);

    // List form.
    m_listPage = new QWidget;
    auto *list = new QVBoxLayout(m_listPage);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(8);
    m_spinner = new QWidget(m_listPage);
    m_spinner->setFixedHeight(200);
    auto *spin = new QVBoxLayout(m_spinner);
    spin->addWidget(new ProgressSpinner(32, DanismanUi::blue(), m_spinner), 0, Qt::AlignCenter);
    list->addWidget(m_spinner);
    m_search = new QLineEdit(m_listPage);
    m_search->setObjectName(QStringLiteral("ogrenciAra"));
    m_search->setPlaceholderText(QStringLiteral("Öğrenci ara…"));
    m_search->addAction(Icons::icon(Fa::magnifyingGlass, AppTheme::textGray()),
                        QLineEdit::LeadingPosition);
    m_search->setStyleSheet(AtlasUi::inputStyle());
    connect(m_search, &QLineEdit::textChanged, this, [this] { refresh(); });
    list->addWidget(m_search);
    m_empty = text({}, 13, 500, AppTheme::textGray(), m_listPage);
    m_empty->setObjectName(QStringLiteral("ogrenciNotu"));
    list->addWidget(m_empty);
    // The retry runs the same load() again with the institution's id, which puts the spinner back
    // in place of the error.
    m_error = EmptyState::failure(
        {},
        [this] {
            if (m_kurumId)
                load(*m_kurumId);
        },
        m_listPage);
    m_error->setMinimumHeight(200);
    list->addWidget(m_error);
    m_list = new QListWidget(m_listPage);
    m_list->setObjectName(QStringLiteral("ogrenciListesi"));
    m_list->setMaximumHeight(320);
    m_list->setSpacing(2);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setStyleSheet(
        QStringLiteral(
            "QListWidget { background: transparent; } QListWidget::item { "
            "border-radius: 8px; padding: 6px; } QListWidget::item:hover { background: %1; }")
            .arg(AppTheme::css(withOpacity(DanismanUi::blue(), 0.08))));
    // The item carries an index into m_rows, not the row itself. The row is copied out before the
    // dialog closes, and value() yields a default Json instead of failing if the index is out of
    // range.
    connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        const Json row = m_rows.value(item->data(Qt::UserRole).toInt());
        accept();
        m_durum.ogrenciSec(row);
    });
    // Forwards a plain click to the activation handler, so one click chooses a student even where
    // the platform activates items on double click.
    connect(m_list, &QListWidget::itemClicked, m_list, &QListWidget::itemActivated);
    list->addWidget(m_list);
    auto *manual = AtlasUi::textButton(
        QStringLiteral("Listede yok, elle gir"), DanismanUi::blue(), {}, m_listPage);
    manual->setObjectName(QStringLiteral("elleGir"));
    connect(manual, &QPushButton::clicked, this, [this] { setManuel(true); });
    list->addWidget(manual, 0, Qt::AlignLeft);
    m_stack->addWidget(m_listPage);

    // Manual form.
    auto *form = new QWidget;
    auto *fields = new QVBoxLayout(form);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(8);
    fields->addWidget(
        text(QStringLiteral("Öğrenci Adı Soyadı"), 12, 600, AppTheme::textBody(), form));
    m_name = new QLineEdit(form);
    m_name->setObjectName(QStringLiteral("ogrenciAdi"));
    m_name->setStyleSheet(AtlasUi::inputStyle());
    fields->addWidget(m_name);
    fields->addWidget(
        text(QStringLiteral("Öğrenci ID (opsiyonel)"), 12, 600, AppTheme::textBody(), form));
    m_id = new QLineEdit(form);
    m_id->setObjectName(QStringLiteral("ogrenciId"));
    m_id->setInputMethodHints(Qt::ImhDigitsOnly);
    m_id->setStyleSheet(AtlasUi::inputStyle());
    fields->addWidget(m_id);
    auto *caption = text(QStringLiteral("Düzey (boş bırakılırsa tüm düzeyler gösterilir)"),
                         12,
                         500,
                         AppTheme::textGray(),
                         form);
    caption->setWordWrap(true);
    fields->addWidget(caption);
    m_levels = new QWidget(form);
    new FlowLayout(m_levels, 6);
    fields->addWidget(m_levels);
    m_back
        = AtlasUi::textButton(QStringLiteral("Listeden seçmeye dön"), DanismanUi::blue(), {}, form);
    m_back->setObjectName(QStringLiteral("listeyeDon"));
    // Without an institution there is no list to return to, so the way back is hidden.
    m_back->setVisible(hasInstitution);
    connect(m_back, &QPushButton::clicked, this, [this] { setManuel(false); });
    fields->addWidget(m_back, 0, Qt::AlignLeft);
    m_stack->addWidget(form);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = dialogButton(QStringLiteral("İptal"), false, AppTheme::textGray(), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    m_continue = dialogButton(QStringLiteral("Devam Et"), true, DanismanUi::blue(), this);
    m_continue->setObjectName(QStringLiteral("devamEt"));
    connect(m_continue, &QPushButton::clicked, this, &OgrenciSecDialog::devamEt);
    buttons->addWidget(m_continue);
    column->addLayout(buttons);
    connect(m_name, &QLineEdit::returnPressed, this, &OgrenciSecDialog::devamEt);

    // The order matters from here: rebuildLevels() touches m_continue, and load() and setManuel()
    // both end in refresh(), which uses the list page's widgets, so these calls come after
    // everything has been created.
    rebuildLevels();
    if (hasInstitution)
        load(*m_kurumId);
    setManuel(!hasInstitution);
}

OgrenciSecDialog::~OgrenciSecDialog() = default;

// Starts the request and returns at once; the rest runs when the reply arrives. The lambda takes
// its values as parameters and captures nothing, because the lambda object is gone after this
// statement while the coroutine's own parameters live on across co_await.
void OgrenciSecDialog::load(qint64 kurumId)
{
    m_loading = true;
    QPointer<OgrenciSecDialog> self(this);
    [](QPointer<OgrenciSecDialog> self, qint64 kurumId) -> QCoro::Task<> {
        KurumEgitimApiService::OgrenciFiltre filtre;
        // At most 500 students are requested, and the search box filters only the rows already
        // loaded. Someone beyond that limit has to be entered by hand.
        filtre.limit = 500;
        const ApiResponse reply
            = co_await KurumEgitimApiService::kurumOgrenciListesi(kurumId, filtre);
        // A dialog closed meanwhile takes nothing.
        if (!self)
            co_return;
        QList<Json> rows;
        // A successful reply whose payload is not an array is also treated as a failure. Entries
        // inside the array that are not objects are skipped without failing the load.
        const bool ok = reply.success && reply.payload().is_array();
        if (ok) {
            for (const Json &row : reply.payload()) {
                if (row.is_object())
                    rows.append(row);
            }
        }
        // On failure this stores an empty list, so rows from an earlier load do not linger.
        self->m_rows = rows;
        // A failure is not an empty institution: it says why and offers a retry.
        self->m_failure = ok                        ? QString()
                          : reply.message.isEmpty() ? QStringLiteral("Öğrenci listesi alınamadı")
                                                    : reply.message;
        self->m_loading = false;
        self->refresh();
    }(self, kurumId);
    // Shows the spinner while the request is under way, since m_loading was set before it started.
    refresh();
}

void OgrenciSecDialog::setManuel(bool manuel)
{
    // Asking for the list is overruled when there is no valid institution: setManuel(false) then
    // still ends in the typed form.
    m_manuel = manuel || !(m_kurumId && *m_kurumId >= 1);
    // The indexes follow the order in which the pages were added to the stack: 0 is the list, 1
    // the typed form.
    m_stack->setCurrentIndex(m_manuel ? 1 : 0);
    // In the list a click on a student already finishes the dialog, so only the typed form needs a
    // button to continue.
    m_continue->setVisible(m_manuel);
    if (m_manuel)
        m_name->setFocus();
    else
        m_search->setFocus();
    refresh();
    adjustSize();
}

// Puts the list page into one of four states: loading, failed, nothing to show, or rows. It runs
// after each change of the search text, the mode or the loading state, and refills the list from
// m_rows every time.
void OgrenciSecDialog::refresh()
{
    // A retry does not clear m_failure until its reply is in, so the loading flag has to mask the
    // old message; otherwise error and spinner would show together.
    const bool failed = !m_loading && !m_failure.isEmpty();
    m_spinner->setVisible(m_loading);
    m_search->setVisible(!m_loading && !failed);
    m_error->setVisible(failed);
    m_error->setMessage(m_failure);
    m_list->clear();
    if (m_loading || failed) {
        m_empty->hide();
        m_list->hide();
        return;
    }
    const QList<Json> shown = DersProgramiDurumu::satirFiltrele(m_rows, m_search->text());
    // An institution without students and a search without matches get different texts, so the
    // user can tell whether changing the search would help.
    if (m_rows.isEmpty() || shown.isEmpty()) {
        m_empty->setText(m_rows.isEmpty() ? QStringLiteral("Kurumda kayıtlı öğrenci bulunamadı")
                                          : QStringLiteral("Sonuç yok"));
        m_empty->show();
        m_list->hide();
        return;
    }
    m_empty->hide();
    m_list->show();
    for (const Json &row : shown) {
        const QString name = json::stringAt(row, "ad_soyad");
        const QString sub = DersProgramiDurumu::satirAltBaslik(row);
        auto *item = new QListWidgetItem(sub.isEmpty() ? name : name + u'\n' + sub, m_list);
        item->setIcon(Icons::icon(Fa::userPlus, DanismanUi::blue()));
        // Stores the position in the unfiltered m_rows, as the click handler expects. If the
        // search leaves rows 1 and 4, the second item carries 4, not 1. indexOf() compares by
        // value, so identical rows share the first index, which yields the same data.
        item->setData(Qt::UserRole, int(m_rows.indexOf(row)));
        item->setToolTip(DanismanUi::initial(name) + QStringLiteral(" · ") + name);
    }
}

// An empty m_duzey means no level was chosen and marks the "Belirsiz" chip; otherwise the chip
// whose text equals m_duzey is marked.
void OgrenciSecDialog::rebuildLevels()
{
    AtlasUi::clearLayout(m_levels->layout());
    auto *none = new AtlasChip(QStringLiteral("Belirsiz"), m_duzey.isEmpty(), m_levels);
    connect(none, &QPushButton::clicked, this, [this] { duzeySec({}); });
    m_levels->layout()->addWidget(none);
    for (const QString &level : DuzeyKatalog::tumDuzeyler()) {
        auto *chip = new AtlasChip(level, level == m_duzey, m_levels);
        chip->setObjectName(QStringLiteral("duzeyChip"));
        connect(chip, &QPushButton::clicked, this, [this, level] { duzeySec(level); });
        m_levels->layout()->addWidget(chip);
    }
    // Needed after each rebuild because the new chips are auto-default. Enter in the name field
    // already calls devamEt(), and a default button would be clicked by the same key press.
    noDefaultButtons(this);
    m_continue->setDefault(false);
}

void OgrenciSecDialog::duzeySec(const QString &duzey)
{
    // The selection is passed to a chip when it is built, so the new level is stored first and the
    // row is then built again from it.
    m_duzey = duzey;
    rebuildLevels();
}

// Reached from the continue button and from Enter in the name field. A name of only spaces is
// refused with an error and the dialog stays open with its input; the id and the level may be left
// empty.
void OgrenciSecDialog::devamEt()
{
    if (m_name->text().trimmed().isEmpty()) {
        UserNotifier::error(QStringLiteral("Hata"), QStringLiteral("Öğrenci adı boş olamaz"));
        return;
    }
    // The inputs are copied before the dialog closes, so the call after accept() does not depend
    // on the widgets. The name goes on as typed: trimming was only for the check above.
    const QString name = m_name->text();
    const QString id = m_id->text();
    const QString level = m_duzey;
    accept();
    m_durum.elleGir(name, id, level);
}
