#pragma once

#include <QList>
#include <QString>

// What the ministry guidance portal's teacher page offers.
struct DudiCategory
{
    QString id;
    QString title;
    QString count;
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
};

struct DudiDocument
{
    QString id;
    QString title;
    QString tooltip;
    QString thumbnailUrl;
    QString viewUrl;
    bool isNew = false;
};

struct DudiGuidanceData
{
    QList<DudiCategory> categories;
    QList<DudiVideo> videos;
    QList<DudiDocument> documents;

    // No videos and no documents (categories do not count).
    bool isEmpty() const { return videos.isEmpty() && documents.isEmpty(); }
};
