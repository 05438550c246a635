/*
 * Builds the appointment request form, finds the target person by name and role, and sends the
 * request through the registered RandevuController. The debounced search field and the role chips
 * lead to ara(), which fills m_sonuclar and the visible list in the same order; sec() copies the
 * picked record into m_secili, and secimiGoster() swaps the search area for the chosen person's
 * box. gonder() checks that choice, collects the fields and closes the dialog only on success.
 * Both requests are coroutines that hold the dialog through a QPointer, since it can be destroyed
 * while they wait.
 */
#include "yeni_randevu_dialog.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "core/user_notifier.h"
#include "models/model_json.h"
#include "modules/ortak/controllers/randevu_controller.h"
#include "modules/ortak/services/mesajlasma_api_service.h"
#include "ortak_gorsel.h"
#include "randevu_dialoglari.h"
#include "theme/app_theme.h"
#include "widgets/debounced_search.h"
#include "widgets/icons/icon_label.h"
#include "widgets/progress_spinner.h"
#include "widgets/wrap_label.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Search delay in milliseconds. It is read when a dialog builds its search field, so a change
// affects only dialogs created afterwards.
int g_aramaGecikmesi = 350;

QLabel *baslik(const QString &text)
{
    auto *l = new QLabel(text);
    l->setStyleSheet(QStringLiteral("font-weight: 700; font-size: 14px; color: %1;")
                         .arg(AppTheme::css(AppTheme::textDark())));
    return l;
}

QString adSoyad(const Json &e)
{
    return ModelJson::text(e, "ad_soyad");
}

// A null role gives an empty string, and ara() then leaves out the second line of the result.
QString rolEtiketi(const Json &e)
{
    const Json &r = json::member(e, "rol");
    return r.is_null() ? QString() : RandevuEtiketleri::rol(json::toString(r));
}

// Round picture for a result row: the photo if request() reports it loaded at this moment, else a
// coloured circle with the first letter of the name, or "?" when there is no name.
QPixmap avatar(const Json &e, int size)
{
    const QString foto = ModelJson::text(e, "foto_url");
    if (!foto.isEmpty()
        && NetworkPixmaps::instance().request(foto, 2 * size) == NetworkPixmaps::State::loaded) {
        // Expanding fills the whole square without distortion: for size 32 a 100 x 50 photo
        // becomes 64 x 32, and the part beyond 32 is cut off when it is drawn.
        const QPixmap p = NetworkPixmaps::instance().pixmap(foto).scaled(
            size, size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        QPixmap out(size, size);
        // A new QPixmap has undefined content; without this the corners outside the circle could
        // show garbage.
        out.fill(Qt::transparent);
        QPainter painter(&out);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        clip.addEllipse(0, 0, size, size);
        painter.setClipPath(clip);
        painter.drawPixmap(0, 0, p);
        return out;
    }
    const QString ad = adSoyad(e);
    QPixmap out(size, size);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x667EEA));
    painter.drawEllipse(0, 0, size, size);
    painter.setPen(Qt::white);
    QFont f = painter.font();
    f.setPixelSize(size / 2);
    f.setBold(true);
    painter.setFont(f);
    painter.drawText(
        QRect(0, 0, size, size), Qt::AlignCenter, ad.isEmpty() ? QStringLiteral("?") : ad.left(1));
    return out;
}
} // namespace

