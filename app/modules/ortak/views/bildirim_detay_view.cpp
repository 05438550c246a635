/*
 * Shows one notification as a page and marks an unread one as read when it is opened. The
 * constructor keeps the notification and its colour, then has govde() stack the cards from top to
 * bottom; optional parts are left out when their data is empty. An attachment goes through
 * medya(), which picks a widget by its type. Sound has state of its own: clicks and player signals
 * change m_caliyor, m_konum and m_sure, and sesGoster() then copies these to the button, slider
 * and time label, which sesSatiri() must have created before.
 */
#include "bildirim_detay_view.h"

#include "core/di.h"
#include "core/guarded.h"
#include "core/turkish_text.h"
#include "core/user_notifier.h"
#include "modules/ortak/controllers/bildirim_controller.h"
#include "ortak_gorsel.h"
#include "platform/media_devices.h"
#include "platform/media_player.h"
#include "platform/url_launcher.h"
#include "theme/app_theme.h"
#include "video_oynatici.h"
#include "widgets/app_shell.h"
#include "widgets/blog_image.h"
#include "widgets/elided_label.h"
#include "widgets/icons/icon_label.h"
#include "widgets/wrap_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A card that runs `action` when clicked or activated with the keyboard.
class TiklanirKart : public QPushButton
{
public:
    explicit TiklanirKart(std::function<void()> action)
    {
        setCursor(Qt::PointingHandCursor);
        setFlat(true);
        // The connection takes over the function, so whatever it captured lives as long as the
        // button.
        connect(this, &QPushButton::clicked, this, std::move(action));
    }
};

// The name is both the object name and the selector of the style rule, so the background stays on
// the card and does not spread to its children. The card has no parent yet; the layout it is added
// to gives it one.
QWidget *kart(const QString &name)
{
    auto *w = new QWidget;
    w->setObjectName(name);
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(QStringLiteral("#%1 { background: %2; border-radius: 14px; }")
                         .arg(name, AppTheme::css(AppTheme::surfaceColor())));
    return w;
}
} // namespace

// Members are initialised in the order of their declaration, so m_bildirim has to stand before
// m_renk, which reads its colour from it and not from the emptied parameter. Both must be ready
// before govde() runs, as the whole body is built from them.
BildirimDetayView::BildirimDetayView(Bildirim bildirim, QWidget *parent)
    : QWidget(parent)
    , m_bildirim(std::move(bildirim))
    , m_renk(m_bildirim.renk())
{
    setObjectName(QStringLiteral("bildirimDetay"));
    AppShell::fill(this,
                   {QStringLiteral("Bildirim"),
                    {QStringLiteral("Bildirimler")},
                    UserRole::ogrenci,
                    govde(),
                    {},
                    nullptr,
                    true,
                    nullptr});
    if (!m_bildirim.okundu) {
        // With no controller registered the page still opens; the notification is just not
        // reported as read.
        if (auto ctrl = Di::instance().find<BildirimController>())
            Guarded::start(ctrl->okundu(m_bildirim.id));
    }
}

QString BildirimDetayView::boyut(qint64 b)
{
    // Steps of 1024 with one decimal from KB on: 1023 gives "1023 B", 1536 gives "1.5 KB" and
    // 5242880 gives "5.0 MB". MB is the largest unit, so 2 GB reads "2048.0 MB".
    if (b < 1024)
        return QStringLiteral("%1 B").arg(b);
    if (b < 1048576)
        return QStringLiteral("%1 KB").arg(double(b) / 1024.0, 0, 'f', 1);
    return QStringLiteral("%1 MB").arg(double(b) / 1048576.0, 0, 'f', 1);
}

