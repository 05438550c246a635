/*
 * Holds a form's input and keeps its widgets in step with it. The constructor derives the first
 * input from the form, builds the rows and the confirm button, then works out visibility, date
 * limits, notes and the button's state. Afterwards yaz is the entry for changes: it stores the
 * value and repeats those updates. In the other direction setDeger and setSecenekler reach a
 * widget through the writer registered for its key.
 */
#include "ofis_form_paneli.h"

#include "ofis_ogeler_alani.h"
#include "ofis_parcalari.h"
#include "ofis_tarih_satiri.h"

#include "modules/kurum/models/ofis/ofis_oge_durumu.h"
#include "theme/app_theme.h"
#include "widgets/busy_button.h"
#include "widgets/icons/icons.h"
#include "widgets/role_color_scheme.h"
#include "widgets/wrap_label.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Ofis;
using OfisFormAyrinti::TarihSatiri;

namespace {
// The heading of the section a field starts: its icon on a plate and its title.
QWidget *ofisFormBolumBasligi(const Alan &a, QWidget *parent)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QStringLiteral("formBolumu"));
    auto *row = new QHBoxLayout(w);
    row->setContentsMargins(0, 8, 0, 2);
    row->setSpacing(10);
    const QColor renk = RoleColorScheme::of(UserRole::kurum).primary;
    if (!a.bolumIkonu.isNull()) {
        auto *plate = new QLabel(w);
        plate->setFixedSize(32, 32);
        plate->setAlignment(Qt::AlignCenter);
        plate->setPixmap(Icons::pixmap(a.bolumIkonu, 16, renk, w->devicePixelRatioF()));
        plate->setStyleSheet(QStringLiteral("background: %1; border-radius: 9px;").arg(AppTheme::css(withOpacity(renk, 0.12))));
        row->addWidget(plate);
    }
    auto *title = new QLabel(a.bolum, w);
    title->setObjectName(QStringLiteral("formBolumBasligi"));
    title->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 800; color: %1;").arg(AppTheme::css(AppTheme::textDark())));
    row->addWidget(title, 1);
    return w;
}
} // namespace

// m_girdi is worked out from m_form, not from the moved-from parameter, so the class has to
// declare m_form first.
OfisFormPaneli::OfisFormPaneli(Form form, Gonderen gonderen, QWidget *parent, Yer yer)
    : QWidget(parent)
    , m_form(std::move(form))
    , m_gonderen(std::move(gonderen))
    , m_yer(yer)
    , m_girdi(ilkGirdi(m_form))
{
    setObjectName(QStringLiteral("ofisFormPaneli"));
    // Every widget is made in its final parent: a tree built apart and put
    // in later is styled again at each step under the application's style
    // sheet, which made a long form slow to open.
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(12);
    QWidget *content = nullptr;
    if (m_yer == Yer::dialog) {
        m_kaydirma = new QScrollArea(this);
        m_kaydirma->setObjectName(QStringLiteral("formAlanlari"));
        m_kaydirma->setWidgetResizable(true);
        m_kaydirma->setFrameShape(QFrame::NoFrame);
        m_kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        content = new QWidget;
        // Named before it is handed over: the sheet's rule reads the name.
        content->setObjectName(QStringLiteral("formIcerigi"));
        m_kaydirma->setWidget(content);
        col->addWidget(m_kaydirma, 1);
    } else {
        content = new QWidget(this);
        content->setObjectName(QStringLiteral("formIcerigi"));
        col->addWidget(content);
    }
    auto *fields = new QVBoxLayout(content);
    fields->setContentsMargins(0, 0, m_yer == Yer::dialog ? 4 : 0, 0);
    fields->setSpacing(10);
    if (const QString ust = m_form.ustMetin ? m_form.ustMetin(m_form.satir) : QString(); !ust.isEmpty()) {
        auto *l = new WrapLabel(ust, content);
        l->setObjectName(QStringLiteral("formUstMetni"));
        l->setStyleSheet(QStringLiteral("font-weight: 600;"));
        fields->addWidget(l);
    }
    alanlariKur(fields, content);
    if (!m_form.ogeler.anahtar.isEmpty()) {
        m_ogeDurumu = std::make_unique<OgeDurumu>(m_form.ogeler);
        m_ogelerAlani = new OfisOgelerAlani(*m_ogeDurumu, content);
        fields->addWidget(m_ogelerAlani);
    }
    if (m_yer == Yer::dialog)
        fields->addStretch(1);

    onayDugmesiKur(col);

    m_acilan = m_girdi;
    // yaz repeats these only when a value is written, so the first state is worked out here, once
    // rows, notes and button exist.
    gorunurlukleriGuncelle();
    tarihSinirlariniGuncelle();
    hesapNotlariniGuncelle();
    onayDurumu();
}

