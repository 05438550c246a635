#include "ofis_form_dialog.h"

#include "widgets/busy_button.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Ofis;

namespace {
constexpr int kVarsayilanGenislik = 380;
// Room the dialog leaves on each side of the window it opens over.
constexpr int kPencereKenari = 16;
constexpr int kEnYuksekAlanlar = 520;
} // namespace

int OfisFormDialog::genislik(int istenen, int pencere)
{
    const int sigan = std::max(0, pencere - 2 * kPencereKenari);
    return std::min(std::max(istenen, kVarsayilanGenislik), sigan);
}

OfisFormDialog::OfisFormDialog(Form form, Gonderen gonderen, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ofisFormDialog"));
    setWindowTitle(form.baslik);
    setModal(true);

    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(20, 18, 20, 16);
    col->setSpacing(12);
    // The title and the field labels are styled by the application's sheet.
    auto *title = new QLabel(form.baslik, this);
    title->setObjectName(QStringLiteral("formBasligi"));
    col->addWidget(title);
    m_panel = new OfisFormPaneli(std::move(form), std::move(gonderen), this, OfisFormPaneli::Yer::dialog);
    col->addWidget(m_panel, 1);
    auto *iptal = new QPushButton(m_panel->form().vazgec, m_panel);
    iptal->setObjectName(QStringLiteral("iptal"));
    iptal->setAutoDefault(false);
    iptal->setFlat(true); // the confirm button is the one that stands out
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    m_panel->dugmeSirasi()->insertWidget(1, iptal);
    if (m_panel->form().enterOnaylar) {
        onayDugmesi()->setDefault(true);
    } else {
        onayDugmesi()->setDefault(false);
        onayDugmesi()->setAutoDefault(false);
    }
    connect(m_panel, &OfisFormPaneli::gonderildi, this, &QDialog::accept);

    // Typing starts in the first field that takes it.
    for (const Alan &a : m_panel->form().alanlar) {
        auto *field = findChild<QWidget *>(QStringLiteral("alan_") + a.anahtar);
        if (field && field->focusPolicy() != Qt::NoFocus && a.gorunurMu(girdi())) {
            field->setFocus();
            break;
        }
    }
    // As tall as the fields need, up to most of the screen; the fields scroll
    // beyond. As wide as they need, within the window. Their styled sizes are
    // known only once they are polished.
    QWidget *content = m_panel->kaydirma()->widget();
    content->ensurePolished();
    content->adjustSize();
    m_panel->kaydirma()->setMinimumHeight(std::min(content->sizeHint().height(), kEnYuksekAlanlar));
    const QMargins m = col->contentsMargins();
    const int istenen = content->sizeHint().width() + m.left() + m.right() + 4;
    int pencere = parentWidget() ? parentWidget()->window()->width() : 0;
    if (pencere <= 0) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        pencere = screen ? screen->availableGeometry().width() : kVarsayilanGenislik + 2 * kPencereKenari;
    }
    const int w = genislik(istenen, pencere);
    setMinimumWidth(std::min(kVarsayilanGenislik, w));
    resize(w, sizeHint().height());
}