QString BildirimDetayView::fmt(qint64 ms)
{
    // Part seconds are dropped and negative times count as zero. 125000 ms is 125 s and gives
    // "02:05"; there is no hour field, so 3725 s gives "62:05".
    const qint64 s = std::max<qint64>(0, ms / 1000);
    return QStringLiteral("%1:%2")
        .arg(s / 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

QWidget *BildirimDetayView::govde()
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("bildirimDetayGovde"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *icerik = new QWidget;
    // The scroll area stretches its own widget to the full width, so the limit sits on an inner
    // one that the outer row centres. In a view 1200 wide the column takes 820, with 190 free on
    // either side.
    icerik->setMaximumWidth(820);
    auto *dis = new QWidget;
    auto *disL = new QHBoxLayout(dis);
    disL->setContentsMargins(0, 0, 0, 0);
    disL->addWidget(icerik);
    scroll->setWidget(dis);
    // QScrollArea::setWidget() turns on the background fill of its widget; this makes it
    // transparent again. A sheet without a selector reaches the children too, which is why the
    // cards set their backgrounds in rules of their own.
    dis->setStyleSheet(QStringLiteral("background: transparent;"));
    auto *kolon = new QVBoxLayout(icerik);
    kolon->setContentsMargins(16, 16, 16, 24);
    kolon->setSpacing(12);

    // Header card
    auto *ust = new QWidget;
    ust->setObjectName(QStringLiteral("baslikKarti"));
    ust->setAttribute(Qt::WA_StyledBackground);
    // The gradient runs from the notification's colour at the top left to the same colour at 0.7
    // opacity, so the white texts keep a coloured ground.
    ust->setStyleSheet(
        QStringLiteral("#baslikKarti { border-radius: 16px; background: qlineargradient("
                       "x1:0, y1:0, x2:1, y2:1, stop:0 %1, stop:1 %2); }")
            .arg(AppTheme::css(m_renk), AppTheme::css(saydam(m_renk, 0.7))));
    auto *us = new QHBoxLayout(ust);
    us->setContentsMargins(18, 18, 18, 18);
    us->setSpacing(14);
    auto *tile
        = new IconLabel(IconGlyph{IconFont::material, m_bildirim.gorselIkon()}, 26, Qt::white);
    tile->setBox(QSize(48, 48));
    tile->setAttribute(Qt::WA_StyledBackground);
    tile->setStyleSheet(QStringLiteral("background: rgba(255,255,255,0.22); border-radius: 12px;"));
    us->addWidget(tile, 0, Qt::AlignTop);
    auto *metin = new QVBoxLayout;
    metin->setSpacing(4);
    auto *kategori = new QLabel(TurkishText::upper(m_bildirim.kategoriEtiketi()));
    kategori->setObjectName(QStringLiteral("kategoriEtiketi"));
    kategori->setStyleSheet(
        QStringLiteral("color: rgba(255,255,255,0.85); font-size: 11px;"
                       " font-weight: 700; letter-spacing: 1.5px; background: transparent;"));
    auto *baslik = new WrapLabel(m_bildirim.baslik);
    baslik->setObjectName(QStringLiteral("baslik"));
    baslik->setStyleSheet(QStringLiteral(
        "color: white; font-size: 20px; font-weight: 800; background: transparent;"));
    metin->addWidget(kategori);
    metin->addWidget(baslik);
    us->addLayout(metin, 1);
    const QString rozet = m_bildirim.oncelikRozeti();
    if (!rozet.isEmpty()) {
        auto *r = new QLabel(rozet);
        r->setObjectName(QStringLiteral("oncelikRozeti"));
        r->setStyleSheet(
            QStringLiteral("background: white; color: %1; font-weight: 800; font-size: 11px;"
                           " border-radius: 8px; padding: 3px 8px;")
                .arg(AppTheme::css(m_renk)));
        us->addWidget(r, 0, Qt::AlignTop);
    }
    kolon->addWidget(ust);

    // Age and sender
    auto *bilgi = kart(QStringLiteral("bilgiSatiri"));
    auto *bs = new QHBoxLayout(bilgi);
    bs->setContentsMargins(14, 10, 14, 10);
    bs->addWidget(new IconLabel(MaterialIcon::accessTime, 16, AppTheme::textGray()));
    auto *zaman = new QLabel(m_bildirim.zamanKisa());
    zaman->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::textGray())));
    bs->addWidget(zaman);
    // A missing sender and an empty one are treated alike: no icon and no name.
    const QString gonderen = m_bildirim.gonderenAd.value_or(QString());
    if (!gonderen.isEmpty()) {
        bs->addSpacing(12);
        bs->addWidget(new IconLabel(MaterialIcon::person, 16, AppTheme::textGray()));
        auto *g = new ElidedLabel(gonderen);
        g->setObjectName(QStringLiteral("gonderen"));
        g->setColor(AppTheme::textGray());
        // The name takes all the spare width and is cut only when that runs out.
        bs->addWidget(g, 1);
    } else {
        // Takes up the spare width in place of the name, so the age stays on the left.
        bs->addStretch();
    }
    kolon->addWidget(bilgi);

    if (!m_bildirim.icerik.isEmpty()) {
        auto *k = kart(QStringLiteral("icerikKarti"));
        auto *kl = new QVBoxLayout(k);
        kl->setContentsMargins(16, 14, 16, 14);
        auto *t = new WrapLabel(m_bildirim.icerik);
        t->setObjectName(QStringLiteral("icerik"));
        t->setTextInteractionFlags(Qt::TextSelectableByMouse);
        t->setStyleSheet(QStringLiteral("color: %1; font-size: 14px; line-height: 150%;")
                             .arg(AppTheme::css(AppTheme::textBody())));
        kl->addWidget(t);
        kolon->addWidget(k);
    }
    // medya() is reached only with an address, so the widgets it builds have something to open.
    if (!m_bildirim.medyaUrl.value_or(QString()).isEmpty())
        kolon->addWidget(medya());
    if (const QString u = m_bildirim.url.value_or(QString()); !u.isEmpty())
        kolon->addWidget(baglantiButonu(MaterialIcon::link,
                                        QStringLiteral("Bağlantıyı Aç"),
                                        u,
                                        QStringLiteral("baglantiButonu")));
    // Separate from the link above; a notification that carries both addresses gets both buttons.
    if (const QString u = m_bildirim.aksiyonUrl.value_or(QString()); !u.isEmpty())
        kolon->addWidget(baglantiButonu(MaterialIcon::openInNew,
                                        QStringLiteral("Detaya Git"),
                                        u,
                                        QStringLiteral("detayButonu")));
    // Takes the height left over, so a short notification keeps its cards at the top and does not
    // stretch them.
    kolon->addStretch();
    return scroll;
}

