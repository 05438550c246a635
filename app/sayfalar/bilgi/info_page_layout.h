#pragma once

#include "core/responsive/device_type.h"
#include "widgets/icons/icons.h"

#include <QColor>
#include <QWidget>

class QScrollArea;
class QVBoxLayout;

// The frame of the information pages: the page frame with the trail
// "Bilgi", a gradient heading block with back and logo buttons on desktop
// widths, and a scrolling body centred at most 960 (desktop) or 720
// (tablet) wide.
class InfoPageLayout : public QWidget
{
    Q_OBJECT
public:
    struct Config
    {
        QString title;
        IconGlyph icon;
        QColor gradientStart;
        QColor gradientEnd;
        QWidget *body = nullptr; // taken over
    };

    explicit InfoPageLayout(const Config &config, QWidget *parent = nullptr);

    DeviceType deviceType() const { return m_device; }
    bool isDesktop() const;
    QWidget *headingBlock() const { return m_heading; }
    QScrollArea *scrollArea() const { return m_scroll; }

Q_SIGNALS:
    // The width class of the window changed; the body lays itself out again.
    void deviceTypeChanged(DeviceType device);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateLayout();

    QWidget *m_heading = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_centre = nullptr;
    DeviceType m_device = DeviceType::mobile;
    bool m_known = false;
};

// A bold heading over an optional body text; the frame sets its width class,
// and headings and texts are slightly larger on wider windows.
class InfoSection : public QWidget
{
    Q_OBJECT
public:
    InfoSection(const QString &title, const QString &text, QWidget *parent = nullptr);
    void setDevice(DeviceType device);
    QString title() const;
    QString text() const;

private:
    class ThemedLabel *m_title;
    class ThemedLabel *m_text = nullptr;
};

// Building blocks of the information pages' bodies.
namespace InfoBlocks {
// An accent-tinted box with an info icon and a text in the accent colour.
QWidget *infoBox(const QString &text, const QColor &accent);
// A wrapping body text in which the address `email` is a mail link opened
// through the URL launcher.
QWidget *textWithMailLink(const QString &before,
                          const QString &email,
                          const QString &after,
                          int pixelSize = 15,
                          Qt::Alignment alignment = Qt::AlignLeft);
} // namespace InfoBlocks
