// Replace Color: selects a soft range of colours in a chosen colour space and shifts the
// selected colours by a correction, then mixes the corrected image with the source by the
// selection weight. Buttons derive the correction from a source and a destination colour and
// the free ranges from the source colour.
#include <algorithm>
#include <cstdio>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "framework/ColourSpace.h"
#include "framework/LockGroup.h"
#include "framework/Tool.h"

namespace {

constexpr fw::ToolIdentity kIdentity{
    "OW_ReplaceColor",
    "Replace Color",
    "Rpl",
    "This color correcting tool replaces a certain color range with another",
    0x802a000c,
    20000};

// The selection of one channel of the chosen space. Bounds are 64-bit: ranges and softness
// typed far outside the sliders make them overflow 32 bits, and the sums below stay exact.
struct ChannelSelection {
  int64_t low = 0, high = 65535, softness = 0;
  int64_t wrapLow = 0, wrapHigh = 0;  // a cyclic value outside these is tested one turn over
};

// A hue moved by a correction goes round the circle; 65536 is one turn.
inline int64_t WrapTurn(int64_t t) {
  const int64_t r = t % 65536;
  return r < 0 ? r + 65536 : r;
}

inline int64_t ClampChannel64(int64_t t) { return t < 0 ? 0 : (t > 65535 ? 65535 : t); }

class OW_ReplaceColor : public ThreadedOperator {
 public:
  OW_ReplaceColor(Registry* registry, CArchive* archive, TagList* tags)
      : ThreadedOperator(registry, archive, tags) {
    fw::DeclareIdentityHeader(*this);
    AddControlPage("Correction", TAG_DONE);
    m_space =
        AddInput("Color space", TYPE_Number, FourCC("CoSp"), INP_Control, long(CTRL_ComboBox),
                 INP_Item, fw::kSpaceItems[0], INP_Item, fw::kSpaceItems[1], INP_Item,
                 fw::kSpaceItems[2], INP_Item, fw::kSpaceItems[3], INP_Item, fw::kSpaceItems[4],
                 INP_Item, fw::kSpaceItems[5], INP_Item, fw::kSpaceItems[6], INP_Item,
                 fw::kSpaceItems[7], INP_Default, 0.0, INP_Reacts, 1, INP_ReactsToo, 1, TAG_DONE);
    m_channels = fw::DeclareChannelBoxes(*this);
    // Only the first correction is unlimited; the others stop at 1.
    m_correction[0] =
        AddInput("Red Correction", TYPE_Number, FourCC("CoRe"), INP_Control, long(CTRL_Slider),
                 INP_Default, 0.0, INP_ShownMin, -1.0, INP_ShownMax, 1.0, TAG_DONE);
    m_correction[1] = Correction("Green Correction", FourCC("CoGr"));
    m_correction[2] = Correction("Blue Correction", FourCC("CoBl"));
    m_correction[3] = Correction("Alpha Correction", FourCC("CoAl"));
    m_match = Button("Match source to destination", FourCC("CoMa"));
    DeclareColour(m_sourceColour, "Source Color", 1,
                  {FourCC("CoSR"), FourCC("CoSG"), FourCC("CoSB"), FourCC("CoSA")});
    DeclareColour(m_destinationColour, "Destination Color", 2,
                  {FourCC("CoDR"), FourCC("CoDG"), FourCC("CoDB"), FourCC("CoDA")});

    AddControlPage("Selection", TAG_DONE);
    m_type = AddInput("Type", TYPE_Number, FourCC("SeTy"), INP_Control, long(CTRL_ComboBox),
                      INP_Item, "Around source color", INP_Item, "Free range", INP_Default, 0.0,
                      INP_Reacts, 1, INP_ReactsToo, 1, TAG_DONE);
    m_rangeLock = LockBox("Lock range for all channels", FourCC("SeLR"));
    m_softnessLock = LockBox("Lock softness for all channels", FourCC("SeLS"));
    const char* names[3][3] = {{"Red low", "Red range", "Red softness"},
                               {"Green low", "Green range", "Green Softness"},
                               {"Blue low", "Blue range", "Blue softness"}};
    const uint32_t ids[3][4] = {{FourCC("SeRL"), FourCC("SeRH"), FourCC("SeRR"), FourCC("SeRS")},
                                {FourCC("SeGL"), FourCC("SeGH"), FourCC("SeGR"), FourCC("SeGS")},
                                {FourCC("SeBL"), FourCC("SeBH"), FourCC("SeBR"), FourCC("SeBS")}};
    for (int i = 0; i < 3; ++i) {
      const long group = 10 + i;
      m_low[i] = AddInput(names[i][0], TYPE_Number, ids[i][0], INP_Control, long(CTRL_Range),
                          INP_Default, 0.0, INP_ShownMin, 0.0, INP_ShownMax, 1.0, INP_Group, group,
                          INP_Member, 0, TAG_DONE);
      m_high[i] =
          AddInput("high", TYPE_Number, ids[i][1], INP_Control, long(CTRL_Range), INP_Default, 1.0,
                   INP_ShownMin, 0.0, INP_ShownMax, 1.0, INP_Group, group, INP_Member, 1, TAG_DONE);
      m_range[i] = AddInput(names[i][1], TYPE_Number, ids[i][2], INP_Control, long(CTRL_Slider),
                            INP_Default, 0.1, INP_ShownMin, 0.0, INP_ShownMax, 1.0, TAG_DONE);
      m_softness[i] = Softness(names[i][2], ids[i][3]);
    }
    m_commonSoftness = Softness("Softness", FourCC("SeSo"));
    m_invert = AddInput("Invert selection", TYPE_Number, FourCC("SeIn"), INP_Control,
                        long(CTRL_CheckBox), INP_Default, 0.0, TAG_DONE);
    m_alphaOutput =
        AddInput("Alpha output", TYPE_Number, FourCC("SeAl"), INP_Control, long(CTRL_ComboBox),
                 INP_Item, "Processed alpha", INP_Item, "Selection", INP_Default, 0.0, TAG_DONE);
    m_aroundButton = Button("Set selection around source color", FourCC("SeSb"));
    m_width =
        AddInput("Selection width on setting with button above", TYPE_Number, FourCC("SeWi"),
                 INP_Control, long(CTRL_Slider), INP_Default, 0.1, INP_ShownMin, 0.0, INP_ShownMax,
                 1.0, INP_LimitMax, 0.5, INP_Reacts, 1, INP_ReactsToo, 1, TAG_DONE);
    m_fullButton = Button("Set selection to full range", FourCC("SeFb"));
    m_image = AddInput("Image", TYPE_Image, ID_Image1, INP_MainImage, -1, TAG_DONE);
    m_output = AddOutput("Image", TYPE_Image, ID_Output1, TAG_DONE);

    m_rangeGroup = {m_rangeLock,
                    {{m_range[0], "Range", m_captions[kRangeCaption]}},
                    {m_range[1], m_range[2]},
                    {}};
    m_softnessGroup = {
        m_softnessLock, {}, {m_softness[0], m_softness[1], m_softness[2]}, {m_commonSoftness}};
    fw::SelectSpace(m_state, CS_RGB);
    WriteCaptions();
    // Every input is declared shown; bring the panel into the state its start values ask for
    // (around the source colour, ranges and softness locked), as a change of each would.
    ShowType();
    m_softnessGroup.Apply(true);
    fw::ReadTrailer(archive);
  }

