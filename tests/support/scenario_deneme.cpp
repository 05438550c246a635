// The institution's trial exams (sinav/deneme_sinavlari.php, and the LGS
// twin over the tables its route names in "exams" and "results"): the
// results of one of its own exams with the exam record, deleting an exam
// with its results, and the upload of a result PDF's text, which the
// scenario reads as one "Ad Soyad;sınıf;şube;puan;net" line per student. An
// exam with "uretilecek_sonuc" gets that many made-up results (the bench's
// exam). An LGS upload ("lgs" set) whose text holds no result line is
// refused with the reader's "debug" object; one whose text holds "HATA500"
// gets a 500.
#include "scenario_service.h"

#include "core/clock.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace {
// Takes the reply by value so that it can be completed here: success is set whatever the caller
// put there, while a message from the caller is kept and the general one fills in only when the
// key is absent.
FakeService::Reply denemeOk(Json reply)
{
    reply["success"] = true;
    if (!reply.contains("message"))
        reply["message"] = "İşlem başarılı";
    return FakeService::json(reply);
}

// The status becomes the HTTP status of the answer; the body carries just success false and the
// message.
FakeService::Reply denemeRefused(int status, const QString &message)
{
    return FakeService::json({{"success", false}, {"message", message.toStdString()}}, status);
}

// An exam of another institution or one marked "silindi" counts as not there, so reading and
// deleting both answer it with the same 404 as an unknown id.
bool ownExam(const Json &row, qint64 sinavId, qint64 kurumId)
{
    return json::intAt(row, "id") == sinavId && json::intAt(row, "kurum_id") == kurumId
           && !json::boolAt(row, "silindi");
}

// The row follows from the arguments alone, so asking for the same exam again gives the same
// results. For i = 9 the nets are 63 % 40 = 23, 99 % 40 = 19, 27 % 20 = 7 and 45 % 20 = 5,
// together 54, and the general exam's points are 150 + 54 * 3.5 = 339.
Json madeUpResult(qint64 sinavId, int i, bool lgs)
{
    static const char *const ad[] = {"Ali", "Ayşe", "Mehmet", "Zeynep", "Can", "Elif", "Emre", "İrem"};
    static const char *const soyad[] = {"Yılmaz", "Kaya", "Demir", "Şahin", "Çelik", "Öztürk"};
    const double turkce = (i * 7) % 40;
    const double mat = (i * 11) % 40;
    const double fen = (i * 3) % 20;
    const double sosyal = (i * 5) % 20;
    const double net = turkce + mat + fen + sosyal;
    const QString sube = QStringLiteral("12-%1").arg(QChar(u'A' + i % 4));
    // The 8 first names and 6 surnames repeat after 48 rows; the running number keeps the names
    // apart, as i = 0 gives "Ali Yılmaz 1" and i = 48 gives "Ali Yılmaz 49".
    const std::string adSoyad = QStringLiteral("%1 %2 %3")
                                    .arg(QString::fromUtf8(ad[i % 8]), QString::fromUtf8(soyad[(i / 8) % 6]))
                                    .arg(i + 1)
                                    .toStdString();
    // The LGS row leaves the social net out and scales the rest: i = 9 has 23 + 19 + 7 = 49, so
    // 200 + 49 * 3.2 = 356.8 points. Ids start at 100000 + sinavId * 10000, which keeps two exams
    // apart as long as each has at most 10,000 made-up rows.
    if (lgs)
        return Json{{"id", 100000 + sinavId * 10000 + i},
                    {"sinav_id", sinavId},
                    {"ad_soyad", adSoyad},
                    {"sinif", "8"},
                    {"sube", QStringLiteral("8-%1").arg(QChar(u'A' + i % 4)).toStdString()},
                    {"puan", 200.0 + (turkce + mat + fen) * 3.2},
                    {"toplam_net", (turkce + mat + fen) / 1.5},
                    {"turkce_net", turkce / 2},
                    {"turkce_dogru", qint64(turkce / 2)},
                    {"turkce_yanlis", 0},
                    {"matematik_net", mat / 2},
                    {"fen_net", fen},
                    {"siralama_sinif", i + 1},
                    {"siralama_kurum", i + 1}};
    return Json{{"id", 100000 + sinavId * 10000 + i},
                {"sinav_id", sinavId},
                {"ad_soyad", adSoyad},
                {"sinif", "12"},
                {"sube", sube.toStdString()},
                {"puan", 150.0 + net * 3.5},
                {"toplam_net", net},
                {"tyt_turkce_net", turkce},
                {"tyt_turkce_dogru", qint64(turkce)},
                {"tyt_turkce_yanlis", 0},
                {"tyt_mat_net", mat},
                {"tyt_mat_dogru", qint64(mat)},
                {"tyt_mat_yanlis", 0},
                {"tyt_fen_net", fen},
                {"tyt_sosyal_net", sosyal},
                {"siralama_sinif", i + 1},
                {"siralama_kurum", i + 1},
                {"siralama_genel", 100 + i}};
}
} // namespace

