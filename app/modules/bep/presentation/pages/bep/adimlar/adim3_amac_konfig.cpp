/*
 * Shows one card for each ticked short-term goal, where its criterion, performance, methods,
 * materials, assessment and dates are set. The cards are rebuilt as a whole when the ticks or the
 * loaded goals in the draft change. Each card starts from the goal's configuration in the draft
 * and writes each edit straight back to it under the goal's id. With no card to show, a notice
 * pointing to step 2 takes the place of the list.
 */
#include "adim3_amac_konfig.h"
#include "widgets/date_picker.h"

#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/data/models/amac_secenekleri.h"
#include "modules/bep/presentation/pages/bep/adimlar/adim_alanlari.h"
#include "modules/bep/presentation/pages/bep/adimlar/coklu_secim.h"
#include "modules/bep/presentation/pages/bep/bep_olustur_state.h"
#include "modules/bep/presentation/widgets/bep_ikon.h"
#include "modules/bep/presentation/widgets/bep_ui.h"
#include "modules/bep/presentation/widgets/gradient_card.h"

#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace bep {

Adim3AmacKonfig::Adim3AmacKonfig(BepOlusturState &taslak, QWidget *parent)
    : QWidget(parent)
    , m_taslak(taslak)
    , m_yigin(new QStackedWidget)
{
    setObjectName(u"Adim3AmacKonfig"_s);
    auto *dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    auto *bos = ui::etiket(u"Önce 2. adımda en az bir kısa dönem amaç seçin."_s,
                           15,
                           500,
                           AppColors::sonukMetin(),
                           true);
    bos->setObjectName(u"amacSecilmedi"_s);
    bos->setAlignment(Qt::AlignCenter);
    m_yigin->addWidget(bos);
    auto *icerik = new QWidget;
    m_liste = new QVBoxLayout(icerik);
    m_liste->setContentsMargins(16, 16, 16, 70);
    m_liste->setSpacing(14);
    m_yigin->addWidget(ui::kaydirma(icerik));
    dis->addWidget(m_yigin);
    // konfigler is not subscribed to, although the cards write to it. An edit therefore doesn't
    // rebuild the list, and the widget being used stays alive and keeps its focus.
    m_taslak.seciliKisalar.subscribe(this, [this] { ciz(); });
    m_taslak.kisalar.subscribe(this, [this] { ciz(); });
    ciz();
}

int Adim3AmacKonfig::kartSayisi() const
{
    // The list ends with the stretch added by ciz(), which isn't a card: three cards make a
    // count() of 4.
    return m_yigin->currentIndex() == 0 ? 0 : m_liste->count() - 1;
}

void Adim3AmacKonfig::ciz()
{
    // takeAt() hands the item over, so both it and its widget must be deleted here. For the
    // closing stretch widget() is null, which delete accepts. The cards die at once, so ciz() must
    // not be triggered from inside a card's own signal.
    while (QLayoutItem *oge = m_liste->takeAt(0)) {
        delete oge->widget();
        delete oge;
    }
    int numara = 0;
    const auto &secili = m_taslak.seciliKisalar();
    for (qint64 uzun : secili.anahtarlar()) {
        const QList<KisaDonemAmac> *yuklu = m_taslak.kisalar().bul(uzun);
        // The key was taken from this same map, so bul() finds it. amacKart() changes only
        // konfigler, which leaves the lists being walked here untouched.
        for (qint64 kisa : *secili.bul(uzun)) {
            // Ticked goals whose texts aren't loaded yet are skipped; the subscription to kisalar
            // draws them once they arrive.
            if (!yuklu)
                continue;
            for (const KisaDonemAmac &k : *yuklu)
                if (k.id == kisa)
                    m_liste->addWidget(amacKart(kisa, k.metin, ++numara));
        }
    }
    m_liste->addStretch();
    m_yigin->setCurrentIndex(numara == 0 ? 0 : 1);
}

