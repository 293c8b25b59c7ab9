#include "console/file_result.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace hexwend {

namespace {

const FileError kFull(kDiskFull, "trip.txt", "after 3 days");

// What an operation that ends the run with the result's problem throws.
template <typename Operation>
FileError thrown_by(Operation operation) {
  try {
    operation();
  } catch (const FileError& error) {
    return error;
  }
  ADD_FAILURE() << "nothing was thrown";
  return FileError("", "");
}

TEST(FileResult, ASuccessGivesItsValueAndHasNoProblem) {
  FileResult<std::string> read = std::string("MAP");
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(static_cast<bool>(read));
  EXPECT_EQ(read.value(), "MAP");
  EXPECT_THROW(static_cast<void>(read.problem()), std::logic_error);
  EXPECT_EQ(std::move(read).or_end_run(), "MAP");

  // A value that only moves, made from one of a derived type.
  struct Channel {
    virtual ~Channel() = default;
  };
  struct DiskChannel : Channel {};
  FileResult<std::unique_ptr<Channel>> opened = std::make_unique<DiskChannel>();
  ASSERT_TRUE(opened);
  std::unique_ptr<Channel> channel = std::move(opened).value();
  EXPECT_NE(channel, nullptr);
}

TEST(FileResult, AFailureKeepsTheProblemAsItWasAndEndsTheRunWithIt) {
  FileResult<std::string> read = kFull;
  ASSERT_FALSE(read.has_value());
  EXPECT_FALSE(static_cast<bool>(read));
  EXPECT_EQ(read.problem().name(), kDiskFull);
  EXPECT_EQ(read.problem().file(), "trip.txt");
  EXPECT_EQ(read.problem().detail(), "after 3 days");
  EXPECT_EQ(read.problem().message(), "Disk full: trip.txt (after 3 days)");
  // Asked for its value, unlooked at or on purpose, a failure ends the run
  // with its own message, never with a value that is not there.
  for (const FileError& thrown :
       {thrown_by([&] { static_cast<void>(read.value()); }),
        thrown_by([&] { static_cast<void>(std::move(read).or_end_run()); })}) {
    EXPECT_EQ(thrown.message(), kFull.message());
    EXPECT_EQ(thrown.name(), kFull.name());
  }
}

TEST(FileResult, AResultHoldingABoolIsAskedWhetherItSucceededByName) {
  // The end of a file read to its last line is a success whose answer is false.
  FileResult<bool> at_end = false;
  EXPECT_TRUE(at_end.has_value());
  EXPECT_FALSE(at_end.value());
  FileResult<bool> failed = kFull;
  EXPECT_FALSE(failed.has_value());
}

TEST(FileStatus, TellsSuccessOrTheProblem) {
  FileStatus done = succeeded();
  EXPECT_TRUE(done);
  EXPECT_NO_THROW(done.or_end_run());
  EXPECT_THROW(static_cast<void>(done.problem()), std::logic_error);

  FileStatus failed = kFull;
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.problem().message(), kFull.message());
  EXPECT_EQ(thrown_by([&] { failed.or_end_run(); }).message(), kFull.message());

  // The outcome of a result without its value.
  EXPECT_TRUE(status_of(FileResult<int>(3)));
  FileStatus of_failure = status_of(FileResult<int>(kFull));
  ASSERT_FALSE(of_failure);
  EXPECT_EQ(of_failure.problem().message(), kFull.message());
}

}  // namespace

}  // namespace hexwend
