/*
 * Gives the guidance screens their shared look: snackbars, headings, page margins, a file name
 * filter and the header bar. error() goes through snackbar(), which picks the text colour and the
 * kind from the background alone. The header bar builds its narrow and wide parts once; each
 * resize only shows or hides the wide part and sets the side insets. Its back button just emits
 * backRequested, so the owner must connect to that signal.
 */
#include "dudi_ui.h"

#include "core/paths.h"
#include "core/user_notifier.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/icons/icon_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace DudiUi {

// An invalid colour, which is what the default QColor() gives, means a plain notice: light grey,
// dark text, kind info. A valid colour switches to white text and the error kind, so a coloured
// snackbar is also reported as an error.
void snackbar(const QString &title,
              const QString &message,
              const QColor &background,
              std::chrono::milliseconds duration)
{
    UserNotifier::Snackbar bar;
    bar.title = title;
    bar.message = message;
    bar.duration = duration;
    bar.atTop = true;
    bar.background = background.isValid() ? background : QColor::fromRgba(0xFFEEEEEE);
    bar.foreground = background.isValid() ? QColor(Qt::white) : QColor::fromRgba(0xFF212121);
    bar.kind = background.isValid() ? UserNotifier::Kind::error : UserNotifier::Kind::info;
    UserNotifier::show(bar);
}

void error(const QString &title, const QString &message, std::chrono::milliseconds duration)
{
    snackbar(title, message, QColor::fromRgba(kRed), duration);
}

// Replaces UTF-16 units in place, so the length does not change: "Şube 1/A" becomes
// "_ube_1_A.pdf". A character stored as a surrogate pair turns into two underscores. The result is
// the bare name, with no folder in front.
QString pdfFileName(const QString &title)
{
    QString name = title + QStringLiteral(".pdf");
    for (QChar &c : name) {
        const char16_t u = c.unicode();
        const bool keep = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')
                          || u == '.' || u == '_' || u == '-';
        if (!keep)
            c = u'_';
    }
    return name;
}

// The label fills the column's width, so long text wraps and stays centred, while the bar is added
// with its own alignment. Without a parent the caller has to place the box in a layout or delete
// it.
QWidget *baslik(const QString &text, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *label = AtlasUi::label(text, 26, 800, AppTheme::textDark(), box);
    label->setObjectName(QStringLiteral("baslik"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    column->addWidget(label);
    auto *bar = new DecoratedBox(BoxDecoration{QColor::fromRgba(kRed), 2}, box);
    bar->setFixedSize(64, 4);
    column->addWidget(bar, 0, Qt::AlignHCenter);
    return box;
}

int sideMargin(int width)
{
    return width > 1200 ? 80 : 24;
}

} // namespace DudiUi

DudiTopNavBar::DudiTopNavBar(bool showBack, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("dudiTopNavBar"));
    setFixedHeight(90);
    m_row = new QHBoxLayout(this);
    m_row->setSpacing(14);
    const QColor red = QColor::fromRgba(DudiUi::kRed);
    const QColor dark = QColor::fromRgba(0xFF333333);
    if (showBack) {
        auto *back = new AtlasSquareButton(Fa::arrowLeft, 40, QStringLiteral("Geri"), this);
        back->setObjectName(QStringLiteral("backButton"));
        connect(back, &QPushButton::clicked, this, &DudiTopNavBar::backRequested);
        m_row->addWidget(back);
    }
    auto *seal = new QLabel(QStringLiteral("T.C."), this);
    seal->setFixedSize(56, 56);
    seal->setAlignment(Qt::AlignCenter);
    seal->setFont(AppTypography::font(14, 800));
    // The radius is half of the 56 px side, which makes the square label round; change both
    // together.
    seal->setStyleSheet(
        QStringLiteral("color: %1; border: 2px solid %1; border-radius: 28px; background: white;")
            .arg(red.name()));
    m_row->addWidget(seal);
    auto *mark = new QVBoxLayout;
    mark->setSpacing(0);
    mark->addWidget(AtlasUi::label(QStringLiteral("OGM"), 20, 900, red, this));
    mark->addWidget(AtlasUi::label(QStringLiteral("MATERYAL"), 12, 800, dark, this));
    mark->addWidget(
        AtlasUi::label(QStringLiteral("ORTAÖĞRETİM GENEL MÜDÜRLÜĞÜ"), 9, 600, dark, this));
    m_row->addLayout(mark);
    m_row->setAlignment(mark, Qt::AlignVCenter);
    m_row->addStretch();

    // The menu part sits in one widget so that resizeEvent can switch all of it with a single
    // call.
    m_wide = new QWidget(this);
    auto *wide = new QHBoxLayout(m_wide);
    wide->setContentsMargins(0, 0, 0, 0);
    wide->setSpacing(18);
    wide->addWidget(new IconLabel(Fa::houseSolid, 16, dark, m_wide));
    const QList<QPair<QString, bool>> items{{QStringLiteral("Etkileşimli Kitaplar"), true},
                                            {QStringLiteral("Soru Bankası"), false},
                                            {QStringLiteral("YKS Hazırlık"), true},
                                            {QStringLiteral("Ders Anlatım"), true}};
    for (const auto &[text, chevron] : items) {
        auto *item = new QHBoxLayout;
        item->setSpacing(4);
        // The bold entry is found by its text, so a label renamed in the list above must be
        // renamed here too.
        const bool active = text == QStringLiteral("YKS Hazırlık");
        item->addWidget(AtlasUi::label(text, 13, active ? 800 : 500, dark, m_wide));
        if (chevron)
            item->addWidget(new IconLabel(Fa::chevronDown, 9, dark, m_wide));
        wide->addLayout(item);
    }
    auto *cbs = new QVBoxLayout;
    cbs->setSpacing(0);
    cbs->addWidget(AtlasUi::label(QStringLiteral("CBS"), 16, 900, red, m_wide));
    cbs->addWidget(AtlasUi::label(QStringLiteral("COĞRAFİ BİLGİ SİSTEMİ"), 8, 700, dark, m_wide));
    wide->addLayout(cbs);
    wide->setAlignment(cbs, Qt::AlignVCenter);
    auto *library = new QLabel(QStringLiteral("Yönetici ve Öğretmen Kütüphanesi"), m_wide);
    library->setFont(AppTypography::font(12, 700));
    library->setStyleSheet(
        QStringLiteral("color: white; background: %1; border-radius: 8px; padding: 8px 12px;")
            .arg(red.name()));
    wide->addWidget(library, 0, Qt::AlignVCenter);
    m_row->addWidget(m_wide);
    m_wide->hide(); // shown from 1100 px, so it never widens a narrow window
}

// The test is strict: at 1100 px the menu stays hidden and the inset is 16, at 1101 px it shows
// with 36. The row's side margins are set only here, which is enough because Qt sends a resize
// event before a widget is first shown.
void DudiTopNavBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool wide = width() > 1100;
    m_wide->setVisible(wide);
    const int inset = wide ? 36 : 16;
    m_row->setContentsMargins(inset, 0, inset, 0);
}

// The white ground has to come first, or it would cover the faint line on the bottom pixel row.
void DudiTopNavBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(QColor(0, 0, 0, 30), 1));
    p.drawLine(rect().bottomLeft(), rect().bottomRight());
}
