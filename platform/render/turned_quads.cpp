#include "platform/render/turned_quads.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/render/pixel_format.h"
#include "platform/render/render_device.h"

namespace {

// Of one row of a turned picture: the pixels it covers, less an empty middle.
struct RowSpan {
  int from = 0, to = 0, holeFrom = 0, holeTo = 0;
};

struct Scratch {
  SDL_Texture* texture = nullptr;
  uint64_t generation = 0;
  int width = 0, height = 0;
  std::vector<SDL_Vertex> shifted;
  // what our own rotation writes, then blends from
  SDL_Texture* stream = nullptr;
  uint64_t streamGeneration = 0;
  int streamWidth = 0, streamHeight = 0;
  std::vector<RowSpan> spans;
  std::vector<uint32_t> samples;  // one row, blended straight into the view
#if defined(__SSE2__)
  std::vector<__m128i> mixed;  // one row's texel rows mixed
#endif
};

Scratch& S() {
  static Scratch scratch;
  return scratch;
}

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// A target texture at least `w` x `h`, kept for the bound renderer.
SDL_Texture* ScratchFor(SDL_Renderer* renderer, int w, int h) {
  Scratch& s = S();
  if (s.texture && s.generation == RenderDevice::generation() && s.width >= w && s.height >= h)
    return s.texture;
  if (s.texture && s.generation == RenderDevice::generation()) SDL_DestroyTexture(s.texture);
  s.texture = nullptr;
  s.width = std::max(w, s.generation == RenderDevice::generation() ? s.width : 0);
  s.height = std::max(h, s.generation == RenderDevice::generation() ? s.height : 0);
  s.generation = RenderDevice::generation();
  s.texture =
      SDL_CreateTexture(renderer, kDrawPixelFormat, SDL_TEXTUREACCESS_TARGET, s.width, s.height);
  if (s.texture) SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
  return s.texture;
}

// A streaming texture at least `w` x `h`, kept for the bound renderer.
SDL_Texture* StreamFor(SDL_Renderer* renderer, int w, int h) {
  Scratch& s = S();
  const bool current = s.stream && s.streamGeneration == RenderDevice::generation();
  if (current && s.streamWidth >= w && s.streamHeight >= h) return s.stream;
  if (current) SDL_DestroyTexture(s.stream);
  // with room to grow: a picture growing in asks for a little more every frame
  s.streamWidth = std::max(w + w / 8, current ? s.streamWidth : 0);
  s.streamHeight = std::max(h + h / 8, current ? s.streamHeight : 0);
  s.streamGeneration = RenderDevice::generation();
  s.stream = SDL_CreateTexture(renderer, kDrawPixelFormat, SDL_TEXTUREACCESS_STREAMING,
                               s.streamWidth, s.streamHeight);
  if (s.stream) SDL_SetTextureBlendMode(s.stream, SDL_BLENDMODE_BLEND);
  return s.stream;
}

#if !defined(__SSE2__)
// a + (b - a) * f / 256 on all four channels at once, f in [0, 256)
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t f) {
  const uint32_t g = 256 - f;
  uint32_t rb = (((a & 0xff00ffu) * g + (b & 0xff00ffu) * f) >> 8) & 0xff00ffu;
  uint32_t ag = (((a >> 8) & 0xff00ffu) * g + ((b >> 8) & 0xff00ffu) * f) & 0xff00ff00u;
  return rb | ag;
}
#endif

// 65536 * 255 / a: undoes premultiplication with a multiply and a shift
struct Reciprocals {
  uint32_t of[256];
  Reciprocals() {
    of[0] = 0;
    for (uint32_t a = 1; a < 256; ++a) of[a] = (255u << 16) / a;
  }
};

inline uint32_t Straight(uint32_t p, const Reciprocals& r) {
  uint32_t a = p >> 24;
  if (a == 255 || a == 0) return p;
  auto channel = [&](int shift) {
    return std::min<uint32_t>(255, (((p >> shift) & 0xff) * r.of[a]) >> 16) << shift;
  };
  return (a << 24) | channel(16) | channel(8) | channel(0);
}

