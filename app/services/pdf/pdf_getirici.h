#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>

class QNetworkReply;
class QTimer;

// One stored PDF fetched with a plain GET (no identity headers, no retry):
// the body is kept in memory up to a cap, a silent server is given up after
// the time-out, and only a 200 answer (whose body begins with "%PDF-" when
// asked) counts. Progress is reported while the body arrives.
class PdfGetirici : public QObject
{
    Q_OBJECT
public:
    enum class Hata { yok, adres, durum, ag, zamanAsimi, buyuk, pdfDegil };
    struct Sonuc
    {
        Hata hata = Hata::yok;
        int durum = 0;       // HTTP status, 0 when none arrived
        QString ayrinti;     // the network's text of an `ag` failure
        QByteArray govde;
        bool tamam() const { return hata == Hata::yok; }
    };

    explicit PdfGetirici(QObject *parent = nullptr);
    ~PdfGetirici() override;

    // How long the server may stay silent (tests shorten it).
    std::chrono::milliseconds zamanAsimi{60000};
    qint64 sinir;
    bool pdfDenetle = true;

    // Starts the fetch (a running one is dropped); `bitti` follows once.
    void getir(const QUrl &adres);
    void iptal();
    bool calisiyor() const { return !m_yanit.isNull(); }

    // "%PDF-" at the start.
    static bool pdfMi(const QByteArray &govde);
    // Writes `govde` to `yol` in one step (nothing is left of a failed
    // write); the error text, empty on success.
    static QString yaz(const QString &yol, const QByteArray &govde);

Q_SIGNALS:
    void ilerleme(qint64 alinan, qint64 toplam); // toplam 0: unknown
    void bitti(const PdfGetirici::Sonuc &sonuc);

private:
    void bit(Sonuc s);

    QPointer<QNetworkReply> m_yanit;
    QTimer *m_sessizlik = nullptr;
    QByteArray m_alinan;
    qint64 m_toplam = 0;
    bool m_suresiDoldu = false;
    bool m_buyuk = false;
};
