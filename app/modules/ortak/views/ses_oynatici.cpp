/*
 * Plays one voice note from a web address and paints its button, progress bar and time by hand. A
 * click or key press goes to toggle(), which drives the player; the player's signals write
 * position, duration and playing state back into the fields and ask for a repaint. paintEvent()
 * reads those fields through ilerleme() and zamanMetni(), so the picture follows what the player
 * reports, not what was clicked. Without a player the widget still draws, but toggle() does
 * nothing.
 */
#include "ses_oynatici.h"

#include "ortak_gorsel.h"
#include "platform/media_devices.h"
#include "platform/media_player.h"
#include "platform/url_launcher.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

// The length known from the message stands in until the player reports its own: 95 becomes 95000
// ms, a negative value becomes 0.
SesOynatici::SesOynatici(const QString &url, qint64 sureSn, const QColor &renk, QWidget *parent)
    : QWidget(parent)
    , m_url(url)
    , m_bilinenMs(std::max<qint64>(0, sureSn) * 1000)
    , m_renk(renk)
{
    setObjectName(QStringLiteral("sesOynatici"));
    setFixedSize(kGenislik, kYukseklik);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QStringLiteral("Sesli not"));
    if (MediaDevices::playbackAvailable())
        m_player = MediaPlayer::create(this);
    // No signal is connected on this path, so position and state keep their initial values.
    if (!m_player) {
        setToolTip(QStringLiteral("Bu bilgisayarda ses oynatılamıyor"));
        return;
    }
    connect(m_player, &MediaPlayer::positionChanged, this, [this](qint64 ms) {
        m_konumMs = ms;
        update();
    });
    connect(m_player, &MediaPlayer::durationChanged, this, [this](qint64 ms) {
        m_oynaticiSureMs = ms;
        update();
    });
    connect(
        m_player, &MediaPlayer::playbackStateChanged, this, [this](MediaPlayer::State s) {
            m_caliyor = s == MediaPlayer::State::playing;
            update();
        });
    connect(m_player, &MediaPlayer::mediaStatusChanged, this, [this](MediaPlayer::Status s) {
        if (s == MediaPlayer::Status::endOfMedia) {
            // Back to 0, so that once playing has ended the bar is empty and the time shows the
            // full length again.
            m_konumMs = 0;
            update();
        }
    });
}

SesOynatici::~SesOynatici()
{
    // Stopped while the fields still exist, since the signal handlers write to them.
    if (m_player)
        m_player->stop();
}

QString SesOynatici::fmt(qint64 ms)
{
    const qint64 s = std::max<qint64>(0, ms / 1000);
    return QStringLiteral("%1:%2")
        .arg(s / 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

qint64 SesOynatici::sureMs() const
{
    return m_oynaticiSureMs != 0 ? m_oynaticiSureMs : m_bilinenMs;
}

double SesOynatici::ilerleme() const
{
    // Guards the division: with no known length the bar stays empty.
    const qint64 sure = sureMs();
    if (sure <= 0)
        return 0;
    return std::clamp(double(m_konumMs) / double(sure), 0.0, 1.0);
}

QString SesOynatici::zamanMetni() const
{
    // Paused at 12 s this shows "00:12"; stopped at 0 it shows the whole length.
    return fmt(m_caliyor || m_konumMs > 0 ? m_konumMs : sureMs());
}

void SesOynatici::toggle()
{
    if (!m_player)
        return;
    switch (m_player->playbackState()) {
    case MediaPlayer::State::playing:
        m_player->pause();
        return;
    case MediaPlayer::State::paused:
        m_player->play();
        return;
    case MediaPlayer::State::stopped:
        break;
    }
    const QUrl url(m_url);
    // Only web addresses are played: a service text never names a local file.
    if (!UrlLauncher::isAllowed(url))
        return;
    // Reached from the stopped state alone, so resuming after a pause keeps the position and does
    // not load the source again.
    m_player->setSource(url);
    m_player->setPosition(0);
    m_player->play();
}

void SesOynatici::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF dugme(1, 1, 38, 38);
    QColor dolgu = m_renk;
    dolgu.setAlphaF(0.18f);
    QColor cizgi = m_renk;
    cizgi.setAlphaF(0.45f);
    p.setPen(QPen(cizgi, 1));
    p.setBrush(dolgu);
    p.drawEllipse(dugme.adjusted(0.5, 0.5, -0.5, -0.5));
    Icons::paint(p, dugme, m_caliyor ? MaterialIcon::pause : MaterialIcon::playArrow, m_renk, 22);
    if (hasFocus()) {
        p.setPen(QPen(m_renk, 1.5, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(dugme.adjusted(-0.5, -0.5, 0.5, 0.5));
    }

    // At 220 px wide the bar gets 168 px; 30 s of 95 s fill about 53 of them.
    const double x = 48, w = width() - x - 4;
    QPainterPath iz;
    iz.addRoundedRect(QRectF(x, 12, w, 4), 2, 2);
    QColor izRenk = m_renk;
    izRenk.setAlphaF(0.3f);
    p.fillPath(iz, izRenk);
    QPainterPath dolu;
    dolu.addRoundedRect(QRectF(x, 12, w * ilerleme(), 4), 2, 2);
    p.fillPath(dolu, m_renk);
    QFont f = font();
    f.setPixelSize(10);
    p.setFont(f);
    p.setPen(m_renk);
    p.drawText(QRectF(x, 20, w, 14), Qt::AlignLeft | Qt::AlignVCenter, zamanMetni());
}

void SesOynatici::mousePressEvent(QMouseEvent *event)
{
    // The circle ends near x = 39 and the bar starts at 48, so clicks on the bar do nothing.
    if (event->button() == Qt::LeftButton && event->position().x() < 44)
        toggle();
}

void SesOynatici::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return) {
        toggle();
        return;
    }
    QWidget::keyPressEvent(event);
}
