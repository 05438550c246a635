/*
 * Sends the form: onayla for the whole input, kendiDugmesiKur for a button that sends one field's
 * value alone. Both mark their button busy, await a task that yields a bool and emit gonderildi
 * only on true, which closes an OfisFormDialog. The panel can be destroyed during the wait, so
 * both coroutines check a QPointer before touching it.
 */
#include "ofis_form_paneli.h"

#include "core/guarded.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "modules/kurum/models/ofis/ofis_oge_durumu.h"
#include "widgets/busy_button.h"
#include "widgets/icons/icons.h"
#include "widgets/role_color_scheme.h"

#include <QPointer>

using namespace Ofis;

void OfisFormPaneli::onayla()
{
    if (m_onay->isBusy() || !m_gonderen || m_form.onay.isEmpty())
        return;
    Okunan o = oku(m_form, m_girdi, m_acilan);
    // Items are checked only after the fields have passed; a failure replaces the whole result, so
    // the empty govde leads to the shared warning below.
    if (o.govde && m_ogeDurumu) {
        if (m_ogeDurumu->ogeler().size() < m_form.ogeler.enAz)
            o = {std::nullopt, m_form.ogeler.enAzMetni};
        else if (const QString uyari = m_ogeDurumu->uyari(); !uyari.isEmpty())
            o = {std::nullopt, uyari};
        else
            (*o.govde)[m_form.ogeler.anahtar.toStdString()] = m_ogeDurumu->json();
    }
    if (!o.govde) {
        OfisBildirim::uyari(o.uyari, m_form.uyariUstte ? OfisBildirim::Yer::ust : OfisBildirim::Yer::alt, o.baslik);
        return;
    }
    m_onay->setBusy(true);
    QPointer<OfisFormPaneli> self(this);
    const Gonderen gonderen = m_gonderen;
    // Values go in as parameters, since a coroutine copies those into its frame, while captures
    // would die with the temporary lambda during a suspension.
    Guarded::start([](QPointer<OfisFormPaneli> self, Gonderen gonderen, Json govde) -> QCoro::Task<> {
        auto is = gonderen(std::move(govde));
        const bool ok = co_await std::move(is);
        if (!self)
            co_return;
        self->m_onay->setBusy(false);
        // Needs the busy state cleared first, as onayDurumu returns early while the button is
        // busy.
        self->onayDurumu();
        if (ok) {
            // What was saved is what the form now holds.
            self->m_acilan = self->m_girdi;
            Q_EMIT self->gonderildi();
        }
    }(self, gonderen, *o.govde));
}

BusyButton *OfisFormPaneli::kendiDugmesiKur(const Alan &a, QWidget *parent)
{
    const Alan::KendiDugmesi &d = *a.kendiDugmesi;
    auto *b = new BusyButton(Icons::icon(d.ikon, Qt::white), d.etiket, parent);
    b->setObjectName(QStringLiteral("kendiDugmesi_") + a.anahtar);
    b->setSolidColor(d.renk.isValid() ? d.renk : RoleColorScheme::of(UserRole::kurum).primary, 38);
    b->setAutoDefault(false);
    const QString key = a.anahtar;
    const auto gonder = d.gonder;
    connect(b, &QPushButton::clicked, this, [this, b, key, gonder] {
        if (b->isBusy())
            return;
        b->setBusy(true);
        const QPointer<OfisFormPaneli> self(this);
        const QPointer<BusyButton> dugme(b);
        Guarded::start([](QPointer<OfisFormPaneli> self, QPointer<BusyButton> dugme,
                          QCoro::Task<bool> is) -> QCoro::Task<> {
            const bool ok = co_await std::move(is);
            // Button and panel are tested separately, as either may be gone by now.
            if (dugme)
                dugme->setBusy(false);
            if (self && ok)
                Q_EMIT self->gonderildi();
        }(self, dugme, gonder(m_girdi.value(key))));
    });
    return b;
}