QWidget *BildirimDetayView::medya()
{
    // An attachment without a type counts as a plain file, and so does a type not handled below:
    // "zip" runs through all the tests and ends at the last return.
    const QString tur = m_bildirim.medyaTipi.value_or(QStringLiteral("dosya"));
    const QString url = m_bildirim.medyaUrl.value_or(QString());
    if (tur == u"resim") {
        auto *img = new BlogImage({url, -1, 200, 1200, nullptr});
        img->setObjectName(QStringLiteral("medyaResim"));
        img->setMinimumHeight(200);
        return img;
    }
    if (tur == u"video") {
        auto *v = new VideoOynatici(url, 480, 200);
        v->setObjectName(QStringLiteral("medyaVideo"));
        v->setMinimumWidth(200);
        // Lifts the upper limit on the width, so the player grows with the column while the Fixed
        // policy holds its height.
        v->setMaximumWidth(QWIDGETSIZE_MAX);
        v->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return v;
    }
    if (tur == u"ses")
        return sesSatiri();
    if (tur == u"url")
        return baglantiButonu(MaterialIcon::public_,
                              QStringLiteral("Bağlantıyı Aç"),
                              url,
                              QStringLiteral("medyaBaglanti"));
    if (tur == u"pdf" || tur == u"docx")
        return dosyaKart(tur);
    return dosyaKart(QStringLiteral("dosya"));
}

