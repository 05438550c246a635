#pragma once

#include "core/rx.h"
#include "models/bildirim/bildirim.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class BildirimController;
class BildirimDelegate;
class BildirimListModel;
class QHBoxLayout;
class QLabel;
class QListView;
class QPropertyAnimation;
class QStackedWidget;
class SwipeToDelete;

// The notification side panel a role home lays over its wide layout: a
// scrim while open and a 400 px sheet that slides in from the right edge.
class BildirimPanel : public QWidget
{
    Q_OBJECT
public:
    struct Config
    {
        const Rx<bool> *acik = nullptr; // the host's open flag; outlives the panel
        std::function<void()> onKapat;
        QColor vurguRenk = QColor::fromRgba(0xFF667EEA);
        std::function<void(const Bildirim &)> onBildirimTap;
    };

    static constexpr int kGenislik = 400;
    static constexpr int kKapaliKayma = 420;
    static constexpr int kSureMs = 280;

    // `host` is the layout the panel covers; the panel follows its size.
    BildirimPanel(Config config, QWidget *host);

    QListView *liste() const { return m_liste; }
    QWidget *sayfa() const { return m_sayfa; }
    // The chip codes shown, in order ("" for "Tümü").
    QStringList cipKodlari() const;
    // The notification list of the tapped row is handed on as shown.
    void satiraTikla(int row);
    void satiriSil(int row);

    // The 80-character rule: short notifications go to the host's handler.
    static bool kisaMi(const Bildirim &b);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void acikDegisti(bool animasyon);
    void cipleriKur();
    void baslikGuncelle();
    void durumGuncelle();
    int sayfaX(bool acik) const;

    Config m_config;
    std::shared_ptr<BildirimController> m_ctrl;
    QWidget *m_sayfa = nullptr;
    QLabel *m_altBaslik = nullptr;
    QHBoxLayout *m_cipler = nullptr;
    QStackedWidget *m_durum = nullptr;
    QListView *m_liste = nullptr;
    BildirimListModel *m_model = nullptr;
    BildirimDelegate *m_delegate = nullptr;
    SwipeToDelete *m_swipe = nullptr;
    QPropertyAnimation *m_kayma = nullptr;
};
