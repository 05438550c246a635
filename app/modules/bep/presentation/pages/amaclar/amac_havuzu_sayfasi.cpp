/*
 * Shows three linked columns, where picking a lesson opens its long-term goals and picking one of
 * those opens its short-term goals. State lives in the controller: taps, adds and deletes start
 * controller work, and the notifiers of its lists and selections call ciz, which copies everything
 * back into the columns. Nothing here edits a column's rows directly. On mobile just the column at
 * the current depth is visible, and a step strip with a back button takes the place of the
 * side-by-side view. Without a controller the page still builds, but ciz returns at once and the
 * handlers do nothing.
 */
#include "amac_havuzu_sayfasi.h"

#include "core/di.h"
#include "core/guarded.h"
#include "modules/bep/controllers/amac_controller.h"
#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/presentation/pages/amaclar/havuz_kolonu.h"
#include "modules/bep/presentation/pages/bep/adimlar/adim_alanlari.h"
#include "modules/bep/presentation/widgets/bep_ikon.h"
#include "modules/bep/presentation/widgets/bep_ui.h"
#include "modules/bep/presentation/widgets/gradient_card.h"
#include "widgets/elided_label.h"
#include "widgets/icons/icon_label.h"
#include "widgets/overlay/confirm_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace bep {

AmacHavuzuSayfasi::AmacHavuzuSayfasi(QWidget *parent)
    : BepSayfasi(parent)
    , m_amac(Di::instance().find<AmacController>())
    , m_kademe(new QComboBox)
    , m_adimGostergesi(new QWidget)
    , m_kolonAlani(new QWidget)
{
    setObjectName(u"AmacHavuzuSayfasi"_s);
    auto *govde = new QWidget;
    auto *col = new QVBoxLayout(govde);
    col->setContentsMargins(16, 14, 16, 12);
    col->setSpacing(12);

    auto *secici = new GradientCard;
    secici->setDolgu([] { return QBrush(AppColors::cyanGradient()); });
    secici->setKenarRengi(Qt::transparent);
    secici->setIcBosluk(10);
    auto *sRow = new QHBoxLayout;
    sRow->addWidget(new IconLabel(MaterialIcon::layers, 20, Qt::white));
    sRow->addWidget(ui::etiket(u"Kademe:"_s, 14, 700, Qt::white));
    m_kademe->setObjectName(u"kademeSecimi"_s);
    // The enum value travels as item data, so both the handler below and findData in ciz work by
    // value and do not depend on the order of the entries.
    for (Kademe k : kademe::hepsi())
        m_kademe->addItem(kademe::etiket(k), int(k));
    m_kademe->setStyleSheet(
        u"QComboBox{background:transparent;border:none;color:white;font-size:14px;font-weight:600;}"
        u"QComboBox QAbstractItemView{background:%1;color:white;}"_s.arg(
            AppColors::primaryNavyDark().name()));
    // activated fires for a user's choice and not for setCurrentIndex, so the update that ciz
    // makes to this box does not start another level change.
    connect(m_kademe, &QComboBox::activated, this, [this](int i) {
        if (m_amac)
            Guarded::start(m_amac->kademeDegistir(Kademe(m_kademe->itemData(i).toInt())));
    });
    sRow->addWidget(m_kademe, 1);
    secici->icerik()->addLayout(sRow);
    col->addWidget(secici);

    m_adimGostergesi->setObjectName(u"adimGostergesi"_s);
    col->addWidget(m_adimGostergesi);

    // The order must match the Kolon enum, because aktifKolon, kolon and the index i in the loops
    // below all address this list by position. The last flag turns on row highlighting, which the
    // short-term column leaves off since nothing hangs below it.
    m_kolonlar
        = {new HavuzKolonu(u"Dersler"_s, MaterialIcon::book, MaterialIcon::book, true),
           new HavuzKolonu(u"Uzun Dönem Amaçlar"_s, MaterialIcon::flag, MaterialIcon::flag, true),
           new HavuzKolonu(u"Kısa Dönem Amaçlar"_s,
                           MaterialIcon::checklist,
                           MaterialIcon::checkCircleOutline,
                           false)};
    auto *kRow = new QHBoxLayout(m_kolonAlani);
    kRow->setContentsMargins(0, 0, 0, 0);
    kRow->setSpacing(12);
    for (HavuzKolonu *k : m_kolonlar)
        kRow->addWidget(k, 1);
    col->addWidget(m_kolonAlani, 1);

    const QStringList basliklar{
        u"Yeni Ders"_s, u"Yeni Uzun Dönem Amaç"_s, u"Yeni Kısa Dönem Amaç"_s};
    for (int i = 0; i < 3; ++i) {
        HavuzKolonu *k = m_kolonlar.at(i);
        // The title is copied into the lambda because basliklar is gone once the constructor ends.
        // The index picks the controller call: 0 adds a lesson, 1 a long-term goal, 2 a short-term
        // goal.
        connect(k, &HavuzKolonu::eklemeIstendi, this, [this, i, baslik = basliklar.at(i)] {
            const std::optional<QString> metin = yeniMetin(this, baslik);
            if (!metin || !m_amac)
                return;
            Guarded::start(i == 0   ? m_amac->dersEkle(*metin)
                           : i == 1 ? m_amac->uzunEkle(*metin)
                                    : m_amac->kisaEkle(*metin));
        });
        // Deletion starts after the dialog is accepted; a missing controller ends the handler
        // before any question is asked.
        connect(k, &HavuzKolonu::silmeIstendi, this, [this, i](qint64 id, const QString &metin) {
            if (!m_amac || !silmeOnayi(i, metin))
                return;
            Guarded::start(i == 0   ? m_amac->dersSilFn(id)
                           : i == 1 ? m_amac->uzunSilFn(id)
                                    : m_amac->kisaSilFn(id));
        });
    }
    // A row carries just an id while dersSec takes the whole lesson, so the lesson is looked up
    // again in the controller's list. A lesson without an id is drawn with id 0 but has no value
    // to compare here, so tapping it selects nothing.
    connect(m_kolonlar.at(0), &HavuzKolonu::secildi, this, [this](qint64 id) {
        if (m_amac)
            for (const Ders &d : m_amac->dersler())
                if (d.id == id)
                    Guarded::start(m_amac->dersSec(d));
    });
    // The same lookup one level down. The third column has no such connection, so a tap on a
    // short-term goal changes nothing.
    connect(m_kolonlar.at(1), &HavuzKolonu::secildi, this, [this](qint64 id) {
        if (m_amac)
            for (const UzunDonemAmac &u : m_amac->uzunlar())
                if (u.id == id)
                    Guarded::start(m_amac->uzunSec(u));
    });

    iskeleKur(
        {u"Amaç Havuzu"_s, u"Kademe → Ders → Uzun & Kısa Dönem Amaçlar"_s, govde, {}, nullptr});
    if (m_amac) {
        // These six values are all that ciz reads from the controller. A new value shown by ciz
        // needs its notifier in this list, or the page keeps showing the old one.
        for (const RxSignal *s : {m_amac->kademe.notifier(),
                                  m_amac->dersler.notifier(),
                                  m_amac->seciliDers.notifier(),
                                  m_amac->uzunlar.notifier(),
                                  m_amac->seciliUzun.notifier(),
                                  m_amac->kisalar.notifier()})
            connect(s, &RxSignal::changed, this, &AmacHavuzuSayfasi::ciz);
    }
    // The first draw comes last because ciz uses the columns, the level box and the step strip,
    // and the notifiers report later changes, not the present state.
    ciz();
}

