/*
 * Edits one student's week in memory and moves it to and from DersProgramiService. A student comes
 * in through ogrenciSec, elleGir or programYukle, block edits then go through `bloklar`, and
 * suaProgram joins the observables with the hidden m_gunDisi blocks for kaydet. m_elleGirildi
 * steers cakisanProgram, which has to be asked before kaydet succeeds and clears the flag. kaydet
 * and programSil are coroutines that may outlive the object, and both reload `programlar` after
 * success.
 */
#include "ders_programi_durumu.h"

#include "core/clock.h"
#include "core/preferences.h"
#include "core/turkish_text.h"
#include "core/user_notifier.h"
#include "duzey_katalog.h"
#include "services/ders_programi_service.h"

#include <QPointer>

#include <algorithm>

namespace {
// Both name lists start on Monday and are indexed with gun - 1, so their order must match the
// weekday numbers 1..7 stored in the blocks.
const QStringList kGunler{QStringLiteral("Pazartesi"),
                          QStringLiteral("Salı"),
                          QStringLiteral("Çarşamba"),
                          QStringLiteral("Perşembe"),
                          QStringLiteral("Cuma"),
                          QStringLiteral("Cumartesi"),
                          QStringLiteral("Pazar")};
const QStringList kGunlerKisa{QStringLiteral("Pzt"),
                              QStringLiteral("Sal"),
                              QStringLiteral("Çar"),
                              QStringLiteral("Per"),
                              QStringLiteral("Cum"),
                              QStringLiteral("Cmt"),
                              QStringLiteral("Paz")};

// Decides which blocks can be shown and edited: programYukle sets the others aside and birak
// refuses such a day.
bool gecerliGun(int gun)
{
    return gun >= 1 && gun <= 7;
}

// Trimming makes a cell of blanks count as empty, so satirAltBaslik leaves it out.
QString metin(const Json &satir, std::string_view key)
{
    return json::stringAt(satir, key).trimmed();
}
} // namespace

DersProgramiDurumu::DersProgramiDurumu(DanismanKaynagi danisman, QObject *parent)
    : QObject(parent)
    , m_danisman(std::move(danisman))
{}

DersProgramiDurumu::~DersProgramiDurumu() = default;

// Blocks store these texts as their `saat`, and doluSaatler and kabulEder compare them whole, so
// changing a text here separates it from blocks already stored. The zero-padded start makes text
// order equal time order, which the sort in gununBloklari relies on.
const QStringList &DersProgramiDurumu::saatDilimleri()
{
    static const QStringList dilimler{QStringLiteral("08:00 - 09:30"),
                                      QStringLiteral("10:00 - 11:00"),
                                      QStringLiteral("11:30 - 12:30"),
                                      QStringLiteral("14:00 - 15:00"),
                                      QStringLiteral("15:30 - 16:30"),
                                      QStringLiteral("17:00 - 18:00"),
                                      QStringLiteral("19:30 - 20:30"),
                                      QStringLiteral("21:00 - 22:00")};
    return dilimler;
}

QString DersProgramiDurumu::gunAdi(int gun)
{
    return kGunler.value(gun - 1);
}

QString DersProgramiDurumu::gunKisa(int gun)
{
    return kGunlerKisa.value(gun - 1);
}

std::optional<DersProgramiDanisman> DersProgramiDurumu::danisman() const
{
    // Calling an empty std::function throws, so a missing source is treated like nobody signed in.
    // The source is asked at each use and not cached, so a change of sign-in shows at once.
    return m_danisman ? m_danisman() : std::nullopt;
}

QString DersProgramiDurumu::danismanAdi() const
{
    const auto d = danisman();
    return d ? d->adSoyad : QStringLiteral("Danışman");
}

void DersProgramiDurumu::yukleGecmis()
{
    if (const auto d = danisman())
        programlar = DersProgramiService::getirByDanisman(d->id);
}

// Without a student or a counsellor the ids become 0, and the counsellor's name falls back to
// "Danışman".
DersProgrami DersProgramiDurumu::suaProgram() const
{
    DersProgrami p;
    p.ogrenciId = ogrenciId().value_or(0);
    p.ogrenciAd = ogrenciAd();
    p.ogrenciDuzey = ogrenciDuzey();
    p.ogrenciFotoUrl = ogrenciFotoUrl();
    p.ogrenciOkul = ogrenciOkul();
    const auto d = danisman();
    p.danismanId = d ? d->id : 0;
    p.danismanAd = danismanAdi();
    // The hidden blocks go back in behind the visible ones. Without them, saving a loaded
    // programme would drop the blocks whose day is outside the week.
    p.bloklar = bloklar() + m_gunDisi;
    p.guncelleme = Clock::now();
    return p;
}

