/*
 * Creates or loads an operator and runs it on its own, with the driver supplying its input values.
 * A class ID, a name or saved bytes lead through the registry to a factory that makes the
 * operator. The Set calls pass values to the inputs, while images stay in the driver's m_images
 * list; Run makes the driver the request's source, and Fetch answers from that list or from the
 * input itself. An unknown class or input throws DriverError.
 */
#include "hostkit/Driver.h"

namespace hostkit {

Input* FindInputByKey(Operator& op, const std::string& key) {
  const std::string tool = op.GetRegistry() ? op.GetRegistry()->DisplayName() : "tool";
  uint32_t id = 0;
  // An ID wins over a label. Four printable characters parse as an ID, so a label such as Size is
  // tried here first and falls through to the search below when no input has that ID.
  if (ParseFourCC(key, id)) {
    if (Input* input = op.FindInput(id)) return input;
  }
  Input* match = nullptr;
  int matches = 0;
  auto consider = [&](Input* input) {
    // An input whose name and label both equal the key counts once, so it is not ambiguous with
    // itself.
    if (input->Name() == key || input->ShownLabel() == key) {
      match = input;
      ++matches;
    }
  };
  for (const auto& input : op.Inputs()) consider(input.get());
  for (const auto& input : op.BaseInputs()) consider(input.get());
  if (matches == 1) return match;
  if (matches > 1)
    throw DriverError(tool + ": the label \"" + key + "\" names " + std::to_string(matches) +
                      " inputs; use the input's ID");
  throw DriverError(tool + ": no input \"" + key + "\"");
}

std::unique_ptr<Operator> CreateOperator(Registry& registry) {
  OperatorFactory factory = registry.Factory();
  if (!factory) throw DriverError(std::string(registry.ClassName()) + " is not a tool");
  std::unique_ptr<Operator> op(factory(&registry, nullptr, nullptr));
  if (!op) throw DriverError(std::string(registry.ClassName()) + ": the factory made no tool");
  return op;
}

std::unique_ptr<Operator> LoadOperator(CArchive& archive) {
  const size_t at = archive.Position();
  const uint32_t classId = archive.ReadWord();
  Registry* registry = FindClass(classId);
  if (!registry || !registry->Factory())
    throw DriverError("saved tool at byte " + std::to_string(at) + " has the unknown class ID " +
                      FourCCText(classId));
  // The factory gets the archive here, where CreateOperator passes null. The saved values are
  // applied only after the operator is fully constructed.
  std::unique_ptr<Operator> op(registry->Factory()(registry, &archive, nullptr));
  if (!op) throw DriverError(std::string(registry->ClassName()) + ": the factory made no tool");
  op->ApplySavedValues();
  return op;
}

ToolDriver::ToolDriver(uint32_t classId) {
  Registry* registry = FindClass(classId);
  if (!registry) throw DriverError("no class with ID " + FourCCText(classId));
  m_op = CreateOperator(*registry);
}

ToolDriver::ToolDriver(const std::string& name) {
  Registry* registry = FindClassByName(name.c_str());
  if (!registry) throw DriverError("no tool named \"" + name + "\"");
  m_op = CreateOperator(*registry);
}

ToolDriver::ToolDriver(std::unique_ptr<Operator> op) : m_op(std::move(op)) {}

void ToolDriver::Set(const std::string& key, double value, double time) {
  AutoNumber number(value);
  In(key).SetValue(&number, time, 0);
}

void ToolDriver::SetPoint(const std::string& key, double x, double y, double time) {
  Point point(x, y);
  In(key).SetValue(&point, time, 0);
}

void ToolDriver::SetText(const std::string& key, const std::string& value, double time) {
  Text text(value);
  In(key).SetValue(&text, time, 0);
}

void ToolDriver::SetImage(uint32_t inputId, std::shared_ptr<Image> image) {
  const Input* input = m_op->FindInput(inputId);
  if (!input) throw DriverError("no image input " + FourCCText(inputId));
  // A second image for the same input replaces the first, so Fetch meets at most one entry per
  // input.
  for (auto& entry : m_images)
    if (entry.first == input) {
      entry.second = std::move(image);
      return;
    }
  m_images.emplace_back(input, std::move(image));
}

void ToolDriver::SetImage(const std::string& key, std::shared_ptr<Image> image) {
  SetImage(In(key).ID(), std::move(image));
}

std::shared_ptr<Parameter> ToolDriver::Fetch(Request&, Input& input, long, double time) {
  // An image input gets its stored image whatever the time, or null when none was set.
  if (input.Type() == TYPE_Image) {
    for (const auto& entry : m_images)
      if (entry.first == &input) return entry.second;
    return nullptr;
  }
  return input.ValueAt(time);
}

std::unique_ptr<Parameter> ToolDriver::Run(double time, uint32_t flags, uint32_t outputId) {
  Request request(time, flags);
  request.SetSource(this);
  m_op->CheckRequest(&request);
  m_op->Process(&request);
  Output* output = m_op->FindOutput(outputId);
  return output ? request.TakeOutputData(output) : nullptr;
}

std::unique_ptr<Image> ToolDriver::RunImage(double time, uint32_t flags, uint32_t outputId) {
  std::unique_ptr<Parameter> value = Run(time, flags, outputId);
  // The type check makes the static_cast valid. A value of another type is freed on return, as the
  // unique_ptr still owns it.
  if (!value || value->DataType() != TYPE_Image) return nullptr;
  return std::unique_ptr<Image>(static_cast<Image*>(value.release()));
}

std::vector<uint8_t> ToolDriver::Save() {
  CArchive archive;
  // Bit 0 of the result marks success; the other bits are ignored.
  if (!(m_op->Save(&archive, nullptr) & 1u))
    throw DriverError(std::string(m_op->GetRegistry()->ClassName()) + ": saving failed");
  return archive.Bytes();
}

std::unique_ptr<ToolDriver> ToolDriver::Load(const std::vector<uint8_t>& bytes) {
  CArchive archive(bytes);
  // Save writes the operator and not m_images, so images have to be set again on the loaded driver
  // before Run.
  return std::make_unique<ToolDriver>(LoadOperator(archive));
}

}  // namespace hostkit
