/*
 * Builds a two-tab page, a form for a new message and a list of the messages sent, on top of one
 * KurumSikayetState. Input widgets write into the state's fields and subscribe to them in turn, so
 * a change made by gonder(), such as clearing the texts or changing the tab, shows up in the
 * widgets. Each change of the records or of the loading flag turns the records into cards through
 * kart() and hands them to the list.
 */
#include "kurum_sikayet_view.h"

#include "core/guarded.h"
#include "kurum_kart_listesi.h"
#include "kurum_liste_sayfasi.h"
#include "kurum_modulu_ortak.h"
#include "kurum_sikayet_state.h"
#include "theme/app_theme.h"
#include "widgets/app_shell.h"
#include "widgets/icon_tab_bar.h"
#include "widgets/busy_button.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>

using namespace KurumModulu;

namespace {
const QColor kKirmizi(0xE53935);

// kod goes into the state and from there to the service; etiket is only shown.
struct Kategori
{
    QString kod;
    QString etiket;
    IconGlyph ikon;
};
const QList<Kategori> &kategoriler()
{
    static const QList<Kategori> list{
        {QStringLiteral("sikayet"), QStringLiteral("Şikayet"), Fa::triangleExclamation},
        {QStringLiteral("oneri"), QStringLiteral("Öneri"), Fa::lightbulb},
        {QStringLiteral("talep"), QStringLiteral("Talep"), Fa::hand},
        {QStringLiteral("tesekkur"), QStringLiteral("Teşekkür"), Fa::heartSolid},
    };
    return list;
}

// The label starts hidden and takes no room until a rule fails. The lambda keeps a reference to
// hata, so the field has to live as long as the subscription.
QLabel *alanHatasi(Rx<QString> &hata, const QString &name)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setStyleSheet(
        QStringLiteral("color: %1; font-size: 12px;").arg(AppTheme::css(kirmizi())));
    label->hide();
    hata.subscribe(label, [label, &hata] {
        label->setText(hata());
        label->setVisible(!hata().isEmpty());
    });
    return label;
}

void chipBoya(QPushButton *chip, const IconGlyph &ikon, bool secili)
{
    const QColor fg = secili ? QColor(Qt::white) : AppTheme::textDark();
    // The style sheet colours only the text, so the icon is drawn anew in the same colour.
    chip->setIcon(Icons::icon(ikon, fg));
    chip->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3;"
                       " border-radius: 16px; padding: 6px 14px; }")
            .arg(secili ? AppTheme::css(kKirmizi) : QStringLiteral("transparent"),
                 AppTheme::css(fg),
                 AppTheme::css(secili ? kKirmizi : AppTheme::dividerColor())));
}
} // namespace

KurumSikayetView::KurumSikayetView(const KurumModuluArgs &args, QWidget *parent)
    : QWidget(parent)
    , m_state(new KurumSikayetState(args, this))
    , m_tabs(new IconTabBar)
    , m_sayfalar(new QStackedWidget)
    , m_gecmis(new KurumKartListesi(QStringLiteral("Henüz mesaj göndermediniz"), Fa::boxArchive))
{
    setObjectName(QStringLiteral("kurumSikayet"));
    m_tabs->setObjectName(QStringLiteral("sikayetSekmeleri"));
    m_tabs->addTab(Icons::icon(Fa::paperPlane, Qt::white), QStringLiteral("Yeni Mesaj"));
    m_tabs->addTab(Icons::icon(Fa::clockRotateLeft, Qt::white), QStringLiteral("Geçmiş"));
    m_tabs->setExpanding(true);
    m_tabs->setDrawBase(false);
    m_tabs->setFixedHeight(48);
    m_tabs->setStyleSheet(QStringLiteral(
        "QTabBar { background: rgba(255,255,255,20); }"
        "QTabBar::tab { color: rgba(255,255,255,178); background: transparent; height: 46px;"
        " border-bottom: 2px solid transparent; padding: 0 16px; }"
        "QTabBar::tab:selected { color: white; border-bottom: 2px solid white; }"));

    // The pages go in by the tabs' order, 0 for the form and 1 for the history, since one index
    // drives both and gonder() sets it to 1.
    m_sayfalar->addWidget(yeniMesaj());
    m_sayfalar->addWidget(m_gecmis);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(kurumCercevesi(QStringLiteral("Şikayet & Öneri"), m_sayfalar, {}, m_tabs));

    connect(m_tabs, &QTabBar::currentChanged, this, [this](int i) { m_state->sekme = i; });
    // Tab bar and state set each other; this ends because QTabBar emits currentChanged only when
    // the index really changes.
    m_state->sekme.subscribe(this, [this] {
        m_tabs->setCurrentIndex(m_state->sekme());
        m_sayfalar->setCurrentIndex(m_state->sekme());
    });
    connect(m_gecmis, &KurumKartListesi::yenileIstendi, this, [this] { m_state->yenile(); });
    m_state->kayitlar.subscribe(this, [this] { gecmisiGoster(); });
    m_state->yukleniyor.subscribe(this, [this] { gecmisiGoster(); });
    // The list is drawn once from the present state before the first load starts, with both
    // subscriptions already in place to catch its changes.
    gecmisiGoster();
    m_state->yenile();
}

