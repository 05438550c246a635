/*
 * Shows a form that assigns a fixed set of questions to chosen students and sends it to the
 * question bank service. Student rows flow from ogrenciAra into a record model, then through a
 * proxy that adds a tick to each row, and the delegate paints the result. Ticks are stored by
 * student id apart from the rows, so they outlive a new search that replaces the list. Changes of
 * ticks or rows lead back to durumuGoster, which derives the counter, the select-all label and the
 * visible page. Both service calls are coroutines that check the page still exists before touching
 * it after the wait.
 */
#include "sorubankas_atama_view.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "sorubankas_editor_view.h"
#include "sorubankas_ui.h"
#include "theme/app_typography.h"
#include "widgets/app_shell.h"
#include "widgets/busy_button.h"
#include "widgets/date_picker.h"
#include "widgets/icons/icon_label.h"
#include "widgets/time_picker.h"
#include "widgets/wrap_label.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QString kFields
    = QStringLiteral("QLineEdit, QPlainTextEdit { background: #FAFBFC; border: 1px solid #E6E8EB; "
                     "border-radius: 10px; padding: 6px 10px; color: #111827; }");

// Day and month are written without a leading zero, while the time has two digits for both parts:
// 5 March 2025 at 09:05 gives "5.3.2025 09:05".
QString tarihYazi(const QDateTime &t)
{
    return QStringLiteral("%1.%2.%3 %4")
        .arg(t.date().day())
        .arg(t.date().month())
        .arg(t.date().year())
        .arg(t.time().toString(QStringLiteral("HH:mm")));
}
} // namespace

// Adds the student id and the class line as extra roles; other roles, the display text included,
// fall through to the base model. The row check comes first because at() is called with that row.
QVariant OgrenciSatirModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= size())
        return {};
    if (role == IdRole)
        return satirId(at(index.row()));
    if (role == AltRole)
        return alt(at(index.row()));
    return RecordListModel::data(index, role);
}

// The id is read through its text form and 0 stands for a missing or non-numeric one.
// hepsiniSecVeyaKaldir relies on this when it skips ids that are not positive.
qint64 OgrenciSatirModel::satirId(const Json &row)
{
    bool ok = false;
    const qint64 id = json::toString(json::member(row, "id")).toLongLong(&ok);
    return ok ? id : 0;
}

QString OgrenciSatirModel::ad(const Json &row)
{
    // Trimming removes the joining space when one half is missing: an empty "ad" with soyad "Kaya"
    // gives "Kaya". If both are empty the row is still recognisable by its id, for example "#42".
    const QString name
        = QString(json::stringAt(row, "ad") + u' ' + json::stringAt(row, "soyad")).trimmed();
    return name.isEmpty() ? u'#' + QString::number(satirId(row)) : name;
}

QString OgrenciSatirModel::alt(const Json &row)
{
    // With neither class nor section the result is empty, and the delegate then leaves out the
    // second line.
    return QString(json::stringAt(row, "sinif") + u' ' + json::stringAt(row, "sube")).trimmed();
}

qint64 SeciliOgrenciModeli::id(int row) const
{
    return index(row, 0).data(OgrenciSatirModel::IdRole).toLongLong();
}

// The check state is computed from m_secim on every call and not stored in the source model. That
// is why replacing the source records leaves the ticks intact.
QVariant SeciliOgrenciModeli::data(const QModelIndex &index, int role) const
{
    if (role == Qt::CheckStateRole && index.isValid())
        return m_secim.contains(id(index.row())) ? Qt::Checked : Qt::Unchecked;
    return QIdentityProxyModel::data(index, role);
}

Qt::ItemFlags SeciliOgrenciModeli::flags(const QModelIndex &index) const
{
    return QIdentityProxyModel::flags(index) | Qt::ItemIsUserCheckable;
}

bool SeciliOgrenciModeli::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid())
        return QIdentityProxyModel::setData(index, value, role);
    // setSecili sends dataChanged itself, so nothing is emitted here. True is returned even when
    // the tick already had the requested value.
    setSecili(id(index.row()), value.value<Qt::CheckState>() == Qt::Checked);
    return true;
}

