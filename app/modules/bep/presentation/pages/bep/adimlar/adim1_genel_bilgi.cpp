/*
 * Builds the first step's form and ties it to the shared draft in both directions. A choice in one
 * of the combos is written to the draft, and subscriptions on the draft redraw the combos, so a
 * change made elsewhere shows up here too. The student list comes from a coroutine started at the
 * end of the constructor; until it finishes, the student combo has no entries. The year helpers
 * depend only on their arguments, and the widget passes them the day from Clock::now().
 */
#include "adim1_genel_bilgi.h"

#include "core/clock.h"
#include "core/di.h"
#include "core/guarded.h"
#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/data/api/bep_hatasi.h"
#include "modules/bep/data/services/ogrenci_service.h"
#include "modules/bep/presentation/pages/bep/adimlar/adim_alanlari.h"
#include "modules/bep/presentation/pages/bep/bep_olustur_state.h"
#include "modules/bep/presentation/widgets/bep_ikon.h"
#include "modules/bep/presentation/widgets/bep_ui.h"
#include "modules/bep/presentation/widgets/gradient_card.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace bep {

QString Adim1GenelBilgi::onerilenEgitimYili(QDate bugun)
{
    // January to August still belong to the year that began the previous September: 31 August 2025
    // gives "2024 - 2025", 1 September 2025 gives "2025 - 2026".
    const int b = bugun.month() <= 8 ? bugun.year() - 1 : bugun.year();
    return QString::number(b) + u" - " + QString::number(b + 1);
}

QStringList Adim1GenelBilgi::yilSecenekleri(QDate bugun, const QString &mevcut)
{
    const int b = bugun.month() <= 8 ? bugun.year() - 1 : bugun.year();
    QStringList s;
    // Two years back to three ahead: with b = 2025 the entries run from "2023 - 2024" to "2028 -
    // 2029".
    for (int y = b - 2; y <= b + 3; ++y)
        s.append(QString::number(y) + u" - " + QString::number(y + 1));
    // A stored year outside the window has to stay selectable, so "2019 - 2020" would become a
    // seventh entry. An empty value falls back to the proposal, which the loop has already added.
    const QString deger = mevcut.isEmpty() ? onerilenEgitimYili(bugun) : mevcut;
    if (!s.contains(deger))
        s.append(deger);
    // Plain text order is year order as long as the entries start with a four-digit year; it moves
    // an appended older year to the front.
    std::sort(s.begin(), s.end());
    return s;
}

