#include "ofis_liste_dialog.h"

#include "ofis_form_dialog.h"
#include "ofis_parcalari.h"
#include "ofis_sayfa_view.h"

#include "core/guarded.h"
#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "modules/kurum/models/ofis/ofis_secim.h"
#include "theme/app_theme.h"
#include "widgets/busy_button.h"
#include "widgets/icons/icons.h"
#include "widgets/role_color_scheme.h"
#include "widgets/wrap_label.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The band the title stands on: a gradient with rounded top corners.
class ListeBandi : public QWidget
{
public:
    ListeBandi(QColor bas, QColor son, QWidget *parent)
        : QWidget(parent)
        , m_bas(bas)
        , m_son(son.isValid() ? son : bas.lighter(130))
    {
        setObjectName(QStringLiteral("listeBandi"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(rect().topLeft(), rect().topRight());
        g.setColorAt(0, m_bas);
        g.setColorAt(1, m_son);
        p.fillRect(rect(), g);
    }

private:
    QColor m_bas;
    QColor m_son;
};

QCoro::Task<> atamayiGonder(QPointer<OfisListeDialog> d, std::function<QCoro::Task<bool>(QList<qint64>)> onay,
                            QList<qint64> ids)
{
    QCoro::Task<bool> is = onay(std::move(ids));
    const bool ok = co_await std::move(is);
    if (!d)
        co_return;
    if (ok)
        d->accept();
    else
        d->onayDugmesi()->setBusy(false);
}
} // namespace

OfisListeDialog::OfisListeDialog(std::shared_ptr<KurumListeController> c, Ofis::Sayfa sayfa, Duzen duzen,
                                 QWidget *parent)
    : QDialog(parent)
    , m_duzen(std::move(duzen))
{
    setObjectName(QStringLiteral("ofisListeDialog"));
    setWindowTitle(m_duzen.baslik);
    setModal(!m_duzen.disaTiklayincaKapanir);
    // The cards stand on the page's light background, as on a page.
    setStyleSheet(QStringLiteral("#ofisListeDialog { background: %1; }").arg(AppTheme::css(AppTheme::backgroundColor())));
    const QColor birincil = RoleColorScheme::of(UserRole::kurum).primary;
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 12);
    col->setSpacing(10);

    ustKur(col, birincil);
    ustDugmeleriKur(col, birincil);
    sayfa.cerceve = false;
    const QString liste = sayfa.liste;
    const std::shared_ptr<KurumListeController> kaynak = c;
    m_liste = liste;
    m_kaynak = kaynak;
    QHBoxLayout *secimSatiri = nullptr;
    if (m_duzen.secimMetni) {
        // The bar of the ticks over the list, its page's own bar left out.
        sayfa.secimCubugu = false;
        secimSatiri = secimSatiriKur(col);
    }
    m_sayfa = new OfisSayfaView(std::move(c), std::move(sayfa), this);
    if (secimSatiri)
        secimDugmeleriKur(secimSatiri, birincil, kaynak, liste);
    isaretleriBagla(kaynak, liste);
    // The dialog draws the background.
    m_sayfa->setStyleSheet(QStringLiteral("#ofisSayfasi { background: transparent; }"));
    col->addWidget(m_sayfa, 1);
    altSatirKur(col, birincil);
    int pencere = parent ? parent->window()->width() : m_duzen.genislik + 32;
    const int w = OfisFormDialog::genislik(m_duzen.genislik, pencere);
    const int pencereBoyu = parent ? parent->window()->height() : m_duzen.enFazlaYukseklik;
    resize(w, std::max(200, std::min(m_duzen.enFazlaYukseklik, pencereBoyu - 32)));
    setMaximumHeight(m_duzen.enFazlaYukseklik);
    if (m_duzen.disaTiklayincaKapanir)
        qApp->installEventFilter(this);
}

