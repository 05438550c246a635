#include "kurum_ozellikler_view.h"

#include "profil_kodlari.h"

#include "core/guarded.h"
#include "modules/kurum/views/kurum_ui.h"
#include "modules/kurum/views/ofis/ofis_parcalari.h"
#include "theme/app_theme.h"
#include "theme/kurum_design.h"
#include "widgets/busy_button.h"
#include "widgets/decorated_box.h"
#include "widgets/icons/icon_label.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/role_color_scheme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
const QColor kVurgu = QColor::fromRgba(0xFF7AA340);

// The page's share ring: "<p>%" in its middle, green above 70 %, orange
// above 40 %, red otherwise.
class OranHalkasi : public QWidget
{
public:
    explicit OranHalkasi(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(76, 76);
    }
    void setOran(double oran)
    {
        m_oran = oran;
        update();
    }
    static QColor renk(double oran)
    {
        return oran > 0.7 ? QColor::fromRgba(0xFF43A047) : oran > 0.4 ? QColor::fromRgba(0xFFFB8C00)
                                                                      : QColor::fromRgba(0xFFE53935);
    }
    static QString metin(double oran) { return QString::number(int(oran * 100)) + u'%'; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(5, 5, -5, -5);
        const QColor c = renk(m_oran);
        p.setPen(QPen(withOpacity(c, 0.18), 8));
        p.drawEllipse(r);
        p.setPen(QPen(c, 8, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(r, 90 * 16, -int(360 * 16 * std::clamp(m_oran, 0.0, 1.0)));
        p.setPen(c);
        QFont f = font();
        f.setPixelSize(16);
        f.setWeight(QFont::ExtraBold);
        p.setFont(f);
        p.drawText(rect(), Qt::AlignCenter, metin(m_oran));
    }

private:
    double m_oran = 0;
};

QString anahtarStili(const QColor &renk)
{
    return QStringLiteral("QCheckBox::indicator { width: 40px; height: 22px; border-radius: 11px; background: %1; }"
                          " QCheckBox::indicator:checked { background: %2; }")
        .arg(AppTheme::css(withOpacity(AppTheme::textGray(), 0.35)), AppTheme::css(renk));
}

bool ayni(const KurumOzellikModel &a, const KurumOzellikModel &b)
{
    return a.ozellikAdi == b.ozellikAdi && a.ikon == b.ikon && a.veriTipi == b.veriTipi && a.secenekler == b.secenekler
           && a.deger == b.deger && a.aktif == b.aktif;
}
} // namespace

// One feature's row and the entry it shows.
struct KurumOzelliklerView::Satir
{
    QWidget *w = nullptr;
    IconLabel *ikon = nullptr;
    QLabel *ad = nullptr;
    QLabel *deger = nullptr;
    QComboBox *secim = nullptr;
    QLineEdit *metin = nullptr;
    QCheckBox *anahtar = nullptr;
    QColor renk;
    std::optional<KurumOzellikModel> son;
};

KurumOzelliklerView::KurumOzelliklerView(Yer yer, QWidget *parent)
    : QWidget(parent)
    , m_c(KurumOfisController::bulVeyaKaydet<KurumDetayController>())
    , m_yer(yer)
{
    const bool sayfa = yer == Yer::sayfa;
    setObjectName(sayfa ? QStringLiteral("kurumOzellikler") : QStringLiteral("ozelliklerSekmesi"));
    m_yigin = new QStackedWidget;
    m_yigin->addWidget(OfisParcalari::yukleniyor(m_yigin));

    auto *content = new QWidget;
    m_sutun = ProfilKodlari::govdeSutunu(content, sayfa, 800, 16);
    auto *col = static_cast<QVBoxLayout *>(m_sutun->layout());
    if (sayfa)
        ProfilKodlari::ustKart(m_sutun, MaterialIcon::tune, QStringLiteral("Özellikler & İmkânlar"))
            ->setText(QStringLiteral("Kurumunuzun sunduğu 20 temel özelliği yönetin"));

    // The status card.
    auto *durum = new DecoratedBox(KurumDesign::card(true, 16), m_sutun);
    durum->setObjectName(QStringLiteral("ozellikDurumu"));
    auto *dr = new QHBoxLayout(durum);
    dr->setContentsMargins(18, 16, 18, 16);
    dr->setSpacing(16);
    auto *metinler = new QVBoxLayout;
    metinler->setSpacing(6);
    m_durumMetni = KurumUi::text(QString(), 15, 800, KurumUi::ink(), durum);
    m_durumMetni->setObjectName(QStringLiteral("ozellikDurumMetni"));
    metinler->addWidget(m_durumMetni);
    if (sayfa) {
        m_halka = new OranHalkasi(durum);
        m_halka->setObjectName(QStringLiteral("ozellikHalkasi"));
        dr->addWidget(m_halka);
        QLabel *ipucu = KurumUi::text(QStringLiteral("Özelliklerinizi aktifleştirerek kurumunuzun profilini tamamlayın"), 13,
                                      400, KurumUi::muted(), durum);
        ipucu->setWordWrap(true);
        metinler->addWidget(ipucu);
    } else {
        m_durumSayi = KurumUi::text(QString(), 22, 800, Qt::white, durum);
        m_durumSayi->setObjectName(QStringLiteral("ozellikSayisi"));
        m_durumSayi->setAlignment(Qt::AlignCenter);
        m_durumSayi->setFixedSize(56, 56);
        m_durumSayi->setStyleSheet(m_durumSayi->styleSheet()
                                   + QStringLiteral("background: %1; border-radius: 14px;").arg(AppTheme::css(kVurgu)));
        dr->addWidget(m_durumSayi);
        m_durumCubugu = new QProgressBar(durum);
        m_durumCubugu->setObjectName(QStringLiteral("ozellikCubugu"));
        m_durumCubugu->setRange(0, 1000);
        m_durumCubugu->setTextVisible(false);
        m_durumCubugu->setFixedHeight(8);
        m_durumCubugu->setStyleSheet(QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 4px; }"
                                                    " QProgressBar::chunk { background: %2; border-radius: 4px; }")
                                         .arg(AppTheme::css(withOpacity(kVurgu, 0.15)), AppTheme::css(kVurgu)));
        metinler->addWidget(m_durumCubugu);
    }
    dr->addLayout(metinler, 1);
    col->addWidget(durum);

    m_bolumYeri = new QVBoxLayout;
    m_bolumYeri->setSpacing(16);
    col->addLayout(m_bolumYeri);

    m_kaydet = new BusyButton(Icons::icon(MaterialIcon::save, Qt::white),
                              sayfa ? QStringLiteral("Tüm Özellikleri Kaydet") : QStringLiteral("Özellikleri Kaydet"),
                              m_sutun);
    m_kaydet->setObjectName(QStringLiteral("ozellikleriKaydet"));
    m_kaydet->setSolidColor(RoleColorScheme::of(UserRole::kurum).primary, 50);
    col->addWidget(m_kaydet);
    col->addStretch(1);
    connect(m_kaydet, &QPushButton::clicked, this, [this] {
        if (m_c->kaydediliyor())
            return;
        Guarded::start(ProfilKodlari::yazimBaslat(m_c->ozelliklerTopluKaydet()));
    });
    const auto kilit = [this] { m_kaydet->setBusy(m_c->kaydediliyor(), ProfilKodlari::kKaydediliyor); };
    m_c->kaydediliyor.subscribe(m_kaydet, kilit);
    kilit();

    QScrollArea *scroll = plainScrollArea();
    scroll->setWidget(content);
    m_yigin->addWidget(scroll);
    KurumUi::hesapSayfasi(this, m_yigin, sayfa ? QStringLiteral("Kurum Özellikleri & İmkânlar") : QString());
    if (sayfa) {
        auto *yenile = new QShortcut(QKeySequence::Refresh, this);
        connect(yenile, &QShortcut::activated, this, [c = m_c] { Guarded::start(c->loadOzellikler()); });
    }

    m_c->ozellikler.subscribe(this, [this] { goster(); });
    m_c->kategoriOzellikleri.subscribe(this, [this] { goster(); });
    m_c->ozellikYukleniyor.subscribe(this, [this] { goster(); });
    goster();
}

