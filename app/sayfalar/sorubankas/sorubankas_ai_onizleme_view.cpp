/*
 * Shows AI-written question drafts as selectable cards and saves the chosen ones to the question
 * bank. Each draft gets a number, its position in the input plus one; selection, removal and error
 * messages use that number because rows shift when saved drafts leave the list. Clicks reach the
 * model through the delegate, and the model's signals bring the view to durumuGoster, which
 * redraws both buttons. During a save the model is locked, so the selection can't change until
 * kaydet has finished and removed the saved rows.
 */
#include "sorubankas_ai_onizleme_view.h"

#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "services/api_services/soru_bankasi_api_service.h"
#include "sorubankas_secenek.h"
#include "sorubankas_ui.h"
#include "theme/app_typography.h"
#include "widgets/app_shell.h"
#include "widgets/busy_button.h"

#include <QListView>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kTaslakAra = 10; // space under a card
constexpr int kTaslakPad = 14;
constexpr int kTaslakKutu = 20;

UserRole rolOf(const QString &rol)
{
    // A role name that isn't recognised is shown as `kurum`.
    return userRoleFromName(rol).value_or(UserRole::kurum);
}
} // namespace

// Selection is kept as a set of draft numbers outside the records, so the check state is worked
// out here; the other roles are left to the base model.
QVariant AiTaslakModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::CheckStateRole && index.isValid() && index.row() < size())
        return seciliMi(index.row()) ? Qt::Checked : Qt::Unchecked;
    return RecordListModel::data(index, role);
}

Qt::ItemFlags AiTaslakModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // While locked, rows lose ItemIsEnabled. The delegate sees this as a missing State_Enabled and
    // passes it on to the check box.
    return m_kilitli ? Qt::ItemNeverHasChildren : Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

// Finds the current row of a draft number, or -1 once that draft has been removed; degistir
// ignores -1, so the result can be passed on unchecked.
int AiTaslakModel::satir(int numara) const
{
    for (int i = 0; i < size(); ++i) {
        if (at(i).numara == numara)
            return i;
    }
    return -1;
}

void AiTaslakModel::degistir(int row)
{
    if (m_kilitli || row < 0 || row >= size())
        return;
    const int numara = at(row).numara;
    // QSet::remove reports whether the number was there, which makes this a toggle: a selected
    // draft is removed from the set, any other is inserted.
    if (!m_secili.remove(numara))
        m_secili.insert(numara);
    Q_EMIT dataChanged(index(row), index(row), {Qt::CheckStateRole});
}

// Replaces the whole selection. The set is cleared in both cases, and `sec` decides whether it is
// filled again with the drafts still in the list.
void AiTaslakModel::hepsiniSec(bool sec)
{
    if (m_kilitli)
        return;
    m_secili.clear();
    if (sec) {
        for (const AiTaslakSatir &s : records())
            m_secili.insert(s.numara);
    }
    hepsiDegisti();
}

// The lock stops degistir and hepsiniSec but not kaldir. All rows are announced as changed because
// their enabled state depends on it.
void AiTaslakModel::setKilitli(bool kilitli)
{
    if (m_kilitli == kilitli)
        return;
    m_kilitli = kilitli;
    hepsiDegisti();
}

void AiTaslakModel::kaldir(const QSet<int> &numaralar)
{
    if (numaralar.isEmpty())
        return;
    // The selection is reduced before the rows go, so slots connected to rowsRemoved, such as
    // durumuGoster, don't count drafts that are leaving.
    m_secili.subtract(numaralar);
    removeRecordsIf([&](const AiTaslakSatir &s) { return numaralar.contains(s.numara); });
}

void AiTaslakModel::hepsiDegisti()
{
    // An empty model has no first or last row to name in the signal.
    if (!isEmpty())
        Q_EMIT dataChanged(index(0), index(int(size()) - 1), {Qt::CheckStateRole});
}

QString AiTaslakModel::title(const AiTaslakSatir &s) const
{
    return QStringLiteral("Soru ") + QString::number(s.numara) + QStringLiteral(": ")
           + s.taslak.soruMetni;
}

// The draft number identifies a card even after rows above it have been removed, which a row index
// would not.
qint64 AiTaslakDelegate::anahtar(const QModelIndex &index) const
{
    return static_cast<const AiTaslakModel *>(index.model())->at(index.row()).numara;
}