QWidget *BildirimDetayView::baglantiButonu(const IconGlyph &ikon,
                                           const QString &etiket,
                                           const QString &url,
                                           const QString &ad)
{
    // The address is captured by value, since the click comes long after this call has returned.
    // The allowed schemes are named here, while the file card calls launch() with its default.
    auto *b
        = new TiklanirKart([url] { UrlLauncher::launch(url, UrlLauncher::Schemes::webMailPhone); });
    b->setObjectName(ad);
    b->setAccessibleName(etiket);
    // The caller's name fills the selector twice, for the normal and the hover rule, so it must be
    // the object name set above and valid as a style sheet id.
    b->setStyleSheet(
        QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: 12px;"
                       " text-align: left; padding: 0; }"
                       "#%1:hover { background: %4; }")
            .arg(ad,
                 AppTheme::css(saydam(m_renk, 0.08)),
                 AppTheme::css(saydam(m_renk, 0.3)),
                 AppTheme::css(saydam(m_renk, 0.14))));
    // A push button takes its size hint from its own text and icon, not from a layout inside it.
    // Without a minimum height the two lines of text could be squeezed.
    b->setMinimumHeight(58);
    auto *s = new QHBoxLayout(b);
    s->setContentsMargins(14, 8, 14, 8);
    auto *i = new IconLabel(ikon, 20, m_renk);
    // Mouse events pass through the icon to the button below, so a click or hover on it counts for
    // the whole card. The labels and the arrow get the same setting.
    i->setAttribute(Qt::WA_TransparentForMouseEvents);
    s->addWidget(i);
    auto *k = new QVBoxLayout;
    k->setSpacing(0);
    auto *l = new QLabel(etiket);
    l->setStyleSheet(QStringLiteral("color: %1; font-weight: 700; background: transparent;")
                         .arg(AppTheme::css(m_renk)));
    auto *u = new ElidedLabel(url);
    u->setColor(AppTheme::textGray());
    for (QWidget *w : {static_cast<QWidget *>(l), static_cast<QWidget *>(u)})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    k->addWidget(l);
    k->addWidget(u);
    s->addLayout(k, 1);
    auto *ok = new IconLabel(MaterialIcon::arrowForward, 18, m_renk);
    ok->setAttribute(Qt::WA_TransparentForMouseEvents);
    s->addWidget(ok);
    return b;
}