YeniRandevuDialog::YeniRandevuDialog(QString rol, qint64 id, QWidget *parent)
    : QDialog(parent)
    , m_rol(std::move(rol))
    , m_id(id)
{
    setObjectName(QStringLiteral("yeniRandevuDialog"));
    setWindowTitle(QStringLiteral("Yeni Randevu Talebi"));
    setModal(true);
    // Starts with every role, to match the chips that govde() creates checked. From then on the
    // toggle handlers keep m_roller equal to the checked chips.
    for (const auto &[kelime, etiket] : RandevuEtiketleri::roller())
        m_roller << kelime;

    const QSize pencere = parentWidget() ? parentWidget()->size() : QSize(560, 760);
    setMaximumSize(520, 720);
    // Leaves 40 px of the parent free in each direction, up to the maximum: a parent of 1000 x 700
    // gives 520 x 660, and without a parent the assumed 560 x 760 gives 520 x 720.
    resize(std::min(520, pencere.width() - 40), std::min(720, pencere.height() - 40));

    auto *kolon = new QVBoxLayout(this);
    kolon->setContentsMargins(0, 0, 0, 0);
    kolon->setSpacing(0);
    kolon->addWidget(basBandi());
    kolon->addWidget(govde(), 1);

    auto *alt = new QWidget;
    auto *al = new QHBoxLayout(alt);
    al->setContentsMargins(16, 10, 16, 14);
    m_gonder = new QPushButton(Icons::icon(MaterialIcon::send, Qt::white),
                               QStringLiteral("Talebi Gönder"));
    m_gonder->setObjectName(QStringLiteral("talebiGonder"));
    m_gonder->setMinimumHeight(46);
    m_gonder->setDefault(true);
    m_gonder->setCursor(Qt::PointingHandCursor);
    m_gonder->setStyleSheet(QStringLiteral(
        "QPushButton { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #667EEA,"
        " stop:1 #764BA2); color: white; border: none; border-radius: 12px; font-weight: 700;"
        " font-size: 15px; } QPushButton:disabled { background: #B8C0F0; }"));
    connect(m_gonder, &QPushButton::clicked, this, [this] { gonder(); });
    // A child of the button but in no layout, so it is placed by hand. gonder() shows it where the
    // icon was while a request is running.
    auto *spinner = new ProgressSpinner(18, Qt::white, m_gonder);
    spinner->move(16, 14);
    spinner->hide();
    m_gonderSpinner = spinner;
    al->addWidget(m_gonder);
    kolon->addWidget(alt);
    // Both calls set the first visible state, the typing hint and the hidden address field. They
    // use widgets made in govde(), so they must stay after it.
    sonuclariGoster();
    turDegisti();
}

YeniRandevuDialog::~YeniRandevuDialog() = default;

void YeniRandevuDialog::setAramaGecikmesiForTests(int ms)
{
    g_aramaGecikmesi = ms;
}

QWidget *YeniRandevuDialog::basBandi()
{
    auto *bant = new QWidget;
    bant->setObjectName(QStringLiteral("yeniRandevuBaslik"));
    bant->setAttribute(Qt::WA_StyledBackground);
    // The id selector limits the gradient to the band; a bare background rule would be inherited
    // by the labels and the button on it.
    bant->setStyleSheet(QStringLiteral("#yeniRandevuBaslik { background: qlineargradient(x1:0,"
                                       " y1:0, x2:1, y2:1, stop:0 #667EEA, stop:1 #764BA2); }"));
    auto *l = new QHBoxLayout(bant);
    l->setContentsMargins(18, 14, 10, 14);
    l->addWidget(new IconLabel(MaterialIcon::event, 22, Qt::white));
    auto *t = new QLabel(QStringLiteral("Yeni Randevu Talebi"));
    t->setStyleSheet(QStringLiteral("color: white; font-size: 17px; font-weight: 800;"));
    l->addWidget(t, 1);
    QToolButton *kapat = ikonButonu(MaterialIcon::close, Qt::white, QStringLiteral("Kapat"));
    kapat->setObjectName(QStringLiteral("kapatButonu"));
    connect(kapat, &QToolButton::clicked, this, &QDialog::reject);
    l->addWidget(kapat);
    return bant;
}

// Finds a chip by the role word stored in its "rol" property, not by its visible label; null if no
// chip has that word.
QPushButton *YeniRandevuDialog::rolCipi(const QString &rol) const
{
    for (QPushButton *c : m_cipler) {
        if (c->property("rol").toString() == rol)
            return c;
    }
    return nullptr;
}

