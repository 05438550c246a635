#pragma once

#include "core/json.h"

#include <QList>
#include <QWidget>

#include <chrono>

class QLabel;
class QStackedWidget;
class SBLazyList;
class YarisSatiri;
class YarisState;

// The live race board of one assignment for whoever gave it: polled every
// 3 s while the page is shown, and only then.
class SorubankasYarisView : public QWidget
{
    Q_OBJECT
public:
    SorubankasYarisView(qint64 atamaId,
                        const QString &baslik,
                        std::chrono::milliseconds aralik = std::chrono::milliseconds(3000),
                        QWidget *parent = nullptr);

    YarisState *state() const { return m_state; }
    static QWidget *kart(int sira, const Json &kayit, QWidget *parent = nullptr);
    // "🥇", "🥈", "🥉", then the place as a number.
    static QString siraMetni(int sira);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void ciz();

    YarisState *m_state;
    QStackedWidget *m_stack;
    QLabel *m_yarisan;
    QLabel *m_tamamlayan;
    QWidget *m_tahta;
    QLabel *m_bos;
    QList<YarisSatiri *> m_satirlar;
    class QVBoxLayout *m_tahtaColumn;
};
