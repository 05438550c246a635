#include "ofis_form_dialog.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "theme/app_theme.h"
#include "widgets/busy_button.h"
#include "widgets/date_picker.h"
#include "widgets/icons/icons.h"
#include "widgets/role_color_scheme.h"
#include "widgets/time_picker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Ofis;

namespace {
// A date field on the shared picker, with the time beside it when the field
// has one; an optional day has a button that clears it.
class TarihSatiri : public QWidget
{
public:
    TarihSatiri(const Alan &alan, std::function<void(QString)> yaz, QWidget *parent)
        : QWidget(parent)
        , m_yaz(std::move(yaz))
    {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        DatePicker::Config c;
        c.first = alan.enErken.isValid() ? alan.enErken : QDate(1900, 1, 1);
        c.last = alan.enGec.isValid() ? alan.enGec : QDate(2100, 12, 31);
        c.placeholder = QStringLiteral("Seçilmedi");
        c.opening = [] { return Clock::now().date(); };
        m_gun = new DatePicker(c, this);
        m_gun->setObjectName(QStringLiteral("tarih_") + alan.anahtar);
        row->addWidget(m_gun, 1);
        connect(m_gun, &DatePicker::picked, this, [this] { yayinla(); });
        if (alan.saatli) {
            m_saat = new TimePicker(QTime(9, 0), this);
            m_saat->setObjectName(QStringLiteral("saat_") + alan.anahtar);
            row->addWidget(m_saat);
            connect(m_saat, &QTimeEdit::timeChanged, this, [this] { yayinla(); });
        }
        if (alan.zorunlu.isEmpty() && alan.varsayilan.is_null()) {
            m_temizle = new QToolButton(this);
            m_temizle->setIcon(Icons::icon(Fa::xmark, AppTheme::textGray()));
            m_temizle->setToolTip(QStringLiteral("Tarihi temizle"));
            m_temizle->setAccessibleName(QStringLiteral("Tarihi temizle"));
            row->addWidget(m_temizle);
            connect(m_temizle, &QToolButton::clicked, this, [this] {
                m_gun->setDate(std::nullopt);
                yayinla();
            });
        }
        setDeger(alan.baslangic);
    }
    void setDeger(const QString &deger)
    {
        const QDate d = QDate::fromString(deger.left(10), QStringLiteral("yyyy-MM-dd"));
        if (m_saat && deger.size() > 10) {
            const QTime t = QTime::fromString(deger.mid(11), QStringLiteral("HH:mm"));
            if (t.isValid())
                m_saat->setTime(t);
        }
        m_gun->setDate(d.isValid() ? std::optional<QDate>(d) : std::nullopt);
        yayinla();
    }

private:
    void yayinla()
    {
        const std::optional<QDate> d = m_gun->date();
        if (m_temizle)
            m_temizle->setVisible(d.has_value());
        if (!d)
            return m_yaz({});
        QString s = d->toString(QStringLiteral("yyyy-MM-dd"));
        if (m_saat)
            s += u' ' + m_saat->text();
        m_yaz(s);
    }

    std::function<void(QString)> m_yaz;
    DatePicker *m_gun = nullptr;
    TimePicker *m_saat = nullptr;
    QToolButton *m_temizle = nullptr;
};
} // namespace

