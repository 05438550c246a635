/*
 * Shows one stored plan, found by the id in the page's query, as a column of cards. The
 * constructor sets up a stack with a spinner and a not-found page, then yukle fetches the plan
 * asynchronously, stores it in m_ayrinti and calls ciz. ciz picks the view from m_ayrinti and
 * m_yukleniyor, and icerik builds the cards anew from the stored plan. The catalogue in m_katalog
 * must be filled before icerik runs, because the goal texts come from it.
 */
#include "bep_detay.h"

#include "widgets/flow_layout.h"

#include "core/di.h"
#include "core/guarded.h"
#include "modules/bep/controllers/bep_controller.h"
#include "modules/bep/core/routing/app_pages.h"
#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/data/models/amac_secenekleri.h"
#include "modules/bep/presentation/widgets/bep_ikon.h"
#include "modules/bep/presentation/widgets/bep_ui.h"
#include "modules/bep/presentation/widgets/gradient_card.h"
#include "widgets/icons/icon_label.h"

#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace bep {

namespace {
// Derives the badge's look from one colour: full strength for the text, 10% opacity for the fill
// and 30% for the border.
QWidget *rozet(const QString &metin, const IconGlyph &ikon, const QColor &renk)
{
    QColor zemin = renk, kenar = renk;
    zemin.setAlphaF(0.1f);
    kenar.setAlphaF(0.3f);
    auto *c = new ui::Chip(metin, ikon, ui::Chip::Stil{renk, zemin, kenar, false, 11, 6});
    c->setObjectName(u"miniRozet"_s);
    return c;
}

QLabel *paragraf(const QString &metin)
{
    auto *l = ui::etiket(metin, 14, 400, AppColors::koyuMetin(), true);
    // Lets the reader select and copy the long texts with the mouse, though the page itself is
    // read-only.
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}
} // namespace

// The spinner and the not-found page go into the stack first because ciz addresses them as index 0
// and 1; the plan's view is added behind them later.
BepDetay::BepDetay(QWidget *parent)
    : BepSayfasi(parent)
    , m_bepler(Di::instance().find<BepController>())
    , m_yigin(new QStackedWidget)
{
    setObjectName(u"BepDetay"_s);
    auto *yazdir = new ui::IkonButon(MaterialIcon::pictureAsPdf, u"Yazdır / PDF"_s);
    connect(yazdir, &QAbstractButton::clicked, this, [] { ui::git(Rotalar::raporlar); });
    m_yigin->addWidget(ui::yukleniyor());
    auto *yok = new QWidget;
    auto *yCol = new QVBoxLayout(yok);
    auto *yokMetni = ui::etiket(u"BEP bulunamadı"_s, 16, 600, AppColors::ikincilMetin());
    yokMetni->setObjectName(u"bepBulunamadi"_s);
    yCol->addWidget(yokMetni, 0, Qt::AlignCenter);
    m_yigin->addWidget(yok);
    iskeleKur({u"BEP Detayı"_s,
               u"Tüm BEP içeriği ve değerlendirme bilgileri"_s,
               m_yigin,
               {yazdir},
               nullptr});
    // The page keeps its own copy of its plan: opening another plan's report
    // or evaluation page changes nothing here.
    const auto id = ui::sorguSayisi(u"id"_s);
    // Without an id in the query, or without a controller, nothing will be loaded, so ciz goes
    // straight to the not-found page instead of a spinner that would never end.
    m_yukleniyor = id.has_value() && m_bepler;
    ciz();
    // Starts the load from the event loop, after the constructor has returned. With this as the
    // context object, the timer's call is dropped if the page is destroyed first.
    if (m_yukleniyor)
        QTimer::singleShot(0, this, [this, id] { Guarded::start(yukle(*id)); });
}

// Defined here because the header only forward-declares BepAyrintisi, and the unique_ptr needs the
// complete type to delete it.
BepDetay::~BepDetay() = default;

int BepDetay::gorunum() const
{
    return m_yigin->currentIndex();
}

// Empty until a plan has been loaded, and it stays empty when the load fails, even if the query
// carried an id.
std::optional<qint64> BepDetay::bepId() const
{
    return m_ayrinti ? m_ayrinti->bep.id : std::nullopt;
}

