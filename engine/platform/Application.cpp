/*
 * Opens web addresses and reports whether the machine has a network. An address goes to an
 * installed UrlOpener first, then to the system browser if there is a window, and otherwise to the
 * log.
 */
#include "engine/platform/Application.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/Engine.h"
#include "engine/platform/Window.h"

namespace cabbie {

void Application::OpenURL(const std::string& url) {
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
    // Zero means the request was handed over, not that the page loaded.
    if (SDL_OpenURL(url.c_str()) != 0) Debug::LogWarning("Could not open {}: {}", url, SDL_GetError());
}

NetworkReachability Application::internetReachability() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (const ifaddrs* i = list; i && !up; i = i->ifa_next) {
        const unsigned flags = i->ifa_flags;
        // An interface without an address has a null ifa_addr. Only local state is read; no remote
        // host is contacted.
        up = i->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace cabbie
