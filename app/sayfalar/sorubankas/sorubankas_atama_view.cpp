#include "sorubankas_atama_view.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "sorubankas_editor_view.h"
#include "sorubankas_ui.h"
#include "widgets/app_shell.h"
#include "widgets/busy_button.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

const QString kFields
    = QStringLiteral("QLineEdit, QPlainTextEdit { background: #FAFBFC; border: 1px solid #E6E8EB; "
                     "border-radius: 10px; padding: 6px 10px; color: #111827; }");

QString tarihYazi(const QDateTime &t)
{
    return QStringLiteral("%1.%2.%3 %4")
        .arg(t.date().day())
        .arg(t.date().month())
        .arg(t.date().year())
        .arg(t.time().toString(QStringLiteral("HH:mm")));
}
} // namespace

qint64 SorubankasAtamaView::satirId(const Json &row)
{
    bool ok = false;
    const qint64 id = json::toString(json::member(row, "id")).toLongLong(&ok);
    return ok ? id : 0;
}

QCoro::Task<> SorubankasAtamaView::ogrenciAra()
{
    QPointer<SorubankasAtamaView> self(this);
    const quint64 okuma = ++m_okuma;
    m_araniyor = true;
    satirlariCiz();
    QCoro::Task<QList<Json>> call = SoruBankasiApiService::ogrenciListesi(
        m_girdi.kullaniciId, m_girdi.rol, m_arama->text().trimmed());
    QList<Json> rows = co_await std::move(call);
    if (!self || okuma != m_okuma)
        co_return;
    m_satirlar = std::move(rows);
    m_araniyor = false;
    satirlariCiz();
}

void SorubankasAtamaView::satirlariCiz()
{
    const QSignalBlocker block(m_liste);
    m_liste->clear();
    for (const Json &row : std::as_const(m_satirlar)) {
        const qint64 id = satirId(row);
        QString name
            = QString(json::stringAt(row, "ad") + u' ' + json::stringAt(row, "soyad")).trimmed();
        if (name.isEmpty())
            name = u'#' + QString::number(id);
        const QString sub
            = QString(json::stringAt(row, "sinif") + u' ' + json::stringAt(row, "sube")).trimmed();
        auto *item = new QListWidgetItem(sub.isEmpty() ? name : name + QStringLiteral("\n") + sub,
                                         m_liste);
        item->setData(Qt::UserRole, id);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(m_secili.contains(id) ? Qt::Checked : Qt::Unchecked);
    }
    m_ogrenciAlani->setCurrentIndex(m_araniyor ? 0 : m_satirlar.isEmpty() ? 1 : 2);
    const bool rows = !m_satirlar.isEmpty();
    m_sayac->setVisible(rows);
    m_hepsi->setVisible(rows);
    m_sayac->setText(QStringLiteral("%1/%2 seçili").arg(m_secili.size()).arg(m_satirlar.size()));
    m_hepsi->setText(m_secili.size() == m_satirlar.size() ? QStringLiteral("Hepsini kaldır")
                                                          : QStringLiteral("Hepsini seç"));
}

void SorubankasAtamaView::hepsiniSecVeyaKaldir()
{
    const bool hepsi = m_secili.size() == m_satirlar.size();
    m_secili.clear();
    if (!hepsi) {
        for (const Json &row : std::as_const(m_satirlar)) {
            const qint64 id = satirId(row);
            if (id > 0 && !m_secili.contains(id))
                m_secili << id;
        }
    }
    satirlariCiz();
}

void SorubankasAtamaView::ogrenciDegistir(qint64 id, bool secili)
{
    if (secili && !m_secili.contains(id))
        m_secili << id;
    else if (!secili)
        m_secili.removeAll(id);
    satirlariCiz();
}

QDateTime SorubankasAtamaView::sonTarih(const QDate &gun, const std::optional<QTime> &saat)
{
    const QTime t = saat ? QTime(saat->hour(), saat->minute(), 0) : QTime(23, 59, 0);
    return QDateTime(gun, t);
}

void SorubankasAtamaView::setSonTarih(const QDateTime &tarih)
{
    m_sonTarih = tarih;
    m_tarih->setText(tarihYazi(tarih));
}

