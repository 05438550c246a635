/*
 * Edits one student, new or stored, and saves the record through OgrenciController. m_id decides
 * the mode: it is empty for a new student, and an id in the route makes yukle() fetch the record
 * and doldur() fill the widgets. The text fields live in m_alanlar under string keys, and filling,
 * saving and clearing reach them through setMetin() and metin(). kaydet() runs dogrula(), collects
 * the widgets into a record, waits for the controller and then either clears the form for the next
 * student or goes back. The diagnosis is a combo box with a free text that counts when "Diğer" is
 * chosen.
 */
#include "ogrenci_form.h"
#include "widgets/date_picker.h"

#include "core/clock.h"
#include "core/di.h"
#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "modules/bep/controllers/ogrenci_controller.h"
#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/data/api/bep_hatasi.h"
#include "modules/bep/presentation/layouts/gradient_app_bar.h"
#include "modules/bep/presentation/widgets/bep_ikon.h"
#include "modules/bep/presentation/widgets/bep_ui.h"
#include "modules/bep/presentation/widgets/gradient_card.h"
#include "widgets/icons/icon_label.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace bep {

namespace {
// The selectors name the input classes, so the same sheet can be set on a line edit, a text box or
// a combo box.
const QString girdiStili
    = u"QLineEdit, QPlainTextEdit, QComboBox{background:white;border:1px solid #E2E8F0;"
      u"border-radius:10px;padding:6px 10px;font-size:14px;color:#1A2440;}"
      u"QLineEdit:focus, QPlainTextEdit:focus, QComboBox:focus{border-color:#7A8FB8;}"_s;

// Stacks label, input, error and note from top to bottom. The layout takes the error label into
// the new widget, so one error label can serve one field.
QWidget *
etiketli(const QString &etiket, QWidget *girdi, const QString &not_ = {}, QLabel *hata = nullptr)
{
    auto *w = new QWidget;
    auto *col = new QVBoxLayout(w);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(4);
    col->addWidget(ui::etiket(etiket, 12, 600, AppColors::ikincilMetin()));
    col->addWidget(girdi);
    if (hata)
        col->addWidget(hata);
    if (!not_.isEmpty())
        col->addWidget(ui::etiket(not_, 11, 400, AppColors::sonukMetin(), true));
    return w;
}

// Starts hidden and empty; dogrula() sets the text and shows it.
QLabel *hataEtiketi(const QString &ad)
{
    auto *l = ui::etiket({}, 12, 500, AppColors::kirmizi());
    l->setObjectName(ad);
    l->hide();
    return l;
}

// Trims and turns blank text into nothing, so "  Ali " gives "Ali" and three spaces give nullopt.
std::optional<QString> bos(const QString &s)
{
    const QString t = s.trimmed();
    return t.isEmpty() ? std::nullopt : std::optional<QString>(t);
}

// The form's text holders: key, label and multi-line flag.
struct Alan
{
    const char *anahtar;
    const char16_t *etiket;
    bool cokluSatir;
};
} // namespace

// The chosen text itself goes into the record, and doldur() looks it up by exact match. Rewording
// an entry therefore makes students saved with the old text load as "Diğer" with that text in the
// free field. "Diğer" has to keep its spelling, since several methods compare with it. The list is
// built on the first call and then shared.
const QStringList &OgrenciForm::taniSecenekleri()
{
    static const QStringList s{
        u"Zihinsel yetersizlik (hafif düzey)"_s,
        u"Zihinsel yetersizlik (orta düzey)"_s,
        u"Zihinsel yetersizlik (ağır düzey)"_s,
        u"Zihinsel yetersizlik (çok ağır düzey)"_s,
        u"Özel öğrenme güçlüğü"_s,
        u"Dikkat eksikliği ve hiperaktivite bozukluğu"_s,
        u"Otizm spektrum bozukluğu"_s,
        u"İşitme yetersizliği"_s,
        u"Görme yetersizliği"_s,
        u"Bedensel yetersizlik (ortopedik)"_s,
        u"Süreğen hastalık"_s,
        u"Dil ve konuşma güçlüğü"_s,
        u"Duygusal ve davranışsal bozukluk"_s,
        u"Üstün yetenekli / üstün zekâlı"_s,
        u"Çoklu yetersizlik"_s,
        u"Diğer"_s,
    };
    return s;
}

