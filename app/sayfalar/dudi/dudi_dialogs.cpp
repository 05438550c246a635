#include "dudi_dialogs.h"

#include "dudi_ui.h"
#include "platform/file_dialogs.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "services/api_services/dudi_api_service.h"
#include "theme/app_theme.h"
#include "widgets/icons/icon_label.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
IconGlyph glyphOf(const DudiIkon &ikon)
{
    return {ikon.regular ? IconFont::faRegular : IconFont::faSolid, ikon.kod};
}

qint64 order(const QString &text)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

std::optional<QString> nonEmpty(const QString &text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? std::nullopt : std::optional<QString>(t);
}

QLabel *caption(const QString &text, QWidget *parent)
{
    return AtlasUi::label(text, 13, 700, AppTheme::textDark(), parent);
}

// A captioned one-line field added to the form's column.
QLineEdit *addLine(QVBoxLayout *column,
                   const QString &title,
                   const char *name,
                   const QString &text,
                   const QString &hint = {})
{
    QWidget *form = column->parentWidget();
    column->addWidget(caption(title, form));
    auto *edit = new QLineEdit(form);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setPlaceholderText(hint);
    edit->setStyleSheet(AtlasUi::inputStyle());
    edit->setText(text);
    column->addWidget(edit);
    return edit;
}

// A captioned two-line text field added to the form's column.
QPlainTextEdit *
addTwoLines(QVBoxLayout *column, const QString &title, const char *name, const QString &text)
{
    QWidget *form = column->parentWidget();
    column->addWidget(caption(title, form));
    auto *edit = new QPlainTextEdit(form);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setStyleSheet(AtlasUi::inputStyle());
    edit->setFixedHeight(QFontMetrics(edit->font()).lineSpacing() * 2 + 30);
    edit->setTabChangesFocus(true);
    edit->setPlainText(text);
    column->addWidget(edit);
    return edit;
}

// Title, scrollable form and the two actions shared by both dialogs.
QVBoxLayout *
frame(QDialog *dialog, const QString &title, int width, QPushButton **cancel, QPushButton **save)
{
    dialog->setWindowTitle(title);
    dialog->setModal(true);
    auto *outer = new QVBoxLayout(dialog);
    outer->addWidget(AtlasUi::label(title, 18, 800, AppTheme::textDark(), dialog));
    auto *scroll = new QScrollArea(dialog);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *form = new QWidget;
    form->setFixedWidth(width);
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    scroll->setWidget(form);
    scroll->setMinimumWidth(width + 24);
    outer->addWidget(scroll, 1);
    auto *actions = new QHBoxLayout;
    actions->addStretch();
    *cancel = AtlasUi::textButton(QStringLiteral("Vazgeç"), AppTheme::textBody(), {}, dialog);
    (*cancel)->setObjectName(QStringLiteral("cancelButton"));
    *save = AtlasUi::filledButton(
        QStringLiteral("Kaydet"), QColor::fromRgba(DudiUi::kRed), {}, dialog);
    (*save)->setObjectName(QStringLiteral("saveButton"));
    actions->addWidget(*cancel);
    actions->addWidget(*save);
    outer->addLayout(actions);
    QObject::connect(*cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return column;
}
} // namespace

