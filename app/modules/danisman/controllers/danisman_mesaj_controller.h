/*
 * Declares the observable inbox state and the calls that fill it. onInit starts the conversation
 * poll, openSohbet the message poll, and onClose stops both, so messages are polled only once a
 * conversation has been opened.
 */
#pragma once

#include "core/controller.h"
#include "core/rx.h"
#include "modules/danisman/models/danisman_mesaj_models.h"

#include <QCoroTask>
#include <QList>
#include <QTimer>

#include <chrono>
#include <memory>

class DanismanAuthController;

// The counsellor's inbox: polls the conversations and the unread count
// every 10 s and an opened conversation every 4 s. Screens show only the
// unread count (the sidebar's "Mesajlar" badge).
class DanismanMesajController : public Controller
{
    Q_OBJECT
public:
    DanismanMesajController();

    std::shared_ptr<DanismanAuthController> authController;
    Rx<QList<DanismanKonusmaModel>> konusmalar;
    Rx<bool> isKonusmaLoading{false};
    Rx<QList<DanismanMesajModel>> mesajlar;
    Rx<bool> isMesajLoading{false};
    // 0 while no conversation is open; message requests are then skipped.
    Rx<qint64> karsiTarafId{0};
    Rx<QString> karsiTarafAd;
    Rx<QString> karsiTarafFoto;
    Rx<bool> karsiTarafOnline{false};
    // Written by two fetches, as the sum over the conversations and as the server's own count; the
    // later reply wins.
    Rx<qint64> okunmamisSayisi{0};

    QCoro::Task<> fetchKonusmalar();
    QCoro::Task<> fetchOkunmamisSayisi();
    void openSohbet(const QString &ad, const QString &foto, qint64 id, bool online);
    QCoro::Task<> fetchMesajlar();

    bool konusmaPollCalisiyor() const { return m_konusmaPoll.isActive(); }
    bool sohbetPollCalisiyor() const { return m_sohbetPoll.isActive(); }

    static void setPollIntervalsForTests(std::chrono::milliseconds konusma,
                                         std::chrono::milliseconds sohbet);

protected:
    void onInit() override;
    void onClose() override;

private:
    qint64 currentUserId() const;
    // Appends to mesajlar, whereas fetchMesajlar replaces the whole list.
    QCoro::Task<> pollNewMessages();

    QTimer m_konusmaPoll;
    QTimer m_sohbetPoll;
};
