#pragma once

#include "modules/ortak/models/danisman_model.h"
#include "widgets/icons/icons.h"

#include <QWidget>

class QScrollArea;
class QVBoxLayout;
class QVariantAnimation;

// The selected counsellor's card on the map: avatar, name and place,
// expertise tags, rating and figures, meeting kinds and fee, an expandable
// part (about, education, working hours, languages) and the way to the
// detail page. Its content scrolls inside 320 px, or 560 px expanded.
class HaritaDetayKarti : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxHeight = 320;
    static constexpr int kMaxHeightExpanded = 560;

    explicit HaritaDetayKarti(QWidget *parent = nullptr);

    // Shows the counsellor with the expandable part closed.
    void setDanisman(const DanismanModel &danisman);
    const DanismanModel &danisman() const { return m_danisman; }
    void setExpanded(bool expanded);
    bool isExpanded() const { return m_expanded; }
    // The card's height for its content at `width`, within the maximum.
    int heightFor(int width) const;

Q_SIGNALS:
    void closeRequested();
    void expandToggled();
    void profileRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();
    QWidget *header();
    QWidget *expertiseTags();
    QWidget *ratingAndStats();
    QWidget *sessionInfo();
    QWidget *infoSection(const QString &title,
                         const QString &text,
                         int maxLines,
                         const IconGlyph &icon,
                         const QColor &color);
    QWidget *languages();
    QWidget *expandToggle();
    QWidget *actionButton();

    DanismanModel m_danisman;
    bool m_expanded = false;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_column = nullptr;
};