// Lays out one card from top to bottom, with y as the running position, and reports the height
// used. With a row at 0 and a question text 20 high, and neither options nor solution, y goes from
// 12 + 24 + 8 = 44 to 64, the card ends at 76 and the row height is 86 with the gap.
void AiTaslakDelegate::yerlestir(Kart &kart,
                                 const QModelIndex &index,
                                 const QRect &row,
                                 QStyle::State state) const
{
    const auto *model = static_cast<const AiTaslakModel *>(index.model());
    const AiTaslakSatir &s = model->at(index.row());
    const AiSoruTaslak &t = s.taslak;
    const bool secili = model->seciliMi(index.row());
    const bool etkin = state & QStyle::State_Enabled;
    const QRect card = row.adjusted(0, 0, 0, -kTaslakAra);
    // Selection and focus share the accent colour, but only selection thickens the border, so a
    // focused, unselected card can still be told apart.
    kart.kutu(card,
              SB::color(SB::kCard),
              secili || (state & QStyle::State_HasFocus) ? SB::color(SB::kAccent)
                                                         : SB::color(SB::kLine),
              14,
              secili ? 1.5 : 1);
    kart.hedef = degistir;
    const QRect inner = card.adjusted(kTaslakPad, 12, -kTaslakPad, -12);
    kart.secim(QRect(inner.left(), inner.top() + 2, kTaslakKutu, kTaslakKutu), secili, etkin);
    const int x = inner.left() + kTaslakKutu + 10;
    // The text column starts right of the check box. In a row 400 wide starting at 0, x is 14 + 20
    // + 10 = 44 and w is 385 - 44 = 341. The lower bound of 40 keeps the width positive in a very
    // narrow list.
    const int w = std::max(40, inner.right() - x);

    const QFont baslik = AppTypography::font(14, 700);
    const QString numara = QStringLiteral("Soru ") + QString::number(s.numara);
    const int numaraW = QFontMetrics(baslik).horizontalAdvance(numara);
    const int headH = 24;
    kart.metin(
        QRect(x, inner.top() + (headH - QFontMetrics(baslik).lineSpacing()) / 2, numaraW + 2, 0),
        {numara},
        baslik,
        SB::color(SB::kText));
    kart.cip(QPoint(x + numaraW + 10, inner.top()),
             {SoruZorlukKod::label(t.zorluk),
              AppTypography::font(12),
              SB::color(SB::kText),
              SB::color(SB::kField),
              SB::color(SB::kLine),
              {}},
             headH,
             std::max(40, w - numaraW - 10));
    int y = inner.top() + headH + 8;

    const QFont metin = AppTypography::font(14);
    y += kart.metin(
        QRect(x, y, w, 0), satirlar(t.soruMetni, metin, w, 0), metin, SB::color(SB::kText));
    if (t.tip == SoruTip::coktanSecmeli && !t.secenekler.isEmpty()) {
        // Trimming and upper-casing let an answer such as " b " match the letter B. The match is
        // on the whole text, so an answer written as "B) 4" highlights no option.
        const QString dogru = t.dogruCevap.value_or(QString()).trimmed().toUpper();
        QList<Cip> cipler;
        for (qsizetype i = 0; i < t.secenekler.size(); ++i) {
            const QString harf = SoruSecenek::harf(i);
            const bool dogruMu = harf == dogru;
            cipler << Cip{harf + QStringLiteral(") ") + t.secenekler[i],
                          AppTypography::font(12, dogruMu ? 700 : 400),
                          dogruMu ? SB::color(SB::kSuccessInk) : SB::color(SB::kText),
                          dogruMu ? SB::color(SB::kSuccessTint) : SB::color(SB::kField),
                          dogruMu ? QColor() : SB::color(SB::kLine),
                          {}};
        }
        // akis returns the new y position, whereas metin returns a height to be added; hence the
        // assignment here.
        y = kart.akis(cipler, x, w, y + 8, 26, 6);
    }
    const QString cozum = t.cozumMetni.value_or(QString()).trimmed();
    if (!cozum.isEmpty()) {
        QFont italik = AppTypography::font(12);
        italik.setItalic(true);
        y += 8;
        y += kart.metin(QRect(x, y, w, 0),
                        satirlar(QStringLiteral("Çözüm: ") + cozum, italik, w, 0),
                        italik,
                        SB::color(SB::kSecondary));
    }
    const int bottom = std::max(y, inner.top() + headH) + 12;
    kart.yukseklik = bottom - row.top() + kTaslakAra;
}

