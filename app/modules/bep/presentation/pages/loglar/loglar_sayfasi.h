#pragma once

#include "modules/bep/presentation/layouts/bep_sayfasi.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QStackedWidget;

namespace bep {

class LogController;
class LogKayitModeli;

// The module's live log with search, level and category filters.
class LoglarSayfasi : public BepSayfasi
{
    Q_OBJECT
public:
    explicit LoglarSayfasi(QWidget *parent = nullptr);
    LogKayitModeli *model() const { return m_model; }
    bool bosMu() const;

private:
    void yenile();
    std::shared_ptr<LogController> m_loglar;
    LogKayitModeli *m_model;
    QStackedWidget *m_yigin;
    QComboBox *m_seviye;
    QComboBox *m_kategori;
};

} // namespace bep
