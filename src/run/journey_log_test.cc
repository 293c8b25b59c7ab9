#include "run/journey_log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "testing/memory_files.h"
#include "world/terrain_record.h"

namespace hexwend {

namespace {

TEST(JourneyLogNames, TheLogStandsBesideTheTranscript) {
  const struct {
    const char* transcript;
    const char* log;
  } kCases[] = {
      {"trip.txt", "trip.jsonl"},
      {"notes", "notes.jsonl"},
      {"old.txt.txt", "old.txt.jsonl"},
      {"camp/day one.txt", "camp/day one.jsonl"},
      {"TRIP.TXT", "TRIP.jsonl"},
      {"Trip.Txt", "Trip.jsonl"},
  };
  for (const auto& c : kCases) EXPECT_EQ(journey_log_beside(c.transcript), c.log) << c.transcript;
}

// A slip of the keys (--log terrain.dat, --log trip.GAM) must not spoil a
// world or a save: only a new or empty file, or an earlier journey log, is
// appended to.
TEST(JourneyLogFiles, OnlyANewFileOrAnEarlierLogIsWrittenTo) {
  const std::string earlier_log =
      R"({"version":1,"type":"session_start","session_day":0})" "\n";
  const struct {
    const char* what;
    std::optional<std::string> contents;
    bool written;
  } kCases[] = {
      {"no file yet", std::nullopt, true},
      {"an empty file", "", true},
      {"an earlier journey log", earlier_log, true},
      {"a map", "1,2,3\r\n4,5,6\r\n", false},
      {"a saved game", "23,45,585,12,\"Temparate Zone\",\"\",14.5,0\r\n", false},
      {"a transcript", "This is the beginning of file trip.txt\r\n", false},
      {"a JSON line of another kind", "[1,2,3]\n", false},
      {"a JSON object without a version", "{\"type\":\"day\"}\n", false},
      {"an earlier log torn on its first line", "{\"version\":1,\"type\":\"sess", true},
      {"a text that only begins with a brace", "{version 1}\n", false},
      {"terrain records", std::string(152, '\0'), false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    MemoryFiles files;
    if (c.contents) files.contents["f"] = *c.contents;
    JourneyLog log;
    log.open(files, "f", JourneyLine::object());
    EXPECT_EQ(log.is_on(), c.written);
    if (c.written) {
      EXPECT_EQ(files.contents["f"].rfind(c.contents.value_or(""), 0), 0u) << "kept, then appended";
      EXPECT_GT(files.contents["f"].size(), c.contents.value_or("").size());
    } else {
      EXPECT_EQ(files.contents["f"], *c.contents) << "left as it was";
      EXPECT_EQ(log.take_notice(), "Journey log off: Bad file name: f (not a journey log)");
    }
  }
}

// A log torn by a full disk is ended before this session's first line, so
// that the torn line alone is lost; a whole log is simply appended to.
TEST(JourneyLogFiles, TheSessionBeginsOnAFreshLineAfterATornOne) {
  const std::string whole = R"({"version":1,"type":"session_start","session_day":0})" "\n";
  const std::string torn = R"({"version":1,"type":"day","session_day":1,"ye)";
  for (const std::string& before : {whole, whole + torn}) {
    SCOPED_TRACE(before);
    MemoryFiles files;
    files.contents["trip.jsonl"] = before;
    JourneyLog log;
    log.open(files, "trip.jsonl", JourneyLine::object());
    const std::string& after = files.contents["trip.jsonl"];
    std::string kept = before.back() == '\n' ? before : before + "\n";
    ASSERT_EQ(after.rfind(kept, 0), 0u) << after;
    std::string added = after.substr(kept.size());
    EXPECT_EQ(added.rfind(R"({"version":1,"type":"session_start")", 0), 0u) << added;
    EXPECT_TRUE(JourneyLine::parse(added).is_object());
  }
}

TEST(JourneyLogValues, NumbersAreWrittenAsTheReportPrintsThem) {
  EXPECT_EQ(single_value(82).dump(), "82");
  EXPECT_EQ(single_value(0.1f).dump(), "0.1");
  EXPECT_EQ(single_value(-2.5f).dump(), "-2.5");
  EXPECT_TRUE(single_value(std::numeric_limits<float>::infinity()).is_null());
}

TEST(JourneyLogLines, EveryLineLeadsWithItsVersionTypeAndDayAndIsFlushedWhole) {
  MemoryFiles files;
  JourneyLog log;
  log.set_session(5, "trip.jsonl");
  log.open(files, "trip.jsonl", {{"transcript", "trip.txt"}});
  log.begin_day();
  log.write("water", {{"source", "rain"}, {"gained", 2}});
  EXPECT_EQ(files.contents["trip.jsonl"],
            R"({"version":1,"type":"session_start","session_day":0,"transcript":"trip.txt",)"
            R"("log":"trip.jsonl","seed":5})" "\n"
            R"({"version":1,"type":"water","session_day":1,"source":"rain","gained":2})" "\n");
  // Bytes that are not UTF-8 still give a line of JSON.
  log.write("over_water", {{"answer", "caf\xE9"}});
  std::string text = files.contents["trip.jsonl"];
  std::string last = text.substr(text.rfind('\n', text.size() - 2) + 1);
  EXPECT_EQ(JourneyLine::parse(last)["answer"], "caf\xEF\xBF\xBD");
  log.end({{"reason", "quit"}});
  EXPECT_FALSE(log.is_on());
  log.write("water");
  EXPECT_EQ(files.contents["trip.jsonl"].find("\"water\"}"), std::string::npos) << "nothing after the end";
}

// The text written straight is what dump gives for the same values, for
// texts of every kind (quotes, backslashes, control bytes, UTF-8, bytes that
// are not UTF-8), numbers whole and real, true, false, null and arrays.
TEST(JourneyLogValues, TextWrittenStraightIsWhatDumpWrites) {
  const std::string texts[] = {
      "", "Plains", "a \"quoted\" word", "back\\slash", "tab\tand\nline", std::string(1, '\x01'),
      "\x7f", "Fj\xC3\xB6rd", "caf\xE9", "\xFF\xFE", "\xE2\x82", "end\xC3",
  };
  const float singles[] = {0, 82, -2.5f, 0.1f, 6.6666665f, 1e9f, 3e38f, -1e-7f,
                           std::numeric_limits<float>::infinity()};
  JourneyLine expected = JourneyLine::object();
  JourneyText line;
  // Names stay put while the line refers to them: room for all is kept first.
  std::vector<std::string> names;
  names.reserve(64);
  auto next_name = [&names] {
    names.push_back("f" + std::to_string(names.size()));
    return names.back().c_str();
  };
  for (const std::string& text : texts) {
    const char* n = next_name();
    expected[n] = text;
    line.add(n, std::string_view(text));
  }
  for (float single : singles) {
    const char* n = next_name();
    expected[n] = single_value(single);
    line.add(n, single_value(single));
  }
  for (long number : {0L, -32768L, 32767L, 4000000000L}) {
    const char* n = next_name();
    expected[n] = number;
    line.add(n, number);
  }
  for (bool value : {true, false}) {
    const char* n = next_name();
    expected[n] = value;
    line.add(n, value);
  }
  const char* modes = next_name();
  expected[modes] = JourneyLine::array({"mounted", "boat"});
  line.add(modes, {"mounted", "", "", "boat"});
  const char* nested = next_name();
  JourneyLine met = JourneyLine::array();
  met.push_back({{"table", "MOUN"}, {"roll", 5}, {"text", "a \"griffon\"\x01"}});
  expected[nested] = met;
  line.add(nested, met);

  std::string dumped = expected.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  EXPECT_EQ("{" + std::string(line.text().substr(1)) + "}", dumped);
  std::string appended;
  append_json(appended, expected);
  EXPECT_EQ(appended, dumped);
}


// The reals and singles of a day's line are written without asking dump
// where their digits are plain; whatever the value, the text must be the
// one dump writes.
TEST(JourneyLogValues, RealsAndSinglesWrittenStraightAreWhatDumpWrites) {
  const auto dumped = [](const JourneyLine& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  };
  const auto written_real = [](double value) {
    JourneyText line;
    line.add_real("x", value);
    return std::string(line.text().substr(5));  // after ,"x":
  };
  const auto written_single = [](float value) {
    JourneyText line;
    line.add_single("x", value);
    return std::string(line.text().substr(5));
  };
  std::vector<double> reals = {0.0, -0.0, 0.01, 0.05, 0.1, 0.5, 9.75, 12.08, 24.0, 99.99, 1e-5,
                               1.005, 0.001, 123456.78, 999999999.99, 1e9, 1e15, 1e20,
                               std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(), 1.0 / 3};
  // Every hundredth up to some thousands, as the log's ages and daylight
  // are made, and the same cut or rounded from nearby values.
  for (long k = 0; k <= 120000; ++k) {
    reals.push_back(static_cast<double>(k) / 100);
    reals.push_back(std::floor((static_cast<double>(k) / 100 + 0.003) * 100) / 100);
  }
  for (size_t i = 0, count = reals.size(); i < count; ++i) reals.push_back(-reals[i]);
  int wrong = 0;
  for (double value : reals) {
    std::string expected = dumped(JourneyLine(value));
    if (written_real(value) != expected && ++wrong <= 10) {
      ADD_FAILURE() << std::hexfloat << value << ": " << written_real(value) << ", not "
                    << expected;
    }
  }
  std::vector<float> singles = {0.0f, -0.0f, 0.1f, 1.2f, 2.5f, 6.6666665f, 0.33333334f, 1e-7f,
                                1e-8f, 1e7f, 16777217.0f, 3e38f, 29999.5f, 0.005f,
                                std::numeric_limits<float>::infinity(),
                                std::numeric_limits<float>::quiet_NaN()};
  for (int k = -60000; k <= 60000; ++k) {
    singles.push_back(static_cast<float>(k) / 10);
    singles.push_back(static_cast<float>(k) / 100);
    singles.push_back(static_cast<float>(k) / 1000);
    singles.push_back(static_cast<float>(k) / 7);
  }
  for (float value : singles) {
    std::string expected = dumped(single_value(value));
    if (written_single(value) != expected && ++wrong <= 10) {
      ADD_FAILURE() << std::hexfloat << value << ": " << written_single(value) << ", not "
                    << expected;
    }
  }
}

// A text is looked at eight bytes at a time: a byte that must be escaped is
// seen at every place of texts of every length.
TEST(JourneyLogValues, EveryByteThatNeedsEscapingIsSeenWhereverItStands) {
  int wrong = 0;
  for (size_t size = 1; size <= 24; ++size) {
    for (size_t at = 0; at < size; ++at) {
      for (int byte = 0; byte < 256; ++byte) {
        std::string text(size, 'a');
        text[at] = static_cast<char>(byte);
        JourneyText line;
        line.add("x", std::string_view(text));
        std::string expected =
            JourneyLine(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        if (line.text().substr(5) != expected && ++wrong <= 10) {
          ADD_FAILURE() << "byte " << byte << " at " << at << " of " << size;
        }
      }
    }
  }
}

// Texts with several bytes to escape, or none, in every mix: the check that
// looks at a word at a time says what a look at each byte says.
TEST(JourneyLogValues, APlainTextIsToldAsALookAtEachByteTellsIt) {
  const auto plain_bytes = [](std::string_view text) {
    for (char c : text) {
      auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') return false;
    }
    return true;
  };
  // Mostly plain bytes, with those on either side of every edge now and then.
  const std::string edges = std::string("\x1F\x20\x21\x22\x23\x5B\x5C\x5D\x7E\x7F\x80\xFF\x00", 13);
  std::mt19937 random(7);
  int wrong = 0;
  for (int round = 0; round < 200000; ++round) {
    size_t size = random() % 41;
    std::string text(size, ' ');
    for (char& c : text) {
      c = random() % 8 == 0 ? edges[random() % edges.size()] : static_cast<char>(0x20 + random() % 95);
    }
    if (journey_text_detail::is_plain_text(text) != plain_bytes(text) && ++wrong <= 10) {
      ADD_FAILURE() << "wrong for a text of " << size << " bytes";
    }
  }
}

// Whole numbers are written with their length found first: every length,
// on either side of each power of ten, and the two ends of a long.
TEST(JourneyLogValues, WholeNumbersOfEveryLengthAreWrittenAsTheLibraryWritesThem) {
  std::vector<long> values = {0, std::numeric_limits<long>::min(), std::numeric_limits<long>::max()};
  // 10^18 is the largest power of ten a long holds.
  for (long power = 1;; power *= 10) {
    for (long near : {power - 1, power, power + 1}) {
      values.push_back(near);
      values.push_back(-near);
    }
    if (power == 1000000000000000000L) break;
  }
  for (long value : values) {
    JourneyText line;
    line.add("x", value);
    EXPECT_EQ(line.text(), ",\"x\":" + std::to_string(value));
  }
}

// Fields of every width ending in runs of spaces of every length, with the
// last other byte anywhere: the cut comes where the plain trim puts it.
TEST(JourneyLogValues, TrailingSpacesAreCutWhereTheLastOtherByteStands) {
  for (size_t size = 0; size <= 40; ++size) {
    for (size_t last = 0; last <= size; ++last) {
      for (char other : {'x', '\t', '\0'}) {
        std::string field(size, ' ');
        for (size_t i = 0; i < last; i += 3) field[i] = other;
        if (last > 0) field[last - 1] = other;
        EXPECT_EQ(journey_text_detail::without_trailing_spaces(field), trimmed_right(field))
            << size << " bytes, the last other at " << last;
      }
    }
  }
}

}  // namespace

}  // namespace hexwend
