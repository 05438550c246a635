#pragma once

#include "core/json.h"
#include "models/soru/soru_models.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <coroutine>
#include <optional>

// One student's work on one assignment: the questions, the answers as the
// page knows them and what the service has of them. Answers of one question
// go out one after another, the latest last; a typed answer goes out when the
// student leaves its question; a failed save stays marked and is sent again
// before the assignment is completed, so completing never loses an answer.
class SoruCozmeState : public QObject
{
    Q_OBJECT
public:
    SoruCozmeState(qint64 atamaId, qint64 ogrenciId, QObject *parent = nullptr);

    qint64 atamaId() const { return m_atamaId; }
    qint64 ogrenciId() const { return m_ogrenciId; }
    const std::optional<SoruAtama> &atama() const { return m_atama; }
    const QList<AtamaSoru> &sorular() const { return m_sorular; }
    bool yukleniyor() const { return m_yukleniyor; }
    bool mesgul() const { return m_mesgul; }
    int index() const { return m_index; }
    QString baslik() const;

    QString cevap(qint64 soruId) const { return m_cevaplar.value(soruId); }
    bool cevaplandi(qint64 soruId) const;
    int bosSayisi() const;
    // Answers the service does not have yet (typed, failed or on the way).
    bool kayitBekliyor(qint64 soruId) const;

    QCoro::Task<> yukle();
    // A choice, a submitted text or a clear: recorded and sent.
    void cevapVer(qint64 soruId, const QString &cevap);
    // Typing: recorded, sent when the question is left or at completion.
    void yaz(qint64 soruId, const QString &cevap);
    // Sends every answer the service lacks (leaving the page).
    void bekleyenleriGonder();
    // Moves to another question, sending a typed answer of the one left.
    void git(int index);

    enum class Sonuc { tamamlandi, kaydedilemedi, tamamlanamadi, zatenSuruyor };
    struct Tamamlama
    {
        Sonuc sonuc = Sonuc::tamamlanamadi;
        Json ozet = Json::object(); // the completion reply
    };
    // Sends what the service lacks, then completes. A second call while one
    // runs, or after it completed, does nothing.
    QCoro::Task<Tamamlama> tamamla();

Q_SIGNALS:
    void degisti();
    // An answer's save ended (either way).
    void kayitBitti(qint64 soruId);

private:
    void gonder(qint64 soruId);
    QCoro::Task<> gonderDongusu(qint64 soruId);
    QCoro::Task<> hepsiniGonder();
    // Resumes the completion once no save is on the way.
    struct KayitlarBitince
    {
        SoruCozmeState *state;
        bool await_ready() const { return state->m_gidiyor.isEmpty(); }
        void await_suspend(std::coroutine_handle<> h) { state->m_bekleyen = h; }
        void await_resume() const {}
    };
    void bekleyeniSurdur();

    qint64 m_atamaId;
    qint64 m_ogrenciId;
    std::optional<SoruAtama> m_atama;
    QList<AtamaSoru> m_sorular;
    bool m_yukleniyor = true;
    bool m_mesgul = false;
    int m_index = 0;
    QHash<qint64, QString> m_cevaplar;
    QHash<qint64, QString> m_serviste;  // what the service last took
    QSet<qint64> m_gidiyor;             // saves on the way
    std::coroutine_handle<> m_bekleyen; // the completion waiting for them
};
