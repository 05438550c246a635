/*
 * Builds the screen of one conversation and turns its buttons into requests on the shared
 * controller. Display data flows one way: the controller's observable values call listeGuncelle(),
 * basligiGuncelle() and ekSeridiniGuncelle(), which copy its state into the widgets. Text goes
 * straight out as a message, while pictures, files and voice notes pass through yukleVeGonder(),
 * which uploads first, and then ekGonder(), which sends the message and keeps the attachment for a
 * retry. The coroutines can outlive the view, so after each wait they check a QPointer or use
 * nothing but their own copies.
 */
#include "sohbet_detay_view.h"

#include "core/guarded.h"
#include "core/user_notifier.h"
#include "ek_secici.h"
#include "mesaj_listesi_view.h"
#include "modules/ortak/controllers/mesajlasma_controller.h"
#include "models/model_json.h"
#include "ortak_gorsel.h"
#include "platform/file_dialogs.h"
#include "rol_avatar.h"
#include "services/gorusme_servisi.h"
#include "ses_kayit_widget.h"
#include "theme/app_theme.h"
#include "widgets/icons/icon_label.h"
#include "widgets/overlay/confirm_dialog.h"
#include "widgets/progress_spinner.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace std::chrono_literals;

namespace {

// Builds a filter in the form Qt file dialogs use: "Dosyalar" with doc and txt gives "Dosyalar
// (*.doc *.txt)".
QString filtre(const QString &ad, const QStringList &uzantilar)
{
    QStringList desen;
    for (const QString &u : uzantilar)
        desen << QStringLiteral("*.") + u;
    return ad + QStringLiteral(" (") + desen.join(u' ') + u')';
}
} // namespace

