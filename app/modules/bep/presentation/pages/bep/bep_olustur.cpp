/*
 * Builds the plan wizard page: a row of painted step buttons, a stack with one page for each of
 * the six steps, and a bottom bar with back, next and save. Every step page is given the same
 * draft, m_taslak, and adimaGit is the one place that changes the current step and then redraws
 * the header and the bar. kaydet checks the draft, turns it into rows before its only suspension,
 * hands them to BepController and, on success, shows a dialog and replaces the route. The flags
 * m_degisti and m_kaydediliyor decide what the leave guard answers, so their order of change
 * inside kaydet matters.
 */
#include "bep_olustur.h"

#include "core/di.h"
#include "core/guarded.h"
#include "core/user_notifier.h"
#include "modules/bep/controllers/bep_controller.h"
#include "modules/bep/controllers/ogrenci_controller.h"
#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/core/routing/app_pages.h"
#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/presentation/pages/bep/adimlar/adim1_genel_bilgi.h"
#include "modules/bep/presentation/pages/bep/adimlar/adim2_amac_secimi.h"
#include "modules/bep/presentation/pages/bep/adimlar/adim3_amac_konfig.h"
#include "modules/bep/presentation/pages/bep/adimlar/adim4_birim_kararlari.h"
#include "modules/bep/presentation/pages/bep/adimlar/adim5_uyeler.h"
#include "modules/bep/presentation/pages/bep/adimlar/adim6_ozet.h"
#include "modules/bep/presentation/widgets/bep_ikon.h"
#include "modules/bep/presentation/widgets/bep_ui.h"
#include "widgets/busy_button.h"
#include "widgets/icons/icon_label.h"
#include "widgets/overlay/confirm_dialog.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace bep {

