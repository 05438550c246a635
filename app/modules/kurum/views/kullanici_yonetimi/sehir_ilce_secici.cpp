/*
 * Lets the user pick a city and then one of its districts from a directory that is read
 * asynchronously. A disabled waiting field stands in until the provinces arrive; then two linked
 * combo boxes take its place, or two plain text fields if the list is empty. The chosen names live
 * in m_sehir and m_secilenIlce, which start with the stored values, so the getters answer at any
 * moment. Each change of city clears the district and starts a new request, and a counter discards
 * answers that come too late.
 */
#include "sehir_ilce_secici.h"

#include "core/guarded.h"
#include "core/turkish_text.h"
#include "services/diyanet_location_service.h"
#include "theme/app_theme.h"
#include "widgets/icons/icons.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
QProgressBar *thinBar()
{
    auto *bar = new QProgressBar;
    // A range of 0 to 0 puts a Qt progress bar into its busy state, which runs without a
    // percentage.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedHeight(2);
    return bar;
}

// A disabled field with a label and a thin running bar under it.
QWidget *waitingField(const QString &text, const IconGlyph &icon, QProgressBar **bar = nullptr)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *edit = new QLineEdit;
    edit->setPlaceholderText(text);
    edit->setEnabled(false);
    edit->addAction(Icons::icon(icon, AppTheme::textGray()), QLineEdit::LeadingPosition);
    column->addWidget(edit);
    QProgressBar *b = thinBar();
    column->addWidget(b);
    if (bar)
        *bar = b;
    return box;
}

// The arguments are taken by value so that they live in the coroutine's frame across the wait. The
// callback holds a bare pointer to the widget, so it may run only while the guarded pointer is
// still set.
QCoro::Task<> askProvinces(QPointer<SehirIlceSecici> self,
                           std::function<void(const QList<Json> &)> show)
{
    const QList<Json> iller = co_await DiyanetLocationService::sehirler();
    if (self)
        show(iller);
}
} // namespace