// Built once by splitting on commas, so no name may contain one. The order here does not matter
// for display, as ilSecenekleri() sorts its copy.
const QStringList &OgrenciForm::iller()
{
    static const QStringList s
        = QStringLiteral("Adana,Adıyaman,Afyonkarahisar,Ağrı,Aksaray,Amasya,Ankara,Antalya,Ardahan,"
                         "Artvin,Aydın,Balıkesir,"
                         "Bartın,Batman,Bayburt,Bilecik,Bingöl,Bitlis,Bolu,Burdur,Bursa,Çanakkale,"
                         "Çankırı,Çorum,Denizli,"
                         "Diyarbakır,Düzce,Edirne,Elazığ,Erzincan,Erzurum,Eskişehir,Gaziantep,"
                         "Giresun,Gümüşhane,Hakkari,Hatay,"
                         "Iğdır,Isparta,İstanbul,İzmir,Kahramanmaraş,Karabük,Karaman,Kars,"
                         "Kastamonu,Kayseri,Kilis,Kırıkkale,"
                         "Kırklareli,Kırşehir,Kocaeli,Konya,Kütahya,Malatya,Manisa,Mardin,Mersin,"
                         "Muğla,Muş,Nevşehir,Niğde,Ordu,"
                         "Osmaniye,Rize,Sakarya,Samsun,Şanlıurfa,Siirt,Sinop,Şırnak,Sivas,Tekirdağ,"
                         "Tokat,Trabzon,Tunceli,Uşak,"
                         "Van,Yalova,Yozgat,Zonguldak")
              .split(u',');
    return s;
}

// Adds a stored province that is not in iller(), so the combo box can show it and the next save
// keeps it. A blank or already listed value adds nothing.
QStringList OgrenciForm::ilSecenekleri(const QString &mevcut)
{
    QStringList s = iller();
    const QString t = mevcut.trimmed();
    if (!t.isEmpty() && !s.contains(t))
        s.append(t);
    // compare() goes by character code and not by the rules of a locale.
    std::sort(
        s.begin(), s.end(), [](const QString &a, const QString &b) { return a.compare(b) < 0; });
    return s;
}

// Builds the input, registers it under its key and wraps it with its label. The key also becomes
// the object name. It must be unique, because a second insert with the same key would replace the
// first widget in m_alanlar.
QWidget *OgrenciForm::alan(const QString &anahtar, const QString &etiket, bool cokluSatir)
{
    QWidget *girdi;
    if (cokluSatir) {
        auto *e = new QPlainTextEdit;
        // Tab moves on to the next field here, as it does in the single-line inputs, and does not
        // insert a tab character.
        e->setTabChangesFocus(true);
        e->setFixedHeight(84);
        girdi = e;
    } else {
        auto *e = new QLineEdit;
        e->setMinimumHeight(38);
        if (anahtar == u"veliTelefon"_s)
            e->setInputMethodHints(Qt::ImhDialableCharactersOnly);
        // Enter saves from single-line fields; in the multi-line boxes it stays a line break.
        connect(e, &QLineEdit::returnPressed, this, [this] { Guarded::start(kaydet()); });
        girdi = e;
    }
    girdi->setObjectName(anahtar);
    girdi->setStyleSheet(girdiStili);
    m_alanlar.insert(anahtar, girdi);
    // The name is the one field built here with an error label. m_adHata is created in the
    // initializer list, so it exists before the first call.
    return etiketli(etiket, girdi, {}, anahtar == u"adSoyad"_s ? m_adHata : nullptr);
}

// An unknown key gives a null widget, both casts then fail, and the result is an empty string. A
// misspelt key thus looks like an empty field and raises no error.
QString OgrenciForm::metin(const QString &anahtar) const
{
    QWidget *w = m_alanlar.value(anahtar);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *e = qobject_cast<QPlainTextEdit *>(w))
        return e->toPlainText();
    return {};
}

