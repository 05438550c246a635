/*
 * Builds the row for one field of a form panel: label, input widget, counter, computed note and
 * side buttons in one column. alanWidget drives it and hands the input widget to the helpers.
 * Edits travel through the yaz closure into m_girdi, while labels and notes that follow the input
 * are registered in the panel's maps under the field's key, for a later yaz to refresh. The
 * closures hold the key as a copy because they outlive the call.
 */
#include "ofis_form_paneli.h"

#include "theme/app_theme.h"
#include "widgets/icons/icons.h"
#include "widgets/role_color_scheme.h"
#include "widgets/wrap_label.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Ofis;

namespace {
// A field with its label; a field declared wider asks for its width but
// still gives way in a narrow window.
class OfisFormAlanSatiri : public QWidget
{
public:
    OfisFormAlanSatiri(int genislik, QWidget *parent)
        : QWidget(parent)
        , m_genislik(genislik)
    {}
    // Only the preferred width is raised: with 300 asked and 220 from the layout the hint is 300,
    // with 0 asked it stays 220. The minimum size hint is left alone, so the row can still shrink.
    QSize sizeHint() const override
    {
        QSize s = QWidget::sizeHint();
        s.setWidth(std::max(s.width(), m_genislik));
        return s;
    }

private:
    int m_genislik;
};
} // namespace

QWidget *OfisFormPaneli::alanWidget(const Alan &a, QWidget *parent)
{
    auto *w = new OfisFormAlanSatiri(a.genislik, parent);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    const QString key = a.anahtar;
    const Yazici yaz = [this, key](const QString &deger) { this->yaz(key, deger); };
    const QString baslangic = m_girdi.value(key);
    QLabel *altNot = nullptr; // a line under the field
    QWidget *field = turunWidgeti(a, baslangic, yaz, w, altNot);
    // OfisFormDialog looks the input up by this name to place the first focus, so the prefix has
    // to match there.
    field->setObjectName(QStringLiteral("alan_") + key);
    QLabel *sayac = sayacKur(a, field, baslangic, w);
    if (a.tur != AlanTuru::anahtar && !(a.tur == AlanTuru::tarih && a.etiketSatirda))
        etiketKur(a, field, v, w);
    alaniKoy(a, field, v, w);
    if (sayac)
        v->addWidget(sayac);
    // The label starts empty; hesapNotlariniGuncelle fills it once the constructor has built the
    // fields, and again after each yaz.
    if (a.hesapNotu) {
        auto *l = new WrapLabel(w);
        l->setObjectName(QStringLiteral("hesapNotu_") + key);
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

// Returns null when no counter is wanted or the limit is not positive, and the caller then adds
// nothing. It shows the length against the limit, such as 12/200, without enforcing it.
// QString::size counts UTF-16 units, so most emoji count as two.
QLabel *OfisFormPaneli::sayacKur(const Alan &a, QWidget *field, const QString &baslangic, QWidget *w)
{
    if (!a.sayac || a.enFazla <= 0)
        return nullptr;
    const QString key = a.anahtar;
    auto *sayac = new QLabel(w);
    sayac->setObjectName(QStringLiteral("sayac_") + key);
    sayac->setAlignment(Qt::AlignRight);
    sayac->setStyleSheet(QStringLiteral("font-size: 11px; color: %1;").arg(AppTheme::css(AppTheme::textGray())));
    const int enFazla = a.enFazla;
    const auto say = [sayac, enFazla](const QString &s) {
        sayac->setText(QStringLiteral("%1/%2").arg(s.size()).arg(enFazla));
    };
    say(baslangic);
    // The label is the context object, so the connection ends with it.
    if (auto *e = qobject_cast<QLineEdit *>(field))
        connect(e, &QLineEdit::textChanged, sayac, say);
    else if (auto *t = qobject_cast<QPlainTextEdit *>(field))
        connect(t, &QPlainTextEdit::textChanged, sayac, [t, say] { say(t->toPlainText()); });
    return sayac;
}

void OfisFormPaneli::etiketKur(const Alan &a, QWidget *field, QVBoxLayout *v, QWidget *w)
{
    const QString key = a.anahtar;
    auto *l = new QLabel(a.etiket, w);
    l->setObjectName(QStringLiteral("alanEtiketi"));
    l->setBuddy(field);
    // A kaydirac field shows its value in the label: "Oran" with 40 reads "Oran 40". The writer is
    // kept in m_etiketYazicilari so that yaz can repeat it.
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

void OfisFormPaneli::alaniKoy(const Alan &a, QWidget *field, QVBoxLayout *v, QWidget *w)
{
    if (!a.yanDugme || !a.yanDugme->eylem) {
        v->addWidget(field);
        return;
    }
    const QString key = a.anahtar;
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
    // The action may answer after the panel is gone, so the callback holds a QPointer and drops
    // the answer then. Otherwise the field's choices are reloaded and the given value is set. The
    // input is read at the click, not when the button is made.
    connect(b, &QToolButton::clicked, this, [this, key, eylem] {
        QPointer<OfisFormPaneli> self(this);
        eylem(m_girdi, this, [self, key](const QString &deger) {
            if (self)
                self->secenekleriYenile(key, deger);
        });
    });
    sira->addWidget(b);
    v->addLayout(sira);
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
    // The flag turns true on the first caret move made while the field has focus; moves caused by
    // code in an unfocused field do not count. It is shared because the field's signal sets it and
    // the menu entries read it.
    if (metin)
        connect(metin, &QPlainTextEdit::cursorPositionChanged, b, [metin, odaklandi] { *odaklandi |= metin->hasFocus(); });
    if (satir)
        connect(satir, &QLineEdit::cursorPositionChanged, b, [satir, odaklandi] { *odaklandi |= satir->hasFocus(); });
    for (const Secenek &g : a.ekMenu->girdiler) {
        QAction *act = menu->addAction(g.etiket.isEmpty() ? g.kod : g.etiket);
        const QString kod = g.kod;
        connect(act, &QAction::triggered, this, [metin, satir, odaklandi, kod, secince = a.ekMenu->secince] {
            // A secince handler replaces the insertion altogether.
            if (secince) {
                secince(kod);
                return;
            }
            if (metin) {
                // textCursor returns a copy, so it is set back to leave the caret after the
                // inserted text. A selection is replaced by the entry.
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