// The common end of ogrenciSec and elleGir: it starts an empty week for the student and sets the
// palette to the student's level with no subject chosen.
void DersProgramiDurumu::yeniOgrenci(
    qint64 id, const QString &ad, const QString &duzey, const QString &foto, const QString &okul)
{
    ogrenciAd = ad;
    ogrenciDuzey = duzey;
    ogrenciFotoUrl = foto;
    ogrenciOkul = okul;
    paletDuzey = duzey;
    paletDers = QString();
    // Left in place, the previous student's hidden blocks would be saved under the new student by
    // suaProgram.
    m_gunDisi.clear();
    bloklar = QList<DersBlok>();
    // The id is set last, so whatever reacts to it finds the name, level and empty block list
    // already in place.
    ogrenciId = id;
}

void DersProgramiDurumu::ogrenciSec(const Json &satir)
{
    // Clearing the flag keeps cakisanProgram from asking about a student picked from the list.
    m_elleGirildi = false;
    yeniOgrenci(satirId(satir),
                json::stringAt(satir, "ad_soyad"),
                duzeyTahmin(satir),
                json::stringAt(satir, "foto_url"),
                json::stringAt(satir, "okul_adi"));
}

std::optional<QString>
DersProgramiDurumu::elleGir(const QString &ad, const QString &idMetni, const QString &duzey)
{
    const QString name = ad.trimmed();
    if (name.isEmpty())
        return QStringLiteral("Öğrenci adı boş olamaz");
    bool ok = false;
    qint64 id = idMetni.trimmed().toLongLong(&ok);
    // A blank, non-numeric, zero or negative entry gets a generated id: "12" stays 12, "0" and
    // "abc" do not. The user is not told, since the id is optional.
    if (!ok || id < 1)
        id = yeniElleId();
    m_elleGirildi = true;
    yeniOgrenci(id, name, duzey, {}, {});
    return std::nullopt;
}

// The programme is opened in either case; the returned text is a warning, not a failure.
std::optional<QString> DersProgramiDurumu::programYukle(const DersProgrami &program)
{
    m_elleGirildi = false;
    // The blocks are sorted into a local list first, so `bloklar` changes once and not block by
    // block.
    QList<DersBlok> kept;
    m_gunDisi.clear();
    for (const DersBlok &b : program.bloklar) {
        if (gecerliGun(b.gun))
            kept.append(b);
        else
            m_gunDisi.append(b);
    }
    // Two kinds are added up: blocks already left out when the programme was read, and those set
    // aside just now. One of the first and two of the second give 3.
    const qsizetype skipped = program.atlananBlok + m_gunDisi.size();
    ogrenciAd = program.ogrenciAd;
    ogrenciDuzey = program.ogrenciDuzey;
    ogrenciFotoUrl = program.ogrenciFotoUrl;
    ogrenciOkul = program.ogrenciOkul;
    paletDuzey = program.ogrenciDuzey;
    paletDers = QString();
    bloklar = kept;
    ogrenciId = program.ogrenciId;
    if (skipped == 0)
        return std::nullopt;
    // Neither the unreadable blocks nor those of a day outside the week are
    // lost: the store keeps them as they are.
    return QStringLiteral("Programdaki %1 blok gösterilemiyor (okunamadı ya da günü haftada yok); "
                          "kayıtta olduğu gibi saklanıyor. Program kalan %2 blokla açıldı.")
        .arg(skipped)
        .arg(kept.size());
}

// Leaves the student but, unlike secimiTemizle, also reloads the stored programmes. The name,
// level, photo and school keep their old values until the next choice overwrites them.
void DersProgramiDurumu::ogrenciDegistir()
{
    m_gunDisi.clear();
    ogrenciId = std::nullopt;
    bloklar = QList<DersBlok>();
    yukleGecmis();
}

// Searches the list last loaded by yukleGecmis, not the store, so a programme stored since then is
// not found until a reload.
std::optional<DersProgrami> DersProgramiDurumu::seciliProgram() const
{
    if (!ogrenciId())
        return std::nullopt;
    for (const DersProgrami &p : programlar()) {
        if (p.ogrenciId == *ogrenciId())
            return p;
    }
    return std::nullopt;
}

// Does not touch the student's name, level, photo and school; programSil clears those itself.
void DersProgramiDurumu::secimiTemizle()
{
    m_gunDisi.clear();
    bloklar = QList<DersBlok>();
    ogrenciId = std::nullopt;
}

