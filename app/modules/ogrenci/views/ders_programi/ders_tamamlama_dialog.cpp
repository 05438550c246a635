/*
 * Shows a modal form for one programme block on one day and passes what is typed to the shared
 * DersProgramimState. The constructor builds a header in the block's colour, four number tiles
 * made by sayiAlani, and the buttons. Those buttons lead to kaydet with true or false, or to sil.
 * The state decides whether the entries are accepted: a refusal leaves the form open with a
 * warning, and success closes it through accept(). The state is held as a plain pointer, so it has
 * to outlive the dialog.
 */
#include "ders_tamamlama_dialog.h"

#include "core/user_notifier.h"
#include "modules/ortak/views/ogrenci_ui.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/decorated_box.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Wraps by default, because subject and topic names can be longer than the dialog is wide;
// sayiAlani switches it off again for its captions.
QLabel *dialogYazi(const QString &t, int size, int weight, const QColor &color, QWidget *parent)
{
    QLabel *label = OgrenciUi::yazi(t, size, weight, color, parent);
    label->setWordWrap(true);
    return label;
}

// These literals are read as 0xAARRGGBB, so the leading FF means fully opaque.
const QColor kDialogYesil = QColor::fromRgba(0xFF2E7D32);
const QColor kDialogKirmizi = QColor::fromRgba(0xFFE53935);
const QColor kDialogGri = QColor::fromRgba(0xFF78909C);

// Takes the colour by value, so the caller's colour keeps its own alpha.
QColor dialogSaydam(QColor c, double alpha)
{
    c.setAlphaF(alpha);
    return c;
}
} // namespace

