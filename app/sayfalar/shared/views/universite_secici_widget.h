#pragma once

#include "sayfalar/shared/models/universite.h"

#include <QDialog>

#include <functional>
#include <optional>

class AtlasChip;
class AtlasSquareButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class UniversiteKartiDelegate;
class UniversiteListModel;

// The sheet that picks one university of the list asset, with search and
// type and city filters. It covers the caller's window: the sheet takes the
// lower 85 %, the dimmed rest closes it with no result (as do × and Esc).
class UniversiteSeciciSheet : public QDialog
{
    Q_OBJECT
public:
    UniversiteSeciciSheet(const QString &baslik, const QString &mevcutAd, QWidget *window);

    const QList<Universite> &gosterilen() const { return m_gosterilen; }
    const QList<Universite> &tumu() const { return m_tum; }
    bool isLoading() const { return m_loading; }
    // The university tapped, once the sheet closed with one.
    const std::optional<Universite> &secilen() const { return m_secilen; }
    void yukle(const QString &path = {});
    void filtrele();
    void sec(int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void place();

    QString m_mevcutAd;
    bool m_loading = true;
    bool m_filtersShown = false;
    QString m_tur = QStringLiteral("Tümü");
    QString m_sehir = QStringLiteral("Tümü");
    QList<Universite> m_tum;
    QList<Universite> m_gosterilen;
    std::optional<Universite> m_secilen;

    QWidget *m_sheet = nullptr;
    QLabel *m_count = nullptr;
    QLineEdit *m_search = nullptr;
    AtlasSquareButton *m_filterButton = nullptr;
    QWidget *m_filters = nullptr;
    QList<AtlasChip *> m_typeChips;
    QComboBox *m_cityBox = nullptr;
    QWidget *m_spinner = nullptr;
    QWidget *m_empty = nullptr;
    QListView *m_list = nullptr;
    UniversiteListModel *m_model = nullptr;
    UniversiteKartiDelegate *m_delegate = nullptr;
};

namespace UniversiteSeciciWidget {
using Sonuc = std::function<void(const std::optional<Universite> &)>;
// Opens the sheet over `context`'s window; `done` gets the university the
// user tapped, or nothing when the sheet was closed any other way.
UniversiteSeciciSheet *
goster(QWidget *context, const QString &baslik, const QString &mevcutAd, Sonuc done);
} // namespace UniversiteSeciciWidget
