#pragma once

#include "modules/ortak/models/kurum_modulu_args.h"

#include <QWidget>

class KurumIletisimState;
class QStackedWidget;

// "Kurum İletişim": the institution's contact data; phone, mail, web and
// address rows open outside the window.
class KurumIletisimView : public QWidget
{
    Q_OBJECT
public:
    explicit KurumIletisimView(const KurumModuluArgs &args, QWidget *parent = nullptr);
    KurumIletisimState &state() const { return *m_state; }

private:
    void goster();
    QWidget *icerik() const;

    KurumIletisimState *m_state;
    QStackedWidget *m_yigin;
};
