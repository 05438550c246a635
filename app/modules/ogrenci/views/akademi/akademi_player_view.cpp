/*
 * Shows one academy item, either a video page with a progress card or a PDF page stack, chosen
 * once in the constructor. AkademiPlayerState holds the item and its observable values; the view
 * subscribes to them and refreshes its labels and pages. A press on play goes through videoAc(),
 * which builds the player inside the panel or hands the video to an outside application. Both ways
 * drive the same watch counter, and its values come back through ilerlemeGuncelle(). Once the
 * outside way has succeeded, m_disarida changes what a switch of application state means.
 */
#include "akademi_player_view.h"

#include "akademi_parcalari.h"

#include "core/user_notifier.h"
#include "modules/ogrenci/controllers/akademi_player_state.h"
#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"
#include "modules/ortak/views/ogrenci_ui.h"
#include "modules/ortak/views/video_oynatici.h"
#include "platform/media_devices.h"
#include "platform/media_player.h"
#include "platform/url_launcher.h"
#include "sayfalar/dudi/pdf_bytes_view.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/decorated_box.h"
#include "widgets/flow_layout.h"
#include "widgets/icons/icons.h"
#include "widgets/network_image_cache.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/progress_spinner.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Wrapping is on by default so that long text grows downwards instead of forcing the page wider.
// Callers with short tags turn it off again.
QLabel *playerYazi(const QString &t, int size, int weight, const QColor &color, QWidget *parent)
{
    QLabel *label = OgrenciUi::yazi(t, size, weight, color, parent);
    label->setWordWrap(true);
    return label;
}

// These values stand apart from AkademiParcalari::renk(), so a change in one place does not reach
// the other. The PDF green here is also the darker one: 1B5E20 against 2E7D32.
const QColor kVideoRenk = QColor::fromRgba(0xFFE53935);
const QColor kPdfRenk = QColor::fromRgba(0xFF1B5E20);
const QColor kTamamRenk = QColor::fromRgba(0xFF43A047);

// With `outlined`, `bg` colours both the text and the border, and `fg` is not used.
QPushButton *dugme(
    const QString &text, const QColor &bg, const QColor &fg, QWidget *parent, bool outlined = false)
{
    auto *b = new QPushButton(text, parent);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(44);
    b->setFont(AppTypography::font(14, 700));
    b->setStyleSheet(outlined ? QStringLiteral("QPushButton { color: %1; background: transparent; "
                                               "border: 1.5px solid %1; border-radius: 12px; "
                                               "padding: 0 18px; }")
                                    .arg(AppTheme::css(bg))
                              : QStringLiteral("QPushButton { color: %1; background: %2; border: "
                                               "none; border-radius: 12px; padding: 0 18px; }")
                                    .arg(AppTheme::css(fg), AppTheme::css(bg)));
    return b;
}

// Keeps 16:9 at any width.
class OranliKutu : public QStackedWidget
{
public:
    explicit OranliKutu(QWidget *parent)
        : QStackedWidget(parent)
    {
        QSizePolicy p(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // Layouts that do honour height-for-width get the ratio through this flag; resizeEvent()
        // covers the others.
        p.setHeightForWidth(true);
        setSizePolicy(p);
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return w * 9 / 16; }
    QSize sizeHint() const override { return {640, 360}; }
    QSize minimumSizeHint() const override { return {160, 90}; }

protected:
    // Scroll areas ask no height-for-width: the height follows the width here.
    void resizeEvent(QResizeEvent *event) override
    {
        QStackedWidget::resizeEvent(event);
        // A width of 640 gives 360. From a width of 960 on the value stays at 540, so a wide
        // window does not push the title and progress card far down.
        const int h = std::min(width() * 9 / 16, 540);
        // Setting the minimum height can cause another resize. The value depends on the width
        // alone, so that second pass finds it already in place and the chain ends.
        if (minimumHeight() != h)
            setMinimumHeight(h);
    }
};

// The cover: the item's picture under a dark veil, rounded on black.
class Kapak : public QWidget
{
public:
    Kapak(QString url, double veil, QWidget *parent)
        : QWidget(parent)
        , m_url(std::move(url))
        , m_veil(veil)
    {
        // Without a picture address there is nothing to wait for, and the cover stays black under
        // its veil.
        if (!m_url.isEmpty())
            connect(&NetworkImageCache::instance(),
                    &NetworkImageCache::finished,
                    this,
                    [this](const QString &u) {
                        // The cache is one shared object and reports each picture it finishes, so
                        // other addresses are ignored here.
                        if (u == m_url)
                            update();
                    });
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), 16, 16);
        p.setClipPath(clip);
        p.fillRect(rect(), Qt::black);
        QPixmap image;
        // The picture is asked for at each paint. While it is not loaded the cover stays black;
        // the finished signal then triggers a repaint, whose request can deliver it.
        if (!m_url.isEmpty()
            && NetworkImageCache::instance().request(m_url, 960, &image)
                   == NetworkImageCache::Status::loaded) {
            // Scales until both sides are covered and centres the surplus, which the rounded clip
            // cuts off. A 400 x 400 picture on a 640 x 360 cover becomes 640 x 640 and is drawn
            // from y = -140.
            const QPixmap scaled
                = image.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            p.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
        }
        // The veil is a share of full alpha: 0.35 becomes 89 of 255 and 0.55 becomes 140.
        p.fillRect(rect(), QColor(0, 0, 0, int(m_veil * 255)));
    }