void SorubankasAtamaView::tarihSec()
{
    QPointer<SorubankasAtamaView> self(this);
    auto *dialog = new QDialog(window());
    dialog->setObjectName(QStringLiteral("tarihDialog"));
    dialog->setWindowTitle(QStringLiteral("Son tarih"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto *column = new QVBoxLayout(dialog);
    auto *calendar = new QCalendarWidget(dialog);
    const QDate today = Clock::now().date();
    calendar->setMinimumDate(today);
    calendar->setMaximumDate(today.addDays(365));
    calendar->setSelectedDate(m_sonTarih ? m_sonTarih->date() : Clock::now().addDays(7).date());
    column->addWidget(calendar);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    column->addWidget(buttons);
    connect(dialog, &QDialog::accepted, this, [self, calendar] {
        if (!self)
            return;
        const QDate gun = calendar->selectedDate();
        auto *timeDialog = new QDialog(self->window());
        timeDialog->setObjectName(QStringLiteral("saatDialog"));
        timeDialog->setWindowTitle(QStringLiteral("Saat"));
        timeDialog->setAttribute(Qt::WA_DeleteOnClose);
        auto *c = new QVBoxLayout(timeDialog);
        auto *edit = new QTimeEdit(QTime(23, 59), timeDialog);
        edit->setDisplayFormat(QStringLiteral("HH:mm"));
        c->addWidget(edit);
        auto *b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, timeDialog);
        connect(b, &QDialogButtonBox::accepted, timeDialog, &QDialog::accept);
        connect(b, &QDialogButtonBox::rejected, timeDialog, &QDialog::reject);
        c->addWidget(b);
        connect(timeDialog, &QDialog::finished, self, [self, gun, edit](int r) {
            if (self)
                self->setSonTarih(sonTarih(
                    gun, r == QDialog::Accepted ? std::optional(edit->time()) : std::nullopt));
        });
        timeDialog->open();
    });
    dialog->open();
}

SoruBankasiApiService::YeniAtama SorubankasAtamaView::istek() const
{
    SoruBankasiApiService::YeniAtama a;
    a.baslik = m_baslik->text().trimmed();
    const QString aciklama = m_aciklama->toPlainText().trimmed();
    a.aciklama = aciklama.isEmpty() ? std::nullopt : std::optional<QString>(aciklama);
    a.atayanRol = m_girdi.rol;
    a.atayanId = m_girdi.kullaniciId;
    a.atayanAd = m_girdi.kullaniciAd;
    a.sonTarih = m_sonTarih;
    a.sureDakika = m_sure;
    a.karistir = m_karistir->isChecked();
    a.cevaplariGoster = m_cevaplar->isChecked();
    a.ogrenciIds = m_secili;
    for (const Soru &s : m_girdi.sorular)
        a.soruIds << s.id;
    return a;
}

QCoro::Task<> SorubankasAtamaView::atamaYap()
{
    if (m_mesgul)
        co_return;
    if (m_baslik->text().trimmed().isEmpty()) {
        SB::snackInfo(QStringLiteral("Eksik"), QStringLiteral("Atama başlığı gerekli"));
        co_return;
    }
    if (m_secili.isEmpty()) {
        SB::snackInfo(QStringLiteral("Eksik"), QStringLiteral("En az 1 öğrenci seçin"));
        co_return;
    }
    m_mesgul = true;
    m_olustur->setBusy(true, QStringLiteral("Atanıyor…"));
    QPointer<SorubankasAtamaView> self(this);
    QCoro::Task<std::optional<qint64>> call = SoruBankasiApiService::atamaOlustur(istek());
    const std::optional<qint64> id = co_await std::move(call);
    if (!self)
        co_return;
    m_mesgul = false;
    m_olustur->setBusy(false);
    if (!id) {
        SB::snackError(QStringLiteral("Hata"), QStringLiteral("Atama oluşturulamadı"));
        co_return;
    }
    const int n = int(m_secili.size());
    if (AppNavigator *nav = AppNavigator::active())
        nav->back(true);
    SB::snackSuccess(QStringLiteral("Başarılı"),
                     QString::number(n) + QStringLiteral(" öğrenciye atandı"));
}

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
