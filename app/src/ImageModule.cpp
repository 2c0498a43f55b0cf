// The image module's entry point: the table of the functions of ImageFiles.cpp.
#include "ImageModule.h"

extern "C" __attribute__((visibility("default"))) const quill::ImageModuleTable*
quillmere_image_module() {
  static const quill::ImageModuleTable table{
      quill::kImageModuleVersion,     sizeof(quill::ImageModuleTable), &quill::images::ReadFile,
      &quill::CheckColorSpace,        &quill::CheckImageFile,          &quill::images::EncodeFile,
      &quill::SetImageLibraryThreads, &quill::EncodePreviewPng,
  };
  return &table;
}
