#pragma once

#include "legal_section.h"

#include <QWidget>

// "/terms": the terms of use.
class TermsView : public QWidget
{
    Q_OBJECT
public:
    explicit TermsView(QWidget *parent = nullptr);
    static QList<LegalSection> sections(const QString &courtsCity);
};
