/*
 * Practice in two steps: SoruCalisTab collects a category and a question count, fetches a pool and
 * pushes it as a SoruHavuzu, and RastgeleCozView walks through a list of questions. In the view,
 * m_index and m_cevaplandi hold the state: cevapVer records and scores an answer, sonraki moves on
 * or shows the result. ciz builds the whole page anew from that state, so changing a member
 * without calling it leaves the old page on screen. Answers are judged here and kept in memory.
 * bitti is emitted from the title bar's callback or after the result dialog closes.
 */
#include "sorubankas_calis_view.h"

#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "core/turkish_text.h"
#include "services/api_services/soru_bankasi_api_service.h"
#include "sorubankas_cevap.h"
#include "sorubankas_kategori.h"
#include "sorubankas_kategori_alanlari.h"
#include "sorubankas_ogrenci_parcalari.h"
#include "sorubankas_secenek.h"
#include "sorubankas_ui.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/busy_button.h"
#include "widgets/icons/glyphs.h"
#include "widgets/wrap_label.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

namespace {
// Letters and D/Y by their letter, open answers by their text (Turkish case
// rules, blanks around ignored).
bool dogruMu(const Soru &s, const QString &cevap)
{
    // An open question without a stored answer counts as wrong, whatever was typed; without the
    // empty test a blank input would equal it. A stored " Ankara " and a typed ANKARA both become
    // ankara and match.
    if (s.tip == SoruTip::acikUclu || s.tip == SoruTip::boslukDoldurma) {
        const QString beklenen = s.dogruCevap.value_or(QString()).trimmed();
        return !beklenen.isEmpty()
               && TurkishText::simpleLower(beklenen) == TurkishText::simpleLower(cevap.trimmed());
    }
    return SoruCevap::dogruMu(s.dogruCevap, cevap);
}
} // namespace

SoruCalisTab::SoruCalisTab(qint64 ogrenciId, QWidget *parent)
    : QWidget(parent)
    , m_ogrenciId(ogrenciId)
    , m_secim(new SoruKategoriSecimi(this))
    , m_slider(new QSlider(Qt::Horizontal))
    , m_adetLabel(new QLabel)
{
    setObjectName(QStringLiteral("calisTab"));
    auto *inner = new QWidget;
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(16, 14, 16, 16);
    column->setSpacing(14);
    auto *box = new QFrame(inner);
    box->setObjectName(QStringLiteral("akilliHavuz"));
    box->setStyleSheet(QStringLiteral("#akilliHavuz { background: qlineargradient(x1:0, y1:0, "
                                      "x2:1, y2:1, stop:0 #EDE7F6, stop:1 #E3F2FD); "
                                      "border-radius: 14px; }"));
    auto *bl = new QVBoxLayout(box);
    bl->setContentsMargins(16, 14, 16, 14);
    bl->addWidget(SB::heading(QStringLiteral("🎯 Akıllı Havuz"), 16, box));
    bl->addWidget(SB::secondary(
        QStringLiteral("Önce hiç çözmediğin sorular, sonra yanlış yaptıkların gelir."), box));
    column->addWidget(box);
    column->addWidget(new SoruKategoriAlanlari(m_secim,
                                               SoruKategoriAlanlari::Dizilim::column,
                                               false,
                                               inner,
                                               QStringLiteral(" (opsiyonel)")));
    column->addWidget(SB::secondary(QStringLiteral("Soru sayısı"), inner));
    m_slider->setParent(inner);
    m_slider->setObjectName(QStringLiteral("soruSayisi"));
    m_slider->setAccessibleName(QStringLiteral("Soru sayısı"));
    m_slider->setRange(5, 30);
    // The value is set before valueChanged is connected, so the label gets its first text by hand
    // further down; both start from m_adet, 10.
    m_slider->setValue(m_adet);
    m_slider->setPageStep(5);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setTickInterval(5);
    column->addWidget(m_slider);
    m_adetLabel->setParent(inner);
    m_adetLabel->setObjectName(QStringLiteral("soruSayisiMetni"));
    m_adetLabel->setAlignment(Qt::AlignCenter);
    m_adetLabel->setFont(AppTypography::font(15, 700));
    m_adetLabel->setText(QString::number(m_adet) + QStringLiteral(" soru"));
    column->addWidget(m_adetLabel);
    connect(m_slider, &QSlider::valueChanged, this, [this](int v) {
        m_adet = v;
        m_adetLabel->setText(QString::number(v) + QStringLiteral(" soru"));
        m_slider->setToolTip(QString::number(v));
    });
    m_basla
        = new BusyButton(Icons::icon(Fa::play, Qt::white), QStringLiteral("Soruları Getir"), inner);
    m_basla->setObjectName(QStringLiteral("sorulariGetir"));
    m_basla->setSolidColor(SB::color(SB::kAccent), 44);
    connect(m_basla, &QPushButton::clicked, this, [this] { Guarded::start(basla()); });
    column->addWidget(m_basla);
    column->addStretch(1);
    auto *holder = new QHBoxLayout;
    inner->setMaximumWidth(640);
    holder->addWidget(inner);
    // inner is capped at 640 pixels, so it sits in a wider page widget that can fill the scroll
    // area.
    auto *page = new QWidget;
    page->setLayout(holder);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(SB::scrollArea(page, this));
    // A constructor can't wait for a coroutine, so the levels are loaded in the background once
    // the tab is built.
    Guarded::start(m_secim->seviyeleriYukle());
}

