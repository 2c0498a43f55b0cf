# Writes OUT, a C++ file holding the preview page's files as byte arrays (quillmere::kPreviewAssets).
# Run as: cmake -DSOURCE_DIR=app/preview -DOUT=PreviewAssets.cpp -P embed.cmake
# path|file|type (every type is UTF-8 text).
set(assets
  "/|index.html|text/html"
  "/app.js|app.js|text/javascript"
  "/style.css|style.css|text/css")
set(arrays "")
set(table "")
set(index 0)
foreach(asset IN LISTS assets)
  string(REPLACE "|" ";" parts "${asset}")
  list(GET parts 0 path)
  list(GET parts 1 file)
  list(GET parts 2 type)
  file(READ "${SOURCE_DIR}/${file}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "const unsigned char kAsset${index}[] = {${bytes}0};\n")
  string(APPEND table "    {\"${path}\", \"${type}; charset=utf-8\", kAsset${index}, ${size}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUT}.new"
  "// Made by app/preview/embed.cmake from the files of app/preview/; not edited by hand.\n"
  "#include \"PreviewAssets.h\"\n\nnamespace quill {\nnamespace {\n${arrays}}  // namespace\n\n"
  "const PreviewAsset kPreviewAssets[] = {\n${table}};\n"
  "const size_t kPreviewAssetCount = ${index};\n\n}  // namespace quill\n")
file(RENAME "${OUT}.new" "${OUT}")
