#pragma once

#include <QNetworkReply>

// No connection could be made, or the one made was lost before a reply:
// what both HTTP clients report as a connection failure.
bool isConnectionError(QNetworkReply::NetworkError error);
