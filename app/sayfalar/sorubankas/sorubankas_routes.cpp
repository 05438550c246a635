#include "sorubankas_routes.h"

#include "core/di.h"
#include "core/navigation/app_navigator.h"
#include "sorubankas_ai_onizleme_view.h"
#include "sorubankas_atama_view.h"
#include "sorubankas_csv_import_view.h"
#include "sorubankas_editor_view.h"
#include "sorubankas_marketplace_view.h"
#include "sorubankas_pdf_import_view.h"
#include "sorubankas_test_olusturucu_view.h"
#include "sorubankas_ui.h"
#include "widgets/app_shell.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString label(const QString &rol)
{
    if (rol == u"admin")
        return QStringLiteral("Admin");
    if (rol == u"danisman")
        return QStringLiteral("Danışman");
    if (rol == u"ogretmen")
        return QStringLiteral("Öğretmen");
    if (rol == u"kurum")
        return QStringLiteral("Kurum");
    if (rol == u"ogrenci")
        return QStringLiteral("Öğrenci");
    return QStringLiteral("Veli");
}

// "<label> oturumu bulunamadı." under an app bar titled "Soru Bankası".
QWidget *notLoggedIn(const QString &rol, QWidget *page)
{
    auto *body = new SBEmptyState(Fa::lock,
                                  label(rol) + QStringLiteral(" oturumu bulunamadı."),
                                  QStringLiteral("Soru bankasını açmak için giriş yapın."));
    body->setObjectName(QStringLiteral("oturumYok"));
    AppShell::fill(page,
                   {QStringLiteral("Soru Bankası"),
                    {},
                    SorubankasEditorView::rolFromString(rol),
                    body,
                    {},
                    nullptr,
                    true,
                    nullptr});
    return body;
}

bool atamalarArgumani()
{
    AppNavigator *nav = AppNavigator::active();
    if (!nav)
        return false;
    return nav->currentArguments().toMap().value(QStringLiteral("tab")).toString() == u"atamalar";
}

template<typename T>
T argument()
{
    AppNavigator *nav = AppNavigator::active();
    return nav ? nav->currentArguments().value<T>() : T{};
}
} // namespace

SoruBankasiHost::SoruBankasiHost(QString rol, SoruBankasiKullanici kullanici, QWidget *parent)
    : QWidget(parent)
    , m_rol(std::move(rol))
    , m_kullanici(std::move(kullanici))
    , m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("soruBankasiHost"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    const auto nav = SoruBankasiNavController::to();
    nav->section.subscribe(this, [this] { build(); });
    build();
}

void SoruBankasiHost::build()
{
    while (QLayoutItem *item = m_column->takeAt(0)) {
        if (QWidget *w = item->widget())
            w->deleteLater();
        delete item;
    }
    const auto nav = SoruBankasiNavController::to();
    const SoruBankasiSection section = nav->section();
    const SoruSahibi sahip{m_rol, m_kullanici.id, m_kullanici.ad};
    QWidget *screen = nullptr;
    switch (section) {
    case SoruBankasiSection::sorular:
    case SoruBankasiSection::ekle:
    case SoruBankasiSection::atamalarim:
        screen = new SorubankasEditorView(
            {m_rol, m_kullanici.id, m_kullanici.ad, false, section, false});
        screen->setObjectName(QStringLiteral("editor-") + soruBankasiSectionText(section));
        break;
    case SoruBankasiSection::csvImport:
        screen = new SorubankasCsvImportView(sahip, true);
        break;
    case SoruBankasiSection::pdfImport:
        screen = new SorubankasPdfImportView(sahip, true);
        break;
    case SoruBankasiSection::testOlustur:
        screen = new SorubankasTestOlusturucuView(true);
        break;
    case SoruBankasiSection::marketplace:
        screen = new SorubankasMarketplaceView(sahip, true);
        break;
    default:
        // The students' and parents' screens of the question bank are not part
        // of this program yet; say so instead of showing an empty frame.
        screen = new SBEmptyState(
            Fa::clock,
            QStringLiteral("Bu bölüm henüz hazır değil"),
            QStringLiteral("Soru bankasının bu ekranı bir sonraki sürümde gelecek."));
        screen->setObjectName(QStringLiteral("bolumYok"));
        break;
    }
    const bool editor = section == SoruBankasiSection::sorular
                        || section == SoruBankasiSection::ekle
                        || section == SoruBankasiSection::atamalarim;
    if (!editor) {
        auto *strip = new QWidget(this);
        strip->setObjectName(QStringLiteral("hostGeri"));
        strip->setStyleSheet(SB::sheet(
            QStringLiteral("#hostGeri { background: white; border-bottom: 1px solid #E6E8EB; }")));
        auto *row = new QHBoxLayout(strip);
        row->setContentsMargins(10, 4, 10, 4);
        QPushButton *back = SB::textButton(Fa::chevronLeft, QStringLiteral("Sorular"), strip);
        back->setObjectName(QStringLiteral("hostSorular"));
        connect(back, &QPushButton::clicked, this, [] {
            SoruBankasiNavController::to()->open(SoruBankasiSection::sorular);
        });
        row->addWidget(back);
        row->addStretch(1);
        m_column->addWidget(strip);
    }
    m_screen = screen;
    m_column->addWidget(screen, 1);
}

