/*
 * Checks and opens web addresses, and tells whether the device has a network. An address has to
 * pass the scheme and character checks first; then an installed opener module takes it, else SDL
 * opens it if the engine has a window, else it is only logged. The engine and its modules are
 * looked up on each call, so nothing is kept between calls.
 */
#include "engine/platform/Application.h"

#include <SDL.h>
#include <cctype>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/Engine.h"
#include "engine/platform/Window.h"

namespace cabbie {

bool Application::IsWebAddress(std::string_view url) {
    auto startsWith = [&](std::string_view scheme) {
        if (url.size() <= scheme.size()) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    // No control characters or spaces: the address goes to the desktop's opener as it is.
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

void Application::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        Debug::LogWarning("Not opening '{}': only http and https addresses are opened", url);
        return;
    }
    Engine* engine = Engine::TryCurrent();
    if (engine)
        if (auto* opener = engine->Module<UrlOpener>()) {
            opener->Open(url);
            return;
        }
    if (!engine || !engine->Module<Window>()) {
        Debug::Log("Would open {} (no window: not opening a browser)", url);
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) Debug::LogWarning("Could not open {}: {}", url, SDL_GetError());
}

NetworkReachability Application::internetReachability() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (const ifaddrs* i = list; i && !up; i = i->ifa_next) {
        const unsigned flags = i->ifa_flags;
        // getifaddrs may list an interface without an address, hence the null test. The first
        // entry that passes ends the loop.
        up = i->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace cabbie
