#pragma once

#include <QString>

// The operator's contact data (one set of settings shown by the
// information pages, the web site and its legal texts) and the links made
// from them.
struct OperatorContact
{
    QString email;
    QString phone;
    QString addressLine1; // city and country
    QString addressLine2; // district and city
    QString dataController;
    QString courtsCity;

    static OperatorContact fromSettings();

    // The one-line postal address of the web site (district and city).
    QString addressLine() const;
    // The phone as a "tel:" link; empty when it gives no number.
    QString phoneLink() const { return telUrl(phone); }
    // The chat link of the phone (also the WhatsApp number), with `message`
    // filled in when given.
    QString chatLink(const QString &message = {}) const;

    // Empty when the setting gives nothing to link to.
    static QString
    mailtoUrl(const QString &address, const QString &subject = {}, const QString &body = {});
    static QString telUrl(const QString &phone);
    static QString whatsappUrl(const QString &phone);
    static QString mapUrl(const QString &line1, const QString &line2);
    // "+90 850 …" as digits with the country code ("90850…"); a number
    // written from 0, a ten-digit one and a "444" one get Türkiye's code. Of a
    // text listing several numbers only the first counts. The one reading
    // behind every tel: link of the program.
    static QString internationalDigits(const QString &phone);
};
