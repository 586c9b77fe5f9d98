#pragma once
// Permission bits do not stop root, and the tests run as root in CI. While an AsOtherUser lives, a test
// running as root acts with the effective user and group "nobody", so an unreadable file or a
// read-only folder stops it as it stops a player; a test run by anyone else changes nothing. The
// folder the test works in must be open to others (see OpenToOthers).

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace brinefall::testing {

class AsOtherUser {
 public:
  static constexpr uid_t kNobody = 65534;

  AsOtherUser() : wasRoot_(geteuid() == 0) {
    if (!wasRoot_) return;
    if (setegid(kNobody) != 0 || seteuid(kNobody) != 0) failed_ = true;
  }
  ~AsOtherUser() {
    if (!wasRoot_) return;
    if (seteuid(0) != 0 || setegid(0) != 0) std::abort();
  }
  AsOtherUser(const AsOtherUser&) = delete;
  AsOtherUser& operator=(const AsOtherUser&) = delete;

  // False when root could not take on the other user (the test then cannot show the fault).
  bool Active() const { return !failed_; }

 private:
  bool wasRoot_;
  bool failed_ = false;
};

// Lets every user in and write in `folder`, or only look in it when `writable` is false.
inline void OpenToOthers(const std::filesystem::path& folder, bool writable = true) {
  using std::filesystem::perms;
  const perms look = perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec |
                     perms::others_read | perms::others_exec;
  std::filesystem::permissions(folder, writable ? perms::all : look);
}

}  // namespace brinefall::testing
