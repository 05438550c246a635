#include "kurum_kullanici_yonetimi_view.h"

#include "kurum_ogrenciler_gelismis_view.h"
#include "kurum_personel_sayfalari.h"

#include "core/guarded.h"
#include "core/turkish_text.h"
#include "modules/kurum/controllers/kurum_kullanici_controller.h"
#include "modules/kurum/views/kurum_ui.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/card_box.h"
#include "widgets/icons/icons.h"
#include "widgets/themed_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {
struct Sekme
{
    const char *label;
    const char *rol;
    const char *key;
};

constexpr Sekme kSekmeler[] = {
    {"Öğrenciler", "ogrenci", "emb_ogrenci"},
    {"Veliler", "veli", "emb_veli"},
    {"Öğretmenler", "ogretmen", "emb_ogretmen"},
    {"Danışmanlar", "danisman", "emb_danisman"},
};
} // namespace

KurumKullaniciYonetimiView::KurumKullaniciYonetimiView(int initialTab, QWidget *parent)
    : QWidget(parent)
    , m_c(KurumKullaniciController::bul())
{
    setObjectName(QStringLiteral("kurumKullaniciYonetimi"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Made where they stand, from the page down: moved in, the header's and
    // the tab bar's trees were styled again.
    auto *headerHost = new QWidget(this);
    auto *hh = new QVBoxLayout(headerHost);
    hh->setContentsMargins(12, 12, 12, 6);
    // The card colour of the mode in use, rounded by 14 px.
    auto *header = new CardBox(14, headerHost);
    header->setObjectName(QStringLiteral("kullaniciYonetimiBaslik"));
    hh->addWidget(header);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 12, 16, 12);
    auto *icon = new QLabel(header);
    icon->setPixmap(Icons::pixmap(Fa::users, 28, KurumUi::green()));
    headerRow->addWidget(icon);
    auto *texts = new QVBoxLayout;
    auto *title = new QLabel(QStringLiteral("Kullanıcı Yönetimi"), header);
    QFont titleFont;
    titleFont.setPixelSize(18);
    titleFont.setWeight(QFont::Bold);
    title->setFont(titleFont);
    texts->addWidget(title);
    m_count = new QLabel(header);
    m_count->setObjectName(QStringLiteral("kullaniciSayisi"));
    texts->addWidget(m_count);
    // Palettes of the mode in use, not sheets of their own: those restyled
    // the header's tree at every visit.
    const auto colours = [title, count = m_count] {
        ThemedLabel::setTextColor(title, AppTheme::textDark());
        ThemedLabel::setTextColor(count, AppTheme::textGray());
    };
    colours();
    connect(AppTheme::notifier(), &ThemeNotifier::changed, this, colours);
    headerRow->addLayout(texts, 1);
    column->addWidget(headerHost);

    // Its tabs' look is in the application's sheet, under the page's name.
    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("kullaniciSekmeleri"));
    m_tabs->setExpanding(true);
    m_tabs->setDrawBase(false);
    m_tabs->setDocumentMode(true);
    // Each tab added lays out those before it; written once all are there,
    // the texts are measured once, when the bar is next laid out.
    for (int i = 0; i < 4; ++i)
        m_tabs->addTab(QString());
    for (int i = 0; i < 4; ++i)
        m_tabs->setTabText(i, QString::fromUtf8(kSekmeler[i].label));
    column->addWidget(m_tabs);
    m_stack = new QStackedWidget(this);
    for (int i = 0; i < 4; ++i)
        m_stack->addWidget(new QWidget(m_stack));
    column->addWidget(m_stack, 1);

    for (const char *rol : {"ogrenci", "veli", "ogretmen", "danisman"})
        m_c->rolListesi(QString::fromLatin1(rol)).subscribe(this, [this] { refreshHeader(); });
    connect(m_tabs, &QTabBar::currentChanged, this, &KurumKullaniciYonetimiView::onTab);
    const int tab = std::clamp(initialTab, 0, 3);
    {
        const QSignalBlocker block(m_tabs);
        m_tabs->setCurrentIndex(tab);
    }
    onTab(tab);
    m_kuruldu = true;
}

QString KurumKullaniciYonetimiView::rolOf(int tab)
{
    return QString::fromLatin1(kSekmeler[std::clamp(tab, 0, 3)].rol);
}

int KurumKullaniciYonetimiView::currentTab() const
{
    return m_tabs->currentIndex();
}

void KurumKullaniciYonetimiView::setCurrentTab(int tab)
{
    m_tabs->setCurrentIndex(std::clamp(tab, 0, 3));
}

void KurumKullaniciYonetimiView::onTab(int tab)
{
    if (tab < 0 || tab == m_loaded)
        return;
    m_loaded = tab;
    const QString rol = rolOf(tab);
    m_c->aktifRol = rol;
    Guarded::start(m_c->loadKullanicilar(rol));
    if (m_kuruldu || isVisible())
        sekmeSayfasi(tab);
    refreshHeader();
}

// The first tab's screen is made once the page shows: shown by its stack in
// the constructor, it was polished and laid out at a size it never has, then
// again when shown. A tab chosen later makes its screen at once.
void KurumKullaniciYonetimiView::sekmeSayfasi(int tab)
{
    if (!m_pages[size_t(tab)]) {
        QWidget *page = nullptr;
        // Made in the stack: moved in later, its whole tree would be styled again.
        switch (tab) {
        case 0:
            page = new KurumOgrencilerGelismisView(false, m_stack);
            break;
        case 1:
            page = new KurumVelilerView(m_stack);
            break;
        case 2:
            page = new KurumOgretmenlerView(m_stack);
            break;
        default:
            page = new KurumDanismanlarView(false, m_stack);
            break;
        }
        page->setObjectName(QString::fromLatin1(kSekmeler[tab].key));
        QWidget *placeholder = m_stack->widget(tab);
        m_stack->insertWidget(tab, page);
        m_stack->removeWidget(placeholder);
        placeholder->deleteLater();
        m_pages[size_t(tab)] = page;
    }
    m_stack->setCurrentIndex(tab);
}

void KurumKullaniciYonetimiView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_loaded >= 0)
        sekmeSayfasi(m_loaded);
}

void KurumKullaniciYonetimiView::refreshHeader()
{
    const int tab = std::max(0, m_tabs->currentIndex());
    const qsizetype n = m_c->rolListesi(rolOf(tab))->size();
    m_count->setText(QStringLiteral("%1 %2 listeleniyor")
                         .arg(n)
                         .arg(TurkishText::lower(QString::fromUtf8(kSekmeler[tab].label))));
}
