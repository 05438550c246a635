#include "kurum_profil_view.h"

#include "kurum_detay_duzenle_view.h"
#include "kurum_galeri_view.h"
#include "kurum_ozellikler_view.h"
#include "profil_foto_secimi.h"

#include "core/guarded.h"
#include "modules/kurum/controllers/kurum_auth_controller.h"
#include "modules/kurum/controllers/kurum_detay_controller.h"
#include "modules/kurum/views/kurum_ui.h"
#include "modules/ortak/controllers/foto_hazirlama.h"
#include "theme/app_theme.h"
#include "theme/kurum_design.h"
#include "widgets/app_shell.h"
#include "widgets/decorated_box.h"
#include "widgets/elided_label.h"
#include "widgets/icons/icon_label.h"
#include "widgets/overlay/confirm_dialog.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/role_color_scheme.h"
#include "widgets/shell/avatar_circle.h"
#include "widgets/stat_card.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QColor kUyari = QColor::fromRgba(0xFFC56C5B);
constexpr int kGenisSinir = 1024;

QColor birincil()
{
    return RoleColorScheme::of(UserRole::kurum).primary;
}

DecoratedBox *kart(QWidget *parent, const QString &ad)
{
    auto *box = new DecoratedBox(KurumDesign::card(true, 16), parent);
    box->setObjectName(ad);
    return box;
}

// A section card: its title over its rows.
QVBoxLayout *bolumKarti(QWidget *parent, const QString &ad, const QString &baslik, QWidget **out)
{
    DecoratedBox *box = kart(parent, ad);
    auto *col = new QVBoxLayout(box);
    col->setContentsMargins(18, 16, 18, 16);
    col->setSpacing(12);
    col->addWidget(KurumUi::text(baslik, 15, 800, KurumUi::ink(), box));
    *out = box;
    return col;
}

// `_infoRow`: an icon, the small label and the value on at most two lines.
QWidget *bilgiSatiri(const IconGlyph &ikon, const QString &etiket, const QString &deger, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("bilgiSatiri"));
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(12);
    h->addWidget(KurumUi::iconPlate(ikon, birincil(), row, 34), 0, Qt::AlignTop);
    auto *v = new QVBoxLayout;
    v->setSpacing(2);
    v->addWidget(KurumUi::text(etiket, 11, 500, KurumUi::muted(), row));
    QLabel *d = KurumUi::text(deger, 14, 600, KurumUi::ink(), row);
    d->setObjectName(QStringLiteral("bilgiDegeri"));
    d->setWordWrap(true);
    d->setMaximumHeight(d->fontMetrics().lineSpacing() * 2 + 2);
    v->addWidget(d);
    h->addLayout(v, 1);
    return row;
}

// `_compactStatCard`: a small label over a bold value.
QWidget *kucukKart(const QString &etiket, const QString &deger, QWidget *parent)
{
    DecoratedBox *box = kart(parent, QStringLiteral("kucukKart"));
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(14, 8, 14, 8);
    v->setSpacing(0);
    v->addWidget(KurumUi::text(etiket, 11, 500, KurumUi::muted(), box), 0, Qt::AlignHCenter);
    QLabel *d = KurumUi::text(deger, 17, 800, birincil(), box);
    d->setObjectName(QStringLiteral("kucukKartDegeri"));
    v->addWidget(d, 0, Qt::AlignHCenter);
    return box;
}
} // namespace

