/*
 * Turns hook calls into "label.Hook" strings appended to one journal, so recorders that share it
 * leave a single trace in call order, which Of then narrows to one label. The test owns the
 * journal and must keep it alive longer than the recorders, because they hold a plain pointer and
 * still write through it in OnDestroy.
 */
#pragma once
// A component that writes every hook it receives into a shared journal, for order tests.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace cabbie::testkit {

using Journal = std::vector<std::string>;

class Recorder : public Component {
public:
    Recorder(Journal& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus" : "Blur"); }

    std::function<void()> onUpdate;
    bool recordFrames = true;

private:
    void Note(const char* hook) { journal_->push_back(label_ + "." + hook); }
    Journal* journal_;
    std::string label_;
};

// Only the entries of one label, in order.
inline std::vector<std::string> Of(const Journal& j, const std::string& label) {
    std::vector<std::string> out;
    // The dot is part of the prefix, so label "menu" does not match "menu2.Awake", while
    // "menu.Awake" comes back as "Awake".
    for (const auto& e : j)
        if (e.rfind(label + ".", 0) == 0) out.push_back(e.substr(label.size() + 1));
    return out;
}

}  // namespace cabbie::testkit
