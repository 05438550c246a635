/*
 * Runs the ways of adding questions, offered in a bottom sheet or on a page of cards. baslat sends
 * a chosen way to its coroutine or, for CSV and PDF, to an import view. The photo, OCR and
 * generating ways settle level, course and topic first; the AI calls run behind a progress dialog,
 * and their drafts go to an edit dialog or a preview. m_calisiyor is set during such a call and
 * refuses another start. Afterwards the editor's list is read again. Since this object and its
 * dialogs can go during a wait, they are watched through QPointer.
 */
#include "sorubankas_ekle_yollari.h"

#include "core/guarded.h"
#include "platform/file_dialogs.h"
#include "services/ai_exception.h"
#include "services/api_services/soru_bankasi_api_service.h"
#include "sorubankas_ai_helper.h"
#include "sorubankas_ai_onizleme_view.h"
#include "sorubankas_csv_import_view.h"
#include "sorubankas_editor_view.h"
#include "sorubankas_nav.h"
#include "sorubankas_pdf_import_view.h"
#include "sorubankas_soru_dialog.h"
#include "sorubankas_ui.h"
#include "theme/app_typography.h"
#include "widgets/icons/icon_label.h"
#include "widgets/network_image_cache.h"

#include <QBuffer>
#include <QCoroFuture>
#include <QCoroSignal>
#include <QDialog>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtConcurrentRun>

namespace {
// The limit applies to the file on disk and is tested before decoding. 15 * 1024 * 1024 is
// 15,728,640 bytes; a file of exactly that size still passes.
constexpr qint64 kMaxImageBytes = 15 * 1024 * 1024;
constexpr int kMaxImageSide = 2200;

struct Gorunum
{
    IconGlyph icon;
    QRgb color;
};

Gorunum gorunum(SoruEkleYollari::Yol yol)
{
    // There is no default case, which lets the compiler warn when a way is added to the enum
    // without a look here. The return after the switch covers a value outside the enum.
    switch (yol) {
    case SoruEkleYollari::Yol::manuel:
        return {{IconFont::faRegular, 0xF044}, 0xFF607D8B};
    case SoruEkleYollari::Yol::foto:
        return {{IconFont::faSolid, 0xF030}, 0xFF1E88E5};
    case SoruEkleYollari::Yol::ai:
        return {{IconFont::faSolid, 0xF890}, 0xFF7C3AED};
    case SoruEkleYollari::Yol::ocr:
        return {{IconFont::faRegular, 0xF302}, 0xFF00838F};
    case SoruEkleYollari::Yol::csv:
        return {{IconFont::faSolid, 0xF6DD}, 0xFF558B2F};
    case SoruEkleYollari::Yol::pdf:
        return {{IconFont::faRegular, 0xF1C1}, 0xFFD32F2F};
    }
    return {};
}

// One row of the menu or card of the page: tinted glyph, title, subtitle, chevron.
class YolSatiri : public QFrame
{
public:
    // `card` changes just the border: a visible line on the page, a transparent one in the menu.
    // Both are 1 px wide, so the coloured border on hover or focus does not shift the content.
    YolSatiri(const SoruEkleYollari::Secenek &s,
              bool card,
              std::function<void()> tap,
              QWidget *parent)
        : QFrame(parent)
        , m_tap(std::move(tap))
    {
        // The name has to be set before the style sheet, which is built around it: the key "csv"
        // gives "yol_csv" and the selector "#yol_csv". Bound to that name, the border rule does
        // not reach the labels and frames inside the row.
        setObjectName(QStringLiteral("yol_") + s.anahtar);
        setAccessibleName(s.baslik);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setStyleSheet(SB::sheet(
            QStringLiteral("#%1 { background: white; border: 1px solid %2; border-radius: 14px; }"
                           "#%1:hover, #%1:focus { border: 1px solid #A435F0; }")
                .arg(objectName(), card ? SB::css(SB::kLine) : QStringLiteral("transparent"))));
        const Gorunum g = gorunum(s.yol);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(12, 10, 12, 10);
        row->setSpacing(12);
        auto *tile = new QFrame(this);
        tile->setFixedSize(42, 42);
        QColor tint = QColor::fromRgba(g.color);
        tint.setAlphaF(0.12);
        tile->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px; border: none;")
                                .arg(tint.name(QColor::HexArgb)));
        auto *tl = new QHBoxLayout(tile);
        tl->setContentsMargins(0, 0, 0, 0);
        tl->addWidget(
            new IconLabel(g.icon, 18, QColor::fromRgba(g.color), tile), 0, Qt::AlignCenter);
        row->addWidget(tile);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(SB::heading(s.baslik, 14, this));
        texts->addWidget(SB::secondary(s.alt, this));
        row->addLayout(texts, 1);
        row->addWidget(new IconLabel(Fa::chevronRight, 12, SB::color(SB::kHint), this));
    }

protected:
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        // The row acts on release and only if the pointer is still over it, so a press can be
        // called off by dragging away.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            m_tap();
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        // Makes the row work like a button from the keyboard. Other keys go to the base class, so
        // that they can travel on to the parent, such as Escape to an enclosing dialog.
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space)
            m_tap();
        else
            QFrame::keyPressEvent(e);
    }