KurumProfilView::KurumProfilView(QWidget *parent)
    : QWidget(parent)
    , m_auth(KurumAuthController::bul())
    , m_c(KurumOfisController::bulVeyaKaydet<KurumDetayController>())
{
    setObjectName(QStringLiteral("kurumProfil"));
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("kurumProfilGovdesi"));
    auto *col = new QVBoxLayout(body);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    m_ustYeri = new QVBoxLayout;
    col->addLayout(m_ustYeri);

    // `_buildTabBar`: four tabs sharing the width.
    m_sekmeler = new QTabBar(body);
    m_sekmeler->setObjectName(QStringLiteral("profilSekmeleri"));
    m_sekmeler->setExpanding(true);
    m_sekmeler->setDrawBase(false);
    m_sekmeler->setDocumentMode(true);
    m_sekmeler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_sekmeler->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 10px 6px; color: %1; font-weight: 600;"
                                             " border: none; border-bottom: 2px solid transparent; }"
                                             " QTabBar::tab:selected { color: %2; border-bottom: 2px solid %2; }")
                                  .arg(AppTheme::css(KurumUi::muted()), AppTheme::css(birincil())));
    auto *sekmeSirasi = new QHBoxLayout;
    sekmeSirasi->setObjectName(QStringLiteral("sekmeSirasi"));
    sekmeSirasi->addWidget(m_sekmeler);
    col->addLayout(sekmeSirasi);
    m_genislikler << [sekmeSirasi](bool genis) {
        const int yan = genis ? 32 : 16;
        sekmeSirasi->setContentsMargins(yan, 4, yan, 0);
    };

    m_govdeler = new QStackedWidget(body);
    col->addWidget(m_govdeler, 1);

    // "Kurum Bilgisi"
    auto *bilgiSayfasi = new QWidget;
    bilgiSayfasi->setObjectName(QStringLiteral("bilgiSekmesi"));
    auto *bilgiIcerik = new QWidget;
    m_bilgiYeri = new QVBoxLayout(bilgiIcerik);
    QScrollArea *bilgiKaydirma = plainScrollArea(bilgiIcerik, bilgiSayfasi);
    auto *bl = new QVBoxLayout(bilgiSayfasi);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->addWidget(bilgiKaydirma);
    m_sekmeler->addTab(QStringLiteral("Kurum Bilgisi"));
    m_govdeler->addWidget(bilgiSayfasi);

    // "Düzenle"
    auto *duzenle = new KurumDetayDuzenleView(KurumDetayDuzenleView::Yer::sekme);
    m_sekmeler->addTab(QStringLiteral("Düzenle"));
    m_govdeler->addWidget(duzenle);
    m_genislikler << [duzenle](bool genis) { duzenle->setGenis(genis); };

    // "Galeri"
    auto *galeri = new KurumGaleriView(KurumGaleriView::Yer::sekme);
    m_sekmeler->addTab(QStringLiteral("Galeri"));
    m_govdeler->addWidget(galeri);
    m_genislikler << [galeri](bool genis) { galeri->setGenis(genis); };

    // "Özellikler"
    auto *ozellikler = new KurumOzelliklerView(KurumOzelliklerView::Yer::sekme);
    m_sekmeler->addTab(QStringLiteral("Özellikler"));
    m_govdeler->addWidget(ozellikler);
    m_genislikler << [ozellikler](bool genis) { ozellikler->setGenis(genis); };

    connect(m_sekmeler, &QTabBar::currentChanged, m_govdeler, &QStackedWidget::setCurrentIndex);

    m_auth->currentKurum.subscribe(this, [this] { yenidenKur(); });
    AppShell::fill(this, {QStringLiteral("Kurum Profil"),
                          {QStringLiteral("Kurum"), QStringLiteral("Hesap")},
                          UserRole::kurum,
                          body});
    KurumUi::fillBackground(body);
    yenidenKur();
}

KurumProfilView::~KurumProfilView() = default;

void KurumProfilView::yenidenKur()
{
    const std::optional<KurumModel> &k = m_auth->currentKurum();
    // The old parts leave the tree at once and go later.
    const auto birak = [](QWidget *w) {
        if (!w)
            return;
        w->hide();
        w->setParent(nullptr);
        w->deleteLater();
    };
    QWidget *ustSahibi = m_ustYeri->parentWidget();
    birak(m_ust);
    m_ust = ustKur(k, ustSahibi);
    m_ustYeri->addWidget(m_ust);
    birak(m_bilgi);
    m_bilgi = bilgiKur(k, m_bilgiYeri->parentWidget());
    m_bilgiYeri->addWidget(m_bilgi);
    for (const auto &g : m_genislikler)
        g(m_genis);
}

