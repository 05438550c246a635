#pragma once

#include "ofis_sayfa.h"

#include "core/rx.h"

#include <QObject>

// The state of one shown record page: its lists and maps, filters, day and
// loading flag. Only the newest load's replies apply; a failed first load is
// the failure state with the reply's message, a failed reload keeps the rows
// and says "Hata". Nothing applies once the state is gone.
namespace Ofis {

class SayfaDurumu : public QObject
{
    Q_OBJECT
public:
    SayfaDurumu(Sayfa sayfa, qint64 kurumId, QObject *parent = nullptr);

    const Sayfa &sayfa() const { return m_sayfa; }
    qint64 kurumId() const { return m_kurumId; }

    Rx<bool> yukleniyor{true};
    // The failed first load's message; empty once anything was loaded.
    Rx<QString> hata;

    const QList<Json> &liste(const QString &ad) const;
    const Json &harita(const QString &ad) const;
    QString ozetDegeri(const OzetKart &kart) const;
    QString secim(const QString &filtre) const { return m_baglam.secimler.value(filtre, kTumu); }
    const Baglam &baglam() const { return m_baglam; }

    // Chooses a filter value (the chosen one too) and loads again.
    void sec(const QString &filtre, const QString &deger);
    // A count card: its value, or "Tümü" when it is already chosen.
    void ozetSec(const OzetKart &kart);
    void gunGit(int gun);
    void bugun();

    QCoro::Task<> yukle();
    // Sends a form's fields: true only on a confirmed success, which says
    // "Başarılı" with the form's text and loads again; otherwise "Hata" with
    // the reply's message.
    QCoro::Task<bool> gonder(const QString &form, Json alanlar);
    // A row action, sent at once.
    QCoro::Task<bool> eylem(const QString &ad, Json satir);
    // The same, asked first through the notifier when the action has a question.
    void eylemSor(const QString &ad, const Json &satir);

    // Snackbars in the page's style.
    void bildir(const QString &baslik, const QString &mesaj) const;

Q_SIGNALS:
    // Lists or maps were replaced.
    void degisti();

private:
    QCoro::Task<bool> yaz(const Yazma &istek, Json govde, QString basari);
    void bosalt();

    Sayfa m_sayfa;
    qint64 m_kurumId;
    Baglam m_baglam;
    QHash<QString, QList<Json>> m_listeler;
    QHash<QString, Json> m_haritalar;
    quint64 m_nesil = 0;
    bool m_yuklendi = false;
};

} // namespace Ofis