HavuzKolonu *AmacHavuzuSayfasi::kolon(int k) const
{
    // An index outside 0 to 2 gives a null pointer, unlike at(), which requires a valid index.
    return m_kolonlar.value(k);
}

int AmacHavuzuSayfasi::aktifKolon() const
{
    // The deepest selection is tested first. With both a lesson and a long-term goal chosen the
    // answer is column 2; testing the lesson first would stop at column 1 and the short-term goals
    // could not be reached on mobile.
    if (m_amac && m_amac->seciliUzun())
        return kisaKolonu;
    if (m_amac && m_amac->seciliDers())
        return uzunKolonu;
    return dersKolonu;
}

void AmacHavuzuSayfasi::sinifDegisti()
{
    // A change of size class alters which columns and whether the step strip are visible, and ciz
    // decides both.
    ciz();
}

void AmacHavuzuSayfasi::ciz()
{
    if (!m_amac)
        return;
    // A level that is not in the box gives -1 from findData, which clears the shown choice.
    m_kademe->setCurrentIndex(m_kademe->findData(int(m_amac->kademe())));
    QList<HavuzKolonu::Satir> dersler, uzunlar, kisalar;
    for (const Ders &d : m_amac->dersler())
        dersler.append({d.id.value_or(0), d.ad});
    for (const UzunDonemAmac &u : m_amac->uzunlar())
        uzunlar.append({u.id.value_or(0), u.metin});
    for (const KisaDonemAmac &k : m_amac->kisalar())
        kisalar.append({k.id.value_or(0), k.metin});
    const auto ders = m_amac->seciliDers();
    const auto uzun = m_amac->seciliUzun();
    // An empty optional means no highlighted row, which also covers a selected lesson that has no
    // id.
    m_kolonlar.at(0)->setSatirlar(
        dersler, ders ? ders->id : std::nullopt, u"Bu kademede ders yok"_s);
    // The empty text tells two cases apart: a lesson is chosen but has no goals, or no lesson is
    // chosen yet. The third column does the same with the long-term goal.
    m_kolonlar.at(1)->setSatirlar(uzunlar,
                                  uzun ? uzun->id : std::nullopt,
                                  ders ? u"Bu derse ait amaç yok"_s : u"Önce bir ders seçin"_s);
    m_kolonlar.at(2)->setSatirlar(kisalar,
                                  std::nullopt,
                                  uzun ? u"Kısa dönem amaç yok"_s
                                       : u"Önce bir uzun dönem amaç seçin"_s);
    // A lesson can be added at any time, but a goal needs its parent: the add button of columns 1
    // and 2 appears once a lesson or a long-term goal is selected.
    m_kolonlar.at(0)->setEklenebilir(true);
    m_kolonlar.at(1)->setEklenebilir(ders.has_value());
    m_kolonlar.at(2)->setEklenebilir(uzun.has_value());
    const bool mobil = sinif() == DeviceType::mobile;
    // On wider layouts all three stay visible; on mobile the one matching aktifKolon remains.
    for (int i = 0; i < 3; ++i)
        m_kolonlar.at(i)->setVisible(!mobil || i == aktifKolon());
    m_adimGostergesi->setVisible(mobil);
    if (mobil)
        adimGostergesiniCiz();
}