private:
    std::function<void()> m_tap;
};

// The picked image as the AI gets it: decoded (so a file that is no image is
// refused here), at most 2200 px on its long side, PNG for a .png file and
// JPEG at `quality` otherwise. Runs on a worker thread.
using Resim = SoruEkleYollari::Resim;

// Carries either a picture or the text of an error. The worker cannot show a message itself, as
// widgets belong to the UI thread, so the text travels back to kategoriVeResim.
struct HazirResim
{
    std::optional<Resim> resim;
    QString hata;
};

HazirResim resimHazirla(const QString &path, int quality)
{
    // A path that does not exist has size 0 here and passes; it is then refused below, when the
    // reader returns a null image.
    if (QFileInfo(path).size() > kMaxImageBytes)
        return {std::nullopt, QStringLiteral("Görsel çok büyük (en fazla 15 MB).")};
    QImageReader reader(path);
    // Applies the orientation stored in the file to the pixels. Without it, a photo taken with the
    // phone held upright could reach the AI lying on its side. It must be set before read().
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return {std::nullopt,
                QStringLiteral("Görsel okunamadı: dosya bir resim değil ya da bozuk.")};
    // The longer side decides and the proportions stay: 4400 x 3300 becomes 2200 x 1650, and 1000
    // x 3000 becomes 733 x 2200. A smaller picture is left as it is, never enlarged.
    if (std::max(image.width(), image.height()) > kMaxImageSide)
        image = image.scaled(
            kMaxImageSide, kMaxImageSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    Resim r;
    r.path = path;
    r.mediaType = SorubankasAi::mediaType(path);
    QBuffer buffer(&r.bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool png = r.mediaType == u"image/png";
    // The buffer writes straight into r.bytes, so the encoded picture is in the result without
    // another step. The quality applies to JPEG; for PNG, -1 asks Qt for its default setting.
    if (!image.save(&buffer, png ? "PNG" : "JPG", png ? -1 : quality))
        return {std::nullopt, QStringLiteral("Görsel hazırlanamadı.")};
    return {std::move(r), {}};
}

void aiHatasi(const AiException &e, int ms)
{
    SB::snackError(QStringLiteral("AI Hatası"), e.message(), ms);
}

void genelHata(const std::exception &e)
{
    SB::snackError(QStringLiteral("Hata"), QString::fromUtf8(e.what()));
}

// A pan-and-zoom view of one image, up to four times.
class GorselGorunum : public QGraphicsView
{
public:
    explicit GorselGorunum(QWidget *parent)
        : QGraphicsView(parent)
    {
        // The scene is a child of the view and is deleted with it; setScene alone would not hand
        // over ownership.
        setScene(new QGraphicsScene(this));
        setDragMode(QGraphicsView::ScrollHandDrag);
        setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
        setStyleSheet(QStringLiteral("background: #111; border: none;"));
    }
    void setPixmap(const QPixmap &pm)
    {
        // clear() deletes the old item, which leaves m_item dangling until the next line replaces
        // it. Nothing that uses m_item may come in between.
        scene()->clear();
        m_item = scene()->addPixmap(pm);
        fit();
    }
    // Shows the whole picture and records the scale this took as m_base, the lower end of the zoom
    // range. The transform has no rotation and keeps the proportions, so m11 alone describes the
    // scale.
    void fit()
    {
        if (!m_item)
            return;
        resetTransform();
        fitInView(m_item, Qt::KeepAspectRatio);
        m_base = transform().m11();
    }

protected:
    void wheelEvent(QWheelEvent *e) override
    {
        // One notch is a factor of 1.2 and the range runs from m_base to four times m_base. With a
        // base of 0.5 seven notches in reach about 1.79; the eighth would give about 2.15, above
        // 2.0, and is ignored. The event is not passed to the base class, so the wheel does not
        // scroll.
        const double factor = e->angleDelta().y() > 0 ? 1.2 : 1 / 1.2;
        const double next = transform().m11() * factor;
        if (next < m_base || next > m_base * 4)
            return;
        scale(factor, factor);
    }
    void resizeEvent(QResizeEvent *e) override
    {
        // A new size gives a new fitting scale, so the picture is fitted again and any zoom is
        // dropped. This also corrects the first fit, which setPixmap makes before the view has
        // been laid out.
        QGraphicsView::resizeEvent(e);
        fit();
    }

private:
    QGraphicsPixmapItem *m_item = nullptr;
    double m_base = 1;
};
} // namespace

const QList<SoruEkleYollari::Secenek> &SoruEkleYollari::secenekler()
{
    // Built once and kept for the life of the program, so handing out a reference is fine. The
    // menu and the page both go through it in this order, and the short key of each entry becomes
    // part of its row's object name.
    static const QList<Secenek> list{
        {Yol::manuel,
         QStringLiteral("manuel"),
         QStringLiteral("Manuel Ekle"),
         QStringLiteral("Soru metni, şıklar ve cevabı sen gir")},
        {Yol::foto,
         QStringLiteral("foto"),
         QStringLiteral("Fotoğraftan Ekle (AI)"),
         QStringLiteral("Fotoğrafı yükle, Claude analiz etsin")},
        {Yol::ai,
         QStringLiteral("ai"),
         QStringLiteral("AI ile Üret"),
         QStringLiteral("Claude konu / zorluğa göre soru üretsin")},
        {Yol::ocr,
         QStringLiteral("ocr"),
         QStringLiteral("Çoklu Soru Tarama (OCR)"),
         QStringLiteral("Bir fotoğraftan birden fazla soru çıkar")},
        {Yol::csv,
         QStringLiteral("csv"),
         QStringLiteral("CSV ile Toplu Yükle"),
         QStringLiteral("Şablon dosyayla 100+ soru tek seferde")},
        {Yol::pdf,
         QStringLiteral("pdf"),
         QStringLiteral("PDF'ten AI ile Çıkar"),
         QStringLiteral("PDF sayfa sayfa Claude'a verilir, sorular çıkarılır")},
    };
    return list;
}

SoruEkleYollari::SoruEkleYollari(SorubankasEditorView *editor)
    : QObject(editor)
    , m_editor(editor)
{}

// The parent for the dialogs below. It is null when the editor has gone, so callers that need a
// window check m_editor first.
QWidget *SoruEkleYollari::window() const
{
    return m_editor ? m_editor->window() : nullptr;
}

void SoruEkleYollari::yenile()
{
    if (m_editor)
        Guarded::start(m_editor->sorulariYukle());
}

void SoruEkleYollari::ekleMenuAc()
{
    // While an AI call is running the menu does not open at all. baslat repeats the test, because
    // the cards of the page reach it without passing through here.
    if (!m_editor || m_calisiyor)
        return;
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto *sheet = new SBBottomSheet(window(), QStringLiteral("Yeni Soru Ekle"), body);
    for (const Secenek &s : secenekler()) {
        // A tap does not start the way directly; it closes the sheet with the way as an int. The
        // handler below turns the int back into a Yol, and a value that is not valid starts
        // nothing.
        column->addWidget(new YolSatiri(
            s, false, [sheet, yol = s.yol] { sheet->finishWith(int(yol)); }, body));
    }
    QPointer<SoruEkleYollari> self(this);
    connect(sheet, &SBBottomSheet::chosen, this, [self](const QVariant &value) {
        if (!self || !value.isValid())
            return;
        // The way runs once the sheet has gone.
        QMetaObject::invokeMethod(
            self,
            [self, yol = Yol(value.toInt())] {
                // false marks a start from the menu, so CSV and PDF open as views of their own
                // even if a navigation controller is registered.
                if (self)
                    self->baslat(yol, false);
            },
            Qt::QueuedConnection);
    });
    sheet->show();
}

// The page is returned without a parent and belongs to the caller, which puts it into a layout.
// Unlike in the menu, a tap starts the way at once, since there is no sheet to wait for, and
// passes true as the origin.
QWidget *SoruEkleYollari::ekleSayfasi()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("ekleSayfasi"));
    auto *inner = new QWidget;
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(10);
    column->addWidget(SB::heading(QStringLiteral("Soru ekleme yöntemini seç"), 18, inner));
    column->addWidget(SB::secondary(
        QStringLiteral(
            "Manuel giriş, AI yardımı veya toplu içe aktarım — sana uygun olanı kullan."),
        inner));
    column->addSpacing(6);
    for (const Secenek &s : secenekler())
        column->addWidget(new YolSatiri(
            s, true, [this, yol = s.yol] { baslat(yol, true); }, inner));
    column->addStretch(1);
    auto *scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(inner);
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    return page;
}

