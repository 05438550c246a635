/*
 * Declares a page widget whose text builder is static and takes the support address.
 */
#pragma once

#include "legal_section.h"

#include <QWidget>

// "/privacy-policy": the privacy policy.
class PrivacyView : public QWidget
{
    Q_OBJECT
public:
    explicit PrivacyView(QWidget *parent = nullptr);
    static QList<LegalSection> sections(const QString &supportEmail);
};
