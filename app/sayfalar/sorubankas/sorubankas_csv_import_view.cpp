/*
 * Lets the user pick a CSV file, shows its usable rows as cards and sends them to the question
 * bank one at a time. dosyaSec hands the bytes to csvParseEt, oku has csvOku parse them on a
 * worker thread, and the rows end up in m_model, from which kaydet takes its copy. Stored rows
 * leave the model in batches, so what remains in the list is what was refused or not sent. ciz
 * sets the widgets from m_model, m_atlanan, m_kaydediliyor and m_durdur, so those are changed
 * first and ciz is called afterwards. The coroutines check a QPointer after each await, because
 * the page may be closed in between.
 */
#include "sorubankas_csv_import_view.h"

#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "platform/file_dialogs.h"
#include "services/api_services/soru_bankasi_api_service.h"
#include "sorubankas_kategori.h"
#include "sorubankas_kategori_alanlari.h"
#include "sorubankas_secenek.h"
#include "sorubankas_ui.h"
#include "theme/app_typography.h"
#include "widgets/app_shell.h"
#include "widgets/busy_button.h"

#include <QClipboard>
#include <QCoroFuture>
#include <QCoroTimer>
#include <QFile>
#include <QFuture>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrentRun>

namespace {

QString orDash(const SoruCsv::Satir &s, const char *column)
{
    // The dash stands for a column the row does not have at all; a column that is there but empty
    // shows as empty text.
    return s.var(QLatin1String(column)) ? s.deger(QLatin1String(column)) : QStringLiteral("-");
}

QStringList secenekSutunlari(const SoruCsv::Satir &s)
{
    // Empty options keep their place, so positions 0 to 4 always mean A to E: a row with only 3
    // and 5 under secenek_a and secenek_c gives 3, empty, 5, empty, empty. SoruCsv::soru drops the
    // empty ones, which is why its list cannot be used to look up a letter.
    QStringList slots;
    for (const char *c : {"secenek_a", "secenek_b", "secenek_c", "secenek_d", "secenek_e"})
        slots << s.deger(QLatin1String(c));
    return slots;
}

// What the worker thread hands back to the page. It holds plain values and no widget, so it can be
// built off the GUI thread and moved over when done.
struct CsvOkuma
{
    std::optional<QString> hata;
    QList<SoruCsv::Satir> satirlar;
    QStringList atlanan;
};

// Runs on a worker thread: the file's rows, and those that cannot be sent.
CsvOkuma csvOku(const QByteArray &bytes)
{
    // When oku reports an error it returns no rows, so the loop below does nothing and only hata
    // matters to the caller.
    SoruCsv::Sonuc sonuc = SoruCsv::oku(bytes);
    CsvOkuma out;
    out.hata = sonuc.hata;
    out.atlanan = sonuc.atlananlar;
    // Rows whose answer letter names an empty option are listed, not sent.
    for (SoruCsv::Satir &s : sonuc.satirlar) {
        const SoruBankasiApiService::YeniSoru soru = SoruCsv::soru(s);
        const SoruSecenek::Sonuc secenek = SoruSecenek::sikistir(secenekSutunlari(s),
                                                                 soru.dogruCevap);
        // Only multiple choice is held back for an option error; the other question types go
        // through whatever sikistir says about their option columns.
        if (soru.tip == SoruTip::coktanSecmeli && secenek.hata) {
            out.atlanan << QStringLiteral("Satır %1: %2").arg(s.satirNo).arg(*secenek.hata);
            continue;
        }
        out.satirlar << std::move(s);
    }
    return out;
}

// Pixel measures of a card. kCsvGap is the strip below each card and belongs to the row, so
// yukseklik adds it and yerlestir takes it off again.
constexpr int kCsvPad = 12;
constexpr int kCsvGap = 8;
constexpr int kCsvCircle = 28;

QFont csvBaslikFont()
{
    return AppTypography::font(13, 700);
}
QFont csvAltFont()
{
    return AppTypography::font(13, 400);
}
} // namespace