// Stacks header, message area, the two strips and the composer from top to bottom, then opens the
// conversation and subscribes to the controller. The update methods touch widgets from all of
// these parts, so they may run only once everything is built.
SohbetDetayView::SohbetDetayView(std::shared_ptr<MesajlasmaController> ctrl,
                                 qint64 sohbetId,
                                 std::function<void()> onKapat,
                                 QWidget *parent,
                                 std::unique_ptr<SesKaydedici> kaydedici)
    : QWidget(parent)
    , m_ctrl(std::move(ctrl))
    , m_sohbetId(sohbetId)
    , m_onKapat(std::move(onKapat))
    , m_kaydedici(std::move(kaydedici))
{
    setObjectName(QStringLiteral("sohbetDetay"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#sohbetDetay { background: %1; }")
                      .arg(AppTheme::css(AppTheme::backgroundColor())));
    auto *kolon = new QVBoxLayout(this);
    kolon->setContentsMargins(0, 0, 0, 0);
    kolon->setSpacing(0);

    // Header
    m_baslik = new QWidget;
    m_baslik->setObjectName(QStringLiteral("sohbetBaslik"));
    m_baslik->setAttribute(Qt::WA_StyledBackground);
    m_baslik->setFixedHeight(60);
    auto *hs = new QHBoxLayout(m_baslik);
    hs->setContentsMargins(10, 8, 8, 8);
    hs->setSpacing(10);
    // The button exists only with a callback behind it; calling an empty std::function would
    // throw.
    if (m_onKapat) {
        auto *kapat = ikonButonu(MaterialIcon::close, Qt::white, QStringLiteral("Kapat"), 20);
        kapat->setObjectName(QStringLiteral("kapatButonu"));
        connect(kapat, &QToolButton::clicked, this, [this] { m_onKapat(); });
        hs->addWidget(kapat);
    }
    m_avatar = new RolAvatar({}, {}, {}, 36, 1.5);
    hs->addWidget(m_avatar);
    auto *metin = new QVBoxLayout;
    metin->setSpacing(0);
    m_ad = new QLabel;
    m_ad->setObjectName(QStringLiteral("sohbetBasligi"));
    m_ad->setStyleSheet(QStringLiteral(
        "color: white; font-weight: 700; font-size: 15px; background: transparent;"));
    m_ad->setMinimumWidth(40);
    // With the Ignored policy a long name cannot widen the header. The label takes the space that
    // is left, and basligiGuncelle() shortens the text to fit it.
    m_ad->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_rolEtiketi = new QLabel;
    m_rolEtiketi->setObjectName(QStringLiteral("sohbetRolu"));
    m_rolEtiketi->setStyleSheet(
        QStringLiteral("color: rgba(255,255,255,0.85); font-size: 12px; background: transparent;"));
    metin->addWidget(m_ad);
    metin->addWidget(m_rolEtiketi);
    hs->addLayout(metin, 1);
    auto *sesli = ikonButonu(MaterialIcon::phone, Qt::white, QStringLiteral("Sesli Ara"), 22);
    sesli->setObjectName(QStringLiteral("sesliAraButonu"));
    auto *goruntulu
        = ikonButonu(MaterialIcon::videocam, Qt::white, QStringLiteral("Görüntülü Ara"), 22);
    goruntulu->setObjectName(QStringLiteral("goruntuluAraButonu"));
    // The title is read at the click, so a name that arrived after construction is used.
    connect(sesli, &QToolButton::clicked, this, [this] {
        Guarded::start(aramaBaslat(baslik(), false));
    });
    connect(goruntulu, &QToolButton::clicked, this, [this] {
        Guarded::start(aramaBaslat(baslik(), true));
    });
    hs->addWidget(sesli);
    hs->addWidget(goruntulu);
    kolon->addWidget(m_baslik);

    // Messages
    m_durum = new QStackedWidget;
    auto *yukleme = new QWidget;
    auto *yl = new QVBoxLayout(yukleme);
    m_gonderSpinner = nullptr;
    yl->addWidget(new ProgressSpinner(32), 0, Qt::AlignCenter);
    m_liste = new MesajListesiView;
    m_liste->setOnSil([this](const Mesaj &m) { silmeyiSor(m); });
    auto *bos = new QWidget;
    bos->setObjectName(QStringLiteral("mesajYok"));
    auto *bl = new QVBoxLayout(bos);
    bl->addStretch();
    bl->addWidget(
        new IconLabel(MaterialIcon::drafts, 44, QColor(0xBD, 0xBD, 0xBD)), 0, Qt::AlignCenter);
    auto *yok = new QLabel(QStringLiteral("Henüz mesaj yok — selam ver 👋"));
    yok->setStyleSheet(
        QStringLiteral("color: %1; font-size: 14px;").arg(AppTheme::css(AppTheme::textGray())));
    bl->addWidget(yok, 0, Qt::AlignCenter);
    bl->addStretch();
    // The order of these three calls fixes the page numbers listeGuncelle() relies on: 0 loading,
    // 1 messages, 2 no messages yet.
    m_durum->addWidget(yukleme);
    m_durum->addWidget(m_liste);
    m_durum->addWidget(bos);
    kolon->addWidget(m_durum, 1);

    // Upload strip
    m_serit = new QWidget;
    m_serit->setObjectName(QStringLiteral("yuklemeSeridi"));
    m_serit->setAttribute(Qt::WA_StyledBackground);
    auto *ss = new QHBoxLayout(m_serit);
    ss->setContentsMargins(14, 6, 14, 6);
    ss->addWidget(new ProgressSpinner(14));
    auto *yuk = new QLabel(QStringLiteral("Yükleniyor…"));
    yuk->setObjectName(QStringLiteral("yuklemeEtiketi"));
    ss->addWidget(yuk);
    ss->addStretch();
    // Takes no room in the layout while hidden; seritGoster() shows it for the time of an upload.
    m_serit->hide();
    kolon->addWidget(m_serit);

    // An uploaded attachment whose message failed: send again or drop it.
    m_ekSeridi = new QWidget;
    m_ekSeridi->setObjectName(QStringLiteral("bekleyenEkSeridi"));
    m_ekSeridi->setAttribute(Qt::WA_StyledBackground);
    m_ekSeridi->setStyleSheet(
        QStringLiteral(
            "#bekleyenEkSeridi { background: %1; } #bekleyenEkSeridi QLabel { color: %2; }")
            .arg(AppTheme::css(saydam(AppTheme::colors().error, 0.08)),
                 AppTheme::css(AppTheme::colors().error)));
    auto *es = new QHBoxLayout(m_ekSeridi);
    es->setContentsMargins(14, 6, 14, 6);
    m_ekEtiketi = new QLabel;
    m_ekEtiketi->setObjectName(QStringLiteral("bekleyenEkEtiketi"));
    // The label will contain a file name from the upload reply. Plain text keeps a name with angle
    // brackets from being rendered as markup.
    m_ekEtiketi->setTextFormat(Qt::PlainText);
    es->addWidget(m_ekEtiketi, 1);
    auto *tekrar = new QToolButton;
    tekrar->setObjectName(QStringLiteral("ekiTekrarGonder"));
    tekrar->setText(QStringLiteral("Tekrar Dene"));
    tekrar->setCursor(Qt::PointingHandCursor);
    connect(tekrar, &QToolButton::clicked, this, [this] { ekiTekrarGonder(); });
    es->addWidget(tekrar);
    auto *birak = new QToolButton;
    birak->setObjectName(QStringLiteral("ekiBirak"));
    birak->setText(QStringLiteral("Vazgeç"));
    birak->setCursor(Qt::PointingHandCursor);
    connect(birak, &QToolButton::clicked, this, [this] { ekiBirak(); });
    es->addWidget(birak);
    m_ekSeridi->hide();
    kolon->addWidget(m_ekSeridi);
    kolon->addWidget(besteci());

    // The lambda captures nothing and takes the controller and id as parameters, because
    // parameters are copied into the coroutine frame while captures would die with the temporary
    // lambda. The shared pointer also keeps the controller alive if the view closes during
    // loading.
    Guarded::start([](std::shared_ptr<MesajlasmaController> c, qint64 id) -> QCoro::Task<> {
        co_await c->sohbetAc(id);
    }(m_ctrl, m_sohbetId));
    m_ctrl->mesajlar.subscribe(this, [this] {
        listeGuncelle();
        // After the next frame, so the new rows are laid out.
        QTimer::singleShot(0, m_liste, [this] { m_liste->sonaKaydir(); });
    });
    // Needed besides the message subscription: with an empty list this flag alone decides between
    // the loading page and the "no messages" page.
    m_ctrl->mesajlarYukleniyor.subscribe(this, [this] { listeGuncelle(); });
    m_ctrl->sohbetler.subscribe(this, [this] { basligiGuncelle(); });
    // The flag belongs to the controller, so a text, an attachment or a call invitation being sent
    // blocks the button alike. The spinner takes the place of the icon, and the strip for a failed
    // attachment is refreshed because its visibility depends on the same flag.
    m_ctrl->gonderiliyor.subscribe(this, [this] {
        const bool g = m_ctrl->gonderiliyor();
        m_gonder->setEnabled(!g);
        m_gonder->setIcon(g ? QIcon() : Icons::icon(MaterialIcon::send, Qt::white));
        m_gonderSpinner->setVisible(g);
        ekSeridiniGuncelle();
    });
    // Fills the widgets with what the controller already holds, without waiting for the first
    // change. It has to come after besteci(), since basligiGuncelle() styles the send button
    // created there.
    basligiGuncelle();
    listeGuncelle();
}

SohbetDetayView::~SohbetDetayView()
{
    // Another screen may have opened another conversation meanwhile.
    if (m_ctrl->aktifSohbetId() == m_sohbetId)
        m_ctrl->sohbetKapat();
}

// Creates the text field, the recorder control and the send button with its spinner, and stores
// them in the members the other methods use. It is meant to run once, from the constructor,
// because it moves the recorder out of m_kaydedici.
QWidget *SohbetDetayView::besteci()
{
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("besteci"));
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(
        QStringLiteral("#besteci { background: %1; border-top: 1px solid %2; }")
            .arg(AppTheme::css(AppTheme::surfaceColor()), AppTheme::css(AppTheme::dividerColor())));
    auto *row = new QHBoxLayout(w);
    row->setContentsMargins(8, 8, 10, 8);
    row->setSpacing(6);
    auto *ek = ikonButonu(MaterialIcon::attachFile, AppTheme::textGray(), QStringLiteral("Ek"), 22);
    ek->setObjectName(QStringLiteral("ekButonu"));
    connect(ek, &QToolButton::clicked, this, [this] { ekDialog(); });
    row->addWidget(ek, 0, Qt::AlignBottom);

    m_metin = new QPlainTextEdit;
    m_metin->setObjectName(QStringLiteral("mesajAlani"));
    m_metin->setPlaceholderText(QStringLiteral("Mesaj yaz…"));
    m_metin->setTabChangesFocus(true);
    m_metin->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_metin->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: %1; border: none; border-radius: 20px;"
                       " padding: 6px 12px; font-size: 14px; color: %2; }")
            .arg(AppTheme::css(AppTheme::colors().inputFill), AppTheme::css(AppTheme::textDark())));
    const int satir = QFontMetrics(m_metin->font()).lineSpacing();
    auto boyutla = [this, satir] {
        // For a QPlainTextEdit the document height counts lines, not pixels. The field grows with
        // the text up to four lines and scrolls beyond that: at a line spacing of 17 px, one line
        // gives 41 px, and six lines are limited to four and give 92 px.
        const int lines = std::clamp(int(m_metin->document()->size().height()), 1, 4);
        m_metin->setFixedHeight(lines * satir + 24);
    };
    connect(m_metin->document(), &QTextDocument::contentsChanged, this, boyutla);
    // The signal has not fired for the empty document yet, so the first height is set by hand.
    boyutla();
    row->addWidget(m_metin, 1);

    // The control calls back with the path and length of a finished note, which then takes the
    // same upload route as the other attachments. Ownership of the recorder passes to the control
    // here.
    m_kayit = new SesKayitWidget([this](const QString &path, int sn) { gonderSes(path, sn); },
                                 std::move(m_kaydedici));
    row->addWidget(m_kayit, 0, Qt::AlignBottom);

    m_gonder = new QToolButton;
    m_gonder->setObjectName(QStringLiteral("gonderButonu"));
    m_gonder->setToolTip(QStringLiteral("Gönder"));
    m_gonder->setAccessibleName(QStringLiteral("Gönder"));
    m_gonder->setFixedSize(42, 42);
    m_gonder->setIconSize(QSize(20, 20));
    m_gonder->setIcon(Icons::icon(MaterialIcon::send, Qt::white));
    m_gonder->setCursor(Qt::PointingHandCursor);
    // A layout inside the button keeps the spinner centred over the place of the icon, which is
    // removed while the spinner shows.
    auto *gl = new QHBoxLayout(m_gonder);
    gl->setContentsMargins(0, 0, 0, 0);
    m_gonderSpinner = new ProgressSpinner(18, Qt::white);
    gl->addWidget(m_gonderSpinner, 0, Qt::AlignCenter);
    m_gonderSpinner->hide();
    connect(m_gonder, &QToolButton::clicked, this, [this] { gonderMetin(); });
    row->addWidget(m_gonder, 0, Qt::AlignBottom);
    return w;
}

