// The page's record sink. localStorage cannot append, so the sink holds the record's bytes and the
// page rewrites its one item with them at every turn; a record of a thousand keys is a few kB.
#include "frontends/web/web_record.h"

#include <emscripten.h>

#include <cstdint>
#include <optional>
#include <string>

#include "game/game_recording.h"
#include "game/record_format.h"

// clang-format off
EM_JS(void, korvel_store_record_js, (const std::uint8_t* bytes, int size), {
  Module.korvel.record.store(HEAPU8.subarray(bytes, bytes + size));
});

// The stored record's size (-1: none); korvel_stored_record_js then copies its bytes.
EM_JS(int, korvel_stored_record_size_js, (), {
  return Module.korvel.record.size();
});
EM_JS(void, korvel_stored_record_js, (std::uint8_t* bytes), {
  HEAPU8.set(Module.korvel.record.load(), bytes);
});

EM_JS(void, korvel_set_record_aside_js, (const std::uint8_t* bytes, int size), {
  Module.korvel.record.setAside(HEAPU8.subarray(bytes, bytes + size));
});

EM_JS(void, korvel_keep_finished_js, (const std::uint8_t* bytes, int size, const char* date, int difficulty,
                                      int outcome, int score), {
  Module.korvel.record.finished(HEAPU8.subarray(bytes, bytes + size),
                                {date: UTF8ToString(date), difficulty, outcome, score});
});
// clang-format on

namespace {

RecordBytes Held;  // the record as the storage item holds it

void Store() { korvel_store_record_js(Held.data(), static_cast<int>(Held.size())); }

void Begin(const RecordBytes& header) {
  Held = header;
  Store();
}

void Append(const RecordBytes& entry) {
  Held.insert(Held.end(), entry.begin(), entry.end());
  Store();
}

void Rewrite(const RecordBytes& whole) {
  Held = whole;
  Store();
}

void Finish(const GameRecord& record, const RecordBytes& whole) {
  Held.clear();
  korvel_keep_finished_js(whole.data(), static_cast<int>(whole.size()), record.Date.c_str(),
                          record.Difficulty, static_cast<int>(record.Outcome), record.Score);
}

std::optional<RecordBytes> Load() {
  const int size = korvel_stored_record_size_js();
  if (size < 0) return std::nullopt;
  RecordBytes bytes(static_cast<std::size_t>(size));
  if (size > 0) korvel_stored_record_js(bytes.data());
  Held = bytes;
  return bytes;
}

void SetAside(const RecordBytes& bytes) {
  Held.clear();
  korvel_set_record_aside_js(bytes.data(), static_cast<int>(bytes.size()));
}

const RecordSink PageSink{Begin, Append, Rewrite, Finish, Load, SetAside};

}  // namespace

void KeepRecordInPage() { SetRecordSink(&PageSink); }
