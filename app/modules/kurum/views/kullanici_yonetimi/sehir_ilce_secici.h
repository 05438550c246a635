#pragma once

#include "core/json.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QProgressBar;
class QStackedWidget;

// City and district of an account form: two drop-downs over the public
// directory of provinces and districts, or two text inputs when the
// directory cannot be read. A stored city or district that the directory
// does not name stays as it was until the user chooses another.
class SehirIlceSecici : public QWidget
{
    Q_OBJECT
public:
    SehirIlceSecici(const QString &sehir, const QString &ilce, QWidget *parent = nullptr);

    QString sehir() const;
    QString ilce() const;
    // True once the directory answered (with provinces or with nothing).
    bool hazir() const { return m_hazir; }

    // Turkish folding for comparing names: lower case, then ı/İ/ş/ğ/ü/ö/ç to
    // their plain letters, blanks around removed.
    static QString normTr(const QString &text);

Q_SIGNALS:
    void degisti();

private:
    void showProvinces(const QList<Json> &iller);
    void provinceChosen(int index);
    void loadDistricts(const QString &sehirId, const QString &preselect);
    void fillDistricts();

    QStackedWidget *m_stack;
    QComboBox *m_il = nullptr;
    QComboBox *m_ilce = nullptr;
    QLineEdit *m_ilText = nullptr;
    QLineEdit *m_ilceText = nullptr;
    QProgressBar *m_ilceBar = nullptr;
    QList<Json> m_ilceler;
    QString m_sehir;
    QString m_secilenIlce;
    quint64 m_istek = 0; // the newest district request
    bool m_hazir = false;
};
