#pragma once

#include "modules/kurum/controllers/kurum_toplu_bildirim_controller.h"

#include <QPointer>
#include <QSet>
#include <QWidget>

#include <memory>

class AppShell;
class DecoratedBox;
class QHBoxLayout;
class QVBoxLayout;
class OfisIkiPanel;
class OfisKartListesi;
class OfisKartModel;
class QLabel;
class QPlainTextEdit;
class QStackedWidget;
class QTabBar;

// The institution's notification centre (page 26): a header with the
// audience and sendings pills, five tabs in the frame's tab slot, and the
// tab shown. The composition, lists and filters live in the controller.
class KurumTopluBildirimView : public QWidget
{
    Q_OBJECT
public:
    explicit KurumTopluBildirimView(QWidget *parent = nullptr);

    KurumTopluBildirimController *controller() const { return m_c.get(); }
    AppShell *shell() const { return m_shell; }
    QTabBar *sekmeler() const { return m_sekmeler; }
    QStackedWidget *govde() const { return m_govde; }
    // The send tab's panes, message field and the history's cards (tests).
    OfisIkiPanel *paneller() const { return m_paneller; }
    QPlainTextEdit *mesajAlani() const { return m_mesaj; }
    OfisKartModel *gecmisModeli() const { return m_gecmisModeli; }
    OfisKartListesi *gecmisKartlari() const { return m_gecmisKartlari; }
    OfisKartModel *sablonModeli() const { return m_sablonModeli; }
    OfisKartListesi *sablonKartlari() const { return m_sablonKartlari; }

    // The six ready-made templates, in their order.
    static QList<Json> hazirSablonlar();
    // The preview's text: the placeholders filled for the sample recipient.
    static QString onizlemeMetni(const QString &metin, const QString &kurumAdi, const QDateTime &an);

    static IconGlyph kanalIkonu(const QString &kanal);
    // A card of the page and its column; a card's heading row with its icon plate.
    static DecoratedBox *kart(QWidget *parent, QVBoxLayout **col);
    static QHBoxLayout *kartBasligi(const IconGlyph &ikon, const QString &metin, QWidget *parent, QVBoxLayout *col);

    void onizle();
    void sablonKaydetDialogu();
    void zamanlamaSec();
    void raporAc(qint64 id);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *baslik(QWidget *parent);
    QWidget *gonderimSekmesi();
    QWidget *formKarti(QWidget *parent);
    QWidget *dagilimKarti(QWidget *parent);
    QWidget *sablonSekmesi();
    QWidget *gecmisSekmesi();
    QWidget *yakindaSekmesi(const QString &metin);
    void sekmeGoster();
    // The history's card from its row.
    static Ofis::Kart gecmisKarti(const Json &satir);
    void gecmisEylemi(int row, const QString &eylem);
    void sablonEylemi(int row, const QString &eylem);

    std::shared_ptr<KurumTopluBildirimController> m_c;
    AppShell *m_shell = nullptr;
    QTabBar *m_sekmeler = nullptr;
    QStackedWidget *m_govde = nullptr;
    OfisIkiPanel *m_paneller = nullptr;
    QPlainTextEdit *m_mesaj = nullptr;
    OfisKartModel *m_gecmisModeli = nullptr;
    OfisKartListesi *m_gecmisKartlari = nullptr;
    OfisKartModel *m_sablonModeli = nullptr;
    OfisKartListesi *m_sablonKartlari = nullptr;
    OfisKartModel *m_hazirModeli = nullptr;
    QSet<int> m_kurulan{0}; // the tabs made so far
};
