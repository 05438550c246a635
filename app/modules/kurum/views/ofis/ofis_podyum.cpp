/*
 * Splits a ranking into podium rows and card rows, and draws the podium as tiles of stepped
 * heights. `ayir` puts the rows in standing order, `setRows` hands them to the card model, and the
 * model's callback turns a tile's position back into its place through `sira`. Both must keep to
 * the order second, first, third, or a row lands on the wrong step.
 */
#include "ofis_podyum.h"

#include "ofis_kart_listesi.h"
#include "ofis_kart_model.h"

#include "theme/app_colors.h"
#include "theme/app_theme.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

OfisPodyum::Ayrim OfisPodyum::ayir(const QList<Json> &satirlar, const QList<Json> &eslesenler, bool aramaVar)
{
    Ayrim a;
    // Rows A, B, C, D, E give the podium B, A, C and the cards D, E from 4. With exactly three
    // rows the cards are empty; with two, or during a search, the podium is empty.
    if (!aramaVar && satirlar.size() >= 3) {
        a.podyum = {satirlar[1], satirlar[0], satirlar[2]};
        a.kartlar = satirlar.mid(3);
        a.ilkSira = 4;
        return a;
    }
    a.kartlar = aramaVar ? eslesenler : satirlar;
    return a;
}

int OfisPodyum::sira(int konum)
{
    return konum == 0 ? 2 : konum == 1 ? 1 : 3;
}

OfisPodyum::OfisPodyum(Duzen duzen, QWidget *parent)
    : QWidget(parent)
    , m_duzen(std::move(duzen))
{
    setObjectName(QStringLiteral("podyum"));
    // A plain QWidget subclass paints its sheet's background and border only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    // The cards are drawn opaque over the page colour, so the block is of
    // that colour inside its tinted edge.
    setStyleSheet(QStringLiteral("#podyum { background: %1; border: 1px solid %2; border-radius: 14px; }")
                      .arg(AppTheme::css(AppTheme::backgroundColor()),
                           AppTheme::css(withOpacity(m_duzen.renk, 0.45))));
    auto *kolon = new QVBoxLayout(this);
    kolon->setContentsMargins(0, 10, 0, 4);
    kolon->setSpacing(0);
    m_baslik = new QLabel(this);
    m_baslik->setObjectName(QStringLiteral("podyumBasligi"));
    m_baslik->setContentsMargins(16, 0, 16, 0);
    m_baslik->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 700; color: %1; background: transparent;")
                                .arg(AppTheme::css(AppTheme::textDark())));
    kolon->addWidget(m_baslik);
    m_model = new OfisKartModel([](const Json &) { return Ofis::Kart{}; }, this);
    const int enUzun = *std::max_element(std::begin(m_duzen.boylar), std::end(m_duzen.boylar));
    // `konum` counts from 1 here, `sira` from 0. With the default heights the left tile is place
    // 2, 190 tall with 20 above it; the right one is 175 with 35, so each adds up to 210.
    m_model->setSirali([this, enUzun](const Json &r, int konum) {
        const int s = sira(konum - 1);
        Ofis::Kart k = m_duzen.kart ? m_duzen.kart(r, s) : Ofis::Kart{};
        // A step: the tile as tall as its place, the lower ones standing on
        // the same base line as the first.
        k.ortali = true;
        k.enAz = m_duzen.boylar[s - 1];
        k.ustBosluk = enUzun - k.enAz;
        return k;
    });
    m_liste = new OfisKartListesi(m_model, this);
    m_liste->setObjectName(QStringLiteral("podyumListesi"));
    m_liste->setIzgara(1);
    m_liste->setIzgaraEnFazla(3);
    m_liste->setIcerigeUyar(true);
    m_liste->setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    m_liste->viewport()->setAutoFillBackground(false);
    kolon->addWidget(m_liste);
    setVisible(false);
}

void OfisPodyum::setBaslik(const QString &metin)
{
    m_baslik->setText(metin);
}

void OfisPodyum::setRows(const QList<Json> &satirlar)
{
    setVisible(!satirlar.isEmpty());
    m_model->setRows(satirlar);
}

Json OfisPodyum::satir(int row) const
{
    return m_model->row(row);
}
