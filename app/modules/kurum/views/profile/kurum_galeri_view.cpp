#include "kurum_galeri_view.h"

#include "profil_foto_secimi.h"
#include "profil_kodlari.h"

#include "core/guarded.h"
#include "core/user_notifier.h"
#include "modules/kurum/views/kurum_ui.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_parcalari.h"
#include "modules/ortak/controllers/foto_hazirlama.h"
#include "theme/app_theme.h"
#include "theme/kurum_design.h"
#include "widgets/blog_image.h"
#include "widgets/decorated_box.h"
#include "widgets/empty_state.h"
#include "widgets/icons/icon_label.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/progress_spinner.h"
#include "widgets/role_color_scheme.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kHedef = 20;
const QColor kYesil = QColor::fromRgba(0xFF99C45B);

QColor anaRenk()
{
    return RoleColorScheme::of(UserRole::kurum).primary;
}

Json fotoSatiri(const KurumFotografModel &f)
{
    return Json{{"id", f.id}, {"foto_url", f.fotoUrl.toStdString()}, {"foto_tipi", f.fotoTipi.toStdString()}};
}

Ofis::Kart fotoKarti(const Json &r)
{
    const QString tip = json::stringAt(r, "foto_tipi");
    Ofis::Kart k;
    k.id = json::intAt(r, "id");
    k.resim = json::stringAt(r, "foto_url");
    if (k.resim.isEmpty())
        k.resim = QStringLiteral("-"); // no address: the placeholder, no request
    k.isaret = ProfilKodlari::fotoTipleri().etiket(tip);
    k.isaretRenk = ProfilKodlari::fotoTipleri().renk(tip);
    k.dugme = MaterialIcon::close;
    k.dugmeRenk = AppTheme::colors().error;
    k.dugmeIpucu = QStringLiteral("Sil");
    k.dugmeEylemi = QStringLiteral("sil");
    return k;
}
} // namespace

