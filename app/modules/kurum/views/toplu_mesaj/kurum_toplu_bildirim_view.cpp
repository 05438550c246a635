#include "kurum_toplu_bildirim_view.h"

#include "modules/kurum/views/kart/liste_parcalari.h"
#include "modules/kurum/views/kurum_ui.h"
#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_iki_panel.h"
#include "modules/kurum/views/ofis/ofis_modul_view.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "core/sms_sayaci.h"
#include "core/user_notifier.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "theme/kurum_design.h"
#include "widgets/app_shell.h"
#include "widgets/busy_button.h"
#include "widgets/date_picker.h"
#include "widgets/decorated_box.h"
#include "widgets/empty_state.h"
#include "widgets/flow_layout.h"
#include "widgets/icons/icons.h"
#include "widgets/progress_spinner.h"
#include "widgets/time_picker.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

using C = KurumTopluBildirimController;

namespace {
constexpr int kBaslikSiniri = 120;
constexpr int kMesajSiniri = 1000;
const QString kOrnekAd = QStringLiteral("Ayşe Yılmaz");

struct TbKod
{
    QString kod;
    QString etiket;
    IconGlyph ikon;
    QColor renk;
};

const QList<TbKod> &tbHedefler()
{
    static const QList<TbKod> l{{QStringLiteral("tumu"), QStringLiteral("Tümü"), MaterialIcon::groups, {}},
                                {QStringLiteral("ogrenci"), QStringLiteral("Öğrenciler"), MaterialIcon::school, {}},
                                {QStringLiteral("veli"), QStringLiteral("Veliler"), MaterialIcon::familyRestroom, {}},
                                {QStringLiteral("ogretmen"), QStringLiteral("Öğretmenler"), MaterialIcon::person, {}},
                                {QStringLiteral("personel"), QStringLiteral("Personel"), MaterialIcon::badge, {}},
                                {QStringLiteral("danisman"), QStringLiteral("Danışmanlar"), MaterialIcon::psychology, {}}};
    return l;
}

const QList<TbKod> &tbKanallar()
{
    static const QList<TbKod> l{{QStringLiteral("bildirim"), QStringLiteral("Push"), MaterialIcon::notifications, {}},
                                {QStringLiteral("sms"), QStringLiteral("SMS"), MaterialIcon::message, {}},
                                {QStringLiteral("eposta"), QStringLiteral("E-Posta"), MaterialIcon::drafts, {}},
                                {QStringLiteral("tumu"), QStringLiteral("Hepsi"), MaterialIcon::campaign, {}}};
    return l;
}

const QList<TbKod> &tbOncelikler()
{
    static const QList<TbKod> l{{QStringLiteral("normal"), QStringLiteral("Normal"), {}, QColor(0xB0AB9C)},
                                {QStringLiteral("onemli"), QStringLiteral("Önemli"), {}, QColor(0xE3A857)},
                                {QStringLiteral("acil"), QStringLiteral("Acil"), {}, QColor(0xC56C5B)}};
    return l;
}

QLabel *tbEtiket(const QString &metin, QWidget *parent)
{
    return KurumUi::text(metin, 12, QFont::Bold, AppTheme::textGray(), parent);
}

// A row of chips over `deger`, one chosen at a time.
QWidget *tbCipler(const QList<TbKod> &kodlar, Rx<QString> &deger, QWidget *parent, QObject *baglam, bool renkli)
{
    auto *w = new QWidget(parent);
    auto *flow = new FlowLayout(w, 8, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    QList<std::pair<QString, AtlasChip *>> cipler;
    for (const TbKod &k : kodlar) {
        const QColor renk = renkli && k.renk.isValid() ? k.renk : KurumUi::green();
        AtlasChip *cip = ListeParcalari::filtreCip(k.etiket, renk, deger() == k.kod, k.ikon, w);
        cip->setObjectName(QStringLiteral("cip_") + k.kod);
        flow->addWidget(cip);
        const QString kod = k.kod;
        QObject::connect(cip, &QPushButton::clicked, baglam, [&deger, kod] { deger = kod; });
        cipler.append({kod, cip});
    }
    deger.subscribe(w, [&deger, cipler] {
        for (const auto &[kod, cip] : cipler)
            cip->setSelected(deger() == kod);
    });
    return w;
}

} // namespace

KurumTopluBildirimView::KurumTopluBildirimView(QWidget *parent)
    : QWidget(parent)
    , m_c(KurumTopluBildirimController::bul())
{
    setObjectName(QStringLiteral("topluBildirim"));
    Ofis::Modul m;
    m.baslik = QStringLiteral("Toplu Bildirim Merkezi");
    m.altBaslik = QStringLiteral("Push · SMS · E-Posta — tek noktadan gönderim");
    m.ikon = MaterialIcon::campaign;
    m.renk = KurumUi::green();
    m.koyuRenk = QColor(0x4E9A6B);
    m.secimZemin = withOpacity(KurumUi::green(), 0.12);
    m.rayGenisligi = 1300;
    m.sekmeler = {
        {QStringLiteral("Toplu"), MaterialIcon::send, [this](QWidget *) { return gonderimSekmesi(); }},
        {QStringLiteral("Bireysel"), MaterialIcon::person, [this](QWidget *) { return bireyselSekmesi(); }},
        {QStringLiteral("Şablon"), MaterialIcon::bookmark, [this](QWidget *) { return sablonSekmesi(); }},
        {QStringLiteral("Geçmiş"), MaterialIcon::accessTime, [this](QWidget *) { return gecmisSekmesi(); }},
        {QStringLiteral("Ayar"), MaterialIcon::settings, [this](QWidget *) { return ayarSekmesi(); }}};
    C *c = m_c.get();
    m.rozetler = {{QStringLiteral("aliciPill"),
                   [c] { return QStringLiteral("👥 <b>%1</b> alıcı").arg(c->aliciSayilari().value(QStringLiteral("toplam"))); },
                   {c->aliciSayilari.notifier()}},
                  {QStringLiteral("gonderimPill"),
                   [c] { return QStringLiteral("➤ <b>%1</b> gönd.").arg(c->ozetIstatistik().value(QStringLiteral("toplam"))); },
                   {c->ozetIstatistik.notifier()}}};
    // A tab outside the five is the send tab.
    const auto sinirla = [c] {
        if (c->aktifSekme() < 0 || c->aktifSekme() > 4)
            c->aktifSekme = 0;
    };
    sinirla();
    m_c->aktifSekme.subscribe(this, sinirla);
    m_modul = new OfisModulView(std::move(m), m_c->aktifSekme, [c](int i) { c->aktifSekme = i; }, m_c, this);
    m_shell = AppShell::fill(this, {QStringLiteral("Toplu Bildirim"), {QStringLiteral("Kurum")}, UserRole::kurum, m_modul,
                                    {}, nullptr, true, nullptr});
}

OfisIkiPanel *KurumTopluBildirimView::paneller() const
{
    return m_paneller;
}

QPlainTextEdit *KurumTopluBildirimView::mesajAlani() const
{
    return m_mesaj;
}

void KurumTopluBildirimView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_paneller)
        m_paneller->setGenislik(window() ? window()->width() : width());
}