QCoro::Task<> SoruCalisTab::basla()
{
    // The busy state doubles as the lock: a second call while the pool is being fetched returns at
    // once, so a double press can't push two pages.
    if (m_basla->isBusy())
        co_return;
    QPointer<SoruCalisTab> self(this);
    m_basla->setBusy(true, QStringLiteral("Hazırlanıyor…"));
    // The category is read before the wait, so changing the fields while the request runs doesn't
    // affect it.
    const SoruKategori k = m_secim->secim();
    SoruBankasiFiltre filtre;
    filtre.seviyeId = k.seviyeId();
    filtre.dersId = k.dersId();
    filtre.konuId = k.konuId();
    QCoro::Task<QList<Soru>> call
        = SoruBankasiApiService::rastgeleHavuz(m_adet, m_ogrenciId, filtre);
    QList<Soru> sorular = co_await std::move(call);
    if (!self)
        co_return;
    // Cleared before the result is looked at, so the button works again after an empty pool and
    // when the user comes back from the practice page.
    m_basla->setBusy(false);
    if (sorular.isEmpty()) {
        SB::snackError(QStringLiteral("Boş"),
                       QStringLiteral("Bu kriterlere uygun soru bulunamadı"));
        co_return;
    }
    // The questions travel to the practice page inside a SoruHavuzu. With no active navigator
    // nothing opens and the pool is dropped.
    if (AppNavigator *nav = AppNavigator::active())
        nav->push(QStringLiteral("/soru-bankasi/calis"),
                  QVariant::fromValue(SoruHavuzu{std::move(sorular)}));
}

RastgeleCozView::RastgeleCozView(QList<Soru> sorular, QWidget *parent)
    : QWidget(parent)
    , m_sorular(std::move(sorular))
    , m_alan(new QScrollArea(this))
{
    setObjectName(QStringLiteral("rastgeleCozView"));
    // A QWidget subclass doesn't paint a style sheet background unless this attribute is set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#rastgeleCozView { background: #F8FAFC; }"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // Fills in m_baslik and m_ilerleme, which ciz writes to, so it has to run before the first
    // ciz.
    SBParca::baslikCubugu(this, outer, &m_baslik, &m_ilerleme, [this] { Q_EMIT bitti(); });
    m_alan->setWidgetResizable(true);
    m_alan->setFrameShape(QFrame::NoFrame);
    m_alan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(m_alan, 1);
    ciz();
}

void RastgeleCozView::cevapVer(const QString &harf)
{
    // One answer per question: a second one would be counted again in the score. The index test
    // covers an empty pool, where at() has nothing to return.
    if (m_cevaplandi || m_index >= m_sorular.size())
        return;
    const Soru &s = m_sorular.at(m_index);
    // Kept as given, under the question's id; ciz reads it back to mark the chosen row or refill
    // the text field.
    m_cevaplar.insert(s.id, harf);
    // Has to be set before ciz, which uses it to choose between the input form and the marked
    // answer with its solution.
    m_cevaplandi = true;
    (dogruMu(s, harf) ? m_dogru : m_yanlis) += 1;
    ciz();
}

