// The stored result PDFs of the trial-exam controllers: opening in the
// viewer page and saving to Downloads.
#include "deneme_sinav_tabani.h"

#include "ofis/ofis_bildirim.h"

#include "core/navigation/app_navigator.h"
#include "core/paths.h"
#include "core/turkish_text.h"
#include "services/pdf/pdf_getirici.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <cmath>

namespace {
// One minute per fetch, shared by all trial-exam controllers; setPdfZamanAsimi() changes it for
// fetches started afterwards.
std::chrono::milliseconds g_pdfZamanAsimi{60000};

// This run's folder of stored-PDF copies, removed when the program ends.
QString kopyaKlasoru()
{
    // The process id in the name keeps two running programs apart, so the one that quits first
    // does not remove the other's copies.
    static const QString klasor = [] {
        const QString yol = QDir(Paths::temp())
                                .filePath(QStringLiteral("deneme-pdf-%1")
                                              .arg(QCoreApplication::applicationPid()));
        if (auto *app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, [yol] { QDir(yol).removeRecursively(); });
        return yol;
    }();
    return klasor;
}

// An empty text means success, and openPdf() and downloadPdf() test the text, not the code. A
// status of 404 gives "PDF indirilemedi: 404"; a network error prefers the fetcher's own detail to
// the general sentence.
QString getirmeHatasi(const PdfGetirici::Sonuc &s)
{
    switch (s.hata) {
    case PdfGetirici::Hata::yok:
        return {};
    case PdfGetirici::Hata::adres:
        return QStringLiteral("Geçersiz bağlantı");
    case PdfGetirici::Hata::durum:
        return QStringLiteral("PDF indirilemedi: %1").arg(s.durum);
    case PdfGetirici::Hata::zamanAsimi:
        return QStringLiteral("Sunucu zamanında yanıt vermedi");
    case PdfGetirici::Hata::buyuk:
        return QStringLiteral("Dosya çok büyük");
    case PdfGetirici::Hata::pdfDegil:
        return QStringLiteral("Sunucudan gelen dosya PDF değil");
    case PdfGetirici::Hata::ag:
        return s.ayrinti.isEmpty() ? QStringLiteral("Sunucuya ulaşılamadı") : s.ayrinti;
    }
    return {};
}

const QString kPdfYok = QStringLiteral("Bu sınavın PDF dosyası bulunamadı");
} // namespace

// govde may be written to disk only when hata is empty; otherwise hata holds the text for the
// user.
struct DenemeSinavTabani::PdfYaniti
{
    QByteArray govde;
    QString hata;
};

void DenemeSinavTabani::setPdfZamanAsimi(std::chrono::milliseconds sure)
{
    g_pdfZamanAsimi = sure;
}

