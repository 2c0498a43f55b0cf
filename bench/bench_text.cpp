// The text tools: the host's Text node against the plain image copy at 1920 x 1080, and the two
// text modifiers in evaluations per second.
//
// Argument 0 is the thread count (0: all cores). TextNode draws a frame-counter burn-in (one
// short line, the usual case) or a full page (twenty lines across the frame) on a node that
// keeps its glyphs from frame to frame; TextNodeCold makes the node, opens the font and draws
// the glyphs every time (a render's first frame). The node copies the whole image and blends
// the covered pixels, so compare it with Copy at the same thread count.
#include <string>
#include <utility>

#include "BenchSupport.h"
#include "quillmere/Flow.h"
#include "quillmere/HostNodes.h"

namespace {

constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;
constexpr int64_t kPixels = int64_t(kWidth) * kHeight;

void Copy(benchmark::State& state) {
  bench::UseThreads(state, int(state.range(0)));
  auto source = bench::NaturalImage(kWidth, kHeight);
  Image target(kWidth, kHeight);
  for (auto _ : state) bench::CopyImage(*source, target);
  bench::CountPixels(state, kPixels);
}

std::string Page() {
  std::string text;
  for (int line = 0; line < 20; ++line)
    text += "Line " + std::to_string(line) +
            ": the quick brown fox jumps over the lazy dog, AVAWAY 0123456789\n";
  return text;
}

void Configure(hostkit::ToolDriver& node, bool page, std::shared_ptr<Image> image) {
  node.SetText("TxTx", page ? Page() : "frame 1234");
  node.Set("TxSz", page ? 40.0 : 48.0);
  node.SetPoint("TxPo", page ? 0.02 : 0.97, page ? 0.05 : 0.95);
  node.Set("TxAn", page ? 0.0 : 2.0);
  node.Set("TxAl", 0.9);
  node.SetImage(ID_Image1, std::move(image));
}

// Argument 1: 0 the frame counter, 1 the page.
void TextNode(benchmark::State& state) {
  bench::UseThreads(state, int(state.range(0)));
  hostkit::ToolDriver node(hostkit::CreateOperator(quill::FindTool("Text")));
  Configure(node, state.range(1) != 0, bench::NaturalImage(kWidth, kHeight));
  benchmark::DoNotOptimize(node.RunImage());
  for (auto _ : state) benchmark::DoNotOptimize(node.RunImage());
  bench::CountPixels(state, kPixels);
}

void TextNodeCold(benchmark::State& state) {
  bench::UseThreads(state, int(state.range(0)));
  auto image = bench::NaturalImage(kWidth, kHeight);
  for (auto _ : state) {
    hostkit::ToolDriver node(hostkit::CreateOperator(quill::FindTool("Text")));
    Configure(node, state.range(1) != 0, image);
    benchmark::DoNotOptimize(node.RunImage());
  }
  bench::CountPixels(state, kPixels);
}

// Every placeholder of all nine slots, formatted.
void Formula(benchmark::State& state) {
  bench::LoadPlugins();
  hostkit::ToolDriver tool("Formula");
  std::string formula;
  for (int i = 1; i <= 9; ++i) {
    const std::string n = std::to_string(i);
    formula += "n" + n + " (p" + n + "x, p" + n + "y) t" + n + "; ";
    tool.Set("n" + n, 0.1 * i);
    tool.SetPoint("p" + n, -3.14159 * i, 2.5 * i);
  }
  tool.SetText("Text", formula);
  tool.Set("TeDN", 3);
  for (auto _ : state) benchmark::DoNotOptimize(tool.Run());
  state.SetItemsProcessed(state.iterations());
}

void Write(benchmark::State& state) {
  bench::LoadPlugins();
  hostkit::ToolDriver tool("Write");
  tool.SetText("Text", "Caf\xc3\xa9 Quillmere, typed on letter by letter");
  tool.Set("TxWr", 0.6);
  for (auto _ : state) benchmark::DoNotOptimize(tool.Run());
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(Copy)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TextNode)->ArgsProduct({{1, 0}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TextNodeCold)
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(Formula)->Unit(benchmark::kMicrosecond);
BENCHMARK(Write)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
