#pragma once

#include "deneme_sinav_tabani.h"

// The TYT/AYT trial exams of the institution.
class KurumDenemeSinavController : public DenemeSinavTabani
{
    Q_OBJECT
public:
    KurumDenemeSinavController();
    static std::shared_ptr<KurumDenemeSinavController> bul()
    {
        return bulVeyaKaydet<KurumDenemeSinavController>();
    }
};