// Falls back to "Sohbet" as long as the controller does not know the conversation, so callers need
// no check of their own.
QString SohbetDetayView::baslik() const
{
    const std::optional<MesajSohbet> s = m_ctrl->sohbet(m_sohbetId);
    return s ? s->gorunenAd() : QStringLiteral("Sohbet");
}

// Runs at construction, on each change of the conversation list and after the view is shown. The
// colour of the other side's role is applied to the header, the send button and the upload strip
// together, so they cannot drift apart. An unknown conversation is treated as an empty role.
void SohbetDetayView::basligiGuncelle()
{
    const std::optional<MesajSohbet> s = m_ctrl->sohbet(m_sohbetId);
    const QString rol = s ? s->karsiRol() : QString();
    const QString ad = baslik();
    const QColor c = MesajlasmaRol::renkOf(rol);
    m_baslik->setStyleSheet(
        QStringLiteral("#sohbetBaslik { background: %1; }").arg(AppTheme::css(c)));
    m_avatar->setKisi(rol, s ? s->karsiFoto() : QString(), ad);
    // The name is cut to the label's current width, but never to less than 40 px, as the label may
    // still be narrower before it has been laid out. The tooltip keeps the full name.
    m_ad->setText(
        QFontMetrics(m_ad->font()).elidedText(ad, Qt::ElideRight, std::max(40, m_ad->width())));
    m_ad->setToolTip(ad);
    m_rolEtiketi->setText(MesajlasmaRol::etiketOf(rol));
    m_gonder->setStyleSheet(
        QStringLiteral("QToolButton { background: %1; border-radius: 21px; border: none; }"
                       "QToolButton:disabled { background: %2; }")
            .arg(AppTheme::css(c), AppTheme::css(saydam(c, 0.7))));
    m_serit->setStyleSheet(
        QStringLiteral("#yuklemeSeridi { background: %1; } QLabel { color: %2; font-weight: 700; }")
            .arg(AppTheme::css(saydam(c, 0.06)), AppTheme::css(c)));
    // The list gets the user's own role and id along with the other person's name, which stays
    // empty when there is no conversation or no primary counterpart.
    m_liste->setKimlik(m_ctrl->rol(),
                       m_ctrl->id(),
                       s && s->birincilKarsi() ? s->birincilKarsi()->adSoyad : QString());
}

