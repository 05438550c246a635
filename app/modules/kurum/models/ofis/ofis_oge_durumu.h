#pragma once

#include "ofis_form.h"

#include <QList>
#include <QString>

// The items of a form's `Ofis::Ogeler` part as they are edited. Each item
// and each of its texts keeps an id for its life, so what edits it stays
// bound to it when others are removed or its kind changes.
class OgeDurumu
{
public:
    struct Alt
    {
        quint64 id = 0;
        QString metin;
    };
    struct Oge
    {
        quint64 id = 0;
        QString metin;
        QString tur;
        QList<Alt> altlar;
        // The texts of the part's own `alanlar`, in their order.
        QStringList degerler;
    };

    explicit OgeDurumu(Ofis::Ogeler tanim);

    const Ofis::Ogeler &tanim() const { return m_tanim; }
    const QList<Oge> &ogeler() const { return m_ogeler; }
    // The item of `id` and its place; null and -1 when it is gone.
    const Oge *bul(quint64 id) const;
    int sira(quint64 id) const;

    // A new item at the end: an empty text, the first kind and its empty texts.
    quint64 ekle();
    void sil(quint64 id);
    void metinYaz(quint64 id, const QString &metin);
    void turYaz(quint64 id, const QString &tur);
    // The text of the item's own field at place `alan`.
    void degerYaz(quint64 id, int alan, const QString &metin);
    // A new empty text at the item's end; 0 when the item is gone.
    quint64 altEkle(quint64 id);
    // Refused (false) while the item holds no more than its fewest texts.
    bool altSil(quint64 id, quint64 altId);
    void altYaz(quint64 id, quint64 altId, const QString &metin);
    // Its texts are edited while its kind asks for them; they are kept and
    // sent whatever the kind.
    bool altlarGorunur(const Oge &oge) const;
    bool altSilinebilir(const Oge &oge) const;

    // The "Uyarı" text of the first own field that does not read ("KPI 2:
    // Hedef okunamadı: ..."); empty when all read.
    QString uyari() const;
    // The items as the body carries them.
    Json json() const;

private:
    Oge *degisecek(quint64 id);

    Ofis::Ogeler m_tanim;
    QList<Oge> m_ogeler;
    quint64 m_sonId = 0;
};
