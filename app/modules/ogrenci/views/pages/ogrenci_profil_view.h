#pragma once

#include <QWidget>

#include <memory>

class OgrenciAuthController;

// The student home's "Profil" page: the signed-in record read-only, with
// the photo's camera button and the ways to the editor, the settings and
// the sign-out. Rebuilt when the record or the upload state changes.
class OgrenciProfilView : public QWidget
{
    Q_OBJECT
public:
    explicit OgrenciProfilView(QWidget *parent = nullptr);

    // The label → value rows shown, in order.
    QList<QPair<QString, QString>> infoRows() const { return m_rows; }

private:
    void scheduleRebuild();
    void rebuild();

    std::shared_ptr<OgrenciAuthController> m_auth;
    QWidget *m_content = nullptr;
    bool m_rebuildQueued = false;
    QList<QPair<QString, QString>> m_rows;
};
