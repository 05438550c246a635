/*
 * Takes a student CSV from file choice to a confirmed bulk add. The static entry point picks and
 * parses the file, and a dialog is built only if the parse reports no overall error. The
 * constructor then previews the parsed rows with their error list, and hands the base dialog an
 * action that sends those rows to the controller.
 */
#include "ogrenci_csv_dialog.h"

#include "modules/kurum/controllers/kurum_kullanici_controller.h"
#include "theme/app_theme.h"
#include "widgets/busy_button.h"
#include "widgets/wrap_label.h"

#include <QLabel>
#include <QVBoxLayout>

OgrenciCsvDialog::OgrenciCsvDialog(const OgrenciDialoglari::Ctrl &c,
                                   OgrenciCsv::Sonuc sonuc,
                                   const QString &dosyaAdi,
                                   QWidget *parent)
    : OgrenciIslemDialog(QStringLiteral("CSV Yükleme Onayı"), QStringLiteral("Ekle"), parent)
{
    setObjectName(QStringLiteral("csvOnayDialog"));
    setMinimumSize(560, 480);
    // The count covers the parsed records alone: 3 records and 2 entries in the error list still
    // ask about 3 students.
    OgrenciDialoglari::csvOnizleme(this,
                                   QString::number(sonuc.kayitlar.size())
                                       + QStringLiteral(" öğrenci eklenecek. Devam edilsin mi?"),
                                   sonuc.kayitlar,
                                   OgrenciCsv::basliklar(),
                                   sonuc.hatalar);
    auto *expected = new QLabel(QStringLiteral("Beklenen kolonlar (header):"));
    expected->setStyleSheet(QStringLiteral("font-size: 11px; font-weight: 700;"));
    govde()->addWidget(expected);
    // Fixed text, not built from basliklar(), so a change to the columns there does not reach it.
    auto *columns = new WrapLabel(QStringLiteral(
        "ad_soyad, sifre, telefon, email, okul_adi, sinif, grup_adi, grup_renk, etiket, "
        "hedef_universite, hedef_bolum, hedef_lise, dogum_gunu (yyyy-mm-dd), veli_id"));
    columns->setStyleSheet(
        QStringLiteral("font-size: 11px; color: %1;").arg(AppTheme::css(AppTheme::textGray())));
    govde()->addWidget(columns);

    // The action runs after the constructor has returned and its parameter is gone, so it captures
    // its own list by value.
    const QList<Json> rows = sonuc.kayitlar;
    setIslem({}, [c, rows, dosyaAdi] { return c->topluOgrenciEkle(rows, dosyaAdi); });
}

OgrenciCsvDialog *OgrenciCsvDialog::ac(const OgrenciDialoglari::Ctrl &c, QWidget *parent)
{
    const std::optional<OgrenciDialoglari::CsvDosyasi> dosya
        = OgrenciDialoglari::csvDosyasiSec(OgrenciCsv::kMaxBytes);
    if (!dosya)
        return nullptr;
    OgrenciCsv::Sonuc sonuc = OgrenciCsv::oku(dosya->bytes);
    if (sonuc.hata) {
        OgrenciDialoglari::hataGoster(*sonuc.hata);
        return nullptr;
    }
    auto *d = new OgrenciCsvDialog(c, std::move(sonuc), dosya->ad, parent);
    // open() returns at once, so the caller gets a live dialog that deletes itself on closing; the
    // pointer must not be used after that.
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
    return d;
}
