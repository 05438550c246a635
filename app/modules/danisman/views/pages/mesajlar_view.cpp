/*
 * Shows either a spinner or the conversation list for the current user id, switching between them
 * in a stacked layout. updateBody() runs once at construction and again on each change of
 * currentUser.
 */
#include "mesajlar_view.h"

#include "core/di.h"
#include "modules/danisman/controllers/danisman_auth_controller.h"
#include "modules/ortak/views/sohbetler_view.h"
#include "widgets/app_shell.h"
#include "widgets/progress_spinner.h"

#include <QStackedLayout>
#include <QVBoxLayout>

MesajlarView::MesajlarView(bool standalone, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("mesajlarView"));
    auto *body = new QWidget;
    m_body = new QStackedLayout(body);
    auto *centre = new QWidget(body);
    auto *centred = new QVBoxLayout(centre);
    centred->addWidget(
        new ProgressSpinner(36, QColor::fromRgba(0xFF005DA9), centre), 0, Qt::AlignCenter);
    m_spinner = centre;
    m_body->addWidget(m_spinner);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (standalone) {
        AppShell::Config config;
        config.title = QStringLiteral("Mesajlar");
        config.breadcrumb = {QStringLiteral("Danışman"), QStringLiteral("İletişim")};
        config.body = body;
        column->addWidget(new AppShell(config));
    } else {
        column->addWidget(body);
    }
    DanismanAuthController::bul()->currentUser.subscribe(this, [this] { updateBody(); });
    updateBody();
}

void MesajlarView::updateBody()
{
    const auto auth = Di::instance().find<DanismanAuthController>();
    const qint64 id = auth && auth->currentUser() ? auth->currentUser()->id : 0;
    // Skips updates that leave the id unchanged, so the open list survives them. At first both ids
    // can be 0; the spinner, added first, is then already the current page.
    if (id == m_shownId && (id == 0 || m_list))
        return;
    m_shownId = id;
    delete m_list;
    m_list = nullptr;
    if (id == 0) {
        m_body->setCurrentWidget(m_spinner);
        return;
    }
    // A non-zero id implies that auth and its user exist. An institution id below 1, such as 0, is
    // passed on as no institution.
    const std::optional<qint64> kurum = auth->currentUser()->kurumId;
    m_list = new SohbetlerView(
        QStringLiteral("danisman"), id, kurum && *kurum >= 1 ? kurum : std::nullopt);
    m_body->addWidget(m_list);
    m_body->setCurrentWidget(m_list);
}
