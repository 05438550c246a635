#include "sorubankas_ai_onizleme_view.h"

#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "services/api_services/soru_bankasi_api_service.h"
#include "sorubankas_secenek.h"
#include "sorubankas_ui.h"
#include "theme/app_typography.h"
#include "widgets/app_shell.h"
#include "widgets/busy_button.h"
#include "widgets/flow_layout.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel *chip(const QString &text, bool correct, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(AppTypography::font(12, correct ? 700 : 400));
    l->setStyleSheet(SB::sheet(
        correct ? QStringLiteral(
            "background: #E8F5E9; color: #1B5E20; border-radius: 8px; padding: 4px 8px;")
                : QStringLiteral("background: #FAFBFC; color: #111827; border: 1px solid #E6E8EB; "
                                 "border-radius: 8px; padding: 4px 8px;")));
    return l;
}

// One draft's card; a click anywhere toggles its tick.
class TaslakKart : public QFrame
{
public:
    TaslakKart(const AiSoruTaslak &t,
               int numara,
               bool secili,
               std::function<void()> toggle,
               QWidget *parent)
        : QFrame(parent)
        , m_toggle(std::move(toggle))
    {
        setObjectName(QStringLiteral("taslak_") + QString::number(numara));
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(
            SB::sheet(QStringLiteral("#%1 { background: white; border: %2; border-radius: 14px; }")
                          .arg(objectName(),
                               secili ? QStringLiteral("1.5px solid #A435F0")
                                      : QStringLiteral("1px solid #E6E8EB"))));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(14, 12, 14, 12);
        row->setSpacing(10);
        m_check = new QCheckBox(this);
        m_check->setChecked(secili);
        m_check->setAccessibleName(QStringLiteral("Soru ") + QString::number(numara));
        connect(m_check, &QCheckBox::clicked, this, [this] { m_toggle(); });
        row->addWidget(m_check, 0, Qt::AlignTop);
        auto *column = new QVBoxLayout;
        column->setSpacing(6);
        auto *head = new QHBoxLayout;
        head->addWidget(SB::heading(QStringLiteral("Soru ") + QString::number(numara), 14, this));
        QLabel *z = chip(SoruZorlukKod::label(t.zorluk), false, this);
        head->addWidget(z);
        head->addStretch(1);
        column->addLayout(head);
        auto *text = new QLabel(t.soruMetni, this);
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setStyleSheet(SB::sheet(QStringLiteral("color: #111827;")));
        column->addWidget(text);
        if (t.tip == SoruTip::coktanSecmeli && !t.secenekler.isEmpty()) {
            auto *chips = new QWidget(this);
            auto *flow = new FlowLayout(chips, 6);
            const QString dogru = t.dogruCevap.value_or(QString()).trimmed().toUpper();
            for (qsizetype i = 0; i < t.secenekler.size(); ++i) {
                const QString letter = SoruSecenek::harf(i);
                flow->addWidget(
                    chip(letter + QStringLiteral(") ") + t.secenekler[i], letter == dogru, chips));
            }
            column->addWidget(chips);
        }
        const QString cozum = t.cozumMetni.value_or(QString()).trimmed();
        if (!cozum.isEmpty()) {
            auto *c = new QLabel(QStringLiteral("Çözüm: ") + cozum, this);
            c->setTextFormat(Qt::PlainText);
            c->setWordWrap(true);
            c->setStyleSheet(
                SB::sheet(QStringLiteral("color: #6B7280; font-style: italic; font-size: 12px;")));
            column->addWidget(c);
        }
        row->addLayout(column, 1);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && isEnabled())
            m_toggle();
    }

private:
    QCheckBox *m_check;
    std::function<void()> m_toggle;
};

UserRole rolOf(const QString &rol)
{
    return userRoleFromName(rol).value_or(UserRole::kurum);
}
} // namespace

AiOnizlemeView::AiOnizlemeView(Girdi girdi, QWidget *parent)
    : QWidget(parent)
    , m_girdi(std::move(girdi))
{
    setObjectName(QStringLiteral("aiOnizlemeView"));
    for (int i = 0; i < m_girdi.taslaklar.size(); ++i) {
        m_kalan << i;
        m_secili.insert(i + 1);
    }
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(16, 12, 16, 12);
    auto *listHost = new QWidget;
    m_liste = new QVBoxLayout(listHost);
    m_liste->setContentsMargins(0, 0, 0, 0);
    m_liste->setSpacing(10);
    auto *scroll = new QScrollArea(body);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(listHost);
    column->addWidget(scroll, 1);
    m_kaydet = new BusyButton(Icons::icon(Fa::floppyDiskSolid, Qt::white), QString(), body);
    m_kaydet->setObjectName(QStringLiteral("taslakKaydet"));
    m_kaydet->setSolidColor(SB::color(SB::kAccent), 46);
    connect(m_kaydet, &QPushButton::clicked, this, [this] { Guarded::start(kaydet()); });
    column->addWidget(m_kaydet);

    m_hepsi = new QToolButton;
    m_hepsi->setObjectName(QStringLiteral("hepsiHicbiri"));
    m_hepsi->setStyleSheet(QStringLiteral(
        "QToolButton { color: white; border: none; font-weight: 700; padding: 0 10px; }"));
    connect(m_hepsi, &QToolButton::clicked, this, &AiOnizlemeView::hepsiniDegistir);

    const QString title = QStringLiteral("AI Önizleme — ") + QString::number(m_kalan.size())
                          + QStringLiteral(" soru");
    setWindowTitle(title);
    m_shell = AppShell::fill(this,
                             {title,
                              {QStringLiteral("Soru Bankası")},
                              rolOf(m_girdi.sahip.rol),
                              body,
                              {m_hepsi},
                              nullptr,
                              true,
                              nullptr});
    yenidenCiz();
}