Adim1GenelBilgi::Adim1GenelBilgi(BepOlusturState &taslak, QWidget *parent)
    : QWidget(parent)
    , m_taslak(taslak)
    , m_ogrenci(adim::acilir(u"ogrenciSecimi"_s))
    , m_kademe(adim::acilir(u"kademeSecimi"_s))
    , m_yil(adim::acilir(u"egitimYili"_s))
    , m_durum(adim::acilir(u"durumSecimi"_s))
{
    setObjectName(u"Adim1GenelBilgi"_s);
    auto *kart = new GradientCard;
    auto *k = kart->icerik();
    k->setSpacing(12);
    k->addWidget(ui::bolumBasligi(u"Genel Bilgiler"_s, MaterialIcon::info));
    m_ogrenci->setPlaceholderText(u"Öğrenci seçin"_s);
    k->addWidget(
        adim::etiketli(u"Öğrenci *"_s, m_ogrenci, u"Öğrenci seçildiğinde kademe otomatik dolar"_s));
    // The enum value travels as item data, so the handlers below don't depend on the order of the
    // entries.
    for (Kademe kd : kademe::hepsi())
        m_kademe->addItem(kademe::etiket(kd), int(kd));
    k->addWidget(adim::etiketli(
        u"Kademe *"_s, m_kademe, u"Öğrencinin kademesinden gelir; gerekirse değiştirin"_s));
    k->addWidget(
        adim::etiketli(u"Eğitim Öğretim Yılı *"_s, m_yil, u"Eylül başlangıçlı eğitim yılı"_s));
    // The dates and the texts below are given the draft's field itself, not its current value, and
    // this class makes no connection for them. Only the four combos are wired by hand.
    auto *bas = adim::tarihAlani(u"Başlama Tarihi"_s, taslak.baslamaTarihi);
    auto *bit = adim::tarihAlani(u"Bitiş Tarihi"_s, taslak.bitisTarihi);
    k->addWidget(new ui::IkiKolon(bas, bit));
    for (BepDurum d : bepDurum::hepsi())
        m_durum->addItem(bepDurum::etiket(d), int(d));
    k->addWidget(adim::etiketli(u"Durum"_s, m_durum));
    k->addWidget(adim::metinAlani(u"Eğitim Ortamında Yapılacak Düzenlemeler"_s,
                                  u"Örn: ön sıraya oturtma, görsel materyal kullanımı..."_s,
                                  3,
                                  6,
                                  taslak.egitimOrtamiDuzenlemeleri,
                                  u"egitimOrtami"_s));
    k->addWidget(adim::metinAlani(u"Genel Notlar"_s, {}, 2, 4, taslak.notlar, u"genelNotlar"_s));
    auto *ayirici = new QWidget;
    ayirici->setFixedHeight(1);
    ayirici->setStyleSheet(u"background:#E2E8F0;"_s);
    k->addWidget(ayirici);
    k->addWidget(ui::bolumBasligi(u"II — Eğitsel Performans Formu"_s, MaterialIcon::psychology));
    k->addWidget(adim::metinAlani(
        u"Öğrencinin Gelişim Öyküsü / Eğitsel Performansı"_s,
        u"Gözlem, kaba değerlendirme formları ve sınavlardan elde edilen güçlü ve geliştirilecek "
        u"yönler..."_s,
        4,
        10,
        taslak.egitselPerformans,
        u"egitselPerformans"_s));
    k->addWidget(adim::metinAlani(
        u"Varsa Davranış Problemi Tanımı"_s,
        u"Örn: ders saati boyunca aralıklı olarak yerinden kalkıp ellerini çırparak zıplıyor."_s,
        2,
        6,
        taslak.davranisProblemi,
        u"davranisProblemi"_s));
    auto *icerik = new QWidget;
    auto *col = new QVBoxLayout(icerik);
    col->setContentsMargins(16, 16, 16, 70);
    col->addWidget(kart);
    col->addStretch();
    auto *dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(ui::kaydirma(icerik));

    // The proposal stands in for an empty year at once.
    if (m_taslak.egitimYili().isEmpty())
        m_taslak.egitimYili = onerilenEgitimYili(Clock::now().date());

    // activated fires for a user's choice only, so the setCurrentIndex() calls of the redraws
    // never write back to the draft. The id is read first because a change of ogrenciId rebuilds
    // this very combo.
    connect(m_ogrenci, &QComboBox::activated, this, [this](int i) {
        const qint64 id = m_ogrenci->itemData(i).toLongLong();
        m_taslak.ogrenciId = id;
        for (const Ogrenci &o : m_ogrenciler)
            if (o.id == id)
                m_taslak.kademe = o.kademe;
    });
    connect(m_kademe, &QComboBox::activated, this, [this](int i) {
        m_taslak.kademe = Kademe(m_kademe->itemData(i).toInt());
    });
    connect(m_yil, &QComboBox::activated, this, [this](int i) {
        m_taslak.egitimYili = m_yil->itemText(i);
    });
    connect(m_durum, &QComboBox::activated, this, [this](int i) {
        m_taslak.durum = BepDurum(m_durum->itemData(i).toInt());
    });
    auto kademeCiz = [this] {
        // A level without an entry gives -1 from findData(), which leaves the combo with no
        // selection.
        m_kademe->setCurrentIndex(m_kademe->findData(int(m_taslak.kademe())));
    };
    auto durumCiz = [this] {
        m_durum->setCurrentIndex(m_durum->findData(int(m_taslak.durum())));
    };
    m_taslak.kademe.subscribe(this, kademeCiz);
    m_taslak.durum.subscribe(this, durumCiz);
    m_taslak.egitimYili.subscribe(this, [this] { yillariCiz(); });
    m_taslak.ogrenciId.subscribe(this, [this] { ogrenciListesiniCiz(); });
    // Draws the starting state by hand. The student combo is left out because ogrencileriYukle()
    // draws it once the list is there.
    kademeCiz();
    durumCiz();
    yillariCiz();
    Guarded::start(ogrencileriYukle());
}

QCoro::Task<> Adim1GenelBilgi::ogrencileriYukle()
{
    // The widget can be destroyed while the request runs, so members may be touched after the
    // co_await only once this pointer has been checked.
    QPointer<Adim1GenelBilgi> self = this;
    auto servis = Di::instance().find<OgrenciService>();
    if (!servis)
        co_return;
    QList<Ogrenci> liste;
    try {
        liste = co_await servis->listele();
    } catch (const std::exception &e) {
        // A failed load is logged and then carries on with an empty list, so the combo is simply
        // drawn without students.
        logger().hata(
            u"Adim1GenelBilgi"_s, u"Öğrenciler yüklenemedi"_s, hataMetni(e), LogKategori::ogrenci);
    }
    if (!self)
        co_return;
    m_ogrenciler = std::move(liste);
    ogrenciListesiniCiz();
}

void Adim1GenelBilgi::ogrenciListesiniCiz()
{
    // Keeps clear() and setCurrentIndex() from announcing index changes that no user made.
    const QSignalBlocker blok(m_ogrenci);
    m_ogrenci->clear();
    for (const Ogrenci &o : m_ogrenciler)
        m_ogrenci->addItem(o.adSoyad + u" • " + kademe::etiket(o.kademe), o.id.value_or(0));
    // Without a student in the draft, or with one that isn't in the loaded list, the index is -1
    // and the placeholder shows.
    m_ogrenci->setCurrentIndex(m_taslak.ogrenciId() ? m_ogrenci->findData(*m_taslak.ogrenciId())
                                                    : -1);
}

void Adim1GenelBilgi::yillariCiz()
{
    const QSignalBlocker blok(m_yil);
    m_yil->clear();
    // The entries depend on the draft's year, so they are rebuilt on each change of it.
    // yilSecenekleri() guarantees that the text selected next is among them.
    m_yil->addItems(yilSecenekleri(Clock::now().date(), m_taslak.egitimYili()));
    m_yil->setCurrentText(m_taslak.egitimYili().isEmpty() ? onerilenEgitimYili(Clock::now().date())
                                                          : m_taslak.egitimYili());
}

} // namespace bep
