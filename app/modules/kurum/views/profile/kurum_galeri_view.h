#pragma once

#include "modules/kurum/controllers/kurum_detay_controller.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class KurumListeController;
class OfisKartListesi;
class OfisKartModel;
class OfisSayfaView;
namespace Ofis {
struct Sayfa;
}

// The institution's photo gallery over the detail controller, declared on
// the kit: the upload area (busy while any upload runs), the photos as
// tiles in 3 columns (the profile's tab: 4 when wide) or the empty text,
// the detail dialog with "Kapak Yap" and "Sil", and the delete question.
// As the page it has its frame and its header card with the count; as the
// tab the count stands in the upload area.
class KurumGaleriView : public QWidget
{
    Q_OBJECT
public:
    using Yer = KurumDetayController::Yer;

    explicit KurumGaleriView(Yer yer = Yer::sayfa, QWidget *parent = nullptr);
    ~KurumGaleriView() override;

    KurumDetayController *controller() const { return m_c.get(); }
    OfisSayfaView *sayfaView() const { return m_sayfa; }
    OfisKartModel *model() const;
    OfisKartListesi *izgara() const;
    // The profile's wide layout: 4 columns in the tab.
    void setGenis(bool genis);
    // The upload sheet; nothing while an upload runs.
    void yuklemeAc();
    // The photo's dialog, and the question before its deletion.
    void detayAc(int row);
    void silSor(qint64 id);

private:
    Ofis::Sayfa sayfa();
    void kur();
    void goster();
    // The photo's place in the list; -1 when it is not there.
    int satirNo(qint64 id) const;

    std::shared_ptr<KurumDetayController> m_c;
    // The page's list: the detail controller's photos as rows.
    std::shared_ptr<KurumListeController> m_pc;
    Yer m_yer;
    bool m_genis = false;
    QPointer<OfisSayfaView> m_sayfa;
};
