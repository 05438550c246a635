#pragma once

#include "modules/kurum/controllers/kurum_toplu_bildirim_controller.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class AppShell;
class DecoratedBox;
class QHBoxLayout;
class QVBoxLayout;
class OfisIkiPanel;
class OfisKartListesi;
class OfisKartModel;
class OfisModulView;
class OfisSayfaView;
class QLabel;
class QPlainTextEdit;

// The institution's notification centre (page 26): a module of five tabs
// under a header with the audience and sendings pills. The composition,
// lists and filters live in the controller; a tab's body is made when shown.
class KurumTopluBildirimView : public QWidget
{
    Q_OBJECT
public:
    explicit KurumTopluBildirimView(QWidget *parent = nullptr);

    KurumTopluBildirimController *controller() const { return m_c.get(); }
    AppShell *shell() const { return m_shell; }
    OfisModulView *modul() const { return m_modul; }
    // The send tab's panes, message field and the history's cards, while
    // their tab is shown (tests).
    OfisIkiPanel *paneller() const;
    QPlainTextEdit *mesajAlani() const;
    OfisKartModel *gecmisModeli() const;
    OfisKartListesi *gecmisKartlari() const;
    OfisKartModel *sablonModeli() const;
    OfisKartListesi *sablonKartlari() const;

    // The six ready-made templates, in their order.
    static QList<Json> hazirSablonlar();
    // The preview's text: the placeholders filled for the sample recipient.
    static QString onizlemeMetni(const QString &metin, const QString &kurumAdi, const QDateTime &an);

    static IconGlyph kanalIkonu(const QString &kanal);
    // A card of the page and its column; a card's heading row with its icon plate.
    static DecoratedBox *kart(QWidget *parent, QVBoxLayout **col);
    static QHBoxLayout *kartBasligi(const IconGlyph &ikon, const QString &metin, QWidget *parent, QVBoxLayout *col);

    // A provider's icon by its code and its colour ("#RRGGBB", else the green).
    static IconGlyph providerIkonu(const QString &kod);
    static QColor providerRengi(const Json &provider);
    // The chosen provider's credentials as a form; none when it is not listed.
    static std::optional<Ofis::Form> kimlikFormu(const KurumTopluBildirimController &c);
    // The search's pause before it asks (tests shorten it).
    void setAramaGecikmesi(int ms) { m_aramaGecikmesi = ms; }

    void onizle();
    void sablonKaydetDialogu();
    void zamanlamaSec();
    void raporAc(qint64 id);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *gonderimSekmesi();
    QWidget *formKarti(QWidget *parent);
    QWidget *dagilimKarti(QWidget *parent);
    QWidget *sablonSekmesi();
    QWidget *gecmisSekmesi();
    QWidget *bireyselSekmesi();
    QWidget *ayarSekmesi();
    static Ofis::Kart providerKarti(const Json &provider, const QString &secili);
    // The history's card from its row.
    static Ofis::Kart gecmisKarti(const Json &satir);
    static Ofis::Kart hazirSablonKarti(const Json &satir);
    static Ofis::Kart ozelSablonKarti(const Json &satir);
    static inline const QString kHazirSablonlar = QStringLiteral("hazirSablonlar");

    std::shared_ptr<KurumTopluBildirimController> m_c;
    AppShell *m_shell = nullptr;
    OfisModulView *m_modul = nullptr;
    QPointer<OfisIkiPanel> m_paneller;
    QPointer<QPlainTextEdit> m_mesaj;
    QPointer<OfisSayfaView> m_gecmisSayfasi;
    int m_aramaGecikmesi = 300;
};
