#include "ofis_arama.h"

#include "core/turkish_text.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/debounced_search.h"
#include "widgets/icons/icons.h"

OfisArama::OfisArama(const Ofis::Arama &arama, QWidget *parent)
    : QLineEdit(parent)
{
    setObjectName(QStringLiteral("aramaAlani"));
    setPlaceholderText(arama.ipucu);
    setAccessibleName(arama.ipucu);
    setClearButtonEnabled(true);
    addAction(Icons::icon(MaterialIcon::search, AppTheme::textGray()), QLineEdit::LeadingPosition);
    setMinimumHeight(42);
    setStyleSheet(QStringLiteral("QLineEdit { background: %1; border: 1px solid %2; border-radius: 14px;"
                                 " padding: 0 10px; font-size: 14px; color: %3; }")
                      .arg(AppTheme::css(AppTheme::cardColor()),
                           AppTheme::css(withOpacity(AppTheme::textGray(), 0.18)),
                           AppTheme::css(AppTheme::textDark())));
    if (arama.tetik == Ofis::AramaTetigi::yazarken) {
        m_gecikme = new DebouncedSearch(this, std::chrono::milliseconds(arama.gecikme));
        connect(m_gecikme, &DebouncedSearch::search, this, &OfisArama::ara);
    } else {
        connect(this, &QLineEdit::returnPressed, this, [this] { Q_EMIT ara(text()); });
        // Emptied, by the clear button or by hand: everything again.
        connect(this, &QLineEdit::textEdited, this, [this](const QString &t) {
            if (t.isEmpty())
                Q_EMIT ara(t);
        });
    }
}

bool OfisArama::bekliyor() const
{
    return m_gecikme && m_gecikme->isPending();
}

void OfisAramaDizini::kur(const QList<Json> &satirlar, const QList<std::string> &alanlar)
{
    m_metinler.clear();
    m_metinler.reserve(satirlar.size());
    for (const Json &r : satirlar) {
        // One blank between members, as a card shows "Ford Transit".
        QString metin;
        for (const std::string &a : alanlar) {
            metin += json::stringAt(r, a);
            metin += u' ';
        }
        m_metinler.append(TurkishText::simpleLower(metin));
    }
}

bool OfisAramaDizini::uyar(qsizetype i, const QString &aranan) const
{
    return aranan.isEmpty() || (i >= 0 && i < m_metinler.size() && m_metinler.at(i).contains(aranan));
}

QString OfisAramaDizini::kucuk(const QString &metin)
{
    return TurkishText::simpleLower(metin.trimmed());
}
