/*
 * Puts a form panel into a bottom sheet and ties the sheet's closing to the panel's send. The
 * constructor stacks handle, title and panel, then reworks the panel's button row so that "İptal"
 * comes first. Fields, input and sending stay with `m_panel`: the sheet passes Enter on to its
 * `onayla` and closes on its `gonderildi`. Opening and height both read the panel's state, so they
 * depend on the scroll area that the dialog placement gives it.
 */
#include "ofis_form_tabakasi.h"
#include "ofis_parcalari.h"

#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/busy_button.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Ofis;

OfisFormTabakasi::OfisFormTabakasi(QWidget *window, Form form, OfisFormPaneli::Gonderen gonderen)
    : BottomSheet(window, 640, 110)
{
    setObjectName(QStringLiteral("ofisFormTabakasi"));
    // The base is named because this class's own `panel()` hides it and returns `m_panel`, which
    // is still null here.
    BottomSheet::panel()->setObjectName(QStringLiteral("formTabakasiPaneli"));
    BottomSheet::panel()->setStyleSheet(QStringLiteral("#formTabakasiPaneli { background: %1; border-top-left-radius: 20px;"
                                                       " border-top-right-radius: 20px; }")
                                            .arg(AppTheme::css(AppTheme::cardColor())));
    auto *col = new QVBoxLayout(BottomSheet::panel());
    col->setContentsMargins(20, 10, 20, 16);
    col->setSpacing(12);
    auto *tutamac = new QWidget(BottomSheet::panel());
    tutamac->setFixedSize(40, 4);
    tutamac->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px;")
                               .arg(AppTheme::css(withOpacity(AppTheme::textGray(), 0.35))));
    col->addWidget(tutamac, 0, Qt::AlignHCenter);
    // The title has to be read before `std::move(form)` below empties the form into the panel.
    auto *title = new QLabel(form.baslik, BottomSheet::panel());
    title->setObjectName(QStringLiteral("formBasligi"));
    title->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 700; color: %1;")
                             .arg(AppTheme::css(AppTheme::textDark())));
    col->addWidget(title);
    m_panel = new OfisFormPaneli(std::move(form), std::move(gonderen), BottomSheet::panel(),
                                 OfisFormPaneli::Yer::dialog);
    col->addWidget(m_panel, 1);
    // The fields stand on the sheet's white.
    QScrollArea *alanlar = m_panel->kaydirma();
    alanlar->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    alanlar->viewport()->setAutoFillBackground(false);
    alanlar->widget()->setAutoFillBackground(false);
    alanlar->widget()->setAttribute(Qt::WA_TranslucentBackground);
    // "İptal" and the confirm button share the foot's width.
    QHBoxLayout *dugmeler = m_panel->dugmeSirasi();
    // A leading stretch would push the buttons aside, so it goes, and anything else in that place
    // stays. `takeAt` gives up ownership of the item, hence the delete.
    if (QLayoutItem *bosluk = dugmeler->itemAt(0); bosluk && bosluk->spacerItem())
        delete dugmeler->takeAt(0);
    auto *iptal = new QPushButton(QStringLiteral("İptal"), m_panel);
    iptal->setObjectName(QStringLiteral("iptal"));
    iptal->setAutoDefault(false);
    iptal->setMinimumHeight(38);
    iptal->setCursor(Qt::PointingHandCursor);
    // Outlined and grey beside the filled confirm, as tall and as rounded.
    iptal->setStyleSheet(OfisParcalari::cizgiliDugmeStili(AppTheme::textGray(), 16, AppTheme::dividerColor()));
    connect(iptal, &QPushButton::clicked, this, &OfisFormTabakasi::close);
    dugmeler->insertWidget(0, iptal, 1);
    dugmeler->setStretchFactor(m_panel->onayDugmesi(), 1);
    connect(m_panel, &OfisFormPaneli::gonderildi, this, &OfisFormTabakasi::close);
}

void OfisFormTabakasi::ac()
{
    open();
    for (const Alan &a : m_panel->form().alanlar) {
        auto *field = findChild<QWidget *>(QStringLiteral("alan_") + a.anahtar);
        // The first field that takes focus and is visible for the current input gets the caret.
        // Fields are found by the object name "alan_" plus their key, so that name must stay in
        // step with the widgets.
        if (field && field->focusPolicy() != Qt::NoFocus && a.gorunurMu(m_panel->girdi())) {
            field->setFocus();
            break;
        }
    }
}

int OfisFormTabakasi::panelHeight(int, int available) const
{
    // As tall as the fields need, within most of the window; they scroll beyond.
    QWidget *content = m_panel->kaydirma()->widget();
    content->ensurePolished();
    content->adjustSize();
    const int alan = m_panel->kaydirma()->sizeHint().height();
    // The scroll area's own hint is swapped for the full height of its content. With a panel hint
    // of 400, a scroll hint of 200 and content of 500 this gives 708, and an available height of
    // 700 caps it at 630.
    const int natural = BottomSheet::panel()->sizeHint().height() - alan + content->sizeHint().height() + 8;
    return std::min(natural, int(available * 0.9));
}

void OfisFormTabakasi::keyPressEvent(QKeyEvent *event)
{
    // Both the main Return and the keypad's Enter confirm, and the event ends here. Other keys go
    // on to the base.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_panel->onayla();
        return;
    }
    BottomSheet::keyPressEvent(event);
}