AiOnizlemeView::AiOnizlemeView(Girdi girdi, QWidget *parent)
    : QWidget(parent)
    , m_girdi(std::move(girdi))
    , m_model(new AiTaslakModel(this))
{
    setObjectName(QStringLiteral("aiOnizlemeView"));
    QList<AiTaslakSatir> satirlar;
    satirlar.reserve(m_girdi.taslaklar.size());
    // The number must stay index + 1, because kaydet turns it back into an index into
    // m_girdi.taslaklar.
    for (int i = 0; i < m_girdi.taslaklar.size(); ++i)
        satirlar << AiTaslakSatir{i + 1, m_girdi.taslaklar[i]};
    m_model->setRecords(std::move(satirlar));
    // Every draft starts selected. This has to follow setRecords, since the numbers are taken from
    // the records.
    m_model->hepsiniSec(true);

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(16, 12, 16, 12);
    auto *delegate = new AiTaslakDelegate(this);
    m_liste = delegate->liste(m_model, QStringLiteral("taslaklar"), body);
    m_liste->setAccessibleName(QStringLiteral("AI taslakları"));
    connect(delegate, &SBKartDelegate::tiklandi, m_model, &AiTaslakModel::degistir);
    column->addWidget(m_liste, 1);
    m_kaydet = new BusyButton(Icons::icon(Fa::floppyDiskSolid, Qt::white), QString(), body);
    m_kaydet->setObjectName(QStringLiteral("taslakKaydet"));
    m_kaydet->setSolidColor(SB::color(SB::kAccent), 46);
    connect(m_kaydet, &QPushButton::clicked, this, [this] { Guarded::start(kaydet()); });
    column->addWidget(m_kaydet);

    m_hepsi = new QToolButton;
    m_hepsi->setObjectName(QStringLiteral("hepsiHicbiri"));
    m_hepsi->setStyleSheet(QStringLiteral(
        "QToolButton { color: white; border: none; font-weight: 700; padding: 0 10px; }"));
    connect(m_hepsi, &QToolButton::clicked, this, &AiOnizlemeView::hepsiniDegistir);
    // Toggling, selecting all and locking all end in dataChanged, so these two connections keep
    // the button texts in step with the model.
    connect(m_model, &QAbstractItemModel::dataChanged, this, &AiOnizlemeView::durumuGoster);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &AiOnizlemeView::durumuGoster);

    const QString title = QStringLiteral("AI Önizleme — ") + QString::number(m_model->size())
                          + QStringLiteral(" soru");
    setWindowTitle(title);
    AppShell::fill(this,
                   {title,
                    {QStringLiteral("Soru Bankası")},
                    rolOf(m_girdi.sahip.rol),
                    body,
                    {m_hepsi},
                    nullptr,
                    true,
                    nullptr});
    // The first selection was made before the signals were connected, so the buttons get their
    // initial texts here. Both must exist by now.
    durumuGoster();
}

// The numbers of the drafts still listed, in row order: after 1 and 3 of three drafts were saved,
// this is just 2.
QList<int> AiOnizlemeView::kalanlar() const
{
    QList<int> out;
    for (const AiTaslakSatir &s : m_model->records())
        out << s.numara;
    return out;
}

// Derives both buttons from the model and the save counters, so it can be called after any change.
// With 5 of 5 selected it shows "Hiçbiri" and "5 soruyu kaydet"; during a save, for example
// "Kaydediliyor… 2 / 5".
void AiOnizlemeView::durumuGoster()
{
    const qsizetype secili = m_model->secili().size();
    const bool hepsi = !m_model->isEmpty() && secili == m_model->size();
    m_hepsi->setText(hepsi ? QStringLiteral("Hiçbiri") : QStringLiteral("Hepsi"));
    m_hepsi->setEnabled(!m_kaydediliyor);
    if (m_kaydediliyor)
        m_kaydet->setBusy(true,
                          QStringLiteral("Kaydediliyor… %1 / %2").arg(m_kaydedilen).arg(m_hedef));
    else {
        m_kaydet->setBusy(false);
        m_kaydet->setText(QString::number(secili) + QStringLiteral(" soruyu kaydet"));
    }
}

void AiOnizlemeView::hepsiniDegistir()
{
    if (m_kaydediliyor)
        return;
    // A partial selection is completed first: 3 of 5 becomes 5, and only a full selection is
    // cleared.
    m_model->hepsiniSec(m_model->secili().size() != m_model->size());
}

void AiOnizlemeView::secimDegistir(int numara)
{
    if (m_kaydediliyor)
        return;
    m_model->degistir(m_model->satir(numara));
}