// One body serves both exam kinds: the spec picks the tables and the LGS behaviour, and op picks
// the action. Reading leaves the tables as they are, while "sil" and "yukle" change them only
// after their refusals are behind them.
FakeService::Reply ScenarioService::trialExam(const QString &op, const Json &spec, const Params &params)
{
    const qint64 kurumId = json::intAt(params, "kurum_id");
    const QString examTable = json::stringAt(spec, "exams", QStringLiteral("deneme_sinavlari"));
    const QString resultTable = json::stringAt(spec, "results", QStringLiteral("deneme_sonuclari"));
    const bool lgs = json::boolAt(spec, "lgs");
    if (op == u"sonuclar") {
        const qint64 sinavId = json::intAt(params, "sinav_id");
        const Json &exams = rows(examTable);
        const auto exam = std::find_if(exams.begin(), exams.end(), [&](const Json &r) {
            return ownExam(r, sinavId, kurumId);
        });
        if (exam == exams.end())
            return denemeRefused(404, QStringLiteral("Sınav bulunamadı"));
        // Stored rows are copied and the made-up ones are added to the copy, so generated results
        // do not enter the table and a later "sil" has nothing of them to remove.
        std::vector<Json> out;
        for (const Json &r : rows(resultTable)) {
            if (json::intAt(r, "sinav_id") == sinavId)
                out.push_back(r);
        }
        const qint64 madeUp = json::intAt(*exam, "uretilecek_sonuc");
        for (int i = 0; i < madeUp; ++i)
            out.push_back(madeUpResult(sinavId, i, lgs));
        // Highest points first. The sort is stable, so students with equal points stay in stored
        // order, with made-up rows after stored ones.
        std::stable_sort(out.begin(), out.end(), [](const Json &a, const Json &b) {
            return json::doubleAt(a, "puan") > json::doubleAt(b, "puan");
        });
        return denemeOk({{"sinav", *exam}, {"data", out}});
    }
    if (op == u"sil") {
        const qint64 sinavId = json::intAt(params, "sinav_id");
        Json &exams = rows(examTable);
        // The size before the erase tells whether an exam matched; remove_if itself does not
        // report it.
        const auto before = exams.size();
        exams.erase(std::remove_if(exams.begin(), exams.end(),
                                   [&](const Json &r) { return ownExam(r, sinavId, kurumId); }),
                    exams.end());
        if (before == exams.size())
            return denemeRefused(404, QStringLiteral("Sınav bulunamadı"));
        // Results are matched by exam id alone. That is enough because the institution was checked
        // on the exam above; moving this before the 404 would let one institution's request delete
        // another's results.
        Json &results = rows(resultTable);
        results.erase(std::remove_if(results.begin(), results.end(),
                                     [&](const Json &r) { return json::intAt(r, "sinav_id") == sinavId; }),
                      results.end());
        return denemeOk({{"message", "Sınav silindi"}});
    }
    if (op == u"yukle") {
        if (kurumId <= 0)
            return denemeRefused(400, QStringLiteral("kurum_id gerekli"));
        const QString text = json::stringAt(params, "pdf_text");
        // With MultilineOption ^ and $ match at each line, so headings and other text between the
        // results are passed over. Name, points and net must be filled, class and branch may be
        // empty: "Ali Kaya;12;;350,5;80.25" is a result without a branch.
        static const QRegularExpression line(
            QStringLiteral("^\\s*([^;\\n]+);([^;\\n]*);([^;\\n]*);([0-9.,]+);([0-9.,]+)\\s*$"),
            QRegularExpression::MultilineOption);
        std::vector<Json> parsed;
        QString firstLine;
        // Keeps the first line that is neither blank nor holds a semicolon, as the exam's name in
        // case the request brings none.
        for (const QString &l : text.split(u'\n')) {
            if (firstLine.isEmpty() && !l.trimmed().isEmpty() && !l.contains(u';'))
                firstLine = l.trimmed();
        }
        // Both ids are settled before anything is stored. The result rows reach their table only
        // at the end, so the first id is asked for once and counted on in the loop.
        const qint64 sinavId = nextId(examTable);
        qint64 resultId = nextId(resultTable);
        auto it = line.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            parsed.push_back({{"id", resultId++},
                              {"sinav_id", sinavId},
                              {"ad_soyad", m.captured(1).trimmed().toStdString()},
                              {"sinif", m.captured(2).trimmed().toStdString()},
                              {"sube", m.captured(3).trimmed().toStdString()},
                              {"puan", m.captured(4).replace(u',', u'.').toDouble()},
                              {"toplam_net", m.captured(5).replace(u',', u'.').toDouble()}});
        }
        // Tested before the empty check and before any row is stored, so the marker wins even over
        // a text with good result lines, and the tables stay as they were.
        if (lgs && text.contains(QStringLiteral("HATA500")))
            return FakeService::json({{"success", false}, {"message", ""}}, 500);
        if (parsed.empty() && lgs) {
            Json sample = Json::array();
            // At most the first 30 lines go back, blank ones included, as the reader saw them.
            for (const QString &l : text.split(u'\n').mid(0, 30))
                sample.push_back(l.toStdString());
            return FakeService::json({{"success", false},
                                      {"message", "Öğrenci satırı bulunamadı"},
                                      {"data",
                                       {{"debug",
                                         {{"sube_anchor", "ŞUBE:"},
                                          {"freq_top5", Json::array({"Sayfa", "Toplam"})},
                                          {"ornek_satirlar", sample}}}}}},
                                     422);
        }
        if (parsed.empty())
            return denemeRefused(422, QStringLiteral("PDF içeriğinde öğrenci sonucu bulunamadı"));
        // The name comes from the request, else from the heading line found above, else from a
        // fixed text; a name of blanks alone counts as missing.
        QString name = json::stringAt(params, "sinav_adi").trimmed();
        if (name.isEmpty())
            name = firstLine.isEmpty() ? QStringLiteral("Deneme Sınavı") : firstLine;
        const QString address = json::stringAt(params, "pdf_adresi");
        // Collects each branch name once, leaving empty ones out, so rows in A, A and B count as
        // two branches. It has to run before the rows are moved into the table.
        QStringList branches;
        for (const Json &r : parsed) {
            const QString s = json::stringAt(r, "sube");
            if (!s.isEmpty() && !branches.contains(s))
                branches.append(s);
        }
        const QString today = Clock::now().date().toString(QStringLiteral("yyyy-MM-dd"));
        // The file name is what follows the last slash. Without a slash lastIndexOf gives -1 and
        // mid(0) keeps the whole address.
        Json exam{{"id", sinavId},
                  {"kurum_id", kurumId},
                  {"sinav_adi", name.toStdString()},
                  {"sinav_turu", lgs ? "LGS" : "TYT"},
                  {"puan_turu", lgs ? "LGS" : "TYT"},
                  {"sinav_tarihi", today.toStdString()},
                  {"toplam_katilimci", qint64(parsed.size())},
                  {"pdf_dosya", address.mid(address.lastIndexOf(u'/') + 1).toStdString()},
                  {"created_at", today.toStdString()}};
        // The first change to the tables: the refusals all lie above, so a refused upload leaves
        // no exam without results.
        rows(examTable).push_back(exam);
        Json &results = rows(resultTable);
        for (Json &r : parsed)
            results.push_back(std::move(r));
        // The rows have been moved out of parsed, but the vector keeps its size, so the count
        // still holds.
        const qint64 n = qint64(parsed.size());
        // New and known students are not looked up; the count is just split in two. Taking n - n /
        // 2 for the second half keeps the sum right for odd counts: 5 gives 2 and 3.
        return denemeOk({{"message", "Sonuçlar yüklendi"},
                         {"data",
                          {{"sinav_id", sinavId},
                           {"sinav_adi", name.toStdString()},
                           {"toplam_ogrenci", n},
                           {"yeni_ogrenci", n / 2},
                           {"mevcut_ogrenci", n - n / 2},
                           {"sube_olusturulan", qint64(branches.size())},
                           {"sinif_olusturulan", 0},
                           {"puan_turu", "TYT"},
                           {"sinav_tarihi", today.toStdString()},
                           {"katilim", {{"genel", n}}}}}});
    }
    return denemeRefused(400, QStringLiteral("Bilinmeyen deneme sınavı işlemi"));
}

