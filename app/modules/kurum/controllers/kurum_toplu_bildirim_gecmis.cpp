/*
 * Reads the history and its statistics for the current institution, filters and exports the rows,
 * and deletes, cancels or resends a single sending. The two list reads return at once without an
 * institution. Each write carries its ids in a JSON body, goes through the base's two-argument
 * gonder and, once it succeeds, starts a fresh read of the history. The row actions wrap those
 * writes with the question to ask first. Coroutines that wait hold a shared pointer to the
 * controller, so it outlives the wait.
 */
#include "kurum_toplu_bildirim_controller.h"

#include "kurum_toplu_bildirim_ortak.h"

#include "core/csv_writer.h"
#include "core/guarded.h"
#include "core/turkish_text.h"
#include "platform/clipboard.h"
#include "services/api_services/kurum_iletisim_api_service.h"

// The history of the sendings: its filters, statistics and delivery report,
// the row actions and the CSV copy.

namespace {
// Gives nothing for a blank or unreadable time, so gecmisteKalir can tell a row without a time
// from an early one.
std::optional<QDateTime> gecmisSatirZamani(const Json &satir)
{
    QString t = json::stringAt(satir, "olusturma_tarihi").trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Brings the text into the T-separated ISO form before parsing: "2025-03-09 08:05:00" becomes
    // "2025-03-09T08:05:00".
    t.replace(u' ', u'T');
    QDateTime an = QDateTime::fromString(t, Qt::ISODate);
    if (!an.isValid())
        return std::nullopt;
    return an;
}
} // namespace

// A snapshot of the filter fields; the search text is trimmed and lower-cased here once instead of
// for every row.
KurumTopluBildirimController::GecmisSuzgeci KurumTopluBildirimController::gecmisSuzgeci() const
{
    return {TurkishText::simpleLower(gecmisAramaCtrl().trimmed()), filtreBaslangic(), filtreBitis(), filtreHedef()};
}

// Static, so the answer depends on the row and the snapshot alone. The conditions add up: a row
// must pass each one that is set, and an unset one lets it through.
bool KurumTopluBildirimController::gecmisteKalir(const Json &satir, const GecmisSuzgeci &s)
{
    if (!s.aranan.isEmpty()) {
        // Row and search text go through the same lower-casing, so case does not decide a match; a
        // hit in either the message or the title is enough.
        const QString mesaj = TurkishText::simpleLower(json::stringAt(satir, "mesaj"));
        const QString baslik = TurkishText::simpleLower(json::stringAt(satir, "baslik"));
        if (!mesaj.contains(s.aranan) && !baslik.contains(s.aranan))
            return false;
    }
    if (s.baslangic || s.bitis) {
        // Under a date limit a row without a readable time cannot be placed and drops out; with no
        // limit set it stays.
        const std::optional<QDateTime> an = gecmisSatirZamani(satir);
        if (!an)
            return false;
        if (s.baslangic && *an < QDateTime(s.baslangic->date(), QTime(0, 0)))
            return false;
        // Limits count whole days and ignore the time of the chosen value. An end of 9 March
        // becomes "before 10 March 00:00": a row of 9 March 23:59:59 stays, one of 10 March
        // 00:00:00 goes.
        if (s.bitis && *an >= QDateTime(s.bitis->date().addDays(1), QTime(0, 0)))
            return false;
    }
    if (s.hedef && json::stringAt(satir, "hedef_kitle") != *s.hedef)
        return false;
    return true;
}

bool KurumTopluBildirimController::yerelSuzgecVar() const
{
    // Trimmed as in gecmisSuzgeci, so a search of blanks alone does not count as a filter.
    return !gecmisAramaCtrl().trimmed().isEmpty() || filtreBaslangic() || filtreBitis();
}

QCoro::Task<> KurumTopluBildirimController::gecmisYukle()
{
    // Leaves before the loading flag goes up; otherwise nothing on this path would lower it again.
    if (kurumId() <= 0)
        co_return;
    auto self = shared_from_this();
    gecmisYukleniyor = true;
    QCoro::Task<> is = yenile({kGecmis});
    co_await std::move(is);
    gecmisYukleniyor = false;
}

QCoro::Task<> KurumTopluBildirimController::istatistikYukle()
{
    if (kurumId() <= 0)
        co_return;
    auto self = shared_from_this();
    QCoro::Task<> is = yenile({kIstatistik});
    co_await std::move(is);
}