void OfisListeDialog::ustKur(QVBoxLayout *col, const QColor &birincil)
{
    auto *baslik = new WrapLabel(m_duzen.baslik);
    baslik->setObjectName(QStringLiteral("listeBasligi"));
    auto *ikon = new QLabel;
    ikon->setFixedSize(40, 40);
    ikon->setAlignment(Qt::AlignCenter);
    const bool bantli = m_duzen.bant.isValid();
    QWidget *ust = bantli ? new ListeBandi(m_duzen.bant, m_duzen.bantIkinci, this) : new QWidget(this);
    auto *ustSatir = new QHBoxLayout(ust);
    ustSatir->setContentsMargins(20, bantli ? 16 : 18, bantli ? 12 : 20, bantli ? 16 : 4);
    ustSatir->setSpacing(12);
    ikon->setParent(ust);
    baslik->setParent(ust);
    const QColor ikonRengi = bantli ? QColor(Qt::white) : birincil;
    ikon->setPixmap(Icons::icon(m_duzen.ikon, ikonRengi).pixmap(22, 22));
    ikon->setStyleSheet(QStringLiteral("background: %1; border-radius: 12px;")
                            .arg(AppTheme::css(withOpacity(ikonRengi, bantli ? 0.2 : 0.12))));
    baslik->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 700; color: %1;")
                              .arg(AppTheme::css(bantli ? QColor(Qt::white) : AppTheme::textDark())));
    ustSatir->addWidget(ikon);
    if (m_duzen.altBaslik.isEmpty()) {
        ustSatir->addWidget(baslik, 1);
    } else {
        // The title on one line cut short, its line under it.
        auto *basliklar = new QVBoxLayout;
        basliklar->setSpacing(2);
        baslik->setWordWrap(false);
        baslik->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        basliklar->addWidget(baslik);
        auto *alt = new QLabel(m_duzen.altBaslik, ust);
        alt->setObjectName(QStringLiteral("listeAltBasligi"));
        alt->setStyleSheet(QStringLiteral("font-size: 13px; color: %1;")
                               .arg(AppTheme::css(bantli ? withOpacity(Qt::white, 0.85) : AppTheme::textGray())));
        basliklar->addWidget(alt);
        ustSatir->addLayout(basliklar, 1);
    }
    if (bantli) {
        auto *kapat = new QToolButton(ust);
        kapat->setObjectName(QStringLiteral("kapatDugmesi"));
        kapat->setIcon(Icons::icon(MaterialIcon::close, Qt::white));
        kapat->setIconSize(QSize(22, 22));
        kapat->setAutoRaise(true);
        kapat->setToolTip(QStringLiteral("Kapat"));
        kapat->setAccessibleName(QStringLiteral("Kapat"));
        kapat->setCursor(Qt::PointingHandCursor);
        connect(kapat, &QToolButton::clicked, this, &QDialog::reject);
        ustSatir->addWidget(kapat);
    }
    col->addWidget(ust);
}

void OfisListeDialog::ustDugmeleriKur(QVBoxLayout *col, const QColor &birincil)
{
    for (const Dugme &b : std::as_const(m_duzen.ustDugmeler)) {
        auto *dugme = new QPushButton(Icons::icon(b.ikon, birincil), b.etiket, this);
        dugme->setObjectName(QStringLiteral("ustDugme_") + b.etiket);
        dugme->setCursor(Qt::PointingHandCursor);
        dugme->setAutoDefault(false);
        dugme->setMinimumHeight(40);
        dugme->setStyleSheet(OfisParcalari::cizgiliDugmeStili(birincil, 14));
        const auto calistir = b.calistir;
        connect(dugme, &QPushButton::clicked, this, [this, calistir] {
            if (calistir)
                calistir(*this);
        });
        auto *satir = new QHBoxLayout;
        satir->setContentsMargins(16, 0, 16, 0);
        satir->addWidget(dugme);
        col->addLayout(satir);
    }
}

QHBoxLayout *OfisListeDialog::secimSatiriKur(QVBoxLayout *col)
{
    auto *secimSatiri = new QHBoxLayout;
    secimSatiri->setContentsMargins(20, 0, 16, 0);
    m_secimYazisi = new QLabel(this);
    m_secimYazisi->setObjectName(QStringLiteral("secimYazisi"));
    m_secimYazisi->setStyleSheet(QStringLiteral("font-size: 13px; font-weight: 600; color: %1;")
                                     .arg(AppTheme::css(AppTheme::textDark())));
    secimSatiri->addWidget(m_secimYazisi, 1);
    col->addLayout(secimSatiri);
    return secimSatiri;
}

