#ifndef HEXWEND_CONSOLE_FILE_RESULT_H_
#define HEXWEND_CONSOLE_FILE_RESULT_H_

#include <concepts>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "console/file_error.h"

namespace hexwend {

// What a file operation that may fail gives back: its value, or the problem
// that stopped it (the FileError that names the error, the file and the
// detail, printed by its message()). A caller that can play on looks at it
// and reports the problem; a caller for whom the failure ends the run says
// so with or_end_run(), which throws the problem as the run-ending FileError.
//
// The problem is kept behind a pointer that is empty on success, so that the
// writes of every day cost no allocation and a status is one pointer wide.
// Leaving a result unlooked at is a compile warning.
template <class T>
class [[nodiscard]] FileResult {
 public:
  // A success, made in place from its value or from anything a T is made
  // from (a pointer to a derived channel), with no copy on the way.
  template <class U = T>
    requires(std::constructible_from<T, U &&> &&
             !std::derived_from<std::remove_cvref_t<U>, FileError> &&
             !std::same_as<std::remove_cvref_t<U>, FileResult>)
  FileResult(U&& value)  // NOLINT: a value is a success
      : value_(std::in_place, std::forward<U>(value)) {}
  FileResult(FileError problem)  // NOLINT: a problem is a failure
      : problem_(std::make_unique<FileError>(std::move(problem))) {}

  bool has_value() const { return problem_ == nullptr; }
  // Whether it succeeded. A result that holds a bool is asked has_value()
  // instead, so that the success of a read is never taken for its answer.
  explicit operator bool() const
    requires(!std::same_as<T, bool>)
  {
    return has_value();
  }

  // The value of a success. Asked of a failure, it throws the problem, so
  // that a caller that did not look ends the run with the right message and
  // never goes on with a value that is not there.
  T& value() & {
    end_run_if_failed();
    return *value_;
  }
  const T& value() const& {
    end_run_if_failed();
    return *value_;
  }
  T value() && {
    end_run_if_failed();
    return std::move(*value_);
  }
  // The value, for a caller whose run cannot go on without it.
  T or_end_run() && { return std::move(*this).value(); }

  // Why it failed; asked of a success, it is a fault of the program.
  const FileError& problem() const {
    if (problem_ == nullptr) {
      throw std::logic_error("a file operation that succeeded has no problem");
    }
    return *problem_;
  }

 private:
  void end_run_if_failed() const {
    if (problem_ != nullptr) throw *problem_;
  }

  std::optional<T> value_;
  std::unique_ptr<FileError> problem_;
};

// An operation that gives back nothing but whether it worked.
template <>
class [[nodiscard]] FileResult<void> {
 public:
  FileResult() = default;
  FileResult(FileError problem)  // NOLINT: a problem is a failure
      : problem_(std::make_unique<FileError>(std::move(problem))) {}

  bool has_value() const { return problem_ == nullptr; }
  explicit operator bool() const { return has_value(); }

  // For a caller whose run cannot go on after the failure.
  void or_end_run() const {
    if (problem_ != nullptr) throw *problem_;
  }

  const FileError& problem() const {
    if (problem_ == nullptr) {
      throw std::logic_error("a file operation that succeeded has no problem");
    }
    return *problem_;
  }

 private:
  std::unique_ptr<FileError> problem_;
};

using FileStatus = FileResult<void>;

// A success is one empty pointer: the writes of every day allocate nothing.
static_assert(sizeof(FileStatus) == sizeof(void*));

// The success of an operation that gives back nothing.
inline FileStatus succeeded() { return FileStatus(); }

// The outcome of a result without its value: the first problem, or success.
template <class T>
FileStatus status_of(const FileResult<T>& result) {
  return result.has_value() ? FileStatus() : FileStatus(result.problem());
}

}  // namespace hexwend

#endif  // HEXWEND_CONSOLE_FILE_RESULT_H_