// An empty takip means no record exists yet for this block and day. That one value decides both
// the starting numbers and whether a delete button is built. The block is moved into m_blok, so
// the body has to read m_blok and not the emptied parameter.
DersTamamlamaDialog::DersTamamlamaDialog(DersProgramimState *state,
                                         DersBlok blok,
                                         QDate tarih,
                                         std::optional<DersTakip> takip,
                                         QWidget *parent)
    : QDialog(parent)
    , m_state(state)
    , m_blok(std::move(blok))
    , m_tarih(tarih)
{
    setObjectName(QStringLiteral("dersTamamlamaDialog"));
    setWindowTitle(m_blok.ders);
    setModal(true);
    setMinimumWidth(360);
    const AppColors &c = AppTheme::colors();
    setStyleSheet(QStringLiteral("QDialog { background: %1; }").arg(AppTheme::css(c.card)));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(12);

    // The cast narrows the stored colour number to Qt's 32-bit ARGB form, and its top byte is kept
    // as alpha.
    const QColor renk = QColor::fromRgba(QRgb(m_blok.renk));
    auto *baslik = new DecoratedBox(
        BoxDecoration{diagonalGradient({renk, dialogSaydam(renk, 0.7)}), 0, {}, 0, {}}, this);
    auto *bv = new QHBoxLayout(baslik);
    bv->setContentsMargins(18, 16, 18, 16);
    bv->setSpacing(12);
    auto *ikon = new QLabel(baslik);
    ikon->setPixmap(Icons::pixmap(Fa::bookOpen, 22, Qt::white, devicePixelRatioF()));
    bv->addWidget(ikon, 0, Qt::AlignTop);
    auto *bt = new QVBoxLayout;
    bt->setSpacing(2);
    bt->addWidget(dialogYazi(m_blok.ders, 17, 800, Qt::white, baslik));
    // A block without a topic gets no label at all, so the header has no blank line between
    // subject and time.
    if (!m_blok.konu.isEmpty())
        bt->addWidget(dialogYazi(m_blok.konu, 13, 500, QColor(255, 255, 255, 230), baslik));
    bt->addWidget(dialogYazi(m_blok.saat, 12, 500, QColor(255, 255, 255, 210), baslik));
    bv->addLayout(bt, 1);
    column->addWidget(baslik);

    auto *govde = new QVBoxLayout;
    govde->setContentsMargins(18, 0, 18, 0);
    govde->setSpacing(10);
    // With a target of 0 the whole row is left out, so hedefSatiri cannot be found in that case.
    if (m_blok.hedefSoru >= 1) {
        auto *hedef = new QHBoxLayout;
        auto *hi = new QLabel(this);
        hi->setPixmap(Icons::pixmap(Fa::bullseye, 13, renk, devicePixelRatioF()));
        hedef->addWidget(hi);
        hedef->addWidget(dialogYazi(QStringLiteral("Hedef:"), 13, 600, c.textMuted, this));
        QLabel *h
            = dialogYazi(QStringLiteral("%1 soru").arg(m_blok.hedefSoru), 13, 800, renk, this);
        h->setObjectName(QStringLiteral("hedefSatiri"));
        hedef->addWidget(h);
        hedef->addStretch(1);
        govde->addLayout(hedef);
    }
    const QColor mavi = QColor::fromRgba(AppTheme::kBrandBlue);
    // Without a record the solved count starts at the block's target: for a target of 40 the field
    // opens with 40, and a student who met it need not type. An existing record wins over the
    // target, even when it holds 0.
    m_cozulen = sayiAlani(Fa::clipboardList,
                          QStringLiteral("Çözülen Soru"),
                          mavi,
                          takip ? takip->cozulen : m_blok.hedefSoru,
                          QStringLiteral("cozulen"),
                          this,
                          govde);
    // Correct, wrong and blank share one row; sayiAlani adds each tile with the same stretch, so
    // they divide the width evenly.
    auto *uclu = new QHBoxLayout;
    uclu->setSpacing(8);
    m_dogru = sayiAlani(Fa::check,
                        QStringLiteral("Doğru"),
                        kDialogYesil,
                        takip ? takip->dogru : 0,
                        QStringLiteral("dogru"),
                        this,
                        uclu);
    m_yanlis = sayiAlani(Fa::xmark,
                         QStringLiteral("Yanlış"),
                         kDialogKirmizi,
                         takip ? takip->yanlis : 0,
                         QStringLiteral("yanlis"),
                         this,
                         uclu);
    m_bos = sayiAlani(Fa::circleQuestion,
                      QStringLiteral("Boş"),
                      kDialogGri,
                      takip ? takip->bos : 0,
                      QStringLiteral("bos"),
                      this,
                      uclu);
    govde->addLayout(uclu);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->setSpacing(10);
    // There is something to delete only when a record was passed in. Otherwise m_sil stays null,
    // and silDugmesi() returns null to its callers.
    if (takip) {
        m_sil
            = new QPushButton(Icons::icon(Fa::trash, kDialogKirmizi), QStringLiteral("Sil"), this);
        m_sil->setObjectName(QStringLiteral("silDugmesi"));
        m_sil->setMinimumHeight(44);
        m_sil->setCursor(Qt::PointingHandCursor);
        m_sil->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: 1.5px solid %1; "
                                            "border-radius: 12px; background: transparent; "
                                            "font-weight: 700; padding: 0 12px; }")
                                 .arg(AppTheme::css(kDialogKirmizi)));
        connect(m_sil, &QPushButton::clicked, this, &DersTamamlamaDialog::sil);
        dugmeler->addWidget(m_sil, 1);
    }
    auto *tamam = new QPushButton(
        Icons::icon(Fa::check, Qt::white), QStringLiteral("Tamamlandı Olarak İşaretle"), this);
    tamam->setObjectName(QStringLiteral("tamamlaDugmesi"));
    // Pressing Enter in a field triggers this button, so it saves the block as completed.
    tamam->setDefault(true);
    tamam->setMinimumHeight(44);
    tamam->setCursor(Qt::PointingHandCursor);
    tamam->setStyleSheet(QStringLiteral("QPushButton { color: white; background: %1; border: "
                                        "none; border-radius: 12px; font-weight: 700; padding: "
                                        "0 12px; }")
                             .arg(AppTheme::css(kDialogYesil)));
    // The lambda is needed to supply the flag; clicked carries its own bool, the checked state,
    // which must not end up as tamamla.
    connect(tamam, &QPushButton::clicked, this, [this] { kaydet(true); });
    dugmeler->addWidget(tamam, 2);
    govde->addLayout(dugmeler);
    auto *sadece = new QPushButton(QStringLiteral("Sadece kaydet (tamamlanmadı)"), this);
    sadece->setObjectName(QStringLiteral("sadeceKaydet"));
    sadece->setFlat(true);
    sadece->setCursor(Qt::PointingHandCursor);
    sadece->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; font-weight: "
                                         "600; padding: 6px; }")
                              .arg(AppTheme::css(c.textMuted)));
    connect(sadece, &QPushButton::clicked, this, [this] { kaydet(false); });
    govde->addWidget(sadece, 0, Qt::AlignHCenter);
    column->addLayout(govde);
    // Focus together with the selection lets the first typed digit replace the prefilled number
    // instead of being added to it.
    m_cozulen->setFocus();
    m_cozulen->selectAll();
}