// Hides the difference between the two widget classes from callers; a key that is not registered
// changes nothing.
void OgrenciForm::setMetin(const QString &anahtar, const QString &deger)
{
    QWidget *w = m_alanlar.value(anahtar);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(deger);
    else if (auto *e = qobject_cast<QPlainTextEdit *>(w))
        e->setPlainText(deger);
}

OgrenciForm::OgrenciForm(QWidget *parent)
    : BepSayfasi(parent)
    , m_kademe(new QComboBox)
    , m_cinsiyet(new QComboBox)
    , m_il(new QComboBox)
    , m_tani(new QComboBox)
    , m_adHata(hataEtiketi(u"adSoyadHata"_s))
    , m_taniHata(hataEtiketi(u"taniHata"_s))
{
    setObjectName(u"OgrenciForm"_s);
    for (QComboBox *c : {m_kademe, m_cinsiyet, m_il, m_tani}) {
        c->setStyleSheet(girdiStili);
        c->setMinimumHeight(38);
    }
    m_kademe->setObjectName(u"kademe"_s);
    for (Kademe k : kademe::hepsi())
        m_kademe->addItem(kademe::etiket(k), int(k));
    // Uses the enum number as a row, which holds as long as kademe::hepsi() lists the values in
    // order from 0. doldur() and formuTemizle() rest on the same rule.
    m_kademe->setCurrentIndex(int(Kademe::ilkogretim));
    m_cinsiyet->setObjectName(u"cinsiyet"_s);
    // The label is for the user, while the code in the item data is what kaydet() stores and
    // doldur() searches for.
    m_cinsiyet->addItem(u"Kız"_s, u"kiz"_s);
    m_cinsiyet->addItem(u"Erkek"_s, u"erkek"_s);
    m_cinsiyet->setPlaceholderText(u"Seçin"_s);
    // Adding items to an empty combo box selects the first one, so the selection is taken back to
    // let the placeholder show.
    m_cinsiyet->setCurrentIndex(-1);
    m_il->setObjectName(u"il"_s);
    m_il->addItems(ilSecenekleri({}));
    m_il->setPlaceholderText(u"Seçin"_s);
    m_il->setCurrentIndex(-1);
    m_il->setMaxVisibleItems(12);
    m_tani->setObjectName(u"tani"_s);
    m_tani->addItems(taniSecenekleri());
    m_tani->setPlaceholderText(u"Seçin"_s);
    m_tani->setCurrentIndex(-1);
    // Connected after the index has been set, because the slot uses m_taniAciklamaKutusu, which is
    // created further down. A change of the index before that point would reach an unset pointer.
    connect(m_tani, &QComboBox::currentIndexChanged, this, [this] { taniAlaniniGoster(); });
    const QDate bugun = Clock::now().date();
    m_dogum = ui::tarihAlani(u"Doğum Tarihi"_s, std::nullopt, QDate(1990, 1, 1), bugun, [] {
        return QDate(2015, 1, 1);
    });
    m_dogum->setObjectName(u"dogumTarihi"_s);

    auto *w = new QWidget;
    auto *col = new QVBoxLayout(w);
    col->setContentsMargins(18, 18, 18, 70);
    col->setSpacing(14);
    // Adds a titled card to the page and returns its inner layout, so the code below can fill
    // section after section. It captures col by reference and is used inside this constructor.
    auto bolum = [&](const QString &baslik, const IconGlyph &ikon) {
        auto *kart = new GradientCard;
        kart->icerik()->setSpacing(12);
        kart->icerik()->addWidget(ui::bolumBasligi(baslik, ikon));
        col->addWidget(kart);
        return kart->icerik();
    };
    auto cift = [](QWidget *a, QWidget *b) {
        return new ui::IkiKolon(a, b);
    };

    auto *kimlik = bolum(u"Kimlik Bilgileri"_s, MaterialIcon::badge);
    kimlik->addWidget(
        cift(alan(u"adSoyad"_s, u"Ad Soyad *"_s), alan(u"okulNo"_s, u"Okul Numarası"_s)));
    kimlik->addWidget(cift(
        etiketli(u"Kademe *"_s, m_kademe, u"BEP oluştururken bu kademenin dersleri yüklenir"_s),
        alan(u"sinif"_s, u"Sınıf"_s)));
    kimlik->addWidget(cift(m_dogum, etiketli(u"Cinsiyet"_s, m_cinsiyet)));
    auto *okul = bolum(u"Okul Bilgileri"_s, MaterialIcon::school);
    okul->addWidget(alan(u"okulAdi"_s, u"Okul Adı"_s));
    okul->addWidget(cift(etiketli(u"İl"_s, m_il), alan(u"ilce"_s, u"İlçe"_s)));
    auto *veli = bolum(u"Veli Bilgileri"_s, MaterialIcon::contactPhone);
    veli->addWidget(
        cift(alan(u"veliAdi"_s, u"Veli Adı Soyadı"_s), alan(u"veliTelefon"_s, u"Veli Telefonu"_s)));
    veli->addWidget(alan(u"evAdresi"_s, u"Ev Adresi"_s, true));
    veli->addWidget(alan(u"isAdresi"_s, u"İş Adresi"_s, true));
    auto *ram = bolum(u"RAM Yerleştirme ve Destek Hizmetleri"_s, MaterialIcon::assignmentInd);
    ram->addWidget(cift(alan(u"ramKararTarihi"_s, u"RAM Karar Tarihi"_s),
                        alan(u"ramKararNo"_s, u"RAM Karar No"_s)));
    ram->addWidget(alan(u"oncekiDestekEgitim"_s,
                        u"Daha Önce Aldığı Okul İçi/Dışı Destek Eğitim Hizmetleri (+ süresi)"_s,
                        true));
    ram->addWidget(alan(u"mevcutDestekEgitim"_s,
                        u"Hâlen Aldığı Okul Dışı Destek Eğitim Hizmetleri (+ süresi)"_s,
                        true));
    ram->addWidget(alan(
        u"destekMateryalleri"_s,
        u"Kullandığı Destek Materyalleri / Cihazlar (protez, işitme cihazı, baston, büyüteç vb.)"_s,
        true));
    auto *saglik = bolum(u"Sağlık Bilgileri"_s, MaterialIcon::healthAndSafety);
    saglik->addWidget(
        alan(u"saglikBilgileri"_s,
             u"Önemli Sağlık Bilgileri (alerji, sürekli kullandığı ilaç, sakıncalı gıdalar...)"_s,
             true));
    auto *tani = bolum(u"Tanı ve Notlar"_s, MaterialIcon::medicalInformation);
    tani->addWidget(etiketli(
        u"Tanı (RAM raporu)"_s, m_tani, u"Listede yoksa \"Diğer\" seçip serbest metin girin"_s));
    // Made by hand and not by alan(), because it has its own error label and its wrapper must be
    // kept for hiding. It is still put into m_alanlar, so reading, filling and clearing treat it
    // like the other texts.
    auto *aciklama = new QPlainTextEdit;
    aciklama->setObjectName(u"taniAciklamasi"_s);
    aciklama->setStyleSheet(girdiStili);
    aciklama->setFixedHeight(84);
    aciklama->setTabChangesFocus(true);
    m_alanlar.insert(u"taniAciklamasi"_s, aciklama);
    m_taniAciklamaKutusu = etiketli(u"Tanı açıklaması"_s, aciklama, {}, m_taniHata);
    tani->addWidget(m_taniAciklamaKutusu);
    tani->addWidget(alan(u"notlar"_s, u"Ek Notlar"_s, true));

    auto *butonlar = new QHBoxLayout;
    butonlar->setSpacing(12);
    auto *iptal = new ui::Buton(u"İptal"_s, MaterialIcon::close, ui::Buton::Tur::cerceveli);
    iptal->setObjectName(u"iptalButonu"_s);
    connect(iptal, &QAbstractButton::clicked, this, [] {
        if (AppNavigator *nav = AppNavigator::active())
            nav->back();
    });
    auto *kaydetBtn = new ui::Buton(u"Kaydet"_s, MaterialIcon::save, ui::Buton::Tur::dolu);
    kaydetBtn->setObjectName(u"kaydetButonu"_s);
    connect(kaydetBtn, &QAbstractButton::clicked, this, [this] { Guarded::start(kaydet()); });
    butonlar->addWidget(iptal, 1);
    butonlar->addWidget(kaydetBtn, 1);
    col->addLayout(butonlar);
    col->addStretch();

    iskeleKur({u"Yeni Öğrenci"_s, u"Öğrenci bilgilerini doldurun"_s, ui::kaydirma(w), {}, nullptr});
    // Nothing is selected yet, so this first call hides the free text.
    taniAlaniniGoster();
    if (AppNavigator *nav = AppNavigator::active();
        nav && nav->currentParameters().contains(u"id"_s)) {
        // A parameter that gives no number leaves m_id empty, and the form stays one for a new
        // student.
        m_id = ui::sorguSayisi(u"id"_s);
        if (m_id)
            Guarded::start(yukle(*m_id));
    }
    basligiYenile();
}

