#pragma once

#include "sorubankas_ai_helper.h"
#include "sorubankas_soru_dialog.h"

#include <QCoroTask>
#include <QList>
#include <QSet>
#include <QWidget>

#include <functional>

class BusyButton;
class QCheckBox;
class QToolButton;
class QVBoxLayout;

// The drafts of the AI, ticked and stored in one go. A save works on the
// drafts ticked when it starts (the ticks are locked meanwhile); stored
// drafts leave the page, failed ones stay ticked for another try, and the
// page closes when every draft it was given has been stored.
class AiOnizlemeView : public QWidget
{
    Q_OBJECT
public:
    struct Girdi
    {
        QList<AiSoruTaslak> taslaklar;
        qint64 seviyeId = 0;
        qint64 dersId = 0;
        qint64 konuId = 0;
        SoruSahibi sahip;
        SoruKaynak kaynak = SoruKaynak::ai;
    };

    explicit AiOnizlemeView(Girdi girdi, QWidget *parent = nullptr);

    // The drafts still on the page (1-based numbers as first shown).
    QList<int> kalanlar() const;
    QSet<int> secili() const { return m_secili; }
    bool kaydediliyor() const { return m_kaydediliyor; }
    void hepsiniDegistir();
    void secimDegistir(int numara);
    QCoro::Task<> kaydet();

    // Pushes the page as a whole-window route; `closed` runs when it leaves.
    static void ac(Girdi girdi, std::function<void()> closed = {});

private:
    void yenidenCiz();

    Girdi m_girdi;
    QList<int> m_kalan; // indices into m_girdi.taslaklar
    QSet<int> m_secili;
    bool m_kaydediliyor = false;
    int m_kaydedilen = 0;
    int m_hedef = 0;
    QVBoxLayout *m_liste;
    QToolButton *m_hepsi;
    BusyButton *m_kaydet;
    class AppShell *m_shell;
};

Q_DECLARE_METATYPE(AiOnizlemeView::Girdi)