inline uint32_t Modulate(uint32_t p, SDL_Color c) {
  uint32_t a = ((p >> 24) * c.a + 127) / 255, r = (((p >> 16) & 0xff) * c.r + 127) / 255;
  uint32_t g = (((p >> 8) & 0xff) * c.g + 127) / 255, b = ((p & 0xff) * c.b + 127) / 255;
  return (a << 24) | (r << 16) | (g << 8) | b;
}

// The bilinear sample at 16.16 texel position (fu, fv), premultiplied; the texel and the
// ones right of and below it must exist.
template <bool kSkipClear>
inline uint32_t Bilinear(const uint32_t* texels, int stride, int32_t fu, int32_t fv) {
  const uint32_t* t = texels + static_cast<size_t>(fv >> 16) * stride + (fu >> 16);
  // (a picture mostly clear, a glow, has nothing to mix in most places; in one mostly
  // shown, a wheel, the test costs more than it saves)
  if (kSkipClear && (t[0] | t[1] | t[stride] | t[stride + 1]) == 0) return 0;
#if defined(__SSE2__)
  // a + (b - a) * f >> 7 per 16-bit channel: 7-bit weights keep the products within 16 bits
  const __m128i fx = _mm_set1_epi16(static_cast<short>((static_cast<uint32_t>(fu) >> 9) & 0x7f));
  const __m128i fy = _mm_set1_epi16(static_cast<short>((static_cast<uint32_t>(fv) >> 9) & 0x7f));
  const __m128i zero = _mm_setzero_si128();
  __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(t)), zero);
  __m128i bottom =
      _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(t + stride)), zero);
  __m128i column =
      _mm_add_epi16(top, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(bottom, top), fy), 7));
  __m128i right = _mm_srli_si128(column, 8);
  __m128i mixed =
      _mm_add_epi16(column, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(right, column), fx), 7));
  return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, zero)));
#else
  const uint32_t fx = (static_cast<uint32_t>(fu) >> 8) & 0xff;
  const uint32_t fy = (static_cast<uint32_t>(fv) >> 8) & 0xff;
  return Lerp(Lerp(t[0], t[1], fx), Lerp(t[stride], t[stride + 1], fx), fy);
#endif
}

// The steps [first, last) of a row starting at 16.16 position `f` and stepping by `d` whose
// texel lies in [0, limit), within [0, count).
void Inside(int64_t f, int64_t d, int64_t limit, int count, int& first, int& last) {
  // f + i * d >= 0 and f + i * d < limit * 65536
  const int64_t end = limit << 16;
  if (d == 0) {
    if (f < 0 || f >= end) last = first;
    return;
  }
  auto ceilDiv = [](int64_t a, int64_t b) {
    return a / b + ((a % b != 0) && ((a > 0) == (b > 0)));
  };
  int64_t lo, hi;  // i in [lo, hi)
  if (d > 0) {
    lo = ceilDiv(-f, d);
    hi = ceilDiv(end - f, d);
  } else {
    lo = ceilDiv(f - end + 1, -d);
    hi = ceilDiv(f + 1, -d);
  }
  first = static_cast<int>(std::clamp<int64_t>(std::max<int64_t>(lo, first), 0, count));
  last = static_cast<int>(std::clamp<int64_t>(std::min<int64_t>(hi, last), first, count));
}

// Multipliers (x / 256) that tint a premultiplied pixel as the renderer's colour and alpha
// modulation tint a straight one: each colour by its tint and the alpha, alpha by the alpha.
struct PremultipliedTint {
  uint16_t b, g, r, a;  // in memory order of an ARGB pixel
  explicit PremultipliedTint(SDL_Color c) {
    auto times = [&](uint32_t t) {
      return static_cast<uint16_t>((t * c.a * 256 + 255 * 255 / 2) / (255 * 255));
    };
    b = times(c.b), g = times(c.g), r = times(c.r);
    a = static_cast<uint16_t>((c.a * 256u + 127) / 255);
  }
};

