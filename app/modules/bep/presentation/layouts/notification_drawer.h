#pragma once

#include <QWidget>

#include <memory>

class QListView;
class QStackedWidget;

namespace bep {

class LogController;
class LogKayitModeli;

// The newest noteworthy log records (success, warning, error, critical; at
// most 40) as notification cards.
class NotificationDrawer : public QWidget
{
    Q_OBJECT
public:
    explicit NotificationDrawer(QWidget *parent = nullptr);
    static int genislik(int ekranGenisligi);
    static constexpr int enFazla = 40;
    LogKayitModeli *model() const { return m_model; }
    bool bosMu() const;

Q_SIGNALS:
    void kapatIstendi();

private:
    void yenile();
    std::shared_ptr<LogController> m_loglar;
    LogKayitModeli *m_model;
    QStackedWidget *m_yigin;
};

} // namespace bep
