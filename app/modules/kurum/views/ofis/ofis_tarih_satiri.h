#pragma once

#include "modules/kurum/models/ofis/ofis_form.h"

#include <QWidget>

#include <functional>

class DatePicker;
class QToolButton;
class TimePicker;

namespace OfisFormAyrinti {
// A date field on the shared picker, with the time beside it when the field
// has one; an optional day has a button that clears it.
class TarihSatiri : public QWidget
{
public:
    TarihSatiri(const Ofis::Alan &alan, const QString &baslangic, std::function<void(QString)> yaz, QWidget *parent);
    void setDeger(const QString &deger);
    // The days the calendar offers: the field's own bounds narrowed by the
    // days of the fields that bound it.
    void setSinir(QDate enErken, QDate enGec);

private:
    static QDate ilk(QDate d) { return d.isValid() ? d : QDate(1900, 1, 1); }
    static QDate son(QDate d) { return d.isValid() ? d : QDate(2100, 12, 31); }

    void yayinla();

    const Ofis::Alan m_alan;
    std::function<void(QString)> m_yaz;
    DatePicker *m_gun = nullptr;
    TimePicker *m_saat = nullptr;
    QToolButton *m_temizle = nullptr;
};
} // namespace OfisFormAyrinti