DudiKartDialog::DudiKartDialog(std::optional<DudiKart> mevcut, QWidget *parent)
    : QDialog(parent)
    , m_mevcut(std::move(mevcut))
{
    setObjectName(QStringLiteral("dudiKartDialog"));
    QVBoxLayout *column
        = frame(this,
                m_mevcut ? QStringLiteral("Kartı Düzenle") : QStringLiteral("Yeni Kart"),
                480,
                &m_cancel,
                &m_save);
    QWidget *form = column->parentWidget();
    const DudiKart card = m_mevcut.value_or(DudiKart{});
    m_baslik = addLine(column, QStringLiteral("Başlık *"), "baslik", card.baslik);
    m_aciklama = addTwoLines(
        column, QStringLiteral("Açıklama"), "aciklama", card.aciklama.value_or(QString()));
    m_link = addLine(column,
                     QStringLiteral("Link (URL)"),
                     "link",
                     card.link.value_or(QString()),
                     QStringLiteral("https://..."));
    column->addWidget(caption(QStringLiteral("İkon"), form));
    m_ikon = new QComboBox(form);
    m_ikon->setObjectName(QStringLiteral("ikon"));
    m_ikon->setStyleSheet(AtlasUi::inputStyle());
    for (const QString &name : DudiIkonHaritasi::tumIkonlar())
        m_ikon->addItem(
            Icons::icon(glyphOf(DudiIkonHaritasi::cevir(name)), QColor::fromRgba(0xFF1B4F72)),
            name,
            name);
    m_ikonAdi = card.ikon;
    // A stored name outside the list stays unless another icon is chosen.
    m_ikon->setCurrentIndex(m_ikon->findData(m_ikonAdi));
    connect(m_ikon, &QComboBox::activated, this, [this](int i) {
        m_ikonAdi = m_ikon->itemData(i).toString();
    });
    column->addWidget(m_ikon);
    m_ikonRenk = addLine(column,
                         QStringLiteral("İkon Rengi (HEX)"),
                         "ikonRenk",
                         card.ikonRenk,
                         QStringLiteral("#1B4F72"));
    column->addWidget(caption(QStringLiteral("Rozet"), form));
    m_rozet = new QComboBox(form);
    m_rozet->setObjectName(QStringLiteral("rozet"));
    m_rozet->setStyleSheet(AtlasUi::inputStyle());
    m_rozet->addItem(QStringLiteral("Rozet yok"), int(DudiRozet::yok));
    m_rozet->addItem(QStringLiteral("Yeni"), int(DudiRozet::yeni));
    m_rozet->addItem(QStringLiteral("Güncellendi"), int(DudiRozet::guncellendi));
    m_rozet->setCurrentIndex(m_rozet->findData(int(card.rozet)));
    column->addWidget(m_rozet);
    m_sira = addLine(column, QStringLiteral("Sıra"), "sira", QString::number(card.sira));
    m_sira->setInputMethodHints(Qt::ImhDigitsOnly);
    column->addStretch();
    connect(m_save, &QPushButton::clicked, this, &DudiKartDialog::kaydet);
}

void DudiKartDialog::setSaving(bool saving)
{
    m_saving = saving;
    m_save->setEnabled(!saving);
    m_cancel->setEnabled(!saving);
    m_save->setText(saving ? QStringLiteral("…") : QStringLiteral("Kaydet"));
}

void DudiKartDialog::kaydet()
{
    const QString baslik = m_baslik->text().trimmed();
    if (baslik.isEmpty()) {
        DudiUi::snackbar(QStringLiteral("Eksik"), QStringLiteral("Başlık zorunlu"));
        return;
    }
    setSaving(true);
    const qint64 sira = order(m_sira->text());
    const auto rozet = DudiRozet(m_rozet->currentData().toInt());
    QPointer<DudiKartDialog> self(this);
    const bool isNew = !m_mevcut;
    const auto done = [self, isNew](bool ok) {
        if (!self)
            return;
        self->setSaving(false);
        if (!ok) {
            DudiUi::error(QStringLiteral("Hata"), QStringLiteral("Kaydedilemedi"));
            return;
        }
        self->accept();
        DudiUi::snackbar(QStringLiteral("Kaydedildi"),
                         isNew ? QStringLiteral("Kart eklendi")
                               : QStringLiteral("Kart güncellendi"));
    };
    if (isNew) {
        DudiApiService::ekle(baslik,
                             nonEmpty(m_aciklama->toPlainText()),
                             m_ikonAdi,
                             m_ikonRenk->text().trimmed(),
                             nonEmpty(m_link->text()),
                             rozet,
                             sira)
            .then([done](const std::optional<qint64> &id) { done(id.has_value()); });
    } else {
        Json fields{{"baslik", baslik.toStdString()},
                    {"aciklama", m_aciklama->toPlainText().trimmed().toStdString()},
                    {"ikon", m_ikonAdi.toStdString()},
                    {"ikon_renk", m_ikonRenk->text().trimmed().toStdString()},
                    {"link", m_link->text().trimmed().toStdString()},
                    {"rozet", DudiRozetKod::kod(rozet).toStdString()},
                    {"sira", sira}};
        DudiApiService::guncelle(m_mevcut->id, fields).then([done](bool ok) { done(ok); });
    }
}

