/*
 * Shows settings as rows, each with a switch and, by its kind, a text field or a choice box, and
 * groups the rows into titled cards. What the user does goes out through the `Gonderen` function
 * given at construction, while new values come in through `goster`. A row is redrawn from its
 * stored `m_satir`, with signals blocked where a redraw would look like the user's own act. The
 * cards are built again only when the titles, the row codes or their order change; otherwise the
 * existing rows are updated, so focus and typing aren't lost to a rebuild.
 */
#include "ofis_deger_satiri.h"
#include "ofis_parcalari.h"

#include "core/guarded.h"
#include "modules/kurum/views/kurum_ui.h"
#include "theme/app_theme.h"
#include "theme/kurum_design.h"
#include "widgets/decorated_box.h"
#include "widgets/icons/icon_label.h"
#include "widgets/themed_label.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Ofis;

namespace {
// Waits for a send whose answer isn't needed and drops the bool, which turns it into the plain
// task given to `Guarded::start`.
QCoro::Task<> degerGonder(QCoro::Task<bool> is)
{
    co_await std::move(is);
}

// An on/off switch: a track in the row's colour while on, grey while off,
// and a white knob at the end it is set to.
class DegerAnahtari : public QCheckBox
{
public:
    DegerAnahtari(const QColor &renk, QWidget *parent)
        : QCheckBox(parent)
        , m_renk(renk)
    {
        setFixedSize(44, 26);
    }

protected:
    // A check box normally takes clicks only on its indicator and text. This one paints itself and
    // has no text, so the whole area is made to count.
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // In the fixed 44 by 26 size the track is 40 by 22, starting at 2. The knob is then 18
        // across and its left edge is at 4 while off and at 22 while on, which leaves 2 of the
        // track around it at either end.
        const QRectF iz = QRectF(rect()).adjusted(2, 2, -2, -2);
        p.setPen(Qt::NoPen);
        const QColor zemin = isChecked() ? m_renk : withOpacity(AppTheme::textGray(), 0.35);
        p.setBrush(isEnabled() ? zemin : withOpacity(zemin, 0.5));
        p.drawRoundedRect(iz, iz.height() / 2, iz.height() / 2);
        const double d = iz.height() - 4;
        const double x = isChecked() ? iz.right() - 2 - d : iz.left() + 2;
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(x, iz.top() + 2, d, d));
        if (hasFocus()) {
            p.setPen(QPen(withOpacity(m_renk, 0.6), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), height() / 2.0, height() / 2.0);
        }
    }

private:
    QColor m_renk;
};

} // namespace

// Which parts the row has is settled here by `ikon`, `degerAltta` and `tur`; the others stay null,
// and `ciz` only refills those that exist. The labels start empty and get their words from the
// `ciz` call at the end.
OfisDegerSatiri::OfisDegerSatiri(DegerSatiri satir, Gonderen gonderen, QWidget *parent)
    : QWidget(parent)
    , m_satir(std::move(satir))
    , m_gonderen(std::move(gonderen))
{
    setObjectName(QStringLiteral("deger_") + m_satir.kod);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(m_satir.yanBosluk, 8, m_satir.yanBosluk, 8);
    row->setSpacing(12);
    if (!m_satir.ikon.isNull()) {
        m_ikon = new IconLabel(m_satir.ikon, 20, m_satir.renk, this);
        m_ikon->setObjectName(QStringLiteral("degerIkonu"));
        row->addWidget(m_ikon, 0, Qt::AlignTop);
    }
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    m_baslik = KurumUi::wrappedText(QString(), 14, 600, KurumUi::ink(), this);
    m_baslik->setObjectName(QStringLiteral("degerBasligi"));
    texts->addWidget(m_baslik);
    const QString kod = m_satir.kod;
    if (m_satir.degerAltta) {
        m_deger = KurumUi::text(QString(), 12, 600, m_satir.renk, this);
        m_deger->setObjectName(QStringLiteral("degerYazisi"));
        texts->addWidget(m_deger);
    }
    if (m_satir.tur == DegerTuru::metin) {
        m_metin = new QLineEdit(this);
        m_metin->setObjectName(QStringLiteral("degerMetni"));
        m_metin->setPlaceholderText(m_satir.ipucu);
        m_metin->setAccessibleName(m_satir.baslik);
        texts->addWidget(m_metin);
        // `textEdited` comes only from the user's typing, not from `setText`, so a redraw isn't
        // reported as input. The typed words are kept in `m_satir` so that a later `ciz` shows
        // them again, and nothing is sent until Return is pressed.
        connect(m_metin, &QLineEdit::textEdited, this, [this](const QString &t) {
            m_satir.yazilan = t;
            Q_EMIT yazildi(m_satir.kod, t);
        });
        connect(m_metin, &QLineEdit::returnPressed, this, [this] {
            Guarded::start(degerGonder(m_gonderen(m_satir.kod, true, m_metin->text())));
        });
    }
    row->addLayout(texts, 1);
    if (m_satir.tur == DegerTuru::secim) {
        m_secim = new QComboBox(this);
        m_secim->setObjectName(QStringLiteral("degerSecimi"));
        m_secim->setAccessibleName(m_satir.baslik);
        // `activated` comes only from the user's own choice. The text of the option is sent, not
        // its index, and with the switch as on, since the box shows only while the row is on.
        connect(m_secim, &QComboBox::activated, this, [this](int i) {
            Guarded::start(degerGonder(m_gonderen(m_satir.kod, true, m_secim->itemText(i))));
        });
        row->addWidget(m_secim, 0, Qt::AlignVCenter);
    }
    m_anahtar = new DegerAnahtari(m_satir.renk, this);
    m_anahtar->setObjectName(QStringLiteral("degerAnahtari"));
    m_anahtar->setAccessibleName(m_satir.baslik);
    m_anahtar->setCursor(Qt::PointingHandCursor);
    row->addWidget(m_anahtar, 0, Qt::AlignVCenter);
    connect(m_anahtar, &QCheckBox::toggled, this, [this](bool on) { Guarded::start(anahtarGonder(on)); });
    ciz();
}

