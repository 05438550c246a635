/*
 * Builds the module's page frame and the list page inside it. The page owns a KurumListeState,
 * listens to its records and loading flag, and answers a change by turning the records into cards
 * for the list widget. The frame's button and the list's own refresh action both end in the
 * state's yenile().
 */
#include "kurum_liste_sayfasi.h"

#include "kurum_kart_listesi.h"
#include "kurum_modulu_ortak.h"
#include "modules/ortak/views/ortak_gorsel.h"
#include "theme/app_theme.h"
#include "widgets/app_shell.h"

#include <QBoxLayout>
#include <QFrame>
#include <QToolButton>

AppShell *
kurumCercevesi(const QString &title, QWidget *body, std::function<void()> yenile, QWidget *bottom)
{
    QList<QWidget *> actions;
    // An empty function means a page without a refresh button.
    if (yenile) {
        QToolButton *button = ikonButonu(Fa::arrowsRotate, Qt::white, QStringLiteral("Yenile"), 18);
        button->setObjectName(QStringLiteral("kurumYenile"));
        QObject::connect(button, &QToolButton::clicked, button, std::move(yenile));
        actions.append(button);
    }
    AppShell::Config config;
    config.title = title;
    config.breadcrumb = {KurumModulu::kBreadcrumb};
    config.role = UserRole::veli;
    config.body = body;
    config.actions = actions;
    config.bottom = bottom;
    return new AppShell(config);
}

KurumListeSayfasi::KurumListeSayfasi(KurumListeState *state, Tanim tanim, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_kart(std::move(tanim.kart))
    , m_liste(new KurumKartListesi(tanim.bosMesaj, tanim.bosIkon))
{
    // The page takes the state over, so callers must not delete it or share it with another page.
    m_state->setParent(this);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Only `kart` was moved out of `tanim` above; its other parts can still be read here.
    if (tanim.ust) {
        column->addWidget(tanim.ust(m_state));
        auto *line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        line->setStyleSheet(
            QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::dividerColor())));
        column->addWidget(line);
    }
    column->addWidget(m_liste, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(kurumCercevesi(tanim.baslik, body, [s = m_state] { s->yenile(); }));

    connect(m_liste, &KurumKartListesi::yenileIstendi, this, [this] { m_state->yenile(); });
    m_state->kayitlar.subscribe(this, [this] { goster(); });
    m_state->yukleniyor.subscribe(this, [this] { goster(); });
    // Shows the loading page at once, since the flag starts out true; the first load begins only
    // after the subscriptions are in place.
    goster();
    m_state->yenile();
}

void KurumListeSayfasi::goster()
{
    QList<KurumKart> kartlar;
    // Cards are rebuilt from all records each time, so `m_kart` should stay cheap and free of side
    // effects.
    for (const Json &record : m_state->kayitlar())
        kartlar.append(m_kart(record));
    m_liste->goster(m_state->yukleniyor(), std::move(kartlar));
}
