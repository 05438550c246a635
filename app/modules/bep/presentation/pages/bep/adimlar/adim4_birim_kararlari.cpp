/*
 * Draws a scrollable form of three cards that edits the shared plan draft in place, with no save
 * step of its own. Fixed fields are wired once in the constructor, while services and decisions
 * are lists whose rows are thrown away and rebuilt from the draft. Adding or removing an entry
 * changes the draft, and the subscription then redraws the rows. Typing inside a row also writes
 * to the draft, but m_yaziliyor is raised during that write so the subscription leaves the rows
 * alone. Rows keep their list index, which stays right because a change in length leads to a
 * redraw.
 */
#include "adim4_birim_kararlari.h"
#include "widgets/date_picker.h"

#include "core/clock.h"
#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/presentation/pages/bep/adimlar/adim_alanlari.h"
#include "modules/bep/presentation/pages/bep/bep_olustur_state.h"
#include "modules/bep/presentation/widgets/bep_ikon.h"
#include "modules/bep/presentation/widgets/bep_ui.h"
#include "modules/bep/presentation/widgets/gradient_card.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace bep {

namespace {
// Notice shown in place of rows when a list is empty. The style has no selector, so it applies to
// the label whatever object name it is given.
QLabel *griKutu(const QString &metin, const QString &ad)
{
    auto *l = ui::etiket(metin, 13, 400, AppColors::sonukMetin());
    l->setObjectName(ad);
    l->setStyleSheet(u"background:#F1F5F9;border-radius:10px;padding:12px;"_s);
    return l;
}

// The text goes in through the constructor, before the caller connects textChanged, so filling a
// field from the draft does not write back to the draft.
QLineEdit *satirAlani(const QString &ipucu, const QString &deger, const QString &ad)
{
    auto *e = new QLineEdit(deger);
    e->setObjectName(ad);
    e->setPlaceholderText(ipucu);
    e->setStyleSheet(adim::girdiStili());
    e->setMinimumHeight(36);
    return e;
}

// Service rows and decision rows both use this button under one object name, so look it up inside
// its row and not across the page.
ui::IkonButon *silButonu()
{
    auto *b = new ui::IkonButon(
        MaterialIcon::deleteOutline, u"Sil"_s, [] { return AppColors::kirmizi(); }, 32);
    b->setObjectName(u"silButonu"_s);
    return b;
}
} // namespace

// Built on the first call and shared after that. hizmetSatiri() finds the last entry by its exact
// text, so rewording "Diğer" here alone would break the free-text choice.
const QStringList &Adim4BirimKararlari::hizmetTurleri()
{
    static const QStringList s{u"Destek Eğitim Odası"_s,
                               u"Tamamlayıcı Eğitim Faaliyeti"_s,
                               u"Grup Eğitimine Hazırlık Uygulaması"_s,
                               u"Bire Bir Eğitim"_s,
                               u"Diğer"_s};
    return s;
}

const QStringList &Adim4BirimKararlari::siklikSecenekleri()
{
    static const QStringList s{
        u"Haftalık"_s, u"İki haftada bir"_s, u"Aylık"_s, u"Dönemlik"_s, u"İhtiyaç durumunda"_s};
    return s;
}

// Feeds two separate fields, the information method and the family training method, so an edit
// here changes both.
const QStringList &Adim4BirimKararlari::yontemSecenekleri()
{
    static const QStringList s{u"Yüz yüze toplantı"_s,
                               u"Telefon"_s,
                               u"Çevrimiçi toplantı"_s,
                               u"Yazılı (form/mektup)"_s,
                               u"Karma"_s};
    return s;
}

