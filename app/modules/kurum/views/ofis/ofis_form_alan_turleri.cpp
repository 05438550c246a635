/*
 * Makes the input widget for a form field and ties it to the form's input. turunWidgeti() picks
 * the builder by the field's type. A builder opens its widget with the starting value, passes
 * changes on to the input, and registers under the field's key a writer in m_yazicilar that puts a
 * value in from outside. Choice fields also register a writer that replaces their list, and date
 * fields their row. Two helpers at the top restore and watch the cursor of text fields.
 */
#include "ofis_form_paneli.h"
#include "ofis_parcalari.h"
#include "ofis_tarih_satiri.h"

#include "platform/file_dialogs.h"
#include "modules/kurum/models/ofis/ofis_secim.h"
#include "theme/app_theme.h"
#include "widgets/busy_button.h"
#include "widgets/time_picker.h"
#include "widgets/wrap_label.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using namespace Ofis;

namespace OfisFormAyrinti {
// A negative konum means no position is known. A position past the end goes to the end, so 12 in a
// text of 5 becomes 5. Signals are blocked so that a watcher set by secimiIzle() does not take
// this for the user's move.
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

// Reports the selection as start and end, with both equal to the cursor position when nothing is
// selected. Widgets of other kinds are not watched.
void secimiIzle(QWidget *field, std::function<void(Ofis::MetinSecimi)> yaz)
{
    if (auto *t = qobject_cast<QPlainTextEdit *>(field)) {
        const auto oku = [t, yaz] {
            // Without focus the cursor moves because a text was put in, and the user's last
            // position must not be overwritten by that.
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
            // selectionStart() is -1 when nothing is selected, so the cursor position stands in
            // for it.
            const int bas = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
            yaz({bas, e->hasSelectedText() ? e->selectionEnd() : bas});
        };
        QObject::connect(e, &QLineEdit::cursorPositionChanged, e, oku);
        QObject::connect(e, &QLineEdit::selectionChanged, e, oku);
    }
}

} // namespace OfisFormAyrinti

namespace {
// The code is kept as item data, where findData() looks it up later.
void ofisFormSecenekleriDoldur(QComboBox *box, const QList<Secenek> &liste)
{
    box->clear();
    for (const Secenek &s : liste)
        box->addItem(s.etiket.isEmpty() ? s.kod : s.etiket, s.kod);
}
} // namespace

// Only the choice field sets altNot, and only when it has a note; otherwise the caller's pointer
// is left as it was. A new AlanTuru needs a case here, or its field gets no widget.
QWidget *OfisFormPaneli::turunWidgeti(const Alan &a, const QString &baslangic, const Yazici &yaz, QWidget *w,
                                      QLabel *&altNot)
{
    switch (a.tur) {
    case AlanTuru::metin:
    case AlanTuru::parola:
    case AlanTuru::tamSayi:
    case AlanTuru::tutar:
        return metinAlani(a, baslangic, yaz, w);
    case AlanTuru::satirlar:
        return satirlarAlani(a, baslangic, yaz, w);
    case AlanTuru::secim:
        return secimAlani(a, baslangic, yaz, w, altNot);
    case AlanTuru::tarih:
        return tarihAlani(a, baslangic, yaz, w);
    case AlanTuru::saat:
        return saatAlani(a, baslangic, yaz, w);
    case AlanTuru::dosya:
        return dosyaAlani(a, baslangic, w);
    case AlanTuru::isaretler:
        return isaretListesi(a, baslangic, yaz, w);
    case AlanTuru::kaydirac:
        return kaydiracAlani(a, baslangic, yaz, w);
    case AlanTuru::anahtar:
        return anahtarAlani(a, baslangic, yaz, w);
    }
    return nullptr;
}