// Takes the rows with the given line numbers out of the list. Line numbers serve as keys because
// they stay the same while positions shift with each removal.
void SoruCsvSatirModel::kaldir(const QList<int> &satirNolari)
{
    if (satirNolari.isEmpty())
        return;
    const QSet<int> giden(satirNolari.cbegin(), satirNolari.cend());
    // Stored rows are mostly the first ones: one removal of the leading run,
    // a reset only when they are scattered.
    qsizetype bas = 0;
    // Counts the unbroken run of removed rows at the top. With rows 2, 3, 4, 5 and stored rows 2
    // and 3, bas is 2.
    while (bas < size() && giden.contains(at(int(bas)).satirNo))
        ++bas;
    QList<SoruCsv::Satir> kalan;
    for (qsizetype i = bas; i < size(); ++i) {
        if (!giden.contains(at(int(i)).satirNo))
            kalan << at(int(i));
    }
    // Nothing below the run was dropped if the kept rows are as many as the rows after it. For
    // stored rows 2 and 3 that is 2 == 4 - 2, so the run is cut off; for 2 and 4 bas is 1 and 2 !=
    // 3, so the list is replaced by rows 3 and 5. When all rows are stored both sides are 0 and
    // the run is the whole list.
    if (kalan.size() == size() - bas)
        removeLeading(bas);
    else
        setRecords(std::move(kalan));
}

QString SoruCsvSatirModel::title(const SoruCsv::Satir &s) const
{
    return s.deger(QStringLiteral("soru_metni"));
}

SoruCsvSatirDelegate::SoruCsvSatirDelegate(QObject *parent)
    : SBKartDelegate(parent)
{
    setSabitYukseklik(yukseklik());
}

int SoruCsvSatirDelegate::yukseklik()
{
    // One height for all rows: two title lines, one detail line and 4 between them, but at least
    // the circle, then 10 of padding above and below and the gap. If both fonts had a line spacing
    // of 18, that gives 58 + 20 + 8 = 86. The page multiplies this by the row count to size the
    // list, so it must not depend on a row's content.
    const int metin = QFontMetrics(csvBaslikFont()).lineSpacing() * 2
                      + QFontMetrics(csvAltFont()).lineSpacing() + 4;
    return std::max(metin, kCsvCircle) + 2 * 10 + kCsvGap;
}

void SoruCsvSatirDelegate::yerlestir(Kart &kart,
                                     const QModelIndex &index,
                                     const QRect &row,
                                     QStyle::State state) const
{
    // The cast is unchecked: the delegate works only on a view whose model is a SoruCsvSatirModel
    // itself, not a proxy around one.
    const SoruCsv::Satir &s
        = static_cast<const SoruCsvSatirModel *>(index.model())->at(index.row());
    const QRect card = row.adjusted(0, 0, 0, -kCsvGap);
    kart.kutu(card, SB::color(SB::kCard), SB::color(SB::kLine), 14);
    if (state & QStyle::State_HasFocus)
        kart.kutu(card.adjusted(1, 1, -1, -1), {}, SB::color(SB::kAccent), 13, 1.5);
    // The 10 above and below is the same padding that yukseklik counts; changing one without the
    // other clips the text or leaves it off centre.
    const QRect inner = card.adjusted(kCsvPad, 10, -kCsvPad, -10);
    const int x = inner.left() + kCsvCircle + 12;
    // QRect::right() is left + width - 1, hence the + 1. With inner starting at 12 and 300 wide, x
    // is 52, right() is 311 and the text gets 260.
    const int w = inner.right() + 1 - x;
    const QStringList satirlar
        = SBKartDelegate::satirlar(s.deger(QStringLiteral("soru_metni")), csvBaslikFont(), w, 2);
    // Uses the lines the title really takes, one or two, so that a short title is centred together
    // with its detail line. With line spacings of 18 and an inner height of 58, one title line
    // makes a block of 40, which starts 9 below the top.
    const int baslikH = QFontMetrics(csvBaslikFont()).lineSpacing() * int(satirlar.size());
    const int blok = baslikH + 4 + QFontMetrics(csvAltFont()).lineSpacing();
    const int top = inner.top() + std::max(0, (inner.height() - blok) / 2);
    // The circle shows the position in the list, not the line in the file, so the numbers move up
    // as stored rows are removed. Messages about skipped or failed rows use satirNo instead.
    kart.daire(QRect(inner.left(), top, kCsvCircle, kCsvCircle),
               SB::color(SB::kAccentTint),
               QString::number(index.row() + 1),
               csvBaslikFont(),
               SB::color(SB::kAccent));
    kart.metin(QRect(x, top, w, 0), satirlar, csvBaslikFont(), SB::color(SB::kText));
    const QString alt = orDash(s, "tip") + QStringLiteral(" · ") + orDash(s, "zorluk")
                        + QStringLiteral(" · cevap: ") + orDash(s, "dogru_cevap");
    // The detail line is cut with an ellipsis to a single line, as yukseklik has room for just
    // one.
    kart.metin(QRect(x, top + baslikH + 4, w, 0),
               {QFontMetrics(csvAltFont()).elidedText(alt, Qt::ElideRight, w)},
               csvAltFont(),
               SB::color(SB::kSecondary));
}

