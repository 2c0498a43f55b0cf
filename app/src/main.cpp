// The `quillmere` command line: list, info, run, render, convert, check, deps, verify, farm
// slurm and preview.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "hostkit/Driver.h"
#include "hostkit/Loader.h"
#include "quillmere/Batch.h"
#include "quillmere/Controls.h"
#include "quillmere/Deps.h"
#include "quillmere/Errors.h"
#include "quillmere/Farm.h"
#include "quillmere/Flow.h"
#include "quillmere/HostNodes.h"
#include "quillmere/ImageFiles.h"
#include "quillmere/InputInfo.h"
#include "quillmere/LogText.h"
#include "quillmere/Manifest.h"
#include "quillmere/OutputFiles.h"
#include "quillmere/Preview.h"
#include "quillmere/Render.h"
#include "quillmere/ToolNames.h"
#include "quillmere/Verify.h"

using namespace quill;
using Json = nlohmann::ordered_json;

namespace {

// Stop request raised by OnSignal. BeginWriting and WriteOwnFile poll it here, and it is passed by
// pointer to the Evaluator and by reference to RunBatch, Render, RunPreview and FarmSlurm. It is
// atomic because a handler may run on whichever thread the signal is delivered to.
std::atomic<bool> g_stop{false};
// Until the program may have a temporary file of its own on disk, a signal ends it at once:
// a huge flow being read or a long evaluation stops without waiting. From then on a signal only
// raises g_stop, and the writer removes its temporary files before ending with the same status.
std::atomic<bool> g_mayHoldFiles{false};

// Runs in signal context, so it is limited to atomic loads and stores, write and _exit. A stream,
// an allocation or a throw here could deadlock or corrupt state that the interrupted code was in
// the middle of changing.
void OnSignal(int) {
  if (!g_mayHoldFiles.load()) {
    // The text is a static array so that nothing is allocated. sizeof counts the closing null,
    // hence the minus one: 24 bytes of array, 23 written.
    static const char kMessage[] = "quillmere: interrupted\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    // _exit, unlike exit, runs no static destructors or atexit handlers, which could touch
    // half-changed data. The status equals the one main returns for Interrupted, so a caller sees
    // the same result on both paths.
    _exit(kExitInterrupted);
  }
  g_stop.store(true);
}

// Marks the start of writing: from here a signal is answered by removing what was written.
void BeginWriting() {
  // The store has to come before the test. A signal ahead of the store ends the process inside the
  // handler, and one after it raises g_stop, which is seen on the next line or at a later check.
  // With the order swapped, a signal between the two would still be answered by _exit.
  g_mayHoldFiles.store(true);
  if (g_stop.load()) throw Interrupted{};
}

// Called from main after the command line is parsed and before plug-ins load or threads start. The
// braces zero the structure, so SA_RESTART is not set and a blocking system call can return with
// EINTR when a signal arrives.
void InstallSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

// A type without a name here is given as its decimal number, so a class of another kind is still
// listed instead of refused.
std::string TypeName(long type) {
  switch (type) {
    case REGTYPE_Tool:
      return "tool";
    case REGTYPE_Modifier:
      return "modifier";
    case REGTYPE_PanelControl:
      return "panel control";
    case REGTYPE_ViewControl:
      return "view control";
    default:
      return std::to_string(type);
  }
}

// Building a std::string from a null pointer is undefined, so null becomes the empty string, which
// the JSON entries then hold like any other text.
std::string Str(const char* text) { return text ? text : ""; }

// The windows a panel control makes, one line each, indented under the input.
void PrintWindows(const Json& window, int depth) {
  // Prints a parent before its children. The indent is 6 + 2 * depth: 6 spaces for the window
  // passed by Info, 8 for its children, 10 for theirs.
  const Json& r = window["rect"];
  std::cout << std::string(size_t(6 + 2 * depth), ' ') << window["kind"].get<std::string>();
  // An ID of 0 is left out of the line.
  if (window["id"].get<int>() != 0) std::cout << " " << window["id"].get<int>();
  // The four rect entries are printed as two corners, so [0, 0, 100, 20] reads "at 0,0..100,20".
  std::cout << " at " << r[0] << "," << r[1] << ".." << r[2] << "," << r[3];
  if (!window["text"].get<std::string>().empty())
    std::cout << " \"" << OneLine(window["text"].get<std::string>()) << "\"";
  if (!window["bitmap"].is_null())
    std::cout << " bitmap " << window["bitmap"]["number"] << " (" << window["bitmap"]["width"]
              << " x " << window["bitmap"]["height"] << ", " << window["bitmap"]["bits"]
              << " bits)";
  if (!window["font"].is_null())
    std::cout << " font " << window["font"]["family"].get<std::string>() << " "
              << window["font"]["size"];
  std::cout << "\n";
  for (const Json& child : window["children"]) PrintWindows(child, depth + 1);
}

// ---------------------------------------------------------------------------------------------

int List(bool json, const hostkit::PluginSet& plugins) {
  // Both forms of the listing are made from the same three JSON arrays, so a field added for the
  // text form must first be added to its entry here. Failed plug-ins and duplicates are reported
  // as data and leave the exit status at kExitOk.
  Json classes = Json::array();
  // Follows the chain of registrations until a null Next. The plug-ins and the host's own nodes
  // have to be registered before this runs, which main sees to.
  for (Registry* reg = ClassRegistry; reg; reg = reg->Next()) {
    if (IsShadowed(*reg)) continue;  // listed with the duplicates below
    const TagList& tags = reg->Tags();
    Json entry;
    entry["class"] = reg->ClassName();
    entry["name"] = reg->DisplayName();
    entry["short"] = Str(tags.GetString(REG_ShortName, ""));
    entry["id"] = HexCode(reg->ClassID());
    // An empty file name marks a class built into the program; the text form below prints "(the
    // program's own)" for it.
    entry["file"] = PluginFileOf(*reg);
    entry["type"] = TypeName(reg->Type());
    entry["category"] = Str(tags.GetString(REG_Category, ""));
    entry["company"] = Str(tags.GetString(REG_Company, ""));
    entry["description"] = Str(tags.GetString(REG_Description, ""));
    // "output" is present only for modifiers, so readers of the entry must test for the key, as
    // the text form does with contains.
    if (reg->Type() == REGTYPE_Modifier)
      entry["output"] = FourCCText(uint32_t(tags.GetLong(REG_OutputType, 0)));
    classes.push_back(entry);
  }
  Json failures = Json::array();
  for (const auto& failure : plugins.Failures())
    failures.push_back(Json{{"file", failure.path}, {"reason", failure.reason}});
  Json duplicates = Json::array();
  for (const auto& duplicate : plugins.Duplicates()) {
    duplicates.push_back(Json{{"id", HexCode(duplicate.classId)},
                              {"class", duplicate.className},
                              {"used", duplicate.usedFile},
                              {"ignored", duplicate.ignoredFile}});
    // The warning goes to stderr in both forms, which keeps the stdout of --json parseable.
    std::cerr << "quillmere: warning: class ID " << HexCode(duplicate.classId) << " ("
              << OneLine(duplicate.className) << ") of " << OneLine(duplicate.ignoredFile)
              << " is ignored: "
              << (duplicate.usedFile.empty() ? std::string("the program's own class")
                                             : OneLine(duplicate.usedFile))
              << " registers it first\n";
  }
  if (json) {
    std::cout
        << Json{{"classes", classes}, {"failures", failures}, {"duplicates", duplicates}}.dump(2)
        << "\n";
    return kExitOk;
  }
  for (const Json& c : classes) {
    std::cout << c["name"].get<std::string>() << "  (" << c["class"].get<std::string>()
              << ", short " << c["short"].get<std::string>() << ", " << c["id"].get<std::string>()
              << ")\n  file "
              << (c["file"].get<std::string>().empty() ? std::string("(the program's own)")
                                                       : c["file"].get<std::string>())
              << "\n  type " << c["type"].get<std::string>();
    // Indexing a const Json with an absent key is undefined, so the optional field is tested
    // first.
    if (c.contains("output")) std::cout << " giving " << c["output"].get<std::string>();
    std::cout << ", category " << c["category"].get<std::string>() << ", company "
              << c["company"].get<std::string>() << "\n  " << c["description"].get<std::string>()
              << "\n";
  }
  for (const Json& d : duplicates)
    std::cout << "ignored: " << d["ignored"].get<std::string>() << ": class "
              << d["class"].get<std::string>() << " (" << d["id"].get<std::string>()
              << ") is already registered by "
              << (d["used"].get<std::string>().empty() ? std::string("the program")
                                                       : d["used"].get<std::string>())
              << "\n";
  for (const Json& f : failures)
    std::cout << "not loaded: " << f["file"].get<std::string>() << ": "
              << f["reason"].get<std::string>() << "\n";
  return kExitOk;
}

// ---------------------------------------------------------------------------------------------

// `--set INPUT=VALUE` of `info` and `run`: the input by ID, hex ID or unique label, the value
// as ParseInputValue reads it, set at `time` through the input (the change handler runs).
void ApplySetting(Operator& op, const std::string& setting, double time) {
  // The split is at the first '=', so the value may hold more of them: "Title=a=b" sets Title to
  // "a=b". A setting that ends in '=' passes an empty value to ParseInputValue.
  const size_t eq = setting.find('=');
  if (eq == std::string::npos) throw BadInput("--set \"" + setting + "\": write INPUT=VALUE");
  Input* input;
  try {
    // A failed lookup is thrown again as BadInput with the whole setting in front, so that with
    // several --set options the user can tell which one was meant.
    input = hostkit::FindInputByKey(op, setting.substr(0, eq));
  } catch (const std::exception& e) {
    throw BadInput("--set " + setting + ": " + e.what());
  }
  // The last argument is the context for messages about the value: the setting as typed and the
  // name of the input found.
  auto value = ParseInputValue(*input, setting.substr(eq + 1),
                               "--set " + setting + ": " + InputName(*input));
  input->SetValue(value.get(), time);
}

// Gives an empty string when neither bound exists, which Info tests to leave the clause out. One
// missing bound is written "..": 0 and null give "0 to ..", null and 5 give ".. to 5".
std::string Range(const Json& low, const Json& high) {
  if (low.is_null() && high.is_null()) return "";
  return (low.is_null() ? std::string("..") : low.dump()) + " to " +
         (high.is_null() ? std::string("..") : high.dump());
}

int Info(const std::string& tool, bool json, const std::vector<std::string>& sets) {
  // The description is read from a live operator, not from its registration, so it reflects what
  // the tool set up when it was created and what the settings changed.
  Registry& registry = FindTool(tool);
  std::unique_ptr<Operator> op = hostkit::CreateOperator(registry);
  // Settings are applied in the order given and before anything is read, because a change handler
  // may alter other inputs. They are set at time 0, while Run uses its --time.
  for (const std::string& set : sets) ApplySetting(*op, set, 0.0);
  Json pages = op->Pages();
  Json inputs = Json::array();
  // The tool's own inputs come first and those of the base class after them; the page headings of
  // the text form follow this order.
  for (const auto& input : op->Inputs()) inputs.push_back(InputInfo(*op, *input));
  for (const auto& input : op->BaseInputs()) inputs.push_back(InputInfo(*op, *input));
  Json outputs = Json::array();
  for (const auto& output : op->Outputs())
    outputs.push_back(Json{{"label", output->Name()},
                           {"id", FourCCText(output->ID())},
                           {"hex", HexCode(output->ID())},
                           {"type", FourCCText(output->Type())}});
  if (json) {
    std::cout << Json{{"class", registry.ClassName()},
                      {"name", registry.DisplayName()},
                      {"id", HexCode(registry.ClassID())},
                      {"pages", pages},
                      {"inputs", inputs},
                      {"outputs", outputs}}
                     .dump(2)
              << "\n";
    return kExitOk;
  }
  std::cout << registry.DisplayName() << " (" << registry.ClassName() << ", "
            << HexCode(registry.ClassID()) << ")\n";
  // The legend is printed only if at least one input has a bound, since otherwise no line below
  // uses the words it explains.
  if (std::any_of(inputs.begin(), inputs.end(), [](const Json& in) {
        return !in["shown_min"].is_null() || !in["shown_max"].is_null() ||
               !in["limit_min"].is_null() || !in["limit_max"].is_null();
      }))
    std::cout << "(\"shown A to B\" is a slider's span, values outside it are still taken; "
                 "\"limits A to B\" clamps a value into A..B; \"..\" is no bound)\n";
  std::optional<std::string> page;  // none before the first input
  for (const Json& in : inputs) {
    // A heading is printed each time the page differs from that of the input before. The optional
    // separates "no input yet" from "a page with an empty name", so a first input without a page
    // still gets the heading "page (none):". A page whose inputs are not adjacent is headed again.
    if (!page || in["page"] != *page) {
      page = in["page"].get<std::string>();
      std::cout << "page " << (page->empty() ? "(none)" : *page) << ":\n";
    }
    std::cout << "  " << in["id"].get<std::string>() << " " << in["hex"].get<std::string>() << "  "
              << in["label"].get<std::string>();
    if (in["shown_label"] != in["label"])
      std::cout << "  shown as \"" << in["shown_label"].get<std::string>() << "\"";
    if (!in["caption"].get<std::string>().empty())
      std::cout << "  caption \"" << in["caption"].get<std::string>() << "\"";
    std::cout << "\n      type " << in["type"].get<std::string>();
    if (!in["control"].get<std::string>().empty())
      std::cout << ", control " << in["control"].get<std::string>();
    if (!in["view_control"].get<std::string>().empty())
      std::cout << ", on-screen " << in["view_control"].get<std::string>();
    if (!in["default"].is_null()) std::cout << ", default " << in["default"].dump();
    // The range is built once in the if's initialiser and tested there, so an input without bounds
    // adds nothing to the line.
    if (auto r = Range(in["shown_min"], in["shown_max"]); !r.empty()) std::cout << ", shown " << r;
    if (auto r = Range(in["limit_min"], in["limit_max"]); !r.empty()) std::cout << ", limits " << r;
    if (in["integer"].get<bool>()) std::cout << ", integer";
    std::cout << (in["visible"].get<bool>() ? ", visible" : ", hidden");
    if (in.contains("items")) std::cout << ", items " << in["items"].dump();
    std::cout << "\n";
    // The key exists only for some inputs, and its value is the root of a window tree, printed
    // from depth 0.
    if (in.contains("control_windows")) PrintWindows(in["control_windows"], 0);
  }
  std::cout << "outputs:\n";
  for (const Json& out : outputs)
    std::cout << "  " << out["id"].get<std::string>() << " " << out["hex"].get<std::string>()
              << "  " << out["label"].get<std::string>() << "  type "
              << out["type"].get<std::string>() << "\n";
  return kExitOk;
}

// ---------------------------------------------------------------------------------------------

// Writes a file of the program's own through the host's checked atomic writer; a signal that
// came while it was written removes the temporary file instead of renaming it.
void WriteOwnFile(const std::string& path, const void* data, size_t size) {
  // Has to come before PendingFile is built: once a temporary file may exist, a signal must no
  // longer end the process without unwinding.
  BeginWriting();
  PendingFile pending(path, data, size);
  // Last point at which a signal can cancel the file. The throw unwinds through pending, which has
  // not been committed, so the target keeps its old content. A signal after this test no longer
  // stops the commit.
  if (g_stop.load()) throw Interrupted{};
  pending.Commit();
}

int Convert(const std::string& in, const std::string& out) {
  // The flow is loaded completely before the output is touched, so one that cannot be read leaves
  // an existing OUT as it was.
  Flow flow = LoadFlowFile(in);
  // The comparison with ".json" is exact and uses only the last suffix: "shot.v2.json" gives JSON,
  // while "shot.JSON" gives a saved flow. A file named just ".json" has no extension for
  // std::filesystem and is written as a saved flow too.
  const std::string extension = std::filesystem::path(out).extension().string();
  if (extension == ".json") {
    const std::string text = WriteJsonFlow(flow);
    WriteOwnFile(out, text.data(), text.size());
  } else {
    const std::vector<uint8_t> bytes = WriteSavedFlow(flow);
    WriteOwnFile(out, bytes.data(), bytes.size());
  }
  return kExitOk;
}

// ---------------------------------------------------------------------------------------------

struct RunArgs {
  // CLI11 writes straight into these fields while it parses, so the object in main has to outlive
  // the call to parse. An empty string stands for an option that was not given.
  std::string tool;
  std::vector<std::string> images;
  // Either one file or a batch pattern; Run tells them apart with IsBatchPattern. It excludes
  // outDir.
  std::string output;
  std::vector<std::string> sets;
  std::vector<std::string> presses;
  double time = 0.0;
  bool quick = false;
  bool overwriteInputs = false;
  std::string size;
  bool quiet = false;
  std::string inColorSpace;
  // Colour space, bits, format and channels are bound directly to options. Run works on a copy, in
  // which it fills in the compression and a format resolved from the file name.
  OutputSettings outputSettings;
  std::string compression;
  std::string outDir;
  // Not read by Run. Main hands it to SetThreadCount beforehand, and only if --threads was given,
  // so this 0 does not hide the environment setting.
  int threads = 0;
};

// Text for the outputs that are not images. The casts rely on DataType telling the value's real
// class. With 17 significant digits 0.1 prints as 0.10000000000000001; a point is "x,y", and
// another type is shown as its code in parentheses.
std::string ValueText(const Parameter& value) {
  std::ostringstream text;
  text.precision(std::numeric_limits<double>::max_digits10);  // reads back as the same double
  switch (value.DataType()) {
    case TYPE_Number:
      text << static_cast<const Number&>(value).Value();
      break;
    case TYPE_Text:
      text << static_cast<const Text&>(value).Value();
      break;
    case TYPE_Point: {
      const auto& p = static_cast<const Point&>(value);
      text << p.X << "," << p.Y;
      break;
    }
    default:
      text << "(" << FourCCText(value.DataType()) << ")";
      break;
  }
  return text.str();
}

int Run(const RunArgs& args) {
  // A floating-point option can be written as "nan" or "inf", which would otherwise reach the
  // inputs and the evaluator as a time.
  if (!std::isfinite(args.time)) throw BadInput("--time: the time is not a finite number");
  // The command is turned into a small flow in memory: the tool as one node and a loader node for
  // each image. Validation and evaluation then work as they do for a flow read from a file. The
  // order is links, size, source settings, --set, --press, and last Validate.
  Flow flow;
  flow.file = "command line";
  auto tool = std::make_unique<Node>();
  tool->name = args.tool;
  tool->op = hostkit::CreateOperator(FindTool(args.tool));
  tool->op->Name = tool->name;
  // The reference stays valid after the move and while the vector grows, since the vector holds
  // pointers and the node itself stays where it is on the heap.
  Node& node = *tool;
  flow.nodes.push_back(std::move(tool));
  const std::string at = "tool \"" + args.tool + "\"";

  // Pointers into the operator's own inputs, in declaration order, which is the order in which the
  // images are matched to them.
  std::vector<Input*> imageInputs;
  for (const auto& input : node.op->Inputs())
    if (input->Type() == TYPE_Image) imageInputs.push_back(input.get());
  // A batch: every image through the first image input, each output named by the pattern.
  if (!args.outDir.empty() && !args.output.empty())
    throw BadInput("--out-dir and -o: give one of them");
  // The folder of --out-dir is escaped so that its characters are taken literally, and only the
  // added {name} is a pattern: "out" becomes "out/{name}". A plain -o name leaves the pattern
  // empty, which means a single run.
  const std::string batchPattern =
      !args.outDir.empty() ? (std::filesystem::path(EscapePattern(args.outDir)) / "{name}").string()
      : IsBatchPattern(args.output) ? args.output
                                    : "";
  std::vector<BatchFile> batchFiles;
  if (!batchPattern.empty()) {
    if (imageInputs.empty()) throw BadInput(at + " has no image input for a batch of files");
    if (args.images.empty()) throw BadInput("-o " + batchPattern + ": no input files are given");
    // The number handed to the pattern counts from 1, so the first image is number 1.
    for (size_t i = 0; i < args.images.size(); ++i)
      batchFiles.push_back({args.images[i], BatchOutputName(batchPattern, args.images[i], i + 1)});
    // All inputs are checked before any work starts, so a bad file at the end of a long list is
    // found at once and not after the others were written.
    for (const BatchFile& file : batchFiles) CheckImageFile(file.input);
  }
  // A batch builds its flow with just the first image. RunBatch gets that loader together with the
  // list of files.
  const std::vector<std::string> images =
      batchFiles.empty() ? args.images : std::vector<std::string>{args.images.front()};
  // Fewer images than inputs are accepted here, and the remaining inputs stay unlinked. A batch
  // passes this test, as it has one image and at least one image input.
  if (images.size() > imageInputs.size())
    throw BadInput(at + " has " + std::to_string(imageInputs.size()) + " image inputs but " +
                   std::to_string(args.images.size()) + " images were given");
  CheckColorSpace(args.inColorSpace, "--in-colorspace");
  // Stays null when no image is given. In a batch it is set, because an empty image list was
  // refused above.
  Node* firstLoader = nullptr;
  for (size_t i = 0; i < images.size(); ++i) {
    CheckImageFile(images[i]);
    auto loader = std::make_unique<Node>();
    loader->name = "image " + std::to_string(i + 1);
    // The lookup is dereferenced without a test, so the host's nodes must be registered before
    // Run; main does that ahead of every command.
    loader->op = hostkit::CreateOperator(*FindClass(kLoaderClassId));
    loader->op->Name = loader->name;
    // Escaped so that a file name holding pattern characters is read as that one file.
    Text file(EscapePattern(images[i]));
    loader->op->FindInput(ID_LoaderFile)->SetValue(&file, 0.0);
    Text colorSpace(args.inColorSpace);
    loader->op->FindInput(ID_LoaderColorSpace)->SetValue(&colorSpace, 0.0);
    // Links are by node name, not by pointer, so this must be the same text as the loader's name.
    imageInputs[i]->LinkNode = loader->name;
    imageInputs[i]->LinkOutput = ID_Output1;
    if (!firstLoader) firstLoader = loader.get();
    flow.nodes.push_back(std::move(loader));
  }
  if (!args.size.empty()) {
    // A tool that makes no source picture has no use for a size, so the option is refused instead
    // of ignored.
    if (!dynamic_cast<SourceOperator*>(node.op.get()))
      throw BadInput("--size: " + at + " is not a source tool");
    auto [w, h] = ParseSize(args.size, "--size");
    flow.defaults.width = w;
    flow.defaults.height = h;
  }
  // The flow's defaults go in before the --set values, so the explicit settings act on the
  // operator after them.
  flow.ApplySourceSettings();
  for (const std::string& set : args.sets) ApplySetting(*node.op, set, args.time);
  // Buttons are pressed after all settings, so a handler started by a press finds the values from
  // --set, whatever the order on the command line.
  for (const std::string& press : args.presses) {
    Input* input;
    try {
      input = hostkit::FindInputByKey(*node.op, press);
    } catch (const std::exception& e) {
      throw BadInput(std::string("--press ") + press + ": " + e.what());
    }
    if (!input->IsButton())
      throw BadInput("--press " + press + ": " + InputName(*input) + " is not a button");
    // A press is the value 1 set on the button at the time of the request.
    AutoNumber one(1.0);
    input->SetValue(&one, args.time);
  }
  flow.Validate();

  // Only the first image output is written. A null pointer means that the tool makes no image,
  // which decides below whether -o is required or refused.
  const Output* imageOutput = nullptr;
  for (const auto& output : node.op->Outputs())
    if (output->Type() == TYPE_Image && !imageOutput) imageOutput = output.get();
  if (!batchFiles.empty()) {
    if (!imageOutput) throw BadInput(at + " makes no image to write to " + batchPattern);
    // Positional initialisation: the values must stay in the order of Batch's fields. The flow and
    // the nodes are passed by address and live in this function until RunBatch returns. batchFiles
    // is empty after the move, so later code reads batch.files.
    Batch batch{&flow,
                &node,
                firstLoader,
                imageOutput->ID(),
                args.time,
                args.quick ? kQuickRequest : 0u,
                args.overwriteInputs,
                std::move(batchFiles),
                args.outputSettings,
                args.quiet};
    batch.output.compression = args.compression;
    CheckBatch(batch);
    // Done for each file because, without --format, the format follows the extension, and a
    // pattern with {name} or {ext} can give several formats in one batch.
    for (const BatchFile& file : batch.files) {
      OutputSettings settings = batch.output;
      settings.format = OutputFormatFor(file.output, batch.output.format);
      PrepareImageModuleFor(settings);
    }
    // RunBatch receives g_stop and answers it, so from here a signal must no longer end the
    // process directly.
    g_mayHoldFiles.store(true);
    return RunBatch(batch, std::cout, std::cerr, g_stop);
  }
  if (imageOutput && args.output.empty()) throw BadInput(at + " makes an image: give -o FILE");
  if (!imageOutput && !args.output.empty())
    throw BadInput(at + " makes no image to write to " + args.output);
  OutputSettings output = args.outputSettings;
  output.compression = args.compression;
  if (!args.compression.empty() && args.output.empty())
    throw BadInput("--compression: there is no -o FILE to compress");
  // Format, settings and path are examined before anything is evaluated, so a bad -o does not cost
  // a long evaluation first.
  if (!args.output.empty()) {
    output.format = OutputFormatFor(args.output, args.outputSettings.format);
    CheckOutputSettings(args.output, output);
    PrepareImageModuleFor(output);
    ResolveOutputPath(args.output);
    // The loop condition includes the flag, so --overwrite-inputs skips the comparison altogether.
    // IsSameFile is asked instead of comparing text, since two spellings can name one file.
    for (size_t i = 0; i < args.images.size() && !args.overwriteInputs; ++i)
      if (IsSameFile(args.images[i], args.output))
        throw BadInput("-o: \"" + args.output + "\" is the input image " + std::to_string(i + 1) +
                       " (--overwrite-inputs writes over it)");
  }

  // With --quiet the warn callback is left unset.
  HostContext context;
  if (!args.quiet)
    context.warn = [](const std::string& warning) {
      std::cerr << "quillmere: warning: " << OneLine(warning) << "\n";
    };
  Evaluator evaluator(flow, context, args.quick ? 1u : 0u, &g_stop);
  // Outputs are evaluated one by one in declaration order and printed as "name (code) = value".
  // Image outputs are evaluated too, so an error in a second image output also ends the run, but
  // they print no line.
  for (const auto& output : node.op->Outputs()) {
    std::shared_ptr<Parameter> value = evaluator.Evaluate(node, output->ID(), args.time);
    if (output->Type() == TYPE_Image) continue;
    std::cout << output->Name() << " (" << FourCCText(output->ID())
              << ") = " << (value ? OneLine(ValueText(*value)) : "(none)") << "\n";
  }
  if (imageOutput) {
    std::shared_ptr<Parameter> value = evaluator.Evaluate(node, imageOutput->ID(), args.time);
    // A null image is a failure of the run and not of its arguments, hence kExitFailed.
    if (!value)
      throw QuillError(kExitFailed, at + " gave no image at time " + FrameText(args.time));
    // The picture is encoded completely in memory before WriteOwnFile opens anything, so an
    // encoding error leaves no file behind. The "wrote=" line is printed only once the commit has
    // returned.
    const std::vector<uint8_t> bytes =
        EncodeImage(static_cast<const Image&>(*value), args.output, output);
    WriteOwnFile(args.output, bytes.data(), bytes.size());
    std::cout << "wrote=" << LoggedPath(args.output) << "\n";
  }
  return kExitOk;
}

// ---------------------------------------------------------------------------------------------

// The options of `render` that `check`, `deps` and `farm slurm` take too, so that they check
// what the render would.
struct RenderArgs {
  // The default "error" is also what PassedOnRenderOptions compares with to decide whether
  // --missing is passed on, so the two have to change together.
  std::string flowFile, frames, missing = "error", size;
  // Applied by main and not by the render options. The farm command starts from 1 instead.
  int threads = 0;
  // Kept as text: it is checked during parsing and turned into a number only when render runs.
  std::string maxMemory;
  // Partly bound to options directly; frames and missing are filled in by LoadRenderFlow, so they
  // are not valid before that call.
  RenderOptions options;
};

// Binds the options to args by reference, so args must live until parsing is done. Render, check
// and deps share one RenderArgs in main, which works because exactly one subcommand is accepted.
// An option added here that changes the pictures must also be added to PassedOnRenderOptions, or
// farm tasks render without it.
void AddRenderOptions(CLI::App* command, RenderArgs& args) {
  command->add_option("FLOW", args.flowFile, "JSON flow or saved flow")->required();
  command->add_option("--frames", args.frames,
                      "frame set: 1-10, 1,5,9, 10-20x2, -5--1 (default: the flow's)");
  command
      ->add_option(
          "--threads", args.threads,
          "row threads, 0 to 1024 (0: one per core; default: QUILLMERE_THREADS, else one per core)")
      ->check(CLI::Range(0, hostkit::kMaxThreads));
  command->add_flag("--quick", args.options.quick, "quick requests");
  command->add_flag("--skip-existing", args.options.skipExisting, "leave output files that exist");
  command->add_flag("--overwrite-inputs", args.options.overwriteInputs,
                    "let a Saver write over a file a Loader reads");
  command
      ->add_option("--missing", args.missing,
                   "a missing frame of a Loader sequence: error, black or hold")
      ->check(CLI::IsMember({"error", "black", "hold"}));
  command->add_option("--size", args.size, "WxH for every source tool (overrides the flow)");
  command->add_flag("--quiet", args.options.quiet,
                    "no warning of values clipped as images are read");
}

// Reads the flow and the frames as the render does before its checks.
Flow LoadRenderFlow(const CLI::App& command, RenderArgs& args) {
  Flow flow = LoadFlowFile(args.flowFile);
  if (!args.size.empty()) {
    // A size on the command line wins over the flow's default and over sizes of single nodes.
    // Clearing ownSize is what brings those nodes back to the default, and the flow is then
    // applied and validated again with the new size.
    auto [w, h] = ParseSize(args.size, "--size");
    flow.defaults.width = w;
    flow.defaults.height = h;
    for (auto& node : flow.nodes) node->ownSize = false;
    flow.ApplySourceSettings();
    flow.Validate();
  }
  // An empty --frames is refused as an empty set, not taken for "no --frames".
  const bool framesGiven = command.count("--frames") > 0;
  // The order of preference is --frames, the flow's own set, then frame 1. The second argument
  // names the source for messages: "--frames" or the flow file.
  args.options.frames = ParseFrameSet(framesGiven           ? args.frames
                                      : flow.frames.empty() ? "1"
                                                            : flow.frames,
                                      framesGiven ? "--frames" : args.flowFile);
  // The option check admits only three words, so the last branch stands for "error".
  args.options.missing = args.missing == "black"  ? MissingFrames::Black
                         : args.missing == "hold" ? MissingFrames::Hold
                                                  : MissingFrames::Error;
  return flow;
}

// The options a farm task's render gets besides its frames, threads and manifest.
std::vector<std::string> PassedOnRenderOptions(const RenderArgs& args) {
  // Gives separate arguments, not one string: --missing hold with --size 640x480 becomes four
  // entries. Options at their default are left out. The size is passed as typed and parsed again
  // by each task.
  std::vector<std::string> options;
  if (args.options.quick) options.push_back("--quick");
  if (args.options.skipExisting) options.push_back("--skip-existing");
  if (args.options.overwriteInputs) options.push_back("--overwrite-inputs");
  if (args.missing != "error") options.insert(options.end(), {"--missing", args.missing});
  if (!args.size.empty()) options.insert(options.end(), {"--size", args.size});
  if (args.options.quiet) options.push_back("--quiet");
  return options;
}

std::string ThisProgram(const char* argv0) {
  std::error_code error;
  // On Linux this link leads to the running executable even when it was started by a bare name
  // found through PATH. The error_code overload keeps a failure from throwing; argv[0], taken
  // relative to the current folder, is then the answer.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::absolute(argv0).string() : self.string();
}

}  // namespace

