#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

#include <QPointer>

#include <memory>

class OfisListeDialog;

// The institution's education plans: the overall progress, the plans by
// class and term with their ratio, and a plan's topics ticked in its sheet.
class KurumEgitimPlanView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumEgitimPlanView(QWidget *parent = nullptr);
    // The page as data; `ac` opens a plan's topic sheet.
    static Ofis::Sayfa sayfa(std::function<void(KurumListeController &c, const Json &plan)> ac);
    static Ofis::Kart planKarti(const Json &plan);
    // The ratio's colour: green from 0.8, orange from 0.5, red below.
    static QColor oranRengi(double oran);
    // The subject's colour by parts of its simply lower-cased name.
    static QColor dersRengi(const QString &ders);
    // A plan's done share of its topics; 0 without topics.
    static double oran(const Json &plan);
    // A plan's topics, read as the dialog opens: a tick marks a topic done
    // or not at once; a success closes the dialog and the page loads again,
    // a refusal says "Hata" and puts the tick back. One tick at a time.
    static OfisListeDialog *konulariAc(std::shared_ptr<KurumListeController> c, const Json &plan, QWidget *pencere);
    static Ofis::Kart konuKarti(const Json &konu);

private:
    KurumEgitimPlanView(std::shared_ptr<QPointer<KurumEgitimPlanView>> hedef, QWidget *parent);
};