QList<int> AiOnizlemeView::kalanlar() const
{
    QList<int> out;
    for (int i : m_kalan)
        out << i + 1;
    return out;
}

void AiOnizlemeView::yenidenCiz()
{
    SB::clearLayout(m_liste);
    for (int i : std::as_const(m_kalan)) {
        const int numara = i + 1;
        auto *kart = new TaslakKart(
            m_girdi.taslaklar[i],
            numara,
            m_secili.contains(numara),
            [this, numara] { secimDegistir(numara); },
            this);
        kart->setEnabled(!m_kaydediliyor);
        m_liste->addWidget(kart);
    }
    m_liste->addStretch(1);
    const bool hepsi = !m_kalan.isEmpty() && m_secili.size() == m_kalan.size();
    m_hepsi->setText(hepsi ? QStringLiteral("Hiçbiri") : QStringLiteral("Hepsi"));
    m_hepsi->setEnabled(!m_kaydediliyor);
    if (m_kaydediliyor)
        m_kaydet->setBusy(true,
                          QStringLiteral("Kaydediliyor… %1 / %2").arg(m_kaydedilen).arg(m_hedef));
    else {
        m_kaydet->setBusy(false);
        m_kaydet->setText(QString::number(m_secili.size()) + QStringLiteral(" soruyu kaydet"));
    }
}

void AiOnizlemeView::hepsiniDegistir()
{
    if (m_kaydediliyor)
        return;
    if (m_secili.size() == m_kalan.size()) {
        m_secili.clear();
    } else {
        for (int i : std::as_const(m_kalan))
            m_secili.insert(i + 1);
    }
    yenidenCiz();
}

void AiOnizlemeView::secimDegistir(int numara)
{
    if (m_kaydediliyor)
        return;
    if (!m_secili.remove(numara))
        m_secili.insert(numara);
    yenidenCiz();
}

QCoro::Task<> AiOnizlemeView::kaydet()
{
    if (m_kaydediliyor)
        co_return;
    if (m_secili.isEmpty()) {
        SB::snackInfo(QStringLiteral("Eksik"), QStringLiteral("En az 1 soru seçin"));
        co_return;
    }
    QList<int> sira;
    for (int i : std::as_const(m_kalan)) {
        if (m_secili.contains(i + 1))
            sira << i;
    }
    const Girdi girdi = m_girdi;
    m_kaydediliyor = true;
    m_kaydedilen = 0;
    m_hedef = int(sira.size());
    yenidenCiz();
    QPointer<AiOnizlemeView> self(this);
    QList<int> kaydedilen;
    QStringList olmayan;
    for (int i : std::as_const(sira)) {
        const AiSoruTaslak &t = girdi.taslaklar[i];
        SoruBankasiApiService::YeniSoru s;
        s.seviyeId = girdi.seviyeId;
        s.dersId = girdi.dersId;
        s.konuId = girdi.konuId;
        s.soruMetni = t.soruMetni;
        s.tip = t.tip;
        s.zorluk = t.zorluk;
        s.secenekler = t.secenekler;
        s.dogruCevap = t.dogruCevap;
        s.cozumMetni = t.cozumMetni;
        s.baslik = t.baslik;
        s.yukleyenRol = girdi.sahip.rol;
        s.yukleyenId = girdi.sahip.id;
        s.yukleyenAd = girdi.sahip.ad;
        s.kaynak = girdi.kaynak;
        QCoro::Task<std::optional<qint64>> call = SoruBankasiApiService::ekle(std::move(s));
        const std::optional<qint64> id = co_await std::move(call);
        if (id)
            kaydedilen << i;
        else
            olmayan << QStringLiteral("Soru ") + QString::number(i + 1);
        if (self && id) {
            ++m_kaydedilen;
            yenidenCiz();
        }
    }
    if (!self)
        co_return;
    m_kaydediliyor = false;
    for (int i : std::as_const(kaydedilen)) {
        m_kalan.removeOne(i);
        m_secili.remove(i + 1);
    }
    const QString sayim = QString::number(kaydedilen.size()) + QStringLiteral(" / ")
                          + QString::number(sira.size()) + QStringLiteral(" soru kaydedildi");
    if (m_kalan.isEmpty()) {
        if (AppNavigator *nav = AppNavigator::active())
            nav->back();
        SB::snackSuccess(QStringLiteral("Eklendi"), sayim);
        co_return;
    }
    yenidenCiz();
    if (olmayan.isEmpty())
        SB::snackSuccess(QStringLiteral("Eklendi"), sayim);
    else
        SB::snackError(QStringLiteral("Hata"),
                       sayim + QStringLiteral("; kaydedilemeyen: ")
                           + olmayan.join(QStringLiteral(", ")),
                       5000);
}

void AiOnizlemeView::ac(Girdi girdi, std::function<void()> closed)
{
    AppNavigator *nav = AppNavigator::active();
    if (!nav)
        return;
    nav->push(QStringLiteral("/soru-bankasi/ai-onizleme"),
              QVariant::fromValue(std::move(girdi)),
              [closed = std::move(closed)](const QVariant &) {
                  if (closed)
                      closed();
              });
}
