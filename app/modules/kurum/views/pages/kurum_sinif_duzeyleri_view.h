#pragma once

#include "core/json.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class FlowLayout;
class KurumSinifDuzeyiController;
class OfisIkiPanel;
class OfisKartListesi;
class OfisKartModel;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;

// The class levels: the levels grouped by category beside the sections of
// the selected level, their dialogs and the default levels. The page keeps
// nothing itself; it follows the registered controller.
class KurumSinifDuzeyleriView : public QWidget
{
    Q_OBJECT
public:
    // Side by side above this width.
    static constexpr int kEsik = 820;

    explicit KurumSinifDuzeyleriView(QWidget *parent = nullptr);

    // The level's group: its category as received, or "Diğer" when blank.
    static QString grupAdi(const Json &duzey);

    OfisIkiPanel *paneller() const { return m_paneller; }
    OfisKartListesi *duzeyListesi() const { return m_duzeyListesi; }
    QWidget *subeKartlari() const { return m_subeKartlari; }
    QToolButton *varsayilanDugmesi() const { return m_varsayilan; }
    QToolButton *yenileDugmesi() const { return m_yenile; }
    // What the body shows: the spinner, the failure, or the panes.
    QWidget *gosterilen() const;

    // The dialogs, opened as the page's buttons and menus open them.
    void duzeyDialogu(const std::optional<Json> &duzey);
    void subeDialogu(qint64 duzeyId, const std::optional<Json> &sube);
    void duzeyEylemi(int row, const QString &eylem);
    void subeEylemi(const Json &sube, const QString &eylem);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void duzeyPaneli(QWidget *pane);
    void subePaneli(QWidget *pane);
    void durumuGuncelle();
    void duzeyleriGoster();
    void subeleriGoster();
    void sil(const QString &soru, std::function<void()> eylem);
    void varsayilanlariSor();

    std::shared_ptr<KurumSinifDuzeyiController> m_c;
    QStackedWidget *m_yigin = nullptr;
    QWidget *m_spinner = nullptr;
    QWidget *m_hata = nullptr;
    QString m_hataMesaji;
    OfisIkiPanel *m_paneller = nullptr;
    QToolButton *m_varsayilan = nullptr;
    QToolButton *m_yenile = nullptr;
    OfisKartModel *m_duzeyModel = nullptr;
    OfisKartListesi *m_duzeyListesi = nullptr;
    QWidget *m_duzeyBos = nullptr;
    QWidget *m_secimYok = nullptr;
    QWidget *m_subeAlani = nullptr;
    QLabel *m_subeBasligi = nullptr;
    QLabel *m_subeRozeti = nullptr;
    QWidget *m_subeBos = nullptr;
    QWidget *m_subeKartlari = nullptr;
    FlowLayout *m_subeAkisi = nullptr;
};