QWidget *KurumProfilView::ustKur(const std::optional<KurumModel> &k, QWidget *parent)
{
    auto *dis = new QWidget(parent);
    dis->setObjectName(QStringLiteral("profilBasligi"));
    auto *disL = new QVBoxLayout(dis);
    const int yan = m_genis ? 32 : 16;
    disL->setContentsMargins(yan, 16, yan, 8);
    DecoratedBox *card = kart(dis, QStringLiteral("profilKarti"));
    disL->addWidget(card);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(18, 16, 18, 16);
    row->setSpacing(16);

    // The avatar opens the logo sheet; a camera badge at its lower right.
    auto *avatarDugme = new QToolButton(card);
    avatarDugme->setObjectName(QStringLiteral("profilAvatari"));
    avatarDugme->setFixedSize(76, 76);
    avatarDugme->setCursor(Qt::PointingHandCursor);
    avatarDugme->setToolTip(QStringLiteral("Kurum Fotoğrafı"));
    avatarDugme->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    AvatarCircle::Style st;
    st.diameter = 72;
    st.fill = withOpacity(birincil(), 0.12);
    st.icon = birincil();
    st.glyph = MaterialIcon::business;
    auto *avatar = new AvatarCircle(k ? k->displayLogo() : QString(), st, avatarDugme);
    avatar->setObjectName(QStringLiteral("profilFotografi"));
    avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    avatar->move(0, 0);
    auto *rozet = new DecoratedBox(BoxDecoration{birincil(), 12, {}, 0, {}}, avatarDugme);
    rozet->setAttribute(Qt::WA_TransparentForMouseEvents);
    rozet->setGeometry(52, 52, 24, 24);
    auto *rozetIkon = new IconLabel(MaterialIcon::videocam, 13, Qt::white, rozet);
    rozetIkon->setGeometry(0, 0, 24, 24);
    connect(avatarDugme, &QToolButton::clicked, this, &KurumProfilView::fotoSecenekleriniAc);
    row->addWidget(avatarDugme, 0, Qt::AlignVCenter);

    auto *metinler = new QVBoxLayout;
    metinler->setSpacing(6);
    QLabel *ad = KurumUi::text(k ? k->kurumAdi : QStringLiteral("Kurum"), 20, 800, KurumUi::ink(), card);
    ad->setObjectName(QStringLiteral("profilAdi"));
    ad->setWordWrap(true);
    metinler->addWidget(ad);
    if (k) {
        auto *alt = new QHBoxLayout;
        alt->setSpacing(10);
        QLabel *tur = KurumUi::text(k->kurumTuruText(), 12, 700, birincil(), card);
        tur->setObjectName(QStringLiteral("profilTuru"));
        tur->setStyleSheet(tur->styleSheet()
                           + QStringLiteral("background: %1; border-radius: 10px; padding: 3px 10px;")
                                 .arg(AppTheme::css(withOpacity(birincil(), 0.12))));
        alt->addWidget(tur);
        const QString yer = k->location();
        if (!yer.isEmpty()) {
            alt->addWidget(new IconLabel(MaterialIcon::place, 15, KurumUi::muted(), card));
            auto *konum = new ElidedLabel(yer, card);
            konum->setObjectName(QStringLiteral("profilKonumu"));
            konum->setStyleSheet(QStringLiteral("font-size: 13px; color: %1;").arg(AppTheme::css(KurumUi::muted())));
            alt->addWidget(konum, 1);
        } else {
            alt->addStretch(1);
        }
        metinler->addLayout(alt);
    }
    row->addLayout(metinler, 1);
    if (m_genis && k) {
        row->addWidget(kucukKart(QStringLiteral("Puan"), KurumUi::oneDecimal(k->rating), card));
        row->addWidget(kucukKart(QStringLiteral("Profil"),
                                 QStringLiteral("%") + QString::number(int(k->profilTamamlanmaYuzdesi() * 100)), card));
    }
    return dis;
}

