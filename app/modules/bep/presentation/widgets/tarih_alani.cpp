/*
 * Builds a date picker with the module's placeholder and date format from the given label, range
 * and starting date.
 */
#include "bep_ui.h"

#include "widgets/date_picker.h"

using namespace Qt::StringLiterals;

namespace bep::ui {

DatePicker *tarihAlani(const QString &etiket,
                       std::optional<QDate> tarih,
                       QDate enErken,
                       QDate enGec,
                       std::function<QDate()> acilis)
{
    DatePicker::Config config;
    config.first = enErken;
    config.last = enGec;
    config.date = tarih;
    config.label = etiket;
    config.placeholder = u"Seçilmedi"_s;
    config.format = u"d MMMM yyyy"_s;
    config.opening = std::move(acilis);
    // Created without a parent, so the caller must put it in a layout or otherwise own it.
    return new DatePicker(config);
}

} // namespace bep::ui