KurumOzelliklerView::~KurumOzelliklerView()
{
    qDeleteAll(m_satirlar);
}

QWidget *KurumOzelliklerView::satir(const QString &kod) const
{
    const Satir *s = m_satirlar.value(kod);
    return s ? s->w : nullptr;
}

void KurumOzelliklerView::setGenis(bool genis)
{
    if (m_yer == Yer::sayfa)
        return;
    ProfilKodlari::yanlar(m_sutun, genis);
}

void KurumOzelliklerView::goster()
{
    const QList<KurumOzellikModel> &liste = m_c->ozellikler();
    m_yigin->setCurrentIndex(m_c->ozellikYukleniyor() && liste.isEmpty() ? 0 : 1);

    // The status: the tab counts what is in use, the page what is on.
    const int t = int(liste.size());
    int n = 0;
    for (const KurumOzellikModel &o : liste)
        n += (m_yer == Yer::sayfa ? o.aktif : o.isEnabled()) ? 1 : 0;
    const double oran = t > 0 ? double(n) / t : 0.0;
    if (m_yer == Yer::sayfa) {
        m_durumMetni->setText(QStringLiteral("%1 / %2 Özellik Aktif").arg(n).arg(t));
        static_cast<OranHalkasi *>(m_halka)->setOran(oran);
        m_halka->setToolTip(OranHalkasi::metin(oran));
        m_halka->setProperty("renk", OranHalkasi::renk(oran));
    } else {
        m_durumMetni->setText(QStringLiteral("%1 / %2 özellik aktif").arg(n).arg(t));
        m_durumSayi->setText(QString::number(n));
        m_durumCubugu->setValue(int(oran * 1000));
    }

    // The sections are made again only when the categories or codes change;
    // otherwise each row redraws only when its feature changed.
    QStringList yapi;
    for (const KurumDetayController::Kategori &k : m_c->kategoriOzellikleri()) {
        yapi << QStringLiteral("#") + k.first;
        for (const KurumOzellikModel &o : k.second)
            yapi << o.ozellikKodu;
    }
    if (yapi != m_yapi) {
        m_yapi = yapi;
        bolumleriKur();
    }
    for (const KurumDetayController::Kategori &k : m_c->kategoriOzellikleri()) {
        int a = 0;
        for (const KurumOzellikModel &g : k.second) {
            // The list's entry, else the grouping's.
            auto it = std::find_if(liste.begin(), liste.end(),
                                   [&g](const KurumOzellikModel &o) { return o.ozellikKodu == g.ozellikKodu; });
            const KurumOzellikModel &o = it != liste.end() ? *it : g;
            a += o.aktif ? 1 : 0;
            if (Satir *s = m_satirlar.value(o.ozellikKodu))
                satirKoy(*s, o);
        }
        if (QLabel *r = m_rozetler.value(k.first))
            r->setText(QStringLiteral("%1 / %2").arg(a).arg(k.second.size()));
    }
}

