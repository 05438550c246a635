/*
 * Builds the dialog that adds a student or edits an existing one. Two objects are shared by its
 * lambdas: a Durum with the form's values and an Alanlar with its widgets. Level, class, section
 * and city choices are written into Durum as the user makes them, and the first three go through
 * OgrenciFormu's rules. The other inputs are read in one pass when the form is sent. Whenever the
 * level, the class or the loaded lists change, the dependent rows are redrawn from Durum, with
 * signals blocked so that the redraw can't count as a choice.
 */
#include "ogrenci_form_dialog.h"

#include "ogrenci_dialoglari.h"
#include "ogrenci_form_secicileri.h"
#include "sehir_ilce_secici.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "modules/kurum/controllers/kurum_sinif_duzeyi_controller.h"
#include "modules/kurum/controllers/kurum_kullanici_controller.h"
#include "modules/kurum/models/ogrenci_formu.h"
#include "theme/app_theme.h"
#include "widgets/busy_button.h"
#include "widgets/date_picker.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace OgrenciDialoglari {

namespace {

using Durum = OgrenciFormu::Durum;

// Parents' status codes and their labels, in the order of the choice.
const std::pair<const char *, const char *> kAnneBaba[] = {
    {"birlikte", "Birlikte"},
    {"ayri", "Ayrı"},
    {"anne_yok", "Anne Yok"},
    {"baba_yok", "Baba Yok"},
    {"belirtilmedi", "Belirtilmedi"},
};

// The form's widgets, reachable from every lambda through one shared_ptr. The struct doesn't own
// them: Qt parents do once they are laid out, so the last lambda to go frees only the pointers.
// make_shared value-initialises it, so a member is null until its widget is built, and the photo
// picker's name callback relies on that.
struct Alanlar
{
    QLineEdit *ad, *sifre, *telefon, *email, *okul, *grup;
    QLineEdit *hedefUni, *hedefBolum, *hedefLise, *obp;
    QComboBox *kademe, *sinif, *sube, *etiket, *anneBaba;
    DatePicker *dogum;
    QLabel *subeNotu;
    QProgressBar *subeBari;
    RenkSecici *renk;
    FotoSecici *foto;
    SehirIlceSecici *sehirIlce;
    VeliSecici *veliler;
    QPlainTextEdit *bilgi;
    QFormLayout *form;
};

// Adding the row gives the field the form's widget as parent, so the returned pointer must not be
// deleted by hand.
QLineEdit *satir(QFormLayout *form, const QString &etiket, const QString &deger, const char *ad)
{
    auto *e = new QLineEdit(deger);
    e->setObjectName(QString::fromLatin1(ad));
    form->addRow(etiket, e);
    return e;
}

// A combo's items from (value, label) pairs, with a leading "none" item.
void doldur(QComboBox *box, const QList<std::pair<QVariant, QString>> &items, const QString &bos)
{
    // clear() and the first addItem() both move the current index. Unblocked, they would run the
    // combo's change handler, which writes to Durum and redraws, so filling a list would wipe the
    // stored choice and re-enter the redraw.
    const QSignalBlocker block(box);
    box->clear();
    // The invalid QVariant marks "nothing chosen"; the change handlers turn it into nullopt. It
    // has to stay at index 0, because sec() falls back to that index.
    box->addItem(bos, QVariant());
    for (const auto &[value, label] : items)
        box->addItem(label, value);
}

// Selects by stored value without telling the handlers. An invalid value goes to item 0, and so
// does one the list lacks: with section 7 stored and no sections loaded, findData gives -1 and the
// combo shows its first item. Durum still holds 7, so a later redraw can select it once the list
// has it.
void sec(QComboBox *box, const QVariant &value)
{
    const QSignalBlocker block(box);
    const int i = value.isValid() ? box->findData(value) : 0;
    box->setCurrentIndex(i < 0 ? 0 : i);
}

} // namespace

