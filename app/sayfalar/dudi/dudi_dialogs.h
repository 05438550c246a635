#pragma once

#include "models/dudi/dudi_models.h"

#include "widgets/icons/icons.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// Adds or changes one guidance card. Closes accepted after a successful save.
class DudiKartDialog : public QDialog
{
    Q_OBJECT
public:
    explicit DudiKartDialog(std::optional<DudiKart> mevcut, QWidget *parent = nullptr);
    void kaydet();
    bool isSaving() const { return m_saving; }

private:
    void setSaving(bool saving);

    std::optional<DudiKart> m_mevcut;
    QLineEdit *m_baslik;
    QPlainTextEdit *m_aciklama;
    QLineEdit *m_link;
    QComboBox *m_ikon;
    QLineEdit *m_ikonRenk;
    QComboBox *m_rozet;
    QLineEdit *m_sira;
    QPushButton *m_cancel;
    QPushButton *m_save;
    QString m_ikonAdi;
    bool m_saving = false;
};

// Adds or changes one document of a card, uploading its cover, PDF and ZIP.
class DudiPdfDialog : public QDialog
{
    Q_OBJECT
public:
    // Files larger than this are refused before any byte is sent.
    static constexpr qint64 maxUploadBytes = 100LL * 1024 * 1024;

    enum class Dosya { kapak, pdf, zip };

    DudiPdfDialog(qint64 kartId, std::optional<DudiPdf> mevcut, QWidget *parent = nullptr);
    void kaydet();
    // Picks one file of the block's kinds and uploads it.
    void dosyaSec(Dosya dosya);
    void kaldir(Dosya dosya);
    const std::optional<QString> &url(Dosya dosya) const { return m_urls[int(dosya)]; }
    bool isBusy(Dosya dosya) const { return m_busy[int(dosya)]; }

private:
    struct Blok
    {
        QLabel *url = nullptr;
        QToolButton *remove = nullptr;
        QPushButton *pick = nullptr;
        QWidget *spinner = nullptr;
    };
    QWidget *dosyaBlogu(Dosya dosya, const QString &label, const IconGlyph &glyph);
    void refreshBlock(Dosya dosya);
    void setSaving(bool saving);

    qint64 m_kartId;
    std::optional<DudiPdf> m_mevcut;
    QLineEdit *m_baslik;
    QPlainTextEdit *m_aciklama;
    QLineEdit *m_harici;
    QLineEdit *m_sira;
    QPushButton *m_cancel;
    QPushButton *m_save;
    std::optional<QString> m_urls[3];
    bool m_busy[3] = {false, false, false};
    Blok m_blocks[3];
    bool m_saving = false;
};
