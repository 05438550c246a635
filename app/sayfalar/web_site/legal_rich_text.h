#pragma once

#include <QLabel>
#include <QList>
#include <QString>

// Rich text of the legal documents: plain text with <strong>…</strong>,
// <code>…</code> and <a href="target">label</a>; markup does not nest and
// anything else is shown as written.
namespace LegalRich {
struct Span
{
    enum Kind { plain, bold, code, link };
    Kind kind;
    QString text;
    QString target; // links only
};
QList<Span> parse(const QString &text);
// The spans as Qt rich text for a base font size of `baseSize`.
QString toHtml(const QString &text, double baseSize);
// Follows a link target: a legal page, the landing page, the FAQ or an
// outside web, mail or phone link; anything else does nothing.
void open(const QString &target);
} // namespace LegalRich

// A wrapped label showing legal rich text; links follow `LegalRich::open`.
class LegalRichText : public QLabel
{
public:
    LegalRichText(const QString &text, double size, QRgb color, QWidget *parent = nullptr);
};