KurumGaleriView::KurumGaleriView(Yer yer, QWidget *parent)
    : QWidget(parent)
    , m_c(KurumOfisController::bulVeyaKaydet<KurumDetayController>())
    , m_yer(yer)
{
    const bool sayfa = yer == Yer::sayfa;
    setObjectName(sayfa ? QStringLiteral("kurumGaleri") : QStringLiteral("galeriSekmesi"));
    auto *content = new QWidget;
    m_sutun = ProfilKodlari::govdeSutunu(content, sayfa, 1000, 16);
    auto *col = static_cast<QVBoxLayout *>(m_sutun->layout());
    if (sayfa)
        m_sayi = ProfilKodlari::ustKart(m_sutun, MaterialIcon::videoLibrary, QStringLiteral("Fotoğraf Galerisi"));

    // The upload area: ready, or busy while any upload runs.
    m_alan = new QStackedWidget(m_sutun);
    m_alan->setObjectName(QStringLiteral("yuklemeAlani"));
    auto *hazir = new QPushButton(m_alan);
    hazir->setObjectName(QStringLiteral("fotoEkle"));
    hazir->setCursor(Qt::PointingHandCursor);
    hazir->setMinimumHeight(sayfa ? 150 : 110);
    hazir->setStyleSheet(QStringLiteral("QPushButton#fotoEkle { background: %1; border: 2px dashed %2; border-radius: 16px; }"
                                        " QPushButton#fotoEkle:hover { background: %3; }")
                             .arg(AppTheme::css(AppTheme::cardColor()), AppTheme::css(withOpacity(anaRenk(), 0.45)),
                                  AppTheme::css(withOpacity(anaRenk(), 0.06))));
    auto *hv = new QVBoxLayout(hazir);
    hv->setSpacing(4);
    hv->addStretch(1);
    auto *ikon = new IconLabel(MaterialIcon::image, 34, anaRenk(), hazir);
    ikon->setAttribute(Qt::WA_TransparentForMouseEvents);
    hv->addWidget(ikon, 0, Qt::AlignHCenter);
    const auto satir = [&](const QString &metin, int boy, int kalinlik, const QColor &renk) {
        QLabel *l = KurumUi::text(metin, boy, kalinlik, renk, hazir);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        hv->addWidget(l);
        return l;
    };
    satir(QStringLiteral("Fotoğraf Ekle"), 15, 800, KurumUi::ink());
    if (sayfa) {
        satir(QStringLiteral("Kamera veya galeriden fotoğraf yükleyin"), 13, 400, KurumUi::muted());
        satir(QStringLiteral("Maks. 5MB • JPEG, PNG, WEBP"), 11, 500, KurumUi::muted());
    } else {
        m_alanSayi = satir(QString(), 13, 400, KurumUi::muted());
        m_alanSayi->setObjectName(QStringLiteral("galeriSayisi"));
    }
    hv->addStretch(1);
    connect(hazir, &QPushButton::clicked, this, &KurumGaleriView::yuklemeAc);
    m_alan->addWidget(hazir);
    auto *mesgul = new DecoratedBox(KurumDesign::card(true, 16), m_alan);
    mesgul->setObjectName(QStringLiteral("yukleniyor"));
    auto *mv = new QVBoxLayout(mesgul);
    mv->addStretch(1);
    mv->addWidget(new ProgressSpinner(28, anaRenk(), mesgul), 0, Qt::AlignHCenter);
    QLabel *yl = KurumUi::text(QStringLiteral("Yükleniyor..."), 14, 600, KurumUi::muted(), mesgul);
    mv->addWidget(yl, 0, Qt::AlignHCenter);
    mv->addStretch(1);
    m_alan->addWidget(mesgul);
    m_alan->setFixedHeight(sayfa ? 150 : 110);
    col->addWidget(m_alan);

    // "Yüklenen Fotoğraflar", or the empty state.
    m_liste = new QStackedWidget(m_sutun);
    auto *bos = new EmptyState(QStringLiteral("Henüz fotoğraf yok"), MaterialIcon::image, m_liste);
    bos->setObjectName(QStringLiteral("galeriBos"));
    QLabel *bosAlt = KurumUi::text(QStringLiteral("Kurumunuzun fotoğraflarını ekleyerek profilinizi zenginleştirin"), 13, 400,
                                   KurumUi::muted(), bos);
    bosAlt->setAlignment(Qt::AlignCenter);
    bosAlt->setWordWrap(true);
    if (auto *bl = qobject_cast<QBoxLayout *>(bos->layout()))
        bl->addWidget(bosAlt);
    m_liste->addWidget(bos);
    auto *dolu = new QWidget(m_liste);
    auto *dv = new QVBoxLayout(dolu);
    dv->setContentsMargins(0, 0, 0, 0);
    dv->setSpacing(8);
    dv->addWidget(KurumUi::text(QStringLiteral("Yüklenen Fotoğraflar"), 16, 800, KurumUi::ink(), dolu));
    m_model = new OfisKartModel(&fotoKarti, this);
    m_izgara = new OfisKartListesi(m_model, dolu);
    m_izgara->setObjectName(QStringLiteral("fotoIzgarasi"));
    m_izgara->setIzgara(1);
    m_izgara->setIzgaraEnFazla(3);
    m_izgara->setIcerigeUyar(true);
    m_izgara->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dv->addWidget(m_izgara);
    m_liste->addWidget(dolu);
    col->addWidget(m_liste);
    col->addStretch(1);
    connect(m_izgara, &OfisKartListesi::dokunuldu, this, &KurumGaleriView::detayAc);
    connect(m_izgara, &OfisKartListesi::eylemIstendi, this, [this](int row, const QString &eylem) {
        if (eylem == u"sil")
            silSor(m_model->kart(row).id);
    });

    m_c->fotograflar.subscribe(this, [this] { goster(); });
    m_c->fotoYukleniyor.subscribe(this, [this] { goster(); });
    goster();

    QScrollArea *scroll = plainScrollArea();
    scroll->setWidget(content);
    KurumUi::hesapSayfasi(this, scroll, sayfa ? QStringLiteral("Fotoğraf Galerisi") : QString());
    if (sayfa) {
        // The page's refresh (cache-first), by F5 too.
        auto *yenile = new QShortcut(QKeySequence::Refresh, this);
        connect(yenile, &QShortcut::activated, this, [c = m_c] { Guarded::start(c->loadFotograflar()); });
    }
}

void KurumGaleriView::goster()
{
    const QList<KurumFotografModel> &liste = m_c->fotograflar();
    QList<Json> rows;
    rows.reserve(liste.size());
    for (const KurumFotografModel &f : liste)
        rows.append(fotoSatiri(f));
    m_model->setRows(std::move(rows));
    m_liste->setCurrentIndex(liste.isEmpty() ? 0 : 1);
    const QString sayi = QStringLiteral("%1 / %2 fotoğraf").arg(liste.size()).arg(kHedef);
    if (m_sayi)
        m_sayi->setText(sayi);
    if (m_alanSayi)
        m_alanSayi->setText(sayi + QStringLiteral(" yüklendi"));
    m_alan->setCurrentIndex(m_c->fotoYukleniyor() ? 1 : 0);
    m_izgara->updateGeometry();
}

void KurumGaleriView::setGenis(bool genis)
{
    if (m_yer == Yer::sayfa)
        return;
    ProfilKodlari::yanlar(m_sutun, genis);
    m_izgara->setIzgaraEnFazla(genis ? 4 : 3);
    m_izgara->updateGeometry();
}

