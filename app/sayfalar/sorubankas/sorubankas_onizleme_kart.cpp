/*
 * Builds a card for one question and lets the user mark it as a favourite. The constructor adds
 * the optional parts according to which fields of the question hold something, then starts a
 * request for the favourite state. Until that answers the star stays hidden; afterwards a click
 * starts a second coroutine, which toggles the state through the service and reports the change
 * through the callback. Both coroutines store the answer in the same flag, leave the drawing to
 * yildizCiz and check that the card still exists once their await returns.
 */
#include "sorubankas_onizleme_kart.h"

#include "core/guarded.h"
#include "services/api_services/soru_bankasi_api_service.h"
#include "sorubankas_cevap.h"
#include "sorubankas_ogrenci_parcalari.h"
#include "sorubankas_secenek.h"
#include "sorubankas_ui.h"
#include "theme/app_typography.h"
#include "widgets/clamped_label.h"
#include "widgets/flow_layout.h"
#include "widgets/icons/glyphs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr QRgb kAmber = 0xFFFFA000;
} // namespace

SoruOnizlemeKart::SoruOnizlemeKart(Soru soru,
                                   qint64 ogrenciId,
                                   std::function<void()> degisti,
                                   QWidget *parent)
    : QFrame(parent)
    , m_soru(std::move(soru))
    , m_ogrenciId(ogrenciId)
    , m_degisti(std::move(degisti))
    , m_yildiz(new QToolButton(this))
{
    // The style sheet below selects by this name, so the border and radius apply to this frame and
    // not to its children. A question with id 42 gives the selector #onizleme_42.
    setObjectName(QStringLiteral("onizleme_") + QString::number(m_soru.id));
    setStyleSheet(QStringLiteral("#%1 { background: white; border: 1px solid %2; "
                                 "border-radius: 14px; }")
                      .arg(objectName(), SB::css(SB::kLine)));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 10);
    column->setSpacing(8);

    auto *top = new QHBoxLayout;
    auto *text = new ClampedLabel(m_soru.soruMetni, 3, this);
    text->setObjectName(QStringLiteral("onizlemeMetin"));
    text->setFont(AppTypography::font(14, 500));
    top->addWidget(text, 1);
    m_yildiz->setObjectName(QStringLiteral("favoriYildiz"));
    m_yildiz->setAutoRaise(true);
    m_yildiz->setIconSize({20, 20});
    m_yildiz->hide(); // until the check answers
    connect(m_yildiz, &QToolButton::clicked, this, [this] { Guarded::start(favoriDegistir()); });
    top->addWidget(m_yildiz, 0, Qt::AlignTop);
    column->addLayout(top);

    // A missing URL and one made only of blanks both end up empty here, and then no picture is
    // added.
    const QString url = m_soru.gorselUrl.value_or(QString()).trimmed();
    if (!url.isEmpty())
        column->addWidget(SBParca::gorsel(url, this, 100, true));

    if (m_soru.tip == SoruTip::coktanSecmeli && !m_soru.secenekler.isEmpty()) {
        auto *chips = new QWidget(this);
        auto *flow = new FlowLayout(chips, 6);
        flow->setContentsMargins(0, 0, 0, 0);
        for (qsizetype i = 0; i < m_soru.secenekler.size(); ++i) {
            const QString harf = SoruSecenek::harf(i);
            // The mark depends on the option's position: index i gives the label, and the label is
            // compared with the stored answer. Reordering the options without adjusting dogruCevap
            // would move the mark to another text.
            const bool dogru = SoruCevap::dogruMu(m_soru.dogruCevap, harf);
            QLabel *c = SBParca::chip(harf + QStringLiteral(") ") + m_soru.secenekler.at(i),
                                      dogru ? 0xFF1B5E20 : SB::kText,
                                      dogru ? 0xFFE8F5E9 : 0xFFF3F4F6,
                                      chips,
                                      dogru);
            c->setObjectName(dogru ? QStringLiteral("dogruSecenek") : QStringLiteral("secenek"));
            // setStyleSheet replaces the whole sheet, so the border is appended to what the chip
            // already has.
            if (dogru)
                c->setStyleSheet(c->styleSheet() + QStringLiteral("border: 1px solid #43A047;"));
            c->setWordWrap(true);
            flow->addWidget(c);
        }
        column->addWidget(chips);
    }

    const QString cozum = m_soru.cozumMetni.value_or(QString()).trimmed();
    const QString video = m_soru.cozumVideoUrl.value_or(QString()).trimmed();
    // Either a text or a video is enough for the section; with neither, no toggle is created.
    if (!cozum.isEmpty() || !video.isEmpty()) {
        QPushButton *toggle = SB::textButton(Fa::chevronDown, QStringLiteral("Çözüm"), this);
        toggle->setObjectName(QStringLiteral("cozumAc"));
        toggle->setCheckable(true);
        column->addWidget(toggle, 0, Qt::AlignLeft);
        auto *section = new QWidget(this);
        section->setObjectName(QStringLiteral("cozumBolumu"));
        auto *sc = new QVBoxLayout(section);
        sc->setContentsMargins(8, 0, 0, 0);
        if (!cozum.isEmpty()) {
            QLabel *l = SB::secondary(cozum, section);
            l->setStyleSheet(QStringLiteral("color: %1;").arg(SB::css(SB::kText)));
            sc->addWidget(l);
        }
        if (!video.isEmpty())
            sc->addWidget(new SoruVideo(video, section));
        // Hidden explicitly, because a child widget otherwise appears together with its parent.
        // This matches the toggle, which starts unchecked.
        section->hide();
        connect(toggle, &QPushButton::toggled, section, [section, toggle](bool on) {
            section->setVisible(on);
            toggle->setIcon(Icons::icon(on ? MaterialIcon::expandLess : Fa::chevronDown,
                                        SB::color(SB::kSecondary)));
        });
        column->addWidget(section);
    }

    QPushButton *ai = SB::textButton(Fa::wandMagicSparkles, QStringLiteral("AI'ya Sor"), this);
    ai->setObjectName(QStringLiteral("aiyaSor"));
    ai->setIcon(Icons::icon(Fa::wandMagicSparkles, QColor::fromRgba(0xFF7C3AED)));
    // The colour is changed by text replacement, so it takes effect only while the button's sheet
    // spells the secondary colour exactly as SB::css does.
    ai->setStyleSheet(ai->styleSheet().replace(SB::css(SB::kSecondary), QStringLiteral("#7C3AED")));
    connect(ai, &QPushButton::clicked, this, [this] { aiAciklamaGoster(this, m_soru); });
    column->addWidget(ai, 0, Qt::AlignLeft);

    Guarded::start(favoriKontrol());
}

