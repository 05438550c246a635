#pragma once

#include "core/json.h"
#include "services/yokatlas_program.h"

#include <QList>
#include <QWidget>

#include <array>
#include <optional>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;
class AtlasSquareButton;

// Everything the atlas holds about one programme: identity, the figures of a
// chosen year, the yearly trend and eighteen statistics blocks in seven tabs.
class YokatlasProgramDetayView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int blokSayisi = 18;
    using Bloklar = std::array<std::optional<Json>, blokSayisi>;

    explicit YokatlasProgramDetayView(YokatlasProgram program, QWidget *parent = nullptr);

    const YokatlasProgram &program() const { return m_program; }
    int seciliYil() const { return m_yil; }
    bool isLoading() const { return m_loading; }
    bool isFavori() const { return m_favori; }
    void yilSec(int yil);
    void favoriDegistir();

    // The body of a data card for one block.
    static QWidget *renderTableData(const Json &block, QWidget *parent = nullptr);
    // A score card's text: the first 10 characters and "…" past that.
    static QString kisalt(const QString &value);
    // The eighteen blocks of a programme and year, in the table order.
    static Bloklar bloklariOku(int yil, const QString &yopKodu);

private:
    QWidget *buildContent();
    QWidget *buildHeader(QWidget *parent);
    QWidget *buildTrend(QWidget *parent);
    void loadData();
    void refreshYear();
    void refreshTabs();
    QWidget *dataCard(int slot, QWidget *parent);

    YokatlasProgram m_program;
    int m_yil = 2025;
    bool m_loading = true;
    bool m_favori = false;
    int m_generation = 0;
    Bloklar m_bloklar;

    QList<QPushButton *> m_yearButtons;
    QList<QLabel *> m_scoreValues;
    AtlasSquareButton *m_favoriButton = nullptr;
    QTabBar *m_tabs = nullptr;
    QStackedWidget *m_tabArea = nullptr;
};