// Builds one tinted tile with an icon, a caption and an edit, and adds it to the given layout. The
// tile owns the edit; the returned pointer is for reading the text later. The name becomes the
// object name that alan() searches for.
QLineEdit *DersTamamlamaDialog::sayiAlani(const IconGlyph &icon,
                                          const QString &label,
                                          const QColor &color,
                                          int value,
                                          const QString &name,
                                          QWidget *parent,
                                          QBoxLayout *into)
{
    auto *tile = new DecoratedBox(
        BoxDecoration{dialogSaydam(color, 0.08), 12, dialogSaydam(color, 0.25), 1, {}}, parent);
    auto *v = new QVBoxLayout(tile);
    v->setContentsMargins(10, 8, 10, 8);
    v->setSpacing(4);
    auto *head = new QHBoxLayout;
    head->setSpacing(5);
    auto *i = new QLabel(tile);
    i->setPixmap(Icons::pixmap(icon, 12, color, tile->devicePixelRatioF()));
    head->addWidget(i);
    QLabel *l = dialogYazi(label, 12, 700, color, tile);
    l->setWordWrap(false);
    head->addWidget(l, 1);
    v->addLayout(head);
    auto *edit = new QLineEdit(QString::number(value), tile);
    edit->setObjectName(name);
    edit->setAccessibleName(label);
    edit->setAlignment(Qt::AlignCenter);
    edit->setFrame(false);
    edit->setFont(AppTypography::font(18, 800));
    // This is a hint for on-screen keyboards and does not filter the text, which kaydet hands on
    // as it was typed.
    edit->setInputMethodHints(Qt::ImhDigitsOnly);
    edit->setStyleSheet(
        QStringLiteral("QLineEdit { background: transparent; border: none; color: %1; }")
            .arg(AppTheme::css(AppTheme::colors().textPrimary)));
    l->setBuddy(edit);
    v->addWidget(edit);
    into->addWidget(tile, 1);
    return edit;
}

// Looks a field up by the object name set in sayiAlani, such as "dogru", and returns null for an
// unknown name.
QLineEdit *DersTamamlamaDialog::alan(const QString &name) const
{
    return findChild<QLineEdit *>(name);
}

void DersTamamlamaDialog::kaydet(bool tamamla)
{
    // Without a valid student id nothing is stored, and the dialog stays open without a message.
    if (m_state->ogrenciId() <= 0)
        return;
    // Girdi is filled by position, so the order solved, correct, wrong, blank has to match its
    // members.
    DersProgramimState::Girdi g{
        m_cozulen->text(), m_dogru->text(), m_yanlis->text(), m_bos->text()};
    // A returned value is the reason for the refusal and an empty optional means the entry was
    // accepted. The early return keeps the typed numbers on screen for correction.
    if (const std::optional<QString> sorun = m_state->kaydet(m_blok, m_tarih, g, tamamla)) {
        UserNotifier::Snackbar s;
        s.kind = UserNotifier::Kind::warning;
        s.title = QStringLiteral("Uyarı");
        s.message = *sorun;
        s.background = QColor::fromRgba(0xFFFFEBEE);
        s.foreground = QColor::fromRgba(0xFFB71C1C);
        UserNotifier::show(s);
        return;
    }
    // Copied before accept() so that the message below reads no member once the dialog has closed.
    const QString ders = m_blok.ders;
    accept();
    // Praise is shown only for a completed block; saving without completing closes quietly.
    if (tamamla) {
        UserNotifier::Snackbar s;
        s.kind = UserNotifier::Kind::success;
        s.title = QStringLiteral("Aferin! 🎉");
        s.message = ders + QStringLiteral(" dersi tamamlandı");
        s.background = QColor::fromRgba(0xFFE8F5E9);
        s.foreground = kDialogYesil;
        UserNotifier::show(s);
    }
}

// Removes the record for the same block and date that kaydet writes, then closes with the accepted
// result, so a caller of exec() sees the same code as after a save.
void DersTamamlamaDialog::sil()
{
    if (m_state->ogrenciId() <= 0)
        return;
    m_state->sil(m_blok, m_tarih);
    accept();
}
