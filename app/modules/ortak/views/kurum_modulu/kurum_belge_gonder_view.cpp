/*
 * Builds a page that lists documents and carries a form for sending a new one. The constructor
 * hands the list page a new KurumBelgeState, the texts of the page, a function turning a record
 * into a card and one making the form. The form keeps no values of its own: fields write into the
 * state, and subscriptions bring the state's changes back to the widgets. Sending starts from the
 * button or from Enter in the name field, and the state's progress then drives the button and the
 * bar.
 */
#include "kurum_belge_gonder_view.h"

#include "core/guarded.h"
#include "kurum_belge_state.h"
#include "kurum_modulu_ortak.h"
#include "theme/app_theme.h"
#include "widgets/app_shell.h"
#include "widgets/busy_button.h"
#include "widgets/text_lines.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>

using namespace KurumModulu;

namespace {
const QColor kVurgu(0x6A1B9A);
const QString kDosyaSec = QStringLiteral("Dosya Seç (PDF/Word/Resim)");

// Keeps a line edit and a text value in step both ways.
void bagla(QLineEdit *edit, Rx<QString> &value)
{
    // `textEdited` reports typing only, not `setText`, so a change coming from the state does not
    // echo back. `value` is held by reference and must live as long as the edit.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [&value](const QString &t) { value = t; });
    value.subscribe(edit, [edit, &value] {
        // Setting an equal text would still move the cursor to the end while the user types.
        if (edit->text() != value())
            edit->setText(value());
    });
}

void bagla(QPlainTextEdit *edit, Rx<QString> &value)
{
    // `textChanged` also fires on `setPlainText`, so the comparison below is what ends the loop:
    // the state changes, the edit is set, the same text is written back, and the next check finds
    // both equal.
    QObject::connect(
        edit, &QPlainTextEdit::textChanged, edit, [edit, &value] { value = edit->toPlainText(); });
    value.subscribe(edit, [edit, &value] {
        if (edit->toPlainText() != value())
            edit->setPlainText(value());
    });
}
// `s` is captured as a bare pointer throughout, so it must outlive the form's use of it. The
// widgets are made without a parent and get `box` as theirs when added to its layout.
QWidget *form(KurumBelgeState *s)
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("belgeForm"));
    // A plain child widget does not paint its palette's ground unless told to.
    box->setAutoFillBackground(true);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, AppTheme::surfaceColor());
    box->setPalette(pal);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);

    auto *dosya = new QPushButton(Icons::icon(Fa::fileArrowUp, kVurgu), kDosyaSec);
    dosya->setObjectName(QStringLiteral("belgeDosyaSec"));
    dosya->setCursor(Qt::PointingHandCursor);
    dosya->setMinimumHeight(40);
    dosya->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: 1px solid %1;"
                                        " border-radius: 10px; background: transparent;"
                                        " padding: 0 12px; text-align: center; }")
                             .arg(AppTheme::css(kVurgu)));
    QObject::connect(dosya, &QPushButton::clicked, s, &KurumBelgeState::dosyaSec);
    // The name is cut for the width the button has when the name changes: 300 px leaves 240 for
    // it. The floor of 80 keeps some of it readable while the button is still narrow, and the
    // tooltip holds it whole.
    const auto dosyaEtiketi = [dosya, s] {
        const QString name = s->dosyaAdi();
        dosya->setText(name.isEmpty() ? kDosyaSec
                                      : dosya->fontMetrics().elidedText(
                                          name, Qt::ElideRight, std::max(80, dosya->width() - 60)));
        dosya->setToolTip(name);
    };
    s->dosyaAdi.subscribe(dosya, dosyaEtiketi);
    column->addWidget(dosya);

    auto *ad = new QLineEdit;
    ad->setObjectName(QStringLiteral("belgeAdi"));
    ad->setPlaceholderText(QStringLiteral("Belge Adı"));
    bagla(ad, s->ad);
    column->addWidget(ad);

    auto *aciklama = new QPlainTextEdit;
    aciklama->setObjectName(QStringLiteral("belgeAciklama"));
    aciklama->setPlaceholderText(QStringLiteral("Açıklama (opsiyonel)"));
    // Tab moves on to the next field instead of typing a tab into the text.
    aciklama->setTabChangesFocus(true);
    TextLines::fitLines(aciklama, 2);
    bagla(aciklama, s->aciklama);
    column->addWidget(aciklama);

    auto *kategori = new QComboBox;
    kategori->setObjectName(QStringLiteral("belgeKategori"));
    kategori->setToolTip(QStringLiteral("Kategori"));
    kategori->setAccessibleName(QStringLiteral("Kategori"));
    kategori->addItems(KurumBelgeState::kKategoriler);
    // Connected after `addItems`, so filling the box, which selects its first entry, does not
    // write to `s->kategori`.
    QObject::connect(kategori, &QComboBox::currentTextChanged, s, [s](const QString &text) {
        s->kategori = text;
    });
    column->addWidget(kategori);

    auto *ilerleme = new QProgressBar;
    ilerleme->setObjectName(QStringLiteral("belgeIlerleme"));
    ilerleme->setMaximumHeight(6);
    ilerleme->setTextVisible(false);
    ilerleme->hide();
    column->addWidget(ilerleme);

    auto *gonder = new BusyButton(Icons::icon(Fa::paperPlane, Qt::white), QStringLiteral("Gönder"));
    gonder->setObjectName(QStringLiteral("belgeGonder"));
    gonder->setSolidColor(kVurgu, 44);
    QObject::connect(gonder, &QPushButton::clicked, s, [s] { Guarded::start(s->gonder()); });
    QObject::connect(ad, &QLineEdit::returnPressed, s, [s] { Guarded::start(s->gonder()); });
    // One function serves both values, so button and bar follow whichever changes. A negative
    // progress means the share is unknown, and the range 0 to 0 makes Qt show a moving bar;
    // otherwise 0.25 becomes 250 of 1000.
    const auto durum = [gonder, ilerleme, s] {
        gonder->setBusy(s->gonderiliyor());
        ilerleme->setVisible(s->gonderiliyor());
        if (s->ilerleme() < 0) {
            ilerleme->setRange(0, 0);
        } else {
            ilerleme->setRange(0, 1000);
            ilerleme->setValue(int(s->ilerleme() * 1000));
        }
    };
    s->gonderiliyor.subscribe(gonder, durum);
    s->ilerleme.subscribe(gonder, durum);
    column->addWidget(gonder);
    return box;
}

} // namespace