void OgrenciForm::basligiYenile()
{
    iskele()->appBar()->setBaslik(m_id ? u"Öğrenciyi Düzenle"_s : u"Yeni Öğrenci"_s);
}

// Has to run after each change of the diagnosis. dogrula() takes the visibility set here as the
// sign that the free text is required.
void OgrenciForm::taniAlaniniGoster()
{
    m_taniAciklamaKutusu->setVisible(m_tani->currentText() == u"Diğer"_s
                                     && m_tani->currentIndex() >= 0);
}

QCoro::Task<> OgrenciForm::yukle(qint64 id)
{
    // The page may be closed while the read is under way, so self is checked before the widgets
    // are filled. A failed read is logged and fills nothing.
    QPointer<OgrenciForm> self = this;
    auto c = Di::instance().find<OgrenciController>();
    if (!c)
        co_return;
    std::optional<Ogrenci> o;
    try {
        o = co_await c->getir(id);
    } catch (const std::exception &e) {
        logger().hata(u"OgrenciForm"_s, u"Öğrenci okunamadı"_s, hataMetni(e), LogKategori::ogrenci);
    }
    if (self && o)
        doldur(*o);
}

void OgrenciForm::doldur(const Ogrenci &o)
{
    // Pairs each key with a pointer to a field of o. The pointers are used inside this call, while
    // o is alive. The keys must match those given to alan().
    const std::pair<const char *, const QString *> metinler[] = {
        {"adSoyad", &o.adSoyad},
        {"okulNo", &o.okulNo},
        {"sinif", &o.sinif},
        {"okulAdi", &o.okulAdi},
        {"ilce", &o.ilce},
        {"veliAdi", &o.veliAdi},
        {"veliTelefon", &o.veliTelefon},
        {"evAdresi", &o.evAdresi},
        {"isAdresi", &o.isAdresi},
        {"ramKararTarihi", &o.ramKararTarihi},
        {"ramKararNo", &o.ramKararNo},
        {"oncekiDestekEgitim", &o.oncekiDestekEgitim},
        {"mevcutDestekEgitim", &o.mevcutDestekEgitim},
        {"destekMateryalleri", &o.destekMateryalleri},
        {"saglikBilgileri", &o.saglikBilgileri},
        {"notlar", &o.notlar},
    };
    for (const auto &[anahtar, deger] : metinler)
        setMetin(QLatin1StringView(anahtar), *deger);
    // The list is rebuilt around the stored province before searching it. Findable values get
    // selected, and a blank one gives -1 and brings back the placeholder.
    m_il->clear();
    m_il->addItems(ilSecenekleri(o.il));
    m_il->setCurrentIndex(m_il->findText(o.il.trimmed()));
    // The picker holds a day without a time; kaydet() writes it back as midnight.
    m_dogum->setDate(o.dogumTarihi ? std::optional<QDate>(o.dogumTarihi->date()) : std::nullopt);
    m_cinsiyet->setCurrentIndex(m_cinsiyet->findData(o.cinsiyet));
    m_kademe->setCurrentIndex(int(o.kademe));
    // Kept aside because no widget shows it; kaydet() puts it back into the record, so that an
    // edit does not alter the creation time.
    m_olusturma = o.olusturmaTarihi;
    const QString tani = o.tani.trimmed();
    // Three cases: an empty diagnosis selects nothing, a listed one selects its row, and another
    // goes under "Diğer" as free text. A stored "Disleksi" is not in the list, so it selects
    // "Diğer" and fills the box, and taniDegeri() returns "Disleksi" again.
    if (tani.isEmpty()) {
        m_tani->setCurrentIndex(-1);
        setMetin(u"taniAciklamasi"_s, {});
    } else if (taniSecenekleri().contains(tani)) {
        m_tani->setCurrentIndex(int(taniSecenekleri().indexOf(tani)));
        setMetin(u"taniAciklamasi"_s, {});
    } else {
        m_tani->setCurrentIndex(int(taniSecenekleri().indexOf(u"Diğer"_s)));
        setMetin(u"taniAciklamasi"_s, tani);
    }
    // Called directly because setting an index that is already current sends no signal.
    taniAlaniniGoster();
}