// Stored result PDFs below the API's uploads/: a file uploaded in this run,
// else one of scenarios/uploads/; a path that leaves that folder is not found.
std::optional<FakeService::Reply> ScenarioService::storedFile(const QString &rest) const
{
    // Uploads are keyed by their full path, so the prefix is put back before the lookup. They come
    // first and hide a scenario file of the same name.
    const auto uploaded = m_uploads.constFind(QStringLiteral("/nuvela/uploads/") + rest);
    if (uploaded != m_uploads.cend())
        return FakeService::Reply{200, {{"Content-Type", uploaded->contentType}}, uploaded->body};
    // Refuses two dots anywhere, even inside a name such as "a..b.pdf", and backslashes, which
    // Windows takes as separators.
    if (rest.contains(QStringLiteral("..")) || rest.contains(u'\\'))
        return std::nullopt;
    QFile file(QDir(m_folder).filePath(QStringLiteral("uploads/") + rest));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray body = file.readAll();
    // The type is told from the first bytes, not from the file's extension; whatever is neither
    // PDF nor PNG goes out as a page.
    const QByteArray type = body.startsWith("%PDF-")           ? "application/pdf"
                            : body.startsWith("\x89PNG\r\n\x1a\n") ? "image/png"
                                                                   : "text/html";
    return FakeService::Reply{200, {{"Content-Type", type}}, body};
}
