#include "danisman_yonetim_view.h"

#include "admin_karar.h"

#include "core/guarded.h"
#include "modules/admin/controllers/admin_dashboard_controller.h"
#include "modules/admin/views/admin_ui.h"
#include "theme/app_theme.h"
#include "widgets/decorated_box.h"
#include "widgets/empty_state.h"
#include "widgets/flow_layout.h"
#include "widgets/layout_items.h"
#include "widgets/progress_spinner.h"
#include "widgets/shell/avatar_circle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString durumOf(const Json &row)
{
    const Json &v = json::member(row, "onay_durumu");
    return v.is_null() ? QStringLiteral("beklemede") : json::toString(v);
}

QWidget *infoChip(const IconGlyph &icon, const QString &text, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    auto *glyph = new QLabel(box);
    glyph->setPixmap(Icons::pixmap(icon, 12, AppTheme::textGray(), parent->devicePixelRatioF()));
    row->addWidget(glyph);
    QLabel *label = AdminUi::metin(text, 12, 400, &AppTheme::textGray, box);
    label->setWordWrap(false);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(label);
    return box;
}

QWidget *belgeChip(const QString &label, bool supplied, QWidget *parent)
{
    const QColor color = supplied ? AdminUi::yesil() : AdminUi::gri();
    return AdminUi::rozet(supplied ? Fa::circleCheck : Fa::circle, label, color, parent);
}
} // namespace

QString DanismanYonetimView::durumEtiketi(const QString &code)
{
    if (code == u"onaylandi")
        return QStringLiteral("Onaylı");
    if (code == u"reddedildi")
        return QStringLiteral("Reddedildi");
    return QStringLiteral("Beklemede");
}

bool DanismanYonetimView::beklemede(const Json &row)
{
    return durumOf(row) == u"beklemede";
}

DanismanYonetimView::DanismanYonetimView(QWidget *parent)
    : QWidget(parent)
    , m_ctrl(AdminDashboardController::bul())
{
    setObjectName(QStringLiteral("danismanYonetim"));
    QVBoxLayout *column = AdminUi::kaydirilanSayfa(this);
    QWidget *content = column->parentWidget();
    column->setSpacing(18);
    column->addWidget(
        AdminUi::baslik(QStringLiteral("Danışman Yönetimi"),
                        QStringLiteral("Tüm danışmanları görüntüleyin, onaylayın veya reddedin"),
                        content));
    auto *chips = new QWidget(content);
    m_chips = new QHBoxLayout(chips);
    m_chips->setContentsMargins(0, 0, 0, 0);
    m_chips->setSpacing(8);
    column->addWidget(chips);
    m_list = new QVBoxLayout;
    m_list->setSpacing(12);
    column->addLayout(m_list);
    column->addStretch(1);

    m_ctrl->danismanFiltre.subscribe(this, [this] { fillChips(); });
    m_ctrl->tumDanismanlar.subscribe(this, [this] { fillList(); });
    m_ctrl->isLoadingTumDanismanlar.subscribe(this, [this] { fillList(); });
    m_ctrl->islenenDanismanlar.subscribe(this, [this] { fillList(); });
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
    LayoutItems::clear(m_list);
    if (m_ctrl->isLoadingTumDanismanlar()) {
        m_list->addWidget(new ProgressSpinner(32, AdminUi::mavi()), 0, Qt::AlignHCenter);
        return;
    }
    const auto &rows = m_ctrl->tumDanismanlar();
    if (rows.isEmpty()) {
        auto *empty = new EmptyState(QStringLiteral("Danışman bulunamadı"), Fa::folderOpen);
        empty->setObjectName(QStringLiteral("bosDurum"));
        m_list->addWidget(empty);
        return;
    }
    for (const Json &row : rows)
        m_list->addWidget(card(row));
}

