/*
 * Turns the argument list into an AppOptions, or into one message saying what is wrong.
 * ParseAppOptions walks the arguments once from left to right, converts and range-checks each
 * value as it meets it, and returns at the first mistake. CheckOptionsTogether runs after that
 * walk, so it judges combinations whatever order the options came in. On an error the options
 * still hold what was read up to then, so a caller must look at the error first.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <set>

#include "app/ClockOption.h"

#include "game/startup/DeviceProfile.h"
#include "packages/ads/AdSimulation.h"

namespace cabbie {

namespace {

// Succeeds only when the whole text is one number, so "" and "12x" fail. `out` may have been
// changed even when this returns false.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        // stod throws when it finds no number or one out of range; both count as a plain "no"
        // here.
        try {
            std::size_t used = 0;
            out = static_cast<T>(std::stod(text, &used));
            // `used` is how far stod read: "1.5s" gives 3 of 4 characters and fails. stod also
            // accepts "inf" and "nan"; without isfinite a NaN would slip through a caller's test
            // such as s < 0, which is false for it.
            return used == text.size() && std::isfinite(out);
        } catch (...) {
            return false;
        }
    } else {
        const char* end = text.data() + text.size();
        // from_chars takes no leading space or plus sign and reports overflow in ec. For "5.0" as
        // an integer it stops at the dot, so p is not the end and the text is refused.
        auto [p, ec] = std::from_chars(text.data(), end, out);
        return ec == std::errc() && p == end;
    }
}

// `--device key=value[,key=value...]`: each pair checked as the device profile takes it.
std::string ParseDeviceOption(const std::string& text, AppOptions& o) {
    std::size_t from = 0;
    // With <= an empty text, or the empty piece after a trailing comma, still gets a pass and is
    // refused as a bad pair. Without a trailing comma `from` ends at size + 1 and the loop stops.
    while (from <= text.size()) {
        const std::size_t comma = std::min(text.find(',', from), text.size());
        const std::string pair = text.substr(from, comma - from);
        const std::size_t eq = pair.find('=');
        // An empty key is refused here; an empty value goes on to DeviceProfile::Set to judge. The
        // split is at the first '=', so later ones belong to the value.
        if (eq == std::string::npos || eq == 0) return "--device needs key=value, not '" + pair + "'";
        std::string key = pair.substr(0, eq), value = pair.substr(eq + 1);
        // A throwaway profile that only tests the pair. What is kept is the text, which is applied
        // later over the settings file's facts.
        DeviceProfile scratch;
        if (std::string why = scratch.Set(key, value); !why.empty()) return "--device: " + why;
        // Appended, never merged: a repeated key stays in the list twice, in the order given.
        o.device.emplace_back(std::move(key), std::move(value));
        from = comma + 1;
    }
    return {};
}

}  // namespace

// Every number outside 0 to 3 gives "Stunt mode", so the mode must be range-checked before it gets
// here.
const char* AppModeName(int mode) {
    switch (mode) {
        case 0: return "Career";
        case 1: return "Job";
        case 2: return "the open world";
        case 3: return "Free mode";
        default: return "Stunt mode";
    }
}

namespace {

// Options that are each fine on their own but not together. Fills in the mode a lone --level
// implies. Returns why the line is wrong, or "".
std::string CheckOptionsTogether(AppOptions& o) {
    // These ask whether an option was given, not whether it is above zero: --frames 0 satisfies
    // the check.
    if (!o.screenshot.empty() && !o.seconds && !o.frames)
        return "--screenshot saves the last frame of a timed run; give --seconds or --frames too";
    // Has to come before the checks below, which need both values. --level 7 gets mode 0, --level
    // 25 gets mode 1.
    if (o.level && !o.mode) o.mode = *o.level < kFirstJobLevel ? 0 : 1;
    if (!o.level || !o.mode) return {};
    const int mode = *o.mode, level = *o.level;
    if (mode == 0 && level >= kFirstJobLevel)
        return "--level " + std::to_string(level) + " is not a Career level: Career (--mode 0) has levels 0 to 19";
    if (mode == 1 && level < kFirstJobLevel)
        return "--level " + std::to_string(level) + " is not a Job level: Job (--mode 1) has levels 20 to 39";
    // The parser lets any level from 0 to 39 through, so the smaller ranges of Stunt and Free are
    // enforced only here: --mode 4 --level 25 stops at this test.
    if (mode == 4 && level >= kStuntCourses)
        return "--level " + std::to_string(level) + " is not a stunt course: Stunt mode (--mode 4) has courses 0 to 19";
    if (mode == 3 && level >= kFreeRides)
        return "--level " + std::to_string(level) + " is not a free ride: Free mode (--mode 3) has rides 0 to 14";
    if (mode == 2)
        return std::string("--mode 2 (") + AppModeName(mode) + ") has no --level; levels belong to Career (--mode 0, " +
               "levels 0 to 19), Job (--mode 1, levels 20 to 39), Free (--mode 3, rides 0 to 14) and Stunt (--mode 4, " +
               "courses 0 to 19)";
    return {};
}

}  // namespace

// The ranges are typed out in this text, not built from kFirstJobLevel, kStuntCourses and
// kFreeRides. When one of those changes, this text and the messages in CheckOptionsTogether must
// change with it.
std::string AppUsage() {
    return "usage: cabbie [options]\n"
           "  --headless          run without a window or audio device, at a fixed frame time\n"
           "  --seconds S         run S seconds of game time, then quit normally\n"
           "  --frames N          run N frames, then quit normally\n"
           "  --frame-time T      fixed frame time of headless runs in seconds (default 1/60)\n"
           "  --seed N            seed of the game's random generator\n"
           "  --data-dir D        folder of progress.db, cabbie.log, analytics.jsonl and\n"
           "                      settings.toml (default $XDG_DATA_HOME/cabbie or\n"
           "                      ~/.local/share/cabbie)\n"
           "  --settings F        read the settings from F instead of the data folder's\n"
           "                      settings.toml (written with the defaults if missing)\n"
           "  --demo              drive the taxi on the test ground\n"
           "  --city              drive the taxi through the city\n"
           "  --mode M --level N  start level N of mode M: 0 Career (levels 0-19), 1 Job (levels\n"
           "                      20-39), 2 the open world (no level), 3 Free (rides 0-14), 4\n"
           "                      Stunt (courses 0-19); --level alone picks Career or Job from\n"
           "                      the level, --mode alone its first level or the saved one\n"
           "  --garage N          open the garage on car N (0-9)\n"
           "  --autoplay          the autopilot plays the level, in the window or headless\n"
           "  --record F          write every frame's input to F\n"
           "  --replay F          play the game recorded in F again, started as it was\n"
           "  --screenshot F      save the last frame of a --seconds or --frames run as PNG F\n"
           "  --clock T           start the game's clock at UTC instant T (2027-03-01T12:00:00Z)\n"
           "  --device K=V[,K=V]  play as another device: memory_mb (or memory), language,\n"
           "                      model, platform, keyboard, large_screen, touch_screen,\n"
           "                      store_services, network, as in settings.toml's\n"
           "                      [device_profile] (repeatable; the last value of a key wins)\n"
           "  --ads K=V[,K=V]     the simulated advert network for this run: fill (share of\n"
           "                      loads that bring an advert, 0-1), delay (s), fail (share\n"
           "                      that fail, 0-1), offline (0/1), show and video (s before\n"
           "                      an advert can be closed / a video pays), review (0/1)\n"
           "  --help              show this text\n";
}

// `args` must leave out the program's name, since the first element is already read as an option.
// --help does not end the walk, so a later mistake still sets the error.
ParsedOptions ParseAppOptions(const std::vector<std::string>& args) {
    ParsedOptions r;
    AppOptions& o = r.options;
    // Holds option names only; values are stepped over by value() and never land here.
    std::set<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // --device adds facts one by one, so it may come more than once.
        if (a.starts_with("--") && a != "--device" && !seen.insert(a).second) {
            r.error = a + " is given twice";
            return r;
        }
        // Returns the argument after the option and moves i onto it, so the loop's own ++i lands
        // on the next option. The argument is taken whatever it looks like, which is how --seconds
        // -1 reaches its range check. On nullptr the error is already set and the caller just
        // returns.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                r.error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--seconds") {
            const std::string* v = value("a number of seconds");
            double s = 0;
            if (!v) return r;
            if (!ParseNumber(*v, s) || s < 0) {
                r.error = "--seconds needs a number of seconds >= 0, not '" + *v + "'";
                return r;
            }
            o.seconds = s;
        } else if (a == "--frames") {
            const std::string* v = value("a number of frames");
            long n = 0;
            if (!v) return r;
            if (!ParseNumber(*v, n) || n < 0) {
                r.error = "--frames needs a whole number >= 0, not '" + *v + "'";
                return r;
            }
            o.frames = n;
        } else if (a == "--frame-time") {
            const std::string* v = value("a frame time in seconds");
            double t = 0;
            if (!v) return r;
            // Zero is left out because a headless run steps the engine by this value, and steps of
            // zero would not bring a --seconds run nearer its end.
            if (!ParseNumber(*v, t) || t <= 0 || t > 1) {
                r.error = "--frame-time needs seconds in (0, 1], not '" + *v + "'";
                return r;
            }
            o.frameTime = t;
        } else if (a == "--seed") {
            const std::string* v = value("a number");
            std::uint64_t s = 0;
            if (!v) return r;
            // No range test is needed: for an unsigned type from_chars refuses a minus sign.
            if (!ParseNumber(*v, s)) {
                r.error = "--seed needs a whole number >= 0, not '" + *v + "'";
                return r;
            }
            o.seed = s;
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--city") {
            o.city = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--mode" || a == "--level") {
            const std::string* v = value("a whole number");
            int n = 0;
            if (!v) return r;
            const bool mode = a == "--mode";
            // Only the widest range is tested here, as the other option of the pair may not have
            // been read yet.
            if (!ParseNumber(*v, n) || n < 0 || n > (mode ? 4 : 39)) {
                r.error = a + (mode ? " needs a mode: 0 Career, 1 Job, 2 open world, 3 Free or 4 Stunt"
                                    : " needs a level: 0 to 19 (Career) or 20 to 39 (Job)") +
                          ", not '" + *v + "'";
                return r;
            }
            (a == "--mode" ? o.mode : o.level) = n;
        } else if (a == "--garage") {
            const std::string* v = value("a whole number");
            int n = 0;
            if (!v) return r;
            if (!ParseNumber(*v, n) || n < 0 || n > 9) {
                r.error = "--garage needs a car number from 0 to 9, not '" + *v + "'";
                return r;
            }
            o.garage = n;
        } else if (a == "--record" || a == "--replay" || a == "--screenshot") {
            const std::string* v = value("a file");
            if (!v) return r;
            // An empty path in AppOptions means "not given", so an empty name would drop the
            // option without a word.
            if (v->empty()) {
                r.error = a + " needs a file";
                return r;
            }
            (a == "--record" ? o.record : a == "--replay" ? o.replay : o.screenshot) = *v;
        } else if (a == "--clock") {
            const std::string* v = value("a UTC date and time");
            // ParseClockOption fills r.error when it fails. The test is whether there is an
            // instant at all, so instant 0 is accepted.
            if (!v || !(o.clock = ParseClockOption(*v, r.error))) return r;
        } else if (a == "--settings") {
            const std::string* v = value("a file");
            if (!v) return r;
            if (v->empty()) {
                r.error = "--settings needs a file";
                return r;
            }
            o.settings = *v;
        } else if (a == "--device") {
            const std::string* v = value("key=value");
            if (!v) return r;
            // Success assigns "", which leaves r.error empty for the options still to come.
            if (r.error = ParseDeviceOption(*v, o); !r.error.empty()) return r;
        } else if (a == "--ads") {
            const std::string* v = value("key=value");
            if (!v) return r;
            // Tried on a temporary just to check it. The text itself is kept, and RunGame applies
            // it again over the values from the settings.
            if (std::string why = ads::AdSimulation().Override(*v); !why.empty()) {
                r.error = "--ads: " + why;
                return r;
            }
            o.ads = *v;
        } else if (a == "--data-dir") {
            const std::string* v = value("a folder");
            if (!v) return r;
            if (v->empty()) {
                r.error = "--data-dir needs a folder";
                return r;
            }
            o.dataDir = *v;
        } else {
            // Stray words end up here too, and so does --seed=5, since a value must be an argument
            // of its own.
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    r.error = CheckOptionsTogether(o);
    return r;
}

}  // namespace cabbie
