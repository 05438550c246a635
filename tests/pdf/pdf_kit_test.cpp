/*
 * Generates small PDFs with the kit's classes and checks the finished bytes, not the drawing
 * calls, so what counts is what a reader of the file gets. The drawing tests fill a document in
 * the callback of PdfDocument::render, then read the result back through PdfText or QPdfDocument
 * and compare texts, page sizes, font names or letter positions. Where extracted text cannot tell,
 * the raw streams are searched or a page is rendered to an image. The font tests depend on the
 * process-wide variable NUVELA_ASSETS_DIR, which a scope object changes and puts back. The
 * remaining tests cover the memory a font takes and the naming of saved files.
 */
#include "support/test_main.h"

#include "pdf_text.h"
#include "services/pdf/pdf_bar_chart.h"
#include "services/pdf/pdf_document.h"
#include "services/pdf/pdf_error.h"
#include "services/pdf/pdf_file.h"
#include "services/pdf/pdf_fonts.h"
#include "services/pdf/pdf_metadata.h"
#include "services/pdf/pdf_table.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Face = PdfFonts::Face;

// The text objects ("BT" ... "ET") of a PDF's compressed content streams.
int textObjects(const QByteArray &pdf)
{
    // Walks from one stream to the next without parsing PDF objects. A stream that does not
    // inflate gives an empty array and adds nothing, and a stream that selects no font (" Tf") is
    // passed over.
    int count = 0;
    qsizetype from = 0;
    while (true) {
        const qsizetype start = pdf.indexOf("stream", from);
        if (start < 0)
            break;
        // The keyword is six bytes long, and the line end after it, CR LF or a bare LF, is not
        // part of the data. Left in, it would stand where the zlib header is expected and the
        // stream would not inflate.
        qsizetype body = start + 6;
        if (pdf.mid(body, 2) == "\r\n")
            body += 2;
        else if (pdf.mid(body, 1) == "\n")
            body += 1;
        const qsizetype end = pdf.indexOf("endstream", body);
        if (end < 0)
            break;
        // qUncompress wants the inflated size in front: a hint it grows past.
        QByteArray framed("\x00\x01\x00\x00", 4);
        // framed starts with the bytes 00 01 00 00, which qUncompress reads as a big-endian size
        // of 65536. The explicit length 4 in its constructor is needed because the literal begins
        // with a zero byte and would otherwise count as empty.
        framed += pdf.mid(body, end - body);
        const QByteArray content = qUncompress(framed);
        if (content.contains(" Tf"))
            count += int(content.count("\nBT\n"));
        // 9 is the length of "endstream". Resuming at end itself would match the "stream" inside
        // that word and take the end of one stream for the start of the next.
        from = end + 9;
    }
    return count;
}

// Points NUVELA_ASSETS_DIR elsewhere for one scope.
class AssetsDirOverride
{
public:
    // The old value is read in the initializer list, before the body overwrites it. The variable
    // belongs to the whole process, so nested overrides have to end in reverse order, which scopes
    // guarantee.
    explicit AssetsDirOverride(const QString &dir)
        : m_old(qgetenv("NUVELA_ASSETS_DIR"))
    {
        qputenv("NUVELA_ASSETS_DIR", dir.toUtf8());
    }
    ~AssetsDirOverride() { qputenv("NUVELA_ASSETS_DIR", m_old); }

private:
    QByteArray m_old;
};

// The process's anonymous resident memory (not mapped from files), in KiB.
qint64 anonymousKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // A line looks like "RssAnon:    5120 kB". Dropping the 8 characters of the label and
        // trimming leaves "5120 kB", whose first part becomes 5120.
        if (line.startsWith("RssAnon:"))
            return line.mid(8).trimmed().split(' ').value(0).toLongLong();
    }
    // -1 means "not known": the status file has no such line, or, above, it could not be opened.
    return -1;
}