// ---- send tab

// The four figures over the composer and the audience's distribution.
QWidget *KurumTopluBildirimView::gonderimSekmesi()
{
    Ofis::Sayfa s;
    s.baslik = QStringLiteral("Toplu");
    s.cerceve = false;
    const QList<std::tuple<QString, QString, IconGlyph, QColor>> kartlar{
        {QStringLiteral("Toplam Gönderim"), QStringLiteral("toplam"), MaterialIcon::send, KurumUi::leaf()},
        {QStringLiteral("Başarılı"), QStringLiteral("toplam_basari"), MaterialIcon::checkCircle, KurumUi::leaf()},
        {QStringLiteral("Bugün"), QStringLiteral("bugun_alici"), MaterialIcon::today, KurumUi::teal()},
        {QStringLiteral("Hata"), QStringLiteral("hata"), MaterialIcon::errorOutline, KurumUi::brick()}};
    for (const auto &[etiket, anahtar, ikon, renk] : kartlar) {
        Ofis::OzetKart k{.etiket = etiket, .renk = renk, .ikon = ikon, .harita = C::kIstatistik};
        k.hesap = [anahtar](const KurumListeController &c) {
            return QString::number(static_cast<const C &>(c).ozetIstatistik().value(anahtar));
        };
        s.ozet.append(k);
    }
    s.tazele = [](KurumListeController &c) {
        return QList<const RxSignal *>{static_cast<C &>(c).ozetIstatistik.notifier()};
    };
    // Shown, the tab asks for the figures again.
    s.yukle = [](KurumListeController &c) { return static_cast<C &>(c).istatistikYukle(); };
    s.govde = [this](std::shared_ptr<KurumListeController>, QWidget *parent) {
        auto *alan = new QWidget(parent);
        auto *col = new QVBoxLayout(alan);
        col->setContentsMargins(16, 4, 16, 0);
        m_paneller = new OfisIkiPanel({.esik = 1100, .birinciPay = 6, .ikinciPay = 4, .aralik = 12}, alan);
        col->addWidget(m_paneller);
        auto *bir = new QVBoxLayout(m_paneller->birinci());
        bir->setContentsMargins(0, 0, 0, 0);
        bir->addWidget(formKarti(m_paneller->birinci()));
        auto *iki = new QVBoxLayout(m_paneller->ikinci());
        iki->setContentsMargins(0, 0, 0, 0);
        iki->addWidget(dagilimKarti(m_paneller->ikinci()));
        iki->addStretch(1);
        m_paneller->setGenislik(window() ? window()->width() : width());
        return alan;
    };
    auto *v = new OfisSayfaView(m_c, std::move(s), this);
    v->setObjectName(QStringLiteral("gonderimSekmesi"));
    return v;
}