private:
    QString m_url;
    double m_veil;
};

QWidget *kart(QWidget *parent, const QString &name)
{
    // The decoration is passed as a function that reads the theme whenever it is called, not as
    // colours fixed at this point.
    auto *box = new DecoratedBox(
        [] {
            const AppColors &c = AppTheme::colors();
            return BoxDecoration{c.card, 14, c.divider, 1, {}};
        },
        parent);
    box->setObjectName(name);
    return box;
}

QWidget *meta(const IconGlyph &icon, const QString &text, QWidget *parent)
{
    auto *w = new QWidget(parent);
    auto *row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    auto *i = new QLabel(w);
    const QColor muted = AppTheme::colors().textMuted;
    // Rendered at the screen's pixel ratio to stay sharp on scaled displays. The colour is baked
    // into the pixmap, so a later theme change does not alter it.
    i->setPixmap(Icons::pixmap(icon, 12, muted, w->devicePixelRatioF()));
    row->addWidget(i);
    QLabel *l = playerYazi(text, 12, 500, muted, w);
    // An entry stays on one line; the surrounding flow layout is meant to break between entries,
    // not inside them.
    l->setWordWrap(false);
    row->addWidget(l);
    return w;
}
} // namespace

AkademiPlayerView::AkademiPlayerView(AkademiIcerik icerik,
                                     bool embedded,
                                     QWidget *parent,
                                     std::optional<qint64> konuId)
    : QWidget(parent)
    , m_embedded(embedded)
{
    setObjectName(QStringLiteral("akademiPlayerView"));
    // The state must exist before the page is built, because videoUI() and pdfUI() read the item
    // from it and subscribe to its values. It gets the student id as a function, so it can ask at
    // the time it needs it.
    m_state = new AkademiPlayerState(
        std::move(icerik), AkademiParcalari::girisYapanOgrenci(), this, konuId);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_state->isVideo() ? videoUI() : pdfUI());
    connect(
        qApp, &QGuiApplication::applicationStateChanged, this, &AkademiPlayerView::uygulamaDurumu);
    // Covers videos and PDFs alike, since both report completion through the same counter.
    connect(&m_state->sayac(), &AkademiIzlemeSayaci::tamamlandiBildirildi, this, [this] {
        UserNotifier::Snackbar s;
        s.kind = UserNotifier::Kind::success;
        s.title = QStringLiteral("Tebrikler 🎉");
        s.message = u'"' + m_state->gosterilenBaslik() + QStringLiteral("\" tamamlandı.");
        QColor bg = kTamamRenk;
        bg.setAlphaF(0.92);
        s.background = bg;
        UserNotifier::show(s);
    });
    // Comes last, so that the widgets, subscriptions and the completion message are in place
    // before opening the item changes any value.
    m_state->ac();
}

AkademiPlayerView::~AkademiPlayerView()
{
    // The player stops as it goes; its last state change must not reach the counter.
    if (m_oynatici && m_oynatici->player())
        m_oynatici->player()->disconnect(this);
    // Closed here in the destructor's body, while the view's child objects have not been deleted
    // yet.
    m_state->sayac().kapat();
}