// A footer "Sayfa n / m", 20 points high.
void setPageFooter(PdfDocument &doc, const QFont &font)
{
    // The font is captured by value, so the callback does not depend on the caller's reference.
    // The numbers are asked for when the callback runs, not when it is registered, so each page
    // gets its own n. Both callers register the footer before they add the first page.
    doc.setFooter(20, [font](PdfDocument &d, const QRectF &area) {
        PdfDraw::text(d.painter(),
                      area,
                      QStringLiteral("Sayfa %1 / %2").arg(d.pageNumber()).arg(d.pageCount()),
                      font,
                      Qt::black,
                      Qt::AlignRight | Qt::AlignBottom);
    });
}

// A document of `rows` table rows with a footer "Sayfa n / m".
QByteArray tableDocument(int rows)
{
    // The callback captures these fonts and the row count by reference. That works because render
    // returns the finished bytes, so the callback has run before the locals go away.
    const QFont regular = PdfFonts::font(Face::robotoRegular, 9);
    const QFont bold = PdfFonts::font(Face::robotoBold, 9);
    return PdfDocument::render(
        {QStringLiteral("Çizelge Şablonu"),
         QStringLiteral("Nuvela"),
         QStringLiteral("Deneme"),
         QStringLiteral("Nuvela Eğitim")},
        [&](PdfDocument &doc) {
            setPageFooter(doc, regular);
            doc.addPage({});
            // Two values for two columns, so the header and each row carry two cells. Rows count
            // from 1 and show their number in both cells, for example "Satır7 çğıöşü" and "7",
            // which lets a test look for a certain row in the extracted text.
            PdfTable table({3, 1});
            table.addHeaderRow({PdfCell::text(QStringLiteral("ÖĞRENCİ ADI"), bold, Qt::white),
                                PdfCell::text(QStringLiteral("NET"), bold, Qt::white)},
                               QColor(0x15, 0x65, 0xC0));
            for (int i = 1; i <= rows; ++i)
                table.addRow(
                    {PdfCell::text(QStringLiteral("Satır%1 çğıöşü").arg(i), regular, Qt::black),
                     PdfCell::text(QString::number(i), regular, Qt::black)});
            table.draw(doc);
        },
        true);
}

} // namespace