void KurumOzelliklerView::bolumleriKur()
{
    qDeleteAll(m_satirlar);
    m_satirlar.clear();
    m_rozetler.clear();
    if (m_bolumler) {
        m_bolumler->hide();
        m_bolumler->setParent(nullptr);
        m_bolumler->deleteLater();
    }
    m_bolumler = new QWidget(m_sutun);
    auto *col = new QVBoxLayout(m_bolumler);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(16);
    const bool sayfa = m_yer == Yer::sayfa;
    const KodTablosu &kat = ProfilKodlari::kategoriler();
    for (const KurumDetayController::Kategori &k : m_c->kategoriOzellikleri()) {
        const QColor renk = kat.renk(k.first);
        auto *kart = new DecoratedBox(KurumDesign::card(true, 16), m_bolumler);
        kart->setObjectName(QStringLiteral("ozellikBolumu"));
        auto *kv = new QVBoxLayout(kart);
        kv->setContentsMargins(sayfa ? 0 : 18, sayfa ? 0 : 14, sayfa ? 0 : 18, 10);
        kv->setSpacing(sayfa ? 0 : 6);
        if (sayfa) {
            auto *serit = new QWidget(kart);
            serit->setObjectName(QStringLiteral("kategoriSeridi"));
            serit->setAttribute(Qt::WA_StyledBackground);
            serit->setStyleSheet(QStringLiteral("#kategoriSeridi { background: %1; border-top-left-radius: 16px;"
                                                " border-top-right-radius: 16px; }")
                                     .arg(AppTheme::css(withOpacity(renk, 0.12))));
            auto *sr = new QHBoxLayout(serit);
            sr->setContentsMargins(16, 12, 16, 12);
            sr->setSpacing(10);
            sr->addWidget(new IconLabel(kat.ikon(k.first), 18, renk, serit));
            sr->addWidget(KurumUi::text(k.first, 15, 800, renk, serit), 1);
            QLabel *rozet = KurumUi::text(QString(), 12, 700, Qt::white, serit);
            rozet->setObjectName(QStringLiteral("kategoriRozeti"));
            rozet->setStyleSheet(rozet->styleSheet()
                                 + QStringLiteral("background: %1; border-radius: 10px; padding: 2px 10px;").arg(AppTheme::css(renk)));
            sr->addWidget(rozet);
            m_rozetler.insert(k.first, rozet);
            kv->addWidget(serit);
        } else {
            QLabel *ad = KurumUi::text(k.first, 15, 800, kVurgu, kart);
            ad->setObjectName(QStringLiteral("kategoriAdi"));
            kv->addWidget(ad);
        }
        for (const KurumOzellikModel &o : k.second) {
            Satir *s = satirKur(o, sayfa ? renk : kVurgu, kart);
            kv->addWidget(s->w);
            m_satirlar.insert(o.ozellikKodu, s);
        }
        col->addWidget(kart);
    }
    m_bolumYeri->addWidget(m_bolumler);
}

