#include "sorubankas_test_olusturucu_view.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "platform/file_dialogs.h"
#include "platform/print_service.h"
#include "services/api_services/soru_bankasi_api_service.h"
#include "services/pdf/pdf_error.h"
#include "services/pdf/pdf_file.h"
#include "sorubankas_kategori.h"
#include "sorubankas_kategori_alanlari.h"
#include "sorubankas_test_pdf.h"
#include "sorubankas_ui.h"
#include "widgets/app_shell.h"
#include "widgets/icons/icon_label.h"

#include <QCoroFuture>
#include <QCoroSignal>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrentRun>

namespace {
constexpr int kWide = 700;

QLabel *twoLines(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setMaximumHeight(QFontMetrics(l->font()).lineSpacing() * 2 + 2);
    l->setStyleSheet(SB::sheet(QStringLiteral("color: #111827;")));
    return l;
}

QListWidget *list(const QString &name)
{
    auto *l = new QListWidget;
    l->setObjectName(name);
    l->setSpacing(3);
    l->setFrameShape(QFrame::NoFrame);
    l->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    l->setStyleSheet(SB::sheet(QStringLiteral(
        "QListWidget { background: transparent; }"
        "QListWidget::item { background: white; border: 1px solid #E6E8EB; border-radius: 10px; }"
        "QListWidget::item:selected { background: white; }")));
    return l;
}

QToolButton *iconButton(const IconGlyph &g, QRgb color, const QString &tip, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setIcon(Icons::icon(g, QColor::fromRgba(color)));
    b->setIconSize(QSize(18, 18));
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    b->setAutoRaise(true);
    return b;
}
} // namespace

SorubankasTestOlusturucuView::SorubankasTestOlusturucuView(bool route, QWidget *parent)
    : QWidget(parent)
    , m_filtre(new SoruKategoriSecimi(this))
{
    setObjectName(QStringLiteral("testOlusturucuView"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(16, 12, 16, 0);
    column->setSpacing(10);
    m_baslik = new QLineEdit(QStringLiteral("Test Sınavı"), body);
    m_baslik->setObjectName(QStringLiteral("testBasligi"));
    m_baslik->setAccessibleName(QStringLiteral("Test başlığı"));
    m_baslik->setMaxLength(120);
    m_baslik->setMinimumHeight(38);
    m_baslik->setStyleSheet(
        SB::sheet(QStringLiteral("QLineEdit { background: #FAFBFC; border: 1px solid "
                                 "#E6E8EB; border-radius: 10px; padding: 0 10px; }")));
    auto *titleBox = new QVBoxLayout;
    titleBox->setSpacing(4);
    titleBox->addWidget(SB::secondary(QStringLiteral("Test başlığı"), body));
    titleBox->addWidget(m_baslik);
    column->addLayout(titleBox);

    m_sekmeler = new QTabBar(body);
    m_sekmeler->setObjectName(QStringLiteral("testSekmeleri"));
    m_sekmeler->addTab(QString());
    m_sekmeler->addTab(QString());
    m_sekmeler->setExpanding(true);
    connect(m_sekmeler, &QTabBar::currentChanged, this, [this] { yerlesim(); });
    column->addWidget(m_sekmeler);
    m_havuzPanel = havuzPanel();
    m_testPanel = testPanel();
    auto *middle = new QHBoxLayout;
    middle->setSpacing(12);
    middle->addWidget(m_havuzPanel, 1);
    auto *divider = new QFrame(body);
    divider->setObjectName(QStringLiteral("testAyrac"));
    divider->setFixedWidth(1);
    divider->setStyleSheet(SB::sheet(QStringLiteral("background: #E6E8EB;")));
    middle->addWidget(divider);
    middle->addWidget(m_testPanel, 1);
    column->addLayout(middle, 1);

    auto *bottom = new QFrame(body);
    bottom->setObjectName(QStringLiteral("testAlt"));
    bottom->setStyleSheet(SB::sheet(
        QStringLiteral("#testAlt { background: white; border-top: 1px solid #E6E8EB; }")));
    auto *row = new QHBoxLayout(bottom);
    row->setContentsMargins(0, 10, 0, 12);
    m_soruPdf = SB::outlinedButton(Fa::filePdfRegular, QStringLiteral("Soru PDF"), bottom);
    m_soruPdf->setObjectName(QStringLiteral("soruPdf"));
    m_cevapPdf = SB::accentButton(Fa::book, QStringLiteral("Cevap Anahtarlı PDF"), bottom);
    m_cevapPdf->setObjectName(QStringLiteral("cevapPdf"));
    connect(m_soruPdf, &QPushButton::clicked, this, [this] { Guarded::start(pdfOlustur(false)); });
    connect(m_cevapPdf, &QPushButton::clicked, this, [this] { Guarded::start(pdfOlustur(true)); });
    row->addWidget(m_soruPdf, 1);
    row->addWidget(m_cevapPdf, 1);
    column->addWidget(bottom);
    m_yanyana = divider;

    AppShell::fill(this,
                   {QStringLiteral("Test Oluşturucu"),
                    {QStringLiteral("Soru Bankası")},
                    UserRole::kurum,
                    body,
                    {},
                    nullptr,
                    route,
                    nullptr});
    Guarded::start(m_filtre->seviyeleriYukle());
    ciz();
    yerlesim();
}

QWidget *SorubankasTestOlusturucuView::havuzPanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("havuzPanel"));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *alanlar
        = new SoruKategoriAlanlari(m_filtre, SoruKategoriAlanlari::Dizilim::grid, false, panel);
    QPushButton *getir = SB::accentButton(Fa::magnifyingGlass, QStringLiteral("Getir"));
    getir->setObjectName(QStringLiteral("getir"));
    connect(getir, &QPushButton::clicked, this, [this] { Guarded::start(havuzYukle()); });
    alanlar->setEk(getir);
    column->addWidget(alanlar);
    m_havuzStack = new QStackedWidget(panel);
    m_havuzStack->addWidget(new SBLoading(QStringLiteral("Yükleniyor…")));
    QLabel *empty = SB::secondary(QStringLiteral("Havuz boş — filtre seçin"));
    empty->setAlignment(Qt::AlignCenter);
    m_havuzStack->addWidget(empty);
    m_havuzListe = list(QStringLiteral("havuzListesi"));
    m_havuzStack->addWidget(m_havuzListe);
    column->addWidget(m_havuzStack, 1);
    return panel;
}