  void Process(Request* request) override {
    m_source = fw::ReadImage(m_image, request);
    if (!m_source) return;
    fw::SelectSpace(m_state, fw::SpaceCode(fw::ReadFinite(m_space, request)));
    m_flags = fw::ReadChannelFlags(m_channels, request);
    ReadColour(m_sourceColour, request, m_sourceValue);
    ReadColour(m_destinationColour, request, m_destinationValue);
    Pixel x = m_sourceValue, y = m_destinationValue;
    fw::ConvertColours(m_state, this, x, y);
    const int32_t converted[3] = {x.Red, x.Green, x.Blue};

    // The three switches are compared with 0 as read, not truncated.
    const bool freeRange = fw::ReadFinite(m_type, request) != 0.0;
    const bool rangeLocked = fw::ReadFinite(m_rangeLock, request) != 0.0;
    const bool softnessLocked = fw::ReadFinite(m_softnessLock, request) != 0.0;
    const float range0 = float(fw::ReadFinite(m_range[0], request));
    const int64_t commonSoftness = UnitToChannel(fw::ReadFinite(m_commonSoftness, request));
    for (int i = 0; i < 3; ++i) {
      ChannelSelection& c = m_select[i];
      if (freeRange) {
        c.low = UnitToChannel(fw::ReadFinite(m_low[i], request));
        c.high = UnitToChannel(fw::ReadFinite(m_high[i], request));
      } else {
        const float r = i == 0 || rangeLocked ? range0 : float(fw::ReadFinite(m_range[i], request));
        c.low = TruncToInt(double(converted[i]) - 65535.0 * r);
        c.high = TruncToInt(65535.0 * r + double(converted[i]));
      }
      c.softness =
          softnessLocked ? commonSoftness : UnitToChannel(fw::ReadFinite(m_softness[i], request));
      c.wrapLow = (c.low + c.high - 65535) / 2;
      c.wrapHigh = (c.low + c.high + 65535) / 2;
    }
    m_invertFlag = TruncToInt(fw::ReadFinite(m_invert, request));
    m_alphaChoice = TruncToInt(fw::ReadFinite(m_alphaOutput, request));
    bool anyCorrection = false;
    for (int i = 0; i < 4; ++i) {
      m_shift[i] = UnitToChannel(fw::ReadFinite(m_correction[i], request));
      anyCorrection |= m_shift[i] != 0;
    }
    // The same results in 32 bits: beyond ±65536 every channel clamps alike; a cyclic
    // channel moves by the shift's remainder of a turn, and the sum is then taken modulo 65536.
    for (int i = 0; i < 3; ++i)
      m_laneShift[i] = m_state.cyclic[0] && i == 0
                           ? int32_t(WrapTurn(m_shift[i]))
                           : int32_t(std::clamp<int64_t>(m_shift[i], -65536, 65536));

    if ((!m_flags.Any() || !anyCorrection) && m_alphaChoice == 0) {
      m_output->Set(request, m_source->CopyOfImage());
      return;
    }
    // The weights' per-channel tables, on the row threads.
    m_table.resize(size_t(3) * kValues);
#if defined(__SSE2__)
    m_vex = __builtin_cpu_supports("avx");
#endif
    m_pass = kTables;
    DoMultiProcess(request, 3 * kTableChunks);
    const int32_t code = m_state.code;
    if (code == CS_RGB) {
      // With no conversion between them the two passes meet pixel by pixel: one pass over the
      // source gives the same bytes, and every output pixel is written.
      m_result = NewImage(IMG_Template, m_source, TAG_DONE);
      m_pass = kFused;
      DoMultiProcess(request, m_source->Height());
    } else {
      m_result = m_source->CopyOfImage();
      m_result->CSConvert(CS_RGB, code);
      m_pass = kSelect;
      DoMultiProcess(request, m_source->Height());
      m_result->CSConvert(code, CS_RGB);
      m_pass = kMix;
      DoMultiProcess(request, m_source->Height());
    }
    m_output->Set(request, m_result);
  }

