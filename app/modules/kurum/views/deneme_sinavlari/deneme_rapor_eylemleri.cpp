/*
 * Supplies the report buttons of the trial exam results and runs what they ask for. Button lists
 * carry action ids that `calistir()` turns into a print or an analysis; the analysis loads the
 * student's history and then either makes the single report or opens the exam choice dialog.
 * Header actions get the general list controller and cast it to the trial exam one, doing nothing
 * if it is another kind. The controller holds the shared state: the history, the chosen exams and
 * the progress of the bulk run.
 */
#include "deneme_rapor_eylemleri.h"

#include "core/guarded.h"
#include "modules/kurum/controllers/kurum_deneme_sinav_controller.h"
#include "modules/kurum/views/ofis/ofis_liste_dialog.h"
#include "theme/renkler.h"
#include "widgets/icons/glyphs.h"

using namespace Ofis;

namespace {
// Names the controller's list that the dialog shows. The same key is used to fill the list and to
// point the dialog at it.
const QString kSecimListesi = QStringLiteral("gecmisSinavSecimi");
const QColor kRaporMavi{0xFF2196F3};
const QColor kRaporMaviKoyu{0xFF1565C0};
const QColor kRaporMor{0xFF9C27B0};
const QColor kRaporYesil{0xFF4CAF50};
const QColor kRaporAmber{0xFFFFA000};
const QColor kRaporVurgu{0xFF99C45B};

// Gives a shared pointer, so that the controller can be kept alive, or null if it is of another
// kind. The controller must already be owned by a shared pointer.
std::shared_ptr<KurumDenemeSinavController> deneme(KurumListeController &c)
{
    return std::dynamic_pointer_cast<KurumDenemeSinavController>(c.shared_from_this());
}

// The controller and the row are taken by value and so live in the coroutine until the report is
// done, even if the dialog that started it has closed.
QCoro::Task<> tekRapor(std::shared_ptr<KurumDenemeSinavController> c, Json satir)
{
    QCoro::Task<> is = c->generateOgrenciAnalizPdf(std::move(satir));
    co_await std::move(is);
}

QCoro::Task<> cokluRapor(std::shared_ptr<KurumDenemeSinavController> c, Json satir)
{
    QCoro::Task<> is = c->generateMultiExamAnalizPdf(std::move(satir));
    co_await std::move(is);
}
} // namespace

