#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

#include <QPointer>

#include <memory>

class KodTablosu;
class OfisListeDialog;

namespace KurumYonetim {

// The institution's surveys: a card per survey with its audience, its
// participants and whether it is anonymous, and each survey's results as
// answer counts and shares per question.
class KurumAnketView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumAnketView(QWidget *parent = nullptr);
    // The page as data; `ac` opens a survey's results.
    static Ofis::Sayfa sayfa(std::function<void(KurumListeController &c, const Json &anket)> ac);
    static const KodTablosu &hedefKitleler();
    static Ofis::Kart kart(const Json &anket);
    // The create form: title, description, audience and the anonymous
    // switch, then the questions; no title or no question is refused.
    static Ofis::Form olusturmaFormu();
    // The results' rows: one per answer, each carrying its question's text
    // and place (`_soru`, `_sira`) and its share of the participants (`_oran`).
    static QList<Json> sonucSatirlari(const QList<Json> &sonuclar, qint64 katilimci);
    static Ofis::Kart sonucKarti(const Json &cevap);
    // Asks the survey's results; only a success opens their dialog, over
    // `pencere`. A row without a whole-number id asks nothing.
    static QCoro::Task<OfisListeDialog *> sonuclariAc(std::shared_ptr<KurumListeController> c, Json anket,
                                                     QPointer<QWidget> pencere);

private:
    KurumAnketView(std::shared_ptr<QPointer<KurumAnketView>> hedef, QWidget *parent);
};

} // namespace KurumYonetim
