/*
 * Turns a list of legal sections into a page body, with the date box on top, and puts it into an
 * InfoPageLayout inside the given page widget.
 */
#include "legal_section.h"

#include "info_page_layout.h"

#include <QLayout>
#include <QVBoxLayout>

namespace {
const QString kUpdated = QStringLiteral("Son Güncelleme: 1 Nisan 2026");

QWidget *legalBody(const QColor &accent, const QList<LegalSection> &sections)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 48);
    column->setSpacing(4);
    column->addWidget(InfoBlocks::infoBox(kUpdated, accent));
    column->addSpacing(20);
    for (const LegalSection &section : sections) {
        // An empty address marks a section without a link; `after` is used only when there is one.
        if (section.email.isEmpty()) {
            column->addWidget(new InfoSection(section.heading, section.text, body));
            continue;
        }
        auto *heading = new InfoSection(section.heading, QString(), body);
        // Cuts the usual 20 below a section to 8, because the text follows as a separate label;
        // the 20 is added again after it.
        heading->layout()->setContentsMargins(0, 0, 0, 8);
        column->addWidget(heading);
        column->addWidget(InfoBlocks::textWithMailLink(section.text, section.email, section.after));
        column->addSpacing(20);
    }
    return body;
}

} // namespace

// Gives `page` its layout, so it must not have one yet. Unlike fromRgb, fromRgba keeps the alpha
// byte, so the gradient colours must start with FF to be opaque.
void LegalPage::build(QWidget *page,
                      const QString &title,
                      const IconGlyph &icon,
                      QRgb from,
                      QRgb to,
                      const QColor &accent,
                      const QList<LegalSection> &sections)
{
    QWidget *body = legalBody(accent, sections);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new InfoPageLayout(
        {title, icon, QColor::fromRgba(from), QColor::fromRgba(to), body}, page));
}