QCoro::Task<> SoruOnizlemeKart::favoriKontrol()
{
    QPointer<SoruOnizlemeKart> self(this);
    QCoro::Task<bool> call = SoruBankasiApiService::favoriKontrol(m_ogrenciId, m_soru.id);
    const bool favori = co_await std::move(call);
    // The card may be deleted during the await; the pointer is then null and no member may be
    // touched.
    if (!self)
        co_return;
    m_favori = favori;
    m_biliniyor = true;
    yildizCiz();
}

QCoro::Task<> SoruOnizlemeKart::favoriDegistir()
{
    QPointer<SoruOnizlemeKart> self(this);
    // Disabled until the answer arrives, so a second click cannot send another toggle in the
    // meantime.
    m_yildiz->setEnabled(false);
    QCoro::Task<bool> call = SoruBankasiApiService::favoriToggle(m_ogrenciId, m_soru.id);
    const bool favori = co_await std::move(call);
    if (!self)
        co_return;
    // The state comes from the service's answer rather than from flipping the local flag, so the
    // star shows what the service reported.
    m_favori = favori;
    m_yildiz->setEnabled(true);
    yildizCiz();
    // Called last, when the flag and the star already hold the new state. Calling an empty
    // std::function would throw, hence the test.
    if (m_degisti)
        m_degisti();
}

void SoruOnizlemeKart::yildizCiz()
{
    const QString tip
        = m_favori ? QStringLiteral("Favorilerden çıkar") : QStringLiteral("Favorilere ekle");
    m_yildiz->setIcon(Icons::icon(m_favori ? Fa::star : Fa::starRegular,
                                  m_favori ? QColor::fromRgba(kAmber) : QColor(0x9E, 0x9E, 0x9E)));
    m_yildiz->setToolTip(tip);
    m_yildiz->setAccessibleName(tip);
    // Drawing alone does not reveal the star: it stays hidden until favoriKontrol has set
    // m_biliniyor.
    m_yildiz->setVisible(m_biliniyor);
}
