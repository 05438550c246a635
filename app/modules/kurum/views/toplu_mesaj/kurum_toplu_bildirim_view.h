#pragma once

#include "modules/kurum/controllers/kurum_toplu_bildirim_controller.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class AppShell;
class OfisKartListesi;
class OfisKartModel;
class OfisModulView;
class OfisSayfaView;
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
    // The send tab's message field and the history's cards, while their tab
    // is shown (tests).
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

    // A provider's icon by its code and its colour ("#RRGGBB", else the green).
    static IconGlyph providerIkonu(const QString &kod);
    static QColor providerRengi(const Json &provider);
    // The chosen provider's credentials as a form; none when it is not listed.
    static std::optional<Ofis::Form> kimlikFormu(const KurumTopluBildirimController &c);
    // The search's pause before it asks (tests shorten it).
    void setAramaGecikmesi(int ms) { m_aramaGecikmesi = ms; }

    void raporAc(qint64 id);

private:
    QWidget *gonderimSekmesi(QWidget *parent);
    QWidget *sablonSekmesi(QWidget *parent);
    QWidget *gecmisSekmesi(QWidget *parent);
    QWidget *bireyselSekmesi(QWidget *parent);
    QWidget *ayarSekmesi(QWidget *parent);
    static inline const QString kHazirSablonlar = QStringLiteral("hazirSablonlar");

    std::shared_ptr<KurumTopluBildirimController> m_c;
    AppShell *m_shell = nullptr;
    OfisModulView *m_modul = nullptr;
    QPointer<OfisSayfaView> m_gecmisSayfasi;
    int m_aramaGecikmesi = 300;
};