  void ProcessChunk(Request*, long index) override {
    const int32_t y = int32_t(index);
    const bool cyclic = m_state.cyclic[0];
    if (m_pass == kTables) return cyclic ? FillTable<true>(y) : FillTable<false>(y);
    // The row functions' four-pixel steps compiled twice: with the VEX encoding (three-operand
    // instructions, fewer register copies) where the processor has it, and plain SSE2. Both
    // are the same integer and single-precision operations, so the bytes are the same.
    if (m_vex)
      RowsVex(y, cyclic);
    else
      Rows(y, cyclic);
  }

  void Rows(int32_t y, bool cyclic) { RowsBody(y, cyclic); }
  [[gnu::target("avx")]] void RowsVex(int32_t y, bool cyclic) { RowsBody(y, cyclic); }
  [[gnu::always_inline]] void RowsBody(int32_t y, bool cyclic) {
    switch (m_pass) {
      case kTables:
        return;
      case kSelect:
        return cyclic ? SelectRow<true>(y) : SelectRow<false>(y);
      case kMix:
        return MixRow(y);
      case kFused:
        return FusedRow(y);
    }
  }

  void NotifyChanged(Input* input, Parameter* value, double time) override {
    if (value) Changed(input, fw::FiniteValue(input, value), time);
    ThreadedOperator::NotifyChanged(input, value, time);
  }

  uint32_t Save(CArchive* archive, TagList* tags) override {
    return fw::SaveTool<ThreadedOperator>(this, kIdentity.classId, archive, tags);
  }

 private:
  enum Pass { kTables, kSelect, kMix, kFused };
  static constexpr int32_t kValues = 65536, kTableChunks = 16;
  // Table entries of channels 1 and 2 that are no distance: the value lies inside the range
  // (the weight stays), or beyond the softness (the weight becomes 0).
  static constexpr float kInside = -1.0f, kBeyond = -2.0f;