// `fromPage` matters to the two import ways alone; the others open the same dialogs from either
// place. Each coroutine sets m_calisiyor itself, once its AI call is about to begin, so choosing a
// category or a file does not count as running.
void SoruEkleYollari::baslat(Yol yol, bool fromPage)
{
    if (m_calisiyor)
        return;
    switch (yol) {
    case Yol::manuel:
        Guarded::start(yeniSoruDiyalogu());
        break;
    case Yol::foto:
        Guarded::start(fotoIleEkle());
        break;
    case Yol::ai:
        Guarded::start(aiIleUret());
        break;
    case Yol::ocr:
        Guarded::start(ocrCokluSoru());
        break;
    case Yol::csv:
    case Yol::pdf:
        aktar(yol, fromPage);
        break;
    }
}

void SoruEkleYollari::aktar(Yol yol, bool fromPage)
{
    if (!m_editor)
        return;
    if (fromPage) {
        // From the page, a registered controller shows the import as a section in place, and the
        // callback below is not used. From the menu, or without a controller, the import opens by
        // itself and its end reads the list again.
        if (auto nav = SoruBankasiNavController::registered()) {
            nav->open(yol == Yol::csv ? SoruBankasiSection::csvImport
                                      : SoruBankasiSection::pdfImport);
            return;
        }
    }
    const SoruSahibi sahip = m_editor->sahip();
    QPointer<SoruEkleYollari> self(this);
    const auto closed = [self] {
        if (self)
            self->yenile();
    };
    if (yol == Yol::csv)
        SorubankasCsvImportView::ac(sahip, closed);
    else
        SorubankasPdfImportView::ac(sahip, closed);
}