// The presence of `duzenlenen` alone decides between editing and adding: titles, starting values,
// the password label, the check and the id sent all follow from it. The dialog is returned without
// being shown, so opening it is up to the caller.
OgrenciIslemDialog *ogrenciFormu(const std::shared_ptr<KurumKullaniciController> &c,
                                 const std::optional<Json> &duzenlenen,
                                 QWidget *parent)
{
    const bool duzenle = duzenlenen.has_value();
    // The 0 is only a filler when adding; both places that pass the id on send nullopt in that
    // case.
    const qint64 id = duzenle ? json::intAt(*duzenlenen, "id") : 0;
    auto d = new OgrenciIslemDialog(
        duzenle ? QStringLiteral("Öğrenciyi Düzenle") : QStringLiteral("Yeni Öğrenci Ekle"),
        duzenle ? QStringLiteral("Güncelle") : QStringLiteral("Öğrenci Ekle"),
        parent);
    d->setObjectName(QStringLiteral("ogrenciFormu"));
    d->setMinimumWidth(420);
    // Shared because the lambdas run long after this function has returned. The reference `s`
    // below serves only to fill the widgets and must not be captured.
    auto durum = std::make_shared<Durum>(duzenle ? OgrenciFormu::fromRow(*duzenlenen) : Durum{});
    // Local copies of the levels and sections, empty until `izle` fills them; the first redraw
    // therefore runs with no levels.
    auto duzeyler = std::make_shared<QList<Json>>();
    auto subeler = std::make_shared<QList<Json>>();
    auto a = std::make_shared<Alanlar>();

    auto *alt = new QLabel(duzenle ? QStringLiteral("Bilgileri güncelleyin")
                                   : QStringLiteral("Öğrenci bilgilerini doldurun"));
    alt->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::textGray())));
    d->govde()->addWidget(alt);

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *icerik = new QWidget;
    auto *form = new QFormLayout(icerik);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    scroll->setWidget(icerik);
    a->form = form;
    // Stretch 1 gives the spare height to the scroll area, so the line above it keeps its own
    // height.
    d->govde()->addWidget(scroll, 1);

    const Durum &s = *durum;
    // The name is fetched through a callback, so the picker gets what is typed at that moment. The
    // null test covers calls made before the name field exists, as it is created after this.
    a->foto = new FotoSecici(
        c,
        duzenle ? std::optional<qint64>(id) : std::nullopt,
        s.fotoUrl,
        [a] { return a->ad ? a->ad->text() : QString(); },
        icerik);
    form->addRow(a->foto);
    // A photo upload keeps the save button busy.
    QObject::connect(a->foto, &FotoSecici::mesgul, d, &OgrenciIslemDialog::setMesgul);
    a->ad = satir(form, QStringLiteral("Ad Soyad *"), s.adSoyad, "adSoyad");
    // Starts empty in both modes, so a stored password is never shown. The same empty text means
    // "unchanged" when editing, which is why the check is told the mode.
    a->sifre = satir(form,
                     duzenle ? QStringLiteral("Yeni Şifre (boş = değişmez)")
                             : QStringLiteral("Giriş Şifresi *"),
                     QString(),
                     "sifre");
    a->sifre->setEchoMode(QLineEdit::Password);
    a->telefon = satir(form, QStringLiteral("Telefon (5XX XXX XX XX)"), s.telefon, "telefon");
    a->email = satir(form, QStringLiteral("E-posta"), s.email, "email");
    a->okul = satir(form, QStringLiteral("Okul Adı"), s.okulAdi, "okulAdi");

    a->kademe = new QComboBox;
    a->kademe->setObjectName(QStringLiteral("kademe"));
    QList<std::pair<QVariant, QString>> kademeler;
    for (const auto &k : OgrenciFormu::kademeler())
        kademeler.append({k.kod, k.etiket});
    doldur(a->kademe, kademeler, QStringLiteral("Kademe seçin"));
    form->addRow(QStringLiteral("Kademe"), a->kademe);
    a->sinif = new QComboBox;
    a->sinif->setObjectName(QStringLiteral("sinif"));
    form->addRow(QStringLiteral("Sınıf"), a->sinif);
    a->sube = new QComboBox;
    a->sube->setObjectName(QStringLiteral("sube"));
    form->addRow(QStringLiteral("Şube"), a->sube);
    // A thin bar stands in for the drop-down while the sections load.
    a->subeBari = new QProgressBar;
    a->subeBari->setObjectName(QStringLiteral("subeBari"));
    // An equal minimum and maximum make Qt draw a moving busy bar instead of a percentage.
    a->subeBari->setRange(0, 0);
    a->subeBari->setTextVisible(false);
    a->subeBari->setFixedHeight(4);
    form->addRow(QStringLiteral("Şube"), a->subeBari);
    a->subeNotu = new QLabel;
    a->subeNotu->setStyleSheet(
        QStringLiteral("color: %1; font-size: 12px;").arg(AppTheme::css(AppTheme::textGray())));
    form->addRow(QString(), a->subeNotu);

    a->sehirIlce = new SehirIlceSecici(s.sehir, s.ilce);
    form->addRow(QStringLiteral("Şehir / İlçe"), a->sehirIlce);
    // Only the user's choice replaces the stored names (a directory match keeps their spelling).
    QObject::connect(a->sehirIlce, &SehirIlceSecici::degisti, d, [a, durum] {
        durum->sehir = a->sehirIlce->sehir();
        durum->ilce = a->sehirIlce->ilce();
    });

    // Opens on the day fourteen years ago while no day is stored; a stored
    // day outside the bounds is shown and kept until the user picks another.
    DatePicker::Config dogum;
    dogum.first = QDate(1980, 1, 1);
    dogum.last = Clock::now().date();
    dogum.date = s.dogumGunu;
    dogum.opening = [] {
        // Worked out when called, not when the form is built. addYears keeps the day where it can:
        // 29 February 2028 gives 28 February 2014.
        return Clock::now().date().addYears(-14);
    };
    a->dogum = new DatePicker(dogum);
    a->dogum->setObjectName(QStringLiteral("dogumGunu"));
    form->addRow(QStringLiteral("Doğum Günü"), a->dogum);

    a->veliler = new VeliSecici(c, s.veliIdleri);
    form->addRow(a->veliler);

    a->hedefUni = satir(form, QStringLiteral("Hedef Üniversite"), s.hedefUniversite, "hedefUni");
    a->hedefBolum = satir(form, QStringLiteral("Hedef Bölüm"), s.hedefBolum, "hedefBolum");
    a->obp = satir(form, QStringLiteral("OBP Puanı (0–500)"), s.obp, "obp");
    a->hedefLise = satir(form, QStringLiteral("Hedef Lise"), s.hedefLise, "hedefLise");
    a->grup = satir(form, QStringLiteral("Grup Adı"), s.grupAdi, "grupAdi");
    a->renk = new RenkSecici(s.grupRenk);
    form->addRow(QStringLiteral("Grup Rengi"), a->renk);

    a->etiket = new QComboBox;
    a->etiket->setObjectName(QStringLiteral("etiket"));
    for (const auto &e : c->tumEtiketler())
        a->etiket->addItem(e.bilgi.ad, e.kod);
    if (a->etiket->findData(s.etiket) < 0) // a stored tag not loaded yet stays as it is
        a->etiket->addItem(s.etiket, s.etiket);
    // The entry added above guarantees a match, so the index is never -1. Unlike the other combos
    // this one has no empty item.
    a->etiket->setCurrentIndex(a->etiket->findData(s.etiket));
    form->addRow(QStringLiteral("Etiket"), a->etiket);

    a->anneBaba = new QComboBox;
    a->anneBaba->setObjectName(QStringLiteral("anneBaba"));
    QList<std::pair<QVariant, QString>> durumlar;
    for (const auto &[kod, etiket] : kAnneBaba)
        durumlar.append({QString::fromLatin1(kod), QString::fromUtf8(etiket)});
    // "Seçilmedi" and "Belirtilmedi" differ: the first leaves the value unset, the second stores
    // the code `belirtilmedi`.
    doldur(a->anneBaba, durumlar, QStringLiteral("Seçilmedi"));
    sec(a->anneBaba, s.anneBabaDurumu ? QVariant(*s.anneBabaDurumu) : QVariant());
    form->addRow(QStringLiteral("Anne-Baba Durumu"), a->anneBaba);

    a->bilgi = new QPlainTextEdit(s.bilgiNotu);
    a->bilgi->setObjectName(QStringLiteral("bilgiNotu"));
    a->bilgi->setPlaceholderText(
        QStringLiteral("Örn: Sınav kaygısı yüksek, sessiz ortamı tercih ediyor..."));
    a->bilgi->setFixedHeight(80);
    form->addRow(QStringLiteral("Bilgi Notu (kuruma özel)"), a->bilgi);

    // The class, branch and target rows follow the form's values.
    auto yenile = std::make_shared<std::function<void()>>();
    *yenile = [a, durum, duzeyler, subeler] {
        // Goes one way, from Durum to the widgets, and in order of dependence: level, class list,
        // matching level record, section list, note. Each step needs the one before it.
        const Durum &st = *durum;
        sec(a->kademe, st.kademe ? QVariant(*st.kademe) : QVariant());
        QList<std::pair<QVariant, QString>> siniflar;
        for (const QString &sn : OgrenciFormu::siniflar(st))
            siniflar.append({sn, sn});
        doldur(a->sinif,
               siniflar,
               st.kademe ? QStringLiteral("Sınıf seçin") : QStringLiteral("Önce kademe seçin"));
        a->sinif->setEnabled(st.kademe.has_value());
        const auto sinif = OgrenciFormu::gosterilenSinif(st);
        sec(a->sinif, sinif ? QVariant(*sinif) : QVariant());

        // Finds the institution's own level record for the shown class. There is none while the
        // levels are still loading or when no record matches, and the section list then stays
        // empty and disabled.
        const auto duzey = OgrenciFormu::eslesenDuzey(sinif, *duzeyler);
        QList<std::pair<QVariant, QString>> sb;
        if (duzey)
            for (const Json &r : KurumSinifDuzeyiController::subelerByDuzey(*subeler, *duzey))
                sb.append({json::intAt(r, "id"), json::stringAt(r, "ad")});
        doldur(a->sube, sb, QStringLiteral("Şube seçin"));
        a->sube->setEnabled(!sb.isEmpty());
        sec(a->sube, st.sinifSubesiId ? QVariant(*st.sinifSubesiId) : QVariant());
        // Three cases: no matching level gives the first hint; a level with 0 sections gives the
        // second; a level with, say, 3 sections gives an empty text, and the note's row is hidden.
        a->subeNotu->setText(
            !duzey ? QStringLiteral("Şube (önce sınıf seçin / kuruma şube tanımlayın)")
            : sb.isEmpty()
                ? QStringLiteral("Şube tanımlı değil — Sınıf Düzeyleri menüsünden ekleyin")
                : QString());
        a->form->setRowVisible(a->subeNotu, !a->subeNotu->text().isEmpty());

        // Hiding a row keeps its text, so going back to the earlier level shows it again. Hidden
        // fields are still read when the form is sent.
        const OgrenciFormu::Hedefler h = OgrenciFormu::hedefler(st.kademe);
        for (QLineEdit *e : {a->hedefUni, a->hedefBolum, a->obp})
            a->form->setRowVisible(e, h.universite);
        a->form->setRowVisible(a->hedefLise, h.lise);
    };
    (*yenile)();

    // Connected after the first fill, and later fills are blocked, so this runs for the user's
    // choices only. Durum must be changed before the redraw, which reads nothing else.
    QObject::connect(a->kademe, &QComboBox::currentIndexChanged, d, [a, durum, yenile] {
        const QVariant v = a->kademe->currentData();
        OgrenciFormu::kademeSec(*durum,
                                v.isValid() ? std::optional<QString>(v.toString()) : std::nullopt);
        (*yenile)();
    });
    // Needs the loaded levels as well, since a class is tied to one of the institution's level
    // records.
    QObject::connect(a->sinif, &QComboBox::currentIndexChanged, d, [a, durum, duzeyler, yenile] {
        const QVariant v = a->sinif->currentData();
        OgrenciFormu::sinifSec(
            *durum, v.isValid() ? std::optional<QString>(v.toString()) : std::nullopt, *duzeyler);
        (*yenile)();
    });
    // No redraw here, because no other row depends on the section.
    QObject::connect(a->sube, &QComboBox::currentIndexChanged, d, [a, durum] {
        const QVariant v = a->sube->currentData();
        OgrenciFormu::subeSec(*durum,
                              v.isValid() ? std::optional<qint64>(v.toLongLong()) : std::nullopt);
    });

    // The levels and sections are the registered controller's, followed as they reload.
    auto dc = KurumSinifDuzeyiController::bul();
    // Runs on a change of either list or of the loading flag. Both copies are refreshed first,
    // then Durum is matched to the new levels, and the redraw comes last because it reads all
    // three.
    const auto izle = [dc, a, durum, duzeyler, subeler, yenile] {
        *duzeyler = dc->duzeyler();
        *subeler = dc->subeler();
        // The bar shows only while there is nothing to offer: loading with 0 levels shows it, but
        // a reload with 12 levels already present keeps the drop-down in place.
        const bool bekliyor = dc->yukleniyor() && duzeyler->isEmpty();
        a->form->setRowVisible(a->subeBari, bekliyor);
        a->form->setRowVisible(a->sube, !bekliyor);
        OgrenciFormu::duzeyiGuncelle(*durum, *duzeyler);
        (*yenile)();
    };
    dc->duzeyler.subscribe(d, izle);
    dc->subeler.subscribe(d, izle);
    dc->yukleniyor.subscribe(d, izle);
    // Called once directly, so lists that are already loaded appear without waiting for a change.
    izle();

    // Everything typed, read into the form's values when it is sent.
    auto oku = [a, durum] {
        // Level, class, section, city and district are left out because their handlers have
        // already written them. A new text field must be added here, or its edits won't be sent.
        Durum &st = *durum;
        st.adSoyad = a->ad->text();
        st.sifre = a->sifre->text();
        st.telefon = a->telefon->text();
        st.email = a->email->text();
        st.okulAdi = a->okul->text();
        st.veliIdleri = a->veliler->ids();
        st.fotoUrl = a->foto->fotoUrl();
        st.grupAdi = a->grup->text();
        st.grupRenk = a->renk->secili();
        st.hedefUniversite = a->hedefUni->text();
        st.hedefBolum = a->hedefBolum->text();
        st.hedefLise = a->hedefLise->text();
        st.obp = a->obp->text();
        st.bilgiNotu = a->bilgi->toPlainText();
        st.etiket = a->etiket->currentData().toString();
        const QVariant ab = a->anneBaba->currentData();
        st.anneBabaDurumu = ab.isValid() ? std::optional<QString>(ab.toString()) : std::nullopt;
        // With no day in the picker, the day already in Durum stays.
        if (a->dogum->date())
            st.dogumGunu = a->dogum->date();
    };
    d->setIslem(
        [oku, durum, duzenle]() -> std::optional<QString> {
            // Must come before the check, and it serves the operation below too, which reads only
            // Durum and never the widgets.
            oku();
            return OgrenciFormu::eksik(*durum, duzenle);
        },
        [c, durum, duzenle, id]() -> QCoro::Task<bool> {
            // A plain lambda that returns the controller's task, not a coroutine itself: the
            // request body is built during the call, and the captures aren't needed once it
            // returns.
            return c->ogrenciKaydet(OgrenciFormu::govde(*durum, c->kurumId(), duzenle),
                                    duzenle ? std::optional<qint64>(id) : std::nullopt);
        });
    d->resize(480, 640);
    return d;
}

} // namespace OgrenciDialoglari
