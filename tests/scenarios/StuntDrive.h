#pragma once
// Driving the stunt courses for the tests: the input recording a run along the course's line
// (levels::StuntLine) leaves behind (one line per change of the pedals or the wheel, counted in
// fixed steps from the first one the taxi reads), written by a run of the line driver and
// played back by the replay test.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/levels/StuntCourseLine.h"
#include "packages/vehicle/VehicleInput.h"

namespace cabbie::scenarios {

// Where the course's recording lives in the source tree.
inline std::string StuntRecordingPath(int course) {
    char name[32];
    std::snprintf(name, sizeof name, "/course%02d.txt", course + 1);
    return std::string(CABBIE_STUNT_RECORDINGS) + name;
}

// Hundredths, so that a value written and read back is the very float that was driven.
inline float Quantised(float v) { return static_cast<float>(std::lround(v * 100.0f)) / 100.0f; }

struct InputChange {
    int step = 0;
    VehicleInputs inputs;
};

// Passes another source's inputs on, rounded, and keeps every change.
class RecordingInput final : public VehicleInputSource {
public:
    explicit RecordingInput(VehicleInputSource& from) : from_(from) {}
    VehicleInputs Read(float time) override {
        const VehicleInputs raw = from_.Read(time);
        const VehicleInputs q{Quantised(raw.throttle), Quantised(raw.brake), Quantised(raw.steer), Quantised(raw.handbrake)};
        if (changes_.empty() || !Same(changes_.back().inputs, q)) changes_.push_back({step_, q});
        ++step_;
        return q;
    }
    const std::vector<InputChange>& changes() const { return changes_; }

private:
    static bool Same(const VehicleInputs& a, const VehicleInputs& b) {
        return a.throttle == b.throttle && a.brake == b.brake && a.steer == b.steer && a.handbrake == b.handbrake;
    }
    VehicleInputSource& from_;
    std::vector<InputChange> changes_;
    int step_ = 0;
};

// Plays a recording back step by step.
class ReplayInput final : public VehicleInputSource {
public:
    explicit ReplayInput(std::vector<InputChange> changes) : changes_(std::move(changes)) {}
    VehicleInputs Read(float) override {
        while (next_ < changes_.size() && changes_[next_].step <= step_) current_ = changes_[next_++].inputs;
        ++step_;
        return current_;
    }
    int steps() const { return step_; }

private:
    std::vector<InputChange> changes_;
    std::size_t next_ = 0;
    int step_ = 0;
    VehicleInputs current_;
};

inline bool SaveRecording(const std::string& path, int course, const std::vector<InputChange>& changes) {
    std::ofstream out(path);
    out << "# stunt course " << course + 1 << ": step throttle brake steer handbrake (hundredths), one line per change\n";
    for (const InputChange& c : changes)
        out << c.step << ' ' << std::lround(c.inputs.throttle * 100.0f) << ' ' << std::lround(c.inputs.brake * 100.0f) << ' '
            << std::lround(c.inputs.steer * 100.0f) << ' ' << std::lround(c.inputs.handbrake * 100.0f) << '\n';
    return static_cast<bool>(out);
}

// Empty when the file is missing or unreadable.
inline std::vector<InputChange> LoadRecording(const std::string& path) {
    std::vector<InputChange> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        InputChange c;
        long t = 0, b = 0, s = 0, h = 0;
        if (!(fields >> c.step >> t >> b >> s >> h)) return {};
        c.inputs = {static_cast<float>(t) / 100.0f, static_cast<float>(b) / 100.0f, static_cast<float>(s) / 100.0f,
                    static_cast<float>(h) / 100.0f};
        out.push_back(c);
    }
    return out;
}

}  // namespace cabbie::scenarios
