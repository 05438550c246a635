#pragma once

#include <QWidget>

#include <memory>

class DanismanAuthController;
class DanismanProfileController;
struct DanismanModel;

// The signed-in counsellor's own profile, read-only, with the way to the
// editor, the e-mail verification, the settings and the sign-out. Desktop
// (from 1024 px of window width), tablet (600 to 1023) or the narrow view.
class DanismanProfilView : public QWidget
{
    Q_OBJECT
public:
    enum class Layout { loading, mobile, tablet, desktop };

    explicit DanismanProfilView(QWidget *parent = nullptr);

    Layout layoutShown() const { return m_layout; }
    QWidget *content() const { return m_content; }

    // The actions the page's controls run (the narrow view shares them).
    static void profiliDuzenle();
    static void emailDogrula(const DanismanModel &user,
                             const std::shared_ptr<DanismanProfileController> &profile,
                             QWidget *context);

protected:
    bool event(QEvent *event) override;

private:
    void rebuild(bool force);
    void watchProfile();
    QWidget *buildDesktop(const DanismanModel &user);
    QWidget *buildTablet(const DanismanModel &user);

    std::shared_ptr<DanismanAuthController> m_auth;
    std::shared_ptr<DanismanProfileController> m_profile;
    Layout m_layout = Layout::loading;
    bool m_built = false;
    QWidget *m_content = nullptr;
};
