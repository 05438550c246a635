#pragma once

#include "modules/bep/presentation/layouts/bep_sayfasi.h"

#include <memory>

class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;
class QTableView;

namespace bep {

class OgrenciController;
class OgrenciListeModeli;
struct Ogrenci;

// The student list: search, table (desktop) or cards, actions and delete.
class OgrenciListesi : public BepSayfasi
{
    Q_OBJECT
public:
    explicit OgrenciListesi(QWidget *parent = nullptr);
    // 0 spinner, 1 empty state, 2 cards, 3 table.
    int gorunum() const;
    OgrenciListeModeli *model() const { return m_model; }
    // Asks first, then deletes (the dialog names what goes with the student).
    void silOnay(const Ogrenci &ogrenci);
    void eylemMenusu(int satir, const QPoint &konum);

protected:
    void sinifDegisti() override;

private:
    void yenile();
    std::shared_ptr<OgrenciController> m_ogrenciler;
    OgrenciListeModeli *m_model;
    QStackedWidget *m_yigin;
    QListView *m_kartlar;
    QTableView *m_tablo;
    QLabel *m_toplam;
};

} // namespace bep
