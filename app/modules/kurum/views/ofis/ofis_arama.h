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

Q_SIGNALS:
    void ara(const QString &metin);

private:
    DebouncedSearch *m_gecikme = nullptr;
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
