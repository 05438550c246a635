/*
 * Declares a stateless call that lists the meetings of one institution.
 */
#pragma once

#include "api_response.h"

#include <QCoroTask>

// The institution's meetings.
class KurumToplantiApiService
{
public:
    static QCoro::Task<ApiResponse> toplantiListele(qint64 kurumId);
};
