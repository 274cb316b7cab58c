/*
 * Repeats a request on a background thread, then tells the callback whether its last status was
 * OK.
 */
#include "Classes/Utils/Url/UrlRequestSender.h"

#include "Classes/Utils/Url/HttpStatus.h"
#include "Classes/Utils/Url/Url.h"
#include "Classes/Utils/Url/UrlRequest.h"

using namespace Pelma;

void UrlRequestSender::Start()
{
    // Both closures hold this reference, so the sender lives until the callback has run.
    const RefPtr self(this);
    Url::RunInBackground([self] { self->BackgroundThread(); },
                         [self] { self->callback(self.Get(), self->request->GetHttpStatus() == HttpStatus::OK); });
}

void UrlRequestSender::BackgroundThread()
{
    // A count of 2 allows three attempts in all; a false from `Pause` ends them early.
    int32 retriesLeft = retryCount;
    do
    {
        request->Start();
    } while (request->GetHttpStatus() != HttpStatus::OK && retriesLeft-- > 0 && Url::Pause(retryIntervalMS));
}
