#pragma once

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
    KurumGirisTabWidget(const QString &rol,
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