QWidget *KurumProfilView::bilgiKur(const std::optional<KurumModel> &k, QWidget *parent)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QStringLiteral("bilgiIcerigi"));
    auto *dis = new QHBoxLayout(w);
    const int yan = m_genis ? 32 : 16;
    dis->setContentsMargins(yan, 12, yan, 40);
    if (!k) {
        DecoratedBox *box = kart(w, QStringLiteral("kullaniciYok"));
        auto *v = new QVBoxLayout(box);
        v->setContentsMargins(28, 28, 28, 28);
        v->addWidget(new IconLabel(Fa::userSlash, 36, KurumUi::muted(), box), 0, Qt::AlignHCenter);
        v->addWidget(KurumUi::text(QStringLiteral("Kullanıcı bilgisi bulunamadı"), 15, 600, KurumUi::muted(), box), 0,
                     Qt::AlignHCenter);
        dis->addWidget(box, 0, Qt::AlignTop | Qt::AlignHCenter);
        return w;
    }
    auto *sutun = new QWidget(w);
    sutun->setMaximumWidth(1400);
    dis->addWidget(sutun, 1);
    auto *col = new QVBoxLayout(sutun);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(16);

    // `_statCard`s: 4 a row when wide, else 2.
    struct Sayi
    {
        QString etiket;
        QString deger;
        IconGlyph ikon;
        QColor renk;
    };
    QList<Sayi> sayilar{
        {QStringLiteral("Öğrenci"), QString::number(k->ogrenciSayisi), MaterialIcon::school, birincil()},
        {QStringLiteral("Danışman"), QString::number(k->danismanSayisi), MaterialIcon::supportAgent, KurumUi::teal()},
        {QStringLiteral("Öğretmen"), QString::number(k->ogretmenSayisi), MaterialIcon::coPresent, KurumUi::amber()},
    };
    if (k->ogrenciKapasitesi > 0)
        sayilar.append({QStringLiteral("Kapasite"), QString::number(k->ogrenciKapasitesi), MaterialIcon::groups, KurumUi::leaf()});
    if (k->kurulusYili && *k->kurulusYili > 0)
        sayilar.append({QStringLiteral("Kuruluş"), QString::number(*k->kurulusYili), MaterialIcon::event, KurumUi::brick()});
    if (!k->egitimDili.isEmpty())
        sayilar.append({QStringLiteral("Eğitim Dili"), k->egitimDili, MaterialIcon::translate, birincil()});
    auto *izgara = new QWidget(sutun);
    izgara->setObjectName(QStringLiteral("sayiKartlari"));
    auto *grid = new QGridLayout(izgara);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(12);
    const int n = m_genis ? 4 : 2;
    for (int i = 0; i < sayilar.size(); ++i) {
        auto *c = new StatCard(sayilar[i].deger, sayilar[i].etiket, sayilar[i].ikon, sayilar[i].renk, izgara);
        c->setObjectName(QStringLiteral("sayiKarti"));
        grid->addWidget(c, i / n, i % n);
    }
    for (int i = 0; i < n; ++i)
        grid->setColumnStretch(i, 1);
    col->addWidget(izgara);

    // "İletişim Bilgileri": one row per value.
    QWidget *iletisim = nullptr;
    QVBoxLayout *il = bolumKarti(sutun, QStringLiteral("iletisimBilgileri"), QStringLiteral("İletişim Bilgileri"), &iletisim);
    const struct
    {
        IconGlyph ikon;
        const char *etiket;
        QString deger;
    } satirlar[] = {
        {MaterialIcon::phone, "Telefon", k->telefon},
        {MaterialIcon::mail, "E-posta", k->email},
        {MaterialIcon::public_, "Web Sitesi", k->webSitesi},
        {MaterialIcon::place, "Adres", k->adres},
        {MaterialIcon::person, "Yetkili", k->yetkiliAdSoyad},
        {MaterialIcon::receiptLong, "Vergi No", k->vergiNo},
        {MaterialIcon::verified, "Akreditasyon", k->akreditasyon},
    };
    for (const auto &s : satirlar) {
        if (!s.deger.isEmpty())
            il->addWidget(bilgiSatiri(s.ikon, QString::fromUtf8(s.etiket), s.deger, iletisim));
    }

    // "Hakkında"
    QWidget *hakkinda = nullptr;
    const QString hakkindaMetni = k->tanitimYazisi.isEmpty() ? k->hakkinda : k->tanitimYazisi;
    if (!hakkindaMetni.isEmpty()) {
        QVBoxLayout *hl = bolumKarti(sutun, QStringLiteral("hakkinda"), QStringLiteral("Hakkında"), &hakkinda);
        QLabel *t = KurumUi::text(hakkindaMetni, 14, 400, KurumUi::ink(), hakkinda);
        t->setObjectName(QStringLiteral("hakkindaMetni"));
        t->setWordWrap(true);
        hl->addWidget(t);
    }

    // `_buildSloganCard`
    QWidget *slogan = nullptr;
    if (!k->slogan.isEmpty()) {
        DecoratedBox *box = new DecoratedBox(KurumDesign::accentCard(), sutun);
        box->setObjectName(QStringLiteral("sloganKarti"));
        auto *v = new QVBoxLayout(box);
        v->setContentsMargins(18, 16, 18, 16);
        v->setSpacing(6);
        v->addWidget(KurumUi::text(QStringLiteral("Slogan"), 12, 600, KurumUi::muted(), box));
        QLabel *t = KurumUi::text(u'"' + k->slogan + u'"', 15, 600, birincil(), box);
        t->setObjectName(QStringLiteral("sloganMetni"));
        t->setWordWrap(true);
        QFont f = t->font();
        f.setItalic(true);
        t->setFont(f);
        v->addWidget(t);
        slogan = box;
    }

    // "Sosyal Medya": a chip per link, logo and name only.
    QWidget *sosyal = nullptr;
    if (k->hasSosyalMedya()) {
        QVBoxLayout *sl = bolumKarti(sutun, QStringLiteral("sosyalMedya"), QStringLiteral("Sosyal Medya"), &sosyal);
        auto *cipler = new QHBoxLayout;
        cipler->setSpacing(8);
        const struct
        {
            const QString &deger;
            IconGlyph ikon;
            const char *ad;
            QRgb renk;
        } agl[] = {
            {k->instagram, Fa::instagram, "Instagram", 0xFFE4405F},
            {k->facebook, Fa::facebook, "Facebook", 0xFF1877F2},
            {k->twitter, Fa::twitter, "X", 0xFF58544B},
            {k->youtube, Fa::youtube, "YouTube", 0xFFFF0000},
            {k->linkedin, Fa::linkedin, "LinkedIn", 0xFF0A66C2},
        };
        for (const auto &a : agl) {
            if (a.deger.isEmpty())
                continue;
            const QColor renk = QColor::fromRgba(a.renk);
            auto *cip = new QLabel(sosyal);
            cip->setObjectName(QStringLiteral("sosyalCip"));
            cip->setTextFormat(Qt::RichText);
            cip->setText(QStringLiteral("<span style=\"font-family:'%1';\">%2</span>&nbsp; %3")
                             .arg(Icons::font(a.ikon.font, 14).family(), Icons::text(a.ikon).toHtmlEscaped(),
                                  QString::fromUtf8(a.ad)));
            cip->setAccessibleName(QString::fromUtf8(a.ad));
            cip->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 14px; padding: 6px 12px;"
                                              " font-size: 13px; font-weight: 700; }")
                                   .arg(AppTheme::css(renk), AppTheme::css(withOpacity(renk, 0.1))));
            cipler->addWidget(cip);
        }
        cipler->addStretch(1);
        sl->addLayout(cipler);
    }

    // `_buildLogoutButton`
    auto *cikis = new QPushButton(Icons::icon(MaterialIcon::logout, kUyari), QStringLiteral("Çıkış Yap"), sutun);
    cikis->setObjectName(QStringLiteral("cikisDugmesi"));
    cikis->setMinimumHeight(48);
    cikis->setCursor(Qt::PointingHandCursor);
    cikis->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: 1.5px solid %1;"
                                        " border-radius: 12px; font-size: 14px; font-weight: 700; }")
                             .arg(AppTheme::css(kUyari)));
    connect(cikis, &QPushButton::clicked, this, &KurumProfilView::cikisSor);

    if (m_genis) {
        auto *iki = new QHBoxLayout;
        iki->setSpacing(16);
        auto *sol = new QVBoxLayout;
        sol->setSpacing(16);
        auto *sag = new QVBoxLayout;
        sag->setSpacing(16);
        for (QWidget *x : {iletisim, hakkinda})
            if (x)
                sol->addWidget(x);
        sol->addStretch(1);
        for (QWidget *x : {slogan, sosyal, static_cast<QWidget *>(cikis)})
            if (x)
                sag->addWidget(x);
        sag->addStretch(1);
        iki->addLayout(sol, 2);
        iki->addLayout(sag, 1);
        col->addLayout(iki);
    } else {
        for (QWidget *x : {iletisim, slogan, sosyal, hakkinda, static_cast<QWidget *>(cikis)})
            if (x)
                col->addWidget(x);
    }
    col->addStretch(1);
    return w;
}

