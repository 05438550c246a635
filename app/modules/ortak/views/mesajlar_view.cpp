/*
 * Shows a spinner until the role's callback reports a user id, then that user's conversation list,
 * switching between them in a stacked layout. The body sits inside an app shell when the view
 * stands alone and directly in the widget otherwise.
 */
#include "mesajlar_view.h"

#include "modules/ortak/views/sohbetler_view.h"
#include "widgets/app_shell.h"
#include "widgets/progress_spinner.h"

#include <QStackedLayout>
#include <QVBoxLayout>

MesajlarView::MesajlarView(bool standalone, Rol rol, QWidget *parent)
    : QWidget(parent)
    , m_rol(std::move(rol))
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
        config.breadcrumb = {m_rol.kokBaslik, QStringLiteral("İletişim")};
        if (const auto role = userRoleFromName(m_rol.rol))
            config.role = *role;
        config.body = body;
        column->addWidget(new AppShell(config));
    } else {
        column->addWidget(body);
    }
    if (m_rol.degisti)
        connect(m_rol.degisti, &RxSignal::changed, this, &MesajlarView::updateBody);
    // The signal reports only later changes, so the first state is fetched here.
    updateBody();
}

void MesajlarView::updateBody()
{
    const std::optional<Kim> kim = m_rol.kim ? m_rol.kim() : std::nullopt;
    const qint64 id = kim ? kim->id : 0;
    // A signal that brings no new id keeps the existing list instead of rebuilding it.
    if (id == m_shownId && (id == 0 || m_list))
        return;
    m_shownId = id;
    // Deleting the widget also takes it out of the stacked layout, so old lists do not pile up
    // there.
    delete m_list;
    m_list = nullptr;
    if (id == 0) {
        m_body->setCurrentWidget(m_spinner);
        return;
    }
    m_list = new SohbetlerView(m_rol.rol, id, kim->kurumId);
    m_body->addWidget(m_list);
    m_body->setCurrentWidget(m_list);
}
