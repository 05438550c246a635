#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// Each argument as UTF-8 text, in order; an argument that is not valid
// UTF-8 becomes an empty text, so the count and order stay.
QStringList utf8Arguments(const QList<QByteArray> &raw);
QString utf8FromBytes(const QByteArray &bytes);
// The first argument that is a link ("<scheme>://..."), empty when none: the
// link the desktop started the program with.
QString linkArgument(const QStringList &arguments);
