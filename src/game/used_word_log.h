#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "dictionary/word.h"

namespace zurpa {

// The file of won words: 5-byte records in Windows-1251, no header, the
// oldest first; 1 to 4 trailing bytes are a partial record and no word.
// Every call opens and closes the file itself. A log that cannot be created,
// read, written or deleted behaves as far as it can and never reports an error:
// it counts as empty where it cannot be read and keeps what it holds where
// it cannot be written.
class UsedWordLog {
 public:
  static constexpr int kRecordBytes = 5;

  explicit UsedWordLog(std::filesystem::path path) : path_(std::move(path)) {}

  // Creates an empty log, and its folder, where nothing stands at the path.
  void CreateIfMissing() const;

  // Whole records in the file: its length divided by 5, the rest dropped.
  int RecordCount() const;

  // Reads records 1, 2, ... into words[0], words[1], ... while both last;
  // returns how many were read.
  int ReadRecords(std::span<Word> words) const;

  // Writes the word as the record after the last whole one, holding an
  // advisory lock (flock) on the file meanwhile.
  void Append(const Word& word) const;

  // Deletes the log, and nothing but a plain file at its path.
  void Delete() const;

 private:
  // The length of the plain file at the path; none where there is no such
  // file or it cannot be measured.
  std::optional<std::uintmax_t> Length() const;

  std::filesystem::path path_;
};

// The log's byte for a capital letter А..Я, and the letter for a byte.
char EncodeLogByte(char16_t letter);
char16_t DecodeLogByte(unsigned char byte);

}  // namespace zurpa