  // What Select does with one channel's value, worked out for every value: channel 0 gives
  // the weight itself (it starts at 1); channels 1 and 2 give the distance into the softness
  // as float (never negative) or one of the two marks. A cyclic channel 0 has its turn folded
  // in, so the tables are indexed by the stored value.
  template <bool kCyclic>
  void FillTable(int32_t chunk) {
    const int i = chunk / kTableChunks;
    const ChannelSelection& s = m_select[i];
    float* table = m_table.data() + size_t(i) * kValues;
    const float k = float(s.softness);
    const int32_t begin = (chunk % kTableChunks) * (kValues / kTableChunks);
    for (int32_t value = begin; value < begin + kValues / kTableChunks; ++value) {
      int64_t v = value;
      if (kCyclic && i == 0) {
        if (v < s.wrapLow)
          v += 65535;
        else if (v > s.wrapHigh)
          v -= 65535;
      }
      const bool below = v<s.low, above = v> s.high;
      const int64_t d = below ? v - s.low + s.softness : s.high + s.softness - v;
      float entry;
      if (!below && !above)
        entry = i == 0 ? 1.0f : kInside;
      else if (d < 0)
        entry = i == 0 ? 0.0f : kBeyond;
      else
        entry = i == 0 ? float(d) / k : float(d);
      table[value] = entry;
    }
  }

#if defined(__SSE2__)
  using V = __m128;
  using I = __m128i;
  [[gnu::always_inline]] static V Pick(V mask, V yes, V no) {
    return _mm_or_ps(_mm_and_ps(mask, yes), _mm_andnot_ps(mask, no));
  }
  [[gnu::always_inline]] static I PickInt(I mask, I yes, I no) {
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
  }
  [[gnu::always_inline]] static I Limit(I v) {
    v = _mm_and_si128(v, _mm_cmpgt_epi32(v, _mm_setzero_si128()));
    const I top = _mm_set1_epi32(65535);
    return PickInt(_mm_cmpgt_epi32(v, top), top, v);
  }
  // One channel of four pixels, position `at` of each (b, g, r, a), as 32-bit lanes.
  [[gnu::always_inline]] static void Split(const uint16_t* in, I& b, I& g, I& r, I& a) {
    const I zero = _mm_setzero_si128();
    const I first = _mm_loadu_si128(reinterpret_cast<const I*>(in));
    const I second = _mm_loadu_si128(reinterpret_cast<const I*>(in + 8));
    const I p0 = _mm_unpacklo_epi16(first, zero), p1 = _mm_unpackhi_epi16(first, zero);
    const I p2 = _mm_unpacklo_epi16(second, zero), p3 = _mm_unpackhi_epi16(second, zero);
    const I t0 = _mm_unpacklo_epi32(p0, p1), t1 = _mm_unpacklo_epi32(p2, p3);
    const I t2 = _mm_unpackhi_epi32(p0, p1), t3 = _mm_unpackhi_epi32(p2, p3);
    b = _mm_unpacklo_epi64(t0, t1);
    g = _mm_unpackhi_epi64(t0, t1);
    r = _mm_unpacklo_epi64(t2, t3);
    a = _mm_unpackhi_epi64(t2, t3);
  }
  // Four pixels back from channel lanes holding 0..65535 (packing saturates signed, so the
  // values travel shifted down by 32768).
  [[gnu::always_inline]] static void Join(uint16_t* out, I b, I g, I r, I a) {
    const I half = _mm_set1_epi32(32768);
    const I flip = _mm_set1_epi16(int16_t(-32768));
    const I t0 = _mm_unpacklo_epi32(b, g), t1 = _mm_unpacklo_epi32(r, a);
    const I t2 = _mm_unpackhi_epi32(b, g), t3 = _mm_unpackhi_epi32(r, a);
    const I p0 = _mm_sub_epi32(_mm_unpacklo_epi64(t0, t1), half);
    const I p1 = _mm_sub_epi32(_mm_unpackhi_epi64(t0, t1), half);
    const I p2 = _mm_sub_epi32(_mm_unpacklo_epi64(t2, t3), half);
    const I p3 = _mm_sub_epi32(_mm_unpackhi_epi64(t2, t3), half);
    _mm_storeu_si128(reinterpret_cast<I*>(out), _mm_xor_si128(_mm_packs_epi32(p0, p1), flip));
    _mm_storeu_si128(reinterpret_cast<I*>(out + 8), _mm_xor_si128(_mm_packs_epi32(p2, p3), flip));
  }
  // a × b for lanes holding 0..65535: the 16-bit halves of the 32-bit product.
  [[gnu::always_inline]] static I Product(I a, I b) {
    return _mm_or_si128(_mm_mullo_epi16(a, b), _mm_slli_epi32(_mm_mulhi_epu16(a, b), 16));
  }
  // x / 65535 for 0 <= x <= 65535 × 65535, exactly (checked over that whole range).
  [[gnu::always_inline]] static I Over65535(I x) {
    return _mm_srli_epi32(_mm_add_epi32(_mm_add_epi32(x, _mm_srli_epi32(x, 16)), _mm_set1_epi32(1)),
                          16);
  }