// Fetches the plan and redraws. A thrown error and an empty result end the same way: m_ayrinti
// stays null, m_yukleniyor is false, and ciz shows the not-found page.
QCoro::Task<> BepDetay::yukle(qint64 id)
{
    // The page can be closed while the fetch is suspended. The guarded pointer turns null then,
    // and no member may be touched after the co_await before it has been checked.
    QPointer<BepDetay> self = this;
    // The local copy shares ownership, so the controller outlives the await even if the page and
    // its member are gone.
    auto bepler = m_bepler;
    if (!bepler)
        co_return;
    std::optional<BepAyrintisi> ayrinti;
    try {
        ayrinti = co_await bepler->ayrinti(id);
    } catch (const std::exception &) {
        // The facade has logged it; the page says the plan is not there.
    }
    if (!self)
        co_return;
    m_yukleniyor = false;
    m_ayrinti.reset();
    if (ayrinti) {
        // The catalogue takes the goals from the local result, so it has to be read before the
        // next statement moves that result into m_ayrinti.
        m_katalog = KatalogSozlugu::oku(ayrinti->amaclar, false);
        m_ayrinti = std::make_unique<BepAyrintisi>(std::move(*ayrinti));
    }
    ciz();
}

// Replaces the plan's view, or picks one of the two fixed pages when there is no plan.
void BepDetay::ciz()
{
    if (m_icerik) {
        // removeWidget takes the old view out of the stack but doesn't delete it, hence the
        // deleteLater. Clearing the pointer keeps a later call from removing it twice.
        m_yigin->removeWidget(m_icerik);
        m_icerik->deleteLater();
        m_icerik = nullptr;
    }
    if (!m_ayrinti) {
        m_yigin->setCurrentIndex(m_yukleniyor ? 0 : 1);
        return;
    }
    m_icerik = ui::kaydirma(icerik());
    m_yigin->addWidget(m_icerik);
    m_yigin->setCurrentWidget(m_icerik);
}

