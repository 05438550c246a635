#pragma once

#include "models/akademi/akademi_models.h"
#include "widgets/shell/page_back_handler.h"

#include <QWidget>

#include <memory>

class AkademiAnaSayfa;
class OgrenciAuthController;
class PageStack;

// The student's academy tab: a navigator of its own whose first page is the
// academy home; the level lists and the browser open on it, so that they
// stay under the home's side menu and top bar. It runs the side menu's
// academy commands (a content type opens that type's level list).
class OgrenciAkademiView : public QWidget, public PageBackHandler
{
    Q_OBJECT
public:
    // `tip`: the content type of a command given to the page itself.
    explicit OgrenciAkademiView(QString tip = {},
                                bool standalone = false,
                                QWidget *parent = nullptr);
    ~OgrenciAkademiView() override;

    AkademiAnaSayfa *anaSayfa() const { return m_ana; }
    int sayfaSayisi() const;
    QWidget *ustSayfa() const;

    void seviyeAc(const AkademiSeviye &seviye, AkademiTip tip);
    void seviyeListesiAc(AkademiTip tip);
    bool geriGit() override;

private:
    void komutCalistir(bool initial);
    void it(QWidget *page);
    void ustuKapat();
    void hepsiniKapat();

    std::shared_ptr<OgrenciAuthController> m_auth;
    QString m_tip;
    PageStack *m_stack = nullptr;
    AkademiAnaSayfa *m_ana = nullptr;
    QList<quint64> m_sayfalar; // above the home, bottom first
    quint64 m_sonId = 0;
};