// Each private slot is a test, and the slots run in the order in which they stand. A slot ending
// in _data fills the rows for the slot of the same name without that ending.
class PdfKitTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Headers of narrow columns are set smaller, never split inside a word.
    void narrowHeadersKeepTheirWords()
    {
        const QFont bold = PdfFonts::font(Face::robotoBold, 8.5);
        const QFont regular = PdfFonts::font(Face::robotoRegular, 8);
        // The education plan's goal table.
        const QStringList heads{QStringLiteral("Uzun Dönemli Amaç"),
                                QStringLiteral("Kısa Dönemli Amaç"),
                                QStringLiteral("Ölçüt"),
                                QStringLiteral("Öğretim Yöntem ve Teknikleri"),
                                QStringLiteral("Kullanılacak Materyaller"),
                                QStringLiteral("Başlama / Bitiş"),
                                QStringLiteral("Değerlendirme Yöntem ve Teknikleri"),
                                QStringLiteral("Değerlendirme Tarihleri"),
                                QStringLiteral("Performans (+/-)")};
        const QByteArray pdf = PdfDocument::render(
            {QStringLiteral("Plan"),
             QStringLiteral("Nuvela"),
             QStringLiteral("Plan"),
             QStringLiteral("Nuvela")},
            [&](PdfDocument &doc) {
                doc.addPage({});
                // Nine widths for the nine heads, in the same order. The column of "Değerlendirme
                // Tarihleri" has 1.3 of a sum of 15.8, about 8 %, so a long word meets a narrow
                // cell.
                PdfTable table({2.5, 2.7, 1.0, 2.2, 1.7, 1.4, 1.7, 1.3, 1.3});
                QList<PdfCell> header;
                QList<PdfCell> row;
                for (const QString &head : heads) {
                    header << PdfCell::text(head, bold, Qt::black, Qt::AlignCenter);
                    row << PdfCell::text(QStringLiteral("x"), regular, Qt::black);
                }
                table.addHeaderRow(header, QColor(0xE3, 0xF2, 0xFD));
                table.addRow(row);
                table.draw(doc);
            },
            true);
        // Each letter of a word stands on the word's first line.
        QBuffer buffer;
        // setData has no effect on an open QBuffer, so it comes before open. The buffer is
        // declared ahead of the document that reads from it and is therefore destroyed after it.
        buffer.setData(pdf);
        buffer.open(QIODevice::ReadOnly);
        QPdfDocument document;
        document.load(&buffer);
        const QString all = document.getAllText(0).text();
        // Words are searched with white space removed, because the extractor may put a break
        // between letters, but letter positions are asked for by index in the full text. For "Ku
        // l" compact is "Kul" and at is 0, 1, 3, so the third letter is looked up at index 3.
        QString compact;
        QList<int> at; // index in `all` of each letter of `compact`
        for (int i = 0; i < all.size(); ++i) {
            if (!all.at(i).isSpace()) {
                compact += all.at(i);
                at << i;
            }
        }
        for (const QString &word : {QStringLiteral("Kullanılacak"),
                                    QStringLiteral("Değerlendirme"),
                                    QStringLiteral("Materyaller")}) {
            const qsizetype start = compact.indexOf(word);
            // A word missing from the page fails here, before the index -1 could be used on the
            // list.
            QVERIFY2(start >= 0, qPrintable(word));
            const QRectF first
                = document.getSelectionAtIndex(0, at.at(start), 1).boundingRectangle();
            for (qsizetype k = start; k < start + word.size(); ++k) {
                const QRectF letter
                    = document.getSelectionAtIndex(0, at.at(k), 1).boundingRectangle();
                // Letters on one line have their centres at nearly the same height, while a letter
                // moved to the next line lies about a whole line lower. Half the height of the
                // first letter's box separates the two cases. The message names the word and the
                // letter that left its line.
                QVERIFY2(std::abs(letter.center().y() - first.center().y()) < first.height() / 2,
                         qPrintable(word + QStringLiteral(": ") + word.at(k - start)));
            }
        }
    }

    void tableFlowsWithRepeatedHeaderAndPageTotals()
    {
        // 120 rows fill at least three pages, which the checks on the repeated header and on the
        // page total need.
        const QByteArray pdf = tableDocument(120);
        const PdfText text = PdfText::read(pdf);
        QVERIFY(text.pages.size() >= 3);
        // The white header text stands over the header's blue, not under it.
        QBuffer buffer;
        buffer.setData(pdf);
        buffer.open(QIODevice::ReadOnly);
        QPdfDocument document;
        document.load(&buffer);
        // At 595 by 842 pixels an A4 page has about one pixel per point, so the ranges scanned
        // below can be read as points from the top left corner.
        const QImage page = document.render(0, QSize(595, 842));
        // The header's fill has red 21 and blue 192, white text has both near 255. A hit is a
        // pixel with red and blue above 220 whose upper neighbour has red below 120, that is,
        // white directly below the fill colour. White with white above it does not count, and
        // neither does the fill itself.
        bool whiteOnBlue = false;
        for (int y = 31; y < 48 && !whiteOnBlue; ++y)
            for (int x = 34; x < 200 && !whiteOnBlue; ++x)
                whiteOnBlue = qRed(page.pixel(x, y)) > 220 && qBlue(page.pixel(x, y)) > 220
                              && qRed(page.pixel(x, y - 1)) < 120;
        QVERIFY(whiteOnBlue);
        // The total is counted in the finished file and expected in each footer, so page 1 must
        // already name a number that is known only once the last row has been placed.
        const int total = int(text.pages.size());
        for (int page = 0; page < total; ++page) {
            // The footer is expected first in the extracted text although it stands at the bottom
            // of the page. That is why the last row can be the very end of the last page's text in
            // the check further down.
            const QString compact = text.compact(page);
            QVERIFY(compact.startsWith(
                QStringLiteral("Sayfa%1/%2ÖĞRENCİADINET").arg(page + 1).arg(total)));
        }
        // Every row once, Turkish letters as text.
        QVERIFY(text.compact(0).contains(QStringLiteral("Satır1çğıöşü1Satır2çğıöşü2")));
        QVERIFY(!text.compact(0).contains(QStringLiteral("Satır120")));
        QVERIFY(text.compact(total - 1).endsWith(QStringLiteral("Satır120çğıöşü120")));
        QCOMPARE(text.title, QStringLiteral("Çizelge Şablonu"));
        QCOMPARE(text.author, QStringLiteral("Nuvela"));
        QCOMPARE(text.subject, QStringLiteral("Deneme"));
        QCOMPARE(text.creator, QStringLiteral("Nuvela Eğitim"));
    }

    // A row taller than a page is split between lines: every sentence is
    // printed once, in order, under the repeated header, above the footer.
    void tallRowSplitsAcrossPages()
    {
        const QFont regular = PdfFonts::font(Face::robotoRegular, 9);
        const QFont bold = PdfFonts::font(Face::robotoBold, 9);
        QString note;
        // Numbered sentences let a failure name the one that was lost, doubled or moved. 160 of
        // them in one of two equal columns need more height than a single page offers.
        for (int i = 1; i <= 160; ++i)
            note += QStringLiteral("Cümle%1 ilaç alerjisi var, dikkat edilmeli. ").arg(i);
        double lowestText = 0;
        double flowBottom = 0;
        const QByteArray pdf = PdfDocument::render(
            {},
            [&](PdfDocument &doc) {
                setPageFooter(doc, regular);
                doc.addPage({});
                // Read while a page exists and kept outside the callback, to be compared with the
                // end of the table after rendering.
                flowBottom = doc.flowRect().bottom();
                doc.advance(300); // the row starts low on the first page
                PdfTable table({1, 1});
                table.addHeaderRow({PdfCell::text(QStringLiteral("AD"), bold, Qt::white),
                                    PdfCell::text(QStringLiteral("SAĞLIK NOTU"), bold, Qt::white)},
                                   QColor(0x15, 0x65, 0xC0));
                table.addRow({PdfCell::text(QStringLiteral("Ayşe"), regular, Qt::black),
                              PdfCell::text(note, regular, Qt::black)});
                // A short row after the tall one shows that drawing goes on correctly below the
                // last part of a split row.
                table.addRow({PdfCell::text(QStringLiteral("Son"), regular, Qt::black),
                              PdfCell::text(QStringLiteral("satır"), regular, Qt::black)});
                table.draw(doc);
                lowestText = doc.y();
            },
            true);
        const PdfText text = PdfText::read(pdf);
        const int total = int(text.pages.size());
        QVERIFY(total >= 3);
        // Collects what follows the footer and the repeated header on each page, so a sentence
        // divided by a page break becomes whole again.
        QString all;
        for (int page = 0; page < total; ++page) {
            const QString compact = text.compact(page);
            const QString head = QStringLiteral("Sayfa%1/%2ADSAĞLIKNOTU").arg(page + 1).arg(total);
            QVERIFY2(compact.startsWith(head), qPrintable(compact.left(60)));
            all += compact.mid(head.size());
        }
        // The name in the first column is extracted among the lines of the note beside it and
        // could stand in the middle of a sentence.
        all.remove(QStringLiteral("Ayşe"));
        qsizetype at = 0;
        for (int i = 1; i <= 160; ++i) {
            const QString sentence
                = QStringLiteral("Cümle%1ilaçalerjisivar,dikkatedilmeli.").arg(i);
            // Searching from the end of the previous hit enforces the order, and the count over
            // all pages rules out a sentence printed twice. "Cümle1ilaç" does not occur inside
            // "Cümle11ilaç", so a low number is not counted in a higher one.
            const qsizetype found = all.indexOf(sentence, at);
            QVERIFY2(found >= 0, qPrintable(sentence));
            QCOMPARE(all.count(sentence), 1);
            at = found + sentence.size();
        }
        QVERIFY(all.endsWith(QStringLiteral("Sonsatır")));
        // After the table is drawn, doc.y() is where its last row ends. It must not lie below the
        // flow area, where the footer's space begins.
        QVERIFY(lowestText <= flowBottom);
    }

    // One-line text shrinks to fit, then ends with "…"; nothing is cut unmarked.
    void oneLineTextShrinksThenEndsWithEllipsis()
    {
        const QString name = QStringLiteral("MUHAMMED ABDURRAHMAN KARAGÖZOĞLU YILDIRIMHANOĞLU");
        QFont used;
        const QByteArray pdf = PdfDocument::render({}, [&](PdfDocument &doc) {
            doc.addPage({});
            QPainter &p = doc.painter();
            const QFont big = PdfFonts::font(Face::robotoBold, 32);
            // 300 points hold the whole name once it is set smaller than 32. The font that was
            // finally chosen is returned and checked after rendering.
            used = PdfDraw::fittedLine(
                p, QRectF(30, 30, 300, 40), name, big, Qt::black, Qt::AlignCenter, 6);
            // 60 points are too few for the name even at the lower limit of 6, so here the text
            // has to be cut and marked.
            PdfDraw::fittedLine(p, QRectF(30, 100, 60, 40), name, big, Qt::black, Qt::AlignLeft, 6);
            PdfDraw::text(p,
                          QRectF(30, 200, 150, 20),
                          QStringLiteral("Birinci ikinci üçüncü dördüncü beşinci"),
                          PdfFonts::font(Face::robotoRegular, 12),
                          Qt::black,
                          Qt::AlignLeft,
                          1);
        });
        // A size below 32 proves that the name was shrunk at all; 6 is the limit passed to the
        // call.
        QVERIFY(used.pointSizeF() < 32 && used.pointSizeF() >= 6);
        const QStringList lines = PdfText::read(pdf).pages.value(0).split(
            QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts);
        // One line for each of the three calls. QCOMPARE leaves the function on a mismatch, and
        // the indexing below relies on that.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0].trimmed(), name);
        QVERIFY2(lines[1].trimmed().startsWith(QStringLiteral("MUHAM"))
                     && lines[1].trimmed().endsWith(u'…'),
                 qPrintable(lines[1]));
        QVERIFY2(lines[2].trimmed().startsWith(QStringLiteral("Birinci"))
                     && lines[2].trimmed().endsWith(u'…'),
                 qPrintable(lines[2]));
    }

    void pagesAreA4InBothOrientations()
    {
        const QByteArray pdf = PdfDocument::render({QStringLiteral("Yön")}, [](PdfDocument &doc) {
            doc.addPage({});
            // The second page is A4 turned, with margins of 20 points: left and right take 40 from
            // the width, so 842 leaves 802 for the flow area.
            doc.addPage({QPageLayout::Landscape, {20, 20, 20, 20}, true});
            const QRectF flow = doc.flowRect();
            // In a callback QCOMPARE returns from the callback only. A mismatch is still recorded
            // as a failure, but the lines after render run as well.
            QCOMPARE(flow.width(), doc.pageRect().width() - 40);
        });
        const PdfText text = PdfText::read(pdf);
        QCOMPARE(text.pageSizes.size(), 2);
        // A4 is 210 by 297 mm, about 595.28 by 841.89 points, hence the rounding.
        QCOMPARE(qRound(text.pageSizes[0].width()), 595);
        QCOMPARE(qRound(text.pageSizes[0].height()), 842);
        QCOMPARE(qRound(text.pageSizes[1].width()), 842);
        QCOMPARE(qRound(text.pageSizes[1].height()), 595);
        // Only a title was passed in, so no default creator may show up in the file.
        QVERIFY(text.creator.isEmpty());
    }

    // The information is appended to the file as written; a file updated
    // before is rewritten whole. Either way every field reads back and the
    // pages stay.
    void informationReadsBack_data()
    {
        QTest::addColumn<PdfDocumentInfo>("info");
        QTest::addColumn<bool>("updatedBefore");
        QTest::addColumn<bool>("appended");
        // Parentheses delimit strings in PDF and the backslash escapes, so the title holds both
        // and the subject has parentheses that do not balance. The creator is empty while the test
        // writes its file with "Nuvela", so the old value has to disappear.
        const PdfDocumentInfo turkish{QStringLiteral("Rapor (1) \\ Şubat"),
                                      QStringLiteral("Ayşe Işık (öğretmen)"),
                                      QStringLiteral("Çalışma) programı("),
                                      {}};
        QTest::newRow("as written") << turkish << false << true;
        QTest::newRow("updated before") << turkish << true << false;
        QTest::newRow("creator kept") << PdfDocumentInfo{QStringLiteral("Başlık"),
                                                         {},
                                                         QStringLiteral("Konu"),
                                                         QStringLiteral("Nuvela")}
                                      << false << true;
    }

    void informationReadsBack()
    {
        QFETCH(PdfDocumentInfo, info);
        QFETCH(bool, updatedBefore);
        QFETCH(bool, appended);
        // As QPdfWriter writes it: only title and creator asked for.
        const QByteArray plain = PdfDocument::render({info.title, {}, {}, QStringLiteral("Nuvela")},
                                                     [](PdfDocument &doc) {
                                                         doc.addPage({});
                                                         doc.addPage({});
                                                     });
        // For "updated before" a first update sets the author to "Eski". The second one must
        // replace it, since the author read back has to equal info.author.
        const QByteArray before
            = updatedBefore
                  ? PdfMetadata::apply(plain, {info.title, QStringLiteral("Eski"), {}, {}})
                  : plain;
        const QByteArray pdf = PdfMetadata::apply(before, info);
        // Appending leaves the earlier bytes untouched at the front, which startsWith detects. The
        // flag is compared in both directions, so an append where a rewrite is expected fails too.
        QCOMPARE(pdf.startsWith(before), appended);
        const PdfText text = PdfText::read(pdf);
        QCOMPARE(text.pages.size(), 2);
        QCOMPARE(text.title, info.title);
        QCOMPARE(text.author, info.author);
        QCOMPARE(text.subject, info.subject);
        QCOMPARE(text.creator, info.creator);
    }

    void chartAndBoxesDrawTheirTexts()
    {
        const QByteArray pdf = PdfDocument::render({}, [](PdfDocument &doc) {
            doc.addPage({});
            QPainter &p = doc.painter();
            PdfDraw::box(p,
                         QRectF(30, 30, 200, 40),
                         {QColor(0x1A, 0x23, 0x7E), {}, 0, PdfDraw::Corners::bottom(12)});
            PdfBarChart::Style style;
            style.valueFont = PdfFonts::font(Face::robotoBold, 9);
            style.labelFont = PdfFonts::font(Face::robotoRegular, 6);
            style.labelWidth = 50;
            // Value and caption of a bar are passed separately: the first bar has the value 180
            // and the caption "100", and only its label is looked for in the text below.
            PdfBarChart::draw(
                p,
                QRectF(30, 100, 500, 240),
                {{{{180, Qt::green}}, QStringLiteral("100"), Qt::green, QStringLiteral("Coğrafya")},
                 {{{2, Qt::red}}, QStringLiteral("0"), Qt::red, QStringLiteral("Türkçe")}},
                style);
            // Three spans in two fonts have to read back as one sentence, with the space after
            // "Sayın" and the comma after the name kept at the borders of the spans.
            PdfDraw::paragraph(
                p,
                QRectF(30, 400, 300, 100),
                {{QStringLiteral("Sayın "), PdfFonts::font(Face::robotoRegular, 10), Qt::black},
                 {QStringLiteral("Işıl"), PdfFonts::font(Face::robotoBold, 10), Qt::black},
                 {QStringLiteral(", hoş geldiniz."),
                  PdfFonts::font(Face::robotoRegular, 10),
                  Qt::black}});
        });
        const PdfText text = PdfText::read(pdf);
        QVERIFY(text.pages[0].contains(QStringLiteral("Coğrafya")));
        QVERIFY(text.pages[0].contains(QStringLiteral("Sayın Işıl, hoş geldiniz.")));
    }

    // Each face sets its text once, in its own file, at the small sizes the
    // reports use: a synthetic bold drawn over a bold face copies out as
    // doubled letters ("HHeeddeeff").
    void smallTextReadsBackOnce_data()
    {
        // QFETCH finds the columns by these names, so a column renamed here has to be renamed in
        // the test slot as well.
        QTest::addColumn<Face>("face");
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("fontName");
        QTest::newRow("inter bold 7") << Face::interBold << 7.0 << QStringLiteral("Inter-Bold");
        QTest::newRow("inter bold 5.5") << Face::interBold << 5.5 << QStringLiteral("Inter-Bold");
        QTest::newRow("inter semibold 6")
            << Face::interSemiBold << 6.0 << QStringLiteral("Inter-SemiBold");
        QTest::newRow("inter regular 7")
            << Face::interRegular << 7.0 << QStringLiteral("Inter-Regular");
        QTest::newRow("roboto bold 7") << Face::robotoBold << 7.0 << QStringLiteral("Roboto-Bold");
        QTest::newRow("roboto medium 7")
            << Face::robotoMedium << 7.0 << QStringLiteral("Roboto-Medium");
        QTest::newRow("noto bold 7") << Face::notoBold << 7.0 << QStringLiteral("NotoSans-Bold");
    }
    void smallTextReadsBackOnce()
    {
        QFETCH(Face, face);
        QFETCH(double, points);
        QFETCH(QString, fontName);
        const QString label = QStringLiteral("DERS DAĞILIMI Hedef 10 soru");
        const QByteArray pdf = PdfDocument::render({}, [&](PdfDocument &doc) {
            doc.addPage({});
            PdfDraw::text(doc.painter(),
                          QRectF(30, 30, 400, 20),
                          label,
                          PdfFonts::font(face, points),
                          Qt::black,
                          Qt::AlignLeft,
                          1);
        });
        const PdfText text = PdfText::read(pdf);
        QCOMPARE(text.pages.value(0).trimmed(), label);
        // Exactly one name means that no glyph, the "Ğ" included, was taken from a substitute
        // font, and that the bold text was set in the bold file itself.
        QCOMPARE(text.fonts, QStringList{fontName});
        // One text object: an emboldened face is drawn a second time.
        QCOMPARE(textObjects(pdf), 1);
    }

    void missingFontIsAnError()
    {
        // The directory is declared before the override, so on leaving the variable is restored
        // first and the directory deleted after.
        QTemporaryDir empty;
        AssetsDirOverride assets(empty.path());
        // An earlier slot has already used this face from the real assets folder. It has to fail
        // here all the same, so a loaded face must be tied to the folder it came from.
        QVERIFY_THROWS_EXCEPTION(PdfError, PdfFonts::font(Face::robotoBold, 10));
        try {
            // Written with try and catch because the message is checked as well: it has to name
            // the file that could not be loaded.
            PdfFonts::require({Face::robotoRegular});
            QFAIL("no error");
        } catch (const PdfError &e) {
            QVERIFY(e.message().startsWith(QStringLiteral("Yazı tipi yüklenemedi: ")));
            QVERIFY(e.message().contains(QStringLiteral("fonts/Roboto-Regular.ttf")));
        }
    }

    void fontIsReadOncePerFile()
    {
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath(QStringLiteral("fonts")));
        const QString copy = dir.filePath(QStringLiteral("fonts/NotoSans-Bold.ttf"));
        // The source path comes from the variable while it still names the real assets folder, so
        // the copy has to be made before the override below.
        QVERIFY(QFile::copy(QDir(qEnvironmentVariable("NUVELA_ASSETS_DIR"))
                                .filePath(QStringLiteral("fonts/NotoSans-Bold.ttf")),
                            copy));
        AssetsDirOverride assets(dir.path());
        PdfFonts::require({Face::notoBold});
        // With the file gone, the next call can only be served from what require has kept.
        QVERIFY(QFile::remove(copy));
        const QFont font = PdfFonts::font(Face::notoBold, 12);
        QCOMPARE(font.pointSizeF(), 12.0);
        QCOMPARE(font.styleName(), QStringLiteral("Bold"));
    }

    // A face is mapped from its file, not copied into the process: the
    // emoji face (11 MB, used by no other test here) adds far less than its
    // size to the process's own memory.
    void fontIsMappedNotCopied()
    {
        const QString file = QStringLiteral("fonts/NotoColorEmoji.ttf");
        const qint64 size = QFileInfo(QDir(qEnvironmentVariable("NUVELA_ASSETS_DIR")).filePath(file)).size();
        // QFileInfo gives size 0 for a missing file, so an absent font fails here. A large file is
        // also needed for a quarter of its size to stand clear of the ordinary growth of the heap.
        QVERIFY(size > 8'000'000);
        // Anonymous memory leaves out pages backed by a file. A mapped font therefore hardly
        // shows, while a copy in memory would add about its full size.
        const qint64 before = anonymousKiB();
        QCOMPARE(PdfFonts::family(QStringLiteral("assets/") + file), QStringLiteral("Noto Color Emoji"));
        // KiB are turned into bytes to match size. For 11 MB the limit is about 2.75 MB.
        const qint64 grown = (anonymousKiB() - before) * 1024;
        QVERIFY2(grown < size / 4, qPrintable(QString::number(grown)));
    }

    void savingCountsUpTakenNames()
    {
        QTemporaryDir dir;
        // The folder is not created here, so the first save has to make it.
        const QString folder = dir.filePath(QStringLiteral("indirilenler"));
        QCOMPARE(PdfFile::saveUnique(folder, QStringLiteral("ali_veli_analiz.pdf"), "a"),
                 folder + QStringLiteral("/ali_veli_analiz.pdf"));
        QCOMPARE(PdfFile::saveUnique(folder, QStringLiteral("ali_veli_analiz.pdf"), "b"),
                 folder + QStringLiteral("/ali_veli_analiz_(1).pdf"));
        // The same name is free at first, then taken once, then twice, which gives the plain name,
        // _(1) and _(2). The counter goes before the extension.
        const QString third
            = PdfFile::saveUnique(folder, QStringLiteral("ali_veli_analiz.pdf"), "c");
        QCOMPARE(third, folder + QStringLiteral("/ali_veli_analiz_(2).pdf"));
        QFile file(third);
        // Reading the content back shows that the third call's bytes went to the path it returned.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("c"));
        // A name with a path part would put the file outside the folder. It has to be refused, not
        // shortened to "x.pdf".
        QVERIFY_THROWS_EXCEPTION(PdfError,
                                 PdfFile::saveUnique(folder, QStringLiteral("../x.pdf"), "d"));
    }
};

// The Q_OBJECT class is defined in a .cpp, so the moc file has to be included here, after the
// class definition.
NUVELA_REGISTER_TEST(PdfKitTest);
#include "pdf_kit_test.moc"
