#include "console/line_editor.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <pty.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include "console/screen_signals.h"

namespace hexwend {

namespace {

TEST(AnswerFromTyped, TakesOutTheLineEndAndEveryControlCharacter) {
  struct Case {
    std::string typed;
    std::string answer;
  };
  const Case cases[] = {
      {"nw\n", "nw"},
      {"n\x1b[Dw\n", "n[Dw"},
      {"\ttrip\x7f\r\n", "trip"},
      {"Sa\xc3\xafnt\n", "Sa\xc3\xafnt"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(answer_from_typed(c.typed), c.answer) << c.typed;
}

// The editor on a pseudo-terminal of 80 x 25, as on the referee's screen:
// keys are sent once the editor has put the terminal in raw mode, exactly as
// a keyboard would send them, and what the editor draws is read back.
class EditorOnTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!line_editing_built()) GTEST_SKIP() << "built without line editing";
    const char* term = std::getenv("TERM");
    if (term != nullptr) saved_term_ = term;
    setenv("TERM", "xterm", 1);
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    ASSERT_EQ(openpty(&keyboard_, &screen_, nullptr, nullptr, &size), 0);
    fcntl(keyboard_, F_SETFL, fcntl(keyboard_, F_GETFL) | O_NONBLOCK);
    in_ = fdopen(dup(screen_), "r");
    out_ = fdopen(dup(screen_), "w");
    editor_ = make_line_editor(in_, out_);
  }
  void TearDown() override {
    editor_.reset();
    if (in_ != nullptr) std::fclose(in_);
    if (out_ != nullptr) std::fclose(out_);
    if (screen_ >= 0) close(screen_);
    if (keyboard_ >= 0) close(keyboard_);
    if (saved_term_.empty()) {
      unsetenv("TERM");
    } else {
      setenv("TERM", saved_term_.c_str(), 1);
    }
  }

