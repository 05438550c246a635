#pragma once

#include "modules/bep/data/models/bep.h"
#include "modules/bep/data/models/ogrenci.h"
#include "modules/bep/presentation/layouts/bep_sayfasi.h"

#include <QCoroTask>

#include <optional>

class QStackedWidget;

namespace bep {

// One student: identity card, information card and the student's plans.
class OgrenciDetay : public BepSayfasi
{
    Q_OBJECT
public:
    explicit OgrenciDetay(QWidget *parent = nullptr);
    const std::optional<Ogrenci> &ogrenci() const { return m_ogrenci; }
    const QList<Bep> &bepler() const { return m_bepler; }
    bool yukleniyor() const { return m_yukleniyor; }
    // The shown pairs of the information card, label to value.
    static QList<std::pair<QString, QString>> bilgiler(const Ogrenci &o);

private:
    QCoro::Task<> yukle();
    void ciz();

    std::optional<Ogrenci> m_ogrenci;
    QList<Bep> m_bepler;
    bool m_yukleniyor = true;
    QStackedWidget *m_yigin;
    QWidget *m_duzenle;
    QWidget *m_icerik = nullptr;
};

} // namespace bep