// Gives true when level, course and topic are settled, without a dialog if the filter already
// holds a full choice. Cancelling, or losing the editor during the wait, gives false, and the
// callers then stop without a message.
QCoro::Task<bool> SoruEkleYollari::secimGerekirseDialog()
{
    if (!m_editor)
        co_return false;
    SoruKategoriSecimi *filtre = m_editor->filtre();
    if (filtre->secim().tam())
        co_return true;
    QPointer<SoruEkleYollari> self(this);
    QPointer<KategoriSecDialog> dialog
        = new KategoriSecDialog(filtre->seviyeler(), filtre->secim(), window());
    // Deleted after its answer: deleted on close, it would drop the
    // queued resumption of this coroutine.
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (dialog)
        dialog->deleteLater();
    // The dialog may have been destroyed together with its window during the wait, hence the test
    // of its pointer. If it is still there, it can be read below although deleteLater was called:
    // the deletion waits for the event loop, and there is no further wait before the read.
    if (!self || !m_editor || result != QDialog::Accepted || !dialog)
        co_return false;
    // The choice is written into the editor's own filter and not returned. The callers read it
    // from there, and the next way started finds the filter filled.
    m_editor->filtre()->uygula(dialog->secim()->secim());
    co_return true;
}

QCoro::Task<> SoruEkleYollari::yeniSoruDiyalogu()
{
    QPointer<SoruEkleYollari> self(this);
    QCoro::Task<bool> step = secimGerekirseDialog();
    // The filter is read after this step, never before it, because the step may be what fills it.
    // The two pointer tests come after the wait for the same reason as in the other ways.
    if (!co_await std::move(step) || !self || !m_editor)
        co_return;
    QPointer<SoruEkleDialog> dialog = new SoruEkleDialog({m_editor->filtre()->secim(),
                                                          m_editor->sahip(),
                                                          std::nullopt,
                                                          std::nullopt,
                                                          SoruKaynak::manuel},
                                                         window());
    // Deleted after its answer: deleted on close, it would drop the
    // queued resumption of this coroutine.
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (dialog)
        dialog->deleteLater();
    // A cancelled dialog leaves the list as it is, which spares a request.
    if (self && result == QDialog::Accepted)
        yenile();
}

