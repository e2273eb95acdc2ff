#include "game/used_word_log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>
#include <vector>

namespace zurpa {

namespace fs = std::filesystem;

namespace {

// Windows-1251 holds А..Я at 0xC0..0xDF and а..я at 0xE0..0xFF, in the
// order of their UTF-16 codes.
constexpr char16_t kFirstCapital = u'А';
constexpr unsigned char kFirstCapitalByte = 0xC0;
// Stands for every byte that is no letter, so it equals no letter of a word.
constexpr char16_t kNoLetter = u'\uFFFD';

// An open file, closed when this goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
  ~FileDescriptor() {
    if (IsOpen()) close(descriptor_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  bool IsOpen() const { return descriptor_ >= 0; }
  int Get() const { return descriptor_; }

 private:
  int descriptor_;
};

}  // namespace

char EncodeLogByte(char16_t letter) {
  return static_cast<char>(kFirstCapitalByte + (letter - kFirstCapital));
}

char16_t DecodeLogByte(unsigned char byte) {
  if (byte < kFirstCapitalByte) return byte < 0x80 ? char16_t{byte} : kNoLetter;
  return static_cast<char16_t>(kFirstCapital + (byte - kFirstCapitalByte));
}

void UsedWordLog::CreateIfMissing() const {
  std::error_code error;
  if (fs::symlink_status(path_, error).type() != fs::file_type::not_found) return;
  fs::create_directories(path_.parent_path(), error);
  if (error) return;
  const FileDescriptor created(open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
}

std::optional<std::uintmax_t> UsedWordLog::Length() const {
  std::error_code error;
  if (!fs::is_regular_file(path_, error)) return std::nullopt;
  const auto length = fs::file_size(path_, error);
  if (error) return std::nullopt;
  return length;
}

int UsedWordLog::RecordCount() const { return static_cast<int>(Length().value_or(0) / kRecordBytes); }

// Plain system calls, here as in the other log procedures: a file stream
// would set up the standard library's locales, which costs the program's
// start-up time and memory.
int UsedWordLog::ReadRecords(std::span<Word> words) const {
  const auto wanted = std::min<std::size_t>(words.size(), static_cast<std::size_t>(RecordCount()));
  if (wanted == 0) return 0;
  const FileDescriptor file(open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!file.IsOpen()) return 0;
  std::vector<char> bytes(wanted * kRecordBytes);
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = read(file.Get(), bytes.data() + filled, bytes.size() - filled);
    if (got <= 0) break;
    filled += static_cast<std::size_t>(got);
  }
  const std::size_t records = filled / kRecordBytes;
  for (std::size_t record = 0; record < records; ++record) {
    for (int i = 0; i < kRecordBytes; ++i)
      words[record][i] = DecodeLogByte(static_cast<unsigned char>(bytes[record * kRecordBytes + i]));
  }
  return static_cast<int>(records);
}

// Under an exclusive lock, so that two programs winning at once each add a
// whole record. The record goes right after the last whole one, over a
// partial record, and the file then ends with it. Appending needs write
// access only, not read access; the lock goes with the file's closing.
void UsedWordLog::Append(const Word& word) const {
  CreateIfMissing();
  const FileDescriptor file(open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
  if (!file.IsOpen()) return;
  // A file system without locks still takes the record, unguarded.
  flock(file.Get(), LOCK_EX);
  struct stat status {};
  if (fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return;
  const off_t wholeRecords = status.st_size - status.st_size % kRecordBytes;
  char record[kRecordBytes];
  for (int i = 0; i < kRecordBytes; ++i) record[i] = EncodeLogByte(word[i]);
  // A short write, on a full disk, leaves a partial record: no word, and the
  // next append writes over it.
  [[maybe_unused]] const ssize_t written = pwrite(file.Get(), record, kRecordBytes, wholeRecords);
}

void UsedWordLog::Delete() const {
  std::error_code error;
  if (fs::is_regular_file(path_, error)) fs::remove(path_, error);
}

}  // namespace zurpa