// Gives nothing when no row is chosen or when "Diğer" has a blank text; the word "Diğer" itself is
// not returned.
std::optional<QString> OgrenciForm::taniDegeri() const
{
    if (m_tani->currentIndex() < 0)
        return std::nullopt;
    if (m_tani->currentText() != u"Diğer"_s)
        return m_tani->currentText();
    return bos(metin(u"taniAciklamasi"_s));
}

// Checks both fields before it returns, so two errors show together. Each run also clears the
// messages of fields that have been corrected.
bool OgrenciForm::dogrula()
{
    const bool adBos = metin(u"adSoyad"_s).trimmed().isEmpty();
    m_adHata->setText(adBos ? u"Zorunlu alan"_s : QString());
    m_adHata->setVisible(adBos);
    // isVisibleTo() asks whether the box would show if the page did. isVisible() would be false
    // for a page that is not on screen and would skip the check.
    const bool taniBos
        = m_taniAciklamaKutusu->isVisibleTo(this) && metin(u"taniAciklamasi"_s).trimmed().isEmpty();
    m_taniHata->setText(taniBos ? u"Tanıyı yazın veya listeden seçin"_s : QString());
    m_taniHata->setVisible(taniBos);
    return !adBos && !taniBos;
}

QCoro::Task<> OgrenciForm::kaydet()
{
    // Enter and the button both start a save, so the flag drops a second one while the first is
    // still waiting.
    if (m_kaydediliyor || !dogrula())
        co_return;
    QPointer<OgrenciForm> self = this;
    auto c = Di::instance().find<OgrenciController>();
    if (!c)
        co_return;
    // Fixed before the wait, because the creation time and the wording of the dialog both depend
    // on it.
    const bool yeni = !m_id;
    Ogrenci o;
    // An empty id marks a new student; a set one carries the identity of the record being edited.
    o.id = m_id;
    o.adSoyad = metin(u"adSoyad"_s).trimmed();
    o.kademe = Kademe(m_kademe->currentData().toInt());
    o.cinsiyet = m_cinsiyet->currentData().toString();
    if (m_dogum->date())
        o.dogumTarihi = QDateTime(*m_dogum->date(), QTime(0, 0));
    o.tani = taniDegeri().value_or(QString());
    // Reads a field trimmed, with blank text as an empty string.
    auto deger = [&](const char *anahtar) {
        return bos(metin(QLatin1StringView(anahtar))).value_or(QString());
    };
    o.okulNo = deger("okulNo");
    o.sinif = deger("sinif");
    o.okulAdi = deger("okulAdi");
    o.il = bos(m_il->currentIndex() >= 0 ? m_il->currentText() : QString()).value_or(QString());
    o.ilce = deger("ilce");
    o.veliAdi = deger("veliAdi");
    o.veliTelefon = deger("veliTelefon");
    o.evAdresi = deger("evAdresi");
    o.isAdresi = deger("isAdresi");
    o.ramKararTarihi = deger("ramKararTarihi");
    o.ramKararNo = deger("ramKararNo");
    o.oncekiDestekEgitim = deger("oncekiDestekEgitim");
    o.mevcutDestekEgitim = deger("mevcutDestekEgitim");
    o.destekMateryalleri = deger("destekMateryalleri");
    o.saglikBilgileri = deger("saglikBilgileri");
    o.notlar = deger("notlar");
    // An edit keeps the creation time remembered by doldur(); a new student, or an edit without a
    // remembered time, gets the present one.
    o.olusturmaTarihi = !yeni && m_olusturma ? *m_olusturma : Clock::now();
    // Set after the last early exit, so those exits cannot leave the form locked. It is reset once
    // the save has returned and the page still exists.
    m_kaydediliyor = true;
    const std::optional<qint64> id = co_await c->kaydet(o);
    if (!self)
        co_return;
    m_kaydediliyor = false;
    // No id means nothing was saved, so the form stays open with the user's input.
    if (!id)
        co_return;
    if (basariDialog(yeni, o.adSoyad) == u"yeni"_s) {
        formuTemizle();
    } else if (AppNavigator *nav = AppNavigator::active()) {
        nav->back();
    }
}

