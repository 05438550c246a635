#pragma once

#include "widgets/icons/icons.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <chrono>

// Shared pieces of the ministry guidance screens.
namespace DudiUi {
inline constexpr QRgb kRed = 0xFFE53935;

// A snackbar at the top of the window, 3 s on light grey unless told.
void snackbar(const QString &title,
              const QString &message,
              const QColor &background = {},
              std::chrono::milliseconds duration = std::chrono::milliseconds(3000));
void error(const QString &title,
           const QString &message,
           std::chrono::milliseconds duration = std::chrono::milliseconds(3000));
// "<documents>/<title>.pdf" with every character but A-Z, a-z, 0-9, ".",
// "_" and "-" made "_".
QString pdfFileName(const QString &title);
// A heading over a short red underline bar.
QWidget *baslik(const QString &text, QWidget *parent = nullptr);
// Side margin of the guidance pages: 80 above 1200 px, else 24.
int sideMargin(int width);
} // namespace DudiUi

// The bar that reproduces the ministry's material site header: a back
// button (optional), the "T.C." seal and wordmark, and from 1100 px the
// site's menu labels, which carry no action.
class DudiTopNavBar : public QWidget
{
    Q_OBJECT
public:
    DudiTopNavBar(bool showBack, QWidget *parent = nullptr);

Q_SIGNALS:
    void backRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_wide = nullptr;
    class QHBoxLayout *m_row = nullptr;
};
