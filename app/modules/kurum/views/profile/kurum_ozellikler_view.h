#pragma once

#include "modules/kurum/controllers/kurum_detay_controller.h"
#include "modules/kurum/models/ofis/ofis_deger.h"

#include <QHash>
#include <QWidget>

#include <memory>

class BusyButton;
class OfisDegerBolumleri;
class OfisOranKarti;
class QStackedWidget;
class QVBoxLayout;

// The institution's features over the detail controller, by category. The
// profile's tab shows a square with the count of features in use and a
// switch per feature; the page (18) shows the share in a coloured ring,
// tinted category strips with their counts, and edits each feature by its
// data type (a switch, an option, a text sent on Enter). A reload redraws
// only the rows whose feature changed; text typed and not sent stays.
class KurumOzelliklerView : public QWidget
{
    Q_OBJECT
public:
    using Yer = KurumDetayController::Yer;

    explicit KurumOzelliklerView(Yer yer = Yer::sayfa, QWidget *parent = nullptr);

    KurumDetayController *controller() const { return m_c.get(); }
    // The row of the feature `kod`; null when none shows.
    QWidget *satir(const QString &kod) const;
    BusyButton *kaydetDugmesi() const { return m_kaydet; }
    // The profile's wide layout (the tab's side margins).
    void setGenis(bool genis);

private:
    void goster();
    // The feature as the kit's row edits it, in the colour of its section.
    Ofis::DegerSatiri degerSatiri(const KurumOzellikModel &o, const QColor &renk) const;

    std::shared_ptr<KurumDetayController> m_c;
    Yer m_yer;
    QWidget *m_sutun = nullptr;
    QStackedWidget *m_yigin = nullptr; // the spinner or the content
    OfisDegerBolumleri *m_bolumler = nullptr;
    OfisOranKarti *m_durum = nullptr;
    BusyButton *m_kaydet = nullptr;
};