QWidget *SorubankasTestOlusturucuView::testPanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("testPanel"));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    m_testStack = new QStackedWidget(panel);
    QLabel *empty = SB::secondary(
        QStringLiteral("Sol panelden + ile soru ekleyin\nSıralamak için tutup sürükleyin"));
    empty->setAlignment(Qt::AlignCenter);
    m_testStack->addWidget(empty);
    m_testListe = list(QStringLiteral("testListesi"));
    m_testListe->setDragDropMode(QAbstractItemView::InternalMove);
    m_testListe->setDefaultDropAction(Qt::MoveAction);
    connect(m_testListe->model(), &QAbstractItemModel::rowsMoved, this, [this] {
        QList<Soru> sirali;
        for (int i = 0; i < m_testListe->count(); ++i) {
            const qint64 id = m_testListe->item(i)->data(Qt::UserRole).toLongLong();
            for (const Soru &s : std::as_const(m_test)) {
                if (s.id == id)
                    sirali << s;
            }
        }
        if (sirali.size() == m_test.size())
            m_test = sirali;
        QMetaObject::invokeMethod(
            this, [this] { ciz(); }, Qt::QueuedConnection);
    });
    m_testStack->addWidget(m_testListe);
    column->addWidget(m_testStack, 1);
    return panel;
}

QString SorubankasTestOlusturucuView::baslik() const
{
    return m_baslik->text();
}

void SorubankasTestOlusturucuView::setBaslik(const QString &baslik)
{
    m_baslik->setText(baslik);
}

void SorubankasTestOlusturucuView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool genis = event->size().width() >= kWide;
    if (genis != m_genis) {
        m_genis = genis;
        yerlesim();
    }
}

void SorubankasTestOlusturucuView::yerlesim()
{
    m_genis = width() >= kWide;
    m_sekmeler->setVisible(!m_genis);
    m_yanyana->setVisible(m_genis);
    m_havuzPanel->setVisible(m_genis || m_sekmeler->currentIndex() == 0);
    m_testPanel->setVisible(m_genis || m_sekmeler->currentIndex() == 1);
}