void KurumProfilView::fotoSecenekleriniAc()
{
    // The sheet makes sure of the controller, as every rebuild does.
    m_c = KurumOfisController::bulVeyaKaydet<KurumDetayController>();
    auto *sheet = new ProfilFotoSecimi::FotoSayfasi(
        window(), QStringLiteral("Kurum Fotoğrafı"), QStringLiteral("Fotoğraf sidebar ve profilde yuvarlak görünür"), {},
        [c = m_c](ProfilFotografi::Kaynak kaynak, const QString &) {
            Guarded::start(ProfilFotoSecimi::yukle(c, kaynak, QStringLiteral("logo"), FotoHazirlama::kAzamiGenislik));
        });
    sheet->ac();
}

void KurumProfilView::cikisSor()
{
    auto *dialog = new ConfirmDialog(QStringLiteral("Çıkış Yap"),
                                     QStringLiteral("Kurumsal hesabınızdan çıkış yapmak istediğinize emin misiniz?"),
                                     QStringLiteral("Çıkış Yap"), this, QStringLiteral("İptal"), kUyari);
    dialog->setObjectName(QStringLiteral("profilCikisDialog"));
    dialog->setTitleIcon(MaterialIcon::logout, kUyari);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [auth = m_auth] { Guarded::start(auth->logout()); });
    dialog->open();
}

void KurumProfilView::genisligiDenetle()
{
    const bool genis = window()->width() > kGenisSinir;
    if (genis == m_genis)
        return;
    m_genis = genis;
    yenidenKur();
}

void KurumProfilView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    genisligiDenetle();
}

void KurumProfilView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    genisligiDenetle();
}