// Creates the scrolling form and sets the member pointers the other methods rely on. Signals are
// connected after the starting values are set, so no handler runs while the form is half built.
QWidget *YeniRandevuDialog::govde()
{
    auto *scroll = new QScrollArea;
    // Lets the content follow the dialog's width; when the dialog is too short for the form, it
    // scrolls.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *icerik = new QWidget;
    scroll->setWidget(icerik);
    auto *k = new QVBoxLayout(icerik);
    k->setContentsMargins(18, 14, 18, 10);
    k->setSpacing(10);

    k->addWidget(baslik(QStringLiteral("Hedef Kişiyi Ara")));
    auto *cipler = new QHBoxLayout;
    cipler->setSpacing(6);
    const QString cipStil
        = QStringLiteral(
              "QPushButton { border: 1px solid %1; border-radius: 14px; padding: 4px 12px; color: "
              "%2;"
              " background: transparent; } QPushButton:checked { background: %3; color: white;"
              " border-color: %3; }")
              .arg(AppTheme::css(AppTheme::dividerColor()),
                   AppTheme::css(AppTheme::textBody()),
                   AppTheme::css(QColor(0x667EEA)));
    for (const auto &[kelime, etiket] : RandevuEtiketleri::roller()) {
        auto *c = new QPushButton(etiket);
        c->setCheckable(true);
        // Checked before toggled is connected: the handler would otherwise run here and read
        // m_arama, which does not exist yet.
        c->setChecked(true);
        c->setProperty("rol", kelime);
        c->setObjectName(QStringLiteral("cip_") + kelime);
        c->setStyleSheet(cipStil);
        c->setCursor(Qt::PointingHandCursor);
        const QString rolKelime = kelime;
        connect(c, &QPushButton::toggled, this, [this, rolKelime](bool secili) {
            // Removing first keeps each role in the list once; a role that is checked again moves
            // to the end.
            m_roller.removeAll(rolKelime);
            if (secili)
                m_roller.append(rolKelime);
            // A changed role filter makes the shown results outdated, so the search is repeated at
            // once with the current text. With an empty field there is nothing to repeat.
            if (!m_arama->text().isEmpty())
                ara(m_arama->text().trimmed());
        });
        m_cipler.append(c);
        cipler->addWidget(c);
    }
    cipler->addStretch();
    k->addLayout(cipler);

    m_arama = new QLineEdit;
    m_arama->setObjectName(QStringLiteral("aramaAlani"));
    m_arama->setPlaceholderText(QStringLiteral("İsim ara..."));
    m_arama->addAction(Icons::icon(Fa::magnifyingGlass, AppTheme::textGray()),
                       QLineEdit::LeadingPosition);
    m_arama->setMinimumHeight(38);
    m_gecikme = new DebouncedSearch(
        m_arama, std::chrono::milliseconds(g_aramaGecikmesi), DebouncedSearch::Trigger::changed);
    connect(m_gecikme, &DebouncedSearch::search, this, [this](const QString &text) {
        ara(text.trimmed());
    });
    // Runs on each keystroke, ahead of the delayed search, so that the hint follows the field:
    // clearing it brings back the text about the minimum length if there are no results.
    connect(m_arama, &QLineEdit::textChanged, this, [this] { sonuclariGoster(); });
    k->addWidget(m_arama);

    // Results, or the chosen person.
    m_arananlar = new QWidget;
    auto *al = new QVBoxLayout(m_arananlar);
    al->setContentsMargins(0, 0, 0, 0);
    m_sonucAlani = new QStackedWidget;
    auto *bekle = new QWidget;
    auto *bl = new QVBoxLayout(bekle);
    bl->addWidget(new ProgressSpinner(24), 0, Qt::AlignCenter);
    m_sonucYazi = new QLabel;
    m_sonucYazi->setObjectName(QStringLiteral("sonucYazisi"));
    m_sonucYazi->setAlignment(Qt::AlignCenter);
    m_sonucYazi->setStyleSheet(
        QStringLiteral("color: %1; padding: 12px;").arg(AppTheme::css(AppTheme::textGray())));
    m_sonucListe = new QListWidget;
    m_sonucListe->setObjectName(QStringLiteral("sonucListesi"));
    m_sonucListe->setIconSize(QSize(32, 32));
    m_sonucListe->setMaximumHeight(200);
    m_sonucListe->setStyleSheet(QStringLiteral("QListWidget { border: 1px solid %1;"
                                               " border-radius: 10px; } QListWidget::item {"
                                               " padding: 4px; }")
                                    .arg(AppTheme::css(AppTheme::dividerColor())));
    // Clicks and keyboard activation both select. If one action emits both signals, sec() just
    // stores the same row again.
    connect(m_sonucListe, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        sec(m_sonucListe->row(item));
    });
    connect(m_sonucListe, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        sec(m_sonucListe->row(item));
    });
    // The order fixes the page numbers used by sonuclariGoster() and sonucMetni(): 0 spinner, 1
    // text, 2 list.
    m_sonucAlani->addWidget(bekle);
    m_sonucAlani->addWidget(m_sonucYazi);
    m_sonucAlani->addWidget(m_sonucListe);
    al->addWidget(m_sonucAlani);
    k->addWidget(m_arananlar);

    m_seciliKutu = new QWidget;
    m_seciliKutu->setObjectName(QStringLiteral("seciliKisi"));
    m_seciliKutu->setAttribute(Qt::WA_StyledBackground);
    m_seciliKutu->setStyleSheet(QStringLiteral("#seciliKisi { background: #E8F5E9; border: 1px"
                                               " solid #A5D6A7; border-radius: 10px; }"));
    auto *sl = new QHBoxLayout(m_seciliKutu);
    sl->setContentsMargins(12, 8, 6, 8);
    sl->addWidget(new IconLabel(MaterialIcon::checkCircle, 20, QColor(0x2E7D32)));
    m_seciliYazi = new QLabel;
    m_seciliYazi->setObjectName(QStringLiteral("seciliYazi"));
    m_seciliYazi->setStyleSheet(QStringLiteral("font-weight: 700; color: #1B5E20;"));
    sl->addWidget(m_seciliYazi, 1);
    QToolButton *temizle
        = ikonButonu(MaterialIcon::close, QColor(0x2E7D32), QStringLiteral("Seçimi kaldır"), 16);
    temizle->setObjectName(QStringLiteral("secimiKaldir"));
    connect(temizle, &QToolButton::clicked, this, [this] {
        // Only the choice is dropped. m_sonuclar and the search text stay, so the last results
        // appear again and another person can be picked without a new search.
        m_secili.reset();
        secimiGoster();
    });
    sl->addWidget(temizle);
    m_seciliKutu->hide();
    k->addWidget(m_seciliKutu);

    auto *cizgi = new QFrame;
    cizgi->setFrameShape(QFrame::HLine);
    cizgi->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::dividerColor())));
    k->addWidget(cizgi);
    k->addWidget(baslik(QStringLiteral("Tarih & Saat")));

    auto *zaman = new QHBoxLayout;
    const QDateTime simdi = Clock::now();
    // Suggests the same time tomorrow, of which only the date is used, and accepts dates from
    // today to 365 days ahead. Both come from one reading of the clock, so they agree even around
    // midnight.
    m_tarih = new QDateEdit(simdi.addSecs(24 * 3600).date());
    m_tarih->setObjectName(QStringLiteral("tarih"));
    m_tarih->setDisplayFormat(QStringLiteral("d/M/yyyy"));
    m_tarih->setCalendarPopup(true);
    m_tarih->setDateRange(simdi.date(), simdi.date().addDays(365));
    m_tarih->setMinimumHeight(38);
    m_saat = new QTimeEdit(QTime(10, 0));
    m_saat->setObjectName(QStringLiteral("saat"));
    // Affects only what the user sees; gonder() formats the time on its own.
    m_saat->setDisplayFormat(
        QLocale(QLocale::Turkish, QLocale::Turkey).timeFormat(QLocale::ShortFormat));
    m_saat->setMinimumHeight(38);
    zaman->addWidget(new IconLabel(MaterialIcon::dateRange, 18, AppTheme::textGray()));
    zaman->addWidget(m_tarih, 1);
    zaman->addSpacing(8);
    zaman->addWidget(new IconLabel(MaterialIcon::accessTime, 18, AppTheme::textGray()));
    zaman->addWidget(m_saat, 1);
    k->addLayout(zaman);

    auto *sure = new QHBoxLayout;
    sure->addWidget(new QLabel(QStringLiteral("Süre: ")));
    m_sure = new QSlider(Qt::Horizontal);
    m_sure->setObjectName(QStringLiteral("sure"));
    m_sure->setRange(1, 8); // 15 to 120 minutes in steps of 15
    m_sure->setPageStep(1);
    // Set before valueChanged is connected, so the label below has to start with the matching text
    // by hand: 2 * 15 = 30. Change both together.
    m_sure->setValue(2);
    m_sure->setTickPosition(QSlider::TicksBelow);
    m_sure->setAccessibleName(QStringLiteral("Süre"));
    m_sureYazi = new QLabel(QStringLiteral("30 dk"));
    m_sureYazi->setObjectName(QStringLiteral("sureYazisi"));
    m_sureYazi->setMinimumWidth(56);
    m_sureYazi->setStyleSheet(QStringLiteral("font-weight: 700;"));
    connect(m_sure, &QSlider::valueChanged, this, [this](int v) {
        // Steps become minutes here and again in gonder(): step 5 shows "75 dk". The factor must
        // be the same in both places.
        m_sureYazi->setText(QStringLiteral("%1 dk").arg(v * 15));
        m_sure->setToolTip(m_sureYazi->text());
    });
    sure->addWidget(m_sure, 1);
    sure->addWidget(m_sureYazi);
    k->addLayout(sure);

    auto *tur = new QHBoxLayout;
    tur->setSpacing(0);
    auto *grup = new QButtonGroup(this);
    // Exactly one of the two kinds stays checked, so testing m_yuzyuze alone is enough to know
    // which.
    grup->setExclusive(true);
    const QString segment
        = QStringLiteral(
              "QPushButton { border: 1px solid %1; padding: 8px; color: %2; background: "
              "transparent; }"
              "QPushButton:checked { background: #EEF0FD; color: #4C5BD4; border-color: #667EEA;"
              " font-weight: 700; }")
              .arg(AppTheme::css(AppTheme::dividerColor()), AppTheme::css(AppTheme::textBody()));
    m_online = new QPushButton(Icons::icon(MaterialIcon::videocam, QColor(0x4C5BD4)),
                               QStringLiteral("Online"));
    m_yuzyuze
        = new QPushButton(Icons::icon(Fa::handshake, QColor(0x4C5BD4)), QStringLiteral("Yüz yüze"));
    m_online->setObjectName(QStringLiteral("turOnline"));
    m_yuzyuze->setObjectName(QStringLiteral("turYuzyuze"));
    for (QPushButton *b : {m_online, m_yuzyuze}) {
        b->setCheckable(true);
        b->setStyleSheet(segment);
        grup->addButton(b);
        tur->addWidget(b, 1);
    }
    m_online->setChecked(true);
    // One switch toggles both buttons, so turDegisti() runs twice. It only reads the current
    // state, so the repeat does no harm.
    connect(grup, &QButtonGroup::buttonToggled, this, [this] { turDegisti(); });
    k->addLayout(tur);

    m_konu = new QLineEdit;
    m_konu->setObjectName(QStringLiteral("konu"));
    m_konu->setPlaceholderText(QStringLiteral("Konu"));
    m_konu->setMinimumHeight(38);
    k->addWidget(m_konu);
    m_mesaj = satirliAlan(QStringLiteral("Mesaj (isteğe bağlı)"), 3);
    m_mesaj->setObjectName(QStringLiteral("mesaj"));
    k->addWidget(m_mesaj);
    m_adres = satirliAlan(QStringLiteral("Buluşma Adresi"), 2);
    m_adres->setObjectName(QStringLiteral("adres"));
    k->addWidget(m_adres);

    auto *bilgi = new WrapLabel(
        QStringLiteral("Onaylandığında karşı tarafa görüşme linki SMS ve e-posta ile iletilir."));
    bilgi->setObjectName(QStringLiteral("bilgiPaneli"));
    bilgi->setStyleSheet(QStringLiteral("background: #EEF4FF; color: #2F4A8A; border-radius: 10px;"
                                        " padding: 10px 12px;"));
    k->addWidget(bilgi);
    k->addStretch();
    return scroll;
}