// The name depends on the address alone, so the same stored PDF finds its earlier copy within a
// run. Hashing keeps the address's characters out of the file name; 32 hex digits are 128 bits of
// the hash.
QString DenemeSinavTabani::yerelKopya(const QString &adres)
{
    const QByteArray ozet = QCryptographicHash::hash(adres.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QDir(kopyaKlasoru()).filePath(QString::fromLatin1(ozet.left(32)) + QStringLiteral(".pdf"));
}

// "Deneme (TYT) 3" with id 7 loses its brackets, has its spaces replaced and ends as
// "Deneme_TYT_3_7.pdf".
QString DenemeSinavTabani::indirmeAdi(const Json &sinav) const
{
    QString ad = json::stringAt(sinav, "sinav_adi");
    if (ad.isEmpty())
        ad = m_ayar.indirmeAdi;
    // Has to precede the filter, which keeps ASCII letters only and would drop Turkish letters
    // instead of replacing them.
    ad = TurkishText::transliterate(ad);
    static const QRegularExpression disarida(QStringLiteral("[^A-Za-z0-9_\\s-]"));
    static const QRegularExpression bosluk(QStringLiteral("\\s"));
    ad.remove(disarida);
    ad.replace(bosluk, QStringLiteral("_"));
    // A name made up of filtered characters alone is empty by now, which the first fallback could
    // not see.
    if (ad.isEmpty())
        ad = m_ayar.indirmeAdi;
    return QStringLiteral("%1_%2.pdf").arg(ad, json::toString(json::member(sinav, "id")));
}

// Runs one fetch to its end and writes no file. Both callers hold a shared pointer to the
// controller across the await, which keeps it alive for the progress lambda.
QCoro::Task<DenemeSinavTabani::PdfYaniti> DenemeSinavTabani::pdfGetir(QString adres)
{
    PdfGetirici getirici;
    getirici.zamanAsimi = g_pdfZamanAsimi;
    const std::weak_ptr<Controller> zayif = weak_from_this();
    connect(&getirici, &PdfGetirici::ilerleme, this, [this](qint64 alinan, qint64 toplam) {
        // With an unknown total there is nothing to divide by, so the text goes without a figure.
        // 512 of 2048 bytes show as "%25", the sign in front as Turkish writes it.
        pdfIlerlemesi = toplam > 0 ? QStringLiteral("PDF indiriliyor… %%1")
                                         .arg(std::lround(100.0 * double(alinan) / double(toplam)))
                                   : QStringLiteral("PDF indiriliyor…");
    });
    getirici.getir(QUrl(adres));
    const PdfGetirici::Sonuc s = co_await qCoro(&getirici, &PdfGetirici::bitti);
    // Cleared before the outcome is looked at, so the progress text goes away after a failure too.
    pdfIlerlemesi = QString();
    iz(QStringLiteral("PDF yanıtı: HTTP %1, %2 bytes").arg(s.durum).arg(s.govde.size()));
    co_return PdfYaniti{s.govde, getirmeHatasi(s)};
}

// Tells the user about a missing PDF itself, so the callers just return on an empty result.
std::optional<QString> DenemeSinavTabani::pdfAdresi(const Json &sinav, const QString &izBasi) const
{
    const std::optional<QString> adres = getPdfUrl(sinav);
    if (adres)
        iz(izBasi + *adres);
    else
        OfisBildirim::hata(kPdfYok);
    return adres;
}

QCoro::Task<> DenemeSinavTabani::openPdf(Json sinav)
{
    const std::optional<QString> adres = pdfAdresi(sinav, QStringLiteral("📄 PDF açılıyor: "));
    if (!adres)
        co_return;
    auto self = shared_from_this();
    Mesgul jeton = mesgul();
    // Remembers the institution session of the start, to be compared after the await.
    const Nesil nesil = simdikiNesil();
    const QString yol = yerelKopya(*adres);
    QString hata;
    // A copy fetched earlier in this run opens without the network.
    if (!QFileInfo::exists(yol)) {
        QCoro::Task<PdfYaniti> getir = pdfGetir(*adres);
        const PdfYaniti y = co_await std::move(getir);
        // Signed out meanwhile: nothing of the institution that left shows.
        if (isClosed() || !ayniKurum(nesil))
            co_return;
        hata = y.hata;
        if (hata.isEmpty())
            hata = PdfGetirici::yaz(yol, y.govde);
        if (hata.isEmpty())
            iz(QStringLiteral("✅ PDF indirildi: %1 (%2 bytes)").arg(yol).arg(y.govde.size()));
    }
    // Assigning an empty token ends the busy state now, before the message or the viewer page
    // appears, and not when the coroutine finishes.
    jeton = Mesgul();
    if (!hata.isEmpty()) {
        iz(QStringLiteral("❌ PDF açma hatası: ") + hata);
        OfisBildirim::hata(QStringLiteral("PDF dosyası açılamadı: ") + hata);
        co_return;
    }
    m_sonAcilanPdf = yol;
    if (AppNavigator *nav = AppNavigator::active())
        nav->push(m_ayar.pdfSayfasi, QStringList{yol, baslik(sinav)});
}

QCoro::Task<> DenemeSinavTabani::downloadPdf(Json sinav)
{
    const std::optional<QString> adres = pdfAdresi(sinav, QStringLiteral("📥 PDF indiriliyor: "));
    if (!adres)
        co_return;
    auto self = shared_from_this();
    Mesgul jeton = mesgul();
    const Nesil nesil = simdikiNesil();
    QCoro::Task<PdfYaniti> getir = pdfGetir(*adres);
    const PdfYaniti y = co_await std::move(getir);
    // No file has been written yet, so a sign-out during the fetch leaves nothing in Downloads.
    if (isClosed() || !ayniKurum(nesil))
        co_return;
    QString hata = y.hata;
    QString klasor = Paths::downloads();
    if (klasor.isEmpty())
        klasor = Paths::documents();
    const QString dosyaAdi = indirmeAdi(sinav);
    QString yol;
    if (hata.isEmpty()) {
        // Unlike the viewer, a download fetches anew each time and asks for a path of its own; the
        // message below therefore takes the file name from yol, not from dosyaAdi.
        yol = Paths::uniqueFilePath(klasor, dosyaAdi);
        hata = PdfGetirici::yaz(yol, y.govde);
    }
    jeton = Mesgul();
    if (!hata.isEmpty()) {
        iz(QStringLiteral("❌ PDF indirme hatası: ") + hata);
        OfisBildirim::hata(QStringLiteral("PDF indirilemedi: ") + hata);
        co_return;
    }
    iz(QStringLiteral("✅ PDF kaydedildi: ") + yol);
    OfisBildirim::Stil stil = OfisBildirim::stil(Ofis::Bildirim::kontrol);
    stil.basariBasligi = QStringLiteral("PDF İndirildi ✅");
    stil.basariSuresi = std::chrono::milliseconds(4000);
    stil.basariIkonu = MaterialIcon::downloadDone;
    stil.basariIkonRengi = stil.basariYazi;
    OfisBildirim::goster(stil, OfisBildirim::Tur::basari,
                         QStringLiteral("Dosya kaydedildi: %1\n📁 %2").arg(QFileInfo(yol).fileName(), klasor));
}
