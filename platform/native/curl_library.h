#pragma once

#include <curl/curl.h>

namespace tallyvane {

// The functions of libcurl that we call. With all that it needs, the library would add a fifth to the time of
// a start and 5 MB to the process, and most games are scored without it, so it is loaded on first use.
struct CurlLibrary {
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
    bool loaded = false;  // else none may be called
};

const CurlLibrary& Curl();

}  // namespace tallyvane