QWidget *KurumTopluBildirimView::formKarti(QWidget *parent)
{
    QVBoxLayout *col = nullptr;
    auto *kart = KurumTopluBildirimView::kart(parent, &col);
    kart->setObjectName(QStringLiteral("bildirimFormu"));
    kartBasligi(MaterialIcon::edit, QStringLiteral("Yeni Bildirim Oluştur"), kart, col);

    col->addWidget(tbEtiket(QStringLiteral("Hedef Kitle"), kart));
    col->addWidget(tbCipler(tbHedefler(), m_c->hedefKitle, kart, this, false));
    col->addWidget(tbEtiket(QStringLiteral("Gönderim Kanalı"), kart));
    col->addWidget(tbCipler(tbKanallar(), m_c->gonderimKanali, kart, this, false));
    col->addWidget(tbEtiket(QStringLiteral("Öncelik"), kart));
    col->addWidget(tbCipler(tbOncelikler(), m_c->secilenOncelik, kart, this, true));

    col->addWidget(tbEtiket(QStringLiteral("Başlık (opsiyonel)"), kart));
    auto *baslikAlani = new QLineEdit(kart);
    baslikAlani->setObjectName(QStringLiteral("baslikAlani"));
    baslikAlani->setPlaceholderText(QStringLiteral("Bildirim başlığı..."));
    baslikAlani->setMaxLength(kBaslikSiniri);
    col->addWidget(baslikAlani);
    auto *baslikSayaci = KurumUi::text(QString(), 11, QFont::Normal, AppTheme::textLight(), kart);
    baslikSayaci->setAlignment(Qt::AlignRight);
    col->addWidget(baslikSayaci);
    connect(baslikAlani, &QLineEdit::textEdited, this, [this](const QString &t) { m_c->baslikCtrl = t; });
    const auto baslikKoy = [this, baslikAlani, baslikSayaci] {
        if (baslikAlani->text() != m_c->baslikCtrl())
            baslikAlani->setText(m_c->baslikCtrl());
        baslikSayaci->setText(QStringLiteral("%1/%2").arg(m_c->baslikCtrl().size()).arg(kBaslikSiniri));
    };
    m_c->baslikCtrl.subscribe(baslikAlani, baslikKoy);
    baslikKoy();

    auto *mesajSatiri = new QHBoxLayout;
    mesajSatiri->addWidget(tbEtiket(QStringLiteral("Mesaj İçeriği"), kart), 1);
    auto *degisken = new QToolButton(kart);
    degisken->setObjectName(QStringLiteral("degiskenEkle"));
    degisken->setIcon(Icons::icon(MaterialIcon::terminal, KurumUi::green()));
    degisken->setToolTip(QStringLiteral("Değişken Ekle"));
    degisken->setAccessibleName(QStringLiteral("Değişken Ekle"));
    degisken->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(degisken);
    const QList<std::pair<QString, QString>> yerler{{QStringLiteral("{ad_soyad}"), QStringLiteral("Alıcının adı soyadı")},
                                                    {QStringLiteral("{ad}"), QStringLiteral("Alıcının adı")},
                                                    {QStringLiteral("{kurum}"), QStringLiteral("Kurum adı")},
                                                    {QStringLiteral("{tarih}"), QStringLiteral("Bugünün tarihi")},
                                                    {QStringLiteral("{saat}"), QStringLiteral("Şu anki saat")}};
    for (const auto &[deger, aciklama] : yerler) {
        const QString d = deger;
        menu->addAction(QStringLiteral("%1 — %2").arg(deger, aciklama), this, [this, d] { m_c->placeholderEkle(d); });
    }
    degisken->setMenu(menu);
    mesajSatiri->addWidget(degisken);
    col->addLayout(mesajSatiri);

    m_mesaj = new QPlainTextEdit(kart);
    m_mesaj->setObjectName(QStringLiteral("mesajAlani"));
    m_mesaj->setPlaceholderText(QStringLiteral("Mesajınızı yazın... ({ad_soyad}, {kurum}, {tarih} kullanılabilir)"));
    m_mesaj->setTabChangesFocus(true);
    const int satir = m_mesaj->fontMetrics().lineSpacing();
    m_mesaj->setMinimumHeight(satir * 4 + 16);
    m_mesaj->setMaximumHeight(satir * 6 + 16);
    col->addWidget(m_mesaj);
    // Typing stops at the limit; what the controller puts in (a
    // placeholder, a template) may go past it.
    connect(m_mesaj, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = m_mesaj->toPlainText();
        if (t == m_c->mesajCtrl())
            return;
        if (t.size() > kMesajSiniri && t.size() > m_c->mesajCtrl().size()) {
            const int imlec = std::min<int>(m_mesaj->textCursor().position(), int(m_c->mesajCtrl().size()));
            const QSignalBlocker b(m_mesaj);
            m_mesaj->setPlainText(m_c->mesajCtrl());
            QTextCursor cur = m_mesaj->textCursor();
            cur.setPosition(std::clamp(imlec, 0, int(m_c->mesajCtrl().size())));
            m_mesaj->setTextCursor(cur);
            return;
        }
        m_c->mesajCtrl = t;
    });
    const auto secimYaz = [this] {
        if (!m_mesaj->hasFocus())
            return;
        const QTextCursor cur = m_mesaj->textCursor();
        m_c->mesajSecimi = C::Secim{cur.selectionStart(), cur.selectionEnd()};
    };
    connect(m_mesaj, &QPlainTextEdit::cursorPositionChanged, this, secimYaz);
    connect(m_mesaj, &QPlainTextEdit::selectionChanged, this, secimYaz);
    const auto mesajKoy = [this] {
        if (m_mesaj->toPlainText() != m_c->mesajCtrl()) {
            const QSignalBlocker b(m_mesaj);
            m_mesaj->setPlainText(m_c->mesajCtrl());
        }
        const C::Secim s = m_c->mesajSecimi();
        if (s.son >= 0 && s.son <= m_c->mesajCtrl().size()) {
            const QSignalBlocker b(m_mesaj);
            QTextCursor cur = m_mesaj->textCursor();
            cur.setPosition(s.son);
            m_mesaj->setTextCursor(cur);
        }
    };
    m_c->mesajCtrl.subscribe(m_mesaj, mesajKoy);

    // The counter row: one measure of the text per change.
    auto *sayac = new QWidget(kart);
    sayac->setObjectName(QStringLiteral("sayacSatiri"));
    auto *sayacSatiri = new QHBoxLayout(sayac);
    sayacSatiri->setContentsMargins(0, 0, 0, 0);
    sayacSatiri->setSpacing(14);
    auto *karakter = KurumUi::text(QString(), 12, QFont::Medium, AppTheme::textGray(), sayac);
    karakter->setObjectName(QStringLiteral("karakterSayisi"));
    auto *parca = KurumUi::text(QString(), 12, QFont::Medium, AppTheme::textGray(), sayac);
    parca->setObjectName(QStringLiteral("smsParca"));
    auto *maliyet = KurumUi::text(QString(), 12, QFont::DemiBold, KurumUi::green(), sayac);
    maliyet->setObjectName(QStringLiteral("smsMaliyet"));
    sayacSatiri->addWidget(karakter);
    sayacSatiri->addWidget(parca);
    sayacSatiri->addWidget(maliyet);
    sayacSatiri->addStretch(1);
    col->addWidget(sayac);
    const auto sayacKoy = [this, karakter, parca, maliyet] {
        const SmsSayaci::Olcum o = SmsSayaci::olc(m_c->mesajCtrl());
        karakter->setText(QStringLiteral("✎ %1 karakter").arg(o.karakter));
        const bool sms = SmsSayaci::smsKanali(m_c->gonderimKanali());
        parca->setVisible(sms);
        maliyet->setVisible(sms);
        if (!sms)
            return;
        parca->setText(o.unicode ? QStringLiteral("✉ %1 SMS (70/67)").arg(o.parca) : QStringLiteral("✉ %1 SMS").arg(o.parca));
        const double tl = SmsSayaci::maliyet(m_c->gonderimKanali(), m_c->aliciSayilari().value(QStringLiteral("toplam")),
                                             o.parca, m_c->birimUcret());
        maliyet->setText(QStringLiteral("₺%1").arg(tl, 0, 'f', 2));
    };
    m_c->mesajCtrl.subscribe(sayac, sayacKoy);
    m_c->gonderimKanali.subscribe(sayac, sayacKoy);
    m_c->aliciSayilari.subscribe(sayac, sayacKoy);
    m_c->smsAyar.subscribe(sayac, sayacKoy);
    sayacKoy();
    mesajKoy();

    // The schedule row.
    auto *zaman = new DecoratedBox(KurumDesign::iconPlate(KurumUi::teal(), 0.08, 12), kart);
    auto *zamanSatiri = new QHBoxLayout(zaman);
    zamanSatiri->setContentsMargins(12, 8, 8, 8);
    auto *saatIkonu = new QLabel(zaman);
    auto *zamanMetni = KurumUi::text(QString(), 13, QFont::Medium, AppTheme::textDark(), zaman);
    zamanMetni->setObjectName(QStringLiteral("zamanMetni"));
    auto *temizle = new QToolButton(zaman);
    temizle->setText(QStringLiteral("×"));
    temizle->setToolTip(QStringLiteral("Zamanlamayı kaldır"));
    temizle->setAccessibleName(QStringLiteral("Zamanlamayı kaldır"));
    temizle->setStyleSheet(QStringLiteral("QToolButton { color: #C56C5B; font-weight: bold; border: none; }"));
    auto *zamanla = new QPushButton(zaman);
    zamanla->setObjectName(QStringLiteral("zamanlaDugmesi"));
    zamanla->setIcon(Icons::icon(MaterialIcon::calendarMonth, KurumUi::teal()));
    zamanla->setFlat(true);
    zamanSatiri->addWidget(saatIkonu);
    zamanSatiri->addWidget(zamanMetni, 1);
    zamanSatiri->addWidget(temizle);
    zamanSatiri->addWidget(zamanla);
    col->addWidget(zaman);
    connect(temizle, &QToolButton::clicked, this, [this] { m_c->zamanlamaTarihi = std::nullopt; });
    connect(zamanla, &QPushButton::clicked, this, [this] { zamanlamaSec(); });

    // The actions, the send's progress.
    auto *eylemler = new QWidget(kart);
    auto *eylemSatiri = new FlowLayout(eylemler, 8, 8);
    eylemSatiri->setContentsMargins(0, 4, 0, 0);
    auto *onizleDugmesi = new QPushButton(Icons::icon(MaterialIcon::visibility, KurumUi::green()), QStringLiteral("Önizle"), eylemler);
    onizleDugmesi->setObjectName(QStringLiteral("onizleDugmesi"));
    auto *sablonDugmesi = new QPushButton(Icons::icon(MaterialIcon::bookmark, KurumUi::green()), QStringLiteral("Şablon Kaydet"), eylemler);
    sablonDugmesi->setObjectName(QStringLiteral("sablonKaydetDugmesi"));
    auto *gonder = new BusyButton(Icons::icon(MaterialIcon::send, Qt::white), QStringLiteral("Gönder"), eylemler);
    gonder->setObjectName(QStringLiteral("gonderDugmesi"));
    gonder->setSolidColor(KurumUi::green());
    eylemSatiri->addWidget(onizleDugmesi);
    eylemSatiri->addWidget(sablonDugmesi);
    eylemSatiri->addWidget(gonder);
    col->addWidget(eylemler);
    connect(onizleDugmesi, &QPushButton::clicked, this, [this] { onizle(); });
    connect(sablonDugmesi, &QPushButton::clicked, this, [this] { sablonKaydetDialogu(); });
    connect(gonder, &QPushButton::clicked, this, [this] {
        Guarded::start([](std::shared_ptr<C> c) -> QCoro::Task<> { co_await c->gonder(); }(m_c));
    });

    auto *ilerleme = new QProgressBar(kart);
    ilerleme->setObjectName(QStringLiteral("gonderimIlerlemesi"));
    ilerleme->setRange(0, 100);
    ilerleme->setTextVisible(false);
    ilerleme->setFixedHeight(6);
    auto *ilerlemeMetni = KurumUi::text(QString(), 12, QFont::Medium, AppTheme::textGray(), kart);
    ilerlemeMetni->setObjectName(QStringLiteral("ilerlemeMetni"));
    col->addWidget(ilerleme);
    col->addWidget(ilerlemeMetni);

    const auto durumKoy = [this, gonder, saatIkonu, zamanMetni, temizle, zamanla, ilerleme, ilerlemeMetni] {
        const std::optional<QDateTime> &z = m_c->zamanlamaTarihi();
        saatIkonu->setPixmap(Icons::pixmap(MaterialIcon::accessTime, 18, z ? KurumUi::teal() : AppTheme::textLight(),
                                           devicePixelRatioF()));
        zamanMetni->setText(z ? QStringLiteral("Zamanlandı: ") + z->toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                              : QStringLiteral("Hemen gönder"));
        temizle->setVisible(z.has_value());
        zamanla->setText(z ? QStringLiteral("Değiştir") : QStringLiteral("Zamanla"));
        gonder->setText(z ? QStringLiteral("Zamanla") : QStringLiteral("Gönder"));
        gonder->setRestingIcon(Icons::icon(z ? MaterialIcon::accessTime : MaterialIcon::send, Qt::white));
        gonder->setBusy(m_c->gonderiliyor(), QStringLiteral("Gönderiliyor..."));
        const bool goster = m_c->gonderiliyor() || m_c->gonderimBitti();
        ilerleme->setVisible(goster);
        ilerlemeMetni->setVisible(goster && !m_c->ilerlemeMesaji().isEmpty());
        ilerleme->setValue(int(m_c->ilerlemeOrani() * 100 + 0.5));
        ilerlemeMetni->setText(m_c->ilerlemeMesaji());
    };
    m_c->zamanlamaTarihi.subscribe(kart, durumKoy);
    m_c->gonderiliyor.subscribe(kart, durumKoy);
    m_c->ilerlemeOrani.subscribe(kart, durumKoy);
    m_c->ilerlemeMesaji.subscribe(kart, durumKoy);
    m_c->gonderimBitti.subscribe(kart, durumKoy);
    durumKoy();
    return kart;
}

