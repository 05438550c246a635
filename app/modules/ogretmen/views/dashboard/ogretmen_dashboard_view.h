#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class OgretmenAuthController;

// The first page of the teacher home: greeting, the record's figures,
// shortcuts and the card of the ministry guidance import. It sends nothing;
// without a signed-in teacher it shows a progress ring.
class OgretmenDashboardView : public QWidget
{
    Q_OBJECT
public:
    // `home` is the home whose drawers the header's buttons open.
    explicit OgretmenDashboardView(QWidget *home, QWidget *parent = nullptr);

    // "Mat" for "Matematik", the text itself when shorter, "-" when empty.
    static QString bransKisaltmasi(const QString &brans);

private:
    void rebuild();

    std::shared_ptr<OgretmenAuthController> m_auth;
    QPointer<QWidget> m_home;
    QWidget *m_content = nullptr;
};
