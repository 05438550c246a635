#pragma once

#include <QList>
#include <QString>

// What the ministry guidance portal's teacher page offers.
struct DudiCategory
{
    QString id;
    QString title;
    QString count;
    bool operator==(const DudiCategory &) const = default;
};

struct DudiVideo
{
    QString id;
    QString title;
    QString tooltip;
    QString thumbnailUrl;
    QString videoUrl;
    QString duration;
    bool isNew = false;
    bool operator==(const DudiVideo &) const = default;
};

struct DudiDocument
{
    QString id;
    QString title;
    QString tooltip;
    QString thumbnailUrl;
    QString viewUrl;
    bool isNew = false;
    bool operator==(const DudiDocument &) const = default;
};

struct DudiGuidanceData
{
    QList<DudiCategory> categories;
    QList<DudiVideo> videos;
    QList<DudiDocument> documents;

    // No videos and no documents (categories do not count).
    bool isEmpty() const { return videos.isEmpty() && documents.isEmpty(); }
    bool operator==(const DudiGuidanceData &) const = default;
};
