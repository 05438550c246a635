#pragma once

#include "widgets/icons/icons.h"

#include <QAbstractListModel>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QListView;
class QStackedWidget;

namespace bep {

namespace ui {
class IkonButon;
}

// One column of the goal pool: a header band, the rows and an empty text.
class HavuzKolonu : public QWidget
{
    Q_OBJECT
public:
    struct Satir
    {
        qint64 id = 0;
        QString metin;
    };

    HavuzKolonu(const QString &baslik,
                const IconGlyph &ikon,
                const IconGlyph &satirIkonu,
                bool vurgulanir,
                QWidget *parent = nullptr);

    void setSatirlar(const QList<Satir> &satirlar,
                     std::optional<qint64> secili,
                     const QString &bosMetin);
    void setEklenebilir(bool acik);
    bool eklenebilir() const;
    int satirSayisi() const;
    QString bosMetni() const;
    const Satir &satir(int i) const { return m_satirlar.at(i); }
    std::optional<qint64> secili() const { return m_secili; }
    QListView *liste() const { return m_liste; }

    // Test hooks: the same as a tap on the row or its bin.
    void satiraDokun(int i);
    void silDokun(int i);

Q_SIGNALS:
    void eklemeIstendi();
    void secildi(qint64 id);
    void silmeIstendi(qint64 id, QString metin);

private:
    friend class HavuzDelegesi;
    class Model;
    QList<Satir> m_satirlar;
    std::optional<qint64> m_secili;
    IconGlyph m_satirIkonu;
    bool m_vurgulanir;
    Model *m_model;
    QListView *m_liste;
    QLabel *m_bos;
    QStackedWidget *m_yigin;
    ui::IkonButon *m_ekle;
};

} // namespace bep
