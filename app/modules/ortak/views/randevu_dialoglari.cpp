/*
 * Builds two small dialogs, one for an optional reason and one for a score with a comment. Both
 * put a field made by satirliAlan above the button row from dugmeler, whose roles end in the
 * dialog's accept or reject. The caller reads the answer through the getters once the dialog is
 * accepted; the widgets themselves hold it until then.
 */
#include "randevu_dialoglari.h"

#include "widgets/text_lines.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

QPlainTextEdit *satirliAlan(const QString &ipucu, int satir, QWidget *parent)
{
    auto *alan = new QPlainTextEdit(parent);
    alan->setPlaceholderText(ipucu);
    // Tab moves to the next control instead of being typed into the text, so the buttons stay
    // reachable from the keyboard.
    alan->setTabChangesFocus(true);
    TextLines::fitLines(alan, satir);
    return alan;
}

namespace {
// The box gets no parent here; the layout that each constructor adds it to takes it over.
QDialogButtonBox *dugmeler(QDialog *d, const QString &onay)
{
    auto *kutu = new QDialogButtonBox;
    kutu->addButton(QStringLiteral("Vazgeç"), QDialogButtonBox::RejectRole);
    QPushButton *tamam = kutu->addButton(onay, QDialogButtonBox::AcceptRole);
    tamam->setObjectName(QStringLiteral("onayButonu"));
    tamam->setDefault(true);
    QObject::connect(kutu, &QDialogButtonBox::accepted, d, &QDialog::accept);
    QObject::connect(kutu, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return kutu;
}
} // namespace

RandevuNedenDialog::RandevuNedenDialog(bool iptal, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("randevuNedenDialog"));
    setWindowTitle(iptal ? QStringLiteral("İptal Nedeni") : QStringLiteral("Red Nedeni"));
    setMinimumWidth(360);
    auto *kolon = new QVBoxLayout(this);
    m_alan = satirliAlan(QStringLiteral("İsteğe bağlı..."), 3);
    kolon->addWidget(m_alan);
    kolon->addWidget(dugmeler(this, iptal ? QStringLiteral("İptal Et") : QStringLiteral("Reddet")));
}

QString RandevuNedenDialog::neden() const
{
    return m_alan->toPlainText();
}

RandevuPuanDialog::RandevuPuanDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("randevuPuanDialog"));
    setWindowTitle(QStringLiteral("Değerlendirme"));
    setMinimumWidth(360);
    auto *kolon = new QVBoxLayout(this);
    auto *satir = new QHBoxLayout;
    m_puan = new QSlider(Qt::Horizontal);
    m_puan->setObjectName(QStringLiteral("puan"));
    m_puan->setRange(1, 5);
    m_puan->setPageStep(1);
    // Set before the connection below exists, so the label needs the same "5" as its starting
    // text. Moving the slider to 3 then fires valueChanged and the label reads "3"; an untouched
    // dialog yields 5.
    m_puan->setValue(5);
    m_puan->setTickPosition(QSlider::TicksBelow);
    m_puan->setAccessibleName(QStringLiteral("Puan"));
    auto *deger = new QLabel(QStringLiteral("5"));
    deger->setObjectName(QStringLiteral("puanDegeri"));
    deger->setMinimumWidth(16);
    connect(m_puan, &QSlider::valueChanged, deger, [deger](int v) {
        deger->setText(QString::number(v));
    });
    satir->addWidget(m_puan, 1);
    satir->addWidget(deger);
    kolon->addLayout(satir);
    m_yorum = satirliAlan(QStringLiteral("Yorum (isteğe bağlı)"), 3);
    kolon->addWidget(m_yorum);
    kolon->addWidget(dugmeler(this, QStringLiteral("Gönder")));
}

double RandevuPuanDialog::puan() const
{
    // The slider holds whole numbers, so the result is 1.0 to 5.0 in steps of one.
    return double(m_puan->value());
}

QString RandevuPuanDialog::yorum() const
{
    return m_yorum->toPlainText();
}
