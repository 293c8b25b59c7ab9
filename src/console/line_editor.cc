#include "console/line_editor.h"

#include <map>

#include "console/screen_signals.h"

#ifdef HEXWEND_LINE_EDITING
#include <dlfcn.h>
#include <histedit.h>
#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include <cerrno>
#include <cwchar>
#include <cwctype>
#endif

std::string answer_from_typed(std::string_view typed) {
  std::string answer;
  answer.reserve(typed.size());
  for (char c : typed) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) answer += c;
  }
  return answer;
}

#ifndef HEXWEND_LINE_EDITING

bool line_editing_built() { return false; }

std::unique_ptr<LineEditor> make_line_editor(std::FILE*, std::FILE*) { return nullptr; }

#else

bool line_editing_built() { return true; }

namespace {

// libedit is loaded only when answers are read on a terminal, at the first
// question: linked into the program, loading it and the libraries it needs
// would cost every run, piped ones included, a seventh more instructions at
// start-up and half a MiB of memory for the whole run.
struct Libedit {
  decltype(&::el_init) el_init;
  decltype(&::el_end) el_end;
  decltype(&::el_set) el_set;
  decltype(&::el_get) el_get;
  decltype(&::el_gets) el_gets;
  decltype(&::el_source) el_source;
  decltype(&::el_wline) el_wline;
  decltype(&::el_wpush) el_wpush;
  decltype(&::history_init) history_init;
  decltype(&::history_end) history_end;
  decltype(&::history) history;
};

template <typename Function>
bool find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// The library's functions, or nothing when it cannot be loaded (the program
// then reads lines as the terminal gives them). Loaded once, kept for the run.
const Libedit* load_libedit() {
  static const Libedit* loaded = []() -> const Libedit* {
    void* library = dlopen(HEXWEND_LIBEDIT_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    static Libedit functions;
    if (find(library, "el_init", functions.el_init) && find(library, "el_end", functions.el_end) &&
        find(library, "el_set", functions.el_set) && find(library, "el_get", functions.el_get) &&
        find(library, "el_gets", functions.el_gets) &&
        find(library, "el_source", functions.el_source) &&
        find(library, "el_wline", functions.el_wline) &&
        find(library, "el_wpush", functions.el_wpush) &&
        find(library, "history_init", functions.history_init) &&
        find(library, "history_end", functions.history_end) &&
        find(library, "history", functions.history)) {
      return &functions;
    }
    dlclose(library);
    return nullptr;
  }();
  return loaded;
}

const Libedit* libedit = nullptr;

// Each question keeps the answers given to it: Up at the direction prompt
// brings back directions, at a file name the names typed. A run asks a
// handful of different questions; past kMostQuestions they share one list.
constexpr size_t kMostQuestions = 32;
constexpr int kAnswersKept = 200;

class History {
 public:
  History() : history_(libedit->history_init()) {
    HistEvent event;
    libedit->history(history_, &event, H_SETSIZE, kAnswersKept);
    libedit->history(history_, &event, H_SETUNIQUE, 1);
  }
  ~History() { libedit->history_end(history_); }
  History(const History&) = delete;
  History& operator=(const History&) = delete;

  void add(const std::string& answer) {
    HistEvent event;
    libedit->history(history_, &event, H_ENTER, answer.c_str());
  }
  ::History* get() { return history_; }

 private:
  ::History* history_;
};

// Keys whose escape sequences the editor should act on or swallow whole:
// unbound, the editor would take the sequence's first bytes as a meta key
// and put the rest into the answer. Listed for the xterm family of
// terminals (xterm, VTE, tmux, the Linux console, rxvt), whatever terminfo
// says, with each modifier (2 Shift ... 8 Shift-Alt-Ctrl).
void bind_keys(EditLine* editor) {
  auto bind = [&](const std::string& sequence, const char* command) {
    libedit->el_set(editor, EL_BIND, sequence.c_str(), command, static_cast<const char*>(nullptr));
  };
  const std::string csi = "\x1b[";
  const std::string ss3 = "\x1bO";
  struct Key {
    char final;
    const char* command;
  };
  const Key cursor_keys[] = {{'A', "ed-prev-history"}, {'B', "ed-next-history"},
                             {'C', "ed-next-char"},    {'D', "ed-prev-char"},
                             {'H', "ed-move-to-beg"},  {'F', "ed-move-to-end"},
                             {'P', "ed-ignore"},       {'Q', "ed-ignore"},
                             {'R', "ed-ignore"},       {'S', "ed-ignore"}};
  for (const Key& key : cursor_keys) {
    bind(csi + key.final, key.command);
    bind(ss3 + key.final, key.command);
    for (char modifier = '2'; modifier <= '8'; ++modifier) {
      // With a modifier, Left and Right move a word at a time.
      const char* command = key.final == 'C'   ? "em-next-word"
                            : key.final == 'D' ? "ed-prev-word"
                                               : key.command;
      bind(csi + "1;" + modifier + key.final, command);
    }
  }
  struct NumberedKey {
    const char* number;
    const char* command;
  };
  const NumberedKey numbered_keys[] = {
      {"1", "ed-move-to-beg"}, {"7", "ed-move-to-beg"},      {"4", "ed-move-to-end"},
      {"8", "ed-move-to-end"}, {"3", "ed-delete-next-char"}, {"2", "ed-ignore"},
      {"5", "ed-ignore"},      {"6", "ed-ignore"},           {"11", "ed-ignore"},
      {"12", "ed-ignore"},     {"13", "ed-ignore"},          {"14", "ed-ignore"},
      {"15", "ed-ignore"},     {"17", "ed-ignore"},          {"18", "ed-ignore"},
      {"19", "ed-ignore"},     {"20", "ed-ignore"},          {"21", "ed-ignore"},
      {"23", "ed-ignore"},     {"24", "ed-ignore"}};
  for (const NumberedKey& key : numbered_keys) {
    bind(csi + key.number + "~", key.command);
    for (char modifier = '2'; modifier <= '8'; ++modifier) {
      bind(csi + key.number + ";" + modifier + "~", key.command);
    }
  }
  // The Linux console's function keys F1 to F5.
  for (char final = 'A'; final <= 'E'; ++final) bind(csi + "[" + final, "ed-ignore");
}

// The question's text as the key of its history: the screen line without
// its escape sequences.
std::string visible_text(std::string_view screen_line) {
  std::string text;
  bool hidden = false;
  for (char c : screen_line) {
    if (c == LineEditor::kInvisible) {
      hidden = !hidden;
    } else if (!hidden) {
      text += c;
    }
  }
  return text;
}

class LibeditLineEditor : public LineEditor {
 public:
  LibeditLineEditor(std::FILE* in, std::FILE* out)
      : in_(in), out_(out), typing_locale_(user_character_set()) {
    // The program's own rules stay in the C locale; only the editor reads
    // and draws in the user's character set, so that typed letters beyond
    // ASCII are edited as the letters they are.
    LocaleScope scope(typing_locale_);
    editor_ = libedit->el_init("hexwend", in, out, stderr);
    libedit->el_set(editor_, EL_CLIENTDATA, this);
    libedit->el_set(editor_, EL_PROMPT_ESC, &LibeditLineEditor::prompt, kInvisible);
    libedit->el_set(editor_, EL_EDITOR, "emacs");
    libedit->el_set(editor_, EL_GETCFN, &LibeditLineEditor::read_key);
    // The terminal is put back as it was on a signal and on a resize.
    libedit->el_set(editor_, EL_SIGNAL, 1);
  }
  ~LibeditLineEditor() override {
    libedit->el_end(editor_);
    if (typing_locale_ != static_cast<locale_t>(nullptr)) freelocale(typing_locale_);
  }

  std::optional<std::string> read_line(std::string_view screen_line,
                                       const Redraw& redraw) override {
    prompt_.assign(screen_line);
    History& history = history_for(visible_text(screen_line));
    libedit->el_set(editor_, EL_HIST, libedit->history, history.get());
    int count = 0;
    const char* typed;
    while (true) {
      interrupted_ = false;
      {
        LocaleScope scope(typing_locale_);
        // The editor draws its prompt from the start of the line, over the
        // same text already there.
        std::fputc('\r', out_);
        std::fflush(out_);
        retype_unfinished();
        typed = libedit->el_gets(editor_, &count);
      }
      if (!interrupted_) break;
      // The screen is drawn again, and the editor asked afresh on it.
      if (redraw) {
        prompt_ = redraw();
      } else {
        take_redraw_request();
      }
    }
    if (typed == nullptr || count <= 0) return std::nullopt;
    std::string answer = answer_from_typed(typed);
    if (!answer.empty()) history.add(answer);
    return answer;
  }

 private:
  // Puts the user's character set in force on this thread for its lifetime.
  class LocaleScope {
   public:
    explicit LocaleScope(locale_t locale)
        : previous_(locale != static_cast<locale_t>(nullptr) ? uselocale(locale)
                                                              : static_cast<locale_t>(nullptr)) {}
    ~LocaleScope() {
      if (previous_ != static_cast<locale_t>(nullptr)) uselocale(previous_);
    }

   private:
    locale_t previous_;
  };

  // The character set of the user's locale. Where that is plain ASCII (the
  // C or POSIX locale), UTF-8 instead: what terminals send today, and the
  // letters typed then reach the answer as the bytes they came as, just as
  // they did when the terminal's own line discipline read them.
  static locale_t user_character_set() {
    locale_t users = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (users != static_cast<locale_t>(nullptr) &&
        std::string_view(nl_langinfo_l(CODESET, users)) != "ANSI_X3.4-1968") {
      return users;
    }
    locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (utf8 == static_cast<locale_t>(nullptr)) return users;
    if (users != static_cast<locale_t>(nullptr)) freelocale(users);
    return utf8;
  }

  static LibeditLineEditor& self(EditLine* editor) {
    void* data = nullptr;
    libedit->el_get(editor, EL_CLIENTDATA, &data);
    return *static_cast<LibeditLineEditor*>(data);
  }

  static const char* prompt(EditLine* editor) { return self(editor).prompt_.c_str(); }

  // The key bindings, and then the user's own in ~/.editrc (as in every
  // libedit program), are set when the first key has come, before the editor
  // acts on it: the few hundred bindings cost as much as all the rest of the
  // start-up, and so are made while the referee types, not before the first
  // question waits.
  void bind_keys_once(EditLine* editor) {
    if (keys_bound_) return;
    keys_bound_ = true;
    bind_keys(editor);
    libedit->el_source(editor, nullptr);
  }

  // The editor's reading of one key, in the user's character set: 1 with
  // the character, 0 at the end of input, -1 on an error. A line that holds
  // kLongestLine characters takes no more of them, whatever is pasted: the
  // editor's memory stays bounded, and editing and Enter still work.
  static int read_key(EditLine* editor, wchar_t* key) {
    LibeditLineEditor& editing = self(editor);
    while (true) {
      int got = editing.read_character(key);
      if (got == kBrokenOff) {
        editing.keep_unfinished(editor);
        // The editor gives up the line as after an error of the keyboard;
        // read_line knows better, and asks again.
        errno = EINTR;
        return -1;
      }
      // The key has come, and the editor has yet to act on it.
      editing.bind_keys_once(editor);
      if (got != 1) return got;
      const LineInfoW* line = libedit->el_wline(editor);
      bool full = line->lastchar - line->buffer >= static_cast<std::ptrdiff_t>(kLongestLine);
      if (!full || !std::iswprint(static_cast<wint_t>(*key))) return 1;
    }
  }

  // The line typed so far and how far the cursor stood from its end, kept
  // when the wait for a key is broken off.
  void keep_unfinished(EditLine* editor) {
    interrupted_ = true;
    const LineInfoW* line = libedit->el_wline(editor);
    unfinished_.assign(line->buffer, line->lastchar);
    unfinished_back_ = static_cast<size_t>(line->lastchar - line->cursor);
  }

  // The kept line is typed again for the editor, as keys: it then draws and
  // keeps it exactly as it does what the referee types. Ctrl-B moves the
  // cursor back to where it stood.
  void retype_unfinished() {
    if (unfinished_.empty()) return;
    std::wstring keys = unfinished_;
    keys.append(unfinished_back_, L'\x02');
    unfinished_.clear();
    unfinished_back_ = 0;
    libedit->el_wpush(editor_, keys.c_str());
  }

  int read_character(wchar_t* key) {
    std::mbstate_t state{};
    while (true) {
      char byte;
      ssize_t got = read(fileno(in_), &byte, 1);
      if (got < 0 && errno == EINTR) {
        // Back from Ctrl-Z, or a resized window: the screen is to be drawn
        // again. Any other signal the editor handles itself.
        if (redraw_requested()) return kBrokenOff;
        continue;
      }
      if (got < 0) return -1;
      if (got == 0) return 0;
      size_t used = std::mbrtowc(key, &byte, 1, &state);
      if (used == static_cast<size_t>(-2)) continue;  // more bytes of the character to come
      if (used == static_cast<size_t>(-1)) {
        // Not a character of the user's set (a letter typed in the C locale,
        // say): taken as the byte it is, as the editor itself would.
        state = std::mbstate_t{};
        *key = static_cast<wchar_t>(static_cast<unsigned char>(byte));
        return 1;
      }
      if (used == 0) *key = L'\0';
      return 1;
    }
  }

  History& history_for(const std::string& question) {
    auto found = histories_.find(question);
    if (found != histories_.end()) return *found->second;
    if (histories_.size() >= kMostQuestions) return shared_;
    return *histories_.emplace(question, std::make_unique<History>()).first->second;
  }

  // What read_character gives when the wait is broken off for a redraw.
  static constexpr int kBrokenOff = -2;

  std::FILE* in_;
  std::FILE* out_;
  locale_t typing_locale_;
  bool interrupted_ = false;
  std::wstring unfinished_;
  size_t unfinished_back_ = 0;
  EditLine* editor_ = nullptr;
  bool keys_bound_ = false;
  std::string prompt_;
  std::map<std::string, std::unique_ptr<History>> histories_;
  History shared_;
};

}  // namespace

std::unique_ptr<LineEditor> make_line_editor(std::FILE* in, std::FILE* out) {
  libedit = load_libedit();
  if (libedit == nullptr) return nullptr;
  return std::make_unique<LibeditLineEditor>(in, out);
}

#endif
