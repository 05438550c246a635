#include "ofis_form_paneli.h"

#include "ofis_ogeler_alani.h"
#include "ofis_parcalari.h"

#include "core/guarded.h"
#include "platform/file_dialogs.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "modules/kurum/models/ofis/ofis_oge_durumu.h"
#include "modules/kurum/models/ofis/ofis_secim.h"
#include "theme/app_theme.h"
#include "widgets/busy_button.h"
#include "widgets/date_picker.h"
#include "widgets/icons/icons.h"
#include "widgets/role_color_scheme.h"
#include "widgets/time_picker.h"

#include <algorithm>
#include <cmath>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSlider>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Ofis;

namespace OfisFormAyrinti {
// A date field on the shared picker, with the time beside it when the field
// has one; an optional day has a button that clears it.
class TarihSatiri : public QWidget
{
public:
    TarihSatiri(const Alan &alan, const QString &baslangic, std::function<void(QString)> yaz, QWidget *parent)
        : QWidget(parent)
        , m_alan(alan)
        , m_yaz(std::move(yaz))
    {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        DatePicker::Config c;
        c.first = ilk(alan.enErken);
        c.last = son(alan.enGec);
        c.placeholder = alan.tarihBos.isEmpty() ? QStringLiteral("Seçilmedi") : alan.tarihBos;
        if (!alan.tarihBicimi.isEmpty())
            c.format = alan.tarihBicimi;
        if (alan.etiketSatirda) {
            c.prefix = alan.ad() + QStringLiteral(": ");
            c.placeholder = c.prefix + c.placeholder;
            c.chevron = true;
        }
        if (alan.acilisGunu.isValid())
            c.opening = [gun = alan.acilisGunu] { return gun; };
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
        setDeger(baslangic);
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
    // The days the calendar offers: the field's own bounds narrowed by the
    // days of the fields that bound it.
    void setSinir(QDate enErken, QDate enGec)
    {
        QDate first = m_alan.enErken;
        if (enErken.isValid() && (!first.isValid() || enErken > first))
            first = enErken;
        QDate last = m_alan.enGec;
        if (enGec.isValid() && (!last.isValid() || enGec < last))
            last = enGec;
        m_gun->setRange(ilk(first), son(last));
    }

private:
    static QDate ilk(QDate d) { return d.isValid() ? d : QDate(1900, 1, 1); }
    static QDate son(QDate d) { return d.isValid() ? d : QDate(2100, 12, 31); }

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

    const Alan m_alan;
    std::function<void(QString)> m_yaz;
    DatePicker *m_gun = nullptr;
    TimePicker *m_saat = nullptr;
    QToolButton *m_temizle = nullptr;
};
void imleciKoy(QWidget *field, int konum)
{
    if (konum < 0)
        return;
    if (auto *t = qobject_cast<QPlainTextEdit *>(field)) {
        const QSignalBlocker quiet(t);
        QTextCursor cur = t->textCursor();
        cur.setPosition(std::min(konum, int(t->toPlainText().size())));
        t->setTextCursor(cur);
    } else if (auto *e = qobject_cast<QLineEdit *>(field)) {
        const QSignalBlocker quiet(e);
        e->setCursorPosition(std::min(konum, int(e->text().size())));
    }
}

void secimiIzle(QWidget *field, std::function<void(Ofis::MetinSecimi)> yaz)
{
    if (auto *t = qobject_cast<QPlainTextEdit *>(field)) {
        const auto oku = [t, yaz] {
            if (!t->hasFocus())
                return;
            const QTextCursor cur = t->textCursor();
            yaz({cur.selectionStart(), cur.selectionEnd()});
        };
        QObject::connect(t, &QPlainTextEdit::cursorPositionChanged, t, oku);
        QObject::connect(t, &QPlainTextEdit::selectionChanged, t, oku);
    } else if (auto *e = qobject_cast<QLineEdit *>(field)) {
        const auto oku = [e, yaz] {
            if (!e->hasFocus())
                return;
            const int bas = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
            yaz({bas, e->hasSelectedText() ? e->selectionEnd() : bas});
        };
        QObject::connect(e, &QLineEdit::cursorPositionChanged, e, oku);
        QObject::connect(e, &QLineEdit::selectionChanged, e, oku);
    }
}

} // namespace OfisFormAyrinti

using OfisFormAyrinti::TarihSatiri;

namespace {
// A field with its label; a field declared wider asks for its width but
// still gives way in a narrow window.
class AlanSatiri : public QWidget
{
public:
    AlanSatiri(int genislik, QWidget *parent)
        : QWidget(parent)
        , m_genislik(genislik)
    {}
    QSize sizeHint() const override
    {
        QSize s = QWidget::sizeHint();
        s.setWidth(std::max(s.width(), m_genislik));
        return s;
    }

private:
    int m_genislik;
};

// The heading of the section a field starts: its icon on a plate and its title.
QWidget *bolumBasligiKur(const Alan &a, QWidget *parent)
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

void seceneklerleDoldur(QComboBox *box, const QList<Secenek> &liste)
{
    box->clear();
    for (const Secenek &s : liste)
        box->addItem(s.etiket.isEmpty() ? s.kod : s.etiket, s.kod);
}
} // namespace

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
        m_kaydirma->setWidget(content);
        col->addWidget(m_kaydirma, 1);
    } else {
        content = new QWidget(this);
        col->addWidget(content);
    }
    content->setObjectName(QStringLiteral("formIcerigi"));
    auto *fields = new QVBoxLayout(content);
    fields->setContentsMargins(0, 0, m_yer == Yer::dialog ? 4 : 0, 0);
    fields->setSpacing(10);
    if (const QString ust = m_form.ustMetin ? m_form.ustMetin(m_form.satir) : QString(); !ust.isEmpty()) {
        auto *l = new QLabel(ust, content);
        l->setObjectName(QStringLiteral("formUstMetni"));
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("font-weight: 600;"));
        fields->addWidget(l);
    }
    QHBoxLayout *yan = nullptr;
    QWidget *yanSahibi = nullptr;
    for (const Alan &a : m_form.alanlar) {
        if (!a.bolum.isEmpty()) {
            fields->addWidget(bolumBasligiKur(a, content));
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
    if (!m_form.ogeler.anahtar.isEmpty()) {
        m_ogeDurumu = std::make_unique<OgeDurumu>(m_form.ogeler);
        m_ogelerAlani = new OfisOgelerAlani(*m_ogeDurumu, content);
        fields->addWidget(m_ogelerAlani);
    }
    if (m_yer == Yer::dialog)
        fields->addStretch(1);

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

    m_acilan = m_girdi;
    gorunurlukleriGuncelle();
    tarihSinirlariniGuncelle();
    hesapNotlariniGuncelle();
    onayDurumu();
}

OfisFormPaneli::~OfisFormPaneli()
{
    delete m_ogelerAlani; // it edits the items this panel owns
}

QWidget *OfisFormPaneli::alanWidget(const Alan &a, QWidget *parent)
{
    auto *w = new AlanSatiri(a.genislik, parent);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    const QString key = a.anahtar;
    const auto yaz = [this, key](const QString &deger) { this->yaz(key, deger); };
    const QString baslangic = m_girdi.value(key);
    QWidget *field = nullptr;
    QLabel *altNot = nullptr; // a line under the field
    switch (a.tur) {
    case AlanTuru::metin:
    case AlanTuru::parola:
    case AlanTuru::tamSayi:
    case AlanTuru::tutar: {
        auto *e = new QLineEdit(baslangic, w);
        e->setPlaceholderText(a.ipucu);
        if (a.enFazla > 0)
            e->setMaxLength(a.enFazla);
        if (a.tur == AlanTuru::tamSayi || a.yalnizRakam) {
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
            e->setInputMethodHints(Qt::ImhDigitsOnly);
        } else if (a.tur == AlanTuru::tutar) {
            if (a.ipucu.isEmpty())
                e->setPlaceholderText(QStringLiteral("0,00"));
            e->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        } else if (a.tur == AlanTuru::parola) {
            e->setEchoMode(QLineEdit::Password);
            e->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
        }
        connect(e, &QLineEdit::textChanged, this, yaz);
        if (m_yer == Yer::sayfa)
            connect(e, &QLineEdit::returnPressed, this, &OfisFormPaneli::onayla);
        m_yazicilar.insert(key, [e](const QString &s) { e->setText(s); });
        field = e;
        break;
    }
    case AlanTuru::satirlar: {
        auto *e = new QPlainTextEdit(baslangic, w);
        e->setPlaceholderText(a.ipucu);
        e->setTabChangesFocus(true);
        e->setFixedHeight(std::max(1, a.satir) * 20 + 18);
        const int enFazla = a.enFazla;
        // What is put in from outside (a placeholder, a template) may go past
        // the limit; typing then adds nothing more.
        auto disaridan = std::make_shared<bool>(false);
        auto onceki = std::make_shared<QString>(baslangic);
        connect(e, &QPlainTextEdit::textChanged, this, [e, yaz, enFazla, disaridan, onceki] {
            QString s = e->toPlainText();
            if (enFazla > 0 && s.size() > enFazla && s.size() > onceki->size() && !*disaridan) {
                // Typing stops at the limit, as in a one-line field.
                const int imlec = e->textCursor().position();
                const bool geri = onceki->size() >= enFazla;
                if (geri)
                    s = *onceki;
                else
                    s.truncate(enFazla);
                const QSignalBlocker quiet(e);
                e->setPlainText(s);
                QTextCursor cur = e->textCursor();
                cur.setPosition(geri ? std::min(std::max(0, imlec - 1), int(s.size())) : int(s.size()));
                e->setTextCursor(cur);
            }
            *onceki = s;
            yaz(s);
        });
        m_yazicilar.insert(key, [e, disaridan](const QString &s) {
            *disaridan = true;
            e->setPlainText(s);
            *disaridan = false;
        });
        field = e;
        break;
    }
    case AlanTuru::secim: {
        auto *box = new QComboBox(w);
        // The styled delegate gives each row the height its text needs, so
        // the open list shows every choice whole.
        box->setItemDelegate(new QStyledItemDelegate(box));
        // Nothing chosen is index -1 where the field opens empty, else the first choice.
        const int enAz = a.bosBaslar ? -1 : 0;
        const QString bosIpucu = a.ipucu, yokMetni = a.zorunlu;
        QLabel *not_ = nullptr;
        if (a.secenekNotu) {
            not_ = new QLabel(w);
            not_->setObjectName(QStringLiteral("secenekNotu"));
            not_->setWordWrap(true);
            not_->setStyleSheet(QStringLiteral("font-size: 11px; color: %1;").arg(AppTheme::css(AppTheme::textGray())));
            altNot = not_;
        }
        const auto notMetni = a.secenekNotu;
        const auto doldur = [box, enAz, bosIpucu, yokMetni, not_, notMetni](const QList<Secenek> &liste,
                                                                            const QString &secili) {
            seceneklerleDoldur(box, liste);
            if (enAz < 0)
                box->setPlaceholderText(liste.isEmpty() ? yokMetni : bosIpucu);
            box->setCurrentIndex(std::max(enAz, box->findData(secili)));
            if (not_)
                not_->setText(notMetni(liste));
        };
        doldur(secenekleri(a, m_girdi, baslangic, m_form.satir), baslangic);
        connect(box, &QComboBox::currentIndexChanged, this, [box, yaz](int i) {
            yaz(i < 0 ? QString() : box->itemData(i).toString());
        });
        m_yazicilar.insert(key, [box, enAz](const QString &s) {
            box->setCurrentIndex(std::max(enAz, box->findData(s)));
        });
        m_secenekYazicilari.insert(key, [this, box, key, doldur](const QList<Secenek> &liste) {
            const QString secili = m_girdi.value(key);
            {
                const QSignalBlocker quiet(box);
                doldur(liste, secili);
            }
            this->yaz(key, box->currentIndex() < 0 ? QString() : box->currentData().toString());
        });
        field = box;
        break;
    }
    case AlanTuru::tarih: {
        auto *row = new TarihSatiri(a, baslangic, yaz, w);
        m_yazicilar.insert(key, [row](const QString &s) { row->setDeger(s); });
        m_tarihler.insert(key, row);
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
    case AlanTuru::dosya: {
        auto *b = new QPushButton(w);
        b->setMinimumHeight(64);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(OfisParcalari::dosyaAlaniStili(QStringLiteral("QPushButton"), 12, QStringLiteral("padding: 8px;")));
        const QString ipucu = a.ipucu.isEmpty() ? QStringLiteral("Dosya seçmek için tıklayın") : a.ipucu;
        const auto goster = [b, ipucu](const QString &yol) {
            b->setText(yol.isEmpty() ? ipucu
                                     : QFileInfo(yol).fileName() + QStringLiteral("\nDeğiştirmek için tekrar tıklayın"));
        };
        goster(baslangic);
        const QString baslik = a.ad() + QStringLiteral(" Seçin");
        const QString filtre = a.dosyaFiltresi;
        connect(b, &QPushButton::clicked, this, [this, key, baslik, filtre] {
            FileDialogs *d = FileDialogs::current();
            // The file stays while it is being sent.
            if (!d || m_onay->isBusy())
                return;
            const QStringList yollar = d->openFiles(baslik, filtre, false);
            if (!yollar.isEmpty() && !yollar.front().isEmpty())
                setDeger(key, QFileInfo(yollar.front()).absoluteFilePath());
        });
        m_yazicilar.insert(key, [this, key, goster](const QString &s) {
            goster(s);
            this->yaz(key, s);
        });
        field = b;
        break;
    }
    case AlanTuru::isaretler: {
        field = isaretListesi(a, baslangic, yaz, w);
        break;
    }
    case AlanTuru::kaydirac: {
        auto *k = new QSlider(Qt::Horizontal, w);
        const double en = a.enAz.value_or(0);
        const double adim = a.adim > 0 ? a.adim : 1;
        k->setRange(0, std::max(0, int(std::lround((a.enCok - en) / adim))));
        k->setPageStep(1);
        k->setCursor(Qt::PointingHandCursor);
        const auto konum = [en, adim](const QString &metin) {
            return int(std::lround((metin.toDouble() - en) / adim));
        };
        // The input holds the value as the slider shows it.
        const QString ilk = kaydiracMetni(a, baslangic.isEmpty() ? en : baslangic.toDouble());
        m_girdi.insert(key, ilk);
        k->setValue(konum(ilk));
        const Alan alan = a;
        connect(k, &QSlider::valueChanged, this, [alan, en, adim, yaz](int i) {
            yaz(kaydiracMetni(alan, en + i * adim));
        });
        m_yazicilar.insert(key, [k, konum](const QString &s) { k->setValue(konum(s)); });
        field = k;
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
    QLabel *sayac = nullptr;
    if (a.sayac && a.enFazla > 0) {
        sayac = new QLabel(w);
        sayac->setObjectName(QStringLiteral("sayac_") + key);
        sayac->setAlignment(Qt::AlignRight);
        sayac->setStyleSheet(QStringLiteral("font-size: 11px; color: %1;").arg(AppTheme::css(AppTheme::textGray())));
        const int enFazla = a.enFazla;
        const auto say = [sayac, enFazla](const QString &s) {
            sayac->setText(QStringLiteral("%1/%2").arg(s.size()).arg(enFazla));
        };
        say(baslangic);
        if (auto *e = qobject_cast<QLineEdit *>(field))
            connect(e, &QLineEdit::textChanged, sayac, say);
        else if (auto *t = qobject_cast<QPlainTextEdit *>(field))
            connect(t, &QPlainTextEdit::textChanged, sayac, [t, say] { say(t->toPlainText()); });
    }
    if (a.tur != AlanTuru::anahtar && !(a.tur == AlanTuru::tarih && a.etiketSatirda)) {
        auto *l = new QLabel(a.etiket, w);
        l->setObjectName(QStringLiteral("alanEtiketi"));
        l->setBuddy(field);
        if (a.tur == AlanTuru::kaydirac) {
            const QString etiket = a.etiket;
            const auto goster = [l, etiket](const QString &deger) { l->setText(etiket + u' ' + deger); };
            goster(m_girdi.value(key));
            m_etiketYazicilari.insert(key, goster);
        }
        if (a.ekMenu) {
            auto *sira = new QHBoxLayout;
            sira->setSpacing(6);
            sira->addWidget(l, 1);
            sira->addWidget(ekMenuDugmesi(a, field, w));
            v->addLayout(sira);
        } else {
            v->addWidget(l);
        }
    }
    if (a.yanDugme && a.yanDugme->eylem) {
        auto *sira = new QHBoxLayout;
        sira->setSpacing(6);
        sira->addWidget(field, 1);
        auto *b = new QToolButton(w);
        b->setObjectName(QStringLiteral("yanDugme"));
        b->setToolTip(a.yanDugme->ipucu);
        b->setCursor(Qt::PointingHandCursor);
        b->setIcon(Icons::icon(a.yanDugme->ikon, a.yanDugme->renk.isValid() ? a.yanDugme->renk
                                                                            : RoleColorScheme::of(UserRole::kurum).primary));
        const auto eylem = a.yanDugme->eylem;
        connect(b, &QToolButton::clicked, this, [this, key, eylem] {
            QPointer<OfisFormPaneli> self(this);
            eylem(m_girdi, this, [self, key](const QString &deger) {
                if (self)
                    self->secenekleriYenile(key, deger);
            });
        });
        sira->addWidget(b);
        v->addLayout(sira);
    } else {
        v->addWidget(field);
    }
    if (sayac)
        v->addWidget(sayac);
    if (a.hesapNotu) {
        auto *l = new QLabel(w);
        l->setObjectName(QStringLiteral("hesapNotu_") + key);
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("font-weight: 700; color: %1;")
                             .arg(AppTheme::css(a.hesapRengi.isValid() ? a.hesapRengi : AppTheme::textDark())));
        m_hesapNotlari.insert(key, l);
        v->addWidget(l);
    }
    if (altNot)
        v->addWidget(altNot);
    if (a.kendiDugmesi && a.kendiDugmesi->gonder)
        v->addWidget(kendiDugmesiKur(a, w));
    return w;
}

QToolButton *OfisFormPaneli::ekMenuDugmesi(const Alan &a, QWidget *field, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("ekMenu_") + a.anahtar);
    b->setToolTip(a.ekMenu->ipucu);
    b->setAccessibleName(a.ekMenu->ipucu);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoRaise(true);
    b->setIcon(Icons::icon(a.ekMenu->ikon, RoleColorScheme::of(UserRole::kurum).primary));
    b->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(b);
    auto *metin = qobject_cast<QPlainTextEdit *>(field);
    auto *satir = qobject_cast<QLineEdit *>(field);
    // Whether the field ever had its caret: before that an entry goes at the end.
    auto odaklandi = std::make_shared<bool>(false);
    if (metin)
        connect(metin, &QPlainTextEdit::cursorPositionChanged, b, [metin, odaklandi] { *odaklandi |= metin->hasFocus(); });
    if (satir)
        connect(satir, &QLineEdit::cursorPositionChanged, b, [satir, odaklandi] { *odaklandi |= satir->hasFocus(); });
    for (const Secenek &g : a.ekMenu->girdiler) {
        QAction *act = menu->addAction(g.etiket.isEmpty() ? g.kod : g.etiket);
        const QString kod = g.kod;
        connect(act, &QAction::triggered, this, [metin, satir, odaklandi, kod, secince = a.ekMenu->secince] {
            if (secince) {
                secince(kod);
                return;
            }
            if (metin) {
                QTextCursor cur = metin->textCursor();
                if (!*odaklandi)
                    cur.movePosition(QTextCursor::End);
                cur.insertText(kod);
                metin->setTextCursor(cur);
            } else if (satir) {
                if (!*odaklandi)
                    satir->end(false);
                satir->insert(kod);
            }
        });
    }
    b->setMenu(menu);
    return b;
}

BusyButton *OfisFormPaneli::kendiDugmesiKur(const Alan &a, QWidget *parent)
{
    const Alan::KendiDugmesi &d = *a.kendiDugmesi;
    auto *b = new BusyButton(Icons::icon(d.ikon, Qt::white), d.etiket, parent);
    b->setObjectName(QStringLiteral("kendiDugmesi_") + a.anahtar);
    b->setSolidColor(d.renk.isValid() ? d.renk : RoleColorScheme::of(UserRole::kurum).primary, 38);
    b->setAutoDefault(false);
    const QString key = a.anahtar;
    const auto gonder = d.gonder;
    connect(b, &QPushButton::clicked, this, [this, b, key, gonder] {
        if (b->isBusy())
            return;
        b->setBusy(true);
        const QPointer<OfisFormPaneli> self(this);
        const QPointer<BusyButton> dugme(b);
        Guarded::start([](QPointer<OfisFormPaneli> self, QPointer<BusyButton> dugme,
                          QCoro::Task<bool> is) -> QCoro::Task<> {
            const bool ok = co_await std::move(is);
            if (dugme)
                dugme->setBusy(false);
            if (self && ok)
                Q_EMIT self->gonderildi();
        }(self, dugme, gonder(m_girdi.value(key))));
    });
    return b;
}

QWidget *OfisFormPaneli::isaretListesi(const Alan &a, const QString &baslangic,
                                       std::function<void(const QString &)> yaz, QWidget *parent)
{
    auto *kutu = new QWidget(parent);
    auto *col = new QVBoxLayout(kutu);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(4);
    auto *sayi = new QLabel(kutu);
    sayi->setObjectName(QStringLiteral("isaretSayisi"));
    sayi->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sayi->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(AppTheme::css(AppTheme::textGray())));
    col->addWidget(sayi);
    auto *liste = new QListWidget(kutu);
    liste->setObjectName(QStringLiteral("isaretListesi"));
    liste->setFixedHeight(200);
    liste->setTextElideMode(Qt::ElideRight);
    liste->setWordWrap(false);
    liste->setUniformItemSizes(true);
    col->addWidget(liste);
    // The ticks in the order they were made; each tick costs the same
    // however long the list.
    auto *secim = new OfisSecim(kutu);
    auto satirlar = std::make_shared<QHash<qint64, QListWidgetItem *>>();
    // Only choices with a whole-number code above 0 can be ticked.
    for (const Secenek &s : secenekleri(a)) {
        const std::optional<qint64> id = tamSayiOku(s.kod);
        if (!id || *id <= 0 || satirlar->contains(*id))
            continue;
        const QString etiket = s.etiket.isEmpty() ? s.kod : s.etiket;
        auto *item = new QListWidgetItem(s.alt.isEmpty() ? etiket : etiket + u'\n' + s.alt, liste);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
        item->setData(Qt::UserRole, *id);
        satirlar->insert(*id, item);
    }
    const auto sayiYaz = [sayi, secim] { sayi->setText(QStringLiteral("%1 seçili").arg(secim->sayi())); };
    sayiYaz();
    connect(liste, &QListWidget::itemChanged, secim, [secim](QListWidgetItem *item) {
        secim->sec(item->data(Qt::UserRole).toLongLong(), item->checkState() == Qt::Checked);
    });
    connect(secim, &OfisSecim::degisti, this, [secim, yaz, sayiYaz] {
        QStringList kodlar;
        for (qint64 id : secim->secilenler())
            kodlar.append(QString::number(id));
        sayiYaz();
        yaz(kodlar.join(u','));
    });
    const auto koy = [liste, secim, satirlar](const QString &deger) {
        const QSignalBlocker quiet(liste);
        for (qint64 id : secim->secilenler()) {
            if (QListWidgetItem *item = satirlar->value(id))
                item->setCheckState(Qt::Unchecked);
        }
        secim->temizle();
        for (const QString &kod : deger.split(u',', Qt::SkipEmptyParts)) {
            const std::optional<qint64> id = tamSayiOku(kod);
            QListWidgetItem *item = id ? satirlar->value(*id) : nullptr;
            if (!item)
                continue;
            item->setCheckState(Qt::Checked);
            secim->sec(*id, true);
        }
    };
    koy(baslangic);
    m_yazicilar.insert(a.anahtar, koy);
    return kutu;
}

void OfisFormPaneli::secenekleriYenile(const QString &anahtar, const QString &deger)
{
    for (const Alan &a : m_form.alanlar) {
        if (a.anahtar == anahtar)
            setSecenekler(anahtar, secenekleri(a, m_girdi));
    }
    setDeger(anahtar, deger);
}

void OfisFormPaneli::yaz(const QString &anahtar, const QString &deger)
{
    const bool degisti = m_girdi.value(anahtar) != deger || !m_girdi.contains(anahtar);
    m_girdi.insert(anahtar, deger);
    // Fields whose choices follow this one are worked out again.
    if (degisti) {
        for (const Alan &a : m_form.alanlar) {
            if (a.girdiSecenekleri && a.izledigiAlan == anahtar && a.anahtar != anahtar)
                setSecenekler(a.anahtar, a.girdiSecenekleri(m_girdi));
        }
    }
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
    for (const Alan &a : m_form.alanlar) {
        if (QWidget *row = m_satirlar.value(a.anahtar))
            row->setVisible(a.gorunurMu(m_girdi));
    }
}

void OfisFormPaneli::hesapNotlariniGuncelle()
{
    for (const Alan &a : m_form.alanlar) {
        if (QLabel *l = m_hesapNotlari.value(a.anahtar))
            l->setText(a.hesapNotu(m_girdi));
    }
}

void OfisFormPaneli::tarihSinirlariniGuncelle()
{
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
        const QDate erken = gun(a.enErkenAlan);
        const QDate bu = gun(a.anahtar);
        if (a.erkenIzler && erken.isValid() && bu.isValid() && bu < erken)
            setDeger(a.anahtar, m_girdi.value(a.enErkenAlan).left(10));
    }
}

