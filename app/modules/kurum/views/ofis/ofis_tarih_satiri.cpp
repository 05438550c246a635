/*
 * Edits one day, with a time and a clear button where the field has them, and hands the result to
 * a callback as a single string. Picking, changing the time, clearing and setDeger() all end in
 * yayinla(), which reads the widgets back, so they hold the value and no second copy is kept.
 */
#include "ofis_tarih_satiri.h"

#include "theme/app_theme.h"
#include "widgets/date_picker.h"
#include "widgets/icons/icons.h"
#include "widgets/time_picker.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace OfisFormAyrinti {
using Ofis::Alan;

TarihSatiri::TarihSatiri(const Alan &alan, const QString &baslangic, std::function<void(QString)> yaz,
                         QWidget *parent)
    : QWidget(parent)
    , m_alan(alan)
    , m_yaz(std::move(yaz))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    DatePicker::Config c;
    c.first = ilk(alan.enErken);
    c.last = son(alan.enGec);
    c.placeholder = alan.tarihBos.isEmpty() ? QStringLiteral("Seçilmedi") : alan.tarihBos;
    if (!alan.tarihBicimi.isEmpty())
        c.format = alan.tarihBicimi;
    // The placeholder takes the prefix too, so an unset field still shows its name: with the
    // default text, a field "Tarih" reads "Tarih: Seçilmedi".
    if (alan.etiketSatirda) {
        c.prefix = alan.ad() + QStringLiteral(": ");
        c.placeholder = c.prefix + c.placeholder;
        c.chevron = true;
    }
    // The day is copied into the lambda because `alan` is the caller's reference and may be gone
    // when the picker asks.
    if (alan.acilisGunu.isValid())
        c.opening = [gun = alan.acilisGunu] { return gun; };
    m_gun = new DatePicker(c, this);
    m_gun->setObjectName(QStringLiteral("tarih_") + alan.anahtar);
    row->addWidget(m_gun, 1);
    connect(m_gun, &DatePicker::picked, this, [this] { yayinla(); });
    if (alan.saatli) {
        m_saat = new TimePicker(QTime(9, 0), this);
        m_saat->setObjectName(QStringLiteral("saat_") + alan.anahtar);
        row->addWidget(m_saat);
        connect(m_saat, &QTimeEdit::timeChanged, this, [this] { yayinla(); });
    }
    // Only an optional field with no default can be cleared; otherwise m_temizle stays null, which
    // yayinla() checks.
    if (alan.zorunlu.isEmpty() && (!alan.varsayilan || alan.varsayilan->is_null())) {
        m_temizle = new QToolButton(this);
        m_temizle->setIcon(Icons::icon(Fa::xmark, AppTheme::textGray()));
        m_temizle->setToolTip(QStringLiteral("Tarihi temizle"));
        m_temizle->setAccessibleName(QStringLiteral("Tarihi temizle"));
        row->addWidget(m_temizle);
        connect(m_temizle, &QToolButton::clicked, this, [this] {
            m_gun->setDate(std::nullopt);
            yayinla();
        });
    }
    // Last, since it needs the widgets above; it also calls m_yaz, so the callback must be ready
    // to run during construction.
    setDeger(baslangic);
}

void TarihSatiri::setDeger(const QString &deger)
{
    // "2024-03-05 14:30" splits into the first 10 characters and those from index 11, so the
    // separator itself is not checked. An unreadable time leaves the picker's time alone, while an
    // unreadable day empties the date.
    const QDate d = QDate::fromString(deger.left(10), QStringLiteral("yyyy-MM-dd"));
    if (m_saat && deger.size() > 10) {
        const QTime t = QTime::fromString(deger.mid(11), QStringLiteral("HH:mm"));
        if (t.isValid())
            m_saat->setTime(t);
    }
    m_gun->setDate(d.isValid() ? std::optional<QDate>(d) : std::nullopt);
    yayinla();
}

// An invalid argument means no limit from that side. Each call starts again from the field's own
// bounds, so earlier narrowing does not pile up: own start 1 March with `enErken` 10 March gives
// 10 March, and a later call without it gives 1 March again.
void TarihSatiri::setSinir(QDate enErken, QDate enGec)
{
    QDate first = m_alan.enErken;
    if (enErken.isValid() && (!first.isValid() || enErken > first))
        first = enErken;
    QDate last = m_alan.enGec;
    if (enGec.isValid() && (!last.isValid() || enGec < last))
        last = enGec;
    m_gun->setRange(ilk(first), son(last));
}

void TarihSatiri::yayinla()
{
    const std::optional<QDate> d = m_gun->date();
    if (m_temizle)
        m_temizle->setVisible(d.has_value());
    // No day means an empty string, even when a time is set.
    if (!d)
        return m_yaz({});
    QString s = d->toString(QStringLiteral("yyyy-MM-dd"));
    if (m_saat)
        s += u' ' + m_saat->text();
    m_yaz(s);
}
} // namespace OfisFormAyrinti