// The draft is held by reference and must outlive the page. Both row layouts have to be created
// before the first draw at the end, because the draw methods use them without a check.
Adim4BirimKararlari::Adim4BirimKararlari(BepOlusturState &taslak, QWidget *parent)
    : QWidget(parent)
    , m_taslak(taslak)
{
    setObjectName(u"Adim4BirimKararlari"_s);
    auto *icerik = new QWidget;
    auto *col = new QVBoxLayout(icerik);
    col->setContentsMargins(16, 16, 16, 70);
    col->setSpacing(14);
    // Adds a titled card to the page and hands back its content layout, so the cards appear in the
    // order of these calls.
    auto kart = [&](const QString &baslik, const IconGlyph &ikon) {
        auto *k = new GradientCard;
        k->icerik()->setSpacing(10);
        k->icerik()->addWidget(ui::bolumBasligi(baslik, ikon));
        col->addWidget(k);
        return k->icerik();
    };

    auto *a = kart(u"A. Okul İçi Diğer Eğitim Hizmetleri"_s, MaterialIcon::school);
    a->addWidget(
        ui::etiket(u"Destek eğitim odası, tamamlayıcı eğitim, grup eğitimine hazırlık vb."_s,
                   12,
                   400,
                   AppColors::sonukMetin(),
                   true));
    // Holds nothing but service rows or the empty notice. Keeping it apart from the add button
    // lets a redraw clear it completely without touching the rest of the card.
    m_hizmetler = new QVBoxLayout;
    m_hizmetler->setSpacing(10);
    a->addLayout(m_hizmetler);
    auto *hizmetEkle
        = new ui::Buton(u"Hizmet Ekle"_s, MaterialIcon::add, ui::Buton::Tur::cerceveli);
    hizmetEkle->setObjectName(u"hizmetEkle"_s);
    // Appending a blank entry is enough: m_yaziliyor is false here, so the subscription redraws
    // the list and the entry shows up as an empty last row.
    connect(hizmetEkle, &QAbstractButton::clicked, this, [this] {
        m_taslak.destekHizmetleri.update([](auto &l) { l.append(DestekHizmetiTaslak{}); });
    });
    a->addWidget(hizmetEkle, 0, Qt::AlignLeft);

    auto *b = kart(u"B. Aile Bilgilendirme Süreci"_s, MaterialIcon::familyRestroom);
    b->addWidget(adim::secimAlani(u"Bilgilendirme Sıklığı"_s,
                                  siklikSecenekleri(),
                                  m_taslak.aileBilgilendirmeSikligi,
                                  u"bilgilendirmeSikligi"_s));
    b->addWidget(adim::secimAlani(u"Bilgilendirme Yöntemi"_s,
                                  yontemSecenekleri(),
                                  m_taslak.aileBilgilendirmeYontemi,
                                  u"bilgilendirmeYontemi"_s));
    auto *egitim = new QCheckBox(u"Aile Eğitimi Yapılacak"_s);
    egitim->setObjectName(u"aileEgitimi"_s);
    egitim->setFont(ui::yazi(14, 600));
    // Set before toggled is connected, so taking the state from the draft does not write it back.
    egitim->setChecked(m_taslak.aileEgitimiYapilacak());
    connect(egitim, &QCheckBox::toggled, this, [this](bool acik) {
        m_taslak.aileEgitimiYapilacak = acik;
    });
    b->addWidget(egitim);
    b->addWidget(ui::etiket(u"Velinin BEP süreci ve evde uygulamalar konusunda bilgilendirilmesi"_s,
                            12,
                            400,
                            AppColors::sonukMetin(),
                            true));
    auto *yontem = adim::secimAlani(u"Aile Eğitimi Yöntemi"_s,
                                    yontemSecenekleri(),
                                    m_taslak.aileEgitimiYontemi,
                                    u"aileEgitimiYontemi"_s);
    b->addWidget(yontem);
    // Hiding the method field does not clear it: a method chosen earlier stays in the draft and is
    // shown again when the box is ticked again.
    auto yontemGoster = [this, yontem] {
        yontem->setVisible(m_taslak.aileEgitimiYapilacak());
    };
    m_taslak.aileEgitimiYapilacak.subscribe(this, yontemGoster);
    yontemGoster();

    auto *c = kart(u"C. Diğer Kararlar ve Genel Değerlendirme"_s, MaterialIcon::gavel);
    c->addWidget(ui::etiket(
        u"Numaralı liste; her satır ayrı bir karardır."_s, 12, 400, AppColors::sonukMetin()));
    m_kararlar = new QVBoxLayout;
    m_kararlar->setSpacing(8);
    c->addLayout(m_kararlar);
    auto *kararEkle = new ui::Buton(u"Karar Ekle"_s, MaterialIcon::add, ui::Buton::Tur::cerceveli);
    kararEkle->setObjectName(u"kararEkle"_s);
    // The new decision starts as an empty string. The summary page skips blank decisions, so a row
    // left unfilled does not appear there.
    connect(kararEkle, &QAbstractButton::clicked, this, [this] {
        m_taslak.digerKararlar.update([](QStringList &l) { l.append(QString()); });
    });
    c->addWidget(kararEkle, 0, Qt::AlignLeft);
    auto *ayirici = new QWidget;
    ayirici->setFixedHeight(1);
    ayirici->setStyleSheet(u"background:#E2E8F0;"_s);
    c->addWidget(ayirici);
    // The picker is limited to the years 2000 to 2100. The function supplies a date 90 days after
    // today, so on 1 March it gives 30 May.
    auto *toplanti = ui::tarihAlani(u"Sonraki BEP Toplantı Tarihi"_s,
                                    m_taslak.sonrakiToplantiTarihi(),
                                    QDate(2000, 1, 1),
                                    QDate(2100, 1, 1),
                                    [] { return Clock::now().date().addDays(90); });
    toplanti->setObjectName(u"toplantiTarihi"_s);
    connect(toplanti, &DatePicker::picked, this, [this](QDate d) {
        m_taslak.sonrakiToplantiTarihi = d;
    });
    c->addWidget(toplanti);
    c->addWidget(adim::metinAlani(
        u"Genel BEP Değerlendirmesi"_s,
        u"Yıl sonunda amaçlara ulaşma düzeyi ve sonraki yıla yönelik öneriler..."_s,
        3,
        8,
        m_taslak.genelDegerlendirme,
        u"genelDegerlendirme"_s));
    col->addStretch();
    auto *dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(ui::kaydirma(icerik));

    // Redraws only for changes that did not come from typing in a row. Without the check each
    // keystroke would delete the field being typed in, and focus and cursor position would go with
    // it.
    m_taslak.destekHizmetleri.subscribe(this, [this] {
        if (!m_yaziliyor)
            hizmetleriCiz();
    });
    m_taslak.digerKararlar.subscribe(this, [this] {
        if (!m_yaziliyor)
            kararlariCiz();
    });
    hizmetleriCiz();
    kararlariCiz();
}

