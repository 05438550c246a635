#pragma once

#include "personel_yonetimi_template.h"

// The teacher, parent and counsellor account pages: the staff list with
// their role's record. Only the counsellor page is also a route of its own.
class KurumOgretmenlerView : public PersonelYonetimiTemplate
{
    Q_OBJECT
public:
    explicit KurumOgretmenlerView(QWidget *parent = nullptr)
        : PersonelYonetimiTemplate(PersonelRolKonfig::ogretmen(), false, parent)
    {}
};

class KurumVelilerView : public PersonelYonetimiTemplate
{
    Q_OBJECT
public:
    explicit KurumVelilerView(QWidget *parent = nullptr)
        : PersonelYonetimiTemplate(PersonelRolKonfig::veli(), false, parent)
    {}
};

class KurumDanismanlarView : public PersonelYonetimiTemplate
{
    Q_OBJECT
public:
    explicit KurumDanismanlarView(bool isRoute, QWidget *parent = nullptr)
        : PersonelYonetimiTemplate(PersonelRolKonfig::danisman(), isRoute, parent)
    {}
};