// The address field belongs to meetings in person. Hiding it keeps its text, which is there again
// if the user switches back.
void YeniRandevuDialog::turDegisti()
{
    m_adres->setVisible(m_yuzyuze->isChecked());
}

// The message shown in place of results; empty while the spinner or the list is visible.
QString YeniRandevuDialog::sonucMetni() const
{
    return m_sonucAlani->currentIndex() == 1 ? m_sonucYazi->text() : QString();
}

// Chooses the page from m_araniyor and m_sonuclar. A running search comes first, so old results
// are hidden behind the spinner until the new reply is in.
void YeniRandevuDialog::sonuclariGoster()
{
    if (m_araniyor) {
        m_sonucAlani->setCurrentIndex(0);
        return;
    }
    if (m_sonuclar.isEmpty()) {
        m_sonucYazi->setText(m_arama->text().isEmpty() ? QStringLiteral("En az 2 karakter yazın")
                                                       : QStringLiteral("Sonuç yok"));
        m_sonucAlani->setCurrentIndex(1);
        return;
    }
    m_sonucAlani->setCurrentIndex(2);
}

void YeniRandevuDialog::ara(const QString &metin)
{
    // Drops a search still waiting for its delay. Otherwise a chip toggled right after typing
    // would start one search now and a second one for the same text shortly after.
    m_gecikme->cancel();
    m_araniyor = true;
    sonuclariGoster();
    QPointer<YeniRandevuDialog> guard(this);
    // The lambda captures nothing: its object dies at the end of this statement, while the
    // parameters are kept in the coroutine's frame across the wait. The role list is passed by
    // value too, so chips toggled meanwhile do not alter this request.
    Guarded::start([](QPointer<YeniRandevuDialog> d,
                      QString rol,
                      qint64 id,
                      QString q,
                      QStringList roller) -> QCoro::Task<> {
        const ApiResponse cevap = co_await MesajlasmaApiService::rollerdeAra(rol, id, q, roller);
        // Must come before any use of d: the wait returns to the event loop, where the dialog can
        // be destroyed.
        if (!d)
            co_return;
        QList<Json> sonuc;
        // A failed reply or one that is not an array leaves the list empty, so the user sees the
        // same text as for a search without matches.
        if (cevap.success && cevap.payload().is_array()) {
            for (const Json &e : cevap.payload()) {
                // Entries that are not objects are dropped here, before the rows are made, so they
                // cannot shift the row numbers.
                if (e.is_object())
                    sonuc.append(e);
            }
        }
        d->m_araniyor = false;
        // The records and the visible rows are replaced together, with no wait in between, so row
        // n of the list is always m_sonuclar[n]. sec() depends on this; do not sort or filter one
        // without the other.
        d->m_sonuclar = std::move(sonuc);
        d->m_sonucListe->clear();
        for (const Json &e : d->m_sonuclar) {
            const QString rolYazi = rolEtiketi(e);
            auto *item = new QListWidgetItem(
                QIcon(avatar(e, 32)),
                adSoyad(e) + (rolYazi.isEmpty() ? QString() : u'\n' + rolYazi));
            d->m_sonucListe->addItem(item);
        }
        d->sonuclariGoster();
    }(guard, m_rol, m_id, metin, m_roller));
}

