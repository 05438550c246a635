#include "ogrenci_csv_dialog.h"

#include "csv_onizleme_model.h"

#include "modules/kurum/controllers/kurum_kullanici_controller.h"
#include "platform/file_dialogs.h"
#include "theme/app_theme.h"
#include "widgets/busy_button.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QVBoxLayout>

OgrenciCsvDialog::OgrenciCsvDialog(const OgrenciDialoglari::Ctrl &c,
                                   OgrenciCsv::Sonuc sonuc,
                                   const QString &dosyaAdi,
                                   QWidget *parent)
    : OgrenciIslemDialog(QStringLiteral("CSV Yükleme Onayı"), QStringLiteral("Ekle"), parent)
{
    setObjectName(QStringLiteral("csvOnayDialog"));
    setMinimumSize(560, 480);
    auto *count = new QLabel(QString::number(sonuc.kayitlar.size())
                             + QStringLiteral(" öğrenci eklenecek. Devam edilsin mi?"));
    count->setObjectName(QStringLiteral("csvSayisi"));
    count->setStyleSheet(QStringLiteral("font-weight: 600;"));
    govde()->addWidget(count);

    auto *table = new QTableView;
    table->setObjectName(QStringLiteral("csvOnizleme"));
    table->setModel(new CsvOnizlemeModel(sonuc.kayitlar, OgrenciCsv::basliklar(), table));
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setDefaultSectionSize(26);
    table->horizontalHeader()->setDefaultSectionSize(120);
    govde()->addWidget(table, 1);

    if (!sonuc.hatalar.isEmpty()) {
        auto *title
            = new QLabel(QStringLiteral("Gönderilmeyecek %1 satır:").arg(sonuc.hatalar.size()));
        title->setStyleSheet(QStringLiteral("font-weight: 600; color: #C62828;"));
        govde()->addWidget(title);
        auto *list = new QPlainTextEdit(sonuc.hatalar.join(u'\n'));
        list->setObjectName(QStringLiteral("csvHatalari"));
        list->setReadOnly(true);
        list->setMaximumHeight(96);
        govde()->addWidget(list);
    }
    auto *expected = new QLabel(QStringLiteral("Beklenen kolonlar (header):"));
    expected->setStyleSheet(QStringLiteral("font-size: 11px; font-weight: 700;"));
    govde()->addWidget(expected);
    auto *columns = new QLabel(QStringLiteral(
        "ad_soyad, sifre, telefon, email, okul_adi, sinif, grup_adi, grup_renk, etiket, "
        "hedef_universite, hedef_bolum, hedef_lise, dogum_gunu (yyyy-mm-dd), veli_id"));
    columns->setWordWrap(true);
    columns->setStyleSheet(
        QStringLiteral("font-size: 11px; color: %1;").arg(AppTheme::css(AppTheme::textGray())));
    govde()->addWidget(columns);

    const QList<Json> rows = sonuc.kayitlar;
    setIslem({}, [c, rows, dosyaAdi] { return c->topluOgrenciEkle(rows, dosyaAdi); });
}

OgrenciCsvDialog *OgrenciCsvDialog::ac(const OgrenciDialoglari::Ctrl &c, QWidget *parent)
{
    const QStringList picked = FileDialogs::current()->openFiles(
        QStringLiteral("CSV Dosyası Seç"), QStringLiteral("CSV (*.csv)"), false);
    if (picked.isEmpty())
        return nullptr;
    QFile file(picked.first());
    if (file.size() > OgrenciCsv::kMaxBytes) {
        OgrenciDialoglari::hataGoster(QStringLiteral("CSV dosyası çok büyük (en fazla 5 MB)."));
        return nullptr;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        OgrenciDialoglari::hataGoster(QStringLiteral("Dosya okunamadı: ") + file.errorString());
        return nullptr;
    }
    const QByteArray bytes = file.read(OgrenciCsv::kMaxBytes + 1);
    OgrenciCsv::Sonuc sonuc = OgrenciCsv::oku(bytes);
    if (sonuc.hata) {
        OgrenciDialoglari::hataGoster(*sonuc.hata);
        return nullptr;
    }
    auto *d = new OgrenciCsvDialog(c, std::move(sonuc), QFileInfo(file).fileName(), parent);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
    return d;
}