QCoro::Task<> SoruEkleYollari::fotoIleEkle()
{
    QPointer<SoruEkleYollari> self(this);
    QCoro::Task<std::optional<Resim>> pick = kategoriVeResim(85);
    const std::optional<Resim> resim = co_await std::move(pick);
    if (!resim || !self || !m_editor)
        co_return;
    // Set once the picture is ready and held during the upload and the analysis. The failure paths
    // below have to clear it again, or no further way could be started.
    m_calisiyor = true;
    QPointer<SBProgressDialog> progress
        = new SBProgressDialog(QStringLiteral("Claude soruyu analiz ediyor…"), window());
    progress->setAttribute(Qt::WA_DeleteOnClose);
    progress->open();
    std::optional<AiSoruTaslak> taslak;
    std::optional<QString> url;
    try {
        // The upload comes first and goes by the path of the picked file, while the analysis gets
        // the reduced bytes. If the upload throws, the AI is not called. An upload that returns no
        // address without throwing does not stop the run; the dialog then opens with an empty
        // `url`.
        QCoro::Task<std::optional<QString>> upload
            = SoruBankasiApiService::gorselYukle(resim->path);
        url = co_await std::move(upload);
        QCoro::Task<AiSoruTaslak> call
            = SorubankasAi::analyzeQuestionImage(resim->bytes, resim->mediaType);
        taslak = co_await std::move(call);
    } catch (const AiException &e) {
        // Closing deletes this dialog through WA_DeleteOnClose, and its window may have taken it
        // along earlier, so it is reached through the QPointer. `self` is tested apart from it,
        // because clearing the flag writes to this object, while the message needs neither.
        if (progress)
            progress->done(QDialog::Accepted);
        if (self)
            m_calisiyor = false;
        aiHatasi(e, 5000);
        co_return;
    } catch (const std::exception &e) {
        if (progress)
            progress->done(QDialog::Accepted);
        if (self)
            m_calisiyor = false;
        genelHata(e);
        co_return;
    }
    if (progress)
        progress->done(QDialog::Accepted);
    if (!self || !m_editor)
        co_return;
    m_calisiyor = false;
    // The draft and the uploaded picture's address only prefill the dialog. The list is read again
    // below only if the user accepts it.
    QPointer<SoruEkleDialog> dialog = new SoruEkleDialog(
        {m_editor->filtre()->secim(), m_editor->sahip(), taslak, url, SoruKaynak::foto}, window());
    // Deleted after its answer: deleted on close, it would drop the
    // queued resumption of this coroutine.
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (dialog)
        dialog->deleteLater();
    if (self && result == QDialog::Accepted)
        yenile();
}

namespace {
// Runs one AI call behind the progress dialog; the drafts, or none after a
// reported failure.
template<typename Call>
QCoro::Task<std::optional<QList<AiSoruTaslak>>>
taslaklar(QWidget *window, QString text, int aiMs, Call call)
{
    // The text and the callable are parameters by value, so they live in the coroutine's frame
    // through the wait, even after the caller's temporaries are gone. The window is used before
    // the wait alone.
    QPointer<SBProgressDialog> progress = new SBProgressDialog(text, window);
    progress->setAttribute(Qt::WA_DeleteOnClose);
    progress->open();
    std::optional<QList<AiSoruTaslak>> out;
    try {
        QCoro::Task<QList<AiSoruTaslak>> task = call();
        out = co_await std::move(task);
    } catch (const AiException &e) {
        if (progress)
            progress->done(QDialog::Accepted);
        aiHatasi(e, aiMs);
        // No value means that the failure has already been reported, while an empty list means
        // that the call worked but found nothing. onizlemeyeGonder depends on this difference to
        // avoid a second message.
        co_return std::nullopt;
    } catch (const std::exception &e) {
        if (progress)
            progress->done(QDialog::Accepted);
        genelHata(e);
        co_return std::nullopt;
    }
    if (progress)
        progress->done(QDialog::Accepted);
    co_return out;
}
} // namespace