// Takes a positive integer directly and otherwise tries the value as text, so 17 and " 17 " both
// give 17. A row without a usable id gets a new generated one at each call, so call this once per
// choice and keep the result.
qint64 DersProgramiDurumu::satirId(const Json &satir)
{
    const Json &id = json::member(satir, "id");
    if (id.is_number_integer() && id.get<qint64>() > 0)
        return id.get<qint64>();
    bool ok = false;
    const qint64 parsed = json::toString(id).trimmed().toLongLong(&ok);
    // A service id is positive; anything else gets a typed-in id.
    return ok && parsed > 0 ? parsed : yeniElleId();
}

QString DersProgramiDurumu::satirSinif(const Json &satir)
{
    for (const char *key : {"sinif_seviyesi", "sinif", "kademe"}) {
        const Json &value = json::member(satir, key);
        // The first key that is not null wins, even when its text is empty; later keys are then
        // not looked at.
        if (!value.is_null())
            return json::toString(value);
    }
    return {};
}

QString DersProgramiDurumu::duzeyTahmin(const Json &satir)
{
    // value(0) gives an empty level when the catalogue knows none for the class. paletDuzeyleri
    // answers an empty level by offering all of them.
    return DuzeyKatalog::ogrenciDuzeylerinden(satirSinif(satir)).value(0);
}

QString DersProgramiDurumu::satirAltBaslik(const Json &satir)
{
    QStringList parts;
    QString sinif = metin(satir, "sinif_seviyesi");
    // Unlike satirSinif, an empty text here does move on to the next key. A class "11", branch "A"
    // and a school name join as "11. Sınıf · A · " and the school.
    if (sinif.isEmpty())
        sinif = metin(satir, "sinif");
    if (!sinif.isEmpty())
        parts.append(sinif + QStringLiteral(". Sınıf"));
    for (const char *key : {"sinif_subesi_adi", "okul_adi"}) {
        if (const QString part = metin(satir, key); !part.isEmpty())
            parts.append(part);
    }
    return parts.join(QStringLiteral(" · "));
}

QList<Json> DersProgramiDurumu::satirFiltrele(const QList<Json> &satirlar, const QString &arama)
{
    // Query and fields pass through the same lowercasing, so they stay comparable; changing it on
    // one side would lose matches. A blank query returns the rows unfiltered.
    const QString query = TurkishText::simpleLower(arama.trimmed());
    if (query.isEmpty())
        return satirlar;
    QList<Json> out;
    for (const Json &satir : satirlar) {
        if (TurkishText::simpleLower(json::stringAt(satir, "ad_soyad")).contains(query)
            || TurkishText::simpleLower(json::stringAt(satir, "okul_adi")).contains(query))
            out.append(satir);
    }
    return out;
}

// Negative ids keep generated students apart from service ids, which are positive.
qint64 DersProgramiDurumu::yeniElleId()
{
    static qint64 last = 0;
    qint64 id = -Clock::nowMsecs();
    // Two calls in one millisecond, or a clock set back, would repeat or reuse an id. With last at
    // -1000 and the clock at 1000 or 900, the result is -1001. The 0 marks the first call.
    if (last != 0 && id >= last)
        id = last - 1;
    // `last` is lost when the program ends, so ids stored in earlier runs have to be checked in
    // the store.
    while (DersProgramiService::getirByOgrenci(id))
        --id;
    last = id;
    return id;
}

QStringList DersProgramiDurumu::paletDuzeyleri() const
{
    const QString duzey = ogrenciDuzey();
    if (duzey.isEmpty())
        return DuzeyKatalog::tumDuzeyler();
    const QStringList mapped = DuzeyKatalog::ogrenciDuzeylerinden(duzey);
    // A level the catalogue cannot map is offered as it stands, so the palette does not end up
    // empty.
    return mapped.isEmpty() ? QStringList{duzey} : mapped;
}

void DersProgramiDurumu::paletDuzeySec(const QString &duzey)
{
    paletDuzey = duzey;
    // The chosen subject belonged to the old level and need not exist in the new one.
    paletDers = QString();
}

void DersProgramiDurumu::paletDersSec(const QString &ders)
{
    paletDers = ders;
}

// Day, slot and target are placeholders, because blokEkle takes the real ones as arguments. The
// "paint-" id is not that of a placed block, so blok() finds nothing and birak answers saatSor.
DersBlok DersProgramiDurumu::sablon(const QString &ders, const QString &konu, const QString &duzey)
{
    DersBlok b;
    b.id = QStringLiteral("paint-") + QString::number(Clock::nowMicros());
    b.gun = 1;
    b.saat = saatDilimleri().first();
    b.ders = ders;
    b.konu = konu;
    b.duzey = duzey;
    b.renk = DuzeyKatalog::dersRenk(ders);
    b.hedefSoru = 0;
    return b;
}

