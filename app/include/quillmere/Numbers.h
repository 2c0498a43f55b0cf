// The numbers of a render (`render --numbers FILE`): one row per frame with the value of every
// Number and Text output of the flow, written as CSV or JSON beside the images.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "quillmere/Flow.h"
#include "quillmere/Render.h"

namespace quill {

/// Checks a numbers file before the render starts: it ends in .csv or .json and is a regular
/// file, a link to one, or new. Throws QuillError (exit 2) naming it.
void CheckNumbersFile(const std::string& path);

/// The rows of one render. Every Number and Text output of every node, in the order of the
/// flow's nodes and each node's outputs, is a column named by node and output.
class NumberTable {
 public:
  explicit NumberTable(const Flow& flow);

  /// The columns' values at `frame`, read through the render's evaluator (within the frame, so
  /// that what the Savers needed is not evaluated again).
  void AddFrame(Evaluator& evaluator, long frame);
  /// The table as CSV (a header line, then one line per frame) or JSON ("columns" and "rows"),
  /// chosen by the file's extension; written as every file the host writes (atomically).
  void Write(const std::string& path) const;
  /// The file's bytes.
  std::string Csv() const;
  std::string Json() const;

  size_t Columns() const { return m_columns.size(); }
  size_t Rows() const { return m_rows.size(); }

 private:
  struct Column {
    Node* node;
    const Output* output;
  };
  struct Row {
    long frame;
    std::vector<std::shared_ptr<Parameter>> values;  // null where the output gave none
  };
  std::vector<Column> m_columns;
  std::vector<Row> m_rows;
};

}  // namespace quill
