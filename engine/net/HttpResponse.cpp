/*
 * Takes a reference on a non-null request at construction, dropped at destruction.
 */
#include "engine/net/HttpResponse.h"

namespace engine {

HttpResponse::HttpResponse(HttpRequest* request_) : request(request_) {
    if (request) request->retain();
}

HttpResponse::~HttpResponse() { safeRelease(request); }

}  // namespace engine
