#include "bep_ui.h"

#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/presentation/widgets/bep_ikon.h"
#include "widgets/icons/icon_label.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace bep::ui {

TarihAlani::TarihAlani(const QString &etiketMetni,
                       std::optional<QDate> t,
                       QDate enErken,
                       QDate enGec,
                       std::function<QDate()> acilis,
                       QWidget *parent)
    : QWidget(parent)
    , m_etiket(etiketMetni)
    , m_tarih(t)
    , m_enErken(enErken)
    , m_enGec(enGec)
    , m_acilis(std::move(acilis))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(etiketMetni);
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(12, 6, 12, 6);
    col->setSpacing(0);
    auto *ust = new QHBoxLayout;
    ust->setSpacing(6);
    ust->addWidget(new IconLabel(MaterialIcon::calendarToday, 16, AppColors::ikincilMetin()));
    ust->addWidget(etiket(etiketMetni, 12, 500, AppColors::ikincilMetin()), 1);
    col->addLayout(ust);
    m_deger = etiket(gosterilen(), 14, 600);
    m_deger->setObjectName(u"tarihDegeri"_s);
    col->addWidget(m_deger);
    setMinimumHeight(52);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString TarihAlani::gosterilen() const
{
    return m_tarih ? QLocale(QLocale::Turkish, QLocale::Turkey).toString(*m_tarih, u"d MMMM yyyy"_s)
                   : u"Seçilmedi"_s;
}

void TarihAlani::setTarih(std::optional<QDate> tarih)
{
    m_tarih = tarih;
    m_deger->setText(gosterilen());
}

void TarihAlani::ac()
{
    const QDate baslangic = m_tarih ? *m_tarih : m_acilis();
    if (const auto secim = tarihSec(this, baslangic, m_enErken, m_enGec)) {
        setTarih(*secim);
        Q_EMIT secildi(*secim);
    }
}

void TarihAlani::mouseReleaseEvent(QMouseEvent *)
{
    // Opened after the click is over: a picker run from inside the mouse
    // handler would leave the mouse held by this field while it is open.
    QTimer::singleShot(0, this, &TarihAlani::ac);
}

void TarihAlani::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Space
        || event->key() == Qt::Key_Enter)
        ac();
    else
        QWidget::keyPressEvent(event);
}

void TarihAlani::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(hasFocus() ? AppColors::primaryNavy() : AppColors::kartKenari(), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

std::optional<QDate> tarihSec(QWidget *parent, QDate baslangic, QDate enErken, QDate enGec)
{
    QDialog dialog(parent);
    dialog.setObjectName(u"tarihSecici"_s);
    dialog.setWindowTitle(u"Tarih Seçin"_s);
    auto *col = new QVBoxLayout(&dialog);
    auto *takvim = new QCalendarWidget;
    takvim->setObjectName(u"takvim"_s);
    takvim->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    takvim->setFirstDayOfWeek(Qt::Monday);
    takvim->setDateRange(enErken, enGec);
    takvim->setSelectedDate(qBound(enErken, baslangic, enGec));
    col->addWidget(takvim);
    auto *butonlar = new QDialogButtonBox;
    butonlar->addButton(u"İptal"_s, QDialogButtonBox::RejectRole);
    butonlar->addButton(u"Tamam"_s, QDialogButtonBox::AcceptRole);
    QObject::connect(butonlar, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(butonlar, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(takvim, &QCalendarWidget::activated, &dialog, &QDialog::accept);
    col->addWidget(butonlar);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return takvim->selectedDate();
}

} // namespace bep::ui
