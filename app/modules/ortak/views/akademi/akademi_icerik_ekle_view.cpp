/*
 * Builds the add-content page as widgets bound to one AkademiIcerikEkleState, which holds the
 * values and runs the work. Edits and clicks go from the widgets into the state; its Rx values
 * notify the lambdas here, which read the state again to refill dropdowns, show or hide fields and
 * update the upload box. The constructor makes the state first, since the header, the form and the
 * accent colour read its type, and then starts loading the levels. A level opens the courses, a
 * course opens the topics, and the content type decides between the video fields and a plain file
 * box.
 */
#include "akademi_icerik_ekle_view.h"

#include "core/guarded.h"
#include "modules/ortak/views/ortak_gorsel.h"
#include "theme/app_theme.h"
#include "widgets/busy_button.h"
#include "widgets/icons/icon_label.h"
#include "widgets/progress_spinner.h"
#include "widgets/wrap_label.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>

namespace {

// Binds a field and a value both ways without a loop. textEdited fires for typing but not for
// setText, so a change coming from the state is not written back to it. The value is captured by
// reference, so it has to outlive the use of the field; the callers here pass members of the
// page's state.
void bagla(QLineEdit *edit, Rx<QString> &value)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [&value](const QString &t) { value = t; });
    value.subscribe(edit, [edit, &value] {
        // While the user types, the value already equals the text; calling setText anyway would
        // throw the cursor to the end of the field.
        if (edit->text() != value())
            edit->setText(value());
    });
}

QLineEdit *alan(const QString &label, Rx<QString> &value, const QString &name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setPlaceholderText(label);
    edit->setAccessibleName(label);
    bagla(edit, value);
    return edit;
}

QWidget *bolumBasligi(const QString &text, const IconGlyph &icon, const QColor &c)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(new IconLabel(icon, 16, c));
    auto *label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14px; color: %1;")
                             .arg(AppTheme::css(AppTheme::textDark())));
    layout->addWidget(label, 1);
    return row;
}

// Fills a dropdown with records (id and name), keeping the choice shown.
template<typename T>
void doldur(QComboBox *combo, const QList<T> &items, const std::optional<T> &secili)
{
    // Clearing and refilling would otherwise emit index changes for choices the user did not make.
    const QSignalBlocker block(combo);
    combo->clear();
    for (const T &item : items)
        combo->addItem(item.ad, item.id);
    // Each id is stored as item data, so the choice is found by id and not by name. With no
    // choice, or an id that is not in the list, the index is -1 and the placeholder shows.
    combo->setCurrentIndex(secili ? combo->findData(secili->id) : -1);
}

// Divides by 1024 * 1024 and keeps one decimal, so 5767168 bytes gives "5.5 MB".
QString megabayt(qint64 bytes)
{
    return QString::number(double(bytes) / 1048576.0, 'f', 1) + QStringLiteral(" MB");
}
} // namespace

