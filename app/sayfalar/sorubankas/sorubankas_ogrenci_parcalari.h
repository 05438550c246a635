#pragma once

#include "models/soru/soru_models.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QProgressBar;
class QScrollArea;
class QVBoxLayout;

// Pieces the student-side question-bank screens share.
namespace SBParca {
// A small rounded label chip.
QLabel *chip(const QString &text,
             QRgb foreground,
             QRgb background,
             QWidget *parent = nullptr,
             bool bold = false);
// A light tint of `rgb` for fills (`alpha` of 255).
QString tint(QRgb rgb, int alpha);
// The question's picture fitted to the width; `fixedHeight` crops it to a box.
// A picture that cannot be loaded shows the broken-image box, or nothing when
// `hideOnFailure`.
QWidget *
gorsel(const QString &url, QWidget *parent, int fixedHeight = -1, bool hideOnFailure = false);
// The title bar of the solving pages in the primary colour: a back button,
// the title and, under it, a thin progress bar; added to `column`.
void baslikCubugu(QWidget *page,
                  QVBoxLayout *column,
                  QLabel **title,
                  QProgressBar **progress,
                  std::function<void()> onBack);
} // namespace SBParca

// A solution video. The desktop build carries no browser engine, so a video of
// the video site shows its thumbnail and opens its https page in the user's
// browser; any other address gets a button that opens it there (http(s) only).
class SoruVideo : public QWidget
{
    Q_OBJECT
public:
    explicit SoruVideo(const QString &adres, QWidget *parent = nullptr);
    const std::optional<QString> &videoId() const { return m_id; }
    // Opens the page in the browser; false when the address is not a web link.
    bool ac();

    bool hasHeightForWidth() const override { return m_id.has_value(); }
    int heightForWidth(int width) const override;

private:
    QString m_adres;
    std::optional<QString> m_id;
};

// Asks the AI model to explain `soru` and shows the answer in a bottom sheet
// over `from`'s window. Closing the sheet drops the answer when it comes.
void aiAciklamaGoster(QWidget *from,
                      const Soru &soru,
                      std::optional<QString> ogrenciCevap = std::nullopt);

// A vertical scroll list that builds its rows as they scroll into view, in
// pages: rows are made by `factory` for indices 0..count-1.
class SBLazyList : public QWidget
{
    Q_OBJECT
public:
    using Factory = std::function<QWidget *(int index)>;
    explicit SBLazyList(QWidget *parent = nullptr, int pageSize = 30);
    // Drops the rows and starts over; `header` (may be null) stands first.
    void reset(int count, Factory factory, QWidget *header = nullptr, QWidget *empty = nullptr);
    int built() const { return m_built; }
    int count() const { return m_count; }
    QScrollArea *scrollArea() const { return m_scroll; }
    QVBoxLayout *column() const { return m_column; }
    void buildMore();

private:
    QScrollArea *m_scroll;
    QVBoxLayout *m_column;
    Factory m_factory;
    int m_pageSize;
    int m_count = 0;
    int m_built = 0;
};