QWidget *KurumTopluBildirimView::dagilimKarti(QWidget *parent)
{
    QVBoxLayout *col = nullptr;
    auto *kart = KurumTopluBildirimView::kart(parent, &col);
    kart->setObjectName(QStringLiteral("aliciDagilimi"));
    QHBoxLayout *ust = kartBasligi(MaterialIcon::barChart, QStringLiteral("Alıcı Dağılımı"), kart, col);
    auto *donen = new ProgressSpinner(14, KurumUi::green(), kart);
    donen->setObjectName(QStringLiteral("aliciSpinner"));
    ust->addWidget(donen);
    const QList<std::tuple<QString, QString, IconGlyph>> satirlar{
        {QStringLiteral("ogrenci"), QStringLiteral("Öğrenci"), MaterialIcon::school},
        {QStringLiteral("veli"), QStringLiteral("Veli"), MaterialIcon::familyRestroom},
        {QStringLiteral("ogretmen"), QStringLiteral("Öğretmen"), MaterialIcon::person},
        {QStringLiteral("personel"), QStringLiteral("Personel"), MaterialIcon::badge},
        {QStringLiteral("danisman"), QStringLiteral("Danışman"), MaterialIcon::psychology}};
    QList<std::pair<QString, QLabel *>> degerler;
    for (const auto &[kod, etiket, ikon] : satirlar) {
        auto *row = new QHBoxLayout;
        auto *ik = new QLabel(kart);
        ik->setPixmap(Icons::pixmap(ikon, 18, AppTheme::textGray(), devicePixelRatioF()));
        row->addWidget(ik);
        row->addWidget(KurumUi::text(etiket, 13, QFont::Normal, AppTheme::textBody(), kart), 1);
        auto *d = KurumUi::text(QStringLiteral("0"), 13, QFont::DemiBold, AppTheme::textDark(), kart);
        d->setObjectName(QStringLiteral("dagilim_") + kod);
        row->addWidget(d);
        col->addLayout(row);
        degerler.append({kod, d});
    }
    auto *ayirici = new QFrame(kart);
    ayirici->setFrameShape(QFrame::HLine);
    ayirici->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::dividerColor())));
    col->addWidget(ayirici);
    auto *toplamKutusu = new DecoratedBox(KurumDesign::iconPlate(KurumUi::green(), 0.08, 10), kart);
    auto *toplamSatiri = new QHBoxLayout(toplamKutusu);
    toplamSatiri->setContentsMargins(10, 8, 10, 8);
    toplamSatiri->addWidget(KurumUi::text(QStringLiteral("Toplam Alıcı"), 13, QFont::DemiBold, KurumUi::green(), toplamKutusu), 1);
    auto *toplam = KurumUi::text(QStringLiteral("0"), 15, QFont::Bold, KurumUi::green(), toplamKutusu);
    toplam->setObjectName(QStringLiteral("dagilim_toplam"));
    toplamSatiri->addWidget(toplam);
    col->addWidget(toplamKutusu);
    const auto koy = [this, degerler, toplam, donen] {
        for (const auto &[kod, l] : degerler)
            l->setText(QString::number(m_c->aliciSayilari().value(kod)));
        toplam->setText(QString::number(m_c->aliciSayilari().value(QStringLiteral("toplam"))));
        donen->setVisible(m_c->aliciSayisiYukleniyor());
    };
    m_c->aliciSayilari.subscribe(kart, koy);
    m_c->aliciSayisiYukleniyor.subscribe(kart, koy);
    koy();
    return kart;
}

