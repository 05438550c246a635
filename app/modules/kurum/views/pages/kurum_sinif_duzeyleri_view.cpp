#include "kurum_sinif_duzeyleri_view.h"

#include "core/guarded.h"
#include "core/user_notifier.h"
#include "modules/kurum/controllers/kurum_sinif_duzeyi_controller.h"
#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_iki_panel.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_parcalari.h"
#include "theme/renkler.h"
#include "widgets/empty_state.h"
#include "widgets/flow_layout.h"
#include "widgets/icons/glyphs.h"
#include "widgets/icons/icons.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Ofis;

namespace {
const QColor &kVurgu = Renkler::koyuMor;

QLabel *ikon(const IconGlyph &g, int boyut, const QColor &renk, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setPixmap(Icons::pixmap(g, boyut, renk, parent->devicePixelRatioF()));
    return l;
}

QToolButton *ikonDugmesi(const IconGlyph &g, const QString &ipucu, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setIcon(Icons::icon(g, kVurgu));
    b->setIconSize(QSize(22, 22));
    b->setToolTip(ipucu);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QPushButton *ekleDugmesi(const QString &metin, QWidget *parent)
{
    auto *b = new QPushButton(Icons::icon(MaterialIcon::add, Qt::white), metin, parent);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(40);
    b->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:white;border:none;border-radius:10px;"
                                    "font-weight:600;padding:0 12px}QPushButton:disabled{background:#BDBDBD}")
                         .arg(kVurgu.name()));
    return b;
}

QWidget *baslikCubugu(const IconGlyph &g, QLabel *baslik, QWidget *parent, QHBoxLayout **satir)
{
    auto *bar = new QWidget(parent);
    auto *h = new QHBoxLayout(bar);
    h->setContentsMargins(4, 0, 0, 0);
    h->addWidget(ikon(g, 22, kVurgu, bar));
    baslik->setParent(bar);
    baslik->setStyleSheet(QStringLiteral("font-size:16px;font-weight:700;color:#212121"));
    h->addWidget(baslik, 1);
    *satir = h;
    return bar;
}

QString sayiMetni(const Json &satir, std::string_view anahtar)
{
    return QString::number(json::intAt(satir, anahtar));
}

// The level and section forms: the controller's fields are what the
// dialog opens with and what it sends.
Form duzeyFormu(bool yeni)
{
    Form f;
    f.baslik = yeni ? QStringLiteral("Yeni Sınıf Düzeyi") : QStringLiteral("Düzey Düzenle");
    f.onay = yeni ? QStringLiteral("Ekle") : QStringLiteral("Güncelle");
    f.alanlar = {
        {.anahtar = QStringLiteral("ad"), .etiket = QStringLiteral("Düzey Adı *"),
         .ipucu = QStringLiteral("Örn: 9. Sınıf, TYT Hazırlık, KPSS Hazırlık")},
        {.anahtar = QStringLiteral("kategori"), .etiket = QStringLiteral("Kategori"),
         .ipucu = QStringLiteral("Örn: İlkokul, Ortaokul, Lise, YKS, Sınav")},
        {.tur = AlanTuru::tamSayi, .anahtar = QStringLiteral("sira"), .etiket = QStringLiteral("Sıra"),
         .ipucu = QStringLiteral("0, 1, 2 …")},
    };
    return f;
}

Form subeFormu(bool yeni)
{
    Form f;
    f.baslik = yeni ? QStringLiteral("Yeni Şube") : QStringLiteral("Şube Düzenle");
    f.onay = yeni ? QStringLiteral("Ekle") : QStringLiteral("Güncelle");
    f.alanlar = {
        {.anahtar = QStringLiteral("ad"), .etiket = QStringLiteral("Şube Adı *"),
         .ipucu = QStringLiteral("Örn: A, B, C, Fen-1")},
        {.tur = AlanTuru::tamSayi, .anahtar = QStringLiteral("sira"), .etiket = QStringLiteral("Sıra")},
    };
    return f;
}

QString metin(const Json &govde, std::string_view anahtar)
{
    return json::stringAt(govde, anahtar);
}

QCoro::Task<bool> duzeyGonder(std::shared_ptr<KurumSinifDuzeyiController> c, std::optional<qint64> id, Json govde)
{
    c->duzeyAdController = metin(govde, "ad");
    c->duzeyKategoriController = metin(govde, "kategori");
    c->duzeySiraController = metin(govde, "sira");
    QCoro::Task<bool> is = id ? c->duzeyGuncelle(*id) : c->duzeyEkle();
    const bool ok = co_await std::move(is);
    co_return ok;
}

