#pragma once

#include <QHash>
#include <QWidget>

class OgeDurumu;
class QLabel;
class QVBoxLayout;

// The editor of a form's `Ofis::Ogeler` part over its `OgeDurumu`: the
// heading with the add button, then a card per item (its place, a remove
// button, its text, its own fields side by side, its kind and, while the kind asks for them, its texts
// with their remove buttons and an add button). Typing only writes into the
// state; adding or removing a text redraws that item's texts alone, and
// removing an item renumbers the cards after it.
class OfisOgelerAlani : public QWidget
{
    Q_OBJECT
public:
    OfisOgelerAlani(OgeDurumu &durum, QWidget *parent = nullptr);

    // The card of the item `id`; null when it is gone.
    QWidget *kart(quint64 id) const { return m_kartlar.value(id); }
    void ekle();
    void sil(quint64 id);

private:
    void kartKur(quint64 id);
    QLabel *ogeBasligiKur(QWidget *kart, QVBoxLayout *v, quint64 id);
    void ogeAlanlariKur(QWidget *kart, QVBoxLayout *v, quint64 id);
    QWidget *ogeTuruKur(QWidget *kart, QVBoxLayout *v, quint64 id);
    // The item's texts drawn again (added, removed, shown or hidden by its kind).
    void altlariKur(quint64 id);
    void numarala();

    OgeDurumu &m_durum;
    QVBoxLayout *m_liste = nullptr;
    QHash<quint64, QWidget *> m_kartlar;
    QHash<quint64, QWidget *> m_altAlanlari;
    QHash<quint64, QLabel *> m_basliklar;
};