// Null until oynaticiKur() has run, so callers must check it; a PDF or a YouTube item does not get
// one.
VideoOynatici *AkademiPlayerView::oynatici() const
{
    return m_oynatici;
}

void AkademiPlayerView::uygulamaDurumu(Qt::ApplicationState durum)
{
    // PDFs and YouTube items have no player or running counter here that a change of application
    // state would affect.
    if (!m_state->isVideo() || m_state->isYoutube())
        return;
    AkademiIzlemeSayaci &sayac = m_state->sayac();
    if (m_disarida) {
        // In the outside player the time away is the watching: flush now,
        // count it and go on when the window is back.
        if (durum == Qt::ApplicationActive)
            sayac.surdur();
        else
            sayac.durdur(true);
        return;
    }
    // Only a hidden or suspended application pauses the video; merely losing the focus lets it
    // play on. The pause reaches the counter through the playbackStateChanged handler in
    // oynaticiKur(). Coming back does not resume playback, the user does.
    if (m_oynatici && m_oynatici->player()
        && (durum == Qt::ApplicationHidden || durum == Qt::ApplicationSuspended))
        m_oynatici->player()->pause();
}

// Builds a stack whose first page is the cover. disaridaAc() returns to the cover by index 0, so
// it must stay the first widget added; the player is added later, by oynaticiKur().
QWidget *AkademiPlayerView::panel()
{
    const bool yt = m_state->isYoutube();
    const QColor renk = kVideoRenk;
    auto *kutu = new OranliKutu(this);
    kutu->setObjectName(QStringLiteral("videoPanel"));
    m_panelYigin = kutu;
    auto *kapak = new Kapak(m_state->ic().thumbnail(), yt ? 0.55 : 0.35, kutu);
    auto *v = new QVBoxLayout(kapak);
    v->setContentsMargins(20, 16, 20, 16);
    v->setSpacing(8);
    v->addStretch(1);
    if (yt) {
        auto *mark = new QLabel(kapak);
        mark->setPixmap(Icons::pixmap(Fa::youtube, 40, Qt::white, devicePixelRatioF()));
        v->addWidget(mark, 0, Qt::AlignHCenter);
        QLabel *a = playerYazi(QStringLiteral("YouTube oynatıcı bu platformda desteklenmiyor."),
                               14,
                               700,
                               Qt::white,
                               kapak);
        a->setAlignment(Qt::AlignCenter);
        v->addWidget(a);
        QLabel *b
            = playerYazi(QStringLiteral("Sadece Android & iOS uygulamasında oynatılır. Aşağıdaki "
                                        "butonla tarayıcıda açabilirsiniz."),
                         12,
                         400,
                         QColor(255, 255, 255, 220),
                         kapak);
        b->setAlignment(Qt::AlignCenter);
        v->addWidget(b);
        QPushButton *ac = dugme(QStringLiteral("YouTube'da aç"), renk, Qt::white, kapak);
        ac->setObjectName(QStringLiteral("youtubeAc"));
        connect(ac, &QPushButton::clicked, this, [this] {
            // A missing address becomes an empty one, and then the press launches nothing.
            const QString url = m_state->ic().youtubeUrl.value_or(QString());
            qDebug().noquote() << QStringLiteral("[Akademi/YT] Tarayıcıda aç → ") + url;
            if (!url.isEmpty())
                UrlLauncher::launch(url);
        });
        v->addWidget(ac, 0, Qt::AlignHCenter);
    } else {
        auto *play = new QPushButton(kapak);
        play->setObjectName(QStringLiteral("oynat"));
        play->setAccessibleName(QStringLiteral("Videoyu oynat"));
        play->setToolTip(QStringLiteral("Videoyu oynat"));
        play->setCursor(Qt::PointingHandCursor);
        play->setFixedSize(72, 72);
        play->setIcon(Icons::icon(Fa::play, Qt::white));
        play->setIconSize(QSize(26, 26));
        QColor glow = renk;
        glow.setAlphaF(0.45);
        // The 36 px radius is half of the fixed 72 px side and makes the button round; the border
        // is the same red, made translucent.
        play->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 6px solid %2; "
                                           "border-radius: 36px; }")
                                .arg(AppTheme::css(renk), AppTheme::css(glow)));
        connect(play, &QPushButton::clicked, this, &AkademiPlayerView::videoAc);
        v->addWidget(play, 0, Qt::AlignHCenter);
    }
    v->addStretch(1);
    if (!yt) {
        QLabel *tag = playerYazi(QStringLiteral("Yüklendi"), 11, 700, Qt::white, kapak);
        tag->setWordWrap(false);
        // setStyleSheet() replaces the whole sheet, so the badge rule is appended to keep the
        // style the label already has.
        tag->setStyleSheet(tag->styleSheet()
                           + QStringLiteral("QLabel { background: rgba(0,0,0,150); border-radius: "
                                            "6px; padding: 3px 8px; }"));
        v->addWidget(tag, 0, Qt::AlignLeft);
    }
    kutu->addWidget(kapak);
    return kutu;
}