void KurumGaleriView::yuklemeAc()
{
    if (m_c->fotoYukleniyor())
        return;
    QStringList tipler = ProfilKodlari::fotoTipleri().kodlar();
    tipler.removeAll(QStringLiteral("diger"));
    if (m_yer == Yer::sekme)
        tipler.removeAll(QStringLiteral("logo"));
    auto *sheet = new ProfilFotoSecimi::FotoSayfasi(
        window(), QStringLiteral("Fotoğraf Yükle"), {}, tipler,
        [c = m_c](ProfilFotografi::Kaynak kaynak, const QString &tip) {
            Guarded::start(ProfilFotoSecimi::yukle(c, kaynak, tip, FotoHazirlama::kGaleriGenisligi));
        });
    sheet->ac();
}

void KurumGaleriView::detayAc(int row)
{
    if (row < 0 || row >= m_c->fotograflar().size())
        return;
    const KurumFotografModel f = m_c->fotograflar().at(row);
    auto *d = new QDialog(this);
    d->setObjectName(QStringLiteral("fotoDetayi"));
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowTitle(f.fotoTipiText());
    d->setMinimumWidth(360);
    auto *v = new QVBoxLayout(d);
    v->setContentsMargins(0, 0, 0, 16);
    v->setSpacing(12);
    auto *yedek = new QWidget;
    yedek->setFixedHeight(200);
    auto *yv = new QVBoxLayout(yedek);
    yv->addWidget(new IconLabel(MaterialIcon::brokenImage, 40, KurumUi::muted(), yedek), 0, Qt::AlignCenter);
    BlogImage::Config bc;
    bc.url = f.fotoUrl;
    bc.cacheWidth = FotoHazirlama::kAzamiGenislik;
    bc.fallback = yedek;
    auto *resim = new BlogImage(bc, d);
    resim->setObjectName(QStringLiteral("fotoDetayResmi"));
    v->addWidget(resim);
    auto *bilgi = new QHBoxLayout;
    bilgi->setContentsMargins(16, 0, 16, 0);
    const QColor renk = ProfilKodlari::fotoTipleri().renk(f.fotoTipi);
    QLabel *tip = KurumUi::text(f.fotoTipiText(), 12, 700, renk, d);
    tip->setObjectName(QStringLiteral("fotoDetayTipi"));
    tip->setStyleSheet(tip->styleSheet() + QStringLiteral("background: %1; border-radius: 10px; padding: 3px 10px;")
                                               .arg(AppTheme::css(withOpacity(renk, 0.1))));
    bilgi->addWidget(tip);
    bilgi->addStretch(1);
    bilgi->addWidget(KurumUi::text(f.dosyaBoyutuText(), 12, 500, KurumUi::muted(), d));
    v->addLayout(bilgi);
    if (m_yer == Yer::sayfa && !f.baslik.isEmpty()) {
        QLabel *b = KurumUi::text(f.baslik, 15, 800, KurumUi::ink(), d);
        b->setObjectName(QStringLiteral("fotoDetayBasligi"));
        b->setContentsMargins(16, 0, 16, 0);
        b->setWordWrap(true);
        v->addWidget(b);
    }
    auto *dugmeler = new QHBoxLayout;
    dugmeler->setContentsMargins(16, 0, 16, 0);
    dugmeler->setSpacing(12);
    auto *kapak = new QPushButton(Icons::icon(MaterialIcon::image, kYesil), QStringLiteral("Kapak Yap"), d);
    kapak->setObjectName(QStringLiteral("kapakYap"));
    kapak->setMinimumHeight(42);
    kapak->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: 1.5px solid %1; border-radius: 10px; background: transparent;"
                                        " font-weight: 700; }")
                             .arg(AppTheme::css(kYesil)));
    auto *sil = new QPushButton(Icons::icon(MaterialIcon::delete_, Qt::white), QStringLiteral("Sil"), d);
    sil->setObjectName(QStringLiteral("fotoSil"));
    sil->setMinimumHeight(42);
    sil->setStyleSheet(QStringLiteral("QPushButton { color: white; border: none; border-radius: 10px; background: %1;"
                                      " font-weight: 700; }")
                           .arg(AppTheme::css(AppTheme::colors().error)));
    dugmeler->addWidget(kapak, 1);
    dugmeler->addWidget(sil, 1);
    v->addLayout(dugmeler);
    const qint64 id = f.id;
    connect(kapak, &QPushButton::clicked, this, [this, d, id] {
        d->close();
        Guarded::start(ProfilKodlari::yazimBaslat(m_c->kapakFotoAyarla(id)));
    });
    connect(sil, &QPushButton::clicked, this, [this, d, id] {
        d->close();
        silSor(id);
    });
    d->open();
}

void KurumGaleriView::silSor(qint64 id)
{
    UserNotifier *n = UserNotifier::current();
    if (!n || id <= 0)
        return;
    n->confirm(QStringLiteral("Fotoğrafı Sil"), QStringLiteral("Bu fotoğrafı silmek istediğinize emin misiniz?"),
               QStringLiteral("Sil"), UserNotifier::Action::destructive, [c = m_c, id](bool evet) {
                   if (evet)
                       Guarded::start(ProfilKodlari::yazimBaslat(c->fotografSil(id)));
               });
}