// The new row replaces the stored one whole, its `yazilan` included, so words typed here last only
// if the caller puts them into the row it passes in. `yazildi` tells it of them.
void OfisDegerSatiri::goster(const DegerSatiri &satir)
{
    if (satir == m_satir)
        return;
    m_satir = satir;
    ciz();
}

void OfisDegerSatiri::ciz()
{
    // While the row is being built, a part to be shown is left to show with it.
    const DegerSatiri &s = m_satir;
    {
        // `setChecked` emits `toggled`, which would send the value just received back as if the
        // user had switched it.
        const QSignalBlocker quiet(m_anahtar);
        m_anahtar->setChecked(s.acik);
    }
    m_baslik->setText(s.baslik);
    ThemedLabel::setTextColor(m_baslik, s.kapaliSoluk && !s.acik ? KurumUi::muted() : KurumUi::ink());
    if (m_ikon) {
        m_ikon->setGlyph(s.ikon);
        m_ikon->setColor(s.acik ? s.renk : AppTheme::textGray());
    }
    if (m_deger) {
        m_deger->setText(s.deger);
        OfisParcalari::gorunurlukKoy(m_deger, s.acik && !s.deger.isEmpty());
    }
    if (m_secim) {
        // Refilling moves the current index several times; blocked, none of these steps reaches a
        // listener.
        const QSignalBlocker quiet(m_secim);
        m_secim->clear();
        m_secim->addItems(s.secenekler);
        m_secim->setCurrentText(s.deger);
        OfisParcalari::gorunurlukKoy(m_secim, s.acik && !s.secenekler.isEmpty());
    }
    if (m_metin) {
        // Words typed but not yet sent win over the stored value: with `deger` "10" and `yazilan`
        // "12" the field shows "12". An empty `yazilan` that is set still counts as typed. The
        // field is written only when it differs, because `setText` moves the cursor to the end.
        const QString t = s.yazilan.value_or(s.deger);
        if (m_metin->text() != t)
            m_metin->setText(t);
        OfisParcalari::gorunurlukKoy(m_metin, s.acik);
    }
}

// The switch has already moved on screen when this runs, but `m_satir` still holds the old state,
// which is what `once` keeps.
QCoro::Task<> OfisDegerSatiri::anahtarGonder(bool acik)
{
    // The row can be destroyed while the answer is awaited, for example when the cards are
    // rebuilt, so `this` is not used after the `co_await` except through `self`. `ciz` blocks the
    // switch's signal, so going back isn't sent as a new switch.
    QPointer<OfisDegerSatiri> self(this);
    const DegerSatiri once = m_satir;
    QCoro::Task<bool> is = m_gonderen(m_satir.kod, acik, std::nullopt);
    const bool ok = co_await std::move(is);
    // A refused switch shows its old state again.
    if (!ok && self) {
        self->m_satir = once;
        self->ciz();
    }
}

OfisDegerBolumleri::OfisDegerBolumleri(OfisDegerSatiri::Gonderen gonderen, QWidget *parent)
    : QWidget(parent)
    , m_gonderen(std::move(gonderen))
{
    m_kolon = new QVBoxLayout(this);
    m_kolon->setContentsMargins(0, 0, 0, 0);
}

