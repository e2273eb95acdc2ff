#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zurpa::testing {

// A fresh folder under the system's temporary folder, removed with everything
// in it, whatever rights the test left on it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zurpa-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, error)) {
      std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, error);
    }
    std::filesystem::remove_all(path_, error);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Root ignores file rights, so a test of rights that fail runs as an
// ordinary user while this lives, with the folder and all in it handed over
// to that user.
class UnprivilegedUser {
 public:
  static constexpr uid_t kNobody = 65534;

  explicit UnprivilegedUser(const std::filesystem::path& folder) : wasRoot_(geteuid() == 0) {
    if (!wasRoot_) return;
    HandOver(folder);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) HandOver(entry.path());
    if (seteuid(kNobody) != 0) std::abort();
  }
  ~UnprivilegedUser() {
    if (wasRoot_ && seteuid(0) != 0) std::abort();
  }
  UnprivilegedUser(const UnprivilegedUser&) = delete;
  UnprivilegedUser& operator=(const UnprivilegedUser&) = delete;

 private:
  static void HandOver(const std::filesystem::path& path) {
    if (lchown(path.c_str(), kNobody, kNobody) != 0) std::abort();
  }

  bool wasRoot_;
};

}  // namespace zurpa::testing
