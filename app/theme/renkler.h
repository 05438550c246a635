#pragma once

#include <QColor>

// The back office's colours by name, as the pages name them ("red",
// "green.shade600"); a page names a colour here, never by its value.
namespace Renkler {

inline const QColor kirmizi{0xFFF44336};
inline const QColor kirmizi300{0xFFE57373};
inline const QColor kirmizi600{0xFFE53935};
inline const QColor kirmizi800{0xFFC62828};
inline const QColor yesil{0xFF4CAF50};
inline const QColor yesil600{0xFF43A047};
inline const QColor yesil800{0xFF2E7D32};
inline const QColor turuncu{0xFFFF9800};
inline const QColor turuncu600{0xFFFB8C00};
inline const QColor mavi{0xFF2196F3};
inline const QColor mavi600{0xFF1E88E5};
inline const QColor mavi800{0xFF1565C0};
inline const QColor mor{0xFF9C27B0};
inline const QColor mor600{0xFF8E24AA};
inline const QColor koyuMor{0xFF673AB7};
inline const QColor indigo{0xFF3F51B5};
inline const QColor gri{0xFF9E9E9E};
inline const QColor kehribar{0xFFE3A857};
inline const QColor camgobegi{0xFF6FA8B8};
inline const QColor kiremit{0xFFC56C5B};
inline const QColor arduvaz{0xFF37474F};
inline const QColor amber{0xFFFFC107};
inline const QColor pembe{0xFFE91E63};
inline const QColor gri400{0xFFBDBDBD};
inline const QColor kahve300{0xFFA1887F};

// The finance pages' palette and their category colour cycle.
inline const QColor finansYesil{0xFF99C45B};
inline const QColor finansKoyuYesil{0xFF7AA340};
inline const QColor finansKirmizi = kiremit;
inline const QColor finansKehribar = kehribar;
inline const QColor finansCamgobegi = camgobegi;
inline const QColor finansMor{0xFF8B7AB8};
inline const QColor finansGri{0xFFB0AB9C};
inline const QColor finansSolukYazi{0xFF8A8678};
inline const QColor finansKoyuYazi{0xFF58544B};
inline const QColor finansSolukZemin{0xFFEFF1EC};
inline const QColor finansKenar{0xFFE0E0E0};
inline const QColor finansYesilRozet{0xFFE8F2D6};
inline const QColor finansKirmiziRozet{0xFFF6E1DC};
// Row i of a list that starts at `baslangic` takes colour (baslangic + i) mod 7.
inline QColor finansDongusu(int baslangic, int i)
{
    static const QColor renkler[] = {finansYesil, finansGri, kehribar, camgobegi,
                                     kiremit,     finansMor, finansKoyuYazi};
    const int n = ((baslangic + i) % 7 + 7) % 7;
    return renkler[n];
}

// Snackbar pairs: a dark text on a light tint of its colour.
inline const QColor yesilZemin{0xFFC8E6C9};
inline const QColor yesilYazi = yesil800;
inline const QColor kirmiziZemin{0xFFFFCDD2};
inline const QColor kirmiziYazi = kirmizi800;
inline const QColor turuncuZemin{0xFFFFE0B2};
inline const QColor turuncuYazi{0xFFE65100};
inline const QColor notrZemin = QColor::fromRgba(0xD9E0E0E0);
inline const QColor notrYazi{0xFF212121};

} // namespace Renkler