SehirIlceSecici::SehirIlceSecici(const QString &sehir, const QString &ilce, QWidget *parent)
    : QWidget(parent)
    , m_stack(new QStackedWidget)
    , m_sehir(sehir)
    , m_secilenIlce(ilce)
{
    setObjectName(QStringLiteral("sehirIlceSecici"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_stack);
    m_stack->addWidget(waitingField(QStringLiteral("Şehir yükleniyor…"), Fa::building));
    Guarded::start(askProvinces(this, [this](const QList<Json> &iller) { showProvinces(iller); }));
}

// Used only for comparing, with both sides passed through it; the result is never shown or stored.
// Outer spaces are dropped, so " Ankara" and "Ankara" give the same key.
QString SehirIlceSecici::normTr(const QString &text)
{
    return TurkishText::transliterate(TurkishText::simpleLower(text)).trimmed();
}

// The text field exists only when the directory came back empty. Otherwise, and also while
// loading, the stored name is the answer.
QString SehirIlceSecici::sehir() const
{
    return m_ilText ? m_ilText->text() : m_sehir;
}

QString SehirIlceSecici::ilce() const
{
    return m_ilceText ? m_ilceText->text() : m_secilenIlce;
}

void SehirIlceSecici::showProvinces(const QList<Json> &iller)
{
    m_hazir = true;
    auto *halves = new QWidget;
    auto *row = new QHBoxLayout(halves);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    if (iller.isEmpty()) {
        // The directory cannot be read: both names are typed.
        m_ilText = new QLineEdit(m_sehir);
        m_ilText->setObjectName(QStringLiteral("sehirMetni"));
        m_ilText->setPlaceholderText(QStringLiteral("Şehir"));
        m_ilText->addAction(Icons::icon(Fa::building, AppTheme::textGray()),
                            QLineEdit::LeadingPosition);
        m_ilceText = new QLineEdit(m_secilenIlce);
        m_ilceText->setObjectName(QStringLiteral("ilceMetni"));
        m_ilceText->setPlaceholderText(QStringLiteral("İlçe"));
        m_ilceText->addAction(Icons::icon(MaterialIcon::place, AppTheme::textGray()),
                              QLineEdit::LeadingPosition);
        for (QLineEdit *e : {m_ilText, m_ilceText}) {
            // textEdited fires for the user's typing and not for text set by code, so filling the
            // fields does not count as a change.
            connect(e, &QLineEdit::textEdited, this, &SehirIlceSecici::degisti);
            row->addWidget(e, 1);
        }
        m_stack->addWidget(halves);
        m_stack->setCurrentWidget(halves);
        return;
    }
    m_il = new QComboBox;
    m_il->setObjectName(QStringLiteral("sehir"));
    m_il->setPlaceholderText(QStringLiteral("Şehir"));
    m_il->setMinimumContentsLength(8);
    // Sizes the box for 8 characters and an icon instead of its longest entry, so long names
    // cannot push the two halves apart.
    m_il->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    const QString aranan = normTr(m_sehir);
    int baslangic = -1;
    // The first province whose normalised name equals the stored one wins. Its index is count() -
    // 1 because it was just appended: a match on the third entry gives 3 - 1 = 2. An empty stored
    // name matches nothing.
    for (const Json &il : iller) {
        const QString ad = json::stringAt(il, "SehirAdi");
        // The province's id travels as item data; loadDistricts needs it later, while the text is
        // what sehir() returns.
        m_il->addItem(
            Icons::icon(Fa::building, AppTheme::textGray()), ad, json::stringAt(il, "SehirID"));
        if (baslangic < 0 && !aranan.isEmpty() && normTr(ad) == aranan)
            baslangic = m_il->count() - 1;
    }
    // With -1 the placeholder shows, yet sehir() still returns the stored name. The change signal
    // is connected further down on purpose of order: provinceChosen would clear the stored
    // district.
    m_il->setCurrentIndex(baslangic);
    m_ilce = new QComboBox;
    m_ilce->setObjectName(QStringLiteral("ilce"));
    m_ilce->setMinimumContentsLength(8);
    m_ilce->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto *ilceKutu = new QWidget;
    auto *ilceKolon = new QVBoxLayout(ilceKutu);
    ilceKolon->setContentsMargins(0, 0, 0, 0);
    ilceKolon->setSpacing(0);
    ilceKolon->addWidget(m_ilce);
    m_ilceBar = thinBar();
    m_ilceBar->setVisible(false);
    ilceKolon->addWidget(m_ilceBar);
    row->addWidget(m_il, 1);
    row->addWidget(ilceKutu, 1);
    m_stack->addWidget(halves);
    m_stack->setCurrentWidget(halves);
    // Needs both combo boxes and the bar, which it reads to set the text and the enabled state.
    fillDistricts();
    // Any change of the shown choice (a click, the keyboard or the wheel) is the user's.
    connect(m_il, &QComboBox::currentIndexChanged, this, &SehirIlceSecici::provinceChosen);
    connect(m_ilce, &QComboBox::currentIndexChanged, this, [this](int i) {
        // An index of -1 means no choice, and must not overwrite the stored district with an empty
        // text.
        if (i < 0)
            return;
        m_secilenIlce = m_ilce->itemText(i);
        Q_EMIT degisti();
    });
    if (baslangic >= 0)
        loadDistricts(m_il->itemData(baslangic).toString(), m_secilenIlce);
}

// The old district and the old list are dropped before the refill, so no district of the previous
// city remains on offer. Listeners are told before the request starts and thus read the new city
// with an empty district.
void SehirIlceSecici::provinceChosen(int index)
{
    m_sehir = m_il->itemText(index);
    m_secilenIlce.clear();
    m_ilceler.clear();
    fillDistricts();
    Q_EMIT degisti();
    loadDistricts(m_il->itemData(index).toString(), QString());
}

void SehirIlceSecici::loadDistricts(const QString &sehirId, const QString &preselect)
{
    // Each request takes the next number. If city A gets 1 and city B gets 2, A's late answer
    // finds 1 != 2 and is thrown away.
    const quint64 istek = ++m_istek;
    m_ilceBar->setVisible(true);
    m_ilce->setEnabled(false);
    m_ilce->setPlaceholderText(QStringLiteral("İlçe yükleniyor…"));
    // The lambda captures nothing and takes copies as parameters: captures live in the lambda
    // object, which is gone once this method returns, while parameters are kept in the coroutine's
    // frame.
    auto ask = [](QPointer<SehirIlceSecici> self,
                  quint64 istek,
                  QString sehirId,
                  QString preselect) -> QCoro::Task<> {
        const QList<Json> ilceler = co_await DiyanetLocationService::ilceler(sehirId);
        // Only the newest province's districts are shown.
        if (!self || istek != self->m_istek)
            co_return;
        self->m_ilceler = ilceler;
        // Districts match by their Turkish lower case, not folded.
        const QString wanted = TurkishText::lower(preselect.trimmed());
        // On a match the stored district takes the directory's own spelling, because fillDistricts
        // looks it up by exact text. An empty preselection, as after a change of city, skips the
        // search.
        if (!wanted.isEmpty()) {
            for (const Json &d : ilceler) {
                const QString ad = json::stringAt(d, "IlceAdi");
                if (TurkishText::lower(ad.trimmed()) == wanted) {
                    self->m_secilenIlce = ad;
                    break;
                }
            }
        }
        // The bar is hidden first, since fillDistricts keeps the box disabled while the bar is
        // visible.
        self->m_ilceBar->setVisible(false);
        self->fillDistricts();
    };
    Guarded::start(ask(this, istek, sehirId, preselect));
}

void SehirIlceSecici::fillDistricts()
{
    const bool province = m_il->currentIndex() >= 0;
    // Clearing and refilling change the current index, which would run the handler that stores a
    // district and reports a user change. The signals stay blocked until the method ends.
    const QSignalBlocker block(m_ilce);
    m_ilce->clear();
    for (const Json &d : m_ilceler)
        m_ilce->addItem(Icons::icon(MaterialIcon::place, AppTheme::textGray()),
                        json::stringAt(d, "IlceAdi"));
    // A stored district the list does not name shows no choice and is kept.
    m_ilce->setCurrentIndex(m_ilce->findText(m_secilenIlce, Qt::MatchExactly));
    m_ilce->setPlaceholderText(province ? QStringLiteral("İlçe")
                                        : QStringLiteral("Önce şehir seçin"));
    // A district can be chosen only when a province is set and no request for its districts is
    // running.
    m_ilce->setEnabled(province && !m_ilceBar->isVisible());
}
