#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

#include <QPointer>

#include <memory>

class KurumSubeController;
class OfisListeDialog;

// The institution's branches: a card per branch with its teacher, counts
// and buttons, the branch form, and the dialogs of what lies under a branch
// (its students, its classes and theirs, the teacher and the placements),
// declared on the back-office kit over the registered controller.
class KurumSubelerView : public OfisSayfaView
{
    Q_OBJECT
public:
    using ControllerPtr = std::shared_ptr<KurumSubeController>;
    // Where the dialogs open: the page, once it is made.
    using Pencere = std::shared_ptr<QPointer<QWidget>>;

    explicit KurumSubelerView(QWidget *parent = nullptr);

    static Ofis::Sayfa sayfa(ControllerPtr c, Pencere pencere);
    static Ofis::Kart subeKarti(const Json &sube);
    static Ofis::Kart sinifKarti(const Json &sinif);
    // A teacher's label: the name and " (subject)" when there is one.
    static QString ogretmenMetni(const Json &ogretmen);

    static OfisListeDialog *subeOgrencileriAc(ControllerPtr c, const Json &sube, QWidget *pencere);
    static OfisListeDialog *ogrenciAtaAc(ControllerPtr c, const Json &sube, QWidget *pencere);
    static OfisListeDialog *ogretmenAtaAc(ControllerPtr c, const Json &sube, QWidget *pencere);
    static OfisListeDialog *siniflarAc(ControllerPtr c, const Json &sube, QWidget *pencere);
    static OfisListeDialog *sinifOgrencileriAc(ControllerPtr c, const Json &sinif, qint64 subeId, QWidget *pencere);
    static OfisListeDialog *sinifaAtaAc(ControllerPtr c, const Json &sinif, qint64 subeId, QWidget *pencere);

private:
    KurumSubelerView(ControllerPtr c, Pencere pencere, QWidget *parent);
};
