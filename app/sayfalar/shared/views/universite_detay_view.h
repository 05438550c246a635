#pragma once

#include "sayfalar/shared/models/universite.h"

#include "widgets/icons/icons.h"

#include <QWidget>

class QHBoxLayout;
class QVBoxLayout;

// One university of the list asset: logo and name, location, contact and
// the buttons that open its pages in the browser.
class UniversiteDetayView : public QWidget
{
    Q_OBJECT
public:
    explicit UniversiteDetayView(Universite universite, QWidget *parent = nullptr);

    const Universite &universite() const { return m_universite; }
    // Opens `link` as given (no scheme is added); web links only, plus
    // mailto: and tel:. Nothing happens for a link that cannot be opened.
    static void launchUrl(const QString &link);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildContent();
    QWidget *
    card(const IconGlyph &glyph, const QString &title, QVBoxLayout **rows, QWidget *parent);
    QWidget *bilgiSatiri(const IconGlyph &glyph,
                         const QString &label,
                         const QString &value,
                         QWidget *parent);
    QWidget *linkSatiri(const IconGlyph &glyph,
                        const QString &label,
                        const QString &link,
                        const QString &text,
                        QWidget *parent);

    Universite m_universite;
    QHBoxLayout *m_outer = nullptr;
};
