#include "console/file_error.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <string>

namespace hexwend {

namespace {

TEST(ShownItem, KeepsAShortPrintableItemAsItIs) {
  EXPECT_EQ(shown_item("abc"), "abc");
  EXPECT_EQ(shown_item(""), "");
  EXPECT_EQ(shown_item(" -1.5E+3 \"x\" "), " -1.5E+3 \"x\" ");
}

TEST(ShownItem, WritesBytesThatDoNotPrintAsHex) {
  static const struct {
    std::string item;
    std::string shown;
  } cases[] = {
      {std::string("\0\0", 2), "\\x00\\x00"},
      {"a\tb", "a\\x09b"},
      {"\x1b[2J", "\\x1B[2J"},
      {"caf\xe9", "caf\\xE9"},
      {"\x7f", "\\x7F"},
  };
  for (const auto& c : cases) EXPECT_EQ(shown_item(c.item), c.shown) << c.shown;
}

TEST(ShownItem, CutsALongItemAfterItsBeginning) {
  std::string longest(kShownItemLength, '9');
  EXPECT_EQ(shown_item(longest), longest);
  EXPECT_EQ(shown_item(longest + "9"), longest + "...");
  EXPECT_EQ(shown_item(std::string(1 << 20, 'x')), std::string(kShownItemLength, 'x') + "...");
  // A cut counts the bytes of the item, not the characters they are shown as.
  EXPECT_EQ(shown_item(std::string(kShownItemLength + 1, '\0')).size(), kShownItemLength * 4 + 3);
}

// The name of every errno value a failed open, read, write or rename can
// leave, and the name of any other.
TEST(FileErrorName, EachErrnoHasTheNameTheRefereeKnows) {
  static const struct {
    int error_number;
    const char* name;
  } cases[] = {
      {ENOENT, kFileNotFound},      {ENOTDIR, kPathNotFound},     {EACCES, kPermissionDenied},
      {EPERM, kPermissionDenied},   {EROFS, kPermissionDenied},   {ENOSPC, kDiskFull},
      {EDQUOT, kDiskFull},          {EFBIG, kDiskFull},           {ENAMETOOLONG, kBadFileName},
      {EINVAL, kBadFileName},       {EISDIR, kBadFileName},       {EILSEQ, kBadFileName},
      {EIO, kDeviceIoError},        {EBUSY, kDeviceIoError},      {0, kDeviceIoError},
      {-1, kDeviceIoError},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileError::name_for_errno(c.error_number), c.name) << "errno " << c.error_number;
  }
}

}  // namespace

}  // namespace hexwend