  // Select for four pixels: the tables give each channel's step, then the same float
  // operations on the weight; the corrected channels in 32-bit lanes (the shifts were
  // reduced to amounts with the same results, see Prepare). Alpha gets the weight.
  template <bool kCyclic>
  [[gnu::always_inline]] void SelectLanes(const uint16_t* in, I& b, I& g, I& r, I& a) const {
    const float* t0 = m_table.data();
    const float* t1 = t0 + kValues;
    const float* t2 = t1 + kValues;
    V w = _mm_setr_ps(t0[in[2]], t0[in[6]], t0[in[10]], t0[in[14]]);
    auto step = [&](const float* t, int at, float k) __attribute__((always_inline)) {
      const V f = _mm_setr_ps(t[in[at]], t[in[at + 4]], t[in[at + 8]], t[in[at + 12]]);
      const V ramp = _mm_mul_ps(f, _mm_div_ps(w, _mm_set1_ps(k)));
      const V beyond = _mm_cmpeq_ps(f, _mm_set1_ps(kBeyond));
      w = Pick(_mm_cmpeq_ps(f, _mm_set1_ps(kInside)), w, _mm_andnot_ps(beyond, ramp));
    };
    step(t1, 1, float(m_select[1].softness));
    step(t2, 0, float(m_select[2].softness));
    if (m_invertFlag) w = _mm_sub_ps(_mm_set1_ps(1.0f), w);
    // double(w) × 65535 truncated; the weight never exceeds 1 by more than a rounding, so the
    // conversion stays in range and the limit is that of Select.
    const __m128d scale = _mm_set1_pd(65535.0);
    const I low = _mm_cvttpd_epi32(_mm_mul_pd(_mm_cvtps_pd(w), scale));
    const I high = _mm_cvttpd_epi32(_mm_mul_pd(_mm_cvtps_pd(_mm_movehl_ps(w, w)), scale));
    I unused;
    Split(in, b, g, r, unused);
    a = Limit(_mm_unpacklo_epi64(low, high));
    if (m_flags.red) {
      r = _mm_add_epi32(r, _mm_set1_epi32(m_laneShift[0]));
      r = kCyclic ? _mm_and_si128(r, _mm_set1_epi32(65535)) : Limit(r);
    }
    if (m_flags.green) g = Limit(_mm_add_epi32(g, _mm_set1_epi32(m_laneShift[1])));
    if (m_flags.blue) b = Limit(_mm_add_epi32(b, _mm_set1_epi32(m_laneShift[2])));
  }

  // Mix for four pixels: o holds the corrected colour and the weight in alpha.
  [[gnu::always_inline]] void MixLanes(const uint16_t* source, I ob, I og, I or_, I oa,
                                       uint16_t* out) const {
    I sb, sg, sr, sa;
    Split(source, sb, sg, sr, sa);
    const I h = oa, g = _mm_sub_epi32(_mm_set1_epi32(65535), h);
    auto mix = [&](I o, I s) __attribute__((always_inline)) {
      return Over65535(_mm_add_epi32(Product(h, o), Product(g, s)));
    };
    I alpha = sa;
    if (m_alphaChoice)
      alpha = h;
    else if (m_flags.alpha)
      alpha = mix(h, sa);
    Join(out, mix(ob, sb), mix(og, sg), mix(or_, sr), alpha);
  }
#endif
  // The caption buffers, in groups of three channels.
  enum { kCorrectionCaption = 0, kLowCaption = 3, kRangeCaption = 6, kSoftnessCaption = 9 };

  // Pass 0, in the chosen space: the weight of the pixel's selection, the corrected channels,
  // and the weight carried in alpha through the conversion back.
  template <bool kCyclic>
  [[gnu::always_inline]] void SelectRow(int32_t y) {
    uint16_t* row = m_result->Row(y);
    const int32_t width = m_source->Width();
    int32_t x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= width; x += 4, row += 4 * Image::PixelStep()) {
      I b, g, r, a;
      SelectLanes<kCyclic>(row, b, g, r, a);
      Join(row, b, g, r, a);
    }
#endif
    Pixel p;
    for (; x < width; ++x, row += Image::PixelStep()) {
      Image::ReadPixel(row, p);
      Select<kCyclic>(p);
      Image::WritePixel(row, p);
    }
  }

