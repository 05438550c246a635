#pragma once

#include "modules/danisman/services/psikolojik_test.h"

#include <QCoroTask>
#include <QDialog>
#include <QMetaType>
#include <QWidget>

class PdfBytesView;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

Q_DECLARE_METATYPE(PsikolojikTest)

// What the library's pages share: print, download and open outside.
namespace PsikolojikTestIslem {
inline const QString kPdfRoute = QStringLiteral("/danisman/psikolojik-testler/pdf");
inline const QString kDocxRoute = QStringLiteral("/danisman/psikolojik-testler/docx");
// Prints a PDF entry; opens another type with the system's application.
QCoro::Task<> yazdir(PsikolojikTest test);
// Copies the entry to Downloads and reports where (or why not).
QCoro::Task<> indir(PsikolojikTest test);
// Opens the stored file with the system's default application.
bool sistemdeAc(const PsikolojikTest &test);
// Opens the entry's viewer page.
void ac(const PsikolojikTest &test);
} // namespace PsikolojikTestIslem

// Adding a test: category, known test, name, description and the file.
class PsikolojikTestEkleDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PsikolojikTestEkleDialog(QWidget *parent = nullptr);
    QComboBox *kategori() const { return m_kategori; }
    QComboBox *test() const { return m_test; }
    QLineEdit *ad() const { return m_ad; }
    QLineEdit *aciklama() const { return m_aciklama; }
    void dosyaSec();
    // Copies the file (the bar shows how far) and records the entry; the
    // dialog stays open with what was typed when that fails.
    QCoro::Task<> kaydet();
    bool kopyaliyor() const { return m_kopyaliyor; }
    // Not while the copy runs: it finishes first.
    void reject() override;

Q_SIGNALS:
    void eklendi();

private:
    void fillTests();
    QComboBox *m_kategori = nullptr;
    QComboBox *m_test = nullptr;
    QLineEdit *m_ad = nullptr;
    QLineEdit *m_aciklama = nullptr;
    QLabel *m_dosya = nullptr;
    QProgressBar *m_ilerleme = nullptr;
    QPushButton *m_kaydet = nullptr;
    QString m_path;
    bool m_kopyaliyor = false;
};

// A library page with the purple bar, the entry's name and its actions.
class PsikolojikTestSayfasi : public QWidget
{
    Q_OBJECT
public:
    explicit PsikolojikTestSayfasi(PsikolojikTest test, QWidget *parent = nullptr);
    const PsikolojikTest &test() const { return m_test; }
    // The PDF pages, or the message why the file cannot be shown; for a
    // DOCX entry the note with "Sistemde Aç".
    PdfBytesView *pdf() const { return m_pdf; }
    QString hata() const { return m_error; }

private:
    PsikolojikTest m_test;
    PdfBytesView *m_pdf = nullptr;
    QString m_error;
};