namespace {
// Indexed by step number, so the order must match adimAdlari() and the order in which the
// constructor adds the pages.
const IconGlyph adimIkonlari[] = {MaterialIcon::info,
                                  MaterialIcon::flag,
                                  MaterialIcon::tune,
                                  MaterialIcon::gavel,
                                  MaterialIcon::groups,
                                  MaterialIcon::preview};

// One step button of the header: done, current or pending.
class AdimDugmesi : public QAbstractButton
{
public:
    // There is no Q_OBJECT here, which is why basligiCiz finds these buttons with dynamic_cast and
    // mevcutAdimiGoster finds them by object name.
    AdimDugmesi(int indeks, QWidget *parent = nullptr)
        : QAbstractButton(parent)
        , m_indeks(indeks)
    {
        setText(QString::number(indeks + 1) + u". " + BepOlustur::adimAdlari().at(indeks));
        setAccessibleName(text());
        setObjectName(u"adim_"_s + QString::number(indeks));
        setCursor(Qt::PointingHandCursor);
        setFont(ui::yazi(13, 700));
        // The width is fixed once, using the bold 700 weight that the current step is painted
        // with, so the label still fits when the weight changes. Of the extra 56 pixels, 41 lie
        // left of the text (border, circle and gap) and 7 right of it, which leaves 8 spare.
        setFixedSize(fontMetrics().horizontalAdvance(text()) + 56, 40);
    }
    void setDurum(int mevcut)
    {
        m_mevcut = mevcut;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF kutu = QRectF(rect()).adjusted(1, 1, -1, -1);
        // Done means only that the step lies before the current one, not that its fields are
        // filled. With m_mevcut at 2, buttons 0 and 1 are done, 2 is current and 3 to 5 are
        // pending; going back to step 0 makes the later ones pending again.
        const bool bitti = m_indeks < m_mevcut;
        const bool simdiki = m_indeks == m_mevcut;
        const QColor yesil = AppColors::yesil();
        QColor yazi = AppColors::ikincilMetin();
        if (bitti) {
            QColor z = yesil, k = yesil;
            z.setAlphaF(0.1f);
            k.setAlphaF(0.3f);
            p.setPen(QPen(k, 1));
            p.setBrush(z);
            p.drawRoundedRect(kutu, 20, 20);
            yazi = yesil;
        } else if (simdiki) {
            p.setPen(Qt::NoPen);
            p.setBrush(AppColors::aktifPalet().primaryGradient());
            p.drawRoundedRect(kutu, 20, 20);
            yazi = Qt::white;
        }
        // The circle is sized from the box: a 40 pixel button gives a box 38 high and a circle 28
        // across, inset by 5 on the left, top and bottom.
        const QRectF daire(kutu.left() + 5, kutu.top() + 5, kutu.height() - 10, kutu.height() - 10);
        p.setPen(Qt::NoPen);
        p.setBrush(bitti ? yesil : simdiki ? QColor(Qt::white) : QColor(0xF1, 0xF5, 0xF9));
        p.drawEllipse(daire);
        Icons::paint(p,
                     daire,
                     bitti ? MaterialIcon::check : adimIkonlari[m_indeks],
                     bitti     ? QColor(Qt::white)
                     : simdiki ? AppColors::primaryNavy()
                               : AppColors::ikincilMetin(),
                     16);
        p.setPen(yazi);
        p.setFont(ui::yazi(13, simdiki ? 700 : 600));
        p.drawText(
            kutu.adjusted(daire.width() + 12, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, text());
    }

private:
    int m_indeks;
    int m_mevcut = 0;
};
} // namespace

const QStringList &BepOlustur::adimAdlari()
{
    // Needs exactly one name per step, because AdimDugmesi reads it with at(), which does not
    // tolerate an index past the end.
    static const QStringList a{
        u"Genel"_s, u"Amaçlar"_s, u"Detaylar"_s, u"Kararlar"_s, u"Üyeler"_s, u"Özet"_s};
    return a;
}

BepOlustur::BepOlustur(QWidget *parent)
    : BepSayfasi(parent)
    , m_adimlar(new QStackedWidget)
{
    setObjectName(u"BepOlustur"_s);
    // A student id in the route query preselects the student, and the school level follows only if
    // the controller's list holds that student. This runs before the change signals are connected
    // below, so a preselection does not count as an unsaved edit.
    if (const auto id = ui::sorguSayisi(u"ogrenciId"_s)) {
        m_taslak.ogrenciId = *id;
        if (auto c = Di::instance().find<OgrenciController>())
            if (const auto o = c->listedenGetir(*id))
                m_taslak.kademe = o->kademe;
    }

    auto *govde = new QWidget;
    auto *col = new QVBoxLayout(govde);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    auto *baslikKutu = new QWidget;
    baslikKutu->setObjectName(u"adimBasligi"_s);
    m_baslik = new QHBoxLayout(baslikKutu);
    m_baslik->setContentsMargins(14, 10, 14, 10);
    m_baslik->setSpacing(0);
    // The layout alternates button, connector, button, with no connector before the first.
    // basligiCiz depends on this order to tell which step a connector follows.
    for (int i = 0; i < 6; ++i) {
        if (i > 0) {
            auto *cizgi = new QWidget;
            cizgi->setObjectName(u"baglac"_s);
            cizgi->setFixedSize(22, 2);
            m_baslik->addWidget(cizgi);
        }
        auto *d = new AdimDugmesi(i);
        connect(d, &QAbstractButton::clicked, this, [this, i] { adimaGit(i); });
        m_baslik->addWidget(d);
    }
    m_baslik->addStretch();
    // A window narrower than the six steps scrolls them sideways, without a
    // bar over the buttons, and keeps the current step in view.
    m_baslikKaydirma = new QScrollArea;
    m_baslikKaydirma->setWidget(baslikKutu);
    m_baslikKaydirma->setWidgetResizable(true);
    m_baslikKaydirma->setFrameShape(QFrame::NoFrame);
    m_baslikKaydirma->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_baslikKaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The 40 pixel buttons and two 10 pixel margins take 60, and the remaining 2 leave room for
    // the bottom border.
    m_baslikKaydirma->setFixedHeight(62);
    m_baslikKaydirma->setStyleSheet(
        u"QScrollArea{background:white;border-bottom:1px solid #E2E8F0;}"_s);
    // The range changes while the header is being laid out. The queued call scrolls afterwards,
    // when the buttons have their positions, so the current step also stays in view after a
    // resize.
    connect(m_baslikKaydirma->horizontalScrollBar(),
            &QScrollBar::rangeChanged,
            this,
            &BepOlustur::mevcutAdimiGoster,
            Qt::QueuedConnection);
    col->addWidget(m_baslikKaydirma);

    // The order of these calls sets each page's index in the stack, which is the step number used
    // by adimaGit, the icons and the names.
    m_adimlar->addWidget(new Adim1GenelBilgi(m_taslak));
    m_adimlar->addWidget(new Adim2AmacSecimi(m_taslak));
    m_adimlar->addWidget(new Adim3AmacKonfig(m_taslak));
    m_adimlar->addWidget(new Adim4BirimKararlari(m_taslak));
    m_adimlar->addWidget(new Adim5Uyeler(m_taslak));
    m_adimlar->addWidget(new Adim6Ozet(m_taslak));
    col->addWidget(m_adimlar, 1);

    auto *alt = new QWidget;
    alt->setObjectName(u"altButonBar"_s);
    alt->setStyleSheet(u"#altButonBar{background:white;border-top:1px solid #E2E8F0;}"_s);
    auto *altRow = new QHBoxLayout(alt);
    altRow->setContentsMargins(16, 10, 16, 10);
    m_geri = new ui::Buton(u"Geri"_s, MaterialIcon::arrowBack, ui::Buton::Tur::cerceveli);
    m_geri->setObjectName(u"geriButonu"_s);
    // Back and next pass a plain neighbour index; adimaGit clamps it, so neither needs its own
    // range check.
    connect(m_geri, &QAbstractButton::clicked, this, [this] { adimaGit(m_adim - 1); });
    m_ileri = new ui::Buton(u"İleri"_s, MaterialIcon::arrowForward, ui::Buton::Tur::dolu);
    m_ileri->setObjectName(u"ileriButonu"_s);
    connect(m_ileri, &QAbstractButton::clicked, this, [this] { adimaGit(m_adim + 1); });
    m_kaydet = new BusyButton(Icons::icon(MaterialIcon::save, Qt::white), u"BEP'i Kaydet"_s);
    m_kaydet->setFont(ui::yazi(14, 600));
    m_kaydet->setSolidColor(AppColors::yesil(), 40);
    m_kaydet->setObjectName(u"kaydetButonu"_s);
    connect(m_kaydet, &QAbstractButton::clicked, this, [this] { Guarded::start(kaydet()); });
    altRow->addWidget(m_geri);
    altRow->addStretch();
    altRow->addWidget(m_ileri);
    altRow->addWidget(m_kaydet);
    col->addWidget(alt);

    iskeleKur({u"Yeni BEP Oluştur"_s,
               u"6 adımda EK-1 formatına uygun BEP hazırlama"_s,
               govde,
               {},
               nullptr});
    // Only what the user changes from here on counts as unsaved.
    for (const RxSignal *s : m_taslak.duzenlenenler())
        connect(s, &RxSignal::changed, this, [this] { m_degisti = true; });
    // The guard captures this, so the destructor has to remove it before the page is gone.
    ui::setAyrilmaBekcisi(this, Rotalar::bepOlustur, [this] { return ayrilmaOnayi(); });
    // Must come last: it touches the header, the pages and all three bottom buttons, so they have
    // to exist by now.
    adimaGit(0);
}

BepOlustur::~BepOlustur()
{
    ui::ayrilmaBekcisiniKaldir(this);
}

QWidget *BepOlustur::adimGorunumu(int adim) const
{
    // An index outside 0 to 5 gives a null pointer, as QStackedWidget::widget does; unlike
    // adimaGit, nothing is clamped here.
    return m_adimlar->widget(adim);
}

void BepOlustur::adimaGit(int adim)
{
    // Out-of-range steps are clamped: -1 becomes 0 and 6 becomes 5. Moving is not tied to the
    // fields being filled, so any step can be opened at any time; required values are checked in
    // kaydet.
    m_adim = qBound(0, adim, 5);
    m_adimlar->setCurrentIndex(m_adim);
    // The summary is refreshed on each visit, since the draft may have been edited in another step
    // since the last one. For the other pages the cast gives null and nothing happens.
    if (auto *ozet = qobject_cast<Adim6Ozet *>(m_adimlar->currentWidget()))
        ozet->yenile();
    basligiCiz();
    altBariCiz();
    mevcutAdimiGoster();
}

void BepOlustur::mevcutAdimiGoster()
{
    // The name must match the one set in the AdimDugmesi constructor. The margin of 48 also
    // reveals part of the neighbouring step, hinting that the header scrolls.
    if (auto *d
        = m_baslikKaydirma->widget()->findChild<QWidget *>(u"adim_"_s + QString::number(m_adim)))
        m_baslikKaydirma->ensureWidgetVisible(d, 48, 0);
}

void BepOlustur::basligiCiz()
{
    // Counts the buttons passed so far, so a connector met when it is k + 1 follows step k. With
    // m_adim at 2, the connectors after steps 0 and 1 are coloured and the other three stay grey.
    int dugme = 0;
    for (int i = 0; i < m_baslik->count(); ++i) {
        QWidget *w = m_baslik->itemAt(i)->widget();
        // The trailing stretch is a layout item without a widget.
        if (!w)
            continue;
        if (auto *d = dynamic_cast<AdimDugmesi *>(w)) {
            d->setDurum(m_adim);
            ++dugme;
        } else {
            // The connector after a done step takes the primary colour.
            const bool bitti = dugme - 1 < m_adim;
            w->setStyleSheet(
                u"background:%1;"_s.arg(bitti ? AppColors::primaryNavy().name() : u"#E2E8F0"_s));
        }
    }
}

void BepOlustur::altBariCiz()
{
    // Next and save are never shown together: next belongs to steps 0 to 4 and save to step 5.
    // kaydet also calls this method to switch the busy state on and off.
    m_geri->setEnabled(m_adim > 0);
    m_ileri->setVisible(m_adim < 5);
    m_kaydet->setVisible(m_adim == 5);
    m_kaydet->setBusy(m_kaydediliyor, u"Kaydediliyor..."_s);
}

bool BepOlustur::ayrilmaOnayi()
{
    // Settles the cases that need no question: while a save is running leaving is refused, and
    // with nothing changed it is allowed. The dialog appears only for unsaved edits with no save
    // in progress.
    if (!m_degisti || m_kaydediliyor)
        return !m_kaydediliyor;
    ConfirmDialog d(
        u"Kaydedilmemiş değişiklikler"_s,
        u"Bu BEP taslağındaki bilgiler henüz kaydedilmedi. Çıkarsanız taslak silinecek."_s,
        u"Taslağı Sil"_s,
        this);
    d.setObjectName(u"ayrilmaOnayi"_s);
    return d.exec() == QDialog::Accepted;
}

QCoro::Task<> BepOlustur::kaydet()
{
    // A second click during a save ends here. No co_await lies between this check and setting the
    // flag, so two saves cannot both get past it.
    if (m_kaydediliyor)
        co_return;
    // plan() turns a missing student into id 0, so the save has to stop before that. The student
    // and the school year are the only fields checked here.
    if (!m_taslak.ogrenciId()) {
        UserNotifier::warning(u"Eksik bilgi"_s, u"Lütfen öğrenci seçin"_s);
        co_return;
    }
    if (m_taslak.egitimYili().trimmed().isEmpty()) {
        UserNotifier::warning(u"Eksik bilgi"_s, u"Eğitim yılı boş olamaz"_s);
        co_return;
    }
    auto bepler = Di::instance().find<BepController>();
    if (!bepler)
        co_return;
    // The page can be destroyed while the save is awaited, so no member may be touched after
    // resuming until this pointer has been tested.
    QPointer<BepOlustur> self = this;
    m_kaydediliyor = true;
    altBariCiz();
    // The rows are built into locals before the wait, so the counts logged and shown later
    // describe what was sent, even if the draft changes meanwhile.
    const QList<BepAmac> amaclar = m_taslak.amacSatirlari();
    const QList<BepUyesi> uyeler = m_taslak.uyeSatirlari();
    const QList<BepDestekHizmeti> hizmetler = m_taslak.hizmetSatirlari();
    const std::optional<qint64> id
        = co_await bepler->olustur(m_taslak.plan(), amaclar, uyeler, hizmetler);
    if (!self)
        co_return;
    // Cleared for success and failure alike, so a failed save can be tried again. m_degisti is
    // still set at that point, so leaving after a failure asks first.
    m_kaydediliyor = false;
    altBariCiz();
    if (!id)
        co_return; // nothing was stored; the draft stays as it is
    logger().basarili(u"BepOlustur"_s,
                      u"Yeni BEP başarıyla kaydedildi (id="_s + QString::number(*id) + u", "
                          + QString::number(amaclar.size()) + u" amaç, "
                          + QString::number(uyeler.size()) + u" üye)",
                      LogKategori::bep);
    // Cleared before the dialog and the route change; with both flags false, ayrilmaOnayi lets the
    // page go without asking.
    m_degisti = false;
    basariDialog(int(amaclar.size()), int(uyeler.size()), int(hizmetler.size()));
    // The dialog runs its own event loop, in which the page may be destroyed, so the pointer is
    // tested a second time.
    if (self)
        ui::yerineGec(Rotalar::bepler);
}

void BepOlustur::basariDialog(int amac, int uye, int hizmet)
{
    // Lives on the stack and blocks in exec(). The result is ignored, so closing the window leads
    // to the plan list just as the button does.
    QDialog d(this);
    d.setObjectName(u"bepOlusturuldu"_s);
    d.setWindowTitle(u"BEP Oluşturuldu"_s);
    auto *col = new QVBoxLayout(&d);
    auto *baslik = new QHBoxLayout;
    baslik->addWidget(new IconLabel(MaterialIcon::checkCircle, 26, AppColors::yesil()));
    baslik->addWidget(ui::etiket(u"BEP Oluşturuldu"_s, 17, 700), 1);
    col->addLayout(baslik);
    QString metin = u"Yeni BEP başarıyla kaydedildi.\n"_s + QString::number(amac) + u" amaç, "
                    + QString::number(uye) + u" üye";
    // Support services are mentioned only when there are some: 3 goals, 2 members and 0 services
    // read "3 amaç, 2 üye eklendi."
    if (hizmet > 0)
        metin += u", "_s + QString::number(hizmet) + u" destek hizmeti";
    metin += u" eklendi."_s;
    auto *mesaj = ui::etiket(metin, 14, 400, AppColors::ikincilMetin(), true);
    mesaj->setObjectName(u"basariMesaji"_s);
    col->addWidget(mesaj);
    auto *git = new ui::Buton(u"BEPler Sayfasına Git"_s, MaterialIcon::list, ui::Buton::Tur::dolu);
    git->setObjectName(u"beplereGit"_s);
    connect(git, &QAbstractButton::clicked, &d, &QDialog::accept);
    col->addWidget(git, 0, Qt::AlignRight);
    d.exec();
}

} // namespace bep