// Premultiplied `src` pixels, tinted (nullptr: as they are), over `out` (ARGB rows of the
// view): out = src + out * (255 - src alpha) / 255 per channel. `mostlyClear`: most of `src`
// is clear, which leaves `out` as it is, and is skipped four pixels at a time.
void BlendOver(const uint32_t* src, uint32_t* out, int count, const PremultipliedTint* tint,
               bool mostlyClear) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i half = _mm_set1_epi16(128);
  const __m128i all = _mm_set1_epi16(255);
  const __m128i times =
      tint ? _mm_setr_epi16(static_cast<short>(tint->b), static_cast<short>(tint->g),
                            static_cast<short>(tint->r), static_cast<short>(tint->a),
                            static_cast<short>(tint->b), static_cast<short>(tint->g),
                            static_cast<short>(tint->r), static_cast<short>(tint->a))
           : zero;
  // two pixels a register, channels widened to 16 bits
  auto blend2 = [&](__m128i s, __m128i d) {
    if (tint) s = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(s, times), half), 8);
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
    // d * (255 - a) / 255, rounded: x = d * k + 128, (x + (x >> 8)) >> 8
    __m128i x = _mm_add_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(all, alpha)), half);
    x = _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    return _mm_adds_epu16(x, s);
  };
  for (; i + 4 <= count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    if (mostlyClear && _mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xffff) continue;
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
    const __m128i low = blend2(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i high = blend2(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
  }
#endif
  for (; i < count; ++i) {
    const uint32_t p = src[i], d = out[i];
    if (mostlyClear && p == 0) continue;
    uint32_t c[4];
    for (int k = 0; k < 4; ++k) c[k] = (p >> (8 * k)) & 0xff;
    if (tint) {
      const uint16_t m[4] = {tint->b, tint->g, tint->r, tint->a};
      for (int k = 0; k < 4; ++k) c[k] = (c[k] * m[k] + 128) >> 8;
    }
    uint32_t result = 0;
    for (int k = 0; k < 4; ++k) {
      const uint32_t x = ((d >> (8 * k)) & 0xff) * (255 - c[3]) + 128;
      result |= std::min<uint32_t>(255, c[k] + ((x + (x >> 8)) >> 8)) << (8 * k);
    }
    out[i] = result;
  }
}

#if defined(__SSE2__)
// The same samples as Bilinear along a row that keeps its texel row (an upright picture):
// the two texel rows are mixed once per texel, then each pixel mixes two neighbours.
void SampleUprightRow(const uint32_t* texels, int stride, int32_t fu, int32_t fv, int32_t du,
                      uint32_t* out, int count) {
  const int firstTexel = fu >> 16;
  const int lastTexel = (fu + du * (count - 1)) >> 16;
  const int span = lastTexel + 2 - firstTexel;  // with the right neighbour of the last
  std::vector<__m128i>& mixed = S().mixed;      // two texels a register, 16 bits a channel
  if (mixed.size() < static_cast<size_t>(span / 2 + 2)) mixed.resize(span / 2 + 2);
  const uint32_t* top = texels + static_cast<size_t>(fv >> 16) * stride + firstTexel;
  const uint32_t* bottom = top + stride;
  const __m128i zero = _mm_setzero_si128();
  const __m128i fy = _mm_set1_epi16(static_cast<short>((static_cast<uint32_t>(fv) >> 9) & 0x7f));
  auto* column = reinterpret_cast<uint16_t*>(mixed.data());
  for (int k = 0; k < span; k += 2) {
    const int n = std::min(2, span - k);
    __m128i t, b;
    if (n == 2) {
      t = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + k));
      b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom + k));
    } else {
      t = _mm_cvtsi32_si128(static_cast<int>(top[k]));
      b = _mm_cvtsi32_si128(static_cast<int>(bottom[k]));
    }
    t = _mm_unpacklo_epi8(t, zero);
    b = _mm_unpacklo_epi8(b, zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(column + 4 * k),
                     _mm_add_epi16(t, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(b, t), fy), 7)));
  }
  for (int i = 0; i < count; ++i, fu += du) {
    const __m128i pair =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(column + 4 * ((fu >> 16) - firstTexel)));
    const __m128i fx = _mm_set1_epi16(static_cast<short>((static_cast<uint32_t>(fu) >> 9) & 0x7f));
    const __m128i right = _mm_srli_si128(pair, 8);
    const __m128i sample =
        _mm_add_epi16(pair, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(right, pair), fx), 7));
    out[i] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sample, zero)));
  }
}
#endif