void OfisFormPaneli::onayla()
{
    if (m_onay->isBusy() || !m_gonderen || m_form.onay.isEmpty())
        return;
    Okunan o = oku(m_form, m_girdi, m_acilan);
    if (o.govde && m_ogeDurumu) {
        if (m_ogeDurumu->ogeler().size() < m_form.ogeler.enAz)
            o = {std::nullopt, m_form.ogeler.enAzMetni};
        else if (const QString uyari = m_ogeDurumu->uyari(); !uyari.isEmpty())
            o = {std::nullopt, uyari};
        else
            (*o.govde)[m_form.ogeler.anahtar.toStdString()] = m_ogeDurumu->json();
    }
    if (!o.govde) {
        OfisBildirim::uyari(o.uyari, m_form.uyariUstte ? OfisBildirim::Yer::ust : OfisBildirim::Yer::alt, o.baslik);
        return;
    }
    m_onay->setBusy(true);
    QPointer<OfisFormPaneli> self(this);
    const Gonderen gonderen = m_gonderen;
    Guarded::start([](QPointer<OfisFormPaneli> self, Gonderen gonderen, Json govde) -> QCoro::Task<> {
        auto is = gonderen(std::move(govde));
        const bool ok = co_await std::move(is);
        if (!self)
            co_return;
        self->m_onay->setBusy(false);
        self->onayDurumu();
        if (ok) {
            // What was saved is what the form now holds.
            self->m_acilan = self->m_girdi;
            Q_EMIT self->gonderildi();
        }
    }(self, gonderen, *o.govde));
}
