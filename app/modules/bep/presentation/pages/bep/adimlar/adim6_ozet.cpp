/*
 * Shows the whole draft as read-only cards for a last check before saving. The page keeps no copy
 * of the data: yenile() deletes everything and builds it again from the draft's present values.
 * That happens once on construction, each time the page is shown, and after a change to an edited
 * field while the page is visible. Changes made while it is hidden are skipped, because the next
 * show event rebuilds it anyway.
 */
#include "adim6_ozet.h"

#include "widgets/flow_layout.h"

#include "core/di.h"
#include "modules/bep/controllers/ogrenci_controller.h"
#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/presentation/pages/bep/bep_olustur_state.h"
#include "modules/bep/presentation/widgets/bep_ikon.h"
#include "modules/bep/presentation/widgets/bep_ui.h"
#include "modules/bep/presentation/widgets/gradient_card.h"
#include "widgets/icons/icon_label.h"

#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace bep {

namespace {
// The locale is fixed, so month names are Turkish whatever the system language: 9 September comes
// out with "Eyl" as its month. An unset date gives the caller's own fallback text, since the cards
// use different dashes.
QString kisaTarih(const std::optional<QDate> &d, const QString &yoksa)
{
    return d ? QLocale(QLocale::Turkish, QLocale::Turkey).toString(*d, u"d MMM yyyy"_s) : yoksa;
}
// A default-constructed QColor is invalid, which serves here as "no colour given" and selects the
// dark text colour.
QLabel *yaziSatiri(const QString &metin, int px = 13, int kalinlik = 400, const QColor &renk = {})
{
    return ui::etiket(metin, px, kalinlik, renk.isValid() ? renk : AppColors::koyuMetin(), true);
}
} // namespace

// m_col must be set before the closing yenile() call, which fills it. The draft is kept by
// reference and has to outlive the page.
Adim6Ozet::Adim6Ozet(BepOlusturState &taslak, QWidget *parent)
    : QWidget(parent)
    , m_taslak(taslak)
{
    setObjectName(u"Adim6Ozet"_s);
    auto *icerik = new QWidget;
    m_col = new QVBoxLayout(icerik);
    m_col->setContentsMargins(16, 16, 16, 70);
    m_col->setSpacing(14);
    auto *dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(ui::kaydirma(icerik));
    // Queued, so the rebuild runs from the event loop after the code that changed the draft has
    // returned, and not in the middle of its update. A field missing from duzenlenenler() would
    // refresh only the next time the page is shown.
    for (const RxSignal *s : m_taslak.duzenlenenler())
        connect(
            s,
            &RxSignal::changed,
            this,
            [this] {
                // Visibility is tested when the queued call arrives, not when the field changed.
                if (isVisible())
                    yenile();
            },
            Qt::QueuedConnection);
    yenile();
}

// Makes up for the changes ignored while the page was hidden.
void Adim6Ozet::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    yenile();
}

// Collects the text from the built labels, not from the draft, so on a hidden page it returns what
// the last rebuild showed. findChildren() searches all levels, which includes labels nested inside
// the cards.
QStringList Adim6Ozet::metinler() const
{
    QStringList s;
    for (QLabel *l : findChildren<QLabel *>())
        s.append(l->text());
    return s;
}

