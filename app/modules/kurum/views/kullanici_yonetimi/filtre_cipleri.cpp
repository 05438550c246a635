/*
 * Turns a snapshot of the current filters, groups and tags into a row of chips, and a click on a
 * chip into a signal; the filter itself is not changed here. Each goster() call first describes
 * the wanted chips, then compares them with the ones last shown to decide between updating the
 * selection and replacing the row. The same call makes the filter line when it is first needed and
 * afterwards shows or hides it. The constructor has to put the chips' row in the column first,
 * since the filter line is inserted right below it.
 */
#include "filtre_cipleri.h"

#include "ogrenci_karti.h"

#include "models/model_json.h"
#include "modules/kurum/controllers/kurum_kullanici_controller.h"
#include "modules/kurum/views/kart/liste_parcalari.h"
#include "modules/kurum/views/kurum_ui.h"
#include "modules/kurum/views/ofis/ofis_parcalari.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/icons/icons.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/themed_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <functional>

namespace {
// A missing colour name counts as blue, as an unknown one does.
QColor cipRengi(const Json &row, std::string_view key)
{
    const Json &renk = json::member(row, key);
    // Null is caught before the conversion to text, so renk() gets a real colour name to look up.
    return KurumKullaniciController::renk(renk.is_null() ? QStringLiteral("mavi")
                                                         : json::toString(renk));
}
} // namespace

FiltreCipleri::FiltreCipleri(const QColor &vurgu, const QString &onEk, QWidget *parent)
    : CardBox(0, parent)
    , m_vurgu(vurgu)
    , m_onEk(onEk)
{
    setObjectName(QStringLiteral("filtreBandi"));
    m_kolon = new QVBoxLayout(this);
    m_kolon->setContentsMargins(0, 6, 0, 6);
    m_kolon->setSpacing(4);
    // The chips' row goes in empty; they are made in it.
    auto *row = new QWidget;
    m_kolon->addWidget(sidewaysScrollArea(row, 48, this));
    // The layout is also the way back to the row: its parentWidget() is where goster() makes new
    // chips and where the tab order is hooked in.
    m_cipler = new QHBoxLayout(row);
    m_cipler->setContentsMargins(12, 0, 12, 0);
    m_cipler->setSpacing(8);
}

// The filter line, made when a filter is first set; under the chips' row and
// after it in the tab order, where it stood when made with the band.
void FiltreCipleri::filtreSatiri()
{
    m_satir = new QWidget(this);
    auto *line = new QHBoxLayout(m_satir);
    line->setContentsMargins(16, 0, 12, 0);
    m_metin = new QLabel(m_satir);
    m_metin->setObjectName(QStringLiteral("filtreAktif"));
    // Run once now and again at each theme change; with the label as context object the connection
    // ends when the label is destroyed.
    const auto renk = [this] { ThemedLabel::setTextColor(m_metin, AppTheme::textGray()); };
    renk();
    connect(AppTheme::notifier(), &ThemeNotifier::changed, m_metin, renk);
    auto *temizle = new QPushButton(Icons::icon(MaterialIcon::close, KurumUi::brick()),
                                    QStringLiteral("Temizle"),
                                    m_satir);
    temizle->setObjectName(QStringLiteral("filtreTemizle"));
    temizle->setFlat(true);
    temizle->setProperty("variant", "text");
    temizle->setCursor(Qt::PointingHandCursor);
    temizle->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(KurumUi::brick())));
    connect(temizle, &QPushButton::clicked, this, &FiltreCipleri::temizleSecildi);
    line->addWidget(m_metin, 1);
    line->addWidget(temizle);
    // Index 1 is the place right after the chips' row, so the line also lands above what the
    // screen has already added through kolon().
    m_kolon->insertWidget(1, m_satir);
    OfisParcalari::odakSirasinaKoy(m_cipler->parentWidget(), {temizle});
}