  // Types the keys at the question already on the screen line and returns
  // the answer; what the editor drew is left in drawn_. With `between`, the
  // keys before a '|' are typed, then it is called, then the rest.
  std::optional<std::string> answer(const std::string& screen_line, std::string keys,
                                    std::function<void()> between = nullptr) {
    std::string later;
    if (between) {
      later = keys.substr(keys.find('|') + 1);
      keys = keys.substr(0, keys.find('|'));
    }
    drawn_.clear();
    std::atomic<bool> answered = false;
    // The typist also reads what the editor draws as it goes, so that a long
    // line never fills the terminal's buffers and stalls the editor.
    std::thread typist([&, between]() mutable {
      // A signal meant for the editor is taken by the thread that reads,
      // never by the typist: the editor passes it on to the whole process
      // once it has put the terminal back, and the kernel may hand such a
      // signal to any thread that does not hold it off.
      sigset_t held;
      sigemptyset(&held);
      sigaddset(&held, SIGWINCH);
      sigaddset(&held, SIGCONT);
      pthread_sigmask(SIG_BLOCK, &held, nullptr);
      auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      termios mode{};
      while (std::chrono::steady_clock::now() < deadline) {
        if (tcgetattr(keyboard_, &mode) == 0 && (mode.c_lflag & ICANON) == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      size_t sent = 0;
      while (!answered && std::chrono::steady_clock::now() < deadline) {
        if (sent == keys.size() && between) {
          // What was typed has been drawn before the interruption comes.
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
          read_drawn();
          between();
          keys += later;
          between = nullptr;
        }
        if (sent < keys.size()) {
          ssize_t wrote = write(keyboard_, keys.data() + sent, keys.size() - sent);
          if (wrote > 0) sent += static_cast<size_t>(wrote);
        }
        read_drawn();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
      if (sent < keys.size()) ADD_FAILURE() << "the keys were not all taken";
    });
    std::optional<std::string> line = editor_->read_line(screen_line, redraw_);
    answered = true;
    typist.join();
    read_drawn();
    return line;
  }

  void read_drawn() {
    char buffer[4096];
    for (ssize_t got; (got = read(keyboard_, buffer, sizeof buffer)) > 0;) drawn_.append(buffer, got);
  }

  int keyboard_ = -1;
  int screen_ = -1;
  std::FILE* in_ = nullptr;
  std::FILE* out_ = nullptr;
  std::unique_ptr<LineEditor> editor_;
  std::string saved_term_;
  std::string drawn_;
  LineEditor::Redraw redraw_;
};

constexpr const char* kDirection = "DIRECTION ? ";
constexpr const char* kLeft = "\x1b[D";
constexpr const char* kUp = "\x1b[A";

TEST_F(EditorOnTerminal, EditingKeysChangeTheAnswer) {
  struct Case {
    std::string keys;
    std::string answer;
  };
  const Case cases[] = {
      {std::string("mw") + kLeft + "\x7f" + "n\r", "nw"},                 // Left, Backspace
      {"sw\x1b[H\x1b[3~n\r", "nw"},                                       // Home, Delete
      {"\x1bOHx\x1bOF!\r", "x!"},                                         // Home and End, SS3
      {"ne\x01\x04s\x05x\x7f\r", "se"},                                   // Ctrl-A, Ctrl-D, Ctrl-E
      {"old trip\x1b[1;5D\x1b[1;5Dnew \r", "new old trip"},               // Ctrl-Left twice
      {"a b\x1b" "b\x1b" "b\x1b" "fX\r", "aX b"},                         // Alt-b, Alt-f
      {"a\x1b[1;5C\x1b[1;3D" "b\r", "ba"},                                // Ctrl-Right, Alt-Left
      {std::string("caf\xc3\xa9") + kLeft + "x\r", "cafx\xc3\xa9"},          // é is one letter
  };
  for (const Case& c : cases) EXPECT_EQ(answer(kDirection, c.keys), c.answer) << c.keys;
}

TEST_F(EditorOnTerminal, KeysWithoutAnEditingUseLeaveNothingInTheAnswer) {
  // F1, F5, F12, Insert, Page Up and Down, Shift-F5, the Linux console's F1,
  // Ctrl-Home.
  std::string keys = "s\x1bOP\x1b[15~\x1b[24~\x1b[2~\x1b[5~\x1b[6~\x1b[15;2~\x1b[[A\x1b[1;5H\r";
  EXPECT_EQ(answer(kDirection, keys), "s");
}

TEST_F(EditorOnTerminal, UpAndDownRecallTheAnswersToTheSameQuestion) {
  EXPECT_EQ(answer(kDirection, "n\r"), "n");
  EXPECT_EQ(answer("SAVE OUTPUT FILE AS:? ", "trip\r"), "trip");
  EXPECT_EQ(answer(kDirection, "sw\r"), "sw");
  EXPECT_EQ(answer(kDirection, std::string(kUp) + "\r"), "sw");
  // The same answer twice in a row is kept once.
  EXPECT_EQ(answer(kDirection, std::string(kUp) + kUp + "\x1b[B\r"), "sw");
  EXPECT_EQ(answer(kDirection, std::string(kUp) + kUp + kUp + "\r"), "n");
  // The file name was asked elsewhere: it is not among the directions.
  EXPECT_EQ(answer("SAVE OUTPUT FILE AS:? ", std::string(kUp) + "\r"), "trip");
  EXPECT_EQ(answer("HELP MENU (Y/N) ? ", std::string(kUp) + "\r"), "");
}

TEST_F(EditorOnTerminal, RedrawsTheScreenLineAsItWasPrinted) {
  std::string screen_line = std::string("TERRAIN:  \1\x1b[0;7m\1Town\1\x1b[0m\1 ? ");
  EXPECT_EQ(answer(screen_line, "h\r"), "h");
  // From the start of the line, the same text and colours, then the answer.
  EXPECT_EQ(drawn_.rfind("\rTERRAIN:  \x1b[0;7mTown\x1b[0m ? ", 0), 0u) << drawn_;
  EXPECT_EQ(drawn_.find('\1'), std::string::npos) << drawn_;
  EXPECT_NE(drawn_.find(" ? h"), std::string::npos) << drawn_;
}

TEST_F(EditorOnTerminal, ALineTakesNoMoreThanTheLongestButStillEdits) {
  std::string pasted(LineEditor::kLongestLine + 900, 'a');
  std::optional<std::string> line = answer(kDirection, pasted + "\x7f" + "b\r");
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(*line, std::string(LineEditor::kLongestLine - 1, 'a') + "b");
}

// Back from Ctrl-Z (SIGCONT) or in a resized window (SIGWINCH), the screen
// is drawn again and the question asked afresh on it, with what was typed so
// far and the cursor where it stood.
TEST_F(EditorOnTerminal, ARedrawBringsBackTheQuestionAndTheLineTypedSoFar) {
  // The line editor passes a signal on to its whole process group; in a
  // group of its own the test's signals reach no other program run beside it
  // (ctest runs tests side by side, and they would be redrawn too).
  ASSERT_EQ(setpgid(0, 0), 0);
  install_screen_signals();
  for (int signal : {SIGWINCH, SIGCONT}) {
    std::atomic<int> redraws = 0;
    redraw_ = [&] {
      ++redraws;
      take_redraw_request();
      return std::string("AGAIN ? ");
    };
    pthread_t reading = pthread_self();
    std::string before_redraw;
    auto interrupt = [&] {
      before_redraw = drawn_;
      pthread_kill(reading, signal);
      auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (redraws == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      // The editor waits in raw mode again before the rest is typed.
      termios mode{};
      while (std::chrono::steady_clock::now() < deadline &&
             !(tcgetattr(keyboard_, &mode) == 0 && (mode.c_lflag & ICANON) == 0)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    };
    // "nw", Left: the cursor stands before the w when the signal comes.
    EXPECT_EQ(answer(kDirection, std::string("nw") + kLeft + "|e\r", interrupt), "new")
        << "signal " << signal;
    EXPECT_EQ(redraws, 1) << "signal " << signal;
    std::string after = drawn_.substr(before_redraw.size());
    EXPECT_NE(after.find("AGAIN ? "), std::string::npos) << after;
    EXPECT_NE(after.find("nw"), std::string::npos) << "the line typed so far, shown again: " << after;
  }
  redraw_ = nullptr;
}

TEST_F(EditorOnTerminal, EndOfInputOnAnEmptyLineGivesNothing) {
  EXPECT_EQ(answer(kDirection, "\x04"), std::nullopt);
}

}  // namespace

}  // namespace hexwend
