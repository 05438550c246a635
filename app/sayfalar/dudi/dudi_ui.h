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

namespace DudiGlyph {
inline constexpr IconGlyph graduationCap{IconFont::faSolid, 0xF19D};
inline constexpr IconGlyph bookBookmark{IconFont::faSolid, 0xE0BB};
inline constexpr IconGlyph house{IconFont::faSolid, 0xF015};
inline constexpr IconGlyph plus{IconFont::faSolid, 0x2B};
inline constexpr IconGlyph back{IconFont::faSolid, 0xF060};
inline constexpr IconGlyph chevronDown{IconFont::faSolid, 0xF078};
inline constexpr IconGlyph more{IconFont::faSolid, 0xF142};
inline constexpr IconGlyph external{IconFont::faSolid, 0xF08E};
inline constexpr IconGlyph filePdf{IconFont::faSolid, 0xF1C1};
inline constexpr IconGlyph download{IconFont::faSolid, 0xF019};
inline constexpr IconGlyph fileZip{IconFont::faSolid, 0xF1C6};
inline constexpr IconGlyph folderOpen{IconFont::faRegular, 0xF07C};
inline constexpr IconGlyph bookOpen{IconFont::faSolid, 0xF518};
inline constexpr IconGlyph image{IconFont::faRegular, 0xF03E};
inline constexpr IconGlyph warning{IconFont::faSolid, 0xF071};
inline constexpr IconGlyph rotate{IconFont::faSolid, 0xF2F9};
inline constexpr IconGlyph xmark{IconFont::faSolid, 0xF00D};
inline constexpr IconGlyph idCard{IconFont::faRegular, 0xF2C2};
inline constexpr IconGlyph lock{IconFont::faSolid, 0xF023};
inline constexpr IconGlyph eye{IconFont::faRegular, 0xF06E};
inline constexpr IconGlyph eyeSlash{IconFont::faRegular, 0xF070};
inline constexpr IconGlyph signIn{IconFont::faSolid, 0xF2F6};
inline constexpr IconGlyph signOut{IconFont::faSolid, 0xF2F5};
inline constexpr IconGlyph share{IconFont::faSolid, 0xF1E0};
inline constexpr IconGlyph print{IconFont::faSolid, 0xF02F};
inline constexpr IconGlyph play{IconFont::faSolid, 0xF04B};
inline constexpr IconGlyph video{IconFont::faSolid, 0xF03D};
inline constexpr IconGlyph file{IconFont::faRegular, 0xF15B};
inline constexpr IconGlyph circleInfo{IconFont::faSolid, 0xF05A};
inline constexpr IconGlyph circleExclamation{IconFont::faSolid, 0xF06A};
} // namespace DudiGlyph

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
