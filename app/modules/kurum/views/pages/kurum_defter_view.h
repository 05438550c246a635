#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KurumDefterController;

// A month's ledger page (income or expense) over its controller: the
// banner with the total, the two figures, the month, the search and the
// category chips, the distribution by category and the entries; adding in
// a form, deleting by swipe, the menu or Delete after a question, and the
// CSV copy.
class KurumDefterView : public OfisSayfaView
{
    Q_OBJECT
public:
    struct Ayar
    {
        QString baslik;      // "Gelir Yönetimi"
        QString ad;          // "Gelir"
        QString ozetBasligi; // "Gelir Özeti"
        IconGlyph ozetIkonu;
        QList<QColor> gradyan;
        QColor renk;         // the figures, the button, the tiles
        QColor ikinciRenk;   // "Kayıt Sayısı"
        IconGlyph satirIkonu;
        IconGlyph ekleIkonu;
        bool pozitif = true;
        int donguBaslangici = 0;
        QString aramaIpucu;
        QList<std::string> aramaAlanlari;
        QString bosMetin;
        QString ilkKategori;
    };

    KurumDefterView(std::shared_ptr<KurumDefterController> c, const Ayar &ayar, QWidget *parent = nullptr);

    static Ofis::Sayfa sayfa(const std::shared_ptr<KurumDefterController> &c, const Ayar &ayar);
    static Ofis::Kart kart(const KurumDefterController &c, const Ayar &ayar, const Json &satir);
    static Ofis::Form ekleFormu(const KurumDefterController &c, const Ayar &ayar);
    // "Kopyalandı": the CSV of every loaded entry on the clipboard.
    static void csvKopyala(const KurumDefterController &c);
};

class KurumGelirView : public KurumDefterView
{
    Q_OBJECT
public:
    explicit KurumGelirView(QWidget *parent = nullptr);
    static const Ayar &ayar();
};

class KurumGiderView : public KurumDefterView
{
    Q_OBJECT
public:
    explicit KurumGiderView(QWidget *parent = nullptr);
    static const Ayar &ayar();
};