KurumOzelliklerView::Satir *KurumOzelliklerView::satirKur(const KurumOzellikModel &o, const QColor &renk, QWidget *parent)
{
    const bool sayfa = m_yer == Yer::sayfa;
    auto *s = new Satir;
    s->renk = renk;
    s->w = new QWidget(parent);
    s->w->setObjectName(QStringLiteral("ozellik_") + o.ozellikKodu);
    auto *row = new QHBoxLayout(s->w);
    row->setContentsMargins(sayfa ? 16 : 0, 8, sayfa ? 16 : 0, 8);
    row->setSpacing(12);
    if (sayfa) {
        s->ikon = new IconLabel(ProfilKodlari::ozellikIkonlari().ikon(o.ikon), 20, renk, s->w);
        s->ikon->setObjectName(QStringLiteral("ozellikIkonu"));
        row->addWidget(s->ikon, 0, Qt::AlignTop);
    }
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    s->ad = KurumUi::text(o.ozellikAdi, 14, 600, KurumUi::ink(), s->w);
    texts->addWidget(s->ad);
    const QString kod = o.ozellikKodu;
    if (sayfa && o.veriTipi == u"select") {
        s->deger = KurumUi::text(QString(), 12, 600, renk, s->w);
        s->deger->setObjectName(QStringLiteral("ozellikDegeri"));
        texts->addWidget(s->deger);
        s->secim = new QComboBox(s->w);
        s->secim->setObjectName(QStringLiteral("ozellikSecimi"));
        connect(s->secim, &QComboBox::activated, this, [this, kod, s](int i) {
            Guarded::start(ProfilKodlari::yazimBaslat(m_c->ozellikGuncelle(kod, true, s->secim->itemText(i))));
        });
    } else if (sayfa && o.veriTipi != u"boolean") {
        s->metin = new QLineEdit(s->w);
        s->metin->setObjectName(QStringLiteral("ozellikMetni"));
        s->metin->setPlaceholderText(QStringLiteral("Bilgi girin..."));
        texts->addWidget(s->metin);
        // What is typed is kept by the controller until it is sent.
        connect(s->metin, &QLineEdit::textEdited, this, [this, kod](const QString &t) {
            m_c->yazilanlar.update([&](QHash<QString, QString> &h) { h.insert(kod, t); });
        });
        connect(s->metin, &QLineEdit::returnPressed, this, [this, kod, s] {
            Guarded::start(ProfilKodlari::yazimBaslat(m_c->ozellikGuncelle(kod, true, s->metin->text())));
        });
    }
    row->addLayout(texts, 1);
    if (s->secim)
        row->addWidget(s->secim, 0, Qt::AlignVCenter);
    s->anahtar = new QCheckBox(s->w);
    s->anahtar->setObjectName(QStringLiteral("ozellikAnahtari"));
    s->anahtar->setAccessibleName(o.ozellikAdi);
    s->anahtar->setCursor(Qt::PointingHandCursor);
    s->anahtar->setStyleSheet(anahtarStili(renk));
    row->addWidget(s->anahtar, 0, Qt::AlignVCenter);
    QPointer<KurumOzelliklerView> self(this);
    connect(s->anahtar, &QCheckBox::toggled, this, [this, kod, self](bool on) {
        Guarded::start([](QPointer<KurumOzelliklerView> self, std::shared_ptr<KurumDetayController> c, QString kod,
                          bool on) -> QCoro::Task<> {
            const bool ok = co_await c->ozellikGuncelle(kod, on);
            // A refused switch shows its old state again.
            if (!ok && self) {
                if (Satir *s = self->m_satirlar.value(kod); s && s->son) {
                    const KurumOzellikModel eski = *s->son;
                    s->son.reset();
                    self->satirKoy(*s, eski);
                }
            }
        }(self, m_c, kod, on));
    });
    satirKoy(*s, o);
    return s;
}

