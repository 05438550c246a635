/*
 * Shows an optional moment held by the page's controller and lets the user set, change or clear
 * it. The widget keeps no copy: guncelle() reads the moment through deger, and new choices go out
 * through secince. Setting one takes two steps, sec() for the day and then saatSor() for the time,
 * and nothing is written until the second is confirmed. Both steps answer later through callbacks,
 * so they hold the row by QPointer.
 */
#include "ofis_zaman_satiri.h"

#include "core/clock.h"
#include "theme/app_theme.h"
#include "theme/kurum_design.h"
#include "widgets/date_picker.h"
#include "widgets/decorated_box.h"
#include "widgets/icons/icons.h"
#include "widgets/role_color_scheme.h"
#include "widgets/time_picker.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Ofis;

namespace {
QColor zamanRengi(const ZamanSatiri &z)
{
    // An invalid colour stands for none declared, and the role's primary colour is used.
    return z.renk.isValid() ? z.renk : RoleColorScheme::of(UserRole::kurum).primary;
}
} // namespace

OfisZamanSatiri::OfisZamanSatiri(ZamanSatiri satir, std::shared_ptr<KurumListeController> c, QWidget *parent)
    : QWidget(parent)
    , m_satir(std::move(satir))
    , m_c(std::move(c))
{
    setObjectName(QStringLiteral("zamanSatiri"));
    auto *dis = new QVBoxLayout(this);
    dis->setContentsMargins(16, 0, 16, 0);
    // Read from m_satir, since the satir parameter has been moved from by now.
    const QColor renk = zamanRengi(m_satir);
    auto *kutu = new DecoratedBox(KurumDesign::iconPlate(renk, 0.08, 12), this);
    dis->addWidget(kutu);
    auto *row = new QHBoxLayout(kutu);
    row->setContentsMargins(12, 6, 8, 6);
    row->setSpacing(8);
    m_ikon = new QLabel(kutu);
    m_metin = new QLabel(kutu);
    m_metin->setObjectName(QStringLiteral("zamanMetni"));
    m_metin->setStyleSheet(QStringLiteral("font-size: 13px; font-weight: 500; color: %1;").arg(AppTheme::css(AppTheme::textDark())));
    m_temizle = new QToolButton(kutu);
    m_temizle->setObjectName(QStringLiteral("zamanTemizle"));
    m_temizle->setText(QStringLiteral("×"));
    m_temizle->setToolTip(m_satir.temizleIpucu);
    m_temizle->setAccessibleName(m_satir.temizleIpucu);
    m_temizle->setAutoRaise(true);
    m_temizle->setStyleSheet(QStringLiteral("QToolButton { color: #C56C5B; font-weight: bold; font-size: 15px; border: none; }"));
    m_sec = new QPushButton(Icons::icon(MaterialIcon::calendarMonth, renk), m_satir.sec, kutu);
    m_sec->setObjectName(QStringLiteral("zamanlaDugmesi"));
    m_sec->setFlat(true);
    m_sec->setCursor(Qt::PointingHandCursor);
    m_sec->setStyleSheet(QStringLiteral("QPushButton { color: %1; font-weight: 600; }").arg(AppTheme::css(renk)));
    row->addWidget(m_ikon);
    row->addWidget(m_metin, 1);
    row->addWidget(m_temizle);
    row->addWidget(m_sec);
    connect(m_temizle, &QToolButton::clicked, this, [this] {
        // Clearing sends nullopt by the same callback that sets a moment. The row's own look is
        // left to guncelle().
        if (m_satir.secince)
            m_satir.secince(*m_c, std::nullopt);
    });
    connect(m_sec, &QPushButton::clicked, this, &OfisZamanSatiri::sec);
    if (m_satir.tazele)
        connect(m_satir.tazele(*m_c), &RxSignal::changed, this, &OfisZamanSatiri::guncelle);
    guncelle();
}

void OfisZamanSatiri::guncelle()
{
    // deger is called without a test, unlike secince and tazele, so each declaration must supply
    // it.
    const std::optional<QDateTime> an = m_satir.deger(*m_c);
    // The icon is drawn anew each time because its colour tells whether a moment is set.
    m_ikon->setPixmap(Icons::pixmap(MaterialIcon::accessTime, 18, an ? zamanRengi(m_satir) : AppTheme::textLight(),
                                    devicePixelRatioF()));
    m_metin->setText(an ? m_satir.onEk + an->toString(m_satir.bicim) : m_satir.bosMetin);
    m_temizle->setVisible(an.has_value());
    m_sec->setText(an ? m_satir.degistir : m_satir.sec);
}

void OfisZamanSatiri::sec()
{
    const QDateTime simdi = Clock::now();
    // The picker starts from the moment set, else from now plus ilkSaniye. With 3600 at 23:30 that
    // is 00:30 the next day, so the offered day moves as well.
    const QDateTime ilk = m_satir.deger(*m_c).value_or(simdi.addSecs(m_satir.ilkSaniye));
    // The row may be destroyed while the picker is open; the pointer then turns null and the
    // answer is dropped.
    const QPointer<OfisZamanSatiri> bu(this);
    DatePicker::pick(window(), {ilk.date(), simdi.date(), simdi.date().addDays(m_satir.gunSayisi)}, this,
                     [bu, ilk](std::optional<QDate> gun) {
                         // No day means the choice was given up, and the time is not asked.
                         // Seconds are cut from the starting time: 14:20:45 is offered as 14:20.
                         if (gun && bu)
                             bu->saatSor(*gun, QTime(ilk.time().hour(), ilk.time().minute()));
                     });
}

void OfisZamanSatiri::saatSor(QDate gun, QTime ilk)
{
    auto *d = new QDialog(window());
    d->setObjectName(QStringLiteral("saatDialogu"));
    // Each call makes a new dialog, which deletes itself once closed.
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowTitle(QStringLiteral("Saat Seçin"));
    auto *col = new QVBoxLayout(d);
    auto *saat = new TimePicker(ilk, d);
    saat->setObjectName(QStringLiteral("saatSecici"));
    col->addWidget(saat);
    auto *kutu = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
    kutu->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Tamam"));
    kutu->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Vazgeç"));
    col->addWidget(kutu);
    connect(kutu, &QDialogButtonBox::rejected, d, &QDialog::reject);
    const QPointer<OfisZamanSatiri> bu(this);
    // With the dialog as context the connection ends with it, and the picker is its child, so the
    // plain pointers d and saat are valid whenever this runs.
    connect(kutu, &QDialogButtonBox::accepted, d, [bu, d, saat, gun] {
        // The moment is put together from the day of the first step and the picker's hour and
        // minute, with seconds at zero.
        if (bu && bu->m_satir.secince)
            bu->m_satir.secince(*bu->m_c, QDateTime(gun, QTime(saat->time().hour(), saat->time().minute())));
        // Runs even when the row has gone, so the dialog still closes.
        d->accept();
    });
    // open() returns at once, so this method ends before the user answers.
    d->open();
}
