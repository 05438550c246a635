/*
 * Declares the conversation view together with the state it keeps between requests. The controller
 * is shared with other screens and owns the messages; the view itself remembers only which
 * conversation it shows, whether an upload is running and which attachment still waits for its
 * message. The public methods are the actions behind the buttons and can also be called directly,
 * while the private coroutines carry out the requests those actions start.
 */
#pragma once

#include "models/mesaj/mesaj_models.h"
#include "modules/ortak/services/mesajlasma_api_service.h"
#include "ses_kaydedici.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class MesajlasmaController;
class MesajListesiView;
class QLabel;
class QPlainTextEdit;
class QStackedWidget;
class QToolButton;
class RolAvatar;
class SesKayitWidget;
class ProgressSpinner;

// One open conversation: the header with the call buttons, the messages and
// the composer for text, attachments and voice notes.
class SohbetDetayView : public QWidget
{
    Q_OBJECT
public:
    // `onKapat`, when given, puts a close button into the header (panel use).
    SohbetDetayView(std::shared_ptr<MesajlasmaController> ctrl,
                    qint64 sohbetId,
                    std::function<void()> onKapat = {},
                    QWidget *parent = nullptr,
                    std::unique_ptr<SesKaydedici> kaydedici = {});
    ~SohbetDetayView() override;

    qint64 sohbetId() const { return m_sohbetId; }
    MesajListesiView *liste() const { return m_liste; }
    QPlainTextEdit *metinAlani() const { return m_metin; }
    bool yukleniyor() const { return m_yukleniyor; }
    // An uploaded attachment whose message the service has not accepted yet.
    bool ekBekliyor() const { return m_bekleyenEk.has_value(); }
    void ekiTekrarGonder();
    void ekiBirak();
    QString baslik() const;

    void gonderMetin();
    void gonderResim();
    void gonderDosya(const QString &tur, const QStringList &uzantilar);
    void gonderSes(const QString &path, int saniye);
    void ekDialog();
    // The title is a parameter, so the coroutine does not need the view for it after a wait.
    QCoro::Task<> aramaBaslat(QString baslik, bool video);
    void silmeyiSor(const Mesaj &m);

    static void hata(const QString &mesaj);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void basligiGuncelle();
    void listeGuncelle();
    void seritGoster(bool acik);
    void ekSeridiniGuncelle();
    QCoro::Task<> metinGonder(QString metin);
    // Taken by value: a retry passes the content of m_bekleyenEk, which is reassigned and cleared
    // while this runs.
    QCoro::Task<> ekGonder(MesajlasmaApiService::Gonderim ek);
    QCoro::Task<> yukleVeGonder(QString path,
                                QString tur,
                                MesajTipi tip,
                                QString fileName,
                                QString hataMetni,
                                std::optional<qint64> sesSn);
    QWidget *besteci();

    std::shared_ptr<MesajlasmaController> m_ctrl;
    // Fixed at construction and compared with the controller's active id before messages are shown
    // or the conversation is closed.
    qint64 m_sohbetId;
    std::function<void()> m_onKapat;
    QWidget *m_baslik = nullptr;
    RolAvatar *m_avatar = nullptr;
    QLabel *m_ad = nullptr;
    QLabel *m_rolEtiketi = nullptr;
    QStackedWidget *m_durum = nullptr;
    MesajListesiView *m_liste = nullptr;
    QWidget *m_serit = nullptr;
    QWidget *m_ekSeridi = nullptr;
    QLabel *m_ekEtiketi = nullptr;
    QPlainTextEdit *m_metin = nullptr;
    QToolButton *m_gonder = nullptr;
    ProgressSpinner *m_gonderSpinner = nullptr;
    SesKayitWidget *m_kayit = nullptr;
    bool m_yukleniyor = false;
    // Set before each attempt to send an attachment; emptied on success or when the user drops it.
    std::optional<MesajlasmaApiService::Gonderim> m_bekleyenEk;
    // Holds the recorder only until the composer is built; null afterwards.
    std::unique_ptr<SesKaydedici> m_kaydedici;
};
