/*
 * Decides whether a request to the local preview server may be answered. CheckPreviewRequest tests
 * the Host, then the Origin if one was sent, then the token, and the first failed test gives the
 * verdict, which VerdictText puts into words. Nothing is kept between calls, so the caller holds
 * the token from NewPreviewToken and passes it in with the port.
 */
#include "quillmere/PreviewGuard.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <cctype>

#include "TextCase.h"
#include "quillmere/Errors.h"

namespace quill {

std::string NewPreviewToken() {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof bytes) != 1)
    throw QuillError(kExitFailed, "preview: the system's random source gave no token");
  static const char kDigits[] = "0123456789abcdef";
  std::string token;
  for (unsigned char b : bytes) {
    // High half first: the byte 0x3f becomes "3f", so 16 bytes give 32 digits.
    token += kDigits[b >> 4];
    token += kDigits[b & 15];
  }
  return token;
}

// An empty token matches nothing, not even an empty one, so an unset token admits no request.
bool SameToken(std::string_view given, std::string_view token) {
  // The length of a token is no secret (every token has 32 digits); its digits are.
  if (given.size() != token.size() || token.empty()) return false;
  // Takes the same time wherever the first difference lies; it reads token.size() bytes from both,
  // hence the size check before it.
  return CRYPTO_memcmp(given.data(), token.data(), token.size()) == 0;
}

namespace {}  // namespace

bool IsLoopbackHost(std::string_view host, int port) {
  const std::string suffix = ":" + std::to_string(port);
  // For port 8080, "localhost:8080" passes on, while "localhost" and a bare ":8080" are refused.
  if (host.size() <= suffix.size() || host.substr(host.size() - suffix.size()) != suffix)
    return false;
  const std::string_view name = host.substr(0, host.size() - suffix.size());
  return name == "127.0.0.1" || name == "[::1]" || SameName(name, "localhost");
}

bool IsLoopbackOrigin(std::string_view origin, int port) {
  constexpr std::string_view kScheme = "http://";
  if (origin.size() <= kScheme.size() || !SameName(origin.substr(0, kScheme.size()), kScheme))
    return false;
  return IsLoopbackHost(origin.substr(kScheme.size()), port);
}

PreviewVerdict CheckPreviewRequest(const PreviewRequest& request, std::string_view token,
                                   int port) {
  if (!IsLoopbackHost(request.host, port)) return PreviewVerdict::ForeignHost;
  if (request.hasOrigin && !IsLoopbackOrigin(request.origin, port))
    return PreviewVerdict::ForeignOrigin;
  const bool reads = request.method == "GET" || request.method == "HEAD";
  if (SameToken(request.headerToken, token)) return PreviewVerdict::Allowed;
  // A token in the query counts only for GET and HEAD; a POST must carry it in the header.
  if (reads && SameToken(request.queryToken, token)) return PreviewVerdict::Allowed;
  return PreviewVerdict::WrongToken;
}

const char* VerdictText(PreviewVerdict verdict) {
  switch (verdict) {
    case PreviewVerdict::Allowed:
      return "allowed";
    case PreviewVerdict::ForeignHost:
      return "refused: the Host header names no loopback address of this server";
    case PreviewVerdict::ForeignOrigin:
      return "refused: the request comes from a page of another origin";
    case PreviewVerdict::WrongToken:
      return "refused: the request does not carry this run's token";
  }
  return "refused";
}

}  // namespace quill