void RastgeleCozView::sonraki()
{
    // A question can't be skipped: the flag is set by cevapVer alone.
    if (!m_cevaplandi)
        return;
    // With 3 questions, indexes 0 and 1 move on and clear the flag for the next question; index 2
    // falls through to the result.
    if (m_index < m_sorular.size() - 1) {
        ++m_index;
        m_cevaplandi = false;
        ciz();
        return;
    }
    auto *dialog = new QDialog(window());
    dialog->setObjectName(QStringLiteral("pratikSonuc"));
    dialog->setWindowTitle(QStringLiteral("Bitti! 🎉"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(22, 18, 22, 14);
    column->addWidget(SB::heading(QStringLiteral("Bitti! 🎉"), 18, dialog));
    QLabel *text
        = SB::secondary(SoruCevap::pratikSonucu(m_dogru, m_yanlis, int(m_sorular.size())), dialog);
    text->setObjectName(QStringLiteral("pratikSonucMetni"));
    text->setFont(AppTypography::font(15, 500));
    column->addWidget(text);
    auto *buttons = new QDialogButtonBox(dialog);
    QPushButton *ok = buttons->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole);
    connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    column->addWidget(buttons);
    QPointer<RastgeleCozView> self(this);
    // finished comes for Tamam and for closing the dialog by other means, so both end the
    // practice.
    connect(dialog, &QDialog::finished, this, [self] {
        if (self)
            Q_EMIT self->bitti();
    });
    dialog->open();
}

void RastgeleCozView::ciz()
{
    const int n = int(m_sorular.size());
    m_baslik->setText(QStringLiteral("Çalış · %1/%2").arg(m_index + 1).arg(n));
    // A range of 0 to 0 would turn the bar into Qt's moving busy indicator, so an empty pool gets
    // a maximum of 1.
    m_ilerleme->setRange(0, std::max(1, n));
    m_ilerleme->setValue(m_index + 1);
    // The click that led here can come from a button inside the old page. setWidget would delete
    // that page at once, under the running click handler, so it is taken out first and deleted
    // later by the event loop.
    QWidget *old = m_alan->takeWidget();
    if (old)
        old->deleteLater();
    auto *page = new QWidget;
    auto *holder = new QHBoxLayout(page);
    holder->setContentsMargins(16, 14, 16, 20);
    auto *inner = new QWidget(page);
    inner->setMaximumWidth(820);
    holder->addWidget(inner);
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    m_alan->setWidget(page);
    // An empty pool leaves a blank page; the code below needs a question at m_index.
    if (n == 0)
        return;
    const Soru &s = m_sorular.at(m_index);
    const QString secilen = m_cevaplar.value(s.id);
    auto *metin = new WrapLabel(s.soruMetni, inner);
    metin->setObjectName(QStringLiteral("soruMetni"));
    metin->setTextFormat(Qt::PlainText);
    metin->setFont(AppTypography::font(15, 500));
    column->addWidget(metin);
    const QString url = s.gorselUrl.value_or(QString()).trimmed();
    if (!url.isEmpty())
        column->addWidget(SBParca::gorsel(url, inner));
    const QColor primary = AppTheme::primary();
    // Builds one answer row in the state the question is in. If B is right and C was chosen, B
    // turns green with a check mark, C turns pink with a border in the primary colour, and the
    // other rows stay white. Before an answer, all rows have the same look.
    const auto optionRow = [&](const QString &harf, const QString &text) {
        const bool dogru = SoruCevap::dogruMu(s.dogruCevap, harf);
        const bool secili = secilen == harf;
        auto *row = new QPushButton(inner);
        row->setObjectName(QStringLiteral("secenek_") + harf);
        // Answered rows take no taps but keep their colours (a disabled
        // button would grey the mark and the letter).
        row->setCursor(m_cevaplandi ? Qt::ArrowCursor : Qt::PointingHandCursor);
        row->setAccessibleName(harf + QStringLiteral(") ") + text);
        QString fill = QStringLiteral("white");
        QString border = QStringLiteral("1px solid #E5E7EB");
        if (m_cevaplandi && dogru) {
            fill = QStringLiteral("#E8F5E9");
            border = QStringLiteral("2px solid #43A047");
        } else if (m_cevaplandi && secili) {
            fill = QStringLiteral("#FFEBEE");
            border = QStringLiteral("2px solid ") + primary.name();
        }
        row->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: %2; "
                                          "border-radius: 12px; }")
                               .arg(fill, border));
        auto *rl = new QHBoxLayout(row);
        rl->setContentsMargins(14, 10, 14, 10);
        auto *letter = new QLabel(harf, row);
        letter->setFont(AppTypography::font(15, 700));
        // The labels lie over the button; letting the mouse through makes a click on the text
        // reach it.
        letter->setAttribute(Qt::WA_TransparentForMouseEvents);
        rl->addWidget(letter);
        auto *label = new WrapLabel(text, row);
        label->setTextFormat(Qt::PlainText);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setStyleSheet(
            QStringLiteral("color: %1; background: transparent;").arg(SB::css(SB::kText)));
        rl->addWidget(label, 1);
        if (m_cevaplandi && dogru) {
            auto *mark = new QLabel(row);
            mark->setPixmap(
                Icons::pixmap(Fa::circleCheck, 18, QColor(0x43, 0xA0, 0x47), devicePixelRatioF()));
            rl->addWidget(mark);
        }
        row->setMinimumHeight(48);
        // Leaving out the connection is what makes an answered row inert, since the button itself
        // stays enabled.
        if (!m_cevaplandi)
            connect(row, &QPushButton::clicked, this, [this, harf] { cevapVer(harf); });
        column->addWidget(row);
    };
    switch (s.tip) {
    case SoruTip::coktanSecmeli:
        if (s.secenekler.isEmpty())
            column->addWidget(
                SB::secondary(QStringLiteral("Bu sorunun şıkları okunamadı."), inner));
        // The letter comes from the option's position, and is what gets compared with the stored
        // answer.
        for (qsizetype k = 0; k < s.secenekler.size(); ++k)
            optionRow(SoruSecenek::harf(k), s.secenekler.at(k));
        break;
    case SoruTip::dogruYanlis:
        optionRow(QStringLiteral("D"), QStringLiteral("Doğru"));
        optionRow(QStringLiteral("Y"), QStringLiteral("Yanlış"));
        break;
    case SoruTip::acikUclu:
    case SoruTip::boslukDoldurma: {
        auto *field = new QLineEdit(inner);
        field->setObjectName(QStringLiteral("pratikCevap"));
        field->setAccessibleName(QStringLiteral("Cevabınız"));
        field->setPlaceholderText(QStringLiteral("Cevabınız"));
        field->setMinimumHeight(40);
        field->setText(secilen);
        field->setReadOnly(m_cevaplandi);
        column->addWidget(field);
        if (!m_cevaplandi) {
            QPushButton *check = SB::accentButton(Fa::check, QStringLiteral("Kontrol Et"), inner);
            check->setObjectName(QStringLiteral("kontrolEt"));
            // Shared by the button and the Return key. Blank input is ignored, so it doesn't use
            // up the question's one answer.
            const auto submit = [this, field] {
                if (SoruCevap::cevaplandi(field->text()))
                    cevapVer(field->text());
            };
            connect(check, &QPushButton::clicked, this, submit);
            connect(field, &QLineEdit::returnPressed, this, submit);
            column->addWidget(check, 0, Qt::AlignLeft);
        } else if (const QString dogru = s.dogruCevap.value_or(QString()).trimmed();
                   !dogru.isEmpty()) {
            column->addWidget(SB::secondary(QStringLiteral("Doğru cevap: ") + dogru, inner));
        }
        break;
    }
    }
    if (m_cevaplandi) {
        const QString cozum = s.cozumMetni.value_or(QString()).trimmed();
        const QString video = s.cozumVideoUrl.value_or(QString()).trimmed();
        if (!cozum.isEmpty() || !video.isEmpty()) {
            auto *box = new QFrame(inner);
            box->setObjectName(QStringLiteral("pratikCozum"));
            box->setStyleSheet(
                QStringLiteral("#pratikCozum { background: #FFF8E1; border-radius: 12px; }"));
            auto *bl = new QVBoxLayout(box);
            bl->setContentsMargins(14, 12, 14, 12);
            bl->addWidget(SB::heading(QStringLiteral("Çözüm"), 15, box));
            if (!cozum.isEmpty()) {
                QLabel *l = SB::secondary(cozum, box);
                l->setStyleSheet(QStringLiteral("color: %1;").arg(SB::css(SB::kText)));
                bl->addWidget(l);
            }
            if (!video.isEmpty())
                bl->addWidget(new SoruVideo(video, box));
            column->addWidget(box);
        }
        QPushButton *ai
            = SB::outlinedButton(Fa::robot, QStringLiteral("AI'ya Sor (Detaylı Açıkla)"), inner);
        ai->setObjectName(QStringLiteral("pratikAi"));
        // Uses the same check as the score, so the explanation and the count agree.
        const bool yanlis = !dogruMu(s, secilen);
        const Soru soru = s;
        // The handler owns copies, as s refers into m_sorular. The student's answer is passed on
        // when it was wrong; a right one is sent as nullopt.
        connect(ai, &QPushButton::clicked, this, [this, soru, secilen, yanlis] {
            aiAciklamaGoster(this, soru, yanlis ? std::optional<QString>(secilen) : std::nullopt);
        });
        column->addWidget(ai);
        // For 10 questions this is true at index 9, the same point where sonraki opens the result.
        const bool last = m_index == n - 1;
        QPushButton *next
            = SB::accentButton(last ? Fa::check : Fa::arrowRight,
                               last ? QStringLiteral("Bitir") : QStringLiteral("Sonraki Soru"),
                               inner);
        next->setObjectName(QStringLiteral("pratikSonraki"));
        next->setMinimumHeight(44);
        connect(next, &QPushButton::clicked, this, &RastgeleCozView::sonraki);
        column->addWidget(next);
    }
    column->addStretch(1);
}
