// Four pixels between their stored form (blue, green, red, alpha of each, 16 bits) and one
// vector of four 32-bit lanes per channel, for tools' SSE2 row code.
//
// Both are always inlined, so that a row body compiled for the VEX encoding
// ([[gnu::target("avx")]]) is VEX-encoded through them too.
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>

#include <cstdint>

namespace fw {

/// One lane per pixel of each channel, in the order of the four pixels.
struct FourPixels {
  __m128i blue, green, red, alpha;
};

/// The four pixels from `at` (32 bytes, no alignment needed).
[[gnu::always_inline]] inline FourPixels LoadFourPixels(const uint16_t* at) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 8));
  const __m128i p0 = _mm_unpacklo_epi16(first, zero), p1 = _mm_unpackhi_epi16(first, zero);
  const __m128i p2 = _mm_unpacklo_epi16(second, zero), p3 = _mm_unpackhi_epi16(second, zero);
  const __m128i t0 = _mm_unpacklo_epi32(p0, p1), t1 = _mm_unpacklo_epi32(p2, p3);
  const __m128i t2 = _mm_unpackhi_epi32(p0, p1), t3 = _mm_unpackhi_epi32(p2, p3);
  return {_mm_unpacklo_epi64(t0, t1), _mm_unpackhi_epi64(t0, t1), _mm_unpacklo_epi64(t2, t3),
          _mm_unpackhi_epi64(t2, t3)};
}

/// Stores the four pixels at `at`. Lanes outside 0..65535 (from -2^31 + 32768 up) are stored
/// clamped to that range, as a pixel write clamps them.
[[gnu::always_inline]] inline void StoreFourPixels(uint16_t* at, const FourPixels& c) {
  // Packing to 16 bits saturates signed, so the values travel shifted down by 32768.
  const __m128i half = _mm_set1_epi32(32768);
  const __m128i flip = _mm_set1_epi16(int16_t(-32768));
  const __m128i t0 = _mm_unpacklo_epi32(c.blue, c.green), t1 = _mm_unpacklo_epi32(c.red, c.alpha);
  const __m128i t2 = _mm_unpackhi_epi32(c.blue, c.green), t3 = _mm_unpackhi_epi32(c.red, c.alpha);
  const __m128i p0 = _mm_sub_epi32(_mm_unpacklo_epi64(t0, t1), half);
  const __m128i p1 = _mm_sub_epi32(_mm_unpackhi_epi64(t0, t1), half);
  const __m128i p2 = _mm_sub_epi32(_mm_unpacklo_epi64(t2, t3), half);
  const __m128i p3 = _mm_sub_epi32(_mm_unpackhi_epi64(t2, t3), half);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm_xor_si128(_mm_packs_epi32(p0, p1), flip));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(at + 8),
                   _mm_xor_si128(_mm_packs_epi32(p2, p3), flip));
}

}  // namespace fw
#endif