// Builds the whole scroll content from m_ayrinti, which must not be null here; ciz checks that
// before the call. The widget tree owns the result.
QWidget *BepDetay::icerik()
{
    const Bep &b = m_ayrinti->bep;
    auto *w = new QWidget;
    w->setObjectName(u"bepDetayIcerigi"_s);
    auto *col = new QVBoxLayout(w);
    col->setContentsMargins(18, 18, 18, 70);
    col->setSpacing(14);

    auto *kapak = new GradientCard;
    kapak->setObjectName(u"kapakKart"_s);
    // Hands over a function rather than a finished brush, so the palette is read when the card
    // asks for its fill.
    kapak->setDolgu([] { return QBrush(AppColors::aktifPalet().primaryGradient()); });
    kapak->setKenarRengi(Qt::transparent);
    kapak->setGolge(GradientCard::Golge::orta);
    auto *kRow = new QHBoxLayout;
    kRow->setSpacing(14);
    kRow->addWidget(new ui::Rozet(
        52,
        [] {
            QLinearGradient g(0, 0, 1, 1);
            g.setCoordinateMode(QGradient::ObjectBoundingMode);
            // White at alpha 46 and 30 of 255, about 18% fading to 12%, lets the cover's own
            // gradient show through the badge.
            g.setColorAt(0, QColor(255, 255, 255, 46));
            g.setColorAt(1, QColor(255, 255, 255, 30));
            return g;
        },
        MaterialIcon::assignment));
    auto *kCol = new QVBoxLayout;
    kCol->addWidget(ui::etiket(ui::ogrenciAdi(b.ogrenciId), 21, 800, Qt::white, true));
    kCol->addWidget(ui::etiket(kademe::etiket(b.kademe) + u"  •  " + b.egitimYili + u"  •  "
                                   + bepDurum::etiket(b.durum),
                               13,
                               500,
                               QColor(255, 255, 255, 200),
                               true));
    kRow->addLayout(kCol, 1);
    kapak->icerik()->addLayout(kRow);
    col->addWidget(kapak);

    // Adds a titled card to the column and returns the card's inner layout, so the sections below
    // appear in the order in which they call this.
    auto kart = [&](const QString &baslik, const IconGlyph &ikon) {
        auto *k = new GradientCard;
        k->icerik()->addWidget(ui::renkliBaslik(baslik, ikon));
        col->addWidget(k);
        return k->icerik();
    };

    auto *genel = kart(u"Genel Bilgiler"_s, MaterialIcon::info);
    auto *akis = new FlowLayout(nullptr, 16, 12);
    akis->addWidget(
        ui::bilgiCifti(u"Oluşturma"_s, ui::tarih(b.olusturmaTarihi, u"d MMM yyyy HH:mm"_s), 200));
    // The creation date is a plain value and is shown unconditionally; the other three dates are
    // optional and get no entry when empty.
    if (b.guncellemeTarihi)
        akis->addWidget(ui::bilgiCifti(
            u"Güncelleme"_s, ui::tarih(*b.guncellemeTarihi, u"d MMM yyyy HH:mm"_s), 200));
    if (b.baslamaTarihi)
        akis->addWidget(
            ui::bilgiCifti(u"Başlama"_s, ui::tarih(*b.baslamaTarihi, u"d MMM yyyy"_s), 200));
    if (b.bitisTarihi)
        akis->addWidget(
            ui::bilgiCifti(u"Bitiş"_s, ui::tarih(*b.bitisTarihi, u"d MMM yyyy"_s), 200));
    genel->addLayout(akis);
    if (!b.egitimOrtamiDuzenlemeleri.isNull()) {
        genel->addWidget(ui::renkliBaslik(u"Eğitim Ortamı Düzenlemeleri"_s, MaterialIcon::tune));
        genel->addWidget(paragraf(b.egitimOrtamiDuzenlemeleri));
    }
    if (!b.notlar.isEmpty()) {
        genel->addWidget(ui::renkliBaslik(u"Notlar"_s, MaterialIcon::editNote));
        genel->addWidget(paragraf(b.notlar));
    }

    // The card is left out when both texts are blank. With one of them filled, the card appears
    // and the inner checks leave the other out.
    if (!b.egitselPerformans.trimmed().isEmpty() || !b.davranisProblemi.trimmed().isEmpty()) {
        auto *ep = kart(u"Eğitsel Performans (II)"_s, MaterialIcon::psychology);
        // kart returns a layout, so the object name is set on the widget that this layout belongs
        // to.
        ep->parentWidget()->setObjectName(u"egitselPerformansKart"_s);
        if (!b.egitselPerformans.trimmed().isEmpty())
            ep->addWidget(paragraf(b.egitselPerformans));
        if (!b.davranisProblemi.trimmed().isEmpty()) {
            ep->addWidget(ui::etiket(u"Davranış Problemi:"_s, 12, 600, AppColors::sonukMetin()));
            ep->addWidget(paragraf(b.davranisProblemi));
        }
    }

    auto *amaclar = kart(u"Amaçlar"_s, MaterialIcon::flag);
    if (m_ayrinti->amaclar.isEmpty())
        amaclar->addWidget(
            ui::etiket(u"Bu BEP'e amaç eklenmedi"_s, 14, 400, AppColors::sonukMetin()));
    // One block per long-term goal, its short-term goals under it in order.
    QList<QList<BepAmac>> gruplar;
    // Puts each goal into the first group with the same course, long-term goal id and long-term
    // text, or opens a new group. Groups keep the order of first appearance and goals keep theirs
    // inside: long-term ids 5, 7, 5 within one course give the groups (5, 5) and (7).
    for (const BepAmac &a : m_ayrinti->amaclar) {
        auto grup = std::find_if(gruplar.begin(), gruplar.end(), [&](const QList<BepAmac> &g) {
            // first() is valid because a group is created with one goal in it. Comparing the text
            // as well keeps goals apart that share both ids but carry different long-term texts.
            return g.first().dersId == a.dersId && g.first().uzunDonemAmacId == a.uzunDonemAmacId
                   && m_katalog.uzunMetin(g.first()) == m_katalog.uzunMetin(a);
        });
        if (grup == gruplar.end())
            gruplar.append({a});
        else
            grup->append(a);
    }
    // as_const keeps the range loop from detaching the implicitly shared list.
    for (const QList<BepAmac> &grup : std::as_const(gruplar)) {
        auto *blok = new GradientCard;
        blok->setObjectName(u"amacBlogu"_s);
        blok->setGolge(GradientCard::Golge::yok);
        blok->setDolgu([] { return QBrush(QColor(0xF1, 0xF5, 0xF9)); });
        blok->setIcBosluk(10);
        const QString uzun = m_katalog.uzunMetin(grup.first());
        // A group without a long-term text still gets its block, just without the heading row.
        if (!uzun.isEmpty()) {
            auto *row = new QHBoxLayout;
            row->addWidget(
                new IconLabel(MaterialIcon::flag, 16, AppColors::primaryNavy()), 0, Qt::AlignTop);
            auto *baslik = ui::etiket(uzun, 14, 700, AppColors::koyuMetin(), true);
            baslik->setObjectName(u"uzunDonemAmac"_s);
            row->addWidget(baslik, 1);
            blok->icerik()->addLayout(row);
        }
        for (const BepAmac &a : grup) {
            const QString kisa = m_katalog.kisaMetin(a);
            if (!kisa.isEmpty()) {
                auto *l = ui::etiket(u"• "_s + kisa, 13, 400, AppColors::koyuMetin(), true);
                l->setContentsMargins(22, 0, 0, 0);
                blok->icerik()->addWidget(l);
            }
            auto *rozetler = new FlowLayout(nullptr, 6, 6);
            if (!a.olcut.isEmpty())
                rozetler->addWidget(rozet(
                    u"Ölçüt: %"_s + a.olcut, MaterialIcon::checklist, AppColors::primaryNavy()));
            // An empty mark means no badge; "+" gives the green one, and other non-empty values
            // give the amber one.
            if (!a.performans.isEmpty())
                rozetler->addWidget(
                    a.performans == u"+"_s
                        ? rozet(u"Yeterli"_s, MaterialIcon::thumbUp, AppColors::yesil())
                        : rozet(
                            u"Geliştirilmeli"_s, MaterialIcon::trendingDown, AppColors::amber()));
            // The range needs both ends, so a goal with just one date shows no date badge.
            if (a.baslamaTarihi && a.bitisTarihi)
                rozetler->addWidget(rozet(ui::tarih(*a.baslamaTarihi, u"d MMM"_s) + u" → "
                                              + ui::tarih(*a.bitisTarihi, u"d MMM"_s),
                                          MaterialIcon::event,
                                          AppColors::accentCyan()));
            // Shows the labels of the first three codes and sums up the rest: 5 codes give three
            // badges and a "+2", while exactly 3 give no extra badge.
            auto kodlar = [&](const QStringList &liste,
                              const QList<AmacSecenegi> &tablo,
                              const IconGlyph &ikon) {
                for (qsizetype i = 0; i < qMin<qsizetype>(3, liste.size()); ++i)
                    rozetler->addWidget(rozet(amacSecenekleri::etiket(tablo, liste.at(i)),
                                              ikon,
                                              AppColors::primaryNavy()));
                if (liste.size() > 3)
                    rozetler->addWidget(rozet(
                        u"+"_s + QString::number(liste.size() - 3), {}, AppColors::sonukMetin()));
            };
            kodlar(a.ogretimYontemleri,
                   amacSecenekleri::ogretimYontemiSecenekleri(),
                   MaterialIcon::school);
            kodlar(a.materyaller, amacSecenekleri::materyalSecenekleri(), MaterialIcon::inventory);
            blok->icerik()->addLayout(rozetler);
        }
        amaclar->addWidget(blok);
    }

    auto *kararlar = kart(u"Birim Kararları (IV)"_s, MaterialIcon::gavel);
    kararlar->addWidget(ui::etiket(u"A. Okul İçi Diğer Eğitim Hizmetleri"_s, 13, 700));
    if (m_ayrinti->destekHizmetleri.isEmpty())
        kararlar->addWidget(ui::etiket(u"—"_s, 14, 400, AppColors::sonukMetin()));
    for (const BepDestekHizmeti &h : m_ayrinti->destekHizmetleri) {
        // Joins service and area, then appends the weekly time in brackets and the person
        // responsible, leaving out whichever of these two is empty.
        QString t = h.hizmetTuru + u" — " + h.alanDers;
        if (!h.haftalikSure.isEmpty())
            t += u" (" + h.haftalikSure + u')';
        if (!h.sorumlu.isEmpty())
            t += u" — " + h.sorumlu;
        auto *row = new QHBoxLayout;
        row->addWidget(new IconLabel(MaterialIcon::school, 16, AppColors::primaryNavy()));
        row->addWidget(ui::etiket(t, 13, 400, AppColors::koyuMetin(), true), 1);
        kararlar->addLayout(row);
    }
    auto yoksaTire = [](const QString &s) {
        return s.isEmpty() ? u"—"_s : s;
    };
    kararlar->addWidget(ui::etiket(u"B. Aile Bilgilendirme Süreci"_s, 13, 700));
    kararlar->addWidget(ui::etiket(u"• Sıklık: "_s + yoksaTire(b.aileBilgilendirmeSikligi), 13));
    kararlar->addWidget(ui::etiket(u"• Yöntem: "_s + yoksaTire(b.aileBilgilendirmeYontemi), 13));
    // The method is appended only after a yes and only when it is filled in, so a method stored
    // along with a no is not shown.
    kararlar->addWidget(
        ui::etiket(u"• Aile Eğitimi: "_s
                       + (b.aileEgitimiYapilacak ? u"Evet"_s
                                                       + (b.aileEgitimiYontemi.isEmpty()
                                                              ? QString()
                                                              : u" — " + b.aileEgitimiYontemi)
                                                 : u"Hayır"_s),
                   13));
    kararlar->addWidget(ui::etiket(u"C. Diğer Kararlar"_s, 13, 700));
    // Each non-blank line becomes one numbered decision. Numbering happens after the blank lines
    // are dropped, so "A", an empty line and "B" become 1. A and 2. B.
    QStringList maddeler;
    for (const QString &s : b.digerKararlar.split(u'\n'))
        if (!s.trimmed().isEmpty())
            maddeler.append(s.trimmed());
    if (maddeler.isEmpty())
        kararlar->addWidget(ui::etiket(u"—"_s, 14, 400, AppColors::sonukMetin()));
    for (qsizetype i = 0; i < maddeler.size(); ++i)
        kararlar->addWidget(ui::etiket(QString::number(i + 1) + u". " + maddeler.at(i),
                                       13,
                                       400,
                                       AppColors::koyuMetin(),
                                       true));
    // The next meeting and the overall evaluation get no dash when missing; their lines are simply
    // left out.
    if (b.sonrakiToplantiTarihi)
        kararlar->addWidget(ui::etiket(u"Sonraki toplantı: "_s
                                           + ui::tarih(*b.sonrakiToplantiTarihi, u"d MMM yyyy"_s),
                                       13,
                                       600));
    if (!b.genelDegerlendirme.trimmed().isEmpty()) {
        kararlar->addWidget(ui::etiket(u"Genel BEP Değerlendirmesi"_s, 13, 700));
        kararlar->addWidget(paragraf(b.genelDegerlendirme));
    }

    auto *uyeler = kart(u"BEP Geliştirme Birimi Üyeleri"_s, MaterialIcon::groups);
    if (m_ayrinti->uyeler.isEmpty())
        uyeler->addWidget(ui::etiket(u"Üye yok"_s, 14, 400, AppColors::sonukMetin()));
    for (const BepUyesi &u : m_ayrinti->uyeler) {
        auto *row = new QHBoxLayout;
        row->addWidget(
            new IconLabel(MaterialIcon::person, 18, AppColors::primaryNavy()), 0, Qt::AlignTop);
        auto *c = new QVBoxLayout;
        c->setSpacing(0);
        c->addWidget(ui::etiket(u.unvan, 13, 700, AppColors::koyuMetin(), true));
        // A member without a name is still listed by title, for a seat in the unit that has no
        // name entered.
        if (!u.adSoyad.isEmpty())
            c->addWidget(ui::etiket(u.adSoyad, 12, 400, AppColors::sonukMetin()));
        row->addLayout(c, 1);
        uyeler->addLayout(row);
    }
    // Takes up the spare height, so that a short plan keeps its cards together at the top.
    col->addStretch();
    return w;
}

} // namespace bep
