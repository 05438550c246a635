#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KodTablosu;

namespace KurumYonetim {

// The manager's documents in a tree of folders: the totals, the search run
// on Enter and on clearing, the folder path bar, the folders then the
// documents of the folder shown, and the new-folder form.
class KurumBelgeView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumBelgeView(QWidget *parent = nullptr);
    // The folders entered from the top down to the one shown.
    using Yol = std::shared_ptr<QList<Json>>;
    static Ofis::Sayfa sayfa(Yol yol);
    // An extension's icon and colour, compared whole in lower case.
    static const KodTablosu &uzantilar();
    static Ofis::Kart kart(const Json &satir);
    // The folder shown becomes `hedef` of the path (-1: the top level) or a
    // folder entered below it; the list reloads for it.
    static void klasoreGit(KurumListeController &c, const Yol &yol, qsizetype hedef);
    static void klasoreGir(KurumListeController &c, const Yol &yol, const Json &klasor);
    const Yol &yol() const { return m_yol; }

private:
    KurumBelgeView(Yol yol, QWidget *parent);
    Yol m_yol;
};

} // namespace KurumYonetim