// Saves the selected drafts one after another. A draft that can't be saved doesn't stop the rest;
// it stays listed and selected, so pressing the button again tries just the remaining ones.
QCoro::Task<> AiOnizlemeView::kaydet()
{
    if (m_kaydediliyor)
        co_return;
    if (m_model->secili().isEmpty()) {
        SB::snackInfo(QStringLiteral("Eksik"), QStringLiteral("En az 1 soru seçin"));
        co_return;
    }
    QList<int> sira; // indices into the drafts given
    // Walks the records rather than the selection set, because a QSet has no defined order and the
    // questions are to be saved in list order.
    for (const AiTaslakSatir &s : m_model->records()) {
        if (m_model->secili().contains(s.numara))
            sira << s.numara - 1;
    }
    // The view may be destroyed during a co_await. The loop therefore reads from this local copy,
    // and members are touched only after checking `self`; saving goes on even when the view has
    // been closed.
    const Girdi girdi = m_girdi;
    m_kaydediliyor = true;
    m_kaydedilen = 0;
    m_hedef = int(sira.size());
    m_model->setKilitli(true);
    durumuGoster();
    QPointer<AiOnizlemeView> self(this);
    QList<int> kaydedilen;
    QStringList olmayan;
    for (int i : std::as_const(sira)) {
        const AiSoruTaslak &t = girdi.taslaklar[i];
        SoruBankasiApiService::YeniSoru s;
        s.seviyeId = girdi.seviyeId;
        s.dersId = girdi.dersId;
        s.konuId = girdi.konuId;
        s.soruMetni = t.soruMetni;
        s.tip = t.tip;
        s.zorluk = t.zorluk;
        s.secenekler = t.secenekler;
        s.dogruCevap = t.dogruCevap;
        s.cozumMetni = t.cozumMetni;
        s.baslik = t.baslik;
        s.yukleyenRol = girdi.sahip.rol;
        s.yukleyenId = girdi.sahip.id;
        s.yukleyenAd = girdi.sahip.ad;
        s.kaynak = girdi.kaynak;
        QCoro::Task<std::optional<qint64>> call = SoruBankasiApiService::ekle(std::move(s));
        const std::optional<qint64> id = co_await std::move(call);
        // An empty id means that the question was not saved; its number is kept for the message at
        // the end.
        if (id)
            kaydedilen << i;
        else
            olmayan << QStringLiteral("Soru ") + QString::number(i + 1);
        if (self && id) {
            ++m_kaydedilen;
            durumuGoster();
        }
    }
    if (!self)
        co_return;
    // The flag is cleared before unlocking, since setKilitli emits dataChanged and durumuGoster
    // would otherwise draw the busy state once more.
    m_kaydediliyor = false;
    m_model->setKilitli(false);
    QSet<int> giden;
    // Back from index to draft number. If 1, 3 and 4 were selected and 3 failed, the saved indices
    // 0 and 3 give the numbers 1 and 4, and the message reads "2 / 3 soru kaydedildi" with "Soru
    // 3" as the one left.
    for (int i : std::as_const(kaydedilen))
        giden.insert(i + 1);
    m_model->kaldir(giden);
    const QString sayim = QString::number(kaydedilen.size()) + QStringLiteral(" / ")
                          + QString::number(sira.size()) + QStringLiteral(" soru kaydedildi");
    // Empty only when every draft has been saved. Drafts the user had left unselected keep the
    // view open.
    if (m_model->isEmpty()) {
        if (AppNavigator *nav = AppNavigator::active())
            nav->back();
        SB::snackSuccess(QStringLiteral("Eklendi"), sayim);
        co_return;
    }
    durumuGoster();
    if (olmayan.isEmpty())
        SB::snackSuccess(QStringLiteral("Eklendi"), sayim);
    else
        SB::snackError(QStringLiteral("Hata"),
                       sayim + QStringLiteral("; kaydedilemeyen: ")
                           + olmayan.join(QStringLiteral(", ")),
                       5000);
}

void AiOnizlemeView::ac(Girdi girdi, std::function<void()> closed)
{
    AppNavigator *nav = AppNavigator::active();
    // Without an active navigator nothing is opened and `closed` is never called.
    if (!nav)
        return;
    nav->push(QStringLiteral("/soru-bankasi/ai-onizleme"),
              QVariant::fromValue(std::move(girdi)),
              [closed = std::move(closed)](const QVariant &) {
                  // Calling an empty std::function would throw, so callers may leave `closed`
                  // unset.
                  if (closed)
                      closed();
              });
}