// Row codes must differ across all groups, since `m_satirlar` keeps one row for each code.
void OfisDegerBolumleri::goster(const QList<DegerGrubu> &gruplar)
{
    // The shape is a flat list: a group "A" with rows x and y gives "#A", "x", "y". A row that
    // moves to another group changes it, a new value does not. The mark keeps a title from being
    // taken for a code.
    QStringList yapi;
    for (const DegerGrubu &g : gruplar) {
        yapi << QStringLiteral("#") + g.baslik;
        for (const DegerSatiri &r : g.satirlar)
            yapi << r.kod;
    }
    // The second test makes the first call build even for an empty list of groups, whose shape
    // equals the initial `m_yapi`.
    if (yapi != m_yapi || !m_kartlar) {
        m_yapi = yapi;
        kur(gruplar);
    }
    for (qsizetype i = 0; i < gruplar.size(); ++i) {
        int acik = 0;
        for (const DegerSatiri &r : gruplar[i].satirlar) {
            acik += r.acik ? 1 : 0;
            if (OfisDegerSatiri *s = m_satirlar.value(r.kod))
                s->goster(r);
        }
        // The badge tells how many rows are on out of all in the group, as in "2 / 3". A group
        // without a strip has a null entry here and is passed over.
        if (QLabel *rozet = m_rozetler.value(i))
            rozet->setText(QStringLiteral("%1 / %2").arg(acik).arg(gruplar[i].satirlar.size()));
    }
}

// Expects `m_yapi` to be set already by `goster`. The maps are cleared first because they point
// into the cards about to go.
void OfisDegerBolumleri::kur(const QList<DegerGrubu> &gruplar)
{
    m_satirlar.clear();
    m_rozetler.clear();
    if (m_kartlar) {
        // The old cards leave the screen at once but are deleted later, so a handler still running
        // in one of their rows can finish.
        m_kartlar->hide();
        m_kartlar->setParent(nullptr);
        m_kartlar->deleteLater();
    }
    m_kartlar = new QWidget(this);
    auto *col = new QVBoxLayout(m_kartlar);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(16);
    for (const DegerGrubu &g : gruplar) {
        auto *kart = new DecoratedBox(KurumDesign::card(true, 16), m_kartlar);
        kart->setObjectName(QStringLiteral("degerBolumu"));
        auto *kv = new QVBoxLayout(kart);
        // With a strip the card has no side or top margin, so the strip reaches its edges; the
        // rows below then rely on their own `yanBosluk` for the distance from the side.
        kv->setContentsMargins(g.serit ? 0 : 18, g.serit ? 0 : 14, g.serit ? 0 : 18, 10);
        kv->setSpacing(g.serit ? 0 : 6);
        QLabel *rozet = nullptr;
        if (g.serit) {
            auto *serit = new QWidget(kart);
            serit->setObjectName(QStringLiteral("degerSeridi"));
            serit->setAttribute(Qt::WA_StyledBackground);
            serit->setStyleSheet(QStringLiteral("#degerSeridi { background: %1; border-top-left-radius: 16px;"
                                                " border-top-right-radius: 16px; }")
                                     .arg(AppTheme::css(withOpacity(g.renk, 0.12))));
            auto *sr = new QHBoxLayout(serit);
            sr->setContentsMargins(16, 12, 16, 12);
            sr->setSpacing(10);
            if (!g.ikon.isNull())
                sr->addWidget(new IconLabel(g.ikon, 18, g.renk, serit));
            QLabel *ad = KurumUi::text(g.baslik, 15, 800, g.renk, serit);
            ad->setObjectName(QStringLiteral("degerGrubu"));
            sr->addWidget(ad, 1);
            rozet = KurumUi::text(QString(), 12, 700, Qt::white, serit);
            rozet->setObjectName(QStringLiteral("degerRozeti"));
            rozet->setStyleSheet(QStringLiteral("color: white; background: %1; border-radius: 10px; padding: 2px 10px;")
                                     .arg(AppTheme::css(g.renk)));
            sr->addWidget(rozet);
            kv->addWidget(serit);
        } else {
            QLabel *ad = KurumUi::text(g.baslik, 15, 800, g.renk, kart);
            ad->setObjectName(QStringLiteral("degerGrubu"));
            kv->addWidget(ad);
        }
        // Appended for every group, null included, so that an index in `m_rozetler` is also the
        // index of its group in `goster`.
        m_rozetler.append(rozet);
        for (const DegerSatiri &r : g.satirlar) {
            auto *s = new OfisDegerSatiri(r, m_gonderen, kart);
            // The row's signal is passed on as this widget's own, so a listener connects once and
            // isn't affected by rebuilds.
            connect(s, &OfisDegerSatiri::yazildi, this, &OfisDegerBolumleri::yazildi);
            kv->addWidget(s);
            m_satirlar.insert(r.kod, s);
        }
        col->addWidget(kart);
    }
    m_kolon->addWidget(m_kartlar);
}