void SorubankasTestOlusturucuView::ciz()
{
    m_sekmeler->setTabText(0, QStringLiteral("Havuz (%1)").arg(m_havuz.size()));
    m_sekmeler->setTabText(1, QStringLiteral("Test (%1)").arg(m_test.size()));
    m_havuzStack->setCurrentIndex(m_yukleniyor ? 0 : m_havuz.isEmpty() ? 1 : 2);
    m_havuzListe->clear();
    for (const Soru &s : std::as_const(m_havuz)) {
        auto *item = new QListWidgetItem(m_havuzListe);
        auto *w = new QWidget;
        auto *row = new QHBoxLayout(w);
        row->setContentsMargins(10, 8, 6, 8);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(twoLines(s.soruMetni, w));
        texts->addWidget(SB::secondary(
            SoruTipKod::label(s.tip) + QStringLiteral(" · ") + SoruZorlukKod::label(s.zorluk), w));
        row->addLayout(texts, 1);
        bool var = false;
        for (const Soru &t : std::as_const(m_test))
            var = var || t.id == s.id;
        if (var) {
            row->addWidget(new IconLabel(Fa::check, 16, QColor::fromRgba(0xFF2E7D32), w));
        } else {
            QToolButton *add = iconButton(Fa::circlePlus, 0xFF1E88E5, QStringLiteral("Teste ekle"), w);
            add->setObjectName(QStringLiteral("havuzEkle_") + QString::number(s.id));
            connect(add, &QToolButton::clicked, this, [this, s] { havuzdanEkle(s); });
            row->addWidget(add);
        }
        item->setSizeHint(w->sizeHint());
        m_havuzListe->setItemWidget(item, w);
    }
    m_testStack->setCurrentIndex(m_test.isEmpty() ? 0 : 1);
    {
        const QSignalBlocker block(m_testListe->model());
        m_testListe->clear();
    }
    for (qsizetype i = 0; i < m_test.size(); ++i) {
        const Soru &s = m_test[i];
        auto *item = new QListWidgetItem(m_testListe);
        item->setData(Qt::UserRole, s.id);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
        auto *w = new QWidget;
        auto *row = new QHBoxLayout(w);
        row->setContentsMargins(8, 8, 6, 8);
        auto *num = new QLabel(QString::number(i + 1), w);
        num->setAlignment(Qt::AlignCenter);
        num->setFixedSize(26, 26);
        num->setStyleSheet(SB::sheet(QStringLiteral(
            "background: #F3E8FF; color: #A435F0; border-radius: 13px; font-weight: 700;")));
        row->addWidget(num);
        row->addWidget(twoLines(s.soruMetni, w), 1);
        QToolButton *remove
            = iconButton(Fa::circleMinus, 0xFFE53935, QStringLiteral("Testten çıkar"), w);
        remove->setObjectName(QStringLiteral("cikar_") + QString::number(s.id));
        connect(remove, &QToolButton::clicked, this, [this, id = s.id] {
            for (int j = 0; j < m_test.size(); ++j) {
                if (m_test[j].id == id) {
                    cikar(j);
                    return;
                }
            }
        });
        row->addWidget(remove);
        row->addWidget(new IconLabel(Fa::gripVertical, 14, QColor::fromRgba(0xFF9CA3AF), w));
        item->setSizeHint(w->sizeHint());
        m_testListe->setItemWidget(item, w);
    }
    const bool dolu = !m_test.isEmpty() && !m_pdfCalisiyor;
    m_soruPdf->setEnabled(dolu);
    m_cevapPdf->setEnabled(dolu);
}

QCoro::Task<> SorubankasTestOlusturucuView::havuzYukle()
{
    SoruBankasiFiltre f;
    const SoruKategori k = m_filtre->secim();
    f.seviyeId = k.seviyeId();
    f.dersId = k.dersId();
    f.konuId = k.konuId();
    const quint64 okuma = ++m_okuma;
    m_yukleniyor = true;
    ciz();
    QPointer<SorubankasTestOlusturucuView> self(this);
    QCoro::Task<SoruBankasiApiService::SoruSayfasi> call = SoruBankasiApiService::liste(200, f);
    SoruBankasiApiService::SoruSayfasi sayfa = co_await std::move(call);
    if (!self || okuma != m_okuma)
        co_return;
    m_havuz = std::move(sayfa.sorular);
    m_yukleniyor = false;
    ciz();
}

void SorubankasTestOlusturucuView::havuzdanEkle(const Soru &soru)
{
    for (const Soru &s : std::as_const(m_test)) {
        if (s.id == soru.id) {
            SB::snackInfo(QStringLiteral("Zaten var"), QStringLiteral("Bu soru testte mevcut"));
            return;
        }
    }
    m_test << soru;
    ciz();
}

void SorubankasTestOlusturucuView::tasi(int eski, int yeni)
{
    if (eski < 0 || eski >= m_test.size())
        return;
    if (eski < yeni)
        --yeni;
    yeni = std::clamp(yeni, 0, int(m_test.size()) - 1);
    m_test.move(eski, yeni);
    ciz();
}

