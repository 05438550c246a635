#pragma once

#include "ses_kaydedici.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QStackedLayout;
class QToolButton;

// The voice-note control of the composer: a microphone button, and while
// recording a red pill with the counter, "İptal" and "Bitir". A note lasts
// at most 120 s and is handed over by itself at the limit.
class SesKayitWidget : public QWidget
{
    Q_OBJECT
public:
    using OnKayit = std::function<void(const QString &path, int saniye)>;

    static constexpr int kSinirSn = 120;

    explicit SesKayitWidget(OnKayit onKayit,
                            std::unique_ptr<SesKaydedici> kaydedici = {},
                            QWidget *parent = nullptr);
    ~SesKayitWidget() override;

    bool kayitta() const { return m_kayitta; }
    int saniye() const { return m_saniye; }
    std::optional<QString> yol() const { return m_yol; }
    // "00:00", "01:15", "02:00".
    static QString sureMetni(int saniye);

    QCoro::Task<> basla();
    QCoro::Task<> bitir();
    QCoro::Task<> iptal();

    static void setTickIntervalForTests(std::chrono::milliseconds interval);

private:
    void goster();

    OnKayit m_onKayit;
    std::unique_ptr<SesKaydedici> m_kaydedici;
    QStackedLayout *m_yigin = nullptr;
    QToolButton *m_mikrofon = nullptr;
    QLabel *m_sayac = nullptr;
    QTimer m_tick;
    bool m_kayitta = false;
    bool m_basliyor = false;
    int m_saniye = 0;
    std::optional<QString> m_yol;
};
