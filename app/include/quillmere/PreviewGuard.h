// The checks every request to the preview server passes before it is answered: the per-run
// token, a loopback Host header (so that a name that resolves to 127.0.0.1 through someone
// else's DNS cannot reach the server) and, when the browser sends one, a loopback Origin (so
// that no other site can post to it).
#pragma once

#include <string>
#include <string_view>

namespace quill {

/// What a request carries that the checks look at. `method` is the HTTP method; `host` and
/// `origin` are the headers ("" when absent, `hasOrigin` tells an empty header from none);
/// `queryToken` is the `token` query parameter and `headerToken` the X-Quillmere-Token header.
struct PreviewRequest {
  std::string method;
  std::string host;
  bool hasOrigin = false;
  std::string origin;
  std::string queryToken;
  std::string headerToken;
};

enum class PreviewVerdict { Allowed, ForeignHost, ForeignOrigin, WrongToken };

/// The name of the HTTP header that carries the token on requests that change something.
constexpr const char* kPreviewTokenHeader = "X-Quillmere-Token";

/// A new token: 32 hexadecimal digits from 16 bytes of the system's cryptographic random
/// source. Throws QuillError (exit 1) when that source fails.
std::string NewPreviewToken();

/// True when both texts are equal, in a time that depends only on their lengths.
bool SameToken(std::string_view given, std::string_view token);

/// True for "127.0.0.1:PORT", "localhost:PORT" (any case) and "[::1]:PORT" with this port.
bool IsLoopbackHost(std::string_view host, int port);
/// True for "http://" followed by a loopback host of IsLoopbackHost.
bool IsLoopbackOrigin(std::string_view origin, int port);

/// The verdict on a request. A GET or HEAD may carry the token in the query (a link, an image
/// source) or in the header; any other method only in the header, which a page of another site
/// cannot set without the browser asking first, and which a cookie never stands in for.
PreviewVerdict CheckPreviewRequest(const PreviewRequest& request, std::string_view token, int port);

/// A short reason for a refusal, for the 403 answer.
const char* VerdictText(PreviewVerdict verdict);

}  // namespace quill
