#pragma once

#include <QString>

#include <functional>
#include <memory>

class AdminDashboardController;
class QWidget;

// The decisions the admin pages offer on a counsellor or an expertise
// application: an immediate approval, or the decision dialog.
namespace AdminKarar {

enum class Tur { danisman, uzmanlik };

// `bitti`, when given, runs once the decision and its reloads are over.
void onayla(const std::shared_ptr<AdminDashboardController> &ctrl,
            Tur tur,
            qint64 id,
            std::function<void()> bitti = {});
void sor(QWidget *parent,
         const std::shared_ptr<AdminDashboardController> &ctrl,
         Tur tur,
         qint64 id,
         const QString &title,
         const QString &message);

} // namespace AdminKarar