void OfisListeDialog::secimDugmeleriKur(QHBoxLayout *secimSatiri, const QColor &birincil,
                                        const std::shared_ptr<KurumListeController> &kaynak, const QString &liste)
{
    OfisSecim *secim = m_sayfa->isaretliler();
    for (const auto &[etiket, hepsi] : {std::pair{m_duzen.hepsi, true}, std::pair{m_duzen.hicbiri, false}}) {
        auto *b = new QPushButton(etiket, this);
        b->setObjectName(hepsi ? QStringLiteral("secimHepsi") : QStringLiteral("secimHicbiri"));
        b->setFlat(true);
        b->setAutoDefault(false);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral("QPushButton { color: %1; font-weight: 600; border: none; padding: 4px 10px; }")
                             .arg(AppTheme::css(birincil)));
        connect(b, &QPushButton::clicked, this, [this, secim, hepsi = hepsi] {
            if (!secim)
                return;
            if (!hepsi) {
                secim->temizle();
                return;
            }
            QList<qint64> ids;
            for (const Json &r : m_kaynak->liste(m_liste)())
                ids.append(Ofis::satirId(r));
            secim->hepsiniSec(ids);
        });
        secimSatiri->addWidget(b);
    }
    if (secim)
        connect(secim, &OfisSecim::degisti, this, &OfisListeDialog::guncelle);
    kaynak->liste(liste).subscribe(this, [this] { guncelle(); });
}

void OfisListeDialog::isaretleriBagla(const std::shared_ptr<KurumListeController> &kaynak, const QString &liste)
{
    if (OfisSecim *secim = m_sayfa->isaretliler(); secim && !m_duzen.tikGonder && m_duzen.isaretli) {
        kaynak->liste(liste).subscribe(this, [this, kaynak, liste] { isaretleriKoy(kaynak->liste(liste)()); });
        isaretleriKoy(kaynak->liste(liste)());
    }
    if (OfisSecim *secim = m_sayfa->isaretliler(); secim && m_duzen.tikGonder) {
        connect(secim, &OfisSecim::isaretlendi, this, [this](qint64 id, bool secili) {
            if (!m_sessiz)
                Guarded::start(tikla(id, secili));
        });
        if (m_duzen.isaretli) {
            kaynak->liste(liste).subscribe(this, [this, kaynak, liste] { isaretleriKoy(kaynak->liste(liste)()); });
            isaretleriKoy(kaynak->liste(liste)());
        }
    }
}

void OfisListeDialog::altSatirKur(QVBoxLayout *col, const QColor &birincil)
{
    auto *altSatir = new QHBoxLayout;
    altSatir->setContentsMargins(16, 0, 16, 0);
    altSatir->addStretch(1);
    if (!m_duzen.kapat.isEmpty()) {
        auto *kapat = new QPushButton(m_duzen.kapat, this);
        kapat->setObjectName(QStringLiteral("kapat"));
        kapat->setFlat(true);
        kapat->setAutoDefault(false);
        connect(kapat, &QPushButton::clicked, this, &QDialog::reject);
        altSatir->addWidget(kapat);
    }
    if (!m_duzen.ikinci.etiket.isEmpty()) {
        const QColor renk = m_duzen.ikinciRenk.isValid() ? m_duzen.ikinciRenk : birincil;
        auto *ikinci = new QPushButton(Icons::icon(m_duzen.ikinci.ikon, renk), m_duzen.ikinci.etiket, this);
        ikinci->setObjectName(QStringLiteral("ikinciDugme"));
        ikinci->setAutoDefault(false);
        ikinci->setCursor(Qt::PointingHandCursor);
        ikinci->setMinimumHeight(40);
        ikinci->setStyleSheet(OfisParcalari::cizgiliDugmeStili(renk, 14));
        connect(ikinci, &QPushButton::clicked, this, [this] {
            const auto calistir = m_duzen.ikinci.calistir;
            accept();
            if (calistir)
                calistir(*this);
        });
        altSatir->addWidget(ikinci);
    }
    if (m_duzen.onay) {
        m_onay = new BusyButton(Icons::icon(m_duzen.onayIkonu, Qt::white), QString(), this);
        m_onay->setObjectName(QStringLiteral("onayDugmesi"));
        connect(m_onay, &QPushButton::clicked, this, &OfisListeDialog::onayla);
        if (OfisSecim *secim = m_sayfa->isaretliler())
            connect(secim, &OfisSecim::degisti, this, &OfisListeDialog::guncelle);
        altSatir->addWidget(m_onay);
        guncelle();
    }
    if (!m_onay)
        guncelle();
    if (altSatir->count() > 1)
        col->addLayout(altSatir);
    else
        delete altSatir;
}

