// The numbers of a render as CSV or JSON: a value per Number and Text output and frame.
#include "quillmere/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "quillmere/Errors.h"
#include "quillmere/OutputFiles.h"

namespace quill {
namespace {

// The result keeps its dot and is in lower case, so "out/a.CSV" gives ".csv". CheckNumbersFile and
// Write both ask here, so a name passes the check and picks its format by one rule.
std::string Extension(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return extension;
}

// The shortest text that reads back as the same double; "nan", "inf" and "-inf" for the
// values that are not finite.
std::string NumberText(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  char text[32];
  // Without a format argument to_chars gives the shortest round-trip form, in any locale. It
  // writes no closing null, so the string is cut at result.ptr. The longest double takes 24
  // characters, within the 32.
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// A CSV field, quoted when it holds a separator, a quote, a line break or space at an end.
std::string CsvField(const std::string& text) {
  // For example, a "b" becomes "a ""b""": the inner quotes are doubled and the whole is wrapped.
  // An empty text stays bare.
  const bool quote = text.find_first_of(",\"\r\n") != std::string::npos ||
                     (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quote) return text;
  std::string field = "\"";
  for (char c : text) field += c == '"' ? std::string("\"\"") : std::string(1, c);
  return field + "\"";
}

// Whatever is not Text is cast to Number, so a caller may pass only these two types or null.
// AddFrame sees to that for the table's cells.
nlohmann::ordered_json JsonValue(const Parameter* value) {
  if (!value) return nullptr;
  if (value->DataType() == TYPE_Text) return static_cast<const Text*>(value)->Value();
  const double number = static_cast<const Number*>(value)->Value();
  // JSON has no NaN or infinity.
  if (!std::isfinite(number)) return nullptr;
  return number;
}

std::string Dump(const nlohmann::ordered_json& json) {
  // A text output may hold bytes that are not UTF-8: they are replaced, not refused.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

// Meant to run before any frame is rendered: it writes no file and drops the resolved path. A
// refused path is thrown again with its own exit code and the option's name in front.
void CheckNumbersFile(const std::string& path) {
  const std::string extension = Extension(path);
  if (extension != ".csv" && extension != ".json")
    throw BadInput("--numbers \"" + path + "\": the file ends in .csv or .json");
  try {
    ResolveOutputPath(path);
  } catch (const QuillError& e) {
    throw QuillError(e.ExitCode(), std::string("--numbers: ") + e.what());
  }
}

// Columns hold plain pointers into the flow, so its nodes and outputs must outlive the table.
NumberTable::NumberTable(const Flow& flow) {
  for (const auto& node : flow.nodes)
    for (const auto& output : node->op->Outputs())
      if (output->Type() == TYPE_Number || output->Type() == TYPE_Text)
        m_columns.push_back({node.get(), output.get()});
}

void NumberTable::AddFrame(Evaluator& evaluator, long frame) {
  Row row{frame, {}};
  for (const Column& column : m_columns) {
    std::shared_ptr<Parameter> value =
        evaluator.Evaluate(*column.node, column.output->ID(), double(frame));
    // Csv and JsonValue cast by the value's type, so a value of another type than its column's is
    // dropped here. Null still fills the cell and keeps later values under their own columns.
    if (value && value->DataType() != column.output->Type()) value = nullptr;
    row.values.push_back(std::move(value));
  }
  // The row joins the table only when complete; an exception from Evaluate leaves the table as it
  // was.
  m_rows.push_back(std::move(row));
}

std::string NumberTable::Csv() const {
  std::string text = "frame";
  for (const Column& column : m_columns) {
    text += ',';
    text += CsvField(column.node->name + "." + column.output->Name());
  }
  text += "\n";
  for (const Row& row : m_rows) {
    text += std::to_string(row.frame);
    for (const auto& value : row.values) {
      // The comma comes before the null check, so a missing value leaves an empty field: frame 12
      // with 0.5 and two nulls reads "12,0.5,,".
      text += ",";
      if (!value) continue;
      text += value->DataType() == TYPE_Text
                  ? CsvField(static_cast<const Text&>(*value).Value())
                  : NumberText(static_cast<const Number&>(*value).Value());
    }
    text += "\n";
  }
  return text;
}

std::string NumberTable::Json() const {
  std::string text = "{\n  \"columns\": [";
  for (size_t i = 0; i < m_columns.size(); ++i) {
    const Column& column = m_columns[i];
    nlohmann::ordered_json entry = {{"node", column.node->name},
                                    {"output", column.output->Name()},
                                    {"type", FourCCText(column.output->Type())}};
    text += (i ? ",\n    " : "\n    ") + Dump(entry);
  }
  // The outer layout is written by hand to put one column or row on each line. With no columns the
  // bracket closes at once, as [].
  text += m_columns.empty() ? "],\n  \"rows\": [" : "\n  ],\n  \"rows\": [";
  for (size_t i = 0; i < m_rows.size(); ++i) {
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    for (const auto& value : m_rows[i].values) values.push_back(JsonValue(value.get()));
    const nlohmann::ordered_json row = {{"frame", m_rows[i].frame}, {"values", values}};
    text += (i ? ",\n    " : "\n    ") + Dump(row);
  }
  text += m_rows.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return text;
}

void NumberTable::Write(const std::string& path) const {
  const std::string bytes = Extension(path) == ".json" ? Json() : Csv();
  WriteFileAtomically(path, bytes.data(), bytes.size());
}

}  // namespace quill