SorubankasCsvImportView::SorubankasCsvImportView(SoruSahibi sahip, bool route, QWidget *parent)
    : QWidget(parent)
    , m_sahip(std::move(sahip))
    , m_filtre(new SoruKategoriSecimi(this))
    , m_model(new SoruCsvSatirModel(this))
    , m_stack(new QStackedWidget)
    , m_liste(new QListView)
{
    setObjectName(QStringLiteral("csvImportView"));
    auto *inner = new QWidget;
    // The column grows with the rows below what is in view; only what a
    // change moves or uncovers is drawn again.
    inner->setAttribute(Qt::WA_StaticContents);
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(16, 14, 16, 12);
    column->setSpacing(12);
    QLabel *hint = SB::hintBox(
        QStringLiteral(
            "CSV başlık satırı:\n"
            "soru_metni, tip, zorluk, secenek_a..e, dogru_cevap, cozum_metni, etiketler\n"
            "\n"
            "Tip: coktan_secmeli | acik_uclu | dogru_yanlis | bosluk_doldurma\n"
            "Zorluk: kolay | orta | zor"),
        inner);
    column->addWidget(hint);
    column->addWidget(
        new SoruKategoriAlanlari(m_filtre, SoruKategoriAlanlari::Dizilim::column, true, inner));
    m_dosya = SB::accentButton(Fa::upload, QStringLiteral("CSV Dosyası Seç"), inner);
    m_dosya->setObjectName(QStringLiteral("csvSec"));
    connect(m_dosya, &QPushButton::clicked, this, &SorubankasCsvImportView::dosyaSec);
    column->addWidget(m_dosya);
    m_uyarilar = SB::warningBox(QStringLiteral("csvUyarilar"), inner);
    column->addWidget(m_uyarilar);

    QLabel *empty = SB::secondary(QStringLiteral("Henüz dosya yüklenmedi"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setMinimumHeight(120);
    m_stack->addWidget(empty);
    // The list is as tall as its rows and scrolls with the page; it paints
    // only the rows in view.
    m_liste->setObjectName(QStringLiteral("csvSatirlar"));
    (new SoruCsvSatirDelegate(m_liste))->ayarla(m_liste, m_model);
    // boyla keeps the list as tall as all its rows, so it has nothing to scroll itself; the
    // surrounding scroll area does that.
    m_liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_liste->setAccessibleName(QStringLiteral("CSV satırları"));
    m_stack->addWidget(m_liste);
    column->addWidget(m_stack);
    column->addStretch(1);

    QScrollArea *scroll = SB::scrollArea(inner);
    auto *body = new QWidget;
    auto *outer = new QVBoxLayout(body);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll, 1);
    // The save bar sits outside the scroll area, so its buttons and the progress stay in view
    // however long the list is.
    m_kayitBar = new QWidget(body);
    auto *barColumn = new QVBoxLayout(m_kayitBar);
    barColumn->setContentsMargins(16, 8, 16, 12);
    barColumn->setSpacing(6);
    auto *progressRow = new QHBoxLayout;
    m_ilerlemeZamani = new QTimer(this);
    // Gathers the replies of fast saves: ilerlemeyiBildir starts it and the display is refreshed
    // once when it fires, at most about ten times a second.
    m_ilerlemeZamani->setSingleShot(true);
    m_ilerlemeZamani->setInterval(100);
    connect(m_ilerlemeZamani, &QTimer::timeout, this, &SorubankasCsvImportView::ilerlemeyiGoster);
    m_ilerleme = new QProgressBar(m_kayitBar);
    m_ilerleme->setObjectName(QStringLiteral("csvIlerleme"));
    m_ilerleme->setTextVisible(false);
    m_ilerleme->setFixedHeight(6);
    m_ilerleme->setStyleSheet(
        QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 3px; }"
                       "QProgressBar::chunk { background: %2; border-radius: 3px; }")
            .arg(SB::css(SB::kAccentTint), SB::css(SB::kAccent)));
    progressRow->addWidget(m_ilerleme, 1);
    m_sayim = SB::secondary(QString(), m_kayitBar);
    m_sayim->setObjectName(QStringLiteral("csvSayim"));
    m_sayim->setWordWrap(false);
    progressRow->addWidget(m_sayim);
    barColumn->addLayout(progressRow);
    auto *bar = new QHBoxLayout;
    barColumn->addLayout(bar);
    m_kaydet = new BusyButton(Icons::icon(Fa::floppyDiskSolid, Qt::white), QString(), m_kayitBar);
    m_kaydet->setObjectName(QStringLiteral("csvKaydet"));
    m_kaydet->setSolidColor(SB::color(SB::kAccent), 46);
    connect(m_kaydet, &QPushButton::clicked, this, [this] { Guarded::start(kaydet()); });
    bar->addWidget(m_kaydet, 1);
    m_durdurButon = SB::outlinedButton(Fa::xmark, QStringLiteral("Durdur"), m_kayitBar);
    m_durdurButon->setObjectName(QStringLiteral("csvDurdur"));
    m_durdurButon->setFixedHeight(46);
    m_durdurButon->setToolTip(QStringLiteral("Gönderilen soru bitince kaydı durdurur"));
    connect(m_durdurButon, &QPushButton::clicked, this, &SorubankasCsvImportView::durdur);
    bar->addWidget(m_durdurButon);
    outer->addWidget(m_kayitBar);
    // Fits the list's height to the row count, for instance 3 rows of 86 to 258. It has to run on
    // every kind of change the model reports, since kaldir may either remove rows or reset the
    // list; without it removed rows would leave blank space below the last card.
    const auto boyla = [this] {
        m_liste->setFixedHeight(int(m_model->size()) * SoruCsvSatirDelegate::yukseklik());
    };
    connect(m_model, &QAbstractItemModel::modelReset, this, boyla);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, boyla);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, boyla);

    auto *sablon = new QToolButton;
    sablon->setObjectName(QStringLiteral("sablon"));
    sablon->setIcon(Icons::icon(Fa::copy, Qt::white));
    sablon->setToolTip(QStringLiteral("Şablon"));
    sablon->setAccessibleName(QStringLiteral("Şablon"));
    sablon->setAutoRaise(true);
    connect(sablon, &QToolButton::clicked, this, &SorubankasCsvImportView::sablonKopyala);
    AppShell::fill(this,
                   {QStringLiteral("CSV ile Toplu Soru Ekle"),
                    {QStringLiteral("Soru Bankası"), QStringLiteral("İçe Aktar")},
                    UserRole::kurum,
                    body,
                    {sablon},
                    nullptr,
                    route,
                    nullptr});
    Guarded::start(m_filtre->seviyeleriYukle());
    // Brings the widgets into their first state: with no rows and no save running, the placeholder
    // shows and the save bar and warnings are hidden.
    ciz();
}

