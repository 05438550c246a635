/*
 * Builds three modal dialogs of the question bank and, in the first, sends the typed question to
 * the service. The helpers at the top make the fields, choice lists and title bars that the
 * constructors put together. In the question dialog the chosen type decides which fields show and
 * how the answer is read, and one flag locks the dialog from the moment a save starts until its
 * outcome is known. The other two dialogs store nothing: they close with Accepted, and the caller
 * then reads the choice from them.
 */
#include "sorubankas_soru_dialog.h"

#include "core/guarded.h"
#include "services/api_services/soru_bankasi_api_service.h"
#include "sorubankas_kategori_alanlari.h"
#include "sorubankas_secenek.h"
#include "sorubankas_ui.h"
#include "theme/app_typography.h"
#include "widgets/busy_button.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// Appended to the sheets of the question dialog and the AI dialog, the two that use the plain
// field helpers below.
const QString kFieldStyle = QStringLiteral(
    "QLineEdit, QPlainTextEdit, QComboBox { background: #FAFBFC; border: 1px solid #E6E8EB; "
    "border-radius: 10px; padding: 6px 10px; color: #111827; }"
    "QLineEdit:focus, QPlainTextEdit:focus { border: 1px solid #A435F0; }");

// The limit holds for text set by code as well as for typing: QLineEdit cuts a longer value, so a
// draft title of 250 characters set into a field with max 200 keeps its first 200.
QLineEdit *line(const QString &name, int max, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(max);
    e->setMinimumHeight(38);
    return e;
}

// The height follows the font: with a line spacing of 16, three lines give a minimum of 3 * 16 +
// 18 = 66 and a maximum of 6 * 16 + 18 = 114 pixels. Longer text scrolls inside the field.
QPlainTextEdit *text(const QString &name, int lines, QWidget *parent)
{
    auto *e = new QPlainTextEdit(parent);
    e->setObjectName(name);
    // Without this, Tab would type a tab character and keyboard users could not leave the field
    // with it.
    e->setTabChangesFocus(true);
    const int h = QFontMetrics(e->font()).lineSpacing();
    e->setMinimumHeight(h * lines + 18);
    e->setMaximumHeight(h * (lines + 3) + 18);
    return e;
}

QComboBox *choices(const QString &name, const QStringList &items, int current, QWidget *parent)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(items);
    c->setCurrentIndex(current);
    c->setMinimumHeight(38);
    return c;
}

// The position in this list is the value: callers preselect with int(SoruTip) and cast
// currentIndex() back to SoruTip. A new or moved entry must therefore follow the order of the
// enum, or questions are stored with the wrong type.
QStringList tipler()
{
    return {SoruTipKod::label(SoruTip::coktanSecmeli),
            SoruTipKod::label(SoruTip::acikUclu),
            SoruTipKod::label(SoruTip::dogruYanlis),
            SoruTipKod::label(SoruTip::boslukDoldurma)};
}

// Bound to the order of SoruZorluk in the same way, because the index of the combo box is cast
// straight to the enum.
QStringList zorluklar()
{
    return {SoruZorlukKod::label(SoruZorluk::kolay),
            SoruZorlukKod::label(SoruZorluk::orta),
            SoruZorlukKod::label(SoruZorluk::zor)};
}

// Optional fields go to the service as absent instead of as blank text: "  " becomes nullopt, and
// " turev " becomes "turev".
std::optional<QString> orNone(const QString &text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? std::nullopt : std::optional<QString>(t);
}

// `close` is an out parameter: given an address, the bar gets a close button and hands it back for
// the caller to connect; given nullptr, the bar has none. An empty subtitle adds no second row.
QWidget *titleBar(const QString &title,
                  const QString &subtitle,
                  const IconGlyph &icon,
                  SBCircleIconBtn **close,
                  QWidget *parent)
{
    auto *bar = new QWidget(parent);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(18, 14, 14, 10);
    auto *texts = new QVBoxLayout;
    auto *head = new QHBoxLayout;
    head->setSpacing(8);
    head->addWidget(new QLabel(bar)); // keeps the row height when the glyph is absent
    head->itemAt(0)->widget()->hide();
    auto *glyph = new QLabel(bar);
    glyph->setPixmap(Icons::pixmap(icon, 18, SB::color(SB::kAccent)));
    head->addWidget(glyph);
    head->addWidget(SB::heading(title, 17, bar), 1);
    texts->addLayout(head);
    if (!subtitle.isEmpty())
        texts->addWidget(SB::secondary(subtitle, bar));
    row->addLayout(texts, 1);
    if (close) {
        *close = new SBCircleIconBtn(bar);
        row->addWidget(*close, 0, Qt::AlignTop);
    }
    return bar;
}
} // namespace

