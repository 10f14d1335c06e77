#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qe {

// The platform side of the application: opening a web or store address. Game thread only.
class Application {
  public:
    // Opens an https:// address (the scheme in any case, followed by a host) of at most
    // 2,000 characters. Anything else (http, market:, file:, javascript:, no host, user
    // information "user:pw@", blanks, control or text-direction characters, spelled out or
    // percent-encoded) is refused with one warning and returns false. An accepted address is
    // recorded and handed to the host's handler; returns the handler's answer, true without a
    // handler.
    static bool openURL(const std::string& url);

    // True when openURL would accept the address.
    static bool isOpenableURL(const std::string& url);

    using OpenURLHandler = std::function<bool(const std::string& url)>;
    // An empty handler removes it.
    static void setOpenURLHandler(OpenURLHandler handler);

    // Every accepted address since the last clear(), oldest first.
    static const std::vector<std::string>& recorded();
    static void clear();
};

}  // namespace qe