void SorubankasCsvImportView::sablonKopyala()
{
    QGuiApplication::clipboard()->setText(SoruCsv::sablon());
    SB::snackInfo(QStringLiteral("Kopyalandı"), QStringLiteral("Şablon panoya kopyalandı"));
}

void SorubankasCsvImportView::dosyaSec()
{
    const QStringList paths = FileDialogs::current()->openFiles(
        QStringLiteral("CSV dosyası seç"), QStringLiteral("CSV (*.csv *.txt)"), false);
    if (paths.isEmpty())
        return;
    QFile file(paths.first());
    // The same limit as in SoruCsv::oku, tested here first so that a huge file is turned down
    // before it is read into memory.
    if (file.size() > SoruCsv::kMaxBytes) {
        SB::snackError(QStringLiteral("Hata"),
                       QStringLiteral("CSV dosyası çok büyük (en fazla 5 MB)."));
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        SB::snackError(QStringLiteral("Hata"),
                       QStringLiteral("Dosya okunamadı: ") + file.errorString());
        return;
    }
    // Reads one byte past the limit on purpose: if the file has grown since the size test, the
    // result is longer than kMaxBytes and SoruCsv::oku refuses it instead of parsing a cut-off
    // file.
    csvParseEt(file.read(SoruCsv::kMaxBytes + 1));
}