// Fields are filled from the draft if there is one, otherwise with defaults. The order matters in
// two places: the add button must exist before the first option row, and the type's effects are
// applied at the end, when the widgets they touch exist.
SoruEkleDialog::SoruEkleDialog(Girdi girdi, QWidget *parent)
    : QDialog(parent)
    , m_girdi(std::move(girdi))
{
    setObjectName(QStringLiteral("soruEkleDialog"));
    setWindowTitle(QStringLiteral("Yeni Soru"));
    setModal(true);
    setMaximumSize(600, 700);
    // Keeps the dialog inside a small window: a parent window 500 wide gives 476, one 1200 wide
    // gives the cap of 600.
    resize(std::min(600, parent ? parent->window()->width() - 24 : 600),
           std::min(700, parent ? parent->window()->height() - 24 : 700));
    setStyleSheet(
        SB::sheet(QStringLiteral("#soruEkleDialog { background: white; }") + kFieldStyle));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    SBCircleIconBtn *close = nullptr;
    column->addWidget(titleBar(QStringLiteral("Yeni Soru"), {}, Fa::plus, &close, this));
    connect(close, &SBCircleIconBtn::clicked, this, &SoruEkleDialog::reject);

    auto *form = new QWidget(this);
    auto *f = new QVBoxLayout(form);
    f->setContentsMargins(18, 6, 18, 12);
    f->setSpacing(12);
    // Refers into the member, not the constructor's argument, which has already been moved from.
    const std::optional<AiSoruTaslak> &t = m_girdi.taslak;

    m_baslik = line(QStringLiteral("baslik"), 200, form);
    m_baslik->setText(t ? t->baslik.value_or(QString()) : QString());
    f->addWidget(SB::labelled(QStringLiteral("Başlık (opsiyonel)"), m_baslik, form));
    m_soru = text(QStringLiteral("soruMetni"), 3, form);
    m_soru->setPlainText(t ? t->soruMetni : QString());
    f->addWidget(SB::labelled(QStringLiteral("Soru metni *"), m_soru, form));
    m_gorsel = line(QStringLiteral("gorselUrl"), 500, form);
    m_gorsel->setText(m_girdi.gorselUrl.value_or(QString()));
    f->addWidget(SB::labelled(QStringLiteral("Görsel URL (opsiyonel)"), m_gorsel, form));

    auto *pair = new QHBoxLayout;
    pair->setSpacing(10);
    m_tip
        = choices(QStringLiteral("tip"), tipler(), int(t ? t->tip : SoruTip::coktanSecmeli), form);
    m_zorluk = choices(
        QStringLiteral("zorluk"), zorluklar(), int(t ? t->zorluk : SoruZorluk::orta), form);
    pair->addWidget(SB::labelled(QStringLiteral("Tip"), m_tip, form), 1);
    pair->addWidget(SB::labelled(QStringLiteral("Zorluk"), m_zorluk, form), 1);
    f->addLayout(pair);

    m_secenekBlok = new QWidget(form);
    auto *blok = new QVBoxLayout(m_secenekBlok);
    blok->setContentsMargins(0, 0, 0, 0);
    blok->setSpacing(8);
    blok->addWidget(
        SB::heading(QStringLiteral("Şıklar (boş bırakılan eklenmez)"), 13, m_secenekBlok));
    m_secenekListe = new QVBoxLayout;
    m_secenekListe->setSpacing(8);
    blok->addLayout(m_secenekListe);
    // Created before the loop below because secenekEkle() shows or hides this button on each call.
    m_secenekEkle = SB::textButton(Fa::plus, QStringLiteral("E şıkkı ekle"), m_secenekBlok);
    m_secenekEkle->setObjectName(QStringLiteral("secenekEkle"));
    blok->addWidget(m_secenekEkle, 0, Qt::AlignLeft);
    connect(m_secenekEkle, &QPushButton::clicked, this, [this] { secenekEkle({}); });
    const QStringList taslakSecenekler = t ? t->secenekler : QStringList();
    // At least four rows, more if the draft has more. A draft with two options gives two filled
    // and two blank rows, since value(i) past the end returns an empty string; one with five fills
    // five and the add button disappears.
    for (qsizetype i = 0; i < std::max<qsizetype>(4, taslakSecenekler.size()); ++i)
        secenekEkle(taslakSecenekler.value(i));
    f->addWidget(m_secenekBlok);

    m_dogru = line(QStringLiteral("dogruCevap"), 500, form);
    m_dogru->setText(t ? t->dogruCevap.value_or(QString()) : QString());
    auto *dogruBox = new QWidget(form);
    auto *dogruCol = new QVBoxLayout(dogruBox);
    dogruCol->setContentsMargins(0, 0, 0, 0);
    dogruCol->setSpacing(4);
    // Starts without text; tipDegisti() writes the label that fits the chosen type.
    m_dogruEtiket = SB::secondary({}, dogruBox);
    dogruCol->addWidget(m_dogruEtiket);
    dogruCol->addWidget(m_dogru);
    f->addWidget(dogruBox);

    m_cozum = text(QStringLiteral("cozum"), 2, form);
    m_cozum->setPlainText(t ? t->cozumMetni.value_or(QString()) : QString());
    f->addWidget(SB::labelled(QStringLiteral("Çözüm açıklaması (opsiyonel)"), m_cozum, form));
    m_cozumVideo = line(QStringLiteral("cozumVideo"), 500, form);
    m_cozumVideo->setPlaceholderText(QStringLiteral("https://www.youtube.com/watch?v=..."));
    f->addWidget(SB::labelled(
        QStringLiteral("Çözüm Video URL (YouTube vb. opsiyonel)"), m_cozumVideo, form));
    m_etiketler = line(QStringLiteral("etiketler"), 500, form);
    m_etiketler->setPlaceholderText(QStringLiteral("örn: turev, klasik, tyt-2023"));
    f->addWidget(SB::labelled(QStringLiteral("Etiketler (virgülle ayır)"), m_etiketler, form));

    auto *scroll = new QScrollArea(this);
    // Lets the form take the width of the scroll area; without it the form would stay at its own
    // size hint.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(form);
    column->addWidget(scroll, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(18, 10, 18, 14);
    buttons->addStretch(1);
    m_iptal = SB::outlinedButton({}, QStringLiteral("İptal"), this);
    m_iptal->setObjectName(QStringLiteral("iptal"));
    connect(m_iptal, &QPushButton::clicked, this, &SoruEkleDialog::reject);
    buttons->addWidget(m_iptal);
    m_kaydet = new BusyButton(Icons::icon(Fa::floppyDiskSolid, Qt::white), QStringLiteral("Kaydet"), this);
    m_kaydet->setObjectName(QStringLiteral("kaydet"));
    m_kaydet->setSolidColor(SB::color(SB::kAccent), 40);
    m_kaydet->setDefault(true);
    connect(m_kaydet, &QPushButton::clicked, this, [this] { Guarded::start(kaydet()); });
    buttons->addWidget(m_kaydet);
    column->addLayout(buttons);

    // Connected after the first index was set, so that index raised no call here; the direct call
    // below brings the option block and the answer label in line with it.
    connect(m_tip, &QComboBox::currentIndexChanged, this, &SoruEkleDialog::tipDegisti);
    tipDegisti();
    m_soru->setFocus();
}

// Defined here and not in the header because turning a BusyButton pointer into a QPushButton
// pointer needs the full class, which the header just forward declares.
QPushButton *SoruEkleDialog::kaydetButonu() const
{
    return m_kaydet;
}

// The current count names the new row: the first is secenek_0, and a press on the button with four
// rows present adds secenek_4. The row is counted before the visibility test, so the button goes
// away as the fifth row arrives.
void SoruEkleDialog::secenekEkle(const QString &value)
{
    auto *e = line(
        QStringLiteral("secenek_") + QString::number(m_secenekler.size()), 1000, m_secenekBlok);
    const QString label = SoruSecenek::harf(m_secenekler.size()) + QStringLiteral(" şıkkı");
    e->setPlaceholderText(label);
    e->setAccessibleName(label);
    e->setText(value);
    m_secenekListe->addWidget(e);
    m_secenekler << e;
    m_secenekEkle->setVisible(m_secenekler.size() < 5);
}

// Switching away from multiple choice hides the option rows but keeps their text, so switching
// back loses nothing. kaydet() reads the rows for multiple choice alone, which keeps hidden
// options out of the stored question.
void SoruEkleDialog::tipDegisti()
{
    const auto tip = SoruTip(m_tip->currentIndex());
    m_secenekBlok->setVisible(tip == SoruTip::coktanSecmeli);
    switch (tip) {
    case SoruTip::coktanSecmeli:
        m_dogruEtiket->setText(QStringLiteral("Doğru şık (A/B/C/D/E) *"));
        break;
    case SoruTip::dogruYanlis:
        m_dogruEtiket->setText(QStringLiteral("Doğru cevap (D / Y) *"));
        break;
    default:
        m_dogruEtiket->setText(QStringLiteral("Doğru cevap (otomatik puanlama için)"));
        break;
    }
    m_dogru->setAccessibleName(m_dogruEtiket->text());
}

// Cancel, the close button, Escape and closing the window all arrive here, because QDialog turns
// the last two into reject(). Doing nothing therefore keeps the dialog open in each case.
void SoruEkleDialog::reject()
{
    // A save in flight ends first: closing now would store the question
    // without the list ever hearing of it.
    if (m_kaydediliyor)
        return;
    QDialog::reject();
}

// Checks the input, stores the question and closes on success. Each failure leaves the dialog open
// with its text intact so that the user can try again. The work passes through three stages:
// validation without waiting, the store call, and a lookup when that call got no answer.
QCoro::Task<> SoruEkleDialog::kaydet()
{
    // A second press during a save ends here. Nothing is awaited between this test and setting the
    // flag further down, so two runs cannot both get past it.
    if (m_kaydediliyor)
        co_return;
    // The trimmed text is what gets stored, and the lookup after an unanswered save compares
    // against it.
    const QString metin = m_soru->toPlainText().trimmed();
    if (metin.isEmpty()) {
        SB::snackInfo(QStringLiteral("Eksik"), QStringLiteral("Soru metni boş olamaz"));
        co_return;
    }
    SoruBankasiApiService::YeniSoru s;
    s.tip = SoruTip(m_tip->currentIndex());
    s.zorluk = SoruZorluk(m_zorluk->currentIndex());
    // A first value, kept as typed for the types without options; for multiple choice it is
    // replaced by the answer that sikistir() returns together with the options.
    s.dogruCevap = orNone(m_dogru->text());
    if (s.tip == SoruTip::coktanSecmeli) {
        // Blank rows are passed on too, so a row's place in the list still matches the letter on
        // its label when the answer is matched: with row B blank, the third row is still the
        // third.
        QStringList slots;
        for (QLineEdit *e : std::as_const(m_secenekler))
            slots << e->text();
        const SoruSecenek::Sonuc sonuc = SoruSecenek::sikistir(slots, s.dogruCevap);
        if (sonuc.hata) {
            SB::snackInfo(QStringLiteral("Eksik"), *sonuc.hata);
            co_return;
        }
        s.secenekler = sonuc.secenekler;
        s.dogruCevap = sonuc.dogruCevap;
    }
    // Level, course and topic come from what the dialog was opened with; it has no fields to
    // change them.
    s.seviyeId = m_girdi.kategori.seviyeId();
    s.dersId = m_girdi.kategori.dersId();
    s.konuId = m_girdi.kategori.konuId();
    s.soruMetni = metin;
    s.baslik = orNone(m_baslik->text());
    s.gorselUrl = orNone(m_gorsel->text());
    s.cozumMetni = orNone(m_cozum->toPlainText());
    s.cozumVideoUrl = orNone(m_cozumVideo->text());
    s.etiketler = orNone(m_etiketler->text());
    s.yukleyenRol = m_girdi.sahip.rol;
    s.yukleyenId = m_girdi.sahip.id;
    s.yukleyenAd = m_girdi.sahip.ad;
    s.kaynak = m_girdi.kaynak;

    // Set after validation, so the early returns above have nothing to undo. From here on each
    // path that keeps the dialog open must clear the flag, or it could no longer be closed.
    m_kaydediliyor = true;
    m_kaydet->setBusy(true);
    m_iptal->setEnabled(false);
    // The dialog can be destroyed while the call is awaited. The guard is tested after each wait,
    // before a member is touched; on a destroyed dialog the coroutine just ends.
    QPointer<SoruEkleDialog> self(this);
    QCoro::Task<SoruBankasiApiService::EklemeSonucu> call
        = SoruBankasiApiService::ekleSonucu(std::move(s));
    const SoruBankasiApiService::EklemeSonucu sonuc = co_await std::move(call);
    if (!self)
        co_return;
    // From here on it counts whether an id is present, not which one: with an id the dialog
    // accepts, without one it reports a failure.
    std::optional<qint64> id = sonuc.id;
    if (sonuc.yanitYok) {
        // The service may have stored it: look in its topic before a
        // second press could store it twice.
        SB::snackInfo(QStringLiteral("Sonuç bilinmiyor"),
                      QStringLiteral("Sunucu zamanında yanıt vermedi; soru kaydedilmiş olabilir. "
                                     "Soru bankası kontrol ediliyor…"),
                      5000);
        m_kaydet->setBusy(true, QStringLiteral("Kontrol ediliyor…"));
        SoruBankasiApiService::SoruFiltre filtre;
        filtre.seviyeId = m_girdi.kategori.seviyeId();
        filtre.dersId = m_girdi.kategori.dersId();
        filtre.konuId = m_girdi.kategori.konuId();
        // The search carries at most the first 100 characters. A question of 300 characters may
        // thus bring back others with the same beginning, and the comparison of the full trimmed
        // text below decides.
        filtre.q = metin.left(100);
        QCoro::Task<SoruBankasiApiService::SoruSayfasi> bak
            = SoruBankasiApiService::liste(50, filtre);
        const SoruBankasiApiService::SoruSayfasi sayfa = co_await std::move(bak);
        if (!self)
            co_return;
        for (const Soru &kayitli : sayfa.sorular) {
            if (kayitli.soruMetni.trimmed() == metin)
                id = kayitli.id;
        }
        // The lookup found no match, so the form is unlocked for another press. This returns by
        // itself to show its own message instead of the general one further down.
        if (!id) {
            m_kaydediliyor = false;
            m_kaydet->setBusy(false);
            m_iptal->setEnabled(true);
            SB::snackError(QStringLiteral("Kaydedilmedi"),
                           QStringLiteral("Soru bankada bulunamadı; yeniden kaydedebilirsiniz."),
                           5000);
            co_return;
        }
    }
    m_kaydediliyor = false;
    m_kaydet->setBusy(false);
    m_iptal->setEnabled(true);
    // Reached when the service did answer but gave no id.
    if (!id) {
        SB::snackError(QStringLiteral("Hata"), QStringLiteral("Soru kaydedilemedi"));
        co_return;
    }
    accept();
    SB::snackSuccess(QStringLiteral("Eklendi"), QStringLiteral("Soru bankasına kaydedildi"));
}

// Continue stays disabled until the selection is complete. The selection object belongs to the
// dialog and is shared with the field widget, so a change made in the fields is seen by the button
// through the subscriptions.
KategoriSecDialog::KategoriSecDialog(QList<AkademiSeviye> seviyeler,
                                     SoruKategori onSecim,
                                     QWidget *parent)
    : QDialog(parent)
    , m_secim(new SoruKategoriSecimi(this))
{
    setObjectName(QStringLiteral("kategoriSecDialog"));
    setWindowTitle(QStringLiteral("Seviye / Ders / Konu Seç"));
    setModal(true);
    setMaximumWidth(480);
    setMinimumWidth(std::min(440, parent ? parent->window()->width() - 24 : 440));
    setStyleSheet(SB::sheet(QStringLiteral("#kategoriSecDialog { background: white; }")));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(titleBar(QStringLiteral("Seviye / Ders / Konu Seç"),
                               QStringLiteral("Soru eklemek için önce kategori belirleyin"),
                               Fa::layerGroup,
                               nullptr,
                               this));
    m_secim->setSeviyeler(std::move(seviyeler));
    auto *alanlar
        = new SoruKategoriAlanlari(m_secim, SoruKategoriAlanlari::Dizilim::column, false, this);
    auto *pad = new QVBoxLayout;
    pad->setContentsMargins(18, 4, 18, 4);
    pad->addWidget(alanlar);
    column->addLayout(pad);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(18, 12, 18, 14);
    buttons->addStretch(1);
    QPushButton *vazgec = SB::outlinedButton({}, QStringLiteral("Vazgeç"), this);
    vazgec->setObjectName(QStringLiteral("vazgec"));
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(vazgec);
    m_devam = SB::accentButton(Fa::arrowRight, QStringLiteral("Devam et"), this);
    m_devam->setObjectName(QStringLiteral("devam"));
    // Tests the selection again at the press, so that accepting depends on the selection itself
    // and not just on the button's enabled state.
    connect(m_devam, &QPushButton::clicked, this, [this] {
        if (m_secim->secim().tam())
            accept();
    });
    buttons->addWidget(m_devam);
    column->addLayout(buttons);
    const auto update = [this] {
        m_devam->setEnabled(m_secim->secim().tam());
    };
    // All three are watched because a change at one of them can make the selection complete or
    // incomplete.
    m_secim->konu.subscribe(this, update);
    m_secim->ders.subscribe(this, update);
    m_secim->seviye.subscribe(this, update);
    // Sets the button for the starting selection, before a field has changed.
    update();
    // A preselection needs at least a level. It starts after the subscriptions are in place, so
    // the changes it makes to the three fields reach the button.
    if (onSecim.seviye)
        Guarded::start(m_secim->baslat(std::move(onSecim)));
}

// Collects parameters and starts no generation itself. The opening values are 5 questions, medium
// difficulty and multiple choice, the same as the defaults of Secim.
AiUretParamsDialog::AiUretParamsDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("aiUretDialog"));
    setWindowTitle(QStringLiteral("AI ile Üret"));
    setModal(true);
    setMinimumWidth(std::min(420, parent ? parent->window()->width() - 24 : 420));
    setStyleSheet(SB::sheet(QStringLiteral("#aiUretDialog { background: white; }") + kFieldStyle));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(titleBar(QStringLiteral("AI ile Üret"), {}, Fa::wandMagicSparkles, nullptr, this));
    auto *body = new QVBoxLayout;
    body->setContentsMargins(18, 4, 18, 4);
    body->setSpacing(10);
    body->addWidget(SB::secondary(QStringLiteral("Soru sayısı"), this));
    m_adet = new QSlider(Qt::Horizontal, this);
    m_adet->setObjectName(QStringLiteral("adet"));
    m_adet->setAccessibleName(QStringLiteral("Soru sayısı"));
    m_adet->setRange(1, 20);
    m_adet->setValue(5);
    // A click beside the handle or a Page key moves by one question; QSlider's default step of 10
    // would cross half the range.
    m_adet->setPageStep(1);
    body->addWidget(m_adet);
    m_adetYazi = SB::heading({}, 14, this);
    body->addWidget(m_adetYazi);
    const auto count = [this] {
        m_adetYazi->setText(QString::number(m_adet->value()) + QStringLiteral(" soru"));
    };
    connect(m_adet, &QSlider::valueChanged, this, count);
    // The value was set before the connection, so the text needs this first call.
    count();
    m_zorluk = choices(QStringLiteral("zorluk"), zorluklar(), int(SoruZorluk::orta), this);
    body->addWidget(SB::labelled(QStringLiteral("Zorluk"), m_zorluk, this));
    m_tip = choices(QStringLiteral("tip"), tipler(), int(SoruTip::coktanSecmeli), this);
    body->addWidget(SB::labelled(QStringLiteral("Soru tipi"), m_tip, this));
    column->addLayout(body);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(18, 12, 18, 14);
    buttons->addStretch(1);
    QPushButton *iptal = SB::outlinedButton({}, QStringLiteral("İptal"), this);
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(iptal);
    QPushButton *uret = SB::accentButton(Fa::wandMagicSparkles, QStringLiteral("Üret"), this);
    uret->setObjectName(QStringLiteral("uret"));
    uret->setDefault(true);
    // No check is needed before accepting: the slider stays within 1 to 20 and both lists start
    // with a selected entry.
    connect(uret, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(uret);
    column->addLayout(buttons);
}

// Reads the controls at the time of the call, so it must run while the dialog object still exists.
// The casts rely on the list order of zorluklar() and tipler().
AiUretParamsDialog::Secim AiUretParamsDialog::secim() const
{
    return {m_adet->value(), SoruZorluk(m_zorluk->currentIndex()), SoruTip(m_tip->currentIndex())};
}
