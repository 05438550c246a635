/*
 * Loads the student whose id is in the route's query, then that student's plans, and shows both as
 * cards. The constructor builds a stack of spinner and not-found text, draws once and starts
 * yukle(). That coroutine stores its results in members and calls ciz() after each step, so the
 * student can appear before the plans have arrived. ciz() replaces the whole content widget with
 * one built from the members, so it can be called again after any change to them.
 */
#include "ogrenci_detay.h"

#include "widgets/flow_layout.h"

#include "core/di.h"
#include "core/guarded.h"
#include "modules/bep/controllers/bep_controller.h"
#include "modules/bep/controllers/ogrenci_controller.h"
#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/core/routing/app_pages.h"
#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/data/api/bep_hatasi.h"
#include "modules/bep/presentation/layouts/gradient_app_bar.h"
#include "modules/bep/presentation/widgets/bep_ikon.h"
#include "modules/bep/presentation/widgets/bep_ui.h"
#include "modules/bep/presentation/widgets/gradient_card.h"
#include "widgets/icons/icon_label.h"

#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace bep {

// The order of the calls is the order on the card. Pairs with an empty value are left out, so a
// student with few details gets a short card.
QList<std::pair<QString, QString>> OgrenciDetay::bilgiler(const Ogrenci &o)
{
    QList<std::pair<QString, QString>> c;
    auto ekle = [&](const QString &etiket, const QString &deger) {
        if (!deger.isEmpty())
            c.append({etiket, deger});
    };
    ekle(u"Kademe"_s, kademe::etiket(o.kademe));
    ekle(u"Okul No"_s, o.okulNo);
    ekle(u"İl"_s, o.il);
    ekle(u"İlçe"_s, o.ilce);
    ekle(u"Doğum Tarihi"_s, ui::tarih(o.dogumTarihi, u"d MMM yyyy"_s, {}));
    // The record holds the codes kiz and erkek; another value gives an empty text, and the row is
    // dropped.
    ekle(u"Cinsiyet"_s,
         o.cinsiyet == u"kiz"_s     ? u"Kız"_s
         : o.cinsiyet == u"erkek"_s ? u"Erkek"_s
                                    : QString());
    ekle(u"Veli"_s, o.veliAdi);
    ekle(u"Veli Telefonu"_s, o.veliTelefon);
    ekle(u"Tanı"_s, o.tani);
    ekle(u"Notlar"_s, o.notlar);
    return c;
}

OgrenciDetay::OgrenciDetay(QWidget *parent)
    : BepSayfasi(parent)
    , m_yigin(new QStackedWidget)
{
    setObjectName(u"OgrenciDetay"_s);
    auto *duzenle = new ui::IkonButon(MaterialIcon::edit, u"Düzenle"_s);
    duzenle->setObjectName(u"duzenleButonu"_s);
    connect(duzenle, &QAbstractButton::clicked, this, [this] {
        // The button outlives single drawings, so the id is read from m_ogrenci at the moment of
        // the click.
        if (m_ogrenci)
            ui::git(Rotalar::ogrenciForm + u"?id=" + QString::number(m_ogrenci->id.value_or(0)));
    });
    m_duzenle = duzenle;
    // The spinner takes index 0 and the not-found page index 1; ciz() selects them by number.
    m_yigin->addWidget(ui::yukleniyor());
    auto *yok = new QWidget;
    auto *yCol = new QVBoxLayout(yok);
    auto *yokMetni = ui::etiket(u"Öğrenci bulunamadı"_s, 16, 600, AppColors::ikincilMetin());
    yokMetni->setObjectName(u"ogrenciBulunamadi"_s);
    yCol->addWidget(yokMetni, 0, Qt::AlignCenter);
    m_yigin->addWidget(yok);
    iskeleKur({u"Öğrenci Detayı"_s,
               u"Öğrenci kart bilgisi & ilişkili BEP'ler"_s,
               m_yigin,
               {duzenle},
               nullptr});
    // Comes after m_duzenle is set, since ciz() uses it, and before yukle(), so the spinner is up
    // while the first read waits.
    ciz();
    Guarded::start(yukle());
}

