#pragma once

#include "modules/kurum/models/ofis/ofis_sayfa.h"

#include <QLineEdit>

class DebouncedSearch;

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
