/*
 * Lets the user pick a plan, record a result for each of its goals and see the plan's past
 * records. Choosing a plan runs bepSec, which loads the plan's details and records, stores them in
 * the page's members and calls ciz; ciz then redraws everything from those members. The buttons on
 * a goal card write through DegerlendirmeService and then call kayitlariYukle, so a new record
 * appears because the list is read again, not because it is added locally. The loading and saving
 * methods are coroutines that outlive the click, so they test a QPointer to the page before using
 * it after a wait.
 */
#include "degerlendirme_sayfasi.h"

#include "widgets/flow_layout.h"

#include "core/clock.h"
#include "core/di.h"
#include "core/guarded.h"
#include "core/user_notifier.h"
#include "modules/bep/controllers/bep_controller.h"
#include "modules/bep/controllers/ogrenci_controller.h"
#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/data/services/degerlendirme_service.h"
#include "modules/bep/presentation/pages/bep/adimlar/adim_alanlari.h"
#include "modules/bep/presentation/widgets/bep_ikon.h"
#include "modules/bep/presentation/widgets/bep_ui.h"
#include "modules/bep/presentation/widgets/gradient_card.h"
#include "modules/bep/presentation/widgets/katalog_sozlugu.h"
#include "widgets/icons/icon_label.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace bep {

// The plan's evaluation records, newest first.
class DegerlendirmeModeli : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;
    // Replaces the whole list inside a model reset, which makes the view drop its old indexes and
    // ask for row counts and sizes again. Rows keep the order of the list handed in; no sorting
    // happens here.
    void setKayitlar(QList<DegerlendirmeKaydi> k)
    {
        beginResetModel();
        m_kayitlar = std::move(k);
        endResetModel();
    }
    // Gives the delegate the full record, which data does not expose. The index must be a valid
    // row, and the reference holds only until the next setKayitlar.
    const DegerlendirmeKaydi &kayit(int i) const { return m_kayitlar.at(i); }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A list has no children, so any valid parent reports zero rows.
        return parent.isValid() ? 0 : int(m_kayitlar.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || role != Qt::DisplayRole)
            return {};
        const DegerlendirmeKaydi &k = m_kayitlar.at(index.row());
        // A plain text form of the row, such as Amaç #12 +. KayitDelegesi does not use it; it
        // paints from the record itself.
        return QString(u"Amaç #"_s + QString::number(k.bepAmacId) + u' ' + k.performans);
    }

private:
    QList<DegerlendirmeKaydi> m_kayitlar;
};