QCoro::Task<> OgrenciDetay::yukle()
{
    // Becomes null if the page is destroyed while a read is suspended. It is tested after each
    // wait, before a member is touched.
    QPointer<OgrenciDetay> self = this;
    const std::optional<qint64> id = ui::sorguSayisi(u"id"_s);
    auto ogrenciler = Di::instance().find<OgrenciController>();
    auto bepler = Di::instance().find<BepController>();
    // Without an id or a controller nothing can be read, so the page goes from the spinner to the
    // not-found text.
    if (!id || !ogrenciler || !bepler) {
        m_yukleniyor = false;
        ciz();
        co_return;
    }
    std::optional<Ogrenci> o;
    try {
        o = co_await ogrenciler->getir(*id);
    } catch (const std::exception &e) {
        // This branch uses no member of the page, so it may run ahead of the check of self. A
        // failed read leaves o empty and ends as not found.
        logger().hata(
            u"OgrenciDetay"_s, u"Öğrenci okunamadı"_s, hataMetni(e), LogKategori::ogrenci);
    }
    if (!self)
        co_return;
    m_yukleniyor = false;
    if (!o) {
        ciz();
        co_return;
    }
    m_ogrenci = o;
    ciz();
    // All of the student's plans, read apart from the plan list: its status
    // filter does not hide any, and the list keeps its own filters.
    QList<Bep> planlar;
    try {
        planlar = co_await bepler->ogrencininBepleri(*id);
    } catch (const std::exception &e) {
        // The student is already on screen at this point and stays there when the plans cannot be
        // read.
        logger().hata(u"OgrenciDetay"_s,
                      u"Öğrencinin BEP'leri okunamadı"_s,
                      hataMetni(e),
                      LogKategori::ogrenci);
    }
    if (!self)
        co_return;
    m_bepler = planlar;
    ciz();
}