namespace DenemeRaporEylemleri {

// The last value of each entry is the id that `calistir()` compares, so a new button also needs a
// branch there.
QList<KartEylemi> kartDugmeleri()
{
    return {{QStringLiteral("Yazdır"), MaterialIcon::print, {}, kYazdir},
            {QStringLiteral("Analiz PDF"), MaterialIcon::pictureAsPdf, Renkler::kirmizi600, kAnaliz}};
}

QList<KartEylemi> podyumDugmeleri()
{
    return {{QString(), MaterialIcon::print, {}, kYazdir},
            {QStringLiteral("PDF"), MaterialIcon::pictureAsPdf, Renkler::kirmizi600, kAnaliz}};
}

// Does nothing without a controller or for an unknown id. The page goes along as a guarded
// pointer, because the dialog opens only after the history has arrived and the page may be gone by
// then.
void calistir(const std::shared_ptr<KurumDenemeSinavController> &c, const QString &eylem, const Json &satir,
              QWidget *sayfa)
{
    if (!c)
        return;
    if (eylem == kYazdir)
        Guarded::start(c->printOgrenciAnalizPdf(satir));
    else if (eylem == kAnaliz)
        Guarded::start(showExamSelectionDialog(c, satir, QPointer<QWidget>(sayfa)));
}

QList<SayfaEylemi> ustEylemleri()
{
    // A bulk run counts as going on while its progress text is not empty. The button is disabled
    // for that time, so a second run cannot be started from it.
    const auto topluSuruyor = [](const KurumListeController &c) {
        const auto *d = dynamic_cast<const KurumDenemeSinavController *>(&c);
        return d && !d->topluIlerleme().isEmpty();
    };
    // Icons with their tooltips, so the header fits a narrow window.
    SayfaEylemi toplu;
    toplu.ikon = MaterialIcon::folder;
    toplu.ipucu = QStringLiteral("Toplu Analiz");
    toplu.kapali = topluSuruyor;
    toplu.calistir = [](KurumListeController &c, QWidget *) {
        if (const auto d = deneme(c))
            Guarded::start(d->generateTopluAnalizPdf());
    };
    // Shown only while the bulk run goes: its progress, and a press stops it.
    SayfaEylemi iptal;
    iptal.ikon = MaterialIcon::close;
    iptal.ipucu = QStringLiteral("İptal");
    // Wraps the progress text, so "3/10" becomes "İptal (3/10)". An empty text is returned when no
    // run is going on.
    iptal.metin = [](const KurumListeController &c) {
        const auto *d = dynamic_cast<const KurumDenemeSinavController *>(&c);
        const QString ilerleme = d ? d->topluIlerleme() : QString();
        return ilerleme.isEmpty() ? QString() : QStringLiteral("İptal (%1)").arg(ilerleme);
    };
    iptal.calistir = [](KurumListeController &c, QWidget *) {
        if (const auto d = deneme(c))
            d->topluAnalizIptal();
    };
    SayfaEylemi ilk3;
    ilk3.ikon = MaterialIcon::emojiEvents;
    ilk3.ipucu = QStringLiteral("İlk 3 Rapor");
    // Asks about this report alone, so a bulk run does not disable the button.
    ilk3.kapali = [](const KurumListeController &c) {
        const auto *d = dynamic_cast<const KurumDenemeSinavController *>(&c);
        return d && d->raporSuruyor(QStringLiteral("ilk3"));
    };
    ilk3.calistir = [](KurumListeController &c, QWidget *) {
        if (const auto d = deneme(c))
            Guarded::start(d->generateIlk3AnalizPdf());
    };
    return {toplu, iptal, ilk3};
}

// The signals behind the states above: the progress text for the bulk and cancel buttons, the
// report count for the top three button. A header action that reads another value needs its signal
// here too, or it will not follow the change.
QList<const RxSignal *> ustDegisimleri(KurumListeController &c)
{
    auto *d = dynamic_cast<KurumDenemeSinavController *>(&c);
    if (!d)
        return {};
    return {d->topluIlerleme.notifier(), d->raporSayisi.notifier()};
}

QCoro::Task<> showExamSelectionDialog(std::shared_ptr<KurumDenemeSinavController> c, Json satir,
                                      QPointer<QWidget> sayfa)
{
    if (c->isLoadingGecmis())
        co_return;
    // The row is copied here and not moved, since it is still needed for the report or the dialog.
    QCoro::Task<> gecmis = c->fetchOgrenciGecmisi(satir);
    co_await std::move(gecmis);
    // The page or the controller may have closed during the wait, so both are checked before
    // anything else is touched.
    if (!sayfa || c->isClosed())
        co_return;
    if (c->gecmisSonuclar().isEmpty()) {
        QCoro::Task<> is = tekRapor(c, std::move(satir));
        co_await std::move(is);
        co_return;
    }
    sinavSecimiAc(c, satir, sayfa);
}

// Missing fields leave out their line or chip, and a missing name becomes "Sınav". The chip
// "Mevcut" needs an id other than 0, so a row with id 0 is not taken for the exam shown.
Kart sinavSatiri(const Json &s, qint64 gosterilenId)
{
    Kart k;
    k.id = satirId(s);
    k.baslik = json::stringAt(s, "sinav_adi");
    if (k.baslik.isEmpty())
        k.baslik = QStringLiteral("Sınav");
    k.secilinceBaslik = kRaporMaviKoyu;
    const QString tarih = json::stringAt(s, "sinav_tarihi");
    if (!tarih.isEmpty())
        k.satirlar.append({{{MaterialIcon::calendarToday, tarih, {}}}});
    const QString tur = json::stringAt(s, "sinav_puan_turu");
    if (!tur.isEmpty())
        k.cipler.append({{}, tur, kRaporMavi});
    if (k.id != 0 && k.id == gosterilenId)
        k.cipler.append({{}, QStringLiteral("Mevcut"), kRaporYesil});
    return k;
}

OfisListeDialog *sinavSecimiAc(const std::shared_ptr<KurumDenemeSinavController> &c, const Json &satir,
                               QWidget *pencere)
{
    const std::optional<Json> gosterilen = c->selectedSinav();
    // With no exam shown, -1 stands in, so that a row with an ordinary id is not tagged.
    const qint64 gosterilenId = gosterilen ? satirId(*gosterilen) : -1;
    QList<Json> satirlar;
    // Works on a copy of each exam, so the added `id` stays out of the loop's source. If exam 42
    // is shown and the history has 41, 42 and 43, mixed namesakes leave only 42.
    for (Json e : c->getUniqueSinavlar()) {
        // Namesakes mixed: only the exam shown is offered.
        if (c->adaslarKarisik() && json::intAt(e, "sinav_id") != gosterilenId)
            continue;
        e["id"] = json::member(e, "sinav_id");
        satirlar.append(std::move(e));
    }
    // Must be filled before the dialog opens, because its load step below fetches nothing.
    c->liste(kSecimListesi) = satirlar;

    Sayfa s;
    s.liste = kSecimListesi;
    s.kart = [gosterilenId](const Json &r) { return sinavSatiri(r, gosterilenId); };
    s.secim = true;
    s.dokunus = [](KurumListeController &, const Json &) {};
    s.bosMetin = QStringLiteral("Geçmiş sınav bulunamadı");
    s.bosIkon = MaterialIcon::history;
    if (c->adaslarKarisik())
        s.listeBasligi = QStringLiteral("Bu adla birden çok öğrencinin sonucu bulundu; yalnızca ekrandaki sınav seçilebilir");
    // The history is loaded already: the dialog asks for nothing.
    s.yukle = [](KurumListeController &) -> QCoro::Task<> { co_return; };
    s.yukleniyor = [](const KurumListeController &k) {
        const auto *d = dynamic_cast<const KurumDenemeSinavController *>(&k);
        return d && d->isLoadingGecmis();
    };

    OfisListeDialog::Duzen d;
    const QString ad = json::stringAt(satir, "ad_soyad");
    d.baslik = ad.isEmpty() ? QStringLiteral("Öğrenci") : ad;
    d.altBaslik = QStringLiteral("Analiz PDF — Sınav Seçin");
    d.ikon = MaterialIcon::pictureAsPdf;
    d.bant = kRaporMaviKoyu;
    d.bantIkinci = kRaporMavi;
    d.genislik = 480;
    d.enFazlaYukseklik = 600;
    d.disaTiklayincaKapanir = true;
    // With two of five exams ticked this reads "2 / 5 sınav seçili".
    d.secimMetni = [](qsizetype n, qsizetype hepsi) {
        return QStringLiteral("%1 / %2 sınav seçili").arg(n).arg(hepsi);
    };
    // A copy of the choice as it was at opening. It sets the first ticks and does not follow later
    // changes in the controller.
    const QSet<qint64> baslangic = c->selectedGecmisSinavlar();
    d.isaretli = [baslangic](const Json &r) { return baslangic.contains(satirId(r)); };
    // Makes the single report whatever is ticked. The controller and the row are captured by
    // value, because the dialog goes on after this function has returned.
    d.ikinci = {QStringLiteral("Sadece Bu Sınav"), MaterialIcon::description,
                [c, satir](OfisListeDialog &) { Guarded::start(tekRapor(c, satir)); }};
    d.ikinciRenk = kRaporMor;
    d.onayMetni = [](qsizetype n) { return QStringLiteral("Analiz Oluştur (%1)").arg(n); };
    d.onayIkonu = MaterialIcon::pictureAsPdf;
    d.onayRenk = kRaporMavi;
    // The ticks become the history's chosen exams; the dialog closes and the report is made.
    d.onay = [c, satir](QList<qint64> ids) -> QCoro::Task<bool> {
        // Has to come before the report starts: `cokluRapor()` is given only the row, so the
        // choice travels through the controller. The ticked ids replace the former choice
        // entirely.
        c->selectedGecmisSinavlar = QSet<qint64>(ids.begin(), ids.end());
        Guarded::start(cokluRapor(c, satir));
        co_return true;
    };
    return OfisListeDialog::ac(c, std::move(s), std::move(d), pencere);
}

} // namespace DenemeRaporEylemleri