// Serves both the play button on the cover and the reopen button under the card. It chooses
// between the player in the panel, the outside application and, without an address, just a
// message.
void AkademiPlayerView::videoAc()
{
    if (m_state->oynatmaUrl().isEmpty()) {
        m_state->videoyuDisaridaAc(); // says "Video bağlantısı bulunamadı."
        return;
    }
    // The panel is used only if playback is available, the address is allowed and the video has
    // not gone outside before. Nothing in these methods resets m_disarida, so after one successful
    // launch outside, later presses go there directly.
    if (!m_disarida && MediaDevices::playbackAvailable()
        && UrlLauncher::isAllowed(QUrl(m_state->oynatmaUrl()))) {
        oynaticiKur();
        return;
    }
    disaridaAc();
}

void AkademiPlayerView::oynaticiKur()
{
    // Built on the first press and kept, so a later press reuses the same player and does not
    // connect the handlers twice.
    if (!m_oynatici) {
        m_oynatici = new VideoOynatici(m_state->oynatmaUrl(), 640, 360, m_panelYigin);
        // Lifts the size limits so that the player fills the panel at any size instead of holding
        // to the 640 x 360 passed above.
        m_oynatici->setMinimumSize(0, 0);
        m_oynatici->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_oynatici->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_panelYigin->addWidget(m_oynatici);
        // Catches a failure that comes after this point; one that is already there is caught by
        // the check on durum() further down.
        connect(m_oynatici, &VideoOynatici::durumDegisti, this, [this](VideoOynatici::Durum d) {
            if (d == VideoOynatici::Durum::hata)
                disaridaAc();
        });
        // Without a player object there is nothing to follow, and the counter is not started from
        // the panel.
        if (MediaPlayer *player = m_oynatici->player()) {
            // Watching starts with the first frame that plays, not with the
            // press: a file that never plays counts and reports nothing.
            connect(player, &MediaPlayer::positionChanged, this, [this, player](qint64 at) {
                // Position 0 is reported before anything has been watched, and a position can also
                // change by seeking while paused; neither may start the counter. The last test
                // keeps the repeated position reports from starting it again and again.
                if (at > 0 && player->playbackState() == MediaPlayer::State::playing
                    && !m_state->sayac().sayiyor())
                    m_state->sayac().basla();
            });
            connect(player,
                    &MediaPlayer::playbackStateChanged,
                    this,
                    [this](MediaPlayer::State s) {
                        // Pausing, stopping or reaching the end halts the counter. After a pause,
                        // playing again does not start it at once: the next position report above
                        // does.
                        if (s != MediaPlayer::State::playing && m_state->sayac().sayiyor())
                            m_state->sayac().durdur();
                    });
        }
    }
    // The switch comes before the failure check, because disaridaAc() explains the change of
    // player only if the player is the visible page.
    m_panelYigin->setCurrentWidget(m_oynatici);
    if (m_oynatici->durum() == VideoOynatici::Durum::hata) {
        disaridaAc();
        return;
    }
    // The subscription set up in videoUI() reacts to this value and makes the reopen button
    // visible.
    m_state->videoAcildi = true;
    if (MediaPlayer *player = m_oynatici->player())
        player->play();
}

