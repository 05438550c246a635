#pragma once

#include "widgets/icons/icons.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QString>

class QToolButton;

// `c` at opacity `a`.
inline QColor saydam(QColor c, double a)
{
    c.setAlphaF(float(a));
    return c;
}
class QWidget;

// Glyphs of the notification and messaging screens.
namespace OrtakIkon {
constexpr IconGlyph material(char32_t code)
{
    return {IconFont::material, code};
}
inline constexpr IconGlyph bildirimYok = material(0xE7F6);
inline constexpr IconGlyph cifteTik = material(0xE877);
inline constexpr IconGlyph yenile = material(0xE5D5);
inline constexpr IconGlyph kapat = material(0xE5CD);
inline constexpr IconGlyph saat = material(0xE192);
inline constexpr IconGlyph kisi = material(0xE7FD);
inline constexpr IconGlyph baglanti = material(0xE157);
inline constexpr IconGlyph disariAc = material(0xE89E);
inline constexpr IconGlyph pdf = material(0xE415);
inline constexpr IconGlyph belge = material(0xE873);
inline constexpr IconGlyph dosya = material(0xE24D);
inline constexpr IconGlyph indir = material(0xF090);
inline constexpr IconGlyph dunya = material(0xE80B);
inline constexpr IconGlyph ileri = material(0xE5C8);
inline constexpr IconGlyph sil = material(0xE872);
inline constexpr IconGlyph engel = material(0xE14B);
inline constexpr IconGlyph oynat = material(0xE037);
inline constexpr IconGlyph duraklat = material(0xE034);
inline constexpr IconGlyph mikrofon = material(0xE029);
inline constexpr IconGlyph gonder = material(0xE163);
inline constexpr IconGlyph ek = material(0xE226);
inline constexpr IconGlyph telefon = material(0xE0CD);
inline constexpr IconGlyph kamera = material(0xE04B);
inline constexpr IconGlyph resim = material(0xE3F4);
inline constexpr IconGlyph bozukResim = material(0xE3AD);
inline constexpr IconGlyph zarf = material(0xE151);
inline constexpr IconGlyph zil = material(0xE7F4);
// Font Awesome glyphs the messaging screens name.
inline constexpr IconGlyph faYorum{IconFont::faRegular, 0xF4AD};
inline constexpr IconGlyph faKalem{IconFont::faRegular, 0xF044};
inline constexpr IconGlyph faCop{IconFont::faSolid, 0xF1F8};
inline constexpr IconGlyph faAra{IconFont::faSolid, 0xF002};
inline constexpr IconGlyph faOkul{IconFont::faSolid, 0xF549};
} // namespace OrtakIkon

// An icon-only tool button with its tooltip as accessible name.
QToolButton *ikonButonu(const IconGlyph &glyph,
                        const QColor &color,
                        const QString &tooltip,
                        int iconSize = 20,
                        QWidget *parent = nullptr);

// Network pictures of painted views (avatars, photo bubbles): fetched once
// through the shared image network with its disk cache, kept decoded in
// memory, and announced when they arrive.
class NetworkPixmaps : public QObject
{
    Q_OBJECT
public:
    enum class State { none, loading, loaded, failed };

    static NetworkPixmaps &instance();

    // Starts a fetch the first time; the picture once loaded. Only http and
    // https addresses are fetched; anything else fails at once.
    State request(const QString &url, int maxWidth = 800);
    QPixmap pixmap(const QString &url) const { return m_pixmaps.value(url); }
    State state(const QString &url) const { return m_states.value(url, State::none); }

Q_SIGNALS:
    void finished(const QString &url);

private:
    NetworkPixmaps() = default;
    QHash<QString, State> m_states;
    QHash<QString, QPixmap> m_pixmaps;
};

class QPainter;

// The small role label on a tinted rounded box (lists and search results);
// returns its width.
int rolCipi(QPainter &painter, const QPointF &topLeft, const QString &rol, double tint);

class DecoratedBox;
class QWidget;

// The surface of a side sheet sliding in from the right, its shadow falling
// to the left. The shadow is painted into the parent, so scrolling inside
// the sheet repaints only the sheet.
DecoratedBox *yanPanelYuzeyi(QWidget *parent, int golgeAlfa);