IconGlyph KurumTopluBildirimView::kanalIkonu(const QString &kanal)
{
    if (kanal == u"sms")
        return MaterialIcon::message;
    if (kanal == u"eposta")
        return MaterialIcon::drafts;
    if (kanal == u"tumu")
        return MaterialIcon::campaign;
    return MaterialIcon::notifications;
}

DecoratedBox *KurumTopluBildirimView::kart(QWidget *parent, QVBoxLayout **col)
{
    auto *k = new DecoratedBox(KurumDesign::card(true, 16), parent);
    auto *l = new QVBoxLayout(k);
    l->setContentsMargins(16, 14, 16, 16);
    l->setSpacing(8);
    *col = l;
    return k;
}

QHBoxLayout *KurumTopluBildirimView::kartBasligi(const IconGlyph &ikon, const QString &metin, QWidget *parent,
                                                 QVBoxLayout *col)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(KurumUi::iconPlate(ikon, KurumUi::green(), parent, 32));
    row->addWidget(KurumUi::text(metin, 15, QFont::DemiBold, AppTheme::textDark(), parent), 1);
    col->addLayout(row);
    return row;
}

QString KurumTopluBildirimView::onizlemeMetni(const QString &metin, const QString &kurumAdi, const QDateTime &an)
{
    QString t = metin.trimmed();
    t.replace(QStringLiteral("{ad_soyad}"), kOrnekAd);
    t.replace(QStringLiteral("{ad}"), kOrnekAd.section(u' ', 0, 0));
    t.replace(QStringLiteral("{kurum}"), kurumAdi);
    t.replace(QStringLiteral("{tarih}"), an.toString(QStringLiteral("yyyy-MM-dd")));
    t.replace(QStringLiteral("{saat}"), an.toString(QStringLiteral("HH:mm")));
    return t;
}

