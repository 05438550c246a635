/*
 * Loads a user's assignments from the service, draws a card for each with its completion, and
 * deletes one after a confirmation. yukle fetches the list into m_atamalar and hands over to ciz,
 * which rebuilds the cards from that member. The constructor draws the empty state and starts no
 * load, so cards appear after a call to yukle or a press on the refresh button. sil asks first,
 * calls the service and then starts yukle, so the list is read again and not edited locally. The
 * coroutines hold a QPointer to the page because it can be destroyed while they wait.
 */
#include "sorubankas_atamalar_sayfasi.h"

#include "core/guarded.h"
#include "core/json_bounds.h"
#include "core/navigation/app_navigator.h"
#include "services/api_services/soru_bankasi_api_service.h"
#include "sorubankas_ogrenci_sayfalari.h"
#include "sorubankas_ui.h"
#include "widgets/icons/icon_label.h"

#include <QCoroSignal>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {} // namespace

SoruAtamalarSayfasi::SoruAtamalarSayfasi(QString rol, qint64 kullaniciId, QWidget *parent)
    : QWidget(parent)
    , m_rol(std::move(rol))
    , m_kullaniciId(kullaniciId)
    , m_stack(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("atamalarSayfasi"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 0);
    auto *top = new QHBoxLayout;
    top->addStretch(1);
    QPushButton *refresh = SB::textButton(Fa::arrowsRotate, QStringLiteral("Yenile"), this);
    refresh->setObjectName(QStringLiteral("atamalarYenile"));
    connect(refresh, &QPushButton::clicked, this, [this] { Guarded::start(yukle()); });
    top->addWidget(refresh);
    column->addLayout(top);
    // Page order matters: ciz picks index 0 for this empty state and index 1 for the card list.
    m_stack->addWidget(new SBEmptyState(
        Fa::paperPlane,
        QStringLiteral("Henüz atama yok"),
        QStringLiteral("Sorular sekmesinden soruları seçip\nöğrencilerinize gönderin.")));
    // cardColumn receives the address of m_liste, and ciz below works on that layout, so this has
    // to come first.
    m_stack->addWidget(SB::cardColumn(&m_liste));
    column->addWidget(m_stack, 1);
    ciz();
}

double SoruAtamalarSayfasi::oran(const SoruAtama &a)
{
    // No students gives 0 instead of a division by zero. With 3 of 4 done the share is 0.75, which
    // yuzde turns into %75 and ilerleme into 750.
    return a.ogrenciSayisi > 0 ? double(a.tamamlayan) / double(a.ogrenciSayisi) : 0.0;
}

QString SoruAtamalarSayfasi::yuzde(const SoruAtama &a)
{
    return QStringLiteral("%") + QString::number(json::clampedWhole(oran(a) * 100, 0, 100));
}

int SoruAtamalarSayfasi::ilerleme(const SoruAtama &a)
{
    return int(json::clampedWhole(oran(a) * 1000, 0, 1000));
}

QCoro::Task<> SoruAtamalarSayfasi::yukle()
{
    QPointer<SoruAtamalarSayfasi> self(this);
    // Numbers this read. If the button is pressed twice, the first read holds 1 while m_okuma is
    // already 2, so its reply is dropped and a slow old answer can't overwrite a newer one.
    const quint64 okuma = ++m_okuma;
    QCoro::Task<QList<SoruAtama>> call = SoruBankasiApiService::atamalar(m_kullaniciId, m_rol);
    QList<SoruAtama> list = co_await std::move(call);
    // self is tested first because reading m_okuma goes through this, which is gone once the page
    // is destroyed.
    if (!self || okuma != m_okuma)
        co_return;
    m_atamalar = std::move(list);
    ciz();
}