void AmacHavuzuSayfasi::adimGostergesiniCiz()
{
    // The old layout has to go first, since a widget accepts a new layout only when it has none.
    // Deleting a layout leaves its widgets alive, so the direct children are then deleted one by
    // one; otherwise each redraw would stack new badges over old ones.
    delete m_adimGostergesi->layout();
    for (QWidget *w : m_adimGostergesi->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        delete w;
    m_adimGostergesi->setStyleSheet(
        u"#adimGostergesi{background:white;border:1px solid #E2E8F0;border-radius:12px;}"_s);
    auto *col = new QVBoxLayout(m_adimGostergesi);
    col->setContentsMargins(10, 8, 10, 8);
    auto *row = new QHBoxLayout;
    const int aktif = aktifKolon();
    // The first column has nothing above it, so no back button is made there.
    if (aktif != dersKolonu) {
        auto *geri = new ui::IkonButon(
            MaterialIcon::arrowBack, u"Geri"_s, [] { return AppColors::primaryNavy(); }, 32);
        geri->setObjectName(u"havuzGeri"_s);
        connect(geri, &QAbstractButton::clicked, this, [this] {
            if (!m_amac)
                return;
            // Goes up one level per tap and empties the list that depended on the cleared choice.
            // From column 2 the long-term goal and the short-term list are cleared, which makes
            // column 1 active; the next tap clears the lesson and the long-term list and returns
            // to column 0.
            if (m_amac->seciliUzun()) {
                m_amac->seciliUzun = std::nullopt;
                m_amac->kisalar = QList<KisaDonemAmac>{};
            } else {
                m_amac->seciliDers = std::nullopt;
                m_amac->uzunlar = QList<UzunDonemAmac>{};
            }
        });
        row->addWidget(geri);
    }
    const QStringList adlar{u"Ders"_s, u"Uzun Dönem"_s, u"Kısa Dönem"_s};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            auto *cizgi = new QWidget;
            cizgi->setFixedSize(18, 2);
            // The line before step i is dark once that step is reached. With aktif at 1 the line
            // between steps 1 and 2 is navy and the one before step 3 stays grey.
            cizgi->setStyleSheet(u"background:%1;"_s.arg(
                i <= aktif ? AppColors::primaryNavy().name() : u"#E2E8F0"_s));
            row->addWidget(cizgi);
        }
        const bool ulasildi = i <= aktif;
        // Orange marks the current step, navy the ones passed and the muted colour those ahead.
        // For aktif 1 the badges are therefore navy, orange and muted.
        const QColor renk = i == aktif ? AppColors::accentOrange()
                            : ulasildi ? AppColors::primaryNavy()
                                       : AppColors::sonukMetin();
        auto *rozet = new ui::Rozet(
            24,
            [renk, ulasildi] {
                // The badge takes a gradient, so a plain fill is made from two equal stops. Steps
                // not yet reached are white with a coloured number, the reverse of the others.
                QLinearGradient g(0, 0, 1, 1);
                g.setCoordinateMode(QGradient::ObjectBoundingMode);
                g.setColorAt(0, ulasildi ? renk : QColor(Qt::white));
                g.setColorAt(1, ulasildi ? renk : QColor(Qt::white));
                return g;
            },
            QString::number(i + 1));
        rozet->setYaricap(12);
        rozet->setIkonRengi(ulasildi ? QColor(Qt::white) : renk);
        row->addWidget(rozet);
        auto *ad = ui::etiket(adlar.at(i), 12, i == aktif ? 700 : 500, renk);
        ad->setObjectName(u"rozetAdi"_s);
        row->addWidget(ad);
    }
    row->addStretch();
    col->addLayout(row);
    // Builds the trail of chosen entries, lesson first, and adds no label when nothing is
    // selected.
    QStringList iz;
    if (m_amac && m_amac->seciliDers())
        iz.append(m_amac->seciliDers()->ad);
    if (m_amac && m_amac->seciliUzun())
        iz.append(m_amac->seciliUzun()->metin);
    if (!iz.isEmpty()) {
        auto *l = new ElidedLabel(iz.join(u"  ›  "_s));
        l->setObjectName(u"havuzIzi"_s);
        l->setFont(ui::yazi(11));
        l->setColor(AppColors::sonukMetin());
        col->addWidget(l);
    }
}

