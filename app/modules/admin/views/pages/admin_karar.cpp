/*
 * Starts approvals and rejections on the controller, with Tur choosing between the counsellor and
 * the expertise call. onayla launches an approval at once and returns without waiting, while sor
 * only prepares two actions and hands them to a dialog, which supplies the note.
 */
#include "admin_karar.h"

#include "onay_red_dialog.h"

#include "core/guarded.h"
#include "modules/admin/controllers/admin_dashboard_controller.h"

namespace AdminKarar {

namespace {
// The parameters are taken by value because a coroutine keeps them in its frame: references could
// dangle after onayla returns, while the approval is still suspended.
QCoro::Task<> onaylaVeBildir(std::shared_ptr<AdminDashboardController> c,
                             Tur tur,
                             qint64 id,
                             std::function<void()> bitti)
{
    if (tur == Tur::danisman)
        co_await c->approveDanisman(id);
    else
        co_await c->approveUzmanlik(id);
    if (bitti)
        bitti();
}
} // namespace

void onayla(const std::shared_ptr<AdminDashboardController> &ctrl,
            Tur tur,
            qint64 id,
            std::function<void()> bitti)
{
    Guarded::start(onaylaVeBildir(ctrl, tur, id, std::move(bitti)));
}

void sor(QWidget *parent,
         const std::shared_ptr<AdminDashboardController> &ctrl,
         Tur tur,
         qint64 id,
         const QString &title,
         const QString &message)
{
    const bool danisman = tur == Tur::danisman;
    OnayRedDialog::Action approve = [ctrl, id, danisman](QString note) {
        return danisman ? ctrl->approveDanisman(id, note) : ctrl->approveUzmanlik(id, note);
    };
    OnayRedDialog::Action reject = [ctrl, id, danisman](QString note) {
        return danisman ? ctrl->rejectDanisman(id, note) : ctrl->rejectUzmanlik(id, note);
    };
    OnayRedDialog::show(parent, title, message, std::move(approve), std::move(reject));
}

} // namespace AdminKarar