namespace {
// Paints each record as a card, reading the model directly through the row number. It therefore
// works only in a view whose model is that same DegerlendirmeModeli, with no proxy in between.
class KayitDelegesi : public QStyledItemDelegate
{
public:
    KayitDelegesi(DegerlendirmeModeli *model, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_model(model)
    {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // A note needs one more line of 20, hence 86 instead of 66. Both heights include the 8
        // that paint leaves free below the card, so a change to the offsets there has to be
        // matched here.
        return {option.rect.width(), m_model->kayit(index.row()).notlar.isEmpty() ? 66 : 86};
    }
    void
    paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const DegerlendirmeKaydi &k = m_model->kayit(index.row());
        // The painter is shared by all rows, so its state is saved here and restored at the end;
        // otherwise pen, font and brush would leak into the next row.
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF kart = QRectF(option.rect).adjusted(2, 0, -2, -8);
        p->setPen(QPen(AppColors::kartKenari(), 1));
        p->setBrush(Qt::white);
        p->drawRoundedRect(kart, 12, 12);
        // Only an exact plus counts as positive. Any other value gets the amber colour and the
        // downward icon.
        const bool arti = k.performans == u"+"_s;
        const QColor renk = arti ? AppColors::yesil() : AppColors::amber();
        QColor zemin = renk;
        zemin.setAlphaF(0.15f);
        const QRectF rozet(kart.left() + 12, kart.top() + 12, 34, 34);
        p->setPen(Qt::NoPen);
        p->setBrush(zemin);
        p->drawEllipse(rozet);
        Icons::paint(
            *p, rozet, arti ? MaterialIcon::thumbUp : MaterialIcon::trendingDown, renk, 18);
        // sag is the right limit for the text and moves left when a score is drawn. In a row 400
        // wide the card ends at 398 and sag is 388; a score box takes 342 to 388 and leaves sag at
        // 334. The text starts at 60, so it has 274 to use.
        double sag = kart.right() - 12;
        // The score is optional: records made with the two quick buttons carry only a mark, and
        // their text then runs on to the card's edge.
        if (k.puan) {
            const QRectF puan(sag - 46, kart.top() + 14, 46, 28);
            p->setBrush(AppColors::aktifPalet().primaryGradient());
            p->drawRoundedRect(puan, 8, 8);
            p->setPen(Qt::white);
            p->setFont(ui::yazi(14, 800));
            p->drawText(puan, Qt::AlignCenter, QString::number(*k.puan));
            sag = puan.left() - 8;
        }
        const double x = rozet.right() + 12;
        p->setPen(AppColors::koyuMetin());
        p->setFont(ui::yazi(14, 700));
        p->drawText(QRectF(x, kart.top() + 8, sag - x, 22),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    u"Amaç #"_s + QString::number(k.bepAmacId));
        p->setPen(AppColors::sonukMetin());
        p->setFont(ui::yazi(11));
        p->drawText(QRectF(x, kart.top() + 30, sag - x, 18),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    ui::tarih(k.tarih, u"d MMM yyyy, HH:mm"_s));
        if (!k.notlar.isEmpty()) {
            p->setPen(AppColors::ikincilMetin());
            p->setFont(ui::yazi(12));
            // The font has to be set before this call, since the metrics used for shortening the
            // note come from the painter's current font.
            p->drawText(QRectF(x, kart.top() + 50, sag - x, 20),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        p->fontMetrics().elidedText(k.notlar, Qt::ElideRight, int(sag - x)));
        }
        p->restore();
    }

private:
    DegerlendirmeModeli *m_model;
};
} // namespace

// Turns the dialog's text into a record, or returns nothing if the score is not a whole number
// from 0 to 100. It only builds the record; storing it is up to puanGir.
std::optional<DegerlendirmeKaydi>
DegerlendirmeSayfasi::puanKaydi(const BepAmac &amac, const QString &puan, const QString &not_)
{
    bool tamam = false;
    const int sayi = puan.trimmed().toInt(&tamam);
    // Spaces around the number are accepted, so " 85 " gives 85, while empty text, 70.5 and 101
    // are refused.
    if (!tamam || sayi < 0 || sayi > 100)
        return std::nullopt;
    DegerlendirmeKaydi k;
    k.bepAmacId = amac.id.value_or(0);
    k.tarih = Clock::now();
    // The mark follows from the score, with 60 as the lowest positive one: 60 gives + and 59 gives
    // -.
    k.performans = sayi >= 60 ? u"+"_s : u"-"_s;
    k.puan = sayi;
    k.notlar = not_.trimmed();
    // trimmed can leave an empty string that is not null. This turns it into a null one, so a
    // blank note is the same as no note for code that tells the two apart.
    if (k.notlar.isEmpty())
        k.notlar = QString();
    return k;
}