// The common start of the photo and OCR ways: category, file, then preparation. An empty result
// means "stop", and the user has either cancelled or seen the reason. `quality` is the JPEG
// quality, 85 for one question and 90 for a page of several.
QCoro::Task<std::optional<Resim>> SoruEkleYollari::kategoriVeResim(int quality)
{
    QPointer<SoruEkleYollari> self(this);
    QCoro::Task<bool> step = secimGerekirseDialog();
    if (!co_await std::move(step) || !self || !m_editor)
        co_return std::nullopt;
    const QStringList paths = FileDialogs::current()->openFiles(
        QStringLiteral("Soru fotoğrafı seç"),
        QStringLiteral("Görseller (*.png *.jpg *.jpeg *.webp *.bmp)"),
        false);
    if (paths.isEmpty())
        co_return std::nullopt;
    // Decoded off the UI thread; a newer pick makes this one stale.
    const quint64 nesil = ++m_resimNesil;
    // The worker gets copies of the path and the quality and no pointer to this object, which may
    // be destroyed while the decoding is still running.
    QFuture<HazirResim> hazirlama = QtConcurrent::run(
        [path = paths.first(), quality] { return resimHazirla(path, quality); });
    HazirResim hazir = co_await hazirlama;
    if (!self || nesil != m_resimNesil || !m_editor)
        co_return std::nullopt;
    if (!hazir.resim)
        SB::snackError(QStringLiteral("Hata"), hazir.hata);
    co_return std::move(hazir.resim);
}

// Ends an AI run for the OCR, generating and similar-question ways. The caller must have checked
// m_editor, as it is used here without a test.
void SoruEkleYollari::onizlemeyeGonder(const std::optional<QList<AiSoruTaslak>> &drafts,
                                       const QString &bos,
                                       const SoruKategori &kategori,
                                       SoruKaynak kaynak)
{
    // Cleared before the early returns, so a failure or an empty result also lets the next way
    // start.
    m_calisiyor = false;
    if (!drafts)
        return;
    if (drafts->isEmpty()) {
        SB::snackInfo(QStringLiteral("Boş"), bos);
        return;
    }
    QPointer<SoruEkleYollari> self(this);
    AiOnizlemeView::ac({*drafts,
                        kategori.seviyeId(),
                        kategori.dersId(),
                        kategori.konuId(),
                        m_editor->sahip(),
                        kaynak},
                       [self] {
                           if (self)
                               self->yenile();
                       });
}

// Files the drafts under the level, course and topic of the source question, not under the
// editor's filter, which may stand elsewhere. Filling the ids is enough, because the other
// overload reads nothing else from the category.
void SoruEkleYollari::onizlemeyeGonder(const std::optional<QList<AiSoruTaslak>> &drafts,
                                       const QString &bos,
                                       const Soru &soru,
                                       SoruKaynak kaynak)
{
    SoruKategori k;
    k.seviye = AkademiSeviye{.id = soru.seviyeId};
    k.ders = AkademiDers{.id = soru.dersId};
    k.konu = AkademiKonu{.id = soru.konuId};
    onizlemeyeGonder(drafts, bos, k, kaynak);
}

QCoro::Task<> SoruEkleYollari::ocrCokluSoru()
{
    QPointer<SoruEkleYollari> self(this);
    QCoro::Task<std::optional<Resim>> pick = kategoriVeResim(90);
    const std::optional<Resim> resim = co_await std::move(pick);
    if (!resim || !self || !m_editor)
        co_return;
    m_calisiyor = true;
    // Copies for the callable, so it does not refer to a local of this coroutine. QByteArray and
    // QString share their data, so the picture itself is not duplicated.
    const QByteArray bytes = resim->bytes;
    const QString media = resim->mediaType;
    QCoro::Task<std::optional<QList<AiSoruTaslak>>> run = taslaklar(
        window(), QStringLiteral("Claude tüm soruları çıkarıyor…"), 3000, [bytes, media] {
            return SorubankasAi::analyzeMultipleQuestionImage(bytes, media);
        });
    const std::optional<QList<AiSoruTaslak>> drafts = co_await std::move(run);
    // If the view has closed during the call, the drafts are dropped, since both the preview and
    // the category need the editor.
    if (self && m_editor)
        onizlemeyeGonder(drafts,
                         QStringLiteral("Fotoğraftan soru çıkarılamadı"),
                         m_editor->filtre()->secim(),
                         SoruKaynak::ocr);
}

