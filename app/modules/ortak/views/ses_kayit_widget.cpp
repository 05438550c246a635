/*
 * Offers a voice-note button that turns into a recording pill with a timer, a cancel and a send
 * button. basla starts the recorder on a new temporary file, and from there either bitir hands the
 * file and its seconds to the callback or iptal deletes it. m_kayitta decides which face goster
 * shows and whether bitir and iptal do anything. The three are coroutines that may resume after
 * the widget is gone, so each checks a QPointer after its await before touching a member.
 */
#include "ses_kayit_widget.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "ortak_gorsel.h"
#include "theme/app_theme.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QToolButton>

using namespace std::chrono_literals;

namespace {
// Shared by all instances and read when a recording starts. m_saniye counts ticks, so a shorter
// interval makes the seconds pass faster in tests.
std::chrono::milliseconds g_tick = 1s;
const QColor kKirmizi(0xD3, 0x2F, 0x2F);
} // namespace

void SesKayitWidget::setTickIntervalForTests(std::chrono::milliseconds interval)
{
    g_tick = interval;
}

SesKayitWidget::SesKayitWidget(OnKayit onKayit,
                               std::unique_ptr<SesKaydedici> kaydedici,
                               QWidget *parent)
    : QWidget(parent)
    , m_onKayit(std::move(onKayit))
    , m_kaydedici(kaydedici ? std::move(kaydedici) : SesKaydedici::varsayilan())
{
    setObjectName(QStringLiteral("sesKayit"));
    m_yigin = new QStackedLayout(this);
    m_yigin->setContentsMargins(0, 0, 0, 0);
    m_mikrofon
        = ikonButonu(MaterialIcon::mic, AppTheme::textGray(), QStringLiteral("Sesli not"), 22);
    m_mikrofon->setObjectName(QStringLiteral("mikrofonButonu"));
    connect(m_mikrofon, &QToolButton::clicked, this, [this] { Guarded::start(basla()); });

    auto *hap = new QWidget;
    hap->setObjectName(QStringLiteral("kayitHapi"));
    hap->setAttribute(Qt::WA_StyledBackground);
    hap->setStyleSheet(QStringLiteral("#kayitHapi { background: %1; border-radius: 18px; }")
                           .arg(AppTheme::css(QColor(0xD3, 0x2F, 0x2F, 28))));
    auto *satir = new QHBoxLayout(hap);
    satir->setContentsMargins(12, 2, 4, 2);
    satir->setSpacing(6);
    auto *nokta = new QLabel;
    nokta->setFixedSize(8, 8);
    nokta->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 4px;").arg(AppTheme::css(kKirmizi)));
    m_sayac = new QLabel;
    m_sayac->setObjectName(QStringLiteral("kayitSayaci"));
    m_sayac->setStyleSheet(
        QStringLiteral("color: %1; font-weight: 700;").arg(AppTheme::css(kKirmizi)));
    auto *iptalB = ikonButonu(MaterialIcon::close, kKirmizi, QStringLiteral("İptal"), 20);
    iptalB->setObjectName(QStringLiteral("iptalButonu"));
    auto *bitirB = ikonButonu(MaterialIcon::send, kKirmizi, QStringLiteral("Bitir"), 20);
    bitirB->setObjectName(QStringLiteral("bitirButonu"));
    connect(iptalB, &QToolButton::clicked, this, [this] { Guarded::start(iptal()); });
    connect(bitirB, &QToolButton::clicked, this, [this] { Guarded::start(bitir()); });
    satir->addWidget(nokta);
    satir->addWidget(m_sayac);
    satir->addWidget(iptalB);
    satir->addWidget(bitirB);
    m_yigin->addWidget(m_mikrofon);
    m_yigin->addWidget(hap);

    connect(&m_tick, &QTimer::timeout, this, [this] {
        if (!isVisible())
            return;
        ++m_saniye;
        goster();
        // Reaching the limit ends the recording as the send button does, so the note is delivered
        // and not dropped.
        if (m_saniye >= kSinirSn)
            Guarded::start(bitir());
    });
    goster();
}

SesKayitWidget::~SesKayitWidget()
{
    m_tick.stop();
}

QString SesKayitWidget::sureMetni(int s)
{
    // Both parts are padded to two digits: 75 gives "01:15", and 6000 gives "100:00" since the
    // width is only a minimum.
    return QStringLiteral("%1:%2")
        .arg(s / 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

void SesKayitWidget::goster()
{
    m_sayac->setText(QStringLiteral("Kayıtta · ") + sureMetni(m_saniye));
    m_yigin->setCurrentIndex(m_kayitta ? 1 : 0);
}

QCoro::Task<> SesKayitWidget::basla()
{
    // m_basliyor covers the time while the recorder is starting, when m_kayitta is still false;
    // without it a second click would start the recorder twice.
    if (m_kayitta || m_basliyor)
        co_return;
    if (!m_kaydedici->izinVar() || !m_kaydedici->kaydedebilir())
        co_return;
    QPointer<SesKayitWidget> self(this);
    const QString path = QDir::tempPath() + QStringLiteral("/ses_")
                         + QString::number(Clock::nowMsecs()) + QStringLiteral(".m4a");
    m_basliyor = true;
    const bool ok = co_await m_kaydedici->basla(path);
    if (!self)
        co_return;
    m_basliyor = false;
    if (!ok)
        co_return;
    // State changes only after a successful start, so a failure leaves the microphone button in
    // place.
    m_kayitta = true;
    m_saniye = 0;
    m_yol = path;
    goster();
    m_tick.start(g_tick);
}

QCoro::Task<> SesKayitWidget::bitir()
{
    if (!m_kayitta)
        co_return;
    QPointer<SesKayitWidget> self(this);
    m_tick.stop();
    // Cleared before the await, so a second click or a cancel while the recorder is stopping
    // returns at the guard above and does not stop it again. The pill stays visible until goster
    // runs below.
    m_kayitta = false;
    const std::optional<QString> yazilan = co_await m_kaydedici->durdur();
    if (!self)
        co_return;
    // Prefers the file the recorder reports and falls back to the path given at the start. The
    // callback runs only if that file exists.
    const QString path = yazilan.value_or(m_yol.value_or(QString()));
    goster();
    if (!path.isEmpty() && QFile::exists(path) && m_onKayit)
        m_onKayit(path, m_saniye);
}

QCoro::Task<> SesKayitWidget::iptal()
{
    if (!m_kayitta)
        co_return;
    QPointer<SesKayitWidget> self(this);
    m_tick.stop();
    m_kayitta = false;
    // The file is deleted only after the recorder has stopped, so that it is not removed in the
    // middle of writing.
    co_await m_kaydedici->durdur();
    if (!self)
        co_return;
    if (m_yol)
        QFile::remove(*m_yol);
    goster();
}