// Ties each input to the state in both directions. The widgets are made without a parent and get
// one when they join the page's layout; the page itself goes to the scroll area.
QWidget *KurumSikayetView::yeniMesaj()
{
    KurumSikayetState *s = m_state;
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("sikayetForm"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);

    auto *baslik = new QLabel(QStringLiteral("Kategori"));
    baslik->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; font-size: 12px;")
                              .arg(AppTheme::css(AppTheme::textGray())));
    column->addWidget(baslik);
    auto *chips = new QHBoxLayout;
    chips->setSpacing(8);
    // A button group is exclusive by default, so a click on the selected chip cannot switch it
    // off.
    auto *grup = new QButtonGroup(page);
    for (const Kategori &k : kategoriler()) {
        auto *chip = new QPushButton(k.etiket);
        chip->setObjectName(QStringLiteral("sikayetKategori_") + k.kod);
        chip->setCheckable(true);
        chip->setCursor(Qt::PointingHandCursor);
        grup->addButton(chip);
        chips->addWidget(chip);
        connect(chip, &QPushButton::clicked, s, [s, kod = k.kod] { s->kategori = kod; });
        const auto boya = [chip, k, s] {
            chip->setChecked(s->kategori() == k.kod);
            chipBoya(chip, k.ikon, s->kategori() == k.kod);
        };
        s->kategori.subscribe(chip, boya);
        // Runs once by hand so that the starting category is marked before any change arrives.
        boya();
    }
    chips->addStretch();
    column->addLayout(chips);

    auto *konu = new QLineEdit;
    konu->setObjectName(QStringLiteral("sikayetKonu"));
    konu->setPlaceholderText(QStringLiteral("Konu"));
    // textEdited reports typing only, not setText, so text coming from the state is not written
    // back to it.
    connect(konu, &QLineEdit::textEdited, s, [s](const QString &t) { s->konu = t; });
    s->konu.subscribe(konu, [konu, s] {
        // Skipping equal text matters while typing: setText would throw the cursor to the end of
        // the line after each key.
        if (konu->text() != s->konu())
            konu->setText(s->konu());
    });
    column->addWidget(konu);
    column->addWidget(alanHatasi(s->konuHatasi, QStringLiteral("sikayetKonuHatasi")));

    auto *mesaj = new QPlainTextEdit;
    mesaj->setObjectName(QStringLiteral("sikayetMesaj"));
    mesaj->setPlaceholderText(QStringLiteral("Mesajınız"));
    mesaj->setTabChangesFocus(true);
    // Room for six text lines plus 18 pixels: a line spacing of 17 gives 120.
    mesaj->setFixedHeight(mesaj->fontMetrics().lineSpacing() * 6 + 18);
    connect(
        mesaj, &QPlainTextEdit::textChanged, s, [mesaj, s] { s->mesaj = mesaj->toPlainText(); });
    s->mesaj.subscribe(mesaj, [mesaj, s] {
        // textChanged also fires for setPlainText, so this test ends the echo between field and
        // state, and it keeps the cursor and undo history while typing.
        if (mesaj->toPlainText() != s->mesaj())
            mesaj->setPlainText(s->mesaj());
    });
    column->addWidget(mesaj);
    column->addWidget(alanHatasi(s->mesajHatasi, QStringLiteral("sikayetMesajHatasi")));

    auto *anonim = new QCheckBox(QStringLiteral("Anonim gönder"));
    anonim->setObjectName(QStringLiteral("sikayetAnonim"));
    // gonder() clears the two texts but leaves this choice and the category, so they carry over to
    // the next message.
    connect(anonim, &QCheckBox::toggled, s, [s](bool on) { s->anonim = on; });
    s->anonim.subscribe(anonim, [anonim, s] { anonim->setChecked(s->anonim()); });
    column->addWidget(anonim);
    auto *gizli = new QLabel(QStringLiteral("Kimliğiniz gizli kalır"));
    gizli->setStyleSheet(QStringLiteral("color: %1; font-size: 12px; margin-left: 24px;")
                             .arg(AppTheme::css(AppTheme::textGray())));
    column->addWidget(gizli);

    auto *gonder = new BusyButton(Icons::icon(Fa::paperPlane, Qt::white), QStringLiteral("Gönder"));
    gonder->setObjectName(QStringLiteral("sikayetGonder"));
    gonder->setSolidColor(kKirmizi, 44);
    connect(gonder, &QPushButton::clicked, s, [s] { Guarded::start(s->gonder()); });
    connect(konu, &QLineEdit::returnPressed, s, [s] { Guarded::start(s->gonder()); });
    s->gonderiliyor.subscribe(gonder, [gonder, s] { gonder->setBusy(s->gonderiliyor()); });
    column->addWidget(gonder);
    column->addStretch();
    scroll->setWidget(page);
    return scroll;
}