QCoro::Task<> SoruEkleYollari::aiIleUret()
{
    QPointer<SoruEkleYollari> self(this);
    QCoro::Task<bool> step = secimGerekirseDialog();
    if (!co_await std::move(step) || !self || !m_editor)
        co_return;
    QPointer<AiUretParamsDialog> params = new AiUretParamsDialog(window());
    // Deleted after its answer: deleted on close, it would drop the
    // queued resumption of this coroutine.
    params->open();
    const int result = co_await qCoro(params.data(), &QDialog::finished);
    if (params)
        params->deleteLater();
    if (!self || !m_editor || result != QDialog::Accepted || !params)
        co_return;
    // Read right after the wait, while the dialog still exists; its pending deletion happens once
    // control is back in the event loop.
    const AiUretParamsDialog::Secim secim = params->secim();
    // Taken before the call and used for the prompt and the preview alike, so the drafts are filed
    // under the topic they were written for even if the filter changes meanwhile.
    const SoruKategori k = m_editor->filtre()->secim();
    const QString ders = k.ders ? k.ders->ad : QString();
    const QString konu = k.konu ? k.konu->ad : QString();
    const QString seviye = k.seviye ? k.seviye->ad : QString();
    m_calisiyor = true;
    QCoro::Task<std::optional<QList<AiSoruTaslak>>> run
        = taslaklar(window(), QStringLiteral("Claude soruları üretiyor…"), 5000, [=] {
              return SorubankasAi::generateQuestions(
                  secim.adet, ders, konu, seviye, secim.tip, secim.zorluk);
          });
    const std::optional<QList<AiSoruTaslak>> drafts = co_await std::move(run);
    if (self && m_editor)
        onizlemeyeGonder(drafts, QStringLiteral("AI hiçbir soru üretemedi"), k, SoruKaynak::ai);
}

// Takes the question by value: the caller passes one straight from the list model, and a read
// during the wait could replace the model's rows. No category is asked for, since the question
// brings its own ids.
QCoro::Task<> SoruEkleYollari::benzerSoruUret(Soru soru)
{
    if (!m_editor || m_calisiyor)
        co_return;
    QPointer<SoruEkleYollari> self(this);
    const std::optional<AkademiKonu> konu = m_editor->filtre()->konu();
    // The topic's name comes from the filter and is optional. With no topic chosen there, the call
    // gets none and has the question text and the difficulty to go by.
    const std::optional<QString> konuAd = konu ? std::optional<QString>(konu->ad) : std::nullopt;
    const QString metin = soru.soruMetni;
    const SoruZorluk zorluk = soru.zorluk;
    m_calisiyor = true;
    QCoro::Task<std::optional<QList<AiSoruTaslak>>> run
        = taslaklar(window(), QStringLiteral("Claude benzer soru üretiyor…"), 3000, [=] {
              return SorubankasAi::benzerSoruUret(konuAd, metin, zorluk);
          });
    const std::optional<QList<AiSoruTaslak>> drafts = co_await std::move(run);
    if (self && m_editor)
        onizlemeyeGonder(drafts, QStringLiteral("Benzer soru üretilemedi"), soru, SoruKaynak::ai);
}

void SoruEkleYollari::gorselBuyut(const QString &url)
{
    QPixmap pm;
    // Works from the picture cache alone. If the picture is not there, the tap does nothing; no
    // download is waited for here.
    if (!NetworkImageCache::instance().find(url, 900, &pm) || pm.isNull())
        return;
    auto *dialog = new QDialog(window());
    dialog->setObjectName(QStringLiteral("gorselBuyut"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    // Leaves 40 px of the window's width and height uncovered, so a 1000 x 700 window gives a
    // dialog of 960 x 660.
    if (QWidget *w = window())
        dialog->resize(w->size() - QSize(40, 40));
    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(0, 0, 0, 0);
    auto *view = new GorselGorunum(dialog);
    view->setPixmap(pm);
    column->addWidget(view);
    // The button is a child of the view and in no layout, so it floats over the picture and has to
    // be placed by hand.
    auto *close = new SBCircleIconBtn(view);
    close->move(view->width() - 44, 10);
    connect(close, &SBCircleIconBtn::clicked, dialog, &QDialog::accept);
    dialog->open();
    // Placed again after open(), when the dialog has its real width; the view had no layout yet at
    // the first move. In a dialog 960 px wide the button starts at x = 916. raise() keeps it above
    // the view's own viewport.
    close->move(dialog->width() - 44, 10);
    close->raise();
}
