#include "sorubankas_csv_import_view.h"

#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "platform/file_dialogs.h"
#include "services/api_services/soru_bankasi_api_service.h"
#include "sorubankas_kategori.h"
#include "sorubankas_kategori_alanlari.h"
#include "sorubankas_secenek.h"
#include "sorubankas_ui.h"
#include "widgets/app_shell.h"
#include "widgets/busy_button.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString orDash(const SoruCsv::Satir &s, const char *column)
{
    return s.var(QLatin1String(column)) ? s.deger(QLatin1String(column)) : QStringLiteral("-");
}
} // namespace

SorubankasCsvImportView::SorubankasCsvImportView(SoruSahibi sahip, bool route, QWidget *parent)
    : QWidget(parent)
    , m_sahip(std::move(sahip))
    , m_filtre(new SoruKategoriSecimi(this))
    , m_stack(new QStackedWidget)
{
    setObjectName(QStringLiteral("csvImportView"));
    auto *inner = new QWidget;
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(16, 14, 16, 12);
    column->setSpacing(12);
    QLabel *hint = SB::hintBox(
        QStringLiteral(
            "CSV başlık satırı:\n"
            "soru_metni, tip, zorluk, secenek_a..e, dogru_cevap, cozum_metni, etiketler\n"
            "\n"
            "Tip: coktan_secmeli | acik_uclu | dogru_yanlis | bosluk_doldurma\n"
            "Zorluk: kolay | orta | zor"),
        inner);
    column->addWidget(hint);
    column->addWidget(
        new SoruKategoriAlanlari(m_filtre, SoruKategoriAlanlari::Dizilim::column, true, inner));
    m_dosya = SB::accentButton(Fa::upload, QStringLiteral("CSV Dosyası Seç"), inner);
    m_dosya->setObjectName(QStringLiteral("csvSec"));
    connect(m_dosya, &QPushButton::clicked, this, &SorubankasCsvImportView::dosyaSec);
    column->addWidget(m_dosya);
    m_uyarilar = SB::warningBox(QStringLiteral("csvUyarilar"), inner);
    column->addWidget(m_uyarilar);

    QLabel *empty = SB::secondary(QStringLiteral("Henüz dosya yüklenmedi"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setMinimumHeight(120);
    m_stack->addWidget(empty);
    auto *host = new QWidget;
    m_liste = new QVBoxLayout(host);
    m_liste->setContentsMargins(0, 0, 0, 0);
    m_liste->setSpacing(8);
    m_stack->addWidget(host);
    column->addWidget(m_stack);
    column->addStretch(1);

    QScrollArea *scroll = SB::scrollArea(inner);
    auto *body = new QWidget;
    auto *outer = new QVBoxLayout(body);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll, 1);
    m_kayitBar = new QWidget(body);
    auto *bar = new QHBoxLayout(m_kayitBar);
    bar->setContentsMargins(16, 8, 16, 12);
    m_kaydet = new BusyButton(Icons::icon(Fa::floppyDiskSolid, Qt::white), QString(), m_kayitBar);
    m_kaydet->setObjectName(QStringLiteral("csvKaydet"));
    m_kaydet->setSolidColor(SB::color(SB::kAccent), 46);
    connect(m_kaydet, &QPushButton::clicked, this, [this] { Guarded::start(kaydet()); });
    bar->addWidget(m_kaydet);
    outer->addWidget(m_kayitBar);

    auto *sablon = new QToolButton;
    sablon->setObjectName(QStringLiteral("sablon"));
    sablon->setIcon(Icons::icon(Fa::copy, Qt::white));
    sablon->setToolTip(QStringLiteral("Şablon"));
    sablon->setAccessibleName(QStringLiteral("Şablon"));
    sablon->setAutoRaise(true);
    connect(sablon, &QToolButton::clicked, this, &SorubankasCsvImportView::sablonKopyala);
    AppShell::fill(this,
                   {QStringLiteral("CSV ile Toplu Soru Ekle"),
                    {QStringLiteral("Soru Bankası"), QStringLiteral("İçe Aktar")},
                    UserRole::kurum,
                    body,
                    {sablon},
                    nullptr,
                    route,
                    nullptr});
    Guarded::start(m_filtre->seviyeleriYukle());
    ciz();
}

void SorubankasCsvImportView::sablonKopyala()
{
    QGuiApplication::clipboard()->setText(SoruCsv::sablon());
    SB::snackInfo(QStringLiteral("Kopyalandı"), QStringLiteral("Şablon panoya kopyalandı"));
}

void SorubankasCsvImportView::dosyaSec()
{
    const QStringList paths = FileDialogs::current()->openFiles(
        QStringLiteral("CSV dosyası seç"), QStringLiteral("CSV (*.csv *.txt)"), false);
    if (paths.isEmpty())
        return;
    QFile file(paths.first());
    if (file.size() > SoruCsv::kMaxBytes) {
        SB::snackError(QStringLiteral("Hata"),
                       QStringLiteral("CSV dosyası çok büyük (en fazla 5 MB)."));
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        SB::snackError(QStringLiteral("Hata"),
                       QStringLiteral("Dosya okunamadı: ") + file.errorString());
        return;
    }
    csvParseEt(file.read(SoruCsv::kMaxBytes + 1));
}

void SorubankasCsvImportView::csvParseEt(const QByteArray &bytes)
{
    if (m_kaydediliyor) {
        SB::snackInfo(QStringLiteral("Bekleyin"),
                      QStringLiteral("Kayıt sürerken yeni dosya yüklenemez"));
        return;
    }
    const SoruCsv::Sonuc sonuc = SoruCsv::oku(bytes);
    if (sonuc.hata) {
        SB::snackError(QStringLiteral("Hata"), *sonuc.hata, 4000);
        return;
    }
    m_satirlar.clear();
    m_atlanan = sonuc.atlananlar;
    // Rows whose answer letter names an empty option are listed, not sent.
    for (const SoruCsv::Satir &s : sonuc.satirlar) {
        const SoruBankasiApiService::YeniSoru soru = SoruCsv::soru(s);
        QStringList slots;
        for (const char *c : {"secenek_a", "secenek_b", "secenek_c", "secenek_d", "secenek_e"})
            slots << s.deger(QLatin1String(c));
        const SoruSecenek::Sonuc secenek = SoruSecenek::sikistir(slots, soru.dogruCevap);
        if (soru.tip == SoruTip::coktanSecmeli && secenek.hata) {
            m_atlanan << QStringLiteral("Satır %1: %2").arg(s.satirNo).arg(*secenek.hata);
            continue;
        }
        m_satirlar << s;
    }
    ciz();
    SB::snackInfo(QStringLiteral("Yüklendi"),
                  QString::number(m_satirlar.size()) + QStringLiteral(" satır parse edildi"));
}

void SorubankasCsvImportView::ciz()
{
    SB::clearLayout(m_liste);
    m_stack->setCurrentIndex(m_satirlar.isEmpty() ? 0 : 1);
    int n = 0;
    for (const SoruCsv::Satir &s : std::as_const(m_satirlar)) {
        ++n;
        QFrame *card = SB::card();
        card->setObjectName(QStringLiteral("csvSatir_") + QString::number(s.satirNo));
        card->setStyleSheet(
            card->styleSheet().replace(QStringLiteral("#sbCard"), u'#' + card->objectName()));
        auto *row = new QHBoxLayout(card);
        row->setContentsMargins(12, 10, 12, 10);
        auto *num = new QLabel(QString::number(n), card);
        num->setAlignment(Qt::AlignCenter);
        num->setFixedSize(28, 28);
        num->setStyleSheet(SB::sheet(QStringLiteral(
            "background: #F3E8FF; color: #A435F0; border-radius: 14px; font-weight: 700;")));
        row->addWidget(num, 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        QLabel *text = SB::heading(s.deger(QStringLiteral("soru_metni")), 13, card);
        text->setWordWrap(true);
        text->setMaximumHeight(QFontMetrics(text->font()).lineSpacing() * 2 + 2);
        texts->addWidget(text);
        texts->addWidget(SB::secondary(orDash(s, "tip") + QStringLiteral(" · ")
                                           + orDash(s, "zorluk") + QStringLiteral(" · cevap: ")
                                           + orDash(s, "dogru_cevap"),
                                       card));
        row->addLayout(texts, 1);
        m_liste->addWidget(card);
    }
    m_uyarilar->setVisible(!m_atlanan.isEmpty());
    m_uyarilar->setText(QStringLiteral("Gönderilmeyecek satırlar:\n") + m_atlanan.join(u'\n'));
    m_kayitBar->setVisible(!m_satirlar.isEmpty());
    m_filtre->kilitli = m_kaydediliyor;
    if (m_kaydediliyor)
        m_kaydet->setBusy(true,
                          QStringLiteral("Kaydediliyor… %1 / %2").arg(m_kaydedilen).arg(m_hedef));
    else {
        m_kaydet->setBusy(false);
        m_kaydet->setText(QString::number(m_satirlar.size()) + QStringLiteral(" soruyu kaydet"));
    }
}

QCoro::Task<> SorubankasCsvImportView::kaydet()
{
    if (m_kaydediliyor)
        co_return;
    const SoruKategori k = m_filtre->secim();
    if (!k.tam()) {
        SB::snackInfo(QStringLiteral("Eksik"), QStringLiteral("Önce seviye/ders/konu seçin"));
        co_return;
    }
    if (m_satirlar.isEmpty()) {
        SB::snackInfo(QStringLiteral("Boş"), QStringLiteral("Önce CSV yükleyin"));
        co_return;
    }
    const QList<SoruCsv::Satir> rows = m_satirlar;
    const SoruSahibi sahip = m_sahip;
    m_kaydediliyor = true;
    m_kaydedilen = 0;
    m_hedef = int(rows.size());
    ciz();
    QPointer<SorubankasCsvImportView> self(this);
    QList<int> stored;
    QStringList failed;
    for (const SoruCsv::Satir &row : rows) {
        SoruBankasiApiService::YeniSoru s = SoruCsv::soru(row);
        QStringList slots;
        for (const char *c : {"secenek_a", "secenek_b", "secenek_c", "secenek_d", "secenek_e"})
            slots << row.deger(QLatin1String(c));
        const SoruSecenek::Sonuc secenek = SoruSecenek::sikistir(slots, s.dogruCevap);
        s.secenekler = secenek.secenekler;
        if (s.tip == SoruTip::coktanSecmeli)
            s.dogruCevap = secenek.dogruCevap;
        s.seviyeId = k.seviyeId();
        s.dersId = k.dersId();
        s.konuId = k.konuId();
        s.yukleyenRol = sahip.rol;
        s.yukleyenId = sahip.id;
        s.yukleyenAd = sahip.ad;
        QCoro::Task<std::optional<qint64>> call = SoruBankasiApiService::ekle(std::move(s));
        const std::optional<qint64> id = co_await std::move(call);
        if (!self)
            co_return; // the screen is gone: nothing further is sent
        if (id) {
            stored << row.satirNo;
            ++m_kaydedilen;
        } else {
            failed << QString::number(row.satirNo);
        }
        ciz();
    }
    m_kaydediliyor = false;
    for (qsizetype i = m_satirlar.size() - 1; i >= 0; --i) {
        if (stored.contains(m_satirlar[i].satirNo))
            m_satirlar.removeAt(i);
    }
    ciz();
    const QString text
        = QStringLiteral("%1 başarılı, %2 hatalı").arg(stored.size()).arg(failed.size());
    if (failed.isEmpty())
        SB::snackSuccess(QStringLiteral("Tamamlandı"), text);
    else
        SB::snackError(QStringLiteral("Tamamlandı"),
                       text + QStringLiteral(" (kaydedilemeyen satırlar: ")
                           + failed.join(QStringLiteral(", "))
                           + QStringLiteral("; listede duruyor)"),
                       6000);
}

void SorubankasCsvImportView::ac(SoruSahibi sahip, std::function<void()> closed)
{
    if (AppNavigator *nav = AppNavigator::active())
        nav->push(QStringLiteral("/soru-bankasi/csv-import"),
                  QVariant::fromValue(std::move(sahip)),
                  [closed = std::move(closed)](const QVariant &) {
                      if (closed)
                          closed();
                  });
}
