/*
 * Edits the draft's member list as a column of cards, one per member, each with a title and a
 * name. Members arrive one at a time through a modal dialog or all at once from a fixed set of
 * titles. Both ways only change the draft; its subscription then rebuilds the cards. Edits typed
 * into a card go to the draft with m_yaziliyor raised, which stops that rebuild, so the card in
 * use is not replaced. A card's handlers rely on its position in the list, and adding, filling or
 * removing renews all positions through a redraw.
 */
#include "adim5_uyeler.h"

#include "widgets/flow_layout.h"

#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/presentation/pages/bep/adimlar/adim_alanlari.h"
#include "modules/bep/presentation/pages/bep/bep_olustur_state.h"
#include "modules/bep/presentation/widgets/bep_ikon.h"
#include "modules/bep/presentation/widgets/bep_ui.h"
#include "modules/bep/presentation/widgets/gradient_card.h"
#include "widgets/icons/icon_label.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace bep {

// Serves both the dialog's combo box and standartiDoldur(), so a title added here becomes a choice
// in the first and an extra card in the second. The order is the order of the filled cards.
const QStringList &Adim5Uyeler::standartUnvanlar()
{
    static const QStringList s{
        u"Müdür / Müdür Yardımcısı (BEP Geliştirme Birimi Başkanı)"_s,
        u"Öğrencinin Velisi (Anne / Baba / Yasal Vasi)"_s,
        u"Öğrencinin Sınıf Öğretmeni"_s,
        u"Öğrencinin Dersini Okutan Alan Öğretmeni"_s,
        u"Rehber Öğretmen / Psikolojik Danışman"_s,
        u"Özel Eğitim Değerlendirme Kurulundan Üye"_s,
        u"Mesleki Eğitim Veren Özel Eğitim Okullarında Meslek Dersi Öğretmeni"_s,
    };
    return s;
}

// Keeps a reference to the draft, which must outlive the page. m_liste has to exist before the
// closing ciz() call, which fills it for the first time.
Adim5Uyeler::Adim5Uyeler(BepOlusturState &taslak, QWidget *parent)
    : QWidget(parent)
    , m_taslak(taslak)
{
    setObjectName(u"Adim5Uyeler"_s);
    auto *kart = new GradientCard;
    auto *ust = new FlowLayout(nullptr, 10, 8);
    ust->addWidget(ui::bolumBasligi(u"BEP Geliştirme Birimi Üyeleri"_s, MaterialIcon::groups));
    auto *ekle = new ui::Buton(u"Üye Ekle"_s, MaterialIcon::personAdd, ui::Buton::Tur::dolu);
    ekle->setObjectName(u"uyeEkle"_s);
    // The dialog runs to its end first, and the draft changes only if it returned an entry.
    // Cancelling therefore causes no update and no redraw.
    connect(ekle, &QAbstractButton::clicked, this, [this] {
        if (const auto u = yeniUyeEkle())
            m_taslak.uyeler.update([&](QList<BepUyeTaslak> &l) { l.append(*u); });
    });
    ust->addWidget(ekle);
    auto *standart = new ui::Buton(
        u"Standartı Doldur"_s, MaterialIcon::autoFixHigh, ui::Buton::Tur::cerceveli);
    standart->setObjectName(u"standartiDoldur"_s);
    connect(standart, &QAbstractButton::clicked, this, &Adim5Uyeler::standartiDoldur);
    ust->addWidget(standart);
    kart->icerik()->addLayout(ust);
    m_liste = new QVBoxLayout;
    m_liste->setSpacing(10);
    kart->icerik()->addLayout(m_liste);
    auto *icerik = new QWidget;
    auto *col = new QVBoxLayout(icerik);
    col->setContentsMargins(16, 16, 16, 70);
    col->addWidget(kart);
    col->addStretch();
    auto *dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(ui::kaydirma(icerik));
    // Skips the redraw while a card is writing its own text, because ciz() would delete the field
    // that has the focus.
    m_taslak.uyeler.subscribe(this, [this] {
        if (!m_yaziliyor)
            ciz();
    });
    ciz();
}

// Replaces the whole list instead of adding to it, so members already entered are dropped together
// with their names. With two members present, the result is seven cards that have titles and empty
// names.
void Adim5Uyeler::standartiDoldur()
{
    QList<BepUyeTaslak> liste;
    for (const QString &u : standartUnvanlar())
        liste.append({u, {}});
    m_taslak.uyeler.update([&](QList<BepUyeTaslak> &l) { l = liste; });
}