// One row of bilinear samples at 16.16 texel positions (fu, fv) stepping by (du, dv),
// premultiplied; only [first, last), the samples whose texels lie on the picture, are written.
void SamplePremultiplied(const uint32_t* texels, int stride, unsigned lastX, unsigned lastY,
                         int32_t fu, int32_t fv, int32_t du, int32_t dv, uint32_t* out, int count,
                         int& first, int& last, bool mostlyClear) {
  first = 0, last = count;
  Inside(fu, du, lastX, count, first, last);
  Inside(fv, dv, lastY, count, first, last);
  fu += du * first;
  fv += dv * first;
#if defined(__SSE2__)
  if (dv == 0 && du > 0 && last > first) {
    SampleUprightRow(texels, stride, fu, fv, du, out + first, last - first);
    return;
  }
#endif
  if (mostlyClear) {
    for (int i = first; i < last; ++i, fu += du, fv += dv)
      out[i] = Bilinear<true>(texels, stride, fu, fv);
    return;
  }
  for (int i = first; i < last; ++i, fu += du, fv += dv)
    out[i] = Bilinear<false>(texels, stride, fu, fv);
}

// One row of bilinear samples at 16.16 texel positions (fu, fv) stepping by (du, dv), as
// straight ARGB. Samples needing a texel outside [0, lastX] x [0, lastY] give transparent
// pixels (the picture's margin is transparent anyway).
void SampleRow(const uint32_t* texels, int stride, unsigned lastX, unsigned lastY, int32_t fu,
               int32_t fv, int32_t du, int32_t dv, uint32_t* out, int count,
               const Reciprocals& reciprocals, bool mostlyClear) {
  int first = 0, last = 0;
  SamplePremultiplied(texels, stride, lastX, lastY, fu, fv, du, dv, out, count, first, last,
                      mostlyClear);
  std::fill(out, out + first, 0u);
  std::fill(out + last, out + count, 0u);
  for (int i = first; i < last; ++i) out[i] = Straight(out[i], reciprocals);
}

