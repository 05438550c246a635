/*
 * Lists the plans as cards and turns one into a PDF to print or to save. The two buttons of a card
 * are only painted, so the click handler recomputes their rectangles with the helpers the delegate
 * uses. Both actions are coroutines that first await pdfUret, which reads the plan's rows and
 * renders the document. Exceptions from any step end up in hataBildir, while a missing value ends
 * the action quietly.
 */
#include "raporlar_sayfasi.h"

#include "core/di.h"
#include "core/guarded.h"
#include "core/user_notifier.h"
#include "modules/bep/controllers/bep_controller.h"
#include "modules/bep/controllers/ogrenci_controller.h"
#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/data/api/bep_hatasi.h"
#include "modules/bep/data/services/bep_service.h"
#include "modules/bep/data/services/pdf_service.h"
#include "modules/bep/presentation/pages/bep/bep_liste_modeli.h"
#include "modules/bep/presentation/widgets/bep_ikon.h"
#include "modules/bep/presentation/widgets/bep_ui.h"
#include "modules/bep/presentation/widgets/katalog_sozlugu.h"
#include "platform/file_dialogs.h"
#include "platform/print_service.h"
#include "services/pdf/pdf_file.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace bep {

namespace {
constexpr int kartYuksekligi = 80;

// The two buttons of a card, right-aligned: print, then save.
QRectF yazdirAlani(const QRectF &kart, bool dar)
{
    // The button hangs 12 from the right edge and is centred in height. In a card from x=2 to
    // x=598 and 70 high it covers x 446 to 586 and y 16 to 54. In the narrow form it is 44 wide
    // and shows only its icon.
    const double w = dar ? 44 : 140;
    return {kart.right() - 12 - w, kart.center().y() - 19, w, 38};
}
QRectF kaydetAlani(const QRectF &kart, bool dar)
{
    // Placed from the print button, so a change of that width moves this one along. In the same
    // card it covers x 320 to 438, leaving a gap of 8.
    const QRectF y = yazdirAlani(kart, dar);
    const double w = dar ? 44 : 118;
    return {y.left() - 8 - w, y.top(), w, 38};
}

class RaporKartDelegesi : public ui::KartDelegesi
{
public:
    RaporKartDelegesi(BepListeModeli *model, QObject *parent)
        : ui::KartDelegesi(kartYuksekligi, parent)
        , m_model(model)
    {}
    // Shared with the click handler, so both choose the same button widths. The card is measured,
    // not the row: a row 563 wide gives a card of 559 and counts as narrow, while 564 gives 560
    // and does not.
    static bool dar(const QRectF &kart) { return kart.width() < 560; }

protected:
    void kartCiz(QPainter *p, const QStyleOptionViewItem &option, int satir) const override
    {
        const Bep &b = m_model->bep(satir);
        // The click handler in the constructor trims the row by the same numbers. Changing them in
        // one place only would shift the clickable areas away from the painted buttons.
        const QRectF kart = QRectF(option.rect).adjusted(2, 0, -2, -10);
        const bool d = dar(kart);
        p->setPen(QPen(AppColors::kartKenari(), 1));
        p->setBrush(Qt::white);
        p->drawRoundedRect(kart, 14, 14);
        const QRectF rozet = ui::kartRozeti(p, kart, 44, AppColors::accentGradient());
        Icons::paint(*p, rozet, MaterialIcon::pictureAsPdf, Qt::white, 24);
        const QRectF kaydet = kaydetAlani(kart, d);
        const double x = rozet.right() + 14;
        // Title and subtitle end 10 before the save button, which is the left one of the two, so
        // they get more room in the narrow form.
        const double w = kaydet.left() - 10 - x;
        ui::kartBasligi(p, QRectF(x, kart.top() + 14, w, 24), ui::ogrenciAdi(b.ogrenciId));
        p->setPen(AppColors::sonukMetin());
        p->setFont(ui::yazi(12));
        // The font is set before this text is shortened, because the elision measures with the
        // painter's current font.
        const QString alt = kademe::etiket(b.kademe) + u" • " + b.egitimYili + u" • "
                            + ui::tarih(b.olusturmaTarihi, u"d MMM yyyy"_s);
        p->drawText(QRectF(x, kart.top() + 40, w, 20),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    p->fontMetrics().elidedText(alt, Qt::ElideRight, int(w)));
        // "Yazdır / İndir" filled, "PDF Kaydet" outlined.
        const QRectF yazdir = yazdirAlani(kart, d);
        p->setBrush(AppColors::primaryNavy());
        p->drawRoundedRect(yazdir, 10, 10);
        p->setPen(QPen(AppColors::primaryNavy(), 1.2));
        p->setBrush(Qt::white);
        p->drawRoundedRect(kaydet, 10, 10);
        p->setFont(ui::yazi(13, 600));
        if (d) {
            Icons::paint(*p, yazdir, MaterialIcon::print, Qt::white, 20);
            Icons::paint(*p, kaydet, MaterialIcon::save, AppColors::primaryNavy(), 20);
        } else {
            // The icon takes a strip of 24 starting 8 inside the button, and the label starts at
            // 34. With 6 kept free on the right, that leaves 100 for the label here and 78 in the
            // save button.
            Icons::paint(*p,
                         QRectF(yazdir.left() + 8, yazdir.top(), 24, yazdir.height()),
                         MaterialIcon::print,
                         Qt::white,
                         18);
            p->setPen(Qt::white);
            p->drawText(yazdir.adjusted(34, 0, -6, 0),
                        Qt::AlignVCenter | Qt::AlignLeft,
                        u"Yazdır / İndir"_s);
            Icons::paint(*p,
                         QRectF(kaydet.left() + 8, kaydet.top(), 24, kaydet.height()),
                         MaterialIcon::save,
                         AppColors::primaryNavy(),
                         18);
            p->setPen(AppColors::primaryNavy());
            p->drawText(
                kaydet.adjusted(34, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, u"PDF Kaydet"_s);
        }
    }

private:
    BepListeModeli *m_model;
};

// mesaj names the failed step and goes only to the log; the user sees a fixed sentence followed by
// hata.
void hataBildir(const QString &mesaj, const QString &hata)
{
    logger().hata(u"RaporlarSayfasi"_s, mesaj, hata, LogKategori::rapor);
    UserNotifier::error(u"Hata"_s, u"PDF oluşturulamadı: "_s + hata);
}
} // namespace

// The empty notice is added to the stack first and the list second, and bosMu and yenile rely on
// these positions 0 and 1. The controller may be null, in which case the page stays on the notice.
RaporlarSayfasi::RaporlarSayfasi(QWidget *parent)
    : BepSayfasi(parent)
    , m_bepler(Di::instance().find<BepController>())
    , m_model(new BepListeModeli(this))
    , m_yigin(new QStackedWidget)
    , m_liste(new QListView)
{
    setObjectName(u"RaporlarSayfasi"_s);
    auto *bos = ui::etiket(u"Önce en az bir BEP oluşturun."_s, 15, 500, AppColors::sonukMetin());
    bos->setObjectName(u"raporBos"_s);
    bos->setAlignment(Qt::AlignCenter);
    m_yigin->addWidget(bos);
    m_liste->setObjectName(u"raporListesi"_s);
    m_liste->setModel(m_model);
    m_liste->setItemDelegate(new RaporKartDelegesi(m_model, m_liste));
    m_liste->setFrameShape(QFrame::NoFrame);
    m_liste->setUniformItemSizes(true);
    m_liste->setSelectionMode(QAbstractItemView::NoSelection);
    m_liste->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_liste->setStyleSheet(u"QListView{background:transparent;}"_s);
    // The signal gives no click position, so the cursor is mapped into the viewport to find the
    // button that was hit. A click elsewhere on the card does nothing. The plan is copied out of
    // the model, which may be reset while the PDF is being made.
    connect(m_liste, &QListView::clicked, this, [this](const QModelIndex &i) {
        const QRectF kart = QRectF(m_liste->visualRect(i)).adjusted(2, 0, -2, -10);
        const QPoint p = m_liste->viewport()->mapFromGlobal(QCursor::pos());
        const Bep b = m_model->bep(i.row());
        const bool dar = RaporKartDelegesi::dar(kart);
        if (yazdirAlani(kart, dar).contains(p))
            Guarded::start(yazdir(b));
        else if (kaydetAlani(kart, dar).contains(p))
            Guarded::start(kaydet(b));
    });
    auto *kutu = new QWidget;
    auto *col = new QVBoxLayout(kutu);
    col->setContentsMargins(16, 14, 16, 8);
    col->addWidget(m_liste);
    m_yigin->addWidget(kutu);
    iskeleKur(
        {u"Raporlar"_s, u"BEP'lerinizi PDF olarak indirin veya yazdırın"_s, m_yigin, {}, nullptr});
    if (m_bepler)
        m_bepler->bepler.subscribe(this, [this] { yenile(); });
    yenile();
}

bool RaporlarSayfasi::bosMu() const
{
    return m_yigin->currentIndex() == 0;
}

void RaporlarSayfasi::yenile()
{
    // The model is filled first, since the choice of page depends on its new row count.
    m_model->setBepler(m_bepler ? m_bepler->bepler() : QList<Bep>{});
    m_yigin->setCurrentIndex(m_model->rowCount() ? 1 : 0);
}

QString RaporlarSayfasi::dosyaAdi(const Bep &bep)
{
    // The fallback when the controller or the student is not at hand: plan owner 12 gives
    // "ogrenci_12". Only the student list already held is searched, so this needs no waiting.
    QString ad = u"ogrenci_"_s + QString::number(bep.ogrenciId);
    if (auto c = Di::instance().find<OgrenciController>())
        if (const auto o = c->listedenGetir(bep.ogrenciId))
            ad = o->adSoyad;
    return PdfService::belgeAdi(ad, bep.egitimYili);
}

// An empty result means that a service, the plan's id or the student is missing, and both callers
// then stop without a message. Failures that throw are not caught here and reach the caller at its
// co_await. The plan is taken by value so that it lives in the coroutine's frame across the waits.
QCoro::Task<std::optional<QByteArray>> RaporlarSayfasi::pdfUret(Bep bep)
{
    auto ogrenciler = Di::instance().find<OgrenciController>();
    auto bepler = Di::instance().find<BepController>();
    auto servis = Di::instance().find<BepService>();
    if (!ogrenciler || !bepler || !servis || !bep.id)
        co_return std::nullopt;
    const std::optional<Ogrenci> ogrenci = co_await ogrenciler->getir(bep.ogrenciId);
    if (!ogrenci)
        co_return std::nullopt;
    const qint64 id = *bep.id;
    // The form is made from this plan's own rows, read here; the shared detail
    // state is left alone (a detail page of another plan may be open).
    const QList<BepAmac> amaclar = co_await servis->amaclariGetir(id);
    const QList<BepUyesi> uyeler = co_await servis->uyeleriGetir(id);
    const QList<BepDestekHizmeti> hizmetler = co_await servis->destekHizmetleriGetir(id);
    // The catalogue entries are looked up from the goals, so the goals must have been read by now.
    const KatalogSozlugu katalog = KatalogSozlugu::oku(amaclar);
    PdfService pdf;
    const QByteArray bayt = co_await pdf.bepPdf(amaclar,
                                                bep,
                                                katalog.dersler,
                                                hizmetler,
                                                katalog.kisalar,
                                                *ogrenci,
                                                uyeler,
                                                katalog.uzunlar);
    logger().basarili(u"RaporlarSayfasi"_s,
                      u"PDF üretildi (id="_s + QString::number(id) + u", boyut="
                          + QString::number(bayt.size()) + u" bayt)",
                      LogKategori::rapor);
    co_return bayt;
}

// By value, because the click handler's own copy is gone once this coroutine suspends and the
// handler returns.
QCoro::Task<> RaporlarSayfasi::yazdir(Bep bep)
{
    // The block spans both waits, so an exception from making or from printing the PDF is thrown
    // again at its co_await and reported here. Only types derived from std::exception are caught.
    try {
        const std::optional<QByteArray> pdf = co_await pdfUret(bep);
        if (!pdf)
            co_return;
        if (PrintService *yazici = PrintService::current())
            co_await yazici->printPdf(*pdf, dosyaAdi(bep));
    } catch (const std::exception &e) {
        hataBildir(u"PDF yazdırma başarısız"_s, hataMetni(e));
    }
}

QCoro::Task<> RaporlarSayfasi::kaydet(Bep bep)
{
    try {
        // The document is made before the file dialog opens, so a plan that yields no PDF never
        // asks for a place, and a cancelled dialog discards the finished bytes.
        const std::optional<QByteArray> pdf = co_await pdfUret(bep);
        if (!pdf)
            co_return;
        FileDialogs *dialog = FileDialogs::current();
        if (!dialog)
            co_return;
        const QString belgeler
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Suggests the generated name in the documents folder; the user may change both.
        const QString yol = dialog->saveFile(
            u"PDF Olarak Kaydet"_s, QDir(belgeler).filePath(dosyaAdi(bep)), u"PDF (*.pdf)"_s);
        // An empty path means no file was chosen, which is not treated as an error.
        if (yol.isEmpty())
            co_return;
        const QFileInfo hedef(yol);
        // An existing file is never overwritten: the "_(n)" name is used instead.
        const QString yazilan = PdfFile::saveUnique(hedef.absolutePath(), hedef.fileName(), *pdf);
        // Shows the path that saveUnique returned, as it can differ from the one chosen in the
        // dialog.
        UserNotifier::success(u"PDF kaydedildi"_s, yazilan);
    } catch (const std::exception &e) {
        hataBildir(u"PDF kaydetme başarısız"_s, hataMetni(e));
    }
}

} // namespace bep
