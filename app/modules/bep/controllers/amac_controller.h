/*
 * Declares the observable selection state and the coroutines that change it; views can read the
 * values and await the methods, which keep the lists in line with the selections.
 */
#pragma once

#include "core/controller.h"
#include "core/rx.h"
#include "modules/bep/data/models/ders.h"

#include <QCoroTask>

#include <memory>
#include <optional>

namespace bep {

class AmacService;

// State of the goal pool: level, lessons, selected lesson and long-term goal.
class AmacController : public Controller
{
    Q_OBJECT
public:
    explicit AmacController(std::shared_ptr<AmacService> service);

    Rx<Kademe> kademe{Kademe::ilkogretim};
    Rx<QList<Ders>> dersler;
    // Empty until dersSec(), and again after a change of level or the deletion of this lesson.
    Rx<std::optional<Ders>> seciliDers;
    Rx<QList<UzunDonemAmac>> uzunlar;
    // Depends on seciliDers: choosing another lesson empties it.
    Rx<std::optional<UzunDonemAmac>> seciliUzun;
    Rx<QList<KisaDonemAmac>> kisalar;
    // One flag shared by the loading of all three lists.
    Rx<bool> yukleniyor{false};

    QCoro::Task<> derslerYukle();
    QCoro::Task<> kademeDegistir(Kademe yeni);
    QCoro::Task<> dersSec(Ders ders);
    // The lesson is taken by value, so it stays valid while the coroutine is suspended.
    QCoro::Task<> uzunlariYukle();
    QCoro::Task<> uzunSec(UzunDonemAmac amac);
    QCoro::Task<> kisalariYukle();
    QCoro::Task<> dersEkle(QString ad);
    QCoro::Task<> uzunEkle(QString metin);
    QCoro::Task<> kisaEkle(QString metin);
    QCoro::Task<> dersSilFn(qint64 id);
    QCoro::Task<> uzunSilFn(qint64 id);
    QCoro::Task<> kisaSilFn(qint64 id);

protected:
    void onInit() override;

private:
    std::shared_ptr<AmacService> m_service;
};

} // namespace bep
