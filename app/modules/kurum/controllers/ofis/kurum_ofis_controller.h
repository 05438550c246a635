#pragma once

#include "core/controller.h"
#include "core/di.h"
#include "core/json.h"
#include "core/rx.h"
#include "modules/kurum/models/ofis/ofis_sayfa.h"
#include "services/api_services/api_response.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class KurumAuthController;

// Base of every back-office controller. The institution id is read from the
// signed-in institution at each use; with none (id 0) loads send nothing and
// writes say so. `yukleniyor` is a busy count above 0, held by tokens; a
// load that is no longer the newest, or that belongs to an institution that
// has gone (sign-out, another sign-in), changes nothing. A change of
// institution takes every list and value back to its start and loads again
// for a new one.
class KurumOfisController : public Controller
{
    Q_OBJECT
public:
    using Rows = QList<Json>;
    using Istek = Ofis::Yazma;

    static inline const QString kOturumYok = QStringLiteral("Kurum oturumu bulunamadı.");

    KurumOfisController();

    qint64 kurumId() const;

    Rx<bool> yukleniyor{false};
    // A write waits for its reply; another write sends nothing meanwhile.
    Rx<bool> gonderiliyor{false};

    virtual QCoro::Task<> load() = 0;

    // The registered controller of type T, or a new one registered and
    // initialised now (what a screen calls).
    template<typename T>
    static std::shared_ptr<T> bulVeyaKaydet()
    {
        return Di::instance().findOrPut<T>([] {
            auto c = makeController<T>();
            c->init();
            return c;
        });
    }

    // The one send: the request, texts, checks and the snackbar style.
    using Gonderim = Ofis::Gonderim;
    // The one "send, report, reload" step. True only on a confirmed success.
    QCoro::Task<bool> gonder(Json govde, Gonderim gonderim);

protected:
    // Holds the busy count (or the write mark) for as long as it lives; a
    // token of an institution that has gone releases nothing.
    class Mesgul
    {
    public:
        Mesgul() = default;
        Mesgul(KurumOfisController *c, bool yazim);
        Mesgul(Mesgul &&o) noexcept;
        Mesgul &operator=(Mesgul &&o) noexcept;
        Mesgul(const Mesgul &) = delete;
        Mesgul &operator=(const Mesgul &) = delete;
        ~Mesgul();

    private:
        void birak();
        KurumOfisController *m_c = nullptr;
        quint64 m_kurumNesli = 0;
        bool m_yazim = false;
    };
    Mesgul mesgul() { return Mesgul(this, false); }

    // The institution's generation a reply was asked in; each read keeps its own beside it.
    struct Nesil
    {
        quint64 kurum = 0;
    };
    bool ayniKurum(const Nesil &n) const { return n.kurum == m_kurumNesli; }
    Nesil simdikiNesil() const { return {m_kurumNesli}; }

    // Everything back to its initial state (a change of institution).
    virtual void sifirla() {}
    // What follows a successful write (a forced reload by default).
    virtual void yazimdanSonra();
    void onInit() override;

    // The request wrapped in developer-console lines (debug level, never the
    // log file): the action, the row's id, the success flag and the status,
    // never the fields' values.
    static Ofis::Yazma tanili(QString kanal, QString eylem, Ofis::Yazma istek);
    // A send's outcome in its style, with the send's own titles and duration.
    static void bildir(const Gonderim &g, bool basari, const QString &mesaj);
    // A new record's id from an add's reply: its "id", else data's "id"
    // (a number or its text); 0 when none.
    static qint64 yeniId(const ApiResponse &r);

private:
    void kurumDegisti();
    void sayacDegisti();

    std::shared_ptr<KurumAuthController> m_auth;
    qint64 m_gorulenKurum = 0;
    quint64 m_kurumNesli = 1;
    int m_mesgul = 0;
    int m_yazim = 0;
};
