/*
 * Turns numbers into text by rounding the decimal digit string itself instead of the binary value.
 * Success rates go through the same routine, while rankings are regrouped as integers.
 */
#include "puan_bicimi.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdio>

QString PuanBicimi::sabit(double value, int decimals)
{
    if (!std::isfinite(value))
        value = 0;
    // Ten places first drop the binary noise of the sums (3.333 · 27.5 and the
    // like), so a half is judged on the decimal value the user would write.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.10f", std::fabs(value));
    QByteArray digits(buffer);
    const qsizetype point = digits.indexOf('.');
    QByteArray whole = digits.left(point);
    QByteArray fraction = digits.mid(point + 1);
    // Ten places were printed, so decimals must be 0 to 9. For 2.675 at 2 this digit is 5: 267
    // becomes 268 and the result 2.68.
    const bool up = fraction.at(decimals) >= '5';
    QByteArray kept = whole + fraction.left(decimals);
    if (up) {
        qsizetype i = kept.size() - 1;
        for (; i >= 0; --i) {
            if (kept[i] < '9') {
                ++kept[i];
                break;
            }
            kept[i] = '0';
        }
        // The carry ran through nines only: 9.96 at 1 turns 99 into 00, then 100, giving 10.0.
        if (i < 0)
            kept.prepend('1');
    }
    QString text = QString::fromLatin1(kept);
    if (decimals > 0)
        text.insert(text.size() - decimals, u'.');
    // Keeps -0.04 at 1 from reading "-0.0".
    const bool zero = !text.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return value < 0 && !zero ? u'-' + text : text;
}

QString PuanBicimi::basariOrani(double toplamNet, int toplamSoru)
{
    return u'%' + sabit(toplamSoru < 1 ? 0.0 : toplamNet / toplamSoru * 100, 0);
}

QString PuanBicimi::tbs(const QString &stored)
{
    QString digits = stored;
    digits.remove(u'.').remove(u',');
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok);
    if (!ok)
        return stored;
    QString text = QString::number(qAbs(value));
    // Stopping above 0 spares "123" a leading dot.
    for (qsizetype i = text.size() - 3; i > 0; i -= 3)
        text.insert(i, u'.');
    return value < 0 ? u'-' + text : text;
}
