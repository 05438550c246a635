/*
 * Builds the whole settings page in the constructor, as one scrolled column: a title, a card
 * explaining the two kinds of counsellor, then a card per entry of a fixed table. Each widget is
 * created with its final parent, from the scroll area's viewport down to the labels, and the
 * finished content is handed to the scroll area last. Nothing is kept in members, so Qt's parent
 * tree owns it all and later changes have to find parts by object name.
 */
#include "kurum_ayarlar_view.h"
#include "widgets/icons/icons.h"

#include "modules/kurum/views/kurum_ui.h"

#include "theme/app_typography.h"
#include "theme/kurum_design.h"
#include "widgets/app_shell.h"
#include "widgets/decorated_box.h"
#include "widgets/icons/icon_label.h"
#include "widgets/plain_scroll_area.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Holds plain pointers to string literals, which live as long as the program, so the table needs
// no ownership or clean-up.
struct Tile
{
    IconGlyph icon;
    const char *title;
    const char *subtitle;
};

QWidget *kindRow(const QColor &dot, const QString &name, const QString &text, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    // Aligned to the top so that the mark stays beside the name when the explanation wraps onto
    // several lines.
    auto *mark = new DecoratedBox(BoxDecoration{dot, 5, {}, 0, {}}, row);
    mark->setFixedSize(10, 10);
    layout->addWidget(mark, 0, Qt::AlignTop | Qt::AlignHCenter);
    // Created without a parent; addLayout() below gives it to the row's layout. The labels already
    // have `row` as parent, so that step does not move them.
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(KurumUi::text(name, 14, 700, KurumUi::ink(), row));
    texts->addWidget(KurumUi::wrappedText(text, 13, 400, KurumUi::muted(), row));
    layout->addLayout(texts, 1);
    return row;
}
} // namespace

KurumAyarlarView::KurumAyarlarView(bool standalone, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ayarlar"));
    // The frame first and every part made in its final parent: under the
    // application's style sheet a styled part given a new parent is styled again.
    QScrollArea *scroll = plainScrollArea();
    // The title is the one thing `standalone` decides; the content below is the same in both
    // cases.
    KurumUi::hesapSayfasi(this, scroll, standalone ? QStringLiteral("Ayarlar") : QString());
    // QScrollArea keeps its widget under the viewport, so starting there spares the content a
    // change of parent in setWidget().
    auto *content = new QWidget(scroll->viewport());
    content->setObjectName(QStringLiteral("kurumAyarlarContent"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(14);
    column->addWidget(
        KurumUi::text(QStringLiteral("Kurum Ayarları"), 22, 800, KurumUi::ink(), content));

    auto *kinds = new DecoratedBox(KurumDesign::accentCard(), content);
    kinds->setObjectName(QStringLiteral("danismanTipleri"));
    auto *kindsColumn = new QVBoxLayout(kinds);
    kindsColumn->setContentsMargins(18, 18, 18, 18);
    kindsColumn->setSpacing(12);
    auto *heading = new QHBoxLayout;
    heading->setSpacing(10);
    heading->addWidget(KurumUi::iconPlate(Fa::circleInfo, KurumUi::green(), kinds));
    heading->addWidget(
        KurumUi::text(QStringLiteral("Danışman Tipleri"), 16, 700, KurumUi::ink(), kinds), 1);
    // From here the heading layout belongs to the card's column. Its stretch of 1 on the title
    // keeps the icon plate at its own width on the left.
    kindsColumn->addLayout(heading);
    kindsColumn->addWidget(
        kindRow(KurumUi::green(),
                QStringLiteral("Kurum Danışmanı"),
                QStringLiteral("Kurumunuz tarafından atanır, kurum şifresiyle giriş yapar"),
                kinds));
    kindsColumn->addWidget(kindRow(KurumUi::teal(),
                                   QStringLiteral("Normal Danışman"),
                                   QStringLiteral("Kendi hesabıyla kayıt olur, bağımsız çalışır"),
                                   kinds));
    column->addWidget(kinds);

    // Drawn entries only: none of them opens anything yet.
    static const Tile tiles[] = {
        {Fa::bell, "Bildirim Ayarları", "Push ve e-posta bildirimlerini yönetin"},
        {Fa::shield, "Gizlilik", "Gizlilik ve güvenlik ayarları"},
        {Fa::palette, "Tema", "Uygulama görünümünü özelleştirin"},
        {Fa::key, "Şifre Değiştir", "Hesap şifrenizi güncelleyin"},
        {Fa::circleInfo, "Hakkında", "Uygulama bilgileri"},
    };
    // The cards all share the object name "ayarTile", so a lookup by that name has to expect
    // several results, in table order.
    for (const Tile &tile : tiles) {
        auto *card = new DecoratedBox(KurumDesign::card(true, 14), content);
        card->setObjectName(QStringLiteral("ayarTile"));
        auto *row = new QHBoxLayout(card);
        row->setContentsMargins(16, 14, 16, 14);
        row->setSpacing(12);
        row->addWidget(KurumUi::iconPlate(tile.icon, KurumUi::green(), card));
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        // The literals hold Turkish letters as UTF-8 bytes, so fromUtf8() is needed: read as
        // Latin-1, the "Ş" of "Şifre Değiştir" would become two wrong characters.
        texts->addWidget(
            KurumUi::text(QString::fromUtf8(tile.title), 14, 700, KurumUi::ink(), card));
        texts->addWidget(
            KurumUi::text(QString::fromUtf8(tile.subtitle), 12, 400, KurumUi::muted(), card));
        row->addLayout(texts, 1);
        row->addWidget(new IconLabel(Fa::chevronRight, 12, KurumUi::muted(), card));
        column->addWidget(card);
    }
    // Takes up the spare height on a tall window, so the cards stay together at the top instead of
    // spreading out.
    column->addStretch(1);
    // Comes last because QScrollArea expects the widget's layout to be in place before
    // setWidget(); it also makes the scroll area the owner of the content.
    scroll->setWidget(content);
}