  // Pass 1, in RGB: the corrected image and the source mixed by the weight.
  [[gnu::always_inline]] void MixRow(int32_t y) {
    const uint16_t* in = m_source->Row(y);
    uint16_t* out = m_result->Row(y);
    const int32_t width = m_source->Width();
    int32_t x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= width; x += 4, in += 4 * Image::PixelStep(), out += 4 * Image::PixelStep()) {
      I b, g, r, a;
      Split(out, b, g, r, a);
      MixLanes(in, b, g, r, a, out);
    }
#endif
    Pixel s, o;
    for (; x < width; ++x) {
      Image::ReadPixel(in, s);
      Image::ReadPixel(out, o);
      Mix(s, o);
      Image::WritePixel(out, o);
      in += Image::PixelStep();
      out += Image::PixelStep();
    }
  }

  [[gnu::always_inline]] void FusedRow(int32_t y) {
    const uint16_t* in = m_source->Row(y);
    uint16_t* out = m_result->OverwriteRow(y);  // every pixel is written
    const int32_t width = m_source->Width();
    int32_t x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= width; x += 4, in += 4 * Image::PixelStep(), out += 4 * Image::PixelStep()) {
      I b, g, r, a;
      SelectLanes<false>(in, b, g, r, a);
      MixLanes(in, b, g, r, a, out);
    }