void SorubankasCsvImportView::csvParseEt(const QByteArray &bytes)
{
    // kaydet removes stored rows by line number. If another file were loaded meanwhile, its rows
    // with the same numbers would vanish from the list without having been sent.
    if (m_kaydediliyor) {
        SB::snackInfo(QStringLiteral("Bekleyin"),
                      QStringLiteral("Kayıt sürerken yeni dosya yüklenemez"));
        return;
    }
    // Keeps two reads from overlapping, as both would write m_model and m_atlanan across several
    // turns of the event loop.
    if (m_okunuyor) {
        SB::snackInfo(QStringLiteral("Bekleyin"), QStringLiteral("Dosya okunuyor"));
        return;
    }
    Guarded::start(oku(bytes));
}

// Takes the bytes by value, because the coroutine goes on after csvParseEt has returned and a
// reference to the caller's array could dangle.
QCoro::Task<> SorubankasCsvImportView::oku(QByteArray bytes)
{
    m_okunuyor = true;
    m_dosya->setEnabled(false);
    m_dosya->setText(QStringLiteral("Dosya okunuyor…"));
    QPointer<SorubankasCsvImportView> self(this);
    // csvOku is a free function that gets its own data, so the worker never touches the page, even
    // if the page closes while it runs.
    QFuture<CsvOkuma> okuma = QtConcurrent::run(&csvOku, std::move(bytes));
    CsvOkuma sonuc = co_await okuma;
    if (!self)
        co_return;
    // On an error this block is skipped, and the rows and warnings of an earlier file stay as they
    // were.
    if (!sonuc.hata) {
        // Shown a part a turn (the rows and the list's height, the page
        // laid out around the list, its cards, then the save bar): at once
        // they hold the window over a frame.
        m_atlanan = std::move(sonuc.atlanan);
        m_model->setRecords(std::move(sonuc.satirlar));
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        if (!self)
            co_return;
        // Painting of the list is held back while the page is laid out around its new height, and
        // is let through one turn later. If the page goes away in between, the list goes with it,
        // so the early return has nothing to restore.
        m_liste->setUpdatesEnabled(false);
        listeyiCiz();
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        if (!self)
            co_return;
        m_liste->setUpdatesEnabled(true);
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        if (!self)
            co_return;
    }
    // Cleared only after the last turn, so the file button stays off until the rows are fully
    // shown.
    m_okunuyor = false;
    m_dosya->setEnabled(true);
    m_dosya->setText(QStringLiteral("CSV Dosyası Seç"));
    if (sonuc.hata) {
        SB::snackError(QStringLiteral("Hata"), *sonuc.hata, 4000);
        co_return;
    }
    ciz();
    SB::snackInfo(QStringLiteral("Yüklendi"),
                  QString::number(m_model->size()) + QStringLiteral(" satır parse edildi"));
}

