// Four pixels in SSE2 registers: one register per channel holding a 32-bit lane per pixel, and
// back. Both are always inlined, so that a row compiled for the VEX encoding gets them in that
// encoding too.
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>

#include <cstdint>

namespace fw {

/// The four pixels at `in` (blue, green, red, alpha each) as one register per channel.
[[gnu::always_inline]] inline void SplitPixels(const uint16_t* in, __m128i& blue, __m128i& green,
                                               __m128i& red, __m128i& alpha) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
  const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 8));
  const __m128i p0 = _mm_unpacklo_epi16(first, zero), p1 = _mm_unpackhi_epi16(first, zero);
  const __m128i p2 = _mm_unpacklo_epi16(second, zero), p3 = _mm_unpackhi_epi16(second, zero);
  const __m128i t0 = _mm_unpacklo_epi32(p0, p1), t1 = _mm_unpacklo_epi32(p2, p3);
  const __m128i t2 = _mm_unpackhi_epi32(p0, p1), t3 = _mm_unpackhi_epi32(p2, p3);
  blue = _mm_unpacklo_epi64(t0, t1);
  green = _mm_unpackhi_epi64(t0, t1);
  red = _mm_unpacklo_epi64(t2, t3);
  alpha = _mm_unpackhi_epi64(t2, t3);
}

/// Four pixels back from channel registers holding 0..65535 (packing saturates signed, so the
/// values travel shifted down by 32768).
[[gnu::always_inline]] inline void JoinPixels(uint16_t* out, __m128i blue, __m128i green,
                                              __m128i red, __m128i alpha) {
  const __m128i half = _mm_set1_epi32(32768);
  const __m128i flip = _mm_set1_epi16(int16_t(-32768));
  const __m128i t0 = _mm_unpacklo_epi32(blue, green), t1 = _mm_unpacklo_epi32(red, alpha);
  const __m128i t2 = _mm_unpackhi_epi32(blue, green), t3 = _mm_unpackhi_epi32(red, alpha);
  const __m128i p0 = _mm_sub_epi32(_mm_unpacklo_epi64(t0, t1), half);
  const __m128i p1 = _mm_sub_epi32(_mm_unpackhi_epi64(t0, t1), half);
  const __m128i p2 = _mm_sub_epi32(_mm_unpacklo_epi64(t2, t3), half);
  const __m128i p3 = _mm_sub_epi32(_mm_unpackhi_epi64(t2, t3), half);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_xor_si128(_mm_packs_epi32(p0, p1), flip));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8),
                   _mm_xor_si128(_mm_packs_epi32(p2, p3), flip));
}

}  // namespace fw
#endif