// Builds the fixed frame once; only the combo box entries, the goal cards and the history change
// later. Everything below the plan selector sits in m_secimli, so ciz can hide it with one call
// while no plan is chosen.
DegerlendirmeSayfasi::DegerlendirmeSayfasi(QWidget *parent)
    : BepSayfasi(parent)
    , m_secim(adim::acilir(u"bepSecimi"_s))
    , m_secimli(new QWidget)
    , m_amacListesi(new QVBoxLayout)
    , m_gecmis(new QListView)
    , m_model(new DegerlendirmeModeli(this))
{
    setObjectName(u"DegerlendirmeSayfasi"_s);
    auto *icerik = new QWidget;
    auto *col = new QVBoxLayout(icerik);
    col->setContentsMargins(18, 18, 18, 70);
    col->setSpacing(14);
    auto *secimKart = new GradientCard;
    secimKart->setDolgu([] { return QBrush(AppColors::cyanGradient()); });
    secimKart->setKenarRengi(Qt::transparent);
    auto *sRow = new QHBoxLayout;
    sRow->addWidget(new IconLabel(MaterialIcon::factCheck, 22, Qt::white));
    sRow->addWidget(ui::etiket(u"Değerlendirilecek BEP'i Seçin"_s, 16, 700, Qt::white), 1);
    secimKart->icerik()->addLayout(sRow);
    m_secim->setPlaceholderText(u"BEP seçin"_s);
    // activated fires only when the user picks an entry, not when the index is set in code, so
    // refilling the box in planlariCiz does not load a plan again.
    connect(m_secim, &QComboBox::activated, this, [this](int i) {
        Guarded::start(bepSec(m_secim->itemData(i).toLongLong()));
    });
    secimKart->icerik()->addWidget(m_secim);
    col->addWidget(secimKart);

    auto *sCol = new QVBoxLayout(m_secimli);
    sCol->setContentsMargins(0, 0, 0, 0);
    sCol->setSpacing(14);
    auto *ogrKart = new GradientCard;
    auto *oRow = new QHBoxLayout;
    oRow->addWidget(new IconLabel(MaterialIcon::person, 22, AppColors::primaryNavy()));
    m_ogrenci = ui::etiket({}, 15, 700);
    m_ogrenci->setObjectName(u"ogrenciAdi"_s);
    oRow->addWidget(m_ogrenci, 1);
    ogrKart->icerik()->addLayout(oRow);
    sCol->addWidget(ogrKart);
    sCol->addWidget(ui::etiket(u"Amaçlar"_s, 18, 700));
    m_amacListesi->setSpacing(10);
    sCol->addLayout(m_amacListesi);
    sCol->addWidget(ui::etiket(u"Geçmiş Kayıtlar"_s, 18, 700));
    auto *bos = new GradientCard;
    bos->icerik()->addWidget(
        ui::etiket(u"Henüz değerlendirme kaydı yok."_s, 14, 400, AppColors::sonukMetin()));
    bos->setObjectName(u"gecmisBos"_s);
    m_gecmisBos = bos;
    sCol->addWidget(bos);
    m_gecmis->setObjectName(u"gecmisListesi"_s);
    m_gecmis->setModel(m_model);
    // The delegate gets the same model as the view, as its row lookups require.
    m_gecmis->setItemDelegate(new KayitDelegesi(m_model, m_gecmis));
    m_gecmis->setFrameShape(QFrame::NoFrame);
    m_gecmis->setSelectionMode(QAbstractItemView::NoSelection);
    m_gecmis->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_gecmis->setStyleSheet(u"QListView{background:transparent;}"_s);
    m_gecmis->setMinimumHeight(320);
    sCol->addWidget(m_gecmis, 1);
    col->addWidget(m_secimli, 1);
    iskeleKur({u"Değerlendirme"_s,
               u"BEP amaçları için performans değerlendirmesi"_s,
               ui::kaydirma(icerik),
               {},
               nullptr});
    // The plan list may arrive or change after the page is built, and this keeps the box in step
    // with it. Only the box is refilled; the goals and records on screen are left alone.
    if (auto b = Di::instance().find<BepController>())
        b->bepler.subscribe(this, [this] { planlariCiz(); });
    planlariCiz();
    ciz();
}

// Refills the box and then restores the selection by id, since clearing it loses the index and the
// plan may now be at another position.
void DegerlendirmeSayfasi::planlariCiz()
{
    // Keeps the box silent while it is emptied and refilled, so nobody connected to it sees the
    // passing index changes.
    const QSignalBlocker blok(m_secim);
    m_secim->clear();
    if (auto b = Di::instance().find<BepController>())
        for (const Bep &p : b->bepler())
            m_secim->addItem(kademe::etiket(p.kademe) + u" • " + p.egitimYili, p.id.value_or(0));
    // With no plan chosen, or with one that is no longer in the list, the index is -1 and the
    // placeholder text shows.
    m_secim->setCurrentIndex(m_bep ? m_secim->findData(m_bep->id.value_or(0)) : -1);
}