void SeciliOgrenciModeli::setSecili(qint64 ogrenci, bool secili)
{
    // Leaving early when nothing changes keeps an id from being appended twice and avoids needless
    // signals.
    if (secili == m_secim.contains(ogrenci))
        return;
    if (secili)
        m_secim << ogrenci;
    else
        m_secim.removeAll(ogrenci);
    // The ticked student may be absent from the current search result, or listed more than once,
    // so all rows are scanned and the loop does not stop at a match. With no match, secimDegisti
    // still goes out and the counter follows.
    for (int i = 0; i < rowCount(); ++i) {
        if (id(i) == ogrenci)
            Q_EMIT dataChanged(index(i, 0), index(i, 0), {Qt::CheckStateRole});
    }
    Q_EMIT secimDegisti();
}

// Replaces the whole selection in one step, with one repaint range and one secimDegisti instead of
// a pair per student. The list is taken as it comes, so the caller must pass ids without repeats.
void SeciliOgrenciModeli::setSecim(QList<qint64> ids)
{
    m_secim = std::move(ids);
    // An empty model has no first or last row to form a range from, hence the check.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
    Q_EMIT secimDegisti();
}

void SeciliOgrenciModeli::degistir(int row)
{
    // The bounds are tested before id(), because an invalid index would yield id 0 and that would
    // be toggled as if it were a student.
    if (row >= 0 && row < rowCount())
        setSecili(id(row), !m_secim.contains(id(row)));
}

OgrenciSecimDelegate::OgrenciSecimDelegate(QObject *parent)
    : SBKartDelegate(parent)
{
    // Rows get the same height that durumuGoster multiplies to size the list. If the two came from
    // different values, the list would cut off rows or leave a gap.
    setSabitYukseklik(yukseklik());
}

int OgrenciSecimDelegate::yukseklik()
{
    // Both text lines are always counted, also for a student without a class line, so the height
    // does not depend on the row. The two 8s are the space above and below.
    return 8 + QFontMetrics(AppTypography::font(14, 600)).lineSpacing()
           + QFontMetrics(AppTypography::font(12)).lineSpacing() + 8;
}

void OgrenciSecimDelegate::yerlestir(Kart &kart,
                                     const QModelIndex &index,
                                     const QRect &row,
                                     QStyle::State state) const
{
    kart.hedef = degistir;
    if (state & QStyle::State_HasFocus)
        kart.kutu(row.adjusted(2, 2, -2, -2), {}, SB::color(SB::kAccent), 8);
    // The dividing line is skipped on the last row, where the border of the list already closes
    // it.
    if (index.row() + 1 < index.model()->rowCount())
        kart.kutu(
            QRect(row.left() + 12, row.bottom(), row.width() - 24, 1), SB::color(SB::kLine), {}, 0);
    const bool secili = index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    kart.secim(QRect(row.left() + 12, row.center().y() - 10, 20, 20), secili, true);
    const int x = row.left() + 12 + 20 + 12;
    // The text takes what remains right of the tick box. For a row starting at 0 and 300 wide, x
    // is 44 and w is 299 - 12 - 44 = 243. The floor of 40 keeps the width positive in a very
    // narrow list.
    const int w = std::max(40, row.right() - 12 - x);
    const QFont ad = AppTypography::font(14, 600);
    const QFont alt = AppTypography::font(12);
    const QString altYazi = index.data(OgrenciSatirModel::AltRole).toString();
    // The height of the text that is really drawn, which can be less than yukseklik() allows for.
    // It centres a lone name vertically instead of leaving it in the upper half.
    const int h = QFontMetrics(ad).lineSpacing()
                  + (altYazi.isEmpty() ? 0 : QFontMetrics(alt).lineSpacing());
    int y = row.top() + (row.height() - h) / 2;
    // y moves on by the value metin returns, which places the class line below the name.
    y += kart.metin(QRect(x, y, w, 0),
                    {QFontMetrics(ad).elidedText(index.data().toString(), Qt::ElideRight, w)},
                    ad,
                    SB::color(SB::kText));
    if (!altYazi.isEmpty())
        kart.metin(QRect(x, y, w, 0),
                   {QFontMetrics(alt).elidedText(altYazi, Qt::ElideRight, w)},
                   alt,
                   SB::color(SB::kSecondary));
}

