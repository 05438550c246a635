/*
 * Answers the program's HTTP requests from a folder of JSON scenario files, so that tests run
 * against predictable data. `load` fills the tables and the routes, `attach` makes `answer` the
 * responder of a FakeService, and `answer` gathers the parameters, picks a route and hands its
 * spec to `run`. The handlers behind `run` read and change the same in-memory tables, so a write
 * is seen by the requests after it. Specs are data: `expand` fills in request values and `matches`
 * applies the conditions. Load before serving, and attach before building addresses, which need
 * the service's base URL.
 */
#include "scenario_service.h"

#include "core/clock.h"
#include "core/turkish_text.h"
#include "services/api_services/api_base.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {
// What follows this prefix in a request path is the key into `m_files`.
constexpr QLatin1StringView kApiRoot("/nuvela/api/");
constexpr QLatin1StringView kUploads("/nuvela/uploads/");

// Zero padded with the year first, so two stamps compare as text in time order. The delta filter
// in `list` and the newest mark in `meta` rely on it.
QString stamp()
{
    return Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString shortCode()
{
    // The alphabet leaves out I, O, 0 and 1, which are easily confused when a code is read aloud
    // or typed.
    static constexpr char kChars[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString code;
    // `sizeof` counts the terminating null, hence the minus one: 32 characters give indexes 0 to
    // 31, as `bounded` excludes its upper limit.
    for (int i = 0; i < 6; ++i)
        code += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof kChars) - 1)]);
    return code;
}

// Either mark is enough, since scenario rows may carry the flag or the time; a soft delete in
// `update` writes both.
bool isDeleted(const Json &row)
{
    return json::boolAt(row, "silindi") || !json::stringAt(row, "deleted_at").isEmpty();
}

// The change mark of a row, as the delta caches read it.
QString changedAt(const Json &row)
{
    // A row that was never changed counts from its creation. With neither column the mark is
    // empty, which is not greater than any `since`, so such a row is left out of delta answers.
    const QString updated = json::stringAt(row, "updated_at");
    return updated.isEmpty() ? json::stringAt(row, "created_at") : updated;
}

// Has the same `success` and `message` members as a good reply, so a client can read both kinds
// alike.
FakeService::Reply failure(int status, const QString &message)
{
    return FakeService::json({{"success", false}, {"message", message.toStdString()}}, status);
}

Json success(const Json &spec, const char *fallbackMessage)
{
    Json reply = {{"success", true}};
    // A message in the route's spec wins over the handler's own text.
    reply["message"] = spec.contains("message") ? spec["message"] : Json(fallbackMessage);
    return reply;
}

// Dates of hand-written rows relative to the day the scenario is loaded:
// "@date+2" (yyyy-MM-dd, days), "@week+4" (days after this week's Monday)
// "@month-1" (the same day months away), and "@now-90m" (yyyy-MM-dd
// HH:mm:ss; m, h or d).
Json relativeDates(const Json &value)
{
    // Walks nested lists and objects on a copy and rebuilds them value by value, so a marker works
    // at any depth of a row.
    if (value.is_object() || value.is_array()) {
        Json out = value;
        for (auto &item : out)
            item = relativeDates(item);
        return out;
    }
    // Numbers, flags and null pass through unchanged, as does a text that does not fit the whole
    // pattern, so ordinary texts starting with "@" survive.
    if (!value.is_string())
        return value;
    static const QRegularExpression pattern(
        QStringLiteral(R"(^@(date|week|now|month)([+-]\d+)?([mhd]?)$)"));
    const QRegularExpressionMatch m
        = pattern.match(QString::fromStdString(value.get<std::string>()));
    if (!m.hasMatch())
        return value;
    // Without an offset the captured text is empty and converts to 0, so "@date" is today and
    // "@now" this moment.
    const qint64 n = m.captured(2).toLongLong();
    const QDateTime now = Clock::now();
    if (m.captured(1) == QLatin1String("date"))
        return now.date().addDays(n).toString(Qt::ISODate).toStdString();
    // A day the target month lacks becomes its last day: "@month-1" on 2025-03-31 gives
    // 2025-02-28.
    if (m.captured(1) == QLatin1String("month"))
        return now.date().addMonths(int(n)).toString(Qt::ISODate).toStdString();
    // Steps back to Monday and then n days on. On Wednesday 2025-03-12 (day 3), "@week+4" adds 4 +
    // 1 - 3 = 2 days and gives Friday 2025-03-14.
    if (m.captured(1) == QLatin1String("week"))
        return now.date()
            .addDays(n + 1 - now.date().dayOfWeek())
            .toString(Qt::ISODate)
            .toStdString();
    const QString unit = m.captured(3);
    // Minutes are the default unit: "@now-90" and "@now-90m" both go back 5400 seconds.
    const qint64 seconds = unit == QLatin1String("d")   ? n * 86400
                           : unit == QLatin1String("h") ? n * 3600
                                                        : n * 60;
    return now.addSecs(seconds).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}

void mergeInto(Json &target, const Json &extra)
{
    // Anything but an object is ignored, so callers can pass a spec member that may be absent. The
    // merge is one level deep: a nested object in `extra` replaces the target's whole member.
    if (!extra.is_object())
        return;
    for (auto it = extra.begin(); it != extra.end(); ++it)
        target[it.key()] = it.value();
}
} // namespace

// The result of `expand`. `missing` and `skipped` both lack a value but act in opposite ways in
// `matches`: a missing parameter makes the condition fail, a skipped one drops the condition.
struct ScenarioService::Expanded
{
    enum Kind { value, missing, skipped } kind = value;
    Json json;
};

