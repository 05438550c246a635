#pragma once

#include "widgets/icons/icons.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class RxSignal;

// What a member's read-only "Profil" page shows of the signed-in record.
struct RoleProfileCard
{
    // A centred line under the name; size 0 keeps the page's font.
    struct Line
    {
        QString text;
        QColor color;
        int size = 0;
        int weight = 400;
        QString objectName;
    };
    struct Row
    {
        IconGlyph icon;
        QString label;
        QString value; // empty: "-"
    };
    // A row of the menu under the information; `run` gets the page.
    struct Action
    {
        IconGlyph icon;
        QString label;
        QColor color;
        std::function<void(QWidget *page)> run;
        QString objectName;
    };

    QString photo;
    QString name;
    QList<Line> lines;
    QList<Row> rows;
    QList<Action> actions;
    // The camera button on the photo; none when empty.
    std::function<void()> changePhoto;
    bool uploading = false;
};

// A member's "Profil" page: a header card with the photo and name, the
// information rows, a divider and the menu. A spinner stands while nobody
// is signed in. Rebuilt, after the event that caused it, whenever one of
// `changes` fires (the old content may hold the button that was clicked).
class RoleProfilePage : public QWidget
{
    Q_OBJECT
public:
    struct Style
    {
        QColor accent;   // spinner, photo ring and camera icon
        IconGlyph glyph; // the photo's stand-in
        int headerSpacing = 8;
    };

    RoleProfilePage(Style style,
                    std::function<std::optional<RoleProfileCard>()> card,
                    QList<const RxSignal *> changes,
                    QWidget *parent = nullptr);

    // The label → value rows shown, in order.
    const QList<QPair<QString, QString>> &rows() const { return m_rows; }

private:
    void scheduleRebuild();
    void rebuild();
    QWidget *header(const RoleProfileCard &card, QWidget *parent);

    Style m_style;
    std::function<std::optional<RoleProfileCard>()> m_card;
    QWidget *m_content = nullptr;
    bool m_rebuildQueued = false;
    QList<QPair<QString, QString>> m_rows;
};