// A field with yanYana joins the row of the field before it; one without starts a new row. For A,
// B with yanYana, then C, the rows are A B and C. A section heading ends the current row, so a
// yanYana field right after it still gets a row of its own.
void OfisFormPaneli::alanlariKur(QVBoxLayout *fields, QWidget *content)
{
    QHBoxLayout *yan = nullptr;
    QWidget *yanSahibi = nullptr;
    for (const Alan &a : m_form.alanlar) {
        if (!a.bolum.isEmpty()) {
            fields->addWidget(ofisFormBolumBasligi(a, content));
            yan = nullptr;
        }
        if (!a.yanYana || !yan) {
            yanSahibi = new QWidget(content);
            yan = new QHBoxLayout(yanSahibi);
            yan->setContentsMargins(0, 0, 0, 0);
            yan->setSpacing(10);
            fields->addWidget(yanSahibi);
        }
        QWidget *satir = alanWidget(a, yanSahibi);
        m_satirlar.insert(a.anahtar, satir);
        yan->addWidget(satir, 1);
    }
}

void OfisFormPaneli::onayDugmesiKur(QVBoxLayout *col)
{
    // The stretch sits at index 0 and the confirm button at 1; OfisFormDialog inserts its cancel
    // button at 1, which lands between them.
    m_dugmeler = new QHBoxLayout;
    m_dugmeler->addStretch(1);
    m_onay = new BusyButton({}, m_form.onay, this);
    m_onay->setObjectName(QStringLiteral("onay"));
    m_onay->setSolidColor(m_form.onayRengi.isValid() ? m_form.onayRengi : RoleColorScheme::of(UserRole::kurum).primary, 38);
    connect(m_onay, &QPushButton::clicked, this, &OfisFormPaneli::onayla);
    m_dugmeler->addWidget(m_onay);
    // A form of fields only (saved by a button beside it).
    m_onay->setVisible(!m_form.onay.isEmpty());
    col->addLayout(m_dugmeler);
}

OfisFormPaneli::~OfisFormPaneli()
{
    // Members are destroyed before the QWidget base deletes its children, so without this the area
    // would outlive m_ogeDurumu. Without items the pointer is null and nothing happens.
    delete m_ogelerAlani; // it edits the items this panel owns
}

void OfisFormPaneli::secenekleriYenile(const QString &anahtar, const QString &deger)
{
    // Choices go in before the value, so the value can be one that only the new list holds.
    for (const Alan &a : m_form.alanlar) {
        if (a.anahtar == anahtar)
            setSecenekler(anahtar, secenekleri(a, m_girdi));
    }
    setDeger(anahtar, deger);
}

void OfisFormPaneli::yaz(const QString &anahtar, const QString &deger)
{
    // A key not stored yet counts as a change even with an empty value, which value() alone could
    // not tell apart.
    const bool degisti = m_girdi.value(anahtar) != deger || !m_girdi.contains(anahtar);
    m_girdi.insert(anahtar, deger);
    // Fields whose choices follow this one are worked out again.
    if (degisti) {
        for (const Alan &a : m_form.alanlar) {
            if (a.girdiSecenekleri && a.izledigiAlan == anahtar && a.anahtar != anahtar)
                setSecenekler(a.anahtar, a.girdiSecenekleri(m_girdi));
        }
    }
    // The form's hook may rewrite other fields in m_girdi. Comparing with the copy finds them, and
    // setDeger brings their widgets along: a total going from 100 to 120 is pushed, an untouched
    // one is not. m_degisiyor keeps a write caused by that push from running the hook again.
    if (m_form.degisince && !m_degisiyor) {
        const Girdi once = m_girdi;
        m_degisiyor = true;
        m_form.degisince(m_girdi, anahtar);
        for (auto i = m_girdi.cbegin(); i != m_girdi.cend(); ++i) {
            if (i.key() != anahtar && once.value(i.key()) != i.value())
                setDeger(i.key(), i.value());
        }
        m_degisiyor = false;
    }
    gorunurlukleriGuncelle();
    tarihSinirlariniGuncelle();
    if (const auto etiket = m_etiketYazicilari.value(anahtar))
        etiket(deger);
    hesapNotlariniGuncelle();
    for (const Alan &a : m_form.alanlar) {
        if (a.anahtar == anahtar && a.degisince)
            a.degisince(deger);
    }
    onayDurumu();
}

