#include "kurum_detay_duzenle_view.h"
#include "profil_kodlari.h"

#include "modules/kurum/views/kurum_ui.h"
#include "modules/kurum/views/ofis/ofis_form_paneli.h"
#include "modules/kurum/views/ofis/ofis_parcalari.h"

#include "widgets/busy_button.h"
#include "widgets/icons/icons.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/role_color_scheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

KurumDetayDuzenleView::KurumDetayDuzenleView(Yer yer, QWidget *parent)
    : QWidget(parent)
    , m_c(KurumOfisController::bulVeyaKaydet<KurumDetayController>())
    , m_yer(yer)
{
    const bool sayfa = yer == Yer::sayfa;
    setObjectName(sayfa ? QStringLiteral("kurumDetayDuzenle") : QStringLiteral("duzenleSekmesi"));
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("detayIcerik"));
    m_sutun = ProfilKodlari::govdeSutunu(content, sayfa, 800, 14);
    auto *col = static_cast<QVBoxLayout *>(m_sutun->layout());
    if (sayfa)
        ProfilKodlari::ustKart(m_sutun, MaterialIcon::edit, QStringLiteral("Kurum Profili Düzenle"))
            ->setText(QStringLiteral("Tanıtım, sosyal medya ve detay bilgilerini güncelleyin"));

    // The fields start from the editors and write into them as typed.
    Ofis::Form f = KurumDetayController::detayFormu(yer);
    std::weak_ptr<KurumDetayController> zayif = m_c;
    for (Ofis::Alan &a : f.alanlar) {
        if (Rx<QString> *e = m_c->editor(a.anahtar))
            a.baslangic = (*e)();
        a.degisince = [zayif, key = a.anahtar](const QString &deger) {
            if (auto c = zayif.lock()) {
                if (Rx<QString> *e = c->editor(key))
                    e->set(deger);
            }
        };
    }
    m_form = new OfisFormPaneli(std::move(f), [c = m_c](Json) { return c->detayBilgileriKaydet(); }, m_sutun,
                                OfisFormPaneli::Yer::sayfa);
    col->addWidget(m_form);
    // The other place's typing, and the texts of another institution, show here.
    for (const Ofis::Alan &a : m_form->form().alanlar) {
        const Rx<QString> *e = m_c->editor(a.anahtar);
        if (!e)
            continue;
        e->subscribe(m_form, [this, e, key = a.anahtar] {
            if (m_form->girdi().value(key) != (*e)())
                m_form->setDeger(key, (*e)());
        });
    }
    // Full width, locked while this save or the features' save runs.
    BusyButton *onay = m_form->onayDugmesi();
    if (QLayoutItem *bosluk = m_form->dugmeSirasi()->takeAt(0))
        delete bosluk;
    m_form->dugmeSirasi()->setStretchFactor(onay, 1);
    onay->setRestingIcon(Icons::icon(sayfa ? MaterialIcon::info : MaterialIcon::save, Qt::white));
    onay->setSolidColor(RoleColorScheme::of(UserRole::kurum).primary, sayfa ? 52 : 50);
    const auto kilit = [this, onay] {
        const bool kayit = m_c->kaydediliyor();
        if (kayit || onay->isBusy())
            onay->setBusy(kayit, ProfilKodlari::kKaydediliyor);
    };
    m_c->kaydediliyor.subscribe(onay, kilit);
    connect(m_form, &OfisFormPaneli::gonderildi, onay, kilit);
    kilit();
    col->addStretch(1);

    QScrollArea *scroll = plainScrollArea();
    scroll->setWidget(content);
    KurumUi::hesapSayfasi(this, scroll, sayfa ? QStringLiteral("Kurum Detay Düzenle") : QString());
}

void KurumDetayDuzenleView::setGenis(bool genis)
{
    if (m_yer == Yer::sayfa)
        return;
    ProfilKodlari::yanlar(m_sutun, genis);
}