// Blocks in exec() until the dialog closes and leaves the draft untouched, so the caller decides
// what to do with the result.
std::optional<BepUyeTaslak> Adim5Uyeler::yeniUyeEkle()
{
    QDialog d(this);
    d.setObjectName(u"yeniUyeDialog"_s);
    d.setWindowTitle(u"Yeni Üye Ekle"_s);
    d.setMinimumWidth(420);
    auto *col = new QVBoxLayout(&d);
    col->addWidget(ui::etiket(u"Yeni Üye Ekle"_s, 17, 700));
    auto *secim = adim::acilir(u"standartUnvan"_s);
    secim->addItems(standartUnvanlar());
    secim->setPlaceholderText(u"Seçin"_s);
    // Starts with no selection so that the placeholder is visible and the title field stays empty
    // until the user picks or types something.
    secim->setCurrentIndex(-1);
    col->addWidget(adim::etiketli(u"Standart Unvanlardan Seç"_s, secim));
    auto *unvan = new QLineEdit;
    unvan->setObjectName(u"unvan"_s);
    unvan->setStyleSheet(adim::girdiStili());
    col->addWidget(adim::etiketli(u"Unvan"_s, unvan));
    auto *ad = new QLineEdit;
    ad->setObjectName(u"adSoyad"_s);
    ad->setStyleSheet(adim::girdiStili());
    col->addWidget(adim::etiketli(u"Ad Soyad"_s, ad));
    // Picking a standard title only copies it into the title field, where it can still be edited.
    // The result is read from that field and not from the combo box.
    connect(secim, &QComboBox::activated, &d, [secim, unvan](int i) {
        unvan->setText(secim->itemText(i));
    });
    auto *butonlar = new QDialogButtonBox;
    butonlar->addButton(u"İptal"_s, QDialogButtonBox::RejectRole)->setObjectName(u"iptal"_s);
    butonlar->addButton(u"Ekle"_s, QDialogButtonBox::AcceptRole)->setObjectName(u"ekle"_s);
    connect(butonlar, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(butonlar, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    col->addWidget(butonlar);
    // A title is required but a name is not. Accepting with a title of only spaces gives the same
    // result as cancelling, because the text is trimmed before the test.
    if (d.exec() != QDialog::Accepted || unvan->text().trimmed().isEmpty())
        return std::nullopt;
    return BepUyeTaslak{unvan->text().trimmed(), ad->text().trimmed()};
}

// Throws away all cards and builds them again from the draft, which brings the badges and the
// indexes held by the handlers back in line with the list.
void Adim5Uyeler::ciz()
{
    // The layout item does not own its widget, so each is deleted in turn; takeAt() ends the loop
    // by returning null on an empty layout.
    while (QLayoutItem *oge = m_liste->takeAt(0)) {
        delete oge->widget();
        delete oge;
    }
    if (m_taslak.uyeler().isEmpty()) {
        auto *bos = new QWidget;
        bos->setObjectName(u"uyeYok"_s);
        bos->setStyleSheet(u"#uyeYok{background:#F1F5F9;border-radius:10px;}"_s);
        auto *row = new QHBoxLayout(bos);
        row->addWidget(new IconLabel(MaterialIcon::info, 18, AppColors::sonukMetin()));
        row->addWidget(ui::etiket(u"Henüz üye eklenmedi. Standart şablonu doldurabilirsiniz."_s,
                                  13,
                                  400,
                                  AppColors::sonukMetin(),
                                  true),
                       1);
        m_liste->addWidget(bos);
    }
    for (int i = 0; i < m_taslak.uyeler().size(); ++i)
        m_liste->addWidget(uyeKart(i));
}

// Builds the card for one member from a copy of its entry. The index must be valid at the call.
QWidget *Adim5Uyeler::uyeKart(int sira)
{
    const BepUyeTaslak u = m_taslak.uyeler().at(sira);
    auto *kutu = new QWidget;
    kutu->setObjectName(u"uyeKart"_s);
    kutu->setStyleSheet(
        u"#uyeKart{background:white;border:1px solid #E2E8F0;border-radius:12px;}"_s);
    auto *row = new QHBoxLayout(kutu);
    row->setContentsMargins(10, 10, 10, 10);
    row->addWidget(ui::numaraRozeti(sira + 1));
    // Writes one change to this card's entry. The flag must surround update(), since that is when
    // the subscription tests it, and the size check skips an index past the end of the list.
    auto yaz = [this, sira](auto degistir) {
        m_yaziliyor = true;
        m_taslak.uyeler.update([&](QList<BepUyeTaslak> &l) {
            if (sira < l.size())
                degistir(l[sira]);
        });
        m_yaziliyor = false;
    };
    // The stored text is passed to the constructor, before textChanged is connected, so building a
    // card does not write to the draft.
    auto *unvan = new QLineEdit(u.unvan);
    unvan->setObjectName(u"unvan"_s);
    unvan->setPlaceholderText(u"Unvan"_s);
    unvan->setStyleSheet(adim::girdiStili());
    connect(unvan, &QLineEdit::textChanged, this, [yaz](const QString &t) {
        yaz([&](BepUyeTaslak &e) { e.unvan = t; });
    });
    auto *ad = new QLineEdit(u.adSoyad);
    ad->setObjectName(u"adSoyad"_s);
    ad->setPlaceholderText(u"Ad Soyad"_s);
    ad->setStyleSheet(adim::girdiStili());
    connect(ad, &QLineEdit::textChanged, this, [yaz](const QString &t) {
        yaz([&](BepUyeTaslak &e) { e.adSoyad = t; });
    });
    row->addWidget(
        new ui::IkiKolon(adim::etiketli(u"Unvan"_s, unvan), adim::etiketli(u"Ad Soyad"_s, ad), 420),
        1);
    auto *sil = new ui::IkonButon(
        MaterialIcon::deleteOutline, u"Sil"_s, [] { return AppColors::kirmizi(); }, 32);
    sil->setObjectName(u"silButonu"_s);
    // Runs with m_yaziliyor false on purpose of order: the cards after the removed one move up by
    // one place and need the redraw to get their new index.
    connect(sil, &QAbstractButton::clicked, this, [this, sira] {
        m_taslak.uyeler.update([sira](QList<BepUyeTaslak> &l) { l.removeAt(sira); });
    });
    row->addWidget(sil);
    return kutu;
}

} // namespace bep