void OgrenciDetay::ciz()
{
    m_duzenle->setVisible(m_ogrenci.has_value());
    iskele()->appBar()->setBaslik(m_ogrenci ? m_ogrenci->adSoyad : u"Öğrenci Detayı"_s);
    // removeWidget() takes the old content out of the stack without deleting it, so deleteLater()
    // has to follow. The pointer is cleared because the early return below may leave without
    // setting a new one.
    if (m_icerik) {
        m_yigin->removeWidget(m_icerik);
        m_icerik->deleteLater();
        m_icerik = nullptr;
    }
    if (m_yukleniyor || !m_ogrenci) {
        m_yigin->setCurrentIndex(m_yukleniyor ? 0 : 1);
        return;
    }
    const Ogrenci &o = *m_ogrenci;
    auto *w = new QWidget;
    auto *col = new QVBoxLayout(w);
    col->setContentsMargins(18, 18, 18, 70);
    col->setSpacing(14);

    auto *kimlik = new GradientCard;
    kimlik->setObjectName(u"kimlikKarti"_s);
    kimlik->setDolgu([] { return QBrush(AppColors::aktifPalet().primaryGradient()); });
    kimlik->setKenarRengi(Qt::transparent);
    auto *kRow = new QHBoxLayout;
    kRow->setSpacing(16);
    // Both stops have the same colour, so this gradient is an even white veil at alpha 46 of 255,
    // about 18 percent. In ObjectBoundingMode the points 0 and 1 are the corners of the badge,
    // whatever its size.
    auto *harfler = new ui::Rozet(
        64,
        [] {
            QLinearGradient g(0, 0, 1, 1);
            g.setCoordinateMode(QGradient::ObjectBoundingMode);
            g.setColorAt(0, QColor(255, 255, 255, 46));
            g.setColorAt(1, QColor(255, 255, 255, 46));
            return g;
        },
        ui::basHarfler(o.adSoyad));
    harfler->setObjectName(u"basHarfler"_s);
    kRow->addWidget(harfler);
    auto *kCol = new QVBoxLayout;
    kCol->addWidget(ui::etiket(o.adSoyad, 20, 800, Qt::white));
    // Class 5/A at a school named X reads "5/A • X"; the bullet is left out when the school is
    // empty.
    auto *satir
        = ui::etiket(o.sinif + u' ' + (o.okulAdi.isEmpty() ? QString() : u"• "_s + o.okulAdi),
                     13,
                     400,
                     QColor(255, 255, 255, 178));
    satir->setObjectName(u"kimlikSatiri"_s);
    kCol->addWidget(satir);
    kRow->addLayout(kCol, 1);
    kimlik->icerik()->addLayout(kRow);
    col->addWidget(kimlik);

    auto *bilgi = new GradientCard;
    bilgi->setObjectName(u"bilgiKarti"_s);
    auto *akis = new FlowLayout(nullptr, 16, 14);
    for (const auto &[etiket, deger] : bilgiler(o))
        akis->addWidget(ui::bilgiCifti(etiket, deger, 220));
    bilgi->icerik()->addLayout(akis);
    col->addWidget(bilgi);

    auto *baslik = new QHBoxLayout;
    baslik->addWidget(ui::etiket(u"Bu Öğrencinin BEP'leri"_s, 18, 700), 1);
    auto *yeni = new ui::Buton(u"Yeni BEP"_s, MaterialIcon::add, ui::Buton::Tur::dolu);
    yeni->setObjectName(u"yeniBep"_s);
    // The id is copied into the handler because o refers to m_ogrenci, which can change after this
    // drawing.
    connect(yeni, &QAbstractButton::clicked, this, [id = o.id.value_or(0)] {
        ui::git(Rotalar::bepOlustur + u"?ogrenciId=" + QString::number(id));
    });
    baslik->addWidget(yeni);
    col->addLayout(baslik);
    if (m_bepler.isEmpty()) {
        auto *bos = new GradientCard;
        auto *row = new QHBoxLayout;
        row->addWidget(new IconLabel(MaterialIcon::inbox, 24, AppColors::sonukMetin()));
        auto *m = ui::etiket(u"Bu öğrenciye ait BEP yok."_s, 14, 500, AppColors::ikincilMetin());
        m->setObjectName(u"bepYok"_s);
        row->addWidget(m, 1);
        bos->icerik()->addLayout(row);
        col->addWidget(bos);
    }
    for (const Bep &b : m_bepler) {
        auto *kart = new GradientCard;
        kart->setObjectName(u"bepKarti"_s);
        kart->setDokunulabilir(true);
        auto *row = new QHBoxLayout;
        row->addWidget(new IconLabel(MaterialIcon::assignment, 24, AppColors::primaryNavy()));
        auto *yCol = new QVBoxLayout;
        yCol->addWidget(ui::etiket(kademe::etiket(b.kademe) + u" • " + b.egitimYili, 14, 700));
        yCol->addWidget(ui::etiket(u"Oluşturma: "_s + ui::tarih(b.olusturmaTarihi, u"d MMM yyyy"_s),
                                   12,
                                   400,
                                   AppColors::sonukMetin()));
        row->addLayout(yCol, 1);
        // One colour serves three times: full for the text, 6 percent for the ground and 30
        // percent for the edge.
        const QColor p = AppColors::primaryNavy();
        QColor zemin = p, kenar = p;
        zemin.setAlphaF(0.06f);
        kenar.setAlphaF(0.3f);
        row->addWidget(new ui::Chip(
            bepDurum::etiket(b.durum), {}, ui::Chip::Stil{p, zemin, kenar, true, 11, 6}));
        kart->icerik()->addLayout(row);
        // Copies the id for the same reason as above: yukle() replaces m_bepler, so a reference to
        // b could dangle by the time of a tap.
        connect(kart, &GradientCard::tiklandi, this, [id = b.id.value_or(0)] {
            ui::git(Rotalar::bepDetay + u"?id=" + QString::number(id));
        });
        col->addWidget(kart);
    }
    col->addStretch();
    // m_icerik holds the scroll wrapper and not w, because the wrapper is what sits in the stack
    // and must be removed by the next drawing.
    m_icerik = ui::kaydirma(w);
    m_yigin->addWidget(m_icerik);
    m_yigin->setCurrentWidget(m_icerik);
}

} // namespace bep
