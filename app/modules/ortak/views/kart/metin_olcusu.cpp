#include "metin_olcusu.h"

#include <QFontMetrics>
#include <QHash>
#include <QTextLayout>

namespace {
// At most this many measures each; over it they start again.
constexpr qsizetype kEnFazlaOlcu = 8192;

struct OlcuAnahtari
{
    QFont font;
    QString text;
    int width = 0;
    int mode = 0; // the elide mode, or the lines a wrap takes
    bool operator==(const OlcuAnahtari &) const = default;
};

size_t qHash(const OlcuAnahtari &k, size_t seed)
{
    return qHashMulti(seed, k.font, k.text, k.width, k.mode);
}

template<typename T, typename Olc>
T olculmus(QHash<OlcuAnahtari, T> &olculer, OlcuAnahtari &&key, Olc &&olc)
{
    auto it = olculer.constFind(key);
    if (it != olculer.cend())
        return *it;
    if (olculer.size() >= kEnFazlaOlcu)
        olculer.clear();
    return *olculer.insert(std::move(key), olc());
}
} // namespace

namespace MetinOlcusu {

int genislik(const QFont &font, const QString &text)
{
    static QHash<OlcuAnahtari, int> olculer;
    return olculmus(olculer, {font, text}, [&] { return QFontMetrics(font).horizontalAdvance(text); });
}

QString kisaltilmis(const QFont &font, const QString &text, Qt::TextElideMode mode, int width)
{
    static QHash<OlcuAnahtari, QString> olculer;
    return olculmus(olculer, {font, text, width, int(mode)}, [&] {
        return QFontMetrics(font).elidedText(text, mode, width);
    });
}

QStringList sarilmis(const QFont &font, const QString &text, int width, int most)
{
    static QHash<OlcuAnahtari, QStringList> olculer;
    return olculmus(olculer, {font, text, width, most}, [&] {
        QStringList out;
        QTextLayout layout(text, font);
        layout.beginLayout();
        for (int i = 0; i < most; ++i) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            if (i == most - 1) {
                out << QFontMetrics(font).elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, width);
                break;
            }
            out << text.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        return out;
    });
}

} // namespace MetinOlcusu
