/*
 * Builds the counsellor management page and turns a decision on a card into a controller call. The
 * controller holds the filter, the records, the loading flag and the ids being processed; the view
 * subscribes to each of them and refreshes the chips, the list or just the viewport. The card
 * buttons and the card menu both end in decide(), which passes an approval straight on and a
 * rejection together with a question text. Records are not edited here, so a card's new state
 * shows once the controller's values change.
 */
#include "danisman_yonetim_view.h"

#include "admin_karar.h"
#include "admin_satir_model.h"
#include "danisman_yonetim_delegate.h"

#include "core/guarded.h"
#include "modules/admin/controllers/admin_dashboard_controller.h"
#include "modules/admin/views/admin_ui.h"
#include "modules/ortak/views/ortak_gorsel.h"
#include "widgets/empty_state.h"
#include "widgets/layout_items.h"
#include "widgets/progress_spinner.h"

#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

DanismanYonetimView::DanismanYonetimView(QWidget *parent)
    : QWidget(parent)
    , m_ctrl(AdminDashboardController::bul())
{
    setObjectName(QStringLiteral("danismanYonetim"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 12);
    column->setSpacing(18);
    column->addWidget(
        AdminUi::baslik(QStringLiteral("Danışman Yönetimi"),
                        QStringLiteral("Tüm danışmanları görüntüleyin, onaylayın veya reddedin"),
                        this));
    auto *chips = new QWidget(this);
    m_chips = new QHBoxLayout(chips);
    m_chips->setContentsMargins(0, 0, 0, 0);
    m_chips->setSpacing(8);
    column->addWidget(chips);

    // The order of the addWidget() calls fixes the page numbers that fillList() uses: 0 is the
    // list, 1 the spinner and 2 the empty state. A page inserted between them would shift those
    // numbers.
    m_states = new QStackedWidget(this);
    m_model = new AdminSatirModel("ad_soyad", this);
    m_list = AdminUi::kartListesi(m_model, m_states);
    m_list->setObjectName(QStringLiteral("danismanlar"));
    m_delegate = new DanismanYonetimDelegate(m_model, m_list);
    m_delegate->isBusy = [this](qint64 id) {
        return m_ctrl->isIslenenDanisman(id);
    };
    m_list->setItemDelegate(m_delegate);
    m_states->addWidget(m_list);
    m_states->addWidget(AdminUi::yukleniyor(m_states));
    auto *empty = new EmptyState(QStringLiteral("Danışman bulunamadı"), Fa::folderOpen, m_states);
    empty->setObjectName(QStringLiteral("bosDurum"));
    m_states->addWidget(empty);
    // The list reaches the page's edges so the cards' shadows have room.
    column->addWidget(m_states, 1);

    connect(m_delegate, &DanismanYonetimDelegate::kararIstendi, this, &DanismanYonetimView::decide);
    // Offers the two decisions only for a pending row within range; any other row gets an empty
    // list of actions. The actions capture the row number, and decide() checks its range again
    // because the list may have become shorter by the time one is chosen.
    AdminUi::kartMenusu(m_list, [this](int row) -> QList<AdminUi::KartEylemi> {
        if (row < 0 || row >= m_model->rowCount()
            || !DanismanYonetimDelegate::beklemede(m_model->at(row)))
            return {};
        return {{QStringLiteral("Onayla"),
                 [this, row] {
                     decide(row, true);
                 }},
                {QStringLiteral("Reddet"), [this, row] {
                     decide(row, false);
                 }}};
    });
    // Repaints the visible cards when the shared picture loader reports a finished picture.
    // QWidget::update is overloaded, so qOverload<>() picks the form without arguments.
    connect(&NetworkPixmaps::instance(),
            &NetworkPixmaps::finished,
            m_list->viewport(),
            qOverload<>(&QWidget::update));
    m_ctrl->danismanFiltre.subscribe(this, [this] { fillChips(); });
    m_ctrl->tumDanismanlar.subscribe(this, [this] { fillList(); });
    m_ctrl->isLoadingTumDanismanlar.subscribe(this, [this] { fillList(); });
    // The ids in progress are not part of the records, so a repaint is enough and the model is not
    // reset.
    m_ctrl->islenenDanismanlar.subscribe(this, [this] { m_list->viewport()->update(); });
    fillChips();
    fillList();
    // One load per opening while nothing is loaded; the chips load again.
    if (m_ctrl->tumDanismanlar().isEmpty() && !m_ctrl->isLoadingTumDanismanlar())
        Guarded::start(m_ctrl->fetchTumDanismanlar());
}

void DanismanYonetimView::fillChips()
{
    LayoutItems::clear(m_chips);
    const struct
    {
        const char *label;
        const char *code;
    } chips[] = {{"Tümü", ""},
                 {"Beklemede", "beklemede"},
                 {"Onaylı", "onaylandi"},
                 {"Reddedildi", "reddedildi"}};
    // The labels contain Turkish letters and must be read as UTF-8; the codes are plain ASCII, for
    // which Latin-1 is enough. Each click handler keeps its own copy of the code and of the shared
    // controller pointer, so it depends on neither the loop variables nor the view.
    for (const auto &c : chips) {
        const QString code = QString::fromLatin1(c.code);
        QPushButton *chip
            = AdminUi::chip(QString::fromUtf8(c.label),
                            nullptr,
                            m_ctrl->danismanFiltre() == code,
                            [ctrl = m_ctrl, code] { ctrl->changeDanismanFiltre(code); });
        chip->setObjectName(QStringLiteral("filtre_")
                            + (code.isEmpty() ? QStringLiteral("tumu") : code));
        m_chips->addWidget(chip);
    }
    m_chips->addStretch(1);
}

void DanismanYonetimView::fillList()
{
    // While loading, the model keeps its previous records behind the spinner. Both the records and
    // the loading flag trigger this method, so the page comes out right whichever of them changes
    // last.
    if (m_ctrl->isLoadingTumDanismanlar()) {
        m_states->setCurrentIndex(1);
        return;
    }
    m_model->setRecords(m_ctrl->tumDanismanlar());
    m_states->setCurrentIndex(m_ctrl->tumDanismanlar().isEmpty() ? 2 : 0);
}

void DanismanYonetimView::decide(int row, bool approve)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    const Json &r = m_model->at(row);
    const qint64 id = AdminDashboardController::sayac(json::member(r, "id"));
    if (approve) {
        AdminKarar::onayla(m_ctrl, AdminKarar::Tur::danisman, id);
        return;
    }
    AdminKarar::sor(this,
                    m_ctrl,
                    AdminKarar::Tur::danisman,
                    id,
                    QStringLiteral("Danışman Red"),
                    json::stringAt(r, "ad_soyad")
                        + QStringLiteral(" danışmanını reddetmek istiyor musunuz?"));
}