void KurumTopluBildirimView::onizle()
{
    if (m_c->mesajCtrl().trimmed().isEmpty()) {
        UserNotifier::warning(QStringLiteral("Önizleme"), QStringLiteral("Önce mesaj yazın"));
        return;
    }
    auto *d = new QDialog(window());
    d->setObjectName(QStringLiteral("onizlemeDialogu"));
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowTitle(QStringLiteral("Önizleme — ") + C::kanalAdi(m_c->gonderimKanali()));
    d->setMaximumWidth(440);
    auto *col = new QVBoxLayout(d);
    col->setContentsMargins(18, 16, 18, 16);
    auto *ust = new QHBoxLayout;
    ust->addWidget(KurumUi::iconPlate(KurumTopluBildirimView::kanalIkonu(m_c->gonderimKanali()), KurumUi::green(), d, 34));
    ust->addWidget(KurumUi::text(d->windowTitle(), 15, QFont::Bold, AppTheme::textDark(), d), 1);
    auto *kapat = new QToolButton(d);
    kapat->setText(QStringLiteral("×"));
    kapat->setToolTip(QStringLiteral("Kapat"));
    kapat->setAccessibleName(QStringLiteral("Kapat"));
    connect(kapat, &QToolButton::clicked, d, &QDialog::close);
    ust->addWidget(kapat);
    col->addLayout(ust);
    auto *kutu = new DecoratedBox(KurumDesign::iconPlate(KurumUi::green(), 0.07, 12), d);
    auto *kc = new QVBoxLayout(kutu);
    kc->setContentsMargins(14, 12, 14, 12);
    if (const QString b = m_c->baslikCtrl().trimmed(); !b.isEmpty()) {
        auto *bl = KurumUi::text(b, 14, QFont::Bold, AppTheme::textDark(), kutu);
        bl->setWordWrap(true);
        kc->addWidget(bl);
    }
    auto *ml = KurumUi::text(onizlemeMetni(m_c->mesajCtrl(), m_c->kurumAdi(), Clock::now()), 13, QFont::Normal,
                             AppTheme::textBody(), kutu);
    ml->setObjectName(QStringLiteral("onizlemeMesaji"));
    ml->setWordWrap(true);
    ml->setTextFormat(Qt::PlainText);
    kc->addWidget(ml);
    col->addWidget(kutu);
    auto *not_ = KurumUi::text(QStringLiteral("Örnek alıcı için kişiselleştirilmiş hâli gösteriliyor."), 11, QFont::Normal,
                               AppTheme::textGray(), d);
    QFont f = not_->font();
    f.setItalic(true);
    not_->setFont(f);
    col->addWidget(not_);
    col->addWidget(KurumUi::text(QStringLiteral("👥 %1 • %2 alıcı")
                                     .arg(C::hedefLabel(m_c->hedefKitle()))
                                     .arg(m_c->aliciSayilari().value(QStringLiteral("toplam"))),
                                 12, QFont::Medium, AppTheme::textGray(), d));
    d->open();
}

