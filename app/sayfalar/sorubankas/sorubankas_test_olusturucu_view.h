#pragma once

#include "models/soru/soru_models.h"
#include "sorubankas_kart_delegate.h"
#include "widgets/record_list_model.h"

#include <QCoroTask>
#include <QList>
#include <QListView>
#include <QSet>
#include <QWidget>

#include <functional>

class QDragEnterEvent;
class QDropEvent;
class QLineEdit;
class QMimeData;
class QPushButton;
class QStackedWidget;
class QTabBar;
class SoruKategoriSecimi;

// The questions of a load, each marked when the test holds it.
class TestHavuzModel : public RecordListModel<Soru>
{
public:
    enum Rol { TestteRole = Qt::UserRole + 1 };
    using RecordListModel::RecordListModel;

    QVariant data(const QModelIndex &index, int role) const override;
    bool testte(int row) const { return m_testte.contains(at(row).id); }
    // Marks the questions the test holds; only rows whose mark changed repaint.
    void setTestte(const QSet<qint64> &ids);

protected:
    QString title(const Soru &s) const override { return s.soruMetni; }

private:
    QSet<qint64> m_testte;
};

// The questions of the test in their order; a drag moves one through the model.
class TestSoruModel : public RecordListModel<Soru>
{
public:
    using RecordListModel::RecordListModel;

    static inline const QString kMime = QStringLiteral("application/x-nuvela-test-sorusu");

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override { return {kMime}; }
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool moveRows(const QModelIndex &sourceParent,
                  int sourceRow,
                  int count,
                  const QModelIndex &destinationParent,
                  int destinationChild) override;
    // The row of a question id, -1 when the test does not hold it.
    int satir(qint64 id) const;
    QSet<qint64> idler() const;

protected:
    QString title(const Soru &s) const override { return s.soruMetni; }
};

// A pool question: its text cut to two lines, "<tip> · <zorluk>" and at the
// end the add button, or a green tick when the test holds it.
class TestHavuzDelegate : public SBKartDelegate
{
    Q_OBJECT
public:
    enum Hedef { ekle = 1 };
    explicit TestHavuzDelegate(QObject *parent = nullptr);

protected:
    void yerlestir(Kart &kart,
                   const QModelIndex &index,
                   const QRect &row,
                   QStyle::State state) const override;
};

// A test question: its place in a circle, its text cut to two lines, the
// remove button and the drag handle.
class TestSoruDelegate : public SBKartDelegate
{
    Q_OBJECT
public:
    enum Hedef { cikar = 1 };
    explicit TestSoruDelegate(QObject *parent = nullptr);

protected:
    void yerlestir(Kart &kart,
                   const QModelIndex &index,
                   const QRect &row,
                   QStyle::State state) const override;
};

// The list of the test: a card dropped between two others moves there.
class TestSoruListesi : public QListView
{
    Q_OBJECT
public:
    using QListView::QListView;
    // The row a drop at `point` lands before (the row count: last).
    int hedefSatir(const QPoint &point) const;

Q_SIGNALS:
    // A drag asks to move row `eski` before the row that is now at `yeni`.
    void tasindi(int eski, int yeni);

protected:
    // Takes the drags of the test's own cards, and nothing else.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};

// A printable test put together from the bank: a pool filtered by level,
// course and topic, the test ordered by dragging, and its PDF with or
// without the answer key. The test and its title live in the question-bank
// navigation state, so leaving the screen and coming back keeps them for
// the session.
class SorubankasTestOlusturucuView : public QWidget
{
    Q_OBJECT
public:
    explicit SorubankasTestOlusturucuView(bool route = true, QWidget *parent = nullptr);

    SoruKategoriSecimi *filtre() const { return m_filtre; }
    const QList<Soru> &havuz() const { return m_havuz->records(); }
    const QList<Soru> &test() const { return m_test->records(); }
    TestHavuzModel *havuzModeli() const { return m_havuz; }
    TestSoruModel *testModeli() const { return m_test; }
    QListView *havuzListesi() const { return m_havuzListe; }
    TestSoruListesi *testListesi() const { return m_testListe; }
    QString baslik() const;
    void setBaslik(const QString &baslik);

    QCoro::Task<> havuzYukle();
    void havuzdanEkle(const Soru &soru);
    void tasi(int eski, int yeni);
    void cikar(int index);
    QCoro::Task<> pdfOlustur(bool cevapli);

    static void ac(std::function<void()> closed = {});

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *havuzPanel();
    QWidget *testPanel();
    void durumuGoster();
    void testDegisti();
    void yerlesim();

    SoruKategoriSecimi *m_filtre;
    TestHavuzModel *m_havuz;
    TestSoruModel *m_test;
    bool m_yukleniyor = false;
    quint64 m_okuma = 0;
    QLineEdit *m_baslik;
    QWidget *m_havuzPanel;
    QWidget *m_testPanel;
    QStackedWidget *m_havuzStack;
    QListView *m_havuzListe;
    QStackedWidget *m_testStack;
    TestSoruListesi *m_testListe;
    QTabBar *m_sekmeler;
    QWidget *m_yanyana;
    QPushButton *m_soruPdf;
    QPushButton *m_cevapPdf;
    bool m_genis = true;
    bool m_pdfCalisiyor = false;
};