OfisFormDialog::OfisFormDialog(Form form, Gonderen gonderen, QWidget *parent)
    : QDialog(parent)
    , m_form(std::move(form))
    , m_gonderen(std::move(gonderen))
    , m_girdi(ilkGirdi(m_form))
{
    setObjectName(QStringLiteral("ofisFormDialog"));
    setWindowTitle(m_form.baslik);
    setModal(true);
    setMinimumWidth(380);

    // Every widget is made in its final parent: a tree built apart and put
    // in later is styled again at each step under the application's style
    // sheet, which made a long form slow to open.
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(20, 18, 20, 16);
    col->setSpacing(12);
    auto *title = new QLabel(m_form.baslik, this);
    title->setObjectName(QStringLiteral("formBasligi"));
    col->addWidget(title);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("formAlanlari"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget;
    scroll->setWidget(content);
    col->addWidget(scroll, 1);
    // The title and the field labels are styled by the application's sheet.
    auto *fields = new QVBoxLayout(content);
    fields->setContentsMargins(0, 0, 4, 0);
    fields->setSpacing(10);
    QHBoxLayout *yan = nullptr;
    QWidget *yanSahibi = nullptr;
    for (const Alan &a : m_form.alanlar) {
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
    fields->addStretch(1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *iptal = new QPushButton(QStringLiteral("İptal"), this);
    iptal->setObjectName(QStringLiteral("iptal"));
    iptal->setAutoDefault(false);
    iptal->setFlat(true); // the confirm button is the one that stands out
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    m_onay = new BusyButton({}, m_form.onay, this);
    m_onay->setObjectName(QStringLiteral("onay"));
    m_onay->setSolidColor(RoleColorScheme::of(UserRole::kurum).primary, 38);
    m_onay->setDefault(true);
    connect(m_onay, &QPushButton::clicked, this, &OfisFormDialog::onayla);
    buttons->addWidget(iptal);
    buttons->addWidget(m_onay);
    col->addLayout(buttons);

    gorunurlukleriGuncelle();
    // Typing starts in the first field that takes it.
    for (const Alan &a : m_form.alanlar) {
        auto *field = findChild<QWidget *>(QStringLiteral("alan_") + a.anahtar);
        if (field && field->focusPolicy() != Qt::NoFocus && a.gorunurMu(m_girdi)) {
            field->setFocus();
            break;
        }
    }
    // As tall as the fields need, up to most of the screen; the fields scroll
    // beyond. Their styled heights are known only once they are polished.
    content->ensurePolished();
    content->adjustSize();
    scroll->setMinimumHeight(std::min(content->sizeHint().height(), 520));
}

QWidget *OfisFormDialog::alanWidget(const Alan &a, QWidget *parent)
{
    auto *w = new QWidget(parent);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    const QString key = a.anahtar;
    const auto yaz = [this, key](const QString &deger) {
        m_girdi.insert(key, deger);
        gorunurlukleriGuncelle();
    };
    const QString baslangic = m_girdi.value(key);
    QWidget *field = nullptr;
    switch (a.tur) {
    case AlanTuru::metin:
    case AlanTuru::tamSayi:
    case AlanTuru::tutar: {
        auto *e = new QLineEdit(baslangic, w);
        e->setPlaceholderText(a.ipucu);
        if (a.tur == AlanTuru::tamSayi) {
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
            e->setInputMethodHints(Qt::ImhDigitsOnly);
        } else if (a.tur == AlanTuru::tutar) {
            if (a.ipucu.isEmpty())
                e->setPlaceholderText(QStringLiteral("0,00"));
            e->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        }
        connect(e, &QLineEdit::textChanged, this, yaz);
        m_yazicilar.insert(key, [e](const QString &s) { e->setText(s); });
        field = e;
        break;
    }
    case AlanTuru::satirlar: {
        auto *e = new QPlainTextEdit(baslangic, w);
        e->setPlaceholderText(a.ipucu);
        e->setTabChangesFocus(true);
        e->setFixedHeight(std::max(1, a.satir) * 20 + 18);
        connect(e, &QPlainTextEdit::textChanged, this, [e, yaz] { yaz(e->toPlainText()); });
        m_yazicilar.insert(key, [e](const QString &s) { e->setPlainText(s); });
        field = e;
        break;
    }
    case AlanTuru::secim: {
        auto *box = new QComboBox(w);
        for (const Secenek &s : a.secenekler)
            box->addItem(s.etiket.isEmpty() ? s.kod : s.etiket, s.kod);
        box->setCurrentIndex(std::max(0, box->findData(baslangic)));
        connect(box, &QComboBox::currentIndexChanged, this, [box, yaz](int i) {
            yaz(box->itemData(i).toString());
        });
        m_yazicilar.insert(key, [box](const QString &s) {
            box->setCurrentIndex(std::max(0, box->findData(s)));
        });
        field = box;
        break;
    }
    case AlanTuru::tarih: {
        auto *row = new TarihSatiri(a, yaz, w);
        m_yazicilar.insert(key, [row](const QString &s) { row->setDeger(s); });
        field = row;
        break;
    }
    case AlanTuru::saat: {
        auto *t = new TimePicker(baslangic.isEmpty() ? QTime(9, 0) : QTime::fromString(baslangic, QStringLiteral("HH:mm")), w);
        if (baslangic.isEmpty())
            m_girdi.insert(key, t->time().toString(QStringLiteral("HH:mm")));
        connect(t, &QTimeEdit::timeChanged, this, [yaz](QTime time) {
            yaz(time.toString(QStringLiteral("HH:mm")));
        });
        m_yazicilar.insert(key, [t](const QString &s) {
            t->setTime(QTime::fromString(s, QStringLiteral("HH:mm")));
        });
        field = t;
        break;
    }
    case AlanTuru::anahtar: {
        auto *c = new QCheckBox(a.etiket, w);
        c->setChecked(baslangic == u"1");
        connect(c, &QCheckBox::toggled, this, [yaz](bool on) { yaz(on ? QStringLiteral("1") : QString()); });
        m_yazicilar.insert(key, [c](const QString &s) { c->setChecked(s == u"1"); });
        field = c;
        break;
    }
    }
    field->setObjectName(QStringLiteral("alan_") + key);
    if (a.tur != AlanTuru::anahtar) {
        auto *l = new QLabel(a.etiket, w);
        l->setObjectName(QStringLiteral("alanEtiketi"));
        l->setBuddy(field);
        v->addWidget(l);
    }
    v->addWidget(field);
    return w;
}

void OfisFormDialog::setDeger(const QString &anahtar, const QString &deger)
{
    if (const auto yaz = m_yazicilar.value(anahtar))
        yaz(deger);
}

void OfisFormDialog::gorunurlukleriGuncelle()
{
    for (const Alan &a : m_form.alanlar) {
        if (QWidget *row = m_satirlar.value(a.anahtar))
            row->setVisible(a.gorunurMu(m_girdi));
    }
}

void OfisFormDialog::onayla()
{
    if (m_onay->isBusy() || !m_gonderen)
        return;
    const Okunan o = oku(m_form, m_girdi);
    if (!o.govde) {
        OfisBildirim::uyari(o.uyari, m_form.uyariUstte ? OfisBildirim::Yer::ust : OfisBildirim::Yer::alt);
        return;
    }
    m_onay->setBusy(true);
    QPointer<OfisFormDialog> self(this);
    const Gonderen gonderen = m_gonderen;
    Guarded::start([](QPointer<OfisFormDialog> self, Gonderen gonderen, Json govde) -> QCoro::Task<> {
        auto is = gonderen(std::move(govde));
        const bool ok = co_await std::move(is);
        if (!self)
            co_return;
        self->m_onay->setBusy(false);
        if (ok)
            self->accept();
    }(self, gonderen, *o.govde));
}