// Splits the stored statistics reply into the summary counts and the counts by channel.
void KurumTopluBildirimController::istatistikGeldi()
{
    const Json &d = harita(kIstatistik)();
    if (d.empty())
        return; // emptied for a new institution: the counts went back already
    ozetIstatistik = TopluBildirimOrtak::sayilarOku(json::member(d, "ozet"), TopluBildirimOrtak::kIstatistikAnahtarlari);
    // Filled apart and then assigned whole, so a channel that is absent from the new reply does
    // not keep its old count.
    QHash<QString, qint64> kanal;
    const Json &k = json::member(d, "kanal");
    if (k.is_object())
        for (auto it = k.begin(); it != k.end(); ++it)
            kanal.insert(QString::fromStdString(it.key()), json::toInt(it.value()));
    kanalIstatistik = kanal;
}

QCoro::Task<bool> KurumTopluBildirimController::detayYukle(qint64 id)
{
    auto self = shared_from_this();
    // The previous report's heading goes before the request starts, so it is not shown as the
    // heading of the newly asked one.
    detayBildirim = std::nullopt;
    detayYukleniyor = true;
    QCoro::Task<bool> is = iste(kDetayBasligi, Json(id));
    const bool ok = co_await std::move(is);
    if (isClosed())
        co_return false;
    // Not simply false: if report 9 was asked while 7 was still under way, the end of 7 must leave
    // the loading state up for 9.
    detayYukleniyor = raporYukleniyor();
    co_return ok;
}

QCoro::Task<bool> KurumTopluBildirimController::sil(qint64 id)
{
    auto self = shared_from_this();
    // The request reads both ids back from the body it is handed, so the lambda captures nothing
    // and does not depend on this coroutine's variables.
    QCoro::Task<bool> is = gonder(Json{{"id", id}, {"kurum_id", kurumId()}}, gonderim([](const Json &g) {
        return KurumIletisimApiService::topluBildirimSil(json::intAt(g, "id"), json::intAt(g, "kurum_id"));
    }, QStringLiteral("Bildirim silindi")));
    const bool ok = co_await std::move(is);
    if (ok) {
        // A deleted sending changes the list and the totals, so both are read again. They run on
        // their own; the caller gets its answer without waiting for them.
        Guarded::start(gecmisYukle());
        Guarded::start(istatistikYukle());
    }
    co_return ok;
}

QCoro::Task<bool> KurumTopluBildirimController::iptalEt(qint64 id)
{
    auto self = shared_from_this();
    QCoro::Task<bool> is = gonder(Json{{"id", id}, {"kurum_id", kurumId()}}, gonderim([](const Json &g) {
        return KurumIletisimApiService::topluBildirimIptal(json::intAt(g, "id"), json::intAt(g, "kurum_id"));
    }, QStringLiteral("Zamanlama iptal edildi")));
    const bool ok = co_await std::move(is);
    if (ok)
        Guarded::start(gecmisYukle());
    co_return ok;
}

// Unlike deleting and cancelling, this has no fixed success text: how many went out is known only
// from the reply, so the text is built there.
QCoro::Task<bool> KurumTopluBildirimController::yenidenDene(qint64 id)
{
    auto self = shared_from_this();
    Ofis::Gonderim g = gonderim([](const Json &b) {
        return KurumIletisimApiService::topluBildirimYenidenDene(json::intAt(b, "id"), json::intAt(b, "kurum_id"),
                                                                 json::stringAt(b, "kurum_adi"));
    }, QString());
    g.yanit = [](const ApiResponse &r, const Json &) {
        return QStringLiteral("%1 kayıt yeniden gönderildi").arg(json::toInt(r.member("basari")));
    };
    QCoro::Task<bool> is =
        gonder(Json{{"id", id}, {"kurum_id", kurumId()}, {"kurum_adi", kurumAdi().toStdString()}}, std::move(g));
    const bool ok = co_await std::move(is);
    if (ok)
        Guarded::start(gecmisYukle());
    co_return ok;
}

// Built on the first call and shared afterwards, which makes returning a reference valid. It
// serves both durumLabel and durumRengi, so a status added here gets its name and colour together.
const KodTablosu &KurumTopluBildirimController::durumlar()
{
    static const KodTablosu t = KodTablosu::kodunKendisi(
        {{QStringLiteral("gonderildi"), QStringLiteral("Gönderildi"), QColor(0x99C45B), IconGlyph{}},
         {QStringLiteral("zamanlandi"), QStringLiteral("Zamanlandı"), QColor(0x6FA8B8), IconGlyph{}},
         {QStringLiteral("beklemede"), QStringLiteral("Beklemede"), QColor(0xE3A857), IconGlyph{}},
         {QStringLiteral("iptal"), QStringLiteral("İptal"), QColor(0xB0AB9C), IconGlyph{}},
         {QStringLiteral("hata"), QStringLiteral("Hata"), QColor(0xC56C5B), IconGlyph{}}},
        IconGlyph{}, QColor(0xB0AB9C));
    return t;
}