// Returns a sorted copy; the order inside `bloklar` stays as it was. The stable sort keeps two
// blocks with the same slot in their list order.
QList<DersBlok> DersProgramiDurumu::gununBloklari(int gun) const
{
    QList<DersBlok> out;
    for (const DersBlok &b : bloklar()) {
        if (b.gun == gun)
            out.append(b);
    }
    std::stable_sort(out.begin(), out.end(), [](const DersBlok &a, const DersBlok &b) {
        return a.saat < b.saat;
    });
    return out;
}

std::optional<DersBlok> DersProgramiDurumu::blok(const QString &id) const
{
    for (const DersBlok &b : bloklar()) {
        if (b.id == id)
            return b;
    }
    return std::nullopt;
}

QSet<QString> DersProgramiDurumu::doluSaatler(int gun, const QString &haricId) const
{
    QSet<QString> out;
    for (const DersBlok &b : bloklar()) {
        // An empty haricId excludes nothing. Without that test, a block whose own id is empty
        // would be taken for the excluded one.
        if (b.gun == gun && (haricId.isEmpty() || b.id != haricId))
            out.insert(b.saat);
    }
    return out;
}

int DersProgramiDurumu::toplamHedef() const
{
    int sum = 0;
    for (const DersBlok &b : bloklar())
        sum += b.hedefSoru;
    return sum;
}

// A template has no slot yet and is accepted on each day; a placed block keeps its slot when it
// moves, so that slot must be free on the new day. A 10:00 - 11:00 block from Monday is refused on
// a Wednesday that already has one. The weekday range is not checked here but in birak.
bool DersProgramiDurumu::kabulEder(int gun, const DersBlok &surukle) const
{
    // Day and slot are read from the stored block, not from the dragged copy, which may be older
    // than the last edit.
    const auto placed = blok(surukle.id);
    if (!placed || placed->gun == gun)
        return true;
    return !doluSaatler(gun, surukle.id).contains(placed->saat);
}

// Decides what a drop means and carries it out only when a placed block moves to another day.
DersProgramiDurumu::Birakma DersProgramiDurumu::birak(int gun, const DersBlok &surukle)
{
    if (!gecerliGun(gun) || !kabulEder(gun, surukle))
        return Birakma::reddedildi;
    const auto placed = blok(surukle.id);
    // Nothing has changed at this point: the caller asks for slot and target and then calls
    // blokEkle.
    if (!placed)
        return Birakma::saatSor;
    // Returning before the update spares the observers a change that is none.
    if (placed->gun == gun)
        return Birakma::degismedi;
    bloklar.update([&](QList<DersBlok> &list) {
        for (DersBlok &b : list) {
            if (b.id == surukle.id) {
                b = b.copyWith(gun);
                break;
            }
        }
    });
    return Birakma::tasindi;
}

// Day and slot are taken as given, so the caller must offer free slots of a valid day, for which
// doluSaatler gives the taken ones.
void DersProgramiDurumu::blokEkle(int gun,
                                  const DersBlok &sablon,
                                  const QString &saat,
                                  int hedefSoru)
{
    DersBlok b;
    // The template's id is not reused: one chip can be dropped several times, and each block needs
    // its own id for moving, editing and deleting.
    b.id = QStringLiteral("b-") + DersBlok::yeniId();
    b.gun = gun;
    b.saat = saat;
    b.ders = sablon.ders;
    b.konu = sablon.konu;
    b.duzey = sablon.duzey;
    b.renk = sablon.renk;
    b.hedefSoru = std::max(0, hedefSoru);
    bloklar.update([&](QList<DersBlok> &list) { list.append(b); });
}

void DersProgramiDurumu::blokSaatDegistir(const QString &id, const QString &saat)
{
    const auto found = blok(id);
    // An unknown id or an unchanged slot leaves `bloklar` alone, so no update is triggered.
    // Whether the new slot is free is for the caller to settle.
    if (!found || found->saat == saat)
        return;
    bloklar.update([&](QList<DersBlok> &list) {
        for (DersBlok &b : list) {
            if (b.id == id) {
                b = b.copyWith({}, saat);
                break;
            }
        }
    });
}

void DersProgramiDurumu::blokHedefDegistir(const QString &id, int hedefSoru)
{
    // An unknown id is ignored, as the block may have been deleted while its editor was open.
    if (!blok(id))
        return;
    bloklar.update([&](QList<DersBlok> &list) {
        for (DersBlok &b : list) {
            if (b.id == id) {
                b = b.copyWith({}, {}, std::max(0, hedefSoru));
                break;
            }
        }
    });
}

