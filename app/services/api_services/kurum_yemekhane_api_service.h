#pragma once

#include "api_response.h"

#include <QCoroTask>

// The institution's cafeteria menu.
class KurumYemekhaneApiService
{
public:
    static QCoro::Task<ApiResponse> getHaftalikMenu(qint64 kurumId);
};