// Shows a modal box and returns "yeni" or "liste". After an edit there is no button for another
// student, so the answer is then "liste".
QString OgrenciForm::basariDialog(bool yeni, const QString &ad)
{
    QDialog d(this);
    d.setObjectName(u"kayitBasarili"_s);
    d.setWindowTitle(u"Kayıt Başarılı"_s);
    auto *col = new QVBoxLayout(&d);
    auto *baslik = new QHBoxLayout;
    baslik->addWidget(new IconLabel(MaterialIcon::checkCircle, 26, AppColors::yesil()));
    baslik->addWidget(ui::etiket(u"Kayıt Başarılı"_s, 17, 700), 1);
    col->addLayout(baslik);
    col->addWidget(ui::etiket(yeni ? ad + u" başarıyla eklendi.\nNe yapmak istersiniz?"_s
                                   : ad + u" güncellendi."_s,
                              14,
                              400,
                              AppColors::ikincilMetin(),
                              true));
    auto *row = new QHBoxLayout;
    // This default also covers closing the box without pressing a button.
    QString cevap = u"liste"_s;
    if (yeni) {
        auto *yeniBtn = new ui::Buton(
            u"Yeni Öğrenci Ekle"_s, MaterialIcon::personAdd, ui::Buton::Tur::cerceveli);
        yeniBtn->setObjectName(u"yeniOgrenciEkle"_s);
        // The references to cevap and d hold because exec() below does not return until the box is
        // closed, and both live until this method ends.
        connect(yeniBtn, &QAbstractButton::clicked, &d, [&] {
            cevap = u"yeni"_s;
            d.accept();
        });
        row->addWidget(yeniBtn);
    }
    auto *liste = new ui::Buton(u"Listeye Dön"_s, MaterialIcon::list, ui::Buton::Tur::dolu);
    liste->setObjectName(u"listeyeDon"_s);
    connect(liste, &QAbstractButton::clicked, &d, &QDialog::accept);
    row->addWidget(liste);
    col->addLayout(row);
    d.exec();
    return cevap;
}

// Brings the form back to the state of a new student after a successful save.
void OgrenciForm::formuTemizle()
{
    // Without this the next save would carry the old id and address the student just saved.
    m_id = std::nullopt;
    // setMetin() changes the widgets and not the map, so the iterator stays valid. The diagnosis
    // text is cleared here too, as it is registered in the same map.
    for (auto it = m_alanlar.cbegin(); it != m_alanlar.cend(); ++it)
        setMetin(it.key(), {});
    m_dogum->setDate(std::nullopt);
    m_cinsiyet->setCurrentIndex(-1);
    m_il->setCurrentIndex(-1);
    m_tani->setCurrentIndex(-1);
    // Dropped together with the id, so the next student does not inherit the creation time of the
    // last one.
    m_olusturma = std::nullopt;
    m_kademe->setCurrentIndex(int(Kademe::ilkogretim));
    // Errors are hidden by hand, since clearing the fields does not run dogrula().
    m_adHata->hide();
    m_taniHata->hide();
    taniAlaniniGoster();
    basligiYenile();
}

} // namespace bep
