/*
 * Serves a list of students to Qt views as a read-only table, one row per student and a fixed set
 * of columns. setOgrenciler swaps the whole list at once, and hucre turns one student and a column
 * number into the text shown. data takes that text for the display role and adds fonts, colours,
 * alignment and the tooltip for the other roles it answers.
 */
#include "ogrenci_liste_modeli.h"

#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/presentation/widgets/bep_ui.h"

using namespace Qt::StringLiterals;

namespace bep {

void OgrenciListeModeli::setOgrenciler(QList<Ogrenci> ogrenciler)
{
    // The move must sit between the begin and end calls: attached views drop their indexes and
    // read the row count again, so rows may grow or shrink freely.
    beginResetModel();
    m_ogrenciler = std::move(ogrenciler);
    endResetModel();
}

int OgrenciListeModeli::rowCount(const QModelIndex &parent) const
{
    // The table is flat, so a valid parent, which is a cell, has no rows beneath it.
    return parent.isValid() ? 0 : int(m_ogrenciler.size());
}

int OgrenciListeModeli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kolonSayisi;
}

QString OgrenciListeModeli::hucre(const Ogrenci &o, int kolon)
{
    auto yoksaTire = [](const QString &s) {
        return s.isEmpty() ? u"-"_s : s;
    };
    switch (kolon) {
    case eylem:
        return u"⋮"_s;
    case adSoyad:
        return o.adSoyad;
    case Kolon::kademe:
        // The lookup before :: skips enumerators, so this kademe is not the column of the same
        // name.
        return kademe::etiket(o.kademe);
    case okulNo:
        return yoksaTire(o.okulNo);
    case Kolon::sinif:
        return yoksaTire(o.sinif);
    case okul:
        return yoksaTire(o.okulAdi);
    case ilIlce:
        return o.il + u' ' + o.ilce;
    case eklenme:
        return ui::tarih(o.olusturmaTarihi, u"d MMM yyyy"_s);
    default:
        return {};
    }
}

QVariant OgrenciListeModeli::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_ogrenciler.size())
        return {};
    const Ogrenci &o = m_ogrenciler.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return hucre(o, index.column());
    case Qt::ToolTipRole:
        return index.column() == eylem ? u"Eylemler: Detay • Düzenle • Sil"_s : QVariant();
    case Qt::FontRole:
        return index.column() == adSoyad ? ui::yazi(14, 600) : ui::yazi(13);
    case Qt::ForegroundRole:
        return index.column() == eylem ? AppColors::primaryNavy() : AppColors::koyuMetin();
    case Qt::TextAlignmentRole:
        return index.column() == eylem ? int(Qt::AlignCenter)
                                       : int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant OgrenciListeModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The order must follow the Kolon enum, because section is used directly as the position in
    // this list.
    static const QStringList basliklar{u"Eylem"_s,
                                       u"Ad Soyad"_s,
                                       u"Kademe"_s,
                                       u"Okul No"_s,
                                       u"Sınıf"_s,
                                       u"Okul"_s,
                                       u"İl/İlçe"_s,
                                       u"Eklenme"_s};
    return basliklar.value(section);
}

} // namespace bep
