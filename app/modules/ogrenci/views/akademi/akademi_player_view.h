#pragma once

#include "models/akademi/akademi_models.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class AkademiPlayerState;
class PdfBytesView;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class VideoOynatici;

// One academy item for the student: an uploaded video played in the window
// (or in an outside application when this machine cannot decode it), a
// YouTube video offered for the browser, or a PDF shown from the cache or
// after a download. Watch time and completion are reported for the
// signed-in student only. The academy browser embeds it under its header.
class AkademiPlayerView : public QWidget
{
    Q_OBJECT
public:
    // `konuId`: the item's topic, so that an item without progress can ask for it.
    explicit AkademiPlayerView(AkademiIcerik icerik,
                               bool embedded = true,
                               QWidget *parent = nullptr,
                               std::optional<qint64> konuId = std::nullopt);
    ~AkademiPlayerView() override;

    AkademiPlayerState &state() const { return *m_state; }
    VideoOynatici *oynatici() const;
    // The application's lifecycle as it reaches the player (tests drive it).
    void uygulamaDurumu(Qt::ApplicationState durum);
    void videoAc();

private:
    QWidget *videoUI();
    QWidget *pdfUI();
    QWidget *baslikSatiri();
    QWidget *metaSatiri();
    QWidget *ilerlemeKart();
    QWidget *panel();
    void ilerlemeGuncelle();
    void pdfGuncelle();
    void oynaticiKur();
    void disaridaAc();
    void tamamlaIsaretle();

    AkademiPlayerState *m_state;
    bool m_embedded;
    bool m_disarida = false;
    QPointer<VideoOynatici> m_oynatici;
    QStackedWidget *m_panelYigin = nullptr;
    QWidget *m_oynaticiKutu = nullptr;
    QLabel *m_baslik = nullptr;
    QWidget *m_baslikSpinner = nullptr;
    QLabel *m_ilerlemeBaslik = nullptr;
    QLabel *m_ilerlemeIkon = nullptr;
    QLabel *m_yuzde = nullptr;
    QLabel *m_izlenen = nullptr;
    QProgressBar *m_bar = nullptr;
    QPushButton *m_tamamla = nullptr;
    QPushButton *m_yenidenAc = nullptr;
    QStackedWidget *m_pdfYigin = nullptr;
    QLabel *m_pdfHata = nullptr;
    QWidget *m_pdfRozet = nullptr;
    PdfBytesView *m_pdf = nullptr;
};