// Runs a modal dialog and blocks until it closes. Cancelling and confirming with blank text both
// give nullopt, so a caller has one case to handle.
std::optional<QString> AmacHavuzuSayfasi::yeniMetin(QWidget *parent, const QString &baslik)
{
    QDialog d(parent);
    d.setObjectName(u"yeniMetinDialog"_s);
    d.setWindowTitle(baslik);
    d.setMinimumWidth(380);
    auto *col = new QVBoxLayout(&d);
    col->addWidget(ui::etiket(baslik, 17, 700));
    auto *alan = adim::metinKutusu(u"Metin girin..."_s, 1, 3);
    alan->setObjectName(u"metin"_s);
    col->addWidget(alan);
    auto *butonlar = new QDialogButtonBox;
    butonlar->addButton(u"İptal"_s, QDialogButtonBox::RejectRole);
    butonlar->addButton(u"Ekle"_s, QDialogButtonBox::AcceptRole)->setObjectName(u"ekle"_s);
    connect(butonlar, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(butonlar, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    col->addWidget(butonlar);
    alan->setFocus();
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    // Text of just spaces or line breaks trims to empty and counts as no input; "  Okuma " comes
    // back as "Okuma".
    const QString metin = alan->toPlainText().trimmed();
    return metin.isEmpty() ? std::nullopt : std::optional<QString>(metin);
}

bool AmacHavuzuSayfasi::silmeOnayi(int kolon, const QString &metin)
{
    // Indexed by column, so the order follows Kolon. Each ending names the levels below the entry
    // that go with it; a short-term goal has none. An index outside the list adds no ending.
    static const QStringList ekler{
        u" silinecek. Bu derse ait uzun ve kısa dönem amaçlar da silinecek."_s,
        u" silinecek. Bu amaca ait kısa dönem amaçlar da silinecek."_s,
        u" silinecek."_s,
    };
    ConfirmDialog d(u"Silinsin mi?"_s,
                    u"\""_s + metin + u"\"" + ekler.value(kolon),
                    u"Sil"_s,
                    this,
                    u"İptal"_s,
                    AppColors::kirmizi());
    d.setObjectName(u"havuzSilOnayi"_s);
    return d.exec() == QDialog::Accepted;
}

} // namespace bep