void KurumTopluBildirimView::sablonKaydetDialogu()
{
    Ofis::Form form;
    form.baslik = QStringLiteral("Şablon Olarak Kaydet");
    form.onay = QStringLiteral("Kaydet");
    const int uzunluk = int(m_c->mesajCtrl().size());
    form.ustMetin = [uzunluk](const Json &) { return QStringLiteral("Mesaj: %1 karakter").arg(uzunluk); };
    Ofis::Alan baslikAlani;
    baslikAlani.anahtar = QStringLiteral("baslik");
    baslikAlani.etiket = QStringLiteral("Başlık");
    baslikAlani.ipucu = QStringLiteral("Şablon başlığı");
    baslikAlani.baslangic = m_c->baslikCtrl();
    Ofis::Alan kategori;
    kategori.anahtar = QStringLiteral("kategori");
    kategori.etiket = QStringLiteral("Kategori");
    kategori.ipucu = QStringLiteral("Kategori (genel, etkinlik, ödeme...)");
    kategori.baslangic = QStringLiteral("genel");
    form.alanlar = {baslikAlani, kategori};
    const std::weak_ptr<Controller> zayif = m_c;
    auto *d = new OfisFormDialog(
        form,
        [zayif](Json govde) -> QCoro::Task<bool> {
            auto c = std::static_pointer_cast<C>(zayif.lock());
            if (!c)
                co_return false;
            co_return co_await c->ozelSablonEkle(json::stringAt(govde, "baslik").trimmed(),
                                                 json::stringAt(govde, "kategori").trimmed(),
                                                 c->mesajCtrl().trimmed());
        },
        window());
    d->setObjectName(QStringLiteral("sablonKaydetDialogu"));
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
}