DudiPdfDialog::DudiPdfDialog(qint64 kartId, std::optional<DudiPdf> mevcut, QWidget *parent)
    : QDialog(parent)
    , m_kartId(kartId)
    , m_mevcut(std::move(mevcut))
{
    setObjectName(QStringLiteral("dudiPdfDialog"));
    QVBoxLayout *column
        = frame(this,
                m_mevcut ? QStringLiteral("İçeriği Düzenle") : QStringLiteral("Yeni İçerik (PDF)"),
                540,
                &m_cancel,
                &m_save);
    const DudiPdf doc = m_mevcut.value_or(DudiPdf{});
    m_baslik = addLine(column, QStringLiteral("Başlık *"), "baslik", doc.baslik);
    m_aciklama = addTwoLines(
        column, QStringLiteral("Açıklama"), "aciklama", doc.aciklama.value_or(QString()));
    m_urls[int(Dosya::kapak)] = doc.kapakUrl;
    m_urls[int(Dosya::pdf)] = doc.pdfUrl;
    m_urls[int(Dosya::zip)] = doc.zipUrl;
    column->addWidget(
        dosyaBlogu(Dosya::kapak, QStringLiteral("Kapak Görseli (PNG / JPG)"), Fa::image));
    column->addWidget(dosyaBlogu(Dosya::pdf, QStringLiteral("PDF Dosyası"), Fa::filePdf));
    column->addWidget(
        dosyaBlogu(Dosya::zip, QStringLiteral("ZIP Dosyası (opsiyonel)"), Fa::fileZipper));
    m_harici = addLine(column,
                       QStringLiteral("Harici Görüntüleme Linki (opsiyonel)"),
                       "harici",
                       doc.hariciUrl.value_or(QString()),
                       QStringLiteral("https://..."));
    m_sira = addLine(column, QStringLiteral("Sıra"), "sira", QString::number(doc.sira));
    column->addStretch();
    connect(m_save, &QPushButton::clicked, this, &DudiPdfDialog::kaydet);
}

QWidget *DudiPdfDialog::dosyaBlogu(Dosya dosya, const QString &label, const IconGlyph &glyph)
{
    auto *box = new DecoratedBox(
        [] {
            const AppColors &c = AppTheme::colors();
            return BoxDecoration{c.surfaceLow, 10, c.divider, 1};
        },
        nullptr);
    box->setObjectName(QStringLiteral("block:%1").arg(int(dosya)));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(12, 10, 10, 10);
    row->addWidget(new IconLabel(glyph, 18, AppTheme::textGray(), box));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(AtlasUi::label(label, 13, 700, AppTheme::textDark(), box));
    Blok &b = m_blocks[int(dosya)];
    b.url = AtlasUi::label({}, 12, 500, AppTheme::textGray(), box);
    b.url->setObjectName(QStringLiteral("url"));
    b.url->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    texts->addWidget(b.url);
    row->addLayout(texts, 1);
    b.spinner = AtlasUi::label(QStringLiteral("Yükleniyor…"), 12, 600, AtlasUi::blue(), box);
    row->addWidget(b.spinner);
    b.remove = new QToolButton(box);
    b.remove->setObjectName(QStringLiteral("remove"));
    b.remove->setIcon(Icons::icon(Fa::xmark, AppTheme::textGray()));
    b.remove->setToolTip(QStringLiteral("Kaldır"));
    b.remove->setAutoRaise(true);
    connect(b.remove, &QToolButton::clicked, this, [this, dosya] { kaldir(dosya); });
    row->addWidget(b.remove);
    b.pick = AtlasUi::textButton({}, AtlasUi::blue(), {}, box);
    b.pick->setObjectName(QStringLiteral("pick"));
    connect(b.pick, &QPushButton::clicked, this, [this, dosya] { dosyaSec(dosya); });
    row->addWidget(b.pick);
    refreshBlock(dosya);
    return box;
}

void DudiPdfDialog::refreshBlock(Dosya dosya)
{
    Blok &b = m_blocks[int(dosya)];
    const std::optional<QString> &u = m_urls[int(dosya)];
    const bool set = u && !u->isEmpty();
    const QFontMetrics fm(b.url->font());
    b.url->setText(set ? fm.elidedText(*u, Qt::ElideMiddle, 340)
                       : QStringLiteral("Henüz seçilmedi"));
    b.url->setStyleSheet(QStringLiteral("color: %1;")
                             .arg(AppTheme::css(set ? AtlasUi::green() : AppTheme::textGray())));
    const bool busy = m_busy[int(dosya)];
    b.spinner->setVisible(busy);
    b.remove->setVisible(!busy && set);
    b.pick->setVisible(!busy);
    b.pick->setText(set ? QStringLiteral("Değiştir") : QStringLiteral("Seç"));
}

void DudiPdfDialog::kaldir(Dosya dosya)
{
    m_urls[int(dosya)].reset();
    refreshBlock(dosya);
}

