#pragma once

#include <QString>

// The operator's contact data (settings) and the links made from them.
struct OperatorContact
{
    QString email;
    QString phone;
    QString addressLine1;
    QString addressLine2;

    static OperatorContact fromSettings();

    // Empty when the setting gives nothing to link to.
    static QString
    mailtoUrl(const QString &address, const QString &subject = {}, const QString &body = {});
    static QString telUrl(const QString &phone);
    static QString whatsappUrl(const QString &phone);
    static QString mapUrl(const QString &line1, const QString &line2);
    // "+90 850 …" as digits with the country code ("90850…"); a number
    // written from 0 gets Türkiye's code.
    static QString internationalDigits(const QString &phone);
};