// Reached directly from videoAc() when the panel cannot be used, or from oynaticiKur() after the
// player failed. Only in the second case is the player the current page, and only then is the
// cover restored and the notice shown.
void AkademiPlayerView::disaridaAc()
{
    if (m_oynatici && m_panelYigin->currentWidget() == m_oynatici) {
        m_panelYigin->setCurrentIndex(0);
        UserNotifier::info(QStringLiteral("Bilgi"),
                           QStringLiteral("Bu video bu bilgisayarda oynatılamıyor; dış "
                                          "uygulamada açılıyor."));
    }
    // Ends the count begun by the player in the panel, so that the start below opens a separate
    // stretch for the outside one.
    if (m_state->sayac().sayiyor())
        m_state->sayac().durdur();
    // If the launch fails, m_disarida stays as it was and the counter stays stopped. After a first
    // failure the next press may therefore try the panel again.
    if (!m_state->videoyuDisaridaAc())
        return; // said why: neither player can open it
    // From here on uygulamaDurumu() takes time spent away from the window as watching time.
    m_disarida = true;
    m_state->sayac().basla();
}

QWidget *AkademiPlayerView::baslikSatiri()
{
    auto *w = new QWidget(this);
    auto *row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_baslik = playerYazi(m_state->gosterilenBaslik(), 20, 800, AppTheme::colors().textPrimary, w);
    m_baslik->setObjectName(QStringLiteral("playerBaslik"));
    row->addWidget(m_baslik, 1);
    auto *spinner = new ProgressSpinner(16, kVideoRenk, w);
    m_baslikSpinner = spinner;
    spinner->setVisible(m_state->ytMetaYukleniyor());
    row->addWidget(spinner, 0, Qt::AlignTop);
    // Both subscriptions share this function because either change can alter the row: the title is
    // read anew and the spinner shows only while the YouTube details load. It captures just the
    // view, so it may outlive this method.
    const auto guncelle = [this] {
        m_baslik->setText(m_state->gosterilenBaslik());
        m_baslikSpinner->setVisible(m_state->ytMetaYukleniyor());
    };
    m_state->ytBaslik.subscribe(this, guncelle);
    m_state->ytMetaYukleniyor.subscribe(this, guncelle);
    return w;
}

// Details the item lacks are left out: a missing or empty name, or a length of 0, adds no entry.
// The role and the view count are shown in any case, so an unwatched video reads "0 izlenme". The
// row is filled once and does not follow later changes.
QWidget *AkademiPlayerView::metaSatiri()
{
    const AkademiIcerik &ic = m_state->ic();
    auto *w = new QWidget(this);
    w->setObjectName(QStringLiteral("metaSatiri"));
    auto *flow = new FlowLayout(w, 14);
    flow->setContentsMargins(0, 0, 0, 0);
    if (ic.yukleyenAd && !ic.yukleyenAd->isEmpty())
        flow->addWidget(meta(Fa::user, *ic.yukleyenAd, w));
    flow->addWidget(meta(Fa::idBadge, AkademiKod::label(ic.yukleyenRol), w));
    if (ic.sureSaniye > 0)
        flow->addWidget(meta(Fa::clock, AkademiIcerik::sureMetni(ic.sureSaniye), w));
    flow->addWidget(meta(Fa::eye, QStringLiteral("%1 izlenme").arg(ic.goruntulenme), w));
    if (m_state->isYoutube())
        flow->addWidget(meta(Fa::youtube, QStringLiteral("YouTube"), w));
    return w;
}

// Creates the card with empty labels; their text, colours and icon come from ilerlemeGuncelle(),
// which has to run before the card means anything.
QWidget *AkademiPlayerView::ilerlemeKart()
{
    QWidget *box = kart(this, QStringLiteral("ilerlemeKart"));
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(16, 14, 16, 14);
    v->setSpacing(10);
    auto *head = new QHBoxLayout;
    m_ilerlemeIkon = new QLabel(box);
    head->addWidget(m_ilerlemeIkon);
    m_ilerlemeBaslik = playerYazi({}, 14, 700, AppTheme::colors().textPrimary, box);
    m_ilerlemeBaslik->setObjectName(QStringLiteral("ilerlemeBaslik"));
    head->addWidget(m_ilerlemeBaslik, 1);
    m_yuzde = playerYazi({}, 14, 800, kVideoRenk, box);
    m_yuzde->setObjectName(QStringLiteral("ilerlemeYuzde"));
    m_yuzde->setWordWrap(false);
    head->addWidget(m_yuzde);
    v->addLayout(head);
    m_bar = new QProgressBar(box);
    m_bar->setObjectName(QStringLiteral("ilerlemeBar"));
    // A thousand steps let the bar move by tenths of a percent, finer than the whole percent in
    // the label.
    m_bar->setRange(0, 1000);
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(8);
    v->addWidget(m_bar);
    m_izlenen = playerYazi({}, 12, 500, AppTheme::colors().textMuted, box);
    m_izlenen->setObjectName(QStringLiteral("izlenenSatiri"));
    v->addWidget(m_izlenen);
    return box;
}

