/*
 * Shows options as clickable chips under a header with a count, a clear button and an open/close
 * arrow, with a search box when the list is long. State lives in m_secili, m_arama and m_acik; the
 * methods that change it then call ciz, which rebuilds the chips from scratch. sec and temizle
 * also pass the new selection to the owner's callback, while opening, closing and searching do
 * not.
 */
#include "coklu_secim.h"

#include "widgets/flow_layout.h"

#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/presentation/pages/bep/adimlar/adim_alanlari.h"
#include "modules/bep/presentation/widgets/bep_ikon.h"
#include "modules/bep/presentation/widgets/bep_ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace bep {

CokluSecim::CokluSecim(const QString &baslik,
                       const IconGlyph &ikon,
                       const QString &aramaIpucu,
                       const QList<AmacSecenegi> &secenekler,
                       QStringList secili,
                       std::function<void(const QStringList &)> degisti,
                       QWidget *parent)
    : QWidget(parent)
    , m_secenekler(secenekler)
    , m_secili(std::move(secili))
    , m_degisti(std::move(degisti))
{
    setObjectName(u"cokluSecim_"_s + baslik);
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(12, 10, 12, 10);
    col->setSpacing(8);
    auto *ust = new QHBoxLayout;
    auto *kutu = new ui::Rozet(
        28,
        [] {
            // Both stops carry the same colour, so the badge gets a flat 10% navy tint although it
            // is passed as a gradient.
            QLinearGradient g(0, 0, 1, 1);
            g.setCoordinateMode(QGradient::ObjectBoundingMode);
            QColor c = AppColors::primaryNavy();
            c.setAlphaF(0.1f);
            g.setColorAt(0, c);
            g.setColorAt(1, c);
            return g;
        },
        ikon);
    kutu->setIkonRengi(AppColors::primaryNavy());
    ust->addWidget(kutu);
    ust->addWidget(ui::etiket(baslik, 14, 700, AppColors::koyuMetin(), true), 1);
    m_sayi = ui::etiket({}, 11, 700, Qt::white);
    m_sayi->setObjectName(u"seciliSayisi"_s);
    m_sayi->setStyleSheet(
        u"background:%1;border-radius:9px;padding:2px 8px;"_s.arg(AppColors::primaryNavy().name()));
    ust->addWidget(m_sayi);
    auto *temizle = new ui::IkonButon(
        MaterialIcon::close, u"Temizle"_s, [] { return AppColors::ikincilMetin(); }, 26);
    temizle->setObjectName(u"temizleButonu"_s);
    connect(temizle, &QAbstractButton::clicked, this, &CokluSecim::temizle);
    m_temizle = temizle;
    ust->addWidget(temizle);
    auto *ok = new ui::IkonButon(
        MaterialIcon::expandMore, u"Aç / kapat"_s, [] { return AppColors::ikincilMetin(); }, 28);
    ok->setObjectName(u"acKapat"_s);
    connect(ok, &QAbstractButton::clicked, this, [this] { setAcik(!m_acik); });
    m_ok = ok;
    ust->addWidget(ok);
    col->addLayout(ust);
    m_aramaAlani = new QLineEdit;
    m_aramaAlani->setObjectName(u"secenekArama"_s);
    m_aramaAlani->setPlaceholderText(aramaIpucu);
    m_aramaAlani->addAction(Icons::icon(MaterialIcon::search, AppColors::sonukMetin()),
                            QLineEdit::LeadingPosition);
    m_aramaAlani->setStyleSheet(adim::girdiStili());
    connect(m_aramaAlani, &QLineEdit::textChanged, this, &CokluSecim::setArama);
    col->addWidget(m_aramaAlani);
    m_eslesmeYok = ui::etiket(u"Eşleşen seçenek yok"_s, 12, 400, AppColors::sonukMetin());
    col->addWidget(m_eslesmeYok);
    m_chipler = new FlowLayout(nullptr, 6, 6);
    col->addLayout(m_chipler);
    // In compact mode acik() is true whatever m_acik holds, so the arrow would have nothing to
    // toggle.
    ok->setVisible(!kompakt());
    // Has to come last: ciz touches the count, both buttons, the search box, the chip layout and
    // the no-match label, which must exist by then.
    ciz();
}