// Rebuilds all service rows from the draft. This is also what renumbers them: after the second of
// three is removed, the old third row is built again with index 1 and badge 2.
void Adim4BirimKararlari::hizmetleriCiz()
{
    // takeAt() returns null once the layout is empty. It gives up only the layout item, so the
    // widget has to be deleted separately, and before the item that leads to it.
    while (QLayoutItem *oge = m_hizmetler->takeAt(0)) {
        delete oge->widget();
        delete oge;
    }
    if (m_taslak.destekHizmetleri().isEmpty())
        m_hizmetler->addWidget(griKutu(u"Eklenmiş hizmet yok"_s, u"hizmetYok"_s));
    for (int i = 0; i < m_taslak.destekHizmetleri().size(); ++i)
        m_hizmetler->addWidget(hizmetSatiri(i));
}

// Builds the editor for one service. The index must be valid when this is called, and the handlers
// keep using it until the next redraw replaces the row.
QWidget *Adim4BirimKararlari::hizmetSatiri(int sira)
{
    const DestekHizmetiTaslak h = m_taslak.destekHizmetleri().at(sira);
    auto *kutu = new QWidget;
    kutu->setObjectName(u"hizmetSatiri"_s);
    kutu->setStyleSheet(
        u"#hizmetSatiri{background:white;border:1px solid #E2E8F0;border-radius:12px;}"_s);
    auto *col = new QVBoxLayout(kutu);
    col->setContentsMargins(10, 10, 10, 10);
    // Applies one change to this row's entry in the draft. The flag goes up before update() and
    // down after it, which holds back the redraw as long as subscribers run inside update(). Every
    // field of the row writes through here, and a direct update() would rebuild the list under the
    // user.
    auto yaz = [this, sira](auto degistir) {
        m_yaziliyor = true;
        m_taslak.destekHizmetleri.update([&](QList<DestekHizmetiTaslak> &l) {
            // Skips the write if the list has become shorter than this row's index.
            if (sira < l.size())
                degistir(l[sira]);
        });
        m_yaziliyor = false;
    };
    auto *ust = new QHBoxLayout;
    ust->addWidget(ui::numaraRozeti(sira + 1));
    auto *tur = adim::acilir(u"hizmetTuru"_s);
    tur->addItems(hizmetTurleri());
    tur->setPlaceholderText(u"Hizmet Türü"_s);
    // An empty type selects nothing and shows the placeholder, a listed type selects itself, and
    // other text selects "Diğer". So "Bire Bir Eğitim" gives index 3 and "Yüzme" gives index 4.
    tur->setCurrentIndex(h.hizmetTuru.isEmpty() ? -1
                         : hizmetTurleri().contains(h.hizmetTuru)
                             ? int(hizmetTurleri().indexOf(h.hizmetTuru))
                             : int(hizmetTurleri().indexOf(u"Diğer"_s)));
    ust->addWidget(tur, 1);
    auto *sil = silButonu();
    connect(sil, &QAbstractButton::clicked, this, [this, sira] {
        m_taslak.destekHizmetleri.update([sira](auto &l) { l.removeAt(sira); });
    });
    ust->addWidget(sil);
    col->addLayout(ust);
    // Starts with text only when the stored type is not one of the fixed choices. A listed type is
    // already shown by the combo box.
    auto *serbest = satirAlani(u"Hizmet Türü (serbest)"_s,
                               hizmetTurleri().contains(h.hizmetTuru) && h.hizmetTuru != u"Diğer"_s
                                   ? QString()
                                   : h.hizmetTuru,
                               u"serbestTur"_s);
    col->addWidget(serbest);
    // The free field is also shown while nothing is selected, so a type can be typed without first
    // opening the list.
    auto serbestGoster = [tur, serbest] {
        serbest->setVisible(tur->currentIndex() < 0 || tur->currentText() == u"Diğer"_s);
    };
    serbestGoster();
    connect(serbest, &QLineEdit::textChanged, this, [yaz](const QString &t) {
        yaz([&](DestekHizmetiTaslak &e) { e.hizmetTuru = t; });
    });
    // activated fires only for a choice made by the user, so the setCurrentIndex() call above does
    // not reach this handler.
    connect(tur, &QComboBox::activated, this, [=](int i) {
        const QString secim = tur->itemText(i);
        if (secim == u"Diğer"_s) {
            serbest->clear();
            // Clearing the field emits textChanged only if it held text, so the stored type is
            // emptied here as well. The word "Diğer" itself is not stored by this choice; the
            // entry waits for the typed text.
            yaz([](DestekHizmetiTaslak &e) { e.hizmetTuru.clear(); });
        } else {
            // Blocks textChanged while the hidden field takes the chosen text, so the type is
            // written once, by the call below.
            const QSignalBlocker blok(serbest);
            serbest->setText(secim);
            yaz([&](DestekHizmetiTaslak &e) { e.hizmetTuru = secim; });
        }
        serbestGoster();
    });
    auto *alt = new QHBoxLayout;
    auto *alan = satirAlani(u"Gelişim Alanı / Ders"_s, h.alanDers, u"alanDers"_s);
    auto *sure = satirAlani(u"Örn: 4 saat"_s, h.haftalikSure, u"haftalikSure"_s);
    sure->setToolTip(u"Haftalık Süre"_s);
    auto *sorumlu = satirAlani(u"Sorumlu Kişi"_s, h.sorumlu, u"sorumlu"_s);
    connect(alan, &QLineEdit::textChanged, this, [yaz](const QString &t) {
        yaz([&](auto &e) { e.alanDers = t; });
    });
    connect(sure, &QLineEdit::textChanged, this, [yaz](const QString &t) {
        yaz([&](auto &e) { e.haftalikSure = t; });
    });
    connect(sorumlu, &QLineEdit::textChanged, this, [yaz](const QString &t) {
        yaz([&](auto &e) { e.sorumlu = t; });
    });
    alt->addWidget(adim::etiketli(u"Gelişim Alanı / Ders"_s, alan), 3);
    alt->addWidget(adim::etiketli(u"Haftalık Süre"_s, sure), 2);
    alt->addWidget(adim::etiketli(u"Sorumlu Kişi"_s, sorumlu), 3);
    col->addLayout(alt);
    return kutu;
}

