#pragma once

#include <QColor>
#include <QString>

#include <chrono>

// The academy pages' snackbars, at the bottom of the window.
namespace AkademiBildirim {
void goster(const QString &title,
            const QString &message,
            const QColor &background = {},
            std::chrono::milliseconds duration = std::chrono::milliseconds(3000));
void hata(const QString &message);
void eksik(const QString &message);
} // namespace AkademiBildirim
