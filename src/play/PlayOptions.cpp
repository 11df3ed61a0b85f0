/*
 * Turns the command line into a PlayOptions, one argument at a time from left to right. An option
 * overwrites its field, so the last of a repeated option counts, while a second script is an
 * error. The first argument that doesn't fit ends the reading with false and a message. Fields set
 * by then keep their new values, so the options are meaningful only after true.
 */
#include "play/PlayOptions.h"

#include <charconv>
#include <cstring>

// The text repeats defaults that PlayOptions holds, such as seed 1, so a change to one needs the
// same change to the other.
const char* const kPlayUsage =
    "usage: tollbrook-play [options] SCRIPT.play\n"
    "       tollbrook-play --version\n"
    "Plays the game from a script, without a window, much faster than real time.\n"
    "  --window        play in a real window at the real frame rate, to watch\n"
    "  --seed N        seed every random choice (default 1)\n"
    "  --frame-clock MS  the game's clock moves MS milliseconds a frame, however\n"
    "                  long the frame took: with --window, what moves with time\n"
    "                  shows the same at the same frame on a busy machine\n"
    "  --content PATH  content index to play (a .tbkmod, or res/default.xml)\n"
    "  --language CODE play in that language (\"de\"; default: English, whatever\n"
    "                  the system's or the settings' language)\n"
    "  --dir DIR       working folder for saves and settings, kept afterwards\n"
    "                  (default: a temporary folder, removed afterwards)\n"
    "  --trace         print each step with its frame number\n"
    "  --developer     turn the developer setting on: F5 and changed files reload\n"
    "                  the content in a game\n"
    "  --profile       print our update and draw time per frame: median, 99th\n"
    "                  percentile and worst\n"
    "Exit status: 0 when every expectation was met, 1 when one failed, the\n"
    "script is bad or the game could not run, 2 for a bad command line.\n";

bool ParsePlayArguments(int argc, const char* const* argv, PlayOptions& options,
                        std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i on to the value, so that the loop doesn't read it again as an option or a
        // script. The next argument is taken as it is, with or without a leading dash.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--window") {
            options.window = true;
        } else if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--developer") {
            options.developer = true;
        } else if (arg == "--profile") {
            options.profile = true;
        } else if (arg == "--seed") {
            if (!value(text)) return false;
            const auto [end, ec] =
                std::from_chars(text.data(), text.data() + text.size(), options.seed);
            // from_chars stops at the first character it can't use: "12x" gives 12 and no error
            // code, and only the check of end rejects it. "-1", an empty value and 4294967296, one
            // too large for the seed, fail through ec.
            if (ec != std::errc() || end != text.data() + text.size()) {
                error = "--seed takes a whole number from 0 to 4294967295, not \"" + text + "\"";
                return false;
            }
        } else if (arg == "--frame-clock") {
            if (!value(text)) return false;
            const auto [end, ec] =
                std::from_chars(text.data(), text.data() + text.size(), options.frameClockMs);
            // Zero is refused because in frameClockMs it stands for the default clock.
            if (ec != std::errc() || end != text.data() + text.size() ||
                options.frameClockMs == 0 || options.frameClockMs > 1000) {
                error = "--frame-clock takes milliseconds from 1 to 1000, not \"" + text + "\"";
                return false;
            }
        } else if (arg == "--content") {
            if (!value(options.content)) return false;
        } else if (arg == "--language") {
            if (!value(options.language)) return false;
        } else if (arg == "--dir") {
            if (!value(options.dir)) return false;
        } else if (!arg.empty() && arg[0] == '-') {
            // Reached only when no known option matched, so the branch of a new option has to come
            // before this one. A script whose name begins with a dash can be given as "./-name".
            error = "unknown option " + arg;
            return false;
        } else if (options.script.empty()) {
            options.script = arg;
        } else {
            error = "one script at a time: " + options.script + " and " + arg;
            return false;
        }
    }
    // An empty argument ends here too, since storing it leaves script empty.
    if (options.script.empty()) {
        error = "no script given";
        return false;
    }
    return true;
}
