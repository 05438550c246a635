#pragma once

#include "core/json.h"
#include "services/ders_programi.h"

#include <QDialog>
#include <QPushButton>

class DersProgramiDurumu;
class EmptyState;
class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class QWidget;

// A slot of the day as a chip: green free, red used (locked), blue the
// block's own.
class SaatChip : public QPushButton
{
    Q_OBJECT
public:
    SaatChip(const QString &saat, bool dolu, bool secili, QWidget *parent = nullptr);
    const QString &saat() const { return m_saat; }
    bool dolu() const { return m_dolu; }
    bool secili() const { return m_secili; }

private:
    QString m_saat;
    bool m_dolu;
    bool m_secili;
};

// The slot dialog of a new block: the free slots of the day.
class SaatSecDialog : public QDialog
{
    Q_OBJECT
public:
    SaatSecDialog(int gun, DersProgramiDurumu &durum, QWidget *parent = nullptr);
    QList<SaatChip *> chips() const;

Q_SIGNALS:
    void secildi(const QString &saat);

private:
    void rebuild();
    int m_gun;
    DersProgramiDurumu &m_durum;
    QWidget *m_chips = nullptr;
};

// The target question count of a new block.
class HedefSoruDialog : public QDialog
{
    Q_OBJECT
public:
    explicit HedefSoruDialog(const QString &ders, QWidget *parent = nullptr);
    QLineEdit *field() const { return m_field; }

Q_SIGNALS:
    void hedef(int soru);

private:
    QLineEdit *m_field = nullptr;
};

// Slot, target and deletion of a placed block.
class BlokDuzenleDialog : public QDialog
{
    Q_OBJECT
public:
    BlokDuzenleDialog(const DersBlok &blok, DersProgramiDurumu &durum, QWidget *parent = nullptr);
    QList<SaatChip *> chips() const;
    QLineEdit *hedefField() const { return m_hedef; }

private:
    void rebuild();
    DersBlok m_blok;
    DersProgramiDurumu &m_durum;
    QWidget *m_chips = nullptr;
    QLineEdit *m_hedef = nullptr;
};

// Choosing the student: the institution's list with a search, or the name,
// id and level typed in.
class OgrenciSecDialog : public QDialog
{
    Q_OBJECT
public:
    explicit OgrenciSecDialog(DersProgramiDurumu &durum, QWidget *parent = nullptr);
    ~OgrenciSecDialog() override;

    bool manuel() const { return m_manuel; }
    bool yukleniyor() const { return m_loading; }
    QListWidget *liste() const { return m_list; }
    QLineEdit *arama() const { return m_search; }
    QLineEdit *adAlani() const { return m_name; }
    QLineEdit *idAlani() const { return m_id; }
    void setManuel(bool manuel);
    void duzeySec(const QString &duzey);
    void devamEt();

private:
    void load(qint64 kurumId);
    void refresh();
    void rebuildLevels();

    DersProgramiDurumu &m_durum;
    std::optional<qint64> m_kurumId;
    QList<Json> m_rows;
    QString m_failure; // why the list could not be loaded; empty after a reply
    bool m_loading = false;
    bool m_manuel = false;
    QString m_duzey;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_listPage = nullptr;
    QWidget *m_spinner = nullptr;
    QLineEdit *m_search = nullptr;
    QListWidget *m_list = nullptr;
    QLabel *m_empty = nullptr;
    EmptyState *m_error = nullptr;
    QWidget *m_levels = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_id = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_continue = nullptr;
};