QWidget *Adim3AmacKonfig::amacKart(qint64 kisaId, const QString &metin, int numara)
{
    // The first card of a goal creates a default configuration. Later rebuilds find the existing
    // one, so values already entered survive them.
    if (!m_taslak.konfigler().icerir(kisaId))
        m_taslak.konfigler.update(
            [kisaId](SiraliHarita<AmacKonfig> &k) { k[kisaId] = AmacKonfig{}; });
    // A copy that only fills the fields when the card is built; later edits go to the draft and
    // don't show in it. The entry is sure to exist after the step above.
    const AmacKonfig konfig = *m_taslak.konfigler().bul(kisaId);
    // Captures by value because the handlers keep it long after this method has returned. The
    // icerir() check drops an edit for a goal whose configuration is gone, where k[kisaId] would
    // otherwise create it anew.
    auto guncelle = [this, kisaId](auto degistir) {
        m_taslak.konfigler.update([&](SiraliHarita<AmacKonfig> &k) {
            if (k.icerir(kisaId))
                degistir(k[kisaId]);
        });
    };

    auto *kart = new GradientCard;
    kart->setObjectName(u"amacKart"_s);
    kart->setIcBosluk(0);
    kart->icerik()->setSpacing(0);
    auto *bant = new GradientCard;
    bant->setGolge(GradientCard::Golge::yok);
    bant->setKenarRengi(Qt::transparent);
    bant->setDolgu([] { return QBrush(AppColors::cyanGradient()); });
    bant->setIcBosluk(10);
    auto *bRow = new QHBoxLayout;
    auto *no = new ui::Rozet(
        28,
        [] {
            // Both stops are white, so the gradient is in effect a plain fill.
            QLinearGradient g(0, 0, 1, 1);
            g.setCoordinateMode(QGradient::ObjectBoundingMode);
            g.setColorAt(0, Qt::white);
            g.setColorAt(1, Qt::white);
            return g;
        },
        QString::number(numara));
    no->setYaricap(14);
    no->setIkonRengi(AppColors::primaryNavy());
    bRow->addWidget(no, 0, Qt::AlignTop);
    auto *baslik = ui::etiket(metin, 14, 700, Qt::white, true);
    baslik->setObjectName(u"amacMetni"_s);
    bRow->addWidget(baslik, 1);
    bant->icerik()->addLayout(bRow);
    kart->icerik()->addWidget(bant);

    auto *govde = new QWidget;
    auto *col = new QVBoxLayout(govde);
    col->setContentsMargins(14, 12, 14, 14);
    col->setSpacing(12);
    // Capturing by reference is fine for this helper, which is called only within this method. The
    // handler it connects outlives the method and so copies c, guncelle and yaz.
    auto acilir = [&](const QString &ad,
                      const QList<AmacSecenegi> &tablo,
                      const std::optional<QString> &deger,
                      std::function<void(AmacKonfig &, const QString &)> yaz) {
        auto *c = adim::acilir(ad);
        c->setPlaceholderText(u"Seçin"_s);
        for (const AmacSecenegi &s : tablo)
            c->addItem(s.etiket, s.kod);
        // An unset value, or a code missing from the table, gives -1 and shows the placeholder.
        // activated doesn't fire for this call, so building a card writes no choice to the draft.
        c->setCurrentIndex(deger ? c->findData(*deger) : -1);
        connect(c, &QComboBox::activated, c, [c, guncelle, yaz](int i) {
            const QString kod = c->itemData(i).toString();
            guncelle([&](AmacKonfig &k) { yaz(k, kod); });
        });
        return c;
    };
    auto *olcut = acilir(u"olcut"_s,
                         amacSecenekleri::olcutSecenekleri(),
                         konfig.olcut,
                         [](AmacKonfig &k, const QString &kod) { k.olcut = kod; });
    auto *performans = acilir(u"performans"_s,
                              amacSecenekleri::performansSecenekleri(),
                              konfig.performans,
                              [](AmacKonfig &k, const QString &kod) { k.performans = kod; });
    col->addWidget(
        new ui::IkiKolon(adim::etiketli(u"Ölçüt"_s, olcut),
                         adim::etiketli(u"Performans Yeterli/Geliştirilmeli"_s, performans)));
    // This and the two selections below hand over a complete list, which replaces the stored one,
    // so removing the last entry stores an empty list.
    col->addWidget(new CokluSecim(u"Öğretim Yöntem ve Teknikleri"_s,
                                  MaterialIcon::school,
                                  u"Yöntem ara…"_s,
                                  amacSecenekleri::ogretimYontemiSecenekleri(),
                                  konfig.ogretimYontemleri,
                                  [guncelle](const QStringList &l) {
                                      guncelle([&](AmacKonfig &k) { k.ogretimYontemleri = l; });
                                  }));
    col->addWidget(new CokluSecim(
        u"Kullanılacak Materyaller"_s,
        MaterialIcon::inventory,
        u"Materyal ara…"_s,
        amacSecenekleri::materyalSecenekleri(),
        konfig.materyaller,
        [guncelle](const QStringList &l) { guncelle([&](AmacKonfig &k) { k.materyaller = l; }); }));
    col->addWidget(new CokluSecim(u"Değerlendirme Yöntem ve Teknikleri"_s,
                                  MaterialIcon::checklist,
                                  u"Değerlendirme ara…"_s,
                                  amacSecenekleri::degerlendirmeSecenekleri(),
                                  konfig.degerlendirmeYontemleri,
                                  [guncelle](const QStringList &l) {
                                      guncelle(
                                          [&](AmacKonfig &k) { k.degerlendirmeYontemleri = l; });
                                  }));
    auto tarih = [&](const QString &etiket,
                     std::optional<QDate> deger,
                     std::function<void(AmacKonfig &, QDate)> yaz) {
        auto *t = ui::tarihAlani(etiket, deger, QDate(2000, 1, 1), QDate(2100, 1, 1), {});
        // The callback argument above is left empty, since the picked day reaches the draft
        // through this connection. The picker is its context, so it ends when the card is deleted.
        connect(t, &DatePicker::picked, t, [guncelle, yaz](QDate d) {
            guncelle([&](AmacKonfig &k) { yaz(k, d); });
        });
        return t;
    };
    col->addWidget(new ui::IkiKolon(tarih(u"Başlama Tarihi"_s,
                                          konfig.baslamaTarihi,
                                          [](AmacKonfig &k, QDate d) { k.baslamaTarihi = d; }),
                                    tarih(u"Bitiş Tarihi"_s,
                                          konfig.bitisTarihi,
                                          [](AmacKonfig &k, QDate d) { k.bitisTarihi = d; })));
    col->addWidget(tarih(u"Değerlendirme Tarihi"_s,
                         konfig.degerlendirmeTarihi,
                         [](AmacKonfig &k, QDate d) { k.degerlendirmeTarihi = d; }));
    kart->icerik()->addWidget(govde);
    // Returned without a parent: ciz() adds the card to the list layout, and the next rebuild
    // deletes it.
    return kart;
}

} // namespace bep