// Control passes through fixed stages: declare the options, parse, install the signal handlers,
// load the image libraries for run and render, load plug-ins and register the host's nodes, then
// dispatch. List, info, convert and verify return before the thread count is set; the other
// commands run after it. Errors leave the dispatch as exceptions and are turned into exit statuses
// at the end.
int main(int argc, char** argv) {
  CLI::App app{"Quillmere: renders compositing flows of plug-in tools from the command line."};
  // Exactly one subcommand is required, so the dispatch below can test them one after another.
  app.require_subcommand(1);
  std::string pluginDir;
  app.add_option(
      "--plugins", pluginDir,
      "plug-in folder (default: QUILLMERE_PLUGIN_PATH, else plugins/ beside the program)");

  bool listJson = false;
  CLI::App* list = app.add_subcommand(
      "list", "list every registered class and every plug-in file that failed to load");
  list->add_flag("--json", listJson, "print JSON");

  std::string infoTool;
  bool infoJson = false;
  std::vector<std::string> infoSets;
  CLI::App* info = app.add_subcommand("info", "show a tool's pages, inputs and outputs");
  info->add_option("TOOL", infoTool, "display, class, short or plug-in file name (any case)")
      ->required();
  info->add_flag("--json", infoJson, "print JSON");
  info->add_option("--set", infoSets, "INPUT=VALUE set first (the change handler runs)");

  RunArgs run;
  CLI::App* runCmd = app.add_subcommand("run", "run one tool on an image file or a batch of them");
  runCmd->add_option("TOOL", run.tool, "display, class, short or plug-in file name (any case)")
      ->required();
  runCmd->add_option("IMAGE", run.images,
                     "images for the tool's image inputs, in declaration order");
  runCmd->add_option("-o,--output", run.output,
                     "output image file (PNG, TIFF, EXR, ...), or for many IMAGEs a pattern: "
                     "{name} {stem} {ext} {dir} of each, #### or %04d its number");
  runCmd->add_option("--out-dir", run.outDir, "write each IMAGE under its own name into DIR");
  runCmd
      ->add_option("--threads", run.threads,
                   "row threads, 0 to 1024 (0: one per core; default: QUILLMERE_THREADS, else "
                   "one per core)")
      ->check(CLI::Range(0, hostkit::kMaxThreads));
  runCmd->add_option("--set", run.sets, "INPUT=VALUE (ID, hex ID or unique label)");
  runCmd->add_option("--press", run.presses, "press a button input (ID, hex ID or label)");
  runCmd->add_option("--time", run.time, "the time (frame) of the request");
  runCmd->add_flag("--quick", run.quick, "a quick request");
  runCmd->add_option("--size", run.size, "WxH of a source tool");
  runCmd->add_option("--compression", run.compression,
                     "EXR: zip, zips, piz, dwaa or none; TIFF: zip, lzw or none; PNG: zlib level "
                     "0-9, optionally LEVEL:FILTER (none, sub, up, average, paeth, adaptive)");
  runCmd->add_flag("--overwrite-inputs", run.overwriteInputs, "let -o name an input image");
  runCmd->add_flag("--quiet", run.quiet, "no warning of values clipped as images are read");
  runCmd->add_option("--in-colorspace", run.inColorSpace,
                     "colour space of the input images, converted to linear (default: none)");
  runCmd->add_option("--out-colorspace", run.outputSettings.colorspace,
                     "colour space to write, converted from linear (default: none)");
  runCmd->add_option("--bits", run.outputSettings.bits,
                     "bits per channel of the output: 8, 10 (DPX), 16 or 32 (EXR, TIFF)");
  runCmd->add_option("--format", run.outputSettings.format,
                     "output format (png, tiff, exr, jpeg, dpx; default: from the extension)");
  runCmd->add_option("--channels", run.outputSettings.channels,
                     "4 writes RGBA even for a grey or RGB input (default 0: as the input)");

  RenderArgs renderArgs;
  CLI::App* render = app.add_subcommand("render", "render every Saver of a flow over a frame set");
  AddRenderOptions(render, renderArgs);
  render->add_option("--manifest", renderArgs.options.manifest,
                     "JSON file listing every file written with its SHA-256, and what made them");
  render
      ->add_option("--max-memory", renderArgs.maxMemory,
                   "memory the frames being written may take, as 4G, 512M or bytes (default: "
                   "half of what the system and its memory limit leave)")
      ->check([](const std::string& text) {
        // The text is parsed only to be checked; main parses it again once the render is chosen.
        // CLI11 takes an empty string as success and anything else as the error message.
        try {
          ParseMemorySize(text, "--max-memory");
        } catch (const QuillError& e) {
          // CLI11 names the option itself.
          const std::string message = e.what();
          // Drops what stands before the first quotation mark, so the option's name does not
          // appear twice in the message.
          return message.substr(message.find('"'));
        }
        return std::string();
      });
  render->add_option(
      "--numbers", renderArgs.options.numbers,
      "FILE.csv or FILE.json: every Number and Text output of the flow, a row per frame");
  CLI::App* check = app.add_subcommand(
      "check", "make the render's checks (file names, formats, Loader files) and render nothing");
  AddRenderOptions(check, renderArgs);
  bool depsJson = false;
  CLI::App* deps = app.add_subcommand("deps", "list the files a render reads and writes");
  AddRenderOptions(deps, renderArgs);
  deps->add_flag("--json", depsJson, "print JSON");

  std::vector<std::string> verifyManifests;
  std::string verifyFrames;
  CLI::App* verify = app.add_subcommand(
      "verify", "prove from render manifests that every frame was written once and is intact");
  verify->add_option("MANIFEST", verifyManifests, "manifests of the chunks of a render")
      ->required();
  verify->add_option("--frames", verifyFrames,
                     "the frames that must be there (default: the manifests')");

  CLI::App* farm = app.add_subcommand("farm", "render on a cluster's scheduler");
  farm->require_subcommand(1);
  RenderArgs farmArgs;
  // The farm has a RenderArgs of its own because its default is one thread per task, while the
  // other commands use the environment or the number of cores.
  farmArgs.threads = 1;
  FarmOptions farmOptions;
  CLI::App* slurm = farm->add_subcommand(
      "slurm", "write (and submit) a Slurm job array rendering the frames in chunks");
  AddRenderOptions(slurm, farmArgs);
  // Changes the option that AddRenderOptions has just added: a farm job must name its frames and
  // does not fall back to the flow's set.
  slurm->get_option("--frames")
      ->required()
      ->description("frame set to render: 1-10, 1,5,9, 10-20x2, -5--1");
  // Adds a second check to the one from AddRenderOptions, and a value has to pass both, so 0 is
  // accepted for render but refused here.
  slurm->get_option("--threads")
      ->description(
          "CPUs per task and their row threads, 1 to 1024 (default 1; a task takes "
          "SLURM_CPUS_PER_TASK when Slurm sets it)")
      ->check(CLI::Range(1, hostkit::kMaxThreads));
  // At least 1, since chunks of no frames would never cover the set.
  slurm->add_option("--chunk", farmOptions.chunk, "frames per task")
      ->required()
      ->check(CLI::Range(size_t(1), size_t(1) << 40));
  slurm->add_option("--partition", farmOptions.partition,
                    "Slurm partition (default: the cluster's)");
  slurm->add_option(
      "--dir", farmOptions.folder,
      "folder of the job script, manifests and task logs (default: farm/FLOW's name)");
  CLI::Option* submit =
      slurm->add_flag("--submit", farmOptions.submit, "submit the job with sbatch");
  // Waiting makes sense only for a job submitted by this same call, so --wait without --submit is
  // a parse error.
  slurm->add_flag("--wait", farmOptions.wait, "wait for the job, then verify its manifests")
      ->needs(submit);

  std::string convertIn, convertOut;
  CLI::App* convert = app.add_subcommand(
      "convert", "turn a JSON flow into a saved flow or back (OUT ending in .json is JSON)");
  convert->add_option("IN", convertIn, "flow to read")->required();
  convert->add_option("OUT", convertOut, "flow to write")->required();

  PreviewOptions previewOptions;
  CLI::App* preview = app.add_subcommand(
      "preview", "serve a page on 127.0.0.1 to edit a flow's nodes and view their output");
  preview->add_option("FLOW", previewOptions.flowFile, "JSON flow or saved flow")->required();
  preview->add_option("--port", previewOptions.port, "port on 127.0.0.1 (default: any free one)")
      ->check(CLI::Range(0, 65535));

  try {
    // The two help exceptions derive from ParseError, so they are caught before it. For them
    // app.exit prints the help and gives the status to return. For a real error it prints the
    // message, but its own code is dropped for kExitBadInput, the same status as for other bad
    // input.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return kExitBadInput;
  }

  InstallSignalHandlers();
  // The commands that write pictures load the image libraries first, while the process has a
  // single thread (ImageFiles.h); the others never load them.
  if (*runCmd || *render) {
    // Has its own try block because it runs before the plug-ins are loaded, ahead of the one that
    // guards the dispatch.
    try {
      LoadImageModule();
    } catch (const QuillError& e) {
      std::cerr << "quillmere: error: " << OneLine(e.what()) << "\n";
      return e.ExitCode();
    }
  }
  // Declared outside the try block below, so it is destroyed after the flows and operators created
  // there, whose code may come from these plug-ins.
  hostkit::PluginSet plugins;
  const std::string folder = hostkit::PluginFolder(pluginDir);
  // A folder named with --plugins has to be readable. One from the environment or the default only
  // gives a warning, since the host's own nodes are enough for some flows.
  if (!plugins.LoadFolder(folder)) {
    if (!pluginDir.empty()) {
      std::cerr << "quillmere: error: the plug-in folder \"" << folder << "\" cannot be read\n";
      return kExitBadInput;
    }
    std::cerr << "quillmere: warning: the plug-in folder \"" << folder
              << "\" cannot be read; only the host's nodes are there\n";
  }
  // Has to come before the dispatch, since Run looks up the loader class without testing the
  // result.
  RegisterHostNodes();
  // List reports the failures in its own output, so the warnings are left out there to avoid
  // saying them twice.
  for (const auto& failure : plugins.Failures())
    if (!*list)
      std::cerr << "quillmere: warning: plug-in " << OneLine(failure.path)
                << " not loaded: " << OneLine(failure.reason) << "\n";

  try {
    if (*list) return List(listJson, plugins);
    if (*info) return Info(infoTool, infoJson, infoSets);
    if (*convert) return Convert(convertIn, convertOut);
    if (*verify) {
      // A null pointer tells Verify to take the frames from the manifests. The test is on whether
      // the option was given, not on whether the vector is empty.
      std::vector<long> frames;
      if (verify->count("--frames")) frames = ParseFrameSet(verifyFrames, "--frames");
      return Verify(verifyManifests, verify->count("--frames") ? &frames : nullptr, std::cout);
    }
    // Started here, before any flow is read, so that a bad setting or a system that cannot
    // start the threads ends the command before it does any work. A farm's --threads are
    // those of its tasks.
    CLI::App* withThreads = *runCmd ? runCmd : *check ? check : *deps ? deps : render;
    // For slurm and preview the choice above falls through to render. That subcommand was not
    // parsed, so its count is 0 and they get the environment's thread count, whatever --threads
    // says for the farm's tasks.
    hostkit::SetThreadCount(!withThreads->count("--threads") ? hostkit::ThreadCountFromEnvironment()
                            : *runCmd                        ? run.threads
                                                             : renderArgs.threads);
    // The image library's pools are as large as the row threads: a render's writer then gives
    // each file in flight its share (FrameWriter), and a single frame encodes on all of them.
    SetImageLibraryThreads(hostkit::ThreadCount());
    // Run leaves g_mayHoldFiles unset until it writes, so a signal during a single evaluation ends
    // the process at once.
    if (*runCmd) return Run(run);
    if (*preview) {
      // A signal only raises g_stop from here: the server ends after the request it answers,
      // so that a flow being saved is written whole or not at all.
      g_mayHoldFiles.store(true);
      return RunPreview(previewOptions, std::cout, std::cerr, g_stop);
    }
    if (*render) {
      Flow flow = LoadRenderFlow(*render, renderArgs);
      RenderOptions& options = renderArgs.options;
      // The description of flow, plug-ins and options is made only when a manifest will hold it.
      if (!options.manifest.empty())
        options.manifestSource = DescribeRenderSource(renderArgs.flowFile, plugins, options.quick,
                                                      renderArgs.size, renderArgs.missing);
      if (!renderArgs.maxMemory.empty())
        options.maxMemory = ParseMemorySize(renderArgs.maxMemory, "--max-memory");
      // Progress is shown only when stdout is a terminal, which keeps it out of pipes and log
      // files.
      options.progress = isatty(STDOUT_FILENO) != 0;
      // Set only after the flow has been read, so an interrupted load still ends at once. From
      // here Render has to watch g_stop.
      g_mayHoldFiles.store(true);
      return Render(flow, options, std::cout, std::cerr, g_stop);
    }
    if (*check) {
      // Loads the flow exactly as render does, sizes and frames included, so the verdict applies
      // to the render with the same options.
      Flow flow = LoadRenderFlow(*check, renderArgs);
      return CheckFlow(flow, renderArgs.options, std::cout, std::cerr);
    }
    if (*deps) {
      Flow flow = LoadRenderFlow(*deps, renderArgs);
      return ListDependencies(flow, renderArgs.options, depsJson, std::cout, std::cerr);
    }
    if (*slurm) {
      Flow flow = LoadRenderFlow(*slurm, farmArgs);
      // A flow the render would refuse is refused before a task is submitted.
      if (const int checked = CheckFlow(flow, farmArgs.options, std::cout, std::cerr))
        return checked;
      // Flow, program and plug-in folder are made absolute because a task is started by the
      // scheduler and not from this shell. The current folder is recorded as well.
      const std::filesystem::path flowPath = std::filesystem::absolute(farmArgs.flowFile);
      farmOptions.flowFile = flowPath.string();
      farmOptions.frames = farmArgs.options.frames;
      // The threads of each task, 1 unless --threads was given; they do not affect this process.
      farmOptions.threads = farmArgs.threads;
      // For a flow "/jobs/shot.json" the default folder is "farm/shot", relative to the current
      // folder.
      if (farmOptions.folder.empty()) farmOptions.folder = "farm/" + flowPath.stem().string();
      farmOptions.workFolder = std::filesystem::current_path().string();
      farmOptions.program = ThisProgram(argv[0]);
      farmOptions.pluginFolder = std::filesystem::absolute(folder).string();
      farmOptions.renderOptions = PassedOnRenderOptions(farmArgs);
      g_mayHoldFiles.store(true);
      return FarmSlurm(farmOptions, std::cout, std::cerr, g_stop);
    }
  } catch (const hostkit::ThreadStartError& e) {
    // Caught ahead of the general handler so that threads which cannot be started count as a
    // failure and not as bad input.
    std::cerr << "quillmere: error: " << e.what() << "\n";
    return kExitFailed;
  } catch (const QuillError& e) {
    // These errors carry their own exit status, so the code that throws decides between bad input
    // and failure.
    std::cerr << "quillmere: error: " << OneLine(e.what()) << "\n";
    return e.ExitCode();
  } catch (const Interrupted&) {
    // By now the stack has unwound and pending files are gone. Message and status match those of
    // OnSignal, so both ways of being interrupted look alike from outside.
    std::cerr << "quillmere: interrupted\n";
    return kExitInterrupted;
  } catch (const std::exception& e) {
    // Errors from the standard library or from JSON end here and count as bad input.
    std::cerr << "quillmere: error: " << OneLine(e.what()) << "\n";
    return kExitBadInput;
  }
  // Needed so that every path returns a value: the parser has already required a subcommand, and
  // each one returns above.
  return kExitBadInput;
}
