#pragma once

#include "modules/kurum/models/ofis/ofis_sayfa.h"

#include <QLineEdit>

class DebouncedSearch;
struct OfisSayfaBaglami;

// The page's search field over its `Ofis::Arama`: it says the text to search
// 300 ms (or as declared) after typing pauses, or on Enter and on clearing.
class OfisArama : public QLineEdit
{
    Q_OBJECT
public:
    explicit OfisArama(const Ofis::Arama &arama, QWidget *parent = nullptr);

    // A search waits for typing to pause.
    bool bekliyor() const;
    // The count on the badge at the field's end (declared by `Arama::rozet`).
    void setRozetSayisi(qint64 sayi);
    QString rozetMetni() const;

Q_SIGNALS:
    void ara(const QString &metin);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    DebouncedSearch *m_gecikme = nullptr;
    class Rozet;
    Rozet *m_rozet = nullptr;
};

// The searched text of the loaded rows, lower-cased once per load, so that a
// keystroke only compares.
class OfisAramaDizini
{
public:
    void kur(const QList<Json> &satirlar, const QList<std::string> &alanlar);
    // Row `i` holds `aranan` (made by `kucuk`; empty: every row does).
    bool uyar(qsizetype i, const QString &aranan) const;
    // The text as matched: trimmed, simple Turkish lower case.
    static QString kucuk(const QString &metin);

private:
    QStringList m_metinler;
};

// A page's search (`Sayfa::arama`) and the rows it shows: the shown list as
// loaded (or worked out), indexed once, narrowed by the search text and the
// local filters into the page's model.
class OfisSayfaAramasi
{
public:
    explicit OfisSayfaAramasi(OfisSayfaBaglami &b)
        : m_b(b)
    {}

    // The search field in its margins.
    QWidget *kur(QWidget *parent);
    OfisArama *alan() const { return m_arama; }
    // The shown list changed: its search text is made once, then `suz`.
    void satirlariKoy();
    // The loaded rows narrowed by the search text and the local filters.
    void suz();
    const QString &gosterilen() const { return m_gosterilen; }
    const QList<Json> &kaynak() const { return m_kaynak; }
    const QString &aranan() const { return m_aranan; }

private:
    OfisSayfaBaglami &m_b;
    OfisArama *m_arama = nullptr;
    OfisAramaDizini m_dizin;
    QString m_aranan; // lower-cased
    QString m_gosterilen;
    int m_grupSekmesi = -1; // the tab whose grouping the cards follow
    QList<Json> m_kaynak;   // the shown list as loaded
};