void SorubankasCsvImportView::listeyiCiz()
{
    // Page 0 is the placeholder and page 1 the list. If every row of a file was rejected, the
    // placeholder appears together with the warnings that say why.
    m_stack->setCurrentIndex(m_model->isEmpty() ? 0 : 1);
    m_uyarilar->setVisible(!m_atlanan.isEmpty());
    m_uyarilar->setText(QStringLiteral("Gönderilmeyecek satırlar:\n") + m_atlanan.join(u'\n'));
}

void SorubankasCsvImportView::ciz()
{
    listeyiCiz();
    // The bar also stays during a save whose last rows have already left the list, otherwise
    // progress and the stop button would disappear early.
    m_kayitBar->setVisible(!m_model->isEmpty() || m_kaydediliyor);
    m_filtre->kilitli = m_kaydediliyor;
    m_ilerleme->setVisible(m_kaydediliyor);
    m_sayim->setVisible(m_kaydediliyor);
    m_durdurButon->setVisible(m_kaydediliyor);
    // Off once a stop was asked for; kaydet clears m_durdur when it starts and ends, so the next
    // run has the button back.
    m_durdurButon->setEnabled(!m_durdur);
    if (m_kaydediliyor) {
        ilerlemeyiGoster();
    } else {
        m_kaydet->setBusy(false);
        m_kaydet->setText(QString::number(m_model->size()) + QStringLiteral(" soruyu kaydet"));
    }
}

void SorubankasCsvImportView::ilerlemeyiBildir()
{
    // A running timer is left alone. Restarting it at each reply would put the refresh off again
    // and again: with a reply every 50 ms the 100 ms would never run out.
    if (!m_ilerlemeZamani->isActive())
        m_ilerlemeZamani->start();
}

void SorubankasCsvImportView::ilerlemeyiGoster()
{
    // ciz also comes here directly; stopping a pending timer avoids a second refresh with the same
    // numbers.
    m_ilerlemeZamani->stop();
    // The timer may still fire after the save has ended. Without this test it would set the save
    // button busy again.
    if (!m_kaydediliyor)
        return;
    // A range of 0 to 0 would turn the bar into Qt's endless busy animation, so the upper end is
    // at least 1.
    m_ilerleme->setRange(0, std::max(1, m_hedef));
    // The bar counts answered rows, stored or failed, while the button counts stored ones. With 10
    // rows, 6 stored and 1 failed, the bar is at 7, the text says 3 are left and the button shows
    // 6 / 10.
    m_ilerleme->setValue(m_kaydedilen + m_hatali);
    m_sayim->setText(m_hatali ? QStringLiteral("%1 kaydedildi · %2 hatalı · %3 kaldı")
                                    .arg(m_kaydedilen)
                                    .arg(m_hatali)
                                    .arg(m_hedef - m_kaydedilen - m_hatali)
                              : QStringLiteral("%1 kaydedildi · %2 kaldı")
                                    .arg(m_kaydedilen)
                                    .arg(m_hedef - m_kaydedilen));
    m_kaydet->setBusy(true,
                      QStringLiteral("Kaydediliyor… %1 / %2").arg(m_kaydedilen).arg(m_hedef));
}

void SorubankasCsvImportView::durdur()
{
    if (!m_kaydediliyor || m_durdur)
        return;
    // Only leaves a mark. kaydet looks at it before the next row, so the question already on its
    // way is still finished and counted.
    m_durdur = true;
    m_durdurButon->setEnabled(false);
}

