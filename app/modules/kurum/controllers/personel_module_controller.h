#pragma once

#include "ofis/kurum_ofis_controller.h"

#include "widgets/icons/glyphs.h"

#include <QColor>

#include <functional>
#include <memory>

// One row of the module's warnings: `sira` is its place in the fixed
// order, `aksiyon` the tab that deals with it.
struct PersonelUyari
{
    int sira = 0;
    QString tip;
    QString mesaj;
    IconGlyph ikon;
    int aksiyon = 0;
    int sayi = 0;
};

// What a sub-controller of the personnel module gives the hub: a forced
// load, its warning rows, its keys of a staff member's full detail, and
// what it knows of pay and working time.
class PersonelAltController
{
public:
    virtual ~PersonelAltController() = default;
    virtual QCoro::Task<> zorlaYukle() = 0;
    virtual QList<PersonelUyari> uyariSatirlari() const { return {}; }
    virtual void detayaEkle(Json & /*detay*/, qint64 /*personelId*/) const {}
    // The net pay this part holds for a staff member, when it holds pay.
    virtual std::optional<double> netMaas(qint64 /*personelId*/) const { return std::nullopt; }
    // Whether this part keeps a staff member from clocking in now.
    virtual bool mesaiEngeli(qint64 /*personelId*/) const { return false; }
    // The state its warnings and detail keys are worked out from.
    virtual QList<const RxSignal *> degisimler() const { return {}; }
};

// What the sub-controllers share: a staff member's id in a row, read
// leniently (0 when none); the active staff with no row in `kayitlar`; and
// the "Uyarı" of a body without a staff member.
namespace PersonelAlt {
qint64 personelId(const Json &satir);
int kaydiOlmayanAktifler(const QList<Json> &kayitlar);
bool personelSecili(const Json &govde);
} // namespace PersonelAlt

// The personnel module's hub: the chosen tab, a forced reload of every
// personnel controller on demand and when the institution changes (the
// previous institution's cache cleared first), and the views that need
// several controllers.
class PersonelModuleController : public KurumOfisController
{
    Q_OBJECT
public:
    static constexpr int kSekmeSayisi = 15;

    static std::shared_ptr<PersonelModuleController> bul()
    {
        return bulVeyaKaydet<PersonelModuleController>();
    }

    // A sub-controller joins by the lookup that returns the registered one
    // (built on first lookup); none while it is not registered.
    static void katil(std::function<std::shared_ptr<PersonelAltController>()> bul);

    Rx<int> seciliTab{0};
    // Clamped to the tabs there are.
    int changeTab(int index);

    QCoro::Task<> load() override { return refreshAll(); }
    // Every controller's forced load, awaited together; one failing
    // neither stops the others nor escapes.
    QCoro::Task<> refreshAll();

    QList<PersonelUyari> uyarilar() const;
    QCoro::Task<Json> personelTamDetay(qint64 id);
    // The service's record of staff member `id` with the module's parts set
    // over it: their leave, the later parts as not recorded until those
    // join, seniority and entitlement.
    Json tamDetay(Json detay, qint64 id) const;
    QStringList bugunIzinliAdlari() const;
    bool personelBugunIzinli(qint64 id) const;
    bool mesaiBaslatabilir(qint64 id) const;
    // departman, departmanAdi, renk, toplamPersonel, toplamMaas; most staff first.
    QList<Json> departmanOzetleri() const;
    Json dashboardOzet() const;
    // What the joined sub-controllers' warnings and details follow.
    QList<const RxSignal *> altDegisimler() const;

protected:
    void onInit() override;
    void sifirla() override;

private:
    QList<std::shared_ptr<PersonelAltController>> altlar() const;
    qint64 m_sonKurumId = 0;
};