QWidget *OfisFormPaneli::metinAlani(const Alan &a, const QString &baslangic, const Yazici &yaz, QWidget *w)
{
    // The starting text goes in before textChanged is connected, so opening the field writes
    // nothing.
    auto *e = new QLineEdit(baslangic, w);
    e->setPlaceholderText(a.ipucu);
    if (a.enFazla > 0)
        e->setMaxLength(a.enFazla);
    if (a.tur == AlanTuru::tamSayi || a.yalnizRakam) {
        // The pattern accepts an empty text, so the field can be cleared, but no sign or
        // separator.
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
    // textChanged also fires for setText(), so a value put in by the writer below reaches the
    // input the same way as typing.
    connect(e, &QLineEdit::textChanged, this, yaz);
    // Enter confirms the form only where it is laid out as a page.
    if (m_yer == Yer::sayfa)
        connect(e, &QLineEdit::returnPressed, this, &OfisFormPaneli::onayla);
    m_yazicilar.insert(a.anahtar, [e](const QString &s) { e->setText(s); });
    return e;
}

QWidget *OfisFormPaneli::satirlarAlani(const Alan &a, const QString &baslangic, const Yazici &yaz, QWidget *w)
{
    const QString key = a.anahtar;
    auto *e = new QPlainTextEdit(baslangic, w);
    e->setPlaceholderText(a.ipucu);
    // Tab moves on to the next field, so it cannot be typed into the text.
    e->setTabChangesFocus(true);
    // About 20 pixels a line plus the frame: 4 lines give 98, and 0 counts as one line and gives
    // 38.
    e->setFixedHeight(std::max(1, a.satir) * 20 + 18);
    const int enFazla = a.enFazla;
    // What is put in from outside (a placeholder, a template) may go past
    // the limit; typing then adds nothing more.
    auto disaridan = std::make_shared<bool>(false);
    // The last text let through. It is shared because the handler below has to change it between
    // calls.
    auto onceki = std::make_shared<QString>(baslangic);
    connect(e, &QPlainTextEdit::textChanged, this, [e, yaz, enFazla, disaridan, onceki] {
        QString s = e->toPlainText();
        // Shortening is let through even above the limit: with a limit of 10 and a template of 15
        // characters, deleting one leaves 14.
        if (enFazla > 0 && s.size() > enFazla && s.size() > onceki->size() && !*disaridan) {
            // Typing stops at the limit, as in a one-line field.
            const int imlec = e->textCursor().position();
            // At the limit already, the whole change is undone; below it, the text is cut. With a
            // limit of 10, a key typed into 10 characters at position 4 is dropped and the cursor
            // returns to 4, while pasting 5 after 8 keeps 10 with the cursor at the end.
            const bool geri = onceki->size() >= enFazla;
            if (geri)
                s = *onceki;
            else
                s.truncate(enFazla);
            // Without this setPlainText() would call the handler again from within itself.
            const QSignalBlocker quiet(e);
            e->setPlainText(s);
            QTextCursor cur = e->textCursor();
            cur.setPosition(geri ? std::min(std::max(0, imlec - 1), int(s.size())) : int(s.size()));
            e->setTextCursor(cur);
        }
        *onceki = s;
        yaz(s);
    });
    // textChanged runs inside setPlainText(), so the flag needs to be up for just that one call.
    m_yazicilar.insert(key, [e, disaridan](const QString &s) {
        *disaridan = true;
        e->setPlainText(s);
        *disaridan = false;
    });
    return e;
}

QWidget *OfisFormPaneli::secimAlani(const Alan &a, const QString &baslangic, const Yazici &yaz, QWidget *w,
                                    QLabel *&altNot)
{
    const QString key = a.anahtar;
    auto *box = new QComboBox(w);
    // The styled delegate gives each row the height its text needs, so
    // the open list shows every choice whole.
    box->setItemDelegate(new QStyledItemDelegate(box));
    // Nothing chosen is index -1 where the field opens empty, else the first choice.
    const int enAz = a.bosBaslar ? -1 : 0;
    // The text in zorunlu takes the hint's place while there are no choices to offer.
    const QString bosIpucu = a.ipucu, yokMetni = a.zorunlu;
    QLabel *not_ = nullptr;
    if (a.secenekNotu) {
        not_ = new WrapLabel(w);
        not_->setObjectName(QStringLiteral("secenekNotu"));
        not_->setStyleSheet(QStringLiteral("font-size: 11px; color: %1;").arg(AppTheme::css(AppTheme::textGray())));
        altNot = not_;
    }
    const auto notMetni = a.secenekNotu;
    const auto doldur = [box, enAz, bosIpucu, yokMetni, not_, notMetni](const QList<Secenek> &liste,
                                                                        const QString &secili) {
        ofisFormSecenekleriDoldur(box, liste);
        if (enAz < 0)
            box->setPlaceholderText(liste.isEmpty() ? yokMetni : bosIpucu);
        // findData() gives -1 for an unknown code. The lower bound turns that into the first
        // choice, or leaves it at nothing chosen where the field opens empty.
        box->setCurrentIndex(std::max(enAz, box->findData(secili)));
        if (not_)
            not_->setText(notMetni(liste));
    };
    // Filled before the connection below, so opening the field does not write to the input.
    doldur(secenekleri(a, m_girdi, baslangic, m_form.satir), baslangic);
    connect(box, &QComboBox::currentIndexChanged, this, [box, yaz](int i) {
        yaz(i < 0 ? QString() : box->itemData(i).toString());
    });
    m_yazicilar.insert(key, [box, enAz](const QString &s) {
        box->setCurrentIndex(std::max(enAz, box->findData(s)));
    });
    // Replaces the choices while the form is open and keeps the chosen code if the new list has
    // it. If the code is gone, the input becomes empty or the first choice, as when opening.
    m_secenekYazicilari.insert(key, [this, box, key, doldur](const QList<Secenek> &liste) {
        const QString secili = m_girdi.value(key);
        {
            // The refill passes through index -1 and would write an empty value in between. The
            // result is written once, after the blocker's scope ends.
            const QSignalBlocker quiet(box);
            doldur(liste, secili);
        }
        this->yaz(key, box->currentIndex() < 0 ? QString() : box->currentData().toString());
    });
    return box;
}

QWidget *OfisFormPaneli::tarihAlani(const Alan &a, const QString &baslangic, const Yazici &yaz, QWidget *w)
{
    const QString key = a.anahtar;
    auto *row = new TarihSatiri(a, baslangic, yaz, w);
    m_yazicilar.insert(key, [row](const QString &s) { row->setDeger(s); });
    // Date fields are also kept as rows, so the panel can reach more of them than their value.
    m_tarihler.insert(key, row);
    return row;
}

QWidget *OfisFormPaneli::saatAlani(const Alan &a, const QString &baslangic, const Yazici &yaz, QWidget *w)
{
    const QString key = a.anahtar;
    auto *t = new TimePicker(baslangic.isEmpty() ? QTime(9, 0) : QTime::fromString(baslangic, QStringLiteral("HH:mm")), w);
    // The time shown by default, 09:00, was set before any signal was connected. It is put into
    // the input by hand, so a field left untouched still holds what it shows.
    if (baslangic.isEmpty())
        m_girdi.insert(key, t->time().toString(QStringLiteral("HH:mm")));
    connect(t, &QTimeEdit::timeChanged, this, [yaz](QTime time) {
        yaz(time.toString(QStringLiteral("HH:mm")));
    });
    m_yazicilar.insert(key, [t](const QString &s) {
        t->setTime(QTime::fromString(s, QStringLiteral("HH:mm")));
    });
    return t;
}

// A button has no value that changes, so this field takes no yaz. The chosen path goes through
// setDeger(), and the writer below both shows and stores it.
QWidget *OfisFormPaneli::dosyaAlani(const Alan &a, const QString &baslangic, QWidget *w)
{
    const QString key = a.anahtar;
    auto *b = new QPushButton(w);
    b->setMinimumHeight(64);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(OfisParcalari::dosyaAlaniStili(QStringLiteral("QPushButton"), 12, QStringLiteral("padding: 8px;")));
    const QString ipucu = a.ipucu.isEmpty() ? QStringLiteral("Dosya seçmek için tıklayın") : a.ipucu;
    // Shows just the file's name; the input keeps the full path.
    const auto goster = [b, ipucu](const QString &yol) {
        b->setText(yol.isEmpty() ? ipucu
                                 : QFileInfo(yol).fileName() + QStringLiteral("\nDeğiştirmek için tekrar tıklayın"));
    };
    goster(baslangic);
    const QString baslik = a.ad() + QStringLiteral(" Seçin");
    const QString filtre = a.dosyaFiltresi;
    connect(b, &QPushButton::clicked, this, [this, key, baslik, filtre] {
        // There may be no dialog provider at all, in which case a click does nothing.
        FileDialogs *d = FileDialogs::current();
        // The file stays while it is being sent.
        if (!d || m_onay->isBusy())
            return;
        const QStringList yollar = d->openFiles(baslik, filtre, false);
        // A cancelled dialog gives no path, and the file chosen earlier stays.
        if (!yollar.isEmpty() && !yollar.front().isEmpty())
            setDeger(key, QFileInfo(yollar.front()).absoluteFilePath());
    });
    m_yazicilar.insert(key, [this, key, goster](const QString &s) {
        goster(s);
        this->yaz(key, s);
    });
    return b;
}

// The slider counts whole steps from enAz, and the input holds the value as text. From 0 to 10 in
// steps of 0.5 the slider runs 0 to 20, and position 7 stands for 3.5.
QWidget *OfisFormPaneli::kaydiracAlani(const Alan &a, const QString &baslangic, const Yazici &yaz, QWidget *w)
{
    const QString key = a.anahtar;
    auto *k = new QSlider(Qt::Horizontal, w);
    const double en = a.enAz.value_or(0);
    // A step of 0 or less counts as 1, which also keeps the divisions below from dividing by zero.
    const double adim = a.adim > 0 ? a.adim : 1;
    // Rounded, since a quotient such as 0.3 / 0.1 falls just under 3 and would lose a step if cut.
    // A maximum below the minimum leaves a single position.
    k->setRange(0, std::max(0, int(std::lround((a.enCok - en) / adim))));
    k->setPageStep(1);
    k->setCursor(Qt::PointingHandCursor);
    const auto konum = [en, adim](const QString &metin) {
        return int(std::lround((metin.toDouble() - en) / adim));
    };
    // The input holds the value as the slider shows it.
    const QString ilk = kaydiracMetni(a, baslangic.isEmpty() ? en : baslangic.toDouble());
    // Stored by hand because valueChanged is connected only after the slider has its first
    // position. A starting value between two steps is not snapped by this line itself.
    m_girdi.insert(key, ilk);
    k->setValue(konum(ilk));
    // A copy, so the handler does not depend on the caller's field still being there.
    const Alan alan = a;
    connect(k, &QSlider::valueChanged, this, [alan, en, adim, yaz](int i) {
        yaz(kaydiracMetni(alan, en + i * adim));
    });
    m_yazicilar.insert(key, [k, konum](const QString &s) { k->setValue(konum(s)); });
    return k;
}

QWidget *OfisFormPaneli::anahtarAlani(const Alan &a, const QString &baslangic, const Yazici &yaz, QWidget *w)
{
    auto *c = new QCheckBox(a.etiket, w);
    // The value is 1 for on and empty for off; any other text opens the box unticked.
    c->setChecked(baslangic == u"1");
    connect(c, &QCheckBox::toggled, this, [yaz](bool on) { yaz(on ? QStringLiteral("1") : QString()); });
    m_yazicilar.insert(a.anahtar, [c](const QString &s) { c->setChecked(s == u"1"); });
    return c;
}

// The value is the ticked codes joined by commas, in the order of ticking: 12 and then 5 gives
// 12,5. A tick goes from the list to secim, whose signal updates the count and the input. A value
// from outside goes through koy, which sets the list and secim side by side.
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
    // Finds an item by its code without walking the list, and shows which codes are already in it.
    auto satirlar = std::make_shared<QHash<qint64, QListWidgetItem *>>();
    // Only choices with a whole-number code above 0 can be ticked.
    for (const Secenek &s : secenekleri(a)) {
        const std::optional<qint64> id = tamSayiOku(s.kod);
        // Of two choices with the same code the first stays, as a code can lead to one row only.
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
    // Connected after the items are made, because setting their state and data also emits
    // itemChanged.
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
        // Otherwise each tick set here would come back through itemChanged and change secim while
        // its codes are being gone through. secim itself is not silenced, so the count and the
        // input still follow.
        const QSignalBlocker quiet(liste);
        for (qint64 id : secim->secilenler()) {
            if (QListWidgetItem *item = satirlar->value(id))
                item->setCheckState(Qt::Unchecked);
        }
        // Comes after the unticking, which needs the old codes to find their items.
        secim->temizle();
        for (const QString &kod : deger.split(u',', Qt::SkipEmptyParts)) {
            // Codes without a row are dropped: 12,99 in a list that has only 12 ticks 12.
            const std::optional<qint64> id = tamSayiOku(kod);
            QListWidgetItem *item = id ? satirlar->value(*id) : nullptr;
            if (!item)
                continue;
            item->setCheckState(Qt::Checked);
            secim->sec(*id, true);
        }
    };
    // Runs after the connections above, so the opening ticks show in the count as well.
    koy(baslangic);
    m_yazicilar.insert(a.anahtar, koy);
    return kutu;
}