QCoro::Task<bool> subeGonder(std::shared_ptr<KurumSinifDuzeyiController> c, std::optional<qint64> id,
                             qint64 duzeyId, Json govde)
{
    c->subeAdController = metin(govde, "ad");
    c->subeSiraController = metin(govde, "sira");
    QCoro::Task<bool> is = id ? c->subeGuncelle(*id) : c->subeEkle(duzeyId);
    const bool ok = co_await std::move(is);
    co_return ok;
}

QCoro::Task<> sonucsuz(QCoro::Task<bool> is)
{
    co_await std::move(is);
}
} // namespace

QString KurumSinifDuzeyleriView::grupAdi(const Json &duzey)
{
    const QString kategori = json::stringAt(duzey, "kategori");
    return kategori.trimmed().isEmpty() ? QStringLiteral("Diğer") : kategori;
}

KurumSinifDuzeyleriView::KurumSinifDuzeyleriView(QWidget *parent)
    : QWidget(parent)
    , m_c(KurumSinifDuzeyiController::bul())
{
    setObjectName(QStringLiteral("kurumSinifDuzeyleriView"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#kurumSinifDuzeyleriView{background:#F5F6FA}"));
    auto *kok = new QVBoxLayout(this);
    kok->setContentsMargins(0, 0, 0, 0);
    m_yigin = new QStackedWidget(this);
    kok->addWidget(m_yigin);
    m_spinner = OfisParcalari::yukleniyor(m_yigin);
    m_yigin->addWidget(m_spinner);

    m_paneller = new OfisIkiPanel({.esik = kEsik + 1, .birinciGenislik = 360, .aralik = 0, .ayirici = true}, m_yigin);
    m_yigin->addWidget(m_paneller);
    duzeyPaneli(m_paneller->birinci());
    subePaneli(m_paneller->ikinci());

    m_c->yukleniyor.subscribe(this, [this] { durumuGuncelle(); });
    m_c->gonderiliyor.subscribe(this, [this] { durumuGuncelle(); });
    m_c->hata.subscribe(this, [this] { durumuGuncelle(); });
    m_c->duzeyler.subscribe(this, [this] {
        duzeyleriGoster();
        durumuGuncelle();
    });
    m_c->subeler.subscribe(this, [this] { subeleriGoster(); });
    m_c->seciliDuzey.subscribe(this, [this] {
        m_duzeyModel->yenile();
        subeleriGoster();
    });
    duzeyleriGoster();
    subeleriGoster();
    durumuGuncelle();
}

QWidget *KurumSinifDuzeyleriView::gosterilen() const
{
    return m_yigin->currentWidget();
}

void KurumSinifDuzeyleriView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_paneller->setGenislik(width());
}

void KurumSinifDuzeyleriView::duzeyPaneli(QWidget *pane)
{
    auto *v = new QVBoxLayout(pane);
    v->setContentsMargins(12, 12, 12, 12);
    v->setSpacing(10);
    QHBoxLayout *satir = nullptr;
    v->addWidget(baslikCubugu(MaterialIcon::layers, new QLabel(QStringLiteral("Sınıf Düzeyleri")), pane, &satir));
    m_varsayilan = ikonDugmesi(MaterialIcon::autoAwesome, QStringLiteral("Varsayılanları Oluştur"), pane);
    m_yenile = ikonDugmesi(MaterialIcon::refresh, QStringLiteral("Yenile"), pane);
    satir->addWidget(m_varsayilan);
    satir->addWidget(m_yenile);
    connect(m_varsayilan, &QToolButton::clicked, this, [this] { varsayilanlariSor(); });
    connect(m_yenile, &QToolButton::clicked, this, [this] { Guarded::start(m_c->yukle()); });

    auto *ekle = ekleDugmesi(QStringLiteral("Yeni Düzey Ekle"), pane);
    ekle->setObjectName(QStringLiteral("yeniDuzey"));
    connect(ekle, &QPushButton::clicked, this, [this] { duzeyDialogu(std::nullopt); });
    v->addWidget(ekle);

    m_duzeyModel = new OfisKartModel(
        [this](const Json &r) {
            const std::optional<Json> secili = m_c->seciliDuzey();
            const bool secildi = secili && satirId(*secili) == satirId(r);
            Kart k;
            k.id = satirId(r);
            k.rozet = MaterialIcon::school;
            k.rozetRenk = kVurgu;
            k.plaka = !secildi;
            k.zemin = secildi ? QColor(kVurgu.red(), kVurgu.green(), kVurgu.blue(), 24) : QColor();
            k.baslik = json::stringAt(r, "ad");
            k.satirlar.append({{{{}, sayiMetni(r, "sube_sayisi") + QStringLiteral(" şube • ")
                                         + sayiMetni(r, "ogrenci_sayisi") + QStringLiteral(" öğrenci"),
                                 {}}}});
            k.dugme = MaterialIcon::moreVert;
            k.dugmeIpucu = QStringLiteral("Seçenekler");
            k.menu = {{QStringLiteral("Düzenle"), MaterialIcon::edit, QColor(), QStringLiteral("duzenle")},
                      {QStringLiteral("Sil"), MaterialIcon::deleteOutline, Renkler::kirmizi, QStringLiteral("sil")}};
            return k;
        },
        this);
    m_duzeyModel->setGrup([](const Json &r) {
        const QString ad = grupAdi(r);
        return Grup{ad, ad};
    });
    m_duzeyListesi = new OfisKartListesi(m_duzeyModel, pane);
    m_duzeyListesi->setObjectName(QStringLiteral("duzeyListesi"));
    m_duzeyListesi->setIcerigeUyar(true);
    connect(m_duzeyListesi, &OfisKartListesi::dokunuldu, this, [this](int row) {
        if (!m_duzeyModel->grupMu(row))
            m_c->seciliDuzey = m_duzeyModel->row(row);
    });
    connect(m_duzeyListesi, &OfisKartListesi::eylemIstendi, this, &KurumSinifDuzeyleriView::duzeyEylemi);
    v->addWidget(m_duzeyListesi);

    m_duzeyBos = new QWidget(pane);
    auto *bos = new QVBoxLayout(m_duzeyBos);
    bos->addWidget(new EmptyState(QStringLiteral("Henüz sınıf düzeyi yok"), MaterialIcon::layers, m_duzeyBos));
    auto *ipucu = new QLabel(QStringLiteral("Üstteki ✨ ile varsayılanları oluşturabilirsiniz."), m_duzeyBos);
    ipucu->setAlignment(Qt::AlignCenter);
    ipucu->setWordWrap(true);
    ipucu->setStyleSheet(QStringLiteral("color:#757575;font-size:12px"));
    bos->addWidget(ipucu);
    v->addWidget(m_duzeyBos);
    v->addStretch(1);
}

void KurumSinifDuzeyleriView::subePaneli(QWidget *pane)
{
    auto *v = new QVBoxLayout(pane);
    v->setContentsMargins(12, 12, 12, 12);
    v->setSpacing(10);

    m_secimYok = new QWidget(pane);
    auto *sy = new QVBoxLayout(m_secimYok);
    sy->addStretch(1);
    sy->addWidget(new EmptyState(QStringLiteral("Soldan bir sınıf düzeyi seçin"), MaterialIcon::touchApp, m_secimYok));
    auto *alt = new QLabel(
        QStringLiteral("Seçilen düzeyin altındaki şubeleri (A, B, C…) burada yönetebilirsiniz."), m_secimYok);
    alt->setAlignment(Qt::AlignCenter);
    alt->setWordWrap(true);
    alt->setStyleSheet(QStringLiteral("color:#757575;font-size:12px"));
    sy->addWidget(alt);
    sy->addStretch(1);
    v->addWidget(m_secimYok, 1);

    m_subeAlani = new QWidget(pane);
    auto *sa = new QVBoxLayout(m_subeAlani);
    sa->setContentsMargins(0, 0, 0, 0);
    sa->setSpacing(10);
    QHBoxLayout *satir = nullptr;
    m_subeBasligi = new QLabel;
    m_subeBasligi->setObjectName(QStringLiteral("subeBasligi"));
    sa->addWidget(baslikCubugu(MaterialIcon::groups, m_subeBasligi, m_subeAlani, &satir));
    m_subeRozeti = new QLabel(m_subeAlani);
    m_subeRozeti->setObjectName(QStringLiteral("subeRozeti"));
    m_subeRozeti->setStyleSheet(QStringLiteral("background:%1;color:white;border-radius:10px;padding:2px 8px;"
                                               "font-weight:700")
                                    .arg(kVurgu.name()));
    satir->addWidget(m_subeRozeti);
    auto *ekle = ekleDugmesi(QStringLiteral("Yeni Şube Ekle (A, B, C…)"), m_subeAlani);
    ekle->setObjectName(QStringLiteral("yeniSube"));
    connect(ekle, &QPushButton::clicked, this, [this] {
        if (const std::optional<Json> d = m_c->seciliDuzey())
            subeDialogu(satirId(*d), std::nullopt);
    });
    sa->addWidget(ekle);
    m_subeBos = new EmptyState(QStringLiteral("Bu düzeyde henüz şube yok"), MaterialIcon::groups, m_subeAlani);
    sa->addWidget(m_subeBos);
    m_subeKartlari = new QWidget(m_subeAlani);
    m_subeKartlari->setObjectName(QStringLiteral("subeKartlari"));
    m_subeAkisi = new FlowLayout(m_subeKartlari, 10, 10);
    sa->addWidget(m_subeKartlari);
    sa->addStretch(1);
    v->addWidget(m_subeAlani, 1);
}

void KurumSinifDuzeyleriView::durumuGuncelle()
{
    const bool bos = m_c->duzeyler().isEmpty();
    QWidget *goster = m_paneller;
    if (bos && m_c->yukleniyor()) {
        goster = m_spinner;
    } else if (bos && !m_c->hata().isEmpty()) {
        if (!m_hata || m_hataMesaji != m_c->hata()) {
            if (m_hata)
                m_hata->deleteLater();
            m_hataMesaji = m_c->hata();
            m_hata = EmptyState::failure(m_hataMesaji, [this] { Guarded::start(m_c->yukle()); }, m_yigin);
            m_yigin->addWidget(m_hata);
        }
        goster = m_hata;
    }
    m_yigin->setCurrentWidget(goster);
    m_yenile->setEnabled(!m_c->yukleniyor());
    m_varsayilan->setEnabled(!m_c->gonderiliyor());
}

void KurumSinifDuzeyleriView::duzeyleriGoster()
{
    const KurumOfisController::Rows &duzeyler = m_c->duzeyler();
    m_duzeyModel->setRows(duzeyler);
    m_duzeyListesi->setVisible(!duzeyler.isEmpty());
    m_duzeyBos->setVisible(duzeyler.isEmpty());
}

void KurumSinifDuzeyleriView::subeleriGoster()
{
    const std::optional<Json> secili = m_c->seciliDuzey();
    m_secimYok->setVisible(!secili);
    m_subeAlani->setVisible(bool(secili));
    m_subeAkisi->clear();
    if (!secili)
        return;
    const KurumOfisController::Rows subeler = m_c->subelerByDuzey(satirId(*secili));
    m_subeBasligi->setText(json::stringAt(*secili, "ad") + QStringLiteral(" — Şubeler"));
    m_subeRozeti->setText(QString::number(subeler.size()));
    m_subeBos->setVisible(subeler.isEmpty());
    m_subeKartlari->setVisible(!subeler.isEmpty());
    for (const Json &s : subeler) {
        auto *kart = new QFrame(m_subeKartlari);
        kart->setObjectName(QStringLiteral("subeKarti"));
        kart->setFixedWidth(180);
        kart->setStyleSheet(QStringLiteral("#subeKarti{background:white;border:1px solid #E0E0E0;border-radius:12px}"));
        auto *v = new QVBoxLayout(kart);
        v->setContentsMargins(12, 8, 4, 10);
        auto *ust = new QHBoxLayout;
        ust->addWidget(ikon(MaterialIcon::class_, 20, kVurgu, kart));
        auto *ad = new QLabel(json::stringAt(s, "ad"), kart);
        ad->setStyleSheet(QStringLiteral("font-size:15px;font-weight:700;color:#212121"));
        ust->addWidget(ad, 1);
        auto *menu = new QToolButton(kart);
        menu->setObjectName(QStringLiteral("subeMenusu"));
        menu->setIcon(Icons::icon(MaterialIcon::moreVert, QColor(0xFF757575)));
        menu->setToolTip(QStringLiteral("Seçenekler"));
        menu->setAutoRaise(true);
        menu->setPopupMode(QToolButton::InstantPopup);
        menu->setStyleSheet(QStringLiteral("QToolButton::menu-indicator{image:none}"));
        auto *m = new QMenu(menu);
        m->addAction(Icons::icon(MaterialIcon::edit, QColor(0xFF616161)), QStringLiteral("Düzenle"), this,
                     [this, s] { subeEylemi(s, QStringLiteral("duzenle")); });
        m->addAction(Icons::icon(MaterialIcon::deleteOutline, Renkler::kirmizi), QStringLiteral("Sil"), this,
                     [this, s] { subeEylemi(s, QStringLiteral("sil")); });
        menu->setMenu(m);
        ust->addWidget(menu);
        v->addLayout(ust);
        auto *alt = new QHBoxLayout;
        alt->addWidget(ikon(MaterialIcon::people, 16, QColor(0xFF757575), kart));
        auto *sayi = new QLabel(sayiMetni(s, "ogrenci_sayisi") + QStringLiteral(" öğrenci"), kart);
        sayi->setStyleSheet(QStringLiteral("color:#616161"));
        alt->addWidget(sayi, 1);
        v->addLayout(alt);
        m_subeAkisi->addWidget(kart);
    }
}

void KurumSinifDuzeyleriView::duzeyEylemi(int row, const QString &eylem)
{
    if (m_duzeyModel->grupMu(row))
        return;
    const Json r = m_duzeyModel->row(row);
    if (eylem == u"duzenle") {
        m_c->fillDuzeyForm(r);
        duzeyDialogu(r);
    } else if (eylem == u"sil") {
        const qint64 id = satirId(r);
        sil(json::stringAt(r, "ad") + QStringLiteral(" düzeyini sil?"),
            [c = m_c, id] { Guarded::start(sonucsuz(c->duzeySil(id))); });
    }
}

void KurumSinifDuzeyleriView::subeEylemi(const Json &sube, const QString &eylem)
{
    if (eylem == u"duzenle") {
        m_c->fillSubeForm(sube);
        subeDialogu(json::intAt(sube, "sinif_duzeyi_id"), sube);
    } else if (eylem == u"sil") {
        const qint64 id = satirId(sube);
        sil(json::stringAt(sube, "ad") + QStringLiteral(" şubesini sil?"),
            [c = m_c, id] { Guarded::start(sonucsuz(c->subeSil(id))); });
    }
}

void KurumSinifDuzeyleriView::duzeyDialogu(const std::optional<Json> &duzey)
{
    if (!duzey)
        m_c->clearForms();
    Form f = duzeyFormu(!duzey);
    f.acilis = [c = m_c](Girdi &g, const Json &) {
        g[QStringLiteral("ad")] = c->duzeyAdController();
        g[QStringLiteral("kategori")] = c->duzeyKategoriController();
        g[QStringLiteral("sira")] = c->duzeySiraController();
    };
    const std::optional<qint64> id = duzey ? std::optional<qint64>(satirId(*duzey)) : std::nullopt;
    auto *d = new OfisFormDialog(f, [c = m_c, id](Json govde) { return duzeyGonder(c, id, std::move(govde)); }, this);
    d->setObjectName(QStringLiteral("duzeyDialogu"));
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
}

void KurumSinifDuzeyleriView::subeDialogu(qint64 duzeyId, const std::optional<Json> &sube)
{
    if (!sube)
        m_c->clearForms();
    Form f = subeFormu(!sube);
    f.acilis = [c = m_c](Girdi &g, const Json &) {
        g[QStringLiteral("ad")] = c->subeAdController();
        g[QStringLiteral("sira")] = c->subeSiraController();
    };
    const std::optional<qint64> id = sube ? std::optional<qint64>(satirId(*sube)) : std::nullopt;
    auto *d = new OfisFormDialog(
        f, [c = m_c, id, duzeyId](Json govde) { return subeGonder(c, id, duzeyId, std::move(govde)); }, this);
    d->setObjectName(QStringLiteral("subeDialogu"));
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
}

void KurumSinifDuzeyleriView::sil(const QString &soru, std::function<void()> eylem)
{
    if (UserNotifier *n = UserNotifier::current()) {
        n->confirm(QStringLiteral("Silme Onayı"), soru, QStringLiteral("Sil"), UserNotifier::Action::destructive,
                   [eylem = std::move(eylem)](bool evet) {
                       if (evet)
                           eylem();
                   });
    }
}

void KurumSinifDuzeyleriView::varsayilanlariSor()
{
    UserNotifier *n = UserNotifier::current();
    if (!n)
        return;
    n->confirm(QStringLiteral("Varsayılanları Oluştur"),
               QStringLiteral("Anaokulu, 1–12. Sınıf, LGS/TYT/AYT/YKS, ALES, DGS, KPSS, YDS Hazırlık gibi "
                              "varsayılan düzeyler eklenecek (varsa atlanır). Devam edilsin mi?"),
               QStringLiteral("Oluştur"), UserNotifier::Action::plain, [c = m_c](bool evet) {
                   if (evet)
                       Guarded::start(sonucsuz(c->varsayilanlariOlustur()));
               });
}