void CokluSecim::setAcik(bool acik)
{
    m_acik = acik;
    ciz();
}

// Serves both typing and calls from code. When the text comes from code, setText emits textChanged
// and enters this method again; the comparison then finds equal texts and ends the loop.
void CokluSecim::setArama(const QString &metin)
{
    m_arama = metin;
    if (m_aramaAlani->text() != metin)
        m_aramaAlani->setText(metin);
    ciz();
}

// Toggles one code. A new code goes to the end, so the list keeps the order of picking: with A and
// B chosen, picking A twice gives B, A.
void CokluSecim::sec(const QString &kod)
{
    if (m_secili.contains(kod))
        m_secili.removeAll(kod);
    else
        m_secili.append(kod);
    ciz();
    // The callback runs after the redraw, so an owner that reads the widget from it sees chips
    // that match the new selection.
    m_degisti(m_secili);
}

void CokluSecim::temizle()
{
    m_secili.clear();
    ciz();
    m_degisti(m_secili);
}

// Reads the labels from the chips in the layout, not from the option list, so the result reflects
// the last ciz, with its search and open state applied.
QStringList CokluSecim::gorunenler() const
{
    QStringList s;
    for (int i = 0; i < m_chipler->count(); ++i)
        if (auto *c = qobject_cast<QAbstractButton *>(m_chipler->itemAt(i)->widget()))
            s.append(c->text());
    return s;
}

void CokluSecim::ciz()
{
    const bool acikMi = acik();
    m_sayi->setVisible(!m_secili.isEmpty());
    m_sayi->setText(QString::number(m_secili.size()) + u" seçili");
    m_temizle->setVisible(!m_secili.isEmpty());
    static_cast<ui::IkonButon *>(m_ok)->setIkon(m_acik ? MaterialIcon::expandLess
                                                       : MaterialIcon::expandMore);
    // A compact list has no search box, since its few options are shown together.
    m_aramaAlani->setVisible(acikMi && !kompakt());
    m_chipler->clear();
    // Spaces around the query are dropped and both sides are lowercased, so a query of blanks
    // counts as no filter.
    const QString aranan = m_arama.trimmed().toLower();
    int gosterilen = 0;
    for (const AmacSecenegi &s : m_secenekler) {
        const bool secili = m_secili.contains(s.kod);
        // The open list skips options whose label lacks the query; the closed one skips those not
        // selected and ignores the query. With 12 options and 2 of them selected, the closed list
        // shows 2 chips.
        if (acikMi ? (!aranan.isEmpty() && !s.etiket.toLower().contains(aranan)) : !secili)
            continue;
        const QColor p = AppColors::primaryNavy();
        auto *chip = new ui::Chip(
            s.etiket,
            secili ? MaterialIcon::check : MaterialIcon::add,
            secili ? ui::Chip::Stil{Qt::white, p, p, true, 12, 14}
                   : ui::Chip::Stil{
                       AppColors::koyuMetin(), Qt::white, AppColors::kartKenari(), false, 12, 14});
        chip->setCursor(Qt::PointingHandCursor);
        chip->setObjectName(u"secenek_"_s + s.kod);
        // The code is captured by value because s refers to the loop's element, while the chip's
        // handler runs later.
        connect(chip, &QAbstractButton::clicked, this, [this, kod = s.kod] { sec(kod); });
        m_chipler->addWidget(chip);
        ++gosterilen;
    }
    // Stays hidden while the list is closed, where having no chips just means that nothing is
    // selected.
    m_eslesmeYok->setVisible(acikMi && gosterilen == 0);
    update();
}

void CokluSecim::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor kenar = AppColors::primaryNavy();
    kenar.setAlphaF(0.4f);
    p.setPen(QPen(m_secili.isEmpty() ? AppColors::kartKenari() : kenar, 1));
    p.setBrush(Qt::white);
    // The half-pixel inset centres the 1 px pen on the pixel grid, which keeps the border sharp
    // and inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

} // namespace bep
