/*
 * Keeps two answer tables side by side, m_cevaplar for what the student entered and m_serviste for
 * what the service last accepted; a difference between them marks an answer that still has to go
 * out. cevapVer, git and bekleyenleriGonder go through gonder, which lets one gonderDongusu run
 * per question and holds its id in m_gidiyor meanwhile. tamamla waits until m_gidiyor is empty,
 * sends the remaining differences and completes the assignment only when none is left.
 */
#include "sorubankas_cozme_state.h"

#include "core/guarded.h"
#include "services/api_services/soru_bankasi_api_service.h"
#include "sorubankas_cevap.h"

#include <QPointer>

#include <utility>

SoruCozmeState::SoruCozmeState(qint64 atamaId, qint64 ogrenciId, QObject *parent)
    : QObject(parent)
    , m_atamaId(atamaId)
    , m_ogrenciId(ogrenciId)
{}

QString SoruCozmeState::baslik() const
{
    return m_atama && !m_atama->baslik.isEmpty() ? m_atama->baslik : QStringLiteral("Atama");
}

bool SoruCozmeState::cevaplandi(qint64 soruId) const
{
    return SoruCevap::cevaplandi(m_cevaplar.value(soruId));
}

int SoruCozmeState::bosSayisi() const
{
    int bos = 0;
    for (const AtamaSoru &s : m_sorular)
        bos += cevaplandi(s.soru.id) ? 0 : 1;
    return bos;
}

bool SoruCozmeState::kayitBekliyor(qint64 soruId) const
{
    // A missing entry reads as a null string, which Qt compares equal to an empty one, so an
    // untouched question, or one typed in and emptied before any save, is not pending.
    return m_gidiyor.contains(soruId) || m_cevaplar.value(soruId) != m_serviste.value(soruId);
}

QCoro::Task<> SoruCozmeState::yukle()
{
    QPointer<SoruCozmeState> self(this);
    m_yukleniyor = true;
    Q_EMIT degisti();
    QCoro::Task<SoruBankasiApiService::AtamaDetay> call
        = SoruBankasiApiService::ogrenciAtamaDetay(m_atamaId, m_ogrenciId);
    SoruBankasiApiService::AtamaDetay detay = co_await std::move(call);
    // The object may be destroyed while the request runs, so no member may be touched after the
    // await until self is checked.
    if (!self)
        co_return;
    m_atama = std::move(detay.atama);
    m_sorular = std::move(detay.sorular);
    m_cevaplar.clear();
    m_serviste.clear();
    for (const AtamaSoru &s : std::as_const(m_sorular)) {
        const QString saved = s.ogrenciCevap.value_or(QString());
        if (!saved.isEmpty()) {
            m_cevaplar.insert(s.soru.id, saved);
            m_serviste.insert(s.soru.id, saved);
        }
    }
    m_index = 0;
    m_yukleniyor = false;
    Q_EMIT degisti();
}

void SoruCozmeState::cevapVer(qint64 soruId, const QString &cevap)
{
    m_cevaplar.insert(soruId, cevap);
    Q_EMIT degisti();
    gonder(soruId);
}

void SoruCozmeState::yaz(qint64 soruId, const QString &cevap)
{
    m_cevaplar.insert(soruId, cevap);
}

void SoruCozmeState::git(int index)
{
    if (m_sorular.isEmpty())
        return;
    // An index outside the list lands on the nearest end: with 5 questions, 9 becomes 4 and -1
    // becomes 0.
    index = std::clamp(index, 0, int(m_sorular.size()) - 1);
    if (index == m_index)
        return;
    const qint64 left = m_sorular.at(m_index).soru.id;
    m_index = index;
    gonder(left);
    Q_EMIT degisti();
}

