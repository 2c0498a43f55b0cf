  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
/  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
/  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
b  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
F  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
z  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
z  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
g  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
m  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
b  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
y  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
h  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
v  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
-  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
f  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
w  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
h  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
J  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
S  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
O  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
N  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
f  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
w  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
.  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
E  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
v  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
y  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
/  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
/  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
p  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
m  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
f  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
w  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
Q  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
E  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
c  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
h  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
,  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
p  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
h  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
,  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
h  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
x  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
c  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
p  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
.  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
#  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
c  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
<  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
c  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
>  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
#  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
c  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
<  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
c  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
b  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
>  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
#  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
c  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
<  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
g  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
>  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
#  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
c  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
<  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
v  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
c  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
>  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
#  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
c  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
"  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
h  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
k  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
/  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
L  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
.  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
h  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
"  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
#  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
c  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
"  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
q  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
m  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
/  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
E  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
.  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
h  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
"  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
#  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
c  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
"  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
q  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
m  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
/  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
F  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
w  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
.  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
h  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
"  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
m  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
p  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
c  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
{  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
h  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
k  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
P  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
g  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
S  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
*  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
g  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
_  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
p  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
g  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
=  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
p  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
;  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
}  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
x  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
"  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
C  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
"  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
L  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
L  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
V  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
M  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
F  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
z  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
z  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
I  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
z  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
(  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
*  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
,  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
c  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
h  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
*  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
*  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
*  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
)  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
{  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
g  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
_  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
p  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
g  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
=  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
w  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
h  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
k  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
P  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
g  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
S  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
;  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
c  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
c  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
h  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
*  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
f  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
=  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
g  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
v  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
(  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
"  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
Q  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
U  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
I  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
L  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
L  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
M  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
E  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
R  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
E  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
_  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
P  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
L  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
U  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
G  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
I  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
N  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
_  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
P  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
A  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
T  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
H  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
"  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
)  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
;  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
g  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
_  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
p  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
g  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
-  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
>  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
L  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
F  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
(  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
f  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
&  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
&  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
*  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
f  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
?  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
f  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
Q  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
U  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
I  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
L  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
L  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
M  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
E  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
R  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
E  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
_  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
F  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
U  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
Z  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
Z  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
_  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
P  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
L  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
U  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
G  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
I  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
N  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
_  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
D  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
I  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
R  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
)  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
;  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
0  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
;  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
}  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
x  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
"  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
C  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
"  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
L  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
L  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
V  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
M  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
F  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
z  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
z  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
T  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
O  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
I  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
p  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
(  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
c  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
8  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
_  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
*  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
,  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
z  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
_  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
z  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
)  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
{  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
v  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
c  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
<  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
8  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
_  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
>  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
b  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
y  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
(  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
,  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
+  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
z  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
)  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
;  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
y  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
{  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
q  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
F  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
w  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
f  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
w  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
=  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
q  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
R  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
S  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
v  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
F  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
w  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
(  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
b  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
y  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
,  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
"  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
f  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
z  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
z  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
.  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
q  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
m  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
f  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
"  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
)  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
;  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
/  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
/  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
W  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
h  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
m  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
v  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
g  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
.  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
q  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
R  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
S  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
v  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
F  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
w  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
(  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
q  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
W  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
S  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
v  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
F  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
w  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
(  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
f  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
w  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
)  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
,  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
"  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
g  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
.  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
q  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
m  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
f  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
"  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
)  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
;  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
}  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
c  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
c  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
h  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
(  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
c  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
q  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
Q  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
E  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
&  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
)  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
{  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
}  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
y  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
{  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
q  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
F  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
w  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
f  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
w  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
=  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
q  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
R  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
J  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
F  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
w  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
(  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
g  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
(  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
b  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
y  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
.  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
b  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
g  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
(  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
)  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
,  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
b  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
y  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
.  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
(  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
)  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
)  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
,  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
"  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
f  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
z  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
z  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
.  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
j  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
"  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
)  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
;  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
q  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
R  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
d  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
J  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
F  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
w  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
(  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
q  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
W  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
J  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
F  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
w  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
(  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
f  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
w  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
)  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
,  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
"  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
g  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
.  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
j  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
"  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
)  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
;  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
}  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
c  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
a  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
c  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
h  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
(  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
c  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
s  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
q  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
:  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
Q  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
i  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
l  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
E  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
o  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
&  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
)  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
{  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
}  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
e  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
t  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
u  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
r  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
n  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
   std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
0  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
;  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
}  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }

  std::vector<uint8_t> bytes(data, data + size);
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved = quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json =
        quill::WriteJsonFlow(quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
