#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

#include <memory>

class OgretmenAuthController;

// "Profil" of the teacher home: the record's header card and information
// rows, settings and sign-out. It sends nothing itself.
class OgretmenProfilView : public QWidget
{
    Q_OBJECT
public:
    explicit OgretmenProfilView(QWidget *parent = nullptr);

    // The information rows shown: label and value.
    const QList<QPair<QString, QString>> &rows() const { return m_rows; }

private:
    void rebuild();

    std::shared_ptr<OgretmenAuthController> m_auth;
    QWidget *m_content = nullptr;
    QList<QPair<QString, QString>> m_rows;
    bool m_rebuildQueued = false;
};