// Stops at the first bad file and reports it through `error`. What earlier files brought in stays
// loaded, so the scenario should be served only after a true result.
bool ScenarioService::load(const QString &folder, QString *error)
{
    // Returns false so that each check can report and leave in one statement; `error` may be null.
    const auto fail = [&](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    const QDir root(folder);
    if (!root.exists())
        return fail(QStringLiteral("Senaryo klasörü yok: ") + folder);
    m_folder = folder;
    QStringList files;
    for (QDirIterator it(
             folder, {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        files << it.next();
    // Directory iteration has no fixed order. Sorting makes it the same on each machine which file
    // wins when two define the same user or colour, and which path a duplicate table is reported
    // for.
    files.sort();
    for (const QString &path : std::as_const(files)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("Okunamadı: ") + path);
        // The view points into the temporary returned by `readAll`, which lives until the end of
        // this statement, so the parsed document must not be replaced by a stored view.
        const Json doc = json::parse(QByteArrayView(file.readAll()));
        if (!doc.is_object())
            return fail(QStringLiteral("JSON nesnesi değil: ") + path);
        QString area = root.relativeFilePath(path);
        // Cuts ".json" off the relative path: "kurum/liste.json" becomes the area "kurum/liste",
        // which prefixes the keys of its endpoints.
        area.chop(5);
        m_areaNames << area;
        const Json &tables = json::member(doc, "tables");
        for (auto t = tables.begin(); tables.is_object() && t != tables.end(); ++t) {
            // A table has one home file. Without this check the file sorted later would silently
            // replace the rows of the earlier one.
            if (m_tables.contains(t.key()))
                return fail(QStringLiteral("Tablo iki kez tanımlı: %1 (%2)")
                                .arg(QString::fromStdString(t.key()), path));
            if (!t.value().is_array())
                return fail(QStringLiteral("Tablo bir liste değil: %1 (%2)")
                                .arg(QString::fromStdString(t.key()), path));
            // Relative dates are fixed here, once. Rows keep these dates for the whole run, even
            // if the clock is moved afterwards.
            m_tables[t.key()] = relativeDates(t.value());
        }
        const Json &endpoints = json::member(doc, "files");
        for (auto f = endpoints.begin(); endpoints.is_object() && f != endpoints.end(); ++f) {
            // kok.json holds the files directly under the API root.
            const QString prefix = area == QLatin1String("kok") ? QString() : area + u'/';
            // The key is the path below the API root: area "kurum" and file "liste.php" give
            // "kurum/liste.php". Routes are appended, so they keep the order in which the document
            // yields them, and `route` tries them in that order.
            QList<Route> &routes = m_files[prefix + QString::fromStdString(f.key())];
            for (auto r = f.value().begin(); f.value().is_object() && r != f.value().end(); ++r)
                routes.append({QString::fromStdString(r.key()), r.value()});
        }
        // Users and role colours are collected over all files; for the same key the file sorted
        // later wins.
        mergeInto(m_directory, json::member(doc, "users"));
        mergeInto(m_roleColours, json::member(doc, "roleColours"));
    }
    // An empty folder is an error, since otherwise each route would fail later with a 404 that
    // hides the real cause.
    if (files.isEmpty())
        return fail(QStringLiteral("Senaryo dosyası yok: ") + folder);
    return true;
}

// The responder holds `this`, so this object must outlive the service's use of it. The service is
// not owned here, only pointed to.
void ScenarioService::attach(FakeService &service)
{
    m_service = &service;
    service.setResponder([this](const FakeService::Request &r) { return answer(r); });
}

QString ScenarioService::baseUrl() const
{
    // Empty until `attach` has run; addresses built before that would lack their host.
    return m_service ? m_service->baseUrl() : QString();
}

// Returns a copy for reading. An unknown name gives an empty list and, unlike `rows`, does not
// create the table.
Json ScenarioService::table(const QString &name) const
{
    const Json &t = json::member(m_tables, name.toStdString());
    return t.is_array() ? t : Json::array();
}

// Gives the live table and creates it when absent, so handlers need no check for a table the
// scenario left out. Adding or erasing rows can move the others, so do not keep a row pointer or
// reference across such a change.
Json &ScenarioService::rows(const QString &tableName)
{
    Json &t = m_tables[tableName.toStdString()];
    if (!t.is_array())
        t = Json::array();
    return t;
}

// One above the highest id, soft-deleted rows included: ids 3 and 7 give 8, an empty table gives
// 1. Nothing is reserved, so two calls without an insert between them return the same number.
qint64 ScenarioService::nextId(const QString &tableName)
{
    qint64 top = 0;
    for (const Json &row : rows(tableName))
        top = std::max(top, json::intAt(row, "id"));
    return top + 1;
}

FakeService::Reply ScenarioService::answer(const FakeService::Request &request)
{
    Params params = Json::object();
    // Parameters are layered: the query first, then the JSON body, then the form fields, each
    // overwriting the same name from before.
    for (const auto &[key, value] : request.query)
        params[key.toStdString()] = value.toStdString();
    if (request.json.is_object())
        mergeInto(params, request.json);
    for (const FakeService::Part &part : request.parts) {
        // A part with a file name is an upload and stays out of the parameters; `storeUpload`
        // deals with it once a route is found.
        if (part.fileName.isEmpty())
            params[part.name.toStdString()] = QString::fromUtf8(part.body).toStdString();
    }
    // The action in the query wins over one in the body. It is kept apart from `params` because
    // `route` compares it with the action word of the route key.
    QString action = request.queryValue(QStringLiteral("action"));
    if (action.isEmpty())
        action = json::stringAt(params, "action");

    // The AI provider's messages endpoint, when the program is pointed here.
    if (request.path == QLatin1String("/v1/messages") && request.method == "POST") {
        if (m_log)
            m_log(QStringLiteral("POST /v1/messages -> 200 (senaryo AI)"));
        return fakeAi(request.json);
    }
    // The ministry guidance portal, when the program is pointed here.
    if (request.path.startsWith(QLatin1String("/dudi/"))) {
        FakeService::Reply portal = fakePortal(request);
        if (m_log)
            m_log(QStringLiteral("%1 %2 -> %3 (senaryo DUDI)")
                      .arg(QString::fromLatin1(request.method), request.path)
                      .arg(portal.status));
        return portal;
    }
    if (request.path.startsWith(QLatin1String("/konum/"))) {
        // Skips six characters and so keeps the slash: "/konum/iller" is passed on as "/iller".
        FakeService::Reply directory = locationDirectory(request.path.mid(6));
        if (m_log)
            m_log(QStringLiteral("%1 %2 -> %3 (senaryo konum dizini)")
                      .arg(QString::fromLatin1(request.method), request.path)
                      .arg(directory.status));
        return directory;
    }
    // Must come before the route lookup, because these paths also start with the API root and
    // would be searched for as endpoints.
    if (request.path.startsWith(QLatin1String("/nuvela/api/uploads/"))) {
        // Here the whole prefix is cut, so "/nuvela/api/uploads/a/b.png" asks for "a/b.png".
        // Methods other than GET get the same 404 as an unknown file.
        const std::optional<FakeService::Reply> file
            = request.method == "GET" ? storedFile(request.path.mid(20)) : std::nullopt;
        const FakeService::Reply served = file ? *file : failure(404, QStringLiteral("Dosya bulunamadı"));
        if (m_log)
            m_log(QStringLiteral("%1 %2 -> %3 (senaryo dosyası)")
                      .arg(QString::fromLatin1(request.method), request.path)
                      .arg(served.status));
        return served;
    }
    // Files the client sent during this run, kept in memory by `storeUpload` under their full
    // path, which is why the whole request path is the key.
    if (request.path.startsWith(kUploads)) {
        const auto stored = m_uploads.constFind(request.path);
        FakeService::Reply served = failure(404, QStringLiteral("Dosya bulunamadı"));
        if (stored != m_uploads.cend() && request.method == "GET")
            served = {200, {{"Content-Type", stored->contentType}}, stored->body};
        if (m_log)
            m_log(QStringLiteral("%1 %2 -> %3 (senaryo yüklemesi)")
                      .arg(QString::fromLatin1(request.method), request.path)
                      .arg(served.status));
        return served;
    }
    // A path outside the API root is looked up as it stands.
    const QString file
        = request.path.startsWith(kApiRoot) ? request.path.mid(kApiRoot.size()) : request.path;
    const std::optional<Route> found = route(file, request.method, action, params);
    // Must run before the handler: it puts the address of the stored file into `params`, from
    // where `insert` or `update` writes it into the row.
    if (found)
        storeUpload(json::member(found->spec, "upload"), request, params);
    // A request the scenario does not cover answers 404 and names method, file and action, so the
    // route to add can be read off the message.
    FakeService::Reply reply
        = found ? run(found->spec, params)
                : failure(
                    404,
                    QStringLiteral("Senaryoda karşılığı yok: %1 %2%3")
                        .arg(QString::fromLatin1(request.method),
                             file,
                             action.isEmpty() ? QString() : QStringLiteral(" action=") + action));
    if (m_log) {
        QString line = QString::fromLatin1(request.method) + u' '
                       + (request.rawQuery.isEmpty()
                              ? request.path
                              : ApiBase::safeUrl(request.path + u'?' + request.rawQuery));
        // An action sent in the body does not show in the address, so the log line names it
        // separately.
        if (!action.isEmpty() && request.queryValue(QStringLiteral("action")).isEmpty())
            line += QStringLiteral(" [action=%1]").arg(action);
        line += QStringLiteral(" -> %1").arg(reply.status);
        line
            += found ? QStringLiteral(" (%1)").arg(found->key) : QStringLiteral(" (karşılığı yok)");
        m_log(line);
    }
    return reply;
}

// A route key is the method, then optionally an action word and "?name" words: "POST kaydet ?id"
// fits a POST with the action "kaydet" and a parameter `id`.
std::optional<ScenarioService::Route> ScenarioService::route(const QString &file,
                                                             const QByteArray &method,
                                                             const QString &action,
                                                             const Params &params) const
{
    const auto routes = m_files.constFind(file);
    if (routes == m_files.cend())
        return std::nullopt;
    // The first fitting route wins, so one that asks for a parameter has to come before an
    // otherwise equal one without it.
    for (const Route &r : *routes) {
        const QStringList words = r.key.split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty() || words.first().toLatin1() != method)
            continue;
        // Stays empty when the key names no action, and then the route fits only requests without
        // an action.
        QString wantedAction;
        bool present = true;
        for (qsizetype i = 1; i < words.size(); ++i) {
            // Only the presence of the parameter counts here; an empty value is enough.
            if (words[i].startsWith(u'?'))
                present = present && params.contains(words[i].mid(1).toStdString());
            else
                wantedAction = words[i];
        }
        if (present && wantedAction == action)
            return r;
    }
    return std::nullopt;
}

// "$p" is the request parameter p (missing without it), "$p?" the same but
// optional (the condition is dropped when p is missing or empty); "@now",
// "@date" (both with an offset, see relativeDates), "@code" and
// "@name:<rol param>:<id param>" are made here; any other value stands for itself.
ScenarioService::Expanded ScenarioService::expand(const Json &expr, const Params &params) const
{
    if (!expr.is_string())
        return {Expanded::value, expr};
    const QString text = QString::fromStdString(expr.get<std::string>());
    if (text.startsWith(u'$')) {
        const bool optional = text.endsWith(u'?');
        // Drops the "$" and, for an optional one, the "?": both "$id" and "$id?" give the name
        // "id".
        const std::string name = text.mid(1, text.size() - (optional ? 2 : 1)).toStdString();
        const Json &value = json::member(params, name);
        // An empty text is still a value for "$p", so a condition then looks for an empty column.
        // For "$p?" it counts as not sent, as with a search form field left blank.
        if (value.is_null() || (optional && json::toString(value).isEmpty()))
            return {optional ? Expanded::skipped : Expanded::missing, {}};
        return {Expanded::value, value};
    }
    // Worked out anew for each request. "@week" and "@month" are not expanded here, so in a route
    // they stand as plain text.
    if (text.startsWith(QLatin1String("@now")) || text.startsWith(QLatin1String("@date")))
        return {Expanded::value, relativeDates(expr)};
    if (text == QLatin1String("@code"))
        return {Expanded::value, shortCode().toStdString()};
    if (text.startsWith(QLatin1String("@name:"))) {
        const QStringList parts = text.split(u':');
        // A marker without exactly two parameter names falls through and is returned as the text
        // it is.
        if (parts.size() == 3) {
            return {Expanded::value,
                    userName(json::stringAt(params, parts[1].toStdString()),
                             json::stringAt(params, parts[2].toStdString()))
                        .toStdString()};
        }
    }
    return {Expanded::value, expr};
}

Json ScenarioService::expandAll(const Json &value, const Params &params) const
{
    if (value.is_object()) {
        Json out = Json::object();
        for (auto it = value.begin(); it != value.end(); ++it) {
            // Strings are expanded directly so that the kind is known: a member whose parameter is
            // absent is left out altogether. The recursive call would return null for it and lose
            // the difference.
            const Expanded e = it.value().is_string()
                                   ? expand(it.value(), params)
                                   : Expanded{Expanded::value, expandAll(it.value(), params)};
            if (e.kind == Expanded::value)
                out[it.key()] = e.json;
        }
        return out;
    }
    if (value.is_array()) {
        Json out = Json::array();
        // List elements keep their places, so an absent parameter becomes null: without x, {"a":
        // "$x", "b": ["$x"]} gives {"b": [null]}.
        for (const Json &v : value)
            out.push_back(expandAll(v, params));
        return out;
    }
    const Expanded e = expand(value, params);
    return e.kind == Expanded::value ? e.json : Json();
}

// An object of column conditions, or a list of such objects of which one must hold.
bool ScenarioService::matches(const Json &row, const Json &where, const Params &params) const
{
    // An empty list of alternatives matches no row, while an absent `where` skips the loop below
    // and matches every row.
    if (where.is_array()) {
        return std::any_of(
            where.begin(), where.end(), [&](const Json &w) { return matches(row, w, params); });
    }
    // The columns are joined by "and": the first condition that fails ends the check, and each
    // special form goes on to the next column once it holds.
    for (auto it = where.begin(); where.is_object() && it != where.end(); ++it) {
        // {"in": "$ids"}: the column is one of the values of a list parameter.
        if (const Json &in = json::member(it.value(), "in"); !in.is_null()) {
            // Values are compared as text, so 5 in a row equals "5" in the request. A parameter
            // that is absent or not a list matches nothing.
            const Expanded list = expand(in, params);
            const QString value = json::toString(json::member(row, it.key()));
            if (list.kind != Expanded::value || !list.json.is_array()
                || std::none_of(list.json.begin(), list.json.end(), [&](const Json &v) {
                       return json::toString(v) == value;
                   }))
                return false;
            continue;
        }
        // {"filled": true}: the column holds a text that is not empty.
        if (const Json &cond = it.value(); cond.is_object() && cond.contains("filled")) {
            // Fails when emptiness and the wanted state collide: with true an empty column is
            // refused, with false a filled one.
            if (json::toString(json::member(row, it.key())).isEmpty() == (json::member(cond, "filled") == Json(true)))
                return false;
            continue;
        }
        // {"week": "@date"}: a date column ("2025-03-14 ...") in the week,
        // Monday to Sunday, of that date (the service's current week).
        if (const Json &cond = it.value(); cond.is_object() && cond.contains("week")) {
            const QDate day = QDate::fromString(json::stringAt(row, it.key()).left(10), QStringLiteral("yyyy-MM-dd"));
            const Expanded e = expand(json::member(cond, "week"), params);
            const QDate of = QDate::fromString(json::toString(e.json).left(10), QStringLiteral("yyyy-MM-dd"));
            if (e.kind != Expanded::value || !of.isValid() || !day.isValid())
                return false;
            // For 2025-03-14, a Friday (day 5), this goes back 4 days to 10 March, so the week
            // runs to 16 March, both ends included.
            const QDate monday = of.addDays(1 - of.dayOfWeek());
            if (day < monday || day > monday.addDays(6))
                return false;
            continue;
        }
        // {"month": "$ay", "year": "$yil"}: a date column ("2025-03-14 ...") in
        // that month and year; either may be left out or optional, and either
        // may be a date ("@date": this month).
        if (const Json &cond = it.value();
            cond.is_object() && (cond.contains("month") || cond.contains("year"))) {
            const QString date = json::stringAt(row, it.key()).left(10);
            const QDate day = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
            // Checks one half of the condition. A part that is not named, or an optional one left
            // blank, holds; a required parameter that is missing does not.
            const auto holds = [&](const char *part, int value) {
                if (!cond.contains(part))
                    return true;
                const Expanded e = expand(json::member(cond, part), params);
                if (e.kind != Expanded::value)
                    return e.kind == Expanded::skipped;
                // A date ("@date") stands for its own month or year.
                if (const QDate of = QDate::fromString(json::toString(e.json).left(10), QStringLiteral("yyyy-MM-dd"));
                    of.isValid())
                    return day.isValid() && (std::string_view(part) == "month" ? of.month() : of.year()) == value;
                // The fallback of -1 equals no month or year, so an unreadable value does not
                // match.
                return day.isValid() && json::toInt(e.json, -1) == value;
            };
            // "monthsBack": the month that many before the one asked for.
            const int back = int(json::intAt(cond, "monthsBack"));
            // Moves the row's date forward instead of the asked month back, which also carries the
            // year: with 1, a row of December 2024 is compared as January 2025 and so is found
            // when January 2025 is asked for.
            const QDate shifted = day.addMonths(back);
            if (!holds("month", shifted.month()) || !holds("year", shifted.year()))
                return false;
            continue;
        }
        const Expanded e = expand(it.value(), params);
        if (e.kind == Expanded::skipped)
            continue;
        // A missing required parameter refuses the row, so a request that forgot its filter gets
        // nothing instead of the whole table. Comparing as text lets query values, which are
        // strings, equal numeric columns.
        if (e.kind == Expanded::missing
            || json::toString(json::member(row, it.key())) != json::toString(e.json))
            return false;
    }
    return true;
}

QString ScenarioService::userName(const QString &rol, const QString &id) const
{
    // An id that is not a number converts to 0 before the lookup.
    return json::stringAt(user(rol, id.toLongLong()), "ad_soyad");
}

// A row as it is sent: never with its password, nor with the columns the
// route hides; a text "@uploads/<file>" is the address the file is served at.
Json ScenarioService::visible(const Json &row, const Json &spec) const
{
    // Works on a copy. The stored row keeps its password, which a login's `where` has to compare,
    // and its "@uploads/" text, so the address follows the base URL in force at the time of the
    // request.
    Json out = row;
    out.erase("sifre");
    for (const Json &column : json::listAt(spec, "hide"))
        out.erase(json::toString(column).toStdString());
    for (auto &value : out) {
        // Dropping the "@" leaves "uploads/a.png", which becomes the "/nuvela/api/uploads/"
        // address that `answer` serves through `storedFile`.
        if (value.is_string() && value.get<std::string>().starts_with("@uploads/"))
            value = QString(baseUrl() + QStringLiteral("/nuvela/api/") + QString::fromStdString(value.get<std::string>().substr(1))).toStdString();
    }
    return out;
}

// Takes the spec by value because a "switch" merges the chosen case into it; the route itself must
// stay unchanged for the next request.
FakeService::Reply ScenarioService::run(Json spec, const Params &params)
{
    if (const Json &by = json::member(spec, "switch"); !by.is_null()) {
        const QString choice = json::stringAt(params, json::toString(by).toStdString());
        // A copy: merging into the route moves what the case lives in.
        const Json chosen = json::member(json::member(spec, "cases"), choice.toStdString());
        // A choice without a case is the client's mistake and gets a 400, unlike an unknown op at
        // the end.
        if (!chosen.is_object())
            return failure(400, QStringLiteral("Geçersiz %1: %2").arg(json::toString(by), choice));
        // The members of the case replace those of the route, so the route can hold what its cases
        // share, such as the table.
        mergeInto(spec, chosen);
    }
    // A route without an op is a fixed reply; with no reply body either, it answers just `success`
    // true.
    const QString op = json::stringAt(spec, "op", QStringLiteral("reply"));
    if (op == QLatin1String("reply")) {
        const Json body = expandAll(json::member(spec, "reply"), params);
        return FakeService::json(body.is_null() ? Json{{"success", true}} : body,
                                 int(json::intAt(spec, "status", 200)));
    }
    if (op == QLatin1String("list"))
        return list(spec, params);
    if (op == QLatin1String("get") || op == QLatin1String("login"))
        return get(spec, params, op == QLatin1String("login"));
    if (op == QLatin1String("insert"))
        return insert(spec, params);
    if (op == QLatin1String("update") || op == QLatin1String("delete"))
        return update(spec, params, op == QLatin1String("delete"));
    if (op == QLatin1String("counts"))
        return counts(spec, params);
    if (op == QLatin1String("meta"))
        return meta(spec, params);
    if (op == QLatin1String("insertMany"))
        return insertMany(spec, params);
    // Dotted ops go to a handler for their area with the prefix cut off: "personelModulu.cikar"
    // calls `personelModulu` with "cikar". The number in `mid` is the length of the prefix
    // including its dot.
    if (op.startsWith(QLatin1String("messaging.")))
        return messaging(op.mid(10), params);
    if (op.startsWith(QLatin1String("deneme.")))
        return trialExam(op.mid(7), spec, params);
    if (op.startsWith(QLatin1String("sorubankas.")))
        return questionBank(op.mid(11), params);
    if (op.startsWith(QLatin1String("subeler.")))
        return kurumSubeleri(op.mid(8), params);
    if (op.startsWith(QLatin1String("devamsizlik.")))
        return devamsizlik(op.mid(12), params);
    if (op.startsWith(QLatin1String("sinifDuzey.")))
        return sinifDuzeyleri(op.mid(11), params);
    if (op.startsWith(QLatin1String("topluBildirim.")))
        return topluBildirim(op.mid(14), params);
    if (op.startsWith(QLatin1String("mesajSablon.")))
        return mesajSablonlari(op.mid(12), params);
    if (op.startsWith(QLatin1String("smsAyar.")))
        return smsAyarlari(op.mid(8), params);
    if (op.startsWith(QLatin1String("odeme.")))
        return kurumOdeme(op.mid(6), params);
    if (op.startsWith(QLatin1String("personelGelisim.")))
        return personelGelisim(op.mid(16), params);
    if (op.startsWith(QLatin1String("personelModulu.")))
        return personelModulu(op.mid(15), params);
    // A 500 points at a mistake in the scenario file, as opposed to the 404 for a request without
    // a route.
    return failure(500, QStringLiteral("Senaryoda bilinmeyen işlem: ") + op);
}

namespace {
// A route's "search": {"param", "columns"} keeps the rows one of whose
// columns holds the parameter's text, whatever its (Turkish) case; without the
// parameter every row stays.
bool matchesSearch(const Json &row, const Json &spec, const Json &params)
{
    const Json &search = json::member(spec, "search");
    // Row and term are lowered by the same function, so both sides of the comparison treat the
    // Turkish letters alike.
    const QString term = TurkishText::simpleLower(
        json::stringAt(params, json::stringAt(search, "param").toStdString()).trimmed());
    if (!search.is_object() || term.isEmpty())
        return true;
    const Json columns = json::listAt(search, "columns");
    // One column holding the term is enough. With a term but no columns listed, no row is kept.
    return std::any_of(columns.begin(), columns.end(), [&](const Json &column) {
        return TurkishText::simpleLower(json::stringAt(row, json::toString(column).toStdString()))
            .contains(term);
    });
}
} // namespace

FakeService::Reply ScenarioService::list(const Json &spec, const Params &params)
{
    // Without `since` the answer is a full list. With it, marks are compared as text and strictly:
    // a row stamped exactly at `since` is not sent again.
    const QString since = json::toString(expand(json::member(spec, "since"), params).json);
    const Json &where = json::member(spec, "where");
    Json reply = success(spec, "İşlem başarılı");
    std::vector<Json> found;
    for (const Json &row : rows(json::stringAt(spec, "table"))) {
        // A delta answer carries the rows deleted since; a full list leaves them out.
        const bool inDelta = since.isEmpty() ? !isDeleted(row) : changedAt(row) > since;
        // Conditions and search look at the stored row, so a route can filter by a column that it
        // hides in the answer.
        if (inDelta && matches(row, where, params) && matchesSearch(row, spec, params))
            found.push_back(visible(row, spec));
    }
    found = ordered(std::move(found), json::member(spec, "order"), params);
    // Runs after the sort, so these figures cannot serve as sort columns.
    perRow(found, json::member(spec, "perRow"), params);
    // Taken before the limit cuts the list, so the client learns how many rows there are in all:
    // 40 matches with a limit of 10 report 40.
    if (const QString total = json::stringAt(spec, "total"); !total.isEmpty())
        reply[total.toStdString()] = qint64(found.size());
    // An optional limit that was not sent leaves the list whole; a negative one counts as 0.
    if (const Expanded limit = expand(json::member(spec, "limit"), params);
        limit.kind == Expanded::value && !limit.json.is_null()) {
        const auto n = size_t(std::max<qint64>(0, json::toInt(limit.json)));
        if (found.size() > n)
            found.resize(n);
    }
    reply[json::stringAt(spec, "key", QStringLiteral("data")).toStdString()] = Json(found);
    // The counters look at their whole tables, not at the rows found above. The route's own reply
    // members come last and win over equal names.
    mergeInto(reply, countsOf(json::member(spec, "counts"), params));
    mergeInto(reply, expandAll(json::member(spec, "reply"), params));
    return FakeService::json(reply);
}

// "perRow": column -> {"table", "match", "where"[, "percentOf"]}: each row
// gets the count of the other table's rows whose `match` column holds its
// id, or that count as a per cent of those the "percentOf" where keeps,
// with one decimal (0 of none).
void ScenarioService::perRow(std::vector<Json> &found, const Json &spec, const Params &params)
{
    if (!spec.is_object())
        return;
    for (Json &row : found) {
        // Read from the row as it will be sent, so a route that uses "perRow" must not hide `id`.
        const QString id = json::toString(json::member(row, "id"));
        for (auto c = spec.begin(); c != spec.end(); ++c) {
            const std::string match = json::stringAt(c.value(), "match").toStdString();
            // Shared by the plain count and the "percentOf" base, so both look at live rows of the
            // same table linked to the same id and differ only in their `where`.
            const auto count = [&](const Json &where) {
                qint64 n = 0;
                for (const Json &other : rows(json::stringAt(c.value(), "table"))) {
                    if (!isDeleted(other) && json::toString(json::member(other, match)) == id
                        && matches(other, where, params))
                        ++n;
                }
                return n;
            };
            const qint64 n = count(json::member(c.value(), "where"));
            if (const Json &of = json::member(c.value(), "percentOf"); of.is_object()) {
                const qint64 whole = count(of);
                // Scaling by 1000 and dividing by 10 after rounding keeps one decimal: 1 of 3
                // gives 333.3, then 333, then 33.3.
                row[c.key()] = whole > 0 ? std::round(double(n) * 1000 / double(whole)) / 10 : 0.0;
            } else {
                row[c.key()] = n;
            }
        }
    }
}

// "order": "-column" (descending) or "column"; or {"param", "keys", "default"}:
// the request's sort key, through `keys`, names such an order.
std::vector<Json> ScenarioService::ordered(std::vector<Json> found,
                                           const Json &order,
                                           const Params &params) const
{
    QString by = json::toString(order);
    if (order.is_object()) {
        // The client's sort key is only looked up in `keys`, never used as a column name itself;
        // an unknown or absent key takes the default order.
        const QString key = json::stringAt(params, json::stringAt(order, "param").toStdString());
        const Json &chosen = json::member(json::member(order, "keys"), key.toStdString());
        by = chosen.is_string() ? json::toString(chosen) : json::stringAt(order, "default");
    }
    // Without an order the rows stay as they lie in the table.
    if (by.isEmpty())
        return found;
    const bool descending = by.startsWith(u'-');
    const std::string column = (descending ? by.mid(1) : by).toStdString();
    // Numbers, and numeric text as the service sends amounts, by value; else by text.
    const auto number = [](const Json &v) -> std::optional<double> {
        if (v.is_number())
            return json::toDouble(v);
        bool ok = false;
        const double d = json::toString(v).toDouble(&ok);
        return ok ? std::optional<double>(d) : std::nullopt;
    };
    // Stable, so rows with equal values keep their table order. Swapping the operands for a
    // descending sort, instead of reversing the result, keeps that true in both directions.
    std::stable_sort(found.begin(), found.end(), [&](const Json &a, const Json &b) {
        const Json &x = json::member(descending ? b : a, column);
        const Json &y = json::member(descending ? a : b, column);
        const std::optional<double> nx = number(x), ny = number(y);
        // Amounts compare by value, so "9.50" comes before "10.00", which a text comparison would
        // turn round. If one side is not a number, both are compared as text.
        return nx && ny ? *nx < *ny : json::toString(x) < json::toString(y);
    });
    return found;
}

void ScenarioService::storeUpload(const Json &upload,
                                  const FakeService::Request &request,
                                  Params &params)
{
    if (!upload.is_object())
        return;
    const FakeService::Part *part = request.part(json::stringAt(upload, "part").toLatin1());
    // Without a file `params` stays as it was, so a form sent without its upload still reaches the
    // handler.
    if (!part || part->fileName.isEmpty())
        return;
    // The sent name only as a readable tail, never as a path.
    QString tail = QFileInfo(part->fileName).fileName();
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    // Each character outside the listed set becomes an underscore: "my plan.pdf" is stored as
    // "my_plan.pdf". In the folder this covers slashes too, so it stays a single level.
    tail.replace(unsafe, QStringLiteral("_"));
    QString folder = json::stringAt(upload, "folder");
    folder.replace(unsafe, QStringLiteral("_"));
    // The running number keeps two uploads of the same name apart, as in
    // "/nuvela/uploads/logo/1-my_plan.pdf" and "/nuvela/uploads/logo/2-my_plan.pdf".
    const QString path = QString(kUploads) + (folder.isEmpty() ? QString() : QString(folder + u'/'))
                         + QString::number(m_uploads.size() + 1) + u'-' + tail;
    m_uploads.insert(path, {part->contentType, part->body});
    // Overwrites a parameter of the same name. The full address is stored, which is why the
    // service has to be attached by now.
    params[json::stringAt(upload, "column", QStringLiteral("dosya_url")).toStdString()]
        = QString(baseUrl() + path).toStdString();
}

FakeService::Reply ScenarioService::get(const Json &spec, const Params &params, bool login)
{
    // The first live match in table order is the answer, so `where` should single out one row.
    for (const Json &row : rows(json::stringAt(spec, "table"))) {
        // The stored row is compared, not the one to be sent, so a login can check the password
        // that `visible` then removes.
        if (!isDeleted(row) && matches(row, json::member(spec, "where"), params)) {
            Json reply = success(spec, login ? "Giriş başarılı" : "İşlem başarılı");
            Json data = visible(row, spec);
            // "with": member -> {"table", "match", "order"}: the other table's
            // rows whose `match` column holds the row's id (a plan's topics).
            if (const Json &with = json::member(spec, "with"); with.is_object()) {
                // Taken from the stored row, so the link works even when the route hides `id`.
                const QString id = json::toString(json::member(row, "id"));
                for (auto c = with.begin(); c != with.end(); ++c) {
                    const std::string match = json::stringAt(c.value(), "match").toStdString();
                    std::vector<Json> found;
                    for (const Json &other : rows(json::stringAt(c.value(), "table"))) {
                        if (!isDeleted(other) && json::toString(json::member(other, match)) == id)
                            found.push_back(other);
                    }
                    data[c.key()] = Json(ordered(std::move(found), json::member(c.value(), "order"), params));
                }
            }
            reply[json::stringAt(spec, "key", QStringLiteral("data")).toStdString()] = std::move(data);
            mergeInto(reply, expandAll(json::member(spec, "reply"), params));
            return FakeService::json(reply);
        }
    }
    // A route may answer a missing row as success: its `missing` reply.
    if (!login && json::member(spec, "missing").is_object())
        return FakeService::json(expandAll(json::member(spec, "missing"), params));
    // A failed login is a 401 and a missing record a 404; the route's "notFound" text replaces the
    // message in both cases.
    return login ? failure(
               401, json::stringAt(spec, "notFound", QStringLiteral("Telefon veya şifre hatalı")))
                 : failure(404,
                           json::stringAt(spec, "notFound", QStringLiteral("Kayıt bulunamadı")));
}

// Builds the row in layers: request parameters, then defaults for columns still absent, then
// columns copied by "from", and last "set", which wins over all of them. Keep this order, since
// routes use "set" for values the client must not choose.
FakeService::Reply ScenarioService::insert(const Json &spec, const Params &params)
{
    const QString tableName = json::stringAt(spec, "table");
    Json row = Json::object();
    row["id"] = nextId(tableName);
    const Json &fields = json::member(spec, "fields");
    for (auto it = params.begin(); it != params.end(); ++it) {
        const QString key = QString::fromStdString(it.key());
        if (key == QLatin1String("action") || key == QLatin1String("id"))
            continue;
        // With a "fields" list, parameters outside it are dropped; without one, all of them become
        // columns.
        if (fields.is_array()
            && std::find(fields.begin(), fields.end(), Json(it.key())) == fields.end())
            continue;
        row[it.key()] = it.value();
    }
    const Json defaults = expandAll(json::member(spec, "defaults"), params);
    for (auto it = defaults.begin(); defaults.is_object() && it != defaults.end(); ++it) {
        // A parameter sent empty is present, so the default does not replace it.
        if (!row.contains(it.key()))
            row[it.key()] = it.value();
    }
    // "from": columns copied from the first matching row of another table.
    if (const Json &from = json::member(spec, "from"); from.is_object()) {
        for (const Json &other : rows(json::stringAt(from, "table"))) {
            if (isDeleted(other) || !matches(other, json::member(from, "where"), params))
                continue;
            // Columns map new name to source name. The loop stops after the first match; if
            // nothing matches, no column is added.
            const Json &columns = json::member(from, "columns");
            for (auto it = columns.begin(); columns.is_object() && it != columns.end(); ++it)
                row[it.key()] = json::member(other, json::toString(it.value()).toStdString());
            break;
        }
    }
    mergeInto(row, expandAll(json::member(spec, "set"), params));
    row["created_at"] = stamp().toStdString();
    row["updated_at"] = row["created_at"];
    // A copy goes into the table; the local row is still needed for "also" and for the reply.
    rows(tableName).push_back(row);
    // "also": the new row's columns copied into the matching rows of another
    // table when the new row has the values of `when` (a logo upload
    // becoming the institution's logo).
    for (const Json &also : json::listAt(spec, "also")) {
        const Json &when = json::member(also, "when");
        bool holds = true;
        // Compared as JSON values here, not as text as in `matches`: a 1 in "when" does not equal
        // a "1" that came from the query.
        for (auto it = when.begin(); when.is_object() && it != when.end(); ++it)
            holds = holds && json::member(row, it.key()) == it.value();
        if (!holds)
            continue;
        for (Json &other : rows(json::stringAt(also, "table"))) {
            if (isDeleted(other) || !matches(other, json::member(also, "where"), params))
                continue;
            const Json &columns = json::member(also, "columns");
            for (auto it = columns.begin(); columns.is_object() && it != columns.end(); ++it)
                other[it.key()] = json::member(row, json::toString(it.value()).toStdString());
            // Marks the other row as changed too, so a delta read of that table brings the copied
            // columns.
            other["updated_at"] = row["created_at"];
        }
    }
    Json reply = success(spec, "Kayıt oluşturuldu");
    reply["id"] = row["id"];
    // "idAs": the new id also under that member, as some endpoints name it.
    if (const QString idAs = json::stringAt(spec, "idAs"); !idAs.isEmpty())
        reply[idAs.toStdString()] = row["id"];
    reply["data"] = visible(row, spec);
    // Merged last, so a route can replace any member of the reply, the id and the data included.
    mergeInto(reply, expandAll(json::member(spec, "reply"), params));
    return FakeService::json(reply);
}

// Serves both ops. `remove` without "soft" erases the rows; with "soft" it marks them and leaves
// them in the table for delta reads.
FakeService::Reply ScenarioService::update(const Json &spec, const Params &params, bool remove)
{
    // By default the row is found by the request's `id`. If that is missing the condition fails
    // for each row, so nothing is changed and the answer is a 404.
    const Json &where
        = json::member(spec, "where").is_null() ? Json{{"id", "$id"}} : json::member(spec, "where");
    // Expanded once before the loop, so a generated value such as "@code" is the same in all rows
    // changed by one request.
    const Json set = expandAll(json::member(spec, "set"), params);
    // The request's own parameters are written only when the route has no "set"; an empty "set" is
    // enough to switch this off.
    const bool copyBody = !remove && !spec.contains("set");
    const bool soft = json::boolAt(spec, "soft");
    Json &table = rows(json::stringAt(spec, "table"));
    Json first;
    for (auto it = table.begin(); it != table.end();) {
        if (isDeleted(*it) || !matches(*it, where, params)) {
            ++it;
            continue;
        }
        if (remove && !soft) {
            first = first.is_null() ? *it : first;
            // `erase` returns the row that moved into the gap, so the iterator must not be
            // advanced as well. The row is copied to `first` beforehand, because that tells the
            // code below that something was found.
            it = table.erase(it);
            continue;
        }
        if (copyBody) {
            for (auto p = params.begin(); p != params.end(); ++p) {
                if (p.key() != "action" && p.key() != "id")
                    (*it)[p.key()] = p.value();
            }
        }
        mergeInto(*it, set);
        // Runs after "set" and works on the value then stored: 1 becomes 0, anything false becomes
        // 1.
        if (const std::string flip = json::stringAt(spec, "toggle").toStdString(); !flip.empty())
            (*it)[flip] = json::toBool(json::member(*it, flip)) ? 0 : 1;
        // Sets both marks that `isDeleted` reads. The new `updated_at` below then carries the
        // removal into delta answers.
        if (remove) {
            (*it)["silindi"] = 1;
            (*it)["deleted_at"] = stamp().toStdString();
        }
        (*it)["updated_at"] = stamp().toStdString();
        // Keeps the first row in its changed state, for the reply and for the toggled value.
        first = first.is_null() ? *it : first;
        ++it;
    }
    // A route over many rows ("multi") also succeeds when none is left to change.
    const bool multi = json::boolAt(spec, "multi");
    if (first.is_null() && !multi)
        return failure(404, json::stringAt(spec, "notFound", QStringLiteral("Kayıt bulunamadı")));
    Json reply = success(spec, remove ? "Kayıt silindi" : "Kayıt güncellendi");
    // Neither a removal nor a route over many rows sends a row back, as a single one would not
    // describe the result.
    if (!remove && !multi)
        reply["data"] = visible(first, spec);
    mergeInto(reply, expandAll(json::member(spec, "reply"), params));
    // A flipped flag's new value, under the name the client reads.
    if (const QString flip = json::stringAt(spec, "toggle"); !flip.isEmpty() && !first.is_null())
        reply[json::stringAt(spec, "toggledAs", flip).toStdString()] = first[flip.toStdString()];
    return FakeService::json(reply);
}

// Every object of the list parameter `param` as a new row (with `set` over
// it); `basarili` counts them, `hatali` the elements that were not objects
// or lacked a `required` column.
FakeService::Reply ScenarioService::insertMany(const Json &spec, const Params &params)
{
    const QString tableName = json::stringAt(spec, "table");
    const Json set = expandAll(json::member(spec, "set"), params);
    qint64 added = 0;
    qint64 refused = 0;
    for (const Json &item : json::listAt(params, json::stringAt(spec, "param").toStdString())) {
        // A route without "required" gives an empty range, and `all_of` then holds for any object.
        const Json &required = json::member(spec, "required");
        const bool complete
            = item.is_object() && std::all_of(required.begin(), required.end(), [&](const Json &c) {
                  return !json::stringAt(item, json::toString(c).toStdString()).isEmpty();
              });
        if (!complete) {
            ++refused;
            continue;
        }
        // "updateBy": the item changes the row (of `where`) with the same
        // value in that column, its "fields" only, in place of a new row.
        if (const std::string by = json::stringAt(spec, "updateBy").toStdString(); !by.empty()) {
            bool found = false;
            // Goes on after a hit, so all rows with the same value are changed, yet the item is
            // counted once.
            for (Json &row : rows(tableName)) {
                if (isDeleted(row) || !matches(row, json::member(spec, "where"), params)
                    || json::toString(json::member(row, by)) != json::stringAt(item, by))
                    continue;
                for (const Json &column : json::listAt(spec, "fields")) {
                    const std::string c = json::toString(column).toStdString();
                    if (item.contains(c))
                        row[c] = item[c];
                }
                row["updated_at"] = stamp().toStdString();
                found = true;
            }
            // An item that fits no row counts as refused; "updateBy" never adds rows.
            ++(found ? added : refused);
            continue;
        }
        Json row = item;
        // Asked for again for each item, because the previous one is in the table by now: three
        // items on a table whose highest id is 7 get 8, 9 and 10. An id sent with the item is
        // overwritten.
        row["id"] = nextId(tableName);
        mergeInto(row, set);
        row["created_at"] = stamp().toStdString();
        row["updated_at"] = row["created_at"];
        rows(tableName).push_back(row);
        ++added;
    }
    // The reply reports success even if each item was refused; the two counters tell the client
    // what happened.
    Json reply = success(spec, "Kayıtlar eklendi");
    reply["basarili"] = added;
    reply["hatali"] = refused;
    return FakeService::json(reply);
}

// `data`: the number of rows matching `where` and their newest change mark
// (removed rows included).
FakeService::Reply ScenarioService::meta(const Json &spec, const Params &params)
{
    qint64 count = 0;
    QString newest;
    // "tables": the newest change over several tables, each under `where`.
    const Json tables = spec.contains("tables") ? json::listAt(spec, "tables") : Json::array({json::member(spec, "table")});
    for (const Json &table : tables) {
        for (const Json &row : rows(json::toString(table))) {
            if (!matches(row, json::member(spec, "where"), params))
                continue;
            // A removal moves the mark too, as delta readers need.
            newest = std::max(newest, changedAt(row));
            // Soft-deleted rows move the mark but are not counted: two live rows and one removed
            // later give a count of 2 with the time of the removal.
            count += isDeleted(row) ? 0 : 1;
        }
    }
    Json reply = success(spec, "İşlem başarılı");
    reply["data"] = Json{{"count", count}, {"max_updated_at", newest.toStdString()}};
    return FakeService::json(reply);
}

FakeService::Reply ScenarioService::counts(const Json &spec, const Params &params)
{
    Json reply = success(spec, "İşlem başarılı");
    // Computed first and then placed either under "key" or straight into the reply, where a
    // counter replaces a member of the same name.
    Json found = countsOf(json::member(spec, "counts"), params);
    // "key" puts the counters under one member ("data") instead of the reply itself.
    if (const QString key = json::stringAt(spec, "key"); !key.isEmpty())
        reply[key.toStdString()] = std::move(found);
    else
        mergeInto(reply, found);
    return FakeService::json(reply);
}

// {"<member>": {"table", "where"[, "groupBy"]} | {"messaging": "unread", "rol", "id"}};
// a list of tables counts over all of them.
Json ScenarioService::countsOf(const Json &wanted, const Params &params)
{
    // Each member of `wanted` is worked out on its own. The result is a number, an object keyed by
    // group, a list of twelve months or a list of groups, depending on the member's options.
    Json reply = Json::object();
    for (auto c = wanted.begin(); wanted.is_object() && c != wanted.end(); ++c) {
        const Json &count = c.value();
        // Unread messages follow rules of their own, so they are left to `unreadMessages` with the
        // expanded role and id.
        if (json::stringAt(count, "messaging") == QLatin1String("unread")) {
            reply[c.key()]
                = unreadMessages(json::toString(expand(json::member(count, "rol"), params).json),
                                 json::toInt(expand(json::member(count, "id"), params).json));
            continue;
        }
        // "counts": a member that is itself a set of counts (an object of them).
        if (const Json &inner = json::member(count, "counts"); inner.is_object()) {
            // Calls itself, so counters can be nested as deep as the reply needs.
            reply[c.key()] = countsOf(inner, params);
            continue;
        }
        // "sum": a column added up instead of rows counted; "list": the groups
        // as [{<groupBy>: value, "sayi": n[, "toplam": sum]}] in first-seen order.
        const std::string groupBy = json::stringAt(count, "groupBy").toStdString();
        const std::string sum = json::stringAt(count, "sum").toStdString();
        // "minutes": [from, to], summed in place of a column: the minutes
        // between two stamps of each row (a row without both is left out).
        const Json &span = json::member(count, "minutes");
        // Anything but a pair of column names is treated as if "minutes" had not been given.
        const bool minutes = span.is_array() && span.size() == 2;
        const auto stampAt = [&](const Json &row, size_t i) {
            return QDateTime::fromString(json::stringAt(row, json::toString(span[i]).toStdString()),
                                         QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        };
        const bool summed = minutes || !sum.empty();
        const auto value = [&](const Json &row) {
            // Seconds over 60 as a fraction: 08:00:00 to 09:30:30 is 5430 seconds, so 90.5
            // minutes.
            return minutes ? double(stampAt(row, 0).secsTo(stampAt(row, 1))) / 60 : json::doubleAt(row, sum);
        };
        // One step for all result shapes: it adds the row's value or counts one, starting from
        // whatever the slot holds.
        const auto add = [&](Json &slot, const Json &row) {
            if (summed)
                slot = json::toDouble(slot) + value(row);
            else
                slot = json::toInt(slot) + 1;
        };
        qint64 taken = 0;
        // "byMonth": twelve counts (or sums) by the month of that date column, January first.
        const std::string byMonth = json::stringAt(count, "byMonth").toStdString();
        // The start value fixes the shape that `add` then fills; the order of these two steps
        // makes "byMonth" win when "groupBy" is given as well.
        Json result = groupBy.empty() ? Json(summed ? Json(0.0) : Json(0)) : Json::object();
        if (!byMonth.empty())
            result = Json::array();
        for (int m = 0; !byMonth.empty() && m < 12; ++m)
            result.push_back(summed ? Json(0.0) : Json(0));
        Json groups = Json::array();
        const Json &tables = json::member(count, "table");
        // A single table name is wrapped in a list, so one loop serves both forms.
        const Json names = tables.is_array() ? tables : Json::array({tables});
        for (const Json &table : names) {
            for (const Json &row : rows(json::toString(table))) {
                if (isDeleted(row) || !matches(row, json::member(count, "where"), params))
                    continue;
                // Left out before `taken` grows, so a stretch that has not ended yet does not pull
                // an average down.
                if (minutes && (!stampAt(row, 0).isValid() || !stampAt(row, 1).isValid()))
                    continue;
                ++taken;
                if (!byMonth.empty()) {
                    // Only the month is used, so rows of different years add up in the same slot
                    // unless `where` limits the year. A row without a readable date is in no
                    // month.
                    const QDate day = QDate::fromString(json::stringAt(row, byMonth).left(10),
                                                        QStringLiteral("yyyy-MM-dd"));
                    if (day.isValid())
                        add(result[size_t(day.month() - 1)], row);
                    continue;
                }
                if (groupBy.empty()) {
                    add(result, row);
                    continue;
                }
                const std::string group = json::stringAt(row, groupBy).toStdString();
                // Has to be asked before `add`, which creates the member. The list entry keeps the
                // column's own value, while the keys of `result` are its text form.
                if (!result.contains(group))
                    groups.push_back(Json{{groupBy, json::member(row, groupBy)}, {"sayi", 0}});
                add(result[group], row);
                for (Json &g : groups) {
                    if (json::stringAt(g, groupBy).toStdString() != group)
                        continue;
                    // The list carries the row count even when a column is summed, with the sum
                    // beside it in "toplam".
                    g["sayi"] = json::intAt(g, "sayi") + 1;
                    if (summed)
                        g["toplam"] = json::doubleAt(g, "toplam") + value(row);
                }
            }
        }
        // "as": the groups' sum under that name in place of "toplam".
        if (const std::string as = json::stringAt(count, "as").toStdString(); !as.empty()) {
            // JSON members cannot be renamed in place, so the sum is copied to the new name and
            // the old one erased.
            for (Json &g : groups) {
                g[as] = json::member(g, "toplam");
                g.erase("toplam");
            }
        }
        // "average": the sum over the rows taken (0 when none).
        if (json::boolAt(count, "average") && groupBy.empty() && byMonth.empty())
            result = taken > 0 ? json::toDouble(result) / double(taken) : 0.0;
        // "minus": another count taken from this one (a net figure).
        if (const Json &minus = json::member(count, "minus"); minus.is_object() && groupBy.empty()
                                                              && byMonth.empty())
            result = json::toDouble(result) - json::toDouble(countsOf(Json{{"m", minus}}, params)["m"]);
        // "percentOf": this count as a share of another, in per cent with one
        // decimal (0 when the other is 0).
        if (const Json &of = json::member(count, "percentOf"); of.is_object() && groupBy.empty()
                                                            && byMonth.empty()) {
            // The other count is wrapped under a one-letter member so that this same function can
            // work it out. Average and "minus" are already applied by now, so the share is taken
            // of the final figure: 7 of 9 gives 777.8, rounded to 778, then 77.8.
            const double whole = json::toDouble(countsOf(Json{{"w", of}}, params)["w"]);
            result = whole > 0 ? std::round(json::toDouble(result) * 1000 / whole) / 10 : 0.0;
        }
        // "list" has an effect only together with "groupBy"; otherwise the plain result is sent.
        reply[c.key()] = json::boolAt(count, "list") && !groupBy.empty() ? groups : result;
    }
    return reply;
}