// Builds the widgets from top to bottom, then connects the models, and starts the first search
// last. The girdi argument has been moved from, so the body reads m_girdi.
SorubankasAtamaView::SorubankasAtamaView(Girdi girdi, QWidget *parent)
    : QWidget(parent)
    , m_girdi(std::move(girdi))
    , m_satirlar(new OgrenciSatirModel(this))
    , m_secim(new SeciliOgrenciModeli(this))
{
    m_secim->setSourceModel(m_satirlar);
    setObjectName(QStringLiteral("atamaView"));
    auto *inner = new QWidget;
    inner->setStyleSheet(SB::sheet(kFields));
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(16, 14, 16, 12);
    column->setSpacing(12);

    m_baslik = new QLineEdit(inner);
    m_baslik->setObjectName(QStringLiteral("atamaBaslik"));
    m_baslik->setPlaceholderText(QStringLiteral("ör. Türev Tekrar — 1. Hafta"));
    column->addWidget(SB::labelled(QStringLiteral("Atama başlığı *"), m_baslik, inner));

    m_aciklama = new QPlainTextEdit(inner);
    m_aciklama->setObjectName(QStringLiteral("atamaAciklama"));
    // Tab leaves the field instead of inserting a tab character, which keeps the form usable from
    // the keyboard.
    m_aciklama->setTabChangesFocus(true);
    // The field is kept between two and four text lines high, measured in its own font, plus 16 px
    // for the frame and padding.
    const int line = m_aciklama->fontMetrics().lineSpacing();
    m_aciklama->setMinimumHeight(2 * line + 16);
    m_aciklama->setMaximumHeight(4 * line + 16);
    column->addWidget(SB::labelled(QStringLiteral("Açıklama (opsiyonel)"), m_aciklama, inner));

    auto *tarihSatiri = new QHBoxLayout;
    tarihSatiri->setSpacing(12);
    m_tarih = SB::outlinedButton(Fa::calendar, QStringLiteral("Son tarih (opsiyonel)"), inner);
    m_tarih->setObjectName(QStringLiteral("sonTarih"));
    connect(m_tarih, &QPushButton::clicked, this, &SorubankasAtamaView::tarihSec);
    tarihSatiri->addWidget(m_tarih, 1, Qt::AlignBottom);
    m_sureAlani = new QLineEdit(inner);
    m_sureAlani->setObjectName(QStringLiteral("sure"));
    m_sureAlani->setValidator(new QIntValidator(0, 100000, m_sureAlani));
    // m_sure follows the text at each change, so istek can read it without parsing. An empty field
    // fails to parse and gives 0.
    connect(m_sureAlani, &QLineEdit::textChanged, this, [this](const QString &text) {
        bool ok = false;
        const int minutes = text.trimmed().toInt(&ok);
        m_sure = ok ? minutes : 0;
    });
    QWidget *sure = SB::labelled(QStringLiteral("Süre (dk)"), m_sureAlani, inner);
    sure->setFixedWidth(130);
    tarihSatiri->addWidget(sure);
    column->addLayout(tarihSatiri);

    m_karistir = new QCheckBox(QStringLiteral("Soruları karıştır"), inner);
    m_karistir->setObjectName(QStringLiteral("karistir"));
    column->addWidget(m_karistir);
    m_cevaplar = new QCheckBox(QStringLiteral("Tamamlandığında doğru cevapları göster"), inner);
    m_cevaplar->setObjectName(QStringLiteral("cevaplariGoster"));
    m_cevaplar->setChecked(true);
    column->addWidget(m_cevaplar);

    auto *cizgi = new QFrame(inner);
    cizgi->setFrameShape(QFrame::HLine);
    cizgi->setStyleSheet(QStringLiteral("color: %1;").arg(SB::css(SB::kLine)));
    column->addWidget(cizgi);
    column->addWidget(SB::heading(QStringLiteral("Öğrenciler"), 15, inner));

    auto *aramaSatiri = new QHBoxLayout;
    aramaSatiri->setSpacing(8);
    m_arama = new SBSearchField(QStringLiteral("Öğrenci ara…"), inner);
    m_arama->setObjectName(QStringLiteral("ogrenciArama"));
    connect(m_arama, &SBSearchField::submitted, this, [this] { Guarded::start(ogrenciAra()); });
    aramaSatiri->addWidget(m_arama, 1);
    QPushButton *ara = SB::accentButton(Fa::magnifyingGlass, QStringLiteral("Ara"), inner);
    ara->setObjectName(QStringLiteral("ogrenciAra"));
    connect(ara, &QPushButton::clicked, this, [this] { Guarded::start(ogrenciAra()); });
    aramaSatiri->addWidget(ara);
    column->addLayout(aramaSatiri);

    auto *sayacSatiri = new QHBoxLayout;
    m_sayac = SB::secondary(QString(), inner);
    m_sayac->setObjectName(QStringLiteral("seciliSayac"));
    sayacSatiri->addWidget(m_sayac, 1);
    m_hepsi = SB::textButton({}, QString(), inner);
    m_hepsi->setObjectName(QStringLiteral("hepsiniSec"));
    connect(m_hepsi, &QPushButton::clicked, this, &SorubankasAtamaView::hepsiniSecVeyaKaldir);
    sayacSatiri->addWidget(m_hepsi);
    column->addLayout(sayacSatiri);

    // The order of adding matters: durumuGoster picks pages by number, 0 for loading, 1 for no
    // students and 2 for the list.
    m_ogrenciAlani = new QStackedWidget(inner);
    QLabel *yukleniyor = SB::secondary(QStringLiteral("Öğrenciler yükleniyor…"));
    yukleniyor->setAlignment(Qt::AlignCenter);
    yukleniyor->setMinimumHeight(64);
    m_ogrenciAlani->addWidget(yukleniyor);
    QLabel *bos = SB::secondary(QStringLiteral("Öğrenci bulunamadı"));
    bos->setObjectName(QStringLiteral("ogrenciYok"));
    bos->setAlignment(Qt::AlignCenter);
    bos->setMinimumHeight(64);
    m_ogrenciAlani->addWidget(bos);
    auto *delegate = new OgrenciSecimDelegate(this);
    m_liste = delegate->liste(m_secim, QStringLiteral("ogrenciListesi"));
    m_liste->setAccessibleName(QStringLiteral("Öğrenciler"));
    m_liste->setStyleSheet(SB::sheet(QStringLiteral("QListView { border: 1px solid %1; "
                                                    "border-radius: 10px; background: white; }")
                                         .arg(SB::css(SB::kLine))));
    // A click travels from the delegate to the proxy, which flips the tick and emits secimDegisti,
    // and that refreshes the counter. New rows arrive as a model reset and refresh the same state.
    connect(delegate, &SBKartDelegate::tiklandi, m_secim, &SeciliOgrenciModeli::degistir);
    connect(m_secim, &SeciliOgrenciModeli::secimDegisti, this, &SorubankasAtamaView::durumuGoster);
    connect(m_satirlar, &QAbstractItemModel::modelReset, this, &SorubankasAtamaView::durumuGoster);
    m_ogrenciAlani->addWidget(m_liste);
    column->addWidget(m_ogrenciAlani);

    auto *cizgi2 = new QFrame(inner);
    cizgi2->setFrameShape(QFrame::HLine);
    cizgi2->setStyleSheet(cizgi->styleSheet());
    column->addWidget(cizgi2);
    column->addWidget(SB::heading(
        QStringLiteral("Atanacak Sorular (%1)").arg(m_girdi.sorular.size()), 15, inner));
    for (const Soru &soru : std::as_const(m_girdi.sorular)) {
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        row->addWidget(
            new IconLabel(Fa::circleQuestion, 16, SB::color(SB::kAccent)), 0, Qt::AlignTop);
        auto *text = new QVBoxLayout;
        text->setSpacing(2);
        auto *metin = new WrapLabel(inner);
        // Question text is shown literally, so characters that look like markup are not
        // interpreted.
        metin->setTextFormat(Qt::PlainText);
        metin->setStyleSheet(QStringLiteral("color: %1;").arg(SB::css(SB::kText)));
        const QFontMetrics fm(metin->font());
        // Two lines are visible at most; the tooltip carries the full question text.
        metin->setMaximumHeight(2 * fm.lineSpacing() + 2);
        metin->setText(soru.soruMetni);
        metin->setToolTip(soru.soruMetni);
        text->addWidget(metin);
        text->addWidget(SB::secondary(SoruTipKod::label(soru.tip) + QStringLiteral(" · ")
                                          + SoruZorlukKod::label(soru.zorluk),
                                      inner));
        row->addLayout(text, 1);
        column->addLayout(row);
    }
    column->addStretch(1);

    // The create button sits outside the scroll area, so it stays in view however long the student
    // and question lists get.
    auto *body = new QWidget;
    auto *outer = new QVBoxLayout(body);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(SB::scrollArea(inner), 1);
    auto *altBar = new QWidget(body);
    auto *bar = new QHBoxLayout(altBar);
    bar->setContentsMargins(16, 8, 16, 12);
    m_olustur = new BusyButton(
        Icons::icon(Fa::paperPlane, Qt::white), QStringLiteral("Atamayı Oluştur"), altBar);
    m_olustur->setObjectName(QStringLiteral("atamaOlustur"));
    m_olustur->setSolidColor(SB::color(SB::kAccent), 48);
    connect(m_olustur, &QPushButton::clicked, this, [this] { Guarded::start(atamaYap()); });
    bar->addWidget(m_olustur);
    outer->addWidget(altBar);

    AppShell::fill(this,
                   {QString::number(m_girdi.sorular.size()) + QStringLiteral(" Soruyu Ata"),
                    {QStringLiteral("Soru Bankası"), QStringLiteral("Atama")},
                    SorubankasEditorView::rolFromString(m_girdi.rol),
                    body,
                    {},
                    nullptr,
                    true,
                    nullptr});
    // An empty search field loads the initial list. This must stay after the widgets are built,
    // because the coroutine runs at once up to its first wait and calls durumuGoster, which uses
    // them.
    Guarded::start(ogrenciAra());
}