// Rebuilds the page from top to bottom; the order of the blocks is the order on screen. It only
// reads the draft.
void Adim6Ozet::yenile()
{
    // Deleting a card also deletes the labels inside it, as they are its children. The stretch at
    // the end has no widget, and deleting its null pointer does nothing.
    while (QLayoutItem *oge = m_col->takeAt(0)) {
        delete oge->widget();
        delete oge;
    }
    const BepOlusturState &t = m_taslak;
    auto kart = [&](const QString &baslik, const IconGlyph &ikon) {
        auto *k = new GradientCard;
        k->icerik()->addWidget(ui::renkliBaslik(baslik, ikon));
        m_col->addWidget(k);
        return k->icerik();
    };
    // Puts a dash where a text is empty, so the reader can tell a blank field from a missing one.
    auto tireli = [](const QString &s) {
        return s.isEmpty() ? u"—"_s : s;
    };

    auto *ust = new GradientCard;
    ust->setDolgu([] { return QBrush(AppColors::aktifPalet().primaryGradient()); });
    ust->setKenarRengi(Qt::transparent);
    auto *uRow = new QHBoxLayout;
    uRow->addWidget(new IconLabel(MaterialIcon::preview, 28, Qt::white), 0, Qt::AlignTop);
    auto *uCol = new QVBoxLayout;
    uCol->addWidget(ui::etiket(u"BEP Özeti"_s, 18, 800, Qt::white));
    uCol->addWidget(
        ui::etiket(u"Aşağıdaki bilgileri kontrol edin. Onayladığınızda BEP kaydedilecek."_s,
                   13,
                   400,
                   QColor(255, 255, 255, 220),
                   true));
    uRow->addLayout(uCol, 1);
    ust->icerik()->addLayout(uRow);
    m_col->addWidget(ust);

    auto *genel = kart(u"Genel Bilgiler"_s, MaterialIcon::info);
    // This text stays in three cases: no student is chosen, the controller is not found, or its
    // list does not contain the id.
    QString ogrenci = u"Seçilmedi"_s;
    if (t.ogrenciId())
        if (auto c = Di::instance().find<OgrenciController>())
            if (const auto o = c->listedenGetir(*t.ogrenciId()))
                ogrenci = o->adSoyad;
    auto *akis = new FlowLayout(nullptr, 24, 12);
    akis->addWidget(ui::bilgiCifti(u"Öğrenci"_s, ogrenci, 200));
    akis->addWidget(ui::bilgiCifti(u"Kademe"_s, kademe::etiket(t.kademe()), 200));
    akis->addWidget(ui::bilgiCifti(u"Eğitim Yılı"_s, t.egitimYili(), 200));
    akis->addWidget(ui::bilgiCifti(u"Durum"_s, bepDurum::etiket(t.durum()), 200));
    akis->addWidget(ui::bilgiCifti(u"Başlama"_s, kisaTarih(t.baslamaTarihi(), u"-"_s), 200));
    akis->addWidget(ui::bilgiCifti(u"Bitiş"_s, kisaTarih(t.bitisTarihi(), u"-"_s), 200));
    genel->addLayout(akis);
    genel->addWidget(ui::renkliBaslik(u"Eğitim Ortamı Düzenlemeleri"_s, MaterialIcon::tune));
    genel->addWidget(yaziSatiri(tireli(t.egitimOrtamiDuzenlemeleri())));

    auto *amaclar = kart(u"Seçilen Amaçlar"_s, MaterialIcon::flag);
    int kutular = 0;
    // Works through the long-term goals that have ticks and shows the ticked short-term goals
    // under each. A goal that uzunBul() does not find is left out.
    for (qint64 uzun : t.seciliKisalar().anahtarlar()) {
        const UzunDonemAmac *u = t.uzunBul(uzun);
        if (!u)
            continue;
        // The key comes from this same map, so the lookup is dereferenced directly. The loaded
        // goals below are a separate map that may lack the key, hence the null test there.
        const QList<qint64> &isaretli = *t.seciliKisalar().bul(uzun);
        const QList<KisaDonemAmac> *yuklu = t.kisalar().bul(uzun);
        QList<KisaDonemAmac> kalan;
        // Keeps the loaded goals whose id is ticked, in loaded order. With 7 and 4 ticked and 4, 5
        // and 7 loaded, the result is 4 and 7. A ticked id that is not loaded does not appear.
        for (const KisaDonemAmac &k : yuklu ? *yuklu : QList<KisaDonemAmac>{})
            if (isaretli.contains(k.id.value_or(0)))
                kalan.append(k);
        // Avoids a box with a heading and nothing under it.
        if (kalan.isEmpty())
            continue;
        ++kutular;
        auto *kutu = new QWidget;
        kutu->setObjectName(u"amacKutusu"_s);
        kutu->setStyleSheet(u"#amacKutusu{background:#F1F5F9;border-radius:10px;}"_s);
        auto *kCol = new QVBoxLayout(kutu);
        kCol->addWidget(yaziSatiri(u->metin, 14, 700));
        for (const KisaDonemAmac &k : kalan) {
            auto *row = new QHBoxLayout;
            row->addWidget(
                new IconLabel(MaterialIcon::check, 16, AppColors::yesil()), 0, Qt::AlignTop);
            auto *c = new QVBoxLayout;
            c->setSpacing(0);
            c->addWidget(yaziSatiri(k.metin));
            // A goal may have no configuration yet, so each use below tests the pointer. A
            // criterion of 80 with two methods and one material reads "Ölçüt: %80 • 2 yöntem • 1
            // materyal"; without a configuration both counts are 0 and a dash stands for the
            // criterion.
            const AmacKonfig *konfig = t.konfigler().bul(k.id.value_or(0));
            const QString olcut = konfig && konfig->olcut ? *konfig->olcut : u"-"_s;
            c->addWidget(yaziSatiri(
                u"Ölçüt: %"_s + olcut + u" • "
                    + QString::number(konfig ? konfig->ogretimYontemleri.size() : 0) + u" yöntem • "
                    + QString::number(konfig ? konfig->materyaller.size() : 0) + u" materyal",
                11,
                400,
                AppColors::sonukMetin()));
            row->addLayout(c, 1);
            kCol->addLayout(row);
        }
        amaclar->addWidget(kutu);
    }
    // Counts boxes actually drawn and not keys in the map, so the hint also appears when ticks
    // exist but none of them could be shown.
    if (kutular == 0)
        amaclar->addWidget(yaziSatiri(
            u"Seçili amaç yok. 2. ve 3. adıma geri dönün."_s, 13, 400, AppColors::sonukMetin()));

    auto *ep = kart(u"Eğitsel Performans (II)"_s, MaterialIcon::psychology);
    ep->addWidget(yaziSatiri(tireli(t.egitselPerformans())));
    // Unlike the performance text, which gets a dash when empty, this part is left out together
    // with its heading.
    if (!t.davranisProblemi().isEmpty()) {
        ep->addWidget(yaziSatiri(u"Davranış Problemi:"_s, 12, 600, AppColors::sonukMetin()));
        ep->addWidget(yaziSatiri(t.davranisProblemi()));
    }

    auto *kararlar = kart(u"Birim Kararları (IV)"_s, MaterialIcon::gavel);
    kararlar->addWidget(yaziSatiri(u"A. Okul İçi Diğer Eğitim Hizmetleri"_s, 13, 700));
    if (t.destekHizmetleri().isEmpty())
        kararlar->addWidget(yaziSatiri(u"—"_s));
    for (const DestekHizmetiTaslak &h : t.destekHizmetleri()) {
        // Type and area are always joined by a dash, while duration and person are added only when
        // filled, as in "• Bire Bir Eğitim — Matematik (4 saat)".
        QString s = u"• "_s + h.hizmetTuru + u" — " + h.alanDers;
        if (!h.haftalikSure.isEmpty())
            s += u" (" + h.haftalikSure + u')';
        if (!h.sorumlu.isEmpty())
            s += u" — " + h.sorumlu;
        kararlar->addWidget(yaziSatiri(s));
    }
    kararlar->addWidget(yaziSatiri(u"B. Aile Bilgilendirme"_s, 13, 700));
    kararlar->addWidget(yaziSatiri(u"• Sıklık: "_s + tireli(t.aileBilgilendirmeSikligi())));
    kararlar->addWidget(yaziSatiri(u"• Yöntem: "_s + tireli(t.aileBilgilendirmeYontemi())));
    kararlar->addWidget(
        yaziSatiri(u"• Aile Eğitimi: "_s
                   + (t.aileEgitimiYapilacak()
                          ? u"Evet — "_s
                                + (t.aileEgitimiYontemi().isEmpty() ? u"yöntem belirsiz"_s
                                                                    : t.aileEgitimiYontemi())
                          : u"Hayır"_s)));
    kararlar->addWidget(yaziSatiri(u"C. Diğer Kararlar"_s, 13, 700));
    // Numbers only the decisions that have text. If the second of three is blank, the others
    // appear as 1 and 2, although the third carries badge 3 on the editing page. A count of zero
    // also covers a list made up of blank entries.
    int n = 0;
    for (const QString &k : t.digerKararlar())
        if (!k.trimmed().isEmpty())
            kararlar->addWidget(yaziSatiri(QString::number(++n) + u". " + k));
    if (n == 0)
        kararlar->addWidget(yaziSatiri(u"—"_s));
    kararlar->addWidget(
        yaziSatiri(u"Sonraki toplantı: "_s + kisaTarih(t.sonrakiToplantiTarihi(), u"—"_s)));
    if (!t.genelDegerlendirme().isEmpty()) {
        kararlar->addWidget(yaziSatiri(u"Genel BEP Değerlendirmesi:"_s, 13, 700));
        kararlar->addWidget(yaziSatiri(t.genelDegerlendirme()));
    }

    auto *uyeler = kart(u"BEP Geliştirme Birimi"_s, MaterialIcon::groups);
    if (t.uyeler().isEmpty())
        uyeler->addWidget(yaziSatiri(u"Üye eklenmedi"_s, 13, 400, AppColors::sonukMetin()));
    for (const BepUyeTaslak &u : t.uyeler()) {
        auto *row = new QHBoxLayout;
        row->addWidget(
            new IconLabel(MaterialIcon::person, 16, AppColors::primaryNavy()), 0, Qt::AlignTop);
        row->addWidget(yaziSatiri(u.unvan + u" — " + u.adSoyad), 1);
        uyeler->addLayout(row);
    }
    m_col->addStretch();
}

} // namespace bep
