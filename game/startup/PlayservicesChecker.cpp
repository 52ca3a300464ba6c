#include "game/startup/PlayservicesChecker.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "game/startup/ActiveDevice.h"
#include "game/store/PrefKeys.h"

namespace cabbie::startup {

std::optional<int> PlayservicesChecker::ApiLevelOf(std::string_view description) {
    const std::size_t dash = description.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::string_view digits = description.substr(dash + 1, 3);
    int level = 0, read = 0;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        level = level * 10 + (c - '0');
        ++read;
    }
    if (read == 0) return std::nullopt;
    return level;
}

bool PlayservicesChecker::MatchesProblemModel(std::string_view model) const {
    std::string lower(model);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.empty()) return false;
    for (const std::string& entry : deviceModel) {
        int same = 0;  // same-position characters
        for (std::size_t j = 0; j < lower.size() && j < entry.size(); ++j)
            if (lower[j] == entry[j]) ++same;
        if (same >= 4) return true;
    }
    return false;
}

void PlayservicesChecker::Awake() { RegisterInvoke("DelaySet", &PlayservicesChecker::DelaySet); }

void PlayservicesChecker::Start() {
    if (Prefs::GetInt(PrefKeys::CheckOnceDB1) != 0) return;
    const DeviceProfile device = ActiveDevice::Current();
    // The store and the API level are a phone's: elsewhere the description is a kernel's
    // ("Linux 6.1.0-13-amd64"), whose numbers would decide by chance.
    if (device.platform != RuntimePlatform::Android) return;
    serviceavlbl = device.storeServices;
    memoryMb_ = device.memoryMb;
    model_ = device.model;
    const std::optional<int> level = ApiLevelOf(device.operatingSystem);
    if (!level) {
        // Tried again at the next launch, when the description may read better.
        Debug::LogWarning("Advert check: no API level in \"{}\"; it runs again next launch", device.operatingSystem);
        return;
    }
    ApiLvl = *level;
    Invoke("DelaySet", 0.5f);
}

void PlayservicesChecker::DelaySet() {
    if (serviceavlbl) {
        Prefs::SetInt(PrefKeys::PServicesDB, ApiLvl == 27 && memoryMb_ <= 1024 ? 1 : 0);
        if (ApiLvl == 30 && memoryMb_ <= 4500 && MatchesProblemModel(model_))
            Prefs::SetInt(PrefKeys::ExceptionalDevice, 1);
    } else {
        Prefs::SetInt(PrefKeys::PServicesDB, 1);
    }
    Prefs::SetInt(PrefKeys::CheckOnceDB1, 1);
    Debug::Log("Advert check: store services {}, API {}: adverts {}", serviceavlbl ? "present" : "absent", ApiLvl,
               Prefs::GetInt(PrefKeys::PServicesDB) == 1 ? "off" : "on");
}

}  // namespace cabbie::startup