QCoro::Task<> SorubankasAtamaView::ogrenciAra()
{
    QPointer<SorubankasAtamaView> self(this);
    // Numbers the searches so that a late reply cannot overwrite a newer one. If search 1 is still
    // waiting when search 2 starts, m_okuma is 2; the reply to 1 holds okuma 1 and is dropped, and
    // the loading page stays until 2 answers.
    const quint64 okuma = ++m_okuma;
    m_araniyor = true;
    durumuGoster();
    QCoro::Task<QList<Json>> call = SoruBankasiApiService::ogrenciListesi(
        m_girdi.kullaniciId, m_girdi.rol, m_arama->text().trimmed());
    QList<Json> rows = co_await std::move(call);
    // self is tested first, since m_okuma is a member and cannot be read once the page is gone.
    if (!self || okuma != m_okuma)
        co_return;
    // Cleared before the records are set: the model reset runs durumuGoster, which would otherwise
    // keep showing the loading page.
    m_araniyor = false;
    m_satirlar->setRecords(std::move(rows));
}

// Derives everything from the models and m_araniyor and changes none of them, so it can be called
// at any moment once the constructor has built the widgets.
void SorubankasAtamaView::durumuGoster()
{
    const qsizetype r = m_satirlar->size();
    const qsizetype s = m_secim->secim().size();
    // A running search wins over the row count, so old rows are hidden while new ones are fetched.
    m_ogrenciAlani->setCurrentIndex(m_araniyor ? 0 : r == 0 ? 1 : 2);
    // As tall as its rows, at most 320 px; it scrolls beyond.
    m_liste->setFixedHeight(
        int(std::min<qsizetype>(320, r * OgrenciSecimDelegate::yukseklik() + 2)));
    m_sayac->setVisible(r > 0);
    m_hepsi->setVisible(r > 0);
    m_sayac->setText(QStringLiteral("%1/%2 seçili").arg(s).arg(r));
    m_hepsi->setText(s == r ? QStringLiteral("Hepsini kaldır") : QStringLiteral("Hepsini seç"));
}