void DudiPdfDialog::dosyaSec(Dosya dosya)
{
    static const QStringList kinds[3] = {{"png", "jpg", "jpeg", "webp"}, {"pdf"}, {"zip"}};
    const QStringList &allowed = kinds[int(dosya)];
    QStringList patterns;
    for (const QString &ext : allowed)
        patterns.append(QStringLiteral("*.") + ext);
    FileDialogs *dialogs = FileDialogs::current();
    if (!dialogs)
        return;
    const QStringList picked
        = dialogs->openFiles(QStringLiteral("Dosya seç"),
                             QStringLiteral("Dosyalar (%1)").arg(patterns.join(u' ')),
                             false);
    if (picked.isEmpty())
        return;
    const QFileInfo info(picked.first());
    if (!allowed.contains(info.suffix().toLower())) {
        DudiUi::error(QStringLiteral("Yükleme Hatası"),
                      QStringLiteral("Bu alan için yalnızca %1 dosyaları seçilebilir.")
                          .arg(allowed.join(QStringLiteral(", "))),
                      std::chrono::milliseconds(6000));
        return;
    }
    if (info.size() > maxUploadBytes) {
        DudiUi::error(QStringLiteral("Yükleme Hatası"),
                      QStringLiteral("Dosya çok büyük (%1 MB). En fazla %2 MB yüklenebilir.")
                          .arg(double(info.size()) / (1024.0 * 1024.0), 0, 'f', 1)
                          .arg(maxUploadBytes / (1024 * 1024)),
                      std::chrono::milliseconds(6000));
        return;
    }
    m_busy[int(dosya)] = true;
    refreshBlock(dosya);
    QPointer<DudiPdfDialog> self(this);
    DudiApiService::dosyaYukleDetay(info.absoluteFilePath())
        .then([self, dosya](const DudiApiService::YuklemeSonucu &r) {
            if (!self || !self->isVisible())
                return;
            self->m_busy[int(dosya)] = false;
            if (!r.url)
                DudiUi::error(QStringLiteral("Yükleme Hatası"),
                              r.hata.value_or(QStringLiteral("Bilinmeyen hata")),
                              std::chrono::milliseconds(6000));
            else
                self->m_urls[int(dosya)] = r.url;
            self->refreshBlock(dosya);
        });
}

void DudiPdfDialog::setSaving(bool saving)
{
    m_saving = saving;
    m_save->setEnabled(!saving);
    m_cancel->setEnabled(!saving);
    m_save->setText(saving ? QStringLiteral("…") : QStringLiteral("Kaydet"));
}

void DudiPdfDialog::kaydet()
{
    const QString baslik = m_baslik->text().trimmed();
    if (baslik.isEmpty()) {
        DudiUi::snackbar(QStringLiteral("Eksik"), QStringLiteral("Başlık zorunlu"));
        return;
    }
    setSaving(true);
    const qint64 sira = order(m_sira->text());
    const bool isNew = !m_mevcut;
    QPointer<DudiPdfDialog> self(this);
    const auto done = [self, isNew](bool ok) {
        if (!self)
            return;
        self->setSaving(false);
        if (!ok) {
            DudiUi::error(QStringLiteral("Hata"), QStringLiteral("Kaydedilemedi"));
            return;
        }
        self->accept();
        DudiUi::snackbar(QStringLiteral("Kaydedildi"),
                         isNew ? QStringLiteral("Eklendi") : QStringLiteral("Güncellendi"));
    };
    const auto &u = m_urls;
    if (isNew) {
        DudiApiService::PdfAlanlari alanlar{
            u[0], u[1], u[2], nonEmpty(m_harici->text()), nonEmpty(m_aciklama->toPlainText())};
        DudiApiService::pdfEkle(m_kartId, baslik, alanlar, sira)
            .then([done](const std::optional<qint64> &id) { done(id.has_value()); });
    } else {
        const auto text = [](const std::optional<QString> &v) {
            return v.value_or(QString()).toStdString();
        };
        Json fields{{"baslik", baslik.toStdString()},
                    {"kapak_url", text(u[0])},
                    {"pdf_url", text(u[1])},
                    {"zip_url", text(u[2])},
                    {"harici_url", m_harici->text().trimmed().toStdString()},
                    {"aciklama", m_aciklama->toPlainText().trimmed().toStdString()},
                    {"sira", sira}};
        DudiApiService::pdfGuncelle(m_mevcut->id, fields).then([done](bool ok) { done(ok); });
    }
}