QWidget *BildirimDetayView::dosyaKart(const QString &tur)
{
    // The label and the icon are chosen by the same tests and have to stay in step; anything but
    // pdf and docx gets the general pair.
    const QString etiket = tur == u"pdf"    ? QStringLiteral("PDF Belgesi")
                           : tur == u"docx" ? QStringLiteral("Word Belgesi")
                                            : QStringLiteral("Dosya");
    const IconGlyph ikon = tur == u"pdf"    ? MaterialIcon::pictureAsPdf
                           : tur == u"docx" ? MaterialIcon::description
                                            : MaterialIcon::insertDriveFile;
    const QString url = m_bildirim.medyaUrl.value_or(QString());
    auto *b = new TiklanirKart([url] { UrlLauncher::launch(url); });
    b->setObjectName(QStringLiteral("dosyaKarti"));
    b->setAccessibleName(etiket);
    // Needed for the same reason as in baglantiButonu(): the inner layout does not make the button
    // taller.
    b->setMinimumHeight(64);
    b->setStyleSheet(
        QStringLiteral("#dosyaKarti { background: %1; border-radius: 14px; text-align: left; }"
                       "#dosyaKarti:hover { background: %2; }")
            .arg(AppTheme::css(AppTheme::surfaceColor()), AppTheme::css(saydam(m_renk, 0.06))));
    auto *s = new QHBoxLayout(b);
    s->setContentsMargins(14, 10, 14, 10);
    auto *tile = new IconLabel(ikon, 22, m_renk);
    tile->setBox(QSize(42, 42));
    tile->setAttribute(Qt::WA_StyledBackground);
    tile->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px;")
                            .arg(AppTheme::css(saydam(m_renk, 0.12))));
    s->addWidget(tile);
    auto *k = new QVBoxLayout;
    k->setSpacing(2);
    // Without a file name the type label serves as the title, such as "PDF Belgesi".
    auto *ad = new ElidedLabel(m_bildirim.dosyaAdi ? *m_bildirim.dosyaAdi : etiket);
    ad->setObjectName(QStringLiteral("dosyaAdi"));
    QFont f = ad->font();
    f.setBold(true);
    ad->setFont(f);
    QString alt = etiket;
    // The size is added only when known: a pdf of 1536 bytes reads "PDF Belgesi · 1.5 KB".
    if (m_bildirim.dosyaBoyut)
        alt += QStringLiteral(" · ") + boyut(*m_bildirim.dosyaBoyut);
    auto *altL = new QLabel(alt);
    altL->setObjectName(QStringLiteral("dosyaAlt"));
    altL->setStyleSheet(QStringLiteral("color: %1; font-size: 12px; background: transparent;")
                            .arg(AppTheme::css(AppTheme::textGray())));
    k->addWidget(ad);
    k->addWidget(altL);
    s->addLayout(k, 1);
    s->addWidget(new IconLabel(MaterialIcon::download, 20, m_renk));
    // Has to come after the last widget is added. Adding the inner column to the button's layout
    // made its labels children of the button as well, so one level is enough; the cast skips the
    // layout, which is also a child.
    for (QObject *o : b->children())
        if (auto *w = qobject_cast<QWidget *>(o))
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
    return b;
}

QWidget *BildirimDetayView::sesSatiri()
{
    auto *w = kart(QStringLiteral("sesSatiri"));
    auto *s = new QHBoxLayout(w);
    s->setContentsMargins(14, 10, 14, 10);
    // Button, slider and time label are kept as members because sesGoster() updates them later. No
    // player exists yet, so opening the page loads no sound.
    m_oynat = new QToolButton;
    m_oynat->setObjectName(QStringLiteral("sesOynat"));
    m_oynat->setToolTip(QStringLiteral("Oynat"));
    m_oynat->setAccessibleName(QStringLiteral("Oynat"));
    m_oynat->setFixedSize(36, 36);
    m_oynat->setIconSize(QSize(22, 22));
    m_oynat->setCursor(Qt::PointingHandCursor);
    m_oynat->setStyleSheet(
        QStringLiteral("QToolButton { background: %1; border-radius: 18px; border: none; }")
            .arg(AppTheme::css(m_renk)));
    s->addWidget(m_oynat);
    auto *k = new QVBoxLayout;
    k->setSpacing(2);
    if (!m_bildirim.dosyaAdi.value_or(QString()).isEmpty()) {
        auto *ad = new ElidedLabel(*m_bildirim.dosyaAdi);
        k->addWidget(ad);
    }
    m_kaydirici = new QSlider(Qt::Horizontal);
    m_kaydirici->setObjectName(QStringLiteral("sesKaydirici"));
    m_kaydirici->setStyleSheet(
        QStringLiteral(
            "QSlider::handle:horizontal { background: %1; width: 12px;"
            " margin: -5px 0; border-radius: 6px; }"
            "QSlider::sub-page:horizontal { background: %1; border-radius: 2px; }"
            "QSlider::groove:horizontal { height: 4px; background: %2; border-radius: 2px; }")
            .arg(AppTheme::css(m_renk), AppTheme::css(saydam(m_renk, 0.25))));
    m_zaman = new QLabel;
    m_zaman->setObjectName(QStringLiteral("sesZaman"));
    m_zaman->setStyleSheet(
        QStringLiteral("color: %1; font-size: 12px;").arg(AppTheme::css(AppTheme::textGray())));
    k->addWidget(m_kaydirici);
    k->addWidget(m_zaman);
    s->addLayout(k, 1);
    // Gives the row its first look, a play icon, a disabled slider and zero times, once all three
    // widgets exist.
    sesGoster();
    // sesToggle() changes the state but not the widgets, so the redraw follows it, also after a
    // start that was refused.
    connect(m_oynat, &QToolButton::clicked, this, [this] {
        sesToggle();
        sesGoster();
    });
    // The slider counts in milliseconds, so its value is passed on as the new position. There may
    // be no player before the first click on the button.
    connect(m_kaydirici, &QSlider::sliderMoved, this, [this](int ms) {
        if (m_audio)
            m_audio->setPosition(ms);
    });
    return w;
}

