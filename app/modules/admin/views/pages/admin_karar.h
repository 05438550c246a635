#pragma once

#include <QString>

#include <memory>

class AdminDashboardController;
class QWidget;

// The decisions the admin pages offer on a counsellor or an expertise
// application: an immediate approval, or the decision dialog.
namespace AdminKarar {

enum class Tur { danisman, uzmanlik };

void onayla(const std::shared_ptr<AdminDashboardController> &ctrl, Tur tur, qint64 id);
void sor(QWidget *parent,
         const std::shared_ptr<AdminDashboardController> &ctrl,
         Tur tur,
         qint64 id,
         const QString &title,
         const QString &message);

} // namespace AdminKarar
