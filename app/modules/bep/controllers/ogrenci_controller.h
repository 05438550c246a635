#pragma once

#include "core/controller.h"
#include "core/rx.h"
#include "modules/bep/data/models/ogrenci.h"

#include <QCoroTask>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

namespace bep {

class OgrenciService;

// The module's one student list, with search, save and delete.
class OgrenciController : public Controller
{
    Q_OBJECT
public:
    explicit OgrenciController(std::shared_ptr<OgrenciService> service);

    Rx<QList<Ogrenci>> ogrenciler;
    Rx<bool> yukleniyor{false};
    Rx<QString> arama;
    Rx<std::optional<QString>> hata;
    Rx<int> toplam{0};

    // Reads the list (and the whole list) from the database.
    QCoro::Task<> yukle();
    // A student by id from the whole list, whatever the search shows.
    std::optional<Ogrenci> listedenGetir(qint64 id) const;
    // Reads the database; failures reach the caller.
    QCoro::Task<std::optional<Ogrenci>> getir(qint64 id);
    // The id, or nothing when the save failed (the user was told).
    QCoro::Task<std::optional<qint64>> kaydet(Ogrenci ogrenci);
    QCoro::Task<> sil(qint64 id);

    // Wait after the last change of `arama` before the list reloads.
    void setAramaGecikmesi(std::chrono::milliseconds gecikme)
    {
        m_aramaZamanlayici.setInterval(gecikme);
    }

protected:
    void onInit() override;

private:
    std::shared_ptr<OgrenciService> m_service;
    QTimer m_aramaZamanlayici;
    // A search keystroke filters with the whole list kept from the last load.
    QCoro::Task<> yukle(bool aramadan);

    // Every student as of the last load, for names under an active search.
    QList<Ogrenci> m_tumu;
    bool m_tumuYuklendi = false;
};

} // namespace bep