bool SameColor(SDL_Color a, SDL_Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

bool TurnedQuads::Draw(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                       int vertexCount, const int* indices, int indexCount, const SDL_Rect* clip) {
  if (!texture || vertexCount <= 0 || !IsSoftware(renderer)) return false;
  const SDL_Color color = vertices[0].color;
  float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
  for (int i = 0; i < vertexCount; ++i) {
    if (!SameColor(vertices[i].color, color)) return false;
    x0 = std::min(x0, vertices[i].position.x);
    x1 = std::max(x1, vertices[i].position.x);
    y0 = std::min(y0, vertices[i].position.y);
    y1 = std::max(y1, vertices[i].position.y);
  }
  // whole-pixel offsets keep the rasteriser's decisions what they would be on the target
  const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
  if (left < 0 || top < 0) return false;  // truncation differs below zero: draw directly
  const int w = static_cast<int>(std::ceil(x1)) + 2 - left;
  const int h = static_cast<int>(std::ceil(y1)) + 2 - top;
  SDL_Texture* scratch = ScratchFor(renderer, w, h);
  if (!scratch) return false;

  Scratch& s = S();
  s.shifted.assign(vertices, vertices + vertexCount);
  for (SDL_Vertex& v : s.shifted) {
    v.position.x -= static_cast<float>(left);
    v.position.y -= static_cast<float>(top);
    v.color = {255, 255, 255, 255};
  }
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  SDL_SetRenderTarget(renderer, scratch);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_Rect area{0, 0, w, h};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderFillRect(renderer, &area);
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &mode);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderGeometry(renderer, texture, s.shifted.data(), vertexCount, indices, indexCount);
  SDL_SetTextureBlendMode(texture, mode);
  SDL_SetRenderTarget(renderer, target);

  SDL_RenderSetClipRect(renderer, clip);
  SDL_SetTextureColorMod(scratch, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(scratch, color.a);
  SDL_Rect dst{left, top, w, h};
  SDL_RenderCopy(renderer, scratch, &area, &dst);
  RenderDevice::CountDrawCalls(3);
  return true;
}

namespace {

// Of the texels of one row of a picture of a kind: the last at or left of its centre column
// and the first right of it, or none.
struct Innermost {
  int left = -1, right = INT32_MAX;
  // `mask`: which of the texels from `x` on (bit i for x + i) are of the kind
  void Note(int x, unsigned mask, int centre) {
    if (!mask) return;
    if (x + 3 <= centre) {
      left = x + 31 - __builtin_clz(mask);
    } else if (x > centre) {
      if (right == INT32_MAX) right = x + __builtin_ctz(mask);
    } else {
      for (int i = 0; i < 4; ++i) {
        if (!(mask >> i & 1)) continue;
        if (x + i <= centre) {
          left = x + i;
        } else if (right == INT32_MAX) {
          right = x + i;
        }
      }
    }
  }
  // |2x + 1 - w| of the one nearer the centre, or INT32_MAX
  int Distance(int w) const {
    int d = INT32_MAX;
    if (left >= 0) d = std::abs(2 * left + 1 - w);
    if (right != INT32_MAX) d = std::min(d, std::abs(2 * right + 1 - w));
    return d;
  }
};

// Premultiplies `count` straight ARGB pixels into `out` (which may be `in`): each colour
// (c * a + 127) / 255, the alpha as it is. Returns how many are transparent; notes the
// innermost texels that show (alpha above 0) and that are seen through (alpha below 255).
size_t PremultiplyRow(const uint32_t* in, uint32_t* out, int count, Innermost& shown,
                      Innermost& seen) {
  static constexpr uint8_t kBits[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
  const int centre = (count - 1) / 2;
  size_t clear = 0;
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i bias = _mm_set1_epi16(127);
  const __m128i one = _mm_set1_epi16(1);
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
  // t / 255 for t = c * a + 127 <= 65152, exactly: (t + 1 + (t >> 8)) >> 8
  auto times = [&](__m128i c) {
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(c, 0xff), 0xff);
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(c, alpha), bias);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one), _mm_srli_epi16(t, 8)), 8);
  };
  for (; x + 4 <= count; x += 4) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
    const __m128i alpha = _mm_and_si128(p, alphaMask);
    const auto clearMask =
        static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(alpha, zero))));
    const auto opaqueMask =
        static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(alpha, alphaMask))));
    clear += kBits[clearMask];
    shown.Note(x, ~clearMask & 0xfu, centre);
    seen.Note(x, ~opaqueMask & 0xfu, centre);
    // (a card is mostly opaque or clear texels, which premultiplying leaves as they are or
    // makes zero: most groups of four need no multiplying)
    if (opaqueMask == 0xfu) {
      if (out != in) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), p);
      continue;
    }
    if (clearMask == 0xfu) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), zero);
      continue;
    }
    const __m128i colours =
        _mm_packus_epi16(times(_mm_unpacklo_epi8(p, zero)), times(_mm_unpackhi_epi8(p, zero)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                     _mm_or_si128(_mm_andnot_si128(alphaMask, colours), alpha));
  }
#endif
  for (; x < count; ++x) {
    const uint32_t p = in[x], a = p >> 24;
    clear += a == 0;
    shown.Note(x, a != 0, centre);
    seen.Note(x, a != 255, centre);
    auto channel = [&](int shift) { return ((((p >> shift) & 0xff) * a + 127) / 255) << shift; };
    out[x] = (a << 24) | channel(16) | channel(8) | channel(0);
  }
  return clear;
}

}  // namespace

void TurnedImage::Assign(const void* argb, int w, int h, int pitch) {
  width = w;
  height = h;
  // Distances to the centre in half texels, whole numbers: a texel's centre lies
  // (2x + 1 - w, 2y + 1 - h) halves away. Per row only the texel nearest the centre column
  // counts, the innermost either side of it noted as the row is read (a card's picture is a
  // million texels).
  const int64_t none = 4 * (static_cast<int64_t>(w) * w + static_cast<int64_t>(h) * h);
  int64_t nearestShown = none, nearestSeen = none;  // of texels not transparent, not opaque
  size_t clear = 0;
  pixels.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb) +
                                                        static_cast<size_t>(y) * pitch);
    uint32_t* out = &pixels[static_cast<size_t>(y) * w];
    Innermost shownTexels, seenTexels;
    clear += PremultiplyRow(row, out, w, shownTexels, seenTexels);
    const int shown = shownTexels.Distance(w), seen = seenTexels.Distance(w);
    const int64_t dy = 2 * y + 1 - h;
    if (shown != INT32_MAX)
      nearestShown = std::min(nearestShown, dy * dy + static_cast<int64_t>(shown) * shown);
    if (seen != INT32_MAX)
      nearestSeen = std::min(nearestSeen, dy * dy + static_cast<int64_t>(seen) * seen);
  }
  // (quarters of a texel squared: exact in a float for any picture a view in size)
  hollow = std::sqrt(static_cast<float>(nearestShown) / 4);
  solid = std::sqrt(static_cast<float>(nearestSeen) / 4);
  opaque = nearestSeen == none;
  mostlyClear = 2 * clear >= pixels.size() && !pixels.empty();
}

