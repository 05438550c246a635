/*
 * Fetches counsellor listings for the student's page and turns each JSON row into display text. A
 * change of the search text or category is stored first and then starts a fetch, which reads both
 * from the object. Fetches may overlap: each takes a sequence number, and a reply whose number is
 * no longer the newest is dropped. The text helpers hold no state and hand back input they cannot
 * interpret.
 */
#include "ogrenci_ilanlar_state.h"

#include "services/api_services/danisman_api_service.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {
// The row's `key` as text; `fallback` when it is missing.
QString textOf(const Json &row, const char *key, const QString &fallback)
{
    // A JSON null counts as missing, but an empty string is a value and is kept, so a title sent
    // as "" does not become "İlan".
    const Json &v = json::member(row, key);
    return v.is_null() ? fallback : json::toString(v);
}
} // namespace

OgrenciIlan OgrenciIlan::fromJson(const Json &row)
{
    OgrenciIlan i;
    i.danismanId = json::intAt(row, "danisman_id");
    i.baslik = textOf(row, "baslik", QStringLiteral("İlan"));
    i.aciklama = textOf(row, "aciklama", QString());
    i.tip = textOf(row, "ilan_tipi", QString());
    i.ucret = textOf(row, "ucret", QStringLiteral("0"));
    i.sure = textOf(row, "sure", QString());
    i.danismanAdi = textOf(row, "danisman_adi", QString());
    i.danismanFoto = textOf(row, "danisman_foto", QString());
    i.kategori = textOf(row, "kategori", QString());
    i.tarih = textOf(row, "olusturma_tarihi", QString());
    return i;
}

QString OgrenciIlan::tipEtiketi() const
{
    QString text = tip;
    text.replace(u'_', u' ');
    return OgrenciIlanKurallari::capitalizeWords(text);
}

namespace OgrenciIlanKurallari {

QString capitalizeWords(const QString &text)
{
    if (text.isEmpty())
        return text;
    // Splitting keeps the empty pieces between neighbouring blanks, and the join turns them back
    // into the same run. "ONLINE  ders" gives "Online  Ders".
    QStringList pieces = text.split(u' ');
    for (QString &piece : pieces) {
        if (piece.isEmpty())
            continue;
        // Locale-independent mapping: "i" becomes "I", never "İ".
        piece = piece.left(1).toUpper() + piece.mid(1).toLower();
    }
    return pieces.join(u' ');
}

QString formatDate(const QString &text)
{
    static const char *const months[] = {
        "Oca", "Şub", "Mar", "Nis", "May", "Haz", "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"};
    // Anchored at both ends, so a date inside a longer text does not match. The time and zone are
    // accepted but not used: "2025-03-07T23:30:00Z" gives "7 Mar 2025" with no shift to local
    // time.
    static const QRegularExpression iso(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})([ T]\\d{2}:\\d{2}(:\\d{2}(\\.\\d+)?)?"
                       "(Z|[+-]\\d{2}:?\\d{2})?)?$"));
    const QRegularExpressionMatch m = iso.match(text.trimmed());
    if (!m.hasMatch())
        return text;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // The pattern checks digits only; "2025-02-30" matches it but is no date and comes back
    // unchanged.
    if (!date.isValid())
        return text;
    return QString::number(date.day()) + u' ' + QString::fromUtf8(months[date.month() - 1])
           + u' ' + QString::number(date.year());
}

} // namespace OgrenciIlanKurallari

const QStringList &OgrenciIlanlarState::kategoriler()
{
    // "Tümü" must stay spelled as in the initial seciliKategori and in the comparison in
    // fetchIlanlar.
    static const QStringList list{QStringLiteral("Tümü"),
                                  QStringLiteral("Bireysel"),
                                  QStringLiteral("Grup"),
                                  QStringLiteral("Online"),
                                  QStringLiteral("Yüz Yüze"),
                                  QStringLiteral("Paket")};
    return list;
}

QCoro::Task<> OgrenciIlanlarState::aramaDegisti(QString text)
{
    m_arama = text;
    co_await fetchIlanlar();
}

QCoro::Task<> OgrenciIlanlarState::kategoriSec(QString kategori)
{
    seciliKategori = kategori;
    co_await fetchIlanlar();
}

QCoro::Task<> OgrenciIlanlarState::fetchIlanlar()
{
    auto self = sharedAs<OgrenciIlanlarState>();
    const quint64 seq = ++m_seq;
    yukleniyor = true;
    // "Tümü" is a choice of the page, not a category, so it goes out as an empty filter.
    const QString kategori
        = seciliKategori() == QStringLiteral("Tümü") ? QString() : seciliKategori();
    const QString tip;
    const QString arama = m_arama;
    const ApiResponse r
        = co_await DanismanApiService::getDanismanIlanlari(kSayfaBoyu, tip, kategori, arama);
    // If a second search starts before the first reply, m_seq is 2 and the reply numbered 1 ends
    // here. It leaves `yukleniyor` set, because the newer fetch will clear it.
    if (seq != m_seq)
        co_return; // a newer request is on its way
    // A failed or malformed reply keeps the list already shown, and loading ends all the same.
    if (r.success && r.payload().is_array()) {
        QList<OgrenciIlan> list;
        for (const Json &row : r.payload()) {
            if (row.is_object())
                list.append(OgrenciIlan::fromJson(row));
        }
        ilanlar = std::move(list);
    }
    yukleniyor = false;
}
