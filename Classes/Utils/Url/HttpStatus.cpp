/*
 * Maps a status to its text key: 404 gives "HTTP_Status_404", while unlisted codes, 500 and 0
 * among them, give "HTTP_Status_Unknown".
 */
#include "Classes/Utils/Url/HttpStatus.h"

#include "Engine/Core/Strings/Format.h"

using namespace Pelma;

String HttpStatus::GetStatusDescription(int32 code)
{
    for (const int32 described : {OK, BAD_REQUEST, FORBIDDEN, NOT_FOUND, REQUEST_TIMEOUT, CONFLICT})
    {
        if (code == described)
        {
            return Format("HTTP_Status_%d", code);
        }
    }
    return "HTTP_Status_Unknown";
}