void TurnedImage::AssignOpaque(const void* argb, int w, int h, int pitch) {
  width = w;
  height = h;
  pixels.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb) +
                                                        static_cast<size_t>(y) * pitch);
    uint32_t* out = &pixels[static_cast<size_t>(y) * w];
    for (int x = 0; x < w; ++x) out[x] = row[x] | 0xff000000u;
  }
  // as Assign finds them: no texel short of opaque, and the texel nearest the centre shows
  auto nearest = [](int size) {
    float best = static_cast<float>(size) * size;
    for (int i = 0; i < size; ++i) {
      const float d = static_cast<float>(i) + 0.5f - static_cast<float>(size) / 2;
      best = std::min(best, d * d);
    }
    return best;
  };
  hollow = w > 0 && h > 0 ? std::sqrt(nearest(w) + nearest(h)) : 0;
  solid = std::sqrt(static_cast<float>(w) * w + static_cast<float>(h) * h);
  opaque = true;
  mostlyClear = false;
}

void TurnedQuads::DrawImage(SDL_Renderer* renderer, SDL_Texture* texture, const TurnedImage* image,
                            const Affine2& map, int width, int height, bool round, SDL_Color color,
                            const SDL_Rect* clip) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const float scale = std::hypot(map.a, map.b);
  const Vec2 centre = map.Apply({w / 2, h / 2});
  if (!IsSoftware(renderer) || !image || image->width != width || image->height != height) {
    if (!texture) return;
    SDL_RenderSetClipRect(renderer, clip);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_FRect dst{centre.x - w * scale / 2, centre.y - h * scale / 2, w * scale, h * scale};
    SDL_Rect src{0, 0, width, height};
    double degrees = std::atan2(map.b, map.a) * 180 / 3.14159265358979;
    SDL_RenderCopyExF(renderer, texture, &src, &dst, degrees, nullptr, SDL_FLIP_NONE);
    RenderDevice::CountDrawCalls();
    return;
  }
  Affine2 toTexels;
  if (!map.Invert(toTexels)) return;

  // the pixels it covers, within the clip
  float x0, y0, x1, y1;
  const float radius = std::max(w, h) / 2 * scale + 1;
  if (round) {
    x0 = centre.x - radius, x1 = centre.x + radius, y0 = centre.y - radius, y1 = centre.y + radius;
  } else {
    const Vec2 corners[4] = {map.Apply({0, 0}), map.Apply({w, 0}), map.Apply({0, h}),
                             map.Apply({w, h})};
    x0 = x1 = corners[0].x, y0 = y1 = corners[0].y;
    for (const Vec2& p : corners) {
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
  }
  SDL_Rect area{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
  area.w = static_cast<int>(std::ceil(x1)) - area.x;
  area.h = static_cast<int>(std::ceil(y1)) - area.y;
  SDL_Rect view;
  SDL_RenderGetViewport(renderer, &view);
  view.x = view.y = 0;
  if (!SDL_IntersectRect(&area, &view, &area)) return;
  if (clip && !SDL_IntersectRect(&area, clip, &area)) return;
  static const Reciprocals reciprocals;
  const bool tinted = !SameColor(color, {255, 255, 255, 255});
  const bool fadedOnly = tinted && color.r == 255 && color.g == 255 && color.b == 255;
  const uint32_t* texels = image->pixels.data();
  const int stride = image->width;
  const unsigned lastX = static_cast<unsigned>(width - 1),
                 lastY = static_cast<unsigned>(height - 1);
  // Each row's covered span, less the empty middle of a ring.
  const float hole = round && image->hollow > 2 ? (image->hollow - 2) * scale : 0;
  std::vector<RowSpan>& spans = S().spans;
  spans.assign(static_cast<size_t>(area.h), {});
  for (int row = 0; row < area.h; ++row) {
    RowSpan& span = spans[static_cast<size_t>(row)];
    span = {area.x, area.x + area.w, 0, 0};
    if (round) {
      const float dy = static_cast<float>(area.y + row) + 0.5f - centre.y;
      const float half2 = radius * radius - dy * dy;
      const float half = half2 > 0 ? std::sqrt(half2) : 0;
      span.from = std::max(span.from, static_cast<int>(std::floor(centre.x - half)));
      span.to = std::min(span.to, static_cast<int>(std::ceil(centre.x + half)));
      if (const float inner2 = hole * hole - dy * dy; inner2 > 0) {
        const float inner = std::sqrt(inner2);
        span.holeFrom = std::max(span.from, static_cast<int>(std::ceil(centre.x - inner)));
        span.holeTo = std::min(span.to, static_cast<int>(std::floor(centre.x + inner)));
      }
    }
    if (span.to <= span.from) span = {};
  }
  const int32_t du = static_cast<int32_t>(std::lround(toTexels.a * 65536));
  const int32_t dv = static_cast<int32_t>(std::lround(toTexels.b * 65536));
  // texel coordinates of a pixel's centre, less half a texel: 16.16 fixed point
  auto startOf = [&](int row, int from, int32_t& fu, int32_t& fv) {
    const float px = static_cast<float>(from) + 0.5f;
    const float py = static_cast<float>(area.y + row) + 0.5f;
    fu = static_cast<int32_t>(
        std::lround((toTexels.a * px + toTexels.c * py + toTexels.tx - 0.5f) * 65536));
    fv = static_cast<int32_t>(
        std::lround((toTexels.b * px + toTexels.d * py + toTexels.ty - 0.5f) * 65536));
  };
  auto eachSpan = [&](auto&& draw) {
    for (int row = 0; row < area.h; ++row) {
      const RowSpan& span = spans[static_cast<size_t>(row)];
      if (span.holeTo > span.holeFrom) {
        draw(row, span.from, span.holeFrom);
        draw(row, span.holeTo, span.to);
      } else {
        draw(row, span.from, span.to);
      }
    }
  };

  // Into the view's own pixels, when the renderer draws there: sampled and blended row by
  // row, with no scratch picture to fill, undo the premultiplication of and blend again.
  if (SDL_Surface* viewPixels = RenderDevice::DirectView();
      viewPixels && area.x + area.w <= viewPixels->w && area.y + area.h <= viewPixels->h) {
    const PremultipliedTint premultiplied(color);
    // at whole texels and its size (a screen fading in), each pixel is one texel
    const int shiftX = static_cast<int>(std::lround(toTexels.tx)),
              shiftY = static_cast<int>(std::lround(toTexels.ty));
    const bool texelForPixel = std::fabs(toTexels.a - 1) < 1e-6f &&
                               std::fabs(toTexels.d - 1) < 1e-6f && std::fabs(toTexels.b) < 1e-6f &&
                               std::fabs(toTexels.c) < 1e-6f &&
                               std::fabs(toTexels.tx - static_cast<float>(shiftX)) < 1e-3f &&
                               std::fabs(toTexels.ty - static_cast<float>(shiftY)) < 1e-3f;
    eachSpan([&](int row, int from, int to) {
      if (to <= from) return;
      if (texelForPixel) {
        const int v = area.y + row + shiftY;
        const int first = std::max(from, -shiftX), last = std::min(to, width - shiftX);
        if (v < 0 || v >= height || last <= first) return;
        auto* out =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(viewPixels->pixels) +
                                        static_cast<size_t>(area.y + row) * viewPixels->pitch);
        BlendOver(texels + static_cast<size_t>(v) * stride + first + shiftX, out + first,
                  last - first, tinted ? &premultiplied : nullptr, image->mostlyClear);
        return;
      }
      int32_t fu, fv;
      startOf(row, from, fu, fv);
      auto* out =
          reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(viewPixels->pixels) +
                                      static_cast<size_t>(area.y + row) * viewPixels->pitch) +
          from;
      std::vector<uint32_t>& samples = S().samples;
      if (samples.size() < static_cast<size_t>(to - from)) samples.resize(to - from);
      int first = 0, last = 0;
      SamplePremultiplied(texels, stride, lastX, lastY, fu, fv, du, dv, samples.data(), to - from,
                          first, last, image->mostlyClear);
      BlendOver(samples.data() + first, out + first, last - first,
                tinted ? &premultiplied : nullptr, image->mostlyClear);
    });
    RenderDevice::CountDrawCalls();  // one copy on a GPU
    return;
  }

  SDL_Texture* stream = StreamFor(renderer, area.w, area.h);
  if (!stream) return;
  SDL_Rect locked{0, 0, area.w, area.h};
  void* out = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(stream, &locked, &out, &pitch) != 0) return;
  auto rowOf = [&](int row) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out) +
                                       static_cast<size_t>(row) * pitch);
  };
  // what the spans leave is cleared
  for (int row = 0; row < area.h; ++row) {
    uint32_t* dst = rowOf(row);
    const RowSpan& span = spans[static_cast<size_t>(row)];
    if (span.to <= span.from) {
      std::fill(dst, dst + area.w, 0u);
      continue;
    }
    std::fill(dst, dst + (span.from - area.x), 0u);
    std::fill(dst + (span.to - area.x), dst + area.w, 0u);
    if (span.holeTo > span.holeFrom)
      std::fill(dst + (span.holeFrom - area.x), dst + (span.holeTo - area.x), 0u);
  }
  auto sampleRow = [&](int row, int from, int to) {
    if (to <= from) return;
    int32_t fu, fv;
    startOf(row, from, fu, fv);
    uint32_t* out = rowOf(row) + (from - area.x);
    SampleRow(texels, stride, lastX, lastY, fu, fv, du, dv, out, to - from, reciprocals,
              image->mostlyClear);
    if (fadedOnly) {
      // a fade (the ring of lights going out) scales alpha alone
      for (int i = 0; i < to - from; ++i) {
        const uint32_t p = out[i];
        out[i] = (p & 0xffffffu) | ((((p >> 24) * color.a + 127) / 255) << 24);
      }
    } else if (tinted) {
      for (int i = 0; i < to - from; ++i) out[i] = Modulate(out[i], color);
    }
  };
  eachSpan(sampleRow);
  SDL_UnlockTexture(stream);
  SDL_RenderSetClipRect(renderer, clip);
  SDL_SetTextureColorMod(stream, 255, 255, 255);
  SDL_SetTextureAlphaMod(stream, 255);
  // The square in the middle of a disc needs no blending: a ring's empty middle is left
  // out, a face's opaque middle copied as it is; only the rest is blended.
  const bool opaqueMiddle = hole <= 0 && round && !tinted && image->solid > 2;
  const float middleRadius = opaqueMiddle ? (image->solid - 2) * scale : hole;
  const int inner = static_cast<int>(middleRadius / 1.4143f) - 1;
  SDL_Rect middle{static_cast<int>(std::ceil(centre.x)) - inner,
                  static_cast<int>(std::ceil(centre.y)) - inner, 2 * inner, 2 * inner};
  if (inner < 16 || !SDL_IntersectRect(&middle, &area, &middle)) {
    SDL_RenderCopy(renderer, stream, &locked, &area);
    RenderDevice::CountDrawCalls();
    return;
  }
  const SDL_Rect parts[4] = {
      {area.x, area.y, area.w, middle.y - area.y},                                   // above
      {area.x, middle.y + middle.h, area.w, area.y + area.h - middle.y - middle.h},  // below
      {area.x, middle.y, middle.x - area.x, middle.h},                               // left
      {middle.x + middle.w, middle.y, area.x + area.w - middle.x - middle.w, middle.h}};
  if (opaqueMiddle) {
    SDL_Rect from{middle.x - area.x, middle.y - area.y, middle.w, middle.h};
    SDL_SetTextureBlendMode(stream, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, stream, &from, &middle);
    SDL_SetTextureBlendMode(stream, SDL_BLENDMODE_BLEND);
    RenderDevice::CountDrawCalls();
  }
  for (const SDL_Rect& part : parts) {
    if (part.w <= 0 || part.h <= 0) continue;
    SDL_Rect from{part.x - area.x, part.y - area.y, part.w, part.h};
    SDL_RenderCopy(renderer, stream, &from, &part);
    RenderDevice::CountDrawCalls();
  }
}
