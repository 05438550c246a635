/*
 * Maps the ids of the five YKS exams to their score types; for any other id the page shows no
 * programmes panel.
 */
#include "hesap_sonuc.h"

std::optional<QString> HesapSonuc::sinavIdToPuanTuru(const QString &sinavId)
{
    if (sinavId == u"tyt")
        return QStringLiteral("TYT");
    if (sinavId == u"ayt_say")
        return QStringLiteral("SAY");
    if (sinavId == u"ayt_ea")
        return QStringLiteral("EA");
    if (sinavId == u"ayt_soz")
        return QStringLiteral("SÖZ");
    // Spelled with a plain I, unlike the "DİL" of the exam's label.
    if (sinavId == u"ydt")
        return QStringLiteral("DIL");
    return std::nullopt;
}