void SorubankasAtamaView::hepsiniSecVeyaKaldir()
{
    // yeni stays empty when the counts are equal, so the same setSecim call at the end clears the
    // selection. Otherwise it collects the listed ids, leaving out rows without a usable id and
    // repeats, as setSecim does not filter them.
    QList<qint64> yeni;
    if (m_secim->secim().size() != m_satirlar->size()) {
        for (const Json &row : m_satirlar->records()) {
            const qint64 id = satirId(row);
            if (id > 0 && !yeni.contains(id))
                yeni << id;
        }
    }
    m_secim->setSecim(std::move(yeni));
}

void SorubankasAtamaView::ogrenciDegistir(qint64 id, bool secili)
{
    m_secim->setSecili(id, secili);
}

// Seconds are dropped from a chosen hour: 14:30:45 becomes 14:30:00. Without an hour the deadline
// is 23:59:00 on that day.
QDateTime SorubankasAtamaView::sonTarih(const QDate &gun, const std::optional<QTime> &saat)
{
    const QTime t = saat ? QTime(saat->hour(), saat->minute(), 0) : QTime(23, 59, 0);
    return QDateTime(gun, t);
}

// Keeps the stored deadline and the button text in step; setting m_sonTarih alone would leave the
// old date on the button.
void SorubankasAtamaView::setSonTarih(const QDateTime &tarih)
{
    m_sonTarih = tarih;
    m_tarih->setText(tarihYazi(tarih));
}

