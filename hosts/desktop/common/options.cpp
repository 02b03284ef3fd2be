/*
 * Turns the command line into an Options record and prints the help, both from one table of Flag
 * rows. Each row pairs a flag's name and help words with an Apply function that checks the value
 * and stores it. parseOptions finds the row, settles its value and applies it, stopping at the
 * first error; after the last argument checkCombination compares the flags seen with the chosen
 * mode. An empty error string means success throughout. answerHelpOrError then turns the result
 * into an exit code, or none when the run should go on.
 */
#include "hosts/desktop/common/options.h"

#include <cstdio>
#include <functional>
#include <string_view>
#include <utility>

#include "game/app/game_language.h"
#include "hosts/desktop/common/number_text.h"

namespace desktop {
namespace {

// At the 1/60 s step of --headless this is 60,000,000 frames, well inside a 32-bit int.
constexpr double kLongestRun = 1e6;  // seconds; keeps frame counts far from overflow

// Returns an error message, or an empty string when the value was taken.
using Apply = std::function<std::string(Options&, std::string_view value)>;

// Which of the two programs takes the flag.
enum class Program { Either, Headless, Window };

// A null value means the flag takes no argument and apply gets an empty view; otherwise apply gets
// the text after '=' or the next argument. The program field is checked only after parsing, so
// apply may run for a flag that is refused later.
struct Flag {
    const char* name;
    const char* value;  // placeholder shown in the help; null for a switch
    const char* help;
    Program program;
    Apply apply;
};

std::string expected(const char* flag, const std::string& what, std::string_view got) {
    return std::string(flag) + " expects " + what + ", got '" + std::string(got) + "'";
}

// Builds the Apply for an integer flag. readWholeNumber enforces high while it reads, so a long
// row of digits is refused before it can overflow; low is tested afterwards. With 1 to 40, '0'
// parses but is below low and '41' gives no number, and both return the same message. The range
// also has to fit the type that store casts to.
Apply wholeNumber(const char* flag, long long low, long long high, const std::string& what,
                  std::function<void(Options&, long long)> store) {
    return [=](Options& o, std::string_view v) -> std::string {
        const auto n = readWholeNumber(v, high);
        if (!n || *n < low) return expected(flag, what, v);
        store(o, *n);
        return "";
    };
}

Apply seconds(const char* flag, bool zeroAllowed, std::function<void(Options&, double)> store) {
    return [=](Options& o, std::string_view v) -> std::string {
        const auto t = readDecimal(v);
        // readDecimal accepts a sign, so negative input is stopped by the comparison here. '0'
        // passes for --max-seconds but not for --monkey, and 1000000 is the largest value taken.
        const bool ok = t && (zeroAllowed ? *t >= 0 : *t > 0) && *t <= kLongestRun;
        if (!ok) {
            return expected(
                flag,
                zeroAllowed ? "a number of seconds (0 or more)" : "a number of seconds above 0", v);
        }
        store(o, *t);
        return "";
    };
}

Apply on(bool Options::*member) {
    return [member](Options& o, std::string_view) {
        o.*member = true;
        return std::string();
    };
}

Apply text(const char* flag, const std::string& what, std::string Options::*member) {
    return [=](Options& o, std::string_view v) -> std::string {
        if (v.empty()) return expected(flag, what, v);
        o.*member = std::string(v);
        return "";
    };
}

// Collects the ids locally and stores them only when the whole list is good, so a bad entry leaves
// o.items as it was. A later --items replaces the earlier list.
std::string applyItems(Options& o, std::string_view v) {
    std::vector<int> ids;
    size_t start = 0;
    while (true) {
        const size_t comma = v.find(',', start);
        // With no comma left, npos takes the rest of the text as the last id. For '1,3' the pieces
        // are '1' (start 0, comma 1) and '3' (start 2).
        const std::string_view id =
            v.substr(start, comma == std::string_view::npos ? v.npos : comma - start);
        // An empty piece is not a number, so '', '1,' and '1,,3' are all errors; ids end at 999.
        const auto n = readWholeNumber(id, 999);
        if (!n) return expected("--items", "item ids separated by commas (like 1,3)", v);
        ids.push_back(static_cast<int>(*n));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    o.items = ids;
    return "";
}

std::string applyFrame(Options& o, std::string_view v) {
    const size_t x = v.find('x');
    // Splits at the first 'x': '320x480' gives 320 and 480, while in '1x2x3' the height part '2x3'
    // is not all digits and fails. Without an 'x' both stay null, so the one test below covers
    // that case and a zero side too.
    const auto w = x == v.npos ? std::nullopt : readWholeNumber(v.substr(0, x), 16384);
    const auto h = x == v.npos ? std::nullopt : readWholeNumber(v.substr(x + 1), 16384);
    if (!w || !h || *w < 1 || *h < 1) {
        return expected("--frame", "a size in pixels like 320x480", v);
    }
    o.frameWidth = static_cast<int>(*w);
    o.frameHeight = static_cast<int>(*h);
    o.frameGiven = true;
    return "";
}

std::string applyScreenshot(Options& o, std::string_view v) {
    const std::string_view suffix = ".png";
    // The strict comparison demands at least one character before the suffix, so '.png' alone is
    // refused; it also keeps the index below from going under zero.
    bool png = v.size() > suffix.size();
    for (size_t i = 0; png && i < suffix.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(v[v.size() - suffix.size() + i]);
        // Only the argument's letter is lowered, as the suffix is already lowercase: 'Shot.PNG'
        // passes and keeps its spelling when stored.
        png = (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) == suffix[i];
    }
    if (!png) return expected("--screenshot", "a file name ending in .png", v);
    o.screenshot = std::string(v);
    return "";
}

std::string applyRenderer(Options& o, std::string_view v) {
    if (v == "auto") {
        o.renderer = WindowRenderer::Auto;
    } else if (v == "gl") {
        o.renderer = WindowRenderer::Gl;
    } else if (v == "software") {
        o.renderer = WindowRenderer::Software;
    } else {
        return expected("--renderer", "auto, gl or software", v);
    }
    return "";
}

std::string applyLanguage(Options& o, std::string_view v) {
    if (!isLanguageCode(std::string(v))) {
        return expected("--lang", "a language code like ja or en", v);
    }
    o.language = std::string(v);
    return "";
}

// What the program is and what it plays.
std::vector<Flag> programFlags() {
    return {
        {"--help", nullptr, "print this help and exit", Program::Either, on(&Options::help)},
        {"--headless", nullptr, "no window, no sound, fixed 1/60 s clock, event log on stdout",
         Program::Either, on(&Options::headless)},
        {"--script", "FILE", "the script to play; without it the run just advances --max-seconds",
         Program::Headless, text("--script", "a file name", &Options::script)},
    };
}

// The game as it starts: the stage, the stored progress and items, the chance, the saves.
std::vector<Flag> startFlags() {
    return {
        {"--stage", "N", "start directly in stage N (1-40) with the rules screen marked as seen",
         Program::Either,
         wholeNumber("--stage", 1, 40, "a stage number from 1 to 40",
                     [](Options& o, long long n) { o.stage = static_cast<int>(n); })},
        {"--progress", "P", "store P (0-40) as the highest stage cleared before starting",
         Program::Either,
         wholeNumber("--progress", 0, 40, "a stage count from 0 to 40",
                     [](Options& o, long long n) { o.progress = static_cast<int>(n); })},
        {"--items", "A,B", "commit these item ids into the inventory before starting",
         Program::Either, applyItems},
        {"--time-attack", nullptr, "start a time-attack run at stage 1 (or at --stage N)",
         Program::Either, on(&Options::timeAttack)},
        {"--seed", "S", "seed both random generators (and the monkey) with S (0-4294967295)",
         Program::Either,
         wholeNumber("--seed", 0, 4294967295LL, "a whole number from 0 to 4294967295",
                     [](Options& o, long long n) { o.seed = static_cast<uint32_t>(n); })},
        {"--save-dir", "DIR",
         "the writable folder (saves, user defaults, inventory); default: a fresh temporary "
         "folder removed at exit (headless) or the user's data folder (window)",
         Program::Either, text("--save-dir", "a folder name", &Options::saveDir)},
        {"--lang", "ja|en",
         "the language of the texts and of the pictures with words: ja (Japanese), en (English) "
         "or the code of another table in the resources' text/ folder; default: the system's "
         "(LC_ALL, LC_MESSAGES, LANG), Japanese for ja*, English otherwise. Stored nowhere",
         Program::Either, applyLanguage},
    };
}

// When the run ends, what it leaves behind and what it draws with.
std::vector<Flag> runFlags() {
    return {
        {"--max-seconds", "T",
         "stop when the game time reaches T seconds (default 600; with --monkey and no "
         "--max-seconds, when the monkey stops); in the window, after T seconds of real time",
         Program::Either,
         seconds("--max-seconds", true,
                 [](Options& o, double t) {
                     // The mark beside the value is needed because a typed 600 equals the default
                     // and could not be told from it.
                     o.maxSeconds = t;
                     o.maxSecondsGiven = true;
                 })},
        {"--until-clear", nullptr,
         "stop two seconds after the first stage reaches its cleared state", Program::Headless,
         on(&Options::untilClear)},
        {"--screenshot", "FILE.png",
         "after the script (and the monkey), render the current frame to a PNG", Program::Headless,
         applyScreenshot},
        {"--frame", "WxH",
         "the drawing surface in pixels (default 320x480; the window opens at 640x960)",
         Program::Either, applyFrame},
        {"--resources", "DIR", "the folder holding resources-sd/ and resources-hd/",
         Program::Either, text("--resources", "a folder name", &Options::resources)},
    };
}

// Random play after the script.
std::vector<Flag> monkeyFlags() {
    return {
        {"--monkey", "SECONDS",
         "after the script, random taps, drags, fingers, tilts and back keys for that much game "
         "time, from a generator seeded by --seed",
         Program::Headless,
         seconds("--monkey", false, [](Options& o, double t) { o.monkeySeconds = t; })},
        {"--monkey-in-stage", nullptr,
         "the monkey stays in the stages: no back key and no touch on the stage's top buttons",
         Program::Headless, on(&Options::monkeyInStage)},
    };
}

std::vector<Flag> windowFlags() {
    return {
        {"--record", "FILE",
         "write everything played in the window (fingers, keys, tilt, back, focus) to FILE as a "
         "script; milkatos --headless --script FILE plays it again to the same event log",
         Program::Window, text("--record", "a file name", &Options::record)},
        {"--event-log", "FILE",
         "write the event log of the window's run to FILE (--headless writes it on stdout)",
         Program::Window, text("--event-log", "a file name", &Options::eventLog)},
        {"--renderer", "auto|gl|software",
         "what draws the window: gl (OpenGL ES 2, as on the phone; software when no ES 2 context "
         "can be made), software (the game's own software renderer fills the window's pixels; no "
         "GPU needed) or auto (gl on a machine with a GPU, software without one; the default)",
         Program::Window, applyRenderer},
    };
}

// In the order the help lists them.
const std::vector<Flag>& flags() {
    // Built on the first call and not changed afterwards, so the Flag pointers that findFlag
    // returns stay valid while parseOptions collects them.
    static const std::vector<Flag> table = [] {
        std::vector<Flag> all;
        for (auto group : {programFlags, startFlags, runFlags, monkeyFlags, windowFlags}) {
            for (Flag& f : group()) all.push_back(std::move(f));
        }
        return all;
    }();
    return table;
}

const Flag* findFlag(std::string_view name) {
    for (const Flag& f : flags()) {
        if (name == f.name) return &f;
    }
    return nullptr;
}

// Takes the flags in the order they were typed and reports the first that does not fit the mode.
// It works on the finished Options, so --script FILE --headless is as good as the reverse order.
std::string checkCombination(const Options& o, const std::vector<const Flag*>& seen) {
    // Help only prints, so --help is answered even beside flags of the other mode.
    if (o.help) return "";
    for (const Flag* f : seen) {
        if (o.headless && f->program == Program::Window)
            return std::string(f->name) + " needs the window, not --headless";
        if (!o.headless && f->program == Program::Headless)
            return std::string(f->name) + " needs --headless";
    }
    return "";
}

// Help words start after 24 columns and lines end by column 100, leaving 76 characters for them.
constexpr size_t kHelpIndent = 24;
constexpr size_t kHelpWidth = 100;

// Breaks `words` into lines that fit beside the flag column.
std::string wrapped(const std::string& words) {
    // Finished lines collect in out while line is being filled. The first line gets no indent
    // because helpText puts the flag column in front of it, and the last gets no line break.
    std::string out, line;
    size_t start = 0;
    while (start < words.size()) {
        size_t space = words.find(' ', start);
        if (space == std::string::npos) space = words.size();
        const std::string word = words.substr(start, space - start);
        // The 1 counts the space before the word: a line of 70 characters takes a word of 5 (24 +
        // 70 + 1 + 5 = 100) but not one of 6. An empty line accepts its word however long, so an
        // overlong word is left unbroken.
        if (!line.empty() && kHelpIndent + line.size() + 1 + word.size() > kHelpWidth) {
            out += line + "\n" + std::string(kHelpIndent, ' ');
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        start = space + 1;
    }
    return out + line;
}

}  // namespace

// Reads from index 1, since index 0 is the program's name. On an error the options may be partly
// filled, so callers must look at the error first. When a flag is repeated, both values are
// checked and the later one replaces the earlier.
ParsedOptions parseOptions(int argc, const char* const* argv, const std::string& defaultResources) {
    ParsedOptions out;
    out.options.resources = defaultResources;
    std::vector<const Flag*> seen;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        // Only arguments starting with -- are split, at the first '=': --script=a=b gives the name
        // --script and the value a=b. An empty value, as in --script=, still counts as given and
        // is left for apply to judge.
        if (const size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != arg.npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        const Flag* flag = findFlag(name);
        if (!flag) {
            out.error = arg.rfind("-", 0) == 0 ? "unknown flag '" + std::string(arg) + "'"
                                               : "unexpected argument '" + std::string(arg) + "'";
            return out;
        }
        std::string_view value;
        if (flag->value && inlineValue) {
            value = *inlineValue;
        } else if (flag->value) {
            if (i + 1 >= argc) {
                out.error = std::string(flag->name) + " needs a value (" + flag->value + ")";
                return out;
            }
            // Consumes the next argument whatever it looks like, so a value may begin with a dash,
            // and moves i past it so that it is not read as a flag.
            value = argv[++i];
        } else if (inlineValue) {
            out.error = std::string(flag->name) + " takes no value";
            return out;
        }
        if (std::string error = flag->apply(out.options, value); !error.empty()) {
            out.error = error;
            return out;
        }
        seen.push_back(flag);
    }
    out.error = checkCombination(out.options, seen);
    return out;
}

std::string usageLine() {
    std::string line = "usage: milkatos";
    for (const Flag& f : flags()) {
        line += " [";
        line += f.name;
        if (f.value) line += std::string(" ") + f.value;
        line += "]";
    }
    return line;
}

std::string helpText() {
    std::string text =
        usageLine() +
        "\n\nWithout --headless, milkatos opens the window by starting milkatos-window from its "
        "own folder.\n\nFlags ([headless]: only with --headless; [window]: only without it):\n";
    for (const Flag& f : flags()) {
        std::string head = std::string("  ") + f.name + (f.value ? std::string(" ") + f.value : "");
        // Pads '  --stage N', 11 characters, to 24. A head of 24 or more, such as the 29 of '
        // --renderer auto|gl|software', would touch the help words, so they start on the next
        // line.
        if (head.size() < kHelpIndent)
            head.resize(kHelpIndent, ' ');
        else
            head += "\n" + std::string(kHelpIndent, ' ');
        const char* only = f.program == Program::Headless ? " [headless]"
                           : f.program == Program::Window ? " [window]"
                                                          : "";
        // The mode mark is joined on before wrapping, so it counts towards the line width.
        text += head + wrapped(std::string(f.help) + only) + "\n";
    }
    text +=
        "\nIn the window, the fingers:\n"
        "  left mouse button     finger 0\n"
        "  Shift + press         an extra finger that stays where it was pressed until Shift is "
        "released\n"
        "  Space                 every Shift finger lifts and presses again at once\n"
        "  T                     a one-frame tap at the pointer\n"
        "  Ctrl + drag           two fingers mirrored about where the drag began (pinch)\n"
        "  Ctrl during a drag    a second finger mirrored about where the drag began; drag "
        "back to pinch closed\n"
        "  mouse wheel           a pinch about the pointer: away spreads, towards closes\n"
        "the device:\n"
        "  arrow keys            tilt the device towards that side, further the longer they are "
        "held;\n"
        "                        two arrows tilt it between them (Left + Down: to the lower left)\n"
        "  right mouse drag      tilt the device towards the pointer, 60 degrees at a third of "
        "the window's\n"
        "                        height from where the button went down; let go to level it\n"
        "  U / F                 turn the device upside down / lay it flat\n"
        "  S                     shake the device for a moment\n"
        "the window:\n"
        "  Esc, Backspace        the back key\n"
        "  M                     mute or unmute (kept with the user defaults)\n"
        "  F11, Alt+Enter        fullscreen on or off\n"
        "  F12                   save a screenshot into $XDG_PICTURES_DIR/milkatos (else "
        "~/Pictures/milkatos)\n";
    return text;
}

// Gives the exit code when there is nothing to run, or nullopt to go on. The error is tested
// first: --help followed by an unknown flag prints the error to stderr and gives 2, while help
// alone goes to stdout and gives 0.
std::optional<int> answerHelpOrError(const ParsedOptions& parsed) {
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "milkatos: %s\n%s\n", parsed.error.c_str(), usageLine().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(helpText().c_str(), stdout);
        return 0;
    }
    return std::nullopt;
}

}  // namespace desktop