// Rewrites the whole card from the counter on any change. It uses the widgets of ilerlemeKart()
// and both buttons made in videoUI(), so it must not run before all of them exist, nor for a
// YouTube item, which has none.
void AkademiPlayerView::ilerlemeGuncelle()
{
    const AkademiIzlemeSayaci &sayac = m_state->sayac();
    const bool tamam = sayac.tamamlandi();
    const QColor renk = tamam ? kTamamRenk : kVideoRenk;
    const double deger = sayac.ilerleme();
    m_ilerlemeIkon->setPixmap(
        Icons::pixmap(tamam ? Fa::circleCheck : Fa::chartLine, 16, renk, devicePixelRatioF()));
    m_ilerlemeBaslik->setText(tamam ? QStringLiteral("Tamamlandı") : QStringLiteral("İlerleme"));
    // The label rounds and the bar truncates: a progress of 0.4567 reads "46%" and sets the bar to
    // 456.
    m_yuzde->setText(QString::number(qRound(deger * 100)) + u'%');
    m_yuzde->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(renk)));
    m_bar->setValue(int(deger * 1000));
    m_bar->setStyleSheet(QStringLiteral("QProgressBar { border: none; border-radius: 4px; "
                                        "background: %1; } QProgressBar::chunk { border-radius: "
                                        "4px; background: %2; }")
                             .arg(AppTheme::css(AppTheme::colors().divider), AppTheme::css(renk)));
    const QString izlenen = AkademiIcerik::sureMetni(sayac.izlenenSaniye());
    // A length below one second counts as unknown, and then only the watched time is shown,
    // without a total.
    m_izlenen->setText(sayac.sureSaniye() < 1
                           ? QStringLiteral("İzlenen: ") + izlenen
                           : QStringLiteral("İzlenen: %1 / Toplam: %2")
                                 .arg(izlenen, AkademiIcerik::sureMetni(sayac.sureSaniye())));
    // A finished video has nothing left to mark. The reopen button is independent of that and
    // depends only on the video having been opened.
    m_tamamla->setVisible(!tamam);
    m_yenidenAc->setVisible(m_state->videoAcildi());
}

void AkademiPlayerView::tamamlaIsaretle()
{
    // Nothing is redrawn here: the card and the message follow from what the counter reports.
    m_state->sayac().tamamla();
}

QWidget *AkademiPlayerView::videoUI()
{
    QScrollArea *scroll = plainScrollArea(this);
    // Created without a parent; the scroll area takes ownership in setWidget() at the end, after
    // the layout has been filled.
    auto *content = new QWidget;
    auto *v = new QVBoxLayout(content);
    v->setContentsMargins(16, 16, 16, 24);
    v->setSpacing(14);
    v->addWidget(panel());
    v->addWidget(baslikSatiri());
    v->addWidget(metaSatiri());
    const AkademiIcerik &ic = m_state->ic();
    if (ic.aciklama && !ic.aciklama->isEmpty()) {
        QWidget *box = kart(content, QStringLiteral("aciklamaKart"));
        auto *bv = new QVBoxLayout(box);
        bv->setContentsMargins(16, 14, 16, 14);
        bv->addWidget(playerYazi(*ic.aciklama, 13, 400, AppTheme::colors().textBody, box));
        v->addWidget(box);
    }
    // YouTube items get no card, no buttons and no subscriptions, so ilerlemeGuncelle() is never
    // reached for them and the pointers it uses are not needed.
    if (!m_state->isYoutube()) {
        v->addWidget(ilerlemeKart());
        m_tamamla
            = dugme(QStringLiteral("Tamamlandı olarak işaretle"), kTamamRenk, Qt::white, content);
        m_tamamla->setObjectName(QStringLiteral("tamamlaDugmesi"));
        m_tamamla->setIcon(Icons::icon(Fa::check, Qt::white));
        connect(m_tamamla, &QPushButton::clicked, this, &AkademiPlayerView::tamamlaIsaretle);
        v->addWidget(m_tamamla);
        m_yenidenAc
            = dugme(QStringLiteral("Videoyu yeniden aç"), kVideoRenk, Qt::white, content, true);
        m_yenidenAc->setObjectName(QStringLiteral("yenidenAc"));
        connect(m_yenidenAc, &QPushButton::clicked, this, &AkademiPlayerView::videoAc);
        v->addWidget(m_yenidenAc);
        const AkademiIzlemeSayaci &sayac = m_state->sayac();
        sayac.izlenenSaniye.subscribe(this, [this] { ilerlemeGuncelle(); });
        sayac.tamamlandi.subscribe(this, [this] { ilerlemeGuncelle(); });
        m_state->videoAcildi.subscribe(this, [this] { ilerlemeGuncelle(); });
        // Fills the card for the first time, so it also shows progress the counter already holds.
        // It stands after both buttons because it sets their visibility.
        ilerlemeGuncelle();
    }
    v->addStretch(1);
    scroll->setWidget(content);
    return scroll;
}