void SorubankasTestOlusturucuView::cikar(int index)
{
    if (index < 0 || index >= m_test.size())
        return;
    m_test.removeAt(index);
    ciz();
}

QCoro::Task<> SorubankasTestOlusturucuView::pdfOlustur(bool cevapli)
{
    if (m_test.isEmpty()) {
        SB::snackInfo(QStringLiteral("Boş"), QStringLiteral("Önce teste soru ekleyin"));
        co_return;
    }
    if (m_pdfCalisiyor)
        co_return;
    QPointer<SorubankasTestOlusturucuView> self(this);
    const QString baslik = m_baslik->text();
    const QList<Soru> sorular = m_test;
    m_pdfCalisiyor = true;
    ciz();
    QPointer<SBProgressDialog> progress
        = new SBProgressDialog(QStringLiteral("PDF hazırlanıyor…"), window());
    progress->setAttribute(Qt::WA_DeleteOnClose);
    progress->open();
    QFuture<std::pair<QByteArray, QString>> building
        = QtConcurrent::run([baslik, sorular, cevapli] {
              try {
                  return std::pair<QByteArray, QString>(
                      SoruTestPdf::olustur(baslik, sorular, cevapli), QString());
              } catch (const PdfError &e) {
                  return std::pair<QByteArray, QString>(QByteArray(), e.message());
              } catch (const std::exception &e) {
                  return std::pair<QByteArray, QString>(QByteArray(), QString::fromUtf8(e.what()));
              }
          });
    const std::pair<QByteArray, QString> built = co_await building;
    if (progress)
        progress->done(QDialog::Accepted);
    if (!self)
        co_return;
    m_pdfCalisiyor = false;
    ciz();
    if (built.first.isEmpty()) {
        SB::snackError(QStringLiteral("Hata"), built.second);
        co_return;
    }
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    auto *sheet = new SBBottomSheet(window(), QStringLiteral("PDF hazır"), body);
    const struct
    {
        IconGlyph icon;
        const char *label;
        const char *value;
    } kChoices[] = {{Fa::print, "Paylaş / Yazdır", "share"},
                    {Fa::floppyDiskSolid, "Farklı Kaydet", "saveAs"},
                    {Fa::download, "Cihaza Kaydet", "save"}};
    for (const auto &c : kChoices) {
        QPushButton *b = SB::outlinedButton(c.icon, QString::fromUtf8(c.label), body);
        b->setObjectName(QStringLiteral("teslim_") + QLatin1String(c.value));
        connect(b, &QPushButton::clicked, sheet, [sheet, v = QString::fromLatin1(c.value)] {
            sheet->finishWith(v);
        });
        column->addWidget(b);
    }
    sheet->show();
    const QVariant choice = co_await qCoro(sheet, &SBBottomSheet::chosen);
    if (!self || !choice.isValid())
        co_return;
    const QString secim = choice.toString();
    try {
        if (secim == u"share") {
            QCoro::Task<bool> print = PrintService::current()->printPdf(
                built.first, SoruTestPdf::paylasimAdi(baslik, cevapli));
            co_await std::move(print);
        } else if (secim == u"saveAs") {
            const QString folder
                = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            const QString path = FileDialogs::current()->saveFile(
                QStringLiteral("PDF'i kaydet"),
                QDir(folder).filePath(SoruTestPdf::paylasimAdi(baslik, cevapli)),
                QStringLiteral("PDF (*.pdf)"));
            if (path.isEmpty())
                co_return;
            const QFileInfo info(path);
            const QString written
                = PdfFile::saveUnique(info.absolutePath(), info.fileName(), built.first);
            SB::snackSuccess(QStringLiteral("Kaydedildi"), written, 5000);
        } else {
            const QString folder
                = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            const QString written = PdfFile::saveUnique(
                folder,
                SoruTestPdf::kayitAdi(baslik, cevapli, Clock::now().toMSecsSinceEpoch()),
                built.first);
            SB::snackSuccess(QStringLiteral("Kaydedildi"), written, 5000);
        }
    } catch (const PdfError &e) {
        SB::snackError(QStringLiteral("Hata"), e.message());
    } catch (const PrintError &e) {
        SB::snackError(QStringLiteral("Hata"), QString::fromUtf8(e.what()));
    }
}

void SorubankasTestOlusturucuView::ac(std::function<void()> closed)
{
    if (AppNavigator *nav = AppNavigator::active())
        nav->push(QStringLiteral("/soru-bankasi/test-olustur"),
                  {},
                  [closed = std::move(closed)](const QVariant &) {
                      if (closed)
                          closed();
                  });
}
