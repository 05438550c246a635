#pragma once

#include "core/json.h"
#include "fake_service.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// A stand-in for the Nuvela service made of hand-written scenario files:
// one JSON file per area (<folder>/ortak.json serves ortak/*.php,
// <folder>/kurum/kurum.json serves kurum/kurum/*.php). A file holds tables
// of records and, per endpoint file, its routes: "METHOD[ action][ ?param]"
// to an operation over a table. Writes change the tables in memory only.
//
// Route keys match in file order: the method, the request's action ("action"
// of the query, else of the JSON body; a key without action matches only a
// request without one) and every "?param" present. A route names its
// operation in "op" (reply, list, get, login, insert, update, delete,
// counts, or one of the messaging operations); see scenarios/README.md.
class ScenarioService
{
public:
    // Loads every *.json file below `folder`. False with `error` set when a
    // file is not a JSON object of tables and files, or a table is defined twice.
    bool load(const QString &folder, QString *error = nullptr);
    QStringList areas() const { return m_areaNames; }

    // The reply to one request, as the service would give it.
    FakeService::Reply answer(const FakeService::Request &request);
    // Serves the scenario on `service` (requests nothing queued or scripted for).
    void attach(FakeService &service);
    // One line per answered request: method, path with query, action, status, route.
    void setRequestLog(std::function<void(const QString &)> log) { m_log = std::move(log); }

    // The rows of a table as they stand, writes included.
    Json table(const QString &name) const;

    // Request parameters: the query, then the JSON body's members, then the
    // multipart text fields.
    using Params = Json;

private:
    struct Route
    {
        QString key;
        Json spec;
    };
    struct Expanded;

    std::optional<Route> route(const QString &file,
                               const QByteArray &method,
                               const QString &action,
                               const Params &params) const;
    FakeService::Reply run(Json spec, const Params &params);
    Expanded expand(const Json &expr, const Params &params) const;
    Json expandAll(const Json &value, const Params &params) const;
    bool matches(const Json &row, const Json &where, const Params &params) const;
    QString userName(const QString &rol, const QString &id) const;
    Json &rows(const QString &tableName);
    qint64 nextId(const QString &tableName);
    Json visible(const Json &row, const Json &spec) const;

    FakeService::Reply list(const Json &spec, const Params &params);
    FakeService::Reply get(const Json &spec, const Params &params, bool login);
    FakeService::Reply insert(const Json &spec, const Params &params);
    FakeService::Reply update(const Json &spec, const Params &params, bool remove);
    FakeService::Reply counts(const Json &spec, const Params &params);
    FakeService::Reply meta(const Json &spec, const Params &params);
    FakeService::Reply insertMany(const Json &spec, const Params &params);
    Json countsOf(const Json &wanted, const Params &params);
    FakeService::Reply messaging(const QString &op, const Params &params);
    // the question bank and the stand-in AI provider (scenario_sorubankas.cpp)
    FakeService::Reply questionBank(const QString &op, const Params &params);
    FakeService::Reply fakeAi(const Json &body) const;
    // the institution's branches, classes, class levels and sections (scenario_subeler.cpp)
    FakeService::Reply kurumSubeleri(const QString &op, const Params &params);
    FakeService::Reply sinifDuzeyleri(const QString &op, const Params &params);
    // the day's attendance and the month's summary (scenario_devamsizlik.cpp)
    FakeService::Reply devamsizlik(const QString &op, const Params &params);
    // the bulk notifications and message templates (scenario_toplu_bildirim.cpp)
    FakeService::Reply topluBildirim(const QString &op, const Params &params);
    FakeService::Reply mesajSablonlari(const QString &op, const Params &params);
    FakeService::Reply smsAyarlari(const QString &op, const Params &params);
    // the institution's fees, instalment plans and contract counts (scenario_odeme.cpp)
    FakeService::Reply kurumOdeme(const QString &op, const Params &params);
    // the personnel module's working time, pay and insurance (scenario_personel_modulu.cpp)
    FakeService::Reply personelModulu(const QString &op, const Params &params);
    // the personnel module's composed steps: assignments, onboarding, notifications, the tree (scenario_personel_gelisim.cpp)
    FakeService::Reply personelGelisim(const QString &op, const Params &params);
    // the ministry guidance portal below "/dudi" (scenario_dudi.cpp)
    FakeService::Reply fakePortal(const FakeService::Request &request) const;
    // the public directory of provinces and districts below "/konum" (scenario_konum.cpp)
    FakeService::Reply locationDirectory(const QString &path) const;
    // the institution's trial exams and their stored PDFs (scenario_deneme.cpp)
    FakeService::Reply trialExam(const QString &op, const Json &spec, const Params &params);
    std::optional<FakeService::Reply> storedFile(const QString &rest) const;
    // the students' side of the question bank (scenario_sorubankas_ogrenci.cpp)
    std::optional<FakeService::Reply> studentQuestionBank(const QString &op, const Params &params);
    Json studentAssignment(const Json &atama, qint64 ogrenciId);
    const Json *questionRow(qint64 soruId);

    // messaging helpers (scenario_messaging.cpp)
    Json conversationFor(const Json &chat, const QString &rol, qint64 userId) const;
    Json *participant(Json &chat, const QString &rol, qint64 userId);
    qint64 unreadMessages(const QString &rol, qint64 userId) const;
    Json user(const QString &rol, qint64 id) const;

    // Keeps the file part a route's "upload" names and puts its address in
    // the row's column; the file is then served under uploads/.
    void storeUpload(const Json &upload, const FakeService::Request &request, Params &params);
    std::vector<Json> ordered(std::vector<Json> rows, const Json &order, const Params &params) const;
    // Counts of other tables worked out per row ("perRow").
    void perRow(std::vector<Json> &found, const Json &spec, const Params &params);

    struct Upload
    {
        QByteArray contentType;
        QByteArray body;
    };
    QHash<QString, Upload> m_uploads; // "/nuvela/uploads/<folder>/<name>" -> file
    // The address of the service attached, read at each use: the service
    // may start listening (and so learn its port) after attach(); none:
    // addresses are paths.
    QString baseUrl() const;
    QPointer<FakeService> m_service;

    Json m_tables = Json::object();
    // "<area>/<file>.php" -> routes in file order
    QHash<QString, QList<Route>> m_files;
    Json m_directory = Json::object(); // role word -> {"table", "name"}
    Json m_roleColours = Json::object();
    QStringList m_areaNames;
    QString m_folder;
    std::function<void(const QString &)> m_log;
};
