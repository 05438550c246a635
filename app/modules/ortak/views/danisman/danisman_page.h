#pragma once

#include "core/user_role.h"
#include "widgets/icons/icons.h"

#include <QColor>
#include <QWidget>

class QFrame;
class QLabel;
class QScrollArea;
class QVBoxLayout;

// The frame the counsellor's settings, statistics and reviews pages share:
// a scrolling column (16 px margins on mobile widths, 28 otherwise) opened
// by a header badge, title and subtitle. Standalone (a route of its own) it
// stands in an AppShell with the page title and trail.
class DanismanPage : public QWidget
{
    Q_OBJECT
public:
    struct Header
    {
        IconGlyph icon;
        QString title;
        QString subtitle;
        QColor from;
        QColor to;
    };

    DanismanPage(bool standalone,
                 const QStringList &breadcrumb,
                 const Header &header,
                 QWidget *parent = nullptr,
                 UserRole role = UserRole::danisman);

    bool isStandalone() const { return m_standalone; }
    QVBoxLayout *blocks() const { return m_blocks; }
    QWidget *content() const { return m_content; }
    QScrollArea *scrollArea() const { return m_scroll; }
    int margin() const;

    // A rounded card in the palette's card colour.
    static QFrame *card(QWidget *parent, const QString &name = QStringLiteral("pageCard"));
    static QLabel *
    text(const QString &text, int size, int weight, const QColor &color, QWidget *parent);
    // A rounded frame (any CSS background, a solid colour or a gradient)
    // with a tight row layout for a glyph and a text.
    static QFrame *
    pill(QWidget *parent, const QString &background, double radius, const QColor &border = {});
    static QFrame *
    pill(QWidget *parent, const QColor &background, double radius, const QColor &border = {});
    // A glyph as a small fixed label.
    static QLabel *glyph(const IconGlyph &icon, int size, const QColor &color, QWidget *parent);
    // A pill holding a glyph and a text in one colour (the glyph in its own
    // when `iconColor` is given).
    static QFrame *chip(const IconGlyph &icon,
                        const QString &text,
                        int size,
                        int weight,
                        const QColor &color,
                        const QColor &background,
                        QWidget *parent,
                        const QColor &iconColor = {});
    // A rounded square in the colours' gradient, holding the glyph in white.
    static QLabel *
    badge(const IconGlyph &icon, const QColor &from, const QColor &to, int side, QWidget *parent);
    // Draws another glyph on a badge.
    static void
    setBadgeIcon(QLabel *badge, const IconGlyph &icon, const QColor &from, const QColor &to);

protected:
    bool event(QEvent *event) override;

private:
    void updateMargins();

    bool m_standalone;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_blocks = nullptr;
};