void KurumSikayetView::gecmisiGoster()
{
    QList<KurumKart> kartlar;
    for (const Json &record : m_state->kayitlar())
        kartlar.append(kart(record));
    m_gecmis->goster(m_state->yukleniyor(), std::move(kartlar));
}

KurumKart KurumSikayetView::kart(const Json &record)
{
    // A missing status counts as "yeni", and an unknown one such as "okundu" lands in the last
    // branch, so both carry the YENİ badge.
    const QString durum = metin(record, "durum", QStringLiteral("yeni"));
    KurumKart k;
    if (durum == u"cevaplandi") {
        k.vurgu = yesil();
        k.rozet = QStringLiteral("CEVAPLANDI");
    } else if (durum == u"inceleniyor") {
        k.vurgu = amber();
        // Spelled out because buyukHarf() would turn "inceleniyor" into "INCELENIYOR", without the
        // dotted capitals.
        k.rozet = QStringLiteral("İNCELENİYOR");
    } else if (durum == u"kapali") {
        k.vurgu = QColor::fromRgb(AppTheme::isDark() ? 0x546E7A : 0xB0BEC5);
        k.rozet = QStringLiteral("KAPALI");
    } else {
        k.vurgu = QColor(0x005DA9);
        k.rozet = QStringLiteral("YENİ");
    }
    k.etiket = buyukHarf(metin(record, "kategori"));
    k.sagUst = tarihKismi(metin(record, "created_at"));
    k.baslik = metin(record, "konu");
    k.govde = metin(record, "mesaj");
    const QString yanit = metin(record, "yanit");
    // An empty or missing yanit leaves the reply block unset, whatever the status says.
    if (!yanit.isEmpty())
        k.yanit = KurumKart::Yanit{QStringLiteral("Kurum Yanıtı"), yanit, yesil()};
    return k;
}