void SohbetDetayView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The width used for shortening the name is not final during the show event, so the header is
    // refreshed once control returns to the event loop. With this view as context, the timer is
    // dropped if the view is destroyed first.
    QTimer::singleShot(0, this, [this] { basligiGuncelle(); });
}

void SohbetDetayView::listeGuncelle()
{
    const QList<Mesaj> &mesajlar = m_ctrl->mesajlar();
    // The controller is shared and holds the messages of its active conversation. If that is
    // another one, its messages must not appear here. An id of 0 is let through, so the page is
    // still chosen when no other conversation is active.
    if (m_ctrl->aktifSohbetId() != m_sohbetId && m_ctrl->aktifSohbetId() != 0)
        return;
    m_liste->setMesajlar(mesajlar);
    // Messages win over the loading flag: reloading a filled list keeps the rows on screen, and
    // the loading page appears only when there is nothing to show.
    if (!mesajlar.isEmpty())
        m_durum->setCurrentIndex(1);
    else
        m_durum->setCurrentIndex(m_ctrl->mesajlarYukleniyor() ? 0 : 2);
}

// Uses no member, so it needs no open view. The message stays for 3 seconds.
void SohbetDetayView::hata(const QString &mesaj)
{
    UserNotifier::show({UserNotifier::Kind::error,
                        QStringLiteral("Hata"),
                        mesaj,
                        3000ms,
                        QColor(0xFD, 0xEC, 0xEA),
                        QColor(0xB7, 0x1C, 0x1C)});
}