// Called once, right after the player is created; a second call would connect every signal twice.
void BildirimDetayView::followAudio()
{
    // The length arrives after loading has begun. Until then m_sure keeps the slider disabled.
    connect(m_audio, &MediaPlayer::durationChanged, this, [this](qint64 ms) {
        m_sure = ms;
        sesGoster();
    });
    connect(m_audio, &MediaPlayer::positionChanged, this, [this](qint64 ms) {
        m_konum = ms;
        sesGoster();
    });
    connect(
        m_audio, &MediaPlayer::mediaStatusChanged, this, [this](MediaPlayer::Status s) {
            // The player stops by itself at the end, so the flag and the position are reset here;
            // the button shows the play icon again and the next click starts a new run.
            if (s == MediaPlayer::Status::endOfMedia) {
                m_caliyor = false;
                m_konum = 0;
                sesGoster();
            }
        });
}

void BildirimDetayView::sesToggle()
{
    const QString url = m_bildirim.medyaUrl.value_or(QString());
    if (url.isEmpty())
        return;
    // The player is made on the first click that needs it and kept for later ones. If none could
    // be made, the next click tries again.
    if (!m_audio && MediaDevices::playbackAvailable()) {
        m_audio = MediaPlayer::create(this);
        if (m_audio)
            followAudio();
    }
    if (!m_audio) {
        UserNotifier::warning(QStringLiteral("Ses"),
                              QStringLiteral("Bu bilgisayarda ses oynatılamıyor."));
        return;
    }
    // Pausing returns before the address is looked at; the code below is for starting only.
    if (m_caliyor) {
        m_audio->pause();
        m_caliyor = false;
        return;
    }
    const QUrl address(url);
    // The address is checked before the player gets it. A refused one leaves m_caliyor false, so
    // the button keeps its play icon.
    if (!UrlLauncher::isAllowed(address))
        return;
    m_audio->setSource(address);
    m_audio->play();
    m_caliyor = true;
}

void BildirimDetayView::sesGoster()
{
    m_oynat->setIcon(
        Icons::icon(m_caliyor ? MaterialIcon::pause : MaterialIcon::playArrow, Qt::white));
    // Without a known length there is nothing to seek in. The maximum is then 1, which keeps the
    // range from being empty.
    m_kaydirici->setEnabled(m_sure > 0);
    // Set before the value, because QSlider cuts a value to its current range; a position past the
    // old maximum would be lost.
    m_kaydirici->setMaximum(m_sure > 0 ? int(m_sure) : 1);
    // While the user holds the handle, setValue() emits sliderMoved as well. Unblocked, each
    // position report would send the player back to the place it had just reported.
    const QSignalBlocker block(m_kaydirici);
    // std::clamp needs its upper bound to be no less than the lower, hence the inner max. A
    // position of 65000 in a length of 180000 sets the slider to 65000 and the text to "01:05 /
    // 03:00"; with no length yet the slider stays at 0.
    m_kaydirici->setValue(int(std::clamp<qint64>(m_konum, 0, std::max<qint64>(m_sure, 0))));
    m_zaman->setText(fmt(m_konum) + QStringLiteral(" / ") + fmt(m_sure));
}