// Asks for the date and then the hour in two dialogs that do not block, so the work continues in
// callbacks. The deadline changes only at the end of the second step.
void SorubankasAtamaView::tarihSec()
{
    const QDate today = Clock::now().date();
    // Opens on the deadline already set, or a week from now. Days from today up to 365 days ahead
    // are offered.
    const QDate initial = m_sonTarih ? m_sonTarih->date() : Clock::now().addDays(7).date();
    DatePicker::pick(
        window(), {initial, today, today.addDays(365)}, this, [this](std::optional<QDate> gun) {
            // Dismissing the date dialog keeps an earlier deadline as it was.
            if (!gun)
                return;
            // Then the hour: dismissed, the day ends at 23:59.
            QPointer<SorubankasAtamaView> self(this);
            auto *timeDialog = new QDialog(window());
            timeDialog->setObjectName(QStringLiteral("saatDialog"));
            timeDialog->setWindowTitle(QStringLiteral("Saat"));
            timeDialog->setAttribute(Qt::WA_DeleteOnClose);
            auto *c = new QVBoxLayout(timeDialog);
            auto *edit = new TimePicker(QTime(23, 59), timeDialog);
            c->addWidget(edit);
            auto *b = new QDialogButtonBox(timeDialog);
            b->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole)
                ->setProperty("variant", QStringLiteral("text"));
            b->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole)->setDefault(true);
            connect(b, &QDialogButtonBox::accepted, timeDialog, &QDialog::accept);
            connect(b, &QDialogButtonBox::rejected, timeDialog, &QDialog::reject);
            c->addWidget(b);
            // Copied by value because the callback's argument no longer exists when the hour
            // dialog finishes.
            const QDate day = *gun;
            // Cancelling the hour does not cancel the date: it passes nullopt and sonTarih fills
            // in 23:59. The picker belongs to the dialog, whose deletion on close is deferred, so
            // its time can still be read here.
            connect(timeDialog, &QDialog::finished, this, [self, day, edit](int r) {
                if (self)
                    self->setSonTarih(sonTarih(
                        day, r == QDialog::Accepted ? std::optional(edit->time()) : std::nullopt));
            });
            timeDialog->open();
        });
}

