/*
 * Turns the text of a script into a flat list of steps, or into one error message that names the
 * file and, for a faulty line, its number. readScriptFile() loads the bytes and readScript() cuts
 * them into lines for a Reader, which checks each line's words against the command table and lets
 * run() append the steps. Steps go to the innermost open block, and closing a 'repeat' copies its
 * steps into the block around it as often as asked, so the result holds no loops. Reading stops at
 * the first error, and take() then gives that error and no steps.
 */
#include "hosts/desktop/script/script_reader.h"

#include <cctype>
#include <filesystem>
#include <fstream>

#include "hosts/desktop/common/number_text.h"
#include "hosts/desktop/script/gesture_steps.h"

namespace desktop {
namespace {

using Phase = engine::TouchDispatcher::Phase;

// At 60 frames a second this is 60,000,000 frames, the same as kMostFrames.
constexpr double kLongestWait = 1e6;  // seconds
constexpr long long kMostFrames = 60'000'000;
constexpr long long kMostRepeats = 1'000'000;
// The largest uint32_t, the type that the seed is kept in.
constexpr long long kLargestSeed = 4294967295LL;

// What an argument must be; the reader checks each before the command sees it.
enum class Arg { Finger, Coordinate, Seconds, Distance, Count, Gravity, Seed };

struct Command {
    const char* name;
    std::vector<std::pair<Arg, const char*>> args;
};

// run() finds each value by its position in these rows. A row without a branch in run() would be
// accepted and do nothing, so a new command needs both.
const std::vector<Command>& commands() {
    using enum Arg;
    static const std::vector<Command> table = {
        {"wait", {{Seconds, "S"}}},
        {"frames", {{Count, "N"}}},
        {"down", {{Finger, "ID"}, {Coordinate, "X"}, {Coordinate, "Y"}}},
        {"move", {{Finger, "ID"}, {Coordinate, "X"}, {Coordinate, "Y"}}},
        {"up", {{Finger, "ID"}, {Coordinate, "X"}, {Coordinate, "Y"}}},
        {"tap", {{Coordinate, "X"}, {Coordinate, "Y"}}},
        {"drag",
         {{Coordinate, "X1"},
          {Coordinate, "Y1"},
          {Coordinate, "X2"},
          {Coordinate, "Y2"},
          {Seconds, "S"}}},
        {"pinch",
         {{Coordinate, "CX"},
          {Coordinate, "CY"},
          {Distance, "D1"},
          {Distance, "D2"},
          {Seconds, "S"}}},
        {"accel", {{Gravity, "X"}, {Gravity, "Y"}, {Gravity, "Z"}}},
        {"back", {}},
        {"solve", {}},
        {"unfocus", {}},
        {"focus", {}},
        {"quit", {}},
        {"seed", {{Seed, "S"}}},
        {"repeat", {{Count, "N"}}},
        {"end", {}},
    };
    return table;
}

std::string commandList() {
    std::string list;
    for (const Command& c : commands()) list += (list.empty() ? "" : ", ") + std::string(c.name);
    return list;
}

std::string form(const Command& c) {
    std::string s = c.name;
    for (const auto& [kind, name] : c.args) s += std::string(" ") + name;
    return s;
}

// A word as a message quotes it: a line of a megabyte is no message.
std::string shown(std::string_view word) {
    constexpr size_t kLongestShown = 40;
    if (word.size() <= kLongestShown) return std::string(word);
    return std::string(word.substr(0, kLongestShown)) + "...";
}

// Cuts the line at the first '#', even inside a word, and splits the rest at whitespace, which
// includes the carriage return of a Windows line end: "tap 5 6#end" gives tap, 5 and 6. The words
// are views, so the text behind 'line' must outlive them.
std::vector<std::string_view> words(std::string_view line) {
    if (const size_t hash = line.find('#'); hash != line.npos) line = line.substr(0, hash);
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        const size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// Call readLine() for the lines in order until one returns false, then finish() if none did, then
// take() once, since it moves the steps out.
class Reader {
  public:
    explicit Reader(std::string fileName) : file_(std::move(fileName)) { blocks_.push_back({}); }

    bool readLine(std::string_view text, int line);
    bool finish();
    Script take();

  private:
    // An open 'repeat', or the script itself at the bottom of the stack. 'line' is where the
    // 'repeat' stands, so that a message can point there when its 'end' is missing or it makes too
    // many steps.
    struct Block {
        long long repeats = 1;
        int line = 0;
        std::vector<ScriptStep> steps;
        // The steps of the blocks around it when it opened: only the innermost block grows, so
        // this holds while it is open, and the script's size is known without a walk.
        size_t stepsOutside = 0;
    };

    bool fail(int line, const std::string& what);
    bool readArgument(const Command& c, size_t index, std::string_view word, int line, double& out);
    bool run(const Command& c, const std::vector<double>& v, int line);
    bool closeBlock(int line);
    size_t totalSteps() const;

    std::string file_;
    // Never empty: the constructor pushes the script's own block, and closeBlock() refuses to pop
    // it.
    std::vector<Block> blocks_;
    bool usesSolve_ = false;
    std::optional<uint32_t> seed_;
    std::string error_;
};

bool Reader::fail(int line, const std::string& what) {
    error_ = file_ + ":" + std::to_string(line) + ": expected " + what;
    return false;
}

bool Reader::readArgument(const Command& c, size_t index, std::string_view word, int line,
                          double& out) {
    const auto [kind, name] = c.args[index];
    const std::string got = ", got '" + shown(word) + "'";
    const std::string where = std::string(" for ") + name + " in '" + form(c) + "'";
    if (kind == Arg::Finger || kind == Arg::Count || kind == Arg::Seed) {
        const long long limit = kind == Arg::Finger               ? 9
                                : kind == Arg::Seed               ? kLargestSeed
                                : c.name == std::string("frames") ? kMostFrames
                                                                  : kMostRepeats;
        const auto n = readWholeNumber(word, limit);
        if (!n) {
            return fail(line, kind == Arg::Finger ? "a finger id from 0 to 9" + where + got
                                                  : "a whole number from 0 to " +
                                                        std::to_string(limit) + where + got);
        }
        // A double holds whole numbers up to 2^53 exactly, so nothing within these limits is lost
        // and run() can cast back.
        out = static_cast<double>(*n);
        return true;
    }
    const auto d = readDecimal(word);
    if (!d) return fail(line, "a number" + where + got);
    if ((kind == Arg::Seconds || kind == Arg::Distance) && *d < 0) {
        return fail(line, "a number of 0 or more" + where + got);
    }
    if (kind == Arg::Seconds && *d > kLongestWait) {
        return fail(line, "at most " + std::to_string(static_cast<long long>(kLongestWait)) +
                              " seconds" + where + got);
    }
    out = *d;
    return true;
}

bool Reader::readLine(std::string_view text, int line) {
    const std::vector<std::string_view> w = words(text);
    if (w.empty()) return true;
    const Command* command = nullptr;
    for (const Command& c : commands()) {
        if (w[0] == c.name) command = &c;
    }
    if (!command) {
        return fail(line, "a command (" + commandList() + "), got '" + shown(w[0]) + "'");
    }
    const size_t given = w.size() - 1;
    // The count must match exactly, so run() can index its values without checking.
    if (given != command->args.size()) {
        std::string expected = "'";
        expected += form(*command);
        expected += "' (" + std::to_string(command->args.size()) +
                    (command->args.size() == 1 ? " value" : " values") + " after '" +
                    command->name + "'), got " + std::to_string(given);
        return fail(line, expected);
    }
    std::vector<double> values(given);
    for (size_t i = 0; i < given; ++i) {
        if (!readArgument(*command, i, w[i + 1], line, values[i])) return false;
    }
    return run(*command, values, line);
}

bool Reader::run(const Command& c, const std::vector<double>& v, int line) {
    const std::string name = c.name;
    std::vector<ScriptStep>& out = blocks_.back().steps;
    if (name == "repeat") {
        // The push may move the blocks in memory, so 'out' must not be used after it.
        blocks_.push_back({static_cast<long long>(v[0]), line, {}, totalSteps()});
        return true;
    }
    if (name == "end") return closeBlock(line);
    // A wait is one step however long it lasts, so the limit bounds the script's steps and not its
    // running time.
    if (name == "wait") out.push_back(ScriptStep::advance(framesForSeconds(v[0]), line));
    if (name == "frames") out.push_back(ScriptStep::advance(static_cast<uint64_t>(v[0]), line));
    if (name == "down")
        out.push_back(ScriptStep::touch(Phase::Began, static_cast<int>(v[0]), v[1], v[2], line));
    if (name == "move")
        out.push_back(ScriptStep::touch(Phase::Moved, static_cast<int>(v[0]), v[1], v[2], line));
    if (name == "up")
        out.push_back(ScriptStep::touch(Phase::Ended, static_cast<int>(v[0]), v[1], v[2], line));
    if (name == "tap") appendTap(out, v[0], v[1], line);
    if (name == "drag" || name == "pinch") {
        // A gesture's steps are counted before they are made: a few bytes of script may ask for
        // an hour-long drag, whose millions of steps would take seconds and gigabytes to refuse.
        const uint64_t stepsPerFrame = name == "drag" ? 2 : 3;
        const size_t room = kMostScriptSteps - std::min(kMostScriptSteps, totalSteps());
        // Only the moving frames are counted: with room for 100 steps, a drag may last 50 frames.
        // The few steps at a gesture's two ends are left to the check at the end of run().
        if (framesForSeconds(v[4]) > room / stepsPerFrame) {
            return fail(line, "a script of at most " + std::to_string(kMostScriptSteps) +
                                  " steps, but this '" + name + "' makes more");
        }
    }
    if (name == "drag") appendDrag(out, v[0], v[1], v[2], v[3], v[4], line);
    if (name == "pinch") appendPinch(out, v[0], v[1], v[2], v[3], v[4], line);
    if (name == "accel") out.push_back(ScriptStep::accel(v[0], v[1], v[2], line));
    if (name == "back") out.push_back(ScriptStep::back(line));
    if (name == "solve") {
        out.push_back(ScriptStep::solve(line));
        usesSolve_ = true;
    }
    if (name == "unfocus") out.push_back(ScriptStep::focus(false, line));
    if (name == "focus") out.push_back(ScriptStep::focus(true, line));
    if (name == "quit") out.push_back(ScriptStep::quit(line));
    if (name == "seed") {
        if (seed_) return fail(line, "one 'seed' line, got a second");
        seed_ = static_cast<uint32_t>(v[0]);
    }
    if (totalSteps() > kMostScriptSteps) {
        return fail(line, "a script of at most " + std::to_string(kMostScriptSteps) + " steps");
    }
    return true;
}

bool Reader::closeBlock(int line) {
    if (blocks_.size() < 2) return fail(line, "a command, got 'end' with no 'repeat' open");
    // The block leaves the stack first, so that 'parent' and totalSteps() below refer to the block
    // around it.
    Block block = std::move(blocks_.back());
    blocks_.pop_back();
    std::vector<ScriptStep>& parent = blocks_.back().steps;
    const size_t room = kMostScriptSteps - std::min(kMostScriptSteps, totalSteps());
    // With room for 10 steps, a block of 4 may run 10 / 4 = 2 times; a third would make 12. An
    // empty block skips the division, which would be by zero.
    if (!block.steps.empty() &&
        static_cast<unsigned long long>(block.repeats) > room / block.steps.size()) {
        return fail(block.line, "a script of at most " + std::to_string(kMostScriptSteps) +
                                    " steps, but this 'repeat' makes more");
    }
    // With 'repeat 0' the block's steps are dropped.
    for (long long i = 0; i < block.repeats; ++i) {
        parent.insert(parent.end(), block.steps.begin(), block.steps.end());
    }
    return true;
}

// The steps of all open blocks, each 'repeat' body counted once until its 'end' multiplies it.
size_t Reader::totalSteps() const {
    return blocks_.back().stepsOutside + blocks_.back().steps.size();
}

bool Reader::finish() {
    if (blocks_.size() > 1) return fail(blocks_.back().line, "an 'end' to close this 'repeat'");
    return true;
}

Script Reader::take() {
    Script script;
    if (!error_.empty()) {
        script.error = error_;
        return script;
    }
    script.steps = std::move(blocks_.front().steps);
    script.usesSolve = usesSolve_;
    script.seed = seed_;
    return script;
}

}  // namespace

Script readScript(std::string_view text, const std::string& fileName) {
    Reader reader(fileName);
    int line = 0;
    size_t start = 0;
    bool ok = true;
    // 'start' may equal the size, after a final newline or in an empty text; substr then gives an
    // empty line, which adds nothing.
    while (ok && start <= text.size()) {
        const size_t newline = text.find('\n', start);
        const size_t stop = newline == text.npos ? text.size() : newline;
        ok = reader.readLine(text.substr(start, stop - start), ++line);
        if (newline == text.npos) break;
        start = newline + 1;
    }
    // After a failed line a block may still be open, and finish() would replace the first message
    // with one about a missing 'end'.
    if (ok) reader.finish();
    return reader.take();
}

Script readScriptFile(const std::string& path) {
    std::error_code ec;
    std::ifstream in;
    // On some systems a directory opens and fails only when read, so it is left closed here and
    // gets the unreadable message below.
    if (!std::filesystem::is_directory(path, ec)) in.open(path, std::ios::binary);
    // Read a piece at a time, so that an endless file (/dev/zero) stops at the limit.
    std::string text;
    char piece[65536];
    // A short last piece sets the fail state but its bytes still count; the next read gives 0 and
    // ends the loop. 'text' may pass the limit by at most one piece, which is how the size check
    // below notices.
    while (in.is_open() && text.size() <= kMostScriptBytes &&
           in.read(piece, sizeof piece).gcount() > 0) {
        text.append(piece, static_cast<size_t>(in.gcount()));
    }
    Script script;
    // bad() and not fail(), as an ordinary end of file also sets the fail state.
    if (!in.is_open() || in.bad()) {
        script.error = path + ": expected a readable script file";
    } else if (text.size() > kMostScriptBytes) {
        script.error = path + ": expected a script of at most " +
                       std::to_string(kMostScriptBytes >> 20) + " MiB";
    } else {
        script = readScript(text, path);
    }
    return script;
}

}  // namespace desktop