// Disables confirming while a visible field with both bosBaslar and zorunlu set is empty; a hidden
// one does not block. The null test covers a value written while the fields are built, since the
// button is made after them.
void OfisFormPaneli::onayDurumu()
{
    if (!m_onay || m_onay->isBusy())
        return;
    const bool secilmedi = std::any_of(m_form.alanlar.begin(), m_form.alanlar.end(), [this](const Alan &a) {
        return a.bosBaslar && !a.zorunlu.isEmpty() && a.gorunurMu(m_girdi) && m_girdi.value(a.anahtar).isEmpty();
    });
    m_onay->setEnabled(!secilmedi);
}

void OfisFormPaneli::setDeger(const QString &anahtar, const QString &deger)
{
    // A key without a writer yields an empty function and is ignored.
    if (const auto yaz = m_yazicilar.value(anahtar))
        yaz(deger);
}

void OfisFormPaneli::setSecenekler(const QString &anahtar, const QList<Secenek> &secenekler)
{
    if (const auto yaz = m_secenekYazicilari.value(anahtar))
        yaz(secenekler);
}

void OfisFormPaneli::yenidenBaslat()
{
    // Choices are renewed before the values that must fit them, and the snapshot comes last, so
    // that it holds what the writers left in m_girdi.
    for (const Alan &a : m_form.alanlar) {
        if (a.secenekKaynagi || a.girdiSecenekleri)
            setSecenekler(a.anahtar, secenekleri(a, m_girdi));
    }
    const Girdi ilk = ilkGirdi(m_form);
    for (const Alan &a : m_form.alanlar)
        setDeger(a.anahtar, ilk.value(a.anahtar));
    m_acilan = m_girdi;
}

void OfisFormPaneli::gorunurlukleriGuncelle()
{
    // While the form is being built, a row to be shown is left to show with it.
    for (const Alan &a : m_form.alanlar) {
        if (QWidget *row = m_satirlar.value(a.anahtar))
            OfisParcalari::gorunurlukKoy(row, a.gorunurMu(m_girdi));
    }
}

void OfisFormPaneli::hesapNotlariniGuncelle()
{
    // A label is in the map only if alanWidget found hesapNotu set, so the call below never meets
    // an empty function.
    for (const Alan &a : m_form.alanlar) {
        if (QLabel *l = m_hesapNotlari.value(a.anahtar))
            l->setText(a.hesapNotu(m_girdi));
    }
}

void OfisFormPaneli::tarihSinirlariniGuncelle()
{
    // Takes the first ten characters, so a value with a time after the date still parses. An empty
    // key or an unreadable value gives an invalid QDate.
    const auto gun = [this](const QString &anahtar) {
        return anahtar.isEmpty() ? QDate()
                                 : QDate::fromString(m_girdi.value(anahtar).left(10), QStringLiteral("yyyy-MM-dd"));
    };
    for (const Alan &a : m_form.alanlar) {
        if (TarihSatiri *row = m_tarihler.value(a.anahtar); row && (!a.enErkenAlan.isEmpty() || !a.enGecAlan.isEmpty()))
            row->setSinir(gun(a.enErkenAlan), gun(a.enGecAlan));
    }
    // An end passed by its start moves with it.
    for (const Alan &a : m_form.alanlar) {
        // With a start of 2024-05-10 and an end of 2024-05-08, the end becomes 2024-05-10; an
        // equal or later end stays. If that write comes back here through yaz, the two dates are
        // equal and the moving stops.
        const QDate erken = gun(a.enErkenAlan);
        const QDate bu = gun(a.anahtar);
        if (a.erkenIzler && erken.isValid() && bu.isValid() && bu < erken)
            setDeger(a.anahtar, m_girdi.value(a.enErkenAlan).left(10));
    }
}