QCoro::Task<> SorubankasCsvImportView::kaydet()
{
    // The flag is set further down before the first await, so a second click during a save ends
    // here.
    if (m_kaydediliyor)
        co_return;
    const SoruKategori k = m_filtre->secim();
    if (!k.tam()) {
        SB::snackInfo(QStringLiteral("Eksik"), QStringLiteral("Önce seviye/ders/konu seçin"));
        co_return;
    }
    if (m_model->isEmpty()) {
        SB::snackInfo(QStringLiteral("Boş"), QStringLiteral("Önce CSV yükleyin"));
        co_return;
    }
    // A copy, because kaldir changes the model while the loop is still walking through the rows.
    // The owner and the category are likewise taken once, so all rows of a run get the same ones.
    const QList<SoruCsv::Satir> rows = m_model->records();
    const SoruSahibi sahip = m_sahip;
    m_kaydediliyor = true;
    m_durdur = false;
    m_kaydedilen = 0;
    m_hatali = 0;
    m_hedef = int(rows.size());
    ciz();
    QPointer<SorubankasCsvImportView> self(this);
    QList<int> stored;
    QStringList failed;
    qsizetype sent = 0;
    for (const SoruCsv::Satir &row : rows) {
        if (m_durdur)
            break;
        SoruBankasiApiService::YeniSoru s = SoruCsv::soru(row);
        // The options are replaced for each type, but the answer only for multiple choice, where
        // it is a letter that must fit the options sikistir returns. For the other types the
        // answer stays as the file has it.
        const SoruSecenek::Sonuc secenek = SoruSecenek::sikistir(secenekSutunlari(row),
                                                                 s.dogruCevap);
        s.secenekler = secenek.secenekler;
        if (s.tip == SoruTip::coktanSecmeli)
            s.dogruCevap = secenek.dogruCevap;
        s.seviyeId = k.seviyeId();
        s.dersId = k.dersId();
        s.konuId = k.konuId();
        s.yukleyenRol = sahip.rol;
        s.yukleyenId = sahip.id;
        s.yukleyenAd = sahip.ad;
        QCoro::Task<std::optional<qint64>> call = SoruBankasiApiService::ekle(std::move(s));
        const std::optional<qint64> id = co_await std::move(call);
        if (!self)
            co_return; // the screen is gone: nothing further is sent
        ++sent;
        // No id means the row was not stored. The run goes on with the next row, and the failed
        // one is not put in stored, so it stays in the list.
        if (id) {
            stored << row.satirNo;
            ++m_kaydedilen;
        } else {
            failed << QString::number(row.satirNo);
            ++m_hatali;
        }
        // Counts sent rows, failed ones included. Removing in batches matters because kaldir goes
        // through the whole list and may reset it; clearing stored keeps the next batch from
        // searching for rows already gone.
        if (sent % kParti == 0) {
            m_model->kaldir(stored);
            stored.clear();
        }
        ilerlemeyiBildir();
    }
    // Removes the last, incomplete batch, also after a stop. What is left are failed and unsent
    // rows, so pressing save again sends just those.
    m_model->kaldir(stored);
    // Kept aside for the messages below, since m_durdur must be cleared before ciz reads it.
    const bool durduruldu = m_durdur;
    m_kaydediliyor = false;
    m_durdur = false;
    ciz();
    QString text = QStringLiteral("%1 başarılı, %2 hatalı").arg(m_kaydedilen).arg(m_hatali);
    // With 10 rows, 6 stored, 1 failed and then a stop, sent is 7 and the text reads "6 başarılı,
    // 1 hatalı; gönderilmeyen 3 satır listede".
    if (durduruldu)
        text += QStringLiteral("; gönderilmeyen %1 satır listede").arg(m_hedef - sent);
    if (failed.isEmpty())
        SB::snackSuccess(durduruldu ? QStringLiteral("Durduruldu") : QStringLiteral("Tamamlandı"),
                         text);
    else
        SB::snackError(durduruldu ? QStringLiteral("Durduruldu") : QStringLiteral("Tamamlandı"),
                       text + QStringLiteral(" (kaydedilemeyen satırlar: ")
                           + failed.join(QStringLiteral(", "))
                           + QStringLiteral("; listede duruyor)"),
                       6000);
}

void SorubankasCsvImportView::ac(SoruSahibi sahip, std::function<void()> closed)
{
    // Without an active navigator nothing opens and closed is not called. With one, the owner
    // travels as the route's argument, and closed runs when the navigator reports the page's
    // result, whose value is ignored.
    if (AppNavigator *nav = AppNavigator::active())
        nav->push(QStringLiteral("/soru-bankasi/csv-import"),
                  QVariant::fromValue(std::move(sahip)),
                  [closed = std::move(closed)](const QVariant &) {
                      // The caller may pass no function, and calling an empty std::function
                      // throws.
                      if (closed)
                          closed();
                  });
}