// Gathers the form into one request without checking it; atamaYap tests the title and the
// selection beforehand.
SoruBankasiApiService::YeniAtama SorubankasAtamaView::istek() const
{
    SoruBankasiApiService::YeniAtama a;
    a.baslik = m_baslik->text().trimmed();
    const QString aciklama = m_aciklama->toPlainText().trimmed();
    // A blank description is sent as absent, not as an empty string.
    a.aciklama = aciklama.isEmpty() ? std::nullopt : std::optional<QString>(aciklama);
    a.atayanRol = m_girdi.rol;
    a.atayanId = m_girdi.kullaniciId;
    a.atayanAd = m_girdi.kullaniciAd;
    a.sonTarih = m_sonTarih;
    a.sureDakika = m_sure;
    a.karistir = m_karistir->isChecked();
    a.cevaplariGoster = m_cevaplar->isChecked();
    a.ogrenciIds = m_secim->secim();
    // The question ids keep the order in which the page received them.
    for (const Soru &s : m_girdi.sorular)
        a.soruIds << s.id;
    return a;
}

QCoro::Task<> SorubankasAtamaView::atamaYap()
{
    // Ignores a second start while a request is under way, which would otherwise create the
    // assignment twice.
    if (m_mesgul)
        co_return;
    if (m_baslik->text().trimmed().isEmpty()) {
        SB::snackInfo(QStringLiteral("Eksik"), QStringLiteral("Atama başlığı gerekli"));
        co_return;
    }
    if (m_secim->secim().isEmpty()) {
        SB::snackInfo(QStringLiteral("Eksik"), QStringLiteral("En az 1 öğrenci seçin"));
        co_return;
    }
    // Set after the checks, so a missing title or student does not leave the page locked, and
    // before the wait, so it already holds when control returns to the event loop.
    m_mesgul = true;
    m_olustur->setBusy(true, QStringLiteral("Atanıyor…"));
    QPointer<SorubankasAtamaView> self(this);
    QCoro::Task<std::optional<qint64>> call = SoruBankasiApiService::atamaOlustur(istek());
    const std::optional<qint64> id = co_await std::move(call);
    // The page may have been closed during the request; the members must not be touched then, and
    // no message is shown.
    if (!self)
        co_return;
    m_mesgul = false;
    m_olustur->setBusy(false);
    // On failure the page stays open with its input, and as the busy state has been lifted the
    // user can try again.
    if (!id) {
        SB::snackError(QStringLiteral("Hata"), QStringLiteral("Atama oluşturulamadı"));
        co_return;
    }
    // Counted before navigating back, because leaving may destroy the page. Nothing after back()
    // uses a member.
    const int n = int(m_secim->secim().size());
    if (AppNavigator *nav = AppNavigator::active())
        nav->back(true);
    SB::snackSuccess(QStringLiteral("Başarılı"),
                     QString::number(n) + QStringLiteral(" öğrenciye atandı"));
}

// Opens the page as a route and reports through done whether an assignment was created. atamaYap
// leaves with true; a result that is empty converts to false. Without an active navigator nothing
// opens and done is not called.
void SorubankasAtamaView::ac(Girdi girdi, std::function<void(bool)> done)
{
    AppNavigator *nav = AppNavigator::active();
    if (!nav)
        return;
    nav->push(QStringLiteral("/soru-bankasi/atama"),
              QVariant::fromValue(std::move(girdi)),
              [done = std::move(done)](const QVariant &result) {
                  if (done)
                      done(result.toBool());
              });
}