void FiltreCipleri::goster(const Durum &d)
{
    // `name`, `text` and `color` decide whether a chip counts as the one already shown; `icon` and
    // `emitted` are used only when a chip is built.
    struct Cip
    {
        QString name;
        QString text;
        QColor color;
        IconGlyph icon;
        bool selected;
        std::function<void()> emitted;
    };
    QList<Cip> cipler;
    // A search text alone leaves "Tümü" selected, because only a group or a tag has a chip of its
    // own to select instead.
    cipler.append({QStringLiteral("cip_tumu"),
                   QStringLiteral("Tümü"),
                   m_vurgu,
                   {},
                   !d.grup && !d.etiket,
                   [this] {
                       Q_EMIT tumuSecildi();
                   }});
    for (const Json &g : d.gruplar) {
        // The name is what the signal carries and what the selection is compared with, so a group
        // without one gets no chip.
        const QString ad = ModelJson::text(g, "grup_adi");
        if (ad.isEmpty())
            continue;
        const Json &uye = json::member(g, "uye_sayisi");
        // A member count that is present wins, even when it is 0; only a null one falls back to
        // the student count. With uye_sayisi null and ogrenci_sayisi 12, group "A" reads "A (12)".
        const qint64 n
            = ModelJson::safeInt(uye.is_null() ? json::member(g, "ogrenci_sayisi") : uye);
        // `ad` is copied into the lambda, as the click comes long after this loop. An empty
        // optional never equals a name, so with no group set no group chip is selected.
        cipler.append({QStringLiteral("cip_grup_") + ad,
                       QStringLiteral("%1 (%2)").arg(ad).arg(n),
                       cipRengi(g, "grup_renk"),
                       Fa::folderOpen,
                       d.grup == ad,
                       [this, ad] {
                           Q_EMIT grupSecildi(ad);
                       }});
    }
    for (const KurumKullaniciController::Etiket &e : KurumKullaniciController::etiketMap()) {
        const QString kod = e.kod;
        cipler.append({QStringLiteral("cip_etiket_") + kod,
                       e.bilgi.ad,
                       e.bilgi.renk,
                       OgrenciKarti::etiketIconu(kod),
                       d.etiket == kod,
                       [this, kod] {
                           Q_EMIT etiketSecildi(kod);
                       }});
    }
    // Custom tags share the signal and `d.etiket` with the built-in ones; only the prefix of the
    // object name keeps two chips with the same code apart. A tag without a code is left out, one
    // without a name shows its code.
    for (const Json &t : d.ozelEtiketler) {
        const QString kod = ModelJson::text(t, "etiket_kodu");
        if (kod.isEmpty())
            continue;
        const QString ad = ModelJson::text(t, "etiket_adi");
        cipler.append({QStringLiteral("cip_ozel_") + kod,
                       ad.isEmpty() ? kod : ad,
                       cipRengi(t, "renk"),
                       Fa::tag,
                       d.etiket == kod,
                       [this, kod] {
                           Q_EMIT etiketSecildi(kod);
                       }});
    }

    // The same chips as shown: only their selection changes, in place.
    bool same = cipler.size() == m_kimlikler.size();
    // With unequal sizes `same` is false from the start and the body never runs, so the index
    // stays in range. The count is part of the text: a group going from "A (12)" to "A (13)"
    // rebuilds the row.
    for (qsizetype i = 0; same && i < cipler.size(); ++i)
        same = m_kimlikler[i] == Kimlik{cipler[i].name, cipler[i].text, cipler[i].color};
    if (same) {
        for (qsizetype i = 0; i < cipler.size(); ++i)
            m_chips[i]->setSelected(cipler[i].selected);
    } else {
        // Taking an item out of the layout leaves its widget alive, so both are deleted. The
        // trailing stretch has no widget, and deleting null does nothing.
        while (QLayoutItem *item = m_cipler->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        m_chips.clear();
        m_kimlikler.clear();
        for (const Cip &c : cipler) {
            AtlasChip *chip = ListeParcalari::filtreCip(c.text, c.color, c.selected, c.icon,
                                                                 m_cipler->parentWidget());
            chip->setObjectName(c.name);
            connect(chip, &QPushButton::clicked, this, c.emitted);
            m_cipler->addWidget(chip);
            m_chips.append(chip);
            // Appended in step with m_chips: the in-place update relies on both lists having the
            // same order and length.
            m_kimlikler.append({c.name, c.text, c.color});
        }
        m_cipler->addStretch();
    }
    const bool filtre = d.grup || d.etiket || !d.arama.isEmpty();
    // While no filter has ever been set there is no line to hide, so none is made.
    if (!filtre && !m_satir)
        return;
    if (!m_satir)
        filtreSatiri();
    m_satir->setVisible(filtre);
    // One filter is named, in the order group, tag, search: with group "A" and search "ali" the
    // line shows "A". A tag appears by its code.
    m_metin->setText(m_onEk + (d.grup ? *d.grup : d.etiket ? *d.etiket : d.arama));
}
