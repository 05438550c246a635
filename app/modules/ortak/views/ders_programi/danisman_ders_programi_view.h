#pragma once

#include "modules/ortak/services/ders_programi_durumu.h"

#include <QMetaType>
#include <QPointer>
#include <QWidget>

class DersProgramiPalet;
class HaftaTablosu;
class DersProgramiListModel;
class DersProgramiListView;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

// The counsellor's weekly study-timetable builder: choose or type in a
// student, drag topics onto the week, give each block a slot and a target,
// save, reload, delete and print programmes. Framed, it stands in the page
// frame with its two app-bar actions; unframed it is the home tab's body.
class DanismanDersProgramiView : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kRoute = QStringLiteral("/danisman/ders-programi");
    static inline const QString kOnizlemeRoute = QStringLiteral("/danisman/ders-programi/onizleme");

    explicit DanismanDersProgramiView(bool cerceveli,
                                      DersProgramiDurumu::DanismanKaynagi danisman
                                      = varsayilanDanisman(),
                                      QWidget *parent = nullptr);
    ~DanismanDersProgramiView() override;

    // The signed-in counsellor as the session holds it (defined by the
    // counsellor's module).
    static DersProgramiDurumu::DanismanKaynagi varsayilanDanisman();

    DersProgramiDurumu &durum() { return *m_durum; }
    HaftaTablosu *hafta() const;
    DersProgramiPalet *palet() const;
    DersProgramiListView *programListesi() const { return m_list; }
    bool dar() const { return m_narrow; }

    // The page's actions (buttons and app-bar actions run these).
    void yeniOgrenciDialog();
    void kaydet();
    void pdfIndir();
    void programSil(const DersProgrami &program);
    void programYukle(const DersProgrami &program);
    void onizle(const DersProgrami &program);
    void saatSec(int gun, const DersBlok &sablon);
    void blokDuzenle(const QString &id);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *secimSayfasi();
    QWidget *ogrenciKarti(QWidget *parent);
    QWidget *altButonlar(QWidget *parent);
    void rebuildEditor();
    void showMode();

    std::unique_ptr<DersProgramiDurumu> m_durum;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_chooser = nullptr;
    QPointer<QWidget> m_editor;
    QPointer<HaftaTablosu> m_hafta;
    QPointer<DersProgramiPalet> m_palet;
    DersProgramiListModel *m_model = nullptr;
    DersProgramiListView *m_list = nullptr;
    QWidget *m_listHeading = nullptr;
    QList<QToolButton *> m_actions;
    bool m_narrow = false;
    bool m_layoutKnown = false;
};

Q_DECLARE_METATYPE(DersProgrami)
