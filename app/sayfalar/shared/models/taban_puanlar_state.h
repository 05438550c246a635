#pragma once

#include "services/yokatlas_program.h"

#include <QCoroTask>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// The programme search: fields, filters, the current page of matches, the
// suggestion lists and the comparison selection. Lives as long as its page.
class TabanPuanlarState : public QObject
{
    Q_OBJECT
public:
    static constexpr int sayfaBoyu = 30;
    static constexpr int maxSecim = 4;
    static constexpr int maxOneri = 8;

    explicit TabanPuanlarState(QObject *parent = nullptr);

    // Search fields and filters (empty = all); read when a search starts.
    QString programMetni;
    QString universiteMetni;
    QString puanTuru;
    QString sehir;
    QString universiteTuru;
    QString ucretBurs;
    QString ogretimTuru;
    QString minSiraMetni;
    QString maxSiraMetni;
    bool onlisans = false;

    const QList<YokatlasProgram> &sonuclar() const { return m_sonuclar; }
    qint64 toplam() const { return m_toplam; }
    bool yukleniyor() const { return m_yukleniyor; }
    bool arandi() const { return m_arandi; }
    const std::optional<QString> &hata() const { return m_hata; }
    int mevcutSayfa() const { return m_sayfa; }
    // Grows with every answer applied.
    int revizyon() const { return m_revizyon; }
    int sayfaSayisi() const;

    // Starts a search on a worker thread; the answer arrives on a later turn
    // of the event loop. Only the answer of the latest search is applied.
    void ara(bool yeniArama = true);
    void sayfayaGit(int sayfa);
    void filtreleriSifirla();
    void setOnlisans(bool onlisans);
    // Any of the five choice filters set (the ranking range does not count).
    bool filtreAktif() const;
    YokatlasAramaParams params() const;

    // Suggestion sources, read once.
    void oneriListeleriniYukle();
    const QStringList &programOnerileri() const { return m_programOnerileri; }
    const QStringList &universiteOnerileri() const { return m_universiteOnerileri; }
    bool programOnerileriGoster() const { return m_programOneriGoster; }
    bool universiteOnerileriGoster() const { return m_universiteOneriGoster; }
    void programMetniDegisti(const QString &text);
    void universiteMetniDegisti(const QString &text);
    void programOnerileriniGizle();
    void universiteOnerileriniGizle();
    // The first `limit` names whose simple lower case contains the query.
    static QStringList
    oneriler(const QStringList &kaynak, const QString &text, int limit = maxOneri);

    // Comparison selection: kept across pages, searches and the reset.
    bool seciliMi(const QString &yopKodu) const;
    void secimDegistir(const YokatlasProgram &program);
    void secimiTemizle();
    int secimSayisi() const { return int(m_secim.size()); }
    // The selected programmes in the order they were chosen.
    const QList<YokatlasProgram> &secilenler() const { return m_secim; }

    // The page numbers (from 0) of the numbered squares of the page strip.
    static QList<int> sayfaKareleri(int mevcut, int sayfaSayisi);

Q_SIGNALS:
    void changed();
    void suggestionsChanged();

private:
    QCoro::Task<> uygula(YokatlasAramaParams params, bool onlisans, int istek);
    QCoro::Task<> oneriKaynaklari();

    QList<YokatlasProgram> m_sonuclar;
    qint64 m_toplam = 0;
    bool m_yukleniyor = false;
    bool m_arandi = false;
    std::optional<QString> m_hata;
    int m_sayfa = 0;
    int m_revizyon = 0;
    int m_istek = 0; // the latest search started
    QStringList m_programAdlari;
    QStringList m_universiteAdlari;
    QStringList m_programLower;
    QStringList m_universiteLower;
    QStringList m_programOnerileri;
    QStringList m_universiteOnerileri;
    bool m_programOneriGoster = false;
    bool m_universiteOneriGoster = false;
    QList<YokatlasProgram> m_secim;
};
