#pragma once
// Console output plus, at the end, the ratio of named benchmark pairs measured in the same
// run (ours against a reference). With repetitions the medians are compared.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace cabbie::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Pair {
        std::string ours, reference, label;
    };
    explicit RatioReporter(std::vector<Pair> pairs) : pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            const std::string name = r.run_name.str();
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                median_[name] = r.GetAdjustedRealTime();
            else if (r.run_type == Run::RT_Iteration && !single_.count(name))
                single_[name] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints "label: ours / reference = r" for each pair that ran; returns how many did.
    int PrintRatios() const {
        int printed = 0;
        std::printf("\n");
        for (const auto& p : pairs_) {
            const double a = Time(p.ours), b = Time(p.reference);
            if (a <= 0 || b <= 0) continue;
            std::printf("%s: %s / %s = %.2fx\n", p.label.c_str(), p.ours.c_str(), p.reference.c_str(), a / b);
            ++printed;
        }
        return printed;
    }

private:
    double Time(const std::string& name) const {
        if (auto it = median_.find(name); it != median_.end()) return it->second;
        if (auto it = single_.find(name); it != single_.end()) return it->second;
        return -1;
    }
    std::vector<Pair> pairs_;
    std::map<std::string, double> median_, single_;
};

}  // namespace cabbie::bench