SoruBankasiRolSayfasi::SoruBankasiRolSayfasi(const QString &rol,
                                             std::optional<SoruBankasiKullanici> user,
                                             bool standalone,
                                             QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("soruBankasi"));
    if (!user) {
        notLoggedIn(rol, this);
        return;
    }
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The administrator has no embedded form.
    if (standalone || rol == u"admin")
        column->addWidget(new SorubankasEditorView(
            {rol, user->id, user->ad, true, std::nullopt, atamalarArgumani()}));
    else
        column->addWidget(new SoruBankasiHost(rol, *user));
}

namespace SoruBankasiRoutes {

QList<RouteEntry> entries(KullaniciBul kullanici, RolBinding binding)
{
    QList<RouteEntry> out;
    for (const char *rol : {"admin", "danisman", "ogretmen", "kurum", "ogrenci", "veli"}) {
        const QString r = QString::fromLatin1(rol);
        out.append({u'/' + r + QStringLiteral("/soru-bankasi"),
                    [r, kullanici] {
                        return static_cast<QWidget *>(
                            new SoruBankasiRolSayfasi(r, kullanici(r), true));
                    },
                    binding ? binding(r) : std::function<void()>(),
                    RouteTransition::slide});
    }
    out.append({QStringLiteral("/soru-bankasi/ai-onizleme"),
                [] {
                    return static_cast<QWidget *>(
                        new AiOnizlemeView(argument<AiOnizlemeView::Girdi>()));
                },
                {},
                RouteTransition::slide});
    out.append({QStringLiteral("/soru-bankasi/atama"),
                [] {
                    return static_cast<QWidget *>(
                        new SorubankasAtamaView(argument<SorubankasAtamaView::Girdi>()));
                },
                {},
                RouteTransition::slide});
    out.append(
        {QStringLiteral("/soru-bankasi/csv-import"),
         [] { return static_cast<QWidget *>(new SorubankasCsvImportView(argument<SoruSahibi>())); },
         {},
         RouteTransition::slide});
    out.append(
        {QStringLiteral("/soru-bankasi/pdf-import"),
         [] { return static_cast<QWidget *>(new SorubankasPdfImportView(argument<SoruSahibi>())); },
         {},
         RouteTransition::slide});
    out.append({QStringLiteral("/soru-bankasi/marketplace"),
                [] {
                    return static_cast<QWidget *>(
                        new SorubankasMarketplaceView(argument<SoruSahibi>()));
                },
                {},
                RouteTransition::slide});
    out.append({QStringLiteral("/soru-bankasi/test-olustur"),
                [] { return static_cast<QWidget *>(new SorubankasTestOlusturucuView()); },
                {},
                RouteTransition::slide});
    return out;
}

} // namespace SoruBankasiRoutes