bool OfisListeDialog::eventFilter(QObject *o, QEvent *e)
{
    const QEvent::Type t = e->type();
    if (!isVisible() || (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick && t != QEvent::Wheel))
        return QDialog::eventFilter(o, e);
    // Widgets only: the window the press came through sends it on to one.
    auto *w = qobject_cast<QWidget *>(o);
    if (!w)
        return false;
    // Its own popups (a menu, a list's choices) are its own.
    for (QWidget *p = w; p; p = p->parentWidget())
        if (p == this)
            return false;
    if (t == QEvent::MouseButtonPress)
        reject();
    return true;
}

OfisListeDialog *OfisListeDialog::ac(std::shared_ptr<KurumListeController> c, Ofis::Sayfa sayfa, Duzen duzen,
                                     QWidget *pencere)
{
    auto *d = new OfisListeDialog(std::move(c), std::move(sayfa), std::move(duzen), pencere ? pencere->window() : nullptr);
    d->setAttribute(Qt::WA_DeleteOnClose);
    if (d->m_duzen.disaTiklayincaKapanir) {
        d->show();
    } else {
        d->open();
    }
    return d;
}

OfisListeDialog *OfisListeDialog::yuklenenleAc(KurumListeController &c, Ofis::Sayfa sayfa, Duzen duzen, QWidget *pencere)
{
    sayfa.yukle = [](KurumListeController &) -> QCoro::Task<> { co_return; };
    sayfa.yukleniyor = [](const KurumListeController &) { return false; };
    return ac(std::static_pointer_cast<KurumListeController>(c.shared_from_this()), std::move(sayfa), std::move(duzen),
              pencere);
}

void OfisListeDialog::guncelle()
{
    const OfisSecim *secim = m_sayfa->isaretliler();
    const qsizetype n = secim ? secim->sayi() : 0;
    if (m_secimYazisi)
        m_secimYazisi->setText(m_duzen.secimMetni(n, m_kaynak->liste(m_liste)().size()));
    if (!m_onay)
        return;
    const QString metin = m_duzen.onayMetni ? m_duzen.onayMetni(n) : QString::number(n);
    if (m_onay->isBusy())
        m_onay->setBusyText(metin);
    else
        m_onay->setText(metin);
    const bool acik = n > 0 || m_onay->isBusy();
    if (acik != m_onay->isEnabled() || !m_onayBoyandi) {
        // The solid button looks the same when disabled: nothing to confirm dims it.
        const QColor birincil = m_duzen.onayRenk.isValid() ? m_duzen.onayRenk : RoleColorScheme::of(UserRole::kurum).primary;
        m_onay->setSolidColor(acik ? birincil : withOpacity(birincil, 0.4), 40);
        m_onayBoyandi = true;
    }
    m_onay->setEnabled(acik);
}

void OfisListeDialog::isaretleriKoy(const QList<Json> &satirlar)
{
    OfisSecim *secim = m_sayfa->isaretliler();
    m_sessiz = true;
    for (const Json &r : satirlar)
        secim->sec(Ofis::satirId(r), m_duzen.isaretli(r));
    m_sessiz = false;
}

QCoro::Task<> OfisListeDialog::tikla(qint64 id, bool secili)
{
    QPointer<OfisListeDialog> self(this);
    const auto geriAl = [this, id, secili] {
        m_sessiz = true;
        m_sayfa->isaretliler()->sec(id, !secili);
        m_sessiz = false;
    };
    if (m_gidiyor) {
        geriAl();
        co_return;
    }
    m_gidiyor = true;
    m_sayfa->setEnabled(false);
    QCoro::Task<bool> is = m_duzen.tikGonder(id, secili);
    const bool ok = co_await std::move(is);
    if (!self)
        co_return;
    if (ok) {
        accept();
        co_return;
    }
    geriAl();
    m_gidiyor = false;
    m_sayfa->setEnabled(true);
}

void OfisListeDialog::onayla()
{
    const OfisSecim *secim = m_sayfa->isaretliler();
    if (!m_onay || m_onay->isBusy() || !secim || secim->sayi() == 0)
        return;
    m_onay->setBusy(true);
    Guarded::start(atamayiGonder(QPointer<OfisListeDialog>(this), m_duzen.onay, secim->secilenler()));
}