// Same clear and rebuild cycle as hizmetleriCiz(), for the decisions. It has to run after
// additions and removals so that badges and captured indexes match the list again.
void Adim4BirimKararlari::kararlariCiz()
{
    while (QLayoutItem *oge = m_kararlar->takeAt(0)) {
        delete oge->widget();
        delete oge;
    }
    if (m_taslak.digerKararlar().isEmpty())
        m_kararlar->addWidget(griKutu(u"Karar eklenmedi"_s, u"kararYok"_s));
    for (int i = 0; i < m_taslak.digerKararlar().size(); ++i)
        m_kararlar->addWidget(kararSatiri(i));
}

// Builds the editor for one decision, where the list entry is the plain text itself. The index
// must be valid when this is called.
QWidget *Adim4BirimKararlari::kararSatiri(int sira)
{
    auto *w = new QWidget;
    w->setObjectName(u"kararSatiri"_s);
    auto *row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(ui::numaraRozeti(sira + 1), 0, Qt::AlignTop);
    auto *metin = adim::metinKutusu(u"Karar metni"_s, 1, 3);
    metin->setObjectName(u"kararMetni"_s);
    // Filled before the connection below, otherwise loading the text would count as an edit.
    metin->setPlainText(m_taslak.digerKararlar().at(sira));
    // Guarded in the same way as the service rows: the flag keeps the text box alive while it is
    // being typed in, and the size check skips an index that is no longer in the list.
    connect(metin, &QPlainTextEdit::textChanged, this, [this, sira, metin] {
        m_yaziliyor = true;
        m_taslak.digerKararlar.update([&](QStringList &l) {
            if (sira < l.size())
                l[sira] = metin->toPlainText();
        });
        m_yaziliyor = false;
    });
    row->addWidget(metin, 1);
    auto *sil = silButonu();
    connect(sil, &QAbstractButton::clicked, this, [this, sira] {
        m_taslak.digerKararlar.update([sira](QStringList &l) { l.removeAt(sira); });
    });
    row->addWidget(sil, 0, Qt::AlignTop);
    return w;
}

} // namespace bep