QWidget *DanismanYonetimView::card(const Json &row)
{
    const qint64 id = AdminDashboardController::sayac(json::member(row, "id"));
    DecoratedBox *card = AdminUi::kart(nullptr, 16);
    card->setObjectName(QStringLiteral("danismanKart"));
    auto *line = new QHBoxLayout(card);
    line->setContentsMargins(16, 16, 16, 16);
    line->setSpacing(14);
    AvatarCircle::Style style;
    style.diameter = 52;
    style.fill = AdminUi::tint(AdminUi::mavi(), 0.15);
    style.icon = AdminUi::mavi();
    style.glyph = Fa::userTie;
    line->addWidget(
        new AvatarCircle(json::stringAt(row, "foto_url"), style, card), 0, Qt::AlignTop);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(8);
    auto *nameRow = new QHBoxLayout;
    const QString ad = json::stringAt(row, "ad_soyad");
    nameRow->addWidget(AdminUi::metin(ad, 15, 700, &AppTheme::textDark, card), 1);
    const QString code = durumOf(row);
    const QColor color = code == u"onaylandi"    ? AdminUi::yesil()
                         : code == u"reddedildi" ? AdminUi::kirmizi()
                                                 : AdminUi::amber();
    const IconGlyph icon = code == u"onaylandi"    ? MaterialIcon::verified
                           : code == u"reddedildi" ? MaterialIcon::cancel
                                                   : Fa::hourglass;
    QWidget *badge = AdminUi::rozet(icon, durumEtiketi(code), color, card);
    badge->setObjectName(QStringLiteral("durumRozeti"));
    nameRow->addWidget(badge, 0, Qt::AlignTop);
    texts->addLayout(nameRow);

    auto *infos = new QWidget(card);
    auto *flow = new FlowLayout(infos, 14);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->addWidget(
        infoChip(Fa::phone, json::stringAt(row, "telefon", QStringLiteral("-")), infos));
    flow->addWidget(
        infoChip(Fa::envelope, json::stringAt(row, "email", QStringLiteral("-")), infos));
    const QString sehir = json::stringAt(row, "sehir");
    if (!sehir.isEmpty())
        flow->addWidget(infoChip(
            Fa::locationDot, json::stringAt(row, "ilce") + QStringLiteral(", ") + sehir, infos));
    texts->addWidget(infos);

    auto *docs = new QWidget(card);
    auto *docRow = new FlowLayout(docs, 8);
    docRow->setContentsMargins(0, 0, 0, 0);
    const struct
    {
        const char *label;
        const char *key;
    } belgeler[] = {{"Adli Sicil", "adli_sicil_kaydi"},
                    {"Mezuniyet", "mezuniyet_belgesi"},
                    {"Hakkında", "hakkinda"}};
    for (const auto &b : belgeler)
        docRow->addWidget(
            belgeChip(QString::fromUtf8(b.label), !json::stringAt(row, b.key).isEmpty(), docs));
    texts->addWidget(docs);
    line->addLayout(texts, 1);

    if (code == u"beklemede") {
        auto *actions = new QVBoxLayout;
        actions->setSpacing(8);
        const bool locked = m_ctrl->isIslenenDanisman(id);
        QPushButton *approve
            = AdminUi::buton(QStringLiteral("Onayla"), Fa::check, AdminUi::yesil(), true, card);
        approve->setObjectName(QStringLiteral("onayla"));
        QPushButton *reject
            = AdminUi::buton(QStringLiteral("Reddet"), Fa::xmark, AdminUi::kirmizi(), false, card);
        reject->setObjectName(QStringLiteral("reddet"));
        approve->setEnabled(!locked);
        reject->setEnabled(!locked);
        connect(approve, &QPushButton::clicked, this, [this, id] {
            AdminKarar::onayla(m_ctrl, AdminKarar::Tur::danisman, id);
        });
        connect(reject, &QPushButton::clicked, this, [this, id, ad] {
            AdminKarar::sor(this,
                            m_ctrl,
                            AdminKarar::Tur::danisman,
                            id,
                            QStringLiteral("Danışman Red"),
                            ad + QStringLiteral(" danışmanını reddetmek istiyor musunuz?"));
        });
        actions->addWidget(approve);
        actions->addWidget(reject);
        actions->addStretch(1);
        line->addLayout(actions);
    }
    return card;
}