// Text of nothing but spaces or line breaks is trimmed to empty and not sent. The check of the
// sending flag matters for callers other than the button, which is disabled during a send anyway.
void SohbetDetayView::gonderMetin()
{
    const QString text = m_metin->toPlainText().trimmed();
    if (text.isEmpty() || m_ctrl->gonderiliyor())
        return;
    Guarded::start(metinGonder(text));
}

QCoro::Task<> SohbetDetayView::metinGonder(QString metin)
{
    // The field keeps the text until the service has accepted it.
    QPointer<SohbetDetayView> self(this);
    // This copy holds the controller until the coroutine ends, even if the view and its own
    // reference are gone by then.
    const std::shared_ptr<MesajlasmaController> ctrl = m_ctrl;
    MesajlasmaController::Gonderim g;
    g.icerik = metin;
    const bool ok = co_await ctrl->mesajGonder(g, m_sohbetId);
    // The view may have been closed during the wait; from here on members are touched only if it
    // still exists.
    if (!self)
        co_return;
    if (!ok) {
        hata(QStringLiteral("Mesaj gönderilemedi. Metin yerinde duruyor; tekrar deneyin."));
        co_return;
    }
    // What was typed meanwhile stays.
    if (m_metin->toPlainText().trimmed() == metin)
        m_metin->clear();
}