// The order in which the four pages are added fixes their indexes, 0 to 3, and pdfGuncelle()
// selects them by number. A new page has to go at the end, or the numbers there must change too.
QWidget *AkademiPlayerView::pdfUI()
{
    auto *yigin = new QStackedWidget(this);
    m_pdfYigin = yigin;
    // 0 loading
    auto *yukleniyor = new QWidget(yigin);
    auto *lv = new QVBoxLayout(yukleniyor);
    lv->addWidget(new ProgressSpinner(36, kPdfRenk, yukleniyor), 0, Qt::AlignCenter);
    yigin->addWidget(yukleniyor);
    // 1 failure
    auto *hata = new QWidget(yigin);
    hata->setObjectName(QStringLiteral("pdfHataGorunumu"));
    auto *hv = new QVBoxLayout(hata);
    hv->setSpacing(12);
    hv->addStretch(1);
    auto *ikon = new QLabel(hata);
    ikon->setPixmap(Icons::pixmap(
        Fa::triangleExclamation, 40, QColor::fromRgba(0xFFE53935), devicePixelRatioF()));
    hv->addWidget(ikon, 0, Qt::AlignHCenter);
    // Left empty here; pdfGuncelle() writes the message before it brings this page up.
    m_pdfHata = playerYazi({}, 14, 500, AppTheme::colors().textPrimary, hata);
    m_pdfHata->setObjectName(QStringLiteral("pdfHata"));
    m_pdfHata->setAlignment(Qt::AlignCenter);
    hv->addWidget(m_pdfHata);
    QPushButton *tekrar = dugme(QStringLiteral("Tekrar dene"), kPdfRenk, Qt::white, hata);
    tekrar->setObjectName(QStringLiteral("pdfTekrar"));
    // Retrying is the same load as the one behind the button on the last page; the observed values
    // then move the stack.
    connect(tekrar, &QPushButton::clicked, this, [this] { m_state->pdfYukle(); });
    hv->addWidget(tekrar, 0, Qt::AlignHCenter);
    auto *tarayici = new QPushButton(QStringLiteral("Tarayıcıda aç"), hata);
    tarayici->setObjectName(QStringLiteral("pdfTarayicida"));
    tarayici->setFlat(true);
    tarayici->setCursor(Qt::PointingHandCursor);
    tarayici->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; font-weight: "
                                           "700; padding: 6px; }")
                                .arg(AppTheme::css(kPdfRenk)));
    connect(tarayici, &QPushButton::clicked, this, [this] { m_state->pdfHaricindeAc(); });
    hv->addWidget(tarayici, 0, Qt::AlignHCenter);
    hv->addStretch(1);
    yigin->addWidget(hata);
    // 2 shown
    auto *goster = new QWidget(yigin);
    auto *gv = new QVBoxLayout(goster);
    gv->setContentsMargins(0, 0, 0, 0);
    gv->setSpacing(0);
    auto *bant = new QWidget(goster);
    bant->setObjectName(QStringLiteral("pdfBant"));
    auto *flow = new FlowLayout(bant, 14);
    flow->setContentsMargins(16, 10, 16, 10);
    const AkademiIcerik &ic = m_state->ic();
    if (ic.yukleyenAd && !ic.yukleyenAd->isEmpty())
        flow->addWidget(meta(Fa::user, *ic.yukleyenAd, bant));
    flow->addWidget(meta(Fa::idBadge, AkademiKod::label(ic.yukleyenRol), bant));
    // A count of 0 is treated as unknown and gets no entry, as does a file size of 0 below.
    if (ic.sayfaSayisi > 0)
        flow->addWidget(meta(Fa::fileLines, QStringLiteral("%1 sayfa").arg(ic.sayfaSayisi), bant));
    if (ic.dosyaBoyutu > 0)
        flow->addWidget(meta(Fa::filePdf, ic.boyutFormatli(), bant));
    QLabel *rozet = playerYazi(QStringLiteral("✓ Görüntülendi"), 11, 700, kTamamRenk, bant);
    rozet->setObjectName(QStringLiteral("goruntulendi"));
    rozet->setWordWrap(false);
    QColor rozetBg = kTamamRenk;
    rozetBg.setAlphaF(0.14);
    rozet->setStyleSheet(rozet->styleSheet()
                         + QStringLiteral("QLabel { background: %1; border-radius: 10px; padding: "
                                          "2px 10px; }")
                               .arg(AppTheme::css(rozetBg)));
    // Kept so that pdfGuncelle() can show or hide the badge. That method sets it before it selects
    // a page, so the badge is right by the time this page appears.
    m_pdfRozet = rozet;
    flow->addWidget(rozet);
    gv->addWidget(bant);
    m_pdf = new PdfBytesView(AppTheme::colors().surfaceLow, goster);
    // The stretch gives the document all the height that the strip above leaves free.
    gv->addWidget(m_pdf, 1);
    yigin->addWidget(goster);
    // 3 not loaded yet
    auto *bos = new QWidget(yigin);
    auto *bv = new QVBoxLayout(bos);
    QPushButton *yukle = dugme(QStringLiteral("PDF'i yükle"), kPdfRenk, Qt::white, bos);
    yukle->setObjectName(QStringLiteral("pdfYukle"));
    connect(yukle, &QPushButton::clicked, this, [this] { m_state->pdfYukle(); });
    bv->addWidget(yukle, 0, Qt::AlignCenter);
    yigin->addWidget(bos);

    m_state->pdfYukleniyor.subscribe(this, [this] { pdfGuncelle(); });
    m_state->pdfHata.subscribe(this, [this] { pdfGuncelle(); });
    // New bytes are opened before the page is switched. If they cannot be opened, the reason
    // appears inside the viewer: pdfHata is not set, so the stack still goes to page 2 and not to
    // the failure page. Cleared bytes skip the opening.
    m_state->pdfBytes.subscribe(this, [this] {
        if (m_state->pdfBytes()) {
            if (const std::optional<QString> e = m_pdf->open(*m_state->pdfBytes()))
                m_pdf->showError(QStringLiteral("PDF gösterilemedi: ") + *e);
        }
        pdfGuncelle();
    });
    // Completion can come while the document is already on screen, and then only the badge
    // changes.
    m_state->sayac().tamamlandi.subscribe(this, [this] { pdfGuncelle(); });
    // The load button is what shows until one of the subscriptions above reports a change.
    yigin->setCurrentIndex(3);
    return yigin;
}

// Derives the visible page from the state alone, so it can be called after any change and in any
// order.
void AkademiPlayerView::pdfGuncelle()
{
    m_pdfRozet->setVisible(m_state->sayac().tamamlandi());
    // The order of the tests is the priority: loading hides an old error, and an error hides old
    // bytes. On a retry the spinner thus appears even if the last message is still set.
    if (m_state->pdfYukleniyor())
        m_pdfYigin->setCurrentIndex(0);
    else if (m_state->pdfHata()) {
        m_pdfHata->setText(*m_state->pdfHata());
        m_pdfYigin->setCurrentIndex(1);
    } else if (m_state->pdfBytes())
        m_pdfYigin->setCurrentIndex(2);
    else
        m_pdfYigin->setCurrentIndex(3);
}
