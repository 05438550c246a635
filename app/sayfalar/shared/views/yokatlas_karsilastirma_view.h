#pragma once

#include "sayfalar/shared/models/karsilastirma_verisi.h"
#include "widgets/icons/icons.h"

#include <QWidget>

// Two to four programmes side by side: header cards, four yearly tables
// and the general properties. Read-only.
class YokatlasKarsilastirmaView : public QWidget
{
    Q_OBJECT
public:
    explicit YokatlasKarsilastirmaView(QList<YokatlasProgram> programlar,
                                       QWidget *parent = nullptr);

    const QList<YokatlasProgram> &programlar() const { return m_programlar; }
    // The colour of the programme at `index` (from 0).
    static QColor renk(int index);

private:
    QWidget *buildBody();
    QWidget *programBasliklari(QWidget *parent);
    QWidget *karsilastirmaTablosu(const QString &title,
                                  const IconGlyph &glyph,
                                  const QColor &color,
                                  const YillikTablo &data,
                                  QWidget *parent);
    QWidget *genelKarsilastirma(QWidget *parent);

    QList<YokatlasProgram> m_programlar;
};
