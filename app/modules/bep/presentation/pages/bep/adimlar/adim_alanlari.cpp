/*
 * Builds the styled inputs of the wizard's steps and ties three kinds of them to Rx values of the
 * draft. The bound fields keep a reference to their target inside their lambdas, so the target
 * must outlive the widget. The date and choice fields also subscribe to the target and follow
 * later changes, while the text area reads it once and from then on only writes.
 */
#include "adim_alanlari.h"
#include "widgets/date_picker.h"

#include "core/clock.h"
#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/presentation/widgets/bep_ui.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace bep::adim {

QString girdiStili()
{
    return u"QLineEdit, QPlainTextEdit, QComboBox{background:white;border:1px solid "
           u"#E2E8F0;border-radius:10px;"
           u"padding:6px 10px;font-size:14px;color:#1A2440;}"
           u"QLineEdit:focus, QPlainTextEdit:focus, QComboBox:focus{border-color:#7A8FB8;}"_s;
}

QComboBox *acilir(const QString &ad)
{
    auto *c = new QComboBox;
    c->setObjectName(ad);
    c->setStyleSheet(girdiStili());
    c->setMinimumHeight(38);
    // The width follows a fixed count of 8 characters instead of the longest option, so a long
    // text in the list can't stretch the form.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(8);
    return c;
}

QWidget *etiketli(const QString &etiket, QWidget *girdi, const QString &not_)
{
    auto *w = new QWidget;
    auto *col = new QVBoxLayout(w);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(4);
    col->addWidget(ui::etiket(etiket, 12, 600, AppColors::ikincilMetin(), true));
    col->addWidget(girdi);
    if (!not_.isEmpty())
        col->addWidget(ui::etiket(not_, 11, 400, AppColors::sonukMetin(), true));
    return w;
}

QPlainTextEdit *metinKutusu(const QString &ipucu, int enAz, int enCok)
{
    auto *e = new QPlainTextEdit;
    e->setPlaceholderText(ipucu);
    e->setTabChangesFocus(true);
    e->setStyleSheet(girdiStili());
    // Turns line counts into pixels: with a line spacing of 20, an enAz of 3 gives a minimum
    // height of 3 * 20 + 18 = 78.
    const int satir = e->fontMetrics().lineSpacing();
    e->setMinimumHeight(enAz * satir + 18);
    e->setMaximumHeight(enCok * satir + 18);
    return e;
}

QWidget *metinAlani(const QString &etiket,
                    const QString &ipucu,
                    int enAz,
                    int enCok,
                    Rx<QString> &hedef,
                    const QString &ad)
{
    auto *e = metinKutusu(ipucu, enAz, enCok);
    e->setObjectName(ad);
    e->setPlainText(hedef());
    // Connected after the initial text is set, so filling the box does not write back to the
    // draft.
    QObject::connect(e, &QPlainTextEdit::textChanged, e, [e, &hedef] { hedef = e->toPlainText(); });
    return etiketli(etiket, e);
}

QWidget *tarihAlani(const QString &etiket, Rx<std::optional<QDate>> &hedef)
{
    auto *t = ui::tarihAlani(
        etiket, hedef(), QDate(2000, 1, 1), QDate(2100, 1, 1), [] { return Clock::now().date(); });
    QObject::connect(t, &DatePicker::picked, t, [&hedef](QDate d) { hedef = d; });
    hedef.subscribe(t, [t, &hedef] { t->setDate(hedef()); });
    return t;
}

QWidget *secimAlani(const QString &etiket,
                    const QStringList &secenekler,
                    Rx<QString> &hedef,
                    const QString &ad)
{
    auto *c = acilir(ad);
    c->addItems(secenekler);
    c->setPlaceholderText(u"Seçin"_s);
    auto ciz = [c, &hedef] {
        // A stored text that is not among the options gives index -1, which shows the placeholder
        // and leaves the stored value as it is.
        c->setCurrentIndex(c->findText(hedef()));
    };
    ciz();
    hedef.subscribe(c, ciz);
    // activated fires for a user's choice but not for setCurrentIndex, so a redraw by ciz can't
    // write to the target.
    QObject::connect(c, &QComboBox::activated, c, [c, &hedef](int i) { hedef = c->itemText(i); });
    return etiketli(etiket, c);
}

} // namespace bep::adim