// Opens the choice of attachment type as a sheet along the lower edge of the view, without
// blocking. The matching file dialog follows only after a choice is accepted; closing the sheet
// otherwise does nothing.
void SohbetDetayView::ekDialog()
{
    auto *secici = new EkSecici(this);
    secici->setAttribute(Qt::WA_DeleteOnClose);
    secici->adjustSize();
    const QPoint alt = mapToGlobal(QPoint(0, height()));
    secici->setFixedWidth(width());
    // Top-level windows are placed in screen coordinates. With the view's lower edge at y = 900
    // and a sheet 240 px high, the sheet starts at 660 and ends level with the view.
    secici->move(alt.x(), alt.y() - secici->sizeHint().height());
    connect(secici, &QDialog::accepted, this, [this, secici] {
        // After the sheet has closed.
        const EkSecici::Secim s = secici->secim();
        // The choice is captured by value, because the sheet deletes itself on closing and may no
        // longer exist when the timer fires.
        QTimer::singleShot(0, this, [this, s] {
            switch (s) {
            case EkSecici::Secim::fotograf:
                gonderResim();
                break;
            case EkSecici::Secim::video:
                gonderDosya(QStringLiteral("video"),
                            {QStringLiteral("mp4"), QStringLiteral("mov"), QStringLiteral("m4v")});
                break;
            case EkSecici::Secim::pdf:
                gonderDosya(QStringLiteral("pdf"), {QStringLiteral("pdf")});
                break;
            case EkSecici::Secim::dosya:
                gonderDosya(QStringLiteral("dosya"),
                            {QStringLiteral("doc"),
                             QStringLiteral("docx"),
                             QStringLiteral("xls"),
                             QStringLiteral("xlsx"),
                             QStringLiteral("ppt"),
                             QStringLiteral("pptx"),
                             QStringLiteral("txt"),
                             QStringLiteral("zip"),
                             QStringLiteral("rar")});
                break;
            case EkSecici::Secim::yok:
                break;
            }
        });
    });
    secici->open();
}

void SohbetDetayView::gonderResim()
{
    FileDialogs *dialogs = FileDialogs::current();
    if (!dialogs)
        return;
    const QStringList paths = dialogs->openFiles(QStringLiteral("Fotoğraf seç"),
                                                 filtre(QStringLiteral("Resimler"),
                                                        {QStringLiteral("png"),
                                                         QStringLiteral("jpg"),
                                                         QStringLiteral("jpeg"),
                                                         QStringLiteral("gif"),
                                                         QStringLiteral("webp"),
                                                         QStringLiteral("bmp")}),
                                                 false);
    // A cancelled dialog ends here without an error message. Only the first path is used.
    if (paths.isEmpty() || paths.first().isEmpty())
        return;
    Guarded::start(yukleVeGonder(paths.first(),
                                 QStringLiteral("resim"),
                                 MesajTipi::resim,
                                 QFileInfo(paths.first()).fileName(),
                                 QStringLiteral("Resim yüklenemedi (boyut sınırı 5 MB)."),
                                 std::nullopt));
}