void DersProgramiDurumu::blokSil(const QString &id)
{
    if (!blok(id))
        return;
    bloklar.update([&](QList<DersBlok> &list) {
        list.removeIf([&](const DersBlok &b) { return b.id == id; });
    });
}

// " 40 " gives 40; "-5", "abc" and an empty field give 0.
int DersProgramiDurumu::hedefOku(const QString &metin)
{
    bool ok = false;
    const int value = metin.trimmed().toInt(&ok);
    return ok ? std::max(0, value) : 0;
}

// Compares the stored programme's counsellor with the current one. Nobody signed in counts as id
// 0, the same value suaProgram would write.
std::optional<DersProgrami> DersProgramiDurumu::cakisanProgram() const
{
    if (!m_elleGirildi || !ogrenciId())
        return std::nullopt;
    const auto stored = DersProgramiService::getirByOgrenci(*ogrenciId());
    const auto d = danisman();
    if (stored && stored->danismanId != (d ? d->id : 0))
        return stored;
    return std::nullopt;
}

// The empty check looks at the visible blocks, so hidden ones alone are not enough to save.
QCoro::Task<> DersProgramiDurumu::kaydet()
{
    if (bloklar().isEmpty()) {
        UserNotifier::error(QStringLiteral("Hata"), QStringLiteral("En az bir ders eklemelisiniz"));
        co_return;
    }
    // The programme is fixed before the wait: edits made while the store is writing are not part
    // of this save, and the messages below name the student who was saved.
    DersProgrami program = suaProgram();
    // Negative targets never reach the store.
    for (DersBlok &b : program.bloklar)
        b.hedefSoru = std::max(0, b.hedefSoru);
    // The page may close and destroy this object during the wait. The members must not be touched
    // after co_await until `self` has been tested.
    QPointer<DersProgramiDurumu> self(this);
    const bool saved = co_await DersProgramiService::kaydet(program);
    if (!self)
        co_return;
    if (!saved) {
        // What was made stays on screen to be saved again.
        UserNotifier::error(QStringLiteral("Kaydedilemedi"),
                            QStringLiteral("Program kaydedilemedi. ")
                                + Preferences::instance().writeFailedMessage());
        co_return;
    }
    // Saved once, the student's programme is this counsellor's own.
    m_elleGirildi = false;
    yukleGecmis();
    UserNotifier::success(QStringLiteral("Kaydedildi ✅"),
                          program.ogrenciAd + QStringLiteral(" için program kaydedildi"));
}

// The programme comes by value because the coroutine still needs it after the wait. A reference
// into `programlar` would dangle once yukleGecmis replaces that list.
QCoro::Task<> DersProgramiDurumu::programSil(DersProgrami program)
{
    QPointer<DersProgramiDurumu> self(this);
    const bool removed = co_await DersProgramiService::sil(program.ogrenciId);
    if (!self)
        co_return;
    if (!removed) {
        UserNotifier::error(QStringLiteral("Silinemedi"),
                            QStringLiteral("Program silinemedi. ")
                                + Preferences::instance().writeFailedMessage());
        co_return;
    }
    yukleGecmis();
    // Deleting another student's programme from the list leaves the one being edited untouched.
    if (ogrenciId() && *ogrenciId() == program.ogrenciId) {
        // secimiTemizle does not clear these four, so the deleted student's details would stay
        // behind without this.
        ogrenciAd = QString();
        ogrenciDuzey = QString();
        ogrenciFotoUrl = QString();
        ogrenciOkul = QString();
        secimiTemizle();
    }
    UserNotifier::success(QStringLiteral("Silindi"),
                          program.ogrenciAd + QStringLiteral(" için program silindi"));
}

QString DersProgramiDurumu::silmeSorusu(const DersProgrami &program)
{
    // The count covers the blocks the programme holds in memory, including those of a day outside
    // the week.
    return program.ogrenciAd + QStringLiteral(" için oluşturulmuş ")
           + QString::number(program.bloklar.size())
           + QStringLiteral(" bloklu çalışma programı silinecek. Öğrencinin bu programa bağlı "
                            "tamamlama kayıtları korunur fakat program artık görünmez. Devam "
                            "edilsin mi?");
}

QString DersProgramiDurumu::tarihKisa(const QDateTime &zaman)
{
    // The conversion comes first because the day can differ: 22:30 UTC on 4 March is 05.03 at
    // UTC+3.
    return zaman.toLocalTime().toString(QStringLiteral("dd.MM.yyyy"));
}