KurumBelgeGonderView::KurumBelgeGonderView(const KurumModuluArgs &args, QWidget *parent)
    : KurumListeSayfasi(new KurumBelgeState(args),
                        {QStringLiteral("Belge Gönder"),
                         QStringLiteral("Belge yok"),
                         Fa::folderOpen,
                         &KurumBelgeGonderView::kart,
                         [](KurumListeState *s) {
                             // The cast holds because the state passed to the base above is a
                             // KurumBelgeState; another state class there would break this and
                             // `belge`.
                             return form(static_cast<KurumBelgeState *>(s));
                         }},
                        parent)
{
    setObjectName(QStringLiteral("kurumBelge"));
}

// Gives the base's state under its real type, relying on what the constructor passed.
KurumBelgeState &KurumBelgeGonderView::belge() const
{
    return static_cast<KurumBelgeState &>(state());
}

// Reads nothing but the record, so it needs no page. A `kategori` of "Genel" and a `dosya_tipi` of
// "pdf" give the second line "Genel · pdf"; the separator is added in any case.
KurumKart KurumBelgeGonderView::kart(const Json &record)
{
    KurumKart k;
    k.vurgu = kVurgu;
    k.ikon = Fa::file;
    k.ikonKutu = 40;
    k.radius = 10;
    k.aralik = 8;
    k.baslik = metin(record, "ad");
    k.altBaslik = metin(record, "kategori") + QStringLiteral(" · ") + metin(record, "dosya_tipi");
    k.sagBaslik = tarihKismi(metin(record, "created_at"));
    return k;
}