void SoruCozmeState::gonder(qint64 soruId)
{
    // One save of a question at a time; the running one sends the latest
    // answer again when it changed meanwhile.
    if (m_gidiyor.contains(soruId) || m_cevaplar.value(soruId) == m_serviste.value(soruId))
        return;
    // Marked before the loop starts, so a second call for the same question returns above instead
    // of starting a parallel save.
    m_gidiyor.insert(soruId);
    Guarded::start(gonderDongusu(soruId));
}

QCoro::Task<> SoruCozmeState::gonderDongusu(qint64 soruId)
{
    QPointer<SoruCozmeState> self(this);
    while (true) {
        const QString cevap = m_cevaplar.value(soruId);
        QCoro::Task<SoruBankasiApiService::CevapSonucu> call
            = SoruBankasiApiService::cevapKaydet(m_atamaId, cevap, m_ogrenciId, soruId);
        const SoruBankasiApiService::CevapSonucu sonuc = co_await std::move(call);
        if (!self)
            co_return;
        if (!sonuc.kaydedildi)
            break; // stays unsynced; sent again before completion
        // Records the text that was sent, not the current one. If B was sent and C chosen
        // meanwhile, m_serviste gets B, the comparison below fails and the loop sends C.
        m_serviste.insert(soruId, cevap);
        if (m_cevaplar.value(soruId) == cevap)
            break;
    }
    // Removed before the signals, so a slot that asks kayitBekliyor sees the outcome of this save.
    m_gidiyor.remove(soruId);
    Q_EMIT kayitBitti(soruId);
    Q_EMIT degisti();
    if (m_gidiyor.isEmpty())
        bekleyeniSurdur();
}

void SoruCozmeState::bekleyeniSurdur()
{
    // Resumed from the event loop, once: several saves may end in one pass.
    if (!m_bekleyen)
        return;
    const std::coroutine_handle<> h = std::exchange(m_bekleyen, nullptr);
    QMetaObject::invokeMethod(
        this, [h] { h.resume(); }, Qt::QueuedConnection);
}

void SoruCozmeState::bekleyenleriGonder()
{
    for (const AtamaSoru &s : std::as_const(m_sorular))
        gonder(s.soru.id);
}

QCoro::Task<> SoruCozmeState::hepsiniGonder()
{
    QPointer<SoruCozmeState> self(this);
    // Let the saves on the way end, then send what is still missing once.
    // (Awaiting the per-save signal would queue one resumption per save.)
    for (int round = 0; round < 2; ++round) {
        KayitlarBitince bitince{this};
        co_await bitince;
        if (!self)
            co_return;
        if (round == 0)
            bekleyenleriGonder();
    }
}

QCoro::Task<SoruCozmeState::Tamamlama> SoruCozmeState::tamamla()
{
    if (m_mesgul)
        co_return Tamamlama{Sonuc::zatenSuruyor, Json::object()};
    QPointer<SoruCozmeState> self(this);
    // Set before the first await, so a second press during the saves gets zatenSuruyor.
    m_mesgul = true;
    Q_EMIT degisti();
    co_await hepsiniGonder();
    if (!self)
        co_return Tamamlama{};
    // A save that failed in the last round still differs here. The busy mark is then taken back,
    // so tamamla can be called again, and the assignment stays open.
    for (const AtamaSoru &s : std::as_const(m_sorular)) {
        if (kayitBekliyor(s.soru.id)) {
            m_mesgul = false;
            Q_EMIT degisti();
            co_return Tamamlama{Sonuc::kaydedilemedi, Json::object()};
        }
    }
    QCoro::Task<std::optional<Json>> call
        = SoruBankasiApiService::atamaTamamla(m_atamaId, m_ogrenciId);
    std::optional<Json> reply = co_await std::move(call);
    if (!self)
        co_return Tamamlama{};
    if (!reply) {
        m_mesgul = false;
        Q_EMIT degisti();
        co_return Tamamlama{};
    }
    // Stays busy: the page closes after the summary, and a second press
    // never completes twice.
    Q_EMIT degisti();
    co_return Tamamlama{Sonuc::tamamlandi, std::move(*reply)};
}