void SohbetDetayView::gonderDosya(const QString &tur, const QStringList &uzantilar)
{
    FileDialogs *dialogs = FileDialogs::current();
    if (!dialogs)
        return;
    const QStringList paths = dialogs->openFiles(
        QStringLiteral("Dosya seç"), filtre(QStringLiteral("Dosyalar"), uzantilar), false);
    if (paths.isEmpty() || paths.first().isEmpty())
        return;
    // The same word selects the message type and is passed on to the upload. Anything other than
    // "video" or "pdf" becomes a general file.
    const MesajTipi tip = tur == u"video" ? MesajTipi::video
                          : tur == u"pdf" ? MesajTipi::pdf
                                          : MesajTipi::dosya;
    Guarded::start(yukleVeGonder(paths.first(),
                                 tur,
                                 tip,
                                 QFileInfo(paths.first()).fileName(),
                                 QStringLiteral("Dosya yüklenemedi (boyut sınırını kontrol edin)."),
                                 std::nullopt));
}

// The file name is left empty, so a name can come only from the upload reply. The length goes
// along in seconds, a 75 s note as 75; pictures and files pass no length.
void SohbetDetayView::gonderSes(const QString &path, int saniye)
{
    Guarded::start(yukleVeGonder(path,
                                 QStringLiteral("ses"),
                                 MesajTipi::ses,
                                 QString(),
                                 QStringLiteral("Sesli not yüklenemedi."),
                                 saniye));
}

void SohbetDetayView::seritGoster(bool acik)
{
    // Kept as a separate flag because a widget's isVisible() is also false when its window is
    // hidden, while the upload goes on.
    m_yukleniyor = acik;
    m_serit->setVisible(acik);
}

// Uploads the file, then builds the message from the reply. The text parameters are taken by value
// since the caller's strings may be gone when the coroutine resumes.
QCoro::Task<> SohbetDetayView::yukleVeGonder(QString path,
                                             QString tur,
                                             MesajTipi tip,
                                             QString fileName,
                                             QString hataMetni,
                                             std::optional<qint64> sesSn)
{
    QPointer<SohbetDetayView> self(this);
    const std::shared_ptr<MesajlasmaController> ctrl = m_ctrl;
    // Copied before the wait, because the member cannot be read once the view has been destroyed.
    const qint64 sohbetId = m_sohbetId;
    seritGoster(true);
    const std::optional<Json> sonuc = co_await ctrl->medyaYukle(path, tur, fileName, sohbetId);
    // No reply means the upload failed. There is nothing to retry from the strip then, so the user
    // gets the error text chosen by the caller, provided the view is still open.
    if (!sonuc) {
        if (self)
            hata(hataMetni);
    } else {
        MesajlasmaController::Gonderim g;
        g.tip = tip;
        // A null in the reply leaves the field as it was initialised instead of filling it with a
        // converted value.
        if (!json::member(*sonuc, "dosya_url").is_null())
            g.dosyaUrl = json::stringAt(*sonuc, "dosya_url");
        if (!json::member(*sonuc, "dosya_adi").is_null())
            g.dosyaAdi = json::stringAt(*sonuc, "dosya_adi");
        g.dosyaBoyut = ModelJson::optionalInteger(*sonuc, "dosya_boyut");
        g.sesSureSn = sesSn;
        if (self) {
            // The upload is over at this point, so its strip goes before the message is sent;
            // ekGonder() has its own strip for a failure.
            seritGoster(false);
            co_await ekGonder(g);
            co_return;
        }
        // The view was closed during the upload. The message is sent all the same, so the finished
        // upload is not wasted, but no retry can be offered.
        co_await ctrl->mesajGonder(g, sohbetId);
    }
    if (self)
        seritGoster(false);
}

QCoro::Task<> SohbetDetayView::ekGonder(MesajlasmaApiService::Gonderim ek)
{
    // The uploaded file stays offered until its message is accepted.
    QPointer<SohbetDetayView> self(this);
    const std::shared_ptr<MesajlasmaController> ctrl = m_ctrl;
    // Stored before the wait, so the attachment is already on record if sending fails. The strip
    // does not flash up meanwhile, as it stays hidden while the controller reports a send.
    m_bekleyenEk = ek;
    ekSeridiniGuncelle();
    const bool ok = co_await ctrl->mesajGonder(ek, m_sohbetId);
    if (!self)
        co_return;
    if (ok) {
        // Accepted, so the record is cleared and the strip disappears with the update below. On
        // failure the record stays, and the same update brings the strip up.
        m_bekleyenEk.reset();
    } else {
        hata(QStringLiteral("Ek yüklendi ama mesaj gönderilemedi; tekrar deneyin."));
    }
    ekSeridiniGuncelle();
}

