#include "scenario_service.h"

// The public directory of provinces and districts as the scenario plays it,
// below "/konum": "/sehirler/2" lists the provinces, "/ilceler/<SehirID>"
// the districts of one (konum.json); both answer a bare list.
FakeService::Reply ScenarioService::locationDirectory(const QString &path) const
{
    const auto table = [this](const char *name) {
        return json::member(m_tables, name);
    };
    if (path == QLatin1String("/sehirler/2"))
        return FakeService::json(table("konum_sehirleri"));
    if (path.startsWith(QLatin1String("/ilceler/"))) {
        const QString id = path.mid(9);
        Json found = Json::array();
        for (const Json &row : table("konum_ilceleri")) {
            if (json::stringAt(row, "SehirID") == id) {
                Json out = row;
                out.erase("SehirID");
                found.push_back(out);
            }
        }
        return FakeService::json(found);
    }
    return FakeService::json(Json{{"error", "bulunamadı"}}, 404);
}