void KurumOzelliklerView::satirKoy(Satir &s, const KurumOzellikModel &o)
{
    if (s.son && ayni(*s.son, o))
        return;
    s.son = o;
    const bool sayfa = m_yer == Yer::sayfa;
    {
        const QSignalBlocker quiet(s.anahtar);
        s.anahtar->setChecked(o.aktif);
    }
    s.ad->setText(o.ozellikAdi);
    if (sayfa) {
        s.ikon->setGlyph(ProfilKodlari::ozellikIkonlari().ikon(o.ikon));
        s.ikon->setColor(o.aktif ? s.renk : AppTheme::textGray());
        const bool soluk = !o.aktif && o.veriTipi == u"boolean";
        s.ad->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 600; color: %1;")
                                .arg(AppTheme::css(soluk ? KurumUi::muted() : KurumUi::ink())));
    }
    if (s.deger) {
        const QString d = o.deger.value_or(QString());
        s.deger->setText(d);
        s.deger->setVisible(o.aktif && !d.isEmpty());
    }
    if (s.secim) {
        const QSignalBlocker quiet(s.secim);
        s.secim->clear();
        if (o.secenekler)
            s.secim->addItems(*o.secenekler);
        s.secim->setCurrentText(o.deger.value_or(QString()));
        s.secim->setVisible(o.aktif && o.secenekler && !o.secenekler->isEmpty());
    }
    if (s.metin) {
        const QHash<QString, QString> &y = m_c->yazilanlar();
        const QString t = y.contains(o.ozellikKodu) ? y.value(o.ozellikKodu) : o.deger.value_or(QString());
        if (s.metin->text() != t)
            s.metin->setText(t);
        s.metin->setVisible(o.aktif);
    }
}
