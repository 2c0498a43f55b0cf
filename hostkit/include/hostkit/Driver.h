// The smallest host: creates one tool through its factory, sets its inputs as the host does
// (calling the change handler), requests outputs at a time, and saves and reloads the tool
// through the archive. The flow evaluator of the host program and the tests build on it.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "hostkit/Operator.h"

namespace hostkit {

class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Finds an input by four-character ID ("CSRd"), hex ID ("0x684364d2"), or unique label
/// (name or shown label). Throws DriverError naming the tool when none or several match.
Input* FindInputByKey(Operator& op, const std::string& key);

/// Makes a new instance of the class; throws DriverError when the class has no factory or the
/// factory returns none.
std::unique_ptr<Operator> CreateOperator(Registry& registry);
/// Reads one tool from an archive: the class ID word, then the factory with the archive after
/// it. The saved input values are applied (change handler included).
std::unique_ptr<Operator> LoadOperator(CArchive& archive);

class ToolDriver : public ValueSource {
 public:
  /// Creates a tool by class ID.
  explicit ToolDriver(uint32_t classId);
  /// Creates a tool by class name, display name or short name.
  explicit ToolDriver(const std::string& name);
  /// Takes an operator already made (for example one loaded from an archive).
  explicit ToolDriver(std::unique_ptr<Operator> op);

  Operator& Op() { return *m_op; }
  Input& In(const std::string& key) { return *FindInputByKey(*m_op, key); }

  /// Sets a number, point or text input at `time` and calls the change handler.
  void Set(const std::string& key, double value, double time = 0.0);
  void SetPoint(const std::string& key, double x, double y, double time = 0.0);
  void SetText(const std::string& key, const std::string& value, double time = 0.0);
  /// Feeds an image input: the driver holds the image and hands it to each request.
  void SetImage(const std::string& key, std::shared_ptr<Image> image);
  void SetImage(uint32_t inputId, std::shared_ptr<Image> image);

  /// Runs CheckRequest and Process at `time` and returns the value of output `outputId`.
  std::unique_ptr<Parameter> Run(double time = 0.0, uint32_t flags = 0,
                                 uint32_t outputId = ID_Output1);
  /// As Run, for an image output (null when the tool set none).
  std::unique_ptr<Image> RunImage(double time = 0.0, uint32_t flags = 0,
                                  uint32_t outputId = ID_Output1);

  /// The tool's saved form: class ID word, base data, trailer.
  std::vector<uint8_t> Save();
  /// Creates the tool again from its saved form.
  static std::unique_ptr<ToolDriver> Load(const std::vector<uint8_t>& bytes);

  std::shared_ptr<Parameter> Fetch(Request& request, Input& input, long slot, double time) override;

 private:
  std::unique_ptr<Operator> m_op;
  std::vector<std::pair<const Input*, std::shared_ptr<Image>>> m_images;
};

}  // namespace hostkit
