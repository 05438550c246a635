/*
 * Plays one video in a fixed-size box and paints the frames, the play button and the position bar
 * itself. yukle() creates the player and connects its signals, and these move m_durum from
 * yukleniyor to hazir or hata. Nothing leads out of hata, and hazir is set only by the player's
 * signals, so code that runs in hazir can use m_player without a null check. Mouse and keyboard
 * input act only in hazir.
 */
#include "video_oynatici.h"

#include "ortak_gorsel.h"
#include "platform/media_devices.h"
#include "platform/media_player.h"
#include "platform/url_launcher.h"
#include "widgets/progress_spinner.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

VideoOynatici::VideoOynatici(const QString &url, int genislik, int kutuYuksekligi, QWidget *parent)
    : QWidget(parent)
    , m_genislik(genislik)
    , m_kutu(kutuYuksekligi)
{
    setObjectName(QStringLiteral("videoOynatici"));
    // Needed to receive keyPressEvent() by click or Tab.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Video"));
    setFixedSize(genislik, kutuYuksekligi);
    // A failure in here emits durumDegisti before a caller can connect to it, so callers should
    // also read durum() after construction.
    yukle(url);
}

VideoOynatici::~VideoOynatici()
{
    // The player is a child and would be destroyed only after this class's own part is gone, so
    // playback is stopped while the widget is still whole.
    if (m_player)
        m_player->stop();
}

QSize VideoOynatici::sizeHint() const
{
    return {m_genislik, m_kutu};
}

void VideoOynatici::yukle(const QString &url)
{
    const QUrl address(url);
    // An address that is not allowed, or a device without playback, leaves m_player null and ends
    // in hata.
    if (UrlLauncher::isAllowed(address) && MediaDevices::playbackAvailable())
        m_player = MediaPlayer::create(this, true);
    if (!m_player) {
        setDurum(Durum::hata);
        return;
    }
    connect(m_player, &MediaPlayer::frameChanged, this, [this](const QImage &image) {
        // A frame proves that the video can be shown, even if no loaded status has arrived yet.
        if (m_durum == Durum::yukleniyor)
            setDurum(Durum::hazir);
        // Scaled once per frame to device pixels, so repaints only copy it. For a 260 x 160 box at
        // ratio 2 a 1920 x 1080 frame becomes 520 x 292.
        m_kare = image.scaled(
            size() * devicePixelRatioF(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        update();
    });
    connect(m_player, &MediaPlayer::mediaStatusChanged, this, [this](MediaPlayer::Status s) {
        if (s == MediaPlayer::Status::invalid)
            setDurum(Durum::hata);
        else if ((s == MediaPlayer::Status::loaded || s == MediaPlayer::Status::buffered)
                 && m_durum == Durum::yukleniyor)
            setDurum(Durum::hazir);
    });
    connect(m_player, &MediaPlayer::failed, this, [this] { setDurum(Durum::hata); });
    connect(m_player, &MediaPlayer::positionChanged, this, [this] { update(); });
    connect(m_player, &MediaPlayer::playbackStateChanged, this, [this] { update(); });
    connect(m_player, &MediaPlayer::metaDataChanged, this, [this] { update(); });
    // Set after the connections, so signals sent while the source is being set are not lost.
    m_player->setSource(address);
    if (!m_player->isAvailable())
        setDurum(Durum::hata);
}

void VideoOynatici::setDurum(Durum durum)
{
    if (m_durum == durum)
        return;
    // Stored before stop(), so a failure reported from within stop() finds the state already set
    // and returns early.
    m_durum = durum;
    if (durum == Durum::hata && m_player)
        m_player->stop();
    setCursor(durum == Durum::hazir ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
    Q_EMIT durumDegisti(durum);
}

void VideoOynatici::toggle()
{
    if (m_durum != Durum::hazir || !m_player)
        return;
    if (m_player->playbackState() == MediaPlayer::State::playing)
        m_player->pause();
    else
        m_player->play();
}

QRectF VideoOynatici::cubuk() const
{
    // At 260 x 160 this is 240 wide and 4 high, starting at (10, 144).
    return QRectF(10, height() - 16, width() - 20, 4);
}

void VideoOynatici::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath kutu;
    kutu.addRoundedRect(QRectF(rect()), 10, 10);
    // Clips everything drawn below to the rounded box.
    p.setClipPath(kutu);
    if (m_durum != Durum::hazir) {
        p.fillRect(rect(), QColor(0, 0, 0, int(0.26 * 255)));
        if (m_durum == Durum::hata) {
            p.setPen(Qt::white);
            p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Video yüklenemedi"));
        } else {
            ProgressSpinner::paint(
                p, QRectF(width() / 2.0 - 11, height() / 2.0 - 11, 22, 22), Qt::white, m_aci);
        }
        return;
    }
    p.fillRect(rect(), Qt::black);
    if (!m_kare.isNull()) {
        // Back to logical pixels: 520 x 292 at ratio 2 is drawn 260 x 146, with 7 px of black
        // above and below.
        const QSizeF s = QSizeF(m_kare.size()) / devicePixelRatioF();
        p.drawImage(
            QRectF((width() - s.width()) / 2, (height() - s.height()) / 2, s.width(), s.height()),
            m_kare);
    }
    const bool oynuyor = m_player->playbackState() == MediaPlayer::State::playing;
    // While playing, the button shows only under the pointer or with keyboard focus.
    if (!oynuyor || underMouse() || hasFocus()) {
        const QRectF d(width() / 2.0 - 22, height() / 2.0 - 22, 44, 44);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 120));
        p.drawEllipse(d);
        Icons::paint(p, d, oynuyor ? MaterialIcon::pause : MaterialIcon::playArrow, Qt::white, 28);
    }
    const QRectF bar = cubuk();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawRoundedRect(bar, 2, 2);
    const qint64 sure = m_player->duration();
    // Without a known duration the bar stays unfilled, which also avoids dividing by 0.
    if (sure > 0) {
        QRectF dolu = bar;
        dolu.setWidth(bar.width() * std::clamp(double(m_player->position()) / sure, 0.0, 1.0));
        p.setBrush(Qt::white);
        p.drawRoundedRect(dolu, 2, 2);
    }
}

void VideoOynatici::mousePressEvent(QMouseEvent *event)
{
    if (m_durum != Durum::hazir || event->button() != Qt::LeftButton)
        return;
    // The 4 px bar accepts presses 8 px above and below it. With the bar from 10 to 250, a press
    // at x = 70 gives 60 / 240 = 0.25, so a duration of 40000 seeks to 10000.
    const QRectF hit = cubuk().adjusted(0, -8, 0, 8);
    if (hit.contains(event->position()) && m_player->duration() > 0) {
        const double t = (event->position().x() - hit.left()) / hit.width();
        m_player->setPosition(qint64(std::clamp(t, 0.0, 1.0) * m_player->duration()));
        return;
    }
    toggle();
}

void VideoOynatici::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return) {
        toggle();
        return;
    }
    QWidget::keyPressEvent(event);
}
