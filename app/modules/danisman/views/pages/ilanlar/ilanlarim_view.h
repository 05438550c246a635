#pragma once

#include "ilan_olustur_dialog.h"
#include "modules/ortak/views/danisman/ilanlar/ilan_sayfa_parcalari.h"
#include "modules/ortak/views/danisman/filtre_sheet.h"
#include <QPointer>
#include <QWidget>

#include <memory>

class BusyButton;
class DanismanIlanController;
class IlanListeGovdesi;
class QLabel;

// "İlanlarım": the signed-in counsellor's own listings with the active,
// passive and total counts, a status filter, the status change and the
// delete (after a confirmation) of each listing, and "Yeni İlan". With
// `showShell` it frames itself in an AppShell (its own route).
class IlanlarimView : public QWidget
{
    Q_OBJECT
public:
    explicit IlanlarimView(bool showShell, QWidget *parent = nullptr);
    ~IlanlarimView() override;

    // "", "aktif" or "pasif".
    const QString &selectedDurum() const { return m_selectedDurum; }
    void setSelectedDurum(const QString &durum);
    int filterCount() const { return m_selectedDurum.isEmpty() ? 0 : 1; }
    IlanListeGovdesi *govde() const { return m_govde; }
    // The open sheet, nullptr once it closed.
    FiltreSheet *filtreSheet() const
    {
        return m_sheet && m_sheet->isVisible() ? m_sheet.data() : nullptr;
    }
    BusyButton *newButton() const { return m_yeni; }
    IlanOlusturDialog *createDialog() const { return m_dialog; }

    void openFilterSheet();
    void openCreateDialog();

private:
    QWidget *buildHeaderRow();
    QWidget *buildStatsRow();
    void refreshList();
    void refreshStats();
    void refreshFilterLook();
    void onCardClicked(int row, int alan);
    void showDeleteDialog(qint64 id, const QString &baslik);

    std::shared_ptr<DanismanIlanController> m_controller;
    QString m_selectedDurum;
    bool m_wasLoading = true;

    IlanListeGovdesi *m_govde = nullptr;
    BusyButton *m_yeni = nullptr;
    IlanSayfa::FiltreButonu *m_filterButton = nullptr;
    QWidget *m_stats = nullptr;
    QLabel *m_aktif = nullptr;
    QLabel *m_pasif = nullptr;
    QLabel *m_toplam = nullptr;
    QWidget *m_empty = nullptr;
    QLabel *m_emptyHint = nullptr;
    QWidget *m_filterEmpty = nullptr;
    QPointer<FiltreSheet> m_sheet;
    QPointer<IlanOlusturDialog> m_dialog;
};
