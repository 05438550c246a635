#pragma once

#include "widgets/icons/icons.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <memory>

class KurumGirisController;
class QComboBox;
class QStackedWidget;

// The "Kurum ile Giriş" tab of the member roles' login pages: an
// institution, the name and the institution password.
class KurumGirisTabWidget : public QWidget
{
    Q_OBJECT
public:
    // What the tab says; the member roles' tab by default.
    struct Texts
    {
        IconGlyph icon = Fa::building;
        QString title = QStringLiteral("Kurum ile Giriş");
        QString line = QStringLiteral("Kurumun verdiği bilgilerle giriş yapın");
        QString passwordHint = QStringLiteral("Kurum Şifresi");
        QString info = QStringLiteral(
            "Kurumunuzun size verdiği ad soyad ve şifre bilgileriyle giriş yapabilirsiniz.");
        bool infoBeforeButton = false;
    };

    KurumGirisTabWidget(const QString &rol,
                        const QColor &accent,
                        const QList<QColor> &gradient,
                        const QString &key,
                        QWidget *parent = nullptr);
    // A form over a controller of its own kind (the institution's staff login).
    KurumGirisTabWidget(std::shared_ptr<KurumGirisController> controller,
                        const Texts &texts,
                        const QColor &accent,
                        const QList<QColor> &gradient,
                        const QString &key,
                        QWidget *parent = nullptr);

    KurumGirisController &controller() const { return *m_controller; }

private:
    void fillChooser();

    std::shared_ptr<KurumGirisController> m_controller;
    QComboBox *m_chooser = nullptr;
    QStackedWidget *m_chooserStack = nullptr;
};
