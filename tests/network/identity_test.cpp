// The identity is made once, kept for the player alone, survives damage, and the short code binds both
// certificates and both numbers.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <regex>

#include "network/Identity.h"
#include "network/ShortCode.h"
#include "players/RecordFiles.h"
#include "support/Fakes.h"

namespace brinefall {
namespace {

using testing::FakeMessageBoxes;
using testing::TempFolder;

const EnglishWording kEnglish;

// The mask keeps the permission bits with setuid, setgid and sticky, and drops the file type, so a
// regular file with mode 0600 compares equal to 0600u. If stat fails, the expectation is recorded
// and the zeroed info gives 0, which matches no mode expected here.
mode_t ModeOf(const std::filesystem::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0);
  return info.st_mode & 07777;
}

TEST(NetworkIdentity, MadeOnceAndKeptForThePlayerAlone) {
  TempFolder folder;
  FakeMessageBoxes boxes;
  const auto first = LoadOrMakeIdentity(folder.path, boxes, kEnglish);
  ASSERT_TRUE(first);
  EXPECT_TRUE(IsValidIdentity(*first));
  EXPECT_EQ(ModeOf(folder.path / kIdentityName), 0600u);
  EXPECT_FALSE(folder.Has("temp.txt"));
  // The folder now holds the first call's file, so equal certificate and key text shows that this
  // call loaded it; a newly made pair would differ.
  const auto again = LoadOrMakeIdentity(folder.path, boxes, kEnglish);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->CertificatePem, first->CertificatePem);
  EXPECT_EQ(again->KeyPem, first->KeyPem);
  EXPECT_TRUE(boxes.shown.empty());
  // Someone opened it to everyone: the next start closes it again and keeps the same identity.
  ASSERT_EQ(::chmod((folder.path / kIdentityName).c_str(), 0644), 0);
  const auto reopened = LoadOrMakeIdentity(folder.path, boxes, kEnglish);
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->KeyPem, first->KeyPem);
  EXPECT_EQ(ModeOf(folder.path / kIdentityName), 0600u);
}

TEST(NetworkIdentity, DamagedFileIsSetAsideAndANewIdentityMade) {
  struct Case {
    const char* what;
    std::string content;
  };
  // A sound identity from a folder of its own supplies the pieces for the damaged contents, and
  // its boxes stay apart from those counted for each case.
  TempFolder source;
  FakeMessageBoxes quiet;
  const auto other = LoadOrMakeIdentity(source.path, quiet, kEnglish);
  ASSERT_TRUE(other);
  const auto otherKey = MakeNetworkIdentity();
  ASSERT_TRUE(otherKey);
  // In the second case both halves are well formed and only their pairing is wrong, so parsing
  // each alone would not find the damage. The third keeps a whole key but only the certificate's
  // first 200 characters.
  const Case cases[] = {
      {"garbage", "not a key\r\nnor a certificate\r\n"},
      {"a key with another key's certificate", otherKey->KeyPem + other->CertificatePem},
      {"a certificate cut short", other->KeyPem + other->CertificatePem.substr(0, 200)},
      {"a control character", std::string("\x01\x02\x03", 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh folder and fresh boxes for each case keep the counts of one box and one set-aside
    // file from adding up across cases.
    TempFolder folder;
    folder.Write(kIdentityName, c.content);
    FakeMessageBoxes boxes;
    const auto identity = LoadOrMakeIdentity(folder.path, boxes, kEnglish);
    ASSERT_TRUE(identity);
    EXPECT_TRUE(IsValidIdentity(*identity));
    // This must stop the test on a mismatch, because the next check indexes the first box.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].find("kept as network-identity.pem.damaged-"), std::string::npos)
        << boxes.shown[0];
    EXPECT_EQ(ModeOf(folder.path / kIdentityName), 0600u);
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
      kept += entry.path().filename().string().starts_with("network-identity.pem.damaged-");
    EXPECT_EQ(kept, 1);
  }
}

TEST(ShortCode, SixDigitsThatChangeWithEveryPartAndItsSide) {
  const std::string code =
      ShortCode("host certificate", "joiner certificate", "host number", "joiner number");
  EXPECT_TRUE(std::regex_match(code, std::regex("[0-9]{3} [0-9]{3}"))) << code;
  EXPECT_EQ(code, ShortCode("host certificate", "joiner certificate", "host number", "joiner number"));
  // The first four each change the last letter of one part. In the sixth the parts joined end to
  // end read as in the original, so a code made from plain concatenation would not change.
  const std::string changed[] = {
      ShortCode("host certificatf", "joiner certificate", "host number", "joiner number"),
      ShortCode("host certificate", "joiner certificatf", "host number", "joiner number"),
      ShortCode("host certificate", "joiner certificate", "host numbes", "joiner number"),
      ShortCode("host certificate", "joiner certificate", "host number", "joiner numbes"),
      // The sides swapped, and a byte moved from one part to the next.
      ShortCode("joiner certificate", "host certificate", "joiner number", "host number"),
      ShortCode("host certificat", "ejoiner certificate", "host number", "joiner number"),
  };
  // Six digits allow a million codes, so different inputs can share one; with these fixed inputs
  // the result is the same on each run.
  for (const std::string& other : changed) EXPECT_NE(other, code);
}

}  // namespace
}  // namespace brinefall
