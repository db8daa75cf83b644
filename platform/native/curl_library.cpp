/*
 * Loads libcurl at run time and hands out one shared table of its functions. The first call of
 * Curl does the loading, and later calls return the same table, even if loading failed. Callers
 * must look at the loaded flag before they use a function.
 */
#include "platform/native/curl_library.h"

#include <QLibrary>

namespace tallyvane {
namespace {

CurlLibrary Load() {
    QLibrary library("curl", 4);  // it stays loaded
    CurlLibrary curl{.loaded = true};
    const auto resolve = [&]<class Function>(Function& function, const char* name) {
        // A missing library and a missing function both resolve to null, and a single null marks
        // the whole table as not loaded.
        function = reinterpret_cast<Function>(library.resolve(name));
        if (!function) curl.loaded = false;
    };
    resolve(curl.easy_init, "curl_easy_init");
    resolve(curl.easy_cleanup, "curl_easy_cleanup");
    resolve(curl.easy_setopt, "curl_easy_setopt");
    resolve(curl.easy_perform, "curl_easy_perform");
    resolve(curl.easy_getinfo, "curl_easy_getinfo");
    resolve(curl.easy_strerror, "curl_easy_strerror");
    resolve(curl.slist_append, "curl_slist_append");
    resolve(curl.slist_free_all, "curl_slist_free_all");
    return curl;
}

}  // namespace

const CurlLibrary& Curl() {
    static const CurlLibrary kLibrary = Load();
    return kLibrary;
}

}  // namespace tallyvane