void KurumTopluBildirimView::zamanlamaSec()
{
    const QDateTime simdi = Clock::now();
    const QDateTime ilk = m_c->zamanlamaTarihi().value_or(simdi.addSecs(3600));
    const QPointer<KurumTopluBildirimView> bu(this);
    DatePicker::pick(window(), {ilk.date(), simdi.date(), simdi.date().addDays(365)}, this,
                     [bu, ilk](std::optional<QDate> gun) {
                         if (!gun || !bu)
                             return;
                         auto *d = new QDialog(bu->window());
                         d->setObjectName(QStringLiteral("saatDialogu"));
                         d->setAttribute(Qt::WA_DeleteOnClose);
                         d->setWindowTitle(QStringLiteral("Saat Seçin"));
                         auto *col = new QVBoxLayout(d);
                         auto *saat = new TimePicker(QTime(ilk.time().hour(), ilk.time().minute()), d);
                         col->addWidget(saat);
                         auto *kutu = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
                         kutu->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Tamam"));
                         kutu->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Vazgeç"));
                         col->addWidget(kutu);
                         QObject::connect(kutu, &QDialogButtonBox::rejected, d, &QDialog::reject);
                         QObject::connect(kutu, &QDialogButtonBox::accepted, d, [bu, d, saat, g = *gun] {
                             if (bu)
                                 bu->m_c->zamanlamaTarihi =
                                     QDateTime(g, QTime(saat->time().hour(), saat->time().minute()));
                             d->accept();
                         });
                         d->open();
                     });
}