void SoruAtamalarSayfasi::ciz()
{
    // Runs again after each accepted load, so the old cards and the trailing stretch are cleared
    // before new ones go in.
    SB::clearLayout(m_liste);
    m_stack->setCurrentIndex(m_atamalar.isEmpty() ? 0 : 1);
    for (const SoruAtama &a : std::as_const(m_atamalar)) {
        QFrame *card = SB::card();
        card->setObjectName(QStringLiteral("atama_") + QString::number(a.id));
        // The sheet selects the frame by its object name. After the rename above, the #sbCard
        // selector has to become the new name, for example #atama_7, or the card loses its style.
        card->setStyleSheet(
            card->styleSheet().replace(QStringLiteral("#sbCard"), u'#' + card->objectName()));
        auto *column = new QVBoxLayout(card);
        column->setContentsMargins(14, 12, 14, 12);
        auto *row = new QHBoxLayout;
        row->setSpacing(12);
        auto *tile = new QFrame(card);
        tile->setFixedSize(40, 40);
        tile->setStyleSheet(
            SB::sheet(QStringLiteral("background: #F3E8FF; border-radius: 10px; border: none;")));
        auto *tl = new QHBoxLayout(tile);
        tl->setContentsMargins(0, 0, 0, 0);
        tl->addWidget(
            new IconLabel(Fa::paperPlane, 16, SB::color(SB::kAccent), tile), 0, Qt::AlignCenter);
        row->addWidget(tile);
        auto *texts = new QVBoxLayout;
        QLabel *title = SB::heading(a.baslik, 15, card);
        title->setWordWrap(true);
        texts->addWidget(title);
        texts->addWidget(SB::secondary(QStringLiteral("%1 soru · %2 öğrenci · %3 tamamladı")
                                           .arg(a.soruSayisi)
                                           .arg(a.ogrenciSayisi)
                                           .arg(a.tamamlayan),
                                       card));
        row->addLayout(texts, 1);
        auto *race = new QToolButton(card);
        race->setObjectName(QStringLiteral("yarisIzle"));
        race->setIcon(Icons::icon(MaterialIcon::flag, QColor::fromRgba(0xFFFFA000)));
        race->setToolTip(QStringLiteral("Yarış izle"));
        race->setAccessibleName(QStringLiteral("Yarış izle"));
        race->setAutoRaise(true);
        // The assignment is captured by value: a is a reference into m_atamalar, which the next
        // load replaces.
        connect(race, &QToolButton::clicked, this, [a] {
            if (AppNavigator *nav = AppNavigator::active())
                nav->push(SoruOgrenciSayfalari::kYaris,
                          QVariant::fromValue(SoruYarisArgs{a.id, a.baslik}));
        });
        row->addWidget(race);
        auto *del = new QToolButton(card);
        del->setObjectName(QStringLiteral("atamaSil"));
        del->setIcon(Icons::icon(Fa::trashCan, QColor::fromRgba(0xFFE53935)));
        del->setToolTip(QStringLiteral("Sil"));
        del->setAccessibleName(QStringLiteral("Sil"));
        del->setAutoRaise(true);
        connect(del, &QToolButton::clicked, this, [this, a] { Guarded::start(sil(a)); });
        row->addWidget(del);
        column->addLayout(row);
        auto *progress = new QHBoxLayout;
        auto *bar = new QProgressBar(card);
        // Thousandths move the bar where whole percents would not: 1 of 300 is %0 in the label but
        // 3 here.
        bar->setRange(0, 1000);
        bar->setValue(ilerleme(a));
        bar->setTextVisible(false);
        bar->setFixedHeight(8);
        // The green colour tests the unrounded share. 399 of 400 rounds to %100 in the label but
        // is 0.9975, so the bar stays purple until the last student is done.
        bar->setStyleSheet(SB::sheet(
            QStringLiteral("QProgressBar { background: #F3F4F6; border: none; border-radius: 4px; }"
                           "QProgressBar::chunk { background: %1; border-radius: 4px; }")
                .arg(oran(a) >= 1 ? QStringLiteral("#22C55E") : QStringLiteral("#A435F0"))));
        progress->addWidget(bar, 1);
        QLabel *p = SB::secondary(yuzde(a), card);
        p->setWordWrap(false);
        progress->addWidget(p);
        column->addLayout(progress);
        m_liste->addWidget(card);
    }
    m_liste->addStretch(1);
}

// The assignment comes by value because it is read again after the waits, when the list it came
// from may have been replaced.
QCoro::Task<> SoruAtamalarSayfasi::sil(SoruAtama atama)
{
    QPointer<SoruAtamalarSayfasi> self(this);
    QPushButton *iptal = SB::textButton({}, QStringLiteral("İptal"));
    QPushButton *onay = SB::accentButton(Fa::trashCan, QStringLiteral("Sil"));
    onay->setObjectName(QStringLiteral("atamaSilOnay"));
    onay->setStyleSheet(
        onay->styleSheet().replace(SB::css(SB::kAccent), QStringLiteral("#E53935")));
    auto *body = SB::secondary(u'"' + atama.baslik
                               + QStringLiteral("\" atamasını silmek istediğinize emin misiniz?"));
    QPointer<SBDialog> dialog
        = new SBDialog(QStringLiteral("Atama silinsin mi?"),
                       QStringLiteral("Bu atama ve tüm öğrenci yanıtları silinir."),
                       body,
                       {iptal, onay},
                       window());
    // Deleted after its answer: deleted on close, it would drop the
    // queued resumption of this coroutine.
    connect(iptal, &QPushButton::clicked, dialog, [d = dialog.data()] { d->finishWith(false); });
    connect(onay, &QPushButton::clicked, dialog, [d = dialog.data()] { d->finishWith(true); });
    dialog->open();
    co_await qCoro(dialog.data(), &QDialog::finished);
    // deleteLater waits for the event loop, so the answer can still be read from the dialog just
    // below.
    if (dialog)
        dialog->deleteLater();
    if (!self || !dialog || !dialog->sonuc().toBool())
        co_return;
    const bool silindi = co_await SoruBankasiApiService::atamaSil(atama.id);
    if (!self)
        co_return;
    if (silindi)
        showSBSnack(QStringLiteral("Atama kaldırıldı."), QStringLiteral("Silindi"));
    else
        SB::snackError(QStringLiteral("Hata"), QStringLiteral("Atama silinemedi"));
    // Reads the list again after a failure too, so the cards follow what the service holds now.
    Guarded::start(yukle());
}