// Sends the stored record again with the address from the first upload, so the file is not
// transferred twice. Without a record, or during a running send, the call is ignored.
void SohbetDetayView::ekiTekrarGonder()
{
    if (m_bekleyenEk && !m_ctrl->gonderiliyor())
        Guarded::start(ekGonder(*m_bekleyenEk));
}

// Forgets the attachment locally; no request goes to the service.
void SohbetDetayView::ekiBirak()
{
    m_bekleyenEk.reset();
    ekSeridiniGuncelle();
}

void SohbetDetayView::ekSeridiniGuncelle()
{
    const bool gonderiliyor = m_ctrl->gonderiliyor();
    // Set before the early return, so that the strip is also hidden when the record has just been
    // cleared.
    m_ekSeridi->setVisible(m_bekleyenEk && !gonderiliyor);
    if (!m_bekleyenEk)
        return;
    const QString ad = m_bekleyenEk->dosyaAdi.value_or(QString());
    const QString tur
        = m_bekleyenEk->tip == MesajTipi::ses ? QStringLiteral("Sesli not") : QStringLiteral("Ek");
    QString metin = tur + QStringLiteral(" gönderilemedi");
    // A file gives "Ek gönderilemedi: rapor.pdf"; a voice note without a name gives just "Sesli
    // not gönderilemedi".
    if (!ad.isEmpty())
        metin += QStringLiteral(": ") + ad;
    m_ekEtiketi->setText(metin);
}

// Posts an invitation with the room link into the conversation, then opens the call. Link and call
// use the same key, "sohbet-42" for conversation 42, so both refer to one room. After the first
// wait only parameters and local values are used, so the view may close in the meantime.
QCoro::Task<> SohbetDetayView::aramaBaslat(QString baslik, bool video)
{
    const std::shared_ptr<MesajlasmaController> ctrl = m_ctrl;
    const QString anahtar = QStringLiteral("sohbet-") + QString::number(m_sohbetId);
    const QString link = GorusmeServisi::odaLinki(anahtar);
    MesajlasmaController::Gonderim g;
    g.icerik = (video ? QStringLiteral("📹 Görüntülü görüşme") : QStringLiteral("📞 Sesli görüşme"))
               + QStringLiteral(" başladı. Katıl: ") + link;
    co_await ctrl->mesajGonder(g, m_sohbetId);
    co_await GorusmeServisi::baslat(baslik.isEmpty() ? QStringLiteral("Nuvela Kullanıcı")
                                                     : QStringLiteral("Ben"),
                                    QStringLiteral("Sohbet · ") + baslik,
                                    anahtar,
                                    QString(),
                                    video);
}

void SohbetDetayView::silmeyiSor(const Mesaj &m)
{
    auto *dialog = new ConfirmDialog(QStringLiteral("Mesajı sil"),
                                     QStringLiteral("Bu mesajı silmek istediğinize emin misiniz?"),
                                     QStringLiteral("Sil"),
                                     this,
                                     QStringLiteral("Vazgeç"),
                                     AppTheme::colors().error);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Only the id is kept, because the referenced message may be replaced by a list update while
    // the dialog is open.
    const qint64 id = m.id;
    connect(dialog, &QDialog::accepted, this, [this, id] {
        // As with opening the conversation, the controller is passed as a parameter, so the
        // deletion can finish after the view has closed.
        Guarded::start([](std::shared_ptr<MesajlasmaController> c, qint64 id) -> QCoro::Task<> {
            co_await c->mesajSil(id);
        }(m_ctrl, id));
    });
    dialog->open();
}