AkademiIcerikEkleView::AkademiIcerikEkleView(AkademiTip tip,
                                             AkademiYukleyenRol rol,
                                             qint64 yukleyenId,
                                             const QString &yukleyenAd,
                                             AkademiIcerikEkleState::Kapat onKapat,
                                             QWidget *parent)
    : QWidget(parent)
    , m_state(
          new AkademiIcerikEkleState(tip, rol, yukleyenId, yukleyenAd, std::move(onKapat), this))
    , m_govde(new QStackedWidget)
{
    setObjectName(QStringLiteral("akademiIcerikEkle"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(baslik());
    // Page 0 of the stack is the spinner and page 1 the form; the subscription below picks between
    // them by these numbers, so the order of the two addWidget calls matters.
    auto *yukleme = new QWidget;
    auto *yuklemeLayout = new QVBoxLayout(yukleme);
    yuklemeLayout->addWidget(new ProgressSpinner(32, vurgu()), 0, Qt::AlignCenter);
    m_govde->addWidget(yukleme);
    m_govde->addWidget(form());
    layout->addWidget(m_govde, 1);
    // Subscribed before the load starts, so that a change of the flag made at the very start of
    // the load is not missed.
    m_state->seviyelerYukleniyor.subscribe(
        this, [this] { m_govde->setCurrentIndex(m_state->seviyelerYukleniyor() ? 0 : 1); });
    Guarded::start(m_state->seviyeleriYukle());
}

QColor AkademiIcerikEkleView::vurgu() const
{
    return m_state->tip() == AkademiTip::video ? QColor(0xE53935) : QColor(0x2E7D32);
}

QWidget *AkademiIcerikEkleView::baslik()
{
    const bool video = m_state->tip() == AkademiTip::video;
    const QColor c = vurgu();
    QColor end = c;
    end.setAlphaF(0.7f);
    auto *band = new QFrame;
    band->setObjectName(QStringLiteral("icerikEkleBaslik"));
    // The gradient is tied to the object name, so it stays on the band itself; QLabel is a QFrame
    // too, and a bare QFrame rule would match the labels as well. The QLabel rule turns the texts
    // inside white.
    band->setStyleSheet(QStringLiteral("QFrame#icerikEkleBaslik { background: qlineargradient("
                                       "x1:0, y1:0, x2:1, y2:0, stop:0 %1, stop:1 %2); }"
                                       "QLabel { color: white; background: transparent; }")
                            .arg(AppTheme::css(c), AppTheme::css(end)));
    auto *row = new QHBoxLayout(band);
    row->setContentsMargins(16, 14, 12, 14);
    row->setSpacing(12);
    auto *tile = new QLabel;
    tile->setFixedSize(44, 44);
    tile->setStyleSheet(QStringLiteral("background: rgba(255,255,255,51); border-radius: 12px;"));
    auto *tileLayout = new QVBoxLayout(tile);
    tileLayout->setContentsMargins(0, 0, 0, 0);
    tileLayout->addWidget(
        new IconLabel(video ? Fa::video : Fa::filePdf, 20, Qt::white), 0, Qt::AlignCenter);
    row->addWidget(tile);
    auto *texts = new QVBoxLayout;
    auto *title = new QLabel(video ? QStringLiteral("Video Ekle") : QStringLiteral("PDF Ekle"));
    title->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: bold;"));
    auto *line = new WrapLabel(QStringLiteral("Akademi içerik kaynağına yeni bir ")
                            + (video ? QStringLiteral("video") : QStringLiteral("PDF"))
                            + QStringLiteral(" ekleyin"));
    line->setStyleSheet(QStringLiteral("color: rgba(255,255,255,220); font-size: 12px;"));
    texts->addWidget(title);
    texts->addWidget(line);
    row->addLayout(texts, 1);
    QToolButton *back = ikonButonu(Fa::arrowLeft, Qt::white, QStringLiteral("Listeye Dön"), 18);
    back->setObjectName(QStringLiteral("icerikEkleListeyeDon"));
    // The guarded pointer turns to null when the state is destroyed, so a click that comes after
    // that does nothing.
    QPointer<AkademiIcerikEkleState> state(m_state);
    connect(back, &QToolButton::clicked, this, [state] {
        if (state)
            state->listeyeDon();
    });
    row->addWidget(back);
    return band;
}

// Lambdas that stay connected capture pointers by value, because the locals of this method are
// gone when they run; secici and parca may capture by reference because they are called only
// inside it.
QWidget *AkademiIcerikEkleView::form()
{
    AkademiIcerikEkleState *s = m_state;
    const bool video = s->tip() == AkademiTip::video;
    const QColor c = vurgu();
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *page = new QWidget;
    page->setStyleSheet(QStringLiteral("QLineEdit:focus, QPlainTextEdit:focus, QComboBox:focus"
                                       " { border: 1.4px solid %1; }")
                            .arg(AppTheme::css(c)));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(16, 12, 16, 32);
    column->setSpacing(10);

    column->addWidget(bolumBasligi(QStringLiteral("1. Seviye / Ders / Konu"), Fa::layerGroup, c));
    auto *seviye = new QComboBox;
    seviye->setObjectName(QStringLiteral("icerikSeviye"));
    seviye->setPlaceholderText(QStringLiteral("Seviye seç"));
    seviye->setAccessibleName(QStringLiteral("Seviye seç"));
    column->addWidget(seviye);
    // Runs for a new list as well as for a new choice, since either one changes what the dropdown
    // must show. doldur rebuilds all rows from the state each time.
    const auto seviyeleriGoster = [seviye, s] {
        doldur(seviye, s->seviyeler(), s->seviye());
    };
    s->seviyeler.subscribe(seviye, seviyeleriGoster);
    s->seviye.subscribe(seviye, seviyeleriGoster);
    // activated fires when the user picks a row, not when doldur sets the index, so refilling
    // cannot start a selection. The row's item data is the id that doldur stored.
    connect(seviye, &QComboBox::activated, s, [seviye, s](int i) {
        Guarded::start(s->seviyeSec(seviye->itemData(i).toLongLong()));
    });

    // A dropdown with a "new entry" row under it.
    const auto secici = [&](const QString &name,
                            const QString &hint,
                            Rx<QString> &yeni,
                            auto olustur) {
        auto *box = new QWidget;
        auto *layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(6);
        auto *combo = new QComboBox;
        combo->setObjectName(name);
        layout->addWidget(combo);
        auto *row = new QHBoxLayout;
        QLineEdit *edit = alan(hint, yeni, name + QStringLiteral("Yeni"));
        edit->addAction(Icons::icon(Fa::plus, AppTheme::textGray()), QLineEdit::LeadingPosition);
        auto *ekle = new QPushButton(QStringLiteral("Ekle"));
        ekle->setObjectName(name + QStringLiteral("Ekle"));
        ekle->setFlat(true);
        ekle->setCursor(Qt::PointingHandCursor);
        ekle->setStyleSheet(
            QStringLiteral("QPushButton { color: %1; background: transparent; font-weight: 600; padding: 6px 12px; }")
                .arg(AppTheme::css(c)));
        // olustur is a pointer to the state's method that creates the record. The button and the
        // Enter key both start it, and the typed name reaches it through yeni, which alan has
        // bound to the field.
        connect(ekle, &QPushButton::clicked, s, [s, olustur] { Guarded::start((s->*olustur)()); });
        connect(
            edit, &QLineEdit::returnPressed, s, [s, olustur] { Guarded::start((s->*olustur)()); });
        row->addWidget(edit, 1);
        row->addWidget(ekle);
        layout->addLayout(row);
        // Placed in the page before it is returned, so the box has a parent when the callers
        // toggle its visibility; setVisible(true) on a parentless widget would open it as a
        // window.
        column->addWidget(box);
        return std::pair{box, combo};
    };
    auto [dersKutusu, ders] = secici(QStringLiteral("icerikDers"),
                                     QStringLiteral("Yeni ders adı (örn. Matematik)"),
                                     s->yeniDersAdi,
                                     &AkademiIcerikEkleState::yeniDersOlustur);
    // The course box exists from the start but stays hidden until a level is chosen. The
    // placeholder changes to the loading text while the courses are fetched; it is seen when
    // doldur leaves no row selected.
    const auto dersleriGoster = [dersKutusu, ders, s] {
        dersKutusu->setVisible(s->seviye().has_value());
        ders->setPlaceholderText(s->derslerYukleniyor() ? QStringLiteral("Dersler yükleniyor...")
                                                        : QStringLiteral("Ders seç"));
        doldur(ders, s->dersler(), s->ders());
    };
    // Four values feed the same refresh, and each run reads all of them again, so the order in
    // which they change does not matter. The dropdown is the context object, which ends the
    // connections when it is destroyed.
    for (const RxSignal *signal : {s->seviye.notifier(),
                                   s->dersler.notifier(),
                                   s->ders.notifier(),
                                   s->derslerYukleniyor.notifier()})
        connect(signal, &RxSignal::changed, ders, dersleriGoster);
    dersleriGoster();
    connect(ders, &QComboBox::activated, s, [ders, s](int i) {
        Guarded::start(s->dersSec(ders->itemData(i).toLongLong()));
    });

    auto [konuKutusu, konu] = secici(QStringLiteral("icerikKonu"),
                                     QStringLiteral("Yeni konu adı (örn. Türev)"),
                                     s->yeniKonuAdi,
                                     &AkademiIcerikEkleState::yeniKonuOlustur);
    // Same pattern one step down: the topic box depends on a chosen course as the course box does
    // on a level.
    const auto konulariGoster = [konuKutusu, konu, s] {
        konuKutusu->setVisible(s->ders().has_value());
        konu->setPlaceholderText(s->konularYukleniyor() ? QStringLiteral("Konular yükleniyor...")
                                                        : QStringLiteral("Konu seç"));
        doldur(konu, s->konular(), s->konu());
    };
    for (const RxSignal *signal : {s->ders.notifier(),
                                   s->konular.notifier(),
                                   s->konu.notifier(),
                                   s->konularYukleniyor.notifier()})
        connect(signal, &RxSignal::changed, konu, konulariGoster);
    konulariGoster();
    connect(konu, &QComboBox::activated, s, [konu, s](int i) {
        s->konuSec(konu->itemData(i).toLongLong());
    });

    column->addWidget(bolumBasligi(video ? QStringLiteral("2. Video Bilgileri")
                                         : QStringLiteral("2. PDF Bilgileri"),
                                   Fa::circleInfo,
                                   c));
    column->addWidget(alan(QStringLiteral("Başlık"), s->baslik, QStringLiteral("icerikBaslik")));
    auto *aciklama = new QPlainTextEdit;
    aciklama->setObjectName(QStringLiteral("icerikAciklama"));
    aciklama->setPlaceholderText(QStringLiteral("Açıklama (opsiyonel)"));
    aciklama->setTabChangesFocus(true);
    // Room for three text lines plus 18 pixels; with a line spacing of 17 the editor is 69 pixels
    // high.
    aciklama->setFixedHeight(aciklama->fontMetrics().lineSpacing() * 3 + 18);
    // This link runs one way: typing goes into the state, and this form does not write the state's
    // text back into the editor.
    connect(aciklama, &QPlainTextEdit::textChanged, s, [aciklama, s] {
        s->aciklama = aciklama->toPlainText();
    });
    column->addWidget(aciklama);

    if (video) {
        auto *segments = new QHBoxLayout;
        segments->setSpacing(0);
        // The group is exclusive by default, so clicking the half that is already checked leaves
        // it checked.
        auto *grup = new QButtonGroup(page);
        const auto parca = [&](const QString &text,
                               const IconGlyph &icon,
                               AkademiVideoKaynak k,
                               const QString &name) {
            auto *b = new QPushButton(Icons::icon(icon, AppTheme::textDark()), text);
            b->setObjectName(name);
            b->setCheckable(true);
            b->setCursor(Qt::PointingHandCursor);
            b->setMinimumHeight(38);
            grup->addButton(b);
            segments->addWidget(b, 1);
            connect(b, &QPushButton::clicked, s, [s, k] { s->kaynak = k; });
            // Derives the whole look from kaynak: a button is on when its own k equals the current
            // source. Each button has its own copy, so one change repaints both, the old one off
            // and the new one on.
            const auto boya = [b, s, k, c] {
                const bool on = s->kaynak() == k;
                b->setChecked(on);
                QColor tint = c;
                tint.setAlphaF(0.12f);
                b->setStyleSheet(
                    QStringLiteral("QPushButton { border: 1px solid %1; background: %2;"
                                   " color: %3; padding: 0 10px; }")
                        .arg(AppTheme::css(on ? c : AppTheme::dividerColor()),
                             on ? AppTheme::css(tint) : QStringLiteral("transparent"),
                             AppTheme::css(on ? c : AppTheme::textDark())));
            };
            s->kaynak.subscribe(b, boya);
            boya();
        };
        parca(QStringLiteral("YouTube linki"),
              Fa::youtube,
              AkademiVideoKaynak::youtube,
              QStringLiteral("icerikKaynakYoutube"));
        parca(QStringLiteral("Dosya yükle"),
              Fa::upload,
              AkademiVideoKaynak::dosya,
              QStringLiteral("icerikKaynakDosya"));
        column->addLayout(segments);
        QLineEdit *link = alan(QStringLiteral("YouTube URL (https://...)"),
                               s->youtubeUrl,
                               QStringLiteral("icerikYoutube"));
        column->addWidget(link);
        QWidget *dosya = dosyaAlani();
        column->addWidget(dosya);
        // Shows the link field or the file box, never both. Only visibility changes here; this
        // lambda does not touch the text or the upload held in the state.
        const auto kaynakGoster = [link, dosya, s] {
            link->setVisible(s->kaynak() == AkademiVideoKaynak::youtube);
            dosya->setVisible(s->kaynak() == AkademiVideoKaynak::dosya);
        };
        s->kaynak.subscribe(link, kaynakGoster);
        kaynakGoster();
        QLineEdit *sure = alan(
            QStringLiteral("Süre (dakika) — gerekli"), s->sureDakika, QStringLiteral("icerikSure"));
        // A hint for on-screen keyboards and not a check: other text can still be typed, so
        // sureDakika may hold something that is not a number.
        sure->setInputMethodHints(Qt::ImhDigitsOnly);
        column->addWidget(sure);
    } else {
        column->addWidget(dosyaAlani());
    }

    auto *kaydet
        = new BusyButton(Icons::icon(Fa::check, Qt::white), QStringLiteral("Kaydet ve Yayınla"));
    kaydet->setObjectName(QStringLiteral("icerikKaydet"));
    kaydet->setSolidColor(c, 48);
    connect(kaydet, &QPushButton::clicked, s, [s] { Guarded::start(s->kaydet()); });
    s->kaydediliyor.subscribe(kaydet, [kaydet, s] {
        kaydet->setBusy(s->kaydediliyor(), QStringLiteral("Kaydediliyor..."));
    });
    column->addSpacing(6);
    column->addWidget(kaydet);
    column->addStretch();
    scroll->setWidget(page);
    return scroll;
}

QWidget *AkademiIcerikEkleView::dosyaAlani()
{
    AkademiIcerikEkleState *s = m_state;
    const bool video = s->tip() == AkademiTip::video;
    auto *box = new QFrame;
    box->setObjectName(QStringLiteral("icerikDosyaAlani"));
    box->setStyleSheet(QStringLiteral("QFrame#icerikDosyaAlani { border: 1px solid %1;"
                                      " border-radius: 12px; }")
                           .arg(AppTheme::css(AppTheme::dividerColor())));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(new IconLabel(
        video ? Fa::video : Fa::filePdf, 22, video ? QColor(0x1E88E5) : QColor(0x2E7D32)));
    auto *texts = new QVBoxLayout;
    auto *ad = new WrapLabel;
    ad->setObjectName(QStringLiteral("icerikDosyaAdi"));
    auto *durum = new QLabel;
    durum->setObjectName(QStringLiteral("icerikDosyaDurumu"));
    durum->setStyleSheet(QStringLiteral("color: #2E7D32; font-weight: 600;"));
    texts->addWidget(ad);
    texts->addWidget(durum);
    row->addLayout(texts, 1);
    // The doubled ampersand is drawn as one; a single one would mark a shortcut key.
    auto *sec = new QPushButton(Icons::icon(Fa::upload, vurgu()),
                                QStringLiteral("Seç && Yükle"));
    sec->setObjectName(QStringLiteral("icerikDosyaSec"));
    sec->setCursor(Qt::PointingHandCursor);
    connect(sec, &QPushButton::clicked, s, [s] { Guarded::start(s->dosyaSec()); });
    row->addWidget(sec);
    column->addLayout(row);
    auto *bar = new QProgressBar;
    bar->setObjectName(QStringLiteral("icerikYuklemeIlerlemesi"));
    bar->setMaximumHeight(8);
    bar->setTextVisible(false);
    column->addWidget(bar);
    auto *yukleniyor = new QLabel(QStringLiteral("Yükleniyor..."));
    yukleniyor->setStyleSheet(
        QStringLiteral("color: %1; font-size: 12px;").arg(AppTheme::css(AppTheme::textGray())));
    column->addWidget(yukleniyor);

    // One function redraws the whole box from the state, so a half-done change is put right by the
    // next signal. It copies the pointers, since it runs long after this method returns.
    const auto goster = [=] {
        const bool busy = s->yukleniyor();
        const std::optional<QString> name = s->yuklenenAd();
        ad->setText(name.value_or(video ? QStringLiteral("MP4 / WEBM / MOV (max 800MB)")
                                        : QStringLiteral("PDF dosyası seç (max 50MB)")));
        ad->setStyleSheet(
            QStringLiteral("color: %1;")
                .arg(AppTheme::css(name ? AppTheme::textDark() : AppTheme::textGray())));
        QString done;
        // The link marks a finished upload. The size is added when it is above zero, so 5767168
        // bytes reads "✔ Yüklendi · 5.5 MB".
        if (s->yuklenenLink()) {
            done = QStringLiteral("✔ Yüklendi");
            if (s->yuklenenBoyut() > 0)
                done += QStringLiteral(" · ") + megabayt(s->yuklenenBoyut());
        }
        durum->setText(done);
        // Hidden during an upload, so that the tick of an earlier file does not stand beside a
        // running one.
        durum->setVisible(!done.isEmpty() && !busy);
        sec->setText(s->yuklenenLink() ? QStringLiteral("Değiştir")
                                       : QStringLiteral("Seç && Yükle"));
        sec->setEnabled(!busy);
        bar->setVisible(busy);
        yukleniyor->setVisible(busy && video);
        // A negative progress means the share is unknown: a range of 0 to 0 makes the bar run as a
        // busy indicator. Otherwise the fraction is scaled to thousandths, so 0.375 sets 375.
        if (s->ilerleme() < 0) {
            bar->setRange(0, 0);
        } else {
            bar->setRange(0, 1000);
            bar->setValue(int(s->ilerleme() * 1000));
        }
    };
    for (const RxSignal *signal : {s->yukleniyor.notifier(),
                                   s->yuklenenAd.notifier(),
                                   s->yuklenenLink.notifier(),
                                   s->yuklenenBoyut.notifier(),
                                   s->ilerleme.notifier()})
        connect(signal, &RxSignal::changed, box, goster);
    // Runs last, when each widget has its place in the box and so a parent, and gives the starting
    // look.
    goster();
    return box;
}