// Loads into local variables first and touches the members only after both reads have succeeded. A
// failure or an unknown id therefore leaves the previous plan on screen complete, never the goals
// of one plan beside the records of another.
QCoro::Task<> DegerlendirmeSayfasi::bepSec(qint64 id)
{
    QPointer<DegerlendirmeSayfasi> self = this;
    auto bepler = Di::instance().find<BepController>();
    auto servis = Di::instance().find<DegerlendirmeService>();
    if (!bepler || !servis)
        co_return;
    std::optional<BepAyrintisi> ayrinti;
    QList<DegerlendirmeKaydi> kayitlar;
    try {
        // This page's own copy: the detail state other pages show stays as it is.
        ayrinti = co_await bepler->ayrinti(id);
        if (!ayrinti)
            co_return;
        kayitlar = co_await servis->bepIcin(id);
    } catch (const std::exception &) {
        // The facade has logged it; the page keeps what it shows.
        co_return;
    }
    // The page may have been closed during the waits. The check must come before the first use of
    // a member.
    if (!self)
        co_return;
    m_bep = ayrinti->bep;
    m_amaclar = ayrinti->amaclar;
    // Maps the short-term goal ids to their catalogue entries, from which ciz takes the wording of
    // each card.
    m_kisalar = KatalogSozlugu::oku(m_amaclar, false).kisalar;
    m_kayitlar = kayitlar;
    ciz();
}

// Reads only the records again, after one was added; the plan and its goals have not changed. If
// the read fails, the earlier list stays.
QCoro::Task<> DegerlendirmeSayfasi::kayitlariYukle()
{
    QPointer<DegerlendirmeSayfasi> self = this;
    auto servis = Di::instance().find<DegerlendirmeService>();
    if (!servis || !m_bep || !m_bep->id)
        co_return;
    // Copied before the wait, because m_bep can be replaced while the read is running.
    const qint64 id = *m_bep->id;
    QList<DegerlendirmeKaydi> kayitlar;
    try {
        kayitlar = co_await servis->bepIcin(id);
    } catch (const std::exception &) {
        co_return;
    }
    if (!self)
        co_return;
    m_kayitlar = kayitlar;
    ciz();
}

// Stores a quick result with a mark but no score. The parameters are taken by value because the
// coroutine goes on after the click, and ciz deletes the card whose handler supplied them.
QCoro::Task<> DegerlendirmeSayfasi::kayitEkle(BepAmac amac, QString isaret)
{
    QPointer<DegerlendirmeSayfasi> self = this;
    auto servis = Di::instance().find<DegerlendirmeService>();
    if (!servis)
        co_return;
    DegerlendirmeKaydi k;
    k.bepAmacId = amac.id.value_or(0);
    k.tarih = Clock::now();
    k.performans = isaret;
    try {
        co_await servis->ekle(k);
    } catch (const std::exception &) {
        // A failed write ends here, so neither the reload nor the success message follows.
        co_return;
    }
    if (!self)
        co_return;
    co_await kayitlariYukle();
    // Comes after the reload, so the new record is normally in the list by the time the message
    // appears. A failed reload does not stop it, as the record itself has been written.
    UserNotifier::success(u"Kaydedildi"_s, u"Değerlendirme eklendi"_s);
}