void YeniRandevuDialog::sec(int row)
{
    // QListWidget::row() gives -1 for an item it does not know.
    if (row < 0 || row >= m_sonuclar.size())
        return;
    // A copy, so a later search that replaces m_sonuclar leaves the choice as it is.
    m_secili = m_sonuclar[row];
    secimiGoster();
}

void YeniRandevuDialog::secimiGoster()
{
    // Exactly one of the two boxes is visible, depending on whether somebody is chosen.
    m_arananlar->setVisible(!m_secili);
    m_seciliKutu->setVisible(bool(m_secili));
    if (m_secili)
        m_seciliYazi->setText(adSoyad(*m_secili) + QStringLiteral(" · ") + rolEtiketi(*m_secili));
}

// Checks, collects and sends. The checks come before the busy state is set, so an early return
// leaves the form ready for another try.
void YeniRandevuDialog::gonder()
{
    // Stops a second request while the first is still waiting.
    if (m_gonderiliyor)
        return;
    if (!m_secili) {
        UserNotifier::warning(QStringLiteral("Eksik"), QStringLiteral("Hedef kişiyi seçin"));
        return;
    }
    RandevuTalebi t;
    t.hedefRol = ModelJson::text(*m_secili, "rol");
    t.hedefId = ModelJson::integer(*m_secili, "id");
    // The record comes from a server reply, so it may lack a usable target: an empty role or an id
    // of 0 or below is refused before anything is sent.
    if (t.hedefRol.isEmpty() || t.hedefId <= 0) {
        UserNotifier::warning(QStringLiteral("Eksik"), QStringLiteral("Geçersiz hedef"));
        return;
    }
    // No controller is created here; if none is registered the user gets an error and the dialog
    // stays open.
    auto ctrl = RandevuController::kayitli();
    if (!ctrl) {
        UserNotifier::error(QStringLiteral("Hata"), QStringLiteral("İşlem başarısız"));
        return;
    }
    // Fixed formats, independent of what the fields display: the date is shown as d/M/yyyy but
    // sent as yyyy-MM-dd, and the time is sent in 24-hour form.
    t.tarih = m_tarih->date().toString(QStringLiteral("yyyy-MM-dd"));
    t.baslangicSaati = m_saat->time().toString(QStringLiteral("HH:mm"));
    t.sureDakika = m_sure->value() * 15;
    t.tur = m_yuzyuze->isChecked() ? QStringLiteral("yuzyuze") : QStringLiteral("online");
    t.konu = m_konu->text().trimmed();
    t.mesaj = m_mesaj->toPlainText().trimmed();
    // Text typed before switching back to online is still in the hidden field, so it is left out
    // here.
    t.adres = m_yuzyuze->isChecked() ? m_adres->toPlainText().trimmed() : QString();

    // From here until the reply the button is disabled and shows the spinner instead of its icon.
    // The coroutine undoes each of these steps.
    m_gonderiliyor = true;
    m_gonder->setEnabled(false);
    m_gonder->setIcon(QIcon());
    m_gonderSpinner->show();
    QPointer<YeniRandevuDialog> guard(this);
    // The coroutine owns a share of the controller and the whole request, so closing the dialog
    // does not pull either away while olustur() runs.
    Guarded::start([](QPointer<YeniRandevuDialog> d,
                      std::shared_ptr<RandevuController> c,
                      RandevuTalebi t) -> QCoro::Task<> {
        const bool ok = co_await c->olustur(std::move(t));
        // If the dialog is gone, the result is ignored; only the updates of its widgets are
        // skipped.
        if (!d)
            co_return;
        // The button is restored for both outcomes. After a failure the dialog stays open with all
        // fields as they were, so the user can send again.
        d->m_gonderiliyor = false;
        d->m_gonderSpinner->hide();
        d->m_gonder->setIcon(Icons::icon(MaterialIcon::send, Qt::white));
        d->m_gonder->setEnabled(true);
        // Comes last, after the widgets have been updated, because accept() ends the dialog and
        // can run the caller's code.
        if (ok)
            d->accept();
    }(guard, ctrl, std::move(t)));
}