#endif
    Pixel s, o;
    for (; x < width; ++x) {
      Image::ReadPixel(in, s);
      o = s;
      Select<false>(o);
      Mix(s, o);
      Image::WritePixel(out, o);
      in += Image::PixelStep();
      out += Image::PixelStep();
    }
  }

  template <bool kCyclic>
  void Select(Pixel& p) const {
    const int64_t c[3] = {p.Red, p.Green, p.Blue};
    // Each channel's step is taken without branching on the pixel (a noisy channel makes such
    // branches unpredictable). Continuing after the weight reached 0 keeps it 0, so the
    // result is that of stopping there: d × (0 ÷ K) is 0 for the K > 0 it needs.
    float w = 1.0f;
    for (int i = 0; i < 3; ++i) {
      const ChannelSelection& s = m_select[i];
      int64_t v = c[i];
      if (kCyclic && i == 0) {
        if (v < s.wrapLow)
          v += 65535;
        else if (v > s.wrapHigh)
          v -= 65535;
      }
      const bool below = v<s.low, above = v> s.high;
      const int64_t d = below ? v - s.low + s.softness : s.high + s.softness - v;
      // Outside the range d >= 0 needs softness > 0; a quotient by 0 is never taken.
      const float k = float(s.softness);
      const float ramp = i == 0 ? float(d) / k : float(d) * (w / k);
      const float outside = d < 0 ? 0.0f : ramp;
      w = below || above ? outside : w;
    }
    if (m_invertFlag) w = 1.0f - w;

    int64_t t[3] = {c[0], c[1], c[2]};
    const int32_t flags[3] = {m_flags.red, m_flags.green, m_flags.blue};
    for (int i = 0; i < 3; ++i) {
      if (!flags[i]) continue;
      t[i] = c[i] + m_shift[i];
      t[i] = kCyclic && i == 0 ? WrapTurn(t[i]) : ClampChannel64(t[i]);
    }
    p.Red = int32_t(t[0]);
    p.Green = int32_t(t[1]);
    p.Blue = int32_t(t[2]);
    p.Alpha = std::clamp(TruncToInt(double(w) * 65535.0), 0, 65535);
  }

  // Every term is 0..65535, so each sum stays below 65535 × 65535 + 1: unsigned 32 bits hold
  // it.
  void Mix(const Pixel& s, Pixel& o) const {
    const uint32_t h = uint32_t(o.Alpha), g = 65535u - h;
    o.Red = int32_t((h * uint32_t(o.Red) + g * uint32_t(s.Red)) / 65535u);
    o.Green = int32_t((h * uint32_t(o.Green) + g * uint32_t(s.Green)) / 65535u);
    o.Blue = int32_t((h * uint32_t(o.Blue) + g * uint32_t(s.Blue)) / 65535u);
    if (m_alphaChoice)
      o.Alpha = int32_t(h);
    else if (m_flags.alpha)
      o.Alpha = int32_t((h * h + g * uint32_t(s.Alpha)) / 65535u);
    else
      o.Alpha = s.Alpha;
  }

  void Changed(Input* input, double v, double time) {
    for (int i = 0; i < 4; ++i) {
      if (input == m_sourceColour[i]) return SetChannel(m_sourceValue, i, UnitToChannel(v));
      if (input == m_destinationColour[i])
        return SetChannel(m_destinationValue, i, UnitToChannel(v));
    }
    if (input == m_match) {
      if (v == 0.0) return;
      Pixel x = m_sourceValue, y = m_destinationValue;
      fw::ConvertColours(m_state, this, x, y);
      Store(m_correction[0], (y.Red - x.Red) / 65535.0, time);
      Store(m_correction[1], (y.Green - x.Green) / 65535.0, time);
      Store(m_correction[2], (y.Blue - x.Blue) / 65535.0, time);
      return;
    }
    if (input == m_aroundButton) {
      if (v == 0.0) return;
      Pixel x = m_sourceValue, y = m_destinationValue;
      fw::ConvertColours(m_state, this, x, y);
      const int32_t centre[3] = {x.Red, x.Green, x.Blue};
      for (int i = 0; i < 3; ++i) {
        Store(m_low[i], centre[i] / 65535.0 - double(m_selectionWidth), time);
        Store(m_high[i], centre[i] / 65535.0 + double(m_selectionWidth), time);
      }
      return;
    }
    if (input == m_fullButton) {
      if (v == 0.0) return;
      Pixel x = m_sourceValue, y = m_destinationValue;
      fw::ConvertColours(m_state, this, x, y);
      for (int i = 0; i < 3; ++i) {
        Store(m_low[i], 0.0, time);
        Store(m_high[i], 1.0, time);
      }
      for (int i = 0; i < 3; ++i) Store(m_range[i], 1.0, time);
      return;
    }
    if (input == m_type) {
      m_typeState = TruncToInt(v);
      return ShowType();
    }
    if (input == m_space) {
      fw::SelectSpace(m_state, fw::SpaceCode(v));
      WriteCaptions();
      fw::RelabelChannels(m_state.code, m_channels.red, m_channels.green, m_channels.blue);
      for (int i = 0; i < 3; ++i) {
        m_correction[i]->SetAttrs(INP_Option1, m_captions[kCorrectionCaption + i], TAG_DONE);
        m_low[i]->SetAttrs(INP_Option2, m_captions[kLowCaption + i], TAG_DONE);
        m_softness[i]->SetAttrs(INP_Option1, m_captions[kSoftnessCaption + i], TAG_DONE);
      }
      m_range[1]->SetAttrs(INP_Option1, m_captions[kRangeCaption + 1], TAG_DONE);
      m_range[2]->SetAttrs(INP_Option1, m_captions[kRangeCaption + 2], TAG_DONE);
      m_rangeGroup.Apply(m_rangeState != 0, m_typeState == 0);
      return;
    }
    if (input == m_width) {
      m_selectionWidth = float(v);
      return;
    }
    if (m_rangeGroup.Watches(input)) {
      m_rangeState = TruncToInt(v);
      m_rangeGroup.Apply(m_rangeState != 0, m_typeState == 0);
      return;
    }
    if (m_softnessGroup.Watches(input)) m_softnessGroup.Apply(TruncToInt(v) != 0);
  }

  // Around the source colour, ranges and the range lock are shown; with free range the range
  // controls and the button that sets them.
  void ShowType() {
    const long freeRange = m_typeState != 0 ? 1 : 0;
    for (int i = 0; i < 3; ++i) {
      m_low[i]->SetAttrs(INP_Visible, freeRange, TAG_DONE);
      m_high[i]->SetAttrs(INP_Visible, freeRange, TAG_DONE);
    }
    m_aroundButton->SetAttrs(INP_Visible, freeRange, TAG_DONE);
    m_width->SetAttrs(INP_Visible, freeRange, TAG_DONE);
    m_rangeLock->SetAttrs(INP_Visible, 1 - freeRange, TAG_DONE);
    m_range[0]->SetAttrs(INP_Visible, 1 - freeRange, TAG_DONE);
    m_rangeGroup.Apply(m_rangeState != 0, !freeRange);
  }

  void WriteCaptions() {
    for (int i = 0; i < 3; ++i) {
      const char* name = m_state.names[i];
      std::snprintf(m_captions[kCorrectionCaption + i], kCaptionSize, "%s correction", name);
      std::snprintf(m_captions[kLowCaption + i], kCaptionSize, "%s low", name);
      std::snprintf(m_captions[kRangeCaption + i], kCaptionSize, "%s range", name);
      std::snprintf(m_captions[kSoftnessCaption + i], kCaptionSize, "%s softness", name);
    }
  }

  void Store(Input* input, double value, double time) {
    AutoNumber number(value);
    input->SetValue(&number, time, 0);
  }

  static void SetChannel(Pixel& colour, int channel, int32_t value) {
    int32_t* channels[4] = {&colour.Red, &colour.Green, &colour.Blue, &colour.Alpha};
    *channels[channel] = value;
  }

  void ReadColour(Input* const (&inputs)[4], Request* request, Pixel& colour) {
    for (int i = 0; i < 4; ++i)
      SetChannel(colour, i, UnitToChannel(fw::ReadFinite(inputs[i], request)));
  }

  void DeclareColour(Input* (&inputs)[4], const char* caption, long group,
                     const uint32_t (&ids)[4]) {
    const char* names[4] = {"Red", "Green", "Blue", "Alpha"};
    for (int i = 0; i < 4; ++i) {
      TagList tags = TagList::Make(INP_Control, long(CTRL_Colour), INP_Default, 1.0, INP_ShownMin,
                                   0.0, INP_ShownMax, 1.0, TAG_DONE);
      if (i == 0) tags.SetString(INP_Label, caption, 0);
      tags.Set(INP_Group, group, 0);
      tags.Set(INP_Member, i, 0);
      tags.Set(INP_Reacts, 1, 0);
      tags.Set(INP_ReactsToo, 1, 0);
      inputs[i] = AddInputTagList(names[i], TYPE_Number, ids[i], tags);
    }
  }

  Input* Correction(const char* label, uint32_t id) {
    return AddInput(label, TYPE_Number, id, INP_Control, long(CTRL_Slider), INP_Default, 0.0,
                    INP_ShownMin, -1.0, INP_LimitMax, 1.0, TAG_DONE);
  }
  Input* Softness(const char* label, uint32_t id) {
    return AddInput(label, TYPE_Number, id, INP_Control, long(CTRL_Slider), INP_Default, 0.1,
                    INP_ShownMin, 0.0, INP_LimitMax, 0.5, TAG_DONE);
  }
  Input* Button(const char* label, uint32_t id) {
    return AddInput(label, TYPE_Number, id, INP_Control, long(CTRL_Button), INP_Reacts, 1,
                    INP_ReactsToo, 1, TAG_DONE);
  }
  Input* LockBox(const char* label, uint32_t id) {
    return AddInput(label, TYPE_Number, id, INP_Control, long(CTRL_CheckBox), INP_Default, 1.0,
                    INP_Reacts, 1, INP_ReactsToo, 1, TAG_DONE);
  }

  static constexpr int kCaptionSize = 50;

  Input* m_space;
  fw::ChannelBoxes m_channels;
  Input* m_correction[4];
  Input* m_match;
  Input* m_sourceColour[4];
  Input* m_destinationColour[4];
  Input* m_type;
  Input* m_rangeLock;
  Input* m_softnessLock;
  Input* m_low[3];
  Input* m_high[3];
  Input* m_range[3];
  Input* m_softness[3];
  Input* m_commonSoftness;
  Input* m_invert;
  Input* m_alphaOutput;
  Input* m_aroundButton;
  Input* m_width;
  Input* m_fullButton;
  Input* m_image;
  Output* m_output;
  fw::LockGroup m_rangeGroup, m_softnessGroup;

  // Kept between calls: the chosen space, the colours as last read or changed, the panel's
  // switches and the captions the panel shows.
  fw::ChannelState m_state;
  Pixel m_sourceValue{65535, 65535, 65535, 65535};
  Pixel m_destinationValue{65535, 65535, 65535, 65535};
  int32_t m_rangeState = 1;
  int32_t m_typeState = 0;
  float m_selectionWidth = 0.1f;
  char m_captions[12][kCaptionSize] = {};

  // Per request.
  Image* m_source = nullptr;
  Image* m_result = nullptr;
  fw::ChannelFlags m_flags;
  ChannelSelection m_select[3];
  int64_t m_shift[4] = {0, 0, 0, 0};
  int32_t m_laneShift[3] = {0, 0, 0};
  bool m_vex = false;
  std::vector<float> m_table;  // 3 × 65536: the per-channel steps of the weight
  int32_t m_invertFlag = 0;
  int32_t m_alphaChoice = 0;
  Pass m_pass = kFused;
};

fw::ToolRegistration<OW_ReplaceColor> gRegistration(kIdentity);

}  // namespace