// exec blocks until the dialog closes, so the first real suspension is at the write. Cancelling
// stores nothing.
QCoro::Task<> DegerlendirmeSayfasi::puanGir(BepAmac amac)
{
    QDialog d(this);
    d.setObjectName(u"puanDialog"_s);
    d.setWindowTitle(u"Puan Gir"_s);
    auto *col = new QVBoxLayout(&d);
    col->addWidget(ui::etiket(u"Puan Gir"_s, 17, 700));
    auto *puan = new QLineEdit;
    puan->setObjectName(u"puan"_s);
    // Only a hint for on-screen keyboards; other text can still be typed, and puanKaydi does the
    // actual check.
    puan->setInputMethodHints(Qt::ImhDigitsOnly);
    puan->setStyleSheet(adim::girdiStili());
    col->addWidget(adim::etiketli(u"Puan (0-100)"_s, puan));
    auto *not_ = adim::metinKutusu({}, 1, 2);
    not_->setObjectName(u"not"_s);
    col->addWidget(adim::etiketli(u"Not (opsiyonel)"_s, not_));
    auto *butonlar = new QDialogButtonBox;
    butonlar->addButton(u"İptal"_s, QDialogButtonBox::RejectRole);
    butonlar->addButton(u"Kaydet"_s, QDialogButtonBox::AcceptRole)->setObjectName(u"kaydet"_s);
    connect(butonlar, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(butonlar, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    col->addWidget(butonlar);
    if (d.exec() != QDialog::Accepted)
        co_return;
    const std::optional<DegerlendirmeKaydi> kayit
        = puanKaydi(amac, puan->text(), not_->toPlainText());
    // The dialog is already closed at this point, so after a refused score the user has to open it
    // again and retype.
    if (!kayit) {
        UserNotifier::error(u"Hata"_s, u"0-100 arası bir puan girin"_s);
        co_return;
    }
    QPointer<DegerlendirmeSayfasi> self = this;
    auto servis = Di::instance().find<DegerlendirmeService>();
    if (!servis)
        co_return;
    try {
        // The record lives in the coroutine's frame, so it stays valid for as long as the write
        // takes. A successful save is shown by the reloaded list alone.
        co_await servis->ekle(*kayit);
    } catch (const std::exception &) {
        co_return;
    }
    if (self)
        co_await kayitlariYukle();
}

// Brings the whole page in line with the members and may be called at any time. Without a plan it
// still clears the goal cards, then stops, as the rest is hidden.
void DegerlendirmeSayfasi::ciz()
{
    m_secimli->setVisible(m_bep.has_value());
    planlariCiz();
    // takeAt hands over the layout item, which does not own its widget, so both are deleted.
    // Without this loop each redraw would add another set of cards under the old ones. The loop
    // ends when takeAt returns null.
    while (QLayoutItem *oge = m_amacListesi->takeAt(0)) {
        delete oge->widget();
        delete oge;
    }
    if (!m_bep)
        return;
    // Stays as the placeholder when the student is not in the controller's loaded list.
    QString ad = u"..."_s;
    if (auto c = Di::instance().find<OgrenciController>())
        if (const auto o = c->listedenGetir(m_bep->ogrenciId))
            ad = o->adSoyad;
    m_ogrenci->setText(ad);
    for (const BepAmac &a : m_amaclar) {
        auto *kart = new GradientCard;
        kart->setObjectName(u"degerlendirmeAmacKarti"_s);
        const auto it = m_kisalar.constFind(a.kisaDonemAmacId);
        // Falls back to the number when the catalogue has no entry for the goal. This number is
        // kisaDonemAmacId, whereas the history cards show bepAmacId, the id of the goal within the
        // plan, so the two can differ for one goal.
        kart->icerik()->addWidget(ui::etiket(
            it != m_kisalar.cend() ? it->metin : u"Amaç #"_s + QString::number(a.kisaDonemAmacId),
            14,
            600,
            AppColors::koyuMetin(),
            true));
        auto *row = new FlowLayout(nullptr, 8, 8);
        auto *yeterli = new ui::Buton(
            u"Yeterli"_s, MaterialIcon::thumbUp, ui::Buton::Tur::dolu, AppColors::yesil);
        yeterli->setObjectName(u"yeterli"_s);
        // The goal is copied into each handler, since a refers into m_amaclar, which choosing
        // another plan replaces.
        connect(yeterli, &QAbstractButton::clicked, this, [this, a] {
            Guarded::start(kayitEkle(a, u"+"_s));
        });
        auto *gelistir = new ui::Buton(u"Geliştirilmeli"_s,
                                       MaterialIcon::trendingDown,
                                       ui::Buton::Tur::cerceveli,
                                       AppColors::amber);
        gelistir->setObjectName(u"gelistirilmeli"_s);
        connect(gelistir, &QAbstractButton::clicked, this, [this, a] {
            Guarded::start(kayitEkle(a, u"-"_s));
        });
        auto *puan = new ui::Buton(u"Puan Ver"_s, MaterialIcon::score, ui::Buton::Tur::cerceveli);
        puan->setObjectName(u"puanVer"_s);
        connect(puan, &QAbstractButton::clicked, this, [this, a] { Guarded::start(puanGir(a)); });
        row->addWidget(yeterli);
        row->addWidget(gelistir);
        row->addWidget(puan);
        kart->icerik()->addLayout(row);
        m_amacListesi->addWidget(kart);
    }
    m_model->setKayitlar(m_kayitlar);
    // Exactly one of the two is visible: the notice for an empty history or the list.
    m_gecmisBos->setVisible(m_kayitlar.isEmpty());
    m_gecmis->setVisible(!m_kayitlar.isEmpty());
}

} // namespace bep