QString KurumTopluBildirimController::gecmisToCsv() const
{
    CsvWriter::Dialect d;
    d.separator = u',';
    d.quote = CsvWriter::Quote::never;
    // By position these are id, baslik and mesaj: the two free texts are quoted in every row, the
    // id is not. Moving a column means moving its entry here too.
    d.columnQuotes = {CsvWriter::Quote::never, CsvWriter::Quote::always, CsvWriter::Quote::always};
    d.lineBreakInCell = QStringLiteral(" ");
    d.lineEnd = QStringLiteral("\n");
    d.byteOrderMark = false;
    d.formulaGuard = true;
    // The headings and the keys read below are two parallel lists of ten and must keep the same
    // order. Some names differ: "hedef" is filled from hedef_kitle, "basari" from basari_sayisi
    // and "tarih" from olusturma_tarihi.
    const QStringList baslik{QStringLiteral("id"),    QStringLiteral("baslik"),       QStringLiteral("mesaj"),
                             QStringLiteral("hedef"), QStringLiteral("kanal"),        QStringLiteral("durum"),
                             QStringLiteral("alici_sayisi"), QStringLiteral("basari"), QStringLiteral("hata"),
                             QStringLiteral("tarih")};
    QList<QStringList> satirlar;
    satirlar.reserve(gecmisListesi().size());
    for (const Json &s : gecmisListesi()) {
        QStringList h;
        for (const char *a : {"id", "baslik", "mesaj", "hedef_kitle", "kanal", "durum", "alici_sayisi",
                              "basari_sayisi", "hata_sayisi", "olusturma_tarihi"})
            h << json::stringAt(s, a);
        satirlar << h;
    }
    return CsvWriter::text(baslik, satirlar, d);
}

void KurumTopluBildirimController::csvKopyala()
{
    Clipboard::current().setText(gecmisToCsv());
    // Counts the sendings, not the lines: the heading line of the copied text is not included.
    basari(QStringLiteral("CSV panoya kopyalandı (%1 kayıt)").arg(gecmisListesi().size()));
}

// Joins a question to one of the writes that take an id, so the three actions below differ only in
// their texts and the method they name.
Ofis::SatirEylemi KurumTopluBildirimController::satirEylemi(Ofis::EylemSorusu soru,
                                                            QCoro::Task<bool> (KurumTopluBildirimController::*is)(qint64))
{
    Ofis::SatirEylemi e;
    e.soru = std::move(soru);
    // Held weakly, so an action kept by a card does not keep the controller alive; run after the
    // controller is gone, it just answers false.
    const std::weak_ptr<Controller> zayif = weak_from_this();
    e.calistir = [zayif, is](const Json &satir) -> QCoro::Task<bool> {
        auto c = std::static_pointer_cast<KurumTopluBildirimController>(zayif.lock());
        if (!c)
            co_return false;
        // The row's id and the method pointer are read before the write can suspend. After that
        // only c is needed, and it lives in the coroutine's frame and holds the controller until
        // the write ends.
        co_return co_await ((*c).*is)(Ofis::satirId(satir));
    };
    return e;
}

Ofis::SatirEylemi KurumTopluBildirimController::silmeEylemi()
{
    return satirEylemi({QStringLiteral("Bildirimi Sil"),
                        [](const Json &) {
                            return QStringLiteral("Bu bildirim ve tüm gönderim kayıtları silinecek. Devam edilsin mi?");
                        },
                        QStringLiteral("Sil"), true},
                       &KurumTopluBildirimController::sil);
}

Ofis::SatirEylemi KurumTopluBildirimController::iptalEylemi()
{
    return satirEylemi({QStringLiteral("Zamanlamayı İptal Et"),
                        [](const Json &satir) {
                            const QString b = json::stringAt(satir, "baslik").trimmed();
                            // A sending without a title is named by the first 40 characters of its
                            // message, so the question still says which one is meant.
                            return QStringLiteral("\"%1\" gönderilmeyecek; bu işlem geri alınamaz. İptal edilsin mi?")
                                .arg(b.isEmpty() ? json::stringAt(satir, "mesaj").left(40) : b);
                        },
                        QStringLiteral("İptal Et"), true},
                       &KurumTopluBildirimController::iptalEt);
}

Ofis::SatirEylemi KurumTopluBildirimController::yenidenDenemeEylemi()
{
    return satirEylemi({QStringLiteral("Yeniden Gönderilsin mi?"),
                        [](const Json &satir) {
                            // The number comes from the row as last loaded; the text after the
                            // resend takes its own from the service's reply.
                            return QStringLiteral("Başarısız %1 alıcıya bildirim yeniden gönderilecek.")
                                .arg(json::intAt(satir, "hata_sayisi"));
                        },
                        QStringLiteral("Yeniden Dene"), false},
                       &KurumTopluBildirimController::yenidenDene);
}
